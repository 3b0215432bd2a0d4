#include "MusicFixture.h"
#include "Shared/cPrefs.h"
#include "support/TestSupport.h"

using namespace MusicField;

namespace {

struct MusicItems : MusicFixture
{
    TAlbum* album = NewAlbum("Blue Album");
    TDisc* disc = AddChild<TDisc>(album, "Disc One");
    TTrack* t1 = AddChild<TTrack>(disc, "One");
    TTrack* t2 = AddChild<TTrack>(disc, "Two");
    THeader* header = AddChild<THeader>(disc, "Suite");
    TTrack* t3 = AddChild<TTrack>(header, "Three");
    TTrack* t4 = AddChild<TTrack>(header, "Four");
    TSubTrack* sub = AddChild<TSubTrack>(t4, "Movement");

    MusicItems()
    {
        t1->Length = 75;
        t2->Length = 100;
        t3->Length = 200;
        t4->Length = 6000;
        sub->Length = 999;  // sub-tracks never add to a length
        t1->Position = 7;
        album->Artist = Named(Artist, "Anna Berg");
        album->Year = Named(Year, "1999");
        album->Rating = 70;
        album->Price = 199900;
        album->PurchaseDate = 36526;
        album->Label = Named(Label, "Label A");
        album->EditCredits().AddCredit(Genre, Named(Genre, "Rock"));
        disc->RebuildTrackList();
    }
};

} // namespace

TEST_F(MusicItems, LengthsCountsAndTheDiscTrackList)
{
    EXPECT_EQ(disc->Tracks, (std::vector<TTrack*>{t1, t2, t3, t4}));
    EXPECT_EQ(disc->GetTrackCount(), 4);
    EXPECT_EQ(header->GetLength(), 6200);
    EXPECT_EQ(disc->GetLength(), 6375);
    EXPECT_EQ(album->GetValueAsString(F(Length)), QStringLiteral("106:15"));
    EXPECT_EQ(album->GetValueAsString(F(NrTracks)), QStringLiteral("4"));
    EXPECT_EQ(album->GetValueAsInteger(F(NrDiscs)), 1);
    EXPECT_EQ(FormatLength(75), QStringLiteral("01:15"));
    EXPECT_EQ(FormatLength(6000), QStringLiteral("100:00"));
    disc->LeadOut = 9000;
    t1->StartFrame = 150;
    t2->StartFrame = 5775;
    EXPECT_EQ(disc->ComputeTocString(), QStringLiteral("150 5775 0 0 9000"));
    EXPECT_EQ(t4->GetValueAsString(F(Header)), QStringLiteral("Suite"));
    EXPECT_EQ(t1->GetValueAsString(F(Header)), QString());
}

