// Albums, the album list and the music root.

#include "Music/cMusicData.h"

#include "Shared/cPrefs.h"
#include "platform/cFloatCodec.h"
#include "platform/cUserInterface.h"

#include <QCoreApplication>
#include <QLocale>

using namespace MusicField;

namespace {

// A missing lookup item reads as empty text.
QString CaptionOf(const TLookupItem* item)
{
    return item ? item->GetCaption() : QString();
}

QString DateText(double days)
{
    // 0 means no date and gives empty text, as does a value FloatCodec cannot turn into a valid
    // date; other dates use the current locale's short form.
    if (days == 0)
        return QString();
    const QDateTime dt = FloatCodec::DaysToDateTime(days);
    return dt.isValid() ? QLocale().toString(dt.date(), QLocale::ShortFormat) : QString();
}

// How many entries at the start of every root's Thumbnails survive Clear; shared by all roots, and
// never below 1 once set through SetBuiltInThumbnailCount.
int BuiltInThumbnails = 1;

} // namespace

// ---------------------------------------------------------------- TAlbum

TAlbum::TAlbum(TDataObject* parent, TDataObject* ownerList) : TMusicItem(parent, ownerList) {}

void TAlbum::Clear()
{
    // After the base reset the album has no thumbnail of its own, is in the collection, has A/D 3
    // (shown as "DDD"), and has no collector block, so Collector() reads the shared empty one.
    TMusicItem::Clear();
    ThumbnailIndex = 0;
    InCollection = true;
    AD = 3;
    FCollector.reset();
}

std::unique_ptr<TDataItem> TAlbum::CreateNew(TDataObject* parent, TDataObject* ownerList) const
{
    return std::make_unique<TAlbum>(parent, ownerList);
}

QString TAlbum::GetCaption() const
{
    if (Year)
        return TitleArtistAndBracketed(Title, ArtistCaption(), Year->GetCaption());
    return TitleAndArtist(Title, ArtistCaption());
}

int TAlbum::GetLargeImageIndex() const
{
    // A ThumbnailIndex of 0 means no picture of the album's own, so the base class's image is
    // used.
    return ThumbnailIndex > 0 ? ThumbnailIndex : TMusicItem::GetLargeImageIndex();
}

TTreeNode TAlbum::AddToTree(ITreeSink& tree, TTreeNode parentNode)
{
    TTreeNode node = TMusicItem::AddToTree(tree, parentNode);
    const TAlmanacPrefs* prefs = AlmanacPrefs();
    // Without preferences the in-collection mark is shown; state image 1 marks albums in the
    // collection, 2 the others.
    if (!prefs || prefs->ShowInCollectionIndicator)
        tree.SetStateImage(node, InCollection ? 1 : 2);
    // Set whatever the number of discs, so the node always shows as expandable.
    tree.SetHasChildren(node, true);
    return node;
}

bool TAlbum::CanDropOn(const TDataObject* target) const
{
    // Only lookup items accept a dropped album; an item whose owner is not a lookup list is the
    // "[None]" entry.
    const auto* li = dynamic_cast<const TLookupItem*>(target);
    if (!li)
        return false;
    const auto* list = dynamic_cast<const TLookupList*>(li->OwnerList());
    if (!list)
        return true;  // the "[None]" placeholder
    const TDataField* field = FieldCatalogue() ? FieldCatalogue()->FieldByID(list->FieldID) : nullptr;
    // Refused when the field is unknown, or when the album already uses that item for it at album
    // level, inherited values counted and tracks not searched.
    return field && !LookupItemUsed(*field, li, true, false);
}

