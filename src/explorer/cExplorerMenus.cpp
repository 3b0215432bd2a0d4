/*
 * Holds the explorer's fixed tables of actions, the menu bar, the pop-up menus and the tool bands.
 * Each table is built on first use into a function-local static. The music actions start from a
 * copy of the generic ones, rename some and append their own. Menus and buttons name actions by
 * string, so an entry finds its caption and translation only when the name matches an action.
 * Texts are kept untranslated and translated when shown, in a context picked by the menu that
 * shows them. Band positions start from a layout computed from button widths and are kept per band
 * in the settings store; BandLines sorts saved rectangles back into lines, and RuleHolds maps each
 * action's enable and check rule onto a field of TActionStates.
 */
#include "explorer/cExplorerMenus.h"

#include "explorer/cExplorerCommands.h"
#include "explorer/cExplorerView.h"
#include "platform/cSettingsStore.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace {

using E = TEnableRule;
using C = TCheckRule;

std::vector<TActionDef> BuildGenericActions()
{
    // Each entry gives name, category, caption, hint and shortcut, then optionally a number, an
    // enable rule and a check rule; entries that stop early keep the struct's defaults. The
    // category picks the translation context through ActionText, so each QT_TRANSLATE_NOOP context
    // here must be the category plus "Menu" ("File" with "FileMenu"), or the text stays
    // untranslated. acShowAll has an empty caption and only a hint. The two lookup item actions
    // share a caption but read different rules. Each of the five band toggles carries
    // C::BandVisible, which RuleHolds always answers false.
    return {
        {"acNew", "File", QT_TRANSLATE_NOOP("FileMenu", "&New..."), QT_TRANSLATE_NOOP("FileMenu", "New Collection"),
         "Ctrl+N", 0},
        {"acOpen", "File", QT_TRANSLATE_NOOP("FileMenu", "&Open..."), QT_TRANSLATE_NOOP("FileMenu", "Open Collection"),
         "Ctrl+O", 1},
        {"acSave", "File", QT_TRANSLATE_NOOP("FileMenu", "&Save"), QT_TRANSLATE_NOOP("FileMenu", "Save Collection"),
         "Ctrl+S", 2},
        {"acSaveAs", "File", QT_TRANSLATE_NOOP("FileMenu", "Save &As..."),
         QT_TRANSLATE_NOOP("FileMenu", "Save Collection As..."), ""},
        {"acRestoreBackup", "File", QT_TRANSLATE_NOOP("FileMenu", "Restore from &Backup..."),
         QT_TRANSLATE_NOOP("FileMenu", "Restore the Collection from a Backup Copy"), ""},
        {"acPrefs", "File", QT_TRANSLATE_NOOP("FileMenu", "Pre&ferences..."),
         QT_TRANSLATE_NOOP("FileMenu", "Preferences"), ""},
        {"acStats", "File", QT_TRANSLATE_NOOP("FileMenu", "S&tatistics"), QT_TRANSLATE_NOOP("FileMenu", "Statistics"),
         "", 25},
        {"acExit", "File", QT_TRANSLATE_NOOP("FileMenu", "E&xit"), "", "Ctrl+Q"},
        {"acUndo", "Edit", QT_TRANSLATE_NOOP("EditMenu", "&Undo"),
         QT_TRANSLATE_NOOP("EditMenu", "Undo the Last Change"), "Ctrl+Z", -1, E::Undo},
        {"acRedo", "Edit", QT_TRANSLATE_NOOP("EditMenu", "&Redo"),
         QT_TRANSLATE_NOOP("EditMenu", "Redo the Change Undone"), "Ctrl+Y; Ctrl+Shift+Z", -1, E::Redo},
        {"acAddItem", "Edit", QT_TRANSLATE_NOOP("EditMenu", "&Add Item..."),
         QT_TRANSLATE_NOOP("EditMenu", "Add New Item"), "Ins", 3},
        {"acEditItem", "Edit", QT_TRANSLATE_NOOP("EditMenu", "&Edit Item..."),
         QT_TRANSLATE_NOOP("EditMenu", "Edit Selected Item"), "Enter", 4, E::CurrentItem},
        {"acDuplicateItem", "Edit", QT_TRANSLATE_NOOP("EditMenu", "&Duplicate Item..."),
         QT_TRANSLATE_NOOP("EditMenu", "Duplicate Selected Item"), "Ctrl+Ins", 5, E::CurrentItem},
        {"acRemoveItem", "Edit", QT_TRANSLATE_NOOP("EditMenu", "&Remove Item..."),
         QT_TRANSLATE_NOOP("EditMenu", "Remove Selected Item"), "Del", 6, E::CurrentItem},
        {"acEditLookupLists", "Edit", QT_TRANSLATE_NOOP("EditMenu", "Edit &Lookup Lists..."),
         QT_TRANSLATE_NOOP("EditMenu", "Edit Lookup Lists"), "", 7},
        {"acEditLookupItemFromTree", "Edit", QT_TRANSLATE_NOOP("EditMenu", "Edit &Lookup Item..."),
         QT_TRANSLATE_NOOP("EditMenu", "Edit Lookup Item"), "", -1, E::LookupItemFromTree},
        {"acEditLookupItemFromList", "Edit", QT_TRANSLATE_NOOP("EditMenu", "Edit &Lookup Item..."),
         QT_TRANSLATE_NOOP("EditMenu", "Edit Lookup Item"), "", -1, E::LookupItemFromList},
        {"acFieldDefaults", "Edit", QT_TRANSLATE_NOOP("EditMenu", "&Field Defaults..."),
         QT_TRANSLATE_NOOP("EditMenu", "Change Default Field Values"), ""},
        {"acFieldNames", "Edit", QT_TRANSLATE_NOOP("EditMenu", "Field &Names..."),
         QT_TRANSLATE_NOOP("EditMenu", "Change Field Names"), ""},
        {"acAssignIndex", "Edit", QT_TRANSLATE_NOOP("EditMenu", "Re-Assign &Index fields..."),
         QT_TRANSLATE_NOOP("EditMenu", "Re-Assign the Index fields of all items"), ""},
        {"acUp", "View", QT_TRANSLATE_NOOP("ViewMenu", "Up"), QT_TRANSLATE_NOOP("ViewMenu", "Up"), "Backspace; Alt+Up",
         10, E::Up},
        {"acRefresh", "View", QT_TRANSLATE_NOOP("ViewMenu", "&Refresh"), QT_TRANSLATE_NOOP("ViewMenu", "Refresh"), "F5",
         22},
        {"acIconView", "View", QT_TRANSLATE_NOOP("ViewMenu", "&Icons/Thumbnails"),
         QT_TRANSLATE_NOOP("ViewMenu", "Icons/Thumbnails"), "", 11, E::Always, C::IconView},
        {"acListView", "View", QT_TRANSLATE_NOOP("ViewMenu", "&Details"), QT_TRANSLATE_NOOP("ViewMenu", "Details"), "",
         12, E::Always, C::ListView},
        {"acColumnFields", "View", QT_TRANSLATE_NOOP("ViewMenu", "&Columns..."),
         QT_TRANSLATE_NOOP("ViewMenu", "Columns"), "", 13, E::ListCommands},
        {"acSortFields", "View", QT_TRANSLATE_NOOP("ViewMenu", "Sort Order..."),
         QT_TRANSLATE_NOOP("ViewMenu", "Sort Order"), "", 14, E::ListCommands},
        {"acShowAll", "View", "", QT_TRANSLATE_NOOP("ViewMenu", "Show Empty Folders"), "", 26, E::FolderField,
         C::ShowEmptyFolders},
        {"acBrowseCurrentList", "View", QT_TRANSLATE_NOOP("ViewMenu", "&Browse Current List..."), "", "", 24,
         E::BrowseCurrentList},
        {"acEditFilter", "Search", QT_TRANSLATE_NOOP("SearchMenu", "Set &Filter..."),
         QT_TRANSLATE_NOOP("SearchMenu", "Set Filter"), "", 16},
        {"acEnableFilter", "Search", QT_TRANSLATE_NOOP("SearchMenu", "Filter &On/Off"),
         QT_TRANSLATE_NOOP("SearchMenu", "Filter On/Off"), "", 17, E::FilterConditions, C::FilterActive},
        {"acPrintListReportofCurrentList", "Print", QT_TRANSLATE_NOOP("PrintMenu", "Current &List..."),
         QT_TRANSLATE_NOOP("PrintMenu", "Print List Report of Current List"), "", 15, E::ListCommands},
        {"acPrintListReportofCollection", "Print", QT_TRANSLATE_NOOP("PrintMenu", "&Entire Collection..."),
         QT_TRANSLATE_NOOP("PrintMenu", "Print List Report of Entire Collection..."), "", 15},
        {"acExportAsciiCurrentList", "ImportExport", QT_TRANSLATE_NOOP("ImportExportMenu", "&Current List..."), "", "",
         20, E::ListCommands},
        {"acExportAsciiAllItems", "ImportExport", QT_TRANSLATE_NOOP("ImportExportMenu", "All &Items..."), "", "", 20},
        {"acExportHtmlCurrentList", "ImportExport", QT_TRANSLATE_NOOP("ImportExportMenu", "&Current List..."), "", "",
         21, E::ListCommands},
        {"acExportHtmlAllItems", "ImportExport", QT_TRANSLATE_NOOP("ImportExportMenu", "All &Items..."), "", "", 21},
        {"acImportOtherCollection", "ImportExport", QT_TRANSLATE_NOOP("ImportExportMenu", "Other &Collection..."),
         QT_TRANSLATE_NOOP("ImportExportMenu", "Import Other Collection"), ""},
        {"acShowFileBar", "Toolbar", QT_TRANSLATE_NOOP("ToolbarMenu", "&File"), "", "", -1, E::Always, C::BandVisible},
        {"acShowEditBar", "Toolbar", QT_TRANSLATE_NOOP("ToolbarMenu", "&Edit"), "", "", -1, E::Always, C::BandVisible},
        {"acShowViewBar", "Toolbar", QT_TRANSLATE_NOOP("ToolbarMenu", "&View"), "", "", -1, E::Always, C::BandVisible},
        {"acShowSearchBar", "Toolbar", QT_TRANSLATE_NOOP("ToolbarMenu", "&Search"), "", "", -1, E::Always,
         C::BandVisible},
        {"acShowLogo", "Toolbar", QT_TRANSLATE_NOOP("ToolbarMenu", "&Logo"), "", "", -1, E::Always, C::BandVisible},
        {"acResetToolbar", "Toolbar", QT_TRANSLATE_NOOP("ToolbarMenu", "&Reset Toolbar"),
         QT_TRANSLATE_NOOP("ToolbarMenu", "Reset Default Toolbar"), ""},
        {"acManual", "Help", QT_TRANSLATE_NOOP("HelpMenu", "&Manual"),
         QT_TRANSLATE_NOOP("HelpMenu", "Open the manual in your browser"), "F1", 23},
        {"acFAQ", "Help", QT_TRANSLATE_NOOP("HelpMenu", "&Frequently Asked Questions"),
         QT_TRANSLATE_NOOP("HelpMenu", "Open the FAQ list in your browser"), ""},
        {"acAbout", "Help", QT_TRANSLATE_NOOP("HelpMenu", "&About..."), "", ""},
    };
}

