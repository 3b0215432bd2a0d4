// The formats other than MP3 against mutagen, on files made at test time by
// flac, oggenc, opusenc, ffmpeg (AAC, ALAC, AIFF), wavpack and lame (MP3, our own reader) and
// tagged by mutagen with an embedded front cover: the tags, the sample rate
// and the length (within one frame) must equal mutagen's.

#include "Mp3Files.h"
#include "mp3/cAudioFormats.h"
#include "mp3/cMp3Scanner.h"

#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Mp3Files;

namespace {

// One generated sound file: the program and arguments that make it from the WAV tone, and what the
// scanner must report for it.
struct TFormatCase
{
    const char* Name;  // the file name
    // An absolute path run through RunProgram; a nonzero exit stops the setup before mutagen is
    // called.
    const char* Program;
    QStringList Args;  // %in and %out stand for the WAV file and the file made
    // The exact string expected in TMP3File::Format after TMP3Scanner::ReadFile.
    const char* Format;
    // Sets the length tolerance of 1000 * FrameSamples / SampleRate + 1 ms. For example, FLAC
    // gives 4608 / 48000 s = 96 ms plus 1, so 97 ms. WavPack gives 22050 / 48000 s, about 459 ms
    // plus 1. The PCM formats use 1 sample, about 1 ms plus 1.
    int FrameSamples;  // the longest frame (block) of the format
};

// A function-local static, so the table is built on first use and shared. Its order is the index
// shared by Files, Reference and the test loop.
const std::vector<TFormatCase>& FormatCases()
{
    static const std::vector<TFormatCase> cases = {
        {"a.flac", "/usr/bin/flac", {"--silent", "-f", "-o", "%out", "%in"}, "FLAC", 4608},
        {"b.ogg", "/usr/bin/oggenc", {"-Q", "-o", "%out", "%in"}, "Ogg Vorbis", 2048},
        {"c.opus", "/usr/bin/opusenc", {"--quiet", "%in", "%out"}, "Opus", 960},
        {"d.m4a", "/usr/bin/ffmpeg", {"-v", "error", "-y", "-i", "%in", "-c:a", "aac", "-b:a", "128k", "%out"}, "AAC", 1024},
        {"e.m4a", "/usr/bin/ffmpeg", {"-v", "error", "-y", "-i", "%in", "-c:a", "alac", "%out"}, "ALAC", 4096},
        {"f.wv", "/usr/bin/wavpack", {"-q", "-y", "%in", "-o", "%out"}, "WavPack", 22050},
        {"g.aiff", "/usr/bin/ffmpeg", {"-v", "error", "-y", "-i", "%in", "%out"}, "AIFF", 1},
        {"h.wav", "/bin/cp", {"%in", "%out"}, "WAV", 1},
        {"i.mp3", "/usr/bin/lame", {"--quiet", "-b", "128", "%in", "%out"}, "MP3", 1152},
    };
    return cases;
}

// Mixes Latin accents, a symbol and CJK so the title takes non-ASCII bytes through the command
// line, mutagen's writers and the scanner's decoders.
const QString Unicode = QString::fromUtf8("Ünïcödé ☃ 日本語");

// Tags every file with the same values and a front cover (after a back
// cover where the format has picture types), then prints what mutagen reads.
const char* const Script = R"py(
import base64, json, sys
import mutagen
from mutagen.flac import Picture
from mutagen.id3 import ID3, TIT2, TPE1, TALB, TPE2, TRCK, TPOS, TDRC, TCON, APIC
from mutagen.mp4 import MP4Cover
from mutagen.apev2 import APEValue, BINARY
text, cover = sys.argv[1], open(sys.argv[2], "rb").read()
out = []
for path in sys.argv[3:]:
    f = mutagen.File(path)
    kind = type(f).__name__
    if kind in ("FLAC", "OggVorbis", "OggOpus"):
        f["title"] = text; f["artist"] = "Artist " + text; f["album"] = "Album"; f["albumartist"] = "The Band"
        f["tracknumber"] = "3"; f["tracktotal"] = "9"; f["discnumber"] = "2"; f["disctotal"] = "3"
        f["date"] = "2004-05-06"; f["genre"] = "Jazz"
        blocks = []
        for kind_, data in ((4, b"back"), (3, cover)):
            p = Picture(); p.type = kind_; p.mime = "image/jpeg"; p.data = data
            if kind == "FLAC": f.add_picture(p)
            else: blocks.append(base64.b64encode(p.write()).decode())
        if blocks: f["metadata_block_picture"] = blocks
    elif kind == "MP4":
        f["\xa9nam"] = text; f["\xa9ART"] = "Artist " + text; f["\xa9alb"] = "Album"; f["aART"] = "The Band"
        f["trkn"] = [(3, 9)]; f["disk"] = [(2, 3)]; f["\xa9day"] = "2004"; f["\xa9gen"] = "Jazz"
        f["covr"] = [MP4Cover(cover, MP4Cover.FORMAT_JPEG), MP4Cover(b"back", MP4Cover.FORMAT_JPEG)]
    elif kind == "WavPack":
        f.add_tags() if f.tags is None else None
        f["Title"] = text; f["Artist"] = "Artist " + text; f["Album"] = "Album"; f["Album Artist"] = "The Band"
        f["Track"] = "3/9"; f["Disc"] = "2/3"; f["Year"] = "2004"; f["Genre"] = "Jazz"
        f["Cover Art (Back)"] = APEValue(b"back.jpg\0back", BINARY)
        f["Cover Art (Front)"] = APEValue(b"cover.jpg\0" + cover, BINARY)
    else:
        if f.tags is None: f.add_tags()
        t = f.tags
        t.add(TIT2(encoding=3, text=[text])); t.add(TPE1(encoding=3, text=["Artist " + text]))
        t.add(TALB(encoding=3, text=["Album"])); t.add(TPE2(encoding=3, text=["The Band"]))
        t.add(TRCK(encoding=3, text=["3/9"])); t.add(TPOS(encoding=3, text=["2/3"]))
        t.add(TDRC(encoding=3, text=["2004"])); t.add(TCON(encoding=3, text=["Jazz"]))
        t.add(APIC(encoding=3, mime="image/jpeg", type=4, desc="back", data=b"back"))
        t.add(APIC(encoding=3, mime="image/jpeg", type=3, desc="front", data=cover))
    f.save()
    f = mutagen.File(path)
    t = f.tags
    if kind in ("FLAC", "OggVorbis", "OggOpus"):
        g = lambda k: t.get(k, [""])[0]
        r = dict(title=g("title"), artist=g("artist"), album=g("album"), albumartist=g("albumartist"),
                 track=g("tracknumber"), disc=g("discnumber"), year=g("date")[:4], genre=g("genre"))
    elif kind == "MP4":
        r = dict(title=t["\xa9nam"][0], artist=t["\xa9ART"][0], album=t["\xa9alb"][0], albumartist=t["aART"][0],
                 track=str(t["trkn"][0][0]), disc=str(t["disk"][0][0]), year=t["\xa9day"][0][:4], genre=t["\xa9gen"][0])
    elif kind == "WavPack":
        g = lambda k: str(t[k])
        r = dict(title=g("Title"), artist=g("Artist"), album=g("Album"), albumartist=g("Album Artist"),
                 track=g("Track").split("/")[0], disc=g("Disc").split("/")[0], year=g("Year")[:4], genre=g("Genre"))
    else:
        g = lambda k: str(t[k])
        r = dict(title=g("TIT2"), artist=g("TPE1"), album=g("TALB"), albumartist=g("TPE2"),
                 track=g("TRCK").split("/")[0], disc=g("TPOS").split("/")[0], year=g("TDRC")[:4], genre=t["TCON"].genres[0])
    r["sample_rate"] = getattr(f.info, "sample_rate", 48000)  # Opus always decodes at 48 kHz
    r["length"] = f.info.length
    out.append(r)
print(json.dumps(out))
)py";

