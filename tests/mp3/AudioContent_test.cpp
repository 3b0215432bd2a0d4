// Files of every format the scanner reads besides MP3, made at test time by
// ffmpeg, opusenc, flac and a few hand-made bytes: the reader is chosen by
// the bytes (an .ogg holding Opus is Opus), every format gives its real
// codec and length, a file no reader reads says so and gets no MP3 values,
// and several values of one field read alike in every format.

#include "Mp3Files.h"
#include "mp3/cAudioFormats.h"
#include "mp3/cMp3Reader.h"
#include "mp3/cMp3Scanner.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace Mp3Files;

namespace {

// One format to make: the file's name, the program and arguments that make it, and the format,
// rate and channels the reader must report for it.
struct TMadeFile
{
    const char* Name;
    const char* Program;  // empty: hand-made bytes
    // SetUpTestSuite replaces these placeholders in each argument before the program runs.
    QStringList Args;     // %in and %out stand for the WAV file and the file made
    const char* Format;
    int SampleRate;
    int Channels;
};

const QString Ffmpeg = QStringLiteral("/usr/bin/ffmpeg");
// The start shared by the ffmpeg commands: only errors printed, the output overwritten, the WAV as
// input.
const QStringList In = {"-v", "error", "-y", "-i", "%in"};

const std::vector<TMadeFile>& MadeFiles()
{
    static const std::vector<TMadeFile> files = {
        {"opus-in.ogg", "/usr/bin/opusenc", {"--quiet", "%in", "%out"}, "Opus", 48000, 2},
        {"flac-in.oga", "/usr/bin/flac", {"--silent", "--ogg", "-f", "-o", "%out", "%in"}, "FLAC", 48000, 2},
        {"speex-in.ogg", "/usr/bin/ffmpeg", In + QStringList{"-c:a", "libspeex", "-ar", "16000", "-ac", "1", "-f", "ogg", "%out"}, "Speex", 16000, 1},
        {"a.spx", "/usr/bin/ffmpeg", In + QStringList{"-c:a", "libspeex", "-ar", "16000", "-ac", "1", "%out"}, "Speex", 16000, 1},
        {"a.wma", "/usr/bin/ffmpeg", In + QStringList{"-c:a", "wmav2", "%out"}, "WMA", 48000, 2},
        {"a.tta", "/usr/bin/ffmpeg", In + QStringList{"-c:a", "tta", "%out"}, "TrueAudio", 48000, 2},
        {"a.m4b", "/usr/bin/ffmpeg", In + QStringList{"-c:a", "aac", "-f", "ipod", "%out"}, "AAC", 48000, 2},
        {"a.mp4", "/usr/bin/ffmpeg", In + QStringList{"-c:a", "aac", "%out"}, "AAC", 48000, 2},
        {"a.3g2", "/usr/bin/ffmpeg", In + QStringList{"-c:a", "aac", "-ar", "44100", "-f", "3g2", "%out"}, "AAC", 44100, 2},
        {"a.aifc", "/usr/bin/ffmpeg", In + QStringList{"-c:a", "pcm_s16le", "-f", "aiff", "%out"}, "AIFF-C", 48000, 2},
        {"alac.m4a", "/usr/bin/ffmpeg", In + QStringList{"-c:a", "alac", "%out"}, "ALAC", 48000, 2},
        {"ac3.m4a", "/usr/bin/ffmpeg", In + QStringList{"-c:a", "ac3", "-f", "mp4", "%out"}, "AC-3", 48000, 2},
        {"eac3.m4a", "/usr/bin/ffmpeg", In + QStringList{"-c:a", "eac3", "-f", "mp4", "%out"}, "E-AC-3", 48000, 2},
        {"flac.m4a", "/usr/bin/ffmpeg", In + QStringList{"-c:a", "flac", "-strict", "-2", "-f", "mp4", "%out"}, "FLAC", 48000, 2},
        {"opus.m4a", "/usr/bin/ffmpeg", In + QStringList{"-c:a", "libopus", "-strict", "-2", "-f", "mp4", "%out"}, "Opus", 48000, 2},
        {"a.mpc", "", {}, "Musepack", 44100, 2},
        {"a.flac", "/usr/bin/flac", {"--silent", "-f", "-o", "%out", "%in"}, "FLAC", 48000, 2},
        {"a.ogg", "/usr/bin/oggenc", {"-Q", "-o", "%out", "%in"}, "Ogg Vorbis", 48000, 2},
        {"a.opus", "/usr/bin/opusenc", {"--quiet", "%in", "%out"}, "Opus", 48000, 2},
        {"a.wv", "/usr/bin/wavpack", {"-q", "-y", "%in", "-o", "%out"}, "WavPack", 48000, 2},
        {"a.wav", "/bin/cp", {"%in", "%out"}, "WAV", 48000, 2},
        {"a.aiff", "/usr/bin/ffmpeg", In + QStringList{"%out"}, "AIFF", 48000, 2},
        {"a.mp3", "/usr/bin/lame", {"--quiet", "-b", "128", "%in", "%out"}, "MP3", 48000, 2},
    };
    return files;
}

// A Musepack SV7 stream header for 50 frames of 1152 samples at 44100 Hz
// (the last half frame not played: 1.293 s), then stand-in frame bytes.
QByteArray Musepack()
{
    // A 56-byte header whose frame count, 50, is written little-endian at offset 4. 50 × 1152 =
    // 57600 samples, less a half frame of 576 gives 57024, and 57024 / 44100 ≈ 1.293 s, within the
    // 150 ms the length checks allow.
    QByteArray header("MP+\x07", 4);
    header += QByteArray(52, '\0');
    qToLittleEndian<quint32>(50, header.data() + 4);
    return header + QByteArray(20000, '\x55');
}

// Files that no reader reads, whatever their names say.
const QList<QPair<QString, QByteArray>>& JunkFiles()
{
    // Each name points to a reader whose expected bytes are absent. empty.wma is zero bytes long,
    // and the sizes are checked against what the scanner reports.
    static const QList<QPair<QString, QByteArray>> junk = {
        {"junk.flac", QByteArray(3000, '\x11')},
        {"junk.m4a", QByteArray("\0\0\0\x10" "ftypM4A " "\0\0\0\0", 16) + QByteArray(500, '\x22')},
        {"theora.ogg", QByteArray("OggS\0\x02", 6) + QByteArray(20, '\0') + '\x01' + '\x2A' + "\x80theora" +
                           QByteArray(40, '\0')},
        {"empty.wma", QByteArray()},
        {"text.aifc", QByteArray("not audio at all\n")},
    };
    return junk;
}

// The files are made once into a temporary folder that all tests share. Made turns false if any
// program fails or any write falls short, and Missing names the made files whose program failed.
class AudioContent : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Removing the QTemporaryDir in TearDownTestSuite deletes the folder with every file in
        // it.
        Folder = new QTemporaryDir;
        const QString wav = Folder->filePath("tone.wav.in");
        // One 1.3 s, 48 kHz stereo tone is the source of every made file, hence the expected
        // length near 1300 ms and 48000 Hz unless the arguments resample.
        WriteWav(wav, 1.3, 48000, 2);
        QDir().mkpath(Folder->filePath("music"));
        // Made starts true and is only ever ANDed. The loop goes on after a failure, so Missing
        // lists every file that could not be made.
        Made = true;
        for (const TMadeFile& f : MadeFiles()) {
            const QString out = Folder->filePath("music/" + QString::fromLatin1(f.Name));
            // An empty Program means hand-made bytes: the Musepack stream is written instead of
            // running a program.
            if (!*f.Program) {
                QFile file(out);
                Made = Made && file.open(QIODevice::WriteOnly) && file.write(Musepack()) > 0;
                continue;
            }
            QStringList args = f.Args;
            args.replaceInStrings("%in", wav).replaceInStrings("%out", out);
            // A nonzero result from the program counts as the file not being made.
            if (RunProgram(QString::fromLatin1(f.Program), args) != 0) {
                Missing << f.Name;
                Made = false;
            }
        }
        for (const auto& [name, bytes] : JunkFiles()) {
            QFile file(Folder->filePath("music/" + name));
            // A short or failed write of a junk file also makes Made false.
            Made = Made && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        }
    }
    static void TearDownTestSuite()
    {
        delete Folder;
        // Missing is emptied so that a repeated run of the suite does not report stale names.
        Missing.clear();
    }

    // The scanner's ReadFile fills the file's values; Path is set first, and ReadFile gets the
    // same path encoded as file-system bytes.
    static TMP3File Read(const QString& name)
    {
        TMP3File file;
        file.Path = Folder->filePath("music/" + name);
        TMP3Scanner::ReadFile(file, QFile::encodeName(file.Path));
        return file;
    }

    static inline QTemporaryDir* Folder = nullptr;
    static inline bool Made = false;
    static inline QStringList Missing;
};

} // namespace

