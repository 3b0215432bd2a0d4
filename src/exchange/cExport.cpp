/*
 * Writes a list of data items to a file as delimited text or as an HTML table. Run calls Prepare,
 * which resets state, asks before replacing a regular file and opens either a QSaveFile or, for an
 * existing device or pipe, a plain QFile. It then calls WriteHeader, WriteItem for each item until
 * cancelled, and WriteFooter. Subclasses build each line in the shared pending text through
 * Pending, EndLine and WriteLine, and that text is written out as UTF-8 in large pieces. The first
 * write error is kept in FWriteError, and Close then cancels the save file so the destination is
 * not replaced. Option structs load and save the dialog settings and copy them onto a process.
 */
#include "exchange/cExport.h"

#include "Music/cMusicData.h"
#include "platform/cSettingsStore.h"
#include "platform/cVersion.h"
#include "shell/cGeneral.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Text waiting to be encoded is written out in pieces of about this many characters.
constexpr qsizetype PendingLimit = 1 << 18;

// Appends text to out with each line break (CR LF, CR or LF) as lineBreak
// and each character c that replace answers a text for as that text.
template <class TReplace>
void AppendReplaced(QString& out, QStringView text, QLatin1StringView lineBreak, TReplace replace)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            // A CR LF pair is taken as one break, so "a\r\nb" with lineBreak " " gives "a b", not
            // "a  b"; a lone CR or LF also gives one break.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            out += lineBreak;
        } else if (const QLatin1StringView with = replace(c); !with.isNull()) {
            out += with;
        } else {
            out += c;
        }
    }
}

} // namespace

// ---------------------------------------------------------------- TExport

TExport::TExport(QObject* owner) : TProcess(owner) {}

TExport::~TExport() = default;

void TExport::SetFields(const TColumnFieldRefList& columns)
{
    // Cleared first, so a second call replaces the fields instead of adding to them.
    Fields.clear();
    for (int i = 0; i < columns.Count(); ++i)
        Fields << columns.Column(i)->Field;
}

QString TExport::OverwriteQuestion(const QString& fileName)
{
    return QCoreApplication::translate("TExport", "File %1 already exists, do you want to overwrite it?").arg(fileName);
}

QString TExport::CreateErrorMessage(const QString& fileName)
{
    return QCoreApplication::translate("TExport", "Could not create export file: \"%1\"").arg(fileName);
}

QString TExport::WriteErrorMessage(const QString& fileName, const QString& reason)
{
    // The two-argument arg fills %1 and %2 in one pass, so a "%2" inside the file name is not
    // replaced by the reason.
    return QCoreApplication::translate("TExport", "Could not write export file: \"%1\"\n%2").arg(fileName, reason);
}

QString TExport::ExportedMessage(int count, const QString& fileName)
{
    return QCoreApplication::translate("TExport", "%1 Items exported to \"%2\"").arg(count).arg(fileName);
}

bool TExport::Prepare()
{
    // Every piece of run state is reset here, so one process object can run more than once.
    FOutput.reset();
    FPending.resize(0);
    // EndLine writes only once the text has reached the limit, so a piece can pass it by one line;
    // the extra room keeps that last line from reallocating.
    FPending.reserve(PendingLimit + 4096);
    FWriteError.clear();
    FCount = 0;
    if (FileName.isEmpty())
        return false;
    const QFileInfo info(FileName);
    // Only an existing regular file prompts; declining returns false without a message, as an
    // empty name does.
    if (info.isFile() && !AskYesNo(OverwriteQuestion(FileName)))
        return false;
    // Max matches the item count, and Run reports i + 1 after each item.
    Max = int(Items.size());
    SetMessage(QCoreApplication::translate("TExport", "Exporting..."));

    // A device or a pipe cannot be replaced by a renamed file, and holds no
    // old content to keep: it is written directly.
    std::unique_ptr<QFileDevice> output;
    // A path that does not exist, or a directory, takes the QSaveFile branch; a directory then
    // fails to open and gets the create error.
    if (info.exists() && !info.isFile() && !info.isDir())
        output = std::make_unique<QFile>(FileName);
    else
        output = std::make_unique<QSaveFile>(FileName);
    if (!output->open(QIODevice::WriteOnly)) {
        ShowInfo(CreateErrorMessage(FileName));
        return false;
    }
    // FOutput is set only after a successful open, so it is never left holding a closed device.
    FOutput = std::move(output);
    const QByteArray preamble = Preamble();
    // A failed preamble is kept as the error but still returns true: later pieces are then
    // dropped, and Close reports the reason after cancelling the save.
    if (!preamble.isEmpty() && FOutput->write(preamble) != preamble.size())
        FWriteError = FOutput->errorString();
    return true;
}

