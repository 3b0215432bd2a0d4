/*
 * Tests the lookup values behind music fields: how a lookup item splits a name into first name,
 * last name and article and builds its sort name from them, and how a lookup list finds, adds,
 * re-sorts and counts its items. They also cover the credit list that holds up to a set number of
 * lookup items per field, and the field catalogue's user names and how they are saved and loaded.
 * The fixture declares the catalogue before the root, so it is constructed first, and it binds the
 * artist list by reference for the whole test.
 */
#include "Music/cMusicData.h"
#include "Music/cMusicPrefs.h"
#include "Shared/cPrefs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Builds an item that belongs to no list and returns only its sort name, so the sort rules can be
// checked without any list ordering.
QString SortNameOf(const char* first, const char* last, const char* the, const char* name = "")
{
    TLookupItem item(nullptr, nullptr);
    item.FirstName = QString::fromUtf8(first);
    item.LastName = QString::fromUtf8(last);
    item.The = QString::fromUtf8(the);
    item.Name = QString::fromUtf8(name);
    return item.SortName();
}

// Copies names in list order, so an incremental order and a full re-sort can be compared as plain
// string lists.
QStringList Names(const TLookupList& list)
{
    QStringList out;
    for (int i = 0; i < list.Count(); ++i)
        out << list.Lookup(i)->Name;
    return out;
}

struct Lookups : ::testing::Test
{
    TMusicGlobalDataFieldList catalogue;
    TMusicRoot root;
    // Bound during fixture construction; root is declared earlier, so the list it points into
    // already exists.
    TLookupList& artists = *root.LookupListByID(MusicField::Artist);
};

} // namespace

TEST(LookupItem, SortNamesAndNameParts)
{
    struct SortCase { const char *first, *last, *the, *name, *sortName; };
    // Last name comes first, then the first name after a comma; the article is used only when
    // there is no first name. Name is used only when all parts are empty. For "Anna", "", "The",
    // the first name stands in for the missing last name: "Anna, The".
    for (const SortCase& c : {SortCase{"Anna", "Berg", "", "", "Berg, Anna"},
                              SortCase{"", "Lanterns", "The", "", "Lanterns, The"},
                              SortCase{"Anna", "Berg", "The", "", "Berg, Anna"},  // the article is ignored
                              SortCase{"Anna", "", "The", "", "Anna, The"},
                              SortCase{"", "", "", "Only Name", "Only Name"}})
        EXPECT_EQ(SortNameOf(c.first, c.last, c.the, c.name), QString::fromUtf8(c.sortName)) << c.name;

    struct SplitCase { const char *name, *first, *last, *the, *joined; };
    // A comma means last-name-first form. Otherwise the first word becomes the first name and the
    // rest the last name, unless that first word is an article, which moves to The with its case
    // kept. A single word becomes the last name. Joining puts the article in front: "Lanterns,
    // the" gives "the Lanterns".
    for (const SplitCase& c : {SplitCase{"Berg, Anna", "Anna", "Berg", "", "Anna Berg"},
                               SplitCase{"Maria Luisa Ortega", "Maria", "Luisa Ortega", "", "Maria Luisa Ortega"},
                               SplitCase{"Ortega, Maria Luisa", "Maria Luisa", "Ortega", "", "Maria Luisa Ortega"},
                               SplitCase{"The Hollows", "", "Hollows", "The", "The Hollows"},
                               SplitCase{"Lanterns, the", "", "Lanterns", "the", "the Lanterns"},
                               SplitCase{"The The", "", "The", "The", "The The"},
                               SplitCase{"Madonna", "", "Madonna", "", "Madonna"}}) {
        TLookupItem item(nullptr, nullptr);
        item.Name = QString::fromUtf8(c.name);
        item.GenerateNamePartsFromName();
        EXPECT_EQ(item.FirstName, QString::fromUtf8(c.first)) << c.name;
        EXPECT_EQ(item.LastName, QString::fromUtf8(c.last)) << c.name;
        EXPECT_EQ(item.The, QString::fromUtf8(c.the)) << c.name;
        item.GenerateNameFromNameParts();
        EXPECT_EQ(item.Name, QString::fromUtf8(c.joined)) << c.name;
    }
    // A last name that equals the article is still written after it.
    EXPECT_EQ(SortNameOf("", "The", "The"), QStringLiteral("The, The"));

    struct LegacyCase { const char *sortForm, *display, *name, *first, *last, *the; };
    // A sort form with a comma is split into parts and Name is rebuilt from them. "Anna Berg"
    // without a comma keeps Name but sets no parts. A non-empty display string replaces Name,
    // while the parts still come from the sort form.
    for (const LegacyCase& c : {LegacyCase{"Berg, Anna", "", "Anna Berg", "Anna", "Berg", ""},
                                LegacyCase{"The Hollows", "", "The Hollows", "", "Hollows", "The"},
                                LegacyCase{"Anna Berg", "", "Anna Berg", "", "", ""},
                                LegacyCase{"Madonna", "", "Madonna", "", "Madonna", ""},
                                LegacyCase{"Berg, Anna", "A. Berg", "A. Berg", "Anna", "Berg", ""}}) {
        TLookupItem item(nullptr, nullptr);
        item.SetFromLegacyNames(QString::fromUtf8(c.sortForm), QString::fromUtf8(c.display));
        EXPECT_EQ(item.Name, QString::fromUtf8(c.name)) << c.sortForm;
        EXPECT_EQ(item.FirstName, QString::fromUtf8(c.first)) << c.sortForm;
        EXPECT_EQ(item.LastName, QString::fromUtf8(c.last)) << c.sortForm;
        EXPECT_EQ(item.The, QString::fromUtf8(c.the)) << c.sortForm;
    }
}

