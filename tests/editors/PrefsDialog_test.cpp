// The preferences dialog: values to and from the preferences and the store,
// the CD drive list, and the dialog behind the Preferences command.

#include "editors/cPrefsEditor.h"
#include "editors/fPrefs.h"
#include "explorer/MainWindowFixture.h"
#include "ModalDialog.h"
#include "Music/cMusicPrefs.h"
#include "platform/cPaths.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// No CD drive: the device folder is an empty folder of the test.
struct NoDrives
{
    TTempFolder devices;
    // Sets the device folder variable as the fixture is built; since this member comes before the
    // prefs member, the variable is already in place when the prefs object is created and for
    // every drive search in the test.
    NoDrives() { qputenv("ALMANAC_DEV_DIR", devices.Root().toUtf8()); }
    // Removing the variable at the end keeps one test's empty folder from reaching the tests that
    // run after it.
    ~NoDrives() { qunsetenv("ALMANAC_DEV_DIR"); }
};

struct PrefsFixture : TMainWindowBase
{
    NoDrives noDrives;
    // The prefs file lives in the fixture's own folder, so each test reads and writes a file of
    // its own.
    QString prefsPath = folder.Path(QStringLiteral("prefs.ini"));
    // Held by pointer so a test can destroy it, which writes it out, and then build a fresh one
    // from the same file to see what was really stored.
    std::unique_ptr<TMusicPrefs> prefs = std::make_unique<TMusicPrefs>(prefsPath);

