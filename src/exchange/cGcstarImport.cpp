/*
 * Reads a collection XML file whose root is a "collection" element of type "GCmusics" and turns it
 * into imported albums. TGcstarSource scores a file by its root element, opens it, checks its size
 * and passes the bytes to ReadBytes. ReadBytes checks the size again and runs TReader::Read, which
 * checks the root element and reads each item element as a node tree cut to the text limits. Each
 * tree goes to ReadItem, which maps named values onto album fields, writes unknown names as note
 * lines, builds one disc from the track rows and looks for a cover file in the collection's
 * folder. Problems that still allow reading go into LeftOut entries or Warnings. A fatal one goes
 * through Refuse, which clears the albums and sets Error.
 */
#include "exchange/cGcstarImport.h"

#include "Music/cMusicData.h"
#include "cd/cReleaseSearch.h"
#include "exchange/cCatalogueXml.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using CatalogueXml::TNode;

namespace Gcstar {

namespace {

using namespace Import;

// The rows of a list element (<line><col>..</col></line>); a list kept as
// text (older files) is one row per comma-separated value.
std::vector<QStringList> RowsOf(const TNode& node)
{
    // Only <line> children count, and only their <col> texts; a row whose columns together are
    // blank is dropped.
    std::vector<QStringList> rows;
    for (const TNode& line : node.Children) {
        if (line.Name != QLatin1String("line"))
            continue;
        QStringList row;
        for (const TNode& col : line.Children)
            if (col.Name == QLatin1String("col"))
                row << col.Text;
        if (!row.join(QString()).trimmed().isEmpty())
            rows.push_back(row);
    }
    // The text form is used only when the element has no children at all: "Rock, Jazz ,," gives
    // the rows {"Rock"} and {"Jazz"}.
    if (node.Children.empty() && !node.Text.isEmpty())
        for (const QString& value : node.Text.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!value.trimmed().isEmpty())
                rows.push_back({value.trimmed()});
    return rows;
}

QString FirstColumns(const std::vector<QStringList>& rows)
{
    QStringList values;
    // Only the first column of each row is kept, trimmed: the rows {"Rock","x"} and {" Jazz"} give
    // "Rock; Jazz".
    for (const QStringList& row : rows)
        if (!row.value(0).trimmed().isEmpty())
            values << row.value(0).trimmed();
    return values.join(QStringLiteral("; "));
}

QString Capitalised(const QString& name)
{
    // mid(1, 99) keeps at most 99 characters after the first, so "myField" becomes "MyField" and a
    // long name is cut to 100 characters.
    return name.isEmpty() ? name : name.left(1).toUpper() + name.mid(1, 99);
}

// Whether path lies inside folder (both canonical).
bool Inside(const QString& path, const QString& folder)
{
    // The added slash stops "/music/a" from counting "/music/ab/x" as inside; a folder that
    // already ends in a slash, such as "/", is used as it is.
    return path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

// The cover file of an item, found in the collection's folder; empty with
// why set when there is none there.
QString CoverBeside(const QString& cover, const QString& fileName, QString& why)
{
    const QFileInfo collection(fileName);
    // canonicalPath is empty when the folder does not exist.
    const QString folder = collection.absoluteDir().canonicalPath();
    if (folder.isEmpty()) {
        why = QCoreApplication::translate("Gcstar", "the collection's folder cannot be read");
        return {};
    }
    QString given = cover;
    given.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (given.startsWith(QLatin1String("file://")))
        given = given.mid(7);
    const QString base = given.section(QLatin1Char('/'), -1);
    QStringList candidates;
    // A relative path is tried against the folder first, but an absolute path is never tried as
    // given, only by its last segment. For cover "/old/a.jpg" and collection "/m/discs.gcs", the
    // candidates are "/m/discs_pictures/a.jpg" and then "/m/a.jpg".
    if (!QFileInfo(given).isAbsolute())
        candidates << QDir(folder).filePath(given);
    if (!base.isEmpty()) {
        candidates << QDir(folder).filePath(collection.completeBaseName() + QStringLiteral("_pictures/") + base);
        candidates << QDir(folder).filePath(base);
    }
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        const QString canonical = info.canonicalFilePath();
        // The canonical path resolves links and "..", so a candidate that leads out of the folder
        // fails the Inside check and is skipped.
        if (canonical.isEmpty() || !info.isFile() || !Inside(canonical, folder))
            continue;
        // The first matching file that is too large ends the search with a reason; later
        // candidates are not tried.
        if (info.size() > MaxImageSize) {
            why = QCoreApplication::translate("Gcstar", "the cover \"%1\" is larger than %2 bytes")
                      .arg(base.left(80))
                      .arg(MaxImageSize);
            return {};
        }
        return canonical;
    }
    why = QCoreApplication::translate("Gcstar", "the cover \"%1\" is not beside the collection file")
              .arg(cover.left(200));
    return {};
}

class TReader
{
public:
    TReader(TImportResult& result, const TProgressFn& progress, const QString& fileName)
        : FResult(result), FProgress(progress), FFileName(fileName) {}
    bool Read(const QByteArray& xml);

private:
    TImportResult& FResult;
    // Holds a reference to the caller's progress function, so a reader must not outlive it;
    // ReadBytes uses it only for a single call.
    const TProgressFn& FProgress;
    QString FFileName;

