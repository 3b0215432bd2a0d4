// Sorting and filtering the 300,000 tracks of the generated collection: by
// Artist then Title, and by a text and a range condition.

#include "BenchCollection.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

struct TFixture
{
    TMusicGlobalDataFieldList Catalogue;
    TMusicRoot Root;
    std::vector<TTrack*> Tracks;

    TFixture()
    {
        GenerateCollection(Root);
        Root.CollectAllTracks(Tracks);
        for (TTrack* t : Tracks)  // identifiers drawn once, as after loading a file
            t->GetID();
    }
};

TFixture& Fixture()
{
    static TFixture f;
    return f;
}

TSortKeys ArtistThenTitle()
{
    return {{Fixture().Catalogue.FieldByID(MusicField::Artist), 1}, {Fixture().Catalogue.FieldByID(MusicField::Title), 1}};
}

void BM_SortTracksByArtistTitle(benchmark::State& state)
{
    const TSortKeys keys = ArtistThenTitle();
    for (auto _ : state) {
        // A fresh copy in each iteration, so every sort starts from the same unsorted order and
        // not from the last result.
        std::vector<TTrack*> tracks = Fixture().Tracks;
        SortDataItems(tracks, keys);
        benchmark::DoNotOptimize(tracks.data());
    }
    state.counters["tracks"] = double(Fixture().Tracks.size());
}

// The same order, one value request per comparison (for comparison only).
void BM_SortTracksPerComparison(benchmark::State& state)
{
    const TSortKeys keys = ArtistThenTitle();
    for (auto _ : state) {
        std::vector<TTrack*> tracks = Fixture().Tracks;
        // Asks each field for its values in every comparison, which SortDataItems is measured
        // against.
        std::sort(tracks.begin(), tracks.end(), [&](const TTrack* a, const TTrack* b) {
            for (const TSortKey& key : keys)
                if (const int c = key.Field->Compare(*a, *b) * key.Order)
                    return c < 0;
            // Ties on both keys fall back to the identifier, so equal tracks still get one fixed
            // order.
            return a->GetID() < b->GetID();
        });
        benchmark::DoNotOptimize(tracks.data());
    }
}

void BM_FilterTracksTextAndRange(benchmark::State& state)
{
    // Both conditions are added to one filter, which SelectItems applies to the tracks.
    TFilterFieldRefList filter(&Fixture().Root);
    auto text = std::make_unique<TStringFilterField>(Fixture().Catalogue.FieldByID(MusicField::Title));
    text->SearchText = QStringLiteral("night");
    filter.AddCondition(std::move(text));
    auto range = std::make_unique<TIntegerFilterField>(Fixture().Catalogue.FieldByID(MusicField::Rating));
    // The range runs from 50 to 100.
    range->Value1 = 50;
    range->Value2 = 100;  // tracks inherit their album's rating
    filter.AddCondition(std::move(range));
    size_t passed = 0;
    for (auto _ : state) {
        // The tracks that pass come back as a new vector, and its size is the passed counter.
        const std::vector<TTrack*> selected = filter.SelectItems(Fixture().Tracks);
        passed = selected.size();
        benchmark::DoNotOptimize(selected.data());
    }
    state.counters["passed"] = double(passed);
}

} // namespace

BENCHMARK(BM_SortTracksByArtistTitle)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// A single iteration, since the sort with a value request per comparison is slow.
BENCHMARK(BM_SortTracksPerComparison)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FilterTracksTextAndRange)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
