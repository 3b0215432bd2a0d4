// musicalmanac-cli import, run for real: the kind found from the content, a
// dry run that changes nothing, an import that saves and a second that skips
// what came before, and the arguments it refuses.

#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

TEST(ImportCliTest, FindsTheKindShowsADryRunAndImportsOnce)
{
    TTempFolder dir;
    const QString collection = dir.Path("c.mua");
    // Each test starts from a new, empty collection.
    ASSERT_EQ(Cli({"new", collection}).Code, 0);
    // The Format value holds a comma, so it is quoted; the header alone lets the tool find the
    // kind.
    const QString csv = dir.Write("wants.csv", "Catalog#,Artist,Title,Label,Format,Rating,Released,release_id,Notes\r\n"
                                               "QM 7,Mara Hollow (2),Duets,Quill Music,\"Cass, Album\",5,1999,1003,"
                                               "want\r\n");
    const QByteArray before = ReadAll(collection);

    // No --as is given, so the kind must come from the content; --json makes the report parseable.
    const TCliRun dry = Cli({"import", collection, csv, "--dry-run", "--json"});
    ASSERT_EQ(dry.Code, 0) << dry.Err.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(dry.Out.toUtf8()).object();
    EXPECT_EQ(report["kind"].toString(), "discogs");
    const QJsonArray albums = report["albums"].toArray();
    ASSERT_EQ(albums.size(), 1);
    const QJsonObject fields = albums[0].toObject()["fields"].toObject();
    // The "(2)" after the artist is dropped, and "Cass" becomes "Cassette".
    EXPECT_EQ(fields["Artist/Composer"].toString(), "Mara Hollow");
    EXPECT_EQ(fields["Format"].toString(), "Cassette");
    EXPECT_EQ(ReadAll(collection), before);  // nothing changed

    const TCliRun text = Cli({"import", collection, csv, "--dry-run"});
    ASSERT_EQ(text.Code, 0) << text.Err.toStdString();
    // The plain dry run prints each row as tab-separated values, with "would add" in place of
    // "added".
    EXPECT_TRUE(text.Out.startsWith("row 1\tMara Hollow\tDuets\t1999\t0\n")) << text.Out.toStdString();
    EXPECT_TRUE(text.Out.endsWith("would add 1 albums (discogs)\n")) << text.Out.toStdString();

    // This run has no --dry-run, so it saves; the list command then shows the new album.
    const TCliRun imported = Cli({"import", collection, csv});
    ASSERT_EQ(imported.Code, 0) << imported.Err.toStdString();
    EXPECT_TRUE(imported.Out.endsWith("added 1 albums (discogs)\n")) << imported.Out.toStdString();
    const TCliRun list = Cli({"list", collection});
    EXPECT_TRUE(list.Out.contains("Duets\tMara Hollow\t1999")) << list.Out.toStdString();

    // The same rows again: skipped, as the Discogs import always did; the file stays.
    const QByteArray once = ReadAll(collection);
    // This time the kind is named with --as instead of being found from the content.
    const TCliRun again = Cli({"import", collection, csv, "--as", "discogs"});
    ASSERT_EQ(again.Code, 0) << again.Err.toStdString();
    EXPECT_TRUE(again.Out.contains("Skipped 1 albums")) << again.Out.toStdString();
    EXPECT_TRUE(again.Out.endsWith("added 0 albums (discogs)\n"));
    // Nothing was added, so the saved bytes stay identical.
    EXPECT_EQ(ReadAll(collection), once);
}

TEST(ImportCliTest, RefusesWhatItCannotReadAndSaysWhy)
{
    TTempFolder dir;
    const QString collection = dir.Path("c.mua");
    ASSERT_EQ(Cli({"new", collection}).Code, 0);
    const QString words = dir.Write("words.txt", "nothing anybody knows\n");
    // The header alone, with no rows, is enough for cases that fail on their options.
    const QString csv = dir.Write("d.csv", "Catalog#,Artist,Title,Label,Format,Rating,Released,release_id\r\n");
    const QByteArray before = ReadAll(collection);
    const struct
    {
        QStringList Args;
        const char* Error;
    } cases[] = {
        {{words}, "No kind of source knows the file"},
        {{dir.Path("gone.csv")}, "does not exist"},
        {{csv, "--as", "nope"}, "--as takes"},
        {{csv, "--map", "Artist=Nonsense"}, "Unknown field \"Nonsense\""},
        {{csv, "--map", "Artist"}, "--map takes"},
        {{csv, "--dates", "yyyy"}, "--dates takes dmy, mdy or ymd"},
    };
    for (const auto& c : cases) {
        // Each case puts its own arguments after the command and collection.
        const TCliRun run = Cli(QStringList{"import", collection} + c.Args);
        // A failure must give a non-zero exit code and name its reason on standard error.
        EXPECT_NE(run.Code, 0) << c.Args.join(' ').toStdString();
        EXPECT_TRUE(run.Err.contains(QString::fromUtf8(c.Error)))
            << c.Args.join(' ').toStdString() << ": " << run.Err.toStdString();
    }
    // None of the refused runs changed the collection.
    EXPECT_EQ(ReadAll(collection), before);
}

TEST(ImportCliTest, ReadsASpreadsheetWithTheMapGiven)
{
    TTempFolder dir;
    const QString collection = dir.Path("c.mua");
    ASSERT_EQ(Cli({"new", collection}).Code, 0);
    // "Song" is no header anybody guesses; the map names it by the table's own role.
    const QString csv = dir.Write("sheet.csv", "Band;Record;Song;Bought\n"
                                               "Mara Hollow;Duets;First Light;03/04/2001\n"
                                               "Mara Hollow;Duets;Second Wind;03/04/2001\n");
    // --as table forces the kind, and --map ties the sheet's headers to fields. --tracks makes
    // each row a track, and mdy reads 03/04/2001 as month 3, day 4, which is 2001-03-04.
    const TCliRun dry = Cli({"import", collection, csv, "--as", "table", "--map", "Song=Track Title,Record=Title",
                             "--tracks", "--dates", "mdy", "--dry-run", "--json"});
    ASSERT_EQ(dry.Code, 0) << dry.Err.toStdString();
    const QJsonArray albums = QJsonDocument::fromJson(dry.Out.toUtf8()).object()["albums"].toArray();
    // Both rows share band and record, so they come out as one album.
    ASSERT_EQ(albums.size(), 1) << dry.Out.toStdString();
    const QJsonObject album = albums[0].toObject();
    EXPECT_EQ(album["fields"].toObject()["Title"].toString(), "Duets");
    EXPECT_EQ(album["fields"].toObject()["PurchaseDate"].toString(), "2001-03-04");
    const QJsonArray tracks = album["discs"].toArray()[0].toObject()["tracks"].toArray();
    ASSERT_EQ(tracks.size(), 2);
    // The tracks keep the row order, so the second row's song is second.
    EXPECT_EQ(tracks[1].toObject()["fields"].toObject()["Title"].toString(), "Second Wind");
}

} // namespace
