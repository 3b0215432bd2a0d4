/*
 * Tests the collection file at the byte level: TBytes builds expected files value by value from
 * the format's tags, and the MusicFile fixture saves and loads through root in a temporary folder.
 * The pinned small collection must match hex for hex and save back identically after loading.
 * Edited copies of it, deep and nested trees, older data versions, a merge, a file larger than the
 * reading window and changed locales then check what loading accepts, refuses and rebuilds, and
 * each refusal must leave an empty collection.
 */
#include "MusicFixture.h"
#include "Music/cSampleCollection.h"
#include "Shared/cCryptStream.h"
#include "support/TestSupport.h"

#include <QFile>

using namespace MusicField;

namespace {

// The collection file written from the format's own rules, value by value.
struct TBytes
{
    // Each member appends to these bytes and returns the builder, so values chain in file order.
    QByteArray b;
    // Picks the smallest tag that holds the value, low byte first: 80 is 0x02 0x50, 410 (0x19A) is
    // 0x03 0x9A 0x01, and the negative int(0x8000AB01) takes the four-byte 0x04 form.
    TBytes& I(int v)
    {
        if (v >= -128 && v <= 127)
            b += Bytes({0x02, v & 0xFF});
        else if (v >= -32768 && v <= 32767)
            b += Bytes({0x03, v & 0xFF, (v >> 8) & 0xFF});
        else
            b += Bytes({0x04, v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, (v >> 24) & 0xFF});
        return *this;
    }
    // Tag 0x06, a single length byte, then the bytes unscrambled, as data version 300 stores
    // lookup texts.
    TBytes& S(const QByteArray& s) { b += Bytes({0x06, int(s.size())}) + s; return *this; }
    TBytes& X(const QByteArray& s)  // scrambled: byte i from 1 XOR mask[i mod 8]
    {
        static const int mask[8] = {0x5A, 0xE3, 0x71, 0x0F, 0xC2, 0x98, 0x4B, 0x36};
        QByteArray x = s;
        // Only a text's own bytes are masked, so an empty text is just 0x06 0x00, a pair the
        // edited patterns below rely on.
        for (int i = 0; i < x.size(); ++i)
            x[i] = char(uint8_t(x[i]) ^ mask[(i + 1) % 8]);
        return S(x);
    }
    // The tag itself, 0x09 or 0x08, is the whole value.
    TBytes& B(bool v) { b += char(v ? 0x09 : 0x08); return *this; }
    // An empty list is the two bytes 0x01 0x00.
    TBytes& L() { b += char(0x01); return *this; }
    TBytes& E() { b += char(0x00); return *this; }
    TBytes& Raw(const QByteArray& r) { b += r; return *this; }
    // A version 410 lookup entry: identifier, a 0, then four scrambled texts, the name, first
    // name, last name and an empty fourth.
    TBytes& Lookup(int id, const QByteArray& name, const QByteArray& first = "", const QByteArray& last = "")
    {
        return I(id).I(0).X(name).X(first).X(last).X("");
    }
    // Prefix, title and the common part of a music item with no values.
    TBytes& Common(int id, int index, const QByteArray& title, int rating = -1)
    {
        // Here -1 means no reference or number, while lookup identifiers start at 0; after the
        // empty credits list come two zeros, five empty references, empty notes, the rating and 2,
        // which the rating case below calls live.
        I(id).I(index).X(title).X("").X("").I(-1).I(-1).L().E().I(0).I(0);
        return I(-1).I(-1).I(-1).I(-1).I(-1).X("").I(rating).I(2);
    }
    // The track part with nothing set: -1 for each reference or number and empty texts.
    TBytes& TrackCommon() { return I(-1).X("").X("").I(-1).I(-1).X(""); }
};

// A 24-bit 32 by 32 bitmap as the file holds a thumbnail: a 54-byte header, then 1024 pixels of
// three bytes in blue, green, red order, 3126 bytes in all.
QByteArray Bitmap32(QRgb colour)
{
    QByteArray bmp = Bytes({'B', 'M', 0x36, 0x0C, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 32, 0, 0, 0, 32, 0, 0, 0,
                            1, 0, 24, 0, 0, 0, 0, 0, 0x00, 0x0C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    for (int i = 0; i < 1024; ++i)
        bmp += Bytes({qBlue(colour), qGreen(colour), qRed(colour)});
    return bmp;
}

struct MusicFile : MusicFixture
{
    TTempFolder dir;

    // The album of the pinned file: a disc with a header, a track and a
    // sub-track, two genres, a thumbnail, a price and a date.
    void BuildSmallCollection()
    {
        // Emptying the year list leaves 1999 as the only year the file holds.
        List(Year).FreeAll();
        TLookupItem* anna = List(Artist).AddNamed(QStringLiteral("Anna Berg"));
        anna->GenerateNamePartsFromName();
        List(Artist).ItemChanged(anna);
        TAlbum* a = NewAlbum("Blue");
        a->Index = 1;
        a->Year = Named(Year, "1999");
        a->Artist = anna;
        a->EditCredits().AddCredit(Genre, Named(Genre, "Rock"));
        a->EditCredits().AddCredit(Genre, Named(Genre, "Jazz"));
        a->Rating = 80;
        a->Format = Named(Format, "CD");
        a->LabelNumber = QStringLiteral("LN 1");
        a->PurchaseDate = 36526.25;
        a->Price = 199900;
        a->CoverFile = QStringLiteral("cover.jpg");
        QImage thumb(32, 32, QImage::Format_RGB32);
        thumb.fill(qRgb(10, 20, 30));
        a->SetThumbnail(thumb);
        TDisc* d = AddChild<TDisc>(a, "Disc");
        d->MsId = 0x1234;
        d->CddbId = 0x8000AB01;
        d->LeadOut = 5775;
        THeader* h = AddChild<THeader>(d, "Act One");
        TTrack* t = AddChild<TTrack>(h, "Song");
        t->Length = 75;
        t->StartFrame = 150;
        t->Position = 1;
        TSubTrack* s = AddChild<TSubTrack>(t, "Mvt");
        s->Length = 30;
        // The TOC is computed from the rebuilt tracks: start frame 150 and lead-out 5775 give "150
        // 5775".
        d->RebuildTrackList();
        d->TocString = d->ComputeTocString();
        root.NextIndex = 2;
    }

    // Identifiers are handed out as the file is written: lookups 0 to 4 in list and sort order,
    // the album 5, its credits 6 and 7, disc, header, track and sub-track 8 to 11, leaving 12 as
    // the next.
    static QByteArray ExpectedSmallCollection()
    {
        TBytes x;
        // The brand and kind as plain texts, file version 110, data version 410 and an empty list.
        x.S("Quirlbeckworks").S("Music").I(110).I(410).L().E();
        x.L().Lookup(0, "Anna Berg", "Anna", "Berg").E();  // artists
        x.L().E();                                            // labels
        x.L().Lookup(1, "Jazz").Lookup(2, "Rock").E();        // genres, in sort order
        for (int i = 0; i < 11; ++i)                          // producer ... track lookup 1
            x.L().E();
        // Sixteen lookup lists in all: artists, labels, genres, eleven empty ones, formats and
        // years.
        x.L().Lookup(3, "CD").E();    // formats
        x.L().Lookup(4, "1999").E();  // years
        x.L();
        // Identifier 5, index 1, title, two empty texts, the year as reference 4 and the artist as
        // reference 0.
        x.I(5).I(1).X("Blue").X("").X("").I(4).I(0);
        // Each credit is identifier, index, field and lookup: 6, 0, 6, 2 is Rock and 7, 0, 6, 1 is
        // Jazz, so the genre field is 6 here.
        x.L().I(6).I(0).I(6).I(2).I(7).I(0).I(6).I(1).E().I(0).I(0);
        x.I(-1).I(-1).I(-1).I(-1).I(-1).X("").I(80).I(2);
        // Format by reference 3, no label, the label number, no owner and an empty location.
        x.I(3).I(-1).X("LN 1").I(-1).X("");
        x.Raw(Bytes({0x11, 0, 0, 0, 0, 0xC8, 0xD5, 0xE1, 0x40}));                     // purchase date
        // The Price 199900 shows as 19.99, an amount in ten-thousandths, carried in ten bytes
        // after tag 0x05.
        x.Raw(Bytes({0x05, 0x85, 0xEB, 0x51, 0xB8, 0x1E, 0x85, 0xEB, 0x9F, 0x03, 0x40}));  // 19.99
        x.I(-1).X("").X("").Raw(Bytes({0x11, 0, 0, 0, 0, 0, 0, 0, 0}));              // recording date 0
        // A/D 3, mono and rare false, in collection true, two empty texts, two empty references;
        // the A/D case below finds this run by the 3 and the three booleans.
        x.I(3).B(false).B(false).B(true).X("").X("").I(-1).I(-1);
        // The bitmap follows its flag with no length before it.
        x.B(true).Raw(Bitmap32(qRgb(10, 20, 30))).X("cover.jpg");
        x.L();
        // The disc's children list opens with its child's type, 1 for a header.
        x.Common(8, 1, "Disc").TrackCommon().L().I(1);
        // The header's child is type 0, a track, whose own child is type 3, a sub-track.
        x.Common(9, 1, "Act One").TrackCommon().L().I(0);
        x.Common(10, 1, "Song").TrackCommon().L().I(3);
        // An empty children list, then the sub-track's only tail value, its length 30.
        x.Common(11, 1, "Mvt").TrackCommon().L().E().I(30);
        // Ends the track's children, then its length, start frame and position.
        x.E().I(75).I(150).I(1);
        // Ends the header's children; a header has no tail.
        x.E();
        // Ends the disc's children, then MsId, CddbId as a negative integer, revision 0, lead-out,
        // three empty database ids and the TOC.
        x.E().I(0x1234).I(int(0x8000AB01)).I(0).I(5775).X("").X("").X("").X("150 5775");
        x.E();  // discs
        x.E();  // albums
        // Next identifier 12 and next index 2 close the file.
        x.I(12).I(2);
        return x.b;
    }
};

} // namespace

TEST_F(MusicFile, SmallCollectionHasTheExactBytesAndIsAFixedPoint)
{
    BuildSmallCollection();
    const QString path = dir.Path(QStringLiteral("small.mua"));
    ASSERT_TRUE(root.SaveToFile(path));
    const QByteArray expected = ExpectedSmallCollection();
    // Hex strings show where the bytes part.
    ASSERT_EQ(Hex(ReadAll(path)), Hex(expected));

    ASSERT_TRUE(root.LoadFromFile(path));
    TAlbum* a = root.Album(0);
    EXPECT_EQ(a->Credits().GetText(Genre), QStringLiteral("Rock; Jazz"));
    EXPECT_EQ(a->Price, 199900);
    EXPECT_EQ(a->GetThumbnail().pixel(5, 5), qRgb(10, 20, 30));
    // The header and the sub-track are not counted as the disc's tracks.
    EXPECT_EQ(a->Disc(0)->Tracks.size(), 1u);
    EXPECT_EQ(a->Disc(0)->CddbId, 0x8000AB01u);
    const QString again = dir.Path(QStringLiteral("again.mua"));
    root.SaveToFile(again);
    // Loading and saving again must give the pinned bytes, so nothing is lost or reordered.
    EXPECT_EQ(Hex(ReadAll(again)), Hex(expected));
}

TEST_F(MusicFile, BadRecordsAreRefusedWithTheirMessages)
{
    const QByteArray good = ExpectedSmallCollection();
    // Replaces the first occurrence; EXPECT_GE reports a pattern that is no longer found.
    const auto replaced = [&](const QByteArray& from, const QByteArray& to) {
        QByteArray b = good;
        const qsizetype at = b.indexOf(from);
        EXPECT_GE(at, 0);
        return b.replace(at, from.size(), to);
    };
    // The header's type number, after the disc's audio file text and list begin.
    const QByteArray discType = Bytes({0x06, 0x00, 0x01, 0x02, 0x01, 0x02, 0x09});
    const QByteArray rating = Bytes({0x02, 80, 0x02, 0x02});  // the album's rating and live
    const QByteArray bitmap = Bitmap32(qRgb(10, 20, 30));
    QByteArray compressed = bitmap;
    compressed[30] = 1;  // run-length encoded: well-formed, not usable
    compressed.replace(34, 4, Bytes({0x00, 0x0C, 0, 0}));
    QByteArray badDepth = bitmap;
    // The bit count becomes 7 instead of 24.
    badDepth[28] = 7;
    struct Case { const char* what; QByteArray bytes; QString message; };
    const QString invalid = QStringLiteral("This is not a valid collection");
    // Type 2 puts a disc under a disc and gets its own message, 9 is no known type; 0x9B turns
    // data version 410 into 411.
    const Case cases[] = {
        {"a disc inside a disc", replaced(discType, Bytes({0x06, 0x00, 0x01, 0x02, 0x02, 0x02, 0x09})),
         QStringLiteral("TCustomTrack.LoadFromStream: detail is disc")},
        {"unknown child type", replaced(discType, Bytes({0x06, 0x00, 0x01, 0x02, 0x09, 0x02, 0x09})), invalid},
        {"rating 101", replaced(rating, Bytes({0x02, 101, 0x02, 0x02})), QStringLiteral("Range check error")},
        {"live 3", replaced(rating, Bytes({0x02, 80, 0x02, 0x03})), QStringLiteral("Range check error")},
        {"A/D 5", replaced(Bytes({0x02, 0x03, 0x08, 0x08, 0x09}), Bytes({0x02, 0x05, 0x08, 0x08, 0x09})),
         QStringLiteral("Range check error")},
        {"bitmap depth 7", replaced(bitmap, badDepth), invalid},
        {"bitmap without its pixels", good.left(good.indexOf(bitmap) + 100), invalid},
        {"newer data version", replaced(Bytes({0x03, 0x9A, 0x01}), Bytes({0x03, 0x9B, 0x01})),
         QStringLiteral("This collection was written by a newer version of Music Almanac")},
    };
    for (const Case& c : cases) {
        ui.ClearCalls();
        const QString bad = dir.Write(QStringLiteral("bad.mua"), c.bytes);
        EXPECT_FALSE(root.LoadFromFile(bad)) << c.what;
        // Exactly one message, naming the file.
        EXPECT_EQ(ui.Messages(), QStringList{c.message + u'\n' + bad}) << c.what;
        EXPECT_EQ(root.MainList->Count(), 0) << c.what;
        // 56 is the default year list, 1950 to 2005.
        EXPECT_EQ(List(Year).Count(), 56) << c.what;  // back to a new collection
    }
    // A well-formed bitmap that is no usable thumbnail leaves the album without one.
    ASSERT_TRUE(root.LoadFromFile(dir.Write(QStringLiteral("rle.mua"), replaced(bitmap, compressed))));
    // The unusable bitmap's bytes are still consumed, so the cover file after them reads
    // correctly.
    EXPECT_FALSE(root.Album(0)->HasThumbnail());
    EXPECT_EQ(root.Album(0)->CoverFile, QStringLiteral("cover.jpg"));
}

TEST_F(MusicFile, NestingIsCappedBelowADisc)
{
    TAlbum* a = NewAlbum("Deep");
    TMusicItem* parent = AddChild<TDisc>(a, "Disc");
    // Saving writes seventeen levels; only loading refuses them.
    for (int level = 0; level < 17; ++level)
        parent = AddChild<THeader>(parent, "Level");
    const QString path = dir.Path(QStringLiteral("deep.mua"));
    root.SaveToFile(path);
    EXPECT_FALSE(root.LoadFromFile(path));
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("This is not a valid collection\n") + path});
    // Sixteen levels are fine.
    root.Clear();
    a = NewAlbum("Deep");
    parent = AddChild<TDisc>(a, "Disc");
    for (int level = 0; level < 16; ++level)
        parent = AddChild<THeader>(parent, "Level");
    root.SaveToFile(path);
    EXPECT_TRUE(root.LoadFromFile(path));
}

