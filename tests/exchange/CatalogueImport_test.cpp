// Imports of other catalogue programs' files: Tellico (.tc archives and
// plain XML) and GCstar music collections, read into album records.

#include "Music/cMusicData.h"
#include "exchange/cCatalogueXml.h"
#include "exchange/cGcstarImport.h"
#include "exchange/cImportSource.h"
#include "exchange/cTellicoImport.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

using namespace MusicField;

namespace {

// Zips files (name -> bytes) into archive with Python's zipfile, an
// implementation we did not write.
void Zip(const QString& archive, const QList<std::pair<QString, QByteArray>>& files, const TTempFolder& folder)
{
    // The script takes pairs of archive name and file path after the archive path and deflates
    // each file under its name; each body is first written to the temp folder as partN.
    QStringList args{QStringLiteral("-c"),
                     QStringLiteral("import sys, zipfile\n"
                                    "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
                                    "for i in range(2, len(sys.argv), 2): z.write(sys.argv[i + 1], sys.argv[i])\n"
                                    "z.close()\n"),
                     archive};
    int n = 0;
    // n gives each part its own file, so no part overwrites another before python reads them.
    for (const auto& [name, bytes] : files) {
        args << name << folder.Write(QStringLiteral("part%1").arg(n++), bytes);
    }
    QProcess python;
    python.start(QStringLiteral("python3"), args);
    // A failed ASSERT returns only from this helper, so the calling test carries on and fails at
    // its own checks.
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}

// When no source has this kind, a failure is recorded and an empty result is returned, so the
// test's own checks fail as well.
Import::TImportResult ReadWith(const char* kind, const QString& path)
{
    Import::TImportResult result;
    Import::TImportSource* source = Import::SourceOfKind(QString::fromLatin1(kind));
    EXPECT_NE(source, nullptr);
    if (source)
        source->Read(path, Import::TImportOptions(), result);
    return result;
}

// Gives the track titles in order, with an empty string where a track has no title value.
QStringList TrackTitles(const Import::TImportedDisc& disc)
{
    QStringList titles;
    for (const auto& track : disc.Tracks)
        titles << track.Values.value(Title);
    return titles;
}

// Gives each left-out item as "Place: Reason", so that failure messages show every reason.
QStringList Reasons(const Import::TImportResult& result)
{
    QStringList reasons;
    for (const auto& left : result.LeftOut)
        reasons << left.Place + QStringLiteral(": ") + left.Reason;
    return reasons;
}

// A music collection as Tellico writes it: field definitions (two of them
// of our own: a second disc's tracks and a condition), two entries, the
// first with its cover in the archive, the second with an embedded one, and
// a loan of the first.
QByteArray TellicoXml(const QByteArray& embeddedCover)
{
    // The embedded cover is spliced in between the two raw strings. With the Rating field's
    // maximum of 5, the entry's 4 is expected to read as 80, and track2 holds a second disc's
    // three-column rows.
    return QByteArray(R"~(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE tellico PUBLIC "-//Robby Stephenson/DTD Tellico V11.0//EN" "http://periapsis.org/tellico/dtd/v11/tellico.dtd">
<tellico xmlns="http://periapsis.org/tellico/" syntaxVersion="11">
 <collection title="My Music" type="4">
  <fields>
   <field name="_default"/>
   <field flags="0" title="Tracks (second disc)" category="Tracks (second disc)" format="4" type="8" name="track2">
    <prop name="columns">3</prop>
   </field>
   <field flags="2" title="Condition" category="Personal" format="4" type="3" name="condition"/>
   <field flags="0" title="Rating" category="Personal" format="4" type="14" name="rating">
    <prop name="maximum">5</prop>
   </field>
  </fields>
  <entry id="7">
   <title>Glass Harbour</title>
   <artists><artist>Mara Hollow</artist></artists>
   <labels><label>Quill Music</label><label>Hot Cakes</label></labels>
   <year>1999</year>
   <genres><genre>Folk</genre><genre>Ambient</genre></genres>
   <medium>Compact Disc</medium>
   <tracks>
    <track><column>Low Tide</column><column>Mara Hollow</column><column>3:45</column></track>
    <track><column>Lanterns</column><column>Ida Crane</column><column>1:02:03</column></track>
   </tracks>
   <track2s>
    <track2><column>Undertow</column><column></column><column>4:10</column></track2>
   </track2s>
   <rating>4</rating>
   <comments>Signed copy.&lt;br/&gt;Sleeve worn.</comments>
   <pur_date>2004-05-06</pur_date>
   <pur_price>$12.99</pur_price>
   <gift>true</gift>
   <loaned>true</loaned>
   <keywords><keyword>winter</keyword><keyword>quiet</keyword></keywords>
   <condition>Very good</condition>
   <cover>f00d.jpeg</cover>
   <id>7</id>
   <cdate calendar="gregorian"><year>2006</year><month>04</month><day>18</day></cdate>
  </entry>
  <entry id="8">
   <title>Second &amp; Last</title>
   <artists><artist>Ida Crane</artist><artist>Mara Hollow</artist></artists>
   <medium>Vinyl</medium>
   <pur_price>12,50 &#8364;</pur_price>
   <cover>beef.png</cover>
  </entry>
  <images>
   <image format="JPEG" id="f00d.jpeg" width="8" height="8"/>
   <image format="PNG" id="beef.png" width="8" height="8">)~") +
           embeddedCover + QByteArray(R"~(</image>
  </images>
  <borrowers>
   <borrower name="Jo Marsh" uid="abc">
    <loan uid="l1" entryRef="7" loanDate="2024-02-01" dueDate="2024-03-01" calendar="true">back by March</loan>
   </borrower>
  </borrowers>
 </collection>
</tellico>
)~");
}

} // namespace

