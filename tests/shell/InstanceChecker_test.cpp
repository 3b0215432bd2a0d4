// One running copy per user: the hand-over message and two checkers in one
// process, on a private runtime folder.

#include "shell/cInstanceChecker.h"
#include "support/TestSupport.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>
#include <future>
#include <gtest/gtest.h>

TEST(InstanceChecker, CommandLineMessage)
{
    const QStringList args{"musicalmanac", "/home/ü/Äpfel & Birnen.mua", ""};
    const QByteArray message = TInstanceChecker::EncodeCommandLine(args);
    EXPECT_EQ(TInstanceChecker::DecodeCommandLine(message), args);
    EXPECT_EQ(TInstanceChecker::DecodeCommandLine(TInstanceChecker::EncodeCommandLine({})), QStringList());

    // Pieces of a message wait for the rest; anything else is refused.
    for (int cut : {0, 3, 7, 8, int(message.size()) - 1}) {
        bool needMore = false;
        EXPECT_FALSE(TInstanceChecker::DecodeCommandLine(message.left(cut), &needMore)) << cut;
        EXPECT_TRUE(needMore) << cut;
    }
    QByteArray huge = QByteArrayLiteral("MUAI") + QByteArray(4, '\0');
    qToBigEndian<quint32>(TInstanceChecker::MaxMessage + 1, huge.data() + 4);
    QByteArray unterminated = TInstanceChecker::EncodeCommandLine({"a"});
    unterminated.back() = 'x';
    for (const QByteArray& bad : {QByteArrayLiteral("GET / HTTP/1.0\r\n"), huge, message + 'x', unterminated}) {
        bool needMore = true;
        EXPECT_FALSE(TInstanceChecker::DecodeCommandLine(bad, &needMore));
        EXPECT_FALSE(needMore);
    }
}

struct InstanceCheckerTest : ::testing::Test
{
    TTempFolder runtime;
    QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    InstanceCheckerTest() { qputenv("XDG_RUNTIME_DIR", runtime.Root().toLocal8Bit()); }
    ~InstanceCheckerTest() override { qputenv("XDG_RUNTIME_DIR", savedRuntime); }
};

TEST_F(InstanceCheckerTest, SecondCopyHandsItsCommandLineToTheFirst)
{
    TInstanceChecker first(QStringLiteral("almanac-test"));
    ASSERT_TRUE(first.IsFirstInstance());
    EXPECT_TRUE(first.SocketPath().startsWith(runtime.Root()));
    QSignalSpy received(&first, &TInstanceChecker::CommandLineReceived);

    TInstanceChecker second(QStringLiteral("almanac-test"));
    ASSERT_FALSE(second.IsFirstInstance());
    // The second copy blocks while it waits for the answer; the first answers from its event loop.
    auto answered = std::async(std::launch::async, [&] {
        return second.ActivateFirstInstance({"musicalmanac", "sub/../b.mua"}, "/music", 10000);
    });
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);
    EXPECT_TRUE(answered.get());
    EXPECT_EQ(received.at(0).at(0).toStringList(), QStringList({"musicalmanac", "/music/b.mua"}));

    // Someone else's bytes on the socket are not a command line.
    QLocalSocket stranger;
    stranger.connectToServer(first.SocketPath());
    ASSERT_TRUE(stranger.waitForConnected(2000));
    stranger.write("hello, anyone there?");
    stranger.flush();
    QTRY_COMPARE_WITH_TIMEOUT(stranger.state(), QLocalSocket::UnconnectedState, 5000);
    EXPECT_EQ(received.count(), 1);
}

TEST_F(InstanceCheckerTest, NoFirstCopyNoAnswer)
{
    TInstanceChecker other(QStringLiteral("almanac-test"));
    // Nobody listens: the hand-over fails within its time instead of hanging.
    EXPECT_FALSE(other.ActivateFirstInstance({"musicalmanac"}, "/", 300));
    {
        TInstanceChecker first(QStringLiteral("almanac-test"));
        ASSERT_TRUE(first.IsFirstInstance());
    }
    // The first copy has ended: the next one is first again.
    EXPECT_TRUE(other.IsFirstInstance());
}
