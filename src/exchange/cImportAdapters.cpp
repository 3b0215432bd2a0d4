// The importers that came before the one way in, as kinds of source: the
// Discogs export, the CD Player catalogue, the CD Valet database and the
// earlier program's database. Each imports as it always did (ImportInto runs
// the importer itself, which skips what the collection holds already); Read
// runs it on an empty collection of its own, so a preview or a dry run shows
// what the source holds and changes nothing.
//
// In the import dialog the preview stands for the importer's own "N CDs
// found, import them?" and the dialog shows the end: the importer runs with
// its progress on the dialog's bar, its first question answered Yes where the
// preview asked it already, every other question (such as the Discogs
// releases present from elsewhere) put to the user, and what it tells kept as
// the result's report.

#include "exchange/cImportSource.h"

#include "Music/cMusicData.h"
#include "Shared/cCryptStream.h"
#include "exchange/cCdPlayer.h"
#include "exchange/cCdValet.h"
#include "exchange/cDiscogsImport.h"
#include "platform/cUserInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace Import {

namespace {

// Puts a scripted port in place for a run that must ask nobody, and the
// port before it back afterwards.
class TQuietRun
{
public:
    TQuietRun() : FBefore(&UserInterface())
    {
        for (int i = 0; i < 4; ++i)
            FUi.QueueAnswer(TAnswer::Yes);
        SetUserInterface(&FUi);
    }
    ~TQuietRun() { SetUserInterface(FBefore); }
    TQuietRun(const TQuietRun&) = delete;
    TQuietRun& operator=(const TQuietRun&) = delete;
    QStringList Messages() const
    {
        QStringList messages;
        for (QString text : FUi.Messages())
            messages << text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        return messages;
    }

private:
    TUserInterface* FBefore;
    TScriptedUserInterface FUi;
};

// Puts a port in place for an import in the windows: messages are kept for
// the report, the confirmations the preview stands for are answered Yes,
// other questions go to the port in place before.
class TReportedRun : public TUserInterface
{
public:
    // confirmations: how many of the first questions the preview stands for.
    explicit TReportedRun(int confirmations) : FBefore(&UserInterface()), FConfirmations(confirmations)
    {
        SetUserInterface(this);
    }
    ~TReportedRun() override { SetUserInterface(FBefore); }
    TReportedRun(const TReportedRun&) = delete;
    TReportedRun& operator=(const TReportedRun&) = delete;

    QStringList Messages;

    void ShowInfo(const QString& text) override { Messages << text; }
    void ShowWarning(const QString& text) override { Messages << text; }
    bool AskYesNo(const QString& text) override { return Confirmed() || FBefore->AskYesNo(text); }
    bool AskOkCancel(const QString& text) override { return Confirmed() || FBefore->AskOkCancel(text); }
    TAnswer AskYesNoCancel(const QString& text) override
    {
        return Confirmed() ? TAnswer::Yes : FBefore->AskYesNoCancel(text);
    }
    int AskChoice(const QString& text, const QStringList& choices) override
    {
        return FBefore->AskChoice(text, choices);
    }
    QString PickOpenFile(const QString& caption, const QString& folder, const QString& filter) override
    {
        return FBefore->PickOpenFile(caption, folder, filter);
    }
    QString PickSaveFile(const QString& caption, const QString& folder, const QString& filter) override
    {
        return FBefore->PickSaveFile(caption, folder, filter);
    }
    QString PickFolder(const QString& caption, const QString& folder) override
    {
        return FBefore->PickFolder(caption, folder);
    }
    void BeginBusy() override { FBefore->BeginBusy(); }
    void EndBusy() override { FBefore->EndBusy(); }

private:
    bool Confirmed()
    {
        if (FConfirmations <= 0)
            return false;
        --FConfirmations;
        return true;
    }

