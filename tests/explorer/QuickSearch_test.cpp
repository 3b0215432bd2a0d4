// The quick search: folding, and which albums and tracks a search keeps.

#include "ExplorerFixture.h"
#include "explorer/cQuickSearch.h"

#include <functional>

namespace {

TEST(QuickSearchFold, FoldsCaseAccentsAndLettersWithoutDecomposition)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Zoë Ångström", "zoe angstrom"}, {"CAFÉ", "cafe"},           {"Crème Brûlée", "creme brulee"},
        {"Straße", "strasse"},            {"ØRSTED Łódź", "orsted lodz"}, {"Ærø", "aero"},
        {"ﬁne", "fine"},                  {"tab\there", "tab here"},  {"ΑΘΗΝΑ", "αθηνα"},
        {"Plain Ascii 123", "plain ascii 123"},
    };
    for (const auto& [text, folded] : cases)
        EXPECT_EQ(FoldForSearch(QString::fromUtf8(text)), QString::fromUtf8(folded)) << text;
}

// The explorer's collection and an album with accents, a label number, notes
// and a track with an artist of its own.
struct QuickSearchFixture : ExplorerFixture
{
    TAlbum* cafe = nullptr;
    TQuickSearch search;

    QuickSearchFixture()
    {
        cafe = Album("Café Society", Named(MusicField::Artist, "Zoë Ångström"), {});
        cafe->LabelNumber = QStringLiteral("ZX-42");
        cafe->SetNotes(QString::fromUtf8("Recorded in a Straße"));
        TDisc* d = Disc(cafe);
        d->Title = QStringLiteral("Harbour Sessions");
        d->Artist = zappa;  // which the track without an artist of its own shows
        Track(d, "Øresund", 1);
        Track(d, "Night Train", 2)->Artist = beatles;
        cafe->RebuildTrackLists();
        // A genre of its own, instead of the album's.
        abbeyRoad->Disc(0)->Tracks[0]->EditCredits().AddCredit(MusicField::Genre, Named(MusicField::Genre, "Jazz"));
    }

    // The titles of the albums and of the tracks that pass text.
    std::pair<QStringList, QStringList> Passing(const char* text)
    {
        search.SetText(root, QString::fromUtf8(text));
        QStringList albums, tracks;
        std::vector<TTrack*> all;
        root.CollectAllTracks(all);
        for (int i = 0; i < root.MainList->Count(); ++i)
            if (search.Passes(*root.Album(i)))
                albums << root.Album(i)->Title;
        for (const TTrack* t : all)
            if (search.Passes(*t))
                tracks << t->Title;
        return {albums, tracks};
    }
};

struct TCase
{
    const char* Text;
    QStringList Albums;
    QStringList Tracks;
};

TEST_F(QuickSearchFixture, KeepsTheRowsHoldingEveryWordInSomeField)
{
    const QStringList everyAlbum = {"Arrival", "Abbey Road", "Disraeli Gears", "Unknown Tapes", "Café Society"};
    const TCase cases[] = {
        // case and accents, in the album's artist (which its tracks share)
        {"zoe angstrom", {"Café Society"}, {"Øresund", "Night Train"}},
        {"ZOË", {"Café Society"}, {"Øresund", "Night Train"}},
        {"cafe", {"Café Society"}, {"Øresund", "Night Train"}},
        {"oresund", {"Café Society"}, {"Øresund"}},
        // words in different fields: album title and track title
        {"arrival queen", {"Arrival"}, {"Dancing Queen"}},
        {"society NIGHT", {"Café Society"}, {"Night Train"}},
        // a word only in a track of the album, and a track's own artist
        {"golden", {"Abbey Road"}, {"Golden Slumbers"}},
        {"money cream", {"Arrival"}, {"Money Money Money"}},
        {"hiss beatles", {"Unknown Tapes"}, {"Hiss"}},
        // a row is found by what it shows: tracks show the album's genres where
        // they have none of their own, a disc's artist, the album-only fields
        // (label number), but not the album's notes
        {"rock", {"Abbey Road", "Disraeli Gears"}, {"Golden Slumbers", "Sunshine"}},
        {"jazz", {"Abbey Road"}, {"Come Together"}},
        {"zappa", {"Café Society"}, {"Øresund"}},
        {"zx-42", {"Café Society"}, {"Øresund", "Night Train"}},
        {"strasse", {"Café Society"}, {}},
        // disc, header and sub-track titles; a track shows its header's and has its sub-tracks below it
        {"harbour", {"Café Society"}, {}},
        {"medley", {"Abbey Road"}, {"Golden Slumbers"}},
        {"weight", {"Abbey Road"}, {"Golden Slumbers"}},
        // blanks around and between words, a repeated word
        {"  abba   abba ", {"Arrival"}, {"Dancing Queen", "Money Money Money"}},
        // no word spans two fields (title "Arrival", artist "Abba")
        {"arrivalabba", {}, {}},
        {"nothing like this", {}, {}},
    };
    // The same answers whether the search knows the items by their address (no
    // identifiers yet), by their identifiers, or by address again where two
    // items share one.
    std::vector<TTrack*> tracks;
    root.CollectAllTracks(tracks);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"by address", [] {}},
        {"by identifier",
         [&] {
             for (int i = 0; i < root.MainList->Count(); ++i)
                 root.Album(i)->GetID();
             for (const TTrack* t : tracks)
                 t->GetID();
         }},
        {"shared identifier", [&] { tracks[1]->ID = tracks[0]->ID; }},
    };
    for (const auto& [way, identify] : ways) {
        identify();
        search.Invalidate();
        for (const TCase& c : cases) {
            const auto [albums, tracks] = Passing(c.Text);
            EXPECT_EQ(albums, c.Albums) << c.Text << ", " << way;
            EXPECT_EQ(tracks, c.Tracks) << c.Text << ", " << way;
            EXPECT_TRUE(search.IsActive()) << c.Text;
        }
    }
    const auto [albums, passing] = Passing("   ");
    EXPECT_FALSE(search.IsActive());
    EXPECT_EQ(albums, everyAlbum);
    EXPECT_EQ(passing.size(), 9);
}