std::vector<TActionDef> BuildMusicActions()
{
    // A copy, since the generic table is a const static; the renames below change only the music
    // table.
    std::vector<TActionDef> actions = GenericExplorerActions();
    // Finds an action by name, sets its caption and, when hint is not null, its hint, then returns
    // the action so a caller can change more, as with the shortcut below. Each name passed in
    // exists in the generic table.
    const auto with = [&actions](const char *name, const char *caption, const char *hint) -> TActionDef & {
        auto it = std::find_if(actions.begin(), actions.end(), [name](const TActionDef &a) { return a.Name == name; });
        it->Caption = QString::fromUtf8(caption);
        if (hint)
            it->Hint = QString::fromUtf8(hint);
        return *it;
    };
    // Ins adds an album from the CD in the drive here.
    with("acAddItem", QT_TRANSLATE_NOOP("EditMenu", "&Add Album..."), QT_TRANSLATE_NOOP("EditMenu", "Add New Album"))
        .Shortcut = QStringLiteral("Shift+Ins");
    with("acEditItem", QT_TRANSLATE_NOOP("EditMenu", "&Edit Album..."),
         QT_TRANSLATE_NOOP("EditMenu", "Edit Selected Album"));
    with("acDuplicateItem", QT_TRANSLATE_NOOP("EditMenu", "&Duplicate Album..."),
         QT_TRANSLATE_NOOP("EditMenu", "Duplicate Selected Album"));
    with("acRemoveItem", QT_TRANSLATE_NOOP("EditMenu", "&Remove Album..."),
         QT_TRANSLATE_NOOP("EditMenu", "Remove Selected Album"));
    with("acAssignIndex", QT_TRANSLATE_NOOP("EditMenu", "Re-Assign Album &Index fields..."),
         QT_TRANSLATE_NOOP("EditMenu", "Re-Assign the Index fields of all Albums"));
    // nullptr keeps the generic hint of both print actions.
    with("acPrintListReportofCurrentList", QT_TRANSLATE_NOOP("PrintMenu", "List Report of Current &List..."), nullptr);
    with("acPrintListReportofCollection", QT_TRANSLATE_NOOP("PrintMenu", "List Report of &All Albums..."), nullptr);

    // Appended after every generic action, and none of these names occurs in the generic table, so
    // FindActionDef finds each one under a single name. The report, export and lending entries use
    // E::AlbumList or E::CurrentItem where they need a list of albums or a selection. Captions
    // here use the contexts of their own categories ("CDDB" with "CDDBMenu", "Loans" with
    // "LoansMenu"), as ActionText needs.
    const std::vector<TActionDef> own = {
        {"acAlbumView", "View", QT_TRANSLATE_NOOP("ViewMenu", "&Album View"),
         QT_TRANSLATE_NOOP("ViewMenu", "Album View"), "", 32, E::Always, C::AlbumView},
        {"acTrackView", "View", QT_TRANSLATE_NOOP("ViewMenu", "&Track View"),
         QT_TRANSLATE_NOOP("ViewMenu", "Track View"), "", 33, E::Always, C::TrackView},
        {"acAddAlbumByScanningQuerying", "CDDB",
         QT_TRANSLATE_NOOP("CDDBMenu", "&Add Album by Scanning and Querying..."),
         QT_TRANSLATE_NOOP("CDDBMenu", "Add New Album By Scanning and Querying the CDDB"), "Ins", 27},
        {"acAddAlbumFromWeb", "File", QT_TRANSLATE_NOOP("FileMenu", "Add Album from the &Web..."),
         QT_TRANSLATE_NOOP("FileMenu", "Add New Album by Barcode, Catalogue Number or Name from MusicBrainz"), "", 39},
        {"acAddAlbumsByBarcodes", "File", QT_TRANSLATE_NOOP("FileMenu", "Add Albums from a Stack of Bar&codes..."),
         QT_TRANSLATE_NOOP("FileMenu", "Look up Many Barcodes in MusicBrainz at once and Add the Albums Chosen"), "",
         39},
        {"acBatchScanQuery", "CDDB", QT_TRANSLATE_NOOP("CDDBMenu", "&Batch Scanning and Querying..."),
         QT_TRANSLATE_NOOP("CDDBMenu", "Batch Scanning and Querying"), "", 30},
        {"acCddbSubmit", "CDDB", QT_TRANSLATE_NOOP("CDDBMenu", "&Submit Current Album..."),
         QT_TRANSLATE_NOOP("CDDBMenu", "Submit Current Album to CDDB"), "", 28},
        {"acStartDefaultCdPlayer", "CDDB", QT_TRANSLATE_NOOP("CDDBMenu", "Start CD &Player"),
         QT_TRANSLATE_NOOP("CDDBMenu", "Start CD Player"), "", 31},
        {"acCddbSettings", "CDDB", QT_TRANSLATE_NOOP("CDDBMenu", "S&ettings..."),
         QT_TRANSLATE_NOOP("CDDBMenu", "CDDB Settings"), "", 29},
        {"acCddbStatus", "CDDB", QT_TRANSLATE_NOOP("CDDBMenu", "CDDB Server Status..."),
         QT_TRANSLATE_NOOP("CDDBMenu", "Show Cddb Server Status"), "", 39},
        {"acCddbWebsite", "CDDB", QT_TRANSLATE_NOOP("CDDBMenu", "CDDB The #1 CD Info Source..."),
         QT_TRANSLATE_NOOP("CDDBMenu", "Go to CDDB Website"), "", 39},
        {"acAboutCddbControl", "CDDB", QT_TRANSLATE_NOOP("CDDBMenu", "About..."),
         QT_TRANSLATE_NOOP("CDDBMenu", "About CDDB Control"), "", 39},
        {"acUpdateCddbControl", "CDDB", QT_TRANSLATE_NOOP("CDDBMenu", "Check for update..."), "", "", 39},
        {"acMp3Explorer", "MP3", QT_TRANSLATE_NOOP("MP3Menu", "&MP3 Explorer (Audio Folders)..."),
         QT_TRANSLATE_NOOP(
             "MP3Menu",
             "Make Albums of Folders of Audio Files: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF"),
         "", 34},
        {"acImportAudioFolders", "ImportExport",
         QT_TRANSLATE_NOOP("ImportExportMenu", "&Audio Folders (MP3, FLAC, Ogg, Opus, M4A...)..."),
         QT_TRANSLATE_NOOP(
             "ImportExportMenu",
             "Make Albums of Folders of Audio Files: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF"),
         "", 34},
        {"acPlayAudioFile", "MP3", QT_TRANSLATE_NOOP("MP3Menu", "&Play Audio File"),
         QT_TRANSLATE_NOOP("MP3Menu", "Play Audio File Associated with Current Track"), "", 35},
        {"acFindCdByScanning", "Search", QT_TRANSLATE_NOOP("SearchMenu", "Find &CD By Scanning..."),
         QT_TRANSLATE_NOOP("SearchMenu", "Find a CD by scanning by placing it in your CD-ROM drive"), "", 38},
        {"acPrintAlbumReportOfCurrentList", "Print", QT_TRANSLATE_NOOP("PrintMenu", "Album Report of Current &List..."),
         QT_TRANSLATE_NOOP("PrintMenu", "Print Album Report of Current List..."), "", 15, E::AlbumList},
        {"acPrintAlbumReportOfCollection", "Print", QT_TRANSLATE_NOOP("PrintMenu", "Album Report of &All Albums..."),
         QT_TRANSLATE_NOOP("PrintMenu", "Print Album Report of All Albums..."), "", 15},
        {"acPrintAlbumReportOfCurrentAlbum", "Print",
         QT_TRANSLATE_NOOP("PrintMenu", "Album Report of &Selected Album..."),
         QT_TRANSLATE_NOOP("PrintMenu", "Print Album Report of Selected Album..."), "", 15, E::CurrentItem},
        {"acImportCDplayer", "ImportExport", QT_TRANSLATE_NOOP("ImportExportMenu", "&CDPLAYER.INI..."), "", "", 36},
        {"acExportCDplayerCurrentList", "ImportExport", QT_TRANSLATE_NOOP("ImportExportMenu", "&Current List..."), "",
         "", 36, E::AlbumList},
        {"acExportCDplayerAllAlbums", "ImportExport", QT_TRANSLATE_NOOP("ImportExportMenu", "&All Albums..."), "", "",
         36},
        {"acImportCDValet", "ImportExport", QT_TRANSLATE_NOOP("ImportExportMenu", "CD&Valet..."), "", "", 37},
        {"acImportDiscogs", "ImportExport", QT_TRANSLATE_NOOP("ImportExportMenu", "&Discogs Collection (CSV)..."),
         QT_TRANSLATE_NOOP("ImportExportMenu", "Import a Discogs Collection Export"), ""},
        {"acImportSpreadsheet", "ImportExport", QT_TRANSLATE_NOOP("ImportExportMenu", "&Spreadsheet..."),
         QT_TRANSLATE_NOOP("ImportExportMenu", "Import Albums from a Spreadsheet (CSV, TSV, ODS, XLSX)"), ""},
        {"acImportTellico", "ImportExport", QT_TRANSLATE_NOOP("ImportExportMenu", "&Tellico Collection..."),
         QT_TRANSLATE_NOOP("ImportExportMenu", "Import a Tellico Music Collection"), ""},
        {"acImportGcstar", "ImportExport", QT_TRANSLATE_NOOP("ImportExportMenu", "&GCstar Collection..."),
         QT_TRANSLATE_NOOP("ImportExportMenu", "Import a GCstar Music Collection"), ""},
        {"acCompleteFromMusicBrainz", "ImportExport",
         QT_TRANSLATE_NOOP("ImportExportMenu", "Complete from &MusicBrainz..."),
         QT_TRANSLATE_NOOP("ImportExportMenu", "Complete the Albums Imported from Discogs from MusicBrainz"), ""},
        {"acExportCDValetCurrentList", "ImportExport", QT_TRANSLATE_NOOP("ImportExportMenu", "&Current List..."), "",
         "", 37, E::AlbumList},
        {"acExportCDValetAllAlbums", "ImportExport", QT_TRANSLATE_NOOP("ImportExportMenu", "&All Albums..."), "", "",
         37},
        {"acExportAsciiAllTracks", "ImportExport", QT_TRANSLATE_NOOP("ImportExportMenu", "All &Tracks..."), "", "", 20},
        {"acExportHtmlAllTracks", "ImportExport", QT_TRANSLATE_NOOP("ImportExportMenu", "All &Tracks..."), "", "", 21},
        {"acExportPocketCatalogue", "ImportExport", QT_TRANSLATE_NOOP("ImportExportMenu", "&Pocket Catalogue (Web)..."),
         QT_TRANSLATE_NOOP("ImportExportMenu", "Export the Albums as a Web Page for a Phone"), ""},
        {"acRepairCoverThumbnails", "File", QT_TRANSLATE_NOOP("FileMenu", "Repair Cover Thumbnails..."),
         QT_TRANSLATE_NOOP("FileMenu", "Repair Cover Thumnails"), ""},
        {"acShowCddbBar", "Toolbar", QT_TRANSLATE_NOOP("ToolbarMenu", "&CDDB"), "", "", -1, E::Always, C::BandVisible},
        {"acShowMp3Bar", "Toolbar", QT_TRANSLATE_NOOP("ToolbarMenu", "&MP3"), "", "", -1, E::Always, C::BandVisible},
        // Lending: on the selected albums (Lend only when one of them is not on
        // loan, Return only when one of them is).
        {"acLend", "Loans", QT_TRANSLATE_NOOP("LoansMenu", "&Lend..."),
         QT_TRANSLATE_NOOP("LoansMenu", "Lend the Selected Albums"), "Ctrl+L", -1, E::CurrentItem},
        {"acReturn", "Loans", QT_TRANSLATE_NOOP("LoansMenu", "&Return"),
         QT_TRANSLATE_NOOP("LoansMenu", "Take Back the Selected Albums from Loan"), "Ctrl+Shift+L", -1, E::CurrentItem},
        {"acLoansList", "Loans", QT_TRANSLATE_NOOP("LoansMenu", "&Print Loans List..."),
         QT_TRANSLATE_NOOP("LoansMenu", "Print the Albums on Loan, Overdue First"), "", 15},
        {"acFilterOnLoan", "Search", QT_TRANSLATE_NOOP("SearchMenu", "On &Loan"),
         QT_TRANSLATE_NOOP("SearchMenu", "Show the Albums on Loan"), ""},
        {"acFilterOverdue", "Search", QT_TRANSLATE_NOOP("SearchMenu", "&Overdue"),
         QT_TRANSLATE_NOOP("SearchMenu", "Show the Albums past Their Due Date"), ""},
        {"acFilterWanted", "Search", QT_TRANSLATE_NOOP("SearchMenu", "&Wanted"),
         QT_TRANSLATE_NOOP("SearchMenu", "Show the Wanted Albums"), ""},
    };
    // Generic actions keep their order first, with the music ones after them.
    actions.insert(actions.end(), own.begin(), own.end());
    return actions;
}

