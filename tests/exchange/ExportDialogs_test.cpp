// The export dialogs offscreen: stored settings, the file name rule, Export
// and Cancel by mouse and keyboard, Fields and Browse; and the explorer's
// export entries opening them.

#include "ExportFixture.h"
#include "editors/ModalDialog.h"
#include "exchange/fExport.h"
#include "explorer/MainWindowFixture.h"
#include "platform/cSettingsStore.h"
#include "shell/fProcess.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Drives the ASCII and HTML export dialogs offscreen and checks what they leave in the settings
// store and on disk. Each dialog is built from the fixture's items, a level and a settings store
// in the test folder, so a dialog built later on the same store reads back what an earlier one
// kept. Messages, questions and chosen paths go through the ui object, which records calls and
// hands out answers queued before the click that asks. The menu tests register a handler with
// WhenModal, then trigger the explorer's action that opens the dialog.
struct ExportDialogFixture : ExportFixture
{
    TSettingsStore store{folder.Path(QStringLiteral("settings.ini"))};

    // findChild gives null for an unknown name, and the tests dereference the result directly.
    static QRadioButton* Radio(QWidget* dialog, const QString& name)
    {
        return dialog->findChild<QRadioButton*>(name);
    }
    // Row texts in list order, so the fields shown can be compared with a QStringList.
    static QStringList Shown(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
};

// The inner block ends the first dialog's life before the store is read, so everything it keeps
// must be stored by then.
TEST_F(ExportDialogFixture, TheAsciiDialogShowsItsStoredSettingsAndKeepsThemEvenOnCancel)
{
    {
        TfmExportAsciiBase fresh(items, LevelAlbum, &store, nullptr);
        EXPECT_EQ(fresh.windowTitle(), "Export to ASCII");
        EXPECT_TRUE(Radio(&fresh, "rgDelimiter0")->isChecked());  // semicolon
        EXPECT_TRUE(Radio(&fresh, "rgTextQualifier0")->isChecked());  // double quote
        EXPECT_FALSE(fresh.ckIncludeFieldNames->isChecked());
        EXPECT_TRUE(fresh.edFileName->text().isEmpty());
        // A fresh dialog shows as many columns as a new list given its default columns.
        TColumnFieldRefList defaults;
        defaults.AddDefaultColumns();
        EXPECT_EQ(fresh.lbFields->count(), defaults.Count());

        fresh.edFileName->setText(folder.Path("list"));
        Radio(&fresh, "rgDelimiter2")->setChecked(true);
        Radio(&fresh, "rgTextQualifier2")->setChecked(true);
        fresh.ckIncludeFieldNames->setChecked(true);
        // Year alone is a list the reopened dialog can only show if the columns were kept.
        fresh.Columns().FreeAll();
        fresh.Columns().AddColumn(&F(MusicField::Year), 50);
        QTest::mouseClick(fresh.btCancel, Qt::LeftButton);
        EXPECT_EQ(fresh.result(), QDialog::Rejected);
    }
    EXPECT_EQ(store.ReadString("fmExportAscii", "FileName"), folder.Path("list"));
    // The checked radio button's index is stored, so rgDelimiter2 gives "2".
    EXPECT_EQ(store.ReadString("fmExportAscii", "Delimiter"), "2");
    EXPECT_EQ(store.ReadString("fmExportAscii", "TextQualifier"), "2");
    EXPECT_EQ(store.ReadString("fmExportAscii", "IncludeFieldNames"), "1");
    EXPECT_TRUE(store.SectionExists("fmExportAscii\\ColumnFields2"));
    // Cancel keeps the settings but writes no export file.
    EXPECT_FALSE(QFileInfo::exists(folder.Path("list.txt")));

    TfmExportAsciiBase again(items, LevelAlbum, &store, nullptr);
    EXPECT_TRUE(Radio(&again, "rgDelimiter2")->isChecked());
    EXPECT_TRUE(Radio(&again, "rgTextQualifier2")->isChecked());
    EXPECT_TRUE(again.ckIncludeFieldNames->isChecked());
    EXPECT_EQ(Shown(again.lbFields), QStringList{"Year"});
    // The track level keeps columns of its own.
    TfmExportAsciiBase tracks(items, LevelTrack, &store, nullptr);
    EXPECT_NE(Shown(tracks.lbFields), QStringList{"Year"});
}

TEST_F(ExportDialogFixture, ExportByKeyboardWritesTheFileWithTheExtensionAndCloses)
{
    // Stored before construction so the dialog opens with it; the output must then match the comma
    // golden file.
    store.WriteInteger("fmExportAscii", "Delimiter", 1);
    TfmExportAsciiBase dialog(items, LevelAlbum, &store, nullptr);
    dialog.Columns().FreeAll();
    for (const TDataField* f : fields)
        dialog.Columns().AddColumn(f, 100);
    dialog.show();
    dialog.activateWindow();
    // Key clicks reach the line edit only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.edFileName->setFocus();
    QTest::keyClicks(dialog.edFileName, folder.Path("list"));
    QTest::keyClick(dialog.edFileName, Qt::Key_Tab);  // leaving the box adds the extension
    EXPECT_EQ(dialog.edFileName->text(), folder.Path("list.txt"));

    dialog.edFileName->setFocus();
    QTest::keyClick(dialog.edFileName, Qt::Key_Return);  // Export is the default button
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The golden file's first line is left out; the rest must match byte for byte.
    EXPECT_EQ(ReadAll(folder.Path("list.txt")), WithoutFirstLine(ReadAll(Golden("text-comma-double.txt"))));
    // The fixture holds three items, one row each.
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("3 Items exported to \"%1\"").arg(folder.Path("list.txt"))});
}

