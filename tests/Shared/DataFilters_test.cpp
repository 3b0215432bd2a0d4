/*
 * Checks filter conditions against a fixed set of music items: two albums, A and B, and two tracks
 * of A, T1 and T2. Helper factories build one condition of each kind. Each test then checks
 * matching, descriptions, how conditions combine, the stored layout and its round trip, damaged
 * stored data, refused field kinds, and the editor's lookup queries. A match result is written as
 * a row of '1' and '0' characters, one per item, always in the order A, B, T1, T2. The fixture
 * switches the default locale to US English for its lifetime and restores the earlier default in
 * its destructor.
 */
#include "SortFilterFixture.h"
#include "platform/cSettingsStore.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <functional>

namespace {

using namespace MusicField;

// Two albums and two tracks of the first:
//   A "Hard Rock Anthems" by The Lanterns, 1999, genres Pop then Rock, rating 75,
//     bought 2000-01-01 at noon for 12.99, in the collection, index 1999;
//   B "Quiet Songs": no artist, year, genre, rating, date or price, not in the
//     collection, index 2000;
//   T1 "Intro" on A with no values of its own; T2 "Solo" by Mary Lou, rating 20.
struct FilterFixture : TMusicFixture, ::testing::Test
{
    // Members are initialised in declaration order, so A is added before B, and both exist before
    // the constructor body fills in their values.
    TAlbum* A = AddAlbum(QStringLiteral("Hard Rock Anthems"));
    TAlbum* B = AddAlbum(QStringLiteral("Quiet Songs"));
    // The tracks stay null until the constructor body adds a disc to A and creates them there.
    TTrack* T1 = nullptr;
    TTrack* T2 = nullptr;
    // The lookup items are fetched once, so every condition can refer to the same items and their
    // identifiers.
    TLookupItem* Rock = Lookup(Genre, QStringLiteral("Rock"));
    TLookupItem* Pop = Lookup(Genre, QStringLiteral("Pop"));
    TLookupItem* Jazz = Lookup(Genre, QStringLiteral("Jazz"));
    TLookupItem* Y1999 = Lookup(Year, QStringLiteral("1999"));
    TLookupItem* Y2000 = Lookup(Year, QStringLiteral("2000"));
    // This is default-constructed during member initialisation, before the constructor body
    // changes the default locale, so it holds the previous default that the destructor puts back.
    QLocale SavedLocale;

    FilterFixture()
    {
        // US English makes descriptions print dates as 1/1/00 and prices with a decimal point,
        // which the expected strings rely on.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        A->Artist = Lookup(Artist, QStringLiteral("The Lanterns"));
        A->Year = Y1999;
        A->EditCredits().AddCredit(Genre, Pop);
        A->EditCredits().AddCredit(Genre, Rock);
        A->Rating = 75;
        // Dates are day numbers whose fraction is the time of day: 36526.0 is midnight on
        // 2000-01-01, so .5 is noon. The price is kept in ten-thousandths, so 129900 is 12.99.
        A->PurchaseDate = 36526.5;
        A->Price = 129900;
        A->InCollection = true;
        A->Index = 1999;
        A->SetNotes(QStringLiteral("live at the Rock Café"));
        // These are B's "no value" markers: rating -1, date 0 and price 0. The date and range
        // cases rely on them lying outside any given lower bound.
        B->Rating = -1;
        B->Price = 0;
        B->PurchaseDate = 0;
        B->InCollection = false;
        B->Index = 2000;
        // Both tracks sit on A's disc. T1 sets nothing of its own, so any artist, year, genre,
        // rating, date, price or collection flag it matches comes from A.
        TDisc* disc = AddDisc(A);
        T1 = AddTrack(disc, QStringLiteral("Intro"));
        T2 = AddTrack(disc, QStringLiteral("Solo"));
        T2->Artist = Lookup(Artist, QStringLiteral("Mary Lou"));
        T2->Rating = 20;
    }
    ~FilterFixture() override { QLocale::setDefault(SavedLocale); }

