// The text and HTML exports: bytes against golden files, the text read back
// by Python's csv module, the overwrite question, write errors that leave the
// old file, a cancelled run, and the lists the explorer hands over.

#include "ExportFixture.h"
#include "platform/cVersion.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// One row of the text export's choices: the indexes of the dialog's delimiter and qualifier items,
// and the golden file the output must equal.
struct TTextCase
{
    int Delimiter;  // item of the dialog's delimiter group
    int Qualifier;  // item of the qualifier group
    const char* Golden;
};

// Every pairing of the four delimiter items (0 to 3) with the three qualifier items (0 to 2),
// twelve in all; the file names spell out the pairing, so {2, 1} is the tab with single quotes.
const TTextCase TextCases[] = {
    {0, 0, "text-semicolon-double.txt"}, {0, 1, "text-semicolon-single.txt"}, {0, 2, "text-semicolon-none.txt"},
    {1, 0, "text-comma-double.txt"},     {1, 1, "text-comma-single.txt"},     {1, 2, "text-comma-none.txt"},
    {2, 0, "text-tab-double.txt"},       {2, 1, "text-tab-single.txt"},       {2, 2, "text-tab-none.txt"},
    {3, 0, "text-space-double.txt"},     {3, 1, "text-space-single.txt"},     {3, 2, "text-space-none.txt"},
};

// Takes away, for its lifetime, the capabilities with which root ignores
// file permissions, so that a read-only folder is read-only here too.
class TNoPermissionOverride
{
public:
    // Reads the thread's capability sets, clears three bits in the effective set only and writes
    // them back; the permitted set keeps them, which is what lets the destructor raise them again.
    TNoPermissionOverride()
    {
        syscall(SYS_capget, &FHeader, FSaved);
        // Version 3 spreads each set over two 32-bit words, so both words are copied and sent
        // back.
        __user_cap_data_struct reduced[2] = {FSaved[0], FSaved[1]};
        // The three capability numbers are all below 32, so their bits sit in the first word.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        syscall(SYS_capset, &FHeader, reduced);
    }
    // Puts back the sets read in the constructor, effective bits included.
    ~TNoPermissionOverride() { syscall(SYS_capset, &FHeader, FSaved); }

private:
    // A pid of 0 makes capget and capset act on the calling thread.
    __user_cap_header_struct FHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct FSaved[2]{};
};

// Each golden file is compared byte for byte, once with the field-name line and once without it.
TEST_F(ExportFixture, TextMatchesTheGoldenFileForEachDelimiterAndQualifier)
{
    for (const TTextCase& c : TextCases) {
        SCOPED_TRACE(c.Golden);
        // With an empty golden file the comparisons below would check nothing, so the case stops
        // here.
        const QByteArray golden = ReadAll(Golden(QString::fromLatin1(c.Golden)));
        ASSERT_FALSE(golden.isEmpty());
        // Without names the expected bytes are the golden file minus everything up to its first
        // CRLF.
        for (const bool names : {true, false}) {
            TExportAscii text;
            // The name stays empty here because the options fill in FileName.
            Setup(text, {});
            // The fields are path, delimiter item, qualifier item, field names, and byte order
            // mark (off).
            TExportAsciiOptions{folder.Path(QStringLiteral("out.txt")), c.Delimiter, c.Qualifier, names, false}
                .ApplyTo(text);
            ui.QueueAnswer(TAnswer::Yes);  // the file of the previous round
            ASSERT_TRUE(text.Run());
            // Comparing std::string values lets gtest print both texts when they differ.
            EXPECT_EQ(ReadAll(text.FileName).toStdString(), (names ? golden : WithoutFirstLine(golden)).toStdString());
            EXPECT_EQ(text.Count(), 3);
        }
    }
    // The last round wrote out.txt, and its message counts the three albums.
    EXPECT_EQ(ui.Messages().last(), QStringLiteral("3 Items exported to \"%1\"").arg(folder.Path("out.txt")));

    // The byte order mark comes first, once.
    TExportAscii bom;
    // The qualifier is left as it is; the expected bytes show that this default gives the
    // double-quote form.
    Setup(bom, folder.Path(QStringLiteral("bom.txt")));
    bom.Delimiter = QStringLiteral(",");
    bom.IncludeFieldNames = true;
    bom.ByteOrderMark = true;
    ASSERT_TRUE(bom.Run());
    EXPECT_EQ(ReadAll(bom.FileName), QByteArray("\xEF\xBB\xBF") + ReadAll(Golden("text-comma-double.txt")));
}

