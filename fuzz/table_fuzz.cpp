// Fuzzes the spreadsheet import (files from outside): text tables, and the
// XML parts of OpenDocument spreadsheets and Office Open XML workbooks put
// into a zip here (so the fuzzer reaches the sheet readers past the zip's
// checksums), and raw bytes through the zip reader. Any input gives rows
// within the caps or an error, never a crash, a hang or an unbounded
// allocation; the rows then go through the guesses and the value readers.
//
// The first byte chooses: 0 text, 1 content.xml of a spreadsheet, 2 the
// parts of a workbook (workbook, sheet, shared texts, styles, relations,
// separated by the byte 1E), 3 the bytes as they are.

#include "exchange/cTableImport.h"

#include <zip.h>

namespace {

QByteArray Zip(const std::vector<std::pair<const char*, QByteArray>>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_source_keep(target);
    for (const auto& [name, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        zip_file_add(archive, name, source, 0);
    }
    zip_close(archive);
    QByteArray out;
    if (zip_source_open(target) == 0) {
        zip_source_seek(target, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(target);
        zip_source_seek(target, 0, SEEK_SET);
        out.resize(qsizetype(size));
        zip_source_read(target, out.data(), zip_uint64_t(size));
        zip_source_close(target);
    }
    zip_source_free(target);
    zip_error_fini(&error);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int mode = data[0] % 4;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    QByteArray bytes;
    if (mode == 1) {
        bytes = Zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", rest}});
    } else if (mode == 2) {
        const QList<QByteArray> parts = rest.split('\x1e');
        const char* names[] = {"xl/workbook.xml", "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/styles.xml",
                               "xl/_rels/workbook.xml.rels"};
        std::vector<std::pair<const char*, QByteArray>> entries;
        for (int i = 0; i < 5 && i < parts.size(); ++i)
            entries.push_back({names[i], parts[i]});
        bytes = Zip(entries);
    } else {
        bytes = rest;
    }

    Table::TTable table;
    QString error;
    if (!Table::ReadTable(bytes, {}, {}, table, error)) {
        if (error.isEmpty() || !table.Rows.empty())
            __builtin_trap();
        return 0;
    }
    if (table.Rows.size() > size_t(Table::MaxRows) || table.Rows.size() != table.Numbers.size())
        __builtin_trap();
    qint64 cells = 0;
    for (const QStringList& row : table.Rows) {
        if (row.isEmpty() || row.size() > Table::MaxColumns)
            __builtin_trap();
        cells += row.size();
        for (const QString& value : row)
            if (value.size() > Import::MaxTextLength)
                __builtin_trap();
    }
    if (cells > Table::MaxCells)
        __builtin_trap();

    // The rows into albums, as guessed and as one row one track.
    for (const bool tracks : {false, true}) {
        Import::TImportOptions options;
        options.TracksGuess = !tracks;
        options.Tracks = tracks;
        Import::TImportResult result;
        Table::MakeAlbums(table, options, result);
        if (result.Albums.size() + result.LeftOut.size() > table.Rows.size())
            __builtin_trap();
        for (const Import::TImportedAlbum& album : result.Albums) {
            if (album.Discs.size() > 99)
                __builtin_trap();
            const QString rating = album.Values.value(17);
            if (!rating.isEmpty() && (rating.toInt() < 0 || rating.toInt() > 100))
                __builtin_trap();
        }
    }
    return 0;
}