    bool Refuse(const QString& why)
    {
        // Albums read before the failure are dropped as well, so a refused file gives no albums at
        // all.
        FResult.Albums.clear();
        FResult.Error = why;
        return false;
    }
    void ReadItem(const TNode& item, const QString& place);
};

bool TReader::Read(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    CatalogueXml::SetUp(reader);
    // Skips the prolog and any comments to reach the root element.
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    if (!reader.isStartElement())
        return Refuse(reader.hasError()
                          ? QCoreApplication::translate("Gcstar", "is not an XML file (%1)").arg(reader.errorString())
                          : QCoreApplication::translate("Gcstar", "is empty"));
    const QString type = reader.attributes().value(QLatin1String("type")).toString();
    if (reader.name() != QLatin1String("collection") || !type.startsWith(QLatin1String("GC")))
        return Refuse(QCoreApplication::translate("Gcstar", "is not a GCstar collection"));
    // Any other collection type is refused by name without its "GC" prefix, so "GCfilms" is
    // reported as "films".
    if (type != QLatin1String("GCmusics"))
        return Refuse(QCoreApplication::translate(
                          "Gcstar", "is a GCstar collection of %1: only music collections (GCmusics) can be imported")
                          .arg(type.mid(2).left(40)));
    const qint64 total = xml.size();
    int ordinal = 0;
    // Reads the children of the root; any element other than item is skipped whole.
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("item")) {
            reader.skipCurrentElement();
            continue;
        }
        // The limit is checked before the next item is read, so exactly MaxAlbums are kept, and
        // the warning appears only when a further item exists; a damage check further on is then
        // skipped.
        if (int(FResult.Albums.size()) >= MaxAlbums) {
            FResult.Warnings
                << QCoreApplication::translate("Gcstar", "Only the first %1 items are read.").arg(MaxAlbums);
            return true;
        }
        ++ordinal;
        int cut = 0;
        int skipped = 0;
        const TNode item = CatalogueXml::ReadNode(reader, MaxTextLength, cut, &skipped);
        // A partly read item is dropped, and the error is handled after the loop.
        if (reader.hasError())
            break;  // an item the file's damage cuts short is not taken
        const QString place = QCoreApplication::translate("Gcstar", "item %1").arg(ordinal);
        if (cut > 0)
            FResult.LeftOut.push_back(
                {place, QCoreApplication::translate("Gcstar", "%1 value(s) longer than %2 characters were cut")
                            .arg(cut)
                            .arg(MaxTextLength)});
        if (skipped > 0)
            FResult.LeftOut.push_back(
                {place, QCoreApplication::translate("Gcstar", "%1 element(s) beyond the reader's limits were left out")
                            .arg(skipped)});
        ReadItem(item, place);
        // Progress is reported after each item; a false answer marks the result cancelled and
        // keeps the albums read so far.
        if (FProgress && !FProgress(reader.characterOffset(), total)) {
            FResult.Cancelled = true;
            return true;
        }
    }
    if (reader.hasError()) {
        const QString where = QCoreApplication::translate("Gcstar", "line %1").arg(reader.lineNumber());
        // Damage before any album is read refuses the file; damage later keeps the earlier albums
        // and adds a warning.
        if (FResult.Albums.empty())
            return Refuse(
                QCoreApplication::translate("Gcstar", "cannot be read (%1, %2)").arg(reader.errorString(), where));
        FResult.Warnings << QCoreApplication::translate("Gcstar",
                                                        "The file is damaged at %1 (%2); the items before it are read.")
                                .arg(where, reader.errorString());
    }
    return true;
}

