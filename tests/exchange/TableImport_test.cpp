// Spreadsheet and text table import: delimited text (quoting, delimiters,
// UTF-8 and Windows-1252), values as people type them, the guesses, rows
// into albums or tracks, rows left out, OpenDocument and Office Open XML
// sheets written by a helper, the remembered columns, and hostile sheets.

#include "Music/cMusicData.h"
#include "exchange/SpreadsheetWriter.h"
#include "exchange/cTableImport.h"
#include "platform/cSettingsStore.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>

using namespace Table;
namespace MF = MusicField;

namespace {

Import::TImportResult ReadBytes(const QByteArray& bytes, const QString& name,
                                const Import::TImportOptions& options = {})
{
    TTempFolder folder;
    Import::TImportResult result;
    TTableSource source;
    // EXPECT rather than ASSERT is used because gtest's fatal assertions only compile in functions
    // returning void. A failed read still returns the result, so the caller's own checks also
    // report on it. The temporary folder and its file last only for this call, while the result
    // outlives them.
    EXPECT_TRUE(source.Read(folder.Write(name, bytes), options, result)) << result.Error.toStdString();
    return result;
}

// Joins each left-out row as "place: reason", one per line. A test can then compare every left-out
// row with one string, and a failed album count prints why rows went missing.
QString LeftOut(const Import::TImportResult& result)
{
    QStringList lines;
    for (const Import::TLeftOut& left : result.LeftOut)
        lines << left.Place + QStringLiteral(": ") + left.Reason;
    return lines.join(u'\n');
}

// Reads the bytes with both further arguments to ReadTable left empty. It returns whatever table
// was filled even when the read fails, so the expectations that follow still run.
TTable Text(const QByteArray& bytes)
{
    TTable table;
    QString error;
    EXPECT_TRUE(ReadTable(bytes, {}, {}, table, error)) << error.toStdString();
    return table;
}

} // namespace

TEST(TableText, DelimitersQuotingAndLineNumbers)
{
    // Lines holds the source line each row starts on. It differs from the row's index wherever a
    // blank line or a quoted line break comes before that row.
    struct Case
    {
        QByteArray Bytes;
        QChar Delimiter;
        std::vector<QStringList> Rows;
        std::vector<int> Lines;
    };
    const Case cases[] = {
        {"a,\"b,c\",\"d \"\"e\"\"\"\r\n\r\nx,,y\r\n", u',', {{"a", "b,c", "d \"e\""}, {"x", "", "y"}}, {1, 3}},
        {"Artist;Title;Price\nA;\"multi\nline\";12,50\nB;C;3\n", u';',
         {{"Artist", "Title", "Price"}, {"A", "multi\nline", "12,50"}, {"B", "C", "3"}}, {1, 2, 4}},
        {"a\tb, c\tnote\nd\te\tf", u'\t', {{"a", "b, c", "note"}, {"d", "e", "f"}}, {1, 2}},
        {"x|y|z\r1|2|3\r", u'|', {{"x", "y", "z"}, {"1", "2", "3"}}, {1, 2}},
        // a byte-order mark is no part of the first value; trailing empty cells are dropped
        {"\xEF\xBB\xBFh1,h2,,\n\xC3\xA9t\xC3\xA9,\xE2\x82\xAC\n", u',', {{"h1", "h2"}, {"\u00e9t\u00e9", "\u20ac"}}, {1, 2}},
        // bytes that are not UTF-8 are Windows-1252
        {"Artist,Price\nBj\xF6rk,\x80 12\n", u',', {{"Artist", "Price"}, {"Bj\u00f6rk", "\u20ac 12"}}, {1, 2}},
    };
    // Each failing expectation prints the raw bytes of its case, so the failing case can be told
    // apart from the others.
    for (const Case& c : cases) {
        const TTable table = Text(c.Bytes);
        EXPECT_EQ(table.Delimiter, c.Delimiter) << c.Bytes.constData();
        EXPECT_EQ(table.Rows, c.Rows) << c.Bytes.constData();
        EXPECT_EQ(table.Numbers, c.Lines) << c.Bytes.constData();
    }
    // UTF-16 behind a byte-order mark, as spreadsheet programs save "Unicode text".
    const QString unicode = QStringLiteral("Artist\tTitle\r\nBj\u00f6rk\t\u041c\r\n");
    // Builds the little- and big-endian UTF-16 forms by hand after their byte-order marks. Each
    // QChar is one 16-bit unit, written low byte first for le and high byte first for be.
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (const QChar c : unicode) {
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
    }
    for (const QByteArray& bytes : {le, be})
        EXPECT_EQ(Text(bytes).Rows, (std::vector<QStringList>{{"Artist", "Title"}, {"Bj\u00f6rk", "\u041c"}}));
    // UTF-16 text under a .txt name scores 20, the same score the tab-separated UTF-8 text gets in
    // RecognisedAndRegistered.
    EXPECT_EQ(TTableSource().Recognise(le, QStringLiteral("list.txt")), 20);

    TTable table;
    QString error;
    EXPECT_FALSE(ReadTable("a,b\nc,\"open\nd,e\n", {}, {}, table, error));
    EXPECT_EQ(error, QStringLiteral("ends inside a quoted value (line 2)"));
    EXPECT_TRUE(table.Rows.empty());
}