TEST_F(QuickSearchFixture, ABarcodeFindsItsAlbumByItsDigits)
{
    disraeli->EditCollector().Barcode = QStringLiteral("0 36000 29145 2");  // a UPC-A as printed
    const TCase cases[] = {
        {"0036000291452", {"Disraeli Gears"}, {"Sunshine"}},  // its EAN-13
        {"036000291452", {"Disraeli Gears"}, {"Sunshine"}},
        {" 036000-291452 ", {"Disraeli Gears"}, {"Sunshine"}},
        {"36000", {"Disraeli Gears"}, {"Sunshine"}},  // part of it, as typed
        {"0036000291453", {}, {}},                    // another one
    };
    for (const TCase& c : cases) {
        search.Invalidate();
        const auto [albums, tracks] = Passing(c.Text);
        EXPECT_EQ(albums, c.Albums) << c.Text;
        EXPECT_EQ(tracks, c.Tracks) << c.Text;
    }
    // Found by its digits, the album need not have been among what the start of them found.
    search.Invalidate();
    EXPECT_TRUE(Passing("0036").first.isEmpty());
    EXPECT_EQ(Passing("0036000291452").first, QStringList{"Disraeli Gears"});
    EXPECT_FALSE(search.Narrowed());
}

TEST_F(QuickSearchFixture, FoldsTheCollectionOnceAndAgainOnlyAfterInvalidate)
{
    EXPECT_TRUE(search.SetText(root, QStringLiteral("sunshine")));
    EXPECT_FALSE(search.SetText(root, QStringLiteral("SUNSHINE ")));  // the same words
    // A change the search was not told of is not seen ...
    cafe->Child(0)->Child(0)->Title = QStringLiteral("Sunshine Again");
    EXPECT_EQ(Passing("sunshine").second, QStringList{"Sunshine"});
    // ... until it is.
    search.Invalidate();
    EXPECT_EQ(Passing("sunshine").second, (QStringList{"Sunshine", "Sunshine Again"}));
    // More than 64 words, in one track's notes: each one must hold.
    QString many;
    for (int i = 0; i < 70; ++i)
        many += QStringLiteral("w%1x ").arg(i);
    cafe->Child(0)->Child(1)->SetNotes(many);
    search.Invalidate();
    EXPECT_EQ(Passing(many.toUtf8().constData()).second, QStringList{"Night Train"});
    EXPECT_EQ(Passing((many + QStringLiteral("w70x")).toUtf8().constData()).second, QStringList{});
    EXPECT_GT(search.MemoryUsage(), 0u);
}

} // namespace