void TExport::WriteLine(QStringView line)
{
    FPending += line;
    EndLine();
}

void TExport::EndLine()
{
    FPending += QLatin1StringView("\r\n");
    // The check runs only at a line end, so each written piece holds whole lines.
    if (FPending.size() >= PendingLimit)
        WritePending();
}

void TExport::WritePending()
{
    if (FPending.isEmpty())
        return;
    // After the first error, later pieces are discarded unwritten, so the reported reason stays
    // the first one.
    if (FWriteError.isEmpty()) {
        const QByteArray bytes = FPending.toUtf8();
        if (FOutput->write(bytes) != bytes.size()) {
            FWriteError = FOutput->errorString();
            Abort();
        }
    }
    // resize(0) empties the text but keeps its capacity.
    FPending.resize(0);  // keeps its room for the next piece
}

bool TExport::Close()
{
    // The last lines are still pending and must be written before the file is committed.
    WritePending();
    // The device moves out of the member, so it is closed and destroyed when Close returns.
    std::unique_ptr<QFileDevice> output = std::move(FOutput);
    if (auto* save = dynamic_cast<QSaveFile*>(output.get())) {
        // Cancelling makes commit fail and drop the temporary file, so any old destination stays
        // unchanged; the commit's own error never replaces an earlier one.
        if (!FWriteError.isEmpty())
            save->cancelWriting();
        if (!save->commit() && FWriteError.isEmpty())
            FWriteError = save->errorString();
    } else {
        // A directly written device has no commit: it is flushed, closed, and its error state is
        // checked once more after close.
        if (!output->flush() && FWriteError.isEmpty())
            FWriteError = output->errorString();
        output->close();
        if (output->error() != QFileDevice::NoError && FWriteError.isEmpty())
            FWriteError = output->errorString();
    }
    return FWriteError.isEmpty();
}

bool TExport::Run()
{
    if (!Prepare())
        return false;
    {
        // TRun lives only for the writing; it is destroyed before Close and before the final
        // messages are shown.
        TRun run(*this);
        WriteHeader();
        // A cancel stops the loop, but the footer is still written and FCount holds only the items
        // written, so the message reports the partial count.
        for (size_t i = 0; i < Items.size() && !Cancelled(); ++i) {
            WriteItem(*Items[i]);
            ++FCount;
            SetPosition(int(i + 1));
        }
        WriteFooter();
    }
    if (!Close()) {
        ShowInfo(WriteErrorMessage(FileName, FWriteError));
        return false;
    }
    ShowInfo(ExportedMessage(FCount, FileName));
    return true;
}

// ---------------------------------------------------------------- TExportAscii

bool TExportAscii::Prepare()
{
    if (!TExport::Prepare())
        return false;
    // The caption is set only after the base Prepare succeeds.
    SetCaption(QCoreApplication::translate("TExport", "Export to ASCII"));
    return true;
}

QByteArray TExportAscii::Preamble() const
{
    return ByteOrderMark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
}

void TExportAscii::AppendQuoted(QString& out, QStringView value) const
{
    // With no qualifier, the text is written with its line breaks turned into blanks and nothing
    // else replaced.
    if (Qualifier.isEmpty()) {
        AppendReplaced(out, value, QLatin1StringView(" "), [](QChar) { return QLatin1StringView(); });
        return;
    }
    out += Qualifier;
    // Each occurrence of the qualifier's first character is doubled, and line breaks stay inside
    // the quotes; with the qualifier ", He said "hi" becomes "He said ""hi""".
    for (const QChar c : value) {
        if (c == Qualifier.front())
            out += c;
        out += c;
    }
    out += Qualifier;
}

void TExportAscii::WriteHeader()
{
    // The header line is written only when field names are wanted.
    if (!IncludeFieldNames)
        return;
    // The delimiter comes before every field but the first, so n fields give n - 1 delimiters on
    // one line.
    for (qsizetype i = 0; i < Fields.size(); ++i) {
        if (i > 0)
            Pending() += Delimiter;
        AppendQuoted(Pending(), Fields.at(i)->GetDisplayName());
    }
    EndLine();
}

void TExportAscii::WriteItem(const TDataItem& item)
{
    // Same layout as the header, one line per item, with each value quoted in the same way.
    for (qsizetype i = 0; i < Fields.size(); ++i) {
        if (i > 0)
            Pending() += Delimiter;
        AppendQuoted(Pending(), item.GetValueAsString(*Fields.at(i)));
    }
    EndLine();
}

