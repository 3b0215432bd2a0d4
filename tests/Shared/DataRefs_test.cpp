/*
 * Checks keyed sorting of data items and the store layout of sort-key and column lists.
 * DefinedLess is the reference order: it applies the keys in turn, multiplies each field's Compare
 * result by the key's Order, skips null fields, and finally breaks ties by ascending identifier.
 * The fixed cases and the seeded random cases require MainList->Sort and SortDataItems to give
 * exactly the order std::sort produces with that comparison. The RefStore tests cover round trips,
 * skipped and clamped stored entries, and default columns.
 */
#include "SortFilterFixture.h"
#include "platform/cSettingsStore.h"
#include "platform/cTextCodec.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace {

using namespace MusicField;

// Five albums whose values make ties, a title sort text, a missing artist and
// a damaged (not-a-number) date.
struct SortFixture : TMusicFixture, ::testing::Test
{
    std::vector<TAlbum*> Albums;

    // GetID is called in row order, so the identifiers ascend Beta, alpha, Gamma, beta, Delta.
    // That order settles every tie below.
    SortFixture()
    {
        struct Row { const char* title; const char* titleSort; const char* artist; int rating; double date; };
        const Row rows[] = {
            {"Beta", "", "The Lanterns", 50, 40000},
            {"alpha", "", "Zed", 80, 30000},
            {"Gamma", "Aardvark", "Abba", 50, std::nan("")},
            {"beta", "", "", 50, 0},
            {"Delta", "", "Zed", 90, 30000},
        };
        for (const Row& r : rows) {
            TAlbum* a = AddAlbum(QString::fromLatin1(r.title));
            a->SetTitleSort(QString::fromLatin1(r.titleSort));
            a->Artist = *r.artist ? Lookup(Artist, QString::fromLatin1(r.artist)) : nullptr;
            a->Rating = r.rating;
            a->RecordingDate = r.date;
            a->GetID();
            Albums.push_back(a);
        }
        // The first album gets genres Rock then Pop, the second only Pop. The genre sort compares
        // these credits in the order they were added.
        Albums[0]->EditCredits().AddCredit(Genre, Lookup(Genre, QStringLiteral("Rock")));
        Albums[0]->EditCredits().AddCredit(Genre, Lookup(Genre, QStringLiteral("Pop")));
        Albums[1]->EditCredits().AddCredit(Genre, Lookup(Genre, QStringLiteral("Pop")));
    }

    QStringList Titles() const
    {
        QStringList out;
        for (int i = 0; i < Root.MainList->Count(); ++i)
            out << Root.Albums()->Album(i)->Title;
        return out;
    }
};

// The sort as defined, one comparison at a time: the reference the keyed sort must equal.
bool DefinedLess(const TDataItem& a, const TDataItem& b, const TSortKeys& keys)
{
    // An item never precedes itself, which keeps the comparison irreflexive for std::sort.
    if (&a == &b)
        return false;
    for (const TSortKey& key : keys) {
        if (!key.Field)
            continue;
        // An Order of 0 makes c zero, so such a key is ignored, just like a null field.
        const int c = key.Field->Compare(a, b) * key.Order;
        if (c != 0)
            return c < 0;
    }
    // Identifiers are unique once drawn, so this makes the order total, and any correct sort gives
    // one result.
    return a.GetID() < b.GetID();
}

} // namespace

