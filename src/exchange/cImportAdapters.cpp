// The importers that came before the one way in, as kinds of source: the
// Discogs export, the CD Player catalogue, the CD Valet database and the
// earlier program's database. Each imports as it always did (ImportInto runs
// the importer itself, which skips what the collection holds already); Read
// runs it on an empty collection of its own, so a preview or a dry run shows
// what the source holds and changes nothing.

#include "exchange/cImportSource.h"

#include "Music/cMusicData.h"
#include "Shared/cCryptStream.h"
#include "exchange/cCdPlayer.h"
#include "exchange/cCdValet.h"
#include "exchange/cDiscogsImport.h"
#include "platform/cUserInterface.h"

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

// Reads a source through its importer: run adds its albums to an empty
// collection, whose albums become the records; the importer's last message
// is the refusal when it added none.
bool ReadThrough(const std::function<bool(TMusicRoot&)>& run, const QString& place, TImportResult& result)
{
    TMusicRoot scratch;
    TQuietRun quiet;
    const bool added = run(scratch);
    const QStringList messages = quiet.Messages();
    if (!added && scratch.Albums()->Count() == 0) {
        result.Error = messages.isEmpty() ? QStringLiteral("The source holds no albums.") : messages.last();
        return false;
    }
    // What the importer told besides its counts.
    for (qsizetype i = 0; i + 1 < messages.size(); ++i)
        result.Warnings << messages.at(i);
    for (int i = 0; i < scratch.Albums()->Count(); ++i) {
        TImportedAlbum record = RecordOf(*scratch.Album(i));
        record.Place = QStringLiteral("%1 %2").arg(place).arg(i + 1);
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
    QString Caption() const override { return QStringLiteral("Discogs Collection"); }
    QString FileFilter() const override { return QStringLiteral("CSV Files (*.csv);;All Files (*)"); }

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
        }, QStringLiteral("row"), result);
        if (read)
            result.Warnings << QStringLiteral("Rows imported before are skipped when the file is imported.");
        return read;
    }

    std::vector<TAlbum*> ImportInto(TMusicRoot& root, const QString& fileName, const TImportOptions& options,
                                    TImportResult& result, const TProgressFn&) override
    {
        TImportDiscogs import(root);
        Setup(import, fileName, options, options.Interactive);
        import.Run();
        result.Cancelled = import.Cancelled();
        return import.Added;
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

class TCdPlayerSource : public TImportSource
{
public:
    QString Kind() const override { return QStringLiteral("cdplayer"); }
    QString Caption() const override { return QStringLiteral("CD Player Catalogue"); }
    QString FileFilter() const override { return QStringLiteral("CD Player Catalogues (*.ini);;All Files (*)"); }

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
        return ReadThrough([&](TMusicRoot& root) {
            TImportMsCdPlayer import(root);
            import.ShowDialog = false;
            import.FileName = fileName;
            return import.Run();
        }, QStringLiteral("CD"), result);
    }

    std::vector<TAlbum*> ImportInto(TMusicRoot& root, const QString& fileName, const TImportOptions&,
                                    TImportResult& result, const TProgressFn&) override
    {
        const int before = root.Albums()->Count();
        TImportMsCdPlayer import(root);
        import.FileName = fileName;
        import.Run();
        result.Cancelled = import.Cancelled();
        return AddedSince(root, before);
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
    QString Caption() const override { return QStringLiteral("CD Valet Database"); }
    QString FileFilter() const override { return QStringLiteral("CD Valet Databases (CDValet.toc);;All Files (*)"); }

    int Recognise(const QByteArray&, const QString& fileName) const override
    {
        const QString folder = CdValetFolder(fileName);
        return !folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(TCdValet::IndexFileName)) ? 100 : 0;
    }

    bool Read(const QString& fileName, const TImportOptions&, TImportResult& result, const TProgressFn&) override
    {
        return ReadThrough([&](TMusicRoot& root) {
            TImportFromCdValet import(root);
            import.ShowDialog = false;
            import.Folder = Folder(fileName);
            return import.Run();
        }, QStringLiteral("CD"), result);
    }

    std::vector<TAlbum*> ImportInto(TMusicRoot& root, const QString& fileName, const TImportOptions&,
                                    TImportResult& result, const TProgressFn&) override
    {
        const int before = root.Albums()->Count();
        TImportFromCdValet import(root);
        import.Folder = Folder(fileName);
        import.Run();
        result.Cancelled = import.Cancelled();
        return AddedSince(root, before);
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
    QString Caption() const override { return QStringLiteral("Earlier Database"); }
    QString FileFilter() const override { return QStringLiteral("All Files (*)"); }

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
            record.Place = QStringLiteral("album %1").arg(i + 1);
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
            result.Error = messages.isEmpty() ? QStringLiteral("The file \"%1\" cannot be read.").arg(fileName)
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
