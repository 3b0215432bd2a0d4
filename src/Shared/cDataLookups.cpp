// Lookup items and lists, credit items and lists.

#include "Shared/cData.h"

#include "Shared/cCryptStream.h"
#include "Shared/cPrefs.h"
#include "platform/cTextCodec.h"

#include <QStringList>

using TextCodec::CompareTextAZ;
using TextCodec::FoldAZ;

// ---------------------------------------------------------------- TLookupItem

void TLookupItem::Clear()
{
    // The base item is cleared first, then the name parts; UseCount goes back to zero as well,
    // although files never store it.
    TDataItem::Clear();
    Name.clear();
    FirstName.clear();
    LastName.clear();
    The.clear();
    UseCount = 0;
}

QString TLookupItem::GetCaption() const
{
    // Which form a caption takes depends on a user preference read on each call: SortName when
    // sort names are shown, otherwise Name as typed.
    return PrefShowLookupSortNames() ? SortName() : Name;
}

// Sort form built from the parts: LastName "Smith" with FirstName "John" gives "Smith, John";
// LastName "Beatles" with The "The" gives "Beatles, The". With no last or first name, Name is
// returned unchanged.
QString TLookupItem::SortName() const
{
    QString base;
    if (!LastName.isEmpty()) {
        // With both a last and a first name, The is left out of the sort form.
        if (!FirstName.isEmpty())
            return LastName + QStringLiteral(", ") + FirstName;
        base = LastName;
    } else if (!FirstName.isEmpty()) {
        base = FirstName;
    } else {
        return Name;
    }
    // A first name alone takes the last name's place, so FirstName "Cher" gives "Cher", with ",
    // The" appended only when The is set.
    return The.isEmpty() ? base : base + QStringLiteral(", ") + The;
}

// Rebuilds the display Name from the parts in reading order: The "The" with LastName "Beatles"
// gives "The Beatles"; FirstName "John" with LastName "Smith" gives "John Smith".
void TLookupItem::GenerateNameFromNameParts()
{
    if (!The.isEmpty() && !FirstName.isEmpty())
        Name = The + u' ' + FirstName + u' ' + LastName;
    else if (!The.isEmpty())
        Name = The + u' ' + LastName;
    else if (!FirstName.isEmpty())
        Name = FirstName + u' ' + LastName;
    else
        Name = LastName;
}

namespace {

bool IsThe(const QString& word)
{
    // The word is compared with letters A to Z folded, so "The", "THE" and "the" all count.
    return FoldAZ(word) == QLatin1String("the");
}

} // namespace

// Only the fields assigned below change; no part is cleared first.
void TLookupItem::GenerateNamePartsFromName()
{
    // A comma marks the sort form, and only the first comma splits: "Smith, John" gives LastName
    // "Smith" and FirstName "John"; "Beatles, The" gives LastName "Beatles" and The "The".
    const qsizetype comma = Name.indexOf(u',');
    if (comma >= 0) {
        const QString before = Name.left(comma).trimmed();
        const QString after = Name.mid(comma + 1).trimmed();
        LastName = before;
        if (IsThe(after))
            The = after;
        else
            FirstName = after;
        return;
    }
    // Without a comma, the first blank splits reading order, and all that follows it is the last
    // name: "John Paul Jones" gives FirstName "John" and LastName "Paul Jones"; "The Beatles"
    // gives The "The" and LastName "Beatles".
    const qsizetype blank = Name.indexOf(u' ');
    if (blank >= 0) {
        const QString before = Name.left(blank).trimmed();
        const QString after = Name.mid(blank + 1).trimmed();
        LastName = after;
        if (IsThe(before))
            The = before;
        else
            FirstName = before;
        return;
    }
    // A single word becomes the last name.
    LastName = Name;
}

