/*
 * Reads a Discogs collection or wantlist CSV export into the music root as new albums, then fills
 * in the albums that carry a Discogs release line from MusicBrainz. Csv::Parse turns the file text
 * into records. The Discogs helpers turn single fields into album values: names, format, grades,
 * rating and release id. TImportDiscogs::Run checks the header, skips rows whose copies the
 * database already holds, asks about rows held from elsewhere and creates one album per remaining
 * row. AlbumsToComplete picks albums with a release line and no discs, and CompleteFromMusicBrainz
 * searches, matches, fetches and applies a release for each of them.
 */
#include "exchange/cDiscogsImport.h"

#include "Music/cCollectorDesk.h"
#include "Music/cMusicData.h"
#include "cd/cReleaseSearch.h"
#include "platform/cFloatCodec.h"
#include "shell/cGeneral.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

// ---------------------------------------------------------------- CSV

namespace Csv {

// Splits CSV text into records of fields. A quote opens a quoted field only at the start of a
// field, and a doubled quote inside it stands for one quote. CR, LF and CR LF each end a record,
// and a line holding nothing makes no record. Example: text a,"b""c" then CR LF, an empty line,
// then d, gives the records [a, b"c] and [d]. On any failure the records are cleared and error
// names the cause and the line.
bool Parse(const QString& text, std::vector<QStringList>& records, QString& error)
{
    records.clear();
    const qsizetype n = text.size();
    qsizetype i = 0;
    int line = 1;
    QStringList record;
    QString field;
    bool atStart = true;    // nothing of the field read yet
    bool inRecord = false;  // the line holds a character or a separator
    // Clears the records so a failed parse never hands back part of its output; line is the line
    // being read when the failure happened.
    const auto fail = [&](const QString& why) {
        records.clear();
        error = QCoreApplication::translate("Discogs", "%1 (line %2)").arg(why).arg(line);
        return false;
    };
    // Checked after each appended character, so parsing stops at the first character past
    // MaxFieldLength.
    const auto tooLong = [&] { return field.size() > MaxFieldLength; };
    const QString longField =
        QCoreApplication::translate("Discogs", "A field is longer than %1 characters").arg(MaxFieldLength);
    const QString manyFields =
        QCoreApplication::translate("Discogs", "A record has more than %1 fields").arg(MaxFields);
    const QString manyRecords =
        QCoreApplication::translate("Discogs", "The text has more than %1 records").arg(MaxRecords);
    // Ends the field, and with it the record when last; false past a cap.
    const auto endField = [&](bool last, QString& why) {
        // The cap is checked before appending, so a record never holds more than MaxFields fields.
        if (record.size() >= MaxFields) {
            why = manyFields;
            return false;
        }
        record << field;
        field.clear();
        if (!last)
            return true;
        // Only whole records count towards MaxRecords; a failure here drops the record that was
        // just completed.
        if (records.size() >= size_t(MaxRecords)) {
            why = manyRecords;
            return false;
        }
        records.push_back(std::move(record));
        record.clear();
        return true;
    };
    QString why;
    while (i < n) {
        const QChar c = text.at(i++);
        // A quote later in an unquoted field takes the last branch below and is kept as a plain
        // character.
        if (c == u'"' && atStart) {
            // Remembers the opening line, so the error for an unclosed quote points at the line
            // where the field began rather than at the end of the text.
            const int start = line;
            for (;;) {
                if (i >= n) {
                    line = start;
                    return fail(QCoreApplication::translate("Discogs", "The text ends inside a quoted field"));
                }
                const QChar q = text.at(i++);
                if (q == u'"') {
                    // Two quotes in a row inside a quoted field are one literal quote. A single
                    // quote closes the field.
                    if (i < n && text.at(i) == u'"') {
                        field += u'"';
                        ++i;
                        continue;
                    }
                    break;
                }
                // Line ends inside quotes stay part of the field but still advance the line count.
                // For CR LF only the LF counts, so the pair counts once.
                if (q == u'\n' || (q == u'\r' && (i >= n || text.at(i) != u'\n')))
                    ++line;
                field += q;
                if (tooLong())
                    return fail(longField);
            }
            // Characters after the closing quote go on into the same field through the last
            // branch. For example, "ab"cd yields abcd.
            atStart = false;
            inRecord = true;
        } else if (c == u',') {
            if (!endField(false, why))
                return fail(why);
            atStart = true;
            inRecord = true;
        } else if (c == u'\r' || c == u'\n') {
            // CR LF is consumed as one line end, so no empty record appears between CR and LF.
            if (c == u'\r' && i < n && text.at(i) == u'\n')
                ++i;
            // A line that held no character or separator (inRecord false) is skipped and adds no
            // empty record.
            if (inRecord && !endField(true, why))
                return fail(why);
            atStart = true;
            inRecord = false;
            ++line;
        } else {
            field += c;
            atStart = false;
            inRecord = true;
            if (tooLong())
                return fail(longField);
        }
    }
    // Closes the last record when the text does not end with a line end.
    if (inRecord && !endField(true, why))
        return fail(why);
    return true;
}

} // namespace Csv

// ---------------------------------------------------------------- Discogs values

