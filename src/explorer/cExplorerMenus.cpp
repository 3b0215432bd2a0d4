#include "explorer/cExplorerMenus.h"

#include "explorer/cExplorerCommands.h"
#include "explorer/cExplorerView.h"
#include "platform/cSettingsStore.h"

#include <algorithm>

namespace {

using E = TEnableRule;
using C = TCheckRule;

std::vector<TActionDef> BuildGenericActions()
{
    return {
        {"acNew", "File", "&New...", "New Collection", "Ctrl+N", 0},
        {"acOpen", "File", "&Open...", "Open Collection", "Ctrl+O", 1},
        {"acSave", "File", "&Save", "Save Collection", "Ctrl+S", 2},
        {"acSaveAs", "File", "Save &As...", "Save Collection As...", ""},
        {"acRestoreBackup", "File", "Restore from &Backup...", "Restore the Collection from a Backup Copy", ""},
        {"acPrefs", "File", "Pre&ferences...", "Preferences", ""},
        {"acStats", "File", "S&tatistics", "Statistics", "", 25},
        {"acExit", "File", "E&xit", "", "Ctrl+Q"},
        {"acUndo", "Edit", "&Undo", "Undo the Last Change", "Ctrl+Z", -1, E::Undo},
        {"acRedo", "Edit", "&Redo", "Redo the Change Undone", "Ctrl+Y; Ctrl+Shift+Z", -1, E::Redo},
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
        {"acUp", "View", "Up", "Up", "Backspace; Alt+Up", 10, E::Up},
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
        {"acManual", "Help", "&Manual", "Open the manual in your browser", "F1", 23},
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
        {"acAddAlbumFromWeb", "File", "Add Album from the &Web...",
         "Add New Album by Barcode, Catalogue Number or Name from MusicBrainz", "", 39},
        {"acAddAlbumsByBarcodes", "File", "Add Albums from a Stack of Bar&codes...",
         "Look up Many Barcodes in MusicBrainz at once and Add the Albums Chosen", "", 39},
        {"acBatchScanQuery", "CDDB", "&Batch Scanning and Querying...", "Batch Scanning and Querying", "", 30},
        {"acCddbSubmit", "CDDB", "&Submit Current Album...", "Submit Current Album to CDDB", "", 28},
        {"acStartDefaultCdPlayer", "CDDB", "Start CD &Player", "Start CD Player", "", 31},
        {"acCddbSettings", "CDDB", "S&ettings...", "CDDB Settings", "", 29},
        {"acCddbStatus", "CDDB", "CDDB Server Status...", "Show Cddb Server Status", "", 39},
        {"acCddbWebsite", "CDDB", "CDDB The #1 CD Info Source...", "Go to CDDB Website", "", 39},
        {"acAboutCddbControl", "CDDB", "About...", "About CDDB Control", "", 39},
        {"acUpdateCddbControl", "CDDB", "Check for update...", "", "", 39},
        {"acMp3Explorer", "MP3", "&MP3 Explorer (Audio Folders)...",
         "Make Albums of Folders of Audio Files: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF", "", 34},
        {"acImportAudioFolders", "ImportExport", "&Audio Folders (MP3, FLAC, Ogg, Opus, M4A...)...",
         "Make Albums of Folders of Audio Files: MP3, FLAC, Ogg Vorbis, Opus, M4A, WavPack, APE, WAV, AIFF", "", 34},
        {"acPlayAudioFile", "MP3", "&Play Audio File", "Play Audio File Associated with Current Track", "", 35},
        {"acFindCdByScanning", "Search", "Find &CD By Scanning...",
         "Find a CD by scanning by placing it in your CD-ROM drive", "", 38},
        {"acPrintAlbumReportOfCurrentList", "Print", "Album Report of Current &List...",
         "Print Album Report of Current List...", "", 15, E::AlbumList},
        {"acPrintAlbumReportOfCollection", "Print", "Album Report of &All Albums...",
         "Print Album Report of All Albums...", "", 15},
        {"acPrintAlbumReportOfCurrentAlbum", "Print", "Album Report of &Selected Album...",
         "Print Album Report of Selected Album...", "", 15, E::CurrentItem},
        {"acImportCDplayer", "ImportExport", "&CDPLAYER.INI...", "", "", 36},
        {"acExportCDplayerCurrentList", "ImportExport", "&Current List...", "", "", 36, E::AlbumList},
        {"acExportCDplayerAllAlbums", "ImportExport", "&All Albums...", "", "", 36},
        {"acImportCDValet", "ImportExport", "CD&Valet...", "", "", 37},
        {"acImportDiscogs", "ImportExport", "&Discogs Collection (CSV)...", "Import a Discogs Collection Export", ""},
        {"acImportSpreadsheet", "ImportExport", "&Spreadsheet...", "Import Albums from a Spreadsheet (CSV, TSV, ODS, XLSX)", ""},
        {"acImportTellico", "ImportExport", "&Tellico Collection...", "Import a Tellico Music Collection", ""},
        {"acImportGcstar", "ImportExport", "&GCstar Collection...", "Import a GCstar Music Collection", ""},
        {"acCompleteFromMusicBrainz", "ImportExport", "Complete from &MusicBrainz...",
         "Complete the Albums Imported from Discogs from MusicBrainz", ""},
        {"acExportCDValetCurrentList", "ImportExport", "&Current List...", "", "", 37, E::AlbumList},
        {"acExportCDValetAllAlbums", "ImportExport", "&All Albums...", "", "", 37},
        {"acExportAsciiAllTracks", "ImportExport", "All &Tracks...", "", "", 20},
        {"acExportHtmlAllTracks", "ImportExport", "All &Tracks...", "", "", 21},
        {"acExportPocketCatalogue", "ImportExport", "&Pocket Catalogue (Web)...",
         "Export the Albums as a Web Page for a Phone", ""},
        {"acRepairCoverThumbnails", "File", "Repair Cover Thumbnails...", "Repair Cover Thumnails", ""},
        {"acShowCddbBar", "Toolbar", "&CDDB", "", "", -1, E::Always, C::BandVisible},
        {"acShowMp3Bar", "Toolbar", "&MP3", "", "", -1, E::Always, C::BandVisible},
        // Lending: on the selected albums (Lend only when one of them is not on
        // loan, Return only when one of them is).
        {"acLend", "Loans", "&Lend...", "Lend the Selected Albums", "Ctrl+L", -1, E::CurrentItem},
        {"acReturn", "Loans", "&Return", "Take Back the Selected Albums from Loan", "Ctrl+Shift+L", -1,
         E::CurrentItem},
        {"acLoansList", "Loans", "&Print Loans List...", "Print the Albums on Loan, Overdue First", "", 15},
        {"acFilterOnLoan", "Search", "On &Loan", "Show the Albums on Loan", ""},
        {"acFilterOverdue", "Search", "&Overdue", "Show the Albums past Their Due Date", ""},
        {"acFilterWanted", "Search", "&Wanted", "Show the Wanted Albums", ""},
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

// The bands to show or hide and the reset: the View menu's "T&oolbar" and the tool area's own menu.
std::vector<TMenuDef> ToolbarMenuItems()
{
    return {Act("acShowFileBar"), Act("acShowEditBar"), Act("acShowViewBar"), Act("acShowSearchBar"),
            Act("acShowCddbBar"), Act("acShowMp3Bar"), Act("acShowLogo"), Sep(), Act("acResetToolbar")};
}

std::vector<TMenuDef> BuildMusicMenuBar()
{
    return {
        Sub("miFile", "&File", -1,
            {Act("acNew", "&New"), Act("acOpen"), Act("acSave"), Act("acSaveAs"), Act("acRestoreBackup"), Sep(),
             Act("acAddAlbumFromWeb"), Act("acAddAlbumsByBarcodes"), Sep(),
             Sub("miPrint", "&Print", 15,
                 {Act("acPrintListReportofCurrentList"), Act("acPrintListReportofCollection"), Sep(),
                  Act("acPrintAlbumReportOfCurrentList"), Act("acPrintAlbumReportOfCollection"),
                  Act("acPrintAlbumReportOfCurrentAlbum")}),
             Sep(),
             Sub("miImportFrom", "&Import From", 18,
                 {Act("acImportAudioFolders"), Act("acImportSpreadsheet"), Act("acImportTellico"),
                  Act("acImportGcstar"), Act("acImportCDplayer"), Act("acImportCDValet"), Act("acImportDiscogs"),
                  Act("acCompleteFromMusicBrainz"), Act("acImportOtherCollection")}),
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
                       Act("acExportHtmlAllTracks")}),
                  Sep(), Act("acExportPocketCatalogue")}),
             Sep(), Act("acRepairCoverThumbnails"), Sep(), Act("acPrefs"), Act("acStats", "S&tatistics..."), Sep(),
             Act("acExit")}),
        Sub("miEdit", "&Edit", -1,
            {Act("acUndo"), Act("acRedo"), Sep(), Act("acAddItem"), Act("acEditItem"), Act("acDuplicateItem"),
             Act("acRemoveItem"), Sep(), Act("acEditLookupLists"), Sep(), Act("acFieldDefaults"), Act("acFieldNames"), Sep(),
             Act("acAssignIndex")}),
        Sub("miLoans", "&Loans", -1, {Act("acLend"), Act("acReturn"), Sep(), Act("acLoansList")}),
        Sub("miView", "&View", -1,
            {Act("acBrowseCurrentList"), Sep(), Act("acAlbumView"), Act("acTrackView"), Sep(),
             Sub("miFolders", "&Folders", 8, {}), Sep(), Act("acIconView"), Act("acListView"), Sep(),
             Act("acColumnFields"), Act("acSortFields"), Sep(),
             Sub("miToolbar", "T&oolbar", -1, ToolbarMenuItems()),
             Sep(), Act("acUp"), Act("acRefresh")}),
        Sub("miCDDB", "&CDDB", -1,
            {Act("acAddAlbumByScanningQuerying"), Act("acBatchScanQuery"), Act("acCddbSubmit"), Sep(),
             Act("acStartDefaultCdPlayer"), Sep(), Act("acCddbSettings"), Sep(), Act("acCddbStatus"),
             Act("acCddbWebsite"),
             Sub("miCddbControl", "CDDB Control", 39, {Act("acAboutCddbControl"), Act("acUpdateCddbControl")})}),
        Sub("miMP3", "&MP3", -1, {Act("acMp3Explorer"), Act("acPlayAudioFile")}),
        Sub("miSearch", "&Search", -1,
            {Act("acEditFilter"), Act("acEnableFilter"),
             Sub("miReadyFilters", "&Ready Filters", -1,
                 {Act("acFilterOnLoan"), Act("acFilterOverdue"), Act("acFilterWanted")}),
             Sep(), Act("acFindCdByScanning")}),
        Sub("miHelp", "&Help", -1, {Act("acManual"), Act("acFAQ"), Sep(), Act("acAbout")}),
    };
}