// Used for data version 300, which stored a sort form and a display name instead of parts.
void TLookupItem::SetFromLegacyNames(const QString& sortForm, const QString& displayName)
{
    const qsizetype comma = sortForm.indexOf(u',');
    const qsizetype blank = sortForm.indexOf(u' ');
    // A comma is split as in GenerateNamePartsFromName, and Name is then rebuilt from the parts,
    // so "Smith, John" becomes Name "John Smith".
    if (comma >= 0) {
        const QString before = sortForm.left(comma).trimmed();
        const QString after = sortForm.mid(comma + 1).trimmed();
        LastName = before;
        if (IsThe(after))
            The = after;
        else
            FirstName = after;
        GenerateNameFromNameParts();
    } else if (blank >= 0) {
        const QString first = sortForm.left(blank).trimmed();
        // Without a comma, only a leading "the" yields parts; a form such as "John Smith" is kept
        // whole as Name, with no parts set.
        if (IsThe(first)) {
            LastName = sortForm.mid(blank + 1).trimmed();
            The = first;
            GenerateNameFromNameParts();
        } else {
            Name = sortForm;
        }
    } else {
        // A single word is both the name and the last name.
        Name = sortForm;
        LastName = sortForm;
    }
    // A stored display name overrides any name built above; the sort form is the fallback only
    // when Name is still empty.
    if (!displayName.isEmpty())
        Name = displayName;
    if (Name.isEmpty())
        Name = sortForm;
}

// The four parts are written in the order LoadFromStream reads them back; UseCount is not written.
void TLookupItem::SaveToStream(TCryptWriter& writer) const
{
    WritePrefix(writer);
    writer.WriteScrambled(Name);
    writer.WriteScrambled(FirstName);
    writer.WriteScrambled(LastName);
    writer.WriteScrambled(The);
}

void TLookupItem::LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion)
{
    ReadPrefix(reader, fileVersion, fileVersion >= 100);
    // Data version 300 holds two plain strings, a sort form and a display name; every other
    // version holds the four scrambled parts in SaveToStream's order.
    if (dataVersion == 300) {
        const QString sortForm = reader.ReadString();
        const QString displayName = reader.ReadString();
        SetFromLegacyNames(sortForm, displayName);
    } else {
        Name = reader.ReadScrambled();
        FirstName = reader.ReadScrambled();
        LastName = reader.ReadScrambled();
        The = reader.ReadScrambled();
    }
}

TTreeNode TLookupItem::AddToTree(ITreeSink& tree, TTreeNode parentNode)
{
    TTreeNode node = TDataItem::AddToTree(tree, parentNode);
    // Every lookup node is flagged as having children, whatever the base call added under it.
    tree.SetHasChildren(node, true);
    return node;
}

std::unique_ptr<TDataItem> TLookupItem::CreateNew(TDataObject* parent, TDataObject* ownerList) const
{
    return std::make_unique<TLookupItem>(parent, ownerList);
}

std::unique_ptr<TDataItem> TLookupItem::Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const
{
    // The base class makes the copy; the name parts are then set on it. UseCount is not copied, so
    // the copy starts from its default.
    std::unique_ptr<TDataItem> copy = TDataItem::Copy(parent, ownerList, keepID);
    auto* c = CheckedCopy<TLookupItem>(copy, "TLookupItem.Copy: item is not a lookup item", DataUnitName, __LINE__);
    c->Name = Name;
    c->FirstName = FirstName;
    c->LastName = LastName;
    c->The = The;
    return copy;
}

// ---------------------------------------------------------------- TLookupList

void TLookupList::ListChanged()
{
    // After any change the list is no longer known to be sorted, so both indexes are rebuilt on
    // demand, and the entries that were pending count as ordinary entries.
    FIndexValid = false;
    FByIDValid = false;
    FSortedBySortName = false;
    FPending = 0;
}

