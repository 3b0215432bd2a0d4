/*
 * Holds the process-wide preferences pointer and reads and writes the preference fields in the
 * settings store. The free helpers fall back to the defaults when no preferences are set.
 * TAlmanacPrefs reads its fields when it is constructed and again on Load. SaveOnce writes them a
 * single time, from the most derived destructor.
 */
#include "Shared/cPrefs.h"

#include "platform/cPaths.h"
#include "platform/cVersion.h"

namespace {
TAlmanacPrefs* CurrentPrefs = nullptr;
}

TAlmanacPrefs* AlmanacPrefs()
{
    return CurrentPrefs;
}

void SetAlmanacPrefs(TAlmanacPrefs* prefs)
{
    CurrentPrefs = prefs;
}

// Without preferences, lookup sort names stay hidden.
bool PrefShowLookupSortNames()
{
    return CurrentPrefs && CurrentPrefs->ShowLookupSortNames;
}

// Without preferences, auto-increment is on, the same as the field's default.
bool PrefAutoIncrementIndex()
{
    return !CurrentPrefs || CurrentPrefs->AutoIncrementIndex;
}

// ---------------------------------------------------------------- TPrefs

TPrefs::TPrefs(const QString& storePath)
    : FStore(std::make_unique<TSettingsStore>(storePath.isEmpty() ? TSettingsStore::DefaultUserPath() : storePath))
{
}

// When a TAlmanacPrefs is destroyed, its own destructor has already saved, so this call does
// nothing. At this point only TPrefs::Save could be dispatched.
TPrefs::~TPrefs()
{
    SaveOnce();
}

void TPrefs::SaveOnce()
{
    if (FSaved)
        return;
    // The flag is set before Save runs, so a Save that throws is not tried again by the base
    // destructor.
    FSaved = true;
    try {
        // The batch lives for the whole try block and surrounds every write Save makes.
        TSettingsStore::TBatch batch(*FStore);
        Save();
    } catch (...) {
        // Nothing can be shown while the process ends; the settings of this run are lost.
    }
}

void TPrefs::Save()
{
    FStore->WriteString(QStringLiteral("Folders"), QStringLiteral("App"), Paths::ProgramFolder());
}

// ---------------------------------------------------------------- TAlmanacPrefs

TAlmanacPrefs::TAlmanacPrefs(const QString& extension, const QString& storePath)
    : TPrefs(storePath), FExtension(extension)
{
    // Reads the fields directly at construction; Load re-reads them later, after the base Load.
    LoadFields();
}

TAlmanacPrefs::~TAlmanacPrefs()
{
    // Saves here while the object is still a TAlmanacPrefs, so this class's Save runs rather than
    // TPrefs::Save.
    SaveOnce();
    // The pointer is cleared only when it refers to this object, so AlmanacPrefs never answers a
    // destroyed one.
    if (CurrentPrefs == this)
        CurrentPrefs = nullptr;
}

void TAlmanacPrefs::Load()
{
    TPrefs::Load();
    LoadFields();
}

void TAlmanacPrefs::LoadFields()
{
    const TSettingsStore& s = Store();
    const QString settings = QStringLiteral("Settings");
    DataFolder = s.ReadString(QStringLiteral("Folders"), QStringLiteral("Data"), Paths::DataRoot() + QStringLiteral("Data/"));
    // The default is the data folder, a slash if it lacks one, then "demo." and the extension. For
    // example, "Data" with "mua" gives "Data/demo.mua".
    CurrentDatabase = s.ReadString(QStringLiteral("Databases"), QStringLiteral("CurrentDatabase"),
                                   DataFolder + (DataFolder.endsWith(u'/') ? QString() : QStringLiteral("/")) +
                                       QStringLiteral("demo.") + FExtension);
    ShowLookupSortNames = s.ReadBool(settings, QStringLiteral("ShowLookupSortNames"), false);
    AutoIncrementIndex = s.ReadBool(settings, QStringLiteral("AutoIncrementIndex"), true);
    ConfirmItemRemoval = s.ReadBool(settings, QStringLiteral("ConfirmItemRemoval"), true);
    ConfirmItemCancel = s.ReadBool(settings, QStringLiteral("ConfirmItemCancel"), true);
    ShowInCollectionIndicator = s.ReadBool(settings, QStringLiteral("ShowInCollectionIndicator"), true);
    LookupHintShown = s.ReadBool(settings, QStringLiteral("Lookup Hint Shown"), false);
    // Trimmed so that a value of only spaces counts as empty, which means the desktop's language.
    Language = s.ReadString(settings, QStringLiteral("Language"), QString()).trimmed();
    Backup = TBackupSettings::FromStore(s);
}

void TAlmanacPrefs::Save()
{
    // Replaces the inherited Save and writes the program folder itself.
    TSettingsStore& s = Store();
    const QString settings = QStringLiteral("Settings");
    s.WriteString(QStringLiteral("Folders"), QStringLiteral("App"), Paths::ProgramFolder());
    s.WriteString(QStringLiteral("Folders"), QStringLiteral("Data"), DataFolder);
    s.WriteString(QStringLiteral("Databases"), QStringLiteral("CurrentDatabase"), CurrentDatabase);
    s.WriteBool(settings, QStringLiteral("ShowLookupSortNames"), ShowLookupSortNames);
    s.WriteBool(settings, QStringLiteral("AutoIncrementIndex"), AutoIncrementIndex);
    s.WriteBool(settings, QStringLiteral("ConfirmItemRemoval"), ConfirmItemRemoval);
    s.WriteBool(settings, QStringLiteral("ConfirmItemCancel"), ConfirmItemCancel);
    s.WriteBool(settings, QStringLiteral("ShowInCollectionIndicator"), ShowInCollectionIndicator);
    s.WriteBool(settings, QStringLiteral("Lookup Hint Shown"), LookupHintShown);
    s.WriteString(settings, QStringLiteral("Language"), Language);
    Backup.ToStore(s);
    // The version is written on every save, next to the settings it wrote.
    s.WriteString(QStringLiteral("Version info"), QStringLiteral("Version"), VersionString());
}
