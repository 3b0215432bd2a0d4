#include "explorer/fMainBase.h"

#include "editors/fLookupItem.h"
#include "editors/fLookupList.h"
#include "editors/fSelectFields.h"
#include "explorer/cExplorerCommands.h"
#include "explorer/fExplorerModels.h"
#include "platform/cSettingsStore.h"
#include "platform/cUserInterface.h"
#include "shell/cFileAssociation.h"
#include "shell/cProcess.h"
#include "shell/cStartup.h"
#include "Shared/cPrefs.h"
#include "shell/fFormPlacement.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const QString MainSection = QStringLiteral("fmMain");

} // namespace

// The image lists are PNG files in the program's resources, drawn for it by
// tools/icons; a number without a picture shows none.
static void LoadImageResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(fMainImages);
        return true;
    }();
    (void)loaded;
}

QIcon TfmMainBase::Image(int imageIndex, bool large)
{
    static QHash<int, QIcon> cache;
    const int key = imageIndex * 2 + (large ? 1 : 0);
    auto it = cache.constFind(key);
    if (it == cache.constEnd()) {
        LoadImageResources();
        const QString path = QStringLiteral(":/explorer/images/%1/%2.png").arg(large ? "large" : "small").arg(imageIndex);
        it = cache.insert(key, QFile::exists(path) ? QIcon(path) : QIcon());
    }
    return *it;
}

QPixmap TfmMainBase::StateImage(int stateIndex)
{
    LoadImageResources();
    QPixmap pm;
    if (stateIndex > 0)
        pm.load(QStringLiteral(":/explorer/images/state/%1.png").arg(stateIndex));
    return pm;
}

// ---------------------------------------------------------------- list table

void TExplorerListTable::keyboardSearch(const QString& search)
{
    if (search.isEmpty() || !Finder)
        return;
    if (!FLastKey.isValid() || FLastKey.elapsed() > QApplication::keyboardInputInterval())
        FTyped.clear();
    FLastKey.start();
    FTyped += search;
    const int row = Finder(FTyped);
    if (row >= 0 && model()) {
        const QModelIndex index = model()->index(row, 0);
        setCurrentIndex(index);
        scrollTo(index);
    }
}

// ---------------------------------------------------------------- window

