#pragma once
// TInstanceChecker: one running copy of the program per user. The first copy
// holds a lock file and listens on a local socket, both in the user's runtime
// folder ($XDG_RUNTIME_DIR, else the temporary folder with the user id in the
// name). A later copy finds the lock taken, hands its command line to the
// first copy over the socket and ends; the first copy reports the command
// line through CommandLineReceived and comes to the front.
//
// The check writes nothing but the lock file, and a copy that finds the lock
// taken writes nothing at all.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;
class QLockFile;

class TInstanceChecker : public QObject
{
    Q_OBJECT
public:
    // name: the socket's name inside the runtime folder.
    explicit TInstanceChecker(const QString& name = DefaultName(), QObject* parent = nullptr);
    ~TInstanceChecker() override;

    // "musicalmanac-<user id>".
    static QString DefaultName();
    // The folder for the socket and the lock: $XDG_RUNTIME_DIR when it names
    // a folder, else the temporary folder.
    static QString RuntimeFolder();
    QString SocketPath() const;

    // Takes the lock and starts listening: true for the first copy. False
    // when another live copy holds the lock (a lock left by a copy that died
    // is taken over).
    bool IsFirstInstance();

    // A later copy: sends arguments (the program name first, as in
    // QCoreApplication::arguments) to the first copy and waits for its answer.
    // A relative collection path is made absolute against workingFolder
    // first, since the first copy runs elsewhere. False when no first copy
    // answered within timeoutMs.
    bool ActivateFirstInstance(const QStringList& arguments, const QString& workingFolder, int timeoutMs = 5000);

    // The message on the socket: "MUAI", a 4-byte big-endian length, then the
    // arguments as UTF-8, each ended by a zero byte.
    static QByteArray EncodeCommandLine(const QStringList& arguments);
    // The arguments of a whole message; none when buffer is not one complete,
    // well-formed message. needMore is set when it could still become one.
    static std::optional<QStringList> DecodeCommandLine(const QByteArray& buffer, bool* needMore = nullptr);
    // The largest message accepted.
    static constexpr int MaxMessage = 64 * 1024;

signals:
    // A later copy started with these arguments (program name first).
    void CommandLineReceived(const QStringList& arguments);

private:
    void AcceptConnections();

    QString FName;
    std::unique_ptr<QLockFile> FLock;
    QLocalServer* FServer = nullptr;
};
