// Opening a database of the earlier program in the main window: it becomes a
// new unnamed collection, the last collection stays the one opened at
// start-up, and the old file is never written.

#include "MainWindowFixture.h"
#include "Music/LegacyWriter.h"
#include "Music/cMusicPrefs.h"

#include <QAction>

namespace {

struct LegacyWindowFixture : TMainWindowBase
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};

    LegacyWindowFixture()
    {
        prefs.DataFolder = folder.Path(QString());
        ShowWindow();
        prefs.CurrentDatabase = path;
    }
    void Trigger(const char* name) const
    {
        auto* a = window->findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
};

} // namespace

TEST_F(LegacyWindowFixture, OpenImportsIntoANewCollectionAndSavingNeverWritesTheOldFile)
{
    TMusicRoot legacy;
    legacy.NextID = 1;
    auto* album = static_cast<TAlbum*>(legacy.MainList->AddNew());
    album->Title = QStringLiteral("From the old days");
    album->Artist = legacy.LookupListByID(MusicField::Artist)->AddNamed(QStringLiteral("Anna Berg"));
    const QString old = folder.Write(QStringLiteral("old.qor"), TLegacyWriter(legacy, 320).Bytes());
    const QByteArray oldBytes = ReadAll(old);

    ui.QueuePath(old);
    Trigger("acOpen");
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("This database was created with QoR Music.\r\n"
                                                        "It will be imported into a NEW Music Almanac database now.")});
    EXPECT_EQ(window->Root()->FileName, QString());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("[New Collection]"))) << window->windowTitle().toStdString();
    EXPECT_EQ(tree->model()->index(0, 0).data().toString(), QStringLiteral("[New Collection]"));
    ASSERT_EQ(window->Root()->Albums()->Count(), 1);
    EXPECT_EQ(window->Root()->Album(0)->Artist->Name, QStringLiteral("Anna Berg"));
    EXPECT_EQ(prefs.CurrentDatabase, path);  // start-up still opens the last collection

    // Saving asks for a name; the old file's name gets the collection's extension.
    ui.QueuePath(old);
    Trigger("acSave");
    EXPECT_EQ(window->Root()->FileName, old + QStringLiteral(".mua"));
    EXPECT_EQ(ReadAll(old), oldBytes);
    EXPECT_EQ(prefs.CurrentDatabase, old + QStringLiteral(".mua"));
    TMusicRoot saved;
    ASSERT_TRUE(saved.LoadFromFile(old + QStringLiteral(".mua")));
    EXPECT_EQ(saved.Album(0)->Title, QStringLiteral("From the old days"));
}
