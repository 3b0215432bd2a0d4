// Data objects, items, lists and the collection root.

#include "Shared/cData.h"

#include "Shared/cBackups.h"
#include "Shared/cCryptStream.h"
#include "Shared/cPrefs.h"
#include "platform/cUserInterface.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef __GLIBC__
#include <malloc.h>

namespace {

// A collection is hundreds of thousands of small items, freed together when
// it is closed. glibc's fast bins would keep them unmerged, and the next
// collection read would pay for merging them on its first larger request
// (opening a collection after another took half as long again). Without the
// fast bins they are merged as they are freed; the per-thread cache still
// serves the short-lived small blocks.
[[maybe_unused]] const bool HeapTuned = mallopt(M_MXFAST, 0) == 1;

} // namespace
#endif

// ---------------------------------------------------------------- TDataObject

TRootItem* TDataObject::GetRoot() const
{
    // Delegates up the Parent chain, so the root is whatever the first ancestor's GetRoot override
    // returns; an object whose chain ends without one yields nullptr.
    return Parent ? Parent->GetRoot() : nullptr;
}

QString TDataObject::GetCaption() const
{
    // Default caption for objects that supply no caption of their own.
    return QStringLiteral("-");
}

TTreeNode TDataObject::AddToTree(ITreeSink& tree, TTreeNode parentNode)
{
    // Caption and image indexes come from the virtual getters and the node carries this object, so
    // subclasses change their tree entry by overriding those getters.
    return tree.AddNode(parentNode, GetCaption(), GetImageIndex(), GetSelectedIndex(), this);
}

// ---------------------------------------------------------------- TDataItem

void TDataItem::Clear()
{
    // An ID of -1 means no identifier yet; GetID draws one on first request.
    ID = -1;
    Index = 0;
}

int TDataItem::GetID() const
{
    // Identifiers are drawn lazily: with NextID at 7 the first call gives this item 7 and leaves
    // the root at 8. Without a reachable root the item stays at -1 and later calls try again, so
    // even a const read can change ID.
    if (ID == -1) {
        TRootItem* root = GetRoot();
        if (root)
            ID = root->NewID();
    }
    return ID;
}

QString TDataItem::GetCaption() const
{
    // Asking for the caption can draw an identifier as a side effect.
    return QString::number(GetID());
}

std::unique_ptr<TDataItem> TDataItem::CreateNew(TDataObject* parent, TDataObject* ownerList) const
{
    // Copy dispatches through this factory, so an override decides the copy's type while
    // CopyBaseTo still fills the shared fields.
    return std::make_unique<TDataItem>(parent, ownerList);
}

void TDataItem::CopyBaseTo(TDataItem& copy, bool keepID) const
{
    // When keepID is false the copy's ID is left as constructed.
    if (keepID)
        copy.ID = ID;  // without allocating one for this item
    copy.Index = Index;
}

std::unique_ptr<TDataItem> TDataItem::Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const
{
    // The new object comes from CreateNew and receives Index, and the ID only when keepID is set.
    std::unique_ptr<TDataItem> copy = CreateNew(parent, ownerList);
    CopyBaseTo(*copy, keepID);
    return copy;
}

QString TDataItem::GetValueAsString(const TDataField& field) const
{
    // Only the two global fields are known here; any other field gives an empty string.
    switch (field.ID) {
    case TGlobalDataFieldList::FieldID:
        return QString::number(GetID());
    case TGlobalDataFieldList::FieldIndex:
        return QString::number(Index);
    default:
        return QString();
    }
}

int TDataItem::GetValueAsInteger(const TDataField& field) const
{
    // Any field other than the two global ones gives -1.
    switch (field.ID) {
    case TGlobalDataFieldList::FieldID:
        return GetID();
    case TGlobalDataFieldList::FieldIndex:
        return Index;
    default:
        return -1;
    }
}

TLookupItem* TDataItem::GetValueAsLookupItem(const TDataField&, bool) const
{
    // Items of this class have no lookup values; null stands for none.
    return nullptr;
}

