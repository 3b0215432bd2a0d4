// The main window's tool bars, pop-up menus, folder menus and help commands
// offscreen: found by their names, shown and hidden, put back by Reset
// Toolbar, and kept in the settings store from one window to the next.

#include "MainWindowFixture.h"
#include "Music/cMusicPrefs.h"
#include "platform/cVersion.h"
#include "shell/cHelp.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

const QStringList BandNames = {"tbFile", "tbEdit", "tbView", "tbSearch", "tbCDDB", "tbMP3", "imLogo"};

struct ToolBarsFixture : TMainWindowBase
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};

    ToolBarsFixture()
    {
        // The data folder is the test's temporary folder, so nothing the window writes lands
        // outside it.
        prefs.DataFolder = folder.Path(QString());
        ShowWindow();
    }
    // A window as the program makes it, on the same settings.
    void Reopen()
    {
        // The old window must agree to close; the ASSERT stops the test if it refuses, and the
        // window is destroyed before ShowWindow builds a new one, so the second window starts from
        // the settings store alone.
        ASSERT_TRUE(window->close());
        window.reset();
        ShowWindow();
    }
    // Looks up an action by object name; a missing one is recorded as a non-fatal failure carrying
    // the name, and null comes back to the caller.
    QAction* Act(const char* name) const
    {
        auto* a = window->findChild<QAction*>(QString::fromUtf8(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Same lookup for tool bars; a missing bar is reported and null is returned.
    QToolBar* Bar(const QString& name) const
    {
        auto* bar = window->findChild<QToolBar*>(name);
        EXPECT_NE(bar, nullptr) << name.toStdString();
        return bar;
    }
    // Same lookup for tool buttons, which are found among all of the window's children, not just
    // one bar.
    QToolButton* Button(const char* name) const
    {
        auto* b = window->findChild<QToolButton*>(QString::fromUtf8(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    // The tool area as shown: its lines from top to bottom, each with its
    // shown bands from left to right.
    QList<QStringList> ShownLines() const
    {
        // Pending layout events are handled first, so the geometries read below match the current
        // arrangement.
        QApplication::processEvents();
        // QMap keeps its keys sorted ascending, so the outer map gives lines top to bottom and
        // each inner map gives bands left to right; e.g. tbFile at top 0 left 0 and tbSearch at
        // top 30 left 0 give {{tbFile}, {tbSearch}}.
        QMap<int, QMap<int, QString>> byTop;
        for (const QString& name : BandNames) {
            const QToolBar* bar = window->findChild<QToolBar*>(name);
            // A band that is missing or hidden is left out; isHidden follows the band's own hidden
            // state rather than whether the window is on screen.
            if (bar && !bar->isHidden())
                byTop[bar->geometry().top()][bar->geometry().left()] = name;
        }
        QList<QStringList> lines;
        // values() of the inner map are already ordered by left edge.
        for (const auto& line : byTop)
            lines << line.values();
        return lines;
    }
    QStringList Hidden() const
    {
        // Hidden bands, in BandNames order, so tbEdit and imLogo hidden read {"tbEdit", "imLogo"}
        // whatever order they were hidden in.
        QStringList out;
        for (const QString& name : BandNames)
            if (window->findChild<QToolBar*>(name)->isHidden())
                out << name;
        return out;
    }
    QStringList CheckedBandActions() const
    {
        QStringList out;
        // These names are in the same order as AllBandActions, so a window with every band shown
        // compares equal to that list.
        for (const char* name : {"acShowFileBar", "acShowEditBar", "acShowViewBar", "acShowSearchBar", "acShowCddbBar",
                                 "acShowMp3Bar", "acShowLogo"})
            if (Act(name)->isChecked())
                out << QString::fromUtf8(name);
        return out;
    }
    // Entries of a menu: captions, "-" for separators, "*" before a checked entry.
    static QStringList Entries(const QMenu* menu)
    {
        QStringList out;
        for (const QAction* a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : (a->isChecked() ? "*" : "") + a->text());
        return out;
    }
};

// The arrangement a fresh window shows: two lines, with the logo band at the end of the first.
const QList<QStringList> DesignedLines = {{"tbFile", "tbEdit", "tbView", "imLogo"}, {"tbSearch", "tbCDDB", "tbMP3"}};
// Also the order in which the tool area's own pop-up menu lists the band actions, ahead of its
// separator and Reset Toolbar.
const QStringList AllBandActions = {"acShowFileBar", "acShowEditBar", "acShowViewBar", "acShowSearchBar",
                                    "acShowCddbBar", "acShowMp3Bar", "acShowLogo"};

} // namespace

TEST_F(ToolBarsFixture, BandsAndButtonsAreThereByNameAsDesigned)
{
    EXPECT_EQ(ShownLines(), DesignedLines);
    EXPECT_EQ(CheckedBandActions(), AllBandActions);

    // Image-only buttons of 25 pixels that show their action and its hint.
    struct Case
    {
        const char* button;
        const char* action;
        const char* tip;
        bool enabled;
    };
    // The enabled flag is the state each button is expected to have right after the window opens,
    // before any selection is made.
    const Case cases[] = {
        {"btNew", "acNew", "New Collection", true},
        {"btDuplicateItem", "acDuplicateItem", "Duplicate Selected Album", false},
        {"btUp", "acUp", "Up", false},
        {"btShowFields", "acColumnFields", "Columns", false},
        {"btEnableFilter", "acEnableFilter", "Filter On/Off", false},
        {"btShowAll", "acShowAll", "Show Empty Folders", true},
        {"tbCddbSubmit", "acCddbSubmit", "Submit Current Album to CDDB", false},
        {"btPlayAudioFile", "acPlayAudioFile", "Play Audio File Associated with Current Track", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        QToolButton* b = Button(c.button);
        ASSERT_NE(b, nullptr);
        // The button is bound to its action, so the icon, hint and enabled state checked below
        // come through that action.
        EXPECT_EQ(b->defaultAction(), Act(c.action));
        EXPECT_EQ(b->size(), QSize(25, 25));
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_EQ(b->toolTip(), c.tip);
        EXPECT_EQ(b->isEnabled(), c.enabled);
    }
    // The list styles are one choice; the filter and empty folders are switches.
    EXPECT_TRUE(Button("btListView")->isChecked());
    // Pressing icon view releases list view, so the two buttons act as one exclusive choice.
    Button("btIconView")->click();
    EXPECT_TRUE(Button("btIconView")->isChecked());
    EXPECT_FALSE(Button("btListView")->isChecked());
    // The Show Empty Folders button toggles the view's ShowEmptyFolders setting, not only its own
    // checked state.
    Button("btShowAll")->click();
    EXPECT_TRUE(Button("btShowAll")->isChecked());
    EXPECT_TRUE(window->View().ShowEmptyFolders);

    // The drop-down buttons.
    QToolButton* print = Button("mbtPrint");
    EXPECT_EQ(print->menu(), window->findChild<QMenu*>("pmPrint"));
    EXPECT_EQ(print->toolTip(), "Print");
    QToolButton* folders = Button("btFolders");
    EXPECT_EQ(folders->menu(), window->findChild<QMenu*>("pmFolders"));
    EXPECT_EQ(folders->text(), "Folders: Artist/Composer");
    EXPECT_EQ(folders->toolTip(), "Change Folder Field");
    // Unlike the image-only buttons above, the folders button shows its text beside the icon, so
    // the current folder field can be read on it.
    EXPECT_EQ(folders->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

TEST_F(ToolBarsFixture, MusicBandsHoldTheirButtonsInOrder)
{
    // A band's buttons by name, "-" for separators.
    const auto buttons = [this](const char* band) {
        // A missing band yields an empty list instead of a crash, so the comparison below fails
        // with both lists printed.
        QToolBar* bar = Bar(QString::fromUtf8(band));
        QStringList out;
        // widgetForAction gives the widget placed for each action; the last search entry,
        // edSearch, is the quick-search field rather than a button.
        for (QAction* a : bar ? bar->actions() : QList<QAction*>())
            out << (a->isSeparator() ? QStringLiteral("-") : bar->widgetForAction(a)->objectName());
        return out;
    };
    EXPECT_EQ(buttons("tbCDDB"), (QStringList{"btAddAlbumByScanningQuerying", "btAddAlbumFromWeb", "btBatchScanQuery",
                                              "tbCddbSubmit", "-", "btStartCdPlayer", "-", "btCddbSettings"}));
    EXPECT_EQ(buttons("tbMP3"), (QStringList{"btMp3explorer", "-", "btPlayAudioFile"}));
    // Only the first three entries of the view band are checked: its two view buttons and the
    // separator after them.
    EXPECT_EQ(buttons("tbView").mid(0, 3), (QStringList{"btAlbumView", "btTrackView", "-"}));
    EXPECT_EQ(buttons("tbSearch").mid(2), (QStringList{"-", "btFindCdByScanning", "-", "edSearch"}));
    EXPECT_EQ(Bar("tbCDDB")->windowTitle(), "CDDB");
    EXPECT_EQ(Bar("tbMP3")->windowTitle(), "MP3");

    // The view buttons are one choice, album view pressed at start.
    EXPECT_TRUE(Button("btAlbumView")->isChecked());
    // The click changes the view itself to track level, and the album button is released.
    Button("btTrackView")->click();
    EXPECT_EQ(window->View().ViewLevel, LevelTrack);
    EXPECT_FALSE(Button("btAlbumView")->isChecked());
    EXPECT_TRUE(Button("btTrackView")->isChecked());
}

TEST_F(ToolBarsFixture, BandsAreShownAndHiddenAndResetPutsThemBack)
{
    // Triggering a checked band action unchecks it and hides its band; a second trigger shows the
    // band again.
    Act("acShowEditBar")->trigger();
    Act("acShowLogo")->trigger();
    EXPECT_EQ(Hidden(), (QStringList{"tbEdit", "imLogo"}));
    EXPECT_FALSE(Act("acShowEditBar")->isChecked());
    Act("acShowEditBar")->trigger();
    EXPECT_EQ(Hidden(), QStringList{"imLogo"});

    // Moved to other lines and hidden, then reset from the tool area's own menu.
    window->removeToolBar(Bar("tbSearch"));
    window->insertToolBar(Bar("tbFile"), Bar("tbSearch"));
    Bar("tbSearch")->show();
    Act("acShowCddbBar")->trigger();
    // The arrangement must differ from the designed one here, or the reset below would prove
    // nothing.
    ASSERT_NE(ShownLines(), DesignedLines);
    // createPopupMenu hands the menu over to the caller, so it is deleted when the pointer goes
    // out of scope.
    std::unique_ptr<QMenu> menu(window->createPopupMenu());
    QStringList names;
    for (QAction* a : menu->actions())
        names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(names, (AllBandActions + QStringList{"-", "acResetToolbar"}));
    // The last entry is acResetToolbar, which puts the designed lines back, shows every band and
    // checks every band action.
    menu->actions().constLast()->trigger();
    EXPECT_EQ(ShownLines(), DesignedLines);
    EXPECT_TRUE(Hidden().isEmpty());
    EXPECT_EQ(CheckedBandActions(), AllBandActions);
}

TEST_F(ToolBarsFixture, PlaceAndVisibilityOfEveryBandAreKept)
{
    // The search band moved to the front of the first line, the edit band to
    // a line of its own below, the music bands hidden.
    window->removeToolBar(Bar("tbSearch"));
    window->insertToolBar(Bar("tbFile"), Bar("tbSearch"));
    Bar("tbSearch")->show();
    window->removeToolBar(Bar("tbEdit"));
    // The break starts a new line, so tbEdit ends up alone below the first one.
    window->addToolBarBreak();
    window->addToolBar(Bar("tbEdit"));
    Bar("tbEdit")->show();
    Act("acShowCddbBar")->trigger();
    Act("acShowMp3Bar")->trigger();
    // The hidden CDDB and MP3 bands do not appear in any line.
    const QList<QStringList> arranged = {{"tbSearch", "tbFile", "tbView", "imLogo"}, {"tbEdit"}};
    ASSERT_EQ(ShownLines(), arranged);

    Reopen();
    EXPECT_EQ(ShownLines(), arranged);
    EXPECT_EQ(Hidden(), (QStringList{"tbCDDB", "tbMP3"}));
    EXPECT_FALSE(Act("acShowMp3Bar")->isChecked());
    EXPECT_TRUE(Act("acShowEditBar")->isChecked());
    const QString mp3 = QStringLiteral("fmMain\\tbMP3");
    EXPECT_FALSE(store.ReadBool(mp3, QStringLiteral("Visible"), true));
    // A hidden band keeps its stored position as well as Visible=false, which is what lets it
    // return to its own line below.
    EXPECT_TRUE(store.ValueExists(mp3, QStringLiteral("Top")));

    // A hidden band comes back where it was: its line, between the others.
    Act("acShowMp3Bar")->trigger();
    Reopen();
    EXPECT_EQ(Hidden(), QStringList{"tbCDDB"});
    // Shown again, MP3 comes back on its own line between the first line and tbEdit's, not at the
    // end.
    EXPECT_EQ(ShownLines(), (QList<QStringList>{arranged[0], {"tbMP3"}, {"tbEdit"}}));
}

TEST_F(ToolBarsFixture, PopupMenusShowTheirOwnCaptionsAndRunTheActions)
{
    // This local tree is a menu; further down, this->tree refers to the fixture's tree view.
    auto* tree = window->findChild<QMenu*>("pmTree");
    auto* listMenu = window->findChild<QMenu*>("pmList");
    ASSERT_TRUE(tree && listMenu);
    EXPECT_EQ(Entries(tree), (QStringList{"&Add...", "&Edit...", "&Duplicate...", "&Remove", "-",
                                          "Edit &Lookup Item...", "-", "&Folders"}));
    // The list menu uses its own short captions, while the menu bar's action keeps its longer
    // caption, as checked below.
    EXPECT_EQ(Entries(listMenu).mid(0, 4), (QStringList{"&Add...", "&Edit...", "&Duplicate...", "&Remove"}));
    EXPECT_EQ(Entries(listMenu).mid(4, 4), (QStringList{"-", "Le&nd...", "Re&turn", "-"}));
    EXPECT_EQ(Entries(listMenu).value(14), "Print Current &List...");
    // The menu bar keeps the actions' own captions.
    EXPECT_EQ(Act("acDuplicateItem")->text(), "&Duplicate Album...");

    // The third entry is Duplicate; value() returns null if the menu has fewer entries.
    QAction* duplicate = listMenu->actions().value(2);
    EXPECT_FALSE(duplicate->isEnabled());
    // Row 2 under the collection's root node in the tree is the Beatles folder.
    const QModelIndex rootIndex = this->tree->model()->index(0, 0);
    this->tree->setCurrentIndex(this->tree->model()->index(2, 0, rootIndex));  // Beatles
    list->setCurrentIndex(list->model()->index(0, 0));                        // Abbey Road
    // Duplicating needs a current album, so the entry turns on only once Abbey Road is current.
    EXPECT_TRUE(duplicate->isEnabled());
    duplicate->trigger();
    // The fixture's four albums become five after one duplicate.
    EXPECT_EQ(window->Root()->Albums()->Count(), 5);
}

TEST_F(ToolBarsFixture, FolderMenusOfferTheSameChoiceAndChangeTheFolders)
{
    // Three menus offer the folder choice: the menu bar's, the tree's pop-up and the folders
    // button's drop-down.
    auto* bar = window->findChild<QMenu*>("miFolders");
    auto* tree = window->findChild<QMenu*>("tvmiFolders");
    auto* button = window->findChild<QMenu*>("pmFolders");
    ASSERT_TRUE(bar && tree && button);
    EXPECT_TRUE(bar->menuAction()->isEnabled());
    const QStringList entries = Entries(bar);
    EXPECT_EQ(entries.mid(0, 2), (QStringList{"No Folders", "-"}));
    EXPECT_TRUE(entries.contains("*Artist/Composer"));
    EXPECT_EQ(Entries(tree), entries);
    EXPECT_EQ(Entries(button), entries);

    // "No Folders" from the button's menu: every menu and the button follow.
    button->actions().constFirst()->trigger();
    EXPECT_EQ(window->View().FolderField, nullptr);
    EXPECT_EQ(Button("btFolders")->text(), "No Folders");
    EXPECT_EQ(Entries(bar).value(0), "*No Folders");
    EXPECT_EQ(Entries(tree).value(0), "*No Folders");
    // Without folders, the collection node holds the albums directly.
    EXPECT_EQ(this->tree->model()->rowCount(this->tree->model()->index(0, 0)), 4);  // the albums
    // Showing empty folders has no meaning without folders, so its button is disabled.
    EXPECT_FALSE(Button("btShowAll")->isEnabled());

    // Track view: its own folder field, and the fields of tracks.
    Act("acTrackView")->trigger();
    EXPECT_EQ(Button("btFolders")->text(), "Folders: Artist/Composer");
    // A field renamed: the menus and the button show the new name.
    catalogue.FieldByID(MusicField::Artist)->SetUserName(QStringLiteral("&Performer"));
    // UpdateActions is what brings the new name into the menus and the button; the button drops
    // the "&" while the menu entries keep it.
    window->UpdateActions();
    EXPECT_EQ(Button("btFolders")->text(), "Folders: Performer");
    EXPECT_TRUE(Entries(bar).contains("*&Performer"));
    // In track view the entries come from the track fields, which include Songwriter and leave out
    // Format.
    EXPECT_TRUE(Entries(bar).contains("Songwriter"));
    EXPECT_FALSE(Entries(bar).contains("Format"));
    EXPECT_EQ(Entries(button), Entries(bar));
}

TEST_F(ToolBarsFixture, HelpWithoutABrowserSaysWhereTheDocumentIs)
{
    // An opener that always fails sends both help commands down the warning path.
    window->OpenDocument = [](const QString&) { return false; };
    for (const char* action : {"acManual", "acFAQ"}) {
        ui.ClearCalls();
        Act(action)->trigger();
        ASSERT_EQ(ui.Calls().size(), 1u) << action;
        EXPECT_EQ(ui.Calls().front().Kind, "Warning");
        const QStringList lines = ui.Calls().front().Text.split(u'\n');
        EXPECT_EQ(lines.value(0), "No web browser could be started to show the help. Open this file in a browser:");
        // The second line of the warning is the full path of the document that could not be shown.
        EXPECT_EQ(lines.value(1), action == std::string("acManual") ? Help::ManualPath() : Help::FaqPath());
    }
}

// F1 through the desktop's own opener (xdg-open, here a stand-in first on
// the PATH): when it finds no browser for the manual (it ends with 3, as
// xdg-open does then) the user is told where the manual is; when it shows
// it, nothing is said.
TEST_F(ToolBarsFixture, F1WithNoBrowserForTheManualSaysWhereItIs)
{
    TTempFolder bin;
    const QString asked = bin.Path("asked.txt");
    const auto opener = [&](int code) {
        // The script appends its first argument to asked.txt and exits with the given code, so
        // each F1 leaves one line there.
        bin.Write("xdg-open", QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\nexit %2\n").arg(asked).arg(code).toUtf8());
        QFile::setPermissions(bin.Path("xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const QByteArray path = qgetenv("PATH");
    // The temporary folder goes first on PATH, so its script is found before any installed opener;
    // the scope guard restores PATH even when an ASSERT returns early.
    qputenv("PATH", QFile::encodeName(bin.Root()) + ':' + path);
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
    window->activateWindow();
    // F1 only reaches the window once it is active, so the test waits for that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // Exit code 3 is the no-browser case that should produce the warning below.
    opener(3);
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls().front().Kind, "Warning");
    EXPECT_EQ(ui.Calls().front().Text, Help::NotOpenedMessage(Help::ManualPath()));
    EXPECT_TRUE(ui.Calls().front().Text.contains(Help::ManualPath()));

    ui.ClearCalls();
    opener(0);
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_TRUE(ui.Calls().empty());
    // Both F1 presses reached the opener, so asked.txt holds two lines, each the manual's absolute
    // path.
    EXPECT_EQ(QString::fromUtf8(ReadAll(asked)).split(u'\n', Qt::SkipEmptyParts),
              QStringList(2, QFileInfo(Help::ManualPath()).absoluteFilePath()));
}

TEST_F(ToolBarsFixture, HelpOpensTheInstalledDocumentsAndTheLogoTheAboutBox)
{
    QStringList opened;
    // The comma operator appends the path and then returns true, as though every document had been
    // opened.
    window->OpenDocument = [&opened](const QString& path) { return opened << path, true; };
    Act("acManual")->trigger();
    Act("acFAQ")->trigger();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(ui.Calls().empty());
    EXPECT_EQ(QFileInfo(opened[0]).fileName(), "MusicAlmanacManual.htm");
    EXPECT_EQ(QFileInfo(opened[1]).fileName(), "MusicAlmanacFAQ.htm");
    for (const QString& path : opened) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(QFileInfo(path).isFile());
        EXPECT_EQ(QFileInfo(path).dir().dirName(), "Docs");
    }

    // A click on the logo opens the About box over the window.
    QString caption, product, version;
    // The zero-delay timer fires inside the About box's own modal loop while the click is still
    // being handled; closing the box lets the click return so the texts can be compared.
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            caption = box->windowTitle();
            product = box->findChild<QLabel*>("lbProduct")->text();
            version = box->findChild<QLabel*>("lbVersion")->text();
            box->close();
        }
    });
    auto* logo = window->findChild<QLabel*>("imLogoPicture");
    ASSERT_NE(logo, nullptr);
    // The logo is a fixed 56-pixel square, the target of the click below.
    EXPECT_EQ(logo->size(), QSize(56, 56));
    QTest::mouseClick(logo, Qt::LeftButton);
    EXPECT_EQ(caption, "About Quirlbeckworks Music Almanac " + VersionString());
    EXPECT_EQ(product, "Music Almanac");
    EXPECT_EQ(version, "Version " + VersionString());
}
