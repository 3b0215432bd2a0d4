// musicalmanac-cli discid: the disc of a TOC or of a drive.

#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

TEST(CdCli, DiscIdOfATocAsTextAndJson)
{
    // The first four numbers are track starts and the last is the lead-out, all in frames of 1/75
    // s. Track 4 runs 241322 − 52003 = 189319 frames, which is 2524 whole seconds, shown as 42:04.
    const QString toc = QStringLiteral("150 17912 34077 52003 241322");
    TCliRun r = Cli({QStringLiteral("discid"), QStringLiteral("--toc"), toc});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    // 2e0c8f04 packs a digit sum of 46 (0x2E), a length of 3215 s (0xC8F) and 4 tracks.
    // CdDrive_test works these figures out from the same TOC.
    EXPECT_TRUE(r.Out.contains(QStringLiteral("Disc id: 2e0c8f04\n"))) << r.Out.toStdString();
    EXPECT_TRUE(r.Out.contains(QStringLiteral("Tracks: 4 (total length: 53:35)\n")));
    EXPECT_TRUE(r.Out.contains(QStringLiteral("Track 4: 42:04 (start 52003, 189319 frames)\n")));
    EXPECT_TRUE(r.Out.contains(QStringLiteral("TOC: ") + toc + u'\n'));
    // The media identity is printed as eight uppercase hex digits, unlike the lowercase disc id
    // above it.
    EXPECT_TRUE(r.Out.contains(QStringLiteral("Media identity: 00157F75\n"))) << r.Out.toStdString();

    // --json reports the same figures as one object. trackList index 1 is track 2, with 34077 −
    // 17912 = 16165 frames.
    r = Cli({QStringLiteral("discid"), QStringLiteral("--toc"), toc, QStringLiteral("--json")});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.Out.toUtf8()).object();
    EXPECT_EQ(o.value(QStringLiteral("discId")).toString(), QStringLiteral("2e0c8f04"));
    EXPECT_EQ(o.value(QStringLiteral("tracks")).toInt(), 4);
    EXPECT_EQ(o.value(QStringLiteral("toc")).toString(), toc);
    EXPECT_EQ(o.value(QStringLiteral("trackList")).toArray().at(1).toObject().value(QStringLiteral("frames")).toInt(),
              16165);
}

TEST(CdCli, DiscIdOfAVirtualDriveAndItsErrors)
{
    TTempFolder folder;
    // A drive named "vdrive:" plus a path reads that file, whose text is either a TOC or a state
    // word such as open.
    const QString drive = QStringLiteral("vdrive:") + folder.Write(QStringLiteral("d.txt"), "150 20000 60000\n");
    TCliRun r = Cli({QStringLiteral("discid"), QStringLiteral("--drive"), drive});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    EXPECT_TRUE(r.Out.contains(QStringLiteral("TOC: 150 20000 60000\n")));

    // Rewriting the same file changes what the drive reports, while the drive path stays the same.
    folder.Write(QStringLiteral("d.txt"), "open\n");
    r = Cli({QStringLiteral("discid"), QStringLiteral("--drive"), drive});
    EXPECT_EQ(r.Code, 1);
    EXPECT_TRUE(r.Err.contains(QStringLiteral("Maybe it is open or empty."))) << r.Err.toStdString();

    // Both a drive and a TOC, a virtual drive whose file is missing.
    r = Cli({QStringLiteral("discid"), QStringLiteral("--drive"), drive, QStringLiteral("--toc"),
             QStringLiteral("150 20000 60000")});
    // Giving both --drive and --toc is a usage error with exit code 1.
    EXPECT_EQ(r.Code, 1);
    EXPECT_TRUE(r.Err.contains(QStringLiteral("either --drive or --toc"))) << r.Err.toStdString();
    const QString missing = folder.Path(QStringLiteral("missing.txt"));
    // The lookup command also reports a missing virtual drive file, naming its path in the error.
    r = Cli({QStringLiteral("lookup"), QStringLiteral("--drive"), QStringLiteral("vdrive:") + missing});
    EXPECT_EQ(r.Code, 1);
    EXPECT_TRUE(r.Err.contains(missing)) << r.Err.toStdString();

    // Tables that are not valid exit with 2 rather than 1 and print nothing to stdout: starts that
    // do not increase, a word, and an empty string.
    for (const char* bad : {"150 100 5000", "abc", ""}) {
        r = Cli({QStringLiteral("discid"), QStringLiteral("--toc"), QString::fromLatin1(bad)});
        EXPECT_EQ(r.Code, 2) << bad;
        EXPECT_TRUE(r.Err.contains(QStringLiteral("The CD"))) << r.Err.toStdString();
        EXPECT_TRUE(r.Out.isEmpty());
    }
}

TEST(CdCli, HelpListsTheCdCommands)
{
    const TCliRun r = Cli({QStringLiteral("--help")});
    ASSERT_EQ(r.Code, 0);
    // The help text must carry each CD command's usage line, from discid to submit with all its
    // options.
    for (const char* usage : {"discid [--drive DEV", "lookup [--drive DEV", "add-cd FILE [--drive DEV",
                              "submit FILE --album INDEX [--category C] [--dry-run] [--server URL]"})
        EXPECT_TRUE(r.Out.contains(QLatin1String(usage))) << usage;
}
