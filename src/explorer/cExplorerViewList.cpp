// The explorer's view model: the list's rows, columns, sort order and status
// texts, and the type-ahead over the rows.

#include "explorer/cExplorerView.h"

#include "platform/cUserInterface.h"

#include <QCoreApplication>

#include <algorithm>

// ---------------------------------------------------------------- list

namespace {

// Lists shorter than this sort quickly without the last sort's order.
constexpr size_t MinRememberedRows = 256;

} // namespace

// Rebuilds the rows from the selected node's children, in their tree order, then sorts them.
// FRowNodes records each row's child index, so that the sort can carry the rows back to their
// nodes. Before any rows are read, the list, the selection and the type-ahead index are cleared,
// so that nothing points at the rows shown before. Without a selected node the list stays empty,
// and the window is still told that it changed.
void TExplorerView::RefreshList()
{
    CurrentList.clear();
    FRowNodes.clear();
    FRowsAreItems = false;
    FSelectedRow = -1;
    InvalidateSearch();
    bool columnsChanged = false;
    if (FSelectedNode) {
        // The children may not be made yet; they are made here before they are copied into rows.
        LoadChildren(FSelectedNode);
        TBusyCursor busy;
        const int mode = ListModeFor(FSelectedNode->Object);
        // The columns are stored before ListMode changes, so that the user's widths and order go
        // back into the column list of the mode being left rather than into the new one's.
        if (mode != ListMode) {
            StoreColumns();
            ListMode = mode;
            RebuildColumns();
            columnsChanged = true;
        } else if (mode == ListModeFolders || FColumnsMode != mode) {
            // The folder column is captioned with the folder field, which may have changed.
            RebuildColumns();
            columnsChanged = true;
        }
        // ListModeNone leaves the list empty even though the node has children.
        if (ListMode != ListModeNone) {
            CurrentList.reserve(FSelectedNode->Children.size());
            FRowNodes.reserve(FSelectedNode->Children.size());
            FRowsOf = FSelectedNode;
            const std::vector<TExplorerNode*>& children = FSelectedNode->Children;
            bool items = true;
            for (size_t i = 0; i < children.size(); ++i) {
                PrefetchAhead(children, i, false);
                FRowNodes.push_back(uint32_t(i));
                CurrentList.push_back(children[i]->Object);
                // The rows count as items only when every child is an item; a single folder child
                // makes SortList ask each row for its item.
                items = items && children[i]->IsItem;
            }
            FRowsAreItems = items;
        }
    }
    FRowCount = int(CurrentList.size());
    SortList();
    FSearchText.clear();  // the typed prefix belonged to the rows before
    UpdateStatus();
    ListReady = true;
    Notify([&](IExplorerViewListener& l) { l.ListChanged(columnsChanged); });
    // An empty list has no row to select, so the window is told about -1 directly and the
    // remembered selection is not looked for.
    if (FRowCount == 0) {
        Notify([](IExplorerViewListener& l) { l.RowSelected(-1); });
        return;
    }
    // A remembered row of -1 becomes row 0 in SelectRow, so a non-empty list always ends with a
    // selected row.
    SelectRow(RememberedRow());
}

// Two passes are made. The first compares the remembered object's address with the rows and
// accepts the match only if it still carries the remembered identifier. The second looks for the
// first row whose identifier matches.
int TExplorerView::RememberedRow() const
{
    if (State.SelectedItemID == -1)
        return -1;
    // The remembered object where it still has the identifier, else the
    // first row with the identifier.
    if (State.SelectedObject)
        for (size_t i = 0; i < CurrentList.size(); ++i)
            if (reinterpret_cast<uintptr_t>(CurrentList[i]) == State.SelectedObject) {
                // An address that matches but carries another identifier now belongs to another
                // object, so the search moves on to identifiers instead.
                if (IdOf(CurrentList[i]) == State.SelectedItemID)
                    return int(i);
                break;
            }
    for (size_t i = 0; i < CurrentList.size(); ++i)
        if (IdOf(CurrentList[i]) == State.SelectedItemID)
            return int(i);
    return -1;
}

