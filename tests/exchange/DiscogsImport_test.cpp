// The Discogs collection and wantlist import: the CSV reader (against
// Python's csv module), the values of a row (format, grades, release details), an export with quoted commas and quotes, a
// disambiguation suffix, several labels, an empty rating, non-Latin titles
// and a byte-order mark, a second import, second copies of a release, known
// columns under other names, releases the collection holds from elsewhere,
// the defaults an imported album takes, and files that are no export.

#include "Music/MusicFixture.h"
#include "exchange/cDiscogsImport.h"
#include "platform/cFloatCodec.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Thirteen column names in the order a collection export writes them, ending in CRLF.
// Import(Export, true) runs with no answer queued, while files that lack known columns need a
// queued Yes, so rows under this header meet no missing-columns question.
const QByteArray Header =
    "Catalog#,Artist,Title,Label,Format,Rating,Released,release_id,CollectionFolder,Date Added,"
    "Collection Media Condition,Collection Sleeve Condition,Collection Notes\r\n";
// Starts with the UTF-8 byte-order mark. Row one has a disambiguation suffix, quoted commas and
// doubled quotes, two labels, two catalogue numbers and notes with an embedded CRLF. Row two has
// catalogue number "none", an empty rating and the UTF-8 bytes of the title and label that the
// test checks on album 1. Row three has two credited artists, released "0" and no Date Added.
const QByteArray Export =
    "\xEF\xBB\xBF" + Header +
    "\"LNT 042, LNT 042b\",Mara Hollow (2),\"Songs, \"\"Lanterns\"\" and Night\",\"Lantern Records, Quill Music\","
    "\"2xCD, Album\",4,1999-05-01,1001,Uncategorized,2019-03-14 12:34:56,Near Mint (NM or M-),Very Good Plus (VG+),"
    "\"Signed, \"\"mint\"\"\r\nsecond line\"\r\n"
    "none,The Lanterns,\xD0\x9B\xD0\xB5\xD1\x81\xD0\xBD\xD1\x8B\xD0\xB5 \xD0\xBF\xD0\xB5\xD1\x81\xD0\xBD\xD0\xB8,"
    "\xD0\x9C\xD0\xB5\xD0\xBB\xD0\xBE\xD0\xB4\xD0\xB8\xD1\x8F,\"LP, Album\",,1975,1002,Vinyl,2020-01-02 08:00:00,,,\r\n"
    "QM 7,\"Mara Hollow (2), Piet Quill (13)\",Duets,Quill Music,\"Cass, Album\",5,0,1003,Uncategorized,,,,\r\n";

// Each test gets a fresh collection in root and a scripted ui from MusicFixture. Every Import call
// rewrites the same collection.csv, so a later import never reads an earlier file.
struct DiscogsImport : MusicFixture
{
    TTempFolder folder;

    // Imports bytes as a file; answers what the user was told.
    QString Import(const QByteArray& bytes, bool expectAdded)
    {
        // Only this run's calls are returned. The tests queue a Yes before calling Import, so
        // queued answers must outlast ClearCalls.
        ui.ClearCalls();
        TImportDiscogs import(root);
        import.FileName = folder.Write(QStringLiteral("collection.csv"), bytes);
        // Run gives true only when at least one album was added. Skipped, refused and declined
        // files all pass false here.
        EXPECT_EQ(import.Run(), expectAdded);
        // The user's messages are joined with '|'. An empty result means nothing was shown, as
        // after a declined question.
        return ui.Messages().join(u'|');
    }
};

} // namespace

// Checks Csv::Parse against python3's csv.reader on one text that mixes CRLF, LF and a lone CR, a
// blank line, a quoted newline, a quote inside an unquoted field, text after a closing quote,
// non-ASCII fields and no final newline. python3 must be on the PATH.
TEST(DiscogsCsv, RecordsAsPythonsCsvModuleReadsThem)
{
    const QString text = QStringLiteral(
        "a,\"b,c\",\"d \"\"e\"\"\"\r\n"
        "\r\n"
        "\"multi\nline\",,x\"y\n"
        "\"quoted\"after,\"\",last\r"
        "été,€,\"М\"\n"
        "no newline at the end");
    std::vector<QStringList> records;
    QString error;
    // Parse fills records and returns false with a message in error. The text goes in as a
    // QString, not bytes.
    ASSERT_TRUE(Csv::Parse(text, records, error)) << error.toStdString();
    // `if r` drops empty rows, which matches Parse yielding no record for the blank line: six
    // lines give five records.
    const QString script = QStringLiteral(
        "import csv, io, json, sys\n"
        "rows = [r for r in csv.reader(io.StringIO(sys.stdin.read(), newline='')) if r]\n"
        "print(json.dumps(rows))\n");
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script});
    // The same text goes to Python as UTF-8. The write channel is closed so sys.stdin.read() sees
    // the end; without that the wait below runs out after 30 seconds.
    python.write(text.toUtf8());
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::vector<QStringList> expected;
    // Each JSON array becomes a QStringList, so both sides compare as the same vector type.
    for (const QJsonValue row : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
        expected.push_back(row.toVariant().toStringList());
    EXPECT_EQ(records, expected);
    // The spot checks show the expected shape. The blank line gives no record, so index 1 is the
    // quoted multi-line record, and a doubled quote inside quotes reads as one quote.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0], (QStringList{"a", "b,c", "d \"e\""}));
    EXPECT_EQ(records[1], (QStringList{"multi\nline", "", "x\"y"}));

    // A quoted field left open names the line it began on; the caps hold.
    EXPECT_FALSE(Csv::Parse(QStringLiteral("a\nb,\"open\nstill open"), records, error));
    EXPECT_EQ(error, QStringLiteral("The text ends inside a quoted field (line 2)"));
    // A failed parse leaves no partial records, even though line one, "a", was complete.
    EXPECT_TRUE(records.empty());
    // MaxFields commas make MaxFields + 1 empty fields, one over the cap that the message gives as
    // 256.
    EXPECT_FALSE(Csv::Parse(QString(Csv::MaxFields, u','), records, error));
    EXPECT_TRUE(error.contains(QStringLiteral("more than 256 fields"))) << error.toStdString();
    // A single field one character longer than MaxFieldLength is refused.
    EXPECT_FALSE(Csv::Parse(QString(Csv::MaxFieldLength + 1, u'x'), records, error));
    EXPECT_TRUE(error.contains(QStringLiteral("longer than"))) << error.toStdString();
}

