// The pocket catalogue: the data script, the cover thumbnails and the folder swap.

#include "exchange/cWebExport.h"

#include "Music/cMusicData.h"
#include "editors/cCoverPicture.h"
#include "platform/cSettingsStore.h"
#include "platform/cUserInterface.h"
#include "shell/cGeneral.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>

// Q_INIT_RESOURCE declares a function: it must stand outside any namespace.
static void InitPocketResources()
{
    // Registers the compiled "pocket" resource so that the ":/pocket/..." paths read by PageFiles
    // resolve; PageFiles calls this before every read.
    Q_INIT_RESOURCE(pocket);
}

namespace WebCatalogue {

namespace {

// Fields that are not for reading on a page: identifiers, disc data, file
// references, sort forms, sound details; and those with places of their own.
bool IsLeftOut(int id)
{
    using namespace MusicField;
    // Built once on first use; PageFields drops every album-level field whose ID is in this set,
    // together with any field of the file-reference kind.
    static const std::set<int> out = {ID,        Title,      Length,  Artist,     Genre,     AD,        Mono,
                                      Live,      Format,     Year,    AlbumName,  MsId,      Songwriter, NrTracks,
                                      TrackText1, TrackLookup1, CddbId, NrDiscs,  AlbumIndex, AlbumTitle, CddbRevision,
                                      BPM,       Position,   Header,  DiscIndex,  LyricsFile, CoverFile, AlbumID,
                                      AudioFile, TitleSort,  TitleThe};
    return out.count(id) > 0;
}

// The fields the quick search reads (besides title, artist, year, format and
// genres); a field this program does not know yet is searched when it holds text.
bool IsSearched(const TDataField& field)
{
    using namespace MusicField;
    // Checked first, so each field listed here is searched whatever its kind.
    static const std::set<int> searched = {Studio,   Producer,     Conductor,    Orchestra, Soloists, Tourname,
                                           Label,    LabelNumber,  Owner,        Location,  Store,    Notes,
                                           Engineer, AlbumText1,   AlbumText2,   AlbumLookup1, AlbumLookup2};
    if (searched.count(field.ID))
        return true;
    // These are never searched, even when their kind would otherwise make them searched below.
    static const std::set<int> notSearched = {Index, RecordingDate, Rating, PurchaseDate, Price, InCollection, Rare};
    if (notSearched.count(field.ID))
        return false;
    // Any other field is searched by its kind alone, so a field added later with string, lookup or
    // credit kind becomes searchable without a change here.
    switch (field.Kind()) {
    case TFieldKind::String:
    case TFieldKind::Lookup:
    case TFieldKind::Credit: return true;
    default: return false;
    }
}

// The value an album shows for field; empty for none. Flags show only when
// they say something unusual, a price only when there is one.
QString ValueOf(const TAlbum& album, const TDataField& field)
{
    // Examples: an album in the collection shows nothing for InCollection, one not in it shows
    // "No"; Rare shows "Yes" or nothing; a price of 0 and an Index of 0 or below show nothing, so
    // CatalogueScript leaves those fields out of the album's pairs.
    switch (field.ID) {
    case MusicField::InCollection: return album.InCollection ? QString() : QStringLiteral("No");
    case MusicField::Rare: return album.Rare ? QStringLiteral("Yes") : QString();
    case MusicField::Price: return album.Price == 0 ? QString() : album.GetValueAsString(field);
    case MusicField::Index: return album.Index > 0 ? QString::number(album.Index) : QString();
    default: return album.GetValueAsString(field);
    }
}

void AppendInt(QByteArray& out, qint64 v)
{
    // 24 bytes hold any 64-bit value: the longest, -9223372036854775808, is 20 characters plus the
    // terminating NUL; snprintf's result excludes the NUL, so n is exactly the digits appended.
    char buffer[24];
    const int n = std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(v));
    out.append(buffer, n);
}

// Indexes of the names (artists, formats, genres) the albums use.
class TNames
{
public:
    // Answers -1 for a null item or an empty name; otherwise the position of the name's first
    // appearance. Artists, formats and genres share one list, so for artist "A", format "CD",
    // artist "A" the answers are 0, 1, 0.
    int Of(const TLookupItem* item)
    {
        if (!item || item->Name.isEmpty())
            return -1;
        const auto it = FIndex.constFind(item->Name);
        if (it != FIndex.constEnd())
            return *it;
        const int i = int(FNames.size());
        FIndex.insert(item->Name, i);
        FNames.push_back(item->Name);
        return i;
    }
    const std::vector<QString>& Names() const { return FNames; }

private:
    // Maps each name to its position in FNames; the two always hold the same names,
    // FNames[FIndex[n]] == n.
    QHash<QString, int> FIndex;
    std::vector<QString> FNames;
};

} // namespace