const TCreditList* TDataItem::GetValueAsCreditList(const TDataField&, bool) const
{
    return nullptr;
}

double TDataItem::GetValueAsDate(const TDataField&) const
{
    // -1.0 is returned for every field, whatever field is passed.
    return -1.0;
}

double TDataItem::GetValueAsFloat(const TDataField&) const
{
    return -1.0;
}

int TDataItem::GetValueAsBoolean(const TDataField&) const
{
    return 2;
}

void TDataItem::SetValueAsLookupItem(const TDataField& field, TLookupItem*, int, TLookupItem*)
{
    // Items of this class have no lookup fields, so setting one is an error naming the field.
    throw EData(QStringLiteral("Invalid field \"%1\"in setValueAsLookupItem").arg(field.GetDisplayName()));
}

bool TDataItem::LookupItemUsed(const TDataField& field, const TLookupItem*, bool, bool) const
{
    throw EData(QStringLiteral("Invalid field \"%1\"in LookupItemUsed").arg(field.GetDisplayName()));
}

bool TDataItem::IsLookupFieldEmpty(const TDataField& field) const
{
    throw EData(QStringLiteral("Invalid field \"%1\"in IsLookupFieldEmpty").arg(field.GetDisplayName()));
}

void TDataItem::ReplaceLookupItem(const TDataField& field, TLookupItem* oldItem, TLookupItem* newItem)
{
    // Replacement happens only when the current value is exactly oldItem by pointer. On an item of
    // this class the getter returns null, so a null oldItem reaches the throwing setter.
    if (GetValueAsLookupItem(field, false) == oldItem)
        SetValueAsLookupItem(field, newItem, 1, oldItem);
}

void TDataItem::WritePrefix(TCryptWriter& writer) const
{
    // The ID is written through GetID, so saving an item that has none draws one; this is why the
    // root writes its counters only after the list.
    writer.WriteInteger(GetID());
    writer.WriteInteger(Index);
}

void TDataItem::ReadPrefix(TCryptReader& reader, int fileVersion, bool withIndex)
{
    // The stored ID is taken as is, without drawing a new one.
    ID = reader.ReadInteger();
    // reader.Context, which TRootItem::LoadFromStream sets to itself, is used before the parent
    // chain.
    if (TRootItem* root = reader.Context ? static_cast<TRootItem*>(reader.Context) : GetRoot()) {
        // Only files older than version 100 push NextID past each loaded ID here; every version
        // reports the ID through NoteLoadedID.
        if (fileVersion < 100)
            root->RegisterID(ID);
        root->NoteLoadedID(ID);
    }
    if (withIndex)
        Index = reader.ReadInteger();
}

void TDataItem::SaveToStream(TCryptWriter& writer) const
{
    // An item of this class is stored as its prefix alone, ID then Index, in the order ReadPrefix
    // reads them.
    WritePrefix(writer);
}

TDataObject* TDataItem::OwnerList() const
{
    // An item whose parent is itself an item lives in that parent's child list; otherwise the
    // parent is the list.
    TDataItem* parent = Parent ? Parent->AsDataItem() : nullptr;
    return parent ? parent->ChildList() : Parent;
}

void TDataItem::LoadFromStream(TCryptReader& reader, int fileVersion, int)
{
    ReadPrefix(reader, fileVersion);
}

// ---------------------------------------------------------------- TDataList

const TOwnedObjects::TVector& TOwnedObjects::Vector() const
{
    // An empty static vector stands in for an unallocated FV, so callers can iterate without a
    // null check.
    static const TVector none;
    return FV ? *FV : none;
}

TDataList::~TDataList() = default;

int TDataList::IndexOf(const TDataObject* object) const
{
    Settled();
    // A linear scan comparing pointers, not values.
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == object)
            return int(i);
    return -1;
}