    // The action is queued before the command fires: the dialog behind the command runs modally,
    // and the zero-delay timer that WhenModal starts fires from inside that dialog's event loop,
    // finds the dialog and acts on it.
    void RunPrefs(const std::function<void(TfmPrefs*)>& act)
    {
        WhenModal<TfmPrefs>(act);
        window->Action("acPrefs")->trigger();
    }
    // Looks up a child by object name and records a failure that names it when there is none, so a
    // renamed control shows in the output and not only as a crash on the null pointer returned.
    template <class T>
    static T* Find(QWidget* dialog, const char* name)
    {
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST_F(PrefsFixture, ValuesRoundTripThroughTheStoreAsTyped)
{
    // Loaded from a store that has nothing in it yet: removal confirmation starts on and there is
    // no scan drive.
    TPrefsValues v = LoadPrefsValues(*prefs);
    EXPECT_TRUE(v.ConfirmItemRemoval);
    EXPECT_EQ(v.ScanDrive, "");
    v.ConfirmItemRemoval = false;
    v.ConfirmItemCancel = false;
    v.ShowLookupSortNames = true;
    v.AutoIncrementIndex = false;
    v.ShowInCollectionIndicator = false;
    v.CoversFolder = "";  // no relative cover files
    v.LyricsFolder = "/no/such/folder";
    v.AudioFolder = "relative/audio";
    v.WindowsFolder = "/wine/windows";
    v.CdValetFolder = "/wine/CD Valet";
    v.Language = "ja";
    // Stores the values in the prefs object; the reset below is what writes them to the file.
    StorePrefsValues(v, *prefs);
    prefs.reset();  // written to the store

    prefs = std::make_unique<TMusicPrefs>(prefsPath);
    // The whole set must compare equal after the round trip, including the empty covers folder and
    // a folder that does not exist, so neither is replaced on the way through.
    EXPECT_EQ(LoadPrefsValues(*prefs), v);
    EXPECT_EQ(prefs->CoversFolder, "");
}

TEST_F(PrefsFixture, DriveListOffersTheDrivesFoundAndKeepsTheDriveWithoutSelection)
{
    // With the device folder empty, no physical drive is found.
    EXPECT_EQ(FindCdDrives(), QStringList());
    const QString toc = folder.Write(QStringLiteral("disc.toc"), "1 1\n");
    // A virtual drive is the prefix followed by the path of a table-of-contents file; it is
    // offered only while that file exists, as the lookup of a missing file shows.
    const QString virtualDrive = QStringLiteral("vdrive:") + toc;
    EXPECT_EQ(FindCdDrives(virtualDrive), QStringList{virtualDrive});
    EXPECT_EQ(FindCdDrives(QStringLiteral("vdrive:/no/such.toc")), QStringList());

    // Nothing selected: OK leaves the drive as it was.
    prefs->CdDrive = QStringLiteral("/dev/sr7");
    // The stored drive is not among the drives found, so the loaded values carry no scan drive.
    TPrefsValues v = LoadPrefsValues(*prefs);
    EXPECT_EQ(v.ScanDrive, "");
    // Storing those values writes the empty choice back, so the drive that could not be found is
    // cleared.
    StorePrefsValues(v, *prefs);
    EXPECT_EQ(prefs->CdDrive, "");  // GetCdDrive found none to use

    // A drive that is found loads as the scan drive.
    prefs->CdDrive = virtualDrive;
    EXPECT_EQ(LoadPrefsValues(*prefs).ScanDrive, virtualDrive);
}

TEST_F(PrefsFixture, FolderPickersStartInTheTypedFolderWhenItExists)
{
    // A folder that exists is its own start; a missing folder and an empty path both fall back to
    // the program folder.
    EXPECT_EQ(FolderPickerStart(folder.Root()), folder.Root());
    EXPECT_EQ(FolderPickerStart(QStringLiteral("/no/such/folder")), Paths::ProgramFolder());
    EXPECT_EQ(FolderPickerStart(QString()), Paths::ProgramFolder());
}

TEST_F(PrefsFixture, DialogStoresOnOkOnlyAndOffersNoDriveWhenThereIsNone)
{
    ShowWindow();
    // The queued path is the answer to the folder picker that the Browse button opens.
    ui.QueuePath(QStringLiteral("/picked/covers"));
    RunPrefs([](TfmPrefs* d) {
        auto* drives = Find<QComboBox>(d, "cbScanDrive");
        EXPECT_EQ(drives->count(), 1);  // only "Virtual drive..."
        // No drive is selected: none was found, and the virtual-drive entry is never picked on its
        // own.
        EXPECT_EQ(drives->currentIndex(), -1);
        EXPECT_TRUE(Find<QCheckBox>(d, "ckConfirmItemRemoval")->isChecked());
        Find<QCheckBox>(d, "ckConfirmItemRemoval")->setChecked(false);
        Find<QPushButton>(d, "btBrowseCoversFolder")->click();
        EXPECT_EQ(Find<QLineEdit>(d, "edCoversFolder")->text(), "/picked/covers");
        // A cleared field is stored as an empty folder, not left at its earlier value.
        Find<QLineEdit>(d, "edLyricsFolder")->setText("");
        Find<QPushButton>(d, "btOk")->click();
    });
    // Exactly one user-interface call, the folder picker; pressing OK asks nothing.
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls().front().Text, "Select a base folder for cover files");
    EXPECT_FALSE(prefs->ConfirmItemRemoval);
    EXPECT_EQ(prefs->CoversFolder, "/picked/covers");
    EXPECT_EQ(prefs->LyricsFolder, "");
    EXPECT_EQ(prefs->CdDrive, "");
    // Written to the store at once.
    EXPECT_EQ(prefs->Store().ReadString("Folders", "Covers"), "/picked/covers");
    // The default passed is true, so reading false proves the value was written to the store.
    EXPECT_FALSE(prefs->Store().ReadBool("Settings", "ConfirmItemRemoval", true));

    // The second run changes two values and cancels; neither change may reach the prefs.
    RunPrefs([](TfmPrefs* d) {
        EXPECT_FALSE(Find<QCheckBox>(d, "ckConfirmItemRemoval")->isChecked());
        Find<QCheckBox>(d, "ckConfirmItemRemoval")->setChecked(true);
        Find<QLineEdit>(d, "edAudioFolder")->setText("/elsewhere");
        Find<QPushButton>(d, "btCancel")->click();
    });
    EXPECT_FALSE(prefs->ConfirmItemRemoval);
    EXPECT_NE(prefs->AudioFolder, "/elsewhere");
}

// The language of the windows: the system's by default, each language named
// in itself, stored at OK for the next start; a language this build does not
// ship shows as the system's.
TEST_F(PrefsFixture, TheLanguageIsChosenByItsOwnName)
{
    ShowWindow();
    RunPrefs([](TfmPrefs* d) {
        auto* languages = Find<QComboBox>(d, "cbLanguage");
        // The first entry stands for the system's language and carries empty data; the rest name a
        // language each.
        ASSERT_EQ(languages->count(), 7);
        EXPECT_EQ(languages->currentIndex(), 0);
        EXPECT_EQ(languages->currentData().toString(), "");
        // German must be found and must not be the first entry, which is the system's.
        const int german = languages->findText(QStringLiteral("Deutsch"));
        ASSERT_GT(german, 0);
        EXPECT_GT(languages->findText(QString::fromUtf8("\u65E5\u672C\u8A9E")), 0);
        languages->setCurrentIndex(german);
        Find<QPushButton>(d, "btOk")->click();
    });
    // OK stores the code of the chosen entry, both in the prefs and at once in the store.
    EXPECT_EQ(prefs->Language, "de");
    EXPECT_EQ(prefs->Store().ReadString("Settings", "Language"), "de");

    // A code that no entry of the list carries.
    prefs->Language = QStringLiteral("xx");
    RunPrefs([](TfmPrefs* d) {
        EXPECT_EQ(Find<QComboBox>(d, "cbLanguage")->currentIndex(), 0);
        Find<QPushButton>(d, "btCancel")->click();
    });
    // Cancel leaves the unknown code as it is, even though the dialog showed the system's entry
    // for it.
    EXPECT_EQ(prefs->Language, "xx");
}

TEST_F(PrefsFixture, AVirtualDriveIsChosenByItsFile)
{
    ShowWindow();
    const QString toc = folder.Write(QStringLiteral("disc.toc"), "150 17912 34077 52003 241322\n");
    const QString drive = QStringLiteral("vdrive:") + toc;
    ui.QueuePath(QString());  // the first time the user cancels the file dialog
    ui.QueuePath(toc);
    RunPrefs([&](TfmPrefs* d) {
        auto* drives = Find<QComboBox>(d, "cbScanDrive");
        // At first the virtual-drive entry is the only one, at index zero.
        ASSERT_EQ(drives->itemText(0), "Virtual drive...");
        drives->setFocus();
        // The first Down reaches the virtual-drive entry, which opens the file dialog; the queued
        // empty path cancels it, so the selection goes back to none.
        QTest::keyClick(drives, Qt::Key_Down);
        EXPECT_EQ(drives->currentIndex(), -1);
        // The second Down opens the file dialog again; this time the file is chosen, and an entry
        // for it is added and selected.
        QTest::keyClick(drives, Qt::Key_Down);
        EXPECT_EQ(drives->currentData().toString(), drive);
        // The file's name comes first, where no width of the list hides it.
        EXPECT_TRUE(drives->currentText().startsWith("disc.toc (virtual drive in ")) << drives->currentText().toStdString();
        // The full drive string is the tooltip, while the visible text leads with the file name.
        EXPECT_EQ(drives->itemData(drives->currentIndex(), Qt::ToolTipRole).toString(), drive);
        EXPECT_EQ(drives->count(), 2);
        Find<QPushButton>(d, "btOk")->click();
    });
    // Both calls are file dialogs, the cancelled one and the one that chose the file.
    ASSERT_EQ(ui.Calls().size(), 2u);
    EXPECT_EQ(ui.Calls().back().Kind, "OpenFile");
    EXPECT_EQ(prefs->CdDrive, drive);

    // Listed and selected the next time; choosing it again adds no second entry.
    ui.QueuePath(toc);
    // On the next run the stored drive is listed again, since its file still exists, and is
    // selected.
    RunPrefs([&](TfmPrefs* d) {
        auto* drives = Find<QComboBox>(d, "cbScanDrive");
        EXPECT_EQ(drives->currentData().toString(), drive);
        drives->setCurrentIndex(1);
        // Choosing the virtual-drive entry again and answering with the same file selects the
        // entry already there instead of adding a second one.
        emit drives->activated(1);
        EXPECT_EQ(drives->currentData().toString(), drive);
        EXPECT_EQ(drives->count(), 2);
    });
    // The file dialog did open again in this run.
    EXPECT_EQ(ui.Calls().back().Kind, "OpenFile");
}

TEST_F(PrefsFixture, TheCatalogueFoldersAreTypedOrPicked)
{
    ShowWindow();
    // The answer to the folder picker opened by the Browse button.
    ui.QueuePath(QStringLiteral("/picked/valet"));
    RunPrefs([](TfmPrefs* d) {
        EXPECT_EQ(Find<QLineEdit>(d, "edWindowsFolder")->text(), "");  // the Wine prefix's
        Find<QLineEdit>(d, "edWindowsFolder")->setText("/typed/windows");
        Find<QPushButton>(d, "btBrowseCdValetFolder")->click();
        Find<QPushButton>(d, "btOk")->click();
    });
    // The only call is the folder picker, with its own title.
    EXPECT_EQ(ui.Calls().front().Text, "Select the folder of the CD Valet database");
    EXPECT_EQ(prefs->WindowsFolder, "/typed/windows");
    // The picked folder is written to the store under the Folders section.
    EXPECT_EQ(prefs->Store().ReadString("Folders", "CDValet"), "/picked/valet");
}

} // namespace
