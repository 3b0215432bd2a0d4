// The album editor's values without a window: what goes back into the album,
// what stays as it was, and the conversions behind the controls.

#include "Music/MusicFixture.h"
#include "editors/cAlbumEditing.h"

using namespace MusicField;

namespace {

// Each test gets an album whose values test the conversions: a price with four decimals, a date
// with a fraction of a day, a rating of -1 and one genre credit. A load-and-store round trip can
// then show whether any of them drifts.
struct AlbumEditingFixture : MusicFixture
{
    TAlbum* album = NewAlbum("Kind of Grey");

    AlbumEditingFixture()
    {
        album->Artist = Named(Artist, "Miles Ahead");
        album->Year = Named(Year, "1959");
        album->EditCredits().AddCredit(Genre, Named(Genre, "Jazz"));
        album->Price = 123456;               // 12.3456: more decimals than the box shows
        album->RecordingDate = 21673.75;     // a date with a time of day
        album->Rating = -1;                  // not rated
        album->Live = 2;
        album->AD = 1;
        album->Index = 7;
    }
    // Returns a copy of the album with no parent and no owner list. Tests compare the album
    // against it with IsEqual after a store that should leave the album as it was.
    std::unique_ptr<TDataItem> Backup() const { return album->Copy(nullptr, nullptr, false); }
};

TEST_F(AlbumEditingFixture, UnchangedValuesStoreNothing)
{
    const auto backup = Backup();
    // Loading rounds the stored price 123456 (four implied decimals, 12.3456) to two shown
    // decimals, 12.35, and shows the unrated -1 as 0.
    const TAlbumValues loaded = LoadAlbumValues(*album);
    EXPECT_EQ(loaded.PriceText, QStringLiteral("12.35"));
    EXPECT_EQ(loaded.Rating, 0);
    // Passing the loaded values as both the edited and the old set must leave price, rating and
    // date exactly as stored, not write back their rounded or shown forms. The call still returns
    // true.
    ASSERT_TRUE(StoreAlbumValues(loaded, loaded, *album));
    EXPECT_TRUE(album->IsEqual(*backup));
    EXPECT_EQ(album->Rating, -1);
    EXPECT_EQ(album->Price, 123456);
    EXPECT_EQ(album->RecordingDate, 21673.75);
}

TEST_F(AlbumEditingFixture, ChangedValuesAreStored)
{
    Named(Label, "Blue Spot");
    // The artist count is taken before storing so the test can show that a typed, unknown name
    // adds exactly one artist entry.
    const int artists = List(Artist).Count();
    const TAlbumValues loaded = LoadAlbumValues(*album);
    TAlbumValues v = loaded;
    v.Artist = {nullptr, QStringLiteral("Cannonball Eddy")};  // typed, new
    v.Label = {nullptr, QStringLiteral("blue spot")};         // typed, an entry's name in other case
    v.Year = {nullptr, QString()};                            // emptied
    v.Genre = {nullptr, QStringLiteral("Cool")};
    v.Genre2 = {nullptr, QStringLiteral("cool")};             // the same genre twice is stored once
    v.PriceText = QStringLiteral("19.99");
    v.RecordingDate.reset();
    v.PurchaseDate = QDate(2001, 2, 3);
    v.Rating = 80;
    v.Live = 1;
    v.IndexText = QString();
    v.Notes = QStringLiteral("line 1\nline 2");
    // Each field is stored only because it differs from loaded. The typed label matches an
    // existing entry regardless of case, an empty year clears the link, a reset recording date is
    // stored as 0 and an empty index text as 0.
    ASSERT_TRUE(StoreAlbumValues(v, loaded, *album));

    ASSERT_NE(album->Artist, nullptr);
    EXPECT_EQ(album->Artist->Name, QStringLiteral("Cannonball Eddy"));
    EXPECT_EQ(List(Artist).Count(), artists + 1);
    EXPECT_EQ(album->Label, Named(Label, "Blue Spot"));
    EXPECT_EQ(album->Year, nullptr);
    EXPECT_EQ(album->Credits().Count(), 1);
    EXPECT_EQ(album->Credits().Credit(0)->LookupItem->Name, QStringLiteral("Cool"));
    // 19.99 is kept with four implied decimals: 19.99 x 10000 = 199900.
    EXPECT_EQ(album->Price, 199900);
    EXPECT_EQ(album->RecordingDate, 0);
    EXPECT_EQ(DaysToDate(album->PurchaseDate), QDate(2001, 2, 3));
    EXPECT_EQ(album->Rating, 80);
    EXPECT_EQ(album->Live, 1);
    EXPECT_EQ(album->Index, 0);
    EXPECT_EQ(album->Notes(), QStringLiteral("line 1\nline 2"));
}

TEST_F(AlbumEditingFixture, InvalidPriceStoresNothing)
{
    const auto backup = Backup();
    const TAlbumValues loaded = LoadAlbumValues(*album);
    TAlbumValues v = loaded;
    v.Title = QStringLiteral("Changed");
    v.Artist = {nullptr, QStringLiteral("Somebody New")};
    // Three kinds of bad text: separators out of place, no digits at all, and a run of twenty
    // digits. Each makes StoreAlbumValues return false.
    for (const char* text : {"12,3.4.5", "abc", "99999999999999999999"}) {
        v.PriceText = QString::fromLatin1(text);
        EXPECT_FALSE(StoreAlbumValues(v, loaded, *album)) << text;
    }
    // A failed store writes nothing at all, not even the changed title, and the typed artist is
    // not added to the list either.
    EXPECT_TRUE(album->IsEqual(*backup));
    EXPECT_EQ(List(Artist).FindByName(QStringLiteral("Somebody New")), nullptr);
    EXPECT_EQ(InvalidPriceMessage(QStringLiteral("abc")), QStringLiteral("\"abc\" is not a valid currency value"));
    // An empty price text converts to 0 instead of being refused.
    EXPECT_EQ(PriceOfText(QString()), 0);
}

TEST_F(AlbumEditingFixture, DiscsForNewAlbums)
{
    // EnsureAlbumHasDisc adds a disc only to an album that has none, so the second call leaves the
    // count at 1.
    EnsureAlbumHasDisc(*album);
    ASSERT_EQ(album->DiscCount(), 1);
    EnsureAlbumHasDisc(*album);
    EXPECT_EQ(album->DiscCount(), 1);
    // NameSingleDisc returns true only when it gives the title to a disc that has none; the later
    // call returns false and keeps the first title.
    EXPECT_TRUE(NameSingleDisc(*album, QStringLiteral("Kind of Grey")));
    EXPECT_EQ(album->Disc(0)->Title, QStringLiteral("Kind of Grey"));
    EXPECT_FALSE(NameSingleDisc(*album, QStringLiteral("Other")));  // it has a title now
    EXPECT_EQ(album->Disc(0)->Title, QStringLiteral("Kind of Grey"));
}

TEST_F(AlbumEditingFixture, BackupTellsChanges)
{
    TItemBackup backup;
    // Take records the album's state and Changed compares the album with that record, so setting
    // Rare and clearing it again shows both outcomes.
    backup.Take(album);
    EXPECT_FALSE(backup.Changed(*album));
    album->Rare = true;
    EXPECT_TRUE(backup.Changed(*album));
    album->Rare = false;
    backup.NoteLookupRenamed();  // a renamed entry is shared by item and backup
    // After NoteLookupRenamed the backup reports a change even though every compared value is back
    // as taken. A plain comparison of item and backup could not see a rename of an entry both
    // point to.
    EXPECT_TRUE(backup.Changed(*album));
    struct Case { bool edit; const char* title; const char* artist; const char* year; const char* caption; };
    // The caption joins title and artist with " - " and puts the year in parentheses, leaving out
    // each empty part with its separator. With all three empty, an added album is captioned just
    // "Add Album".
    for (const Case& c : {Case{true, "T", "A", "Y", "Edit Album: T - A (Y)"}, Case{false, "T", "", "", "Add Album: T"},
                          Case{true, "", "A", "Y", "Edit Album: A (Y)"}, Case{true, "T", "", "Y", "Edit Album: T (Y)"},
                          Case{true, "", "", "Y", "Edit Album: (Y)"}, Case{false, "", "", "", "Add Album"}})
        EXPECT_EQ(AlbumEditorCaption(c.edit, QString::fromUtf8(c.title), QString::fromUtf8(c.artist),
                                     QString::fromUtf8(c.year)),
                  QString::fromUtf8(c.caption))
            << c.caption;
}

TEST(ItemEditing, LengthsAndFileNames)
{
    // Length text is minutes:seconds or plain seconds, trimmed of spaces, and seconds above 59 are
    // added as they are: "03:75" is 3 x 60 + 75 = 255. Letters, more than one colon, a sign or no
    // text give no value.
    const struct { const char* text; std::optional<int> seconds; } lengths[] = {
        {"03:75", 255}, {"3:05", 185}, {"75", 75}, {" 10:00 ", 600}, {"", std::nullopt},
        {"a:b", std::nullopt}, {"1:2:3", std::nullopt}, {"-1", std::nullopt},
    };
    for (const auto& c : lengths)
        EXPECT_EQ(ParseLengthText(QString::fromLatin1(c.text)), c.seconds) << c.text;

    EXPECT_EQ(DateToDays(DaysToDate(36526)), 36526);  // 2000-01-01
    // Day 0 stands for no date, so it converts to an empty optional rather than a calendar day.
    EXPECT_EQ(DaysToDate(0), std::nullopt);
}

} // namespace