// An entry naming an action. An empty caption makes EntryText and MenuCaption use the action's own
// caption; a given one replaces it in this menu only and is translated in the action's context, so
// it must be marked with that context.
TMenuDef Act(const char* name, const char* caption = "")
{
    TMenuDef entry;
    entry.Name = QString::fromUtf8(name);
    entry.Caption = QString::fromUtf8(caption);
    return entry;
}

TMenuDef Sep()
{
    // Every field at its default, so its name matches no action and EntryText gives it no text;
    // the tables place it between groups.
    return {};
}

TMenuDef Sub(const char* name, const char* caption, int image, std::vector<TMenuDef> items)
{
    // A submenu entry: true sets the flag that EntryText and MenuCaption test first, and the items
    // are moved in.
    return {QString::fromUtf8(name), QString::fromUtf8(caption), image, true, std::move(items)};
}

// The bands to show or hide and the reset: the View menu's "T&oolbar" and the tool area's own menu.
std::vector<TMenuDef> ToolbarMenuItems()
{
    return {Act("acShowFileBar"), Act("acShowEditBar"), Act("acShowViewBar"), Act("acShowSearchBar"),
            Act("acShowCddbBar"), Act("acShowMp3Bar"), Act("acShowLogo"), Sep(), Act("acResetToolbar")};
}