// Answers the album-level fields a page shows, with their search flag, in reading order; the
// position of a field in this list is the index CatalogueScript writes for its values and for the
// header's "fields" array.
std::vector<TPageField> PageFields()
{
    std::vector<TPageField> fields;
    // With no catalogue the list is empty, and CatalogueScript then writes no fields and no value
    // pairs.
    const TGlobalDataFieldList* catalogue = FieldCatalogue();
    if (!catalogue)
        return fields;
    for (int i = 0; i < catalogue->Count(); ++i) {
        const TDataField* f = catalogue->Field(i);
        if (f->HasLevel(LevelAlbum) && !IsLeftOut(f->ID) && f->Kind() != TFieldKind::FileReference)
            fields.push_back({f, IsSearched(*f)});
    }
    // The order a collector reads them in: where it came from and where it is
    // first, then the people, the collector's own fields, fields this program
    // does not know yet, the number and the notes last.
    using namespace MusicField;
    static const std::vector<int> order = {Label,    LabelNumber,   Location,      InCollection, Owner,      Store,
                                           PurchaseDate, Price,     Rating,        Rare,         Studio,     Producer,
                                           Engineer, Conductor,     Orchestra,     Soloists,     Tourname,   RecordingDate,
                                           AlbumLookup1, AlbumLookup2, AlbumText1, AlbumText2};
    // Listed fields rank by their place in order (0 to 21); every other field ranks 1000, Index
    // 1001 and Notes 1002. The stable sort keeps the catalogue's own order among the equal 1000s.
    const auto rank = [](const TPageField& f) {
        const auto it = std::find(order.begin(), order.end(), f.Field->ID);
        if (it != order.end())
            return int(it - order.begin());
        return f.Field->ID == Index ? 1001 : f.Field->ID == Notes ? 1002 : 1000;
    };
    std::stable_sort(fields.begin(), fields.end(),
                     [&rank](const TPageField& a, const TPageField& b) { return rank(a) < rank(b); });
    return fields;
}

// Answers the first album-level field whose name or trimmed display name, lowercased, is one of
// the four below, or nullptr. A match that PageFields does not keep leaves the script's barcode
// index at -1.
const TDataField* BarcodeField()
{
    const TGlobalDataFieldList* catalogue = FieldCatalogue();
    if (!catalogue)
        return nullptr;
    static const QStringList names = {QStringLiteral("barcode"), QStringLiteral("upc"), QStringLiteral("ean"),
                                      QStringLiteral("upc/ean")};
    for (int i = 0; i < catalogue->Count(); ++i) {
        const TDataField* f = catalogue->Field(i);
        if (f->HasLevel(LevelAlbum) &&
            (names.contains(f->Name.toLower()) || names.contains(f->GetDisplayName().trimmed().toLower())))
            return f;
    }
    return nullptr;
}

