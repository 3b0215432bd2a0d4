// The disc-database control and client against a real HTTP server on
// 127.0.0.1 that serves canned protocol answers.

#include "cd/cCddb2.h"
#include "cd/CddbTestServer.h"
#include "platform/cSettingsStore.h"
#include "platform/cUserInterface.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Four track starts and the lead-out, in frames. At 75 frames a second, 241322 gives the 3217
// seconds that end the query.
const QString WorkedToc = QStringLiteral("150 17912 34077 52003 241322");
// The query expected for WorkedToc: disc id, track count 4, the four starts and the length in
// seconds.
const QByteArray WorkedQuery = "cddb query 2e0c8f04 4 150 17912 34077 52003 3217";

// An xmcd entry with the cases the parser must handle. TTITLE1 has a track artist before " / ",
// TTITLE2 is split over two lines that join to "Three", and TTITLE77 lies past a four-track disc.
// EXTD has an escaped newline and the revision is 3. extra goes in just before PLAYORDER.
QByteArray Entry(const QByteArray& artist, const QByteArray& title, const QByteArray& extra = QByteArray())
{
    return "# xmcd\n#\n# Revision: 3\n#\nDISCID=2e0c8f04\nDTITLE=" + artist + " / " + title +
           "\nDYEAR=1999\nDGENRE=Art Rock\nTTITLE0=One\nTTITLE1=Guest Singer / Two\nTTITLE2=Thr\nTTITLE2=ee\n"
           "TTITLE3=Four\nTTITLE77=beyond the disc\nEXTD=First line\\nsecond\nEXTT0=Live\n" +
           extra + "PLAYORDER=\n";
}

struct DiscDb : ::testing::Test
{
    TTempFolder Folder;
    TCddbTestServer Server;
    TSettingsStore Store{Folder.Path(QStringLiteral("Music.ini"))};
    TScriptedUserInterface Ui;
    TScopedUserInterface Scope{Ui};
    std::unique_ptr<TCDDB2> Client;
    QStringList Log;
    // Canned answers by command start; "read" gives the entry of Entry().
    QMap<QString, TCddbResponse> Answers;
    // Declared after Client so it is destroyed first; the timers' lambdas use Client.
    QObject Timers;  // the test's timers, gone before the client

    void SetUp() override
    {
        Store.WriteString(TDiscDbSettings::Section, QStringLiteral("ServerUrl"), Server.Url());
        Store.WriteString(TDiscDbSettings::Section, QStringLiteral("NickName"), QStringLiteral("tester"));
        Store.WriteString(TDiscDbSettings::Section, QStringLiteral("Email"), QStringLiteral("tester@example.org"));
        Store.WriteString(TDiscDbSettings::Section, QStringLiteral("CacheFolder"), Folder.Path(QStringLiteral("cache")));
        // A 3 s limit per command. The failure test lowers it to 300 ms so its slow and silent
        // cases end quickly.
        Store.WriteInteger(TDiscDbSettings::Section, QStringLiteral("TimeoutMs"), 3000);
        // Answers are tried in QMap key order, and the first key the command starts with wins. A
        // read without an answer gets an entry made from its category and id. For example, "cddb
        // read rock 2e0c8f04" yields artist "Artist rock" and title "Title 2e0c8f04".
        Server.Handler = [this](const TCddbRequest& r) {
            const QString cmd = r.Command();
            for (auto it = Answers.constBegin(); it != Answers.constEnd(); ++it)
                if (cmd.startsWith(it.key()))
                    return it.value();
            if (cmd.startsWith(QLatin1String("cddb read"))) {
                const QStringList w = cmd.split(u' ');
                return TCddbResponse{"210 " + w.value(2).toLatin1() + " " + w.value(3).toLatin1() + "\r\n" +
                                     Entry("Artist " + w.value(2).toLatin1(), "Title " + w.value(3).toLatin1()) +
                                     ".\r\n"};
            }
            // Any other command is refused with a protocol error inside an HTTP 200.
            return TCddbResponse{"500 Unrecognized command\r\n"};
        };
        MakeClient();
    }

    void MakeClient()
    {
        // Reset first, so the old client is gone before the new one starts from the current
        // settings.
        Client.reset();
        Client = std::make_unique<TCDDB2>(nullptr, &Store);
        Client->LogSink = [this](const QString& line) { Log << line; };
    }

    TScanDisc Disc(const QString& toc = WorkedToc) const
    {
        TScanDisc d;
        const TCdToc t = CdToc::Parse(toc);
        // The media identity is derived from the same TOC, so it matches the disc's tracks.
        d.SetToc(t, CdToc::MediaIdentity(t));
        return d;
    }

    // Cancels the run once the client is in state.
    void CancelIn(int state)
    {
        // Polls every 5 ms. The client turns the event loop while it waits, so the timer fires
        // inside Lookup, FetchGenreTree or Submit and sees CommandState reach state.
        auto* timer = new QTimer(&Timers);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [this, timer, state] {
            if (Client->CommandState == state) {
                Client->Cancel();
                timer->stop();
                timer->deleteLater();
            }
        });
        timer->start();
    }
};

} // namespace

TEST_F(DiscDb, ExactMatchGivesTheFullRecordAndIsCached)
{
    Answers[QStringLiteral("cddb query")] = {"200 rock 2e0c8f04 The Artist / The Title\r\n"};
    TScanDisc disc = Disc();
    // A 200 answer names one category and id. The client then reads that entry, here the one the
    // fixture's handler makes up.
    ASSERT_TRUE(Client->Lookup(disc)) << Client->ErrorText().toStdString();
    EXPECT_EQ(Client->MatchKind, TCDDB2::MatchExact);
    EXPECT_EQ(Client->Max, 1);
    ASSERT_EQ(disc.MatchCount(), 1);
    const TQorCddbDisc& rec = *disc.Match(0);
    EXPECT_EQ(rec.ArtistName, QStringLiteral("Artist rock"));
    EXPECT_EQ(rec.Title, QStringLiteral("Title 2e0c8f04"));
    EXPECT_EQ(rec.Year, QStringLiteral("1999"));
    EXPECT_EQ(rec.Genre, QStringLiteral("Art Rock"));
    // EXTD's escaped "\n" comes back as a real line break.
    EXPECT_EQ(rec.Notes, QStringLiteral("First line\nsecond"));
    EXPECT_EQ(rec.Id1, QStringLiteral("rock"));
    EXPECT_EQ(rec.Id2, QStringLiteral("2e0c8f04"));
    EXPECT_EQ(rec.Revision, 3);
    ASSERT_EQ(rec.Tracks.size(), 4u);  // TTITLE77 lies beyond the disc's four tracks
    EXPECT_EQ(rec.Tracks[1].Title, QStringLiteral("Two"));
    EXPECT_EQ(rec.Tracks[1].ArtistName, QStringLiteral("Guest Singer"));
    // The two TTITLE2 lines are joined before use.
    EXPECT_EQ(rec.Tracks[2].Title, QStringLiteral("Three"));
    EXPECT_EQ(rec.Tracks[0].ExtraText, QStringLiteral("Live"));
    EXPECT_NE(rec.ControlDisc, nullptr);

    const TCddbRequest& query = Server.Requests.at(0);
    EXPECT_EQ(query.Command().toLatin1(), WorkedQuery);
    // The request carries protocol level 6 and a greeting built from the registration settings and
    // the program name.
    EXPECT_EQ(query.Query.queryItemValue(QStringLiteral("proto")), QStringLiteral("6"));
    EXPECT_TRUE(query.Query.queryItemValue(QStringLiteral("hello"), QUrl::FullyDecoded)
                    .startsWith(QStringLiteral("tester example.org MusicAlmanac ")));
    EXPECT_TRUE(Log.contains(QStringLiteral("Client: LookupMediaByToc \"%1\"").arg(WorkedToc)));
    EXPECT_TRUE(Log.contains(QStringLiteral("Server: LookupMediaByToc completed, exact match found")));

    // The second time the entry comes from the local cache.
    ASSERT_TRUE(Client->Lookup(disc));
    EXPECT_EQ(Server.Count(QStringLiteral("cddb read")), 1);
    EXPECT_EQ(disc.MatchCount(), 1);
    // FlushCache deletes the cached entries and returns how many it removed, so the next lookup
    // reads from the server again.
    EXPECT_EQ(Client->FlushCache(), 1);
    ASSERT_TRUE(Client->Lookup(disc));
    EXPECT_EQ(Server.Count(QStringLiteral("cddb read")), 2);
}

