// musicalmanac-cli search and add-release against the local MusicBrainz-like server.

#include "cd/ReleaseFixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Fixture that runs the command line against the same local server and Answers map as ReleaseDb,
// so a test fills Answers before it calls Run.
struct ReleaseCli : ReleaseDb
{
    // The tests compare Out whole after earlier runs (for example "No release found\n"), so they
    // rely on each Run replacing both strings rather than appending to them.
    QString Out, Err;

    // The settings file sits under the cli folder that Run hands to RunCliServed, which is where
    // the command line reads the user's settings.
    ReleaseCli()
    {
        // The command line reads the user's settings: the server's addresses go there.
        TSettingsStore user(Folder.Path(QStringLiteral("cli/cfg/Quirlbeckworks/Music.ini")));
        // The MusicBrainz and cover addresses at Base send the command line's release and cover
        // requests to Server, whose Handler answers from Answers.
        WriteSettings(user, Base);
    }
    // Returns the exit code: 0 on success, and 1 on refused input, a duplicate or an unknown
    // release, as the tests below expect.
    int Run(const QStringList& args) { return RunCliServed(args, Folder.Path(QStringLiteral("cli")), Out, Err); }
};

} // namespace

TEST_F(ReleaseCli, SearchPrintsTheReleasesAsLinesOrJson)
{
    Answers[QStringLiteral("/ws/2/release")] = {SearchReply({TwoCdRelease(), VinylRelease()})};
    ASSERT_EQ(Run({"search", "--barcode", "0123456789005"}), 0) << Err.toStdString();
    const QStringList lines = Out.split(u'\n', Qt::SkipEmptyParts);
    // One "Found 2 releases" header plus one line per release, in the order the server listed
    // them.
    ASSERT_EQ(lines.size(), 3) << Out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Found 2 releases"));
    // Tab-separated fields: id, title, artist, year (from "1999-05-01"), country, label, catalogue
    // number, format summary, track count and barcode; "2xCD" comes from the release's two CD
    // media.
    EXPECT_EQ(lines[1], ReleaseCd + QStringLiteral("\tLantern Songs\tMara Hollow\t1999\tGB\tLantern Records\tLNT 042\t2xCD\t5\t"
                                                   "0123456789005"));
    // The --barcode option becomes the single term barcode:<digits> in the query parameter.
    EXPECT_EQ(Server.Requests.last().Query.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded),
              QStringLiteral("barcode:0123456789005"));

    ASSERT_EQ(Run({"search", "--artist", "The Lanterns", "--title", "Лесные песни", "--json"}), 0) << Err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(Out.toUtf8()).object();
    // With --json the query is echoed back: artist and title each become a quoted term, joined by
    // AND.
    EXPECT_EQ(json.value("query").toString(), QStringLiteral("artist:\"The Lanterns\" AND release:\"Лесные песни\""));
    // Index 1 is the vinyl release, because the reply listed it second.
    const QJsonObject lp = json.value("releases").toArray().at(1).toObject();
    EXPECT_EQ(lp.value("title").toString(), QStringLiteral("Лесные песни"));
    EXPECT_EQ(lp.value("format").toString(), QStringLiteral("12\" Vinyl"));
    EXPECT_EQ(lp.value("trackCount").toInt(), 4);

    Answers[QStringLiteral("/ws/2/release")] = {SearchReply({})};
    ASSERT_EQ(Run({"search", "--catno", "NONE 1"}), 0);
    // An empty search still exits 0; only the message tells that nothing was found.
    EXPECT_EQ(Out, QStringLiteral("No release found\n"));
    // One kind of search at a time, and a barcode of digits.
    EXPECT_EQ(Run({"search", "--barcode", "123456", "--catno", "X"}), 1);
    // "12ab" has letters, so it fails the barcode rule and the command exits 1.
    EXPECT_EQ(Run({"search", "--barcode", "12ab"}), 1);
    EXPECT_TRUE(Err.contains(QStringLiteral("6 to 20 digits")));
}