// Any out-of-range row, including -1, selects row 0. For example, with 5 rows, SelectRow(7) and
// SelectRow(-1) both select row 0, and SelectRow(3) selects row 3.
void TExplorerView::SelectRow(int row)
{
    if (FRowCount == 0)
        FSelectedRow = -1;
    else
        FSelectedRow = row > 0 && row < FRowCount ? row : 0;
    const int selected = FSelectedRow;
    Notify([&](IExplorerViewListener& l) { l.RowSelected(selected); });
}

// Reorders CurrentList in place. FRowNodes is kept in the same order, and the type-ahead index is
// rebuilt for the new order. Folder rows sort by name. Item rows sort by the mode's sort fields.
void TExplorerView::SortList()
{
    InvalidateSearch();
    // A row-to-node map that no longer lines up with the rows is worse than none, so it is
    // dropped.
    if (FRowNodes.size() != CurrentList.size())
        FRowNodes.clear();
    if (ListMode == ListModeFolders) {
        FRowNodes.clear();
        struct TKeyed
        {
            QString Sort;
            int ID;
            TDataObject* Object;
        };
        std::vector<TKeyed> keyed;
        keyed.reserve(CurrentList.size());
        for (TDataObject* o : CurrentList) {
            const auto* li = dynamic_cast<const TLookupItem*>(o);
            // A lookup item sorts by its sort form; any other folder row sorts by its caption.
            keyed.push_back({li ? li->SortName() : o->GetCaption(), IdOf(o), o});
        }
        const int dir = GroupSortOrder < 0 ? -1 : 1;
        // The sort is case-insensitive, with equal names ordered by identifier. dir reverses the
        // whole comparison, the identifier tie-break included, so with GroupSortOrder -1 two
        // folders both named "rock" come with the higher identifier first.
        std::stable_sort(keyed.begin(), keyed.end(), [dir](const TKeyed& a, const TKeyed& b) {
            int c = QString::compare(a.Sort, b.Sort, Qt::CaseInsensitive);
            if (c == 0)
                c = a.ID < b.ID ? -1 : a.ID > b.ID ? 1 : 0;
            return c * dir < 0;
        });
        for (size_t i = 0; i < keyed.size(); ++i)
            CurrentList[i] = keyed[i].Object;
    } else if (ListMode == ListModeItems || ListMode == ListModeMusic) {
        const TSortFieldRefList* sort = SortFieldsFor(ListMode);
        // The rows go to the sort in the order the last sort gave them, so
        // that a list sorted again costs about one pass.
        const std::vector<uint32_t> hinted = HintedOrder();
        std::vector<const TDataItem*> items;
        items.reserve(CurrentList.size());
        // The items are collected in hinted order, so index k of items, of the texts read and of
        // order all refers to CurrentList[hinted[k]].
        for (uint32_t position : hinted) {
            TDataObject* row = CurrentList[position];
            // Rows known to be items are not asked: each would be waited for.
            const TDataItem* item = FRowsAreItems ? static_cast<const TDataItem*>(row) : row->AsDataItem();
            if (!item)
                return;  // only data items can be sorted by fields
            items.push_back(item);
        }
        // The type-ahead texts are read in the sort's pass over the items.
        const TDataField* searchField = SearchField();
        StartSearchTexts(items.size());
        QString scratch;
        static const QString none;
        // order[rank] is the index into items of the row placed at rank. It is also the number of
        // the type-ahead text read for that item.
        const std::vector<int> order =
            SortOrder(items, sort ? sort->Keys() : TSortKeys(), [&](size_t, const TDataItem& item) {
                AddSearchText(searchField ? StringValueOf(item, *searchField, scratch) : none);
            });
        std::vector<TDataObject*> sorted;
        sorted.reserve(CurrentList.size());
        std::vector<uint32_t> rowNodes;
        rowNodes.reserve(FRowNodes.size());
        // Short lists (an empty one while the tree is built) leave the memo
        // to the long list shown before.
        const bool remember = CurrentList.size() >= MinRememberedRows;
        // The memo stores, for each position in the unsorted list, the object found there and the
        // rank it was given. HintedOrder matches the next unsorted list against it.
        if (remember) {
            FListSortMemo.Rows.resize(CurrentList.size());
            FListSortMemo.Rank.resize(CurrentList.size());
        }
        for (size_t rank = 0; rank < order.size(); ++rank) {
            // hinted maps item indices back to positions in CurrentList, for example hinted = [4,
            // 0, ...] with order[0] = 1 puts CurrentList[0] first.
            const uint32_t position = hinted[size_t(order[rank])];
            sorted.push_back(CurrentList[position]);
            if (!FRowNodes.empty())
                rowNodes.push_back(FRowNodes[position]);
            if (remember) {
                FListSortMemo.Rows[position] = reinterpret_cast<uintptr_t>(CurrentList[position]);
                FListSortMemo.Rank[position] = uint32_t(rank);
            }
        }
        CurrentList.swap(sorted);
        // When FRowNodes was empty, rowNodes stays empty and the map stays absent.
        FRowNodes.swap(rowNodes);
        // The type-ahead index goes with the order, so that no key waits for it.
        FinishSearchIndex(&order);
    } else if (ListMode == ListModeFolders) {
        BuildSearchIndex();
    }
}

