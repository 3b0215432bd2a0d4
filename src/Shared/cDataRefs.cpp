// Sort keys, columns, their lists in the settings store, and the keyed sort.

#include "Shared/cData.h"

#include "platform/cSettingsStore.h"
#include "platform/cTextCodec.h"

#include <QHash>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numeric>

// ---------------------------------------------------------------- references

TSortField::TSortField(const TDataFieldRef& source) : TDataFieldRef(source.Field), Order(1)
{
    const auto* key = dynamic_cast<const TSortField*>(&source);
    if (!key)
        throw EAssertionFailed(QStringLiteral("TSortField.Copy : pSource is not a TSortField"), DataUnitName,
                               __LINE__);
    Order = key->Order;
}

TColumnField::TColumnField(const TDataFieldRef& source) : TDataFieldRef(source.Field), Width(0)
{
    const auto* column = dynamic_cast<const TColumnField*>(&source);
    if (!column)
        throw EAssertionFailed(QStringLiteral("TColumnField.Copy : pSource is not a TColumnField"), DataUnitName,
                               __LINE__);
    Width = column->Width;
}

// ---------------------------------------------------------------- TDataFieldRefList

void TDataFieldRefList::CheckEntry(const TDataObject* item) const
{
    if (item && !Accepts(*item))
        throw EAssertionFailed(QStringLiteral("TDataFieldRefList.Add : entry of the wrong kind"), DataUnitName,
                               __LINE__);
}

int TDataFieldRefList::Add(std::unique_ptr<TDataObject>&& item)
{
    CheckEntry(item.get());
    return TDataList::Add(std::move(item));
}

int TDataFieldRefList::InsertBefore(std::unique_ptr<TDataObject>& item, const TDataObject* before)
{
    CheckEntry(item.get());
    return TDataList::InsertBefore(item, before);
}

int TDataFieldRefList::IndexOfField(const TDataField* field) const
{
    if (!field)
        return -1;
    for (int i = 0; i < Count(); ++i)
        if (Ref(i)->Field == field)
            return i;
    return -1;
}

QString TDataFieldRefList::EntrySection(const QString& section, int n)
{
    return section + u'\\' + QString::number(n);
}

int TDataFieldRefList::ReadCount(const TSettingsStore& store, const QString& section)
{
    return std::clamp(store.ReadInteger(section, QStringLiteral("Count"), 0), 0, MaxStoredEntries);
}

const TDataField* TDataFieldRefList::ReadField(const TSettingsStore& store, const QString& entrySection)
{
    const TGlobalDataFieldList* catalogue = FieldCatalogue();
    if (!catalogue || !store.ValueExists(entrySection, QStringLiteral("Field")))
        return nullptr;
    bool ok = false;
    const int id = store.ReadString(entrySection, QStringLiteral("Field")).trimmed().toInt(&ok);
    return ok ? catalogue->FieldByID(id) : nullptr;
}

// ---------------------------------------------------------------- TSortFieldRefList

bool TSortFieldRefList::Accepts(const TDataObject& item) const
{
    return dynamic_cast<const TSortField*>(&item) != nullptr;
}

TSortField* TSortFieldRefList::AddKey(const TDataField* field, int order)
{
    auto key = std::make_unique<TSortField>(field, order);
    TSortField* p = key.get();
    Add(std::move(key));
    return p;
}

TSortKeys TSortFieldRefList::Keys() const
{
    TSortKeys keys;
    keys.reserve(size_t(Count()));
    for (int i = 0; i < Count(); ++i)
        keys.push_back({Key(i)->Field, Key(i)->Order});
    return keys;
}

void TSortFieldRefList::LoadFromStore(const TSettingsStore& store, const QString& section)
{
    const int count = ReadCount(store, section);
    for (int n = 0; n < count; ++n) {
        const QString entry = EntrySection(section, n);
        if (const TDataField* field = ReadField(store, entry))
            AddKey(field, store.ReadInteger(entry, QStringLiteral("Order"), 1) < 0 ? -1 : 1);
    }
}