void TReader::ReadItem(const TNode& item, const QString& place)
{
    TImportedAlbum album;
    album.Place = place;
    // The item's values by name: attributes, then child elements (a child
    // element of the same name as an attribute wins when it has a value).
    QList<std::pair<QString, QString>> values;
    std::vector<QStringList> tracks, genres;
    for (const QXmlStreamAttribute& a : item.Attributes) {
        // Attribute values are trimmed here; a child element's text is not.
        const QString text = a.value().toString().trimmed();
        values.append({a.name().toString(), text.left(MaxTextLength)});
    }
    for (const TNode& child : item.Children) {
        if (child.Name == QLatin1String("tracks")) {
            tracks = RowsOf(child);
        } else if (child.Name == QLatin1String("genre")) {
            genres = RowsOf(child);
        } else {
            const std::vector<QStringList> rows = RowsOf(child);
            QString text;
            // A child that holds rows is joined with " / " between columns and "; " between rows,
            // so {"a","b"} and {"c"} give "a / b; c".
            if (!child.Children.empty()) {
                QStringList lines;
                for (const QStringList& row : rows)
                    lines << row.join(QStringLiteral(" / "));
                text = lines.join(QStringLiteral("; "));
            } else {
                text = child.Text;
            }
            values.append({child.Name, text.left(MaxTextLength)});
        }
    }

    QString composer, borrower, lendDate, running;
    QStringList notes;
    for (const auto& [name, text] : values) {
        if (text.isEmpty())
            continue;
        // Writes the value as a note line "Name: text", for example "Edition: Deluxe" for an entry
        // named "edition".
        const auto note = [&, &name = name, &text = text] { notes << Capitalised(name) + QStringLiteral(": ") + text; };
        if (name == QLatin1String("title")) {
            album.Values[MusicField::Title] = text;
        } else if (name == QLatin1String("artist")) {
            album.Values[MusicField::Artist] = text;
        } else if (name == QLatin1String("release")) {
            // "2001-05-03" gives Year "2001" plus the note "Release: 2001-05-03"; a plain "2001"
            // adds no note.
            const QString year = CatalogueXml::YearOf(text);
            if (!year.isEmpty())
                album.Values[MusicField::Year] = year;
            // A full date says more than its year.
            if (year != text)
                notes << QStringLiteral("Release: ") + text;
        } else if (name == QLatin1String("label")) {
            album.Values[MusicField::Label] = text;
        } else if (name == QLatin1String("format")) {
            album.Values[MusicField::Format] = ReleaseSearch::MediumFormat(text);  // "LP" and "7\"" stay as the sleeve says
        } else if (name == QLatin1String("genre")) {
            // A genre given as text is split on commas into rows, like the older list form.
            genres = RowsOf(TNode{name, {}, text, {}});
        } else if (name == QLatin1String("composer")) {
            composer = text;
        } else if (name == QLatin1String("producer")) {
            album.Values[MusicField::Producer] = text;
        } else if (name == QLatin1String("added")) {
            if (const QString date = CatalogueXml::IsoDate(text, true); !date.isEmpty())
                album.Values[MusicField::PurchaseDate] = date;
            else
                note();
        } else if (name == QLatin1String("rating")) {
            bool ok = false;
            // A rating from 1 to 10 is scaled by 10 (7 becomes "70"); 0 is dropped silently, and
            // anything else, such as "11" or "abc", goes to the notes.
            const int rating = text.toInt(&ok);
            if (ok && rating >= 1 && rating <= 10)
                album.Values[MusicField::Rating] = QString::number(rating * 10);
            else if (!(ok && rating == 0))
                note();
        } else if (name == QLatin1String("comment")) {
            album.Values[MusicField::Notes] = text;
        } else if (name == QLatin1String("location")) {
            album.Values[MusicField::Location] = text;
        } else if (name == QLatin1String("borrower")) {
            // A borrower of "none", in any case, means the item is not lent.
            if (text.compare(QLatin1String("none"), Qt::CaseInsensitive) != 0)
                borrower = text;
        } else if (name == QLatin1String("lendDate")) {
            lendDate = text;
        } else if (name == QLatin1String("cover")) {
            // Without a file name there is no folder to search, so the cover is only reported.
            if (FFileName.isEmpty()) {
                FResult.LeftOut.push_back(
                    {place, QCoreApplication::translate("Gcstar", "the cover \"%1\" is not read").arg(text.left(200))});
            } else {
                QString why;
                album.CoverPath = CoverBeside(text, FFileName, why);
                if (album.CoverPath.isEmpty())
                    FResult.LeftOut.push_back({place, why});
            }
        } else if (name == QLatin1String("id")) {
            // GCstar's own numbering.
        } else if (name == QLatin1String("favourite")) {
            // Any value other than "0" counts as a favourite.
            if (text != QLatin1String("0"))
                notes << QStringLiteral("Favourite: Yes");
        } else {
            note();
        }
    }
    if (!genres.empty())
        album.Values[MusicField::Genre] = FirstColumns(genres).left(MaxTextLength);

    // lendDate counts only when there is a borrower; a date that is not valid is kept as a note.
    if (!borrower.isEmpty()) {
        album.Values[MusicField::LoanedTo] = borrower;
        if (const QString on = CatalogueXml::IsoDate(lendDate, true); !on.isEmpty())
            album.Values[MusicField::LoanedOn] = on;
        else if (!lendDate.isEmpty())
            notes << QStringLiteral("LendDate: ") + lendDate;
    }

    if (!tracks.empty()) {
        // Rows past MaxTracks are cut after their count has been reported.
        if (tracks.size() > size_t(MaxTracks)) {
            FResult.LeftOut.push_back(
                {place, QCoreApplication::translate("Gcstar", "%1 tracks; those after the first %2 are left out")
                            .arg(tracks.size())
                            .arg(MaxTracks)});
            tracks.resize(MaxTracks);
        }
        // Every track goes onto one disc.
        TImportedDisc disc;
        for (const QStringList& row : tracks) {
            TImportedTrack track;
            bool ok = false;
            // The position comes from the first column and only within 1 to 9999; otherwise it is
            // left unset.
            const int number = row.value(0).trimmed().toInt(&ok);
            if (ok && number > 0 && number <= 9999)
                track.Position = number;
            track.Values[MusicField::Title] = row.value(1).trimmed();
            if (const QString length = row.value(2).trimmed(); !length.isEmpty()) {
                // A negative result means the third column is not a length; the track is kept
                // without one.
                const int seconds = CatalogueXml::LengthSeconds(length);
                if (seconds >= 0)
                    track.Length = seconds;
                else
                    FResult.LeftOut.push_back(
                        {place, QCoreApplication::translate("Gcstar", "the length \"%1\" of \"%2\" is not a length")
                                    .arg(length.left(40), row.value(1).left(80))});
            }
            // The item's composer becomes the songwriter of every track; with no tracks, it is
            // kept as a note instead.
            if (!composer.isEmpty())
                track.Values[MusicField::Songwriter] = composer;
            disc.Tracks.push_back(std::move(track));
        }
        album.Discs.push_back(std::move(disc));
    } else if (!composer.isEmpty()) {
        notes << QStringLiteral("Composer: ") + composer;
    }
    album.NoteLines = notes;
    FResult.Albums.push_back(std::move(album));
}

} // namespace

