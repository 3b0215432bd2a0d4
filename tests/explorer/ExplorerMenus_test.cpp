// The menu bar of the music window and its actions as data, against the
// menus written out by hand.

#include "ExplorerFixture.h"
#include "explorer/cExplorerMenus.h"

#include <gtest/gtest.h>

#include <QMap>
#include <algorithm>
#include <QSet>
#include <QStringList>

namespace {

// One line per entry, indented by level: a submenu as caption and name, an
// action as caption, shortcut in brackets and name, a separator as "-".
void Outline(const std::vector<TMenuDef>& items, int depth, QStringList& out)
{
    // Captions and shortcuts are looked up in the music action table by the entry's name. A pop-up
    // entry can still show its own caption: pmTree shows "&Add..." for acAddItem, whose action
    // caption is "&Add Album...".
    const std::vector<TActionDef>& actions = MusicExplorerActions();
    for (const TMenuDef& e : items) {
        // Two spaces per level. Entries of an export submenu sit at depth 2 and get four spaces.
        QString line = QString(depth * 2, QLatin1Char(' '));
        // A separator prints only "-" after its indent, with no name in angle brackets.
        if (e.IsSeparator()) {
            line += QLatin1Char('-');
        } else {
            line += MenuCaption(e, actions);
            // Submenu names such as "miFile" are not actions, so the lookup finds nothing and no
            // shortcut bracket is written for them.
            const TActionDef* a = FindActionDef(actions, e.Name);
            // The shortcut text is written as stored. An action with two shortcuts, such as
            // acRedo, appears as "[Ctrl+Y; Ctrl+Shift+Z]".
            if (a && !a->Shortcut.isEmpty())
                line += QStringLiteral(" [%1]").arg(a->Shortcut);
            // The name is always written, so renaming an entry fails the comparison even when its
            // caption stays the same.
            line += QStringLiteral(" <%1>").arg(e.Name);
        }
        // The parent's line is added before its children's, so the outline reads top to bottom
        // like the opened menu.
        out << line;
        // Every entry recurses into its Items. An entry with no items adds no lines, so separators
        // and actions end here.
        Outline(e.Items, depth + 1, out);
    }
}

// The raw string has no trailing newline. Splitting it on '\n' therefore gives exactly one
// expected line per outline line, with no empty last line.
const char* const ExpectedMenuBar = R"(&File <miFile>
  &New [Ctrl+N] <acNew>
  &Open... [Ctrl+O] <acOpen>
  &Save [Ctrl+S] <acSave>
  Save &As... <acSaveAs>
  Restore from &Backup... <acRestoreBackup>
  -
  Add Album from the &Web... <acAddAlbumFromWeb>
  Add Albums from a Stack of Bar&codes... <acAddAlbumsByBarcodes>
  -
  &Print <miPrint>
    List Report of Current &List... <acPrintListReportofCurrentList>
    List Report of &All Albums... <acPrintListReportofCollection>
    -
    Album Report of Current &List... <acPrintAlbumReportOfCurrentList>
    Album Report of &All Albums... <acPrintAlbumReportOfCollection>
    Album Report of &Selected Album... <acPrintAlbumReportOfCurrentAlbum>
  -
  &Import From <miImportFrom>
    &Audio Folders (MP3, FLAC, Ogg, Opus, M4A...)... <acImportAudioFolders>
    &Spreadsheet... <acImportSpreadsheet>
    &Tellico Collection... <acImportTellico>
    &GCstar Collection... <acImportGcstar>
    &CDPLAYER.INI... <acImportCDplayer>
    CD&Valet... <acImportCDValet>
    &Discogs Collection (CSV)... <acImportDiscogs>
    Complete from &MusicBrainz... <acCompleteFromMusicBrainz>
    Other &Collection... <acImportOtherCollection>
  &Export To <miExportTo>
    &CDPLAYER.INI... <miExportCDplayer>
      &Current List... <acExportCDplayerCurrentList>
      &All Albums... <acExportCDplayerAllAlbums>
    CD&Valet... <miExportCDValet>
      &Current List... <acExportCDValetCurrentList>
      &All Albums... <acExportCDValetAllAlbums>
    &ASCII <miExportAscii>
      &Current List... <acExportAsciiCurrentList>
      All &Albums... <acExportAsciiAllItems>
      All &Tracks... <acExportAsciiAllTracks>
    &HTML <miExportHtml>
      &Current List... <acExportHtmlCurrentList>
      All &Albums... <acExportHtmlAllItems>
      All &Tracks... <acExportHtmlAllTracks>
    -
    &Pocket Catalogue (Web)... <acExportPocketCatalogue>
  -
  Repair Cover Thumbnails... <acRepairCoverThumbnails>
  -
  Pre&ferences... <acPrefs>
  S&tatistics... <acStats>
  -
  E&xit [Ctrl+Q] <acExit>
&Edit <miEdit>
  &Undo [Ctrl+Z] <acUndo>
  &Redo [Ctrl+Y; Ctrl+Shift+Z] <acRedo>
  -
  &Add Album... [Shift+Ins] <acAddItem>
  &Edit Album... [Enter] <acEditItem>
  &Duplicate Album... [Ctrl+Ins] <acDuplicateItem>
  &Remove Album... [Del] <acRemoveItem>
  -
  Edit &Lookup Lists... <acEditLookupLists>
  -
  &Field Defaults... <acFieldDefaults>
  Field &Names... <acFieldNames>
  -
  Re-Assign Album &Index fields... <acAssignIndex>
&Loans <miLoans>
  &Lend... [Ctrl+L] <acLend>
  &Return [Ctrl+Shift+L] <acReturn>
  -
  &Print Loans List... <acLoansList>
&View <miView>
  &Browse Current List... <acBrowseCurrentList>
  -
  &Album View <acAlbumView>
  &Track View <acTrackView>
  -
  &Folders <miFolders>
  -
  &Icons/Thumbnails <acIconView>
  &Details <acListView>
  -
  &Columns... <acColumnFields>
  Sort Order... <acSortFields>
  -
  T&oolbar <miToolbar>
    &File <acShowFileBar>
    &Edit <acShowEditBar>
    &View <acShowViewBar>
    &Search <acShowSearchBar>
    &CDDB <acShowCddbBar>
    &MP3 <acShowMp3Bar>
    &Logo <acShowLogo>
    -
    &Reset Toolbar <acResetToolbar>
  -
  Up [Backspace; Alt+Up] <acUp>
  &Refresh [F5] <acRefresh>
&CDDB <miCDDB>
  &Add Album by Scanning and Querying... [Ins] <acAddAlbumByScanningQuerying>
  &Batch Scanning and Querying... <acBatchScanQuery>
  &Submit Current Album... <acCddbSubmit>
  -
  Start CD &Player <acStartDefaultCdPlayer>
  -
  S&ettings... <acCddbSettings>
  -
  CDDB Server Status... <acCddbStatus>
  CDDB The #1 CD Info Source... <acCddbWebsite>
  CDDB Control <miCddbControl>
    About... <acAboutCddbControl>
    Check for update... <acUpdateCddbControl>
&MP3 <miMP3>
  &MP3 Explorer (Audio Folders)... <acMp3Explorer>
  &Play Audio File <acPlayAudioFile>
&Search <miSearch>
  Set &Filter... <acEditFilter>
  Filter &On/Off <acEnableFilter>
  &Ready Filters <miReadyFilters>
    On &Loan <acFilterOnLoan>
    &Overdue <acFilterOverdue>
    &Wanted <acFilterWanted>
  -
  Find &CD By Scanning... <acFindCdByScanning>
&Help <miHelp>
  &Manual [F1] <acManual>
  &Frequently Asked Questions <acFAQ>
  -
  &About... <acAbout>)";

