// Two copies of the real program, offscreen, in a private home: the second
// hands its collection to the first and ends without writing anything.

#include "platform/cVersion.h"
#include "shell/cHelp.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

struct SingleInstanceTest : ::testing::Test
{
    TTempFolder home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    SingleInstanceTest()
    {
        QDir(home.Root()).mkpath("run");
        QFile::setPermissions(home.Path("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert("HOME", home.Root());
        env.insert("XDG_RUNTIME_DIR", home.Path("run"));
        env.insert("XDG_CONFIG_HOME", home.Path("config"));
        env.insert("XDG_DATA_HOME", home.Path("data"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_LOGGING_RULES", "almanac.startup.info=true");
        for (const char* name : {"a.mua", "b.mua"}) {
            QProcess cli;
            cli.start(ALMANAC_CLI, {"generate", home.Path(name), "--albums", "3"});
            cli.waitForFinished(30000);
            EXPECT_EQ(cli.exitCode(), 0);
        }
    }

    std::unique_ptr<QProcess> Start(const QStringList& args)
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(home.Root());
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(ALMANAC_PROGRAM, args);
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }
    // Waits until the program's log holds text; answers the log so far.
    static QString WaitFor(QProcess& p, QString& log, const QString& text, int timeoutMs = 30000)
    {
        QElapsedTimer t;
        t.start();
        while (!log.contains(text) && t.elapsed() < timeoutMs && p.state() == QProcess::Running) {
            p.waitForReadyRead(200);
            log += QString::fromUtf8(p.readAll());
        }
        log += QString::fromUtf8(p.readAll());
        return log;
    }
    // Every file under the private home, with its size and time of change.
    QStringList Files() const
    {
        QStringList out;
        QDirIterator it(home.Root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            out << QStringLiteral("%1 %2 %3").arg(f.filePath()).arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch());
        }
        out.sort();
        return out;
    }
};

TEST_F(SingleInstanceTest, TheSecondCopyHandsOverToTheFirstAndWritesNothing)
{
    auto first = Start({home.Path("a.mua")});
    QString firstLog;
    ASSERT_TRUE(WaitFor(*first, firstLog, "opened " + home.Path("a.mua")).contains("opened " + home.Path("a.mua")))
        << firstLog.toStdString();
    const QStringList before = Files();

    // A relative name: the second copy resolves it where it was started.
    auto second = Start({"b.mua"});
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(second->readAll()).contains("handed over"));

    WaitFor(*first, firstLog, "opened " + home.Path("b.mua"));
    EXPECT_TRUE(firstLog.contains("command line from another copy")) << firstLog.toStdString();
    EXPECT_TRUE(firstLog.contains("opened " + home.Path("b.mua"))) << firstLog.toStdString();
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_EQ(Files(), before);

    // A copy that died leaves its lock and socket behind: the next start is first again.
    first->kill();
    first->waitForFinished(10000);
    auto third = Start({home.Path("a.mua")});
    QString thirdLog;
    EXPECT_TRUE(WaitFor(*third, thirdLog, "first copy").contains("first copy")) << thirdLog.toStdString();
    third->kill();
    third->waitForFinished(10000);
}

} // namespace

TEST_F(SingleInstanceTest, HelpAndVersionPrintAndEnd)
{
    for (const char* option : {"--help", "--version"}) {
        auto p = Start({QString::fromLatin1(option)});
        ASSERT_TRUE(p->waitForFinished(30000)) << option;
        const QString out = QString::fromUtf8(p->readAll());
        EXPECT_EQ(p->exitCode(), 0) << option;
        EXPECT_TRUE(out.contains(QStringLiteral("Music Almanac")) || out.contains(QStringLiteral("Usage"))) << option;
    }
    // Nothing was written: no settings, no data folders.
    EXPECT_FALSE(QDir(home.Path("config")).exists());
    EXPECT_FALSE(QDir(home.Path("data")).exists());
}


// One version everywhere: the windows' --version, the command line's and the
// About box show the text the package carries.
TEST_F(SingleInstanceTest, OneVersionEverywhere)
{
    EXPECT_EQ(VersionString(), PackageVersionString());
    auto p = Start({QStringLiteral("--version")});
    ASSERT_TRUE(p->waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(p->readAll()).trimmed(), QStringLiteral("Music Almanac ") + PackageVersionString());
    EXPECT_EQ(Cli({QStringLiteral("--version")}).Out.trimmed(), QStringLiteral("musicalmanac-cli ") + PackageVersionString());
    EXPECT_EQ(AboutTexts(VersionString()).VersionLine, QStringLiteral("Version ") + PackageVersionString());
}
