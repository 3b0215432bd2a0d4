// Reading tables: delimited text, OpenDocument spreadsheets and Office Open
// XML workbooks, into rows of text.

#include "exchange/cTableImport.h"
#include "exchange/cZipArchive.h"
#include "platform/cTextCodec.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <cmath>

namespace Table {

// Rows are trimmed of their trailing empty cells one by one, so they differ in length; the widest
// row gives the count, and a table without rows gives 0.
int TTable::ColumnCount() const
{
    int count = 0;
    for (const QStringList& row : Rows)
        count = std::max(count, int(row.size()));
    return count;
}

QString TTable::PlaceOf(size_t row) const
{
    const int number = row < Numbers.size() ? Numbers[row] : int(row) + 1;
    // Lines is set by ParseDelimited and cleared by the sheet readers, so text tables name lines
    // and spreadsheets name rows, adding the sheet's name when one was chosen.
    if (Lines)
        return QCoreApplication::translate("Table", "line %1").arg(number);
    return Sheet.isEmpty() ? QCoreApplication::translate("Table", "row %1").arg(number)
                           : QCoreApplication::translate("Table", "row %1 of %2").arg(number).arg(Sheet);
}

bool IsUtf16Text(const QByteArray& bytes)
{
    // A UTF-16 byte-order mark in either byte order; ReadTable relies on this to let such text
    // past its check for zero bytes.
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

QString DecodeText(const QByteArray& bytes)
{
    // Spreadsheet programs save "Unicode text" as UTF-16 behind a byte-order mark.
    if (IsUtf16Text(bytes)) {
        // The mark decides the byte order, and slicing off two bytes drops the mark itself.
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        return utf16(QByteArrayView(bytes).sliced(2));
    }
    QByteArrayView view(bytes);
    // A UTF-8 byte-order mark is dropped before decoding so that it does not end up in the first
    // header cell.
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(view);
    // Any invalid UTF-8 sequence sets the error flag, and then the whole text, not only the bad
    // part, is decoded again by TextCodec::DecodeAnsi.
    if (!utf8.hasError())
        return text;
    return TextCodec::DecodeAnsi(view.constData(), view.size());
}

QChar GuessDelimiter(const QString& text)
{
    // The order matters: on equal scores the earlier candidate keeps its place, and comma is
    // returned when no candidate appears at all.
    static const QChar candidates[] = {u',', u';', u'\t', u'|'};
    // Counts per line outside quotes, over the first lines.
    constexpr int MaxLines = 50;
    // One entry per line, holding the count of each candidate in the order of candidates.
    std::vector<std::array<int, 4>> counts;
    std::array<int, 4> current{};
    // quoted flips on every double quote, so delimiters and line breaks inside quoted values are
    // not counted; any marks that the line held something, so blank lines and the LF of a CR LF
    // pair add no entry.
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < text.size() && counts.size() < size_t(MaxLines); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == u'\n' || c == u'\r')) {
            if (any)
                counts.push_back(current);
            current = {};
            any = false;
        } else if (!quoted) {
            any = true;
            for (int k = 0; k < 4; ++k)
                if (c == candidates[k])
                    ++current[k];
        }
    }
    // The last line has no line break after it; it is still counted when it held anything and the
    // cap of lines is not reached.
    if (any && counts.size() < size_t(MaxLines))
        counts.push_back(current);
    // The delimiter whose count is the same on most lines (and not zero);
    // a tie goes to the one seen more often.
    int best = 0;
    qint64 bestScore = 0;
    for (int k = 0; k < 4; ++k) {
        // For candidate k, how many lines show each nonzero count; for "a;b,c\nd;e\nf;g,h"
        // semicolon maps {1: 3} and comma maps {1: 2}.
        QHash<int, int> lines;
        for (const auto& line : counts)
            if (line[k] > 0)
                ++lines[line[k]];
        // The most common count wins; on a tie of lines the larger count is taken.
        int agreeing = 0, count = 0;
        for (auto it = lines.cbegin(); it != lines.cend(); ++it)
            if (it.value() > agreeing || (it.value() == agreeing && it.key() > count)) {
                agreeing = it.value();
                count = it.key();
            }
        // The number of agreeing lines dominates and the count only breaks ties, as it is held
        // below 100000; in the example semicolon scores 300001 against comma's 200001 and is
        // returned.
        const qint64 score = qint64(agreeing) * 100000 + std::min(count, 99999);
        // Strictly greater, so a candidate found on no line (score 0) never replaces the default
        // of comma.
        if (score > bestScore) {
            bestScore = score;
            best = k;
        }
    }
    return candidates[best];
}

namespace {

// Adds a row (without its empty trailing cells; an empty row is left out)
// and checks the caps.
bool AddRow(TTable& table, QStringList& row, int number, qint64& cells, QString& error)
{
    // Trailing cells that are blank after trimming are dropped; a row of blanks thus becomes empty
    // and adds nothing, not even a number.
    while (!row.isEmpty() && row.constLast().trimmed().isEmpty())
        row.removeLast();
    if (row.isEmpty())
        return true;
    // The row cap is checked before adding, so at most MaxRows rows are kept.
    if (table.Rows.size() >= size_t(MaxRows)) {
        error = QCoreApplication::translate("Table", "holds more than %1 rows").arg(MaxRows);
        return false;
    }
    // cells is the caller's running total, passed by reference, so the cap covers the whole table
    // and not one row.
    cells += row.size();
    if (cells > MaxCells) {
        error = QCoreApplication::translate("Table", "holds more than %1 cells").arg(MaxCells);
        return false;
    }
    // The row is moved into the table and then reset, so the caller can fill the same list for the
    // next row.
    table.Rows.push_back(std::move(row));
    table.Numbers.push_back(number);
    row = QStringList();
    return true;
}

} // namespace

