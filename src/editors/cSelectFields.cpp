/*
 * Builds the groups of fields the selection dialog offers, and implements TFieldSelection, which
 * edits a private vector of copied entries and writes them back only in Commit. The constructor
 * decides once whether the entries are sort keys or columns, from whether the list is a
 * TSortFieldRefList. Every row is then made by NewEntry or CopyEntry, so all rows are of that one
 * kind. AddField, MoveRow and RemoveRow leave FSelected on the row they touched.
 */
#include "editors/cSelectFields.h"

#include "platform/cTextCodec.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>

namespace {

// A field joins a group when its group index and level match, or when alsoIn accepts it. Groups
// follow the order of GroupNames, and empty groups are dropped.
std::vector<TFieldGroup> GroupFields(const TGlobalDataFieldList& catalogue, int level,
                                     const std::function<bool(const TFieldGroup&, const TDataField&)>& alsoIn)
{
    std::vector<TFieldGroup> groups;
    for (int g = 0; g < catalogue.GroupNames.size(); ++g) {
        TFieldGroup group;
        group.Name = catalogue.GroupNames.at(g);
        for (int i = 0; i < catalogue.Count(); ++i) {
            const TDataField* field = catalogue.Field(i);
            // alsoIn receives the group being built, whose Name is already set. A field that
            // matches both tests is still added only once.
            if ((field->Group == g && field->HasLevel(level)) || (alsoIn && alsoIn(group, *field)))
                group.Fields.push_back(field);
        }
        if (group.Fields.empty())
            continue;
        // stable_sort keeps catalogue order among fields whose display names compare equal.
        std::stable_sort(group.Fields.begin(), group.Fields.end(), [](const TDataField* a, const TDataField* b) {
            return TextCodec::CompareTextAZ(a->GetDisplayName(), b->GetDisplayName()) < 0;
        });
        groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace

std::vector<TFieldGroup> AvailableFieldGroups(const TGlobalDataFieldList& catalogue, int level)
{
    // An empty std::function adds no extra fields, because GroupFields tests it before calling it.
    return GroupFields(catalogue, level, {});
}

std::vector<TFieldGroup> AvailableMusicFieldGroups(const TGlobalDataFieldList& catalogue, int level)
{
    constexpr int albumLevel = 2, trackLevel = 3;
    // Only track lists get the extra album fields. Every other level uses the plain grouping.
    if (level != trackLevel)
        return AvailableFieldGroups(catalogue, level);
    const TFieldLevels albumOnly = MakeLevels({albumLevel});
    return GroupFields(catalogue, level, [&](const TFieldGroup& group, const TDataField& field) {
        // The match is on the untranslated group name "Album" and on an exact level set, so a
        // field of the album level and some other level is not taken this way.
        return group.Name == QLatin1String("Album") && field.Levels == albumOnly;
    });
}

// ---------------------------------------------------------------- the selection

TFieldSelection::TFieldSelection(TDataFieldRefList& list, int level)
    : FList(list), FLevel(level), FSortMode(dynamic_cast<TSortFieldRefList*>(&list) != nullptr)
{
    // The entries are copied in list order. The edited list is not touched until Commit.
    FRows.reserve(size_t(list.Count()));
    for (int i = 0; i < list.Count(); ++i)
        FRows.push_back(CopyEntry(*list.Ref(i)));
    // On an empty list, Select(0) leaves nothing selected.
    Select(0);
}

QString TFieldSelection::Caption(const QString& suffix) const
{
    QString caption = FSortMode ? QCoreApplication::translate("TFieldSelection", "Sort Field Selection")
                                : QCoreApplication::translate("TFieldSelection", "Column Field Selection");
    if (!suffix.isEmpty())
        caption += u' ' + suffix;
    return caption;
}

QString TFieldSelection::RowCaption(int row) const
{
    // Entry uses vector::at, so an out-of-range row throws std::out_of_range instead of answering
    // empty.
    const TDataField* field = Entry(row)->Field;
    return field ? field->GetDisplayName() : QString();
}

int TFieldSelection::Order(int row) const
{
    const auto* key = dynamic_cast<const TSortField*>(Entry(row));
    // A column entry has no order and counts as ascending (1).
    return key ? key->Order : 1;
}

int TFieldSelection::RowImage(int row) const
{
    if (!FSortMode)
        return 2;
    return Order(row) == 1 ? 3 : 4;
}

int TFieldSelection::RowOfField(const TDataField* field) const
{
    if (!field)
        return -1;
    // The same field is the same identifier: two catalogue fields never share one.
    for (int i = 0; i < Count(); ++i)
        if (FRows[size_t(i)]->Field && FRows[size_t(i)]->Field->ID == field->ID)
            return i;
    return -1;
}

std::unique_ptr<TDataFieldRef> TFieldSelection::NewEntry(const TDataField* field) const
{
    // A new sort key starts ascending, and a new column takes the field's default width.
    if (FSortMode)
        return std::make_unique<TSortField>(field, 1);
    return std::make_unique<TColumnField>(field, field->DefaultWidth);
}

std::unique_ptr<TDataFieldRef> TFieldSelection::CopyEntry(const TDataFieldRef& entry) const
{
    if (FSortMode)
        return std::make_unique<TSortField>(entry);
    return std::make_unique<TColumnField>(entry);
}

int TFieldSelection::AddField(const TDataField* field, int position)
{
    if (!field)
        return FSelected;
    // A field that is already present, matched by ID, is moved instead, so the selection never
    // holds a field twice.
    const int existing = RowOfField(field);
    if (existing >= 0)
        return MoveRow(existing, position);
    if (position < 0 || position > Count())
        position = Count();
    FRows.insert(FRows.begin() + position, NewEntry(field));
    FSelected = position;
    return FSelected;
}

int TFieldSelection::MoveRow(int from, int position)
{
    if (from < 0 || from >= Count())
        return FSelected;
    if (position < 0 || position > Count())
        position = Count();
    // Put in front of the row at position, then the old row goes.
    std::unique_ptr<TDataFieldRef> entry = std::move(FRows[size_t(from)]);
    FRows.erase(FRows.begin() + from);
    // Erasing the row first shifts the later rows up by one, so a target after it drops by one.
    // With 5 rows, moving row 1 to position 4 puts it at index 3, in front of what was row 4.
    if (position > from)
        --position;
    FRows.insert(FRows.begin() + position, std::move(entry));
    FSelected = position;
    return FSelected;
}

void TFieldSelection::RemoveRow(int row)
{
    if (row < 0 || row >= Count())
        return;
    FRows.erase(FRows.begin() + row);
    // Removing row 2 of 3 selects the new last row, 1. Removing the only row selects nothing.
    FSelected = FRows.empty() ? -1 : std::min(row, Count() - 1);
}

void TFieldSelection::ToggleOrder(int row)
{
    // For a column entry Order answers 1, so SetOrder is asked for -1, but it changes nothing
    // because the entry is not a TSortField.
    SetOrder(row, Order(row) == 1 ? -1 : 1);
}

void TFieldSelection::SetOrder(int row, int order)
{
    if (row < 0 || row >= Count())
        return;
    if (auto* key = dynamic_cast<TSortField*>(FRows[size_t(row)].get()))
        key->Order = order == 1 ? 1 : -1;
}

void TFieldSelection::Commit() const
{
    // The list is cleared and refilled with fresh copies. The rows stay owned here, so a later
    // Commit writes them again.
    FList.FreeAll();
    for (const auto& entry : FRows)
        FList.Add(CopyEntry(*entry));
}