// The eight or so files written here go to a single python3 run, which prints a JSON list with one
// table per file.
TEST_F(ExportFixture, PythonCsvReadsTheTextBackToTheSameCells)
{
    // Arguments: file, delimiter, qualifier, file, ...; answers the cells of each file.
    QStringList arguments{QStringLiteral("-c"), QStringLiteral(
        "import csv, json, sys\n"
        "a = sys.argv[1:]\n"
        "tables = []\n"
        "for i in range(0, len(a), 3):\n"
        "    with open(a[i], newline='', encoding='utf-8-sig') as f:\n"
        "        tables.append(list(csv.reader(f, delimiter=a[i + 1], quotechar=a[i + 2])))\n"
        "print(json.dumps(tables))\n")};
    // Counts the files handed to Python, so the number of tables that come back can be checked.
    int files = 0;
    for (const TTextCase& c : TextCases) {
        // Skips each case whose qualifier item yields an empty string.
        if (ExportSettings::Qualifier(c.Qualifier).isEmpty())
            continue;  // without a qualifier a delimiter inside a value cannot come back
        TExportAscii text;
        Setup(text, {});
        // Each file is named after its golden file, so no case overwrites another and no question
        // is asked. The comma cases get the byte order mark, which the script's utf-8-sig encoding
        // strips.
        TExportAsciiOptions{folder.Path(QString::fromLatin1(c.Golden)), c.Delimiter, c.Qualifier, true,
                            c.Delimiter == 1}  // a byte order mark in one case
            .ApplyTo(text);
        ASSERT_TRUE(text.Run());
        // The script reads the arguments in steps of three. It gets the Delimiter and Qualifier
        // strings that ApplyTo set, so Python parses with the very characters that were written.
        arguments << text.FileName << text.Delimiter << text.Qualifier;
        ++files;
    }

    QProcess python;
    python.start(QStringLiteral("python3"), arguments);
    // Thirty seconds at most; a failing exit code prints Python's error output.
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonArray tables = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    ASSERT_EQ(tables.size(), files);
    for (qsizetype t = 0; t < tables.size(); ++t) {
        QList<QStringList> rows;
        for (const QJsonValue row : tables.at(t).toArray())
            rows << row.toVariant().toStringList();
        // The file names sit at 2, 5, 8 and so on, after "-c" and the script, so a mismatch names
        // its file. Each table must equal Cells() with the header row, since names were on.
        EXPECT_EQ(rows, Cells()) << arguments.at(2 + 3 * t).toStdString();
    }
}

TEST_F(ExportFixture, HtmlMatchesTheGoldenFileWithAndWithoutBorder)
{
    for (const bool border : {true, false}) {
        TExportHTML html;
        // Each round writes its own file, so no overwrite question is asked.
        Setup(html, folder.Path(border ? QStringLiteral("b.htm") : QStringLiteral("n.htm")));
        html.Border = border;
        ASSERT_TRUE(html.Run());
        // The golden page holds a %VERSION% marker, which is replaced here by the running
        // program's version string.
        QByteArray golden = ReadAll(Golden("table.htm")).replace("%VERSION%", GetVersionString(true).toUtf8());
        // The golden page has a border, so the borderless round expects only its table tag
        // changed.
        if (!border)
            golden.replace("<TABLE BORDER=1>", "<TABLE BORDER=0>");
        EXPECT_EQ(ReadAll(html.FileName).toStdString(), golden.toStdString());
    }
}

