// musicalmanac-cli export, run for real: the same rows as list, and an
// existing file replaced only when asked.

#include "support/TestSupport.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

TEST(ExportCliTest, ExportsTheRowsOfListAndReplacesAFileOnlyWhenAsked)
{
    TTempFolder dir;
    const QString collection = dir.Path("c.mua");
    ASSERT_EQ(Cli({"generate", collection, "--albums", "12", "--seed", "5"}).Code, 0);

    // Tab-delimited without qualifier is what list prints, with CR LF line ends.
    const QStringList select{"--level", "track", "--columns", "Title,Artist/Composer,Length", "--sort", "-Title",
                             "--where", "Rating=60.."};
    const TCliRun list = Cli(QStringList{"list", collection} + select);
    ASSERT_EQ(list.Code, 0) << list.Err.toStdString();
    const QString out = dir.Path("tracks.txt");
    const TCliRun exported = Cli(QStringList{"export", collection, "--format", "text", "--out", out, "--delimiter",
                                             "tab", "--qualifier", "none", "--header"} + select);
    ASSERT_EQ(exported.Code, 0) << exported.Err.toStdString();
    const int rows = int(list.Out.count(u'\n')) - 1;
    EXPECT_GT(rows, 10);
    EXPECT_EQ(exported.Out, QStringLiteral("%1 Items exported to \"%2\"\n").arg(rows).arg(out));
    EXPECT_EQ(QString::fromUtf8(ReadAll(out)).replace("\r\n", "\n"), list.Out);

    // An existing file stays unless --force is given.
    const TCliRun refused = Cli({"export", collection, "--format", "html", "--out", out});
    EXPECT_EQ(refused.Code, 1);
    EXPECT_EQ(refused.Err.trimmed(), QStringLiteral("The file \"%1\" exists already; --force replaces it").arg(out));
    EXPECT_TRUE(ReadAll(out).startsWith("Title\t"));
    EXPECT_EQ(Cli({"export", collection, "--format", "html", "--out", out, "--force"}).Code, 0);
    EXPECT_TRUE(ReadAll(out).startsWith("<HTML>\r\n"));

    // Refused arguments write nothing.
    const QString x = dir.Path("x");
    for (const QStringList& bad : {QStringList{"--format", "csv", "--out", x},
                                   QStringList{"--format", "text", "--delimiter", "|", "--out", x},
                                   QStringList{"--format", "text"}}) {
        EXPECT_EQ(Cli(QStringList{"export", collection} + bad).Code, 1) << bad.join(' ').toStdString();
        EXPECT_FALSE(QFileInfo::exists(x));
    }
}

} // namespace
