#pragma once
// What File > Restore from Backup... and the command line's backups and
// restore commands share: the copies of a collection with their date, time,
// size and number of albums, a look into one (its album list, read from the
// copy without touching the open collection), and putting one back in the
// collection's place after the collection as it is now is kept as a backup.

#include "Shared/cBackups.h"

#include <QList>
#include <QString>
#include <QStringList>

// A look into a copy: its albums' captions in the file's order, or why it
// cannot be read (Albums is -1 then).
struct TBackupLook
{
    int Albums = -1;
    QStringList Captions;
    QString Problem;
};

// Reads the copy at path as a music collection; captions only when asked.
// The open collection (and its field names) stay as they are.
TBackupLook LookAtBackup(const QString& path, bool captions);

// The date and time of a copy as the user reads it (local time).
QString BackupTimeText(const TBackupCopy& copy);
// A size in bytes as "12.3 MB", "512 KB" or "800 bytes".
QString BackupSizeText(qint64 bytes);

// The copy a command line names: a path, or the file name of one of the
// collection's copies. Empty when there is none.
QString FindBackup(const TBackupSettings& settings, const QString& collectionPath, const QString& named);

// Restores the copy at backupPath as the collection at collectionPath: the
// copy must read as a collection; the current file is kept as a backup first.
// False with the reason in error; nothing is replaced then.
bool RestoreBackup(const QString& collectionPath, const QString& backupPath, QString* error);