TEST_F(ExportFixture, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    // The file already exists before the first run, so Run must ask about it.
    const QString path = folder.Write(QStringLiteral("old.txt"), "old contents");
    TExportAscii text;
    Setup(text, path);
    // After "No", Run fails, the old bytes stay, and exactly one question with this text was
    // asked.
    ui.QueueAnswer(TAnswer::No);
    EXPECT_FALSE(text.Run());
    EXPECT_EQ(ReadAll(path), "old contents");
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls().front().Text, QStringLiteral("File %1 already exists, do you want to overwrite it?").arg(path));

    ui.QueueAnswer(TAnswer::Yes);
    EXPECT_TRUE(text.Run());
    // No field names are written by default. The first value is qualified, and its inner double
    // quotes are doubled.
    EXPECT_TRUE(ReadAll(path).startsWith("\"Say \"\"Hi\"\""));

    // Nothing is made from an empty name, and no fields still write one line per item.
    ui.ClearCalls();
    text.FileName.clear();
    // An empty file name fails at once, without any question or message.
    EXPECT_FALSE(text.Run());
    EXPECT_TRUE(ui.Calls().empty());
    text.FileName = folder.Path(QStringLiteral("nofields.txt"));
    text.Fields.clear();
    EXPECT_TRUE(text.Run());
    // With no fields each of the three items still ends its line with CRLF.
    EXPECT_EQ(ReadAll(text.FileName), "\r\n\r\n\r\n");
}

TEST_F(ExportFixture, WriteErrorsAreReportedAndLeaveTheOldFile)
{
    // A full file system.
    TExportHTML full;
    // On /dev/full the open succeeds and every write fails as on a full disk.
    Setup(full, QStringLiteral("/dev/full"));
    EXPECT_FALSE(full.Run());
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_TRUE(ui.Messages().last().startsWith("Could not write export file: \"/dev/full\"\n"));
    // After a failure the process no longer counts as running.
    EXPECT_FALSE(full.Running());

    // A disk that fills up part-way: the old file stays, no temporary file is left.
    const QString path = folder.Write(QStringLiteral("list.txt"), "old contents");
    // There are 2003 items, tens of kilobytes of text, well past the 4096-byte limit set below.
    for (int i = 0; i < 2000; ++i)
        items.push_back(items[size_t(i % 3)]);
    TExportAscii text;
    Setup(text, path);
    ui.ClearCalls();
    ui.QueueAnswer(TAnswer::Yes);
    {
        // The limit ends with this block, so the checks below run without it.
        TFileSizeLimit limit(4096);
        EXPECT_FALSE(text.Run());
    }
    EXPECT_EQ(ReadAll(path), "old contents");
    // Only the old file is in the folder, so no partial or temporary file remains.
    EXPECT_EQ(QDir(folder.Root()).entryList(QDir::Files), QStringList{"list.txt"});
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_TRUE(ui.Messages().last().startsWith(QStringLiteral("Could not write export file: \"%1\"").arg(path)));

    // A read-only folder: the file cannot be created.
    const QString locked = folder.Path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    const QString old = locked + QStringLiteral("/list.htm");
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old page");
    }
    // Read and search only: nothing can be created in the folder, nor the old file replaced.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    TExportHTML html;
    Setup(html, old);
    ui.ClearCalls();
    ui.QueueAnswer(TAnswer::Yes);
    {
        // Without this, a test run as root would ignore the folder's mode and the write would
        // succeed.
        TNoPermissionOverride asUser;
        EXPECT_FALSE(html.Run());
    }
    // Write permission comes back so the folder's contents can be removed again.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Exactly one message, and it says "create", not "write".
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("Could not create export file: \"%1\"").arg(old)});
    EXPECT_EQ(ReadAll(old), "old page");
}

