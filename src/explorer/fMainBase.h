#pragma once
// The explorer window of any collection kind: folder tree, item list, the
// information panel and the status panes, bound to a view model.

#include "explorer/cExplorerMenus.h"
#include "explorer/cExplorerView.h"
#include "shell/dGlobal.h"
#include "shell/fListViews.h"

#include <QHash>
#include <QMainWindow>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;
class TExplorerCommands;
class TExplorerDrop;
class QTimer;
class QSplitter;
class QStackedWidget;
class QTreeView;
class TExplorerListModel;
class TExplorerTreeModel;
class TSettingsStore;

class TfmMainBase : public QMainWindow, protected IExplorerViewListener
{
    Q_OBJECT
public:
    // The window owns view; store outlives the window.
    TfmMainBase(std::unique_ptr<TExplorerView> view, TSettingsStore& store, QWidget* parent = nullptr);
    ~TfmMainBase() override;

    TExplorerView& View() const { return FView; }
    TExplorerTreeModel* TreeModel() const { return FTreeModel; }
    TExplorerListModel* ListModel() const { return FListModel; }
    TExplorerCommands& Commands() const { return *FCommands; }
    TExplorerDrop& Drop() const { return *FDrop; }

    // The action of that name; null when the window has none.
    QAction* Action(const QString& name) const { return FActions.value(name); }
    // Every action's enabled and checked state from the view's state; an
    // action without a command (its window is still to come) stays disabled.
    virtual void UpdateActions();

    // Opening the view: settings, columns, caption, tree with the root selected.
    void OpenView();
    void UpdateCaption();
    // Shows the window in its normal state when it was minimized, else brings
    // it to the front, with the dialog that is open over it on top.
    void BringToFront();
    virtual void RestoreSettings();
    virtual void SaveSettings();

    // Registers the file type again when the window closes (off in tests).
    bool RegisterOnClose = true;
    // The quick search follows the typed text once the keys pause this long.
    static constexpr int QuickSearchPauseMs = 150;
    // What Enter in the quick search box answers of its text besides the
    // search (shown in the status bar for QuickSearchAnswerMs), or empty.
    virtual QString QuickSearchAnswer(const QString& text) const { Q_UNUSED(text); return QString(); }
    static constexpr int QuickSearchAnswerMs = 30000;

    // The image lists live in the global data module; these forwards stay
    // for one release for the code that still names them here.
    static QIcon Image(int imageIndex, bool large = false) { return TdmGlobal::Image(imageIndex, large); }
    static QPixmap StateImage(int stateIndex) { return TdmGlobal::StateImage(stateIndex); }
    static QIcon ToolImage(int imageIndex) { return TdmGlobal::ToolImage(imageIndex); }
    static constexpr int LargeImageCount = TdmGlobal::LargeImageCount;
    // The picture of a list row's image number: the image lists, and in a
    // music window the album thumbnails that follow the large list.
    virtual QIcon ListImage(int imageIndex, bool large) { return Image(imageIndex, large); }

    // ---- tool bars, pop-up menus and folder menus
    // The band of that name (tool bar or logo); null when there is none.
    QToolBar* Band(const QString& name) const { return FBands.value(name); }
    // The pop-up menu of that name (pmTree, pmList, pmPrint, pmToolbar, pmFolders).
    QMenu* PopupMenu(const QString& name) const { return FPopups.value(name); }
    // Every band shown at its designed place, every band action checked.
    void ResetToolBars();
    // Refills the three folder menus and the folder button from the view's
    // level and folder field.
    void BuildFolderMenus();
    // A folder menu entry was chosen: tag is the field's identifier, 0 for none.
    void miFoldersClick(int tag);
    // The tool area's own menu: the entries of pmToolbar.
    QMenu* createPopupMenu() override;
    // Opens a document with the desktop's handler for it, false when none
    // could be started; tests replace it.
    std::function<bool(const QString& path)> OpenDocument;

protected:
    // Takes the controls and the listener away from the view model; the
    // destructor of a window that owns the collection calls it first.
    void ReleaseView();
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The close question and the save of a named collection; false keeps the window open.
    virtual bool CanClose();
    // Makes the actions and the menu bar from the tables.
    void BuildMenus(const std::vector<TActionDef>& actions, const std::vector<TMenuDef>& menus);
    // Gives the action its command; ready, when given, says whether the
    // command can run at all (its dialog may be missing).
    void SetCommand(const QString& name, std::function<void()> run, std::function<bool()> ready = {});
    // Makes the pop-up menus from the table and gives the tree and the list theirs.
    void BuildPopupMenus(const std::vector<TMenuDef>& menus);
    // Makes the tool bar bands from the table in the tool area at their
    // designed places; the pop-up menus must exist.
    void BuildToolBars(const std::vector<TToolBandDef>& bands);

