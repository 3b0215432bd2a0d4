// The main window offscreen on the small collection written to a file: the
// tree, the list and the status panes found by their names.

#include "MainWindowFixture.h"
#include "explorer/fExplorerModels.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTableView>
#include <QTest>
#include <QTreeView>

namespace {

struct MainWindowFixture : TMainWindowBase
{
    MainWindowFixture() { ShowWindow(); }
    QString Pane(const char* name) const
    {
        const auto* label = window->findChild<QLabel*>(name);
        return label ? label->text() : QStringLiteral("<missing>");
    }
    QStringList ListColumn(int column = 0) const
    {
        QStringList out;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            out << list->model()->index(r, column).data().toString();
        return out;
    }
};

TEST_F(MainWindowFixture, ShowsTheCollectionInTreeListAndStatusPanes)
{
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(list, nullptr);
    QAbstractItemModelTester tester(tree->model(), QAbstractItemModelTester::FailureReportingMode::Warning);

    const QModelIndex rootIndex = tree->model()->index(0, 0);
    EXPECT_EQ(rootIndex.data().toString(), "fixture.mua");
    EXPECT_TRUE(tree->isExpanded(rootIndex));
    EXPECT_EQ(tree->currentIndex(), rootIndex);
    ASSERT_EQ(tree->model()->rowCount(rootIndex), 4);
    EXPECT_EQ(tree->model()->index(0, 0, rootIndex).data().toString(), "[None]");

    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(), "Artist/Composer");
    EXPECT_EQ(ListColumn(), (QStringList{"[None]", "Abba", "Beatles", "Cream"}));
    EXPECT_EQ(Pane("pnCount"), "4 Groups");
    EXPECT_EQ(Pane("pnFilter"), "Filter: [None]");
    EXPECT_TRUE(window->windowTitle().endsWith(" - fixture.mua"));

    // Choosing a folder fills the list with its albums and the album columns.
    tree->setCurrentIndex(tree->model()->index(2, 0, rootIndex));
    EXPECT_EQ(ListColumn(), QStringList{"Abbey Road"});
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), "Artist/Composer");
    EXPECT_EQ(Pane("pnCount"), "1 Item");

    // Opening a branch loads it on demand: the album under the folder, its disc below.
    const QModelIndex folder = tree->model()->index(2, 0, rootIndex);
    tree->expand(folder);
    ASSERT_EQ(tree->model()->rowCount(folder), 1);
    const QModelIndex album = tree->model()->index(0, 0, folder);
    EXPECT_TRUE(tree->model()->hasChildren(album));
    if (tree->model()->canFetchMore(album))
        tree->model()->fetchMore(album);
    EXPECT_EQ(tree->model()->rowCount(album), 1);
}

TEST_F(MainWindowFixture, HeaderClickAndTypingGoToTheViewModel)
{
    QModelIndex rootIndex = tree->model()->index(0, 0);
    tree->setCurrentIndex(tree->model()->index(0, 0, rootIndex));  // [None]
    window->MusicView().SetFolderField(nullptr);
    ASSERT_EQ(list->model()->rowCount(), 4);
    list->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(ListColumn(), (QStringList{"Abbey Road", "Arrival", "Disraeli Gears", "Unknown Tapes"}));
    EXPECT_TRUE(list->horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(list->horizontalHeader()->sortIndicatorSection(), 0);

    list->keyboardSearch("d");
    EXPECT_EQ(list->currentIndex().row(), 2);
    EXPECT_EQ(Pane("pnSearch"), "d");

    // The icon view searches the same way, by the sort field's values, not by the captions.
    window->Action("acIconView")->trigger();
    EXPECT_EQ(Pane("pnSearch"), "");
    auto* icons = window->findChild<QListView*>("lvMainIcons");
    ASSERT_NE(icons, nullptr);
    window->MusicView().ColumnClick(1);  // by artist: Beatles, Abba, Cream, none
    icons->keyboardSearch("c");
    EXPECT_EQ(window->MusicView().RowObject(icons->currentIndex().row())->GetCaption(), "Disraeli Gears - Cream");
    EXPECT_EQ(Pane("pnSearch"), "c");
    // Another view shows other rows: the typed text goes.
    window->Action("acTrackView")->trigger();
    EXPECT_EQ(Pane("pnSearch"), "");
}

TEST_F(MainWindowFixture, KeyboardGoesRoundThePanesIntoFoldersAndUp)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* info = window->findChild<QWidget*>("pnInfo");
    tree->setFocus();
    // Tab and Shift+Tab go round tree, list and information panel.
    QTest::keyClick(tree, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), info);
    QTest::keyClick(info, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), list);

    // Enter on a folder row opens it; Backspace and Alt+Up go back up.
    ASSERT_EQ(ListColumn(), (QStringList{"[None]", "Abba", "Beatles", "Cream"}));
    for (const QKeyCombination up : {QKeyCombination(Qt::Key_Backspace), QKeyCombination(Qt::AltModifier, Qt::Key_Up)}) {
        list->setCurrentIndex(list->model()->index(2, 0));
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(tree->currentIndex().data().toString(), "Beatles");
        EXPECT_EQ(ListColumn(), QStringList{"Abbey Road"});
        QTest::keyClick(list, up.key(), up.keyboardModifiers());
        EXPECT_EQ(tree->currentIndex().data().toString(), "fixture.mua");
        EXPECT_EQ(ListColumn().size(), 4);
    }
    // The standard keys of the file commands and of Help.
    const struct { const char* action; QKeySequence key; } keys[] = {
        {"acNew", QKeySequence::New}, {"acOpen", QKeySequence::Open}, {"acSave", QKeySequence::Save},
        {"acExit", QKeySequence(Qt::CTRL | Qt::Key_Q)}, {"acManual", QKeySequence(Qt::Key_F1)},
    };
    for (const auto& k : keys)
        EXPECT_TRUE(window->Action(k.action)->shortcuts().contains(k.key)) << k.action;
}

