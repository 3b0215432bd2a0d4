// How a record's track titles are read, and how a scanned disc becomes part
// of an album.

#include "Music/MusicFixture.h"
#include "cd/cCddb2Info.h"

namespace {

// Builds a record track from UTF-8 literals. An empty artist or empty notes stands for a field the
// record leaves blank.
TQorCddbTrack Track(const char* title, const char* artist = "", const char* notes = "")
{
    TQorCddbTrack t;
    t.Title = QString::fromUtf8(title);
    t.ArtistName = QString::fromUtf8(artist);
    t.Notes = QString::fromUtf8(notes);
    return t;
}

} // namespace

// Table-driven: each row gives a track, a content layout, a separator code and a notes mode, and
// then the title, artist and notes that TitleOf, ArtistOf and NotesOf must return.
TEST(TitleLayout, TitleArtistAndNotesByContentSeparatorAndNotesMode)
{
    // Only these separator codes occur in the cases below.
    enum { Slash = 0, Dash = 2, Paren = 5, Quote = 6, DoubleQuote = 7 };
    // Going by the rows, content 0 keeps the whole title, 1 reads artist then title, 2 reads title
    // then artist, and 3 makes the whole text the artist. Notes mode 0 keeps the notes, 1 turns
    // them into the artist, and 2 drops them. A track's own artist wins over the split.
    const struct
    {
        TQorCddbTrack Track;
        int Content, Separator, Notes;
        const char *Title, *Artist, *NotesOut;
    } cases[] = {
        {Track("Artist / Song"), 0, Slash, 0, "Artist / Song", "", ""},
        {Track("Artist / Song"), 1, Slash, 0, "Song", "Artist", ""},
        {Track("Song / Artist"), 2, Slash, 0, "Song", "Artist", ""},
        {Track("Whole"), 3, Slash, 0, "", "Whole", ""},
        {Track("Mara Hollow (Blue Song)"), 1, Paren, 0, "Blue Song", "Mara Hollow", ""},
        {Track("Blue Song (Mara Hollow)"), 2, Paren, 0, "Blue Song", "Mara Hollow", ""},
        {Track("Mara 'Blue Song'"), 1, Quote, 0, "Blue Song", "Mara", ""},
        {Track("Blue Song \"Mara\""), 2, DoubleQuote, 0, "Blue Song", "Mara", ""},
        {Track("No dash here"), 1, Dash, 0, "No dash here", "", ""},   // no separator: no artist
        {Track("No dash here"), 2, Dash, 0, "No dash here", "", ""},
        {Track("A - B - C"), 1, Dash, 0, "B - C", "A", ""},            // the first separator counts
        {Track("Song", "Own Artist", "note"), 1, Dash, 0, "Song", "Own Artist", "note"},
        {Track("Song", "", "Guest"), 0, Slash, 1, "Song", "Guest", ""},  // notes as artist
        {Track("Song", "", "note"), 0, Slash, 2, "Song", "", ""},
        {Track(""), 1, Slash, 0, "", "", ""},
    };
    for (const auto& c : cases) {
        // Each failure is labelled with the title and content, so the failing row can be told
        // apart.
        const std::string what = c.Track.Title.toStdString() + " content " + std::to_string(c.Content);
        EXPECT_EQ(TitleOf(c.Track, c.Content, c.Separator), QString::fromUtf8(c.Title)) << what;
        EXPECT_EQ(ArtistOf(c.Track, c.Content, c.Separator, c.Notes), QString::fromUtf8(c.Artist)) << what;
        EXPECT_EQ(NotesOf(c.Track, c.Notes), QString::fromUtf8(c.NotesOut)) << what;
    }
    // Example(content, separator) renders the chosen layout with placeholders. For example,
    // Example(2, 5) wraps "Artist" in the parenthesis pair after "Title".
    EXPECT_EQ(TitleLayout::Example(0, 0), QStringLiteral("Title"));
    EXPECT_EQ(TitleLayout::Example(3, 0), QStringLiteral("Artist"));
    EXPECT_EQ(TitleLayout::Example(1, 0), QStringLiteral("Artist / Title"));
    EXPECT_EQ(TitleLayout::Example(2, 5), QStringLiteral("Title ( Artist )"));
    EXPECT_EQ(TitleLayout::Example(1, 7), QStringLiteral("Artist \" Title \""));
}

// One scanned three-track disc with a single selected record, read as "artist - title" (content 1,
// separator 2, the dash).
struct ApplyScanDiscTest : MusicFixture
{
    TScanDisc Disc;

