#pragma once
// The undo history of an open collection.
//
// Every change to a collection ends in a save of the whole file, so a step is
// told by the file's bytes before and after it. The history keeps the bytes of
// each version as content-defined chunks: a chunk ends where a rolling hash of
// the last bytes says so, so an edit of one album changes the one or two
// chunks around it and every other chunk is shared with the versions before.
// The chunks live in a temporary file; memory holds the runs of chunk numbers
// of each version and the index of the chunks by their hash. Undoing a step gives
// back the exact bytes of the version before it, so the file written from them
// is byte-identical to the file as it was.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTemporaryFile>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class QIODevice;

class TUndoHistory
{
public:
    // What a step did, for the menu ("Edit Album "Blue"") and for selecting
    // what it touched once it is undone or redone.
    struct TStep
    {
        QString Name;
        QList<int> ItemIDs;
        qint64 OwnBytes = 0;  // chunk bytes first stored for this step, and its list
    };

    static constexpr int DefaultMaxSteps = 100;
    static constexpr qint64 DefaultMaxBytes = qint64(64) << 20;

    explicit TUndoHistory(int maxSteps = DefaultMaxSteps, qint64 maxBytes = DefaultMaxBytes);
    ~TUndoHistory();

    TUndoHistory(const TUndoHistory&) = delete;
    TUndoHistory& operator=(const TUndoHistory&) = delete;

    // Whether the history knows the collection as it stood before its steps.
    bool HasBase() const { return !FVersions.empty(); }
    // The collection as it stands before any step (the file as opened).
    // False when the chunk store cannot be written (the history stays empty).
    bool SetBase(const QByteArray& bytes);
    // Names the step the next Record makes; items are what it touched (the
    // item to select after an undo or redo).
    void NameNextStep(const QString& name, const QList<int>& itemIDs = {});
    bool HasNextStepName() const { return !FNext.Name.isEmpty(); }
    // The collection after a change. Without a base these bytes become it;
    // bytes equal to the current version make no step. The steps that could
    // be redone are dropped, and the oldest steps go beyond the limits.
    void Record(const QByteArray& bytes);

    bool CanUndo() const { return FCurrent > 0; }
    bool CanRedo() const { return FCurrent + 1 < FVersions.size(); }
    // The step an undo or a redo would take back or do again; nullptr when none.
    const TStep* UndoStep() const { return CanUndo() ? &FSteps[FCurrent - 1] : nullptr; }
    const TStep* RedoStep() const { return CanRedo() ? &FSteps[FCurrent] : nullptr; }
    // Moves one step back or forward and answers the bytes of the version
    // reached; empty when there is none or the store could not be read.
    QByteArray Undo();
    QByteArray Redo();

    // Forgets every step and the base.
    void Clear();
    bool IsEmpty() const { return FSteps.empty(); }
    int StepCount() const { return int(FSteps.size()); }
    // The bytes the steps keep (their own chunks and lists).
    qint64 StepBytes() const { return FStepBytes; }
    // What the history holds in memory: the chunk lists and the index.
    qint64 MemoryUsed() const;

    // The chunk boundaries of bytes (the end offset of each chunk), for tests.
    static std::vector<qsizetype> ChunkEnds(const QByteArray& bytes);

private:
    struct TKey
    {
        quint64 A = 0;
        quint64 B = 0;
        bool operator==(const TKey&) const = default;
    };
    friend size_t qHash(const TKey& key, size_t seed) noexcept { return size_t(key.A ^ key.B) ^ seed; }
    struct TChunk
    {
        qint64 Offset;
        quint32 Size;
    };
    // A version as runs of consecutive chunk numbers: a file stored for the
    // first time is one run, and each edit since splits a run where it
    // changed, so a version of an edited file costs a few runs, not a
    // number per chunk.
    struct TRun
    {
        quint32 First;
        quint32 Count;
        bool operator==(const TRun&) const = default;
    };
    using TVersion = std::vector<TRun>;

    // The chunk numbers of bytes, storing the chunks not yet stored; added
    // counts the bytes stored. False when the store cannot be written.
    bool Split(const QByteArray& bytes, TVersion& version, qint64& added);
    QByteArray Assemble(const TVersion& version);
    void DropOldest();
    void Trim();

    int FMaxSteps;
    qint64 FMaxBytes;
    std::unique_ptr<QTemporaryFile> FStore;
    qint64 FStoreEnd = 0;
    std::vector<TChunk> FChunks;
    QHash<TKey, quint32> FIndex;
    std::deque<TVersion> FVersions;  // FSteps[i] leads from FVersions[i] to FVersions[i + 1]
    std::deque<TStep> FSteps;
    size_t FCurrent = 0;
    qint64 FStepBytes = 0;
    TStep FNext;
};
