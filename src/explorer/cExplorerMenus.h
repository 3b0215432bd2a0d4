#pragma once
// The actions of the explorer windows and the menu bar that shows them, as
// data: the window makes one action object per entry of the action table and
// builds its menus from the menu tree, which only points at actions by name.
// What enables an action, and what shows it checked, is named here too.

#include <QString>

#include <vector>

struct TActionStates;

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

const TActionDef* FindActionDef(const std::vector<TActionDef>& actions, const QString& name);
// The caption an entry shows: its own, else its action's.
QString MenuCaption(const TMenuDef& entry, const std::vector<TActionDef>& actions);

bool RuleHolds(TEnableRule rule, const TActionStates& states);
// False for TCheckRule::None and BandVisible (the window knows its bands).
bool RuleHolds(TCheckRule rule, const TActionStates& states);
