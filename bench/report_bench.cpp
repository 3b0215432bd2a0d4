// The list report laid out for the generated collection: all 20,000 albums
// and all 300,000 tracks, the time to the first page (what the preview waits
// for) and to the last page; and the album report of all albums.

#include "BenchCollection.h"
#include "reports/cAlbumReport.h"
#include "reports/cListReport.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

struct TFixture
{
    TMusicGlobalDataFieldList Catalogue;
    TMusicRoot Root;
    std::vector<TDataItem*> Albums;
    std::vector<TDataItem*> Tracks;
    TColumnFieldRefList Columns;

    TFixture()
    {
        GenerateCollection(Root);
        for (int i = 0; i < Root.Albums()->Count(); ++i)
            Albums.push_back(Root.Album(i));
        std::vector<TTrack*> tracks;
        Root.CollectAllTracks(tracks);
        // The tracks are stored as TDataItem pointers, so albums and tracks take the same
        // ListReport path.
        Tracks.assign(tracks.begin(), tracks.end());
        // One set of default columns, shared by the list reports and by the album report's album
        // and track fields.
        Columns.AddDefaultColumns();
    }
};

TFixture& Fixture()
{
    // Built on first use and shared by every benchmark, so the collection is generated only once
    // per run.
    static TFixture f;
    return f;
}

void ListReport(benchmark::State& state, const std::vector<TDataItem*>& rows, bool toLastPage)
{
    TrpListBase report;
    // A4 portrait, in millimetres.
    report.Page.PaperMM = QSizeF(210, 297);
    report.SetColumns(Fixture().Columns);
    report.SetItems(rows);
    report.HideRepeating = true;
    report.RowShading = true;
    int pages = 0;
    for (auto _ : state) {
        // A new layout in each iteration, so every iteration lays out from the start.
        TReportLayout layout(report);
        layout.Start();
        if (toLastPage) {
            // Continue(-1) is called once here, to lay out the whole report.
            layout.Continue(-1);
        } else {
            // Lays out in steps until the first page exists or Continue returns true; the body is
            // empty because all the work is in the condition.
            while (layout.PageCount() == 0 && !layout.Continue(0)) {
            }
        }
        pages = layout.PageCount();
        // Keeps the page count from being optimized away.
        benchmark::DoNotOptimize(pages);
    }
    state.counters["rows"] = double(rows.size());
    // The page count of the last iteration.
    state.counters["pages"] = pages;
}

void BM_ListReportAlbumsFirstPage(benchmark::State& state) { ListReport(state, Fixture().Albums, false); }
void BM_ListReportAlbumsLastPage(benchmark::State& state) { ListReport(state, Fixture().Albums, true); }
void BM_ListReportTracksFirstPage(benchmark::State& state) { ListReport(state, Fixture().Tracks, false); }
void BM_ListReportTracksLastPage(benchmark::State& state) { ListReport(state, Fixture().Tracks, true); }

void BM_AlbumReportAllAlbums(benchmark::State& state)
{
    TrpAlbums report;
    report.Page.PaperMM = QSizeF(210, 297);
    report.SetAlbumFields(Fixture().Columns);
    report.SetTrackFields(Fixture().Columns);
    std::vector<TAlbum*> albums;
    // The rows of Fixture().Albums all come from Root.Album, so the cast to TAlbum is the one the
    // fixture stored.
    for (TDataItem* item : Fixture().Albums)
        albums.push_back(static_cast<TAlbum*>(item));
    report.SetAlbums(albums);
    int pages = 0;
    for (auto _ : state) {
        TReportLayout layout(report);
        // Run lays out the whole report, and the number of pages is the size of what it returns.
        pages = int(layout.Run().size());
    }
    state.counters["pages"] = pages;
}

} // namespace

BENCHMARK(BM_ListReportAlbumsFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListReportAlbumsLastPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListReportTracksFirstPage)->Unit(benchmark::kMillisecond);
// A fixed count of three iterations, since each one lays out pages for all 300,000 tracks.
BENCHMARK(BM_ListReportTracksLastPage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AlbumReportAllAlbums)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    // Text is measured in fonts, which takes the GUI application; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
