#include "explorer/fMainBase.h"

#include "editors/fLookupItem.h"
#include "editors/fLookupList.h"
#include "editors/fSelectFields.h"
#include "explorer/cExplorerCommands.h"
#include "explorer/cExplorerDrop.h"
#include "explorer/fCreditAction.h"
#include "explorer/fExplorerModels.h"
#include "platform/cSettingsStore.h"
#include "platform/cUserInterface.h"
#include "shell/cFileAssociation.h"
#include "shell/cHelp.h"
#include "shell/cProcess.h"
#include "shell/dGlobal.h"
#include "shell/fFormPlacement.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <utility>

namespace {

// The settings section of the window; the panel sizes live in its sub-sections "\pnTree" and
// "\pnInfo".
const QString MainSection = QStringLiteral("fmMain");

// The folder tree: tells whether a change of its current node comes from the keyboard.
class TExplorerTree : public QTreeView
{
public:
    using QTreeView::QTreeView;
    // True only while the base class handles a key press, so a currentChanged emitted from inside
    // that call can be told apart from a mouse click.
    bool KeyMoving = false;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Set before and cleared after the base call, so a current-node change from the keyboard
        // is deferred on FTreeChange instead of selecting at once.
        KeyMoving = true;
        QTreeView::keyPressEvent(event);
        KeyMoving = false;
    }
};

} // namespace

// ---------------------------------------------------------------- window

TfmMainBase::TfmMainBase(std::unique_ptr<TExplorerView> view, TSettingsStore& store, QWidget* parent)
    : QMainWindow(parent), FViewOwner(std::move(view)), FView(*FViewOwner), FStore(store),
      FCommands(std::make_unique<TExplorerCommands>(FView)),
      FDrop(std::make_unique<TExplorerDrop>(FView, *FCommands))
{
    // The window's object name is the same text as MainSection.
    setObjectName(QStringLiteral("fmMain"));
    // The default document opener goes to the help module; as a member it can be replaced.
    OpenDocument = [](const QString& path) { return Help::OpenDocument(path); };
    // The caption follows the commands' changes, such as a new file name or unsaved work.
    FCommands->CaptionChanged = [this] { UpdateCaption(); };
    // Runs before the actions exist: it only fills FCommandOf, and BuildMenus later binds actions
    // to these names.
    SetGenericCommands();
    // Tree images come straight from the shared image list, while list images go through the
    // virtual ListImage, so a subclass's override answers whenever the model asks for one.
    const TIconSource icons = [](int index, bool large) { return Image(index, large); };
    FTreeModel = new TExplorerTreeModel(FView, icons, this);
    FTreeModel->SetStateImages(&TfmMainBase::StateImage);
    FListModel = new TExplorerListModel(FView, [this](int index, bool large) { return ListImage(index, large); }, this);

    // Children are collapsible so that a panel can be dragged shut to size 0, which the settings
    // code treats as closed.
    FBody = new QSplitter(Qt::Horizontal, this);
    FBody->setObjectName(QStringLiteral("pnBody"));
    FBody->setHandleWidth(7);
    FBody->setChildrenCollapsible(true);

    pnTree = new QWidget(FBody);
    pnTree->setObjectName(QStringLiteral("pnTree"));
    auto* treeLayout = new QVBoxLayout(pnTree);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    tvMain = new TExplorerTree(pnTree);
    tvMain->setObjectName(QStringLiteral("tvMain"));
    tvMain->setAccessibleName(tr("Folders"));
    tvMain->setHeaderHidden(true);
    tvMain->setIndentation(19);
    // Room for a state image before the image; nodes without one keep 16 pixels.
    tvMain->setIconSize(QSize(16 + 9, 16));
    // No expand arrows on the top-level nodes.
    tvMain->setRootIsDecorated(false);
    tvMain->setUniformRowHeights(true);
    tvMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvMain->setModel(FTreeModel);
    treeLayout->addWidget(tvMain);

    pnRight = new QSplitter(Qt::Vertical, FBody);
    pnRight->setObjectName(QStringLiteral("pnRight"));
    // Index 0 is the table and index 1 is the icon view; ShowListStyle picks between them.
    FListStack = new QStackedWidget(pnRight);
    lvMain = new TExplorerListTable(FListStack);
    lvMain->setObjectName(QStringLiteral("lvMain"));
    lvMain->setAccessibleName(tr("Items"));
    lvMain->setModel(FListModel);
    lvMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvMain->setSelectionMode(QAbstractItemView::SingleSelection);
    lvMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvMain->setShowGrid(true);
    lvMain->setWordWrap(false);
    lvMain->verticalHeader()->hide();
    // Rows are the font's height plus 6 pixels, set once from the table's font.
    lvMain->verticalHeader()->setDefaultSectionSize(lvMain->fontMetrics().height() + 6);
    lvMain->horizontalHeader()->setSectionsMovable(true);
    lvMain->horizontalHeader()->setHighlightSections(false);
    lvMain->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Typing in either view asks the view model for the row that starts with the typed prefix; the
    // icon view shares the same finder.
    lvMain->TypeAhead.Finder = [this](const QString& prefix) { return FView.FindRow(prefix); };
    lvMainIcons = new TExplorerListIcons(FListStack);
    lvMainIcons->TypeAhead.Finder = lvMain->TypeAhead.Finder;
    lvMainIcons->setObjectName(QStringLiteral("lvMainIcons"));
    lvMainIcons->setAccessibleName(tr("Items"));
    lvMainIcons->setViewMode(QListView::IconMode);
    lvMainIcons->setIconSize(QSize(32, 32));
    lvMainIcons->setResizeMode(QListView::Adjust);
    lvMainIcons->setUniformItemSizes(true);
    lvMainIcons->setMovement(QListView::Static);
    lvMainIcons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvMainIcons->setModel(FListModel);
    // Both views share the table's selection model, so the selected row survives a switch of list
    // style, and the currentRowChanged handler below covers both.
    lvMainIcons->setSelectionModel(lvMain->selectionModel());
    FListStack->addWidget(lvMain);
    FListStack->addWidget(lvMainIcons);
    auto* info = new QFrame(pnRight);
    info->setFrameShape(QFrame::StyledPanel);
    info->setFrameShadow(QFrame::Sunken);
    pnInfo = info;
    pnInfo->setObjectName(QStringLiteral("pnInfo"));
    pnInfo->setAccessibleName(tr("Information"));
    // Tab and Shift+Tab go round the tree, the list (in either view) and the information panel.
    pnInfo->setFocusPolicy(Qt::StrongFocus);
    // Without this Tab would move between the table's cells instead of leaving the table.
    lvMain->setTabKeyNavigation(false);
    setTabOrder(tvMain, lvMain);
    setTabOrder(lvMain, lvMainIcons);
    setTabOrder(lvMainIcons, pnInfo);
    // Enter on a folder row opens it (on an item row it edits the item).
    lvMain->installEventFilter(this);
    // The viewport is filtered for its resizes, which refit the columns that fill the list's
    // width.
    lvMain->viewport()->installEventFilter(this);
    lvMainIcons->installEventFilter(this);
    // Extra height goes to the list, so the information panel keeps its height; extra width goes
    // to the right side, so the tree keeps its width.
    pnRight->setStretchFactor(0, 1);
    FBody->setStretchFactor(1, 1);
    setCentralWidget(FBody);

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar"));
    pnCount = new QLabel(bar);
    pnCount->setObjectName(QStringLiteral("pnCount"));
    pnCount->setMinimumWidth(146);
    pnSearch = new QLabel(bar);
    pnSearch->setObjectName(QStringLiteral("pnSearch"));
    pnSearch->setMinimumWidth(56);
    pnFilter = new QLabel(bar);
    pnFilter->setObjectName(QStringLiteral("pnFilter"));
    // Filter and search texts come from the user's data and are shown literally, never as rich
    // text.
    pnFilter->setTextFormat(Qt::PlainText);
    pnSearch->setTextFormat(Qt::PlainText);
    bar->addWidget(pnCount);
    bar->addWidget(pnSearch);
    bar->addWidget(pnFilter, 1);
    setStatusBar(bar);
    // Command status messages disappear after 10 seconds.
    FCommands->ShowStatus = [bar](const QString& text) { bar->showMessage(text, 10000); };

    // Gestures go to the view model, except while the window follows it.
    FTreeChange = new QTimer(this);
    // Single-shot, 50 ms: each key move restarts it, so holding an arrow key selects a node only
    // once the cursor stops.
    FTreeChange->setSingleShot(true);
    FTreeChange->setInterval(50);
    connect(FTreeChange, &QTimer::timeout, this, &TfmMainBase::TreeCurrentChanged);
    // Ignored while the window mirrors the view model or is closing; key moves wait for the timer,
    // mouse changes select at once.
    connect(tvMain->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (FSyncing || FClosing)
            return;
        if (static_cast<TExplorerTree*>(tvMain)->KeyMoving)
            FTreeChange->start();
        else
            TreeCurrentChanged();
    });
    connect(tvMain, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        // An expansion made by NodeExpanded comes from the view model already, so it is not sent
        // back.
        if (!FSyncing)
            FView.SetExpanded(FTreeModel->NodeOf(index), true);
    });
    connect(tvMain, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { FView.SetExpanded(FTreeModel->NodeOf(index), false); });
    connect(lvMain->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // A header click goes to the view model; the header's own sort indicator is set only from
        // the view model in ListChanged.
        FView.ColumnClick(section);
    });
    connect(lvMain->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // Widths set by ShowColumnWidths arrive here under FSyncing and are not sent back as user
        // changes.
        if (!FSyncing)
            FView.SetColumnWidth(section, size);
    });
    connect(lvMain->horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        if (FSyncing)
            return;
        // The view model keeps the columns in shown order: put the header back and rebuild from it.
        FSyncing = true;
        // Moving the section back raises sectionMoved again, which FSyncing makes this handler
        // ignore. For example, dragging column 2 to place 0 puts the header back to 2, then
        // MoveColumn(2, 0) changes the view model's order.
        lvMain->horizontalHeader()->moveSection(to, from);
        FSyncing = false;
        FView.MoveColumn(from, to);
    });
    connect(lvMain->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!FSyncing) {
                    // No current row is passed on as -1.
                    FView.SetSelectedRow(current.isValid() ? current.row() : -1);
                    UpdateActions();
                }
            });
    // A double-click on a row in either view opens it through the view model; a click outside any
    // row gives an invalid index and does nothing.
    const auto open = [this](const QModelIndex& index) {
        if (index.isValid())
            FView.OpenRow(index.row());
    };
    connect(lvMain, &QAbstractItemView::doubleClicked, this, open);
    connect(lvMainIcons, &QAbstractItemView::doubleClicked, this, open);
    // Needs the tree and both lists, so it comes after they are built.
    SetUpDragAndDrop();

    // A starting size; RestoreSettings in OpenView later applies the stored placement.
    resize(900, 600);
}