TEST_F(MainWindowFixture, ClosingSavesTheNamedCollectionAndTheViewSettings)
{
    // A named collection is saved without a question.
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(ui.Calls().empty());
    EXPECT_EQ(store.ReadInteger("fmMain", "AlbumGroupField", -1), MusicField::Artist);
    EXPECT_TRUE(store.ValueExists("fmMain\\pnTree", "Width"));
    EXPECT_TRUE(store.ValueExists("ItemColumnFields", "Count"));
}

TEST_F(MainWindowFixture, AnUnreadableFileKeepsTheOpenCollection)
{
    const QString bad = folder.Write(QStringLiteral("bad.mua"), QByteArray("not a collection"));
    EXPECT_FALSE(window->OpenCollection(bad));
    // A warning: why, then the file on a line of its own.
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls().front().Kind, "Warning");
    EXPECT_EQ(ui.Calls().front().Text.split(u'\n').last(), bad);
    EXPECT_EQ(window->Root()->FileName, path);
    EXPECT_EQ(window->Root()->MainList->Count(), 4);
    EXPECT_EQ(tree->model()->index(0, 0).data().toString(), "fixture.mua");
}

} // namespace

TEST_F(MainWindowFixture, QuickSearchBoxTakesCtrlFNarrowsAsTypedAndEscBringsTheViewBack)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* box = window->findChild<QLineEdit*>("edSearch");
    ASSERT_NE(box, nullptr);
    const QStringList folders = {"[None]", "Abba", "Beatles", "Cream"};
    list->setCurrentIndex(list->model()->index(3, 0));  // Cream
    // Ctrl+F goes to the box, showing its band when it was hidden.
    window->Action("acShowSearchBar")->trigger();
    ASSERT_FALSE(box->isVisible());
    QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box);

    // Typing narrows the tree and the list once the keys pause.
    QTest::keyClicks(box, "ROAD");
    EXPECT_EQ(ListColumn(), folders);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ListColumn() == QStringList{"Beatles"}; }, 5000));
    EXPECT_EQ(Pane("pnCount"), "1 of 4");
    EXPECT_EQ(tree->model()->rowCount(tree->model()->index(0, 0)), 1);
    EXPECT_EQ(QApplication::focusWidget(), box);
    // Enter does not wait.
    QTest::keyClicks(box, " tapes");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(ListColumn(), QStringList{});
    EXPECT_EQ(Pane("pnCount"), "0 of 4");

    // Esc clears the box: every folder again, Cream selected as before.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(ListColumn(), folders);
    EXPECT_EQ(list->currentIndex().row(), 3);
    EXPECT_EQ(Pane("pnCount"), "4 Groups");
}

TEST_F(MainWindowFixture, CtrlZAndCtrlYUndoAndRedoFromTheKeyboardAndTheMenuNamesTheStep)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QAction* undo = window->Action("acUndo");
    QAction* redo = window->Action("acRedo");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "&Undo");
    const QByteArray opened = ReadAll(path);
    // Arrival's folder, its album, removed with Del and no question.
    tree->setCurrentIndex(tree->model()->index(1, 0, tree->model()->index(0, 0)));
    ASSERT_EQ(ListColumn(), QStringList{"Arrival"});
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    ui.QueueAnswer(TAnswer::Yes);
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_NE(ReadAll(path), opened);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "&Undo Delete Album \"Arrival\"");
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(ReadAll(path) == opened);
    EXPECT_EQ(redo->text(), "&Redo Delete Album \"Arrival\"");
    EXPECT_FALSE(undo->isEnabled());
    QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_NE(ReadAll(path), opened);
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_NE(ReadAll(path), opened);
}
