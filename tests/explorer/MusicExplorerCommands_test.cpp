// The music window's commands without a window: finding the CD's album in
// the tree, the information panel's content, the audio file of the current
// track and the repair of cover thumbnails.

#include "ExplorerFixture.h"
#include "Music/cMusicPrefs.h"
#include "explorer/cMusicExplorerCommands.h"
#include "Shared/cDataFilters.h"


namespace {

// Points the cover, lyrics and audio folders at the temporary folder, so the bare file names the
// tests give albums and tracks resolve inside it; for example, queen.mp3 becomes
// folder.Path("queen.mp3").
struct MusicCommandsFixture : ExplorerViewFixture
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};

    MusicCommandsFixture()
    {
        prefs.CoversFolder = folder.Root();
        prefs.LyricsFolder = folder.Root();
        prefs.AudioFolder = folder.Root();
    }
    // Adds a title condition to the view's item filter, turns the filter on and calls
    // FilterChanged so the tree and lists are rebuilt with only the matching items.
    void HideByTitle(const char* text)
    {
        auto condition = std::make_unique<TStringFilterField>(&F(MusicField::Title));
        condition->SearchText = QString::fromUtf8(text);
        view.ItemFilter.AddCondition(std::move(condition));
        view.ItemFilter.Enabled = true;
        view.FilterChanged();
    }
    // Selects the album's first disc in the tree and then the list row of track.
    void SelectTrack(TAlbum* album, const TTrack* track)
    {
        // Without folders the album is a direct child of the root, so ChildFor on the root finds
        // it.
        view.SetFolderField(nullptr);
        TExplorerNode* albumNode = ChildFor(view.RootNode(), album);
        ASSERT_NE(albumNode, nullptr);
        view.SetExpanded(albumNode, true);
        Select(albumNode->Child(0));
        // The list row number is the track's position in CurrentList; the assertion stops the test
        // when the disc does not hold the track.
        const auto it = std::find(view.CurrentList.begin(), view.CurrentList.end(), track);
        ASSERT_NE(it, view.CurrentList.end());
        view.SetSelectedRow(int(it - view.CurrentList.begin()));
    }
};

// Both discs carry the same identity, so this checks which one wins. With artist folders the
// disc's grandparent is the artist folder (folder, album, disc), and it must be expanded to show
// the disc.
TEST_F(MusicCommandsFixture, FindCdSelectsTheDiscNodeInsideItsFolder)
{
    AddChild<TDisc>(disraeli, "");
    disraeli->Disc(0)->MsId = 0x2e0c8f04;
    disraeli->Disc(1)->MsId = 0x2e0c8f04;  // the last matching disc of the album counts
    ASSERT_EQ(view.FolderField, &F(MusicField::Artist));

    TFindCdResult r = SelectCdInView(view, 0x2e0c8f04);
    EXPECT_EQ(r.Outcome, TFindCdOutcome::Selected);
    EXPECT_EQ(FindCdMessage(r), QString());
    ASSERT_NE(view.SelectedNode(), nullptr);
    EXPECT_EQ(view.SelectedNode()->Object, disraeli->Disc(1));
    EXPECT_EQ(view.SelectedNode()->Parent->Parent->Object, cream);
    EXPECT_TRUE(view.SelectedNode()->Parent->Parent->Expanded);

    // After the folders are removed the album hangs from the root, so the disc's grandparent is
    // the root itself.
    view.SetFolderField(nullptr);
    r = SelectCdInView(view, 0x2e0c8f04);
    EXPECT_EQ(r.Outcome, TFindCdOutcome::Selected);
    EXPECT_EQ(view.SelectedNode()->Object, disraeli->Disc(1));
    EXPECT_EQ(view.SelectedNode()->Parent->Parent, view.RootNode());
}