void TSortFieldRefList::SaveToStore(TSettingsStore& store, const QString& section) const
{
    TSettingsStore::TBatch batch(store);
    for (int n = 0; n < Count(); ++n) {
        const QString entry = EntrySection(section, n);
        store.WriteInteger(entry, QStringLiteral("Field"), Key(n)->Field ? Key(n)->Field->ID : -1);
        store.WriteInteger(entry, QStringLiteral("Order"), Key(n)->Order);
    }
    store.WriteInteger(section, QStringLiteral("Count"), Count());
}

// ---------------------------------------------------------------- TColumnFieldRefList

bool TColumnFieldRefList::Accepts(const TDataObject& item) const
{
    return dynamic_cast<const TColumnField*>(&item) != nullptr;
}

TColumnField* TColumnFieldRefList::AddColumn(const TDataField* field, int width)
{
    auto column = std::make_unique<TColumnField>(field, width);
    TColumnField* p = column.get();
    Add(std::move(column));
    return p;
}

void TColumnFieldRefList::AddDefaultColumns()
{
    const TGlobalDataFieldList* catalogue = FieldCatalogue();
    if (!catalogue)
        return;
    for (int position = 0;; ++position) {
        const TDataField* field = catalogue->FieldByDefaultColumn(position);
        if (!field)
            break;
        AddColumn(field, field->DefaultWidth);
    }
}

void TColumnFieldRefList::LoadFromStore(const TSettingsStore& store, const QString& section)
{
    const int count = ReadCount(store, section);
    if (count == 0) {
        AddDefaultColumns();
        return;
    }
    for (int n = 0; n < count; ++n) {
        const QString entry = EntrySection(section, n);
        if (const TDataField* field = ReadField(store, entry))
            AddColumn(field, store.ReadInteger(entry, QStringLiteral("Width"), 100));
    }
}

void TColumnFieldRefList::SaveToStore(TSettingsStore& store, const QString& section) const
{
    TSettingsStore::TBatch batch(store);
    for (int n = 0; n < Count(); ++n) {
        const QString entry = EntrySection(section, n);
        store.WriteInteger(entry, QStringLiteral("Field"), Column(n)->Field ? Column(n)->Field->ID : -1);
        store.WriteInteger(entry, QStringLiteral("Width"), Column(n)->Width);
    }
    store.WriteInteger(section, QStringLiteral("Count"), Count());
}

// ---------------------------------------------------------------- keyed sort

namespace {

// One sort key's values, one per item, exactly what the field's Compare
// compares: texts for the text-compared field classes, numbers for the
// others. A text is kept as the sequence of its CompareTextAZ codes written
// as bytes (see AppendCompareCodes), all texts in one buffer, so that
// comparing two texts is comparing bytes. A lookup field's values are ranks
// instead: the item's lookup value (or none) ranked by sort name among the
// distinct values of the run, equal sort names ranking equal, so that the
// sort compares integers.
struct TKeyColumn
{
    enum { Text, Number, Rank } Kind = Number;
    int Sign = 1;
    std::vector<uint8_t> Bytes;  // the texts' codes, one after the other
    std::vector<size_t> Starts;  // text i is Bytes[Starts[i] .. Starts[i + 1])
    std::vector<double> Numbers;
    std::vector<int> Ranks;

    const uint8_t* TextAt(size_t i) const { return Bytes.data() + Starts[i]; }
    size_t TextSize(size_t i) const { return Starts[i + 1] - Starts[i]; }

    // Eight bytes of text i from byte from on, big-endian, zero padded: two
    // texts whose packed bytes differ compare as those do (a code byte is
    // never below the padding, and a text that ends early is a beginning of
    // the other); equal packed bytes need the texts themselves.
    uint64_t Packed(size_t i, size_t from) const
    {
        const uint8_t* p = TextAt(i);
        const size_t n = TextSize(i);
        uint64_t packed = 0;
        for (size_t b = from; b < from + 8; ++b)
            packed = (packed << 8) | (b < n ? p[b] : 0u);
        return packed;
    }

