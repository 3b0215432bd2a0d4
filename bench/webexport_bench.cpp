// The pocket catalogue of the generated collection (20,000 albums, 300,000
// tracks): the data script alone, and the whole folder without covers and
// with the thumbnails of every second album as covers, written to a real
// folder and swapped in over the previous one.

#include "BenchCollection.h"
#include "exchange/cWebExport.h"
#include "platform/cUserInterface.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct TFixture
{
    TMusicGlobalDataFieldList Catalogue;
    TMusicRoot Root;
    QTemporaryDir Dir;
    std::vector<const TAlbum*> Albums;

    TFixture()
    {
        TBenchCollectionOptions options;
        options.Thumbnails = true;
        GenerateCollection(Root, options);
        for (int i = 0; i < Root.Albums()->Count(); ++i)
            Albums.push_back(Root.Album(i));
    }
};

TFixture& Fixture()
{
    static TFixture f;
    return f;
}

void BM_CatalogueScript(benchmark::State& state)
{
    TFixture& f = Fixture();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray data = WebCatalogue::CatalogueScript(f.Albums, {}, QStringLiteral("big"), QStringLiteral("x"));
        bytes = data.size();
        benchmark::DoNotOptimize(data.constData());
    }
    state.counters["data_MB"] = double(bytes) / 1e6;
    state.counters["albums"] = double(f.Albums.size());
}
BENCHMARK(BM_CatalogueScript)->Unit(benchmark::kMillisecond);

void BM_ExportFolder(benchmark::State& state)
{
    TFixture& f = Fixture();
    TScriptedUserInterface ui;
    TScopedUserInterface scope(ui);
    TWebExport process;
    process.Albums = f.Albums;
    process.Folder = f.Dir.filePath(QStringLiteral("web"));
    process.Covers = state.range(0) != 0;
    for (auto _ : state) {
        ui.QueueAnswer(TAnswer::Yes);  // the previous run's catalogue is replaced
        if (!process.Run())
            state.SkipWithError("export failed");
    }
    state.counters["covers"] = process.CoverCount();
}
BENCHMARK(BM_ExportFolder)->Arg(0)->Arg(1)->ArgNames({"covers"})->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
