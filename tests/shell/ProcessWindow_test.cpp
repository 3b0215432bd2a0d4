/*
 * Drives the progress window that TfmProcess puts in front of a TProcess. TWindowsInstalled lets
 * each process made during a test create that window as a child of its owner. After each item,
 * TCountingProcess reads the window back by object name: whether it is visible and
 * application-modal, its message text and its bar value. The tests cover a queued Cancel click,
 * Escape and close requests, and an owner destroyed while its process still runs.
 */
#include "shell/cGeneral.h"
#include "shell/fProcess.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// An operation as every subclass writes it; it records what the window
// showed after each item.
class TCountingProcess : public TProcess
{
public:
    using TProcess::TProcess;

    struct TSeen
    {
        bool Visible;
        bool AppModal;
        QString Message;
        int Percent;
    };

    // Called before the item's message and position are set, so anything queued here is delivered
    // while that item's updates pump the event queue.
    std::function<void(int item)> OnItem;  // the test's hand on the run
    std::vector<TSeen> Seen;

    int Run(int count)
    {
        SetCaption(S("Counting"));
        SetMessage(S("Counting items..."));
        Max = count;
        int done = 0;
        {
            // The block ends the run before ShowInfo reports the count.
            TRun run(*this);
            // Cancelled is tested before each item, so a cancel that arrives during an item lets
            // that item finish and be recorded.
            for (int i = 0; i < count && !Cancelled(); ++i) {
                if (OnItem)
                    OnItem(i);
                SetMessage(S("Item %1").arg(i + 1));
                SetPosition(i + 1);
                ++done;
                Record();
            }
        }
        ShowInfo(S("Counted %1 of %2 items").arg(done).arg(count));
        return done;
    }

private:
    void Record()
    {
        auto* w = Owner()->findChild<TfmProcess*>(S("fmProcess"));
        Seen.push_back({w->isVisible(), w->windowModality() == Qt::ApplicationModal,
                        w->findChild<QLabel*>(S("laMessage"))->text(),
                        w->findChild<QProgressBar*>(S("pbProcess"))->value()});
    }
};

// Progress windows for the processes of one test.
struct TWindowsInstalled
{
    TWindowsInstalled() { TfmProcess::InstallViewFactory(); }
    // Resetting the factory means processes created after this scope get no window.
    ~TWindowsInstalled() { TProcess::SetViewFactory(nullptr); }
};

} // namespace

TEST(ProcessWindow, ScriptedCancelStopsTheRunAfterTheCurrentItem)
{
    TWindowsInstalled windows;
    TScriptedUserInterface ui;
    TScopedUserInterface scope(ui);
    QMainWindow owner;
    owner.setObjectName(S("fmMain"));
    owner.show();

    TCountingProcess process(&owner);
    qint64 now = 0;
    process.SetClock([&now] { return now += 40; });  // every update is past the interval
    auto* window = owner.findChild<TfmProcess*>(S("fmProcess"));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());  // created hidden
    EXPECT_EQ(window->findChild<QLabel*>(S("laMessage"))->text(), S("Working..."));
    EXPECT_FALSE(window->findChild<QProgressBar*>(S("pbProcessSub"))->isVisibleTo(window));
    EXPECT_FALSE(window->findChild<QLabel*>(S("laMessageSub"))->isVisibleTo(window));

    // While item 3 is worked on the user presses Cancel; the click arrives
    // through the event queue, which the process pumps.
    auto* cancel = window->findChild<QPushButton*>(S("btCancel"));
    // Index 2 is the third item; the queued connection holds the click back until the event queue
    // is next pumped.
    process.OnItem = [&](int item) {
        if (item == 2)
            QMetaObject::invokeMethod(cancel, &QPushButton::click, Qt::QueuedConnection);
    };
    // Items 1 to 3 run, and the click is handled while item 3 updates. The check before item 4
    // then stops the loop, so 3 of 10 are done.
    EXPECT_EQ(process.Run(10), 3);
    EXPECT_TRUE(process.CancelRequested());
    EXPECT_TRUE(process.Cancelled());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), S("Counting"));
    ASSERT_EQ(process.Seen.size(), 3u);
    for (const auto& seen : process.Seen) {
        EXPECT_TRUE(seen.Visible);
        EXPECT_TRUE(seen.AppModal);
    }
    EXPECT_EQ(process.Seen[0].Message, S("Item 1"));
    EXPECT_EQ(process.Seen[2].Message, S("Item 3"));
    // The percent is position over Max: 1 of 10 gives 10 and 3 of 10 gives 30.
    EXPECT_EQ(process.Seen[0].Percent, 10);
    EXPECT_EQ(process.Seen[2].Percent, 30);
    EXPECT_EQ(ui.Messages(), QStringList{S("Counted 3 of 10 items")});

    // The next run starts clean and runs to its end: 1 of 3 is 33 %.
    process.OnItem = nullptr;
    process.Seen.clear();
    // The earlier cancel does not carry over. 2 * 100 / 3 truncates to 66.
    EXPECT_EQ(process.Run(3), 3);
    EXPECT_FALSE(process.Cancelled());
    ASSERT_EQ(process.Seen.size(), 3u);
    EXPECT_EQ(process.Seen[0].Percent, 33);
    EXPECT_EQ(process.Seen[1].Percent, 66);
    EXPECT_EQ(process.Seen[2].Percent, 100);
}

TEST(ProcessWindow, EscapeAndCloseOnlyRequestCancel)
{
    TWindowsInstalled windows;
    QMainWindow owner;
    owner.show();
    TProcess process(&owner);
    auto* window = owner.findChild<TfmProcess*>();
    ASSERT_NE(window, nullptr);
    process.Max = 4;
    process.Start();
    ASSERT_TRUE(window->isVisible());
    // Start shows the window and makes it the active modal widget.
    EXPECT_EQ(QApplication::activeModalWidget(), window);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &escape);
    EXPECT_TRUE(process.Cancelled());
    EXPECT_TRUE(window->isVisible());

    // Starting again clears the flag, so the close below is what sets it.
    process.Start();
    window->close();
    EXPECT_TRUE(process.Cancelled());
    EXPECT_TRUE(window->isVisible());
    process.Finish();
    EXPECT_FALSE(window->isVisible());
}

TEST(ProcessWindow, OwnerGoneBeforeTheProcess)
{
    TWindowsInstalled windows;
    auto owner = std::make_unique<QMainWindow>();
    TProcess process(owner.get());
    process.Max = 2;
    process.Start();
    owner.reset();  // takes the window with it
    // From here the process has no window to update, yet each call must still work, and Position
    // keeps its value.
    process.SetMessage(S("still running"));
    process.SetPosition(1);
    process.ShowSubProgress(true);
    process.Finish();
    EXPECT_EQ(process.Position(), 1);
}
