// The memory a loaded collection takes: the heap in use after loading the
// generated collection (20,000 and 100,000 albums of 15 tracks) over the heap
// of an empty one, against the file's size, and per track.

#include "BenchCollection.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

size_t HeapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

void BM_LoadedCollectionMemory(benchmark::State& state)
{
    TMusicGlobalDataFieldList catalogue;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("collection.mua"));
    {
        TMusicRoot root;
        TBenchCollectionOptions options;
        options.Albums = int(state.range(0));
        GenerateCollection(root, options);
        root.SaveToFile(path);
    }
    const double fileSize = double(QFileInfo(path).size());
    double over = 0;
    qint64 tracks = 0;
    for (auto _ : state) {
        auto root = std::make_unique<TMusicRoot>();
        const size_t before = HeapInUse();
        if (!root->LoadFromFile(path))
            state.SkipWithError("load failed");
        over = double(HeapInUse()) - double(before);
        std::vector<TTrack*> all;
        root->CollectAllTracks(all);
        tracks = qint64(all.size());
    }
    state.counters["file_MB"] = fileSize / 1e6;
    state.counters["heap_MB"] = over / 1e6;
    state.counters["x_file"] = over / fileSize;
    state.counters["bytes_per_track"] = tracks ? over / double(tracks) : 0;
    state.counters["sizeof_track"] = double(sizeof(TTrack));
    state.counters["sizeof_disc"] = double(sizeof(TDisc));
    state.counters["sizeof_album"] = double(sizeof(TAlbum));
}

} // namespace

BENCHMARK(BM_LoadedCollectionMemory)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
