/*
 * Tests of the music catalogue's field list and of the defaults and preferences kept in the
 * settings file. The first test checks all 65 fields against a table in catalogue order. Further
 * tests save and reload values through a file in a temporary folder, write damaged values directly
 * to show the fallbacks, and check that lengths parse and print as minutes and seconds, including
 * in filter descriptions.
 */
#include "Music/cMusicData.h"
#include "Music/cMusicPrefs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(MusicCatalogue, SixtyFiveFieldsInCatalogueOrder)
{
    TMusicGlobalDataFieldList catalogue;
    // identifier, name, kind (S string, L lookup, C credit, B boolean, F file, I integer, D date, R float),
    // levels, group, inherit, default column, sort field, filter by values
    struct Row { int id; const char* name; char kind; const char* levels; int group; bool inh; int col; int sortBy; bool byValues; };
    // Row i is compared to field i, so the rows follow the catalogue's own order, not the
    // identifiers: Title (3) comes after CDDB ID (40) and names Title Sort (57) as its sort field.
    const Row rows[] = {
        {1, "ID", 'I', "AT", 0, false, -1, -1, false},           {2, "Index", 'I', "AT", 0, false, -1, -1, false},
        {28, "MS ID", 'I', "T", 0, false, -1, -1, false},        {40, "CDDB ID", 'I', "T", 0, false, -1, -1, false},
        {3, "Title", 'S', "AT", 1, false, 0, 57, false},         {57, "Title Sort", 'S', "AT", 1, false, -1, -1, false},
        {58, "Title The", 'S', "AT", 1, false, -1, -1, false},   {56, "Audio File", 'S', "T", 1, false, -1, -1, false},
        {11, "Soloists", 'S', "A", 1, true, -1, -1, false},      {21, "LabelNumber", 'S', "A", 1, true, -1, -1, false},
        {30, "Notes", 'S', "AT", 1, false, -1, -1, false},       {49, "Header", 'S', "T", 1, false, -1, -1, false},
        {19, "Year", 'L', "AT", 1, true, 2, -1, true},           {5, "Artist/Composer", 'L', "AT", 1, true, 1, -1, false},
        {9, "Conductor", 'L', "AT", 1, true, -1, -1, false},     {10, "Orchestra", 'L', "AT", 1, true, -1, -1, false},
        {18, "Format", 'L', "A", 1, true, -1, -1, true},         {20, "Label", 'L', "A", 1, true, -1, -1, false},
        {29, "Songwriter", 'L', "T", 1, true, -1, -1, false},    {4, "Length", 'I', "AT", 1, false, -1, -1, false},
        {41, "Nr. Discs", 'I', "A", 1, false, -1, -1, false},    {33, "Nr. Tracks", 'I', "AT", 1, false, -1, -1, false},
        {45, "CDDB Revision", 'I', "T", 1, true, -1, -1, false}, {46, "BPM", 'I', "T", 1, false, -1, -1, false},
        {47, "Position", 'I', "T", 1, false, -1, -1, false},     {32, "In Collection", 'B', "A", 1, true, -1, -1, false},
        {51, "Rare", 'B', "A", 1, true, -1, -1, false},          {53, "Lyrics File", 'F', "T", 1, false, -1, -1, false},
        {54, "Cover File", 'F', "A", 1, true, -1, -1, false},    {12, "Tourname", 'S', "A", 2, true, -1, -1, false},
        {14, "A/D", 'S', "A", 2, true, -1, -1, false},           {7, "Studio", 'L', "AT", 2, true, -1, -1, false},
        {8, "Producer", 'L', "AT", 2, true, -1, -1, false},      {31, "Engineer", 'L', "AT", 2, true, -1, -1, false},
        {15, "Mono", 'B', "A", 2, true, -1, -1, false},          {16, "Live", 'B', "AT", 2, true, -1, -1, false},
        {13, "RecordingDate", 'D', "A", 2, true, -1, -1, false}, {23, "Location", 'S', "A", 3, true, -1, -1, false},
        {6, "Genre", 'C', "AT", 3, true, -1, -1, true},          {26, "Store", 'L', "A", 3, true, -1, -1, true},
        {22, "Owner", 'L', "A", 3, true, -1, -1, true},          {24, "PurchaseDate", 'D', "A", 3, true, -1, -1, false},
        {25, "Price", 'R', "A", 3, true, -1, -1, false},         {17, "Rating", 'I', "AT", 3, true, -1, -1, false},
        {36, "Album Lookup1", 'L', "A", 4, true, -1, -1, false}, {37, "Album Lookup2", 'L', "A", 4, true, -1, -1, false},
        {34, "Album Text1", 'S', "A", 4, true, -1, -1, false},   {35, "Album Text2", 'S', "A", 4, true, -1, -1, false},
        {38, "Track Text1", 'S', "T", 4, true, -1, -1, false},   {39, "Track Lookup1", 'L', "T", 4, true, -1, -1, false},
        {27, "Album Name", 'S', "T", 5, false, -1, -1, false},   {44, "Album Title", 'S', "T", 5, false, -1, -1, false},
        {43, "Album Index", 'I', "T", 5, false, -1, -1, false},  {50, "Disc Index", 'I', "T", 5, false, -1, -1, false},
        {55, "Album ID", 'I', "T", 5, false, -1, -1, false},
        {59, "Barcode", 'S', "A", 6, true, -1, -1, false},       {60, "Status", 'L', "A", 6, true, -1, -1, true},
        {61, "Loaned To", 'L', "A", 6, true, -1, -1, true},      {62, "Loaned On", 'D', "A", 6, true, -1, -1, false},
        {63, "Due", 'D', "A", 6, true, -1, -1, false},           {64, "Media Condition", 'L', "A", 6, true, -1, -1, true},
        {65, "Sleeve Condition", 'L', "A", 6, true, -1, -1, true}, {66, "Value", 'R', "A", 6, true, -1, -1, false},
        {67, "Valued On", 'D', "A", 6, true, -1, -1, false},     {68, "Release Details", 'S', "A", 6, true, -1, -1, false},
    };
    // ASSERT ends the test here on a wrong count, so the loop below never asks for a field past
    // the end of the list.
    ASSERT_EQ(catalogue.Count(), 65);
    // The group numbers in the rows index this list: 0 is ID, 1 is Main and 6 is Collecting, the
    // group of Barcode and everything after it.
    EXPECT_EQ(catalogue.GroupNames, (QStringList{"ID", "Main", "Recording", "Personal", "User Defined", "Album", "Collecting"}));
    const std::map<char, TFieldKind> kinds = {{'S', TFieldKind::String}, {'L', TFieldKind::Lookup},
                                              {'C', TFieldKind::Credit}, {'B', TFieldKind::Boolean},
                                              {'F', TFieldKind::FileReference}, {'I', TFieldKind::Integer},
                                              {'D', TFieldKind::Date}, {'R', TFieldKind::Float}};
    for (int i = 0; i < 65; ++i) {
        const Row& r = rows[i];
        const TDataField* f = catalogue.Field(i);
        SCOPED_TRACE(r.name);
        EXPECT_EQ(f->ID, r.id);
        EXPECT_EQ(f->Name, QString::fromLatin1(r.name));
        EXPECT_EQ(f->Kind(), kinds.at(r.kind));
        EXPECT_EQ(f->HasLevel(2), QByteArray(r.levels).contains('A'));
        EXPECT_EQ(f->HasLevel(3), QByteArray(r.levels).contains('T'));
        // The levels string's length must equal the field's level count, so "AT" means exactly two
        // levels and "A" exactly one.
        EXPECT_EQ(f->Levels.count(), size_t(qstrlen(r.levels)));
        EXPECT_EQ(f->Group, r.group);
        EXPECT_EQ(f->Inherit, r.inh);
        EXPECT_EQ(f->DefaultColumn, r.col);
        // In the table only ID and Index have identifiers of 2 or less, so those two default to
        // width 20 and every other field to 100.
        EXPECT_EQ(f->DefaultWidth, r.id <= 2 ? 20 : 100);
        // Only Title has a sort field (57); every other string field must answer -1.
        if (f->IsStringKind()) {
            EXPECT_EQ(static_cast<const TStringDataField*>(f)->SortFieldID, r.sortBy);
        }
        // Genre is the only credit field; it is checked together with the lookups, and its rows
        // say it filters by values.
        if (f->Kind() == TFieldKind::Lookup || f->Kind() == TFieldKind::Credit) {
            EXPECT_EQ(static_cast<const TLookupDataField*>(f)->FilterByValues, r.byValues);
        }
    }
    // Identifiers run from 1 to 68; without these three gaps that leaves 65 fields.
    for (int unused : {42, 48, 52})
        EXPECT_EQ(catalogue.FieldByID(unused), nullptr);
    // Default columns in the table are 0 for Title, 1 for Artist/Composer and 2 for Year; no field
    // has column 3.
    EXPECT_EQ(catalogue.FieldByDefaultColumn(1)->ID, MusicField::Artist);
    EXPECT_EQ(catalogue.FieldByDefaultColumn(3), nullptr);
}