TEST_F(SortFixture, MultiKeySortsFollowKeysThenIdentifiers)
{
    struct Case { const char* name; TSortKeys keys; QStringList expected; };
    // This is identifier order, the result whenever every key ties or there are no keys.
    const QStringList idOrder = {"Beta", "alpha", "Gamma", "beta", "Delta"};
    const Case cases[] = {
        // "Gamma" sorts by its title sort text; "Beta" and "beta" tie and go by identifier.
        {"title", {{Field(Title), 1}}, {"Gamma", "alpha", "Beta", "beta", "Delta"}},
        {"title descending", {{Field(Title), -1}}, {"Delta", "Beta", "beta", "alpha", "Gamma"}},
        // No artist sorts first; the two "Zed" albums by rating, highest first.
        {"artist, rating descending", {{Field(Artist), 1}, {Field(Rating), -1}},
         {"beta", "Gamma", "Beta", "Delta", "alpha"}},
        {"rating descending, title", {{Field(Rating), -1}, {Field(Title), 1}},
         {"Delta", "alpha", "Gamma", "Beta", "beta"}},
        // Every key equal, every order descending: identifiers still ascend.
        {"all tied, descending", {{Field(AlbumText1), -1}, {Field(Price), -1}}, idOrder},
        {"no keys", {}, idOrder},
        // The damaged date sorts first, consistently.
        {"recording date", {{Field(RecordingDate), 1}}, {"Gamma", "beta", "alpha", "Delta", "Beta"}},
        // Credits: the sort names of every genre joined ("RockPop" after "Pop").
        {"genre", {{Field(Genre), 1}}, {"Gamma", "beta", "Delta", "alpha", "Beta"}},
        {"missing field and order 0 are no keys", {{nullptr, 1}, {Field(Rating), 0}, {Field(Artist), -1}},
         {"alpha", "Delta", "Beta", "Gamma", "beta"}},
    };
    for (const Case& c : cases) {
        Root.MainList->Sort(c.keys);
        EXPECT_EQ(Titles(), c.expected) << c.name;
    }
}

// Albums added after the fixture have no identifier. The sort gives them identifiers in list
// order, above all existing ones, so the two new Betas end up after the fixture's Beta and beta.
TEST_F(SortFixture, SortingDrawsMissingIdentifiersInListOrder)
{
    TAlbum* fresh1 = AddAlbum(QStringLiteral("Beta"));
    TAlbum* fresh2 = AddAlbum(QStringLiteral("Beta"));
    ASSERT_EQ(fresh1->ID, -1);
    Root.MainList->Sort({{Field(Title), 1}});
    EXPECT_LT(fresh1->ID, fresh2->ID);
    EXPECT_GT(fresh1->ID, Albums.back()->ID);
    EXPECT_EQ(Titles(), (QStringList{"Gamma", "alpha", "Beta", "beta", "Beta", "Beta", "Delta"}));
}