namespace {

// ---------------------------------------------------------------- in the explorer

using QuickSearchView = ExplorerViewFixture;

TEST_F(QuickSearchView, NarrowsTheFoldersAndTheirListsAndWorksOnWhatTheFilterLeaves)
{
    // Album view by artist: the folders of the searched albums, then their albums.
    view.SetQuickSearch(QStringLiteral("golden"));  // a track of Abbey Road
    EXPECT_EQ(Captions(view.RootNode()), QStringList{"Beatles"});
    EXPECT_EQ(Column(view), QStringList{"Beatles"});
    EXPECT_EQ(view.CountText(), "1 of 4");
    Select(Folder(beatles));
    EXPECT_EQ(view.CurrentList, std::vector<TDataObject*>{abbeyRoad});
    EXPECT_EQ(view.CountText(), "1 of 1");

    // The filter (titles with "e") and the search ("rock": a genre) together.
    auto condition = std::make_unique<TStringFilterField>(&F(MusicField::Title));
    condition->SearchText = "e";
    view.ItemFilter.AddCondition(std::move(condition));
    view.ItemFilter.Enabled = true;
    view.SetQuickSearch(QStringLiteral("ROCK"));
    view.FilterChanged();
    EXPECT_EQ(Captions(view.RootNode()), (QStringList{"Beatles", "Cream"}));
    EXPECT_EQ(view.CountText(), "2 of 3");  // Arrival has no "e"
    ASSERT_TRUE(view.SetFolderField(nullptr));
    EXPECT_EQ(view.CurrentList, (std::vector<TDataObject*>{abbeyRoad, disraeli}));
    EXPECT_EQ(view.CountText(), "2 of 3");
    view.SetQuickSearch(QStringLiteral("queen"));  // on Arrival, which the filter hides
    EXPECT_EQ(view.RowCount(), 0);
    EXPECT_EQ(view.CountText(), "0 of 3");

    view.ItemFilter.Enabled = false;
    view.FilterChanged();
    EXPECT_EQ(view.CurrentList, std::vector<TDataObject*>{arrival});
    view.SetQuickSearch(QString());
    EXPECT_EQ(view.CountText(), "4 Items");
}

TEST_F(QuickSearchView, TrackViewBuildsOnlyTheTracksLeft)
{
    view.SetViewLevel(3);
    ASSERT_TRUE(view.SetFolderField(nullptr));
    ASSERT_EQ(view.RowCount(), 7);
    view.SetQuickSearch(QStringLiteral("money cream"));
    EXPECT_EQ(view.RootNode()->ChildCount(), 1);
    ASSERT_EQ(view.RowCount(), 1);
    EXPECT_EQ(static_cast<TTrack*>(view.RowObject(0))->Title, "Money Money Money");
    EXPECT_EQ(view.CountText(), "1 of 7");
    view.SetQuickSearch(QStringLiteral("rock"));  // the albums' genre, which the tracks' rows show
    EXPECT_EQ(view.RowCount(), 3);

    // By artist folders: a track of its own artist and one that inherits the album's.
    ASSERT_TRUE(view.SetFolderField(&F(MusicField::Artist)));
    view.SetQuickSearch(QStringLiteral("mon"));
    EXPECT_EQ(Captions(view.RootNode()), QStringList{"Cream"});
    view.SetQuickSearch(QStringLiteral("queen"));
    EXPECT_EQ(Captions(view.RootNode()), QStringList{"Abba"});
}

TEST_F(QuickSearchView, ClearingBringsBackTheSelectionFromBeforeTheSearch)
{
    ASSERT_TRUE(view.SetFolderField(nullptr));
    const auto rowOf = [this](const TDataObject* object) {
        const auto it = std::find(view.CurrentList.begin(), view.CurrentList.end(), object);
        return it == view.CurrentList.end() ? -1 : int(it - view.CurrentList.begin());
    };
    view.SetSelectedRow(rowOf(disraeli));
    view.SetQuickSearch(QStringLiteral("  "));  // no words: nothing happens
    EXPECT_EQ(view.RowObject(view.SelectedRow()), disraeli);
    // Narrowing (each word part of a new one) takes rows out in their order;
    // what is still there stays selected.
    view.SetQuickSearch(QStringLiteral("S"));
    EXPECT_EQ(Column(view), (QStringList{"Abbey Road", "Disraeli Gears", "Unknown Tapes"}));
    EXPECT_EQ(view.RowObject(view.SelectedRow()), disraeli);
    view.SetQuickSearch(QStringLiteral("ars"));
    EXPECT_EQ(Column(view), (QStringList{"Disraeli Gears"}));
    EXPECT_EQ(Captions(view.RootNode()), (QStringList{"Disraeli Gears - Cream"}));
    EXPECT_EQ(view.CountText(), "1 of 4");
    EXPECT_EQ(view.RowObject(view.SelectedRow()), disraeli);
    view.SetQuickSearch(QStringLiteral("queen"));
    EXPECT_EQ(view.RowObject(view.SelectedRow()), arrival);
    view.SetQuickSearch(QStringLiteral(" "));
    EXPECT_EQ(view.RowCount(), 4);
    EXPECT_EQ(view.RowObject(view.SelectedRow()), disraeli);
    EXPECT_EQ(view.CountText(), "4 Items");
}

TEST_F(QuickSearchView, FollowsChangesOfTheCollection)
{
    ASSERT_TRUE(view.SetFolderField(nullptr));
    view.SetQuickSearch(QStringLiteral("sunshine"));
    ASSERT_EQ(view.CurrentList, std::vector<TDataObject*>{disraeli});
    view.ReloadCycle([this] { arrival->Child(0)->Child(0)->Title = QStringLiteral("Sunshine Queen"); }, {});
    EXPECT_EQ(view.CurrentList, (std::vector<TDataObject*>{arrival, disraeli}));
    // Another collection is searched for the same words.
    TMusicRoot other;
    view.SetRoot(&other);
    EXPECT_EQ(view.RowCount(), 0);
    view.SetRoot(&root);
    EXPECT_EQ(view.RowCount(), 2);
}

} // namespace
