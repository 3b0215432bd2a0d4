#pragma once
// The explorer window of any collection kind: folder tree, item list, the
// information panel and the status panes, bound to a view model.

#include "explorer/cExplorerMenus.h"
#include "explorer/cExplorerView.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>
#include <QTableView>

class QAction;
class QLabel;
class QMenu;
class TExplorerCommands;
class QListView;
class QSplitter;
class QStackedWidget;
class QTreeView;
class TExplorerListModel;
class TExplorerTreeModel;
class TSettingsStore;

// The details view of the list: type-ahead goes to the view model.
class TExplorerListTable : public QTableView
{
    Q_OBJECT
public:
    using FindRow = std::function<int(const QString&)>;
    explicit TExplorerListTable(QWidget* parent = nullptr) : QTableView(parent) {}
    FindRow Finder;
    void keyboardSearch(const QString& search) override;

private:
    QString FTyped;
    QElapsedTimer FLastKey;
};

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

    // The action of that name; null when the window has none.
    QAction* Action(const QString& name) const { return FActions.value(name); }
    // Every action's enabled and checked state from the view's state; an
    // action without a command (its window is still to come) stays disabled.
    void UpdateActions();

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

    // The picture of an image number of the small (16 px) or the large
    // (32 px) image list; the lists number their pictures each in their own way.
    static QIcon Image(int imageIndex, bool large = false);
    // A tree state image (9 by 16): 1 in the collection, 2 not; null for none.
    static QPixmap StateImage(int stateIndex);
    // The number of pictures in the large image list.
    static constexpr int LargeImageCount = 31;
    // The picture of a list row's image number: the image lists, and in a
    // music window the album thumbnails that follow the large list.
    virtual QIcon ListImage(int imageIndex, bool large) { return Image(imageIndex, large); }

protected:
    // Takes the controls and the listener away from the view model; the
    // destructor of a window that owns the collection calls it first.
    void ReleaseView();
    void closeEvent(QCloseEvent* event) override;
    // The close question and the save of a named collection; false keeps the window open.
    virtual bool CanClose();
    // Makes the actions and the menu bar from the tables.
    void BuildMenus(const std::vector<TActionDef>& actions, const std::vector<TMenuDef>& menus);
    // Gives the action its command; ready, when given, says whether the
    // command can run at all (its dialog may be missing).
    void SetCommand(const QString& name, std::function<void()> run, std::function<bool()> ready = {});

    // IExplorerViewListener
    void TreeAboutToBeReset() override;
    void TreeReset() override;
    void ChildrenAboutToBeInserted(TExplorerNode* parent, int count) override;
    void ChildrenInserted(TExplorerNode* parent) override;
    void NodeExpanded(TExplorerNode* node) override;
    void TreeSelectionChanged(TExplorerNode* node) override;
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
    QListView* lvMainIcons = nullptr;
    QWidget* pnInfo = nullptr;
    QLabel* pnCount = nullptr;
    QLabel* pnSearch = nullptr;
    QLabel* pnFilter = nullptr;

private:
    struct TCommand
    {
        std::function<void()> Run;
        std::function<bool()> Ready;
    };
    void ShowListStyle();
    void FillMenu(QMenu* menu, const std::vector<TMenuDef>& items);
    void SetGenericCommands();
    // The dialogs behind the field selection and lookup list commands.
    void SetDialogs();
    std::unique_ptr<TExplorerCommands> FCommands;
    std::vector<TActionDef> FActionDefs;
    QHash<QString, QAction*> FActions;
    QHash<QString, TCommand> FCommandOf;
    TExplorerTreeModel* FTreeModel;
    TExplorerListModel* FListModel;
    bool FSyncing = false;  // the window follows the view model: no gestures forwarded
    bool FClosing = false;
};
