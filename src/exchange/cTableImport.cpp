// Spreadsheets and text tables into album records: the columns' fields,
// values as people type them, rows into albums.

#include "exchange/cTableImport.h"
#include "Music/cMusicData.h"
#include "exchange/cZipArchive.h"
#include "platform/cSettingsStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace Table {

namespace {

using namespace MusicField;

// How a field's values are read.
enum class TValueKind { Text, Year, Date, Amount, Rating, Length, Boolean, Number, Code };

// One row of the field table: the field id, its caption in source form (QT_TRANSLATE_NOOP only
// marks it for translation) and the kind that picks the parser ReadRow applies to the column's
// values.
struct TFieldInfo
{
    int Field;
    const char* Caption;
    TValueKind Kind;
};

// The order here is the order FieldChoices offers the fields in. InfoOf searches it from the top,
// so the first row for an id wins. An id with no row here counts as unknown: ColumnFields,
// RememberedFields and ReadRow all reject or skip it.
const TFieldInfo Fields[] = {
    {Ignore, QT_TRANSLATE_NOOP("Table", "(not imported)"), TValueKind::Text},
    {Artist, QT_TRANSLATE_NOOP("Table", "Artist"), TValueKind::Text},
    {Title, QT_TRANSLATE_NOOP("Table", "Album Title"), TValueKind::Text},
    {Year, QT_TRANSLATE_NOOP("Table", "Year"), TValueKind::Year},
    {Label, QT_TRANSLATE_NOOP("Table", "Label"), TValueKind::Text},
    {LabelNumber, QT_TRANSLATE_NOOP("Table", "Catalogue Number"), TValueKind::Text},
    {Format, QT_TRANSLATE_NOOP("Table", "Format"), TValueKind::Text},
    {Barcode, QT_TRANSLATE_NOOP("Table", "Barcode"), TValueKind::Code},
    {Genre, QT_TRANSLATE_NOOP("Table", "Genre"), TValueKind::Text},
    {Notes, QT_TRANSLATE_NOOP("Table", "Notes"), TValueKind::Text},
    {Location, QT_TRANSLATE_NOOP("Table", "Location"), TValueKind::Text},
    {Price, QT_TRANSLATE_NOOP("Table", "Price"), TValueKind::Amount},
    {PurchaseDate, QT_TRANSLATE_NOOP("Table", "Purchase Date"), TValueKind::Date},
    {Store, QT_TRANSLATE_NOOP("Table", "Store"), TValueKind::Text},
    {Owner, QT_TRANSLATE_NOOP("Table", "Owner"), TValueKind::Text},
    {Rating, QT_TRANSLATE_NOOP("Table", "Rating"), TValueKind::Rating},
    {Length, QT_TRANSLATE_NOOP("Table", "Length"), TValueKind::Length},
    {Status, QT_TRANSLATE_NOOP("Table", "Status"), TValueKind::Text},
    {MediaCondition, QT_TRANSLATE_NOOP("Table", "Media Condition"), TValueKind::Text},
    {SleeveCondition, QT_TRANSLATE_NOOP("Table", "Sleeve Condition"), TValueKind::Text},
    {LoanedTo, QT_TRANSLATE_NOOP("Table", "Loaned To"), TValueKind::Text},
    {LoanedOn, QT_TRANSLATE_NOOP("Table", "Loaned On"), TValueKind::Date},
    {Due, QT_TRANSLATE_NOOP("Table", "Due"), TValueKind::Date},
    {Value, QT_TRANSLATE_NOOP("Table", "Value"), TValueKind::Amount},
    {ValuedOn, QT_TRANSLATE_NOOP("Table", "Valued On"), TValueKind::Date},
    {ReleaseDetails, QT_TRANSLATE_NOOP("Table", "Release Details"), TValueKind::Text},
    {RecordingDate, QT_TRANSLATE_NOOP("Table", "Recording Date"), TValueKind::Date},
    {Producer, QT_TRANSLATE_NOOP("Table", "Producer"), TValueKind::Text},
    {Engineer, QT_TRANSLATE_NOOP("Table", "Engineer"), TValueKind::Text},
    {Studio, QT_TRANSLATE_NOOP("Table", "Studio"), TValueKind::Text},
    {Conductor, QT_TRANSLATE_NOOP("Table", "Conductor"), TValueKind::Text},
    {Orchestra, QT_TRANSLATE_NOOP("Table", "Orchestra"), TValueKind::Text},
    {Soloists, QT_TRANSLATE_NOOP("Table", "Soloists"), TValueKind::Text},
    {Tourname, QT_TRANSLATE_NOOP("Table", "Tourname"), TValueKind::Text},
    {Live, QT_TRANSLATE_NOOP("Table", "Live"), TValueKind::Boolean},
    {Mono, QT_TRANSLATE_NOOP("Table", "Mono"), TValueKind::Boolean},
    {Rare, QT_TRANSLATE_NOOP("Table", "Rare"), TValueKind::Boolean},
    {InCollection, QT_TRANSLATE_NOOP("Table", "In Collection"), TValueKind::Boolean},
    {AlbumText1, QT_TRANSLATE_NOOP("Table", "Album Text1"), TValueKind::Text},
    {AlbumText2, QT_TRANSLATE_NOOP("Table", "Album Text2"), TValueKind::Text},
    {AlbumLookup1, QT_TRANSLATE_NOOP("Table", "Album Lookup1"), TValueKind::Text},
    {AlbumLookup2, QT_TRANSLATE_NOOP("Table", "Album Lookup2"), TValueKind::Text},
    {TrackTitle, QT_TRANSLATE_NOOP("Table", "Track Title"), TValueKind::Text},
    {TrackArtist, QT_TRANSLATE_NOOP("Table", "Track Artist"), TValueKind::Text},
    {TrackLength, QT_TRANSLATE_NOOP("Table", "Track Length"), TValueKind::Length},
    {TrackNumber, QT_TRANSLATE_NOOP("Table", "Track Number"), TValueKind::Number},
    {TrackSongwriter, QT_TRANSLATE_NOOP("Table", "Songwriter"), TValueKind::Text},
    {DiscNumber, QT_TRANSLATE_NOOP("Table", "Disc Number"), TValueKind::Number},
    {DiscTitle, QT_TRANSLATE_NOOP("Table", "Disc Title"), TValueKind::Text},
};

// Linear search of Fields. It returns nullptr for an id without a row, and every caller treats
// that as "not a field this import can fill".
const TFieldInfo* InfoOf(int field)
{
    for (const TFieldInfo& info : Fields)
        if (info.Field == field)
            return &info;
    return nullptr;
}

// A field's caption as messages show it, in the user's language.
QString ShownCaption(int field)
{
    // The caption is translated at each call, so messages follow the current language. An unknown
    // field gives an empty caption.
    const TFieldInfo* info = InfoOf(field);
    return info ? QCoreApplication::translate("Table", info->Caption) : QString();
}

// A header as compared: lower case, words separated by single spaces,
// punctuation other than '#' and '/' dropped.
QString Folded(const QString& text)
{
    // Worked examples: "  Album--Title " gives "album title", "Cat. No." gives "cat no", and
    // "UPC/EAN" gives "upc/ean". A space is added only before a kept character and never at the
    // start, so the result has no leading, trailing or doubled spaces.
    QString folded;
    folded.reserve(text.size());
    bool space = false;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() || c == u'#' || c == u'/') {
            // A run of dropped characters becomes one space, but only once something has been kept
            // and another kept character follows.
            if (space && !folded.isEmpty())
                folded += u' ';
            space = false;
            folded += c.toLower();
        } else {
            space = true;
        }
    }
    return folded;
}

