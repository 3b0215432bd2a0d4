#pragma once
// The music catalogue model: discs, headers, tracks and sub-tracks, albums,
// the album list and the music root, the music field catalogue and defaults.
// This header is the unit's face; the work is in cMusicFields.cpp,
// cMusicItems.cpp, cMusicAlbum.cpp, cMusicRecords.cpp and cMusicLegacy.cpp.

#include "Shared/cData.h"

#include <QImage>
#include <vector>

// Source name used in the assertion messages of this unit.
inline constexpr const char* MusicUnitName = "Music\\cMusicData";

// The fixed field identifiers of the music catalogue.
namespace MusicField {
enum : int {
    ID = 1, Index = 2, Title = 3, Length = 4, Artist = 5, Genre = 6, Studio = 7, Producer = 8, Conductor = 9,
    Orchestra = 10, Soloists = 11, Tourname = 12, RecordingDate = 13, AD = 14, Mono = 15, Live = 16, Rating = 17,
    Format = 18, Year = 19, Label = 20, LabelNumber = 21, Owner = 22, Location = 23, PurchaseDate = 24, Price = 25,
    Store = 26, AlbumName = 27, MsId = 28, Songwriter = 29, Notes = 30, Engineer = 31, InCollection = 32,
    NrTracks = 33, AlbumText1 = 34, AlbumText2 = 35, AlbumLookup1 = 36, AlbumLookup2 = 37, TrackText1 = 38,
    TrackLookup1 = 39, CddbId = 40, NrDiscs = 41, AlbumIndex = 43, AlbumTitle = 44, CddbRevision = 45, BPM = 46,
    Position = 47, Header = 49, DiscIndex = 50, Rare = 51, LyricsFile = 53, CoverFile = 54, AlbumID = 55,
    AudioFile = 56, TitleSort = 57, TitleThe = 58,
    // The collector's values of an album.
    Barcode = 59, Status = 60, LoanedTo = 61, LoanedOn = 62, Due = 63, MediaCondition = 64, SleeveCondition = 65,
    Value = 66, ValuedOn = 67, ReleaseDetails = 68,
};
}

// The five statuses an album can have; an entry of the status list that the
// user added has none of them (-1) and counts as not in the collection.
enum class TAlbumStatus : int { InCollection = 0, Wanted = 1, OnOrder = 2, ForSale = 3, Gone = 4 };

// An entry of the status list: a lookup value that knows which of the five
// statuses it stands for, whatever the user calls it.
class TStatusLookupItem : public TLookupItem
{
public:
    using TLookupItem::TLookupItem;
    int Kind = -1;  // a TAlbumStatus, or -1
    std::unique_ptr<TDataItem> CreateNew(TDataObject* parent, TDataObject* ownerList) const override;
    std::unique_ptr<TDataItem> Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const override;
};

// The status list: starts with the five statuses (In collection, Wanted, On
// order, For sale, Gone); its entries may be renamed like any lookup value.
class TStatusLookupList : public TLookupList
{
public:
    using TLookupList::TLookupList;
    TDataObject* AddNew() override;
    void AddDefaults(TDefaults defaults) override;
    // The first entry standing for that status, or nullptr.
    TLookupItem* KindItem(TAlbumStatus kind) const;
    // The status an entry stands for (-1 for none or an entry the user added).
    static int KindOf(const TLookupItem* item);
    // Whether an album of that status is in the collection (In collection, For sale).
    static bool IsOwned(const TLookupItem* item);
    // The default entry's name: in English, as collection files mean it, or
    // in the user's language.
    static QString DefaultName(TAlbumStatus kind, TDefaults defaults = TDefaults::FileNames);
};

// The media and sleeve grades: Mint (M) down to Poor (P), and for sleeves
// also Generic and No Cover.
class TConditionLookupList : public TLookupList
{
public:
    TConditionLookupList(TDataObject* parent, int fieldID, bool sleeve)
        : TLookupList(parent, fieldID), Sleeve(sleeve) {}
    const bool Sleeve;
    void AddDefaults(TDefaults defaults) override;
    // The default entries' names, from the best grade down (importers find
    // grades by these English names).
    static QStringList DefaultNames(bool sleeve, TDefaults defaults = TDefaults::FileNames);
};

// Whether a lookup list still is what Reset made of it: the default names,
// nothing renamed, added or numbered. Such a list need not be stored.
bool IsPristineLookupList(const TLookupList& list);

