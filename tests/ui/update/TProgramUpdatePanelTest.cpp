/*
 * Drives the program-update panel with hand-built RSS feeds, downloaded archives and a local HTTP
 * server, and answers its modal dialogs through a scripted responder. FeedAuswerten reads a feed
 * and decides whether a strictly newer version is offered, what the message line says and whether
 * the release-notes button is shown. ArchiveArrived takes the downloaded zip, saves it in the
 * download folder, unpacks it and asks before it starts a setup program. The fixture replaces the
 * starter, and some tests replace the URL opener, so no program or browser is launched; each test
 * that replaces the opener puts the previous one back at its end.
 */
#include "ui/update/TProgramUpdatePanel.h"

#include "ui/common/ExternalLinks.h"
#include "ui/common/ScriptedDialogResponder.h"
#include "ui/update/TFROnlineInfoDialog.h"
#include "update/LocalHttpServer.h"
#include "update/UpdateArchive.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

// Builds a minimal feed with one item. The notes are inserted as raw XML inside the item, after
// the version.
QByteArray
FeedWith(const QString& version, const QString& notes,
         const QString& link = QStringLiteral("https://updates.example.org/update.zip")) {
    return QStringLiteral("<rss><channel><item><description>Vitrano</description>"
                          "<link>%1</link><version>%2</version>%3</item></channel></rss>")
        .arg(link, version, notes)
        .toUtf8();
}

// The heading and the first note have an empty English text and a link; the second note has both
// languages and no link.
const QString TwoNotes =
    QStringLiteral("<infotexte deu=\"Neu in 5.6\" eng=\"\" url=\"https://example.org/neu\">"
                   "<t deu=\"Schnellere Bilder\" eng=\"\" url=\"https://example.org/bilder\"/>"
                   "<t deu=\"Französisch\" eng=\"French\"/></infotexte>");

class ProgramUpdatePanel : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FFolder.isValid());
        Panel.DownloadPath = Folder();
        Panel.CurrentVersion = QStringLiteral("5.516");
        // Without a proxy, requests to the local test server go straight to it.
        Panel.Network().setProxy(QNetworkProxy::NoProxy);
        // The starter only records the file it was asked to start and reports success, so no
        // program is ever run.
        Panel.Starter = [this](const QString& file) {
            Started << file;
            return true;
        };
        // The panel is shown so that isVisible on its buttons reflects the panel's own choices; in
        // a hidden window every child reads as invisible.
        Panel.show();
    }

    // The trailing slash matches the form in which DownloadPath is set and paths are joined below.
    QString Folder() const { return FFolder.path() + QLatin1Char('/'); }

    TScriptedDialogResponder Responder;
    TScopedDialogResponder Scope{Responder};
    TProgramUpdatePanel Panel;
    QStringList Started;

private:
    QTemporaryDir FFolder;
};

TEST_F(ProgramUpdatePanel, OffersOnlyAStrictlyNewerVersion) {
    struct TCase {
        const char* Feed;
        bool Offered;
    };
    // Versions are compared as decimal numbers against 5.516: 5.6 is newer even though 6 < 516,
    // 5.516 is equal and 5.5 is older. "5,6" with a comma still counts as 5.6, and "neu" is not a
    // number and offers nothing.
    for (const TCase c : {TCase{"5.6", true}, TCase{"5.516", false}, TCase{"5.5", false},
                          TCase{"5,6", true}, TCase{"neu", false}}) {
        SCOPED_TRACE(c.Feed);
        // A fresh spy in each round checks that every feed emits exactly one finished signal.
        QSignalSpy finished(&Panel, &TProgramUpdatePanel::OnlineCheckFinished);
        Panel.FeedAuswerten(FeedWith(QString::fromLatin1(c.Feed), TwoNotes));
        ASSERT_EQ(finished.size(), 1);
        EXPECT_EQ(finished.front().at(0).toBool(), c.Offered);
        EXPECT_EQ(Panel.DownloadButton()->isVisible(), c.Offered);
        EXPECT_EQ(Panel.MessageLine()->text(),
                  c.Offered ? QStringLiteral("Download Vitrano ") + QString::fromLatin1(c.Feed)
                            : QString());
    }
}

TEST_F(ProgramUpdatePanel, ReleaseNotesDecideTheInfoButtonAndTheStripWidth) {
    Panel.FeedAuswerten(FeedWith(QStringLiteral("5.6"), TwoNotes));
    EXPECT_TRUE(Panel.InfoButton()->isVisible());
    // With the info button the strip is 52 pixels wide, without it 26.
    EXPECT_EQ(Panel.Strip()->width(), 52);
    // Notes without any t entry do not show the info button.
    Panel.FeedAuswerten(FeedWith(QStringLiteral("5.6"), QStringLiteral("<infotexte deu=\"x\"/>")));
    EXPECT_FALSE(Panel.InfoButton()->isVisible());
    EXPECT_EQ(Panel.Strip()->width(), 26);

    // No item at all: nothing is offered.
    QSignalSpy finished(&Panel, &TProgramUpdatePanel::OnlineCheckFinished);
    Panel.FeedAuswerten("<rss><channel/></rss>");
    EXPECT_FALSE(Panel.DownloadButton()->isVisible());
}

