/*
 * Keeps a list of scanned CDs in FDiscs, loaded from and saved to FListPath, and shows it in a
 * table. Fill rebuilds the table, sorted and with the selection put back, after every change.
 * Discs are read through FScanner, which can also watch the drive and report each inserted disc to
 * DiscChange. Lookups go to the TCDDB2 client in one batch, and turning a disc into an album hands
 * it to TfmCddb2Info. FResults maps each disc's address to the text of its last lookup, so a
 * removed disc must also be removed from it. FRunning marks a lookup in progress: UpdateActions
 * disables the commands, and done and closeEvent refuse to close.
 */
#include "cd/fCddb2Batch.h"

#include "Music/cMusicPrefs.h"
#include "cd/cCddb2.h"
#include "cd/fCddb2Info.h"
#include "cd/fCddbPanels.h"
#include "Shared/cCryptStream.h"
#include "platform/cUserInterface.h"
#include "shell/fFormPlacement.h"

#include <QAction>
#include <QBuffer>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTreeView>
#include <algorithm>

namespace {

// The settings section for the Auto Remove choice, the column widths and the window placement.
const QString Section = QStringLiteral("fmCddbBatch");
// The starting widths of the five columns, given to RestoreColumns.
const int DesignWidths[TfmCddb2Batch::ColumnCount] = {80, 80, 130, 170, 150};

// A button that runs action, with its caption and key, enabled along with it.
QPushButton* ActionButton(QAction* action, QWidget* parent)
{
    auto* b = new QPushButton(action->text(), parent);
    // The button's name comes from the action's: "acQuery" becomes "btQuery".
    b->setObjectName(QStringLiteral("bt") + action->objectName().mid(2));
    b->setToolTip(action->toolTip());
    QObject::connect(b, &QPushButton::clicked, action, &QAction::trigger);
    // The button follows the action's enabled state from the action's next change on.
    QObject::connect(action, &QAction::changed, b, [b, action] { b->setEnabled(action->isEnabled()); });
    return b;
}

// The result text of a lookup, from the disc's match count: none, one or many.
QString Found(const TScanDisc& disc)
{
    return disc.MatchCount() == 0   ? TfmCddb2Batch::tr("Not found in CDDB")
           : disc.MatchCount() == 1 ? TfmCddb2Batch::tr("1 match")
                                    : TfmCddb2Batch::tr("%1 matches").arg(disc.MatchCount());
}

} // namespace

