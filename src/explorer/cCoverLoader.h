#pragma once
// Album covers for the icon view: decoded from the cover files at icon size
// on a worker thread, kept in a cache bounded in entries and bytes. The view
// asks for a cover whenever it paints; it shows what it has until the cover
// is ready, and is then told which file's cover arrived.

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <list>
#include <memory>

// Decoded covers, the least recently used dropped first. An entry is one
// state of a file: its key holds the file's full name, modification time and
// size, so that a changed file is decoded again. A null image stands for a
// file that does not decode.
class TCoverCache
{
public:
    TCoverCache(int maxEntries, qint64 maxBytes);

    static QString Key(const QString& path, const QDateTime& modified, qint64 size);
    // The image of key (made the most recently used); null when there is no entry.
    const QImage* Find(const QString& key);
    void Insert(const QString& key, const QImage& image);
    int Count() const { return int(FEntries.size()); }
    qint64 Bytes() const { return FBytes; }

private:
    struct TEntry
    {
        QString Key;
        QImage Image;
        qint64 Bytes;
    };
    void Trim();
    std::list<TEntry> FEntries;  // the most recently used first
    QHash<QString, std::list<TEntry>::iterator> FIndex;
    int FMaxEntries;
    qint64 FMaxBytes;
    qint64 FBytes = 0;
};

class TCoverLoader : public QObject
{
    Q_OBJECT
public:
    enum TState { NoCover, Pending, Ready };

    // Covers fit into side x side pixels.
    explicit TCoverLoader(int side, QObject* parent = nullptr);
    // Waits for the decode under way; queued ones are dropped.
    ~TCoverLoader() override;

    // The cover of the file at path (a full name): Ready with image filled
    // in; Pending while it is decoded (CoverReady follows when it decodes);
    // NoCover when the file is missing or does not decode.
    TState Request(const QString& path, QImage* image = nullptr);
    // The collection was replaced: decodes under way are forgotten, their
    // results dropped.
    void DropPending();
    // Waits up to ms for every queued decode and delivers the results (tests,
    // benchmarks); true when none is left.
    bool WaitForDone(int ms);

    int Side() const { return FSide; }
    const TCoverCache& Cache() const { return FCache; }
    // The cover picture of the file at path fitted into side x side pixels,
    // through the bounded picture reader; null when it does not decode.
    // Runs on any thread.
    static QImage Decode(const QString& path, int side);

    // Cache bounds: about 1,800 covers of 96 px fill the bytes first.
    static constexpr int MaxEntries = 2000;
    static constexpr qint64 MaxBytes = qint64(64) << 20;
    // A decode still queued after this many newer covers were asked for is
    // skipped: the view has moved on (it asks again when it shows the item).
    static constexpr quint64 MaxBacklog = 256;

signals:
    void CoverReady(const QString& path);

private:
    struct TJob
    {
        QString Path;
        QString Key;
        std::atomic<quint64> LastAsked{0};  // the count of new covers asked for when the view last asked for this one
    };
    void Finished(const std::shared_ptr<TJob>& job, const QImage& image, bool skipped);

    const int FSide;
    TCoverCache FCache;
    QThreadPool FPool;
    QHash<QString, std::shared_ptr<TJob>> FPending;  // by key
    std::atomic<quint64> FAsked{0};  // new covers asked for so far
};
