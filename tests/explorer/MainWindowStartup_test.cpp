// The main window at the edges of a run: the demonstration collection on
// close, and a command line handed over by a second copy of the program.

#include "ExplorerFixture.h"
#include "Music/cMusicPrefs.h"
#include "explorer/cExplorerCommands.h"
#include "explorer/fMain.h"
#include "platform/cPaths.h"
#include "platform/fUserInterface.h"
#include "shell/fSplash.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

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

TEST_F(StartupWindowFixture, AnUnchangedCollectionIsNotWrittenOnClose)
{
    // Every change is saved when made: closing has nothing to write.
    const QString other = prefs.DataFolder + QStringLiteral("demo2.mua");
    Open(other);
    ASSERT_TRUE(QFile::remove(other));
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(StartupWindowFixture, OnlyTheInstalledDemoCollectionIsKeptFromSaving)
{
    const auto change = [this] {
        window->Commands().ChangeAndSave([this] { window->Root()->MainList->Item(0)->Index = 99; });
    };
    // A "demo.mua" of the user's own, in the folder last used: saved as any other file.
    const QString own = prefs.DataFolder + QStringLiteral("demo.mua");
    Open(own);
    change();
    EXPECT_TRUE(ui.Calls().empty());
    TMusicRoot saved;
    ASSERT_TRUE(saved.LoadFromFile(own));
    EXPECT_EQ(saved.MainList->Item(0)->Index, 99);

    // The installed one goes through Save As; cancelled, closing asks before the edit is lost.
    const QString installed = Paths::DataRoot() + QStringLiteral("Data/demo.mua");
    QDir().mkpath(QFileInfo(installed).absolutePath());
    window = std::make_unique<TfmMain>(store);
    window->RegisterOnClose = false;
    Open(installed);
    change();
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls().back().Kind, "SaveFile");
    ui.QueueAnswer(TAnswer::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(ui.Calls().back().Text, TExplorerCommands::UnsavedQuestion());
    QFile::remove(installed);
}

TEST_F(StartupWindowFixture, StartUpMessagesShowAboveTheSplash)
{
    // The real message boxes: each is answered once it shows, noting whether the splash was still up.
    TQtUserInterface qtUi;
    TScopedUserInterface scoped(qtUi);
    TfmSplash splash(QStringLiteral("1.0"));
    splash.ShowNow();
    TQtUserInterface::BeforeMessage = [&splash] { splash.close(); };
    QStringList shown;
    bool splashUp = false;
    std::function<void()> answer = [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown << box->text();
            splashUp = splashUp || splash.isVisible();
            box->accept();
        } else {
            QTimer::singleShot(10, answer);
        }
    };
    const QString missing = folder.Path(QStringLiteral("missing.mua"));
    const QString last = folder.Path(QStringLiteral("last.mua"));
    root.SaveToFile(last);
    QTimer::singleShot(0, answer);
    window->OpenAtStart({QStringLiteral("musicalmanac"), missing}, last);
    TQtUserInterface::BeforeMessage = nullptr;
    EXPECT_EQ(shown, QStringList{QStringLiteral("The file \"%1\" was not found").arg(missing)});
    EXPECT_FALSE(splashUp);
    // The start goes on with the last collection.
    EXPECT_EQ(window->Root()->FileName, last);

    // A damaged last collection: its message, and an empty collection.
    splash.ShowNow();
    TQtUserInterface::BeforeMessage = [&splash] { splash.close(); };
    const QString damaged = folder.Write(QStringLiteral("damaged.mua"), QByteArray("damaged"));
    QTimer::singleShot(0, answer);
    window->OpenAtStart({QStringLiteral("musicalmanac")}, damaged);
    TQtUserInterface::BeforeMessage = nullptr;
    EXPECT_EQ(shown.size(), 2);
    EXPECT_FALSE(splashUp);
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
