#pragma once
// Lookup items and lists, credit items and lists. Included through cData.h.

#include <QHash>

#include <QStringList>

class TLookupItem : public TDataItem
{
public:
    TLookupItem(TDataObject* parent, TDataObject* ownerList) : TDataItem(parent, ownerList) {}

    QString Name;
    QString FirstName;
    QString LastName;
    QString The;
    mutable int UseCount = 0;  // not stored in files

    void Clear() override;
    QString GetCaption() const override;
    void SaveToStream(TCryptWriter& writer) const override;
    void LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion) override;
    TTreeNode AddToTree(ITreeSink& tree, TTreeNode parentNode) override;
    std::unique_ptr<TDataItem> CreateNew(TDataObject* parent, TDataObject* ownerList) const override;
    std::unique_ptr<TDataItem> Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const override;

    QString SortName() const;
    void GenerateNameFromNameParts();
    void GenerateNamePartsFromName();
    void SetFromLegacyNames(const QString& sortForm, const QString& displayName);
};

// Stands for "no value" (the explorer's "[None]" folder); belongs to no list.
class TLookupItemNone : public TLookupItem
{
public:
    TLookupItemNone() : TLookupItem(nullptr, nullptr) {}
    int GetImageIndex() const override { return 5; }
    int GetSelectedIndex() const override { return 6; }
};

class TLookupList : public TDataList
{
public:
    TLookupList(TDataObject* parent, int fieldID) : TDataList(parent), FieldID(fieldID) {}

    int FieldID;

    TLookupItem* Lookup(int position) const { return As<TLookupItem>(position); }

    void LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion) override;
    TDataObject* AddNew() override;
    // The entries a list starts with. FileNames are those a collection file
    // means when it stores no list of its own; UserLanguage gives the same in
    // the user's language, for a collection being made (stored as typed text
    // from then on, never translated again).
    enum class TDefaults { FileNames, UserLanguage };
    virtual void AddDefaults(TDefaults) {}

    // FindByID through an identifier index (references read from files).
    TLookupItem* FindLookupByID(int id) const;
    TLookupItem* FindByName(const QString& name) const;
    TLookupItem* FindOrAdd(const QString& name);
    TLookupItem* AddNamed(const QString& name);
    void ItemChanged(const TLookupItem* item);
    // key 0 Name, 1 FirstName, 2 LastName, 3 The, 4 SortName, 5 UseCount, 6 identifier.
    void SortBy(int key, int direction);
    // Sorts by sort name and fills names with every entry's caption (its name,
    // or its sort name when the user shows sort names) and the entries: a
    // drop-down shows a value as the lists do.
    void FillStrings(QStringList& names, std::vector<TLookupItem*>& entries);
    void Reset(TDefaults defaults = TDefaults::FileNames);
    void ResetUseCounts() const;
    // Moves the other list's entries that this list lacks over here; for the
    // others, the other collection's items are switched to this list's entry,
    // or, when replacements is given, the switch is only recorded there.
    void MergeFrom(TLookupList& otherList, TDataList& otherMainList,
                   QHash<const TLookupItem*, TLookupItem*>* replacements = nullptr);

protected:
    void ListChanged() override;
    // Merges the entries added by name since the list was last looked at.
    void Settle() override;

private:
    // FindByName at scale: the first entry, in list order, of every name and
    // of every sort name (letters A to Z folded). Built on demand after a
    // change; AddNamed keeps it up to date while the list stays sorted by sort name.
    void BuildIndex() const;
    void IndexInserted(TLookupItem* item, bool appended) const;
    // Appends an entry without losing the index (merging).
    void AppendIndexed(std::unique_ptr<TDataObject> item);
    mutable QHash<QString, TLookupItem*> FByName;
    mutable QHash<QString, TLookupItem*> FBySortName;
    mutable bool FIndexValid = false;
    bool FSortedBySortName = false;
    int FPending = 0;  // entries at the end added by name, not yet in their place
    // Identifier -> entry; entries without an identifier when it was built are
    // kept aside and looked at on a miss (they may have drawn one since).
    mutable QHash<int, TLookupItem*> FByID;
    mutable std::vector<TLookupItem*> FUnnumbered;
    mutable bool FByIDValid = false;
};

// Orders entries (pointers to entries of a lookup list) as SortBy orders the
// list with the same key and direction; the list itself is left as it is.
void SortLookupEntries(std::vector<TLookupItem*>& entries, int key, int direction);

class TYearLookupList : public TLookupList
{
public:
    using TLookupList::TLookupList;
    void AddDefaults(TDefaults) override;
};

class TCreditItem : public TDataItem
{
public:
    TCreditItem(TDataObject* parent, TDataObject* ownerList) : TDataItem(parent, ownerList) {}

    int FieldID = 0;
    TLookupItem* LookupItem = nullptr;

    void Clear() override;
    QString GetCaption() const override;
    void SaveToStream(TCryptWriter& writer) const override;
    void LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion) override;
    std::unique_ptr<TDataItem> CreateNew(TDataObject* parent, TDataObject* ownerList) const override;
    std::unique_ptr<TDataItem> Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const override;
    bool IsDuplicateOf(const TDataItem& other) const override;
};

class ECreditlistLimit : public EData
{
public:
    ECreditlistLimit() : EData(QStringLiteral("Creditlist too big")) {}
};

class TCreditList : public TDataList
{
public:
    TCreditList(TDataObject* owner, int capacity) : TDataList(owner), Capacity(capacity) {}

    int Capacity;  // 0 or less: unlimited

    TCreditItem* Credit(int position) const { return As<TCreditItem>(position); }

    void LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion) override;
    // The entries of the stored list, between its beginning and its end.
    void LoadEntries(TCryptReader& reader, int fileVersion, int dataVersion);
    int Add(std::unique_ptr<TDataObject>&& item) override;  // raises ECreditlistLimit when full
    TDataObject* AddNew() override;                         // none when full

    TCreditItem* AddCredit(int fieldID, TLookupItem* lookupItem);
    void SetCredit(int fieldID, TLookupItem* item, int action, TLookupItem* old);
    TLookupItem* FirstLookupItem(int fieldID) const;
    bool HasCredit(int fieldID, const TLookupItem* lookupItem) const;
    bool HasNoCredit(int fieldID) const;
    bool IsFull() const { return Capacity > 0 && Count() >= Capacity; }
    QString GetText(int fieldID) const;
    QString GetHtmlRows(int fieldID) const;
    void CountUsage(int fieldID, int& noneCount) const;
    bool SameAs(const TCreditList& other) const;
    // Copies every credit of other into this list (deep, same keepID).
    void CopyFrom(const TCreditList& other, bool keepID);
};