// Compares the keyed sort with the reference over 150 random key lists, for 120 albums and the
// tracks on their discs.
TEST(KeyedSort, GivesExactlyTheOrderOfTheDefinition)
{
    // Random albums and tracks over small pools of values, so that keys tie
    // often and inherited values matter; random key lists of one to four keys.
    TMusicFixture f;
    // A fixed seed makes every run build the same data and key lists.
    std::mt19937 rng(4711);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // Texts that tie when folded, share long beginnings, hold U+0000, the
    // last Windows-1252 letter and characters outside Windows-1252.
    const QStringList words = {"echo", "Echo", "ECHO!", "river", "Rïver", "", "river ", "riverbank blues",
                               "RIVERBANK Blue", "Riverbank", QString::fromUtf8("\xc3\xbf" "es"), "Ωmega", "ΩMEGA",
                               "Ωmegb", "Жaa", QString(QChar(0)) + "x", "€uro", "Zulu"};
    const QStringList artists = {"The Lanterns", "Abba", "Zed", "Mary Lou", "lou, mary"};
    const QStringList genres = {"Rock", "Pop", "Jazz", "rock"};
    for (int n = 0; n < 120; ++n) {
        TAlbum* a = f.AddAlbum(words[pick(words.size())]);
        if (pick(4) == 0)
            a->SetTitleSort(words[pick(words.size())]);
        if (pick(5) != 0)
            a->Artist = f.Lookup(Artist, artists[pick(artists.size())]);
        a->Rating = QList<int>{-1, 10, 50, 50, 90}[pick(5)];
        // Negative zero, NaN and negative days are included so that the keyed sort must order them
        // exactly as the field's Compare does.
        a->PurchaseDate = QList<double>{0, -0.0, std::nan(""), 36000.25, 36000.75, -2.5}[pick(6)];
        a->Price = QList<qint64>{0, 99900, 150000}[pick(3)];
        a->InCollection = pick(2) == 0;
        a->SetNotes(words[pick(words.size())]);
        a->Year = pick(3) == 0 ? nullptr : f.Lookup(Year, QString::number(1990 + pick(4)));
        // Credits are added only while the list has room.
        for (int g = pick(3); g > 0; --g)
            if (!a->Credits().IsFull())
                a->EditCredits().AddCredit(Genre, f.Lookup(Genre, genres[pick(genres.size())]));
        TDisc* d = f.AddDisc(a);
        for (int t = 0; t < 3; ++t) {
            TTrack* track = f.AddTrack(d, words[pick(words.size())]);
            track->Length = QList<int>{0, 60, 60, 300}[pick(4)];
            if (pick(3) == 0)
                track->Artist = f.Lookup(Artist, artists[pick(artists.size())]);
            if (pick(3) == 0)
                track->Rating = 50;
        }
    }
    std::vector<TTrack*> tracks;
    f.Root.CollectAllTracks(tracks);
    // Identifiers are drawn before any sort, so the reference and the keyed sort break ties on the
    // same values.
    for (int i = 0; i < f.Root.MainList->Count(); ++i)
        f.Root.MainList->Item(i)->GetID();
    for (TTrack* t : tracks)
        t->GetID();

    const int fieldIDs[] = {Title, Artist, Rating, Genre, PurchaseDate, Price, InCollection, Year, Length, Index, Notes};
    for (int round = 0; round < 150; ++round) {
        TSortKeys keys;
        for (int k = pick(4) + 1; k > 0; --k)
            keys.push_back({f.Field(fieldIDs[pick(int(std::size(fieldIDs)))]), pick(2) ? 1 : -1});

        // The reference starts from the list's current order. Because DefinedLess is total, the
        // starting order does not affect the expected result.
        std::vector<const TDataItem*> expected;
        for (int i = 0; i < f.Root.MainList->Count(); ++i)
            expected.push_back(f.Root.MainList->Item(i));
        std::sort(expected.begin(), expected.end(),
                  [&](const TDataItem* a, const TDataItem* b) { return DefinedLess(*a, *b, keys); });
        f.Root.MainList->Sort(keys);
        for (int i = 0; i < f.Root.MainList->Count(); ++i)
            ASSERT_EQ(f.Root.MainList->Item(i), expected[size_t(i)]) << "albums, round " << round;

        // Each round starts the tracks from a fresh random order, so the result cannot depend on
        // an earlier sort.
        std::shuffle(tracks.begin(), tracks.end(), rng);
        std::vector<TTrack*> expectedTracks = tracks;
        std::sort(expectedTracks.begin(), expectedTracks.end(),
                  [&](const TTrack* a, const TTrack* b) { return DefinedLess(*a, *b, keys); });
        SortDataItems(tracks, keys);
        ASSERT_EQ(tracks, expectedTracks) << "tracks, round " << round;
    }
}

TEST(KeyedSort, LongTextsWithLongCommonBeginningsSortAsCompareTextAZ)
{
    // One text key (whose second packed slot holds bytes 8 to 15) over texts
    // that agree on 8, 16 or more codes, differ only by case or length, hold
    // codes written as several bytes (outside Windows-1252, U+0080..U+009F,
    // the last Windows-1252 letter) before, inside and after the packed bytes,
    // and U+0000 where the packing pads.
    TMusicFixture f;
    std::mt19937 rng(2026);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const QStringList starts = {"Silent Winter", "silent winter", "Silent Wintery", "Silent Ω", "SilentΩ",
                                "riverbank blues", "Riverbank Blues", "ÿÿÿÿÿÿÿÿ", "Ω", ""};
    const QStringList ends = {"", "a", "A", "b", " ", "Ω", "ω", "ÿ", QString(QChar(0x85)), QString(QChar(0)),
                              QString(QChar(0)) + "a", "€", "Ж", " and more words after sixteen"};
    std::vector<TTrack*> tracks;
    TDisc* d = f.AddDisc(f.AddAlbum("A"));
    for (int n = 0; n < 400; ++n)
        tracks.push_back(f.AddTrack(d, starts[pick(starts.size())] + ends[pick(ends.size())] + ends[pick(ends.size())]));
    for (TTrack* t : tracks)
        t->GetID();
    for (int order : {1, -1}) {
        const TSortKeys keys{{f.Field(Title), order}};
        std::shuffle(tracks.begin(), tracks.end(), rng);
        std::vector<TTrack*> expected = tracks;
        std::sort(expected.begin(), expected.end(), [&](const TTrack* a, const TTrack* b) {
            // The reference compares the titles with CompareTextAZ, multiplied by the order, and
            // breaks ties by ascending identifier.
            const int c = TextCodec::CompareTextAZ(a->Title, b->Title) * order;
            return c != 0 ? c < 0 : a->GetID() < b->GetID();
        });
        SortDataItems(tracks, keys);
        ASSERT_EQ(tracks, expected) << "order " << order;
    }
}