TEST_F(MusicItems, TracksInheritAndShowTheirAlbumsValues)
{
    struct Case { TMusicItem* item; int field; const char* text; };
    const Case cases[] = {
        {t3, Artist, "Anna Berg"},       // through header and disc to the album
        {t3, Rating, "70%"},
        {t3, Price, "$19.99"},           // an album-only field
        {t3, Label, "Label A"},
        {t3, Genre, "Rock"},
        {t3, BPM, ""},
        {t1, Position, "07"},
        {header, Position, ""},
        {album, Position, ""},
        {t3, AlbumTitle, "Blue Album"},
        {t3, AlbumName, "Blue Album - Anna Berg (1999)"},
        {t3, DiscIndex, "1"},
        {t3, Live, ""},
        {album, Mono, "Stereo"},
        {album, AD, "DDD"},
        {album, InCollection, "Yes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.item->GetValueAsString(F(c.field)), QString::fromUtf8(c.text)) << c.field;
    EXPECT_EQ(t3->GetValueAsLookupItem(F(Artist), true), album->Artist);
    EXPECT_EQ(t3->GetValueAsLookupItem(F(Artist), false), nullptr);
    EXPECT_EQ(t3->GetCaption(), QStringLiteral("00 Three (03:20)"));  // captions do not inherit
    EXPECT_EQ(t3->GetValueAsFloat(F(Price)), 19.99);
    EXPECT_EQ(t3->GetValueAsDate(F(PurchaseDate)), 36526);
    EXPECT_EQ(album->GetValueAsInteger(F(Position)), -1);
    // A rating of 0 keeps its own integer but shows the album's text.
    t2->Rating = 0;
    EXPECT_EQ(t2->GetValueAsString(F(Rating)), QStringLiteral("70%"));
    EXPECT_EQ(t2->GetValueAsInteger(F(Rating)), 0);
    EXPECT_EQ(t1->GetValueAsInteger(F(Rating)), 70);
    // Identities as unsigned hexadecimal.
    disc->MsId = 255;
    disc->CddbId = 255;
    EXPECT_EQ(t1->GetValueAsString(F(MsId)), QStringLiteral("FF"));
    EXPECT_EQ(t1->GetValueAsString(F(CddbId)), QStringLiteral("000000ff"));
    disc->CddbId = 0xFEEDBEEF;
    EXPECT_EQ(t1->GetValueAsString(F(CddbId)), QStringLiteral("feedbeef"));
    // A disc's songwriter is its own, never its album's or anything inherited.
    EXPECT_THROW(t1->SetValueAsLookupItem(F(Label), nullptr, 0, nullptr), EData);
    EXPECT_THROW(t1->IsLookupFieldEmpty(F(Format)), EData);
}

TEST_F(MusicItems, LookupUseAcrossLevels)
{
    TLookupItem* jazz = Named(Genre, "Jazz");
    TLookupItem* rock = album->Credits().FirstLookupItem(Genre);
    t2->EditCredits().AddCredit(Genre, jazz);
    EXPECT_TRUE(t3->LookupItemUsed(F(Genre), rock, true, false));   // inherited from the album
    EXPECT_FALSE(t3->LookupItemUsed(F(Genre), rock, false, false));
    EXPECT_FALSE(album->LookupItemUsed(F(Genre), jazz, true, false));
    EXPECT_TRUE(album->LookupItemUsed(F(Genre), jazz, true, true));  // a track holds it
    EXPECT_TRUE(disc->LookupItemUsed(F(Genre), rock, true, true));   // terminates: no walk back down
    EXPECT_EQ(root.FindItemUsing(F(Genre), jazz), album);

    int none = 0;
    root.CountLookupUsage(F(Genre), nullptr, none, true, true);
    EXPECT_EQ(jazz->UseCount, 1);
    EXPECT_EQ(rock->UseCount, 1 + 6);  // the album, and disc, header, t1, t3, t4 and the sub-track inheriting it
    root.CountTrackLookupUsage(F(Genre), nullptr, none);
    EXPECT_EQ(rock->UseCount, 3);
    EXPECT_EQ(jazz->UseCount, 1);

    // Replacing a value reaches every level that holds the field.
    TLookupItem* other = Named(Artist, "Other");
    t1->Artist = album->Artist;
    album->ReplaceLookupItem(F(Artist), album->Artist, other);
    EXPECT_EQ(album->Artist, other);
    EXPECT_EQ(t1->Artist, other);
    // Dropping: a genre the album has is refused, "[None]" and others accepted.
    TLookupItemNone none_;
    EXPECT_FALSE(album->CanDropOn(rock));
    EXPECT_TRUE(album->CanDropOn(jazz));
    EXPECT_TRUE(album->CanDropOn(&none_));
    EXPECT_TRUE(disc->CanDropOn(album));
    EXPECT_FALSE(disc->CanDropOn(disc));
}

TEST_F(MusicItems, CopiesAreDeepAndCompareEqual)
{
    disc->SetGenreId(17);
    auto copy = album->Copy(&root, root.MainList.get(), true);
    auto* c = static_cast<TAlbum*>(copy.get());
    EXPECT_TRUE(c->IsEqual(*album));
    EXPECT_EQ(c->ID, album->ID);
    EXPECT_EQ(c->Disc(0)->Tracks.size(), 4u);
    EXPECT_NE(c->Disc(0)->Tracks[0], t1);  // its own tracks
    EXPECT_EQ(c->Disc(0)->GenreId(), 17);    // a copy in the item's place keeps its disc database numbers
    EXPECT_EQ(c->Credits().FirstLookupItem(Genre), album->Credits().FirstLookupItem(Genre));
    static_cast<TTrack*>(c->Disc(0)->Tracks[3])->Length = 1;
    EXPECT_FALSE(c->IsEqual(*album));

    auto dup = t1->Copy(disc, disc->Children.List(), false);
    EXPECT_EQ(dup->ID, -1);
    auto albumDup = album->Copy(&root, root.MainList.get(), false);
    EXPECT_EQ(static_cast<TAlbum*>(albumDup.get())->Disc(0)->GenreId(), 0);  // a duplicate's start at 0
    EXPECT_EQ(static_cast<TTrack*>(dup.get())->Position, 7);
    EXPECT_FALSE(header->IsEqual(*t1));
}

TEST_F(MusicItems, CaptionsImagesAndFormats)
{
    EXPECT_EQ(album->GetCaption(), QStringLiteral("Blue Album - Anna Berg (1999)"));
    TAlbum* bare = NewAlbum("Bare");
    EXPECT_EQ(bare->GetCaption(), QStringLiteral("Bare"));
    struct Case { const char* format; int image; };
    for (const Case& c : {Case{"CD", 13}, Case{"cd", 13}, Case{"Cassette Tape", 37}, Case{"LP", 49},
                          Case{"mini-disc", 41}, Case{"MP3", 61}, Case{"Wax Cylinder", 13}, Case{"2×LP", 49},
                          Case{"Vinyl", 49}, Case{"12\"", 49}, Case{"2×12\"", 49}, Case{"7\"", 57},
                          Case{"10\"", 53}, Case{"2×CD", 13}, Case{"2×Cassette", 37}, Case{"1975", 13}}) {
        album->Format = Named(Format, c.format);
        EXPECT_EQ(album->FormatImage(), c.image) << c.format;
    }
    album->Format = Named(Format, "CD");
    EXPECT_EQ(disc->GetImageIndex(), 13);
    EXPECT_EQ(album->GetImageIndex(), 15);
    EXPECT_EQ(album->GetSelectedIndex(), 16);
    EXPECT_EQ(disc->GetCaption(), QStringLiteral("01 Disc One (106:15)"));
    EXPECT_EQ(t1->GetCaption(), QStringLiteral("07 One (01:15)"));

    // Empty values leave out their separators.
    disc->Title.clear();
    EXPECT_EQ(disc->GetCaption(), QStringLiteral("01 (106:15)"));
    t1->Title.clear();
    EXPECT_EQ(t1->GetCaption(), QStringLiteral("07 (01:15)"));
    album->Title.clear();
    EXPECT_EQ(album->GetCaption(), QStringLiteral("Anna Berg (1999)"));
}

TEST_F(MusicItems, TrackCaptionsAreTheirFormatForEveryPositionAndLength)
{
    // Positions and lengths at and past the two-digit edges, texts holding
    // placeholders and percent signs.
    t1->Artist = Named(Artist, "Art %2 %%");
    for (const QString& title : {QString(), QStringLiteral("One"), QStringLiteral("%1 %3 100%")})
        for (int position : {-12, -1, 0, 9, 10, 99, 100, 12345})
            for (int length : {-61, -1, 0, 59, 60, 5999, 6000, 360000}) {
                t1->Title = title;
                t1->Position = position;
                t1->Length = length;
                // Without a title, no separator dangles before the artist.
                const QString expected =
                    QString::asprintf("%.2d ", position) + (title.isEmpty() ? QString() : title + QStringLiteral(" - ")) +
                    QStringLiteral("%1 (%2)").arg(
                        QStringLiteral("Art %2 %%"),
                        QString::asprintf("%.2lld:%.2lld", static_cast<long long>(t1->GetLength() / 60),
                                          static_cast<long long>(t1->GetLength() % 60)));
                EXPECT_EQ(t1->GetCaption(), expected) << position << " " << length;
            }
}

TEST_F(MusicItems, ThumbnailsDefaultsAndMediaIdentity)
{
    QImage small(32, 32, QImage::Format_RGB32);
    small.fill(Qt::red);
    album->SetThumbnail(small);
    const int first = album->ThumbnailIndex;
    EXPECT_GE(first, TMusicRoot::BuiltInThumbnailCount());
    auto copy = album->Copy(&root, root.MainList.get(), true);
    auto* c = static_cast<TAlbum*>(copy.get());
    small.fill(Qt::blue);
    c->SetThumbnail(small);
    EXPECT_NE(c->ThumbnailIndex, first);  // the original keeps its picture
    EXPECT_EQ(album->GetThumbnail().pixel(0, 0), QColor(Qt::red).rgb());
    EXPECT_EQ(album->GetLargeImageIndex(), first);
    album->SetThumbnail(QImage(48, 48, QImage::Format_RGB32));
    EXPECT_FALSE(album->HasThumbnail());
    c->ThumbnailIndex = 100000;
    EXPECT_THROW(c->GetThumbnail(), EData);

    TMusicDefaults defaults;
    defaults.DefaultGenre = QStringLiteral("Jazz");
    defaults.DefaultRating = -1;
    defaults.DefaultPrice = 5000;
    SetMusicDefaults(&defaults);
    TAlbum* fresh = NewAlbum("New");
    fresh->ApplyDefaults();
    fresh->ApplyDefaults();
    SetMusicDefaults(nullptr);
    EXPECT_EQ(fresh->Credits().Count(), 1);
    EXPECT_EQ(fresh->Rating, -1);
    EXPECT_EQ(fresh->Price, 5000);
    EXPECT_EQ(fresh->Format->Name, QStringLiteral("CD"));
    EXPECT_EQ(fresh->Year, nullptr);  // no default year

    TDisc* second = AddChild<TDisc>(album, "Disc Two");
    disc->MsId = second->MsId = 77;
    int position = -1;
    EXPECT_EQ(root.FindAlbumByMsId(77, &position), album);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(root.FindAlbumByMsId(0), nullptr);
    std::vector<TTrack*> all;
    root.CollectAllTracks(all);
    EXPECT_EQ(all.size(), 4u);
}

TEST_F(MusicItems, FieldComparisonsFoldOnlyAToZAndFallBack)
{
    // Title sorts by Title Sort where it is filled in, by the title elsewhere.
    t1->Title = QStringLiteral("Zulu");
    t1->SetTitleSort(QStringLiteral("alpha"));
    t2->Title = QStringLiteral("beta");
    EXPECT_LT(F(Title).Compare(*t1, *t2), 0);
    t1->SetTitleSort(QString());
    EXPECT_GT(F(Title).Compare(*t1, *t2), 0);
    // Lookup values compare by sort name; no value sorts before any value.
    TLookupItem* berg = Named(Artist, "Zed");
    berg->LastName = QStringLiteral("Berg");
    berg->FirstName = QStringLiteral("Anna");
    t1->Artist = berg;
    TAlbum* noArtist = NewAlbum("x");
    TAlbum* noArtist2 = NewAlbum("y");
    EXPECT_EQ(F(Artist).Compare(*noArtist, *noArtist2), 0);
    EXPECT_LT(F(Artist).Compare(*noArtist, *album), 0);
    EXPECT_GT(F(Artist).Compare(*t1, *album), 0);  // "Berg, Anna" after the album's "Anna Berg"
    // Genres compare by their sort names joined; a track without genres uses its album's.
    EXPECT_EQ(F(Genre).Compare(*t1, *album), 0);
    t1->EditCredits().AddCredit(Genre, Named(Genre, "Acid"));
    EXPECT_LT(F(Genre).Compare(*t1, *album), 0);
}

// The values most items leave empty take room only once one is set: setting
// "no value", through a member or a field, makes no block, and an item read
// from a file without such values has none.
// Sorting and type-ahead read stored strings in place; each must be the value
// the item shows, also where a value is empty or another item's.
TEST_F(MusicItems, StoredStringsAreTheValuesShown)
{
    t2->Title.clear();
    t3->SetTitleSort(QStringLiteral("Three, The"));
    const std::vector<const TDataItem*> items{album, disc, t1, t2, header, t3, t4, sub};
    int stored = 0;
    for (const TDataItem* item : items)
        for (int i = 0; i < catalogue.Count(); ++i) {
            const TDataField& field = *catalogue.Field(i);
            if (const QString* value = item->StoredString(field)) {
                ++stored;
                EXPECT_EQ(*value, item->GetValueAsString(field)) << field.Name.toStdString();
            }
        }
    EXPECT_GE(stored, 2 * int(items.size()));  // the title and the sort title at least
    QString scratch;
    const auto& title = static_cast<const TStringDataField&>(F(Title));
    EXPECT_EQ(title.SortTextOf(*t3, scratch), QStringLiteral("Three, The"));
    EXPECT_EQ(title.SortTextOf(*t1, scratch), QStringLiteral("One"));
}

TEST_F(MusicItems, RarelySetValuesTakeRoomOnlyOnceSet)
{
    t2->SetNotes(QString());
    t2->SetBPM(-1);
    t2->SetStudio(nullptr);
    t2->SetValueAsLookupItem(F(Studio), nullptr, 2, nullptr);
    t2->SetValueAsLookupItem(F(Genre), nullptr, 2, nullptr);
    EXPECT_FALSE(t2->HasExtras());
    EXPECT_EQ(t2->GetValueAsCreditList(F(Genre), false)->Count(), 0);
    EXPECT_EQ(t2->GetValueAsCreditList(F(Genre), true)->Count(), 1);  // the album's

    t2->SetValueAsLookupItem(F(Conductor), Named(Conductor, "Ida Lind"), 0, nullptr);
    t1->SetBPM(120);
    t3->EditCredits().AddCredit(Genre, Named(Genre, "Jazz"));
    EXPECT_EQ(t2->GetValueAsString(F(Conductor)), QStringLiteral("Ida Lind"));
    EXPECT_EQ(t1->GetValueAsString(F(BPM)), QStringLiteral("120"));
    EXPECT_EQ(t3->GetValueAsString(F(Genre)), QStringLiteral("Jazz"));
    t1->SetBPM(-1);
    t1->DropEmptyExtras();
    EXPECT_FALSE(t1->HasExtras());

    TTempFolder dir;
    const QString path = dir.Path(QStringLiteral("extras.mua"));
    ASSERT_TRUE(root.SaveToFile(path));
    ASSERT_TRUE(root.LoadFromFile(path));
    const TDisc* d = root.Album(0)->Disc(0);
    EXPECT_EQ(d->Tracks[1]->Conductor()->Name, QStringLiteral("Ida Lind"));
    EXPECT_EQ(d->Tracks[2]->Credits().GetText(Genre), QStringLiteral("Jazz"));
    EXPECT_TRUE(root.Album(0)->HasExtras());  // its genre
    EXPECT_FALSE(d->HasExtras());
    EXPECT_FALSE(d->Tracks[0]->HasExtras());
    EXPECT_FALSE(d->Tracks[3]->HasExtras());
}
