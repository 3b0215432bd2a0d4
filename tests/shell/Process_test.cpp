#include "shell/cProcess.h"

#include <QCoreApplication>
#include <QTimer>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Records what a process shows.
struct TViewLog
{
    std::vector<int> Percents;
    std::vector<int> SubPercents;
    QStringList Messages;
    QStringList SubMessages;
    int Opened = 0;
    int Closed = 0;
};

class TRecordingView : public TProcessView
{
public:
    explicit TRecordingView(TViewLog& log) : FLog(log) {}
    void Open(QObject*) override { ++FLog.Opened; }
    void Close() override { ++FLog.Closed; }
    void SetCaption(const QString&) override {}
    void SetMessage(const QString& text) override { FLog.Messages << text; }
    void SetSubMessage(const QString& text) override { FLog.SubMessages << text; }
    void SetPercent(int p) override { FLog.Percents.push_back(p); }
    void SetSubPercent(int p) override { FLog.SubPercents.push_back(p); }
    void ShowSubProgress(bool) override {}

private:
    TViewLog& FLog;
};

// Installs the recording view for every process made while it lives.
class TRecordingFactory
{
public:
    TRecordingFactory()
    {
        TProcess::SetViewFactory([this](TProcess&, QObject*) { return std::make_unique<TRecordingView>(Log); });
    }
    ~TRecordingFactory() { TProcess::SetViewFactory(nullptr); }
    TViewLog Log;
};

// A clock the test moves by hand.
struct TManualClock
{
    qint64 Now = 1000;
    TProcess::TClock Clock() { return [this] { return Now; }; }
};

} // namespace

TEST(Process, PercentIsComputedIn64BitsAndClamped)
{
    struct Case { qint64 v, max; int expected; };
    const Case cases[] = {
        {1, 3, 33}, {2, 3, 66}, {3, 3, 100}, {0, 3, 0},
        {30000000, 40000000, 75},                       // v * 100 overflows 32 bits
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 100},
        {5, 3, 100}, {-1, 3, 0}, {1, -3, 0}, {7, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TProcess::Percent(c.v, c.max), c.expected) << c.v << "/" << c.max;
}

TEST(Process, BarUpdatesAreThrottledAndSkipUnchangedPercents)
{
    TRecordingFactory factory;
    TManualClock clock;
    TProcess p;
    p.SetClock(clock.Clock());
    p.Max = 1000;
    p.Start();
    EXPECT_EQ(factory.Log.Percents, std::vector<int>{0});
    for (int i = 1; i <= 50; ++i)
        p.SetPosition(i);  // 5 % within one interval
    EXPECT_EQ(factory.Log.Percents, (std::vector<int>{0}));
    clock.Now += 10;
    p.SetPosition(51);
    EXPECT_EQ(factory.Log.Percents.size(), 1u);  // still within the interval
    clock.Now += TProcess::UpdateIntervalMs;
    p.SetPosition(60);  // the latest value goes up, once
    EXPECT_EQ(factory.Log.Percents, (std::vector<int>{0, 6}));
    clock.Now += 100;
    p.SetPosition(61);  // same percent: the bar is not touched
    EXPECT_EQ(factory.Log.Percents, (std::vector<int>{0, 6}));
    p.SetPosition(999);
    p.Finish();  // the last value is shown before the view goes
    EXPECT_EQ(factory.Log.Percents.back(), 99);
    EXPECT_EQ(factory.Log.Closed, 1);

    // Max = 0 touches no bar, SubMax = 0 no secondary bar.
    TViewLog before = factory.Log;
    p.Max = 0;
    p.Start();
    clock.Now += 100;
    p.SetPosition(5);
    p.SetSubPosition(5);
    EXPECT_EQ(factory.Log.Percents.size(), before.Percents.size() + 1);  // only Start's 0
    EXPECT_TRUE(factory.Log.SubPercents.empty());
    p.SubMax = 4;
    p.SetSubPosition(1);
    EXPECT_EQ(factory.Log.SubPercents, std::vector<int>{25});
    p.Finish();
}