// Runs an external python3, so the test needs it on the path. The script trims trailing cells that
// are empty after strip() and drops rows left empty, so cells holding only spaces count as empty
// too. That is why the " , ," row is expected to vanish.
TEST(TableText, RowsAsPythonsCsvModuleReadsThem)
{
    // Python's reader keeps empty rows and trailing empty cells, which a
    // table leaves out; the rest must agree.
    const QString script = QStringLiteral(
        "import csv, io, json, sys\n"
        "rows = [r for r in csv.reader(io.StringIO(sys.stdin.read(), newline=''), delimiter=sys.argv[1])]\n"
        "out = []\n"
        "for r in rows:\n"
        "    while r and not r[-1].strip(): r.pop()\n"
        "    if r: out.append(r)\n"
        "print(json.dumps(out))\n");
    // The texts cover a quote inside an unquoted value (x"y), text after a closing quote
    // ("quoted"after), a lone carriage return as a line end, a row of only delimiters, and a last
    // line with no line break.
    const std::pair<QChar, QString> texts[] = {
        {u',', QStringLiteral("a,\"b,c\",\"d \"\"e\"\"\"\r\n\r\n\"multi\nline\",,x\"y\n\"quoted\"after,\"\",last\r"
                              "\u00e9t\u00e9,\u20ac,\"\u041c\"\n , ,\nno newline at the end")},
        {u';', QStringLiteral("Artist;Title;Price\nA;\"x;y\";12,50\r\n;;\nB;\"\"\"q\"\"\";3;;\n")},
        {u'\t', QStringLiteral("a\tb\t\n\"t\tab\"\t\"line\r\nbreak\"\tz\n")},
    };
    for (const auto& [delimiter, text] : texts) {
        TTable table;
        QString error;
        // ParseDelimited works on text that is already decoded, apart from ReadTable's byte
        // handling. GuessDelimiter must find the same delimiter the text was written with, even
        // with quoted delimiters and line breaks inside values.
        ASSERT_TRUE(ParseDelimited(text, delimiter, table, error)) << error.toStdString();
        EXPECT_EQ(GuessDelimiter(text), delimiter) << text.toStdString();
        QProcess python;
        // The delimiter goes in as the script's first argument, and the text as UTF-8 on standard
        // input. Closing the write channel sends end of input; without it, sys.stdin.read() would
        // wait until the timeout.
        python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, QString(delimiter)});
        python.write(text.toUtf8());
        python.closeWriteChannel();
        ASSERT_TRUE(python.waitForFinished(30000));
        ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        std::vector<QStringList> expected;
        // The script prints a JSON array of arrays, and each inner array becomes the expected row.
        for (const QJsonValue row : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
            expected.push_back(row.toVariant().toStringList());
        EXPECT_EQ(table.Rows, expected) << text.toStdString();
    }
}

