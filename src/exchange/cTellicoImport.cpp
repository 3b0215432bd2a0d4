/*
 * Imports a Tellico collection, given as plain XML or as a zip archive holding tellico.xml, as a
 * list of albums with tracks, notes, loans and covers. ReadBytes checks the size, unpacks a zip if
 * there is one, and hands the XML to a TReader, which streams the root element and its first
 * <collection>. Each <entry> becomes a TImportedAlbum at once, and a TEntryState at the same index
 * keeps its id, cover id and loan mark. Images and borrowers may come after the entries, so Finish
 * joins loans and covers to the albums only once the whole file is read. TTellicoSource plugs this
 * reader into the import framework and recognises the files by their root element or zip header.
 */
#include "exchange/cTellicoImport.h"

#include "Music/cMusicData.h"
#include "cd/cReleaseSearch.h"
#include "exchange/cCatalogueXml.h"
#include "exchange/cZipArchive.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <map>

using CatalogueXml::TNode;

namespace Tellico {

// Turns a collection type number into a readable name by indexing the table. With 14 entries, 1 to
// 13 are known, so 4 gives "music", while 0, 14 or a negative number gives "unknown".
QString CollectionTypeName(int type)
{
    static const char* const names[] = {nullptr,       "custom",      "book",  "video", "music",
                                        "bibliography", "comic book", "wine",  "coin",  "stamp",
                                        "trading card", "video game", "file catalogue", "board game"};
    // The lower bound skips index 0, so the nullptr entry is never passed to fromLatin1.
    if (type >= 1 && type < int(std::size(names)))
        return QString::fromLatin1(names[type]);
    return QStringLiteral("unknown");
}

namespace {

using namespace Import;

// Field types of the <fields> definitions.
enum : int { TypeLine = 1, TypePara = 2, TypeChoice = 3, TypeCheckbox = 4, TypeNumber = 6, TypeUrl = 7,
             TypeTable = 8, TypeImage = 10, TypeDate = 12, TypeRating = 14 };

// One <field> definition. RatingMax stays 5 unless the definition has a "maximum" prop from 1 to
// 100, and TReader uses it to scale ratings.
struct TFieldDef
{
    QString Title;
    int Type = 0;
    double RatingMax = 5;
};

// The titles of the default music fields, for files that only name "_default".
const QHash<QString, QString>& DefaultTitles()
{
    // Built once on first use. TitleOf falls back to it when the file defines no title for a
    // field.
    static const QHash<QString, QString> titles = {
        {QStringLiteral("title"), QStringLiteral("Album")},
        {QStringLiteral("artist"), QStringLiteral("Artist")},
        {QStringLiteral("year"), QStringLiteral("Year")},
        {QStringLiteral("label"), QStringLiteral("Label")},
        {QStringLiteral("genre"), QStringLiteral("Genre")},
        {QStringLiteral("medium"), QStringLiteral("Medium")},
        {QStringLiteral("track"), QStringLiteral("Tracks")},
        {QStringLiteral("rating"), QStringLiteral("Rating")},
        {QStringLiteral("pur_date"), QStringLiteral("Purchase Date")},
        {QStringLiteral("pur_price"), QStringLiteral("Purchase Price")},
        {QStringLiteral("gift"), QStringLiteral("Gift")},
        {QStringLiteral("loaned"), QStringLiteral("Loaned")},
        {QStringLiteral("keyword"), QStringLiteral("Keywords")},
        {QStringLiteral("comments"), QStringLiteral("Comments")},
        {QStringLiteral("cover"), QStringLiteral("Front Cover")},
    };
    return titles;
}

// One field of an entry as the file holds it.
struct TValue
{
    QString Name;                   // the field's name
    QStringList Values;             // its values (one for a single-valued field)
    std::vector<QStringList> Rows;  // or the rows of a table
    QString Date;                   // or a date of <year>, <month>, <day> (yyyy-mm-dd, or as given)
};

// True only if the node has children and every child is <year>, <month> or <day>. A childless node
// is a plain value, not a date.
bool IsDateNode(const TNode& node)
{
    if (node.Children.empty())
        return false;
    for (const TNode& child : node.Children)
        if (child.Name != QLatin1String("year") && child.Name != QLatin1String("month") &&
            child.Name != QLatin1String("day"))
            return false;
    return true;
}

// Gives yyyy-MM-dd when all three parts are numbers that form a real date. Otherwise it joins
// whatever parts are present, unpadded: year 1999 with month 13 gives "1999-13", and a lone year
// 2001 gives "2001".
QString DateOfNode(const TNode& node)
{
    bool okY = false, okM = false, okD = false;
    const int year = node.ChildText(u"year").toInt(&okY);
    const int month = node.ChildText(u"month").toInt(&okM);
    const int day = node.ChildText(u"day").toInt(&okD);
    if (okY && okM && okD && QDate(year, month, day).isValid())
        return QDate(year, month, day).toString(QStringLiteral("yyyy-MM-dd"));
    QStringList parts;
    for (const char* part : {"year", "month", "day"})
        if (const QString t = node.ChildText(QString::fromLatin1(part)); !t.isEmpty())
            parts << t;
    return parts.join(QLatin1Char('-'));
}

// Gets one table row. With children, only <column> children count, in order. Without children, the
// text is split on "::", so "Song::Artist::3:45" gives three cells, and the single colon in "3:45"
// does not split.
QStringList RowOf(const TNode& node)
{
    QStringList row;
    if (!node.Children.empty()) {
        for (const TNode& column : node.Children)
            if (column.Name == QLatin1String("column"))
                row << column.Text;
        return row;
    }
    // Files of old versions keep a row's columns in one text.
    return node.Text.split(QStringLiteral("::"));
}

// Only the first child is checked, so a row counts as having columns if its first element is a
// <column>.
bool HasColumns(const TNode& node)
{
    return !node.Children.empty() && node.Children.front().Name == QLatin1String("column");
}

// Sorts an element into one of four shapes. A leaf's text is a table row or a single value,
// depending on its field's type. A year/month/day group is a date. A node whose first child is a
// <column> is one row. Any other node is a plural wrapper whose children are the values. An empty
// leaf gives a TValue with nothing in it, which the caller skips.
TValue ValueOf(const TNode& node, const QHash<QString, TFieldDef>& fields)
{
    TValue value;
    value.Name = node.Name;
    if (node.Children.empty()) {
        if (!node.Text.isEmpty()) {
            const auto def = fields.constFind(node.Name);
            if (def != fields.constEnd() && def->Type == TypeTable)
                value.Rows.push_back(RowOf(node));
            else
                value.Values << node.Text;
        }
    } else if (IsDateNode(node)) {
        value.Date = DateOfNode(node);
    } else if (HasColumns(node)) {
        value.Rows.push_back(RowOf(node));
    } else {
        // A plural element: its children are the values, named as the field.
        value.Name = node.Children.front().Name;
        const auto def = fields.constFind(value.Name);
        const bool table = def != fields.constEnd() && def->Type == TypeTable;
        for (const TNode& child : node.Children) {
            // Old track lists hold "::"-joined rows even where no table definition is known, so
            // text with "::" in a track field is still split into cells.
            const bool oldRow = child.Text.contains(QStringLiteral("::")) && value.Name.startsWith(QLatin1String("track"));
            if (HasColumns(child) || table || oldRow)
                value.Rows.push_back(RowOf(child));
            else if (!child.Text.isEmpty())
                value.Values << child.Text;
        }
    }
    return value;
}

// Flattens a value for notes and simple fields. A date wins, then rows, then values. Trailing
// blank cells are dropped, so the rows ["A","B"] and ["C",""] give "A / B; C".
QString ValueText(const TValue& value)
{
    if (!value.Date.isEmpty())
        return value.Date;
    if (!value.Rows.empty()) {
        QStringList rows;
        for (const QStringList& row : value.Rows) {
            QStringList cells = row;
            while (!cells.isEmpty() && cells.back().trimmed().isEmpty())
                cells.removeLast();
            rows << cells.join(QStringLiteral(" / "));
        }
        return rows.join(QStringLiteral("; "));
    }
    return value.Values.join(QStringLiteral("; "));
}

// A loan of <borrowers>.
struct TLoan
{
    // A loan read from <borrowers>. EntryRef is matched against entry ids in Finish.
    QString EntryRef, Borrower, LoanDate, DueDate, Note;
};

// Per-entry data that Finish needs. FStates[i] always belongs to FResult.Albums[i], because
// ReadEntry pushes both together or neither.
struct TEntryState
{
    QString Id;
    QString CoverId;
    bool LoanedMark = false;
};

// Reads one file in one Read call. It holds references to the result and the progress function, so
// both must outlive it.
class TReader
{
public:
    TReader(TImportResult& result, const TProgressFn& progress, TZipArchive* zip)
        : FResult(result), FProgress(progress), FZip(zip) {}