TEST(CatalogueXmlTest, ValuesAreReadAsPeopleTypeThem)
{
    using namespace CatalogueXml;
    // Lengths take plain seconds, m:ss or h:mm:ss, with surrounding space trimmed; 1:02:03 is 3600
    // + 120 + 3 = 3723. Seconds or minutes past 59, text, empty input and 999 hours all give -1.
    const std::pair<const char*, int> lengths[] = {
        {"3:45", 225}, {"03:05", 185}, {"1:02:03", 3723}, {"245", 245}, {" 0:59 ", 59},
        {"3:75", -1},  {"1:75:00", -1}, {"abc", -1},      {"", -1},      {"999:00:00", -1}};
    for (const auto& [text, seconds] : lengths)
        EXPECT_EQ(LengthSeconds(QString::fromLatin1(text)), seconds) << text;

    // Year-first dates read either way, time part dropped. A day-first form such as 06/05/2004
    // reads as 6 May only when dayFirst is set and is refused otherwise; impossible dates and
    // month names give an empty string.
    const std::tuple<const char*, bool, const char*> dates[] = {
        {"2004-05-06", false, "2004-05-06"}, {"2004/5/6", false, "2004-05-06"},
        {"2004-05-06T10:00:00", false, "2004-05-06"}, {"06/05/2004", true, "2004-05-06"},
        {"06.05.2004", true, "2004-05-06"}, {"06/05/2004", false, ""},
        {"31/02/2004", true, ""}, {"2004-13-01", false, ""}, {"May 2004", true, ""}};
    for (const auto& [text, dayFirst, iso] : dates)
        EXPECT_EQ(IsoDate(QString::fromLatin1(text), dayFirst), QString::fromLatin1(iso)) << text;

    // Amounts drop currency signs and codes and take a comma or a point as the decimal mark. 1,234
    // reads as a thousands group and 12,5 as a decimal, while words or two numbers give an empty
    // string.
    const std::pair<const char*, const char*> amounts[] = {
        {"12.99", "12.99"},       {"$12.99", "12.99"},      {"12,50 EUR", "12.50"}, {"1.234,50 \xe2\x82\xac", "1234.50"},
        {"$1,234.50", "1234.50"}, {"1,234", "1234.00"},     {"12,5", "12.50"},      {"USD 7", "7.00"},
        {"-3.10", "-3.10"},       {"1 234,00 kr", "1234.00"}, {"about twelve", ""},  {"12 or 13", ""},
        {"", ""}};
    for (const auto& [text, amount] : amounts)
        EXPECT_EQ(Amount(QString::fromUtf8(text)), QString::fromLatin1(amount)) << text;

    // A year needs exactly four digits, standing alone or within a date; two or five digits give
    // nothing.
    const std::pair<const char*, const char*> years[] = {
        {"1999", "1999"}, {"1999-04-01", "1999"}, {"12/03/1999", "1999"}, {"99", ""}, {"19999", ""}, {"", ""}};
    for (const auto& [text, year] : years)
        EXPECT_EQ(YearOf(QString::fromLatin1(text)), QString::fromLatin1(year)) << text;
}

