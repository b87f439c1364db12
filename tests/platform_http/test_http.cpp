/*
 * Exercises platform::Http against a FakeServer on the loopback address. The cases are a plain
 * GET, a POST with body and content type, a followed redirect, a timeout, a refused connection and
 * unusable addresses. A Result tells ok (a successful status) apart from answered (some reply
 * came) and timedOut, and a failure carries an error text. The server records each complete
 * request in seen() before deciding whether to reply, so tests can check what was sent even when
 * no answer comes. bodyText is checked on its own for its decoding.
 */
#include "platform/http/http.h"

#include <QHash>
#include <QList>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A small web server on a loopback port chosen by the system, answering in the test's own thread (the request
// waits in a local event loop, so the server gets its turn). A path without an answer is left without reply.
class FakeServer : public QObject {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/plain";
        QByteArray extraHeaders;
    };
    struct Seen {
        QByteArray method, path, contentType, body;
    };

    FakeServer() {
        // Port 0 lets the system pick a free port, which url() reads back.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // Data may arrive in several chunks, so each readyRead goes to serve, which
                // buffers per socket.
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
    }
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    void on(const QByteArray& path, const Reply& reply) { m_replies.insert(path, reply); }
    const QList<Seen>& seen() const { return m_seen; }

private:
    // A request is handled only once the blank line after the headers and Content-Length bytes of
    // body have arrived; until then serve returns and waits. Headers ending at index 100 with
    // Content-Length 18 wait until the buffer holds 122 bytes.
    void serve(QTcpSocket* socket) {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) return;
        // Splitting on '\n' and trimming drops each line's '\r'; header names are compared in
        // lower case.
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        Seen seen;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        seen.method = first.value(0);
        seen.path = first.value(1);
        qsizetype length = 0;
        for (const QByteArray& line : lines) {
            const qsizetype colon = line.indexOf(':');
            if (colon < 0) continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            if (name == "content-length") length = line.mid(colon + 1).trimmed().toLongLong();
            if (name == "content-type") seen.contentType = line.mid(colon + 1).trimmed();
        }
        if (buffer.size() < end + 4 + length) return;
        seen.body = buffer.mid(end + 4, length);
        m_seen.append(seen);
        // Clearing the buffer lets a later request on the same socket start fresh.
        m_buffers.remove(socket);
        if (!m_replies.contains(seen.path)) return; // no answer at all
        const Reply reply = m_replies.value(seen.path);
        // extraHeaders must end each header with \r\n, as the redirect test does. Connection:
        // close and disconnectFromHost end the exchange after one reply.
        QByteArray answer = "HTTP/1.1 " + QByteArray::number(reply.status) +
                            " X\r\nContent-Type: " + reply.contentType +
                            "\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                            "\r\nConnection: close\r\n" + reply.extraHeaders + "\r\n" + reply.body;
        socket->write(answer);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QByteArray, Reply> m_replies;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<Seen> m_seen;
};

} // namespace

TEST(Http, GetReadsTheBodyAndTellsAnErrorStatusFromASuccess) {
    FakeServer server;
    server.on("/ok.txt", {200, "v.1.2.3\r\n", "text/plain; charset=utf-8", {}});
    server.on("/missing.txt", {404, "<html><body>Not Found</body></html>", "text/html", {}});

    const platform::Http::Result ok = platform::Http::get(QUrl(server.url("/ok.txt")), 5);
    EXPECT_TRUE(ok.ok) << ok.error.toStdString();
    EXPECT_TRUE(ok.answered);
    EXPECT_FALSE(ok.timedOut);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, QByteArray("v.1.2.3\r\n"));
    EXPECT_EQ(ok.contentType, QStringLiteral("text/plain; charset=utf-8"));

    const platform::Http::Result missing = platform::Http::get(QUrl(server.url("/missing.txt")), 5);
    // A 404 is answered but not ok: the body still comes back and an error text is set.
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.answered);
    EXPECT_EQ(missing.status, 404);
    EXPECT_TRUE(missing.body.contains("Not Found"));
    EXPECT_FALSE(missing.error.isEmpty());
    ASSERT_EQ(server.seen().size(), 2);
    EXPECT_EQ(server.seen()[0].method, QByteArray("GET"));
}

