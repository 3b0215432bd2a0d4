#pragma once
// The music preferences: the folders against which relative file names are
// resolved and the CD drive.

#include "Shared/cPrefs.h"

class TMusicPrefs : public TAlmanacPrefs
{
public:
    // Registers itself as the process-wide preferences.
    explicit TMusicPrefs(const QString& storePath = QString());
    ~TMusicPrefs() override;

    QString LyricsFolder;
    QString CoversFolder;
    QString AudioFolder;
    QString WindowsFolder;  // where CdPlayer.ini is kept; empty for the Wine prefix's
    QString CdValetFolder;  // CD Valet's database; empty for the one its registry entry names
    QString CdDrive;  // a device path such as /dev/sr0, or vdrive:<file>; empty for none

    QString RegistryPath() const override { return QStringLiteral("\\Software\\Quirlbeckworks\\Music"); }
    void Load() override;
    void Save() override;

    // The drive to use: CdDrive while it is a CD drive, else the first one found.
    QString GetCdDrive();

    // Whether path names a CD drive here: a block device, or a virtual drive
    // "vdrive:<file>" whose file exists.
    static bool IsCdDrive(const QString& path);
    // The first CD drive present (/dev/sr0, /dev/sr1, ...), or empty.
    static QString FirstCdDrive();

private:
    void LoadFields();
};

// The process-wide music preferences, or nullptr.
TMusicPrefs* MusicPrefs();