TEST_F(MusicCommandsFixture, FindCdSaysWhyNothingIsSelected)
{
    disraeli->Disc(0)->MsId = 77;
    // Identity 0 is "unknown": the discs without one never match it.
    TFindCdResult r = SelectCdInView(view, 0);
    EXPECT_EQ(r.Outcome, TFindCdOutcome::NotFound);
    EXPECT_EQ(FindCdMessage(r), QStringLiteral("CD not found in database."));
    EXPECT_EQ(SelectCdInView(view, 78).Outcome, TFindCdOutcome::NotFound);

    // The filter hides the album: no folder of its artist is left.
    HideByTitle("Road");
    r = SelectCdInView(view, 77);
    EXPECT_EQ(r.Outcome, TFindCdOutcome::NotInList);
    EXPECT_EQ(FindCdMessage(r), QStringLiteral("CD was found in database, but is not in the current list, because "
                                               "of the current grouping or filter."));
    // Without folders the album itself is missing from the root's children.
    view.SetFolderField(nullptr);
    // A failed search must leave the selection as it was, so the node selected before is kept for
    // the comparison.
    TExplorerNode* before = view.SelectedNode();
    r = SelectCdInView(view, 77);
    EXPECT_EQ(r.Outcome, TFindCdOutcome::NotInList);
    EXPECT_EQ(FindCdMessage(r), QStringLiteral("CD was found in database, but is not in the current list, because "
                                               "of the current grouping or filter."));
    EXPECT_EQ(view.SelectedNode(), before);
}

TEST_F(MusicCommandsFixture, InfoPanelShowsLyricsElseNotesAndAnExistingCover)
{
    // Nothing is selected below the root, so there is no album to describe.
    EXPECT_FALSE(InfoPanelContent(view).HasAlbum);  // the root: no album

    arrival->SetNotes(QStringLiteral("Recorded in Stockholm."));
    arrival->CoverFile = QStringLiteral("missing.jpg");
    TTrack* queen = arrival->Disc(0)->Tracks[0];
    TTrack* money = arrival->Disc(0)->Tracks[1];
    queen->SetLyricsFile(QStringLiteral("queen.txt"));
    folder.Write(QStringLiteral("queen.txt"), "You can dance\n");
    money->SetLyricsFile(QStringLiteral("not-there.txt"));

    // A lyrics file that exists wins over the album notes, and a cover file that does not exist
    // gives an empty CoverFile.
    SelectTrack(arrival, queen);
    TInfoPanelContent c = InfoPanelContent(view);
    EXPECT_TRUE(c.HasAlbum);
    EXPECT_EQ(c.Notes, QStringLiteral("You can dance\n"));
    EXPECT_EQ(c.CoverFile, QString());

    const QString cover = WriteCover("arrival.jpg", {60, 30});
    arrival->CoverFile = QStringLiteral("arrival.jpg");
    // The track's lyrics file is missing, so the album notes are shown, and the cover that now
    // exists comes back as its full path.
    SelectTrack(arrival, money);
    c = InfoPanelContent(view);
    EXPECT_EQ(c.Notes, arrival->Notes());
    EXPECT_EQ(c.CoverFile, cover);
}

TEST_F(MusicCommandsFixture, AudioFileOfTheCurrentTrackOnly)
{
    TTrack* queen = arrival->Disc(0)->Tracks[0];
    queen->AudioFile = QStringLiteral("queen.mp3");
    SelectTrack(arrival, queen);
    EXPECT_EQ(CurrentAudioFile(view), folder.Path(QStringLiteral("queen.mp3")));
    SelectTrack(arrival, arrival->Disc(0)->Tracks[1]);  // no audio file
    EXPECT_EQ(CurrentAudioFile(view), QString());
    // Row -1 leaves the disc itself current, and row 0 under the root is an album, so neither
    // gives an audio file.
    view.SetSelectedRow(-1);  // the disc itself
    EXPECT_EQ(CurrentAudioFile(view), QString());
    Select(view.RootNode());  // album rows
    view.SetSelectedRow(0);
    EXPECT_EQ(CurrentAudioFile(view), QString());
}

