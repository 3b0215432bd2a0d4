// The main window offscreen: drags through its models, the drag action
// dialog, the delayed tree selection, and a collection built from nothing
// with the window's commands.

#include "MainWindowFixture.h"
#include "Music/cMusicPrefs.h"
#include "editors/ModalDialog.h"
#include "editors/fAlbum.h"
#include "exchange/fImport.h"
#include "explorer/cExplorerCommands.h"
#include "explorer/cExplorerDrop.h"
#include "explorer/fCreditAction.h"
#include "explorer/fExplorerModels.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// The window opens on the saved collection with artist folders, so the tree shows one folder per
// artist under the collection node.
struct DragWindowFixture : TMainWindowBase
{
    DragWindowFixture() { ShowWindow(); }

    QAbstractItemModel* Tree() const { return tree->model(); }
    // Row 0 of the tree's top level is the collection node, and the artist folders are its
    // children.
    QModelIndex RootIndex() const { return Tree()->index(0, 0); }
    // The top folder with that caption.
    QModelIndex FolderIndex(const QString& caption) const
    {
        for (int r = 0; r < Tree()->rowCount(RootIndex()); ++r)
            if (Tree()->index(r, 0, RootIndex()).data().toString() == caption)
                return Tree()->index(r, 0, RootIndex());
        // An invalid index is returned when no folder has that caption, which lets tests check
        // that a folder is gone.
        return {};
    }
    TAlbum* WindowAlbum(const QString& title) const
    {
        for (int i = 0; i < window->Root()->Albums()->Count(); ++i)
            if (window->Root()->Album(i)->Title == title)
                return window->Root()->Album(i);
        return nullptr;
    }
    // Returns -1 when no row's first column matches.
    int RowTitled(const QString& title) const
    {
        for (int r = 0; r < list->model()->rowCount(); ++r)
            if (list->model()->index(r, 0).data().toString() == title)
                return r;
        return -1;
    }
    // Drags the list's row onto the tree's target as the views would.
    bool DragRowOnto(int row, const QModelIndex& target)
    {
        const QModelIndex index = list->model()->index(row, 0);
        list->setCurrentIndex(index);
        // A row without the drag flag cannot start a drag, just as the list view would refuse it.
        if (!(list->model()->flags(index) & Qt::ItemIsDragEnabled))
            return false;
        std::unique_ptr<QMimeData> mime(list->model()->mimeData({index}));
        // Row and column -1 mean the drop lands on the target item itself rather than between its
        // children; the model is asked first, as a view does before it drops.
        if (!mime || !Tree()->canDropMimeData(mime.get(), Qt::MoveAction, -1, -1, target))
            return false;
        const bool taken = Tree()->dropMimeData(mime.get(), Qt::MoveAction, -1, -1, target);
        QCoreApplication::processEvents();  // the drop itself comes after the drop event
        return taken;
    }
};

TEST_F(DragWindowFixture, ARowDraggedOntoAFolderChangesTheAlbumAndSaves)
{
    // Folder rows do not drag; an album row does, onto another folder only.
    ASSERT_EQ(window->View().ListMode, ListModeFolders);
    // In folders mode row 1 of the list is a folder row, which must not drag.
    EXPECT_FALSE(list->model()->flags(list->model()->index(1, 0)) & Qt::ItemIsDragEnabled);
    EXPECT_FALSE(Tree()->flags(FolderIndex("Abba")) & Qt::ItemIsDragEnabled);

    tree->setCurrentIndex(FolderIndex("Abba"));
    ASSERT_EQ(list->model()->index(0, 0).data().toString(), "Arrival");
    // Dropping an album onto the folder it already sits in is refused, and so is a drop onto no
    // folder at all.
    EXPECT_FALSE(DragRowOnto(0, FolderIndex("Abba")));
    EXPECT_FALSE(DragRowOnto(0, QModelIndex()));

    EXPECT_TRUE(DragRowOnto(0, FolderIndex("Cream")));
    EXPECT_EQ(WindowAlbum("Arrival")->Artist->Name, "Cream");
    // The file is loaded again from disk to prove that the drop was saved and not only applied in
    // memory.
    TMusicRoot saved;
    ASSERT_TRUE(saved.LoadFromFile(path));
    TAlbum* savedArrival = nullptr;
    for (int i = 0; i < saved.Albums()->Count(); ++i)
        if (saved.Album(i)->Title == "Arrival")
            savedArrival = saved.Album(i);
    ASSERT_NE(savedArrival, nullptr);
    EXPECT_EQ(savedArrival->Artist->Name, "Cream");
    // The tree shows the change: Abba's folder is gone.
    EXPECT_FALSE(FolderIndex("Abba").isValid());
}

