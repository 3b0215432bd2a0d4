// Imported records into albums: every kind of value from its text form, values
// that are not in their form, discs and tracks, notes, covers; the records of
// an album and back; the dry run's JSON; the kinds that wrap the importers
// that came before (what a file is, and that they import what they always did).

#include "Music/LegacyWriter.h"
#include "Music/MusicFixture.h"
#include "exchange/cCdPlayer.h"
#include "exchange/cDiscogsImport.h"
#include "exchange/cImportSource.h"
#include "platform/cFloatCodec.h"
#include "shell/cGeneral.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace Import;

namespace {

// The tests import into the root that MusicFixture provides, so every album added here goes into
// one collection, and indexes and Album(n) positions grow across each test.
struct ImportSource : MusicFixture
{
    TTempFolder folder;
    // The folder that imported covers are copied into; AddImported takes it as the target, and
    // CoverFile is stored relative to it.
    QString covers = folder.Path(QStringLiteral("Covers"));

    // Imports a single record through AddImported and expects exactly one album back. It returns
    // null instead of reading an empty vector, so callers can ASSERT on the result.
    TAlbum* AddOne(const TImportedAlbum& record, QStringList* warnings = nullptr)
    {
        const std::vector<TAlbum*> added = AddImported(root, {record}, covers, warnings);
        EXPECT_EQ(added.size(), 1u);
        return added.empty() ? nullptr : added.front();
    }

