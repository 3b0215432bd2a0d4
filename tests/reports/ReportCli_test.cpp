// musicalmanac-cli report: the same engine from the command line, run for real.

#include "reports/ReportsFixture.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

TEST(ReportCli, WritesBothReportsAsPdfAndRefusesBadArguments)
{
    TTempFolder dir;
    const QString mua = dir.Path(QStringLiteral("c.mua"));
    // A 30-album collection file is generated first, and every later run reads it.
    ASSERT_EQ(Cli({"generate", mua, "--albums", "30"}).Code, 0);

    const QString list = dir.Path(QStringLiteral("list.pdf"));
    // A track-level list report with chosen columns, a sort order and a Year filter must span more
    // than one page and mention pages on stdout.
    TCliRun r = Cli({"report", mua, "--kind", "list", "--out", list, "--level", "track", "--columns", "Title,Year",
                  "--sort", "Year,Title", "--where", "Year~19"});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    EXPECT_GT(PdfPages(list), 1);
    EXPECT_TRUE(r.Out.contains(QStringLiteral("pages"))) << r.Out.toStdString();

    const QString albums = dir.Path(QStringLiteral("albums.pdf"));
    r = Cli({"report", mua, "--kind", "albums", "--out", albums});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    EXPECT_EQ(PdfPages(albums), 30);  // each album on a page of its own

    // An existing file is kept; nothing to print writes nothing.
    const QByteArray before = ReadAll(albums);
    // An existing output file gives code 1, and its bytes stay untouched.
    EXPECT_EQ(Cli({"report", mua, "--kind", "albums", "--out", albums}).Code, 1);
    EXPECT_EQ(ReadAll(albums), before);
    const QString none = dir.Path(QStringLiteral("none.pdf"));
    // A filter that matches nothing succeeds with a message and creates no file.
    r = Cli({"report", mua, "--out", none, "--where", "Year~3000"});
    EXPECT_EQ(r.Code, 0);
    EXPECT_TRUE(r.Out.contains(QStringLiteral("nothing to print")));
    EXPECT_FALSE(QFileInfo::exists(none));
    // An unknown kind and a missing --out both fail with code 1.
    EXPECT_EQ(Cli({"report", mua, "--kind", "cards", "--out", none}).Code, 1);
    EXPECT_EQ(Cli({"report", mua, "--kind", "list"}).Code, 1);
}