TEST_F(DragWindowFixture, AMultiValuedFolderAsksWithTheDragActionDialog)
{
    // With genre folders an album can sit in more than one folder, so a drop has to ask whether to
    // add the new genre or replace the old one.
    ASSERT_TRUE(window->View().SetFolderField(&F(MusicField::Genre)));
    tree->setCurrentIndex(FolderIndex("Pop"));
    const int row = RowTitled("Arrival");
    ASSERT_GE(row, 0);

    // The question comes up over the window: Add chosen, then OK.
    QStringList entries;
    bool preset = false;
    // The dialog opens modally inside dropMimeData, so only a timer can reach it; it stops as soon
    // as it finds the dialog, so the dialog is answered once.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TfmCreditAction*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        EXPECT_EQ(dialog->windowTitle(), "Select Drag Action");
        EXPECT_EQ(dialog->rgAction->title(), "What do you want to happen?");
        for (QRadioButton* b : dialog->rgAction->findChildren<QRadioButton*>())
            entries << b->text();
        // The test expects the second choice to be preset; clicking the first one below leads to
        // the album gaining Rock as a second genre credit.
        preset = dialog->findChild<QRadioButton*>("rgAction1")->isChecked();
        EXPECT_EQ(dialog->btOk->text(), "&OK");
        EXPECT_TRUE(dialog->btOk->isDefault());
        EXPECT_EQ(dialog->btCancel->text(), "&Cancel");
        dialog->findChild<QRadioButton*>("rgAction0")->click();
        dialog->btOk->click();
    });
    poll.start();
    EXPECT_TRUE(DragRowOnto(row, FolderIndex("Rock")));
    EXPECT_EQ(entries, (QStringList{"&Add Genre \"Rock\"", "&Replace Genre \"Pop\" by \"Rock\""}));
    EXPECT_TRUE(preset);
    TAlbum* arrival = WindowAlbum("Arrival");
    ASSERT_EQ(arrival->Credits().Count(), 2);
    EXPECT_EQ(arrival->Credits().Credit(1)->LookupItem->Name, "Rock");
}

TEST_F(DragWindowFixture, KeyMovesInTheTreeReachTheListAfterAPause)
{
    TExplorerView& view = window->View();
    ASSERT_EQ(view.SelectedNode(), view.RootNode());
    tree->setFocus();
    // Two Down presses make Abba's folder current, but the view's selection follows only after a
    // delay, so it is still the root right after the keys.
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(tree->currentIndex(), FolderIndex("Abba"));
    EXPECT_EQ(view.SelectedNode(), view.RootNode());  // not yet
    // QTRY keeps checking for up to two seconds until the delayed selection reaches the view.
    QTRY_COMPARE_WITH_TIMEOUT(view.SelectedNode() != view.RootNode(), true, 2000);
    EXPECT_EQ(view.SelectedNode()->Caption, "Abba");
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "Arrival");
}

