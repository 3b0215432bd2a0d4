// Music items: the common part of albums and track-like items, discs,
// headers, tracks and sub-tracks.

#include "Music/cMusicData.h"

using namespace MusicField;

namespace {

// Gives the caption of a lookup item, or an empty string when the pointer is null, so each lookup
// field reads as text without a null check where it is called.
QString CaptionOf(const TLookupItem* item)
{
    return item ? item->GetCaption() : QString();
}

// The level set holding the album level alone; IsAlbumOnly tests for equality with it, so a field
// that also lives on tracks or discs is not album-only.
const TFieldLevels AlbumOnlyLevels = MakeLevels({LevelAlbum});

// Clamps a 64-bit count or length for the 32-bit integer interface.
int ToInt(qint64 v)
{
    // Values past either end of the 32-bit range saturate instead of wrapping: a summed length of
    // 5,000,000,000 comes back as 2147483647, and anything in range passes through unchanged.
    return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : int(v));
}

} // namespace

// ---------------------------------------------------------------- TMusicItem

TMusicItem::TMusicItem(TDataObject* parent, TDataObject* ownerList) : TDataItem(parent, ownerList), Children(this)
{
}

TMusicItem::~TMusicItem() = default;

// Makes the child list on first use. Until then FBits holds the owner's address with the NoList
// bit set; the first call clears that bit to get the owner back, builds the list for it and stores
// the list's address in FBits, so every later call returns the same list.
TMusicItemList* TMusicChildren::List()
{
    if (!Made())
        FBits = reinterpret_cast<uintptr_t>(new TMusicItemList(reinterpret_cast<TDataObject*>(FBits & ~NoList)));
    return Made();
}

const TMusicItemList& TMusicChildren::Empty()
{
    // One empty list with no owner, built once on first use and shared by every reader that finds
    // no list made, so reading children does not allocate.
    static const TMusicItemList none(nullptr);
    return none;
}

TMusicExtras& TMusicItem::EditExtras()
{
    // The extras block is created only here, when something is about to be written; readers go
    // through Extras() and leave an item without a block.
    if (!FExtras)
        FExtras = std::make_unique<TMusicExtras>(this);
    return *FExtras;
}

void TMusicItem::DropEmptyExtras()
{
    // Freeing a block whose values are all at their empty defaults keeps items without extra data
    // small; IsEmpty decides what counts as empty.
    if (FExtras && FExtras->IsEmpty())
        FExtras.reset();
}

bool TMusicExtras::IsEmpty() const
{
    // Empty means empty strings, null lookup pointers, zero genre numbers, no credits and a BPM of
    // -1, the value Clear sets; a BPM of 0 counts as a value and keeps the block.
    return TitleSort.isEmpty() && TitleThe.isEmpty() && Notes.isEmpty() && !Studio && !Producer && !Engineer &&
           !Conductor && !Orchestra && GenreId == 0 && Genre2Id == 0 && Credits.IsEmpty() && !Songwriter && !TrackLookup1 &&
           LyricsFile.isEmpty() && TrackText1.isEmpty() && BPM == -1;
}

void TMusicItem::Clear()
{
    TDataItem::Clear();
    // -1 means no rating: OwnString shows nothing for it, and GetValueAsInteger treats -1 as a gap
    // to fill from the inherit parent.
    Rating = -1;
    // Live holds 0 for no and 1 for yes; 2 reads as an empty string in OwnString.
    Live = 2;
}

std::unique_ptr<TDataItem> TMusicItem::CreateNew(TDataObject* parent, TDataObject* ownerList) const
{
    // THeader, TTrack, TSubTrack and TDisc override this with their own class, which Copy relies
    // on to give the copy the original's type.
    return std::make_unique<TMusicItem>(parent, ownerList);
}

QString TitleAndArtist(const QString& title, const QString& artist)
{
    // The dash appears only between two non-empty parts: ("Song", "Band") gives "Song - Band",
    // ("", "Band") gives "Band", and both empty gives an empty string.
    if (artist.isEmpty())
        return title;
    return title.isEmpty() ? artist : title + QStringLiteral(" - ") + artist;
}

namespace {

// Copies text to out and moves out past it. A plain loop: for the short texts
// of a caption, a library copy per piece measured several times slower.
void PutChars(QStringView text, char16_t*& out)
{
    const char16_t* p = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i)
        *out++ = p[i];
}

} // namespace

