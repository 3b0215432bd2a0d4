/*
 * A statistics window: a bar chart counting the values of one lookup field, paged by a scroll bar,
 * with the same counts as a table under it and a table of totals beside it. TfmStatsBase counts
 * the main items; TfmStats counts albums or tracks and adds the two view actions. Execute builds
 * the window and calls Prepare, which reads the settings and fills menu, tables and chart before
 * exec. Changing the field, order or level recounts or resorts FEntries, then rebuilds the chart,
 * which resets the paging and refills the value table. done stores sort order, splitter share and
 * column widths, and the chart can be printed or saved as PDF or image.
 */
#include "reports/fStats.h"

#include "engines/cChartImage.h"
#include "engines/fChart.h"
#include "platform/cSettingsStore.h"
#include "platform/cUserInterface.h"
#include "shell/fFormPlacement.h"

#include <QAction>
#include <QAbstractScrollArea>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QFileInfo>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Widths of lvStats' columns 0 and 1 when the settings have none.
const int DesignColumnWidths[] = {100, 80};
// Width of the table panel in the splitter when the settings have none.
const int DefaultListWidth = 185;
const int MaxStoredWidth = 8192;  // a width from the settings file beyond this is no width

// The action is added to owner, so its shortcut works anywhere in the dialog even when no toolbar
// shows it (acClose only appears through btClose). The hint serves as both tool tip and status
// tip.
QAction* AddAction(QWidget* owner, const char* name, const QString& caption, const QString& hint,
                   const QKeySequence& shortcut)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint);
    action->setStatusTip(hint);
    action->setShortcut(shortcut);
    owner->addAction(action);
    return action;
}

// The size of the image asked of the user, proposed as size; false when cancelled.
bool AskImageSize(QWidget* owner, QSize& size)
{
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("fmImageSize"));
    dialog.setWindowTitle(TfmStatsBase::tr("Save as Image"));
    auto* form = new QFormLayout;
    const auto box = [&](const char* name, int value) {
        auto* spin = new QSpinBox(&dialog);
        spin->setObjectName(QString::fromLatin1(name));
        // The same 16 to MaxSide range that SaveChartAsImage bounds the stored size to, so the
        // proposal fits.
        spin->setRange(16, ChartImage::MaxSide);
        spin->setSuffix(TfmStatsBase::tr(" pixels"));
        spin->setValue(value);
        return spin;
    };
    QSpinBox* width = box("seWidth", size.width());
    QSpinBox* height = box("seHeight", size.height());
    form->addRow(TfmStatsBase::tr("&Width:"), width);
    form->addRow(TfmStatsBase::tr("&Height:"), height);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->setObjectName(QStringLiteral("pnButtons"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The width starts focused with its text selected, so typing replaces it.
    width->setFocus();
    width->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // size changes only on OK; on cancel the caller's proposal is left as it was.
    size = QSize(width->value(), height->value());
    return true;
}

} // namespace

// ---------------------------------------------------------------- TfmStatsBase

