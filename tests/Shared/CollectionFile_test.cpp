/*
 * Checks that an object collection is saved as an exact byte image and read back. GoldenFile
 * assembles that image from the stream's tagged values: a signature, the kind, the file and data
 * versions, the scrambled field user names, the root data, the main list and two counters. Other
 * tests patch single bytes of that image to reach older layouts, refusals and truncations. A
 * scripted user interface records every message, so the tests can check both that a warning was
 * shown and its exact text.
 */
#include "Shared/cObjectCollection.h"
#include "platform/cUserInterface.h"
#include "support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// A string tag, one length byte, then the bytes. This is the form the writer uses for strings of
// up to 255 bytes, as the 255/256 case of the stream test shows.
QByteArray ShortString(const QByteArray& s)
{
    return Bytes({0x06, int(s.size())}) + s;
}

// The generic collection with the user name "Nr" for field 2 and two items.
QByteArray GoldenFile(int fileVersion = 110, int dataVersion = 100, const QByteArray& kind = "Object")
{
    // With the defaults this is the file the first test writes. The parameters let refusal cases
    // give a newer version or a different kind. The signature takes bytes 0 to 15 and the kind
    // bytes 16 to 23, so byte 25 is the file version.
    return ShortString("Quirlbeckworks") + ShortString(kind) + Bytes({0x02, fileVersion, 0x02, dataVersion}) +
           Bytes({0x01, 0x02, 0x02, 0x06, 0x02, 'N' ^ 0xE3, 'r' ^ 0x71, 0x00}) +  // field names
           Bytes({0x01, 0x00}) +                                                   // root data
           Bytes({0x01, 0x02, 0x00, 0x02, 0x01, 0x02, 0x01, 0x02, 0x05, 0x00}) +   // main list
           Bytes({0x02, 0x02, 0x02, 0x03});                                        // NextID, NextIndex
}

struct CollectionFile : ::testing::Test
{
    TObjectFieldList catalogue;
    TObjectRoot root;
    TTempFolder dir;
    TScriptedUserInterface ui;
    // Installs ui for the fixture's lifetime. It must be declared after ui, because members are
    // built in declaration order.
    TScopedUserInterface scope{ui};
};

} // namespace