TEST_F(MusicFile, TracksAtAnyDepthBelowADiscAreItsTracksInReadingOrder)
{
    TAlbum* a = NewAlbum("Nested");
    TDisc* disc = AddChild<TDisc>(a, "Disc");
    TTrack* one = AddChild<TTrack>(disc, "One");
    AddChild<TTrack>(one, "One a");
    // One b hangs under a sub-track of One and still counts as a disc track.
    AddChild<TTrack>(AddChild<TSubTrack>(one, "Part"), "One b");
    AddChild<TTrack>(AddChild<THeader>(disc, "Header"), "Two");
    const QString path = dir.Path(QStringLiteral("nested.mua"));
    root.SaveToFile(path);
    ASSERT_TRUE(root.LoadFromFile(path));
    QStringList titles;
    for (const TTrack* t : root.Album(0)->Disc(0)->Tracks)
        titles << t->Title;
    // Depth-first: each track comes before the tracks below it.
    EXPECT_EQ(titles, (QStringList{"One", "One a", "One b", "Two"}));
    EXPECT_EQ(root.Album(0)->Disc(0)->GetTrackCount(), 4);
}

TEST_F(MusicFile, OlderDataVersionsRead)
{
    // Data version 320: no identifiers in the item prefix, the year as a text,
    // two genre references; no year list in the root block.
    TBytes x;
    // Same brand and file version, data version 320.
    x.S("Quirlbeckworks").S("Music").I(110).I(320).L().E();
    x.L().Lookup(10, "Anna Berg").E().L().E();
    x.L().Lookup(20, "Rock").Lookup(21, "Jazz").E();
    // Fifteen lists in all; the 410 layout adds the year list as sixteenth.
    for (int i = 0; i < 12; ++i)
        x.L().E();
    x.L();
    // No identifier before index 4; the year is the text "2011", then artist 10, genres 20 and 21
    // as plain references, five empty references, notes, rating -1 and 2.
    x.I(4).X("Old").X("").X("").X("2011").I(10).I(20).I(21).I(-1).I(-1).I(-1).I(-1).I(-1).X("").I(-1).I(2);
    x.I(-1).I(-1).X("").I(-1).X("").Raw(Bytes({0x11, 0, 0, 0, 0, 0, 0, 0, 0})).I(0).I(-1).X("").X("");
    // No thumbnail: the flag false with no bitmap bytes after it.
    x.Raw(Bytes({0x11, 0, 0, 0, 0, 0, 0, 0, 0})).I(3).B(false).B(false).B(true).X("").X("").I(-1).I(-1).B(false).X("");
    x.L().E();
    // Next identifier 30, next index 5.
    x.E().I(30).I(5);
    ASSERT_TRUE(root.LoadFromFile(dir.Write(QStringLiteral("v320.mua"), x.b))) << ui.Messages().join(u'\n').toStdString();
    TAlbum* a = root.Album(0);
    EXPECT_EQ(a->Index, 4);
    // The file gives no identifier, so it stays -1 until one is asked for.
    EXPECT_EQ(a->ID, -1);
    EXPECT_EQ(a->Credits().GetText(Genre), QStringLiteral("Rock; Jazz"));
    EXPECT_EQ(a->Year->Name, QStringLiteral("2011"));
    EXPECT_EQ(List(Year).Count(), 57);  // the defaults and the file's year
    EXPECT_EQ(a->Artist->Name, QStringLiteral("Anna Berg"));
    EXPECT_GE(root.NextID, 30);
}

