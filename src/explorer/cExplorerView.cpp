// The explorer's view model: the settings, the tree, the remembered state,
// the user's gestures and the quick search. The list's rows and the type-ahead
// are in cExplorerViewList.cpp, the caption sort in cExplorerViewSort.cpp.

#include "explorer/cExplorerView.h"

#include "platform/cSettingsStore.h"
#include "platform/cUserInterface.h"

#include <QCoreApplication>

#include <algorithm>
#include <exception>

namespace {

// Keeps a tree of explorer nodes over a root collection, either listing its items directly or
// grouping them into folders by a lookup field, and loads each node's children lazily. Children of
// the node being loaded are staged by AddNode and handed to listeners in one insertion, or folded
// into a whole-tree reset while RebuildTree runs; FLoading, FStaged, FLoadingMemo and
// FLoadingCheck are shared by LoadChildren and AddNode only for that span. Open and selected nodes
// are remembered by item identifier, so the usual order is SaveState, then Detach or RebuildTree,
// then RestoreState. The quick search either narrows the root's children in place or rebuilds the
// tree, and settings and column layouts go to and from a settings store.
const QString MainSection = QStringLiteral("fmMain");

// Sets a flag for a scope and puts back what it was on every path.
class TFlagGuard
{
public:
    // The old value is read before it is overwritten, so nested guards on one flag unwind in
    // reverse: an inner guard puts back the outer guard's value, and the outer one then puts back
    // the original.
    TFlagGuard(bool& flag, bool value) : FFlag(flag), FOld(flag) { FFlag = value; }
    ~TFlagGuard() { FFlag = FOld; }
    // A copy would put the old value back a second time when it is destroyed, undoing whatever was
    // set in between.
    TFlagGuard(const TFlagGuard&) = delete;
    TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
    // Held by reference, so the guard must not outlive the flag it guards.
    bool& FFlag;
    bool FOld;
};

// The child of node whose object has the identifier id; a hash is built for
// nodes with many children, so restoring a wide level stays linear.
class TChildFinder
{
public:
    explicit TChildFinder(const TExplorerNode& node) : FNode(node) {}

    // Up to 32 children are scanned each call; above that a hash is built on the first call and
    // reused by every later call on this finder. For example, restoring 50 open children under a
    // node of 1000 builds one hash of 1000 entries instead of running 50 scans. The scan also
    // returns the first match, so both paths agree on duplicates. An identifier that is absent
    // gives nullptr.
    TExplorerNode* Find(int id)
    {
        if (FNode.ChildCount() <= 32) {
            for (const auto& c : FNode.Children)
                if (TExplorerView::IdOf(c->Object) == id)
                    return c;
            return nullptr;
        }
        if (!FBuilt) {
            FBuilt = true;
            FById.reserve(FNode.ChildCount());
            for (const auto& c : FNode.Children)
                FById.emplace(TExplorerView::IdOf(c->Object), c);  // keeps the first of equal identifiers
        }
        return FById.value(id, nullptr);
    }

private:
    const TExplorerNode& FNode;
    bool FBuilt = false;
    QHash<int, TExplorerNode*> FById;
};

} // namespace

// Asks the processor to fetch the node 32 places ahead and, when objects is set, the object of the
// node 16 places ahead. The node at i+16 was requested 16 iterations earlier, so it is likely in
// cache when its Object pointer is read. On compilers without __builtin_prefetch this does
// nothing.
void PrefetchAhead(const std::vector<TExplorerNode*>& nodes, size_t i, bool objects)
{
#if defined(__GNUC__)
    if (i + 32 < nodes.size())
        __builtin_prefetch(nodes[i + 32]);
    if (objects && i + 16 < nodes.size())
        __builtin_prefetch(nodes[i + 16]->Object);
#else
    (void)nodes;
    (void)i;
    (void)objects;
#endif
}

// ---------------------------------------------------------------- construction

TExplorerView::TExplorerView(TRootItem* root)
    : ItemFilter(root), FRoot(root), FNoneItem(std::make_unique<TLookupItemNone>())
{
    FNoneItem->Name = QCoreApplication::translate("TExplorerView", "[None]");
    // -2 differs from the -1 that IdOf returns for non-items and that the remembered state uses
    // for the root.
    FNoneItem->ID = -2;
}

TExplorerView::~TExplorerView() = default;

// -1 for a null object or one that is not a data item.
int TExplorerView::IdOf(const TDataObject* object)
{
    const TDataItem* item = object ? object->AsDataItem() : nullptr;
    return item ? item->GetID() : -1;
}

void TExplorerView::SetRoot(TRootItem* root)
{
    // Detaching first lets listeners drop nodes that point into the old collection before FRoot
    // changes.
    Detach();
    FCaptionMemos.clear();  // the captions of another collection
    // The state saved before a search names items of the old collection.
    FStateBeforeSearch.Reset();
    FRoot = root;
    FilterFor(2)->SetRoot(root);
    FilterFor(3)->SetRoot(root);
    Reshape();
}

// ---------------------------------------------------------------- hooks

int TExplorerView::ListModeFor(const TDataObject* object) const
{
    // The root lists folders when a folder field is set and items otherwise; a folder, [None]
    // included, lists items; anything else lists nothing.
    if (object && object == FRoot)
        return FolderField ? ListModeFolders : ListModeItems;
    if (dynamic_cast<const TLookupItem*>(object))
        return ListModeItems;
    return ListModeNone;
}