TEST_F(DiscDb, SeveralMatchesAreRetrievedInOrderAndNoMatchLeavesTheListEmpty)
{
    // A 211 answer lists close matches, and each one is read in the order listed.
    Answers[QStringLiteral("cddb query")] = {"211 close matches found\r\nrock 2e0c8f04 A / One\r\n"
                                             "jazz 2e0c8f05 B / Two\r\nmisc 2e0c8f06 C / Three\r\n.\r\n"};
    TScanDisc disc = Disc();
    ASSERT_TRUE(Client->Lookup(disc)) << Client->ErrorText().toStdString();
    EXPECT_EQ(Client->MatchKind, TCDDB2::MatchSeveral);
    // Max holds the number of matches found.
    EXPECT_EQ(Client->Max, 3);
    ASSERT_EQ(disc.MatchCount(), 3);
    EXPECT_EQ(disc.Match(0)->Id1, QStringLiteral("rock"));
    EXPECT_EQ(disc.Match(1)->Title, QStringLiteral("Title 2e0c8f05"));
    EXPECT_EQ(disc.Match(2)->Id1, QStringLiteral("misc"));

    // No match arrives either as a 202 or as a 210 list with no lines. Both count as a successful
    // lookup and leave the disc without the three earlier matches.
    for (const QByteArray& none : {QByteArray("202 No match found\r\n"), QByteArray("210 Found exact matches\r\n.\r\n")}) {
        Answers[QStringLiteral("cddb query")] = {none};
        ASSERT_TRUE(Client->Lookup(disc)) << none.constData();
        EXPECT_EQ(Client->MatchKind, TCDDB2::MatchNone);
        EXPECT_EQ(disc.MatchCount(), 0);
    }
}

TEST_F(DiscDb, FailuresEndWithResultFiveAndTheErrorsName)
{
    // The slow case waits 2000 ms and the silent one never answers; both must time out under the
    // 300 ms limit. MakeClient reads the new limit.
    Store.WriteInteger(TDiscDbSettings::Section, QStringLiteral("TimeoutMs"), 300);
    MakeClient();
    // Each case gives the query's answer and the error name the client must report. "cut short"
    // lacks the closing "." line. The hostile cases put path parts where the category or disc id
    // goes, and "oversized" is 2 MiB of data.
    const struct
    {
        const char* Case;
        TCddbResponse Answer;
        const char* Name;
    } cases[] = {
        {"server error", {"403 Database entry is corrupt\r\n"}, "CDDBTRNCorruptedData"},
        {"http error", {"oops", 500}, "CDDBTRNHTTPError"},
        {"malformed", {"hello there\r\n"}, "CDDBTRNBadResponseSyntax"},
        {"cut short", {"211 close matches\r\nrock 2e0c8f04 A / B\r\n"}, "CDDBTRNBadResponseSyntax"},
        {"hostile category", {"211 close matches\r\n../../x 2e0c8f04 A / B\r\n.\r\n"}, "CDDBTRNBadResponseSyntax"},
        {"hostile disc id", {"200 rock ../../../etc A / B\r\n"}, "CDDBTRNBadResponseSyntax"},
        {"oversized", {"211 close\r\n" + QByteArray(2 * 1024 * 1024, 'x')}, "CDDBTRNCorruptedData"},
        {"slow server", {"202 No match\r\n", 200, 2000}, "CDDBTRNServerTimeout"},
        {"no answer", {QByteArray(), 200, 0, true}, "CDDBTRNServerTimeout"},
    };
    for (const auto& c : cases) {
        Answers[QStringLiteral("cddb query")] = c.Answer;
        TScanDisc disc = Disc();
        EXPECT_FALSE(Client->Lookup(disc)) << c.Case;
        // Every failure here ends as command error, result 5, whose message the CddbMessages test
        // lists.
        EXPECT_EQ(Client->ResultCode, TCDDB2::ResultCommandError) << c.Case;
        EXPECT_TRUE(Client->ErrorText().startsWith(
            QStringLiteral("Command Result Error, error reported by CDDB:\r\n\t  %1 \t").arg(QLatin1String(c.Name))))
            << c.Case << ": " << Client->ErrorText().toStdString();
        EXPECT_EQ(disc.MatchCount(), 0) << c.Case;
        // The control is free again after each failure, ready for the next case.
        EXPECT_FALSE(Client->Control()->Busy()) << c.Case;
    }
    // No failed answer left a cache file, and the hostile category "../../x" created no file "x"
    // in the test folder.
    EXPECT_TRUE(QDir(Folder.Path(QStringLiteral("cache"))).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(Folder.Path(QStringLiteral("x"))));

    // The server's own text travels with the error.
    Answers[QStringLiteral("cddb query")] = {"403 Database entry is corrupt\r\n"};
    TScanDisc disc = Disc();
    Client->Lookup(disc);
    // The error text ends with the server's line, without its CRLF.
    EXPECT_TRUE(Client->ErrorText().endsWith(QStringLiteral("403 Database entry is corrupt")));
}