namespace Discogs {

namespace {

// Discogs' disambiguation suffix " (N)" after a name of a list.
QString WithoutSuffixes(const QString& names)
{
    // Removes " (N)" only where the next thing is a list separator (comma, &, / or +), the end, or
    // the word and, feat or vs. Example: "Prince (2), The Band (3) & Foo" becomes "Prince, The
    // Band & Foo". A number in parentheses in the middle of a name, as in "Foo (2) Bar", stays.
    static const QRegularExpression suffix(QStringLiteral("\\s+\\(\\d+\\)(?=\\s*(,|&|/|\\+|$)|\\s+(and|feat|vs)\\b)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return QString(names).remove(suffix).trimmed();
}

} // namespace

QString ArtistName(const QString& artist)
{
    return WithoutSuffixes(artist);
}

QString LabelName(const QString& labels)
{
    // Only the first label of the list is kept, without its suffix.
    return WithoutSuffixes(FirstEntry(labels));
}

QString FirstEntry(const QString& list)
{
    // Takes the text before the first comma. Example: "Columbia, CBS" gives "Columbia". The
    // Discogs placeholder "none", in any case, gives an empty name.
    const QString first = list.section(u',', 0, 0).trimmed();
    return first.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0 ? QString() : first;
}

// Reduces a Discogs format text to the medium name the album gets. Each " + " part contributes its
// first entry, and an optional "Nx" count (1 to 4 digits, so toInt cannot overflow) is removed.
// For a general name the first description that is a size or a box is used instead. A box ends the
// search at once. Only media and size names are kept; when none are, the first named part is
// returned, and the result is empty when no part has a name.
QString FormatOf(const QString& format)
{
    static const QRegularExpression quantity(QStringLiteral("^(\\d{1,4})\\s*x\\s*"), QRegularExpression::CaseInsensitiveOption);
    // Format names that say nothing of the record without their descriptions.
    static const QStringList general = {QStringLiteral("vinyl"), QStringLiteral("all media"), QStringLiteral("shellac")};
    const auto isSize = [](const QString& name) {
        return name.endsWith(u'"') || name == QLatin1String("LP") || name == QLatin1String("EP");
    };
    static const QStringList media = {QStringLiteral("CD"),      QStringLiteral("Vinyl"),   QStringLiteral("Cassette"),
                                      QStringLiteral("SACD"),    QStringLiteral("DVD"),     QStringLiteral("Blu-ray"),
                                      QStringLiteral("MiniDisc"), QStringLiteral("Digital")};
    QStringList kept;
    QString first;
    // Formats are joined by " + "; a plus inside a name ("CD+G") is not a join.
    for (const QString& part : format.split(QStringLiteral(" + "))) {
        const QStringList entries = part.split(u',');
        QString entry = entries.front().trimmed();
        int count = 1;
        if (const QRegularExpressionMatch m = quantity.match(entry); m.hasMatch()) {
            count = m.captured(1).toInt();
            entry.remove(0, m.capturedLength());
        }
        // The entry without its count is mapped through ReleaseSearch::MediumFormat; an empty
        // result means the part is skipped.
        QString name = ReleaseSearch::MediumFormat(entry);
        // "Vinyl, LP" and "All Media, Box": the description names the record.
        if (general.contains(entry.toLower()))
            for (qsizetype i = 1; i < entries.size(); ++i)
                if (const QString described = ReleaseSearch::MediumFormat(entries.at(i));
                    isSize(described) || described == QLatin1String("Box")) {
                    name = described;
                    break;
                }
        if (name == QLatin1String("Box"))
            return name;  // a box is what the sleeve is, whatever it holds
        if (name.isEmpty())
            continue;
        // A count above one is put before the name with ReleaseSearch::CountSign, so "2x" followed
        // by a medium keeps the count in the format name.
        const QString counted = count > 1 ? QString::number(count) + ReleaseSearch::CountSign + name : name;
        if (first.isEmpty())
            first = counted;
        // Names outside the media list and the sizes only serve as the fallback in first.
        if (media.contains(name) || isSize(name))
            kept << counted;
    }
    return kept.isEmpty() ? first : kept.join(QStringLiteral(" + "));
}

// Builds the release details line from the format, the labels and the catalogue numbers. Each list
// is trimmed, its "none" entries are dropped and its duplicates are removed, and the parts are
// joined with "; ". Example: format "LP", labels "EMI (2), EMI" and catalogue "none" give "LP;
// Label: EMI", because both labels come out as "EMI" and the catalogue part is empty.
QString ReleaseDetails(const QString& format, const QString& labels, const QString& catalogNumbers)
{
    const auto entries = [](const QString& list, bool names) {
        QStringList kept;
        for (const QString& entry : list.split(u',')) {
            const QString e = names ? WithoutSuffixes(entry) : entry.trimmed();
            if (!e.isEmpty() && e.compare(QLatin1String("none"), Qt::CaseInsensitive) != 0 && !kept.contains(e))
                kept << e;
        }
        return kept.join(QStringLiteral(", "));
    };
    QStringList parts;
    if (const QString f = format.simplified(); !f.isEmpty())
        parts << f;
    if (const QString l = entries(labels, true); !l.isEmpty())
        parts << QStringLiteral("Label: ") + l;
    if (const QString c = entries(catalogNumbers, false); !c.isEmpty())
        parts << QStringLiteral("Catalog#: ") + c;
    return parts.join(QStringLiteral("; "));
}

// Returns the index of the grade in the list below, or -1. With a parenthesised short form, the
// words and the short form must belong to the same grade. "Near Mint (NM or M-)" gives 1, but
// "Very Good (VG+)" gives -1. A short form alone, as in "(VG+)", is looked up by itself and gives
// 2. Empty text gives -1.
int GradeOf(const QString& condition)
{
    // Each grade's words and short forms, in the order of the sleeve list's defaults.
    static const std::vector<QStringList> grades = {
        {"mint", "m"}, {"near mint", "nm or m-", "nm", "m-"}, {"very good plus", "vg+"}, {"very good", "vg"},
        {"good plus", "g+"}, {"good", "g"}, {"fair", "f"}, {"poor", "p"}, {"generic"}, {"no cover"}};
    // Splits "words (short)" at the last parenthesised group. When the text has no such group, all
    // of it is treated as the words.
    static const QRegularExpression named(QStringLiteral("^(.*?)\\s*\\(([^()]*)\\)$"));
    const QString text = condition.simplified().toLower();
    if (text.isEmpty())
        return -1;
    // "Near Mint (NM or M-)": the words and the short form must agree.
    QString words = text, shortForm;
    if (const QRegularExpressionMatch m = named.match(text); m.hasMatch()) {
        words = m.captured(1);
        shortForm = m.captured(2).trimmed();
    }
    for (size_t g = 0; g < grades.size(); ++g) {
        const QStringList& forms = grades[g];
        if (forms.contains(words) && (shortForm.isEmpty() || forms.contains(shortForm)))
            return int(g);
    }
    // Words that match no grade, with a short form beside them, are not rescued here. Only an
    // empty words part falls back to the short form alone.
    if (words.isEmpty() && !shortForm.isEmpty())
        for (size_t g = 0; g < grades.size(); ++g)
            if (grades[g].contains(shortForm))
                return int(g);
    return -1;
}

// Finds the condition list entry for a Discogs grade. An entry whose own name parses to the same
// grade is used first, then one named as the user-language default for that grade; only then is
// the English default name found or added. It returns nullptr when the grade is unknown or lies
// past the default names of that list. The caller then keeps the grade text in the notes.
TLookupItem* ConditionEntry(TLookupList& list, const QString& condition, bool sleeve)
{
    const int grade = GradeOf(condition);
    const QStringList names = TConditionLookupList::DefaultNames(sleeve);
    if (grade < 0 || grade >= names.size())
        return nullptr;
    // A collection made in another language holds the grades by their names
    // in that language ("Sehr gut plus (VG+)"): those are the same grade.
    const QStringList userNames = TConditionLookupList::DefaultNames(sleeve, TConditionLookupList::TDefaults::UserLanguage);
    // The first entry that matches wins, so an entry the user renamed but still recognisable as
    // the grade is reused rather than duplicated.
    for (int i = 0; i < list.Count(); ++i) {
        const QString& name = list.Lookup(i)->Name;
        if (GradeOf(name) == grade || (grade < userNames.size() && name.compare(userNames.at(grade), Qt::CaseInsensitive) == 0))
            return list.Lookup(i);
    }
    return list.FindOrAdd(names.at(grade));
}

// Maps 1 to 5 stars onto 20 to 100, so "4" gives 80. Zero, text that is not a number, or an empty
// field gives -1.
int RatingOf(const QString& rating)
{
    bool ok = false;
    const int stars = rating.trimmed().toInt(&ok);
    return ok && stars >= 1 && stars <= 5 ? stars * 20 : -1;
}

QString ReleaseIdOf(const TAlbum& album)
{
    // Lines end in CR LF when the program wrote them, in LF or CR when typed
    // or pasted; a line end of any kind ends the number.
    static const QRegularExpression line(QStringLiteral("(?:^|[\\r\\n])Discogs release: (\\d{1,12})[ \\t]*(?=[\\r\\n]|$)"));
    // Returns the digits of the first matching line, or an empty string when the notes hold no
    // such line.
    return line.match(album.Notes()).captured(1);
}

// The columns the import reads for each kind of export. They are used only to report missing and
// unknown header names; the rows are read by name through TColumns.
const QStringList& KnownColumns(bool wantlist)
{
    static const QStringList collection = {
        QStringLiteral("Catalog#"),  QStringLiteral("Artist"),     QStringLiteral("Title"),
        QStringLiteral("Label"),     QStringLiteral("Format"),     QStringLiteral("Rating"),
        QStringLiteral("Released"),  QStringLiteral("release_id"), QStringLiteral("CollectionFolder"),
        QStringLiteral("Date Added"), QStringLiteral("Collection Media Condition"),
        QStringLiteral("Collection Sleeve Condition"), QStringLiteral("Collection Notes")};
    static const QStringList wanted = {
        QStringLiteral("Catalog#"), QStringLiteral("Artist"),   QStringLiteral("Title"),
        QStringLiteral("Label"),    QStringLiteral("Format"),   QStringLiteral("Rating"),
        QStringLiteral("Released"), QStringLiteral("release_id"), QStringLiteral("Notes")};
    return wantlist ? wanted : collection;
}

// Any collection-only column, namely CollectionFolder, Date Added or a name starting with
// "collection ", makes the header a collection. Otherwise the header counts as a wantlist only
// when it has a Notes column, so a header with neither is treated as a collection.
bool IsWantlist(const QStringList& header)
{
    bool notes = false;
    for (const QString& column : header) {
        const QString name = column.trimmed().toLower();
        if (name == QLatin1String("collectionfolder") || name == QLatin1String("date added") ||
            name.startsWith(QLatin1String("collection ")))
            return false;
        notes = notes || name == QLatin1String("notes");
    }
    return notes;
}

// Compares trimmed names without regard to case, and returns the missing known columns in their
// proper spelling.
QStringList MissingColumns(const QStringList& header)
{
    QSet<QString> present;
    for (const QString& name : header)
        present.insert(name.trimmed().toLower());
    QStringList missing;
    for (const QString& name : KnownColumns(IsWantlist(header)))
        if (!present.contains(name.toLower()))
            missing << name;
    return missing;
}

} // namespace Discogs

// ---------------------------------------------------------------- import

namespace {

// The columns of the export, by their names in the header.
struct TColumns
{
    // Built from the header record. When a name appears twice, the later insert replaces the
    // earlier one, so the last column of that name is read.
    QHash<QString, qsizetype> Index;  // lower-case name -> position
    // Must be pointed at the current record before the call operator is used; while it is null,
    // every column reads as empty.
    const QStringList* Row = nullptr;