TEST_F(ProgramUpdatePanel, EnglishNotesFallBackToGermanWhereTheEnglishTextIsEmpty) {
    Panel.EnglischVerwenden = true;
    Panel.FeedAuswerten(FeedWith(QStringLiteral("5.6"), TwoNotes));
    QString heading;
    QStringList rows;
    // The info dialog opens modally; the queued action reads its heading and rows before the
    // dialog is answered with OK.
    Responder.QueueModalAnswer(TModalResult::OK, [&](QDialog& dialog) {
        auto& info = dynamic_cast<TFROnlineInfoDialog&>(dialog);
        heading = info.Heading()->text();
        for (int i = 0; i < info.List()->count(); ++i) {
            rows << info.List()->item(i)->text();
        }
    });
    QTest::mouseClick(Panel.InfoButton(), Qt::LeftButton);
    EXPECT_EQ(heading, QStringLiteral("Neu in 5.6"));
    // Empty English texts fall back to German, here for the heading and the first row; the second
    // row has its own English text.
    EXPECT_EQ(rows, (QStringList{"Schnellere Bilder", "French"}));
    EXPECT_EQ(Panel.InfoButton()->toolTip(), QStringLiteral("Update information"));
}

TEST_F(ProgramUpdatePanel, AskedBeforeTheSetupProgramOfTheArchiveStarts) {
    struct TCase {
        const char* Name;
        QByteArray Archive;
        TModalResult Answer; // None: no question expected
        bool Started;
    };
    // A setup program in the archive leads to one yes/no question, and only Yes starts it and asks
    // the application to quit. Without a setup, or with an entry whose path climbs out of the
    // folder through "../", no question is asked and nothing starts.
    const TCase cases[] = {
        {"setup in the archive, yes",
         PackUpdateEntry("", "Setup.exe", "MZ") + PackUpdateEntry("", "liesmich.txt", "x"),
         TModalResult::Yes, true},
        {"setup in the archive, no", PackUpdateEntry("", "Setup.exe", "MZ"), TModalResult::No,
         false},
        {"no setup in the archive (an old one lies there)",
         PackUpdateEntry("", "liesmich.txt", "x"), TModalResult::None, false},
        {"hostile archive", PackUpdateEntry("", "../Setup.exe", "MZ"), TModalResult::None, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Started.clear();
        // Messages pile up over the loop, so each case compares against the count taken before it.
        const std::size_t messages = Responder.Messages().size();
        if (c.Answer != TModalResult::None) {
            Responder.QueueMessageAnswer(c.Answer);
        }
        QSignalSpy quit(&Panel, &TProgramUpdatePanel::QuitRequested);
        Panel.ArchiveArrived(c.Archive);
        EXPECT_EQ(Responder.Messages().size() - messages, c.Answer == TModalResult::None ? 0U : 1U);
        EXPECT_EQ(Started.size(), c.Started ? 1 : 0);
        EXPECT_EQ(quit.size(), c.Started ? 1 : 0);
        if (c.Started) {
            EXPECT_EQ(Started.front(), QDir(Folder()).filePath(QStringLiteral("Setup.exe")));
        }
        // The archive is saved as update.zip in the download folder in every case, even when
        // nothing is started.
        EXPECT_TRUE(QFile::exists(Folder() + QStringLiteral("update.zip")));
        EXPECT_FALSE(Panel.ProgressBar()->isVisible());
    }
    EXPECT_TRUE(Responder.Unexpected().empty());
    // The first recorded message is the question asked in the first case.
    const TMessageRequest& question = Responder.Messages().front();
    EXPECT_EQ(
        question.Text,
        QStringLiteral("Update heruntergeladen.\r\n\r\nWollen Sie das Update jetzt installieren?"));
    // The refused archive says why in the message line.
    EXPECT_FALSE(Panel.MessageLine()->text().isEmpty());
}

TEST_F(ProgramUpdatePanel, WithoutTheUpdateFolderTheUserChoosesWhereToSave) {
    QTemporaryDir chosen;
    // The download path names a folder that does not exist, so the panel asks through a file
    // dialog where to save. The answer here is a file in another temporary folder.
    Panel.DownloadPath = Folder() + QStringLiteral("missing/");
    const QString target = chosen.filePath(QStringLiteral("update.zip"));
    Responder.QueueModalAnswer(TModalResult::OK, [&](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(target);
    });
    Panel.ArchiveArrived(PackUpdateEntry("", "liesmich.txt", "x"));
    EXPECT_TRUE(QFile::exists(target));
    // The archive is unpacked beside the chosen file, and the chosen folder becomes the new
    // download path.
    EXPECT_TRUE(QFile::exists(chosen.filePath(QStringLiteral("liesmich.txt"))));
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QDir(Panel.DownloadPath).canonicalPath(), QDir(chosen.path()).canonicalPath());
}