TEST_F(ReleaseCli, AddReleaseAddsTheAlbumWithItsCoverAndAsksBeforeAddingItAgain)
{
    Answers[ReleasePath(ReleaseCd)] = {ReleaseReply(TwoCdRelease())};
    // The command line fetches the full-size "front" image, and the file it saves is compared byte
    // for byte with Jpeg().
    Answers[QStringLiteral("/caa/release/%1/front").arg(ReleaseCd)] = {Jpeg()};
    const QString file = Folder.Path(QStringLiteral("web.mua"));
    ASSERT_EQ(Run({"new", file}), 0);
    ASSERT_EQ(Run({"add-release", file, ReleaseCd}), 0) << Err.toStdString();
    // The counts come from the release's media: 2 discs holding 3 + 2 = 5 tracks.
    EXPECT_EQ(Out, QStringLiteral("Added album 1: Mara Hollow / Lantern Songs (2 discs, 5 tracks)\n"));
    const QString covers = Folder.Path(QStringLiteral("cli/data/Quirlbeckworks/MusicAlmanac/Data/Covers/"));
    EXPECT_EQ(ReadAll(covers + ReleaseCd + QStringLiteral(".jpg")), Jpeg());

    ASSERT_EQ(Run({"list", file, "--columns", "Title,LabelNumber,Format"}), 0);
    // Here the list shows the album's format with the disc count and a multiplication sign, not
    // the ASCII x of the search line.
    EXPECT_TRUE(Out.contains(QStringLiteral("Lantern Songs\tLNT 042\t2×CD\n"))) << Out.toStdString();
    // A second add of the same release is refused with exit 1 unless --force is given; the command
    // line asks no question.
    EXPECT_EQ(Run({"add-release", file, ReleaseCd}), 1);
    EXPECT_TRUE(Err.contains(QStringLiteral("in the collection already"))) << Err.toStdString();
    ASSERT_EQ(Run({"add-release", file, ReleaseCd, "--force"}), 0) << Err.toStdString();
    EXPECT_TRUE(Out.startsWith(QStringLiteral("Added album 2: "))) << Out.toStdString();

    // ReleaseLp has no entry in Answers, so the server replies 404 and the command reports that it
    // knows no release.
    EXPECT_EQ(Run({"add-release", file, ReleaseLp}), 1);  // unknown to the server
    EXPECT_TRUE(Err.contains(QStringLiteral("knows no release"))) << Err.toStdString();
}

TEST_F(ReleaseCli, NewAlbumsTakeTheUsersDefaultsAsInTheWindowsAndADownloadOnlyThePersonalOnes)
{
    TSettingsStore user(Folder.Path(QStringLiteral("cli/cfg/Quirlbeckworks/Music.ini")));
    // Only the Owner and Rating defaults are set here; the other defaults are left as they are.
    user.WriteString(TMusicDefaults::Section, QStringLiteral("Owner"), QStringLiteral("Mara"));
    user.WriteInteger(TMusicDefaults::Section, QStringLiteral("Rating"), 40);
    Answers[ReleasePath(ReleaseLp)] = {ReleaseReply(VinylRelease())};
    const QString file = Folder.Path(QStringLiteral("d.mua"));
    ASSERT_EQ(Run({"new", file}), 0);
    // A CD in the drive: every default, as the lookup dialog gives them.
    ASSERT_EQ(Run({"add-cd", file, "--toc", "150 20000 60000", "--match", "0"}), 0) << Err.toStdString();
    // A release from MusicBrainz: what it says, and the owner.
    ASSERT_EQ(Run({"add-release", file, ReleaseLp}), 0) << Err.toStdString();
    ASSERT_EQ(Run({"list", file, "--columns", "Index,Rating,A/D,Owner,Format,Year"}), 0) << Err.toStdString();
    const QStringList lines = Out.split(u'\n', Qt::SkipEmptyParts);
    // A header line, then one line for each album.
    ASSERT_EQ(lines.size(), 3) << Out.toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("1\t40%\tDDD\tMara\tCD\t")) << Out.toStdString();
    // The release keeps only the owner from the defaults: it has no rating, its A/D shows N/A, and
    // its year, 1975, comes from the release date.
    EXPECT_EQ(lines[2], QStringLiteral("2\t\tN/A\tMara\t12\"\t1975")) << Out.toStdString();
}
