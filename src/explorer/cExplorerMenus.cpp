#include "explorer/cExplorerMenus.h"

#include "explorer/cExplorerCommands.h"

#include <algorithm>

namespace {

using E = TEnableRule;
using C = TCheckRule;

std::vector<TActionDef> BuildGenericActions()
{
    return {
        {"acNew", "File", "&New...", "New Database", "", 0},
        {"acOpen", "File", "&Open...", "Open Database", "", 1},
        {"acSave", "File", "&Save", "Save Database", "", 2},
        {"acSaveAs", "File", "Save &As...", "Save Database As...", ""},
        {"acPrefs", "File", "Pre&ferences...", "Preferences", ""},
        {"acStats", "File", "S&tatistics", "Statistics", "", 25},
        {"acExit", "File", "E&xit", "", ""},
        {"acAddItem", "Edit", "&Add Item...", "Add New Item", "Ins", 3},
        {"acEditItem", "Edit", "&Edit Item...", "Edit Selected Item", "Enter", 4, E::CurrentItem},
        {"acDuplicateItem", "Edit", "&Duplicate Item...", "Duplicate Selected Item", "Ctrl+Ins", 5, E::CurrentItem},
        {"acRemoveItem", "Edit", "&Remove Item...", "Remove Selected Item", "Del", 6, E::CurrentItem},
        {"acEditLookupLists", "Edit", "Edit &Lookup Lists...", "Edit Lookup Lists", "", 7},
        {"acEditLookupItemFromTree", "Edit", "Edit &Lookup Item...", "Edit Lookup Item", "", -1, E::LookupItemFromTree},
        {"acEditLookupItemFromList", "Edit", "Edit &Lookup Item...", "Edit Lookup Item", "", -1, E::LookupItemFromList},
        {"acFieldDefaults", "Edit", "&Field Defaults...", "Change Default Field Values", ""},
        {"acFieldNames", "Edit", "Field &Names...", "Change Field Names", ""},
        {"acAssignIndex", "Edit", "Re-Assign &Index fields...", "Re-Assign the Index fields of all items", ""},
        {"acUp", "View", "Up", "Up", "", 10, E::Up},
        {"acRefresh", "View", "&Refresh", "Refresh", "F5", 22},
        {"acIconView", "View", "&Icons/Thumbnails", "Icons/Thumbnails", "", 11, E::Always, C::IconView},
        {"acListView", "View", "&Details", "Details", "", 12, E::Always, C::ListView},
        {"acColumnFields", "View", "&Columns...", "Columns", "", 13, E::ListCommands},
        {"acSortFields", "View", "Sort Order...", "Sort Order", "", 14, E::ListCommands},
        {"acShowAll", "View", "", "Show Empty Folders", "", 26, E::FolderField, C::ShowEmptyFolders},
        {"acBrowseCurrentList", "View", "&Browse Current List...", "", "", 24, E::BrowseCurrentList},
        {"acEditFilter", "Search", "Set &Filter...", "Set Filter", "", 16},
        {"acEnableFilter", "Search", "Filter &On/Off", "Filter On/Off", "", 17, E::FilterConditions, C::FilterActive},
        {"acPrintListReportofCurrentList", "Print", "Current &List...", "Print List Report of Current List", "", 15,
         E::ListCommands},
        {"acPrintListReportofCollection", "Print", "&Entire Collection...", "Print List Report of Entire Collection...",
         "", 15},
        {"acExportAsciiCurrentList", "ImportExport", "&Current List...", "", "", 20, E::ListCommands},
        {"acExportAsciiAllItems", "ImportExport", "All &Items...", "", "", 20},
        {"acExportHtmlCurrentList", "ImportExport", "&Current List...", "", "", 21, E::ListCommands},
        {"acExportHtmlAllItems", "ImportExport", "All &Items...", "", "", 21},
        {"acImportOtherCollection", "ImportExport", "Other &Collection...", "Import Other Collection", ""},
        {"acShowFileBar", "Toolbar", "&File", "", "", -1, E::Always, C::BandVisible},
        {"acShowEditBar", "Toolbar", "&Edit", "", "", -1, E::Always, C::BandVisible},
        {"acShowViewBar", "Toolbar", "&View", "", "", -1, E::Always, C::BandVisible},
        {"acShowSearchBar", "Toolbar", "&Search", "", "", -1, E::Always, C::BandVisible},
        {"acShowLogo", "Toolbar", "&Logo", "", "", -1, E::Always, C::BandVisible},
        {"acResetToolbar", "Toolbar", "&Reset Toolbar", "Reset Default Toolbar", ""},
        {"acManual", "Help", "&Manual", "Open the manual in your browser", "", 23},
        {"acFAQ", "Help", "&Frequently Asked Questions", "Open the FAQ list in your browser", ""},
        {"acAbout", "Help", "&About...", "", ""},
    };
}

std::vector<TActionDef> BuildMusicActions()
{
    std::vector<TActionDef> actions = GenericExplorerActions();
    const auto with = [&actions](const char* name, const char* caption, const char* hint) -> TActionDef& {
        auto it = std::find_if(actions.begin(), actions.end(), [name](const TActionDef& a) { return a.Name == name; });
        it->Caption = QString::fromUtf8(caption);
        if (hint)
            it->Hint = QString::fromUtf8(hint);
        return *it;
    };
    // Ins adds an album from the CD in the drive here.
    with("acAddItem", "&Add Album...", "Add New Album").Shortcut = QStringLiteral("Shift+Ins");
    with("acEditItem", "&Edit Album...", "Edit Selected Album");
    with("acDuplicateItem", "&Duplicate Album...", "Duplicate Selected Album");
    with("acRemoveItem", "&Remove Album...", "Remove Selected Album");
    with("acAssignIndex", "Re-Assign Album &Index fields...", "Re-Assign the Index fields of all Albums");
    with("acPrintListReportofCurrentList", "List Report of Current &List...", nullptr);
    with("acPrintListReportofCollection", "List Report of &All Albums...", nullptr);

    const std::vector<TActionDef> own = {
        {"acAlbumView", "View", "&Album View", "Album View", "", 32, E::Always, C::AlbumView},
        {"acTrackView", "View", "&Track View", "Track View", "", 33, E::Always, C::TrackView},
        {"acAddAlbumByScanningQuerying", "CDDB", "&Add Album by Scanning and Querying...",
         "Add New Album By Scanning and Querying the CDDB", "Ins", 27},
        {"acBatchScanQuery", "CDDB", "&Batch Scanning and Querying...", "Batch Scanning and Querying", "", 30},
        {"acCddbSubmit", "CDDB", "&Submit Current Album...", "Submit Current Album to CDDB", "", 28},
        {"acStartDefaultCdPlayer", "CDDB", "Start CD &Player", "Start CD Player", "", 31},
        {"acCddbSettings", "CDDB", "&Settings...", "CDDB Settings", "", 29},
        {"acCddbStatus", "CDDB", "CDDB Server Status...", "Show Cddb Server Status", "", 39},
        {"acCddbWebsite", "CDDB", "CDDB The #1 CD Info Source...", "Go to CDDB Website", "", 39},
        {"acAboutCddbControl", "CDDB", "About...", "About CDDB Control", "", 39},
        {"acUpdateCddbControl", "CDDB", "Check for update...", "", "", 39},
        {"acMp3Explorer", "MP3", "&MP3 Explorer...", "MP3 Explorer", "", 34},
        {"acPlayAudioFile", "MP3", "&Play Audio File", "Play Audio File Associated with Current Track", "", 35},
        {"acFindCdByScanning", "Search", "Find &CD By Scanning...",
         "Find a CD by scanning by placing it in your CD-ROM drive", "", 38},
        {"acPrintAlbumReportOfCurrentList", "Print", "Album Report of Current &List...",
         "Print Album Report of Current List...", "", 15, E::AlbumList},
        {"acPrintAlbumReportOfCollection", "Print", "Album Report of &All Albums...",
         "Print Album Report of All Albums...", "", 15},
        {"acPrintAlbumReportOfCurrentAlbum", "Print", "Album Report of &Selected Album...",
         "Print Album Report of Selected Album...", "", 15},
        {"acImportCDplayer", "ImportExport", "&CDPLAYER.INI...", "", "", 36},
        {"acExportCDplayerCurrentList", "ImportExport", "&Current List...", "", "", 36, E::AlbumList},
        {"acExportCDplayerAllAlbums", "ImportExport", "&All Albums...", "", "", 36},
        {"acImportCDValet", "ImportExport", "CD&Valet...", "", "", 37},
        {"acExportCDValetCurrentList", "ImportExport", "&Current List...", "", "", 37, E::AlbumList},
        {"acExportCDValetAllAlbums", "ImportExport", "&All Albums...", "", "", 37},
        {"acExportAsciiAllTracks", "ImportExport", "All &Tracks...", "", "", 20},
        {"acExportHtmlAllTracks", "ImportExport", "All &Tracks...", "", "", 21},
        {"acRepairCoverThumbnails", "File", "Repair Cover Thumbnails...", "Repair Cover Thumnails", ""},
        {"acShowCddbBar", "Toolbar", "&CDDB", "", "", -1, E::Always, C::BandVisible},
        {"acShowMp3Bar", "Toolbar", "&MP3", "", "", -1, E::Always, C::BandVisible},
    };
    actions.insert(actions.end(), own.begin(), own.end());
    return actions;
}

TMenuDef Act(const char* name, const char* caption = "")
{
    TMenuDef entry;
    entry.Name = QString::fromUtf8(name);
    entry.Caption = QString::fromUtf8(caption);
    return entry;
}

TMenuDef Sep()
{
    return {};
}

TMenuDef Sub(const char* name, const char* caption, int image, std::vector<TMenuDef> items)
{
    return {QString::fromUtf8(name), QString::fromUtf8(caption), image, true, std::move(items)};
}

std::vector<TMenuDef> BuildMusicMenuBar()
{
    return {
        Sub("miFile", "&File", -1,
            {Act("acNew", "&New"), Act("acOpen"), Act("acSave"), Act("acSaveAs"), Sep(),
             Sub("miPrint", "&Print", 15,
                 {Act("acPrintListReportofCurrentList"), Act("acPrintListReportofCollection"), Sep(),
                  Act("acPrintAlbumReportOfCurrentList"), Act("acPrintAlbumReportOfCollection"),
                  Act("acPrintAlbumReportOfCurrentAlbum")}),
             Sep(),
             Sub("miImportFrom", "&Import From", 18,
                 {Act("acImportCDplayer"), Act("acImportCDValet"), Act("acImportOtherCollection")}),
             Sub("miExportTo", "&Export To", 19,
                 {Sub("miExportCDplayer", "&CDPLAYER.INI...", -1,
                      {Act("acExportCDplayerCurrentList"), Act("acExportCDplayerAllAlbums")}),
                  Sub("miExportCDValet", "CD&Valet...", -1,
                      {Act("acExportCDValetCurrentList"), Act("acExportCDValetAllAlbums")}),
                  Sub("miExportAscii", "&ASCII", 20,
                      {Act("acExportAsciiCurrentList"), Act("acExportAsciiAllItems", "All &Albums..."),
                       Act("acExportAsciiAllTracks")}),
                  Sub("miExportHtml", "&HTML", 21,
                      {Act("acExportHtmlCurrentList"), Act("acExportHtmlAllItems", "All &Albums..."),
                       Act("acExportHtmlAllTracks")})}),
             Sep(), Act("acRepairCoverThumbnails"), Sep(), Act("acPrefs"), Act("acStats", "S&tatistics..."), Sep(),
             Act("acExit")}),
        Sub("miEdit", "&Edit", -1,
            {Act("acAddItem"), Act("acEditItem"), Act("acDuplicateItem"), Act("acRemoveItem"), Sep(),
             Act("acEditLookupLists"), Sep(), Act("acFieldDefaults"), Act("acFieldNames"), Sep(),
             Act("acAssignIndex")}),
        Sub("miView", "&View", -1,
            {Act("acBrowseCurrentList"), Sep(), Act("acAlbumView"), Act("acTrackView"), Sep(),
             Sub("miFolders", "&Folders", 8, {}), Sep(), Act("acIconView"), Act("acListView"), Sep(),
             Act("acColumnFields"), Act("acSortFields"), Sep(),
             Sub("miToolbar", "T&oolbar", -1,
                 {Act("acShowFileBar"), Act("acShowEditBar"), Act("acShowViewBar"), Act("acShowSearchBar"),
                  Act("acShowCddbBar"), Act("acShowMp3Bar"), Act("acShowLogo"), Sep(), Act("acResetToolbar")}),
             Sep(), Act("acRefresh")}),
        Sub("miCDDB", "&CDDB", -1,
            {Act("acAddAlbumByScanningQuerying"), Act("acBatchScanQuery"), Act("acCddbSubmit"), Sep(),
             Act("acStartDefaultCdPlayer"), Sep(), Act("acCddbSettings"), Sep(), Act("acCddbStatus"),
             Act("acCddbWebsite"),
             Sub("miCddbControl", "CDDB Control", 39, {Act("acAboutCddbControl"), Act("acUpdateCddbControl")})}),
        Sub("miMP3", "&MP3", -1, {Act("acMp3Explorer"), Act("acPlayAudioFile")}),
        Sub("miSearch", "&Search", -1, {Act("acEditFilter"), Act("acEnableFilter"), Sep(), Act("acFindCdByScanning")}),
        Sub("miHelp", "&Help", -1, {Act("acManual"), Act("acFAQ"), Sep(), Act("acAbout")}),
    };
}

} // namespace