// ---------------------------------------------------------------- lists and the store

namespace {

// Provides a settings file in a temporary folder. The section name matches the one the sort-key
// and column lists are stored under.
struct RefStore : TMusicFixture, ::testing::Test
{
    TTempFolder Folder;
    TSettingsStore Store{Folder.Path(QStringLiteral("Music.ini"))};
    const QString Section = QStringLiteral("fmMain\\Album");

    // Each entry is the field identifier paired with the key's Order for sort keys or the column's
    // Width. Each ref must be one of those two classes.
    QList<QPair<int, int>> Entries(const TDataFieldRefList& list) const
    {
        QList<QPair<int, int>> out;
        for (int i = 0; i < list.Count(); ++i) {
            const TDataFieldRef* r = list.Ref(i);
            const auto* key = dynamic_cast<const TSortField*>(r);
            const auto* column = dynamic_cast<const TColumnField*>(r);
            out << qMakePair(r->Field->ID, key ? key->Order : column->Width);
        }
        return out;
    }
};

} // namespace

// Sort keys and columns saved to the store load back unchanged. Each entry is kept in a numbered
// sub-section, with Order stored as text.
TEST_F(RefStore, SortAndColumnListsRoundTrip)
{
    TSortFieldRefList keys;
    keys.AddKey(Field(Artist), 1);
    keys.AddKey(Field(Rating), -1);
    keys.AddKey(Field(Title), 1);
    keys.SaveToStore(Store, Section);
    TColumnFieldRefList columns;
    columns.AddColumn(Field(Title), 240);
    columns.AddColumn(Field(Price), 60);
    columns.SaveToStore(Store, Section + QStringLiteral("\\Columns"));

    TSettingsStore reread(Store.FileName());
    TSortFieldRefList keys2;
    keys2.LoadFromStore(reread, Section);
    EXPECT_EQ(Entries(keys2), (QList<QPair<int, int>>{{Artist, 1}, {Rating, -1}, {Title, 1}}));
    EXPECT_EQ(reread.ReadString(Section + QStringLiteral("\\1"), QStringLiteral("Order")), QStringLiteral("-1"));
    TColumnFieldRefList columns2;
    columns2.LoadFromStore(reread, Section + QStringLiteral("\\Columns"));
    EXPECT_EQ(Entries(columns2), (QList<QPair<int, int>>{{Title, 240}, {Price, 60}}));

    // Loading appends; saving fewer entries leaves the old sub-sections, which "Count" makes irrelevant.
    keys2.LoadFromStore(reread, Section);
    // Loading a list that already holds the three keys adds them again, giving six.
    EXPECT_EQ(keys2.Count(), 6);
    TSortFieldRefList two;
    two.AddKey(Field(Year), -1);
    two.AddKey(Field(Title), 1);
    two.SaveToStore(Store, Section);
    // Saving two keys leaves sub-section 2 behind. The stored Count of 2 keeps it from being read.
    EXPECT_TRUE(Store.SectionExists(Section + QStringLiteral("\\2")));
    TSortFieldRefList keys3;
    keys3.LoadFromStore(Store, Section);
    EXPECT_EQ(Entries(keys3), (QList<QPair<int, int>>{{Year, -1}, {Title, 1}}));
}