TEST_F(DiscDb, CancelInEveryWaitingStateKeepsWhatWasRetrieved)
{
    Answers[QStringLiteral("cddb query")] = {"211 close matches found\r\nrock 2e0c8f04 A / One\r\n"
                                             "jazz 2e0c8f05 B / Two\r\nmisc 2e0c8f06 C / Three\r\n.\r\n"};
    // Reading the jazz entry never gets an answer.
    Answers[QStringLiteral("cddb read jazz")] = {QByteArray(), 200, 0, true};
    TScanDisc disc = Disc();
    // The first read answers at once, the second never: cancel while it waits.
    auto* timer = new QTimer(&Timers);
    QObject::connect(timer, &QTimer::timeout, [&] {
        // One match means the rock entry was read; the client then waits in StateInfoSent for the
        // jazz read.
        if (disc.MatchCount() == 1 && Client->CommandState == TCDDB2::StateInfoSent) {
            Client->Cancel();
            timer->stop();
        }
    });
    timer->start(5);
    EXPECT_FALSE(Client->Lookup(disc));
    EXPECT_EQ(Client->ResultCode, TCDDB2::ResultCancelled);
    EXPECT_EQ(Client->ErrorText(), QStringLiteral("Query cancelled."));
    // The rock match read before the cancel is kept.
    EXPECT_EQ(disc.MatchCount(), 1);

    // Each answer below is delayed 300 ms, so the cancel lands while the command waits in its sent
    // state.
    Answers[QStringLiteral("cddb query")] = {"202 No match\r\n", 200, 300};
    CancelIn(TCDDB2::StateLookupSent);
    EXPECT_FALSE(Client->Lookup(disc));
    EXPECT_EQ(Client->ResultCode, TCDDB2::ResultCancelled);

    Answers[QStringLiteral("cddb lscat")] = {"210 OK\r\nrock\r\n.\r\n", 200, 300};
    CancelIn(TCDDB2::StateGenresSent);
    EXPECT_FALSE(Client->FetchGenreTree());
    EXPECT_EQ(Client->ResultCode, TCDDB2::ResultCancelled);

    Server.Handler = [](const TCddbRequest&) { return TCddbResponse{"200 OK\r\n", 200, 300}; };
    CancelIn(TCDDB2::StateSubmitSent);
    // A submission entry built straight from the TOC, category and disc id.
    auto entry = Client->Control()->NewDiscFromToc(WorkedToc, QStringLiteral("rock"), QStringLiteral("2e0c8f04"));
    EXPECT_FALSE(Client->Submit(entry));
    EXPECT_EQ(Client->ResultCode, TCDDB2::ResultCancelled);

    // The late answers of the cancelled commands are dropped; the next run works.
    QTest::qWait(400);
    Answers.clear();
    Answers[QStringLiteral("cddb query")] = {"202 No match\r\n"};
    // Every request now gets the 202 no-match answer.
    Server.Handler = [this](const TCddbRequest&) { return Answers.first(); };
    EXPECT_TRUE(Client->Lookup(disc)) << Client->ErrorText().toStdString();
}

TEST_F(DiscDb, SubmissionSendsTheProtocolsHeadersAndBodyAndWaitsForOk)
{
    TScanDisc disc = Disc();
    auto rec = std::make_unique<TQorCddbDisc>();
    rec->ArtistName = QStringLiteral("Zoë Artist");
    rec->Title = QStringLiteral("Album");
    rec->Year = QStringLiteral("2001");
    rec->Genre = QStringLiteral("Rock");
    rec->Notes = QStringLiteral("Two\nlines");
    rec->Id1 = QStringLiteral("rock");
    rec->Id2 = QStringLiteral("2e0c8f04");
    // Revision 4 goes out as "# Revision: 5", one higher.
    rec->Revision = 4;
    for (int i = 0; i < 4; ++i) {
        TQorCddbTrack& t = rec->Tracks.emplace_back();
        t.Title = QStringLiteral("Song %1").arg(i + 1);
        // The offsets come from the scanned disc, so the check finds the track list matching.
        t.StartOffset = disc.Tracks[size_t(i)].Start;
    }
    rec->Tracks[2].ArtistName = QStringLiteral("Guest");
    disc.AddMatch(std::move(rec));
    // CheckSubmission throws ESubmit on a bad record; this one passes.
    Client->CheckSubmission(disc);
    const TDiscDbEntryPtr entry = Client->PrepareSubmission(disc);

    Server.Handler = [](const TCddbRequest&) { return TCddbResponse{"200 OK, submission has been sent.\r\n"}; };
    ASSERT_TRUE(Client->Submit(entry)) << Client->ErrorText().toStdString();
    ASSERT_EQ(Server.Requests.size(), 1);
    const TCddbRequest& r = Server.Requests.at(0);
    EXPECT_EQ(r.Method, "POST");
    // The POST goes to submit.cgi beside the cddb.cgi of the server URL. Category, disc id, email,
    // mode and charset go in headers.
    EXPECT_EQ(r.Path, QStringLiteral("/~cddb/submit.cgi"));
    EXPECT_EQ(r.Headers.value("category"), "rock");
    EXPECT_EQ(r.Headers.value("discid"), "2e0c8f04");
    EXPECT_EQ(r.Headers.value("user-email"), "tester@example.org");
    EXPECT_EQ(r.Headers.value("submit-mode"), "submit");
    EXPECT_EQ(r.Headers.value("charset"), "UTF-8");
    const QString body = QString::fromUtf8(r.Body);
    // The body holds the four offsets as comment lines, the 3217-second length, and the notes with
    // their line break escaped. Track 4 has no notes, so EXTT3 is empty.
    for (const char* line : {"# xmcd\n", "#\t150\n#\t17912\n#\t34077\n#\t52003\n", "# Disc length: 3217 seconds\n",
                             "# Revision: 5\n", "DISCID=2e0c8f04\n", "DTITLE=Zoë Artist / Album\n", "DYEAR=2001\n",
                             "DGENRE=Rock\n", "TTITLE0=Song 1\n", "TTITLE2=Guest / Song 3\n", "EXTD=Two\\nlines\n",
                             "EXTT3=\n", "PLAYORDER=\n"})
        EXPECT_TRUE(body.contains(QString::fromUtf8(line))) << line << "\n" << body.toStdString();

    // A refusal is a command error whose text holds the server's line.
    Server.Handler = [](const TCddbRequest&) { return TCddbResponse{"501 Entry rejected: bad DTITLE\r\n"}; };
    EXPECT_FALSE(Client->Submit(entry));
    EXPECT_EQ(Client->ResultCode, TCDDB2::ResultCommandError);
    EXPECT_TRUE(Client->ErrorText().contains(QStringLiteral("501 Entry rejected: bad DTITLE")));
}

TEST_F(DiscDb, SubmissionChecksRaiseTheirMessages)
{
    // Each case spoils one part of an otherwise valid record and expects CheckSubmission to throw
    // ESubmit with that message.
    const struct
    {
        const char* Message;
        std::function<void(TScanDisc&, TQorCddbDisc&)> Spoil;
    } cases[] = {
        {"Disc Title cannot be empty", [](TScanDisc&, TQorCddbDisc& r) { r.Title.clear(); }},
        {"Disc Artist cannot be empty", [](TScanDisc&, TQorCddbDisc& r) { r.ArtistName.clear(); }},
        {"Name of Disc Artist not in correct format", [](TScanDisc&, TQorCddbDisc& r) { r.ArtistName = QStringLiteral("Doe, Jane"); }},
        {"Track count does not match CD.", [](TScanDisc&, TQorCddbDisc& r) { r.Tracks.pop_back(); }},
        {"Track list does not match CD.", [](TScanDisc&, TQorCddbDisc& r) { r.Tracks[1].StartOffset++; }},
        {"Display Name of Track Artist not in correct format", [](TScanDisc&, TQorCddbDisc& r) { r.Tracks[1].ArtistName = QStringLiteral("Roe, Jim"); }},
        {"No track titles.", [](TScanDisc&, TQorCddbDisc& r) { for (auto& t : r.Tracks) t.Title.clear(); }},
    };
    for (const auto& c : cases) {
        TScanDisc disc = Disc();
        // The valid base record has artist, title and one titled track per TOC track at the disc's
        // start offsets.
        auto rec = std::make_unique<TQorCddbDisc>();
        rec->ArtistName = QStringLiteral("Artist");
        rec->Title = QStringLiteral("Title");
        rec->Tracks.resize(disc.Tracks.size());
        for (size_t i = 0; i < disc.Tracks.size(); ++i) {
            rec->Tracks[i].StartOffset = disc.Tracks[i].Start;
            rec->Tracks[i].Title = QStringLiteral("T");
        }
        c.Spoil(disc, *rec);
        disc.AddMatch(std::move(rec));
        try {
            Client->CheckSubmission(disc);
            // Reached only when CheckSubmission did not throw.
            ADD_FAILURE() << c.Message;
        } catch (const ESubmit& e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.Message));
        }
    }
    // The two comma questions were asked (and answered No).
    ASSERT_EQ(Ui.Calls().size(), 2u);
    EXPECT_TRUE(Ui.Calls().at(0).Text.startsWith(QStringLiteral(
        "A comma was found in the Name of the Disc Artist. The CDDB requires\r\nthat Artist names are submitted")));
    EXPECT_TRUE(Ui.Calls().at(1).Text.startsWith(
        QStringLiteral("A comma was found in the Display Name of one of the Track Artists.")));
    EXPECT_EQ(Ui.Calls().at(1).Text.split(QStringLiteral("\r\n")).size(), 6);
}

