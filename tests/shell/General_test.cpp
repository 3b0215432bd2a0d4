#include "shell/cFormPlacement.h"
#include "shell/cGeneral.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
} // namespace

TEST(General, CompareIntAndFloatGiveAConsistentOrder)
{
    EXPECT_EQ(CompareInt(2, 1), 1);
    EXPECT_EQ(CompareInt(-5, 3), -1);
    EXPECT_EQ(CompareInt(7, 7), 0);
    EXPECT_EQ(CompareInt(std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()), -1);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double a, b; int expected; };
    for (const Case& c : {Case{1.5, 1.0, 1}, Case{-1.0, 0.0, -1}, Case{0.0, -0.0, 0}, Case{nan, nan, 0},
                          Case{nan, -inf, -1}, Case{-inf, nan, 1}, Case{nan, 0.0, -1}})
        EXPECT_EQ(CompareFloat(c.a, c.b), c.expected) << c.a << " vs " << c.b;

    // Sorting values read from a damaged file must stay a valid sort.
    std::vector<double> values{3.0, nan, -1.0, nan, inf, 0.5, -inf};
    std::sort(values.begin(), values.end(), [](double a, double b) { return CompareFloat(a, b) < 0; });
    EXPECT_TRUE(std::isnan(values[0]) && std::isnan(values[1]));
    EXPECT_EQ(std::vector<double>(values.begin() + 2, values.end()), (std::vector<double>{-inf, -1.0, 0.5, 3.0, inf}));
}

TEST(General, MakeRelativeComparesCleanedPathsAtFolderBoundaries)
{
    struct Case { const char* path; const char* folder; const char* expected; };
    const Case cases[] = {
        {"/music/covers/a.jpg", "/music/covers", "a.jpg"},
        {"/music/covers/a.jpg", "/music/covers/", "a.jpg"},
        {"/music/covers/sub/a.jpg", "/music/covers", "sub/a.jpg"},
        {"/Music/Covers/a.jpg", "/music/covers", "/Music/Covers/a.jpg"},  // other letter case: unchanged
        {"/music/a", "/mus", "/music/a"},                                  // not at a folder boundary
        {"/music/covers", "/music/covers", "/music/covers"},               // the folder itself
        {"/music/covers/../x.jpg", "/music/covers", "/music/covers/../x.jpg"},  // outside once cleaned
        {"/music//covers/./a.jpg", "/music/covers", "a.jpg"},
        {"/music/covers/a.jpg", "", "/music/covers/a.jpg"},                // empty folder: unchanged
        {"", "/music", ""},
        {"a.jpg", "/music", "a.jpg"},                                      // already relative
        {"/x/a.jpg", "/", "x/a.jpg"},
        {"C:\\Music\\Covers\\a.jpg", "C:\\Music\\Covers", "a.jpg"},        // stored the old way
        {"C:\\Music\\Covers\\Sub\\a.jpg", "C:\\Music\\Covers\\", "Sub/a.jpg"},
        {"\\\\server\\share\\a.jpg", "\\\\server\\share", "a.jpg"},
        {"/music/covers/a\\b.jpg", "/music/covers", "a\\b.jpg"},           // '\' in a file name here
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeRelative(S(c.path), S(c.folder)), S(c.expected)) << c.path << " | " << c.folder;
}

