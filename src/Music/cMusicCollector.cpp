// The collector's values of an album (barcode, status, loan, condition,
// value, release details), their lookup lists, and the extension block of the
// collection file that stores them after the counters.

#include "Music/cMusicData.h"

#include "Shared/cCryptStream.h"

#include <QBuffer>
#include <QCoreApplication>
#include <cmath>

using namespace MusicField;

// ---------------------------------------------------------------- status and condition lists

std::unique_ptr<TDataItem> TStatusLookupItem::CreateNew(TDataObject* parent, TDataObject* ownerList) const
{
    return std::make_unique<TStatusLookupItem>(parent, ownerList);
}

std::unique_ptr<TDataItem> TStatusLookupItem::Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const
{
    std::unique_ptr<TDataItem> copy = TLookupItem::Copy(parent, ownerList, keepID);
    // The base copy does not know Kind, so it is set on the copy here; the copy must itself be a
    // TStatusLookupItem for this to work.
    CheckedCopy<TStatusLookupItem>(copy, "Assertion failure", MusicUnitName, __LINE__)->Kind = Kind;
    return copy;
}

TDataObject* TStatusLookupList::AddNew()
{
    // The list is both the parent and the owner list of the new entry.
    auto item = std::make_unique<TStatusLookupItem>(this, this);
    TStatusLookupItem* raw = item.get();
    Add(std::move(item));
    // The raw pointer is taken before the move and stays valid because the list now owns the
    // entry.
    return raw;
}

QString TStatusLookupList::DefaultName(TAlbumStatus kind, TDefaults defaults)
{
    static const char* const Names[] = {
        QT_TRANSLATE_NOOP("TStatusLookupList", "In collection"), QT_TRANSLATE_NOOP("TStatusLookupList", "Wanted"),
        QT_TRANSLATE_NOOP("TStatusLookupList", "On order"), QT_TRANSLATE_NOOP("TStatusLookupList", "For sale"),
        QT_TRANSLATE_NOOP("TStatusLookupList", "Gone")};
    const int k = int(kind);
    // A status outside the table, such as the -1 of an entry the user added, has no default name
    // and answers an empty string.
    if (k < 0 || k >= int(std::size(Names)))
        return QString();
    // FileNames gives the English text that collection files hold; UserLanguage translates it
    // under the context "TStatusLookupList".
    return defaults == TDefaults::UserLanguage ? QCoreApplication::translate("TStatusLookupList", Names[k])
                                               : QString::fromLatin1(Names[k]);
}

void TStatusLookupList::AddDefaults(TDefaults defaults)
{
    // Makes one entry for each status from InCollection (0) to Gone (4), five in all. Each entry
    // is tagged with its Kind, so renaming an entry later keeps what it stands for.
    for (int k = 0; k <= int(TAlbumStatus::Gone); ++k) {
        auto* item = static_cast<TStatusLookupItem*>(AddNew());
        item->Name = DefaultName(TAlbumStatus(k), defaults);
        item->Kind = k;
    }
    SortBy(4, 1);
}

TLookupItem* TStatusLookupList::KindItem(TAlbumStatus kind) const
{
    // A linear scan where the first match wins, so if two entries carry the same kind, the earlier
    // one in list order is answered.
    for (int i = 0; i < Count(); ++i)
        if (KindOf(Lookup(i)) == int(kind))
            return Lookup(i);
    return nullptr;
}

int TStatusLookupList::KindOf(const TLookupItem* item)
{
    const auto* s = dynamic_cast<const TStatusLookupItem*>(item);
    // Any item that is not a status entry, and a null item, answers -1.
    return s ? s->Kind : -1;
}

bool TStatusLookupList::IsOwned(const TLookupItem* item)
{
    const int kind = KindOf(item);
    // For example, For sale (3) counts as owned, while On order (2) and a user-added entry (-1) do
    // not.
    return kind == int(TAlbumStatus::InCollection) || kind == int(TAlbumStatus::ForSale);
}

