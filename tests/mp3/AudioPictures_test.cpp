// Embedded pictures and long items of the formats other than MP3, on files
// made at test time by the encoders and tagged by mutagen with a large front
// cover, a small back cover and a long lyrics item: the scan counts the
// pictures without reading them, a cover is read only when it is within the
// limit (else the next picture is), and the view TagLib reads leaves out what
// is over the limits while mutagen still reads it as a sound file with its
// other values.

#include "Mp3Files.h"
#include "mp3/cAudioFormats.h"
#include "mp3/cMp3Scanner.h"
#include "mp3/cTagWalk.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Mp3Files;

namespace {

struct TPictureCase
{
    const char* Name;
    const char* Program;
    QStringList Args;  // %in and %out stand for the WAV file and the file made
    const char* Format;
};

const QStringList In = {"-v", "error", "-y", "-i", "%in"};

const std::vector<TPictureCase>& PictureCases()
{
    static const std::vector<TPictureCase> cases = {
        {"a.flac", "/usr/bin/flac", {"--silent", "-f", "-o", "%out", "%in"}, "FLAC"},
        {"b.ogg", "/usr/bin/oggenc", {"-Q", "-o", "%out", "%in"}, "Ogg Vorbis"},
        {"c.opus", "/usr/bin/opusenc", {"--quiet", "%in", "%out"}, "Opus"},
        {"d.oga", "/usr/bin/flac", {"--silent", "--ogg", "-f", "-o", "%out", "%in"}, "FLAC"},
        {"e.spx", "/usr/bin/ffmpeg", In + QStringList{"-c:a", "libspeex", "-ar", "16000", "-ac", "1", "%out"}, "Speex"},
        {"f.m4a", "/usr/bin/ffmpeg", In + QStringList{"-c:a", "aac", "%out"}, "AAC"},
        {"g.wv", "/usr/bin/wavpack", {"-q", "-y", "%in", "-o", "%out"}, "WavPack"},
        {"h.wma", "/usr/bin/ffmpeg", In + QStringList{"-c:a", "wmav2", "%out"}, "WMA"},
        {"i.tta", "/usr/bin/ffmpeg", In + QStringList{"-c:a", "tta", "%out"}, "TrueAudio"},
        {"j.wav", "/bin/cp", {"%in", "%out"}, "WAV"},
        {"k.aiff", "/usr/bin/ffmpeg", In + QStringList{"%out"}, "AIFF"},
    };
    return cases;
}

// "tag BIG TEXT files...": a front cover of BIG bytes (after the back cover
// in MP4, which has no picture types), a back cover, a lyrics item of TEXT
// characters. "read files...": what mutagen reads of each file.
const char* const Script = R"py(
import base64, json, struct, sys
import mutagen
from mutagen.flac import Picture
from mutagen.id3 import TIT2, TPE1, USLT, APIC
from mutagen.mp4 import MP4Cover
from mutagen.apev2 import APEValue, BINARY
from mutagen.asf import ASFByteArrayAttribute
mode, big_n, text_n = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
big = b"\xff\xd8BIG" + b"b" * big_n
small = b"\xff\xd8SMALL" + b"s" * 300
lyrics = "L" * text_n
xiph = ("FLAC", "OggVorbis", "OggOpus", "OggFLAC", "OggSpeex")
def picture(kind, data):
    p = Picture(); p.type = kind; p.mime = "image/jpeg"; p.data = data
    return p
def asf_picture(kind, data):
    return ASFByteArrayAttribute(struct.pack("<BI", kind, len(data)) + "image/jpeg".encode("utf-16-le") + b"\0\0\0\0" + data)
out = []
for path in sys.argv[4:]:
    f = mutagen.File(path)
    kind = type(f).__name__
    if mode == "tag":
        if kind in xiph:
            f["title"] = "Title"; f["artist"] = "Artist"; f["lyrics"] = lyrics
            pictures = [picture(3, big), picture(4, small)]
            if kind == "FLAC":
                for p in pictures: f.add_picture(p)
            else:
                f["metadata_block_picture"] = [base64.b64encode(p.write()).decode() for p in pictures]
        elif kind == "MP4":
            f["\xa9nam"] = "Title"; f["\xa9ART"] = "Artist"; f["\xa9lyr"] = lyrics
            f["covr"] = [MP4Cover(big, MP4Cover.FORMAT_JPEG), MP4Cover(small, MP4Cover.FORMAT_JPEG)]
        elif kind == "WavPack":
            if f.tags is None: f.add_tags()
            f["Title"] = "Title"; f["Artist"] = "Artist"; f["Lyrics"] = lyrics
            f["Cover Art (Back)"] = APEValue(b"back.jpg\0" + small, BINARY)
            f["Cover Art (Front)"] = APEValue(b"front.jpg\0" + big, BINARY)
        elif kind == "ASF":
            f["Title"] = "Title"; f["Author"] = "Artist"; f["WM/Lyrics"] = lyrics
            f["WM/Picture"] = [asf_picture(4, small), asf_picture(3, big)]
        else:
            if f.tags is None: f.add_tags()
            t = f.tags
            t.add(TIT2(encoding=3, text=["Title"])); t.add(TPE1(encoding=3, text=["Artist"]))
            t.add(USLT(encoding=3, lang="eng", desc="", text=lyrics))
            t.add(APIC(encoding=3, mime="image/jpeg", type=4, desc="back", data=small))
            t.add(APIC(encoding=3, mime="image/jpeg", type=3, desc="front", data=big))
        f.save()
        continue
    t = f.tags
    if kind in xiph:
        r = dict(title=t["title"][0], artist=t["artist"][0], lyrics="lyrics" in t)
        if kind == "FLAC":
            r["pictures"] = [len(p.data) for p in f.pictures]
        else:
            r["pictures"] = [len(Picture(base64.b64decode(v)).data) for v in t.get("metadata_block_picture", [])]
    elif kind == "MP4":
        r = dict(title=t["\xa9nam"][0], artist=t["\xa9ART"][0], lyrics="\xa9lyr" in t, pictures=[len(c) for c in t.get("covr", [])])
    elif kind == "WavPack":
        r = dict(title=str(t["Title"]), artist=str(t["Artist"]), lyrics="Lyrics" in t,
                 pictures=[len(t[k].value.split(b"\0", 1)[1]) for k in t.keys() if k.lower().startswith("cover art")])
    elif kind == "ASF":
        r = dict(title=str(t["Title"][0]), artist=str(t["Author"][0]), lyrics="WM/Lyrics" in t,
                 pictures=[struct.unpack_from("<I", v.value, 1)[0] for v in t.get("WM/Picture", [])])
    else:
        r = dict(title=str(t["TIT2"]), artist=str(t["TPE1"]), lyrics=bool(t.getall("USLT")),
                 pictures=[len(a.data) for a in t.getall("APIC")])
    r["length"] = f.info.length
    out.append(r)
print(json.dumps(out))
)py";