// The encoders and mutagen run once for the whole suite. Files and Reference stay static, so each
// test sees the same generated files.
class AudioDifferential : public ::testing::Test
{
protected:
    // Writes the WAV tone and the cover, encodes every case into the temporary folder, then has
    // the script tag all files and print mutagen's reading of them as JSON.
    static void SetUpTestSuite()
    {
        Folder = new QTemporaryDir;
        const QString wav = Folder->filePath("tone.wav");
        WriteWav(wav, 1.3, 48000, 2);
        // A plain-filled image keeps the JPEG small. Its saved bytes are read back by the test and
        // compared with ReadPicture's result.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(Folder->filePath("cover.jpg"), "JPEG");
        QStringList made;
        for (const TFormatCase& c : FormatCases()) {
            const QString out = Folder->filePath(QString::fromLatin1(c.Name));
            QStringList args = c.Args;
            // Each placeholder is a whole argument, so replacing substrings turns it into the full
            // path.
            args.replaceInStrings("%in", wav).replaceInStrings("%out", out);
            // Returns before Files is assigned, so a failed encoder leaves Files and Reference
            // both empty.
            if (RunProgram(QString::fromLatin1(c.Program), args) != 0)
                return;  // Reference stays empty: the test says which program is missing
            made << out;
        }
        QByteArray json;
        // The script reads argv[1] as the title and argv[2] as the cover path, then walks the
        // files. Its JSON array therefore keeps the order of made.
        if (RunProgram("/usr/bin/python3", QStringList{"-c", Script, Unicode, Folder->filePath("cover.jpg")} + made,
                       &json) == 0)
            Reference = QJsonDocument::fromJson(json).array();
        Files = made;
    }
    // Deleting the QTemporaryDir removes the folder and every file in it. The statics are reset so
    // that a repeated suite run starts from nothing.
    static void TearDownTestSuite()
    {
        delete Folder;
        Files.clear();
        Reference = {};
    }