// In the item and music modes a selected row wins over the tree node, unless ItemFromTree is set;
// a row past the end of CurrentList gives nullptr. Otherwise the node's own object is used.
// Folders are never the current item, even when reached through a row.
TDataItem* TExplorerView::CurrentItem() const
{
    if (!FSelectedNode)
        return nullptr;
    TDataObject* object = FSelectedNode->Object;
    if ((ListMode == ListModeItems || ListMode == ListModeMusic) && FSelectedRow >= 0 && !ItemFromTree) {
        object = FSelectedRow < int(CurrentList.size()) ? CurrentList[size_t(FSelectedRow)] : nullptr;
    } else if (!object || !object->AsDataItem()) {
        return nullptr;
    }
    if (!object || dynamic_cast<TLookupItem*>(object))
        return nullptr;
    return object->AsDataItem();
}

// Only the item mode has columns and sort fields; the other modes get nullptr.
TColumnFieldRefList* TExplorerView::ColumnsFor(int mode)
{
    return mode == ListModeItems ? &ItemColumns : nullptr;
}

TSortFieldRefList* TExplorerView::SortFieldsFor(int mode)
{
    return mode == ListModeItems ? &ItemSortFields : nullptr;
}

// Every level shares the one ItemFilter.
TFilterFieldRefList* TExplorerView::FilterFor(int)
{
    return &ItemFilter;
}

bool TExplorerView::IsFolderFieldAllowed(const TDataField* field, int level) const
{
    return dynamic_cast<const TLookupDataField*>(field) && field->HasLevel(level);
}

QString TExplorerView::CaptionColumnTitle(int) const
{
    return QCoreApplication::translate("TExplorerView", "Item");
}

// A stored 0 means no folder field and returns nullptr without consulting def. A stored identifier
// that no longer resolves, or names a field not allowed at the level, falls back to def. For
// example, stored 17 for a deleted field gives resolve(17) = nullptr, then resolve(def);
// RestoreSettings passes def 0, so the result is no folder field.
const TDataField* TExplorerView::ReadFolderField(const TSettingsStore& store, const QString& key, int def,
                                                 int level) const
{
    const TGlobalDataFieldList* catalogue = FieldCatalogue();
    const auto resolve = [&](int id) -> const TDataField* {
        return id == 0 || !catalogue ? nullptr : catalogue->FieldByID(id);
    };
    const int id = store.ReadInteger(MainSection, key, def);
    if (id == 0)
        return nullptr;
    const TDataField* field = resolve(id);
    if (field && IsFolderFieldAllowed(field, level))
        return field;
    field = resolve(def);
    return field && IsFolderFieldAllowed(field, level) ? field : nullptr;
}

void TExplorerView::RestoreSettings(const TSettingsStore& store)
{
    FolderField = ReadFolderField(store, QStringLiteral("ItemGroupField"), 0, 2);
    // Only a stored 0 gives icons; anything else, including the default 3 when nothing is stored,
    // gives details.
    ListViewStyle = store.ReadInteger(MainSection, QStringLiteral("ListViewStyle"), 3) == 0 ? ListStyleIcons
                                                                                           : ListStyleDetails;
    // Any negative value reads as -1, anything else, 0 included, as 1.
    GroupSortOrder = store.ReadInteger(MainSection, QStringLiteral("GroupSortOrder"), 1) < 0 ? -1 : 1;
    ShowEmptyFolders = store.ReadBool(MainSection, QStringLiteral("Show Empty Folders"), false);
    LoadColumns(ItemColumns, store, QStringLiteral("ItemColumnFields"));
    ItemSortFields.FreeAll();
    ItemSortFields.LoadFromStore(store, QStringLiteral("ItemSortFields"));
    ItemIndexSortFields.FreeAll();
    ItemIndexSortFields.LoadFromStore(store, QStringLiteral("ItemIndexSortFields"));
    ItemFilter.FreeAll();
    ItemFilter.LoadFromStore(store, QStringLiteral("ItemFilterFields"));
}

// With no stored entries the columns are the defaults, and each gets the automatic width.
// Otherwise the stored entries are walked in order against the loaded columns. An entry whose
// field is missing, or is not the next column's field, is skipped without moving to the next
// column, and a matched entry with no stored Width gets the automatic width. For example, entries
// [Title, deleted field, Year] over columns [Title, Year] match Title at n=0, skip n=1, and match
// Year at n=2.
void TExplorerView::LoadColumns(TColumnFieldRefList& columns, const TSettingsStore& store, const QString& section)
{
    columns.FreeAll();
    columns.LoadFromStore(store, section);
    const int count = TDataFieldRefList::ReadCount(store, section);
    if (count == 0) {
        // The default columns: nobody chose their widths yet.
        for (int i = 0; i < columns.Count(); ++i)
            columns.Column(i)->Width = AutoColumnWidth;
        return;
    }
    // The entries that were read, in order, are the list's columns.
    int column = 0;
    for (int n = 0; n < count && column < columns.Count(); ++n) {
        const QString entry = TDataFieldRefList::EntrySection(section, n);
        const TDataField* field = TDataFieldRefList::ReadField(store, entry);
        if (!field || columns.Column(column)->Field != field)
            continue;
        if (!store.ValueExists(entry, QStringLiteral("Width")))
            columns.Column(column)->Width = AutoColumnWidth;
        ++column;
    }
}