    bool Read(const QByteArray& xml);

private:
    TImportResult& FResult;
    // Held by reference, and it may be empty; Progress checks this before calling it.
    const TProgressFn& FProgress;
    // Not owned. It is null for plain XML and is only used by Finish to find covers under images/.
    TZipArchive* FZip;
    QHash<QString, TFieldDef> FFields;
    std::vector<TEntryState> FStates;
    // Kept as raw text so it is only decoded when an entry's cover names it.
    QHash<QString, QByteArray> FImages;  // id -> base64 text of <images>
    QSet<QString> FLargeImages;          // ids of images larger than a cover may be
    std::vector<TLoan> FLoans;
    // Set when the user cancels or MaxAlbums is reached; every reading loop in Read stops on it.
    bool FStopped = false;

    // Throws away any albums already read, so a refused file never yields partial results, and
    // returns false for a direct return.
    bool Refuse(const QString& why)
    {
        FResult.Albums.clear();
        FResult.Error = why;
        return false;
    }
    void LeaveOut(const QString& place, const QString& reason) { FResult.LeftOut.push_back({place, reason}); }
    // Looks a title up in this order: the file's own definition, the default music titles, the
    // "trackN" pattern, and finally the raw name cut to 100 characters. So "track2" without a
    // definition gives "Tracks (disc 2)".
    QString TitleOf(const QString& name) const
    {
        if (const auto def = FFields.constFind(name); def != FFields.constEnd() && !def->Title.isEmpty())
            return def->Title;  // at most 200 characters
        if (const auto title = DefaultTitles().constFind(name); title != DefaultTitles().constEnd())
            return *title;
        // A track table of another disc: "Tracks (disc 2)".
        static const QRegularExpression disc(QStringLiteral("^track(\\d+)$"));
        if (const auto m = disc.match(name); m.hasMatch())
            return QStringLiteral("Tracks (disc %1)").arg(m.captured(1));
        return name.left(100);
    }
    // Returns 0 for an unknown field. No field type in the enum is 0, so callers fall through to
    // the generic note.
    int TypeOf(const QString& name) const
    {
        if (const auto def = FFields.constFind(name); def != FFields.constEnd())
            return def->Type;
        // The default fields' types, for files that only name "_default".
        if (name == QLatin1String("gift") || name == QLatin1String("loaned"))
            return TypeCheckbox;
        if (name == QLatin1String("cover"))
            return TypeImage;
        return 0;
    }

