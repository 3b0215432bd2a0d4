/*
 * Gathers the import sources into one registry, picks a file's source by scoring its first bytes,
 * and turns the neutral TImportedAlbum records into albums and albums back into records. A record
 * holds texts keyed by field id. KindOfField gives each field's form, ValueProblem checks a text
 * against that form, SetValue writes it and GetValue reads it back in the same form, so RecordOf
 * and AddImported mirror each other. AddImported builds albums, discs and tracks in the root,
 * reports each value it cannot set as a warning named by the record's place, and stores covers as
 * files in a covers folder. ToJson gives a plain JSON view of records.
 */
#include "exchange/cImportSource.h"

#include "Music/cMusicData.h"
#include "editors/cCoverPicture.h"
#include "editors/cItemEditing.h"
#include "exchange/cGcstarImport.h"
#include "exchange/cTableImport.h"
#include "exchange/cTellicoImport.h"
#include "platform/cFloatCodec.h"
#include "shell/cGeneral.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <optional>

namespace Import {

// Each kind's factory, defined beside its reader.
std::unique_ptr<TImportSource> MakeDiscogsSource();
std::unique_ptr<TImportSource> MakeCdPlayerSource();
std::unique_ptr<TImportSource> MakeCdValetSource();
std::unique_ptr<TImportSource> MakeLegacySource();

namespace {

using TFactory = std::unique_ptr<TImportSource> (*)();

// The kinds in the order menus show them.
const TFactory Factories[] = {
    MakeTableSource,
    MakeTellicoSource,
    MakeGcstarSource,
    MakeDiscogsSource,
    MakeCdPlayerSource,
    MakeCdValetSource,
    MakeLegacySource,
};

} // namespace

// The default import reads the whole source, then adds every record to root. Covers go to the
// default covers folder because an empty folder is passed to AddImported.
std::vector<TAlbum*> TImportSource::ImportInto(TMusicRoot& root, const QString& fileName,
                                               const TImportOptions& options, TImportResult& result,
                                               const TProgressFn& progress)
{
    // A cancelled read adds nothing, even when it had gathered some records before the cancel.
    if (!Read(fileName, options, result, progress) || result.Cancelled)
        return {};
    return AddImported(root, result.Albums, QString(), &result.Warnings);
}

std::vector<TAlbum*> TImportSource::ImportRead(TMusicRoot& root, const QString&, const TImportOptions&,
                                               const TImportResult& read, TImportResult& result,
                                               const TProgressFn& progress)
{
    // The read's left-out records and warnings are carried over first, so AddImported's own
    // warnings follow them.
    result.LeftOut = read.LeftOut;
    result.Warnings = read.Warnings;
    bool stopped = false;
    std::vector<TAlbum*> added =
        AddImported(root, read.Albums, QString(), &result.Warnings, [&](qint64 done, qint64 total) {
            // Progress is asked after each album, and stopped keeps only the latest answer.
            stopped = progress && !progress(done, total);
            return !stopped;
        });
    // A stop answered after the last album does not count as a cancel. For example, with 3
    // records, a stop at 3 of 3 leaves added at 3, so Cancelled stays false.
    result.Cancelled = stopped && added.size() < read.Albums.size();
    return added;
}

const std::vector<std::unique_ptr<TImportSource>>& Sources()
{
    // Built once, on the first call, in the order of Factories; a null factory is skipped. The
    // sources live until the program ends.
    static const std::vector<std::unique_ptr<TImportSource>> sources = [] {
        std::vector<std::unique_ptr<TImportSource>> made;
        for (TFactory factory : Factories)
            if (factory)
                made.push_back(factory());
        return made;
    }();
    return sources;
}

TImportSource* SourceOfKind(const QString& kind)
{
    // The first source whose Kind matches; null when none does.
    for (const auto& source : Sources())
        if (source->Kind() == kind)
            return source.get();
    return nullptr;
}

TImportSource* Recognise(const QString& fileName)
{
    // A folder (a database of several files) is recognised by its name alone.
    QByteArray head;
    // Only the first 64 KiB are read. A file that cannot be opened has no source, and a folder is
    // scored with an empty head.
    if (!QFileInfo(fileName).isDir()) {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        head = file.read(64 * 1024);
    }
    TImportSource* best = nullptr;
    int bestScore = 0;
    for (const auto& source : Sources())
        if (const int score = source->Recognise(head, fileName); score > bestScore) {
            best = source.get();
            bestScore = score;
        }
    return best;
}

// ---------------------------------------------------------------- values

namespace {

// The forms a field's text can take in a record. Mono and AD each have a form of their own.
enum class TValueKind { Text, Lookup, Credit, Date, Amount, Rating, Boolean, Integer, AD, Mono };

using namespace MusicField;

// Looks id up in the track table or the album table. known tells whether the field can be imported
// at all; an unknown id still answers Text, so callers that write must check known.
TValueKind KindOfField(int id, bool track, bool* known = nullptr)
{
    static const QHash<int, TValueKind> album = {
        {Title, TValueKind::Text}, {TitleSort, TValueKind::Text}, {TitleThe, TValueKind::Text},
        {Soloists, TValueKind::Text}, {LabelNumber, TValueKind::Text}, {Notes, TValueKind::Text},
        {Tourname, TValueKind::Text}, {Location, TValueKind::Text}, {AlbumText1, TValueKind::Text},
        {AlbumText2, TValueKind::Text}, {Barcode, TValueKind::Text}, {ReleaseDetails, TValueKind::Text},
        {Artist, TValueKind::Lookup}, {Year, TValueKind::Lookup}, {Conductor, TValueKind::Lookup},
        {Orchestra, TValueKind::Lookup}, {Format, TValueKind::Lookup}, {Label, TValueKind::Lookup},
        {Studio, TValueKind::Lookup}, {Producer, TValueKind::Lookup}, {Engineer, TValueKind::Lookup},
        {Store, TValueKind::Lookup}, {Owner, TValueKind::Lookup}, {AlbumLookup1, TValueKind::Lookup},
        {AlbumLookup2, TValueKind::Lookup}, {Status, TValueKind::Lookup}, {LoanedTo, TValueKind::Lookup},
        {MediaCondition, TValueKind::Lookup}, {SleeveCondition, TValueKind::Lookup},
        {Genre, TValueKind::Credit},
        {RecordingDate, TValueKind::Date}, {PurchaseDate, TValueKind::Date}, {LoanedOn, TValueKind::Date},
        {Due, TValueKind::Date}, {ValuedOn, TValueKind::Date},
        {Price, TValueKind::Amount}, {Value, TValueKind::Amount},
        {Rating, TValueKind::Rating},
        {InCollection, TValueKind::Boolean}, {Rare, TValueKind::Boolean}, {Live, TValueKind::Boolean},
        {Mono, TValueKind::Mono}, {AD, TValueKind::AD},
    };
    static const QHash<int, TValueKind> tracks = {
        {Title, TValueKind::Text}, {TitleSort, TValueKind::Text}, {TitleThe, TValueKind::Text},
        {Notes, TValueKind::Text}, {TrackText1, TValueKind::Text},
        {Artist, TValueKind::Lookup}, {Year, TValueKind::Lookup}, {Conductor, TValueKind::Lookup},
        {Orchestra, TValueKind::Lookup}, {Studio, TValueKind::Lookup}, {Producer, TValueKind::Lookup},
        {Engineer, TValueKind::Lookup}, {Songwriter, TValueKind::Lookup}, {TrackLookup1, TValueKind::Lookup},
        {Genre, TValueKind::Credit}, {Rating, TValueKind::Rating}, {Live, TValueKind::Boolean},
        {BPM, TValueKind::Integer},
    };
    // The same id can differ by side: Songwriter, BPM, TrackText1 and TrackLookup1 appear only for
    // tracks, and Location, Price and the collector fields only for albums.
    const auto& table = track ? tracks : album;
    const auto found = table.constFind(id);
    if (known)
        *known = found != table.constEnd();
    return found != table.constEnd() ? found.value() : TValueKind::Text;
}

// The position in this list is the stored AD value: 0 to 3 for the four codes, 4 for "N/A", which
// SetValue also stores for an empty text.
const QStringList& ADTexts()
{
    static const QStringList texts = {QStringLiteral("AAD"), QStringLiteral("ADD"), QStringLiteral("DAD"),
                                      QStringLiteral("DDD"), QStringLiteral("N/A")};
    return texts;
}

// Only yyyy-MM-dd is accepted: "2003-04-05" passes and "05/04/2003" does not. A day count of 0 or
// less means no date, which is why DateText answers empty for 0.
std::optional<double> DateValue(const QString& text)
{
    const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return std::nullopt;
    const double days = FloatCodec::DateTimeToDays(QDateTime(date, QTime(0, 0)));
    if (days <= 0)
        return std::nullopt;  // before the first day a collection holds
    return days;
}

QString DateText(double days)
{
    return days > 0 ? FloatCodec::DaysToDateTime(days).date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// "12", "12.5", "12.50", "0.0001": ten-thousandths.
std::optional<qint64> AmountValue(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,12})(?:\\.(\\d{1,4}))?$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QString fraction = (m.captured(2) + QStringLiteral("0000")).left(4);
    return m.captured(1).toLongLong() * 10000 + fraction.toLongLong();
}

// Zero reads back empty, so a zero amount and no amount look alike. Example: 125000 gives
// "12.5000", which is chopped to "12.50"; 1 gives "0.0001".
QString AmountText(qint64 value)
{
    if (value == 0)
        return {};
    QString text = QString::number(value / 10000) + u'.' + QStringLiteral("%1").arg(value % 10000, 4, 10, QChar(u'0'));
    // Cents at least, as amounts are written; nothing of the value lost.
    while (text.endsWith(u'0') && text.size() - text.indexOf(u'.') > 3)
        text.chop(1);
    return text;
}

// Both bounds are inclusive. A text that is not a whole number, such as "7.5", gives no value.
std::optional<int> WholeValue(const QString& text, int low, int high)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < low || v > high)
        return std::nullopt;
    return v;
}

