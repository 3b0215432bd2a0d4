/*
 * Implements the lookup list editor's model. The constructor and SetField choose a lookup list
 * from the root, count its usage and build FRows, a vector of pointers into that list, which
 * SortRows orders by the column and direction ColumnClick sets. Cell, caption and width queries
 * read those rows, and FindRow and UnusedRows scan them in row order. AddNew and DiscardNew work
 * on the list itself, EntryChanged rebuilds the rows, and RemoveRows asks the user, recounts
 * usage, rebuilds the list without the chosen unused entries and keeps them in FRemoved until
 * TakeRemoved hands them out. EntryChanged and a removal set Changed.
 */
#include "editors/cLookupListEditor.h"

#include "platform/cUserInterface.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>

namespace {

// The list's own sort key for each column.
int KeyOfColumn(int column)
{
    static const int keys[TLookupListEditor::ColumnCount] = {4, 0, 2, 1, 3, 5, 6};
    // A column outside 0..ColumnCount-1 gets the same key as column 0, so column 9, for example,
    // sorts like column 0.
    return column >= 0 && column < TLookupListEditor::ColumnCount ? keys[column] : 4;
}

} // namespace

TLookupListEditor::TLookupListEditor(TRootItem& root, const TDataField* field) : FRoot(root)
{
    // A null field, or one whose list the root lacks, falls back to the catalogue's first lookup
    // field. With no lookup field at all, FField and FList stay null and every row query answers
    // empty or zero.
    if (!field || !SetField(field)) {
        const std::vector<const TDataField*> fields = LookupFields();
        if (!fields.empty())
            SetField(fields.front());
    }
}

std::vector<const TDataField*> TLookupListEditor::LookupFields()
{
    std::vector<const TDataField*> fields;
    // No catalogue gives an empty vector. Only fields whose object is a TLookupDataField are kept,
    // in catalogue index order.
    if (const TGlobalDataFieldList* catalogue = FieldCatalogue())
        for (int i = 0; i < catalogue->Count(); ++i)
            if (dynamic_cast<const TLookupDataField*>(catalogue->Field(i)))
                fields.push_back(catalogue->Field(i));
    return fields;
}

bool TLookupListEditor::SetField(const TDataField* field)
{
    // A refused field returns before either member is assigned, so the editor keeps showing the
    // list it had.
    TLookupList* list = field ? FRoot.GetLookupList(*field) : nullptr;
    if (!list)
        return false;
    FField = field;
    FList = list;
    // Usage is counted before Refresh, so sorting by the Used column and UnusedRows see the new
    // list's counts.
    CountUsage();
    Refresh();
    return true;
}

void TLookupListEditor::CountUsage()
{
    if (!FField)
        return;
    int noneCount = 0;
    // Only the entries' UseCount values matter here. The count of values that have no entry is
    // dropped with the local.
    FRoot.CountLookupUsage(*FField, nullptr, noneCount, false, true);
}

// ---------------------------------------------------------------- rows

void TLookupListEditor::Refresh()
{
    // The rows are rebuilt from the list and then sorted, so a row number taken before this call
    // may point at another entry afterwards.
    FRows.clear();
    if (!FList)
        return;
    FRows.reserve(size_t(FList->Count()));
    for (int i = 0; i < FList->Count(); ++i)
        FRows.push_back(FList->Lookup(i));
    SortRows();
}

void TLookupListEditor::SortRows()
{
    // Only the vector of pointers is reordered. The list itself keeps its own order.
    SortLookupEntries(FRows, KeyOfColumn(FSortColumn), FSortOrder);
}

int TLookupListEditor::RowOf(const TLookupItem* entry) const
{
    // The search is linear and by pointer identity. An entry that is not a row, such as a new
    // entry before Refresh, answers -1.
    const auto it = std::find(FRows.begin(), FRows.end(), entry);
    return it == FRows.end() ? -1 : int(it - FRows.begin());
}

QString TLookupListEditor::CellText(int row, int column) const
{
    // An out-of-range row gives an empty text, and so does an unknown column.
    const TLookupItem* e = Entry(row);
    if (!e)
        return QString();
    switch (column) {
    case 0: return e->SortName();
    case 1: return e->Name;
    case 2: return e->LastName;
    case 3: return e->FirstName;
    case 4: return e->The;
    case 5: return QString::number(e->UseCount);
    case 6: return QString::number(e->GetID());
    default: return QString();
    }
}