void TLookupList::Settle()
{
    // The list before the pending entries is in sort-name order: sort the
    // pending ones and merge, with every sort name computed once.
    struct TKeyed
    {
        QString Key;
        TDataObject* Item;
    };
    std::vector<TKeyed> keyed;
    // Each slot gives up its entry here and gets an entry back in the loop below, so nothing is
    // freed and the number of slots stays the same.
    keyed.reserve(FItems.size());
    for (auto& o : FItems)
        keyed.push_back({static_cast<TLookupItem*>(o.get())->SortName(), o.release()});
    const auto less = [](const TKeyed& a, const TKeyed& b) {
        const int c = CompareTextAZ(a.Key, b.Key);
        // Ties on sort name are broken by identifier, as in PrecedesBySortName, so the result
        // matches what SortBy(4, 1) would give. Example: settled "Adams", "Cole", "Eng" with
        // pending "Drew", "Baker" sort to "Baker", "Drew" and merge into "Adams", "Baker", "Cole",
        // "Drew", "Eng".
        return c != 0 ? c < 0 : static_cast<TLookupItem*>(a.Item)->GetID() < static_cast<TLookupItem*>(b.Item)->GetID();
    };
    // The last FPending slots hold the entries added by name.
    const auto middle = keyed.end() - FPending;
    std::sort(middle, keyed.end(), less);
    std::inplace_merge(keyed.begin(), middle, keyed.end(), less);
    for (size_t i = 0; i < keyed.size(); ++i)
        FItems[i].reset(keyed[i].Item);
    // The name indexes stay as they are, since they map keys to entries, not to positions.
    FPending = 0;
    FByIDValid = false;
}

// Identifier -1 means no identifier and never matches. The index is built lazily on the first
// lookup after it is invalidated.
TLookupItem* TLookupList::FindLookupByID(int id) const
{
    if (id == -1)
        return nullptr;
    if (!FByIDValid) {
        FByID.clear();
        FUnnumbered.clear();
        FByID.reserve(Count());
        // Backwards, so that the first entry of an identifier wins, as in a linear search.
        for (int i = Count() - 1; i >= 0; --i) {
            TLookupItem* e = Lookup(i);
            if (e->ID == -1)
                FUnnumbered.push_back(e);
            else
                FByID.insert(e->ID, e);
        }
        FByIDValid = true;
    }
    // QHash::value yields a null pointer for a missing key, so a miss falls through to the entries
    // set aside without an identifier.
    if (TLookupItem* e = FByID.value(id))
        return e;
    for (TLookupItem* e : FUnnumbered)
        if (e->ID == id)
            return e;
    return nullptr;
}

void TLookupList::LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion)
{
    // FreeAll runs before the base class reads, so loading replaces the entries instead of adding
    // to them.
    FreeAll();
    TDataList::LoadFromStream(reader, fileVersion, dataVersion);
}

TDataObject* TLookupList::AddNew()
{
    // The list is both parent and owner. The raw pointer is taken before the move, because item is
    // empty afterwards.
    auto item = std::make_unique<TLookupItem>(this, this);
    TLookupItem* raw = item.get();
    Add(std::move(item));
    return raw;
}

void TLookupList::BuildIndex() const
{
    // Entries go in in list order as appended, so the first entry of each key is kept. Two entries
    // named "Smith" at positions 2 and 5 leave position 2's entry in the index.
    FByName.clear();
    FBySortName.clear();
    FByName.reserve(Count());
    FBySortName.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        IndexInserted(Lookup(i), true);
    FIndexValid = true;
}

namespace {

// The order of a list sorted by sort name: sort name, then identifier.
bool PrecedesBySortName(const TLookupItem& a, const TLookupItem& b)
{
    // Sort names are compared with letters A to Z folded; equal ones fall back to the lower
    // identifier.
    const int c = CompareTextAZ(a.SortName(), b.SortName());
    return c != 0 ? c < 0 : a.GetID() < b.GetID();
}

} // namespace

void TLookupList::IndexInserted(TLookupItem* item, bool appended) const
{
    // Each key keeps the first entry in list order. An appended entry comes
    // last; an entry inserted into a list sorted by sort name comes before an
    // existing one exactly when it sorts before it.
    const auto keep = [&](QHash<QString, TLookupItem*>& map, const QString& key) {
        // A key not yet present takes the entry. When the key is already there, an appended entry
        // never replaces the existing one; an inserted entry replaces it only when it sorts before
        // it.
        auto it = map.find(key);
        if (it == map.end())
            map.insert(key, item);
        else if (!appended && PrecedesBySortName(*item, **it))
            *it = item;
    };
    // Both forms point to the entry, so once its parts are set it is found as "John Smith" and as
    // "Smith, John".
    keep(FByName, FoldAZ(item->Name));
    keep(FBySortName, FoldAZ(item->SortName()));
}

