// The CD Valet database: appended to by the export, read by the import (notes,
// titles over several lines, tracks by other artists, damaged records), found
// through the Wine registry, and guarded by its lock.

#include "CatalogueFixture.h"
#include "exchange/cCdValet.h"

#include <QFile>
#include <QLockFile>
#include <QStorageInfo>
#include <unistd.h>

namespace {

// Fixture wrapping the Valet export and import around a folder, plus Database, which writes a
// given index and data file into a db subfolder and returns its path.
struct CdValetTest : CatalogueFixture
{
    QString Export(const QString& dir)
    {
        ui.ClearCalls();
        TExportToCdValet exporter;
        exporter.Albums = albums;
        exporter.Folder = dir;
        EXPECT_TRUE(exporter.Run());
        return ui.Messages().join(u'|');
    }

    // An export that is to fail: its one message.
    QString FailedExport(const QString& dir)
    {
        ui.ClearCalls();
        TExportToCdValet exporter;
        exporter.Albums = albums;
        exporter.Folder = dir;
        // A 50 ms lock timeout makes a held lock fail quickly; exactly one message is expected,
        // and value(0) gives an empty string rather than failing when there is none.
        exporter.LockTimeoutMs = 50;
        EXPECT_FALSE(exporter.Run());
        EXPECT_EQ(ui.Messages().size(), 1);
        return ui.Messages().value(0);
    }

    // Queues Yes for the import's question and ignores Run's result; only the messages are
    // returned, with the question still in ui.Calls().
    QStringList Import(TMusicRoot& into, const QString& dir)
    {
        ui.ClearCalls();
        ui.QueueAnswer(TAnswer::Yes);
        TImportFromCdValet import(into);
        import.Folder = dir;
        import.LockTimeoutMs = 50;
        import.Run();
        return ui.Messages();
    }