    TUserInterface* FBefore;
    int FConfirmations;
};

// Runs an importer's import: on the command line (options not interactive)
// as it always ran; in the windows under a TReportedRun, its progress on the
// dialog's bar and the dialog's cancel passed on.
template <class TImporter>
void RunImporter(TImporter& import, const TImportOptions& options, int confirmations, TImportResult& result,
                 const TProgressFn& progress)
{
    if (!options.Interactive) {
        import.Run();
        result.Cancelled = import.Cancelled();
        return;
    }
    if (progress) {
        import.ShowDialog = false;
        import.OnProgress = [&progress](TProcess& process, int percent) {
            if (!progress(percent, 100))
                process.Cancel();
        };
    }
    TReportedRun reported(confirmations);
    import.Run();
    result.Cancelled = import.Cancelled();
    for (const QString& message : std::as_const(reported.Messages))
        result.Report << message;
}

// The import of a source whose importer skips what the collection holds: the
// file is read again; what the preview told already is not told again.
std::vector<TAlbum*> ImportAgain(TImportSource& source, TMusicRoot& root, const QString& fileName,
                                 const TImportOptions& options, const TImportResult& read, TImportResult& result,
                                 const TProgressFn& progress)
{
    std::vector<TAlbum*> added = source.ImportInto(root, fileName, options, result, progress);
    result.Report.removeIf([&read](const QString& message) { return read.Warnings.contains(message); });
    return added;
}

// Reads a source through its importer: run adds its albums to an empty
// collection, whose albums become the records; the importer's last message
// is the refusal when it added none.
// place names a record by its position ("row %1"), a text marked for translation in the context "Import".
bool ReadThrough(const std::function<bool(TMusicRoot&)>& run, const char* place, TImportResult& result)
{
    TMusicRoot scratch;
    TQuietRun quiet;
    const bool added = run(scratch);
    const QStringList messages = quiet.Messages();
    if (!added && scratch.Albums()->Count() == 0) {
        result.Error = messages.isEmpty() ? QCoreApplication::translate("Import", "The source holds no albums.")
                                          : messages.last();
        return false;
    }
    // What the importer told besides its counts.
    for (qsizetype i = 0; i + 1 < messages.size(); ++i)
        result.Warnings << messages.at(i);
    for (int i = 0; i < scratch.Albums()->Count(); ++i) {
        TImportedAlbum record = RecordOf(*scratch.Album(i));
        record.Place = QCoreApplication::translate("Import", place).arg(i + 1);
        result.Albums.push_back(std::move(record));
    }
    return true;
}

// The albums root gained beyond its first before albums.
std::vector<TAlbum*> AddedSince(const TMusicRoot& root, int before)
{
    std::vector<TAlbum*> added;
    for (int i = before; i < root.Albums()->Count(); ++i)
        added.push_back(root.Album(i));
    return added;
}

QString FirstLine(const QByteArray& head)
{
    QByteArray line = head.left(head.indexOf('\n') < 0 ? head.size() : head.indexOf('\n'));
    if (line.startsWith("\xEF\xBB\xBF"))
        line.remove(0, 3);
    return QString::fromUtf8(line).trimmed();
}

// ---------------------------------------------------------------- Discogs

class TDiscogsSource : public TImportSource
{
public:
    QString Kind() const override { return QStringLiteral("discogs"); }
    QString Caption() const override { return QCoreApplication::translate("Import", "Discogs Collection"); }
    QString FileFilter() const override
    {
        return QCoreApplication::translate("Import", "CSV Files (*.csv);;All Files (*)");
    }

    int Recognise(const QByteArray& head, const QString&) const override
    {
        // The collection export's header and the wantlist's begin alike.
        static const QString start = QStringLiteral("Catalog#,Artist,Title,Label,Format,Rating,Released,release_id");
        const QString line = FirstLine(head);
        if (line.startsWith(start, Qt::CaseInsensitive))
            return 100;
        const QStringList names = line.split(u',');
        const auto has = [&](const char* name) { return names.contains(QLatin1String(name), Qt::CaseInsensitive); };
        return has("release_id") && has("Catalog#") && has("Artist") && has("Title") ? 90 : 0;
    }

    bool Read(const QString& fileName, const TImportOptions& options, TImportResult& result,
              const TProgressFn&) override
    {
        const bool read = ReadThrough([&](TMusicRoot& root) {
            TImportDiscogs import(root);
            import.ShowDialog = false;  // a preview shows no progress window of its own
            Setup(import, fileName, options, false);
            return import.Run();
        }, QT_TRANSLATE_NOOP("Import", "row %1"), result);
        if (read)
            result.Warnings << QCoreApplication::translate(
                "Import", "Rows imported before are skipped when the file is imported.");
        return read;
    }

    std::vector<TAlbum*> ImportInto(TMusicRoot& root, const QString& fileName, const TImportOptions& options,
                                    TImportResult& result, const TProgressFn& progress) override
    {
        TImportDiscogs import(root);
        Setup(import, fileName, options, options.Interactive);
        // The preview told the columns the file lacks; the user went on.
        if (options.Interactive)
            import.AskMissingColumns = false;
        RunImporter(import, options, 0, result, progress);
        return import.Added;
    }