QStringList TConditionLookupList::DefaultNames(bool sleeve, TDefaults defaults)
{
    static const char* const Names[] = {
        QT_TRANSLATE_NOOP("TConditionLookupList", "Mint (M)"),
        QT_TRANSLATE_NOOP("TConditionLookupList", "Near Mint (NM or M-)"),
        QT_TRANSLATE_NOOP("TConditionLookupList", "Very Good Plus (VG+)"),
        QT_TRANSLATE_NOOP("TConditionLookupList", "Very Good (VG)"),
        QT_TRANSLATE_NOOP("TConditionLookupList", "Good Plus (G+)"),
        QT_TRANSLATE_NOOP("TConditionLookupList", "Good (G)"),
        QT_TRANSLATE_NOOP("TConditionLookupList", "Fair (F)"),
        QT_TRANSLATE_NOOP("TConditionLookupList", "Poor (P)"),
        // sleeves only
        QT_TRANSLATE_NOOP("TConditionLookupList", "Generic"),
        QT_TRANSLATE_NOOP("TConditionLookupList", "No Cover")};
    // Media lists take the first eight grades, Mint to Poor. Sleeve lists take all ten, adding
    // Generic and No Cover.
    const int count = sleeve ? int(std::size(Names)) : 8;
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << (defaults == TDefaults::UserLanguage ? QCoreApplication::translate("TConditionLookupList", Names[i])
                                                      : QString::fromLatin1(Names[i]));
    return names;
}

void TConditionLookupList::AddDefaults(TDefaults defaults)
{
    for (const QString& name : DefaultNames(Sleeve, defaults))
        AddNamed(name);
}