    // Each factory builds one condition on the catalogue field, sets its search values and returns
    // it through the base type, so cases of every kind fit one table.
    std::unique_ptr<TFilterField> Text(int field, const QString& text)
    {
        auto c = std::make_unique<TStringFilterField>(Field(field));
        c->SearchText = text;
        return c;
    }
    std::unique_ptr<TFilterField> LookupText(int field, const QString& text)
    {
        auto c = std::make_unique<TLookupFilterField>(Field(field));
        c->SearchText = text;
        return c;
    }
    // Fields of the credit kind (genres) get the credit variant, because that constructor asserts
    // on any other kind. Both variants are given the root.
    std::unique_ptr<TFilterField> Values(int field, std::vector<int> values)
    {
        std::unique_ptr<TMultiLookupFilterField> c;
        if (Field(field)->Kind() == TFieldKind::Credit)
            c = std::make_unique<TMultiCreditFilterField>(Field(field), &Root);
        else
            c = std::make_unique<TMultiLookupFilterField>(Field(field), &Root);
        c->Values = std::move(values);
        return c;
    }
    // A bound of -1 means "no bound" on that side, as the range cases below show.
    std::unique_ptr<TFilterField> Ints(int field, int v1, int v2)
    {
        auto c = std::make_unique<TIntegerFilterField>(Field(field));
        c->Value1 = v1;
        c->Value2 = v2;
        return c;
    }
    std::unique_ptr<TFilterField> Dates(int field, double v1, double v2)
    {
        auto c = std::make_unique<TDateFilterField>(Field(field));
        c->Value1 = v1;
        c->Value2 = v2;
        return c;
    }
    std::unique_ptr<TFilterField> Floats(int field, double v1, double v2)
    {
        auto c = std::make_unique<TFloatFilterField>(Field(field));
        c->Value1 = v1;
        c->Value2 = v2;
        return c;
    }
    std::unique_ptr<TFilterField> Bool(int field, int value)
    {
        auto c = std::make_unique<TBoolFilterField>(Field(field));
        c->BoolValue = value;
        return c;
    }

    // This order is the order of the letters in every expected row.
    std::vector<TDataItem*> Items() const { return {A, B, T1, T2}; }
};

// The condition is built by a lambda from the live fixture, so it sees the items and lookup
// identifiers created for the current test.
struct MatchCase
{
    const char* name;
    std::function<std::unique_ptr<TFilterField>(FilterFixture&)> make;
    bool caseSensitive;
    std::string expected;  // one letter per item A, B, T1, T2: 1 matches, 0 does not
};

// Matches is called once per item with the case's sensitivity, and each result is appended as '1'
// or '0'.
std::string MatchRow(const TFilterField& c, const std::vector<TDataItem*>& items, bool caseSensitive)
{
    std::string row;
    for (const TDataItem* item : items)
        row += c.Matches(*item, caseSensitive) ? '1' : '0';
    return row;
}

} // namespace

