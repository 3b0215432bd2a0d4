// The command-line program, run for real on small fixture files.

#include "shell/cCommandLineSupport.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Runs "dump" with any extra options, expects exit code 0 (printing stderr if not) and parses
// stdout as JSON. Output that is not a JSON object gives an empty object, so a broken dump fails
// the later value checks rather than crashing the test.
QJsonObject Dump(const QString& path, const QStringList& extra = {})
{
    const TCliRun r = Cli(QStringList{QStringLiteral("dump"), path} + extra);
    EXPECT_EQ(r.Code, 0) << r.Err.toStdString();
    return QJsonDocument::fromJson(r.Out.toUtf8()).object();
}

// Each test gets a fresh temporary folder, and Path names a file inside it, so tests never see
// each other's collections.
struct CliTest : ::testing::Test
{
    TTempFolder dir;
    QString Path(const char* name) const { return dir.Path(QString::fromLatin1(name)); }
    // The rows list prints for the collection at path, without the header line.
    static QStringList ListRows(const QString& path, const QStringList& extra)
    {
        const TCliRun r = Cli(QStringList{QStringLiteral("list"), path} + extra);
        EXPECT_EQ(r.Code, 0) << r.Err.toStdString();
        // SkipEmptyParts drops the empty piece after the final newline, and mid(1) drops the
        // header, so an empty result is an empty list.
        return r.Out.split(u'\n', Qt::SkipEmptyParts).mid(1);
    }
};

} // namespace

TEST_F(CliTest, GenerateInfoCheckDump)
{
    const QString g = Path("g.mua");
    // The seed fixes what is generated, so the exact counts below (56 years, a first price of
    // 9.99) hold for seed 3.
    ASSERT_EQ(Cli({"generate", g, "--albums", "4", "--seed", "3"}).Code, 0);
    // A second generate onto the same path without --force must fail with code 1; the info below
    // still reports 4 albums, so the file was kept.
    const TCliRun exists = Cli({"generate", g, "--albums", "4"});
    EXPECT_EQ(exists.Code, 1);
    EXPECT_EQ(exists.Err.trimmed(), QStringLiteral("The file \"%1\" exists already").arg(g));

    const TCliRun info = Cli({"info", g});
    EXPECT_EQ(info.Code, 0);
    // Each line is matched with its newline so that "albums: 4" cannot match "albums: 40". The
    // numbers agree: 4 albums, 4 discs, 60 tracks is 15 per disc, and next index 5 follows the
    // highest index 4.
    for (const char* line : {"kind: Music", "file version: 110", "data version: 410", "albums: 4", "discs: 4",
                             "tracks: 60", "lookup Year: 56", "next index: 5"})
        EXPECT_TRUE(info.Out.contains(QString::fromLatin1(line) + u'\n')) << line;

    EXPECT_EQ(Cli({"check", g}).Out, QStringLiteral("ok\n"));

    // Fields can be named or given by number; the expected keys show that 17 selects Rating.
    // QJsonObject::keys comes back sorted, hence Price, Rating, Title.
    const QJsonObject json = Dump(g, {"--fields", "Title,17,Price"});
    const QJsonArray albums = json.value(QStringLiteral("albums")).toArray();
    ASSERT_EQ(albums.size(), 4);
    const QJsonObject first = albums.at(0).toObject();
    EXPECT_EQ(first.value(QStringLiteral("kind")).toString(), QStringLiteral("album"));
    EXPECT_EQ(first.value(QStringLiteral("fields")).toObject().keys(),
              (QStringList{"Price", "Rating", "Title"}));
    // "raw" carries the stored value as a JSON number, beside the displayed text under "fields".
    EXPECT_EQ(first.value(QStringLiteral("raw")).toObject().value(QStringLiteral("Price")).toDouble(), 9.99);
    // The path runs album, then its first disc under "children", then that disc's tracks under its
    // own "children".
    const QJsonArray tracks = first.value(QStringLiteral("children")).toArray().at(0).toObject()
                                  .value(QStringLiteral("children")).toArray();
    EXPECT_EQ(tracks.size(), 15);
    EXPECT_EQ(tracks.at(0).toObject().value(QStringLiteral("kind")).toString(), QStringLiteral("track"));
    // At track level the dump gives one flat "tracks" array across all albums: 4 × 15 = 60.
    EXPECT_EQ(Dump(g, {"--level", "track"}).value(QStringLiteral("tracks")).toArray().size(), 60);
    EXPECT_EQ(json.value(QStringLiteral("lookups")).toObject().value(QStringLiteral("Year")).toArray().size(), 56);
}