TEST_F(MusicFile, MergingMovesNewAlbumsAndMergesLookups)
{
    // The other collection: a duplicate of "Blue" by Anna Berg, and "Green"
    // with a genre "rock" that matches ours and a new label.
    {
        TMusicRoot other;
        TLookupItem* anna = other.LookupListByID(Artist)->FindOrAdd(QStringLiteral("anna berg"));
        auto* dup = static_cast<TAlbum*>(other.MainList->AddNew());
        dup->Title = QStringLiteral("Blue");
        dup->Artist = anna;
        auto* green = static_cast<TAlbum*>(other.MainList->AddNew());
        green->Title = QStringLiteral("Green");
        green->Artist = anna;
        green->EditCredits().AddCredit(Genre, other.LookupListByID(Genre)->FindOrAdd(QStringLiteral("rock")));
        green->EditCredits().AddCredit(Genre, other.LookupListByID(Genre)->FindOrAdd(QStringLiteral("ROCK")));
        green->Label = other.LookupListByID(Label)->FindOrAdd(QStringLiteral("New Label"));
        QImage thumb(32, 32, QImage::Format_RGB32);
        thumb.fill(Qt::green);
        green->SetThumbnail(thumb);
        auto* disc = new TDisc(green, green->Children.List());
        green->Children.Add(std::unique_ptr<TDataObject>(disc));
        // Set only while the other file is saved, so a merge taking field names over would show
        // below.
        catalogue.FieldByID(Title)->SetUserName(QStringLiteral("Their Title"));
        other.SaveToFile(dir.Path(QStringLiteral("other.mua")));
        catalogue.FieldByID(Title)->SetUserName(QString());
    }
    TAlbum* blue = NewAlbum("Blue");
    blue->Artist = Named(Artist, "Anna Berg");
    TLookupItem* rock = Named(Genre, "Rock");
    for (int i = 0; i < 20; ++i)
        blue->GetID();
    // Blue has its identifier before NextID becomes 100, so what the merge draws comes from 100
    // on.
    root.NextID = 100;
    ASSERT_TRUE(root.MergeFile(dir.Path(QStringLiteral("other.mua"))));
    ASSERT_EQ(root.MainList->Count(), 2);
    TAlbum* green = root.Album(1);
    EXPECT_EQ(green->Title, QStringLiteral("Green"));
    EXPECT_EQ(green->Artist, blue->Artist);  // matched by name
    EXPECT_EQ(green->Credits().Count(), 1);    // never the same genre twice
    EXPECT_EQ(green->Credits().FirstLookupItem(Genre), rock);
    EXPECT_EQ(green->Label->Name, QStringLiteral("New Label"));
    EXPECT_EQ(green->Label->OwnerList(), &List(Label));
    EXPECT_EQ(green->ID, -1);  // draws a fresh identifier here
    EXPECT_GE(green->GetID(), 100);
    EXPECT_EQ(green->GetThumbnail().pixel(0, 0), QColor(Qt::green).rgb());
    EXPECT_EQ(catalogue.FieldByID(Title)->UserName, QString());  // our field names stay
    // The disc built directly in the other collection now belongs to the merged album.
    EXPECT_EQ(green->Disc(0)->Parent, green);
    EXPECT_FALSE(root.MergeFile(dir.Path(QStringLiteral("missing.mua"))));
}