int TAlbum::FormatImage() const
{
    // Matching is on the lower-cased sort name of the format; no format gives empty text and so
    // the default image.
    QString f = Format ? Format->SortName().toLower() : QString();
    // A count of media ("2×LP", "3x7\"") names the same kind of record.
    qsizetype i = 0;
    while (i < f.size() && f.at(i).isDigit())
        ++i;
    // The count is stripped only when digits are followed by x or ×, then blanks: "2×lp" becomes
    // "lp" (49) and "3x 7\"" becomes "7\"" (57), while a bare "45" or "33" stays whole.
    if (i > 0 && i < f.size() && (f.at(i) == u'x' || f.at(i) == QChar(0x00D7))) {
        ++i;
        while (i < f.size() && f.at(i) == u' ')
            ++i;
        f.remove(0, i);
    }
    struct TRow
    {
        std::initializer_list<const char*> Texts;
        int Image;
    };
    static const TRow rows[] = {
        {{"cd", "laserdisc"}, 13},
        {{"ep", "lp", "78", "12-inch", "12 inch", "33", "12\"", "vinyl"}, 49},
        {{"cd single", "cd-single"}, 21},
        {{"minidisc", "mini disc", "mini-disc"}, 41},
        {{"mc"}, 37},
        {{"cd-rom", "cd rom"}, 17},
        {{"video", "vhs", "vhs tape"}, 45},
        {{"7-inch", "7 inch", "45", "7\""}, 57},
        {{"dat"}, 25},
        {{"dcc"}, 29},
        {{"dvd"}, 33},
        {{"10-inch", "10 inch", "10\""}, 53},
        {{"mp3"}, 61},
    };
    // Rows are tried in order on exact matches. The "cassette" substring test sits at the row of
    // image 37, so any text containing it that matched no earlier row gets the cassette image.
    for (const TRow& row : rows) {
        for (const char* t : row.Texts)
            if (f == QLatin1String(t))
                return row.Image;
        if (row.Image == 37 && f.contains(QLatin1String("cassette")))
            return 37;
    }
    // Unknown formats get the same image as "cd".
    return 13;
}

QString TAlbum::OwnString(const TDataField& field) const
{
    switch (field.ID) {
    case MusicField::Soloists: return this->Soloists;
    case MusicField::Tourname: return this->Tourname;
    case MusicField::RecordingDate: return DateText(this->RecordingDate);
    case MusicField::AD: {
        static const char* const texts[] = {"AAD", "ADD", "DAD", "DDD", "N/A"};
        // AD indexes texts; a value outside 0 to 4 gives empty text.
        return this->AD >= 0 && this->AD <= 4 ? QString::fromLatin1(texts[this->AD]) : QString();
    }
    case MusicField::Mono: return this->Mono ? QStringLiteral("Mono") : QStringLiteral("Stereo");
    case MusicField::Format: return CaptionOf(this->Format);
    case MusicField::Label: return CaptionOf(this->Label);
    case MusicField::LabelNumber: return this->LabelNumber;
    case MusicField::Owner: return CaptionOf(this->Owner);
    case MusicField::Location: return this->Location;
    case MusicField::PurchaseDate: return DateText(this->PurchaseDate);
    // Price is kept in ten-thousandths: 129900 shows as 12.99, with no currency symbol and two
    // decimals. Unlike Value, a zero price still shows as 0.00.
    case MusicField::Price: return QLocale().toCurrencyString(double(this->Price) / 10000.0, QString(), 2);
    case MusicField::Store: return CaptionOf(this->Store);
    case MusicField::InCollection: return this->InCollection ? QStringLiteral("Yes") : QStringLiteral("No");
    case MusicField::AlbumText1: return this->AlbumText1;
    case MusicField::AlbumText2: return this->AlbumText2;
    case MusicField::AlbumLookup1: return CaptionOf(this->AlbumLookup1);
    case MusicField::AlbumLookup2: return CaptionOf(this->AlbumLookup2);
    // Counted from the children, not stored.
    case MusicField::NrDiscs: return QString::number(Children.Count());
    case MusicField::Rare: return this->Rare ? QStringLiteral("Yes") : QStringLiteral("No");
    case MusicField::CoverFile: return this->CoverFile;
    // Collector fields read from Collector(), which for an album without a block is the shared
    // empty one.
    case MusicField::Barcode: return Collector().Barcode;
    case MusicField::Status: return CaptionOf(GetStatus());
    case MusicField::LoanedTo: return CaptionOf(Collector().LoanedTo);
    case MusicField::LoanedOn: return DateText(Collector().LoanedOn);
    case MusicField::Due: return DateText(Collector().Due);
    case MusicField::MediaCondition: return CaptionOf(Collector().MediaCondition);
    case MusicField::SleeveCondition: return CaptionOf(Collector().SleeveCondition);
    case MusicField::Value:
        // Value 0 means not valued and shows as empty.
        return Collector().Value == 0 ? QString()
                                      : QLocale().toCurrencyString(double(Collector().Value) / 10000.0, QString(), 2);
    case MusicField::ValuedOn: return DateText(Collector().ValuedOn);
    case MusicField::ReleaseDetails: return Collector().ReleaseDetails;
    default: return TMusicItem::OwnString(field);
    }
}