TEST_F(Lookups, FindByNameMatchesNameOrSortNameFirstInListOrder)
{
    TLookupItem* lanterns = artists.AddNamed(QStringLiteral("The Lanterns"));
    // Parts are set and the list is told, so "LANTERNS, THE" can match the sort name as well as
    // the plain name.
    lanterns->GenerateNamePartsFromName();
    artists.ItemChanged(lanterns);
    TLookupItem* berg = artists.AddNamed(QStringLiteral("Anna Berg"));
    struct Case { const char* name; TLookupItem* expected; };
    // Matching folds case but trims nothing, so the trailing space fails. A part of a name such as
    // "Berg" and the empty string both find nothing.
    for (const Case& c : {Case{"the lanterns", lanterns}, Case{"LANTERNS, THE", lanterns}, Case{"anna berg", berg},
                          Case{"Anna Berg ", nullptr}, Case{"", nullptr}, Case{"Berg", nullptr}})
        EXPECT_EQ(artists.FindByName(QString::fromUtf8(c.name)), c.expected) << c.name;
    // Only A to Z fold: an accented capital does not find its small letter.
    TLookupItem* e = artists.AddNamed(QStringLiteral(u"\u00e9t\u00e9"));
    // Only A to Z fold, so É does not match é.
    EXPECT_EQ(artists.FindByName(QStringLiteral(u"\u00c9T\u00c9")), nullptr);
    EXPECT_EQ(artists.FindByName(QStringLiteral(u"\u00e9T\u00e9")), e);
    // A name change is seen once the list is told.
    berg->Name = QStringLiteral("Anna Berg-Lund");
    // Without this call the list would not see the new name.
    artists.ItemChanged(berg);
    EXPECT_EQ(artists.FindByName(QStringLiteral("anna berg-lund")), berg);
    // Returns the existing item instead of adding a second one.
    EXPECT_EQ(artists.FindOrAdd(QStringLiteral("Anna Berg-Lund")), berg);
    // An item from the Label list passed to the artist list's ItemChanged throws EData.
    EXPECT_THROW(artists.ItemChanged(root.LookupListByID(MusicField::Label)->AddNamed(QStringLiteral("x"))), EData);
}