// Matched rows come first, in the rank the last sort gave them, followed by rows that were not
// found, in list order. When the memo is empty, or when too many rows go unmatched, the plain
// order 0..count-1 is returned. Lists under MinRememberedRows never use the memo.
std::vector<uint32_t> TExplorerView::HintedOrder() const
{
    const size_t count = CurrentList.size();
    std::vector<uint32_t> hinted;
    hinted.reserve(count);
    static const std::vector<uintptr_t> none;
    const std::vector<uintptr_t>& last = count >= MinRememberedRows ? FListSortMemo.Rows : none;
    // Each row is looked for in the last sort's rows a little ahead of the
    // row found before, as both come in the tree's order: rows that went are
    // passed over, rows that came or moved far are not found.
    constexpr size_t Ahead = 64;
    // For example, with 1000 rows the search allows 314 unmatched rows. The 315th stops the loop,
    // and the plain order is returned.
    const size_t giveUp = count / 4 + Ahead;
    std::vector<uint32_t> byRank(last.size(), UINT32_MAX);
    std::vector<uint32_t> unmatched;
    size_t from = 0;
    for (size_t i = 0; i < count && unmatched.size() <= giveUp; ++i) {
        const auto row = reinterpret_cast<uintptr_t>(CurrentList[i]);
        // The search window is Ahead places starting just after the previous match, so matching
        // stays linear. A row that moved further back than the window falls into unmatched.
        const size_t end = std::min(last.size(), from + Ahead);
        size_t at = from;
        while (at < end && last[at] != row)
            ++at;
        if (at < end) {
            // byRank is indexed by the old rank, so reading it in index order yields the matched
            // positions in the last sort's order. Entries left at UINT32_MAX belong to rows that
            // went.
            byRank[FListSortMemo.Rank[at]] = uint32_t(i);
            from = at + 1;
        } else {
            unmatched.push_back(uint32_t(i));
        }
    }
    if (last.empty() || unmatched.size() > giveUp) {
        for (size_t i = 0; i < count; ++i)
            hinted.push_back(uint32_t(i));
        return hinted;
    }
    for (uint32_t position : byRank)
        if (position != UINT32_MAX)
            hinted.push_back(position);
    hinted.insert(hinted.end(), unmatched.begin(), unmatched.end());
    return hinted;
}