int TAlbum::OwnInteger(const TDataField& field) const
{
    return field.ID == NrDiscs ? Children.Count() : TMusicItem::OwnInteger(field);
}

TLookupItem* TAlbum::OwnLookup(const TDataField& field) const
{
    // Status always comes from GetStatus. Other fields use the slot LookupSlot gives, and the base
    // class answers when it gives none.
    if (field.ID == MusicField::Status)
        return GetStatus();
    TLookupItem* const* member = LookupSlot(field);
    return member ? *member : TMusicItem::OwnLookup(field);
}

TLookupItem** TAlbum::LookupMember(const TDataField& field, bool make)
{
    switch (field.ID) {
    case MusicField::Format: return &this->Format;
    case MusicField::Label: return &this->Label;
    case MusicField::Owner: return &this->Owner;
    case MusicField::Store: return &this->Store;
    case MusicField::AlbumLookup1: return &this->AlbumLookup1;
    case MusicField::AlbumLookup2: return &this->AlbumLookup2;
    // These three lookups live in the collector block. With make, EditCollector gives the album a
    // block of its own, so a pointer meant for writing never points into the shared one.
    case MusicField::LoanedTo:
    case MusicField::MediaCondition:
    case MusicField::SleeveCondition: {
        // Without make, the shared empty block's member, which is never written.
        TCollectorValues& c = make ? EditCollector() : const_cast<TCollectorValues&>(Collector());
        return field.ID == MusicField::LoanedTo
                   ? &c.LoanedTo
                   : (field.ID == MusicField::MediaCondition ? &c.MediaCondition : &c.SleeveCondition);
    }
    default: return TMusicItem::LookupMember(field, make);
    }
}

double TAlbum::GetValueAsDate(const TDataField& field) const
{
    switch (field.ID) {
    // Dates are day numbers, 0 meaning none.
    case MusicField::RecordingDate: return this->RecordingDate;
    case MusicField::PurchaseDate: return this->PurchaseDate;
    case MusicField::LoanedOn: return Collector().LoanedOn;
    case MusicField::Due: return Collector().Due;
    case MusicField::ValuedOn: return Collector().ValuedOn;
    default: return TMusicItem::GetValueAsDate(field);
    }
}

double TAlbum::GetValueAsFloat(const TDataField& field) const
{
    // Both money fields are scaled down from ten-thousandths, as in OwnString.
    if (field.ID == MusicField::Value)
        return double(Collector().Value) / 10000.0;
    return field.ID == MusicField::Price ? double(this->Price) / 10000.0 : TMusicItem::GetValueAsFloat(field);
}

int TAlbum::GetValueAsBoolean(const TDataField& field) const
{
    switch (field.ID) {
    case MusicField::Mono: return this->Mono ? 1 : 0;
    case MusicField::InCollection: return this->InCollection ? 1 : 0;
    case MusicField::Rare: return this->Rare ? 1 : 0;
    default: return TMusicItem::GetValueAsBoolean(field);
    }
}

bool TAlbum::LookupItemUsed(const TDataField& field, const TLookupItem* item, bool inherit, bool recurse) const
{
    bool used = false;
    // Genre at album level is a set of credits, so it is looked up there instead of as one value.
    if (field.HasLevel(LevelAlbum))
        used = field.ID == Genre ? Credits().HasCredit(Genre, item) : GetValueAsLookupItem(field, inherit) == item;
    // Children are searched only when recurse is set, the field exists at track level and the
    // album itself does not use the item; the loop stops at the first child that does.
    if (!used && recurse && field.HasLevel(LevelTrack))
        for (int i = 0; i < Children.Count() && !used; ++i)
            used = Child(i)->LookupItemUsed(field, item, inherit, recurse);
    return used;
}