int TDataList::IndexOfID(int id) const
{
    Settled();
    // -1 is checked first, so it never matches an item that has no identifier yet.
    if (id == -1)
        return -1;
    // GetID on each item may draw identifiers for items that had none, so a search can change the
    // list's identifiers.
    for (size_t i = 0; i < FItems.size(); ++i)
        if (static_cast<const TDataItem*>(FItems[i].get())->GetID() == id)
            return int(i);
    return -1;
}

TDataItem* TDataList::FindByID(int id) const
{
    const int i = IndexOfID(id);
    // An ID that is not found gives nullptr.
    return i < 0 ? nullptr : Item(i);
}

bool TDataList::ContainsDuplicateOf(const TDataItem& item) const
{
    Settled();
    // Linear scan; what counts as a duplicate is decided by each item's IsDuplicateOf.
    for (const auto& o : FItems)
        if (static_cast<const TDataItem*>(o.get())->IsDuplicateOf(item))
            return true;
    return false;
}

std::unique_ptr<TDataObject> TDataList::Remove(const TDataObject* object)
{
    const int i = IndexOf(object);
    // An object that is not in the list gives nullptr and leaves the list unchanged.
    return i < 0 ? nullptr : Delete(i);
}

std::unique_ptr<TDataObject> TDataList::Delete(int position)
{
    Settled();
    // The owner is moved out before the slot is erased, so the object passes to the caller instead
    // of being destroyed.
    std::unique_ptr<TDataObject> o = std::move(FItems.at(size_t(position)));
    FItems.erase(size_t(position));
    ListChanged();
    return o;
}

std::vector<std::unique_ptr<TDataObject>> TDataList::RemoveAll()
{
    Settled();
    // The caller receives ownership of every item and the list is left empty.
    std::vector<std::unique_ptr<TDataObject>> out = FItems.TakeAll();
    ListChanged();
    return out;
}

void TDataList::FreeAll()
{
    // The unsettled flag is cleared without calling Settled(), since every item is about to be
    // freed.
    FUnsettled = false;
    // Free from the end, so that nothing freed later refers to something gone.
    while (!FItems.empty())
        FItems.pop_back();
    ListChanged();
}

void TDataList::SetCapacity(int capacity)
{
    Settled();
    // A capacity at or below the count only trims spare room and never drops items: SetCapacity(0)
    // on 10 items keeps all 10.
    if (capacity <= int(FItems.size()))
        FItems.shrink_to_fit();
    else
        FItems.reserve(size_t(capacity));
}

int TDataList::Add(std::unique_ptr<TDataObject>&& item)
{
    Settled();
    FItems.push_back(std::move(item));
    ListChanged();
    // The position returned is that of the new last item.
    return int(FItems.size()) - 1;
}

int TDataList::InsertBefore(std::unique_ptr<TDataObject>& item, const TDataObject* before)
{
    Settled();
    // When before is not in the list the result is -1 and item is not moved from, so the caller
    // still owns it.
    const int i = IndexOf(before);
    if (i < 0)
        return -1;
    FItems.insert(size_t(i), std::move(item));
    ListChanged();
    return i;
}

TDataObject* TDataList::AddNew()
{
    // The base list cannot make entries; LoadFromStream depends on a subclass overriding AddNew.
    throw EAssertionFailed(QStringLiteral("TDataList.AddNew : Dummy function should not be called"), DataUnitName,
                           __LINE__);
}

void TDataList::Sort(const TSortKeys& sortKeys)
{
    // Each key's comparison times its order; the identifier breaks ties,
    // ascending whatever the orders. The key values are taken once per item
    // before sorting (SortOrder).
    std::vector<const TDataItem*> items;
    items.reserve(FItems.size());
    for (const auto& o : FItems)
        items.push_back(static_cast<const TDataItem*>(o.get()));
    // SortOrder returns a permutation of positions in the items vector, built in list order.
    const std::vector<int> order = SortOrder(items, sortKeys);
    std::vector<std::unique_ptr<TDataObject>> sorted;
    sorted.reserve(FItems.size());
    // Each position appears once in the permutation, so every owner is moved exactly once.
    for (int position : order)
        sorted.push_back(std::move(FItems[size_t(position)]));
    // After the swap, sorted holds the moved-from slots and is destroyed at scope end.
    FItems.swap(sorted);
    ListChanged();
}