// The pop-up menus, each under its name.
const char* const ExpectedPopupMenus = R"(<pmTree>
  &Add... [Shift+Ins] <acAddItem>
  &Edit... [Enter] <acEditItem>
  &Duplicate... [Ctrl+Ins] <acDuplicateItem>
  &Remove [Del] <acRemoveItem>
  -
  Edit &Lookup Item... <acEditLookupItemFromTree>
  -
  &Folders <tvmiFolders>
<pmList>
  &Add... [Shift+Ins] <acAddItem>
  &Edit... [Enter] <acEditItem>
  &Duplicate... [Ctrl+Ins] <acDuplicateItem>
  &Remove [Del] <acRemoveItem>
  -
  Le&nd... [Ctrl+L] <acLend>
  Re&turn [Ctrl+Shift+L] <acReturn>
  -
  Edit &Lookup Item... <acEditLookupItemFromList>
  -
  Print Album Report of &Selected Album... <acPrintAlbumReportOfCurrentAlbum>
  &Columns... <acColumnFields>
  Sort Order... <acSortFields>
  -
  Print Current &List... <acPrintListReportofCurrentList>
  -
  &Browse Current List... <acBrowseCurrentList>
<pmPrint>
  List Report of Current &List... <acPrintListReportofCurrentList>
  List Report of &All Albums... <acPrintListReportofCollection>
  -
  Album Report of Current &List... <acPrintAlbumReportOfCurrentList>
  Album Report of &All Albums... <acPrintAlbumReportOfCollection>
  Album Report of &Selected Album... <acPrintAlbumReportOfCurrentAlbum>
<pmToolbar>
  &File <acShowFileBar>
  &Edit <acShowEditBar>
  &View <acShowViewBar>
  &Search <acShowSearchBar>
  &CDDB <acShowCddbBar>
  &MP3 <acShowMp3Bar>
  &Logo <acShowLogo>
  -
  &Reset Toolbar <acResetToolbar>
<pmFolders>)";

// The bands: name, caption and the action that shows it, then the buttons:
// name and action, or name, menu, hint and image of a drop-down button.
const char* const ExpectedToolBands = R"(tbFile "File" <acShowFileBar>
  btNew <acNew>
  btOpen <acOpen>
  btSave <acSave>
  -
  mbtPrint v pmPrint "Print" 15
tbEdit "Edit" <acShowEditBar>
  btAddItem <acAddItem>
  btEditItem <acEditItem>
  btDuplicateItem <acDuplicateItem>
  btRemoveItem <acRemoveItem>
  -
  btEditLookupLists <acEditLookupLists>
tbView "View" <acShowViewBar>
  btAlbumView <acAlbumView>
  btTrackView <acTrackView>
  -
  btFolders (caption) v pmFolders "Change Folder Field" 8
  btShowAll <acShowAll>
  -
  btUp <acUp>
  btRefresh <acRefresh>
  -
  btIconView <acIconView>
  btListView <acListView>
  -
  btShowFields <acColumnFields>
  btSortFields <acSortFields>