TEST(TellicoImportTest, ArchiveGivesAlbumsWithDiscsCoversLoansAndNotes)
{
    TTempFolder folder;
    // The archived cover is a JPEG and the embedded one a red PNG, so each album's bytes can be
    // told apart.
    const QByteArray jpeg = Encoded(QImage(8, 8, QImage::Format_RGB32), "JPG");
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QByteArray png = Encoded(red, "PNG");
    const QString archive = folder.Path(QStringLiteral("music.tc"));
    Zip(archive, {{QStringLiteral("tellico.xml"), TellicoXml(png.toBase64())}, {QStringLiteral("images/f00d.jpeg"), jpeg}},
        folder);

    Import::TImportSource* source = Import::SourceOfKind(QStringLiteral("tellico"));
    ASSERT_NE(source, nullptr);
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Recognise sees only the first 64 KiB of the file and scores this Tellico archive at 100.
    EXPECT_EQ(source->Recognise(file.read(65536), archive), 100);
    EXPECT_EQ(Import::Recognise(archive), source);

    const Import::TImportResult result = ReadWith("tellico", archive);
    ASSERT_TRUE(result.Error.isEmpty()) << result.Error.toStdString();
    ASSERT_EQ(result.Albums.size(), 2u);

    const Import::TImportedAlbum& first = result.Albums[0];
    EXPECT_EQ(first.Place, QStringLiteral("entry 7"));
    // Labels and genres join with a semicolon, and Compact Disc becomes CD. The br tag in the
    // comment becomes a CR LF line break, and the loan of entry 7 fills the borrower and both
    // dates.
    const QMap<int, QString> expected = {
        {Title, QStringLiteral("Glass Harbour")}, {Artist, QStringLiteral("Mara Hollow")},
        {Label, QStringLiteral("Quill Music; Hot Cakes")}, {Year, QStringLiteral("1999")},
        {Genre, QStringLiteral("Folk; Ambient")}, {Format, QStringLiteral("CD")}, {Rating, QStringLiteral("80")},
        {Notes, QStringLiteral("Signed copy.\r\nSleeve worn.")}, {PurchaseDate, QStringLiteral("2004-05-06")},
        {Price, QStringLiteral("12.99")}, {LoanedTo, QStringLiteral("Jo Marsh")},
        {LoanedOn, QStringLiteral("2024-02-01")}, {Due, QStringLiteral("2024-03-01")}};
    EXPECT_EQ(first.Values, expected);
    // Fields without a home are kept by their titles; the entry's id and dates are not.
    EXPECT_EQ(first.NoteLines, (QStringList{QStringLiteral("Gift: Yes"), QStringLiteral("Keywords: winter; quiet"),
                                            QStringLiteral("Condition: Very good"),
                                            QStringLiteral("Loan note: back by March")}));
    ASSERT_EQ(first.Discs.size(), 2u);
    EXPECT_EQ(TrackTitles(first.Discs[0]), (QStringList{QStringLiteral("Low Tide"), QStringLiteral("Lanterns")}));
    EXPECT_EQ(TrackTitles(first.Discs[1]), QStringList{QStringLiteral("Undertow")});
    // 3:45 is 225 seconds, 1:02:03 is 3723, and the second disc's 4:10 is 250.
    EXPECT_EQ(first.Discs[0].Tracks[0].Length, 225);
    EXPECT_EQ(first.Discs[0].Tracks[1].Length, 3723);
    EXPECT_EQ(first.Discs[1].Tracks[0].Length, 250);
    // A track by the album's artist inherits it; another artist is the track's.
    EXPECT_FALSE(first.Discs[0].Tracks[0].Values.contains(Artist));
    EXPECT_EQ(first.Discs[0].Tracks[1].Values.value(Artist), QStringLiteral("Ida Crane"));
    // The first cover comes byte for byte from images/f00d.jpeg in the archive.
    EXPECT_EQ(first.CoverBytes, jpeg);

    const Import::TImportedAlbum& second = result.Albums[1];
    EXPECT_EQ(second.Values.value(Title), QStringLiteral("Second & Last"));
    // Several artists join like labels, and a price with a comma decimal and a currency sign reads
    // as 12.50.
    EXPECT_EQ(second.Values.value(Artist), QStringLiteral("Ida Crane; Mara Hollow"));
    EXPECT_EQ(second.Values.value(Format), QStringLiteral("Vinyl"));
    EXPECT_EQ(second.Values.value(Price), QStringLiteral("12.50"));
    // The only loan refers to entry 7, so this album has no borrower.
    EXPECT_FALSE(second.Values.contains(LoanedTo));
    EXPECT_TRUE(second.Discs.empty());
    EXPECT_EQ(second.CoverBytes, png);
    // Every value of both entries found a place, so nothing is left out.
    EXPECT_TRUE(result.LeftOut.empty()) << Reasons(result).join(QLatin1Char('\n')).toStdString();
}