    ApplyScanDiscTest()
    {
        // The start frames are 150, 17912 and 34077, and the lead-out is 52003. 0x12345 is what
        // the disc later reports as MsId. Each track length is the frame difference divided by 75:
        // 17762/75 = 236, 16165/75 = 215 and 17926/75 = 239.
        Disc.SetToc(TCdToc{{150, 17912, 34077}, 52003}, 0x12345);
        // ControlToc is copied unchanged into the disc's TocString.
        Disc.ControlToc = QStringLiteral("150 17912 34077 52003");
        auto rec = std::make_unique<TQorCddbDisc>();
        rec->Title = QStringLiteral("Record Title");
        rec->ArtistName = QStringLiteral("Mara Hollow");
        rec->ArtistFirstName = QStringLiteral("Mara");
        rec->ArtistLastName = QStringLiteral("Hollow");
        rec->Year = QStringLiteral("1999");
        rec->Genre = QStringLiteral("Rock");
        rec->GenreId = 10;
        rec->SecondaryGenre = QStringLiteral("Art Rock");
        rec->SecondaryGenreId = 1000;
        rec->Label = QStringLiteral("Quiet Label");
        rec->Notes = QStringLiteral("Record notes");
        rec->Id1 = QStringLiteral("rock");
        rec->Id2 = QStringLiteral("2e0c8f04");
        rec->Revision = 7;
        // "Guest - First" splits on the dash into the artist Guest and the title First. "Second"
        // has no dash, and "Third" carries notes and, below, a BPM.
        rec->Tracks = {Track("Guest - First"), Track("Second"), Track("Third", "", "Sung live")};
        rec->Tracks[2].Bpm = 120;
        Disc.AddMatch(std::move(rec));
        // Selecting match 0 makes this record the one applied. SelectMatch(-1) leaves only the
        // TOC.
        Disc.SelectMatch(0);
        Disc.TitleContent = 1;
        Disc.TitleSeparator = 2;  // "-"
    }

    TAlbum* NewEmptyAlbum()
    {
        // AddNew appends a blank item to the main list, and the cast relies on that item being an
        // album.
        auto* a = static_cast<TAlbum*>(root.MainList->AddNew());
        return a;
    }
};

TEST_F(ApplyScanDiscTest, OnlyScanInfoGivesTheTocDataAndNoTitles)
{
    // With no match selected, only the TOC data can reach the album.
    Disc.SelectMatch(-1);
    TAlbum* album = NewEmptyAlbum();
    ApplyScanDisc(*album, Disc, 0, true);
    ASSERT_EQ(album->DiscCount(), 1);
    const TDisc* d = album->Disc(0);
    EXPECT_EQ(album->Format->Name, QStringLiteral("CD"));
    EXPECT_EQ(d->MsId, 0x12345u);
    EXPECT_EQ(d->CddbId, Disc.DiscId);
    EXPECT_EQ(d->TocString, QStringLiteral("150 17912 34077 52003"));
    EXPECT_EQ(d->LeadOut, 52003);
    ASSERT_EQ(d->Tracks.size(), 3u);
    EXPECT_EQ(d->Tracks[0]->Length, 17762 / 75);
    EXPECT_EQ(d->Tracks[2]->StartFrame, 34077);
    EXPECT_EQ(d->Tracks[2]->Position, 3);
    for (const TTrack* t : d->Tracks)
        EXPECT_TRUE(t->Title.isEmpty());
    EXPECT_TRUE(album->Title.isEmpty());
    EXPECT_EQ(album->GetTrackCount(), 3);
    // The album length is the sum of the track lengths: 236 + 215 + 239 = 690.
    EXPECT_EQ(album->GetLength(), 17762 / 75 + 16165 / 75 + 17926 / 75);
}

TEST_F(ApplyScanDiscTest, ARecordFillsTheEmptyAlbumAndItsTracks)
{
    TAlbum* album = NewEmptyAlbum();
    ApplyScanDisc(*album, Disc, 0, true);
    const TDisc* d = album->Disc(0);
    EXPECT_EQ(album->Title, QStringLiteral("Record Title"));
    EXPECT_EQ(d->Title, QStringLiteral("Record Title"));
    ASSERT_NE(album->Artist, nullptr);
    EXPECT_EQ(album->Artist->Name, QStringLiteral("Mara Hollow"));
    EXPECT_EQ(album->Artist->LastName, QStringLiteral("Hollow"));
    EXPECT_EQ(album->Year->Name, QStringLiteral("1999"));
    EXPECT_EQ(album->Label->Name, QStringLiteral("Quiet Label"));
    EXPECT_EQ(album->Notes(), QStringLiteral("Record notes"));
    EXPECT_EQ(album->GenreId(), 10);
    EXPECT_EQ(d->Genre2Id(), 1000);
    // The primary and secondary genres are joined with "; " in the credits text.
    EXPECT_EQ(album->Credits().GetText(MusicField::Genre), QStringLiteral("Rock; Art Rock"));
    EXPECT_EQ(d->DiscDbId1, QStringLiteral("rock"));
    EXPECT_EQ(d->DiscDbId2, QStringLiteral("2e0c8f04"));
    EXPECT_EQ(d->CddbRevision, 7);
    ASSERT_EQ(d->Tracks.size(), 3u);
    EXPECT_EQ(d->Tracks[0]->Title, QStringLiteral("First"));
    ASSERT_NE(d->Tracks[0]->Artist, nullptr);
    EXPECT_EQ(d->Tracks[0]->Artist->Name, QStringLiteral("Guest"));
    // Content 1 without the separator: the whole title, and no artist at all.
    EXPECT_EQ(d->Tracks[1]->Title, QStringLiteral("Second"));
    // A title without the separator gives a null artist, not an empty one.
    EXPECT_EQ(d->Tracks[1]->Artist, nullptr);
    EXPECT_EQ(d->Tracks[2]->Notes(), QStringLiteral("Sung live"));
    EXPECT_EQ(d->Tracks[2]->BPM(), 120);
    // A track that the record gives no BPM reads -1.
    EXPECT_EQ(d->Tracks[1]->BPM(), -1);

    // Applied again: genres are not added twice, existing values stay.
    d->Tracks[1]->Title = QStringLiteral("Renamed");
    // Applied again to disc 0: the edited title stays, the genres are not added a second time, and
    // no tracks are added.
    ApplyScanDisc(*album, Disc, 0, false);
    EXPECT_EQ(album->Credits().GetText(MusicField::Genre), QStringLiteral("Rock; Art Rock"));
    EXPECT_EQ(album->Disc(0)->Tracks[1]->Title, QStringLiteral("Renamed"));
    EXPECT_EQ(album->Disc(0)->Tracks.size(), 3u);
    // FindOrAdd returns the same item that FindByName finds, so "Rock" is in the genre list only
    // once.
    EXPECT_EQ(List(MusicField::Genre).FindByName(QStringLiteral("Rock")), List(MusicField::Genre).FindOrAdd(QStringLiteral("Rock")));
}

