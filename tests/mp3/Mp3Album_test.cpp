// A scanned folder made into an album through AddMp3Album, the one way the
// windows and the command line take: the cover from a picture file beside
// the files, else the front cover embedded in them, copied under a name of
// its own.

#include "Music/MusicFixture.h"
#include "mp3/Mp3Files.h"
#include "mp3/cMp3Explorer.h"
#include "mp3/cMp3Scanner.h"
#include "mp3/fAudioFolders.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTest>

using namespace Mp3Files;

namespace {

QByteArray Jpeg(Qt::GlobalColor color)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// An APIC frame body of the picture type.
QByteArray Apic(const QByteArray& jpeg, int type)
{
    return QByteArray(1, '\0') + "image/jpeg" + '\0' + char(type) + "desc" + '\0' + jpeg;
}

struct Mp3Album : MusicFixture
{
    TTempFolder temp;
    QString covers = temp.Path("covers");
    TMP3Folder folder;

    Mp3Album() { QDir(temp.Root()).mkpath("Album"); }

    void Write(const QString& name, const QByteArray& tag) { temp.Write("Album/" + name, tag + Stream(3)); }

    TAlbum* Add(bool confirm = true)
    {
        folder.Path = temp.Path("Album");
        TMP3Scanner scanner;
        scanner.ShowDialog = false;
        scanner.ScanFolder(&folder, true);
        return AddMp3Album(root, folder, temp.Root(), covers, [&](TAlbum&) { return confirm; });
    }

    // The cover's colour in the middle: which picture was taken.
    QColor CoverColor(const TAlbum& album) const
    {
        return QImage(QDir(covers).filePath(album.CoverFile)).pixelColor(32, 32);
    }
    int CoverCount() const { return int(QDir(covers).entryList(QDir::Files).size()); }
};

} // namespace

TEST_F(Mp3Album, CoverFileBesideTheFilesElseTheEmbeddedFrontCover)
{
    // The front cover (type 3) over the back cover (type 4) before it.
    Write("1.mp3", Id3v2(3, {{"TIT2", Text(0, "One")}, {"APIC", Apic(Jpeg(Qt::blue), 4)}, {"APIC", Apic(Jpeg(Qt::red), 3)}}));
    Write("2.mp3", Id3v2(3, {{"TIT2", Text(0, "Two")}}));
    const TAlbum* embedded = Add();
    ASSERT_NE(embedded, nullptr);
    ASSERT_FALSE(embedded->CoverFile.isEmpty());
    EXPECT_TRUE(embedded->HasThumbnail());
    EXPECT_GT(CoverColor(*embedded).red(), 200);
    EXPECT_LT(CoverColor(*embedded).blue(), 60);

    // A cover file in any case wins; the copy takes a name of its own.
    temp.Write("Album/Folder.JPG", Jpeg(Qt::green));
    const TAlbum* beside = Add();
    EXPECT_NE(beside->CoverFile, embedded->CoverFile);
    EXPECT_GT(CoverColor(*beside).green(), 200);
    EXPECT_LT(CoverColor(*beside).red(), 60);
    EXPECT_EQ(CoverCount(), 2);

    // A cancelled album takes no copy away that was there before; a picture
    // file that does not load gives way to the embedded one, whose copy is
    // there already: the same bytes are not copied again.
    EXPECT_EQ(Add(false), nullptr);
    EXPECT_EQ(CoverCount(), 2);
    EXPECT_GT(CoverColor(*beside).green(), 200);
    temp.Write("Album/Folder.JPG", "not a picture");
    const TAlbum* again = Add();
    EXPECT_EQ(again->CoverFile, embedded->CoverFile);
    EXPECT_TRUE(again->HasThumbnail());
    EXPECT_EQ(CoverCount(), 2);
    // A cancelled album with a cover of its own leaves no copy behind.
    Write("1.mp3", Id3v2(3, {{"TIT2", Text(0, "One")}, {"APIC", Apic(Jpeg(Qt::yellow), 3)}}));
    EXPECT_EQ(Add(false), nullptr);
    EXPECT_EQ(CoverCount(), 2);
    Write("1.mp3", Id3v2(3, {{"TIT2", Text(0, "One")}}));
    const TAlbum* none = Add();
    EXPECT_TRUE(none->CoverFile.isEmpty());
    EXPECT_FALSE(none->HasThumbnail());
    EXPECT_EQ(CoverCount(), 2);
}