TEST(TellicoImportTest, PlainXmlOfOldAndNewFormsIsRead)
{
    TTempFolder folder;
    // No field definitions: the default titles name what has no home. Rows
    // kept as "title::artist::length" (old files), a purchase date as a date
    // element, a loaned mark without a loan, a cover Tellico keeps elsewhere,
    // and a rating out of ten.
    const QString path = folder.Write(QStringLiteral("music.xml"), R"~(<?xml version="1.0" encoding="UTF-8"?>
<tellico syntaxVersion="7">
 <collection title="Old" type="4">
  <fields>
   <field title="Stars" type="14" name="rating"><prop name="maximum">10</prop></field>
   <field title="Sleeve" type="10" name="sleeve"/>
  </fields>
  <entry id="1">
   <title>Quiet Rooms</title>
   <artists><artist>Ida Crane</artist></artists>
   <year>circa 1970</year>
   <tracks><track>One::Ida Crane::2:00</track><track>Two::Guest::9:99</track></tracks>
   <pur_date><year>2003</year><month>2</month><day>1</day></pur_date>
   <pur_price>a gift</pur_price>
   <loaned>true</loaned>
   <rating>7</rating>
   <cover>missing.png</cover>
   <sleeve>sleeve.png</sleeve>
   <mood>calm</mood>
  </entry>
 </collection>
</tellico>
)~");
    const Import::TImportResult result = ReadWith("tellico", path);
    ASSERT_TRUE(result.Error.isEmpty()) << result.Error.toStdString();
    ASSERT_EQ(result.Albums.size(), 1u);
    const Import::TImportedAlbum& album = result.Albums[0];
    // A rating of 7 out of the field's maximum of 10 reads as 70.
    EXPECT_EQ(album.Values.value(Rating), QStringLiteral("70"));
    // A purchase date given as year, month and day elements becomes 2003-02-01.
    EXPECT_EQ(album.Values.value(PurchaseDate), QStringLiteral("2003-02-01"));
    EXPECT_FALSE(album.Values.contains(Year));
    EXPECT_FALSE(album.Values.contains(Price));
    // Values that do not parse and fields without a home become note lines. They go under their
    // field's title, or under the element name, as mood does, where no field defines one.
    EXPECT_EQ(album.NoteLines, (QStringList{QStringLiteral("Year: circa 1970"), QStringLiteral("Purchase Price: a gift"),
                                            QStringLiteral("mood: calm"), QStringLiteral("Loaned: Yes")}));
    ASSERT_EQ(album.Discs.size(), 1u);
    EXPECT_EQ(TrackTitles(album.Discs[0]), (QStringList{QStringLiteral("One"), QStringLiteral("Two")}));
    // Old rows are split as title::artist::length, so 2:00 gives 120 seconds, while 9:99 is no
    // length and is reported.
    EXPECT_EQ(album.Discs[0].Tracks[0].Length, 120);
    EXPECT_EQ(album.Discs[0].Tracks[1].Values.value(Artist), QStringLiteral("Guest"));
    EXPECT_TRUE(album.CoverBytes.isEmpty());
    const QString reasons = Reasons(result).join(QLatin1Char('\n'));
    EXPECT_TRUE(reasons.contains(QStringLiteral("\"9:99\" of \"Two\" is not a length"))) << reasons.toStdString();
    // The cover names an image that is not in the file, and the image field Sleeve is not
    // imported. Both go to LeftOut rather than to the error.
    EXPECT_TRUE(reasons.contains(QStringLiteral("\"missing.png\" is not in the file"))) << reasons.toStdString();
    EXPECT_TRUE(reasons.contains(QStringLiteral("image of \"Sleeve\" is not imported"))) << reasons.toStdString();
}