TfmMainBase::TfmMainBase(std::unique_ptr<TExplorerView> view, TSettingsStore& store, QWidget* parent)
    : QMainWindow(parent), FViewOwner(std::move(view)), FView(*FViewOwner), FStore(store),
      FCommands(std::make_unique<TExplorerCommands>(FView))
{
    setObjectName(QStringLiteral("fmMain"));
    FCommands->CaptionChanged = [this] { UpdateCaption(); };
    SetGenericCommands();
    const TIconSource icons = [](int index, bool large) { return Image(index, large); };
    FTreeModel = new TExplorerTreeModel(FView, icons, this);
    FTreeModel->SetStateImages(&TfmMainBase::StateImage);
    FListModel = new TExplorerListModel(FView, [this](int index, bool large) { return ListImage(index, large); }, this);

    FBody = new QSplitter(Qt::Horizontal, this);
    FBody->setObjectName(QStringLiteral("pnBody"));
    FBody->setHandleWidth(7);
    FBody->setChildrenCollapsible(true);

    pnTree = new QWidget(FBody);
    pnTree->setObjectName(QStringLiteral("pnTree"));
    auto* treeLayout = new QVBoxLayout(pnTree);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    tvMain = new QTreeView(pnTree);
    tvMain->setObjectName(QStringLiteral("tvMain"));
    tvMain->setHeaderHidden(true);
    tvMain->setIndentation(19);
    // Room for a state image before the image; nodes without one keep 16 pixels.
    tvMain->setIconSize(QSize(16 + 9, 16));
    tvMain->setRootIsDecorated(false);
    tvMain->setUniformRowHeights(true);
    tvMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvMain->setModel(FTreeModel);
    treeLayout->addWidget(tvMain);

    pnRight = new QSplitter(Qt::Vertical, FBody);
    pnRight->setObjectName(QStringLiteral("pnRight"));
    FListStack = new QStackedWidget(pnRight);
    lvMain = new TExplorerListTable(FListStack);
    lvMain->setObjectName(QStringLiteral("lvMain"));
    lvMain->setModel(FListModel);
    lvMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvMain->setSelectionMode(QAbstractItemView::SingleSelection);
    lvMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvMain->setShowGrid(true);
    lvMain->setWordWrap(false);
    lvMain->verticalHeader()->hide();
    lvMain->verticalHeader()->setDefaultSectionSize(lvMain->fontMetrics().height() + 6);
    lvMain->horizontalHeader()->setSectionsMovable(true);
    lvMain->horizontalHeader()->setHighlightSections(false);
    lvMain->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lvMain->Finder = [this](const QString& prefix) { return FView.FindRow(prefix); };
    lvMainIcons = new QListView(FListStack);
    lvMainIcons->setObjectName(QStringLiteral("lvMainIcons"));
    lvMainIcons->setViewMode(QListView::IconMode);
    lvMainIcons->setIconSize(QSize(32, 32));
    lvMainIcons->setResizeMode(QListView::Adjust);
    lvMainIcons->setUniformItemSizes(true);
    lvMainIcons->setMovement(QListView::Static);
    lvMainIcons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvMainIcons->setModel(FListModel);
    lvMainIcons->setSelectionModel(lvMain->selectionModel());
    FListStack->addWidget(lvMain);
    FListStack->addWidget(lvMainIcons);
    auto* info = new QFrame(pnRight);
    info->setFrameShape(QFrame::StyledPanel);
    info->setFrameShadow(QFrame::Sunken);
    pnInfo = info;
    pnInfo->setObjectName(QStringLiteral("pnInfo"));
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
    pnFilter->setTextFormat(Qt::PlainText);
    pnSearch->setTextFormat(Qt::PlainText);
    bar->addWidget(pnCount);
    bar->addWidget(pnSearch);
    bar->addWidget(pnFilter, 1);
    setStatusBar(bar);

    // Gestures go to the view model, except while the window follows it.
    connect(tvMain->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!FSyncing && !FClosing) {
                    FView.SelectNode(FTreeModel->NodeOf(current));
                    UpdateActions();
                }
            });
    connect(tvMain, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        if (!FSyncing)
            FView.SetExpanded(FTreeModel->NodeOf(index), true);
    });
    connect(tvMain, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { FView.SetExpanded(FTreeModel->NodeOf(index), false); });
    connect(lvMain->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        FView.ColumnClick(section);
    });
    connect(lvMain->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (!FSyncing)
            FView.SetColumnWidth(section, size);
    });
    connect(lvMain->horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        if (FSyncing)
            return;
        // The view model keeps the columns in shown order: put the header back and rebuild from it.
        FSyncing = true;
        lvMain->horizontalHeader()->moveSection(to, from);
        FSyncing = false;
        FView.MoveColumn(from, to);
    });
    connect(lvMain->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!FSyncing) {
                    FView.SetSelectedRow(current.isValid() ? current.row() : -1);
                    UpdateActions();
                }
            });
    const auto open = [this](const QModelIndex& index) {
        if (index.isValid())
            FView.OpenRow(index.row());
    };
    connect(lvMain, &QAbstractItemView::doubleClicked, this, open);
    connect(lvMainIcons, &QAbstractItemView::doubleClicked, this, open);

    resize(900, 600);
}

TfmMainBase::~TfmMainBase()
{
    ReleaseView();
}

void TfmMainBase::ReleaseView()
{
    // The controls go before the view model that their models read.
    FView.SetListener(nullptr);
    FView.Detach();
    delete takeCentralWidget();
    tvMain = nullptr;
    lvMain = nullptr;
    lvMainIcons = nullptr;
}