TEST(TableValues, AsPeopleTypeThem)
{
    struct DateCase
    {
        const char* Text;
        const char* Order;
        const char* Iso;  // nullptr: not a date
    };
    // ISO dates ignore the order given. "31/12/1999" fails under mdy because 31 is no month, and
    // "2001/02/30" fails because the day does not exist. A time after the date is dropped, and
    // "04.03.01" reads its two-digit year as 2001. Written month names are accepted under either
    // order, while an unknown name or an impossible day is refused.
    const DateCase dates[] = {
        {"2001-03-04", "dmy", "2001-03-04"},    {"2001-03-04", "mdy", "2001-03-04"},
        {"04/03/2001", "dmy", "2001-03-04"},    {"04/03/2001", "mdy", "2001-04-03"},
        {"4.3.2001", "dmy", "2001-03-04"},      {"04.03.01", "dmy", "2001-03-04"},
        {"12/31/1999", "mdy", "1999-12-31"},    {"31/12/1999", "dmy", "1999-12-31"},
        {"31/12/1999", "mdy", nullptr},         {"2001/02/30", "dmy", nullptr},
        {"2019-03-14 12:34:56", "dmy", "2019-03-14"}, {"soon", "dmy", nullptr},
        {"1/2/3/4", "dmy", nullptr},            {"14 Mar 2019", "mdy", "2019-03-14"},
        {"March 14, 2019", "dmy", "2019-03-14"}, {"30 Feb 2019", "dmy", nullptr}, {"14 Foo 2019", "dmy", nullptr},
    };
    for (const DateCase& c : dates) {
        QString iso;
        EXPECT_EQ(ParseDate(QString::fromUtf8(c.Text), QString::fromLatin1(c.Order), iso), c.Iso != nullptr) << c.Text;
        if (c.Iso) {
            EXPECT_EQ(iso, QString::fromLatin1(c.Iso)) << c.Text;
        }
    }
    // The year is taken from a plain year, from a date in any of the shown forms, or from the
    // start of text with a second year after it. A two-digit "'99" and "0999" are refused.
    const std::pair<const char*, const char*> years[] = {
        {"1999", "1999"}, {"1999-05-01", "1999"}, {"01/05/1999", "1999"}, {"1999 (remaster 2009)", "1999"},
        {"'99", nullptr}, {"0999", nullptr},
    };
    for (const auto& [text, expected] : years) {
        QString year;
        EXPECT_EQ(ParseYear(QString::fromUtf8(text), year), expected != nullptr) << text;
        if (expected) {
            EXPECT_EQ(year, QString::fromLatin1(expected)) << text;
        }
    }
    // Results use a dot and at least two decimals: "7" becomes "7.00", while "-0.125" keeps three.
    // A comma before two digits is a decimal sign, but "1,500" is read as thousands. Parentheses
    // make a value negative, and currency signs, codes and apostrophe groupings are dropped.
    // "12.5.3", irregular groups and a bare sign are refused.
    const std::pair<const char*, const char*> amounts[] = {
        {"12.50", "12.50"},     {"12,50", "12.50"},       {"\u20ac 12,50", "12.50"}, {"$1,234.56", "1234.56"},
        {"1.234,56 \u20ac", "1234.56"}, {"1,500", "1500.00"}, {"\u00a37", "7.00"},  {"EUR 3.5", "3.50"},
        {"(4.25)", "-4.25"},    {"-0.125", "-0.125"},     {"1'250.00 CHF", "1250.00"}, {"0", "0.00"},
        {"12,-", "12.00"},      {"12.5.3", nullptr},    {"1,23,4", nullptr},      {"ten", nullptr},        {"$", nullptr},
    };
    for (const auto& [text, expected] : amounts) {
        QString amount;
        EXPECT_EQ(ParseAmount(QString::fromUtf8(text), amount), expected != nullptr) << text;
        if (expected) {
            EXPECT_EQ(amount, QString::fromLatin1(expected)) << text;
        }
    }
    // Lengths come in seconds. For example, "1:02:03" gives 3600 + 120 + 3 = 3723. Leading minutes
    // may pass 59 ("75:00" gives 4500), but seconds or inner minutes above 59 are refused, as is
    // any text.
    const std::pair<const char*, int> lengths[] = {
        {"3:45", 225}, {"03:05", 185}, {"1:02:03", 3723}, {"75:00", 4500}, {"245", 245}, {"3:75", -1}, {"1:60:00", -1},
        {"abc", -1},
    };
    for (const auto& [text, expected] : lengths) {
        int seconds = -1;
        EXPECT_EQ(ParseLength(QString::fromLatin1(text), seconds), expected >= 0) << text;
        if (expected >= 0) {
            EXPECT_EQ(seconds, expected) << text;
        }
    }
    // Scale is the top of the scale plain numbers are read on, and the result is a percentage.
    struct RatingCase
    {
        const char* Text;
        const char* Scale;
        int Rating;  // -1: not a rating
    };
    // "4" is 4/5 = 80 on scale 5, 40 on scale 10 and 4 on scale 100. "85%" and "3/5" carry their
    // own scale, so the given one is ignored; 3/5 gives 60. Three filled stars of five also give
    // 60 even on scale 10. "6" above a scale of 5 and any negative value are refused.
    const RatingCase ratings[] = {
        {"4", "5", 80},   {"4", "10", 40},    {"4", "100", 4},   {"85%", "5", 85}, {"3/5", "100", 60},
        {"7,5", "10", 75}, {"\u2605\u2605\u2605\u2606\u2606", "10", 60}, {"6", "5", -1}, {"-1", "5", -1},
        {"good", "5", -1},
    };
    for (const RatingCase& c : ratings) {
        int rating = -1;
        EXPECT_EQ(ParseRating(QString::fromUtf8(c.Text), QString::fromLatin1(c.Scale), rating), c.Rating >= 0) << c.Text;
        if (c.Rating >= 0) {
            EXPECT_EQ(rating, c.Rating) << c.Text;
        }
    }
}

