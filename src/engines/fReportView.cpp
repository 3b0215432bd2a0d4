/*
 * Shows a laid-out report page on screen and sends report pages to a printer or a PDF file.
 * TReportPageView keeps a pointer to one page, sizes itself to it through Fit and paints it with
 * DrawReportPage inside a grey border. TReportPrinter's Print and SaveAsPdf first settle where the
 * output goes, through the printer dialog or a file picker. They then get pages from PagesToPrint,
 * which uses the pages given or lays the report out under a cancellable progress dialog, and draw
 * them with PrintPages or WriteReportPdf. Print lays the report out again when the orientation
 * chosen in the dialog differs from the report's.
 */
#include "engines/fReportView.h"

#include "platform/cErrors.h"
#include "platform/cUserInterface.h"
#include "shell/cProcess.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

// ---------------------------------------------------------------- page view

TReportPageView::TReportPageView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TReportPageView::SetPage(const TReportPage* page)
{
    // The page is not owned: it must stay alive while set, since paintEvent draws through this
    // pointer.
    FPage = page;
    update();
}

double TReportPageView::Fit(TZoom zoom, const QSize& viewport)
{
    // Without a page, or with an empty page size, the scale stays as it was.
    if (!FPage || FPage->Size.isEmpty())
        return FScale;
    constexpr double Border = 16;  // grey around the page
    const double byWidth = std::max(0.05, (viewport.width() - Border) / FPage->Size.width());
    const double byHeight = std::max(0.05, (viewport.height() - Border) / FPage->Size.height());
    // Example: a 794 x 1123 page in a 900 x 700 viewport gives byWidth 1.113 and byHeight 0.609;
    // page width takes 1.113, whole page takes 0.609, and neither goes below 0.05.
    FScale = zoom == Zoom100 ? 1.0 : zoom == ZoomPageWidth ? byWidth : std::min(byWidth, byHeight);
    const QSize size = (FPage->Size * FScale).toSize() + QSize(int(Border), int(Border));
    // The widget is fixed to the scaled page plus the border: at 0.609 that page takes 484 x 684
    // plus 16, so 500 x 700.
    setFixedSize(size);
    update();
    return FScale;
}

void TReportPageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (!FPage)
        return;
    // Eight pixels of border on each side, half of the 16 that Fit adds.
    const QRectF paper(8, 8, FPage->Size.width() * FScale, FPage->Size.height() * FScale);
    painter.fillRect(paper, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(paper.topLeft());
    // Clipping to the paper keeps anything drawn past the page's edge off the grey border; the
    // text clips inside DrawReportPage intersect with it.
    painter.setClipRect(QRectF(QPointF(0, 0), paper.size()));
    DrawReportPage(painter, *FPage, FScale);
}

// ---------------------------------------------------------------- printing