TEST_F(MusicFile, LookupItemsOfDataVersion300HoldTwoPlainTexts)
{
    TBytes x;
    x.S("Quirlbeckworks").S("Music").I(110).I(300).L().E();
    // A 300 lookup is identifier, a 0, the sort form and the display name; the empty display name
    // is rebuilt from "Berg, Anna".
    x.L().I(1).I(0).S("Berg, Anna").S("").I(2).I(0).S("The Hollows").S("Hollows!").E();
    for (int i = 0; i < 14; ++i)
        x.L().E();
    // An empty album list, next identifier 3, next index 1.
    x.L().E().I(3).I(1);
    ASSERT_TRUE(root.LoadFromFile(dir.Write(QStringLiteral("v300.mua"), x.b))) << ui.Messages().join(u'\n').toStdString();
    TLookupList& artists = List(Artist);
    ASSERT_EQ(artists.Count(), 2);
    EXPECT_EQ(artists.Lookup(0)->Name, QStringLiteral("Anna Berg"));
    EXPECT_EQ(artists.Lookup(0)->SortName(), QStringLiteral("Berg, Anna"));
    EXPECT_EQ(artists.Lookup(1)->Name, QStringLiteral("Hollows!"));
    // The article is split from the sort form while the display name stays as given.
    EXPECT_EQ(artists.Lookup(1)->The, QStringLiteral("The"));
}