// Writes text as a double-quoted JSON string in UTF-8, escaping what JSON requires and also <, >,
// &, U+2028 and U+2029.
void AppendJsonString(QByteArray& out, QStringView text)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 0x80) {
            switch (c) {
            case u'"': out += "\\\""; continue;
            case u'\\': out += "\\\\"; continue;
            case u'\n': out += "\\n"; continue;
            case u'\t': out += "\\t"; continue;
            case u'\r': out += "\\r"; continue;
            case u'<':
            case u'>':
            case u'&': break;  // escaped below, so the data is also safe inside a page
            default:
                if (c >= 0x20 && c != 0x7f) {
                    out += char(c);
                    continue;
                }
            }
            // Two hex digits suffice because this branch only sees c below 0x80.
            out += "\\u00";
            out += hex[(c >> 4) & 0xf];
            out += hex[c & 0xf];
            continue;
        }
        char32_t code = c;
        // A valid surrogate pair becomes one code point and consumes both units; a lone surrogate
        // becomes U+FFFD, so the output is always valid UTF-8.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            code = QChar::surrogateToUcs4(c, p[i + 1]);
            ++i;
        } else if (QChar::isSurrogate(c)) {
            code = 0xfffd;
        }
        // These two are line terminators inside string literals of older JavaScript; since the
        // JSON ends up inside a single-quoted script literal, a raw one there would break the
        // script.
        if (code == 0x2028 || code == 0x2029) {
            out += code == 0x2028 ? "\\u2028" : "\\u2029";
            continue;
        }
        // UTF-8
        if (code < 0x800) {
            // Two bytes for U+0080..U+07FF: é (U+00E9) gives 0xc0|3 = 0xc3 and 0x80|0x29 = 0xa9.
            out += char(0xc0 | (code >> 6));
            out += char(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            out += char(0xe0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3f));
            out += char(0x80 | (code & 0x3f));
        } else {
            // Four bytes only for code points above U+FFFF, which arise only from surrogate pairs,
            // so code never exceeds U+10FFFF.
            out += char(0xf0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3f));
            out += char(0x80 | ((code >> 6) & 0x3f));
            out += char(0x80 | (code & 0x3f));
        }
    }
    out += '"';
}