TEST_F(AlbumEditingFixture, CollectorValuesGoInAndTheFlagFollowsTheStatus)
{
    TAlbumValues loaded = LoadAlbumValues(*album);
    // A freshly loaded album shows the status "In collection" and an empty value box.
    EXPECT_EQ(loaded.Status.Text, QStringLiteral("In collection"));
    EXPECT_TRUE(loaded.ValueText.isEmpty());
    TAlbumValues v = loaded;
    // The barcode is typed with spaces around it; the text read back below has them trimmed.
    v.Barcode = QStringLiteral(" 4006381333931 ");
    v.Status = TLookupChoice{nullptr, QStringLiteral("For sale")};  // typed: found by name
    v.LoanedTo = TLookupChoice{nullptr, QStringLiteral("Anna Berg")};  // typed: added
    v.LoanedOn = QDate(2026, 11, 1);
    v.Due = QDate(2026, 11, 29);
    v.MediaCondition = TLookupChoice{List(MediaCondition).FindByName(QStringLiteral("Good (G)")), {}};
    v.SleeveCondition = TLookupChoice{nullptr, QStringLiteral("No Cover")};
    v.ValueText = QStringLiteral("45.50");
    v.ValuedOn = QDate(2026, 10, 3);
    v.ReleaseDetails = QStringLiteral("UK, 1st press, A1/B1");
    ASSERT_TRUE(StoreAlbumValues(v, loaded, *album));
    QStringList got;
    // Barcode through ReleaseDetails are read as consecutive field ids, ten of them, in the order
    // the expected list gives. Dates come back as month/day/two-digit year and the value as a
    // dollar amount.
    for (int id = Barcode; id <= ReleaseDetails; ++id)
        got << album->GetValueAsString(F(id));
    EXPECT_EQ(got, (QStringList{"4006381333931", "For sale", "Anna Berg", "11/1/26", "11/29/26", "Good (G)",
                                "No Cover", "$45.50", "10/3/26", "UK, 1st press, A1/B1"}));
    // Choosing "For sale" keeps the album in the collection.
    EXPECT_TRUE(album->InCollection);
    EXPECT_EQ(List(Status).Count(), 5);  // no status added for a typed name

    // Clearing In Collection alone makes the album wanted; choosing Gone clears it.
    loaded = LoadAlbumValues(*album);
    // The value stored as 45.50 loads back with two decimals and no currency sign.
    EXPECT_EQ(loaded.ValueText, QStringLiteral("45.50"));
    v = loaded;
    v.InCollection = false;
    ASSERT_TRUE(StoreAlbumValues(v, loaded, *album));
    EXPECT_EQ(album->GetValueAsString(F(Status)), QStringLiteral("Wanted"));
    loaded = LoadAlbumValues(*album);
    v = loaded;
    v.Status = TLookupChoice{nullptr, QStringLiteral("Gone")};
    v.InCollection = true;  // both changed: the status wins
    ASSERT_TRUE(StoreAlbumValues(v, loaded, *album));
    EXPECT_FALSE(album->InCollection);
    EXPECT_EQ(album->GetValueAsString(F(Status)), QStringLiteral("Gone"));

    // A value that is no amount stores nothing at all.
    loaded = LoadAlbumValues(*album);
    v = loaded;
    v.Barcode = QStringLiteral("123");
    v.ValueText = QStringLiteral("lots");
    // The invalid value makes the whole store return false, so the barcode changed in the same
    // call keeps its earlier value.
    EXPECT_FALSE(StoreAlbumValues(v, loaded, *album));
    EXPECT_EQ(album->Collector().Barcode, QStringLiteral("4006381333931"));
}

