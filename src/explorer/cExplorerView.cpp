// The explorer's view model: tree, list, columns, sorting, type-ahead, status
// texts and the remembered state.

#include "explorer/cExplorerView.h"

#include "platform/cSettingsStore.h"
#include "platform/cUserInterface.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cstring>
#include <exception>

#include <unicode/ucol.h>

namespace {

const QString MainSection = QStringLiteral("fmMain");

int IdOf(const TDataObject* object)
{
    const TDataItem* item = object ? object->AsDataItem() : nullptr;
    return item ? item->GetID() : -1;
}

// Sets a flag for a scope and puts back what it was on every path.
class TFlagGuard
{
public:
    TFlagGuard(bool& flag, bool value) : FFlag(flag), FOld(flag) { FFlag = value; }
    ~TFlagGuard() { FFlag = FOld; }
    TFlagGuard(const TFlagGuard&) = delete;
    TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
    bool& FFlag;
    bool FOld;
};

// The child of node whose object has the identifier id; a hash is built for
// nodes with many children, so restoring a wide level stays linear.
class TChildFinder
{
public:
    explicit TChildFinder(const TExplorerNode& node) : FNode(node) {}

    TExplorerNode* Find(int id)
    {
        if (FNode.ChildCount() <= 32) {
            for (const auto& c : FNode.Children)
                if (IdOf(c->Object) == id)
                    return c;
            return nullptr;
        }
        if (!FBuilt) {
            FBuilt = true;
            FById.reserve(FNode.ChildCount());
            for (const auto& c : FNode.Children)
                FById.emplace(IdOf(c->Object), c);  // keeps the first of equal identifiers
        }
        return FById.value(id, nullptr);
    }

private:
    const TExplorerNode& FNode;
    bool FBuilt = false;
    QHash<int, TExplorerNode*> FById;
};

} // namespace

// ---------------------------------------------------------------- construction

TExplorerView::TExplorerView(TRootItem* root)
    : ItemFilter(root), FRoot(root), FNoneItem(std::make_unique<TLookupItemNone>())
{
    FNoneItem->Name = QStringLiteral("[None]");
    FNoneItem->ID = -2;
}

TExplorerView::~TExplorerView() = default;

void TExplorerView::SetRoot(TRootItem* root)
{
    Detach();
    FCaptionMemos.clear();  // the captions of another collection
    FStateBeforeSearch.Reset();
    FRoot = root;
    FilterFor(2)->SetRoot(root);
    FilterFor(3)->SetRoot(root);
    Reshape();
}

// ---------------------------------------------------------------- hooks

int TExplorerView::ListModeFor(const TDataObject* object) const
{
    if (object && object == FRoot)
        return FolderField ? ListModeFolders : ListModeItems;
    if (dynamic_cast<const TLookupItem*>(object))
        return ListModeItems;
    return ListModeNone;
}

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

TColumnFieldRefList* TExplorerView::ColumnsFor(int mode)
{
    return mode == ListModeItems ? &ItemColumns : nullptr;
}

TSortFieldRefList* TExplorerView::SortFieldsFor(int mode)
{
    return mode == ListModeItems ? &ItemSortFields : nullptr;
}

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
    return QStringLiteral("Item");
}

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
    ListViewStyle = store.ReadInteger(MainSection, QStringLiteral("ListViewStyle"), 3) == 0 ? ListStyleIcons
                                                                                           : ListStyleDetails;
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
    StoreColumns();
    TSettingsStore::TBatch batch(store);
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
    TExplorerNode* n = FNodes.New();
    n->Object = object;
    n->Caption = caption;
    n->ImageIndex = imageIndex;
    n->SelectedIndex = selectedIndex;
    n->Loaded = FFullLoad;
    auto* p = static_cast<TExplorerNode*>(parent);
    n->Parent = p;
    // The children of the node being loaded are announced to the window all at
    // once when they are complete; deeper nodes are not visible before that.
    std::vector<TExplorerNode*>& into = p == FLoading ? FStaged : p->Children;
    n->Row = int(into.size());
    into.push_back(n);
    return n;
}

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
    TFlagGuard full(FFullLoad, withChildren);
    auto* node = static_cast<TExplorerNode*>(object->AddToTree(*this, parent));
    if (node && withChildren)
        object->AddChildrenToTree(*this, node);
    return node;
}