    void ReadFields(QXmlStreamReader& reader);
    void ReadEntry(QXmlStreamReader& reader);
    void ReadImages(QXmlStreamReader& reader);
    void ReadBorrowers(QXmlStreamReader& reader);
    void Finish();
    // Reports the reader's character offset against the XML's byte size. A false answer from the
    // callback marks the result cancelled and stops reading.
    bool Progress(QXmlStreamReader& reader, qint64 total)
    {
        if (FProgress && !FProgress(reader.characterOffset(), total)) {
            FResult.Cancelled = true;
            FStopped = true;
        }
        return !FStopped;
    }
};

bool TReader::Read(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    CatalogueXml::SetUp(reader);
    const qint64 total = xml.size();
    // Skips the XML declaration, doctype and comments up to the root element.
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    if (!reader.isStartElement()) {
        return Refuse(reader.hasError()
                          ? QCoreApplication::translate("Tellico", "is not an XML file (%1)").arg(reader.errorString())
                          : QCoreApplication::translate("Tellico", "is empty"));
    }
    // "bookcase" is accepted as a root element alongside "tellico".
    if (reader.name() != QLatin1String("tellico") && reader.name() != QLatin1String("bookcase"))
        return Refuse(QCoreApplication::translate("Tellico", "is not a Tellico collection (its root element is <%1>)")
                          .arg(reader.name()));
    bool seenCollection = false;
    // Walks the root's children. Only the first <collection> is read, and anything else at this
    // level is skipped whole.
    while (!FStopped && reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("collection") || seenCollection) {
            reader.skipCurrentElement();  // later collections are not read, as Tellico reads only the first
            continue;
        }
        seenCollection = true;
        bool ok = false;
        // A missing or non-numeric type attribute leaves ok false and refuses the file.
        const int type = reader.attributes().value(QLatin1String("type")).toInt(&ok);
        if (!ok)
            return Refuse(QCoreApplication::translate(
                "Tellico", "is a Tellico collection of no known kind: only music collections can be imported"));
        if (type != MusicCollectionType)
            return Refuse(QCoreApplication::translate(
                              "Tellico", "is a Tellico %1 collection: only music collections can be imported")
                              .arg(CollectionTypeName(type)));
        while (!FStopped && reader.readNextStartElement()) {
            const QStringView name = reader.name();
            if (name == QLatin1String("fields"))
                ReadFields(reader);
            else if (name == QLatin1String("entry")) {
                // Checked before an entry is read, so at most MaxAlbums albums are taken. The
                // break leaves the document unfinished on purpose, and FStopped keeps that from
                // counting as damage below.
                if (int(FResult.Albums.size()) >= MaxAlbums) {
                    FResult.Warnings
                        << QCoreApplication::translate("Tellico", "Only the first %1 entries are read.").arg(MaxAlbums);
                    FStopped = true;
                    break;
                }
                ReadEntry(reader);
                // The return value is not needed here: a cancel sets FStopped, which ends both
                // loops.
                Progress(reader, total);
            } else if (name == QLatin1String("images"))
                ReadImages(reader);
            else if (name == QLatin1String("borrowers"))
                ReadBorrowers(reader);
            else
                reader.skipCurrentElement();
        }
    }
    // A cancelled read still succeeds, with the albums read so far and without Finish, so no
    // covers or loans are attached.
    if (FResult.Cancelled)
        return true;
    // A parse error after some content has been read only adds a warning. ReadEntry has already
    // dropped any entry the error cut short.
    if (reader.hasError() && !FStopped) {
        // What was read before the damage is kept; the damage is told.
        const QString where = QCoreApplication::translate("Tellico", "line %1").arg(reader.lineNumber());
        if (FResult.Albums.empty() && !seenCollection)
            return Refuse(
                QCoreApplication::translate("Tellico", "cannot be read (%1, %2)").arg(reader.errorString(), where));
        FResult.Warnings << QCoreApplication::translate(
                                "Tellico", "The file is damaged at %1 (%2); the entries before it are read.")
                                .arg(where, reader.errorString());
    }
    // Also reached after a damage warning. Finish runs only when a collection was opened.
    if (!seenCollection)
        return Refuse(QCoreApplication::translate("Tellico", "holds no collection"));
    Finish();
    return true;
}

// Reads up to 1000 <field> definitions and skips the rest. Each is read as a node with a limit of
// 1024. Nameless and "_default" fields add nothing, and a repeated name replaces the earlier
// definition. A non-numeric type becomes 0.
void TReader::ReadFields(QXmlStreamReader& reader)
{
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("field") || FFields.size() >= 1000) {
            reader.skipCurrentElement();
            continue;
        }
        int cut = 0;
        const TNode node = CatalogueXml::ReadNode(reader, 1024, cut);
        const QString name = node.Attributes.value(QLatin1String("name")).toString();
        if (name.isEmpty() || name == QLatin1String("_default"))
            continue;
        TFieldDef def;
        def.Title = node.Attributes.value(QLatin1String("title")).toString().trimmed().left(200);
        def.Type = node.Attributes.value(QLatin1String("type")).toInt();
        for (const TNode& prop : node.Children)
            if (prop.Name == QLatin1String("prop") && prop.Attributes.value(QLatin1String("name")) == QLatin1String("maximum"))
                if (const double max = prop.Text.toDouble(); max >= 1 && max <= 100)
                    def.RatingMax = max;
        FFields.insert(name, def);
    }
}