TfmStatsBase::TfmStatsBase(TRootItem& root, const TDataField* field, int level, TSettingsStore* store,
                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      FRoot(root), FField(field), FLevel(level), FStore(store)
{
    setObjectName(Stats::Section);
    setWindowTitle(tr("Statistics"));
    setSizeGripEnabled(true);
    setMinimumSize(350, 214);
    resize(640, 480);

    tbStats = new QToolBar(this);
    tbStats->setObjectName(QStringLiteral("tbStats"));
    tbStats->setToolButtonStyle(Qt::ToolButtonTextOnly);

    btLookupLists = new QToolButton(tbStats);
    btLookupLists->setObjectName(QStringLiteral("btLookupLists"));
    btLookupLists->setToolTip(tr("Select List"));
    // InstantPopup opens the menu on any click; the button has no action of its own.
    btLookupLists->setPopupMode(QToolButton::InstantPopup);
    pmLookupLists = new QMenu(btLookupLists);
    pmLookupLists->setObjectName(QStringLiteral("pmLookupLists"));
    btLookupLists->setMenu(pmLookupLists);
    tbStats->addWidget(btLookupLists);
    // Alt+L opens the list menu from the keyboard.
    auto* listKey = new QShortcut(QKeySequence(QStringLiteral("Alt+L")), this);
    connect(listKey, &QShortcut::activated, btLookupLists, &QToolButton::showMenu);
    tbStats->addSeparator();

    acSortCount = AddAction(this, "acSortCount", tr("Order by Count"), tr("Order by Count"),
                            QKeySequence(QStringLiteral("Ctrl+1")));
    acSortName = AddAction(this, "acSortName", tr("Order by Name"), tr("Order by Name"),
                           QKeySequence(QStringLiteral("Ctrl+2")));
    // The group makes the two orders exclusive; UpdateButtons sets which one is checked from
    // FSortMode.
    auto* order = new QActionGroup(this);
    for (QAction* a : {acSortCount, acSortName}) {
        a->setCheckable(true);
        order->addAction(a);
        tbStats->addAction(a);
    }
    connect(acSortCount, &QAction::triggered, this, [this] { SetSortMode(Stats::OrderByCount); });
    connect(acSortName, &QAction::triggered, this, [this] { SetSortMode(Stats::OrderByName); });
    tbStats->addSeparator();

    acPrint = AddAction(this, "acPrint", tr("&Print..."), tr("Print"), QKeySequence::Print);
    acSavePdf = AddAction(this, "acSavePdf", tr("Save as &PDF..."), tr("Save as PDF"),
                          QKeySequence(QStringLiteral("Ctrl+S")));
    acSaveImage = AddAction(this, "acSaveImage", tr("Save as &Image..."),
                            tr("Save as Image"), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    acClose = AddAction(this, "acClose", tr("&Close"), tr("Close"),
                        QKeySequence(QStringLiteral("Alt+C")));
    connect(acPrint, &QAction::triggered, this, &TfmStatsBase::PrintChart);
    connect(acSavePdf, &QAction::triggered, this, &TfmStatsBase::SaveChartAsPdf);
    connect(acSaveImage, &QAction::triggered, this, &TfmStatsBase::SaveChartAsImage);
    // Accepting goes through done, so closing this way stores the settings too.
    connect(acClose, &QAction::triggered, this, &QDialog::accept);
    // Print, with Save as PDF and Save as Image in its menu.
    auto* btPrint = new QToolButton(tbStats);
    btPrint->setObjectName(QStringLiteral("btPrint"));
    btPrint->setDefaultAction(acPrint);
    // MenuButtonPopup: a click on the button prints, and only its arrow opens the menu.
    btPrint->setPopupMode(QToolButton::MenuButtonPopup);
    auto* pmPrint = new QMenu(btPrint);
    pmPrint->addActions({acPrint, acSavePdf, acSaveImage});
    btPrint->setMenu(pmPrint);
    tbStats->addWidget(btPrint);

    auto* chartPanel = new QWidget(this);
    chLookup = new TBarChart(chartPanel);
    chLookup->setObjectName(QStringLiteral("chLookup"));
    // At least one bar's width, so the chart never becomes too narrow to show a bar.
    chLookup->setMinimumWidth(ChartPaging::PixelsPerBar);
    // Red bars shaded across, names read upwards, no grid and no legend.
    QLinearGradient red(0, 0, 1, 0);
    // In bounding-box mode 0 to 1 spans each bar's own width, so every bar has the whole shading,
    // whatever its size.
    red.setCoordinateMode(QGradient::ObjectBoundingMode);
    red.setColorAt(0, QColor(255, 90, 90));
    red.setColorAt(1, QColor(190, 0, 0));
    TBarChart::TStyle style;
    style.BarBrush = red;
    style.LabelsAngle = 90;
    style.LeftAxisGrid = false;
    style.Legend = false;
    chLookup->SetStyle(style);
    sbChart = new QScrollBar(Qt::Horizontal, chartPanel);
    sbChart->setObjectName(QStringLiteral("sbChart"));
    sbChart->setAccessibleName(tr("Chart Page"));
    sbChart->setFocusPolicy(Qt::StrongFocus);
    // Hidden until UpdatePaging finds more than one page.
    sbChart->setVisible(false);
    // The scroll bar's value is the chart's page number, from 1 to the page count.
    connect(sbChart, &QScrollBar::valueChanged, chLookup, &TBarChart::SetPage);
    // A new chart width changes how many bars fit on a page, so the paging is worked out again.
    connect(chLookup, &TBarChart::Resized, this, &TfmStatsBase::UpdatePaging);
    // The mouse wheel over the chart turns its pages too.
    chLookup->findChild<QAbstractScrollArea*>()->viewport()->installEventFilter(this);
    // Under the chart, its values as numbers: the count and the sums of prices and values.
    lvValues = new QTreeWidget(chartPanel);
    lvValues->setObjectName(QStringLiteral("lvValues"));
    lvValues->setAccessibleName(tr("Values"));
    lvValues->setRootIsDecorated(false);
    lvValues->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvValues->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvValues->setUniformRowHeights(true);
    auto* chartTop = new QWidget(chartPanel);
    auto* chartLayout = new QVBoxLayout(chartTop);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(0);
    chartLayout->addWidget(chLookup, 1);
    chartLayout->addWidget(sbChart);
    auto* chartSplitter = new QSplitter(Qt::Vertical, chartPanel);
    chartSplitter->setObjectName(QStringLiteral("spValues"));
    chartSplitter->addWidget(chartTop);
    chartSplitter->addWidget(lvValues);
    // The chart gets three shares of the height to the table's one and cannot be collapsed; the
    // table can.
    chartSplitter->setStretchFactor(0, 3);
    chartSplitter->setStretchFactor(1, 1);
    chartSplitter->setCollapsible(0, false);
    auto* panelLayout = new QVBoxLayout(chartPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(chartSplitter);
    // Page Up and Page Down turn the chart's pages wherever the focus is.
    for (const auto& [key, step] : {std::pair{QKeySequence::MoveToNextPage, 1}, {QKeySequence::MoveToPreviousPage, -1}}) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] {
            // QScrollBar clamps the value to its range, so Page Down on the last page, or Page Up
            // on the first, does nothing.
            sbChart->setValue(sbChart->value() + step);
        });
    }

    pnList = new QWidget(this);
    pnList->setObjectName(QStringLiteral("pnList"));
    lvStats = new QTreeWidget(pnList);
    lvStats->setObjectName(QStringLiteral("lvStats"));
    lvStats->setAccessibleName(tr("Statistics"));
    // The value of a statistic, with the totals' own texts (not the albums' value).
    lvStats->setHeaderLabels(
        {QCoreApplication::translate("Stats", "Statistic"), QCoreApplication::translate("Stats", "Value")});
    lvStats->setRootIsDecorated(false);
    lvStats->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvStats->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* listLayout = new QVBoxLayout(pnList);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(lvStats);

    // The chart is on the left and the table on the right; with stretch 1 and 0, a wider window
    // widens only the chart.
    FSplitter = new QSplitter(Qt::Horizontal, this);
    FSplitter->setObjectName(QStringLiteral("spList"));
    FSplitter->setHandleWidth(7);
    FSplitter->setOpaqueResize(true);
    FSplitter->addWidget(chartPanel);
    FSplitter->addWidget(pnList);
    FSplitter->setStretchFactor(0, 1);
    FSplitter->setStretchFactor(1, 0);
    FSplitter->setCollapsible(0, false);

    pnCount = new QLabel(this);
    pnCount->setObjectName(QStringLiteral("pnCount"));
    pnCount->setFrameShape(QFrame::Panel);
    pnCount->setFrameShadow(QFrame::Sunken);
    // Plain text, so a status text that looks like markup shows as written.
    pnCount->setTextFormat(Qt::PlainText);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tbStats);
    layout->addWidget(FSplitter, 1);
    auto* btClose = new QToolButton(this);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setDefaultAction(acClose);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(pnCount, 1);
    bottom->addWidget(btClose);
    layout->addLayout(bottom);
}