namespace {

void SaveList(TSettingsStore& store, const TDataFieldRefList& list, const QString& section)
{
    // A shorter list must not leave the entries of a longer one behind.
    store.DeleteSection(section);
    list.SaveToStore(store, section);
}

} // namespace

void TExplorerView::SaveSettings(TSettingsStore& store)
{
    // The columns as shown are copied into ItemColumns first, so the saved list is the current
    // layout.
    StoreColumns();
    // The batch lives to the end of the method and so spans every write below.
    TSettingsStore::TBatch batch(store);
    // 0 is written for no folder field, which ReadFolderField reads back as none.
    store.WriteInteger(MainSection, QStringLiteral("ItemGroupField"), FolderField ? FolderField->ID : 0);
    store.WriteInteger(MainSection, QStringLiteral("ListViewStyle"), ListViewStyle);
    store.WriteInteger(MainSection, QStringLiteral("GroupSortOrder"), GroupSortOrder);
    store.WriteBool(MainSection, QStringLiteral("Show Empty Folders"), ShowEmptyFolders);
    SaveList(store, ItemColumns, QStringLiteral("ItemColumnFields"));
    SaveList(store, ItemSortFields, QStringLiteral("ItemSortFields"));
    SaveList(store, ItemIndexSortFields, QStringLiteral("ItemIndexSortFields"));
    SaveList(store, ItemFilter, QStringLiteral("ItemFilterFields"));
}

// ---------------------------------------------------------------- tree sink

TTreeNode TExplorerView::AddNode(TTreeNode parent, const QString& caption, int imageIndex, int selectedIndex,
                                 TDataObject* object)
{
    // Nodes added while a whole subtree is being loaded are marked Loaded, so LoadChildren does
    // not load them a second time.
    TExplorerNode* n = FNodes.New();
    n->Object = object;
    n->IsItem = object && object->AsDataItem();
    n->Caption = caption;
    n->ImageIndex = imageIndex;
    n->SelectedIndex = selectedIndex;
    n->Loaded = FFullLoad;
    auto* p = static_cast<TExplorerNode*>(parent);
    n->Parent = p;
    // The children of the node being loaded are announced to the window all at
    // once when they are complete; deeper nodes are not visible before that.
    std::vector<TExplorerNode*>& into = p == FLoading ? FStaged : p->Children;
    // Each staged caption is compared with the remembered caption at the same index, a caption
    // past the memo's end counting as changed. Checking stops once the changes exceed a 64th of
    // the memo. For example, a memo of 640 captions allows 10, and the 11th change sets TooMany; a
    // memo under 64 captions allows none, so the first change sets it.
    if (p == FLoading && FLoadingMemo && !FLoadingCheck.TooMany) {
        const size_t i = FStaged.size();
        if (i >= FLoadingMemo->Count() || FLoadingMemo->Text(i) != QStringView(caption)) {
            FLoadingCheck.Changed.push_back(uint32_t(i));
            FLoadingCheck.TooMany = FLoadingCheck.Changed.size() > FLoadingMemo->Count() / 64;
        }
    }
    // Row is the index among siblings; a staged node keeps it, since FStaged becomes the Children
    // list unchanged.
    n->Row = int(into.size());
    into.push_back(n);
    return n;
}

// A null node is ignored.
void TExplorerView::SetHasChildren(TTreeNode node, bool hasChildren)
{
    if (node)
        static_cast<TExplorerNode*>(node)->HasChildren = hasChildren;
}

void TExplorerView::SetStateImage(TTreeNode node, int stateIndex)
{
    if (node)
        static_cast<TExplorerNode*>(node)->StateIndex = stateIndex;
}

TExplorerNode* TExplorerView::AddObject(TExplorerNode* parent, TDataObject* object, bool withChildren)
{
    // FFullLoad holds withChildren only while this object is added, and goes back even if
    // AddToTree throws.
    TFlagGuard full(FFullLoad, withChildren);
    auto* node = static_cast<TExplorerNode*>(object->AddToTree(*this, parent));
    // Children are added only when AddToTree produced a node.
    if (node && withChildren)
        object->AddChildrenToTree(*this, node);
    return node;
}

// ---------------------------------------------------------------- filling

bool TExplorerView::HoldsNoValue(const TDataItem& item, const TDataField& field)
{
    // With the same inheritance as the folder counts, so that an item is
    // listed under [None] exactly when it was counted there.
    if (field.Kind() == TFieldKind::Credit) {
        // A missing credit list counts as no value, as does a list without a credit for this
        // field.
        const TCreditList* credits = item.GetValueAsCreditList(field, true);
        return !credits || credits->HasNoCredit(field.ID);
    }
    return item.GetValueAsLookupItem(field, true) == nullptr;
}

bool TExplorerView::Holds(const TDataItem& item, const TDataField& field, const TLookupItem* value)
{
    return item.LookupItemUsed(field, value, true, false);
}