QByteArray BigPicture(int n)
{
    return QByteArray("\xff\xd8" "BIG") + QByteArray(n, 'b');
}
const QByteArray SmallPicture = QByteArray("\xff\xd8" "SMALL") + QByteArray(300, 's');

// A file as a byte source that counts what is read of it.
class TCountingSource : public Mp3::TSource
{
public:
    explicit TCountingSource(const QString& path) : FFd(open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
        FSize = FFd >= 0 ? lseek(FFd, 0, SEEK_END) : 0;
    }
    ~TCountingSource() override
    {
        if (FFd >= 0)
            close(FFd);
    }
    qint64 Size() const override { return FSize; }
    qint64 ReadAt(qint64 offset, void* data, qint64 count) const override
    {
        Read += count;
        return Mp3::TFileSource(FFd, FSize).ReadAt(offset, data, count);
    }
    mutable qint64 Read = 0;

private:
    int FFd;
    qint64 FSize;
};

// The view's bytes written to a file of the same extension.
bool WriteView(const AudioFormats::TTagView& view, const QString& path)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk(1 << 16, '\0');
    for (qint64 at = 0; at < view.Size();) {
        const qint64 n = view.ReadAt(at, chunk.data(), chunk.size());
        if (n <= 0)
            return false;
        out.write(chunk.constData(), n);
        at += n;
    }
    return true;
}

class AudioPictures : public ::testing::Test
{
protected:
    // Makes every file of the table in folder, tagged with a front cover of
    // big bytes and lyrics of text characters; the files made.
    static QStringList MakeFiles(const QTemporaryDir& folder, int big, int text, const QStringList& only = {})
    {
        const QString wav = folder.filePath("tone.wav");
        WriteWav(wav, 1.0, 44100, 1);
        QStringList made;
        for (const TPictureCase& c : PictureCases()) {
            if (!only.isEmpty() && !only.contains(QString::fromLatin1(c.Name)))
                continue;
            const QString out = folder.filePath(QString::fromLatin1(c.Name));
            QStringList args = c.Args;
            args.replaceInStrings("%in", wav).replaceInStrings("%out", out);
            if (RunProgram(QString::fromLatin1(c.Program), args) != 0)
                return {};
            made << out;
        }
        QByteArray err;
        if (RunProgram("/usr/bin/python3", QStringList{"-c", Script, "tag", QString::number(big), QString::number(text)} + made,
                       nullptr, &err) != 0) {
            ADD_FAILURE() << err.constData();
            return {};
        }
        return made;
    }

