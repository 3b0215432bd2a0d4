// File > Import From > Discogs Collection (CSV)...: the file asked for, the
// import dialog's preview telling the columns the file lacks, the import from
// the keyboard, the saved collection and the refreshed list.

#include "editors/ModalDialog.h"
#include "exchange/cDiscogsImport.h"
#include "exchange/fImport.h"
#include "explorer/MainWindowFixture.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <algorithm>

TEST_F(TMainWindowBase, DiscogsImportThroughTheMenuSavesAndListsTheAlbums)
{
    ShowWindow();
    const QString csv = folder.Write("collection.csv", "Artist,Title,Format,release_id\r\n"
                                                       "Mara Hollow (2),Night Train,\"2xLP, Album\",77\r\n");
    QAction* import = window->Action("acImportDiscogs");
    ASSERT_TRUE(import && import->isEnabled());
    ui.ClearCalls();
    import->trigger();  // no file chosen: nothing happens
    EXPECT_TRUE(ui.Messages().isEmpty());
    ui.QueuePath(csv);
    ui.QueueAnswer(TAnswer::No);  // not completed from MusicBrainz now
    QString preview;
    WhenModalOpens<TfmImport>([&](TfmImport* dialog) {
        ASSERT_EQ(dialog->pcPages->currentWidget(), dialog->tsPreview);
        EXPECT_EQ(dialog->lvPreview->model()->rowCount(), 1);
        preview = dialog->laPreview->text();
        // Return takes the albums in: going on is the answer to the columns the file lacks.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    import->trigger();
    EXPECT_EQ(ui.Messages(), QStringList{"Imported 1 albums"});
    // Told before the import: the known columns the file lacks.
    EXPECT_TRUE(preview.contains(QStringLiteral("has no column \"Catalog#\", \"Label\", \"Rating\"")))
        << preview.toStdString();
    // Asked after it: whether to complete the album from MusicBrainz now.
    const auto asked = std::find_if(ui.Calls().begin(), ui.Calls().end(),
                                    [](const auto& call) { return call.Kind == QLatin1String("YesNo"); });
    ASSERT_NE(asked, ui.Calls().end());
    EXPECT_EQ(asked->Text, CompleteQuestion(1));
    EXPECT_EQ(ui.Calls().back().Text, CompleteQuestion(1));
    TMusicRoot saved;
    ASSERT_TRUE(saved.LoadFromFile(path));
    ASSERT_EQ(saved.Albums()->Count(), 5);
    EXPECT_EQ(saved.Album(4)->Title, "Night Train");
    EXPECT_EQ(saved.Album(4)->Format->Name, "2×LP");
    window->miFoldersClick(0);
    EXPECT_TRUE(Column(window->View()).contains("Night Train"));

    // Later, from the menu: the same question, for the albums still without discs.
    ui.ClearCalls();
    window->Action("acCompleteFromMusicBrainz")->trigger();
    EXPECT_EQ(ui.Calls().back().Text, CompleteQuestion(1));
}
