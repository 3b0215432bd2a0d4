// A scanned folder made into an album through AddMp3Album, the one way the
// windows and the command line take: the cover from a picture file beside
// the files, else the front cover embedded in them, copied under a name of
// its own.

#include "Music/MusicFixture.h"
#include "mp3/Mp3Files.h"
#include "mp3/cMp3Explorer.h"
#include "mp3/cMp3Scanner.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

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
