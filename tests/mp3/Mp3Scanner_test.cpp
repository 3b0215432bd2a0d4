// The folder walk: which entries count, their order, links and loops,
// non-recursive scans, progress and cancel.

#include "Mp3Files.h"
#include "mp3/cMp3Scanner.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <unistd.h>
#include <gtest/gtest.h>

using namespace Mp3Files;

namespace {

// Lists an entry's direct names in stored order, folders with a trailing "/", so one comparison
// checks both order and kind.
QStringList Names(const TMP3Folder& folder)
{
    QStringList names;
    for (const auto& e : folder.Entries)
        names << e->Name + (e->IsFolder() ? "/" : "");
    return names;
}

// Of the fixture's tree, six files count: b.mp3, A.MP3, link.mp3, Sub2/x.mp3, sub1/y.mp3 and
// sub1/deeper/z.mp3. "c.mp3.bak" fails the extension rule, ".hidden.mp3" starts with a dot,
// notes.txt is no audio name, and "loop" links back to the top folder.
struct Mp3Scanner : ::testing::Test
{
    TTempFolder temp;
    TMP3Scanner scanner;
    TMP3Folder root;
    // Each call of the clock below advances this by 1000, so any two readings are far apart.
    qint64 tick = 0;

    Mp3Scanner()
    {
        const QByteArray audio = Stream(10);
        auto mp3 = [&](const QString& name, const char* title) {
            temp.Write(name, audio + Id3v1(title, "Artist", "Album", "2001", "", 0, 17));
        };
        // "sub1" and "Sub2" differ in case: a case-sensitive sort would put "Sub2" first, since
        // 'S' is 0x53 and 's' is 0x73.
        QDir(temp.Root()).mkpath("sub1/deeper");
        QDir(temp.Root()).mkpath("Sub2");
        mp3("b.mp3", "B");
        mp3("A.MP3", "A");
        mp3("c.mp3.bak", "not an MP3 name");
        mp3(".hidden.mp3", "hidden");
        mp3("Sub2/x.mp3", "X");
        mp3("sub1/y.mp3", "Y");
        mp3("sub1/deeper/z.mp3", "Z");
        temp.Write("notes.txt", "text");
        // Following this link would walk the whole tree again without end; the deeper folder must
        // list only z.mp3.
        QFile::link(temp.Root(), temp.Path("sub1/deeper/loop"));  // a folder link back to the top
        QFile::link(temp.Path("b.mp3"), temp.Path("link.mp3"));     // a file link counts
        scanner.ShowDialog = false;
        scanner.SetClock([this] { return tick += 1000; });  // every update shows at once
        // The trailing "/" is given on purpose: after the scan the path must equal the root with
        // no trailing slash.
        root.Path = temp.Root() + "/";
    }
};

} // namespace

TEST_F(Mp3Scanner, RecursiveScanSortsCountsAndNeverFollowsFolderLinks)
{
    EXPECT_EQ(scanner.ScanFolder(&root, true), 6);
    EXPECT_EQ(root.Path, temp.Root());
    EXPECT_EQ(root.Name, QDir(temp.Root()).dirName());
    // Folders come first, then files, each group ordered ignoring case: "sub1" before "Sub2",
    // "A.MP3" before "b.mp3".
    EXPECT_EQ(Names(root), (QStringList{"sub1/", "Sub2/", "A.MP3", "b.mp3", "link.mp3"}));
    const auto& sub1 = static_cast<const TMP3Folder&>(*root.Entries[0]);
    EXPECT_EQ(Names(sub1), (QStringList{"deeper/", "y.mp3"}));
    const auto& deeper = static_cast<const TMP3Folder&>(*sub1.Entries[0]);
    EXPECT_EQ(Names(deeper), QStringList{"z.mp3"});
    EXPECT_TRUE(deeper.Recursive);

    std::vector<const TMP3File*> files;
    // Files come out depth first in entry order, and folders sort first, so the titles are Z, Y,
    // X, then the root's A and B, and link.mp3 gives B again because it points at b.mp3.
    root.CollectFiles(files);
    ASSERT_EQ(files.size(), 6u);
    QStringList titles, paths;
    for (const TMP3File* f : files)
        titles << f->Title, paths << f->RelativePath();
    EXPECT_EQ(titles, (QStringList{"Z", "Y", "X", "A", "B", "B"}));
    EXPECT_EQ(paths[0], "sub1/deeper/z.mp3");
    EXPECT_EQ(files[0]->Path, temp.Path("sub1/deeper/z.mp3"));
    // The fixture's file holds the audio stream and the 128-byte ID3v1 tag.
    EXPECT_EQ(files[0]->Size, 10 * 417 + 128);
    // The genre byte 17 written by the fixture reads as "Rock".
    EXPECT_EQ(files[0]->GenreName(), "Rock");
}

TEST_F(Mp3Scanner, FlatScanReadsOnlyTheFolderButCountsTheTree)
{
    std::vector<int> percents;
    scanner.OnProgress = [&](TProcess&, int percent) { percents.push_back(percent); };
    // A flat scan still returns the whole tree's count of 6, but Max is 3, the audio files
    // directly in the root: A.MP3, b.mp3 and link.mp3.
    EXPECT_EQ(scanner.ScanFolder(&root, false), 6);
    EXPECT_EQ(scanner.Max, 3);
    // Subfolders appear as entries, but their contents are not read.
    EXPECT_TRUE(static_cast<const TMP3Folder&>(*root.Entries[0]).Entries.empty());  // listed, not read
    EXPECT_EQ(Names(root), (QStringList{"sub1/", "Sub2/", "A.MP3", "b.mp3", "link.mp3"}));
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 100);

    // A second scan of the same folder object starts afresh.
    EXPECT_EQ(scanner.ScanFolder(&root, false), 6);
    // Five entries, not ten: the second scan clears what the first left in the folder.
    EXPECT_EQ(root.Entries.size(), 5u);
}

