// What the explorer's print entries hand to the report dialogs.

#include "explorer/ExplorerFixture.h"
#include "reports/cReportCommands.h"

TEST_F(ExplorerViewFixture, PrintEntriesHandOverTheListTheCollectionOrTheSelectedAlbum)
{
    int level = -1;
    // The root lists folders: no list report of the current list, no album report of it.
    EXPECT_TRUE(ListReportOfCurrentList(view, level).empty());
    EXPECT_EQ(level, 0);
    EXPECT_TRUE(AlbumReportOfCurrentList(view).empty());
    EXPECT_TRUE(AlbumReportOfCurrentAlbum(view).empty());
    EXPECT_EQ(ListReportOfCollection(root), (std::vector<TDataObject*>{arrival, abbeyRoad, disraeli, unknown}));
    EXPECT_EQ(AlbumReportOfCollection(root), (std::vector<TAlbum*>{arrival, abbeyRoad, disraeli, unknown}));

    Select(Folder(beatles));
    EXPECT_EQ(ListReportOfCurrentList(view, level), std::vector<TDataObject*>{abbeyRoad});
    EXPECT_EQ(level, LevelAlbum);
    EXPECT_EQ(AlbumReportOfCurrentList(view), std::vector<TAlbum*>{abbeyRoad});
    view.SetSelectedRow(0);
    EXPECT_EQ(AlbumReportOfCurrentAlbum(view), std::vector<TAlbum*>{abbeyRoad});

    // Track lists: the list report of tracks; the album report only of the selected track's album.
    view.SetViewLevel(3);
    Select(Folder(cream));
    EXPECT_EQ(ListReportOfCurrentList(view, level).size(), 2u);
    EXPECT_EQ(level, LevelTrack);
    EXPECT_TRUE(AlbumReportOfCurrentList(view).empty());
    view.SetSelectedRow(0);
    ASSERT_EQ(AlbumReportOfCurrentAlbum(view).size(), 1u);
    EXPECT_TRUE(AlbumReportOfCurrentAlbum(view)[0] == arrival || AlbumReportOfCurrentAlbum(view)[0] == disraeli);
}
