/*
 * Decides the first running copy by a lock file taken without waiting; that copy then listens on a
 * local socket for the framed command lines later copies send. ActivateFirstInstance is the later
 * copy's side, and EncodeCommandLine and DecodeCommandLine define the one message each connection
 * carries, answered by a single acknowledge byte.
 */
#include "shell/cInstanceChecker.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QtEndian>

#include <unistd.h>

namespace {

const QByteArray Magic = QByteArrayLiteral("MUAI");
constexpr int HeaderSize = 8;
constexpr char Acknowledge = 'A';

} // namespace

TInstanceChecker::TInstanceChecker(const QString& name, QObject* parent) : QObject(parent), FName(name) {}

TInstanceChecker::~TInstanceChecker()
{
    if (FServer)
        FServer->close();
}

QString TInstanceChecker::DefaultName()
{
    return QStringLiteral("musicalmanac-%1").arg(::getuid());
}

QString TInstanceChecker::RuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    return QDir::tempPath();
}

QString TInstanceChecker::SocketPath() const
{
    return QDir(RuntimeFolder()).filePath(FName);
}

bool TInstanceChecker::IsFirstInstance()
{
    if (FServer)
        return true;
    FLock = std::make_unique<QLockFile>(SocketPath() + QStringLiteral(".lock"));
    // Only a lock whose process has ended is stale, however old it is.
    FLock->setStaleLockTime(0);
    // tryLock(0) does not wait. Only LockFailedError means a live copy holds the lock; any other
    // error, such as an unwritable folder, lets this copy run as the first, without a socket.
    if (!FLock->tryLock(0)) {
        // The lock folder may be unusable: then there is no other copy to ask either.
        const bool taken = FLock->error() == QLockFile::LockFailedError;
        FLock.reset();
        if (taken)
            return false;
        return true;
    }
    // A socket left by a copy that died is in the way of listening.
    QLocalServer::removeServer(SocketPath());
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer, &QLocalServer::newConnection, this, &TInstanceChecker::AcceptConnections);
    FServer->listen(SocketPath());  // without the socket this copy still runs; later copies then run alone
    return true;
}

void TInstanceChecker::AcceptConnections()
{
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A connection's bytes can arrive over several readyRead signals, so the part read so
            // far is kept as a property of the socket.
            QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
            bool needMore = false;
            const auto arguments = DecodeCommandLine(buffer, &needMore);
            if (!arguments && needMore) {
                socket->setProperty("buffer", buffer);
                return;
            }
            // A complete message and a hopeless one both end the connection; only the complete one
            // is acknowledged, and the signal goes out after the socket is let go.
            socket->setProperty("buffer", QByteArray());
            if (arguments) {
                socket->write(&Acknowledge, 1);
                socket->flush();
            }
            socket->disconnectFromServer();
            if (arguments)
                emit CommandLineReceived(*arguments);
        });
    }
}

bool TInstanceChecker::ActivateFirstInstance(const QStringList& arguments, const QString& workingFolder,
                                             int timeoutMs)
{
    QStringList sent = arguments;
    // Index 1 is the collection path after the program name. Example: lib.col with workingFolder
    // /home/u becomes /home/u/lib.col.
    if (sent.size() > 1 && !sent[1].isEmpty())
        sent[1] = QDir::cleanPath(QDir(workingFolder).absoluteFilePath(sent[1]));
    const QByteArray message = EncodeCommandLine(sent);

    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(SocketPath());
        // The first copy may hold the lock a moment before it listens.
        if (!socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))) {
            QThread::msleep(50);
            continue;
        }
        socket.write(message);
        if (!socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime()))))
            return false;
        while (socket.bytesAvailable() < 1)
            if (!socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
                return false;
        char answer = 0;
        return socket.read(&answer, 1) == 1 && answer == Acknowledge;
    }
    return false;
}

QByteArray TInstanceChecker::EncodeCommandLine(const QStringList& arguments)
{
    QByteArray payload;
    for (const QString& a : arguments)
        payload += a.toUtf8() + '\0';
    QByteArray out = Magic;
    char length[4];
    // Example: ["prog", "x"] gives the 7-byte payload prog\0x\0, so the header is MUAI followed by
    // 00 00 00 07.
    qToBigEndian<quint32>(quint32(payload.size()), length);
    out.append(length, 4);
    return out + payload;
}

std::optional<QStringList> TInstanceChecker::DecodeCommandLine(const QByteArray& buffer, bool* needMore)
{
    if (needMore)
        *needMore = false;
    const auto more = [&]() -> std::optional<QStringList> {
        if (needMore)
            *needMore = true;
        return std::nullopt;
    };
    // Testing Magic against the buffer's start, not the reverse, lets a buffer shorter than four
    // bytes, even an empty one, pass while it is still a prefix and ask for more below.
    if (!Magic.startsWith(buffer.left(Magic.size())))
        return std::nullopt;
    if (buffer.size() < HeaderSize)
        return more();
    const quint32 length = qFromBigEndian<quint32>(buffer.constData() + 4);
    if (length > quint32(MaxMessage))
        return std::nullopt;
    if (buffer.size() < HeaderSize + qsizetype(length))
        return more();
    // Bytes beyond the stated length are refused, as a connection carries one message only.
    if (buffer.size() > HeaderSize + qsizetype(length))
        return std::nullopt;
    const QByteArray payload = buffer.mid(HeaderSize);
    if (!payload.isEmpty() && !payload.endsWith('\0'))
        return std::nullopt;
    QStringList arguments;
    qsizetype start = 0;
    // The payload ends with a zero byte, so each indexOf finds one; an empty payload gives an
    // empty list, still a valid message.
    while (start < payload.size()) {
        const qsizetype end = payload.indexOf('\0', start);
        arguments << QString::fromUtf8(payload.mid(start, end - start));
        start = end + 1;
    }
    return arguments;
}