    int Compare(size_t a, size_t b) const
    {
        switch (Kind) {
        case Text: {
            const size_t na = TextSize(a), nb = TextSize(b);
            const int c = std::memcmp(TextAt(a), TextAt(b), std::min(na, nb));
            if (c != 0)
                return c < 0 ? -1 : 1;
            return na == nb ? 0 : (na < nb ? -1 : 1);
        }
        case Number: return CompareFieldNumbers(Numbers[a], Numbers[b]);
        case Rank: return Ranks[a] < Ranks[b] ? -1 : (Ranks[a] > Ranks[b] ? 1 : 0);
        }
        return 0;
    }
};

// Appends the CompareTextAZ codes of text as bytes that compare, byte by
// byte and then by length, exactly as CompareTextAZ compares the texts: a
// code below 0xFF is its own byte; a code of 0xFF or more (at most 0x100FF)
// is 0xFF and its three bytes, big-endian, so it sorts after every single
// byte and among its kind by value, and no code's bytes begin another's.
void AppendCompareCodes(const QString& text, std::vector<uint8_t>& bytes)
{
    const char16_t* p = QStringView(text).utf16();
    const size_t n = size_t(text.size());
    // ASCII (most text) is a byte a character, written in place.
    const size_t at = bytes.size();
    bytes.resize(at + n);
    uint8_t* out = bytes.data() + at;
    size_t i = 0;
    for (; i < n && p[i] < 0x80; ++i)
        out[i] = uint8_t(p[i] >= u'a' && p[i] <= u'z' ? p[i] - 32 : p[i]);
    bytes.resize(at + i);
    for (; i < n; ++i) {
        const char16_t c = p[i];
        const int code = c < 0x80 ? (c >= u'a' && c <= u'z' ? c - 32 : c) : TextCodec::SortCodeAZ(c);
        if (code < 0xFF) {
            bytes.push_back(uint8_t(code));
        } else {
            bytes.push_back(0xFF);
            bytes.push_back(uint8_t(code >> 16));
            bytes.push_back(uint8_t(code >> 8));
            bytes.push_back(uint8_t(code));
        }
    }
}

// Asks for the item at items[i + 16] early: the items of a sorted list lie
// all over memory, and reading them one by one waits for each.
inline void PrefetchAhead(std::span<const TDataItem* const> items, size_t i)
{
#if defined(__GNUC__)
    if (i + 16 < items.size())
        __builtin_prefetch(items[i + 16]);
#else
    (void)items;
    (void)i;
#endif
}

void TakeLookupRanks(std::span<const TDataItem* const> items, const TDataField& field, TKeyColumn& column,
                     const TItemVisit& visit)
{
    // Each item's value, as a slot in the list of distinct values.
    QHash<const TLookupItem*, int> slotOf;
    std::vector<const TLookupItem*> distinct;
    column.Ranks.reserve(items.size());
    const TLookupItem* last = nullptr;
    int lastSlot = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        const TDataItem* item = items[i];
        PrefetchAhead(items, i);
        if (visit)
            visit(i, *item);
        const TLookupItem* v = item->GetValueAsLookupItem(field, true);
        if (v != last || lastSlot < 0) {  // neighbours (tracks of one album) often share the value
            auto it = slotOf.constFind(v);
            if (it == slotOf.constEnd()) {
                it = slotOf.insert(v, int(distinct.size()));
                distinct.push_back(v);
            }
            last = v;
            lastSlot = *it;
        }
        column.Ranks.push_back(lastSlot);
    }
    // Rank the distinct values by sort name (none has the empty text).
    std::vector<QString> names;
    names.reserve(distinct.size());
    for (const TLookupItem* v : distinct)
        names.push_back(v ? v->SortName() : QString());
    std::vector<int> bySortName(distinct.size());
    std::iota(bySortName.begin(), bySortName.end(), 0);
    std::sort(bySortName.begin(), bySortName.end(), [&](int a, int b) {
        return TextCodec::CompareTextAZ(names[size_t(a)], names[size_t(b)]) < 0;
    });
    std::vector<int> rankOfSlot(distinct.size());
    int rank = 0;
    for (size_t i = 0; i < bySortName.size(); ++i) {
        if (i > 0 && TextCodec::CompareTextAZ(names[size_t(bySortName[i - 1])], names[size_t(bySortName[i])]) != 0)
            ++rank;
        rankOfSlot[size_t(bySortName[i])] = rank;
    }
    for (int& r : column.Ranks)
        r = rankOfSlot[size_t(r)];
}

