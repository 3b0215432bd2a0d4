// musicalmanac-cli scan and import-audio (import-mp3), run for real on a small folder.

#include "Mp3Files.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace Mp3Files;

namespace {

// Each test gets its own temporary folder holding "Live Set" with one file in the "CD 1" subfolder
// and one beside it, so the scan and the import both have to walk into a subfolder.
struct Mp3Cli : ::testing::Test
{
    TTempFolder temp;
    QString music = temp.Path("Live Set");

    Mp3Cli()
    {
        QDir(temp.Root()).mkpath("Live Set/CD 1");
        // The same frames go into both files, so both have the same length and stream data.
        const QByteArray audio = Stream(200);  // 5.2 seconds
        // The Id3v1 arguments end with the track and the genre number; 17 is Rock in the ID3v1
        // genre list, which the scan must name.
        temp.Write("Live Set/CD 1/one.mp3", audio + Id3v1("One", "Band", "Live", "2003", "", 1, 17));
        // ID3v1 text is stored as Latin-1 bytes, so the ö is written as one byte, and the JSON
        // must give it back as "Twö" (checked below).
        temp.Write("Live Set/two.mp3", audio + Id3v1(QString::fromUtf8("Tw\u00F6").toLatin1(), "Band", "Live", "2003", "", 2, 0));
    }
};

} // namespace

TEST_F(Mp3Cli, ScanListsEveryFileWithItsTagsAndStreamData)
{
    const TCliRun json = Cli({"scan", music, "--json"});
    ASSERT_EQ(json.Code, 0) << json.Err.toStdString();
    const QJsonArray files = QJsonDocument::fromJson(json.Out.toUtf8()).array();
    ASSERT_EQ(files.size(), 2);
    const QJsonObject first = files.at(0).toObject();
    // Paths are relative to the scanned folder, and the subfolder's file comes first in the
    // output.
    EXPECT_EQ(first["path"].toString(), "CD 1/one.mp3");
    EXPECT_EQ(first["title"].toString(), "One");
    EXPECT_EQ(first["genre"].toString(), "Rock");
    EXPECT_EQ(first["track"].toInt(), 1);
    EXPECT_EQ(first["bitrate"].toInt(), 128);
    EXPECT_EQ(first["sampleRate"].toInt(), 44100);
    EXPECT_EQ(first["channelMode"].toString(), "Joint Stereo");
    // 200 frames of 417 bytes at 128 kbps: 200 * 417 * 8 / 128 = 5212 ms after integer division.
    EXPECT_EQ(first["durationMs"].toInt(), 200 * 417 * 8 / 128);
    EXPECT_EQ(first["format"].toString(), "MP3");
    // These keys must be present even though an ID3v1 tag has no value for them.
    for (const char* key : {"albumArtist", "disc", "discTotal", "trackTotal", "pictures"})
        EXPECT_TRUE(first.contains(key)) << key;
    EXPECT_EQ(files.at(1).toObject()["title"].toString(), QString::fromUtf8("Twö"));

    const TCliRun text = Cli({"scan", music});
    ASSERT_EQ(text.Code, 0);
    // The text form is tab-separated: path, track, title, artist, album, genre, year; genre 0
    // reads as Blues.
    EXPECT_TRUE(text.Out.contains("two.mp3\t2\tTw\u00F6\tBand\tLive\tBlues\t2003\t"));
    EXPECT_TRUE(text.Out.contains("MPEG 1.0, layer 3, 128kbps, 44kHz, Joint Stereo"));

    EXPECT_EQ(Cli({"scan", temp.Path("missing")}).Code, 1);
}

TEST_F(Mp3Cli, ImportAudioAddsTheFolderAsAnAlbumAndSaves)
{
    const QString collection = temp.Path("c.mua");
    ASSERT_EQ(Cli({"new", collection}).Code, 0);
    // A relative audio folder is taken from the current folder.
    const QString current = QDir::currentPath();
    // The current folder is switched so that "." means the temporary root, and it is put back
    // before any assertion can leave the test early.
    QDir::setCurrent(temp.Root());
    const TCliRun import = Cli({"import-audio", collection, music, "--audio-folder", "."});
    QDir::setCurrent(current);
    ASSERT_EQ(import.Code, 0) << import.Err.toStdString();
    const TCliRun dump = Cli({"dump", collection, "--level", "track", "--fields", "Title,Audio File,Length"});
    const QJsonArray tracks = QJsonDocument::fromJson(dump.Out.toUtf8()).object()["tracks"].toArray();
    ASSERT_EQ(tracks.size(), 2);
    const QJsonObject one = tracks.at(0).toObject()["fields"].toObject();
    EXPECT_EQ(one["Title"].toString(), "One");
    // Audio file paths are stored relative to the audio folder, here the temporary root.
    EXPECT_EQ(one["Audio File"].toString(), "Live Set/CD 1/one.mp3");
    // 5212 ms is shown as whole seconds.
    EXPECT_EQ(one["Length"].toString(), "00:05");
    const QJsonObject album = QJsonDocument::fromJson(Cli({"dump", collection, "--fields", "Title,Index,Format"}).Out.toUtf8())
                                  .object()["albums"].toArray().at(0).toObject();
    EXPECT_EQ(album["fields"].toObject()["Title"].toString(), "Live");
    EXPECT_EQ(album["fields"].toObject()["Index"].toString(), "1");
    EXPECT_EQ(album["fields"].toObject()["Format"].toString(), "MP3");
    const QJsonArray discs = album["children"].toArray();
    // Two discs: one for "CD 1" and one for the file beside it.
    ASSERT_EQ(discs.size(), 2);

    // An empty folder adds nothing and leaves the file as it was.
    const QByteArray before = ReadAll(collection);
    QDir(temp.Root()).mkpath("empty");
    // The older command name must act the same as import-audio.
    const TCliRun empty = Cli({"import-mp3", collection, temp.Path("empty")});
    EXPECT_EQ(empty.Code, 1);
    EXPECT_TRUE(empty.Err.contains("no audio files"));
    EXPECT_EQ(ReadAll(collection), before);
}
