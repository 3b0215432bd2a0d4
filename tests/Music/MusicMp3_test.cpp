// A scanned MP3 folder turned into an album, and the display texts of a file.

#include "Music/cMusicMp3.h"
#include "MusicFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

namespace {

// Fixture for turning a scanned folder into an album: the folder is the root "Best Of" at
// "/music/Best Of", and each test adds files and subfolders to it before calling Fill.
struct MusicMp3 : MusicFixture
{
    TMP3Folder folder;

    MusicMp3()
    {
        folder.Path = "/music/Best Of";
        folder.Name = "Best Of";
    }

    // Adds a file with the given tags to a folder. Every file lasts 61999 ms, which shows up as a
    // track length of 61 seconds: the milliseconds are cut off, not rounded up to 62.
    static TMP3File* File(TMP3Folder& in, const char* name, const char* title, const char* artist, const char* album,
                          int track = 0)
    {
        TMP3File* f = in.AddFile(QString::fromUtf8(name));
        f->Title = QString::fromUtf8(title);
        f->Artist = QString::fromUtf8(artist);
        f->Album = QString::fromUtf8(album);
        f->Track = track;
        f->DurationMs = 61999;
        return f;
    }

    // Starts from an album that already has a title, Index 42 and a disc. The tests can then show
    // that FillFromMp3Folder replaces the title and the discs but keeps the Index. An empty audio
    // folder keeps audio file paths absolute, as the loose-file case with an unrelated folder
    // shows.
    TAlbum* Fill(const QString& audioFolder = QString())
    {
        TAlbum* album = NewAlbum("old title");
        album->Index = 42;
        AddChild<TDisc>(album, "old disc");
        album->FillFromMp3Folder(folder, audioFolder);
        return album;
    }

    // Lists each child as "Index Title", so one comparison checks both the order and the numbering
    // the fill gave.
    static QStringList Titles(const TMusicItem& item)
    {
        QStringList titles;
        for (int i = 0; i < item.Children.Count(); ++i) {
            const TMusicItem* child = item.Child(i);
            titles << QString::number(child->Index) + " " + child->Title;
        }
        return titles;
    }
};

} // namespace

TEST_F(MusicMp3, FilesOnlyMakeOneDiscNamedLikeTheAlbum)
{
    TMP3File* a = File(folder, "01.mp3", "First", "Band", "Record", 1);
    a->Year = "1999";
    a->Genre = 17;
    a->Comment = "a note";
    // The empty title makes the track fall back to the file name "02.mp3".
    File(folder, "02.mp3", "", "Band", "Record", 2);
    // The trailing slash is dropped when relating paths: "/music/" and "/music/Best Of/01.mp3"
    // give "Best Of/01.mp3".
    TAlbum* album = Fill("/music/");

    EXPECT_EQ(album->Index, 42);
    EXPECT_EQ(album->Title, "Record");
    EXPECT_EQ(album->ArtistCaption(), "Band");
    ASSERT_NE(album->Format, nullptr);
    EXPECT_EQ(album->Format->Name, "MP3");
    ASSERT_EQ(album->DiscCount(), 1);
    TDisc* disc = album->Disc(0);
    EXPECT_EQ(disc->Title, "Record");
    EXPECT_EQ(Titles(*disc), (QStringList{"1 First", "2 02.mp3"}));  // no tag title: the file name
    ASSERT_EQ(disc->Tracks.size(), 2u);
    const TTrack* t = disc->Tracks[0];
    EXPECT_EQ(t->Position, 1);
    EXPECT_EQ(t->Length, 61);
    EXPECT_EQ(t->ArtistCaption(), "Band");
    EXPECT_EQ(t->Year->Name, "1999");
    EXPECT_EQ(t->Notes(), "a note");
    EXPECT_EQ(t->GetValueAsString(F(MusicField::Genre)), "Rock");
    EXPECT_EQ(t->AudioFile, "Best Of/01.mp3");  // relative to the audio folder
}

