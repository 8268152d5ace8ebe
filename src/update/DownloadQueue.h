#pragma once

// Fetches a list of addresses over HTTP into memory, at most a few at a time, without blocking
// the interface: every report arrives as a signal on the thread that owns the queue. Every
// download ends: with its content, or with an error after a failure, a refusal of the server, a
// timeout or more data than allowed.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <set>

class QNetworkAccessManager;
class QNetworkReply;

namespace vitrano {

class TDownloadQueue : public QObject {
    Q_OBJECT

public:
    static constexpr int DefaultTimeoutMs = 30000;
    static constexpr qint64 DefaultMaxSize = qint64(64) << 20;

    explicit TDownloadQueue(QNetworkAccessManager& manager, QObject* parent = nullptr);
    ~TDownloadQueue() override;

    void SetMaxParallel(int count) { FMaxParallel = std::max(1, count); }
    void SetTimeoutMs(int milliseconds) { FTimeoutMs = milliseconds; }
    void SetMaxSize(qint64 bytes) { FMaxSize = bytes; }

    // Adds the addresses to the queue and starts as many as allowed.
    void Fetch(const QStringList& urls);
    // Stops every running download and forgets the waiting ones; no further signals.
    void Abort();
    bool Busy() const { return !FWaiting.empty() || !FRunning.empty(); }

Q_SIGNALS:
    void Progress(const QString& url, qint64 received, qint64 total);
    void Arrived(const QString& url, const QByteArray& content);
    void Failed(const QString& url, const QString& error);
    // After Arrived or Failed, for every address.
    void Ended(const QString& url);
    void AllEnded();

private:
    void StartWaiting();
    void Start(const QString& url);
    void Finish(QNetworkReply* reply);

    QNetworkAccessManager& FManager;
    std::deque<QString> FWaiting;
    std::set<QNetworkReply*> FRunning;
    int FMaxParallel = 2;
    int FTimeoutMs = DefaultTimeoutMs;
    qint64 FMaxSize = DefaultMaxSize;
};

// Whether the internet can be reached: one HEAD request; any error or timeout means no.
class TConnectionTest : public QObject {
    Q_OBJECT

public:
    explicit TConnectionTest(QNetworkAccessManager& manager, QObject* parent = nullptr);

    void Start(const QString& url, int timeoutMs = TDownloadQueue::DefaultTimeoutMs);

Q_SIGNALS:
    void Finished(bool reachable);

private:
    QNetworkAccessManager& FManager;
};

} // namespace vitrano
