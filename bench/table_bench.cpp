// Spreadsheet import of 5,000 rows (target: read and added in under 2 s):
// a CSV file, an OpenDocument spreadsheet and an Office Open XML workbook
// of 16 columns, one row one album and one row one track, read from a real
// file; and read and added to an empty collection.

#include "../tests/exchange/SpreadsheetWriter.h"
#include "Music/cMusicData.h"
#include "exchange/cTableImport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 5000;

// Sixteen columns; MakeRows gives each row one value for each column, in this order.
const QStringList Header{"Artist", "Album", "Disc", "No", "Title", "Length", "Year", "Label", "Cat#", "Format",
                         "Barcode", "Genre", "Price", "Purchased", "Rating", "Notes"};

// Rows of typed values; one row one track makes albums of ten tracks.
QList<QStringList> MakeRows(bool tracks)
{
    QList<QStringList> rows{Header};
    for (int r = 0; r < Rows; ++r) {
        // By track, ten rows share an album: r = 23 gives album 2 and track number 23 % 10 + 1 =
        // 4.
        const int album = tracks ? r / 10 : r;
        // The artists repeat every 700 albums, the labels every 90 and the genres every 25, so
        // imported names recur. The rows hold lengths such as 6:23 (for r = 23), prices with a
        // euro sign and a decimal comma, day/month/year dates such as 1/1/2010 for album 0, and a
        // note with a quote and a comma. Every third row is Vinyl, the others CD.
        rows << QStringList{QStringLiteral("Artist %1").arg(album % 700),
                            QStringLiteral("Album number %1").arg(album),
                            QStringLiteral("1"),
                            QString::number(tracks ? r % 10 + 1 : 1),
                            QStringLiteral("Track title %1").arg(r),
                            QStringLiteral("%1:%2").arg(3 + r % 5).arg(r % 60, 2, 10, QLatin1Char('0')),
                            QString::number(1960 + album % 60),
                            QStringLiteral("Label %1").arg(album % 90),
                            QStringLiteral("CAT-%1").arg(album),
                            r % 3 ? QStringLiteral("CD") : QStringLiteral("Vinyl"),
                            QStringLiteral("50%1").arg(1000000000 + album, 11, 10, QLatin1Char('0')),
                            QStringLiteral("Genre %1").arg(album % 25),
                            QStringLiteral("\u20ac %1,%2").arg(5 + album % 30).arg(album % 100, 2, 10, QLatin1Char('0')),
                            QStringLiteral("%1/%2/20%3").arg(1 + album % 28).arg(1 + album % 12).arg(10 + album % 10),
                            QString::number(1 + album % 5),
                            QStringLiteral("A note about \"album\" %1, with a comma").arg(album)};
    }
    return rows;
}

QByteArray Csv(const QList<QStringList>& rows)
{
    QByteArray out;
    for (const QStringList& row : rows) {
        QStringList quoted;
        for (const QString& value : row)
            quoted << (value.contains(u',') || value.contains(u'"') ? u'"' + QString(value).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"'
                                                                    : value);
        // Each row ends with CR LF and is encoded in UTF-8, which keeps the euro sign.
        out += quoted.join(u',').toUtf8() + "\r\n";
    }
    return out;
}

struct TFixture
{
    TMusicGlobalDataFieldList Catalogue;
    QTemporaryDir Dir;
    // Indexed [kind][tracks]: kind 0 is CSV, 1 is ODS and 2 is XLSX; tracks 0 means one row per
    // album, 1 one row per track.
    QString Files[3][2];  // csv, ods, xlsx; by album, by track

    TFixture()
    {
        for (int tracks = 0; tracks < 2; ++tracks) {
            const QList<QStringList> rows = MakeRows(tracks);
            // The three files are written from the same rows, so the formats differ only in how
            // the values are stored.
            const QByteArray bytes[3] = {Csv(rows), SheetWriter::Ods({{QStringLiteral("List"), rows, {}}}),
                                         SheetWriter::Xlsx({{QStringLiteral("List"), rows}})};
            const char* names[3] = {"list.csv", "list.ods", "list.xlsx"};
            for (int kind = 0; kind < 3; ++kind) {
                // The name starts with the tracks flag, for example 1-list.xlsx.
                Files[kind][tracks] = Dir.filePath(QStringLiteral("%1-%2").arg(tracks).arg(QLatin1String(names[kind])));
                QFile file(Files[kind][tracks]);
                file.open(QIODevice::WriteOnly);
                file.write(bytes[kind]);
            }
        }
    }
};

TFixture& Fixture()
{
    static TFixture f;
    return f;
}

void BM_TableRead(benchmark::State& state, int kind, bool tracks, bool add)
{
    TFixture& f = Fixture();
    TTableSource source;
    size_t albums = 0;
    for (auto _ : state) {
        Import::TImportResult result;
        // Reads with empty options; a failed read or any left-out row marks the benchmark as
        // failed.
        if (!source.Read(f.Files[kind][tracks], {}, result))
            state.SkipWithError("read failed");
        if (!result.LeftOut.empty())
            state.SkipWithError("rows left out");
        // The album count of the last iteration, shown in the albums counter.
        albums = result.Albums.size();
        if (add) {
            TMusicRoot root;
            Import::AddImported(root, result.Albums, QString());
            // The timer is paused while still inside the block, so the destruction of root at its
            // closing brace is not timed.
            state.PauseTiming();  // the collection's clean-up is not the import's
        }
        // Resumes only when the timer was paused, so every pause is matched by a resume.
        if (add)
            state.ResumeTiming();
    }
    state.counters["rows"] = Rows;
    state.counters["albums"] = double(albums);
}

} // namespace

// The three captured values are the file kind, one row per track, and whether the albums are added
// to a collection.
BENCHMARK_CAPTURE(BM_TableRead, CsvAlbums, 0, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TableRead, CsvTracks, 0, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TableRead, OdsAlbums, 1, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TableRead, XlsxAlbums, 2, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TableRead, XlsxTracks, 2, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TableRead, XlsxAlbumsReadAndAdded, 2, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TableRead, CsvTracksReadAndAdded, 0, true, true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
