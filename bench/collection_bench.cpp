// Saving and loading the generated 20,000-album collection, with and without
// thumbnails; reports time and MB/s.

#include "BenchCollection.h"

#include <QFileInfo>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Both collection files are written once into Dir. Dir is declared before Plain and Thumbs because
// their initializers call Dir.filePath.
struct TFixture
{
    TMusicGlobalDataFieldList Catalogue;
    QTemporaryDir Dir;
    QString Plain = Dir.filePath(QStringLiteral("plain.mua"));
    QString Thumbs = Dir.filePath(QStringLiteral("thumbs.mua"));

    TFixture()
    {
        TMusicRoot root;
        GenerateCollection(root);
        root.SaveToFile(Plain);
        TBenchCollectionOptions options;
        options.Thumbnails = true;
        // The second file is written from the same root after it is generated again with
        // Thumbnails set.
        GenerateCollection(root, options);
        root.SaveToFile(Thumbs);
    }
};

TFixture& Fixture()
{
    static TFixture f;
    return f;
}

void Load(benchmark::State& state, bool thumbnails)
{
    const QString path = thumbnails ? Fixture().Thumbs : Fixture().Plain;
    TMusicRoot root;
    for (auto _ : state) {
        // Freeing the previous collection is not part of reading the file.
        state.PauseTiming();
        root.Clear();
        state.ResumeTiming();
        // A failed load marks the run with an error, and the loop continues.
        if (!root.LoadFromFile(path))
            state.SkipWithError("load failed");
    }
    // Throughput is iterations times file size: 10 loads of a 50 MB file count as 500 MB.
    const qint64 size = QFileInfo(path).size();
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["file_MB"] = double(size) / 1e6;
    // The album count comes from the last load.
    state.counters["albums"] = root.MainList->Count();
}

void Save(benchmark::State& state, bool thumbnails)
{
    TMusicRoot root;
    // The collection is loaded once outside the loop. Each iteration saves the same data over
    // out.mua.
    root.LoadFromFile(thumbnails ? Fixture().Thumbs : Fixture().Plain);
    const QString out = Fixture().Dir.filePath(QStringLiteral("out.mua"));
    for (auto _ : state)
        root.SaveToFile(out);
    // The size is read after the loop, from the last file written.
    state.SetBytesProcessed(state.iterations() * QFileInfo(out).size());
}

void BM_LoadWithoutThumbnails(benchmark::State& s) { Load(s, false); }
void BM_LoadWithThumbnails(benchmark::State& s) { Load(s, true); }
void BM_SaveWithoutThumbnails(benchmark::State& s) { Save(s, false); }
void BM_SaveWithThumbnails(benchmark::State& s) { Save(s, true); }

} // namespace

// Each benchmark repeats until at least two seconds have been measured.
BENCHMARK(BM_LoadWithoutThumbnails)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadWithThumbnails)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveWithoutThumbnails)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveWithThumbnails)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