// Header names people use, folded, and their fields.
const QHash<QString, int>& HeaderNames()
{
    // Built once, on the first call, and shared after that. Keys are folded with Folded, the same
    // way FieldOfName folds a header, so both sides compare alike. QHash::insert replaces, so if
    // two lists held the same folded name, the later add would decide its field.
    static const QHash<QString, int> names = [] {
        QHash<QString, int> n;
        const auto add = [&](int field, std::initializer_list<const char*> list) {
            for (const char* name : list)
                n.insert(Folded(QString::fromUtf8(name)), field);
        };
        add(Artist, {"artist", "artists", "band", "group", "interpret", "interpreter", "performer", "performers",
                     "album artist", "artist/composer", "composer", "musician", "artist name", "künstler"});
        add(Title, {"album", "album title", "album name", "title", "record", "release", "release title", "titel"});
        add(Year, {"year", "released", "release year", "release date", "date released", "jahr", "original year"});
        add(Label, {"label", "record label", "labels", "publisher"});
        add(LabelNumber, {"cat#", "cat #", "cat no", "cat nr", "catno", "catalog", "catalog number", "catalog no",
                          "catalog #", "catalogue", "catalogue number", "catalogue no", "catalog#", "labelnumber",
                          "label number", "catalogue #", "cat number"});
        add(Format, {"format", "media", "medium", "media type", "type", "formats"});
        add(Barcode, {"barcode", "bar code", "upc", "ean", "upc/ean", "ean/upc", "gtin", "upc ean"});
        add(Genre, {"genre", "genres", "style", "styles", "category"});
        add(Notes, {"notes", "note", "comments", "comment", "remarks", "description", "memo"});
        add(Location, {"location", "shelf", "storage", "box", "place", "position on shelf", "shelf location"});
        add(Price, {"price", "paid", "cost", "purchase price", "price paid", "amount paid"});
        add(PurchaseDate, {"purchased", "purchase date", "date purchased", "bought", "date bought", "bought on",
                           "acquired", "date acquired", "date added", "added"});
        add(Store, {"store", "shop", "bought at", "seller", "vendor", "purchased from", "bought from"});
        add(Owner, {"owner", "owned by"});
        add(Rating, {"rating", "stars", "score", "my rating", "rated"});
        add(Length, {"length", "duration", "time", "total time", "running time", "playing time", "runtime"});
        add(Status, {"status"});
        add(MediaCondition, {"condition", "media condition", "grade", "media grade", "disc condition", "vinyl condition",
                             "record condition", "collection media condition"});
        add(SleeveCondition, {"sleeve condition", "sleeve grade", "cover condition", "sleeve", "jacket condition",
                              "collection sleeve condition"});
        add(LoanedTo, {"loaned to", "lent to", "loaned", "borrower", "borrowed by", "on loan to", "loan"});
        add(LoanedOn, {"loaned on", "lent on", "loan date", "date loaned"});
        add(Due, {"due", "due date", "return by", "due back"});
        add(Value, {"value", "worth", "estimated value", "market value", "current value"});
        add(ValuedOn, {"valued on", "value date", "date valued"});
        add(ReleaseDetails, {"release details", "pressing", "edition"});
        add(RecordingDate, {"recording date", "recorded", "date recorded"});
        add(Producer, {"producer", "produced by"});
        add(Engineer, {"engineer"});
        add(Studio, {"studio"});
        add(Conductor, {"conductor"});
        add(Orchestra, {"orchestra"});
        add(Soloists, {"soloists", "soloist"});
        add(Live, {"live"});
        add(Mono, {"mono"});
        add(Rare, {"rare"});
        add(InCollection, {"in collection", "owned"});
        add(TrackTitle, {"track", "track title", "track name", "song", "song title", "song name", "tracks", "piece"});
        add(TrackArtist, {"track artist", "song artist", "track performer"});
        add(TrackLength, {"track length", "track time", "track duration", "song length"});
        add(TrackNumber, {"track #", "track no", "track nr", "track number", "#", "no", "nr", "number", "pos",
                          "position", "tracknumber", "track num"});
        add(TrackSongwriter, {"songwriter", "writer", "written by", "lyricist", "composer of song"});
        add(DiscNumber, {"disc", "disk", "cd", "disc #", "disc no", "disc nr", "disc number", "disk number", "cd #",
                         "cd no", "discnumber", "volume"});
        add(DiscTitle, {"disc title", "disc name", "disk title"});
        return n;
    }();
    return names;
}

const QRegularExpression& DigitsOnly()
{
    // Anchored at both ends, so the whole string must be digits. It is shared by the year,
    // barcode, length and code checks.
    static const QRegularExpression re(QStringLiteral("^\\d+$"));
    return re;
}

// The field a column's values suggest, for a column its header does not name.
int FieldOfValues(const QStringList& values)
{
    // A column is only guessed when every non-empty value has the same kind. Each value counts
    // under the first test it passes, in order: year, barcode, length, amount. So "1999" is a year
    // and never a barcode, "0 42-28 12345 6" compacts to 12 digits and is a barcode, and "245"
    // counts as nothing because lengths need a ':'. An empty or mixed column gives Ignore.
    int years = 0, barcodes = 0, lengths = 0, amounts = 0, count = 0;
    for (const QString& raw : values) {
        const QString v = raw.trimmed();
        if (v.isEmpty())
            continue;
        ++count;
        QString compact = v;
        compact.remove(u' ').remove(u'-');
        // A year here is exactly four digits from 1000 to 2100. Spaces and hyphens are removed
        // only for the barcode test.
        if (v.size() == 4 && DigitsOnly().match(v).hasMatch() && v.toInt() >= 1000 && v.toInt() <= 2100)
            ++years;
        else if ((compact.size() == 12 || compact.size() == 13) && DigitsOnly().match(compact).hasMatch())
            ++barcodes;
        else if (int seconds = 0; v.contains(u':') && ParseLength(v, seconds))
            ++lengths;
        else if (QString amount; (v.contains(QChar(0x20AC)) || v.contains(u'$') || v.contains(QChar(0xA3))) &&
                                 ParseAmount(v, amount))
            ++amounts;
    }
    if (count == 0)
        return Ignore;
    if (years == count)
        return Year;
    if (barcodes == count)
        return Barcode;
    if (lengths == count)
        return Length;
    if (amounts == count)
        return Price;
    return Ignore;
}

