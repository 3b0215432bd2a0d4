#pragma once
// The explorer's view model: the folder tree (nodes made on first use), the
// item list (rows, columns, sort order, type-ahead), the status texts and the
// remembered expansion and selection. No window code: the main window shows
// what this computes and hands the user's gestures to it.

#include "Shared/cData.h"

#include <QHash>
#include <functional>
#include <memory>
#include <map>
#include <vector>

class TSettingsStore;

// What the caption sort of one long child list leaves behind for the next sort
// of that list: the captions in the order the nodes came (copied, so that the
// nodes' own strings go with the nodes), their sort keys and the order found.
// Captions that come again, in the same place or shifted, reuse their keys;
// when every caption comes again in the same place the order is reused as
// well, and when a few changed only those are sorted. Correctness rests on the
// captions alone, never on which objects the nodes stand for.
struct TCaptionSortMemo
{
    // Where caption i's text or key lies in its buffer. A caption changed in
    // place gets its text and key written at the end of the buffers, so
    // the buffers hold unused stretches until they are written afresh.
    struct TSpan
    {
        size_t Start = 0;
        size_t Length = 0;
    };
    QString Locale;                      // the collator the keys were made with
    std::vector<char16_t> Texts;         // the captions' texts
    std::vector<TSpan> TextSpans;        // caption i in the order the nodes came
    std::vector<uint8_t> Keys;           // the captions' sort keys
    std::vector<TSpan> KeySpans;
    std::vector<uint32_t> Order;         // the positions in sorted order

    size_t Count() const { return TextSpans.size(); }
    QStringView Text(size_t i) const
    {
        return QStringView(Texts.data() + TextSpans[i].Start, qsizetype(TextSpans[i].Length));
    }
};

// The captions of a child list compared with a memo's, in the same places,
// while the nodes were made (their strings then at hand): the positions that
// differ, unless there were too many to be worth a list.
struct TCaptionCheck
{
    bool TooMany = false;
    std::vector<uint32_t> Changed;
};

// ---------------------------------------------------------------- tree nodes

struct TExplorerNode;
// Asks early for the node some places ahead of nodes[i] and, with objects,
// for the object of a nearer one: the nodes of a sorted child list, and their
// objects, lie all over memory, and reading them one by one waits for each.
void PrefetchAhead(const std::vector<TExplorerNode*>& nodes, size_t i, bool objects);

// A node of the folder tree: one data object with its caption and images; its
// children are made when the node is first expanded or selected.
struct TExplorerNode
{
    TDataObject* Object = nullptr;
    TExplorerNode* Parent = nullptr;
    int Row = 0;  // position among the parent's children
    // The children the node would have without the quick search (-1: no search narrowed them).
    int AllChildren = -1;
    QString Caption;
    int ImageIndex = -1;
    int SelectedIndex = -1;
    int StateIndex = -1;  // -1 none
    bool HasChildren = false;
    bool IsItem = false;  // the object is a data item
    bool Loaded = false;
    bool Expanded = false;
    std::vector<TExplorerNode*> Children;  // held by the view's node store

    int ChildCount() const { return int(Children.size()); }
    TExplorerNode* Child(int row) const { return Children[size_t(row)]; }
};

// The nodes of one tree, made in blocks and freed all at once: a tree of a
// few hundred thousand nodes is not a few hundred thousand allocations.
class TExplorerNodeStore
{
public:
    TExplorerNode* New()
    {
        if (FUsed == BlockSize || FBlocks.empty()) {
            FBlocks.push_back(std::make_unique<TExplorerNode[]>(BlockSize));
            FUsed = 0;
        }
        return &FBlocks.back()[FUsed++];
    }
    void Clear()
    {
        FBlocks.clear();
        FUsed = 0;
    }

private:
    static constexpr size_t BlockSize = 2048;
    std::vector<std::unique_ptr<TExplorerNode[]>> FBlocks;
    size_t FUsed = 0;
};

// ---------------------------------------------------------------- remembered state

// One remembered node: its object's identifier (-1 for the root), whether the
// selected node is a direct child, and the children that were expanded.
struct TStateNode
{
    int ItemID = -1;
    bool HoldsSelection = false;
    std::vector<std::unique_ptr<TStateNode>> ExpandedChildren;
};

