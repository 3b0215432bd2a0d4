/*
 * Runs an HTTP/1.0 server on the loopback address, on a port the system picks, for tests of the
 * disc-database client. Each connection's bytes are gathered until the headers and the
 * Content-Length body are whole. The request is then parsed into a TCddbRequest, appended to
 * Requests and passed to Handler, whose TCddbResponse is written back at once, after a delay, or
 * never. RunCliServed runs the command-line program in a child process while the event loop turns,
 * so this server can answer it.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for the disc-database tests: it answers
// each request with what the test's handler says (after an optional delay,
// or never), and records every request it got.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <functional>

struct TCddbRequest
{
    QByteArray Method;
    QString Path;
    QUrlQuery Query;
    QMap<QByteArray, QByteArray> Headers;  // names in lower case
    QByteArray Body;

    // Spaces in cmd travel as '+', which FullyDecoded leaves alone, so they are replaced here to
    // give commands like "cddb lscat".
    QString Command() const { return Query.queryItemValue(QStringLiteral("cmd"), QUrl::FullyDecoded).replace(u'+', u' '); }
};

struct TCddbResponse
{
    QByteArray Body;
    // Any status but 200 is sent with the reason "Error".
    int Status = 200;
    int DelayMs = 0;
    bool Never = false;  // keep the connection open without answering
};

class TCddbTestServer
{
public:
    std::function<TCddbResponse(const TCddbRequest&)> Handler;
    QList<TCddbRequest> Requests;

    TCddbTestServer()
    {
        // Port 0 lets the system choose a free port; Url() reads it back.
        FServer.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&FServer, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = FServer.nextPendingConnection()) {
                // Sockets are parented to the server, so they are deleted with it.
                s->setParent(&FServer);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Read(s); });
            }
        });
    }
    ~TCddbTestServer() { FServer.close(); }

    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/~cddb/cddb.cgi").arg(FServer.serverPort()); }
    // Matches by prefix: "cddb read" counts every read, while "cddb read rock" counts only reads
    // of that category.
    int Count(const QString& commandStart) const
    {
        int n = 0;
        for (const TCddbRequest& r : Requests)
            n += r.Command().startsWith(commandStart) ? 1 : 0;
        return n;
    }

private:
    void Read(QTcpSocket* s)
    {
        // A request may arrive in pieces, so each socket keeps its own buffer until the request is
        // whole.
        QByteArray& buffer = FBuffers[s];
        buffer += s->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        TCddbRequest r;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        r.Method = first.value(0);
        const QUrl url(QString::fromLatin1(first.value(1)));
        r.Path = url.path();
        r.Query = QUrlQuery(url);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                r.Headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        // Without a Content-Length the body is taken as empty.
        const qsizetype length = r.Headers.value("content-length").toLongLong();
        if (buffer.size() < end + 4 + length)
            return;
        r.Body = buffer.mid(end + 4, length);
        FBuffers.remove(s);
        Requests << r;
        // Without a Handler the body says 500, but the HTTP status stays 200.
        const TCddbResponse answer = Handler ? Handler(r) : TCddbResponse{"500 No handler\r\n"};
        if (answer.Never)
            return;
        // The guard lets a delayed send notice that the socket was deleted meanwhile. Using s as
        // the timer's context also drops the send if the socket goes first.
        QPointer<QTcpSocket> socket(s);
        auto send = [socket, answer] {
            if (!socket)
                return;
            socket->write(QByteArray("HTTP/1.0 ") + QByteArray::number(answer.Status) +
                          (answer.Status == 200 ? " OK" : " Error") + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                          QByteArray::number(answer.Body.size()) + "\r\nConnection: close\r\n\r\n");
            socket->write(answer.Body);
            socket->disconnectFromHost();
        };
        if (answer.DelayMs > 0)
            QTimer::singleShot(answer.DelayMs, s, send);
        else
            send();
    }

    QTcpServer FServer;
    QMap<QTcpSocket*, QByteArray> FBuffers;
};

// musicalmanac-cli run with args and its settings and data under folder, the
// event loop turning meanwhile so that the test's server answers it: the exit
// code, with standard output and error in out and err.
inline int RunCliServed(const QStringList& args, const QString& folder, QString& out, QString& err)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Separate config and data homes under folder keep the run away from the user's own settings.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/cfg"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), folder + QStringLiteral("/data"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ALMANAC_CLI), args);
    // qWaitFor turns the event loop, which the in-process server needs in order to answer. After
    // 30 s the process is killed.
    if (!QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 30000))
        p.kill();
    p.waitForFinished(5000);
    out = QString::fromUtf8(p.readAllStandardOutput());
    err = QString::fromUtf8(p.readAllStandardError());
    // A crash or kill gives -1 instead of an exit code.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