    // Draws a square image in one colour with the given side and encodes it as PNG in memory,
    // giving bytes a record can carry as CoverBytes.
    static QByteArray Png(int side)
    {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        // The buffer writes into bytes, so the encoded picture ends up in the returned array
        // without any file on disk.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // Turns an album's stored day count into ISO text such as "2021-03-04", so dates can be
    // compared as strings.
    static QString Day(double days) { return FloatCodec::DaysToDateTime(days).date().toString(Qt::ISODate); }
};

} // namespace

TEST_F(ImportSource, EveryKindOfValueComesFromItsTextForm)
{
    using namespace MusicField;
    // One record that fills every album field from text, with spaces around the title and more
    // genres than the album takes.
    TImportedAlbum record;
    record.Values = {{Title, " Night Train "}, {Artist, "Mara Hollow"}, {Year, "1999"}, {Label, "Quill Music"},
                     {LabelNumber, "QM 7"}, {Format, "Vinyl"}, {Genre, "Jazz; Blues; Soul"}, {PurchaseDate, "2021-03-04"},
                     {Price, "12.5"}, {Value, "1234.0001"}, {Rating, "80"}, {Rare, "Yes"}, {Mono, "Mono"},
                     {AD, "add"}, {Live, "No"}, {Location, "Shelf 3"}, {Barcode, "0123456789012"},
                     {LoanedTo, "Piet"}, {Due, "2030-01-31"}, {MediaCondition, "Mint (M)"},
                     {Notes, "first"}};
    // Note lines are added after the Notes value, and every line is joined by CR LF, as the Notes
    // check shows.
    record.NoteLines = {"Medium: LP", "Origin: NL"};
    TAlbum* a = AddOne(record);
    ASSERT_TRUE(a);
    // The spaces around the title are trimmed away.
    EXPECT_EQ(a->Title, "Night Train");
    EXPECT_EQ(a->Artist->Name, "Mara Hollow");
    EXPECT_EQ(a->Year->Name, "1999");
    EXPECT_EQ(a->Label->Name, "Quill Music");
    EXPECT_EQ(a->LabelNumber, "QM 7");
    EXPECT_EQ(a->Format->Name, "Vinyl");
    // The genres are credits, as many as the album takes (two).
    EXPECT_EQ(a->Credits().GetText(Genre), "Jazz; Blues") << a->Credits().GetText(Genre).toStdString();
    EXPECT_EQ(Day(a->PurchaseDate), "2021-03-04");
    // Amounts are kept in ten-thousandths: 12.5 becomes 125000 and 1234.0001 becomes 12340001.
    EXPECT_EQ(a->Price, 125000);
    EXPECT_EQ(a->Collector().Value, 12340001);
    EXPECT_EQ(a->Rating, 80);
    // "Yes" sets Rare, and the Mono field takes the word "Mono" as true.
    EXPECT_TRUE(a->Rare);
    EXPECT_TRUE(a->Mono);
    // The lower-case "add" is still accepted and stored as 1, and "No" for Live is stored as 0.
    EXPECT_EQ(a->AD, 1);
    EXPECT_EQ(a->Live, 0);
    EXPECT_EQ(a->Location, "Shelf 3");
    EXPECT_EQ(a->Collector().Barcode, "0123456789012");
    EXPECT_EQ(a->Collector().LoanedTo->Name, "Piet");
    EXPECT_EQ(Day(a->Collector().Due), "2030-01-31");
    EXPECT_EQ(a->Collector().MediaCondition->Name, "Mint (M)");
    EXPECT_EQ(a->Notes(), "first\r\nMedium: LP\r\nOrigin: NL");
    // The index is the collection's next; nothing said: an imported album's A/D.
    EXPECT_EQ(a->Index, 1);
    // An empty record still makes an album, and that album takes the next index, 2.
    EXPECT_EQ(AddOne(TImportedAlbum())->Index, 2);
    // Album(n) counts from zero, so this is the empty record's album; with no rating given, its
    // rating is -1.
    EXPECT_EQ(root.Album(1)->AD, 4);
    EXPECT_EQ(root.Album(1)->Rating, -1);
}

TEST_F(ImportSource, AValueNotInItsFormIsLeftOutAndTold)
{
    using namespace MusicField;
    // Each case is a field, a text for it, and a piece of the problem text that ValueProblem must
    // return.
    const struct
    {
        int Field;
        const char* Text;
        const char* Reason;  // part of it; empty: a value
    } cases[] = {
        {PurchaseDate, "2021-02-30", "is not a date"}, {PurchaseDate, "04/03/2021", "is not a date"},
        {PurchaseDate, "1800-01-01", "is not a date"}, {PurchaseDate, "2021-03-04", ""},
        {Price, "12,50", "is not an amount"},          {Price, "-3", "is not an amount"},
        {Price, "0.12345", "is not an amount"},        {Price, "7", ""},
        {Rating, "101", "from 0 to 100"},              {Rating, "4.5", "from 0 to 100"},
        {Rating, "0", ""},                             {Rare, "maybe", "Yes or No"},
        {AD, "XYZ", "AAD, ADD"},                       {Title, "", ""},
        {MsId, "5", "can be imported"},
    };
    for (const auto& c : cases) {
        // ValueProblem returns an empty string for an acceptable text and a reason otherwise.
        // Examples: February 30, a day-first date, a date in 1800, a decimal comma, a negative
        // amount, five decimals, a rating over 100 and a fractional rating are all refused.
        const QString reason = ValueProblem(c.Field, QString::fromUtf8(c.Text));
        // An empty Reason means no problem is expected. An empty Title passes, while MsId is
        // refused as a field that cannot be imported at all.
        if (*c.Reason)
            EXPECT_TRUE(reason.contains(QString::fromUtf8(c.Reason))) << c.Text << ": " << reason.toStdString();
        else
            EXPECT_TRUE(reason.isEmpty()) << c.Text << ": " << reason.toStdString();
    }
    // BPM is accepted when the third argument is true, and refused without it.
    EXPECT_TRUE(ValueProblem(MusicField::BPM, "120", true).isEmpty());
    EXPECT_FALSE(ValueProblem(MusicField::BPM, "120").isEmpty());  // no album field

    TImportedAlbum record;
    // Place is put in front of each warning that comes from this record.
    record.Place = "line 7";
    record.Values = {{MusicField::Title, "Kept"}, {MusicField::PurchaseDate, "31/31/2001"}};
    QStringList warnings;
    // The bad date is dropped with one warning, and the rest of the record is still imported.
    TAlbum* a = AddOne(record, &warnings);
    EXPECT_EQ(a->Title, "Kept");
    // The left-out date leaves PurchaseDate at 0.
    EXPECT_EQ(a->PurchaseDate, 0);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0], "line 7: \"31/31/2001\" is not a date");
}

