#pragma once
// The browse window's logic: stepping through a list one item at a time,
// the card of field names and values, and the settings kept for it.

#include "Shared/cData.h"

#include <QStringList>
#include <vector>

class TSettingsStore;

class TBrowseList
{
public:
    // items: the list browsed (not owned); position: the item shown first,
    // which may lie outside the list (nothing is shown then).
    TBrowseList(const std::vector<TDataObject*>& items, int position);

    int Position() const { return FPosition; }
    int Count() const { return int(FItems.size()); }
    bool InRange() const { return FPosition >= 0 && FPosition < Count(); }
    // The item shown; none outside the list.
    TDataItem* Current() const;

    bool CanFirst() const { return FPosition > 0; }  // also Previous
    bool CanLast() const { return FPosition < Count() - 1; }  // also Next
    void First() { FPosition = 0; }
    void Prior() { --FPosition; }
    void Next() { ++FPosition; }
    void Last() { FPosition = Count() - 1; }

    // "Item %d of %d".
    QString StatusText() const;

private:
    const std::vector<TDataObject*>& FItems;
    int FPosition;
};

// One line of the card: the field and its name with the shortcut marker.
struct TCardField
{
    const TDataField* Field = nullptr;
    QString Caption;
};
std::vector<TCardField> CardFields(const TColumnFieldRefList& columns);
// The item's value of every card field.
QStringList CardValues(const TDataItem& item, const std::vector<TCardField>& fields);

// The stored settings of the window; the card's fields are kept per level.
namespace BrowseSettings {
inline const QString Section = QStringLiteral("fmBrowse");
QString ColumnsSection(int level);
void LoadColumns(TColumnFieldRefList& columns, const TSettingsStore& store, int level);
void SaveColumns(const TColumnFieldRefList& columns, TSettingsStore& store, int level);
} // namespace BrowseSettings