TEST_F(Mp3Scanner, CancelEmptiesTheFolderAndAScanIsRefusedWhileOneRuns)
{
    // Cancels once in the counting phase and once in the reading phase. Each message also tries a
    // scan of another folder; it is refused with 0 while the outer scan runs.
    for (const QString& cancelAt : {TMP3Scanner::CountingMessage(), TMP3Scanner::ReadingMessage()}) {
        SCOPED_TRACE(cancelAt.toStdString());
        TMP3Folder other;
        other.Path = temp.Root();
        int nested = -1;
        QStringList messages;
        scanner.OnMessage = [&](TProcess& p, const QString& text) {
            messages << text;
            nested = scanner.ScanFolder(&other, true);
            if (text == cancelAt)
                p.Cancel();
        };
        scanner.ScanFolder(&root, true);
        EXPECT_EQ(nested, 0);
        EXPECT_TRUE(other.Entries.empty());
        EXPECT_TRUE(scanner.Cancelled());
        EXPECT_TRUE(root.Entries.empty());
        // No message follows the one that cancelled.
        EXPECT_EQ(messages.last(), cancelAt);
        EXPECT_FALSE(scanner.Scanning());
    }
    // The handler captures locals of the loop body that are gone now; clearing it keeps later
    // scans from calling into them.
    scanner.OnMessage = nullptr;

    // Nothing to read: no folder, or a folder that is not there.
    EXPECT_EQ(scanner.ScanFolder(nullptr, true), 0);
    TMP3Folder missing;
    missing.Path = temp.Path("missing");
    // A folder that does not exist reads nothing and counts 0.
    EXPECT_EQ(scanner.ScanFolder(&missing, true), 0);
}

TEST_F(Mp3Scanner, NamesThatAreNotUtf8AreLeftOutAndNamed)
{
    // "Café" in Latin-1: decoded, it would become a path that opens nothing.
    const QByteArray raw = QFile::encodeName(temp.Root()) + "/Caf\xE9.mp3";
    // fopen takes the raw bytes, so the name on disk keeps the Latin-1 byte that is invalid in
    // UTF-8.
    FILE* f = fopen(raw.constData(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("not read", f);
    fclose(f);
    // Still 6: the undecodable name is neither counted nor read.
    EXPECT_EQ(scanner.ScanFolder(&root, true), 6);
    // The skipped name is kept as the raw path decoded from UTF-8, so it holds a replacement
    // character in place of the bad byte.
    EXPECT_EQ(root.Skipped, QStringList{QString::fromUtf8(raw)});
    std::vector<const TMP3File*> files;
    root.CollectFiles(files);
    for (const TMP3File* file : files)
        EXPECT_FALSE(file->Path.contains(QChar::ReplacementCharacter)) << file->Path.toStdString();
    // A second scan starts afresh.
    ::unlink(raw.constData());
    scanner.ScanFolder(&root, true);
    EXPECT_TRUE(root.Skipped.isEmpty());
}

TEST(Mp3Names, ExtensionInAnyCaseAndNothingAfterIt)
{
    // Every format the scanner reads, and nothing else.
    for (const char* name : {"a.mp3", "B.MP3", "c.Mp3", "b.FLAC", "c.ogg", "d.oga", "e.Opus", "f.m4a", "g.wv", "h.ape",
                             "i.wav", "j.aif", "k.aiff", "l.AIFC", "m.m4b", "n.mp4", "o.3g2", "p.wma", "q.asf", "r.mpc",
                             "s.tta", "t.spx"})
        EXPECT_TRUE(TMP3Scanner::IsAudioName(name, strlen(name))) << name;
    // A bare extension, a name with something after the extension, and extensions not in the list
    // are all refused.
    for (const char* name : {".mp3", "a.mp3.bak", "a.mp4.part", "mp3", "a_mp3", "cover.jpg", "a.flac.part", "flac", ".wav", "a.m4v"})
        EXPECT_FALSE(TMP3Scanner::IsAudioName(name, strlen(name))) << name;
}

TEST(Mp3DefaultFolder, TheMusicFolderWhenThereIsOneElseHome)
{
    TTempFolder home;
    const QByteArray saved = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.Root()));
    // HOME points to an empty temporary folder, so with no Music folder the result is the home
    // folder itself.
    const QString without = TMP3Scanner::DefaultFolder();
    QDir(home.Root()).mkdir("Music");
    const QString with = TMP3Scanner::DefaultFolder();
    // The desktop's own name for it (XDG user-dirs).
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    QDir(home.Root()).mkpath("config");
    QDir(home.Root()).mkpath("Tunes");
    home.Write("config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Tunes\"\n");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.Path("config")));
    // The user-dirs file names the music folder with "$HOME", which must be expanded to the
    // temporary home.
    const QString xdg = TMP3Scanner::DefaultFolder();
    qputenv("XDG_CONFIG_HOME", savedConfig);
    // Both variables are restored before any check, so the rest of the run sees the real
    // environment.
    qputenv("HOME", saved);
    EXPECT_EQ(without, home.Root());
    EXPECT_EQ(with, home.Path("Music"));
    EXPECT_EQ(xdg, home.Path("Tunes"));
}