QString TLookupListEditor::ColumnCaption(int column)
{
    static const char* const captions[ColumnCount] = {
        QT_TRANSLATE_NOOP("TLookupListEditor", "Sort Name"),  QT_TRANSLATE_NOOP("TLookupListEditor", "Display Name"),
        QT_TRANSLATE_NOOP("TLookupListEditor", "Last Name"),  QT_TRANSLATE_NOOP("TLookupListEditor", "First Name"),
        QT_TRANSLATE_NOOP("TLookupListEditor", "The"),        QT_TRANSLATE_NOOP("TLookupListEditor", "Used"),
        QT_TRANSLATE_NOOP("TLookupListEditor", "ID")};
    // The captions are only marked for extraction by QT_TRANSLATE_NOOP. They are translated here,
    // in the same context, each time a caption is asked for.
    return column >= 0 && column < ColumnCount ? QCoreApplication::translate("TLookupListEditor", captions[column])
                                               : QString();
}

int TLookupListEditor::DesignWidth(int column)
{
    static const int widths[ColumnCount] = {150, 150, 150, 100, 50, 50, 50};
    // A column out of range gets a width of 100.
    return column >= 0 && column < ColumnCount ? widths[column] : 100;
}

QString TLookupListEditor::CountText() const
{
    return QCoreApplication::translate("TLookupListEditor", "%1 items").arg(FList ? FList->Count() : 0);
}

void TLookupListEditor::ColumnClick(int column)
{
    if (column < 0 || column >= ColumnCount)
        return;
    // Clicking the sort column again flips 1 to -1 and back. For example, column 2 ascending, then
    // a click on 2 gives descending, and a click on 3 gives column 3 ascending.
    if (column == FSortColumn) {
        FSortOrder = -FSortOrder;
    } else {
        FSortColumn = column;
        FSortOrder = 1;
    }
    SortRows();
}

int TLookupListEditor::FindRow(const QString& prefix) const
{
    // The ID column is never searched by prefix. The scan follows the current row order, so which
    // match comes first depends on the sort.
    if (prefix.isEmpty() || FSortColumn == 6)
        return -1;
    for (int r = 0; r < RowCount(); ++r)
        if (CellText(r, FSortColumn).startsWith(prefix, Qt::CaseInsensitive))
            return r;
    return -1;
}

std::vector<int> TLookupListEditor::UnusedRows() const
{
    std::vector<int> rows;
    // This reads UseCount as of the last CountUsage. RemoveRows puts those values back after its
    // own recount, so the result matches the Used column the user sees.
    for (int r = 0; r < RowCount(); ++r)
        if (FRows[size_t(r)]->UseCount == 0)
            rows.push_back(r);
    return rows;
}

QString TLookupListEditor::UnusedMessage(int count)
{
    return QCoreApplication::translate("TLookupListEditor",
                                       "Found and selected %1 unused items. Use \"Remove Selected Items (Del)\" to "
                                       "remove them from the list.")
        .arg(count);
}

// ---------------------------------------------------------------- changes

TLookupItem* TLookupListEditor::AddNew()
{
    // The entry belongs to the list at once, but it becomes a row only at the next Refresh, which
    // EntryChanged runs.
    return FList ? static_cast<TLookupItem*>(FList->AddNew()) : nullptr;
}

void TLookupListEditor::DiscardNew(TLookupItem* entry)
{
    if (FList && entry)
        FList->Remove(entry);  // freed here: it was never shown
}

void TLookupListEditor::EntryChanged()
{
    Changed = true;
    Refresh();
}

QString TLookupListEditor::RemoveOneQuestion(const QString& sortName)
{
    return QCoreApplication::translate("TLookupListEditor", "Are you sure you want to remove item \"%1\"?")
        .arg(sortName);
}

QString TLookupListEditor::RemoveManyQuestion(int count)
{
    return QCoreApplication::translate("TLookupListEditor", "Are you sure you want to remove the %1 selected items?")
        .arg(count);
}

