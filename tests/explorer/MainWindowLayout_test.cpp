// The main window as a first start shows it: the hint in an empty list, a
// tree wide enough for its captions, columns that fill the list and a folder
// button that keeps its width.

#include "MainWindowFixture.h"
#include "explorer/cExplorerMenus.h"
#include "explorer/fMainBase.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QTreeView>

namespace {

// How many pixels of widget differ from its bottom right one (the background).
int Drawn(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    // The bottom right pixel is taken as the background, so any other colour counts as drawn.
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != background;
    return drawn;
}

struct LayoutFixture : TMainWindowBase
{
    // The same list widget as list, found by its own type so the test can read its EmptyHint.
    TExplorerListTable* Table() const { return window->findChild<TExplorerListTable*>("lvMain"); }
    int ColumnsWidth() const
    {
        const QHeaderView* header = list->horizontalHeader();
        int sum = 0;
        for (int i = 0; i < header->count(); ++i)
            sum += header->sectionSize(i);
        return sum;
    }
};

TEST_F(LayoutFixture, AnEmptyCollectionShowsHowToStartInEitherView)
{
    // Clearing before ShowWindow saves and opens an empty collection, which is what makes the hint
    // appear.
    root.Clear();
    ShowWindow();
    const QString hint = Table()->EmptyHint;
    ASSERT_TRUE(hint.startsWith("No albums yet.")) << hint.toStdString();
    // Each way in names a menu entry of the window ("File > Import From > Audio Folders: ..."):
    // audio folders, the web, a Discogs export, by hand and a collection file.
    QStringList ways;
    // The first line of the hint is skipped; each later line names a menu path before its first
    // colon, with steps split at " > ".
    for (const QString& line : hint.split(u'\n').mid(1)) {
        const QStringList path = line.section(u':', 0, 0).split(QStringLiteral(" > "));
        ways << path.join(u'/');
        QList<QAction*> entries = window->menuBar()->actions();
        QAction* found = nullptr;
        for (const QString& step : path) {
            found = nullptr;
            for (QAction* entry : entries)
                if (entry->text().remove(u'&').startsWith(step))
                    found = entry;
            ASSERT_NE(found, nullptr) << line.toStdString();
            // A found entry without a submenu leaves no entries to search, so a further step in
            // the path fails the check.
            entries = found->menu() ? found->menu()->actions() : QList<QAction*>{};
        }
        EXPECT_TRUE(found->isEnabled()) << line.toStdString();
    }
    EXPECT_EQ(ways, (QStringList{"File/Import From/Audio Folders", "File/Add Album from the Web",
                                 "File/Import From/Discogs Collection", "Edit/Add Album", "File/Open"}));
    // Some pixel other than the background means the hint was really painted, not just stored.
    EXPECT_GT(Drawn(Table()->viewport()), 0);
    window->Action("acIconView")->trigger();
    auto* icons = window->findChild<TExplorerListIcons*>("lvMainIcons");
    ASSERT_TRUE(icons->isVisible());
    EXPECT_EQ(icons->EmptyHint, hint);
    EXPECT_GT(Drawn(icons->viewport()), 0);
}

TEST_F(LayoutFixture, AnEmptyFolderOfAFullCollectionShowsNoHint)
{
    ShowWindow();
    // Showing empty folders lets Zappa's folder exist with no albums, so this is an empty list in
    // a full collection.
    window->View().SetShowEmptyFolders(true);
    window->View().SelectNode(ChildFor(window->View().RootNode(), zappa));
    ASSERT_EQ(list->model()->rowCount(), 0);
    EXPECT_EQ(Table()->EmptyHint, "");
    // No hint is set, so the whole viewport stays the background colour.
    EXPECT_EQ(Drawn(list->viewport()), 0);
}

TEST_F(LayoutFixture, TheTreeOpensWideEnoughForItsCaptionsOrAsTheUserLeftIt)
{
    cream->Name = "Cream and the Long Named Orchestra";
    ShowWindow();
    // The longer artist name makes the caption column need more than 150 pixels.
    EXPECT_GT(static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(0), 150) << "wider than the old default";
    EXPECT_GE(tree->viewport()->width(), static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(0));
    // The tree grows for its captions but never takes more than a third of the window.
    EXPECT_LE(tree->width(), window->width() / 3);

    // A width the user chose is kept.
    ASSERT_TRUE(window->close());
    // The window is closed and destroyed before the stored width is set, so the next window reads
    // that width at start-up.
    window.reset();
    store.WriteInteger("fmMain\\pnTree", "Width", 170);
    ShowWindow();
    EXPECT_EQ(tree->width(), 170);
}

TEST_F(LayoutFixture, DefaultColumnsFillTheListUntilTheUserSizesOne)
{
    ShowWindow();
    window->miFoldersClick(0);  // the albums themselves
    ASSERT_GT(list->horizontalHeader()->count(), 1);
    // The columns are expected to fill the viewport, falling short by at most one pixel per
    // column, and never to overflow it.
    const auto fills = [this] {
        QApplication::processEvents();
        const int room = list->viewport()->width(), used = ColumnsWidth();
        EXPECT_LE(used, room);
        EXPECT_GE(used, room - list->horizontalHeader()->count());
    };
    fills();
    window->resize(window->width() + 300, window->height());
    fills();

    // Once the user sizes a column, that width is kept on resize while the other columns still
    // fill the room.
    list->horizontalHeader()->resizeSection(0, 60);  // by the user
    window->resize(window->width() + 200, window->height());
    QApplication::processEvents();
    EXPECT_EQ(list->horizontalHeader()->sectionSize(0), 60);
    fills();
}

TEST_F(LayoutFixture, TheFolderButtonKeepsItsWidth)
{
    ShowWindow();
    auto* button = window->findChild<QToolButton*>("btFolders");
    ASSERT_NE(button, nullptr);
    QApplication::processEvents();
    const int width = button->width();
    // The button's width must stay the same for every folder choice and never drop below what its
    // text needs.
    for (const TFolderMenuEntry& e : FolderMenuEntries(window->View())) {
        if (e.Separator)
            continue;
        window->miFoldersClick(e.Tag);
        QApplication::processEvents();
        EXPECT_EQ(button->width(), width) << e.Hint.toStdString();
        EXPECT_GE(button->width(), button->sizeHint().width()) << e.Hint.toStdString();
    }
}

} // namespace
