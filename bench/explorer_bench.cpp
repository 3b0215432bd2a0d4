// The explorer's reload cycle (rebuild the tree, refresh the list, restore the
// state; saving excluded), type-ahead and opening, on the generated
// 20,000-album, 300,000-track collection; opening also on 100,000 albums.

#include "BenchCollection.h"
#include "explorer/cMusicExplorerView.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct TFixture
{
    TMusicGlobalDataFieldList Catalogue;
    TMusicRoot Root;

    TFixture() { GenerateCollection(Root); }
    const TDataField* Field(int id) const { return Catalogue.FieldByID(id); }
};

TFixture& Fixture()
{
    static TFixture f;
    return f;
}

// A view as a user leaves it: columns and a sort order set, a branch open and
// a row selected.
std::unique_ptr<TMusicExplorerView> MakeView(int level, const TDataField* folderField)
{
    TFixture& f = Fixture();
    auto view = std::make_unique<TMusicExplorerView>(&f.Root);
    view->ItemColumns.AddDefaultColumns();
    view->TrackColumns.AddDefaultColumns();
    view->ItemSortFields.AddKey(f.Field(MusicField::Title), 1);
    view->TrackSortFields.AddKey(f.Field(MusicField::Title), 1);
    view->AlbumFolderField = level == LevelAlbum ? folderField : nullptr;
    view->TrackFolderField = level == LevelTrack ? folderField : nullptr;
    view->FolderField = view->AlbumFolderField;
    view->RebuildColumns();
    view->Reshape();
    view->SetViewLevel(level);
    return view;
}

void Reload(benchmark::State& state, TMusicExplorerView& view)
{
    for (auto _ : state) {
        view.SaveState();
        view.RebuildTree();
        view.RestoreState(nullptr);
    }
    state.counters["rows"] = double(view.RowCount());
    state.counters["root_nodes"] = double(view.RootNode()->ChildCount());
}

void BM_ReloadAlbumViewByArtist(benchmark::State& state)
{
    auto view = MakeView(LevelAlbum, Fixture().Field(MusicField::Artist));
    // An artist folder open, its album open, the album's row selected.
    TExplorerNode* folder = view->RootNode()->Child(view->RootNode()->ChildCount() / 2);
    view->SelectNode(folder);
    view->SetExpanded(folder, true);
    view->SetExpanded(folder->Child(0), true);
    view->SetSelectedRow(0);
    Reload(state, *view);
}

void BM_ReloadAlbumViewNoFolders(benchmark::State& state)
{
    auto view = MakeView(LevelAlbum, nullptr);
    view->SetSelectedRow(view->RowCount() / 2);
    Reload(state, *view);
}

void BM_ReloadTrackViewNoFolders(benchmark::State& state)
{
    auto view = MakeView(LevelTrack, nullptr);
    view->SetSelectedRow(view->RowCount() / 2);
    view->SetExpanded(view->RootNode()->Child(10), true);
    Reload(state, *view);
}

// Track view grouped by artist: an artist folder open and selected, one of
// its tracks selected (the folder's tracks are picked from all 300,000).
void BM_ReloadTrackViewByArtist(benchmark::State& state)
{
    auto view = MakeView(LevelTrack, Fixture().Field(MusicField::Artist));
    TExplorerNode* folder = view->RootNode()->Child(view->RootNode()->ChildCount() / 2);
    view->SelectNode(folder);
    view->SetExpanded(folder, true);
    view->SetSelectedRow(view->RowCount() / 2);
    Reload(state, *view);
}

// The same after an edit: one track renamed before each reload, so that the
// tree's order has to be found again (its sort keys are mostly reused).
void BM_ReloadTrackViewAfterEdit(benchmark::State& state)
{
    auto view = MakeView(LevelTrack, nullptr);
    view->SetSelectedRow(view->RowCount() / 2);
    auto* track = dynamic_cast<TTrack*>(view->RootNode()->Child(view->RowCount() / 3)->Object);
    const QString title = track->Title;
    int round = 0;
    for (auto _ : state) {
        track->Title = title + QString::number(++round);
        view->SaveState();
        view->RebuildTree();
        view->RestoreState(nullptr);
    }
    track->Title = title;
}

const QString Typed[] = {QStringLiteral("s"),    QStringLiteral("si"),  QStringLiteral("sil"),
                         QStringLiteral("sile"), QStringLiteral("w"),   QStringLiteral("wi"),
                         QStringLiteral("wint"), QStringLiteral("zz"),  QStringLiteral("b")};

// Each key once the index is built (the first key after a list change builds it).
void BM_TypeAheadPerKey(benchmark::State& state)
{
    auto view = MakeView(LevelTrack, nullptr);
    view->PrepareSearch();
    size_t k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(view->FindRow(Typed[k++ % std::size(Typed)]));
    state.counters["rows"] = double(view->RowCount());
}

// The first key after the list was sorted again (the index is made with the
// order, so its cost is in the reload figures). A fixed count of rounds: each
// untimed sort takes far longer than the key.
void BM_TypeAheadFirstKey(benchmark::State& state)
{
    auto view = MakeView(LevelTrack, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        view->SortList();  // forgets the index
        state.ResumeTiming();
        benchmark::DoNotOptimize(view->FindRow(QStringLiteral("w")));
    }
}

// Opening the collection file and building what the window first shows: the
// album view grouped by artist with the root selected (the window's own
// drawing is not counted). The argument is the number of albums (15 tracks each).
void BM_OpenAndShowAlbumView(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.mua"));
    const int albums = int(state.range(0));
    if (albums == Fixture().Root.MainList->Count()) {
        Fixture().Root.SaveToFile(path);
    } else {
        TMusicRoot generated;
        TBenchCollectionOptions options;
        options.Albums = albums;
        options.Artists = albums / 4;
        GenerateCollection(generated, options);
        generated.SaveToFile(path);
    }
    for (auto _ : state) {
        {
            TMusicRoot root;
            if (!root.LoadFromFile(path)) {
                state.SkipWithError("load failed");
                break;
            }
            TMusicExplorerView view(&root);
            view.ItemColumns.AddDefaultColumns();
            view.AlbumFolderField = view.FolderField = Fixture().Field(MusicField::Artist);
            view.RebuildColumns();
            view.Reshape();
            // The rows a window shows first.
            for (int row = 0; row < std::min(view.RowCount(), 40); ++row)
                for (int column = 0; column < int(view.Columns().size()); ++column)
                    benchmark::DoNotOptimize(view.CellText(row, column));
            // Freeing the collection is part of closing, not of opening.
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_OpenAndShowAlbumView)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReloadAlbumViewByArtist)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReloadAlbumViewNoFolders)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReloadTrackViewNoFolders)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_ReloadTrackViewByArtist)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReloadTrackViewAfterEdit)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_TypeAheadPerKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeAheadFirstKey)->Unit(benchmark::kMicrosecond)->Iterations(20);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
