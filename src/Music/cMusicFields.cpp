// The music field catalogue and the music defaults.

#include "Music/cMusicData.h"

#include "platform/cSettingsStore.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Shared pointer returned by MusicDefaults and replaced by SetMusicDefaults; it stays null until
// SetMusicDefaults is first called, and this file never allocates or frees the object.
TMusicDefaults* CurrentDefaults = nullptr;

} // namespace

// Writes minutes and seconds as "mm:ss" into the caller's five-element buffer and returns a view
// over that buffer, so the view is only usable while the buffer lives. For example, 125 seconds
// gives m = 2 and s = 5, which becomes "02:05".
QStringView ShortLength(qint64 seconds, char16_t (&text)[5])
{
    // Negative values, and lengths of 100 minutes or more, would need a sign or a third minute
    // digit that five characters cannot hold. The empty view returned here tells the caller to use
    // another path.
    if (seconds < 0 || seconds >= 100 * 60)
        return {};
    const qint64 m = seconds / 60, s = seconds % 60;
    text[0] = char16_t(u'0' + m / 10);
    text[1] = char16_t(u'0' + m % 10);
    text[2] = u':';
    text[3] = char16_t(u'0' + s / 10);
    text[4] = char16_t(u'0' + s % 10);
    return QStringView(text, 5);
}

