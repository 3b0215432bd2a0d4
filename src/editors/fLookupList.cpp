/*
 * A resizable dialog that shows one lookup list through a TLookupListEditor, FEditor, as a table,
 * and lets the user switch lists and add, edit, remove or select unused entries. TLookupListModel
 * keeps no rows of its own: it asks FEditor for the row count, cell text, icons and captions, and
 * Reload resets it after FEditor has changed. Every action follows the same order: FEditor changes
 * first, then RefreshRows, or Reload with SelectRow, rebuilds the view, and UpdateStatus sets the
 * action states and the count label. Column widths and window placement are read from the
 * preferences store on the first show and written back in done.
 */
#include "editors/fLookupList.h"

#include "Shared/cPrefs.h"
#include "editors/fLookupItem.h"
#include "platform/cUserInterface.h"
#include "shell/dGlobal.h"
#include "shell/fFormPlacement.h"
#include "shell/fListViews.h"

#include <QActionGroup>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Null when there are no preferences; settings are then neither restored nor saved.
TSettingsStore* Store()
{
    TAlmanacPrefs* prefs = AlmanacPrefs();
    return prefs ? &prefs->Store() : nullptr;
}

// Column 3 gives "Col3Width".
QString WidthKey(int column)
{
    return QStringLiteral("Col%1Width").arg(column);
}

} // namespace

// ---------------------------------------------------------------- table model

void TLookupListModel::Reload()
{
    // A reset with nothing in between: the model reads rows on demand, so attached views simply
    // ask FEditor again for every row and cell.
    beginResetModel();
    endResetModel();
}

// A flat table: only the invisible root has rows or columns.
int TLookupListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FEditor.RowCount();
}

int TLookupListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : TLookupListEditor::ColumnCount;
}

QVariant TLookupListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return FEditor.CellText(index.row(), index.column());
    // Only the first column has an icon, taken from the entry's image index; a row that maps to no
    // entry gets none.
    if (role == Qt::DecorationRole && index.column() == 0)
        if (const TLookupItem* e = FEditor.Entry(index.row()))
            return TdmGlobal::Image(e->GetImageIndex());
    // Columns 5 and above are right-aligned.
    if (role == Qt::TextAlignmentRole && index.column() >= 5)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TLookupListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return TLookupListEditor::ColumnCaption(section);
    return {};
}

// ---------------------------------------------------------------- window