// Creates the actions, the button grid, the table and the status bar, then connects them. Last it
// loads the saved list, places the window, restores the stored choices and fills the table.
TfmCddb2Batch::TfmCddb2Batch(QWidget* owner, TExplorerCommands* commands, const QString& drive, TCDDB2* client,
                             const QString& listPath)
    : QDialog(owner), FCommands(commands), FClient(client), FDrive(drive), FListPath(listPath), FScanner(drive)
{
    setObjectName(QStringLiteral("fmCddb2Batch"));
    setWindowTitle(tr("Batch Scanning & Querying"));
    resize(491, 357);

    auto action = [this](const QString& name, const QString& caption, const QString& hint) {
        auto* a = new QAction(caption, this);
        a->setObjectName(name);
        a->setToolTip(hint);
        a->setStatusTip(hint);
        return a;
    };
    acScanAndAdd = action(QStringLiteral("acScanAndAdd"), tr("&Scan New CD"), tr("Scan new CD and add it to the list"));
    acRemoveScanDisc =
        action(QStringLiteral("acRemoveScanDisc"), tr("&Remove Selected CD(s)..."), tr("Remove selected CD(s)"));
    acQuery =
        action(QStringLiteral("acQuery"), tr("&Query CDDB for Selected CD(s)"), tr("Query CDDB for selected CD(s)"));
    acUse = action(QStringLiteral("acUse"), tr("Create &New Album from Selected CD..."),
                   tr("Create new Album from selected CD"));
    acSelectAll = action(QStringLiteral("acSelectAll"), tr("Select &All"), tr("Select All"));
    // Ctrl+A, or the platform's select-all key, works while the focus is anywhere in the dialog,
    // because the action is added to the dialog itself.
    acSelectAll->setShortcut(QKeySequence::SelectAll);
    acSelectAll->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    acClose = action(QStringLiteral("acClose"), tr("&Close"), tr("Close"));
    addAction(acSelectAll);

    ckAutoScan = new QCheckBox(tr("Auto &Add"), this);
    ckAutoScan->setObjectName(QStringLiteral("ckAutoScan"));
    // Alt+R is the remove command's.
    ckAutoRemove = new QCheckBox(tr("Auto Re&move"), this);
    ckAutoRemove->setObjectName(QStringLiteral("ckAutoRemove"));
    // Every command shows as a button with its key. Enter presses the button
    // that has the focus; elsewhere, on a row for one, it creates the album.
    auto* buttons = new QGridLayout;
    buttons->setContentsMargins(6, 6, 6, 0);
    buttons->addWidget(ActionButton(acScanAndAdd, this), 0, 0);
    buttons->addWidget(ActionButton(acQuery, this), 0, 1);
    buttons->addWidget(ActionButton(acRemoveScanDisc, this), 1, 0);
    QPushButton* btUse = ActionButton(acUse, this);
    btUse->setDefault(true);
    buttons->addWidget(btUse, 1, 1);
    auto* checks = new QHBoxLayout;
    checks->addWidget(ckAutoScan);
    checks->addWidget(ckAutoRemove);
    buttons->addLayout(checks, 2, 0);
    buttons->addWidget(ActionButton(acClose, this), 2, 1, Qt::AlignRight);

    FModel = new QStandardItemModel(0, ColumnCount, this);
    FModel->setHorizontalHeaderLabels({tr("ID"), tr("Tracks"), tr("Artist"), tr("Title"), tr("Result")});
    lvCDs = new QTreeView(this);
    lvCDs->setObjectName(QStringLiteral("lvCDs"));
    lvCDs->setAccessibleName(tr("CDs"));
    lvCDs->setModel(FModel);
    // A flat list: rows have no expand markers.
    lvCDs->setRootIsDecorated(false);
    lvCDs->setUniformRowHeights(true);
    lvCDs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvCDs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvCDs->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The header shows and takes sort clicks, but sorting itself is done by Fill through SortBy,
    // not by the view.
    lvCDs->header()->setSectionsClickable(true);
    lvCDs->header()->setSortIndicatorShown(true);
    lvCDs->header()->setSortIndicator(0, Qt::AscendingOrder);
    // The table's context menu shows the actions added to it just below.
    lvCDs->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QAction* a : {acScanAndAdd, acRemoveScanDisc, acQuery, acUse, acSelectAll})
        lvCDs->addAction(a);

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    pnCount = new QLabel(this);
    pnCount->setObjectName(QStringLiteral("pnCount"));
    pnResult = new QLabel(this);
    pnResult->setObjectName(QStringLiteral("pnResult"));
    pnResult->setTextFormat(Qt::PlainText);
    status->addWidget(pnCount);
    status->addWidget(pnResult, 1);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addLayout(buttons);
    main->addWidget(lvCDs, 1);
    main->addWidget(status);

    connect(acScanAndAdd, &QAction::triggered, this, [this] { ScanAndAdd(); });
    connect(acRemoveScanDisc, &QAction::triggered, this, &TfmCddb2Batch::RemoveSelected);
    connect(acQuery, &QAction::triggered, this, &TfmCddb2Batch::QuerySelected);
    connect(acUse, &QAction::triggered, this, &TfmCddb2Batch::UseSelected);
    connect(acSelectAll, &QAction::triggered, lvCDs, &QTreeView::selectAll);
    connect(acClose, &QAction::triggered, this, &QDialog::reject);
    // A double-click runs Create New Album only when that command is enabled: one row selected, a
    // command target present and no lookup running.
    connect(lvCDs, &QTreeView::doubleClicked, this, [this] {
        if (acUse->isEnabled())
            UseSelected();
    });
    // Every change of selection re-enables or disables the commands.
    connect(lvCDs->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TfmCddb2Batch::UpdateActions);
    connect(lvCDs->header(), &QHeaderView::sectionClicked, this, &TfmCddb2Batch::SortBy);
    // Auto Add turns watching of the drive on and off. Each disc the watch reports reaches
    // DiscChange.
    connect(ckAutoScan, &QCheckBox::toggled, this, [this](bool on) { FScanner.SetWatching(on); });
    FScanner.OnDiscChange = [this](TCdScanner&, uint32_t identity) { DiscChange(identity); };

    // Create and show.
    FDiscs.LoadBatchList(FListPath);
    // The list has to be loaded before Fill runs at the end of the constructor.
    CddbWindow::Place(this, owner);
    if (const TSettingsStore* store = CddbWindow::Store()) {
        // Settings are read only when CddbWindow::Store() gives a store; otherwise the defaults
        // stay.
        ckAutoRemove->setChecked(store->ReadBool(Section, QStringLiteral("AutoRemove"), false));
        CddbWindow::RestoreColumns(lvCDs, *store, Section, DesignWidths, ColumnCount);
    }
    Fill();
    lvCDs->setFocus();
}