    QString operator()(const char* name) const
    {
        // An unknown column, or a row shorter than the header, reads as an empty string, so
        // callers treat it like an empty field.
        const qsizetype i = Index.value(QString::fromLatin1(name).toLower(), -1);
        return Row && i >= 0 && i < Row->size() ? Row->at(i).trimmed() : QString();
    }
};

// Always reports the imported count, and adds a CR LF separated line for each kind of skip only
// when its count is above zero.
QString ImportedMessage(bool wantlist, int imported, int skipped, int skippedPresent)
{
    QString text = (wantlist ? QCoreApplication::translate("Discogs", "Imported %1 wanted albums")
                             : QCoreApplication::translate("Discogs", "Imported %1 albums"))
                       .arg(imported);
    if (skipped > 0)
        text += QStringLiteral("\r\n") +
                QCoreApplication::translate(
                    "Discogs", "Skipped %1 albums because they were already in your Music Almanac database.")
                    .arg(skipped);
    if (skippedPresent > 0)
        text += QStringLiteral("\r\n") +
                QCoreApplication::translate(
                    "Discogs", "Skipped %1 albums that your Music Almanac database holds already from elsewhere "
                               "(same catalogue number and title).")
                    .arg(skippedPresent);
    return text;
}

QString Quoted(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << u'"' + name + u'"';
    return quoted.join(QStringLiteral(", "));
}

// What the import tells about a header without some of the known columns.
QString MissingColumnsText(const QString& fileName, const QStringList& missing, const QStringList& unknown)
{
    // The sentence is chosen by the number of missing columns. Unknown columns are quoted, at most
    // ten of them, with ", ..." when there are more.
    QString text = (missing.size() == 1
                        ? QCoreApplication::translate(
                              "Discogs", "The file \"%1\" has no column %2, so the albums get no value from it.")
                        : QCoreApplication::translate(
                              "Discogs", "The file \"%1\" has no column %2, so the albums get no value from them."))
                       .arg(fileName, Quoted(missing));
    if (!unknown.isEmpty())
        text += QStringLiteral("\r\n") +
                QCoreApplication::translate(
                    "Discogs", "Columns it has that the import does not know: %1 (a re-saved export may name a "
                               "column otherwise; rename it to the name above).")
                    .arg(Quoted(unknown.mid(0, 10)) + (unknown.size() > 10 ? QStringLiteral(", ...") : QString()));
    return text;
}

// A catalogue number and title as they are compared: case, blanks, hyphens
// and dots of the number do not count, nor case and runs of blanks of the title.
QString PresenceKey(const QString& catalogNumber, const QString& title)
{
    // Example: "CBS-123.4" and "The  Album" give "cbs1234", a newline, then "the album". An empty
    // or "none" number gives an empty key. Empty keys are never stored, so a row without a number
    // never counts as held from elsewhere.
    static const QRegularExpression ignored(QStringLiteral("[\\s.\\-]"));
    QString number = catalogNumber.toLower();
    number.remove(ignored);
    if (number.isEmpty() || number == QLatin1String("none"))
        return {};
    return number + u'\n' + title.simplified().toLower();
}

QString YearOf(const QString& released)
{
    // Takes the first four digits of the released text. An all-zero year, which Discogs writes for
    // an unknown year, gives an empty year.
    static const QRegularExpression year(QStringLiteral("^(\\d{4})"));
    const QString y = year.match(released).captured(1);
    return y == QLatin1String("0000") ? QString() : y;
}

double DateOf(const QString& added)
{
    // Only the first ten characters, the date part of a date-time text, are read as an ISO date at
    // midnight. An empty or invalid text gives 0, which callers treat as no date.
    QDate date = QDate::fromString(added.left(10), Qt::ISODate);
    return date.isValid() ? FloatCodec::DateTimeToDays(QDateTime(date, QTime(0, 0))) : 0;
}

} // namespace

// Keeps a reference to root, so the root must outlive the import.
TImportDiscogs::TImportDiscogs(TMusicRoot& root, QObject* owner) : TProcess(owner), FRoot(root)
{
}

// Resets the counters first, so each run reports only itself. It then reads and parses the file
// and rejects it without Artist and Title columns. It collects what the database already holds,
// filters the rows, creates one album per row, shows a summary, and returns true only when at
// least one album was added.
bool TImportDiscogs::Run()
{
    Imported = Skipped = SkippedPresent = 0;
    Wantlist = false;
    Added.clear();
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowInfo(QCoreApplication::translate("Discogs", "The file \"%1\" cannot be read: %2")
                     .arg(FileName, file.errorString()));
        return false;
    }
    // The size is checked before reading, and the read is capped as well, so a file that grows
    // after the check still yields at most MaxFileSize bytes.
    if (file.size() > Csv::MaxFileSize) {
        ShowInfo(QCoreApplication::translate("Discogs", "The file \"%1\" is larger than %2 MiB.")
                     .arg(FileName, QString::number(Csv::MaxFileSize >> 20)));
        return false;
    }
    QString text = QString::fromUtf8(file.read(Csv::MaxFileSize));
    // The byte order mark is dropped so the first header name compares equal to its known name.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    std::vector<QStringList> records;
    QString error;
    if (!Csv::Parse(text, records, error)) {
        ShowInfo(
            QCoreApplication::translate("Discogs", "The file \"%1\" cannot be read as CSV: %2.").arg(FileName, error));
        return false;
    }
    TColumns column;
    if (!records.empty())
        for (qsizetype i = 0; i < records.front().size(); ++i)
            column.Index.insert(records.front().at(i).trimmed().toLower(), i);
    // An empty file leaves Index empty and fails here, so records.front() below is never reached
    // on an empty vector.
    if (!column.Index.contains(QStringLiteral("artist")) || !column.Index.contains(QStringLiteral("title"))) {
        ShowInfo(QCoreApplication::translate(
                     "Discogs", "The file \"%1\" is not a Discogs collection or wantlist export: it has no "
                                "Artist and Title columns.")
                     .arg(FileName));
        return false;
    }
    Wantlist = Discogs::IsWantlist(records.front());