std::vector<TMenuDef> BuildMusicMenuBar()
{
    // Entries name actions only; captions come from the action table unless an Act gives its own,
    // as for acNew, acStats and both All Albums exports, each marked in its action's context.
    // Every submenu name used here has a context in EntryText's holders table, which must grow
    // with any new submenu or its caption stays untranslated. miFolders is given no entries. The
    // Print submenu lists the same actions as pmPrint.
    return {
        Sub("miFile", QT_TRANSLATE_NOOP("MenuBar", "&File"), -1,
            {Act("acNew", QT_TRANSLATE_NOOP("FileMenu", "&New")),
             Act("acOpen"),
             Act("acSave"),
             Act("acSaveAs"),
             Act("acRestoreBackup"),
             Sep(),
             Act("acAddAlbumFromWeb"),
             Act("acAddAlbumsByBarcodes"),
             Sep(),
             Sub("miPrint", QT_TRANSLATE_NOOP("FileMenu", "&Print"), 15,
                 {Act("acPrintListReportofCurrentList"), Act("acPrintListReportofCollection"), Sep(),
                  Act("acPrintAlbumReportOfCurrentList"), Act("acPrintAlbumReportOfCollection"),
                  Act("acPrintAlbumReportOfCurrentAlbum")}),
             Sep(),
             Sub("miImportFrom", QT_TRANSLATE_NOOP("FileMenu", "&Import From"), 18,
                 {Act("acImportAudioFolders"), Act("acImportSpreadsheet"), Act("acImportTellico"),
                  Act("acImportGcstar"), Act("acImportCDplayer"), Act("acImportCDValet"), Act("acImportDiscogs"),
                  Act("acCompleteFromMusicBrainz"), Act("acImportOtherCollection")}),
             Sub("miExportTo", QT_TRANSLATE_NOOP("FileMenu", "&Export To"), 19,
                 {Sub("miExportCDplayer", QT_TRANSLATE_NOOP("ImportExportMenu", "&CDPLAYER.INI..."), -1,
                      {Act("acExportCDplayerCurrentList"), Act("acExportCDplayerAllAlbums")}),
                  Sub("miExportCDValet", QT_TRANSLATE_NOOP("ImportExportMenu", "CD&Valet..."), -1,
                      {Act("acExportCDValetCurrentList"), Act("acExportCDValetAllAlbums")}),
                  Sub("miExportAscii", QT_TRANSLATE_NOOP("ImportExportMenu", "&ASCII"), 20,
                      {Act("acExportAsciiCurrentList"),
                       Act("acExportAsciiAllItems", QT_TRANSLATE_NOOP("ImportExportMenu", "All &Albums...")),
                       Act("acExportAsciiAllTracks")}),
                  Sub("miExportHtml", QT_TRANSLATE_NOOP("ImportExportMenu", "&HTML"), 21,
                      {Act("acExportHtmlCurrentList"),
                       Act("acExportHtmlAllItems", QT_TRANSLATE_NOOP("ImportExportMenu", "All &Albums...")),
                       Act("acExportHtmlAllTracks")}),
                  Sep(), Act("acExportPocketCatalogue")}),
             Sep(),
             Act("acRepairCoverThumbnails"),
             Sep(),
             Act("acPrefs"),
             Act("acStats", QT_TRANSLATE_NOOP("FileMenu", "S&tatistics...")),
             Sep(),
             Act("acExit")}),
        Sub("miEdit", QT_TRANSLATE_NOOP("MenuBar", "&Edit"), -1,
            {Act("acUndo"), Act("acRedo"), Sep(), Act("acAddItem"), Act("acEditItem"), Act("acDuplicateItem"),
             Act("acRemoveItem"), Sep(), Act("acEditLookupLists"), Sep(), Act("acFieldDefaults"), Act("acFieldNames"),
             Sep(), Act("acAssignIndex")}),
        Sub("miLoans", QT_TRANSLATE_NOOP("MenuBar", "&Loans"), -1,
            {Act("acLend"), Act("acReturn"), Sep(), Act("acLoansList")}),
        Sub("miView", QT_TRANSLATE_NOOP("MenuBar", "&View"), -1,
            {Act("acBrowseCurrentList"), Sep(), Act("acAlbumView"), Act("acTrackView"), Sep(),
             Sub("miFolders", QT_TRANSLATE_NOOP("ViewMenu", "&Folders"), 8, {}), Sep(), Act("acIconView"),
             Act("acListView"), Sep(), Act("acColumnFields"), Act("acSortFields"), Sep(),
             Sub("miToolbar", QT_TRANSLATE_NOOP("ViewMenu", "T&oolbar"), -1, ToolbarMenuItems()), Sep(), Act("acUp"),
             Act("acRefresh")}),
        Sub("miCDDB", QT_TRANSLATE_NOOP("MenuBar", "&CDDB"), -1,
            {Act("acAddAlbumByScanningQuerying"), Act("acBatchScanQuery"), Act("acCddbSubmit"), Sep(),
             Act("acStartDefaultCdPlayer"), Sep(), Act("acCddbSettings"), Sep(), Act("acCddbStatus"),
             Act("acCddbWebsite"),
             Sub("miCddbControl", QT_TRANSLATE_NOOP("CDDBMenu", "CDDB Control"), 39,
                 {Act("acAboutCddbControl"), Act("acUpdateCddbControl")})}),
        Sub("miMP3", QT_TRANSLATE_NOOP("MenuBar", "&MP3"), -1, {Act("acMp3Explorer"), Act("acPlayAudioFile")}),
        Sub("miSearch", QT_TRANSLATE_NOOP("MenuBar", "&Search"), -1,
            {Act("acEditFilter"), Act("acEnableFilter"),
             Sub("miReadyFilters", QT_TRANSLATE_NOOP("SearchMenu", "&Ready Filters"), -1,
                 {Act("acFilterOnLoan"), Act("acFilterOverdue"), Act("acFilterWanted")}),
             Sep(), Act("acFindCdByScanning")}),
        Sub("miHelp", QT_TRANSLATE_NOOP("MenuBar", "&Help"), -1,
            {Act("acManual"), Act("acFAQ"), Sep(), Act("acAbout")}),
    };
}

