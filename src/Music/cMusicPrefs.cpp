/*
 * Keeps the music folders and the CD drive in the settings store, under the "Folders" and "Scan"
 * sections, on top of the general almanac preferences. Constructing an instance loads its fields
 * and makes it the current one, which MusicPrefs returns and SetAlmanacPrefs receives. Destroying
 * it saves once and clears the current pointer only when it is still that instance. GetCdDrive
 * checks the stored drive again and, when it has gone, scans the first sixteen sr devices.
 */
#include "Music/cMusicPrefs.h"

#include "platform/cPaths.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace {
// The last instance constructed; null once that one is destroyed.
TMusicPrefs* Current = nullptr;
const QString Folders = QStringLiteral("Folders");
}

TMusicPrefs* MusicPrefs()
{
    return Current;
}

TMusicPrefs::TMusicPrefs(const QString& storePath) : TAlmanacPrefs(QStringLiteral("mua"), storePath)
{
    LoadFields();
    Current = this;
    SetAlmanacPrefs(this);
}

TMusicPrefs::~TMusicPrefs()
{
    // A later instance may already be current; only the current one clears the pointer.
    SaveOnce();
    if (Current == this)
        Current = nullptr;
}

void TMusicPrefs::Load()
{
    TAlmanacPrefs::Load();
    // The music fields are reread after the general ones, just as the constructor does.
    LoadFields();
}

void TMusicPrefs::LoadFields()
{
    const TSettingsStore& s = Store();
    const QString data = Paths::DataRoot() + QStringLiteral("Data/");
    // A folder never stored takes the default; one stored empty (set so in
    // the preferences dialog) stays empty: no relative file names resolve.
    LyricsFolder = s.ReadString(Folders, QStringLiteral("Lyrics"), data + QStringLiteral("Lyrics/"));
    CoversFolder = s.ReadString(Folders, QStringLiteral("Covers"), data + QStringLiteral("Covers/"));
    AudioFolder = s.ReadString(Folders, QStringLiteral("Audio"), data + QStringLiteral("Audio/"));
    WindowsFolder = s.ReadString(Folders, QStringLiteral("Windows"));
    CdValetFolder = s.ReadString(Folders, QStringLiteral("CDValet"));
    CdDrive = s.ReadString(QStringLiteral("Scan"), QStringLiteral("Drive"));
    // A drive letter stored by the program's Windows ancestor names no drive here.
    if (CdDrive.size() == 2 && CdDrive.at(1) == u':')
        CdDrive.clear();
    if (CdDrive.isEmpty())
        CdDrive = FirstCdDrive();
}

void TMusicPrefs::Save()
{
    TAlmanacPrefs::Save();
    TSettingsStore& s = Store();
    s.WriteString(Folders, QStringLiteral("Lyrics"), LyricsFolder);
    s.WriteString(Folders, QStringLiteral("Covers"), CoversFolder);
    s.WriteString(Folders, QStringLiteral("Audio"), AudioFolder);
    s.WriteString(Folders, QStringLiteral("Windows"), WindowsFolder);
    s.WriteString(Folders, QStringLiteral("CDValet"), CdValetFolder);
    s.WriteString(QStringLiteral("Scan"), QStringLiteral("Drive"), CdDrive);
}

bool TMusicPrefs::IsCdDrive(const QString& path)
{
    // mid(7) removes "vdrive:"; a virtual drive is any existing regular file.
    if (path.startsWith(QLatin1String("vdrive:")))
        return QFileInfo(path.mid(7)).isFile();
    struct stat st;
    // stat follows links, so a link to any block device passes, not only an optical one.
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISBLK(st.st_mode);
}

QString TMusicPrefs::FirstCdDrive()
{
    // ALMANAC_DEV_DIR replaces /dev, so sr0 to sr15 can be looked for in another folder.
    const QString dir = qEnvironmentVariable("ALMANAC_DEV_DIR", QStringLiteral("/dev"));
    for (int i = 0; i < 16; ++i) {
        const QString p = dir + QStringLiteral("/sr") + QString::number(i);
        if (IsCdDrive(p))
            return p;
    }
    return QString();
}

QString TMusicPrefs::GetCdDrive()
{
    if (!CdDrive.isEmpty() && IsCdDrive(CdDrive))
        return CdDrive;
    // CdDrive is overwritten, so a later Save stores the drive found, or empty.
    CdDrive = FirstCdDrive();
    return CdDrive;
}
