#pragma once
// The collection data framework: data objects, items with identifiers and
// index numbers, owning lists and the collection root with loading, saving and
// merging. This header is the unit's face; field definitions (cDataFields.h)
// and lookup and credit lists (cDataLookups.h) are included at its end.

#include "platform/cErrors.h"

#include <QDateTime>
#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

class TCryptReader;
class TCryptWriter;
class TDataField;
class TLookupItem;
class TLookupList;
class TCreditList;
class TRootItem;

// Source name used in the assertion messages of this unit.
inline constexpr const char* DataUnitName = "Shared\\cData";

// ---------------------------------------------------------------- texts

// A text member that most items leave empty: one pointer wide while empty,
// read as a QString.
class TText
{
public:
    TText() = default;
    TText(const QString& text) { *this = text; }
    TText(const TText& other) : TText(other.Str()) {}
    TText& operator=(const TText& other) { return *this = other.Str(); }
    TText& operator=(const QString& text)
    {
        if (text.isEmpty())
            F.reset();
        else if (F)
            *F = text;
        else
            F = std::make_unique<QString>(text);
        return *this;
    }

    const QString& Str() const { return F ? *F : Empty(); }
    operator const QString&() const { return Str(); }
    bool isEmpty() const { return !F; }
    qsizetype size() const { return Str().size(); }
    friend bool operator==(const TText& a, const TText& b) { return a.Str() == b.Str(); }
    friend bool operator==(const TText& a, const QString& b) { return a.Str() == b; }

private:
    static const QString& Empty()
    {
        static const QString none;
        return none;
    }
    std::unique_ptr<QString> F;
};

// ---------------------------------------------------------------- tree sink

// The tree that AddToTree fills; a window or a view model implements it.
using TTreeNode = void*;

class ITreeSink
{
public:
    virtual ~ITreeSink() = default;
    virtual TTreeNode AddNode(TTreeNode parent, const QString& caption, int imageIndex, int selectedIndex,
                              class TDataObject* object) = 0;
    virtual void SetHasChildren(TTreeNode node, bool hasChildren) = 0;
    virtual void SetStateImage(TTreeNode node, int stateIndex) = 0;
};

// ---------------------------------------------------------------- sort keys and filters

// One key of a sort: a field and its order (1 ascending, -1 descending).
struct TSortKey
{
    const TDataField* Field = nullptr;
    int Order = 1;
};
using TSortKeys = std::vector<TSortKey>;

// Anything that decides whether an item passes (the filters).
class TItemFilter
{
public:
    virtual ~TItemFilter() = default;
    virtual bool Passes(const class TDataItem& item) const = 0;
};

// ---------------------------------------------------------------- data objects

class TDataObject
{
public:
    // ownerList is the list that holds (or will hold) the object. It is not
    // kept: it follows from the parent (OwnerList).
    TDataObject(TDataObject* parent, [[maybe_unused]] TDataObject* ownerList) : Parent(parent) {}

    // This object as a data item, or nullptr (cheaper than a dynamic_cast).
    virtual class TDataItem* AsDataItem() { return nullptr; }
    const class TDataItem* AsDataItem() const { return const_cast<TDataObject*>(this)->AsDataItem(); }
    virtual ~TDataObject() = default;

    TDataObject(const TDataObject&) = delete;
    TDataObject& operator=(const TDataObject&) = delete;

    TDataObject* Parent = nullptr;

    // The list that holds this object: its parent, for an object in a list
    // and for a list in an item; for an item below an item, the list the
    // parent keeps its children in.
    virtual TDataObject* OwnerList() const { return Parent; }
    // The list this object keeps its children in, made when missing; none
    // for an object without children of its own.
    virtual TDataObject* ChildList() { return nullptr; }

    virtual TRootItem* GetRoot() const;
    virtual QString GetCaption() const;
    virtual int GetImageIndex() const { return 2; }
    virtual int GetSelectedIndex() const { return 3; }
    virtual int GetLargeImageIndex() const { return GetImageIndex() / 2 - 1; }
    virtual void SaveToStream(TCryptWriter& writer) const = 0;
    virtual void LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion) = 0;
    virtual TTreeNode AddToTree(ITreeSink& tree, TTreeNode parentNode);
    virtual void AddChildrenToTree(ITreeSink& tree, TTreeNode node) = 0;
    virtual bool CanDrag() const { return false; }
    virtual bool CanDropOn(const TDataObject* /*target*/) const { return false; }
};

class TDataItem : public TDataObject
{
public:
    TDataItem(TDataObject* parent, TDataObject* ownerList) : TDataObject(parent, ownerList) {}