const std::vector<TActionDef>& GenericExplorerActions()
{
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

const TActionDef* FindActionDef(const std::vector<TActionDef>& actions, const QString& name)
{
    auto it = std::find_if(actions.begin(), actions.end(), [&name](const TActionDef& a) { return a.Name == name; });
    return it == actions.end() ? nullptr : &*it;
}

QString MenuCaption(const TMenuDef& entry, const std::vector<TActionDef>& actions)
{
    if (!entry.Caption.isEmpty() || entry.Submenu)
        return entry.Caption;
    const TActionDef* action = FindActionDef(actions, entry.Name);
    return action ? action->Caption : QString();
}

bool RuleHolds(TEnableRule rule, const TActionStates& s)
{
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
    }
    return false;
}

bool RuleHolds(TCheckRule rule, const TActionStates& s)
{
    switch (rule) {
    case TCheckRule::None:
    case TCheckRule::BandVisible: return false;
    case TCheckRule::IconView: return s.IconViewChecked;
    case TCheckRule::ListView: return s.ListViewChecked;
    case TCheckRule::ShowEmptyFolders: return s.ShowAllChecked;
    case TCheckRule::FilterActive: return s.EnableFilterChecked;
    case TCheckRule::AlbumView: return s.AlbumViewChecked;
    case TCheckRule::TrackView: return s.TrackViewChecked;
    }
    return false;
}