// ListReady is false while FColumns is being rebuilt, so CellText and RowImage answer empty in the
// meantime. FColumnsMode records the mode the columns were built for, which StoreColumns checks.
void TExplorerView::RebuildColumns()
{
    ListReady = false;
    FColumns.clear();
    if (ListMode == ListModeFolders) {
        TListColumn c;
        c.Caption = FolderField ? FolderField->GetDisplayName() : QString();
        // The folder list has one column, sized from the list control's width. A control too
        // narrow for that falls back to 100.
        c.Width = ListWidth - 30 < 0 ? 100 : ListWidth - 30;
        c.Tag = 0;
        FColumns.push_back(c);
    } else if (ListMode == ListModeItems || ListMode == ListModeMusic) {
        if (const TColumnFieldRefList* cols = ColumnsFor(ListMode)) {
            for (int i = 0; i < cols->Count(); ++i) {
                const TColumnField* entry = cols->Column(i);
                // Entries whose field is gone are skipped, so the columns shown can be fewer than
                // the entries in the list.
                if (!entry->Field)
                    continue;
                TListColumn c;
                c.Caption = entry->Field->GetDisplayName();
                // A negative width (none stored, or the list's own "fit" markers) is fitted to the texts.
                c.AutoWidth = entry->Width < 0;
                c.Width = c.AutoWidth ? 100 : entry->Width;
                c.Tag = entry->Field->ID;
                c.Field = entry->Field;
                FColumns.push_back(c);
            }
        }
        // This also covers a mode that has no column list at all.
        if (FColumns.empty()) {
            // An empty column list still shows the rows: one column of captions, never stored.
            TListColumn c;
            c.Caption = CaptionColumnTitle(ListMode);
            c.Width = 300;
            c.Tag = -1;
            FColumns.push_back(c);
        }
    }
    FColumnsMode = ListMode;
    ListReady = true;
}

// The caption column has no Field, so it is never written back. Auto-fitted columns are stored as
// AutoColumnWidth, so they are fitted again next time instead of keeping the width computed now.
void TExplorerView::StoreColumns()
{
    // Only the columns built for the current mode belong to its column list.
    TColumnFieldRefList* cols = ColumnsFor(ListMode);
    if (!cols || FColumnsMode != ListMode)
        return;
    // The column list is rewritten from FColumns, which keeps the order the user moved the columns
    // into.
    cols->FreeAll();
    for (const TListColumn& c : FColumns)
        if (c.Field)
            cols->AddColumn(c.Field, c.AutoWidth ? AutoColumnWidth : c.Width);
}

// The marked column is the one whose Tag equals the identifier of the first sort key's field. When
// that field is not shown as a column, no column is marked.
int TExplorerView::SortMarkerColumn() const
{
    if (ListMode == ListModeFolders)
        return FColumns.empty() ? -1 : 0;
    if (ListMode != ListModeItems && ListMode != ListModeMusic)
        return -1;
    // SortFieldsFor is not const, so the const accessor casts away constness to call it.
    const TSortFieldRefList* sort = const_cast<TExplorerView*>(this)->SortFieldsFor(ListMode);
    if (!sort || sort->IsEmpty() || !sort->Key(0)->Field)
        return -1;
    for (size_t i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].Tag == sort->Key(0)->Field->ID)
            return int(i);
    return -1;
}

bool TExplorerView::SortMarkerAscending() const
{
    if (ListMode == ListModeFolders)
        return GroupSortOrder == 1;
    const TSortFieldRefList* sort = const_cast<TExplorerView*>(this)->SortFieldsFor(ListMode);
    // Having no sort keys counts as ascending.
    return !sort || sort->IsEmpty() || sort->Key(0)->Order == 1;
}

