/*
 * Steps a position through a borrowed list of items, builds the card of field captions and values
 * from the chosen columns, and keeps those columns in the settings store per level.
 */
#include "editors/cBrowse.h"

#include "platform/cSettingsStore.h"

#include <QCoreApplication>

// FItems is a reference to the caller's vector, which must outlive this object; Current reads
// through it each time.
TBrowseList::TBrowseList(const std::vector<TDataObject*>& items, int position) : FItems(items), FPosition(position) {}

TDataItem* TBrowseList::Current() const
{
    // A position outside the list, e.g. -1 or Count(), gives null instead of indexing.
    return InRange() ? FItems[size_t(FPosition)]->AsDataItem() : nullptr;
}

QString TBrowseList::StatusText() const
{
    // Shown one-based: position 0 of 5 reads "Item 1 of 5".
    return QCoreApplication::translate("TBrowseList", "Item %1 of %2").arg(FPosition + 1).arg(Count());
}

std::vector<TCardField> CardFields(const TColumnFieldRefList& columns)
{
    std::vector<TCardField> out;
    out.reserve(size_t(columns.Count()));
    // Columns without a field are skipped, so the card can have fewer lines than columns.
    for (int i = 0; i < columns.Count(); ++i)
        if (const TDataField* field = columns.Column(i)->Field)
            out.push_back({field, field->GetName()});
    return out;
}

QStringList CardValues(const TDataItem& item, const std::vector<TCardField>& fields)
{
    QStringList out;
    out.reserve(qsizetype(fields.size()));
    for (const TCardField& f : fields)
        out << item.GetValueAsString(*f.Field);
    return out;
}

namespace BrowseSettings {

QString ColumnsSection(int level)
{
    // e.g. level 2 gives fmBrowse\ColumnFields2.
    return Section + QStringLiteral("\\ColumnFields%1").arg(level);
}

void LoadColumns(TColumnFieldRefList& columns, const TSettingsStore& store, int level)
{
    // The held columns are freed first, so loading replaces them rather than adding to them.
    columns.FreeAll();
    columns.LoadFromStore(store, ColumnsSection(level));
}

void SaveColumns(const TColumnFieldRefList& columns, TSettingsStore& store, int level)
{
    columns.SaveToStore(store, ColumnsSection(level));
}

} // namespace BrowseSettings