TEST(DiscogsValues, ArtistsFormatsAndRatingsBecomeTheCollectionsValues)
{
    // Only a "(digits)" suffix right after a name is dropped, once per credited artist. "(Live)",
    // a mid-name "(54)" and the bare number in "The 1975" stay.
    const std::pair<const char*, const char*> artists[] = {
        {"Mara Hollow (2)", "Mara Hollow"}, {"Mara Hollow (2), Piet Quill (13)", "Mara Hollow, Piet Quill"},
        {"Mara (2) & Piet (3)", "Mara & Piet"}, {"The 1975", "The 1975"}, {"Band (Live)", "Band (Live)"},
        {"Studio (54) Orchestra", "Studio (54) Orchestra"}};
    // Streaming the input after each check names the failing case.
    for (const auto& [in, out] : artists)
        EXPECT_EQ(Discogs::ArtistName(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
    // The format as the sleeve says it: sizes and counts kept, media of several formats joined, a box a box.
    const std::pair<const char*, const char*> formats[] = {
        {"2xCD, Album", "2\u00D7CD"}, {"CD, Album, RE", "CD"}, {"Vinyl, LP, Album", "LP"}, {"LP, Album", "LP"},
        {"12\", 33 \xE2\x85\x93 RPM", "12\""}, {"3xLP", "3\u00D7LP"}, {"2 x 12\", Album", "2\u00D712\""},
        {"7\", Single, 45 RPM", "7\""}, {"10\", EP", "10\""}, {"Vinyl, 7\", 45 RPM", "7\""}, {"Vinyl", "Vinyl"},
        {"Cass, Album", "Cassette"}, {"2xCass", "2\u00D7Cassette"}, {"Cassette", "Cassette"},
        {"SACD, Album, Hybrid", "SACD"}, {"File, MP3", "Digital"}, {"Box Set", "Box"}, {"", ""},
        {"2xCD + DVD, Album", "2\u00D7CD + DVD"}, {"LP + 7\", Single", "LP + 7\""}, {"Book + CD", "CD"},
        {"Box, Comp + 3xCass, Album", "Box"}, {"Box Set, Comp + 2xCD + DVD", "Box"},
        {"All Media, Box + LP + CD", "Box"}, {"Box, Ltd + Book", "Box"}, {"CD+G, Album", "CD"},
        {"Flexi-disc, 7\"", "Flexi-disc"}, {"Shellac, 10\"", "10\""}};
    for (const auto& [in, out] : formats)
        EXPECT_EQ(Discogs::FormatOf(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
    // Only the first label is kept, without its numeric suffix. A parenthesised phrase of words
    // stays, and "none" becomes empty.
    const std::pair<const char*, const char*> labels[] = {
        {"Hot Cakes (2)", "Hot Cakes"}, {"Hot Cakes (2), Quill Music (13)", "Hot Cakes"},
        {"Studio (54) Records", "Studio (54) Records"}, {"Not On Label (Mara Hollow Self-released)",
                                                         "Not On Label (Mara Hollow Self-released)"}, {"none", ""}};
    for (const auto& [in, out] : labels)
        EXPECT_EQ(Discogs::LabelName(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
    // Stars 1 to 5 are multiplied by 20 after trimming, so " 3 " → 60. Empty, zero, above five or
    // not a number all give -1, the not-rated value.
    const std::pair<const char*, int> ratings[] = {{"1", 20}, {"5", 100}, {" 3 ", 60}, {"", -1}, {"0", -1},
                                                   {"6", -1}, {"x", -1}};
    for (const auto& [in, out] : ratings)
        EXPECT_EQ(Discogs::RatingOf(QString::fromUtf8(in)), out) << in;
    // The placeholder "None" counts as no entry at all.
    EXPECT_EQ(Discogs::FirstEntry(QStringLiteral("None")), QString());
}

TEST_F(DiscogsImport, EveryRowBecomesAnAlbumWithItsValuesAndNotes)
{
    // Three rows into an empty collection give three new albums and no skip line.
    EXPECT_EQ(Import(Export, true), QStringLiteral("Imported 3 albums"));
    ASSERT_EQ(root.Albums()->Count(), 3);
    const TAlbum* songs = root.Album(0);
    // Index counts from 1, so the first album of an empty collection has Index 1.
    EXPECT_EQ(songs->Index, 1);
    EXPECT_EQ(songs->Title, QStringLiteral("Songs, \"Lanterns\" and Night"));
    EXPECT_EQ(songs->Artist->Name, QStringLiteral("Mara Hollow"));
    EXPECT_EQ(songs->Label->Name, QStringLiteral("Lantern Records"));
    // Of "LNT 042, LNT 042b", the album keeps only the first catalogue number. The rest stays in
    // the release details.
    EXPECT_EQ(songs->LabelNumber, QStringLiteral("LNT 042"));
    EXPECT_EQ(songs->Year->Name, QStringLiteral("1999"));
    EXPECT_EQ(songs->Format->Name, QStringLiteral("2×CD"));
    // Four stars ×20 = 80.
    EXPECT_EQ(songs->Rating, 80);
    // The time of Date Added is dropped. PurchaseDate holds days, read back through FloatCodec.
    EXPECT_EQ(FloatCodec::DaysToDateTime(songs->PurchaseDate).date(), QDate(2019, 3, 14));
    EXPECT_TRUE(songs->InCollection);
    // The grades are the condition lists' entries; the format's descriptions and every label and
    // catalogue number are the release details; the notes keep the row's notes, folder and release.
    ASSERT_NE(songs->Collector().MediaCondition, nullptr);
    ASSERT_NE(songs->Collector().SleeveCondition, nullptr);
    EXPECT_EQ(songs->Collector().MediaCondition->Name, QStringLiteral("Near Mint (NM or M-)"));
    EXPECT_EQ(songs->Collector().SleeveCondition->Name, QStringLiteral("Very Good Plus (VG+)"));
    // The media list still holds its 8 entries: grades match existing entries and add none.
    EXPECT_EQ(root.LookupListByID(MusicField::MediaCondition)->Count(), 8);  // nothing added to the grades
    // The full format text, every label and every catalogue number are joined by "; ", the last
    // two with their prefixes.
    EXPECT_EQ(songs->Collector().ReleaseDetails,
              QStringLiteral("2xCD, Album; Label: Lantern Records, Quill Music; Catalog#: LNT 042, LNT 042b"));
    // The notes are the row's notes with their CRLF kept, then the folder line, then the release
    // line, all joined by CRLF.
    EXPECT_EQ(songs->Notes(), QStringLiteral("Signed, \"mint\"\r\nsecond line\r\nDiscogs folder: Uncategorized\r\n"
                                           "Discogs release: 1001"));
    EXPECT_EQ(songs->DiscCount(), 0);  // no track lists in the file

    const TAlbum* forest = root.Album(1);
    EXPECT_EQ(forest->Title, QStringLiteral("Лесные песни"));
    EXPECT_EQ(forest->Label->Name, QStringLiteral("Мелодия"));
    // A catalogue number of "none" leaves LabelNumber empty.
    EXPECT_EQ(forest->LabelNumber, QString());  // "none"
    EXPECT_EQ(forest->Format->Name, QStringLiteral("LP"));
    // With no catalogue number, the "Catalog#" part is left out, not left empty.
    EXPECT_EQ(forest->Collector().ReleaseDetails, QStringLiteral("LP, Album; Label: Мелодия"));
    EXPECT_EQ(forest->Collector().MediaCondition, nullptr);
    EXPECT_EQ(forest->Rating, -1);  // not rated
    // ReleaseIdOf reads the id back from the "Discogs release:" line of the notes.
    EXPECT_EQ(Discogs::ReleaseIdOf(*forest), QStringLiteral("1002"));

    const TAlbum* duets = root.Album(2);
    // Both suffixes are dropped; the comma between the artists stays.
    EXPECT_EQ(duets->Artist->Name, QStringLiteral("Mara Hollow, Piet Quill"));
    EXPECT_EQ(duets->Format->Name, QStringLiteral("Cassette"));
    EXPECT_EQ(duets->Collector().ReleaseDetails, QStringLiteral("Cass, Album; Label: Quill Music; Catalog#: QM 7"));
    EXPECT_EQ(duets->Rating, 100);
    // Released "0" gives no year entry, and no Date Added gives PurchaseDate 0.
    EXPECT_EQ(duets->Year, nullptr);  // released "0"
    EXPECT_EQ(duets->PurchaseDate, 0);
}

TEST_F(DiscogsImport, RowsImportedBeforeAreSkippedAndColumnsAreFoundByName)
{
    ASSERT_EQ(Import(Export, true), QStringLiteral("Imported 3 albums"));
    // The second import matches all three rows to albums already held, so Run returns false with a
    // skip count.
    EXPECT_EQ(Import(Export, false),
              QStringLiteral("Imported 0 albums\r\nSkipped 3 albums because they were already in your Music Almanac "
                             "database."));
    // Another order of columns, no byte-order mark, LF lines: only the new release comes in,
    // once the user said yes to a file without some of the known columns.
    ui.QueueAnswer(TAnswer::Yes);
    // The columns come in another order, with no byte-order mark and LF lines. The row of release
    // 1003 is skipped although its Artist is "X", and "Piet Quill (3)" loses its suffix. The
    // queued Yes answers the missing-columns question.
    EXPECT_EQ(Import("Title,release_id,Artist\nDuets,1003,X\nNight Train,1004,Piet Quill (3)\n", true),
              QStringLiteral("Imported 1 albums\r\nSkipped 1 albums because they were already in your Music Almanac "
                             "database."));
    ASSERT_EQ(root.Albums()->Count(), 4);
    EXPECT_EQ(root.Album(3)->Title, QStringLiteral("Night Train"));
    EXPECT_EQ(root.Album(3)->Artist->Name, QStringLiteral("Piet Quill"));
    // Index continues from the three albums already held.
    EXPECT_EQ(root.Album(3)->Index, 4);
}

TEST_F(DiscogsImport, ASecondCopyOfAReleaseIsAnotherAlbumAndEachCopyIsImportedOnce)
{
    // Two rows of release 1001 differ only in Date Added and notes.
    const QByteArray copies = Header +
                              "LNT 042,Mara Hollow,Lantern Songs,Lantern Records,CD,,1999,1001,,2019-03-14 12:34:56,,,\r\n"
                              "LNT 042,Mara Hollow,Lantern Songs,Lantern Records,CD,,1999,1001,,2021-07-01 09:00:00,,,"
                              "second copy\r\n";
    // Into an empty collection both copies come in.
    EXPECT_EQ(Import(copies, true), QStringLiteral("Imported 2 albums"));
    ASSERT_EQ(root.Albums()->Count(), 2);
    // The second copy keeps its own Date Added.
    EXPECT_EQ(FloatCodec::DaysToDateTime(root.Album(1)->PurchaseDate).date(), QDate(2021, 7, 1));
    // Again: both are there.
    EXPECT_EQ(Import(copies, false),
              QStringLiteral("Imported 0 albums\r\nSkipped 2 albums because they were already in your Music Almanac "
                             "database."));
    // A third copy, added later to the Discogs collection, is new.
    EXPECT_EQ(Import(copies + "LNT 042,Mara Hollow,Lantern Songs,,CD,,1999,1001,,2024-01-05 10:00:00,,,\r\n", true),
              QStringLiteral("Imported 1 albums\r\nSkipped 2 albums because they were already in your Music Almanac "
                             "database."));
    // Matching counts copies per release: the file now has three rows of 1001, two are held, so
    // one is new.
    EXPECT_EQ(root.Albums()->Count(), 3);
    // Two rows of the same release and day in one file are two copies.
    root.Albums()->FreeAll();
    // The rows are identical, same release and same Date Added, yet both are imported, so rows are
    // not matched to each other by value.
    const QByteArray sameDay = Header + "X 1,A,T,,CD,,,7,,2020-01-02 08:00:00,,,\r\nX 1,A,T,,CD,,,7,,2020-01-02 08:00:00,,,\r\n";
    EXPECT_EQ(Import(sameDay, true), QStringLiteral("Imported 2 albums"));
    // Only the "Imported 0 albums" prefix is compared; the skip line's wording is left unchecked.
    EXPECT_EQ(Import(sameDay, false).left(17), QStringLiteral("Imported 0 albums"));
}

TEST_F(DiscogsImport, NotesWhoseLinesEndOtherwiseStillNameTheRelease)
{
    TAlbum* album = NewAlbum("Lantern Songs");
    // A line must start with "Discogs release: " followed by digits. CRLF, LF and a lone CR all
    // end a line, and a trailing space is trimmed. "10x" and the prefix in mid-line give nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"Discogs release: 1001", "1001"},
        {"Discogs release: 1001\r\nMusicBrainz release: x", "1001"},
        {"Signed\nDiscogs release: 1002\nBarcode: 1", "1002"},
        {"Signed\rDiscogs release: 1003\r", "1003"},
        {"Discogs release: 1004 \r\n", "1004"},
        {"Discogs release: 10x", ""},
        {"My Discogs release: 1005", ""}};
    for (const auto& [notes, id] : cases) {
        album->SetNotes(QString::fromLatin1(notes));
        EXPECT_EQ(Discogs::ReleaseIdOf(*album), QString::fromLatin1(id)) << notes;
    }
}

TEST_F(DiscogsImport, KnownColumnsTheFileLacksAreNamedBeforeTheImport)
{
    // A re-saved export: "Catalognum" for "Catalog#", no "Date Added".
    const QByteArray resaved = "Catalognum,Artist,Title,Label,Format,Rating,Released,release_id,CollectionFolder,"
                               "Collection Media Condition,Collection Sleeve Condition,Collection Notes\r\n"
                               "LNT 042,Mara Hollow,Lantern Songs,Lantern Records,CD,,1999,1001,,,,\r\n";
    // No answer is queued, so the question gets No. Run returns false and no message follows,
    // hence the empty join.
    EXPECT_EQ(Import(resaved, false), QString());  // the user said No
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls().front().Kind, QStringLiteral("YesNo"));
    const QString question = ui.Calls().front().Text;
    // Missing known columns are quoted and joined by ", ". Columns the import does not know are
    // listed after them.
    EXPECT_TRUE(question.contains(QStringLiteral("has no column \"Catalog#\", \"Date Added\""))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("does not know: \"Catalognum\""))) << question.toStdString();
    EXPECT_EQ(root.Albums()->Count(), 0);
    // Names match case-insensitively after trimming, so all three given count as present and every
    // other known column is missing.
    EXPECT_EQ(Discogs::MissingColumns({"catalog#", " ARTIST ", "Title"}).size(), Discogs::KnownColumns().size() - 3);

    // The command line tells it and imports.
    const QString file = folder.Path(QStringLiteral("c.mua"));
    // The collection file must exist before import-discogs can add to it.
    ASSERT_EQ(Cli({"new", file}).Code, 0);
    // The command line asks nothing: it prints the missing-columns notice, imports anyway and
    // exits 0.
    const TCliRun run = Cli({"import-discogs", file, folder.Write(QStringLiteral("r.csv"), resaved)});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.startsWith(QStringLiteral("The file \"%1\" has no column \"Catalog#\", \"Date Added\"")
                                       .arg(folder.Path(QStringLiteral("r.csv")))))
        << run.Out.toStdString();
    // The command line prints its lines with "\n" where the dialog uses CRLF.
    EXPECT_TRUE(run.Out.endsWith(QStringLiteral("\nImported 1 albums\n"))) << run.Out.toStdString();
}

TEST_F(DiscogsImport, AReleaseTheCollectionHoldsFromElsewhereIsAddedOnlyWhenTheUserSaysSo)
{
    // Added from the web before: the same catalogue number (written otherwise) and title.
    TAlbum* web = NewAlbum("Songs, \"Lanterns\" and  night");
    // "lnt-042" differs from the file's "LNT 042" in case and separator. The title differs from
    // row one in case and a doubled space, yet the two still match.
    web->LabelNumber = QStringLiteral("lnt-042");
    // The notes carry a MusicBrainz line but no Discogs release line, so the album is held from
    // elsewhere.
    web->SetNotes(QStringLiteral("MusicBrainz release: 1a2b3c4d-0000-4000-8000-0000000000cd"));
    // No answer is queued, so the matching row is withheld while the other two come in.
    EXPECT_EQ(Import(Export, true),
              QStringLiteral("Imported 2 albums\r\nSkipped 1 albums that your Music Almanac database holds already "
                             "from elsewhere (same catalogue number and title)."));
    // The question comes before the final message.
    ASSERT_EQ(ui.Calls().front().Kind, QStringLiteral("YesNo"));
    EXPECT_TRUE(ui.Calls().front().Text.startsWith(
        QStringLiteral("1 releases of the file are already in your database (an album with the same catalogue number "
                       "and title):\r\nMara Hollow - Songs, \"Lanterns\" and Night (LNT 042)\r\n")))
        << ui.Calls().front().Text.toStdString();
    // One album from the web plus two imported.
    EXPECT_EQ(root.Albums()->Count(), 3);

    // Yes adds it; the rows imported now are skipped.
    ui.QueueAnswer(TAnswer::Yes);
    // With Yes, the withheld row is added. The two rows imported by the run before are skipped by
    // release.
    EXPECT_EQ(Import(Export, true),
              QStringLiteral("Imported 1 albums\r\nSkipped 2 albums because they were already in your Music Almanac "
                             "database."));
    // The new album takes the catalogue number as the file writes it, not the web album's form.
    EXPECT_EQ(root.Album(3)->LabelNumber, QStringLiteral("LNT 042"));
}

TEST_F(DiscogsImport, AnImportedAlbumTakesTheRowsValuesAndOnlyThePersonalDefaults)
{
    // Every default a new album could take is set here, to show which of them an import honours.
    TMusicDefaults defaults;
    defaults.DefaultYear = QStringLiteral("2000");
    defaults.DefaultGenre = QStringLiteral("Rock");
    defaults.DefaultOwner = QStringLiteral("Mara");
    defaults.DefaultRating = 70;
    defaults.DefaultAD = 3;
    defaults.DefaultLive = 1;
    defaults.UseNowAsPurchaseDate = true;
    SetMusicDefaults(&defaults);
    const QString message = Import(Export, true);
    // Reset right after the import, so no failing check below can leave these defaults in place
    // for other tests.
    SetMusicDefaults(nullptr);
    EXPECT_EQ(message, QStringLiteral("Imported 3 albums"));
    const TAlbum* forest = root.Album(1);  // a 1975 LP, not rated
    // The row's year wins over the default 2000.
    EXPECT_EQ(forest->Year->Name, QStringLiteral("1975"));
    EXPECT_EQ(forest->Format->Name, QStringLiteral("LP"));
    // An empty rating stays -1, not the default 70.
    EXPECT_EQ(forest->Rating, -1);
    // The default AD of 3 is not applied.
    EXPECT_EQ(forest->GetValueAsString(F(MusicField::AD)), QStringLiteral("N/A"));
    // Live is 2, not the default 1.
    EXPECT_EQ(forest->Live, 2);
    // The default genre adds no credit.
    EXPECT_TRUE(forest->Credits().IsEmpty());  // no genre
    // The owner default, a personal value, is applied.
    EXPECT_EQ(forest->Owner->Name, QStringLiteral("Mara"));  // personal
    // No store default was set, and the import sets none.
    EXPECT_EQ(forest->Store, nullptr);                      // not set
    EXPECT_TRUE(forest->InCollection);
    const TAlbum* duets = root.Album(2);
    EXPECT_EQ(duets->Year, nullptr);        // released "0": no default year either
    // UseNowAsPurchaseDate is ignored: with no Date Added the import records no purchase.
    EXPECT_EQ(duets->PurchaseDate, 0);      // no Date Added: the import is no purchase
}

TEST_F(DiscogsImport, AFileThatIsNoExportIsRefusedWithNothingAdded)
{
    struct Case { QByteArray bytes; const char* message; };
    const Case cases[] = {
        {"Name,Year\r\nLantern Songs,1999\r\n",
         "is not a Discogs collection or wantlist export: it has no Artist and Title columns."},
        {"", "is not a Discogs collection or wantlist export"},
        {"\x89PNG\r\n\x1A\n\0\0", "is not a Discogs collection or wantlist export"},
        {Header + "\"LNT 042,Mara Hollow,Songs\r\n", "cannot be read as CSV: The text ends inside a quoted field (line 2)."},
    };
    for (const Case& c : cases) {
        // Only a fragment of each message is checked. Run must return false.
        EXPECT_TRUE(Import(c.bytes, false).contains(QLatin1String(c.message))) << c.message << ": "
                                                                               << ui.Messages().join(u'|').toStdString();
        // Each refused file leaves the collection empty.
        EXPECT_EQ(root.Albums()->Count(), 0);
    }
    // A path that does not exist is reported as unreadable.
    TImportDiscogs missing(root);
    missing.FileName = folder.Path(QStringLiteral("nowhere.csv"));
    EXPECT_FALSE(missing.Run());
    EXPECT_TRUE(ui.Messages().last().contains(QStringLiteral("cannot be read")));
}

TEST_F(DiscogsImport, CommandLineImportsAndSaves)
{
    const QString file = folder.Path(QStringLiteral("c.mua"));
    const QString csv = folder.Write(QStringLiteral("export.csv"), Export);
    ASSERT_EQ(Cli({"new", file}).Code, 0);
    // The import saves to the file: the list command below reads it back in a separate run.
    const TCliRun run = Cli({"import-discogs", file, csv});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, QStringLiteral("Imported 3 albums\n"));
    // The list command prints the chosen columns separated by tabs, one album per line.
    const TCliRun list = Cli({"list", file, "--columns", "Artist/Composer,Title,Format"});
    EXPECT_TRUE(list.Out.contains(QStringLiteral("The Lanterns\tЛесные песни\tLP\n"))) << list.Out.toStdString();
    const TCliRun again = Cli({"import-discogs", file, csv});
    EXPECT_EQ(again.Code, 0);
    EXPECT_TRUE(again.Out.startsWith(QStringLiteral("Imported 0 albums\nSkipped 3 albums"))) << again.Out.toStdString();
    // A file that is no export makes the command exit with 1.
    EXPECT_EQ(Cli({"import-discogs", file, folder.Write(QStringLiteral("x.csv"), "a,b\n")}).Code, 1);
}

TEST_F(DiscogsImport, ConditionsAreTheGradesOfTheConditionLists)
{
    // Discogs' names, their words and short forms, and what is no grade.
    const std::pair<const char*, int> grades[] = {
        {"Mint (M)", 0}, {"Near Mint (NM or M-)", 1}, {"near mint", 1}, {"NM", 1}, {"M-", 1},
        {"Very Good Plus (VG+)", 2}, {"VG+", 2}, {"Very Good (VG)", 3}, {" very  good ", 3}, {"Good Plus (G+)", 4},
        {"Good (G)", 5}, {"Fair (F)", 6}, {"Poor (P)", 7}, {"Generic", 8}, {"No Cover", 9}, {"(VG)", 3},
        {"Very Good (VG+)", -1}, {"Not Graded", -1}, {"", -1}, {"Excellent", -1}, {"VG++", -1}};
    // Names, short forms and case- or space-varied words map to grades 0 to 9 in the order Mint to
    // No Cover. A bare "(VG)" also counts. A name whose short form disagrees, as in "Very Good
    // (VG+)", and any other text give -1.
    for (const auto& [text, grade] : grades)
        EXPECT_EQ(Discogs::GradeOf(QString::fromUtf8(text)), grade) << text;

    // A renamed entry is still the grade's; a grade the list lost comes back; a sleeve grade is no media grade.
    TLookupList& media = *root.LookupListByID(MusicField::MediaCondition);
    TLookupList& sleeve = *root.LookupListByID(MusicField::SleeveCondition);
    // The entry is found or added under its English name, then renamed, so only its grade still
    // ties it to the text.
    TLookupItem* vgPlus = sleeve.FindOrAdd(QStringLiteral("Very Good Plus (VG+)"));
    ASSERT_NE(vgPlus, nullptr);
    vgPlus->Name = QStringLiteral("VG+");
    // The lookup still finds the renamed entry for its grade, so no second entry appears.
    EXPECT_EQ(Discogs::ConditionEntry(sleeve, QStringLiteral("Very Good Plus (VG+)"), true), vgPlus);
    // The third argument true marks the sleeve list, which holds No Cover.
    EXPECT_EQ(Discogs::ConditionEntry(sleeve, QStringLiteral("No Cover"), true)->Name, QStringLiteral("No Cover"));
    // Generic is refused for the media list, like Not Graded.
    EXPECT_EQ(Discogs::ConditionEntry(media, QStringLiteral("Generic"), false), nullptr);
    EXPECT_EQ(Discogs::ConditionEntry(media, QStringLiteral("Not Graded"), false), nullptr);
    const int count = media.Count();
    // After Fair is removed, ConditionEntry adds it back, so the count returns to what it was.
    media.Remove(media.FindOrAdd(QStringLiteral("Fair (F)")));
    EXPECT_EQ(Discogs::ConditionEntry(media, QStringLiteral("Fair (F)"), false)->Name, QStringLiteral("Fair (F)"));
    EXPECT_EQ(media.Count(), count);

    // A collection made in German holds the grades by their German names: an
    // import finds them there and adds no English twin.
    {
        // Translates only "Good Plus (G+)" in the TConditionLookupList context and leaves every
        // other string untranslated.
        class TGerman : public QTranslator
        {
        public:
            bool isEmpty() const override { return false; }
            QString translate(const char* context, const char* source, const char*, int) const override
            {
                return QByteArray(context) == "TConditionLookupList" && QByteArray(source) == "Good Plus (G+)"
                           ? QStringLiteral("Gut plus (G+)") : QString();
            }
        } german;
        // The translator is installed only inside this block and removed before `german` goes out
        // of scope.
        QCoreApplication::installTranslator(&german);
        // The list holds the grade by its German name only; the English entry is removed.
        TLookupItem* gPlus = media.FindOrAdd(QStringLiteral("Gut plus (G+)"));
        media.Remove(media.FindOrAdd(QStringLiteral("Good Plus (G+)")));
        const int before = media.Count();
        // The grade is found through its translated name, and no English twin is added.
        EXPECT_EQ(Discogs::ConditionEntry(media, QStringLiteral("Good Plus (G+)"), false), gPlus);
        EXPECT_EQ(media.Count(), before);
        QCoreApplication::removeTranslator(&german);
    }

    // Format parts are trimmed and rejoined with ", ". The duplicated label appears once, without
    // its suffix, and the "none" catalogue number is dropped.
    EXPECT_EQ(Discogs::ReleaseDetails(QStringLiteral(" 2xLP,  Album, RE, 180 g "), QStringLiteral("Hot Cakes (2), Hot Cakes (2)"),
                                      QStringLiteral("none, HC 1")),
              QStringLiteral("2xLP, Album, RE, 180 g; Label: Hot Cakes; Catalog#: HC 1"));
    // With nothing usable, the result is empty, with no "Label:" part left dangling.
    EXPECT_EQ(Discogs::ReleaseDetails({}, QStringLiteral("none"), QStringLiteral("none")), QString());
}

TEST_F(DiscogsImport, AGradeNoEntryStandsForStaysInTheNotes)
{
    // Row one has "Excellent", which is no grade, and "Not Graded". Row two has the short "VG+",
    // "No Cover" and a doubled quote in its format.
    const QByteArray rows = Header +
                            "X 1,A,T,L,\"LP, Album\",,,7,Uncategorized,2020-01-02 08:00:00,Excellent,Not Graded,\r\n"
                            "X 2,A,U,L,\"7\"\", Single\",,,8,Uncategorized,2020-01-02 08:00:00,VG+,No Cover,\r\n";
    ASSERT_EQ(Import(rows, true), QStringLiteral("Imported 2 albums"));
    const TAlbum* excellent = root.Album(0);
    EXPECT_EQ(excellent->Collector().MediaCondition, nullptr);
    EXPECT_EQ(excellent->Collector().SleeveCondition, nullptr);  // not graded: nothing
    // A media grade with no entry goes into the notes first, as "Media condition:". Not Graded
    // leaves no trace.
    EXPECT_EQ(excellent->Notes(),
              QStringLiteral("Media condition: Excellent\r\nDiscogs folder: Uncategorized\r\nDiscogs release: 7"));
    const TAlbum* single = root.Album(1);
    // The doubled quote in the CSV field becomes the single inch mark of the format.
    EXPECT_EQ(single->Format->Name, QStringLiteral("7\""));
    EXPECT_EQ(single->Collector().MediaCondition->Name, QStringLiteral("Very Good Plus (VG+)"));
    // "VG+" finds the full-name entry, and No Cover is accepted as a sleeve grade.
    EXPECT_EQ(single->Collector().SleeveCondition->Name, QStringLiteral("No Cover"));
}

TEST_F(DiscogsImport, AWantlistIsImportedAsWantedOnceAndItsReleasesOwnedLaterAreNamed)
{
    // The header has a Notes column and none of the collection columns. Release 1003 appears
    // twice.
    const QByteArray wantlist =
        "Catalog#,Artist,Title,Label,Format,Rating,Released,release_id,Notes\r\n"
        "LNT 042,Mara Hollow (2),Lantern Songs,Lantern Records,\"2xLP, Album, RE, 180 g\",,1999,1001,first pressing only\r\n"
        "QM 7,Piet Quill,Duets,Quill Music,\"Cass, Album\",4,1975,1003,\r\n"
        "QM 7,Piet Quill,Duets,Quill Music,\"Cass, Album\",4,1975,1003,\r\n";
    // Three rows give two wanted albums: the repeated row of 1003 adds no second wanted copy.
    EXPECT_EQ(Import(wantlist, true), QStringLiteral("Imported 2 wanted albums"));
    // The only call is the final message.
    EXPECT_EQ(ui.Calls().size(), 1u);  // no question about missing columns
    ASSERT_EQ(root.Albums()->Count(), 2);
    const TAlbum* songs = root.Album(0);
    EXPECT_FALSE(songs->InCollection);
    // A wanted album is outside the collection and has the Wanted kind of status.
    EXPECT_EQ(TStatusLookupList::KindOf(songs->GetStatus()), int(TAlbumStatus::Wanted));
    EXPECT_EQ(songs->GetValueAsString(F(MusicField::Status)), QStringLiteral("Wanted"));
    EXPECT_EQ(songs->Format->Name, QStringLiteral("2×LP"));
    EXPECT_EQ(songs->Collector().ReleaseDetails,
              QStringLiteral("2xLP, Album, RE, 180 g; Label: Lantern Records; Catalog#: LNT 042"));
    // Only the row's notes and the release line; a wantlist row brings no folder line.
    EXPECT_EQ(songs->Notes(), QStringLiteral("first pressing only\r\nDiscogs release: 1001"));
    EXPECT_EQ(songs->PurchaseDate, 0);
    EXPECT_EQ(root.Album(1)->Rating, 80);

    // Again: nothing new (each row is counted). The collection's export then brings release 1001 as an owned album,
    // which is another album; the user is told that it is wanted too.
    EXPECT_EQ(Import(wantlist, false),
              QStringLiteral("Imported 0 wanted albums\r\nSkipped 3 albums because they were already in your Music "
                             "Almanac database."));
    // A collection export owning release 1001, which the wantlist already holds as wanted.
    const QByteArray bought = Header + "LNT 042,Mara Hollow (2),Lantern Songs,Lantern Records,\"2xLP, Album\",,1999,1001,"
                                       "Uncategorized,,Mint (M),Mint (M),\r\n";
    // The owned copy becomes a new album beside the wanted one. The message names the wanted album
    // by its Index, 1.
    EXPECT_EQ(Import(bought, true),
              QStringLiteral("Imported 1 albums\r\n1 of the releases imported are on your wanted list as well; you may "
                             "set those albums' status or delete them:\r\nMara Hollow - Lantern Songs (album 1)"));
    ASSERT_EQ(root.Albums()->Count(), 3);
    EXPECT_TRUE(root.Album(2)->InCollection);
    // A Mint media grade, which the wantlist rows never carried.
    EXPECT_EQ(root.Album(2)->Collector().MediaCondition->Name, QStringLiteral("Mint (M)"));
    // The wanted list again: release 1001 is held (owned now), nothing comes in.
    EXPECT_EQ(Import(wantlist, false).left(24), QStringLiteral("Imported 0 wanted albums"));

    // The command line takes the wantlist by the same command.
    const QString file = folder.Path(QStringLiteral("w.mua"));
    ASSERT_EQ(Cli({"new", file}).Code, 0);
    // The same import-discogs command takes a wantlist into a new collection file.
    const TCliRun run = Cli({"import-discogs", file, folder.Write(QStringLiteral("wants.csv"), wantlist)});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, QStringLiteral("Imported 2 wanted albums\n"));
    const TCliRun list = Cli({"list", file, "--columns", "Title,Status,Format"});
    // The Status column lists the album as Wanted, with the format from the row.
    EXPECT_TRUE(list.Out.contains(QStringLiteral("Lantern Songs\tWanted\t2×LP\n"))) << list.Out.toStdString();
}
