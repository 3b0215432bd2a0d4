// Opening the lookup list editor on a list of 20,000 entries (the generated
// collection with 20,000 artists, 300,000 tracks): the model alone (usage
// counted in one walk, rows sorted), the window shown with its table, and
// removing thousands of unused entries at once.

#include "BenchCollection.h"
#include "editors/cLookupListEditor.h"
#include "editors/fLookupList.h"
#include "platform/cUserInterface.h"

#include <QApplication>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {

// The collection is generated once, with 20,000 artists, so the artist lookup list has 20,000
// entries.
struct TFixture
{
    TMusicGlobalDataFieldList Catalogue;
    TMusicRoot Root;

    TFixture()
    {
        TBenchCollectionOptions options;
        options.Artists = 20000;
        GenerateCollection(Root, options);
    }
    const TDataField* Artist() const { return Catalogue.FieldByID(MusicField::Artist); }
};

TFixture& Fixture()
{
    static TFixture f;
    return f;
}

void BM_OpenLookupEditorModel(benchmark::State& state)
{
    TFixture& f = Fixture();
    for (auto _ : state) {
        // Only the editor's construction and its row count are timed. The editor is destroyed at
        // the end of each iteration.
        TLookupListEditor editor(f.Root, f.Artist());
        benchmark::DoNotOptimize(editor.RowCount());
    }
    state.counters["entries"] = double(f.Root.LookupListByID(MusicField::Artist)->Count());
}

void BM_OpenLookupEditorWindow(benchmark::State& state)
{
    TFixture& f = Fixture();
    for (auto _ : state) {
        // A top-level window with no parent, shown and then destroyed in each iteration.
        TfmLookupListBase window(nullptr, f.Root, f.Artist());
        window.show();
        QApplication::processEvents();  // laid out and painted
        // Reading the table's row count ties the result to the model the window built.
        benchmark::DoNotOptimize(window.findChild<QTableView*>()->model()->rowCount());
    }
}

// Always answers Yes.
class TYesInterface : public TScriptedUserInterface
{
public:
    // Returns true whatever the question, so every removal is confirmed.
    bool AskYesNo(const QString&) override { return true; }
};

void BM_RemoveUnusedEntries(benchmark::State& state)
{
    TFixture& f = Fixture();
    TLookupList* list = f.Root.LookupListByID(MusicField::Artist);
    const int unused = int(state.range(0));
    TYesInterface ui;
    // Installed for the whole benchmark, so the editor's Yes/No questions go to TYesInterface.
    TScopedUserInterface scope(ui);
    for (auto _ : state) {
        state.PauseTiming();
        // The untimed setup adds entries named "Unused 0" up to "Unused n-1", builds a new editor
        // and collects its unused rows. Only RemoveRows is timed.
        for (int i = 0; i < unused; ++i)
            list->AddNamed(QStringLiteral("Unused %1").arg(i));
        TLookupListEditor editor(f.Root, f.Artist());
        const std::vector<int> rows = editor.UnusedRows();
        state.ResumeTiming();
        benchmark::DoNotOptimize(editor.RemoveRows(rows).Removed);
    }
}

} // namespace

BENCHMARK(BM_OpenLookupEditorModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLookupEditorWindow)->Unit(benchmark::kMillisecond);
// Runs with 5,000 and with 10,000 unused entries.
BENCHMARK(BM_RemoveUnusedEntries)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The offscreen platform is chosen unless one is already set, and it must be set before
    // QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