TEST_F(ProgramUpdatePanel, APlainHttpArchiveGoesToTheBrowserAndNothingRuns) {
    std::vector<QUrl> opened;
    // SetUrlOpener installs the recording opener and returns the previous one, which is put back
    // at the end of the test.
    const TUrlOpener previous = SetUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    Panel.FeedAuswerten(FeedWith(QStringLiteral("5.6"), {},
                                 QStringLiteral("http://updates.example.org/update.zip")));
    // A plain http link is handed to the URL opener instead of being downloaded, so no progress
    // bar appears and nothing is started.
    QTest::mouseClick(Panel.DownloadButton(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened.front(), QUrl(QStringLiteral("http://updates.example.org/update.zip")));
    EXPECT_FALSE(Panel.ProgressBar()->isVisible());
    EXPECT_TRUE(Started.isEmpty());

    // A link that is no web address cannot start: the message line says so.
    Panel.FeedAuswerten(FeedWith(QStringLiteral("5.6"), {}, QStringLiteral("ftp://x/update.zip")));
    QTest::mouseClick(Panel.DownloadButton(), Qt::LeftButton);
    EXPECT_EQ(Panel.MessageLine()->text(), QStringLiteral("Downloadfehler ftp://x/update.zip"));
    SetUrlOpener(previous);
}

// What the feed says is shown as plain text, and only its web links are opened: never a file or
// a network share.
TEST_F(ProgramUpdatePanel, FeedTextsArePlainAndOnlyWebLinksOpen) {
    std::vector<QUrl> opened;
    const TUrlOpener previous = SetUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    // The heading holds escaped markup and links to a file. The notes link to a file, a network
    // share and a web page.
    const QString notes =
        QStringLiteral("<infotexte deu=\"&lt;img src=&quot;https://x.example/p.png&quot;&gt;Neu\" "
                       "url=\"file:///etc/passwd\">"
                       "<t deu=\"Datei\" url=\"file:///etc/passwd\"/>"
                       "<t deu=\"Freigabe\" url=\"smb://server/freigabe\"/>"
                       "<t deu=\"Seite\" url=\"https://example.org/neu\"/></infotexte>");
    Panel.FeedAuswerten(QStringLiteral("<rss><channel><item><description>&lt;b&gt;Vitrano&lt;/b&gt;"
                                       "</description><link>https://updates.example.org/u.zip"
                                       "</link><version>5.6</version>%1</item></channel></rss>")
                            .arg(notes)
                            .toUtf8());
    // The escaped tags in the description come out as literal text, and the label shows them as
    // plain text, so no markup is rendered.
    EXPECT_EQ(Panel.MessageLine()->text(), QStringLiteral("Download <b>Vitrano</b> 5.6"));
    EXPECT_EQ(Panel.MessageLine()->textFormat(), Qt::PlainText);
    Responder.QueueModalAnswer(TModalResult::OK, [&](QDialog& dialog) {
        auto& info = dynamic_cast<TFROnlineInfoDialog&>(dialog);
        EXPECT_EQ(info.Heading()->textFormat(), Qt::PlainText);
        EXPECT_EQ(info.Heading()->text(),
                  QStringLiteral("<img src=\"https://x.example/p.png\">Neu"));
        // Clicking the heading and activating every row tries all four links, but only the https
        // one reaches the opener.
        QTest::mouseClick(info.Heading(), Qt::LeftButton);
        QListWidget* list = info.List();
        for (int i = 0; i < list->count(); ++i) {
            Q_EMIT list->itemActivated(list->item(i));
        }
    });
    QTest::mouseClick(Panel.InfoButton(), Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<QUrl>{QUrl(QStringLiteral("https://example.org/neu"))});
    SetUrlOpener(previous);
}

TEST_F(ProgramUpdatePanel, ReadsTheFeedFromTheServer) {
    test::TLocalHttpServer server;
    server.Answer("/feed.xml", test::THttpAnswer{200, FeedWith(QStringLiteral("5.6"), TwoNotes)});
    Panel.SetFeedUrl(server.Url(QStringLiteral("/feed.xml")));
    QSignalSpy finished(&Panel, &TProgramUpdatePanel::OnlineCheckFinished);
    // CheckForUpdate returns an empty string once the request is under way. The result arrives
    // later through the signal, which is awaited here for up to ten seconds.
    EXPECT_TRUE(Panel.CheckForUpdate().isEmpty());
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(finished.front().at(0).toBool());

    Panel.SetFeedUrl(QStringLiteral("no address"));
    // An address that cannot be used returns the error text at once.
    EXPECT_EQ(Panel.CheckForUpdate(), QStringLiteral("Could not connect to internet"));
}

} // namespace
} // namespace vitrano