TEST(MusicDefaults, StoreRoundTripAndOutOfRangeValues)
{
    TTempFolder dir;
    const QString path = dir.Path(QStringLiteral("Music.ini"));
    {
        TSettingsStore store(path);
        TMusicDefaults d;
        d.DefaultGenre = QStringLiteral("Jazz");
        // The price is stored in ten-thousandths: 199900 is written as 19.9900, as the raw read
        // below confirms.
        d.DefaultPrice = 199900;
        // -1 is a rating that reads back as itself, unlike 101 further down.
        d.DefaultRating = -1;
        d.UseNowAsPurchaseDate = true;
        d.SaveToStore(store);
    }
    TSettingsStore store(path);
    TMusicDefaults d;
    d.LoadFromStore(store);
    EXPECT_EQ(d.DefaultGenre, QStringLiteral("Jazz"));
    EXPECT_EQ(d.DefaultPrice, 199900);
    EXPECT_EQ(d.DefaultRating, -1);
    EXPECT_TRUE(d.UseNowAsPurchaseDate);
    // DefaultFormat was never set, and it reads back as CD.
    EXPECT_EQ(d.DefaultFormat, QStringLiteral("CD"));
    EXPECT_EQ(store.ReadString(QStringLiteral("Defaults"), QStringLiteral("PurchasePrice")), QStringLiteral("19.9900"));
    // Damaged values fall back to the built-in defaults instead of stopping the start.
    for (const auto& [key, value] : {std::pair{"Rating", "101"}, {"AD", "7"}, {"Live", "-1"}, {"PurchasePrice", "x"}})
        store.WriteString(QStringLiteral("Defaults"), QString::fromLatin1(key), QString::fromLatin1(value));
    // Loading into the same object shows each damaged value replacing what was read before: rating
    // 101 gives 70, AD 7 gives 3, Live -1 gives 2 and price x gives 0.
    d.LoadFromStore(store);
    EXPECT_EQ(d.DefaultRating, 70);
    EXPECT_EQ(d.DefaultAD, 3);
    EXPECT_EQ(d.DefaultLive, 2);
    EXPECT_EQ(d.DefaultPrice, 0);
}