// Formats a length in seconds as minutes and seconds, and handles every length that ShortLength
// rejects by falling back to asprintf.
QString FormatLength(qint64 seconds)
{
    // The common case without the format parser: two digits each.
    char16_t text[5];
    if (const QStringView shortText = ShortLength(seconds, text); !shortText.isEmpty())
        return shortText.toString();
    // The %.2lld conversion pads each part to at least two digits but lets the minutes grow past
    // that: 6125 seconds becomes 102 minutes and 5 seconds, so the output is "102:05".
    return QString::asprintf("%.2lld:%.2lld", static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
}

// Text without a colon goes unchanged to the plain integer parser. Text with a colon must be whole
// minutes of 1 to 7 digits, a colon, then seconds 00 to 59, with optional surrounding blanks.
// Anything else yields nullopt. For example, " 3:07 " gives 3*60+7 = 187.
std::optional<qint64> TLengthDataField::ValueOfText(const QString& text) const
{
    // Static, so the expression is compiled once and then reused on every call.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,7}):([0-5]\\d)\\s*$"));
    if (!text.contains(u':'))
        return TIntegerDataField::ValueOfText(text);
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // Both captures hold only digits, so the conversions cannot fail. At most 9999999 minutes
    // times 60 fits easily in qint64.
    return m.captured(1).toLongLong() * 60 + m.captured(2).toInt();
}

TMusicDefaults* MusicDefaults()
{
    return CurrentDefaults;
}

void SetMusicDefaults(TMusicDefaults* defaults)
{
    CurrentDefaults = defaults;
}

// The base list must be built first, because the two FieldByID calls look up fields that this
// method does not add. The Levels of those two fields are widened so they apply to both albums and
// tracks.
void TMusicGlobalDataFieldList::CreateFields()
{
    TGlobalDataFieldList::CreateFields();
    const TFieldLevels A = MakeLevels({LevelAlbum});
    const TFieldLevels T = MakeLevels({LevelTrack});
    const TFieldLevels AT = MakeLevels({LevelAlbum, LevelTrack});
    FieldByID(MusicField::ID)->Levels = AT;
    FieldByID(MusicField::Index)->Levels = AT;

    // These values are group indices. The GroupNames appends further down follow the same order
    // from gRecording to gAlbum, so inserting a group in one place but not the other would shift
    // the fields into the wrong group.
    enum { gID, gMain, gRecording, gPersonal, gUser, gAlbum };
    // The names stay English here; windows translate them where they show them
    // (TDataField::BuiltInName, TGlobalDataFieldList::GroupDisplayName).
    const auto str = [&](int id, const char* name, TFieldLevels l, int g, bool inh, int col = -1, int sortBy = -1) {
        Add(std::make_unique<TStringDataField>(id, QString::fromLatin1(name), l, g, 100, inh, col, sortBy));
    };
    const auto lookup = [&](int id, const char* name, TFieldLevels l, int g, int col = -1, bool byValues = false) {
        Add(std::make_unique<TLookupDataField>(id, QString::fromLatin1(name), l, g, 100, true, col, byValues));
    };
    const auto integer = [&](int id, const char* name, TFieldLevels l, int g, bool inh) {
        Add(std::make_unique<TIntegerDataField>(id, QString::fromLatin1(name), l, g, 100, inh, -1));
    };
    const auto boolean = [&](int id, const char* name, TFieldLevels l, int g) {
        Add(std::make_unique<TBooleanDataField>(id, QString::fromLatin1(name), l, g, 100, true, -1));
    };
    const auto file = [&](int id, const char* name, TFieldLevels l, bool inh) {
        Add(std::make_unique<TFileReferenceDataField>(id, QString::fromLatin1(name), l, gMain, 100, inh, -1));
    };
    using namespace MusicField;

    // QT_TRANSLATE_NOOP only marks the literal for translation extraction and yields it unchanged,
    // so each field is stored under its English name.
    integer(MsId, QT_TRANSLATE_NOOP("TDataField", "MS ID"), T, gID, false);
    integer(CddbId, QT_TRANSLATE_NOOP("TDataField", "CDDB ID"), T, gID, false);
    // Title takes column 0 and names TitleSort as its sort field. Artist and Year below take
    // columns 1 and 2, and all other fields pass -1.
    str(Title, QT_TRANSLATE_NOOP("TDataField", "Title"), AT, gMain, false, 0, TitleSort);
    str(TitleSort, QT_TRANSLATE_NOOP("TDataField", "Title Sort"), AT, gMain, false);
    str(TitleThe, QT_TRANSLATE_NOOP("TDataField", "Title The"), AT, gMain, false);
    str(AudioFile, QT_TRANSLATE_NOOP("TDataField", "Audio File"), T, gMain, false);
    str(Soloists, QT_TRANSLATE_NOOP("TDataField", "Soloists"), A, gMain, true);
    str(LabelNumber, QT_TRANSLATE_NOOP("TDataField", "LabelNumber"), A, gMain, true);
    str(Notes, QT_TRANSLATE_NOOP("TDataField", "Notes"), AT, gMain, false);
    str(Header, QT_TRANSLATE_NOOP("TDataField", "Header"), T, gMain, false);
    lookup(Year, QT_TRANSLATE_NOOP("TDataField", "Year"), AT, gMain, 2, true);
    lookup(Artist, QT_TRANSLATE_NOOP("TDataField", "Artist/Composer"), AT, gMain, 1);
    lookup(Conductor, QT_TRANSLATE_NOOP("TDataField", "Conductor"), AT, gMain);
    lookup(Orchestra, QT_TRANSLATE_NOOP("TDataField", "Orchestra"), AT, gMain);
    lookup(Format, QT_TRANSLATE_NOOP("TDataField", "Format"), A, gMain, -1, true);
    lookup(Label, QT_TRANSLATE_NOOP("TDataField", "Label"), A, gMain);
    lookup(Songwriter, QT_TRANSLATE_NOOP("TDataField", "Songwriter"), T, gMain);
    // Length gets its own class so that entered text is parsed by TLengthDataField::ValueOfText,
    // which accepts either plain numbers or "m:ss".
    Add(std::make_unique<TLengthDataField>(Length, QString::fromLatin1(QT_TRANSLATE_NOOP("TDataField", "Length")),
                                           AT, gMain, 100, false, -1));
    integer(NrDiscs, QT_TRANSLATE_NOOP("TDataField", "Nr. Discs"), A, gMain, false);
    integer(NrTracks, QT_TRANSLATE_NOOP("TDataField", "Nr. Tracks"), AT, gMain, false);
    integer(CddbRevision, QT_TRANSLATE_NOOP("TDataField", "CDDB Revision"), T, gMain, true);
    integer(BPM, QT_TRANSLATE_NOOP("TDataField", "BPM"), T, gMain, false);
    integer(Position, QT_TRANSLATE_NOOP("TDataField", "Position"), T, gMain, false);
    boolean(InCollection, QT_TRANSLATE_NOOP("TDataField", "In Collection"), A, gMain);
    boolean(Rare, QT_TRANSLATE_NOOP("TDataField", "Rare"), A, gMain);
    file(LyricsFile, QT_TRANSLATE_NOOP("TDataField", "Lyrics File"), T, false);
    file(CoverFile, QT_TRANSLATE_NOOP("TDataField", "Cover File"), A, true);

    // The group name is appended before that group's fields, keeping the group's index in step
    // with gRecording.
    GroupNames << QString::fromLatin1(QT_TRANSLATE_NOOP("TGlobalDataFieldList", "Recording"));
    str(Tourname, QT_TRANSLATE_NOOP("TDataField", "Tourname"), A, gRecording, true);
    str(AD, QT_TRANSLATE_NOOP("TDataField", "A/D"), A, gRecording, true);
    lookup(Studio, QT_TRANSLATE_NOOP("TDataField", "Studio"), AT, gRecording);
    lookup(Producer, QT_TRANSLATE_NOOP("TDataField", "Producer"), AT, gRecording);
    lookup(Engineer, QT_TRANSLATE_NOOP("TDataField", "Engineer"), AT, gRecording);
    boolean(Mono, QT_TRANSLATE_NOOP("TDataField", "Mono"), A, gRecording);
    boolean(Live, QT_TRANSLATE_NOOP("TDataField", "Live"), AT, gRecording);
    Add(std::make_unique<TDateDataField>(RecordingDate, QString::fromLatin1(QT_TRANSLATE_NOOP("TDataField", "RecordingDate")),
                                         A, gRecording, 100, true, -1));

    GroupNames << QString::fromLatin1(QT_TRANSLATE_NOOP("TGlobalDataFieldList", "Personal"));
    str(Location, QT_TRANSLATE_NOOP("TDataField", "Location"), A, gPersonal, true);
    // Genre is the only TCreditDataField in the list, and it takes one extra trailing true that
    // the other constructors here do not take.
    Add(std::make_unique<TCreditDataField>(Genre, QString::fromLatin1(QT_TRANSLATE_NOOP("TDataField", "Genre")),
                                           AT, gPersonal, 100, true, -1, true));
    lookup(Store, QT_TRANSLATE_NOOP("TDataField", "Store"), A, gPersonal, -1, true);
    lookup(Owner, QT_TRANSLATE_NOOP("TDataField", "Owner"), A, gPersonal, -1, true);
    Add(std::make_unique<TDateDataField>(PurchaseDate, QString::fromLatin1(QT_TRANSLATE_NOOP("TDataField", "PurchaseDate")),
                                         A, gPersonal, 100, true, -1));
    Add(std::make_unique<TFloatDataField>(Price, QString::fromLatin1(QT_TRANSLATE_NOOP("TDataField", "Price")),
                                          A, gPersonal, 100, true, -1));
    integer(Rating, QT_TRANSLATE_NOOP("TDataField", "Rating"), AT, gPersonal, true);

    GroupNames << QString::fromLatin1(QT_TRANSLATE_NOOP("TGlobalDataFieldList", "User Defined"));
    lookup(AlbumLookup1, QT_TRANSLATE_NOOP("TDataField", "Album Lookup1"), A, gUser);
    lookup(AlbumLookup2, QT_TRANSLATE_NOOP("TDataField", "Album Lookup2"), A, gUser);
    str(AlbumText1, QT_TRANSLATE_NOOP("TDataField", "Album Text1"), A, gUser, true);
    str(AlbumText2, QT_TRANSLATE_NOOP("TDataField", "Album Text2"), A, gUser, true);
    str(TrackText1, QT_TRANSLATE_NOOP("TDataField", "Track Text1"), T, gUser, true);
    lookup(TrackLookup1, QT_TRANSLATE_NOOP("TDataField", "Track Lookup1"), T, gUser);

    GroupNames << QString::fromLatin1(QT_TRANSLATE_NOOP("TGlobalDataFieldList", "Album"));
    str(AlbumName, QT_TRANSLATE_NOOP("TDataField", "Album Name"), T, gAlbum, false);
    str(AlbumTitle, QT_TRANSLATE_NOOP("TDataField", "Album Title"), T, gAlbum, false);
    integer(AlbumIndex, QT_TRANSLATE_NOOP("TDataField", "Album Index"), T, gAlbum, false);
    integer(DiscIndex, QT_TRANSLATE_NOOP("TDataField", "Disc Index"), T, gAlbum, false);
    integer(AlbumID, QT_TRANSLATE_NOOP("TDataField", "Album ID"), T, gAlbum, false);

    // The collector's values, album-level and inherited by the tracks like
    // the other album values.
    GroupNames << QString::fromLatin1(QT_TRANSLATE_NOOP("TGlobalDataFieldList", "Collecting"));
    // Collecting has no enum entry, so its index is read back from the list just after the append
    // above. This only works while that append comes immediately before this line.
    const int gCollecting = int(GroupNames.size()) - 1;
    // Every date field in this group is album-level, inherited, and placed in gCollecting.
    const auto date = [&](int id, const char* name) {
        Add(std::make_unique<TDateDataField>(id, QString::fromLatin1(name), A, gCollecting, 100, true, -1));
    };
    str(Barcode, QT_TRANSLATE_NOOP("TDataField", "Barcode"), A, gCollecting, true);
    lookup(Status, QT_TRANSLATE_NOOP("TDataField", "Status"), A, gCollecting, -1, true);
    lookup(LoanedTo, QT_TRANSLATE_NOOP("TDataField", "Loaned To"), A, gCollecting, -1, true);
    date(LoanedOn, QT_TRANSLATE_NOOP("TDataField", "Loaned On"));
    date(Due, QT_TRANSLATE_NOOP("TDataField", "Due"));
    lookup(MediaCondition, QT_TRANSLATE_NOOP("TDataField", "Media Condition"), A, gCollecting, -1, true);
    lookup(SleeveCondition, QT_TRANSLATE_NOOP("TDataField", "Sleeve Condition"), A, gCollecting, -1, true);
    Add(std::make_unique<TFloatDataField>(Value, QString::fromLatin1(QT_TRANSLATE_NOOP("TDataField", "Value")),
                                          A, gCollecting, 100, true, -1));
    date(ValuedOn, QT_TRANSLATE_NOOP("TDataField", "Valued On"));
    str(ReleaseDetails, QT_TRANSLATE_NOOP("TDataField", "Release Details"), A, gCollecting, true);
}

// ---------------------------------------------------------------- defaults

namespace {

// A stored number within lo..hi, else the built-in default.
int ReadRanged(const TSettingsStore& store, const QString& key, int def, int lo, int hi)
{
    // A stored value outside lo..hi falls back to the built-in default. For example, a stored
    // Rating of 150 is outside -1..100, so the result is 70.
    const int v = store.ReadInteger(TMusicDefaults::Section, key, def);
    return v >= lo && v <= hi ? v : def;
}

} // namespace

// Reads every default from Section. The strings default to empty, except FormatString, which
// defaults to "CD". The allowed ranges and defaults are 0..4 with 3 for AD, 0..2 with 2 for Live,
// and -1..100 with 70 for Rating. The key names must match those written by SaveToStore.
void TMusicDefaults::LoadFromStore(const TSettingsStore& store)
{
    const QString& s = Section;
    DefaultYear = store.ReadString(s, QStringLiteral("Year"));
    DefaultStore = store.ReadString(s, QStringLiteral("Store"));
    DefaultOwner = store.ReadString(s, QStringLiteral("Owner"));
    DefaultGenre = store.ReadString(s, QStringLiteral("Genre"));
    DefaultFormat = store.ReadString(s, QStringLiteral("FormatString"), QStringLiteral("CD"));
    UseNowAsPurchaseDate = store.ReadBool(s, QStringLiteral("UseNowAsPurchaseDate"), false);
    DefaultAD = ReadRanged(store, QStringLiteral("AD"), 3, 0, 4);
    DefaultMono = store.ReadBool(s, QStringLiteral("Mono"), false);
    DefaultLive = ReadRanged(store, QStringLiteral("Live"), 2, 0, 2);
    DefaultRating = ReadRanged(store, QStringLiteral("Rating"), 70, -1, 100);
    DefaultInCollection = store.ReadBool(s, QStringLiteral("InCollection"), true);
    // The price is stored as an amount; anything unreadable or absurd is no price.
    bool ok = false;
    // An empty or non-numeric string leaves ok false, so the price becomes 0.
    const double amount = store.ReadString(s, QStringLiteral("PurchasePrice")).trimmed().toDouble(&ok);
    // The amount is kept as an integer scaled by 10000, so "12.5" becomes 125000. The 9.0e14 bound
    // keeps amount*10000 below the qint64 maximum of about 9.22e18, so llround cannot overflow.
    // NaN and infinity are also rejected.
    DefaultPrice = ok && std::isfinite(amount) && std::fabs(amount) < 9.0e14 ? qint64(std::llround(amount * 10000.0)) : 0;
}

// Writes each field under the same key that LoadFromStore reads.
void TMusicDefaults::SaveToStore(TSettingsStore& store) const
{
    // The batch object lives until the method returns, so every write below happens while it
    // exists.
    TSettingsStore::TBatch batch(store);
    const QString& s = Section;
    store.WriteString(s, QStringLiteral("Year"), DefaultYear);
    store.WriteString(s, QStringLiteral("Store"), DefaultStore);
    store.WriteString(s, QStringLiteral("Owner"), DefaultOwner);
    store.WriteString(s, QStringLiteral("Genre"), DefaultGenre);
    store.WriteString(s, QStringLiteral("FormatString"), DefaultFormat);
    store.WriteBool(s, QStringLiteral("UseNowAsPurchaseDate"), UseNowAsPurchaseDate);
    store.WriteInteger(s, QStringLiteral("AD"), DefaultAD);
    store.WriteBool(s, QStringLiteral("Mono"), DefaultMono);
    store.WriteInteger(s, QStringLiteral("Live"), DefaultLive);
    store.WriteInteger(s, QStringLiteral("Rating"), DefaultRating);
    store.WriteBool(s, QStringLiteral("InCollection"), DefaultInCollection);
    // The price is written as a decimal with four places, the inverse of the scaling on load. For
    // example, 125000 is written as "12.5000", which loads back as 125000.
    store.WriteString(s, QStringLiteral("PurchasePrice"), QString::number(double(DefaultPrice) / 10000.0, 'f', 4));
}