// In folder mode, any click reverses the group order. In item modes, clicking the column of the
// only sort key reverses that key. Clicking any other column replaces all the sort keys with that
// field, ascending. The selection then goes back to the first row.
void TExplorerView::ColumnClick(int column)
{
    if (ListMode == ListModeFolders) {
        GroupSortOrder = -GroupSortOrder;
    } else if (ListMode == ListModeItems || ListMode == ListModeMusic) {
        // Columns without a field, such as the caption column, cannot sort.
        if (column < 0 || column >= int(FColumns.size()) || !FColumns[size_t(column)].Field)
            return;
        const TDataField* field = FColumns[size_t(column)].Field;
        TSortFieldRefList* sort = SortFieldsFor(ListMode);
        if (!sort)
            return;
        if (sort->Count() == 1 && sort->Key(0)->Field == field) {
            sort->Key(0)->Order = -sort->Key(0)->Order;
        } else {
            sort->FreeAll();
            sort->AddKey(field, 1);
        }
    } else {
        return;
    }
    SortList();
    Notify([](IExplorerViewListener& l) { l.ListChanged(false); });
    SelectRow(0);
}

TDataObject* TExplorerView::RowObject(int row) const
{
    return row >= 0 && row < int(CurrentList.size()) ? CurrentList[size_t(row)] : nullptr;
}

// Texts are computed on request from the live row objects, with no cache. In folder mode and in
// icon style only column 0 has text, namely the caption. Rows that are not items, and columns
// without a field, show the caption in column 0.
QString TExplorerView::CellText(int row, int column) const
{
    if (!ListReady || ListMode == ListModeNone)
        return QString();
    const TDataObject* object = RowObject(row);
    if (!object || column < 0)
        return QString();
    if (ListMode == ListModeFolders || ListViewStyle == ListStyleIcons)
        return column == 0 ? object->GetCaption() : QString();
    if (column >= int(FColumns.size()))
        return QString();
    const TDataField* field = FColumns[size_t(column)].Field;
    const TDataItem* item = object->AsDataItem();
    if (!field || !item)
        return column == 0 ? object->GetCaption() : QString();
    return item->GetValueAsString(*field);
}

int TExplorerView::RowImage(int row) const
{
    const TDataObject* object = ListReady ? RowObject(row) : nullptr;
    if (!object)
        return -1;
    return ListViewStyle == ListStyleIcons ? object->GetLargeImageIndex() : object->GetImageIndex();
}

// Fills the count and filter texts. The count noun follows the list mode, clamped to the four
// entries of each table. For a node that the quick search narrowed, the count reads like "12 of
// 40", where 40 comes from AllChildren.
void TExplorerView::UpdateStatus()
{
    static const char* const one[] = {
        QT_TRANSLATE_NOOP("TExplorerView", "%1 Object"), QT_TRANSLATE_NOOP("TExplorerView", "%1 Group"),
        QT_TRANSLATE_NOOP("TExplorerView", "%1 Item"), QT_TRANSLATE_NOOP("TExplorerView", "%1 Item")};
    static const char* const many[] = {
        QT_TRANSLATE_NOOP("TExplorerView", "%1 Objects"), QT_TRANSLATE_NOOP("TExplorerView", "%1 Groups"),
        QT_TRANSLATE_NOOP("TExplorerView", "%1 Items"), QT_TRANSLATE_NOOP("TExplorerView", "%1 Items")};
    const int n = int(CurrentList.size());
    const int mode = std::clamp(ListMode, 0, 3);
    if (FSearch && FSelectedNode && FSelectedNode->AllChildren >= 0)
        FCountText = QCoreApplication::translate("TExplorerView", "%1 of %2").arg(n).arg(FSelectedNode->AllChildren);
    else
        FCountText = QCoreApplication::translate("TExplorerView", n == 1 ? one[mode] : many[mode]).arg(n);
    const TFilterFieldRefList* filter = FilterFor(ViewLevel);
    FFilterText = filter && filter->IsActive()
                      ? QCoreApplication::translate("TExplorerView", "Filter: %1").arg(filter->GetDescription())
                      : QCoreApplication::translate("TExplorerView", "Filter: [None]");
    Notify([](IExplorerViewListener& l) { l.StatusChanged(); });
}

