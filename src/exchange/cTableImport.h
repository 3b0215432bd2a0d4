#pragma once
// People's own lists: a spreadsheet or a text table (CSV, TSV, any
// delimiter) read into album records.
//
// A table is read into rows of text (TTable): a text file in UTF-8 (with or
// without a byte-order mark) or, when its bytes are not UTF-8, Windows-1252,
// with RFC 4180 quoting; an OpenDocument spreadsheet (.ods) or an Office
// Open XML workbook (.xlsx), the first sheet or the chosen one, with numbers,
// dates, times and percentages written as text the way people type them.
//
// Each column goes to a field (a MusicField id, or one of the track roles
// below), named by the options or guessed from its header and its values.
// Values are read as people type them: dates as yyyy-mm-dd, dd/mm/yyyy,
// mm/dd/yyyy, dd.mm.yyyy or a year alone; amounts with a currency sign,
// thousands separators and a decimal comma; lengths as m:ss or h:mm:ss;
// ratings on a scale of 5, 10 or 100. A row with a value that cannot be read
// is left out with its line (text) or row (sheet) and the reason.
//
// Every read is bounded: the file, the rows, the columns, the cells, the
// length of a value, the text of a sheet, repeated rows and columns.

#include "exchange/cImportSource.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TSettingsStore;

namespace Table {

inline constexpr int MaxRows = 500000;
inline constexpr int MaxColumns = 512;
inline constexpr qint64 MaxCells = 2000000;
inline constexpr int MaxSheets = 1024;
inline constexpr qint64 MaxCharacters = qint64(64) << 20;  // the text of a sheet's cells, all together

// The roles of a column besides the album fields (MusicField ids). Ignore:
// the column is not imported.
enum : int {
    Ignore = 0,
    TrackTitle = 1001,
    TrackArtist = 1002,
    TrackLength = 1003,
    TrackNumber = 1004,
    DiscNumber = 1005,
    DiscTitle = 1006,
    TrackSongwriter = 1007,
};

// The rows of a table as text, without empty rows.
struct TTable
{
    QStringList Sheets;            // the sheets of a workbook (empty for text)
    QString Sheet;                 // the sheet read
    QChar Delimiter;               // the delimiter of a text table
    std::vector<QStringList> Rows;
    std::vector<int> Numbers;      // the line (text) or row (sheet) where each row starts
    bool Lines = true;             // Numbers are lines of text, else rows of a sheet
    QStringList Warnings;          // cells dropped past the caps

    int ColumnCount() const;
    // "line 12" or "row 7 of Sheet1".
    QString PlaceOf(size_t row) const;
};

// Text of a table file: UTF-8 (a byte-order mark dropped), else Windows-1252;
// UTF-16 behind its byte-order mark.
QString DecodeText(const QByteArray& bytes);
bool IsUtf16Text(const QByteArray& bytes);
// The delimiter most lines of text agree on (comma, semicolon, tab, pipe).
QChar GuessDelimiter(const QString& text);
// Delimited text into rows: RFC 4180 quoting (a field in double quotes holds
// delimiters, line breaks and doubled quotes); records end at CR LF, LF or CR.
bool ParseDelimited(const QString& text, QChar delimiter, TTable& table, QString& error);
// The sheets of a spreadsheet file's bytes; sheet empty: the first.
bool ReadOds(const QByteArray& bytes, const QString& sheet, TTable& table, QString& error);
bool ReadXlsx(const QByteArray& bytes, const QString& sheet, TTable& table, QString& error);
// Any table from a file's bytes, by its content; delimiter null: guessed.
bool ReadTable(const QByteArray& bytes, const QString& sheet, QChar delimiter, TTable& table, QString& error);
bool ReadTableFile(const QString& fileName, const QString& sheet, QChar delimiter, TTable& table, QString& error);

// --- columns

// The fields a column may go to, in the order the choice lists them: (id, caption).
const QList<QPair<int, QString>>& FieldChoices();
QString FieldCaption(int field);
// The field named by a caption of FieldChoices or a header name people use
// ("Band", "Cat#", "UPC"), without regard to case; -1 when unknown.
int FieldOfName(const QString& name);
// The names of the columns: the header row's texts, or "Column N".
QStringList ColumnNames(const TTable& table, bool header);
// The field of each column: named in columns (by column name), else guessed
// from the header and the values.
QList<int> ColumnFields(const TTable& table, const Import::TImportOptions& options);
// Whether one row is one track: a track title column and an album artist and
// title that repeat over rows.
bool GuessTracks(const TTable& table, const QList<int>& fields, bool header);
// "dmy" or "mdy" from dates with a number above 12; "dmy" without one.
QString GuessDateOrder(const QStringList& values);
// "5", "10" or "100" from the largest rating.
QString GuessRatingScale(const QStringList& values);
// The same from the values of the table's date and rating columns.
QString GuessDateOrder(const TTable& table, const QList<int>& fields, bool header);
QString GuessRatingScale(const TTable& table, const QList<int>& fields, bool header);

// --- values as people type them; false for text that is not one

bool ParseDate(const QString& text, const QString& order, QString& iso);
bool ParseYear(const QString& text, QString& year);
bool ParseAmount(const QString& text, QString& amount);
bool ParseLength(const QString& text, int& seconds);
bool ParseRating(const QString& text, const QString& scale, int& rating);
bool ParseBoolean(const QString& text, bool& value);

// --- the mapping remembered per set of column names

QList<int> RememberedFields(const TSettingsStore& store, const QStringList& columnNames);
void RememberFields(TSettingsStore& store, const QStringList& columnNames, const QList<int>& fields);

// The rows as album records (one row one album, or one row one track).
void MakeAlbums(const TTable& table, const Import::TImportOptions& options, Import::TImportResult& result,
                const Import::TProgressFn& progress = {});

} // namespace Table

// The kind "table": spreadsheets and text tables.
class TTableSource : public Import::TImportSource
{
public:
    QString Kind() const override;
    QString Caption() const override;
    QString FileFilter() const override;
    int Recognise(const QByteArray& head, const QString& fileName) const override;
    bool Read(const QString& fileName, const Import::TImportOptions& options, Import::TImportResult& result,
              const Import::TProgressFn& progress = {}) override;
};

std::unique_ptr<Import::TImportSource> MakeTableSource();