TfmStatsBase::~TfmStatsBase() = default;

void TfmStatsBase::Execute(QWidget* owner, TRootItem& root, const TDataField* field, int level,
                           TSettingsStore* store)
{
    // Prepare runs after construction, so its calls to FillTable, CountValues and StatusText reach
    // the TfmStats overrides, which they would not from the base constructor.
    TfmStatsBase window(root, field, level, store, owner);
    window.Prepare();
    window.exec();
}

void TfmStatsBase::Prepare()
{
    // A field that is not a lookup field of this level is replaced by the first one that is.
    if (!Stats::IsLookupField(FField, FLevel))
        FField = &Stats::FirstLookupField(FLevel);
    const auto stored = [this](const QString& key, int def) {
        return FStore ? FStore->ReadInteger(Stats::Section, key, def) : def;
    };
    // Any stored value other than OrderByName counts as OrderByCount.
    FSortMode = stored(QStringLiteral("SortMode"), Stats::OrderByCount) == Stats::OrderByName ? Stats::OrderByName
                                                                                              : Stats::OrderByCount;
    // A width of 0 or more is left for showEvent to apply once the splitter has its size.
    FListWidth = qBound(0, stored(QStringLiteral("ListWidth"), DefaultListWidth), MaxStoredWidth);
    // Keys "Col0Width" and "Col1Width", each bounded like ListWidth.
    for (int c = 0; c < 2; ++c)
        lvStats->setColumnWidth(
            c, qBound(0, stored(QStringLiteral("Col%1Width").arg(c), DesignColumnWidths[c]), MaxStoredWidth));
    // Without a store, the window is centred on its owner instead.
    if (FStore)
        TFormPlacement::RestorePlacement(this, *FStore);
    else
        TFormPlacement::CenterOnOwner(this, parentWidget());
    // Order matters: Recount fills FEntries before BuildChart draws them; BuildListMenu creates
    // FListGroup, which UpdateListMenu needs; FillTable computes the totals that TfmStats'
    // StatusText reads.
    Recount();
    BuildListMenu();
    FillTable();
    BuildChart();
    UpdateButtons();
    UpdateStatus();
}

void TfmStatsBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The splitter has its width only now: the table panel takes its stored share.
    if (FListWidth >= 0) {
        // The width that the two panes share.
        const int total = FSplitter->width() - FSplitter->handleWidth();
        // Wide enough for the table's columns, unless the chart would have no room.
        const int columns = lvStats->columnWidth(0) + lvStats->columnWidth(1) + 2 * lvStats->frameWidth() +
                            lvStats->verticalScrollBar()->sizeHint().width();
        // The table widens to fit its columns but never narrows below the stored width. For
        // example, the default columns of 100 and 80 plus frames and scroll bar exceed the default
        // 185, so the table grows, unless that would leave the chart less than five bars' width.
        FListWidth = std::max(FListWidth, std::min(columns, total - 5 * ChartPaging::PixelsPerBar));
        // The chart keeps at least one bar's width and the table gets at most the whole width.
        FSplitter->setSizes({qMax(ChartPaging::PixelsPerBar, total - FListWidth), qMin(FListWidth, total)});
        // -1 marks the share as applied, so later show events leave the user's split alone.
        FListWidth = -1;
    }
}

bool TfmStatsBase::eventFilter(QObject* watched, QEvent* event)
{
    // Only wheel events of the chart's viewport come here; any other event goes on as usual.
    if (event->type() != QEvent::Wheel)
        return QDialog::eventFilter(watched, event);
    const QPoint turn = static_cast<QWheelEvent*>(event)->angleDelta();
    // A horizontal wheel serves when there is no vertical turn. Each event turns one page, forward
    // when turned down, whatever the size of the turn.
    const int delta = turn.y() != 0 ? turn.y() : turn.x();
    if (delta != 0)
        sbChart->setValue(sbChart->value() + (delta < 0 ? 1 : -1));
    // The wheel is always consumed, even with no turn, so the viewport never scrolls by itself.
    return true;
}

void TfmStatsBase::done(int result)
{
    if (FStore) {
        TSettingsStore::TBatch batch(*FStore);
        FStore->WriteInteger(Stats::Section, QStringLiteral("SortMode"), FSortMode);
        // The table panel's width is what the next Prepare reads back as ListWidth.
        FStore->WriteInteger(Stats::Section, QStringLiteral("ListWidth"), pnList->width());
        for (int c = 0; c < 2; ++c)
            FStore->WriteInteger(Stats::Section, QStringLiteral("Col%1Width").arg(c), lvStats->columnWidth(c));
        TFormPlacement::SavePlacement(this, *FStore);
    }
    // Storing comes before the base done, so accept, reject and close all keep the settings.
    QDialog::done(result);
}