TEST_F(DiscDb, ControlDeliversOneQueuedCompletionAndRefusesASecondCommand)
{
    // Delayed 100 ms so the second lookup and the genre request arrive while the first is still
    // running.
    Answers[QStringLiteral("cddb query")] = {"202 No match\r\n", 200, 100};
    TDiscDbControl& control = *Client->Control();
    int completions = 0;
    bool inCall = true;
    bool duringCall = false;
    // duringCall records whether a completion came while a command call was still on the stack. It
    // must come later, from the event loop.
    control.OnCommandCompleted = [&](int code, uint32_t result, const QString&) {
        duringCall = duringCall || inCall;
        EXPECT_EQ(code, TDiscDbControl::CmdLookup);
        EXPECT_EQ(result, 0u);
        ++completions;
    };
    EXPECT_EQ(control.LookupMediaByToc(WorkedToc), 0u);
    // While busy, both commands return Busy at once.
    EXPECT_EQ(control.LookupMediaByToc(WorkedToc), DiscDbError::Busy);
    EXPECT_EQ(control.RequestGenreTree(), DiscDbError::Busy);
    inCall = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return completions > 0; }, 3000));
    // 50 ms more shows that no second completion follows.
    QTest::qWait(50);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(duringCall);
    EXPECT_EQ(control.LookupResult(), 1);
    // A TOC the control refuses with InvalidParameter.
    EXPECT_EQ(control.LookupMediaByToc(QStringLiteral("150 100 5000")), DiscDbError::InvalidParameter);
}

TEST_F(DiscDb, UninitialisedAndUnregisteredClientsSayWhy)
{
    // An unusable server URL leaves the client uninitialised, and lookups fail with that message.
    Store.WriteString(TDiscDbSettings::Section, QStringLiteral("ServerUrl"), QStringLiteral("not a server"));
    MakeClient();
    TScanDisc disc = Disc();
    EXPECT_FALSE(Client->Initialized());
    EXPECT_FALSE(Client->Lookup(disc));
    EXPECT_EQ(Client->ErrorText(), QStringLiteral("CDDB Control not initialized yet."));

    Store.WriteString(TDiscDbSettings::Section, QStringLiteral("ServerUrl"), Server.Url());
    // An empty email counts as unregistered. The handler is asked once and declines, and no
    // request is sent.
    Store.WriteString(TDiscDbSettings::Section, QStringLiteral("Email"), QString());
    MakeClient();
    int asked = 0;
    TDiscDbControl::SetRegistrationHandler([&](QString&, QString&) { ++asked; return false; });
    EXPECT_FALSE(Client->Lookup(disc));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Client->ResultCode, TCDDB2::ResultNotRegistered);
    EXPECT_TRUE(Server.Requests.isEmpty());

    // Registering in the dialog keeps the names in the settings.
    Answers[QStringLiteral("cddb query")] = {"202 No match\r\n"};
    TDiscDbControl::SetRegistrationHandler([&](QString& nick, QString& email) {
        nick = QStringLiteral("me");
        email = QStringLiteral("me@host");
        return true;
    });
    EXPECT_TRUE(Client->Lookup(disc)) << Client->ErrorText().toStdString();
    // Cleared so later tests do not inherit it.
    TDiscDbControl::SetRegistrationHandler(nullptr);
    // A fresh store read from the same file shows that the names were written to disk.
    EXPECT_EQ(TSettingsStore(Store.FileName()).ReadString(TDiscDbSettings::Section, QStringLiteral("Email")),
              QStringLiteral("me@host"));
}

TEST_F(DiscDb, ARunIsNotReentrant)
{
    Answers[QStringLiteral("cddb query")] = {"202 No match\r\n", 200, 100};
    TScanDisc disc = Disc();
    TScanDisc other = Disc();
    bool second = true;
    // Fires 20 ms in, while the first lookup waits for its 100 ms answer; the nested Lookup must
    // refuse.
    QTimer::singleShot(20, [&] { second = Client->Lookup(other); });
    EXPECT_TRUE(Client->Lookup(disc));
    EXPECT_FALSE(second);
    EXPECT_EQ(Server.Count(QStringLiteral("cddb query")), 1);
}

TEST_F(DiscDb, InfoLookupAnswersLaterOnlyTheLatestRequestAndGivesWayToARun)
{
    using A = TCDDB2::TInfoAnswer;
    // InfoLookup answers through OnInfoAnswer from the event loop, tagged with the request number
    // it returned.
    QList<A> answers;
    Client->OnInfoAnswer = [&](const A& a) { answers << a; };
    const auto answered = [&] { return QTest::qWaitFor([&] { return !answers.isEmpty(); }, 5000); };
    // Without a registration, and without asking for one.
    Client->Control()->Settings.NickName.clear();
    Answers[QStringLiteral("cddb query")] = {"200 rock 2e0c8f04 The Artist / The Title\r\n", 200, 300};
    // The 300 ms delay keeps this request in flight when the Lookup below starts.
    const quint64 first = Client->InfoLookup(WorkedToc);
    EXPECT_TRUE(answers.isEmpty());  // never inside the call
    Client->Control()->Settings.NickName = QStringLiteral("tester");

    // A run started meanwhile is not refused as busy: the info lookup waits
    // for it and starts again afterwards.
    TScanDisc disc = Disc();
    ASSERT_TRUE(Client->Lookup(disc)) << Client->ErrorText().toStdString();
    ASSERT_TRUE(answered());
    ASSERT_EQ(answers.size(), 1);
    // The answer carries the first request's number and the full entry that was read.
    EXPECT_EQ(answers[0].Request, first);
    EXPECT_EQ(answers[0].Kind, A::Found);
    ASSERT_NE(answers[0].Disc, nullptr);
    EXPECT_EQ(answers[0].Disc->Title, QStringLiteral("Title 2e0c8f04"));
    EXPECT_EQ(answers[0].Disc->Tracks.size(), 4u);

    // A newer request: the older one is never answered.
    answers.clear();
    Answers[QStringLiteral("cddb query")] = {"202 No match for disc ID\r\n", 200, 200};
    // The first of these two is superseded at once; waiting 400 ms more shows that it is never
    // answered.
    Client->InfoLookup(WorkedToc);
    const quint64 latest = Client->InfoLookup(WorkedToc);
    ASSERT_TRUE(answered());
    QTest::qWait(400);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].Request, latest);
    EXPECT_EQ(answers[0].Kind, A::NoMatch);

    answers.clear();
    // An HTTP 500 with an empty body is reported as Failed, and its error names the status.
    Answers[QStringLiteral("cddb query")] = {"", 500};
    Client->InfoLookup(WorkedToc);
    ASSERT_TRUE(answered());
    EXPECT_EQ(answers[0].Kind, A::Failed);
    EXPECT_TRUE(answers[0].Error.contains(QStringLiteral("HTTP 500"))) << answers[0].Error.toStdString();
}