TEST(TableGuess, FieldsOrdersAndScales)
{
    const std::pair<const char*, int> headers[] = {
        {"Artist", MF::Artist},        {"Band", MF::Artist},          {"Interpret", MF::Artist},
        {"Album", MF::Title},          {"Title", MF::Title},          {"Year", MF::Year},
        {"Released", MF::Year},        {"Label", MF::Label},          {"Cat#", MF::LabelNumber},
        {"Catalog Number", MF::LabelNumber}, {"Format", MF::Format},   {"Media", MF::Format},
        {"Barcode", MF::Barcode},      {"UPC", MF::Barcode},          {"EAN", MF::Barcode},
        {"Genre", MF::Genre},          {"Notes", MF::Notes},          {"Comments", MF::Notes},
        {"Location", MF::Location},    {"Shelf", MF::Location},       {"Price", MF::Price},
        {"Paid", MF::Price},           {"Purchased", MF::PurchaseDate}, {"Rating", MF::Rating},
        {"Condition", MF::MediaCondition}, {"Loaned to", MF::LoanedTo}, {" loaned  TO ", MF::LoanedTo},
        {"Disc #", DiscNumber},        {"Track Title", TrackTitle},   {"Sleeve Condition", MF::SleeveCondition},
        {"Colour", -1},
    };
    // The expected values show that header names are matched regardless of case and of spaces
    // around or between words. An unknown header gives -1.
    for (const auto& [header, field] : headers)
        EXPECT_EQ(FieldOfName(QString::fromUtf8(header)), field) << header;

    // From the values where the header names nothing known; "Title" is the
    // track's beside an album column.
    const TTable table = Text("Album,Title,What,Code,Other\n"
                              "A,t1,1999,5012345678900,x\n"
                              "A,t2,2001,501234567890,7\n");
    Import::TImportOptions options;
    EXPECT_EQ(ColumnFields(table, options), (QList<int>{MF::Title, TrackTitle, MF::Year, MF::Barcode, Ignore}));
    // Beside an "Album Artist" column, a plain "Artist" column becomes the track's artist.
    EXPECT_EQ(ColumnFields(Text("Album Artist,Artist,Album\nA,B,C\n"), options),
              (QList<int>{MF::Artist, TrackArtist, MF::Title}));
    // The header "Other" is found under the key "other", so option keys match headers regardless
    // of case. An explicit Ignore wins over the Barcode guess.
    options.Columns.insert(QStringLiteral("other"), MF::Notes);
    options.Columns.insert(QStringLiteral("Code"), Ignore);
    EXPECT_EQ(ColumnFields(table, options), (QList<int>{MF::Title, TrackTitle, MF::Year, Ignore, MF::Notes}));
    // Named by the catalogue's ids, as the command line names fields.
    options.Columns = {{QStringLiteral("Album"), MF::AlbumTitle}, {QStringLiteral("What"), MF::Title},
                       {QStringLiteral("Title"), MF::Position}};
    // Assigning Columns replaces the earlier entries, so "Code" goes back to its guessed Barcode.
    // Once AlbumTitle names the album column, MF::Title on another column means the track title,
    // and MF::Position means the track number.
    EXPECT_EQ(ColumnFields(table, options), (QList<int>{MF::Title, TrackNumber, TrackTitle, MF::Barcode, Ignore}));

    // A first part above 12 settles on dmy, a middle part above 12 settles on mdy, and ISO dates
    // count for neither. A list with nothing to decide falls back to dmy.
    EXPECT_EQ(GuessDateOrder({"01/02/2003", "13/02/2003"}), QStringLiteral("dmy"));
    EXPECT_EQ(GuessDateOrder({"01/02/2003", "02/13/2003", "2003-01-01"}), QStringLiteral("mdy"));
    EXPECT_EQ(GuessDateOrder({"01/02/2003"}), QStringLiteral("dmy"));
    // Empty cells are skipped. Values up to 5 give scale 5, and up to 10 give scale 10. Anything
    // larger, or any value with a percent sign, gives 100.
    EXPECT_EQ(GuessRatingScale({"3", "5", ""}), QStringLiteral("5"));
    EXPECT_EQ(GuessRatingScale({"3", "8"}), QStringLiteral("10"));
    EXPECT_EQ(GuessRatingScale({"35", "80"}), QStringLiteral("100"));
    EXPECT_EQ(GuessRatingScale({"3", "80%"}), QStringLiteral("100"));
}

TEST(TableImport, OneRowOneAlbumWithRowsLeftOut)
{
    const QByteArray csv =
        "Band,Album,Released,Cat#,Format,UPC,Genre,Notes,Shelf,Paid,Purchased,Rating,Condition,Loaned to,Length\r\n"
        "Mara Hollow,\"Songs, Lanterns\",1999,LNT 042,CD,5012345678900,Folk,\"signed\nsecond line\",B3,\"\xE2\x82\xAC 12,50\","
        "14/03/2019,4,Near Mint,Piet,45:10\r\n"
        "The Lanterns,Night,03/05/1975,,LP,,Rock,,,\"$1,234.00\",2020-01-02,5,,,1:02:03\r\n"
        "Bad Date,Record,1980,,,,,,,,31/31/2001,3,,,\r\n"
        "Bad Price,Record,1980,,,,,,,lots,,3,,,\r\n"
        ",,,,,,,,,,,,,,\r\n"
        ",,,,CD,,,,,,,,,,\r\n"
        "Bad Rating,Record,,,,,,,,,,-2,,,\r\n"
        "Shortened,Code,,,,5.01235E+12,,,,,,,,,\r\n"
        "Refund,Record,1980,,,,,,,-5,,3,,,\r\n";
    const Import::TImportResult result = ReadBytes(csv, QStringLiteral("list.csv"));
    // The three albums are Mara Hollow, The Lanterns and Shortened. All other rows are either left
    // out or empty.
    ASSERT_EQ(result.Albums.size(), 3u) << LeftOut(result).toStdString();
    // A barcode a spreadsheet shortened is left out, the album kept.
    EXPECT_FALSE(result.Albums[2].Values.contains(MF::Barcode));
    // The shortened barcode is a warning, not a left-out row, because only that one value is
    // dropped.
    EXPECT_EQ(result.Warnings, QStringList{"line 10: Barcode \"5.01235E+12\" in column \"UPC\" lost its digits to the "
                                           "spreadsheet and is left out"});
    const auto& first = result.Albums[0].Values;
    EXPECT_EQ(first.value(MF::Artist), QStringLiteral("Mara Hollow"));
    EXPECT_EQ(first.value(MF::Title), QStringLiteral("Songs, Lanterns"));
    EXPECT_EQ(first.value(MF::Year), QStringLiteral("1999"));
    EXPECT_EQ(first.value(MF::LabelNumber), QStringLiteral("LNT 042"));
    EXPECT_EQ(first.value(MF::Barcode), QStringLiteral("5012345678900"));
    EXPECT_EQ(first.value(MF::Notes), QStringLiteral("signed\nsecond line"));
    EXPECT_EQ(first.value(MF::Location), QStringLiteral("B3"));
    EXPECT_EQ(first.value(MF::Price), QStringLiteral("12.50"));
    // With "14" first, the purchase date reads as day and month. "2020-01-02" in the next row is
    // ISO.
    EXPECT_EQ(first.value(MF::PurchaseDate), QStringLiteral("2019-03-14"));
    // The rating column's values top out at 5, so the scale is 5 and "4" becomes 4/5 = 80.
    EXPECT_EQ(first.value(MF::Rating), QStringLiteral("80"));
    EXPECT_EQ(first.value(MF::MediaCondition), QStringLiteral("Near Mint"));
    EXPECT_EQ(first.value(MF::LoanedTo), QStringLiteral("Piet"));
    // The album's length is not stored as a field but kept as a note line in its original text.
    EXPECT_FALSE(first.contains(MF::Length));  // an album's length is its tracks'
    EXPECT_EQ(result.Albums[0].NoteLines, QStringList{"Length: 45:10"});
    EXPECT_TRUE(result.Albums[0].Discs.empty());
    EXPECT_EQ(result.Albums[0].Place, QStringLiteral("line 2"));
    const auto& second = result.Albums[1].Values;
    EXPECT_EQ(second.value(MF::Year), QStringLiteral("1975"));
    EXPECT_EQ(second.value(MF::Price), QStringLiteral("1234.00"));
    EXPECT_EQ(second.value(MF::Rating), QStringLiteral("100"));
    // "1:02:03" is written back as minutes and seconds, giving 62:03.
    EXPECT_EQ(result.Albums[1].NoteLines, QStringList{"Length: 62:03"});
    EXPECT_FALSE(second.contains(MF::LabelNumber));
    // The multi-line note makes the later rows start a line further down.
    EXPECT_EQ(result.Albums[1].Place, QStringLiteral("line 4"));
    EXPECT_EQ(LeftOut(result),
              QStringLiteral("line 5: Purchase Date \"31/31/2001\" in column \"Purchased\" is not a date\n"
                             "line 6: Price \"lots\" in column \"Paid\" is not an amount\n"
                             "line 8: the row has no album title or artist\n"
                             "line 9: Rating \"-2\" in column \"Rating\" is not a rating\n"
                             "line 11: Price \"-5\" in column \"Paid\" is below zero"));
}