tbSearch "Search" <acShowSearchBar>
  btEditFilter <acEditFilter>
  btEnableFilter <acEnableFilter>
  -
  btFindCdByScanning <acFindCdByScanning>
  -
  edSearch [search box] Quick Search (Ctrl+F)
tbCDDB "CDDB" <acShowCddbBar>
  btAddAlbumByScanningQuerying <acAddAlbumByScanningQuerying>
  btAddAlbumFromWeb <acAddAlbumFromWeb>
  btBatchScanQuery <acBatchScanQuery>
  tbCddbSubmit <acCddbSubmit>
  -
  btStartCdPlayer <acStartDefaultCdPlayer>
  -
  btCddbSettings <acCddbSettings>
tbMP3 "MP3" <acShowMp3Bar>
  btMp3explorer <acMp3Explorer>
  -
  btPlayAudioFile <acPlayAudioFile>
imLogo "Logo" <acShowLogo> (logo))";

// Every action the music window adds: name, category, caption, hint,
// shortcut, image and when it is enabled and checked ("-" for none).
const char* const ExpectedMusicActions = R"(acAlbumView | View | &Album View | Album View | - | 32 | always, checked in album view
acTrackView | View | &Track View | Track View | - | 33 | always, checked in track view
acAddAlbumByScanningQuerying | CDDB | &Add Album by Scanning and Querying... | Add New Album By Scanning and Querying the CDDB | Ins | 27 | always
acAddAlbumFromWeb | File | Add Album from the &Web... | Add New Album by Barcode, Catalogue Number or Name from MusicBrainz | - | 39 | always
acAddAlbumsByBarcodes | File | Add Albums from a Stack of Bar&codes... | Look up Many Barcodes in MusicBrainz at once and Add the Albums Chosen | - | 39 | always
acBatchScanQuery | CDDB | &Batch Scanning and Querying... | Batch Scanning and Querying | - | 30 | always
acCddbSubmit | CDDB | &Submit Current Album... | Submit Current Album to CDDB | - | 28 | always
acStartDefaultCdPlayer | CDDB | Start CD &Player | Start CD Player | - | 31 | always
acCddbSettings | CDDB | S&ettings... | CDDB Settings | - | 29 | always
acCddbStatus | CDDB | CDDB Server Status... | Show Cddb Server Status | - | 39 | always
acCddbWebsite | CDDB | CDDB The #1 CD Info Source... | Go to CDDB Website | - | 39 | always
acAboutCddbControl | CDDB | About... | About CDDB Control | - | 39 | always
acUpdateCddbControl | CDDB | Check for update... | - | - | 39 | always
acMp3Explorer | MP3 | &MP3 Explorer (Audio Folders)... | Make Albums of Folders of Audio Files: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF | - | 34 | always
acImportAudioFolders | ImportExport | &Audio Folders (MP3, FLAC, Ogg, Opus, M4A...)... | Make Albums of Folders of Audio Files: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF | - | 34 | always
acPlayAudioFile | MP3 | &Play Audio File | Play Audio File Associated with Current Track | - | 35 | always
acFindCdByScanning | Search | Find &CD By Scanning... | Find a CD by scanning by placing it in your CD-ROM drive | - | 38 | always
acPrintAlbumReportOfCurrentList | Print | Album Report of Current &List... | Print Album Report of Current List... | - | 15 | album list
acPrintAlbumReportOfCollection | Print | Album Report of &All Albums... | Print Album Report of All Albums... | - | 15 | always
acPrintAlbumReportOfCurrentAlbum | Print | Album Report of &Selected Album... | Print Album Report of Selected Album... | - | 15 | current item
acImportCDplayer | ImportExport | &CDPLAYER.INI... | - | - | 36 | always
acExportCDplayerCurrentList | ImportExport | &Current List... | - | - | 36 | album list
acExportCDplayerAllAlbums | ImportExport | &All Albums... | - | - | 36 | always
acImportCDValet | ImportExport | CD&Valet... | - | - | 37 | always
acImportDiscogs | ImportExport | &Discogs Collection (CSV)... | Import a Discogs Collection Export | - | - | always
acImportSpreadsheet | ImportExport | &Spreadsheet... | Import Albums from a Spreadsheet (CSV, TSV, ODS, XLSX) | - | - | always
acImportTellico | ImportExport | &Tellico Collection... | Import a Tellico Music Collection | - | - | always
acImportGcstar | ImportExport | &GCstar Collection... | Import a GCstar Music Collection | - | - | always
acCompleteFromMusicBrainz | ImportExport | Complete from &MusicBrainz... | Complete the Albums Imported from Discogs from MusicBrainz | - | - | always
acExportCDValetCurrentList | ImportExport | &Current List... | - | - | 37 | album list
acExportCDValetAllAlbums | ImportExport | &All Albums... | - | - | 37 | always
acExportAsciiAllTracks | ImportExport | All &Tracks... | - | - | 20 | always
acExportHtmlAllTracks | ImportExport | All &Tracks... | - | - | 21 | always
acExportPocketCatalogue | ImportExport | &Pocket Catalogue (Web)... | Export the Albums as a Web Page for a Phone | - | - | always
acRepairCoverThumbnails | File | Repair Cover Thumbnails... | Repair Cover Thumnails | - | - | always
acShowCddbBar | Toolbar | &CDDB | - | - | - | always, checked while its band shows
acShowMp3Bar | Toolbar | &MP3 | - | - | - | always, checked while its band shows
acLend | Loans | &Lend... | Lend the Selected Albums | Ctrl+L | - | current item
acReturn | Loans | &Return | Take Back the Selected Albums from Loan | Ctrl+Shift+L | - | current item
acLoansList | Loans | &Print Loans List... | Print the Albums on Loan, Overdue First | - | 15 | always
acFilterOnLoan | Search | On &Loan | Show the Albums on Loan | - | - | always
acFilterOverdue | Search | &Overdue | Show the Albums past Their Due Date | - | - | always
acFilterWanted | Search | &Wanted | Show the Wanted Albums | - | - | always)";