TEST_F(AudioContent, EveryFormatGivesItsCodecAndLength)
{
    // The failure message names every file whose program failed.
    ASSERT_TRUE(Made) << "not made: " << Missing.join(", ").toStdString() << " (tools/deps.sh installs the encoders)";
    for (const TMadeFile& f : MadeFiles()) {
        SCOPED_TRACE(f.Name);
        const TMP3File file = Read(QString::fromLatin1(f.Name));
        EXPECT_FALSE(file.Unreadable);
        EXPECT_EQ(file.Format, f.Format);
        EXPECT_EQ(file.SampleRate, f.SampleRate);
        // Channels are compared for every format except MP3.
        if (file.Format != QLatin1String("MP3"))
            EXPECT_EQ(file.Channels, f.Channels);
        // 1300 ± 150 ms allows for encoder padding and the 1.293 s Musepack stream.
        EXPECT_NEAR(double(file.DurationMs), 1300.0, 150.0);
        EXPECT_GT(file.Bitrate, 0);
        EXPECT_EQ(file.Genre, -1);  // none of the files names a genre
        EXPECT_EQ(file.GenreName(), "");
    }
}

TEST_F(AudioContent, AFileNoReaderReadsSaysSoAndGetsNoMp3Values)
{
    ASSERT_TRUE(Made);
    for (const auto& [name, bytes] : JunkFiles()) {
        SCOPED_TRACE(name.toStdString());
        const TMP3File file = Read(name);
        // An unreadable file gets no format, bitrate or length, but its size is still the real
        // byte count.
        EXPECT_TRUE(file.Unreadable);
        EXPECT_EQ(file.Format, "");
        EXPECT_EQ(file.Bitrate, 0);
        EXPECT_EQ(file.DurationMs, 0);
        EXPECT_EQ(file.Size, bytes.size());
        EXPECT_EQ(file.TypeText(), "Could not be read");
        EXPECT_EQ(file.LengthText(), "");
    }
}

