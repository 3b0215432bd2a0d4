// musicalmanac-cli stats, run for real on the statistics fixture saved to a file.

#include "reports/StatsFixture.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

struct StatsCliFixture : StatsFixture
{
    QString path = folder.Path(QStringLiteral("stats.mua"));
    StatsCliFixture() { root.SaveToFile(path); }

    TCliRun Stats(const QStringList& args) const { return Cli(QStringList{QStringLiteral("stats"), path} + args); }
};

TEST_F(StatsCliFixture, PrintsTheCountsAndTheTotalsTable)
{
    const TCliRun r = Stats({"--field", "Artist/Composer", "--level", "track"});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    const QStringList lines = r.Out.split(u'\n');
    EXPECT_EQ(lines.mid(0, 5), (QStringList{"Artist/Composer\tTracks", "Beatles\t3", "Cream\t2", "Abba\t1", ""}));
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
    EXPECT_EQ(json["order"].toString(), "count");
    const QJsonArray values = json["values"].toArray();
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values[2].toObject()["name"].toString(), "Disco");
    EXPECT_EQ(values[2].toObject()["count"].toInt(), 1);
    EXPECT_EQ(values[2].toObject()["id"].toInt(), disco->GetID());
    const QJsonObject totals = json["totals"].toObject();
    EXPECT_EQ(totals["tracks"].toInt(), 7);
    EXPECT_EQ(totals["lengthSeconds"].toInt(), 600);
    EXPECT_EQ(totals["price"].toString(), "25.00");  // 24.995
    EXPECT_EQ(json["table"].toArray().size(), 10);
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
    for (const auto& c : cases) {
        const TCliRun r = Stats(c.Args);
        EXPECT_EQ(r.Code, 1) << c.Args.join(' ').toStdString();
        EXPECT_EQ(r.Err.trimmed(), c.Message);
    }
}

} // namespace