bool IsPristineLookupList(const TLookupList& list)
{
    // A copy of the list as Reset makes it for a file that stores none,
    // compared entry by entry in sort-name order (both are sorted the same
    // way). Defaults in another language are the user's text: stored.
    std::unique_ptr<TLookupList> fresh;
    // The fresh list has the same class as the one checked, and the same sleeve flag, so its Reset
    // adds the same defaults the stored list began with.
    if (const auto* c = dynamic_cast<const TConditionLookupList*>(&list))
        fresh = std::make_unique<TConditionLookupList>(nullptr, list.FieldID, c->Sleeve);
    else if (dynamic_cast<const TStatusLookupList*>(&list))
        fresh = std::make_unique<TStatusLookupList>(nullptr, list.FieldID);
    else
        fresh = std::make_unique<TLookupList>(nullptr, list.FieldID);
    fresh->Reset(TLookupList::TDefaults::FileNames);
    // Any added or deleted entry changes the count, and the list is then worth storing.
    if (fresh->Count() != list.Count())
        return false;
    for (int i = 0; i < list.Count(); ++i) {
        const TLookupItem* e = list.Lookup(i);
        const TLookupItem* f = fresh->Lookup(i);
        // An entry with a drawn identifier, a changed name, any name part set, or a different
        // status kind makes the list differ from its defaults.
        if (e->ID != -1 || e->Name != f->Name || !e->FirstName.isEmpty() || !e->LastName.isEmpty() ||
            !e->The.isEmpty() || TStatusLookupList::KindOf(e) != TStatusLookupList::KindOf(f))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- album values

bool TCollectorValues::IsEmpty() const
{
    // A status counts as unset only when it is null. An album whose values are all at these
    // defaults needs no block and writes no entry to the file.
    return Barcode.isEmpty() && !Status && !LoanedTo && LoanedOn == 0 && Due == 0 && !MediaCondition &&
           !SleeveCondition && Value == 0 && ValuedOn == 0 && ReleaseDetails.isEmpty();
}

bool TCollectorValues::operator==(const TCollectorValues& o) const
{
    return Barcode == o.Barcode && Status == o.Status && LoanedTo == o.LoanedTo && LoanedOn == o.LoanedOn &&
           Due == o.Due && MediaCondition == o.MediaCondition && SleeveCondition == o.SleeveCondition &&
           Value == o.Value && ValuedOn == o.ValuedOn && ReleaseDetails == o.ReleaseDetails;
}

namespace {

const TCollectorValues& EmptyCollector()
{
    // A single shared block, answered by Collector for every album without its own. It is const,
    // so it cannot be changed through that answer.
    static const TCollectorValues none;
    return none;
}

} // namespace

TAlbum::~TAlbum() = default;

const TCollectorValues& TAlbum::Collector() const
{
    return FCollector ? *FCollector : EmptyCollector();
}

TCollectorValues& TAlbum::EditCollector()
{
    // Callers that may leave the block holding nothing call DropEmptyCollector afterwards.
    if (!FCollector)
        FCollector = std::make_unique<TCollectorValues>();
    return *FCollector;
}

void TAlbum::DropEmptyCollector()
{
    if (FCollector && FCollector->IsEmpty())
        FCollector.reset();
}

TLookupItem* TAlbum::ImpliedStatus() const
{
    // An album not under a music root, or a root without a status list, has no implied status.
    const auto* root = dynamic_cast<const TMusicRoot*>(GetRoot());
    const TStatusLookupList* list = root ? root->StatusList() : nullptr;
    // A true flag implies the In collection entry and a false one the Wanted entry.
    return list ? list->KindItem(InCollection ? TAlbumStatus::InCollection : TAlbumStatus::Wanted) : nullptr;
}

TLookupItem* TAlbum::GetStatus() const
{
    // The flag may have been set on its own (older code, imports): a status
    // that disagrees with it gives way to the flag's.
    TLookupItem* set = Collector().Status;
    // For example, a set "For sale" is kept while InCollection is true. If the flag is false, the
    // implied Wanted entry is answered instead.
    if (set && TStatusLookupList::IsOwned(set) == InCollection)
        return set;
    return ImpliedStatus();
}

void TAlbum::SetStatus(TLookupItem* status)
{
    // The flag follows the new status, so any kind not owned sets it to false, including a
    // user-added entry (-1).
    if (status)
        InCollection = TStatusLookupList::IsOwned(status);
    // The implied status is never stored. For example, setting Wanted clears InCollection, which
    // makes Wanted the implied status, so the stored status is cleared and the block may be freed.
    if (!status || status == ImpliedStatus()) {
        if (FCollector)
            FCollector->Status = nullptr;
        DropEmptyCollector();
        return;
    }
    EditCollector().Status = status;
}

void TAlbum::SetInCollection(bool inCollection)
{
    InCollection = inCollection;
    // A status that agrees with the new flag, such as For sale with true, is kept.
    if (FCollector && FCollector->Status && TStatusLookupList::IsOwned(FCollector->Status) != inCollection) {
        FCollector->Status = nullptr;
        DropEmptyCollector();
    }
}

bool TAlbum::IsOverdue(double today) const
{
    const TCollectorValues& c = Collector();
    // Comparing whole days ignores the time of day. For example, Due 45000.9 against today 45001.1
    // gives 45000 < 45001, so the album is overdue, but on the due day itself it is not. A zero
    // due date means none, and only a lent album can be overdue.
    return c.LoanedTo && c.Due != 0 && std::floor(c.Due) < std::floor(today);
}

void TAlbum::SetValueAsLookupItem(const TDataField& field, TLookupItem* item, int action, TLookupItem* old)
{
    // Status goes through SetStatus so that the flag follows it; action and old play no part for
    // this field.
    if (field.ID == MusicField::Status) {
        SetStatus(item);
        return;
    }
    TMusicItem::SetValueAsLookupItem(field, item, action, old);
    // The value just set or cleared may have been the block's last one, and the empty block is
    // then given back.
    DropEmptyCollector();
}

bool TAlbum::IsLookupFieldEmpty(const TDataField& field) const
{
    if (field.ID == MusicField::Status)
        return GetStatus() == nullptr;
    return TMusicItem::IsLookupFieldEmpty(field);
}

// ---------------------------------------------------------------- the extension block

namespace {

void WriteReference(TCryptWriter& writer, const TLookupItem* item)
{
    // -1 stands for no item; the loader's reference reader turns -1 back into nullptr.
    writer.WriteInteger(item ? item->GetID() : -1);
}

// Writes one album's collector values as pairs of field identifier and value;
// answers whether there were any.
bool WriteAlbumValues(TCryptWriter& writer, const TAlbum& album, int position)
{
    const TCollectorValues& c = album.Collector();
    // The status only where the In Collection flag does not imply it.
    TLookupItem* status = album.GetStatus();
    if (status == album.ImpliedStatus())
        status = nullptr;
    // Albums with nothing to store write no entry, so positions in the block can skip numbers.
    if (c.IsEmpty() && !status)
        return false;
    writer.WriteListBegin();
    // The album's index in the main list; the loader finds the album again by this number.
    writer.WriteInteger(position);
    // Each value is written only when set and is preceded by its field identifier, so the loader
    // accepts any subset and can skip identifiers it does not know.
    const auto text = [&](int id, const QString& v) {
        if (!v.isEmpty()) {
            writer.WriteInteger(id);
            writer.WriteScrambled(v);
        }
    };
    const auto reference = [&](int id, const TLookupItem* v) {
        if (v) {
            writer.WriteInteger(id);
            WriteReference(writer, v);
        }
    };
    const auto date = [&](int id, double v) {
        if (v != 0) {
            writer.WriteInteger(id);
            writer.WriteDate(v);
        }
    };
    text(Barcode, c.Barcode);
    reference(Status, status);
    reference(LoanedTo, c.LoanedTo);
    date(LoanedOn, c.LoanedOn);
    date(Due, c.Due);
    reference(MediaCondition, c.MediaCondition);
    reference(SleeveCondition, c.SleeveCondition);
    if (c.Value != 0) {
        writer.WriteInteger(Value);
        writer.WriteCurrency(c.Value);
    }
    date(ValuedOn, c.ValuedOn);
    text(ReleaseDetails, c.ReleaseDetails);
    writer.WriteListEnd();
    return true;
}

} // namespace

void TMusicRoot::SaveExtensions(TCryptWriter& writer) const
{
    // The album values first, into a buffer: their references draw the
    // identifiers that make a list worth storing, and the lists go before them.
    QBuffer albumBytes;
    albumBytes.open(QIODevice::WriteOnly);
    {
        TCryptWriter albums(albumBytes, 1 << 16);
        for (int i = 0; i < MainList->Count(); ++i)
            WriteAlbumValues(albums, *Album(i), i);
        // Flushing inside the scope puts every byte in albumBytes before the buffer is read below.
        albums.Flush();
    }
    bool listsOpen = false;
    for (const auto& list : FCollectorLists) {
        // A pristine list is left out; on loading, the list keeps what Reset made of it.
        if (IsPristineLookupList(*list))
            continue;
        // The section header is written once, before the first list worth storing, so with no such
        // list there is no section at all.
        if (!listsOpen) {
            writer.WriteListBegin();
            writer.WriteInteger(ExtensionLookupLists);
            listsOpen = true;
        }
        writer.WriteInteger(list->FieldID);
        list->SaveToStream(writer);
        if (list->FieldID == MusicField::Status) {
            // Which entry stands for which status: pairs of identifier and status.
            writer.WriteListBegin();
            for (int i = 0; i < list->Count(); ++i)
                if (const int kind = TStatusLookupList::KindOf(list->Lookup(i)); kind >= 0) {
                    writer.WriteInteger(list->Lookup(i)->GetID());
                    writer.WriteInteger(kind);
                }
            writer.WriteListEnd();
        }
    }
    if (listsOpen)
        writer.WriteListEnd();
    // No album had values, so the album section is left out.
    if (!albumBytes.data().isEmpty()) {
        writer.WriteListBegin();
        writer.WriteInteger(ExtensionAlbumValues);
        // The bytes are already framed as one list per album by the inner writer and are copied as
        // they are.
        writer.WriteRaw(albumBytes.data().constData(), albumBytes.data().size());
        writer.WriteListEnd();
    }
}

void TMusicRoot::LoadExtension(TCryptReader& reader, int section, int fileVersion, int dataVersion)
{
    if (section == ExtensionLookupLists) {
        while (!reader.EndOfList()) {
            const int fieldID = reader.ReadInteger();
            TLookupList* list = nullptr;
            for (const auto& l : FCollectorLists)
                if (l->FieldID == fieldID)
                    list = l.get();
            if (!list) {
                reader.SkipValue();  // a list of a later version
                continue;
            }
            list->LoadFromStream(reader, fileVersion, dataVersion);
            // Kinds are read after the list so entries can be found by identifier. Identifiers not
            // in the list are passed over.
            if (fieldID == MusicField::Status) {
                reader.ReadListBegin();
                while (!reader.EndOfList()) {
                    const int id = reader.ReadInteger();
                    const int kind = reader.ReadInteger();
                    if (auto* e = dynamic_cast<TStatusLookupItem*>(list->FindLookupByID(id)))
                        e->Kind = kind >= 0 && kind <= int(TAlbumStatus::Gone) ? kind : -1;
                }
                reader.ReadListEnd();
            }
        }
        return;
    }
    if (section != ExtensionAlbumValues)
        return;
    const auto reference = [&](int fieldID) -> TLookupItem* {
        const int id = reader.ReadInteger();
        // References resolve only against lists already loaded, so the lists section must come
        // before this one, as SaveExtensions writes it. An unknown list or identifier yields
        // nullptr.
        const TLookupList* list = id == -1 ? nullptr : LookupListByID(fieldID);
        return list ? list->FindLookupByID(id) : nullptr;
    };
    while (!reader.EndOfList()) {
        reader.ReadListBegin();
        const int position = reader.ReadInteger();
        // An entry for an album the file does not have is passed over.
        TAlbum* album = position >= 0 && position < MainList->Count() ? Album(position) : nullptr;
        TCollectorValues values;
        TLookupItem* status = nullptr;
        // The values are read even for a missing album, so the reader stays at the right place for
        // the next entry.
        while (!reader.EndOfList()) {
            const int fieldID = reader.ReadInteger();
            switch (fieldID) {
            case Barcode: values.Barcode = reader.ReadScrambled(); break;
            // The status is kept apart and applied through SetStatus, so that the In Collection
            // flag follows it.
            case Status: status = reference(Status); break;
            case LoanedTo: values.LoanedTo = reference(LoanedTo); break;
            case LoanedOn: values.LoanedOn = reader.ReadDate(); break;
            case Due: values.Due = reader.ReadDate(); break;
            case MediaCondition: values.MediaCondition = reference(MediaCondition); break;
            case SleeveCondition: values.SleeveCondition = reference(SleeveCondition); break;
            case Value: values.Value = reader.ReadCurrency(); break;
            case ValuedOn: values.ValuedOn = reader.ReadDate(); break;
            case ReleaseDetails: values.ReleaseDetails = reader.ReadScrambled(); break;
            default: reader.SkipValue(); break;  // a value of a later version
            }
        }
        reader.ReadListEnd();
        if (!album)
            continue;
        // The whole block is replaced; values.Status is null here. If no values were read, an
        // existing block is left as it is.
        if (!values.IsEmpty())
            album->EditCollector() = values;
        // This must come after the assignment above, which would otherwise clear the status just
        // set.
        if (status)
            album->SetStatus(status);
    }
}