TEST_F(AudioContent, TheReaderIsChosenByTheBytes)
{
    ASSERT_TRUE(Made);
    using AudioFormats::TKind;
    const struct
    {
        const char* name;
        TKind kind;
    } cases[] = {{"opus-in.ogg", TKind::Opus},    {"flac-in.oga", TKind::OggFlac}, {"speex-in.ogg", TKind::Speex},
                 {"a.ogg", TKind::Vorbis},        {"a.wma", TKind::Asf},           {"a.mpc", TKind::Mpc},
                 {"a.tta", TKind::TrueAudio},     {"a.3g2", TKind::Mp4},           {"a.aifc", TKind::Aiff},
                 {"theora.ogg", TKind::None},     {"junk.flac", TKind::None},      {"text.aifc", TKind::None}};
    for (const auto& c : cases) {
        QFile file(Folder->filePath(QStringLiteral("music/") + c.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        const QByteArray bytes = file.readAll();
        const Mp3::TMemorySource source(bytes.constData(), bytes.size());
        const QByteArray name(c.name);
        // The kind guessed from the name is only a hint: the content decides, and the table
        // includes names that point elsewhere.
        EXPECT_EQ(AudioFormats::KindOfContent(source, AudioFormats::KindOfName(name.constData(), size_t(name.size()))),
                  c.kind)
            << c.name;
    }
    // ID3v2 tags in front of a FLAC stream are passed over.
    const QByteArray tagged = Id3v2(3, {{"TIT2", Text(0, "x")}}) + "fLaC" + QByteArray(40, '\0');
    EXPECT_EQ(AudioFormats::KindOfContent(Mp3::TMemorySource(tagged.constData(), tagged.size()), TKind::Mp4), TKind::Flac);
}

TEST_F(AudioContent, SeveralValuesAndLongTextsReadAlikeInEveryFormat)
{
    // The script picks the tag scheme by the kind mutagen finds: MP4 atoms, WavPack keys, ID3
    // frames for AIFF, WAVE and TrueAudio, and plain keys for the rest.
    ASSERT_TRUE(Made);
    // mutagen writes two artists, two genres and a title of 5000 characters.
    const char* const script = R"py(
import sys, mutagen
from mutagen.id3 import TIT2, TPE1, TCON
for path in sys.argv[1:]:
    f = mutagen.File(path)
    kind = type(f).__name__
    if kind == "MP4":
        f["\xa9ART"] = ["Ann", "Bo"]; f["\xa9nam"] = "x" * 5000; f["\xa9gen"] = ["Rock", "Zeuhl"]
    elif kind == "WavPack":
        if f.tags is None: f.add_tags()
        f["Artist"] = ["Ann", "Bo"]; f["Title"] = "x" * 5000; f["Genre"] = ["Rock", "Zeuhl"]
    elif kind in ("AIFF", "WAVE", "TrueAudio"):
        if f.tags is None: f.add_tags()
        f.tags.add(TPE1(encoding=3, text=["Ann", "Bo"])); f.tags.add(TIT2(encoding=3, text=["x" * 5000]))
        f.tags.add(TCON(encoding=3, text=["Rock", "Zeuhl"]))
    else:
        f["artist"] = ["Ann", "Bo"]; f["title"] = "x" * 5000; f["genre"] = ["Rock", "Zeuhl"]
    f.save()
)py";
    // (WMA is left out: the linked TagLib reads one author of an ASF file,
    // and its genres not in the order they were written.)
    QStringList names = {"a.flac", "a.ogg", "a.opus", "flac-in.oga", "a.wv", "a.m4b", "a.aiff", "a.tta"};
    QDir().mkpath(Folder->filePath("tagged"));
    QStringList paths;
    for (const QString& name : names) {
        paths << Folder->filePath("tagged/" + name);
        // QFile::copy does not overwrite an existing file, so any copy left from an earlier run is
        // removed first.
        QFile::remove(paths.back());
        ASSERT_TRUE(QFile::copy(Folder->filePath("music/" + name), paths.back())) << name.toStdString();
    }
    QByteArray err;
    // One run tags every copied file, and its standard error is shown if it fails.
    ASSERT_EQ(RunProgram("/usr/bin/python3", QStringList{"-c", script} + paths, nullptr, &err), 0) << err.toStdString();
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        TMP3File file;
        file.Path = path;
        TMP3Scanner::ReadFile(file, QFile::encodeName(path));
        // Both artists come back joined by "; ", as do the genres below.
        EXPECT_EQ(file.Artist, "Ann; Bo");
        // The 5000-character title comes back cut to MaxTextLength.
        EXPECT_EQ(file.Title.size(), Mp3::MaxTextLength);
        EXPECT_EQ(file.GenreName(), "Rock; Zeuhl");
        EXPECT_EQ(file.Genre, 17);
    }
}