TEST_F(Mp3Album, DroppedFoldersWithAudioFilesBecomeAlbums)
{
    Write("1.mp3", Id3v2(3, {{"TIT2", Text(0, "One")}, {"TALB", Text(0, "Record")}}));
    QDir(temp.Root()).mkpath("Empty");
    QStringList skipped;
    const std::vector<TAlbum*> albums =
        AddAudioFolders(root, {temp.Path("Album"), temp.Path("Empty")}, temp.Root(), covers, &skipped);
    ASSERT_EQ(albums.size(), 1u);
    EXPECT_EQ(albums[0]->Title, "Record");
    EXPECT_EQ(albums[0]->Disc(0)->Tracks[0]->AudioFile, "Album/1.mp3");
    EXPECT_EQ(skipped, QStringList{temp.Path("Empty")});
}

namespace {

// A scanned tree made of relative file paths, each with the album its tag names.
std::unique_ptr<TMP3Folder> Tree(const QList<QPair<QString, QString>>& files)
{
    auto root = std::make_unique<TMP3Folder>();
    root->Path = "/drop";
    root->Name = "drop";
    for (const auto& [path, album] : files) {
        TMP3Folder* folder = root.get();
        const QStringList parts = path.split(u'/');
        for (int i = 0; i + 1 < parts.size(); ++i) {
            TMP3Folder* next = nullptr;
            for (const auto& e : folder->Entries)
                if (e->IsFolder() && e->Name == parts[i])
                    next = static_cast<TMP3Folder*>(e.get());
            folder = next ? next : folder->AddFolder(parts[i]);
        }
        folder->AddFile(parts.back())->Album = album;
    }
    return root;
}

} // namespace

TEST(AlbumFolders, AFolderOfAlbumFoldersGivesOneAlbumEach)
{
    const struct
    {
        const char* name;
        QList<QPair<QString, QString>> files;
        QStringList albums;  // paths below /drop
    } cases[] = {
        {"album folders, disc folders, sides of one album, an album further down",
         {{"A/1.mp3", "Alpha"}, {"B/CD1/1.mp3", "Beta"}, {"B/Disc 2/1.mp3", "Beta"}, {"B/Scans/x.mp3", ""},
          {"C/Side A/1.mp3", "Gamma"}, {"C/Side B/1.mp3", "Gamma"}, {"D/E/1.flac", "Delta"}},
         {"A", "B/CD1", "B/Disc 2", "B/Scans", "C", "D/E"}},
        {"disc folders only", {{"CD1/1.mp3", "X"}, {"CD2/1.mp3", "Y"}}, {""}},
        {"files beside folders", {{"Live/1.mp3", "X"}, {"1.mp3", "Y"}}, {""}},
        {"one album's files", {{"1.mp3", "X"}, {"2.mp3", "X"}}, {""}},
        {"several albums in one folder each", {{"X/1.mp3", ""}, {"Y/1.mp3", ""}}, {"X", "Y"}},
        {"no audio files", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<TMP3Folder>> albums = SplitAlbumFolders(Tree(c.files));
        QStringList paths;
        for (const auto& album : albums) {
            EXPECT_EQ(album->Parent, nullptr);
            paths << album->Path.mid(6);
        }
        EXPECT_EQ(paths, c.albums);
    }
    // "B" above has a folder that is not a disc: it is taken apart. With disc
    // folders only it stays whole, and its files' paths start at it.
    auto albums = SplitAlbumFolders(Tree({{"B/CD1/1.mp3", "Beta"}, {"B/CD2/1.mp3", "Beta"}, {"A/1.mp3", "Alpha"}}));
    ASSERT_EQ(albums.size(), 2u);
    EXPECT_EQ(albums[0]->Path, "/drop/B");
    std::vector<const TMP3File*> files;
    albums[0]->CollectFiles(files);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0]->RelativePath(), "CD1/1.mp3");
}