TEST_F(ImportSource, DiscsTracksAndTheCoverComeWithTheAlbum)
{
    TImportedAlbum record;
    record.Values = {{MusicField::Title, "Two Discs"}, {MusicField::Artist, "Band"}};
    TImportedDisc one, two;
    TImportedTrack t;
    // Length is kept in seconds, as given; the JSON test shows 75 as "01:15".
    t.Length = 185;
    t.Values = {{MusicField::Title, "Opening"}, {MusicField::Songwriter, "Anna Berg"}, {MusicField::BPM, "96"}};
    one.Tracks.push_back(t);
    // Resetting t keeps the first track's length and values off the second track.
    t = {};
    // An explicit position is kept, while the first track, which has none, gets position 1.
    t.Position = 5;
    t.Values = {{MusicField::Title, "Guest"}, {MusicField::Artist, "Carl Dahl"}};
    one.Tracks.push_back(t);
    two.Title = "Bonus";
    // The same track is also the only one on the second disc, so the album holds three tracks.
    two.Tracks.push_back(t);
    record.Discs = {one, two};
    record.CoverBytes = Png(200);
    QStringList warnings;
    TAlbum* a = AddOne(record, &warnings);
    // If the test fails, the joined warnings are shown.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'|').toStdString();
    ASSERT_EQ(a->DiscCount(), 2);
    EXPECT_EQ(a->Disc(0)->Title, "Disc 1");  // discs of one album are told apart by their titles
    EXPECT_EQ(a->Disc(1)->Title, "Bonus");
    ASSERT_EQ(a->Disc(0)->Tracks.size(), 2u);
    const TTrack* first = a->Disc(0)->Tracks[0];
    EXPECT_EQ(first->Position, 1);
    EXPECT_EQ(first->Length, 185);
    EXPECT_EQ(first->Songwriter()->Name, "Anna Berg");
    EXPECT_EQ(first->BPM(), 96);
    EXPECT_EQ(a->Disc(0)->Tracks[1]->Position, 5);
    EXPECT_EQ(a->Disc(0)->Tracks[1]->Artist->Name, "Carl Dahl");
    EXPECT_EQ(a->GetTrackCount(), 3);
    // The cover is a file of the covers folder, named relative to it, with a thumbnail.
    ASSERT_FALSE(a->CoverFile.isEmpty());
    // CoverFile is resolved against the covers folder to find the copied file.
    EXPECT_TRUE(QFileInfo(QDir(covers).filePath(a->CoverFile)).isFile()) << a->CoverFile.Str().toStdString();
    // The stored name ends in .png for the PNG bytes given.
    EXPECT_TRUE(QString(a->CoverFile).endsWith(".png"));
    EXPECT_TRUE(a->HasThumbnail());

    // A cover that is no picture, or missing beside the file, is told; the album still comes.
    TImportedAlbum broken;
    broken.Place = "item 2";
    broken.CoverBytes = "not a picture";
    TImportedAlbum missing;
    missing.CoverPath = folder.Path("nowhere.jpg");
    warnings.clear();
    // Both albums are added despite their bad covers. The warnings come in record order; the
    // second record has no Place.
    EXPECT_EQ(AddImported(root, {broken, missing}, covers, &warnings).size(), 2u);
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings[0].startsWith("item 2: the cover is no picture")) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[1].contains("cannot be read")) << warnings[1].toStdString();
    // Counting from zero, Album(2) follows "Two Discs" and the broken-cover album, so it is the
    // missing-cover record, and it gets no cover file.
    EXPECT_TRUE(root.Album(2)->CoverFile.isEmpty());
}

TEST_F(ImportSource, AnAlbumsRecordMakesTheSameAlbumAgain)
{
    // Every value is given in the exact text form that RecordOf writes back (an ISO date, a
    // dot-decimal amount, Yes/No, notes with CR LF), so the maps can be compared directly.
    TImportedAlbum record;
    record.Values = {{MusicField::Title, "Round"},        {MusicField::Artist, "Trip"},
                     {MusicField::Genre, "Jazz; Soul"},   {MusicField::PurchaseDate, "2001-02-03"},
                     {MusicField::Price, "9.99"},         {MusicField::Rating, "60"},
                     {MusicField::InCollection, "No"},    {MusicField::ValuedOn, "2022-12-01"},
                     {MusicField::Notes, "line 1\r\nline 2"}};
    TImportedDisc disc;
    TImportedTrack track;
    track.Length = 61;
    track.Values = {{MusicField::Title, "Only"}, {MusicField::Live, "Yes"}};
    disc.Tracks.push_back(track);
    record.Discs.push_back(disc);
    // RecordOf turns the stored album back into a record; equal values show that each text form
    // survives the trip.
    const TImportedAlbum back = RecordOf(*AddOne(record));
    EXPECT_EQ(back.Values, record.Values);
    ASSERT_EQ(back.Discs.size(), 1u);
    ASSERT_EQ(back.Discs[0].Tracks.size(), 1u);
    EXPECT_EQ(back.Discs[0].Tracks[0].Values, track.Values);
    EXPECT_EQ(back.Discs[0].Tracks[0].Length, 61);
    // No position was given, so the track comes back as position 1.
    EXPECT_EQ(back.Discs[0].Tracks[0].Position, 1);
}