struct TState
{
    TStateNode Root;
    int SelectedItemID = -1;
    // The object of that row as it was (compared with the rows, never
    // followed): found without asking each row for its identifier.
    uintptr_t SelectedObject = 0;
    int SelectedNodeID = -1;

    TState() = default;
    TState(TState&&) = default;
    TState& operator=(TState&&) = default;

    void Reset()
    {
        Root = TStateNode();
        SelectedItemID = -1;
        SelectedObject = 0;
        SelectedNodeID = -1;
    }
};

// ---------------------------------------------------------------- list columns

// A column of the list as shown: caption, width and the identifier of its field
// (0 for the folder column, -1 for the caption column of an empty column list).
// A column whose width was never set (AutoWidth) is fitted to its texts when
// the list first shows rows; until then Width is a stand-in.
struct TListColumn
{
    QString Caption;
    int Width = 100;
    int Tag = -1;
    const TDataField* Field = nullptr;
    bool AutoWidth = false;
    // The width fitted to the texts, which filling the list widens; 0 when
    // the width is the user's own.
    int FittedWidth = 0;
};

// What the window is told about; every call comes after the model changed,
// except the two "About" calls, which come before.
class IExplorerViewListener
{
public:
    virtual ~IExplorerViewListener() = default;
    virtual void TreeAboutToBeReset() {}
    virtual void TreeReset() {}
    virtual void ChildrenAboutToBeInserted(TExplorerNode* /*parent*/, int /*count*/) {}
    virtual void ChildrenInserted(TExplorerNode* /*parent*/) {}
    virtual void NodeExpanded(TExplorerNode*) {}
    virtual void TreeSelectionChanged(TExplorerNode*) {}
    // The node's caption or images changed.
    virtual void NodeChanged(TExplorerNode*) {}
    // Rows, their order or the columns changed (columnsChanged says which).
    virtual void ListChanged(bool /*columnsChanged*/) {}
    virtual void RowSelected(int /*row*/) {}
    virtual void StatusChanged() {}
};

// ---------------------------------------------------------------- the view

// How the words of a quick search changed: not at all, only narrowing what
// the last ones found (every earlier word is part of a new one), or otherwise.
enum class TSearchChange { None, Narrower, Other };

// List modes: what the rows of the list are.
enum : int { ListModeNone = 0, ListModeFolders = 1, ListModeItems = 2, ListModeMusic = 3 };
// List view styles.
enum : int { ListStyleIcons = 0, ListStyleDetails = 3 };

// The generic explorer view: one item level, the main items of the collection.
class TExplorerView : protected ITreeSink
{
public:
    explicit TExplorerView(TRootItem* root);
    ~TExplorerView() override;

    TExplorerView(const TExplorerView&) = delete;
    TExplorerView& operator=(const TExplorerView&) = delete;

    void SetListener(IExplorerViewListener* listener) { FListener = listener; }
    TRootItem* Root() const { return FRoot; }
    // Shows another collection: detaches, then rebuilds with the root selected.
    void SetRoot(TRootItem* root);

    // ---- view state
    int ViewLevel = 2;
    int ListMode = ListModeItems;
    const TDataField* FolderField = nullptr;
    int GroupSortOrder = 1;
    bool ShowEmptyFolders = false;
    int ListViewStyle = ListStyleDetails;
    std::vector<TDataObject*> CurrentList;
    bool Updating = false;
    bool ListReady = false;
    // The item commands act on the selected tree node, not the list's row
    // (while the tree's pop-up menu is open).
    bool ItemFromTree = false;
    TState State;
    QString AppTitle;  // first half of the caption

    TExplorerNode* RootNode() const { return FRootNode; }
    TExplorerNode* SelectedNode() const { return FSelectedNode; }
    int SelectedRow() const { return FSelectedRow; }
    int RowCount() const { return FRowCount; }
    const std::vector<TListColumn>& Columns() const { return FColumns; }
    TLookupItemNone* NoneItem() const { return FNoneItem.get(); }

    TColumnFieldRefList ItemColumns;
    TSortFieldRefList ItemSortFields;
    TSortFieldRefList ItemIndexSortFields;
    TFilterFieldRefList ItemFilter;