// Item levels.
enum : int { LevelAlbum = 2, LevelTrack = 3 };

// "%.2d:%.2d" of minutes and seconds (75 gives 01:15, 6000 gives 100:00).
QString FormatLength(qint64 seconds);
// FormatLength written into text where it has five characters (a length
// below 100 minutes); empty otherwise.
QStringView ShortLength(qint64 seconds, char16_t (&text)[5]);
// "title - artist", or whichever of the two is not empty.
QString TitleAndArtist(const QString& title, const QString& artist);
// "TitleAndArtist(title, artist) (extra)", or "(extra)" when both are empty,
// after number and a space when number is not empty; made in one string.
QString TitleArtistAndBracketed(const QString& title, const QString& artist, QStringView extra,
                                QStringView number = {});

// The length of a track or album in seconds, read and typed as "mm:ss" (the
// seconds below 60) or as plain seconds.
class TLengthDataField : public TIntegerDataField
{
public:
    using TIntegerDataField::TIntegerDataField;
    QString ValueText(qint64 value) const override { return FormatLength(value); }
    std::optional<qint64> ValueOfText(const QString& text) const override;
};

class TAlbum;
class TDisc;
class TTrack;
class TMusicRoot;
class TMP3Folder;

// ---------------------------------------------------------------- catalogue and defaults

class TMusicGlobalDataFieldList : public TGlobalDataFieldList
{
public:
    TMusicGlobalDataFieldList() { Initialise(); }
    void CreateFields() override;
};

class TMusicDefaults : public TFieldDefaults
{
public:
    QString DefaultYear;
    QString DefaultStore;
    QString DefaultOwner;
    QString DefaultGenre;
    QString DefaultFormat = QStringLiteral("CD");
    bool UseNowAsPurchaseDate = false;
    int DefaultAD = 3;
    bool DefaultMono = false;
    int DefaultLive = 2;
    int DefaultRating = 70;
    bool DefaultInCollection = true;
    qint64 DefaultPrice = 0;  // ten-thousandths

    void LoadFromStore(const TSettingsStore& store) override;
    void SaveToStore(TSettingsStore& store) const override;

    static inline const QString Section = QStringLiteral("Defaults");
};

// The process-wide defaults, or nullptr.
TMusicDefaults* MusicDefaults();
void SetMusicDefaults(TMusicDefaults* defaults);

// ---------------------------------------------------------------- music items

// The children of a music item; the items read and write their children themselves.
class TMusicItemList : public TDataList
{
public:
    using TDataList::TDataList;
    TDataObject* AddNew() override { return nullptr; }
};

// A music item's children. Most tracks have none, so the list is made when
// it is first changed or asked for by address (List); until then the member
// holds only its owner, in one pointer, and reads as an empty list.
class TMusicChildren
{
public:
    explicit TMusicChildren(TDataObject* owner) : FBits(reinterpret_cast<uintptr_t>(owner) | NoList) {}
    ~TMusicChildren() { delete Made(); }
    TMusicChildren(const TMusicChildren&) = delete;
    TMusicChildren& operator=(const TMusicChildren&) = delete;

    // The list, made when missing (to own new children, or to be their owner list).
    TMusicItemList* List();
    const TMusicItemList& View() const { return Made() ? *Made() : Empty(); }

    int Count() const { return Made() ? Made()->Count() : 0; }
    bool IsEmpty() const { return Count() == 0; }
    TDataObject* Get(int position) const { return View().Get(position); }
    TDataItem* Item(int position) const { return View().Item(position); }
    template <class T>
    T* As(int position) const { return View().template As<T>(position); }
    const std::vector<std::unique_ptr<TDataObject>>& Items() const { return View().Items(); }
    int IndexOf(const TDataObject* object) const { return Made() ? Made()->IndexOf(object) : -1; }
    void AddChildrenToTree(ITreeSink& tree, TTreeNode node) const
    {
        if (Made())
            Made()->AddChildrenToTree(tree, node);
    }