std::vector<TMenuDef> BuildMusicPopupMenus()
{
    // The four item commands under the short captions of the pop-up menus.
    const auto itemCommands = [] {
        return std::vector<TMenuDef>{Act("acAddItem", QT_TRANSLATE_NOOP("EditMenu", "&Add...")),
                                     Act("acEditItem", QT_TRANSLATE_NOOP("EditMenu", "&Edit...")),
                                     Act("acDuplicateItem", QT_TRANSLATE_NOOP("EditMenu", "&Duplicate...")),
                                     Act("acRemoveItem", QT_TRANSLATE_NOOP("EditMenu", "&Remove"))};
    };
    std::vector<TMenuDef> tree = itemCommands();
    // The tree pop-up adds the lookup item editor for the selected node and an empty tvmiFolders
    // submenu.
    tree.insert(tree.end(), {Sep(), Act("acEditLookupItemFromTree"), Sep(),
                             Sub("tvmiFolders", QT_TRANSLATE_NOOP("ViewMenu", "&Folders"), 10, {})});
    std::vector<TMenuDef> list = itemCommands();
    // The list pop-up's lending, report and list entries get shorter or fuller captions than in
    // the menu bar, each in its action's context.
    list.insert(list.end(),
                {Sep(), Act("acLend", QT_TRANSLATE_NOOP("LoansMenu", "Le&nd...")),
                 Act("acReturn", QT_TRANSLATE_NOOP("LoansMenu", "Re&turn")), Sep(), Act("acEditLookupItemFromList"),
                 Sep(),
                 Act("acPrintAlbumReportOfCurrentAlbum",
                     QT_TRANSLATE_NOOP("PrintMenu", "Print Album Report of &Selected Album...")),
                 Act("acColumnFields"), Act("acSortFields"), Sep(),
                 Act("acPrintListReportofCurrentList", QT_TRANSLATE_NOOP("PrintMenu", "Print Current &List...")), Sep(),
                 Act("acBrowseCurrentList")});
    // FindPopupMenu looks these up by name. Their captions are empty, so EntryText never needs a
    // context for them.
    return {
        Sub("pmTree", "", -1, std::move(tree)),
        Sub("pmList", "", -1, std::move(list)),
        Sub("pmPrint", "", -1,
            {Act("acPrintListReportofCurrentList"), Act("acPrintListReportofCollection"), Sep(),
             Act("acPrintAlbumReportOfCurrentList"), Act("acPrintAlbumReportOfCollection"),
             Act("acPrintAlbumReportOfCurrentAlbum")}),
        Sub("pmToolbar", "", -1, ToolbarMenuItems()),
        Sub("pmFolders", "", -1, {}),
    };
}