TEST(TableImport, OneRowOneTrackInWindows1252Tsv)
{
    // Rows of an album need not be together; discs by the disc column,
    // tracks by their numbers.
    const QByteArray tsv =
        "Artist\tAlbum\tDisc\tNo\tTitle\tLength\tTrack Artist\tYear\n"
        "Bj\xF6rn\tSide\t1\t2\tZwei\t3:05\t\t2004\n"
        "Bj\xF6rn\tSide\t1\t1\tEins\t4:00\tBj\xF6rn\t\n"
        "Other\tSingle\t\t\tOnly\t2:00\t\t1990\n"
        "Bj\xF6rn\tSide\t2\t1\tDrei\t1:02:00\tGuest\t\n"
        "bj\xF6rn \tside\tx\t1\tBad\t1:00\t\t\n";
    const Import::TImportResult result = ReadBytes(tsv, QStringLiteral("tracks.txt"));
    ASSERT_EQ(result.Albums.size(), 2u) << LeftOut(result).toStdString();
    // Rows 2, 3 and 5 form "Side", and row 4 forms "Single". The year 2004 comes from the only row
    // of the album that has one.
    const Import::TImportedAlbum& side = result.Albums[0];
    EXPECT_EQ(side.Values.value(MF::Artist), QStringLiteral("Bj\u00f6rn"));
    EXPECT_EQ(side.Values.value(MF::Title), QStringLiteral("Side"));
    EXPECT_EQ(side.Values.value(MF::Year), QStringLiteral("2004"));
    ASSERT_EQ(side.Discs.size(), 2u);
    // Disc 1 lists Eins before Zwei, following the No column and not the file's order.
    ASSERT_EQ(side.Discs[0].Tracks.size(), 2u);
    EXPECT_EQ(side.Discs[0].Tracks[0].Values.value(MF::Title), QStringLiteral("Eins"));
    EXPECT_EQ(side.Discs[0].Tracks[0].Position, 1);
    EXPECT_EQ(side.Discs[0].Tracks[0].Length, 240);
    // A track artist equal to the album's artist is not stored on the track.
    EXPECT_FALSE(side.Discs[0].Tracks[0].Values.contains(MF::Artist));  // the album's artist
    EXPECT_EQ(side.Discs[0].Tracks[1].Values.value(MF::Title), QStringLiteral("Zwei"));
    ASSERT_EQ(side.Discs[1].Tracks.size(), 1u);
    // "1:02:00" is 3600 + 120 = 3720 seconds.
    EXPECT_EQ(side.Discs[1].Tracks[0].Length, 3720);
    EXPECT_EQ(side.Discs[1].Tracks[0].Values.value(MF::Artist), QStringLiteral("Guest"));
    EXPECT_EQ(result.Albums[1].Values.value(MF::Title), QStringLiteral("Single"));
    ASSERT_EQ(result.Albums[1].Discs.size(), 1u);
    EXPECT_EQ(result.Albums[1].Discs[0].Tracks.size(), 1u);
    EXPECT_EQ(LeftOut(result),
              QStringLiteral("line 6: Disc Number \"x\" in column \"Disc\" is not a disc number from 1 to 99"));

    // Chosen as one row one album, the same rows make an album each.
    Import::TImportOptions options;
    // Both the guess and the track mode are switched off. The same rows then give four albums
    // where they gave two above.
    options.TracksGuess = false;
    options.Tracks = false;
    EXPECT_EQ(ReadBytes(tsv, QStringLiteral("tracks.txt"), options).Albums.size(), 4u);
}