namespace {

// The collator QCollator makes for the default locale, opened through ICU
// itself, so that the sort keys of many captions can be written into one
// buffer and compared as bytes. Invalid (fall back to QCollator) for the C
// locale and when ICU cannot open the locale.
class TCaptionCollator
{
public:
    TCaptionCollator()
    {
        const QLocale locale;
        if (locale.language() == QLocale::C)
            return;
        const QByteArray name = locale.bcp47Name().toLatin1().replace('-', '_');
        UErrorCode status = U_ZERO_ERROR;
        FCollator = ucol_open(name.constData(), &status);
        if (U_FAILURE(status)) {
            FCollator = nullptr;
            return;
        }
        // QCollator's defaults: normalisation on, the locale's strength, no
        // numeric collation, punctuation not ignored.
        ucol_setAttribute(FCollator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        ucol_setAttribute(FCollator, UCOL_STRENGTH, UCOL_DEFAULT_STRENGTH, &status);
        ucol_setAttribute(FCollator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
        ucol_setAttribute(FCollator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
        if (U_FAILURE(status)) {
            ucol_close(FCollator);
            FCollator = nullptr;
        }
    }
    ~TCaptionCollator()
    {
        if (FCollator)
            ucol_close(FCollator);
    }
    TCaptionCollator(const TCaptionCollator&) = delete;
    TCaptionCollator& operator=(const TCaptionCollator&) = delete;

    bool IsValid() const { return FCollator != nullptr; }

    // Appends the sort key of text to keys, without its terminating zero byte
    // (a key holds no other zero byte); answers its length.
    size_t AppendKey(const QString& text, std::vector<uint8_t>& keys) const
    {
        const size_t at = keys.size();
        int32_t room = int32_t(16 + text.size() + (text.size() >> 2));
        keys.resize(at + size_t(room));
        const auto* source = reinterpret_cast<const UChar*>(text.utf16());
        int32_t length = ucol_getSortKey(FCollator, source, int32_t(text.size()), keys.data() + at, room);
        if (length > room) {
            room = length;
            keys.resize(at + size_t(room));
            length = ucol_getSortKey(FCollator, source, int32_t(text.size()), keys.data() + at, room);
        }
        const size_t n = length > 0 ? size_t(length) - 1 : 0;
        keys.resize(at + n);
        return n;
    }

private:
    UCollator* FCollator = nullptr;
};

// A caption's place in the sort: the first eight key bytes big-endian (zero
// padded, so a shorter key that begins another sorts first), where the whole
// key lies, and the node's position for equal keys.
struct TCaptionEntry
{
    uint64_t Prefix;
    size_t Offset;
    uint32_t Length;
    uint32_t Position;
};

} // namespace

namespace {

// Finds the keys a memo holds for the captions of a new sort: first in the
// same place shifted as the last match was (so that an insertion or removal
// costs one lookup, not one per caption after it), else, from the second
// caption in a row not found in its place, by the caption's text. Gives up
// looking when the captions are mostly new.
class TMemoMatcher
{
public:
    explicit TMemoMatcher(const TCaptionSortMemo* memo) : FMemo(memo) {}

    // The memo's position of a caption equal to caption (at position i of the new list), or -1.
    long Find(size_t i, const QString& caption)
    {
        const size_t count = FMemo ? FMemo->Count() : 0;
        if (count == 0)
            return -1;
        const long k = long(i) + FShift;
        if (k >= 0 && k < long(count) && FMemo->Text(size_t(k)) == caption) {
            ++FHits;
            FRun = 0;
            return k;
        }
        // A single caption that differs is taken for a changed one; the next
        // caption shows whether the places shifted.
        if (++FRun == 1)
            return -1;
        if (FMisses > 64 && FHits < FMisses / 4)
            return -1;  // mostly new captions: making keys is cheaper than looking
        if (FByText.isEmpty()) {
            FByText.reserve(qsizetype(count));
            for (size_t j = 0; j < count; ++j)
                FByText.insert(FMemo->Text(j), long(j));  // equal captions have equal keys: any will do
        }
        const auto it = FByText.constFind(QStringView(caption));
        if (it == FByText.constEnd()) {
            ++FMisses;
            return -1;
        }
        ++FHits;
        FShift = it.value() - long(i);
        return it.value();
    }

private:
    const TCaptionSortMemo* FMemo;
    QHash<QStringView, long> FByText;
    long FShift = 0;
    long FHits = 0;
    long FMisses = 0;
    long FRun = 0;  // captions in a row not found in their place
};

} // namespace

void TExplorerView::SortByCaption(std::vector<TExplorerNode*>& nodes, TCaptionSortMemo* memo)
{
    if (nodes.size() < 2)
        return;
    std::vector<size_t> order(nodes.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const TCaptionCollator icu;
    if (nodes.size() > 64 && icu.IsValid()) {
        // Sort keys once per caption, in one buffer; most comparisons end in
        // the packed prefix, the rest compare the key bytes, equal keys keep
        // the nodes' order. Keys of captions the memo holds are copied.
        const QString locale = QLocale().bcp47Name();
        if (memo && memo->Locale != locale)
            *memo = TCaptionSortMemo();  // keys of another collator
        std::vector<uint8_t> keys;
        keys.reserve(memo && !memo->Keys.empty() ? memo->Keys.size() + memo->Keys.size() / 8 : nodes.size() * 48);
        std::vector<size_t> starts(nodes.size() + 1, 0);
        // Whether every caption is the memo's in the same place: then so is the order.
        bool same = memo && memo->Count() == nodes.size() && memo->Order.size() == nodes.size();
        // Where each caption of the memo came again (-1: not), and whether
        // those places rise with the memo's: then the memo's order, less the
        // captions that did not come again, is the order of those that did.
        const bool ordered = memo && memo->Order.size() == memo->Count();
        std::vector<long> comeAgainAt(ordered ? memo->Count() : 0, -1);
        bool rising = ordered;
        size_t newCount = 0;
        {
            TMemoMatcher matcher(memo);
            long last = -1;
            for (size_t i = 0; i < nodes.size(); ++i) {
                const QString& caption = nodes[i]->Caption;
                const long j = matcher.Find(i, caption);
                if (j < 0) {
                    ++newCount;
                } else if (rising) {
                    rising = j > last;
                    last = j;
                    comeAgainAt[size_t(j)] = long(i);
                }
                if (j >= 0) {
                    const uint8_t* from = memo->Keys.data() + memo->KeyStarts[size_t(j)];
                    const uint8_t* to = memo->Keys.data() + memo->KeyStarts[size_t(j) + 1];
                    keys.insert(keys.end(), from, to);
                } else {
                    icu.AppendKey(caption, keys);
                }
                same = same && j == long(i);
                starts[i + 1] = keys.size();
            }
        }
        const uint8_t* base = keys.data();
        if (same) {
            for (size_t i = 0; i < order.size(); ++i)
                order[i] = memo->Order[i];
        } else {
            std::vector<TCaptionEntry> entries(nodes.size());
            for (size_t i = 0; i < nodes.size(); ++i) {
                TCaptionEntry& e = entries[i];
                e.Offset = starts[i];
                e.Length = uint32_t(starts[i + 1] - starts[i]);
                e.Position = uint32_t(i);
                uint64_t prefix = 0;
                for (size_t b = 0; b < 8; ++b)
                    prefix = (prefix << 8) | (b < e.Length ? base[e.Offset + b] : 0u);
                e.Prefix = prefix;
            }
            const auto before = [base](const TCaptionEntry& a, const TCaptionEntry& b) {
                if (a.Prefix != b.Prefix)
                    return a.Prefix < b.Prefix;
                const int c = std::memcmp(base + a.Offset, base + b.Offset, std::min(a.Length, b.Length));
                if (c != 0)
                    return c < 0;
                if (a.Length != b.Length)
                    return a.Length < b.Length;
                return a.Position < b.Position;
            };
            if (rising && newCount <= nodes.size() / 8) {
                // A few captions changed, came or went: the others keep the
                // memo's order (equal keys, and their places rise as before),
                // the new ones are sorted on their own and merged in.
                std::vector<TCaptionEntry> kept, added;
                kept.reserve(nodes.size() - newCount);
                for (uint32_t j : memo->Order)
                    if (const long i = comeAgainAt[j]; i >= 0)
                        kept.push_back(entries[size_t(i)]);
                std::vector<bool> isKept(nodes.size(), false);
                for (const TCaptionEntry& e : kept)
                    isKept[e.Position] = true;
                for (const TCaptionEntry& e : entries)
                    if (!isKept[e.Position])
                        added.push_back(e);
                std::sort(added.begin(), added.end(), before);
                std::merge(kept.begin(), kept.end(), added.begin(), added.end(), entries.begin(), before);
            } else {
                std::sort(entries.begin(), entries.end(), before);
            }
            for (size_t i = 0; i < entries.size(); ++i)
                order[i] = entries[i].Position;
        }
        if (memo) {
            memo->Locale = locale;
            memo->Texts.clear();
            memo->TextStarts.assign(1, 0);
            for (const auto& node : nodes) {
                const char16_t* text = QStringView(node->Caption).utf16();
                memo->Texts.insert(memo->Texts.end(), text, text + node->Caption.size());
                memo->TextStarts.push_back(memo->Texts.size());
            }
            memo->Keys.swap(keys);
            memo->KeyStarts.swap(starts);
            if (!same)
                memo->Order.assign(order.begin(), order.end());
        }
    } else {
        // Short lists, and locales ICU does not collate (the C locale compares
        // code units): the collator's comparison itself, whatever the length,
        // so that a long list sorts like a short one.
        QCollator collator;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return collator.compare(nodes[a]->Caption, nodes[b]->Caption) < 0;
        });
    }
    std::vector<TExplorerNode*> sorted;
    sorted.reserve(nodes.size());
    for (size_t i : order) {
        sorted.push_back(nodes[i]);
        sorted.back()->Row = int(sorted.size()) - 1;
    }
    nodes.swap(sorted);
}

void TExplorerView::SortChildrenByCaption(TExplorerNode* node)
{
    std::vector<TExplorerNode*>& nodes = node == FLoading ? FStaged : node->Children;
    // Only long lists are worth remembering; a few of them at most.
    TCaptionSortMemo* memo = nullptr;
    if (nodes.size() >= 1024) {
        const std::pair<const TDataObject*, int> key(node->Object, ViewLevel);
        if (FCaptionMemos.size() >= 4 && !FCaptionMemos.contains(key))
            FCaptionMemos.clear();
        memo = &FCaptionMemos[key];
    }
    SortByCaption(nodes, memo);
}

// ---------------------------------------------------------------- filling

bool TExplorerView::HoldsNoValue(const TDataItem& item, const TDataField& field)
{
    // With the same inheritance as the folder counts, so that an item is
    // listed under [None] exactly when it was counted there.
    if (field.Kind() == TFieldKind::Credit) {
        const TCreditList* credits = item.GetValueAsCreditList(field, true);
        return !credits || credits->HasNoCredit(field.ID);
    }
    return item.GetValueAsLookupItem(field, true) == nullptr;
}

bool TExplorerView::Holds(const TDataItem& item, const TDataField& field, const TLookupItem* value)
{
    return item.LookupItemUsed(field, value, true, false);
}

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
    TBothFilters(const TItemFilter& first, const TItemFilter& second) : FFirst(first), FSecond(second) {}
    bool Passes(const TDataItem& item) const override { return FFirst.Passes(item) && FSecond.Passes(item); }

private:
    const TItemFilter& FFirst;
    const TItemFilter& FSecond;
};

} // namespace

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
    ItemsChanged();
    DetachNodes();
}