TEST_F(AlbumEditingFixture, BarcodesAreWarnedAboutNeverRefused)
{
    // A correct EAN-13 passes, and text that is no thirteen-digit code draws no warning.
    EXPECT_TRUE(BarcodeWarning(QStringLiteral("4006381333931")).isEmpty());
    EXPECT_TRUE(BarcodeWarning(QStringLiteral("CAT 123")).isEmpty());
    // The check digit follows EAN-13. The first twelve digits are weighed 1,3,1,3,... :
    // 4+0+0+18+3+24+1+9+3+9+9+9 = 89, and (10 - 89 mod 10) mod 10 = 1, so a final 2 is wrong. The
    // text is only warned about.
    EXPECT_EQ(BarcodeWarning(QStringLiteral("4006381333932")),
              QStringLiteral("The check digit of the EAN-13 barcode 4006381333932 is wrong (it should be 1). "
                             "The barcode is kept as typed; please check it against the sleeve."));
    TAlbum* other = NewAlbum("Copy");
    other->EditCollector().Barcode = QStringLiteral("036000291452");
    // The twelve-digit code on the other album and the same code with a leading zero count as one
    // barcode. The warning names the album that already has it.
    EXPECT_EQ(DuplicateBarcodeWarning(*album, QStringLiteral("0036000291452")),
              QStringLiteral("The barcode 0036000291452 is already in the collection: Copy"));
    // An album is not reported as a duplicate of itself.
    EXPECT_TRUE(DuplicateBarcodeWarning(*other, QStringLiteral("036000291452")).isEmpty());
}
