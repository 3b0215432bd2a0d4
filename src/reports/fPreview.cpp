/*
 * Shows a report in a modal preview that lays out its pages in slices on the event loop, so the
 * first page can show before the rest are done. showEvent starts the layout once, and a
 * zero-interval single-shot timer calls LayOutMore, which runs one slice and rearms the timer
 * until the layout is finished. The layout's callbacks show page 1 when it arrives and otherwise
 * refresh the buttons and the progress bar. Printing and saving as PDF first finish the layout at
 * once through LayOutRest. Closing stops the timer and cancels the layout, and the destructor
 * clears the callbacks.
 */
#include "reports/fPreview.h"

#include "platform/cErrors.h"
#include "platform/cSettingsStore.h"
#include "platform/cUserInterface.h"
#include "shell/fFormPlacement.h"

#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

QString TfmPreview::PageText(int shown, int count)
{
    // Shown with (0, 0) until a page exists.
    return QStringLiteral("   ") + tr("Page %1 of %2").arg(shown).arg(count);
}

TfmPreview::TfmPreview(TReport& report, TSettingsStore* store, QWidget* parent)
    : QDialog(parent), FReport(report), FStore(store), FLayout(report)
{
    setObjectName(QStringLiteral("fmPreview"));
    setWindowTitle(tr("Preview of report \"%1\"").arg(report.Title));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(700, 800);

    tbPreview = new QToolBar(this);
    tbPreview->setObjectName(QStringLiteral("tbPreview"));
    auto add = [this](const char* name, QStyle::StandardPixmap icon, const QString& hint) {
        QAction* action = tbPreview->addAction(style()->standardIcon(icon), hint);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(hint);
        return action;
    };
    btFirst = add("btFirst", QStyle::SP_MediaSkipBackward, tr("First"));
    btPrior = add("btPrior", QStyle::SP_MediaSeekBackward, tr("Previous"));
    btNext = add("btNext", QStyle::SP_MediaSeekForward, tr("Next"));
    btLast = add("btLast", QStyle::SP_MediaSkipForward, tr("Last"));
    tbPreview->addSeparator();
    btZoomWholePage = add("btZoomWholePage", QStyle::SP_TitleBarNormalButton, tr("Whole Page"));
    btZoom100 = add("btZoom100", QStyle::SP_FileDialogDetailedView, tr("100 %"));
    btZoomPageWidth = add("btZoomPageWidth", QStyle::SP_TitleBarMaxButton, tr("Page Width"));
    // The group keeps exactly one of the three zoom actions checked.
    auto* zooms = new QActionGroup(this);
    for (QAction* a : {btZoomWholePage, btZoom100, btZoomPageWidth}) {
        a->setCheckable(true);
        zooms->addAction(a);
    }
    btZoomPageWidth->setChecked(true);
    tbPreview->addSeparator();
    btPrint = add("btPrint", QStyle::SP_DialogOkButton, tr("Print"));
    btSaveAsPdf = tbPreview->addAction(tr("Save as P&DF..."));
    btSaveAsPdf->setObjectName(QStringLiteral("btSaveAsPdf"));
    btClose = tbPreview->addAction(tr("&Close"));
    btClose->setObjectName(QStringLiteral("btClose"));
    // A tool bar's buttons take neither their mnemonics nor the focus by
    // themselves: the three commands get their keys and a place in the Tab order.
    btPrint->setShortcut(QKeySequence::Print);
    btSaveAsPdf->setShortcut(QKeySequence(QStringLiteral("Alt+D")));
    btClose->setShortcut(QKeySequence(QStringLiteral("Alt+C")));
    for (QAction* a : {btPrint, btSaveAsPdf, btClose})
        tbPreview->widgetForAction(a)->setFocusPolicy(Qt::TabFocus);

    sbPage = new QScrollArea(this);
    sbPage->setObjectName(QStringLiteral("sbPage"));
    sbPage->setAlignment(Qt::AlignHCenter);
    sbPage->setFocusPolicy(Qt::NoFocus);  // the page keys belong to the window
    sbPage->setBackgroundRole(QPalette::Dark);
    // The page view is created without a parent; setWidget puts it inside the scroll area, which
    // then owns it.
    pbPage = new TReportPageView;
    pbPage->setObjectName(QStringLiteral("pbPage"));
    sbPage->setWidget(pbPage);

    sbStatus = new QStatusBar(this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    sbStatus->setSizeGripEnabled(false);
    laPage = new QLabel(PageText(0, 0));
    laPage->setObjectName(QStringLiteral("laPage"));
    laPage->setMinimumWidth(160);
    sbStatus->addWidget(laPage);
    pgProgress = new QProgressBar;
    pgProgress->setObjectName(QStringLiteral("pgProgress"));
    pgProgress->setRange(0, 100);
    pgProgress->setMaximumWidth(200);
    pgProgress->setVisible(false);
    sbStatus->addWidget(pgProgress);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(tbPreview);
    box->addWidget(sbPage, 1);
    box->addWidget(sbStatus);

    connect(btFirst, &QAction::triggered, this, [this] { ShowPage(1); });
    // Previous and next may ask for page 0 or for one past the end; ShowPage clamps them.
    connect(btPrior, &QAction::triggered, this, [this] { ShowPage(FShown - 1); });
    connect(btNext, &QAction::triggered, this, [this] { ShowPage(FShown + 1); });
    connect(btLast, &QAction::triggered, this, [this] { ShowPage(PageCount()); });
    connect(btZoomWholePage, &QAction::triggered, this, [this] { SetZoom(TReportPageView::ZoomWholePage); });
    connect(btZoom100, &QAction::triggered, this, [this] { SetZoom(TReportPageView::Zoom100); });
    connect(btZoomPageWidth, &QAction::triggered, this, [this] { SetZoom(TReportPageView::ZoomPageWidth); });
    connect(btPrint, &QAction::triggered, this, &TfmPreview::PrintReport);
    connect(btSaveAsPdf, &QAction::triggered, this, &TfmPreview::SaveReportAsPdf);
    connect(btClose, &QAction::triggered, this, &QDialog::reject);

    // A zero-interval single-shot timer fires after the events already queued, so painting and
    // input get a turn between layout slices.
    FTimer.setSingleShot(true);
    FTimer.setInterval(0);
    connect(&FTimer, &QTimer::timeout, this, &TfmPreview::LayOutMore);
    // FShown is 0 until a page is shown, so the first ready page is displayed; later pages only
    // update the buttons and the page count.
    FLayout.OnPageReady = [this](int) {
        if (FShown == 0)
            ShowPage(1);
        else
            UpdateButtons();
    };
    FLayout.OnProgress = [this](int percent) { Progress(percent); };
    UpdateButtons();
}

TfmPreview::~TfmPreview()
{
    // The timer is stopped and the callbacks are cleared so that no slice or callback reaches the
    // dialog while it is torn down.
    FTimer.stop();
    FLayout.OnPageReady = nullptr;
    FLayout.OnProgress = nullptr;
}

void TfmPreview::Execute(TReport& report, QWidget* owner, TSettingsStore* store)
{
    TfmPreview preview(report, store, owner);
    preview.exec();
}

void TfmPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Layout starts only on the first show, so showing the dialog again neither restarts it nor
    // restores the placement a second time.
    if (FStarted)
        return;
    FStarted = true;
    if (FStore)
        TFormPlacement::RestorePlacement(this, *FStore);
    try {
        FLayout.Start();
    } catch (const EAlmanacError& e) {
        UserInterface().ShowInfo(e.Message());
        // When Start fails, the timer is never started and the preview stays at zero pages.
        return;
    }
    FTimer.start();
}