// Renders an action's enable rule and check rule in the words of ExpectedMusicActions. For
// example, Always with AlbumView gives "always, checked in album view".
QString RuleText(const TActionDef& a)
{
    // Only three enable rules have words here. An added action whose rule is Up, FolderField or
    // another unlisted one renders "other" and fails the table comparison.
    static const QMap<TEnableRule, QString> enable = {{TEnableRule::Always, "always"},
                                                      {TEnableRule::CurrentItem, "current item"},
                                                      {TEnableRule::AlbumList, "album list"}};
    // None maps to an empty string, so an action with no check rule shows only its enable word,
    // for example "always".
    static const QMap<TCheckRule, QString> check = {{TCheckRule::None, ""},
                                                    {TCheckRule::AlbumView, ", checked in album view"},
                                                    {TCheckRule::TrackView, ", checked in track view"},
                                                    {TCheckRule::BandVisible, ", checked while its band shows"}};
    // value() falls back to "other" and ", other" for rules missing from the maps, instead of
    // inserting default entries.
    return enable.value(a.Enable, "other") + check.value(a.Check, ", other");
}

// Compares produced lines with a newline-separated expected text, one EXPECT per line, so a
// failure report names every differing line with its 1-based number.
void ExpectLines(const QStringList& lines, const char* expectedText)
{
    // The expected text is decoded as UTF-8 before splitting, so non-ASCII captions would compare
    // as QString content.
    const QStringList expected = QString::fromUtf8(expectedText).split(QLatin1Char('\n'));
    // The loop runs to the longer list. QStringList::value gives an empty string past the end, so
    // an extra or missing line fails at its own number rather than being skipped.
    for (int i = 0; i < std::max(lines.size(), expected.size()); ++i)
        EXPECT_EQ(lines.value(i).toStdString(), expected.value(i).toStdString()) << "line " << i + 1;
}

} // namespace

// The whole menu bar is outlined from depth 0 and compared with ExpectedMenuBar, using the same
// line-by-line loop as ExpectLines.
TEST(ExplorerMenus, MenuBarOfTheMusicWindow)
{
    QStringList lines;
    Outline(MusicExplorerMenuBar(), 0, lines);
    const QStringList expected = QString::fromUtf8(ExpectedMenuBar).split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(lines.size(), expected.size()); ++i)
        EXPECT_EQ(lines.value(i).toStdString(), expected.value(i).toStdString()) << "line " << i + 1;
}

// Checks the action table and the menu bar together: every action name is unique and begins "ac",
// every submenu name begins "mi", and every action entry resolves.
TEST(ExplorerMenus, EveryEntryNamesOneActionAndNamesAreUnique)
{
    const std::vector<TActionDef>& actions = MusicExplorerActions();
    QSet<QString> names;
    for (const TActionDef& a : actions) {
        // Every action name must begin "ac"; the menu walk below tells actions from submenus by
        // this prefix convention.
        EXPECT_TRUE(a.Name.startsWith(QLatin1String("ac"))) << a.Name.toStdString();
        // A name is checked before it is inserted, so a duplicate fails at its second occurrence
        // and names it in the message.
        EXPECT_FALSE(names.contains(a.Name)) << a.Name.toStdString();
        names.insert(a.Name);
    }
    QSet<QString> shown;
    // The walk is a std::function so that the lambda can call itself for nested submenus through
    // the captured reference.
    const std::function<void(const std::vector<TMenuDef>&)> walk = [&](const std::vector<TMenuDef>& items) {
        for (const TMenuDef& e : items) {
            // Submenus only recurse. Their own names are not added to "shown", so they cannot
            // collide with action entries.
            if (e.Submenu) {
                EXPECT_TRUE(e.Name.startsWith(QLatin1String("mi"))) << e.Name.toStdString();
                walk(e.Items);
            } else if (!e.IsSeparator()) {
                // Every non-separator, non-submenu entry must name an action of the music table; a
                // null result means the menu refers to a missing action.
                EXPECT_NE(FindActionDef(actions, e.Name), nullptr) << e.Name.toStdString();
                // An action may appear only once in the menu bar. Pop-up menus are not walked, so
                // acAddItem in pmTree and pmList does not count against the Edit menu.
                EXPECT_FALSE(shown.contains(e.Name)) << e.Name.toStdString();
                shown.insert(e.Name);
            }
        }
    };
    // Only the menu bar is walked; the pop-up menus and tool bands are checked in their own tests.
    walk(MusicExplorerMenuBar());
}