TEST_F(ImportSource, TheDryRunsJsonNamesFieldsAsTheCommandLineDoes)
{
    TImportedAlbum record;
    record.Place = "row 2";
    record.Values = {{MusicField::Title, "T"}, {MusicField::Artist, "A"}, {MusicField::Notes, "n"}};
    record.NoteLines = {"Shelf: 4"};
    TImportedDisc disc;
    TImportedTrack track;
    track.Position = 3;
    track.Length = 75;
    track.Values = {{MusicField::Title, "Song"}};
    disc.Tracks.push_back(track);
    record.Discs.push_back(disc);
    // ToJson gives one object per record, holding its place, its fields under their command-line
    // names, and its discs with their tracks.
    const QJsonArray json = ToJson({record});
    ASSERT_EQ(json.size(), 1);
    const QJsonObject album = json[0].toObject();
    EXPECT_EQ(album["place"].toString(), "row 2");
    const QJsonObject fields = album["fields"].toObject();
    EXPECT_EQ(fields["Title"].toString(), "T");
    EXPECT_EQ(fields["Artist/Composer"].toString(), "A");
    // As on an album, the note lines follow Notes, joined with CR LF.
    EXPECT_EQ(fields["Notes"].toString(), "n\r\nShelf: 4");
    const QJsonObject t = album["discs"].toArray()[0].toObject()["tracks"].toArray()[0].toObject();
    EXPECT_EQ(t["position"].toInt(), 3);
    // The length of 75 seconds is written as minutes and seconds.
    EXPECT_EQ(t["length"].toString(), "01:15");
    EXPECT_EQ(t["fields"].toObject()["Title"].toString(), "Song");
}

TEST_F(ImportSource, EachKindKnowsItsFiles)
{
    // A collection export whose header has the usual columns, including CollectionFolder and Date
    // Added.
    const QString discogs = folder.Write("export.csv", "Catalog#,Artist,Title,Label,Format,Rating,Released,release_id,"
                                                       "CollectionFolder,Date Added\r\nX,A,T,L,CD,,2000,1,,\r\n");
    // A UTF-8 byte order mark in front, and a Notes column in place of the folder columns; it is
    // still recognised as the same kind.
    const QString wants = folder.Write("wants.csv", "\xEF\xBB\xBF" "Catalog#,Artist,Title,Label,Format,Rating,"
                                                    "Released,release_id,Notes\r\nX,A,T,L,CD,,2000,1,\r\n");
    // Only four of the columns, in another order, are still enough.
    const QString reordered = folder.Write("other.csv", "Artist,Title,release_id,Catalog#\r\nA,T,1,X\r\n");
    // A CD player catalogue: a bracketed section with artist, title, a track count and numbered
    // track titles.
    const QString ini = folder.Write("catalogue.ini", "[1A2B]\r\nEntryType=1\r\nartist=A\r\ntitle=T\r\nnumtracks=1\r\n"
                                                      "0=One\r\n");
    // A folder holding CDValet.toc is recognised both as the folder and through that file.
    QDir(folder.Path("valet")).mkpath(".");
    folder.Write("valet/CDValet.toc", "1A2B\r\n");
    TMusicRoot legacyRoot;
    // A database from the earlier program, written by TLegacyWriter from an empty root.
    const QString legacy = folder.Write("old.qmu", TLegacyWriter(legacyRoot, 300).Bytes());
    const QString plain = folder.Write("list.txt", "just some words\n");
    const struct
    {
        QString Path;
        const char* Kind;  // empty: none
    } cases[] = {{discogs, "discogs"},        {wants, "discogs"},   {reordered, "discogs"},
                 {ini, "cdplayer"},           {folder.Path("valet"), "cdvalet"},
                 {folder.Path("valet/CDValet.toc"), "cdvalet"}, {legacy, "legacy"},
                 {plain, ""},                 {folder.Path("missing.csv"), ""}};
    for (const auto& c : cases) {
        // Recognise returns null when no kind takes the path, as with plain text or a file that
        // does not exist.
        const TImportSource* source = Recognise(c.Path);
        EXPECT_EQ(source ? source->Kind().toStdString() : std::string(), c.Kind) << c.Path.toStdString();
    }
    // Each kind can also be fetched by its name.
    for (const char* kind : {"discogs", "cdplayer", "cdvalet", "legacy"})
        EXPECT_TRUE(SourceOfKind(QString::fromLatin1(kind))) << kind;
}

