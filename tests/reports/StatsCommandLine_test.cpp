// musicalmanac-cli stats, run for real on the statistics fixture saved to a file.

#include "reports/StatsFixture.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// Saves the statistics fixture's collection to a file, so each test runs the command line on real
// input rather than on the in-memory tree.
struct StatsCliFixture : StatsFixture
{
    // A default member initializer runs before the constructor body, so the path is set by the
    // time the constructor saves to it.
    QString path = folder.Path(QStringLiteral("stats.mua"));
    StatsCliFixture() { root.SaveToFile(path); }

    // Puts "stats" and the saved file in front of the given arguments; each call starts a fresh
    // process on the same file.
    TCliRun Stats(const QStringList& args) const { return Cli(QStringList{QStringLiteral("stats"), path} + args); }
};

TEST_F(StatsCliFixture, PrintsTheCountsAndTheTotalsTable)
{
    const TCliRun r = Stats({"--field", "Artist/Composer", "--level", "track"});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    const QStringList lines = r.Out.split(u'\n');
    // The values come first, highest count first, ending in an empty line at index 4 that
    // separates them from the totals table.
    EXPECT_EQ(lines.mid(0, 5), (QStringList{"Artist/Composer\tTracks", "Beatles\t3", "Cream\t2", "Abba\t1", ""}));
    // The totals table starts right after that empty line, with its own header row.
    EXPECT_EQ(lines.mid(5, 4), (QStringList{"Statistic\tValue", "# Albums\t4", "# Discs\t4", "# Tracks\t7"}));
    EXPECT_TRUE(r.Out.contains("Total Length\t0 hours, 10 minutes, 0 seconds\n"));

    // The field by its identifier, ordered by name.
    EXPECT_TRUE(Stats({"--field", "6", "--order", "name"}).Out.startsWith("Genre\tAlbums\nPop\t2\nRock\t2\n"));
}

TEST_F(StatsCliFixture, JsonHoldsValuesTotalsAndTable)
{
    const TCliRun r = Stats({"--field", "Genre", "--level", "track", "--json"});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(r.Out.toUtf8()).object();
    EXPECT_EQ(json["field"].toString(), "Genre");
    EXPECT_EQ(json["level"].toString(), "track");
    // No --order was given, so "count" here is the default the JSON reports.
    EXPECT_EQ(json["order"].toString(), "count");
    const QJsonArray values = json["values"].toArray();
    ASSERT_EQ(values.size(), 3);
    // Sorted by count, the single Disco track comes after Pop and Rock with three each.
    EXPECT_EQ(values[2].toObject()["name"].toString(), "Disco");
    EXPECT_EQ(values[2].toObject()["count"].toInt(), 1);
    EXPECT_EQ(values[2].toObject()["id"].toInt(), disco->GetID());
    const QJsonObject totals = json["totals"].toObject();
    EXPECT_EQ(totals["tracks"].toInt(), 7);
    EXPECT_EQ(totals["lengthSeconds"].toInt(), 600);
    // Money totals are strings rounded to two decimals, not numbers.
    EXPECT_EQ(totals["price"].toString(), "25.00");  // 24.995
    EXPECT_EQ(totals["value"].toString(), "0.00");
    EXPECT_EQ(json["table"].toArray().size(), 11);
}

TEST_F(StatsCliFixture, RefusesWhatCannotBeCharted)
{
    const struct
    {
        QStringList Args;
        QString Message;
    } cases[] = {
        {{"--field", "Title"}, "Title is not a lookup field of the album level"},
        {{"--field", "Label", "--level", "track"}, "Label is not a lookup field of the track level"},
        {{"--field", "Nothing"}, "Unknown field \"Nothing\""},
        {{"--order", "size"}, "--order takes count or name"},
        {{"--level", "disc"}, "--level takes album or track"},
    };
    // Each refusal must exit with code 1, and its whole trimmed error output must equal the
    // message exactly.
    for (const auto& c : cases) {
        const TCliRun r = Stats(c.Args);
        EXPECT_EQ(r.Code, 1) << c.Args.join(' ').toStdString();
        EXPECT_EQ(r.Err.trimmed(), c.Message);
    }
}

TEST_F(StatsCliFixture, DrawsThePageOfTheChartAsAPngOrAnSvgImage)
{
    const QString png = folder.Path(QStringLiteral("chart.png"));
    const QString svg = folder.Path(QStringLiteral("chart.svg"));
    TCliRun r = Stats({"--field", "Genre", "--png", png, "--svg", svg});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    // Genre at the default album level has two values, Pop and Rock, which fit on one page.
    EXPECT_TRUE(r.Out.contains(QStringLiteral("page 1 of 1, 2 values: ") + png)) << r.Out.toStdString();
    // The eight-byte PNG signature shows that a real PNG was written, not just some file.
    EXPECT_TRUE(ReadAll(png).startsWith("\x89PNG\r\n\x1A\n"));
    const QImage image(png);
    // With no --size, the image is 1200 by 800 pixels, and the SVG's viewBox below matches that
    // size.
    EXPECT_EQ(image.size(), QSize(1200, 800));
    // Mostly white, with the red of the bars.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_TRUE(ReadAll(svg).contains("viewBox=\"0 0 1200 800\""));
    EXPECT_TRUE(ReadAll(svg).contains("Number of items per Genre"));

    r = Stats({"--png", png, "--size", "640x480"});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    EXPECT_EQ(QImage(png).size(), QSize(640, 480));

    // Unlike the earlier refusals, these only need the message to appear somewhere in the error
    // output, since it may carry more text.
    const struct
    {
        QStringList Args;
        QString Message;
    } refused[] = {
        {{"--png", png, "--size", "0x480"}, "--size takes WIDTHxHEIGHT in pixels, 1 to 8000 each"},
        {{"--png", png, "--size", "big"}, "--size takes WIDTHxHEIGHT in pixels, 1 to 8000 each"},
        {{"--png", png, "--page", "2"}, "The chart has 1 pages at this width"},
        {{"--png", folder.Path(QStringLiteral("none/chart.png"))}, "Cannot create the file \"chart.png\""},
    };
    for (const auto& c : refused) {
        const TCliRun no = Stats(c.Args);
        EXPECT_EQ(no.Code, 1) << c.Args.join(' ').toStdString();
        EXPECT_TRUE(no.Err.contains(c.Message)) << no.Err.toStdString();
    }
}

} // namespace