// Matching ignores case. When mono is set, "Mono" and "Stereo" are accepted besides Yes and No.
std::optional<bool> BooleanValue(const QString& text, bool mono)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0 ||
        (mono && t.compare(QLatin1String("Mono"), Qt::CaseInsensitive) == 0))
        return true;
    if (t.compare(QLatin1String("No"), Qt::CaseInsensitive) == 0 ||
        (mono && t.compare(QLatin1String("Stereo"), Qt::CaseInsensitive) == 0))
        return false;
    return std::nullopt;
}

// The names of a lookup value: several joined "; ".
QStringList Names(const QString& text)
{
    // Example: "Rock; Pop;; Rock" gives Rock and Pop. Empty parts are dropped, and so are exact
    // repeats; "rock" would still count as a different name from "Rock".
    QStringList names;
    for (const QString& name : text.split(u';'))
        if (const QString n = name.trimmed(); !n.isEmpty() && !names.contains(n))
            names << n;
    return names;
}

// Null when there is no field catalogue or it has no field of that id.
const TDataField* FieldOf(int id)
{
    TGlobalDataFieldList* catalogue = FieldCatalogue();
    return catalogue ? catalogue->FieldByID(id) : nullptr;
}

// Sets one value of an album or track; false when the text is not in the field's form.
bool SetValue(TMusicRoot& root, TMusicItem& item, int id, const QString& text, bool track)
{
    // ValueProblem runs first, so the dereferenced optionals below always hold a value for a
    // non-empty text, and an empty text clears the value. The item must be an album when track is
    // false and a track when it is true, because the casts follow the flag.
    bool known = false;
    const TValueKind kind = KindOfField(id, track, &known);
    if (!known || !ValueProblem(id, text, track).isEmpty())
        return false;
    auto* album = track ? nullptr : static_cast<TAlbum*>(&item);
    auto* custom = track ? static_cast<TCustomTrack*>(&item) : nullptr;
    const QString t = text.trimmed();
    switch (kind) {
    case TValueKind::Text:
        switch (id) {
        case Title: item.Title = t; return true;
        case TitleSort: item.SetTitleSort(t); return true;
        case TitleThe: item.SetTitleThe(t); return true;
        // Notes and ReleaseDetails keep the untrimmed text, so inner line breaks and leading
        // spaces survive; every other text is trimmed.
        case Notes: item.SetNotes(text); return true;
        case TrackText1: custom->SetTrackText1(t); return true;
        case Soloists: album->Soloists = t; return true;
        case LabelNumber: album->LabelNumber = t; return true;
        case Tourname: album->Tourname = t; return true;
        case Location: album->Location = t; return true;
        case AlbumText1: album->AlbumText1 = t; return true;
        case AlbumText2: album->AlbumText2 = t; return true;
        // Each edit of a collector value is followed by DropEmptyCollector.
        case Barcode: album->EditCollector().Barcode = t; album->DropEmptyCollector(); return true;
        case ReleaseDetails: album->EditCollector().ReleaseDetails = text; album->DropEmptyCollector(); return true;
        default: return false;
        }
    case TValueKind::Lookup:
    case TValueKind::Credit: {
        const TDataField* field = FieldOf(id);
        TLookupList* list = root.LookupListByID(id);
        // The value cannot be set when the field has no catalogue entry or the root has no lookup
        // list for it.
        if (!field || !list)
            return false;
        const QStringList names = Names(text);
        if (kind == TValueKind::Lookup) {
            // A single lookup takes only the first name: "A; B" keeps A. No names stores null.
            item.SetValueAsLookupItem(*field, names.isEmpty() ? nullptr : list->FindOrAdd(names.first()), 0, nullptr);
            return true;
        }
        item.SetValueAsLookupItem(*field, nullptr, 2, nullptr);  // the record says which genres
        // Names beyond what the credits can hold are dropped without a warning.
        for (const QString& name : names) {
            if (item.Credits().IsFull())
                break;
            item.SetValueAsLookupItem(*field, list->FindOrAdd(name), 0, nullptr);
        }
        return true;
    }
    case TValueKind::Date: {
        // An empty text stores 0, which reads back as no date.
        const double days = t.isEmpty() ? 0 : *DateValue(t);
        switch (id) {
        case RecordingDate: album->RecordingDate = days; return true;
        case PurchaseDate: album->PurchaseDate = days; return true;
        // The collector's dates break out to DropEmptyCollector; the album's own dates return at
        // once.
        case LoanedOn: album->EditCollector().LoanedOn = days; break;
        case Due: album->EditCollector().Due = days; break;
        case ValuedOn: album->EditCollector().ValuedOn = days; break;
        default: return false;
        }
        album->DropEmptyCollector();
        return true;
    }
    case TValueKind::Amount: {
        const qint64 amount = t.isEmpty() ? 0 : *AmountValue(t);
        if (id == Price) {
            album->Price = amount;
        } else {
            album->EditCollector().Value = amount;
            album->DropEmptyCollector();
        }
        return true;
    }
    // -1 stands for no rating and no BPM; stored ratings run from 0 to 100.
    case TValueKind::Rating: item.Rating = int8_t(t.isEmpty() ? -1 : *WholeValue(t, 0, 100)); return true;
    case TValueKind::Integer: custom->SetBPM(t.isEmpty() ? -1 : *WholeValue(t, 0, 100000)); return true;
    case TValueKind::Boolean: {
        const std::optional<bool> v = t.isEmpty() ? std::nullopt : BooleanValue(t, false);
        switch (id) {
        // Live has three states: 1 for Yes, 0 for No, and 2 for an empty text, which GetValue
        // reads back as empty.
        case Live: item.Live = int8_t(v ? (*v ? 1 : 0) : 2); return true;
        case InCollection:
            // An empty text leaves In Collection as the personal defaults set it.
            if (v)
                album->SetInCollection(*v);
            return true;
        case Rare: album->Rare = v.value_or(false); return true;
        default: return false;
        }
    }
    // An empty text gives no answer from BooleanValue and so stores false, as Rare does.
    case TValueKind::Mono: album->Mono = BooleanValue(t, true).value_or(false); return true;
    // Empty stores 4, the same value as "N/A". Because ValueProblem passed, indexOf never answers
    // -1 here.
    case TValueKind::AD: album->AD = t.isEmpty() ? 4 : int(ADTexts().indexOf(t.toUpper())); return true;
    }
    return false;
}