TEST_F(CliTest, RefusedFilesAndBadArguments)
{
    // A 22-byte file whose header names another kind of database, as the first case's message
    // shows.
    const QString bad = dir.Write(QStringLiteral("bad.mua"), QByteArray("\x06\x0EQuirlbeckworks\x06\x04" "Book", 22));
    // A null message means only the exit code and the empty stdout are checked for that case.
    struct Case { QStringList args; const char* message; };
    const Case cases[] = {
        {{"check", bad}, "This is not a Music database, please use Quirlbeckworks Book to open this database"},
        {{"info", Path("none.mua")}, nullptr},
        {{"frobnicate"}, "Unknown command \"frobnicate\""},
        {{"dump", bad, "--level", "disc"}, "--level takes album or track"},
        {{"renumber", bad}, "renumber needs --sort"},
        {{"renumber", bad, "--sort", "Nonsense"}, "Unknown field \"Nonsense\""},
        {{"check"}, "usage: musicalmanac-cli check FILE"},
        {{"check", bad, "--bogus"}, "Unknown option --bogus for check"},
    };
    // Each case must end with code 1, an empty stdout and stderr starting with the message;
    // startsWith leaves room for usage text after it.
    for (const Case& c : cases) {
        const TCliRun r = Cli(c.args);
        EXPECT_EQ(r.Code, 1) << c.args.join(u' ').toStdString();
        if (c.message) {
            EXPECT_TRUE(r.Err.startsWith(QString::fromUtf8(c.message))) << r.Err.toStdString();
        }
        EXPECT_TRUE(r.Out.isEmpty());
    }
    // The bytes are unchanged, so none of the refused commands, renumber included, wrote to the
    // file.
    EXPECT_EQ(ReadAll(bad), QByteArray("\x06\x0EQuirlbeckworks\x06\x04" "Book", 22));  // nothing written
    // --help after a command is not an error, and the general help lists renumber's form.
    EXPECT_EQ(Cli({"dump", "--help"}).Code, 0);
    EXPECT_TRUE(Cli({"--help"}).Out.contains(QStringLiteral("renumber FILE --sort")));
}