TEST(TableImport, OpenDocumentSheets)
{
    using SheetWriter::TOdsSheet;
    // For each typed cell the expected value comes from the office: attribute, not the shown text.
    // "14.03.19" becomes 2019-03-14, "5.01E+12" becomes all thirteen digits, 0.8 becomes rating
    // 80, and PT00H45M10S becomes 45:10.
    const QString date = QStringLiteral("@<table:table-cell office:value-type=\"date\" office:date-value=\"2019-03-14T10:00:00\"><text:p>14.03.19</text:p></table:table-cell>");
    const QString price = QStringLiteral("@<table:table-cell office:value-type=\"currency\" office:currency=\"EUR\" office:value=\"12.5\"><text:p>12,50 \u20ac</text:p></table:table-cell>");
    const QString percent = QStringLiteral("@<table:table-cell office:value-type=\"percentage\" office:value=\"0.8\"><text:p>80 %</text:p></table:table-cell>");
    // The expected title shows text:s c="2" read as two spaces, the span's text joined inline,
    // paragraphs joined by a line break, and the annotation's text left out.
    const QString spans = QStringLiteral("@<table:table-cell office:value-type=\"string\"><text:p>Songs<text:s text:c=\"2\"/>of <text:span>the</text:span> Night</text:p><text:p>part two</text:p><office:annotation><text:p>a note</text:p></office:annotation></table:table-cell>");
    const QString year = QStringLiteral("@<table:table-cell office:value-type=\"float\" office:value=\"1999\"><text:p>1999</text:p></table:table-cell>");
    const QString barcode = QStringLiteral("@<table:table-cell office:value-type=\"float\" office:value=\"5012345678900\"><text:p>5.01E+12</text:p></table:table-cell>");
    const QString time = QStringLiteral("@<table:table-cell office:value-type=\"time\" office:time-value=\"PT00H45M10S\"><text:p>00:45:10</text:p></table:table-cell>");
    // One cell repeated over two columns fills both Label and Notes with "Same".
    const QString twice = QStringLiteral("@<table:table-cell table:number-columns-repeated=\"2\" office:value-type=\"string\"><text:p>Same</text:p></table:table-cell>");
    // Six empty columns after "Only" fill columns 3 to 8, so "Quill" lands in column 9, Label.
    const QString gap = QStringLiteral("@<table:table-cell table:number-columns-repeated=\"6\"/>");
    // This sheet comes first in the file, so it is the one read when no sheet is named.
    TOdsSheet notes{QStringLiteral("Notes"), {{QStringLiteral("nothing")}}, {}};
    // After the header and two data rows come 1048000 empty padding rows, each of 1024 empty
    // cells. A row repeated twice follows, giving two albums with artist "Twice" and title
    // "Again".
    TOdsSheet albums{QStringLiteral("Albums & more"),
                     {{"Artist", "Album", "Year", "Purchased", "Price", "Rating", "UPC", "Length", "Label", "Notes"},
                      {"Mara", spans, year, date, price, percent, barcode, time, twice},
                      {"Piet", "Only", gap, "Quill"}},
                     {QStringLiteral("<table:table-row table:number-rows-repeated=\"1048000\"><table:table-cell table:number-columns-repeated=\"1024\"/></table:table-row>"),
                      QStringLiteral("<table:table-row table:number-rows-repeated=\"2\"><table:table-cell><text:p>Twice</text:p></table:table-cell><table:table-cell><text:p>Again</text:p></table:table-cell></table:table-row>")}};
    const QByteArray ods = SheetWriter::Ods({notes, albums});
    TTableSource source;
    // Only the first 64 KiB is passed, under a name with no table extension, so the score of 90
    // must come from the content.
    EXPECT_EQ(source.Recognise(ods.left(64 * 1024), QStringLiteral("x.bin")), 90);

    Import::TImportOptions options;
    options.Sheet = QStringLiteral("Albums & more");
    const Import::TImportResult result = ReadBytes(ods, QStringLiteral("list.ods"), options);
    ASSERT_EQ(result.Albums.size(), 4u) << LeftOut(result).toStdString();
    const auto& v = result.Albums[0].Values;
    EXPECT_EQ(v.value(MF::Title), QStringLiteral("Songs  of the Night\npart two"));
    EXPECT_EQ(v.value(MF::Year), QStringLiteral("1999"));
    EXPECT_EQ(v.value(MF::PurchaseDate), QStringLiteral("2019-03-14"));
    EXPECT_EQ(v.value(MF::Price), QStringLiteral("12.50"));
    EXPECT_EQ(v.value(MF::Rating), QStringLiteral("80"));
    EXPECT_EQ(v.value(MF::Barcode), QStringLiteral("5012345678900"));
    EXPECT_EQ(result.Albums[0].NoteLines, QStringList{"Length: 45:10"});
    EXPECT_EQ(v.value(MF::Label), QStringLiteral("Same"));
    EXPECT_EQ(v.value(MF::Notes), QStringLiteral("Same"));
    EXPECT_EQ(result.Albums[1].Values.value(MF::Label), QStringLiteral("Quill"));
    EXPECT_EQ(result.Albums[1].Place, QStringLiteral("row 3 of Albums & more"));
    // The padding rows take no room; the repeated row after them counts them.
    EXPECT_EQ(result.Albums[2].Place, QStringLiteral("row 1048004 of Albums & more"));
    EXPECT_EQ(result.Albums[3].Place, QStringLiteral("row 1048005 of Albums & more"));

    // The first sheet by default; an unknown sheet is refused.
    TTable table;
    QString error;
    ASSERT_TRUE(ReadOds(ods, {}, table, error)) << error.toStdString();
    EXPECT_EQ(table.Sheet, QStringLiteral("Notes"));
    EXPECT_EQ(table.Rows, (std::vector<QStringList>{{"nothing"}}));
    // A named sheet that does not exist fails the read rather than falling back to the first
    // sheet.
    EXPECT_FALSE(ReadOds(ods, QStringLiteral("Gone"), table, error));
    EXPECT_EQ(error, QStringLiteral("has no sheet named \"Gone\""));
}