QString LookupText(const TLookupItem* item)
{
    return item ? item->Name : QString();
}

// A value of an album or track in the record's form; empty for none.
QString GetValue(const TMusicItem& item, int id, bool track)
{
    // Mirrors SetValue, so every text it gives passes ValueProblem for the same field; an empty
    // text means the value is not set.
    const auto* album = track ? nullptr : static_cast<const TAlbum*>(&item);
    const auto* custom = track ? static_cast<const TCustomTrack*>(&item) : nullptr;
    switch (KindOfField(id, track)) {
    case TValueKind::Text:
        switch (id) {
        case Title: return item.Title;
        case TitleSort: return item.TitleSort();
        case TitleThe: return item.TitleThe();
        case Notes: return item.Notes();
        case TrackText1: return custom->TrackText1();
        case Soloists: return album->Soloists;
        case LabelNumber: return album->LabelNumber;
        case Tourname: return album->Tourname;
        case Location: return album->Location;
        case AlbumText1: return album->AlbumText1;
        case AlbumText2: return album->AlbumText2;
        case Barcode: return album->Collector().Barcode;
        case ReleaseDetails: return album->Collector().ReleaseDetails;
        default: return {};
        }
    case TValueKind::Lookup: {
        if (id == Status)  // only a status set, not the one the In Collection flag implies
            return LookupText(album->Collector().Status);
        const TDataField* field = FieldOf(id);
        return field ? LookupText(item.GetValueAsLookupItem(*field, false)) : QString();
    }
    // Names are joined with "; ", the separator Names splits on again, so genres survive a round
    // trip.
    case TValueKind::Credit: {
        QStringList names;
        for (int i = 0; i < item.Credits().Count(); ++i)
            if (const TCreditItem* c = item.Credits().Credit(i); c->FieldID == id && c->LookupItem)
                names << c->LookupItem->Name;
        return names.join(QStringLiteral("; "));
    }
    case TValueKind::Date:
        switch (id) {
        case RecordingDate: return DateText(album->RecordingDate);
        case PurchaseDate: return DateText(album->PurchaseDate);
        case LoanedOn: return DateText(album->Collector().LoanedOn);
        case Due: return DateText(album->Collector().Due);
        case ValuedOn: return DateText(album->Collector().ValuedOn);
        default: return {};
        }
    // Price and Value read back through AmountText, so a zero amount comes back empty.
    case TValueKind::Amount: return AmountText(id == Price ? album->Price : album->Collector().Value);
    case TValueKind::Rating: return item.Rating >= 0 ? QString::number(item.Rating) : QString();
    case TValueKind::Integer: return custom->BPM() >= 0 ? QString::number(custom->BPM()) : QString();
    case TValueKind::Boolean: {
        const auto yesNo = [](bool v) { return v ? QStringLiteral("Yes") : QStringLiteral("No"); };
        switch (id) {
        // Live's third state, 2, reads back empty; In Collection always answers Yes or No; Rare
        // answers only when it is set.
        case Live: return item.Live == 2 ? QString() : yesNo(item.Live == 1);
        case InCollection: return yesNo(album->InCollection);
        case Rare: return album->Rare ? yesNo(true) : QString();
        default: return {};
        }
    }
    // What an imported album has when the record does not say is left out.
    case TValueKind::Mono: return album->Mono ? QStringLiteral("Yes") : QString();
    // AD values 0 to 3 read back as their codes; 4 ("N/A") and any other value read back empty.
    case TValueKind::AD: return album->AD >= 0 && album->AD < 4 ? ADTexts().at(album->AD) : QString();
    }
    return {};
}

