/*
 * Reads an update feed, compares the announced version with CurrentVersion, and then shows a
 * message, a download button and, when the feed has notes, an info button. Two download queues
 * share one network manager: the feed queue feeds FeedAuswerten, and the archive queue drives the
 * progress bar and ArchiveArrived. ArchiveArrived saves the archive to DownloadPath or to a chosen
 * file, unpacks it into DownloadPath and may hand the setup program to Starter. FFeed holds the
 * last parsed feed, and the button handlers do nothing while it is empty.
 */
#include "ui/update/TProgramUpdatePanel.h"

#include "core/WholeFile.h"
#include "l10n/FRStringResource.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/ExternalLinks.h"
#include "ui/common/FileDialogs.h"
#include "ui/update/TFROnlineInfoDialog.h"
#include "update/DownloadQueue.h"
#include "update/UpdateArchive.h"
#include "update/UpdateVersion.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vitrano {

namespace {

// The strip is 52 pixels wide for two 22-pixel buttons at x 2 and 28 (28 + 22 = 50), and 26 wide
// for the download button alone.
constexpr int PanelHeight = 40;
constexpr int StripWide = 52;
constexpr int StripNarrow = 26;
constexpr int ButtonSize = 22;

QToolButton* StripButton(QWidget* strip, const char* name, QStyle::StandardPixmap icon, int x) {
    auto* button = new QToolButton(strip);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setIcon(strip->style()->standardIcon(icon));
    button->setGeometry(x, 2, ButtonSize, ButtonSize);
    button->hide();
    return button;
}

QChar FirstOf(const QString& text, QChar fallback) {
    return text.isEmpty() ? fallback : text.front();
}

} // namespace

// Member order matters here: FNetwork is declared before both queues, which take it by reference,
// and FStrip is declared before the two buttons created inside it.
TProgramUpdatePanel::TProgramUpdatePanel(QWidget* parent)
    : QFrame(parent)
    , Starter(&TProgramUpdatePanel::StartProgramFile)
    , FNetwork(std::make_unique<QNetworkAccessManager>())
    , FFeedDownload(std::make_unique<TDownloadQueue>(*FNetwork))
    , FArchiveDownload(std::make_unique<TDownloadQueue>(*FNetwork))
    , FMessage(new QLabel(this))
    , FProgress(new QProgressBar(this))
    , FStrip(new QWidget(this))
    , FDownload(StripButton(FStrip, "btnDownload", QStyle::SP_ArrowDown, 2))
    , FInfo(StripButton(FStrip, "btnInfo", QStyle::SP_MessageBoxInformation, 28)) {
    setObjectName(QStringLiteral("ProgramUpdatePanel"));
    setFixedHeight(PanelHeight);
    FMessage->setObjectName(QStringLiteral("lblMessage"));
    FMessage->setTextFormat(Qt::PlainText); // the feed's description is shown as written
    FProgress->setObjectName(QStringLiteral("pbDownload"));
    FProgress->setTextVisible(false);
    FProgress->hide();
    FStrip->setFixedWidth(StripWide);
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(1);
    left->addWidget(FMessage);
    left->addWidget(FProgress);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 0, 2);
    layout->addLayout(left, 1);
    layout->addWidget(FStrip);
    SetHints();
    connect(FDownload, &QToolButton::clicked, this, [this] { DownloadClick(); });
    connect(FInfo, &QToolButton::clicked, this, [this] { InfoClick(); });
    // An empty feed is dropped without touching the panel, so the last announcement stays on
    // screen.
    connect(FFeedDownload.get(), &TDownloadQueue::Arrived, this,
            [this](const QString&, const QByteArray& feed) {
                if (!feed.isEmpty()) {
                    FeedAuswerten(feed);
                }
            });
    connect(FArchiveDownload.get(), &TDownloadQueue::Progress, this,
            [this](const QString&, qint64 received, qint64 total) {
                // Byte counts are clamped to int because the progress bar takes ints; a total of 5
                // GB shows as INT_MAX.
                FProgress->setMaximum(static_cast<int>(std::min<qint64>(total, INT_MAX)));
                FProgress->setValue(static_cast<int>(std::min<qint64>(received, INT_MAX)));
            });
    connect(FArchiveDownload.get(), &TDownloadQueue::Failed, this,
            [this](const QString& url, const QString&) {
                FMessage->setText(Text("Error downloading ", "Downloadfehler ") + url);
                FProgress->setValue(0);
                FProgress->hide();
            });
    connect(FArchiveDownload.get(), &TDownloadQueue::Arrived, this,
            [this](const QString&, const QByteArray& archive) { ArchiveArrived(archive); });
}