// The key values of items in field; visit (when given) is called for each
// item as it is read.
TKeyColumn TakeKeyValues(std::span<const TDataItem* const> items, const TDataField& field, int order,
                         const TItemVisit& visit)
{
    TKeyColumn column;
    column.Sign = order < 0 ? -1 : 1;
    const TFieldKind kind = field.Kind();
    if (kind == TFieldKind::Lookup) {
        // The sort text of a lookup field is LookupSortText: the value's sort name.
        column.Kind = TKeyColumn::Rank;
        TakeLookupRanks(items, field, column, visit);
        return column;
    }
    column.Kind = field.IsStringKind() ? TKeyColumn::Text : TKeyColumn::Number;
    if (column.Kind == TKeyColumn::Text) {
        column.Starts.reserve(items.size() + 1);
        column.Bytes.reserve(items.size() * 16);
        column.Starts.push_back(0);
    } else {
        column.Numbers.reserve(items.size());
    }
    QString scratch;
    for (size_t i = 0; i < items.size(); ++i) {
        const TDataItem* item = items[i];
        PrefetchAhead(items, i);
        if (visit)
            visit(i, *item);
        switch (kind) {
        case TFieldKind::Lookup: break;
        case TFieldKind::Credit: AppendCompareCodes(CreditSortText(*item, field), column.Bytes); break;
        case TFieldKind::String:
        case TFieldKind::Boolean:
        case TFieldKind::FileReference:
            // Asks for the string of the item eight places on, itself asked for eight items ago.
            if (i + 8 < items.size())
                PrefetchStoredString(*items[i + 8], field);
            AppendCompareCodes(static_cast<const TStringDataField&>(field).SortTextOf(*item, scratch), column.Bytes);
            break;
        case TFieldKind::Integer: column.Numbers.push_back(double(item->GetValueAsInteger(field))); break;
        case TFieldKind::Date: column.Numbers.push_back(item->GetValueAsDate(field)); break;
        case TFieldKind::Float: column.Numbers.push_back(item->GetValueAsFloat(field)); break;
        }
        if (column.Kind == TKeyColumn::Text)
            column.Starts.push_back(column.Bytes.size());
    }
    return column;
}

// A number as an unsigned key in the order CompareFieldNumbers gives: values
// that are not numbers first, -0 equal to 0.
uint64_t NumberKey(double v)
{
    if (std::isnan(v))
        return 0;
    if (v == 0)
        v = 0.0;
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    return (bits >> 63) ? ~bits : bits | (uint64_t(1) << 63);
}

// What the sort moves: the first two keys' values packed into 64 bits each
// (exact for ranks and numbers, the first eight code bytes for texts, and for
// a lone text key its next eight bytes in the second slot; inverted when
// descending), the item's position and its identifier. Most comparisons end
// inside the entry without touching the columns.
constexpr size_t PackedKeys = 2;

struct TEntry
{
    uint64_t Key[PackedKeys];
    int Index;
    int ID;
};

uint64_t PackedKey(const TKeyColumn& column, size_t i)
{
    uint64_t key = 0;
    switch (column.Kind) {
    case TKeyColumn::Text: key = column.Packed(i, 0); break;
    case TKeyColumn::Number: key = NumberKey(column.Numbers[i]); break;
    case TKeyColumn::Rank: key = uint64_t(uint32_t(column.Ranks[i])); break;
    }
    return column.Sign < 0 ? ~key : key;
}