// A picture of a cover's bytes, with the suffix of its file; bounded like covers from the web.
QImage DecodePicture(const QByteArray& bytes, QString& suffix)
{
    // Empty bytes, or more than MaxImageSize, are refused before any decoding. suffix is set only
    // for a picture that is accepted.
    if (bytes.isEmpty() || bytes.size() > MaxImageSize)
        return {};
    // A JPEG is told by its first two bytes and decoded by CoverPicture. Every other picture must
    // be one of the four formats QImageReader detects below.
    if (bytes.startsWith("\xFF\xD8")) {
        suffix = QStringLiteral("jpg");
        return CoverPicture::DecodeJpeg(bytes);
    }
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "png" && format != "gif" && format != "bmp" && format != "webp")
        return {};
    // The allocation limit is in MiB: four bytes per pixel, shifted down by 20.
    reader.setAllocationLimit(int(CoverPicture::MaxDecodedPixels * 4 >> 20));
    const QSize size = reader.size();
    // The size comes from the picture's header, so an oversized picture is refused before its
    // pixels are decoded.
    if (!size.isValid() || qint64(size.width()) * size.height() > CoverPicture::MaxDecodedPixels)
        return {};
    suffix = QString::fromLatin1(format);
    return reader.read();
}

// Stores the record's cover in folder as the album's cover; the reason when it could not.
QString StoreCover(TAlbum& album, const TImportedAlbum& record, const QString& folder)
{
    // Bytes held in the record take precedence over CoverPath; the file is opened only when there
    // are none.
    QByteArray bytes = record.CoverBytes;
    if (bytes.isEmpty()) {
        QFile file(record.CoverPath);
        if (!file.open(QIODevice::ReadOnly))
            return QCoreApplication::translate("Import", "the cover \"%1\" cannot be read: %2")
                .arg(record.CoverPath, file.errorString());
        // An oversized file is refused before it is read, and at most MaxImageSize bytes are ever
        // read.
        if (file.size() > MaxImageSize)
            return QCoreApplication::translate("Import", "the cover \"%1\" is larger than %2 MiB")
                .arg(record.CoverPath)
                .arg(MaxImageSize >> 20);
        bytes = file.read(MaxImageSize);
    }
    QString suffix;
    const QImage picture = DecodePicture(bytes, suffix);
    if (picture.isNull())
        return QCoreApplication::translate("Import", "the cover is no picture that can be read");
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("Import", "the covers folder %1 cannot be created").arg(folder);
    QString path;
    // Tries "Album 12.jpg", then "Album 12 (2).jpg", and so on up to 1000 names. An existing file
    // is never overwritten.
    for (int n = 1; n <= 1000 && path.isEmpty(); ++n) {
        const QString name = n == 1 ? QStringLiteral("Album %1.%2").arg(album.Index).arg(suffix)
                                    : QStringLiteral("Album %1 (%2).%3").arg(album.Index).arg(n).arg(suffix);
        if (!QFileInfo::exists(QDir(folder).filePath(name)))
            path = QDir(folder).filePath(name);
    }
    if (path.isEmpty())
        return QCoreApplication::translate("Import", "the covers folder holds too many covers of album %1")
            .arg(album.Index);
    // QSaveFile writes the whole file and puts it in place only on commit, so a failed write
    // leaves no partial cover under path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QCoreApplication::translate("Import", "the cover could not be written to %1: %2")
            .arg(path, file.errorString());
    // The cover is kept relative to the folder, and the thumbnail is made from the picture already
    // decoded.
    album.CoverFile = MakeRelative(path, folder);
    album.SetThumbnail(CoverPicture::MakeThumbnail(picture));
    return {};
}

