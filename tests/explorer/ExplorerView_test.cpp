// The explorer's view model on a small collection: folders and counts in album
// and track view, list modes, columns, sorting, type-ahead, status texts,
// remembered state and settings.

#include "ExplorerFixture.h"
#include "Music/cSampleCollection.h"

#include <random>
#include <stdexcept>

namespace {

// Folder captions expected when grouping by artist: "[None]" for albums without an artist comes
// before the named folders.
const QStringList ArtistFolders = {"[None]", "Abba", "Beatles", "Cream"};

// ---------------------------------------------------------------- folders

TEST_F(ExplorerViewFixture, AlbumViewGroupsByArtistWithNoneFirst)
{
    // Opening with no settings: album view, folders by artist, root selected.
    EXPECT_EQ(view.ViewLevel, 2);
    // F returns the fixture catalogue's field, so the folder field is compared by identity, not by
    // ID.
    ASSERT_EQ(view.FolderField, &F(MusicField::Artist));
    EXPECT_EQ(view.SelectedNode(), view.RootNode());
    EXPECT_EQ(view.RootNode()->Caption, "[New Collection]");
    // The root node's children are the folders, in the same order as the list rows below.
    EXPECT_EQ(Captions(view.RootNode()), ArtistFolders);  // Zappa holds nothing: no folder

    // The root lists the folders: one column named after the field.
    EXPECT_EQ(view.ListMode, ListModeFolders);
    // In folder mode the list has a single column, captioned with the folder field's name.
    ASSERT_EQ(view.Columns().size(), 1u);
    EXPECT_EQ(view.Columns()[0].Caption, "Artist/Composer");
    EXPECT_EQ(Column(view), ArtistFolders);
    // "Groups" counts folder rows; a list of albums or tracks counts "Items".
    EXPECT_EQ(view.CountText(), "4 Groups");

    // The album without artist is under [None] although its track has one.
    Select(Folder(view.NoneItem()));
    // A folder lists albums (ListModeItems); CurrentList holds exactly the albums in that folder.
    EXPECT_EQ(view.ListMode, ListModeItems);
    EXPECT_EQ(view.CurrentList, std::vector<TDataObject*>{unknown});
    // A count of one is singular, "1 Item"; zero and more are plural, as "0 Items" below.
    EXPECT_EQ(view.CountText(), "1 Item");
    Select(Folder(beatles));
    EXPECT_EQ(view.CurrentList, std::vector<TDataObject*>{abbeyRoad});
}

TEST_F(ExplorerViewFixture, ShowEmptyFoldersAddsUnusedValuesAndNone)
{
    view.SetShowEmptyFolders(true);
    // With empty folders shown, the artist that no album uses gets a folder, placed after the used
    // ones.
    EXPECT_EQ(Captions(view.RootNode()), ArtistFolders + QStringList{"Zappa"});
    Select(Folder(zappa));
    EXPECT_EQ(view.CountText(), "0 Items");

    // Without the option, [None] exists only while some album has no artist.
    view.SetShowEmptyFolders(false);
    // Once no album lacks an artist, the "[None]" folder disappears, unless empty folders are
    // shown, and then it is first again.
    unknown->Artist = zappa;
    // The direct data change is only seen after Refresh rebuilds the tree.
    view.Refresh();
    EXPECT_EQ(Captions(view.RootNode()), (QStringList{"Abba", "Beatles", "Cream", "Zappa"}));
    view.SetShowEmptyFolders(true);
    EXPECT_EQ(Captions(view.RootNode()).first(), "[None]");
}

TEST_F(ExplorerViewFixture, AlbumWithTwoGenresIsInBothFolders)
{
    // SetFolderField returns true when the field is accepted and the tree is rebuilt on it.
    ASSERT_TRUE(view.SetFolderField(&F(MusicField::Genre)));
    EXPECT_EQ(Captions(view.RootNode()), (QStringList{"[None]", "Pop", "Rock"}));
    Select(Folder(pop));
    // Inside a folder, album rows are "title - artist" and sorted by that caption, so the album
    // with two genres shows in both folders.
    EXPECT_EQ(Captions(view.SelectedNode()), (QStringList{"Abbey Road - Beatles", "Arrival - Abba"}));
    Select(Folder(rock));
    EXPECT_EQ(Captions(view.SelectedNode()), (QStringList{"Abbey Road - Beatles", "Disraeli Gears - Cream"}));
    Select(Folder(view.NoneItem()));
    EXPECT_EQ(view.CurrentList, std::vector<TDataObject*>{unknown});
}

TEST_F(ExplorerViewFixture, FolderFieldsOfTheWrongLevelOrKindAreRefused)
{
    EXPECT_FALSE(view.SetFolderField(&F(MusicField::Title)));      // not a lookup field
    EXPECT_FALSE(view.SetFolderField(&F(MusicField::Songwriter))); // track level only
    EXPECT_EQ(view.FolderField, &F(MusicField::Artist));
    // Level 3 is the track view, as in the track view tests below.
    view.SetViewLevel(3);
    EXPECT_FALSE(view.SetFolderField(&F(MusicField::Label)));      // album level only
    EXPECT_TRUE(view.SetFolderField(&F(MusicField::Songwriter)));
}

// ---------------------------------------------------------------- track view

TEST_F(ExplorerViewFixture, TrackViewCountsTracksWithTheirInheritedArtist)
{
    // Track view keeps the album view's artist folders, but the folders now hold tracks.
    view.SetViewLevel(3);
    EXPECT_EQ(Captions(view.RootNode()), ArtistFolders);
    EXPECT_EQ(view.ListMode, ListModeFolders);

    // A track without its own artist counts and lists under the album's
    // artist, never under [None] as well.
    const auto titles = [&](const TDataObject* folder) {
        Select(Folder(folder));
        EXPECT_EQ(view.ListMode, ListModeMusic);
        QStringList out;
        for (TDataObject* o : view.CurrentList)
            out << static_cast<TTrack*>(o)->Title;
        out.sort();
        return out;
    };
    EXPECT_EQ(titles(abba), QStringList{"Dancing Queen"});
    EXPECT_EQ(titles(beatles), (QStringList{"Come Together", "Golden Slumbers", "Hiss"}));
    EXPECT_EQ(titles(cream), (QStringList{"Money Money Money", "Sunshine"}));
    // Tracks are listed by their own artist when they have one, so a folder can hold tracks from
    // another artist's album; only a track with no artist of its own or from its album lands under
    // "[None]".
    EXPECT_EQ(titles(view.NoneItem()), QStringList{"Static"});
}

TEST_F(ExplorerViewFixture, TrackViewWithoutFoldersListsEveryTrackWithItsSubTracks)
{
    view.SetViewLevel(3);
    // Null is accepted as "no folders": the root then holds the tracks themselves.
    ASSERT_TRUE(view.SetFolderField(nullptr));
    const TExplorerNode* rootNode = view.RootNode();
    // The seven nodes are the collection's tracks; the sub-track is not counted at the root.
    ASSERT_EQ(rootNode->ChildCount(), 7);
    // Tree order is by caption; captions begin with the track position.
    EXPECT_TRUE(rootNode->Child(0)->Caption.startsWith("01 Come Together"));
    EXPECT_EQ(view.ListMode, ListModeMusic);
    EXPECT_EQ(view.CountText(), "7 Items");

    // The sub-track is there at once, below its track.
    const auto golden = std::find_if(rootNode->Children.begin(), rootNode->Children.end(),
                                     [](const auto& n) { return n->Caption.contains("Golden"); });
    ASSERT_NE(golden, rootNode->Children.end());
    // Loaded means the node's children are already built, without the node having been expanded.
    EXPECT_TRUE((*golden)->Loaded);
    EXPECT_EQ(Captions(*golden).size(), 1);

    // Switching back restores album view's own folder field.
    view.SetViewLevel(2);
    // Each level keeps its own folder field, and a level switch reselects the root.
    EXPECT_EQ(view.FolderField, &F(MusicField::Artist));
    EXPECT_EQ(view.SelectedNode(), view.RootNode());
}

// ---------------------------------------------------------------- list modes

TEST_F(ExplorerViewFixture, ListModeFollowsTheSelectedObject)
{
    // The first track of the first disc, used as an object that lists tracks.
    TTrack* sunshine = disraeli->Disc(0)->Tracks[0];
    struct TCase
    {
        int level;
        bool folders;
        const TDataObject* object;
        int mode;
    } cases[] = {
        {2, true, &root, ListModeFolders},  {2, false, &root, ListModeItems},   {2, true, abba, ListModeItems},
        {2, true, view.NoneItem(), ListModeItems}, {2, true, arrival, ListModeMusic}, {2, true, sunshine, ListModeMusic},
        {3, false, &root, ListModeMusic},   {3, true, &root, ListModeFolders},  {3, true, abba, ListModeMusic},
        {3, true, view.NoneItem(), ListModeMusic},
    };
    for (const TCase& c : cases) {
        // The fields are set directly rather than through the setters, so ListModeFor is checked
        // as a function of level, folder field and object without rebuilding the tree.
        view.ViewLevel = c.level;
        view.FolderField = c.folders ? &F(MusicField::Artist) : nullptr;
        EXPECT_EQ(view.ListModeFor(c.object), c.mode) << "level " << c.level << " folders " << c.folders;
    }
    // A lookup list is not an object the explorer lists, so it gives ListModeNone.
    EXPECT_EQ(view.ListModeFor(view.Root()->LookupListByID(MusicField::Artist)), ListModeNone);
}

TEST_F(ExplorerViewFixture, DoubleClickOpensTheRowAndTheTrackListShowsTrackColumns)
{
    Select(Folder(cream));
    // OpenRow(0) selects the node of the first row; in this folder that is the album, whose list
    // is its single disc.
    view.OpenRow(0);
    ASSERT_EQ(view.SelectedNode()->Object, disraeli);
    EXPECT_EQ(view.ListMode, ListModeMusic);
    EXPECT_EQ(view.CountText(), "1 Item");  // the disc
    // The first call opens the disc and the second its first track.
    view.OpenRow(0);
    view.OpenRow(0);  // the track, which has no children
    EXPECT_EQ(view.SelectedNode()->Object, disraeli->Disc(0)->Tracks[0]);
    // The track has no sub-tracks, so its list is empty.
    EXPECT_EQ(view.CountText(), "0 Items");

    // The current item of the music explorer is always the whole album.
    EXPECT_EQ(view.CurrentItem(), disraeli);
    EXPECT_EQ(view.CurrentTrack(), disraeli->Disc(0)->Tracks[0]);
    // Up selects the parent node, here the disc.
    view.Up();
    EXPECT_EQ(view.SelectedNode()->Object, disraeli->Disc(0));
}

TEST_F(ExplorerViewFixture, CurrentItemIsNoneForFoldersAndTheRoot)
{
    // The root lists folder rows, so there is no current item.
    EXPECT_EQ(view.CurrentItem(), nullptr);  // root, folder rows
    Select(Folder(abba));
    EXPECT_EQ(view.CurrentItem(), arrival);
    // A row past the end gives null instead of failing.
    view.SetSelectedRow(5);  // beyond the list
    EXPECT_EQ(view.CurrentItem(), nullptr);
}

// ---------------------------------------------------------------- columns and sorting

TEST_F(ExplorerViewFixture, HeaderClickSortsByTheColumnAndReversesTheOnlyKey)
{
    // Without folders the root lists the albums themselves, with Title as the first column.
    ASSERT_TRUE(view.SetFolderField(nullptr));
    ASSERT_EQ(view.ListMode, ListModeItems);
    ASSERT_EQ(view.Columns()[0].Caption, "Title");
    // -1 means no column shows a sort marker while no sort key is set.
    EXPECT_EQ(view.SortMarkerColumn(), -1);

    // The first click sorts ascending by that column, sets its marker and selects the first row.
    view.ColumnClick(0);
    EXPECT_EQ(Column(view), (QStringList{"Abbey Road", "Arrival", "Disraeli Gears", "Unknown Tapes"}));
    EXPECT_EQ(view.SortMarkerColumn(), 0);
    EXPECT_TRUE(view.SortMarkerAscending());
    EXPECT_EQ(view.SelectedRow(), 0);

    // A second click on the column that is the only key reverses its order.
    view.ColumnClick(0);
    EXPECT_EQ(Column(view).first(), "Unknown Tapes");
    EXPECT_FALSE(view.SortMarkerAscending());

    // Several keys are replaced by the clicked column alone, ascending.
    view.ItemSortFields.AddKey(&F(MusicField::Index), 1);
    view.ColumnClick(1);
    ASSERT_EQ(view.ItemSortFields.Count(), 1);
    EXPECT_EQ(view.ItemSortFields.Key(0)->Field, &F(MusicField::Artist));
    EXPECT_EQ(view.ItemSortFields.Key(0)->Order, 1);
    // Ascending by artist puts the album with no artist, shown as an empty cell, first.
    EXPECT_EQ(Column(view, 1), (QStringList{"", "Abba", "Beatles", "Cream"}));
}

TEST_F(ExplorerViewFixture, HeaderClickOnFolderRowsReversesOnlyTheList)
{
    // At the root, a click reverses only the folder rows through GroupSortOrder -1; the tree keeps
    // ascending order with "[None]" first.
    view.ColumnClick(0);
    EXPECT_EQ(view.GroupSortOrder, -1);
    EXPECT_EQ(Column(view), (QStringList{"Cream", "Beatles", "Abba", "[None]"}));
    EXPECT_FALSE(view.SortMarkerAscending());
    EXPECT_EQ(Captions(view.RootNode()), ArtistFolders);
    // A rebuild keeps the folder rows' order.
    view.Refresh();
    EXPECT_EQ(Column(view).first(), "Cream");
}

TEST_F(ExplorerViewFixture, EmptyColumnListShowsCaptionsAndStoresNothing)
{
    ASSERT_TRUE(view.SetFolderField(nullptr));
    // With all item columns removed, RebuildColumns falls back to one "Album" column showing each
    // row's caption.
    view.ItemColumns.FreeAll();
    view.RebuildColumns();
    ASSERT_EQ(view.Columns().size(), 1u);
    EXPECT_EQ(view.Columns()[0].Caption, "Album");
    EXPECT_EQ(view.CellText(0, 0), view.CurrentList[0]->GetCaption());
    // StoreColumns does not write the fallback column back, so the list stays empty and the
    // fallback appears again next time.
    view.StoreColumns();
    EXPECT_EQ(view.ItemColumns.Count(), 0);
}

TEST_F(ExplorerViewFixture, ColumnWidthsSurviveAModeChangeAndNegativeWidthsAreFitted)
{
    ASSERT_TRUE(view.SetFolderField(nullptr));
    // The width is set on Title, the first column. After Year moves to the front, the 222 travels
    // with Title to index 1.
    view.SetColumnWidth(0, 222);
    view.MoveColumn(2, 0);  // Year first
    // Selecting an album switches to track columns; the item columns keep the stored widths and
    // the new order.
    Select(view.RootNode()->Child(0));  // an album: track columns
    ASSERT_EQ(view.ListMode, ListModeMusic);
    ASSERT_EQ(view.ItemColumns.Count(), 3);
    EXPECT_EQ(view.ItemColumns.Column(0)->Field, &F(MusicField::Year));
    EXPECT_EQ(view.ItemColumns.Column(1)->Width, 222);

    // A negative stored width shows as 100 with AutoWidth set, so it is fitted later.
    view.TrackColumns.Column(0)->Width = -5;
    view.RebuildColumns();
    EXPECT_EQ(view.Columns()[0].Width, 100);  // until fitted
    EXPECT_TRUE(view.Columns()[0].AutoWidth);
}

TEST_F(ExplorerFixture, ColumnsWithoutAStoredWidthAreMarkedForFitting)
{
    TMusicExplorerView view(&root);
    // Without stored settings, each of the three default columns has AutoColumnWidth, which marks
    // it for fitting.
    view.RestoreSettings(store);  // nothing stored: the default columns
    ASSERT_EQ(view.ItemColumns.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(view.ItemColumns.Column(i)->Width, TExplorerView::AutoColumnWidth);

    // Stored widths are kept; an entry without one, and a negative one, are fitted.
    const QString section = "ItemColumnFields";
    const struct
    {
        int field;
        int width;  // 0: none stored
    } entries[] = {{MusicField::Title, 250}, {MusicField::Artist, 0}, {999, 80}, {MusicField::Year, -2}, {MusicField::Genre, 100}};
    for (int n = 0; n < int(std::size(entries)); ++n) {
        store.WriteInteger(section + "\\" + QString::number(n), "Field", entries[n].field);
        if (entries[n].width != 0)
            store.WriteInteger(section + "\\" + QString::number(n), "Width", entries[n].width);
    }
    store.WriteInteger(section, "Count", int(std::size(entries)));
    view.RestoreSettings(store);
    // Five entries, minus the unknown field 999, give four columns.
    ASSERT_EQ(view.ItemColumns.Count(), 4);  // the unknown field is skipped
    // A missing width becomes AutoColumnWidth, while the negative -2 is kept as stored.
    const int want[] = {250, TExplorerView::AutoColumnWidth, -2, 100};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(view.ItemColumns.Column(i)->Width, want[i]) << i;
    view.RebuildColumns();
    // Rebuilding marks both the missing width and the negative one for fitting; stored positive
    // widths are used as they are.
    const bool wantAuto[] = {false, true, true, false};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(view.Columns()[size_t(i)].AutoWidth, wantAuto[i]) << i;
}

TEST_F(ExplorerViewFixture, FittedColumnsHoldTheirTextsUpToALimitAndAreStored)
{
    // At 7 pixels per character the title would need 1400 pixels, so the fitting limit has to cut
    // it.
    arrival->Title = QString(200, u'x');  // far too long to show whole
    int measured = 0;
    // The measuring function counts its calls, so the test can bound how many texts are measured.
    const auto sevenPerChar = [&measured](const QString& text) {
        ++measured;
        return 7 * int(text.size());
    };
    view.SetShowEmptyFolders(true);
    Select(Folder(zappa));  // no albums
    ASSERT_EQ(view.ListMode, ListModeItems);
    ASSERT_EQ(view.RowCount(), 0);
    // Year's width is set by the user, so fitting leaves the 55 alone.
    view.SetColumnWidth(2, 55);  // Year: set by the user
    // With no rows, the columns are fitted to their headers only and stay marked for fitting.
    view.FitColumnWidths(sevenPerChar);
    EXPECT_GE(view.Columns()[1].Width, 7 * int(view.Columns()[1].Caption.size())) << "the header shows whole";
    EXPECT_TRUE(view.Columns()[1].AutoWidth) << "fitted to the header only: fitted again once there are rows";

    ASSERT_TRUE(view.SetFolderField(nullptr));  // the four albums, the same columns
    ASSERT_EQ(view.RowCount(), 4);
    measured = 0;
    // With three rows sampled, the two auto columns need at most 2 × (1 header + 3 rows) = 8
    // measurements. The call returns true because it fitted something.
    EXPECT_TRUE(view.FitColumnWidths(sevenPerChar, 3));
    EXPECT_LE(measured, 2 * (1 + 3)) << "the header and at most the sampled rows of the two fitted columns";
    const auto& columns = view.Columns();
    EXPECT_EQ(columns[2].Width, 55);
    EXPECT_FALSE(columns[0].AutoWidth);
    EXPECT_FALSE(columns[1].AutoWidth);
    EXPECT_LT(columns[0].Width, 7 * 200) << "a long title is cut";
    // Only sampled rows shorter than 100 characters are required to fit whole; the long title is
    // cut.
    for (int row = 0; row < 3; ++row) {
        if (view.CellText(row, 0).size() < 100) {
            EXPECT_GE(columns[0].Width, 7 * int(view.CellText(row, 0).size())) << row;
        }
    }
    const int fitted = columns[1].Width;
    // Nothing is marked for fitting any more, so a second call fits nothing and returns false.
    EXPECT_FALSE(view.FitColumnWidths(sevenPerChar)) << "fitted once";

    // The fitted widths are the columns' own from now on.
    view.SaveSettings(store);
    TMusicExplorerView again(&root);
    again.RestoreSettings(store);
    EXPECT_EQ(again.ItemColumns.Column(1)->Width, fitted);
    EXPECT_EQ(again.ItemColumns.Column(2)->Width, 55);
}

// ---------------------------------------------------------------- type-ahead

TEST_F(ExplorerViewFixture, TypeAheadFindsTheFirstRowByTheFirstSortField)
{
    ASSERT_TRUE(view.SetFolderField(nullptr));
    // With no sort key there is no field to search, but the typed text is still recorded.
    EXPECT_EQ(view.FindRow("a"), -1);  // no sort list: nothing
    EXPECT_EQ(view.SearchText(), "a");

    // Sorting by title descending gives the order checked below.
    view.ItemSortFields.AddKey(&F(MusicField::Title), -1);
    view.SortList();
    ASSERT_EQ(Column(view), (QStringList{"Unknown Tapes", "Disraeli Gears", "Arrival", "Abbey Road"}));
    struct
    {
        const char* typed;
        int row;
    } cases[] = {{"a", 2}, {"AB", 3}, {"dIS", 1}, {"x", -1}, {"abbey roads", -1}, {"", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(view.FindRow(QString::fromUtf8(c.typed)), c.row) << c.typed;
    view.FindRow("Dis");
    EXPECT_EQ(view.SearchText(), "Dis");  // as typed

    // Folder rows are searched by their sort form.
    ASSERT_TRUE(view.SetFolderField(&F(MusicField::Artist)));
    // Folder rows match by their sort form, so "[n" finds "[None]" at row 0 and "c" finds the last
    // folder, row 3.
    EXPECT_EQ(view.FindRow("c"), 3);
    EXPECT_EQ(view.FindRow("[n"), 0);
}

// ---------------------------------------------------------------- status and caption

TEST_F(ExplorerViewFixture, FilterHidesItemsAndIsNamedInTheStatus)
{
    // With no enabled filter, the status names none.
    EXPECT_EQ(view.FilterText(), "Filter: [None]");
    auto condition = std::make_unique<TStringFilterField>(&F(MusicField::Title));
    condition->SearchText = "Road";
    view.ItemFilter.AddCondition(std::move(condition));
    view.ItemFilter.Enabled = true;
    // Changing ItemFilter does nothing until FilterChanged rebuilds the view.
    view.FilterChanged();
    EXPECT_EQ(view.FilterText(), "Filter: " + view.ItemFilter.GetDescription());
    // Only the folder that holds a matching album remains.
    EXPECT_EQ(Captions(view.RootNode()), QStringList{"Beatles"});

    view.ItemFilter.Enabled = false;
    view.FilterChanged();
    EXPECT_EQ(view.FilterText(), "Filter: [None]");
    EXPECT_EQ(Captions(view.RootNode()), ArtistFolders);
}

TEST_F(ExplorerViewFixture, OnlyACollectionWithoutAlbumsShowsTheStartingHint)
{
    // A collection that has albums never shows the hint.
    EXPECT_EQ(view.EmptyListHint(), "");
    // An empty folder and a filter that matches nothing say nothing.
    view.SetShowEmptyFolders(true);
    Select(Folder(zappa));
    ASSERT_EQ(view.RowCount(), 0);
    EXPECT_EQ(view.EmptyListHint(), "");
    auto condition = std::make_unique<TStringFilterField>(&F(MusicField::Title));
    condition->SearchText = "no such title";
    view.ItemFilter.AddCondition(std::move(condition));
    view.ItemFilter.Enabled = true;
    view.FilterChanged();
    ASSERT_TRUE(view.SetFolderField(nullptr));
    ASSERT_EQ(view.RowCount(), 0);
    EXPECT_EQ(view.EmptyListHint(), "");

    view.SetShowEmptyFolders(false);  // the values kept by a new collection would be folders
    // The first function runs before the rebuild and empties the collection; the save step is
    // empty.
    view.ReloadCycle([this] { root.Clear(); }, {});
    for (int level : {3, 2}) {
        // The hint is checked in both views, since each view could list its own content.
        view.SetViewLevel(level);
        EXPECT_TRUE(view.EmptyListHint().startsWith("No albums yet.")) << level;
    }
}

TEST_F(ExplorerViewFixture, CountTextsAndCaption)
{
    EXPECT_EQ(view.CountText(), "4 Groups");
    // The removal is not seen until the tree is rebuilt.
    root.Albums()->Remove(disraeli);  // leaves one folder... after a rebuild
    view.ReloadCycle({}, {});
    // The removed album's folder had no other album, so it goes and three groups remain.
    EXPECT_EQ(view.CountText(), "3 Groups");
    ASSERT_TRUE(view.SetFolderField(nullptr));
    EXPECT_EQ(view.CountText(), "3 Items");

    view.AppTitle = "Music Almanac 0.1";
    // The caption is the application title, " - ", then the root caption while there is no file
    // name.
    EXPECT_EQ(view.Caption(), "Music Almanac 0.1 - [New Collection]");
    root.FileName = "/home/me/Music/rock.mua";
    // Once a file name is set, the caption shows only its last component.
    EXPECT_EQ(view.Caption(), "Music Almanac 0.1 - rock.mua");
}

TEST(ExplorerViewEmpty, EmptyCollectionShowsOnlyTheRoot)
{
    TMusicGlobalDataFieldList catalogue;
    TMusicRoot root;
    // A scripted user interface is installed for this scope, since there is no fixture here.
    TScriptedUserInterface ui;
    TScopedUserInterface scope(ui);
    TMusicExplorerView view(&root);
    view.FolderField = catalogue.FieldByID(MusicField::Artist);
    // Reshape builds the tree after the folder field has been set directly.
    view.Reshape();
    EXPECT_EQ(view.RootNode()->ChildCount(), 0);
    EXPECT_EQ(view.CountText(), "0 Groups");
    view.SetFolderField(nullptr);
    EXPECT_EQ(view.CountText(), "0 Items");
    // With no rows, no row is selected, -1.
    EXPECT_EQ(view.SelectedRow(), -1);
}

// ---------------------------------------------------------------- remembered state

TEST_F(ExplorerViewFixture, ReloadRestoresExpansionAndSelectionByIdentifiers)
{
    TExplorerNode* beatlesNode = Folder(beatles);
    view.SetExpanded(beatlesNode, true);
    TExplorerNode* albumNode = beatlesNode->Child(0);
    view.SetExpanded(albumNode, true);
    // The disc lists its track and its header, so row 1 is a real row object.
    Select(albumNode->Child(0));  // the disc: lists its track and its header
    view.SetSelectedRow(1);
    TDataObject* row = view.RowObject(1);

    // The reload changes an album in another folder; expansion, selection and the selected row
    // must come back by identifier.
    view.ReloadCycle([&] { disraeli->Title = "Wheels of Fire"; }, {});
    ASSERT_EQ(view.SelectedNode()->Object, abbeyRoad->Disc(0));
    EXPECT_TRUE(Folder(beatles)->Expanded);
    EXPECT_TRUE(Folder(beatles)->Child(0)->Expanded);
    EXPECT_FALSE(Folder(cream)->Expanded);
    EXPECT_EQ(view.RowObject(view.SelectedRow()), row);

    // A change of the tree's shape forgets all that: the root is selected.
    view.ResetState();
    view.RebuildTree();
    view.RestoreState();
    EXPECT_EQ(view.SelectedNode(), view.RootNode());
    EXPECT_FALSE(Folder(beatles)->Expanded);
}

TEST_F(ExplorerViewFixture, RemovedSelectionFallsBackToTheFirstRow)
{
    ASSERT_TRUE(view.SetFolderField(&F(MusicField::Genre)));
    Select(Folder(rock));
    view.SetSelectedRow(1);
    ASSERT_EQ(view.RowObject(1), disraeli);
    std::unique_ptr<TDataObject> removed;
    // Remove hands over the album, kept alive in "removed", while the view finds its row gone and
    // selects row 0 of the same folder.
    view.ReloadCycle([&] { removed = root.Albums()->Remove(disraeli); }, {});
    EXPECT_EQ(view.SelectedNode()->Object, rock);
    EXPECT_EQ(view.SelectedRow(), 0);
    EXPECT_EQ(view.RowObject(0), abbeyRoad);
}

TEST_F(ExplorerViewFixture, ReloadSelectsTheGivenAlbumInItsFolder)
{
    TAlbum* added = Album("Bitches Brew", zappa, {});
    // The third argument returns the object to select after the reload. The new album is selected
    // inside its artist's folder.
    view.ReloadCycle({}, {}, [&] { return added; });
    EXPECT_EQ(view.SelectedNode()->Object, zappa);
    EXPECT_EQ(view.RowObject(view.SelectedRow()), added);
}

TEST_F(ExplorerViewFixture, FailedSaveStillRebuildsTheViewAndReportsTheFailure)
{
    Select(Folder(cream));
    // The save step throws. ReloadCycle rebuilds the view anyway and then lets the EData through
    // to the caller.
    EXPECT_THROW(view.ReloadCycle([&] { disraeli->Title = "Wheels of Fire"; }, [] { throw EData("Disk full"); }),
                 EData);
    // The tree is back, on the same folder, showing the changed collection.
    ASSERT_NE(view.RootNode(), nullptr);
    EXPECT_EQ(view.SelectedNode()->Object, cream);
    // The list is rebuilt too, showing the changed title in the same folder.
    EXPECT_TRUE(view.ListReady);
    EXPECT_EQ(Column(view), QStringList{"Wheels of Fire"});
}

TEST_F(ExplorerViewFixture, DetachLeavesNothingThatRefersToItems)
{
    Select(Folder(abba));
    // After Detach, row and search calls on the view return empty results instead of touching
    // items.
    view.Detach();
    EXPECT_EQ(view.RootNode(), nullptr);
    EXPECT_EQ(view.SelectedNode(), nullptr);
    EXPECT_TRUE(view.CurrentList.empty());
    EXPECT_EQ(view.CellText(0, 0), "");
    EXPECT_EQ(view.FindRow("a"), -1);
}

// A long list reuses what its last caption sort found, and the list what its
// last sort found: after edits and view changes the tree and the list must
// still be exactly those of a view made afresh.
TEST(ExplorerViewLongLists, ReloadsAfterEditsShowTheTreeOfAFreshView)
{
    // A locale the collator's sort keys serve (the C locale compares directly).
    const QLocale oldLocale;
    // The default locale is switched to US English; restore puts back the previous one when the
    // test ends, including after a failed ASSERT.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // unique_ptr is used only for its deleter: it points at a local and never deletes it, it only
    // resets the default locale.
    const std::unique_ptr<const QLocale, void (*)(const QLocale*)> restore(&oldLocale, [](const QLocale* l) {
        QLocale::setDefault(*l);
    });
    TMusicGlobalDataFieldList catalogue;
    TMusicRoot root;
    GenerateCollection(root, {.Albums = 150, .TracksPerAlbum = 12, .Artists = 40});
    std::vector<TTrack*> tracks;
    root.CollectAllTracks(tracks);
    // The generated collection must hold more than 1024 tracks, so the long-list paths are used.
    ASSERT_GT(tracks.size(), 1024u);
    // Opens a view with no folders at either level, tracks sorted by title ascending, then in
    // track view. The same steps make the fresh view for comparison.
    const auto open = [&](TMusicExplorerView& view) {
        view.AlbumFolderField = view.TrackFolderField = view.FolderField = nullptr;
        view.TrackSortFields.AddKey(catalogue.FieldByID(MusicField::Title), 1);
        view.Reshape();
        view.SetViewLevel(LevelTrack);
    };
    // The row objects in list order, compared by identity with a fresh view's.
    const auto rows = [](const TExplorerView& view) {
        std::vector<const TDataObject*> out;
        for (int r = 0; r < view.RowCount(); ++r)
            out.push_back(view.RowObject(r));
        return out;
    };
    TMusicExplorerView view(&root);
    open(view);

    // The edits build on one another, each applied by one reload of the same view.
    const struct
    {
        const char* name;
        std::function<void()> change;
    } edits[] = {
        {"nothing", [] {}},
        {"one title", [&] { tracks[500]->Title = "Aardvark"; }},
        {"a few titles", [&] {
             for (size_t i = 3; i < tracks.size(); i += 97)
                 tracks[i]->Title = "Live " + tracks[i]->Title;
         }},
        {"two titles swapped", [&] { std::swap(tracks[10]->Title, tracks[1700]->Title); }},
        {"a track's position", [&] { tracks[42]->Position = 99; }},
        {"an album gone", [&] { root.MainList->Remove(root.MainList->Item(7)); }},
        {"most titles", [&] {
             for (size_t i = 0; i < tracks.size(); i += 2)
                 tracks[i]->Title = QStringLiteral("x");
         }},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.name);
        view.ReloadCycle(edit.change, {});
        // The tracks are collected again, since the album removal leaves its tracks out of the
        // collection.
        tracks.clear();
        root.CollectAllTracks(tracks);
        TMusicExplorerView fresh(&root);
        open(fresh);
        EXPECT_EQ(ExplorerFixture::Captions(view.RootNode()), ExplorerFixture::Captions(fresh.RootNode()));
        EXPECT_EQ(rows(view), rows(fresh));
        // Album view holds albums under the same root; back in track view the tracks are as fresh.
        view.SetViewLevel(LevelAlbum);
        view.SetViewLevel(LevelTrack);
        EXPECT_EQ(ExplorerFixture::Captions(view.RootNode()), ExplorerFixture::Captions(fresh.RootNode()));
        EXPECT_EQ(rows(view), rows(fresh));
    }

    // Many reloads, each after a few titles changed: what the sorts keep of
    // the changed captions piles up and is written afresh now and then.
    view.SetSelectedRow(view.RowCount() / 2);
    const TDataObject* selected = view.RowObject(view.SelectedRow());
    // A fixed seed makes the random titles the same on every run.
    std::mt19937 rng(5);
    for (int round = 1; round <= 300; ++round) {
        view.ReloadCycle(
            [&] {
                for (int i = 0; i < 8; ++i) {
                    // Eight random tracks a round. The selected track's title never changes, so it
                    // must stay selected through every reload.
                    TTrack* t = tracks[std::uniform_int_distribution<size_t>(0, tracks.size() - 1)(rng)];
                    if (t != selected)
                        t->Title = QStringLiteral("Round %1 %2").arg(round).arg(t->Title.left(12));
                }
            },
            {});
        // A fresh view is compared only every 100th round, three times in all.
        if (round % 100 != 0)
            continue;
        SCOPED_TRACE(round);
        TMusicExplorerView fresh(&root);
        open(fresh);
        ASSERT_EQ(ExplorerFixture::Captions(view.RootNode()), ExplorerFixture::Captions(fresh.RootNode()));
        ASSERT_EQ(rows(view), rows(fresh));
        EXPECT_EQ(view.RowObject(view.SelectedRow()), selected);
    }
}

// ---------------------------------------------------------------- settings

TEST_F(ExplorerFixture, SettingsRoundTripAndBadFolderFieldsFallBackToDefaults)
{
    {
        TMusicExplorerView view(&root);
        // Nothing is stored yet, so the view starts from the defaults.
        view.RestoreSettings(store);
        view.RebuildColumns();
        view.Reshape();
        view.SetShowEmptyFolders(true);
        // At the root, this click reverses the folder rows and so sets GroupSortOrder to -1.
        view.ColumnClick(0);  // folder rows descending
        view.SetFolderField(nullptr);
        view.SetColumnWidth(1, 77);
        // Column 1 is Artist, so the saved item sort is Artist alone, ascending.
        view.ColumnClick(1);
        view.SetListViewStyle(ListStyleIcons);
        view.SetViewLevel(3);
        // Track view gets its own folder field, which is saved separately from album view's null.
        view.SetFolderField(&F(MusicField::Songwriter));
        view.SaveSettings(store);
    }
    TMusicExplorerView view(&root);
    view.RestoreSettings(store);
    EXPECT_EQ(view.ViewLevel, 2);  // always opens in album view
    // Album view's folder field was set to null before the level switch, and that null is
    // restored.
    EXPECT_EQ(view.FolderField, nullptr);
    EXPECT_EQ(view.TrackFolderField, &F(MusicField::Songwriter));
    EXPECT_TRUE(view.ShowEmptyFolders);
    EXPECT_EQ(view.GroupSortOrder, -1);
    EXPECT_EQ(view.ListViewStyle, ListStyleIcons);
    ASSERT_EQ(view.ItemColumns.Count(), 3);
    EXPECT_EQ(view.ItemColumns.Column(1)->Width, 77);
    ASSERT_EQ(view.ItemSortFields.Count(), 1);
    EXPECT_EQ(view.ItemSortFields.Key(0)->Field, &F(MusicField::Artist));
    // ItemGroupField holds the field in use at save time, here the track view's Songwriter.
    EXPECT_EQ(store.ReadInteger("fmMain", "ItemGroupField", -1), MusicField::Songwriter);

    // A field that is no lookup of the level, or no field at all, gives the default.
    struct
    {
        int album, track;
        int wantAlbum, wantTrack;
    } cases[] = {{MusicField::Title, MusicField::Label, MusicField::Artist, MusicField::Artist},
                 {999, MusicField::Genre, MusicField::Artist, MusicField::Genre},
                 {MusicField::Label, 0, MusicField::Label, 0}};
    for (const auto& c : cases) {
        store.WriteInteger("fmMain", "AlbumGroupField", c.album);
        store.WriteInteger("fmMain", "TrackGroupField", c.track);
        view.RestoreSettings(store);
        // A null folder field shows as 0, matching the "no folders" value written to the store.
        EXPECT_EQ(view.FolderField ? view.FolderField->ID : 0, c.wantAlbum) << c.album;
        EXPECT_EQ(view.TrackFolderField ? view.TrackFolderField->ID : 0, c.wantTrack) << c.track;
    }
}

} // namespace