void TfmMainBase::OpenView()
{
    // From here on the window follows the view model (the tree is rebuilt below).
    FView.SetListener(this);
    RestoreSettings();
    FView.ListWidth = lvMain->viewport()->width();
    FView.RebuildColumns();
    UpdateCaption();
    ShowListStyle();
    FView.Reshape();
}

void TfmMainBase::BringToFront()
{
    if (isMinimized())
        showNormal();
    else
        show();
    // A dialog open over the window comes up with it.
    QWidget* top = QApplication::activeModalWidget();
    if (!top || top == this)
        top = this;
    raise();
    activateWindow();
    if (top != this) {
        top->raise();
        top->activateWindow();
    }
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
    const int treeWidth = std::max(0, FStore.ReadInteger(treeSection, QStringLiteral("Width"), 150));
    const int infoHeight = std::max(0, FStore.ReadInteger(infoSection, QStringLiteral("Height"), 100));
    const bool treeClosed = FStore.ReadBool(treeSection, QStringLiteral("Closed"), false);
    const bool infoClosed = FStore.ReadBool(infoSection, QStringLiteral("Closed"), false);
    FBody->setSizes({treeClosed ? 0 : treeWidth, std::max(1, width() - treeWidth)});
    pnRight->setSizes({std::max(1, height() - infoHeight), infoClosed ? 0 : infoHeight});
    pnTree->setProperty("openSize", treeWidth);
    pnInfo->setProperty("openSize", infoHeight);
}

void TfmMainBase::SaveSettings()
{
    TSettingsStore::TBatch batch(FStore);
    FView.SaveSettings(FStore);
    // A collapsed panel keeps the size it had before.
    const QString treeSection = MainSection + QStringLiteral("\\pnTree");
    const QString infoSection = MainSection + QStringLiteral("\\pnInfo");
    const int treeWidth = FBody->sizes().value(0);
    const int infoHeight = pnRight->sizes().value(1);
    FStore.WriteInteger(treeSection, QStringLiteral("Width"),
                        treeWidth > 0 ? treeWidth : pnTree->property("openSize").toInt());
    FStore.WriteBool(treeSection, QStringLiteral("Closed"), treeWidth == 0);
    FStore.WriteInteger(infoSection, QStringLiteral("Height"),
                        infoHeight > 0 ? infoHeight : pnInfo->property("openSize").toInt());
    FStore.WriteBool(infoSection, QStringLiteral("Closed"), infoHeight == 0);
    TFormPlacement::SavePlacement(this, FStore);
}

bool TfmMainBase::CanClose()
{
    TRootItem* root = FView.Root();
    // The demonstration collection is never saved on close.
    const TAlmanacPrefs* prefs = AlmanacPrefs();
    if (prefs && Startup::IsDemoCollection(root->FileName, prefs->DataFolder, root->GetFileExtension()))
        return true;
    if (!root->FileName.isEmpty() && FCommands->Save())
        return true;
    // Unnamed, or the save failed: asks when work would be lost.
    return FCommands->ConfirmDiscard();
}

void TfmMainBase::closeEvent(QCloseEvent* event)
{
    if (TProcess::RunningCount() > 0) {
        event->ignore();
        TProcess::RunWhenIdle([this] { close(); });
        return;
    }
    if (!CanClose()) {
        event->ignore();
        return;
    }
    FClosing = true;
    FView.StoreColumns();
    FView.ListReady = false;
    FView.Updating = true;
    SaveSettings();
    if (RegisterOnClose)
        RegisterCollectionFileType(QCoreApplication::applicationFilePath());
    event->accept();
}

// ---------------------------------------------------------------- following the view model

void TfmMainBase::TreeAboutToBeReset()
{
    FTreeModel->BeginReset();
}

void TfmMainBase::TreeReset()
{
    FTreeModel->EndReset();
}

void TfmMainBase::ChildrenAboutToBeInserted(TExplorerNode* parent, int count)
{
    FTreeModel->BeginInsert(parent, count);
}

void TfmMainBase::ChildrenInserted(TExplorerNode*)
{
    FTreeModel->EndInsert();
}