void TExplorerView::DetachNodes()
{
    Notify([](IExplorerViewListener& l) { l.TreeAboutToBeReset(); });
    FSelectedNode = nullptr;
    FRootNode = nullptr;
    FNodes.Clear();
    Notify([](IExplorerViewListener& l) { l.TreeReset(); });
    CurrentList.clear();
    FRowCount = 0;
    FSelectedRow = -1;
    ListReady = false;
    InvalidateSearch();
    Notify([](IExplorerViewListener& l) { l.ListChanged(false); });
}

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
        FRootNode->ImageIndex = 4;
        FRootNode->SelectedIndex = 4;
        FRootNode->HasChildren = true;
        TFlagGuard resetting(FResetting, true);
        try {
            LoadChildren(FRootNode);
        } catch (...) {
            Notify([](IExplorerViewListener& l) { l.TreeReset(); });
            throw;
        }
        FRootNode->Expanded = FRootNode->HasChildren;
        Notify([](IExplorerViewListener& l) { l.TreeReset(); });
    }
    if (FRootNode->Expanded)
        Notify([&](IExplorerViewListener& l) { l.NodeExpanded(FRootNode); });
    RefreshList();
}

bool TExplorerView::LoadChildren(TExplorerNode* node)
{
    if (!node || !node->Object)
        return false;
    if (!node->Loaded) {
        TBusyCursor busy;
        TFlagGuard updating(Updating, true);
        FLoading = node;
        FStaged.clear();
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
            FStaged.clear();
            throw;
        }
        FLoading = nullptr;
        node->Loaded = true;
        if (!FStaged.empty()) {
            const bool announce = !FResetting;
            const int count = int(FStaged.size());
            if (announce)
                Notify([&](IExplorerViewListener& l) { l.ChildrenAboutToBeInserted(node, count); });
            node->Children = std::move(FStaged);
            FStaged.clear();
            if (announce)
                Notify([&](IExplorerViewListener& l) { l.ChildrenInserted(node); });
        }
    }
    node->HasChildren = !node->Children.empty();
    return node->HasChildren;
}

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