TEST(TableImport, WorkbookSheets)
{
    using SheetWriter::TXlsxSheet;
    // 43538 is 2019-03-14 from 1900; 0.03136574 of a day is 45:10.
    TXlsxSheet first{QStringLiteral("First"), {{"x"}}};
    // The Piet row places 3 at I3, the Price column, and the first data row places its note at J2.
    // Price then reads "3.00".
    TXlsxSheet albums{QStringLiteral("Albums"),
                      {{"Artist", "Album", "Year", "Purchased", "Valued On", "Rating", "UPC", "Length", "Price",
                        "Comments"},
                       {"Mara", "=i:Songs & Night", "=n:0:1999", "=n:1:43538", "=n:2:43539", "=n:4:0.8",
                        "=n:0:5.0123456789E+12", "=n:3:0.0313657407407407", "=n:0:12.5", "=r:J2:far right"},
                       {"Piet", "Only", "=r:I3:=n:0:3"}}};
    const QByteArray xlsx = SheetWriter::Xlsx({first, albums});
    TTableSource source;
    // As with the OpenDocument file, the zipped workbook is recognised from its content alone.
    EXPECT_EQ(source.Recognise(xlsx.left(64 * 1024), QStringLiteral("x.bin")), 90);

    Import::TImportOptions options;
    options.Sheet = QStringLiteral("Albums");
    Import::TImportResult result = ReadBytes(xlsx, QStringLiteral("list.xlsx"), options);
    // Only the two data rows of the chosen sheet become albums, and the sheet "First" is not read.
    ASSERT_EQ(result.Albums.size(), 2u) << LeftOut(result).toStdString();
    const auto& v = result.Albums[0].Values;
    EXPECT_EQ(v.value(MF::Title), QStringLiteral("Songs & Night"));
    EXPECT_EQ(v.value(MF::Year), QStringLiteral("1999"));
    EXPECT_EQ(v.value(MF::PurchaseDate), QStringLiteral("2019-03-14"));
    EXPECT_EQ(v.value(MF::ValuedOn), QStringLiteral("2019-03-15"));
    EXPECT_EQ(v.value(MF::Rating), QStringLiteral("80"));
    EXPECT_EQ(v.value(MF::Barcode), QStringLiteral("5012345678900"));
    EXPECT_EQ(result.Albums[0].NoteLines, QStringList{"Length: 45:10"});
    EXPECT_EQ(v.value(MF::Price), QStringLiteral("12.50"));
    EXPECT_EQ(v.value(MF::Notes), QStringLiteral("far right"));
    EXPECT_EQ(result.Albums[1].Values.value(MF::Price), QStringLiteral("3.00"));
    EXPECT_EQ(result.Albums[1].Values.value(MF::Artist), QStringLiteral("Piet"));
    EXPECT_EQ(result.Albums[1].Place, QStringLiteral("row 3 of Albums"));

    // The 1904 base, and the serials before 1 March 1900 of the 1900 base.
    TTable table;
    QString error;
    // The extra true argument asks for the 1904 base, where serial 0 is 1 January 1904. 59 days on
    // is 29 February 1904, and 43538 falls 1462 days later than in the 1900 base.
    ASSERT_TRUE(ReadXlsx(SheetWriter::Xlsx({{QStringLiteral("S"), {{"=n:1:43538", "=n:1:59", "=n:1:61"}}}}, true), {},
                         table, error));
    EXPECT_EQ(table.Rows.front(), (QStringList{"2023-03-15", "1904-02-29", "1904-03-02"}));
    // In the 1900 base, serial 60 is the 29 February 1900 that never existed. So 59 and 61 are
    // consecutive days: 28 February and 1 March.
    ASSERT_TRUE(ReadXlsx(SheetWriter::Xlsx({{QStringLiteral("S"), {{"=n:1:59", "=n:1:61"}}}}), {}, table, error));
    EXPECT_EQ(table.Rows.front(), (QStringList{"1900-02-28", "1900-03-01"}));
    // Sheets lists every sheet name in the workbook, here only "S".
    EXPECT_EQ(table.Sheets, (QStringList{"S"}));
}