void TReader::ReadEntry(QXmlStreamReader& reader)
{
    int cut = 0;
    // The id is cut to 20 characters. Without an id, the label uses the entry's 1-based position,
    // for example "entry 3".
    const QString id = reader.attributes().value(QLatin1String("id")).toString().left(20);
    const QString place = id.isEmpty()
                              ? QCoreApplication::translate("Tellico", "entry %1").arg(FResult.Albums.size() + 1)
                              : QCoreApplication::translate("Tellico", "entry %1").arg(id);
    int skipped = 0;
    const TNode entry = CatalogueXml::ReadNode(reader, MaxTextLength, cut, &skipped);
    // Returning before anything is pushed keeps Albums and FStates the same length.
    if (reader.hasError())
        return;  // an entry the file's damage cuts short is not taken
    if (cut > 0)
        LeaveOut(place, QCoreApplication::translate("Tellico", "%1 value(s) longer than %2 characters were cut")
                            .arg(cut)
                            .arg(MaxTextLength));
    if (skipped > 0)
        LeaveOut(place, QCoreApplication::translate("Tellico", "%1 element(s) beyond the reader's limits were left out")
                            .arg(skipped));

    TImportedAlbum album;
    album.Place = place;
    TEntryState state;
    state.Id = id;
    std::map<int, std::vector<QStringList>> discs;  // by number
    QStringList notes;
    QString albumArtist;

    // Maps each child field to an album field, a disc's track rows, or a note line. Tracks are
    // only collected here and built after the loop, so albumArtist is final whatever the field
    // order.
    for (const TNode& node : entry.Children) {
        const TValue value = ValueOf(node, FFields);
        const QString& name = value.Name;
        QString text = ValueText(value);
        if (text.isEmpty())
            continue;
        // The joined text of a multi-valued field can exceed the limit even when each value was
        // within it.
        if (text.size() > MaxTextLength) {
            LeaveOut(place, QCoreApplication::translate("Tellico", "the values of \"%1\" are cut to %2 characters")
                                .arg(TitleOf(name))
                                .arg(MaxTextLength));
            text.truncate(MaxTextLength);
        }
        // Single-valued album fields take the first value. Rows and dates have no Values, so they
        // use the whole text.
        const QString first = value.Values.isEmpty() ? text : value.Values.front();
        // Fields with no album field of their own are kept as "Title: text" lines in the notes.
        const auto note = [&] { notes << TitleOf(name) + QStringLiteral(": ") + text; };

        // Matches "track" and "track" followed by up to two digits; no digits means disc 1.
        // "track0", or a number above MaxDiscs, goes to the notes. Plain values become one-cell
        // rows holding only the title, and several fields for the same disc are appended in order.
        static const QRegularExpression trackField(QStringLiteral("^track(\\d{0,2})$"));
        if (const auto m = trackField.match(name); m.hasMatch()) {
            const int disc = m.captured(1).isEmpty() ? 1 : m.captured(1).toInt();
            if (disc >= 1 && disc <= MaxDiscs && !value.Rows.empty()) {
                auto& rows = discs[disc];
                rows.insert(rows.end(), value.Rows.begin(), value.Rows.end());
            } else if (disc >= 1 && disc <= MaxDiscs) {
                for (const QString& title : value.Values)
                    discs[disc].push_back({title});
            } else {
                note();
            }
            continue;
        }
        if (name == QLatin1String("title")) {
            album.Values[MusicField::Title] = first;
        } else if (name == QLatin1String("artist")) {
            // The whole joined text is used, so several artists become "A; B". It is also kept to
            // compare with the track artists.
            album.Values[MusicField::Artist] = albumArtist = text;
        } else if (name == QLatin1String("label")) {
            album.Values[MusicField::Label] = text;
        } else if (name == QLatin1String("genre")) {
            album.Values[MusicField::Genre] = text;
        } else if (name == QLatin1String("year")) {
            // Only exactly four digits are taken as the year; "1999?" or "c. 1970" goes to the
            // notes.
            if (static const QRegularExpression year(QStringLiteral("^\\d{4}$")); year.match(first).hasMatch())
                album.Values[MusicField::Year] = first;
            else
                note();
        } else if (name == QLatin1String("medium")) {
            const QString medium = first.compare(QLatin1String("Compact Disc"), Qt::CaseInsensitive) == 0
                                       ? QStringLiteral("CD")
                                       : ReleaseSearch::MediumFormat(first);  // "LP" and "7\"" stay as the sleeve says
            album.Values[MusicField::Format] = medium;
        } else if (name == QLatin1String("rating") && TypeOf(name) != TypeLine) {
            bool ok = false;
            const double stars = first.toDouble(&ok);
            const double max = FFields.value(name).RatingMax;
            if (ok && stars > 0 && stars <= max)
                album.Values[MusicField::Rating] = QString::number(std::lround(stars * 100.0 / max));
            else if (!(ok && stars == 0))
                note();
        } else if (name == QLatin1String("comments")) {
            // Tellico keeps a paragraph's line breaks as "<br/>"; the notes keep them as CR LF.
            static const QRegularExpression lineBreak(QStringLiteral("\\s*<br\\s*/?>\\s*"),
                                                      QRegularExpression::CaseInsensitiveOption);
            // The replaced text is cut to MaxTextLength again.
            album.Values[MusicField::Notes] = QString(text).replace(lineBreak, QStringLiteral("\r\n")).left(MaxTextLength);
        } else if (name == QLatin1String("pur_date")) {
            if (const QString date = CatalogueXml::IsoDate(text, false); !date.isEmpty())
                album.Values[MusicField::PurchaseDate] = date;
            else
                note();
        } else if (name == QLatin1String("pur_price")) {
            if (const QString amount = CatalogueXml::Amount(text); !amount.isEmpty())
                album.Values[MusicField::Price] = amount;
            else
                note();
        } else if (name == QLatin1String("cover")) {
            // Only the id is stored here, because <images> may follow the entries; Finish resolves
            // it.
            state.CoverId = first;
        } else if (name == QLatin1String("loaned")) {
            // Any text but exactly "true" counts as not loaned.
            state.LoanedMark = first == QLatin1String("true");
        } else if (name == QLatin1String("id") || name == QLatin1String("cdate") || name == QLatin1String("mdate")) {
            // Tellico's own bookkeeping.
        } else if (TypeOf(name) == TypeImage) {
            LeaveOut(place,
                     QCoreApplication::translate("Tellico", "the image of \"%1\" is not imported (only the cover is)")
                         .arg(TitleOf(name)));
        } else if (TypeOf(name) == TypeCheckbox) {
            if (first == QLatin1String("true"))
                notes << TitleOf(name) + QStringLiteral(": Yes");
        } else {
            note();
        }
    }

    // The map iterates in ascending disc number, and gaps are closed: "track" and "track3" give
    // two discs in that order. A disc whose rows are all blank is still added, with no tracks.
    for (auto& [number, rows] : discs) {
        TImportedDisc disc;
        if (rows.size() > size_t(MaxTracksPerDisc)) {
            LeaveOut(place, QCoreApplication::translate("Tellico",
                                                        "disc %1 has %2 tracks; those after the first %3 are left out")
                                .arg(number)
                                .arg(rows.size())
                                .arg(MaxTracksPerDisc));
            // Tracks are cut per disc, after the report gives the full count.
            rows.resize(MaxTracksPerDisc);
        }
        for (const QStringList& row : rows) {
            if (row.join(QString()).trimmed().isEmpty())
                continue;  // an empty row of the table is no track
            TImportedTrack track;
            // Columns are taken by position: 0 is the title, 1 the artist and 2 the length.
            // QStringList::value yields an empty string for a missing column.
            track.Values[MusicField::Title] = row.value(0).trimmed();
            const QString artist = row.value(1).trimmed();
            // A track by the album's artist inherits it.
            if (!artist.isEmpty() && artist != albumArtist)
                track.Values[MusicField::Artist] = artist;
            if (const QString length = row.value(2).trimmed(); !length.isEmpty()) {
                // A negative result means the length could not be read; the track is kept without
                // a length.
                const int seconds = CatalogueXml::LengthSeconds(length);
                if (seconds >= 0)
                    track.Length = seconds;
                else
                    LeaveOut(place,
                             QCoreApplication::translate("Tellico", "the length \"%1\" of \"%2\" is not a length")
                                 .arg(length.left(40), row.value(0).left(80)));
            }
            disc.Tracks.push_back(std::move(track));
        }
        album.Discs.push_back(std::move(disc));
    }
    // The album and its state are pushed together, so index i in both always refers to the same
    // entry.
    album.NoteLines = notes;
    FResult.Albums.push_back(std::move(album));
    FStates.push_back(state);
}