// Stops the watch and drops the callback before the members go, so no disc change reaches a dialog
// being destroyed. The list is then saved once more.
TfmCddb2Batch::~TfmCddb2Batch()
{
    FScanner.SetWatching(false);
    FScanner.OnDiscChange = nullptr;
    SaveList();
}

bool TfmCddb2Batch::Ready() const
{
    // Both a client and its initialization are needed before any scan or query.
    return FClient && FClient->Initialized();
}

// The discs of the selected rows, read back from the address stored in column 0 of each row.
std::vector<TScanDisc*> TfmCddb2Batch::Selected() const
{
    std::vector<TScanDisc*> discs;
    for (const QModelIndex& index : lvCDs->selectionModel()->selectedRows())
        discs.push_back(static_cast<TScanDisc*>(index.data(Qt::UserRole).value<void*>()));
    return discs;
}

// Builds every row from the list, sorts the rows, reloads the model and then selects select's row
// when it is still listed. With select null or gone, nothing is selected.
void TfmCddb2Batch::Fill(const TScanDisc* select)
{
    std::vector<QList<QStandardItem*>> rows;
    rows.reserve(size_t(FDiscs.Count()));
    for (int i = 0; i < FDiscs.Count(); ++i) {
        const TScanDisc* disc = FDiscs.Get(i);
        // Artist and title come from the first match only.
        const TQorCddbDisc* rec = disc->MatchCount() > 0 ? disc->Match(0) : nullptr;
        QList<QStandardItem*> row;
        for (const QString& text : {disc->MediaIdentityText(),
                                    QStringLiteral("%1 (%2)").arg(disc->TrackCount()).arg(disc->TotalLengthText()),
                                    rec ? rec->ArtistName : QString(), rec ? rec->Title : QString(),
                                    FResults.value(disc)})
            row << new QStandardItem(text);
        // The disc's address goes in column 0, where Selected and the reselection below find it.
        row[0]->setData(QVariant::fromValue(static_cast<void*>(const_cast<TScanDisc*>(disc))), Qt::UserRole);
        rows.push_back(row);
    }
    const int column = FSortColumn;
    const int direction = FSortDirection;
    // Multiplying by the direction reverses the order: with -1, a comparison result of 1 becomes
    // -1. The sort is stable, so equal texts keep the list's order.
    std::stable_sort(rows.begin(), rows.end(), [column, direction](const auto& a, const auto& b) {
        return direction * a[column]->text().compare(b[column]->text(), Qt::CaseInsensitive) < 0;
    });
    // While the model is cleared and reloaded, selectionChanged is held back; UpdateActions runs
    // once at the end instead.
    const QSignalBlocker block(lvCDs->selectionModel());
    FModel->setRowCount(0);
    int selectedRow = -1;
    for (auto& row : rows) {
        if (select && row[0]->data(Qt::UserRole).value<void*>() == select)
            selectedRow = FModel->rowCount();
        FModel->appendRow(row);
    }
    lvCDs->header()->setSortIndicator(FSortColumn, FSortDirection > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (selectedRow >= 0) {
        const QModelIndex index = FModel->index(selectedRow, 0);
        lvCDs->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        lvCDs->scrollTo(index);
    }
    pnCount->setText(tr("%1 CDs in scan list").arg(FDiscs.Count()));
    UpdateActions();
}

void TfmCddb2Batch::UpdateActions()
{
    // Acts on the rows selected, counting each row once.
    const size_t selected = lvCDs->selectionModel()->selectedRows().size();
    acQuery->setEnabled(selected > 0 && !FRunning);
    acRemoveScanDisc->setEnabled(selected > 0 && !FRunning);
    // Creating an album needs exactly one row and a place to put the album.
    acUse->setEnabled(selected == 1 && FCommands && !FRunning);
    acScanAndAdd->setEnabled(!FRunning);
}

void TfmCddb2Batch::SaveList()
{
    // A failed save is shown as a message and goes no further, so every caller carries on after
    // it.
    try {
        FDiscs.SaveBatchList(FListPath);
    } catch (const EAlmanacError& e) {
        UserInterface().ShowInfo(e.Message());
    }
}

// A click on the sorted column flips the direction; a click on any other column sorts it
// ascending. Clicking column 2 twice, for example, gives ascending, then descending.
void TfmCddb2Batch::SortBy(int column)
{
    if (column == FSortColumn) {
        FSortDirection = -FSortDirection;
    } else {
        FSortColumn = column;
        FSortDirection = 1;
    }
    const std::vector<TScanDisc*> selected = Selected();
    // The selection is kept only when a single row was selected.
    Fill(selected.size() == 1 ? selected.front() : nullptr);
}

bool TfmCddb2Batch::ScanAndAdd()
{
    // Checks run in order: client ready, no lookup running, disc read, not already listed, room in
    // the list.
    if (!Ready()) {
        UserInterface().ShowInfo(CddbWindow::NotInitializedText());
        return false;
    }
    if (FRunning)
        return false;
    auto disc = std::make_unique<TScanDisc>();
    try {
        // The busy cursor lasts only while the disc is read.
        TBusyCursor busy;
        FScanner.ReadDisc(*disc, FClient);
    } catch (const ECdScanner& e) {
        pnResult->setText(e.Message());
        return false;
    }
    const QString identity = disc->MediaIdentityText();
    // A duplicate is found by the identity read from the disc, so the drive is read even for a
    // disc already listed.
    if (FDiscs.FindByIdentity(disc->MediaIdentity)) {
        pnResult->setText(tr("CD %1 is already in the list").arg(identity));
        return false;
    }
    // TScanDiscList::MaxDiscs caps the list.
    if (FDiscs.Count() >= TScanDiscList::MaxDiscs) {
        pnResult->setText(tr("The scan list is full (%1 CDs)").arg(TScanDiscList::MaxDiscs));
        return false;
    }
    // The list takes ownership of the disc. The returned pointer only selects the new row.
    const TScanDisc* added = FDiscs.Add(std::move(disc));
    // Saved at once, so the list survives even if the dialog does not.
    SaveList();
    Fill(added);
    pnResult->setText(tr("CD %1 added to the list").arg(identity));
    return true;
}

// Checks the identity before reading, so a disc already listed is not read again. Eject follows
// only when ScanAndAdd returns true.
void TfmCddb2Batch::DiscChange(uint32_t identity)
{
    // The watch reports each insertion once; a disc already listed stays in the drive.
    if (!FDiscs.FindByIdentity(identity) && ScanAndAdd())
        FScanner.Eject();
}

void TfmCddb2Batch::RemoveSelected()
{
    const std::vector<TScanDisc*> selected = Selected();
    // Asks for confirmation only when there is something to remove and no lookup is running.
    if (selected.empty() || FRunning ||
        !UserInterface().AskYesNo(tr("Are you sure you want to remove the selected CDs?")))
        return;
    for (TScanDisc* disc : selected) {
        // FResults is keyed by the disc's address, so the entry goes with the disc.
        FResults.remove(disc);
        FDiscs.Remove(disc);
    }
    SaveList();
    Fill();
}

void TfmCddb2Batch::QuerySelected()
{
    if (!Ready()) {
        UserInterface().ShowInfo(CddbWindow::NotInitializedText());
        return;
    }
    const std::vector<TScanDisc*> selected = Selected();
    if (selected.empty() || FRunning)
        return;
    // A failed lookup leaves the disc it was on as it was.
    std::vector<QByteArray> before;
    // Before the batch, each selected disc is written to its own byte array, which can be read
    // back into it.
    for (const TScanDisc* disc : selected) {
        QByteArray& bytes = before.emplace_back();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            // The inner block ends the writer while the buffer it writes to still exists.
            TCryptWriter writer(buffer, 4096);
            disc->WriteToStream(writer);
        }
    }
    // Every command is disabled during the batch, and done and closeEvent refuse to close while
    // FRunning is set.
    FRunning = true;
    UpdateActions();
    const bool ok = FClient->LookupBatch(selected);
    FRunning = false;
    const QString failure = ok ? QString() : tr("Lookup failed: %1").arg(FClient->ErrorText());
    for (size_t i = 0; i < selected.size(); ++i) {
        TScanDisc* disc = selected[i];
        // Discs before DiscsLookedUp count as done. For example, with 5 selected and DiscsLookedUp
        // 2 on failure: discs 0 and 1 get their match text, disc 2 gets the failure text and is
        // restored from its copy, and discs 3 and 4 get only the failure text.
        if (ok || int(i) < FClient->DiscsLookedUp) {
            FResults[disc] = Found(*disc);
            continue;
        }
        FResults[disc] = failure;
        if (int(i) == FClient->DiscsLookedUp) {
            TCryptReader reader(before[i]);
            disc->ReadFromStream(reader);
        }
    }
    SaveList();
    Fill(selected.size() == 1 ? selected.front() : nullptr);
}

