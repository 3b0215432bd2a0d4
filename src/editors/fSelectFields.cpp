/*
 * Runs a dialog for picking and ordering data fields: a tree of available fields in groups on the
 * left and the chosen list, backed by a TFieldSelection, in the middle. Drags carry either a field
 * identifier (tree to list) or a list row (within the list or back to the tree). The two models
 * turn drops into calls on TFieldSelection, then fire the Changed or RowDropped callbacks so the
 * dialog can reload the list and restore its current row. Setup must run before the dialog is
 * shown; Run builds the dialog, restores the stored size, centres it and executes it, and OK
 * commits the selection. FSyncing stops the selection and radio handlers from acting while the
 * dialog sets those controls itself.
 */
#include "editors/fSelectFields.h"

#include "Shared/cPrefs.h"
#include "shell/dGlobal.h"
#include "shell/fFormPlacement.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// A field dragged from the tree (its identifier) and a row dragged within the list.
const QString FieldMime = QStringLiteral("application/x-musicalmanac-field");
// Both formats hold decimal text written by QByteArray::number; the field identifier is read back
// with toInt when dropped on the list.
const QString RowMime = QStringLiteral("application/x-musicalmanac-field-row");

// The pictures of the field lists: 0 closed group, 1 open group, 2 field,
// 3 ascending sort key, 4 descending sort key.
QIcon ColsImage(int index)
{
    // Maps the five list picture indexes onto TdmGlobal image numbers; any index outside 0..4
    // gives an empty icon.
    static const int explorerImage[] = {2, 3, 13, 0, 1};
    return index >= 0 && index < 5 ? TdmGlobal::Image(explorerImage[index]) : QIcon();
}

// Returns null when there is no prefs object, and RestoreSize and SaveSize then do nothing.
TSettingsStore* Store()
{
    TAlmanacPrefs* prefs = AlmanacPrefs();
    return prefs ? &prefs->Store() : nullptr;
}

// Makes a zero-margin vertical panel headed by a label; callers then add their view through
// panel->layout().
QWidget* Panel(QWidget* parent, const char* name, const QString& header)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(header, panel));
    return panel;
}

// An item view whose drags start after distance pixels of movement.
template <class View>
class TDragView : public View
{
public:
    // distance is the Manhattan length a press must travel before its drag starts; the dialog
    // passes 5 for the tree and 2 for the list.
    TDragView(int distance, QWidget* parent) : View(parent), FDistance(distance) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Kept in view coordinates so mouseMoveEvent can measure how far the press has moved.
        FPressed = event->position().toPoint();
        View::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // The view enters the dragging state on the first move of a press on a draggable item.
        if (this->state() != QAbstractItemView::DraggingState) {
            View::mouseMoveEvent(event);
            return;
        }
        // Shorter moves in DraggingState are swallowed here, so the base view's own drag distance
        // is never used. Example: a press at (10,10) moving to (13,12) gives length 5, which
        // starts a tree drag; the list starts at length 2. The drag is always offered as a copy,
        // and the state is reset afterwards so the view does not stay in DraggingState.
        if ((event->position().toPoint() - FPressed).manhattanLength() >= FDistance) {
            this->startDrag(Qt::CopyAction);
            this->setState(QAbstractItemView::NoState);
        }
    }

private:
    int FDistance;
    QPoint FPressed;
};

} // namespace

// ---------------------------------------------------------------- tree of available fields

void TFieldTreeModel::SetGroups(std::vector<TFieldGroup> groups)
{
    // A full reset is needed because index ids encode group positions, which go stale when the
    // groups are replaced.
    beginResetModel();
    FGroups = std::move(groups);
    endResetModel();
}

// A group's index has internal id 0; a field's the position of its group plus one.
QModelIndex TFieldTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // Only column 0 exists, and field rows are made only under a group index. Example: the third
    // field of the second group has row 2 and internal id 2.
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row < int(FGroups.size()) ? createIndex(row, 0, quintptr(0)) : QModelIndex();
    if (parent.internalId() != 0 || parent.row() >= int(FGroups.size()))
        return {};
    const auto& fields = FGroups[size_t(parent.row())].Fields;
    return row < int(fields.size()) ? createIndex(row, 0, quintptr(parent.row() + 1)) : QModelIndex();
}