void TAlbum::ReplaceLookupItem(const TDataField& field, TLookupItem* oldItem, TLookupItem* newItem)
{
    // A field at both levels is replaced in both places: on the album through the base class and
    // in each child.
    if (field.HasLevel(LevelAlbum))
        TMusicItem::ReplaceLookupItem(field, oldItem, newItem);
    if (field.HasLevel(LevelTrack))
        for (int i = 0; i < Children.Count(); ++i)
            Child(i)->ReplaceLookupItem(field, oldItem, newItem);
}

void TAlbum::CountLookupUsage(const TDataField& field, bool recurse, int& noneCount, bool inherit) const
{
    // Each use adds 1 to the item's UseCount and each empty value adds 1 to noneCount. Nothing is
    // reset here, so counts add up over calls; CountTrackLookupUsage resets them first.
    if (field.HasLevel(LevelAlbum)) {
        if (field.ID == Genre)
            Credits().CountUsage(Genre, noneCount);
        else if (TLookupItem* v = GetValueAsLookupItem(field, inherit))
            ++v->UseCount;
        else
            ++noneCount;
    }
    if (recurse && field.HasLevel(LevelTrack))
        for (int i = 0; i < Children.Count(); ++i)
            Child(i)->CountLookupUsage(field, recurse, noneCount, inherit);
}

bool TAlbum::IsDuplicateOf(const TDataItem& other) const
{
    // Only another album with equal Title and Artist counts as a duplicate; no other field, discs
    // included, is compared.
    const auto* o = dynamic_cast<const TAlbum*>(&other);
    return o && o->Title == Title && o->Artist == Artist;
}

std::unique_ptr<TDataItem> TAlbum::Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const
{
    // The base class copies the music item values and the album's own members follow.
    // ThumbnailIndex is copied as it is, so the copy shows the same Thumbnails entry.
    std::unique_ptr<TDataItem> copy = TMusicItem::Copy(parent, ownerList, keepID);
    auto* c = CheckedCopy<TAlbum>(copy, "Assertion failure", MusicUnitName, __LINE__);
    c->Format = Format;
    c->Label = Label;
    c->LabelNumber = LabelNumber;
    c->Owner = Owner;
    c->Location = Location;
    c->PurchaseDate = PurchaseDate;
    c->Price = Price;
    c->Store = Store;
    c->Soloists = Soloists;
    c->Tourname = Tourname;
    c->RecordingDate = RecordingDate;
    c->AD = AD;
    c->Mono = Mono;
    c->Rare = Rare;
    c->ThumbnailIndex = ThumbnailIndex;
    c->InCollection = InCollection;
    c->AlbumText1 = AlbumText1;
    c->AlbumText2 = AlbumText2;
    c->AlbumLookup1 = AlbumLookup1;
    c->AlbumLookup2 = AlbumLookup2;
    c->CoverFile = CoverFile;
    // The copy gets a block only when this album has one, so an album without collector values
    // gives a copy without one.
    if (FCollector)
        c->EditCollector() = *FCollector;
    return copy;
}

bool TAlbum::IsEqual(const TDataItem& other) const
{
    const auto* o = dynamic_cast<const TAlbum*>(&other);
    // Lookup values are compared as item pointers, and the collector blocks are compared whole.
    return o && MusicEqual(*o) && Format == o->Format && Label == o->Label && LabelNumber == o->LabelNumber &&
           Owner == o->Owner && Location == o->Location && PurchaseDate == o->PurchaseDate && Price == o->Price &&
           Store == o->Store && Soloists == o->Soloists && Tourname == o->Tourname &&
           RecordingDate == o->RecordingDate && AD == o->AD && Mono == o->Mono && Rare == o->Rare &&
           ThumbnailIndex == o->ThumbnailIndex && InCollection == o->InCollection && AlbumText1 == o->AlbumText1 &&
           AlbumText2 == o->AlbumText2 && AlbumLookup1 == o->AlbumLookup1 && AlbumLookup2 == o->AlbumLookup2 &&
           CoverFile == o->CoverFile && Collector() == o->Collector();
}