TEST(Http, PostSendsTheBodyWithItsContentType) {
    FakeServer server;
    server.on("/send", {200, "OK", "text/plain", {}});
    const QByteArray body = "user=a&text=%C3%BC";
    const platform::Http::Result r =
        platform::Http::post(QUrl(server.url("/send")), body, QStringLiteral("application/x-www-form-urlencoded"), 5);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.body, QByteArray("OK"));
    ASSERT_EQ(server.seen().size(), 1);
    EXPECT_EQ(server.seen()[0].method, QByteArray("POST"));
    EXPECT_EQ(server.seen()[0].body, body);
    EXPECT_EQ(server.seen()[0].contentType, QByteArray("application/x-www-form-urlencoded"));
}

TEST(Http, FollowsARedirectOnTheSameScheme) {
    FakeServer server;
    // Location points back at the same http server, so the client follows it and returns the
    // second path's body.
    server.on("/old", {302, {}, "text/plain", "Location: " + server.url("/new").toUtf8() + "\r\n"});
    server.on("/new", {200, "moved here", "text/plain", {}});
    const platform::Http::Result r = platform::Http::get(QUrl(server.url("/old")), 5);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.body, QByteArray("moved here"));
}

TEST(Http, NoAnswerWithinTheTimeoutFailsAndTheLoopKeepsTimersRunning) {
    FakeServer server; // "/silent" is never answered
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(20);
    const platform::Http::Result r = platform::Http::getMs(QUrl(server.url("/silent")), 400);
    timer.stop();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.answered);
    EXPECT_TRUE(r.body.isEmpty());
    EXPECT_GT(ticks, 0) << "timers (a splash bar) run while the request waits";
    // The server did receive the request and only never answered, so the failure is a timeout
    // rather than a refusal.
    EXPECT_EQ(server.seen().size(), 1);
}

TEST(Http, ARefusedConnectionAndAnAddressThatIsNotAWebAddressFail) {
    quint16 closedPort = 0;
    {
        // The probe listens on a system-chosen port and closes at the end of the block, leaving
        // that port with no listener.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    const platform::Http::Result refused =
        platform::Http::get(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort)), 5);
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.answered);
    EXPECT_FALSE(refused.error.isEmpty());

    // Schemes other than http, a text that is no URL and an empty URL must fail with answered
    // false and an empty body.
    for (const char* address : {"file:///etc/hostname", "ftp://127.0.0.1/x", "not an address", ""}) {
        const platform::Http::Result r = platform::Http::get(QUrl(QString::fromLatin1(address)), 5);
        EXPECT_FALSE(r.ok) << address;
        EXPECT_FALSE(r.answered) << address;
        EXPECT_TRUE(r.body.isEmpty()) << address;
    }
}

TEST(Http, BodyTextIsUtf8OrElseWindows1254) {
    EXPECT_EQ(platform::Http::bodyText(QByteArray("v.1.0.0")), QStringLiteral("v.1.0.0"));
    EXPECT_EQ(platform::Http::bodyText(QStringLiteral("Güncelleme şimdi").toUtf8()),
              QStringLiteral("Güncelleme şimdi"));
    EXPECT_EQ(platform::Http::bodyText(QByteArray("\xEF\xBB\xBFv.2")), QStringLiteral("v.2")); // byte-order mark
    QStringEncoder ansi("windows-1254");
    ASSERT_TRUE(ansi.isValid());
    // These letters' Windows-1254 bytes are not valid UTF-8, so bodyText must fall back to that
    // code page to recover the text.
    const QByteArray turkish = ansi.encode(QStringLiteral("Yeni sürüm çıktı, ığüşöç İĞÜŞÖÇ"));
    EXPECT_EQ(platform::Http::bodyText(turkish), QStringLiteral("Yeni sürüm çıktı, ığüşöç İĞÜŞÖÇ"));
}
