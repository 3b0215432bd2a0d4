// Our reader against mutagen on real files made by lame at test time: stream
// data within one frame's length, and the tag texts of ID3v1.1, ID3v2.3
// (UTF-16) and ID3v2.4 (UTF-8) tags written by id3v2, lame and mutagen.

#include "Mp3Files.h"
#include "mp3/cMp3Scanner.h"

#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

using namespace Mp3Files;

namespace {

// One lame encoding of the shared WAV, and which tagger writes a tag over it afterwards.
struct TCase
{
    const char* Name;
    QStringList LameArgs;
    int TagWith = 0;  // 0 none (or lame's own), 1 id3v2 -1 (ID3v1.1), 2 mutagen ID3v2.4 UTF-8, 3 mutagen ID3v2.3 UTF-16
};

// Holds characters outside Latin-1, so only the UTF-8 and UTF-16 tag paths can carry it unchanged.
const QString Unicode = QString::fromUtf8("Ünïcödé ☃ 日本語 — «x»");

// Built on first use; SetUpTestSuite appends to Files in this order, so Cases()[i] names Files[i]
// in the test below.
const std::vector<TCase>& Cases()
{
    static const std::vector<TCase> cases = {
        {"cbr32", {"-b", "32"}},
        {"cbr128", {"-b", "128"}},
        {"cbr320_stereo", {"-b", "320", "-m", "s"}},
        {"dual_channel", {"-b", "192", "-m", "d"}},
        {"vbr", {"-V", "2"}},
        {"vbr_mono", {"-V", "6", "-m", "m"}},
        {"mpeg2", {"--resample", "22.05", "-b", "64"}},
        {"mpeg25", {"--resample", "8", "-b", "16", "-m", "m"}},
        {"no_info_frame", {"-b", "96", "-t"}},
        {"lame_tags", {"-b", "128", "--tt", "Lame Title", "--ta", "Lame Artist", "--tl", "Lame Album", "--ty", "2001",
                       "--tn", "2/9", "--tg", "Blues", "--tc", "lame note"}},
        {"id3v1_1", {"-b", "128"}, 1},
        {"id3v24_utf8", {"-V", "4"}, 2},
        {"id3v23_utf16", {"-b", "112"}, 3},
    };
    return cases;
}

// Run as python3 -c with the path, the ID3v2 version (3 or 4) and the text. Encoding 3 is UTF-8
// and 1 is UTF-16. Version 4 gets a TDRC date and a plain genre name, and version 3 gets TYER and
// the "(8)Jazz" reference form.
const char* const TagScript = R"(
import sys
from mutagen.id3 import ID3, TIT2, TPE1, TALB, TDRC, TYER, TRCK, TCON, COMM
path, version, text = sys.argv[1], int(sys.argv[2]), sys.argv[3]
enc = 3 if version == 4 else 1
t = ID3()
t.add(TIT2(encoding=enc, text=[text]))
t.add(TPE1(encoding=enc, text=["Artist " + text]))
t.add(TALB(encoding=enc, text=["Album"]))
if version == 4:
    t.add(TDRC(encoding=enc, text=["2004-07-01"]))
else:
    t.add(TYER(encoding=enc, text=["2004"]))
t.add(TRCK(encoding=enc, text=["5/10"]))
t.add(TCON(encoding=enc, text=["(8)Jazz"] if version == 3 else ["Acid Jazz"]))
t.add(COMM(encoding=enc, lang="eng", desc="", text=["Note " + text]))
t.save(path, v2_version=version)
)";

class Mp3Differential : public ::testing::Test
{
protected:
    // Runs once for the suite: a one-second 44.1 kHz stereo WAV, encoded once per case, so every
    // test reads the same files.
    static void SetUpTestSuite()
    {
        Folder = new QTemporaryDir;
        const QString wav = Folder->filePath("tone.wav");
        WriteWav(wav, 1.0, 44100, 2);
        for (const TCase& c : Cases()) {
            const QString mp3 = Folder->filePath(QString::fromLatin1(c.Name) + ".mp3");
            ASSERT_EQ(RunProgram("/usr/bin/lame", QStringList{"--quiet"} + c.LameArgs + QStringList{wav, mp3}), 0) << c.Name;
            if (c.TagWith == 1)
                ASSERT_EQ(RunProgram("/usr/bin/id3v2", QStringList{"-1", "-t", "Title One", "-a", "Artist Name", "-A", "Album Name",
                                                  "-y", "1999", "-T", "7", "-g", "17", "-c", "A comment", mp3}),
                          0);
            // TagWith 2 asks the script for ID3v2.4, and 3 for ID3v2.3.
            if (c.TagWith >= 2)
                ASSERT_EQ(RunProgram("/usr/bin/python3", QStringList{"-c", TagScript, mp3, c.TagWith == 2 ? "4" : "3", Unicode}), 0);
            Files << mp3;
        }
        // Mutagen returns one object per file, in the order of Files.
        Reference = new QJsonArray(Mutagen(Files));
    }
    // Deleting the QTemporaryDir removes every encoded file with it.
    static void TearDownTestSuite()
    {
        delete Reference;
        delete Folder;
        Files.clear();
    }

