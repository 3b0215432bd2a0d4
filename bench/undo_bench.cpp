// The undo history at 20,000 albums (half with thumbnails): what 100 album
// edits cost in memory and in stored chunks, and the time one step takes to
// record and to give back.

#include "BenchCollection.h"
#include "Shared/cUndoHistory.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

size_t HeapInUse()
{
    // malloc_trim first gives free memory back, so uordblks counts only the bytes in use.
    malloc_trim(0);
    return mallinfo2().uordblks;
}

struct TEditedCollection
{
    TMusicGlobalDataFieldList catalogue;
    QTemporaryDir dir;
    // Members are set up in declaration order, so dir already exists when its file path is taken.
    QString path = dir.filePath(QStringLiteral("collection.mua"));
    TMusicRoot root;

    TEditedCollection()
    {
        TBenchCollectionOptions options;
        options.Thumbnails = true;
        GenerateCollection(root, options);
        // The first save of the generated collection; each benchmark reads this file as the
        // history's base.
        root.SaveToFile(path);
    }
    // One album's title edited and the file saved, as the explorer's Edit does.
    QByteArray Edit(int n)
    {
        // Each step moves on by 197 albums, so the edits spread over the collection: n = 3 edits
        // album 591.
        TAlbum* album = root.Album((n * 197) % root.Albums()->Count());
        album->Title += QStringLiteral(" (edited)");
        root.SaveToFile(path);
        // Returns the saved file's bytes, which is what the history records.
        return ReadAll(path);
    }
};

void BM_HistoryOf100AlbumEdits(benchmark::State& state)
{
    TEditedCollection c;
    const QByteArray opened = ReadAll(c.path);
    for (auto _ : state) {
        const size_t before = HeapInUse();
        TUndoHistory history;
        history.SetBase(opened);
        for (int i = 0; i < 100; ++i)
            history.Record(c.Edit(i));
        state.counters["heap_MB"] = (double(HeapInUse()) - double(before)) / 1e6;
        state.counters["index_and_lists_MB"] = double(history.MemoryUsed()) / 1e6;
        state.counters["stored_steps_MB"] = double(history.StepBytes()) / 1e6;
        state.counters["steps"] = history.StepCount();
    }
    state.counters["file_MB"] = double(opened.size()) / 1e6;
}
// A single iteration, because each one makes and saves a hundred edits.
BENCHMARK(BM_HistoryOf100AlbumEdits)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RecordOneStep(benchmark::State& state)
{
    TEditedCollection c;
    TUndoHistory history;
    history.SetBase(ReadAll(c.path));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The edit and the save are not timed, so only Record is measured.
        const QByteArray bytes = c.Edit(n++);
        state.ResumeTiming();
        history.Record(bytes);
    }
}
BENCHMARK(BM_RecordOneStep)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_UndoOneStep(benchmark::State& state)
{
    TEditedCollection c;
    TUndoHistory history;
    history.SetBase(ReadAll(c.path));
    for (int i = 0; i < 20; ++i)
        history.Record(c.Edit(i));
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.Undo());
        // When no step is left to undo, every step is redone, so later iterations still have steps
        // to undo.
        if (!history.CanUndo())
            while (history.CanRedo())
                history.Redo();
    }
}
BENCHMARK(BM_UndoOneStep)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

// BENCHMARK_MAIN gives the program a main that runs the benchmarks registered above.
BENCHMARK_MAIN();