void TfmPreview::LayOutMore()
{
    try {
        // Continue returns false while work remains, and the timer is then rearmed for the next
        // slice. After an error the layout is cancelled and the timer is not rearmed.
        if (!FLayout.Continue(SliceMs))
            FTimer.start();
    } catch (const EAlmanacError& e) {
        FLayout.Cancel();
        UserInterface().ShowInfo(e.Message());
    }
    UpdateButtons();
}

bool TfmPreview::LayOutRest()
{
    FTimer.stop();
    try {
        FLayout.Continue(-1);
    } catch (const EAlmanacError& e) {
        FLayout.Cancel();
        UserInterface().ShowInfo(e.Message());
    }
    UpdateButtons();
    // The result is what Finished reports afterwards, so printing and PDF only go on with a
    // complete layout.
    return FLayout.Finished();
}

void TfmPreview::ShowPage(int number)
{
    // With no pages the clamp gives 1, and the check below returns without touching FShown: with
    // PageCount 0, a request for 5 becomes 1, and since 1 > 0 it returns.
    number = std::clamp(number, 1, std::max(1, PageCount()));
    if (number > PageCount())
        return;
    FShown = number;
    pbPage->SetPage(FLayout.Pages()[size_t(number - 1)].get());
    pbPage->Fit(FZoom, sbPage->viewport()->size());
    UpdateButtons();
}