    std::vector<TAlbum*> ImportRead(TMusicRoot& root, const QString& fileName, const TImportOptions& options,
                                    const TImportResult& read, TImportResult& result,
                                    const TProgressFn& progress) override
    {
        return ImportAgain(*this, root, fileName, options, read, result, progress);
    }

private:
    static void Setup(TImportDiscogs& import, const QString& fileName, const TImportOptions& options, bool ask)
    {
        import.FileName = fileName;
        import.AskMissingColumns = ask;
        import.Present = options.AddPresent ? TImportDiscogs::TPresent::Add
                         : ask              ? TImportDiscogs::TPresent::Ask
                                            : TImportDiscogs::TPresent::Skip;
    }
};

// ---------------------------------------------------------------- CD Player

QString SkippedWhenImported()
{
    return QCoreApplication::translate("Import", "CDs the collection holds already are skipped when they are imported.");
}

class TCdPlayerSource : public TImportSource
{
public:
    QString Kind() const override { return QStringLiteral("cdplayer"); }
    QString Caption() const override { return QCoreApplication::translate("Import", "CD Player Catalogue"); }
    QString FileFilter() const override
    {
        return QCoreApplication::translate("Import", "CD Player Catalogues (*.ini);;All Files (*)");
    }

    int Recognise(const QByteArray& head, const QString& fileName) const override
    {
        // Sections named by a media identity, holding the CD's keys.
        static const QRegularExpression section(QStringLiteral("(?:^|\\n)\\[[0-9A-Fa-f]{1,8}\\]\\s*\\r?\\n"));
        static const QRegularExpression key(QStringLiteral("(?:^|\\n)numtracks=\\d+"),
                                            QRegularExpression::CaseInsensitiveOption);
        const QString text = QString::fromLatin1(head);
        if (section.match(text).hasMatch() && key.match(text).hasMatch())
            return 90;
        return QFileInfo(fileName).fileName().compare(TMsCdPlayerIniFile::FileTitle, Qt::CaseInsensitive) == 0 ? 50
                                                                                                              : 0;
    }

    bool Read(const QString& fileName, const TImportOptions&, TImportResult& result, const TProgressFn&) override
    {
        const bool read = ReadThrough([&](TMusicRoot& root) {
            TImportMsCdPlayer import(root);
            import.ShowDialog = false;
            import.FileName = fileName;
            return import.Run();
        }, QT_TRANSLATE_NOOP("Import", "CD %1"), result);
        if (read)
            result.Warnings << SkippedWhenImported();
        return read;
    }

    std::vector<TAlbum*> ImportInto(TMusicRoot& root, const QString& fileName, const TImportOptions& options,
                                    TImportResult& result, const TProgressFn& progress) override
    {
        const int before = root.Albums()->Count();
        TImportMsCdPlayer import(root);
        import.FileName = fileName;
        RunImporter(import, options, 1, result, progress);
        return AddedSince(root, before);
    }

    std::vector<TAlbum*> ImportRead(TMusicRoot& root, const QString& fileName, const TImportOptions& options,
                                    const TImportResult& read, TImportResult& result,
                                    const TProgressFn& progress) override
    {
        return ImportAgain(*this, root, fileName, options, read, result, progress);
    }
};

// ---------------------------------------------------------------- CD Valet

// The database's folder: the path itself, or the folder of one of its files.
QString CdValetFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return path;
    const QString name = info.fileName();
    if (name.compare(TCdValet::IndexFileName, Qt::CaseInsensitive) == 0 ||
        name.compare(TCdValet::DataFileName, Qt::CaseInsensitive) == 0)
        return info.absolutePath();
    return {};
}

class TCdValetSource : public TImportSource
{
public:
    QString Kind() const override { return QStringLiteral("cdvalet"); }
    QString Caption() const override { return QCoreApplication::translate("Import", "CD Valet Database"); }
    QString FileFilter() const override
    {
        return QCoreApplication::translate("Import", "CD Valet Databases (CDValet.toc);;All Files (*)");
    }