// A place turns "text" into "row 3: text". A null warnings list ignores the warning.
void Warn(QStringList* warnings, const TImportedAlbum& record, const QString& text)
{
    if (warnings)
        *warnings << (record.Place.isEmpty() ? text
                                             : QCoreApplication::translate("Import", "%1: %2").arg(record.Place, text));
}

} // namespace

// Checks run in this order: unknown field, then the length of the untrimmed text, then an empty
// text (always accepted, as it clears), then the form. Text, lookup and credit values are checked
// only for length. Example: "12,50" for Price answers "\"12,50\" is not an amount". At most 40
// characters of the value are quoted.
QString ValueProblem(int fieldID, const QString& text, bool track)
{
    bool known = false;
    const TValueKind kind = KindOfField(fieldID, track, &known);
    if (!known)
        return QCoreApplication::translate("Import", "no value of field %1 can be imported").arg(fieldID);
    const QString t = text.trimmed();
    if (text.size() > MaxTextLength)
        return QCoreApplication::translate("Import", "the value is longer than %1 characters").arg(MaxTextLength);
    if (t.isEmpty())
        return {};
    const QString quoted = u'"' + t.left(40) + u'"';
    switch (kind) {
    case TValueKind::Date:
        return DateValue(t) ? QString() : QCoreApplication::translate("Import", "%1 is not a date").arg(quoted);
    case TValueKind::Amount:
        return AmountValue(t) ? QString() : QCoreApplication::translate("Import", "%1 is not an amount").arg(quoted);
    case TValueKind::Rating:
        return WholeValue(t, 0, 100)
                   ? QString()
                   : QCoreApplication::translate("Import", "%1 is not a rating from 0 to 100").arg(quoted);
    case TValueKind::Integer:
        return WholeValue(t, 0, 100000) ? QString()
                                        : QCoreApplication::translate("Import", "%1 is not a whole number").arg(quoted);
    case TValueKind::Boolean:
    case TValueKind::Mono:
        return BooleanValue(t, kind == TValueKind::Mono)
                   ? QString()
                   : QCoreApplication::translate("Import", "%1 is not Yes or No").arg(quoted);
    case TValueKind::AD:
        return ADTexts().contains(t.toUpper())
                   ? QString()
                   : QCoreApplication::translate("Import", "%1 is not AAD, ADD, DAD, DDD or N/A").arg(quoted);
    default: return {};
    }
}

