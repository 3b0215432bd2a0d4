#pragma once
// The column and sort field selection: the fields a list of columns or sort
// keys offers, grouped as the catalogue groups them, and the chosen entries,
// kept as copies until the selection is committed to the list it edits.

#include "Shared/cData.h"

#include <memory>
#include <vector>

// One group of the available fields: its name and its fields, sorted by caption.
struct TFieldGroup
{
    QString Name;
    std::vector<const TDataField*> Fields;
};

// The fields of the catalogue that a list of level may show, by group, in the
// catalogue's group order; groups without such a field are left out. A field
// that is already chosen is still offered.
std::vector<TFieldGroup> AvailableFieldGroups(const TGlobalDataFieldList& catalogue, int level);
// The music catalogue's grouping: for track lists (level 3) the group "Album"
// also offers every field that belongs to the album level alone, since a track
// answers those from its album.
std::vector<TFieldGroup> AvailableMusicFieldGroups(const TGlobalDataFieldList& catalogue, int level);

class TFieldSelection
{
public:
    // Works on copies of the entries of list; the mode follows the list's
    // class (a sort key list selects sort keys, any other list columns).
    TFieldSelection(TDataFieldRefList& list, int level);

    bool SortMode() const { return FSortMode; }
    int Level() const { return FLevel; }
    // "Column Field Selection" or "Sort Field Selection", then a blank and suffix when given.
    QString Caption(const QString& suffix) const;

    int Count() const { return int(FRows.size()); }
    const TDataFieldRef* Entry(int row) const { return FRows.at(size_t(row)).get(); }
    QString RowCaption(int row) const;
    // 2 for a column, 3 for an ascending sort key, 4 for a descending one.
    int RowImage(int row) const;
    int Order(int row) const;
    // The row of the entry on field; -1 when none.
    int RowOfField(const TDataField* field) const;

    // The selected row; -1 for none.
    int Selected() const { return FSelected; }
    void Select(int row) { FSelected = row >= 0 && row < Count() ? row : -1; }

    // Adds field before row position (the end when position is out of range)
    // and selects it; a field that is chosen already is not added twice: its
    // row moves there instead. Answers the selected row.
    int AddField(const TDataField* field, int position);
    // Moves the row from before row position (the end when out of range) and
    // selects it; answers its new row.
    int MoveRow(int from, int position);
    // Removes the row; the row now at its place, or the last, becomes selected.
    void RemoveRow(int row);
    // Sort keys only: switches a row between ascending and descending, or sets it.
    void ToggleOrder(int row);
    void SetOrder(int row, int order);

    // Rewrites the edited list with copies of the rows, in row order.
    void Commit() const;

private:
    std::unique_ptr<TDataFieldRef> NewEntry(const TDataField* field) const;
    std::unique_ptr<TDataFieldRef> CopyEntry(const TDataFieldRef& entry) const;

    TDataFieldRefList& FList;
    int FLevel;
    bool FSortMode;
    std::vector<std::unique_ptr<TDataFieldRef>> FRows;
    int FSelected = -1;
};
