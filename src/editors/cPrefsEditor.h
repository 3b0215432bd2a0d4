#pragma once
// The preferences dialog's logic: the values its controls show, read from
// and written to the preferences, the CD drives it offers and where its
// folder pickers start.

#include "Shared/cBackups.h"

#include <QString>
#include <QStringList>

class TAlmanacPrefs;

struct TPrefsValues
{
    // General switches (every collection kind).
    bool ConfirmItemRemoval = true;
    bool ConfirmItemCancel = true;
    bool ShowLookupSortNames = false;
    bool AutoIncrementIndex = true;
    QString Language;  // empty for the desktop's language; takes effect at the next start
    // The rolling backups of the collection file (the folder as typed; empty for the default).
    TBackupSettings Backup;
    // Music.
    bool ShowInCollectionIndicator = true;
    QString ScanDrive;  // the selected drive; empty for no selection
    QString CoversFolder;
    QString LyricsFolder;
    QString AudioFolder;
    QString WindowsFolder;
    QString CdValetFolder;

    bool operator==(const TPrefsValues&) const = default;
};

// The controls' values from the preferences; the music values only when
// prefs are music preferences. The scan drive is the drive in use.
TPrefsValues LoadPrefsValues(TAlmanacPrefs& prefs);
// OK: the values into the preferences. The drive changes only when one is
// selected; the folders are taken as typed (an empty folder resolves no
// relative file names).
void StorePrefsValues(const TPrefsValues& values, TAlmanacPrefs& prefs);

// The CD drives of this machine, /dev/sr0, /dev/sr1 ... in number order
// (none when there are none), followed by current when it is a CD drive
// that the list lacks (a virtual drive).
QStringList FindCdDrives(const QString& current = QString());

// Where a folder picker for the folder typed starts: that folder when it
// exists, else the program's folder.
QString FolderPickerStart(const QString& typed);