// Each album is written as [title, artist index, year, format index, [genre indexes], id, cover
// 0/1, [field index, value, ...], [discs]], each disc as [title, [track titles], [lengths], [track
// index, name index, ...]]; name indexes point into the header's "names" list.
QByteArray CatalogueScript(const std::vector<const TAlbum*>& albums, const std::vector<bool>& hasCover,
                           const QString& title, const QString& date)
{
    const std::vector<TPageField> fields = PageFields();
    const TDataField* barcode = BarcodeField();
    TNames names;
    QByteArray body;
    // A guess of about 600 bytes per album, to spare regrowth of the buffer.
    body.reserve(qsizetype(albums.size()) * 600);
    QString scratch;
    for (size_t a = 0; a < albums.size(); ++a) {
        const TAlbum& album = *albums[a];
        // No comma before the first album.
        body += a == 0 ? "[" : ",[";
        AppendJsonString(body, album.Title);
        body += ',';
        AppendInt(body, names.Of(album.Artist));
        body += ',';
        // The year goes out as its name string, empty when the album has none.
        AppendJsonString(body, album.Year ? album.Year->Name : QString());
        body += ',';
        AppendInt(body, names.Of(album.Format));
        body += ",[";
        bool first = true;
        // Only genre credits count; a genre with no name (index -1) is skipped, so the list may be
        // empty.
        for (int c = 0; c < album.Credits().Count(); ++c) {
            const TCreditItem* credit = album.Credits().Credit(c);
            if (credit->FieldID != MusicField::Genre)
                continue;
            if (const int g = names.Of(credit->LookupItem); g >= 0) {
                if (!first)
                    body += ',';
                AppendInt(body, g);
                first = false;
            }
        }
        body += "],";
        // The order of addition: identifiers are drawn from a counter as albums come in.
        AppendInt(body, album.ID >= 0 ? album.ID : qint64(a));
        // A flag missing because hasCover is shorter counts as no cover; the flag refers to the
        // album's position, which is also the name of its file covers/<position>.jpg.
        body += a < hasCover.size() && hasCover[a] ? ",1,[" : ",0,[";
        first = true;
        // Values go out as flat pairs of a PageFields index and a text, skipping empty ones:
        // [3,"Decca",7,"Vinyl shop"] gives fields 3 and 7.
        for (size_t f = 0; f < fields.size(); ++f) {
            const QString value = ValueOf(album, *fields[f].Field);
            if (value.isEmpty())
                continue;
            if (!first)
                body += ',';
            AppendInt(body, qint64(f));
            body += ',';
            AppendJsonString(body, value);
            first = false;
        }
        body += "],[";
        for (int d = 0; d < album.DiscCount(); ++d) {
            const TDisc* disc = album.Disc(d);
            body += d == 0 ? "[" : ",[";
            AppendJsonString(body, disc->Title);
            body += ",[";
            for (size_t t = 0; t < disc->Tracks.size(); ++t) {
                if (t)
                    body += ',';
                AppendJsonString(body, disc->Tracks[t]->Title);
            }
            body += "],[";
            for (size_t t = 0; t < disc->Tracks.size(); ++t) {
                if (t)
                    body += ',';
                // A negative length is written as 0.
                AppendInt(body, std::max<qint64>(0, disc->Tracks[t]->GetLength()));
            }
            body += "],[";
            first = true;
            // Only tracks whose artist is set and differs from the album's get a pair, track
            // position then name index; a name that is empty is skipped.
            for (size_t t = 0; t < disc->Tracks.size(); ++t) {
                const TLookupItem* artist = disc->Tracks[t]->Artist;
                if (!artist || artist == album.Artist)
                    continue;
                const int i = names.Of(artist);
                if (i < 0)
                    continue;
                if (!first)
                    body += ',';
                AppendInt(body, qint64(t));
                body += ',';
                AppendInt(body, i);
                first = false;
            }
            body += "]]";
        }
        body += "]]";
    }

    // The header is written after the body because the names list is complete only once every
    // album has been walked.
    QByteArray out;
    out.reserve(body.size() + 4096);
    out += "{\"format\":1,\"title\":";
    AppendJsonString(out, title);
    out += ",\"exported\":";
    AppendJsonString(out, date);
    out += ",\"fields\":[";
    // Stays -1 when there is no barcode field or PageFields left it out.
    int barcodeIndex = -1;
    for (size_t f = 0; f < fields.size(); ++f) {
        if (f)
            out += ',';
        out += '[';
        AppendJsonString(out, fields[f].Field->GetDisplayName());
        out += fields[f].Searched ? ",1]" : ",0]";
        if (fields[f].Field == barcode)
            barcodeIndex = int(f);
    }
    out += "],\"barcode\":";
    AppendInt(out, barcodeIndex);
    out += ",\"names\":[";
    for (size_t i = 0; i < names.Names().size(); ++i) {
        if (i)
            out += ',';
        AppendJsonString(out, names.Names()[i]);
    }
    out += "],\"albums\":[";
    out += body;
    out += "]}";
    // A browser reads JSON text much faster than the same data written as
    // a script's literal: the data goes in as one string for JSON.parse.
    QByteArray script;
    // Room for escapes: about one in 64 bytes is taken to need a backslash.
    script.reserve(out.size() + out.size() / 64 + 128);
    // The signature comes first so that IsCatalogueFolder can recognise the file by its opening
    // bytes.
    script += Signature;
    script += "\nwindow.pocketCatalogue = JSON.parse('";
    // The JSON sits inside a single-quoted literal, so backslashes and single quotes get a
    // backslash and JSON.parse sees the JSON unchanged: "a\"b" becomes "a\\"b" in the script. The
    // JSON holds no raw line breaks, as AppendJsonString escapes them.
    for (const char c : std::as_const(out)) {
        if (c == '\\' || c == '\'')
            script += '\\';
        script += c;
    }
    script += "');\n";
    return script;
}

// Answers the three page files by name; throws EData when any of them cannot be read from the
// resources.
std::vector<std::pair<QString, QByteArray>> PageFiles()
{
    InitPocketResources();
    std::vector<std::pair<QString, QByteArray>> files;
    for (const char* name : {"index.html", "pocket.css", "pocket.js"}) {
        QFile file(QStringLiteral(":/pocket/") + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly))
            throw EData(QCoreApplication::translate("TWebExport", "The page file %1 is missing from the program")
                            .arg(QLatin1String(name)));
        files.emplace_back(QLatin1String(name), file.readAll());
    }
    return files;
}