    // ---- hooks of the collection kind
    virtual int ListModeFor(const TDataObject* object) const;
    virtual TDataItem* CurrentItem() const;
    virtual TColumnFieldRefList* ColumnsFor(int mode);
    virtual TSortFieldRefList* SortFieldsFor(int mode);
    virtual TFilterFieldRefList* FilterFor(int level);
    // Whether field may form the folders of a view of level: a lookup or
    // credit field of that level.
    virtual bool IsFolderFieldAllowed(const TDataField* field, int level) const;
    virtual void RestoreSettings(const TSettingsStore& store);
    virtual void SaveSettings(TSettingsStore& store);

    // ---- operations
    void RebuildTree();
    bool LoadChildren(TExplorerNode* node);
    void RefreshList();
    void SaveState();
    void RestoreState(TDataItem* album = nullptr);
    // The root node shows the collection's caption again (its file name changed).
    void UpdateRootCaption();
    void ResetState() { State.Reset(); }
    void RebuildColumns();
    void StoreColumns();
    void SortList();
    void SelectRow(int row);
    // Frees every node and empties the list, so that nothing refers to items
    // that a change is about to free. RebuildTree brings the view back.
    void Detach();

    // The reload cycle of a command that changes the collection: remembers the
    // state, detaches, runs change and then save, and rebuilds and restores in
    // every case, also when change or save raises (which is passed on after).
    void ReloadCycle(const std::function<void()>& change, const std::function<void()>& save,
                     const std::function<TDataItem*()>& albumToSelect = {});
    // A change of the collection and the tree's shape: forgets the state,
    // rebuilds, root selected.
    void Reshape();

    // ---- gestures
    void SelectNode(TExplorerNode* node);  // the user selected a node (nullptr: none)
    void SetExpanded(TExplorerNode* node, bool expanded);
    void SetSelectedRow(int row);          // the user selected a row (-1: none)
    void ColumnClick(int column);
    // Type-ahead: the first row whose text starts with prefix, or -1; also sets SearchText.
    int FindRow(const QString& prefix);
    void SetColumnWidth(int column, int width);
    // Fits the columns without a width of their own to the wider of their
    // header and the texts of the first sampleRows rows (textWidth measures a
    // text in pixels). Without rows only the header counts and the column
    // stays to be fitted again. Answers whether a width changed.
    bool FitColumnWidths(const std::function<int(const QString&)>& textWidth, int sampleRows = 200);
    // Widens the fitted columns so that the columns together fill available
    // pixels (back to their fitted widths when there is less room); the
    // folder list stretches its one column itself. Answers whether a width changed.
    bool FillColumnWidths(int available);
    // A column list entry with this width has no width of its own.
    static constexpr int AutoColumnWidth = -1;
    void MoveColumn(int from, int to);
    // A new folder field (nullptr none); refused (false) when not allowed.
    bool SetFolderField(const TDataField* field);
    void SetShowEmptyFolders(bool on);
    void SetListViewStyle(int style);
    void Up();
    void Refresh();
    // Moves one level down into the row's object (double click).
    void OpenRow(int row);
    // Tells the view that the filter of the current level changed.
    void FilterChanged() { ReshapeView(); }

    // ---- quick search
    // Narrows the tree and the list to the items that hold every word of text
    // (as the collection kind searches them); the folders and the filter
    // work on what is left. The first words remember the view's state, and an
    // empty text brings it back.
    void SetQuickSearch(const QString& text);
    QString QuickSearch() const { return FQuickSearch; }

    // ---- rows on demand and texts
    QString CellText(int row, int column) const;
    int RowImage(int row) const;
    // A mark the collection kind puts beside a row's image (0 none) and the
    // words that say what it means (the row's tooltip; empty for none).
    enum : int { RowMarkOnLoan = 1, RowMarkOverdue = 2, RowMarkWanted = 3 };
    virtual int RowMark(int /*row*/) const { return 0; }
    virtual QString RowNote(int /*row*/) const { return QString(); }
    TDataObject* RowObject(int row) const;
    // The column to mark in the header and its direction; -1 for none.
    int SortMarkerColumn() const;
    bool SortMarkerAscending() const;
    QString CountText() const { return FCountText; }
    QString FilterText() const { return FFilterText; }
    QString SearchText() const { return FSearchText; }
    QString Caption() const;
    // What the list shows in place of rows when the collection holds no items
    // at all (EmptyCollectionHint); an empty folder or a filter that matches
    // nothing shows nothing.
    QString EmptyListHint() const;
    QString EmptyCollectionHint;  // set by the collection kind
    // Builds the type-ahead index now (otherwise the first search after a list change does).
    void PrepareSearch() const;