bool ReadBytes(const QByteArray& bytes, const QString& fileName, TImportResult& result, const TProgressFn& progress)
{
    // Checked here too, for callers that pass bytes without going through a file.
    if (bytes.size() > MaxFileSize) {
        result.Error = QCoreApplication::translate("Gcstar", "is larger than %1 bytes").arg(MaxFileSize);
        return false;
    }
    return TReader(result, progress, fileName).Read(bytes);
}

} // namespace Gcstar

namespace {

class TGcstarSource : public Import::TImportSource
{
public:
    QString Kind() const override { return QStringLiteral("gcstar"); }
    QString Caption() const override { return QCoreApplication::translate("Gcstar", "GCstar Collection"); }
    QString FileFilter() const override { return QCoreApplication::translate("Gcstar", "GCstar collections (*.gcs)"); }

    int Recognise(const QByteArray& head, const QString& fileName) const override
    {
        QXmlStreamAttributes attributes;
        const QString root = CatalogueXml::RootElement(head, &attributes);
        const QStringView type = attributes.value(QLatin1String("type"));
        // Scores 100 for a music collection, 90 for any other GC type so that reading it explains
        // the refusal, 1 for the .gcs extension alone, and 0 otherwise.
        if (root == QLatin1String("collection") && type == QLatin1String("GCmusics"))
            return 100;
        // Another kind of GCstar collection: recognised, so reading it says why it is refused.
        if (root == QLatin1String("collection") && type.startsWith(QLatin1String("GC")))
            return 90;
        return fileName.endsWith(QLatin1String(".gcs"), Qt::CaseInsensitive) ? 1 : 0;
    }

    bool Read(const QString& fileName, const Import::TImportOptions&, Import::TImportResult& result,
              const Import::TProgressFn& progress) override
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            result.Error = QCoreApplication::translate("Gcstar", "cannot be opened: %1").arg(file.errorString());
            return false;
        }
        // Reading one byte more than the limit means a file that grows after the size check still
        // exceeds the limit, and ReadBytes refuses it.
        if (file.size() > Import::MaxFileSize) {
            result.Error = QCoreApplication::translate("Gcstar", "is larger than %1 bytes").arg(Import::MaxFileSize);
            return false;
        }
        return Gcstar::ReadBytes(file.read(Import::MaxFileSize + 1), fileName, result, progress);
    }
};

} // namespace

std::unique_ptr<Import::TImportSource> MakeGcstarSource()
{
    // Each call returns a new source object that the caller owns.
    return std::make_unique<TGcstarSource>();
}