TEST(TableImport, HostileSheetsStayBounded)
{
    // A row of text repeated a billion times, and a cell far to the right.
    SheetWriter::TOdsSheet repeated{QStringLiteral("S"), {},
                                    {QStringLiteral("<table:table-row table:number-rows-repeated=\"1000000000\"><table:table-cell table:number-columns-repeated=\"1000000\"><text:p>x</text:p></table:table-cell></table:table-row>")}};
    TTable table;
    QString error;
    EXPECT_FALSE(ReadOds(SheetWriter::Ods({repeated}), {}, table, error));
    EXPECT_EQ(error, QStringLiteral("holds more than %1 cells").arg(MaxCells));
    // Runs of spaces written as counts, in repeated cells of repeated rows.
    QString spaces;
    // Each cell holds "x" plus 65 runs of 1000 spaces, 65001 characters. Over 512 cells and 4 rows
    // that is about 133 million characters, from a small file.
    for (int i = 0; i < 65; ++i)
        spaces += QStringLiteral("<text:s text:c=\"1000\"/>");
    SheetWriter::TOdsSheet wide{QStringLiteral("S"), {},
                                {QStringLiteral("<table:table-row table:number-rows-repeated=\"4\"><table:table-cell table:number-columns-repeated=\"512\"><text:p>x%1</text:p></table:table-cell></table:table-row>").arg(spaces)}};
    EXPECT_FALSE(ReadOds(SheetWriter::Ods({wide}), {}, table, error));
    EXPECT_EQ(error, QStringLiteral("holds more than %1 characters of text").arg(MaxCharacters));
    // A failed read leaves the table without rows, even though the previous table object was
    // reused.
    EXPECT_TRUE(table.Rows.empty());
    // XFD is the last column a workbook can have. The cell beyond MaxColumns is dropped with a
    // warning, while the read itself succeeds and keeps "a".
    ASSERT_TRUE(ReadXlsx(SheetWriter::Xlsx({{QStringLiteral("S"), {{"a", "=r:XFD1:far"}}}}), {}, table, error));
    EXPECT_EQ(table.Rows.front(), QStringList{"a"});
    EXPECT_EQ(table.Warnings, QStringList{QStringLiteral("Cells beyond column %1 were left out.").arg(MaxColumns)});
    // Damaged XML, a zip without a sheet, binary bytes.
    EXPECT_FALSE(ReadTable(SheetWriter::Zip({{QStringLiteral("content.xml"), "<a><b></a>"}}), {}, {}, table, error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("has a damaged content.xml"))) << error.toStdString();
    EXPECT_FALSE(ReadTable(SheetWriter::Zip({{QStringLiteral("x.txt"), "x"}}), {}, {}, table, error));
    EXPECT_EQ(error, QStringLiteral("is an archive that holds no spreadsheet"));
    // The embedded NUL byte makes the text unreadable as a table, while the same bytes without it
    // would parse.
    EXPECT_FALSE(ReadTable(QByteArray("a,b\0c", 5), {}, {}, table, error));
}

TEST(TableImport, ColumnsRememberedPerHeaderSet)
{
    TTempFolder folder;
    TSettingsStore store(folder.Path(QStringLiteral("Music.ini")));
    const QStringList names{"Artist", "Album", "Misc"};
    // Nothing is remembered yet for this header set.
    EXPECT_TRUE(RememberedFields(store, names).isEmpty());
    RememberFields(store, names, {MF::Artist, MF::Title, MF::Notes});
    // The lookup ignores case and surrounding spaces in the header names. A set with one column
    // fewer is a different set and finds nothing.
    EXPECT_EQ(RememberedFields(store, {"artist", " Album", "MISC"}), (QList<int>{MF::Artist, MF::Title, MF::Notes}));
    EXPECT_TRUE(RememberedFields(store, {"Artist", "Album"}).isEmpty());
    // Overwrites the first stored entry in the section with other text. The lookup then returns
    // nothing rather than that list.
    store.WriteString(QStringLiteral("Import\\Spreadsheet Columns"),
                      store.KeyNames(QStringLiteral("Import\\Spreadsheet Columns")).value(0), QStringLiteral("5,3,99999"));
    EXPECT_TRUE(RememberedFields(store, names).isEmpty());
}

TEST(TableImport, RecognisedAndRegistered)
{
    TTableSource source;
    // A .csv name with comma text scores 50, and tab text under .txt scores 20. An executable's
    // header scores 0 even under a .csv name, as does a zip holding no sheet.
    EXPECT_EQ(source.Recognise("a,b\n1,2\n", QStringLiteral("list.csv")), 50);
    EXPECT_EQ(source.Recognise("a\tb\n1\t2\n", QStringLiteral("list.txt")), 20);
    EXPECT_EQ(source.Recognise(QByteArray("\x7F" "ELF\0\0", 6), QStringLiteral("list.csv")), 0);
    EXPECT_EQ(source.Recognise("PK\x03\x04junk", QStringLiteral("photos.zip")), 0);
    // The table source must be registered under the kind "table".
    ASSERT_NE(Import::SourceOfKind(QStringLiteral("table")), nullptr);
    Import::TImportResult result;
    // A missing file makes Read fail and fill in the error text.
    EXPECT_FALSE(source.Read(QStringLiteral("/nonexistent/list.csv"), {}, result));
    EXPECT_FALSE(result.Error.isEmpty());
}
