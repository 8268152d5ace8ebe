/*
 * Tests the download queue and the connection check against a local HTTP server. FetchAll wires
 * the queue's per-URL signals into a TOutcome, starts the fetch and waits up to ten seconds for
 * AllEnded, so each test only checks the collected maps afterwards. The tests expect every URL to
 * end exactly once, whether it arrived or failed, and the first test expects no more than two
 * requests to be open at the same time.
 */
#include "update/DownloadQueue.h"

#include "LocalHttpServer.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

using test::THttpAnswer;
using test::TLocalHttpServer;

// What the queue reported, keyed by URL. Ended is a list, so it keeps order and repeats, and its
// size counts every end signal, not distinct URLs.
struct TOutcome {
    QMap<QString, QByteArray> Arrived;
    QMap<QString, QString> Failed;
    QStringList Ended;
};

// Straight to the local server, whatever proxy the machine is set up with.
struct TLocalManager : QNetworkAccessManager {
    TLocalManager() { setProxy(QNetworkProxy::NoProxy); }
};

TOutcome FetchAll(TDownloadQueue& queue, const QStringList& urls) {
    TOutcome outcome;
    // Connections are made before Fetch so that no signal emitted during Fetch itself is lost. The
    // spy's wait runs the event loop, which is what lets the replies arrive. A timeout records a
    // test failure but still returns whatever was collected so far.
    QObject::connect(
        &queue, &TDownloadQueue::Arrived,
        [&](const QString& url, const QByteArray& c) { outcome.Arrived.insert(url, c); });
    QObject::connect(&queue, &TDownloadQueue::Failed,
                     [&](const QString& url, const QString& e) { outcome.Failed.insert(url, e); });
    QObject::connect(&queue, &TDownloadQueue::Ended,
                     [&](const QString& url) { outcome.Ended << url; });
    QSignalSpy allEnded(&queue, &TDownloadQueue::AllEnded);
    queue.Fetch(urls);
    EXPECT_TRUE(allEnded.wait(10000));
    return outcome;
}

TEST(DownloadQueue, FetchesElevenFilesTwoAtATimeAndEndsEveryOne) {
    TLocalHttpServer server;
    QStringList urls;
    // Files 1 to 11 are stored so that urls[i-1] holds file i. This makes urls[3] the missing
    // fourth file and urls[10] the eleventh.
    for (int i = 1; i <= 11; ++i) {
        const QByteArray path = "/daten/de/" + QByteArray::number(i) + "_Tabelle.txt";
        if (i != 4) { // the fourth is missing on the server
            server.Answer(path, THttpAnswer{200, "vitrano\r\n" + QByteArray::number(i)});
        }
        urls << server.Url(QString::fromLatin1(path));
    }
    TLocalManager manager;
    TDownloadQueue queue(manager);
    const TOutcome outcome = FetchAll(queue, urls);

    // 11 files minus the missing fourth give 10 arrivals. With the one failure that makes 11 ends.
    EXPECT_EQ(outcome.Arrived.size(), 10);
    EXPECT_EQ(outcome.Arrived.value(urls[10]), QByteArray("vitrano\r\n11"));
    ASSERT_EQ(outcome.Failed.size(), 1);
    EXPECT_TRUE(outcome.Failed.contains(urls[3]));
    EXPECT_EQ(outcome.Ended.size(), 11);
    // MostAtOnce counts answers waiting in the server's delay timer at the same moment. With its
    // 20 ms delay, this shows how many requests the queue had open in parallel.
    EXPECT_LE(server.MostAtOnce(), 2);
    EXPECT_FALSE(queue.Busy());
}

TEST(DownloadQueue, ASilentServerAndAnOversizedFileEndAsFailures) {
    TLocalHttpServer server;
    // The silent path is recorded but never answered, so only the 300 ms timeout can end it. The
    // 100000-byte body exceeds the 1000-byte limit.
    server.Answer("/silent", THttpAnswer{200, {}, true});
    server.Answer("/large", THttpAnswer{200, QByteArray(100000, 'x')});
    TLocalManager manager;
    TDownloadQueue queue(manager);
    queue.SetTimeoutMs(300);
    queue.SetMaxSize(1000);
    const TOutcome outcome = FetchAll(
        queue, {server.Url(QStringLiteral("/silent")), server.Url(QStringLiteral("/large"))});
    EXPECT_TRUE(outcome.Arrived.isEmpty());
    EXPECT_EQ(outcome.Failed.size(), 2);
    EXPECT_EQ(outcome.Ended.size(), 2);
}

TEST(ConnectionTest, HeadRequestWithItsHeadersAndAnErrorMeansUnreachable) {
    TLocalHttpServer server;
    server.Answer("/", THttpAnswer{200, "<html/>"});
    TLocalManager manager;
    TConnectionTest test(manager);
    QSignalSpy finished(&test, &TConnectionTest::Finished);

    // Start should send a HEAD request. The spy keeps every emission, and takeFirst removes each
    // one once it is checked. The second Start reuses the same object on a path the server answers
    // with its 404 default.
    test.Start(server.Url(QStringLiteral("/")));
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(finished.takeFirst().at(0).toBool());
    ASSERT_EQ(server.Requests().size(), 1U);
    const test::THttpRequest& request = server.Requests().front();
    EXPECT_EQ(request.Method, QByteArray("HEAD"));
    EXPECT_EQ(request.Headers.value("accept"), QByteArray("text/html, */*"));
    EXPECT_EQ(request.Headers.value("user-agent"),
              QByteArray("Mozilla/3.0 (compatible; Indy Library)"));

    test.Start(server.Url(QStringLiteral("/nothing-here")));
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(finished.takeFirst().at(0).toBool());
}

} // namespace
} // namespace vitrano