TEST_F(CliTest, NewCopyMergeAndRenumberWriteValidFiles)
{
    const QString a = Path("a.mua"), b = Path("b.mua"), empty = Path("empty.mua");
    ASSERT_EQ(Cli({"generate", a, "--albums", "3", "--seed", "1"}).Code, 0);
    ASSERT_EQ(Cli({"generate", b, "--albums", "2", "--seed", "2"}).Code, 0);
    // "new" writes an empty collection; info on it reports no albums.
    ASSERT_EQ(Cli({"new", empty}).Code, 0);
    EXPECT_TRUE(Cli({"info", empty}).Out.contains(QStringLiteral("albums: 0\n")));
    EXPECT_EQ(Cli({"new", empty}).Code, 1);  // never overwrites by accident

    const QString copy = Path("copy.mua");
    ASSERT_EQ(Cli({"copy", a, copy}).Code, 0);
    // A copy is byte for byte the same as its source.
    EXPECT_EQ(ReadAll(copy), ReadAll(a));

    // Merging b's 2 albums into a's 3 gives 5, and the merged file still passes check.
    const TCliRun merged = Cli({"merge", a, b});
    ASSERT_EQ(merged.Code, 0) << merged.Err.toStdString();
    EXPECT_EQ(merged.Out, QStringLiteral("merged 2 albums\n"));
    EXPECT_EQ(Cli({"check", a}).Code, 0);
    EXPECT_EQ(Dump(a).value(QStringLiteral("albums")).toArray().size(), 5);
    EXPECT_EQ(Cli({"merge", a, Path("missing.mua")}).Code, 1);

    // A leading minus sorts descending. Renumber rewrites Index as 1..n in that order, which the
    // loop below reads back.
    ASSERT_EQ(Cli({"renumber", a, "--sort", "-Title"}).Code, 0);
    const QJsonArray albums = Dump(a, {"--fields", "Index,Title"}).value(QStringLiteral("albums")).toArray();
    QStringList titles;
    for (int i = 0; i < albums.size(); ++i) {
        const QJsonObject f = albums.at(i).toObject().value(QStringLiteral("fields")).toObject();
        EXPECT_EQ(f.value(QStringLiteral("Index")).toString(), QString::number(i + 1));
        titles << f.value(QStringLiteral("Title")).toString();
    }
    QStringList sorted = titles;
    // A case-insensitive descending sort of a copy equals the titles only if renumber already left
    // them in that order.
    std::sort(sorted.begin(), sorted.end(), [](const QString& x, const QString& y) { return x.compare(y, Qt::CaseInsensitive) > 0; });
    EXPECT_EQ(titles, sorted);
    // After renumbering 5 albums, the next index is 6.
    EXPECT_TRUE(Cli({"info", a}).Out.contains(QStringLiteral("next index: 6\n")));
}

TEST_F(CliTest, AFileNotReadIsReplacedOnlyWithForce)
{
    const QString a = Path("a.mua"), b = Path("b.mua");
    ASSERT_EQ(Cli({"generate", a, "--albums", "3", "--seed", "1"}).Code, 0);
    ASSERT_EQ(Cli({"new", b}).Code, 0);
    const QByteArray before = ReadAll(a);

    // The arguments swapped: the empty file would have replaced the full one.
    const TCliRun swapped = Cli({"copy", b, a});
    // Without --force, copy refuses an existing target and leaves its bytes as they were.
    EXPECT_EQ(swapped.Code, 1);
    EXPECT_EQ(swapped.Err.trimmed(), QStringLiteral("The file \"%1\" exists already").arg(a));
    EXPECT_EQ(ReadAll(a), before);
    // Generate keeps the same rule: without --force an existing file is not touched.
    EXPECT_EQ(Cli({"generate", a, "--albums", "1"}).Code, 1);
    EXPECT_EQ(ReadAll(a), before);

    // With --force the copy replaces the target, which then equals b; new --force also replaces an
    // existing file.
    ASSERT_EQ(Cli({"copy", b, a, "--force"}).Code, 0);
    EXPECT_EQ(ReadAll(a), ReadAll(b));
    ASSERT_EQ(Cli({"new", b, "--force"}).Code, 0);
}

// In process: between the command's load and its save another program writes the file.
TEST_F(CliTest, TheFileReadIsNotWrittenOverWhenAnotherProgramChangedIt)
{
    const QString a = Path("a.mua");
    ASSERT_EQ(Cli({"generate", a, "--albums", "2"}).Code, 0);
    // Load reads the file in this process, and then a separate run of the program rewrites it.
    Load(a);
    ASSERT_EQ(Cli({"generate", a, "--albums", "3", "--force"}).Code, 0);
    const QByteArray other = ReadAll(a);
    try {
        // Save must notice that the file changed since Load and throw rather than write. Getting
        // past it means the other program's file was overwritten.
        Save(a);
        ADD_FAILURE() << "saved over the other program's file";
    } catch (const ECommand& e) {
        EXPECT_TRUE(e.Message.contains(QStringLiteral("changed by another program"))) << e.Message.toStdString();
    }
    // The refused save left the other program's bytes in place.
    EXPECT_EQ(ReadAll(a), other);
    // Loading again takes in the current file, so the following save has nothing to conflict with.
    Load(a);
    EXPECT_NO_THROW(Save(a));
}

