#pragma once
// TProcess: the base of every long-running operation (disc-database commands,
// MP3 scans, exports, imports). It gives the operation a progress view with a
// main bar and message, an optional secondary bar and message, a Cancel
// button, and the flags the operation polls between items.
//
// Everything runs on the user-interface thread. Each progress or message
// update pumps the event queue, so the Cancel button's handler runs inside
// the operation and only sets a flag. The view is modal for the application
// while the process runs, so no other command can change the collection under
// it; a request such as closing the main window is put off with
// RunWhenIdle until no process runs any more.
//
// Updates of the bars and messages reach the view at most UpdateIntervalMs
// apart: the latest values wait and are shown by the next update after the
// interval. The event queue is pumped at most every PumpIntervalMs, which
// keeps Cancel prompt without costing a fast loop much; the cancel flag
// itself is a plain flag, cheap to poll every step.
//
// Typical run method:
//     Caption = ...; Message = ...; Max = n; Start();
//     for (i = 0; i < n && !Cancelled(); ++i) { work; SetPosition(i + 1); }
//     Finish();   (or a TProcess::TRun guard)

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class TProcess;

// What a process shows while it runs. The windows provide the progress
// window; without one a process shows nothing (command line, tests).
class TProcessView
{
public:
    virtual ~TProcessView() = default;
    // Centres the view over owner (which may be null), shows it modal for the
    // application and brings it to the front.
    virtual void Open(QObject* owner) = 0;
    // Hides the view again.
    virtual void Close() = 0;
    virtual void SetCaption(const QString& text) = 0;
    virtual void SetMessage(const QString& text) = 0;
    virtual void SetSubMessage(const QString& text) = 0;
    virtual void SetPercent(int percent) = 0;     // main bar, 0..100
    virtual void SetSubPercent(int percent) = 0;  // secondary bar, 0..100
    virtual void ShowSubProgress(bool visible) = 0;
};

class TProcess
{
public:
    // Creates the view for a process; installed by the windows.
    using TViewFactory = std::function<std::unique_ptr<TProcessView>(TProcess& process, QObject* owner)>;
    // A monotonic clock in milliseconds.
    using TClock = std::function<qint64()>;

    static constexpr qint64 UpdateIntervalMs = 33;  // at most ~30 view updates a second
    static constexpr qint64 PumpIntervalMs = 5;

    // owner: the window the view is centred over; may be null.
    explicit TProcess(QObject* owner = nullptr);
    virtual ~TProcess();

    TProcess(const TProcess&) = delete;
    TProcess& operator=(const TProcess&) = delete;

    // With ShowDialog false nothing is shown or hidden: the main progress and
    // message go to OnProgress and OnMessage, and the caller supplies its own
    // control that calls Cancel.
    bool ShowDialog = true;
    int Max = 0;     // steps of the main progress
    int SubMax = 0;  // steps of the secondary progress
    std::function<void(TProcess& sender, int percent)> OnProgress;
    std::function<void(TProcess& sender, const QString& text)> OnMessage;

    // Position := 0, both flags cleared; with ShowDialog the view is centred
    // over the owner, shown and brought to the front. Max and SubMax stay.
    void Start();
    // With ShowDialog the view is hidden. The flags stay set until the next
    // Start, so Cancelled still tells whether the run was cut short.
    void Finish();
    bool Running() const { return FRunning; }

    int Position() const { return FPosition; }
    // Stores v and, when Max is not 0, shows v * 100 / Max percent (computed
    // in 64 bits, clamped to 0..100); pumps the event queue when due.
    void SetPosition(int v);
    void Step() { SetPosition(FPosition + 1); }
    int SubPosition() const { return FSubPosition; }
    // As SetPosition for the secondary bar; does nothing at all when SubMax
    // is 0. Addresses the view whatever ShowDialog says.
    void SetSubPosition(int v);
    void ShowSubProgress(bool visible);

    QString Message() const { return FMessage; }
    void SetMessage(const QString& text);
    QString SubMessage() const { return FSubMessage; }
    void SetSubMessage(const QString& text);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& text);

    void Cancel() { FCancelFlag = true; }  // the user
    void Abort() { FAbortFlag = true; }    // the operation itself, after an error it reports
    bool Cancelled() const { return FCancelFlag || FAbortFlag; }
    bool CancelRequested() const { return FCancelFlag; }
    bool AbortRequested() const { return FAbortFlag; }

    QObject* Owner() const { return FOwner; }
    TProcessView* View() const { return FView.get(); }

    // The clock used for throttling (tests install a scripted one).
    void SetClock(TClock clock);

    // v * 100 / max, in 64 bits, clamped to 0..100; 0 when max is 0.
    static int Percent(qint64 v, qint64 max);

    // Installs the factory of the windows' progress view (null: no view).
    static void SetViewFactory(TViewFactory factory);
    // Number of processes between Start and Finish in this program.
    static int RunningCount();
    // Runs action once no process runs any more: at once when none runs,
    // otherwise from the event loop after the last one finishes.
    static void RunWhenIdle(std::function<void()> action);

    // Calls Start, and Finish when it goes out of scope, whatever happens.
    class TRun
    {
    public:
        explicit TRun(TProcess& process) : FProcess(process) { FProcess.Start(); }
        ~TRun() { FProcess.Finish(); }
        TRun(const TRun&) = delete;
        TRun& operator=(const TRun&) = delete;

    private:
        TProcess& FProcess;
    };

private:
    void Pump();
    void EndRun();
    // Sends waiting values to the view or the events when the interval has
    // passed since the last update, or at once when force is set.
    void Present(bool force);
    bool HasPending() const;

    QPointer<QObject> FOwner;
    std::unique_ptr<TProcessView> FView;
    TClock FClock;
    bool FCancelFlag = false;
    bool FAbortFlag = false;
    bool FRunning = false;
    int FPosition = 0;
    int FSubPosition = 0;
    QString FCaption;
    QString FMessage;
    QString FSubMessage;

    // What the view shows, and what waits to be shown.
    int FShownPercent = -1;
    int FShownSubPercent = -1;
    std::optional<int> FPendingPercent;
    std::optional<int> FPendingSubPercent;
    std::optional<QString> FPendingMessage;
    std::optional<QString> FPendingSubMessage;
    std::optional<qint64> FLastPresent;
    std::optional<qint64> FLastPump;
};