    int Add(std::unique_ptr<TDataObject>&& item) { return List()->Add(std::move(item)); }
    int InsertBefore(std::unique_ptr<TDataObject>& item, const TDataObject* before)
    {
        return List()->InsertBefore(item, before);
    }
    std::unique_ptr<TDataObject> Remove(const TDataObject* object) { return Made() ? Made()->Remove(object) : nullptr; }
    std::unique_ptr<TDataObject> Delete(int position) { return List()->Delete(position); }
    std::vector<std::unique_ptr<TDataObject>> RemoveAll()
    {
        return Made() ? Made()->RemoveAll() : std::vector<std::unique_ptr<TDataObject>>();
    }
    void FreeAll()
    {
        if (Made())
            Made()->FreeAll();
    }
    void SetCapacity(int capacity)
    {
        if (Made())
            Made()->SetCapacity(capacity);
    }
    template <class Less>
    void SortItems(Less less)
    {
        if (Made())
            Made()->SortItems(less);
    }

private:
    static constexpr uintptr_t NoList = 1;
    TMusicItemList* Made() const
    {
        return (FBits & NoList) ? nullptr : reinterpret_cast<TMusicItemList*>(FBits);
    }
    static const TMusicItemList& Empty();
    uintptr_t FBits;
};

// The values most items leave empty. An item keeps them in a block of its
// own, made when the first of them is set, so that a track costs little more
// than its title and numbers; an item without the block answers the values
// of the shared empty block.
struct TMusicExtras
{
    explicit TMusicExtras(TDataObject* owner) : Credits(owner, 2) {}
    // Whether every value is that of a new block.
    bool IsEmpty() const;

    TText TitleSort;
    TText TitleThe;
    TText Notes;
    TLookupItem* Studio = nullptr;
    TLookupItem* Producer = nullptr;
    TLookupItem* Engineer = nullptr;
    TLookupItem* Conductor = nullptr;
    TLookupItem* Orchestra = nullptr;
    int GenreId = 0;  // the disc database's genre numbers
    int Genre2Id = 0;
    TCreditList Credits;  // the genres
    // Discs, headers, tracks and sub-tracks only.
    TLookupItem* Songwriter = nullptr;
    TLookupItem* TrackLookup1 = nullptr;
    TText LyricsFile;
    TText TrackText1;
    int BPM = -1;
};

class TMusicItem : public TDataItem
{
public:
    TMusicItem(TDataObject* parent, TDataObject* ownerList);
    ~TMusicItem() override;

    QString Title;
    TLookupItem* Artist = nullptr;
    TLookupItem* Year = nullptr;
    TMusicChildren Children;

    // The values kept in the extras block. Setting a value that the block
    // holds anyway makes no block.
    const TMusicExtras& Extras() const { return FExtras ? *FExtras : EmptyExtras(); }
    bool HasExtras() const { return FExtras != nullptr; }
    const QString& TitleSort() const { return Extras().TitleSort; }
    const QString& TitleThe() const { return Extras().TitleThe; }
    const QString& Notes() const { return Extras().Notes; }
    TLookupItem* Studio() const { return Extras().Studio; }
    TLookupItem* Producer() const { return Extras().Producer; }
    TLookupItem* Engineer() const { return Extras().Engineer; }
    TLookupItem* Conductor() const { return Extras().Conductor; }
    TLookupItem* Orchestra() const { return Extras().Orchestra; }
    int GenreId() const { return Extras().GenreId; }
    int Genre2Id() const { return Extras().Genre2Id; }
    const TCreditList& Credits() const { return Extras().Credits; }
    void SetTitleSort(const QString& v) { SetExtra(&TMusicExtras::TitleSort, v, v.isEmpty()); }
    void SetTitleThe(const QString& v) { SetExtra(&TMusicExtras::TitleThe, v, v.isEmpty()); }
    void SetNotes(const QString& v) { SetExtra(&TMusicExtras::Notes, v, v.isEmpty()); }
    void SetStudio(TLookupItem* v) { SetExtra(&TMusicExtras::Studio, v, !v); }
    void SetProducer(TLookupItem* v) { SetExtra(&TMusicExtras::Producer, v, !v); }
    void SetEngineer(TLookupItem* v) { SetExtra(&TMusicExtras::Engineer, v, !v); }
    void SetConductor(TLookupItem* v) { SetExtra(&TMusicExtras::Conductor, v, !v); }
    void SetOrchestra(TLookupItem* v) { SetExtra(&TMusicExtras::Orchestra, v, !v); }
    void SetGenreId(int v) { SetExtra(&TMusicExtras::GenreId, v, v == 0); }
    void SetGenre2Id(int v) { SetExtra(&TMusicExtras::Genre2Id, v, v == 0); }
    // The genre credits for changing; makes the block.
    TCreditList& EditCredits() { return EditExtras().Credits; }
    // The extras block for changing several values, made when missing;
    // DropEmptyExtras gives it back when it is left holding nothing.
    TMusicExtras& EditExtras();
    void DropEmptyExtras();
    void ClearExtras() { FExtras.reset(); }

