// The start-up rules that need no window: the collection to open, the
// demonstration collection, and the process-wide objects with what they read
// and write.

#include "Music/cMusicData.h"
#include "shell/cStartup.h"
#include "support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(Startup, TitlesAndTheCollectionToOpen)
{
    // The fixed title and the version are joined by one space.
    EXPECT_EQ(Startup::FullTitle("4.1"), "Quirlbeckworks Music Almanac 4.1");
    EXPECT_EQ(Startup::FullTitle(""), "Quirlbeckworks Music Almanac ");  // an unreadable version leaves the space

    const QString current = "/home/u/Data/demo.mua";
    EXPECT_EQ(Startup::CollectionToOpen({"musicalmanac"}, current), current);
    // Only the first argument after the program name counts; the ones after it are ignored.
    EXPECT_EQ(Startup::CollectionToOpen({"musicalmanac", "x.mua", "y.mua"}, current), "x.mua");
    // Neither an empty list nor the program name alone replaces the current collection.
    EXPECT_EQ(Startup::CollectionToOpen({}, current), current);
}

TEST(Startup, DemoCollectionIsFoundByItsCleanedAbsolutePath)
{
    TTempFolder dir;
    const QString data = dir.Path("Data") + '/';
    const QString saved = QDir::currentPath();
    // Working inside the temporary folder makes the relative case resolve there. EXPECT failures
    // do not end the test, so the old working folder is restored at its end.
    QDir::setCurrent(dir.Root());
    struct Case { QString file; bool demo; };
    // The expected answers match the file against the data folder's demo.mua after the path is
    // cleaned and made absolute. Dot segments and a relative path still match; a backslash, a
    // different case, another suffix, another folder or an empty name do not.
    const Case cases[] = {
        {data + "demo.mua", true},
        {dir.Path("Data/./sub/../demo.mua"), true},
        {"Data/demo.mua", true},             // relative to the working folder
        {"Data\\demo.mua", false},           // not a path here
        {data + "Demo.mua", false},          // names differ in case
        {data + "demo.col", false},
        {dir.Path("demo.mua"), false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Startup::IsDemoCollection(c.file, data, "mua"), c.demo) << c.file.toStdString();
    EXPECT_TRUE(Startup::IsDemoCollection(data + "demo.mua", dir.Path("Data"), "mua"));  // no trailing slash
    // An empty data folder matches nothing.
    EXPECT_FALSE(Startup::IsDemoCollection(data + "demo.mua", "", "mua"));
    QDir::setCurrent(saved);
}

// While TProcessObjects lives, FieldCatalogue, MusicDefaults and MusicPrefs answer its members,
// and they answer nullptr once it is gone. Preferences are read on construction, defaults only by
// ReadUserSettings. WriteDefaults saves the defaults at once, while the preference changed
// afterwards reaches the file only when the objects are destroyed.
TEST(Startup, ProcessObjectsReadTheStoreAndWritePreferencesLast)
{
    TTempFolder dir;
    const QString ini = dir.Path("Music.ini");
    const TMusicGlobalDataFieldList* catalogue = nullptr;
    {
        // This store is destroyed before the objects open the same file.
        TSettingsStore store(ini);
        store.WriteString("Databases", "CurrentDatabase", "/music/mine.mua");
        store.WriteString(TMusicDefaults::Section, "FormatString", "LP");
    }
    {
        TProcessObjects objects(ini);
        catalogue = &objects.Catalogue();
        EXPECT_EQ(FieldCatalogue(), catalogue);
        EXPECT_EQ(MusicDefaults(), &objects.Defaults());
        EXPECT_EQ(MusicPrefs(), &objects.Prefs());
        EXPECT_EQ(objects.Prefs().CurrentDatabase, "/music/mine.mua");

        objects.ReadUserSettings();
        EXPECT_EQ(objects.Defaults().DefaultFormat, "LP");

        objects.Defaults().DefaultFormat = "MC";
        objects.WriteDefaults();
        objects.Prefs().ShowLookupSortNames = true;
    }
    EXPECT_EQ(FieldCatalogue(), nullptr);
    EXPECT_EQ(MusicDefaults(), nullptr);
    EXPECT_EQ(MusicPrefs(), nullptr);
    TSettingsStore store(ini);
    EXPECT_EQ(store.ReadString(TMusicDefaults::Section, "FormatString", ""), "MC");
    EXPECT_TRUE(store.ReadBool("Settings", "ShowLookupSortNames", false));
    EXPECT_EQ(store.ReadString("Databases", "CurrentDatabase", ""), "/music/mine.mua");
}