TEST_F(ImportSource, TheDiscogsKindImportsWhatTheDiscogsImportDoes)
{
    const QString csv = folder.Write(
        "export.csv", "Catalog#,Artist,Title,Label,Format,Rating,Released,release_id,CollectionFolder,Date Added,"
                      "Collection Media Condition,Collection Sleeve Condition,Collection Notes\r\n"
                      "QM 7,Mara Hollow (2),Duets,Quill Music,\"Cass, Album\",5,1999,1003,Box,2020-01-02 08:00:00,"
                      "Mint (M),,signed\r\n"
                      "LP 1,Band,Second,Label,LP,,0,1004,,,,,\r\n");
    TImportSource* source = SourceOfKind("discogs");
    ASSERT_TRUE(source);
    // Read changes nothing and gives the records of the albums the import makes.
    TImportResult preview;
    // Read fills the preview from the file with default options.
    ASSERT_TRUE(source->Read(csv, {}, preview)) << preview.Error.toStdString();
    EXPECT_EQ(root.Albums()->Count(), 0);
    ASSERT_EQ(preview.Albums.size(), 2u);
    // The "(2)" after the artist is dropped, and the format "Cass, Album" becomes "Cassette".
    EXPECT_EQ(preview.Albums[0].Values.value(MusicField::Artist), "Mara Hollow");
    EXPECT_EQ(preview.Albums[0].Values.value(MusicField::Format), "Cassette");

    TImportOptions options;
    // Not interactive, so ImportInto asks no questions.
    options.Interactive = false;
    TImportResult result;
    // The same file is imported twice: once through the source into the fixture's root, and once
    // by TImportDiscogs into a separate root.
    const std::vector<TAlbum*> added = source->ImportInto(root, csv, options, result);
    TMusicRoot direct;
    TImportDiscogs import(direct);
    import.FileName = csv;
    import.AskMissingColumns = false;
    ASSERT_TRUE(import.Run());
    ASSERT_EQ(added.size(), 2u);
    ASSERT_EQ(direct.Albums()->Count(), 2);
    // The albums pair up in order, with equal records and equal indexes.
    for (int i = 0; i < 2; ++i) {
        const TImportedAlbum a = RecordOf(*added[size_t(i)]);
        const TImportedAlbum b = RecordOf(*direct.Album(i));
        EXPECT_EQ(a.Values, b.Values) << i;
        EXPECT_EQ(added[size_t(i)]->Index, direct.Album(i)->Index);
    }
    // A second import skips the rows imported before, as the importer does.
    TImportResult again;
    // Both rows were imported before, so nothing comes back and the count stays at 2.
    EXPECT_TRUE(source->ImportInto(root, csv, options, again).empty());
    EXPECT_EQ(root.Albums()->Count(), 2);
}

TEST_F(ImportSource, TheOlderKindsReadWithoutTouchingTheCollectionAndRefuseWhatTheyCannotRead)
{
    // One section with two tracks, and no EntryType line.
    const QString ini = folder.Write("cdplayer.ini", "[1A2B]\r\nartist=Anna Berg\r\ntitle=Songs\r\nnumtracks=2\r\n"
                                                     "0=One\r\n1=Two\r\n");
    TImportSource* cdPlayer = SourceOfKind("cdplayer");
    TImportResult result;
    // Read gives one album with one disc and both tracks, and the collection stays empty.
    ASSERT_TRUE(cdPlayer->Read(ini, {}, result)) << result.Error.toStdString();
    ASSERT_EQ(result.Albums.size(), 1u);
    EXPECT_EQ(result.Albums[0].Values.value(MusicField::Title), "Songs");
    ASSERT_EQ(result.Albums[0].Discs.size(), 1u);
    EXPECT_EQ(result.Albums[0].Discs[0].Tracks.size(), 2u);
    EXPECT_EQ(root.Albums()->Count(), 0);
    // The port in place before is in place again.
    ShowInfo("after");
    EXPECT_EQ(ui.Messages().last(), "after");

    TImportResult refused;
    // Nothing was written at this path, so cdvalet refuses it and sets Error.
    EXPECT_FALSE(SourceOfKind("cdvalet")->Read(folder.Path("empty"), {}, refused));
    EXPECT_FALSE(refused.Error.isEmpty());

    // The earlier program's database: its albums with every value.
    TMusicRoot old;
    auto* album = static_cast<TAlbum*>(old.MainList->AddNew());
    album->Title = "Old Times";
    // The album gets its index in the old collection before the database is written.
    old.MainList->AssignNextIndex(*album);
    const QString legacy = folder.Write("old.qmu", TLegacyWriter(old, 300).Bytes());
    TImportResult legacyResult;
    ASSERT_TRUE(SourceOfKind("legacy")->Read(legacy, {}, legacyResult)) << legacyResult.Error.toStdString();
    ASSERT_EQ(legacyResult.Albums.size(), 1u);
    EXPECT_EQ(legacyResult.Albums[0].Values.value(MusicField::Title), "Old Times");
    TImportResult merged;
    // With default options, ImportInto adds that album to the fixture's root.
    const std::vector<TAlbum*> added = SourceOfKind("legacy")->ImportInto(root, legacy, {}, merged);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]->Title, "Old Times");
}