    TMusicItem* Child(int position) const { return Children.As<TMusicItem>(position); }
    TDataObject* ChildList() override { return Children.List(); }

    void Clear() override;
    void SaveToStream(TCryptWriter& writer) const override;
    void LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion) override;
    void AddChildrenToTree(ITreeSink& tree, TTreeNode node) override { Children.AddChildrenToTree(tree, node); }
    std::unique_ptr<TDataItem> CreateNew(TDataObject* parent, TDataObject* ownerList) const override;
    std::unique_ptr<TDataItem> Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const override;

    QString GetValueAsString(const TDataField& field) const override;
    const QString* StoredString(const TDataField& field) const override;
    int GetValueAsInteger(const TDataField& field) const override;
    TLookupItem* GetValueAsLookupItem(const TDataField& field, bool inherit) const override;
    const TCreditList* GetValueAsCreditList(const TDataField& field, bool inherit) const override;
    int GetValueAsBoolean(const TDataField& field) const override;
    void SetValueAsLookupItem(const TDataField& field, TLookupItem* item, int action, TLookupItem* old) override;
    bool IsLookupFieldEmpty(const TDataField& field) const override;
    void ReplaceLookupItem(const TDataField& field, TLookupItem* oldItem, TLookupItem* newItem) override;
    bool IsEqual(const TDataItem& other) const override;

    virtual qint64 GetLength() const;
    virtual qint64 GetTrackCount() const;
    virtual void SetLength(qint64) {}
    virtual TAlbum* GetAlbum() const;
    virtual void CollectTracks(std::vector<TTrack*>& list) const;

    // The artist's caption, empty when there is none (captions do not inherit).
    QString ArtistCaption() const;

    // Replaces every lookup value found in map, in this item and below (merging).
    virtual void RemapLookups(const QHash<const TLookupItem*, TLookupItem*>& map);
    // Forgets the identifiers of this item, its credits and everything below.
    void ResetIDs();

protected:
    // The answers of this item itself, before inheritance.
    virtual QString OwnString(const TDataField& field) const;
    virtual int OwnInteger(const TDataField& field) const;
    virtual TLookupItem* OwnLookup(const TDataField& field) const;
    // The member that holds a single-valued lookup field, or nullptr. For a
    // member of the extras block the block is made when make is set; without
    // it the shared empty block's member is answered, which must not be
    // written.
    virtual TLookupItem** LookupMember(const TDataField& field, bool make);
    TLookupItem* const* LookupSlot(const TDataField& field) const
    {
        return const_cast<TMusicItem*>(this)->LookupMember(field, false);
    }
    template <class M, class T>
    void SetExtra(M TMusicExtras::*member, const T& value, bool unset)
    {
        if (FExtras || !unset)
            EditExtras().*member = value;
    }
    // Whether text and lookup answers for field fall back to the parent.
    virtual bool InheritsField(const TDataField& field) const { return field.Inherit; }
    // The parent item that values are inherited from, or nullptr.
    const TDataItem* InheritParent() const { return Parent ? Parent->AsDataItem() : nullptr; }

    void CopyMusicTo(TMusicItem& copy, bool keepID) const;
    bool MusicEqual(const TMusicItem& other) const;
    void WriteCommon(TCryptWriter& writer) const;
    void ReadCommon(TCryptReader& reader, int fileVersion, int dataVersion);
    TLookupItem* ReadReference(TCryptReader& reader, int fieldID, int fileVersion) const;

private:
    static const TMusicExtras& EmptyExtras()
    {
        static const TMusicExtras none(nullptr);
        return none;
    }
    std::unique_ptr<TMusicExtras> FExtras;

public:
    // The audio file of a disc, header, track or sub-track (albums have
    // none). It is kept here, with the two one-byte values after it, so that
    // a track's numbers fill the room behind them.
    TText AudioFile;
    int8_t Rating = -1;  // -1 to 100; -1 not rated
    int8_t Live = 2;     // 0 no, 1 yes, 2 not set
};

class TCustomTrack : public TMusicItem
{
public:
    using TMusicItem::TMusicItem;