TEST_F(MusicMp3, SubfoldersBecomeDiscsAndTheArtistOfMostTracksTheAlbumArtist)
{
    // Layout: A holds a1 and the header Bonus, Bonus holds h and the folder Deeper with d, B holds
    // b1, and two loose files sit at the root. Artist One is on a1, d, h, L1 and L2, which is five
    // of six tracks.
    TMP3Folder* a = folder.AddFolder("A");
    File(*a, "a1.mp3", "A1", "One", "Record");
    TMP3Folder* header = a->AddFolder("Bonus");
    File(*header->AddFolder("Deeper"), "d.mp3", "D", "One", "Record");
    File(*header, "h.mp3", "H", "One", "Record");
    File(*folder.AddFolder("B"), "b1.mp3", "B1", "Two", "Record");
    File(folder, "loose1.mp3", "L1", "One", "Other Record");
    File(folder, "loose2.mp3", "L2", "One", "Record");
    // "/elsewhere" does not contain the files, so their audio paths stay absolute.
    TAlbum* album = Fill("/elsewhere");

    EXPECT_EQ(Titles(*album), (QStringList{"1 A", "2 B", "3 Other Files"}));
    EXPECT_EQ(album->ArtistCaption(), "One");  // five of six tracks
    EXPECT_EQ(album->Title, "Best Of");  // the files name two albums: the folder's name
    // Headers hold every file below them, depth first, numbered 1, 2 ...
    TDisc* discA = album->Disc(0);
    EXPECT_EQ(Titles(*discA), (QStringList{"1 A1", "2 Bonus"}));
    // Deeper does not become a header of its own. Its file d is taken into Bonus ahead of h, depth
    // first.
    EXPECT_EQ(Titles(*discA->Child(1)), (QStringList{"1 D", "2 H"}));
    EXPECT_EQ(discA->Tracks.size(), 3u);
    EXPECT_EQ(Titles(*album->Disc(2)), (QStringList{"1 L1", "2 L2"}));
    EXPECT_EQ(album->Disc(2)->Tracks[0]->AudioFile, "/music/Best Of/loose1.mp3");
    EXPECT_EQ(album->GetTrackCount(), 6);
}

TEST_F(MusicMp3, TracksTakeTheirOrderAndPositionsFromTheTags)
{
    File(folder, "Beach.mp3", "Beach", "Band", "Record", 2);
    File(folder, "Low Tide.mp3", "Low Tide", "Band", "Record", 1);
    File(folder, "Sand.mp3", "Sand", "Band", "Record", 5);  // a gap: position 5 stays
    // The files are listed out of track order, so the sorted result must come from the tags.
    const TDisc* disc = Fill()->Disc(0);
    EXPECT_EQ(Titles(*disc), (QStringList{"1 Low Tide", "2 Beach", "3 Sand"}));
    QList<int> positions;
    for (const TTrack* t : disc->Tracks)
        positions << t->Position;
    EXPECT_EQ(positions, (QList<int>{1, 2, 5}));

    // One file without a number: the numbered ones keep their order and
    // numbers, the other comes after them with the next free position.
    File(folder, "Dune.mp3", "Dune", "Band", "Record", 0);
    // Fill makes a new album each time, so this run sees the four files from scratch. Dune has no
    // number and gets 6, one past the highest position 5.
    disc = Fill()->Disc(0);
    EXPECT_EQ(Titles(*disc), (QStringList{"1 Low Tide", "2 Beach", "3 Sand", "4 Dune"}));
    positions.clear();
    for (const TTrack* t : disc->Tracks)
        positions << t->Position;
    EXPECT_EQ(positions, (QList<int>{1, 2, 5, 6}));
}

