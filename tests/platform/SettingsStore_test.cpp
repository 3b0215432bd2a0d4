/*
 * Checks TSettingsStore, an INI-style store of sections and keys, by writing through one instance
 * and reading back through a fresh one on the same path, so each check goes through the file on
 * disk. Section and key lookups ignore case while names keep the case they were written in, and
 * sections nest with backslashes. Reads never create the file, a TBatch holds writes back until it
 * ends, and a write that cannot happen, or one made to a store opened read-only, throws
 * EStoreError.
 */
#include "platform/cErrors.h"
#include "platform/cSettingsStore.h"

#include <QFile>
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(SettingsStore, OpaqueKeysCaseInsensitiveAndRoundTrip)
{
    TTempFolder dir;
    const QString path = dir.Path(QStringLiteral("sub/Music.ini"));
    {
        TSettingsStore s(path);
        // The trailing backslash names the same section as the plain "FieldNames" on the next
        // line: KeyNames below finds both keys there.
        s.WriteString(QStringLiteral("FieldNames\\"), QStringLiteral("Artist/Composer"), QStringLiteral("Performer"));
        // Leading and trailing spaces, "=" and "%41" in a value all come back unchanged, so
        // nothing is trimmed or percent-decoded.
        s.WriteString(QStringLiteral("FieldNames"), QStringLiteral("A/D"), QStringLiteral("  padded = value %41 "));
        // A section name may start with a backslash and a key may hold "&", "[", "]" and "="; the
        // value's newline must survive the file as well.
        s.WriteString(QStringLiteral("\\fmMain\\pnTree"), QStringLiteral("Nr. Discs & [x]=y"), QStringLiteral("multi\nline"));
        s.WriteInteger(QStringLiteral("Settings"), QStringLiteral("Count"), -42);
        s.WriteBool(QStringLiteral("Settings"), QStringLiteral("Flag"), true);
    }
    TSettingsStore s(path);
    EXPECT_EQ(s.ReadString(QStringLiteral("fieldnames"), QStringLiteral("ARTIST/COMPOSER")), QStringLiteral("Performer"));
    EXPECT_EQ(s.ReadString(QStringLiteral("FieldNames"), QStringLiteral("A/D")), QStringLiteral("  padded = value %41 "));
    EXPECT_EQ(s.ReadString(QStringLiteral("FMMAIN\\pntree"), QStringLiteral("nr. discs & [X]=Y")), QStringLiteral("multi\nline"));
    EXPECT_EQ(s.ReadInteger(QStringLiteral("Settings"), QStringLiteral("Count"), 0), -42);
    EXPECT_TRUE(s.ReadBool(QStringLiteral("Settings"), QStringLiteral("Flag"), false));
    // Names keep the case they were written in.
    EXPECT_EQ(s.KeyNames(QStringLiteral("FieldNames")), (QStringList{QStringLiteral("A/D"), QStringLiteral("Artist/Composer")}));
    // The key list above comes back sorted rather than in write order. Here the section written as
    // "\fmMain\pnTree" is listed under "fmMain", so a leading backslash does not start a separate
    // section.
    EXPECT_EQ(s.SubSections(QStringLiteral("fmMain")), QStringList{QStringLiteral("pnTree")});
    EXPECT_TRUE(s.SectionExists(QStringLiteral("fmMain")));  // exists through its sub-section
}