    // The width of the list control, for the folder column.
    int ListWidth = 400;

    // Sort keys of node captions in the platform's tree ordering. With memo,
    // the keys and order of the list's previous sort are reused where the
    // captions did not change, and the memo is updated.
    // A check of the captions against the memo, made while the nodes were
    // made, spares comparing them again.
    static void SortByCaption(std::vector<TExplorerNode*>& nodes, TCaptionSortMemo* memo = nullptr,
                              const TCaptionCheck* check = nullptr);
    // The identifier of object's item; -1 for the root and the folders.
    static int IdOf(const TDataObject* object);
    // Reads a column list like TColumnFieldRefList::LoadFromStore and marks the
    // columns whose width is not stored (all of the default columns) as AutoColumnWidth.
    static void LoadColumns(TColumnFieldRefList& columns, const TSettingsStore& store, const QString& section);

protected:
    // ITreeSink: the nodes made by the items themselves.
    TTreeNode AddNode(TTreeNode parent, const QString& caption, int imageIndex, int selectedIndex,
                      TDataObject* object) override;
    void SetHasChildren(TTreeNode node, bool hasChildren) override;
    void SetStateImage(TTreeNode node, int stateIndex) override;

    virtual void FillRootItems(TExplorerNode* rootNode);
    virtual void FillFolderItems(TExplorerNode* folderNode, const TDataField& field, TLookupItem* folderItem);
    virtual void FillRootFolders(TExplorerNode* rootNode);
    // The title of the caption column shown when a column list is empty.
    virtual QString CaptionColumnTitle(int mode) const;

    // Adds the node of object under parent; withChildren adds its whole subtree at once.
    TExplorerNode* AddObject(TExplorerNode* parent, TDataObject* object, bool withChildren);
    // The folder node list for field: counts, sorted lookup list, [None] first.
    void AddFolders(TExplorerNode* rootNode, const TDataField& field, int noneCount);
    // Whether item holds no value in field, or holds value, with inheritance.
    static bool HoldsNoValue(const TDataItem& item, const TDataField& field);
    static bool Holds(const TDataItem& item, const TDataField& field, const TLookupItem* value);
    // Reads a folder field setting: none for 0, the field when allowed, else def.
    const TDataField* ReadFolderField(const TSettingsStore& store, const QString& key, int def, int level) const;
    // Called after the user chose another folder field.
    virtual void FolderFieldChanged() {}
    // A change of the tree's shape alone (level, folders, filter): Reshape
    // without telling the quick search that items changed.
    void ReshapeView();

    // ---- quick search hooks of the collection kind
    // The matcher of the words of text, or nullptr when there are none (or
    // the kind has no search); change says how they differ from the last ones.
    virtual const TItemFilter* SearchFor(const QString& /*text*/, TSearchChange& change)
    {
        change = TSearchChange::None;
        return nullptr;
    }
    // Items may have changed: the search's texts are to be read again.
    virtual void ItemsChanged() {}
    // Whether item is left by the quick search.
    bool Searched(const TDataItem& item) const { return !FSearch || FSearch->Passes(item); }
    // Notes how many children node would have without the quick search.
    void NoteAllChildren(TExplorerNode* node, int count) const { node->AllChildren = FSearch ? count : -1; }
    // The folder nodes under rootNode: count(filter, noneCount) counts the
    // folder values of the items that pass filter; with a quick search the
    // folders without a searched item are left out.
    void AddSearchedFolders(TExplorerNode* rootNode, const TItemFilter& filter,
                            const std::function<void(const TItemFilter&, int&)>& count);
    // Sorts the children being made for node (or made before) by caption.
    void SortChildrenByCaption(TExplorerNode* node);
    // The caption memo of node's children, when a sort left one.
    TCaptionSortMemo* MemoOf(const TExplorerNode* node);
    // Expands node (making its children); false when it has none.
    bool ExpandNode(TExplorerNode* node);
    void ChangeSelection(TExplorerNode* node);

    void Notify(const std::function<void(IExplorerViewListener&)>& call) const
    {
        if (FListener)
            call(*FListener);
    }