std::vector<TMenuDef> BuildMusicPopupMenus()
{
    // The four item commands under the short captions of the pop-up menus.
    const auto itemCommands = [] {
        return std::vector<TMenuDef>{Act("acAddItem", "&Add..."), Act("acEditItem", "&Edit..."),
                                     Act("acDuplicateItem", "&Duplicate..."), Act("acRemoveItem", "&Remove")};
    };
    std::vector<TMenuDef> tree = itemCommands();
    tree.insert(tree.end(), {Sep(), Act("acEditLookupItemFromTree"), Sep(), Sub("tvmiFolders", "&Folders", 10, {})});
    std::vector<TMenuDef> list = itemCommands();
    list.insert(list.end(), {Sep(), Act("acLend", "Le&nd..."), Act("acReturn", "Re&turn"), Sep(),
                             Act("acEditLookupItemFromList"), Sep(),
                             Act("acPrintAlbumReportOfCurrentAlbum", "Print Album Report of &Selected Album..."),
                             Act("acColumnFields"), Act("acSortFields"), Sep(),
                             Act("acPrintListReportofCurrentList", "Print Current &List..."), Sep(),
                             Act("acBrowseCurrentList")});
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
    return {TToolButtonKind::Action, QString::fromUtf8(name), QString::fromUtf8(action), {}, {}, -1};
}

