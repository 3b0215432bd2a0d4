/*
 * Wraps a TDiscDbControl in a single TCDDB2 instance that runs disc-database commands as a step
 * loop with progress display, and also answers the info window's separate asynchronous lookups.
 * RunCommands pauses any info lookup, then RunSteps calls a caller's step function, which sends a
 * command and sets a ...Sent state. The control's completion callback moves that state to
 * ...Completed, and the next step acts on the result until StateDone or StateStopped. Completions
 * that arrive outside a run go to the info-lookup state machine, whose answers are posted through
 * the event loop and dropped when a newer request exists.
 */
#include "cd/cCddb2.h"

#include "cd/cMusicBrainz.h"
#include "platform/cUserInterface.h"
#include "shell/cGeneral.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>
#include <QUrl>

// The category receives log lines whenever LogSink is unset.
Q_LOGGING_CATEGORY(lcCddb, "almanac.cddb")

namespace {

// Set by the constructor. A second TCDDB2 throws ESilentAbort while the first one lives.
TCDDB2* TheInstance = nullptr;

// The question's lines end in CR LF when asked (CommaQuestion).
const char* const DiscCommaWarning =
    QT_TRANSLATE_NOOP("TCDDB2", "A comma was found in the Name of the Disc Artist. The CDDB requires\n"
                                "that Artist names are submitted exactly as they appear on the CD cover.\n");
// Like the disc warning, this is only marked for translation here and is translated inside
// CommaQuestion.
const char* const TrackCommaWarning =
    QT_TRANSLATE_NOOP("TCDDB2", "A comma was found in the Display Name of one of the Track Artists. The CDDB\n"
                                "requires that Artist names are submitted exactly as they appear on the CD cover.\n");
const char* const CommaWarningEnd =
    QT_TRANSLATE_NOOP("TCDDB2", "Do not submit names in inverted form, such as \"Hollow, Mara\" or \"Lanterns, The\".\n"
                                "Only continue if you are sure all artist names are in the correct format.\n"
                                "If not, please use the Edit Lookup List screen (Edit menu) to correct it.\n"
                                "Continue?");

QString CommaQuestion(const char* warning)
{
    QString text = QCoreApplication::translate("TCDDB2", warning) + QCoreApplication::translate("TCDDB2", CommaWarningEnd);
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

// Guards a run: marks the client busy and restores it on every path.
struct TRunFlag
{
    bool& Flag;
    explicit TRunFlag(bool& flag) : Flag(flag) { Flag = true; }
    ~TRunFlag() { Flag = false; }
};

} // namespace

// Callbacks are wired before Startup. A failed Startup still leaves a usable object with
// FInitialized false, and BeforeCommand then stops every run with ResultNotInitialized.
TCDDB2::TCDDB2(QObject* owner, TSettingsStore* store) : TProcess(owner)
{
    if (TheInstance)
        throw ESilentAbort();
    TheInstance = this;
    FControl = std::make_unique<TDiscDbControl>(store);
    FControl->OnCommandCompleted = [this](int code, uint32_t result, const QString& data) {
        CommandCompleted(code, result, data);
    };
    FControl->OnCommandProgress = [this](int code, int progress, qint64 done, qint64 total) {
        CommandProgress(code, progress, done, total);
    };
    FControl->OnLogMessage = [this](const QString& text) { LogLine(QStringLiteral("CDDB Log Msg: %1").arg(text)); };
    FControl->OnServerMessage = [this](int, int, const QString& text) {
        LogLine(QStringLiteral("CDDB Srv Msg: %1").arg(text));
    };
    FInitialized = FControl->Startup();
    if (!FInitialized)
        LogLine(QStringLiteral("The disc-database control could not be started."));
}

// The control, whose callbacks capture this, is destroyed before the instance pointer is cleared.
TCDDB2::~TCDDB2()
{
    FControl.reset();
    if (TheInstance == this)
        TheInstance = nullptr;
}

// Refused during a run so the settings cannot change under a running command. Startup is run again
// and its result becomes the new FInitialized.
bool TCDDB2::ApplySettings(const TDiscDbSettings& settings)
{
    if (!FControl || FInRun)
        return false;
    FControl->Settings = settings;
    FInitialized = FControl->Startup();
    return FInitialized;
}

TCDDB2* TCDDB2::Instance()
{
    return TheInstance;
}

// Codes not listed, ResultOk among them, give an empty string.
QString TCDDB2::ResultMessage(int resultCode)
{
    switch (resultCode) {
    case ResultError: return QCoreApplication::translate("TCDDB2", "Unknown error.");
    case ResultCancelled: return QCoreApplication::translate("TCDDB2", "Query cancelled.");
    case ResultNotRegistered:
        return QCoreApplication::translate(
            "TCDDB2", "You have not registered for the CDDB service yet, please use the CDDB Settings "
                      "screen to register");
    case ResultOleError: return QCoreApplication::translate("TCDDB2", "OLE Exception, error reported by CDDB :");
    case ResultCommandError:
        return QCoreApplication::translate("TCDDB2", "Command Result Error, error reported by CDDB:");
    case ResultNoControl: return QCoreApplication::translate("TCDDB2", "CDDB Control not installed correctly");
    case ResultNotInitialized: return QCoreApplication::translate("TCDDB2", "CDDB Control not initialized yet.");
    default: return QString();
    }
}

// The detail follows the message on a new CR LF line. An empty detail adds nothing.
QString TCDDB2::ErrorText() const
{
    QString text = ResultMessage(ResultCode);
    if (!ErrorDetail.isEmpty())
        text += QStringLiteral("\r\n") + ErrorDetail;
    return text;
}

void TCDDB2::LogLine(const QString& line)
{
    if (LogSink)
        LogSink(line);
    else
        qCInfo(lcCddb, "%s", qUtf8Printable(line));
}

// ---------------------------------------------------------------- the command loop

void TCDDB2::BeforeCommand()
{
    // The checks run in order: control, initialization, then CDDB registration. Any stop here ends
    // RunSteps' loop before the step function is called once.
    ErrorDetail.clear();
    if (!FControl) {
        ResultCode = ResultNoControl;
        CommandState = StateStopped;
    } else if (!FInitialized) {
        ResultCode = ResultNotInitialized;
        CommandState = StateStopped;
    } else if (FControl->Settings.Service == TDiscDbSettings::Cddb && !FControl->IsRegistered()) {
        // MusicBrainz asks for no registration; CDDB does.
        FControl->RegistrationDialog();
        // The registration dialog is offered once per command. If the user still is not
        // registered, the run stops.
        if (!FControl->IsRegistered()) {
            ResultCode = ResultNotRegistered;
            CommandState = StateStopped;
        }
    }
}

// Only one run at a time. A pending info lookup is cancelled first and restarted afterwards, so
// the control never serves both at once.
bool TCDDB2::RunCommands(const QString& caption, int max, const TStep& step)
{
    if (FInRun) {
        LogLine(QStringLiteral("A disc-database command is running already; the new one is refused."));
        return false;
    }
    InterruptInfoLookup();
    RunSteps(caption, max, step);
    ResumeInfoLookup();
    return Succeeded();
}

void TCDDB2::RunSteps(const QString& caption, int max, const TStep& step)
{
    // The flag is cleared on every exit, exceptions included, which lets completions route to the
    // info lookup again.
    TRunFlag flag(FInRun);
    ResultCode = ResultOk;
    Max = max;
    SetCaption(caption);
    TRun run(*this);
    ShowSubProgress(true);
    SetPosition(0);
    SetSubPosition(0);
    CommandState = StateBegin;
    BeforeCommand();
    try {
        // Cancellation is checked before each step. A cancelled run tells the control to cancel,
        // then ends in StateDone with ResultCancelled.
        while (CommandState != StateDone && CommandState != StateStopped) {
            if (Cancelled()) {
                CommandState = StateCancel;
                ResultCode = ResultCancelled;
            }
            if (CommandState == StateCancel) {
                FControl->CancelCommand();
                CommandState = StateDone;
                break;
            }
            step();
            // The states that wait for the control: sleep until an event comes.
            if (CommandState == StateLookupSent || CommandState == StateInfoSent ||
                CommandState == StateSubmitSent || CommandState == StateGenresSent)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    } catch (const std::exception& e) {
        // Any exception from a step or the control stops the run with ResultError and keeps the
        // exception's text as the detail.
        ResultCode = ResultError;
        ErrorDetail = QString::fromUtf8(e.what());
        LogLine(QStringLiteral("Error: %1").arg(ErrorDetail));
        FControl->CancelCommand();
        CommandState = StateStopped;
    }
}

// A non-zero code means the control refused to start the command. Zero leaves the ...Sent state in
// place to wait for completion.
void TCDDB2::Started(uint32_t refused)
{
    if (refused != 0) {
        CommandState = StateStopped;
        ResultCode = ResultCommandError;
        ErrorDetail = ErrorName(refused);
    }
}

void TCDDB2::CommandCompleted(int code, uint32_t result, const QString& data)
{
    // Outside a run, completions belong to an active info lookup.
    if (!FInRun && FInfoState != TInfoState::Idle) {
        InfoCompleted(code, result, data);
        return;
    }
    const bool waiting = CommandState == StateLookupSent || CommandState == StateInfoSent ||
                         CommandState == StateSubmitSent || CommandState == StateGenresSent;
    // Completions that arrive when no command is awaited are logged and dropped.
    if (!waiting || !FInRun) {
        LogLine(QStringLiteral("Ignored a completion of command %1 in state %2").arg(code).arg(CommandState));
        return;
    }
    if (result != 0) {
        // A match whose entry is empty or gone is no match: the look-up goes on.
        if (code == TDiscDbControl::CmdFullInfo && CommandState == StateInfoSent &&
            result == DiscDbError::RecordNotFound) {
            LogLine(QStringLiteral("Server: %1").arg(data));
            if (!Notices.contains(data))
                Notices << data;
            FNoEntry = true;
            CommandState = StateInfoCompleted;
            return;
        }
        CommandState = StateStopped;
        ResultCode = ResultCommandError;
        ErrorDetail = ErrorName(result);
        if (!data.isEmpty())
            ErrorDetail += (ErrorDetail.isEmpty() ? QString() : QStringLiteral("\r\n")) + data;
        return;
    }
    // Only a code matching the awaited state advances it. Any other successful completion leaves
    // the run waiting.
    if (code == TDiscDbControl::CmdLookup && CommandState == StateLookupSent)
        CommandState = StateLookupCompleted;
    else if (code == TDiscDbControl::CmdFullInfo && CommandState == StateInfoSent)
        CommandState = StateInfoCompleted;
    else if (code == TDiscDbControl::CmdSubmit && CommandState == StateSubmitSent)
        CommandState = StateSubmitCompleted;
    else if (code == TDiscDbControl::CmdGenreList && CommandState == StateGenresSent)
        CommandState = StateGenresCompleted;
}

void TCDDB2::CommandProgress(int /*code*/, int progress, qint64 done, qint64 total)
{
    // Progress codes 1 to 6 pick a status text, and other codes leave the message as it was.
    if (!FInRun)
        return;  // the info window's lookup shows no progress
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("TCDDB2", "Connecting to the server ..."), QT_TRANSLATE_NOOP("TCDDB2", "Sending data ..."),
        QT_TRANSLATE_NOOP("TCDDB2", "Receiving data ..."),           QT_TRANSLATE_NOOP("TCDDB2", "Command cancelled."),
        QT_TRANSLATE_NOOP("TCDDB2", "Waiting for data ..."),         QT_TRANSLATE_NOOP("TCDDB2", "Command completed.")};
    if (progress >= 1 && progress <= 6)
        SetSubMessage(QCoreApplication::translate("TCDDB2", texts[progress - 1]));
    // Counts are clamped to the int range. A total of 5,000,000,000 becomes INT_MAX, and a
    // negative one becomes 0.
    SubMax = int(std::clamp<qint64>(total, 0, INT_MAX));
    SetSubPosition(int(std::clamp<qint64>(done, 0, INT_MAX)));
}

// ---------------------------------------------------------------- look-ups

void TCDDB2::StartLookup(TScanDisc& disc, int index, int count)
{
    // Matches are cleared before sending, so the disc holds only this lookup's results even if the
    // lookup fails.
    disc.ClearMatches();
    CommandState = StateLookupSent;
    SetMessage(count == 1
                   ? QCoreApplication::translate("TCDDB2", "Looking up disc...")
                   : QCoreApplication::translate("TCDDB2", "Looking up disc %1 of %2 ...").arg(index + 1).arg(count));
    // The control's own TOC string, set by ReadDisc, is preferred over the one the disc builds
    // itself.
    const QString toc = disc.ControlToc.isEmpty() ? disc.TocString() : disc.ControlToc;
    LogLine(QStringLiteral("Client: LookupMediaByToc \"%1\"").arg(toc));
    Started(FControl->LookupMediaByToc(toc));
}

void TCDDB2::StartFullInfo(const TDiscDbEntryPtr& candidate, int discIndex, int matchCount, int matchNumber,
                           int discCount)
{
    CommandState = StateInfoSent;
    SetMessage(discCount == 1
                   ? QCoreApplication::translate("TCDDB2", "Retrieving match %1 of %2 (%3 - %4) ...")
                         .arg(matchNumber)
                         .arg(matchCount)
                         .arg(candidate->Artist, candidate->Title)
                   : QCoreApplication::translate("TCDDB2", "Retrieving match %1 of %2 for disc %3 of %4 (%5 - %6) ...")
                         .arg(matchNumber)
                         .arg(matchCount)
                         .arg(discIndex + 1)
                         .arg(discCount)
                         .arg(candidate->Artist, candidate->Title));
    LogLine(QStringLiteral("Client: GetFullDiscInfo for match %1 (%2 - %3)")
                .arg(matchNumber)
                .arg(candidate->Artist, candidate->Title));
    Started(FControl->GetFullDiscInfo(candidate));
}

bool TCDDB2::Lookup(TScanDisc& disc)
{
    return RunLookups({&disc});
}

bool TCDDB2::LookupBatch(TScanDiscList& discs)
{
    std::vector<TScanDisc*> all;
    for (int i = 0; i < discs.Count(); ++i)
        all.push_back(discs.Get(i));
    return RunLookups(all);
}

// Looks up each disc in turn and fetches full info for every candidate. For one disc the main bar
// first has two steps, lookup and result, then counts matches. For a batch it counts discs, and
// the sub-bar counts matches.
bool TCDDB2::RunLookups(const std::vector<TScanDisc*>& discs)
{
    const int count = int(discs.size());
    // An empty list succeeds without opening a run, so no progress window appears.
    if (count == 0)
        return true;  // nothing to do, and no dialog
    const bool single = count == 1;
    int discIndex = 0;
    std::vector<TDiscDbEntryPtr> candidates;
    int matchNumber = 0;
    DiscsLookedUp = 0;
    Notices.clear();
    // DiscsLookedUp counts finished discs. After the last disc the run reaches StateDone.
    auto nextDisc = [&] {
        DiscsLookedUp = ++discIndex;
        if (!single)
            SetPosition(discIndex);
        if (discIndex < count)
            StartLookup(*discs.at(discIndex), discIndex, count);
        else
            CommandState = StateDone;
    };
    auto serverLog = [&](const char* what) {
        LogLine(single ? QStringLiteral("Server: LookupMediaByToc completed, %1").arg(QLatin1String(what))
                       : QStringLiteral("Server: LookupMediaByToc completed (disc %1), %2")
                             .arg(discIndex + 1)
                             .arg(QLatin1String(what)));
    };
    const QString caption =
        QCoreApplication::translate("TCDDB2", "Accessing %1 for CD information").arg(FControl->Settings.ServiceName());
    return RunCommands(caption, single ? 2 : count, [&] {
        switch (CommandState) {
        case StateBegin:
            StartLookup(*discs.at(0), 0, count);
            break;
        case StateLookupCompleted: {
            if (single)
                SetPosition(1);
            const int code = FControl->LookupResult();
            candidates.clear();
            if (code == 2)
                candidates = FControl->MatchList();
            else if (code == 3 && FControl->ExactMatch())
                candidates = {FControl->ExactMatch()};
            // Code 1, or code 2 with an empty list, counts as no match and moves on to the next
            // disc.
            if (code == 1 || (code == 2 && candidates.empty())) {
                MatchKind = MatchNone;
                serverLog("no match found");
                nextDisc();
                break;
            }
            // Any other code, or code 3 without an exact match, stops the run with an error.
            if (candidates.empty() || (code != 2 && code != 3)) {
                ResultCode = ResultCommandError;
                ErrorDetail = QCoreApplication::translate("TCDDB2", "Unexpected answer %1 to the lookup").arg(code);
                CommandState = StateStopped;
                break;
            }
            MatchKind = code == 2 ? MatchSeveral : MatchExact;
            serverLog(code == 2 ? "multiple matches found" : "exact match found");
            // A service that offered more matches than the list kept adds a notice, which
            // FoundText appends later.
            if (const int offered = FControl->MatchesFound(); offered > int(candidates.size())) {
                Notices << QCoreApplication::translate(
                               "TCDDB2", "the disc database offered %1 matches, of which the first %2 are kept")
                               .arg(offered)
                               .arg(candidates.size());
                LogLine(QStringLiteral("Server: %1").arg(Notices.last()));
            }
            if (single) {
                Max = int(candidates.size());
                SetPosition(0);
            } else {
                SubMax = int(candidates.size());
            }
            matchNumber = 1;
            StartFullInfo(candidates[0], discIndex, int(candidates.size()), 1, count);
            break;
        }
        case StateInfoCompleted: {
            TScanDisc& disc = *discs.at(discIndex);
            // An empty entry, or a disc already at MaxMatches, adds nothing, but the walk still
            // goes on to the next candidate.
            if (!FNoEntry && disc.MatchCount() < TScanDisc::MaxMatches)
                disc.AddMatch(ToDiscRecord(FControl->FullDiscInfo()));
            FNoEntry = false;
            if (single)
                SetPosition(matchNumber);
            else
                SetSubPosition(matchNumber);
            // With three candidates, match 1 completes and fetches 2, 2 fetches 3, and after 3 the
            // next disc starts.
            if (matchNumber < int(candidates.size())) {
                ++matchNumber;
                StartFullInfo(candidates[size_t(matchNumber - 1)], discIndex, int(candidates.size()), matchNumber,
                              count);
            } else {
                if (disc.MatchCount() == 0)
                    MatchKind = MatchNone;  // every entry was empty
                nextDisc();
            }
            break;
        }
        default:
            break;
        }
    });
}

// Picks the sentence from the match count and MatchKind, and names MusicBrainz only when asked and
// when it is the active service. Every notice is appended. Two matches and one notice give "Found
// 2 matches; <notice>".
QString TCDDB2::FoundText(const TScanDisc& disc, bool namingMusicBrainz) const
{
    const bool musicBrainz = FControl->Settings.Service == TDiscDbSettings::MusicBrainz;
    const bool in = namingMusicBrainz && musicBrainz;
    QString text =
        disc.MatchCount() == 0
            ? QCoreApplication::translate("TCDDB2", "CD not found in %1").arg(FControl->Settings.ServiceName())
        : MatchKind == MatchExact ? (in ? QCoreApplication::translate("TCDDB2", "Found one exact match in MusicBrainz")
                                        : QCoreApplication::translate("TCDDB2", "Found one exact match"))
        : disc.MatchCount() == 1  ? (in ? QCoreApplication::translate("TCDDB2", "Found 1 match in MusicBrainz")
                                        : QCoreApplication::translate("TCDDB2", "Found 1 match"))
                                  : (in ? QCoreApplication::translate("TCDDB2", "Found %1 matches in MusicBrainz")
                                        : QCoreApplication::translate("TCDDB2", "Found %1 matches"))
                                       .arg(disc.MatchCount());
    for (const QString& notice : Notices)
        text += QStringLiteral("; ") + notice;
    return text;
}

bool TCDDB2::Submit(const TDiscDbEntryPtr& disc)
{
    // The submission is a two-step run. A refusal from SubmitDisc stops it with ResultError, not
    // with the ResultCommandError that Started would give.
    return RunCommands(QCoreApplication::translate("TCDDB2", "Submitting CD information to CDDB"), 2, [&] {
        if (CommandState == StateBegin) {
            CommandState = StateSubmitSent;
            SetMessage(QCoreApplication::translate("TCDDB2", "Sending disc info ..."));
            SetPosition(1);
            if (const uint32_t refused = FControl->SubmitDisc(disc)) {
                CommandState = StateStopped;
                ResultCode = ResultError;
                ErrorDetail = ErrorName(refused);
            }
        } else if (CommandState == StateSubmitCompleted) {
            LogLine(QStringLiteral("Server: submission accepted"));
            CommandState = StateDone;
        }
    });
}

bool TCDDB2::FetchGenreTree()
{
    return RunCommands(QCoreApplication::translate("TCDDB2", "Retrieving Genre List from CDDB"), 2, [&] {
        if (CommandState == StateBegin) {
            CommandState = StateGenresSent;
            SetMessage(QCoreApplication::translate("TCDDB2", "Retrieving Genre List..."));
            Started(FControl->RequestGenreTree());
        } else if (CommandState == StateGenresCompleted) {
            // The tree and its flag are cached for GenreIdByName.
            FGenreTree = FControl->GenreTree();
            FGenreTreeFetched = true;
            CommandState = StateDone;
        }
    });
}

// ---------------------------------------------------------------- direct operations

QString TCDDB2::TocFromDevice(const TCdToc& toc)
{
    // The string is logged so each lookup's TOC can be matched to the disc.
    const QString s = TDiscDbControl::TocFromDevice(toc);
    LogLine(QStringLiteral("TOC string: %1 (CDDB Control)").arg(s));
    return s;
}

namespace {

// The name parts of a MusicBrainz sort name (none without one).
void SetNameParts(TQorCddbItem& item, const QString& sortName)
{
    // Without a sort name the item's name parts are left unchanged.
    if (sortName.isEmpty())
        return;
    const MusicBrainz::TNameParts parts = MusicBrainz::SplitSortName(sortName);
    item.ArtistFirstName = parts.FirstName;
    item.ArtistLastName = parts.LastName;
    item.ArtistThe = parts.The;
}

} // namespace

// A null entry gives an empty record. MusicBrainz entries fill the sort-name parts, label, two
// genres and the release and disc ids. Other entries take the genre through the control's
// category-and-genre id.
std::unique_ptr<TQorCddbDisc> TCDDB2::ToDiscRecord(const TDiscDbEntryPtr& disc)
{
    auto rec = std::make_unique<TQorCddbDisc>();
    if (!disc)
        return rec;
    rec->ArtistName = disc->Artist;
    rec->Title = disc->Title;
    rec->Year = disc->Year;
    rec->Notes = disc->Extended;
    rec->Id1 = disc->Category;
    if (disc->IsMusicBrainz()) {
        // The release's MBID is identifier 2, the service's disc id identifier 3.
        SetNameParts(*rec, disc->ArtistSort);
        rec->Label = disc->Label;
        rec->Genre = disc->Genres.value(0);
        rec->SecondaryGenre = disc->Genres.value(1);
        rec->Id2 = disc->ReleaseId;
        rec->Id3 = disc->DiscId;
    } else {
        rec->GenreId = FControl->GenreIdOf(disc->Category, disc->Genre);
        // The genre name is taken from the id, so it matches the control's spelling rather than
        // the entry's.
        rec->Genre = FControl->GenreById(QString::number(rec->GenreId)).Name;
        rec->Id2 = disc->DiscId;
        rec->Revision = disc->Revision;
    }
    for (const TDiscDbTrack& t : disc->Tracks) {
        TQorCddbTrack& track = rec->Tracks.emplace_back();
        track.Title = t.Title;
        track.ArtistName = t.Artist;
        SetNameParts(track, t.ArtistSort);
        track.Notes = t.Extra;
        // The track's Extra text is stored both as notes and as extra text.
        track.ExtraText = t.Extra;
    }
    // The control's own entry travels with the record.
    rec->ControlDisc = disc;
    return rec;
}

// A static, replaceable hook. By default it opens the address through the desktop shell.
std::function<bool(const QString& url)> TCDDB2::OpenWebPage = [](const QString& url) { return OpenWithShell(url); };

bool TCDDB2::OpenSubmissionPage(const TScanDisc& disc)
{
    // Gives false without a control or tracks. Otherwise the TOC is rebuilt from the disc's track
    // starts and lead-out.
    if (!FControl || disc.TrackCount() == 0)
        return false;
    TCdToc toc;
    for (const TScanTrack& t : disc.Tracks)
        toc.Starts.push_back(t.Start);
    toc.LeadOut = disc.LeadOut;
    const QString url = MusicBrainz::SubmissionUrl(FControl->Settings.MusicBrainzUrl, toc);
    LogLine(QStringLiteral("Opening %1").arg(url));
    return OpenWebPage && OpenWebPage(url);
}

TDiscDbEntryPtr TCDDB2::PrepareSubmission(const TScanDisc& disc)
{
    if (!FControl || disc.MatchCount() == 0)
        return nullptr;
    const TQorCddbDisc& rec = *disc.Match(0);
    // A first match carrying both identifiers is treated as a revision of that entry, and the
    // control's new entry is created from them.
    const bool revised = !rec.Id1.isEmpty() && !rec.Id2.isEmpty();
    const QString toc = disc.ControlToc.isEmpty() ? disc.TocString() : disc.ControlToc;
    TDiscDbEntryPtr e = FControl->NewDiscFromToc(toc, revised ? rec.Id1 : QString(), revised ? rec.Id2 : QString());
    if (e->Category.isEmpty()) {
        // An empty category is derived from the genre, lowercased with spaces removed. "Rock"
        // becomes "rock" when that is a valid category with a known genre id, and anything else
        // falls back to "misc".
        const QString genre = rec.Genre.toLower().remove(u' ');
        e->Category = TDiscDbControl::ValidCategory(genre) && FControl->GenreIdOf(genre, QString()) != 0
                          ? genre
                          : QStringLiteral("misc");
    }
    e->Artist = rec.ArtistName;
    e->Title = rec.Title;
    e->Year = rec.Year;
    e->Genre = rec.Genre;
    e->Extended = rec.Notes;
    // The entry of an inexact match is another disc's: this disc's own entry is new.
    e->Revision = revised && e->OtherDiscIds.isEmpty() ? rec.Revision + 1 : 0;
    // The track list can grow to the record's count but never shrinks, so extra entry tracks keep
    // their own values.
    e->Tracks.resize(qMax(e->Tracks.size(), rec.Tracks.size()));
    for (size_t i = 0; i < rec.Tracks.size(); ++i) {
        e->Tracks[i].Title = rec.Tracks[i].Title;
        e->Tracks[i].Artist = rec.Tracks[i].ArtistName;
        e->Tracks[i].Extra = rec.Tracks[i].ExtraText;
    }
    return e;
}

void TCDDB2::CheckSubmission(const TScanDisc& disc)
{
    // Checks run in order, and the first failure raises ESubmit. The comma questions ask the user
    // and fail only when the answer is no.
    if (disc.MatchCount() == 0)
        throw ESubmit(QCoreApplication::translate("TCDDB2", "Disc Title cannot be empty"));
    const TQorCddbDisc& rec = *disc.Match(0);
    if (rec.Title.isEmpty())
        throw ESubmit(QCoreApplication::translate("TCDDB2", "Disc Title cannot be empty"));
    if (rec.ArtistName.isEmpty())
        throw ESubmit(QCoreApplication::translate("TCDDB2", "Disc Artist cannot be empty"));
    if (rec.ArtistName.contains(u',') &&
        !UserInterface().AskYesNo(CommaQuestion(DiscCommaWarning)))
        throw ESubmit(QCoreApplication::translate("TCDDB2", "Name of Disc Artist not in correct format"));
    if (int(rec.Tracks.size()) != disc.TrackCount())
        throw ESubmit(QCoreApplication::translate("TCDDB2", "Track count does not match CD."));
    bool anyTitle = false;
    for (size_t i = 0; i < rec.Tracks.size(); ++i) {
        const TQorCddbTrack& t = rec.Tracks[i];
        // Each record track's offset must equal the disc's start for the same index.
        if (t.StartOffset != disc.Tracks[i].Start)
            throw ESubmit(QCoreApplication::translate("TCDDB2", "Track list does not match CD."));
        // A track artist equal to the disc artist was already covered by the disc question, so it
        // is not asked about again.
        if (t.ArtistName != rec.ArtistName && t.ArtistName.contains(u',') &&
            !UserInterface().AskYesNo(CommaQuestion(TrackCommaWarning)))
            throw ESubmit(QCoreApplication::translate("TCDDB2", "Display Name of Track Artist not in correct format"));
        anyTitle = anyTitle || !t.Title.isEmpty();
    }
    if (!anyTitle)
        throw ESubmit(QCoreApplication::translate("TCDDB2", "No track titles."));
}

bool TCDDB2::EditDisc(const TDiscDbEntryPtr& disc)
{
    // The protocol's control has no disc editor: the user confirms the prepared disc as it will be sent.
    if (!disc)
        return false;
    // The text shows artist and title, category, disc id and revision, then one numbered line per
    // track.
    QStringList lines{QCoreApplication::translate("TCDDB2", "Submit this disc to CDDB?"), QString(),
                      QStringLiteral("%1 / %2").arg(disc->Artist, disc->Title),
                      QCoreApplication::translate("TCDDB2", "Category: %1, disc id %2, revision %3")
                          .arg(disc->Category, disc->DiscId, QString::number(disc->Revision))};
    for (size_t i = 0; i < disc->Tracks.size(); ++i)
        lines << QStringLiteral("%1. %2").arg(i + 1).arg(disc->Tracks[i].Title);
    return UserInterface().AskYesNo(lines.join(u'\n'));
}

void TCDDB2::ShowAllInfo(const TDiscDbEntryPtr& disc)
{
    if (!disc)
        return;
    // The lines after the heading differ by service: label, catalogue number and ids for
    // MusicBrainz, category and revision otherwise.
    QStringList lines{QStringLiteral("%1 / %2").arg(disc->Artist, disc->Title),
                      QCoreApplication::translate("TCDDB2", "Year: %1").arg(disc->Year),
                      QCoreApplication::translate("TCDDB2", "Genre: %1").arg(disc->Genre)};
    if (disc->IsMusicBrainz())
        lines << QCoreApplication::translate("TCDDB2", "Label: %1, catalogue number %2")
                     .arg(disc->Label, disc->CatalogNumber)
              << QCoreApplication::translate("TCDDB2", "MusicBrainz release %1, disc id %2")
                     .arg(disc->ReleaseId, disc->DiscId);
    else
        lines << QCoreApplication::translate("TCDDB2", "Category: %1, disc id %2, revision %3")
                     .arg(disc->Category, disc->DiscId, QString::number(disc->Revision));
    if (!disc->Extended.isEmpty())
        lines << disc->Extended;
    for (size_t i = 0; i < disc->Tracks.size(); ++i) {
        const TDiscDbTrack& t = disc->Tracks[i];
        lines << QStringLiteral("%1. %2%3").arg(i + 1).arg(t.Artist.isEmpty() ? QString() : t.Artist + QStringLiteral(" / "), t.Title);
    }
    UserInterface().ShowInfo(lines.join(u'\n'));
}

bool TCDDB2::HasMusicBrowserPage(const TDiscDbEntry& disc)
{
    // A page exists only for MusicBrainz entries whose release id is a valid MBID.
    return disc.IsMusicBrainz() && MusicBrainz::ValidMbid(disc.ReleaseId);
}

void TCDDB2::MusicBrowser(const TDiscDbEntryPtr& disc)
{
    // MusicBrainz's own page of the release stands in for a music browser.
    if (FControl && disc && HasMusicBrowserPage(*disc)) {
        QUrl url(FControl->Settings.MusicBrainzUrl);
        // The path is replaced, so any path in the configured address is dropped.
        url.setPath(QStringLiteral("/release/") + disc->ReleaseId);
        if (OpenWebPage && OpenWebPage(url.toString()))
            return;
    }
    // Reached whenever no page was opened, including when the hook fails.
    LogLine(QStringLiteral("The disc database offers no music browser."));
}

int TCDDB2::GenreIdByName(QString& name, int id, bool fetch)
{
    // The tree is fetched only when asked, when it is not cached yet and when no run is active.
    if (fetch && !FGenreTreeFetched && !FInRun)
        FetchGenreTree();
    // With the tree, matching ignores case and returns the canonical spelling: "ROCK" becomes
    // "Rock" and its id. With no match the name is cleared and 0 comes back, whatever id was
    // passed in.
    if (FGenreTreeFetched) {
        const QString wanted = name.toLower();
        for (const TDiscDbMetaGenre& meta : FGenreTree)
            for (const TDiscDbGenre& g : meta.Genres)
                if (g.Name.toLower() == wanted) {
                    name = g.Name;
                    return g.Id;
                }
        name.clear();
        return 0;
    }
    // Without the tree, a non-zero id is trusted and only its name is looked up.
    if (id != 0 && FControl) {
        name = FControl->GenreById(QString::number(id)).Name;
        return id;
    }
    name.clear();
    return 0;
}

bool TCDDB2::IsRegistered() const
{
    return FControl && FControl->IsRegistered();
}

bool TCDDB2::RegistrationDialog()
{
    return FControl && FControl->RegistrationDialog();
}

int TCDDB2::FlushCache()
{
    return FControl ? FControl->FlushCache() : 0;
}

QString TCDDB2::AboutDialog() const
{
    return FControl ? FControl->AboutText() : QString();
}

bool TCDDB2::UpdateCheck(bool start) const
{
    // Only a result of 1 from the control counts as true.
    return FControl && FControl->UpdateCheck(start) == 1;
}

QString TCDDB2::ServerStatus()
{
    // Gives an empty string when the control is missing, uninitialized or busy with a run.
    if (!FControl || !FInitialized || FInRun)
        return QString();
    InterruptInfoLookup();
    const QString text = WaitForServerStatus();
    ResumeInfoLookup();
    return text;
}

QString TCDDB2::WaitForServerStatus()
{
    // The run flag makes info lookups wait while the status is fetched.
    TRunFlag flag(FInRun);
    bool done = false;
    QString text;
    // The completion callback is swapped out for the wait, and restored afterwards. Completions of
    // other commands that arrive meanwhile are dropped.
    auto previous = FControl->OnCommandCompleted;
    FControl->OnCommandCompleted = [&](int code, uint32_t result, const QString& data) {
        if (code == TDiscDbControl::CmdServerStatus) {
            done = true;
            text = result == 0 ? data : QString();
        }
    };
    // The loop waits only if the request was accepted. A refused request returns an empty string
    // at once.
    if (FControl->RequestServerStatus() == 0)
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    FControl->OnCommandCompleted = previous;
    return text;
}

// ---------------------------------------------------------------- the info window's lookup

quint64 TCDDB2::InfoLookup(const QString& toc)
{
    // Every call gets a new number, which AnswerInfo uses to drop answers to older requests. A
    // command already in flight for an older request is cancelled.
    ++FInfoRequest;
    FInfoToc = toc;
    if (FInfoState == TInfoState::LookupSent || FInfoState == TInfoState::InfoSent)
        FControl->CancelCommand();
    FInfoState = TInfoState::Idle;
    StartInfoLookup();
    return FInfoRequest;
}

void TCDDB2::StartInfoLookup()
{
    FInfoState = TInfoState::Idle;
    if (!FControl || !FInitialized) {
        AnswerInfo(TInfoAnswer::Failed, nullptr, ResultMessage(ResultNotInitialized));
        return;
    }
    // During a run the lookup waits, and ResumeInfoLookup starts it when the run ends.
    if (FInRun) {
        FInfoState = TInfoState::Waiting;
        return;
    }
    LogLine(QStringLiteral("Client: info window LookupMediaByToc \"%1\"").arg(FInfoToc));
    if (const uint32_t refused = FControl->LookupMediaByToc(FInfoToc)) {
        AnswerInfo(TInfoAnswer::Failed, nullptr, ErrorName(refused).trimmed());
        return;
    }
    FInfoState = TInfoState::LookupSent;
}

void TCDDB2::InfoCompleted(int code, uint32_t result, const QString& data)
{
    // RecordNotFound on a full-info command is answered as no match, not as a failure.
    if (result == DiscDbError::RecordNotFound && code == TDiscDbControl::CmdFullInfo) {
        AnswerInfo(TInfoAnswer::NoMatch);  // an empty entry is no match
    } else if (result != 0) {
        const QString name = ErrorName(result).trimmed();
        AnswerInfo(TInfoAnswer::Failed, nullptr, data.isEmpty() ? name : name + u'\n' + data);
    } else if (code == TDiscDbControl::CmdLookup && FInfoState == TInfoState::LookupSent) {
        // The first of several matches, as the lookup dialog offers it first.
        const auto& matches = FControl->MatchList();
        // An exact match is preferred. With several, the first in the list is used.
        const TDiscDbEntryPtr first = FControl->LookupResult() == 3 ? FControl->ExactMatch()
                                      : FControl->LookupResult() == 2 && !matches.empty() ? matches.front()
                                                                                          : nullptr;
        if (!first) {
            AnswerInfo(TInfoAnswer::NoMatch);
            return;
        }
        if (const uint32_t refused = FControl->GetFullDiscInfo(first)) {
            AnswerInfo(TInfoAnswer::Failed, nullptr, ErrorName(refused).trimmed());
            return;
        }
        FInfoState = TInfoState::InfoSent;
    } else if (code == TDiscDbControl::CmdFullInfo && FInfoState == TInfoState::InfoSent) {
        AnswerInfo(TInfoAnswer::Found, FControl->FullDiscInfo());
    }
}

// Posting with a zero timer makes the answer reach OnInfoAnswer from the event loop, never from
// inside the control's callback. Qt drops the call if FInfoContext is gone, and the request check
// drops answers that a newer InfoLookup has replaced.
void TCDDB2::AnswerInfo(TInfoAnswer::TKind kind, const TDiscDbEntryPtr& disc, const QString& error)
{
    FInfoState = TInfoState::Idle;
    TInfoAnswer answer{FInfoRequest, kind, disc, error};
    // From the event loop, and only while no newer request has been made.
    QTimer::singleShot(0, &FInfoContext, [this, answer] {
        if (answer.Request == FInfoRequest && OnInfoAnswer)
            OnInfoAnswer(answer);
    });
}

void TCDDB2::InterruptInfoLookup()
{
    // Only a lookup with a command in flight is interrupted. It is cancelled and marked Waiting,
    // so ResumeInfoLookup sends it again.
    if (FInfoState != TInfoState::LookupSent && FInfoState != TInfoState::InfoSent)
        return;
    FControl->CancelCommand();
    FInfoState = TInfoState::Waiting;
}

void TCDDB2::ResumeInfoLookup()
{
    if (FInfoState == TInfoState::Waiting)
        StartInfoLookup();
}
