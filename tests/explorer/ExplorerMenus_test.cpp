// The menu bar of the music window and its actions as data, against the
// menus written out by hand.

#include "explorer/cExplorerMenus.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

namespace {

// One line per entry, indented by level: a submenu as caption and name, an
// action as caption, shortcut in brackets and name, a separator as "-".
void Outline(const std::vector<TMenuDef>& items, int depth, QStringList& out)
{
    const std::vector<TActionDef>& actions = MusicExplorerActions();
    for (const TMenuDef& e : items) {
        QString line = QString(depth * 2, QLatin1Char(' '));
        if (e.IsSeparator()) {
            line += QLatin1Char('-');
        } else {
            line += MenuCaption(e, actions);
            const TActionDef* a = FindActionDef(actions, e.Name);
            if (a && !a->Shortcut.isEmpty())
                line += QStringLiteral(" [%1]").arg(a->Shortcut);
            line += QStringLiteral(" <%1>").arg(e.Name);
        }
        out << line;
        Outline(e.Items, depth + 1, out);
    }
}

const char* const ExpectedMenuBar = R"(&File <miFile>
  &New <acNew>
  &Open... <acOpen>
  &Save <acSave>
  Save &As... <acSaveAs>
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
    &CDPLAYER.INI... <acImportCDplayer>
    CD&Valet... <acImportCDValet>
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
  Repair Cover Thumbnails... <acRepairCoverThumbnails>
  -
  Pre&ferences... <acPrefs>
  S&tatistics... <acStats>
  -
  E&xit <acExit>
&Edit <miEdit>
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
  &Refresh [F5] <acRefresh>
&CDDB <miCDDB>
  &Add Album by Scanning and Querying... [Ins] <acAddAlbumByScanningQuerying>
  &Batch Scanning and Querying... <acBatchScanQuery>
  &Submit Current Album... <acCddbSubmit>
  -
  Start CD &Player <acStartDefaultCdPlayer>
  -
  &Settings... <acCddbSettings>
  -
  CDDB Server Status... <acCddbStatus>
  CDDB The #1 CD Info Source... <acCddbWebsite>
  CDDB Control <miCddbControl>
    About... <acAboutCddbControl>
    Check for update... <acUpdateCddbControl>
&MP3 <miMP3>
  &MP3 Explorer... <acMp3Explorer>
  &Play Audio File <acPlayAudioFile>
&Search <miSearch>
  Set &Filter... <acEditFilter>
  Filter &On/Off <acEnableFilter>
  -
  Find &CD By Scanning... <acFindCdByScanning>
&Help <miHelp>
  &Manual <acManual>
  &Frequently Asked Questions <acFAQ>
  -
  &About... <acAbout>)";

} // namespace

TEST(ExplorerMenus, MenuBarOfTheMusicWindow)
{
    QStringList lines;
    Outline(MusicExplorerMenuBar(), 0, lines);
    const QStringList expected = QString::fromUtf8(ExpectedMenuBar).split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(lines.size(), expected.size()); ++i)
        EXPECT_EQ(lines.value(i).toStdString(), expected.value(i).toStdString()) << "line " << i + 1;
}

TEST(ExplorerMenus, EveryEntryNamesOneActionAndNamesAreUnique)
{
    const std::vector<TActionDef>& actions = MusicExplorerActions();
    QSet<QString> names;
    for (const TActionDef& a : actions) {
        EXPECT_TRUE(a.Name.startsWith(QLatin1String("ac"))) << a.Name.toStdString();
        EXPECT_FALSE(names.contains(a.Name)) << a.Name.toStdString();
        names.insert(a.Name);
    }
    QSet<QString> shown;
    const std::function<void(const std::vector<TMenuDef>&)> walk = [&](const std::vector<TMenuDef>& items) {
        for (const TMenuDef& e : items) {
            if (e.Submenu) {
                EXPECT_TRUE(e.Name.startsWith(QLatin1String("mi"))) << e.Name.toStdString();
                walk(e.Items);
            } else if (!e.IsSeparator()) {
                EXPECT_NE(FindActionDef(actions, e.Name), nullptr) << e.Name.toStdString();
                EXPECT_FALSE(shown.contains(e.Name)) << e.Name.toStdString();
                shown.insert(e.Name);
            }
        }
    };
    walk(MusicExplorerMenuBar());
}

TEST(ExplorerMenus, ActionsKeepTheirHintsImagesAndRules)
{
    struct Case
    {
        const char* name;
        const char* caption;
        const char* hint;
        int image;
        TEnableRule enable;
        TCheckRule check;
    };
    const Case cases[] = {
        {"acNew", "&New...", "New Database", 0, TEnableRule::Always, TCheckRule::None},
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
        SCOPED_TRACE(c.name);
        const TActionDef* a = FindActionDef(MusicExplorerActions(), QString::fromUtf8(c.name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Caption.toStdString(), c.caption);
        EXPECT_EQ(a->Hint.toStdString(), c.hint);
        EXPECT_EQ(a->Image, c.image);
        EXPECT_EQ(a->Enable, c.enable);
        EXPECT_EQ(a->Check, c.check);
    }
    // The generic explorer keeps its own captions and Ins for adding.
    const TActionDef* add = FindActionDef(GenericExplorerActions(), QStringLiteral("acAddItem"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->Caption, "&Add Item...");
    EXPECT_EQ(add->Shortcut, "Ins");
}