// The fields RecordOf reads, one list per side. Every id listed is in KindOfField's table for that
// side.
const QList<int>& ImportedFields(bool track)
{
    static const QList<int> album = {Title, TitleSort, TitleThe, Artist, Year, Conductor, Orchestra, Soloists, Format,
                                     Label, LabelNumber, Studio, Producer, Engineer, RecordingDate, Tourname, AD, Mono,
                                     Live, Genre, Owner, Location, PurchaseDate, Price, Store, Rating, InCollection,
                                     Rare, AlbumText1, AlbumText2, AlbumLookup1, AlbumLookup2, Barcode, Status,
                                     LoanedTo, LoanedOn, Due, MediaCondition, SleeveCondition, Value, ValuedOn,
                                     ReleaseDetails, Notes};
    static const QList<int> tracks = {Title, TitleSort, TitleThe, Artist, Year, Songwriter, Conductor, Orchestra,
                                      Studio, Producer, Engineer, Genre, Rating, Live, BPM, TrackText1, TrackLookup1,
                                      Notes};
    return track ? tracks : album;
}

// Builds one album per record and adds it to root. A failed value becomes a warning. NoteLines are
// appended to the notes, then discs and tracks are built, then the cover is stored. An empty
// coversFolder means the default covers folder.
std::vector<TAlbum*> AddImported(TMusicRoot& root, const std::vector<TImportedAlbum>& albums,
                                 const QString& coversFolder, QStringList* warnings, const TProgressFn& progress)
{
    const QString folder = coversFolder.isEmpty() ? CoversFolder() : coversFolder;
    std::vector<TAlbum*> added;
    added.reserve(albums.size());
    TAlbumList& list = *root.Albums();
    for (const TImportedAlbum& record : albums) {
        auto* album = static_cast<TAlbum*>(list.AddNew());
        // The album takes its index before the cover is stored, because the cover's file name is
        // built from album.Index.
        list.AssignNextIndex(*album);
        root.AdvanceIndex();
        // The record says what it is; of the defaults only the personal ones count.
        album->ApplyPersonalDefaults(false);
        for (auto it = record.Values.cbegin(); it != record.Values.cend(); ++it)
            if (!SetValue(root, *album, it.key(), it.value(), false))
                Warn(warnings, record, ValueProblem(it.key(), it.value()));
        // Example: a Notes value "Signed" and NoteLines ["Origin: UK"] give "Signed\r\nOrigin:
        // UK". Without a Notes value, only the note lines remain.
        if (!record.NoteLines.isEmpty()) {
            QStringList notes;
            if (!album->Notes().isEmpty())
                notes << album->Notes();
            notes << record.NoteLines;
            album->SetNotes(notes.join(QStringLiteral("\r\n")));
        }
        for (const TImportedDisc& d : record.Discs) {
            auto* disc = new TDisc(album, album->Children.List());
            album->Children.Add(std::unique_ptr<TDataObject>(disc));
            // Discs are numbered from 1 in record order. An untitled disc is named "Disc 2" only
            // when the album has more than one disc, so a single disc stays untitled.
            disc->Index = album->Children.Count();
            // Discs of one album are told apart by their titles.
            disc->Title = d.Title.isEmpty() && record.Discs.size() > 1 ? QStringLiteral("Disc %1").arg(disc->Index)
                                                                        : d.Title;
            for (const TImportedTrack& t : d.Tracks) {
                auto* track = new TTrack(disc, disc->Children.List());
                disc->Children.Add(std::unique_ptr<TDataObject>(track));
                track->Index = disc->Children.Count();
                // A position of 0 or less falls back to the track's 1-based place on its disc, and
                // a negative length becomes 0.
                track->Position = t.Position > 0 ? t.Position : track->Index;
                track->Length = std::max(0, t.Length);
                for (auto it = t.Values.cbegin(); it != t.Values.cend(); ++it)
                    if (!SetValue(root, *track, it.key(), it.value(), true))
                        Warn(warnings, record,
                             QCoreApplication::translate("Import", "track %1: %2")
                                 .arg(track->Position)
                                 .arg(ValueProblem(it.key(), it.value(), true)));
            }
        }
        album->RebuildTrackLists();
        if (!record.CoverBytes.isEmpty() || !record.CoverPath.isEmpty())
            if (const QString problem = StoreCover(*album, record, folder); !problem.isEmpty())
                Warn(warnings, record, problem);
        added.push_back(album);
        // Progress is asked after each album is complete. A false answer stops the loop, and the
        // album just added stays in root and in the answer.
        if (progress && !progress(qint64(added.size()), qint64(albums.size())))
            break;
    }
    return added;
}

