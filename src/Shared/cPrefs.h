#pragma once
// The preferences: settings that outlive a run, read from the settings store
// when the object is created and written when it is destroyed. The same store
// carries every other remembered setting, each Part under its own section.

#include "Shared/cBackups.h"
#include "platform/cSettingsStore.h"

#include <QString>
#include <memory>

class TPrefs
{
public:
    // Opens the store at storePath (the user's settings file when empty).
    explicit TPrefs(const QString& storePath = QString());
    virtual ~TPrefs();

    TPrefs(const TPrefs&) = delete;
    TPrefs& operator=(const TPrefs&) = delete;

    virtual QString RegistryPath() const = 0;
    virtual void Load() {}
    virtual void Save();

    TSettingsStore& Store() { return *FStore; }
    const TSettingsStore& Store() const { return *FStore; }

protected:
    // Every destructor calls this; the most derived class's Save runs once.
    void SaveOnce();

private:
    std::unique_ptr<TSettingsStore> FStore;
    bool FSaved = false;
};

// The settings shared by every collection kind of the family.
class TAlmanacPrefs : public TPrefs
{
public:
    // extension: the collection kind's file extension ("mua" for music).
    TAlmanacPrefs(const QString& extension, const QString& storePath = QString());
    ~TAlmanacPrefs() override;

    QString DataFolder;
    QString CurrentDatabase;
    bool ShowLookupSortNames = false;
    bool AutoIncrementIndex = true;
    bool ConfirmItemRemoval = true;
    bool ConfirmItemCancel = true;
    bool ShowInCollectionIndicator = true;
    bool LookupHintShown = false;
    // The language of the windows ("de" ...), empty for the desktop's; read at start.
    QString Language;
    TBackupSettings Backup;  // the rolling backups of the collection file

    void Load() override;
    void Save() override;

private:
    void LoadFields();
    QString FExtension;
};

// The process-wide preferences, or nullptr when none exist (tests of the model
// without preferences see the defaults through the helpers below).
TAlmanacPrefs* AlmanacPrefs();
void SetAlmanacPrefs(TAlmanacPrefs* prefs);

bool PrefShowLookupSortNames();
bool PrefAutoIncrementIndex();