// Nodes are made only for items that pass both the filter and the search, while all counts those
// that pass the filter alone. For example, 100 items pass the filter and 12 match the search: 12
// nodes, and NoteAllChildren gets 100. When sort fields are set, the collection's main list itself
// is sorted in place.
void TExplorerView::FillRootItems(TExplorerNode* rootNode)
{
    TDataList* list = FRoot->MainList.get();
    // An empty sort list keeps the collection's own order.
    if (const TSortFieldRefList* sort = SortFieldsFor(ListModeItems); sort && !sort->IsEmpty())
        list->Sort(sort->Keys());
    const TPreparedFilter filter(*FilterFor(2));
    int all = 0;
    for (int i = 0; i < list->Count(); ++i)
        if (filter.Passes(*list->Item(i)) && (++all, Searched(*list->Item(i))))
            AddObject(rootNode, list->Item(i), false);
    NoteAllChildren(rootNode, all);
}

// The [None] folder takes the items with no value in the field; any other folder takes those that
// hold its value. The folder's nodes are then sorted by caption, not left in collection order.
void TExplorerView::FillFolderItems(TExplorerNode* folderNode, const TDataField& field, TLookupItem* folderItem)
{
    const TPreparedFilter filter(*FilterFor(2));
    const bool none = folderItem == FNoneItem.get();
    TDataList* list = FRoot->MainList.get();
    int all = 0;
    for (int i = 0; i < list->Count(); ++i) {
        TDataItem* item = list->Item(i);
        if (filter.Passes(*item) && (none ? HoldsNoValue(*item, field) : Holds(*item, field, folderItem)) &&
            (++all, Searched(*item)))
            AddObject(folderNode, item, false);
    }
    NoteAllChildren(folderNode, all);
    SortChildrenByCaption(folderNode);
}

// The counting is passed as a callback so AddSearchedFolders can run it once with the level's
// filter and once combined with the search.
void TExplorerView::FillRootFolders(TExplorerNode* rootNode)
{
    const TPreparedFilter filter(*FilterFor(ViewLevel));
    AddSearchedFolders(rootNode, filter, [this](const TItemFilter& passing, int& noneCount) {
        FRoot->CountLookupUsage(*FolderField, &passing, noneCount, true, false);
    });
}

namespace {

// Passes what both filters pass.
class TBothFilters : public TItemFilter
{
public:
    // Both filters are held by reference and must outlive this object; the second is not asked
    // when the first fails.
    TBothFilters(const TItemFilter& first, const TItemFilter& second) : FFirst(first), FSecond(second) {}
    bool Passes(const TDataItem& item) const override { return FFirst.Passes(item) && FSecond.Passes(item); }

private:
    const TItemFilter& FFirst;
    const TItemFilter& FSecond;
};

} // namespace

// With a search, the first count, through the filter alone, gives the number of folders shown
// without the search for NoteAllChildren; the count is then run again through filter and search,
// and the folders are added after that second run. noneCount is zeroed before each run.
void TExplorerView::AddSearchedFolders(TExplorerNode* rootNode, const TItemFilter& filter,
                                       const std::function<void(const TItemFilter&, int&)>& count)
{
    int noneCount = 0;
    count(filter, noneCount);
    if (FSearch) {
        NoteAllChildren(rootNode, ShownFolderCount(*FolderField, noneCount));
        noneCount = 0;
        count(TBothFilters(filter, *FSearch), noneCount);
    }
    AddFolders(rootNode, *FolderField, noneCount);
}

// With empty folders shown, every value plus [None]; otherwise [None] only when noneCount is
// positive, plus each value whose UseCount is positive. For example, 5 values of which 2 are used
// and noneCount 3 give 3.
int TExplorerView::ShownFolderCount(const TDataField& field, int noneCount) const
{
    const TLookupList* list = FRoot->GetLookupList(field);
    const int values = list ? list->Count() : 0;
    if (ShowEmptyFolders)
        return 1 + values;
    int shown = noneCount > 0 ? 1 : 0;
    for (int i = 0; i < values; ++i)
        shown += list->Lookup(i)->UseCount > 0 ? 1 : 0;
    return shown;
}

// The same conditions as ShownFolderCount, so the folders added match the number counted. [None]
// comes first, then the values in the order the list is re-sorted into in place.
void TExplorerView::AddFolders(TExplorerNode* rootNode, const TDataField& field, int noneCount)
{
    if (ShowEmptyFolders || noneCount > 0)
        AddObject(rootNode, FNoneItem.get(), false);
    TLookupList* list = FRoot->GetLookupList(field);
    if (!list)
        return;
    list->SortBy(4, 1);
    for (int i = 0; i < list->Count(); ++i) {
        TLookupItem* item = list->Lookup(i);
        if (ShowEmptyFolders || item->UseCount > 0)
            AddObject(rootNode, item, false);
    }
}

// ---------------------------------------------------------------- tree

void TExplorerView::Detach()
{
    // ItemsChanged runs before the nodes are freed.
    ItemsChanged();
    DetachNodes();
}

void TExplorerView::DetachNodes()
{
    // Listeners hear of the reset before the nodes are freed, and the root and selection are
    // cleared first, so no pointer to a freed node is kept here.
    Notify([](IExplorerViewListener& l) { l.TreeAboutToBeReset(); });
    FSelectedNode = nullptr;
    FRootNode = nullptr;
    FNodes.Clear();
    Notify([](IExplorerViewListener& l) { l.TreeReset(); });
    CurrentList.clear();
    FRowNodes.clear();
    FRowsAreItems = false;
    FRowCount = 0;
    FSelectedRow = -1;
    ListReady = false;
    InvalidateSearch();
    Notify([](IExplorerViewListener& l) { l.ListChanged(false); });
}