// The reverse of AddImported: only values that read back non-empty are kept. Place, NoteLines and
// the cover are left empty, and any note lines are already part of Notes.
TImportedAlbum RecordOf(const TAlbum& album)
{
    TImportedAlbum record;
    for (int id : ImportedFields(false))
        if (const QString v = GetValue(album, id, false); !v.isEmpty())
            record.Values.insert(id, v);
    for (int d = 0; d < album.DiscCount(); ++d) {
        const TDisc& disc = *album.Disc(d);
        TImportedDisc out;
        out.Title = disc.Title;
        for (const TTrack* track : disc.Tracks) {
            TImportedTrack t;
            t.Position = track->Position;
            t.Length = track->Length;
            for (int id : ImportedFields(true))
                if (const QString v = GetValue(*track, id, true); !v.isEmpty())
                    t.Values.insert(id, v);
            out.Tracks.push_back(std::move(t));
        }
        record.Discs.push_back(std::move(out));
    }
    return record;
}

namespace {

// Uses the field's catalogue name, or the id as a number when the catalogue has no such field.
QString JsonName(int id)
{
    const TDataField* field = FieldOf(id);
    return field ? field->Name : QString::number(id);
}

QJsonObject JsonValues(const QMap<int, QString>& values)
{
    QJsonObject object;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        object.insert(JsonName(it.key()), it.value());
    return object;
}

} // namespace