QString TLookupListEditor::StillUsedMessage(const QString& sortName, const QString& albumCaption)
{
    return QCoreApplication::translate("TLookupListEditor", 
                                       "The item\n\"%1\"\ncan not be removed because it is still used by \n\"%2\"")
        .arg(sortName, albumCaption);
}

QString TLookupListEditor::StillUsedInAlbumMessage(const QString& sortName, const QString& albumCaption)
{
    return QCoreApplication::translate("TLookupListEditor", 
                                       "The item\n\"%1\"\ncan not be removed because it is still used in album\n\"%2\"")
        .arg(sortName, albumCaption);
}

TLookupListEditor::TRemoval TLookupListEditor::RemoveRows(std::vector<int> rows)
{
    TRemoval result;
    // The row numbers are sorted, duplicates are dropped and rows outside the view are discarded.
    // With 10 rows, {5, 2, 5, 99} becomes {2, 5}.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int r) { return !Entry(r); }), rows.end());
    // Nothing is asked when no valid row is left or when no list or field is shown.
    if (rows.empty() || !FList || !FField)
        return result;
    const bool one = rows.size() == 1;
    // A single row names its entry by sort name in the question. Several rows only give their
    // count.
    const QString question = one ? RemoveOneQuestion(Entry(rows.front())->SortName()) : RemoveManyQuestion(int(rows.size()));
    if (!UserInterface().AskYesNo(question))
        return result;

    // Which entries are in use now: one count over the collection. The counts
    // shown stay those of the last count, as the user saw them.
    std::vector<int> shown;
    // The counts are saved by list index. That index stays valid because the list itself is not
    // changed until after the restore below.
    shown.reserve(size_t(FList->Count()));
    for (int i = 0; i < FList->Count(); ++i)
        shown.push_back(FList->Lookup(i)->UseCount);
    CountUsage();
    QHash<const TLookupItem*, bool> going;
    for (int r : rows) {
        TLookupItem* e = Entry(r);
        // An entry that the fresh count finds unused goes. Any other entry is kept and reported,
        // together with the album FindItemUsing finds, or an empty caption when it finds none.
        if (e->UseCount == 0) {
            going.insert(e, true);
            continue;
        }
        // Only an entry in use is looked for, to name the album that holds it.
        const TDataItem* album = FRoot.FindItemUsing(*FField, e);
        const QString albumCaption = album ? album->GetCaption() : QString();
        // A single removal uses the "used by" wording and several use the "used in album" wording.
        // One message is shown for each kept entry.
        UserInterface().ShowInfo(one ? StillUsedMessage(e->SortName(), albumCaption)
                                     : StillUsedInAlbumMessage(e->SortName(), albumCaption));
    }
    for (int i = 0; i < FList->Count(); ++i)
        FList->Lookup(i)->UseCount = shown[size_t(i)];
    // When every chosen entry is still in use, nothing is removed and Changed keeps its value.
    if (going.isEmpty())
        return result;

    // The row after the last one removed: the rows left before it.
    int lastRemoved = -1;
    // For example, with rows {2, 5, 7} where 2 and 5 go and 7 stays, lastRemoved is 5 and before
    // is 1. The selection goes to row 4, which is the old row 6, the one that followed row 5, now
    // that rows 2 and 5 are gone.
    for (int r : rows)
        if (going.contains(Entry(r)))
            lastRemoved = r;
    int before = 0;
    for (int r : rows)
        if (r < lastRemoved && going.contains(Entry(r)))
            ++before;
    // The list keeps its order; the entries that go are kept aside.
    std::vector<std::unique_ptr<TDataObject>> all = FList->RemoveAll();
    for (auto& o : all) {
        if (going.contains(static_cast<TLookupItem*>(o.get())))
            FRemoved.push_back(std::move(o));
        else
            FList->Add(std::move(o));
    }
    // FRows is filtered rather than rebuilt, so the user's sort of the rows is kept.
    FRows.erase(std::remove_if(FRows.begin(), FRows.end(), [&](TLookupItem* e) { return going.contains(e); }),
                FRows.end());
    Changed = true;
    result.Removed = int(going.size());
    // The selection is capped at the last row. Removing row 9 of 10 gives 9 - 0 = 9, which is
    // capped to 8.
    result.Select = FRows.empty() ? -1 : std::min(lastRemoved - before, RowCount() - 1);
    return result;
}
