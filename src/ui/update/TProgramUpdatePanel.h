#pragma once

#include "update/UpdateFeed.h"

#include <QFrame>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QToolButton;
class QWidget;

namespace vitrano {

class TDownloadQueue;

// The slim panel that announces a newer program version: it reads the update feed, offers the
// download, saves and unpacks the update archive and, on request, starts the setup program it
// contains. Release notes open in TFROnlineInfoDialog.
class TProgramUpdatePanel : public QFrame {
    Q_OBJECT

public:
    // Starts a program file; false when it could not be started.
    using TStarter = std::function<bool(const QString& file)>;

    explicit TProgramUpdatePanel(QWidget* parent = nullptr);
    ~TProgramUpdatePanel() override;

    // Setting the feed address stops a running feed download.
    void SetFeedUrl(const QString& url);
    const QString& FeedUrl() const { return FFeedUrl; }

    QString DownloadPath;                            // folder of the archive, ends with '/'
    QString CurrentVersion = QStringLiteral("1.00"); // the installed version
    int CurrentProgrammKenner = 0;
    QString ExecuteFile = QStringLiteral("Setup.exe"); // started after unpacking
    bool EnglischVerwenden = false;
    bool AutoExecute = true;
    TStarter Starter; // default: StartProgramFile

    // Starts reading the feed; empty, or "Could not connect to internet" when it cannot start.
    QString CheckForUpdate();
    // Stops both downloads.
    void Disconnect();

    // Reads a delivered feed and shows the announcement when it is newer than CurrentVersion.
    void FeedAuswerten(const QByteArray& feed);
    // The download button: fetches the archive of the announcement.
    void DownloadClick();
    // The archive arrived: saves, unpacks and offers to start the setup program.
    void ArchiveArrived(const QByteArray& archive);
    // The information button: the release notes.
    void InfoClick();

    const std::optional<TUpdateFeed>& Feed() const { return FFeed; }
    QNetworkAccessManager& Network() { return *FNetwork; }
    QLabel* MessageLine() const { return FMessage; }
    QProgressBar* ProgressBar() const { return FProgress; }
    QToolButton* DownloadButton() const { return FDownload; }
    QToolButton* InfoButton() const { return FInfo; }
    QWidget* Strip() const { return FStrip; }

    // The panel speaks German or English: German for a German interface, English for any other.
    static bool EnglishForInterface();
    // Starts the file as a program when it is executable, else with the desktop's handler.
    static bool StartProgramFile(const QString& file);

Q_SIGNALS:
    void OnlineCheckFinished(bool updateAvailable);
    void DownloadFinished(const QString& file);
    void DownloadDecompressed(const QString& file);
    // The setup program was started; the program should end now.
    void QuitRequested();

private:
    QString Text(const char* english, const char* german) const;
    QString ArchiveTarget();
    void ResetButtons();
    void SetHints();

    QString FFeedUrl;
    std::optional<TUpdateFeed> FFeed;
    std::unique_ptr<QNetworkAccessManager> FNetwork;
    std::unique_ptr<TDownloadQueue> FFeedDownload;
    std::unique_ptr<TDownloadQueue> FArchiveDownload;
    QLabel* FMessage;
    QProgressBar* FProgress;
    QWidget* FStrip;
    QToolButton* FDownload;
    QToolButton* FInfo;
};

} // namespace vitrano