    QString Database(const QByteArray& toc, const QByteArray& dat)
    {
        QDir(folder.Root()).mkpath("db");
        folder.Write("db/CDValet.toc", toc);
        folder.Write("db/CDValet.dat", dat);
        return folder.Path("db");
    }
};

// A small memory file system mounted at path for a test (root only), or
// made read-only; unmounted when the test ends.
class TSmallDisk
{
public:
    // Mounts a 64 KiB tmpfs only when running as effective root; otherwise FMounted stays false
    // and the tests using it skip. QProcess::execute returns the exit code, so 0 means mounted.
    explicit TSmallDisk(const QString& path) : FPath(path)
    {
        QDir().mkpath(path);
        FMounted = geteuid() == 0 &&
                   QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", path}) == 0;
    }
    // A lazy unmount detaches the file system even if a file in it is still open.
    ~TSmallDisk()
    {
        if (FMounted)
            QProcess::execute(QStringLiteral("umount"), {"-l", FPath});
    }
    bool Mounted() const { return FMounted; }
    // Remounts read-only; the result is only whether mount exited with 0, and FMounted is left as
    // it is.
    bool MakeReadOnly() const
    {
        return QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", FPath}) == 0;
    }

private:
    QString FPath;
    bool FMounted = false;
};

TEST_F(CdValetTest, ExportAppendsOnceAndImportsBack)
{
    const QString dir = folder.Root();
    EXPECT_EQ(Export(dir), "Added 3 CDs to CDValet database\r\n"
                           "Skipped 1 CDs because they did not have the necessary scan info");
    EXPECT_EQ(ReadAll(folder.Path("CDValet.dat")), ReadAll(Golden("cdvalet-out.dat")));
    // The index holds one disc id per added CD, in upper-case hex with CRLF.
    EXPECT_EQ(ReadAll(folder.Path("CDValet.toc")), "1A2B\r\nABCDEF01\r\nF0F\r\n");

    // The second run appends nothing: ids already in the index are skipped, and the data file
    // still matches the golden file.
    EXPECT_EQ(Export(dir), "Added 0 CDs to CDValet database\r\nSkipped 3 CDs because they were already there\r\n"
                           "Skipped 1 CDs because they did not have the necessary scan info");
    EXPECT_EQ(ReadAll(folder.Path("CDValet.dat")), ReadAll(Golden("cdvalet-out.dat")));

    TMusicRoot back;
    EXPECT_EQ(Import(back, dir), QStringList{"Imported 3 CDs"});
    EXPECT_EQ(ui.Calls()[0].Text, "3 CDs found in your CDValet database. Do you want to import these into your Music "
                                  "Almanac database now?");
    // Unlike the CD Player round trip, the track artist has a column of its own, the tab is
    // dropped from the title, and the last two fields carry values from the database instead of
    // zeros.
    EXPECT_EQ(Tracks(back), (QStringList{"Café Songs|1a2b||Opening|1|150|200",
                                         "Café Songs|1a2b|Carl Dahl|Duet|2|15150|200",
                                         "Café Songs|1a2b||Tabhere|3|30150|131",
                                         "Double (disc 1)|abcdef01||First|1|150|100",
                                         "Double (disc 1)|abcdef01||Same position|2|7650|164",
                                         "Double (disc 2)|f0f||Encore|1|150|118"}));
    EXPECT_EQ(back.Album(2)->Artist->Name, "Guest Band");
    EXPECT_EQ(back.Album(0)->Disc(0)->LeadOut, 40000);
    // The lock file is removed once the import finishes.
    EXPECT_FALSE(QFileInfo::exists(folder.Path("CDValet.lock")));
}

TEST_F(CdValetTest, ImportReadsLongTitlesNotesAndArtistsAndSkipsDamagedRecords)
{
    const QString dir = Database(ReadAll(Golden("cdvalet-in.toc")), ReadAll(Golden("cdvalet-in.dat")));
    const int before = root.Albums()->Count();
    // Of the four CDs, two are imported, one matches an album already in root and one has a
    // damaged record.
    EXPECT_EQ(Import(root, dir).join(u'|').toStdString(),
              "Imported 2 CDs\r\nSkipped 1 CDs because they were already in your Music Almanac database."
              "\r\nSkipped 1 CDs because their records in the CDValet database are damaged.");
    EXPECT_TRUE(ui.Calls()[0].Text.startsWith("4 CDs found"));  // the empty index line is no CD
    ASSERT_EQ(root.Albums()->Count(), before + 2);
    const TAlbum* a = root.Album(before);
    // A title spread over two lines comes back as one string, with the album's notes and artist
    // read too.
    EXPECT_EQ(a->Title, "A title written over two lines of twenty.");
    EXPECT_EQ(a->Notes(), "Two lines");
    EXPECT_EQ(a->Artist->Name, "Hanna Ivers");
    EXPECT_EQ(a->Disc(0)->LeadOut, 45150);
    const QStringList all = Tracks(root);
    // The last four tracks: the three of the first new album, with a track artist only on the
    // first, then the second new album's single track, with an empty album title, id 7 and zeros
    // in the last two fields.
    EXPECT_EQ(all.mid(all.size() - 4),
              (QStringList{"A title written over two lines of twenty.|c0ffee|Other Artist|First Song|1|150|200",
                           "A title written over two lines of twenty.|c0ffee||AC/DC Cover|2|15150|200",
                           "A title written over two lines of twenty.|c0ffee||Closer|3|30150|200",
                           "|7||Minus|1|0|0"}));
    // Tracks[1] is the second track, which carries a note of its own.
    EXPECT_EQ(a->Disc(0)->Tracks[1]->Notes(), "short");
    // The second new album has no artist at all, not an empty one.
    EXPECT_EQ(root.Album(before + 1)->Artist, nullptr);
}

TEST_F(CdValetTest, MalformedDatabasesNeverCrashOrHang)
{
    // One whole record without a trailing form feed; the cases append "\f\r\n" to close it.
    const QByteArray one = "1\r\n0\r\n1\r\n0\r\n1\r\nA\r\n1\r\nT\r\n0\r\n\r\n0\r\n150\r\n0\r\n";
    struct TCase
    {
        const char* Name;
        QByteArray Toc, Dat;
        QStringList Messages;
    } cases[] = {
        {"no form feed", "1\r\n2\r\n", one + "2" + one.mid(1),
         {"Error reading CDValet database", "Imported 1 CDs"}},
        {"truncated", "1\r\n", "1\r\n0\r\n1", {"Imported 0 CDs\r\nSkipped 1 CDs because their records in the "
                                                 "CDValet database are damaged."}},
        {"100000 tracks", "1\r\n", "1\r\n0\r\n1\r\n0\r\n1\r\nA\r\n99999\r\nT\r\n0\r\n\r\n100000\r\n0\r\n\f\r\n",
         {"Imported 0 CDs\r\nSkipped 1 CDs because their records in the CDValet database are damaged."}},
        {"index and data differ", "5\r\n", one + "\f\r\n", {"Error reading CDValet database", "Imported 0 CDs"}},
        {"index past the data", "1\r\n1\r\n", one + "\f\r\n",
         {"Error reading CDValet database", "Imported 1 CDs"}},
    };
    // Each case imports into a fresh root, so no CD counts as already present.
    for (const TCase& c : cases) {
        TMusicRoot into;
        EXPECT_EQ(Import(into, Database(c.Toc, c.Dat)), c.Messages) << c.Name;
    }
    EXPECT_EQ(Import(root, folder.Path("missing")), QStringList{TCdValet::NotFoundMessage(true)});
    // With the data file gone and the last case's index still there, the database reads as empty.
    QFile::remove(folder.Path("db/CDValet.dat"));
    EXPECT_EQ(Import(root, folder.Path("db")), QStringList{"CDValet database is empty"});
}

TEST_F(CdValetTest, ALockHeldElsewhereKeepsBothSidesOut)
{
    // A one-id index and an empty data file; once the lock is free, an export adds 2 of its 3 CDs
    // because 1A2B is already listed.
    const QString dir = Database("1A2B\r\n", "");
    QLockFile other(folder.Path("db/CDValet.lock"));
    // tryLock(0) takes the lock at once or fails, so the test never waits.
    ASSERT_TRUE(other.tryLock(0));
    EXPECT_EQ(Import(root, dir), QStringList{TCdValet::LockedMessage()});
    EXPECT_TRUE(ui.Calls().size() == 1);  // nothing asked: the files were not read

    EXPECT_EQ(FailedExport(dir), TCdValet::LockedMessage());
    // The failed export leaves the index as it was.
    EXPECT_EQ(ReadAll(folder.Path("db/CDValet.toc")), "1A2B\r\n");
    other.unlock();
    // left(31) is exactly "Added 2 CDs to CDValet database", so the skip lines after it are not
    // compared.
    EXPECT_EQ(Export(dir).left(31), "Added 2 CDs to CDValet database");
}

TEST_F(CdValetTest, ExportWritesNoByteFrom127To159)
{
    // Windows-1252 has punctuation at 128 to 159: written as ASCII; C1
    // controls and DEL are left out; letters above 159 stay.
    TAlbum* a = NewAlbum("Price \u20AC5 \u201CQuoted\u201D \u2013 \u2018x\u2019\u2026 \u2122 \u0152uvre \u017E\u0178\u0085\u007F Zo\u00EB");
    a->Artist = Named(MusicField::Artist, "\u201EBand\u201C \u2020");
    TDisc* d = AddChild<TDisc>(a, "");
    d->MsId = 0x5151;
    d->LeadOut = 9000;
    AddTrack(d, 1, "\u2014Dash\u2014 \u2030 \u0160\u0161 \u2039\u203A \u02C6\u02DC \u0192 \u2022 \u201A", 150);
    a->RebuildTrackLists();
    // Only this album is exported, so every byte checked below comes from its texts.
    albums = {a};
    Export(folder.Root());
    const QByteArray bytes = ReadAll(folder.Path("CDValet.dat"));
    ASSERT_FALSE(bytes.isEmpty());
    for (const char c : bytes)
        EXPECT_FALSE(uchar(c) >= 127 && uchar(c) <= 159) << "byte " << int(uchar(c));
    const QByteArray title = "Price EUR5 \"Quoted\" - 'x'... (TM) OEuvre zY Zo\xEB";
    // Each text is written as its byte length on one line and the text on the next.
    EXPECT_TRUE(bytes.contains(QByteArray::number(title.size()) + "\r\n" + title + "\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\"Band\" +\r\n"));
    EXPECT_TRUE(bytes.contains("-Dash- %o Ss <> ^~ f * ,\r\n"));
}

TEST_F(CdValetTest, AReadOnlyDatabaseImportsAndAnExportSaysWhyItCannot)
{
    const QString dir = folder.Path("ro");
    TSmallDisk disk(dir);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system takes root";
    // The export runs while the disk is still writable, giving three CDs to read back.
    Export(dir);
    ASSERT_TRUE(disk.MakeReadOnly());
    EXPECT_FALSE(QFileInfo(dir).isWritable());
    TMusicRoot back;
    // The import reads all three CDs from the read-only folder, while the export below fails at
    // the lock.
    EXPECT_EQ(Import(back, dir), QStringList{"Imported 3 CDs"});
    EXPECT_EQ(back.Albums()->Count(), 3);

    const QString message = FailedExport(dir);
    EXPECT_TRUE(message.startsWith("The CDValet database cannot be locked: Music Almanac may not write"))
        << message.toStdString();
}

TEST_F(CdValetTest, AnIndexThatCannotBeWrittenLeavesBothFilesAsTheyWere)
{
    const QString dir = folder.Path("full");
    TSmallDisk disk(dir);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system takes root";
    // An index of five pages, a short data file, and two pages left free:
    // the records fit, the new index does not.
    QByteArray toc;
    // Each id has eight hex digits, 0x90000000 to 0x900007CF, so each line is 10 bytes and the
    // index 20000 bytes.
    for (int i = 0; i < 2000; ++i)
        toc += QByteArray::number(0x90000000 + i, 16).toUpper() + "\r\n";
    const QByteArray dat = "x\r\n";
    folder.Write("full/CDValet.toc", toc);
    folder.Write("full/CDValet.dat", dat);
    // Free space must exceed 8192 bytes so the filler size is positive; the filler then leaves at
    // most 8192 bytes, two pages, free.
    const qint64 free = QStorageInfo(dir).bytesAvailable();
    ASSERT_GT(free, 8192);
    folder.Write("full/filler", QByteArray(free - 8192, 'f'));
    ASSERT_LE(QStorageInfo(dir).bytesAvailable(), 8192);

    const QString message = FailedExport(dir);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Could not write \"%1\"").arg(folder.Path("full/CDValet.toc"))))
        << message.toStdString();
    // Neither file changes, though the records alone would have fit: the data file is not left
    // extended when the index fails.
    EXPECT_EQ(ReadAll(folder.Path("full/CDValet.toc")), toc);
    EXPECT_EQ(ReadAll(folder.Path("full/CDValet.dat")), dat);
}

