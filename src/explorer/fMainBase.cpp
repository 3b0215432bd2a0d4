#include "explorer/fMainBase.h"

#include "explorer/fExplorerModels.h"
#include "platform/cSettingsStore.h"
#include "platform/cUserInterface.h"
#include "shell/cFileAssociation.h"
#include "shell/cProcess.h"
#include "shell/cStartup.h"
#include "Shared/cPrefs.h"
#include "shell/fFormPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const QString MainSection = QStringLiteral("fmMain");

// The application's pictures, drawn at the size asked for.
QPixmap DrawImage(int index, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QPalette pal = QApplication::palette();
    const auto folder = [&](QColor c, bool open) {
        p.setPen(QPen(c.darker(150), s / 16));
        p.setBrush(c);
        QPainterPath path;
        path.moveTo(s * 0.06, s * 0.25);
        path.lineTo(s * 0.40, s * 0.25);
        path.lineTo(s * 0.48, s * 0.34);
        path.lineTo(s * 0.94, s * 0.34);
        path.lineTo(s * 0.94, s * 0.84);
        path.lineTo(s * 0.06, s * 0.84);
        path.closeSubpath();
        p.drawPath(path);
        if (open) {
            p.setBrush(c.lighter(125));
            p.drawPolygon(QPolygonF({QPointF(s * 0.2, s * 0.48), QPointF(s * 1.0, s * 0.48), QPointF(s * 0.86, s * 0.84),
                                     QPointF(s * 0.06, s * 0.84)}));
        }
    };
    const auto disc = [&](QColor c) {
        p.setPen(QPen(c.darker(160), s / 16));
        QRadialGradient g(s * 0.4, s * 0.4, s * 0.55);
        g.setColorAt(0, c.lighter(170));
        g.setColorAt(1, c);
        p.setBrush(g);
        p.drawEllipse(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88));
        p.setBrush(pal.color(QPalette::Base));
        p.drawEllipse(QRectF(s * 0.40, s * 0.40, s * 0.20, s * 0.20));
    };
    const auto note = [&](QColor c, qreal scale) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QRectF(s * 0.22, s * (0.62 + (1 - scale) * 0.1), s * 0.30 * scale, s * 0.24 * scale));
        p.fillRect(QRectF(s * (0.22 + 0.30 * scale) - s / 10, s * 0.14, s / 10, s * 0.6), c);
        p.fillRect(QRectF(s * (0.22 + 0.30 * scale) - s / 10, s * 0.14, s * 0.3, s / 10), c);
    };
    switch (index) {
    case 0:
    case 1: {  // sort markers
        p.setPen(Qt::NoPen);
        p.setBrush(pal.color(QPalette::Text));
        const qreal top = s * 0.35, bottom = s * 0.65;
        p.drawPolygon(index == 0 ? QPolygonF({QPointF(s / 2, top), QPointF(s * 0.25, bottom), QPointF(s * 0.75, bottom)})
                                 : QPolygonF({QPointF(s / 2, bottom), QPointF(s * 0.25, top), QPointF(s * 0.75, top)}));
        break;
    }
    case 2:
    case 3: folder(QColor(0xE8, 0xB8, 0x4A), index == 3); break;
    case 4: {  // the collection
        p.setPen(QPen(QColor(0x35, 0x5E, 0x9A), s / 16));
        p.setBrush(QColor(0x6A, 0x9B, 0xD8));
        p.drawRoundedRect(QRectF(s * 0.1, s * 0.12, s * 0.8, s * 0.76), s * 0.12, s * 0.12);
        p.setBrush(pal.color(QPalette::Base));
        p.drawEllipse(QRectF(s * 0.3, s * 0.3, s * 0.4, s * 0.4));
        break;
    }
    case 5:
    case 6: folder(QColor(0xB0, 0xB0, 0xB0), index == 6); break;
    case 7:
    case 8: {  // header: a group of tracks
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5B, 0x8C, 0x5A));
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(QRectF(s * 0.12, s * (0.18 + i * 0.24), s * 0.76, s * 0.16), s * 0.04, s * 0.04);
        break;
    }
    case 9:
    case 10: note(QColor(0x2F, 0x5F, 0xA8), 1.0); break;
    case 11:
    case 12: note(QColor(0x7A, 0x7A, 0xC8), 0.8); break;
    default: {  // album formats: discs of different colours
        static const QColor colours[] = {QColor(0x8E, 0x9E, 0xB8), QColor(0x40, 0x40, 0x48), QColor(0xC8, 0x7A, 0x3A),
                                         QColor(0x5A, 0x9A, 0x7A), QColor(0x9A, 0x5A, 0x9A), QColor(0xB8, 0x50, 0x50)};
        disc(colours[size_t((index - 13) / 4) % std::size(colours)]);
        break;
    }
    }
    return pm;
}

} // namespace

QIcon TfmMainBase::Image(int imageIndex, bool large)
{
    static QHash<int, QIcon> cache;
    const int key = imageIndex * 2 + (large ? 1 : 0);
    auto it = cache.constFind(key);
    if (it == cache.constEnd())
        it = cache.insert(key, QIcon(DrawImage(imageIndex, large ? 32 : 16)));
    return *it;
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
    : QMainWindow(parent), FViewOwner(std::move(view)), FView(*FViewOwner), FStore(store)
{
    setObjectName(QStringLiteral("fmMain"));
    const TIconSource icons = [](int index, bool large) { return Image(index, large); };
    FTreeModel = new TExplorerTreeModel(FView, icons, this);
    FListModel = new TExplorerListModel(FView, icons, this);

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
                if (!FSyncing && !FClosing)
                    FView.SelectNode(FTreeModel->NodeOf(current));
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
                if (!FSyncing)
                    FView.SetSelectedRow(current.isValid() ? current.row() : -1);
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

bool TfmMainBase::SaveCollection()
{
    TRootItem* root = FView.Root();
    try {
        root->SaveToFile(root->FileName);
        return true;
    } catch (const EAlmanacError& e) {
        UserInterface().ShowInfo(e.Message());
        return false;
    }
}

bool TfmMainBase::CanClose()
{
    TRootItem* root = FView.Root();
    // The demonstration collection is never saved on close.
    const TAlmanacPrefs* prefs = AlmanacPrefs();
    if (prefs && Startup::IsDemoCollection(root->FileName, prefs->DataFolder, root->GetFileExtension()))
        return true;
    if (!root->FileName.isEmpty() && SaveCollection())
        return true;
    // Unnamed, or the save failed: the collection would be lost without asking.
    switch (UserInterface().AskYesNoCancel(
        QStringLiteral("This database has not been saved yet. Do you want to save it now?"))) {
    case TAnswer::No: return true;
    case TAnswer::Yes: {
        const QString path = UserInterface().PickSaveFile(QString(), QString(), root->GetFileFilter());
        if (path.isEmpty())
            return false;
        try {
            root->SaveToFile(path);
            return true;
        } catch (const EAlmanacError& e) {
            UserInterface().ShowInfo(e.Message());
            return false;
        }
    }
    default: return false;
    }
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
}

void TfmMainBase::StatusChanged()
{
    pnCount->setText(FView.CountText());
    pnSearch->setText(FView.SearchText());
    pnFilter->setText(FView.FilterText());
}

void TfmMainBase::ShowListStyle()
{
    FListStack->setCurrentWidget(FView.ListViewStyle == ListStyleIcons ? static_cast<QWidget*>(lvMainIcons)
                                                                       : static_cast<QWidget*>(lvMain));
}
