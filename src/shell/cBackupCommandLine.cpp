// musicalmanac-cli commands for the rolling backups of a collection file.
#include "shell/cBackupRestore.h"
#include "shell/cCommandLineSupport.h"

#include <QFileInfo>

namespace {

// backups FILE [--json]: newest first.
void ListBackups(const TArgs& args, QTextStream& out)
{
    // The JSON form is one object holding the collection's absolute path, the backup folder and
    // one object per copy. A copy that cannot be read gets an extra "problem" key, and its
    // "albums" is then -1.
    const QString path = args.Files.at(0);
    const TBackupSettings settings = Backups().Settings();
    const QList<TBackupCopy> copies = TBackupKeeper::List(settings, path);
    if (args.Has(QStringLiteral("json"))) {
        TJson json(out);
        json.Begin('{');
        json.Key(QStringLiteral("collection"));
        json.Str(QFileInfo(path).absoluteFilePath());
        json.Key(QStringLiteral("folder"));
        json.Str(TBackupKeeper::FolderFor(settings, path));
        json.Key(QStringLiteral("backups"));
        json.Begin('[');
        for (const TBackupCopy& c : copies) {
            // Each copy is read in full as a collection, without captions, just to count its
            // albums. Listing therefore takes longer the more copies there are and the larger they
            // are.
            const TBackupLook look = LookAtBackup(c.Path, false);
            json.Begin('{');
            json.Key(QStringLiteral("name"));
            json.Str(QFileInfo(c.Path).fileName());
            json.Key(QStringLiteral("path"));
            json.Str(c.Path);
            json.Key(QStringLiteral("time"));
            json.Str(c.Time.toString(Qt::ISODate));
            json.Key(QStringLiteral("size"));
            json.Int(c.Size);
            json.Key(QStringLiteral("albums"));
            json.Int(look.Albums);
            if (!look.Problem.isEmpty()) {
                json.Key(QStringLiteral("problem"));
                json.Str(look.Problem);
            }
            json.End('}');
        }
        json.End(']');
        json.End('}');
        json.Flush();
        out << '\n';
        return;
    }
    // Only the text form reports an empty list in words, naming the folder searched; the JSON form
    // gives an empty "backups" array instead.
    if (copies.isEmpty()) {
        out << "no backups of " << path << " in " << TBackupKeeper::FolderFor(settings, path) << '\n';
        return;
    }
    for (const TBackupCopy& c : copies) {
        const TBackupLook look = LookAtBackup(c.Path, false);
        // One tab-separated line per copy: local time, album count (or "unreadable" when
        // LookAtBackup gave -1), size text and file name.
        out << BackupTimeText(c) << '\t'
            << (look.Albums < 0 ? QStringLiteral("unreadable") : QStringLiteral("%1 albums").arg(look.Albums)) << '\t'
            << BackupSizeText(c.Size) << '\t' << QFileInfo(c.Path).fileName() << '\n';
    }
}

// restore FILE BACKUP
void RestoreFromBackup(const TArgs& args, QTextStream& out)
{
    const QString path = args.Files.at(0);
    // The second argument may be a file name as listed or a path; FindBackup gives an empty string
    // when neither matches.
    const QString backup = FindBackup(Backups().Settings(), path, args.Files.at(1));
    if (backup.isEmpty())
        throw ECommand{QStringLiteral("No backup \"%1\" of \"%2\"").arg(args.Files.at(1), path)};
    QString error;
    // RestoreBackup checks first that the copy reads as a collection; its reason is passed on
    // unchanged as the command's error.
    if (!RestoreBackup(path, backup, &error))
        throw ECommand{error};
    out << "restored " << path << " from " << QFileInfo(backup).fileName() << '\n';
}

} // namespace

void AddBackupCommands(std::vector<TCommand>& commands)
{
    // The number after the help text matches how many entries of args.Files the handler reads (one
    // here, two for restore). The next two lists are options taking a value and switches.
    commands.push_back({"backups", "backups FILE [--json]",
                        "The backup copies of a collection, newest first: date and time, albums, size and name.", 1,
                        {}, {QStringLiteral("json")}, ListBackups});
    commands.push_back({"restore", "restore FILE BACKUP",
                        "Puts a backup copy (its name as listed, or a path) in the place of FILE; FILE as it is now "
                        "is kept as a backup first.",
                        2, {}, {}, RestoreFromBackup});
}