bool TReportPrinter::HasPrinter()
{
    // When the PrinterInstalled hook is set, it answers instead of the system's list of printers.
    if (PrinterInstalled)
        return PrinterInstalled();
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QSizeF TReportPrinter::DefaultPaperMM()
{
    if (HasPrinter()) {
        const QPageSize size = QPrinterInfo::defaultPrinter().defaultPageSize();
        if (size.isValid())
            return size.size(QPageSize::Millimeter);
    }
    // With no printer, or with an invalid default page size, the locale's paper size is used.
    return TReportPageSetup::LocaleDefaultPaperMM();
}

bool TReportPrinter::LayOut(TReport& report, QWidget* owner, TReportPages& pages)
{
    TProcess process(owner);
    process.SetCaption(report.Title);
    process.SetMessage(tr("Preparing the report..."));
    process.Max = 100;
    TProcess::TRun run(process);
    TReportLayout layout(report);
    layout.Start();
    // The layout runs in slices of Continue(50) until it reports that it is done, and the progress
    // is updated between slices; a cancel only asks the layout to stop, and the loop still waits
    // for Continue to finish.
    while (!layout.Continue(50)) {
        process.SetPosition(layout.Progress());
        if (process.Cancelled())
            layout.Cancel();
    }
    // Pages are taken even after a cancel, but a cancelled layout returns false.
    pages = layout.TakePages();
    return !layout.Cancelled();
}

const TReportPages* TReportPrinter::PagesToPrint(TReport& report, QWidget* owner, const TReportPages* pages,
                                                 TReportPages& own)
{
    // Without given pages the report is laid out into own, and the returned pointer then points
    // into own, so the caller's own must outlive its use.
    if (!pages) {
        if (!LayOut(report, owner, own))
            return nullptr;
        pages = &own;
    }
    if (pages->empty()) {
        UserInterface().ShowInfo(NothingToPrintMessage());
        return nullptr;
    }
    return pages;
}

void TReportPrinter::PrintPages(const TReportPages& pages, QPrinter& printer)
{
    // A from or to page of 0 means no range was chosen: from 0 starts at page 1 and to 0 runs to
    // the last page; a to page past the end is cut there, so a range of 3 to 99 on 5 pages prints
    // 3 to 5.
    const int from = std::max(1, printer.fromPage());
    const int to = printer.toPage() > 0 ? std::min(printer.toPage(), int(pages.size())) : int(pages.size());
    printer.setFullPage(true);
    QPainter painter;
    bool first = true;
    for (int n = from; n <= to; ++n) {
        const TReportPage& page = *pages[size_t(n - 1)];
        // A landscape page goes to the printer as portrait dimensions plus landscape orientation:
        // 1123 x 794 units are 297.1 x 210.1 mm, transposed to 210.1 x 297.1.
        const bool landscape = page.Size.width() > page.Size.height();
        QSizeF mm(page.Size.width() / ReportUnits::PerMM, page.Size.height() / ReportUnits::PerMM);
        if (landscape)
            mm.transpose();
        // FuzzyMatch lets a size close to a named paper be taken as that paper.
        printer.setPageSize(QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        // The painter starts only after the first page's size and orientation are set, so that
        // page gets them; later pages set theirs before newPage.
        if (first) {
            if (!painter.begin(&printer))
                throw EData(tr("The printer could not be started."));
            first = false;
        } else {
            printer.newPage();
        }
        DrawReportPage(painter, page, printer.resolution() / ReportUnits::PerInch);
    }
    // When the range holds no pages, the painter was never begun and nothing is ended.
    if (!first)
        painter.end();
}

bool TReportPrinter::Print(TReport& report, QWidget* owner, const TReportPages* pages)
{
    if (!HasPrinter()) {
        UserInterface().ShowInfo(NoPrinterMessage());
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(report.Page.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // 0, 0 preselects no range, which PrintPages reads as all pages.
    printer.setFromTo(0, 0);
    printer.setDocName(report.Title);
    // A PrinterDialog hook, when set, is shown in place of the print dialog.
    const bool confirmed = PrinterDialog ? PrinterDialog(printer, owner) : [&] {
        QPrintDialog dialog(&printer, owner);
        dialog.setMinMax(0, 9999);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange);
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!confirmed)
        return false;
    // The orientation chosen in the printer dialog is the one printed: the
    // report is laid out again when it differs.
    const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    if (landscape != report.Page.Landscape) {
        report.Page.Landscape = landscape;
        // Clearing pages makes PagesToPrint lay the report out again in the new orientation; the
        // room check runs first, and when it fails, printing stops with the orientation already
        // changed.
        pages = nullptr;
        if (const QString room = report.RoomError(); !room.isEmpty()) {
            UserInterface().ShowInfo(room);
            return false;
        }
    }
    TReportPages own;
    pages = PagesToPrint(report, owner, pages, own);
    if (!pages)
        return false;
    PrintPages(*pages, printer);
    return true;
}

bool TReportPrinter::SaveAsPdf(TReport& report, QWidget* owner, const TReportPages* pages)
{
    QString path = UserInterface().PickSaveFile(tr("Save as PDF"), QString(),
                                                tr("PDF Files (*.pdf);;All Files (*)"));
    if (path.isEmpty())
        return false;
    // A name without a suffix gets .pdf added, so notes becomes notes.pdf, while notes.txt is kept
    // as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    TReportPages own;
    // The file is chosen before any layout, so cancelling the file dialog costs no layout work.
    pages = PagesToPrint(report, owner, pages, own);
    if (!pages)
        return false;
    QString error;
    if (!WriteReportPdf(*pages, path, report.Title, &error)) {
        UserInterface().ShowInfo(error);
        return false;
    }
    return true;
}