TStatsEntries TfmStatsBase::CountValues()
{
    // Counts the main items; TfmStats overrides this to count albums or tracks.
    return Stats::CountMainItems(FRoot, *FField);
}

void TfmStatsBase::Recount()
{
    TBusyCursor busy;
    FEntries = CountValues();
    // Counting comes before sorting; SetSortMode resorts FEntries without recounting.
    Stats::Sort(FEntries, FSortMode);
}

void TfmStatsBase::SetField(const TDataField* field)
{
    // Fields that are not lookup fields of the level, and the current field, are ignored, so
    // picking the checked item does not count again.
    if (!Stats::IsLookupField(field, FLevel) || field == FField)
        return;
    FField = field;
    // The totals table and the status do not depend on the field, so they stay as they are.
    UpdateListMenu();
    Recount();
    BuildChart();
}

void TfmStatsBase::SetSortMode(int mode)
{
    if (mode != FSortMode) {
        FSortMode = mode;
        {
            TBusyCursor busy;
            Stats::Sort(FEntries, FSortMode);
        }
        BuildChart();
    }
    // Called even when the mode is unchanged, so the check marks always match FSortMode.
    UpdateButtons();
}

void TfmStatsBase::BuildListMenu()
{
    pmLookupLists->clear();
    // A fresh group for each rebuild keeps the exclusive checking to the fields of the current
    // level.
    delete FListGroup;
    FListGroup = new QActionGroup(this);
    for (const TDataField* field : Stats::LookupFields(FLevel)) {
        QAction* item = pmLookupLists->addAction(field->GetDisplayName());
        item->setCheckable(true);
        // The field's ID in the action's data lets UpdateListMenu check the item that matches
        // FField.
        item->setData(field->ID);
        FListGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, field] { SetField(field); });
    }
    UpdateListMenu();
}

void TfmStatsBase::UpdateListMenu()
{
    btLookupLists->setText(tr("List: %1").arg(FField->GetDisplayName()));
    for (QAction* item : FListGroup->actions())
        item->setChecked(item->data().toInt() == FField->ID);
}

void TfmStatsBase::BuildChart()
{
    chLookup->Clear();
    chLookup->SetTitle(Stats::ChartTitle(*FField));
    // The text the chart shows when no bar is added.
    chLookup->SetEmptyText(tr("No item has a value of \"%1\".").arg(FField->GetDisplayName()));
    // Entries with no count get no bar.
    for (const TStatsEntry& entry : FEntries)
        if (entry.Count > 0)
            chLookup->AddBar(Stats::BarLabel(*entry.Item), entry.Count);
    // Paging after the bars, so the page count covers them all; it also resets the chart to page
    // 1.
    UpdatePaging();
    FillValues();
}