TfmMainBase::~TfmMainBase()
{
    // The controls must go while FView, owned by FViewOwner, still exists.
    ReleaseView();
}

void TfmMainBase::ReleaseView()
{
    // The controls go before the view model that their models read.
    FView.SetListener(nullptr);
    // The view model no longer reaches the window, and it drops whatever it holds of the controls.
    FView.Detach();
    // Forgotten first: the event filter sees the controls' last events while
    // they are being destroyed, and must not call into them then.
    tvMain = nullptr;
    lvMain = nullptr;
    lvMainIcons = nullptr;
    // Deletes the splitter and every control in it now, instead of leaving that to QMainWindow's
    // destruction, which would happen after the view model is gone.
    delete takeCentralWidget();
}

void TfmMainBase::OpenView()
{
    // From here on the window follows the view model (the tree is rebuilt below).
    FView.SetListener(this);
    // Reads the view model's settings, the placement and the panel and tool band sizes; the bands
    // must already be built for their saved state to apply.
    RestoreSettings();
    BuildFolderMenus();
    // The list's width must be known before the columns are rebuilt, so that filling columns can
    // be sized.
    FView.ListWidth = lvMain->viewport()->width();
    FView.RebuildColumns();
    UpdateCaption();
    ShowListStyle();
    FView.Reshape();
    // Only a first start, with no stored tree width, fits the tree to its captions.
    if (!FStore.ValueExists(MainSection + QStringLiteral("\\pnTree"), QStringLiteral("Width")))
        FitTreeWidth();
}

void TfmMainBase::FitTreeWidth()
{
    // A tree collapsed to 0 stays closed.
    if (FBody->sizes().value(0) == 0)
        return;  // closed
    // The captions shown, up to a third of the window.
    const int wanted = static_cast<const QAbstractItemView*>(tvMain)->sizeHintForColumn(0) + 2 * tvMain->frameWidth() +
                       tvMain->verticalScrollBar()->sizeHint().width();
    // Never below DefaultTreeWidth, and at most a third of the window unless that third is smaller
    // than the default. For example, if DefaultTreeWidth is at most 300, a 900-pixel window whose
    // captions need 400 gets a 300-pixel tree and a 600-pixel list.
    const int treeWidth = std::clamp(wanted, DefaultTreeWidth, std::max(DefaultTreeWidth, width() / 3));
    FBody->setSizes({treeWidth, std::max(1, width() - treeWidth)});
    // Remembered so that SaveSettings can store a width for the tree even after it has been
    // collapsed.
    pnTree->setProperty("openSize", treeWidth);
}