QModelIndex TFieldTreeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == 0)
        return {};
    // Recovers the group row from the id, so id 2 gives top-level row 1.
    return createIndex(int(child.internalId() - 1), 0, quintptr(0));
}

int TFieldTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return int(FGroups.size());
    // Fields have no children, because their internal id is not 0.
    if (parent.internalId() != 0 || parent.row() >= int(FGroups.size()))
        return 0;
    return int(FGroups[size_t(parent.row())].Fields.size());
}

const TDataField* TFieldTreeModel::FieldOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.internalId() == 0)
        return nullptr;
    // The group position is the id minus one, checked by at(); the row is then checked against
    // that group's field count.
    const auto& fields = FGroups.at(size_t(index.internalId() - 1)).Fields;
    return index.row() < int(fields.size()) ? fields[size_t(index.row())] : nullptr;
}

QVariant TFieldTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const TDataField* field = FieldOf(index);
    if (role == Qt::DisplayRole)
        return field ? field->GetDisplayName() : TGlobalDataFieldList::GroupDisplayName(FGroups.at(size_t(index.row())).Name);
    if (role == Qt::DecorationRole)
        return ColsImage(field ? 2 : 0);
    return {};
}

Qt::ItemFlags TFieldTreeModel::flags(const QModelIndex& index) const
{
    // The empty area of the tree accepts drops, so a list row can be dropped anywhere on it.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    // Groups can be selected but not dragged; only fields start a drag.
    if (FieldOf(index))
        f |= Qt::ItemIsDragEnabled;
    return f;
}

QStringList TFieldTreeModel::mimeTypes() const
{
    return {FieldMime, RowMime};
}

QMimeData* TFieldTreeModel::mimeData(const QModelIndexList& indexes) const
{
    // Only the first index counts, so a drag carries one field identifier.
    const TDataField* field = indexes.isEmpty() ? nullptr : FieldOf(indexes.first());
    if (!field)
        return nullptr;
    auto* data = new QMimeData;
    data->setData(FieldMime, QByteArray::number(field->ID));
    return data;
}

bool TFieldTreeModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) const
{
    // Only rows of the chosen fields come back to the tree.
    return data && data->hasFormat(RowMime);
}

bool TFieldTreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                   const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // The drop only raises the callback; the dialog decides which row goes, and it removes the
    // selected one.
    if (RowDropped)
        RowDropped();
    // Nothing for the view to do with the dragged row: the dialog removed it.
    return false;
}

// ---------------------------------------------------------------- chosen fields

void TSelectedFieldsModel::SetSelection(TFieldSelection* selection)
{
    // The pointer does not own the selection; the dialog's unique_ptr does. While it is null the
    // list shows no rows and refuses drops.
    beginResetModel();
    FSelection = selection;
    endResetModel();
}

void TSelectedFieldsModel::Reload()
{
    // The whole list is reset after each change, which drops the view's current index; RowsChanged
    // restores it.
    beginResetModel();
    endResetModel();
}

int TSelectedFieldsModel::rowCount(const QModelIndex& parent) const
{
    // Flat list: a valid parent never has children.
    return parent.isValid() || !FSelection ? 0 : FSelection->Count();
}

QVariant TSelectedFieldsModel::data(const QModelIndex& index, int role) const
{
    if (!FSelection || !index.isValid() || index.row() >= FSelection->Count())
        return {};
    if (role == Qt::DisplayRole)
        return FSelection->RowCaption(index.row());
    if (role == Qt::DecorationRole)
        return ColsImage(FSelection->RowImage(index.row()));
    return {};
}

Qt::ItemFlags TSelectedFieldsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    // Every row can be dragged and dropped on, and a drop on a row inserts before that row.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QStringList TSelectedFieldsModel::mimeTypes() const
{
    return {FieldMime, RowMime};
}