void TfmStatsBase::FillValues()
{
    const bool amounts = SumsAmounts();
    lvValues->clear();
    lvValues->setHeaderLabels({FField->GetDisplayName(), CountedName(), tr("Price"), tr("Value")});
    // Price and value are hidden rather than removed, so the columns keep their indices 0 to 3.
    lvValues->setColumnHidden(2, !amounts);
    lvValues->setColumnHidden(3, !amounts);
    QList<QTreeWidgetItem*> items;
    for (const TStatsValueRow& row : Stats::ValueRows(FEntries, amounts)) {
        auto* item = new QTreeWidgetItem({row.Name, row.Count, row.Price, row.Value});
        // Every column but the name holds numbers and is aligned right.
        for (int c = 1; c < 4; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    lvValues->addTopLevelItems(items);
    for (int c = 0; c < lvValues->columnCount(); ++c)
        lvValues->resizeColumnToContents(c);
}

void TfmStatsBase::UpdatePaging()
{
    chLookup->SetPointsPerPage(ChartPaging::PointsPerPage(chLookup->width()));
    const int pages = chLookup->PageCount();
    // Blocked so that resetting range and value sends no SetPage to the chart while the paging is
    // rebuilt.
    const QSignalBlocker quiet(sbChart);
    sbChart->setRange(1, pages);
    sbChart->setPageStep(ChartPaging::LargeStep(pages));
    sbChart->setValue(1);
    // Hidden when there is one page or none.
    sbChart->setVisible(pages > 1);
}

void TfmStatsBase::UpdateButtons()
{
    acSortCount->setChecked(FSortMode == Stats::OrderByCount);
    acSortName->setChecked(FSortMode == Stats::OrderByName);
}

QString TfmStatsBase::CountedName() const
{
    return tr("Items");
}

QString TfmStatsBase::StatusText() const
{
    return tr("Nr Items in database: %1").arg(FRoot.MainList->Count());
}

void TfmStatsBase::UpdateStatus()
{
    pnCount->setText(StatusText());
}

void TfmStatsBase::AddTableRow(const QString& statistic, const QString& value)
{
    new QTreeWidgetItem(lvStats, {statistic, value});
}

void TfmStatsBase::PrintChart()
{
    // With no printer installed, the user may save a PDF instead; either way nothing prints.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        if (UserInterface().AskYesNo(tr("No printer is installed. Save the chart as a PDF file instead?")))
            SaveChartAsPdf();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(windowTitle());
    // When PrintSetup is set it decides instead of the print dialog whether to go on.
    const bool ready = PrintSetup ? PrintSetup(printer, this) : QPrintDialog(&printer, this).exec() == QDialog::Accepted;
    QString error;
    if (ready && !chLookup->Print(printer, error))
        UserInterface().ShowInfo(error);
}

QString TfmStatsBase::AskSavePath(const QString& caption, const QString& name, const QString& filter,
                                 const QString& suffix)
{
    const QFileInfo collection(FRoot.FileName);
    // Proposed in the collection's folder, or in the home folder when the collection has no file
    // name.
    const QString folder = FRoot.FileName.isEmpty() ? QDir::homePath() : collection.absolutePath();
    QString path = UserInterface().PickSaveFile(caption, QDir(folder).filePath(name), filter);
    // An empty path (cancelled) or one with a suffix is returned as chosen.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    // The picker asked about the name typed, not about this one.
    path += suffix;
    // For example, "Chart" becomes "Chart.pdf", and if that exists the user must agree to replace
    // it; refusing answers empty and the caller stops.
    if (QFileInfo::exists(path) &&
        !UserInterface().AskYesNo(tr("The file \"%1\" exists already. Replace it?").arg(path)))
        return QString();
    return path;
}

void TfmStatsBase::SaveChartAsPdf()
{
    const QString path = AskSavePath(tr("Save as PDF"), QStringLiteral("Statistics.pdf"),
                                     tr("PDF Files (*.pdf)"), QStringLiteral(".pdf"));
    if (path.isEmpty())
        return;
    QString error;
    TBusyCursor busy;
    if (!chLookup->SaveAsPdf(path, error))
        UserInterface().ShowInfo(error);
}

void TfmStatsBase::SaveChartAsImage()
{
    // The size first: at least the proposed one, or the one chosen last.
    const auto stored = [this](const QString& key, int def) {
        return FStore ? FStore->ReadInteger(Stats::Section, key, def) : def;
    };
    // At least ProposedSize, larger when the chart on screen is larger.
    const QSize proposed = chLookup->size().expandedTo(ChartImage::ProposedSize);
    // A stored size is bounded like the spin boxes, so a size out of range in the settings cannot
    // reach the dialog.
    QSize size(qBound(16, stored(QStringLiteral("ImageWidth"), proposed.width()), ChartImage::MaxSide),
               qBound(16, stored(QStringLiteral("ImageHeight"), proposed.height()), ChartImage::MaxSide));
    if (!AskImageSize(this, size))
        return;
    // Stored before the path is asked, so cancelling the file picker still keeps the chosen size.
    if (FStore) {
        TSettingsStore::TBatch batch(*FStore);
        FStore->WriteInteger(Stats::Section, QStringLiteral("ImageWidth"), size.width());
        FStore->WriteInteger(Stats::Section, QStringLiteral("ImageHeight"), size.height());
    }
    const QString path = AskSavePath(tr("Save as Image"), QStringLiteral("Statistics.png"),
                                     tr("PNG Images (*.png);;SVG Images (*.svg)"), QStringLiteral(".png"));
    if (path.isEmpty())
        return;
    // SVG only when the suffix is "svg" in any case; any other suffix gives svg false.
    const bool svg = QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
    // The chart's title, labels, values, points per page and empty text, copied into a picture
    // that is drawn at size.
    const TChartPicture chart{chLookup->Title(), chLookup->PageLabels(), chLookup->PageValues(),
                              chLookup->PointsPerPage(), chLookup->EmptyText()};
    QString error;
    TBusyCursor busy;
    if (!ChartImage::Write(chart, size, path, svg, error))
        UserInterface().ShowInfo(error);
}

// ---------------------------------------------------------------- TfmStats

TfmStats::TfmStats(TMusicRoot& root, const TDataField* field, int level, TSettingsStore* store, QWidget* parent)
    : TfmStatsBase(root, field, level == LevelTrack ? LevelTrack : LevelAlbum, store, parent), FMusicRoot(root)
{
    resize(661, 490);
    acAlbumView = AddAction(this, "acAlbumView", tr("&Album View"), tr("Album View"),
                            QKeySequence(QStringLiteral("Alt+A")));
    acTrackView = AddAction(this, "acTrackView", tr("&Track View"), tr("Track View"),
                            QKeySequence(QStringLiteral("Alt+T")));
    auto* views = new QActionGroup(this);
    // The view actions and a separator go before the first toolbar item, so they come first.
    QAction* before = tbStats->actions().value(0);
    for (QAction* a : {acAlbumView, acTrackView}) {
        a->setCheckable(true);
        views->addAction(a);
        tbStats->insertAction(before, a);
    }
    tbStats->insertSeparator(before);
    connect(acAlbumView, &QAction::triggered, this, [this] { SetLevel(LevelAlbum); });
    connect(acTrackView, &QAction::triggered, this, [this] { SetLevel(LevelTrack); });
}

void TfmStats::Execute(QWidget* owner, TMusicRoot& root, const TDataField* field, int level, TSettingsStore* store)
{
    TfmStats window(root, field, level, store, owner);
    window.Prepare();
    window.exec();
}

void TfmStats::SetLevel(int level)
{
    // Any level other than album or track is ignored.
    if (level != FLevel && (level == LevelAlbum || level == LevelTrack)) {
        // The chosen field stays where the other view has it too.
        FLevel = level;
        // The field is replaced only when it is not a lookup field of the new level.
        if (!Stats::IsLookupField(FField, FLevel))
            FField = &Stats::FirstLookupField(FLevel);
        Recount();
        BuildListMenu();
        BuildChart();
        // The status depends on FLevel, so it is redone; the totals table does not change with the
        // level.
        UpdateStatus();
    }
    UpdateButtons();
}

TStatsEntries TfmStats::CountValues()
{
    return Stats::CountMusic(FMusicRoot, *FField, FLevel);
}

void TfmStats::FillTable()
{
    {
        TBusyCursor busy;
        // The totals come from the whole collection, whatever the level.
        FTotals = Stats::ComputeTotals(FMusicRoot);
    }
    lvStats->clear();
    for (const TStatsRow& row : Stats::TotalsRows(FTotals))
        AddTableRow(row.Statistic, row.Value);
    // Every statistic and value shows whole.
    for (int c = 0; c < lvStats->columnCount(); ++c) {
        const int width = lvStats->columnWidth(c);
        lvStats->resizeColumnToContents(c);
        // Widths only grow: a stored or design width wider than the contents is kept.
        lvStats->setColumnWidth(c, std::max(width, lvStats->columnWidth(c)));
    }
}

void TfmStats::UpdateButtons()
{
    TfmStatsBase::UpdateButtons();
    acAlbumView->setChecked(FLevel == LevelAlbum);
    acTrackView->setChecked(FLevel == LevelTrack);
}

QString TfmStats::CountedName() const
{
    // Names the count column of the value table after the level counted.
    return FLevel == LevelTrack ? tr("Tracks") : tr("Albums");
}

QString TfmStats::StatusText() const
{
    return Stats::MusicStatusText(FTotals, FLevel);
}