void TfmMainBase::NodeExpanded(TExplorerNode* node)
{
    FSyncing = true;
    tvMain->expand(FTreeModel->IndexOf(node));
    FSyncing = false;
}

void TfmMainBase::TreeSelectionChanged(TExplorerNode* node)
{
    FSyncing = true;
    const QModelIndex index = FTreeModel->IndexOf(node);
    tvMain->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    tvMain->scrollTo(index);
    FSyncing = false;
}

void TfmMainBase::ListChanged(bool)
{
    FSyncing = true;
    FListModel->Reload();
    // A reset of the model forgets the header's widths: they come from the view model.
    QHeaderView* header = lvMain->horizontalHeader();
    const auto& columns = FView.Columns();
    for (int i = 0; i < int(columns.size()); ++i)
        header->resizeSection(i, columns[size_t(i)].Width);
    header->setStretchLastSection(FView.ListMode == ListModeFolders);
    const int marked = FView.SortMarkerColumn();
    lvMain->horizontalHeader()->setSortIndicatorShown(marked >= 0);
    if (marked >= 0)
        lvMain->horizontalHeader()->setSortIndicator(marked,
                                                     FView.SortMarkerAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
    ShowListStyle();
    FSyncing = false;
    UpdateActions();
}

void TfmMainBase::RowSelected(int row)
{
    FSyncing = true;
    if (row < 0) {
        lvMain->selectionModel()->clearSelection();
    } else {
        const QModelIndex index = FListModel->index(row, 0);
        lvMain->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
        lvMain->scrollTo(index);
    }
    FSyncing = false;
    UpdateActions();
}

void TfmMainBase::StatusChanged()
{
    pnCount->setText(FView.CountText());
    pnSearch->setText(FView.SearchText());
    pnFilter->setText(FView.FilterText());
    UpdateActions();
}

void TfmMainBase::ShowListStyle()
{
    FListStack->setCurrentWidget(FView.ListViewStyle == ListStyleIcons ? static_cast<QWidget*>(lvMainIcons)
                                                                       : static_cast<QWidget*>(lvMain));
}

// ---------------------------------------------------------------- actions and menus

void TfmMainBase::SetGenericCommands()
{
    TExplorerCommands& c = *FCommands;
    SetCommand(QStringLiteral("acNew"), [&c] { c.New(); });
    SetCommand(QStringLiteral("acOpen"), [&c] { c.Open(); });
    SetCommand(QStringLiteral("acSave"), [&c] { c.Save(); });
    SetCommand(QStringLiteral("acSaveAs"), [&c] { c.SaveAs(); });
    SetCommand(QStringLiteral("acExit"), [this] { close(); });
    // Adding and editing need the item editor, re-numbering the field selection.
    const auto editor = [&c] { return bool(c.EditItemDialog); };
    SetCommand(QStringLiteral("acAddItem"), [&c] { c.AddItem(); }, editor);
    SetCommand(QStringLiteral("acEditItem"), [&c] { c.EditItem(); }, editor);
    SetCommand(QStringLiteral("acDuplicateItem"), [&c] { c.DuplicateItem(); });
    SetCommand(QStringLiteral("acRemoveItem"), [&c] { c.RemoveItem(); });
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
    SetCommand(QStringLiteral("acShowAll"), [this] { FView.SetShowEmptyFolders(!FView.ShowEmptyFolders); });
}

void TfmMainBase::SetDialogs()
{
    TExplorerCommands& c = *FCommands;
    c.SelectSortFields = [this](TSortFieldRefList& fields, int level, const QString& suffix) {
        return TfmSelectFieldsBase::Execute(fields, level, this, suffix);
    };
    c.SelectColumnFields = [this](TColumnFieldRefList& columns, int level, const QString& suffix) {
        return TfmSelectFieldsBase::Execute(columns, level, this, suffix);
    };
    c.EditLookupListsDialog = [this](std::vector<std::unique_ptr<TDataObject>>& removed) {
        return FView.Root() && TfmLookupListBase::Execute(this, *FView.Root(), nullptr, &removed);
    };
    c.EditLookupItemDialog = [this](TLookupItem& item, const QString& caption, TLookupList& list) {
        return TfmLookupItemBase::Execute(this, item, caption, &list);
    };
}

void TfmMainBase::SetCommand(const QString& name, std::function<void()> run, std::function<bool()> ready)
{
    FCommandOf.insert(name, TCommand{std::move(run), std::move(ready)});
}

static QList<QKeySequence> Shortcuts(const QString& text)
{
    if (text.isEmpty())
        return {};
    // Both Enter keys: the main keyboard's and the keypad's.
    if (text == QLatin1String("Enter"))
        return {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};
    return {QKeySequence::fromString(text, QKeySequence::PortableText)};
}

void TfmMainBase::BuildMenus(const std::vector<TActionDef>& actions, const std::vector<TMenuDef>& menus)
{
    FActionDefs = actions;
    QActionGroup* listStyles = nullptr;
    QActionGroup* levels = nullptr;
    for (const TActionDef& def : FActionDefs) {
        auto* action = new QAction(Image(def.Image), def.Caption, this);
        action->setObjectName(def.Name);
        action->setToolTip(def.Hint.isEmpty() ? QString(def.Caption).remove(QLatin1Char('&')) : def.Hint);
        action->setStatusTip(def.Hint);
        action->setShortcuts(Shortcuts(def.Shortcut));
        action->setCheckable(def.Check != TCheckRule::None);
        // The list style and the view are each one choice of two.
        const bool listStyle = def.Check == TCheckRule::IconView || def.Check == TCheckRule::ListView;
        const bool level = def.Check == TCheckRule::AlbumView || def.Check == TCheckRule::TrackView;
        if (listStyle || level) {
            QActionGroup*& group = listStyle ? listStyles : levels;
            if (!group)
                group = new QActionGroup(this);
            group->addAction(action);
        }
        const QString name = def.Name;
        connect(action, &QAction::triggered, this, [this, name] {
            const auto it = FCommandOf.constFind(name);
            if (it == FCommandOf.constEnd() || (it->Ready && !it->Ready()))
                return;
            it->Run();
            UpdateActions();
        });
        addAction(action);  // shortcuts of actions that no menu shows
        FActions.insert(def.Name, action);
    }
    QMenuBar* bar = menuBar();
    for (const TMenuDef& def : menus) {
        QMenu* menu = bar->addMenu(def.Caption);
        menu->setObjectName(def.Name);
        menu->menuAction()->setObjectName(def.Name);
        FillMenu(menu, def.Items);
    }
    UpdateActions();
}

void TfmMainBase::FillMenu(QMenu* menu, const std::vector<TMenuDef>& items)
{
    for (const TMenuDef& def : items) {
        if (def.IsSeparator()) {
            menu->addSeparator();
        } else if (def.Submenu) {
            QMenu* sub = menu->addMenu(Image(def.Image), def.Caption);
            sub->setObjectName(def.Name);
            FillMenu(sub, def.Items);
            // A submenu whose entries are still to come cannot be opened.
            sub->menuAction()->setEnabled(!def.Items.empty());
        } else if (QAction* action = FActions.value(def.Name)) {
            // The menu shows the action under this entry's caption where it has its own.
            if (!def.Caption.isEmpty())
                action->setText(def.Caption);
            menu->addAction(action);
        }
    }
}

void TfmMainBase::UpdateActions()
{
    if (FActions.isEmpty() || FClosing || !FView.Root())
        return;
    const TActionStates states = ActionStates(FView);
    for (const TActionDef& def : FActionDefs) {
        QAction* action = FActions.value(def.Name);
        const auto it = FCommandOf.constFind(def.Name);
        const bool ready = it != FCommandOf.constEnd() && (!it->Ready || it->Ready());
        action->setEnabled(ready && RuleHolds(def.Enable, states));
        if (def.Check != TCheckRule::None && def.Check != TCheckRule::BandVisible)
            action->setChecked(RuleHolds(def.Check, states));
    }
}