TEST(TellicoImportTest, CollectionsOfOtherKindsAndOtherFilesAreRefused)
{
    TTempFolder folder;
    const QString books = folder.Write(QStringLiteral("books.xml"), R"~(<?xml version="1.0" encoding="UTF-8"?>
<tellico xmlns="http://periapsis.org/tellico/" syntaxVersion="11">
 <collection title="My Books" type="2">
  <entry id="1"><title>A Book</title></entry>
 </collection>
</tellico>
)~");
    Import::TImportResult result = ReadWith("tellico", books);
    EXPECT_TRUE(result.Albums.empty());
    // Collection type 2 is refused with a reason instead of being read as albums.
    EXPECT_EQ(result.Error, QStringLiteral("is a Tellico book collection: only music collections can be imported"));
    // It is still a Tellico file: the import that reads it says why it refuses it.
    EXPECT_EQ(Import::Recognise(books), Import::SourceOfKind(QStringLiteral("tellico")));

    const std::pair<const char*, const char*> others[] = {
        {"other.xml", "<?xml version=\"1.0\"?><catalogue><album/></catalogue>"},
        {"empty.tc", ""},
        {"text.tc", "not xml at all"},
    };
    // Another XML root, an empty file and plain text each fail with an error and give no albums.
    for (const auto& [name, bytes] : others) {
        const QString path = folder.Write(QString::fromLatin1(name), bytes);
        result = ReadWith("tellico", path);
        EXPECT_FALSE(result.Error.isEmpty()) << name;
        EXPECT_TRUE(result.Albums.empty()) << name;
    }
    // A zip archive without tellico.xml.
    const QString zip = folder.Path(QStringLiteral("other.tc"));
    // A zip without tellico.xml is refused, and the error names the missing file.
    Zip(zip, {{QStringLiteral("content.xml"), QByteArray("<a/>")}}, folder);
    result = ReadWith("tellico", zip);
    EXPECT_TRUE(result.Error.contains(QStringLiteral("without tellico.xml"))) << result.Error.toStdString();
}