void TLookupList::AppendIndexed(std::unique_ptr<TDataObject> item)
{
    Settled();
    auto* entry = static_cast<TLookupItem*>(item.get());
    FItems.push_back(std::move(item));
    // An appended entry breaks the sort-name order, and the identifier index is rebuilt on its
    // next use. A built name index is kept and extended with appended set, since the entry stands
    // last.
    FSortedBySortName = false;
    FByIDValid = false;
    if (FIndexValid)
        IndexInserted(entry, true);
}

TLookupItem* TLookupList::FindByName(const QString& name) const
{
    // An empty name finds nothing, even when an entry has an empty name.
    if (name.isEmpty())
        return nullptr;
    if (!FIndexValid)
        BuildIndex();
    const QString key = FoldAZ(name);
    // Names are tried before sort names: for "Smith, John", an entry with that Name wins over an
    // entry whose sort form is that text.
    if (TLookupItem* item = FByName.value(key))
        return item;
    return FBySortName.value(key);
}

TLookupItem* TLookupList::FindOrAdd(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    // An existing entry is returned, so no duplicate is made.
    if (TLookupItem* item = FindByName(name))
        return item;
    return AddNamed(name);
}

TLookupItem* TLookupList::AddNamed(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    auto owned = std::make_unique<TLookupItem>(this, this);
    TLookupItem* item = owned.get();
    item->Name = name;
    // In a list not known to be sorted, the entry is appended and the whole list is sorted by sort
    // name. That sort sets FSortedBySortName, so later additions take the pending path below.
    if (!FSortedBySortName) {
        FItems.push_back(std::move(owned));
        SortBy(4, 1);
        return item;
    }
    // The list is in sort-name order already: the entry waits at the end and
    // is merged into its place when the order is next looked at; the index
    // answers as if it stood there already.
    FItems.push_back(std::move(owned));
    // The entry counts as pending until the list next settles. The identifier index is
    // invalidated, and the name index is updated with appended false, because the entry will be
    // placed by its sort name.
    ++FPending;
    FUnsettled = true;
    FByIDValid = false;
    if (FIndexValid)
        IndexInserted(item, false);
    return item;
}

void TLookupList::ItemChanged(const TLookupItem* item)
{
    if (!item)
        return;
    // An item that is not in this list raises EData. A member is re-sorted, because an edited name
    // or part can move it.
    if (IndexOf(item) < 0)
        throw EData(QStringLiteral("TLookupList.ItemChanged : item not found in list"));
    SortBy(4, 1);
}