TToolButtonDef Gap()
{
    return {};
}

// The width a band takes as designed: its handle, and its buttons side by side.
int DesignedWidth(const TToolBandDef& band)
{
    constexpr int handle = 10, separator = 8, dropDownArrow = 12, folderButton = 170;
    if (band.Logo)
        return handle + ToolArea::LogoSize;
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
    std::vector<TToolBandDef> bands = {
        {"tbFile", "File", "acShowFileBar", false,
         {Button("btNew", "acNew"), Button("btOpen", "acOpen"), Button("btSave", "acSave"), Gap(),
          {K::DropDown, "mbtPrint", {}, "pmPrint", "Print", 15}}, {}},
        {"tbEdit", "Edit", "acShowEditBar", false,
         {Button("btAddItem", "acAddItem"), Button("btEditItem", "acEditItem"),
          Button("btDuplicateItem", "acDuplicateItem"), Button("btRemoveItem", "acRemoveItem"), Gap(),
          Button("btEditLookupLists", "acEditLookupLists")}, {}},
        {"tbView", "View", "acShowViewBar", false,
         {Button("btAlbumView", "acAlbumView"), Button("btTrackView", "acTrackView"), Gap(),
          {K::FolderButton, "btFolders", {}, "pmFolders", "Change Folder Field", 8}, Button("btShowAll", "acShowAll"),
          Gap(), Button("btUp", "acUp"), Button("btRefresh", "acRefresh"), Gap(), Button("btIconView", "acIconView"),
          Button("btListView", "acListView"), Gap(), Button("btShowFields", "acColumnFields"),
          Button("btSortFields", "acSortFields")}, {}},
        {"tbSearch", "Search", "acShowSearchBar", false,
         {Button("btEditFilter", "acEditFilter"), Button("btEnableFilter", "acEnableFilter"), Gap(),
          Button("btFindCdByScanning", "acFindCdByScanning"), Gap(),
          {K::SearchBox, "edSearch", {}, {}, "Quick Search (Ctrl+F)"}}, {}},
        {"tbCDDB", "CDDB", "acShowCddbBar", false,
         {Button("btAddAlbumByScanningQuerying", "acAddAlbumByScanningQuerying"),
          Button("btAddAlbumFromWeb", "acAddAlbumFromWeb"),
          Button("btBatchScanQuery", "acBatchScanQuery"), Button("tbCddbSubmit", "acCddbSubmit"), Gap(),
          Button("btStartCdPlayer", "acStartDefaultCdPlayer"), Gap(), Button("btCddbSettings", "acCddbSettings")}, {}},
        {"tbMP3", "MP3", "acShowMp3Bar", false,
         {Button("btMp3explorer", "acMp3Explorer"), Gap(), Button("btPlayAudioFile", "acPlayAudioFile")}, {}},
        {"imLogo", "Logo", "acShowLogo", true, {}, {}},
    };
    // As designed: file, edit and view on the first line, with the logo at its
    // end; search and the music bands on the second.
    const std::vector<std::vector<QString>> lines = {{"tbFile", "tbEdit", "tbView", "imLogo"},
                                                     {"tbSearch", "tbCDDB", "tbMP3"}};
    for (size_t line = 0; line < lines.size(); ++line) {
        int left = 0;
        for (const QString& name : lines[line]) {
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
    static const std::vector<TMenuDef> menus = BuildMusicPopupMenus();
    return menus;
}

const TMenuDef* FindPopupMenu(const QString& name)
{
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
    return QStringLiteral("fmMain\\") + band;
}

TBandState ReadBandState(const TSettingsStore& store, const QString& band, const TBandRect& designed)
{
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
    const QString section = BandSection(band);
    store.WriteInteger(section, QStringLiteral("Top"), state.Rect.Top);
    store.WriteInteger(section, QStringLiteral("Left"), state.Rect.Left);
    store.WriteInteger(section, QStringLiteral("Right"), state.Rect.Right);
    store.WriteInteger(section, QStringLiteral("Bottom"), state.Rect.Bottom);
    store.WriteBool(section, QStringLiteral("Visible"), state.Visible);
}

std::vector<std::vector<QString>> BandLines(const std::vector<std::pair<QString, TBandRect>>& bands)
{
    std::vector<std::pair<QString, TBandRect>> sorted = bands;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second.Top < b.second.Top; });
    // Lines first, then each line by its bands' left edges.
    std::vector<std::vector<std::pair<QString, TBandRect>>> lines;
    int lineTop = 0;
    for (const auto& band : sorted) {
        if (lines.empty() || band.second.Top - lineTop >= ToolArea::RowHeight / 2) {
            lines.emplace_back();
            lineTop = band.second.Top;
        }
        lines.back().push_back(band);
    }
    std::vector<std::vector<QString>> out;
    for (auto& line : lines) {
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
    entries.push_back({QStringLiteral("No Folders"), QStringLiteral("No Folders"), 9, 0, !view.FolderField, false});
    entries.push_back({{}, {}, -1, 0, false, true});
    if (const TGlobalDataFieldList* catalogue = FieldCatalogue()) {
        for (int i = 0; i < catalogue->Count(); ++i) {
            const TDataField* field = catalogue->Field(i);
            if (field && view.IsFolderFieldAllowed(field, view.ViewLevel))
                entries.push_back(
                    {field->GetName(), field->GetDisplayName(), 8, field->ID, field == view.FolderField, false});
        }
    }
    return entries;
}

QString FolderButtonCaption(const TExplorerView& view)
{
    return view.FolderField ? QStringLiteral("Folders: ") + view.FolderField->GetDisplayName()
                            : QStringLiteral("No Folders");
}

int FolderButtonImage(const TExplorerView& view)
{
    return view.FolderField ? 8 : 9;
}

bool ChooseFolderField(TExplorerView& view, int tag)
{
    const TGlobalDataFieldList* catalogue = FieldCatalogue();
    const TDataField* field = tag == 0 || !catalogue ? nullptr : catalogue->FieldByID(tag);
    if (tag != 0 && !field)
        return false;
    if (field == view.FolderField)
        return false;
    // SetFolderField rebuilds the tree from nothing, with the root selected.
    return view.SetFolderField(field);
}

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
    case TEnableRule::Undo: return s.Undo;
    case TEnableRule::Redo: return s.Redo;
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