TEST(TellicoImportTest, HostileFilesAreBounded)
{
    // An internal entity that doubles ten times over: the reader stops it.
    QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE tellico [\n<!ENTITY a0 \"xxxxxxxxxxxxxxxx\">\n";
    // Each entity doubles the one before, so a30 would expand 16 characters 2^30 times, about 17
    // billion characters.
    for (int i = 1; i <= 30; ++i)
        bomb += QStringLiteral("<!ENTITY a%1 \"&a%2;&a%2;\">\n").arg(i).arg(i - 1).toUtf8();
    bomb += "]>\n<tellico><collection type=\"4\"><entry id=\"1\"><title>&a30;</title></entry></collection></tellico>";
    Import::TImportResult result;
    Tellico::ReadBytes(bomb, result);
    // The read may fail outright or only warn; either way no title may exceed
    // EntityExpansionLimit.
    EXPECT_TRUE(!result.Error.isEmpty() || !result.Warnings.isEmpty());
    for (const auto& album : result.Albums)
        EXPECT_LE(album.Values.value(Title).size(), CatalogueXml::EntityExpansionLimit);

    // A value longer than a value may be is cut and told; damage after an entry keeps the entry.
    const QByteArray longTitle(Import::MaxTextLength + 10, 'a');
    // Emptying the result means each case counts only its own albums, reasons and warnings.
    result = {};
    // The title is MaxTextLength + 10 characters, and the input ends inside entry 2. Entry 1 is
    // kept with its title cut and one LeftOut, and the damage gives one warning while entry 2 is
    // dropped.
    ASSERT_TRUE(Tellico::ReadBytes("<tellico><collection type=\"4\"><entry id=\"1\"><title>" + longTitle +
                                       "</title></entry><entry id=\"2\"><title>Cut off",
                                   result));
    ASSERT_EQ(result.Albums.size(), 1u);
    EXPECT_EQ(result.Albums[0].Values.value(Title).size(), Import::MaxTextLength);
    ASSERT_EQ(result.LeftOut.size(), 1u);
    EXPECT_EQ(result.LeftOut[0].Place, QStringLiteral("entry 1"));
    ASSERT_EQ(result.Warnings.size(), 1u);
    EXPECT_TRUE(result.Warnings[0].contains(QStringLiteral("damaged"))) << result.Warnings[0].toStdString();

    // An embedded cover that is no base64 is left out, the album kept.
    result = {};
    // The embedded image is not base64, so the cover is dropped with a damaged reason and the
    // album stays.
    ASSERT_TRUE(Tellico::ReadBytes("<tellico><collection type=\"4\"><entry id=\"1\"><title>T</title><cover>c</cover>"
                                   "</entry><images><image id=\"c\">!!not base64!!</image></images></collection></tellico>",
                                   result));
    ASSERT_EQ(result.Albums.size(), 1u);
    EXPECT_TRUE(result.Albums[0].CoverBytes.isEmpty());
    ASSERT_EQ(result.LeftOut.size(), 1u);
    EXPECT_TRUE(result.LeftOut[0].Reason.contains(QStringLiteral("damaged")));

    // Neither is a cover larger than a cover may be.
    result = {};
    // MaxImageSize + 3 bytes, base64-encoded, decode to more than a cover may hold.
    ASSERT_TRUE(Tellico::ReadBytes("<tellico><collection type=\"4\"><entry id=\"1\"><title>T</title><cover>c</cover>"
                                   "</entry><images><image id=\"c\">" +
                                       QByteArray(Import::MaxImageSize + 3, 'x').toBase64() +
                                       "</image></images></collection></tellico>",
                                   result));
    ASSERT_EQ(result.Albums.size(), 1u);
    EXPECT_TRUE(result.Albums[0].CoverBytes.isEmpty());
    ASSERT_EQ(result.LeftOut.size(), 1u);
    EXPECT_TRUE(result.LeftOut[0].Reason.contains(QStringLiteral("larger than"))) << result.LeftOut[0].Reason.toStdString();
}

TEST(GcstarImportTest, MusicCollectionGivesAlbumsWithTracksLoansAndCoversBesideTheFile)
{
    TTempFolder folder;
    const QByteArray jpeg = Encoded(QImage(8, 8, QImage::Format_RGB32), "JPG");
    // Covers are looked for beside the collection, which puts music_pictures/glass.jpg and
    // quiet.jpg next to music.gcs, while secret.jpg lies in a separate temp folder.
    QDir(folder.Root()).mkpath(QStringLiteral("music_pictures"));
    folder.Write(QStringLiteral("music_pictures/glass.jpg"), jpeg);  // where GCstar keeps covers beside a collection
    folder.Write(QStringLiteral("quiet.jpg"), jpeg);
    TTempFolder elsewhere;
    const QString outside = elsewhere.Write(QStringLiteral("secret.jpg"), jpeg);

    // The items count says 3 but four items follow, and all four are read. Item 3's cover points
    // into the other folder, and item 4's climbs out with ../.
    const QString path = folder.Write(QStringLiteral("music.gcs"), (R"~(<?xml version="1.0" encoding="UTF-8"?>
<collection type="GCmusics" items="3" version="1.7.3">
 <information><maxId>3</maxId></information>
 <item id="1" title="Glass Harbour" artist="Mara Hollow" cover="/home/someone/.local/share/gcstar/music_pictures/glass.jpg"
  release="12/03/1999" label="Quill Music" format="CD" composer="Ida Crane" producer="Jo Marsh" origin="Norway"
  added="06/05/2004" rating="8" borrower="Ann Lee" lendDate="01/02/2024" favourite="1" web="http://example.invalid/x"
  location="Shelf 2" running="42">
  <genre><line><col>Folk</col></line><line><col>Ambient</col></line></genre>
  <tracks>
   <line><col>1</col><col>Low Tide</col><col>3:45</col></line>
   <line><col>2</col><col>Lanterns</col><col>4:01</col></line>
  </tracks>
  <comment>Signed &amp; numbered.</comment>
 </item>
 <item id="2" title="Quiet Rooms" artist="Ida Crane" cover="quiet.jpg" release="1970" borrower="none" rating="0"
  composer="Old Hand">
 </item>
 <item id="3" title="Elsewhere" cover=")~" + outside.toUtf8() + R"~(" format="Vinyle">
 </item>
 <item id="4" title="Up" cover="../secret.jpg"/>
</collection>
)~"));
    Import::TImportSource* source = Import::SourceOfKind(QStringLiteral("gcstar"));
    ASSERT_NE(source, nullptr);
    // Recognise picks GCstar for this file.
    EXPECT_EQ(Import::Recognise(path), source);

    const Import::TImportResult result = ReadWith("gcstar", path);
    ASSERT_TRUE(result.Error.isEmpty()) << result.Error.toStdString();
    ASSERT_EQ(result.Albums.size(), 4u);

    const Import::TImportedAlbum& first = result.Albums[0];
    // The release 12/03/1999 gives the year 1999 and is also kept whole as a note. added
    // 06/05/2004 reads day first as 2004-05-06, a rating of 8 reads as 80, and lendDate gives
    // LoanedOn.
    const QMap<int, QString> expected = {
        {Title, QStringLiteral("Glass Harbour")},   {Artist, QStringLiteral("Mara Hollow")},
        {Year, QStringLiteral("1999")},              {Label, QStringLiteral("Quill Music")},
        {Format, QStringLiteral("CD")},              {Producer, QStringLiteral("Jo Marsh")},
        {PurchaseDate, QStringLiteral("2004-05-06")}, {Rating, QStringLiteral("80")},
        {Genre, QStringLiteral("Folk; Ambient")},    {Notes, QStringLiteral("Signed & numbered.")},
        {Location, QStringLiteral("Shelf 2")},       {LoanedTo, QStringLiteral("Ann Lee")},
        {LoanedOn, QStringLiteral("2024-02-01")}};
    EXPECT_EQ(first.Values, expected);
    EXPECT_EQ(first.NoteLines, (QStringList{QStringLiteral("Release: 12/03/1999"), QStringLiteral("Origin: Norway"),
                                            QStringLiteral("Favourite: Yes"), QStringLiteral("Web: http://example.invalid/x"),
                                            QStringLiteral("Running: 42")}));
    ASSERT_EQ(first.Discs.size(), 1u);
    ASSERT_EQ(first.Discs[0].Tracks.size(), 2u);
    // Track rows hold position, title and length, with 4:01 being 241 seconds; the album's
    // composer becomes each track's Songwriter.
    EXPECT_EQ(first.Discs[0].Tracks[1].Position, 2);
    EXPECT_EQ(first.Discs[0].Tracks[1].Values.value(Title), QStringLiteral("Lanterns"));
    EXPECT_EQ(first.Discs[0].Tracks[1].Length, 241);
    EXPECT_EQ(first.Discs[0].Tracks[1].Values.value(Songwriter), QStringLiteral("Ida Crane"));
    // Item 1's cover path lies outside the folder, yet the expected cover is the same-named file
    // in music_pictures. Paths are compared in canonical form, so links in the temp folder's path
    // do not matter.
    EXPECT_EQ(first.CoverPath, QFileInfo(folder.Path(QStringLiteral("music_pictures/glass.jpg"))).canonicalFilePath());

    const Import::TImportedAlbum& second = result.Albums[1];
    EXPECT_EQ(second.Values.value(Year), QStringLiteral("1970"));
    // A borrower of none means no loan and a rating of 0 means no rating, and with no tracks the
    // composer stays a note.
    EXPECT_FALSE(second.Values.contains(LoanedTo));
    EXPECT_FALSE(second.Values.contains(Rating));
    EXPECT_EQ(second.NoteLines, QStringList{QStringLiteral("Composer: Old Hand")});
    EXPECT_EQ(second.CoverPath, QFileInfo(folder.Path(QStringLiteral("quiet.jpg"))).canonicalFilePath());

    // Covers outside the collection's folder are not taken.
    EXPECT_EQ(result.Albums[2].Values.value(Format), QStringLiteral("Vinyl"));
    // Vinyle is read as Vinyl. The absolute path of item 3 and the ../ path of item 4 both lead
    // out of the folder, so neither cover is taken and each is reported.
    EXPECT_TRUE(result.Albums[2].CoverPath.isEmpty());
    EXPECT_TRUE(result.Albums[3].CoverPath.isEmpty());
    ASSERT_EQ(result.LeftOut.size(), 2u) << Reasons(result).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(result.LeftOut[0].Place, QStringLiteral("item 3"));
    EXPECT_TRUE(result.LeftOut[0].Reason.contains(QStringLiteral("not beside the collection file")));
    EXPECT_EQ(result.LeftOut[1].Place, QStringLiteral("item 4"));
}

TEST(GcstarImportTest, CollectionsOfOtherKindsAreRefused)
{
    TTempFolder folder;
    const QString books = folder.Write(QStringLiteral("books.gcs"),
                                       "<?xml version=\"1.0\"?>\n<collection type=\"GCbooks\" items=\"1\">"
                                       "<item id=\"1\" title=\"A Book\"/></collection>");
    // A books collection is still recognised as GCstar, so the refusal can come with its reason.
    EXPECT_EQ(Import::Recognise(books), Import::SourceOfKind(QStringLiteral("gcstar")));
    Import::TImportResult result = ReadWith("gcstar", books);
    EXPECT_TRUE(result.Albums.empty());
    EXPECT_EQ(result.Error, QStringLiteral("is a GCstar collection of books: only music collections (GCmusics) can be imported"));

    const QString other = folder.Write(QStringLiteral("other.gcs"), "<?xml version=\"1.0\"?><tellico/>");
    result = ReadWith("gcstar", other);
    // A file with another root element is no GCstar collection at all.
    EXPECT_EQ(result.Error, QStringLiteral("is not a GCstar collection"));
}

TEST(TellicoImportTest, ProgressIsToldAndACancelStopsTheRead)
{
    QByteArray xml = "<tellico><collection type=\"4\">";
    for (int i = 1; i <= 50; ++i)
        xml += QStringLiteral("<entry id=\"%1\"><title>T%1</title></entry>").arg(i).toUtf8();
    xml += "</collection></tellico>";
    int calls = 0;
    Import::TImportResult result;
    // The callback returns false on its tenth call. The read still returns true, marks the result
    // as cancelled and keeps the ten albums read by then.
    ASSERT_TRUE(Tellico::ReadBytes(xml, result, [&](qint64 done, qint64 total) {
        // done never passes total.
        EXPECT_LE(done, total);
        return ++calls < 10;
    }));
    EXPECT_TRUE(result.Cancelled);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(result.Albums.size(), 10u);
}