TEST_F(ExportFixture, ACancelledRunKeepsWhatWasWrittenAndSaysHowMuch)
{
    // Three albums plus seven repeats make ten.
    for (int i = 0; i < 7; ++i)
        items.push_back(items[size_t(i % 3)]);  // ten items: a step is 10 percent
    qint64 now = 0;
    // Cancels on the first report of 50 percent or more; in these runs that comes after the fifth
    // item.
    const auto cancelAtHalf = [](TProcess& p, int percent) {
        if (percent >= 50)
            p.Cancel();
    };

    TExportAscii text;
    Setup(text, folder.Path(QStringLiteral("cut.txt")));
    TExportHTML html;
    Setup(html, folder.Path(QStringLiteral("cut.htm")));
    for (TExport* e : std::initializer_list<TExport*>{&text, &html}) {
        e->ShowDialog = false;
        e->SetClock([&now] { return now += 100; });  // every step is shown
        e->OnProgress = cancelAtHalf;
        // A cancelled run still returns true, keeps the five items written and reports them.
        EXPECT_TRUE(e->Run());
        EXPECT_EQ(e->Count(), 5);
        EXPECT_TRUE(e->Cancelled());
        EXPECT_EQ(ui.Messages().last(), QStringLiteral("5 Items exported to \"%1\"").arg(e->FileName));
    }
    // There are five lines and no header, because field names are off by default.
    EXPECT_EQ(ReadAll(text.FileName).count("\r\n"), 5);
    const QByteArray page = ReadAll(html.FileName);
    // One header row and five item rows share this tag. The page is still closed properly after
    // the cancel.
    EXPECT_EQ(page.count("<TR ALIGN=LEFT>"), 1 + 5);
    EXPECT_TRUE(page.endsWith("</TR>\r\n</TABLE>\r\n</BODY>\r\n</HTML>\r\n"));

    // The next run starts afresh.
    text.OnProgress = nullptr;
    ui.QueueAnswer(TAnswer::Yes);
    EXPECT_TRUE(text.Run());
    // Ten items show that neither the count nor the cancel carried over from the last run.
    EXPECT_EQ(text.Count(), 10);
}

TEST_F(ExportFixture, TheExplorersListsComeInTheOrderOfTheSortKeys)
{
    // items holds const pointers; the album needs a child added, so the const is cast away.
    auto* first = static_cast<TAlbum*>(const_cast<TDataItem*>(items[0]));
    auto* disc = AddChild<TDisc>(first, "");
    // Zebra is added before Apple, so the sorted list must reverse the order the tracks were added
    // in.
    AddChild<TTrack>(disc, "Zebra");
    AddChild<TTrack>(disc, "Apple");
    first->RebuildTrackLists();

    const TSortKeys byTitle{{&F(MusicField::Title), 1}};
    const std::vector<const TDataItem*> albums = AllAlbumsForExport(root, byTitle);
    ASSERT_EQ(albums.size(), 3u);
    EXPECT_EQ(albums[0], items[2]);  // "<b>..." < "Say..." < "Two..."
    EXPECT_EQ(albums[1], items[0]);
    // Sorting for export leaves the root's album order untouched.
    EXPECT_EQ(root.Album(0), items[0]);  // the album list keeps its order

    const std::vector<const TDataItem*> tracks = AllTracksForExport(root, byTitle);
    // Only the first album has tracks, so there are two.
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(static_cast<const TTrack*>(tracks[0])->Title, "Apple");

    // ItemsForExport drops the null row and keeps the others in order, the disc included as it is.
    const std::vector<TDataObject*> rows{disc, root.Album(1), nullptr};
    EXPECT_EQ(ItemsForExport(rows), (std::vector<const TDataItem*>{disc, root.Album(1)}));
}

TEST(ExportSettingsTest, FileNamesGetTheExtensionOnlyWhenTheyHaveNone)
{
    const struct
    {
        const char* Typed;
        const char* Taken;
    } cases[] = {{"list", "list.txt"}, {"", ""}, {"list.csv", "list.csv"}, {"/tmp/a.b/list", "/tmp/a.b/list.txt"},
                 {"list.", "list.txt"}};
    for (const auto& c : cases)
        EXPECT_EQ(WithDefaultExtension(c.Typed, "txt"), QString::fromUtf8(c.Taken)) << c.Typed;
}

} // namespace