    // Missing columns are only reported, unless AskMissingColumns is set. In that case declining
    // stops the import before anything is added.
    if (const QStringList missing = Discogs::MissingColumns(records.front()); !missing.isEmpty()) {
        QStringList unknown;
        for (const QString& name : records.front()) {
            const QString trimmed = name.trimmed();
            if (!trimmed.isEmpty() && !Discogs::KnownColumns(Wantlist).contains(trimmed, Qt::CaseInsensitive))
                unknown << trimmed;
        }
        const QString text = MissingColumnsText(FileName, missing, unknown);
        if (!AskMissingColumns)
            ShowInfo(text);
        else if (!AskYesNo(text + QStringLiteral("\r\n") +
                           QCoreApplication::translate("Discogs", "Import the file anyway?")))
            return false;
    }

    // The copies imported before, by release and day added (a collector may
    // own a release twice), and the releases from elsewhere by catalogue
    // number and title. A wanted album is no copy: the collection's row of
    // its release is new; a wantlist's row is imported before when any
    // album holds its release.
    using TCopy = std::pair<QString, qint64>;
    // Counts the copies per release and day, so owning a release twice on one day needs two
    // matching rows to skip both.
    QHash<TCopy, int> imported;
    QSet<QString> releases;
    QHash<QString, const TAlbum*> wanted;  // by release
    QHash<QString, const TAlbum*> elsewhere;
    // Whole days are compared. A missing date is day 0 on both sides, so a row without Date Added
    // matches a copy without a purchase date.
    const auto day = [](double date) { return date > 0 ? qint64(std::floor(date)) : qint64(0); };
    const auto isWanted = [](const TAlbum& album) {
        const int kind = TStatusLookupList::KindOf(album.GetStatus());
        return kind == int(TAlbumStatus::Wanted) || kind == int(TAlbumStatus::OnOrder);
    };
    // Albums with a release line feed the release sets; only those without one are keyed by
    // catalogue number and title. For a repeated key, the later album replaces the earlier one.
    for (int i = 0; i < FRoot.Albums()->Count(); ++i) {
        const TAlbum* album = FRoot.Album(i);
        if (const QString id = Discogs::ReleaseIdOf(*album); !id.isEmpty()) {
            releases.insert(id);
            if (!isWanted(*album))
                ++imported[TCopy(id, day(album->PurchaseDate))];
            else if (!wanted.contains(id))
                wanted.insert(id, album);
        } else if (const QString key = PresenceKey(album->LabelNumber, album->Title); !key.isEmpty()) {
            elsewhere.insert(key, album);
        }
    }
    // A release_id that is not 1 to 12 digits is treated as absent, so its row is never skipped as
    // imported before.
    static const QRegularExpression number(QStringLiteral("^\\d{1,12}$"));
    QSet<QString> wantedRows;  // the wantlist's releases taken so far