QString TExplorerView::EmptyListHint() const
{
    // The hint appears only when the list has no rows and the collection's main list is empty too.
    // An empty folder, or one emptied by a filter, shows nothing.
    return FRowCount == 0 && FRoot && FRoot->MainList && FRoot->MainList->Count() == 0 ? EmptyCollectionHint
                                                                                        : QString();
}

QString TExplorerView::Caption() const
{
    return QStringLiteral("%1 - %2").arg(AppTitle, FRoot->GetCaption());
}

// ---------------------------------------------------------------- type-ahead

void TExplorerView::InvalidateSearch() const
{
    FSearchReady = false;
    FSearchChars.clear();
    FSearchStarts.clear();
    FSearchRows.clear();
    FSearchGroupStarts.clear();
}

// Returns either scratch or the string that StringValueOf hands back, so the result is valid only
// until scratch is next written. In folder mode, rows that are not lookup items get an empty text.
const QString& TExplorerView::SearchTextOf(int row, const TDataField* field, QString& scratch) const
{
    const TDataObject* object = CurrentList[size_t(row)];
    scratch.clear();
    if (ListMode == ListModeFolders) {
        if (const auto* li = dynamic_cast<const TLookupItem*>(object))
            scratch = li->SortName();
        return scratch;
    }
    const TDataItem* item = object->AsDataItem();
    return field && item ? StringValueOf(*item, *field, scratch) : scratch;
}

const TDataField* TExplorerView::SearchField() const
{
    if (ListMode == ListModeFolders)
        return nullptr;
    const TSortFieldRefList* sort = const_cast<TExplorerView*>(this)->SortFieldsFor(ListMode);
    // With no sort field every text is empty. FindRow refuses item modes without sort keys before
    // it gets that far.
    return sort && !sort->IsEmpty() ? sort->Key(0)->Field : nullptr;
}

// Builds the index in row order, reading one text per row. Since the texts are already in order,
// no reordering map is passed to FinishSearchIndex.
void TExplorerView::BuildSearchIndex() const
{
    const size_t rows = CurrentList.size();
    const TDataField* field = SearchField();
    StartSearchTexts(rows);
    QString scratch;
    for (size_t row = 0; row < rows; ++row) {
#if defined(__GNUC__)
        if (row + 16 < rows)
            __builtin_prefetch(CurrentList[row + 16]);
#endif
        // Asks for the string of the row eight places on, its item asked for eight rows ago.
        if (field && row + 8 < rows)
            if (const TDataItem* ahead = CurrentList[row + 8]->AsDataItem())
                PrefetchStoredString(*ahead, *field);
        AddSearchText(SearchTextOf(int(row), field, scratch));
    }
    FinishSearchIndex(nullptr);
}

// The leading 0 in FSearchStarts is what lets text r span FSearchStarts[r] to FSearchStarts[r + 1]
// for every r, the first included.
void TExplorerView::StartSearchTexts(size_t count) const
{
    InvalidateSearch();
    FSearchStarts.reserve(count + 1);
    FSearchChars.reserve(count * 16);
    FSearchStarts.push_back(0);
}

// Appends one lower-cased text and its end offset. Pure ASCII text is lowered in place one letter
// at a time, so "ABC" becomes "abc". At the first code unit of 0x80 or above, the part already
// written is dropped and the whole text is appended through toLower. For example, "Été" takes that
// path at its first character.
void TExplorerView::AddSearchText(const QString& text) const
{
    const char16_t* p = QStringView(text).utf16();
    const size_t n = size_t(text.size());
    // Lower-casing leaves ASCII text ASCII, letter for letter: written in place.
    const size_t at = FSearchChars.size();
    FSearchChars.resize(at + n);
    char16_t* out = FSearchChars.data() + at;
    size_t i = 0;
    for (; i < n && p[i] < 0x80; ++i)
        out[i] = p[i] >= u'A' && p[i] <= u'Z' ? char16_t(p[i] + 32) : p[i];
    if (i < n) {
        const QString lower = text.toLower();
        FSearchChars.resize(at);
        FSearchChars.insert(FSearchChars.end(), QStringView(lower).utf16(), QStringView(lower).utf16() + lower.size());
    }
    FSearchStarts.push_back(FSearchChars.size());
}