// Worked rows: the rating range 50 to 100 gives "1010", because A has 75, B has -1 (no value), T1
// inherits 75 from A and T2 has its own 20.
TEST_F(FilterFixture, EveryConditionKindMatchesAndRefuses)
{
    using F = FilterFixture;
    // A's noon purchase (36526.5) falls on this day. The date cases shift around it to test
    // whole-day bounds.
    const double Jan1 = 36526.0;  // 2000-01-01, midnight
    const MatchCase cases[] = {
        // Text: A to Z folded unless case-sensitive; titles are not inherited.
        {"text folded", [](F& f) { return f.Text(Title, "rock"); }, false, "1000"},
        {"text case-sensitive", [](F& f) { return f.Text(Title, "rock"); }, true, "0000"},
        {"text case-sensitive hit", [](F& f) { return f.Text(Title, "Rock"); }, true, "1000"},
        {"text upper case folded", [](F& f) { return f.Text(Title, "ROCK ANTH"); }, false, "1000"},
        {"text only A-Z fold", [](F& f) { return f.Text(Notes, "CAFÉ"); }, false, "0000"},
        {"text empty never matches", [](F& f) { return f.Text(Title, ""); }, false, "0000"},
        {"text track title", [](F& f) { return f.Text(Title, "solo"); }, false, "0001"},
        // Lookup text: the name or the sort name; tracks inherit the album's artist.
        {"lookup name", [](F& f) { return f.LookupText(Artist, "lant"); }, false, "1010"},
        {"lookup sort name", [](F& f) { return f.LookupText(Artist, "lanterns, t"); }, false, "1010"},
        {"lookup case-sensitive", [](F& f) { return f.LookupText(Artist, "lant"); }, true, "0000"},
        {"lookup own value", [](F& f) { return f.LookupText(Artist, "lou"); }, false, "0001"},
        {"lookup empty text", [](F& f) { return f.LookupText(Artist, ""); }, false, "0000"},
        // Lookup values by identifier; -1 and unknown identifiers name nothing.
        {"year values", [](F& f) { return f.Values(Year, {f.Y1999->GetID()}); }, false, "1011"},
        {"year other value", [](F& f) { return f.Values(Year, {f.Y2000->GetID(), 123456, -1}); }, false, "0000"},
        // Credit values: any genre of the item, here the second one.
        {"genre second value", [](F& f) { return f.Values(Genre, {f.Rock->GetID()}); }, false, "1011"},
        {"genre absent", [](F& f) { return f.Values(Genre, {f.Jazz->GetID()}); }, false, "0000"},
        // Integer ranges: both bounds included, -1 (no value) outside a given lower bound.
        {"integer inside", [](F& f) { return f.Ints(Index, 1990, 1999); }, false, "1000"},
        {"rating inherited", [](F& f) { return f.Ints(Rating, 50, 100); }, false, "1010"},
        {"rating one point", [](F& f) { return f.Ints(Rating, 75, 75); }, false, "1010"},
        {"rating lower bound only", [](F& f) { return f.Ints(Rating, 50, -1); }, false, "1010"},
        {"rating upper bound only", [](F& f) { return f.Ints(Rating, -1, 50); }, false, "0101"},
        {"rating no bounds", [](F& f) { return f.Ints(Rating, -1, -1); }, false, "1111"},
        // Dates by whole days: the upper bound's day counts to its end; no lower
        // bound lets undated albums (0) in. Tracks use their album's date.
        {"date upper day whole", [Jan1](F& f) { return f.Dates(PurchaseDate, -1.0, Jan1); }, false, "1111"},
        {"date lower day whole", [Jan1](F& f) { return f.Dates(PurchaseDate, Jan1 + 0.9, Jan1 + 0.9); }, false, "1011"},
        {"date before", [Jan1](F& f) { return f.Dates(PurchaseDate, -1.0, Jan1 - 0.01); }, false, "0100"},
        {"date undated outside lower", [Jan1](F& f) { return f.Dates(PurchaseDate, 36000.0, Jan1 - 0.01); }, false, "0000"},
        {"date after", [Jan1](F& f) { return f.Dates(PurchaseDate, Jan1 + 1, -1.0); }, false, "0000"},
        // Floats.
        {"price inside", [](F& f) { return f.Floats(Price, 10.0, 15.0); }, false, "1011"},
        {"price upper only", [](F& f) { return f.Floats(Price, -1.0, 12.99); }, false, "1111"},
        {"price lower only", [](F& f) { return f.Floats(Price, 13.0, -1.0); }, false, "0000"},
        // Yes/no; 2 is "Yes or No" and lets everything pass.
        {"in collection yes", [](F& f) { return f.Bool(InCollection, 1); }, false, "1011"},
        {"in collection no", [](F& f) { return f.Bool(InCollection, 0); }, false, "0100"},
        {"in collection either", [](F& f) { return f.Bool(InCollection, 2); }, false, "1111"},
        {"live yes, nothing set", [](F& f) { return f.Bool(Live, 1); }, false, "0000"},
    };
    // A fresh condition is built for each case, so no case depends on state left by another.
    for (const MatchCase& c : cases) {
        const std::unique_ptr<TFilterField> condition = c.make(*this);
        EXPECT_EQ(MatchRow(*condition, Items(), c.caseSensitive), c.expected) << c.name;
    }
}