QString Trimmed(const QString& text)
{
    return text.trimmed();
}

} // namespace

// ---------------------------------------------------------------- columns

const QList<QPair<int, QString>>& FieldChoices()
{
    // Built once. It pairs each field id with its caption in source form, without translation, in
    // the order of Fields, and includes the "(not imported)" row for Ignore.
    static const QList<QPair<int, QString>> choices = [] {
        QList<QPair<int, QString>> list;
        for (const TFieldInfo& info : Fields)
            list.append({info.Field, QString::fromLatin1(info.Caption)});
        return list;
    }();
    return choices;
}

// The untranslated caption, unlike ShownCaption. It is empty for an id not in Fields.
QString FieldCaption(int field)
{
    const TFieldInfo* info = InfoOf(field);
    return info ? QString::fromLatin1(info->Caption) : QString();
}

// Resolution order: the folded caption of a field, then the words for skipping a column, then the
// list of common header names. An empty name, or one that is only punctuation, gives -1, as does
// any name that is not recognised. Example: "Cat. #" folds to "cat #" and resolves to LabelNumber
// through HeaderNames.
int FieldOfName(const QString& name)
{
    const QString folded = Folded(name);
    if (folded.isEmpty())
        return -1;
    for (const TFieldInfo& info : Fields)
        if (Folded(QString::fromLatin1(info.Caption)) == folded)
            return info.Field;
    // "(not imported)" already matches in the caption loop above, because it folds to "not
    // imported". These words add the other ways of saying it.
    if (folded == u"not imported" || folded == u"ignore" || folded == u"none")
        return Ignore;
    return HeaderNames().value(folded, -1);
}

// One name per column, up to ColumnCount even when the first row is shorter. A blank or missing
// header cell becomes "Column N", counted from 1. Example: an empty third header gives "Column 3".
// Without a header, every column gets such a name.
QStringList ColumnNames(const TTable& table, bool header)
{
    QStringList names;
    const int count = table.ColumnCount();
    for (int c = 0; c < count; ++c) {
        QString name;
        if (header && !table.Rows.empty() && c < table.Rows.front().size())
            name = table.Rows.front()[c].simplified();
        names << (name.isEmpty() ? QStringLiteral("Column %1").arg(c + 1) : name);
    }
    return names;
}

// Each column's field is resolved in three steps: a mapping from options.Columns by column name
// (case-insensitive), then the header through FieldOfName, then the values of up to 200 data rows
// through FieldOfValues. The last step always yields Ignore or a field, so no column ends with -1.
QList<int> ColumnFields(const TTable& table, const Import::TImportOptions& options)
{
    const QStringList names = ColumnNames(table, options.Header);
    QList<int> fields;
    // Header guesses first; "Title" is the track's when another column names the album.
    // Likewise "Artist" beside "Album Artist".
    bool albumColumn = false, albumArtistColumn = false;
    // A pre-scan of all headers, so a "Title" column can become the track title even when the
    // "Album" column comes after it.
    if (options.Header)
        for (const QString& name : names) {
            const QString folded = Folded(name);
            if (folded == u"album" || folded == u"album title" || folded == u"album name")
                albumColumn = true;
            if (folded == u"album artist")
                albumArtistColumn = true;
        }
    // Fields named by the catalogue's track-level ids (as the command line
    // names fields) take the table's track roles; "Title" is the track's
    // when another column is named the album's title.
    const auto named = [&](int id) {
        switch (id) {
        case AlbumTitle:
        case AlbumName:
            return int(Title);
        case Songwriter:
            return int(TrackSongwriter);
        case Position:
            return int(TrackNumber);
        case DiscIndex:
            return int(DiscNumber);
        default:
            return id == Ignore || InfoOf(id) ? id : -1;
        }
    };
    // Once any mapping names the album title, a column mapped to plain Title is taken to be the
    // track's.
    bool albumNamed = false;
    for (auto it = options.Columns.cbegin(); it != options.Columns.cend(); ++it)
        albumNamed = albumNamed || it.value() == AlbumTitle || it.value() == AlbumName;
    const size_t first = options.Header ? 1 : 0;
    for (int c = 0; c < names.size(); ++c) {
        int field = -1;
        // The first matching entry in iteration order wins. A mapping whose id resolves to -1 does
        // not stop the search.
        for (auto it = options.Columns.cbegin(); it != options.Columns.cend(); ++it)
            if (it.key().compare(names[c], Qt::CaseInsensitive) == 0 && named(it.value()) >= 0) {
                field = albumNamed && it.value() == Title ? int(TrackTitle) : named(it.value());
                break;
            }
        // Example: with headers "Album", "Title" and "Artist", "Album" maps to Title through
        // HeaderNames, while "Title" is changed to TrackTitle here.
        if (field < 0 && options.Header) {
            field = FieldOfName(names[c]);
            const QString folded = Folded(names[c]);
            if (albumColumn && (folded == u"title" || folded == u"titel"))
                field = TrackTitle;
            if (albumArtistColumn && (folded == u"artist" || folded == u"performer"))
                field = TrackArtist;
        }
        // Skips the header row and any row too short to reach this column.
        if (field < 0) {
            QStringList values;
            for (size_t r = first; r < table.Rows.size() && values.size() < 200; ++r)
                if (c < table.Rows[r].size())
                    values << table.Rows[r][c];
            field = FieldOfValues(values);
        }
        fields << field;
    }
    // A length beside a track title is the track's.
    if (fields.contains(TrackTitle) && !fields.contains(TrackLength)) {
        const qsizetype at = fields.indexOf(Length);
        if (at >= 0 && !options.Columns.contains(names[at]))
            fields[at] = TrackLength;
    }
    return fields;
}

namespace {

// Uses the first Artist column and the first Title column, trimmed and case-folded, from the raw
// cells rather than from ReadRow's values. The 0x1F separator keeps "ab"+"c" apart from "a"+"bc".
// All rows with neither an artist nor a title share the key that is just the separator.
QString AlbumKey(const QStringList& row, const QList<int>& fields)
{
    QString artist, title;
    for (int c = 0; c < fields.size() && c < row.size(); ++c) {
        if (fields[c] == Artist && artist.isEmpty())
            artist = row[c].trimmed().toCaseFolded();
        else if (fields[c] == Title && title.isEmpty())
            title = row[c].trimmed().toCaseFolded();
    }
    return artist + QChar(0x1F) + title;
}

} // namespace

