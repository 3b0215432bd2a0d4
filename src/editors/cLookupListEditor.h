#pragma once
// The lookup list editor's model: one lookup list of the collection at a time,
// shown as rows in an order of the user's choice, with how often the
// collection uses each entry; adding, removing, selecting the unused entries
// and type-ahead. The rows are a sorted view of pointers: the list's own order
// (by sort name, which name look-ups and the collection file rely on) is never
// changed by sorting the rows.

#include "Shared/cData.h"

#include <memory>
#include <vector>

class TLookupListEditor
{
public:
    enum { ColumnCount = 7 };

    // Shows the list of field, or of the catalogue's first lookup field when none.
    explicit TLookupListEditor(TRootItem& root, const TDataField* field = nullptr);

    // The lookup fields of the catalogue, in catalogue order.
    static std::vector<const TDataField*> LookupFields();

    const TDataField* Field() const { return FField; }
    TLookupList* List() const { return FList; }
    // Shows another field's list: counts its usage and sorts the rows by the
    // current column and order. A field without a list is refused (false).
    bool SetField(const TDataField* field);

    // Every entry's UseCount from one walk of the collection: values held by
    // albums when the field belongs to the album level (each genre credit
    // counts) and by every disc, header, track and sub-track when it belongs
    // to the track level; inherited values are not counted.
    void CountUsage();

    // ---- rows
    int RowCount() const { return int(FRows.size()); }
    TLookupItem* Entry(int row) const { return row >= 0 && row < RowCount() ? FRows[size_t(row)] : nullptr; }
    int RowOf(const TLookupItem* entry) const;
    QString CellText(int row, int column) const;
    static QString ColumnCaption(int column);
    static int DesignWidth(int column);
    QString CountText() const;

    // ---- order: column 0 sort name, 1 name, 2 last name, 3 first name,
    // 4 article, 5 usage, 6 identifier; order 1 ascending, -1 descending.
    int SortColumn() const { return FSortColumn; }
    int SortOrder() const { return FSortOrder; }
    // The same column again reverses the order; another one sorts by it, ascending.
    void ColumnClick(int column);
    // Takes the list's entries again and sorts them (after adding or editing).
    void Refresh();

    // The first row, from the top, whose text in the sort column starts with
    // prefix, ignoring case; -1 when none (and always for the ID column).
    int FindRow(const QString& prefix) const;
    // The rows whose entry the last count found unused, in row order.
    std::vector<int> UnusedRows() const;
    static QString UnusedMessage(int count);

    // ---- changes
    // Whether entries were added, edited or removed.
    bool Changed = false;
    // A new, empty entry of the list (not yet a row).
    TLookupItem* AddNew();
    // The new entry was not wanted after all: out of the list and freed.
    void DiscardNew(TLookupItem* entry);
    // An entry was added or edited: the rows are sorted again.
    void EntryChanged();

    struct TRemoval
    {
        int Removed = 0;  // entries that went
        int Select = -1;  // the row to select afterwards when any went (-1 none)
    };
    // Removes the entries of rows after asking (one question for all): an
    // entry that an album still uses is kept and named, the others go. Which
    // entries are in use is found in one walk of the collection.
    TRemoval RemoveRows(std::vector<int> rows);
    static QString RemoveOneQuestion(const QString& sortName);
    static QString RemoveManyQuestion(int count);
    static QString StillUsedMessage(const QString& sortName, const QString& albumCaption);
    static QString StillUsedInAlbumMessage(const QString& sortName, const QString& albumCaption);

    // The removed entries: kept alive until the caller lets them go, so that
    // nothing shown elsewhere meanwhile points at freed entries.
    std::vector<std::unique_ptr<TDataObject>> TakeRemoved() { return std::move(FRemoved); }

private:
    void SortRows();
    TRootItem& FRoot;
    const TDataField* FField = nullptr;
    TLookupList* FList = nullptr;
    int FSortColumn = 0;
    int FSortOrder = 1;
    std::vector<TLookupItem*> FRows;
    std::vector<std::unique_ptr<TDataObject>> FRemoved;
};