TEST_F(Mp3Album, ADroppedFolderOfAlbumsGivesOneAlbumPerAlbumFolder)
{
    QDir(temp.Root()).mkpath("Drop/One");
    QDir(temp.Root()).mkpath("Drop/Two/CD1");
    QDir(temp.Root()).mkpath("Drop/Two/CD2");
    const auto tag = [](const char* title, const char* album, const char* artist, const char* albumArtist = nullptr) {
        QList<QPair<QByteArray, QByteArray>> frames = {
            {"TIT2", Text(0, title)}, {"TALB", Text(0, album)}, {"TPE1", Text(0, artist)}, {"TRCK", Text(0, "1")}};
        if (albumArtist)
            frames.append({"TPE2", Text(0, albumArtist)});
        return Id3v2(3, frames) + Stream(3);
    };
    temp.Write("Drop/One/01.mp3", tag("Solo", "First", "Band"));
    temp.Write("Drop/Two/CD1/01.mp3", tag("A", "Second", "Band", "Guest"));  // one file of three: no album artist
    temp.Write("Drop/Two/CD1/02.mp3", tag("B", "Second", "Band"));
    temp.Write("Drop/Two/CD2/01.mp3", tag("C", "Second", "Band"));
    temp.Write("Drop/Two/cover.jpg", Jpeg(Qt::green));
    temp.Write("Drop/Two/CD2/broken.flac", QByteArray(100, 'x'));

    QStringList skipped;
    const std::vector<std::unique_ptr<TMP3Folder>> found = ScanAlbumFolders({temp.Path("Drop")}, &skipped);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->Path, temp.Path("Drop/One"));
    EXPECT_EQ(found[1]->Path, temp.Path("Drop/Two"));
    QStringList leftOut;
    const std::vector<TAlbum*> albums =
        AddAlbumFolders(root, {found[0].get(), found[1].get()}, temp.Root(), covers, &leftOut);
    ASSERT_EQ(albums.size(), 2u);
    EXPECT_EQ(albums[0]->Title, "First");
    EXPECT_EQ(albums[0]->DiscCount(), 1);
    EXPECT_EQ(albums[1]->Title, "Second");
    ASSERT_EQ(albums[1]->DiscCount(), 2);
    EXPECT_EQ(albums[1]->Disc(0)->Title, "CD1");
    EXPECT_EQ(albums[1]->Disc(0)->Tracks[1]->Position, 2);  // two files tagged track 1 on one disc
    EXPECT_EQ(albums[1]->ArtistCaption(), "Band");
    EXPECT_EQ(albums[1]->Disc(1)->Tracks[0]->AudioFile, "Drop/Two/CD2/01.mp3");
    EXPECT_GT(CoverColor(*albums[1]).green(), 200);
    EXPECT_EQ(leftOut, QStringList{temp.Path("Drop/Two/CD2/broken.flac")});
    EXPECT_TRUE(skipped.isEmpty());
}

TEST(AudioFoldersDialog, TheAlbumFoldersAreUntickedFromTheKeyboard)
{
    TfmAudioFolders dialog({"/m/A", "/m/B", "/m/C"});
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_EQ(QApplication::focusWidget(), dialog.lbFolders);
    EXPECT_EQ(dialog.CheckedRows(), (QList<int>{0, 1, 2}));
    QTest::keyClick(dialog.lbFolders, Qt::Key_Space);
    QTest::keyClick(dialog.lbFolders, Qt::Key_Down);
    QTest::keyClick(dialog.lbFolders, Qt::Key_Down);
    QTest::keyClick(dialog.lbFolders, Qt::Key_Space);
    EXPECT_EQ(dialog.CheckedRows(), QList<int>{1});
    EXPECT_EQ(dialog.Checked(), QStringList{"/m/B"});
    QTest::keyClick(dialog.lbFolders, Qt::Key_Space);  // ticked again
    EXPECT_EQ(dialog.CheckedRows(), (QList<int>{1, 2}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the default button
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