TEST(SettingsStore, TypedReadsGiveDefaultsAndNeverCreate)
{
    TTempFolder dir;
    const QString path = dir.Write(QStringLiteral("Music.ini"),
                                   "[Settings]\nNumber=12\nBad=abc\nOne=1\nZero=0\nSeven= 7 \nHuge=99999999999\n");
    {
        TSettingsStore s(path);
        struct Case { const char* key; int def; int expected; };
        // " 7 " reads as 7 despite its spaces; "abc", a missing key and 99999999999, which does
        // not fit an int, all give the default passed in.
        for (const Case& c : {Case{"Number", 5, 12}, Case{"Bad", 5, 5}, Case{"Missing", 5, 5}, Case{"Seven", 0, 7},
                              Case{"Huge", 3, 3}})
            EXPECT_EQ(s.ReadInteger(QStringLiteral("Settings"), QString::fromLatin1(c.key), c.def), c.expected) << c.key;
        EXPECT_TRUE(s.ReadBool(QStringLiteral("Settings"), QStringLiteral("One"), false));
        EXPECT_FALSE(s.ReadBool(QStringLiteral("Settings"), QStringLiteral("Zero"), true));
        EXPECT_TRUE(s.ReadBool(QStringLiteral("Settings"), QStringLiteral("Bad"), true));   // non-numeric: default
        // Any non-zero number reads as true, not only 1.
        EXPECT_TRUE(s.ReadBool(QStringLiteral("Settings"), QStringLiteral("Seven"), false));  // non-zero: true
        EXPECT_EQ(s.ReadString(QStringLiteral("Nowhere"), QStringLiteral("x"), QStringLiteral("d")), QStringLiteral("d"));
        EXPECT_FALSE(s.SectionExists(QStringLiteral("Nowhere")));
    }
    // Reading changed nothing on disk.
    EXPECT_EQ(ReadAll(path), QByteArray("[Settings]\nNumber=12\nBad=abc\nOne=1\nZero=0\nSeven= 7 \nHuge=99999999999\n"));
    // A store on a path with no file, used only for reading, must leave the folder empty.
    TTempFolder empty;
    { TSettingsStore s(empty.Path(QStringLiteral("none.ini"))); s.ReadString(QStringLiteral("A"), QStringLiteral("b")); }
    EXPECT_FALSE(QFile::exists(empty.Path(QStringLiteral("none.ini"))));
}

TEST(SettingsStore, DeleteAndBatchedWrites)
{
    TTempFolder dir;
    const QString path = dir.Path(QStringLiteral("Music.ini"));
    TSettingsStore s(path);
    {
        // While the batch lives, writes stay in memory; its destructor writes the file once.
        TSettingsStore::TBatch batch(s);
        s.WriteString(QStringLiteral("fmMain\\Columns\\0"), QStringLiteral("Field"), QStringLiteral("3"));
        s.WriteString(QStringLiteral("fmMain\\Columns\\1"), QStringLiteral("Field"), QStringLiteral("4"));
        s.WriteString(QStringLiteral("fmMain"), QStringLiteral("Keep"), QStringLiteral("yes"));
        EXPECT_FALSE(QFile::exists(path));  // written once, when the batch ends
    }
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(s.SubSections(QStringLiteral("fmMain\\Columns")), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    // Deleting a section matches it ignoring case and also removes its sub-sections "0" and "1",
    // as the check for "fmMain\Columns\0" below shows.
    s.DeleteSection(QStringLiteral("FMMAIN\\columns"));
    s.DeleteKey(QStringLiteral("fmMain"), QStringLiteral("KEEP"));
    // A fresh store reads the file, so these checks prove the deletions were written to disk and
    // not only made in memory.
    TSettingsStore again(path);
    EXPECT_FALSE(again.SectionExists(QStringLiteral("fmMain\\Columns\\0")));
    EXPECT_FALSE(again.ValueExists(QStringLiteral("fmMain"), QStringLiteral("Keep")));
}

TEST(SettingsStore, UnwritableFileRaisesAndReadOnlyStoreRefuses)
{
    TTempFolder dir;
    const QString blocker = dir.Write(QStringLiteral("file"), "x");
    // The parent folder cannot be created because a file has that name, so the first write already
    // fails.
    TSettingsStore s(blocker + QStringLiteral("/inside/Music.ini"));  // parent is a file
    EXPECT_THROW(s.WriteString(QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")), EStoreError);
    // The second argument opens the store read-only: reads still match section and key ignoring
    // case, while any write throws.
    TSettingsStore ro(dir.Write(QStringLiteral("Machine.ini"), "[CD Valet]\nPath=/x\n"), true);
    EXPECT_EQ(ro.ReadString(QStringLiteral("cd valet"), QStringLiteral("path")), QStringLiteral("/x"));
    EXPECT_THROW(ro.WriteString(QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")), EStoreError);
}