TEST_F(ExportDialogFixture, TheDialogStaysOpenWhenNothingWasExported)
{
    const QString old = folder.Write("page.htm", "old page");
    TfmExportHtmlBase dialog(items, LevelAlbum, &store, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Export to HTML");
    EXPECT_TRUE(dialog.ckBorder->isChecked());
    dialog.show();

    // No file name: a message, and no hidden ".htm" file.
    QTest::mouseClick(dialog.btOK, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(ui.Messages().size(), 1);
    EXPECT_TRUE(dialog.edFileName->text().isEmpty());
    // Relative to the working directory: an empty name must not be turned into ".htm" and written.
    EXPECT_FALSE(QFileInfo::exists(".htm"));

    // The user keeps the old file.
    dialog.edFileName->setText(old);
    // The queued No answers the question about the existing file, so the dialog stays open and the
    // file is untouched.
    ui.QueueAnswer(TAnswer::No);
    QTest::mouseClick(dialog.btOK, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(ReadAll(old), "old page");

    // Escape closes without an export; the border choice is kept.
    dialog.ckBorder->setChecked(false);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    // Escape still saves the settings, so the unchecked border is stored as "0".
    EXPECT_EQ(store.ReadString("fmExportHtml", "Border"), "0");
    EXPECT_EQ(store.ReadString("fmExportHtml", "FileName"), old);
}

TEST_F(ExportDialogFixture, AWriteErrorIsShownAndTheProgressWindowCloses)
{
    for (int i = 0; i < 3000; ++i)  // enough to write while the progress window is up
        items.push_back(items[size_t(i % 3)]);
    const QString old = folder.Write("big.htm", "old page");
    // The factory is set only while the dialog is built, which gives it the TfmProcess child found
    // below; resetting it keeps later code from making views.
    TfmProcess::InstallViewFactory();
    TfmExportHtmlBase dialog(items, LevelAlbum, &store, nullptr);
    TProcess::SetViewFactory(nullptr);
    dialog.show();
    dialog.edFileName->setText(old);
    // Yes answers the question about replacing the existing file.
    ui.QueueAnswer(TAnswer::Yes);
    {
        // The limit lasts only for the block, so the write fails during the click and the file can
        // be read back afterwards.
        TFileSizeLimit diskFull(4096);
        QTest::mouseClick(dialog.btOK, Qt::LeftButton);
    }
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_TRUE(ui.Messages().last().startsWith(QStringLiteral("Could not write export file: \"%1\"").arg(old)));
    // The failed write leaves the old page unchanged.
    EXPECT_EQ(ReadAll(old), "old page");
    const QList<TfmProcess*> progress = dialog.findChildren<TfmProcess*>();
    ASSERT_EQ(progress.size(), 1);
    EXPECT_FALSE(progress.first()->isVisible());
}

TEST_F(ExportDialogFixture, FieldsAndBrowseFillTheDialog)
{
    QString suffix;
    // Takes the place of the field chooser: records the caption suffix, checks the level, fills
    // Title and Length and returns true as an accepted choice.
    TfmExportBase::SelectFields = [&](TColumnFieldRefList& columns, int level, const QString& s) {
        suffix = s;
        EXPECT_EQ(level, LevelTrack);
        columns.FreeAll();
        columns.AddColumn(&F(MusicField::Title), 100);
        columns.AddColumn(&F(MusicField::Length), 100);
        return true;
    };
    TfmExportHtmlBase dialog(items, LevelTrack, &store, nullptr);
    QTest::mouseClick(dialog.btFields, Qt::LeftButton);
    // Reset so nothing calls the lambda after its captured suffix goes out of scope.
    TfmExportBase::SelectFields = nullptr;
    EXPECT_EQ(suffix, "for HTML Export");
    EXPECT_EQ(Shown(dialog.lbFields), (QStringList{"Title", "Length"}));

    // Browse opens in the folder of the name shown and takes the chosen name with the extension.
    dialog.edFileName->setText(folder.Path("old.htm"));
    // The queued path answers the save dialog; the dialog adds ".htm" to it.
    ui.QueuePath(folder.Path("chosen"));
    QTest::mouseClick(dialog.btBrowse, Qt::LeftButton);
    EXPECT_EQ(dialog.edFileName->text(), folder.Path("chosen.htm"));
    ASSERT_FALSE(ui.Calls().empty());
    EXPECT_EQ(ui.Calls().back().Kind, "SaveFile");
}

struct ExportMenuFixture : TMainWindowBase
{
};

TEST_F(ExportMenuFixture, AllAlbumsExportsEveryAlbumInTheAlbumSortOrder)
{
    ShowWindow();
    window->MusicView().ItemSortFields.FreeAll();
    // Sorting by title descending puts "Unknown Tapes" first and "Abbey Road" last.
    window->MusicView().ItemSortFields.AddKey(&F(MusicField::Title), -1);  // descending
    QAction* action = window->Action("acExportAsciiAllItems");
    ASSERT_TRUE(action && action->isEnabled());
    const QString out = folder.Path("albums.txt");
    // Registered before the action is triggered, since the dialog is modal and the trigger does
    // not return until it closes.
    WhenModal<TfmExportAsciiBase>([&](TfmExportAsciiBase* dialog) {
        dialog->Columns().FreeAll();
        dialog->Columns().AddColumn(&F(MusicField::Title), 100);
        dialog->edFileName->setText(out);
        dialog->btOK->click();
    });
    action->trigger();
    EXPECT_EQ(ReadAll(out), "\"Unknown Tapes\"\r\n\"Disraeli Gears\"\r\n\"Arrival\"\r\n\"Abbey Road\"\r\n");
    // Exporting in sort order does not reorder the collection's own album list.
    EXPECT_EQ(root.Album(0)->Title, "Arrival");  // the album list keeps its order
}

TEST_F(ExportMenuFixture, CurrentListExportsTheRowsAsShown)
{
    ShowWindow();
    window->Action("acTrackView")->trigger();
    window->miFoldersClick(0);  // no folders: every track in the list
    ASSERT_EQ(window->View().ListMode, ListModeMusic);
    QStringList shown;
    // The titles in the order the list shows them, to compare with the exported cells.
    for (TDataObject* row : window->View().CurrentList)
        shown << static_cast<TMusicItem*>(row)->Title;
    const QString out = folder.Path("tracks.htm");
    QStringList exported;
    WhenModal<TfmExportHtmlBase>([&](TfmExportHtmlBase* dialog) {
        dialog->Columns().FreeAll();
        dialog->Columns().AddColumn(&F(MusicField::Title), 100);
        dialog->edFileName->setText(out);
        dialog->btOK->click();
    });
    window->Action("acExportHtmlCurrentList")->trigger();
    // A title cell line such as "<TD>Arrival</TD>" has "</TD>" at 11, so mid(4, 7) gives
    // "Arrival"; COLSPAN lines are skipped as they hold no title.
    for (const QByteArray& line : ReadAll(out).split('\n'))
        if (line.startsWith("<TD>") && !line.contains("COLSPAN"))
            exported << QString::fromUtf8(line.mid(4, line.indexOf("</TD>") - 4));
    EXPECT_EQ(exported, shown);
    // More than four rows, so a wrong order would show.
    EXPECT_GT(shown.size(), 4);
}

} // namespace