TEST_F(DiscDb, GenreTreeAndGenreIdByNameIgnoreCase)
{
    // SOUNDTRACK is found although the server lists no such category, so names are looked up
    // beyond the server's list.
    Answers[QStringLiteral("cddb lscat")] = {"210 OK, category list follows\r\nblues\r\nrock\r\nspoken\r\n.\r\n"};
    QString name = QStringLiteral("SOUNDTRACK");
    // Matching ignores case and rewrites name to the stored spelling. An unknown name gives 0 and
    // clears name.
    EXPECT_EQ(Client->GenreIdByName(name, 0), 11);
    EXPECT_EQ(name, QStringLiteral("Soundtrack"));
    name = QStringLiteral("spoken");
    EXPECT_EQ(Client->GenreIdByName(name, 0), 12);
    name = QStringLiteral("polka");
    EXPECT_EQ(Client->GenreIdByName(name, 0), 0);
    EXPECT_TRUE(name.isEmpty());
    EXPECT_EQ(Server.Count(QStringLiteral("cddb lscat")), 1);  // the tree is kept

    // A category holding a path part makes the whole genre fetch fail.
    Answers[QStringLiteral("cddb lscat")] = {"210 OK\r\n../evil\r\n.\r\n"};
    MakeClient();
    EXPECT_FALSE(Client->FetchGenreTree());
    EXPECT_EQ(Client->ResultCode, TCDDB2::ResultCommandError);
}

TEST(CddbMessages, ResultCodesAndErrorNames)
{
    const struct
    {
        int Code;
        const char* Text;
    } results[] = {
        {0, ""},
        {1, "Unknown error."},
        {2, "Query cancelled."},
        {3, "You have not registered for the CDDB service yet, please use the CDDB Settings screen to register"},
        {4, "OLE Exception, error reported by CDDB :"},
        {5, "Command Result Error, error reported by CDDB:"},
        {6, "CDDB Control not installed correctly"},
        {7, "CDDB Control not initialized yet."},
    };
    // Result codes 0 to 7 and their messages; 0 has an empty one.
    for (const auto& r : results)
        EXPECT_EQ(TCDDB2::ResultMessage(r.Code), QString::fromLatin1(r.Text)) << r.Code;

    const struct
    {
        uint32_t Code;
        const char* Name;
    } names[] = {
        {1, "ERR_Busy"},
        {11, "ERR_Disabled"},
        {0xFFFF, "ERR_CodeMask"},
        {0x2FA0000, "ERR_DomainTransport"},
        {0x7FF0000, "ERR_DomainMask"},
        {0x82FA0001, "CDDBTRNOutOfMemory"},
        {0x82FA0008, "CDDBTRNHostNotFound"},
        {0x82FA0026, "CDDBTRNHTTPError"},
        {0x82FB0001, "CDDBSVCHandleUsed"},
        {0x82FB0004, "CDDBSVCUnknownHandle"},
        {0x82FB0064, "CDDBSVCInvalidField"},
        {0x82FB0066, "CDDBSVCLimitReached"},
        {0x82FC0001, "CDDBCTLBusy"},
        {0x82FC000B, "CDDBCTLDisabled"},
    };
    // Known codes get their names padded with a tab and two spaces before, and a space and a tab
    // after.
    for (const auto& n : names)
        EXPECT_EQ(ErrorName(n.Code), QStringLiteral("\t  %1 \t").arg(QLatin1String(n.Name))) << n.Name;
    // Unlisted codes have no name, including those right after a listed one and a domain's code 0.
    for (uint32_t none : {0u, 12u, 0x82FA0000u, 0x82FA0027u, 0x82FB0005u, 0x82FB0067u, 0x82FC000Cu, 0x80000001u})
        EXPECT_TRUE(ErrorName(none).isEmpty()) << std::hex << none;
}

TEST(CddbEntries, XmcdTextIsDecodedAndBounded)
{
    // Windows-1252 when the bytes are not UTF-8.
    const TDiscDbEntryPtr e = TDiscDbControl::ParseXmcd("DTITLE=Bj\xf6rk / Caf\xe9\nTTITLE0=A\nTTITLE1=B\n", 1);
    EXPECT_EQ(e->Artist, QStringLiteral("Björk"));
    EXPECT_EQ(e->Title, QStringLiteral("Café"));
    // With a track count of 1, only TTITLE0 is kept and TTITLE1 is dropped.
    ASSERT_EQ(e->Tracks.size(), 1u);
    // Negative and overlong track numbers are ignored, and with a count of 0 no track is kept.
    const TDiscDbEntryPtr u = TDiscDbControl::ParseXmcd("DTITLE=Bj\xc3\xb6rk\nTTITLE-1=x\nTTITLE99999999999=y\n", 0);
    EXPECT_EQ(u->Artist, QStringLiteral("Björk"));  // no " / ": the artist is the title
    EXPECT_EQ(u->Title, QStringLiteral("Björk"));
    EXPECT_TRUE(u->Tracks.empty());

    // A track count above the 99 a disc can have reads no more than 99 tracks.
    for (const int count : {99, 100, 255}) {
        // Counts of 100 and 255 are capped at 99 tracks, so TTITLE98 is the last one kept.
        const TDiscDbEntryPtr big = TDiscDbControl::ParseXmcd("DTITLE=A / B\nTTITLE98=Last\nEXTT98=x\n", count);
        ASSERT_EQ(big->Tracks.size(), 99u) << count;
        EXPECT_EQ(big->Tracks[98].Title, QStringLiteral("Last"));
        EXPECT_EQ(big->Tracks[98].Extra, QStringLiteral("x"));
    }
}

TEST(CddbEntries, AYearOfZeroIsNoYear)
{
    const struct
    {
        QByteArray line;
        const char* year;
    } cases[] = {{"DYEAR=0", ""}, {"DYEAR= 0000 ", ""}, {"DYEAR=", ""}, {"DYEAR=1999", "1999"}, {"DYEAR=2000", "2000"}};
    // A year of zero, with or without spaces and leading zeros, and an empty year all read as no
    // year.
    for (const auto& c : cases)
        EXPECT_EQ(TDiscDbControl::ParseXmcd("DTITLE=A / B\n" + c.line + "\nTTITLE0=T\n", 1)->Year, c.year) << c.line.constData();
}