// Access keys are checked only among the direct entries of the CDDB menu. The "CDDB Control"
// submenu's own entries are not compared with them.
TEST(ExplorerMenus, NoTwoEntriesOfTheCddbMenuShareAKey)
{
    const std::vector<TActionDef>& actions = MusicExplorerActions();
    const auto cddb = std::find_if(MusicExplorerMenuBar().begin(), MusicExplorerMenuBar().end(),
                                   [](const TMenuDef& e) { return e.Name == QLatin1String("miCDDB"); });
    // ASSERT ends the test if there is no CDDB menu, so the iterator is never dereferenced at
    // end().
    ASSERT_NE(cddb, MusicExplorerMenuBar().end());
    // Maps each lower-cased access key to the first caption that used it, so the failure message
    // can name both captions.
    QMap<QChar, QString> keys;
    for (const TMenuDef& e : cddb->Items) {
        // Separators get an empty caption, which the '&' search below then skips.
        const QString caption = e.IsSeparator() ? QString() : MenuCaption(e, actions);
        const qsizetype amp = caption.indexOf(u'&');
        // Captions with no '&', such as "CDDB Server Status...", or with '&' as the last
        // character, have no access key and are skipped.
        if (amp < 0 || amp + 1 >= caption.size())
            continue;
        // Keys are lower-cased so that "&S" and "&s" collide. "&Submit Current Album..." takes
        // 's', and "S&ettings..." takes 'e'.
        const QChar key = caption.at(amp + 1).toLower();
        EXPECT_FALSE(keys.contains(key)) << caption.toStdString() << " and " << keys.value(key).toStdString();
        keys.insert(key, caption);
    }
}

// Spot-checks single actions that the music window takes from the generic table or changes,
// comparing caption, hint, image, enable rule and check rule.
TEST(ExplorerMenus, ActionsKeepTheirHintsImagesAndRules)
{
    // One expected action. An image of -1 means no image, and an empty caption or hint means the
    // action has none.
    struct Case
    {
        const char* name;
        const char* caption;
        const char* hint;
        int image;
        TEnableRule enable;
        TCheckRule check;
    };
    // The cases mix rules found nowhere in the music-only table (Up, FolderField,
    // FilterConditions, ListCommands and others) with entries also listed there, such as
    // acAlbumView.
    const Case cases[] = {
        {"acNew", "&New...", "New Collection", 0, TEnableRule::Always, TCheckRule::None},
        {"acEditItem", "&Edit Album...", "Edit Selected Album", 4, TEnableRule::CurrentItem, TCheckRule::None},
        {"acRemoveItem", "&Remove Album...", "Remove Selected Album", 6, TEnableRule::CurrentItem, TCheckRule::None},
        {"acUp", "Up", "Up", 10, TEnableRule::Up, TCheckRule::None},
        {"acShowAll", "", "Show Empty Folders", 26, TEnableRule::FolderField, TCheckRule::ShowEmptyFolders},
        {"acIconView", "&Icons/Thumbnails", "Icons/Thumbnails", 11, TEnableRule::Always, TCheckRule::IconView},
        {"acEnableFilter", "Filter &On/Off", "Filter On/Off", 17, TEnableRule::FilterConditions,
         TCheckRule::FilterActive},
        {"acBrowseCurrentList", "&Browse Current List...", "", 24, TEnableRule::BrowseCurrentList, TCheckRule::None},
        {"acSortFields", "Sort Order...", "Sort Order", 14, TEnableRule::ListCommands, TCheckRule::None},
        {"acEditLookupItemFromList", "Edit &Lookup Item...", "Edit Lookup Item", -1, TEnableRule::LookupItemFromList,
         TCheckRule::None},
        {"acExportCDValetCurrentList", "&Current List...", "", 37, TEnableRule::AlbumList, TCheckRule::None},
        {"acAlbumView", "&Album View", "Album View", 32, TEnableRule::Always, TCheckRule::AlbumView},
        {"acShowMp3Bar", "&MP3", "", -1, TEnableRule::Always, TCheckRule::BandVisible},
        {"acAssignIndex", "Re-Assign Album &Index fields...", "Re-Assign the Index fields of all Albums", -1,
         TEnableRule::Always, TCheckRule::None},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the action name to every failure inside this iteration.
        SCOPED_TRACE(c.name);
        const TActionDef* a = FindActionDef(MusicExplorerActions(), QString::fromUtf8(c.name));
        // ASSERT stops this case before a null action is dereferenced.
        ASSERT_NE(a, nullptr);
        // Captions and hints are compared as std::string so that a failure prints both texts
        // readably.
        EXPECT_EQ(a->Caption.toStdString(), c.caption);
        EXPECT_EQ(a->Hint.toStdString(), c.hint);
        EXPECT_EQ(a->Image, c.image);
        EXPECT_EQ(a->Enable, c.enable);
        EXPECT_EQ(a->Check, c.check);
    }
    // The generic explorer keeps its own captions and Ins for adding.
    const TActionDef* add = FindActionDef(GenericExplorerActions(), QStringLiteral("acAddItem"));
    ASSERT_NE(add, nullptr);
    // The generic caption "&Add Item..." differs from the music window's "&Add Album...", so the
    // music table overrides this action rather than sharing it.
    EXPECT_EQ(add->Caption, "&Add Item...");
    EXPECT_EQ(add->Shortcut, "Ins");
}