// Worked entries: unknown or non-numeric fields and entries without a field are skipped. A missing
// Order reads as 1 and a missing Width as 100. Order -7 becomes -1 and Order 3 becomes 1, while
// Width 33 is kept.
TEST_F(RefStore, DamagedOrMissingEntriesAreSkippedAndCountsClamped)
{
    // What a damaged or hand-edited settings file may hold, entry by entry.
    auto entry = [&](int n) { return Section + u'\\' + QString::number(n); };
    Store.WriteString(Section, QStringLiteral("Count"), QStringLiteral("6"));
    Store.WriteInteger(entry(0), QStringLiteral("Field"), 42);  // names no field
    Store.WriteInteger(entry(1), QStringLiteral("Field"), Title);  // no Order, no Width
    Store.WriteInteger(entry(2), QStringLiteral("Order"), -1);  // no Field at all
    Store.WriteString(entry(3), QStringLiteral("Field"), QStringLiteral("abc"));
    Store.WriteInteger(entry(4), QStringLiteral("Field"), Year);
    Store.WriteInteger(entry(4), QStringLiteral("Order"), -7);
    Store.WriteInteger(entry(4), QStringLiteral("Width"), 33);
    Store.WriteInteger(entry(5), QStringLiteral("Field"), Rating);
    Store.WriteInteger(entry(5), QStringLiteral("Order"), 3);
    TSortFieldRefList keys;
    keys.LoadFromStore(Store, Section);
    EXPECT_EQ(Entries(keys), (QList<QPair<int, int>>{{Title, 1}, {Year, -1}, {Rating, 1}}));
    TColumnFieldRefList columns;
    columns.LoadFromStore(Store, Section);
    EXPECT_EQ(Entries(columns), (QList<QPair<int, int>>{{Title, 100}, {Year, 33}, {Rating, 100}}));

    // A huge count reads at most 1,000 entries; a negative one reads none.
    {
        TSettingsStore::TBatch batch(Store);
        Store.WriteInteger(Section, QStringLiteral("Count"), 2000000000);
        for (int n = 0; n < 1005; ++n)
            Store.WriteInteger(entry(n), QStringLiteral("Field"), Title);
    }
    TSortFieldRefList many;
    many.LoadFromStore(Store, Section);
    // A Count of two thousand million reads only MaxStoredEntries entries, even though 1005 are
    // present.
    EXPECT_EQ(many.Count(), TDataFieldRefList::MaxStoredEntries);
    Store.WriteInteger(Section, QStringLiteral("Count"), -5);
    TSortFieldRefList none;
    none.LoadFromStore(Store, Section);
    EXPECT_EQ(none.Count(), 0);
    // ... which for columns means the default columns.
    TColumnFieldRefList defaults;
    defaults.LoadFromStore(Store, Section);
    EXPECT_EQ(Entries(defaults), (QList<QPair<int, int>>{{Title, 100}, {Artist, 100}, {Year, 100}}));
}

// Both a missing section and a Count of 0 give the three default columns, while a sort list stays
// empty.
TEST_F(RefStore, EmptyStoreGivesDefaultColumnsAndNoSortKeys)
{
    TColumnFieldRefList columns;
    columns.LoadFromStore(Store, QStringLiteral("Nowhere"));
    EXPECT_EQ(Entries(columns), (QList<QPair<int, int>>{{Title, 100}, {Artist, 100}, {Year, 100}}));
    Store.WriteInteger(Section, QStringLiteral("Count"), 0);
    TColumnFieldRefList zero;
    zero.LoadFromStore(Store, Section);
    EXPECT_EQ(zero.Count(), 3);
    TSortFieldRefList keys;
    keys.LoadFromStore(Store, Section);
    EXPECT_EQ(keys.Count(), 0);
    EXPECT_TRUE(keys.Keys().empty());
}