TEST_F(CliTest, ListFiltersAndSortsWithTheExplorersCode)
{
    const QString g = Path("l.mua");
    ASSERT_EQ(Cli({"generate", g, "--albums", "30", "--seed", "4"}).Code, 0);
    // Unlike ListRows, this keeps the header, so every size below counts it.
    const auto rows = [&](const QStringList& extra) {
        const TCliRun r = Cli(QStringList{QStringLiteral("list"), g} + extra);
        EXPECT_EQ(r.Code, 0) << r.Err.toStdString();
        return r.Out.split(u'\n', Qt::SkipEmptyParts);
    };
    // Default columns, every album.
    const QStringList all = rows(QStringList());
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(all.first(), QStringLiteral("Title\tArtist/Composer\tYear"));
    // 31 is the header plus the 30 generated albums.
    EXPECT_EQ(all.size(), 31);
    // A range with an open upper end, sorted descending by the same field.
    const QStringList rated = rows({"--columns", "Rating,Title", "--sort", "-Rating,Title", "--where", "Rating=50.."});
    ASSERT_GT(rated.size(), 2);
    // Starts above 100 so the first row passes the descending check.
    int previous = 101;
    for (const QString& line : rated.mid(1)) {
        // chopped(1) drops the last character of the shown rating so that toInt reads only the
        // number.
        const int rating = line.section(u'\t', 0, 0).chopped(1).toInt();
        EXPECT_GE(rating, 50);
        EXPECT_LE(rating, previous);
        previous = rating;
    }
    // AND against OR of two conditions, at track level.
    const QStringList both = rows({"--level", "track", "--columns", "Title,Length", "--where", "Title~night",
                                   "--where", "Length=..200"});
    const QStringList either = rows({"--level", "track", "--columns", "Title,Length", "--where", "Title~night",
                                     "--where", "Length=..200", "--any"});
    EXPECT_LT(both.size(), either.size());
    for (const QString& line : both.mid(1))
        EXPECT_TRUE(line.section(u'\t', 0, 0).contains(QStringLiteral("night"), Qt::CaseInsensitive));
    // Conditions on values that do not exist, or that make no sense.
    EXPECT_EQ(rows({"--where", "Artist/Composer=Nobody At All"}).size(), 1);
    // "=" on a text field is refused with code 1 and a hint to use "~".
    const TCliRun bad = Cli({"list", g, "--where", "Title=x"});
    EXPECT_EQ(bad.Code, 1);
    EXPECT_EQ(bad.Err.trimmed(), QStringLiteral("Title is a text field: use Title~TEXT"));
    EXPECT_EQ(Cli({"list", g, "--where", "Rating=abc"}).Err.trimmed(), QStringLiteral("\"abc\" is no value for Rating"));
}

TEST_F(CliTest, ListSearchKeepsTheRowsHoldingEveryWordAsTheExplorerDoes)
{
    const QString g = Path("s.mua");
    ASSERT_EQ(Cli({"generate", g, "--albums", "30", "--seed", "4"}).Code, 0);
    // These rows come without their header.
    const auto rows = [&](const QStringList& extra) { return ListRows(g, extra); };
    // The label number, whatever the case; a word of the field, not of two fields.
    const QStringList albums = rows({"--columns", "LabelNumber,Title", "--sort", "Title", "--search", "LN-7"});
    ASSERT_EQ(albums.size(), 1);
    EXPECT_TRUE(albums.first().startsWith(QStringLiteral("LN-7\t")));
    // Search matches text inside a field, ignoring case. "ln-1" finds LN-1 and LN-10 to LN-19, but
    // not LN-21, whose text holds "LN-2".
    EXPECT_EQ(rows({"--columns", "LabelNumber", "--sort", "LabelNumber", "--search", "ln-1"}),
              (QStringList{"LN-1", "LN-10", "LN-11", "LN-12", "LN-13", "LN-14", "LN-15", "LN-16", "LN-17", "LN-18",
                           "LN-19"}));
    // A track row shows its album's title and label number: both find it.
    const QString title = albums.first().section(u'\t', 1);
    // The upper-cased title still matches, because the album title shown on each track row is
    // searched without regard to case.
    const QStringList tracks = rows({"--level", "track", "--columns", "Title", "--search", title.toUpper()});
    EXPECT_GE(tracks.size(), 15);
    const QStringList ofTheAlbum =
        rows({"--level", "track", "--columns", "Title", "--search", title + QStringLiteral(" ln-7")});
    EXPECT_GE(ofTheAlbum.size(), 10);
    for (const QString& track : ofTheAlbum)
        EXPECT_TRUE(tracks.contains(track)) << track.toStdString();
    // One word that no field holds empties the result, even though the others match.
    EXPECT_EQ(rows({"--level", "track", "--search", title + QStringLiteral(" ln-7 nosuchword")}), QStringList{});
    // Together with a condition: both must hold.
    EXPECT_EQ(rows({"--where", "Title~" + title, "--search", "ln-7", "--columns", "LabelNumber"}), QStringList{"LN-7"});
    EXPECT_EQ(rows({"--where", "Title~no such title", "--search", "ln-7"}), QStringList{});
}