// Collects each image's base64 text by id. The text is read token by token, so an oversize image
// is never buffered: once the limit is passed, its remaining text is consumed and dropped. For a
// limit of 3,000,000 bytes the bound is 4,000,000 + 375,000 + 4096 characters.
void TReader::ReadImages(QXmlStreamReader& reader)
{
    // Base64 grows by a third, plus line breaks: anything far beyond is no cover of ours.
    const qint64 maxText = MaxImageSize / 3 * 4 + MaxImageSize / 8 + 4096;
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("image")) {
            reader.skipCurrentElement();
            continue;
        }
        const QString id = reader.attributes().value(QLatin1String("id")).toString();
        QByteArray text;
        bool tooLarge = false;
        // Nested elements inside an <image> are skipped, and its end element ends the loop.
        while (!reader.atEnd()) {
            const auto token = reader.readNext();
            if (token == QXmlStreamReader::Characters) {
                if (text.size() + reader.text().size() > maxText)
                    tooLarge = true;
                else
                    text += reader.text().toLatin1();
            } else if (token == QXmlStreamReader::StartElement) {
                reader.skipCurrentElement();
            } else if (token == QXmlStreamReader::EndElement) {
                break;
            }
        }
        // The first image with a given id wins, including one that was too large. An image whose
        // text is blank is not stored, so an entry naming it falls through to the archive lookup
        // in Finish.
        if (id.isEmpty() || FImages.contains(id) || FLargeImages.contains(id))
            continue;
        if (tooLarge)
            FLargeImages.insert(id);
        else if (!text.trimmed().isEmpty())
            FImages.insert(id, text);
    }
}

