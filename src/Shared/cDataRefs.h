#pragma once
// References to field definitions: sort keys (field and order) and columns
// (field and width), their lists and how the lists are kept in the settings
// store, plus the sort that orders items by a list of keys. Included through
// cData.h.

#include <functional>
#include <span>

class TSettingsStore;

// A reference to a field definition of the catalogue. Entries of the sort,
// column and filter lists are references; they have no parent and never go
// to a collection file.
class TDataFieldRef : public TDataObject
{
public:
    explicit TDataFieldRef(const TDataField* field) : TDataObject(nullptr, nullptr), Field(field) {}

    const TDataField* Field;

    void SaveToStream(TCryptWriter&) const override {}
    void LoadFromStream(TCryptReader&, int, int) override {}
    void AddChildrenToTree(ITreeSink&, TTreeNode) override {}
};

// A sort key: Order is 1 for ascending, -1 for descending.
class TSortField : public TDataFieldRef
{
public:
    TSortField(const TDataField* field, int order) : TDataFieldRef(field), Order(order) {}
    // A copy of another sort key; raises the assertion failure when source is not one.
    explicit TSortField(const TDataFieldRef& source);
    TSortField(const TSortField& source) : TSortField(static_cast<const TDataFieldRef&>(source)) {}

    int Order;
};

// A column: Width in pixels.
class TColumnField : public TDataFieldRef
{
public:
    TColumnField(const TDataField* field, int width) : TDataFieldRef(field), Width(width) {}
    // A copy of another column; raises the assertion failure when source is not one.
    explicit TColumnField(const TDataFieldRef& source);
    TColumnField(const TColumnField& source) : TColumnField(static_cast<const TDataFieldRef&>(source)) {}

    int Width;
};

// An ordered, owning list of field references, kept in the settings store
// under a section its owner chooses; entry n lives in the sub-section
// "<section>\<n>".
class TDataFieldRefList : public TDataList
{
public:
    TDataFieldRefList() : TDataList(nullptr) {}

    TDataObject* AddNew() override { return nullptr; }
    // Refuses (assertion failure) an entry of another kind than the list holds.
    int Add(std::unique_ptr<TDataObject>&& item) override;
    int InsertBefore(std::unique_ptr<TDataObject>& item, const TDataObject* before) override;

    TDataFieldRef* Ref(int position) const { return As<TDataFieldRef>(position); }
    // The position of the first entry on field; -1 when none or field is none.
    int IndexOfField(const TDataField* field) const;

    // Loading appends to what the list holds.
    virtual void LoadFromStore(const TSettingsStore& store, const QString& section) = 0;
    virtual void SaveToStore(TSettingsStore& store, const QString& section) const = 0;

    // The most entries read from the store, so that a damaged file cannot make
    // a load loop or allocate without bound.
    static constexpr int MaxStoredEntries = 1000;

    // The sub-section of entry n: the section, a backslash and n in decimal.
    static QString EntrySection(const QString& section, int n);
    // "Count" of a section, clamped to 0 .. MaxStoredEntries.
    static int ReadCount(const TSettingsStore& store, const QString& section);
    // The catalogue field an entry names by its "Field" key; none when the key
    // is missing or names no field of the catalogue.
    static const TDataField* ReadField(const TSettingsStore& store, const QString& entrySection);

protected:
    // Whether item is an entry of this list's kind.
    virtual bool Accepts(const TDataObject& item) const = 0;
    void CheckEntry(const TDataObject* item) const;
};

class TSortFieldRefList : public TDataFieldRefList
{
public:
    TSortField* Key(int position) const { return As<TSortField>(position); }
    TSortField* AddKey(const TDataField* field, int order);
    // The keys in list order, for TDataList::Sort and SortDataItems.
    TSortKeys Keys() const;

    // A count of 0 gives no keys; "Order" defaults to 1, any negative order is -1.
    void LoadFromStore(const TSettingsStore& store, const QString& section) override;
    void SaveToStore(TSettingsStore& store, const QString& section) const override;

protected:
    bool Accepts(const TDataObject& item) const override;
};

class TColumnFieldRefList : public TDataFieldRefList
{
public:
    TColumnField* Column(int position) const { return As<TColumnField>(position); }
    TColumnField* AddColumn(const TDataField* field, int width);
    // Appends the catalogue's default columns with their default widths.
    void AddDefaultColumns();

    // A count of 0 gives the default columns; "Width" defaults to 100.
    void LoadFromStore(const TSettingsStore& store, const QString& section) override;
    void SaveToStore(TSettingsStore& store, const QString& section) const override;

protected:
    bool Accepts(const TDataObject& item) const override;
};

// ---------------------------------------------------------------- sorting by keys

// The order of items under keys: for two items, each key in turn compares them
// with its field's Compare times its order and the first non-zero result
// decides; when every key gives 0 the identifiers decide, ascending. Each
// item's key values and identifier are taken once, before the sort runs, so
// the sort costs one value request per item and key. Answers the positions of
// items in sorted order.
// alongside, when given, is called with each item's position and the item in
// the first pass over the items, while each is at hand: a caller that needs a
// value of every item takes it there rather than in a pass of its own. The
// items come in list order.
using TItemVisit = std::function<void(size_t, const TDataItem&)>;
std::vector<int> SortOrder(std::span<const TDataItem* const> items, const TSortKeys& keys,
                           const TItemVisit& alongside = nullptr);

// Sorts items (any vector of data item pointers) by keys, as SortOrder orders them.
template <class T>
void SortDataItems(std::vector<T*>& items, const TSortKeys& keys)
{
    const std::vector<const TDataItem*> view(items.begin(), items.end());
    const std::vector<int> order = SortOrder(view, keys);
    std::vector<T*> sorted;
    sorted.reserve(items.size());
    for (int position : order)
        sorted.push_back(items[size_t(position)]);
    items.swap(sorted);
}