TToolButtonDef Button(const char* name, const char* action)
{
    // An action button: kind Action, the button's name and the action it triggers. The two empty
    // fields and -1 are what mbtPrint and btFolders below fill with a pop-up menu name, a hint and
    // a number.
    return {TToolButtonKind::Action, QString::fromUtf8(name), QString::fromUtf8(action), {}, {}, -1};
}

TToolButtonDef Gap()
{
    // Every field at its default; what DesignedWidth adds for it follows from the default kind.
    return {};
}

// The width a band takes as designed: its handle, and its buttons side by side.
int DesignedWidth(const TToolBandDef& band)
{
    constexpr int handle = 10, separator = 8, dropDownArrow = 12, folderButton = 170;
    // A logo band ignores its buttons and takes the handle plus LogoSize.
    if (band.Logo)
        return handle + ToolArea::LogoSize;
    // Example for tbFile: 10 for the handle, 3 × ButtonSize for New, Open and Save, the gap's
    // share, and ButtonSize + 12 for the print drop-down.
    int width = handle;
    for (const TToolButtonDef& b : band.Buttons) {
        switch (b.Kind) {
        case TToolButtonKind::Separator: width += separator; break;
        case TToolButtonKind::Action: width += ToolArea::ButtonSize; break;
        case TToolButtonKind::DropDown: width += ToolArea::ButtonSize + dropDownArrow; break;
        case TToolButtonKind::FolderButton: width += folderButton; break;
        case TToolButtonKind::SearchBox: width += ToolArea::SearchBoxWidth; break;
        }
    }
    return width;
}

std::vector<TToolBandDef> BuildMusicToolBands()
{
    using K = TToolButtonKind;
    // Each band gives name, caption, the action that toggles it, the logo flag, its buttons and an
    // empty designed rectangle, which the loop below fills. The captions and hints use the
    // "ToolBars" context that BandText translates in. Every action named by a button exists in the
    // music action table.
    std::vector<TToolBandDef> bands = {
        {"tbFile", QT_TRANSLATE_NOOP("ToolBars", "File"), "acShowFileBar", false,
         {Button("btNew", "acNew"), Button("btOpen", "acOpen"), Button("btSave", "acSave"), Gap(),
          {K::DropDown, "mbtPrint", {}, "pmPrint", QT_TRANSLATE_NOOP("ToolBars", "Print"), 15}}, {}},
        {"tbEdit", QT_TRANSLATE_NOOP("ToolBars", "Edit"), "acShowEditBar", false,
         {Button("btAddItem", "acAddItem"), Button("btEditItem", "acEditItem"),
          Button("btDuplicateItem", "acDuplicateItem"), Button("btRemoveItem", "acRemoveItem"), Gap(),
          Button("btEditLookupLists", "acEditLookupLists")}, {}},
        {"tbView", QT_TRANSLATE_NOOP("ToolBars", "View"), "acShowViewBar", false,
         {Button("btAlbumView", "acAlbumView"), Button("btTrackView", "acTrackView"), Gap(),
          {K::FolderButton, "btFolders", {}, "pmFolders", QT_TRANSLATE_NOOP("ToolBars", "Change Folder Field"), 8},
          Button("btShowAll", "acShowAll"),
          Gap(), Button("btUp", "acUp"), Button("btRefresh", "acRefresh"), Gap(), Button("btIconView", "acIconView"),
          Button("btListView", "acListView"), Gap(), Button("btShowFields", "acColumnFields"),
          Button("btSortFields", "acSortFields")}, {}},
        {"tbSearch", QT_TRANSLATE_NOOP("ToolBars", "Search"), "acShowSearchBar", false,
         {Button("btEditFilter", "acEditFilter"), Button("btEnableFilter", "acEnableFilter"), Gap(),
          Button("btFindCdByScanning", "acFindCdByScanning"), Gap(),
          {K::SearchBox, "edSearch", {}, {}, QT_TRANSLATE_NOOP("ToolBars", "Quick Search (Ctrl+F)")}}, {}},
        {"tbCDDB", QT_TRANSLATE_NOOP("ToolBars", "CDDB"), "acShowCddbBar", false,
         {Button("btAddAlbumByScanningQuerying", "acAddAlbumByScanningQuerying"),
          Button("btAddAlbumFromWeb", "acAddAlbumFromWeb"),
          Button("btBatchScanQuery", "acBatchScanQuery"), Button("tbCddbSubmit", "acCddbSubmit"), Gap(),
          Button("btStartCdPlayer", "acStartDefaultCdPlayer"), Gap(), Button("btCddbSettings", "acCddbSettings")}, {}},
        {"tbMP3", QT_TRANSLATE_NOOP("ToolBars", "MP3"), "acShowMp3Bar", false,
         {Button("btMp3explorer", "acMp3Explorer"), Gap(), Button("btPlayAudioFile", "acPlayAudioFile")}, {}},
        {"imLogo", QT_TRANSLATE_NOOP("ToolBars", "Logo"), "acShowLogo", true, {}, {}},
    };
    // As designed: file, edit and view on the first line, with the logo at its
    // end; search and the music bands on the second.
    const std::vector<std::vector<QString>> lines = {{"tbFile", "tbEdit", "tbView", "imLogo"},
                                                     {"tbSearch", "tbCDDB", "tbMP3"}};
    // Each line is laid out left to right from 0: a band starts where the previous one ended, and
    // line n lies n × RowHeight from the top. Example: on the second line tbSearch runs from 0 to
    // its width and tbCDDB starts there, both with top RowHeight.
    for (size_t line = 0; line < lines.size(); ++line) {
        int left = 0;
        for (const QString& name : lines[line]) {
            // Every name in lines is one of the bands above; the find relies on that.
            auto it = std::find_if(bands.begin(), bands.end(), [&name](const TToolBandDef& b) { return b.Name == name; });
            const int width = DesignedWidth(*it);
            const int top = int(line) * ToolArea::RowHeight;
            it->Designed = {top, left, left + width, top + ToolArea::RowHeight};
            left += width;
        }
    }
    return bands;
}

} // namespace

