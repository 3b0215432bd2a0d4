/*
 * Builds small spreadsheet files in memory for the tests, as the bytes of a zip archive. Ods and
 * Xlsx turn sheets of rows into the XML parts of an OpenDocument spreadsheet or an Office Open XML
 * workbook, then hand those parts to Zip. Zip writes them through libzip into a memory buffer and
 * reads the finished archive back out. A prefix at the start of a cell's text picks how that cell
 * is written: '@' marks raw ODS XML, and "=n:", "=i:" or "=r:" mark a number, an inline string or
 * a cell at a given reference in a workbook.
 */
#pragma once
// Writes small spreadsheets for the tests: a zip made with libzip, holding
// the parts of an OpenDocument spreadsheet or an Office Open XML workbook
// generated from rows of cells.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>
#include <zip.h>

namespace SheetWriter {

// A zip of (name, bytes) entries, the first stored uncompressed (as a
// spreadsheet's mimetype is).
inline QByteArray Zip(const std::vector<std::pair<QString, QByteArray>>& entries)
{
    // The target is an empty memory buffer; the archive is written into it when zip_close runs.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    // zip_close frees the source it was opened from. Keeping an extra reference lets the buffer
    // survive, so the bytes can be read back afterwards.
    zip_source_keep(target);
    // zip_source_buffer is given a free flag of 0, so libzip does not take the bytes, and it reads
    // them only at zip_close. keep holds each entry's bytes until then, and reserve stops the
    // vector from reallocating while pointers into it are handed out.
    std::vector<QByteArray> keep;
    keep.reserve(entries.size());
    bool first = true;
    for (const auto& [name, bytes] : entries) {
        keep.push_back(bytes);
        zip_source_t* source = zip_source_buffer(archive, keep.back().constData(), zip_uint64_t(keep.back().size()), 0);
        const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        // Only the first entry is stored without compression. Ods and Xlsx put mimetype or
        // [Content_Types].xml first.
        if (first)
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
        first = false;
    }
    zip_close(archive);
    QByteArray out;
    // After the close, the finished archive is in target: seeking to the end gives its size, then
    // the whole buffer is read into out.
    zip_source_open(target);
    zip_source_seek(target, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(target);
    zip_source_seek(target, 0, SEEK_SET);
    out.resize(qsizetype(size));
    zip_source_read(target, out.data(), zip_uint64_t(size));
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return out;
}

// Escapes &, <, > and quotes for use in element text and attribute values.
inline QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// An OpenDocument cell: plain text, or raw XML (attributes and content)
// when the text starts with '<' ("<office:value-type=\"date\" ...>").
struct TOdsSheet
{
    QString Name;
    // For example, "@<table:table-cell .../>" adds everything after the '@' unchanged, which is
    // how dates and other typed cells are written.
    QList<QStringList> Rows;  // a cell starting with '@' is written as raw XML of a whole cell
    QStringList RawRows;      // rows written as raw XML after Rows
};

inline QByteArray Ods(const QList<TOdsSheet>& sheets)
{
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.3\">"
        "<office:body><office:spreadsheet>");
    for (const TOdsSheet& sheet : sheets) {
        xml += QStringLiteral("<table:table table:name=\"%1\">").arg(Escaped(sheet.Name));
        for (const QStringList& row : sheet.Rows) {
            xml += QStringLiteral("<table:table-row>");
            for (const QString& cell : row) {
                // Cells are checked in order: an '@' cell is added as raw XML, an empty text gives
                // an empty cell, and any other text becomes a string cell.
                if (cell.startsWith(u'@'))
                    xml += cell.mid(1);
                else if (cell.isEmpty())
                    xml += QStringLiteral("<table:table-cell/>");
                else
                    xml += QStringLiteral("<table:table-cell office:value-type=\"string\"><text:p>%1</text:p></table:table-cell>")
                               .arg(Escaped(cell));
            }
            xml += QStringLiteral("</table:table-row>");
        }
        // Raw rows come after all the plain rows of the sheet.
        for (const QString& raw : sheet.RawRows)
            xml += raw;
        xml += QStringLiteral("</table:table>");
    }
    xml += QStringLiteral("</office:spreadsheet></office:body></office:document-content>");
    // mimetype comes first, as Zip stores it uncompressed; the manifest is an empty element.
    return Zip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                {QStringLiteral("META-INF/manifest.xml"),
                 "<?xml version=\"1.0\"?><manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\"/>"},
                {QStringLiteral("content.xml"), xml.toUtf8()}});
}

// A workbook cell: text goes to the shared strings; "=n:STYLE:VALUE" is a
// number cell of style STYLE; "=i:TEXT" an inline string; "=r:REF:..." puts
// the cell at reference REF (the rest as above).
struct TXlsxSheet
{
    QString Name;
    QList<QStringList> Rows;
};