QMimeData* TSelectedFieldsModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    // Only the first index's row is written.
    data->setData(RowMime, QByteArray::number(indexes.first().row()));
    return data;
}

bool TSelectedFieldsModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) const
{
    return FSelection && data && (data->hasFormat(FieldMime) || data->hasFormat(RowMime));
}

bool TSelectedFieldsModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                        const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // Dropped on a row: before that row; between rows: before the next; elsewhere: the end.
    const int position = parent.isValid() ? parent.row() : (row >= 0 ? row : FSelection->Count());
    if (data->hasFormat(FieldMime)) {
        bool ok = false;
        // If the text does not parse or the identifier is unknown, the drop fails and nothing
        // changes.
        const int id = data->data(FieldMime).toInt(&ok);
        const TGlobalDataFieldList* catalogue = FieldCatalogue();
        const TDataField* field = ok && catalogue ? catalogue->FieldByID(id) : nullptr;
        if (!field)
            return false;
        FSelection->AddField(field, position);
    } else {
        // Only the selected row moves.
        FSelection->MoveRow(FSelection->Selected(), position);
    }
    // Reload comes before Changed, so the dialog re-selects its row in the reset list.
    Reload();
    if (Changed)
        Changed();
    // The view removes nothing after the drop: the rows are already in place.
    return false;
}

// ---------------------------------------------------------------- the dialog

