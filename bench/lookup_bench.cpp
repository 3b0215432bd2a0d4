// Adding distinct artists through FindOrAdd: the time must grow about
// linearly with the count (the list keeps its sort-name order and its index).

#include "Music/cMusicData.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_FindOrAddDistinctArtists(benchmark::State& state)
{
    TMusicGlobalDataFieldList catalogue;
    const int count = int(state.range(0));
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Artist %1 %2").arg((i * 7919) % count).arg(i);
    for (auto _ : state) {
        TMusicRoot root;
        TLookupList* artists = root.LookupListByID(MusicField::Artist);
        for (const QString& n : names)
            benchmark::DoNotOptimize(artists->FindOrAdd(n));
        // ... and finding each again.
        for (const QString& n : names)
            benchmark::DoNotOptimize(artists->FindByName(n));
    }
    state.counters["per_name_us"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_FindOrAddDistinctArtists)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