TEST_F(CdValetTest, TheFolderComesFromTheWineRegistry)
{
    const QString prefix = folder.Path("prefix");
    // A prefix whose dosdevices/c: link points at drive_c, so a C: path from the registry resolves
    // inside the prefix.
    QDir().mkpath(prefix + "/drive_c/Program Files/CD Valet");
    QDir().mkpath(prefix + "/dosdevices");
    ASSERT_TRUE(QFile::link("../drive_c", prefix + "/dosdevices/c:"));
    // Two keys hold MainDirectory: Locate must take the one under Options and ignore the one under
    // Other.
    folder.Write("prefix/system.reg",
                 "WINE REGISTRY Version 2\n\n[Software\\\\GHL Software\\\\CDValet\\\\CurrentVersion\\\\Other] 1\n"
                 "\"MainDirectory\"=\"D:\\\\wrong\"\n\n"
                 "[Software\\\\GHL Software\\\\CDValet\\\\CurrentVersion\\\\Options] 1600000000\n#time=1\n"
                 "\"Other\"=dword:00000001\n\"MainDirectory\"=\"C:\\\\Program Files\\\\CD Valet\\\\\"\n");
    const QByteArray saved = qgetenv("WINEPREFIX");
    qputenv("WINEPREFIX", prefix.toUtf8());
    // Compared as canonical paths, since the found path goes through the c: link and may end in a
    // separator.
    EXPECT_EQ(QFileInfo(TCdValet::Locate(QString())).canonicalFilePath(),
              QFileInfo(prefix + "/drive_c/Program Files/CD Valet").canonicalFilePath());
    // A prefix that does not exist yields an empty path.
    qputenv("WINEPREFIX", prefix.toUtf8() + "/none");
    EXPECT_EQ(TCdValet::Locate(QString()), QString());
    qputenv("WINEPREFIX", saved);
    EXPECT_EQ(TCdValet::Locate(folder.Root()), folder.Root());  // the preference comes first
}