// The file is read through a window, not whole: values and thumbnails that
// cross the window's edges read as from the bytes, and a file cut short is
// refused and leaves nothing behind.
TEST_F(MusicFile, AFileLargerThanTheReadingWindowReadsExactly)
{
    TSampleCollectionOptions options;
    options.Albums = 800;
    options.Artists = 50;
    options.Thumbnails = true;
    GenerateCollection(root, options);
    static_cast<TAlbum*>(root.MainList->Item(3))->SetNotes(QString(70000, u'n'));  // a value longer than a byte count
    const QString path = dir.Path(QStringLiteral("large.mua"));
    ASSERT_TRUE(root.SaveToFile(path));
    const QByteArray bytes = ReadAll(path);
    // More than two windows, so reading crosses window edges more than once.
    ASSERT_GT(bytes.size(), 2 * TCryptReader::WindowSize);

    ASSERT_TRUE(root.LoadFromFile(path)) << ui.Messages().join(u'\n').toStdString();
    EXPECT_EQ(root.MainList->Count(), 800);
    EXPECT_EQ(root.Album(3)->Notes().size(), 70000);
    const QString again = dir.Path(QStringLiteral("again.mua"));
    ASSERT_TRUE(root.SaveToFile(again));
    EXPECT_TRUE(ReadAll(again) == bytes);

    // Just before the first window's end, just after it, and one byte short of the file; each cut
    // must fail the whole load.
    for (const qsizetype cut : {TCryptReader::WindowSize - 1, TCryptReader::WindowSize + 7, bytes.size() - 1}) {
        ui.ClearCalls();
        const QString shortFile = dir.Write(QStringLiteral("short.mua"), bytes.left(cut));
        EXPECT_FALSE(root.LoadFromFile(shortFile)) << cut;
        EXPECT_EQ(root.MainList->Count(), 0) << cut;
        EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("This is not a valid collection\n") + shortFile}) << cut;
    }
}