void TExplorerView::ChangeSelection(TExplorerNode* node)
{
    FSelectedNode = node;
    Notify([&](IExplorerViewListener& l) { l.TreeSelectionChanged(node); });
}

// ---------------------------------------------------------------- list

void TExplorerView::RefreshList()
{
    CurrentList.clear();
    FSelectedRow = -1;
    InvalidateSearch();
    bool columnsChanged = false;
    if (FSelectedNode) {
        LoadChildren(FSelectedNode);
        TBusyCursor busy;
        const int mode = ListModeFor(FSelectedNode->Object);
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
        if (ListMode != ListModeNone) {
            CurrentList.reserve(FSelectedNode->Children.size());
            for (const auto& c : FSelectedNode->Children)
                CurrentList.push_back(c->Object);
        }
    }
    FRowCount = int(CurrentList.size());
    SortList();
    FSearchText.clear();  // the typed prefix belonged to the rows before
    UpdateStatus();
    ListReady = true;
    Notify([&](IExplorerViewListener& l) { l.ListChanged(columnsChanged); });
    if (FRowCount == 0) {
        Notify([](IExplorerViewListener& l) { l.RowSelected(-1); });
        return;
    }
    int row = -1;
    if (State.SelectedItemID != -1)
        for (size_t i = 0; i < CurrentList.size(); ++i)
            if (IdOf(CurrentList[i]) == State.SelectedItemID) {
                row = int(i);
                break;
            }
    SelectRow(row);
}