    static inline QTemporaryDir* Folder = nullptr;
    static inline QStringList Files;
    static inline QJsonArray Reference;
};

} // namespace

TEST_F(AudioDifferential, TagsSampleRateAndLengthEqualMutagen)
{
    // Files is filled only after every encoder has succeeded, so a single missing program leaves
    // it empty and this check fails before any index into it.
    ASSERT_EQ(Files.size(), int(FormatCases().size())) << "an encoder is missing: tools/deps.sh installs them";
    ASSERT_EQ(Reference.size(), Files.size()) << "mutagen did not tag or read the files";
    QByteArray cover;
    {
        QFile f(Folder->filePath("cover.jpg"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        cover = f.readAll();
    }
    // i indexes FormatCases, Files and Reference in parallel, which relies on the setup making
    // every case in table order.
    for (int i = 0; i < Files.size(); ++i) {
        const TFormatCase& c = FormatCases()[size_t(i)];
        SCOPED_TRACE(c.Name);
        const QJsonObject m = Reference.at(i).toObject();
        TMP3File file;
        file.Path = Files[i];
        TMP3Scanner::ReadFile(file, QFile::encodeName(Files[i]));
        EXPECT_EQ(file.Format, c.Format);
        EXPECT_EQ(file.Title, m["title"].toString());
        // Also compared with the source string, so mutagen and the scanner cannot agree on a
        // wrongly decoded title.
        EXPECT_EQ(file.Title, Unicode);
        EXPECT_EQ(file.Artist, m["artist"].toString());
        EXPECT_EQ(file.Album, m["album"].toString());
        EXPECT_EQ(file.AlbumArtist, m["albumartist"].toString());
        EXPECT_EQ(file.Track, m["track"].toString().toInt());
        // The totals are checked against the tagged constants because the script reports only the
        // first number of each pair.
        EXPECT_EQ(file.TrackTotal, 9);
        EXPECT_EQ(file.Disc, m["disc"].toString().toInt());
        EXPECT_EQ(file.DiscTotal, 3);
        // The script cuts every year to four characters, so the Xiph date "2004-05-06" is expected
        // as "2004".
        EXPECT_EQ(file.Year, m["year"].toString());
        EXPECT_EQ(file.GenreName(), m["genre"].toString());
        // For Opus the script reports 48000, because its info has no sample rate.
        EXPECT_EQ(file.SampleRate, m["sample_rate"].toInt());
        EXPECT_NEAR(double(file.DurationMs), m["length"].toDouble() * 1000, 1000.0 * c.FrameSamples / file.SampleRate + 1);
        // Both covers count even though only one is returned.
        EXPECT_EQ(file.Pictures, 2);
        // In MP4 the front cover is stored first; the other formats store the back cover first and
        // must skip it.
        EXPECT_EQ(TMP3Scanner::ReadPicture(file), cover);  // the front cover, not the back one before it
    }
}