// Scans the text once, character by character, building field and row; line counts physical lines
// and rowLine holds the line where the current row began, so a row whose quoted value spans lines
// is reported by its first line.
bool ParseDelimited(const QString& text, QChar delimiter, TTable& table, QString& error)
{
    // Only Rows, Numbers, Lines and Delimiter are reset here; the Sheets and Warnings of the table
    // passed in are left as they are.
    table.Rows.clear();
    table.Numbers.clear();
    table.Lines = true;
    table.Delimiter = delimiter;
    QStringList row;
    QString field;
    int line = 1, rowLine = 1;
    qint64 cells = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Called at each delimiter and at each line end; it refuses a cell beyond MaxColumns and
    // reports the line where the row started.
    const auto endField = [&]() -> bool {
        if (row.size() >= MaxColumns) {
            error =
                QCoreApplication::translate("Table", "has more than %1 columns (line %2)").arg(MaxColumns).arg(rowLine);
            return false;
        }
        row << field;
        field.clear();
        return true;
    };
    // On any error no partial rows are left, so callers see either the whole table or none of it.
    const auto fail = [&] {
        table.Rows.clear();
        table.Numbers.clear();
        return false;
    };
    while (i < n) {
        const QChar c = text[i];
        // A quote opens a quoted field only at the start of a field; in ab"c the quote is kept as
        // text.
        if (c == u'"' && field.isEmpty()) {
            // A quoted field: up to the quote not doubled.
            const int startLine = line;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar q = text[i];
                if (q == u'"') {
                    // A doubled quote stands for one quote character: "a ""b""" gives a "b".
                    if (i + 1 < n && text[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                // CR LF inside a quoted value counts as one line: the CR is not counted when an LF
                // follows it, and the LF is.
                if (q == u'\n' || (q == u'\r' && !(i + 1 < n && text[i + 1] == u'\n')))
                    ++line;
                field += q;
                ++i;
                if (field.size() > Import::MaxTextLength) {
                    error = QCoreApplication::translate("Table", "has a value of more than %1 characters (line %2)")
                                .arg(Import::MaxTextLength)
                                .arg(startLine);
                    return fail();
                }
            }
            // The text ending before the closing quote is an error naming the line where the value
            // opened.
            if (!closed) {
                error = QCoreApplication::translate("Table", "ends inside a quoted value (line %1)").arg(startLine);
                return fail();
            }
            // Text after the closing quote belongs to the field.
            while (i < n && text[i] != delimiter && text[i] != u'\n' && text[i] != u'\r') {
                field += text[i++];
                if (field.size() > Import::MaxTextLength) {
                    error = QCoreApplication::translate("Table", "has a value of more than %1 characters (line %2)")
                                .arg(Import::MaxTextLength)
                                .arg(line);
                    return fail();
                }
            }
            // Back in the main loop the field is still open, so the delimiter or line break that
            // follows ends it there.
            continue;
        }
        if (c == delimiter) {
            if (!endField())
                return fail();
            ++i;
            continue;
        }
        if (c == u'\n' || c == u'\r') {
            // CR LF is consumed as one break; a lone CR or a lone LF also ends a record.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            ++i;
            // The last field of the line is closed before the row is added; an empty line gives
            // one empty field, which AddRow drops.
            if (!endField() || !AddRow(table, row, rowLine, cells, error))
                return fail();
            row.clear();
            // line moves on at every record break even when the row was left out, so later rows
            // keep their true line numbers.
            ++line;
            rowLine = line;
            continue;
        }
        field += c;
        ++i;
        if (field.size() > Import::MaxTextLength) {
            error = QCoreApplication::translate("Table", "has a value of more than %1 characters (line %2)")
                        .arg(Import::MaxTextLength)
                        .arg(line);
            return fail();
        }
    }
    // Text without a final line break leaves its last row open, and it is closed here; text ending
    // in a break has both empty and adds nothing more.
    if (!field.isEmpty() || !row.isEmpty()) {
        if (!endField() || !AddRow(table, row, rowLine, cells, error))
            return fail();
    }
    return true;
}

// ---------------------------------------------------------------- sheets

namespace {

// Collects the cells of one sheet: rows and columns by number, gaps left
// empty, repeated cells and rows bounded.
class TSheetBuilder
{
public:
    // Holds the table by reference; one builder serves one sheet and adds rows through AddRow with
    // its own running cell total, so the row and cell caps of text tables apply to sheets as well.
    explicit TSheetBuilder(TTable& table) : FTable(table) {}

    // Sets the cell of the current row at column (0-based).
    bool SetCell(int column, const QString& value, QString& error)
    {
        // Empty values cost nothing, neither padding nor counting, which keeps long runs of empty
        // repeated cells cheap.
        if (value.isEmpty())
            return true;
        // Cells past the cap are dropped with a single warning per sheet instead of failing the
        // read.
        if (column >= MaxColumns) {
            if (!FDroppedColumns) {
                FTable.Warnings
                    << QCoreApplication::translate("Table", "Cells beyond column %1 were left out.").arg(MaxColumns);
                FDroppedColumns = true;
            }
            return true;
        }
        // Spaces written as counts and repeated cells make more text than
        // the file holds: the sheet's text is counted as it grows.
        FCharacters += value.size();
        if (FCharacters > MaxCharacters) {
            error = QCoreApplication::translate("Table", "holds more than %1 characters of text").arg(MaxCharacters);
            return false;
        }
        // Gaps before the column are filled with empty strings: a first value at column 3 gives
        // ["", "", "", value].
        while (FRow.size() < column)
            FRow << QString();
        // A column already filled, as when a workbook cell refers back to an earlier column, is
        // overwritten rather than appended.
        if (FRow.size() == column)
            FRow << value;
        else
            FRow[column] = value;
        return true;
    }
    // Ends the current row, numbered number (1-based), repeated times.
    bool EndRow(int number, qint64 repeated, QString& error)
    {
        while (!FRow.isEmpty() && FRow.constLast().trimmed().isEmpty())
            FRow.removeLast();
        // A row with no text is not added and its repetition is ignored, so a sheet's padding of
        // empty rows repeated many times costs nothing; clear also resets a row left with only
        // blank cells.
        if (FRow.isEmpty()) {
            FRow.clear();
            return true;
        }
        qint64 rowCharacters = 0;
        for (const QString& value : FRow)
            rowCharacters += value.size();
        for (qint64 r = 0; r < repeated; ++r) {
            // The first copy's text was counted as its cells were set; each further copy adds the
            // row's text again, so repeating a row cannot get round the character cap.
            if (r > 0 && (FCharacters += rowCharacters) > MaxCharacters) {
                error =
                    QCoreApplication::translate("Table", "holds more than %1 characters of text").arg(MaxCharacters);
                return false;
            }
            QStringList copy = FRow;
            // Each copy gets its own number, number + r, held below INT_MAX so the sum cannot
            // overflow; AddRow applies the row and cell caps to every copy.
            if (!AddRow(FTable, copy, number + int(std::min<qint64>(r, INT_MAX - number)), FCells, error))
                return false;
        }
        FRow.clear();
        return true;
    }

private:
    TTable& FTable;
    // The cells of the row being read, cleared by EndRow.
    QStringList FRow;
    // Running total of cells added to the table, handed to AddRow.
    qint64 FCells = 0;
    // Text of the sheet counted so far, from set cells and repeated rows alike.
    qint64 FCharacters = 0;
    // Whether the warning about cells past MaxColumns was already given for this sheet.
    bool FDroppedColumns = false;
};

// Names the damaged entry of the archive together with the reader's error and line.
QString XmlError(const QXmlStreamReader& xml, const QString& entry)
{
    return QCoreApplication::translate("Table", "has a damaged %1 (%2, line %3)")
        .arg(entry, xml.errorString())
        .arg(xml.lineNumber());
}

// A number written as a cell shows it: whole numbers without exponent or
// fraction (a barcode kept as a number), others as they are.
QString NumberText(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return text.trimmed();
    // Whole values below 1e15 are printed as integers, so a stored 4006381333931 comes back with
    // all its digits rather than in exponent form; other values keep up to 15 significant digits,
    // "1.5" stays "1.5", and text that is not a number is returned trimmed.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

// A length in seconds as m:ss or h:mm:ss.
QString LengthText(qint64 seconds)
{
    // A negative length reads as zero.
    if (seconds < 0)
        seconds = 0;
    // 3725 seconds gives h 1, m 2, s 5 and "1:02:05"; 125 seconds gives "2:05", the minutes not
    // padded when there are no hours.
    const qint64 h = seconds / 3600, m = (seconds / 60) % 60, s = seconds % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

// The text inside an element (the reader on its start) up to its end:
// the text of its paragraphs (text:p, or t of a workbook), joined by line
// breaks, with spans, runs of spaces, tabs and line breaks as written;
// notes on a cell and phonetic runs left out.
QString ElementText(QXmlStreamReader& xml, QStringView paragraph, bool ods)
{
    // Walks tokens until the element it started on ends; depth counts open elements relative to
    // that start, so nested elements close correctly.
    QString text;
    int depth = 1;
    int paragraphs = 0;
    int inParagraph = 0;  // depth of the open paragraph, 0 outside
    int skipDepth = 0;    // depth of an element left out, 0 outside
    while (depth > 0 && !xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (skipDepth)
                continue;
            const QStringView name = xml.name();
            // Notes (annotation), phonetic runs (rPh) and nested tables are skipped with
            // everything inside them, until the element at skipDepth ends.
            if (name == u"annotation" || name == u"rPh" || name == u"table") {
                skipDepth = depth;
            } else if (name == paragraph && !inParagraph) {
                if (paragraphs++ > 0 && ods)
                    text += u'\n';
                inParagraph = depth;
            } else if (ods && inParagraph && name == u"s") {
                bool ok = false;
                const int count = xml.attributes().value(QLatin1String("urn:oasis:names:tc:opendocument:xmlns:text:1.0"), QLatin1String("c")).toInt(&ok);
                text += QString(ok ? std::clamp(count, 1, 1000) : 1, u' ');
            } else if (ods && inParagraph && name == u"tab") {
                text += u'\t';
            } else if (ods && inParagraph && name == u"line-break") {
                text += u'\n';
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (skipDepth == depth)
                skipDepth = 0;
            if (inParagraph == depth)
                inParagraph = 0;
            --depth;
        } else if (token == QXmlStreamReader::Characters && inParagraph && !skipDepth) {
            text += xml.text();
        }
        // Truncated as it grows, so one cell never holds more than Import::MaxTextLength
        // characters.
        if (text.size() > Import::MaxTextLength)
            text.truncate(Import::MaxTextLength);
    }
    return text;
}

// An ISO duration ("PT01H02M03S") as m:ss or h:mm:ss.
QString DurationText(QStringView value)
{
    // Optional days, hours, minutes and seconds, with a fraction of seconds that is matched but
    // not captured; text that does not match is returned as it is.
    static const QRegularExpression duration(QStringLiteral("^-?P(?:(\\d{1,6})D)?T?(?:(\\d{1,9})H)?(?:(\\d{1,9})M)?(?:(\\d{1,9})(?:[.,]\\d*)?S)?$"));
    const auto match = duration.match(value);
    if (!match.hasMatch())
        return value.toString();
    // Parts left out capture empty strings and count as 0: PT01H02M03S gives 3723 seconds and
    // "1:02:03"; a leading minus is matched but not applied.
    const qint64 seconds = match.captured(1).toLongLong() * 86400 + match.captured(2).toLongLong() * 3600 +
                           match.captured(3).toLongLong() * 60 + match.captured(4).toLongLong();
    // Capped at 2^40 seconds before formatting.
    return LengthText(std::min<qint64>(seconds, qint64(1) << 40));
}

const QLatin1String OfficeNs("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QLatin1String TableNs("urn:oasis:names:tc:opendocument:xmlns:table:1.0");

// The displayed text of an OpenDocument cell (the reader on its start).
QString OdsCellText(QXmlStreamReader& xml)
{
    // The attributes are copied first because ElementText moves the reader to the cell's end.
    const QXmlStreamAttributes attributes = xml.attributes();
    const QStringView type = attributes.value(OfficeNs, QLatin1String("value-type"));
    // The shown text is read in every case, since this is what consumes the cell, even when a
    // typed value then replaces it.
    QString shown = ElementText(xml, u"p", true);
    // Numbers and currency come from office:value, not the display, so the display's symbols and
    // grouping are dropped.
    if (type == u"float" || type == u"currency")
        return NumberText(attributes.value(OfficeNs, QLatin1String("value")).toString());
    if (type == u"percentage") {
        bool ok = false;
        const double value = attributes.value(OfficeNs, QLatin1String("value")).toDouble(&ok);
        // A percentage is stored as a fraction: 0.25 gives "25%".
        return ok && std::isfinite(value) ? QString::number(value * 100.0, 'g', 12) + u'%' : shown;
    }
    if (type == u"date") {
        const QString date = attributes.value(OfficeNs, QLatin1String("date-value")).toString();
        // Only the first ten characters, the yyyy-mm-dd part, are kept, dropping any time of day.
        return date.left(10);
    }
    if (type == u"time")
        return DurationText(attributes.value(OfficeNs, QLatin1String("time-value")));
    if (type == u"boolean") {
        const QStringView value = attributes.value(OfficeNs, QLatin1String("boolean-value"));
        // Any other boolean value falls back to the shown text.
        return value == u"true" ? QStringLiteral("Yes") : value == u"false" ? QStringLiteral("No") : shown;
    }
    return shown;
}

// A repetition count of a sheet: at least 1, at most cap.
qint64 Repeated(const QXmlStreamAttributes& attributes, QLatin1String name, qint64 cap)
{
    bool ok = false;
    const qint64 count = attributes.value(TableNs, name).toLongLong(&ok);
    // A missing or unreadable count, or one of 1 or less, gives 1.
    return ok && count > 1 ? std::min(count, cap) : 1;
}

} // namespace

namespace {

// Resets the table, opens the archive from the bytes and streams content.xml, where sheets are
// table:table elements holding table:table-row elements of cells. One sheet is chosen, the first
// or the one named, and only its rows reach the builder; sheet names seen are listed in Sheets up
// to MaxSheets.
bool ReadOdsRows(const QByteArray& bytes, const QString& sheet, TTable& table, QString& error)
{
    table = TTable();
    table.Lines = false;
    TZipArchive zip;
    if (!zip.OpenBytes(bytes)) {
        error = zip.Error();
        return false;
    }
    QByteArray content;
    if (!zip.Read(QStringLiteral("content.xml"), Import::MaxFileSize, content)) {
        error = zip.Error();
        return false;
    }
    QXmlStreamReader xml(content);
    TSheetBuilder builder(table);
    bool inChosen = false;
    int row = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.namespaceUri() == TableNs && xml.name() == u"table") {
            // At the end of the chosen sheet, when no name was asked for, reading stops, so later
            // sheets are neither read nor listed.
            if (inChosen && sheet.isEmpty())
                break;  // the first sheet is read
            inChosen = false;
            continue;
        }
        // At this level elements outside the table namespace are passed over.
        if (token != QXmlStreamReader::StartElement || xml.namespaceUri() != TableNs)
            continue;
        if (xml.name() == u"table") {
            const QString sheetName = xml.attributes().value(TableNs, QLatin1String("name")).toString();
            if (table.Sheets.size() < MaxSheets)
                table.Sheets << sheetName;
            // Only the first sheet that matches is chosen; a later sheet of the same name is not
            // read.
            inChosen = table.Sheet.isEmpty() && (sheet.isEmpty() || sheet == sheetName);
            if (inChosen)
                table.Sheet = sheetName;
            // row counts the sheet's rows with their repetitions, so numbers match the rows people
            // see.
            row = 0;
            continue;
        }
        if (!inChosen || xml.name() != u"table-row")
            continue;
        // A row: its cells up to its end, then its repetition. Repeated
        // empty cells and rows (a sheet's padding) take no room.
        const qint64 repeat = Repeated(xml.attributes(), QLatin1String("number-rows-repeated"), qint64(1) << 30);
        const int number = row + 1;
        int column = 0;
        // depth counts the elements inside the row other than cells, which OdsCellText consumes to
        // their own end, so the loop stops on the row's end.
        int depth = 1;
        while (depth > 0 && !xml.atEnd()) {
            const auto t = xml.readNext();
            if (t == QXmlStreamReader::StartElement) {
                if (xml.namespaceUri() == TableNs && (xml.name() == u"table-cell" || xml.name() == u"covered-table-cell")) {
                    // Repeated cells are capped at MaxColumns, more than a row can hold.
                    const qint64 cellRepeat = Repeated(xml.attributes(), QLatin1String("number-columns-repeated"), MaxColumns);
                    const QString text = OdsCellText(xml);  // reads to the cell's end
                    // Empty cells and cells past the cap only move the column on; it is held at
                    // MaxColumns + 1 so that later values in the row stay past the cap.
                    if (text.isEmpty() || column >= MaxColumns) {
                        column = std::min(column + int(cellRepeat), MaxColumns + 1);
                    } else {
                        // A repeated value fills each of its columns.
                        for (qint64 k = 0; k < cellRepeat; ++k)
                            if (!builder.SetCell(column++, text, error))
                                return false;
                    }
                } else {
                    ++depth;
                }
            } else if (t == QXmlStreamReader::EndElement) {
                --depth;
            }
        }
        // A row repeated n times is added n times, numbered from number; row then moves on by n,
        // held below INT_MAX / 2.
        if (!builder.EndRow(number, repeat, error))
            return false;
        row = int(std::min<qint64>(qint64(row) + repeat, INT_MAX / 2));
    }
    // A broken document leaves no rows, not even those read before the error.
    if (xml.hasError()) {
        error = XmlError(xml, QStringLiteral("content.xml"));
        table.Rows.clear();
        table.Numbers.clear();
        return false;
    }
    if (table.Sheets.isEmpty()) {
        error = QCoreApplication::translate("Table", "holds no sheet");
        return false;
    }
    // A name asked for that was never chosen is an error unless it is among the sheets listed.
    if (table.Sheet.isEmpty() && !sheet.isEmpty()) {
        if (table.Sheets.contains(sheet)) {
            table.Sheet = sheet;  // a sheet without rows
        } else {
            error = QCoreApplication::translate("Table", "has no sheet named \"%1\"").arg(sheet);
            return false;
        }
    }
    return true;
}

} // namespace

// A sheet that cannot be read leaves no rows.
bool ReadOds(const QByteArray& bytes, const QString& sheet, TTable& table, QString& error)
{
    // On failure only Rows and Numbers are cleared; whatever Sheets and Sheet held stays with the
    // table.
    if (ReadOdsRows(bytes, sheet, table, error))
        return true;
    table.Rows.clear();
    table.Numbers.clear();
    return false;
}

// ---------------------------------------------------------------- workbooks

namespace {

const QLatin1String RelNs("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// The column (0-based) of a cell reference such as "BC12"; -1 when it has none.
int ColumnOfReference(QStringView reference)
{
    // Letters are read as a base-26 number with A as 1: "BC12" gives 2*26 + 3 = 55, that is column
    // 54 counted from 0. Reading stops at the first character that is not a letter, so a reference
    // with no leading letter gives -1.
    qint64 column = 0;
    int letters = 0;
    for (const QChar c : reference) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            column = column * 26 + (u - u'A' + 1);
        else if (u >= u'a' && u <= u'z')
            column = column * 26 + (u - u'a' + 1);
        else
            break;
        // More than four letters gives a column far past MaxColumns, so the cell is dropped
        // instead of the number growing further.
        if (++letters > 4)
            return INT_MAX / 2;
    }
    return letters ? int(column - 1) : -1;
}

// Whether a number format's code shows a date (day, month or year outside
// quotes and brackets), or only a time.
enum class TNumberKind { Number, Date, Time, Percent };

// Reads the code once, skipping quoted text, backslash escapes and bracketed parts, and stops at
// the first section separator; day or year letters make a date, hours or seconds a time and a
// percent sign a percentage, in that order of priority. "yyyy-mm-dd" is Date, "mm:ss" is Time and
// "0.0%" is Percent.
TNumberKind KindOfFormatCode(QStringView code)
{
    bool date = false, time = false, percent = false, quoted = false;
    int bracket = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (c == u'\\') {
            ++i;
            continue;
        }
        if (c == u'[') {
            ++bracket;
            // [h], [mm], [ss]: elapsed time
            if (i + 1 < code.size()) {
                const QChar n = code[i + 1].toLower();
                if (n == u'h' || n == u'm' || n == u's')
                    time = true;
            }
            continue;
        }
        if (c == u']') {
            bracket = std::max(0, bracket - 1);
            continue;
        }
        if (bracket)
            continue;
        if (c == u';')
            break;  // the first section decides
        const QChar l = c.toLower();
        if (l == u'd' || l == u'y')
            date = true;
        else if (l == u'h' || l == u's')
            time = true;
        else if (c == u'%')
            percent = true;
        else if (l == u'm')
            date = date || false;  // months or minutes: decided by the others
    }
    if (date)
        return TNumberKind::Date;
    if (time)
        return TNumberKind::Time;
    if (percent)
        return TNumberKind::Percent;
    // A code of months alone ("mmm") is a date.
    for (const QChar c : code)
        if (c.toLower() == u'm')
            return TNumberKind::Date;
    return TNumberKind::Number;
}

TNumberKind KindOfBuiltInFormat(int id)
{
    // Number formats without a numFmt entry of their own are classified by ranges of their id; ids
    // outside these ranges are plain numbers.
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return TNumberKind::Date;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47))
        return TNumberKind::Time;
    if (id == 9 || id == 10)
        return TNumberKind::Percent;
    return TNumberKind::Number;
}

bool ReadXml(TZipArchive& zip, const QString& name, QByteArray& bytes, QString& error)
{
    // Each entry read from the archive is capped at Import::MaxFileSize.
    if (!zip.Read(name, Import::MaxFileSize, bytes)) {
        error = zip.Error();
        return false;
    }
    return true;
}

// The kind of each cell style (styles.xml's cellXfs, in order).
bool ReadStyles(TZipArchive& zip, const QString& name, std::vector<TNumberKind>& kinds, QString& error)
{
    // A workbook without this part gives no kinds, so every number is then read as a plain number.
    if (!zip.Contains(name))
        return true;
    QByteArray bytes;
    if (!ReadXml(zip, name, bytes, error))
        return false;
    QXmlStreamReader xml(bytes);
    // Custom codes by numFmtId, filled from the numFmt elements that come before cellXfs and
    // looked up when each xf is read.
    QHash<int, TNumberKind> custom;
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView element = xml.name();
            if (element == u"numFmt") {
                if (custom.size() < 100000)
                    custom.insert(xml.attributes().value(QLatin1String("numFmtId")).toInt(),
                                  KindOfFormatCode(xml.attributes().value(QLatin1String("formatCode"))));
            } else if (element == u"cellXfs") {
                inCellXfs = true;
            } else if (element == u"xf" && inCellXfs) {
                // kinds is indexed by a cell's s attribute, so the xf entries are kept in document
                // order, and only those inside cellXfs count.
                if (kinds.size() >= 100000)
                    continue;
                const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                kinds.push_back(custom.contains(id) ? custom.value(id) : KindOfBuiltInFormat(id));
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == u"cellXfs") {
            inCellXfs = false;
        }
    }
    if (xml.hasError()) {
        error = XmlError(xml, name);
        return false;
    }
    return true;
}

