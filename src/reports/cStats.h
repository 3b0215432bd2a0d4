#pragma once
// Statistics of a collection: how many albums (main items) or tracks carry
// each value of a lookup field, the two orders of those counts, and the music
// totals with the rows of their table.
//
// Counting and sorting work on a view of the lookup list (entries and their
// counts); the list itself keeps its order, which the explorer and the
// collection file rely on.

#include "Music/cMusicData.h"

#include <QLocale>
#include <vector>

// One value of the charted field and the number of items that carry it.
struct TStatsEntry
{
    TLookupItem* Item = nullptr;
    qint64 Count = 0;
    // Counting albums: the sums of their prices and values (ten-thousandths).
    qint64 Price = 0;
    qint64 Value = 0;
};
using TStatsEntries = std::vector<TStatsEntry>;

// The music totals: numbers of albums, discs and tracks, the length in
// seconds, the price and the value in ten-thousandths, all summed over the albums.
struct TMusicTotals
{
    qint64 Albums = 0;
    qint64 Discs = 0;
    qint64 Tracks = 0;
    qint64 Length = 0;
    qint64 Price = 0;
    qint64 Value = 0;
};

// One row of the totals table.
struct TStatsRow
{
    QString Statistic;
    QString Value;
};

// One row of the values table: a value of the charted field, how many items
// carry it and, counting albums, the sums of their prices and values.
struct TStatsValueRow
{
    QString Name;
    QString Count;
    QString Price;  // empty when items other than albums are counted
    QString Value;
};

namespace Stats {

// The settings section of the statistics window.
inline const QString Section = QStringLiteral("fmStats");
// The orders: by count (descending, ties by identifier descending) and by
// name (sort names without regard to case, ties by identifier ascending).
enum : int { OrderByCount = 0, OrderByName = 1 };
// The longest bar label kept whole; longer ones are cut there and end in "...".
inline constexpr int MaxLabelLength = 30;

// The lookup fields of the catalogue valid at level, in catalogue order.
std::vector<const TDataField*> LookupFields(int level);
// The first of them; an assertion failure when the catalogue has none.
const TDataField& FirstLookupField(int level);
// Whether field can be charted at level.
bool IsLookupField(const TDataField* field, int level);

// Every entry of the field's lookup list, in list order, with the number of
// main items carrying it (a credit field counts each credit). Nothing is
// counted for a field that main items do not have.
TStatsEntries CountMainItems(const TRootItem& root, const TDataField& field);
// The same over every track of every disc (headers and sub-tracks are not
// counted): a track without a value of its own counts for the one it
// inherits from its disc or album.
TStatsEntries CountTracks(const TMusicRoot& root, const TDataField& field);
// The albums at level 2, the tracks at level 3.
TStatsEntries CountMusic(const TMusicRoot& root, const TDataField& field, int level);
void Sort(TStatsEntries& entries, int order);

// "Number of items per " and the field's display name: the chart's title.
QString ChartTitle(const TDataField& field);
// The text under a value's bar: its caption, cut after MaxLabelLength characters.
QString BarLabel(const TLookupItem& item);

TMusicTotals ComputeTotals(const TMusicRoot& root);
// The rows of the totals table; averages only where they divide by more than 0.
std::vector<TStatsRow> TotalsRows(const TMusicTotals& totals, const QLocale& locale = QLocale());
// An amount in ten-thousandths as the locale writes money, rounded to cents.
QString AmountText(qint64 amount, const QLocale& locale = QLocale());
// The values table: each value with items, in the order of entries; with
// amounts (counting albums) also the sums of the prices and values.
std::vector<TStatsValueRow> ValueRows(const TStatsEntries& entries, bool amounts, const QLocale& locale = QLocale());
// The music status line: the albums in album view, the tracks in track view.
QString MusicStatusText(const TMusicTotals& totals, int level);

} // namespace Stats
