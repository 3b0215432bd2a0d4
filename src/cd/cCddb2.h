#pragma once
// TCDDB2: the program's one client of the disc-database control. It turns
// the control's asynchronous commands into runs with a progress view and
// Cancel: looking up a scanned disc or a batch of them with every match as a
// full record, fetching the genre tree, submitting a disc. Runs never raise;
// their outcome is ResultCode, ErrorDetail and MatchKind, and ErrorText is
// what the user is shown. The run waits on the event loop for the control's
// events, which change its state; an event is taken only in the state that
// waits for it. Runs are not re-entrant: a second one while one is active is
// refused.

#include "cd/cDiscDbControl.h"
#include "cd/cScanDisc.h"
#include "shell/cProcess.h"

#include <QObject>
#include <QStringList>

class TSettingsStore;
class TScanDiscList;

class ECDDB2 : public EAlmanacError
{
public:
    using EAlmanacError::EAlmanacError;
};
class ESubmit : public ECDDB2
{
public:
    using ECDDB2::ECDDB2;
};

class TCDDB2 : public TProcess
{
public:
    enum : int { ResultOk = 0, ResultError = 1, ResultCancelled = 2, ResultNotRegistered = 3, ResultOleError = 4,
                 ResultCommandError = 5, ResultNoControl = 6, ResultNotInitialized = 7 };
    enum : int { MatchNone = 0, MatchSeveral = 1, MatchExact = 2 };
    enum : int { StateBegin = 0, StateDone = 1, StateStopped = 2, StateLookupSent = 3, StateLookupCompleted = 4,
                 StateInfoSent = 5, StateInfoCompleted = 6, StateSubmitSent = 7, StateSubmitCompleted = 8,
                 StateGenresSent = 9, StateGenresCompleted = 10, StateCancel = 11 };

    // Creates and starts the control with the settings of store (may be null).
    // A control that fails to start leaves the client uninitialised.
    explicit TCDDB2(QObject* owner = nullptr, TSettingsStore* store = nullptr);
    ~TCDDB2() override;

    // The one instance of the program, or nullptr.
    static TCDDB2* Instance();

    int MatchKind = MatchNone;
    int ResultCode = ResultOk;
    int CommandState = StateDone;
    QString ErrorDetail;

    bool Initialized() const { return FInitialized; }
    // Gives the control new settings and starts it again with them.
    bool ApplySettings(const TDiscDbSettings& settings);
    TDiscDbControl* Control() const { return FControl.get(); }
    bool Succeeded() const { return ResultCode == ResultOk; }
    QString ErrorText() const;
    static QString ResultMessage(int resultCode);

    // Where log lines go; without a sink they go to the logging category almanac.cddb.
    std::function<void(const QString& line)> LogSink;
    void LogLine(const QString& line);

    // Process runs; each answers Succeeded(), or false at once when another run is active.
    bool Lookup(TScanDisc& disc);
    bool LookupBatch(TScanDiscList& discs);
    // The discs need not belong to a list; none is freed.
    bool LookupBatch(const std::vector<TScanDisc*>& discs) { return RunLookups(discs); }
    // How many discs of the last lookup run were looked up to the end.
    int DiscsLookedUp = 0;
    // What the last lookup run tells the user beside its matches: empty
    // entries (no match), matches beyond the first TScanDisc::MaxMatches.
    QStringList Notices;
    // "CD not found in CDDB", "Found one exact match", "Found 1 match",
    // "Found 3 matches" for disc after a lookup run, with the notices;
    // namingMusicBrainz adds " in MusicBrainz" to the found texts.
    QString FoundText(const TScanDisc& disc, bool namingMusicBrainz) const;
    bool Submit(const TDiscDbEntryPtr& disc);
    bool FetchGenreTree();