// Lists the music table's actions that have no namesake in the generic table, in table order, as
// pipe-separated rows compared with ExpectedMusicActions.
TEST(ExplorerMenus, TheMusicWindowAddsEveryActionOfItsTable)
{
    const std::vector<TActionDef>& generic = GenericExplorerActions();
    const std::vector<TActionDef>& music = MusicExplorerActions();
    // Empty hints and shortcuts print as "-" so that every row keeps seven fields.
    const auto orNone = [](const QString& text) { return text.isEmpty() ? QStringLiteral("-") : text; };
    QStringList lines;
    // Actions whose name also exists in the generic table, such as acAddItem, are skipped even
    // when the music table changes their caption; their fields are checked in the test above.
    for (const TActionDef& a : music)
        if (!FindActionDef(generic, a.Name))
            lines << QStringList{a.Name, a.Category, a.Caption, orNone(a.Hint), orNone(a.Shortcut),
                                 a.Image < 0 ? QStringLiteral("-") : QString::number(a.Image), RuleText(a)}
                         .join(QStringLiteral(" | "));
    // Negative images print as "-" in these rows, matching the table's entries without an image.
    ExpectLines(lines, ExpectedMusicActions);
    // Action names are unique, so this size check holds only if every generic action has a music
    // namesake. If the music table dropped one generic action, its size would be one short.
    EXPECT_EQ(music.size(), generic.size() + lines.size());
}

// Each pop-up menu prints as "<name>" followed by its entries at depth 1. pmFolders has no static
// entries, so its heading is the last line.
TEST(ExplorerMenus, PopupMenusOfTheMusicWindow)
{
    QStringList lines;
    for (const TMenuDef& menu : MusicExplorerPopupMenus()) {
        lines << QStringLiteral("<%1>").arg(menu.Name);
        Outline(menu.Items, 1, lines);
    }
    ExpectLines(lines, ExpectedPopupMenus);
    // Pop-up menus are found by name; an unknown name such as "pmNone" gives null rather than a
    // default menu.
    EXPECT_NE(FindPopupMenu(QStringLiteral("pmList")), nullptr);
    EXPECT_EQ(FindPopupMenu(QStringLiteral("pmNone")), nullptr);
}

// Prints every band and its buttons and compares them with ExpectedToolBands. It also checks that
// referenced actions and menus exist and that button names are unique across all bands.
TEST(ExplorerMenus, ToolBandsOfTheMusicWindow)
{
    const std::vector<TActionDef>& actions = MusicExplorerActions();
    QStringList lines;
    QSet<QString> names;
    for (const TToolBandDef& band : MusicExplorerToolBands()) {
        // The multi-argument arg() fills %1 to %4 in one pass, so a caption containing "%2" is not
        // substituted again. Only the logo band gets " (logo)".
        lines << QStringLiteral("%1 \"%2\" <%3>%4").arg(band.Name, band.Caption, band.ShowAction,
                                                      band.Logo ? QStringLiteral(" (logo)") : QString());
        // The action that shows or hides a band must exist; the View menu's Toolbar submenu offers
        // the same actions.
        EXPECT_NE(FindActionDef(actions, band.ShowAction), nullptr) << band.ShowAction.toStdString();
        for (const TToolButtonDef& b : band.Buttons) {
            // The switch covers every button kind. Folder buttons print like drop-down buttons,
            // with " (caption)" added after the name.
            switch (b.Kind) {
            case TToolButtonKind::Separator: lines << QStringLiteral("  -"); break;
            case TToolButtonKind::Action:
                lines << QStringLiteral("  %1 <%2>").arg(b.Name, b.Action);
                EXPECT_NE(FindActionDef(actions, b.Action), nullptr) << b.Action.toStdString();
                break;
            case TToolButtonKind::DropDown:
            case TToolButtonKind::FolderButton:
                // Name, marker, menu and hint fill %1 to %4 first; the image is an int and goes
                // into %5 through a second arg() call.
                lines << QStringLiteral("  %1%2 v %3 \"%4\" %5")
                             .arg(b.Name, b.Kind == TToolButtonKind::FolderButton ? QStringLiteral(" (caption)") : QString(),
                                  b.Menu, b.Hint)
                             .arg(b.Image);
                // The menu of a drop-down or folder button must be a known pop-up, for example
                // pmPrint for mbtPrint.
                EXPECT_NE(FindPopupMenu(b.Menu), nullptr) << b.Menu.toStdString();
                break;
            // A search box shows only its name and hint and refers to no action or menu.
            case TToolButtonKind::SearchBox: lines << QStringLiteral("  %1 [search box] %2").arg(b.Name, b.Hint); break;
            }
            // Separators have empty names and are skipped. Every named button, in any band, must
            // have a name not used before.
            if (!b.Name.isEmpty()) {
                EXPECT_FALSE(names.contains(b.Name)) << b.Name.toStdString();
                names.insert(b.Name);
            }
        }
    }
    // The band and button lines are compared only after the loop, so the existence checks above
    // report first.
    ExpectLines(lines, ExpectedToolBands);

    // As designed: two lines of 30 pixels, the logo at the end of the first.
    std::vector<std::pair<QString, TBandRect>> designed;
    for (const TToolBandDef& band : MusicExplorerToolBands()) {
        // Every band's designed rectangle is exactly one row high, and its right edge lies beyond
        // its left edge.
        EXPECT_EQ(band.Designed.Bottom - band.Designed.Top, ToolArea::RowHeight) << band.Name.toStdString();
        EXPECT_GT(band.Designed.Right, band.Designed.Left) << band.Name.toStdString();
        designed.emplace_back(band.Name, band.Designed);
    }
    // The first row holds the logo last, after the three bands to its left; the second row holds
    // the search, CDDB and MP3 bands.
    const std::vector<std::vector<QString>> lines2 = {{"tbFile", "tbEdit", "tbView", "imLogo"},
                                                      {"tbSearch", "tbCDDB", "tbMP3"}};
    EXPECT_EQ(BandLines(designed), lines2);
}

