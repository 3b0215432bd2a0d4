// The statistics on the generated collection (20,000 albums, 300,000 tracks,
// 5,000 artists): counting tracks and albums per artist and per genre, the
// two orders, and the totals. Target: counting 300,000 tracks in <= 50 ms.

#include "BenchCollection.h"
#include "reports/cStats.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

struct TBenchStats
{
    TMusicGlobalDataFieldList Catalogue;
    TMusicRoot Root;
    // Default options for the generated collection.
    TBenchStats() { GenerateCollection(Root, TBenchCollectionOptions{}); }
};

TBenchStats& Collection()
{
    // Built on first use and shared by all the statistics benchmarks.
    static TBenchStats stats;
    return stats;
}

void Count(benchmark::State& state, int fieldID, int level)
{
    TBenchStats& c = Collection();
    const TDataField& field = *c.Catalogue.FieldByID(fieldID);
    // Keeps the counting result from being optimized away.
    for (auto _ : state)
        benchmark::DoNotOptimize(Stats::CountMusic(c.Root, field, level));
    // Worked out after the timed loop: the total number of tracks for track counts, otherwise the
    // number of albums in the main list.
    state.counters["items"] = double(level == LevelTrack ? Stats::ComputeTotals(c.Root).Tracks : c.Root.MainList->Count());
}

void BM_CountTracksByArtist(benchmark::State& state) { Count(state, MusicField::Artist, LevelTrack); }
void BM_CountTracksByGenre(benchmark::State& state) { Count(state, MusicField::Genre, LevelTrack); }
void BM_CountAlbumsByArtist(benchmark::State& state) { Count(state, MusicField::Artist, LevelAlbum); }

void BM_SortArtists(benchmark::State& state)
{
    TBenchStats& c = Collection();
    // Counted once, outside the timed loop, so only the sort is measured.
    const TStatsEntries counted = Stats::CountTracks(c.Root, *c.Catalogue.FieldByID(MusicField::Artist));
    for (auto _ : state) {
        // A fresh copy in each iteration, so every sort starts from the counted order.
        TStatsEntries entries = counted;
        Stats::Sort(entries, int(state.range(0)));
        benchmark::DoNotOptimize(entries);
    }
}

void BM_Totals(benchmark::State& state)
{
    TBenchStats& c = Collection();
    for (auto _ : state)
        benchmark::DoNotOptimize(Stats::ComputeTotals(c.Root));
}

} // namespace

BENCHMARK(BM_CountTracksByArtist)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountTracksByGenre)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountAlbumsByArtist)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortArtists)->Arg(Stats::OrderByCount)->Arg(Stats::OrderByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Totals)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