void TDataList::SortByField(const TDataField& field, int direction)
{
    SortItems([&](const TDataItem& a, const TDataItem& b) {
        // An object is never before itself, which keeps the ordering strict.
        if (&a == &b)
            return false;
        const int c = field.Compare(a, b);
        if (c != 0)
            return c < 0;
        // Equal field values fall back to the ID, ordered by direction: with direction -1, ID 5
        // sorts before ID 3. GetID may draw identifiers here.
        const int id = a.GetID() < b.GetID() ? -1 : (a.GetID() > b.GetID() ? 1 : 0);
        return id * direction < 0;
    });
}

void TDataList::SaveToStream(TCryptWriter& writer) const
{
    Settled();
    // The list framing must match the begin and end read by LoadFromStream.
    writer.WriteListBegin();
    for (const auto& o : FItems)
        o->SaveToStream(writer);
    writer.WriteListEnd();
}

void TDataList::LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion)
{
    Settled();
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
        // AddNew both makes and appends the entry; a null result means the list is full.
        TDataObject* o = AddNew();
        if (!o)
            throw EReadError(QStringLiteral("List cannot hold more entries"));
        o->LoadFromStream(reader, fileVersion, dataVersion);
    }
    reader.ReadListEnd();
    // Trims the spare capacity left by growing during the read.
    SetCapacity(Count());
    ListChanged();
}

void TDataList::AddChildrenToTree(ITreeSink& tree, TTreeNode node)
{
    Settled();
    for (const auto& o : FItems) {
        TTreeNode child = o->AddToTree(tree, node);
        o->AddChildrenToTree(tree, child);
    }
    // A call with a null node, such as the tree's top level, skips marking the node.
    if (node)
        tree.SetHasChildren(node, !FItems.empty());
}

// ---------------------------------------------------------------- TMainDataList

void TMainDataList::AssignNextIndex(TDataItem& item) const
{
    // With auto-increment off, the item keeps whatever Index it already had.
    if (!PrefAutoIncrementIndex())
        return;
    if (TRootItem* root = GetRoot())
        item.Index = root->NextIndex;
}

int TMainDataList::InsertBefore(std::unique_ptr<TDataObject>& item, const TDataObject* before)
{
    // The index is assigned before the insert, even if the insert then fails because before is not
    // in the list.
    if (item)
        AssignNextIndex(static_cast<TDataItem&>(*item));
    return TDataList::InsertBefore(item, before);
}

// ---------------------------------------------------------------- TRootItem

TRootItem::TRootItem() : TDataObject(nullptr, nullptr) {}

TRootItem::~TRootItem() = default;

void TRootItem::SetMainList(std::unique_ptr<TMainDataList> list)
{
    // The previous main list, if any, is destroyed here.
    MainList = std::move(list);
}

QString TRootItem::GetCaption() const
{
    // An unsaved collection is shown as new; otherwise only the file name, without its folder.
    return FileName.isEmpty() ? QStringLiteral("[New Collection]") : QFileInfo(FileName).fileName();
}

QString TRootItem::GetFileFilter() const
{
    // If GetFileExtension returned "abc", the filter reads "Collections (*.abc)".
    return QStringLiteral("Collections (*.") + GetFileExtension() + u')';
}

void TRootItem::Clear()
{
    FileName.clear();
    FileDate = QDateTime();
    // FileSize -1 marks a collection with no file behind it.
    FileSize = -1;
    // After a clear, the first new item draws ID 0 and the first auto-incremented index is 1.
    NextID = 0;
    NextIndex = 1;
    // MainList may not be set yet, so it is freed only when present.
    if (MainList)
        MainList->FreeAll();
}

