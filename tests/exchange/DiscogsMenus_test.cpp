// File > Import From > Discogs Collection (CSV)...: the file asked for, the
// import, the saved collection and the refreshed list.

#include "exchange/cDiscogsImport.h"
#include "explorer/MainWindowFixture.h"
#include "support/TestSupport.h"

#include <QAction>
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
    ui.QueueAnswer(TAnswer::Yes);  // imported without the columns it lacks
    ui.QueueAnswer(TAnswer::No);   // not completed from MusicBrainz now
    import->trigger();
    EXPECT_EQ(ui.Messages(), QStringList{"Imported 1 albums"});
    // Asked first: the known columns the file lacks.
    const auto asked = std::find_if(ui.Calls().begin(), ui.Calls().end(),
                                    [](const auto& call) { return call.Kind == QLatin1String("YesNo"); });
    ASSERT_NE(asked, ui.Calls().end());
    EXPECT_TRUE(asked->Text.contains(QStringLiteral("has no column \"Catalog#\", \"Label\", \"Rating\"")))
        << asked->Text.toStdString();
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
