#include "shell/cProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <vector>

namespace {

TProcess::TViewFactory& ViewFactory()
{
    static TProcess::TViewFactory factory;
    return factory;
}

// Atomic: a scan may run its process on a worker thread.
std::atomic<int> RunningProcesses = 0;
std::vector<std::function<void()>>& IdleActions()
{
    static std::vector<std::function<void()>> actions;
    return actions;
}

qint64 SteadyMilliseconds()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

void RunIdleActions()
{
    if (RunningProcesses > 0)
        return;  // another process started meanwhile; its end runs them
    std::vector<std::function<void()>> actions;
    actions.swap(IdleActions());
    for (auto& action : actions)
        action();
}

// Runs the idle actions from the event loop, after the command that ran the
// process has returned, never inside it.
void ScheduleIdleActions()
{
    // The waiting actions are looked at on the application's thread only.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &RunIdleActions, Qt::QueuedConnection);
    else
        RunIdleActions();
}

} // namespace

TProcess::TProcess(QObject* owner) : FOwner(owner), FClock(&SteadyMilliseconds)
{
    if (ViewFactory())
        FView = ViewFactory()(*this, owner);
}

TProcess::~TProcess()
{
    // Ended without Finish (an exception went past the run): hide the view and
    // release waiting work, but call no event, as the subclass is gone.
    if (FRunning)
        EndRun();
}

void TProcess::SetClock(TClock clock)
{
    FClock = clock ? std::move(clock) : TClock(&SteadyMilliseconds);
}

void TProcess::SetViewFactory(TViewFactory factory)
{
    ViewFactory() = std::move(factory);
}

int TProcess::RunningCount()
{
    return RunningProcesses;
}

void TProcess::RunWhenIdle(std::function<void()> action)
{
    if (!action)
        return;
    if (RunningProcesses == 0) {
        action();
        return;
    }
    IdleActions().push_back(std::move(action));
}

int TProcess::Percent(qint64 v, qint64 max)
{
    if (max == 0)
        return 0;
    return int(std::clamp<qint64>(v * 100 / max, 0, 100));
}

void TProcess::Start()
{
    FPosition = 0;
    FCancelFlag = false;
    FAbortFlag = false;
    FShownPercent = -1;
    FShownSubPercent = -1;
    FPendingPercent.reset();
    FLastPresent.reset();
    FLastPump.reset();
    if (!FRunning) {
        FRunning = true;
        ++RunningProcesses;
    }
    if (ShowDialog && FView) {
        FView->SetPercent(0);
        FShownPercent = 0;
        // Caption and messages set before Start go up with the view.
        Present(true);
        FView->Open(FOwner.data());
    }
    FLastPresent = FClock();
}

void TProcess::Finish()
{
    // The last values, for a caller that shows them itself after the run.
    Present(true);
    EndRun();
}

void TProcess::EndRun()
{
    if (ShowDialog && FView)
        FView->Close();
    if (FRunning) {
        FRunning = false;
        --RunningProcesses;
        if (RunningProcesses == 0)
            ScheduleIdleActions();
    }
}

void TProcess::SetPosition(int v)
{
    FPosition = v;
    if (Max != 0) {
        const int percent = Percent(v, Max);
        if (percent != FShownPercent)
            FPendingPercent = percent;
        else
            FPendingPercent.reset();
        Present(false);
    }
    Pump();
}

void TProcess::SetSubPosition(int v)
{
    FSubPosition = v;
    if (SubMax == 0)
        return;
    const int percent = Percent(v, SubMax);
    if (percent == FShownSubPercent) {
        FPendingSubPercent.reset();
        return;
    }
    FPendingSubPercent = percent;
    Present(false);
    Pump();
}

void TProcess::ShowSubProgress(bool visible)
{
    if (FView)
        FView->ShowSubProgress(visible);
}

void TProcess::SetMessage(const QString& text)
{
    FMessage = text;
    FPendingMessage = text;
    Present(false);
    Pump();
}

void TProcess::SetSubMessage(const QString& text)
{
    FSubMessage = text;
    FPendingSubMessage = text;
    Present(false);
    Pump();
}

void TProcess::SetCaption(const QString& text)
{
    FCaption = text;
    if (FView)
        FView->SetCaption(text);
}

bool TProcess::HasPending() const
{
    return FPendingPercent || FPendingSubPercent || FPendingMessage || FPendingSubMessage;
}

void TProcess::Present(bool force)
{
    if (!HasPending())
        return;
    const qint64 now = FClock();
    if (!force && FLastPresent && now - *FLastPresent < UpdateIntervalMs)
        return;
    FLastPresent = now;

    // Taken out first: an event handler may set new values.
    const std::optional<int> percent = std::exchange(FPendingPercent, std::nullopt);
    const std::optional<int> subPercent = std::exchange(FPendingSubPercent, std::nullopt);
    const std::optional<QString> message = std::exchange(FPendingMessage, std::nullopt);
    const std::optional<QString> subMessage = std::exchange(FPendingSubMessage, std::nullopt);

    if (percent) {
        FShownPercent = *percent;
        if (ShowDialog) {
            if (FView)
                FView->SetPercent(*percent);
        } else if (OnProgress) {
            OnProgress(*this, *percent);
        }
    }
    if (message) {
        if (ShowDialog) {
            if (FView)
                FView->SetMessage(*message);
        } else if (OnMessage) {
            OnMessage(*this, *message);
        }
    }
    if (subPercent) {
        FShownSubPercent = *subPercent;
        if (FView)
            FView->SetSubPercent(*subPercent);
    }
    if (subMessage && FView)
        FView->SetSubMessage(*subMessage);
}

void TProcess::Pump()
{
    if (!QCoreApplication::instance())
        return;
    const qint64 now = FClock();
    if (FLastPump && now - *FLastPump < PumpIntervalMs)
        return;
    FLastPump = now;
    QCoreApplication::processEvents();
}
