/*
 * Copies preference values between a TAlmanacPrefs object and the dialog's TPrefsValues, and
 * supplies the dialog's CD drive list and its folder pickers' start folders. The music values are
 * read and written only when the preferences object is a TMusicPrefs. For other kinds they keep
 * their defaults on load and are ignored on store.
 */
#include "editors/cPrefsEditor.h"

#include "Music/cMusicPrefs.h"
#include "platform/cPaths.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

TPrefsValues LoadPrefsValues(TAlmanacPrefs& prefs)
{
    TPrefsValues v;
    v.ConfirmItemRemoval = prefs.ConfirmItemRemoval;
    v.ConfirmItemCancel = prefs.ConfirmItemCancel;
    v.ShowLookupSortNames = prefs.ShowLookupSortNames;
    v.AutoIncrementIndex = prefs.AutoIncrementIndex;
    v.Language = prefs.Language;
    v.ShowInCollectionIndicator = prefs.ShowInCollectionIndicator;
    v.Backup = prefs.Backup;
    if (auto* music = dynamic_cast<TMusicPrefs*>(&prefs)) {
        // The drive in use is read through GetCdDrive. StorePrefsValues writes CdDrive back only
        // when the value is not empty.
        v.ScanDrive = music->GetCdDrive();
        v.CoversFolder = music->CoversFolder;
        v.LyricsFolder = music->LyricsFolder;
        v.AudioFolder = music->AudioFolder;
        v.WindowsFolder = music->WindowsFolder;
        v.CdValetFolder = music->CdValetFolder;
    }
    return v;
}

void StorePrefsValues(const TPrefsValues& values, TAlmanacPrefs& prefs)
{
    prefs.ConfirmItemRemoval = values.ConfirmItemRemoval;
    prefs.ConfirmItemCancel = values.ConfirmItemCancel;
    prefs.ShowLookupSortNames = values.ShowLookupSortNames;
    prefs.AutoIncrementIndex = values.AutoIncrementIndex;
    prefs.Language = values.Language;
    prefs.ShowInCollectionIndicator = values.ShowInCollectionIndicator;
    prefs.Backup = values.Backup;
    // The typed backup folder is stored trimmed, so a folder of blanks alone is stored empty.
    prefs.Backup.Folder = prefs.Backup.Folder.trimmed();
    if (auto* music = dynamic_cast<TMusicPrefs*>(&prefs)) {
        if (!values.ScanDrive.isEmpty())
            music->CdDrive = values.ScanDrive;
        music->CoversFolder = values.CoversFolder;
        music->LyricsFolder = values.LyricsFolder;
        music->AudioFolder = values.AudioFolder;
        music->WindowsFolder = values.WindowsFolder;
        music->CdValetFolder = values.CdValetFolder;
    }
}

QStringList FindCdDrives(const QString& current)
{
    // ALMANAC_DEV_DIR, when set, replaces /dev as the directory that is searched.
    const QString dir = qEnvironmentVariable("ALMANAC_DEV_DIR", QStringLiteral("/dev"));
    std::vector<std::pair<int, QString>> found;
    // Only entries named sr* are listed. QDir::System is included so that device nodes, which are
    // not regular files, are listed too.
    const QStringList names = QDir(dir).entryList({QStringLiteral("sr*")}, QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool isNumber = false;
        // A name whose rest is not a number, such as srx, is skipped. The number orders the
        // drives, so sr10 comes after sr2, where a text sort would put it before.
        const int n = name.mid(2).toInt(&isNumber);
        const QString path = dir + u'/' + name;
        if (isNumber && TMusicPrefs::IsCdDrive(path))
            found.emplace_back(n, path);
    }
    std::sort(found.begin(), found.end());
    QStringList out;
    for (const auto& f : found)
        out << f.second;
    // A current drive that is already listed, or that is not a CD drive, is not appended.
    if (!current.isEmpty() && !out.contains(current) && TMusicPrefs::IsCdDrive(current))
        out << current;
    return out;
}

QString FolderPickerStart(const QString& typed)
{
    // An empty text, or one that is not an existing directory, such as a folder since removed,
    // starts at the program folder.
    if (!typed.isEmpty() && QFileInfo(typed).isDir())
        return typed;
    return Paths::ProgramFolder();
}