TEST(Process, MessagesAndProgressGoToTheEventsWithoutDialog)
{
    TRecordingFactory factory;
    TManualClock clock;
    TProcess p;
    p.SetClock(clock.Clock());
    p.ShowDialog = false;
    std::vector<int> progress;
    QStringList messages;
    p.OnProgress = [&](TProcess&, int percent) { progress.push_back(percent); };
    p.OnMessage = [&](TProcess&, const QString& text) { messages << text; };
    p.Max = 3;
    p.Start();
    p.SetMessage(S("Scanning..."));
    for (int i = 1; i <= 3; ++i) {
        clock.Now += 40;
        p.SetPosition(i);
    }
    p.SetMessage(S("Done"));  // within the interval: waits, then Finish shows it
    p.Finish();
    EXPECT_EQ(progress, (std::vector<int>{33, 66, 100}));
    EXPECT_EQ(messages, (QStringList{S("Scanning..."), S("Done")}));
    EXPECT_EQ(factory.Log.Opened, 0);  // nothing shown or hidden
    EXPECT_EQ(factory.Log.Closed, 0);
    EXPECT_TRUE(factory.Log.Messages.isEmpty());

    // A process destroyed in mid-run (an exception went past its run) calls
    // no event any more: what the handlers refer to may be gone.
    auto cut = std::make_unique<TProcess>();
    cut->SetClock(clock.Clock());
    cut->ShowDialog = false;
    cut->Max = 3;
    int late = 0;
    cut->OnProgress = [&](TProcess&, int) { ++late; };
    cut->Start();
    cut->SetPosition(2);  // within the interval: waits
    cut.reset();
    EXPECT_EQ(late, 0);
    EXPECT_EQ(TProcess::RunningCount(), 0);
}

TEST(Process, FlagsAreClearedByStartAndKeptAfterFinish)
{
    TProcess p;
    p.Cancel();
    p.Start();  // a request made before Start is discarded
    EXPECT_FALSE(p.Cancelled());
    p.Abort();
    EXPECT_TRUE(p.Cancelled());
    EXPECT_TRUE(p.AbortRequested());
    EXPECT_FALSE(p.CancelRequested());
    p.Finish();
    EXPECT_TRUE(p.Cancelled());  // the caller can still tell the run was cut short
    p.Start();
    EXPECT_FALSE(p.Cancelled());
    EXPECT_EQ(p.Position(), 0);
    p.Finish();
}

TEST(Process, WorkForIdleWaitsUntilTheLastProcessEnds)
{
    int ran = 0;
    TProcess::RunWhenIdle([&] { ++ran; });
    EXPECT_EQ(ran, 1);  // nothing running: at once

    auto outer = std::make_unique<TProcess>();
    TProcess inner;
    outer->Start();
    inner.Start();
    EXPECT_EQ(TProcess::RunningCount(), 2);
    TProcess::RunWhenIdle([&] { ++ran; });
    inner.Finish();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 1);
    outer.reset();  // destroyed while running: finishes itself
    EXPECT_EQ(TProcess::RunningCount(), 0);
    EXPECT_EQ(ran, 1);  // not inside the command that ran the process
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 2);

    // A process started before the event loop gets there keeps it waiting.
    TProcess first;
    first.Start();
    TProcess::RunWhenIdle([&] { ++ran; });
    first.Finish();
    TProcess second;
    second.Start();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 2);
    second.Finish();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 3);
}

TEST(Process, EventQueueIsPumpedEveryStepOnceDue)
{
    TManualClock clock;
    TProcess p;
    p.SetClock(clock.Clock());
    p.Max = 0;  // no bar, yet the queue is pumped
    p.Start();
    int delivered = 0;
    const auto post = [&] { QMetaObject::invokeMethod(qApp, [&] { ++delivered; }, Qt::QueuedConnection); };
    post();
    p.SetPosition(1);
    EXPECT_EQ(delivered, 1);  // the first step pumps at once
    post();
    p.SetPosition(2);
    EXPECT_EQ(delivered, 1);  // within the pump interval
    clock.Now += TProcess::PumpIntervalMs;
    p.Step();
    EXPECT_EQ(delivered, 2);
    EXPECT_EQ(p.Position(), 3);
    p.Finish();
}