void TfmCddb2Batch::UseSelected()
{
    const std::vector<TScanDisc*> selected = Selected();
    // Needs exactly one selected disc, a command target and no running lookup.
    if (selected.size() != 1 || !FCommands || FRunning)
        return;
    TScanDisc* disc = selected.front();
    // LookupDialog edits the disc in place, so it is saved even when the dialog is cancelled.
    if (!TfmCddb2Info::LookupDialog(this, *disc, FDrive)) {
        SaveList();  // a lookup in the dialog may have found records
        Fill(disc);
        return;
    }
    // With Auto Remove checked, a disc that became an album leaves the list. Clearing disc then
    // means Fill selects nothing.
    if (TfmCddb2Info::AddAlbumFromDisc(*FCommands, *disc) && ckAutoRemove->isChecked()) {
        FResults.remove(disc);
        FDiscs.Remove(disc);
        disc = nullptr;
    }
    SaveList();
    Fill(disc);
}

void TfmCddb2Batch::done(int result)
{
    // Accept, Reject and Close all come through here, so a running lookup blocks every way out.
    if (FRunning)
        return;  // the dialog closes only after the lookup ends
    if (TSettingsStore* store = CddbWindow::Store()) {
        // The three settings are written as one batch.
        TSettingsStore::TBatch batch(*store);
        store->WriteBool(Section, QStringLiteral("AutoRemove"), ckAutoRemove->isChecked());
        CddbWindow::SaveColumns(lvCDs, *store, Section, ColumnCount);
        TFormPlacement::SavePlacement(this, *store);
    }
    // Unchecking Auto Add fires toggled, which stops the watch before the dialog closes.
    ckAutoScan->setChecked(false);
    QDialog::done(result);
}

void TfmCddb2Batch::closeEvent(QCloseEvent* event)
{
    // Also ignores the window's close button while a lookup runs.
    if (FRunning)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TfmCddb2Batch::Execute(QWidget* owner, TExplorerCommands& commands)
{
    TMusicPrefs* prefs = MusicPrefs();
    // The drive comes from the preferences, or is empty without them. The client is the shared
    // instance; when there is none, Ready stays false.
    TfmCddb2Batch dialog(owner, &commands, prefs ? prefs->GetCdDrive() : QString(), TCDDB2::Instance());
    dialog.exec();
}