// Rows are taken as one track each only when both an album title and a track title column exist,
// and some album key appears twice. The scan stops at the first repeat. Example: two rows of
// "Abbey Road" by the same artist give true.
bool GuessTracks(const TTable& table, const QList<int>& fields, bool header)
{
    if (!fields.contains(TrackTitle) || !fields.contains(Title))
        return false;
    QSet<QString> seen;
    for (size_t r = header ? 1 : 0; r < table.Rows.size(); ++r) {
        const QString key = AlbumKey(table.Rows[r], fields);
        if (seen.contains(key))
            return true;
        seen.insert(key);
    }
    return false;
}

namespace {

// The numbers of a date typed with separators: (a, b, c) as written, each
// 1 to 4 digits; false for anything else.
bool DateParts(const QString& text, int& a, int& b, int& c, int& aDigits, int& cDigits)
{
    // The backreference \2 makes both separators the same, so "14/03-2019" fails. The middle part
    // has one or two digits, and a trailing dot is allowed, as in "14.03.2019.". Example:
    // "14.03.19" gives a=14, b=3, c=19, aDigits=2, cDigits=2.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,4})\\s*([./-])\\s*(\\d{1,2})\\s*\\2\\s*(\\d{1,4})\\.?$"));
    const auto match = re.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    a = match.captured(1).toInt();
    b = match.captured(3).toInt();
    c = match.captured(4).toInt();
    aDigits = int(match.capturedLength(1));
    cDigits = int(match.capturedLength(4));
    return true;
}

// A date with the month's English name: "14 Mar 2019", "March 14, 2019".
QDate NamedMonthDate(const QString& text)
{
    // Only English month names or their first three letters, plus "sept". A day that does not
    // exist, such as "31 Feb 2019", gives an invalid QDate, and callers check isValid. ParseDate
    // passes already trimmed text.
    static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2})\\.?\\s*([A-Za-z]{3,9})\\.?,?\\s*(\\d{4})$"));
    static const QRegularExpression monthFirst(QStringLiteral("^([A-Za-z]{3,9})\\.?\\s*(\\d{1,2}),?\\s*(\\d{4})$"));
    static const char* const months[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
    QString day, month, year;
    if (const auto m = dayFirst.match(text); m.hasMatch()) {
        day = m.captured(1), month = m.captured(2), year = m.captured(3);
    } else if (const auto n = monthFirst.match(text); n.hasMatch()) {
        month = n.captured(1), day = n.captured(2), year = n.captured(3);
    } else {
        return {};
    }
    month = month.toLower();
    static const QStringList fullNames = {"january", "february", "march", "april", "may", "june", "july",
                                          "august", "september", "october", "november", "december"};
    for (int i = 0; i < 12; ++i)
        if (month == QLatin1String(months[i]) || month == fullNames[i] || (i == 8 && month == u"sept"))
            return QDate(year.toInt(), i + 1, day.toInt());
    return {};
}

// Numbers of one or two digits pivot at 50: 19 becomes 2019, 75 becomes 1975 and 5 becomes 2005.
// Three or four digits are taken as written.
int FullYear(int year, int digits)
{
    if (digits > 2)
        return year;
    return year < 50 ? 2000 + year : 1900 + year;
}

} // namespace

// Only unambiguous values vote. A first part above 12 with a middle part of 12 or less means day
// first; the reverse means month first. Values whose first part has three or four digits are year
// first and are skipped. Example: "03/25/2020" votes "mdy". A tie, or no votes at all, gives
// "dmy".
QString GuessDateOrder(const QStringList& values)
{
    int dayFirst = 0, monthFirst = 0;
    for (const QString& value : values) {
        int a = 0, b = 0, c = 0, ad = 0, cd = 0;
        if (!DateParts(value, a, b, c, ad, cd) || ad > 2)
            continue;
        if (a > 12 && b <= 12)
            ++dayFirst;
        else if (b > 12 && a <= 12)
            ++monthFirst;
    }
    return monthFirst > dayFirst ? QStringLiteral("mdy") : QStringLiteral("dmy");
}

// Any value ending in '%' decides "100" at once. Otherwise the largest plain number decides: above
// 10 gives "100", above 5 gives "10", otherwise "5". Example: 3, 4.5 and 8 give "10". Text that is
// not a number is ignored, and a comma is read as a decimal sign.
QString GuessRatingScale(const QStringList& values)
{
    double top = 0;
    for (const QString& value : values) {
        const QString v = value.trimmed();
        if (v.endsWith(u'%'))
            return QStringLiteral("100");
        if (v.contains(u'/'))
            continue;  // "4/5" names its scale
        bool ok = false;
        const double number = QString(v).replace(u',', u'.').toDouble(&ok);
        if (ok && std::isfinite(number))
            top = std::max(top, number);
    }
    return top > 10 ? QStringLiteral("100") : top > 5 ? QStringLiteral("10") : QStringLiteral("5");
}

namespace {

// The values of the columns whose fields are read as one of kinds.
QStringList ValuesOfKinds(const TTable& table, const QList<int>& fields, bool header,
                          std::initializer_list<TValueKind> kinds)
{
    // Column by column, so values are grouped by column. Columns whose field is unknown are
    // skipped, and so is the header row.
    QStringList values;
    for (int c = 0; c < fields.size(); ++c) {
        const TFieldInfo* info = InfoOf(fields[c]);
        if (!info || std::find(kinds.begin(), kinds.end(), info->Kind) == kinds.end())
            continue;
        for (size_t r = header ? 1 : 0; r < table.Rows.size(); ++r)
            if (c < table.Rows[r].size())
                values << table.Rows[r][c];
    }
    return values;
}

} // namespace

QString GuessDateOrder(const TTable& table, const QList<int>& fields, bool header)
{
    // Year columns vote too, since they may hold full dates such as "14/03/1999".
    return GuessDateOrder(ValuesOfKinds(table, fields, header, {TValueKind::Date, TValueKind::Year}));
}

QString GuessRatingScale(const TTable& table, const QList<int>& fields, bool header)
{
    return GuessRatingScale(ValuesOfKinds(table, fields, header, {TValueKind::Rating}));
}

// ---------------------------------------------------------------- values

bool ParseDate(const QString& text, const QString& order, QString& iso)
{
    // Tries typed numeric dates, then named months, then ISO timestamps. It accepts only years
    // 1000 to 9999 and writes "yyyy-MM-dd".
    const QString t = text.trimmed();
    int a = 0, b = 0, c = 0, ad = 0, cd = 0;
    QDate date;
    if (DateParts(t, a, b, c, ad, cd)) {
        // A four-digit first part is always year-month-day. The "ymd" order also reads two-digit
        // "19-03-14" that way, giving 2019-03-14. Otherwise a short first part is day or month by
        // order: "03/04/2020" is 4 March for "mdy" and 3 April for "dmy". A three-digit first or
        // last part builds no date and fails.
        if (ad == 4 || (order == u"ymd" && ad <= 2 && cd <= 2))
            date = QDate(ad == 4 ? a : FullYear(a, ad), b, c);
        else if (ad <= 2 && cd != 3)
            date = order == u"mdy" ? QDate(FullYear(c, cd), a, b) : QDate(FullYear(c, cd), b, a);
    } else if (const auto named = NamedMonthDate(t); named.isValid()) {
        date = named;
    } else {
        // An ISO date with a time after it, as a program writes it.
        static const QRegularExpression stamp(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})[T ]\\d{1,2}:\\d{2}(:\\d{2}(\\.\\d+)?)?(Z|[+-]\\d{2}:?\\d{2})?$"));
        if (const auto match = stamp.match(t); match.hasMatch())
            date = QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    }
    if (!date.isValid() || date.year() < 1000 || date.year() > 9999)
        return false;
    iso = date.toString(Qt::ISODate);
    return true;
}