    TLookupItem* Songwriter() const { return Extras().Songwriter; }
    TLookupItem* TrackLookup1() const { return Extras().TrackLookup1; }
    const QString& LyricsFile() const { return Extras().LyricsFile; }
    const QString& TrackText1() const { return Extras().TrackText1; }
    int BPM() const { return Extras().BPM; }
    void SetSongwriter(TLookupItem* v) { SetExtra(&TMusicExtras::Songwriter, v, !v); }
    void SetTrackLookup1(TLookupItem* v) { SetExtra(&TMusicExtras::TrackLookup1, v, !v); }
    void SetLyricsFile(const QString& v) { SetExtra(&TMusicExtras::LyricsFile, v, v.isEmpty()); }
    void SetTrackText1(const QString& v) { SetExtra(&TMusicExtras::TrackText1, v, v.isEmpty()); }
    void SetBPM(int v) { SetExtra(&TMusicExtras::BPM, v, v == -1); }

    QString GetCaption() const override;
    void Clear() override;
    void SaveToStream(TCryptWriter& writer) const override;
    void LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion) override;
    std::unique_ptr<TDataItem> Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const override;

    QString GetValueAsString(const TDataField& field) const override;
    const QString* StoredString(const TDataField& field) const override;
    int GetValueAsInteger(const TDataField& field) const override;
    TLookupItem* GetValueAsLookupItem(const TDataField& field, bool inherit) const override;
    const TCreditList* GetValueAsCreditList(const TDataField& field, bool inherit) const override;
    double GetValueAsDate(const TDataField& field) const override;
    double GetValueAsFloat(const TDataField& field) const override;
    int GetValueAsBoolean(const TDataField& field) const override;
    void SetValueAsLookupItem(const TDataField& field, TLookupItem* item, int action, TLookupItem* old) override;
    bool LookupItemUsed(const TDataField& field, const TLookupItem* item, bool inherit, bool recurse) const override;
    bool IsLookupFieldEmpty(const TDataField& field) const override;
    void ReplaceLookupItem(const TDataField& field, TLookupItem* oldItem, TLookupItem* newItem) override;
    void CountLookupUsage(const TDataField& field, bool recurse, int& noneCount, bool inherit) const override;
    bool IsEqual(const TDataItem& other) const override;

    virtual TDisc* GetDisc() const;
    // The type number of the record in its parent's children list: 0 track,
    // 1 header, 2 disc, 3 sub-track.
    virtual int RecordType() const = 0;

    // Reading depth below a disc, to refuse absurd nesting.
    static constexpr int MaxDepth = 16;

protected:
    QString OwnString(const TDataField& field) const override;
    int OwnInteger(const TDataField& field) const override;
    TLookupItem* OwnLookup(const TDataField& field) const override;
    TLookupItem** LookupMember(const TDataField& field, bool make) override;
    static bool IsAlbumOnly(const TDataField& field);
    // "number title - artist (length)", number and its space left out when empty.
    QString CaptionWithLength(QStringView number) const;
    void CopyTrackTo(TCustomTrack& copy, bool keepID) const;
    bool TrackEqual(const TCustomTrack& other) const;
    void WriteTrackCommon(TCryptWriter& writer) const;
    void ReadTrackCommon(TCryptReader& reader, int fileVersion, int dataVersion);
};

class THeader : public TCustomTrack
{
public:
    using TCustomTrack::TCustomTrack;
    int GetImageIndex() const override { return 7; }
    int GetSelectedIndex() const override { return 8; }
    std::unique_ptr<TDataItem> CreateNew(TDataObject* parent, TDataObject* ownerList) const override;
    int RecordType() const override { return 1; }
};

class TTrack : public TCustomTrack
{
public:
    using TCustomTrack::TCustomTrack;

    int Length = 0;      // seconds
    int StartFrame = 0;  // frames of 1/75 second
    int Position = 0;

    QString GetCaption() const override;
    int GetImageIndex() const override { return 9; }
    int GetSelectedIndex() const override { return 9; }
    void Clear() override;
    void SaveToStream(TCryptWriter& writer) const override;
    void LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion) override;
    std::unique_ptr<TDataItem> CreateNew(TDataObject* parent, TDataObject* ownerList) const override;
    std::unique_ptr<TDataItem> Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const override;
    bool IsEqual(const TDataItem& other) const override;
    qint64 GetLength() const override { return Length; }
    qint64 GetTrackCount() const override { return 1; }
    void SetLength(qint64 seconds) override { Length = int(seconds); }
    void CollectTracks(std::vector<TTrack*>& list) const override;
    int RecordType() const override { return 0; }

