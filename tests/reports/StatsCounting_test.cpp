// Counting the values of a lookup field over albums or tracks, the two
// orders, the bar labels and the totals table.

#include "reports/StatsFixture.h"

#include <QLocale>

namespace {

using namespace MusicField;
using Stats::OrderByCount;
using Stats::OrderByName;

TEST_F(StatsFixture, CountsAndOrdersFollowTheLevelInheritanceAndGenreCredits)
{
    struct TCase
    {
        const char* Name;
        int Field, Level, Order;
        QStringList Expected;
    };
    const TCase cases[] = {
        // Equal counts: the higher identifier first (Abba, then Cream, then Beatles);
        // Zappa (used by nobody) and the album without artist have no bar.
        {"albums by artist, by count", Artist, LevelAlbum, OrderByCount, {"Abba 1", "Cream 1", "Beatles 1"}},
        {"albums by artist, by name", Artist, LevelAlbum, OrderByName, {"Abba 1", "Beatles 1", "Cream 1"}},
        // Tracks without an artist count for their album's, through a header too;
        // the sub-track is not counted, nor the track without any artist.
        {"tracks by artist", Artist, LevelTrack, OrderByCount, {"Beatles 3", "Cream 2", "Abba 1"}},
        // Every genre credit counts.
        {"albums by genre", Genre, LevelAlbum, OrderByCount, {"Pop 2", "Rock 2"}},
        // A track's own genres replace the album's; the others inherit all of the album's.
        {"tracks by genre", Genre, LevelTrack, OrderByCount, {"Pop 3", "Rock 3", "Disco 1"}},
        {"tracks by genre, by name", Genre, LevelTrack, OrderByName, {"Disco 1", "Pop 3", "Rock 3"}},
        // An album field seen from the tracks is the album's value.
        {"nothing at the album level for a track field", Songwriter, LevelAlbum, OrderByCount, {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Counted(c.Field, c.Level, c.Order), c.Expected) << c.Name;
}

TEST_F(StatsFixture, NamesCompareWithoutCaseBySortNameAndTiesGoByIdentifier)
{
    TLookupItem* lower = List(Artist).AddNamed(QStringLiteral("abc"));
    TLookupItem* the = List(Artist).AddNamed(QStringLiteral("The Byrds"));
    the->GenerateNamePartsFromName();  // sorts as "Byrds, The"
    TLookupItem* twin = List(Artist).AddNamed(QStringLiteral("ABC"));        // same name as abc, higher ID
    for (TLookupItem* artist : {twin, the, lower}) {
        artist->GetID();
        NewAlbum("x")->Artist = artist;
    }
    EXPECT_EQ(Counted(Artist, LevelAlbum, OrderByName),
              (QStringList{"Abba 1", "ABC 1", "abc 1", "Beatles 1", "The Byrds 1", "Cream 1"}));
}

TEST_F(StatsFixture, CountingLeavesTheLookupListInItsOrder)
{
    const auto order = [this] {
        QStringList names;
        for (int i = 0; i < List(Artist).Count(); ++i)
            names << List(Artist).Lookup(i)->Name;
        return names;
    };
    const QStringList before = order();
    TStatsEntries entries = Stats::CountTracks(root, F(Artist));
    Stats::Sort(entries, OrderByCount);
    EXPECT_EQ(order(), before);
    // Every entry is in the view, those without a bar too.
    EXPECT_EQ(entries.size(), size_t(List(Artist).Count()));
    EXPECT_EQ(entries.back().Item, zappa);
    EXPECT_EQ(entries.back().Count, 0);
    // The usage counters hold the counts, as other windows read them.
    EXPECT_EQ(beatles->UseCount, 3);
    EXPECT_EQ(zappa->UseCount, 0);
}

TEST_F(StatsFixture, LabelsAreCutAfterThirtyCharacters)
{
    const struct
    {
        QString Name, Label;
    } cases[] = {
        {QString(30, u'a'), QString(30, u'a')},
        {QString(31, u'b'), QString(30, u'b') + "..."},
        {QStringLiteral("0123456789012345678901234567890123456789"), QStringLiteral("012345678901234567890123456789...")},
        // A character outside the basic plane is never cut in half.
        {QString(29, u'c') + QStringLiteral("\U0001F3B5") + "d", QString(29, u'c') + "..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Stats::BarLabel(*List(Label).AddNamed(c.Name)), c.Label) << c.Name.toStdString();
}

TEST_F(StatsFixture, TotalsTableHasEveryRowUnderItsCondition)
{
    using Rows = std::vector<std::pair<QString, QString>>;
    const auto rows = [](const TMusicTotals& totals) {
        Rows out;
        for (const TStatsRow& r : Stats::TotalsRows(totals, QLocale(QLocale::English, QLocale::UnitedStates)))
            out.emplace_back(r.Statistic, r.Value);
        return out;
    };
    // Tracks of 60 s per position: 60 + 120, 60 + 120, 60, 60 + 120 (the sub-track has no length).
    root.Album(0)->EditCollector().Value = 10000000;
    root.Album(2)->EditCollector().Value = 5000;
    const TMusicTotals totals = Stats::ComputeTotals(root);
    EXPECT_EQ(rows(totals), (Rows{{"# Albums", "4"},
                                  {"# Discs", "4"},
                                  {"# Tracks", "7"},
                                  {"Avg # Tracks per Album", "1.8"},  // 7 / 4, not cut to 1
                                  {"Avg # Tracks per Disc", "1.8"},
                                  {"Total Length", "0 hours, 10 minutes, 0 seconds"},
                                  {"Avg Album Length", "02:30"},
                                  {"Avg Disc Length", "02:30"},
                                  {"Avg Track Length", "01:26"},  // 85.7 s to the nearest second
                                  {"Total Price", "$25.00"},  // 24.995 rounds up
                                  {"Total Value", "$1,000.50"}}));

    EXPECT_EQ(rows(TMusicTotals{}), (Rows{{"# Albums", "0"},
                                          {"# Discs", "0"},
                                          {"# Tracks", "0"},
                                          {"Total Length", "0 hours, 0 minutes, 0 seconds"},
                                          {"Total Price", "$0.00"},
                                          {"Total Value", "$0.00"}}));

    // An album without discs: no average per disc or track.
    TMusicTotals albumsOnly;
    albumsOnly.Albums = 2;
    albumsOnly.Length = 3 * 3600 + 61;
    EXPECT_EQ(rows(albumsOnly), (Rows{{"# Albums", "2"},
                                      {"# Discs", "0"},
                                      {"# Tracks", "0"},
                                      {"Avg # Tracks per Album", "0.0"},
                                      {"Total Length", "3 hours, 1 minutes, 1 seconds"},
                                      {"Avg Album Length", "90:31"},  // 5430.5 s
                                      {"Total Price", "$0.00"},
                                      {"Total Value", "$0.00"}}));

    TMusicTotals twelve;
    twelve.Albums = 12;
    twelve.Tracks = 44;
    EXPECT_EQ(rows(twelve)[3], (std::pair<QString, QString>{"Avg # Tracks per Album", "3.7"}));
}

TEST_F(StatsFixture, PricesFromAFileCannotOverflowTheSum)
{
    arrival->Price = std::numeric_limits<qint64>::max();
    abbeyRoad->Price = std::numeric_limits<qint64>::max();
    EXPECT_EQ(Stats::ComputeTotals(root).Price, std::numeric_limits<qint64>::max());
}

TEST_F(StatsFixture, StatusLineCountsAlbumsOrTracks)
{
    const TMusicTotals totals = Stats::ComputeTotals(root);
    EXPECT_EQ(Stats::MusicStatusText(totals, LevelAlbum), "Total: 4 Albums");
    EXPECT_EQ(Stats::MusicStatusText(totals, LevelTrack), "Total: 7 Tracks");
}

} // namespace

TEST_F(StatsFixture, EachValueSumsThePricesAndValuesOfItsAlbums)
{
    abbeyRoad->EditCollector().Value = 1000000;  // 100.00
    arrival->EditCollector().Value = 200000;     // 20.00
    QStringList sums;
    for (const TStatsEntry& e : Stats::CountMusic(root, F(Artist), LevelAlbum))
        if (e.Count > 0)
            sums << QStringLiteral("%1 %2 %3").arg(e.Item->Name).arg(e.Price).arg(e.Value);
    sums.sort();
    EXPECT_EQ(sums, (QStringList{"Abba 0 200000", "Beatles 199900 1000000", "Cream 50050 0"}));
    // Counting tracks sums nothing.
    for (const TStatsEntry& e : Stats::CountMusic(root, F(Artist), LevelTrack))
        EXPECT_EQ(e.Price + e.Value, 0) << e.Item->Name.toStdString();
}

TEST_F(StatsFixture, TheCollectorsListsAreChartedAndTheValuesTableSumsPricesAndValues)
{
    // Status (most albums by their In Collection flag alone), the grades and the loans are lookup fields to chart.
    const std::vector<const TDataField*> fields = Stats::LookupFields(LevelAlbum);
    for (int id : {Status, LoanedTo, MediaCondition, SleeveCondition})
        EXPECT_NE(std::find(fields.begin(), fields.end(), &F(id)), fields.end()) << id;
    TStatusLookupList& status = *root.StatusList();
    disraeli->SetInCollection(false);                                 // wanted, by its flag
    arrival->SetStatus(status.KindItem(TAlbumStatus::ForSale));       // still owned
    unknown->SetStatus(status.KindItem(TAlbumStatus::Gone));
    abbeyRoad->EditCollector().Value = 1000000;  // 100.00
    arrival->EditCollector().Value = 250000;     // 25.00
    arrival->Price = 12345;                      // 1.2345: 1.23
    EXPECT_EQ(Counted(Status, LevelAlbum, Stats::OrderByName),
              (QStringList{"For sale 1", "Gone 1", "In collection 1", "Wanted 1"}));
    TLookupList& media = List(MediaCondition);
    abbeyRoad->EditCollector().MediaCondition = media.FindOrAdd(QStringLiteral("Near Mint (NM or M-)"));
    arrival->EditCollector().MediaCondition = media.FindOrAdd(QStringLiteral("Near Mint (NM or M-)"));
    disraeli->EditCollector().SleeveCondition = List(SleeveCondition).FindOrAdd(QStringLiteral("No Cover"));
    abbeyRoad->EditCollector().LoanedTo = List(LoanedTo).FindOrAdd(QStringLiteral("Piet"));
    EXPECT_EQ(Counted(MediaCondition, LevelAlbum, Stats::OrderByCount), QStringList{"Near Mint (NM or M-) 2"});
    EXPECT_EQ(Counted(SleeveCondition, LevelAlbum, Stats::OrderByCount), QStringList{"No Cover 1"});
    EXPECT_EQ(Counted(LoanedTo, LevelAlbum, Stats::OrderByCount), QStringList{"Piet 1"});

    // The values table: each value with albums, its count and its sums, in the locale's money.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    TStatsEntries entries = Stats::CountMusic(root, F(MediaCondition), LevelAlbum);
    const std::vector<TStatsValueRow> rows = Stats::ValueRows(entries, true, us);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ((QStringList{rows[0].Name, rows[0].Count, rows[0].Price, rows[0].Value}),
              (QStringList{"Near Mint (NM or M-)", "2", "$21.22", "$125.00"}));
    entries = Stats::CountMusic(root, F(Status), LevelAlbum);
    Stats::Sort(entries, Stats::OrderByName);
    QStringList sums;
    for (const TStatsValueRow& row : Stats::ValueRows(entries, true, us))
        sums << row.Name + u' ' + row.Count + u' ' + row.Price + u' ' + row.Value;
    EXPECT_EQ(sums, (QStringList{"For sale 1 $1.23 $25.00", "Gone 1 $0.00 $0.00", "In collection 1 $19.99 $100.00",
                                 "Wanted 1 $5.01 $0.00"}));
    // Counting tracks: no sums.
    const std::vector<TStatsValueRow> tracks =
        Stats::ValueRows(Stats::CountMusic(root, F(Artist), LevelTrack), false, us);
    ASSERT_FALSE(tracks.empty());
    EXPECT_TRUE(tracks.front().Price.isEmpty() && tracks.front().Value.isEmpty());
}