// Four digits are taken as they stand, and only 1000 or later succeeds. Full dates follow; "dmy"
// and "mdy" put the year in the same place, so the first order that parses gives the right year.
bool ParseYear(const QString& text, QString& year)
{
    const QString t = text.trimmed();
    if (t.size() == 4 && DigitsOnly().match(t).hasMatch()) {
        year = t;
        return t.toInt() >= 1000;
    }
    QString iso;
    for (const QString& order : {QStringLiteral("dmy"), QStringLiteral("mdy")})
        if (ParseDate(t, order, iso)) {
            year = iso.left(4);
            return true;
        }
    // "1999 (remastered 2009)", "c. 1975": the first year of the text.
    static const QRegularExpression first(QStringLiteral("(?<!\\d)(1\\d{3}|20\\d{2})(?!\\d)"));
    if (const auto match = first.match(t); match.hasMatch() && t.size() <= 40) {
        year = match.captured(1);
        return true;
    }
    return false;
}

// Produces a plain decimal string with two to four decimals and an optional leading '-'. Along the
// way it strips currency marks, works out the decimal sign and checks the thousands groups. Any
// character it cannot place makes it fail. It also fails for empty text or text longer than 64
// characters.
bool ParseAmount(const QString& text, QString& amount)
{
    QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 64)
        return false;
    bool negative = false;
    // Ledger style "(12.50)" is negative. A minus found later flips the sign again.
    if (t.startsWith(u'(') && t.endsWith(u')')) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    // Currency signs and codes on either side, and spaces of any kind.
    QString digits;
    // One to three letters, with an optional dot, at the start or at the end, such as "EUR 12" or
    // "12 CHF". remove drops every match. The second pass after trimming drops a code the first
    // pass uncovered at an edge.
    static const QRegularExpression code(QStringLiteral("^[A-Za-z]{1,3}\\.?|[A-Za-z]{1,3}\\.?$"));
    t.remove(code);
    t = t.trimmed();
    t.remove(code);
    // Also drops spaces of any kind, the narrow no-break space and both apostrophes, so "1'234"
    // reads as 1234.
    for (const QChar c : t) {
        if (c.category() == QChar::Symbol_Currency || c.isSpace() || c == QChar(0x202F) || c == u'\'' ||
            c == QChar(0x2019))
            continue;
        digits += c;
    }
    // U+2212 is the typographic minus sign.
    if (digits.startsWith(u'-') || digits.startsWith(QChar(0x2212))) {
        negative = !negative;
        digits.remove(0, 1);
    }
    if (digits.startsWith(u'+'))
        digits.remove(0, 1);
    // Example: "1.200,-" is cut at its comma, the later of the two signs, to "1.200". That then
    // reads as 1200, with the dot as a thousands separator.
    if (digits.endsWith(QLatin1String(",-")) || digits.endsWith(QLatin1String(".-")) ||
        digits.endsWith(QLatin1String(",--"))) {
        digits.truncate(digits.lastIndexOf(u',') >= 0 && digits.lastIndexOf(u',') > digits.lastIndexOf(u'.')
                            ? digits.lastIndexOf(u',')
                            : digits.lastIndexOf(u'.'));  // "12,-": twelve, no cents
    } else if (digits.endsWith(u'-')) {  // "12.50-" as some ledgers write it
        negative = !negative;
        digits.chop(1);
    }
    // The decimal sign: the last of '.' and ',' when both are there; one
    // that appears once and is not followed by exactly three digits.
    const qsizetype dot = digits.lastIndexOf(u'.'), comma = digits.lastIndexOf(u',');
    QChar decimal;
    if (dot >= 0 && comma >= 0) {
        decimal = dot > comma ? u'.' : u',';
    } else if (dot >= 0 || comma >= 0) {
        const QChar sign = dot >= 0 ? u'.' : u',';
        const qsizetype at = std::max(dot, comma);
        // "1,500" is fifteen hundred, "0,125" and "1500,125" have a decimal sign.
        const QString before = digits.left(at);
        if (digits.count(sign) == 1 && (digits.size() - at - 1 != 3 || before.isEmpty() || before == u"0" || before.size() > 3))
            decimal = sign;
    }
    QString plain;
    bool seenDecimal = false;
    // Only ASCII digits are kept. Each separator needs a digit before it, exactly three digits
    // after it, and no decimal sign before it. Example: "1.23.4" fails because only "23" follows
    // the first dot.
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const QChar c = digits[i];
        if (c.isDigit() && c.unicode() < 128) {
            plain += c;
        } else if (!decimal.isNull() && c == decimal && !seenDecimal) {
            plain += u'.';
            seenDecimal = true;
        } else if ((c == u'.' || c == u',') && c != decimal && !plain.isEmpty() && !seenDecimal) {
            // a thousands separator: three digits follow it
            qsizetype run = 0;
            while (i + 1 + run < digits.size() && digits[i + 1 + run].isDigit())
                ++run;
            if (run != 3)
                return false;
        } else {
            return false;
        }
    }
    if (plain.isEmpty() || plain == u".")
        return false;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    // The cap keeps value × 10000 below the qint64 limit of about 9.22e18.
    if (!ok || !std::isfinite(value) || value >= 9.0e14)
        return false;
    // Rounds to ten-thousandths, then trims trailing zeros down to two decimals. "12,5" becomes
    // "12.50" and "0.12345" becomes "0.1235". A value that rounds to zero never gets a minus sign.
    const qint64 tenThousandths = std::llround(value * 10000.0);
    QString out = QStringLiteral("%1.%2").arg(tenThousandths / 10000).arg(tenThousandths % 10000, 4, 10, QLatin1Char('0'));
    while (out.endsWith(u'0') && out.size() - out.indexOf(u'.') > 3)
        out.chop(1);
    if (negative && tenThousandths != 0)
        out.prepend(u'-');
    amount = out;
    return true;
}