const std::vector<TMenuDef>& MusicExplorerPopupMenus()
{
    // Built on the first call and kept for the program's life, so the reference returned stays
    // valid; C++ makes that first construction happen once even across threads.
    static const std::vector<TMenuDef> menus = BuildMusicPopupMenus();
    return menus;
}

const TMenuDef* FindPopupMenu(const QString& name)
{
    // A linear search by name; null for a name only the menu bar holds, such as "miFile".
    const auto& menus = MusicExplorerPopupMenus();
    auto it = std::find_if(menus.begin(), menus.end(), [&name](const TMenuDef& m) { return m.Name == name; });
    return it == menus.end() ? nullptr : &*it;
}

const std::vector<TToolBandDef>& MusicExplorerToolBands()
{
    static const std::vector<TToolBandDef> bands = BuildMusicToolBands();
    return bands;
}

QString BandSection(const QString& band)
{
    // The settings section of a band, e.g. fmMain\tbFile; the literal holds one backslash.
    return QStringLiteral("fmMain\\") + band;
}

TBandState ReadBandState(const TSettingsStore& store, const QString& band, const TBandRect& designed)
{
    // Each position key missing from the store gives the matching side of designed, and a missing
    // Visible gives true, so a band never saved shows at its designed place.
    const QString section = BandSection(band);
    TBandState s;
    s.Rect.Top = store.ReadInteger(section, QStringLiteral("Top"), designed.Top);
    s.Rect.Left = store.ReadInteger(section, QStringLiteral("Left"), designed.Left);
    s.Rect.Right = store.ReadInteger(section, QStringLiteral("Right"), designed.Right);
    s.Rect.Bottom = store.ReadInteger(section, QStringLiteral("Bottom"), designed.Bottom);
    s.Visible = store.ReadBool(section, QStringLiteral("Visible"), true);
    return s;
}

void WriteBandState(TSettingsStore& store, const QString& band, const TBandState& state)
{
    // Writes the same five keys ReadBandState reads, so a state written and read back comes out
    // unchanged.
    const QString section = BandSection(band);
    store.WriteInteger(section, QStringLiteral("Top"), state.Rect.Top);
    store.WriteInteger(section, QStringLiteral("Left"), state.Rect.Left);
    store.WriteInteger(section, QStringLiteral("Right"), state.Rect.Right);
    store.WriteInteger(section, QStringLiteral("Bottom"), state.Rect.Bottom);
    store.WriteBool(section, QStringLiteral("Visible"), state.Visible);
}

std::vector<std::vector<QString>> BandLines(const std::vector<std::pair<QString, TBandRect>>& bands)
{
    // Sorts a copy by top, leaving the caller's list as it was; an empty list gives no lines.
    std::vector<std::pair<QString, TBandRect>> sorted = bands;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second.Top < b.second.Top; });
    // Lines first, then each line by its bands' left edges.
    std::vector<std::vector<std::pair<QString, TBandRect>>> lines;
    // lineTop starts at 0, but the first band always opens a line through lines.empty().
    int lineTop = 0;
    for (const auto& band : sorted) {
        // A band opens a new line when its top lies at least half a RowHeight below the top of the
        // line's first band. Were RowHeight 26, tops 0, 5 and 27 would give lines {0, 5} and {27},
        // since 5 - 0 < 13 and 27 - 0 >= 13.
        if (lines.empty() || band.second.Top - lineTop >= ToolArea::RowHeight / 2) {
            lines.emplace_back();
            lineTop = band.second.Top;
        }
        lines.back().push_back(band);
    }
    std::vector<std::vector<QString>> out;
    for (auto& line : lines) {
        // Both sorts are stable, so bands with equal tops or lefts keep the order they came in.
        std::stable_sort(line.begin(), line.end(),
                         [](const auto& a, const auto& b) { return a.second.Left < b.second.Left; });
        out.emplace_back();
        for (const auto& band : line)
            out.back().push_back(band.first);
    }
    return out;
}

std::vector<TFolderMenuEntry> FolderMenuEntries(const TExplorerView& view)
{
    std::vector<TFolderMenuEntry> entries;
    const QString none = QCoreApplication::translate("ViewMenu", "No Folders");
    // Tag 0 stands for no folder field, the value ChooseFolderField reads that way; it is checked
    // when the view has none.
    entries.push_back({none, none, 9, 0, !view.FolderField, false});
    // An entry with no texts, image -1, tag 0 and its last flag set, the only one built so.
    entries.push_back({{}, {}, -1, 0, false, true});
    // Without a catalogue, only the two entries above remain.
    if (const TGlobalDataFieldList* catalogue = FieldCatalogue()) {
        for (int i = 0; i < catalogue->Count(); ++i) {
            const TDataField* field = catalogue->Field(i);
            // Only fields the view allows at its current level are offered, each tagged with its
            // ID and checked when it is the folder field now.
            if (field && view.IsFolderFieldAllowed(field, view.ViewLevel))
                entries.push_back(
                    {field->GetName(), field->GetDisplayName(), 8, field->ID, field == view.FolderField, false});
        }
    }
    return entries;
}

QString FolderButtonCaption(const TExplorerView& view)
{
    // Goes through FolderCaption so the button matches any other "Folders: %1" text.
    return view.FolderField ? FolderCaption(view.FolderField->GetDisplayName())
                            : QCoreApplication::translate("ViewMenu", "No Folders");
}

QString FolderCaption(const QString& fieldName)
{
    return QCoreApplication::translate("ViewMenu", "Folders: %1").arg(fieldName);
}

int FolderButtonImage(const TExplorerView& view)
{
    // The same numbers FolderMenuEntries gives a field entry (8) and the no-folders entry (9).
    return view.FolderField ? 8 : 9;
}