// Gives each record's place, fields, discs and tracks as JSON. Note lines are folded into Notes
// just as AddImported would fold them, a length is shown only when it is above 0, and a cover is
// shown as its byte count or its path, never as its bytes.
QJsonArray ToJson(const std::vector<TImportedAlbum>& albums)
{
    QJsonArray array;
    for (const TImportedAlbum& record : albums) {
        QJsonObject album;
        album.insert(QStringLiteral("place"), record.Place);
        QMap<int, QString> values = record.Values;
        if (!record.NoteLines.isEmpty()) {
            QStringList notes;
            if (!values.value(Notes).isEmpty())
                notes << values.value(Notes);
            notes << record.NoteLines;
            values.insert(Notes, notes.join(QStringLiteral("\r\n")));
        }
        album.insert(QStringLiteral("fields"), JsonValues(values));
        QJsonArray discs;
        for (const TImportedDisc& d : record.Discs) {
            QJsonObject disc;
            disc.insert(QStringLiteral("title"), d.Title);
            QJsonArray tracks;
            for (const TImportedTrack& t : d.Tracks) {
                QJsonObject track;
                track.insert(QStringLiteral("position"), t.Position);
                track.insert(QStringLiteral("length"), t.Length > 0 ? FormatLength(t.Length) : QString());
                track.insert(QStringLiteral("fields"), JsonValues(t.Values));
                tracks.append(track);
            }
            disc.insert(QStringLiteral("tracks"), tracks);
            discs.append(disc);
        }
        album.insert(QStringLiteral("discs"), discs);
        if (!record.CoverBytes.isEmpty())
            album.insert(QStringLiteral("cover"), QStringLiteral("%1 bytes").arg(record.CoverBytes.size()));
        else if (!record.CoverPath.isEmpty())
            album.insert(QStringLiteral("cover"), record.CoverPath);
        array.append(album);
    }
    return array;
}

} // namespace Import
