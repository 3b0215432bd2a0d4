// Reading a CD's table of contents: the drive's arithmetic, disc ids against
// an independent implementation, the virtual drive and the drive watch.

#include "cd/cCdScanner.h"
#include "cd/cScanDisc.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QTest>
#include <discid/discid.h>
#include <gtest/gtest.h>
#include <random>
#include <utility>

namespace {

// Builds a disc record the way the scanner does, handing SetToc the media identity computed from
// the same TOC.
TScanDisc DiscOf(const TCdToc& toc)
{
    TScanDisc disc;
    disc.SetToc(toc, CdToc::MediaIdentity(toc));
    return disc;
}

} // namespace

TEST(CdToc, WorkedDiscGivesLengthsLeadOutAndTocString)
{
    const TScanDisc disc = DiscOf(CdToc::Parse(QStringLiteral("150 17912 34077 52003 241322")));
    ASSERT_EQ(disc.TrackCount(), 4);
    EXPECT_EQ(disc.TocString(), QStringLiteral("150 17912 34077 52003 241322"));
    // The total length runs from the first start to the lead-out, less one frame: 241322 − 150 − 1
    // = 241171 frames.
    EXPECT_EQ(disc.TotalLength, 241322 - 150 - 1);
    EXPECT_EQ(disc.LeadOut, 241322);
    EXPECT_EQ(disc.EndOffset, 241322);
    // Each length is the next start minus this one, and the last is the lead-out minus its start.
    // For example, 17912 − 150 = 17762, and 241322 − 52003 = 189319.
    const int lengths[] = {17762, 16165, 17926, 189319};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(disc.Tracks[size_t(i)].Length, lengths[i]) << i;
        EXPECT_EQ(disc.Tracks[size_t(i)].MciLength, lengths[i]) << i;
    }
    // The drive reports the last track one frame short; the lead-out adds it
    // back, and the last length runs to first start + total length + 1.
    EXPECT_EQ(disc.LeadOut, disc.Tracks[3].Start + disc.Tracks[3].MciLength);
    // 150 + 241171 + 1 − 52003 = 189319, which is the same as the lead-out minus the last start.
    EXPECT_EQ(disc.Tracks[3].Length, disc.Tracks[0].Start + disc.TotalLength + 1 - disc.Tracks[3].Start);
    // 17762 frames / 75 = 236 whole seconds, shown as minutes:seconds 03:56. Frames left over are
    // dropped.
    EXPECT_EQ(disc.Tracks[0].LengthText(), QStringLiteral("03:56"));
    EXPECT_EQ(disc.Tracks[3].LengthText(), QStringLiteral("42:04"));
    // 241171 / 75 = 3215 s = 53:35.
    EXPECT_EQ(disc.TotalLengthText(), QStringLiteral("53:35"));
    // Digit sums of 2, 238, 454, 693 seconds: 2 + 13 + 13 + 18 = 46; 3215 seconds long.
    EXPECT_EQ(disc.DiscId, (46u << 24) | (3215u << 8) | 4u);
}

// Every table that is refused throws ECdScanner with one of two messages: one for no tracks at all
// and one for a table that is not valid.
TEST(CdToc, BadTablesAreRefusedAndLeaveTheRecordCleared)
{
    const struct
    {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"", "The CD has no tracks."},
        {"241322", "The CD has no tracks."},
        {"150 100 5000", "The CD's table of contents is not valid."},   // starts not increasing
        {"150 150 5000", "The CD's table of contents is not valid."},
        {"150 5000 5000", "The CD's table of contents is not valid."},  // lead-out not after the last start
        {"-1 5000", "The CD's table of contents is not valid."},
        {"150 999999", "The CD's table of contents is not valid."},     // beyond 99:59:74
        {"150 x 5000", "The CD's table of contents is not valid."},
    };
    // Each case must throw. Reaching ADD_FAILURE means Parse accepted the table.
    for (const auto& c : cases) {
        try {
            CdToc::Parse(QString::fromLatin1(c.Text));
            ADD_FAILURE() << c.Text;
        } catch (const ECdScanner& e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.Message)) << c.Text;
        }
    }
    // The starts 150, 1150, …, 99150 increase, and the lead-out 200000 comes after them and stays
    // under 99:59:74. Only the count of 100 tracks is left to refuse.
    QString hundred;
    for (int i = 0; i < 100; ++i)
        hundred += QString::number(150 + i * 1000) + u' ';
    EXPECT_THROW(CdToc::Parse(hundred + QStringLiteral("200000")), ECdScanner);

    // A filled record that also holds a match is given a bad TOC. The throw must clear the tracks,
    // matches, media identity and disc id, not keep the old disc.
    TScanDisc disc = DiscOf(CdToc::Parse(QStringLiteral("150 17912 34077")));
    disc.AddMatch(std::make_unique<TQorCddbDisc>());
    // The braces give starts {150, 100} and lead-out 5000. The 7 is a media identity that must not
    // be stored once the TOC is refused.
    EXPECT_THROW(disc.SetToc(TCdToc{{150, 100}, 5000}, 7), ECdScanner);
    EXPECT_EQ(disc.TrackCount(), 0);
    EXPECT_EQ(disc.MatchCount(), 0);
    EXPECT_EQ(disc.MediaIdentity, 0u);
    EXPECT_EQ(disc.DiscId, 0u);
}