void TAlbum::ApplyDefaults()
{
    const TMusicDefaults* d = MusicDefaults();
    auto* root = dynamic_cast<TMusicRoot*>(GetRoot());
    // Without defaults or a music root nothing is changed.
    if (!d || !root)
        return;
    // FindOrAdd may add the default text to the field's list; when it gives no item, Year, Format
    // or the genre stays unset.
    const auto find = [&](int fieldID, const QString& text) { return root->LookupListByID(fieldID)->FindOrAdd(text); };
    if (!Year)
        Year = find(MusicField::Year, d->DefaultYear);
    if (Credits().IsEmpty())
        if (TLookupItem* genre = find(Genre, d->DefaultGenre))
            EditCredits().AddCredit(Genre, genre);
    if (!Format)
        Format = find(MusicField::Format, d->DefaultFormat);
    // These are taken from the defaults whatever the album held before, unlike Year, genre and
    // Format, which are filled only when empty.
    AD = d->DefaultAD;
    Mono = d->DefaultMono;
    Live = d->DefaultLive;
    Rating = d->DefaultRating;
    // The personal defaults follow, with the purchase date set to now when the preference asks for
    // it.
    TakePersonalDefaults(true);
}

void TAlbum::ApplyPersonalDefaults(bool purchaseNow)
{
    // A/D has no "not set" but N/A; the source does not say.
    AD = 4;
    TakePersonalDefaults(purchaseNow);
}

void TAlbum::TakePersonalDefaults(bool purchaseNow)
{
    const TMusicDefaults* d = MusicDefaults();
    auto* root = dynamic_cast<TMusicRoot*>(GetRoot());
    if (!d || !root)
        return;
    const auto find = [&](int fieldID, const QString& text) { return root->LookupListByID(fieldID)->FindOrAdd(text); };
    // Store and Owner are kept when already set; Price and In collection are always overwritten.
    if (!Store)
        Store = find(MusicField::Store, d->DefaultStore);
    if (!Owner)
        Owner = find(MusicField::Owner, d->DefaultOwner);
    // The current date and time become the purchase day number, fraction included.
    if (purchaseNow && d->UseNowAsPurchaseDate)
        PurchaseDate = FloatCodec::DateTimeToDays(QDateTime::currentDateTime());
    Price = d->DefaultPrice;
    SetInCollection(d->DefaultInCollection);
}

void TAlbum::SetThumbnail(const QImage& bitmap)
{
    auto* root = dynamic_cast<TMusicRoot*>(GetRoot());
    // Only a non-null 32 by 32 image is kept. Any other image, or an album outside a music root,
    // leaves the album with no picture of its own.
    if (!root || bitmap.isNull() || bitmap.width() != 32 || bitmap.height() != 32) {
        ThumbnailIndex = 0;
        return;
    }
    // Copies of an album share its index: a new picture always gets a new
    // place, so the other albums keep theirs.
    root->Thumbnails.push_back({bitmap, QByteArray()});
    // The new entry is the last one. Earlier entries are never removed here, so Thumbnails only
    // grows until the root is cleared.
    ThumbnailIndex = int(root->Thumbnails.size()) - 1;
}

QImage TAlbum::GetThumbnail() const
{
    auto* root = dynamic_cast<TMusicRoot*>(GetRoot());
    // Index 0 is in range, since Clear keeps at least one built-in entry, and gives that entry's
    // image, which may be null.
    if (!root || ThumbnailIndex < 0 || size_t(ThumbnailIndex) >= root->Thumbnails.size())
        throw EData(QStringLiteral("TAlbum.GetThumbnail: invalid ThumbnailIndex"));
    TThumbnail& t = root->Thumbnails[size_t(ThumbnailIndex)];
    // An entry may hold only BMP bytes; the image is decoded on first use and kept in the root's
    // entry for later calls.
    if (t.Image.isNull() && !t.Bitmap.isEmpty())
        t.Image = QImage::fromData(t.Bitmap, "BMP");
    return t.Image;
}

void TAlbum::RebuildTrackLists()
{
    for (int i = 0; i < Children.Count(); ++i)
        Disc(i)->RebuildTrackList();
}

// ---------------------------------------------------------------- TAlbumList

TDataObject* TAlbumList::AddNew()
{
    // The list is both parent and owner; the raw pointer stays valid while the list holds the
    // album.
    auto album = std::make_unique<TAlbum>(this, this);
    TAlbum* raw = album.get();
    Add(std::move(album));
    return raw;
}

// ---------------------------------------------------------------- TMusicRoot