void TfmMainBase::BringToFront()
{
    // A minimized window is restored; otherwise it is only shown.
    if (isMinimized())
        showNormal();
    else
        show();
    // A dialog open over the window comes up with it.
    QWidget* top = QApplication::activeModalWidget();
    // With no modal dialog, or the window itself modal, the window is both the one raised and the
    // one alerted.
    if (!top || top == this)
        top = this;
    raise();
    activateWindow();
    if (top != this) {
        top->raise();
        top->activateWindow();
    }
    // Flags the window, or its dialog, to the user where the desktop keeps another window active.
    QApplication::alert(top);
}

void TfmMainBase::UpdateCaption()
{
    setWindowTitle(FView.Caption());
}

void TfmMainBase::RestoreSettings()
{
    FView.RestoreSettings(FStore);
    TFormPlacement::RestorePlacement(this, FStore);
    const QString treeSection = MainSection + QStringLiteral("\\pnTree");
    const QString infoSection = MainSection + QStringLiteral("\\pnInfo");
    // Negative stored sizes become 0; the tree defaults to DefaultTreeWidth and the information
    // panel to 100 pixels.
    const int treeWidth = std::max(0, FStore.ReadInteger(treeSection, QStringLiteral("Width"), DefaultTreeWidth));
    const int infoHeight = std::max(0, FStore.ReadInteger(infoSection, QStringLiteral("Height"), 100));
    const bool treeClosed = FStore.ReadBool(treeSection, QStringLiteral("Closed"), false);
    const bool infoClosed = FStore.ReadBool(infoSection, QStringLiteral("Closed"), false);
    // A closed panel gets size 0, and the other side always gets at least 1 pixel. For example, a
    // 900-wide window with a closed 200-pixel tree gives {0, 700}.
    FBody->setSizes({treeClosed ? 0 : treeWidth, std::max(1, width() - treeWidth)});
    pnRight->setSizes({std::max(1, height() - infoHeight), infoClosed ? 0 : infoHeight});
    // The stored open size is kept even for a closed panel, so that saving again does not lose it.
    pnTree->setProperty("openSize", treeWidth);
    pnInfo->setProperty("openSize", infoHeight);
    RestoreToolBars();
}

void TfmMainBase::SaveSettings()
{
    // The settings writes below happen within one batch of the store.
    TSettingsStore::TBatch batch(FStore);
    FView.SaveSettings(FStore);
    // A collapsed panel keeps the size it had before.
    const QString treeSection = MainSection + QStringLiteral("\\pnTree");
    const QString infoSection = MainSection + QStringLiteral("\\pnInfo");
    // Size 0 means collapsed: the width stored is the open size remembered before, and Closed is
    // true. For example, a tree dragged shut after being 220 wide stores Width 220 and Closed
    // true.
    const int treeWidth = FBody->sizes().value(0);
    const int infoHeight = pnRight->sizes().value(1);
    FStore.WriteInteger(treeSection, QStringLiteral("Width"),
                        treeWidth > 0 ? treeWidth : pnTree->property("openSize").toInt());
    FStore.WriteBool(treeSection, QStringLiteral("Closed"), treeWidth == 0);
    FStore.WriteInteger(infoSection, QStringLiteral("Height"),
                        infoHeight > 0 ? infoHeight : pnInfo->property("openSize").toInt());
    FStore.WriteBool(infoSection, QStringLiteral("Closed"), infoHeight == 0);
    // Tool bands are saved before the placement.
    SaveToolBars();
    TFormPlacement::SavePlacement(this, FStore);
}

