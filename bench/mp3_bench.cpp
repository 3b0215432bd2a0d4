// The MP3 scanner over 10,000 small files (copies of a few short lame files
// in 100 folders) with a warm cache, beside a TagLib-based reader that walks
// the same tree and reads the same tags and stream data. Reports files/s.

#include "mp3/cMp3Scanner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <taglib/mpegfile.h>
#include <taglib/tag.h>

namespace {

constexpr int Folders = 100, FilesPerFolder = 100, Files = Folders * FilesPerFolder;

// The tree, made once: lame files of half a second (CBR, VBR, tagged).
const QString& Corpus()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        QByteArray wav;
        const int rate = 44100, frames = rate / 2;
        QByteArray data(frames * 4, '\0');
        for (int i = 0; i < frames; ++i)
            data[i * 4 + 1] = char((i * 7) & 0x3F);
        auto le = [](quint32 v, int n) { QByteArray b; for (int i = 0; i < n; ++i) b += char(v >> (8 * i)); return b; };
        wav = "RIFF" + le(36 + quint32(data.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(2, 2) + le(rate, 4) +
              le(rate * 4, 4) + le(4, 2) + le(16, 2) + "data" + le(quint32(data.size()), 4) + data;
        const QString wavPath = dir.filePath("tone.wav");
        QFile f(wavPath);
        if (!f.open(QIODevice::WriteOnly) || f.write(wav) != wav.size())
            return false;
        f.close();
        const QList<QStringList> variants = {
            {"-b", "128"},
            {"-V", "4"},
            {"-b", "64", "--tt", "A Title", "--ta", "An Artist", "--tl", "An Album", "--ty", "2001", "--tn", "3",
             "--tg", "Rock", "--add-id3v2"},
        };
        QList<QByteArray> samples;
        for (const QStringList& args : variants) {
            const QString out = dir.filePath("sample.mp3");
            if (QProcess::execute("/usr/bin/lame", QStringList{"--quiet"} + args + QStringList{wavPath, out}) != 0)
                return false;
            QFile s(out);
            s.open(QIODevice::ReadOnly);
            samples << s.readAll();
        }
        for (int d = 0; d < Folders; ++d) {
            const QString folder = dir.filePath(QStringLiteral("tree/%1").arg(d, 3, 10, QLatin1Char('0')));
            QDir().mkpath(folder);
            for (int i = 0; i < FilesPerFolder; ++i) {
                QFile file(folder + QStringLiteral("/%1.mp3").arg(i, 3, 10, QLatin1Char('0')));
                if (!file.open(QIODevice::WriteOnly))
                    return false;
                file.write(samples[(d + i) % samples.size()]);
            }
        }
        return true;
    }();
    static const QString root = made ? dir.filePath("tree") : QString();
    return root;
}

void Scan(benchmark::State& state, int threads)
{
    if (Corpus().isEmpty()) {
        state.SkipWithError("lame could not make the files");
        return;
    }
    TMP3Scanner scanner;
    scanner.ShowDialog = false;
    scanner.ReadThreads = threads;
    for (auto _ : state) {
        TMP3Folder root;
        root.Path = Corpus();
        if (scanner.ScanFolder(&root, true) != Files)
            state.SkipWithError("not every file was found");
        benchmark::DoNotOptimize(root.Entries.data());
    }
    state.counters["files/s"] = benchmark::Counter(Files, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Mp3Scanner(benchmark::State& state) { Scan(state, 2); }
void BM_Mp3ScannerOneThread(benchmark::State& state) { Scan(state, 1); }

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
            if (!entry.is_regular_file() || entry.path().extension() != ".mp3")
                continue;
            TagLib::MPEG::File file(entry.path().c_str(), true, TagLib::AudioProperties::Average);
            if (const TagLib::Tag* tag = file.tag()) {
                total += tag->title().size() + tag->artist().size() + tag->album().size() + tag->comment().size() +
                         tag->genre().size() + tag->year() + tag->track();
            }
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

BENCHMARK(BM_Mp3Scanner)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_Mp3ScannerOneThread)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_TagLibReader)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime()->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
