#pragma once
// Exports of a list of albums or tracks: TExport writes the chosen fields of
// each item under the progress window; TExportAscii as delimited text,
// TExportHTML as one HTML table. Both write UTF-8 through a temporary file
// that replaces the destination only when everything was written, so a
// failed export leaves any old file as it was. Also here: the settings the
// two export dialogs keep, and the lists the explorer's export entries hand
// over (all albums, all tracks).

#include "Shared/cData.h"
#include "shell/cProcess.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

class QFileDevice;
class TMusicRoot;
class TSettingsStore;

class TExport : public TProcess
{
public:
    explicit TExport(QObject* owner = nullptr);
    ~TExport() override;

    // The items in the order they are written (not owned).
    std::vector<const TDataItem*> Items;
    // The fields written for each item, in column order.
    QList<const TDataField*> Fields;
    // The destination; an empty name exports nothing.
    QString FileName;

    void SetFields(const TColumnFieldRefList& columns);
    // Items written by the last run.
    int Count() const { return FCount; }

    // Asks before replacing an existing file and opens the output; false
    // when there is nothing to export, the user keeps the old file, or the
    // file cannot be created (after a message).
    virtual bool Prepare();
    // Prepares, writes the file and reports how many items it holds (also
    // after a cancel, which keeps what was written). False when Prepare
    // failed or the file could not be written (after a message; any old file
    // stays as it was).
    bool Run();

    static QString OverwriteQuestion(const QString& fileName);
    static QString CreateErrorMessage(const QString& fileName);
    static QString WriteErrorMessage(const QString& fileName, const QString& reason);
    static QString ExportedMessage(int count, const QString& fileName);

protected:
    virtual void WriteHeader() = 0;
    virtual void WriteItem(const TDataItem& item) = 0;
    virtual void WriteFooter() {}
    // Bytes written before everything else (a byte order mark).
    virtual QByteArray Preamble() const { return {}; }
    // Appends line and a carriage return and line feed.
    void WriteLine(QStringView line);
    // The text of the line being made; EndLine ends it.
    QString& Pending() { return FPending; }
    void EndLine();

private:
    // Encodes and writes what waits; a failure is kept and ends the run.
    void WritePending();
    // Writes the rest and puts the file in place; false after a write error.
    bool Close();

    std::unique_ptr<QFileDevice> FOutput;
    QString FPending;
    QString FWriteError;
    int FCount = 0;
};

class TExportAscii : public TExport
{
public:
    using TExport::TExport;

    QString Qualifier = QStringLiteral("\"");  // one character, or empty for none
    QString Delimiter = QStringLiteral(",");   // one character
    bool IncludeFieldNames = false;
    bool ByteOrderMark = false;  // UTF-8 byte order mark first, for spreadsheets

    bool Prepare() override;

protected:
    void WriteHeader() override;
    void WriteItem(const TDataItem& item) override;
    QByteArray Preamble() const override;

private:
    // A value as written: inside the qualifier, with the qualifier doubled;
    // without one, as it is with each line break made a blank.
    void AppendQuoted(QString& out, QStringView value) const;
};

class TExportHTML : public TExport
{
public:
    using TExport::TExport;

    bool Border = true;

    bool Prepare() override;

protected:
    void WriteHeader() override;
    void WriteItem(const TDataItem& item) override;
    void WriteFooter() override;

private:
    // One line "<tag>text</tag>", with & < > " escaped and line breaks as <BR>.
    void AppendCell(QLatin1StringView tag, QStringView text);
};

// ---------------------------------------------------------------- what the explorer exports

// Every album of root in the order of keys; the album list keeps its order.
std::vector<const TDataItem*> AllAlbumsForExport(const TMusicRoot& root, const TSortKeys& keys);
// Every track of root (album by album, disc by disc, each disc's track list)
// in the order of keys.
std::vector<const TDataItem*> AllTracksForExport(const TMusicRoot& root, const TSortKeys& keys);
// The rows of an explorer list that are items.
std::vector<const TDataItem*> ItemsForExport(const std::vector<TDataObject*>& rows);

// ---------------------------------------------------------------- dialog settings

// A file name as the dialogs take it: a name without an extension gets ext
// ("txt" or "htm"); an empty name stays empty.
QString WithDefaultExtension(const QString& fileName, const QString& ext);

namespace ExportSettings {
inline const QString AsciiSection = QStringLiteral("fmExportAscii");
inline const QString HtmlSection = QStringLiteral("fmExportHtml");
// "<section>\ColumnFields<level>".
QString ColumnsSection(const QString& section, int level);
// The column list stored for level; the default columns when none is stored.
void LoadColumns(TColumnFieldRefList& columns, const TSettingsStore& store, const QString& section, int level);
void SaveColumns(const TColumnFieldRefList& columns, TSettingsStore& store, const QString& section, int level);

// The delimiter group's items: semicolon, comma, tab, blank.
QString Delimiter(int index);
inline constexpr int DelimiterCount = 4;
// The qualifier group's items: double quote, single quote, none.
QString Qualifier(int index);
inline constexpr int QualifierCount = 3;
} // namespace ExportSettings

struct TExportAsciiOptions
{
    QString FileName;
    int Delimiter = 0;      // item of the delimiter group
    int TextQualifier = 0;  // item of the qualifier group
    bool IncludeFieldNames = false;
    bool ByteOrderMark = false;

    // Out-of-range items read as the defaults.
    void Load(const TSettingsStore& store);
    void Save(TSettingsStore& store) const;
    void ApplyTo(TExportAscii& process) const;
};

struct TExportHtmlOptions
{
    QString FileName;
    bool Border = true;

    void Load(const TSettingsStore& store);
    void Save(TSettingsStore& store) const;
    void ApplyTo(TExportHTML& process) const;
};