TEST(General, ResolveFileLooksInTheFolderAndNeverInTheCurrentDirectory)
{
    TTempFolder dir;
    QDir().mkpath(dir.Path(S("Covers/Sub")));
    dir.Write(S("Covers/a.jpg"), "x");
    dir.Write(S("Covers/Sub/b.jpg"), "x");
    dir.Write(S("Covers/odd\\name.jpg"), "x");  // a file name with a backslash in it
    const QString folder = dir.Path(S("Covers"));
    const QString abs = dir.Path(S("Covers/a.jpg"));

    struct Case { QString path; QString folder; bool exists; QString full; };
    const Case cases[] = {
        {S(""), folder, false, S("")},
        {S("a.jpg"), folder, true, abs},
        {S("a.jpg"), folder + u'/', true, abs},
        {S("Sub/b.jpg"), folder, true, dir.Path(S("Covers/Sub/b.jpg"))},
        {S("Sub\\b.jpg"), folder, true, dir.Path(S("Covers/Sub/b.jpg"))},   // stored the old way
        {S("odd\\name.jpg"), folder, true, dir.Path(S("Covers/odd\\name.jpg"))},  // as written wins
        {S("missing.jpg"), folder, false, dir.Path(S("Covers/missing.jpg"))},
        {S("Sub"), folder, false, dir.Path(S("Covers/Sub"))},                // a folder is no file
        {abs, S("/elsewhere"), true, abs},                                   // absolute: taken as it is
        {abs, S(""), true, abs},
        {S("a.jpg"), S(""), false, S("a.jpg")},                              // empty folder: unresolved
        {S("a.jpg"), S("Covers"), false, S("Covers/a.jpg")},                 // relative folder: not looked up
        {S("C:\\Music\\a.jpg"), folder, false, S("C:\\Music\\a.jpg")},       // drive path: itself
        {S("\\\\server\\share\\a.jpg"), folder, false, S("\\\\server\\share\\a.jpg")},
        {S("a.jpg"), S("C:\\Music"), false, S("C:/Music/a.jpg")},
    };
    // With the temporary folder as the current directory, "Covers/a.jpg"
    // exists there, yet a relative folder must not find it.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(dir.Root());
    for (const Case& c : cases) {
        const TResolvedFile r = ResolveFile(c.path, c.folder);
        EXPECT_EQ(r.Exists, c.exists) << qPrintable(c.path) << " | " << qPrintable(c.folder);
        EXPECT_EQ(r.FullPath, c.full) << qPrintable(c.path) << " | " << qPrintable(c.folder);
    }
    QDir::setCurrent(cwd);

    // MakeRelative and ResolveFile undo each other.
    EXPECT_EQ(ResolveFile(MakeRelative(abs, folder), folder).FullPath, abs);
}