// A folder counts as a catalogue only when index.html is a file and catalogue.js opens and starts
// with Signature.
bool IsCatalogueFolder(const QString& folder)
{
    QFile data(QDir(folder).filePath(QStringLiteral("catalogue.js")));
    if (!QFileInfo(QDir(folder).filePath(QStringLiteral("index.html"))).isFile() || !data.open(QIODevice::ReadOnly))
        return false;
    // sizeof counts the array's terminating NUL, hence the -1; a shorter file reads fewer bytes
    // and does not match.
    const QByteArray head = data.read(qint64(sizeof Signature) - 1);
    return head == QByteArray(Signature);
}

// Prefers the cover file, then the album's stored thumbnail, and answers a null image when neither
// gives a picture. The pixel limit for side 200 is 200×200×16 = 640,000; anything larger than
// side×side is scaled down keeping its aspect, never up.
QImage CoverOf(const TAlbum& album, const QString& coversFolder, int side)
{
    QImage picture;
    if (!album.CoverFile.isEmpty()) {
        const TResolvedFile file = ResolveFile(album.CoverFile, coversFolder);
        // A cover is decoded at a reduced scale where it is much larger than the thumbnail.
        if (file.Exists)
            picture = CoverPicture::Load(file.FullPath, std::max<qint64>(qint64(side) * side * 16, 256 * 256)).Image;
    }
    if (picture.isNull() && album.HasThumbnail())
        picture = album.GetThumbnail();
    if (picture.isNull())
        return {};
    if (picture.width() > side || picture.height() > side)
        picture = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

} // namespace WebCatalogue

// ---------------------------------------------------------------- the export

TWebExport::TWebExport(QObject* owner) : TProcess(owner) {}

QString TWebExport::ReplaceQuestion(const QString& folder)
{
    return QCoreApplication::translate("TWebExport", "The folder \"%1\" holds a pocket catalogue already. Replace it?")
        .arg(folder);
}

QString TWebExport::NotCatalogueMessage(const QString& folder)
{
    return QCoreApplication::translate(
               "TWebExport", "The folder \"%1\" holds other files. Choose an empty folder or a new name; only a "
                             "pocket catalogue is ever replaced.")
        .arg(folder);
}

// Run resets both counts whenever it fails, so after a failed run this reports zero albums.
QString TWebExport::DoneMessage() const
{
    return QCoreApplication::translate("TWebExport", "Exported %1 albums (%2 covers) to \"%3\".")
        .arg(FCount)
        .arg(FCoverCount)
        .arg(Folder);
}

namespace {

// A new file of the folder being made. The folder as a whole is put in place
// at the end, so each file is written plainly: a file's own temp file and
// sync (ten thousand covers) would cost minutes and protect nothing more.
bool WriteFile(const QString& path, const QByteArray& bytes, QString& error)
{
    // NewOnly makes the open fail on any existing file, which in a fresh staging folder means a
    // clash; a short write or failed flush counts as failure.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        error = file.errorString();
        return false;
    }
    file.close();
    // Closing can still fail to write buffered data, so the error is checked once more after
    // close.
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    return true;
}

// Swaps the two folders' names in one step where the file system can; else
// moves the old one aside first. Answers false with errno set when neither worked.
bool SwapFolders(const QString& staging, const QString& target, bool targetExists)
{
    // POSIX calls take the names in the file system's local encoding.
    const QByteArray from = QFile::encodeName(staging), to = QFile::encodeName(target);
    // With nothing at the target a plain rename puts the new folder in place.
    if (!targetExists)
        return ::rename(from.constData(), to.constData()) == 0;
#ifdef RENAME_EXCHANGE
    // An atomic exchange: afterwards the staging path holds the previous catalogue, which the
    // caller's QTemporaryDir removes.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0)
        return true;
#endif
    // No exchange here: the old folder goes aside for a moment and comes back on failure.
    const QByteArray aside = QFile::encodeName(staging + QStringLiteral(".old"));
    // If the old folder cannot move aside nothing has changed, and errno tells why.
    if (::rename(to.constData(), aside.constData()) != 0)
        return false;
    if (::rename(from.constData(), to.constData()) != 0) {
        // errno is saved because the restoring rename may overwrite it, and Run reports
        // strerror(errno).
        const int saved = errno;
        ::rename(aside.constData(), to.constData());
        errno = saved;
        return false;
    }
    // Here the staging path no longer exists; only the moved-aside old catalogue is left to
    // remove.
    QDir(staging + QStringLiteral(".old")).removeRecursively();
    return true;
}

} // namespace