TLookupList* TRootItem::LookupListByID(int fieldID) const
{
    // Gives nullptr when there is no catalogue or the ID names no field.
    const TDataField* field = FieldCatalogue() ? FieldCatalogue()->FieldByID(fieldID) : nullptr;
    return field ? GetLookupList(*field) : nullptr;
}

int TRootItem::NewID()
{
    // Returns the current counter, then advances it.
    return NextID++;
}

void TRootItem::RegisterID(int id)
{
    // The counter only ever rises: with NextID 5, id 9 gives 10 and id 3 leaves it at 5. An id of
    // INT32_MAX stops there instead of overflowing.
    if (id >= NextID)
        NextID = id == INT32_MAX ? id : id + 1;
}

void TRootItem::AdvanceIndex()
{
    if (PrefAutoIncrementIndex())
        ++NextIndex;
}

void TRootItem::Renumber()
{
    // Indexes become the positions counted from 1: three items get 1, 2 and 3, and NextIndex
    // becomes 4.
    for (int i = 0; i < MainList->Count(); ++i)
        MainList->Item(i)->Index = i + 1;
    NextIndex = MainList->Count() + 1;
}

TDataItem* TRootItem::FindItemUsing(const TDataField& field, const TLookupItem* item) const
{
    // The first item in list order that uses the lookup value wins.
    for (int i = 0; i < MainList->Count(); ++i)
        if (MainList->Item(i)->LookupItemUsed(field, item, false, true))
            return MainList->Item(i);
    return nullptr;
}

void TRootItem::CountLookupUsage(const TDataField& field, const TItemFilter* filter, int& noneCount, bool inherit,
                                 bool recurse)
{
    // Use counts are reset before counting, and noneCount accumulates through the items' calls.
    if (TLookupList* list = GetLookupList(field))
        list->ResetUseCounts();
    noneCount = 0;
    for (int i = 0; i < MainList->Count(); ++i) {
        const TDataItem* item = MainList->Item(i);
        // A null filter counts every item.
        if (!filter || filter->Passes(*item))
            item->CountLookupUsage(field, recurse, noneCount, inherit);
    }
}

void TRootItem::SaveToStream(TCryptWriter& writer) const
{
    // The layout is the signature, kind, file version, data version, field names, root data, main
    // list, trailer, counters and an optional extension block, in the order LoadFromStream reads
    // them.
    writer.WriteString(QStringLiteral("Quirlbeckworks"));
    writer.WriteString(GetKindName());
    writer.WriteInteger(CurrentFileVersion);
    writer.WriteInteger(GetDataVersion());
    if (TGlobalDataFieldList* catalogue = FieldCatalogue()) {
        catalogue->SaveUserNames(writer);
    } else {
        // An empty list keeps the layout, so a loader without a catalogue can skip one value.
        writer.WriteListBegin();
        writer.WriteListEnd();
    }
    SaveRootData(writer);
    MainList->SaveToStream(writer);
    SaveTrailer(writer);
    // The extension block may draw identifiers (its lookup values): it is
    // made before the counters are written, and follows them.
    QBuffer extensions;
    extensions.open(QIODevice::WriteOnly);
    {
        // Extensions are written into a separate buffer, so their size is known before anything
        // follows the counters.
        TCryptWriter sections(extensions, 1 << 16);
        SaveExtensions(sections);
        sections.Flush();
    }
    // Every identifier is fixed by now: the counters follow.
    writer.WriteInteger(NextID);
    writer.WriteInteger(NextIndex);
    // With no extensions nothing follows the counters, which is where readers of earlier files
    // stop.
    if (!extensions.data().isEmpty()) {
        writer.WriteString(ExtensionSignature);
        writer.WriteListBegin();
        // The buffered bytes are copied raw between the list markers.
        writer.WriteRaw(extensions.data().constData(), extensions.data().size());
        writer.WriteListEnd();
    }
}

