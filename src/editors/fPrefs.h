#pragma once
// The preferences dialog: TfmPrefsBase holds the general switches, TfmPrefs
// adds the music settings and the "Folders" page.

#include "editors/cPrefsEditor.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;

class TfmPrefsBase : public QDialog
{
    Q_OBJECT
public:
    explicit TfmPrefsBase(QWidget* parent = nullptr);

    // Loads the controls and shows the "&General" page.
    void Prepare(TAlmanacPrefs& prefs);
    // The controls' values, and setting them.
    virtual TPrefsValues Values() const;
    virtual void SetValues(const TPrefsValues& values);

protected:
    TPrefsValues FLoaded;  // what the controls were set to: values without a control keep it
    QTabWidget* pcPrefs;
    QWidget* tsGeneral;
    QVBoxLayout* FGeneralLayout;
    QCheckBox* ckConfirmItemRemoval;
    QCheckBox* ckConfirmItemCancel;
    QCheckBox* ckShowLookupSortNames;
    QCheckBox* ckAutoIncIndex;
    QComboBox* cbLanguage;  // "System default", then each language in its own name
    QCheckBox* ckBackups;
    QLineEdit* edBackupFolder;
    QSpinBox* seBackupSaves;
    QSpinBox* seBackupDays;
    QSpinBox* seBackupMonths;
    QLabel* laBackupBound;
    QPushButton* btOk;
    QPushButton* btCancel;
};

class TfmPrefs : public TfmPrefsBase
{
    Q_OBJECT
public:
    explicit TfmPrefs(QWidget* parent = nullptr);

    // Shows the dialog modally over owner; on OK the controls go into prefs
    // (and prefs to their store) and the answer is true.
    static bool Execute(QWidget* owner, TAlmanacPrefs& prefs);

    TPrefsValues Values() const override;
    void SetValues(const TPrefsValues& values) override;

private:
    // Asks for a folder for box, starting where box points.
    void BrowseFolder(QLineEdit* box, const QString& title);
    // The drive list's last entry, "Virtual drive...": asks for the file of a
    // virtual drive and selects it; cancelled, the selection stays as it was.
    void ChooseVirtualDrive();

    QComboBox* cbScanDrive;
    int FDriveIndex = -1;  // the drive selected before "Virtual drive..."
    QCheckBox* ckShowInCollectionIndicator;
    QLineEdit* edCoversFolder;
    QLineEdit* edLyricsFolder;
    QLineEdit* edAudioFolder;
    QLineEdit* edWindowsFolder;
    QLineEdit* edCdValetFolder;
};