// The tree is built from nothing: the search is worked out again against the collection as it is
// now, and the root's children are loaded inside a single reset.
void TExplorerView::RebuildTree()
{
    DetachNodes();
    if (FSearch) {
        // The search's answer for the collection as it is now.
        TSearchChange change;
        FSearch = SearchFor(FQuickSearch, change);
    }
    {
        TBusyCursor busy;
        TFlagGuard updating(Updating, true);
        Notify([](IExplorerViewListener& l) { l.TreeAboutToBeReset(); });
        FRootNode = FNodes.New();
        FRootNode->Object = FRoot;
        FRootNode->Caption = FRoot->GetCaption();
        // The root is made here rather than through AddNode; HasChildren is set so LoadChildren
        // tries to fill it.
        FRootNode->ImageIndex = 4;
        FRootNode->SelectedIndex = 4;
        FRootNode->HasChildren = true;
        // FResetting keeps LoadChildren from announcing the root's children one by one, since
        // TreeReset covers them.
        TFlagGuard resetting(FResetting, true);
        try {
            LoadChildren(FRootNode);
        } catch (...) {
            // Listeners still get TreeReset, so they are not left between the two halves of a
            // reset; the guards put Updating and FResetting back as the exception leaves.
            Notify([](IExplorerViewListener& l) { l.TreeReset(); });
            throw;
        }
        FRootNode->Expanded = FRootNode->HasChildren;
        Notify([](IExplorerViewListener& l) { l.TreeReset(); });
    }
    // The expansion is announced after TreeReset, once listeners know the root node.
    if (FRootNode->Expanded)
        Notify([&](IExplorerViewListener& l) { l.NodeExpanded(FRootNode); });
    RefreshList();
}

// Loads a node's children once and reports whether it has any. The root gets folders or items, a
// folder gets its items only while a folder field is set, and any other object adds its whole
// subtree with every node marked loaded. On an exception the shared loading state is cleared and
// the staged nodes dropped; Loaded stays false, so a later call tries again.
bool TExplorerView::LoadChildren(TExplorerNode* node)
{
    if (!node || !node->Object)
        return false;
    if (!node->Loaded) {
        TBusyCursor busy;
        TFlagGuard updating(Updating, true);
        FLoading = node;
        FStaged.clear();
        FLoadingMemo = MemoOf(node);
        FLoadingCheck = TCaptionCheck();
        try {
            TDataObject* object = node->Object;
            if (object == FRoot) {
                if (FolderField)
                    FillRootFolders(node);
                else
                    FillRootItems(node);
            } else if (auto* folder = dynamic_cast<TLookupItem*>(object)) {
                if (FolderField)
                    FillFolderItems(node, *FolderField, folder);
            } else {
                TFlagGuard full(FFullLoad, true);
                object->AddChildrenToTree(*this, node);
            }
        } catch (...) {
            FLoading = nullptr;
            FLoadingMemo = nullptr;
            FStaged.clear();
            throw;
        }
        FLoading = nullptr;
        FLoadingMemo = nullptr;
        node->Loaded = true;
        if (!FStaged.empty()) {
            const bool announce = !FResetting;
            const int count = int(FStaged.size());
            if (announce)
                Notify([&](IExplorerViewListener& l) { l.ChildrenAboutToBeInserted(node, count); });
            node->Children = std::move(FStaged);
            // A moved-from vector is valid but its contents are unspecified, so it is emptied for
            // the next load.
            FStaged.clear();
            if (announce)
                Notify([&](IExplorerViewListener& l) { l.ChildrenInserted(node); });
        }
    }
    // Worked out again even for a node loaded earlier, so a node that was marked as having
    // children but got none ends up with HasChildren false.
    node->HasChildren = !node->Children.empty();
    return node->HasChildren;
}

// Returns false for a node without children; NodeExpanded is sent only when the node was not
// already expanded.
bool TExplorerView::ExpandNode(TExplorerNode* node)
{
    if (!node || !LoadChildren(node))
        return false;
    if (!node->Expanded) {
        node->Expanded = true;
        Notify([&](IExplorerViewListener& l) { l.NodeExpanded(node); });
    }
    return true;
}

// Notifies even when the node is unchanged; unlike SelectNode it does not refresh the list.
void TExplorerView::ChangeSelection(TExplorerNode* node)
{
    FSelectedNode = node;
    Notify([&](IExplorerViewListener& l) { l.TreeSelectionChanged(node); });
}

// ---------------------------------------------------------------- remembered state

void TExplorerView::SaveState()
{
    TBusyCursor busy;
    State.Reset();
    // The selected row is recorded by identifier and by object address.
    if (!CurrentList.empty() && FSelectedRow >= 0 && FSelectedRow < int(CurrentList.size())) {
        State.SelectedItemID = IdOf(CurrentList[size_t(FSelectedRow)]);
        State.SelectedObject = reinterpret_cast<uintptr_t>(CurrentList[size_t(FSelectedRow)]);
    }
    if (FSelectedNode)
        State.SelectedNodeID = FSelectedNode == FRootNode ? -1 : IdOf(FSelectedNode->Object);
    if (FRootNode)
        RecordState(FRootNode, State.Root);
}