    TDataItem* AsDataItem() override { return this; }
    TDataObject* OwnerList() const override;

    // -1 until allocated from the root's counter on first GetID.
    mutable int ID = -1;
    int Index = 0;

    QString GetCaption() const override;
    void SaveToStream(TCryptWriter& writer) const override;
    void LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion) override;
    void AddChildrenToTree(ITreeSink&, TTreeNode) override {}

    virtual void Clear();
    int GetID() const;
    virtual std::unique_ptr<TDataItem> CreateNew(TDataObject* parent, TDataObject* ownerList) const;
    virtual std::unique_ptr<TDataItem> Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const;

    // The value interface. "No value" is empty text, -1, none, -1.0 or 2.
    virtual QString GetValueAsString(const TDataField& field) const;
    // The string GetValueAsString(field) answers, where the item holds it as
    // it is, for passes over many items (sorting, searching) that would copy
    // every value; nullptr where the value is made or may come from elsewhere.
    virtual const QString* StoredString(const TDataField&) const { return nullptr; }
    virtual int GetValueAsInteger(const TDataField& field) const;
    virtual TLookupItem* GetValueAsLookupItem(const TDataField& field, bool inherit) const;
    virtual const TCreditList* GetValueAsCreditList(const TDataField& field, bool inherit) const;
    virtual double GetValueAsDate(const TDataField& field) const;  // days since 1899-12-30
    virtual double GetValueAsFloat(const TDataField& field) const;
    virtual int GetValueAsBoolean(const TDataField& field) const;  // 0 no, 1 yes, 2 not set
    // action 0 adds item, 1 replaces old by item, 2 removes the field's values.
    virtual void SetValueAsLookupItem(const TDataField& field, TLookupItem* item, int action, TLookupItem* old);
    virtual bool LookupItemUsed(const TDataField& field, const TLookupItem* item, bool inherit, bool recurse) const;
    virtual bool IsLookupFieldEmpty(const TDataField& field) const;
    virtual void ReplaceLookupItem(const TDataField& field, TLookupItem* oldItem, TLookupItem* newItem);
    virtual bool FieldFlag(const TDataField&) const { return false; }
    virtual void CountLookupUsage(const TDataField&, bool /*recurse*/, int& /*noneCount*/, bool /*inherit*/) const {}
    virtual bool IsDuplicateOf(const TDataItem&) const { return false; }
    virtual bool IsEqual(const TDataItem& other) const { return Index == other.Index; }
    virtual void ApplyDefaults() {}

protected:
    // The identifier and index number that start every item record.
    void WritePrefix(TCryptWriter& writer) const;
    void ReadPrefix(TCryptReader& reader, int fileVersion, bool withIndex = true);
    // Copies the identifier (when keepID) and the index number into copy.
    void CopyBaseTo(TDataItem& copy, bool keepID) const;
};

// The objects a list owns, in order: a vector that takes one pointer while
// the list is empty and has never held anything, since most lists (a track's
// sub-tracks and credits) stay so.
class TOwnedObjects
{
public:
    using TVector = std::vector<std::unique_ptr<TDataObject>>;

    size_t size() const { return FV ? FV->size() : 0; }
    bool empty() const { return !FV || FV->empty(); }
    const std::unique_ptr<TDataObject>& operator[](size_t i) const { return (*FV)[i]; }
    std::unique_ptr<TDataObject>& operator[](size_t i) { return (*FV)[i]; }
    const std::unique_ptr<TDataObject>& at(size_t i) const { return Vector().at(i); }
    std::unique_ptr<TDataObject>& at(size_t i) { return const_cast<std::unique_ptr<TDataObject>&>(Vector().at(i)); }
    TVector::const_iterator begin() const { return Vector().begin(); }
    TVector::const_iterator end() const { return Vector().end(); }
    TVector::iterator begin() { return FV ? FV->begin() : TVector::iterator(); }
    TVector::iterator end() { return FV ? FV->end() : TVector::iterator(); }