    // Direct operations.
    QString TocFromDevice(const TCdToc& toc);
    TDiscDbEntryPtr PrepareSubmission(const TScanDisc& disc);
    // Raises ESubmit when the first record does not fit the scanned disc.
    void CheckSubmission(const TScanDisc& disc);
    bool EditDisc(const TDiscDbEntryPtr& disc);
    void ShowAllInfo(const TDiscDbEntryPtr& disc);
    // A MusicBrainz release's page in the browser; CDDB has no music browser.
    void MusicBrowser(const TDiscDbEntryPtr& disc);
    // Whether MusicBrowser has a page to open for disc.
    static bool HasMusicBrowserPage(const TDiscDbEntry& disc);
    // The id of the genre whose name equals name but for case (name becomes
    // the tree's spelling), else 0 with name emptied. The genre tree is
    // fetched first when it is not there yet, unless fetch is false.
    int GenreIdByName(QString& name, int id, bool fetch = true);
    const TDiscDbGenreTree& GenreTree() const { return FGenreTree; }
    bool GenreTreeFetched() const { return FGenreTreeFetched; }
    bool IsRegistered() const;
    bool RegistrationDialog();
    int FlushCache();
    QString AboutDialog() const;
    // The server's status text ("stat"); empty when it cannot be had.
    QString ServerStatus();
    bool UpdateCheck(bool start) const;

    // The control's disc as a record; a MusicBrainz release's sort names
    // give the name parts.
    std::unique_ptr<TQorCddbDisc> ToDiscRecord(const TDiscDbEntryPtr& disc);

    // MusicBrainz takes no submissions: its page for attaching the disc's id
    // to a release opens in the browser instead; false when it could not.
    bool OpenSubmissionPage(const TScanDisc& disc);
    // Opens a web address in the browser (tests replace it).
    static std::function<bool(const QString& url)> OpenWebPage;

    // The info window's lookup: the first match of a TOC string, read in
    // full, without a progress view or a registration question. It runs in
    // the background and answers through OnInfoAnswer from the event loop,
    // never inside the call. A newer request cancels an older one, whose
    // answer never comes; a run started meanwhile interrupts the lookup,
    // which starts again once the run has ended. Answers the request's number.
    struct TInfoAnswer
    {
        enum TKind { Found, NoMatch, Failed };
        quint64 Request = 0;
        TKind Kind = Failed;
        TDiscDbEntryPtr Disc;  // Found
        QString Error;         // Failed
    };
    quint64 InfoLookup(const QString& toc);
    std::function<void(const TInfoAnswer& answer)> OnInfoAnswer;

private:
    using TStep = std::function<void()>;
    bool RunLookups(const std::vector<TScanDisc*>& discs);
    bool RunCommands(const QString& caption, int max, const TStep& step);
    void RunSteps(const QString& caption, int max, const TStep& step);
    QString WaitForServerStatus();
    void BeforeCommand();
    void CommandCompleted(int code, uint32_t result, const QString& data);
    void CommandProgress(int code, int progress, qint64 done, qint64 total);
    void Started(uint32_t refused);
    void StartLookup(TScanDisc& disc, int index, int count);
    void StartFullInfo(const TDiscDbEntryPtr& candidate, int discIndex, int matchCount, int matchNumber,
                       int discCount);
    // The info lookup's side of the control: starting, its events, its answer.
    void StartInfoLookup();
    void InfoCompleted(int code, uint32_t result, const QString& data);
    void AnswerInfo(TInfoAnswer::TKind kind, const TDiscDbEntryPtr& disc = nullptr, const QString& error = QString());
    // A run needs the control: a running info lookup is cancelled and waits
    // for the run to end, when it starts again.
    void InterruptInfoLookup();
    void ResumeInfoLookup();

    std::unique_ptr<TDiscDbControl> FControl;
    bool FInitialized = false;
    bool FGenreTreeFetched = false;
    TDiscDbGenreTree FGenreTree;
    bool FInRun = false;
    bool FNoEntry = false;  // the entry just read was empty or gone

    enum class TInfoState { Idle, LookupSent, InfoSent, Waiting };
    TInfoState FInfoState = TInfoState::Idle;
    quint64 FInfoRequest = 0;
    QString FInfoToc;
    QObject FInfoContext;  // delivers the answers
};