TEST_F(ImportSource, InTheWindowsTheOlderKindsAskOnlyWhatThePreviewCannotTell)
{
    // A release the collection holds from elsewhere, and a file without the Rating column.
    auto* held = static_cast<TAlbum*>(root.MainList->AddNew());
    held->Title = "Duets";
    held->LabelNumber = "QM 7";
    root.MainList->AssignNextIndex(*held);
    // No Rating column, which the discogs preview warns about.
    const QString csv = folder.Write("export.csv", "Catalog#,Artist,Title,Label,Format,Released,release_id\r\n"
                                                   "QM 7,Mara Hollow,Duets,Quill Music,CD,1999,1003\r\n"
                                                   "LP 1,Band,Second,Label,LP,2001,1004\r\n");
    const QString ini = folder.Write("cdplayer.ini", "[1A2B]\r\nartist=Anna Berg\r\ntitle=Songs\r\nnumtracks=1\r\n"
                                                     "0=One\r\n");
    const struct
    {
        const char* Kind;
        QString File;
        TAnswer Answer;        // to the one question the import asks, if any
        qsizetype Questions;   // asked during the import
        qsizetype Added;
        const char* Report;
    } cases[] = {
        {"discogs", csv, TAnswer::No, 1, 1,
         "Imported 1 albums\r\nSkipped 1 albums that your Music Almanac database holds already from elsewhere "
         "(same catalogue number and title)."},
        {"cdplayer", ini, TAnswer::No, 0, 1, "Imported 1 CDs"},  // the preview stood for "import these now?"
    };
    // For each kind, a preview is read and then imported through ImportRead, with one answer
    // queued for the fixture's ui.
    for (const auto& c : cases) {
        TImportSource* source = SourceOfKind(c.Kind);
        TImportResult preview;
        ASSERT_TRUE(source->Read(c.File, {}, preview)) << c.Kind;
        // Clearing the calls means only the calls made during the import are counted.
        ui.ClearCalls();
        ui.QueueAnswer(c.Answer);
        TImportResult result;
        int steps = 0;
        // The progress callback counts its calls and always returns true.
        const std::vector<TAlbum*> added = source->ImportRead(root, c.File, {}, preview, result, [&](qint64, qint64) {
            ++steps;
            return true;
        });
        EXPECT_EQ(added.size(), size_t(c.Added)) << c.Kind;
        // Only yes/no questions are counted. Discogs asks one, about the held album; the answer No
        // skips it. The CD player asks none.
        EXPECT_EQ(std::count_if(ui.Calls().begin(), ui.Calls().end(),
                                [](const auto& call) { return call.Kind == QLatin1String("YesNo"); }),
                  c.Questions)
            << c.Kind;
        EXPECT_TRUE(ui.Messages().isEmpty()) << c.Kind;  // told through the report, by the dialog
        EXPECT_EQ(result.Report, QStringList{QString::fromLatin1(c.Report)}) << c.Kind;
        EXPECT_GT(steps, 0) << c.Kind;  // on the dialog's bar
        // What the preview told (the column the file lacks) is not told again.
        EXPECT_EQ(preview.Warnings.join(u'\n').contains("has no column \"Rating\""),
                  c.Kind == QLatin1String("discogs"));
    }
}