TEST(MusicPrefs, FirstRunDefaultsRoundTripAndDrives)
{
    TTempFolder dir;
    const QString path = dir.Path(QStringLiteral("Music.ini"));
    {
        TMusicPrefs prefs(path);
        // While a TMusicPrefs exists, AlmanacPrefs answers it; once it is destroyed the answer is
        // null.
        EXPECT_EQ(AlmanacPrefs(), &prefs);
        EXPECT_TRUE(prefs.DataFolder.endsWith(QStringLiteral("/Quirlbeckworks/MusicAlmanac/Data/")));
        // On a first run with no file, the current database is demo.mua inside DataFolder, and the
        // lyrics and covers folders lie under its Data folder.
        EXPECT_EQ(prefs.CurrentDatabase, prefs.DataFolder + QStringLiteral("demo.mua"));
        EXPECT_TRUE(prefs.LyricsFolder.endsWith(QStringLiteral("Data/Lyrics/")));
        EXPECT_TRUE(prefs.CoversFolder.endsWith(QStringLiteral("Data/Covers/")));
        EXPECT_FALSE(prefs.ShowLookupSortNames);
        EXPECT_TRUE(prefs.AutoIncrementIndex && prefs.ConfirmItemRemoval && prefs.ConfirmItemCancel &&
                    prefs.ShowInCollectionIndicator);
        EXPECT_FALSE(prefs.LookupHintShown);
        prefs.ShowLookupSortNames = true;
        prefs.LyricsFolder = QStringLiteral("/music/lyrics/");
        // A vdrive: drive names a file; it counts as present only while that file exists.
        prefs.CdDrive = QStringLiteral("vdrive:") + dir.Write(QStringLiteral("disc.toc"), "1\n");
    }  // written when destroyed
    EXPECT_EQ(AlmanacPrefs(), nullptr);
    TSettingsStore raw(path);
    // A true flag is written as 1.
    EXPECT_EQ(raw.ReadString(QStringLiteral("Settings"), QStringLiteral("ShowLookupSortNames")), QStringLiteral("1"));
    // maybe is not a number, so the default of true is kept; 0 turns AutoIncrementIndex off even
    // though its default is on.
    raw.WriteString(QStringLiteral("Settings"), QStringLiteral("ConfirmItemRemoval"), QStringLiteral("maybe"));
    raw.WriteString(QStringLiteral("Settings"), QStringLiteral("AutoIncrementIndex"), QStringLiteral("0"));
    TMusicPrefs prefs(path);
    EXPECT_TRUE(prefs.ShowLookupSortNames);
    EXPECT_TRUE(prefs.ConfirmItemRemoval);  // not a number: the default
    EXPECT_FALSE(prefs.AutoIncrementIndex);
    EXPECT_EQ(prefs.LyricsFolder, QStringLiteral("/music/lyrics/"));
    EXPECT_TRUE(prefs.GetCdDrive().startsWith(QStringLiteral("vdrive:")));
    // mid(7) drops the seven characters of vdrive: to get the file's path; once that file is gone
    // GetCdDrive answers FirstCdDrive.
    QFile::remove(prefs.CdDrive.mid(7));
    EXPECT_EQ(prefs.GetCdDrive(), TMusicPrefs::FirstCdDrive());  // gone: the first drive present, if any
    prefs.CdDrive = QStringLiteral("d:");
    // d: is not accepted as a CD drive.
    EXPECT_FALSE(TMusicPrefs::IsCdDrive(prefs.CdDrive));
}

