// The quick search on the generated 20,000-album, 300,000-track collection:
// folding the collection once, one key of a search, and one key in the
// explorer (the search and the rebuild of the narrowed tree and list) in
// album view and in track view.

#include "BenchCollection.h"
#include "explorer/cMusicExplorerView.h"
#include "explorer/cQuickSearch.h"

#include <QLocale>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

struct TFixture
{
    TMusicGlobalDataFieldList Catalogue;
    TMusicRoot Root;

    TFixture()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        GenerateCollection(Root);
        // Half the albums carry a barcode, as a collector's scanned shelves do.
        for (int i = 0; i < Root.MainList->Count(); i += 2)
            Root.Album(i)->EditCollector().Barcode = QStringLiteral("50000000%1").arg(i, 5, 10, QLatin1Char('0'));
        // Every album and track has its identifier, as in a collection read from a file.
        std::vector<TTrack*> tracks;
        Root.CollectAllTracks(tracks);
        for (int i = 0; i < Root.MainList->Count(); ++i)
            Root.Album(i)->GetID();
        for (const TTrack* t : tracks)
            t->GetID();
    }
    const TDataField* Field(int id) const { return Catalogue.FieldByID(id); }
};

TFixture& Fixture()
{
    static TFixture f;
    return f;
}

// Three searches as typed, key by key: two common title words (each in about
// one title in seven), one album's label number, which narrows to that album,
// and one album's barcode as a scanner types it (its digits, found by them at
// the last key).
const char* const Searches[] = {"golden river", "ln-12345", "5000000012344"};
constexpr int SearchCount = 3;

QString TypedKey(int search, int key)
{
    return QString::fromLatin1(Searches[search]).left(key + 1);
}

void BM_QuickSearchFoldCollection(benchmark::State& state)
{
    TQuickSearch search;
    for (auto _ : state) {
        search.Invalidate();
        search.SetText(Fixture().Root, QStringLiteral("x"));
    }
    state.counters["index_MB"] = double(search.MemoryUsage()) / 1e6;
}

// Key k of a search (range 0), from the text of the keys before.
void BM_QuickSearchKey(benchmark::State& state)
{
    TQuickSearch search;
    const int k = int(state.range(0)), text = int(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        search.SetText(Fixture().Root, TypedKey(text, k - 1));
        state.ResumeTiming();
        search.SetText(Fixture().Root, TypedKey(text, k));
    }
    state.SetLabel(TypedKey(text, k).toStdString());
}

void ExplorerKeys(benchmark::State& state, int level, const TDataField* folderField)
{
    TFixture& f = Fixture();
    TMusicExplorerView view(&f.Root);
    view.ItemColumns.AddDefaultColumns();
    view.TrackColumns.AddDefaultColumns();
    view.ItemSortFields.AddKey(f.Field(MusicField::Title), 1);
    view.TrackSortFields.AddKey(f.Field(MusicField::Title), 1);
    view.AlbumFolderField = level == LevelAlbum ? folderField : nullptr;
    view.TrackFolderField = level == LevelTrack ? folderField : nullptr;
    view.FolderField = view.AlbumFolderField;
    view.RebuildColumns();
    view.Reshape();
    view.SetViewLevel(level);
    const int k = int(state.range(0)), text = int(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        view.SetQuickSearch(TypedKey(text, k - 1));
        state.ResumeTiming();
        view.SetQuickSearch(TypedKey(text, k));
    }
    state.SetLabel(TypedKey(text, k).toStdString());
    state.counters["rows"] = double(view.RowCount());
}

void BM_QuickSearchKeyAlbumViewByArtist(benchmark::State& state)
{
    ExplorerKeys(state, LevelAlbum, Fixture().Field(MusicField::Artist));
}

void BM_QuickSearchKeyAlbumViewNoFolders(benchmark::State& state)
{
    ExplorerKeys(state, LevelAlbum, nullptr);
}

void BM_QuickSearchKeyTrackViewNoFolders(benchmark::State& state)
{
    ExplorerKeys(state, LevelTrack, nullptr);
}

} // namespace

// Every key of every search.
void Keys(benchmark::internal::Benchmark* b)
{
    for (int text = 0; text < SearchCount; ++text)
        for (int k = 0; k < int(std::strlen(Searches[text])); ++k)
            b->Args({k, text});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_QuickSearchFoldCollection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickSearchKey)->Apply(Keys);
BENCHMARK(BM_QuickSearchKeyAlbumViewByArtist)->Apply(Keys);
BENCHMARK(BM_QuickSearchKeyAlbumViewNoFolders)->Apply(Keys);
BENCHMARK(BM_QuickSearchKeyTrackViewNoFolders)->Apply(Keys);

BENCHMARK_MAIN();