void SortLookupEntries(std::vector<TLookupItem*>& entries, int key, int direction)
{
    // Keys are computed once per entry, then sorted: texts ignoring the case of
    // A to Z, numbers as numbers, identifiers breaking ties; all times direction.
    struct TKeyed
    {
        QString Text;
        qint64 Number = 0;
        TLookupItem* Item = nullptr;
    };
    std::vector<TKeyed> keyed;
    keyed.reserve(entries.size());
    for (TLookupItem* e : entries) {
        TKeyed k;
        k.Item = e;
        switch (key) {
        case 0: k.Text = e->Name; break;
        case 1: k.Text = e->FirstName; break;
        case 2: k.Text = e->LastName; break;
        case 3: k.Text = e->The; break;
        case 4: k.Text = e->SortName(); break;
        case 5: k.Number = e->UseCount; break;
        default: k.Number = e->GetID(); break;
        }
        keyed.push_back(std::move(k));
    }
    // Key 5 and any key outside 0 to 4 compare numbers, so key 6 or -1 sorts by identifier.
    const bool numeric = key == 5 || key < 0 || key > 4;
    std::sort(keyed.begin(), keyed.end(), [&](const TKeyed& a, const TKeyed& b) {
        // An entry never precedes itself, which keeps the comparison a strict weak ordering.
        if (a.Item == b.Item)
            return false;
        int c = numeric ? (a.Number < b.Number ? -1 : (a.Number > b.Number ? 1 : 0)) : CompareTextAZ(a.Text, b.Text);
        if (c == 0)
            c = a.Item->GetID() < b.Item->GetID() ? -1 : (a.Item->GetID() > b.Item->GetID() ? 1 : 0);
        // Direction 1 sorts ascending and -1 descending; UseCounts 3 and 1 with -1 give c = 1,
        // times -1 is below 0, so 3 comes first. With direction 0 every pair compares equal, and
        // the order is left to std::sort.
        return c * direction < 0;
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        entries[i] = keyed[i].Item;
}

void TLookupList::SortBy(int key, int direction)
{
    // Settled is called before the entries are collected and reordered.
    Settled();
    std::vector<TLookupItem*> entries;
    entries.reserve(FItems.size());
    for (const auto& o : FItems)
        entries.push_back(static_cast<TLookupItem*>(o.get()));
    SortLookupEntries(entries, key, direction);
    // The same objects in the new order: ownership moves slot by slot.
    for (auto& o : FItems)
        (void)o.release();
    for (size_t i = 0; i < entries.size(); ++i)
        FItems[i].reset(entries[i]);
    // ListChanged clears the indexes and FPending. The sorted flag is then set only for ascending
    // sort name, the one order AddNamed's pending path relies on.
    ListChanged();
    FSortedBySortName = key == 4 && direction == 1;
}

void TLookupList::FillStrings(QStringList& names, std::vector<TLookupItem*>& entries)
{
    // Names and entries come out in the order of the re-sorted list, so index i of one matches
    // index i of the other.
    SortBy(4, 1);
    names.clear();
    entries.clear();
    for (int i = 0; i < Count(); ++i) {
        names << Lookup(i)->GetCaption();
        entries.push_back(Lookup(i));
    }
}

void TLookupList::Reset(TDefaults defaults)
{
    // For a plain TLookupList, AddDefaults adds nothing, so Reset leaves it empty.
    FreeAll();
    AddDefaults(defaults);
}

void TLookupList::ResetUseCounts() const
{
    // UseCount is mutable, so counts can be reset through a const list; CountUsage on credit lists
    // adds to them afterwards.
    for (int i = 0; i < Count(); ++i)
        Lookup(i)->UseCount = 0;
}

void TLookupList::MergeFrom(TLookupList& otherList, TDataList& otherMainList,
                            QHash<const TLookupItem*, TLookupItem*>* replacements)
{
    // Without a field catalogue or this list's field, a matched entry leads to no item being
    // changed unless replacements is given.
    const TDataField* field = FieldCatalogue() ? FieldCatalogue()->FieldByID(FieldID) : nullptr;
    int position = 0;
    // position moves on only after a match; after a move, Delete shifts the next entry into the
    // same position.
    while (position < otherList.Count()) {
        TLookupItem* o = otherList.Lookup(position);
        // FindByName looks for the other entry's sort form among this list's names first, then
        // among its sort names.
        if (TLookupItem* m = FindByName(o->SortName())) {
            if (replacements)
                replacements->insert(o, m);
            else if (field)
                for (int i = 0; i < otherMainList.Count(); ++i)
                    otherMainList.Item(i)->ReplaceLookupItem(*field, o, m);
            ++position;  // o stays behind and goes with the other collection
        } else {
            std::unique_ptr<TDataObject> owned = otherList.Delete(position);
            // The moved entry has no identifier here, so FindLookupByID does not match it until it
            // is given one, and its parent becomes this list.
            o->ID = -1;
            o->Parent = this;
            AppendIndexed(std::move(owned));
        }
    }
}

void TYearLookupList::AddDefaults(TDefaults)
{
    // Adds 56 entries, from 1950 to 2005. The first AddNamed sorts the list, and the rest take the
    // pending path.
    for (int year = 1950; year <= 2005; ++year)
        AddNamed(QString::number(year));
}

// ---------------------------------------------------------------- TCreditItem

void TCreditItem::Clear()
{
    // The base item is cleared, then the field and the value reference.
    TDataItem::Clear();
    FieldID = 0;
    LookupItem = nullptr;
}

QString TCreditItem::GetCaption() const
{
    // A credit without a value has an empty caption.
    return LookupItem ? LookupItem->GetCaption() : QString();
}

void TCreditItem::SaveToStream(TCryptWriter& writer) const
{
    WritePrefix(writer);
    writer.WriteInteger(FieldID);
    // A missing value is written as -1, which LoadFromStream reads back as none.
    writer.WriteInteger(LookupItem ? LookupItem->GetID() : -1);
}

void TCreditItem::LoadFromStream(TCryptReader& reader, int fileVersion, int)
{
    ReadPrefix(reader, fileVersion);
    FieldID = reader.ReadInteger();
    const int ref = reader.ReadInteger();
    LookupItem = nullptr;
    // Files older than version 100 also store 0 or a negative reference for none.
    if (ref == -1 || (fileVersion < 100 && ref <= 0))
        return;
    // The reference is resolved against a lookup list that must already be loaded. The reader's
    // Context, when set, is taken as the root, otherwise the item's own root; an unresolved
    // reference leaves LookupItem null.
    TRootItem* root = reader.Context ? static_cast<TRootItem*>(reader.Context) : GetRoot();
    if (TLookupList* list = root ? root->LookupListByID(FieldID) : nullptr)
        LookupItem = list->FindLookupByID(ref);
}

std::unique_ptr<TDataItem> TCreditItem::CreateNew(TDataObject* parent, TDataObject* ownerList) const
{
    return std::make_unique<TCreditItem>(parent, ownerList);
}

std::unique_ptr<TDataItem> TCreditItem::Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const
{
    std::unique_ptr<TDataItem> copy = TDataItem::Copy(parent, ownerList, keepID);
    auto* c = CheckedCopy<TCreditItem>(copy, "TCreditItem.Copy: item is not a credit item", DataUnitName, __LINE__);
    c->FieldID = FieldID;
    // The copy points to the same lookup entry; the entry itself is not copied.
    c->LookupItem = LookupItem;
    return copy;
}

bool TCreditItem::IsDuplicateOf(const TDataItem& other) const
{
    const auto* o = dynamic_cast<const TCreditItem*>(&other);
    // A duplicate has the same field and the very same entry; items of another type never count as
    // duplicates.
    return o && o->FieldID == FieldID && o->LookupItem == LookupItem;
}

// ---------------------------------------------------------------- TCreditList

void TCreditList::LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion)
{
    reader.ReadListBegin();
    LoadEntries(reader, fileVersion, dataVersion);
    reader.ReadListEnd();
}

void TCreditList::LoadEntries(TCryptReader& reader, int fileVersion, int dataVersion)
{
    // A credit whose value cannot be resolved is dropped, and so is one that
    // the list has no room for; either is still read in full.
    while (!reader.EndOfList()) {
        auto credit = std::make_unique<TCreditItem>(this, this);
        credit->LoadFromStream(reader, fileVersion, dataVersion);
        // A credit is kept only when it has a value and the list still has room.
        if (credit->LookupItem && !IsFull())
            Add(std::move(credit));
    }
    SetCapacity(Count());
}

int TCreditList::Add(std::unique_ptr<TDataObject>&& item)
{
    // With Capacity 3 and three credits, Add raises ECreditlistLimit; a Capacity of 0 or less
    // never fills.
    if (IsFull())
        throw ECreditlistLimit();
    return TDataList::Add(std::move(item));
}

TDataObject* TCreditList::AddNew()
{
    auto credit = std::make_unique<TCreditItem>(this, this);
    TCreditItem* raw = credit.get();
    try {
        // On a full list the exception is caught here, and callers get a null pointer instead.
        Add(std::move(credit));
    } catch (const ECreditlistLimit&) {
        return nullptr;  // the new credit is freed with the pointer
    }
    return raw;
}

TCreditItem* TCreditList::AddCredit(int fieldID, TLookupItem* lookupItem)
{
    // A null entry or an existing field and entry pair gives null, so no credit is duplicated.
    if (!lookupItem || HasCredit(fieldID, lookupItem))
        return nullptr;
    auto* credit = static_cast<TCreditItem*>(AddNew());
    if (!credit)
        return nullptr;
    credit->FieldID = fieldID;
    credit->LookupItem = lookupItem;
    return credit;
}

void TCreditList::SetCredit(int fieldID, TLookupItem* item, int action, TLookupItem* old)
{
    // Action 0 adds item, 1 replaces old with item, and 2 removes every credit of the field; other
    // values do nothing.
    switch (action) {
    case 0:
        AddCredit(fieldID, item);
        break;
    case 1:
        for (int i = 0; i < Count(); ++i) {
            TCreditItem* c = Credit(i);
            // Only the first credit holding old for the field is changed; when old is absent, item
            // is not added.
            if (c->FieldID == fieldID && c->LookupItem == old) {
                // Never the same value twice: when item is there already, old just goes.
                if (item != old && HasCredit(fieldID, item))
                    Delete(i);
                else
                    c->LookupItem = item;
                break;
            }
        }
        break;
    case 2:
        // The loop runs backwards, so a deletion does not shift an unvisited credit into a
        // position already passed.
        for (int i = Count() - 1; i >= 0; --i)
            if (Credit(i)->FieldID == fieldID)
                Delete(i);  // freed here
        break;
    default:
        break;
    }
}

TLookupItem* TCreditList::FirstLookupItem(int fieldID) const
{
    // This is the first credit of the field in list order, or null when the field has none.
    for (int i = 0; i < Count(); ++i)
        if (Credit(i)->FieldID == fieldID)
            return Credit(i)->LookupItem;
    return nullptr;
}

bool TCreditList::HasCredit(int fieldID, const TLookupItem* lookupItem) const
{
    for (int i = 0; i < Count(); ++i)
        if (Credit(i)->FieldID == fieldID && Credit(i)->LookupItem == lookupItem)
            return true;
    return false;
}

bool TCreditList::HasNoCredit(int fieldID) const
{
    for (int i = 0; i < Count(); ++i)
        if (Credit(i)->FieldID == fieldID)
            return false;
    return true;
}

QString TCreditList::GetText(int fieldID) const
{
    QString text;
    bool first = true;
    for (int i = 0; i < Count(); ++i) {
        // Credits "Smith, John" and "Jones" of the field give "Smith, John; Jones".
        if (Credit(i)->FieldID != fieldID)
            continue;
        if (!first)
            text += QStringLiteral("; ");
        text += Credit(i)->GetCaption();
        first = false;
    }
    return text;
}

QString TCreditList::GetHtmlRows(int fieldID) const
{
    QString text;
    for (int i = 0; i < Count(); ++i)
        if (Credit(i)->FieldID == fieldID)
            text += QStringLiteral("<TR><TD>") + Credit(i)->GetCaption().toHtmlEscaped() + QStringLiteral("</TD></TR>");
    return text;
}

void TCreditList::CountUsage(int fieldID, int& noneCount) const
{
    // Each entry referenced for the field gains one use; a list with no credit of the field adds
    // one to noneCount. ResetUseCounts beforehand starts the lookup entries from zero.
    bool any = false;
    for (int i = 0; i < Count(); ++i) {
        const TCreditItem* c = Credit(i);
        if (c->FieldID != fieldID)
            continue;
        any = true;
        if (c->LookupItem)
            ++c->LookupItem->UseCount;
    }
    if (!any)
        ++noneCount;
}

bool TCreditList::SameAs(const TCreditList& other) const
{
    // Credits are compared by position, so the same credits in another order are not the same.
    if (Count() != other.Count())
        return false;
    for (int i = 0; i < Count(); ++i)
        if (!Credit(i)->IsDuplicateOf(*other.Credit(i)))
            return false;
    return true;
}

void TCreditList::CopyFrom(const TCreditList& other, bool keepID)
{
    // Credits are added after the existing ones; copying stops at the first credit that no longer
    // fits.
    for (int i = 0; i < other.Count(); ++i) {
        std::unique_ptr<TDataItem> c = other.Credit(i)->Copy(this, this, keepID);
        try {
            Add(std::move(c));
        } catch (const ECreditlistLimit&) {
            break;
        }
    }
}