    TRootItem* FRoot;

private:
    void UpdateStatus();
    // The number of folder nodes AddFolders makes for these counts.
    int ShownFolderCount(const TDataField& field, int noneCount) const;
    // Frees the nodes and empties the list (Detach without telling the search).
    void DetachNodes();
    // A narrower search where the root lists the items: takes the items
    // that went out of the tree and the list, keeping their order, instead
    // of building them again. False when the tree has folders.
    bool NarrowInPlace();
    // Tells the window again of the expanded nodes under node (after a reset).
    void NotifyExpanded(TExplorerNode* node);
    void RecordState(const TExplorerNode* node, TStateNode& state) const;
    void RestoreNode(const TStateNode& state, TExplorerNode* node);
    void InvalidateSearch() const;
    // The text row is searched by: a folder's sort form, else the value of field.
    const QString& SearchTextOf(int row, const TDataField* field, QString& scratch) const;
    // The field rows of items are searched by: the first sort field (none: every text empty).
    const TDataField* SearchField() const;
    void BuildSearchIndex() const;
    // The type-ahead index is made in steps: the texts, in the order they
    // are read, then the index, given the text of each row when the texts
    // were not read in row order.
    void StartSearchTexts(size_t count) const;
    void AddSearchText(const QString& text) const;
    void FinishSearchIndex(const std::vector<int>* textOfRow) const;
    // The positions of CurrentList's rows in the order the last sort of the
    // items gave them (rows it did not hold last), or as they are when the
    // rows are mostly others. Only a hint to the sort, which compares them all.
    std::vector<uint32_t> HintedOrder() const;
    // The row of the remembered selected item, or -1.
    int RememberedRow() const;

    IExplorerViewListener* FListener = nullptr;
    TExplorerNodeStore FNodes;  // every node of the tree
    TExplorerNode* FRootNode = nullptr;
    std::unique_ptr<TLookupItemNone> FNoneItem;
    TExplorerNode* FSelectedNode = nullptr;
    TExplorerNode* FLoading = nullptr;  // node whose children are being made
    std::vector<TExplorerNode*> FStaged;
    // The caption memo of the node being loaded, if it has one, and the
    // check of the staged captions against it.
    TCaptionSortMemo* FLoadingMemo = nullptr;
    TCaptionCheck FLoadingCheck;
    bool FFullLoad = false;   // nodes made now get their children at once
    bool FResetting = false;  // inside a reset of the whole tree: no insertions announced
    int FSelectedRow = -1;
    int FRowCount = 0;
    int FColumnsMode = -1;  // the list mode FColumns were built for
    std::vector<TListColumn> FColumns;
    QString FCountText;
    QString FFilterText;
    QString FSearchText;
    QString FQuickSearch;
    const TItemFilter* FSearch = nullptr;  // the quick search's matcher while it has words
    TState FStateBeforeSearch;
    // Type-ahead index, made with the list's order: the rows' lower-cased
    // texts one after the other, and the rows grouped by the first character
    // of that text, each group in row order.
    mutable bool FSearchReady = false;
    mutable std::vector<char16_t> FSearchChars;
    mutable std::vector<size_t> FSearchStarts;     // row r's text is FSearchChars[FSearchStarts[r] .. [r + 1])
    mutable std::vector<int> FSearchRows;          // the rows, grouped by first character
    mutable std::vector<int> FSearchGroupStarts;   // the group of character c is FSearchRows[[c] .. [c + 1])
    // Row r of the list shows FRowsOf's child FRowNodes[r] (empty when the
    // rows are not a node's children, or not known to be).
    std::vector<uint32_t> FRowNodes;
    // Every row is a data item (known from the nodes, without asking the rows).
    bool FRowsAreItems = false;
    const TExplorerNode* FRowsOf = nullptr;
    // The rows of the last sort of the items (as they came, never followed)
    // and the place each one got.
    struct TListSortMemo
    {
        std::vector<uintptr_t> Rows;
        std::vector<uint32_t> Rank;
    } FListSortMemo;
    // The caption sorts of the long child lists, by the object of their parent
    // node and the view level (the root holds albums in one, tracks in the other).
    std::map<std::pair<const TDataObject*, int>, TCaptionSortMemo> FCaptionMemos;
};