// With textOfRow, the texts (read in some other order) are first copied into row order. Entry rank
// names the text of row rank. The rows are then grouped by first code unit with a stable counting
// sort, so each group lists its rows in ascending row order.
void TExplorerView::FinishSearchIndex(const std::vector<int>* textOfRow) const
{
    if (textOfRow) {
        // The texts again in row order: a key then reads the rows of a group
        // one after another.
        std::vector<char16_t> chars(FSearchChars.size());
        std::vector<size_t> starts;
        starts.reserve(textOfRow->size() + 1);
        starts.push_back(0);
        char16_t* out = chars.data();
        for (const int text : *textOfRow) {
            for (size_t at = FSearchStarts[size_t(text)]; at < FSearchStarts[size_t(text) + 1]; ++at)
                *out++ = FSearchChars[at];
            starts.push_back(size_t(out - chars.data()));
        }
        FSearchChars.swap(chars);
        FSearchStarts.swap(starts);
    }
    // Rows by first character, stably: a counting sort over the 65,536 characters.
    const size_t rows = FSearchStarts.size() - 1;
    // Sizes are counted at index c + 1, so that after the running sum groupSizes[c] is where group
    // c begins.
    std::vector<int> groupSizes(0x10000 + 1, 0);
    for (size_t row = 0; row < rows; ++row)
        if (FSearchStarts[row + 1] > FSearchStarts[row])
            ++groupSizes[size_t(FSearchChars[FSearchStarts[row]]) + 1];
    for (size_t c = 1; c < groupSizes.size(); ++c)
        groupSizes[c] += groupSizes[c - 1];
    // The group starts are copied before groupSizes is used as per-group write cursors, which the
    // placement loop then advances.
    FSearchGroupStarts = groupSizes;
    FSearchRows.resize(size_t(groupSizes.back()));
    // Rows with empty text go into no group, so type-ahead can never reach them. For example,
    // texts "b", "a", "", "ab" give group 'a' = rows 1, 3 and group 'b' = row 0.
    for (size_t row = 0; row < rows; ++row)
        if (FSearchStarts[row + 1] > FSearchStarts[row])
            FSearchRows[size_t(groupSizes[FSearchChars[FSearchStarts[row]]]++)] = int(row);
    FSearchReady = true;
}

void TExplorerView::PrepareSearch() const
{
    if (FSearchReady || !ListReady)
        return;
    BuildSearchIndex();
}

// Matching ignores case and compares UTF-16 code units against the start of each row's text. Only
// the rows in the group of the prefix's first unit are scanned, in row order, so the first row
// that matches is returned. For "ab" over the texts above, row 1 is too short and row 3 is
// returned.
int TExplorerView::FindRow(const QString& prefix)
{
    // The typed prefix is published to the status even when no search can run.
    FSearchText = prefix;
    Notify([](IExplorerViewListener& l) { l.StatusChanged(); });
    if (!ListReady || prefix.isEmpty() || ListMode == ListModeNone)
        return -1;
    if (ListMode != ListModeFolders) {
        const TSortFieldRefList* sort = SortFieldsFor(ListMode);
        if (!sort || sort->IsEmpty())
            return -1;
    }
    PrepareSearch();
    const QString wanted = prefix.toLower();
    const char16_t* w = QStringView(wanted).utf16();
    const size_t n = size_t(wanted.size());
    // Indexing by w[0] relies on the empty prefix having already returned -1.
    const size_t first = size_t(w[0]);
    for (int i = FSearchGroupStarts[first]; i < FSearchGroupStarts[first + 1]; ++i) {
        const size_t row = size_t(FSearchRows[size_t(i)]);
        const size_t at = FSearchStarts[row];
        if (FSearchStarts[row + 1] - at >= n && std::equal(w, w + n, FSearchChars.data() + at))
            return int(row);
    }
    return -1;
}