bool ParseLength(const QString& text, int& seconds)
{
    // Takes "m:ss", or "h:mm:ss" with an hour part. Without hours the minutes may exceed 59, so
    // "75:30" is 4530 seconds. Seconds must stay below 60. A fraction after the seconds is
    // accepted and dropped without rounding. The total may not exceed 999 hours.
    static const QRegularExpression re(QStringLiteral("^(?:(\\d{1,4}):)?(\\d{1,4}):(\\d{1,2})(?:[.,]\\d+)?$"));
    const QString t = text.trimmed();
    if (const auto match = re.match(t); match.hasMatch()) {
        const qint64 h = match.captured(1).toLongLong(), m = match.captured(2).toLongLong(),
                     s = match.captured(3).toLongLong();
        if (s >= 60 || (match.capturedLength(1) > 0 && m >= 60))
            return false;
        const qint64 total = h * 3600 + m * 60 + s;
        if (total > 999 * 3600)
            return false;
        seconds = int(total);
        return true;
    }
    // Plain seconds.
    if (!t.isEmpty() && t.size() <= 7 && DigitsOnly().match(t).hasMatch()) {
        seconds = t.toInt();
        return true;
    }
    return false;
}

// Gives a rating from 0 to 100 in the units of the scale. Example: "4/5" is 80, "7.5" on scale
// "10" is 75, and "3,5" on scale "5" is 70.
bool ParseRating(const QString& text, const QString& scale, int& rating)
{
    QString t = text.trimmed();
    // Stars as typed: "★★★★☆".
    if (!t.isEmpty() && (t.contains(QChar(0x2605)) || t.contains(QChar(0x2606)))) {
        const qsizetype full = t.count(QChar(0x2605));
        for (const QChar c : t)
            if (c != QChar(0x2605) && c != QChar(0x2606) && !c.isSpace())
                return false;
        rating = int(std::min<qsizetype>(full, 5)) * 20;
        return true;
    }
    double top = scale == u"10" ? 10 : scale == u"100" ? 100 : 5;
    if (t.endsWith(u'%')) {
        top = 100;
        t.chop(1);
    } else if (const qsizetype slash = t.indexOf(u'/'); slash > 0) {
        bool ok = false;
        top = t.mid(slash + 1).trimmed().toDouble(&ok);
        if (!ok || !(top == 5 || top == 10 || top == 100))
            return false;
        t = t.left(slash);
    }
    bool ok = false;
    const double value = t.trimmed().replace(u',', u'.').toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0 || value > top)
        return false;
    rating = int(std::lround(value * 100.0 / top));
    return true;
}

bool ParseBoolean(const QString& text, bool& value)
{
    // Compared in lower case, so "YES" and "Ja" count. Anything outside both lists fails,
    // including empty text.
    const QString t = text.trimmed().toLower();
    static const QStringList yes = {QStringLiteral("yes"), QStringLiteral("y"), QStringLiteral("true"),
                                    QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("ja"),
                                    QStringLiteral("oui"), QStringLiteral("wahr"), QStringLiteral("\u2713")};
    static const QStringList no = {QStringLiteral("no"), QStringLiteral("n"), QStringLiteral("false"),
                                   QStringLiteral("0"), QStringLiteral("nein"), QStringLiteral("non"),
                                   QStringLiteral("falsch"), QStringLiteral("-")};
    if (yes.contains(t))
        value = true;
    else if (no.contains(t))
        value = false;
    else
        return false;
    return true;
}

// ---------------------------------------------------------------- remembered

namespace {

const QString RememberedSection = QStringLiteral("Import\\Spreadsheet Columns");

// SHA-1 in hex over the simplified, case-folded names joined by 0x1F. Headers that differ only in
// case or spacing share a key, while a different column order gives a different key. Tables
// without a header get "Column N" names from ColumnNames, so all such tables with the same column
// count share one key.
QString HeaderKey(const QStringList& names)
{
    QStringList folded;
    for (const QString& name : names)
        folded << name.simplified().toCaseFolded();
    return QString::fromLatin1(
        QCryptographicHash::hash(folded.join(QChar(0x1F)).toUtf8(), QCryptographicHash::Sha1).toHex());
}

} // namespace

// All or nothing. An empty list is returned when the entry is missing, when its count differs from
// the number of columns, or when any part is not a whole number for Ignore or a field in Fields.
QList<int> RememberedFields(const TSettingsStore& store, const QStringList& columnNames)
{
    const QString stored = store.ReadString(RememberedSection, HeaderKey(columnNames));
    if (stored.isEmpty())
        return {};
    const QStringList parts = stored.split(u',');
    if (parts.size() != columnNames.size())
        return {};
    QList<int> fields;
    for (const QString& part : parts) {
        bool ok = false;
        const int field = part.toInt(&ok);
        if (!ok || !(field == Ignore || InfoOf(field)))
            return {};
        fields << field;
    }
    return fields;
}

// Stores the ids joined by commas under the header's key. Nothing is written for no columns or for
// a count that differs, which keeps the count check in RememberedFields meaningful.
void RememberFields(TSettingsStore& store, const QStringList& columnNames, const QList<int>& fields)
{
    if (columnNames.isEmpty() || fields.size() != columnNames.size())
        return;
    QStringList parts;
    for (const int field : fields)
        parts << QString::number(field);
    store.WriteString(RememberedSection, HeaderKey(columnNames), parts.join(u','));
}

// ---------------------------------------------------------------- albums