// The command line over a folder of one file of every format: each file's
// real format and length, the MPEG fields for MP3 only, and the files no
// reader reads named as such.
TEST_F(AudioContent, ScanJsonGivesEveryFilesFormatAndLength)
{
    ASSERT_TRUE(Made);
    const TCliRun run = Cli({"scan", Folder->filePath("music"), "--json"});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    const QJsonArray files = QJsonDocument::fromJson(run.Out.toUtf8()).array();
    // One entry for each file in the folder, made and junk alike.
    ASSERT_EQ(files.size(), int(MadeFiles().size() + JunkFiles().size()));
    QHash<QString, QJsonObject> byPath;
    for (const QJsonValue& v : files)
        byPath.insert(v.toObject()["path"].toString(), v.toObject());
    for (const TMadeFile& f : MadeFiles()) {
        SCOPED_TRACE(f.Name);
        const QJsonObject o = byPath.value(QString::fromLatin1(f.Name));
        EXPECT_EQ(o["format"].toString(), f.Format);
        EXPECT_NEAR(o["durationMs"].toDouble(), 1300.0, 150.0);
        EXPECT_FALSE(o.contains("error"));
        const bool mp3 = QLatin1String(f.Format) == QLatin1String("MP3");
        // The MPEG fields appear only for MP3.
        for (const char* key : {"version", "layer", "channelMode"})
            EXPECT_EQ(o.contains(key), mp3) << key;
    }
    for (const auto& [name, bytes] : JunkFiles()) {
        SCOPED_TRACE(name.toStdString());
        const QJsonObject o = byPath.value(name);
        EXPECT_EQ(o["format"].toString(), "");
        EXPECT_EQ(o["durationMs"].toInt(), 0);
        // The junk files get an error text and no MPEG fields, where the made files have no error
        // at all.
        EXPECT_EQ(o["error"].toString(), "The file could not be read");
        EXPECT_FALSE(o.contains("version"));
    }
}
