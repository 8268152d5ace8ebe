/*
 * Accept hooks every new socket to Read. Read buffers bytes per socket until the blank line that
 * ends the headers, parses the request line and headers, records the request and looks up the
 * answer by path. The answer goes out from a single-shot timer after FDelayMs. FAtOnce counts
 * answers waiting in that timer, and FMostAtOnce keeps its peak. Each answer sends Connection:
 * close and disconnects, so a client needs a new connection for each request.
 */
#pragma once

// A small HTTP server on 127.0.0.1 for the update tests: it answers each path from a table,
// after a delay, and records what it was asked and how many requests it served at once.

#include <QByteArray>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace vitrano::test {

struct THttpAnswer {
    int Status = 200;
    QByteArray Body;
    bool Silent = false; // never answers (for timeouts)
};

struct THttpRequest {
    QByteArray Method;
    QByteArray Path;
    QMap<QByteArray, QByteArray> Headers; // names in lower case
};

class TLocalHttpServer : public QObject {
public:
    TLocalHttpServer() {
        // Port 0 lets the system pick a free port, and Url reads the actual port back.
        EXPECT_TRUE(FServer.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        QObject::connect(&FServer, &QTcpServer::newConnection, this, [this] { Accept(); });
    }

    QString Url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(FServer.serverPort()).arg(path);
    }

    void Answer(const QByteArray& path, THttpAnswer answer) { FAnswers.insert(path, answer); }
    void SetDelayMs(int delay) { FDelayMs = delay; }

    const std::vector<THttpRequest>& Requests() const { return FRequests; }
    int MostAtOnce() const { return FMostAtOnce; }

private:
    void Accept() {
        // The loop drains every pending connection, because one newConnection signal can stand for
        // several.
        while (QTcpSocket* socket = FServer.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, this,
                             [this, socket] { Read(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void Read(QTcpSocket* socket) {
        // operator[] creates an empty buffer on the first chunk. A request may arrive split over
        // several readyRead signals, and the chunks add up here until the header end is seen.
        QByteArray& buffer = FBuffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            return;
        }
        // Splitting on \n leaves a trailing \r on each line, which the trimmed calls strip. Any
        // bytes after the blank line are dropped along with the buffer.
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        FBuffers.remove(socket);
        THttpRequest request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.Method = first.value(0);
        request.Path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // colon > 0 skips lines without a colon and lines that start with one.
            if (colon > 0) {
                request.Headers.insert(lines[i].left(colon).trimmed().toLower(),
                                       lines[i].mid(colon + 1).trimmed());
            }
        }
        FRequests.push_back(request);
        // An unknown path gets status 404 with a short body.
        const THttpAnswer answer = FAnswers.value(request.Path, THttpAnswer{404, "not found"});
        // A silent request still appears in Requests but is not counted in FAtOnce, and its socket
        // stays open with no answer.
        if (answer.Silent) {
            return;
        }
        // The pre-increment counts this answer before comparing. With one answer already pending,
        // FAtOnce becomes 2 and FMostAtOnce is at least 2.
        FMostAtOnce = std::max(FMostAtOnce, ++FAtOnce);
        // The socket is the timer's context object, so the callback does not run if the socket has
        // been deleted first.
        QTimer::singleShot(FDelayMs, socket, [this, socket, answer, request] {
            --FAtOnce;
            QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.Status) +
                                  (answer.Status == 200 ? " OK" : " Error") +
                                  "\r\nContent-Length: " + QByteArray::number(answer.Body.size()) +
                                  "\r\nConnection: close\r\n\r\n";
            // A HEAD reply still carries the Content-Length of the body it leaves out.
            if (request.Method != "HEAD") {
                response += answer.Body;
            }
            socket->write(response);
            socket->disconnectFromHost();
        });
    }

    QTcpServer FServer;
    QMap<QByteArray, THttpAnswer> FAnswers;
    QMap<QTcpSocket*, QByteArray> FBuffers;
    std::vector<THttpRequest> FRequests;
    int FDelayMs = 20;
    int FAtOnce = 0;
    int FMostAtOnce = 0;
};

} // namespace vitrano::test