namespace {

// One row's readings. Album maps field ids to values. A Disc of 0 means none was given, and
// MakeAlbums then uses disc 1. NoteLines holds album lengths and second columns of a field.
struct TRowValues
{
    QMap<int, QString> Album;
    Import::TImportedTrack Track;
    bool HasTrack = false;
    int Disc = 0;
    QString DiscTitle;
    QStringList NoteLines;
    QStringList Warnings;  // values left out of a row that is imported
};

// Reads a row's values; false with reason when one cannot be read.
bool ReadRow(const QStringList& row, const QList<int>& fields, const QStringList& names, const QString& dateOrder,
             const QString& ratingScale, TRowValues& out, QString& reason)
{
    // Only cells that have both a field and a value are read, and empty cells are skipped, so they
    // never fail. The first value that cannot be read rejects the whole row. out may be
    // half-filled by then, and MakeAlbums discards it.
    for (int c = 0; c < fields.size() && c < row.size(); ++c) {
        const int field = fields[c];
        const TFieldInfo* info = InfoOf(field);
        const QString raw = Trimmed(row[c]);
        if (field == Ignore || !info || raw.isEmpty())
            continue;
        QString value;
        // what: the whole message, "%1 \"%2\" in column \"%3\" is not ...".
        const auto bad = [&](const char* what) {
            reason = QCoreApplication::translate("Table", what).arg(ShownCaption(field), raw.left(60), names.value(c));
            return false;
        };
        switch (info->Kind) {
        case TValueKind::Text:
            value = raw;
            break;
        case TValueKind::Code: {
            QString compact = raw;
            compact.remove(u' ').remove(u'-');
            // A spreadsheet that showed a long number as "5.01235E+12" saved
            // it so: its digits are lost, and such a code is none.
            static const QRegularExpression exponent(QStringLiteral("^\\d+([.,]\\d+)?[eE]\\+?\\d+$"));
            if (exponent.match(compact).hasMatch()) {
                out.Warnings << QCoreApplication::translate(
                                    "Table",
                                    "%1 \"%2\" in column \"%3\" lost its digits to the spreadsheet and is left out")
                                    .arg(ShownCaption(field), raw.left(60), names.value(c));
                // Only this value is dropped. The row is still imported, and the warning is
                // reported beside its place in the table.
                continue;
            }
            // Spaces and hyphens are removed only when what remains is all digits. A code such as
            // "ABC-123" is kept as typed.
            value = DigitsOnly().match(compact).hasMatch() ? compact : raw;
            break;
        }
        case TValueKind::Year:
            if (!ParseYear(raw, value))
                return bad(QT_TRANSLATE_NOOP("Table", "%1 \"%2\" in column \"%3\" is not a year"));
            break;
        case TValueKind::Date:
            if (!ParseDate(raw, dateOrder, value))
                return bad(QT_TRANSLATE_NOOP("Table", "%1 \"%2\" in column \"%3\" is not a date"));
            break;
        case TValueKind::Amount:
            if (!ParseAmount(raw, value))
                return bad(QT_TRANSLATE_NOOP("Table", "%1 \"%2\" in column \"%3\" is not an amount"));
            // A price paid or a value is never below zero (the collection cannot hold one).
            if (value.startsWith(u'-'))
                return bad(QT_TRANSLATE_NOOP("Table", "%1 \"%2\" in column \"%3\" is below zero"));
            break;
        case TValueKind::Rating: {
            int rating = 0;
            if (!ParseRating(raw, ratingScale, rating))
                return bad(QT_TRANSLATE_NOOP("Table", "%1 \"%2\" in column \"%3\" is not a rating"));
            value = QString::number(rating);
            break;
        }
        case TValueKind::Length: {
            int seconds = 0;
            if (!ParseLength(raw, seconds))
                return bad(QT_TRANSLATE_NOOP("Table", "%1 \"%2\" in column \"%3\" is not a length"));
            // The continue below skips the second switch, so an album-level length never reaches
            // Album. It is kept in the notes as "column: " followed by FormatLength's text.
            if (field == TrackLength) {
                out.Track.Length = seconds;
                out.HasTrack = true;
            } else {
                // An album's length is its tracks'; the length typed is kept in the notes.
                out.NoteLines << names.value(c) + QStringLiteral(": ") + FormatLength(seconds);
            }
            continue;
        }
        case TValueKind::Boolean: {
            bool yes = false;
            if (!ParseBoolean(raw, yes))
                return bad(QT_TRANSLATE_NOOP("Table", "%1 \"%2\" in column \"%3\" is not yes or no"));
            value = yes ? QStringLiteral("Yes") : QStringLiteral("No");
            break;
        }
        case TValueKind::Number: {
            // "3", "3/12", "03": the number before anything else; side
            // letters ("A1") keep the order given.
            static const QRegularExpression number(QStringLiteral("^(\\d{1,4})(\\s*(/|of)\\s*\\d{1,4})?$"));
            // Examples: "3", "03", "3/12" and "3 of 12" all give 3. A track number that does not
            // match, such as "A1", gives 0, which keeps the disc's tracks in file order later. A
            // disc number must match and lie from 1 to 99.
            const auto match = number.match(raw);
            int n = match.hasMatch() ? match.captured(1).toInt() : 0;
            if (field == DiscNumber) {
                if (!match.hasMatch() || n < 1 || n > 99)
                    return bad(
                        QT_TRANSLATE_NOOP("Table", "%1 \"%2\" in column \"%3\" is not a disc number from 1 to 99"));
                out.Disc = n;
            } else {
                out.Track.Position = n;
                out.HasTrack = true;
            }
            continue;
        }
        }
        // Track columns are stored under the album field ids Title, Artist and Songwriter inside
        // Track.Values.
        switch (field) {
        case TrackTitle:
            out.Track.Values[Title] = value;
            out.HasTrack = true;
            break;
        case TrackArtist:
            out.Track.Values[Artist] = value;
            out.HasTrack = true;
            break;
        case TrackSongwriter:
            out.Track.Values[Songwriter] = value;
            out.HasTrack = true;
            break;
        case DiscTitle:
            out.DiscTitle = value;
            break;
        default:
            // The first non-empty value of a field is kept. Further Notes columns are joined by
            // newlines. Any other repeated field goes to the notes as "column: raw", using the
            // value as typed, not as parsed.
            if (out.Album.contains(field) && !out.Album[field].isEmpty()) {
                // A second column of the same field: notes add up, others go to the notes.
                if (field == Notes)
                    out.Album[field] += u'\n' + value;
                else
                    out.NoteLines << names.value(c) + QStringLiteral(": ") + raw;
            } else {
                out.Album[field] = value;
            }
        }
    }
    return true;
}

} // namespace

