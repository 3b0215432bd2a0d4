// The main window's menu bar and actions offscreen: found by their names,
// enabled as the selection says, and running the explorer's commands.

#include "MainWindowFixture.h"
#include "Music/cMusicPrefs.h"
#include "explorer/cExplorerCommands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTreeView>

namespace {

struct MenusWindowFixture : TMainWindowBase
{
    // Settings go to the fixture's folder, so the test leaves the user's preferences alone.
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};

    MenusWindowFixture()
    {
        prefs.DataFolder = folder.Path(QString());
        // The window is shown before every test, so each one starts on the collection's root.
        ShowWindow();
    }
    // A missing action is a non-fatal failure that names it, and the result is null; Enabled
    // checks for null before reading it.
    QAction* Act(const char* name) const
    {
        auto* a = window->findChild<QAction*>(QString::fromUtf8(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // The actions that are enabled among names, as "name" or "name*" when checked.
    QStringList Enabled(std::initializer_list<const char*> names) const
    {
        QStringList out;
        for (const char* n : names)
            if (QAction* a = Act(n); a && a->isEnabled())
                out << QString::fromUtf8(n) + (a->isChecked() ? "*" : "");
        return out;
    }
    // folderRow counts under the tree's first top-level node; listRow then picks that folder's row
    // in the list.
    void SelectFolderRow(int folderRow, int listRow)
    {
        const QModelIndex rootIndex = tree->model()->index(0, 0);
        tree->setCurrentIndex(tree->model()->index(folderRow, 0, rootIndex));
        list->setCurrentIndex(list->model()->index(listRow, 0));
    }
};

// The actions whose enabled and checked state each case compares, in this order.
const std::initializer_list<const char*> Watched = {
    "acSaveAs", "acEditItem", "acDuplicateItem", "acRemoveItem", "acUp", "acShowAll", "acIconView",
    "acListView", "acAlbumView", "acAssignIndex", "acColumnFields", "acStats", "acShowFileBar"};

} // namespace

TEST_F(MenusWindowFixture, MenusAreBuiltFromTheTableUnderTheirNames)
{
    auto* edit = window->findChild<QMenu*>("miEdit");
    ASSERT_NE(edit, nullptr);
    QStringList names;
    for (QAction* a : edit->actions())
        names << (a->isSeparator() ? "-" : a->objectName());
    // Separators show as "-", so both their places and the order of the actions are checked.
    EXPECT_EQ(names, (QStringList{"acUndo", "acRedo", "-", "acAddItem", "acEditItem", "acDuplicateItem", "acRemoveItem", "-",
                                  "acEditLookupLists", "-", "acFieldDefaults", "acFieldNames", "-", "acAssignIndex"}));
    ASSERT_NE(window->findChild<QMenu*>("miExportAscii"), nullptr);

    // The menu's own caption where it differs from the action's.
    EXPECT_EQ(Act("acNew")->text(), "&New");
    EXPECT_EQ(Act("acExportAsciiAllItems")->text(), "All &Albums...");
    EXPECT_EQ(Act("acNew")->toolTip(), "New Collection");
    EXPECT_EQ(Act("acAddItem")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    EXPECT_EQ(Act("acAddAlbumByScanningQuerying")->shortcut(), QKeySequence(Qt::Key_Insert));
    // Return is one of several shortcuts, so it is looked for with contains rather than compared.
    EXPECT_TRUE(Act("acEditItem")->shortcuts().contains(QKeySequence(Qt::Key_Return)));
    EXPECT_EQ(Act("acRefresh")->shortcut(), QKeySequence(Qt::Key_F5));
}

TEST_F(MenusWindowFixture, ActionsFollowTheSelection)
{
    struct Case
    {
        const char* what;
        std::function<void()> step;
        QStringList enabled;
    };
    // The cases run in order and each step starts from the state the one before it left.
    const Case cases[] = {
        {"the root with its artist folders, without an item editor",
         [this] {
             // By default the window has the album editor, which acEditItem depends on.
             EXPECT_TRUE(window->Commands().EditItemDialog);  // the album editor
             window->Commands().EditItemDialog = nullptr;
             // Changing the field alone refreshes nothing here, so the actions are made to read it
             // again.
             window->UpdateActions();
         },
         {"acSaveAs", "acShowAll", "acIconView", "acListView*", "acAlbumView*", "acAssignIndex", "acStats", "acShowFileBar*"}},
        {"an album in a folder", [this] { SelectFolderRow(2, 0); },
         {"acSaveAs", "acDuplicateItem", "acRemoveItem", "acUp", "acShowAll", "acIconView", "acListView*",
          "acAlbumView*", "acAssignIndex", "acColumnFields", "acStats", "acShowFileBar*"}},
        {"with an item editor",
         [this] {
             // An editor that changes nothing is enough to turn acEditItem on.
             window->Commands().EditItemDialog = [](TDataItem&, int) { return false; };
             window->UpdateActions();
         },
         {"acSaveAs", "acEditItem", "acDuplicateItem", "acRemoveItem", "acUp", "acShowAll", "acIconView",
          "acListView*", "acAlbumView*", "acAssignIndex", "acColumnFields", "acStats", "acShowFileBar*"}},
        {"icons, and up to the root", [this] {
             // Icon view unchecks list view, but album view stays checked, as it is not one of
             // those two.
             Act("acIconView")->trigger();
             Act("acUp")->trigger();
         },
         {"acSaveAs", "acShowAll", "acIconView*", "acListView", "acAlbumView*", "acAssignIndex", "acStats", "acShowFileBar*"}},
    };
    for (const Case& c : cases) {
        // Failures name the case, since all the cases share one test.
        SCOPED_TRACE(c.what);
        c.step();
        EXPECT_EQ(Enabled(Watched), c.enabled);
    }
}

TEST_F(MenusWindowFixture, SaveAsAndDuplicateRunTheirCommands)
{
    const QString copy = folder.Path(QStringLiteral("copy.mua"));
    // The scripted user interface answers the save dialog with this path.
    ui.QueuePath(copy);
    Act("acSaveAs")->trigger();
    EXPECT_EQ(window->Root()->FileName, copy);
    EXPECT_TRUE(window->windowTitle().endsWith(" - copy.mua"));
    EXPECT_EQ(prefs.CurrentDatabase, copy);

    SelectFolderRow(2, 0);  // Abbey Road
    Act("acDuplicateItem")->trigger();
    // Four albums plus the copy; the saved file also holds five, so the duplicate was saved to the
    // new path.
    EXPECT_EQ(window->Root()->Albums()->Count(), 5);
    TMusicRoot saved;
    ASSERT_TRUE(saved.LoadFromFile(copy));
    EXPECT_EQ(saved.Albums()->Count(), 5);
}

TEST_F(MenusWindowFixture, ClosingAnUnsavedCollectionAsksAndCancelKeepsTheWindow)
{
    Act("acNew")->trigger();  // the named collection goes without a question
    EXPECT_TRUE(ui.Calls().empty());
    // An album added to an unnamed collection is unsaved work, so closing now asks.
    window->Root()->MainList->AddNew();
    ui.QueueAnswer(TAnswer::Cancel);
    // Cancel keeps the window open.
    EXPECT_FALSE(window->close());
    ui.QueueAnswer(TAnswer::No);
    // No closes without saving.
    EXPECT_TRUE(window->close());
    // One question for each close and none for New.
    EXPECT_EQ(ui.Calls().size(), 2u);
}

TEST_F(MenusWindowFixture, TheMusicActionsAndMenusAreInTheWindowAsTheTablesSay)
{
    const std::vector<TActionDef>& generic = GenericExplorerActions();
    for (const TActionDef& def : MusicExplorerActions()) {
        SCOPED_TRACE(def.Name.toStdString());
        QAction* a = window->Action(def.Name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->objectName(), def.Name);
        // A negative image index means the action has no icon.
        EXPECT_EQ(a->icon().isNull(), def.Image < 0);
        if (FindActionDef(generic, def.Name))
            continue;  // the generic captions and shortcuts are compared above
        EXPECT_EQ(a->text(), def.Caption);
        // Tooltips are only checked where the table gives a hint.
        if (!def.Hint.isEmpty()) {
            EXPECT_EQ(a->toolTip(), def.Hint);
        }
        EXPECT_EQ(a->shortcut(), QKeySequence(def.Shortcut));
    }
    // A menu's entries by name: actions, submenus, "-" for separators.
    const auto entries = [this](const char* name) {
        auto* menu = window->findChild<QMenu*>(QString::fromUtf8(name));
        QStringList out;
        if (!menu)
            return QStringList{QStringLiteral("no menu")};
        out << menu->title();
        for (QAction* a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->menu()->objectName() : a->objectName());
        return out;
    };
    EXPECT_EQ(entries("miCDDB"),
              (QStringList{"&CDDB", "acAddAlbumByScanningQuerying", "acBatchScanQuery", "acCddbSubmit", "-",
                           "acStartDefaultCdPlayer", "-", "acCddbSettings", "-", "acCddbStatus", "acCddbWebsite",
                           "miCddbControl"}));
    EXPECT_EQ(entries("miCddbControl"), (QStringList{"CDDB Control", "acAboutCddbControl", "acUpdateCddbControl"}));
    // The submenu carries its own icon.
    EXPECT_FALSE(window->findChild<QMenu*>("miCddbControl")->icon().isNull());
    EXPECT_EQ(entries("miMP3"), (QStringList{"&MP3", "acMp3Explorer", "acPlayAudioFile"}));
    EXPECT_EQ(entries("miToolbar"),
              (QStringList{"T&oolbar", "acShowFileBar", "acShowEditBar", "acShowViewBar", "acShowSearchBar",
                           "acShowCddbBar", "acShowMp3Bar", "acShowLogo", "-", "acResetToolbar"}));
    const QStringList bar = [this] {
        QStringList out;
        for (QAction* a : window->menuBar()->actions())
            out << a->objectName();
        return out;
    }();
    // The menu bar's order, Loans standing between Edit and View.
    EXPECT_EQ(bar, (QStringList{"miFile", "miEdit", "miLoans", "miView", "miCDDB", "miMP3", "miSearch", "miHelp"}));
}