void TExplorerView::SelectRow(int row)
{
    if (FRowCount == 0)
        FSelectedRow = -1;
    else
        FSelectedRow = row > 0 && row < FRowCount ? row : 0;
    const int selected = FSelectedRow;
    Notify([&](IExplorerViewListener& l) { l.RowSelected(selected); });
}

void TExplorerView::SortList()
{
    InvalidateSearch();
    if (ListMode == ListModeFolders) {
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
            keyed.push_back({li ? li->SortName() : o->GetCaption(), IdOf(o), o});
        }
        const int dir = GroupSortOrder < 0 ? -1 : 1;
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
        std::vector<const TDataItem*> items;
        items.reserve(CurrentList.size());
        for (TDataObject* o : CurrentList) {
            if (!o->AsDataItem())
                return;  // only data items can be sorted by fields
            items.push_back(o->AsDataItem());
        }
        const std::vector<int> order = SortOrder(items, sort ? sort->Keys() : TSortKeys());
        std::vector<TDataObject*> sorted;
        sorted.reserve(CurrentList.size());
        for (int position : order)
            sorted.push_back(CurrentList[size_t(position)]);
        CurrentList.swap(sorted);
    } else {
        return;
    }
    // The type-ahead index goes with the order, so that no key waits for it.
    BuildSearchIndex();
}