    // The rows to import: first those imported before are left out, then
    // the user is asked about those the collection holds from elsewhere.
    std::vector<size_t> rows, present;
    // Record 0 is the header. Rows with neither an artist nor a title are dropped without being
    // counted.
    for (size_t r = 1; r < records.size(); ++r) {
        column.Row = &records[r];
        if (column("Artist").isEmpty() && column("Title").isEmpty())
            continue;
        const QString release = number.match(column("release_id")).hasMatch() ? column("release_id") : QString();
        // A wantlist row is skipped when any album, owned or wanted, holds its release. A release
        // repeated within the file is taken once, and its repeats are not counted as skipped.
        if (!release.isEmpty() && Wantlist) {
            if (releases.contains(release)) {
                ++Skipped;
                continue;
            }
            if (wantedRows.contains(release))
                continue;  // a row twice is wanted once
            wantedRows.insert(release);
        } else if (!release.isEmpty()) {
            // Each matching row uses up one copy. Example: two copies of a release held from one
            // day, and three rows of it on that day, skip two rows and import the third.
            const auto copy = imported.find(TCopy(release, day(DateOf(column("Date Added")))));
            if (copy != imported.end() && copy.value() > 0) {
                --copy.value();
                ++Skipped;
                continue;
            }
        }
        // Rows held from elsewhere stay in rows for now. Both vectors are filled in rising row
        // order, which set_difference below relies on.
        if (elsewhere.contains(PresenceKey(Discogs::FirstEntry(column("Catalog#")), column("Title"))))
            present.push_back(r);
        rows.push_back(r);
    }
    if (!present.empty()) {
        // TPresent::Add keeps these rows and TPresent::Ask asks the user; any other setting leaves
        // add false and drops them.
        bool add = Present == TPresent::Add;
        if (Present == TPresent::Ask) {
            QStringList names;
            // The question lists at most ten of the rows and counts the rest.
            for (size_t i = 0; i < present.size() && i < 10; ++i) {
                column.Row = &records[present[i]];
                names << QStringLiteral("%1 - %2 (%3)").arg(Discogs::ArtistName(column("Artist")), column("Title"),
                                                            Discogs::FirstEntry(column("Catalog#")));
            }
            if (present.size() > 10)
                names << QCoreApplication::translate("Discogs", "and %1 more").arg(present.size() - 10);
            add = AskYesNo(QCoreApplication::translate("Discogs",
                                                       "%1 releases of the file are already in your database (an "
                                                       "album with the same catalogue number and title):")
                               .arg(present.size()) +
                           QStringLiteral("\r\n") + names.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") +
                           QCoreApplication::translate("Discogs", "Do you still want to add them as new albums?"));
        }
        if (!add) {
            SkippedPresent = int(present.size());
            std::vector<size_t> kept;
            std::set_difference(rows.begin(), rows.end(), present.begin(), present.end(), std::back_inserter(kept));
            rows = std::move(kept);
        }
    }