    void push_back(std::unique_ptr<TDataObject>&& o) { Make().push_back(std::move(o)); }
    void insert(size_t i, std::unique_ptr<TDataObject>&& o) { Make().insert(Make().begin() + qsizetype(i), std::move(o)); }
    void erase(size_t i) { FV->erase(FV->begin() + qsizetype(i)); }
    void pop_back() { FV->pop_back(); }
    void reserve(size_t n)
    {
        if (n > 0)
            Make().reserve(n);
    }
    // Gives back unused room; an empty list gives back its vector too.
    void shrink_to_fit()
    {
        if (FV && FV->empty())
            FV.reset();
        else if (FV)
            FV->shrink_to_fit();
    }
    TVector TakeAll()
    {
        TVector out;
        if (FV)
            out.swap(*FV);
        FV.reset();
        return out;
    }
    void swap(TVector& other) { Make().swap(other); }
    const TVector& Vector() const;

private:
    TVector& Make()
    {
        if (!FV)
            FV = std::make_unique<TVector>();
        return *FV;
    }
    std::unique_ptr<TVector> FV;
};

// An ordered list that owns its objects.
class TDataList : public TDataObject
{
public:
    explicit TDataList(TDataObject* parent) : TDataObject(parent, parent) {}
    ~TDataList() override;

    int Count() const { return int(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    TDataObject* Get(int position) const
    {
        Settled();
        return FItems.at(size_t(position)).get();
    }
    // The item at position, as a data item (lists of fields, lookups, albums ...).
    TDataItem* Item(int position) const { return static_cast<TDataItem*>(Get(position)); }
    template <class T>
    T* As(int position) const { return static_cast<T*>(Get(position)); }
    const std::vector<std::unique_ptr<TDataObject>>& Items() const
    {
        Settled();
        return FItems.Vector();
    }

    int IndexOf(const TDataObject* object) const;
    int IndexOfID(int id) const;
    TDataItem* FindByID(int id) const;
    bool ContainsDuplicateOf(const TDataItem& item) const;

    // Take objects out without freeing them: the caller owns what it gets.
    std::unique_ptr<TDataObject> Remove(const TDataObject* object);
    std::unique_ptr<TDataObject> Delete(int position);
    std::vector<std::unique_ptr<TDataObject>> RemoveAll();
    void FreeAll();
    void SetCapacity(int capacity);

    void SaveToStream(TCryptWriter& writer) const override;
    void LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion) override;
    TTreeNode AddToTree(ITreeSink&, TTreeNode) override { return nullptr; }
    void AddChildrenToTree(ITreeSink& tree, TTreeNode node) override;

    virtual void Sort(const TSortKeys& sortKeys);
    virtual void SortByField(const TDataField& field, int direction);
    // Appends; answers the new position. A list that refuses raises, and the item is freed.
    virtual int Add(std::unique_ptr<TDataObject>&& item);
    // Inserts item in front of before and takes it; when before is not in the
    // list, answers -1 and item stays with the caller.
    virtual int InsertBefore(std::unique_ptr<TDataObject>& item, const TDataObject* before);
    // Creates an object of the list's kind, adds it and answers it.
    virtual TDataObject* AddNew();

    // Reorders the list by a comparison of items (used by the sorts).
    template <class Less>
    void SortItems(Less less);

protected:
    // Called after every change of the list's membership or order.
    virtual void ListChanged() {}

    // A list may take entries in a cheaper order and put them in place only
    // when its order is next looked at (lookup lists adding by name).
    void Settled() const
    {
        if (FUnsettled) {
            FUnsettled = false;
            const_cast<TDataList*>(this)->Settle();
        }
    }
    virtual void Settle() {}

    TOwnedObjects FItems;
    mutable bool FUnsettled = false;
};

// The copy a base class's Copy made, checked to be of class T: an assertion
// failure with the check's text, source name and line otherwise.
template <class T>
T* CheckedCopy(const std::unique_ptr<TDataItem>& copy, const char* check, const char* unit, int line)
{
    auto* c = dynamic_cast<T*>(copy.get());
    if (!c)
        throw EAssertionFailed(QString::fromLatin1(check), unit, line);
    return c;
}

template <class Less>
void TDataList::SortItems(Less less)
{
    Settled();
    std::sort(FItems.begin(), FItems.end(),
              [&](const std::unique_ptr<TDataObject>& a, const std::unique_ptr<TDataObject>& b) {
                  return less(static_cast<const TDataItem&>(*a), static_cast<const TDataItem&>(*b));
              });
    ListChanged();
}

// The collection's main list.
class TMainDataList : public TDataList
{
public:
    using TDataList::TDataList;
    int InsertBefore(std::unique_ptr<TDataObject>& item, const TDataObject* before) override;
    void AssignNextIndex(TDataItem& item) const;
};

// The root of a collection.
class TRootItem : public TDataObject
{
public:
    TRootItem();
    ~TRootItem() override;