// Each <borrower> is read as a node with a limit of 4096. Its name is trimmed and cut to 200
// characters, and loan attributes to 100. Loans from all borrowers together are capped at
// MaxAlbums.
void TReader::ReadBorrowers(QXmlStreamReader& reader)
{
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("borrower")) {
            reader.skipCurrentElement();
            continue;
        }
        int cut = 0;
        const TNode borrower = CatalogueXml::ReadNode(reader, 4096, cut);
        const QString name = borrower.Attributes.value(QLatin1String("name")).toString().trimmed().left(200);
        for (const TNode& loan : borrower.Children) {
            if (loan.Name != QLatin1String("loan") || FLoans.size() >= size_t(MaxAlbums))
                continue;
            const auto attribute = [&](const char* key) {
                return loan.Attributes.value(QString::fromLatin1(key)).toString().trimmed().left(100);
            };
            FLoans.push_back({attribute("entryRef"), name, attribute("loanDate"), attribute("dueDate"), loan.Text});
        }
    }
}

// Runs after the whole collection is read. It attaches loans by entry id, then notes loan marks
// and resolves each album's cover.
void TReader::Finish()
{
    QHash<QString, size_t> byId;
    // When several entries share an id, loans go to the first of them.
    for (size_t i = 0; i < FStates.size(); ++i)
        if (!FStates[i].Id.isEmpty() && !byId.contains(FStates[i].Id))
            byId.insert(FStates[i].Id, i);

    for (const TLoan& loan : FLoans) {
        const auto at = byId.constFind(loan.EntryRef);
        if (at == byId.constEnd()) {
            LeaveOut(
                QCoreApplication::translate("Tellico", "loan to %1").arg(loan.Borrower),
                QCoreApplication::translate("Tellico", "the entry %1 it names is not in the file").arg(loan.EntryRef));
            continue;
        }
        // Valid because FStates and FResult.Albums have the same length and order.
        TImportedAlbum& album = FResult.Albums[*at];
        // The first loan for an entry, in file order, is the one imported.
        if (album.Values.contains(MusicField::LoanedTo)) {
            LeaveOut(
                album.Place,
                QCoreApplication::translate("Tellico", "a second loan (to %1) is not imported").arg(loan.Borrower));
            continue;
        }
        album.Values[MusicField::LoanedTo] = loan.Borrower;
        // A date IsoDate can read fills the field; an unreadable one is kept as a note rather than
        // lost.
        if (const QString on = CatalogueXml::IsoDate(loan.LoanDate, false); !on.isEmpty())
            album.Values[MusicField::LoanedOn] = on;
        else if (!loan.LoanDate.isEmpty())
            album.NoteLines << QStringLiteral("Loaned on: ") + loan.LoanDate;
        if (const QString due = CatalogueXml::IsoDate(loan.DueDate, false); !due.isEmpty())
            album.Values[MusicField::Due] = due;
        else if (!loan.DueDate.isEmpty())
            album.NoteLines << QStringLiteral("Due: ") + loan.DueDate;
        if (!loan.Note.isEmpty())
            album.NoteLines << QStringLiteral("Loan note: ") + loan.Note;
    }

    for (size_t i = 0; i < FStates.size(); ++i) {
        const TEntryState& state = FStates[i];
        TImportedAlbum& album = FResult.Albums[i];
        // The "loaned" checkbox only adds a note when no real loan was attached.
        if (state.LoanedMark && !album.Values.contains(MusicField::LoanedTo))
            album.NoteLines << TitleOf(QStringLiteral("loaned")) + QStringLiteral(": Yes");
        // Resolves covers in this order: too large, embedded base64, "images/<id>" in the zip
        // archive, and otherwise reported as missing.
        if (state.CoverId.isEmpty())
            continue;
        if (FLargeImages.contains(state.CoverId)) {
            LeaveOut(album.Place,
                     QCoreApplication::translate("Tellico", "the cover is larger than %1 bytes").arg(MaxImageSize));
            continue;
        }
        const auto embedded = FImages.constFind(state.CoverId);
        if (embedded != FImages.constEnd()) {
            QByteArray base64 = *embedded;
            // Tellico's base64 is wrapped over lines, and strict decoding would reject the
            // whitespace.
            base64.replace('\n', "").replace('\r', "").replace(' ', "").replace('\t', "");
            const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                LeaveOut(album.Place, QCoreApplication::translate("Tellico", "the cover \"%1\" is damaged (not base64)")
                                          .arg(state.CoverId.left(80)));
            else if (decoded.decoded.size() > MaxImageSize)
                LeaveOut(album.Place,
                         QCoreApplication::translate("Tellico", "the cover is larger than %1 bytes").arg(MaxImageSize));
            else
                album.CoverBytes = decoded.decoded;
            continue;
        }
        // Covers in a zip archive are looked up under images/ by the same id.
        const QString inArchive = QStringLiteral("images/") + state.CoverId;
        if (FZip && FZip->Contains(inArchive)) {
            QByteArray bytes;
            // The size limit is passed to the archive read, so an oversize cover fails here and is
            // reported with the archive's error.
            if (FZip->Read(inArchive, MaxImageSize, bytes))
                album.CoverBytes = bytes;
            else
                LeaveOut(album.Place, QCoreApplication::translate("Tellico", "the cover %1").arg(FZip->Error()));
            continue;
        }
        LeaveOut(album.Place,
                 QCoreApplication::translate(
                     "Tellico", "the cover \"%1\" is not in the file (Tellico may keep it in its own folder)")
                     .arg(state.CoverId.left(80)));
    }
}

} // namespace