// The disc id is checked against libdiscid's freedb id on 1000 random tables.
TEST(CdToc, DiscIdsAgreeWithLibdiscidOnRandomTables)
{
    // A fixed seed makes every run test the same tables.
    std::mt19937 random(20261213);
    DiscId* reference = discid_new();
    for (int round = 0; round < 1000; ++round) {
        const int count = std::uniform_int_distribution<int>(1, 99)(random);
        TCdToc toc;
        // The first start lies in 150..20000 and the gaps in 1..4000 frames. Starts therefore
        // strictly increase, and the lead-out stays at most 20000 + 99 × 4000 = 416000, inside the
        // 99:59:74 limit.
        int position = std::uniform_int_distribution<int>(150, 20000)(random);
        for (int i = 0; i < count; ++i) {
            toc.Starts.push_back(position);
            position += std::uniform_int_distribution<int>(1, 4000)(random);
        }
        toc.LeadOut = position;
        // libdiscid's offsets array holds the lead-out at index 0 and track i at index i. The call
        // below numbers the tracks from 1 to count.
        int offsets[100] = {toc.LeadOut};
        for (int i = 0; i < count; ++i)
            offsets[i + 1] = toc.Starts[size_t(i)];
        ASSERT_TRUE(discid_put(reference, 1, count, offsets)) << discid_get_error_msg(reference);
        const TScanDisc disc = DiscOf(toc);
        // The id is formatted as eight lowercase hex digits with leading zeros, so that it
        // compares equal to libdiscid's string.
        ASSERT_EQ(QStringLiteral("%1").arg(disc.DiscId, 8, 16, QLatin1Char('0')),
                  QString::fromLatin1(discid_get_freedb_id(reference)))
            << disc.TocString().toStdString();
    }
    discid_free(reference);
}

TEST(CdToc, MediaIdentitySumsTheStartsAndAddsLengthForShortDiscs)
{
    // 150 = 00:02:00, 17912 = 03:58:62
    EXPECT_EQ(CdToc::MediaIdentity(TCdToc{{150, 17912, 34077}, 52003}),
              (2u << 8) + ((3u << 16) + (58u << 8) + 62u) + ((7u << 16) + (34u << 8) + 27u));
    // With fewer than three starts, the span lead-out minus first start (34077 − 150) is added to
    // the packed starts. The three-start case above adds no span.
    EXPECT_EQ(CdToc::MediaIdentity(TCdToc{{150, 17912}, 34077}),
              (2u << 8) + ((3u << 16) + (58u << 8) + 62u) + (34077u - 150u) + 0u);
    // 160 frames is 00:02:10, which packs as (2 << 8) + 10, plus the span 34077 − 160.
    EXPECT_EQ(CdToc::MediaIdentity(TCdToc{{160}, 34077}), (2u << 8) + 10u + (34077u - 160u));
}

// ---------------------------------------------------------------- the virtual drive

struct VirtualDrive : ::testing::Test
{
    // Each test gets a fresh temporary folder. File and Drive are built from it, which works
    // because members initialize in declaration order.
    TTempFolder Folder;
    QString File = Folder.Path(QStringLiteral("drive.txt"));
    QString Drive = QStringLiteral("vdrive:") + File;

