// Records into albums: 5,000 imported albums of 12 tracks each (a large
// spreadsheet's worth), with values of every kind, added to an empty
// collection and to the generated one, where the lookup lists are long.

#include "BenchCollection.h"
#include "exchange/cImportSource.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Each record has 11 album values, one note line and one disc of 12 tracks, so 5,000 records make
// 60,000 tracks.
std::vector<Import::TImportedAlbum> Records(int count)
{
    std::vector<Import::TImportedAlbum> records;
    records.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        Import::TImportedAlbum album;
        // Places are numbered from 2: i = 0 gives "row 2".
        album.Place = QStringLiteral("row %1").arg(i + 2);
        // Values repeat in cycles: artists every 700, labels every 90, genres every 40, years 1950
        // to 2019. Album 701 therefore names Artist 1 again and reuses its entry rather than
        // adding one.
        album.Values = {{MusicField::Title, QStringLiteral("Album %1").arg(i)},
                        {MusicField::Artist, QStringLiteral("Artist %1").arg(i % 700)},
                        {MusicField::Year, QString::number(1950 + i % 70)},
                        {MusicField::Label, QStringLiteral("Label %1").arg(i % 90)},
                        {MusicField::LabelNumber, QStringLiteral("CAT-%1").arg(i)},
                        {MusicField::Format, i % 3 ? QStringLiteral("CD") : QStringLiteral("Vinyl")},
                        {MusicField::Genre, QStringLiteral("Jazz; Genre %1").arg(i % 40)},
                        {MusicField::PurchaseDate, QStringLiteral("2019-%1-15").arg(1 + i % 12, 2, 10, QChar(u'0'))},
                        {MusicField::Price, QStringLiteral("%1.99").arg(i % 30)},
                        {MusicField::Rating, QString::number(i % 101)},
                        {MusicField::Barcode, QStringLiteral("4006381%1").arg(i, 6, 10, QChar(u'0'))}};
        album.NoteLines = {QStringLiteral("Shelf: %1").arg(i % 50)};
        Import::TImportedDisc disc;
        for (int t = 1; t <= 12; ++t) {
            Import::TImportedTrack track;
            // Track lengths run from 181 to 192.
            track.Length = 180 + t;
            track.Values = {{MusicField::Title, QStringLiteral("Track %1").arg(t)}};
            disc.Tracks.push_back(std::move(track));
        }
        album.Discs.push_back(std::move(disc));
        records.push_back(std::move(album));
    }
    return records;
}

void BM_AddImported(benchmark::State& state, bool generated)
{
    // Static, so it is built on the first call and shared by both captured variants.
    static TMusicGlobalDataFieldList catalogue;
    // Built once outside the loop and reused by every iteration.
    const std::vector<Import::TImportedAlbum> records = Records(5000);
    QTemporaryDir covers;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration starts from a new root, either empty or generated, and building it is not
        // timed.
        auto root = std::make_unique<TMusicRoot>();
        if (generated)
            GenerateCollection(*root);
        state.ResumeTiming();
        const std::vector<TAlbum*> added = Import::AddImported(*root, records, covers.path());
        benchmark::DoNotOptimize(added.data());
        state.PauseTiming();
        // Destroying the collection is excluded from the time.
        root.reset();
        state.ResumeTiming();
    }
    // With kIsIterationInvariantRate, the reported figure is 5,000 times iterations divided by
    // time, that is albums per second.
    state.counters["albums/s"] = benchmark::Counter(double(records.size()), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK_CAPTURE(BM_AddImported, empty_collection, false)->Unit(benchmark::kMillisecond);
// Only three iterations, because each one generates the full collection untimed.
BENCHMARK_CAPTURE(BM_AddImported, generated_collection, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