TfmSelectFieldsBase::TfmSelectFieldsBase(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("fmSelectFields"));
    // A plain dialog frame with a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FTreeModel = new TFieldTreeModel(this);
    FListModel = new TSelectedFieldsModel(this);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    // Neither panel can be collapsed to nothing by the splitter.
    Splitter1->setChildrenCollapsible(false);
    pnLeft = Panel(Splitter1, "pnLeft", QStringLiteral("  ") + tr("Available Fields:"));
    tvFields = new TDragView<QTreeView>(5, pnLeft);
    tvFields->setObjectName(QStringLiteral("tvFields"));
    tvFields->setAccessibleName(tr("Available Fields"));
    tvFields->setHeaderHidden(true);
    tvFields->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvFields->setModel(FTreeModel);
    tvFields->setDragDropMode(QAbstractItemView::DragDrop);
    // Drops default to copy, so neither source view removes rows itself; removal goes through the
    // models and the RowDropped callback.
    tvFields->setDefaultDropAction(Qt::CopyAction);
    tvFields->setDragEnabled(true);
    tvFields->setAcceptDrops(true);
    pnLeft->layout()->addWidget(tvFields);

    QWidget* pnCenter = Panel(Splitter1, "pnCenter", QStringLiteral("  ") + tr("Selected Fields:"));
    lvFields = new TDragView<QListView>(2, pnCenter);
    lvFields->setObjectName(QStringLiteral("lvFields"));
    lvFields->setAccessibleName(tr("Selected Fields"));
    lvFields->setModel(FListModel);
    lvFields->setSelectionMode(QAbstractItemView::SingleSelection);
    lvFields->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvFields->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvFields->setDragDropMode(QAbstractItemView::DragDrop);
    lvFields->setDefaultDropAction(Qt::CopyAction);
    lvFields->setDragEnabled(true);
    lvFields->setAcceptDrops(true);
    lvFields->setDropIndicatorShown(true);
    pnCenter->layout()->addWidget(lvFields);
    // Extra width goes to the centre panel holding the chosen list.
    Splitter1->setStretchFactor(1, 1);

    auto* pnRight = new QWidget(this);
    pnRight->setObjectName(QStringLiteral("pnRight"));
    auto* right = new QVBoxLayout(pnRight);
    auto* btOk = new QPushButton(tr("OK"), pnRight);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setDefault(true);
    auto* btCancel = new QPushButton(tr("Cancel"), pnRight);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btCancel->setAutoDefault(false);
    rgOrder = new QGroupBox(tr("Order"), pnRight);
    rgOrder->setObjectName(QStringLiteral("rgOrder"));
    auto* order = new QVBoxLayout(rgOrder);
    FAscending = new QRadioButton(tr("Ascending"), rgOrder);
    FAscending->setObjectName(QStringLiteral("rbAscending"));
    FDescending = new QRadioButton(tr("Descending"), rgOrder);
    FDescending->setObjectName(QStringLiteral("rbDescending"));
    order->addWidget(FAscending);
    order->addWidget(FDescending);
    // Without a mouse: the buttons (Alt and their letter), Enter or Insert in the
    // tree, Delete in the list, Ctrl+Up and Ctrl+Down in the list.
    const auto button = [&](const char* name, const QString& caption, const std::function<void()>& run) {
        auto* b = new QPushButton(caption, pnRight);
        b->setObjectName(QString::fromLatin1(name));
        // These buttons never take Enter as auto-default buttons, which leaves Enter to OK and to
        // the keys handled in eventFilter.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, run);
        return b;
    };
    right->addWidget(btOk);
    right->addWidget(btCancel);
    right->addSpacing(8);
    right->addWidget(button("btAddField", tr("&Add"), [this] { AddCurrentField(); }));
    right->addWidget(button("btRemoveField", tr("&Remove"), [this] { RemoveSelectedRow(); }));
    right->addWidget(button("btMoveUp", tr("Move &Up"), [this] { MoveSelectedRow(-1); }));
    right->addWidget(button("btMoveDown", tr("Move &Down"), [this] { MoveSelectedRow(1); }));
    // Routes key presses in both views through eventFilter below.
    tvFields->installEventFilter(this);
    lvFields->installEventFilter(this);
    right->addWidget(rgOrder);
    right->addStretch(1);

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    bar->addWidget(new QLabel(tr("Drag and drop to add fields, remove fields or change the field order"), bar),
                   1);

    auto* body = new QHBoxLayout;
    body->addWidget(Splitter1, 1);
    body->addWidget(pnRight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addLayout(body, 1);
    layout->addWidget(bar);

    // Commit runs only here, before accept; Cancel and closing the window never reach it.
    connect(btOk, &QPushButton::clicked, this, [this] {
        if (FSelection)
            FSelection->Commit();
        accept();
    });
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Both callbacks end in RowsChanged, so after each reset the list's current row follows
    // FSelection->Selected().
    FListModel->Changed = [this] { RowsChanged(); };
    // A list row dropped on the tree removes the row selected in FSelection and reloads the list.
    FTreeModel->RowDropped = [this] {
        if (FSelection) {
            FSelection->RemoveRow(FSelection->Selected());
            FListModel->Reload();
            RowsChanged();
        }
    };
    // Double-clicking a field appends it at position -1; a double-click on a group adds nothing,
    // because FieldOf gives null for it.
    connect(tvFields, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        if (const TDataField* field = FTreeModel->FieldOf(index); field && FSelection) {
            FSelection->AddField(field, -1);
            FListModel->Reload();
            RowsChanged();
        }
    });
    connect(lvFields, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        // Double-clicking a row flips its order only in sort mode.
        if (FSelection && FSelection->SortMode() && index.isValid()) {
            FSelection->ToggleOrder(index.row());
            FListModel->Reload();
            RowsChanged();
        }
    });
    connect(lvFields->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Skipped while RowsChanged or UpdateOrder set the selection themselves, so only
                // the user's changes reach FSelection.
                if (FSyncing || !FSelection)
                    return;
                FSelection->Select(current.isValid() ? current.row() : -1);
                UpdateOrder();
            });
    // value is 1 for ascending and -1 for descending; UpdateOrder reads any order other than 1 as
    // descending. Nothing happens while no row is selected.
    const auto chosen = [this](int value) {
        if (FSyncing || !FSelection || FSelection->Selected() < 0)
            return;
        FSelection->SetOrder(FSelection->Selected(), value);
        FListModel->Reload();
        RowsChanged();
    };
    connect(FAscending, &QRadioButton::clicked, this, [chosen] { chosen(1); });
    connect(FDescending, &QRadioButton::clicked, this, [chosen] { chosen(-1); });

    // The same size RestoreSize falls back to, 526 by 337.
    resize(526, 337);
}