// ---------------------------------------------------------------- TExportHTML

bool TExportHTML::Prepare()
{
    if (!TExport::Prepare())
        return false;
    SetCaption(QCoreApplication::translate("TExport", "Export to HTML"));
    return true;
}

void TExportHTML::AppendCell(QLatin1StringView tag, QStringView text)
{
    QString& out = Pending();
    out += u'<';
    out += tag;
    out += u'>';
    // For example, "R&B <live>" becomes "R&amp;B &lt;live&gt;", and a line break inside a value
    // becomes <BR>.
    AppendReplaced(out, text, QLatin1StringView("<BR>"), [](QChar c) {
        switch (c.unicode()) {
        case u'&': return QLatin1StringView("&amp;");
        case u'<': return QLatin1StringView("&lt;");
        case u'>': return QLatin1StringView("&gt;");
        case u'"': return QLatin1StringView("&quot;");
        default: return QLatin1StringView();
        }
    });
    out += QLatin1StringView("</");
    out += tag;
    out += u'>';
    // Each cell ends its own line in the file.
    EndLine();
}

void TExportHTML::WriteHeader()
{
    WriteLine(QStringLiteral("<HTML>"));
    WriteLine(QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">"));
    WriteLine(QStringLiteral("<BODY>"));
    WriteLine(Border ? QStringLiteral("<TABLE BORDER=1>") : QStringLiteral("<TABLE BORDER=0>"));
    WriteLine(QStringLiteral("<TR ALIGN=LEFT>"));
    // The header row has one TH cell per field, in column order.
    for (const TDataField* field : Fields)
        AppendCell(QLatin1StringView("TH"), field->GetDisplayName());
    WriteLine(QStringLiteral("</TR>"));
}

void TExportHTML::WriteItem(const TDataItem& item)
{
    WriteLine(u"<TR ALIGN=LEFT>");
    for (const TDataField* field : Fields) {
        const QString value = item.GetValueAsString(*field);
        // An empty value is written as "-" so the cell is not left blank.
        AppendCell(QLatin1StringView("TD"), value.isEmpty() ? QStringView(u"-") : QStringView(value));
    }
    WriteLine(u"</TR>");
}

void TExportHTML::WriteFooter()
{
    WriteLine(QStringLiteral("<TR ALIGN=CENTER>"));
    // COLSPAN is the field count, so the footer cell spans every column of the table.
    WriteLine(QStringLiteral("<TD COLSPAN = %1><font size=1>This list has been created with <a href=\"%2\">"
                             "Quirlbeckworks Music Almanac %3</a></font></TD>")
                  .arg(Fields.size())
                  .arg(ProductWebAddress(), GetVersionString(true)));
    WriteLine(QStringLiteral("</TR>"));
    WriteLine(QStringLiteral("</TABLE>"));
    WriteLine(QStringLiteral("</BODY>"));
    WriteLine(QStringLiteral("</HTML>"));
}

// ---------------------------------------------------------------- what the explorer exports

std::vector<const TDataItem*> AllAlbumsForExport(const TMusicRoot& root, const TSortKeys& keys)
{
    std::vector<const TDataItem*> albums;
    // The items are gathered in the album list's order and then sorted in this vector of pointers,
    // so the root's own list is not reordered.
    albums.reserve(size_t(root.Albums()->Count()));
    for (int i = 0; i < root.Albums()->Count(); ++i)
        albums.push_back(root.Album(i));
    SortDataItems(albums, keys);
    return albums;
}

std::vector<const TDataItem*> AllTracksForExport(const TMusicRoot& root, const TSortKeys& keys)
{
    std::vector<TTrack*> tracks;
    root.CollectAllTracks(tracks);
    // Each track pointer is converted to its item base before sorting by keys.
    std::vector<const TDataItem*> items(tracks.begin(), tracks.end());
    SortDataItems(items, keys);
    return items;
}

std::vector<const TDataItem*> ItemsForExport(const std::vector<TDataObject*>& rows)
{
    std::vector<const TDataItem*> items;
    items.reserve(rows.size());
    // Null rows and rows that give no item are skipped, so the result can be shorter than rows.
    for (const TDataObject* row : rows)
        if (const TDataItem* item = row ? row->AsDataItem() : nullptr)
            items.push_back(item);
    return items;
}

// ---------------------------------------------------------------- dialog settings