    // Put overwrites the drive file, standing for a new disc or a tray state.
    void Put(const char* text) const { Folder.Write(QStringLiteral("drive.txt"), QByteArray(text)); }
};

TEST_F(VirtualDrive, ReadsTheDiscAndMapsEveryStateToItsMessage)
{
    // The line starting with # is skipped, and numbers spread over several lines join into one
    // TOC.
    Put("# a four-track disc\n150 17912 34077\n52003 241322\n");
    TCdScanner scanner(Drive);
    TScanDisc disc;
    scanner.ReadDisc(disc);
    EXPECT_EQ(disc.TocString(), QStringLiteral("150 17912 34077 52003 241322"));
    // The media identity the scanner stores equals the one computed from the TOC it read.
    EXPECT_EQ(disc.MediaIdentity, CdToc::MediaIdentity(CdToc::Parse(disc.TocString())));

    // Each state word maps to its exception's message. "empty" and "open" share one message, and a
    // bad TOC gives the parser's message.
    const struct
    {
        const char* State;
        QString Message;
    } cases[] = {
        {"empty", EDriveOpen().Message()},
        {"open", EDriveOpen().Message()},
        {"busy", EDriveInUse().Message()},
        {"error", EDriveError().Message()},
        {"150 100 5000", QStringLiteral("The CD's table of contents is not valid.")},
    };
    for (const auto& c : cases) {
        Put(c.State);
        try {
            scanner.ReadDisc(disc);
            ADD_FAILURE() << c.State;
        } catch (const ECdScanner& e) {
            EXPECT_EQ(e.Message(), c.Message) << c.State;
        }
        // Each failed read also clears the record passed to ReadDisc, so the disc read before is
        // not left in it.
        EXPECT_EQ(disc.TrackCount(), 0) << c.State;
        EXPECT_EQ(disc.DiscId, 0u) << c.State;
    }
    EXPECT_EQ(EDriveOpen().Message(),
              QStringLiteral("Music Almanac cannot read from the CD-ROM drive. Maybe it is open or empty."));

    // A default-constructed scanner has no drive and must still throw on reading.
    TCdScanner noDrive;
    try {
        noDrive.ReadDisc(disc);
        ADD_FAILURE();
    } catch (const ECdScanner& e) {
        // The user learns how to do without a drive.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("No CD-ROM drive found.\r\n"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("\"Virtual drive...\""))) << e.Message().toStdString();
    }
    try {
        // A missing drive file throws EDriveError rather than EDriveOpen.
        TCdScanner(QStringLiteral("vdrive:") + Folder.Path(QStringLiteral("none"))).ReadDisc(disc);
        ADD_FAILURE();
    } catch (const EDriveError& e) {  // names the file it looked for
        EXPECT_TRUE(e.Message().contains(Folder.Path(QStringLiteral("none")))) << e.Message().toStdString();
    }
}

TEST_F(VirtualDrive, EjectOpensTheTray)
{
    Put("150 5000");
    TCdScanner scanner(Drive);
    // Ejecting a virtual drive writes open into its file.
    scanner.Eject();
    EXPECT_EQ(ReadAll(File), QByteArray("open\n"));
    // Ejecting a drive path that does not exist must return without throwing.
    TCdScanner(QStringLiteral("/nonexistent/sr9")).Eject();  // errors are ignored
}