TfmSelectFieldsBase::~TfmSelectFieldsBase() = default;

void TfmSelectFieldsBase::AddCurrentField()
{
    // Uses the tree's current index; if that is a group, nothing is added.
    if (const TDataField* field = FTreeModel->FieldOf(tvFields->currentIndex()); field && FSelection) {
        FSelection->AddField(field, -1);
        FListModel->Reload();
        RowsChanged();
    }
}

void TfmSelectFieldsBase::RemoveSelectedRow()
{
    // Selected() is -1 when no row is selected, and then nothing is removed.
    if (FSelection && FSelection->Selected() >= 0) {
        FSelection->RemoveRow(FSelection->Selected());
        FListModel->Reload();
        RowsChanged();
    }
}

void TfmSelectFieldsBase::MoveSelectedRow(int step)
{
    const int row = FSelection ? FSelection->Selected() : -1;
    // Example: with 4 rows and row 3 selected, a step of +1 reaches 4, which is not below Count(),
    // so nothing moves.
    if (row < 0 || row + step < 0 || row + step >= FSelection->Count())
        return;
    // MoveRow places the row before the position given, counted before the move.
    FSelection->MoveRow(row, step < 0 ? row + step : row + step + 1);
    FListModel->Reload();
    RowsChanged();
}

bool TfmSelectFieldsBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Control on its own counts, so Ctrl+Shift+Up is left to the view.
        const bool ctrl = key->modifiers() == Qt::ControlModifier;
        // Enter or Insert is taken only when the current tree item is a field; on a group the key
        // goes on to the view.
        if (watched == tvFields && (key->key() == Qt::Key_Insert || key->key() == Qt::Key_Return ||
                                    key->key() == Qt::Key_Enter) && FTreeModel->FieldOf(tvFields->currentIndex())) {
            AddCurrentField();
            return true;
        }
        // Delete is taken even with no row selected, and RemoveSelectedRow then does nothing.
        if (watched == lvFields && key->key() == Qt::Key_Delete) {
            RemoveSelectedRow();
            return true;
        }
        if (watched == lvFields && ctrl && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            MoveSelectedRow(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfmSelectFieldsBase::Setup(TDataFieldRefList& list, int level, const QString& suffix)
{
    // A fresh selection is built from list and level on every Setup; the models and handlers all
    // reach it through FSelection.
    FSelection = std::make_unique<TFieldSelection>(list, level);
    setWindowTitle(FSelection->Caption(suffix));
    // The order box is shown and enabled only in sort mode.
    rgOrder->setVisible(FSelection->SortMode());
    rgOrder->setEnabled(FSelection->SortMode());
    // The list model must hold the selection before RowsChanged asks it for a row index.
    FListModel->SetSelection(FSelection.get());
    RowsChanged();
    lvFields->setFocus();
    FillAvailableFields();
    UpdateOrder();
}

void TfmSelectFieldsBase::FillAvailableFields()
{
    const TGlobalDataFieldList* catalogue = FieldCatalogue();
    if (!catalogue || !FSelection)
        return;
    // The tree offers the groups the catalogue gives for the selection's level.
    ShowGroups(AvailableFieldGroups(*catalogue, FSelection->Level()));
}

void TfmSelectFieldsBase::ShowGroups(std::vector<TFieldGroup> groups)
{
    FTreeModel->SetGroups(std::move(groups));
    // The tree is fully expanded and its first group made current, so keyboard use starts at the
    // top; an empty tree gives an invalid index here.
    tvFields->expandAll();
    const QModelIndex first = FTreeModel->index(0, 0);
    tvFields->setCurrentIndex(first);
    tvFields->scrollTo(first);
}

void TfmSelectFieldsBase::RowsChanged()
{
    // The guard makes the currentRowChanged handler return early while the selection is set from
    // FSelection; it is cleared before UpdateOrder, which sets it again itself.
    FSyncing = true;
    const int row = FSelection ? FSelection->Selected() : -1;
    if (row >= 0) {
        const QModelIndex index = FListModel->index(row, 0);
        lvFields->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        lvFields->scrollTo(index);
    } else {
        lvFields->selectionModel()->clear();
    }
    FSyncing = false;
    UpdateOrder();
}

void TfmSelectFieldsBase::UpdateOrder()
{
    if (!FSelection || !FSelection->SortMode())
        return;
    FSyncing = true;
    const int row = FSelection->Selected();
    rgOrder->setEnabled(row >= 0);
    // An order of 1 shows Ascending and anything else Descending; with no row selected Ascending
    // is checked and the box is disabled.
    const bool descending = row >= 0 && FSelection->Order(row) != 1;
    FAscending->setChecked(!descending);
    FDescending->setChecked(descending);
    FSyncing = false;
}

void TfmSelectFieldsBase::RestoreSize()
{
    const TSettingsStore* store = Store();
    if (!store)
        return;
    // The defaults match the constructor's size; width and height below 100 are raised to 100.
    const int w = store->ReadInteger(StoreSection, QStringLiteral("Width"), 526);
    const int h = store->ReadInteger(StoreSection, QStringLiteral("Height"), 337);
    const int tree = store->ReadInteger(StoreSection, QStringLiteral("TreeWidth"), 184);
    resize(std::max(w, 100), std::max(h, 100));
    // The tree pane gets at least 20 pixels and the list at least 1. Example: a 500-pixel splitter
    // and a stored tree width of 184 give sizes 184 and 316.
    Splitter1->setSizes({std::max(tree, 20), std::max(1, Splitter1->width() - tree)});
}

void TfmSelectFieldsBase::SaveSize()
{
    TSettingsStore* store = Store();
    if (!store)
        return;
    // The batch stays alive for all three writes.
    TSettingsStore::TBatch batch(*store);
    store->WriteInteger(StoreSection, QStringLiteral("Width"), width());
    store->WriteInteger(StoreSection, QStringLiteral("Height"), height());
    // The left panel's width is stored as TreeWidth and read back as the splitter's first size.
    store->WriteInteger(StoreSection, QStringLiteral("TreeWidth"), pnLeft->width());
}

void TfmSelectFieldsBase::done(int result)
{
    // Confirmed or not, the size is kept.
    SaveSize();
    QDialog::done(result);
}

template <class T>
bool TfmSelectFieldsBase::Run(TDataFieldRefList& list, int level, QWidget* owner, const QString& suffix)
{
    // Setup comes before RestoreSize and centring; the dialog lives on the stack and the result is
    // true only when it was accepted.
    T dialog(owner);
    dialog.Setup(list, level, suffix);
    dialog.RestoreSize();
    // The dialog is centred on the owner's top-level window, or given null when there is no owner.
    TFormPlacement::CenterOnOwner(&dialog, owner ? owner->window() : nullptr);
    return dialog.exec() == QDialog::Accepted;
}

bool TfmSelectFieldsBase::Execute(TDataFieldRefList& list, int level, QWidget* owner, const QString& suffix)
{
    // Run's template argument chooses which dialog class is built, and so which
    // FillAvailableFields fills the tree.
    return Run<TfmSelectFieldsBase>(list, level, owner, suffix);
}

// ---------------------------------------------------------------- music

bool TfmSelectFields::Execute(TDataFieldRefList& list, int level, QWidget* owner, const QString& suffix)
{
    return Run<TfmSelectFields>(list, level, owner, suffix);
}

void TfmSelectFields::FillAvailableFields()
{
    const TGlobalDataFieldList* catalogue = FieldCatalogue();
    if (!catalogue || !Selection())
        return;
    // Same guard as the base version, but the tree gets the music field groups for the selection's
    // level.
    ShowGroups(AvailableMusicFieldGroups(*catalogue, Selection()->Level()));
}