// Mirrors only the expanded branches. HoldsSelection marks the parent of the selected node: with a
// root folder selected, the root's state holds it. With the root itself selected, no state node
// holds it, and RestoreState falls back to selecting the root.
void TExplorerView::RecordState(const TExplorerNode* node, TStateNode& state) const
{
    state.ItemID = node == FRootNode ? -1 : IdOf(node->Object);
    state.HoldsSelection = FSelectedNode && FSelectedNode->Parent == node;
    for (size_t i = 0; i < node->Children.size(); ++i) {
        PrefetchAhead(node->Children, i, false);
        if (const TExplorerNode* c = node->Children[i]; c->Expanded) {
            state.ExpandedChildren.push_back(std::make_unique<TStateNode>());
            RecordState(c, *state.ExpandedChildren.back());
        }
    }
}

void TExplorerView::RestoreNode(const TStateNode& state, TExplorerNode* node)
{
    // Expanding loads the children the finder searches.
    ExpandNode(node);
    TChildFinder finder(*node);
    if (state.HoldsSelection)
        if (TExplorerNode* selected = finder.Find(State.SelectedNodeID))
            ChangeSelection(selected);
    // A child that is no longer found, deleted or filtered out, is skipped with its whole
    // remembered subtree.
    for (const auto& child : state.ExpandedChildren)
        if (TExplorerNode* found = finder.Find(child->ItemID))
            RestoreNode(*child, found);
}

// Updating keeps selection changes from refreshing the list during the restore; the list is
// refreshed once at the end. With an album at view level 2, the folder holding the album's value,
// or [None], is opened and selected over whatever was restored; the root is used when no folder
// node matches or no folder field is set. The album then replaces the remembered row, so the
// selected-row fields of State name it.
void TExplorerView::RestoreState(TDataItem* album)
{
    if (!FRootNode)
        return;
    {
        TBusyCursor busy;
        TFlagGuard updating(Updating, true);
        FSelectedNode = nullptr;
        RestoreNode(State.Root, FRootNode);
        if (album && ViewLevel == 2) {
            TExplorerNode* node = FRootNode;
            if (FolderField) {
                TLookupItem* value = album->GetValueAsLookupItem(*FolderField, true);
                TDataObject* folder = value ? static_cast<TDataObject*>(value) : FNoneItem.get();
                for (const auto& c : node->Children)
                    if (c->Object == folder) {
                        node = c;
                        break;
                    }
            }
            ExpandNode(node);
            ChangeSelection(node);
        }
        if (!FSelectedNode)
            ChangeSelection(FRootNode);
    }
    if (album) {
        State.SelectedItemID = album->GetID();
        State.SelectedObject = reinterpret_cast<uintptr_t>(static_cast<TDataObject*>(album));
    }
    RefreshList();
}

void TExplorerView::ReloadCycle(const std::function<void()>& change, const std::function<void()>& save,
                                const std::function<TDataItem*()>& albumToSelect)
{
    // The state is saved while the tree still exists, and the tree is detached before change runs,
    // so no node points into data being changed.
    SaveState();
    Detach();
    std::exception_ptr error;
    TDataItem* album = nullptr;
    try {
        if (change)
            change();
        if (albumToSelect)
            album = albumToSelect();
        if (save)
            save();
    } catch (...) {
        // If change throws, album stays nullptr and save is not called; the exception is rethrown
        // only after the tree is rebuilt and restored.
        error = std::current_exception();
    }
    // The tree comes back whatever happened, so nothing is left detached.
    RebuildTree();
    RestoreState(album);
    if (error)
        std::rethrow_exception(error);
}

void TExplorerView::UpdateRootCaption()
{
    if (!FRootNode)
        return;
    FRootNode->Caption = FRoot->GetCaption();
    Notify([this](IExplorerViewListener& l) { l.NodeChanged(FRootNode); });
}

// Differs from ReshapeView only in calling ItemsChanged first.
void TExplorerView::Reshape()
{
    ItemsChanged();
    ReshapeView();
}

void TExplorerView::ReshapeView()
{
    // ResetState runs before the rebuild, so RestoreState has nothing saved here to bring back.
    ResetState();
    RebuildTree();
    RestoreState(nullptr);
}

// ---------------------------------------------------------------- gestures

void TExplorerView::SelectNode(TExplorerNode* node)
{
    // Ignored while Updating is set, so selection changes that come in during a rebuild, restore
    // or row opening do not refresh the list; those paths refresh once themselves.
    if (Updating || node == FSelectedNode)
        return;
    FSelectedNode = node;
    RefreshList();
}

void TExplorerView::SetExpanded(TExplorerNode* node, bool expanded)
{
    if (!node)
        return;
    // The node stays collapsed when it has no children; no NodeExpanded is sent here, unlike
    // ExpandNode.
    if (expanded)
        node->Expanded = LoadChildren(node);
    else
        node->Expanded = false;
}

void TExplorerView::SetSelectedRow(int row)
{
    // A row outside CurrentList means no selection, -1.
    FSelectedRow = row >= 0 && row < int(CurrentList.size()) ? row : -1;
}

// A width the user set turns off both the fitting and the sharing of spare room for that column.
void TExplorerView::SetColumnWidth(int column, int width)
{
    if (column >= 0 && column < int(FColumns.size())) {
        FColumns[size_t(column)].Width = width;
        FColumns[size_t(column)].AutoWidth = false;
        FColumns[size_t(column)].FittedWidth = 0;
    }
}