// Styles: 0 general, 1 a built-in date (14), 2 a custom date "dd.mm.yyyy",
// 3 a time "[h]:mm:ss", 4 percent (9).
inline QByteArray Xlsx(const QList<TXlsxSheet>& sheets, bool base1904 = false)
{
    // Texts shared by all sheets; a text's position in this list is the index its cells refer to.
    QStringList shared;
    std::vector<std::pair<QString, QByteArray>> entries;
    entries.push_back({QStringLiteral("[Content_Types].xml"),
                       "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"});
    QString workbook = QStringLiteral(
        "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">");
    workbook += base1904 ? QStringLiteral("<workbookPr date1904=\"1\"/>") : QStringLiteral("<workbookPr/>");
    workbook += QStringLiteral("<sheets>");
    QString rels = QStringLiteral(
        "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
    for (int s = 0; s < sheets.size(); ++s) {
        // Sheets are stored in reverse order of their parts, so the relations matter.
        const int part = int(sheets.size()) - s;
        workbook += QStringLiteral("<sheet name=\"%1\" sheetId=\"%2\" r:id=\"rId%2\"/>").arg(Escaped(sheets[s].Name)).arg(s + 1);
        rels += QStringLiteral("<Relationship Id=\"rId%1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                               "Target=\"worksheets/part%2.xml\"/>").arg(s + 1).arg(part);
        QString xml = QStringLiteral(
            "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>");
        for (int r = 0; r < sheets[s].Rows.size(); ++r) {
            xml += QStringLiteral("<row r=\"%1\">").arg(r + 1);
            for (int c = 0; c < sheets[s].Rows[r].size(); ++c) {
                QString cell = sheets[s].Rows[r][c];
                // The default reference is the column letter plus the row number; for example, the
                // third cell of the first row is "C1".
                QString ref = QString(QChar(u'A' + c)) + QString::number(r + 1);
                // "=r:D5:text" sets ref to "D5" and leaves "text" to be handled by the rules
                // below.
                if (cell.startsWith(QLatin1String("=r:"))) {
                    const qsizetype colon = cell.indexOf(u':', 3);
                    ref = cell.mid(3, colon - 3);
                    cell = cell.mid(colon + 1);
                }
                if (cell.isEmpty())
                    continue;
                // "=n:1:43000" writes the number 43000 with style 1; the style is an index into
                // cellXfs.
                if (cell.startsWith(QLatin1String("=n:"))) {
                    const QStringList parts = cell.mid(3).split(u':');
                    xml += QStringLiteral("<c r=\"%1\" s=\"%2\"><v>%3</v></c>").arg(ref, parts[0], parts[1]);
                } else if (cell.startsWith(QLatin1String("=i:"))) {
                    xml += QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>").arg(ref, Escaped(cell.mid(3)));
                } else {
                    // A text already seen reuses its index, so each distinct text is stored only
                    // once.
                    qsizetype index = shared.indexOf(cell);
                    if (index < 0) {
                        index = shared.size();
                        shared << cell;
                    }
                    xml += QStringLiteral("<c r=\"%1\" t=\"s\"><v>%2</v></c>").arg(ref).arg(index);
                }
            }
            xml += QStringLiteral("</row>");
        }
        xml += QStringLiteral("</sheetData></worksheet>");
        entries.push_back({QStringLiteral("xl/worksheets/part%1.xml").arg(part), xml.toUtf8()});
    }
    workbook += QStringLiteral("</sheets></workbook>");
    rels += QStringLiteral("</Relationships>");
    QString strings = QStringLiteral(
        "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"%1\">")
                          .arg(shared.size());
    // Odd indexes are written as a bold first character followed by the rest, so a reader must
    // join the runs; even indexes are a single t element.
    for (int i = 0; i < shared.size(); ++i)
        // Every other text is written as two runs, as a program that formats part of a text does.
        strings += i % 2 ? QStringLiteral("<si><r><rPr><b/></rPr><t>%1</t></r><r><t xml:space=\"preserve\">%2</t></r></si>")
                               .arg(Escaped(shared[i].left(1)), Escaped(shared[i].mid(1)))
                         : QStringLiteral("<si><t>%1</t></si>").arg(Escaped(shared[i]));
    strings += QStringLiteral("</sst>");
    // The order of the xf entries gives the style numbers 0 to 4 listed above Xlsx; 164 and 165
    // are the custom formats defined here.
    const QByteArray styles =
        "<?xml version=\"1.0\"?><styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"dd\\.mm\\.yyyy\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"[h]:mm:ss\"/></numFmts>"
        "<cellXfs count=\"5\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/>"
        "<xf numFmtId=\"9\"/></cellXfs></styleSheet>";
    entries.push_back({QStringLiteral("xl/workbook.xml"), workbook.toUtf8()});
    entries.push_back({QStringLiteral("xl/_rels/workbook.xml.rels"), rels.toUtf8()});
    entries.push_back({QStringLiteral("xl/sharedStrings.xml"), strings.toUtf8()});
    entries.push_back({QStringLiteral("xl/styles.xml"), styles});
    return Zip(entries);
}

} // namespace SheetWriter
