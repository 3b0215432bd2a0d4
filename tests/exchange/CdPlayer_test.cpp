// The CD Player catalogue: written into a file that holds other programs'
// sections and odd lines (kept byte for byte), written again, read back, and
// malformed catalogues read without harm.

#include "CatalogueFixture.h"
#include "ExportFixture.h"
#include "exchange/cCdPlayer.h"

#include <QFile>
#include <QFileInfo>

namespace {

struct CdPlayerTest : CatalogueFixture
{
    // Runs one export of the fixture's albums into ini, expects success, and returns its messages
    // joined by '|'; questions are not among Messages(), as the import below shows with two calls
    // but one message.
    QString Export(const QString& ini)
    {
        ui.ClearCalls();
        TExportMsCdPlayer exporter;
        exporter.Albums = albums;
        exporter.FileName = ini;
        EXPECT_TRUE(exporter.Run());
        return ui.Messages().join(u'|');
    }
};

TEST_F(CdPlayerTest, ExportKeepsForeignLinesUpdatesOnTheSecondRunAndImportsBack)
{
    const QByteArray original = ReadAll(Golden("cdplayer-in.ini"));
    const QString ini = folder.Write("CdPlayer.ini", original);

    EXPECT_EQ(Export(ini), "Added 3 CDs to CDPLAYER.INI\r\nSkipped 1 CDs because they had no valid MS Disc ID");
    const QByteArray written = ReadAll(ini);
    EXPECT_EQ(written, ReadAll(Golden("cdplayer-out.ini")));
    // The first write keeps the file as it was before at ini plus ".bak".
    EXPECT_EQ(ReadAll(ini + ".bak"), original);

    // The second run finds every section again and changes nothing.
    EXPECT_EQ(Export(ini), "Added 0 CDs to CDPLAYER.INI\r\nUpdated 3 CDs because they were already there\r\n"
                           "Skipped 1 CDs because they had no valid MS Disc ID");
    EXPECT_EQ(ReadAll(ini), written);

    TMusicRoot back;
    ui.ClearCalls();
    ui.QueueAnswer(TAnswer::Yes);
    TImportMsCdPlayer import(back);
    import.FileName = ini;
    EXPECT_TRUE(import.Run());
    // Two calls: the question counting 6 CDs, then the result; only 4 of the 6 become albums,
    // those listed below.
    ASSERT_EQ(ui.Calls().size(), 2u);
    EXPECT_EQ(ui.Calls()[0].Text, "6 CDs found in your CDPLAYER.INI file. Do you want to import these into your Music "
                                  "Almanac database now?");
    EXPECT_EQ(ui.Messages(), QStringList{"Imported 4 CDs"});
    // This import keeps the tab in a title and puts a track artist into the title text with the
    // artist column empty; disc ids come back in lower-case hex.
    EXPECT_EQ(Tracks(back), (QStringList{"Café Songs|1a2b||Opening|1|0|0", "Café Songs|1a2b||Carl Dahl - Duet|2|0|0",
                                         "Café Songs|1a2b||Tab\there|3|0|0", "Kept|5||Only|1|0|0",
                                         "Double (disc 1)|abcdef01||First|1|0|0",
                                         "Double (disc 1)|abcdef01||Same position|2|0|0",
                                         "Double (disc 2)|f0f||Encore|1|0|0"}));
    EXPECT_EQ(back.Album(0)->Artist->Name, "Anna Berg");
    EXPECT_EQ(back.Album(2)->Format->Name, "CD");
    EXPECT_EQ(back.Album(3)->Artist->Name, "Guest Band");

    // Importing again skips every CD; answering No imports nothing.
    ui.ClearCalls();
    ui.QueueAnswer(TAnswer::Yes);
    // Run returns false when no CD is imported, both when all are skipped and when the answer is
    // No.
    EXPECT_FALSE(import.Run());
    EXPECT_EQ(ui.Messages(), QStringList{"Imported 0 CDs\r\nSkipped 4 CDs because they were already in your Music "
                                         "Almanac database."});
    ui.QueueAnswer(TAnswer::No);
    EXPECT_FALSE(import.Run());
    EXPECT_EQ(back.Albums()->Count(), 4);
}

TEST_F(CdPlayerTest, MalformedCataloguesImportWhatTheyCanAndNeverTheRest)
{
    // Sections run together with LF, CRLF and bare CR line ends; [3] is found after a bare CR, so
    // a bare CR ends a line.
    const QByteArray text = "junk before any section\n[xyz]\nartist=not hex\n[123456789]\n[0]\n[unterminated\n"
                            "[ 1F ]\r\nnumtracks=100000\r\n[2]\rnumtracks=-5\r[3]\nnumtracks=abc\n"
                            "[6]\ntitle=" + QByteArray(300, 'x') + "\n[1f]\nnumtracks=7\n";
    ui.QueueAnswer(TAnswer::Yes);
    TImportMsCdPlayer import(root);
    import.FileName = folder.Write("bad.ini", text);
    // The fixture's root already holds albums; the new ones are counted from its end.
    const int before = root.Albums()->Count();
    EXPECT_TRUE(import.Run());
    EXPECT_EQ(ui.Messages(), QStringList{"Imported 4 CDs"});
    ASSERT_EQ(root.Albums()->Count(), before + 4);
    // Keyed by id so the check does not depend on import order; four distinct keys for four albums
    // means only one album has id 0x1F.
    std::map<uint32_t, std::pair<size_t, qsizetype>> got;  // id -> tracks, title length
    for (int i = before; i < root.Albums()->Count(); ++i)
        got[root.Album(i)->Disc(0)->MsId] = {root.Album(i)->Disc(0)->Tracks.size(), root.Album(i)->Title.size()};
    // The non-hex, nine-digit, zero and unterminated sections give no album; 0x1F gets 99 tracks,
    // the negative and non-numeric counts give none, and the 300-character title is kept whole.
    EXPECT_EQ(got, (std::map<uint32_t, std::pair<size_t, qsizetype>>{{0x1F, {99, 0}}, {2, {0, 0}}, {3, {0, 0}},
                                                                       {6, {0, 300}}}));
    EXPECT_FALSE(QFileInfo::exists(import.FileName + ".bak"));  // the import never writes

    // Fuzzed bytes: whatever comes, the catalogue reads and writes back.
    for (const QByteArray& bytes : {QByteArray("[\n]\n=\n[]\n[=]\n"), QByteArray(1000, '['), QByteArray("\0\r\r\n", 4)}) {
        TBigIniFile fuzzed = TBigIniFile::FromBytes(bytes);
        // The CRLF in the value is dropped so it cannot start a new line, the lookup ignores the
        // case of section and key, and the new section is appended at the end.
        fuzzed.WriteString("abc", "k", "v\r\nw");
        EXPECT_EQ(fuzzed.ReadString("ABC", "K"), "vw");
        EXPECT_TRUE(fuzzed.ToBytes().endsWith("[abc]\r\nk=vw\r\n"));
    }
}

TEST_F(CdPlayerTest, AnUnwritableCatalogueIsReportedAndLeftAsItWas)
{
    const QString ini = folder.Write("CdPlayer.ini", "[Options]\r\nIntro=0\r\n");
    TExportMsCdPlayer exporter;
    exporter.Albums = albums;
    exporter.FileName = ini;
    {
        // The limit lives only inside these braces, so the file is read back without it.
        TFileSizeLimit full(100);
        EXPECT_FALSE(exporter.Run());
    }
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_TRUE(ui.Messages().at(0).startsWith(QStringLiteral("Could not write \"%1\"").arg(ini)));
    EXPECT_EQ(ReadAll(ini), "[Options]\r\nIntro=0\r\n");
}

TEST(CdPlayerCliTest, ExportsAndImportsTheCatalogue)
{
    TTempFolder dir;
    const auto cli = RunCli;
    const QString from = dir.Path("from.mua"), to = dir.Path("to.mua"), ini = dir.Path("CdPlayer.ini");
    // RunCli returns the exit code and the output; the generated file is fixed by its seed.
    ASSERT_EQ(cli({"generate", from, "--albums", "20", "--seed", "3"}).first, 0);
    ASSERT_EQ(cli({"new", to}).first, 0);
    // The filter picks indexes 1 to 5, hence 5 CDs.
    EXPECT_EQ(cli({"export-cdplayer", from, ini, "--where", "Index=1..5"}),
              std::make_pair(0, QStringLiteral("Added 5 CDs to CDPLAYER.INI\n")));
    EXPECT_EQ(cli({"import-cdplayer", to, ini}), std::make_pair(0, QStringLiteral("Imported 5 CDs\n")));
    EXPECT_EQ(cli({"import-cdplayer", to, ini}),
              std::make_pair(0, QStringLiteral("Imported 0 CDs\nSkipped 5 CDs because they were already in your "
                                               "Music Almanac database.\n")));
    const auto titles = [&](const QString& file) {
        return cli({"list", file, "--level", "track", "--columns", "Title", "--sort", "Title"}).second;
    };
    // Five albums list as six lines, and their tracks as 5 × 15 + 1.
    EXPECT_EQ(cli({"list", to}).second.count(u'\n'), 6);
    EXPECT_EQ(titles(to).count(u'\n'), 5 * 15 + 1);
    // A catalogue that cannot be read is the command's error.
    EXPECT_EQ(cli({"import-cdplayer", to, dir.Root()}).first, 1);
}

} // namespace
