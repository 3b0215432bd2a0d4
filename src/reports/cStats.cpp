/*
 * Counts how many albums or tracks carry each value of a lookup or credit field, orders those
 * counts, and builds the totals and table rows of the statistics views. Each count builds a
 * TValueCounter, which borrows every lookup entry's UseCount as an index. Add is called once per
 * item, and Take comes last: it writes the final counts back to UseCount and hands over the
 * entries. Sort orders a keyed copy and writes it back into the entries vector, leaving the lookup
 * list alone. Money sums are kept in ten-thousandths and saturate instead of wrapping, and
 * AmountText rounds them to cents for display.
 */
#include "reports/cStats.h"

#include "platform/cTextCodec.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace Stats {

// With no field catalogue the result is empty, and FirstLookupField then throws.
std::vector<const TDataField*> LookupFields(int level)
{
    std::vector<const TDataField*> fields;
    if (const TGlobalDataFieldList* catalogue = FieldCatalogue())
        for (int i = 0; i < catalogue->Count(); ++i)
            if (IsLookupField(catalogue->Field(i), level))
                fields.push_back(catalogue->Field(i));
    return fields;
}

const TDataField& FirstLookupField(int level)
{
    const std::vector<const TDataField*> fields = LookupFields(level);
    // No catalogue, or no lookup field at this level, is an assertion failure, so front() is never
    // called on an empty vector.
    if (fields.empty())
        throw EAssertionFailed(QStringLiteral("No lookup field"), "Reports\\cStats", __LINE__);
    return *fields.front();
}

bool IsLookupField(const TDataField* field, int level)
{
    // Plain lookup fields and credit fields both qualify, but only at the levels the field
    // declares; a null field never does.
    return field && (field->Kind() == TFieldKind::Lookup || field->Kind() == TFieldKind::Credit) &&
           field->HasLevel(level);
}