bool TfmMainBase::eventFilter(QObject* watched, QEvent* event)
{
    // The fitted columns follow the list's width.
    if (lvMain && watched == lvMain->viewport() && event->type() == QEvent::Resize && !FSyncing &&
        FView.FillColumnWidths(lvMain->viewport()->width()))
        ShowColumnWidths();
    // Escape clears a non-empty search box and applies the empty search at once; in an empty box
    // Escape goes on as usual.
    if (watched == edSearch && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !edSearch->text().isEmpty()) {
        edSearch->clear();
        ApplyQuickSearch();
        return true;
    }
    if ((watched == lvMain || watched == lvMainIcons) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only in folder mode with a selected row; otherwise Enter is not taken here.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FView.ListMode == ListModeFolders &&
            FView.SelectedRow() >= 0) {
            FView.OpenRow(FView.SelectedRow());
            UpdateActions();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TfmMainBase::CanClose()
{
    // Every change was saved when it was made: closing writes only what a
    // failed or cancelled save left behind, so a file that another program
    // changed meanwhile stays as it is.
    if (!FCommands->WorkAtRisk())
        return true;
    // Saving to the collection's own file settles it; an unnamed collection or a failed save falls
    // through to the question.
    if (!FView.Root()->FileName.isEmpty() && FCommands->Save())
        return true;
    // Unnamed, the demonstration collection, or the save failed: asks when work would be lost.
    return FCommands->ConfirmDiscard();
}

void TfmMainBase::closeEvent(QCloseEvent* event)
{
    // While an external process runs the close is refused and retried once none is left.
    if (TProcess::RunningCount() > 0) {
        event->ignore();
        TProcess::RunWhenIdle([this] { close(); });
        return;
    }
    if (!CanClose()) {
        event->ignore();
        return;
    }
    // Set first: from here the tree's handlers, drops and UpdateActions do nothing.
    FClosing = true;
    // The view model's column state and flags are set before SaveSettings writes the view model's
    // settings.
    FView.StoreColumns();
    FView.ListReady = false;
    FView.Updating = true;
    SaveSettings();
    // When RegisterOnClose is set, the collection file type is registered to this program's path.
    if (RegisterOnClose)
        RegisterCollectionFileType(QCoreApplication::applicationFilePath());
    event->accept();
}

// ---------------------------------------------------------------- following the view model

void TfmMainBase::TreeAboutToBeReset()
{
    // A pending key move would select from the tree about to be rebuilt, so it is dropped.
    FTreeChange->stop();
    FTreeModel->BeginReset();
}

void TfmMainBase::TreeReset()
{
    FTreeModel->EndReset();
}

void TfmMainBase::ChildrenAboutToBeInserted(TExplorerNode* parent, int count)
{
    // Paired with ChildrenInserted, which ends the insert.
    FTreeModel->BeginInsert(parent, count);
}

void TfmMainBase::ChildrenInserted(TExplorerNode*)
{
    FTreeModel->EndInsert();
}

void TfmMainBase::NodeExpanded(TExplorerNode* node)
{
    // The expansion came from the view model, so the expanded signal is kept from reporting it
    // back.
    FSyncing = true;
    tvMain->expand(FTreeModel->IndexOf(node));
    FSyncing = false;
}

void TfmMainBase::TreeSelectionChanged(TExplorerNode* node)
{
    FTreeChange->stop();  // the view model's own choice wins over a pending key move
    // With FSyncing set, the currentChanged this causes does not call SelectNode back.
    FSyncing = true;
    const QModelIndex index = FTreeModel->IndexOf(node);
    tvMain->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    tvMain->scrollTo(index);
    FSyncing = false;
}

void TfmMainBase::NodeChanged(TExplorerNode* node)
{
    FTreeModel->NodeChanged(node);
}

void TfmMainBase::ListChanged(bool)
{
    // Kept on for the whole rebuild, so that the model reset, the width and sort changes and the
    // header updates are not reported back to the view model.
    FSyncing = true;
    // Other rows (or the other view of them): typing starts a new prefix.
    lvMain->TypeAhead.Reset();
    lvMainIcons->TypeAhead.Reset();
    // Reloading resets the model, which also loses the header's widths and the current row.
    FListModel->Reload();
    lvMain->EmptyHint = lvMainIcons->EmptyHint = FView.EmptyListHint();
    // A reset of the model forgets the header's widths: they come from the view model.
    QHeaderView* header = lvMain->horizontalHeader();
    // Columns without a width of their own fit their header and the first rows.
    const QFontMetrics metrics = lvMain->fontMetrics();
    // Columns without their own width are measured in the table's font.
    FView.FitColumnWidths([&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
    // Then the filling columns share what is left of the list's width.
    FView.FillColumnWidths(lvMain->viewport()->width());
    ShowColumnWidths();
    // Only folder lists stretch their last column to the list's edge.
    header->setStretchLastSection(FView.ListMode == ListModeFolders);
    // A negative column means that no sort marker is shown.
    const int marked = FView.SortMarkerColumn();
    lvMain->horizontalHeader()->setSortIndicatorShown(marked >= 0);
    if (marked >= 0)
        lvMain->horizontalHeader()->setSortIndicator(marked,
                                                     FView.SortMarkerAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
    ShowListStyle();
    FSyncing = false;
    // Runs after FSyncing is cleared, so the actions reflect the new list.
    UpdateActions();
}

void TfmMainBase::ShowColumnWidths()
{
    // Keeps the caller's FSyncing: called from inside ListChanged it must not clear the flag
    // early, and called from the filter it still blocks the resize signals.
    const bool syncing = std::exchange(FSyncing, true);
    const auto& columns = FView.Columns();
    for (int i = 0; i < int(columns.size()); ++i)
        lvMain->horizontalHeader()->resizeSection(i, columns[size_t(i)].Width);
    FSyncing = syncing;
}

void TfmMainBase::RowSelected(int row)
{
    FSyncing = true;
    // -1 clears the selection; otherwise the whole row at that index becomes current and is
    // scrolled into view.
    if (row < 0) {
        lvMain->selectionModel()->clearSelection();
    } else {
        const QModelIndex index = FListModel->index(row, 0);
        // Under FSyncing, so the resulting currentRowChanged does not call SetSelectedRow back.
        lvMain->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
        lvMain->scrollTo(index);
    }
    FSyncing = false;
    UpdateActions();
}

void TfmMainBase::StatusChanged()
{
    // The status bar's three parts come from the view model's count, search and filter texts.
    pnCount->setText(FView.CountText());
    pnSearch->setText(FView.SearchText());
    pnFilter->setText(FView.FilterText());
    UpdateActions();
}

void TfmMainBase::ShowListStyle()
{
    // Switching the stack changes only which view is shown; both keep the same model and
    // selection.
    FListStack->setCurrentWidget(FView.ListViewStyle == ListStyleIcons ? static_cast<QWidget*>(lvMainIcons)
                                                                       : static_cast<QWidget*>(lvMain));
}

// ---------------------------------------------------------------- actions and menus

void TfmMainBase::SetGenericCommands()
{
    // The lambdas capture the commands object by reference; it is owned by the window and lives as
    // long as these commands.
    TExplorerCommands& c = *FCommands;
    SetCommand(QStringLiteral("acNew"), [&c] { c.New(); });
    SetCommand(QStringLiteral("acOpen"), [&c] { c.Open(); });
    SetCommand(QStringLiteral("acSave"), [&c] { c.Save(); });
    SetCommand(QStringLiteral("acSaveAs"), [&c] { c.SaveAs(); });
    SetCommand(QStringLiteral("acUndo"), [&c] { c.Undo(); });
    SetCommand(QStringLiteral("acRedo"), [&c] { c.Redo(); });
    SetCommand(QStringLiteral("acExit"), [this] { close(); });
    // Adding and editing need the item editor, re-numbering the field selection.
    const auto editor = [&c] { return bool(c.EditItemDialog); };
    SetCommand(QStringLiteral("acAddItem"), [&c] { c.AddItem(); }, editor);
    SetCommand(QStringLiteral("acEditItem"), [&c] { c.EditItem(); }, editor);
    SetCommand(QStringLiteral("acDuplicateItem"), [&c] { c.DuplicateItem(); });
    SetCommand(QStringLiteral("acRemoveItem"), [&c] { c.RemoveItem(); });
    // Re-numbering uses the sort field dialog, so it is ready exactly when sort fields are.
    SetCommand(QStringLiteral("acAssignIndex"), [&c] { c.ReassignIndex(); },
               [&c] { return bool(c.SelectSortFields); });
    SetCommand(QStringLiteral("acColumnFields"), [&c] { c.ColumnFields(); },
               [&c] { return bool(c.SelectColumnFields); });
    SetCommand(QStringLiteral("acSortFields"), [&c] { c.SortFields(); }, [&c] { return bool(c.SelectSortFields); });
    SetCommand(QStringLiteral("acEditLookupLists"), [&c] { c.EditLookupLists(); },
               [&c] { return bool(c.EditLookupListsDialog); });
    SetCommand(QStringLiteral("acEditLookupItemFromTree"), [&c] { c.EditLookupItemFromTree(); },
               [&c] { return bool(c.EditLookupItemDialog); });
    SetCommand(QStringLiteral("acEditLookupItemFromList"), [&c] { c.EditLookupItemFromList(); },
               [&c] { return bool(c.EditLookupItemDialog); });
    SetDialogs();
    SetCommand(QStringLiteral("acUp"), [this] { FView.Up(); });
    SetCommand(QStringLiteral("acRefresh"), [this] { FView.Refresh(); });
    SetCommand(QStringLiteral("acIconView"), [this] { FView.SetListViewStyle(ListStyleIcons); });
    SetCommand(QStringLiteral("acListView"), [this] { FView.SetListViewStyle(ListStyleDetails); });
    // Flips the view model's current setting on each call.
    SetCommand(QStringLiteral("acShowAll"), [this] { FView.SetShowEmptyFolders(!FView.ShowEmptyFolders); });
    SetCommand(QStringLiteral("acImportOtherCollection"), [&c] { c.ImportOtherCollection(); });
    SetCommand(QStringLiteral("acEnableFilter"), [&c] { c.ToggleFilter(); });
}

void TfmMainBase::SetDialogs()
{
    TExplorerCommands& c = *FCommands;
    // Both field choosers use the same dialog, for sort fields and for column fields.
    c.SelectSortFields = [this](TSortFieldRefList& fields, int level, const QString& suffix) {
        return TfmSelectFieldsBase::Execute(fields, level, this, suffix);
    };
    c.SelectColumnFields = [this](TColumnFieldRefList& columns, int level, const QString& suffix) {
        return TfmSelectFieldsBase::Execute(columns, level, this, suffix);
    };
    c.EditLookupListsDialog = [this](std::vector<std::unique_ptr<TDataObject>>& removed) {
        // With no collection loaded the lookup list editor is not opened and the answer is false.
        return FView.Root() && TfmLookupListBase::Execute(this, *FView.Root(), nullptr, &removed);
    };
    c.EditLookupItemDialog = [this](TLookupItem& item, const QString& caption, TLookupList& list) {
        return TfmLookupItemBase::Execute(this, item, caption, &list);
    };
}

void TfmMainBase::SetCommand(const QString& name, std::function<void()> run, std::function<bool()> ready)
{
    // Inserting again under a name replaces its earlier command; BuildToolBars relies on this for
    // the band show actions.
    FCommandOf.insert(name, TCommand{std::move(run), std::move(ready)});
}

// A caption without its accelerator, for a tooltip: "&Save" and "保存(&S)" give "Save" and "保存".
static QString PlainCaption(QString caption)
{
    // Removes a parenthesised accelerator such as "(&S)" together with its brackets, then any
    // other '&'.
    static const QRegularExpression accelerator(QStringLiteral("\\(&[^&]\\)"));
    caption.remove(accelerator);
    return caption.remove(QLatin1Char('&'));
}

static QList<QKeySequence> Shortcuts(const QString& text)
{
    // An empty shortcut text gives no shortcut at all.
    if (text.isEmpty())
        return {};
    // Both Enter keys: the main keyboard's and the keypad's.
    if (text == QLatin1String("Enter"))
        return {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};
    // "A; B": two keys for one action.
    return QKeySequence::listFromString(text, QKeySequence::PortableText);
}

void TfmMainBase::BuildMenus(const std::vector<TActionDef>& actions, const std::vector<TMenuDef>& menus)
{
    // The definitions are kept, because UpdateActions goes through them on every update.
    FActionDefs = actions;
    QActionGroup* listStyles = nullptr;
    QActionGroup* levels = nullptr;
    for (const TActionDef& def : FActionDefs) {
        const QString caption = ActionText(def, def.Caption), hint = ActionText(def, def.Hint);
        auto* action = new QAction(ToolImage(def.Image), caption, this);
        action->setObjectName(def.Name);
        // The tooltip is the hint, or without one the caption without its accelerator.
        action->setToolTip(hint.isEmpty() ? PlainCaption(caption) : hint);
        action->setStatusTip(hint);
        action->setShortcuts(Shortcuts(def.Shortcut));
        // Only actions with a check rule can be checked.
        action->setCheckable(def.Check != TCheckRule::None);
        // The list style and the view are each one choice of two.
        const bool listStyle = def.Check == TCheckRule::IconView || def.Check == TCheckRule::ListView;
        const bool level = def.Check == TCheckRule::AlbumView || def.Check == TCheckRule::TrackView;
        if (listStyle || level) {
            // Two groups at most, each created at its first member; QActionGroup is exclusive by
            // default, so one choice of each pair is checked.
            QActionGroup*& group = listStyle ? listStyles : levels;
            if (!group)
                group = new QActionGroup(this);
            group->addAction(action);
        }
        const QString name = def.Name;
        connect(action, &QAction::triggered, this, [this, name] {
            // The command is looked up at trigger time, so commands registered after BuildMenus
            // still run. A name without a command, or one whose Ready says no, does nothing.
            const auto it = FCommandOf.constFind(name);
            if (it == FCommandOf.constEnd() || (it->Ready && !it->Ready()))
                return;
            it->Run();
            // Every command run is followed by a refresh of the actions' states.
            UpdateActions();
        });
        addAction(action);  // shortcuts of actions that no menu shows
        FActions.insert(def.Name, action);
    }
    QMenuBar* bar = menuBar();
    for (const TMenuDef& def : menus) {
        // Each top-level definition becomes one menu-bar menu, whose object name is also given to
        // its menu action.
        QMenu* menu = bar->addMenu(EntryText(def, FActionDefs));
        menu->setObjectName(def.Name);
        menu->menuAction()->setObjectName(def.Name);
        FillMenu(menu, def.Items);
    }
    UpdateActions();
}

// With ownCaptions, used for pop-up menus, an entry with its own caption gets a separate action,
// so the shared action's text, seen in the menu bar and tool bars, stays as it is.
void TfmMainBase::FillMenu(QMenu* menu, const std::vector<TMenuDef>& items, bool ownCaptions)
{
    for (const TMenuDef& def : items) {
        if (def.IsSeparator()) {
            menu->addSeparator();
        } else if (def.Submenu) {
            QMenu* sub = menu->addMenu(ToolImage(def.Image), EntryText(def, FActionDefs));
            sub->setObjectName(def.Name);
            FillMenu(sub, def.Items, ownCaptions);
            // A submenu whose entries are still to come cannot be opened.
            sub->menuAction()->setEnabled(!def.Items.empty());
        } else if (QAction* action = FActions.value(def.Name)) {
            if (ownCaptions && !def.Caption.isEmpty()) {
                // A stand-in under this entry's caption that follows the action and runs it.
                auto* standIn = new QAction(EntryText(def, FActionDefs), menu);
                standIn->setProperty("action", def.Name);
                standIn->setStatusTip(action->statusTip());
                const auto follow = [standIn, action] {
                    standIn->setIcon(action->icon());
                    standIn->setEnabled(action->isEnabled());
                    standIn->setCheckable(action->isCheckable());
                    standIn->setChecked(action->isChecked());
                };
                follow();
                connect(action, &QAction::changed, standIn, follow);
                connect(standIn, &QAction::triggered, action, [action] { action->trigger(); });
                menu->addAction(standIn);
                continue;
            }
            // The menu shows the action under this entry's caption where it has its own.
            if (!def.Caption.isEmpty())
                action->setText(EntryText(def, FActionDefs));
            menu->addAction(action);
        }
    }
}

void TfmMainBase::UpdateActions()
{
    // Does nothing before BuildMenus, while closing, or without a collection.
    if (FActions.isEmpty() || FClosing || !FView.Root())
        return;
    // The rule states are computed once and then used for every action.
    const TActionStates states = ActionStates(FView, FCommands.get());
    for (const TActionDef& def : FActionDefs) {
        QAction* action = FActions.value(def.Name);
        const auto it = FCommandOf.constFind(def.Name);
        // An action is enabled only when a command is registered under its name, that command is
        // ready, and its enable rule holds.
        const bool ready = it != FCommandOf.constEnd() && (!it->Ready || it->Ready());
        action->setEnabled(ready && RuleHolds(def.Enable, states));
        // A band's visibility check is left to ShowBand, which sets it when a band is shown or
        // hidden.
        if (def.Check != TCheckRule::None && def.Check != TCheckRule::BandVisible)
            action->setChecked(RuleHolds(def.Check, states));
    }
    // Undo and Redo name the step they would take.
    if (QAction* undo = FActions.value(QStringLiteral("acUndo")))
        undo->setText(FCommands->UndoCaption());
    if (QAction* redo = FActions.value(QStringLiteral("acRedo")))
        redo->setText(FCommands->RedoCaption());
    // The view's level, its folder field or the fields' names changed.
    if (FolderMenuEntries(FView) != FFolderMenuEntries)
        BuildFolderMenus();
}

// ---------------------------------------------------------------- pop-up menus

void TfmMainBase::BuildPopupMenus(const std::vector<TMenuDef>& menus)
{
    for (const TMenuDef& def : menus) {
        auto* menu = new QMenu(this);
        menu->setObjectName(def.Name);
        FillMenu(menu, def.Items, true);
        FPopups.insert(def.Name, menu);
    }
    const auto popUp = [this](QAbstractItemView* view, const QString& name) {
        // The named menu is looked up when it is requested, so a view whose menu was not defined
        // shows nothing.
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this, [this, view, name](const QPoint& pos) {
            QMenu* menu = FPopups.value(name);
            if (!menu)
                return;
            // The tree's menu acts on the node right-clicked, never on the list's row.
            if (view == tvMain) {
                // A right-click on a node makes it current first; on empty space the current node
                // stays as it was.
                const QModelIndex index = tvMain->indexAt(pos);
                if (index.isValid())
                    tvMain->setCurrentIndex(index);
                // While the tree's menu is up, commands act on the tree's item; UpdateActions sees
                // this at once.
                FView.ItemFromTree = true;
                UpdateActions();
            }
            menu->popup(view->viewport()->mapToGlobal(pos));
        });
    };
    if (QMenu* tree = FPopups.value(QStringLiteral("pmTree")))
        // After the chosen entry has run.
        connect(tree, &QMenu::aboutToHide, this, [this] {
            // aboutToHide comes before the chosen entry triggers, so the reset waits for the event
            // loop, after the entry has run.
            QTimer::singleShot(0, this, [this] {
                FView.ItemFromTree = false;
                UpdateActions();
            });
        });
    popUp(tvMain, QStringLiteral("pmTree"));
    popUp(lvMain, QStringLiteral("pmList"));
    popUp(lvMainIcons, QStringLiteral("pmList"));
    BuildFolderMenus();
}

QMenu* TfmMainBase::createPopupMenu()
{
    // Without a pmToolbar menu the standard menu of bars is used.
    QMenu* own = FPopups.value(QStringLiteral("pmToolbar"));
    if (!own)
        return QMainWindow::createPopupMenu();
    // The menu returned here is deleted after use, so it is a new menu holding the same actions
    // instead of the kept pop-up itself.
    auto* menu = new QMenu(this);
    menu->addActions(own->actions());
    return menu;
}

// ---------------------------------------------------------------- folder menus

void TfmMainBase::BuildFolderMenus()
{
    // Stored so that UpdateActions can tell when a rebuild is needed.
    FFolderMenuEntries = FolderMenuEntries(FView);
    QList<QMenu*> menus;
    // Any of the three menus that does not exist is skipped.
    for (const char* name : {"miFolders", "tvmiFolders", "pmFolders"})
        if (auto* menu = findChild<QMenu*>(QString::fromUtf8(name)))
            menus << menu;
    for (QMenu* menu : menus)
        menu->clear();
    // Later: the entry being chosen may be the one running this.
    if (FFolderEntries)
        FFolderEntries->deleteLater();
    FFolderEntries = new QObject(this);
    // One exclusive group: exactly one folder field is checked at a time, and all three menus
    // share the same entry actions, so their checks always agree.
    auto* group = new QActionGroup(FFolderEntries);
    group->setExclusive(true);
    QList<QAction*> entries;
    for (const TFolderMenuEntry& e : FFolderMenuEntries) {
        auto* entry = new QAction(FFolderEntries);
        if (e.Separator) {
            entry->setSeparator(true);
        } else {
            entry->setText(e.Caption);
            entry->setToolTip(e.Hint);
            entry->setStatusTip(e.Hint);
            entry->setIcon(ToolImage(e.Image));
            entry->setCheckable(true);
            entry->setChecked(e.Checked);
            // The tag identifies the folder field to ChooseFolderField when the entry is chosen.
            entry->setData(e.Tag);
            group->addAction(entry);
            const int tag = e.Tag;
            connect(entry, &QAction::triggered, this, [this, tag] { miFoldersClick(tag); });
        }
        entries << entry;
    }
    for (QMenu* menu : menus) {
        menu->addActions(entries);
        // The menus are enabled again even when they were disabled as empty when they were filled.
        menu->menuAction()->setEnabled(true);
    }
    UpdateFolderButton();
}

void TfmMainBase::UpdateFolderButton()
{
    // Nothing to update until BuildToolBars has made the folder button.
    if (!btFolders)
        return;
    btFolders->setText(FolderButtonCaption(FView));
    btFolders->setIcon(ToolImage(FolderButtonImage(FView)));
    // Wide enough for any caption the menu can give it, so that the tool bar
    // does not move when another folder field is chosen.
    const QFontMetrics metrics = btFolders->fontMetrics();
    int widest = 0;
    for (const TFolderMenuEntry& e : FFolderMenuEntries)
        if (!e.Separator)
            widest = std::max(widest, metrics.horizontalAdvance(e.Tag ? FolderCaption(e.Hint) : e.Hint));
    // The button's padding plus the widest caption. For example, a size hint of 180 with 80 pixels
    // of current text and a widest caption of 120 gives 220.
    const int room = btFolders->sizeHint().width() - metrics.horizontalAdvance(btFolders->text()) + widest;
    // The minimum width only grows, never shrinks.
    btFolders->setMinimumWidth(std::max(btFolders->minimumWidth(), room));
}

void TfmMainBase::miFoldersClick(int tag)
{
    // The folder menus are rebuilt only when ChooseFolderField answers that something changed; the
    // actions are updated in any case.
    if (ChooseFolderField(FView, tag))
        BuildFolderMenus();
    UpdateActions();
}

// ---------------------------------------------------------------- tool bars

namespace {

// The logo of the tool area: a click runs the action it is given.
class TLogoPicture : public QLabel
{
public:
    // The action may be null, when none was found; then a click does nothing.
    TLogoPicture(QAction* action, QWidget* parent) : QLabel(parent), FAction(action) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        // Triggers only for a left-button release inside the picture, so dragging off the logo
        // cancels the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && FAction)
            FAction->trigger();
    }

private:
    QAction* FAction;
};

} // namespace

void TfmMainBase::BuildToolBars(const std::vector<TToolBandDef>& bands)
{
    // Kept for the later restore, save, reset and show calls, which go through the band
    // definitions.
    FBandDefs = bands;
    const QSize buttonSize(ToolArea::ButtonSize, ToolArea::ButtonSize);
    // Shared setup of all tool buttons: 16-pixel icons, flat, and never taking focus away from the
    // list.
    const auto button = [&](QToolBar* bar, const TToolButtonDef& def) {
        auto* b = new QToolButton(bar);
        b->setObjectName(def.Name);
        b->setAutoRaise(true);
        b->setIconSize(QSize(16, 16));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    for (const TToolBandDef& band : FBandDefs) {
        auto* bar = new QToolBar(BandText(band.Caption), this);
        bar->setObjectName(band.Name);
        // Bands stay in the top tool area and cannot float, so their places can be measured
        // against it.
        bar->setAllowedAreas(Qt::TopToolBarArea);
        bar->setFloatable(false);
        bar->setIconSize(QSize(16, 16));
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        if (band.Logo) {
            // The logo triggers the acAbout action, or nothing if that action does not exist.
            auto* logo = new TLogoPicture(Action(QStringLiteral("acAbout")), bar);
            logo->setObjectName(QStringLiteral("imLogoPicture"));
            logo->setPixmap(TdmGlobal::Logo());
            logo->setFixedSize(ToolArea::LogoSize, ToolArea::LogoSize);
            logo->setCursor(Qt::PointingHandCursor);
            logo->setToolTip(tr("About Music Almanac"));
            logo->setAccessibleName(logo->toolTip());
            bar->addWidget(logo);
        }
        for (const TToolButtonDef& def : band.Buttons) {
            switch (def.Kind) {
            case TToolButtonKind::Separator: bar->addSeparator(); break;
            case TToolButtonKind::Action:
                // A button naming an action that was never built is left out.
                if (QAction* action = Action(def.Action)) {
                    QToolButton* b = button(bar, def);
                    b->setDefaultAction(action);
                    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
                    // An action without a caption is named by its tooltip's words.
                    if (QString(action->text()).remove(u'&').trimmed().isEmpty())
                        b->setAccessibleName(action->toolTip());
                    b->setFixedSize(buttonSize);
                    bar->addWidget(b);
                }
                break;
            case TToolButtonKind::DropDown:
            case TToolButtonKind::FolderButton: {
                QToolButton* b = button(bar, def);
                b->setToolTip(BandText(def.Hint));
                // The pop-up menus must already exist, so BuildPopupMenus has to run before this;
                // otherwise the button gets no menu.
                b->setMenu(FPopups.value(def.Menu));
                b->setPopupMode(QToolButton::InstantPopup);
                b->setIcon(ToolImage(def.Image));
                if (def.Kind == TToolButtonKind::FolderButton) {
                    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
                    b->setFixedHeight(ToolArea::ButtonSize);
                    b->setMinimumWidth(150);
                    // Kept for UpdateFolderButton, which gives it its caption, icon and width.
                    btFolders = b;
                } else {
                    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
                    b->setAccessibleName(BandText(def.Hint));  // a picture only: named by its tooltip's words
                    b->setFixedSize(ToolArea::ButtonSize + 10, ToolArea::ButtonSize);
                }
                bar->addWidget(b);
                break;
            }
            case TToolButtonKind::SearchBox: AddSearchBox(bar, def, band); break;
            }
        }
        addToolBar(Qt::TopToolBarArea, bar);
        FBands.insert(band.Name, bar);
        // The designed place, until RestoreToolBars or a measurement replaces it.
        FBandRects.insert(band.Name, band.Designed);
        const QString name = band.Name;
        if (QAction* show = Action(band.ShowAction)) {
            // A band starts shown, and its show action toggles it; this replaces any command
            // already under that name.
            show->setChecked(true);
            SetCommand(band.ShowAction, [this, name, show] { ShowBand(name, show->isChecked()); });
        }
    }
    SetCommand(QStringLiteral("acResetToolbar"), [this] { ResetToolBars(); });
    std::vector<std::pair<QString, TBandRect>> designed;
    for (const TToolBandDef& band : FBandDefs)
        designed.emplace_back(band.Name, band.Designed);
    // The designed rectangles decide which bands share a line and in what order.
    PlaceBands(BandLines(designed));
    // Rebuilt now that the folder button exists, so the button gets its caption and width.
    BuildFolderMenus();
    UpdateActions();
}

void TfmMainBase::PlaceBands(const std::vector<std::vector<QString>>& lines)
{
    QHash<QString, bool> hidden;
    for (auto it = FBands.constBegin(); it != FBands.constEnd(); ++it) {
        // removeToolBar hides a bar, so each bar's hidden state is recorded first and put back
        // after it is added again.
        hidden.insert(it.key(), it.value()->isHidden());
        removeToolBar(it.value());
    }
    bool first = true;
    for (const auto& line : lines) {
        // Each line after the first starts below the previous one.
        if (!first)
            addToolBarBreak(Qt::TopToolBarArea);
        first = false;
        for (const QString& name : line)
            if (QToolBar* bar = FBands.value(name)) {
                addToolBar(Qt::TopToolBarArea, bar);
                bar->setHidden(hidden.value(name));
            }
    }
}

void TfmMainBase::AddSearchBox(QToolBar* bar, const TToolButtonDef& def, const TToolBandDef& band)
{
    edSearch = new QLineEdit(bar);
    edSearch->setObjectName(def.Name);
    edSearch->setPlaceholderText(BandText(def.Hint));
    edSearch->setToolTip(edSearch->placeholderText());
    edSearch->setAccessibleName(edSearch->placeholderText());
    edSearch->setClearButtonEnabled(true);
    edSearch->setFixedWidth(ToolArea::SearchBoxWidth);
    // Filtered for Escape, which clears the box.
    edSearch->installEventFilter(this);
    bar->addWidget(edSearch);
    FSearchPause = new QTimer(this);
    FSearchPause->setSingleShot(true);
    FSearchPause->setInterval(QuickSearchPauseMs);
    connect(FSearchPause, &QTimer::timeout, this, &TfmMainBase::ApplyQuickSearch);
    // Each edit restarts the pause timer, so the search is applied only once typing has paused for
    // QuickSearchPauseMs, or at once on Enter.
    connect(edSearch, &QLineEdit::textEdited, FSearchPause, qOverload<>(&QTimer::start));
    connect(edSearch, &QLineEdit::returnPressed, this, &TfmMainBase::ApplyQuickSearch);
    // A barcode and Enter (what a scanner types) is answered at once; the
    // text stays selected, so that the next scan replaces it.
    connect(edSearch, &QLineEdit::returnPressed, this, [this] {
        const QString answer = QuickSearchAnswer(edSearch->text());
        if (answer.isEmpty())
            return;
        statusBar()->showMessage(answer, QuickSearchAnswerMs);
        edSearch->selectAll();
    });
    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    find->setObjectName(QStringLiteral("scQuickSearch"));
    // Ctrl+F shows the search band first if it is hidden, checking its show action, then focuses
    // the box with its text selected.
    connect(find, &QShortcut::activated, this, [this, bar, name = band.Name, showAction = band.ShowAction] {
        if (bar->isHidden())
            if (QAction* show = Action(showAction)) {
                show->setChecked(true);
                ShowBand(name, true);
            }
        edSearch->setFocus(Qt::ShortcutFocusReason);
        edSearch->selectAll();
    });
}

void TfmMainBase::ApplyQuickSearch()
{
    // Stopping the timer keeps an Enter pressed during the pause from applying the same search
    // twice.
    FSearchPause->stop();
    // An unchanged text does not search again.
    if (edSearch->text() == FView.QuickSearch())
        return;
    TBusyCursor busy;
    FView.SetQuickSearch(edSearch->text());
}

void TfmMainBase::ShowBand(const QString& name, bool visible)
{
    QToolBar* bar = FBands.value(name);
    if (!bar)
        return;
    bar->setHidden(!visible);
    // The band's show action is checked or cleared to match, so its menu entry follows a band
    // shown by Ctrl+F or by a restore.
    for (const TToolBandDef& band : FBandDefs)
        if (band.Name == name)
            if (QAction* show = Action(band.ShowAction))
                show->setChecked(visible);
}

TBandRect TfmMainBase::MeasureBand(const QString& name) const
{
    const QToolBar* bar = FBands.value(name);
    // A hidden band, or a window not yet shown, has no useful geometry, so the last known
    // rectangle is answered.
    if (!bar || bar->isHidden() || !isVisible())
        return FBandRects.value(name);
    // The tool area starts below the menu bar.
    const QWidget* menu = menuWidget();
    const int areaTop = menu && !menu->isHidden() ? menu->geometry().bottom() + 1 : 0;
    const QRect g = bar->geometry();
    // Top, left, right and bottom (exclusive) within the tool area. For example, a menu bar ending
    // at 21 gives an area top of 22, and a bar at top 22, left 0, right 299, bottom 47 gives {0,
    // 0, 300, 26}.
    return {g.top() - areaTop, g.left(), g.right() + 1, g.bottom() + 1 - areaTop};
}

void TfmMainBase::RestoreToolBars()
{
    std::vector<std::pair<QString, TBandRect>> rects;
    QHash<QString, bool> visible;
    for (const TToolBandDef& band : FBandDefs) {
        // Each band's stored rectangle and visibility, with its designed rectangle as the default.
        const TBandState state = ReadBandState(FStore, band.Name, band.Designed);
        FBandRects.insert(band.Name, state.Rect);
        rects.emplace_back(band.Name, state.Rect);
        visible.insert(band.Name, state.Visible);
    }
    // Placement first, then visibility, so that PlaceBands does not keep the visibility the bands
    // had before.
    PlaceBands(BandLines(rects));
    for (const TToolBandDef& band : FBandDefs)
        ShowBand(band.Name, visible.value(band.Name));
}

void TfmMainBase::SaveToolBars()
{
    // A hidden band keeps its place among the others: shown for the moment of
    // measuring (nothing is painted in between), its place is that of now.
    QList<QToolBar*> hidden;
    if (isVisible()) {
        for (QToolBar* bar : std::as_const(FBands))
            if (bar->isHidden()) {
                hidden << bar;
                bar->show();
            }
        // Pending layout requests are processed now, so that the bars just shown have their real
        // geometry when measured.
        QApplication::sendPostedEvents(this, QEvent::LayoutRequest);
        if (layout())
            layout()->activate();
    }
    for (const TToolBandDef& band : FBandDefs) {
        QToolBar* bar = FBands.value(band.Name);
        // Visible means the band was built and was not hidden before the measurement.
        WriteBandState(FStore, band.Name, {MeasureBand(band.Name), bar && !hidden.contains(bar)});
    }
    for (QToolBar* bar : std::as_const(hidden))
        bar->hide();
}

void TfmMainBase::ResetToolBars()
{
    std::vector<std::pair<QString, TBandRect>> designed;
    for (const TToolBandDef& band : FBandDefs) {
        // The remembered rectangles go back to the designed ones, so a later measurement of a
        // hidden band stores the designed place.
        FBandRects.insert(band.Name, band.Designed);
        designed.emplace_back(band.Name, band.Designed);
    }
    PlaceBands(BandLines(designed));
    // A reset shows every band, whatever was hidden before.
    for (const TToolBandDef& band : FBandDefs)
        ShowBand(band.Name, true);
}

// ---------------------------------------------------------------- tree selection, drag and drop

void TfmMainBase::TreeCurrentChanged()
{
    // Called directly or by the timer; either way any pending deferred call is cancelled.
    FTreeChange->stop();
    // tvMain is null once ReleaseView has run.
    if (FSyncing || FClosing || !tvMain)
        return;
    FView.SelectNode(FTreeModel->NodeOf(tvMain->currentIndex()));
    UpdateActions();
}

void TfmMainBase::SetUpDragAndDrop()
{
    // A drop that needs a choice of action asks the user through the credit action dialog.
    FDrop->AskAction = [this](const TDataField& field, int& action, const TLookupItem& target,
                              const TLookupItem& source) {
        return TfmCreditAction::Execute(this, field, action, target, source);
    };
    FTreeModel->SetDrop(FDrop.get(), [this](const QByteArray& bytes, const QModelIndex& target) {
        // Only a drop on a node is carried out, and not while closing; the actions are updated
        // after any drop.
        if (target.isValid() && !FClosing)
            FDrop->Drop(bytes, FTreeModel->NodeOf(target));
        UpdateActions();
    });
    FListModel->SetDrop(FDrop.get());
    // Application-wide: a drag starts after 5 pixels of movement.
    QApplication::setStartDragDistance(5);
    tvMain->setDragEnabled(true);
    tvMain->setAcceptDrops(true);
    tvMain->setDropIndicatorShown(true);
    tvMain->setDragDropMode(QAbstractItemView::DragDrop);
    tvMain->setDragDropOverwriteMode(true);  // drops go on nodes, never between them
    tvMain->setDefaultDropAction(Qt::MoveAction);
    // The lists only start drags, which the tree receives; they accept no drops themselves.
    for (QAbstractItemView* list : std::initializer_list<QAbstractItemView*>{lvMain, lvMainIcons}) {
        list->setDragEnabled(true);
        list->setDragDropMode(QAbstractItemView::DragOnly);
        list->setDefaultDropAction(Qt::MoveAction);
    }
}
