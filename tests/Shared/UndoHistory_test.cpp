// The undo history's versions: exact bytes back, shared chunks, limits.

#include "Shared/cUndoHistory.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QByteArray RandomBytes(qsizetype size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random() & 0xFF);
    return bytes;
}

} // namespace

TEST(UndoHistory, GivesBackTheExactBytesOfEveryVersionBothWays)
{
    TUndoHistory history;
    std::vector<QByteArray> versions{RandomBytes(200000, 1)};
    ASSERT_TRUE(history.SetBase(versions[0]));
    // Insertions, deletions, an overwrite, a version that shrinks to a few
    // bytes and one that grows again.
    QByteArray v = versions[0];
    versions.push_back(v.insert(70000, RandomBytes(900, 2)));
    versions.push_back(v.remove(150, 3000));
    versions.push_back(v.replace(100000, 10, "ten bytes!"));
    versions.push_back(QByteArray("tiny"));
    versions.push_back(v);
    for (size_t i = 1; i < versions.size(); ++i) {
        history.NameNextStep(QStringLiteral("Step %1").arg(i), {int(i)});
        history.Record(versions[i]);
    }
    ASSERT_EQ(history.StepCount(), 5);
    for (size_t i = versions.size() - 1; i > 0; --i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(history.CanUndo());
        EXPECT_EQ(history.UndoStep()->Name, QStringLiteral("Step %1").arg(i));
        EXPECT_EQ(history.UndoStep()->ItemIDs, QList<int>{int(i)});
        EXPECT_TRUE(history.Undo() == versions[i - 1]);
    }
    EXPECT_FALSE(history.CanUndo());
    EXPECT_TRUE(history.Undo().isEmpty());
    for (size_t i = 1; i < versions.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(history.RedoStep()->Name, QStringLiteral("Step %1").arg(i));
        EXPECT_TRUE(history.Redo() == versions[i]);
    }
    EXPECT_FALSE(history.CanRedo());
}

TEST(UndoHistory, ChunksComeBackInStepAfterAnInsertionSoVersionsShareThem)
{
    const QByteArray base = RandomBytes(1 << 20, 7);
    QByteArray edited = base;
    edited.insert(500000, RandomBytes(300, 8));
    const auto a = TUndoHistory::ChunkEnds(base);
    const auto b = TUndoHistory::ChunkEnds(edited);
    // Every cut after the insertion's chunk is found again, 300 bytes on.
    int shared = 0;
    for (qsizetype end : a)
        if (end > 540000 && std::find(b.begin(), b.end(), end + 300) != b.end())
            ++shared;
    const auto after = std::count_if(a.begin(), a.end(), [](qsizetype e) { return e > 540000; });
    EXPECT_EQ(shared, after);
    // About 4 KiB a chunk, none above 32 KiB.
    EXPECT_GT(a.size(), 100u);
    EXPECT_LT(a.size(), 600u);

    TUndoHistory history;
    history.SetBase(base);
    history.Record(edited);
    EXPECT_LT(history.StepBytes(), 64 * 1024);  // the changed chunks and the list, not the megabyte
}

TEST(UndoHistory, SameBytesMakeNoStepAndANewStepDropsTheRedo)
{
    TUndoHistory history;
    history.Record(QByteArray("first"));  // without a base: the base
    EXPECT_TRUE(history.HasBase());
    EXPECT_FALSE(history.CanUndo());
    history.Record(QByteArray("first"));
    EXPECT_FALSE(history.CanUndo());
    // A step named before the base is read (the first save after opening) keeps its name.
    history.NameNextStep(QStringLiteral("Named before the base"));
    history.SetBase(QByteArray("first"));
    history.Record(QByteArray("second"));
    EXPECT_EQ(history.UndoStep()->Name, QStringLiteral("Named before the base"));
    history.Record(QByteArray("third"));
    EXPECT_EQ(history.Undo(), QByteArray("second"));
    EXPECT_TRUE(history.CanRedo());
    history.NameNextStep(QStringLiteral("Other"));
    history.Record(QByteArray("other"));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.StepCount(), 2);
    EXPECT_EQ(history.UndoStep()->Name, QStringLiteral("Other"));
    EXPECT_EQ(history.Undo(), QByteArray("second"));
    EXPECT_EQ(history.Undo(), QByteArray("first"));
}

TEST(UndoHistory, TheOldestStepsGoBeyondTheCountOrTheSize)
{
    struct Case
    {
        int maxSteps;
        qint64 maxBytes;
        int kept;
    } cases[] = {
        {3, qint64(1) << 30, 3},
        {100, 3 * 40000, 2},  // each step stores a 40,000-byte version of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxSteps);
        TUndoHistory history(c.maxSteps, c.maxBytes);
        for (unsigned i = 0; i < 6; ++i)
            history.Record(RandomBytes(40000, i));
        EXPECT_EQ(history.StepCount(), c.kept);
        for (int i = 0; i < c.kept; ++i)
            EXPECT_TRUE(history.Undo() == RandomBytes(40000, 4 - i));
        EXPECT_FALSE(history.CanUndo());
    }
    // The newest step stays whatever it costs.
    TUndoHistory small(100, 10);
    small.Record(RandomBytes(40000, 1));
    small.Record(RandomBytes(40000, 2));
    EXPECT_TRUE(small.Undo() == RandomBytes(40000, 1));
}