// own sums the widths of columns that were not fitted, fitted sums the fitted widths, and the room
// left is shared in proportion, rounded down. For example, 800 available, own 200 and fitted
// columns of 100 and 300 leave 200: widths 150 and 450. Too little room gives the fitted widths
// back. Returns whether any width changed.
bool TExplorerView::FillColumnWidths(int available)
{
    if (ListMode == ListModeFolders)
        return false;
    int own = 0, fitted = 0;
    for (const TListColumn& c : FColumns)
        (c.FittedWidth > 0 ? fitted : own) += c.FittedWidth > 0 ? c.FittedWidth : c.Width;
    if (fitted == 0)
        return false;
    // The room left is shared in proportion to the fitted widths.
    const qint64 room = std::max(0, available - own - fitted);
    bool changed = false;
    for (TListColumn& c : FColumns) {
        if (c.FittedWidth <= 0)
            continue;
        const int width = c.FittedWidth + int(room * c.FittedWidth / fitted);
        changed = changed || width != c.Width;
        c.Width = width;
    }
    return changed;
}

// Each automatic column gets the widest of its header plus 28 and its sampled cells plus 12, plus
// 20 more in the first column, clamped to 40 to 360. A header of 50 and a first-column cell of 100
// give max(78, 132) = 132. Sampling stops once the width reaches 360. Returns whether any width
// changed.
bool TExplorerView::FitColumnWidths(const std::function<int(const QString&)>& textWidth, int sampleRows)
{
    if (!ListReady || ListMode == ListModeFolders || ListViewStyle == ListStyleIcons)
        return false;
    // Room for the cell margins and, in the header, the sort marker; the
    // first column also shows the row's image. A long text is cut rather than
    // pushing the other columns out of sight.
    constexpr int CellMargin = 12, HeaderMargin = 28, ImageRoom = 20, MinWidth = 40, MaxWidth = 360;
    const int rows = std::min(FRowCount, std::max(0, sampleRows));
    bool changed = false;
    for (size_t column = 0; column < FColumns.size(); ++column) {
        TListColumn& c = FColumns[column];
        if (!c.AutoWidth)
            continue;
        int width = textWidth(c.Caption) + HeaderMargin;
        const int extra = CellMargin + (column == 0 ? ImageRoom : 0);
        for (int row = 0; row < rows && width < MaxWidth; ++row)
            width = std::max(width, textWidth(CellText(row, int(column))) + extra);
        width = std::clamp(width, MinWidth, MaxWidth);
        changed = changed || width != c.Width;
        // Setting FittedWidth too lets FillColumnWidths then widen the column into spare room.
        c.Width = c.FittedWidth = width;
        c.AutoWidth = FRowCount == 0;  // fitted to the header only: fitted again once there are rows
    }
    return changed;
}

// to is an index into the list after the column is removed: moving 0 to 2 turns [A, B, C] into [B,
// C, A].
void TExplorerView::MoveColumn(int from, int to)
{
    const int n = int(FColumns.size());
    if (from < 0 || from >= n || to < 0 || to >= n || from == to)
        return;
    TListColumn c = FColumns[size_t(from)];
    FColumns.erase(FColumns.begin() + from);
    FColumns.insert(FColumns.begin() + to, c);
    Notify([](IExplorerViewListener& l) { l.ListChanged(true); });
}

bool TExplorerView::SetFolderField(const TDataField* field)
{
    // nullptr, meaning no folders, is accepted at any level; a field not allowed returns false and
    // nothing changes.
    if (field && !IsFolderFieldAllowed(field, ViewLevel))
        return false;
    // The same field reports success without rebuilding.
    if (field == FolderField)
        return true;
    FolderField = field;
    FolderFieldChanged();
    ReshapeView();
    return true;
}

void TExplorerView::SetShowEmptyFolders(bool on)
{
    if (on == ShowEmptyFolders)
        return;
    ShowEmptyFolders = on;
    ReshapeView();
}

void TExplorerView::SetListViewStyle(int style)
{
    // Any style but icons becomes details; the typed search text is cleared because it belonged to
    // the list as it was shown.
    ListViewStyle = style == ListStyleIcons ? ListStyleIcons : ListStyleDetails;
    FSearchText.clear();
    Notify([](IExplorerViewListener& l) { l.ListChanged(false); });
    Notify([](IExplorerViewListener& l) { l.StatusChanged(); });
}

void TExplorerView::Up()
{
    // Nothing happens at the root or without a selection.
    if (!FSelectedNode || !FSelectedNode->Parent)
        return;
    ChangeSelection(FSelectedNode->Parent);
    RefreshList();
}

// Unlike ReshapeView, the open and selected nodes are kept across the rebuild.
void TExplorerView::Refresh()
{
    SaveState();
    RebuildTree();
    RestoreState(nullptr);
}

