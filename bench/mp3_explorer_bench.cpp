// The MP3 explorer's list of one folder of 10,000 files (copies of a short
// lame file), warm cache, offscreen: the time from Refresh to the first rows
// in the list, to the whole list shown, and the longest stretch in which the
// window's thread did not get back to its event loop (a frozen window).

#include "Music/cMusicData.h"
#include "mp3/cMp3Explorer.h"
#include "mp3/fMp3Explorer.h"
#include "platform/cSettingsStore.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>

namespace {

constexpr int Files = 10000;

// The folder, made once.
QString Corpus()
{
    // A function-local static, so the folder is made on the first call and shared by every later
    // call; QTemporaryDir removes it when the program exits.
    static QTemporaryDir dir;
    // The lambda runs once, on the first call; any failed step returns false, and Corpus then
    // returns an empty string on every call.
    static const bool made = [] {
        // Half a second of 16-bit stereo at 44,100 Hz: 22,050 frames of 4 bytes each, so the data
        // is 88,200 bytes.
        const int rate = 44100, frames = rate / 2;
        // Starts as silence; the loop below sets only the second byte of each frame, the high byte
        // of the first channel's sample.
        QByteArray data(frames * 4, '\0');
        for (int i = 0; i < frames; ++i)
            data[i * 4 + 1] = char((i * 7) & 0x3F);
        // Writes v as n little-endian bytes, the byte order of the WAV header fields; for example
        // le(16, 2) gives the bytes 0x10 0x00.
        auto le = [](quint32 v, int n) { QByteArray b; for (int i = 0; i < n; ++i) b += char(v >> (8 * i)); return b; };
        QFile wav(dir.filePath("tone.wav"));
        if (!wav.open(QIODevice::WriteOnly))
            return false;
        // A RIFF/WAVE PCM header: RIFF size 36 plus the data size, a 16-byte fmt chunk, format 1,
        // 2 channels, the rate, byte rate rate * 4, block align 4 and 16 bits; then the data
        // chunk.
        wav.write("RIFF" + le(36 + quint32(data.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(2, 2) +
                  le(rate, 4) + le(rate * 4, 4) + le(4, 2) + le(16, 2) + "data" + le(quint32(data.size()), 4) + data);
        wav.close();
        const QString sample = dir.filePath("sample.mp3");
        // QProcess::execute gives lame's exit code, or a negative value if it could not start, so
        // any result but 0 means no sample file.
        if (QProcess::execute("/usr/bin/lame", {"--quiet", "-b", "128", "--tt", "A Title", "--ta", "An Artist",
                                                "--tl", "An Album", "--ty", "2001", "--tn", "3", "--tg", "Rock",
                                                wav.fileName(), sample}) != 0)
            return false;
        QDir().mkpath(dir.filePath("list"));
        for (int i = 0; i < Files; ++i)
            if (!QFile::copy(sample, dir.filePath(QStringLiteral("list/%1.mp3").arg(i, 5, 10, QLatin1Char('0')))))
                return false;
        return true;
    }();
    return made ? dir.filePath("list") : QString();
}

void BM_Mp3ExplorerList10000(benchmark::State& state)
{
    const QString folder = Corpus();
    if (folder.isEmpty()) {
        state.SkipWithError("lame could not make the files");
        return;
    }
    QTemporaryDir settings;
    TSettingsStore store(settings.filePath("settings.ini"));
    // Stores the folder as the window's initial folder, so the window opens on it when it is
    // created.
    store.WriteString(TfmMp3Explorer::Section, "InitialFolder", folder);
    TMusicGlobalDataFieldList catalogue;
    TMusicRoot root;
    TfmMp3Explorer window(root, &store);
    window.show();
    auto* list = window.findChild<QTreeView*>("lvMp3");
    QElapsedTimer wait;
    wait.start();
    // Waits, for at most 60 s, until the window has opened the folder and its first scan is over,
    // so the timed loop starts on a warm cache.
    while ((window.Folder() != folder || window.Scanning()) && wait.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);

    double firstSum = 0, longest = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        window.findChild<QAction*>("acRefresh")->trigger();
        // last holds the time of the previous return from processEvents; each gap between returns
        // counts as one stretch without the event loop.
        qint64 first = -1, last = clock.nsecsElapsed();
        // The loop also waits for the first rows, so it keeps going when a scan is over before any
        // row reaches the model.
        while (window.Scanning() || first < 0) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            const qint64 now = clock.nsecsElapsed();
            // Kept as the longest gap over all iterations in ms; for example, returns at 10 ms and
            // 45 ms make a stall of 35 ms.
            longest = std::max(longest, (now - last) / 1e6);
            last = now;
            if (first < 0 && list->model()->rowCount() > 0)
                first = now;
            // A 60 s cap, so a scan that never ends cannot hang the benchmark.
            if (now > 60'000'000'000LL)
                break;
        }
        // One more pass lets the list lay out and paint the last rows before the clock is read.
        QApplication::processEvents();  // laid out and painted
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        // If the 60 s cap stopped the loop before any rows arrived, first is still -1 and adds
        // -0.000001 ms here.
        firstSum += first / 1e6;
        if (window.List().Count() != Files)
            state.SkipWithError("the list is incomplete");
    }
    // The mean time to the first rows over all iterations.
    state.counters["FirstRowsMs"] = firstSum / double(state.iterations());
    state.counters["LongestStallMs"] = longest;
    // Files times the number of iterations, divided by the total time, so the counter reads as
    // files listed per second.
    state.counters["Files/s"] = benchmark::Counter(double(Files), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_Mp3ExplorerList10000)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // A platform already set in the environment is kept; otherwise the window runs offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QApplication must exist before any widget is made in the benchmarks.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