TEST_F(Lookups, AddNamedKeepsTheOrderOfAFullSort)
{
    // Names that tie on their sort name, differ only in case, or sort by
    // their parts, added in random order; the list must equal a full re-sort.
    std::mt19937 rng(7);
    // Pairs that differ only in case, and article forms that tie on their sort name, make
    // insertion order matter.
    const QStringList pool = {"b", "B", "a", "The A", "A, The", "c d", "C D", "zz", "Zz", "m", "the m", "M"};
    for (int round = 0; round < 200; ++round) {
        const QString name = pool.at(int(rng() % pool.size()));
        // Every third round adds a bare pool name; other rounds append a digit from 0 to 3.
        // Repeats are common, so FindOrAdd must return existing items rather than add duplicates.
        artists.FindOrAdd(name + (round % 3 == 0 ? QString() : QString::number(rng() % 4)));
        // Rounds 0, 37, 74 and so on give a random item its name parts, which changes its sort
        // name, so ItemChanged must move it.
        if (round % 37 == 0) {
            TLookupItem* any = artists.Lookup(int(rng() % artists.Count()));
            any->GenerateNamePartsFromName();
            artists.ItemChanged(any);
        }
    }
    const QStringList incremental = Names(artists);
    // A full re-sort that the incremental order must already equal.
    artists.SortBy(4, 1);
    EXPECT_EQ(incremental, Names(artists));
    // And every name is found as the first entry of that name in list order.
    for (int i = artists.Count() - 1; i >= 0; --i) {
        TLookupItem* found = artists.FindByName(artists.Lookup(i)->Name);
        ASSERT_TRUE(found);
        EXPECT_LE(artists.IndexOf(found), i);
    }
}

TEST_F(Lookups, YearListDefaultsSortingAndUseCounts)
{
    TLookupList& years = *root.LookupListByID(MusicField::Year);
    // Years 1950 to 2005 inclusive: 2005 - 1950 + 1 = 56.
    EXPECT_EQ(years.Count(), 56);
    EXPECT_EQ(years.Lookup(0)->Name, QStringLiteral("1950"));
    EXPECT_EQ(years.Lookup(55)->Name, QStringLiteral("2005"));
    for (int i = 0; i < years.Count(); ++i)
        years.Lookup(i)->GetID();  // identifiers in year order
    // Index 3 is 1953, the only year with a nonzero count.
    years.Lookup(3)->UseCount = 9;
    years.SortBy(5, -1);
    EXPECT_EQ(years.Lookup(0)->Name, QStringLiteral("1953"));
    // Every other count is zero, so the identifiers given in year order decide, with the highest,
    // 2005, first.
    EXPECT_EQ(years.Lookup(1)->Name, QStringLiteral("2005"));  // ties by identifier, descending too
    years.ResetUseCounts();
    years.Reset();
    EXPECT_EQ(years.Count(), 56);
    QStringList names;
    std::vector<TLookupItem*> entries;
    artists.AddNamed(QStringLiteral("The Zebras"))->GenerateNamePartsFromName();
    artists.AddNamed(QStringLiteral("Abba"));
    // Fills names in sort-name order ("Abba" before "Zebras, The"), each shown by its Name.
    artists.FillStrings(names, entries);
    // In sort-name order, each shown as the lists show it.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Abba"), QStringLiteral("The Zebras")}));
    TTempFolder dir;
    TMusicPrefs prefs(dir.Path(QStringLiteral("Music.ini")));
    // Once this flag is set, the next fill shows sort names instead.
    prefs.ShowLookupSortNames = true;
    artists.FillStrings(names, entries);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Abba"), QStringLiteral("Zebras, The")}));
}