    int Recognise(const QByteArray&, const QString& fileName) const override
    {
        const QString folder = CdValetFolder(fileName);
        return !folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(TCdValet::IndexFileName)) ? 100 : 0;
    }

    bool Read(const QString& fileName, const TImportOptions&, TImportResult& result, const TProgressFn&) override
    {
        const bool read = ReadThrough([&](TMusicRoot& root) {
            TImportFromCdValet import(root);
            import.ShowDialog = false;
            import.Folder = Folder(fileName);
            return import.Run();
        }, QT_TRANSLATE_NOOP("Import", "CD %1"), result);
        if (read)
            result.Warnings << SkippedWhenImported();
        return read;
    }

    std::vector<TAlbum*> ImportInto(TMusicRoot& root, const QString& fileName, const TImportOptions& options,
                                    TImportResult& result, const TProgressFn& progress) override
    {
        const int before = root.Albums()->Count();
        TImportFromCdValet import(root);
        import.Folder = Folder(fileName);
        RunImporter(import, options, 1, result, progress);
        return AddedSince(root, before);
    }

    std::vector<TAlbum*> ImportRead(TMusicRoot& root, const QString& fileName, const TImportOptions& options,
                                    const TImportResult& read, TImportResult& result,
                                    const TProgressFn& progress) override
    {
        return ImportAgain(*this, root, fileName, options, read, result, progress);
    }

private:
    static QString Folder(const QString& fileName)
    {
        const QString folder = CdValetFolder(fileName);
        return folder.isEmpty() ? fileName : folder;
    }
};

// ---------------------------------------------------------------- the earlier program's database

class TLegacySource : public TImportSource
{
public:
    QString Kind() const override { return QStringLiteral("legacy"); }
    QString Caption() const override { return QCoreApplication::translate("Import", "Other Collection"); }
    // Collections of this program and databases of the earlier one, both read by the collection's loader.
    QString FileFilter() const override
    {
        return QCoreApplication::translate(
            "Import", "Music Collections (*.mua);;QoR Music 3.x files (*.qor);;All Files (*)");
    }

    int Recognise(const QByteArray& head, const QString&) const override
    {
        try {
            TCryptReader reader(head);
            return reader.ReadString() == QLatin1String("QoR") ? 100 : 0;
        } catch (const EAlmanacError&) {
            return 0;
        }
    }

    bool Read(const QString& fileName, const TImportOptions&, TImportResult& result, const TProgressFn&) override
    {
        TMusicRoot other;
        if (!Load(other, fileName, result))
            return false;
        for (int i = 0; i < other.Albums()->Count(); ++i) {
            TImportedAlbum record = RecordOf(*other.Album(i));
            record.Place = QCoreApplication::translate("Import", "album %1").arg(i + 1);
            result.Albums.push_back(std::move(record));
        }
        return true;
    }

    // The database comes in as another collection does: every value kept,
    // its lookup values merged with the collection's.
    std::vector<TAlbum*> ImportInto(TMusicRoot& root, const QString& fileName, const TImportOptions&,
                                    TImportResult& result, const TProgressFn&) override
    {
        TMusicRoot other;
        if (!Load(other, fileName, result))
            return {};
        const int before = root.Albums()->Count();
        root.MergeLookupLists(other);
        root.MergeMusicItems(other);
        return AddedSince(root, before);
    }

    // What the collection holds already is left out: the file is merged again.
    std::vector<TAlbum*> ImportRead(TMusicRoot& root, const QString& fileName, const TImportOptions& options,
                                    const TImportResult& read, TImportResult& result,
                                    const TProgressFn& progress) override
    {
        return ImportAgain(*this, root, fileName, options, read, result, progress);
    }

private:
    // Loads the database into other; the collection's field names stay as they are.
    static bool Load(TMusicRoot& other, const QString& fileName, TImportResult& result)
    {
        TGlobalDataFieldList* catalogue = FieldCatalogue();
        const QStringList names = catalogue ? catalogue->UserNames() : QStringList();
        TQuietRun quiet;
        const bool loaded = other.LoadFromFile(fileName);
        if (catalogue)
            catalogue->SetUserNames(names);
        if (!loaded) {
            const QStringList messages = quiet.Messages();
            result.Error = messages.isEmpty()
                               ? QCoreApplication::translate("Import", "The file \"%1\" cannot be read.").arg(fileName)
                                              : messages.join(u'\n');
        }
        return loaded;
    }
};

} // namespace

std::unique_ptr<TImportSource> MakeDiscogsSource()
{
    return std::make_unique<TDiscogsSource>();
}

std::unique_ptr<TImportSource> MakeCdPlayerSource()
{
    return std::make_unique<TCdPlayerSource>();
}

std::unique_ptr<TImportSource> MakeCdValetSource()
{
    return std::make_unique<TCdValetSource>();
}

std::unique_ptr<TImportSource> MakeLegacySource()
{
    return std::make_unique<TLegacySource>();
}

} // namespace Import