// Entry point for a whole file already in memory. The zip object lives on the stack for the whole
// Read, so FZip stays valid through Finish.
bool ReadBytes(const QByteArray& bytes, TImportResult& result, const TProgressFn& progress)
{
    if (bytes.size() > MaxFileSize) {
        result.Error = QCoreApplication::translate("Tellico", "is larger than %1 bytes").arg(MaxFileSize);
        return false;
    }
    if (TZipArchive::LooksLikeZip(bytes)) {
        TZipArchive zip;
        if (!zip.OpenBytes(bytes)) {
            result.Error = zip.Error();
            return false;
        }
        if (!zip.Contains(QStringLiteral("tellico.xml"))) {
            result.Error = QCoreApplication::translate(
                "Tellico", "is a zip archive without tellico.xml, so no Tellico collection");
            return false;
        }
        QByteArray xml;
        // tellico.xml is read with the same size limit as a plain file.
        if (!zip.Read(QStringLiteral("tellico.xml"), MaxFileSize, xml)) {
            result.Error = zip.Error();
            return false;
        }
        return TReader(result, progress, &zip).Read(xml);
    }
    return TReader(result, progress, nullptr).Read(bytes);
}

} // namespace Tellico

namespace {

// Registers Tellico collections with the import framework.
class TTellicoSource : public Import::TImportSource
{
public:
    QString Kind() const override { return QStringLiteral("tellico"); }
    QString Caption() const override { return QCoreApplication::translate("Tellico", "Tellico Collection"); }
    QString FileFilter() const override
    {
        return QCoreApplication::translate("Tellico", "Tellico collections (*.tc *.xml)");
    }