// The text is stored even when nothing else happens. Starting a search saves the current state
// into FStateBeforeSearch. A narrower search tries NarrowInPlace first; other changes rebuild,
// keeping the current state while a search remains, or bringing back the pre-search state once the
// search is cleared. For example, typing "ab" after "a" narrows in place, while clearing the box
// rebuilds and reopens the nodes that were open before the first word.
void TExplorerView::SetQuickSearch(const QString& text)
{
    TSearchChange change;
    const TItemFilter* search = SearchFor(text, change);
    FQuickSearch = text;
    if (!search && !FSearch)
        return;  // nothing narrowed, before or now
    if (search && FSearch && change == TSearchChange::None)
        return;  // the same words: the same rows
    if (search && !FSearch) {
        SaveState();
        FStateBeforeSearch = std::move(State);
    }
    if (search && change == TSearchChange::Narrower) {
        FSearch = search;
        if (NarrowInPlace())
            return;
    }
    if (search) {
        SaveState();  // the words changed: what is still there stays selected and open
    } else {
        State = std::move(FStateBeforeSearch);
        FStateBeforeSearch.Reset();
    }
    FSearch = search;
    RebuildTree();
    RestoreState(nullptr);
}

// Works only with no folder field and a loaded root; otherwise returns false and the caller
// rebuilds. Root children failing the search are removed in order and renumbered. If the branch
// holding the selection is removed, the root is selected and the list refreshed. A selection
// inside a kept branch leaves the list alone; with the root selected, the rows are narrowed the
// same way and the previously selected row is selected again if it remains, else row 0.
bool TExplorerView::NarrowInPlace()
{
    TExplorerNode* root = FRootNode;
    if (FolderField || !root || !root->Loaded)
        return false;
    // Taken before any change, so the same object can be selected again afterwards.
    const TDataObject* selectedRow = RowObject(FSelectedRow);
    // The root's child that holds the selected node, if any.
    const TExplorerNode* selectedBranch = FSelectedNode;
    while (selectedBranch && selectedBranch->Parent != root)
        selectedBranch = selectedBranch->Parent;
    const auto gone = [this](const TExplorerNode* node) {
        const TDataItem* item = node->Object ? node->Object->AsDataItem() : nullptr;
        return item && !Searched(*item);
    };
    Notify([](IExplorerViewListener& l) { l.TreeAboutToBeReset(); });
    // Recorded only the first time, so AllChildren keeps the count from before any narrowing.
    if (root->AllChildren < 0)
        root->AllChildren = root->ChildCount();
    const bool selectionGone = selectedBranch && gone(selectedBranch);
    // Each child is asked once; the list's rows follow their nodes.
    std::vector<uint32_t> newPlace(root->Children.size(), UINT32_MAX);
    size_t kept = 0;
    for (size_t i = 0; i < root->Children.size(); ++i) {
        PrefetchAhead(root->Children, i, true);
        if (!gone(root->Children[i])) {
            newPlace[i] = uint32_t(kept);
            root->Children[kept] = root->Children[i];
            root->Children[kept]->Row = int(kept);
            ++kept;
        }
    }
    root->Children.resize(kept);
    if (selectionGone)
        FSelectedNode = root;
    Notify([](IExplorerViewListener& l) { l.TreeReset(); });
    // After the reset listeners no longer know which nodes are open, so each expanded node is
    // announced again.
    NotifyExpanded(root);
    ChangeSelection(FSelectedNode);
    if (FSelectedNode != root && !selectionGone)
        return true;  // the list shows the contents of an item, which the search does not narrow
    if (selectionGone) {
        RefreshList();
        return true;
    }
    // FRowNodes holds an old child index for each row only when the rows were built from the root
    // and both lists are the same length; otherwise the rows are filtered by the search directly.
    if (FRowsOf == root && FRowNodes.size() == CurrentList.size()) {
        size_t row = 0;
        for (size_t r = 0; r < CurrentList.size(); ++r)
            if (const uint32_t place = newPlace[FRowNodes[r]]; place != UINT32_MAX) {
                CurrentList[row] = CurrentList[r];
                FRowNodes[row++] = place;
            }
        CurrentList.resize(row);
        FRowNodes.resize(row);
    } else {
        std::erase_if(CurrentList, [this](const TDataObject* object) {
            const TDataItem* item = object->AsDataItem();
            return item && !Searched(*item);
        });
    }
    FRowCount = int(CurrentList.size());
    FSelectedRow = -1;
    InvalidateSearch();  // made again when a key asks for it
    FSearchText.clear();
    UpdateStatus();
    Notify([](IExplorerViewListener& l) { l.ListChanged(false); });
    const auto it = std::find(CurrentList.begin(), CurrentList.end(), selectedRow);
    SelectRow(it == CurrentList.end() ? 0 : int(it - CurrentList.begin()));
    return true;
}

// Descends only through expanded nodes; a collapsed node's children are not visited.
void TExplorerView::NotifyExpanded(TExplorerNode* node)
{
    if (!node->Expanded)
        return;
    Notify([node](IExplorerViewListener& l) { l.NodeExpanded(node); });
    for (TExplorerNode* child : node->Children)
        NotifyExpanded(child);
}

// Opens the selected node and selects its child whose object is the row's object, then refreshes
// the list once; nothing happens when no child matches.
void TExplorerView::OpenRow(int row)
{
    TDataObject* object = RowObject(row);
    if (!object || !FSelectedNode || !ExpandNode(FSelectedNode))
        return;
    for (const auto& c : FSelectedNode->Children)
        if (c->Object == object) {
            {
                // Updating is set only around the selection change, so it is restored before the
                // list is refreshed.
                TFlagGuard updating(Updating, true);
                ChangeSelection(c);
            }
            RefreshList();
            return;
        }
}