// BandLines groups rectangles into rows by their top edges and orders each row by left edge. A row
// height of 30 is used throughout.
TEST(ExplorerMenus, BandLinesFollowTopsThenLeftEdges)
{
    using Lines = std::vector<std::vector<QString>>;
    struct Case
    {
        const char* what;
        std::vector<std::pair<QString, TBandRect>> bands;
        Lines lines;
    };
    // TBandRect is filled as top, left, right, bottom. r(0, 90) is therefore 50 wide and 30 high,
    // spanning x 90 to 140.
    const auto r = [](int top, int left) { return TBandRect{top, left, left + 50, top + 30}; };
    // The threshold lies at half a row. Tops 14 apart join one line and 15 apart split, so rows
    // measured at 0 and 62 still form two lines. Equal rectangles keep their input order, negative
    // tops come first, and no bands give no lines.
    const Case cases[] = {
        {"one line, by left edge", {{"a", r(0, 200)}, {"b", r(0, 0)}, {"c", r(0, 90)}}, {{"b", "c", "a"}}},
        {"rows in any order", {{"a", r(30, 0)}, {"b", r(0, 0)}, {"c", r(60, 0)}}, {{"b"}, {"a"}, {"c"}}},
        {"measured rows of uneven height", {{"a", r(0, 0)}, {"b", r(62, 0)}, {"c", r(62, 100)}, {"d", r(0, 60)}},
         {{"a", "d"}, {"b", "c"}}},
        {"less than half a row apart: one line", {{"a", r(0, 0)}, {"b", r(14, 60)}}, {{"a", "b"}}},
        {"half a row apart: two lines", {{"a", r(0, 0)}, {"b", r(15, 60)}}, {{"a"}, {"b"}}},
        {"equal places keep their order", {{"a", r(0, 0)}, {"b", r(0, 0)}}, {{"a", "b"}}},
        {"hand-written negative values", {{"a", r(0, 0)}, {"b", r(-40, 0)}}, {{"b"}, {"a"}}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole nested vector is compared, so both the split into lines and the order within
        // each line must match.
        EXPECT_EQ(BandLines(c.bands), c.lines);
    }
}

// Band state lives in a settings file under "fmMain\<band>". Values that are not stored come from
// the designed rectangle, and visibility defaults to shown.
TEST(ExplorerMenus, BandStateRoundTripsAndMissingValuesAreTheDesignedOnes)
{
    TTempFolder folder;
    const QString path = folder.Path(QStringLiteral("bands.ini"));
    // Designed place as top 30, left 120, right 260, bottom 60.
    const TBandRect designed{30, 120, 260, 60};
    {
        // The first store lives in its own scope, so it has ended before a second store opens the
        // same path below.
        TSettingsStore store(path);
        // Nothing stored: the designed place, shown.
        EXPECT_EQ(ReadBandState(store, QStringLiteral("tbEdit"), designed), (TBandState{designed, true}));
        // Only some values: the others as designed.
        store.WriteInteger(QStringLiteral("fmMain\\tbEdit"), QStringLiteral("Left"), 7);
        store.WriteBool(QStringLiteral("fmMain\\tbEdit"), QStringLiteral("Visible"), false);
        // Only Left and Visible change; top 30, right 260 and bottom 60 stay as designed.
        EXPECT_EQ(ReadBandState(store, QStringLiteral("tbEdit"), designed), (TBandState{{30, 7, 260, 60}, false}));
        // tbSearch gets a full state of its own, which the reread store below must return
        // unchanged.
        WriteBandState(store, QStringLiteral("tbSearch"), {{62, 0, 95, 92}, false});
    }
    TSettingsStore reread(path);
    EXPECT_EQ(ReadBandState(reread, QStringLiteral("tbSearch"), designed), (TBandState{{62, 0, 95, 92}, false}));
    // The sort makes the comparison independent of the order in which the store lists keys.
    // Exactly the four edges and Visible are written, nothing more.
    QStringList keys = reread.KeyNames(QStringLiteral("fmMain\\tbSearch"));
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"Bottom", "Left", "Right", "Top", "Visible"}));
}

// ---------------------------------------------------------------- folder menus

namespace {

// Adds helpers that turn the view's folder menu entries into comparable strings.
struct FolderMenusFixture : ExplorerViewFixture
{
    // The entries as "caption|hint|image|tag", "*" before the checked one, "-" for the separator.
    QStringList Entries() const
    {
        // FolderMenuEntries is asked afresh on each call, so the output follows the view's current
        // level and folder field.
        QStringList out;
        for (const TFolderMenuEntry& e : FolderMenuEntries(view))
            out << (e.Separator ? QStringLiteral("-")
                                : QStringLiteral("%1%2|%3|%4|%5")
                                      .arg(e.Checked ? "*" : "", e.Caption, e.Hint)
                                      .arg(e.Image)
                                      .arg(e.Tag));
        return out;
    }
    // Builds the expected string for an ordinary field entry: caption and hint both the field
    // name, image 8, and tag the field identifier. Entry(Genre, "Genre") gives "Genre|Genre|8|"
    // followed by Genre's identifier.
    static QString Entry(int id, const char* name)
    {
        return QStringLiteral("%1|%1|8|%2").arg(QString::fromUtf8(name)).arg(id);
    }
};

} // namespace