    // Returns 100 when the content shows a Tellico file, 1 when only the .tc extension suggests
    // one, and 0 otherwise. A .xml name alone gives 0.
    int Recognise(const QByteArray& head, const QString& fileName) const override
    {
        const bool named = fileName.endsWith(QLatin1String(".tc"), Qt::CaseInsensitive);
        if (TZipArchive::LooksLikeZip(head)) {
            // Tellico writes tellico.xml first: its name is in the first local header.
            if (head.contains("tellico.xml"))
                return 100;
            return named ? 1 : 0;
        }
        const QString root = CatalogueXml::RootElement(head);
        if (root == QLatin1String("tellico") || root == QLatin1String("bookcase"))
            return 100;
        return named ? 1 : 0;
    }

    // The import options are not used. The file is read into memory and parsed by ReadBytes.
    bool Read(const QString& fileName, const Import::TImportOptions&, Import::TImportResult& result,
              const Import::TProgressFn& progress) override
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            result.Error = QCoreApplication::translate("Tellico", "cannot be opened: %1").arg(file.errorString());
            return false;
        }
        if (file.size() > Import::MaxFileSize) {
            result.Error = QCoreApplication::translate("Tellico", "is larger than %1 bytes").arg(Import::MaxFileSize);
            return false;
        }
        // Reading one byte more than the limit lets ReadBytes refuse a file that grew after the
        // size check.
        return Tellico::ReadBytes(file.read(Import::MaxFileSize + 1), result, progress);
    }
};

} // namespace

// Returns a new source that the caller owns.
std::unique_ptr<Import::TImportSource> MakeTellicoSource()
{
    return std::make_unique<TTellicoSource>();
}
