// The CD Player catalogue and the CD Valet database with the generated
// collection's 20,000 albums (300,000 tracks): the first export into an empty
// catalogue, a second one over it (every CD updated or found), and the import
// of all of them into an empty collection.

#include "BenchCollection.h"
#include "exchange/cCdPlayer.h"
#include "exchange/cCdValet.h"
#include "platform/cUserInterface.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Shared state for all six benchmarks. Catalogue is declared first, so it is built before Root and
// destroyed after it. Albums holds pointers into Root, so they stay valid only while Root is alive
// and unchanged.
struct TFixture
{
    TMusicGlobalDataFieldList Catalogue;
    TMusicRoot Root;
    std::vector<const TAlbum*> Albums;
    TScriptedUserInterface Ui;
    // Declared after Ui, so Ui exists when Scope is built from it and still exists when Scope is
    // destroyed.
    TScopedUserInterface Scope{Ui};

    TFixture()
    {
        GenerateCollection(Root);
        for (int i = 0; i < Root.Albums()->Count(); ++i)
            Albums.push_back(Root.Album(i));
    }
};

TFixture& Fixture()
{
    // Built on the first call, which comes from BM_Catalogue before its timed loop, so generating
    // the collection is never timed.
    static TFixture f;
    return f;
}

template <class TExporter>
void Export(TExporter& exporter, const QString& target)
{
    // The CD Valet exporter writes into a folder and the other into a file. The branch is chosen
    // at compile time, so each exporter type only needs the member it has.
    if constexpr (std::is_same_v<TExporter, TExportToCdValet>)
        exporter.Folder = target;
    else
        exporter.FileName = target;
    exporter.Albums = Fixture().Albums;
    exporter.Run();
}

// phase 0: export into an empty catalogue; 1: export over a full one; 2: import all.
template <class TExporter, class TImporter>
void BM_Catalogue(benchmark::State& state, int phase)
{
    TFixture& f = Fixture();
    for (auto _ : state) {
        // Each iteration gets a new temporary directory, so phase 0 always starts from an empty
        // catalogue.
        state.PauseTiming();
        QTemporaryDir dir;
        const bool valet = std::is_same_v<TExporter, TExportToCdValet>;
        const QString target = valet ? dir.path() : dir.filePath(QStringLiteral("CdPlayer.ini"));
        TExporter exporter;
        // Phases 1 and 2 need a full catalogue before the clock runs: phase 1 exports again over
        // it and phase 2 imports it. Phase 0 skips this and times only the first export.
        if (phase > 0)
            Export(exporter, target);
        TMusicRoot into;
        // Ui is shared through the fixture across iterations, so the calls it recorded are cleared
        // before each timed run.
        f.Ui.ClearCalls();
        state.ResumeTiming();
        if (phase < 2) {
            Export(exporter, target);
        } else {
            // A Yes answer is queued first, so a question asked through the scripted interface
            // during the import gets Yes.
            f.Ui.QueueAnswer(TAnswer::Yes);
            TImporter importer(into);
            if constexpr (std::is_same_v<TImporter, TImportFromCdValet>)
                importer.Folder = target;
            else
                importer.FileName = target;
            importer.Run();
            // Using the imported album count keeps the import's result from being discarded.
            benchmark::DoNotOptimize(into.Albums()->Count());
        }
    }
}

void BM_CdPlayerExport(benchmark::State& s) { BM_Catalogue<TExportMsCdPlayer, TImportMsCdPlayer>(s, 0); }
void BM_CdPlayerExportAgain(benchmark::State& s) { BM_Catalogue<TExportMsCdPlayer, TImportMsCdPlayer>(s, 1); }
void BM_CdPlayerImport(benchmark::State& s) { BM_Catalogue<TExportMsCdPlayer, TImportMsCdPlayer>(s, 2); }
void BM_CdValetExport(benchmark::State& s) { BM_Catalogue<TExportToCdValet, TImportFromCdValet>(s, 0); }
void BM_CdValetExportAgain(benchmark::State& s) { BM_Catalogue<TExportToCdValet, TImportFromCdValet>(s, 1); }
void BM_CdValetImport(benchmark::State& s) { BM_Catalogue<TExportToCdValet, TImportFromCdValet>(s, 2); }

} // namespace

// Three fixed iterations each, because every iteration has costly untimed setup: a new directory
// and, for phases 1 and 2, a full export.
BENCHMARK(BM_CdPlayerExport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CdPlayerExportAgain)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CdPlayerImport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CdValetExport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CdValetExportAgain)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CdValetImport)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    // The Qt application object exists for the whole run, before any fixture is built.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