const std::vector<int>& TMusicRoot::LookupFieldIDs()
{
    // The order matters: the constructor makes the lists in this order, and MergeLookupLists pairs
    // the lists of two roots by position.
    static const std::vector<int> ids = {Artist, Label, Genre, Producer, Engineer, Studio, Owner, Conductor,
                                         Orchestra, Store, Songwriter, AlbumLookup1, AlbumLookup2, TrackLookup1,
                                         Format, Year};
    return ids;
}

void TMusicRoot::SetBuiltInThumbnailCount(int count)
{
    // Clamped to at least 1; it takes effect the next time a root is cleared.
    BuiltInThumbnails = count < 1 ? 1 : count;
}

int TMusicRoot::BuiltInThumbnailCount()
{
    return BuiltInThumbnails;
}

const std::vector<int>& TMusicRoot::CollectorLookupFieldIDs()
{
    static const std::vector<int> ids = {Status, LoanedTo, MediaCondition, SleeveCondition};
    return ids;
}

const std::vector<int>& TMusicRoot::AllLookupFieldIDs()
{
    // Built once: the ordinary lookup fields, then the collector ones.
    static const std::vector<int> ids = [] {
        std::vector<int> all = LookupFieldIDs();
        all.insert(all.end(), CollectorLookupFieldIDs().begin(), CollectorLookupFieldIDs().end());
        return all;
    }();
    return ids;
}

TStatusLookupList* TMusicRoot::StatusList() const
{
    // The constructor puts a TStatusLookupList at Status, which is what makes this cast hold.
    return static_cast<TStatusLookupList*>(FListByField[size_t(Status)]);
}

TMusicRoot::TMusicRoot()
{
    SetMainList(std::make_unique<TAlbumList>(this));
    // Indexed by field ID, so every listed ID must be at most ReleaseDetails; fields without a
    // list keep nullptr.
    FListByField.assign(ReleaseDetails + 1, nullptr);
    for (int id : LookupFieldIDs()) {
        // Year gets the year list, Status the status list, and the two conditions a condition list
        // whose flag says whether it is the sleeve one.
        std::unique_ptr<TLookupList> list = id == Year ? std::make_unique<TYearLookupList>(this, id)
                                                       : std::make_unique<TLookupList>(this, id);
        FListByField[size_t(id)] = list.get();
        FLookupLists.push_back(std::move(list));
    }
    for (int id : CollectorLookupFieldIDs()) {
        std::unique_ptr<TLookupList> list;
        if (id == Status)
            list = std::make_unique<TStatusLookupList>(this, id);
        else if (id == MediaCondition || id == SleeveCondition)
            list = std::make_unique<TConditionLookupList>(this, id, id == SleeveCondition);
        else
            list = std::make_unique<TLookupList>(this, id);
        FListByField[size_t(id)] = list.get();
        FCollectorLists.push_back(std::move(list));
    }
    // Clear fills every list with its default entries and sets up the thumbnail table.
    Clear();
}

TMusicRoot::~TMusicRoot()
{
    // Albums refer to the lookup lists' entries: free them first.
    MainList->FreeAll();
}

void TMusicRoot::Clear()
{
    TRootItem::Clear();
    // A collection made now gets its default entries in the user's language;
    // reading a file puts back the names the file means (LoadFromStream).
    for (auto& list : FLookupLists)
        list->Reset(TLookupList::TDefaults::UserLanguage);
    for (auto& list : FCollectorLists)
        list->Reset(TLookupList::TDefaults::UserLanguage);
    // The built-in entries are put back empty.
    Thumbnails.clear();
    Thumbnails.resize(size_t(BuiltInThumbnails));
}

QString TMusicRoot::GetMusicFileFilter() const
{
    return QCoreApplication::translate("TMusicRoot", "Music Collections (*.%1)").arg(GetFileExtension());
}

TLookupList* TMusicRoot::LookupListByID(int fieldID) const
{
    // Negative or too large IDs, and IDs without a list, give nullptr.
    return fieldID >= 0 && size_t(fieldID) < FListByField.size() ? FListByField[size_t(fieldID)] : nullptr;
}

TLookupList* TMusicRoot::GetLookupList(const TDataField& field) const
{
    return LookupListByID(field.ID);
}