    static QJsonArray ReadWithMutagen(const QStringList& files)
    {
        QByteArray json, err;
        if (RunProgram("/usr/bin/python3", QStringList{"-c", Script, "read", "0", "0"} + files, &json, &err) != 0) {
            ADD_FAILURE() << err.constData();
            return {};
        }
        return QJsonDocument::fromJson(json).array();
    }
};

TEST_F(AudioPictures, PicturesOverTheLimitAreLeftOutBeforeTheyAreReadAndTheOtherValuesStay)
{
    QTemporaryDir folder;
    const int big = 300000;  // over the limits below, never read by the walk
    const QStringList files = MakeFiles(folder, big, 70000);
    ASSERT_EQ(files.size(), int(PictureCases().size())) << "an encoder or mutagen is missing: tools/deps.sh installs them";
    QStringList views;
    std::vector<qint64> walked;
    for (int i = 0; i < files.size(); ++i) {
        const TPictureCase& c = PictureCases()[size_t(i)];
        SCOPED_TRACE(c.Name);
        const QByteArray path = QFile::encodeName(files[i]);
        TMP3File file;
        file.Path = files[i];
        TMP3Scanner::ReadFile(file, path);
        EXPECT_EQ(file.Format, c.Format);
        EXPECT_EQ(file.Title, "Title");
        EXPECT_EQ(file.Artist, "Artist");
        EXPECT_EQ(file.Pictures, 2);  // counted, not read

        const TCountingSource source(files[i]);
        const AudioFormats::TKind kind =
            AudioFormats::KindOfContent(source, AudioFormats::KindOfName(path.constData(), size_t(path.size())));
        source.Read = 0;
        EXPECT_EQ(AudioFormats::ReadPicture(kind, path, 1 << 20), BigPicture(big));  // the front cover
        EXPECT_EQ(AudioFormats::ReadPicture(kind, path, 100000), SmallPicture);    // too large: the next one
        EXPECT_TRUE(AudioFormats::ReadPicture(kind, path, 100).isEmpty());

        // The view a cover is read from: the small picture, no lyrics (over
        // the limit of an item), every other value; the walk reads headers only.
        AudioFormats::TTagLimits limits;
        limits.KeepPicture = true;
        limits.MaxPicture = 100000;
        AudioFormats::TTagView view(source);
        AudioFormats::WalkTags(kind, source, limits, view);
        EXPECT_LT(view.Size(), source.Size() - big - 70000);
        EXPECT_EQ(view.HiddenPictures, 1);
        walked.push_back(source.Read);
        EXPECT_LT(source.Read, 64 * 1024) << "the walk reads what it leaves out";
        const QString viewPath = folder.filePath("view-" + QString::fromLatin1(c.Name));
        ASSERT_TRUE(WriteView(view, viewPath));
        views << viewPath;
    }
    const QJsonArray before = ReadWithMutagen(files), after = ReadWithMutagen(views);
    ASSERT_EQ(before.size(), files.size());
    ASSERT_EQ(after.size(), files.size());
    for (int i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(PictureCases()[size_t(i)].Name);
        const QJsonObject b = before.at(i).toObject(), a = after.at(i).toObject();
        EXPECT_TRUE(b["lyrics"].toBool());
        EXPECT_EQ(b["pictures"].toArray().size(), 2);
        EXPECT_EQ(a["title"].toString(), "Title");
        EXPECT_EQ(a["artist"].toString(), "Artist");
        EXPECT_FALSE(a["lyrics"].toBool());
        EXPECT_EQ(a["pictures"].toArray(), QJsonArray{SmallPicture.size()});
        EXPECT_DOUBLE_EQ(a["length"].toDouble(), b["length"].toDouble());
    }
}

// Peak memory of this process since the mark (Linux: VmHWM after clear_refs 5).
bool ResetPeak()
{
    QFile f("/proc/self/clear_refs");
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

qint64 Status(const char* key)
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(strlen(key))).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