TEST_F(CliTest, ConditionsReadLengthsAndNameRangesAndRefuseWhatTheyCannotRead)
{
    const QString g = Path("g.mua");
    ASSERT_EQ(Cli({"generate", g, "--albums", "30", "--seed", "4"}).Code, 0);
    const auto rows = [&](const QStringList& extra) { return ListRows(g, extra); };
    // Lengths as mm:ss: the widest range holds every track.
    const QStringList tracks = rows({"--level", "track", "--columns", "Length"});
    // The widest mm:ss range keeps exactly the rows that no condition keeps.
    EXPECT_EQ(rows({"--level", "track", "--columns", "Length", "--where", "Length=00:00..99:59"}), tracks);
    const QStringList longer = rows({"--level", "track", "--columns", "Length", "--where", "Length=04:30.."});
    EXPECT_FALSE(longer.isEmpty());
    EXPECT_LT(longer.size(), tracks.size());
    // With two-digit minutes, comparing the text orders the lengths correctly: "05:02" >= "04:30".
    for (const QString& length : longer)
        EXPECT_GE(length, QStringLiteral("04:30"));
    // A range of years picks the years whose names lie in it.
    const QStringList fifties = rows({"--columns", "Year", "--where", "Year=1950..1959"});
    EXPECT_FALSE(fifties.isEmpty());
    for (const QString& year : fifties)
        EXPECT_TRUE(year >= "1950" && year <= "1959") << year.toStdString();

    // What cannot be read ends with exit code 2 and says why, never with an empty list.
    const struct { const char* where; int code; const char* message; } refused[] = {
        {"Length=3:75", 2, "\"3:75\" is no value for Length"},
        {"Rating=..1e10", 2, "\"1e10\" is out of range for Rating"},
        {"Rating=-5..", 2, "\"-5\" is out of range for Rating"},
        {"Rating=7.5", 2, "\"7.5\" is no value for Rating"},
        {"Rating=80..20", 2, "The range \"80..20\" is empty: its lower end lies above its upper end"},
        {"Year=1960..1950", 2, "The range \"1960..1950\" is empty: its lower end lies above its upper end"},
        {"PurchaseDate=2020-13-01", 2, "\"2020-13-01\" is no value for PurchaseDate"},
        {"Price=..inf", 2, "\"inf\" is no value for Price"},
        {"Live=maybe", 2, "Live takes yes or no"},
        {"Title=x", 1, "Title is a text field: use Title~TEXT"},
    };
    // Every refusal must print exactly its message on stderr and nothing on stdout.
    for (const auto& c : refused) {
        const TCliRun r = Cli({"list", g, "--where", c.where});
        EXPECT_EQ(r.Code, c.code) << c.where;
        EXPECT_EQ(r.Err.trimmed(), QString::fromUtf8(c.message)) << c.where;
        EXPECT_TRUE(r.Out.isEmpty()) << c.where;
    }
}