TEST_F(MusicMp3, CollidingTrackNumbersGiveDistinctPositions)
{
    const struct
    {
        const char* name;
        QList<int> numbers;  // the files' tag numbers, in name order
        QStringList order;   // the tracks' files
        QList<int> positions;
    } cases[] = {
        {"files of several records", {1, 1, 1, 1, 4}, {"a", "b", "c", "d", "e"}, {1, 2, 3, 4, 5}},
        {"a pair among distinct numbers", {2, 1, 2, 3}, {"b", "a", "c", "d"}, {1, 2, 3, 4}},
        {"numbers and none", {0, 3, 0, 1}, {"d", "b", "a", "c"}, {1, 3, 4, 5}},
        {"no numbers at all", {0, 0, 0}, {"a", "b", "c"}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reuses the root folder, so it is emptied first.
        folder.Clear();
        for (int i = 0; i < c.numbers.size(); ++i) {
            // Files are named "a", "b" and so on in index order, so name order matches the order
            // of the numbers column.
            const QByteArray name = QByteArray(1, char('a' + i));
            File(folder, name + ".mp3", name, "Band", "Record", c.numbers[i]);
        }
        // In the pair case the numbers 2, 1, 2, 3 give b(1), a(2), c(2), d(3). The second 2 is
        // moved to 3 and d on to 4, so no two tracks share a position.
        const TDisc* disc = Fill()->Disc(0);
        QStringList order;
        QList<int> positions;
        for (const TTrack* t : disc->Tracks)
            order << t->Title, positions << t->Position;
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(positions, c.positions);
    }

    // Subfolders as headers of one disc, each numbered from 1: positions run on.
    folder.Clear();
    TMP3Folder* disc = folder.AddFolder("Disc");
    File(*disc->AddFolder("Part 1"), "x.mp3", "X", "Band", "Record", 1);
    File(*disc->AddFolder("Part 2"), "y.mp3", "Y", "Band", "Record", 1);
    QList<int> positions;
    // Both parts start at track 1, and the second header's track still gets position 2.
    for (const TTrack* t : Fill()->Disc(0)->Tracks)
        positions << t->Position;
    EXPECT_EQ(positions, (QList<int>{1, 2}));
}

TEST_F(MusicMp3, AnAlbumArtistTagDecidesWhenItsFilesAgreeAndAreHalf)
{
    const struct
    {
        const char* name;
        QStringList albumArtists;  // per file; the artists are "A1", "A2" ...
        const char* expected;
    } cases[] = {
        {"every file", {"The Band", "The Band", "The Band"}, "The Band"},
        {"one file of seven", {"", "", "", "Guest", "", "", ""}, "Various"},
        {"half the files", {"The Band", "", "The Band", ""}, "The Band"},
        {"carriers disagree", {"The Band", "Other", "The Band", "The Band"}, "Various"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Clear();
        for (int i = 0; i < c.albumArtists.size(); ++i) {
            // Every file has the same name "f.mp3": order comes from the track numbers i + 1. Each
            // file gets its own artist, so the artist rule never finds a majority and any other
            // result comes from the album artist tags.
            TMP3File* f = File(folder, "f.mp3", "T", "", "Record", i + 1);
            f->Artist = QStringLiteral("A%1").arg(i);
            f->AlbumArtist = c.albumArtists[i];
        }
        EXPECT_EQ(Fill()->ArtistCaption(), c.expected);
    }
    // Without an agreeing tag the artist rule decides: the artist of most tracks.
    folder.Clear();
    // Only one of six files carries an album artist tag, which is too few to decide, so "Band", on
    // all six tracks, wins.
    for (int i = 0; i < 6; ++i)
        File(folder, "f.mp3", "T", "Band", "Record", i + 1)->AlbumArtist = i == 0 ? "Guest" : "";
    EXPECT_EQ(Fill()->ArtistCaption(), "Band");
}

TEST_F(MusicMp3, FilesThatCouldNotBeReadAreLeftOutAndNamed)
{
    // The format of the readable file gives the album's Format name.
    File(folder, "a.flac", "A", "Band", "Record", 1)->Format = "FLAC";
    TMP3File* broken = File(folder, "b.flac", "", "", "", 0);
    broken->SetUnreadable();
    TAlbum* album = NewAlbum("old");
    QStringList leftOut;
    // Unreadable files are collected by path in leftOut instead of becoming tracks.
    album->FillFromMp3Folder(folder, QString(), &leftOut);
    EXPECT_EQ(leftOut, QStringList{broken->Path});
    EXPECT_EQ(album->GetTrackCount(), 1);
    ASSERT_NE(album->Format, nullptr);
    EXPECT_EQ(album->Format->Name, "FLAC");

    // Only unreadable files: no format is made up.
    folder.Clear();
    File(folder, "c.ogg", "", "", "", 0)->SetUnreadable();
    // The album and the list are reused. The old FLAC format is cleared, and the size of 1 shows
    // that leftOut is replaced rather than appended to.
    album->FillFromMp3Folder(folder, QString(), &leftOut);
    EXPECT_EQ(album->Format, nullptr);
    EXPECT_EQ(album->GetTrackCount(), 0);
    EXPECT_EQ(leftOut.size(), 1);
}

TEST_F(MusicMp3, SeveralGenresBecomeSeveralCredits)
{
    TMP3File* f = File(folder, "a.mp3", "A", "Band", "Record", 1);
    // Several names split by "; " set Genre to the number of the first known name, while GenreName
    // keeps the whole text.
    f->SetGenreName("Rock; Krautrock");
    EXPECT_EQ(f->Genre, 17);
    EXPECT_EQ(f->GenreName(), "Rock; Krautrock");
    const TTrack* t = Fill()->Disc(0)->Tracks[0];
    EXPECT_EQ(t->GetValueAsString(F(MusicField::Genre)), "Rock; Krautrock");

    // No genre is no genre, not "Other".
    TMP3File none;
    EXPECT_EQ(none.GenreName(), "");
    none.SetGenreName("");
    // An empty name sets Genre to -1, not to a list entry.
    EXPECT_EQ(none.Genre, -1);
}

TEST_F(MusicMp3, DiscsFromDiscNumbersOrDiscFolders)
{
    // Disc numbers in the tags of one folder's files.
    File(folder, "a.mp3", "Second 1", "Band", "Record", 1)->Disc = 2;
    File(folder, "b.mp3", "First 2", "Band", "Record", 2)->Disc = 1;
    File(folder, "c.mp3", "First 1", "Band", "Record", 1)->Disc = 1;
    // Disc tags 2, 1, 1 make two discs titled "Disc N" in disc-number order. Within each disc the
    // tracks go by track number.
    TAlbum* album = Fill();
    EXPECT_EQ(Titles(*album), (QStringList{"1 Disc 1", "2 Disc 2"}));
    EXPECT_EQ(Titles(*album->Disc(0)), (QStringList{"1 First 1", "2 First 2"}));
    EXPECT_EQ(Titles(*album->Disc(1)), (QStringList{"1 Second 1"}));

    // "CD2" before "Disc 1" in the listing, no disc tags: the names' numbers.
    folder.Clear();
    File(*folder.AddFolder("CD2"), "x.mp3", "X", "Band", "Record", 1);
    TMP3Folder* first = folder.AddFolder("Disc 1");
    File(*first, "y.mp3", "Y", "Band", "Record", 1);
    File(*first->AddFolder("Bonus"), "z.mp3", "Z", "Band", "Record", 2);
    // The numbers in the folder names win over the listing order: "Disc 1" comes before "CD2".
    // Bonus inside Disc 1 adds its file to that disc rather than becoming a header.
    album = Fill();
    EXPECT_EQ(Titles(*album), (QStringList{"1 Disc 1", "2 CD2"}));
    EXPECT_EQ(Titles(*album->Disc(0)), (QStringList{"1 Y", "2 Z"}));

    // Other folder names and no disc tags: subfolders as discs.
    folder.Clear();
    File(*folder.AddFolder("Live"), "x.mp3", "X", "Band", "Record", 1);
    File(*folder.AddFolder("Studio"), "y.mp3", "Y", "Band", "Record", 1);
    // Without numbers in the names, the subfolders become discs in listing order.
    EXPECT_EQ(Titles(*Fill()), (QStringList{"1 Live", "2 Studio"}));
}

TEST_F(MusicMp3, AlbumArtistYearAndGenreFromTheTracks)
{
    struct Case
    {
        const char* name;
        QStringList artists;
        const char* albumArtist;
        bool compilation;
        const char* expected;
    };
    // "Guest feat. Band" counts as a different artist. Exactly half (2 of 4) is enough, 2 of 5 is
    // not. A compilation flag on only the first file still makes the album "Various", although
    // Band has 3 of 4 tracks.
    const Case cases[] = {
        {"one guest", {"Band", "Band", "Guest feat. Band", "Band", "Band"}, "", false, "Band"},
        {"exactly half", {"Band", "Band", "X", "Y"}, "", false, "Band"},
        {"no one covers half", {"Band", "Band", "X", "Y", "Z"}, "", false, "Various"},
        {"album artist tag", {"X", "Y", "Z"}, "The Band", false, "The Band"},
        {"compilation", {"Band", "Band", "Band", "X"}, "", true, "Various"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Clear();
        for (int i = 0; i < c.artists.size(); ++i) {
            TMP3File* f = File(folder, "f.mp3", "T", "", "Record", i + 1);
            f->Artist = c.artists[i];
            f->AlbumArtist = c.albumArtist;
            f->Compilation = c.compilation && i == 0;
            // One file differs in year and genre, so the album takes the value most tracks carry,
            // 1999 and Rock.
            f->Year = i == 1 ? "1998" : "1999";
            f->Genre = i == 1 ? 8 : 17;  // Jazz once, else Rock
        }
        TAlbum* album = Fill();
        EXPECT_EQ(album->ArtistCaption(), c.expected);
        EXPECT_EQ(album->Year ? album->Year->Name : QString(), "1999");
        EXPECT_EQ(album->GetValueAsString(F(MusicField::Genre)), "Rock");
    }
}

TEST_F(MusicMp3, AudioFilesRelativeToTheAudioFolderThroughLinks)
{
    TTempFolder temp;
    QDir(temp.Root()).mkpath("real/Album");
    // "linked" is a file system link to "real", so the same files can be named by either path.
    QFile::link(temp.Path("real"), temp.Path("linked"));
    folder.Path = temp.Path("real/Album");
    File(folder, "a.mp3", "A", "Band", "Record", 1);
    // The audio folder named through a link, the files by their real path, and the other way round.
    EXPECT_EQ(Fill(temp.Path("linked"))->Disc(0)->Tracks[0]->AudioFile, "Album/a.mp3");
    folder.Clear();
    folder.Path = temp.Path("linked/Album");
    File(folder, "a.mp3", "A", "Band", "Record", 1);
    EXPECT_EQ(Fill(temp.Path("real"))->Disc(0)->Tracks[0]->AudioFile, "Album/a.mp3");
}

TEST_F(MusicMp3, DisplayTexts)
{
    // Sets the default locale for the rest of the process, so that sizes are grouped with a comma.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TMP3File f;
    f.Size = 1234567;
    f.DurationMs = 6001000;
    f.Version = 2;
    f.Bitrate = 32;
    f.SampleRate = 11025;
    f.ChannelMode = 3;
    // 1234567 / 1000 = 1234.567, rounded to 1235 and grouped as "1,235".
    EXPECT_EQ(f.SizeText(), "1,235 KB");
    // 6001000 ms is 6001 s, which is 100 minutes and 1 second: minutes are not carried into hours.
    EXPECT_EQ(f.LengthText(), "100:01");
    // 11025 Hz is shown in whole kHz, truncated to 11.
    EXPECT_EQ(f.TypeText(), "MPEG 2.5, layer 3, 32kbps, 11kHz, Single Channel");
    // The numbers files carry: the ID3 list with its Winamp extensions.
    EXPECT_EQ(GenreList().size(), 192);
    EXPECT_EQ(GenreList().at(67), "Psychedelic");
    EXPECT_EQ(GenreList().at(84), "Fast-Fusion");
    EXPECT_EQ(GenreList().at(86), "Latin");
    EXPECT_EQ(GenreList().at(115), "Folklore");
    EXPECT_EQ(GenreList().at(191), "Psybient");
    // A number past the end of the 192-entry list has no name. A set GenreText is returned instead
    // of the list name.
    f.Genre = 200;
    EXPECT_EQ(f.GenreName(), "");
    f.GenreText = "Krautrock";
    EXPECT_EQ(f.GenreName(), "Krautrock");
}

TEST_F(MusicMp3, SortPutsFoldersFirstAndEqualNamesByAlbumThenTitle)
{
    File(folder, "b.mp3", "T", "", "Album 2");
    folder.AddFolder("zeta");
    File(folder, "B.mp3", "T", "", "Album 1");
    File(folder, "a.mp3", "", "", "");
    folder.AddFolder("Alpha");
    // Folders come before files, and names compare without case: "Alpha" before "zeta" and "a.mp3"
    // before "B.mp3". The names "B.mp3" and "b.mp3" count as equal and are ordered by album.
    folder.Sort();
    QStringList order;
    for (const auto& e : folder.Entries)
        order << e->Name + (e->IsFolder() ? "" : " " + static_cast<const TMP3File&>(*e).Album);
    EXPECT_EQ(order, (QStringList{"Alpha", "zeta", "a.mp3 ", "B.mp3 Album 1", "b.mp3 Album 2"}));
}