// Writes the page files, then the covers, then catalogue.js last, all into the staging folder; on
// failure it has already shown the reason, except when cancelled.
bool TWebExport::Write(const QString& staging)
{
    QString error;
    const QDir dir(staging);
    for (const auto& [name, bytes] : WebCatalogue::PageFiles())
        if (!WriteFile(dir.filePath(name), bytes, error)) {
            ShowInfo(
                QCoreApplication::translate("TWebExport", "Could not write \"%1\": %2").arg(dir.filePath(name), error));
            return false;
        }
    // Indexed by album position, like the cover file names and the albums of the script.
    std::vector<bool> hasCover(Albums.size(), false);
    if (Covers) {
        if (!dir.mkdir(QStringLiteral("covers"))) {
            ShowInfo(QCoreApplication::translate("TWebExport", "Could not create \"%1\"")
                         .arg(dir.filePath(QStringLiteral("covers"))));
            return false;
        }
        // An out-of-range size is clamped here whatever the caller set.
        const int side = std::clamp(CoverSize, WebCatalogue::MinCoverSize, WebCatalogue::MaxCoverSize);
        // Cancelling stops the loop between covers; progress counts albums, matching Max set in
        // Run.
        for (size_t a = 0; a < Albums.size() && !Cancelled(); ++a) {
            SetPosition(int(a));
            const QImage cover = WebCatalogue::CoverOf(*Albums[a], CoversFolder, side);
            if (cover.isNull())
                continue;
            const QByteArray jpeg = CoverPicture::EncodeJpeg(cover);
            const QString path = dir.filePath(QStringLiteral("covers/%1.jpg").arg(a));
            // An album whose picture encodes to no bytes gets no file and is shown without a
            // cover.
            if (jpeg.isEmpty())
                continue;
            if (!WriteFile(path, jpeg, error)) {
                ShowInfo(QCoreApplication::translate("TWebExport", "Could not write \"%1\": %2").arg(path, error));
                return false;
            }
            hasCover[a] = true;
            ++FCoverCount;
        }
        // A cancel returns false without a message; Run then leaves the target untouched and the
        // staging folder is removed.
        if (Cancelled())
            return false;
    }
    SetMessage(QCoreApplication::translate("TWebExport", "Writing the catalogue..."));
    const QString title = Title.isEmpty() ? QStringLiteral("Music catalogue") : Title;
    const QByteArray data = WebCatalogue::CatalogueScript(Albums, hasCover, title,
                                                          QDate::currentDate().toString(Qt::ISODate));
    if (!WriteFile(dir.filePath(QStringLiteral("catalogue.js")), data, error)) {
        ShowInfo(QCoreApplication::translate("TWebExport", "Could not write \"%1\": %2")
                     .arg(dir.filePath(QStringLiteral("catalogue.js")), error));
        return false;
    }
    // The album count is set only once everything is written.
    FCount = int(Albums.size());
    return true;
}

