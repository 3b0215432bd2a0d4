// The explorer's commands that open the field selection and the lookup
// editors, in the main window: what they hand over and what follows.

#include "EditorsFixture.h"
#include "editors/fLookupItem.h"
#include "editors/fLookupList.h"
#include "editors/fSelectFields.h"
#include "explorer/MainWindowFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using namespace MusicField;

namespace {

struct ExplorerEditorsFixture : TMainWindowBase
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};

    ExplorerEditorsFixture()
    {
        // The data folder is the temp folder's path with an empty file name.
        prefs.DataFolder = folder.Path(QString());
        ShowWindow();
    }
    void Trigger(const char* name)
    {
        // The ASSERTs return from Trigger early when the action is missing or disabled, so a
        // disabled command is reported rather than silently triggered.
        QAction* a = window->findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
    TExplorerView& View() const { return window->View(); }
    QStringList Folders() const { return Captions(View().RootNode()); }
    void SelectFolder(const QString& caption)
    {
        // Searches only the direct children of the tree model's first top-level index. FAIL marks
        // the test failed when no caption matches.
        const QModelIndex root = tree->model()->index(0, 0);
        for (int r = 0; r < tree->model()->rowCount(root); ++r)
            if (tree->model()->index(r, 0, root).data().toString() == caption) {
                tree->setCurrentIndex(tree->model()->index(r, 0, root));
                return;
            }
        FAIL() << caption.toStdString();
    }
    // Loads the saved file into a fresh root held in keep, so the returned pointer stays valid.
    // The next call replaces keep, which invalidates any pointer returned earlier.
    TLookupItem* InFile(const char* artist) const
    {
        auto other = std::make_unique<TMusicRoot>();
        EXPECT_TRUE(other->LoadFromFile(path));
        keep = std::move(other);
        return keep->LookupListByID(Artist)->FindByName(QString::fromUtf8(artist));
    }
    mutable std::unique_ptr<TMusicRoot> keep;
};

} // namespace

TEST_F(ExplorerEditorsFixture, LookupListChangesAreSavedAndTheTreeRebuilt)
{
    // Empty folders are shown so the test can assert that the Zappa folder is listed.
    View().SetShowEmptyFolders(true);
    ASSERT_TRUE(Folders().contains("Zappa"));
    SelectFolder("Zappa");
    // Queued before Trigger below, since the lookup list editor runs modally.
    OnModal<TfmLookupListBase>([this](TfmLookupListBase* d) {
        auto* table = d->findChild<QTableView*>("lvList");
        EXPECT_EQ(d->Editor().Field(), &F(Year));  // the catalogue's first lookup list
        // The menu switches the editor from the Year list to the Artist/Composer list.
        for (QAction* a : d->findChild<QToolButton*>("btLookupLists")->menu()->actions())
            if (a->text() == "Artist/Composer")
                a->trigger();
        // The window's own collection, loaded from the file.
        const int row = d->Editor().RowOf(d->Editor().List()->FindByName("Zappa"));
        ASSERT_GE(row, 0);
        table->selectionModel()->setCurrentIndex(table->model()->index(row, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // The queued Yes answers the confirmation that acRemove asks for.
        ui.QueueAnswer(TAnswer::Yes);
        d->findChild<QAction*>("acRemove")->trigger();
        d->findChild<QAction*>("acClose")->trigger();
    });
    // The tree shows the removed entry until the command rebuilds it.
    Trigger("acEditLookupLists");
    // After the command the tree no longer lists Zappa, and the selection falls back to the root.
    // The file keeps Abba but not Zappa.
    EXPECT_FALSE(Folders().contains("Zappa"));
    EXPECT_EQ(View().SelectedNode(), View().RootNode());  // its folder is gone
    EXPECT_EQ(InFile("Zappa"), nullptr);
    EXPECT_NE(InFile("Abba"), nullptr);
}

TEST_F(ExplorerEditorsFixture, ALookupItemEditedFromTheTreeKeepsItsFolderSelected)
{
    SelectFolder("Abba");
    QString caption;
    // Renames the Abba entry through the item editor opened from the selected folder, confirming
    // with OK.
    OnModal<TfmLookupItemBase>([&](TfmLookupItemBase* d) {
        caption = d->windowTitle();
        d->findChild<QLineEdit*>("edName")->setText(QStringLiteral("ABBA"));
        QTest::mouseClick(d->findChild<QPushButton*>("btOK"), Qt::LeftButton);
    });
    Trigger("acEditLookupItemFromTree");
    EXPECT_EQ(caption, "Edit Artist/Composer");
    EXPECT_TRUE(Folders().contains("ABBA"));
    EXPECT_EQ(View().SelectedNode()->Caption, "ABBA");
    EXPECT_NE(InFile("ABBA"), nullptr);

    // The [None] folder has no entry to edit.
    SelectFolder("[None]");
    EXPECT_FALSE(window->findChild<QAction*>("acEditLookupItemFromTree")->isEnabled());
}

TEST_F(ExplorerEditorsFixture, ColumnsSortOrderAndIndexOpenTheMusicFieldSelection)
{
    SelectFolder("Abba");
    ASSERT_EQ(View().ListMode, ListModeItems);
    QString caption;
    bool music = false;
    OnModal<TfmSelectFieldsBase>([&](TfmSelectFieldsBase* d) {
        caption = d->windowTitle();
        music = qobject_cast<TfmSelectFields*>(d) != nullptr;
        // Putting Year at position 0 makes it the first column of the album list.
        d->Selection()->AddField(&F(Year), 0);
        QTest::mouseClick(d->findChild<QPushButton*>("btOk"), Qt::LeftButton);
    });
    Trigger("acColumnFields");
    EXPECT_EQ(caption, "Column Field Selection for Album Lists");
    EXPECT_TRUE(music);
    ASSERT_FALSE(View().Columns().empty());
    EXPECT_EQ(View().Columns().front().Caption, "Year");

    OnModal<TfmSelectFieldsBase>([&](TfmSelectFieldsBase* d) {
        caption = d->windowTitle();
        d->Selection()->AddField(&F(Year), 0);
        // With order -1, the tests expect column 0 to carry a descending sort marker and row 0 to
        // be selected.
        d->Selection()->SetOrder(0, -1);
        QTest::mouseClick(d->findChild<QPushButton*>("btOk"), Qt::LeftButton);
    });
    Trigger("acSortFields");
    EXPECT_EQ(caption, "Sort Field Selection for Album Lists");
    EXPECT_EQ(View().SortMarkerColumn(), 0);
    EXPECT_FALSE(View().SortMarkerAscending());
    EXPECT_EQ(View().SelectedRow(), 0);

    OnModal<TfmSelectFieldsBase>([&](TfmSelectFieldsBase* d) {
        caption = d->windowTitle();
        // Rejecting the dialog is enough here: only the caption of the index command is checked.
        d->reject();
    });
    Trigger("acAssignIndex");
    EXPECT_EQ(caption, "Sort Field Selection  for Index sequence");
}