QString WithDefaultExtension(const QString& fileName, const QString& ext)
{
    // A name that already has a suffix is kept: "list.csv" stays as it is, while "list" and
    // "list." both become "list.txt" with ext "txt".
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName.endsWith(u'.') ? fileName + ext : fileName + u'.' + ext;
}

namespace ExportSettings {

QString ColumnsSection(const QString& section, int level)
{
    // For example, section "fmExportAscii" and level 2 give "fmExportAscii\ColumnFields2".
    return section + QStringLiteral("\\ColumnFields%1").arg(level);
}

void LoadColumns(TColumnFieldRefList& columns, const TSettingsStore& store, const QString& section, int level)
{
    // The list is emptied first, so the loaded columns replace any existing ones.
    columns.FreeAll();
    columns.LoadFromStore(store, ColumnsSection(section, level));
}

void SaveColumns(const TColumnFieldRefList& columns, TSettingsStore& store, const QString& section, int level)
{
    columns.SaveToStore(store, ColumnsSection(section, level));
}

QString Delimiter(int index)
{
    static const QString delimiters[DelimiterCount] = {QStringLiteral(";"), QStringLiteral(","),
                                                       QStringLiteral("\t"), QStringLiteral(" ")};
    // An index out of range falls back to item 0, so Delimiter(7) gives ";".
    return delimiters[index >= 0 && index < DelimiterCount ? index : 0];
}

QString Qualifier(int index)
{
    static const QString qualifiers[QualifierCount] = {QStringLiteral("\""), QStringLiteral("'"), QString()};
    // Item 2 is an empty string, which makes AppendQuoted write values without quotes; an index
    // out of range gives the double quote.
    return qualifiers[index >= 0 && index < QualifierCount ? index : 0];
}

} // namespace ExportSettings

namespace {
int ReadItem(const TSettingsStore& store, const QString& key, int count)
{
    // Reads from the ASCII section only; a stored 5 checked against a count of 4 reads as 0.
    const int index = store.ReadInteger(ExportSettings::AsciiSection, key, 0);
    return index >= 0 && index < count ? index : 0;
}
} // namespace

void TExportAsciiOptions::Load(const TSettingsStore& store)
{
    using namespace ExportSettings;
    FileName = store.ReadString(AsciiSection, QStringLiteral("FileName"));
    Delimiter = ReadItem(store, QStringLiteral("Delimiter"), DelimiterCount);
    TextQualifier = ReadItem(store, QStringLiteral("TextQualifier"), QualifierCount);
    // Both flags default to false when nothing is stored.
    IncludeFieldNames = store.ReadBool(AsciiSection, QStringLiteral("IncludeFieldNames"), false);
    ByteOrderMark = store.ReadBool(AsciiSection, QStringLiteral("ByteOrderMark"), false);
}

void TExportAsciiOptions::Save(TSettingsStore& store) const
{
    using namespace ExportSettings;
    TSettingsStore::TBatch batch(store);
    store.WriteString(AsciiSection, QStringLiteral("FileName"), FileName);
    store.WriteInteger(AsciiSection, QStringLiteral("Delimiter"), Delimiter);
    store.WriteInteger(AsciiSection, QStringLiteral("TextQualifier"), TextQualifier);
    store.WriteBool(AsciiSection, QStringLiteral("IncludeFieldNames"), IncludeFieldNames);
    store.WriteBool(AsciiSection, QStringLiteral("ByteOrderMark"), ByteOrderMark);
}

void TExportAsciiOptions::ApplyTo(TExportAscii& process) const
{
    process.FileName = FileName;
    // The stored indices become the actual texts here, through the same fallback to item 0.
    process.Delimiter = ExportSettings::Delimiter(Delimiter);
    process.Qualifier = ExportSettings::Qualifier(TextQualifier);
    process.IncludeFieldNames = IncludeFieldNames;
    process.ByteOrderMark = ByteOrderMark;
}

void TExportHtmlOptions::Load(const TSettingsStore& store)
{
    FileName = store.ReadString(ExportSettings::HtmlSection, QStringLiteral("FileName"));
    // Border defaults to true, the same as TExportHTML's own default.
    Border = store.ReadBool(ExportSettings::HtmlSection, QStringLiteral("Border"), true);
}

void TExportHtmlOptions::Save(TSettingsStore& store) const
{
    TSettingsStore::TBatch batch(store);
    store.WriteString(ExportSettings::HtmlSection, QStringLiteral("FileName"), FileName);
    store.WriteBool(ExportSettings::HtmlSection, QStringLiteral("Border"), Border);
}

void TExportHtmlOptions::ApplyTo(TExportHTML& process) const
{
    process.FileName = FileName;
    process.Border = Border;
}