// Resolves column fields, names, track mode, date order and rating scale once, then reads each
// data row. Rows become separate albums, or, in track mode, tracks of the album sharing their
// artist and title. After all rows, each disc's tracks are sorted when every track is numbered.
void MakeAlbums(const TTable& table, const Import::TImportOptions& options, Import::TImportResult& result,
                const Import::TProgressFn& progress)
{
    const QList<int> fields = ColumnFields(table, options);
    const QStringList names = ColumnNames(table, options.Header);
    // With TracksGuess set, GuessTracks decides. Otherwise options.Tracks is used as given.
    const bool tracks = options.TracksGuess ? GuessTracks(table, fields, options.Header) : options.Tracks;
    const size_t first = options.Header ? 1 : 0;

    // The date order and the rating scale, from the values when not chosen.
    const QString dateOrder = options.DateOrder.isEmpty() ? GuessDateOrder(table, fields, options.Header) : options.DateOrder;
    const QString ratingScale =
        options.RatingScale.isEmpty() ? GuessRatingScale(table, fields, options.Header) : options.RatingScale;
    // Only a warning: rows are still read, and the check further down leaves out those without a
    // title or artist.
    if (!fields.contains(Title) && !fields.contains(Artist))
        result.Warnings << QCoreApplication::translate("Table", "No column goes to the album title or the artist.");
    result.Warnings << table.Warnings;

    // Holds positions in result.Albums rather than pointers, so entries stay usable as albums are
    // added.
    QHash<QString, size_t> albumOfKey;  // one row one track: albums by artist and title
    const size_t total = table.Rows.size();
    for (size_t r = first; r < total; ++r) {
        // Checked every 256 rows. A false return cancels, keeping the albums built so far but
        // skipping the track sort and the final progress call.
        if (progress && (r % 256 == 0) && !progress(qint64(r), qint64(total))) {
            result.Cancelled = true;
            return;
        }
        TRowValues row;
        QString reason;
        if (!ReadRow(table.Rows[r], fields, names, dateOrder, ratingScale, row, reason)) {
            result.LeftOut.push_back({table.PlaceOf(r), reason});
            continue;
        }
        // A row with no album title or artist is left out with a reason when it held anything.
        // Fully empty rows are skipped without one. In track mode a row with a track still goes
        // on, under the key shared by rows with no artist or title.
        if (row.Album.value(Title).isEmpty() && row.Album.value(Artist).isEmpty() &&
            (!tracks || !row.HasTrack)) {
            if (!row.Album.isEmpty() || row.HasTrack)
                result.LeftOut.push_back(
                    {table.PlaceOf(r), QCoreApplication::translate("Table", "the row has no album title or artist")});
            continue;
        }
        Import::TImportedAlbum* album = nullptr;
        if (tracks) {
            const QString key = AlbumKey(table.Rows[r], fields);
            // A later row only fills values the album still lacks, so the first non-empty value of
            // each field wins.
            if (const auto found = albumOfKey.constFind(key); found != albumOfKey.constEnd()) {
                album = &result.Albums[found.value()];
                // Values the album's first rows left empty.
                for (auto it = row.Album.cbegin(); it != row.Album.cend(); ++it)
                    if (album->Values.value(it.key()).isEmpty())
                        album->Values[it.key()] = it.value();
            } else {
                // The album limit is checked only when a new album would be started. Rows that add
                // tracks to an existing album are still taken.
                if (result.Albums.size() >= size_t(Import::MaxAlbums)) {
                    result.LeftOut.push_back(
                        {table.PlaceOf(r),
                         QCoreApplication::translate("Table", "more than %1 albums").arg(Import::MaxAlbums)});
                    continue;
                }
                albumOfKey.insert(key, result.Albums.size());
            }
        } else if (result.Albums.size() >= size_t(Import::MaxAlbums)) {
            result.LeftOut.push_back(
                {table.PlaceOf(r), QCoreApplication::translate("Table", "more than %1 albums").arg(Import::MaxAlbums)});
            continue;
        }
        // A new album takes this row's values and this row's place in the table.
        if (!album) {
            result.Albums.emplace_back();
            album = &result.Albums.back();
            album->Values = row.Album;
            album->Place = table.PlaceOf(r);
        }
        // Rows of one album's tracks repeat its album-level lines: each is kept once.
        for (const QString& line : row.NoteLines)
            if (!album->NoteLines.contains(line))
                album->NoteLines << line;
        for (const QString& warning : row.Warnings)
            result.Warnings << table.PlaceOf(r) + QStringLiteral(": ") + warning;
        if (row.HasTrack) {
            // A track without a disc number goes to disc 1. Discs grows to the number given, so a
            // lone disc 3 also creates empty discs 1 and 2. A disc's title comes from the first of
            // its rows that has one.
            const size_t disc = size_t(std::max(row.Disc, 1));
            if (album->Discs.size() < disc)
                album->Discs.resize(disc);
            Import::TImportedDisc& target = album->Discs[disc - 1];
            if (target.Title.isEmpty())
                target.Title = row.DiscTitle;
            // A track artist who is the album's artist is not repeated on the track.
            if (row.Track.Values.value(Artist).compare(album->Values.value(Artist), Qt::CaseInsensitive) == 0)
                row.Track.Values.remove(Artist);
            target.Tracks.push_back(std::move(row.Track));
        }
    }
    // Tracks by their numbers when every track of a disc has one.
    for (Import::TImportedAlbum& album : result.Albums)
        for (Import::TImportedDisc& disc : album.Discs) {
            // A disc is sorted only when every track has a number above zero. stable_sort keeps
            // file order among equal numbers, and an empty disc passes unchanged.
            const bool numbered = std::all_of(disc.Tracks.begin(), disc.Tracks.end(),
                                              [](const Import::TImportedTrack& t) { return t.Position > 0; });
            if (numbered)
                std::stable_sort(disc.Tracks.begin(), disc.Tracks.end(),
                                 [](const Import::TImportedTrack& a, const Import::TImportedTrack& b) {
                                     return a.Position < b.Position;
                                 });
        }
    if (progress)
        progress(qint64(total), qint64(total));
}

} // namespace Table

// ---------------------------------------------------------------- the kind

QString TTableSource::Kind() const { return QStringLiteral("table"); }

// The name shown for this source, in the user's language.
QString TTableSource::Caption() const
{
    return QCoreApplication::translate("Table", "Spreadsheet");
}

QString TTableSource::FileFilter() const
{
    return QCoreApplication::translate("Table", "Spreadsheets (*.csv *.tsv *.tab *.txt *.ods *.xlsx)");
}

// Gives a confidence score, higher meaning surer. A zip holding the OpenDocument spreadsheet
// mimetype, but not its template, or showing workbook parts, gives 90. A zip with only an .ods or
// .xlsx name gives 10. Other data with NUL bytes that is not UTF-16 text gives 0. A .csv, .tsv or
// .tab name gives 50 without looking at content. A .txt gives 20 only when the guessed delimiter
// occurs in it.
int TTableSource::Recognise(const QByteArray& head, const QString& fileName) const
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (TZipArchive::LooksLikeZip(head)) {
        if (head.contains("application/vnd.oasis.opendocument.spreadsheet") && !head.contains("template"))
            return 90;
        if (head.contains("xl/workbook.xml") || (head.contains("[Content_Types].xml") && head.contains("xl/")))
            return 90;
        return suffix == u"ods" || suffix == u"xlsx" ? 10 : 0;
    }
    if (!Table::IsUtf16Text(head) && head.contains('\0'))
        return 0;
    if (suffix == u"csv" || suffix == u"tsv" || suffix == u"tab")
        return 50;
    if (suffix == u"txt") {
        const QString text = Table::DecodeText(head);
        const QChar delimiter = Table::GuessDelimiter(text);
        return text.contains(delimiter) ? 20 : 0;  // plain words: told by --as table only
    }
    return 0;
}

// Returns false only when the file cannot be read, with result.Error built from the file's name
// and ReadTableFile's error. A cancelled run or rows left out still return true, and result
// carries those.
bool TTableSource::Read(const QString& fileName, const Import::TImportOptions& options, Import::TImportResult& result,
                        const Import::TProgressFn& progress)
{
    Table::TTable table;
    QString error;
    if (!Table::ReadTableFile(fileName, options.Sheet, options.Delimiter, table, error)) {
        result.Error =
            QCoreApplication::translate("Table", "The file %1 %2.").arg(QFileInfo(fileName).fileName(), error);
        return false;
    }
    Table::MakeAlbums(table, options, result, progress);
    return true;
}

// Creates the table source as the generic import source type.
std::unique_ptr<Import::TImportSource> MakeTableSource() { return std::make_unique<TTableSource>(); }