    int NextID = 0;
    int NextIndex = 1;
    std::unique_ptr<TMainDataList> MainList;
    QString FileName;
    // The modification time and size of FileName as this collection last
    // loaded or saved it; -1 for none.
    QDateTime FileDate;
    qint64 FileSize = -1;

    TRootItem* GetRoot() const override { return const_cast<TRootItem*>(this); }
    QString GetCaption() const override;
    void SaveToStream(TCryptWriter& writer) const override;
    void LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion) override;
    void AddChildrenToTree(ITreeSink&, TTreeNode) override {}

    virtual QString GetFileExtension() const { return QStringLiteral("col"); }
    QString GetFileFilter() const;
    virtual QString GetCollectionTypeName() const { return QStringLiteral("Object Collection"); }
    virtual QString GetKindName() const { return QStringLiteral("Object"); }
    virtual int GetDataVersion() const { return 100; }
    virtual void Clear();
    virtual void LoadRootData(TCryptReader& reader, int fileVersion, int dataVersion) = 0;
    virtual void SaveRootData(TCryptWriter& writer) const = 0;
    virtual void LoadTrailer(TCryptReader&, int /*fileVersion*/, int /*dataVersion*/) {}
    virtual void SaveTrailer(TCryptWriter&) const {}
    // The extension block after the counters, where earlier versions stop
    // reading: values they do not know. SaveExtensions writes the kind's
    // sections, each a list of its number and its values, or nothing at all
    // (then the file ends with the counters, as it always did).
    // LoadExtension reads what it knows of one section; the values it leaves
    // are skipped, and so are the sections of numbers it does not know.
    virtual void SaveExtensions(TCryptWriter&) const {}
    virtual void LoadExtension(TCryptReader&, int /*section*/, int /*fileVersion*/, int /*dataVersion*/) {}
    // The plain string that opens the extension block.
    static inline const QString ExtensionSignature = QStringLiteral("Extensions");
    virtual bool MergeFile(const QString& path) = 0;
    virtual void MergeLookupLists(TRootItem& otherRoot) = 0;
    virtual TLookupList* GetLookupList(const TDataField& field) const = 0;
    // The lookup list of the field with that identifier (through the catalogue).
    virtual TLookupList* LookupListByID(int fieldID) const;

    // Answers false for a missing file; shows the message of any other failure
    // and leaves the collection empty. FileName is set before reading, so a
    // kind may choose its reader by the name (and clear it, for a file that
    // must not be written back).
    bool LoadFromFile(const QString& path);
    // Writes through a temp file renamed over the old one; raises EData on
    // failure and leaves the previous file, FileName and FileDate untouched.
    bool SaveToFile(const QString& path);
    // Reads a whole collection from bytes (what LoadFromFile does after reading
    // the file); raises on failure, leaving the collection cleared.
    void LoadFromBytes(const QByteArray& bytes);
    // The same from a reader over the bytes or over the file.
    void LoadFromReader(TCryptReader& reader);
    // Whether another program wrote FileName after this collection last
    // loaded or saved it (its modification time or size differ). A file that
    // is gone or was never named is not taken as changed.
    bool ChangedOnDisk() const;

    void MergeItems(TRootItem& otherRoot);
    void MergeItem(TRootItem& otherRoot, TDataItem* item, int position);

    int NewID();
    void RegisterID(int id);
    void AdvanceIndex();
    void Renumber();
    TDataItem* FindItemUsing(const TDataField& field, const TLookupItem* item) const;
    void CountLookupUsage(const TDataField& field, const TItemFilter* filter, int& noneCount, bool inherit,
                          bool recurse);

    // Called by every item record read, so that NextID ends above every
    // identifier of the file.
    void NoteLoadedID(int id)
    {
        if (id >= FLoadIDFloor)
            FLoadIDFloor = id == INT32_MAX ? id : id + 1;
    }

    // The largest collection file read (bounds the allocation for a file).
    static constexpr qint64 MaxFileSize = qint64(1) << 31;
    static constexpr int CurrentFileVersion = 110;

protected:
    void SetMainList(std::unique_ptr<TMainDataList> list);
    void LoadExtensions(TCryptReader& reader, int fileVersion, int dataVersion);

private:
    int FLoadIDFloor = 0;
};

#include "Shared/cDataFields.h"
#include "Shared/cDataLookups.h"

// The base of a collection kind's defaults for new main items.
class TFieldDefaults
{
public:
    virtual ~TFieldDefaults() = default;
    virtual void LoadFromStore(const TSettingsStore&) {}
    virtual void SaveToStore(TSettingsStore&) const {}
};

#include "Shared/cDataRefs.h"
#include "Shared/cDataFilters.h"
