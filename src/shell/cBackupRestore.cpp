/*
 * Reads backup copies of a collection into a separate TMusicRoot to count and caption their
 * albums, formats their time and size for lists, finds the copy a command line names, and restores
 * a copy once it is known to read. LookAtBackup is the shared check: the list commands call it
 * once per copy, and RestoreBackup calls it before handing the replacement to Backups().Restore.
 * Reading a file replaces the global field catalogue's user names, so LookAtBackup saves them
 * before reading and puts them back afterwards, whether the read worked or failed.
 */
#include "shell/cBackupRestore.h"

#include "Music/cMusicData.h"
#include "Shared/cCryptStream.h"
#include "platform/cErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <exception>
#include <new>

TBackupLook LookAtBackup(const QString& path, bool captions)
{
    TBackupLook look;
    QFile file(path);
    // A missing path, a folder or a file that cannot be opened returns at once with Albums still
    // -1.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        look.Problem = QCoreApplication::translate("BackupRestore", "The file \"%1\" cannot be read").arg(path);
        return look;
    }
    // Reading a file sets the field names it carries: the open collection's come back.
    TGlobalDataFieldList* catalogue = FieldCatalogue();
    // The catalogue may be absent; then there are no names to save or put back.
    const QStringList names = catalogue ? catalogue->UserNames() : QStringList();
    try {
        // An oversized file is turned down before any reading, with the same message as any other
        // file that is not a collection.
        if (file.size() > TRootItem::MaxFileSize)
            throw EData(QCoreApplication::translate("BackupRestore", "This is not a valid collection"));
        // A root of its own, so the open collection's albums are never touched by the read.
        TMusicRoot root;
        TCryptReader reader(file, file.size());
        root.LoadFromReader(reader);
        look.Albums = root.MainList->Count();
        if (captions) {
            look.Captions.reserve(look.Albums);
            for (int i = 0; i < look.Albums; ++i)
                look.Captions << root.Album(i)->GetCaption();
        }
    } catch (const EAlmanacError& e) {
        // Every failure becomes text in Problem rather than leaving the function; bad_alloc is
        // caught before std::exception so it gets its own message.
        look.Problem = e.Message();
    } catch (const std::bad_alloc&) {
        look.Problem = QCoreApplication::translate("BackupRestore", "Out of memory");
    } catch (const std::exception& e) {
        look.Problem = QString::fromLocal8Bit(e.what());
    }
    if (catalogue)
        catalogue->SetUserNames(names);
    // A failure part way through a read can leave a count and captions behind; both are reset so
    // that callers need only test Albums < 0.
    if (!look.Problem.isEmpty()) {
        look.Albums = -1;
        look.Captions.clear();
    }
    return look;
}

QString BackupTimeText(const TBackupCopy& copy)
{
    return copy.Time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString BackupSizeText(qint64 bytes)
{
    const QLocale c = QLocale::c();
    // Uses the C locale, so the decimal point does not follow the user's locale. For example, 800
    // gives "800 bytes", 524288 gives "512 KB" (524288 / 1024), and 1572864 gives "1.5 MB".
    if (bytes < 1024)
        return QCoreApplication::translate("BackupRestore", "%1 bytes").arg(bytes);
    if (bytes < 1024 * 1024)
        return QCoreApplication::translate("BackupRestore", "%1 KB").arg(c.toString(double(bytes) / 1024, 'f', 0));
    return QCoreApplication::translate("BackupRestore", "%1 MB").arg(c.toString(double(bytes) / (1024 * 1024), 'f', 1));
}

QString FindBackup(const TBackupSettings& settings, const QString& collectionPath, const QString& named)
{
    if (named.isEmpty())
        return {};
    // A name of the list first: a file of that name in the current folder is not meant.
    if (!named.contains(u'/'))
        for (const TBackupCopy& c : TBackupKeeper::List(settings, collectionPath))
            if (QFileInfo(c.Path).fileName() == named)
                return c.Path;
    return QFileInfo(named).isFile() ? QFileInfo(named).absoluteFilePath() : QString();
}

bool RestoreBackup(const QString& collectionPath, const QString& backupPath, QString* error)
{
    const TBackupLook look = LookAtBackup(backupPath, false);
    // An unreadable copy stops here, before Restore is called, so the collection file stays as it
    // was.
    if (look.Albums < 0) {
        *error = QCoreApplication::translate("BackupRestore",
                                             "The backup \"%1\" is not a collection that can be read: %2")
                     .arg(backupPath, look.Problem);
        return false;
    }
    return Backups().Restore(Backups().Settings(), collectionPath, backupPath, error);
}
