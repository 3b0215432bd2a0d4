// The main window offscreen where work could be lost or freed memory read:
// another collection opened under an active filter, a file changed by the
// command line beside the window, Save As onto an existing file, the tree's
// pop-up menu, and collections handed over by a second copy.

#include "MainWindowFixture.h"
#include "editors/cDialogCommands.h"
#include "explorer/cExplorerCommands.h"
#include "Shared/cDataFilters.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {

struct SafetyWindow : TMainWindowBase
{
    SafetyWindow() { ShowWindow(); }

    QString Pane(const char* name) const { return window->findChild<QLabel*>(name)->text(); }
    int Calls(const char* kind) const
    {
        return int(std::count_if(ui.Calls().begin(), ui.Calls().end(),
                                 [kind](const auto& c) { return c.Kind == QLatin1String(kind); }));
    }
    // The albums' titles of a collection file, in their order.
    QStringList TitlesIn(const QString& file) const
    {
        TMusicRoot other;
        EXPECT_TRUE(other.LoadFromFile(file)) << file.toStdString();
        return Titles(other);
    }
    static QStringList Titles(const TRootItem& r)
    {
        QStringList out;
        for (int i = 0; i < r.MainList->Count(); ++i)
            out << static_cast<TAlbum*>(r.MainList->Item(i))->Title;
        return out;
    }
    // A real second program changes the file: the command line merges a
    // collection of one more album into it.
    void MergeBeside()
    {
        TMusicRoot extra;
        auto* album = static_cast<TAlbum*>(extra.MainList->AddNew());
        album->Title = QStringLiteral("Merged Elsewhere");
        const QString extraPath = folder.Path(QStringLiteral("extra.mua"));
        extra.SaveToFile(extraPath);
        QProcess cli;
        cli.start(QStringLiteral(ALMANAC_CLI), {QStringLiteral("merge"), path, extraPath});
        ASSERT_TRUE(cli.waitForFinished(60000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    }
    // A change made in the window, saved at once as every change is.
    void ChangeHere()
    {
        window->Commands().ChangeAndSave(
            [this] { static_cast<TAlbum*>(window->Root()->MainList->Item(0))->Title = QStringLiteral("Changed Here"); });
    }
};

TEST_F(SafetyWindow, ValueFiltersFollowAnotherCollectionOpened)
{
    // The same artist identifier names someone else in the other file, where
    // Abba has an identifier of its own.
    const QString otherPath = folder.Path(QStringLiteral("other.mua"));
    int otherAbba = -1;
    {
        TMusicRoot other;
        ASSERT_TRUE(other.LoadFromFile(path));
        TLookupList* artists = other.LookupListByID(MusicField::Artist);
        artists->FindByName(QStringLiteral("Abba"))->Name = QStringLiteral("Queen");
        otherAbba = artists->AddNamed(QStringLiteral("Abba"))->GetID();
        other.SaveToFile(otherPath);
    }
    ASSERT_NE(otherAbba, abba->ID);
    TMusicExplorerView& view = window->MusicView();
    for (int level : {LevelAlbum, LevelTrack}) {
        TFilterFieldRefList* filter = view.FilterFor(level);
        filter->AddCondition(std::make_unique<TMultiLookupFilterField>(&F(MusicField::Artist), filter->Root))
            ->Values = {abba->ID};
        FilterEdited(view, *filter);
    }
    EXPECT_TRUE(Pane("pnFilter").contains("Abba")) << Pane("pnFilter").toStdString();

    // Opened through a hand-over, then through File > Open: the old collection is freed each time.
    window->CommandLineReceived({QStringLiteral("musicalmanac"), otherPath});
    ASSERT_EQ(window->Root()->FileName, otherPath);
    // The condition is carried over by the value's name, to that file's own entry.
    EXPECT_TRUE(Pane("pnFilter").contains("Abba")) << Pane("pnFilter").toStdString();
    EXPECT_FALSE(Pane("pnFilter").contains("Queen"));
    EXPECT_EQ(static_cast<TMultiLookupFilterField*>(view.FilterFor(LevelTrack)->Condition(0))->Values,
              std::vector<int>{otherAbba});
    ui.QueuePath(path);
    window->Action(QStringLiteral("acOpen"))->trigger();
    ASSERT_EQ(window->Root()->FileName, path);
    EXPECT_TRUE(Pane("pnFilter").contains("Abba"));

    // The next clicks read the shown collection only.
    window->Action(QStringLiteral("acTrackView"))->trigger();
    EXPECT_TRUE(Pane("pnFilter").contains("Abba"));
    tree->setCurrentIndex(tree->model()->index(0, 0));
    window->Action(QStringLiteral("acAlbumView"))->trigger();
    EXPECT_TRUE(Pane("pnFilter").contains("Abba"));
}

TEST_F(SafetyWindow, ClosingWithoutAChangeKeepsWhatAnotherProgramWrote)
{
    MergeBeside();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(ui.Calls().empty());
    EXPECT_TRUE(TitlesIn(path).contains("Merged Elsewhere"));
}

TEST_F(SafetyWindow, ASaveOverAFileChangedElsewhereAsksWhichOneStays)
{
    const QString savedAs = folder.Path(QStringLiteral("mine.mua"));
    struct Case
    {
        int choice;  // Reload, Save As, Overwrite; -1 closed
        bool fileMerged, fileChanged, windowMerged, windowChanged;
    };
    const Case cases[] = {
        {0, true, false, true, false},
        {1, true, false, false, true},
        {2, false, true, false, true},
        {-1, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        ShowWindow();
        ui.ClearCalls();
        MergeBeside();
        ui.QueueChoice(c.choice);
        if (c.choice == 1)
            ui.QueuePath(savedAs);
        ChangeHere();
        ASSERT_EQ(Calls("Choice"), 1);
        EXPECT_EQ(ui.Calls().front().Text, TExplorerCommands::ChangedOnDiskQuestion(path));
        const QStringList inFile = TitlesIn(path), shown = Titles(*window->Root());
        EXPECT_EQ(inFile.contains("Merged Elsewhere"), c.fileMerged);
        EXPECT_EQ(inFile.contains("Changed Here"), c.fileChanged);
        EXPECT_EQ(shown.contains("Merged Elsewhere"), c.windowMerged);
        EXPECT_EQ(shown.contains("Changed Here"), c.windowChanged);
        if (c.choice == 1) {
            EXPECT_EQ(window->Root()->FileName, savedAs);
            EXPECT_TRUE(TitlesIn(savedAs).contains("Changed Here"));
        }
        // Closing the question kept the change unsaved: closing asks first.
        if (c.choice == -1) {
            ui.QueueChoice(-1);
            ui.QueueAnswer(TAnswer::Cancel);
            EXPECT_FALSE(window->close());
            EXPECT_EQ(Calls("YesNoCancel"), 1);
        }
    }
}

TEST_F(SafetyWindow, SaveAsAsksBeforeTheExtensionItAddsMeetsAFile)
{
    const QString mine = folder.Write(QStringLiteral("mine.mua"), QByteArray("precious"));
    ui.QueuePath(folder.Path(QStringLiteral("mine")));
    ui.QueueAnswer(TAnswer::No);
    window->Action(QStringLiteral("acSaveAs"))->trigger();
    ASSERT_EQ(Calls("YesNo"), 1);
    EXPECT_EQ(ui.Calls().back().Text, TExplorerCommands::ReplaceQuestion(mine));
    EXPECT_EQ(ReadAll(mine), QByteArray("precious"));
    EXPECT_EQ(window->Root()->FileName, path);

    ui.QueuePath(folder.Path(QStringLiteral("mine")));
    ui.QueueAnswer(TAnswer::Yes);
    window->Action(QStringLiteral("acSaveAs"))->trigger();
    EXPECT_EQ(window->Root()->FileName, mine);
    EXPECT_EQ(TitlesIn(mine).size(), 4);
}

TEST_F(SafetyWindow, TheTreesPopUpMenuActsOnTheNodeRightClicked)
{
    QMenu* menu = window->PopupMenu(QStringLiteral("pmTree"));
    ASSERT_NE(menu, nullptr);
    const auto entry = [menu](const char* action) -> QAction* {
        for (QAction* a : menu->actions())
            if (a->property("action").toString() == QLatin1String(action))
                return a;
        return nullptr;
    };
    const auto rightClick = [this](const QModelIndex& index) {
        emit tree->customContextMenuRequested(tree->visualRect(index).center());
    };
    const auto closeMenu = [menu] {
        menu->hide();
        QCoreApplication::processEvents();
    };
    // The folder Abba with its album selected in the list.
    const QModelIndex rootIndex = tree->model()->index(0, 0);
    const QModelIndex abbaFolder = tree->model()->index(1, 0, rootIndex);
    ASSERT_EQ(abbaFolder.data().toString(), "Abba");
    tree->setCurrentIndex(abbaFolder);
    list->setCurrentIndex(list->model()->index(0, 0));
    ASSERT_TRUE(window->Action(QStringLiteral("acRemoveItem"))->isEnabled());

    // A folder: the item commands are off, the list's album is not touched.
    rightClick(abbaFolder);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_FALSE(entry("acRemoveItem")->isEnabled());
    EXPECT_FALSE(entry("acEditItem")->isEnabled());
    entry("acRemoveItem")->trigger();
    closeMenu();
    EXPECT_EQ(window->Root()->MainList->Count(), 4);
    EXPECT_TRUE(ui.Calls().empty());
    // Once the menu is gone the list's row counts again.
    EXPECT_TRUE(window->Action(QStringLiteral("acRemoveItem"))->isEnabled());

    // An album node: Remove asks about that album and removes it.
    const QModelIndex beatlesFolder = tree->model()->index(2, 0, rootIndex);
    tree->expand(beatlesFolder);
    const QModelIndex abbeyRoadNode = tree->model()->index(0, 0, beatlesFolder);
    ASSERT_TRUE(abbeyRoadNode.data().toString().startsWith("Abbey Road"));
    tree->setCurrentIndex(abbaFolder);
    list->setCurrentIndex(list->model()->index(0, 0));
    rightClick(abbeyRoadNode);
    ui.QueueAnswer(TAnswer::Yes);
    entry("acRemoveItem")->trigger();
    closeMenu();
    EXPECT_EQ(Calls("YesNo"), 1);
    EXPECT_EQ(TitlesIn(path), (QStringList{"Arrival", "Disraeli Gears", "Unknown Tapes"}));
}

TEST_F(SafetyWindow, AHandOverNeverDropsTheOpenCollectionOrTheRequest)
{
    const QString other = folder.Path(QStringLiteral("other.mua"));
    root.SaveToFile(other);
    const auto handOver = [this](const QString& file) {
        window->CommandLineReceived({QStringLiteral("musicalmanac"), file});
    };

    // A missing or unreadable file is refused with its message.
    handOver(folder.Path(QStringLiteral("missing.mua")));
    handOver(folder.Write(QStringLiteral("bad.mua"), QByteArray("not a collection")));
    EXPECT_EQ(ui.Messages().size(), 2);
    EXPECT_EQ(ui.Messages().value(0), QStringLiteral("The file \"%1\" was not found").arg(folder.Path("missing.mua")));
    EXPECT_EQ(window->Root()->FileName, path);
    EXPECT_EQ(window->Root()->MainList->Count(), 4);

    // A named collection whose Save As was cancelled is unsaved work: the same question as New and Open.
    window->Action(QStringLiteral("acSaveAs"))->trigger();
    ui.ClearCalls();
    ui.QueueAnswer(TAnswer::Cancel);
    handOver(other);
    EXPECT_EQ(Calls("YesNoCancel"), 1);
    EXPECT_EQ(window->Root()->FileName, path);

    // A request during a dialog waits for it and is then carried out.
    ui.QueueAnswer(TAnswer::No);
    QDialog dialog(window.get());
    QTimer::singleShot(0, [&] {
        handOver(other);
        EXPECT_EQ(window->Root()->FileName, path);
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Root()->FileName == other; }, 5000));
}

} // namespace