TEST_F(FolderMenusFixture, EntriesAreTheLookupFieldsOfTheViewsLevelInCatalogueOrder)
{
    using namespace MusicField;
    // "No Folders" with tag 0 comes first, then the separator, then one entry per album-level
    // lookup field, with the view's current field, Artist, marked "*".
    const QStringList albumFields = {"No Folders|No Folders|9|0", "-", Entry(Year, "Year"),
                                     "*" + Entry(Artist, "Artist/Composer"), Entry(Conductor, "Conductor"),
                                     Entry(Orchestra, "Orchestra"), Entry(Format, "Format"), Entry(Label, "Label"),
                                     Entry(Studio, "Studio"), Entry(Producer, "Producer"),
                                     Entry(Engineer, "Engineer"), Entry(Genre, "Genre"), Entry(Store, "Store"),
                                     Entry(Owner, "Owner"), Entry(AlbumLookup1, "Album Lookup1"),
                                     Entry(AlbumLookup2, "Album Lookup2"), Entry(Status, "Status"),
                                     Entry(LoanedTo, "Loaned To"), Entry(MediaCondition, "Media Condition"),
                                     Entry(SleeveCondition, "Sleeve Condition")};
    const QStringList entries = Entries();
    // Catalogue order: compare the set and then the order of identifiers.
    QStringList sorted = entries.mid(2), expectedSorted = albumFields.mid(2);
    sorted.sort();
    expectedSorted.sort();
    EXPECT_EQ(sorted, expectedSorted);
    EXPECT_EQ(entries.mid(0, 2), albumFields.mid(0, 2));
    // Positions must rise strictly, so two entries out of catalogue order, or the same field
    // twice, fail.
    int previousPosition = -1;
    const TGlobalDataFieldList* catalogue = FieldCatalogue();
    for (const TFolderMenuEntry& e : FolderMenuEntries(view)) {
        // Tag 0 belongs to the "No Folders" entry, which has no catalogue field.
        if (e.Tag == 0)
            continue;
        int position = 0;
        // This linear search assumes every non-zero tag is the ID of some catalogue field; the set
        // comparison above makes sure of that.
        while (catalogue->Field(position)->ID != e.Tag)
            ++position;
        EXPECT_GT(position, previousPosition) << e.Caption.toStdString();
        previousPosition = position;
    }
    // The folder button caption names the current field after "Folders: ", and its image matches
    // the one used by field entries.
    EXPECT_EQ(FolderButtonCaption(view), "Folders: Artist/Composer");
    EXPECT_EQ(FolderButtonImage(view), 8);

    // Track view offers the track fields: the songwriter, not the format.
    view.SetViewLevel(LevelTrack);
    // The entries are joined so each expected entry can be checked with one substring test; the
    // tag inside each entry keeps fields with similar captions apart.
    const QString joined = Entries().join(u'\n');
    EXPECT_TRUE(joined.contains(Entry(Songwriter, "Songwriter")));
    EXPECT_FALSE(joined.contains(Entry(Format, "Format")));
    EXPECT_FALSE(joined.contains(Entry(AlbumLookup1, "Album Lookup1")));
}

// ChooseFolderField returns whether the view's folder field changed. Each case starts from the
// field left by the one before it.
TEST_F(FolderMenusFixture, ChoosingAnEntrySetsTheFolderFieldOfTheView)
{
    using namespace MusicField;
    // A folder is selected first, so that a change of field can be seen moving the selection back
    // to the root.
    Select(Folder(beatles));
    struct Case
    {
        const char* what;
        int tag;
        bool changed;
        QString button;
    };
    // The order matters. 999 names no field and Songwriter is track-only, so both leave the field
    // unchanged, and choosing 0 twice changes only the first time.
    const Case cases[] = {
        {"the current field changes nothing", Artist, false, "Folders: Artist/Composer"},
        {"another field", Genre, true, "Folders: Genre"},
        {"an unknown identifier", 999, false, "Folders: Genre"},
        {"no folders", 0, true, "No Folders"},
        {"no folders again", 0, false, "No Folders"},
        {"a field of another level", Songwriter, false, "No Folders"},
        {"back to the artists", Artist, true, "Folders: Artist/Composer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChooseFolderField(view, c.tag), c.changed);
        EXPECT_EQ(FolderButtonCaption(view), c.button);
        // Every real change rebuilds the tree with the root selected; refused choices leave the
        // selection alone.
        if (c.changed) {
            EXPECT_EQ(view.SelectedNode(), view.RootNode());
        }
    }
    // Image 8 for a field and 9 for no folders match the images of the corresponding menu entries.
    EXPECT_EQ(FolderButtonImage(view), 8);
    // The field is already "No Folders" after the last case, so this call changes nothing.
    ChooseFolderField(view, 0);
    EXPECT_EQ(FolderButtonImage(view), 9);
    // Without folders the root lists the albums by their "title - artist" captions in caption
    // order. The album without artist shows its title alone.
    EXPECT_EQ(Captions(view.RootNode()), (QStringList{"Arrival - Abba", "Abbey Road - Beatles", "Disraeli Gears - Cream", "Unknown Tapes"}));
    // The choice belongs to album view; track view keeps its own.
    EXPECT_EQ(view.AlbumFolderField, nullptr);
    EXPECT_NE(view.TrackFolderField, nullptr);
}