// Both queues are stopped first. The unique_ptr members then go in reverse declaration order:
// archive queue, feed queue, and last the network manager they both use.
TProgramUpdatePanel::~TProgramUpdatePanel() {
    Disconnect();
}

// The buttons show pictures only: their hints are also their names for screen readers.
void TProgramUpdatePanel::SetHints() {
    // Text reads EnglischVerwenden at call time, which is why FeedAuswerten calls this again after
    // the language may have changed.
    for (const auto& [button, hint] :
         {std::pair{FDownload, Text("Download update", "Update herunterladen")},
          std::pair{FInfo, Text("Update information", "Versionshinweise")}}) {
        button->setToolTip(hint);
        button->setAccessibleName(hint);
    }
}

QString TProgramUpdatePanel::Text(const char* english, const char* german) const {
    return EnglischVerwenden ? QString::fromUtf8(english) : QString::fromUtf8(german);
}

void TProgramUpdatePanel::SetFeedUrl(const QString& url) {
    FFeedDownload->Abort();
    FFeedUrl = url;
}

// Only an http or https address starts a fetch; anything else returns the message at once and
// nothing is requested.
QString TProgramUpdatePanel::CheckForUpdate() {
    const QUrl url(FFeedUrl);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https")) {
        return QStringLiteral("Could not connect to internet");
    }
    FFeedDownload->Fetch({FFeedUrl});
    return {};
}

void TProgramUpdatePanel::Disconnect() {
    FFeedDownload->Abort();
    FArchiveDownload->Abort();
}

// The buttons and the message are cleared before parsing, so a feed that cannot be read leaves an
// empty panel and reports false.
void TProgramUpdatePanel::FeedAuswerten(const QByteArray& feed) {
    FDownload->hide();
    FInfo->hide();
    FMessage->clear();
    SetHints();
    FFeed = ReadUpdateFeed(feed);
    if (!FFeed) {
        Q_EMIT OnlineCheckFinished(false);
        return;
    }
    const bool notes = !FFeed->Notes.Items.empty();
    FStrip->setFixedWidth(notes ? StripWide : StripNarrow);
    FInfo->setVisible(notes);
    const QLocale locale;
    // The feed's version string is compared using the locale's decimal point and group separator;
    // an empty locale string falls back to '.' or ','.
    const bool available =
        IsNewerVersion(FFeed->Info.Version, CurrentVersion, FirstOf(locale.decimalPoint(), u'.'),
                       FirstOf(locale.groupSeparator(), u','));
    // When no newer version is found, the download button stays hidden and the message stays
    // empty, though the info button may still show.
    if (available) {
        FDownload->show();
        FProgress->hide();
        FMessage->setText(QStringLiteral("Download ") + FFeed->Info.Beschreibung +
                          QLatin1Char(' ') + FFeed->Info.Version);
    }
    Q_EMIT OnlineCheckFinished(available);
}

void TProgramUpdatePanel::DownloadClick() {
    if (!FFeed) {
        return;
    }
    const QString link = FFeed->Info.Link;
    const QUrl url(link);
    if (url.scheme() == u"http") {
        // A program fetched without TLS could have been changed on the way: the browser gets
        // the link and nothing is run from here.
        OpenExternalUrl(url);
        return;
    }
    // Past the http case, only a valid https link is fetched; any other scheme, or an unparsable
    // link, only reports an error.
    if (!url.isValid() || url.scheme() != u"https") {
        FMessage->setText(Text("Error downloading ", "Downloadfehler ") + link);
        return;
    }
    FProgress->setValue(0);
    FProgress->show();
    FArchiveDownload->Fetch({link});
}