bool ChooseFolderField(TExplorerView& view, int tag)
{
    const TGlobalDataFieldList* catalogue = FieldCatalogue();
    // tag follows FolderMenuEntries: 0 means no folder field, any other value is looked up as a
    // field ID.
    const TDataField* field = tag == 0 || !catalogue ? nullptr : catalogue->FieldByID(tag);
    // An unknown ID, or any nonzero tag without a catalogue, changes nothing.
    if (tag != 0 && !field)
        return false;
    // Choosing the current field again is refused, so the tree is not rebuilt. Example: tag 0
    // while no folder field is set gives null equal to null, so false.
    if (field == view.FolderField)
        return false;
    // SetFolderField rebuilds the tree from nothing, with the root selected.
    return view.SetFolderField(field);
}

const std::vector<TActionDef>& GenericExplorerActions()
{
    // MusicExplorerActions copies this table, so its first call builds this one first.
    static const std::vector<TActionDef> actions = BuildGenericActions();
    return actions;
}

const std::vector<TActionDef>& MusicExplorerActions()
{
    static const std::vector<TActionDef> actions = BuildMusicActions();
    return actions;
}

const std::vector<TMenuDef>& MusicExplorerMenuBar()
{
    static const std::vector<TMenuDef> menus = BuildMusicMenuBar();
    return menus;
}

// ---------------------------------------------------------------- texts shown

// The texts of the tables are translated by the menu they show in: the
// accelerators of one menu must differ in every language. An action's texts
// belong to its category's menu ("File" gives "FileMenu"), a submenu's caption
// to the menu that holds it.
namespace {

QString Translated(const QString& context, const QString& text)
{
    // Empty texts come back unchanged: acShowAll's caption, many hints and the pop-ups' captions
    // are empty.
    if (text.isEmpty())
        return text;
    // The UTF-8 buffers live until the end of the full expression, so both pointers stay valid
    // through translate.
    return QCoreApplication::translate(context.toUtf8().constData(), text.toUtf8().constData());
}

} // namespace

QString ActionText(const TActionDef& action, const QString& text)
{
    // The category plus "Menu": "ImportExport" gives "ImportExportMenu", "Toolbar" gives
    // "ToolbarMenu".
    return Translated(action.Category + QStringLiteral("Menu"), text);
}

QString EntryText(const TMenuDef& entry, const std::vector<TActionDef>& actions)
{
    if (entry.Submenu) {
        // Built once on the first submenu; each submenu is translated in the context of the menu
        // that holds it, so the top-level menus use "MenuBar" and miPrint uses "FileMenu".
        static const QHash<QString, QString> holders = {
        {"miFile", "MenuBar"},
        {"miEdit", "MenuBar"},
        {"miLoans", "MenuBar"},
        {"miView", "MenuBar"},
        {"miCDDB", "MenuBar"},
        {"miMP3", "MenuBar"},
        {"miSearch", "MenuBar"},
        {"miHelp", "MenuBar"},
        {"miPrint", "FileMenu"},
        {"miImportFrom", "FileMenu"},
        {"miExportTo", "FileMenu"},
        {"miExportCDplayer", "ImportExportMenu"},
        {"miExportCDValet", "ImportExportMenu"},
        {"miExportAscii", "ImportExportMenu"},
        {"miExportHtml", "ImportExportMenu"},
        {"miFolders", "ViewMenu"},
        {"tvmiFolders", "ViewMenu"},
        {"miToolbar", "ViewMenu"},
        {"miCddbControl", "CDDBMenu"},
        {"miReadyFilters", "SearchMenu"}};
        // A name missing here gets an empty context; the pop-ups pmTree and pmList are missing,
        // but their empty captions return before any lookup.
        return Translated(holders.value(entry.Name), entry.Caption);
    }
    // An entry that names no action, such as one built by Sep, gives an empty string or its own
    // caption untranslated.
    const TActionDef* action = FindActionDef(actions, entry.Name);
    if (entry.Caption.isEmpty())
        return action ? ActionText(*action, action->Caption) : QString();
    // An entry's own caption is translated in its action's context, as Act's callers mark it.
    return action ? ActionText(*action, entry.Caption) : entry.Caption;
}

QString BandText(const QString& text)
{
    // Band captions and button hints share one context, as marked in BuildMusicToolBands.
    return Translated(QStringLiteral("ToolBars"), text);
}

const TActionDef* FindActionDef(const std::vector<TActionDef>& actions, const QString& name)
{
    // A linear search that returns the first action with that name, or null.
    auto it = std::find_if(actions.begin(), actions.end(), [&name](const TActionDef& a) { return a.Name == name; });
    return it == actions.end() ? nullptr : &*it;
}

QString MenuCaption(const TMenuDef& entry, const std::vector<TActionDef>& actions)
{
    // Unlike EntryText, the caption stays untranslated: a submenu always gives its own, even when
    // empty; an action entry gives its own when set, else the action's.
    if (!entry.Caption.isEmpty() || entry.Submenu)
        return entry.Caption;
    const TActionDef* action = FindActionDef(actions, entry.Name);
    return action ? action->Caption : QString();
}

bool RuleHolds(TEnableRule rule, const TActionStates& s)
{
    // Each enable rule reads one field of the states; FolderField reads ShowAll, which tells
    // whether Show Empty Folders is enabled.
    switch (rule) {
    case TEnableRule::Always: return true;
    case TEnableRule::CurrentItem: return s.EditItem;
    case TEnableRule::Up: return s.Up;
    case TEnableRule::FolderField: return s.ShowAll;
    case TEnableRule::FilterConditions: return s.EnableFilter;
    case TEnableRule::ListCommands: return s.ListCommands;
    case TEnableRule::AlbumList: return s.AlbumList;
    case TEnableRule::BrowseCurrentList: return s.BrowseCurrentList;
    case TEnableRule::LookupItemFromTree: return s.EditLookupItemFromTree;
    case TEnableRule::LookupItemFromList: return s.EditLookupItemFromList;
    case TEnableRule::Undo: return s.Undo;
    case TEnableRule::Redo: return s.Redo;
    }
    // A value outside the listed rules falls through to disabled.
    return false;
}

bool RuleHolds(TCheckRule rule, const TActionStates& s)
{
    switch (rule) {
    // None and BandVisible are always unchecked here: band visibility is not part of
    // TActionStates.
    case TCheckRule::None:
    case TCheckRule::BandVisible: return false;
    case TCheckRule::IconView: return s.IconViewChecked;
    case TCheckRule::ListView: return s.ListViewChecked;
    case TCheckRule::ShowEmptyFolders: return s.ShowAllChecked;
    case TCheckRule::FilterActive: return s.EnableFilterChecked;
    case TCheckRule::AlbumView: return s.AlbumViewChecked;
    case TCheckRule::TrackView: return s.TrackViewChecked;
    }
    // A value outside the listed rules falls through to unchecked.
    return false;
}
