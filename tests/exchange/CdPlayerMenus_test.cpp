// The main window's CD Player and CD Valet entries: the question, the run,
// the import dialog's preview of the catalogue taken from the keyboard, and
// after an import the saved collection and the refreshed list.

#include "Music/cMusicPrefs.h"
#include "editors/ModalDialog.h"
#include "exchange/fImport.h"
#include "explorer/MainWindowFixture.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

namespace {

// Main-window fixture whose albums get disc ids and lead-outs, and whose preferences point at two
// fresh folders, so both menus have something to export and a place to put it.
struct CatalogueMenuFixture : TMainWindowBase
{
    TMusicPrefs prefs{folder.Path("prefs.ini")};

    CatalogueMenuFixture()
    {
        // Only three discs get an MS id here; the export below adds three and skips one for
        // lacking a valid id.
        arrival->Disc(0)->MsId = 0x11;
        abbeyRoad->Disc(0)->MsId = 0x22;
        unknown->Disc(0)->MsId = 0x44;
        for (TAlbum* a : {arrival, abbeyRoad, disraeli, unknown})
            a->Disc(0)->LeadOut = 30000;
        // Both folders must exist: a Valet folder that does not exist makes the menu report the
        // application as missing, as the end of the second test shows.
        QDir().mkpath(folder.Path("win"));
        QDir().mkpath(folder.Path("valet"));
        prefs.WindowsFolder = folder.Path("win");
        prefs.CdValetFolder = folder.Path("valet");
    }

    // Queues the answer before triggering, because the question is asked inside the trigger call;
    // Yes by default lets the export go ahead.
    QStringList Trigger(const char* action, TAnswer answer = TAnswer::Yes)
    {
        ui.QueueAnswer(answer);
        return Run(action);
    }
    // An import: the dialog's preview, its titles kept, then Return imports.
    QStringList Import(const char* action, QStringList* titles = nullptr)
    {
        // Registered before the trigger and run when the import dialog opens inside it: the dialog
        // must open on the preview page, column 1 of each row is copied when titles is given, and
        // Return imports and closes it. An ASSERT failure here returns from the lambda only, so
        // Return is then never pressed.
        WhenModalOpens<TfmImport>([titles](TfmImport* dialog) {
            ASSERT_EQ(dialog->pcPages->currentWidget(), dialog->tsPreview);
            const QAbstractItemModel* preview = dialog->lvPreview->model();
            for (int row = 0; titles && row < preview->rowCount(); ++row)
                *titles << preview->index(row, 1).data().toString();
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            EXPECT_FALSE(dialog->isVisible());
        });
        return Run(action);
    }
    QStringList Run(const char* action)
    {
        // Cleared first so the returned texts are only this action's questions and messages, in
        // the order they came.
        ui.ClearCalls();
        QAction* a = window->Action(action);
        EXPECT_TRUE(a && a->isEnabled()) << action;
        a->trigger();
        QStringList texts;
        for (const auto& call : ui.Calls())
            texts << call.Text;
        return texts;
    }
};

TEST_F(CatalogueMenuFixture, CdPlayerExportAndImportThroughTheMenus)
{
    ShowWindow();
    const QString ini = folder.Path("win/CdPlayer.ini");
    // Answering No gives the question alone and writes no file.
    EXPECT_EQ(Trigger("acExportCDplayerAllAlbums", TAnswer::No),
              QStringList{"4 Albums in database. Do you want to export these to your CDPLAYER.INI file now?"});
    EXPECT_FALSE(QFileInfo::exists(ini));
    EXPECT_EQ(Trigger("acExportCDplayerAllAlbums").last(),
              "Added 3 CDs to CDPLAYER.INI\r\nSkipped 1 CDs because they had no valid MS Disc ID");
    // The section name is the MS id in hex: abbeyRoad's 0x22 becomes [22], with CRLF line ends.
    EXPECT_TRUE(ReadAll(ini).contains("[22]\r\nEntryType=1\r\nartist=Beatles\r\ntitle=Abbey Road\r\n"));

    // A CD only the catalogue knows comes in; the collection is saved and listed.
    folder.Write("win/CdPlayer.ini", ReadAll(ini) + "\r\n[ABC]\r\nartist=Zappa\r\ntitle=Hot Rats\r\nnumtracks=1\r\n"
                                                    "0=Peaches\r\n");
    // The preview shows every CD of the catalogue, in place of the question how many to import.
    QStringList titles;
    EXPECT_EQ(Import("acImportCDplayer", &titles),
              (QStringList{"Imported 1 CDs\r\nSkipped 3 CDs because they were already in your Music Almanac "
                           "database."}));
    EXPECT_EQ(titles.size(), 4);
    EXPECT_TRUE(titles.contains("Hot Rats"));
    // Loaded from the fixture's file to show the import saved the collection, not only changed the
    // open one; four albums plus the new one make five, the new one last at index 4.
    TMusicRoot saved;
    ASSERT_TRUE(saved.LoadFromFile(path));
    ASSERT_EQ(saved.Albums()->Count(), 5);
    EXPECT_EQ(saved.Album(4)->Title, "Hot Rats");
    EXPECT_EQ(saved.Album(4)->Artist->Name, "Zappa");
    // Clicking the first folder rebuilds the list, which then shows the new title.
    window->miFoldersClick(0);
    EXPECT_TRUE(Column(window->View()).contains("Hot Rats"));
}

TEST_F(CatalogueMenuFixture, CdValetExportOfTheListAndImportThroughTheMenus)
{
    ShowWindow();
    window->miFoldersClick(0);  // every album in the list
    ASSERT_EQ(window->View().ListMode, ListModeItems);
    EXPECT_EQ(Trigger("acExportCDValetCurrentList"),
              (QStringList{"4 Albums in list. Export these to the CDValet database now?",
                           "Added 3 CDs to CDValet database\r\nSkipped 1 CDs because they did not have the necessary "
                           "scan info"}));
    // Three index lines, each ending in a newline, split into four parts, the last empty.
    EXPECT_EQ(ReadAll(folder.Path("valet/CDValet.toc")).split('\n').size(), 4);
    EXPECT_EQ(Import("acImportCDValet"),
              QStringList{"Imported 0 CDs\r\nSkipped 3 CDs because they were already in your Music Almanac database."});

    // Run, not Trigger: no answer is queued, since the missing folder is reported before any
    // question or dialog.
    prefs.CdValetFolder = folder.Path("missing");
    EXPECT_EQ(Run("acImportCDValet"), QStringList{"Music Almanac could not find the CDValet application on this "
                                                      "machine."});
}

} // namespace