// An existing DownloadPath is used without asking, and an existing update.zip there is
// overwritten. Otherwise the user picks a file, and its folder becomes DownloadPath with a
// trailing '/'. A cancelled dialog returns an empty string.
QString TProgramUpdatePanel::ArchiveTarget() {
    if (!DownloadPath.isEmpty() && QDir(DownloadPath).exists()) {
        return QDir(DownloadPath).filePath(QStringLiteral("update.zip"));
    }
    const auto dialog =
        CreateSaveDialog(this, QStringLiteral("update.zip|*.zip"), QStringLiteral("zip"));
    dialog->selectFile(QStringLiteral("update.zip"));
    const QString chosen = RunFileDialog(*dialog);
    if (!chosen.isEmpty()) {
        DownloadPath = QFileInfo(chosen).absolutePath() + QLatin1Char('/');
    }
    return chosen;
}

void TProgramUpdatePanel::ResetButtons() {
    FProgress->setValue(0);
    FProgress->hide();
    FDownload->hide();
}

void TProgramUpdatePanel::ArchiveArrived(const QByteArray& archive) {
    FProgress->setValue(0);
    FProgress->hide();
    const QString target = ArchiveTarget();
    if (target.isEmpty()) {
        ResetButtons();
        return;
    }
    // A failed write shows the writer's error and stops before anything is unpacked.
    if (const TFileResult saved = WriteWholeFile(target, archive); !saved.Ok()) {
        FMessage->setText(saved.Error);
        ResetButtons();
        return;
    }
    // DownloadFinished is emitted once the archive is on disk, even if unpacking fails afterwards.
    Q_EMIT DownloadFinished(target);
    FProgress->show();
    FMessage->setText(Text("Decompressing update", "Update wird entpackt"));
    const TUnpackResult unpacked =
        UnpackUpdateArchive(archive, DownloadPath, [this](qint64 written, qint64 size) {
            FProgress->setMaximum(static_cast<int>(std::min<qint64>(size, INT_MAX)));
            FProgress->setValue(static_cast<int>(std::min<qint64>(written, INT_MAX)));
        });
    // On success the message line is cleared; on failure it shows the localized text followed by
    // the unpacker's error.
    FMessage->setText(unpacked.Ok
                          ? QString()
                          : Msg(u"strUpdateNichtEntpackt") + QLatin1Char(' ') + unpacked.Error);
    // The download button is hidden on both outcomes, so the same archive cannot be fetched twice
    // from this announcement.
    ResetButtons();
    if (!unpacked.Ok) {
        return;
    }
    const QFileInfo setup(QDir(DownloadPath).filePath(ExecuteFile));
    // Only a setup program that came with this archive, as a plain file of the folder.
    const bool inFolder = unpacked.Files.contains(ExecuteFile) && setup.isFile() &&
                          !setup.isSymLink() &&
                          QFileInfo(setup.absolutePath()).canonicalFilePath() ==
                              QFileInfo(DownloadPath).canonicalFilePath();
    if (!inFolder) {
        return;
    }
    Q_EMIT DownloadDecompressed(setup.absoluteFilePath());
    if (!AutoExecute) {
        return;
    }
    const TModalResult answer = TDialogSeam::ShowMessage(
        QStringLiteral("UpdateInstallieren"),
        Text("Update downloaded.\r\n\r\nInstall update now?",
             "Update heruntergeladen.\r\n\r\nWollen Sie das Update jetzt installieren?"),
        TMessageKind::Information, {TModalResult::Yes, TModalResult::No});
    // QuitRequested is emitted only when the user says yes and Starter reports a successful start;
    // a missing Starter counts as not started.
    if (answer == TModalResult::Yes && Starter && Starter(setup.absoluteFilePath())) {
        Q_EMIT QuitRequested();
    }
}

void TProgramUpdatePanel::InfoClick() {
    if (!FFeed) {
        return;
    }
    TFROnlineInfoDialog dialog(this);
    dialog.FEnglishVerwenden = EnglischVerwenden;
    dialog.SetData(FFeed->Notes);
    TDialogSeam::ExecModal(dialog);
}

bool TProgramUpdatePanel::EnglishForInterface() {
    // German is chosen only when the message resource for "Lja" reads exactly "Ja"; any other text
    // means English.
    return Msg(u"Lja") != u"Ja";
}

bool TProgramUpdatePanel::StartProgramFile(const QString& file) {
    const QFileInfo info(file);
    // An executable is started detached, with its own folder as the working directory. Any other
    // file is opened by the desktop's handler for it.
    if (info.isExecutable()) {
        return QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

} // namespace vitrano
