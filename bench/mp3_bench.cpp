// The MP3 scanner over 10,000 small files (copies of a few short lame files
// in 100 folders) with a warm cache, beside a TagLib-based reader that walks
// the same tree and reads the same tags and stream data. Then the same over
// a mixed tree (MP3, FLAC, Ogg Vorbis, Opus, AAC: 2,000 files), where the
// scanner reads all but MP3 through TagLib. Reports files/s.

#include "mp3/cMp3Scanner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <taglib/fileref.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>
#include <taglib/tag.h>

namespace {

// 100 folders of 100 files each make 10,000 files.
constexpr int Folders = 100, FilesPerFolder = 100, Files = Folders * FilesPerFolder;

// The tree, made once: lame files of half a second (CBR, VBR, tagged).
const QString& Corpus()
{
    // The directory and the built flag are function-local statics, so the tree is made on the
    // first call and kept for the whole process.
    static QTemporaryDir dir;
    static const bool made = [] {
        QByteArray wav;
        // Half a second at 44,100 Hz is 22,050 frames. At 4 bytes per frame (two 16-bit channels)
        // that is 88,200 bytes of data.
        const int rate = 44100, frames = rate / 2;
        QByteArray data(frames * 4, '\0');
        for (int i = 0; i < frames; ++i)
            data[i * 4 + 1] = char((i * 7) & 0x3F);
        // Writes the n low bytes of v, lowest first: le(16, 2) gives 0x10 0x00.
        auto le = [](quint32 v, int n) { QByteArray b; for (int i = 0; i < n; ++i) b += char(v >> (8 * i)); return b; };
        // A standard PCM WAV header. The RIFF size is 36 plus the data size, the fmt chunk is 16
        // bytes, and the fields are format 1, 2 channels, the sample rate, byte rate rate * 4,
        // block align 4 and 16 bits per sample.
        wav = "RIFF" + le(36 + quint32(data.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(2, 2) + le(rate, 4) +
              le(rate * 4, 4) + le(4, 2) + le(16, 2) + "data" + le(quint32(data.size()), 4) + data;
        const QString wavPath = dir.filePath("tone.wav");
        QFile f(wavPath);
        // Any failure makes the lambda return false. The root is then empty and every benchmark
        // using it skips.
        if (!f.open(QIODevice::WriteOnly) || f.write(wav) != wav.size())
            return false;
        f.close();
        // Three encodings: constant 128 kbit/s, VBR quality 4, and constant 64 kbit/s with title,
        // artist, album, year, track and genre tags plus --add-id3v2.
        const QList<QStringList> variants = {
            {"-b", "128"},
            {"-V", "4"},
            {"-b", "64", "--tt", "A Title", "--ta", "An Artist", "--tl", "An Album", "--ty", "2001", "--tn", "3",
             "--tg", "Rock", "--add-id3v2"},
        };
        QList<QByteArray> samples;
        for (const QStringList& args : variants) {
            // Each variant overwrites the same sample.mp3, and its bytes are read into memory
            // before the next encoding.
            const QString out = dir.filePath("sample.mp3");
            // QProcess::execute returns the exit code. Any nonzero result, including a missing
            // program, aborts the build.
            if (QProcess::execute("/usr/bin/lame", QStringList{"--quiet"} + args + QStringList{wavPath, out}) != 0)
                return false;
            QFile s(out);
            s.open(QIODevice::ReadOnly);
            samples << s.readAll();
        }
        for (int d = 0; d < Folders; ++d) {
            // Folder names are padded to three digits, for example tree/007.
            const QString folder = dir.filePath(QStringLiteral("tree/%1").arg(d, 3, 10, QLatin1Char('0')));
            QDir().mkpath(folder);
            for (int i = 0; i < FilesPerFolder; ++i) {
                QFile file(folder + QStringLiteral("/%1.mp3").arg(i, 3, 10, QLatin1Char('0')));
                if (!file.open(QIODevice::WriteOnly))
                    return false;
                // The three samples rotate by (d + i) % 3: folder 1, file 1 gets the tagged
                // variant.
                file.write(samples[(d + i) % samples.size()]);
            }
        }
        return true;
    }();
    // The root is left empty when building failed, which Scan and the TagLib readers check.
    static const QString root = made ? dir.filePath("tree") : QString();
    return root;
}

// 20 folders of 100 files each make 2,000 files.
constexpr int MixedFolders = 20, MixedFiles = MixedFolders * 100;

// The mixed tree, made once from one tone by each encoder.
const QString& MixedCorpus()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        const QString wav = dir.filePath("tone.wav");
        // Decodes the first file of the MP3 tree back to WAV, so this tree depends on Corpus being
        // built first.
        if (QProcess::execute("/usr/bin/lame", {"--quiet", "--decode", QDir(Corpus()).filePath("000/000.mp3"), wav}) != 0)
            return false;
        // The first entry of each command is the program. %in and %out are placeholders for the
        // input and output paths.
        const QList<QPair<QString, QStringList>> encoders = {
            {"mp3", {"/usr/bin/lame", "--quiet", "-V", "4", "--tt", "T", "--ta", "A", "%in", "%out"}},
            {"flac", {"/usr/bin/flac", "--silent", "-f", "-T", "TITLE=T", "-T", "ARTIST=A", "-o", "%out", "%in"}},
            {"ogg", {"/usr/bin/oggenc", "-Q", "-t", "T", "-a", "A", "-o", "%out", "%in"}},
            {"opus", {"/usr/bin/opusenc", "--quiet", "--title", "T", "--artist", "A", "%in", "%out"}},
            {"m4a", {"/usr/bin/ffmpeg", "-v", "error", "-y", "-i", "%in", "-metadata", "title=T", "%out"}},
        };
        QList<QPair<QString, QByteArray>> samples;
        for (const auto& [extension, command] : encoders) {
            const QString out = dir.filePath("sample." + extension);
            QStringList args = command.mid(1);
            // replaceInStrings substitutes inside every argument, so "%in" and "%out" become the
            // real paths wherever they appear.
            args.replaceInStrings("%in", wav).replaceInStrings("%out", out);
            if (QProcess::execute(command.first(), args) != 0)
                return false;
            QFile f(out);
            f.open(QIODevice::ReadOnly);
            samples.append({extension, f.readAll()});
        }
        for (int d = 0; d < MixedFolders; ++d) {
            const QString folder = dir.filePath(QStringLiteral("tree/%1").arg(d, 3, 10, QLatin1Char('0')));
            QDir().mkpath(folder);
            for (int i = 0; i < MixedFiles / MixedFolders; ++i) {
                // The five samples rotate by (d + i) % 5: folder 0, file 3 gets the Opus sample.
                const auto& [extension, bytes] = samples[(d + i) % samples.size()];
                // The file keeps its encoder's extension, for example 003.opus.
                QFile file(folder + QStringLiteral("/%1.").arg(i, 3, 10, QLatin1Char('0')) + extension);
                if (!file.open(QIODevice::WriteOnly))
                    return false;
                file.write(bytes);
            }
        }
        return true;
    }();
    static const QString root = made ? dir.filePath("tree") : QString();
    return root;
}

void Scan(benchmark::State& state, const QString& tree, int files, int threads)
{
    // An empty tree means the corpus could not be built.
    if (tree.isEmpty()) {
        state.SkipWithError("the encoders could not make the files");
        return;
    }
    TMP3Scanner scanner;
    scanner.ShowDialog = false;
    // Called with two read threads or one, to compare the two.
    scanner.ReadThreads = threads;
    for (auto _ : state) {
        // Each iteration scans into a new folder object, so nothing found by the previous scan is
        // kept.
        TMP3Folder root;
        root.Path = tree;
        // The scanner's returned count must equal the number of files written, or the run is
        // marked with an error.
        if (scanner.ScanFolder(&root, true) != files)
            state.SkipWithError("not every file was found");
        benchmark::DoNotOptimize(root.Entries.data());
    }
    // With kIsIterationInvariantRate, the counter reports files per second of measured time.
    state.counters["files/s"] = benchmark::Counter(files, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Mp3Scanner(benchmark::State& state) { Scan(state, Corpus(), Files, 2); }
void BM_Mp3ScannerOneThread(benchmark::State& state) { Scan(state, Corpus(), Files, 1); }
void BM_MixedScanner(benchmark::State& state) { Scan(state, MixedCorpus(), MixedFiles, 2); }
void BM_MixedScannerOneThread(benchmark::State& state) { Scan(state, MixedCorpus(), MixedFiles, 1); }

// TagLib alone on the mixed tree: every file through FileRef, with the same
// values (tags, album artist and disc from the property map, stream data).
void BM_MixedTagLib(benchmark::State& state)
{
    if (MixedCorpus().isEmpty()) {
        state.SkipWithError("the encoders could not make the files");
        return;
    }
    // encodeName gives the path in local 8-bit encoding for std::filesystem.
    const std::string root = QFile::encodeName(MixedCorpus()).toStdString();
    for (auto _ : state) {
        int count = 0;
        qint64 total = 0;
        // Walks every folder, and directories are skipped.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file())
                continue;
            // FileRef chooses the reader from the file. true asks for audio properties, read at
            // Average accuracy.
            TagLib::FileRef file(entry.path().c_str(), true, TagLib::AudioProperties::Average);
            if (const TagLib::Tag* tag = file.tag())
                total += tag->title().size() + tag->artist().size() + tag->album().size() + tag->comment().size() +
                         tag->genre().size() + tag->year() + tag->track();
            // The property map is read only when the file was opened.
            if (!file.isNull())
                total += file.file()->properties().size();
            if (const TagLib::AudioProperties* p = file.audioProperties())
                total += p->bitrate() + p->sampleRate() + p->channels() + p->lengthInMilliseconds();
            // Every regular file is counted, even one TagLib could not open, so the count checks
            // the walk rather than the reads.
            ++count;
        }
        if (count != MixedFiles)
            state.SkipWithError("not every file was found");
        benchmark::DoNotOptimize(total);
    }
    state.counters["files/s"] = benchmark::Counter(MixedFiles, benchmark::Counter::kIsIterationInvariantRate);
}

// The same walk and the same values through TagLib.
void BM_TagLibReader(benchmark::State& state)
{
    if (Corpus().isEmpty()) {
        state.SkipWithError("lame could not make the files");
        return;
    }
    const std::string root = QFile::encodeName(Corpus()).toStdString();
    for (auto _ : state) {
        int count = 0;
        qint64 total = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            // Only .mp3 files are read.
            if (!entry.is_regular_file() || entry.path().extension() != ".mp3")
                continue;
            TagLib::MPEG::File file(entry.path().c_str(), true, TagLib::AudioProperties::Average);
            if (const TagLib::Tag* tag = file.tag()) {
                total += tag->title().size() + tag->artist().size() + tag->album().size() + tag->comment().size() +
                         tag->genre().size() + tag->year() + tag->track();
            }
            // Every value read is added to total, and DoNotOptimize(total) keeps the reads from
            // being dropped.
            if (const TagLib::MPEG::Properties* p = file.audioProperties())
                total += p->bitrate() + p->sampleRate() + int(p->channelMode()) + p->lengthInMilliseconds() +
                         int(p->version()) + p->layer();
            ++count;
        }
        if (count != Files)
            state.SkipWithError("not every file was found");
        benchmark::DoNotOptimize(total);
    }
    state.counters["files/s"] = benchmark::Counter(Files, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

// UseRealTime reports wall time, and MeasureProcessCPUTime counts the CPU of every thread in the
// process, the scanner's read threads included.
BENCHMARK(BM_Mp3Scanner)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_Mp3ScannerOneThread)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_TagLibReader)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_MixedScanner)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_MixedScannerOneThread)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_MixedTagLib)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime()->UseRealTime();

int main(int argc, char** argv)
{
    // The Qt application object exists before any corpus is built or scanned.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