TEST(General, ReplaceFileNameCharsReplacesOnlyTheReservedCharacters)
{
    struct Case { QString in; QString out; };
    const Case cases[] = {
        {S("AC/DC: Live?"), S("AC DC  Live ")},
        {S("a\"b*c<d>e|f\\g"), S("a b c d e f g")},
        {S("Björk \u00e9t\u00e9 \t tab"), S("Björk \u00e9t\u00e9 \t tab")},  // non-ASCII and controls stay
        {QString(QChar(0)) + S("x"), S(" x")},                                 // NUL would cut the path short
        {S(""), S("")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceFileNameChars(c.in), c.out) << qPrintable(c.in);
}

TEST(General, CanCreateFileNeverChangesAnExistingFile)
{
    TTempFolder dir;
    const QString existing = dir.Write(S("lyrics.txt"), "keep these words");
    EXPECT_TRUE(CanCreateFile(existing));
    EXPECT_EQ(ReadAll(existing), QByteArray("keep these words"));

    const QString fresh = dir.Path(S("new.txt"));
    EXPECT_TRUE(CanCreateFile(fresh));
    EXPECT_FALSE(QFile::exists(fresh));  // the probe leaves nothing behind

    EXPECT_FALSE(CanCreateFile(dir.Path(S("no/such/folder/x.txt"))));
    EXPECT_FALSE(CanCreateFile(dir.Root()));
    EXPECT_FALSE(CanCreateFile(QString()));

    if (geteuid() != 0) {  // permissions do not bind root
        QFile::setPermissions(existing, QFile::ReadOwner);
        EXPECT_FALSE(CanCreateFile(existing));
        EXPECT_EQ(ReadAll(existing), QByteArray("keep these words"));
    }
}

TEST(General, FitImageSizeKeepsProportionsInsideTheMargin)
{
    struct Case { QSize picture, area, expected; };
    const Case cases[] = {
        {{200, 100}, {102, 102}, {100, 50}},   // wide: full width
        {{100, 200}, {102, 102}, {50, 100}},   // tall: full height
        {{100, 100}, {52, 102}, {50, 50}},
        {{3, 1}, {12, 12}, {10, 3}},           // truncating
        {{100000, 99999}, {60002, 60002}, {60000, 59999}},  // no 32-bit overflow
        {{10, 10}, {1, 1}, {0, 0}},            // area smaller than the margin
        {{0, 10}, {100, 100}, {}},             // no picture
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitImageSize(c.picture, c.area), c.expected) << c.picture.width() << "x" << c.picture.height();
}

TEST(General, CenteringKeepsTheWindowOnTheOwnersScreen)
{
    const QRect screen(0, 0, 1000, 800);
    const QRect second(1000, 0, 1000, 800);
    struct Case { QRect owner; QSize window; QRect screen; QPoint expected; };
    const Case cases[] = {
        {{100, 100, 400, 300}, {200, 100}, screen, {200, 200}},
        {{0, 0, 100, 100}, {300, 200}, screen, {0, 0}},              // left edge: 0, not negative
        {{800, 700, 200, 100}, {300, 200}, screen, {700, 600}},      // kept inside at the right
        {{0, 0, 1000, 800}, {1200, 900}, screen, {-200, -100}},      // larger than the screen: minimum last
        {{1000, 0, 100, 100}, {300, 200}, second, {1000, 0}},        // a second screen's own edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(CenteredOverOwner(c.owner, c.window, c.screen), c.expected);
    EXPECT_EQ(CenteredOnScreen({201, 100}, second), QPoint(1399, 350));
}

TEST(General, AWindowLargerThanTheScreenOrOffItIsBroughtOntoIt)
{
    const QRect screen(0, 24, 1280, 776);   // below a panel
    const QRect second(1280, 0, 1024, 768);
    struct Case { QRect window; QRect screen; QRect expected; };
    const Case cases[] = {
        {{100, 100, 900, 700}, screen, {100, 100, 900, 700}},        // on the screen: left alone
        {{-120, -80, 2600, 2650}, screen, {0, 24, 1280, 776}},       // grown past it: the screen
        {{900, 500, 600, 400}, screen, {680, 400, 600, 400}},        // partly off: moved the least
        {{-50, 30, 300, 200}, screen, {0, 30, 300, 200}},
        {{2000, 600, 500, 300}, second, {1804, 468, 500, 300}},      // a second screen's own edges
        {{10, 10, 0, 0}, screen, {10, 24, 1, 1}},                    // no size: one pixel
    };
    for (const Case& c : cases)
        EXPECT_EQ(FittedOnScreen(c.window, c.screen), c.expected) << c.window.x() << "," << c.window.y();
}

TEST(General, MessagesQuestionsAndBusyCursorGoThroughThePort)
{
    TScriptedUserInterface ui;
    TScopedUserInterface scope(ui);
    ui.QueueAnswer(TAnswer::Yes);
    ui.QueueAnswer(TAnswer::Ok);
    ui.QueueAnswer(TAnswer::No);
    ShowInfo(S("Imported 3 CDs"));
    EXPECT_TRUE(AskYesNo(S("Remove?")));
    EXPECT_TRUE(AskOkCancel(S("Go on?")));
    EXPECT_EQ(AskYesNoCancel(S("Save?")), TAnswer::No);
    EXPECT_FALSE(AskYesNo(S("Unscripted?")));  // no answer left: the safe one
    ASSERT_EQ(ui.Calls().size(), 5u);
    EXPECT_EQ(ui.Calls()[3].Kind, S("YesNoCancel"));
    EXPECT_EQ(ui.Messages(), QStringList{S("Imported 3 CDs")});

    ShowBusy();
    ShowBusy();
    ShowNormal();
    EXPECT_EQ(ui.BusyDepth(), 1);
    ShowNormal();
    ShowNormal();  // unmatched: ignored
    EXPECT_EQ(ui.BusyDepth(), 0);
}

TEST(General, PlacementStoreIgnoresUnusableValues)
{
    TTempFolder dir;
    TSettingsStore store(dir.Path(S("Music.ini")));
    const QByteArray record("\x01\xD9\xD0\xCB\x00\x03", 6);
    EXPECT_TRUE(PlacementStore::Write(store, S("fmMain"), record));
    EXPECT_EQ(PlacementStore::Read(store, S("FMMAIN")), record);
    EXPECT_FALSE(PlacementStore::Write(store, S(""), record));

    store.WriteString(S("WindowPlacement"), S("fmBad"), S("not base64 !!"));
    store.WriteString(S("WindowPlacement"), S("fmHuge"), QString(200000, u'A'));
    for (const char* name : {"fmBad", "fmHuge", "fmMissing"})
        EXPECT_TRUE(PlacementStore::Read(store, S(name)).isEmpty()) << name;
}
