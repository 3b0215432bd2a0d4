// The icon view of the generated 20,000-album collection, every album with a
// cover file (64 JPEG pictures of 600 x 600 shared among them), offscreen:
// the time from switching to the icon view to its first paint while the
// covers are still being decoded, and the time until the covers of the
// items in sight have arrived.

#include "BenchCollection.h"
#include "explorer/cCoverLoader.h"
#include "explorer/fMain.h"
#include "platform/cSettingsStore.h"
#include "platform/cUserInterface.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The number of distinct cover pictures. Album i gets picture i % 64.
constexpr int Covers = 64;

// A function-local static, so the pictures and the collection file stay on disk for the whole
// process.
QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The collection file, written once.
QString Collection()
{
    // The lambda runs once, on the first call. If the save fails it returns an empty string, and
    // the benchmark skips on that.
    static const QString path = [] {
        QStringList covers;
        for (int i = 0; i < Covers; ++i) {
            QImage image(600, 600, QImage::Format_RGB32);
            QPainter p(&image);
            QLinearGradient gradient(0, 0, 600, 600);
            // Hues are spread evenly: i = 16 gives 16 * 360 / 64 = 90. The end colour is shifted
            // by 120 and wraps at 360, so i = 48 gives 270 + 120 = 390, which becomes 30.
            gradient.setColorAt(0, QColor::fromHsv(i * 360 / Covers, 160, 220));
            gradient.setColorAt(1, QColor::fromHsv((i * 360 / Covers + 120) % 360, 200, 90));
            p.fillRect(image.rect(), gradient);
            p.end();
            covers << Folder().filePath(QStringLiteral("cover%1.jpg").arg(i));
            image.save(covers.back(), "JPG", 85);
        }
        TMusicRoot root;
        TSampleCollectionOptions options;
        options.Thumbnails = true;
        GenerateCollection(root, options);
        for (int i = 0; i < root.MainList->Count(); ++i)
            root.Album(i)->CoverFile = covers.at(i % Covers);
        const QString file = Folder().filePath(QStringLiteral("collection.mua"));
        return root.SaveToFile(file) ? file : QString();
    }();
    return path;
}

// Uses manual timing: the reported time runs from switching to the icon view to the first repaint.
// The time until the covers arrive goes into a separate counter.
void BM_IconViewFirstPaint20000(benchmark::State& state)
{
    const QString path = Collection();
    if (path.isEmpty()) {
        state.SkipWithError("the collection could not be written");
        return;
    }
    TSettingsStore store(Folder().filePath(QStringLiteral("settings.ini")));
    double shownSum = 0;
    for (auto _ : state) {
        TfmMain window(store);
        window.RegisterOnClose = false;
        window.OpenCollection(path);
        window.OpenView();
        window.MusicView().SetFolderField(nullptr);
        window.resize(1100, 700);
        window.show();
        // Events are processed so the window is shown and laid out before the clock starts.
        QApplication::processEvents();
        auto* icons = window.findChild<QListView*>(QStringLiteral("lvMainIcons"));
        auto* loader = window.findChild<TCoverLoader*>();

        QElapsedTimer clock;
        clock.start();
        // The timed span is triggering the icon view action plus a synchronous repaint, while
        // covers may still be decoding.
        window.Action(QStringLiteral("acIconView"))->trigger();
        icons->repaint();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        // Waits up to 60,000 ms for the cover loader. A missing loader or a timeout marks the run
        // with an error.
        if (!loader || !loader->WaitForDone(60000))
            state.SkipWithError("the covers did not arrive");
        QApplication::processEvents();
        // Accumulates, in milliseconds, the time from the switch to the arrival of the covers,
        // first paint included. It is averaged over the iterations below.
        shownSum += clock.nsecsElapsed() / 1e6;
        // Switched back to the details style before the window is destroyed at the end of the
        // iteration. The settings store outlives the window.
        window.View().SetListViewStyle(ListStyleDetails);
    }
    state.counters["CoversInSightMs"] = shownSum / double(state.iterations());
}

} // namespace

BENCHMARK(BM_IconViewFirstPaint20000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The offscreen platform is chosen unless one is already set. It must be set before
    // QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The catalogue and the scripted interface live across all benchmark runs.
    TMusicGlobalDataFieldList catalogue;
    TScriptedUserInterface ui;
    TScopedUserInterface scope(ui);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