    // Finds or adds the trimmed name in the lookup list of the given field.
    const auto lookup = [this](int fieldID, const QString& name) {
        return FRoot.LookupListByID(fieldID)->FindOrAdd(name.trimmed());
    };
    QStringList wantedToo;  // albums of the wanted list whose release the collection's rows bring
    // The progress runs over the rows actually imported, not over all records.
    Max = int(rows.size());
    SetCaption(Wantlist ? QCoreApplication::translate("Discogs", "Importing the Discogs wantlist")
                        : QCoreApplication::translate("Discogs", "Importing the Discogs collection"));
    TRun run(*this);
    // Cancelling stops the loop, and albums added so far stay in the database.
    for (size_t i = 0; i < rows.size() && !Cancelled(); ++i) {
        SetPosition(int(i));
        column.Row = &records[rows[i]];
        const QString release = number.match(column("release_id")).hasMatch() ? column("release_id") : QString();
        TAlbumList& list = *FRoot.Albums();
        auto* album = static_cast<TAlbum*>(list.AddNew());
        // The new album gets the next index before the root's counter is advanced, so the next
        // album gets a different one.
        list.AssignNextIndex(*album);
        FRoot.AdvanceIndex();
        // The row says what the record is; of the defaults only the personal ones count.
        album->ApplyPersonalDefaults(false);
        album->Title = column("Title");
        album->Artist = lookup(MusicField::Artist, Discogs::ArtistName(column("Artist")));
        // Label, year and format are set only when the lookup returns an item; otherwise the album
        // keeps the value it already had.
        if (TLookupItem* label = lookup(MusicField::Label, Discogs::LabelName(column("Label"))))
            album->Label = label;
        album->LabelNumber = Discogs::FirstEntry(column("Catalog#"));
        if (TLookupItem* year = lookup(MusicField::Year, YearOf(column("Released"))))
            album->Year = year;
        if (TLookupItem* format = lookup(MusicField::Format, Discogs::FormatOf(column("Format"))))
            album->Format = format;
        // A row without a valid rating stores -1.
        album->Rating = Discogs::RatingOf(column("Rating"));
        // The purchase date is set only from a valid Date Added.
        if (const double added = DateOf(column("Date Added")); added > 0)
            album->PurchaseDate = added;
        // The export says whether the record is owned, whatever the defaults say:
        // a collection's row is in the collection, a wantlist's row is Wanted.
        album->SetInCollection(!Wantlist);
        QStringList notes;
        // Wantlists keep their notes in Notes, collections in Collection Notes.
        if (const QString value = column(Wantlist ? "Notes" : "Collection Notes"); !value.isEmpty())
            notes << value;
        // The grades go onto the condition lists' entries; a grade no entry stands for stays in the notes.
        for (const auto& [label, name, field, sleeve] :
             {std::tuple{"Media condition: ", "Collection Media Condition", int(MusicField::MediaCondition), false},
              {"Sleeve condition: ", "Collection Sleeve Condition", int(MusicField::SleeveCondition), true}}) {
            const QString value = column(name);
            if (value.isEmpty() || value.compare(QLatin1String("Not Graded"), Qt::CaseInsensitive) == 0)
                continue;
            if (TLookupItem* grade = Discogs::ConditionEntry(*FRoot.LookupListByID(field), value, sleeve))
                (sleeve ? album->EditCollector().SleeveCondition : album->EditCollector().MediaCondition) = grade;
            else
                notes << QString::fromLatin1(label) + value;
        }
        if (const QString folder = column("CollectionFolder"); !folder.isEmpty())
            notes << QStringLiteral("Discogs folder: ") + folder;
        // The release line is the last note line. Notes lines are joined with CR LF.
        if (!release.isEmpty())
            notes << Discogs::ReleaseNote + release;
        album->SetNotes(notes.join(QStringLiteral("\r\n")));
        if (const QString details = Discogs::ReleaseDetails(column("Format"), column("Label"), column("Catalog#"));
            !details.isEmpty())
            album->EditCollector().ReleaseDetails = details;
        // A collection row whose release a wanted album also holds is only reported; the wanted
        // album itself is not changed.
        if (!Wantlist && !release.isEmpty())
            if (const TAlbum* want = wanted.value(release))
                wantedToo << QCoreApplication::translate("Discogs", "%1 - %2 (album %3)")
                                 .arg(want->Artist ? want->Artist->Name : QString(), want->Title)
                                 .arg(want->Index);
        // Added lists the albums of this run in the order they were created.
        Added.push_back(album);
        ++Imported;
    }
    QString message = ImportedMessage(Wantlist, Imported, Skipped, SkippedPresent);
    if (!wantedToo.isEmpty())
        message +=
            QStringLiteral("\r\n") +
            QCoreApplication::translate("Discogs", "%1 of the releases imported are on your wanted list as well; you "
                                                   "may set those albums' status or delete them:")
                .arg(wantedToo.size()) +
            QStringLiteral("\r\n") + wantedToo.mid(0, 10).join(QStringLiteral("\r\n")) +
            (wantedToo.size() > 10
                 ? QStringLiteral("\r\n") +
                       QCoreApplication::translate("Discogs", "and %1 more").arg(wantedToo.size() - 10)
                 : QString());
    ShowInfo(message);
    // A run that read the file but skipped every row returns false, as does a failed read.
    return Imported > 0;
}

// ---------------------------------------------------------------- completion

QString TDiscogsCompletion::Message() const
{
    // Lists at most MaxNamed albums per group and counts the rest. Warnings, cancellation and an
    // error are each added on their own lines.
    QString text = QCoreApplication::translate("Discogs", "Completed %1 albums from MusicBrainz").arg(Completed);
    if (NotFound > 0) {
        text +=
            QStringLiteral("\r\n") + QCoreApplication::translate("Discogs", "%1 albums were not found:").arg(NotFound);
        for (qsizetype i = 0; i < NotFoundAlbums.size() && i < MaxNamed; ++i)
            text += QStringLiteral("\r\n  ") + NotFoundAlbums.at(i);
        if (NotFoundAlbums.size() > MaxNamed)
            text += QStringLiteral("\r\n  ") +
                    QCoreApplication::translate("Discogs", "and %1 more").arg(NotFoundAlbums.size() - MaxNamed);
    }
    if (Present > 0) {
        text += QStringLiteral("\r\n") +
                QCoreApplication::translate("Discogs",
                                            "%1 albums were left as they are because their release is already in your "
                                            "database:")
                    .arg(Present);
        for (qsizetype i = 0; i < PresentAlbums.size() && i < MaxNamed; ++i)
            text += QStringLiteral("\r\n  ") + PresentAlbums.at(i);
        if (PresentAlbums.size() > MaxNamed)
            text += QStringLiteral("\r\n  ") +
                    QCoreApplication::translate("Discogs", "and %1 more").arg(PresentAlbums.size() - MaxNamed);
    }
    for (const QString& warning : Warnings)
        text += QStringLiteral("\r\n") + warning;
    if (Cancelled)
        text += QStringLiteral("\r\n") + QCoreApplication::translate("Discogs", "Cancelled.");
    if (!Error.isEmpty())
        text += QStringLiteral("\r\n") + QCoreApplication::translate("Discogs", "Stopped: %1").arg(Error);
    return text;
}

QString CompleteQuestion(int albums)
{
    // The estimate is two seconds per album. Example: 30 albums gives about 60 seconds.
    return QCoreApplication::translate(
               "Discogs", "%1 albums have no track lists yet. Complete them from MusicBrainz now? MusicBrainz is "
                          "asked once a second, so this takes about %2 seconds.")
        .arg(albums)
        .arg(albums * 2);
}

std::vector<TAlbum*> AlbumsToComplete(const TMusicRoot& root)
{
    // Only albums with no discs and a Discogs release line qualify, so albums already completed
    // are not offered again.
    std::vector<TAlbum*> albums;
    for (int i = 0; i < root.Albums()->Count(); ++i)
        if (TAlbum* album = root.Album(i); album->DiscCount() == 0 && !Discogs::ReleaseIdOf(*album).isEmpty())
            albums.push_back(album);
    return albums;
}

namespace {

QString Folded(const QString& text)
{
    // Compares texts with runs of blanks collapsed and case folded.
    return text.simplified().toCaseFolded();
}

// The release of found that is album's: the one of the same title; else the
// only one whose catalogue number (or barcode) is the album's and whose
// artist is the album's, whatever its title.
const TReleaseSummary* MatchOf(const TAlbum& album, const QString& barcode, const std::vector<TReleaseSummary>& found)
{
    const auto titled = std::find_if(found.begin(), found.end(), [&](const TReleaseSummary& r) {
        return Folded(r.Title) == Folded(album.Title);
    });
    if (titled != found.end())
        return &*titled;
    // Without the album's artist, no release is matched by number.
    const QString artist = album.Artist ? Folded(album.Artist->Name) : QString();
    if (artist.isEmpty())
        return nullptr;
    const TReleaseSummary* match = nullptr;
    for (const TReleaseSummary& r : found) {
        // With a barcode, the numbers are compared by BarcodeKey; without one, by catalogue
        // number, and an album without a catalogue number matches nothing here.
        const bool number = barcode.isEmpty() ? !album.LabelNumber.isEmpty() &&
                                                    Folded(r.CatalogNumber) == Folded(album.LabelNumber)
                                              : BarcodeKey(r.Barcode) == BarcodeKey(barcode);
        if (!number || Folded(r.Artist) != artist)
            continue;
        if (match)
            return nullptr;  // not unique
        match = &r;
    }
    return match;
}

// Another album of album's collection that holds release (by its
// MusicBrainz id or its barcode), or nullptr.
const TAlbum* HolderOf(const TAlbum& album, const TReleaseSummary& release)
{
    // An album whose root is not a TMusicRoot has no collection to search.
    const auto* root = dynamic_cast<const TMusicRoot*>(album.GetRoot());
    if (!root)
        return nullptr;
    // The album itself never counts as its own holder, at each of the three checks.
    if (const TAlbum* other = FindReleaseAlbum(*root, release.Id); other && other != &album)
        return other;
    if (release.Barcode.isEmpty())
        return nullptr;
    // The barcode field, or the notes' line of an album added by an earlier version.
    if (const auto holders = AlbumsWithBarcode(*root, release.Barcode, &album); !holders.empty())
        return holders.front();
    // Built for each call because the escaped barcode is part of the pattern.
    const QRegularExpression line(QStringLiteral("(?:^|[\\r\\n])Barcode: %1[ \\t]*(?=[\\r\\n]|$)")
                                      .arg(QRegularExpression::escape(release.Barcode)));
    for (int i = 0; i < root->Albums()->Count(); ++i)
        if (const TAlbum* other = root->Album(i); other != &album && line.match(other->Notes()).hasMatch())
            return other;
    return nullptr;
}

QString PresentQuestion(const QString& name, const TAlbum& other)
{
    // The album is named by its index and title, so the user can find it.
    return QCoreApplication::translate(
               "Discogs", "The release of \"%1\" is already in your database as album %2 \"%3\", do you still want "
                          "to complete it as a second copy?")
        .arg(name, QString::number(other.Index), other.Title);
}

} // namespace

// Completes the albums in order and stops at the first search, fetch or apply error. A failed call
// during cancellation is not recorded as an error. The result holds the counts, the names, the
// warnings and whether the run was cancelled.
TDiscogsCompletion CompleteFromMusicBrainz(TReleaseClient& client, const std::vector<TAlbum*>& albums,
                                           const QString& coversFolder)
{
    // A barcode typed into the notes must stand alone on its line as 6 to 20 digits.
    static const QRegularExpression barcodeLine(QStringLiteral("(?:^|[\\r\\n])Barcode: (\\d{6,20})[ \\t]*(?=[\\r\\n]|$)"));
    TDiscogsCompletion done;
    client.Max = int(albums.size());
    client.SetCaption(QCoreApplication::translate("Discogs", "Completing albums from MusicBrainz"));
    TProcess::TRun run(client);
    for (size_t i = 0; i < albums.size() && done.Error.isEmpty(); ++i) {
        TAlbum& album = *albums[i];
        const QString name = QStringLiteral("%1 - %2").arg(album.Artist ? album.Artist->Name : QString(), album.Title);
        client.SetPosition(int(i));
        client.SetMessage(QCoreApplication::translate("Discogs", "%1 (%2 of %3)")
                              .arg(album.Title, QString::number(i + 1), QString::number(albums.size())));
        // By barcode or catalogue number alone, whose title may differ a
        // little; by artist and title without either.
        QString error;
        // The barcode field, else a barcode typed into the notes.
        static const QRegularExpression digits(QStringLiteral("^\\d{6,20}$"));
        // Spaces and hyphens are removed before the check, so a grouped barcode field still
        // counts. Anything that is not then 6 to 20 digits is replaced by the notes' barcode, or
        // by an empty one.
        QString barcode = album.Collector().Barcode;
        barcode.remove(u' ').remove(u'-');
        if (!digits.match(barcode).hasMatch())
            barcode = barcodeLine.match(album.Notes()).captured(1);
        // The search keys are tried in order: barcode, then catalogue number, then artist and
        // title.
        const QString query =
            !barcode.isEmpty()              ? ReleaseSearch::Query(ReleaseSearch::TKind::Barcode, barcode, {}, error)
            : !album.LabelNumber.isEmpty() ? ReleaseSearch::Query(ReleaseSearch::TKind::CatalogNumber, album.LabelNumber,
                                                                   {}, error)
                                            : ReleaseSearch::Query(ReleaseSearch::TKind::ArtistTitle,
                                                                   album.Artist ? album.Artist->Name : QString(),
                                                                   album.Title, error);
        std::vector<TReleaseSummary> found;
        // An empty query or an empty title counts as not found without asking MusicBrainz.
        if (query.isEmpty() || album.Title.trimmed().isEmpty()) {
            ++done.NotFound;
            done.NotFoundAlbums << name;
            continue;
        }
        // A failed search ends the whole run rather than only this album.
        if (!client.Search(query, found)) {
            if (!client.Cancelled())
                done.Error = client.ErrorText();
            break;
        }
        const TReleaseSummary* match = MatchOf(album, barcode, found);
        if (!match) {
            ++done.NotFound;
            done.NotFoundAlbums << name;
            continue;
        }
        // The release may be in the collection already, added from the web.
        if (const TAlbum* other = HolderOf(album, *match); other && !AskYesNo(PresentQuestion(name, *other))) {
            ++done.Present;
            done.PresentAlbums << name;
            continue;
        }
        TRelease release;
        // The last argument is whether the album still lacks a cover file.
        if (!client.Fetch(match->Id, release, album.CoverFile.isEmpty())) {
            if (!client.Cancelled())
                done.Error = client.ErrorText();
            break;
        }
        QStringList warnings;
        // A non-empty result becomes the error. The album still counts as completed, and the loop
        // condition then stops before the next album.
        if (const QString kept = ApplyRelease(album, release, coversFolder, true, &warnings); !kept.isEmpty())
            done.Error = kept;
        for (const QString& warning : warnings)
            done.Warnings << name + QStringLiteral(": ") + warning;
        ++done.Completed;
    }
    done.Cancelled = client.Cancelled();
    // Moves the progress to its end, whatever the position was when the loop stopped.
    client.SetPosition(client.Max);
    return done;
}