TEST_F(AudioPictures, AScanOfFilesWithLargePicturesReadsNoneOfThem)
{
    QTemporaryDir folder;
    const int big = 8 << 20;  // within a FLAC block, within the cover limit
    // One format of each kind of container (mutagen is slow to page large Ogg packets).
    const QStringList files = MakeFiles(folder, big, 100, {"a.flac", "b.ogg", "f.m4a", "g.wv", "h.wma", "j.wav"});
    ASSERT_EQ(files.size(), 6) << "an encoder or mutagen is missing: tools/deps.sh installs them";
    if (!ResetPeak())
        GTEST_SKIP() << "this kernel cannot reset the peak memory of a process";
    const qint64 before = Status("VmRSS:");
    for (const QString& path : files) {
        TMP3File file;
        file.Path = path;
        TMP3Scanner::ReadFile(file, QFile::encodeName(path));
        EXPECT_EQ(file.Pictures, 2) << path.toStdString();
        EXPECT_EQ(file.Title, "Title") << path.toStdString();
    }
    const qint64 peak = Status("VmHWM:");
    EXPECT_LT(peak - before, 4 << 20) << "a picture of " << big << " bytes was read";
}

// The bytes of a view.
QByteArray ViewBytes(const AudioFormats::TTagView& view)
{
    QByteArray bytes(view.Size(), '\0');
    return view.ReadAt(0, bytes.data(), bytes.size()) == bytes.size() ? bytes : QByteArray();
}

TEST_F(AudioPictures, AFlacBlockLeftOutPassesTheLastBlockFlagOn)
{
    const auto block = [](int type, const QByteArray& body) {
        return Bytes({type, int(body.size() >> 16) & 0xFF, int(body.size() >> 8) & 0xFF, int(body.size()) & 0xFF}) + body;
    };
    const auto le32 = [](int n) { return Bytes({n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF, (n >> 24) & 0xFF}); };
    const QByteArray be32 = Bytes({0, 0, 0, 3});
    const QByteArray comments = le32(1) + "v" + le32(1) + le32(7) + "TITLE=x";
    const QByteArray picture = be32 + Bytes({0, 0, 0, 9}) + "image/png" + QByteArray(20, '\0') + Bytes({0, 0, 0, 100}) +
                               QByteArray(100, 'p');
    const QByteArray head = "fLaC" + block(0, QByteArray(34, '\1'));
    const QByteArray file = head + block(4, comments) + block(6 | 0x80, picture) + "AUDIO";
    const Mp3::TMemorySource source(file.constData(), file.size());
    struct
    {
        bool Keep;
        qint64 MaxPicture;
        QByteArray View;
    } cases[] = {
        {false, 1000, head + block(4 | 0x80, comments) + "AUDIO"},  // a scan
        {true, 1000, file},                                          // the cover is read
        {true, 99, head + block(4 | 0x80, comments) + "AUDIO"},      // the cover is over the limit
    };
    for (const auto& c : cases) {
        AudioFormats::TTagLimits limits;
        limits.KeepPicture = c.Keep;
        limits.MaxPicture = c.MaxPicture;
        AudioFormats::TTagView view(source);
        AudioFormats::WalkTags(AudioFormats::TKind::Flac, source, limits, view);
        EXPECT_EQ(ViewBytes(view), c.View) << c.Keep << " " << c.MaxPicture;
        EXPECT_EQ(view.HiddenPictures, c.View == file ? 0 : 1);
    }
}

QStringList Messages;

TEST_F(AudioPictures, ATagThatCannotBeWalkedIsLeftOutWholeAndTheScanSaysSo)
{
    // An unsynchronised ID3v2.3 tag of 2 MiB in front of a FLAC stream whose
    // own comments name the title: the tag is left out, the rest is read.
    QTemporaryDir folder;
    const QString wav = folder.filePath("tone.wav"), flac = folder.filePath("a.flac");
    WriteWav(wav, 0.5, 44100, 1);
    ASSERT_EQ(RunProgram("/usr/bin/flac", {"--silent", "-f", "-T", "TITLE=Own title", "-o", flac, wav}), 0);
    QFile f(flac);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray stream = f.readAll();
    f.close();
    const QByteArray frames = Id3v2Frame(3, "TIT2", QByteArray("\0Tag title")) + QByteArray(2 << 20, 'x');
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Id3v2Tag(3, frames, 0x80) + stream);
    f.close();

    Messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        Messages << m;
    });
    TMP3File file;
    file.Path = flac;
    TMP3Scanner::ReadFile(file, QFile::encodeName(flac));
    qInstallMessageHandler(previous);
    EXPECT_EQ(file.Format, "FLAC");
    EXPECT_EQ(file.DurationMs, 500);
    EXPECT_EQ(file.Title, "Own title");
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages.front().contains("Tags left out")) << Messages.front().toStdString();
    EXPECT_TRUE(Messages.front().contains(flac)) << Messages.front().toStdString();
}

} // namespace