protected:
    QString OwnString(const TDataField& field) const override;
    int OwnInteger(const TDataField& field) const override;
};

class TSubTrack : public TCustomTrack
{
public:
    using TCustomTrack::TCustomTrack;

    int Length = 0;

    int GetImageIndex() const override { return 11; }
    int GetSelectedIndex() const override { return 12; }
    void Clear() override;
    void SaveToStream(TCryptWriter& writer) const override;
    void LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion) override;
    std::unique_ptr<TDataItem> CreateNew(TDataObject* parent, TDataObject* ownerList) const override;
    std::unique_ptr<TDataItem> Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const override;
    bool IsEqual(const TDataItem& other) const override;
    qint64 GetLength() const override { return Length; }
    qint64 GetTrackCount() const override { return 0; }
    void SetLength(qint64 seconds) override { Length = int(seconds); }
    int RecordType() const override { return 3; }
};

class TDisc : public TCustomTrack
{
public:
    using TCustomTrack::TCustomTrack;

    uint32_t MsId = 0;
    uint32_t CddbId = 0;
    int CddbRevision = 0;
    int LeadOut = 0;
    TText DiscDbId1;
    TText DiscDbId2;
    TText DiscDbId3;
    QString TocString;
    // Every track of the disc at any depth, in order; not owning.
    std::vector<TTrack*> Tracks;

    QString GetCaption() const override;
    int GetImageIndex() const override;
    int GetSelectedIndex() const override { return GetImageIndex() + 1; }
    bool CanDrag() const override { return true; }
    bool CanDropOn(const TDataObject* target) const override;
    void Clear() override;
    void SaveToStream(TCryptWriter& writer) const override;
    void LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion) override;
    std::unique_ptr<TDataItem> CreateNew(TDataObject* parent, TDataObject* ownerList) const override;
    std::unique_ptr<TDataItem> Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const override;
    bool IsEqual(const TDataItem& other) const override;
    qint64 GetTrackCount() const override { return qint64(Tracks.size()); }
    TDisc* GetDisc() const override { return const_cast<TDisc*>(this); }
    int RecordType() const override { return 2; }

    void RebuildTrackList();
    QString ComputeTocString() const;

protected:
    bool InheritsField(const TDataField& field) const override;
};

// ---------------------------------------------------------------- albums

// A thumbnail of the root's image list: the picture and, for a picture read
// from a file and not changed since, the bitmap bytes it was read from.
struct TThumbnail
{
    QImage Image;       // decoded on first use when only the bitmap is known
    QByteArray Bitmap;  // empty for a picture set in this run
};

// The collector's values of an album, which most albums leave empty: kept in
// a block of their own, made when the first of them is set. They are stored
// after the counters of the collection file, where earlier versions do not
// look (see docs/CollectionFileExtensions.md).
struct TCollectorValues
{
    QString Barcode;
    TLookupItem* Status = nullptr;  // set only where the In Collection flag does not imply it
    TLookupItem* LoanedTo = nullptr;
    double LoanedOn = 0;  // days since 1899-12-30; 0 when not set
    double Due = 0;
    TLookupItem* MediaCondition = nullptr;
    TLookupItem* SleeveCondition = nullptr;
    qint64 Value = 0;  // ten-thousandths
    double ValuedOn = 0;
    QString ReleaseDetails;
    bool IsEmpty() const;
    bool operator==(const TCollectorValues& o) const;
};

class TAlbum : public TMusicItem
{
public:
    TAlbum(TDataObject* parent, TDataObject* ownerList);
    ~TAlbum() override;

    // The collector's values; an album without them answers an empty block.
    const TCollectorValues& Collector() const;
    // The block for changing, made when missing; DropEmptyCollector gives it
    // back when it is left empty.
    TCollectorValues& EditCollector();
    void DropEmptyCollector();
    // The album's status: the one set, as long as it agrees with the In
    // Collection flag, else the flag's own (In collection or Wanted).
    TLookupItem* GetStatus() const;
    // Sets the status and lets the In Collection flag follow it; none gives
    // back the status the flag implies.
    void SetStatus(TLookupItem* status);
    // Sets the In Collection flag; a status that disagrees gives way.
    void SetInCollection(bool inCollection);
    // The status list entry the flag implies, or nullptr.
    TLookupItem* ImpliedStatus() const;
    // Whether the album is lent (Loaned To set) and, on the day today (days
    // since 1899-12-30), past its due date.
    bool IsOnLoan() const { return Collector().LoanedTo != nullptr; }
    bool IsOverdue(double today) const;