bool TMusicRoot::MergeFile(const QString& path)
{
    // Loading the other file must not change this collection's field names.
    TGlobalDataFieldList* catalogue = FieldCatalogue();
    // Saved before the load and put back whether or not the load succeeds.
    const QStringList names = catalogue ? catalogue->UserNames() : QStringList();
    // A temporary root; whatever is not moved into this collection goes away with it on return.
    TMusicRoot other;
    const bool loaded = other.LoadFromFile(path);
    if (catalogue)
        catalogue->SetUserNames(names);
    if (!loaded)
        return false;
    MergeLookupLists(other);
    MergeMusicItems(other);
    return true;
}

void TMusicRoot::MergeLookupLists(TRootItem& otherRoot)
{
    // otherRoot must be a TMusicRoot; the cast is static.
    auto& other = static_cast<TMusicRoot&>(otherRoot);
    // The switches of the other collection's values are collected over all
    // lists and applied in one walk over its albums.
    QHash<const TLookupItem*, TLookupItem*> replacements;
    // Lists are matched by position, which holds because both roots are built from the same ID
    // lists. Each merge records which of the other root's items map to items of this root.
    for (size_t i = 0; i < FLookupLists.size(); ++i)
        FLookupLists[i]->MergeFrom(*other.FLookupLists[i], *other.MainList, &replacements);
    for (size_t i = 0; i < FCollectorLists.size(); ++i)
        FCollectorLists[i]->MergeFrom(*other.FCollectorLists[i], *other.MainList, &replacements);
    if (!replacements.isEmpty())
        for (int i = 0; i < other.MainList->Count(); ++i)
            other.Album(i)->RemapLookups(replacements);
}

void TMusicRoot::MergeMusicItems(TMusicRoot& other)
{
    int position = 0;
    // position moves on only past duplicates. MergeItem takes the album out of other's list, so
    // the next album comes into the same place, and the loop relies on that.
    while (position < other.MainList->Count()) {
        TAlbum* album = other.Album(position);
        if (MainList->ContainsDuplicateOf(*album)) {
            ++position;
            continue;
        }
        // The picture is fetched while the album still belongs to other, whose Thumbnails its
        // index refers to, and is added to this root's table after the move.
        const QImage thumbnail = album->HasThumbnail() ? album->GetThumbnail() : QImage();
        MergeItem(other, album, position);
        // Moved albums draw identifiers of this collection, so none collide.
        album->ResetIDs();
        album->ClearThumbnail();
        if (!thumbnail.isNull())
            album->SetThumbnail(thumbnail);
    }
}

TAlbum* TMusicRoot::FindAlbumByMsId(uint32_t msId, int* discPosition) const
{
    // 0 stands for no identifier and matches nothing.
    if (msId == 0)
        return nullptr;
    TBusyCursor busy;
    for (int i = 0; i < MainList->Count(); ++i) {
        TAlbum* a = Album(i);
        int found = -1;
        // Albums are searched in collection order and the first one with a match wins; within it,
        // the last disc with the identifier is the one reported.
        for (int d = 0; d < a->DiscCount(); ++d)
            if (a->Disc(d)->MsId == msId)
                found = d;
        if (found >= 0) {
            if (discPosition)
                *discPosition = found;
            return a;
        }
    }
    return nullptr;
}

void TMusicRoot::CollectAllTracks(std::vector<TTrack*>& list) const
{
    // Tracks are appended; list is not cleared first.
    for (int i = 0; i < MainList->Count(); ++i) {
        const TAlbum* a = Album(i);
        for (int d = 0; d < a->DiscCount(); ++d) {
            const auto& tracks = a->Disc(d)->Tracks;
            list.insert(list.end(), tracks.begin(), tracks.end());
        }
    }
}

void TMusicRoot::CountTrackLookupUsage(const TDataField& field, const TItemFilter* filter, int& noneCount)
{
    // The list's counts are reset and noneCount zeroed before counting, so the result covers only
    // this pass.
    if (TLookupList* list = GetLookupList(field))
        list->ResetUseCounts();
    noneCount = 0;
    std::vector<TTrack*> tracks;
    CollectAllTracks(tracks);
    // Without a filter every track counts. Each track counts with inherited values and without
    // recursion.
    for (const TTrack* t : tracks)
        if (!filter || filter->Passes(*t))
            t->CountLookupUsage(field, false, noneCount, true);
}
