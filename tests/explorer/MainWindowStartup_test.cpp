// The main window at the edges of a run: the demonstration collection on
// close, and a command line handed over by a second copy of the program.

#include "ExplorerFixture.h"
#include "Music/cMusicPrefs.h"
#include "explorer/fMain.h"

#include <QFile>
#include <QTreeView>

namespace {

struct StartupWindowFixture : ExplorerFixture
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};
    std::unique_ptr<TfmMain> window;

    StartupWindowFixture()
    {
        prefs.DataFolder = folder.Path(QStringLiteral("Data/"));
        QDir().mkpath(prefs.DataFolder);
        window = std::make_unique<TfmMain>(store);
        window->RegisterOnClose = false;
    }
    void Open(const QString& path)
    {
        root.SaveToFile(path);
        ASSERT_TRUE(window->OpenCollection(path));
        window->OpenView();
        window->show();
    }
    QString TreeRoot() const
    {
        return window->findChild<QTreeView*>("tvMain")->model()->index(0, 0).data().toString();
    }
};

TEST_F(StartupWindowFixture, TheDemoCollectionIsNotSavedOnClose)
{
    // Named as the preferences name it by default, with a detour in the path.
    const QString demo = prefs.DataFolder + QStringLiteral("./demo.mua");
    Open(demo);
    ASSERT_TRUE(QFile::remove(demo));
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(QFile::exists(demo));
    EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(StartupWindowFixture, AnyOtherNamedCollectionIsSavedOnClose)
{
    const QString other = prefs.DataFolder + QStringLiteral("demo2.mua");
    Open(other);
    ASSERT_TRUE(QFile::remove(other));
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QFile::exists(other));
}

TEST_F(StartupWindowFixture, AHandedOverCollectionIsOpened)
{
    const QString first = folder.Path(QStringLiteral("first.mua"));
    const QString second = folder.Path(QStringLiteral("second.mua"));
    Open(first);
    root.SaveToFile(second);
    const QString current = prefs.CurrentDatabase;

    window->CommandLineReceived({"musicalmanac"});  // only to the front
    EXPECT_EQ(window->Root()->FileName, first);

    window->CommandLineReceived({"musicalmanac", second});
    EXPECT_EQ(window->Root()->FileName, second);
    EXPECT_EQ(TreeRoot(), "second.mua");
    EXPECT_EQ(window->Root()->MainList->Count(), 4);
    EXPECT_TRUE(window->windowTitle().endsWith(" - second.mua"));
    // Opened as from the command line: the current collection stays.
    EXPECT_EQ(prefs.CurrentDatabase, current);
}

TEST_F(StartupWindowFixture, AnUnsavedCollectionIsKeptUnlessTheUserLetsItGo)
{
    const QString other = folder.Path(QStringLiteral("other.mua"));
    root.SaveToFile(other);
    ASSERT_TRUE(window->OpenCollection(folder.Path(QStringLiteral("missing.mua"))));  // new, without a name
    window->OpenView();
    // Albums in the new collection: loaded in place and the name dropped again.
    window->MusicView().Detach();
    window->Root()->LoadFromFile(other);
    window->Root()->FileName.clear();
    window->MusicView().SetRoot(window->Root());

    ui.QueueAnswer(TAnswer::Cancel);
    window->CommandLineReceived({"musicalmanac", other});
    EXPECT_TRUE(window->Root()->FileName.isEmpty());
    EXPECT_EQ(window->Root()->MainList->Count(), 4);

    ui.QueueAnswer(TAnswer::No);
    window->CommandLineReceived({"musicalmanac", other});
    EXPECT_EQ(window->Root()->FileName, other);
    EXPECT_EQ(ui.Calls().size(), 2u);
}

} // namespace
