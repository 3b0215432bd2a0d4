// Text and HTML export of the generated collection: its 20,000 albums and its
// 300,000 tracks with the default columns, written to a real file.

#include "BenchCollection.h"
#include "exchange/cExport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Built once: the generated root, the default column set, and the album and track lists taken from
// the root with an empty second argument.
struct TFixture
{
    TMusicGlobalDataFieldList Catalogue;
    TMusicRoot Root;
    QTemporaryDir Dir;
    TColumnFieldRefList Columns;
    // Pointers into Root, valid for the fixture's lifetime.
    std::vector<const TDataItem*> Albums;
    std::vector<const TDataItem*> Tracks;

    TFixture()
    {
        GenerateCollection(Root);
        Columns.AddDefaultColumns();
        Albums = AllAlbumsForExport(Root, {});
        Tracks = AllTracksForExport(Root, {});
    }
};

TFixture& Fixture()
{
    static TFixture f;
    return f;
}

void BM_Export(benchmark::State& state, bool html, bool tracks)
{
    TFixture& f = Fixture();
    // The two formats run through the same TExport interface. Only the text export is set to
    // include field names.
    std::unique_ptr<TExport> process;
    if (html) {
        process = std::make_unique<TExportHTML>();
    } else {
        auto text = std::make_unique<TExportAscii>();
        text->IncludeFieldNames = true;
        process = std::move(text);
    }
    // The track runs export 300,000 items and the album runs 20,000, with the same columns.
    process->Items = tracks ? f.Tracks : f.Albums;
    process->SetFields(f.Columns);
    process->FileName = f.Dir.filePath(QStringLiteral("export.out"));
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(process->FileName);  // no overwrite question
        state.ResumeTiming();
        if (!process->Run())
            state.SkipWithError("export failed");
        // The size is taken after every run, and only the last run's size feeds the counters.
        bytes = QFile(process->FileName).size();
    }
    state.counters["items"] = double(process->Count());
    state.counters["MB"] = double(bytes) / 1e6;
    // Bytes processed is the last file size times the iteration count.
    state.SetBytesProcessed(state.iterations() * bytes);
}

} // namespace

// BENCHMARK_CAPTURE passes the html and tracks flags. The track runs get three seconds because
// each run is larger.
BENCHMARK_CAPTURE(BM_Export, AlbumsText, false, false)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_Export, AlbumsHtml, true, false)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_Export, TracksText, false, true)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_Export, TracksHtml, true, true)->Unit(benchmark::kMillisecond)->MinTime(3.0);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