void TRootItem::LoadExtensions(TCryptReader& reader, int fileVersion, int dataVersion)
{
    // Earlier versions stop after the counters; bytes there that are not an
    // extension block are ignored as they always were.
    if (reader.AtEnd() || reader.NextValue() != TValueTag::String || reader.ReadString() != ExtensionSignature)
        return;
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
        // Each section is a list whose first value is its number.
        reader.ReadListBegin();
        const int section = reader.ReadInteger();
        if (!reader.EndOfList())
            LoadExtension(reader, section, fileVersion, dataVersion);
        // Values the section's loader left unread are skipped, so the next section starts at its
        // own list marker.
        while (!reader.EndOfList())
            reader.SkipValue();
        reader.ReadListEnd();
    }
    reader.ReadListEnd();
}

void TRootItem::LoadFromStream(TCryptReader& reader, int, int)
{
    // Lets every ReadPrefix during this load reach this root without a parent chain.
    reader.Context = this;
    try {
        if (reader.ReadString() != QLatin1String("Quirlbeckworks"))
            throw EData(QCoreApplication::translate("TRootItem", "This is not a Quirlbeckworks database"));
        const QString kind = reader.ReadString();
        if (kind != GetKindName())
            throw EData(QCoreApplication::translate(
                            "TRootItem", "This is not a %1 database, please use Quirlbeckworks %2 to open this database")
                            .arg(GetKindName(), kind));
        const int fileVersion = reader.ReadInteger();
        const int dataVersion = reader.ReadInteger();
        // Files from a newer format or data version are refused before anything else is read.
        if (fileVersion > CurrentFileVersion || dataVersion > GetDataVersion())
            throw EData(QCoreApplication::translate("TRootItem", "This collection was written by a newer version of Music Almanac"));
        // The floor is reset here and applied to NextID after all items are read.
        FLoadIDFloor = 0;
        // Before version 110 NextID is stored right after the header; from 110 on, both counters
        // come after the trailer.
        if (fileVersion < 110)
            NextID = reader.ReadInteger();
        if (TGlobalDataFieldList* catalogue = FieldCatalogue()) {
            catalogue->LoadUserNames(reader, fileVersion, dataVersion);
        } else {
            // Without a catalogue the field-name list is skipped as one value.
            reader.SkipValue();
        }
        LoadRootData(reader, fileVersion, dataVersion);
        MainList->LoadFromStream(reader, fileVersion, dataVersion);
        LoadTrailer(reader, fileVersion, dataVersion);
        if (fileVersion >= 110) {
            NextID = reader.ReadInteger();
            NextIndex = reader.ReadInteger();
            LoadExtensions(reader, fileVersion, dataVersion);
        }
        // With a stored NextID of 10 and a floor of 12, NextID becomes 12.
        if (NextID < FLoadIDFloor)
            NextID = FLoadIDFloor;
    } catch (const EReadError&) {
        // Read errors become one generic message; other EData errors pass through with their own
        // text.
        throw EData(QCoreApplication::translate("TRootItem", "This is not a valid collection"));
    }
    MainList->SetCapacity(MainList->Count());
}

void TRootItem::LoadFromBytes(const QByteArray& bytes)
{
    TCryptReader reader(bytes);
    LoadFromReader(reader);
}

void TRootItem::LoadFromReader(TCryptReader& reader)
{
    TGlobalDataFieldList* catalogue = FieldCatalogue();
    // Names are captured before loading, so a failed load can restore them.
    const QStringList namesBefore = catalogue ? catalogue->UserNames() : QStringList();
    try {
        LoadFromStream(reader, 0, 0);
    } catch (...) {
        // A failed load leaves no trace: neither items nor field names of the bad file.
        Clear();
        if (catalogue)
            catalogue->SetUserNames(namesBefore);
        throw;
    }
}