void TExplorerView::RebuildColumns()
{
    ListReady = false;
    FColumns.clear();
    if (ListMode == ListModeFolders) {
        TListColumn c;
        c.Caption = FolderField ? FolderField->GetDisplayName() : QString();
        c.Width = ListWidth - 30 < 0 ? 100 : ListWidth - 30;
        c.Tag = 0;
        FColumns.push_back(c);
    } else if (ListMode == ListModeItems || ListMode == ListModeMusic) {
        if (const TColumnFieldRefList* cols = ColumnsFor(ListMode)) {
            for (int i = 0; i < cols->Count(); ++i) {
                const TColumnField* entry = cols->Column(i);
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

void TExplorerView::StoreColumns()
{
    // Only the columns built for the current mode belong to its column list.
    TColumnFieldRefList* cols = ColumnsFor(ListMode);
    if (!cols || FColumnsMode != ListMode)
        return;
    cols->FreeAll();
    for (const TListColumn& c : FColumns)
        if (c.Field)
            cols->AddColumn(c.Field, c.AutoWidth ? AutoColumnWidth : c.Width);
}

int TExplorerView::SortMarkerColumn() const
{
    if (ListMode == ListModeFolders)
        return FColumns.empty() ? -1 : 0;
    if (ListMode != ListModeItems && ListMode != ListModeMusic)
        return -1;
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
    return !sort || sort->IsEmpty() || sort->Key(0)->Order == 1;
}

void TExplorerView::ColumnClick(int column)
{
    if (ListMode == ListModeFolders) {
        GroupSortOrder = -GroupSortOrder;
    } else if (ListMode == ListModeItems || ListMode == ListModeMusic) {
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

void TExplorerView::UpdateStatus()
{
    static const char* const words[] = {"Object", "Group", "Item", "Item"};
    const int n = int(CurrentList.size());
    const QString word = QLatin1String(words[std::clamp(ListMode, 0, 3)]);
    if (FSearch && FSelectedNode && FSelectedNode->AllChildren >= 0)
        FCountText = QStringLiteral("%1 of %2").arg(n).arg(FSelectedNode->AllChildren);
    else
        FCountText = n == 1 ? QStringLiteral("%1 %2").arg(n).arg(word) : QStringLiteral("%1 %2s").arg(n).arg(word);
    const TFilterFieldRefList* filter = FilterFor(ViewLevel);
    FFilterText = filter && filter->IsActive() ? QStringLiteral("Filter: ") + filter->GetDescription()
                                               : QStringLiteral("Filter: [None]");
    Notify([](IExplorerViewListener& l) { l.StatusChanged(); });
}

QString TExplorerView::EmptyListHint() const
{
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

QString TExplorerView::SearchTextOf(int row, const TDataField* field) const
{
    const TDataObject* object = CurrentList[size_t(row)];
    if (ListMode == ListModeFolders) {
        const auto* li = dynamic_cast<const TLookupItem*>(object);
        return li ? li->SortName() : QString();
    }
    const TDataItem* item = object->AsDataItem();
    return field && item ? item->GetValueAsString(*field) : QString();
}

void TExplorerView::BuildSearchIndex() const
{
    InvalidateSearch();
    FSearchReady = true;
    const size_t rows = CurrentList.size();
    FSearchStarts.reserve(rows + 1);
    FSearchChars.reserve(rows * 16);
    FSearchStarts.push_back(0);
    std::vector<int> groupSizes(0x10000 + 1, 0);
    // Rows of items are searched by the first sort field (none: every text empty).
    const TDataField* field = nullptr;
    if (ListMode != ListModeFolders)
        if (const TSortFieldRefList* sort = const_cast<TExplorerView*>(this)->SortFieldsFor(ListMode);
            sort && !sort->IsEmpty())
            field = sort->Key(0)->Field;
    for (size_t row = 0; row < rows; ++row) {
        const QString text = SearchTextOf(int(row), field);
        const char16_t* p = QStringView(text).utf16();
        bool ascii = true;
        for (qsizetype i = 0; i < text.size() && ascii; ++i)
            ascii = p[i] < 0x80;
        if (ascii) {
            // Lower-casing leaves ASCII text ASCII, letter for letter.
            for (qsizetype i = 0; i < text.size(); ++i)
                FSearchChars.push_back(p[i] >= u'A' && p[i] <= u'Z' ? char16_t(p[i] + 32) : p[i]);
        } else {
            const QString lower = text.toLower();
            FSearchChars.insert(FSearchChars.end(), QStringView(lower).utf16(), QStringView(lower).utf16() + lower.size());
        }
        FSearchStarts.push_back(FSearchChars.size());
        if (FSearchStarts[row + 1] > FSearchStarts[row])
            ++groupSizes[size_t(FSearchChars[FSearchStarts[row]]) + 1];
    }
    // Rows by first character, stably: a counting sort over the 65,536 characters.
    for (size_t c = 1; c < groupSizes.size(); ++c)
        groupSizes[c] += groupSizes[c - 1];
    FSearchGroupStarts = groupSizes;
    FSearchRows.resize(size_t(groupSizes.back()));
    for (size_t row = 0; row < rows; ++row)
        if (FSearchStarts[row + 1] > FSearchStarts[row])
            FSearchRows[size_t(groupSizes[FSearchChars[FSearchStarts[row]]]++)] = int(row);
}

void TExplorerView::PrepareSearch() const
{
    if (FSearchReady || !ListReady)
        return;
    BuildSearchIndex();
}

int TExplorerView::FindRow(const QString& prefix)
{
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
    const size_t first = size_t(w[0]);
    for (int i = FSearchGroupStarts[first]; i < FSearchGroupStarts[first + 1]; ++i) {
        const size_t row = size_t(FSearchRows[size_t(i)]);
        const size_t at = FSearchStarts[row];
        if (FSearchStarts[row + 1] - at >= n && std::equal(w, w + n, FSearchChars.data() + at))
            return int(row);
    }
    return -1;
}

// ---------------------------------------------------------------- remembered state

void TExplorerView::SaveState()
{
    TBusyCursor busy;
    State.Reset();
    if (!CurrentList.empty() && FSelectedRow >= 0)
        State.SelectedItemID = FSelectedRow < int(CurrentList.size()) ? IdOf(CurrentList[size_t(FSelectedRow)]) : -1;
    if (FSelectedNode)
        State.SelectedNodeID = FSelectedNode == FRootNode ? -1 : IdOf(FSelectedNode->Object);
    if (FRootNode)
        RecordState(FRootNode, State.Root);
}

void TExplorerView::RecordState(const TExplorerNode* node, TStateNode& state) const
{
    state.ItemID = node == FRootNode ? -1 : IdOf(node->Object);
    state.HoldsSelection = FSelectedNode && FSelectedNode->Parent == node;
    for (const auto& c : node->Children)
        if (c->Expanded) {
            state.ExpandedChildren.push_back(std::make_unique<TStateNode>());
            RecordState(c, *state.ExpandedChildren.back());
        }
}

void TExplorerView::RestoreNode(const TStateNode& state, TExplorerNode* node)
{
    ExpandNode(node);
    TChildFinder finder(*node);
    if (state.HoldsSelection)
        if (TExplorerNode* selected = finder.Find(State.SelectedNodeID))
            ChangeSelection(selected);
    for (const auto& child : state.ExpandedChildren)
        if (TExplorerNode* found = finder.Find(child->ItemID))
            RestoreNode(*child, found);
}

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
    if (album)
        State.SelectedItemID = album->GetID();
    RefreshList();
}

void TExplorerView::ReloadCycle(const std::function<void()>& change, const std::function<void()>& save,
                                const std::function<TDataItem*()>& albumToSelect)
{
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

void TExplorerView::Reshape()
{
    ItemsChanged();
    ReshapeView();
}

void TExplorerView::ReshapeView()
{
    ResetState();
    RebuildTree();
    RestoreState(nullptr);
}

// ---------------------------------------------------------------- gestures

void TExplorerView::SelectNode(TExplorerNode* node)
{
    if (Updating || node == FSelectedNode)
        return;
    FSelectedNode = node;
    RefreshList();
}

void TExplorerView::SetExpanded(TExplorerNode* node, bool expanded)
{
    if (!node)
        return;
    if (expanded)
        node->Expanded = LoadChildren(node);
    else
        node->Expanded = false;
}

void TExplorerView::SetSelectedRow(int row)
{
    FSelectedRow = row >= 0 && row < int(CurrentList.size()) ? row : -1;
}

void TExplorerView::SetColumnWidth(int column, int width)
{
    if (column >= 0 && column < int(FColumns.size())) {
        FColumns[size_t(column)].Width = width;
        FColumns[size_t(column)].AutoWidth = false;
        FColumns[size_t(column)].FittedWidth = 0;
    }
}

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
        c.Width = c.FittedWidth = width;
        c.AutoWidth = FRowCount == 0;  // fitted to the header only: fitted again once there are rows
    }
    return changed;
}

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
    if (field && !IsFolderFieldAllowed(field, ViewLevel))
        return false;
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
    ListViewStyle = style == ListStyleIcons ? ListStyleIcons : ListStyleDetails;
    FSearchText.clear();
    Notify([](IExplorerViewListener& l) { l.ListChanged(false); });
    Notify([](IExplorerViewListener& l) { l.StatusChanged(); });
}

void TExplorerView::Up()
{
    if (!FSelectedNode || !FSelectedNode->Parent)
        return;
    ChangeSelection(FSelectedNode->Parent);
    RefreshList();
}

void TExplorerView::Refresh()
{
    SaveState();
    RebuildTree();
    RestoreState(nullptr);
}

void TExplorerView::SetQuickSearch(const QString& text)
{
    TSearchChange change;
    const TItemFilter* search = SearchFor(text, change);
    FQuickSearch = text;
    if (change == TSearchChange::None && (search != nullptr) == (FSearch != nullptr))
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

bool TExplorerView::NarrowInPlace()
{
    TExplorerNode* root = FRootNode;
    if (FolderField || !root || !root->Loaded)
        return false;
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
    if (root->AllChildren < 0)
        root->AllChildren = root->ChildCount();
    const bool selectionGone = selectedBranch && gone(selectedBranch);
    std::erase_if(root->Children, gone);
    for (size_t i = 0; i < root->Children.size(); ++i)
        root->Children[i]->Row = int(i);
    if (selectionGone)
        FSelectedNode = root;
    Notify([](IExplorerViewListener& l) { l.TreeReset(); });
    NotifyExpanded(root);
    ChangeSelection(FSelectedNode);
    if (FSelectedNode != root && !selectionGone)
        return true;  // the list shows the contents of an item, which the search does not narrow
    if (selectionGone) {
        RefreshList();
        return true;
    }
    std::erase_if(CurrentList, [this](const TDataObject* object) {
        const TDataItem* item = object->AsDataItem();
        return item && !Searched(*item);
    });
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

void TExplorerView::NotifyExpanded(TExplorerNode* node)
{
    if (!node->Expanded)
        return;
    Notify([node](IExplorerViewListener& l) { l.NodeExpanded(node); });
    for (TExplorerNode* child : node->Children)
        NotifyExpanded(child);
}

void TExplorerView::OpenRow(int row)
{
    TDataObject* object = RowObject(row);
    if (!object || !FSelectedNode || !ExpandNode(FSelectedNode))
        return;
    for (const auto& c : FSelectedNode->Children)
        if (c->Object == object) {
            {
                TFlagGuard updating(Updating, true);
                ChangeSelection(c);
            }
            RefreshList();
            return;
        }
}