    // IExplorerViewListener
    void TreeAboutToBeReset() override;
    void TreeReset() override;
    void ChildrenAboutToBeInserted(TExplorerNode* parent, int count) override;
    void ChildrenInserted(TExplorerNode* parent) override;
    void NodeExpanded(TExplorerNode* node) override;
    void TreeSelectionChanged(TExplorerNode* node) override;
    void NodeChanged(TExplorerNode* node) override;
    void ListChanged(bool columnsChanged) override;
    void RowSelected(int row) override;
    void StatusChanged() override;

    std::unique_ptr<TExplorerView> FViewOwner;
    TExplorerView& FView;
    TSettingsStore& FStore;
    QSplitter* FBody = nullptr;
    QWidget* pnTree = nullptr;
    QTreeView* tvMain = nullptr;
    QSplitter* pnRight = nullptr;
    QStackedWidget* FListStack = nullptr;
    TExplorerListTable* lvMain = nullptr;
    TExplorerListIcons* lvMainIcons = nullptr;
    QWidget* pnInfo = nullptr;
    QLabel* pnCount = nullptr;
    QLabel* pnSearch = nullptr;
    QLabel* pnFilter = nullptr;
    QLineEdit* edSearch = nullptr;  // the quick search, in its tool bar band

private:
    struct TCommand
    {
        std::function<void()> Run;
        std::function<bool()> Ready;
    };
    void ShowListStyle();
    // Without a width of the user's, the tree opens wide enough for its captions.
    void FitTreeWidth();
    static constexpr int DefaultTreeWidth = 150;
    // The header shows the view model's column widths.
    void ShowColumnWidths();
    // ownCaptions: an entry with a caption of its own shows it on a stand-in
    // for the action (pop-up menus), instead of renaming the action (menu bar).
    void FillMenu(QMenu* menu, const std::vector<TMenuDef>& items, bool ownCaptions = false);
    void RestoreToolBars();
    void SaveToolBars();
    // Puts the bands in the tool area line by line; their visibility is kept.
    void PlaceBands(const std::vector<std::vector<QString>>& lines);
    void ShowBand(const QString& name, bool visible);
    // The band's rectangle in the tool area as shown; for a hidden band (or a
    // window never shown) the one it was last given.
    TBandRect MeasureBand(const QString& name) const;
    void UpdateFolderButton();
    void SetGenericCommands();
    // Drags from the tree and the list, drops on the tree.
    void SetUpDragAndDrop();
    // The tree's selection reaches the view model: at once after a click,
    // 50 ms after the last of a series of keyboard moves.
    void TreeCurrentChanged();
    // The quick search box: Ctrl+F goes to it (showing its band), typing
    // narrows the view once the keys pause, Enter at once, Esc clears it.
    void AddSearchBox(QToolBar* bar, const TToolButtonDef& def, const TToolBandDef& band);
    void ApplyQuickSearch();
    // The dialogs behind the field selection and lookup list commands.
    void SetDialogs();
    std::unique_ptr<TExplorerCommands> FCommands;
    std::unique_ptr<TExplorerDrop> FDrop;
    QTimer* FTreeChange = nullptr;
    QTimer* FSearchPause = nullptr;  // a series of keys in the search box ends
    std::vector<TActionDef> FActionDefs;
    QHash<QString, QAction*> FActions;
    QHash<QString, TCommand> FCommandOf;
    std::vector<TToolBandDef> FBandDefs;
    QHash<QString, QToolBar*> FBands;
    QHash<QString, TBandRect> FBandRects;
    QHash<QString, QMenu*> FPopups;
    QToolButton* btFolders = nullptr;
    QObject* FFolderEntries = nullptr;  // owns the folder menus' entries
    std::vector<TFolderMenuEntry> FFolderMenuEntries;  // what the folder menus show
    TExplorerTreeModel* FTreeModel;
    TExplorerListModel* FListModel;
    bool FSyncing = false;  // the window follows the view model: no gestures forwarded
    bool FClosing = false;
};