TfmLookupListBase::TfmLookupListBase(QWidget* owner, TRootItem& root, const TDataField* field)
    : QDialog(owner), FEditor(root, field)
{
    setObjectName(QStringLiteral("fmLookupList"));
    setWindowTitle(tr("Lookup Lists"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    // Builds each action: the tooltip is the caption without its & mnemonic, the shortcut works
    // only while focus is inside this dialog, and adding the action to the dialog makes that
    // shortcut active even when the toolbar is not focused.
    const auto action = [this](const char* name, const QString& caption, const QKeySequence& key) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(QString(caption).remove(u'&'));
        if (!key.isEmpty())
            a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        return a;
    };
    acAdd = action("acAdd", tr("Add Item"), QKeySequence(Qt::Key_Insert));
    acEdit = action("acEdit", tr("Edit Item"), QKeySequence(Qt::Key_Return));
    // Both Return and the keypad's Enter edit the current item.
    acEdit->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acRemove = action("acRemove", tr("Remove Selected Items"), QKeySequence(Qt::Key_Delete));
    // An empty key sequence leaves the action without a shortcut.
    acSelectUnused = action("acSelectUnused", tr("Select Unused"), QKeySequence());
    acRefresh = action("acRefresh", tr("&Refresh"), QKeySequence(Qt::Key_F5));
    acAdd->setIcon(TdmGlobal::ToolImage(3));
    acEdit->setIcon(TdmGlobal::ToolImage(4));
    acRemove->setIcon(TdmGlobal::ToolImage(6));
    acRefresh->setIcon(TdmGlobal::ToolImage(22));

    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("ToolBar"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btLookupLists = new QToolButton(toolbar);
    btLookupLists->setObjectName(QStringLiteral("btLookupLists"));
    btLookupLists->setToolTip(tr("Select List"));
    btLookupLists->setPopupMode(QToolButton::InstantPopup);
    btLookupLists->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FListMenu = new QMenu(btLookupLists);
    FListMenu->setObjectName(QStringLiteral("pmLookupLists"));
    // The action group makes the list entries exclusive; each carries its field ID as data, which
    // ShowField matches to check the shown list.
    auto* lists = new QActionGroup(FListMenu);
    for (const TDataField* f : TLookupListEditor::LookupFields()) {
        QAction* a = FListMenu->addAction(f->GetDisplayName());
        a->setCheckable(true);
        a->setData(f->ID);
        lists->addAction(a);
        // Picking the shown list does nothing, and ShowField runs only when FEditor accepts the
        // new field.
        connect(a, &QAction::triggered, this, [this, f] {
            if (f != FEditor.Field() && FEditor.SetField(f))
                ShowField();
        });
    }
    btLookupLists->setMenu(FListMenu);
    toolbar->addWidget(btLookupLists);
    toolbar->addSeparator();
    toolbar->addAction(acAdd);
    toolbar->addAction(acEdit);
    toolbar->addAction(acRemove);
    toolbar->addAction(acSelectUnused);
    toolbar->addAction(acRefresh);
    toolbar->addSeparator();
    // Close accepts the dialog; done saves the settings on every kind of close.
    QAction* close = toolbar->addAction(tr("&Close"));
    close->setObjectName(QStringLiteral("acClose"));
    close->setToolTip(tr("Close"));
    connect(close, &QAction::triggered, this, &QDialog::accept);

    FModel = new TLookupListModel(FEditor, this);
    lvList = new TExplorerListTable(this);
    lvList->setObjectName(QStringLiteral("lvList"));
    lvList->setAccessibleName(tr("Items"));
    lvList->setModel(FModel);
    lvList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvList->setWordWrap(false);
    lvList->setShowGrid(false);
    lvList->verticalHeader()->hide();
    lvList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font height plus 6 pixels.
    lvList->verticalHeader()->setDefaultSectionSize(lvList->fontMetrics().height() + 6);
    lvList->horizontalHeader()->setSectionsClickable(true);
    lvList->horizontalHeader()->setHighlightSections(false);
    lvList->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lvList->horizontalHeader()->setSortIndicatorShown(true);
    // Typed text is shown in the status bar, and FEditor finds the row it matches.
    lvList->TypeAhead.Finder = [this](const QString& typed) {
        pnSearch->setText(typed);
        return FEditor.FindRow(typed);
    };

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    pnCount = new QLabel(bar);
    pnCount->setObjectName(QStringLiteral("pnCount"));
    pnCount->setMinimumWidth(100);
    pnSearch = new QLabel(bar);
    pnSearch->setObjectName(QStringLiteral("pnSearch"));
    pnSearch->setTextFormat(Qt::PlainText);
    bar->addWidget(pnCount);
    bar->addWidget(pnSearch, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(lvList, 1);
    layout->addWidget(bar);

    connect(acAdd, &QAction::triggered, this, [this] { AddItem(); });
    connect(acEdit, &QAction::triggered, this, [this] { EditItem(); });
    connect(lvList, &QAbstractItemView::doubleClicked, this, [this] { EditItem(); });
    connect(acRemove, &QAction::triggered, this, [this] { RemoveItems(); });
    connect(acSelectUnused, &QAction::triggered, this, [this] { SelectUnused(); });
    connect(acRefresh, &QAction::triggered, this, [this] {
        // The current entry is kept by pointer before the refresh, so it can be selected again
        // after its rows are rebuilt; RefreshRows selects the first row when it is no longer
        // found.
        const TLookupItem* current = FEditor.Entry(lvList->currentIndex().row());
        FEditor.Refresh();
        RefreshRows(current);
    });
    connect(lvList->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        // FEditor owns the sort column and order; the click only tells it which column, and
        // RefreshRows shows the resulting indicator and selects the first row.
        FEditor.ColumnClick(column);
        RefreshRows(nullptr);
    });
    connect(lvList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateStatus(); });

    // The list button keeps one width whichever list it names, so that the
    // buttons after it stay in place.
    int widest = 0;
    // The widest "List: name" caption over all lists, plus two average characters and 16 pixels,
    // fixes the button's minimum width.
    for (const QAction* a : FListMenu->actions())
        widest = std::max(widest, btLookupLists->fontMetrics().horizontalAdvance(tr("List: %1").arg(a->text())));
    btLookupLists->setMinimumWidth(widest + 2 * btLookupLists->fontMetrics().averageCharWidth() + 16);

    // The starting width is the sum of the columns' default widths plus the frame on both sides, a
    // vertical scroll bar and 4 pixels; the window is then at least 712 wide and 483 high.
    int columns = 0;
    for (int c = 0; c < TLookupListEditor::ColumnCount; ++c) {
        lvList->setColumnWidth(c, DefaultWidth(c));
        columns += DefaultWidth(c);
    }
    columns += 2 * lvList->frameWidth() + lvList->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    // Runs after the widths are set: names the list on the button, checks its menu entry and loads
    // the rows.
    ShowField();
    resize(std::max(712, columns), 483);
}

TfmLookupListBase::~TfmLookupListBase() = default;

bool TfmLookupListBase::Execute(QWidget* owner, TRootItem& root, const TDataField* field,
                                std::vector<std::unique_ptr<TDataObject>>* removed)
{
    // The dialog lives only for this call, so removed entries are taken from its editor after exec
    // and before it is destroyed.
    TfmLookupListBase dialog(owner, root, field);
    dialog.exec();
    if (removed)
        *removed = dialog.Editor().TakeRemoved();
    return dialog.Editor().Changed;
}

void TfmLookupListBase::showEvent(QShowEvent* event)
{
    // FShown limits this sizing to the first show, so later shows keep the size the user chose.
    if (!FShown) {
        FShown = true;
        // Wide enough for the whole tool bar (Close is its last button), also
        // when a narrower size was stored; before placing, so that it centres.
        int need = 0;
        if (auto* toolbar = findChild<QToolBar*>(QStringLiteral("ToolBar"))) {
            // Activating the toolbar layout first makes its size hint count every button.
            toolbar->layout()->activate();
            need = toolbar->sizeHint().width() + layout()->contentsMargins().left() +
                   layout()->contentsMargins().right();
        }
        resize(std::max(width(), need), height());
        RestoreSettings();
        if (width() < need)
            resize(need, height());
    }
    QDialog::showEvent(event);
}

void TfmLookupListBase::done(int result)
{
    // Saving here covers every way of closing: Close, Escape and the title bar.
    SaveSettings();
    QDialog::done(result);
}

int TfmLookupListBase::DefaultWidth(int column) const
{
    // The larger of the design width and the header's hint for the caption; e.g. a design width of
    // 60 with a caption needing 75 gives 75.
    return std::max(TLookupListEditor::DesignWidth(column), lvList->horizontalHeader()->sectionSizeHint(column));
}

void TfmLookupListBase::RestoreSettings()
{
    const TSettingsStore* store = Store();
    if (!store)
        return;
    TFormPlacement::RestorePlacement(this, *store);
    for (int c = 0; c < TLookupListEditor::ColumnCount; ++c) {
        // A missing key gives the default; a stored zero or negative width also falls back to it,
        // so no column is restored hidden.
        const int width = store->ReadInteger(StoreSection, WidthKey(c), DefaultWidth(c));
        lvList->setColumnWidth(c, width > 0 ? width : DefaultWidth(c));
    }
}

void TfmLookupListBase::SaveSettings()
{
    TSettingsStore* store = Store();
    if (!store)
        return;
    // The batch object spans all the writes below.
    TSettingsStore::TBatch batch(*store);
    for (int c = 0; c < TLookupListEditor::ColumnCount; ++c)
        store->WriteInteger(StoreSection, WidthKey(c), lvList->columnWidth(c));
    TFormPlacement::SavePlacement(this, *store);
}

void TfmLookupListBase::ShowField()
{
    const TDataField* field = FEditor.Field();
    // With no field the button reads "List: " and nothing in the menu is checked.
    btLookupLists->setText(tr("List: %1").arg(field ? field->GetDisplayName() : QString()));
    for (QAction* a : FListMenu->actions())
        a->setChecked(field && a->data().toInt() == field->ID);
    RefreshRows(nullptr);
}

void TfmLookupListBase::RefreshRows(const TLookupItem* entry)
{
    FModel->Reload();
    // A sort order of 1 shows as ascending, any other value as descending.
    lvList->horizontalHeader()->setSortIndicator(
        FEditor.SortColumn(), FEditor.SortOrder() == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
    // RowOf is negative when the entry is not shown; row 0 is selected then, as with no entry.
    const int row = entry ? FEditor.RowOf(entry) : 0;
    SelectRow(row >= 0 ? row : 0);
}

void TfmLookupListBase::SelectRow(int row)
{
    // An out-of-range row, e.g. any row of an empty list, clears the selection; otherwise the
    // whole row becomes current and selected and is scrolled into view. Either way the table gets
    // focus and the status is refreshed.
    if (row >= 0 && row < FEditor.RowCount()) {
        const QModelIndex index = FModel->index(row, 0);
        lvList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
        lvList->scrollTo(index);
    } else {
        lvList->selectionModel()->clear();
    }
    lvList->setFocus();
    UpdateStatus();
}

QList<int> TfmLookupListBase::SelectedRows() const
{
    QList<int> rows;
    // Each selected row comes once, in selection order; sorting gives RemoveRows the rows
    // ascending.
    for (const QModelIndex& index : lvList->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TfmLookupListBase::UpdateStatus()
{
    // Edit and Remove work on the selection, so they are enabled only while something is selected.
    const bool selected = lvList->selectionModel()->hasSelection();
    acEdit->setEnabled(selected);
    acRemove->setEnabled(selected);
    pnCount->setText(FEditor.CountText());
}

void TfmLookupListBase::AddItem()
{
    const TDataField* field = FEditor.Field();
    // The new entry exists before the dialog opens; it is kept and shown on OK and given back to
    // FEditor with DiscardNew on Cancel.
    TLookupItem* entry = FEditor.AddNew();
    if (!field || !entry)
        return;
    // The list goes with the item so that the item dialog can check for duplicates.
    if (TfmLookupItemBase::Execute(this, *entry, tr("Add %1").arg(field->GetDisplayName()), FEditor.List())) {
        FEditor.EntryChanged();
        RefreshRows(entry);
    } else {
        FEditor.DiscardNew(entry);
    }
}

void TfmLookupListBase::EditItem()
{
    const TDataField* field = FEditor.Field();
    TLookupItem* entry = FEditor.Entry(lvList->currentIndex().row());
    // The current row must also be selected: after Ctrl+click removes it from the selection, the
    // current index can point at an unselected row.
    if (!field || !entry || !lvList->selectionModel()->isRowSelected(lvList->currentIndex().row(), {}))
        return;
    if (TfmLookupItemBase::Execute(this, *entry, tr("Edit %1").arg(field->GetDisplayName()), FEditor.List())) {
        FEditor.EntryChanged();
        RefreshRows(entry);
    }
}

void TfmLookupListBase::RemoveItems()
{
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty())
        return;
    // The removal reports how many entries went and which row to select next; the view is reloaded
    // only when at least one went.
    const TLookupListEditor::TRemoval removal = FEditor.RemoveRows(std::vector<int>(rows.begin(), rows.end()));
    if (removal.Removed > 0) {
        FModel->Reload();
        SelectRow(removal.Select);
    }
    UpdateStatus();
}

void TfmLookupListBase::SelectUnused()
{
    QItemSelection selection;
    std::vector<int> rows;
    {
        // The busy cursor lasts while the unused rows are found and selected.
        TBusyCursor busy;
        rows = FEditor.UnusedRows();
        // Runs of rows as one range each.
        const int last = TLookupListEditor::ColumnCount - 1;
        // With rows 2, 3, 4 and 7, this builds the ranges 2 to 4 and 7 to 7, each across all
        // columns.
        for (size_t i = 0; i < rows.size();) {
            size_t j = i;
            while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
                ++j;
            selection.select(FModel->index(rows[i], 0), FModel->index(rows[j], last));
            i = j + 1;
        }
        // ClearAndSelect replaces any earlier selection; with no unused rows the selection is
        // simply cleared.
        lvList->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
    if (!rows.empty()) {
        const QModelIndex first = FModel->index(rows.front(), 0);
        // NoUpdate moves the current index to the first unused row without changing the selection
        // just made.
        lvList->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        lvList->scrollTo(first);
        // The message comes only when at least one row was selected.
        UserInterface().ShowInfo(TLookupListEditor::UnusedMessage(int(rows.size())));
    }
    UpdateStatus();
}