// Checks the target, writes a complete new catalogue into a staging folder beside it, then swaps
// it in; the existing folder is replaced only when empty or already a catalogue, and for a
// catalogue only after the user agrees.
bool TWebExport::Run()
{
    FCount = FCoverCount = 0;
    if (Folder.isEmpty())
        return false;
    QFileInfo info(Folder);
    // A link to a folder (a synced folder elsewhere, say) stays a link: the folder it names is replaced.
    if (info.isSymLink() && info.exists())
        info = QFileInfo(info.canonicalFilePath());
    const QString target = QDir::cleanPath(info.absoluteFilePath());
    // A dangling link still counts as existing and is refused below as not a folder; a live link
    // was resolved above, so info is no longer a link.
    const bool exists = info.exists() || info.isSymLink();
    if (exists) {
        if (!info.isDir() || info.isSymLink()) {
            ShowInfo(NotCatalogueMessage(Folder));
            return false;
        }
        // Hidden and system entries count too, so only a truly empty folder is replaced without
        // asking.
        const bool empty = QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        if (!empty) {
            if (!WebCatalogue::IsCatalogueFolder(target)) {
                ShowInfo(NotCatalogueMessage(Folder));
                return false;
            }
            if (!AskYesNo(ReplaceQuestion(Folder)))
                return false;
        }
    }
    const QString parent = QFileInfo(target).path();
    // The parent must exist for the staging folder to be made inside it.
    if (!QDir().mkpath(parent)) {
        ShowInfo(QCoreApplication::translate("TWebExport", "Could not create the folder \"%1\"").arg(parent));
        return false;
    }
    // The new folder is made beside the old one, on the same file system, so that it can be swapped in.
    QTemporaryDir staging(parent + QStringLiteral("/.") + QFileInfo(target).fileName() + QStringLiteral(".new-XXXXXX"));
    // The six X's are filled in by QTemporaryDir; the leading dot hides the staging folder while
    // it is written.
    if (!staging.isValid()) {
        ShowInfo(QCoreApplication::translate("TWebExport", "Could not create a folder beside \"%1\": %2")
                     .arg(Folder, staging.errorString()));
        return false;
    }
    // The staging folder becomes the published folder, so it is opened to rwxr-xr-x for others to
    // read.
    QFile::setPermissions(staging.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // Max is the album count; SetPosition(Max) marks the end after the swap.
    Max = int(Albums.size());
    SetCaption(QCoreApplication::translate("TWebExport", "Pocket Catalogue"));
    SetMessage(Covers ? QCoreApplication::translate("TWebExport", "Writing covers...")
                      : QCoreApplication::translate("TWebExport", "Writing the catalogue..."));
    TRun run(*this);
    if (!Write(staging.path())) {
        // Reset so DoneMessage never reports a partial export.
        FCount = FCoverCount = 0;
        return false;
    }
    // exists chooses between a plain rename and a swap with the old folder.
    if (!SwapFolders(staging.path(), target, exists)) {
        ShowInfo(QCoreApplication::translate("TWebExport", "Could not put the catalogue in place at \"%1\": %2")
                     .arg(Folder, QString::fromLocal8Bit(std::strerror(errno))));
        FCount = FCoverCount = 0;
        return false;
    }
    // staging now holds the previous catalogue (or is gone) and is removed with everything in it.
    SetPosition(Max);
    return true;
}

// ---------------------------------------------------------------- dialog settings

void TWebExportOptions::Load(const TSettingsStore& store)
{
    // A stored size out of range falls back to the default rather than being clamped.
    Folder = store.ReadString(Section, QStringLiteral("Folder"));
    Covers = store.ReadBool(Section, QStringLiteral("Covers"), true);
    CoverSize = store.ReadInteger(Section, QStringLiteral("CoverSize"), WebCatalogue::DefaultCoverSize);
    if (CoverSize < WebCatalogue::MinCoverSize || CoverSize > WebCatalogue::MaxCoverSize)
        CoverSize = WebCatalogue::DefaultCoverSize;
}

void TWebExportOptions::Save(TSettingsStore& store) const
{
    TSettingsStore::TBatch batch(store);
    store.WriteString(Section, QStringLiteral("Folder"), Folder);
    store.WriteBool(Section, QStringLiteral("Covers"), Covers);
    store.WriteInteger(Section, QStringLiteral("CoverSize"), CoverSize);
}

// Copies only the three stored choices; Title, the albums and the covers folder are set on the
// process elsewhere.
void TWebExportOptions::ApplyTo(TWebExport& process) const
{
    process.Folder = Folder;
    process.Covers = Covers;
    process.CoverSize = CoverSize;
}
