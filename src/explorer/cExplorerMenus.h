#pragma once
// The actions of the explorer windows and the menu bar that shows them, as
// data: the window makes one action object per entry of the action table and
// builds its menus from the menu tree, which only points at actions by name.
// What enables an action, and what shows it checked, is named here too.

#include <QString>

#include <vector>

struct TActionStates;
class TDataField;
class TExplorerView;
class TSettingsStore;

// What an action's enabled state follows (see TActionStates).
enum class TEnableRule
{
    Always,
    CurrentItem,            // an item is selected: edit, duplicate, remove
    Up,                     // the selected node is not the root node
    FolderField,            // a folder field is set
    FilterConditions,       // the filter of the view's level holds a condition
    ListCommands,           // the list shows items (list modes 2 and 3)
    AlbumList,              // the list shows albums (list mode 2)
    BrowseCurrentList,      // ListCommands, and the list has rows
    LookupItemFromTree,
    LookupItemFromList,
    Undo,                   // the undo history has a step to take back
    Redo,                   // ... or a step taken back to do again
};

// What an action's checked state follows; None for an action that is not checkable.
enum class TCheckRule
{
    None,
    IconView,
    ListView,
    ShowEmptyFolders,
    FilterActive,
    AlbumView,
    TrackView,
    BandVisible,  // the tool bar band the action shows or hides
};

struct TActionDef
{
    QString Name;      // object name, "ac..."
    QString Category;
    QString Caption;   // with the "&" accelerator marker; empty: tool bar only
    QString Hint;
    QString Shortcut;  // key names as QKeySequence reads them ("Ins", "Ctrl+Ins", "F5"); "Enter" covers both Enter keys
    int Image = -1;    // number in the tool bar image list, -1 for none
    TEnableRule Enable = TEnableRule::Always;
    TCheckRule Check = TCheckRule::None;
};

// An entry of a menu: an action, a separator (no name) or a submenu.
struct TMenuDef
{
    QString Name;     // the action's name, or the submenu's object name ("mi...")
    QString Caption;  // submenu caption, or for an action the caption it shows here when not its own
    int Image = -1;   // submenus only
    bool Submenu = false;
    std::vector<TMenuDef> Items;

    bool IsSeparator() const { return Name.isEmpty(); }
};

// The generic explorer's actions.
const std::vector<TActionDef>& GenericExplorerActions();
// The music window's actions: the generic ones with the music captions and
// shortcuts, followed by the music window's own.
const std::vector<TActionDef>& MusicExplorerActions();
// The music window's menu bar, its menus in order.
const std::vector<TMenuDef>& MusicExplorerMenuBar();

// The texts of the tables as the windows show them, in the program's
// language; the tables themselves hold the English. An action's caption or
// hint (text is one of the action's own, or a caption a menu gives it):
QString ActionText(const TActionDef& action, const QString& text);
// the caption a menu entry shows (MenuCaption, translated):
QString EntryText(const TMenuDef& entry, const std::vector<TActionDef>& actions);
// a tool bar band's caption or a tool button's hint.
QString BandText(const QString& text);

const TActionDef* FindActionDef(const std::vector<TActionDef>& actions, const QString& name);
// The caption an entry shows: its own, else its action's.
QString MenuCaption(const TMenuDef& entry, const std::vector<TActionDef>& actions);

bool RuleHolds(TEnableRule rule, const TActionStates& states);
// False for TCheckRule::None and BandVisible (the window knows its bands).
bool RuleHolds(TCheckRule rule, const TActionStates& states);

// ---------------------------------------------------------------- pop-up menus

// The music window's pop-up menus, each a submenu entry named after its
// menu: pmTree, pmList, pmPrint, pmToolbar and pmFolders (filled at run time
// with the folder entries, as are the tree's tvmiFolders and the View menu's
// miFolders).
const std::vector<TMenuDef>& MusicExplorerPopupMenus();
// The pop-up menu of that name; null when there is none.
const TMenuDef* FindPopupMenu(const QString& name);

// ---------------------------------------------------------------- tool bars

// A band's rectangle in the tool area, in pixels; lines are RowHeight high.
struct TBandRect
{
    int Top = 0;
    int Left = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const TBandRect&) const = default;
};

enum class TToolButtonKind
{
    Separator,
    Action,        // shows its action's image; the action's hint is its tooltip
    DropDown,      // an image that drops down its menu
    FolderButton,  // caption and image of the folder field, drops down its menu
    SearchBox,     // the quick search's text box; Hint is its tooltip and placeholder
};

struct TToolButtonDef
{
    TToolButtonKind Kind = TToolButtonKind::Separator;
    QString Name;    // object name ("bt...")
    QString Action;  // Action kind: the action shown
    QString Menu;    // DropDown, FolderButton: the pop-up menu ("pm...")
    QString Hint;    // DropDown, FolderButton: the tooltip
    int Image = -1;  // DropDown: number in the tool bar image list
};

struct TToolBandDef
{
    QString Name;        // object name, also the band's settings section under "fmMain\"
    QString Caption;
    QString ShowAction;  // the action that shows and hides the band
    bool Logo = false;   // the logo picture instead of buttons
    std::vector<TToolButtonDef> Buttons;
    TBandRect Designed;  // where the band sits in the tool area as designed
};

namespace ToolArea {
constexpr int RowHeight = 30;
constexpr int ButtonSize = 25;
constexpr int LogoSize = 56;
constexpr int SearchBoxWidth = 180;
} // namespace ToolArea

// The music window's tool bar bands, in the order they are made.
const std::vector<TToolBandDef>& MusicExplorerToolBands();

// A band's stored place and visibility.
struct TBandState
{
    TBandRect Rect;
    bool Visible = true;

    bool operator==(const TBandState&) const = default;
};

// The band's settings section: "fmMain\" and the band's name.
QString BandSection(const QString& band);
// Reads a band's state; each missing value is the designed one, Visible true.
TBandState ReadBandState(const TSettingsStore& store, const QString& band, const TBandRect& designed);
void WriteBandState(TSettingsStore& store, const QString& band, const TBandState& state);

// The lines of the tool area from the bands' rectangles: a band opens a new
// line when its top lies at least half a row below the top of the line
// before; each line holds its bands from left to right. Bands of equal place
// keep their order.
std::vector<std::vector<QString>> BandLines(const std::vector<std::pair<QString, TBandRect>>& bands);

// ---------------------------------------------------------------- folder menus

// An entry of the folder menus: "No Folders" (tag 0), a separator, then one
// entry per lookup field of the view's level in catalogue order (tag = the
// field's identifier).
struct TFolderMenuEntry
{
    QString Caption;  // with the accelerator marker
    QString Hint;
    int Image = -1;   // tool bar image list
    int Tag = 0;
    bool Checked = false;
    bool Separator = false;

    bool operator==(const TFolderMenuEntry&) const = default;
};

std::vector<TFolderMenuEntry> FolderMenuEntries(const TExplorerView& view);
// The folder button's caption: "Folders: " and the folder field's display
// name, or "No Folders".
QString FolderButtonCaption(const TExplorerView& view);
// "Folders: " and a field's display name, as the folder button shows it.
QString FolderCaption(const QString& fieldName);
// The folder button's image: 8 with a folder field, 9 without.
int FolderButtonImage(const TExplorerView& view);
// A folder menu entry was chosen: the field of tag (none for 0) becomes the
// folder field and the tree is rebuilt with its root selected. False when
// nothing changed (the field is the folder field already, or is not one the
// view's level may use).
bool ChooseFolderField(TExplorerView& view, int tag);
