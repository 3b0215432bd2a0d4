// Sort keys, columns, their lists in the settings store, and the keyed sort.

#include "Shared/cData.h"

#include "platform/cSettingsStore.h"
#include "platform/cTextCodec.h"

#include <algorithm>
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

// One sort key's values, one per item: texts for the text-compared field
// classes, numbers for the others, exactly the values the field's Compare
// compares.
struct TKeyColumn
{
    bool IsText = false;
    int Sign = 1;
    std::vector<QString> Texts;
    std::vector<double> Numbers;
};

TKeyColumn TakeKeyValues(std::span<const TDataItem* const> items, const TDataField& field, int order)
{
    TKeyColumn column;
    column.Sign = order < 0 ? -1 : 1;
    const TFieldKind kind = field.Kind();
    column.IsText = field.IsStringKind();
    if (column.IsText)
        column.Texts.reserve(items.size());
    else
        column.Numbers.reserve(items.size());
    for (const TDataItem* item : items) {
        switch (kind) {
        case TFieldKind::Lookup: column.Texts.push_back(LookupSortText(*item, field)); break;
        case TFieldKind::Credit: column.Texts.push_back(CreditSortText(*item, field)); break;
        case TFieldKind::String:
        case TFieldKind::Boolean:
        case TFieldKind::FileReference:
            column.Texts.push_back(static_cast<const TStringDataField&>(field).SortText(*item));
            break;
        case TFieldKind::Integer: column.Numbers.push_back(double(item->GetValueAsInteger(field))); break;
        case TFieldKind::Date: column.Numbers.push_back(item->GetValueAsDate(field)); break;
        case TFieldKind::Float: column.Numbers.push_back(item->GetValueAsFloat(field)); break;
        }
    }
    return column;
}

} // namespace

std::vector<int> SortOrder(std::span<const TDataItem* const> items, const TSortKeys& keys)
{
    // Identifiers first, in list order, so that items without one draw them
    // in a definite order.
    std::vector<int> ids;
    ids.reserve(items.size());
    for (const TDataItem* item : items)
        ids.push_back(item->GetID());

    std::vector<TKeyColumn> columns;
    for (const TSortKey& key : keys)
        if (key.Field && key.Order != 0)  // an order of 0 makes every comparison of the key 0
            columns.push_back(TakeKeyValues(items, *key.Field, key.Order));

    std::vector<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        for (const TKeyColumn& column : columns) {
            const int c = column.IsText
                              ? TextCodec::CompareTextAZ(column.Texts[size_t(a)], column.Texts[size_t(b)])
                              : CompareFieldNumbers(column.Numbers[size_t(a)], column.Numbers[size_t(b)]);
            if (c != 0)
                return c * column.Sign < 0;
        }
        return ids[size_t(a)] < ids[size_t(b)];
    });
    return order;
}