// Descriptions are checked as exact strings, covering quoting, OR between values, the wording of
// one-sided ranges, two-decimal floats and dates without a time part.
TEST_F(FilterFixture, DescriptionsNameFieldsAndValues)
{
    // The '&' marker in a user name is dropped from descriptions, so this field is described as
    // "Scarce".
    Catalogue.FieldByID(Rare)->SetUserName(QStringLiteral("&Scarce"));  // the marker is dropped
    struct Case { std::function<std::unique_ptr<TFilterField>()> make; QString expected; };
    const Case cases[] = {
        {[&] { return Text(Title, "rock"); }, R"(("rock" in Title))"},
        {[&] { return LookupText(Artist, "lant"); }, R"(("lant" in Artist/Composer))"},
        {[&] { return Values(Genre, {Pop->GetID(), Rock->GetID()}); }, R"(("Pop" OR "Rock" in Genre))"},
        // Identifiers the lookup list does not hold are left out.
        {[&] { return Values(Year, {999999, Y1999->GetID(), -1}); }, R"(("1999" in Year))"},
        {[&] { return Ints(Rating, 50, 100); }, "(Rating between 50 and 100)"},
        {[&] { return Ints(Rating, 50, -1); }, "(Rating at least 50)"},
        {[&] { return Ints(Rating, -1, 100); }, "(Rating at most 100)"},
        {[&] { return Dates(PurchaseDate, 36526.0, 36891.75); }, "(PurchaseDate between 1/1/00 and 12/31/00)"},
        {[&] { return Dates(PurchaseDate, -1.0, 36526.0); }, "(PurchaseDate at most 1/1/00)"},
        {[&] { return Floats(Price, 9.5, 20); }, "(Price between 9.50 and 20.00)"},
        {[&] { return Bool(InCollection, 1); }, "(In Collection is Yes)"},
        {[&] { return Bool(Mono, 0); }, "(Mono is No)"},
        {[&] { return Bool(Rare, 2); }, "(Scarce is Yes or No)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.make()->GetDescription().toStdString(), c.expected.toStdString());
    Catalogue.FieldByID(Rare)->SetUserName(QString());

    // With no conditions the list describes itself as "[None]". Otherwise condition descriptions
    // are joined with AND when Combination is 0 and with OR when it is 1.
    TFilterFieldRefList filter(&Root);
    EXPECT_EQ(filter.GetDescription(), QStringLiteral("[None]"));
    filter.AddCondition(Text(Title, "rock"));
    filter.AddCondition(Ints(Rating, 50, 100));
    EXPECT_EQ(filter.GetDescription(), QStringLiteral(R"(("rock" in Title) AND (Rating between 50 and 100))"));
    filter.Combination = 1;
    filter.Enabled = false;  // the description does not care
    EXPECT_EQ(filter.GetDescription(), QStringLiteral(R"(("rock" in Title) OR (Rating between 50 and 100))"));
}

// The two conditions match disjoint items (A by title, T2 by rating), so AND passes nothing and OR
// passes exactly those two.
TEST_F(FilterFixture, CombinationCaseSensitivityAndSwitch)
{
    TFilterFieldRefList filter(&Root);
    filter.Combination = 1;
    // With no conditions the filter is not active, and Matches lets any item through.
    EXPECT_FALSE(filter.IsActive());  // no conditions: everything passes
    EXPECT_TRUE(filter.Matches(*B));

    filter.AddCondition(Text(Title, "rock"));     // A only
    filter.AddCondition(Ints(Rating, 10, 30));    // T2 only
    struct Case { int combination; bool caseSensitive; bool enabled; std::string expected; };
    // Worked case: with OR and case sensitivity on, "rock" no longer matches "Hard Rock Anthems",
    // so only T2 passes. When the filter is switched off, every item passes, whatever the
    // combination or case setting.
    const Case cases[] = {
        {0, false, true, "0000"},
        {1, false, true, "1001"},
        {1, true, true, "0001"},
        {0, false, false, "1111"},
        {1, true, false, "1111"},
    };
    for (const Case& c : cases) {
        filter.Combination = c.combination;
        filter.CaseSensitive = c.caseSensitive;
        filter.Enabled = c.enabled;
        std::string row, prepared;
        for (const TDataItem* item : Items()) {
            row += filter.Passes(*item) ? '1' : '0';
            // A prepared filter built from the same list must give the same answer, item by item,
            // as Passes on the list itself.
            prepared += TPreparedFilter(filter).Passes(*item) ? '1' : '0';
        }
        EXPECT_EQ(row, c.expected) << c.combination << c.caseSensitive << c.enabled;
        EXPECT_EQ(prepared, c.expected);
    }
    filter.Combination = 1;
    filter.CaseSensitive = false;
    filter.Enabled = true;
    const std::vector<TDataItem*> all = {T2, B, A, T1};
    // SelectItems keeps the input order of the items that pass, so T2 comes before A here.
    EXPECT_EQ(filter.SelectItems(all), (std::vector<TDataItem*>{T2, A}));
}

// Saves one condition of each kind, checks the exact keys written, then reloads from the same file
// and compares classes, matches and ranges.
TEST_F(FilterFixture, FilterUsesItsStoreLayoutAndRoundTrips)
{
    TTempFolder folder;
    TSettingsStore store(folder.Path(QStringLiteral("Music.ini")));
    // Sub-sections are named after this one plus a backslash and a number.
    const QString section = QStringLiteral("fmMain\\TrackFilter");
    TFilterFieldRefList filter(&Root);
    filter.Combination = 1;
    filter.CaseSensitive = true;
    filter.AddCondition(Text(Title, "Rock"));
    filter.AddCondition(LookupText(Artist, "Lant"));
    filter.AddCondition(Values(Year, {Y1999->GetID(), Y2000->GetID()}));
    filter.AddCondition(Values(Genre, {Rock->GetID()}));
    filter.AddCondition(Ints(Index, 1990, 1999));
    filter.AddCondition(Dates(PurchaseDate, 36526.25, 36530.75));
    filter.AddCondition(Floats(Price, 10.5, -1.0));
    filter.AddCondition(Bool(InCollection, 1));
    filter.AddCondition(Text(LyricsFile, "x.txt"));
    filter.SaveToStore(store, section);

    // An empty sub name reads from the filter's own section. Otherwise it reads from "section\N",
    // where each condition is stored under its position N.
    auto raw = [&](const QString& sub, const char* key) {
        return store.ReadString(sub.isEmpty() ? section : section + u'\\' + sub, QString::fromLatin1(key));
    };
    const QString year1999 = QString::number(Y1999->ID), year2000 = QString::number(Y2000->ID);
    // The top level holds Count, Combination, CaseSensitive and Enabled. Each condition's
    // sub-section holds its Field identifier plus keys for its kind: StringValue for text,
    // LookupValue for lookup text, Count and LookupValueN for value lists, IntValue1/IntValue2 for
    // integer ranges, and BoolValue.
    const struct { const char* sub; const char* key; QString value; } layout[] = {
        {"", "Count", "9"}, {"", "Combination", "1"}, {"", "CaseSensitive", "1"}, {"", "Enabled", "1"},
        {"0", "Field", "3"}, {"0", "StringValue", "Rock"},
        {"1", "Field", "5"}, {"1", "LookupValue", "Lant"},
        {"2", "Field", "19"}, {"2", "Count", "2"}, {"2", "LookupValue0", year1999}, {"2", "LookupValue1", year2000},
        {"3", "Field", "6"}, {"3", "Count", "1"},
        {"4", "IntValue1", "1990"}, {"4", "IntValue2", "1999"},
        {"7", "BoolValue", "1"}, {"8", "Field", "53"}, {"8", "StringValue", "x.txt"},
    };
    for (const auto& l : layout)
        EXPECT_EQ(raw(QString::fromLatin1(l.sub), l.key), l.value) << l.sub << "/" << l.key;

    // A second store opened on the same file reads what the first one saved.
    TSettingsStore reread(store.FileName());
    TFilterFieldRefList loaded(&Root);
    loaded.LoadFromStore(reread, section);
    ASSERT_EQ(loaded.Count(), filter.Count());
    EXPECT_EQ(loaded.GetDescription(), filter.GetDescription());
    EXPECT_EQ(loaded.Combination, 1);
    EXPECT_TRUE(loaded.CaseSensitive);
    EXPECT_TRUE(loaded.Enabled);
    for (int i = 0; i < filter.Count(); ++i) {
        // Each condition must reload as the same class it was saved as, not only with the same
        // description.
        EXPECT_EQ(typeid(*loaded.Condition(i)), typeid(*filter.Condition(i))) << i;
        for (const TDataItem* item : Items())
            EXPECT_EQ(loaded.Condition(i)->Matches(*item, true), filter.Condition(i)->Matches(*item, true)) << i;
    }
    // The stored date bounds come back with their fractions (.25 and .75), even though matching
    // works in whole days.
    double d1 = 0, d2 = 0;
    EXPECT_TRUE(loaded.FindDateRange(Field(PurchaseDate), d1, d2));
    EXPECT_EQ(d1, 36526.25);
    EXPECT_EQ(d2, 36530.75);
    // The genre condition still passes the album whose second genre is Rock.
    EXPECT_TRUE(loaded.Condition(3)->Matches(*A, true));
}

// The settings file is written by hand with out-of-range counts, unknown fields, missing keys and
// non-numeric dates. Loading must keep only the usable conditions and clamp the rest.
TEST_F(FilterFixture, DamagedStoredFiltersAreReadSafely)
{
    TTempFolder folder;
    TSettingsStore store(folder.Path(QStringLiteral("Music.ini")));
    const QString s = QStringLiteral("Filter");
    auto entry = [&](int n) { return s + u'\\' + QString::number(n); };
    {
        TSettingsStore::TBatch batch(store);
        store.WriteInteger(s, QStringLiteral("Count"), 2000000000);  // no "Enabled": switched off
        store.WriteInteger(s, QStringLiteral("Combination"), 7);
        store.WriteInteger(entry(0), QStringLiteral("Field"), 42);                // names no field
        store.WriteInteger(entry(1), QStringLiteral("StringValue"), 1);           // no field at all
        store.WriteInteger(entry(2), QStringLiteral("Field"), Year);              // values, but none stored
        store.WriteInteger(entry(3), QStringLiteral("Field"), Genre);
        store.WriteInteger(entry(3), QStringLiteral("Count"), 2000000000);        // values clamped
        store.WriteInteger(entry(3), QStringLiteral("LookupValue1"), Rock->GetID());
        store.WriteInteger(entry(4), QStringLiteral("Field"), Mono);
        store.WriteInteger(entry(4), QStringLiteral("BoolValue"), 9);
        store.WriteInteger(entry(5), QStringLiteral("Field"), PurchaseDate);
        store.WriteString(entry(5), QStringLiteral("DateValue1"), QStringLiteral("nan"));
        store.WriteString(entry(5), QStringLiteral("DateValue2"), QStringLiteral("inf"));
        store.WriteInteger(entry(6), QStringLiteral("Field"), Rating);           // bounds missing: -1 each
    }
    TFilterFieldRefList filter(&Root);
    filter.LoadFromStore(store, s);
    // With no "Enabled" key the filter loads switched off, so it is inactive even though it holds
    // conditions.
    EXPECT_FALSE(filter.Enabled);
    EXPECT_FALSE(filter.IsActive());
    // The stored Combination of 7 is read back as 1.
    EXPECT_EQ(filter.Combination, 1);
    // Four conditions remain: genre, mono, date and rating. The unknown field, the entry without a
    // field and the year entry without values are dropped.
    ASSERT_EQ(filter.Count(), 4);
    // The genre value count is clamped to MaxStoredEntries. The list has that many slots even
    // though only LookupValue1 was stored.
    EXPECT_EQ(filter.FindCreditValues(Field(Genre)).size(), size_t(TDataFieldRefList::MaxStoredEntries));
    EXPECT_TRUE(filter.Condition(0)->Matches(*A, false));  // Rock among the values
    EXPECT_FALSE(filter.Condition(0)->Matches(*B, false));
    // The out-of-range BoolValue of 9 reads as 2, "Yes or No".
    EXPECT_EQ(filter.FindBoolValue(Field(Mono)), 2);
    double d1 = 0, d2 = 0;
    filter.FindDateRange(Field(PurchaseDate), d1, d2);
    // "nan" and "inf" dates load as -1, that is, no bound.
    EXPECT_EQ(d1, -1.0);
    EXPECT_EQ(d2, -1.0);
    int i1 = 0, i2 = 0;
    // A rating condition whose bounds are missing still loads, with -1 on both sides.
    EXPECT_TRUE(filter.FindIntegerRange(Field(Rating), i1, i2));
    EXPECT_EQ(i1, -1);
    EXPECT_EQ(i2, -1);
}

// Each condition constructor asserts when given a field of the wrong kind, or a null field. The
// message names the class and the expected kind, followed by a location suffix.
TEST_F(FilterFixture, ConditionsRefuseFieldsOfTheWrongClass)
{
    struct Case { std::function<void()> make; const char* message; };
    const Case cases[] = {
        {[&] { TStringFilterField c(Field(Rating)); }, "TStringFilterField.Create: Field is not a String"},
        {[&] { TLookupFilterField c(Field(Title)); }, "TLookupFilterField.Create: Field is not a Lookup field"},
        {[&] { TMultiLookupFilterField c(Field(Price), &Root); }, "TMultiLookupFilterField.Create: Field is not a Lookup field"},
        {[&] { TMultiCreditFilterField c(Field(Year), &Root); }, "TMultiLookupFilterField.Create: Field is not a Credit field"},
        {[&] { TIntegerFilterField c(Field(Title)); }, "TIntegerFilterField.Create: Field is not an Integer"},
        {[&] { TDateFilterField c(Field(Rating)); }, "TDateFilterField.Create: Field is not a Date"},
        {[&] { TFloatFilterField c(nullptr); }, "TFloatFilterField.Create: Field is not a Float"},
        {[&] { TBoolFilterField c(Field(Title)); }, "TBoolFilterField.Create: Field is not a Boolean"},
    };
    for (const Case& c : cases) {
        try {
            c.make();
            ADD_FAILURE() << c.message;
        } catch (const EAssertionFailed& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromLatin1(c.message) + QStringLiteral(" (Shared\\cData, line ")))
                << e.Message().toStdString();
        }
    }
    TFilterFieldRefList filter;
    // The filter list itself refuses a sort field added through Add.
    EXPECT_THROW(filter.Add(std::make_unique<TSortField>(Field(Title), 1)), EAssertionFailed);
}