TEST_F(DiscDb, CommandLineLookupPrintsMatchesAndFails)
{
    Answers[QStringLiteral("cddb query")] = {"211 close matches found\r\nrock 2e0c8f04 A / One\r\n"
                                             "jazz 2e0c8f05 B / Two\r\n.\r\n"};
    // Each run starts the CLI in its own process under the test folder. RunCliServed turns the
    // event loop so this test's server can answer.
    auto run = [&](const QStringList& args, QString& out, QString& err) {
        return RunCliServed(args, Folder.Path(QString()), out, err);
    };
    QString out, err;
    EXPECT_EQ(run({QStringLiteral("lookup"), QStringLiteral("--toc"), WorkedToc, QStringLiteral("--server"), Server.Url()},
                  out, err),
              0)
        << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Found 2 matches"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Artist jazz / Title 2e0c8f05"))) << out.toStdString();
    // Tracks are printed numbered from 1, so TTITLE1 appears as "2." with its artist.
    EXPECT_TRUE(out.contains(QStringLiteral("2. Guest Singer / Two"))) << out.toStdString();

    EXPECT_EQ(run({QStringLiteral("lookup"), QStringLiteral("--toc"), WorkedToc, QStringLiteral("--server"), Server.Url(),
                   QStringLiteral("--json")},
                  out, err),
              0);
    EXPECT_TRUE(out.contains(QStringLiteral("\"category\":\"jazz\""))) << out.toStdString();

    Answers[QStringLiteral("cddb query")] = {"403 Database entry is corrupt\r\n"};
    EXPECT_NE(run({QStringLiteral("lookup"), QStringLiteral("--toc"), WorkedToc, QStringLiteral("--server"), Server.Url()},
                  out, err),
              0);
    // A server refusal exits nonzero with the error's name on standard error.
    EXPECT_TRUE(err.contains(QStringLiteral("CDDBTRNCorruptedData"))) << err.toStdString();
    // An unreadable TOC exits with 2; this run gives no --server.
    EXPECT_EQ(run({QStringLiteral("lookup"), QStringLiteral("--toc"), QStringLiteral("1 2 x")}, out, err), 2);
}

TEST(CddbEntries, ValuesRunningOverLinesAreJoinedBeforeDecodingAndUnescaping)
{
    // Continuation lines are joined as bytes first, so a UTF-8 character or an escape split
    // between lines decodes whole. In the second case "Line two\" and "\tend" join to a doubled
    // backslash. That unescapes to one backslash, leaving a literal backslash-t; the CR before the
    // line break is dropped.
    const struct
    {
        const char* Case;
        QByteArray Text;
        QString Title, Notes;
    } cases[] = {
        {"UTF-8 character cut in two", "DTITLE=Bj\xc3\xb6rk / Caf\xc3\nDTITLE=\xa9 del Mar\nEXTD=x\n",
         QStringLiteral("Café del Mar"), QStringLiteral("x")},
        {"escape cut in two", "DTITLE=Bj\xc3\xb6rk / B\nEXTD=Line one\\\nEXTD=nLine two\\\r\nEXTD=\\tend\n", QStringLiteral("B"),
         QStringLiteral("Line one\nLine two\\tend")},
        {"Windows-1252 over lines", "DTITLE=Bj\xf6rk / Caf\nDTITLE=\xe9\nEXTD=\n", QStringLiteral("Café"), QString()},
    };
    for (const auto& c : cases) {
        const TDiscDbEntryPtr e = TDiscDbControl::ParseXmcd(c.Text, 1);
        EXPECT_EQ(e->Artist, QStringLiteral("Björk")) << c.Case;
        EXPECT_EQ(e->Title, c.Title) << c.Case;
        EXPECT_EQ(e->Extended, c.Notes) << c.Case;
    }
}

TEST(CddbEntries, SubmittedLinesHoldAtMost256BytesAndReadBackWhole)
{
    TDiscDbEntry entry;
    entry.Toc = WorkedToc;
    entry.Category = QStringLiteral("rock");
    entry.DiscId = QStringLiteral("2e0c8f04");
    // 90 one-byte, 60 two-byte and one four-byte character: 214 bytes.
    entry.Artist = QString(90, u'a') + QString(60, QChar(0x00E9)) + QStringLiteral("😀");  // 2- and 4-byte UTF-8
    entry.Title = QString(400, u'T');
    entry.Extended = QString(300, u'\\') + QStringLiteral("\n\tend");  // escapes
    entry.Tracks.resize(4);
    entry.Tracks[3].Title = QString(1000, QChar(0x20AC));  // 3 bytes each
    entry.Tracks[3].Extra = QStringLiteral("short");
    const QByteArray xmcd = TDiscDbControl::WriteXmcd(entry);
    int dtitleLines = 0;
    for (const QByteArray& line : xmcd.split('\n')) {
        EXPECT_LE(line.size(), 256) << line.left(20).constData();
        EXPECT_FALSE(QString::fromUtf8(line).contains(QChar::ReplacementCharacter)) << line.left(20).constData();
        qsizetype backslashes = 0;  // an odd run at the end would cut an escape
        while (backslashes < line.size() && line.at(line.size() - 1 - backslashes) == '\\')
            ++backslashes;
        EXPECT_EQ(backslashes % 2, 0) << line.left(20).constData();
        dtitleLines += line.startsWith("DTITLE=") ? 1 : 0;
    }
    // DTITLE's value is 214 + 3 + 400 = 617 bytes. With the 7-byte key on each line, at most 249
    // fit per line, so it takes three lines.
    EXPECT_EQ(dtitleLines, 3);
    EXPECT_TRUE(xmcd.contains("\nEXTT3=short\n"));
    EXPECT_TRUE(xmcd.contains("\nEXTT0=\n"));  // an empty value keeps its one line
    // Parsing the output with 4 tracks gives back every long value unchanged.
    const TDiscDbEntryPtr back = TDiscDbControl::ParseXmcd(xmcd, 4);
    EXPECT_EQ(back->Artist, entry.Artist);
    EXPECT_EQ(back->Title, entry.Title);
    EXPECT_EQ(back->Extended, entry.Extended);
    EXPECT_EQ(back->Tracks.at(3).Title, entry.Tracks[3].Title);
}

TEST_F(DiscDb, MoreThanAHundredMatchesKeepTheFirstHundredAndSaySo)
{
    // 130 close matches with ids counting up from 0x2e0c0000.
    QByteArray answer = "211 close matches found\r\n";
    for (int i = 0; i < 130; ++i)
        answer += QStringLiteral("rock %1 A / T%2\r\n").arg(0x2e0c0000 + i, 8, 16, QLatin1Char('0')).arg(i).toLatin1();
    Answers[QStringLiteral("cddb query")] = {answer + ".\r\n"};
    TScanDisc disc = Disc();
    ASSERT_TRUE(Client->Lookup(disc)) << Client->ErrorText().toStdString();
    // Only the first 100 are read and kept; the last has id 0x2e0c0000 + 99 = 2e0c0063.
    EXPECT_EQ(disc.MatchCount(), 100);
    EXPECT_EQ(Server.Count(QStringLiteral("cddb read")), 100);
    EXPECT_EQ(disc.Match(99)->Id2, QStringLiteral("2e0c0063"));
    EXPECT_EQ(Client->FoundText(disc, true),
              QStringLiteral("Found 100 matches; the disc database offered 130 matches, of which the first 100 are kept"));
}