// Sorts entries by before. Entries that mostly come in order already (a
// list sorted again, a caller that hands the last order back) cost one pass
// and the sort of the few that break it: each entry that sorts before the last
// one kept takes that one out with it, so that those kept stay in order, and
// the entries taken out are sorted and merged back. When too many break the
// order, a sort of the whole is cheaper.
template <class TBefore>
void SortNearlyOrdered(std::vector<TEntry>& entries, const TBefore& before)
{
    const size_t limit = entries.size() / 4;
    std::vector<TEntry> kept, moved;
    if (entries.size() >= 64) {
        kept.reserve(entries.size());
        for (const TEntry& e : entries) {
            if (!kept.empty() && before(e, kept.back())) {
                moved.push_back(kept.back());
                kept.pop_back();
                moved.push_back(e);
                if (moved.size() > limit)
                    break;
            } else {
                kept.push_back(e);
            }
        }
    }
    if (kept.empty() || moved.size() > limit) {
        std::sort(entries.begin(), entries.end(), before);
        return;
    }
    if (moved.empty())
        return;  // in order as they came
    std::sort(moved.begin(), moved.end(), before);
    std::merge(kept.begin(), kept.end(), moved.begin(), moved.end(), entries.begin(), before);
}

} // namespace

std::vector<int> SortOrder(std::span<const TDataItem* const> items, const TSortKeys& keys,
                           const TItemVisit& alongside)
{
    // The identifiers, in list order so that items without one draw them in
    // a definite order, are taken in the first pass over the items, with what
    // the caller takes of them: each pass waits for every item anew.
    std::vector<int> ids(items.size());
    const TItemVisit first = [&](size_t i, const TDataItem& item) {
        ids[i] = item.GetID();
        if (alongside)
            alongside(i, item);
    };
    std::vector<TKeyColumn> columns;
    for (const TSortKey& key : keys)
        if (key.Field && key.Order != 0)  // an order of 0 makes every comparison of the key 0
            columns.push_back(TakeKeyValues(items, *key.Field, key.Order, columns.empty() ? first : nullptr));
    if (columns.empty())
        for (size_t i = 0; i < items.size(); ++i) {
            PrefetchAhead(items, i);
            first(i, *items[i]);
        }

    const size_t packed = std::min(columns.size(), PackedKeys);
    // A single text key has the second packed slot for its next eight bytes.
    const bool longText = columns.size() == 1 && columns[0].Kind == TKeyColumn::Text;
    std::vector<TEntry> entries(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        TEntry& e = entries[i];
        for (size_t k = 0; k < PackedKeys; ++k)
            e.Key[k] = k < packed ? PackedKey(columns[k], i) : 0;
        if (longText)
            e.Key[1] = columns[0].Sign < 0 ? ~columns[0].Packed(i, 8) : columns[0].Packed(i, 8);
        e.Index = int(i);
        e.ID = ids[i];
    }
    const auto before = [&](const TEntry& a, const TEntry& b) {
        for (size_t k = 0; k < columns.size(); ++k) {
            const TKeyColumn& column = columns[k];
            if (k < packed) {
                if (a.Key[k] != b.Key[k])
                    return a.Key[k] < b.Key[k];
                if (longText && a.Key[1] != b.Key[1])
                    return a.Key[1] < b.Key[1];
                if (column.Kind != TKeyColumn::Text)
                    continue;  // equal packed ranks and numbers are equal values
            }
            // Texts with equal prefixes, and the keys past the packed ones.
            const int c = column.Compare(size_t(a.Index), size_t(b.Index));
            if (c != 0)
                return c * column.Sign < 0;
        }
        return a.ID < b.ID;
    };
    SortNearlyOrdered(entries, before);
    std::vector<int> order;
    order.reserve(entries.size());
    for (const TEntry& e : entries)
        order.push_back(e.Index);
    return order;
}