TEST(CdValetCliTest, ExportsAndImportsTheDatabase)
{
    TTempFolder dir;
    const auto cli = RunCli;
    const QString from = dir.Path("from.mua"), to = dir.Path("to.mua");
    ASSERT_EQ(cli({"generate", from, "--albums", "10", "--seed", "4"}).first, 0);
    ASSERT_EQ(cli({"new", to}).first, 0);
    // All ten generated albums have what the export needs, so none is skipped.
    EXPECT_EQ(cli({"export-cdvalet", from, dir.Root()}), std::make_pair(0, QStringLiteral("Added 10 CDs to CDValet database\n")));
    EXPECT_EQ(cli({"import-cdvalet", to, dir.Root()}), std::make_pair(0, QStringLiteral("Imported 10 CDs\n")));
    const auto tracks = [&](const QString& file) {
        return cli({"list", file, "--level", "track", "--columns", "Title,Length", "--sort", "Title,Length"}).second;
    };
    // Track titles and lengths, sorted, match between the two files, so the round trip keeps both.
    EXPECT_EQ(tracks(to), tracks(from));
    // A folder with no database makes the command exit with 1 and print the not-found message.
    EXPECT_EQ(cli({"import-cdvalet", to, dir.Path("none")}),
              std::make_pair(1, TCdValet::NotFoundMessage(true) + u'\n'));
}

} // namespace