    TLookupItem* Format = nullptr;
    TLookupItem* Label = nullptr;
    QString LabelNumber;
    TLookupItem* Owner = nullptr;
    TText Location;
    double PurchaseDate = 0;  // days since 1899-12-30; 0 when not set
    qint64 Price = 0;         // ten-thousandths
    TLookupItem* Store = nullptr;
    TText Soloists;
    TText Tourname;
    double RecordingDate = 0;
    int AD = 3;  // 0 AAD, 1 ADD, 2 DAD, 3 DDD, 4 N/A
    bool Mono = false;
    bool Rare = false;
    int ThumbnailIndex = 0;
    bool InCollection = true;
    TText AlbumText1;
    TText AlbumText2;
    TLookupItem* AlbumLookup1 = nullptr;
    TLookupItem* AlbumLookup2 = nullptr;
    TText CoverFile;

    TDisc* Disc(int position) const { return Children.As<TDisc>(position); }

    QString GetCaption() const override;
    int GetImageIndex() const override { return FormatImage() + 2; }
    int GetSelectedIndex() const override { return FormatImage() + 3; }
    int GetLargeImageIndex() const override;
    void SaveToStream(TCryptWriter& writer) const override;
    void LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion) override;
    TTreeNode AddToTree(ITreeSink& tree, TTreeNode parentNode) override;
    bool CanDrag() const override { return true; }
    bool CanDropOn(const TDataObject* target) const override;
    void Clear() override;
    std::unique_ptr<TDataItem> CreateNew(TDataObject* parent, TDataObject* ownerList) const override;
    std::unique_ptr<TDataItem> Copy(TDataObject* parent, TDataObject* ownerList, bool keepID) const override;

    double GetValueAsDate(const TDataField& field) const override;
    double GetValueAsFloat(const TDataField& field) const override;
    int GetValueAsBoolean(const TDataField& field) const override;
    bool LookupItemUsed(const TDataField& field, const TLookupItem* item, bool inherit, bool recurse) const override;
    void ReplaceLookupItem(const TDataField& field, TLookupItem* oldItem, TLookupItem* newItem) override;
    void CountLookupUsage(const TDataField& field, bool recurse, int& noneCount, bool inherit) const override;
    bool IsDuplicateOf(const TDataItem& other) const override;
    bool IsEqual(const TDataItem& other) const override;
    // The defaults for new albums fall in two kinds. The personal ones say
    // how the user holds a copy: owner, store, price, purchase date (now)
    // and "In Collection". The descriptive ones guess what the record is:
    // year, genre, format, A/D, mono, live and rating. An album made by hand,
    // from a CD in the drive or from audio files takes both (ApplyDefaults);
    // an album imported from a catalogue or downloaded from a release
    // database takes only what its source says and the personal defaults the
    // user set (ApplyPersonalDefaults); its A/D is "N/A", as the source
    // does not say. purchaseNow: whether "use now as purchase date" applies
    // (an album added on its own, not the rows of an imported catalogue).
    void ApplyDefaults() override;
    void ApplyPersonalDefaults(bool purchaseNow);
    TAlbum* GetAlbum() const override { return const_cast<TAlbum*>(this); }

    int FormatImage() const;
    // Thumbnails live in the root's image list; see TMusicRoot.
    void SetThumbnail(const QImage& bitmap);
    QImage GetThumbnail() const;
    bool HasThumbnail() const { return ThumbnailIndex != 0; }
    void ClearThumbnail() { ThumbnailIndex = 0; }
    void RebuildTrackLists();
    // Turns a scanned MP3 folder into this album (cMusicMp3.cpp): leading
    // subfolders become discs, the files after them the disc "Other Files";
    // audio file paths are made relative to audioFolder. Files that could
    // not be read are left out; leftOut receives their paths.
    void FillFromMp3Folder(const TMP3Folder& folder, const QString& audioFolder, QStringList* leftOut = nullptr);
    int DiscCount() const { return Children.Count(); }

    void RemapLookups(const QHash<const TLookupItem*, TLookupItem*>& map) override;
    void SetValueAsLookupItem(const TDataField& field, TLookupItem* item, int action, TLookupItem* old) override;
    bool IsLookupFieldEmpty(const TDataField& field) const override;