TEST_F(VirtualDrive, WatchReportsEachNewDiscOnceThroughTheEventLoop)
{
    Put("empty");
    TCdScanner scanner(Drive);
    std::vector<uint32_t> seen;
    bool reentered = false;
    bool inHandler = false;
    // qWait inside the handler runs the event loop. A watch tick that fired during it would call
    // the handler again and set reentered.
    scanner.OnDiscChange = [&](TCdScanner&, uint32_t id) {
        reentered = reentered || inHandler;
        inHandler = true;
        seen.push_back(id);
        QTest::qWait(450);  // longer than two ticks: the watch must not fire inside
        inHandler = false;
    };
    scanner.SetWatching(true);
    auto waitFor = [&](size_t n) { return QTest::qWaitFor([&] { return seen.size() >= n; }, 3000); };

    // The drive is empty, so no event comes.
    QTest::qWait(450);
    EXPECT_TRUE(seen.empty());
    // QTest::qWaitFor polls for up to 3 s until the first event arrives.
    Put("150 17912 34077 52003 241322");
    ASSERT_TRUE(waitFor(1));
    const uint32_t first = CdToc::MediaIdentity(TCdToc{{150, 17912, 34077, 52003}, 241322});
    EXPECT_EQ(seen.at(0), first);

    Put("open");  // ejected, then the same disc again: no event
    QTest::qWait(450);
    Put("busy");
    QTest::qWait(450);
    Put("150 17912 34077 52003 241322");
    QTest::qWait(650);
    // The disc reported after open and busy has the same media identity as the last one seen, so
    // the count stays at one.
    EXPECT_EQ(seen.size(), 1u);

    // Another TOC gives another media identity and a second event.
    Put("150 20000 241322");
    ASSERT_TRUE(waitFor(2));
    EXPECT_EQ(seen.at(1), CdToc::MediaIdentity(TCdToc{{150, 20000}, 241322}));
    EXPECT_FALSE(reentered);

    // Once watching is off, a new disc goes unseen.
    scanner.SetWatching(false);
    Put("150 30000 241322");
    QTest::qWait(450);
    EXPECT_EQ(seen.size(), 2u);
}

// A drive that counts what it is asked.
struct TCountingDrive : ICdDevice
{
    // The state is shared through a shared_ptr, so the test can read the counts while the scanner
    // owns the device object.
    struct TState
    {
        TDriveStatus Status = TDriveStatus::DiscOk;
        bool Changed = false;
        TCdToc Toc{{150, 17912}, 60000};
        int StatusAsked = 0, TocReads = 0;
    };
    std::shared_ptr<TState> State;

    explicit TCountingDrive(std::shared_ptr<TState> state) : State(std::move(state)) {}
    TDriveStatus Status() override
    {
        ++State->StatusAsked;
        return State->Status;
    }
    // std::exchange returns the flag and resets it, so each change is reported once.
    bool MediaChanged() override { return std::exchange(State->Changed, false); }
    TCdToc ReadToc() override
    {
        ++State->TocReads;
        return State->Toc;
    }
    void Eject() override {}
};

TEST(DriveWatch, ReadsTheTocOnlyWhenADiscCameOrTheMediumChanged)
{
    auto state = std::make_shared<TCountingDrive::TState>();
    int opened = 0;
    TCdScanner scanner(QStringLiteral("fake"));
    // OpenDevice replaces how the scanner opens its device. Counting the calls shows how often it
    // reopens.
    scanner.OpenDevice = [&](const QString&) {
        ++opened;
        return std::make_unique<TCountingDrive>(state);
    };
    std::vector<uint32_t> seen;
    scanner.OnDiscChange = [&](TCdScanner&, uint32_t id) { seen.push_back(id); };
    scanner.SetWatching(true);
    // ticks(n) waits until Status has been asked n more times, each ask being one watch tick, for
    // up to 5 s.
    const auto ticks = [&](int n) {
        const int until = state->StatusAsked + n;
        return QTest::qWaitFor([&] { return state->StatusAsked >= until; }, 5000);
    };

    ASSERT_TRUE(ticks(4));
    EXPECT_EQ(state->TocReads, 1);  // the disc there at the start, once
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(opened, 1);  // the drive stays open while it is watched

    // The drive reports a change while its status stays DiscOk, so only MediaChanged can reveal
    // the new disc.
    state->Changed = true;  // another disc, though the state never left "disc there"
    state->Toc = TCdToc{{150, 20000}, 60000};
    ASSERT_TRUE(ticks(3));
    EXPECT_EQ(state->TocReads, 2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], CdToc::MediaIdentity(state->Toc));

    // The tray opens for two ticks, then the disc comes back.
    state->Status = TDriveStatus::TrayOpen;
    ASSERT_TRUE(ticks(2));
    state->Status = TDriveStatus::DiscOk;  // a disc came: its TOC is read once
    ASSERT_TRUE(ticks(3));
    EXPECT_EQ(state->TocReads, 3);
    // The TOC is read again, but it is the same TOC with the same identity, so no new event is
    // raised.
    EXPECT_EQ(seen.size(), 2u);  // the same disc again
    scanner.SetWatching(false);
}