TEST_F(CollectionFile, WritesTheExactBytesAndReadsThemBack)
{
    catalogue.FieldByID(2)->SetUserName(QStringLiteral("Nr"));
    auto* a = static_cast<TDataItem*>(root.MainList->AddNew());
    auto* b = static_cast<TDataItem*>(root.MainList->AddNew());
    a->Index = 1;
    b->Index = 5;
    root.NextIndex = 3;
    const QString path = dir.Path(QStringLiteral("c.col"));
    // The second added item comes back with ID 1 and NextID 2, while Index 5 and NextIndex 3 are
    // the values set here.
    ASSERT_TRUE(root.SaveToFile(path));
    EXPECT_EQ(Hex(ReadAll(path)), Hex(GoldenFile()));
    EXPECT_EQ(root.FileName, path);
    EXPECT_EQ(root.GetCaption(), QStringLiteral("c.col"));

    // Clearing the name first proves that the load brings it back from the file.
    catalogue.FieldByID(2)->UserName.clear();
    ASSERT_TRUE(root.LoadFromFile(path));
    EXPECT_EQ(catalogue.FieldByID(2)->UserName, QStringLiteral("Nr"));
    ASSERT_EQ(root.MainList->Count(), 2);
    EXPECT_EQ(root.MainList->Item(1)->ID, 1);
    EXPECT_EQ(root.MainList->Item(1)->Index, 5);
    EXPECT_EQ(root.NextID, 2);
    EXPECT_EQ(root.NextIndex, 3);
    // Save -> load -> save is a fixed point.
    const QString again = dir.Path(QStringLiteral("again.col"));
    root.SaveToFile(again);
    EXPECT_EQ(ReadAll(again), ReadAll(path));
    // Neither the saves nor the load may show any message.
    EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(CollectionFile, OlderLayoutsAndIdentifierCounters)
{
    // File version 100: NextID follows the versions and nothing follows the trailer.
    const QByteArray v100 = ShortString("Quirlbeckworks") + ShortString("Object") +
                            Bytes({0x02, 100, 0x02, 100, 0x02, 0x07, 0x01, 0x00, 0x01, 0x00,
                                   0x01, 0x02, 0x03, 0x02, 0x09, 0x00});
    ASSERT_TRUE(root.LoadFromFile(dir.Write(QStringLiteral("v100.col"), v100)));
    EXPECT_EQ(root.NextID, 7);
    EXPECT_EQ(root.NextIndex, 1);
    EXPECT_EQ(root.MainList->Item(0)->Index, 9);
    // File version 99 registers the identifiers read.
    QByteArray v99 = v100;
    // Byte 25 is the file version and byte 29 the NextID value, which follows the two versions.
    v99[25] = 99;
    v99[29] = 0x00;  // NextID 0 in the header
    ASSERT_TRUE(root.LoadFromFile(dir.Write(QStringLiteral("v99.col"), v99)));
    // Reading a version 99 file raises NextID to one past the identifier read, even though the
    // header says 0.
    EXPECT_EQ(root.NextID, 4);
    // A file whose counter lies below its identifiers: new items never collide.
    QByteArray low = GoldenFile();
    // The third byte from the end is the NextID value in the trailer. Zeroing it still ends at 2,
    // above the stored identifiers.
    low[low.size() - 3] = 0x00;
    ASSERT_TRUE(root.LoadFromFile(dir.Write(QStringLiteral("low.col"), low)));
    EXPECT_EQ(root.NextID, 2);
}

TEST_F(CollectionFile, BadFilesAreRefusedWithTheirMessageAndLeaveNoTrace)
{
    const QString invalid = QStringLiteral("This is not a valid collection");
    const QString newer = QStringLiteral("This collection was written by a newer version of Music Almanac");
    QByteArray badSignature = GoldenFile();
    // Byte 2 is the first character of the signature, after the tag and the length.
    badSignature[2] = 'X';
    QByteArray longString = GoldenFile();
    // Bytes 16 to 23 are the kind string. They are replaced by a long-string tag whose length runs
    // far past the file.
    longString.replace(16, 8, Bytes({0x0C, 0xFF, 0xFF, 0xFF, 0x7F}) + "Object");  // length beyond the file
    QByteArray unknownTag = GoldenFile();
    // Byte 36 starts the root data. 0x07 is a tag the reader rejects, as the stream test's
    // unknown-tag case shows.
    unknownTag[36] = 0x07;
    struct Case { const char* what; QByteArray bytes; QString message; };
    const Case cases[] = {
        {"empty", QByteArray(), invalid},
        {"signature", badSignature, QStringLiteral("This is not a Quirlbeckworks database")},
        {"kind", GoldenFile(110, 100, "Music"),
         QStringLiteral("This is not a Object database, please use Quirlbeckworks Music to open this database")},
        {"newer file version", GoldenFile(111), newer},
        {"newer data version", GoldenFile(110, 101), newer},
        {"long string past the end", longString, invalid},
        {"unknown tag", unknownTag, invalid},
    };
    for (const Case& c : cases) {
        // Before each load the collection gets an item and field 1 gets a user name. A refused
        // load must empty the list and the file name, keep field 1's name and leave field 2
        // without the name stored in the file.
        root.MainList->AddNew();
        catalogue.FieldByID(1)->UserName = QStringLiteral("Kept");
        ui.ClearCalls();
        const QString bad = dir.Write(QStringLiteral("bad.col"), c.bytes);
        EXPECT_FALSE(root.LoadFromFile(bad)) << c.what;
        // Why, and the file on a line of its own, as a warning.
        EXPECT_EQ(ui.Messages(), QStringList{c.message + u'\n' + bad}) << c.what;
        EXPECT_EQ(ui.Calls().front().Kind, QStringLiteral("Warning")) << c.what;
        EXPECT_EQ(root.MainList->Count(), 0) << c.what;
        EXPECT_TRUE(root.FileName.isEmpty()) << c.what;
        EXPECT_EQ(catalogue.FieldByID(1)->UserName, QStringLiteral("Kept")) << c.what;
        EXPECT_EQ(catalogue.FieldByID(2)->UserName, QString()) << c.what;
    }
    // Every truncation of a good file is refused.
    const QByteArray good = GoldenFile();
    // Every prefix, from empty up to one byte short, must fail with the invalid-file message.
    for (int n = 0; n < good.size(); ++n) {
        ui.ClearCalls();
        const QString cut = dir.Write(QStringLiteral("cut.col"), good.left(n));
        EXPECT_FALSE(root.LoadFromFile(cut)) << n;
        EXPECT_EQ(ui.Messages(), QStringList{invalid + u'\n' + cut}) << n;
    }
}

TEST_F(CollectionFile, MissingUnreadableAndUnwritableFiles)
{
    root.MainList->AddNew();
    // A file that does not exist fails without any message but still empties the list.
    EXPECT_FALSE(root.LoadFromFile(dir.Path(QStringLiteral("none.col"))));
    EXPECT_TRUE(ui.Calls().empty());
    EXPECT_EQ(root.MainList->Count(), 0);

    QDir(dir.Root()).mkdir(QStringLiteral("folder.col"));
    EXPECT_FALSE(root.LoadFromFile(dir.Path(QStringLiteral("folder.col"))));
    // A folder with the file's name is reported as not found.
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("The file \"%1\" was not found").arg(dir.Path(QStringLiteral("folder.col")))});

    const QString good = dir.Path(QStringLiteral("good.col"));
    root.SaveToFile(good);
    // A path under a regular file cannot be created, so the save throws EData. FileName keeps the
    // path of the last good save.
    const QString blocked = dir.Write(QStringLiteral("plain"), "x") + QStringLiteral("/inside.col");
    EXPECT_THROW(root.SaveToFile(blocked), EData);
    EXPECT_EQ(root.FileName, good);  // unchanged by the failed save
}