void TfmPreview::SetZoom(TReportPageView::TZoom zoom)
{
    FZoom = zoom;
    QAction* checked = zoom == TReportPageView::ZoomWholePage ? btZoomWholePage
                       : zoom == TReportPageView::Zoom100     ? btZoom100
                                                              : btZoomPageWidth;
    checked->setChecked(true);
    pbPage->Fit(FZoom, sbPage->viewport()->size());
}

void TfmPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    pbPage->Fit(FZoom, sbPage->viewport()->size());
}

void TfmPreview::UpdateButtons()
{
    const int count = PageCount();
    btFirst->setEnabled(FShown > 1);
    btPrior->setEnabled(FShown > 1);
    // While layout goes on the count grows, so Next and Last become enabled as later pages arrive.
    btNext->setEnabled(FShown < count);
    btLast->setEnabled(FShown < count);
    laPage->setText(PageText(FShown, count));
}

void TfmPreview::Progress(int percent)
{
    pgProgress->setValue(percent);
    // The bar is hidden at 0 and at 100, so it only shows while layout is under way.
    pgProgress->setVisible(percent > 0 && percent < 100);
}

void TfmPreview::keyPressEvent(QKeyEvent* event)
{
    // Ctrl with Page Up or Page Down jumps to the first or last page; any other key, Escape among
    // them, goes to QDialog.
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_PageUp: ShowPage(ctrl ? 1 : FShown - 1); return;
    case Qt::Key_PageDown: ShowPage(ctrl ? PageCount() : FShown + 1); return;
    case Qt::Key_Home: ShowPage(1); return;
    case Qt::Key_End: ShowPage(PageCount()); return;
    default: QDialog::keyPressEvent(event);
    }
}

void TfmPreview::PrintReport()
{
    // The printer check comes before LayOutRest, so a missing printer costs no layout work.
    if (!TReportPrinter::HasPrinter()) {
        UserInterface().ShowInfo(TReportPrinter::NoPrinterMessage());
        return;
    }
    if (!LayOutRest())
        return;
    try {
        if (TReportPrinter::Print(FReport, this, &FLayout.Pages()))
            accept();
    } catch (const EAlmanacError& e) {
        UserInterface().ShowInfo(e.Message());
    }
}

void TfmPreview::SaveReportAsPdf()
{
    if (LayOutRest())
        TReportPrinter::SaveAsPdf(FReport, this, &FLayout.Pages());
}

void TfmPreview::done(int result)
{
    // The engine stops laying out once the preview is closed.
    FTimer.stop();
    FLayout.Cancel();
    // done runs for accept, reject and Close alike, so the placement is saved on every way out.
    if (FStore)
        TFormPlacement::SavePlacement(this, *FStore);
    QDialog::done(result);
}