TEST_F(DiscDb, AnEmptyEntryIsNoMatchAndNeverCached)
{
    // An entry with an empty DTITLE and no tracks.
    const QByteArray empty = "210 rock 2e0c8f04 CD database entry follows\r\n# xmcd\r\n#\r\nDTITLE=\r\nDISCID=2e0c8f04\r\n.\r\n";
    Answers[QStringLiteral("cddb query")] = {"200 rock 2e0c8f04 The Artist / The Title\r\n"};
    Answers[QStringLiteral("cddb read rock")] = {empty};
    TScanDisc disc = Disc();
    ASSERT_TRUE(Client->Lookup(disc)) << Client->ErrorText().toStdString();
    // A lone empty entry is no match, gets its own found text, and is not cached.
    EXPECT_EQ(disc.MatchCount(), 0);
    EXPECT_EQ(Client->MatchKind, TCDDB2::MatchNone);
    EXPECT_EQ(Client->FoundText(disc, true),
              QStringLiteral("CD not found in CDDB; the disc database returned an empty entry"));
    EXPECT_TRUE(QDir(Folder.Path(QStringLiteral("cache"))).entryList(QDir::Files).isEmpty());

    // Among several matches only the empty one is left out; the next look-up asks again.
    Answers[QStringLiteral("cddb query")] = {"211 close matches found\r\nrock 2e0c8f04 A / One\r\n"
                                             "jazz 2e0c8f05 B / Two\r\n.\r\n"};
    ASSERT_TRUE(Client->Lookup(disc)) << Client->ErrorText().toStdString();
    ASSERT_EQ(disc.MatchCount(), 1);
    EXPECT_EQ(disc.Match(0)->Id1, QStringLiteral("jazz"));
    // Two reads of rock, one per lookup, because the empty entry was not cached.
    EXPECT_EQ(Server.Count(QStringLiteral("cddb read rock")), 2);
    EXPECT_EQ(Client->FoundText(disc, true), QStringLiteral("Found 1 match; the disc database returned an empty entry"));

    // The info window's lookup hears of no match rather than of a failure.
    QList<TCDDB2::TInfoAnswer> answers;
    Client->OnInfoAnswer = [&](const TCDDB2::TInfoAnswer& a) { answers << a; };
    Answers[QStringLiteral("cddb query")] = {"200 rock 2e0c8f04 The Artist / The Title\r\n"};
    Client->InfoLookup(WorkedToc);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.isEmpty(); }, 5000));
    EXPECT_EQ(answers[0].Kind, TCDDB2::TInfoAnswer::NoMatch);
}

TEST_F(DiscDb, TheCacheKeepsEntriesPerServerAndIgnoresOldOrDamagedOnes)
{
    Answers[QStringLiteral("cddb query")] = {"200 rock 2e0c8f04 The Artist / The Title\r\n"};
    // An entry cached by an earlier version (without the server) and a damaged one.
    Folder.Write(QStringLiteral("cache/rock-2e0c8f04.xmcd"), "DTITLE=Old / Entry\n");
    TScanDisc disc = Disc();
    ASSERT_TRUE(Client->Lookup(disc)) << Client->ErrorText().toStdString();
    EXPECT_EQ(disc.Match(0)->Title, QStringLiteral("Title 2e0c8f04"));
    const QStringList cached = QDir(Folder.Path(QStringLiteral("cache"))).entryList(QDir::Files);
    // The old file stays, and the new entry is stored beside it under another name.
    ASSERT_EQ(cached.size(), 2);

    TCddbTestServer other;
    other.Handler = [](const TCddbRequest& r) {
        return r.Command().startsWith(QLatin1String("cddb query"))
                   ? TCddbResponse{"200 rock 2e0c8f04 Other / Server\r\n"}
                   : TCddbResponse{"210 rock 2e0c8f04\r\nDTITLE=Other / Server\nTTITLE0=x\n.\r\n"};
    };
    TDiscDbSettings settings = Client->Control()->Settings;
    settings.ServerUrl = other.Url();
    // On another server the first server's cached entry is not used; the other server is read.
    ASSERT_TRUE(Client->ApplySettings(settings));
    ASSERT_TRUE(Client->Lookup(disc)) << Client->ErrorText().toStdString();
    EXPECT_EQ(disc.Match(0)->Title, QStringLiteral("Server"));
    EXPECT_EQ(other.Count(QStringLiteral("cddb read")), 1);

    // A damaged entry in the cache is read from the server again.
    for (const QString& name : QDir(Folder.Path(QStringLiteral("cache"))).entryList(QDir::Files))
        if (!cached.contains(name))
            Folder.Write(QStringLiteral("cache/") + name, "\xff garbage\n");
    // The other server's entry was overwritten with garbage above, so it is read again.
    ASSERT_TRUE(Client->Lookup(disc)) << Client->ErrorText().toStdString();
    EXPECT_EQ(disc.Match(0)->Title, QStringLiteral("Server"));
    EXPECT_EQ(other.Count(QStringLiteral("cddb read")), 2);
    // The old-style file, the first server's entry and the other server's entry.
    EXPECT_EQ(Client->FlushCache(), 3);  // the old entry too
}

TEST_F(DiscDb, GenreIdsOfFreeTextGenresStayTheSameInLaterSessions)
{
    TDiscDbControl& control = *Client->Control();
    // Free-text genres get ids of 1000 or more, one per name, matched without regard to case or
    // category.
    const int artRock = control.GenreIdOf(QStringLiteral("rock"), QStringLiteral("Art Rock"));
    const int fado = control.GenreIdOf(QStringLiteral("folk"), QStringLiteral("Fado"));
    EXPECT_GE(artRock, 1000);
    EXPECT_NE(artRock, fado);
    EXPECT_EQ(control.GenreIdOf(QStringLiteral("misc"), QStringLiteral("art rock")), artRock);

    // A later session (the table is read again) and a damaged line in it.
    QFile table(TDiscDbControl::GenresSeenPath());
    ASSERT_TRUE(table.open(QIODevice::Append));
    // Appends a line reusing artRock's id, a line without tabs, and a line with a large id.
    table.write(QByteArray::number(artRock) + "\trock\tDuplicate id\nnot a line\n99999999\tjazz\tBig\n");
    table.close();
    MakeClient();
    TDiscDbControl& later = *Client->Control();
    // The duplicate line does not replace Art Rock, and Fado keeps its id.
    EXPECT_EQ(later.GenreById(QString::number(artRock)).Name, QStringLiteral("Art Rock"));
    EXPECT_EQ(later.GenreById(QString::number(fado)).Name, QStringLiteral("Fado"));
    EXPECT_EQ(later.GenreIdOf(QStringLiteral("folk"), QStringLiteral("FADO")), fado);
    const int polka = later.GenreIdOf(QStringLiteral("folk"), QStringLiteral("Polka"));
    // A new genre gets an id above those already seen.
    EXPECT_GT(polka, qMax(artRock, fado));
    bool inTree = false;
    for (const TDiscDbMetaGenre& meta : later.GenreTree())
        for (const TDiscDbGenre& g : meta.Genres)
            inTree = inTree || (meta.Name == QStringLiteral("Folk") && g.Id == fado && g.Name == QStringLiteral("Fado"));
    // Fado appears in the genre tree under the Folk meta-genre.
    EXPECT_TRUE(inTree);
}