// Each si element becomes one entry in order, so a cell of type s finds its text by index;
// rich-text runs are joined and phonetic runs left out.
bool ReadSharedStrings(TZipArchive& zip, const QString& name, QStringList& strings, QString& error)
{
    // A missing part gives an empty list, and cells of type s then read as empty.
    if (!zip.Contains(name))
        return true;
    QByteArray bytes;
    if (!ReadXml(zip, name, bytes, error))
        return false;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si") {
            if (strings.size() >= MaxCells) {
                error = QCoreApplication::translate("Table", "holds more than %1 shared texts").arg(MaxCells);
                return false;
            }
            strings << ElementText(xml, u"t", false);
        }
    }
    if (xml.hasError()) {
        error = XmlError(xml, name);
        return false;
    }
    return true;
}

// The target of a relationship, as an entry of the archive: relative to
// the folder of the part ("xl/"), or absolute from the root.
QString PartOfTarget(const QString& folder, QString target)
{
    // With folder "xl", "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml";
    // "/xl/worksheets/sheet2.xml" just loses its leading slash; ".." removes one folder but never
    // goes above the root.
    if (target.startsWith(u'/'))
        return target.mid(1);
    QStringList parts = folder.split(u'/', Qt::SkipEmptyParts);
    for (const QString& piece : target.split(u'/', Qt::SkipEmptyParts)) {
        if (piece == u"..") {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (piece != u".") {
            parts << piece;
        }
    }
    return parts.join(u'/');
}

// A date serial of a workbook as yyyy-mm-dd; empty when out of range.
QString SerialDate(double serial, bool base1904)
{
    // Negative, non-finite or too large serials give an empty text, which the workbook reader
    // replaces with the number itself.
    if (!std::isfinite(serial) || serial < 0 || serial > 2958465.0)
        return {};
    // The fraction, a time of day, is dropped.
    qint64 days = qint64(std::floor(serial));
    QDate date;
    if (base1904) {
        date = QDate(1904, 1, 1).addDays(days);
    } else {
        // The 1900 base counts a 29 February 1900 that never was.
        if (days == 0)
            return {};
        // Counts below 60 start one day later than counts from 60 on, which takes out the leap day
        // the 1900 base invents: serials 59 and 60 both give the last day of February, and 61 the
        // first of March.
        date = days < 60 ? QDate(1899, 12, 31).addDays(days) : QDate(1899, 12, 30).addDays(days);
    }
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

} // namespace

namespace {

// Reads the relationships that say where each part is, then the workbook's list of sheets, then
// the styles and shared strings the cells point into, and finally streams the chosen sheet's rows
// and cells into a TSheetBuilder. The relationships come first because each sheet's r:id is looked
// up in them as the sheet is met.
bool ReadXlsxRows(const QByteArray& bytes, const QString& sheet, TTable& table, QString& error)
{
    table = TTable();
    table.Lines = false;
    TZipArchive zip;
    if (!zip.OpenBytes(bytes)) {
        error = zip.Error();
        return false;
    }
    // The sheets and where they are.
    QByteArray workbook, rels;
    if (!ReadXml(zip, QStringLiteral("xl/workbook.xml"), workbook, error))
        return false;
    QHash<QString, QString> targets;
    if (zip.Contains(QStringLiteral("xl/_rels/workbook.xml.rels"))) {
        if (!ReadXml(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), rels, error))
            return false;
        QXmlStreamReader xml(rels);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship" &&
                targets.size() < MaxSheets * 4)
                targets.insert(xml.attributes().value(QLatin1String("Id")).toString(),
                               PartOfTarget(QStringLiteral("xl"), xml.attributes().value(QLatin1String("Target")).toString()));
        if (xml.hasError()) {
            error = XmlError(xml, QStringLiteral("xl/_rels/workbook.xml.rels"));
            return false;
        }
    }
    QString sheetPart;
    bool base1904 = false;
    {
        QXmlStreamReader xml(workbook);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"workbookPr") {
                const QStringView value = xml.attributes().value(QLatin1String("date1904"));
                base1904 = value == u"1" || value == u"true";
            } else if (xml.name() == u"sheet" && table.Sheets.size() < MaxSheets) {
                const QString name = xml.attributes().value(QLatin1String("name")).toString();
                table.Sheets << name;
                // As in the OpenDocument reader the first sheet that matches is chosen, but here
                // every sheet up to MaxSheets is listed.
                if (table.Sheet.isEmpty() && (sheet.isEmpty() || sheet == name)) {
                    table.Sheet = name;
                    sheetPart = targets.value(xml.attributes().value(RelNs, QLatin1String("id")).toString());
                    // Without a relationship the part is guessed from the sheet's position: the
                    // third sheet gives xl/worksheets/sheet3.xml.
                    if (sheetPart.isEmpty())
                        sheetPart = QStringLiteral("xl/worksheets/sheet%1.xml").arg(table.Sheets.size());
                }
            }
        }
        if (xml.hasError()) {
            error = XmlError(xml, QStringLiteral("xl/workbook.xml"));
            return false;
        }
    }
    if (table.Sheets.isEmpty()) {
        error = QCoreApplication::translate("Table", "holds no sheet");
        return false;
    }
    // Here a name that matches no sheet is always an error; an empty name has already taken the
    // first sheet.
    if (table.Sheet.isEmpty()) {
        error = QCoreApplication::translate("Table", "has no sheet named \"%1\"").arg(sheet);
        return false;
    }
    std::vector<TNumberKind> styles;
    QStringList shared;
    // Both parts are optional; a missing one leaves its list empty.
    if (!ReadStyles(zip, QStringLiteral("xl/styles.xml"), styles, error) ||
        !ReadSharedStrings(zip, QStringLiteral("xl/sharedStrings.xml"), shared, error))
        return false;
    QByteArray sheetBytes;
    if (!ReadXml(zip, sheetPart, sheetBytes, error))
        return false;

    QXmlStreamReader xml(sheetBytes);
    TSheetBuilder builder(table);
    // rowNumber and column carry over to rows and cells that leave out their r reference.
    int rowNumber = 0, column = 0;
    bool inRow = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            if (name == u"row") {
                bool ok = false;
                const int number = xml.attributes().value(QLatin1String("r")).toInt(&ok);
                // A row's r is taken only when it moves forward and stays within 2^24; otherwise
                // the row is numbered one after the last, so rows marked 3, 3 become 3 and 4.
                rowNumber = ok && number > rowNumber && number <= (1 << 24) ? number : rowNumber + 1;
                column = 0;
                inRow = true;
            } else if (name == u"c" && inRow) {
                const QXmlStreamAttributes attributes = xml.attributes();
                const int referenced = ColumnOfReference(attributes.value(QLatin1String("r")));
                // A cell reference sets the column; a cell without one takes the column after the
                // previous cell.
                if (referenced >= 0)
                    column = referenced;
                const QStringView type = attributes.value(QLatin1String("t"));
                bool styleOk = false;
                const int style = attributes.value(QLatin1String("s")).toInt(&styleOk);
                // The s attribute indexes the cellXfs kinds; a missing or out-of-range style reads
                // as a plain number.
                const TNumberKind kind =
                    styleOk && style >= 0 && size_t(style) < styles.size() ? styles[size_t(style)] : TNumberKind::Number;
                QString value, inlineText;
                bool hasInline = false;
                int depth = 1;
                // Reads the cell to its end: v and is are consumed by their own reads, so only
                // other elements change depth.
                while (depth > 0 && !xml.atEnd()) {
                    const auto t = xml.readNext();
                    if (t == QXmlStreamReader::StartElement) {
                        if (xml.name() == u"v") {
                            // A cell value is cut to Import::MaxTextLength characters.
                            value = xml.readElementText(QXmlStreamReader::SkipChildElements).left(Import::MaxTextLength);
                        } else if (xml.name() == u"is") {
                            inlineText = ElementText(xml, u"t", false);
                            hasInline = true;
                        } else {
                            ++depth;
                        }
                    } else if (t == QXmlStreamReader::EndElement) {
                        --depth;
                    }
                }
                QString text;
                if (type == u"s") {
                    bool ok = false;
                    const int index = value.trimmed().toInt(&ok);
                    // An index outside the shared texts gives an empty cell, which SetCell skips.
                    text = ok && index >= 0 && index < shared.size() ? shared[index] : QString();
                } else if (type == u"inlineStr" || hasInline) {
                    text = inlineText;
                } else if (type == u"str" || type == u"e") {
                    text = value;
                } else if (type == u"b") {
                    // Any value other than 1 reads as No.
                    text = value.trimmed() == u"1" ? QStringLiteral("Yes") : QStringLiteral("No");
                } else if (type == u"d") {
                    text = value.trimmed().left(10);
                } else if (!value.isEmpty()) {
                    // Untyped cells are numbers shown by their style's kind; a value that is not a
                    // number is kept as written.
                    bool ok = false;
                    const double number = value.trimmed().toDouble(&ok);
                    if (!ok) {
                        text = value;
                    } else if (kind == TNumberKind::Date) {
                        text = SerialDate(number, base1904);
                        if (text.isEmpty())
                            text = NumberText(value);
                    } else if (kind == TNumberKind::Time && number >= 0 && number < 1e6) {
                        // A time is a fraction of a day: 0.5 gives 43200 seconds and "12:00:00";
                        // values outside 0 to 1e6 days fall back to the plain number.
                        text = LengthText(std::llround(number * 86400.0));
                    } else if (kind == TNumberKind::Percent && std::fabs(number) < 1e12) {
                        // A percentage is a fraction, so 0.25 gives "25%"; very large values fall
                        // back to the plain number.
                        text = QString::number(number * 100.0, 'g', 12) + u'%';
                    } else {
                        text = NumberText(value);
                    }
                }
                // Empty texts are skipped by SetCell, but the column still moves on past them.
                if (!builder.SetCell(column, text, error))
                    return false;
                column = std::min(column + 1, INT_MAX / 2);
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == u"row" && inRow) {
            // Each row element adds one row; workbook rows carry no repetition count.
            inRow = false;
            if (!builder.EndRow(rowNumber, 1, error))
                return false;
        }
    }
    if (xml.hasError()) {
        error = XmlError(xml, sheetPart);
        table.Rows.clear();
        table.Numbers.clear();
        return false;
    }
    return true;
}

} // namespace