TEST(MusicCatalogue, LengthsAreReadAndShownAsMinutesAndSeconds)
{
    TMusicGlobalDataFieldList catalogue;
    const auto& length = static_cast<const TIntegerDataField&>(*catalogue.FieldByID(MusicField::Length));
    // Text is minutes and two-digit seconds, trimmed, or plain seconds: 90:00 gives 5400 and 3:05
    // gives 185; seconds over 59, a single seconds digit, letters, decimals and empty text give no
    // value.
    const struct { const char* text; std::optional<qint64> seconds; } cases[] = {
        {"90:00", 5400}, {"00:59", 59}, {" 3:05 ", 185}, {"125", 125}, {"3:75", std::nullopt},
        {"3:5", std::nullopt}, {"a:00", std::nullopt}, {"1.5", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(length.ValueOfText(QString::fromLatin1(c.text)), c.seconds) << c.text;
    // Minutes are not folded into hours: 5400 prints as 90:00.
    EXPECT_EQ(length.ValueText(5400), QStringLiteral("90:00"));

    // The filter describes a length range in the same way.
    TIntegerFilterField atLeast(&length);
    atLeast.Value1 = 5400;
    // A second value of -1 leaves the range open above, which the description words as at least.
    atLeast.Value2 = -1;
    EXPECT_EQ(atLeast.GetDescription(), QStringLiteral("(Length at least 90:00)"));
    TIntegerFilterField rating(catalogue.FieldByID(MusicField::Rating));
    rating.Value1 = 50;
    rating.Value2 = 80;
    // Rating is an integer field without the minutes format, so its range is described with plain
    // numbers.
    EXPECT_EQ(rating.GetDescription(), QStringLiteral("(Rating between 50 and 80)"));
}