bool TRootItem::LoadFromFile(const QString& path)
{
    // Clearing first means an empty or missing path gives false, with no warning and an empty
    // collection.
    Clear();
    QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return false;
    TBusyCursor busy;
    QFile file(path);
    // A directory, or a file that cannot be opened, gets a warning.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        UserInterface().ShowWarning(QCoreApplication::translate("TRootItem", "The file \"%1\" was not found").arg(path));
        Clear();
        return false;
    }
    // Why the file cannot be read, and the file on a line of its own.
    const auto refused = [&path](const QString& why) { UserInterface().ShowWarning(why + u'\n' + path); };
    try {
        // Oversized files are refused before any byte is read.
        if (file.size() > MaxFileSize)
            throw EData(QCoreApplication::translate("TRootItem", "This is not a valid collection"));
        // The reader may look at the name (a kind may read other files by
        // their extension) and may clear it (a file that is not written back).
        FileName = path;
        // Read through a window, so that the file's bytes and the items made
        // of them are never in memory at the same time.
        TCryptReader reader(file, file.size());
        try {
            LoadFromReader(reader);
        } catch (const EAlmanacError&) {
            // A device error is reported as such, in place of the format error it caused.
            if (file.error() != QFileDevice::NoError)
                throw EData(QCoreApplication::translate("TRootItem", "The file \"%1\" could not be read: %2").arg(path, file.errorString()));
            throw;
        }
        // A load that cleared FileName keeps FileDate and FileSize as Clear left them, so
        // ChangedOnDisk returns false for it.
        if (!FileName.isEmpty()) {
            FileDate = info.lastModified();
            FileSize = info.size();
        }
        return true;
    } catch (const EAlmanacError& e) {
        // Each failure is shown with the path on its own line, then the collection is cleared.
        refused(e.Message());
    } catch (const std::bad_alloc&) {
        refused(QCoreApplication::translate("TRootItem", "Out of memory"));
    } catch (const std::exception& e) {
        refused(QString::fromLocal8Bit(e.what()));
    }
    Clear();
    return false;
}

bool TRootItem::SaveToFile(const QString& path)
{
    TBusyCursor busy;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EData(QCoreApplication::translate("TRootItem", "The file \"%1\" could not be written: %2").arg(path, file.errorString()));
    {
        TCryptWriter writer(file);
        SaveToStream(writer);
        // Flushing inside the block puts every byte on the device before its error state is
        // checked.
        writer.Flush();
    }
    // The file about to be replaced is kept as a backup (never failing the save).
    if (file.error() == QFileDevice::NoError)
        Backups().BeforeReplace(path);
    // When commit fails it throws, leaving FileName, FileDate and FileSize as they were.
    if (!file.commit())
        throw EData(QCoreApplication::translate("TRootItem", "The file \"%1\" could not be written: %2").arg(path, file.errorString()));
    FileName = path;
    // Date and size are taken from the committed file, so ChangedOnDisk compares against what was
    // actually written.
    const QFileInfo written(path);
    FileDate = written.lastModified();
    FileSize = written.size();
    return true;
}

bool TRootItem::ChangedOnDisk() const
{
    // A collection never saved cannot have changed on disk.
    if (FileName.isEmpty())
        return false;
    const QFileInfo info(FileName);
    // A file that no longer exists counts as unchanged.
    return info.exists() && (info.lastModified() != FileDate || info.size() != FileSize);
}

void TRootItem::MergeItems(TRootItem& otherRoot)
{
    int position = 0;
    // The position advances only past duplicates; a merged item is removed from the other list, so
    // the next one slides into the same position.
    while (position < otherRoot.MainList->Count()) {
        TDataItem* item = otherRoot.MainList->Item(position);
        if (MainList->ContainsDuplicateOf(*item))
            ++position;
        else
            MergeItem(otherRoot, item, position);
    }
}

void TRootItem::MergeItem(TRootItem& otherRoot, TDataItem* item, int position)
{
    // The item is taken out of the other list, given this main list as its parent, and appended.
    std::unique_ptr<TDataObject> owned = otherRoot.MainList->Delete(position);
    item->Parent = MainList.get();
    MainList->Add(std::move(owned));
}
