/*
 * A preferences dialog in two layers: TfmPrefsBase builds the General tab (confirmations, lookup
 * sort names, auto increment, language) and the Backups tab, and TfmPrefs adds a scan drive
 * choice, the in-collection indicator and a Folders tab with five folders. Values travel as
 * TPrefsValues: Prepare loads them from the preferences into SetValues, which also keeps a copy in
 * FLoaded, and Values starts from that copy and overwrites only the fields the dialog shows, so
 * other fields pass through unchanged. TfmPrefs has its own SetValues and Values, each calling the
 * base one first. TfmPrefs::Execute stores the values and saves the preferences when the dialog is
 * accepted.
 */
#include "editors/fPrefs.h"

#include "Shared/cPrefs.h"
#include "platform/cErrors.h"
#include "platform/cLanguage.h"
#include "platform/cUserInterface.h"
#include "shell/fFormPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// A virtual drive is named by its file behind this.
const QString VirtualDrivePrefix = QStringLiteral("vdrive:");
} // namespace

// ---------------------------------------------------------------- TfmPrefsBase

TfmPrefsBase::TfmPrefsBase(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmPrefs"));
    setWindowTitle(QStringLiteral("Preferences"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The base size; TfmPrefs resizes to a larger one.
    resize(417, 144);

    pcPrefs = new QTabWidget(this);
    pcPrefs->setObjectName(QStringLiteral("pcPrefs"));
    tsGeneral = new QWidget(pcPrefs);
    tsGeneral->setObjectName(QStringLiteral("tsGeneral"));
    pcPrefs->addTab(tsGeneral, QStringLiteral("&General"));
    // Kept as a member so that TfmPrefs can append its drive row and check box below the base's
    // controls.
    FGeneralLayout = new QVBoxLayout(tsGeneral);

    auto* confirm = new QGroupBox(QStringLiteral("Ask for confirmation ..."), tsGeneral);
    ckConfirmItemRemoval = new QCheckBox(QStringLiteral("when removing items."), confirm);
    ckConfirmItemRemoval->setObjectName(QStringLiteral("ckConfirmItemRemoval"));
    ckConfirmItemCancel = new QCheckBox(QStringLiteral("when cancelling in data entry screens."), confirm);
    ckConfirmItemCancel->setObjectName(QStringLiteral("ckConfirmItemCancel"));
    auto* confirmLayout = new QVBoxLayout(confirm);
    confirmLayout->addWidget(ckConfirmItemRemoval);
    confirmLayout->addWidget(ckConfirmItemCancel);
    ckShowLookupSortNames = new QCheckBox(QStringLiteral("Show &Sort Names for Lookup Items"), tsGeneral);
    ckShowLookupSortNames->setObjectName(QStringLiteral("ckShowLookupSortNames"));
    ckAutoIncIndex = new QCheckBox(QStringLiteral("&Auto Increment Index"), tsGeneral);
    ckAutoIncIndex->setObjectName(QStringLiteral("ckAutoIncIndex"));
    FGeneralLayout->addWidget(confirm);
    FGeneralLayout->addWidget(ckShowLookupSortNames);
    FGeneralLayout->addWidget(ckAutoIncIndex);
    // The language of the windows, read at start; each is named in itself.
    auto* languageLabel = new QLabel(QStringLiteral("&Language (from the next start):"), tsGeneral);
    cbLanguage = new QComboBox(tsGeneral);
    cbLanguage->setObjectName(QStringLiteral("cbLanguage"));
    // The first entry, with an empty code as data, stands for the system default; each further
    // entry shows a language's native name and carries its code.
    cbLanguage->addItem(QStringLiteral("System default"), QString());
    for (const Language::TLanguage& l : Language::Available())
        cbLanguage->addItem(QString::fromUtf8(l.NativeName), QString::fromLatin1(l.Code));
    languageLabel->setBuddy(cbLanguage);
    auto* language = new QHBoxLayout;
    language->addWidget(languageLabel);
    language->addWidget(cbLanguage, 1);
    FGeneralLayout->addLayout(language);

    // The rolling backups of the collection file.
    auto* tsBackups = new QWidget(pcPrefs);
    tsBackups->setObjectName(QStringLiteral("tsBackups"));
    pcPrefs->addTab(tsBackups, QStringLiteral("&Backups"));
    auto* backups = new QGridLayout(tsBackups);
    ckBackups = new QCheckBox(QStringLiteral("&Keep a backup copy of the collection file before each save"), tsBackups);
    ckBackups->setObjectName(QStringLiteral("ckBackups"));
    auto* folderLabel = new QLabel(QStringLiteral("Backup f&older (empty for the program's own):"), tsBackups);
    edBackupFolder = new QLineEdit(tsBackups);
    edBackupFolder->setObjectName(QStringLiteral("edBackupFolder"));
    // The placeholder shows the default backup root, the folder meant when the box is left empty.
    edBackupFolder->setPlaceholderText(TBackupSettings().Root());
    folderLabel->setBuddy(edBackupFolder);
    auto* browse = new QPushButton(QStringLiteral("Browse..."), tsBackups);
    browse->setObjectName(QStringLiteral("btBrowseBackupFolder"));
    // The picker starts from where FolderPickerStart places the current text; an empty result, as
    // on cancel, leaves the box unchanged.
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString folder = UserInterface().PickFolder(QStringLiteral("Select a folder for backup copies"),
                                                          FolderPickerStart(edBackupFolder->text()));
        if (!folder.isEmpty())
            edBackupFolder->setText(folder);
    });
    // Adds a labelled spin box in the given row with the range minimum to maximum; the parameters
    // take the maximum before the minimum.
    const auto addNumber = [&](int row, const char* label, const char* name, int maximum, int minimum) {
        auto* l = new QLabel(QString::fromLatin1(label), tsBackups);
        auto* box = new QSpinBox(tsBackups);
        box->setObjectName(QString::fromLatin1(name));
        box->setRange(minimum, maximum);
        l->setBuddy(box);
        backups->addWidget(l, row, 0);
        backups->addWidget(box, row, 1);
        return box;
    };
    backups->addWidget(ckBackups, 0, 0, 1, 3);
    backups->addWidget(folderLabel, 1, 0, 1, 3);
    backups->addWidget(edBackupFolder, 2, 0, 1, 2);
    backups->addWidget(browse, 2, 2);
    // Saves kept start at 1; days and months may be 0.
    seBackupSaves = addNumber(3, "&Saves kept, newest first:", "seBackupSaves", TBackupSettings::MaxKeepLast, 1);
    seBackupDays = addNumber(4, "Then one copy a &day, for days:", "seBackupDays", TBackupSettings::MaxKeepDays, 0);
    seBackupMonths = addNumber(5, "Then one copy a &month, for months:", "seBackupMonths", TBackupSettings::MaxKeepMonths, 0);
    laBackupBound = new QLabel(tsBackups);
    laBackupBound->setObjectName(QStringLiteral("laBackupBound"));
    backups->addWidget(laBackupBound, 6, 0, 1, 3);
    backups->setRowStretch(7, 1);
    // The bound is the sum of the three numbers; e.g. 5 saves, 7 days and 12 months give at most
    // 24 copies.
    const auto bound = [this] {
        laBackupBound->setText(QStringLiteral("At most %1 copies of each collection are kept.")
                                   .arg(seBackupSaves->value() + seBackupDays->value() + seBackupMonths->value()));
    };
    for (QSpinBox* box : {seBackupSaves, seBackupDays, seBackupMonths})
        connect(box, &QSpinBox::valueChanged, this, bound);
    // The folder box and the three numbers are enabled only while backups are checked.
    const auto follow = [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{edBackupFolder, seBackupSaves, seBackupDays, seBackupMonths})
            w->setEnabled(ckBackups->isChecked());
    };
    connect(ckBackups, &QCheckBox::toggled, this, follow);

    btOk = new QPushButton(QStringLiteral("OK"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setDefault(true);
    btCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("pnButtons"));
    auto* side = new QVBoxLayout(buttons);
    side->addWidget(btOk);
    side->addWidget(btCancel);
    side->addStretch(1);
    buttons->setFixedWidth(std::max(82, side->sizeHint().width()));  // the captions whole in any language
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(pcPrefs, 1);
    layout->addWidget(buttons);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmPrefsBase::Prepare(TAlmanacPrefs& prefs)
{
    // Always opens on the General tab.
    SetValues(LoadPrefsValues(prefs));
    pcPrefs->setCurrentWidget(tsGeneral);
}

TPrefsValues TfmPrefsBase::Values() const
{
    // Starting from the loaded copy keeps fields this dialog has no control for.
    TPrefsValues v = FLoaded;
    v.ConfirmItemRemoval = ckConfirmItemRemoval->isChecked();
    v.ConfirmItemCancel = ckConfirmItemCancel->isChecked();
    v.ShowLookupSortNames = ckShowLookupSortNames->isChecked();
    v.AutoIncrementIndex = ckAutoIncIndex->isChecked();
    v.Language = cbLanguage->currentData().toString();
    v.Backup.Enabled = ckBackups->isChecked();
    v.Backup.Folder = edBackupFolder->text();
    v.Backup.KeepLast = seBackupSaves->value();
    v.Backup.KeepDays = seBackupDays->value();
    v.Backup.KeepMonths = seBackupMonths->value();
    return v;
}

void TfmPrefsBase::SetValues(const TPrefsValues& v)
{
    FLoaded = v;
    ckConfirmItemRemoval->setChecked(v.ConfirmItemRemoval);
    ckConfirmItemCancel->setChecked(v.ConfirmItemCancel);
    ckShowLookupSortNames->setChecked(v.ShowLookupSortNames);
    ckAutoIncIndex->setChecked(v.AutoIncrementIndex);
    // A language this build does not ship shows as the system's default.
    cbLanguage->setCurrentIndex(std::max(0, cbLanguage->findData(Language::IsAvailable(v.Language) ? v.Language : QString())));
    ckBackups->setChecked(v.Backup.Enabled);
    edBackupFolder->setText(v.Backup.Folder);
    seBackupSaves->setValue(v.Backup.KeepLast);
    seBackupDays->setValue(v.Backup.KeepDays);
    seBackupMonths->setValue(v.Backup.KeepMonths);
    // Set directly, because setChecked and setValue signal only on a change: when the check box
    // already has the loaded state, the toggled handler would not run, and the bound label would
    // keep its old text.
    for (QWidget* w : std::initializer_list<QWidget*>{edBackupFolder, seBackupSaves, seBackupDays, seBackupMonths})
        w->setEnabled(v.Backup.Enabled);
    laBackupBound->setText(QStringLiteral("At most %1 copies of each collection are kept.").arg(v.Backup.MaxCopies()));
}

// ---------------------------------------------------------------- TfmPrefs

TfmPrefs::TfmPrefs(QWidget* parent) : TfmPrefsBase(parent)
{
    resize(542, 168);
    auto* driveLabel = new QLabel(QStringLiteral("CD-ROM drive used for scanning CDs:"), tsGeneral);
    cbScanDrive = new QComboBox(tsGeneral);
    cbScanDrive->setObjectName(QStringLiteral("cbScanDrive"));
    driveLabel->setBuddy(cbScanDrive);
    // activated comes only from the user, not from setCurrentIndex; the last entry opens the file
    // picker, and any other becomes FDriveIndex, the choice that a cancelled pick returns to.
    connect(cbScanDrive, &QComboBox::activated, this, [this](int index) {
        if (index == cbScanDrive->count() - 1)
            ChooseVirtualDrive();
        else
            FDriveIndex = index;
    });
    ckShowInCollectionIndicator = new QCheckBox(QStringLiteral("Show \"In Collection\" Indicator in Tree"), tsGeneral);
    ckShowInCollectionIndicator->setObjectName(QStringLiteral("ckShowInCollectionIndicator"));
    auto* drive = new QHBoxLayout;
    drive->addWidget(driveLabel);
    drive->addWidget(cbScanDrive, 1);
    FGeneralLayout->addLayout(drive);
    FGeneralLayout->addWidget(ckShowInCollectionIndicator);
    FGeneralLayout->addStretch(1);

    auto* tsFolders = new QWidget(pcPrefs);
    tsFolders->setObjectName(QStringLiteral("tsFolders"));
    pcPrefs->addTab(tsFolders, QStringLiteral("&Folders"));
    auto* grid = new QGridLayout(tsFolders);
    // Adds a label across both columns in an even row and the box with its Browse button in the
    // next row; five folders fill rows 0 to 9, so row 10 takes the stretch.
    const auto addFolder = [&](int row, const char* label, const char* edit, const char* button, const char* title) {
        auto* l = new QLabel(QString::fromLatin1(label), tsFolders);
        auto* e = new QLineEdit(tsFolders);
        e->setObjectName(QString::fromLatin1(edit));
        l->setBuddy(e);
        auto* b = new QPushButton(QStringLiteral("Browse..."), tsFolders);
        b->setObjectName(QString::fromLatin1(button));
        grid->addWidget(l, row * 2, 0, 1, 2);
        grid->addWidget(e, row * 2 + 1, 0);
        grid->addWidget(b, row * 2 + 1, 1);
        const QString caption = QString::fromLatin1(title);
        // Three "Browse..." buttons side by side: each is told apart by what it picks.
        b->setToolTip(caption);
        b->setAccessibleName(caption);
        connect(b, &QPushButton::clicked, this, [this, e, caption] { BrowseFolder(e, caption); });
        return e;
    };
    edCoversFolder = addFolder(0, "Base Folder for &Cover Picture Files", "edCoversFolder", "btBrowseCoversFolder",
                               "Select a base folder for cover files");
    edLyricsFolder = addFolder(1, "Base Folder for &Lyrics Files", "edLyricsFolder", "btBrowseLyricsFolder",
                               "Select a base folder for lyrics files");
    edAudioFolder = addFolder(2, "Base Folder for &Audio Files", "edAudioFolder", "btBrowseAudioFolder",
                              "Select a base folder for audio files.");
    edWindowsFolder = addFolder(3, "&Windows Directory (where CdPlayer.ini is kept)", "edWindowsFolder",
                                "btBrowseWindowsFolder", "Select the Windows directory");
    edWindowsFolder->setPlaceholderText(QStringLiteral("The Wine prefix's drive_c/windows"));
    edCdValetFolder = addFolder(4, "CD &Valet Database Folder", "edCdValetFolder", "btBrowseCdValetFolder",
                                "Select the folder of the CD Valet database");
    edCdValetFolder->setPlaceholderText(QStringLiteral("The folder CD Valet's registry entry names"));
    grid->setRowStretch(10, 1);
}

bool TfmPrefs::Execute(QWidget* owner, TAlmanacPrefs& prefs)
{
    TfmPrefs dialog(owner);
    dialog.Prepare(prefs);
    TFormPlacement::CenterOnOwner(&dialog, owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The values go into prefs before the save, so a failed save still leaves them in memory.
    StorePrefsValues(dialog.Values(), prefs);
    // Written at once, so that a crash later in the run keeps the choice.
    try {
        prefs.Save();
    } catch (const EAlmanacError& e) {
        // A save error is only shown; the result stays true because the preferences have changed.
        UserInterface().ShowInfo(e.Message());
    }
    return true;
}

void TfmPrefs::BrowseFolder(QLineEdit* box, const QString& title)
{
    const QString folder = UserInterface().PickFolder(title, FolderPickerStart(box->text()));
    if (!folder.isEmpty())
        box->setText(folder);
}

namespace {

// Adds drive to the list before position: a virtual drive shows its file's
// name first, so that no width of the list hides it, and its whole path as
// its tip; the entry's data is the drive as it is stored.
void InsertDrive(QComboBox* list, int position, const QString& drive)
{
    // A stored "vdrive:/d/discs/a.toc" shows as "a.toc (virtual drive in /d/discs)" with native
    // separators; other drives show as stored.
    QString shown = drive;
    if (drive.startsWith(VirtualDrivePrefix)) {
        const QFileInfo file(drive.mid(VirtualDrivePrefix.size()));
        shown = QStringLiteral("%1 (virtual drive in %2)").arg(file.fileName(), QDir::toNativeSeparators(file.path()));
    }
    list->insertItem(position, shown, drive);
    list->setItemData(position, drive, Qt::ToolTipRole);
}

} // namespace

void TfmPrefs::ChooseVirtualDrive()
{
    // With FDriveIndex at -1 the item data is empty, so the picker starts in the home folder; a
    // virtual drive starts it in its file's folder.
    const QString current = cbScanDrive->itemData(FDriveIndex).toString();
    const QString file = UserInterface().PickOpenFile(
        QStringLiteral("Select the file of a virtual drive"),
        current.startsWith(VirtualDrivePrefix) ? QFileInfo(current.mid(VirtualDrivePrefix.size())).path()
                                               : QDir::homePath(),
        QStringLiteral("Virtual drives (*.txt *.toc);;All files (*)"));
    if (!file.isEmpty()) {
        // A file already listed reuses its entry; a new one is inserted just before "Virtual
        // drive...", which stays last.
        const QString drive = VirtualDrivePrefix + file;
        FDriveIndex = cbScanDrive->findData(drive);
        if (FDriveIndex < 0) {
            FDriveIndex = cbScanDrive->count() - 1;
            InsertDrive(cbScanDrive, FDriveIndex, drive);
        }
    }
    // Runs also on cancel, so the selection goes back to FDriveIndex and "Virtual drive..." never
    // stays selected; with FDriveIndex at -1 nothing is selected.
    cbScanDrive->setCurrentIndex(FDriveIndex);
}

TPrefsValues TfmPrefs::Values() const
{
    TPrefsValues v = TfmPrefsBase::Values();
    v.ShowInCollectionIndicator = ckShowInCollectionIndicator->isChecked();
    // The last entry, "Virtual drive...", names no drive.
    const int drive = cbScanDrive->currentIndex();
    // With two drives and "Virtual drive..." the count is 3: index 2 or no selection (-1) gives an
    // empty drive.
    v.ScanDrive = drive >= 0 && drive < cbScanDrive->count() - 1 ? cbScanDrive->currentData().toString() : QString();
    v.CoversFolder = edCoversFolder->text();
    v.LyricsFolder = edLyricsFolder->text();
    v.AudioFolder = edAudioFolder->text();
    v.WindowsFolder = edWindowsFolder->text();
    v.CdValetFolder = edCdValetFolder->text();
    return v;
}

void TfmPrefs::SetValues(const TPrefsValues& v)
{
    TfmPrefsBase::SetValues(v);
    ckShowInCollectionIndicator->setChecked(v.ShowInCollectionIndicator);
    // The list is rebuilt from FindCdDrives, given the stored drive, each time values are set.
    cbScanDrive->clear();
    for (const QString& drive : FindCdDrives(v.ScanDrive))
        InsertDrive(cbScanDrive, cbScanDrive->count(), drive);
    // An empty stored drive gives -1, no selection; a stored drive that is not listed gives -1
    // from findData as well.
    FDriveIndex = v.ScanDrive.isEmpty() ? -1 : cbScanDrive->findData(v.ScanDrive);
    // Added last and without data; Values and the activated handler both rely on it being the last
    // entry.
    cbScanDrive->addItem(QStringLiteral("Virtual drive..."));
    cbScanDrive->setCurrentIndex(FDriveIndex);
    edCoversFolder->setText(v.CoversFolder);
    edLyricsFolder->setText(v.LyricsFolder);
    edAudioFolder->setText(v.AudioFolder);
    edWindowsFolder->setText(v.WindowsFolder);
    edCdValetFolder->setText(v.CdValetFolder);
}