protected:
    QString OwnString(const TDataField& field) const override;
    int OwnInteger(const TDataField& field) const override;
    TLookupItem* OwnLookup(const TDataField& field) const override;
    TLookupItem** LookupMember(const TDataField& field, bool make) override;

private:
    void TakePersonalDefaults(bool purchaseNow);
    std::unique_ptr<TCollectorValues> FCollector;
};

class TAlbumList : public TMainDataList
{
public:
    using TMainDataList::TMainDataList;
    TDataObject* AddNew() override;
    TAlbum* Album(int position) const { return As<TAlbum>(position); }
};

class TMusicRoot : public TRootItem
{
public:
    TMusicRoot();
    ~TMusicRoot() override;

    // The application's built-in 32 x 32 pictures that precede the thumbnails
    // in every music root's image list (set by the windows at start-up).
    static void SetBuiltInThumbnailCount(int count);
    static int BuiltInThumbnailCount();

    std::vector<TThumbnail> Thumbnails;

    TAlbumList* Albums() const { return static_cast<TAlbumList*>(MainList.get()); }
    TAlbum* Album(int position) const { return Albums()->Album(position); }

    QString GetFileExtension() const override { return QStringLiteral("mua"); }
    QString GetCollectionTypeName() const override { return QStringLiteral("Music Collection"); }
    QString GetKindName() const override { return QStringLiteral("Music"); }
    int GetDataVersion() const override { return 410; }
    void Clear() override;
    // Reads a music collection file, or a database of the earlier program
    // when FileName names one (cMusicLegacy.cpp).
    void LoadFromStream(TCryptReader& reader, int fileVersion, int dataVersion) override;
    // Whether FileName is set and its extension is not the collection file's:
    // such a file is read as a database of the earlier program.
    bool IsLegacyFileName() const;
    void LoadRootData(TCryptReader& reader, int fileVersion, int dataVersion) override;
    void SaveRootData(TCryptWriter& writer) const override;
    void SaveExtensions(TCryptWriter& writer) const override;
    void LoadExtension(TCryptReader& reader, int section, int fileVersion, int dataVersion) override;
    bool MergeFile(const QString& path) override;
    void MergeLookupLists(TRootItem& otherRoot) override;
    void MergeMusicItems(TMusicRoot& otherRoot);
    TLookupList* GetLookupList(const TDataField& field) const override;
    TLookupList* LookupListByID(int fieldID) const override;

    QString GetMusicFileFilter() const;

    // The first album with a disc of that media identity and the position of
    // its last such disc; none for 0.
    TAlbum* FindAlbumByMsId(uint32_t msId, int* discPosition = nullptr) const;
    void CollectAllTracks(std::vector<TTrack*>& list) const;
    void CountTrackLookupUsage(const TDataField& field, const TItemFilter* filter, int& noneCount);

    // The sixteen lookup lists in file order.
    static const std::vector<int>& LookupFieldIDs();
    // The lookup lists of the collector's values (stored after the counters).
    static const std::vector<int>& CollectorLookupFieldIDs();
    // Both, the sixteen first.
    static const std::vector<int>& AllLookupFieldIDs();
    TStatusLookupList* StatusList() const;

    // The sections of the extension block (after the counters).
    enum : int { ExtensionLookupLists = 1, ExtensionAlbumValues = 2 };

    // The earlier program's databases: their layout version, and the data
    // versions this reader knows.
    static constexpr int LegacyFileVersion = 90;
    static constexpr int OldestLegacyDataVersion = 300;

private:
    void LoadLegacy(TCryptReader& reader);

    std::vector<std::unique_ptr<TLookupList>> FLookupLists;  // in file order
    std::vector<std::unique_ptr<TLookupList>> FCollectorLists;  // stored after the counters
    std::vector<TLookupList*> FListByField;                  // field identifier -> list
};

// Thumbnail bitmaps in the collection file.
namespace ThumbnailCodec {
// Reads one bitmap file (header, info header, colour table, pixel rows) from
// the reader's current position into bytes and answers whether it is a usable
// 32 x 32 picture. Raises EReadError when the headers are inconsistent or the
// bytes they describe are not there.
bool Read(TCryptReader& reader, QByteArray& bytes);
// A 24-bit bottom-up bitmap file of the picture.
QByteArray Encode(const QImage& image);
} // namespace ThumbnailCodec