TEST_F(Lookups, CreditListCapacityActionsAndTexts)
{
    TLookupList& genres = *root.LookupListByID(MusicField::Genre);
    TLookupItem* rock = genres.AddNamed(QStringLiteral("Rock"));
    TLookupItem* jazz = genres.AddNamed(QStringLiteral("Jazz & <Blues>"));
    TLookupItem* pop = genres.AddNamed(QStringLiteral("Pop"));
    // A capacity of 2: after two credits IsFull is true.
    TCreditList credits(nullptr, 2);
    EXPECT_EQ(credits.GetText(6), QString());
    EXPECT_TRUE(credits.AddCredit(6, rock));
    EXPECT_FALSE(credits.AddCredit(6, rock));  // no duplicates
    EXPECT_FALSE(credits.AddCredit(6, nullptr));
    EXPECT_TRUE(credits.AddCredit(6, jazz));
    // A refusal returns false and changes nothing.
    EXPECT_FALSE(credits.AddCredit(6, pop));  // full: refused silently
    EXPECT_TRUE(credits.IsFull());
    EXPECT_EQ(credits.GetText(6), QStringLiteral("Rock; Jazz & <Blues>"));
    // Each credit becomes one table row, with &, < and > escaped.
    EXPECT_EQ(credits.GetHtmlRows(6), QStringLiteral("<TR><TD>Rock</TD></TR><TR><TD>Jazz &amp; &lt;Blues&gt;</TD></TR>"));
    // The item to replace is not held, so the credits stay as they were.
    credits.SetCredit(6, pop, 1, genres.AddNamed(QStringLiteral("Absent")));  // old not held: nothing
    EXPECT_EQ(credits.GetText(6), QStringLiteral("Rock; Jazz & <Blues>"));
    // Putting Rock in Jazz's place would hold Rock twice, so Jazz is removed and nothing is added.
    credits.SetCredit(6, rock, 1, jazz);  // would hold Rock twice: Jazz just goes
    EXPECT_EQ(credits.GetText(6), QStringLiteral("Rock"));
    credits.SetCredit(6, pop, 1, rock);
    EXPECT_EQ(credits.FirstLookupItem(6), pop);
    int none = 0;
    // Adds one to the use count of each held item. A field with no credit, 7 here, adds one to
    // none instead.
    credits.CountUsage(6, none);
    credits.CountUsage(7, none);
    EXPECT_EQ(pop->UseCount, 1);
    EXPECT_EQ(none, 1);
    credits.SetCredit(6, nullptr, 2, nullptr);
    EXPECT_TRUE(credits.HasNoCredit(6));
}

TEST(Fields, UserNamesDisplayNamesAndTheStore)
{
    TMusicGlobalDataFieldList catalogue;
    // Only one catalogue may exist at a time; FieldCatalogue returns that one.
    EXPECT_THROW(TMusicGlobalDataFieldList second, ESilentAbort);
    EXPECT_EQ(FieldCatalogue(), &catalogue);
    TDataField* artist = catalogue.FieldByID(MusicField::Artist);
    // A user name equal to the default name is not stored.
    artist->SetUserName(QStringLiteral("Artist/Composer"));
    EXPECT_TRUE(artist->UserName.isEmpty());
    artist->SetUserName(QStringLiteral("&Performer"));
    EXPECT_EQ(artist->GetName(), QStringLiteral("&Performer"));
    // The display name drops the '&' marker.
    EXPECT_EQ(artist->GetDisplayName(), QStringLiteral("Performer"));

    TTempFolder dir;
    const QString path = dir.Path(QStringLiteral("Music.ini"));
    {
        TSettingsStore store(path);
        catalogue.FieldByID(MusicField::AD)->SetUserName(QStringLiteral("Recording"));
        catalogue.SaveUserNamesToStore(store);
    }
    TSettingsStore store(path);
    // Entries sit in the FieldNames section, keyed by each field's default name.
    EXPECT_EQ(store.ReadString(QStringLiteral("FieldNames"), QStringLiteral("Artist/Composer")), QStringLiteral("&Performer"));
    EXPECT_EQ(store.ReadString(QStringLiteral("FieldNames"), QStringLiteral("A/D")), QStringLiteral("Recording"));
    artist->SetUserName(QString());
    catalogue.SaveUserNamesToStore(store);
    // Clearing a user name removes its entry instead of writing an empty one.
    EXPECT_FALSE(store.ValueExists(QStringLiteral("FieldNames"), QStringLiteral("Artist/Composer")));
    catalogue.FieldByID(MusicField::AD)->UserName.clear();
    catalogue.LoadUserNamesFromStore(store);
    EXPECT_EQ(catalogue.FieldByID(MusicField::AD)->UserName, QStringLiteral("Recording"));
}