TEST_F(ApplyScanDiscTest, AnAlbumWithValuesKeepsThemAndTheDiscTakesTheRecords)
{
    TAlbum* album = NewAlbum("Kept Title");
    album->Artist = Named(MusicField::Artist, "Kept Artist");
    album->Year = Named(MusicField::Year, "1970");
    album->SetNotes(QStringLiteral("Kept notes"));
    // The first disc stays empty. The second disc already holds one track, which the scan must
    // keep.
    TDisc* first = AddChild<TDisc>(album, "");
    TDisc* second = AddChild<TDisc>(album, "");
    AddChild<TTrack>(second, "Existing track");
    album->RebuildTrackLists();

    // Index 1 targets the second disc. The album's own title, artist, year and notes are kept, and
    // the record's values go to that disc instead.
    ApplyScanDisc(*album, Disc, 1, false);
    EXPECT_EQ(album->Title, QStringLiteral("Kept Title"));
    EXPECT_EQ(album->Artist->Name, QStringLiteral("Kept Artist"));
    EXPECT_EQ(album->Year->Name, QStringLiteral("1970"));
    EXPECT_EQ(album->Notes(), QStringLiteral("Kept notes"));
    EXPECT_EQ(second->Title, QStringLiteral("Record Title"));
    EXPECT_EQ(second->Artist->Name, QStringLiteral("Mara Hollow"));
    EXPECT_EQ(second->Year->Name, QStringLiteral("1999"));
    EXPECT_EQ(second->Notes(), QStringLiteral("Record notes"));
    EXPECT_TRUE(first->Title.isEmpty());
    ASSERT_EQ(second->Tracks.size(), 3u);
    EXPECT_EQ(second->Tracks[0]->Title, QStringLiteral("Existing track"));
    // The existing track keeps its title but takes the first start frame from the TOC. The two
    // tracks it lacks are added to reach three.
    EXPECT_EQ(second->Tracks[0]->StartFrame, 150);
    // The album counts 3 tracks because the first disc has none.
    EXPECT_EQ(album->GetTrackCount(), 3);
    EXPECT_EQ(album->DiscCount(), 2);

    // An artist that has name parts keeps them.
    TLookupItem* mara = List(MusicField::Artist).FindByName(QStringLiteral("Mara Hollow"));
    mara->FirstName = QStringLiteral("M.");
    Disc.Match(0)->ArtistFirstName = QStringLiteral("Other");
    // Index 5 is past the two discs, so one disc is appended (3 discs, not 6).
    ApplyScanDisc(*album, Disc, 5, false);  // beyond the discs: a new one
    EXPECT_EQ(album->DiscCount(), 3);
    // The artist item already has a first name, so the record's different first name is ignored.
    EXPECT_EQ(mara->FirstName, QStringLiteral("M."));
}

TEST_F(ApplyScanDiscTest, NotesAsArtistGiveTheTrackItsArtist)
{
    // Mode 1 moves the third track's notes into its artist and leaves its notes empty.
    Disc.TrackNotesMode = 1;
    TAlbum* album = NewEmptyAlbum();
    ApplyScanDisc(*album, Disc, 0, false);
    const TTrack* third = album->Disc(0)->Tracks[2];
    ASSERT_NE(third->Artist, nullptr);
    EXPECT_EQ(third->Artist->Name, QStringLiteral("Sung live"));
    EXPECT_TRUE(third->Notes().isEmpty());
}