TEST_F(DiscDb, ASubmissionAfterAnInexactMatchCarriesTheDiscsOwnId)
{
    TScanDisc disc = Disc();
    auto rec = std::make_unique<TQorCddbDisc>();
    rec->ArtistName = QStringLiteral("Artist");
    rec->Title = QStringLiteral("Title");
    rec->Id1 = QStringLiteral("jazz");
    rec->Id2 = QStringLiteral("2e0c8f99");  // the entry of another pressing
    rec->Revision = 6;
    rec->Tracks.resize(4);
    disc.AddMatch(std::move(rec));
    const TDiscDbEntryPtr entry = Client->PrepareSubmission(disc);
    // The entry is prepared under the scanned disc's own id, as a new entry with revision 0.
    EXPECT_EQ(entry->DiscId, QStringLiteral("2e0c8f04"));
    EXPECT_EQ(entry->Revision, 0);  // a new entry under this disc's id
    const QByteArray xmcd = TDiscDbControl::WriteXmcd(*entry);
    // DISCID lists the disc's own id first, then the matched entry's. The offsets are the scanned
    // disc's.
    EXPECT_TRUE(xmcd.contains("\nDISCID=2e0c8f04,2e0c8f99\n")) << xmcd.constData();
    EXPECT_TRUE(xmcd.contains("#\t17912\n"));

    Server.Handler = [](const TCddbRequest&) { return TCddbResponse{"200 OK, submission has been sent.\r\n"}; };
    ASSERT_TRUE(Client->Submit(entry)) << Client->ErrorText().toStdString();
    // The headers carry the disc's own id and the matched entry's category.
    EXPECT_EQ(Server.Requests.at(0).Headers.value("discid"), "2e0c8f04");
    EXPECT_EQ(Server.Requests.at(0).Headers.value("category"), "jazz");

    // Its own entry is revised under its own id.
    disc.Match(0)->Id2 = QStringLiteral("2e0c8f04");
    const TDiscDbEntryPtr revised = Client->PrepareSubmission(disc);
    // Under its own id the entry is revised: revision 6 becomes 7, and DISCID holds one id.
    EXPECT_EQ(revised->Revision, 7);
    EXPECT_TRUE(TDiscDbControl::WriteXmcd(*revised).contains("\nDISCID=2e0c8f04\n"));
}

TEST_F(DiscDb, CommandLineAddsACdAndSubmitsWhatADryRunPrints)
{
    const QString file = Folder.Path(QStringLiteral("c.mua"));
    QString out, err;
    auto run = [&](const QStringList& args) { return RunCliServed(args, Folder.Path(QString()), out, err); };
    ASSERT_EQ(run({QStringLiteral("new"), file}), 0) << err.toStdString();
    Answers[QStringLiteral("cddb query")] = {"211 close matches found\r\nrock 2e0c8f04 A / One\r\n"
                                             "jazz 2e0c8f05 B / Two\r\n.\r\n"};
    const QStringList addCd{QStringLiteral("add-cd"), file, QStringLiteral("--toc"), WorkedToc,
                            QStringLiteral("--server"), Server.Url()};
    // There are only two matches, so asking for a third exits with 1 and adds nothing.
    EXPECT_EQ(run(addCd + QStringList{QStringLiteral("--match"), QStringLiteral("3")}), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("Found 2 matches: there is no match 3"))) << err.toStdString();
    ASSERT_EQ(run(addCd + QStringList{QStringLiteral("--match"), QStringLiteral("2")}), 0) << err.toStdString();
    EXPECT_EQ(out, QStringLiteral("Found 2 matches\nadded album 1 \"Title 2e0c8f05\": 4 tracks\n"));
    EXPECT_EQ(run(addCd), 1);  // the same CD again
    EXPECT_TRUE(err.contains(QStringLiteral("already in the collection (album 1)"))) << err.toStdString();

    // --match 0 asks nobody; one inexact match is "1 match".
    const int queries = Server.Count(QStringLiteral("cddb query"));
    ASSERT_EQ(run({QStringLiteral("add-cd"), file, QStringLiteral("--toc"), QStringLiteral("150 20000 60000"),
                   QStringLiteral("--match"), QStringLiteral("0")}),
              0)
        << err.toStdString();
    // Without a lookup the album comes from the scan alone: two starts before the lead-out give
    // two tracks and an empty title.
    EXPECT_EQ(out, QStringLiteral("Scan information only\nadded album 2 \"\": 2 tracks\n"));
    EXPECT_EQ(Server.Count(QStringLiteral("cddb query")), queries);
    Answers[QStringLiteral("cddb query")] = {"211 close matches found\r\nrock 2e0c8f04 A / One\r\n.\r\n"};
    ASSERT_EQ(run({QStringLiteral("lookup"), QStringLiteral("--toc"), WorkedToc, QStringLiteral("--server"),
                   Server.Url()}),
              0);
    EXPECT_TRUE(out.contains(QStringLiteral("\nFound 1 match\n"))) << out.toStdString();

    // The dry run prints exactly what is sent: the disc's own id first, then the entry it was found by.
    const QStringList submit{QStringLiteral("submit"), file, QStringLiteral("--album"), QStringLiteral("1"),
                             QStringLiteral("--server"), Server.Url()};
    // The dry run prints the xmcd body to standard output and sends nothing.
    ASSERT_EQ(run(submit + QStringList{QStringLiteral("--dry-run")}), 0) << err.toStdString();
    const QString dryRun = out;
    EXPECT_TRUE(dryRun.startsWith(QStringLiteral("# xmcd\n"))) << dryRun.toStdString();
    EXPECT_TRUE(dryRun.contains(QStringLiteral("\nDISCID=2e0c8f04,2e0c8f05\nDTITLE=Artist jazz / Title 2e0c8f05\n")))
        << dryRun.toStdString();
    EXPECT_TRUE(dryRun.contains(QStringLiteral("\nTTITLE1=Guest Singer / Two\n"))) << dryRun.toStdString();
    const qsizetype requests = Server.Requests.size();
    Server.Handler = [](const TCddbRequest&) { return TCddbResponse{"200 OK, submission has been sent.\r\n"}; };
    // --category replaces the entry's jazz category in the header, and the body sent equals the
    // dry run's output.
    ASSERT_EQ(run(submit + QStringList{QStringLiteral("--category"), QStringLiteral("blues")}), 0) << err.toStdString();
    ASSERT_EQ(Server.Requests.size(), requests + 1);
    const TCddbRequest& sent = Server.Requests.last();
    EXPECT_EQ(sent.Headers.value("category"), "blues");
    EXPECT_EQ(sent.Headers.value("discid"), "2e0c8f04");
    EXPECT_EQ(QString::fromUtf8(sent.Body), dryRun);

    // A missing album exits with 1; a category holding a path part exits with 2.
    EXPECT_EQ(run(submit.mid(0, 2) + QStringList{QStringLiteral("--album"), QStringLiteral("7"),
                                                  QStringLiteral("--dry-run")}),
              1);
    EXPECT_TRUE(err.contains(QStringLiteral("no album 7"))) << err.toStdString();
    EXPECT_EQ(run(submit.mid(0, 4) + QStringList{QStringLiteral("--category"), QStringLiteral("../x"),
                                                  QStringLiteral("--dry-run")}),
              2);
}