// The collection file stores values, never their shown form: saved while
// dates and amounts are shown in German, French or Japanese, it holds the
// bytes it holds in English, and a file written in one opens the same in the
// others.
TEST_F(MusicFile, TheLanguageShownNeverChangesTheFile)
{
    // Restores the default locale on every way out, including an ASSERT that ends the test early.
    struct TRestoreLocale
    {
        QLocale Saved;
        ~TRestoreLocale() { QLocale::setDefault(Saved); }
    } restore;
    TSampleCollectionOptions options;
    options.Albums = 200;
    options.Artists = 20;
    options.Thumbnails = true;
    GenerateCollection(root, options);
    const QString english = dir.Path(QStringLiteral("english.mua"));
    ASSERT_TRUE(root.SaveToFile(english));
    const QByteArray bytes = ReadAll(english);
    // Album 7's price and date as shown before any locale change.
    const QString shownInEnglish = root.Album(7)->GetValueAsString(F(Price)) + root.Album(7)->GetValueAsString(F(PurchaseDate));

    for (const char* name : {"de_DE", "fr_FR", "ja_JP"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        ASSERT_TRUE(root.LoadFromFile(english)) << name;
        // The locale is in force: the same values are shown otherwise.
        EXPECT_NE(root.Album(7)->GetValueAsString(F(Price)) + root.Album(7)->GetValueAsString(F(PurchaseDate)),
                  shownInEnglish) << name;
        const QString saved = dir.Path(QStringLiteral("%1.mua").arg(QLatin1String(name)));
        ASSERT_TRUE(root.SaveToFile(saved)) << name;
        EXPECT_TRUE(ReadAll(saved) == bytes) << name;
    }
    // Written while German was shown, read in English: the same values.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    ASSERT_TRUE(root.LoadFromFile(dir.Path(QStringLiteral("de_DE.mua"))));
    EXPECT_EQ(root.Album(7)->GetValueAsString(F(Price)) + root.Album(7)->GetValueAsString(F(PurchaseDate)), shownInEnglish);
    // Reading showed no message of any kind.
    EXPECT_TRUE(ui.Calls().empty()) << ui.Messages().join(u'\n').toStdString();
}
