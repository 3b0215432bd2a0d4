#include "Shared/cUndoHistory.h"

#include <QHashFunctions>
#include <array>

namespace {

// Chunks of 1 to 32 KiB, about 4 KiB on average: an album's record is about
// 1.5 KiB, so an edit of one album stores a few KiB.
constexpr qsizetype MinChunk = 1024;
constexpr qsizetype MaxChunk = 32768;
// The top 12 bits of the rolling hash zero: one position in 4096. The gear
// hash shifts one bit a byte, so its top bits depend on the last 64 bytes only,
// and the cuts come back in step after an insertion.
constexpr quint64 CutMask = 0xFFF0000000000000ull;

constexpr std::array<quint64, 256> MakeGear()
{
    std::array<quint64, 256> gear{};
    quint64 state = 0x9E3779B97F4A7C15ull;
    for (auto& g : gear) {
        // splitmix64: a fixed table of well-mixed numbers
        state += 0x9E3779B97F4A7C15ull;
        quint64 z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        g = z ^ (z >> 31);
    }
    return gear;
}

constexpr std::array<quint64, 256> Gear = MakeGear();

qsizetype NextCut(const uchar* data, qsizetype start, qsizetype size)
{
    const qsizetype limit = std::min(size, start + MaxChunk);
    if (limit - start <= MinChunk)
        return limit;
    quint64 h = 0;
    // The hash of the 64 bytes before the least chunk's end decides the first cut.
    qsizetype i = start + MinChunk - 64;
    for (; i < start + MinChunk; ++i)
        h = (h << 1) + Gear[data[i]];
    for (; i < limit; ++i) {
        h = (h << 1) + Gear[data[i]];
        if ((h & CutMask) == 0)
            return i + 1;
    }
    return limit;
}

} // namespace

TUndoHistory::TUndoHistory(int maxSteps, qint64 maxBytes) : FMaxSteps(std::max(1, maxSteps)), FMaxBytes(maxBytes) {}

TUndoHistory::~TUndoHistory() = default;

std::vector<qsizetype> TUndoHistory::ChunkEnds(const QByteArray& bytes)
{
    std::vector<qsizetype> ends;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    for (qsizetype start = 0; start < bytes.size();) {
        start = NextCut(data, start, bytes.size());
        ends.push_back(start);
    }
    return ends;
}

bool TUndoHistory::Split(const QByteArray& bytes, TVersion& version, qint64& added)
{
    if (!FStore) {
        FStore = std::make_unique<QTemporaryFile>();
        if (!FStore->open()) {
            FStore.reset();
            return false;
        }
        FStoreEnd = 0;
    }
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    version.clear();
    added = 0;
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype end = NextCut(data, start, bytes.size());
        const size_t size = size_t(end - start);
        const TKey key{quint64(qHashBits(data + start, size, 0x243F6A88)),
                       quint64(qHashBits(data + start, size, 0x85A308D3)) ^ quint64(size)};
        auto found = FIndex.constFind(key);
        if (found == FIndex.cend()) {
            if (!FStore->seek(FStoreEnd) ||
                FStore->write(reinterpret_cast<const char*>(data + start), qint64(size)) != qint64(size))
                return false;
            found = FIndex.insert(key, quint32(FChunks.size()));
            FChunks.push_back({FStoreEnd, quint32(size)});
            FStoreEnd += qint64(size);
            added += qint64(size);
        }
        if (!version.empty() && version.back().First + version.back().Count == *found)
            ++version.back().Count;
        else
            version.push_back({*found, 1});
        start = end;
    }
    return true;
}

QByteArray TUndoHistory::Assemble(const TVersion& version)
{
    qint64 total = 0;
    for (const TRun& run : version)
        for (quint32 c = run.First; c < run.First + run.Count; ++c)
            total += FChunks[c].Size;
    QByteArray bytes(qsizetype(total), Qt::Uninitialized);
    if (!FStore || !FStore->flush())
        return {};
    char* out = bytes.data();
    // The chunks of a run lie one after the other in the store: one read a run.
    for (const TRun& run : version) {
        const qint64 offset = FChunks[run.First].Offset;
        const TChunk& last = FChunks[run.First + run.Count - 1];
        const qint64 size = last.Offset + last.Size - offset;
        if (!FStore->seek(offset) || FStore->read(out, size) != size)
            return {};
        out += size;
    }
    return bytes;
}

bool TUndoHistory::SetBase(const QByteArray& bytes)
{
    // The name of the step about to be recorded stays.
    TStep next = std::move(FNext);
    Clear();
    FNext = std::move(next);
    TVersion base;
    qint64 added = 0;
    if (!Split(bytes, base, added)) {
        Clear();
        return false;
    }
    FVersions.push_back(std::move(base));
    FCurrent = 0;
    return true;
}

void TUndoHistory::NameNextStep(const QString& name, const QList<int>& itemIDs)
{
    FNext.Name = name;
    FNext.ItemIDs = itemIDs;
}

void TUndoHistory::Record(const QByteArray& bytes)
{
    TStep step = std::move(FNext);
    FNext = TStep();
    if (!HasBase()) {
        SetBase(bytes);
        return;
    }
    TVersion version;
    qint64 added = 0;
    if (!Split(bytes, version, added)) {
        // The store cannot take more: the history starts again from here.
        SetBase(bytes);
        return;
    }
    if (version == FVersions[FCurrent])
        return;
    while (FVersions.size() > FCurrent + 1) {
        FVersions.pop_back();
        FStepBytes -= FSteps.back().OwnBytes;
        FSteps.pop_back();
    }
    step.OwnBytes = added + qint64(version.size() * sizeof(TRun));
    FStepBytes += step.OwnBytes;
    FVersions.push_back(std::move(version));
    FSteps.push_back(std::move(step));
    FCurrent = FVersions.size() - 1;
    Trim();
}

void TUndoHistory::DropOldest()
{
    FVersions.pop_front();
    FStepBytes -= FSteps.front().OwnBytes;
    FSteps.pop_front();
    if (FCurrent > 0)
        --FCurrent;
}

void TUndoHistory::Trim()
{
    // The newest step stays whatever it costs, so the last change can always be undone.
    while (FSteps.size() > 1 && (int(FSteps.size()) > FMaxSteps || FStepBytes > FMaxBytes) && FCurrent > 0)
        DropOldest();
}

QByteArray TUndoHistory::Undo()
{
    if (!CanUndo())
        return {};
    QByteArray bytes = Assemble(FVersions[FCurrent - 1]);
    if (!bytes.isEmpty())
        --FCurrent;
    return bytes;
}

QByteArray TUndoHistory::Redo()
{
    if (!CanRedo())
        return {};
    QByteArray bytes = Assemble(FVersions[FCurrent + 1]);
    if (!bytes.isEmpty())
        ++FCurrent;
    return bytes;
}

void TUndoHistory::Clear()
{
    FVersions.clear();
    FSteps.clear();
    FCurrent = 0;
    FStepBytes = 0;
    FNext = TStep();
    FChunks.clear();
    FIndex.clear();
    FStore.reset();
    FStoreEnd = 0;
}

qint64 TUndoHistory::MemoryUsed() const
{
    qint64 used = qint64(FChunks.capacity() * sizeof(TChunk)) +
                  qint64(FIndex.capacity()) * qint64(sizeof(TKey) + sizeof(quint32) + 8);
    for (const TVersion& v : FVersions)
        used += qint64(v.capacity() * sizeof(TRun));
    return used;
}