// Each Find query returns the values of the first condition on the given field. When there is
// none, it returns a neutral value: an empty string, an empty list, false with -1 bounds, or 2 for
// yes/no.
TEST_F(FilterFixture, EditorQueriesFindTheFirstConditionOfTheirKind)
{
    TFilterFieldRefList filter(&Root);
    filter.AddCondition(Text(Title, "first"));
    filter.AddCondition(Text(Title, "second"));
    filter.AddCondition(LookupText(Artist, "lant"));
    filter.AddCondition(Values(Year, {Y1999->GetID()}));
    filter.AddCondition(Values(Genre, {Rock->GetID(), Pop->GetID()}));
    filter.AddCondition(Floats(Price, 1.0, 2.0));
    EXPECT_EQ(filter.FindStringCondition(Field(Title)), QStringLiteral("first"));
    // FindStringCondition also answers for lookup-text conditions, here the artist one.
    EXPECT_EQ(filter.FindStringCondition(Field(Artist)), QStringLiteral("lant"));
    EXPECT_EQ(filter.FindStringCondition(Field(Notes)), QString());
    EXPECT_EQ(filter.FindLookupValues(Field(Year)), std::vector<int>{Y1999->GetID()});
    EXPECT_EQ(filter.FindCreditValues(Field(Genre)), (std::vector<int>{Rock->GetID(), Pop->GetID()}));
    // Year is not a credit field, so the credit query finds nothing even though a year condition
    // exists.
    EXPECT_TRUE(filter.FindCreditValues(Field(Year)).empty());
    double f1 = 0, f2 = 0;
    EXPECT_TRUE(filter.FindFloatRange(Field(Price), f1, f2));
    EXPECT_EQ(f2, 2.0);
    int i1 = 0, i2 = 0;
    EXPECT_FALSE(filter.FindIntegerRange(Field(Rating), i1, i2));
    EXPECT_EQ(i1, -1);
    EXPECT_EQ(filter.FindBoolValue(Field(Mono)), 2);
}