TEST_F(DragWindowFixture, FilterSwitchAndImportRunFromTheirActions)
{
    QAction* filter = window->Action("acEnableFilter");
    ASSERT_NE(filter, nullptr);
    // The filter switch stays disabled while the filter has no condition; it is enabled once a
    // condition exists and the actions are updated.
    EXPECT_FALSE(filter->isEnabled());
    auto condition = std::make_unique<TStringFilterField>(&F(MusicField::Title));
    condition->SearchText = "Road";
    window->View().ItemFilter.AddCondition(std::move(condition));
    window->View().ItemFilter.Enabled = false;
    window->UpdateActions();
    ASSERT_TRUE(filter->isEnabled());
    filter->trigger();
    EXPECT_TRUE(filter->isChecked());
    // With the Title condition "Road" on, only one folder remains under the collection node.
    EXPECT_EQ(Tree()->rowCount(RootIndex()), 1);

    // Importing this collection's own file adds nothing (every album is there already).
    const int count = window->Root()->Albums()->Count();
    // The queued path answers the open-file question with this collection's own file, and the
    // import dialog is moved on with Next.
    ui.QueuePath(path);
    WhenModalOpens<TfmImport>([](TfmImport* dialog) { dialog->btNext->click(); });
    window->Action("acImportOtherCollection")->trigger();
    EXPECT_EQ(window->Root()->Albums()->Count(), count);
    EXPECT_EQ((QStringList{ui.Calls().at(0).Kind}), QStringList{"OpenFile"});
}

// ---------------------------------------------------------------- from nothing

struct EmptyWindowFixture : ExplorerFixture
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};
    std::unique_ptr<TfmMain> window;

    // Unlike TMainWindowBase, no collection is opened, so the window starts with an empty, unnamed
    // collection.
    EmptyWindowFixture()
    {
        prefs.DataFolder = folder.Path(QString());
        window = std::make_unique<TfmMain>(store);
        window->RegisterOnClose = false;
        window->OpenView();
        window->show();
    }
    QStringList ListTitles() const
    {
        const QAbstractItemModel* m = window->ListModel();
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, 0).data().toString();
        return out;
    }
};

TEST_F(EmptyWindowFixture, BuildsACollectionFromNothingWithTheWindowsCommands)
{
    // Each album is typed into the album editor.
    QString nextTitle;
    // The single shot runs once the album editor's modal loop processes events, so it is queued
    // before the Add action opens the editor.
    const auto typeInEditor = [&nextTitle] {
        QTimer::singleShot(0, [&nextTitle] {
            auto* editor = qobject_cast<TfmAlbum*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            EXPECT_TRUE(editor->windowTitle().startsWith(QStringLiteral("Add Album")));
            editor->edTitle->setText(nextTitle);
            editor->btOk->click();
        });
    };
    // Without a folder field, the list is expected to show the albums themselves, which ListTitles
    // then reads.
    ASSERT_TRUE(window->View().SetFolderField(nullptr));
    window->Action("acNew")->trigger();
    EXPECT_TRUE(ui.Calls().empty());  // nothing to lose yet

    const QString file = folder.Path(QStringLiteral("Records.mua"));
    // The name is queued without an extension; the test expects the collection's ".mua" to be
    // added, giving the file checked below.
    ui.QueuePath(folder.Path(QStringLiteral("Records")));  // the first save asks for a name
    for (const char* title : {"Blue Train", "Kind of Blue"}) {
        nextTitle = QString::fromUtf8(title);
        QAction* add = window->Action("acAddItem");
        ASSERT_TRUE(add->isEnabled());
        typeInEditor();
        add->trigger();
    }
    EXPECT_EQ(ListTitles(), (QStringList{"Blue Train", "Kind of Blue"}));
    EXPECT_EQ(window->Root()->FileName, file);
    EXPECT_TRUE(window->windowTitle().endsWith(" - Records.mua"));

    // New empties the window without a question; Open finds the albums again.
    ui.ClearCalls();
    window->Action("acNew")->trigger();
    EXPECT_TRUE(ui.Calls().empty());
    EXPECT_TRUE(ListTitles().isEmpty());
    ui.QueuePath(file);
    window->Action("acOpen")->trigger();
    EXPECT_EQ(ListTitles(), (QStringList{"Blue Train", "Kind of Blue"}));
    // After Open, the tree's top node carries the opened file's name.
    EXPECT_EQ(window->TreeModel()->index(0, 0).data().toString(), "Records.mua");
}

} // namespace