namespace {

// Amounts read from a file may be anything: a sum stops at the 64-bit limits.
void SaturatingAdd(qint64& sum, qint64 amount)
{
    // On overflow the builtin has already stored the wrapped sum, so the sum is replaced by the
    // limit on the side the amount pushed toward: a positive amount gives the maximum and a
    // negative one the minimum.
    if (__builtin_add_overflow(sum, amount, &sum))
        sum = amount > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

// Counts the values of one field item by item, in one walk over the items.
// While it counts, every entry's usage counter holds the entry's place in the
// view, so that a value finds its count without a search; at the end the
// counters hold the counts, as the other windows that show usage expect.
class TValueCounter
{
public:
    // The entries follow the lookup list one to one, so entry i's UseCount is i. A field without a
    // lookup list leaves FEntries empty, and every later Bump does nothing.
    TValueCounter(const TRootItem& root, const TDataField& field)
        : FField(field), FCredit(field.Kind() == TFieldKind::Credit)
    {
        if (const TLookupList* list = root.GetLookupList(field)) {
            FEntries.reserve(size_t(list->Count()));
            for (int i = 0; i < list->Count(); ++i) {
                list->Lookup(i)->UseCount = i;
                FEntries.push_back({list->Lookup(i), 0, 0, 0});
            }
        }
    }

    void Add(const TDataItem& item)
    {
        // An album adds its price and value to the sums of its values.
        const auto* album = dynamic_cast<const TAlbum*>(&item);
        // Items that are not albums add zero to the sums, so Price and Value only grow when albums
        // are counted.
        const qint64 price = album ? album->Price : 0;
        const qint64 value = album ? album->Collector().Value : 0;
        if (!FCredit) {
            // A plain lookup field gives at most one value per item. A credit list can name the
            // same field several times, and each matching credit bumps its value, so one item can
            // add more than one to a count.
            Bump(item.GetValueAsLookupItem(FField, true), price, value);
        } else if (const TCreditList* credits = item.GetValueAsCreditList(FField, true)) {
            for (int i = 0; i < credits->Count(); ++i)
                if (credits->Credit(i)->FieldID == FField.ID)
                    Bump(credits->Credit(i)->LookupItem, price, value);
        }
    }

    TStatsEntries Take()
    {
        // Counts above the int range are clipped before they overwrite the indices kept in
        // UseCount; after this the entries are moved out and the counting is over.
        for (const TStatsEntry& e : FEntries)
            e.Item->UseCount = int(std::min<qint64>(e.Count, std::numeric_limits<int>::max()));
        return std::move(FEntries);
    }

private:
    void Bump(const TLookupItem* value, qint64 price, qint64 amount)
    {
        // A value of another list (or none) is not counted.
        if (value && size_t(value->UseCount) < FEntries.size() && FEntries[size_t(value->UseCount)].Item == value) {
            TStatsEntry& e = FEntries[size_t(value->UseCount)];
            ++e.Count;
            SaturatingAdd(e.Price, price);
            SaturatingAdd(e.Value, amount);
        }
    }
    const TDataField& FField;
    const bool FCredit;
    TStatsEntries FEntries;
};

// How many tracks ahead of the current one CountTracks prefetches.
constexpr size_t Lookahead = 4;

// Asks for the first lines of an item, where its members and values start.
inline void Prefetch(const void* item)
{
    // Three requests at 64-byte steps from the object's start cover its first 192 bytes.
    const char* p = static_cast<const char*>(item);
    __builtin_prefetch(p);
    __builtin_prefetch(p + 64);
    __builtin_prefetch(p + 128);
}

} // namespace

TStatsEntries CountMainItems(const TRootItem& root, const TDataField& field)
{
    TValueCounter counter(root, field);
    // Main items are only walked when the field exists at album level; otherwise every entry keeps
    // a count of zero.
    if (field.HasLevel(LevelAlbum))
        for (int i = 0; i < root.MainList->Count(); ++i)
            counter.Add(*root.MainList->Item(i));
    return counter.Take();
}

TStatsEntries CountTracks(const TMusicRoot& root, const TDataField& field)
{
    TValueCounter counter(root, field);
    for (int i = 0; i < root.MainList->Count(); ++i) {
        const TAlbum* album = root.Album(i);
        for (int d = 0; d < album->DiscCount(); ++d) {
            const std::vector<TTrack*>& tracks = album->Disc(d)->Tracks;
            // The bound check keeps the prefetch inside the vector: with 10 tracks, track 5
            // prefetches track 9, and tracks 6 to 9 prefetch nothing.
            for (size_t t = 0; t < tracks.size(); ++t) {
                // The tracks lie apart in memory: the walk asks for the next ones early.
                if (t + Lookahead < tracks.size())
                    Prefetch(tracks[t + Lookahead]);
                counter.Add(*tracks[t]);
            }
        }
    }
    return counter.Take();
}

TStatsEntries CountMusic(const TMusicRoot& root, const TDataField& field, int level)
{
    // Any level other than LevelTrack counts main items.
    return level == LevelTrack ? CountTracks(root, field) : CountMainItems(root, field);
}

// Sorting a keyed copy computes each case-folded sort name once per entry rather than once per
// comparison, then writes the ordered entries back in place. Ties fall to the identifier, so the
// order is total and does not depend on the order std::sort leaves equal keys in.
void Sort(TStatsEntries& entries, int order)
{
    struct TKeyed
    {
        QString Name;
        int ID = 0;
        TStatsEntry Entry;
    };
    std::vector<TKeyed> keyed;
    keyed.reserve(entries.size());
    for (const TStatsEntry& e : entries)
        keyed.push_back({order == OrderByName ? e.Item->SortName().toCaseFolded() : QString(), e.Item->GetID(), e});
    if (order == OrderByName)
        std::sort(keyed.begin(), keyed.end(), [](const TKeyed& a, const TKeyed& b) {
            const int c = TextCodec::CompareTextAZ(a.Name, b.Name);
            return c != 0 ? c < 0 : a.ID < b.ID;
        });
    else
        std::sort(keyed.begin(), keyed.end(), [](const TKeyed& a, const TKeyed& b) {
            // Equal counts put the higher identifier first: counts 5 (ID 2), 5 (ID 8) and 3 (ID 1)
            // sort as IDs 8, 2, 1.
            return a.Entry.Count != b.Entry.Count ? a.Entry.Count > b.Entry.Count : a.ID > b.ID;
        });
    for (size_t i = 0; i < keyed.size(); ++i)
        entries[i] = keyed[i].Entry;
}

QString ChartTitle(const TDataField& field)
{
    return QCoreApplication::translate("Stats", "Number of items per %1").arg(field.GetDisplayName());
}

QString BarLabel(const TLookupItem& item)
{
    const QString caption = item.GetCaption();
    if (caption.size() <= MaxLabelLength)
        return caption;
    // Never half of a surrogate pair.
    const qsizetype cut = caption.at(MaxLabelLength - 1).isHighSurrogate() ? MaxLabelLength - 1 : MaxLabelLength;
    return caption.left(cut) + QStringLiteral("...");
}

TMusicTotals ComputeTotals(const TMusicRoot& root)
{
    TMusicTotals totals;
    // Every main item is read as an album. Discs, tracks and length are plain sums, while price
    // and value saturate.
    totals.Albums = root.MainList->Count();
    for (int i = 0; i < root.MainList->Count(); ++i) {
        const TAlbum* album = root.Album(i);
        totals.Discs += album->DiscCount();
        totals.Tracks += album->GetTrackCount();
        totals.Length += album->GetLength();
        SaturatingAdd(totals.Price, album->Price);
        SaturatingAdd(totals.Value, album->Collector().Value);
    }
    return totals;
}

std::vector<TStatsRow> TotalsRows(const TMusicTotals& t, const QLocale& locale)
{
    const auto number = [](qint64 n) { return QString::number(n); };
    // Averages with one decimal (44 tracks over 12 albums are 3.7), lengths to the nearest second.
    const auto average = [&locale](qint64 sum, qint64 count) {
        return locale.toString(double(sum) / double(count), 'f', 1);
    };
    // Adding half the count before the integer division rounds to the nearest second: 125 seconds
    // over 2 albums gives (125 + 1) / 2 = 63.
    const auto averageLength = [](qint64 sum, qint64 count) { return FormatLength((sum + count / 2) / count); };
    std::vector<TStatsRow> rows;
    rows.push_back({QCoreApplication::translate("Stats", "# Albums"), number(t.Albums)});
    rows.push_back({QCoreApplication::translate("Stats", "# Discs"), number(t.Discs)});
    rows.push_back({QCoreApplication::translate("Stats", "# Tracks"), number(t.Tracks)});
    if (t.Albums > 0)
        rows.push_back({QCoreApplication::translate("Stats", "Avg # Tracks per Album"), average(t.Tracks, t.Albums)});
    if (t.Discs > 0)
        rows.push_back({QCoreApplication::translate("Stats", "Avg # Tracks per Disc"), average(t.Tracks, t.Discs)});
    // For a length of 3725 seconds, 3725 / 3600 = 1 hour, 3725 % 3600 / 60 = 2 minutes and 3725 %
    // 60 = 5 seconds.
    rows.push_back({QCoreApplication::translate("Stats", "Total Length"),
                    QCoreApplication::translate("Stats", "%1 hours, %2 minutes, %3 seconds")
                        .arg(t.Length / 3600)
                        .arg(t.Length % 3600 / 60)
                        .arg(t.Length % 60)});
    if (t.Albums > 0)
        rows.push_back({QCoreApplication::translate("Stats", "Avg Album Length"), averageLength(t.Length, t.Albums)});
    if (t.Discs > 0)
        rows.push_back({QCoreApplication::translate("Stats", "Avg Disc Length"), averageLength(t.Length, t.Discs)});
    if (t.Tracks > 0)
        rows.push_back({QCoreApplication::translate("Stats", "Avg Track Length"), averageLength(t.Length, t.Tracks)});
    rows.push_back({QCoreApplication::translate("Stats", "Total Price"), AmountText(t.Price, locale)});
    rows.push_back({QCoreApplication::translate("Stats", "Total Value"), AmountText(t.Value, locale)});
    return rows;
}

QString AmountText(qint64 v, const QLocale& locale)
{
    // Ten-thousandths to cents, rounded half away from zero, before the locale formats them.
    const qint64 cents = v / 100 + (v % 100 >= 50 ? 1 : 0) - (v % 100 <= -50 ? 1 : 0);
    return locale.toCurrencyString(double(cents) / 100.0, locale.currencySymbol(), 2);
}

std::vector<TStatsValueRow> ValueRows(const TStatsEntries& entries, bool amounts, const QLocale& locale)
{
    std::vector<TStatsValueRow> rows;
    for (const TStatsEntry& e : entries) {
        // Values that no item carries are left out, so there can be fewer rows than entries.
        if (e.Count <= 0)
            continue;
        rows.push_back({e.Item->GetCaption(), QString::number(e.Count),
                        amounts ? AmountText(e.Price, locale) : QString(),
                        amounts ? AmountText(e.Value, locale) : QString()});
    }
    return rows;
}

QString MusicStatusText(const TMusicTotals& totals, int level)
{
    return level == LevelTrack ? QCoreApplication::translate("Stats", "Total: %1 Tracks").arg(totals.Tracks)
                               : QCoreApplication::translate("Stats", "Total: %1 Albums").arg(totals.Albums);
}

} // namespace Stats
