/*
 * Runs HTTP downloads for a list of addresses through a shared QNetworkAccessManager. Fetch
 * appends to FWaiting, StartWaiting moves addresses into FRunning up to FMaxParallel, and each
 * reply's finished signal leads to Finish, which reports the outcome, frees the reply and starts
 * the next waiting address. TConnectionTest sends one HEAD request and reports whether it ended
 * without an error.
 */
#include "update/DownloadQueue.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace vitrano {

namespace {

QString UrlOf(const QNetworkReply* reply) {
    // The address is stored on the reply itself so progress and finish reports can name it after
    // redirects change the reply's URL.
    return reply->property("vitranoUrl").toString();
}

} // namespace

TDownloadQueue::TDownloadQueue(QNetworkAccessManager& manager, QObject* parent)
    : QObject(parent)
    , FManager(manager) {}

TDownloadQueue::~TDownloadQueue() {
    Abort();
}

void TDownloadQueue::Fetch(const QStringList& urls) {
    FWaiting.insert(FWaiting.end(), urls.begin(), urls.end());
    StartWaiting();
}

void TDownloadQueue::Abort() {
    FWaiting.clear();
    // The set is moved out and cleared first so that nothing reached while aborting sees replies
    // still listed as running.
    const std::set<QNetworkReply*> running = std::move(FRunning);
    FRunning.clear();
    for (QNetworkReply* reply : running) {
        // Disconnecting before abort keeps the reply's finished signal from reaching Finish, so
        // Abort emits no Arrived, Failed or Ended.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void TDownloadQueue::StartWaiting() {
    while (!FWaiting.empty() && static_cast<int>(FRunning.size()) < FMaxParallel) {
        const QString url = FWaiting.front();
        FWaiting.pop_front();
        Start(url);
    }
}

void TDownloadQueue::Start(const QString& url) {
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(FTimeoutMs);
    QNetworkReply* reply = FManager.get(request);
    reply->setProperty("vitranoUrl", url);
    FRunning.insert(reply);
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, reply](qint64 received, qint64 total) {
                // total is -1 when the size is unknown, so then only the received count can exceed
                // the limit; a server announcing 100 MB against the 64 MiB default is stopped at
                // its first report.
                if (received > FMaxSize || total > FMaxSize) {
                    // The mark lets Finish report the size limit instead of the cancellation error
                    // that abort produces.
                    reply->setProperty("vitranoTooLarge", true);
                    reply->abort();
                    return;
                }
                Q_EMIT Progress(UrlOf(reply), received, total);
            });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { Finish(reply); });
}

void TDownloadQueue::Finish(QNetworkReply* reply) {
    // A reply that is no longer in the set was already handled or aborted, so it is ignored.
    if (FRunning.erase(reply) == 0) {
        return;
    }
    // deleteLater, not delete, because this runs inside the reply's own finished signal.
    reply->deleteLater();
    const QString url = UrlOf(reply);
    if (reply->property("vitranoTooLarge").toBool()) {
        Q_EMIT Failed(url, QStringLiteral("more than %1 bytes").arg(FMaxSize));
    } else if (reply->error() != QNetworkReply::NoError) {
        Q_EMIT Failed(url, reply->errorString());
    } else {
        Q_EMIT Arrived(url, reply->readAll());
    }
    Q_EMIT Ended(url);
    // Waiting addresses start before the Busy check, so AllEnded is sent only when nothing is
    // waiting or running.
    StartWaiting();
    if (!Busy()) {
        Q_EMIT AllEnded();
    }
}

TConnectionTest::TConnectionTest(QNetworkAccessManager& manager, QObject* parent)
    : QObject(parent)
    , FManager(manager) {}

void TConnectionTest::Start(const QString& url, int timeoutMs) {
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(timeoutMs);
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    // HEAD asks for the headers only, so no body is downloaded just to test the connection.
    QNetworkReply* reply = FManager.head(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        Q_EMIT Finished(reply->error() == QNetworkReply::NoError);
    });
}

} // namespace vitrano