QString TitleArtistAndBracketed(const QString& title, const QString& artist, QStringView extra, QStringView number)
{
    // Written in one string of the final size: the track view makes a
    // caption for every track.
    const bool dash = !title.isEmpty() && !artist.isEmpty();
    // head counts the title, the three characters of " - " when both parts exist, and the artist.
    const qsizetype head = title.size() + (dash ? 3 : 0) + artist.size();
    const qsizetype lead = number.isEmpty() ? 0 : number.size() + 1;
    // With number "01", title "Song", artist "Band" and extra "3:25": lead 3, head 11, plus one
    // space and two brackets makes 21, filled as "01 Song - Band (3:25)". The writes below must
    // add up to exactly this size.
    QString text(lead + head + (head > 0 ? 1 : 0) + extra.size() + 2, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    if (lead > 0) {
        PutChars(number, out);
        *out++ = u' ';
    }
    PutChars(title, out);
    if (dash)
        PutChars(u" - ", out);
    PutChars(artist, out);
    // The space before the bracket is written only when a title or artist exists, so an item with
    // neither reads "01 (3:25)", or "(3:25)" without a number.
    if (head > 0)
        *out++ = u' ';
    *out++ = u'(';
    PutChars(extra, out);
    *out = u')';
    return text;
}

QString TMusicItem::ArtistCaption() const
{
    return CaptionOf(Artist);
}

QString TMusicItem::OwnString(const TDataField& field) const
{
    // Each case reads this item's own stored value and unknown fields go to TDataItem; inheritance
    // from parents is applied afterwards by GetValueAsString.
    switch (field.ID) {
    case MusicField::Title: return Title;
    case MusicField::Length: return FormatLength(GetLength());
    case MusicField::Artist: return CaptionOf(this->Artist);
    // Genre is a credit list, turned into text by the credits block.
    case MusicField::Genre: return Credits().GetText(Genre);
    case MusicField::Studio: return CaptionOf(Studio());
    case MusicField::Producer: return CaptionOf(Producer());
    case MusicField::Engineer: return CaptionOf(Engineer());
    case MusicField::Conductor: return CaptionOf(Conductor());
    case MusicField::Orchestra: return CaptionOf(Orchestra());
    // Any Live value other than 0 or 1, such as the 2 that Clear sets, gives an empty string.
    case MusicField::Live: return this->Live == 0 ? QStringLiteral("No") : (this->Live == 1 ? QStringLiteral("Yes") : QString());
    // Only positive ratings show, zero-padded to two digits with a percent sign: 7 gives "07%" and
    // 85 gives "85%"; 0 and -1 give nothing.
    case MusicField::Rating: return this->Rating > 0 ? QString::asprintf("%.2d%%", this->Rating) : QString();
    case MusicField::Year: return CaptionOf(this->Year);
    case MusicField::Notes: return Notes();
    case MusicField::NrTracks: return QString::number(GetTrackCount());
    case MusicField::TitleSort: return TitleSort();
    case MusicField::TitleThe: return TitleThe();
    default: return TDataItem::GetValueAsString(field);
    }
}

int TMusicItem::OwnInteger(const TDataField& field) const
{
    switch (field.ID) {
    // Length and track count are 64-bit sums over the children, clamped by ToInt for this
    // interface.
    case MusicField::Length: return ToInt(GetLength());
    case MusicField::Rating: return this->Rating;
    case MusicField::NrTracks: return ToInt(GetTrackCount());
    default: return TDataItem::GetValueAsInteger(field);
    }
}

TLookupItem* TMusicItem::OwnLookup(const TDataField& field) const
{
    // Genre may hold several credits; as a single lookup only the first is given.
    if (field.ID == Genre)
        return Credits().FirstLookupItem(Genre);
    TLookupItem* const* member = LookupSlot(field);
    return member ? *member : nullptr;
}

TLookupItem** TMusicItem::LookupMember(const TDataField& field, bool make)
{
    // With make set, EditExtras creates the block so a write through the returned slot lands in
    // this item; without it the slots come from the block Extras() returns.
    TMusicExtras& extras = make ? EditExtras() : const_cast<TMusicExtras&>(Extras());
    switch (field.ID) {
    // Artist and Year live in the item itself and need no extras block.
    case MusicField::Artist: return &this->Artist;
    case MusicField::Year: return &this->Year;
    case MusicField::Studio: return &extras.Studio;
    case MusicField::Producer: return &extras.Producer;
    case MusicField::Engineer: return &extras.Engineer;
    case MusicField::Conductor: return &extras.Conductor;
    case MusicField::Orchestra: return &extras.Orchestra;
    // A null slot tells callers the field is not a lookup member of this class.
    default: return nullptr;
    }
}

QString TMusicItem::GetValueAsString(const TDataField& field) const
{
    QString s = OwnString(field);
    // An empty own value counts as unset: when the field inherits and an inherit parent exists,
    // the parent's value, itself possibly inherited from higher up, is returned instead.
    if (s.isEmpty() && InheritsField(field))
        if (const TDataItem* p = InheritParent())
            return p->GetValueAsString(field);
    return s;
}

const QString* TMusicItem::StoredString(const TDataField& field) const
{
    // Only Title and TitleSort can be pointed at directly; every other field gives null.
    const QString* stored = nullptr;
    switch (field.ID) {
    case MusicField::Title: stored = &Title; break;
    case MusicField::TitleSort: stored = &TitleSort(); break;
    default: return nullptr;
    }
    // An empty value may be the parent's.
    return stored->isEmpty() && InheritsField(field) ? nullptr : stored;
}

int TMusicItem::GetValueAsInteger(const TDataField& field) const
{
    const int v = OwnInteger(field);
    // -1 is the unset marker for integers, so a stored -1, such as the rating after Clear, also
    // falls through to the parent.
    if (v == -1 && InheritsField(field))
        if (const TDataItem* p = InheritParent())
            return p->GetValueAsInteger(field);
    return v;
}

TLookupItem* TMusicItem::GetValueAsLookupItem(const TDataField& field, bool inherit) const
{
    TLookupItem* v = OwnLookup(field);
    // Unlike the string and integer getters, this one inherits only when the caller passes
    // inherit.
    if (!v && inherit && InheritsField(field))
        if (const TDataItem* p = InheritParent())
            return p->GetValueAsLookupItem(field, inherit);
    return v;
}

const TCreditList* TMusicItem::GetValueAsCreditList(const TDataField& field, bool inherit) const
{
    if (field.ID != Genre)
        return TDataItem::GetValueAsCreditList(field, inherit);
    // The credit list counts as unset only when empty, and a non-empty list is never merged with
    // the parent's; the own list is returned even when empty if no parent answers.
    if (Credits().IsEmpty() && inherit && InheritsField(field))
        if (const TDataItem* p = InheritParent())
            return p->GetValueAsCreditList(field, inherit);
    return &Credits();
}

int TMusicItem::GetValueAsBoolean(const TDataField& field) const
{
    // Live comes back as its raw 0, 1 or 2.
    return field.ID == MusicField::Live ? this->Live : TDataItem::GetValueAsBoolean(field);
}

void TMusicItem::SetValueAsLookupItem(const TDataField& field, TLookupItem* item, int action, TLookupItem* old)
{
    if (field.ID == Genre) {
        // Removing from an empty list changes nothing and makes no block.
        if (item || !Credits().IsEmpty())
            EditCredits().SetCredit(Genre, item, action, old);
        return;
    }
    if (TLookupItem* const* slot = LookupSlot(field)) {
        // The slot is written only on a real change, and only then with make set, so assigning the
        // value already held, such as null on an item without extras, never creates a block.
        if (item != *slot)
            *LookupMember(field, true) = item;
        return;
    }
    // Fields that are neither genre nor a lookup member of this class go to the base class.
    TDataItem::SetValueAsLookupItem(field, item, action, old);
}

bool TMusicItem::IsLookupFieldEmpty(const TDataField& field) const
{
    if (field.ID == Genre)
        return Credits().HasNoCredit(Genre);
    if (TLookupItem* const* member = LookupSlot(field))
        return *member == nullptr;
    return TDataItem::IsLookupFieldEmpty(field);
}

void TMusicItem::ReplaceLookupItem(const TDataField& field, TLookupItem* oldItem, TLookupItem* newItem)
{
    // For genre, action 1 is passed together with oldItem, so the credit list receives both the
    // old and the new item.
    if (field.ID == Genre)
        SetValueAsLookupItem(field, newItem, 1, oldItem);
    else
        TDataItem::ReplaceLookupItem(field, oldItem, newItem);
}

qint64 TMusicItem::GetLength() const
{
    qint64 sum = 0;
    // Sums the children's lengths recursively; an item with no children gives 0.
    for (int i = 0; i < Children.Count(); ++i)
        sum += Child(i)->GetLength();
    return sum;
}

qint64 TMusicItem::GetTrackCount() const
{
    qint64 sum = 0;
    // The same recursive sum, for the number of tracks.
    for (int i = 0; i < Children.Count(); ++i)
        sum += Child(i)->GetTrackCount();
    return sum;
}

TAlbum* TMusicItem::GetAlbum() const
{
    // A music item's parent is a music item, or a list or root above the album.
    const TDataItem* p = Parent ? Parent->AsDataItem() : nullptr;
    // The climb ends with null at a parent that is missing or is not a data item.
    return p ? static_cast<const TMusicItem*>(p)->GetAlbum() : nullptr;
}

void TMusicItem::CollectTracks(std::vector<TTrack*>& list) const
{
    // Tracks are appended depth first, children in index order, so the vector follows the order of
    // the tree.
    for (int i = 0; i < Children.Count(); ++i)
        Child(i)->CollectTracks(list);
}

void TMusicItem::CopyMusicTo(TMusicItem& copy, bool keepID) const
{
    CopyBaseTo(copy, keepID);
    copy.Title = Title;
    copy.Year = Year;
    // Year and Artist copy lookup pointers, so original and copy refer to the same lookup items.
    copy.Artist = Artist;
    copy.Rating = Rating;
    copy.Live = Live;
    // A block the copy already held is thrown away first, so no value of an earlier item survives
    // in it.
    copy.FExtras.reset();
    if (FExtras) {
        // The block's values, then the credits, which belong to the copy. The
        // disc-database genre numbers stay with the item: a copy that takes
        // its place (keepID, an edit) keeps them, a duplicate starts without.
        TMusicExtras& extras = copy.EditExtras();
        if (keepID) {
            extras.GenreId = FExtras->GenreId;
            extras.Genre2Id = FExtras->Genre2Id;
        }
        extras.TitleSort = FExtras->TitleSort;
        extras.TitleThe = FExtras->TitleThe;
        extras.Notes = FExtras->Notes;
        extras.Studio = FExtras->Studio;
        extras.Producer = FExtras->Producer;
        extras.Engineer = FExtras->Engineer;
        extras.Conductor = FExtras->Conductor;
        extras.Orchestra = FExtras->Orchestra;
        extras.Songwriter = FExtras->Songwriter;
        extras.TrackLookup1 = FExtras->TrackLookup1;
        extras.LyricsFile = FExtras->LyricsFile;
        extras.TrackText1 = FExtras->TrackText1;
        extras.BPM = FExtras->BPM;
        extras.Credits.CopyFrom(FExtras->Credits, keepID);
        // If the source block held nothing but genre numbers and keepID is false, every copied
        // value is empty and the new block is freed again.
        copy.DropEmptyExtras();
    }
    // The copy's old children are freed first; each child is then copied with the copy as parent
    // and its list, made on demand by List(), as owner, so the whole subtree is duplicated.
    copy.Children.FreeAll();
    for (int i = 0; i < Children.Count(); ++i)
        copy.Children.Add(Child(i)->Copy(&copy, copy.Children.List(), keepID));
}

std::unique_ptr<TDataItem> TMusicItem::Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const
{
    std::unique_ptr<TDataItem> copy = CreateNew(parent, ownerList);
    // CreateNew picks the class, so for a TTrack this object is a TTrack; it is filled here as a
    // TMusicItem, and each subclass Copy adds its own fields after this returns.
    auto* c = CheckedCopy<TMusicItem>(copy, "Assertion failure", MusicUnitName, __LINE__);
    CopyMusicTo(*c, keepID);
    return copy;
}

bool TMusicItem::MusicEqual(const TMusicItem& o) const
{
    // Lookups are compared by pointer, so two items naming equal but distinct lookup items differ;
    // songwriter, BPM and the other track extras are left to TrackEqual, and genre numbers are not
    // compared.
    if (Index != o.Index || Title != o.Title || TitleSort() != o.TitleSort() || TitleThe() != o.TitleThe() ||
        Year != o.Year || Artist != o.Artist || !Credits().SameAs(o.Credits()) || Studio() != o.Studio() ||
        Producer() != o.Producer() || Engineer() != o.Engineer() || Conductor() != o.Conductor() ||
        Orchestra() != o.Orchestra() || Rating != o.Rating || Live != o.Live || Notes() != o.Notes() ||
        Children.Count() != o.Children.Count())
        return false;
    // Children must match pairwise in the same order, each through its own IsEqual.
    for (int i = 0; i < Children.Count(); ++i)
        if (!Child(i)->IsEqual(*o.Child(i)))
            return false;
    return true;
}

bool TMusicItem::IsEqual(const TDataItem& other) const
{
    const auto* o = dynamic_cast<const TMusicItem*>(&other);
    // A non-music item always compares unequal.
    return o && MusicEqual(*o);
}

// ---------------------------------------------------------------- TCustomTrack

bool TCustomTrack::IsAlbumOnly(const TDataField& field)
{
    // Comparing the whole level set means only fields kept at album level alone are sent up to the
    // album.
    return field.Levels == AlbumOnlyLevels;
}

void TCustomTrack::Clear()
{
    TMusicItem::Clear();
    // BPM -1 means no tempo: OwnString shows nothing for it and the extras block counts it as
    // empty.
    SetBPM(-1);
}

QString TCustomTrack::GetCaption() const
{
    return CaptionWithLength({});
}

QString TCustomTrack::CaptionWithLength(QStringView number) const
{
    const qint64 seconds = GetLength();
    // ShortLength writes into this five-character buffer and returns an empty view when the length
    // does not fit, so the usual caption needs no heap string for its length; only longer values
    // go through FormatLength.
    char16_t shortText[5];
    QStringView length = ShortLength(seconds, shortText);
    QString longText;
    if (length.isEmpty()) {
        longText = FormatLength(seconds);
        length = longText;
    }
    return TitleArtistAndBracketed(Title, ArtistCaption(), length, number);
}

TDisc* TCustomTrack::GetDisc() const
{
    const auto* p = dynamic_cast<const TCustomTrack*>(Parent);
    // The climb passes through track-like parents and returns null at the first parent that is not
    // a TCustomTrack.
    return p ? p->GetDisc() : nullptr;
}

QString TCustomTrack::OwnString(const TDataField& field) const
{
    switch (field.ID) {
    case MusicField::AlbumName: {
        const TAlbum* a = GetAlbum();
        return a ? a->GetCaption() : QString();
    }
    case MusicField::MsId: {
        const TDisc* d = GetDisc();
        // A zero MsId shows as empty; otherwise it is upper-case hex, so 255 reads "FF".
        return d && d->MsId ? QString::number(d->MsId, 16).toUpper() : QString();
    }
    case MusicField::Songwriter: return CaptionOf(Songwriter());
    case MusicField::TrackText1: return TrackText1();
    case MusicField::TrackLookup1: return CaptionOf(TrackLookup1());
    case MusicField::CddbId: {
        const TDisc* d = GetDisc();
        // CddbId is lower-case hex padded to eight digits: 0x1A2B reads "00001a2b", and 0 reads
        // "00000000" rather than empty.
        return d ? QString::number(d->CddbId, 16).rightJustified(8, u'0') : QString();
    }
    case MusicField::AlbumIndex: {
        const TAlbum* a = GetAlbum();
        return a ? QString::number(a->Index) : QString();
    }
    case MusicField::AlbumTitle: {
        const TAlbum* a = GetAlbum();
        return a ? a->Title : QString();
    }
    case MusicField::CddbRevision: {
        const TDisc* d = GetDisc();
        return d ? QString::number(d->CddbRevision) : QString();
    }
    case MusicField::BPM: return BPM() > 0 ? QString::number(BPM()) : QString();
    // Track-like items other than TTrack keep no position and report none.
    case MusicField::Position: return QString();
    case MusicField::Header: {
        // Only the direct parent is checked, so an item below a sub-track that sits under a header
        // shows no header.
        const auto* h = dynamic_cast<const THeader*>(Parent);
        return h ? h->Title : QString();
    }
    case MusicField::DiscIndex: {
        const TDisc* d = GetDisc();
        return d ? QString::number(d->Index) : QString();
    }
    case MusicField::LyricsFile: return LyricsFile();
    case MusicField::AlbumID: {
        const TAlbum* a = GetAlbum();
        return a ? QString::number(a->GetID()) : QString();
    }
    case MusicField::AudioFile: return this->AudioFile;
    default: return TMusicItem::OwnString(field);
    }
}

int TCustomTrack::OwnInteger(const TDataField& field) const
{
    switch (field.ID) {
    case MusicField::MsId: {
        const TDisc* d = GetDisc();
        // Without a disc or album the integer getters give -1, the marker
        // TMusicItem::GetValueAsInteger treats as unset.
        return d ? int(d->MsId) : -1;
    }
    case MusicField::CddbId: {
        const TDisc* d = GetDisc();
        return d ? int(d->CddbId) : -1;
    }
    case MusicField::AlbumIndex: {
        const TAlbum* a = GetAlbum();
        return a ? a->Index : -1;
    }
    case MusicField::CddbRevision: {
        const TDisc* d = GetDisc();
        return d ? d->CddbRevision : -1;
    }
    case MusicField::BPM: return BPM();
    case MusicField::Position: return 0;
    case MusicField::DiscIndex: {
        const TDisc* d = GetDisc();
        return d ? d->Index : -1;
    }
    case MusicField::AlbumID: {
        const TAlbum* a = GetAlbum();
        return a ? a->GetID() : -1;
    }
    default: return TMusicItem::OwnInteger(field);
    }
}

TLookupItem* TCustomTrack::OwnLookup(const TDataField& field) const
{
    switch (field.ID) {
    case MusicField::Songwriter: return Songwriter();
    case MusicField::TrackLookup1: return TrackLookup1();
    default: return TMusicItem::OwnLookup(field);
    }
}

TLookupItem** TCustomTrack::LookupMember(const TDataField& field, bool make)
{
    // Only songwriter and track lookup are added here; every other lookup member comes from
    // TMusicItem.
    if (field.ID != MusicField::Songwriter && field.ID != MusicField::TrackLookup1)
        return TMusicItem::LookupMember(field, make);
    TMusicExtras& extras = make ? EditExtras() : const_cast<TMusicExtras&>(Extras());
    return field.ID == MusicField::Songwriter ? &extras.Songwriter : &extras.TrackLookup1;
}

QString TCustomTrack::GetValueAsString(const TDataField& field) const
{
    // Album-only fields are answered by the album for every track-like item below it; without an
    // album the result is empty.
    if (IsAlbumOnly(field)) {
        const TAlbum* a = GetAlbum();
        return a ? a->GetValueAsString(field) : QString();
    }
    return TMusicItem::GetValueAsString(field);
}

const QString* TCustomTrack::StoredString(const TDataField& field) const
{
    // Album-only strings are never kept on a track, so no stored string is offered for them.
    return IsAlbumOnly(field) ? nullptr : TMusicItem::StoredString(field);
}

int TCustomTrack::GetValueAsInteger(const TDataField& field) const
{
    if (IsAlbumOnly(field)) {
        const TAlbum* a = GetAlbum();
        // -1 here matches the unset marker of the integer getters.
        return a ? a->GetValueAsInteger(field) : -1;
    }
    return TMusicItem::GetValueAsInteger(field);
}

TLookupItem* TCustomTrack::GetValueAsLookupItem(const TDataField& field, bool inherit) const
{
    if (IsAlbumOnly(field)) {
        const TAlbum* a = GetAlbum();
        return a ? a->GetValueAsLookupItem(field, inherit) : nullptr;
    }
    return TMusicItem::GetValueAsLookupItem(field, inherit);
}

const TCreditList* TCustomTrack::GetValueAsCreditList(const TDataField& field, bool inherit) const
{
    if (IsAlbumOnly(field)) {
        const TAlbum* a = GetAlbum();
        return a ? a->GetValueAsCreditList(field, inherit) : nullptr;
    }
    return TMusicItem::GetValueAsCreditList(field, inherit);
}

double TCustomTrack::GetValueAsDate(const TDataField& field) const
{
    const TAlbum* a = IsAlbumOnly(field) ? GetAlbum() : nullptr;
    // Date and float fall back to this item's own getter when the field is not album-only or no
    // album is found.
    return a ? a->GetValueAsDate(field) : TMusicItem::GetValueAsDate(field);
}

double TCustomTrack::GetValueAsFloat(const TDataField& field) const
{
    const TAlbum* a = IsAlbumOnly(field) ? GetAlbum() : nullptr;
    return a ? a->GetValueAsFloat(field) : TMusicItem::GetValueAsFloat(field);
}

int TCustomTrack::GetValueAsBoolean(const TDataField& field) const
{
    if (IsAlbumOnly(field)) {
        const TAlbum* a = GetAlbum();
        // Without an album the third value 2 is returned, the same value Live holds after Clear.
        return a ? a->GetValueAsBoolean(field) : 2;
    }
    return TMusicItem::GetValueAsBoolean(field);
}

void TCustomTrack::SetValueAsLookupItem(const TDataField& field, TLookupItem* item, int action, TLookupItem* old)
{
    if (IsAlbumOnly(field))
        TDataItem::SetValueAsLookupItem(field, item, action, old);  // raises
    TMusicItem::SetValueAsLookupItem(field, item, action, old);
}

bool TCustomTrack::IsLookupFieldEmpty(const TDataField& field) const
{
    if (IsAlbumOnly(field))
        return TDataItem::IsLookupFieldEmpty(field);  // raises
    return TMusicItem::IsLookupFieldEmpty(field);
}

void TCustomTrack::ReplaceLookupItem(const TDataField& field, TLookupItem* oldItem, TLookupItem* newItem)
{
    // Album-only fields are not stored here, so for them only the children are walked; other
    // fields are replaced here and then in every child.
    if (!IsAlbumOnly(field))
        TMusicItem::ReplaceLookupItem(field, oldItem, newItem);
    for (int i = 0; i < Children.Count(); ++i)
        Child(i)->ReplaceLookupItem(field, oldItem, newItem);
}

bool TCustomTrack::LookupItemUsed(const TDataField& field, const TLookupItem* item, bool inherit, bool recurse) const
{
    bool used;
    if (field.ID == Genre) {
        // A non-empty own credit list decides alone; only an empty one looks to the inherit
        // parent.
        if (!Credits().IsEmpty()) {
            used = Credits().HasCredit(Genre, item);
        } else {
            // The parent answers for itself only: asking it to recurse would
            // come back down to this item.
            const TDataItem* p = inherit ? InheritParent() : nullptr;
            used = p && p->LookupItemUsed(field, item, inherit, false);
        }
    } else {
        // Other fields use the effective value, so with inherit set an item that holds nothing but
        // inherits the lookup item counts as using it.
        used = GetValueAsLookupItem(field, inherit) == item;
    }
    if (!used && recurse)
        for (int i = 0; i < Children.Count() && !used; ++i)
            used = Child(i)->LookupItemUsed(field, item, inherit, recurse);
    return used;
}

void TCustomTrack::CountLookupUsage(const TDataField& field, bool recurse, int& noneCount, bool inherit) const
{
    // Each counted value adds one to that lookup item's UseCount, and an item with no value adds
    // one to noneCount; with recurse set every child is counted too, so each child that inherits a
    // value counts it again.
    if (field.ID == Genre) {
        if (!Credits().IsEmpty()) {
            Credits().CountUsage(Genre, noneCount);
        } else if (inherit) {
            // As for LookupItemUsed: the parent counts for itself, without its children.
            if (const TDataItem* p = InheritParent())
                p->CountLookupUsage(field, false, noneCount, inherit);
        }
    } else if (TLookupItem* v = GetValueAsLookupItem(field, inherit)) {
        ++v->UseCount;
    } else {
        ++noneCount;
    }
    if (recurse)
        for (int i = 0; i < Children.Count(); ++i)
            Child(i)->CountLookupUsage(field, recurse, noneCount, inherit);
}

void TCustomTrack::CopyTrackTo(TCustomTrack& copy, bool) const
{
    // The track values of the extras block came with TMusicItem's copy.
    copy.AudioFile = AudioFile;
}

std::unique_ptr<TDataItem> TCustomTrack::Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const
{
    // The base Copy already made an object of this item's class and copied the music fields and
    // the extras; only AudioFile is left.
    std::unique_ptr<TDataItem> copy = TMusicItem::Copy(parent, ownerList, keepID);
    auto* c = CheckedCopy<TCustomTrack>(copy, "Assertion failure", MusicUnitName, __LINE__);
    CopyTrackTo(*c, keepID);
    return copy;
}

bool TCustomTrack::TrackEqual(const TCustomTrack& o) const
{
    // Builds on MusicEqual with the track values of the extras block and the audio file.
    return MusicEqual(o) && Songwriter() == o.Songwriter() && TrackText1() == o.TrackText1() &&
           TrackLookup1() == o.TrackLookup1() && LyricsFile() == o.LyricsFile() && BPM() == o.BPM() &&
           AudioFile == o.AudioFile;
}

bool TCustomTrack::IsEqual(const TDataItem& other) const
{
    const auto* o = dynamic_cast<const TCustomTrack*>(&other);
    // The typeid check keeps items of different classes apart even when every compared field
    // matches, such as a sub-track and a disc.
    return o && typeid(*o) == typeid(*this) && TrackEqual(*o);
}

// ---------------------------------------------------------------- THeader

std::unique_ptr<TDataItem> THeader::CreateNew(TDataObject* parent, TDataObject* ownerList) const
{
    return std::make_unique<THeader>(parent, ownerList);
}

// ---------------------------------------------------------------- TTrack

void TTrack::Clear()
{
    TCustomTrack::Clear();
    Length = 0;
    StartFrame = 0;
    Position = 0;
}

QString TTrack::GetCaption() const
{
    // "%.2d %1 - %2 (%3)"; an empty title or artist leaves out its separator.
    char16_t shortNumber[2];
    QStringView number;
    QString longNumber;
    // Positions 0 to 99 are written as two digits into the stack buffer, so 7 gives "07"; other
    // values go through asprintf, which gives "123" for 123 and "-05" for -5.
    if (Position >= 0 && Position <= 99) {
        shortNumber[0] = char16_t(u'0' + Position / 10);
        shortNumber[1] = char16_t(u'0' + Position % 10);
        number = QStringView(shortNumber, 2);
    } else {
        longNumber = QString::asprintf("%.2d", Position);
        number = longNumber;
    }
    return CaptionWithLength(number);
}

std::unique_ptr<TDataItem> TTrack::CreateNew(TDataObject* parent, TDataObject* ownerList) const
{
    return std::make_unique<TTrack>(parent, ownerList);
}

std::unique_ptr<TDataItem> TTrack::Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const
{
    std::unique_ptr<TDataItem> copy = TCustomTrack::Copy(parent, ownerList, keepID);
    auto* c = CheckedCopy<TTrack>(copy, "Assertion failure", MusicUnitName, __LINE__);
    // Length, start frame and position are added after TCustomTrack::Copy has filled the shared
    // and track fields.
    c->Length = Length;
    c->StartFrame = StartFrame;
    c->Position = Position;
    return copy;
}

bool TTrack::IsEqual(const TDataItem& other) const
{
    const auto* o = dynamic_cast<const TTrack*>(&other);
    return o && TrackEqual(*o) && Length == o->Length && StartFrame == o->StartFrame && Position == o->Position;
}

QString TTrack::OwnString(const TDataField& field) const
{
    // Position shows with at least two digits, 3 as "03".
    return field.ID == MusicField::Position ? QString::asprintf("%.2d", Position) : TCustomTrack::OwnString(field);
}

int TTrack::OwnInteger(const TDataField& field) const
{
    return field.ID == MusicField::Position ? Position : TCustomTrack::OwnInteger(field);
}

void TTrack::CollectTracks(std::vector<TTrack*>& list) const
{
    // Files may hold tracks below a track: they are tracks of the disc as well.
    list.push_back(const_cast<TTrack*>(this));
    // The track itself comes before its children, so a parent track precedes the tracks below it.
    TMusicItem::CollectTracks(list);
}

// ---------------------------------------------------------------- TSubTrack

void TSubTrack::Clear()
{
    TCustomTrack::Clear();
    Length = 0;
}

std::unique_ptr<TDataItem> TSubTrack::CreateNew(TDataObject* parent, TDataObject* ownerList) const
{
    return std::make_unique<TSubTrack>(parent, ownerList);
}

std::unique_ptr<TDataItem> TSubTrack::Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const
{
    std::unique_ptr<TDataItem> copy = TCustomTrack::Copy(parent, ownerList, keepID);
    auto* c = CheckedCopy<TSubTrack>(copy, "Assertion failure", MusicUnitName, __LINE__);
    c->Length = Length;
    return copy;
}

bool TSubTrack::IsEqual(const TDataItem& other) const
{
    const auto* o = dynamic_cast<const TSubTrack*>(&other);
    return o && TrackEqual(*o) && Length == o->Length;
}

// ---------------------------------------------------------------- TDisc

void TDisc::Clear()
{
    TCustomTrack::Clear();
    MsId = 0;
    CddbId = 0;
    CddbRevision = 0;
    LeadOut = 0;
    // Tracks holds pointers to tracks in this disc's subtree, so it is emptied along with the
    // rest.
    Tracks.clear();
}

QString TDisc::GetCaption() const
{
    // A disc's caption leads with its index: index 2 gives "02" before title, artist and bracketed
    // length.
    return CaptionWithLength(QString::asprintf("%.2d", Index));
}

int TDisc::GetImageIndex() const
{
    const TAlbum* a = GetAlbum();
    return a ? a->FormatImage() : 13;
}

bool TDisc::CanDropOn(const TDataObject* target) const
{
    // A disc can be dropped only onto an album; any other target, or null, is refused.
    return dynamic_cast<const TAlbum*>(target) != nullptr;
}

bool TDisc::InheritsField(const TDataField& field) const
{
    // A disc answers songwriter and track lookup from its own members only.
    return field.Inherit && field.ID != MusicField::Songwriter && field.ID != MusicField::TrackLookup1;
}

std::unique_ptr<TDataItem> TDisc::CreateNew(TDataObject* parent, TDataObject* ownerList) const
{
    return std::make_unique<TDisc>(parent, ownerList);
}

std::unique_ptr<TDataItem> TDisc::Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const
{
    std::unique_ptr<TDataItem> copy = TCustomTrack::Copy(parent, ownerList, keepID);
    auto* c = CheckedCopy<TDisc>(copy, "Assertion failure", MusicUnitName, __LINE__);
    c->MsId = MsId;
    c->CddbId = CddbId;
    c->CddbRevision = CddbRevision;
    c->LeadOut = LeadOut;
    c->DiscDbId1 = DiscDbId1;
    c->DiscDbId2 = DiscDbId2;
    c->DiscDbId3 = DiscDbId3;
    c->TocString = TocString;
    // Tracks must point into the copy's own subtree, not the original's, so it is rebuilt from the
    // copied children instead of copied.
    c->RebuildTrackList();
    return copy;
}

bool TDisc::IsEqual(const TDataItem& other) const
{
    const auto* o = dynamic_cast<const TDisc*>(&other);
    // Tracks itself is not compared; the track children are already compared through MusicEqual.
    return o && TrackEqual(*o) && MsId == o->MsId && CddbId == o->CddbId && CddbRevision == o->CddbRevision &&
           LeadOut == o->LeadOut && DiscDbId1 == o->DiscDbId1 && DiscDbId2 == o->DiscDbId2 &&
           DiscDbId3 == o->DiscDbId3 && TocString == o->TocString;
}

void TDisc::RebuildTrackList()
{
    // CollectTracks only appends, so the old pointers are cleared first.
    Tracks.clear();
    CollectTracks(Tracks);
}

QString TDisc::ComputeTocString() const
{
    QString toc;
    // Start frames follow the order of Tracks, which must have been rebuilt since the children
    // last changed. Tracks starting at 150 and 20000 with LeadOut 45000 give "150 20000 45000";
    // with no tracks only the lead-out number remains.
    for (const TTrack* t : Tracks)
        toc += QString::number(t->StartFrame) + u' ';
    return toc + QString::number(LeadOut);
}