// A sheet that cannot be read leaves no rows.
bool ReadXlsx(const QByteArray& bytes, const QString& sheet, TTable& table, QString& error)
{
    if (ReadXlsxRows(bytes, sheet, table, error))
        return true;
    table.Rows.clear();
    table.Numbers.clear();
    return false;
}

bool ReadTable(const QByteArray& bytes, const QString& sheet, QChar delimiter, TTable& table, QString& error)
{
    // Bytes over the cap are refused before any unpacking or decoding.
    if (bytes.size() > Import::MaxFileSize) {
        error = QCoreApplication::translate("Table", "is larger than %1 MB").arg(Import::MaxFileSize >> 20);
        return false;
    }
    if (TZipArchive::LooksLikeZip(bytes)) {
        TZipArchive zip;
        if (!zip.OpenBytes(bytes)) {
            error = zip.Error();
            return false;
        }
        // The archive is opened here only to look inside, and ReadOds or ReadXlsx opens the bytes
        // again; content.xml is checked first, so an archive holding both parts is read as
        // OpenDocument.
        if (zip.Contains(QStringLiteral("content.xml")))
            return ReadOds(bytes, sheet, table, error);
        if (zip.Contains(QStringLiteral("xl/workbook.xml")))
            return ReadXlsx(bytes, sheet, table, error);
        error = QCoreApplication::translate("Table", "is an archive that holds no spreadsheet");
        return false;
    }
    // A zero byte in text that is not UTF-16 is taken as binary data.
    if (!IsUtf16Text(bytes) && bytes.contains('\0')) {
        error = QCoreApplication::translate("Table", "is not a text table or spreadsheet");
        return false;
    }
    // Resets Sheets, Sheet and Warnings as well, which ParseDelimited leaves alone.
    table = TTable();
    const QString text = DecodeText(bytes);
    // A null delimiter means the one that most lines agree on is guessed from the decoded text.
    return ParseDelimited(text, delimiter.isNull() ? GuessDelimiter(text) : delimiter, table, error);
}

bool ReadTableFile(const QString& fileName, const QString& sheet, QChar delimiter, TTable& table, QString& error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("Table", "cannot be opened: %1").arg(file.errorString());
        return false;
    }
    // The size is checked before reading, and reading at most one byte past the cap lets ReadTable
    // refuse a file that grew after the check.
    if (file.size() > Import::MaxFileSize) {
        error = QCoreApplication::translate("Table", "is larger than %1 MB").arg(Import::MaxFileSize >> 20);
        return false;
    }
    const QByteArray bytes = file.read(Import::MaxFileSize + 1);
    return ReadTable(bytes, sheet, delimiter, table, error);
}

} // namespace Table