// Copying a key from a column, or a column from a key, asserts. Add refuses the wrong ref class
// and leaves the list unchanged.
TEST_F(RefStore, CopiesAndListsRefuseTheWrongKind)
{
    const TSortField key(Field(Rating), -1);
    const TColumnField column(Field(Title), 80);
    EXPECT_EQ(TSortField(key).Order, -1);
    EXPECT_EQ(TColumnField(column).Width, 80);
    try {
        TSortField copy(column);
        FAIL();
    } catch (const EAssertionFailed& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("TSortField.Copy : pSource is not a TSortField (Shared\\cData, line ")));
    }
    try {
        TColumnField copy(key);
        FAIL();
    } catch (const EAssertionFailed& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("TColumnField.Copy : pSource is not a TColumnField")));
    }
    TSortFieldRefList keys;
    EXPECT_THROW(keys.Add(std::make_unique<TColumnField>(Field(Title), 5)), EAssertionFailed);
    EXPECT_EQ(keys.Count(), 0);
    keys.AddKey(Field(Title), 1);
    keys.AddKey(Field(Rating), 1);
    keys.AddKey(Field(Title), -1);
    // IndexOfField returns the first position of the field, here 0 even though Title is also at 2.
    // It returns -1 for an absent or null field.
    EXPECT_EQ(keys.IndexOfField(Field(Title)), 0);
    EXPECT_EQ(keys.IndexOfField(Field(Rating)), 1);
    EXPECT_EQ(keys.IndexOfField(Field(Year)), -1);
    EXPECT_EQ(keys.IndexOfField(nullptr), -1);
}

// Starts from fully sorted rows, applies one kind of disturbance, and requires SortDataItems to
// match a full reference sort of the disturbed rows.
TEST(KeyedSort, RowsNearlyInOrderSortExactlyAsShuffledOnes)
{
    // A list sorted again, or handed over in the order of an earlier sort,
    // takes the pass that keeps the rows in order and sorts the few that are
    // not: whatever was moved, added or changed, the result is the full sort's.
    TMusicFixture f;
    std::mt19937 rng(77);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const QStringList words = {"echo", "Echo", "river", "Rïver", "", "riverbank blues", "Ωmega", "Zulu", "alpha"};
    std::vector<TTrack*> tracks;
    TDisc* d = f.AddDisc(f.AddAlbum("A"));
    for (int n = 0; n < 600; ++n)
        tracks.push_back(f.AddTrack(d, words[pick(words.size())] + QString::number(pick(40))));
    for (TTrack* t : tracks)
        t->GetID();
    for (int order : {1, -1}) {
        const TSortKeys keys{{f.Field(Title), order}, {f.Field(Length), 1}};
        // Sorts a copy of the rows with DefinedLess and leaves the caller's vector untouched.
        const auto reference = [&](std::vector<TTrack*> rows) {
            std::sort(rows.begin(), rows.end(),
                      [&](const TTrack* a, const TTrack* b) { return DefinedLess(*a, *b, keys); });
            return rows;
        };
        const struct
        {
            const char* name;
            std::function<void(std::vector<TTrack*>&)> change;
        } cases[] = {
            {"in order", [](auto&) {}},
            {"one row moved to the front", [](auto& r) { std::rotate(r.begin(), r.begin() + 400, r.begin() + 401); }},
            {"one row moved to the end", [](auto& r) { std::rotate(r.begin() + 3, r.begin() + 4, r.end()); }},
            {"a few rows renamed in place", [&](auto& r) {
                 // Renaming changes the shared track objects, so later cases and the second order
                 // see the new titles. The reference is recomputed for each case, so the
                 // expectation still holds.
                 for (int i = 0; i < 6; ++i)
                     r[size_t(pick(600))]->Title = words[pick(words.size())] + "x";
             }},
            {"new rows at the end", [&](auto& r) { std::shuffle(r.end() - 40, r.end(), rng); }},
            {"a tenth moved anywhere", [&](auto& r) {
                 for (int i = 0; i < 60; ++i)
                     std::swap(r[size_t(pick(600))], r[size_t(pick(600))]);
             }},
            {"reversed", [](auto& r) { std::reverse(r.begin(), r.end()); }},
            {"shuffled", [&](auto& r) { std::shuffle(r.begin(), r.end(), rng); }},
        };
        for (const auto& tc : cases) {
            SCOPED_TRACE(tc.name);
            // Each case begins from the full sort of the current titles, so every disturbance is
            // applied to rows that are in order.
            std::vector<TTrack*> rows = reference(tracks);
            tc.change(rows);
            const std::vector<TTrack*> expected = reference(rows);
            SortDataItems(rows, keys);
            ASSERT_EQ(rows, expected) << "order " << order;
        }
    }
}
