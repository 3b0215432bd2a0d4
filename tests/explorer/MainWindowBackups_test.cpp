// File > Restore from Backup... and the preferences' Backups page, offscreen
// and from the keyboard only.

#include "MainWindowFixture.h"
#include "Music/cMusicPrefs.h"
#include "editors/ModalDialog.h"
#include "editors/fPrefs.h"
#include "explorer/cExplorerCommands.h"
#include "shell/cBackupRestore.h"
#include "shell/fBackups.h"

#include <QAction>
#include <QCheckBox>
#include <QListView>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>

namespace {

// Each test here starts with the small collection saved to a file and open in a shown main window,
// with backups kept in a "backups" subfolder of the test folder.
struct BackupsWindowFixture : TMainWindowBase
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};

    BackupsWindowFixture()
    {
        // An empty name gives the test folder itself as the data folder.
        prefs.DataFolder = folder.Path(QString());
        prefs.Backup.Folder = folder.Path(QStringLiteral("backups"));
        ShowWindow();
    }
    // A modal dialog opened offscreen must be made the active window before keys sent to it reach
    // its shortcuts and focus.
    static void Activate(QWidget* dialog)
    {
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    }
};

} // namespace

TEST_F(BackupsWindowFixture, RestoreACopyFromTheDialog)
{
    // A change is saved: the file with four albums becomes a backup.
    window->Commands().ChangeAndSave([this] { window->Root()->MainList->Delete(0); });
    // The fixture's file held four albums; after one is deleted and saved, the file holds three
    // and the single backup holds the four.
    ASSERT_EQ(LookAtBackup(path, false).Albums, 3);
    ASSERT_EQ(TBackupKeeper::List(prefs.Backup, path).size(), 1);

    // The queued Yes answers the "Replace the collection" question that the Restore button asks.
    ui.QueueAnswer(TAnswer::Yes);
    // The handler is registered before the action is triggered below, since the dialog's modal
    // loop blocks the trigger until it closes.
    WhenModal<TfmBackups>([](TfmBackups* d) {
        Activate(d);
        auto* rows = d->findChild<QTreeWidget*>(QStringLiteral("lvBackups"));
        auto* albums = d->findChild<QListView*>(QStringLiteral("lvAlbums"));
        ASSERT_TRUE(rows && albums);
        EXPECT_EQ(QApplication::focusWidget(), rows);
        // Counting the albums in each copy can take a while, so the test waits up to five seconds
        // before reading the count column.
        EXPECT_TRUE(QTest::qWaitFor([d] { return d->CountsDone(); }, 5000));
        ASSERT_EQ(rows->topLevelItemCount(), 1);
        EXPECT_EQ(rows->topLevelItem(0)->text(1), "4");
        EXPECT_EQ(rows->topLevelItem(0)->text(0), BackupTimeText(d->Copies().at(0)));

        // A look inside: the copy's albums in the dialog.
        QTest::keyClick(d, Qt::Key_L, Qt::AltModifier);
        // Alt+L fills the albums list from the chosen copy; the test waits until all four of its
        // albums are listed.
        EXPECT_TRUE(QTest::qWaitFor([albums] { return albums->model()->rowCount() == 4; }, 2000));
        QStringList captions;
        for (int i = 0; i < albums->model()->rowCount(); ++i)
            captions << albums->model()->index(i, 0).data().toString();
        // Joining the captions lets one check find "Arrival" and prints the whole list if it
        // fails.
        EXPECT_TRUE(captions.join('|').contains("Arrival")) << captions.join('|').toStdString();

        // Alt+R restores; with Yes already queued, the dialog closes on its own.
        QTest::keyClick(d, Qt::Key_R, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->isVisible(); }, 2000));
    });
    window->Action(QStringLiteral("acRestoreBackup"))->trigger();

    EXPECT_TRUE(std::any_of(ui.Calls().begin(), ui.Calls().end(), [](const auto& call) {
        return call.Kind == "YesNo" && call.Text.startsWith("Replace the collection");
    }));
    EXPECT_EQ(window->Root()->Albums()->Count(), 4);
    EXPECT_EQ(LookAtBackup(path, false).Albums, 4);
    // The file the copy replaced is a backup now.
    const QList<TBackupCopy> copies = TBackupKeeper::List(prefs.Backup, path);
    // The test expects the first listed copy to be the three-album file that the restore replaced,
    // and the second the earlier four-album copy.
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(LookAtBackup(copies.at(0).Path, false).Albums, 3);
}

TEST_F(BackupsWindowFixture, AnsweringNoRestoresNothing)
{
    window->Commands().ChangeAndSave([this] { window->Root()->MainList->Delete(0); });
    // The file's bytes are kept so the test can show that declining leaves them untouched, not
    // merely the album count.
    const QByteArray before = ReadAll(path);
    ui.QueueAnswer(TAnswer::No);
    WhenModal<TfmBackups>([](TfmBackups* d) {
        Activate(d);
        QTest::keyClick(d, Qt::Key_R, Qt::AltModifier);
        // The pause gives a restore the chance to run; after No the dialog must still be open, so
        // Escape is needed to end its modal loop.
        QTest::qWait(300);
        EXPECT_TRUE(d->isVisible());
        QTest::keyClick(d, Qt::Key_Escape);
    });
    window->Action(QStringLiteral("acRestoreBackup"))->trigger();
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(window->Root()->Albums()->Count(), 3);
}

TEST_F(BackupsWindowFixture, PreferencesPageSetsTheBackups)
{
    WhenModal<TfmPrefs>([](TfmPrefs* d) {
        Activate(d);
        // Alt+B switches the preferences to the Backups tab.
        QTest::keyClick(d, Qt::Key_B, Qt::AltModifier);
        EXPECT_EQ(d->findChild<QTabWidget*>(QStringLiteral("pcPrefs"))->currentWidget()->objectName(), "tsBackups");
        QTest::keyClick(d, Qt::Key_S, Qt::AltModifier);
        auto* saves = d->findChild<QSpinBox*>(QStringLiteral("seBackupSaves"));
        EXPECT_EQ(QApplication::focusWidget(), saves);
        // Ctrl+A selects the spin box's text, so typing "5" replaces the old count instead of
        // adding a digit to it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "5");
        QTest::keyClick(d, Qt::Key_K, Qt::AltModifier);
        auto* on = d->findChild<QCheckBox*>(QStringLiteral("ckBackups"));
        // Alt+K turns backups off, and the number of saves to keep is then expected to be
        // disabled.
        EXPECT_TRUE(QTest::qWaitFor([on] { return !on->isChecked(); }, 2000));
        EXPECT_FALSE(saves->isEnabled());
        // Return presses the dialog's default button, which accepts the changes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    window->Action(QStringLiteral("acPrefs"))->trigger();
    EXPECT_FALSE(prefs.Backup.Enabled);
    EXPECT_EQ(prefs.Backup.KeepLast, 5);
    // Reading prefs.ini again shows that the dialog's settings were written to disk and not only
    // kept in memory.
    const TBackupSettings stored =
        TBackupSettings::FromStore(TSettingsStore(folder.Path(QStringLiteral("prefs.ini")), true));
    EXPECT_EQ(stored, prefs.Backup);
    EXPECT_EQ(stored.Folder, folder.Path(QStringLiteral("backups")));
}
