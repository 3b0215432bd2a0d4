// The music field catalogue and the music defaults.

#include "Music/cMusicData.h"

#include "platform/cSettingsStore.h"

#include <QRegularExpression>
#include <cmath>

namespace {

TMusicDefaults* CurrentDefaults = nullptr;

} // namespace

QStringView ShortLength(qint64 seconds, char16_t (&text)[5])
{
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

QString FormatLength(qint64 seconds)
{
    // The common case without the format parser: two digits each.
    char16_t text[5];
    if (const QStringView shortText = ShortLength(seconds, text); !shortText.isEmpty())
        return shortText.toString();
    return QString::asprintf("%.2lld:%.2lld", static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
}

std::optional<qint64> TLengthDataField::ValueOfText(const QString& text) const
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,7}):([0-5]\\d)\\s*$"));
    if (!text.contains(u':'))
        return TIntegerDataField::ValueOfText(text);
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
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

void TMusicGlobalDataFieldList::CreateFields()
{
    TGlobalDataFieldList::CreateFields();
    const TFieldLevels A = MakeLevels({LevelAlbum});
    const TFieldLevels T = MakeLevels({LevelTrack});
    const TFieldLevels AT = MakeLevels({LevelAlbum, LevelTrack});
    FieldByID(MusicField::ID)->Levels = AT;
    FieldByID(MusicField::Index)->Levels = AT;

    enum { gID, gMain, gRecording, gPersonal, gUser, gAlbum };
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

    integer(MsId, "MS ID", T, gID, false);
    integer(CddbId, "CDDB ID", T, gID, false);
    str(Title, "Title", AT, gMain, false, 0, TitleSort);
    str(TitleSort, "Title Sort", AT, gMain, false);
    str(TitleThe, "Title The", AT, gMain, false);
    str(AudioFile, "Audio File", T, gMain, false);
    str(Soloists, "Soloists", A, gMain, true);
    str(LabelNumber, "LabelNumber", A, gMain, true);
    str(Notes, "Notes", AT, gMain, false);
    str(Header, "Header", T, gMain, false);
    lookup(Year, "Year", AT, gMain, 2, true);
    lookup(Artist, "Artist/Composer", AT, gMain, 1);
    lookup(Conductor, "Conductor", AT, gMain);
    lookup(Orchestra, "Orchestra", AT, gMain);
    lookup(Format, "Format", A, gMain, -1, true);
    lookup(Label, "Label", A, gMain);
    lookup(Songwriter, "Songwriter", T, gMain);
    Add(std::make_unique<TLengthDataField>(Length, QStringLiteral("Length"), AT, gMain, 100, false, -1));
    integer(NrDiscs, "Nr. Discs", A, gMain, false);
    integer(NrTracks, "Nr. Tracks", AT, gMain, false);
    integer(CddbRevision, "CDDB Revision", T, gMain, true);
    integer(BPM, "BPM", T, gMain, false);
    integer(Position, "Position", T, gMain, false);
    boolean(InCollection, "In Collection", A, gMain);
    boolean(Rare, "Rare", A, gMain);
    file(LyricsFile, "Lyrics File", T, false);
    file(CoverFile, "Cover File", A, true);

    GroupNames << QStringLiteral("Recording");
    str(Tourname, "Tourname", A, gRecording, true);
    str(AD, "A/D", A, gRecording, true);
    lookup(Studio, "Studio", AT, gRecording);
    lookup(Producer, "Producer", AT, gRecording);
    lookup(Engineer, "Engineer", AT, gRecording);
    boolean(Mono, "Mono", A, gRecording);
    boolean(Live, "Live", AT, gRecording);
    Add(std::make_unique<TDateDataField>(RecordingDate, QStringLiteral("RecordingDate"), A, gRecording, 100, true, -1));

    GroupNames << QStringLiteral("Personal");
    str(Location, "Location", A, gPersonal, true);
    Add(std::make_unique<TCreditDataField>(Genre, QStringLiteral("Genre"), AT, gPersonal, 100, true, -1, true));
    lookup(Store, "Store", A, gPersonal, -1, true);
    lookup(Owner, "Owner", A, gPersonal, -1, true);
    Add(std::make_unique<TDateDataField>(PurchaseDate, QStringLiteral("PurchaseDate"), A, gPersonal, 100, true, -1));
    Add(std::make_unique<TFloatDataField>(Price, QStringLiteral("Price"), A, gPersonal, 100, true, -1));
    integer(Rating, "Rating", AT, gPersonal, true);

    GroupNames << QStringLiteral("User Defined");
    lookup(AlbumLookup1, "Album Lookup1", A, gUser);
    lookup(AlbumLookup2, "Album Lookup2", A, gUser);
    str(AlbumText1, "Album Text1", A, gUser, true);
    str(AlbumText2, "Album Text2", A, gUser, true);
    str(TrackText1, "Track Text1", T, gUser, true);
    lookup(TrackLookup1, "Track Lookup1", T, gUser);

    GroupNames << QStringLiteral("Album");
    str(AlbumName, "Album Name", T, gAlbum, false);
    str(AlbumTitle, "Album Title", T, gAlbum, false);
    integer(AlbumIndex, "Album Index", T, gAlbum, false);
    integer(DiscIndex, "Disc Index", T, gAlbum, false);
    integer(AlbumID, "Album ID", T, gAlbum, false);

    // The collector's values, album-level and inherited by the tracks like
    // the other album values.
    GroupNames << QStringLiteral("Collecting");
    const int gCollecting = int(GroupNames.size()) - 1;
    const auto date = [&](int id, const char* name) {
        Add(std::make_unique<TDateDataField>(id, QString::fromLatin1(name), A, gCollecting, 100, true, -1));
    };
    str(Barcode, "Barcode", A, gCollecting, true);
    lookup(Status, "Status", A, gCollecting, -1, true);
    lookup(LoanedTo, "Loaned To", A, gCollecting, -1, true);
    date(LoanedOn, "Loaned On");
    date(Due, "Due");
    lookup(MediaCondition, "Media Condition", A, gCollecting, -1, true);
    lookup(SleeveCondition, "Sleeve Condition", A, gCollecting, -1, true);
    Add(std::make_unique<TFloatDataField>(Value, QStringLiteral("Value"), A, gCollecting, 100, true, -1));
    date(ValuedOn, "Valued On");
    str(ReleaseDetails, "Release Details", A, gCollecting, true);
}

// ---------------------------------------------------------------- defaults

namespace {

// A stored number within lo..hi, else the built-in default.
int ReadRanged(const TSettingsStore& store, const QString& key, int def, int lo, int hi)
{
    const int v = store.ReadInteger(TMusicDefaults::Section, key, def);
    return v >= lo && v <= hi ? v : def;
}

} // namespace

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
    const double amount = store.ReadString(s, QStringLiteral("PurchasePrice")).trimmed().toDouble(&ok);
    DefaultPrice = ok && std::isfinite(amount) && std::fabs(amount) < 9.0e14 ? qint64(std::llround(amount * 10000.0)) : 0;
}

void TMusicDefaults::SaveToStore(TSettingsStore& store) const
{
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
    store.WriteString(s, QStringLiteral("PurchasePrice"), QString::number(double(DefaultPrice) / 10000.0, 'f', 4));
}