    static inline QTemporaryDir* Folder = nullptr;
    static inline QStringList Files;
    static inline QJsonArray* Reference = nullptr;
};

} // namespace

TEST_F(Mp3Differential, StreamDataAndTagsEqualMutagen)
{
    ASSERT_EQ(Reference->size(), Files.size()) << "mutagen did not read the files";
    // Version 0, 1 and 2 are compared against mutagen's version strings "1", "2" and "2.5".
    const char* const versions[] = {"1", "2", "2.5"};
    for (int i = 0; i < Files.size(); ++i) {
        SCOPED_TRACE(Cases()[size_t(i)].Name);
        TMP3File file;
        TMP3Scanner::ReadFile(file, QFile::encodeName(Files[i]));
        const QJsonObject m = Reference->at(i).toObject();
        EXPECT_EQ(versions[file.Version], m["version"].toString());
        EXPECT_EQ(file.Layer, m["layer"].toInt());
        // Bitrate is kept in kbps and mutagen gives bits per second; the 500 margin allows for
        // rounding of VBR averages.
        EXPECT_NEAR(file.Bitrate * 1000, m["bitrate"].toInt(), 500);
        EXPECT_EQ(file.SampleRate, m["sample_rate"].toInt());
        EXPECT_EQ(file.ChannelMode, m["mode"].toInt());
        // The two readers may differ by up to one frame's duration, plus 1 ms for rounding.
        EXPECT_NEAR(double(file.DurationMs), m["length"].toDouble() * 1000, m["frame"].toDouble() * 1000 + 1);
        EXPECT_EQ(file.Title, m["title"].toString());
        EXPECT_EQ(file.Artist, m["artist"].toString());
        EXPECT_EQ(file.Album, m["album"].toString());
        EXPECT_EQ(file.Year, m["year"].toString());
        // Mutagen gives "5/10" and the like; only the number before the slash is the track.
        EXPECT_EQ(file.Track, m["track"].toString().section(u'/', 0, 0).toInt());
        // Genre is compared only when mutagen reports one.
        if (!m["genre"].toString().isEmpty())
            EXPECT_EQ(file.GenreName(), m["genre"].toString());
        EXPECT_EQ(file.Comment, m["comment"].toString());
    }
}

TEST_F(Mp3Differential, TheFilesCoverWhatTheyAreMeantTo)
{
    // Guards the differential test against lame or the taggers quietly doing
    // something else than asked.
    QSet<int> versions, modes;
    bool vbr = false;
    for (const QString& path : Files) {
        TMP3File file;
        TMP3Scanner::ReadFile(file, QFile::encodeName(path));
        versions << file.Version;
        modes << file.ChannelMode;
        vbr = vbr || file.Vbr;
    }
    // The resampled cases give MPEG 2 and 2.5, and the -m options give all four channel modes in
    // header order: stereo, joint, dual, mono.
    EXPECT_EQ(versions, (QSet<int>{0, 1, 2}));
    EXPECT_EQ(modes, (QSet<int>{0, 1, 2, 3}));
    EXPECT_TRUE(vbr);
    TMP3File v1, v24;
    TMP3Scanner::ReadFile(v1, QFile::encodeName(Folder->filePath("id3v1_1.mp3")));
    // Written by id3v2 as -T 7 and -g 17.
    EXPECT_EQ(v1.Track, 7);
    EXPECT_EQ(v1.GenreName(), "Rock");
    TMP3Scanner::ReadFile(v24, QFile::encodeName(Folder->filePath("id3v24_utf8.mp3")));
    EXPECT_EQ(v24.Title, Unicode);
    EXPECT_EQ(v24.Genre, 74);  // "Acid Jazz"
}