TEST_F(MusicCommandsFixture, RepairMakesThumbnailsFromCoversAndKeepsTheOthers)
{
    WriteCover("arrival.jpg", {64, 64});
    arrival->CoverFile = QStringLiteral("arrival.jpg");
    folder.Write(QStringLiteral("broken.jpg"), "not a picture");
    abbeyRoad->CoverFile = QStringLiteral("broken.jpg");
    abbeyRoad->SetThumbnail(QImage(32, 32, QImage::Format_RGB32));
    disraeli->CoverFile = QStringLiteral("gone.jpg");  // missing: keeps its thumbnail
    disraeli->SetThumbnail(QImage(32, 32, QImage::Format_RGB32));
    const int disraeliThumb = disraeli->ThumbnailIndex;

    // Arrival's readable cover gives it a thumbnail, abbeyRoad's unreadable cover clears its old
    // one, disraeli's missing cover leaves its index untouched, and unknown, without a cover file,
    // stays without one.
    TRepairThumbnailsProcess process(root);
    EXPECT_EQ(process.Execute(), 2);
    EXPECT_TRUE(arrival->HasThumbnail());
    EXPECT_FALSE(abbeyRoad->HasThumbnail());
    EXPECT_EQ(disraeli->ThumbnailIndex, disraeliThumb);
    EXPECT_FALSE(unknown->HasThumbnail());
}

TEST_F(MusicCommandsFixture, MusicBrowserLooksUpOnlyARealTableOfContents)
{
    const struct
    {
        const char* toc;
        const char* looked;
    } cases[] = {
        {" 150  17912 241322 ", "150 17912 241322"},
        {"0 0 0", ""},  // a disc typed in by hand
        {"", ""},
        {"150 x 241322", ""},
        {"17912 150 241322", ""},
    };
    // The first case shows surrounding spaces trimmed and inner runs collapsed to one space. The
    // zero offsets, the empty text, a non-number and offsets that fall from 17912 to 150 all give
    // an empty string, so no lookup is made.
    for (const auto& c : cases) {
        arrival->Disc(0)->TocString = QString::fromUtf8(c.toc);
        EXPECT_EQ(MusicBrowserToc(arrival), QString::fromUtf8(c.looked)) << c.toc;
    }
    // A null album and an album without discs both give an empty table of contents.
    EXPECT_EQ(MusicBrowserToc(nullptr), QString());
    EXPECT_EQ(MusicBrowserToc(NewAlbum("No Disc")), QString());
}

TEST(MusicBrowser, ShowsTheDiscOrWhatTheAnswerSaysInstead)
{
    using A = TCDDB2::TInfoAnswer;
    const TDiscDbEntryPtr disc = TDiscDbControl::ParseXmcd(
        "DTITLE=Ona Reed / Night Lines\nDYEAR=1961\nDGENRE=Jazz\nTTITLE0=Dusk\nTTITLE1=Guest / Lamp\nEXTD=Live\n"
        "EXTT1=Encore\n",
        0);
    // The title line is split at " / " into artist and title. The disc's extra text follows a
    // blank line, tracks are numbered from 1, and a track's extra text is indented below that
    // track.
    EXPECT_EQ(MusicBrowserText(A{1, A::Found, disc, {}}).toStdString(),
              "Title: Night Lines\nArtist: Ona Reed\nYear: 1961\nGenre: Jazz\n\nLive\n\n1. Dusk\n2. Guest / Lamp\n"
              "    Encore");
    // NoMatch and Failed give the fixed messages instead of a disc, and Failed puts the server's
    // error text into its message.
    EXPECT_EQ(MusicBrowserText(A{1, A::NoMatch, nullptr, {}}), MusicBrowserNoMatch);
    EXPECT_EQ(MusicBrowserText(A{1, A::Failed, nullptr, QStringLiteral("ERR_ServerTimeout")}),
              MusicBrowserFailed.arg(QStringLiteral("ERR_ServerTimeout")));
}

} // namespace
