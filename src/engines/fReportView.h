#pragma once
// The window half of the report engine: the surface that shows one laid-out
// page at a zoom, and printing (printer dialog, layout with progress, output
// to a printer or a PDF file).

#include "engines/cReportEngine.h"

#include <QCoreApplication>
#include <QWidget>
#include <functional>

class QPrinter;
class QScrollArea;

// One page drawn on white at a zoom; sits in a scroll area.
class TReportPageView : public QWidget
{
    Q_OBJECT
public:
    explicit TReportPageView(QWidget* parent = nullptr);

    enum TZoom { ZoomWholePage, Zoom100, ZoomPageWidth };

    void SetPage(const TReportPage* page);
    // Fits the page into viewport as zoom says; answers the scale (screen pixels per page unit).
    double Fit(TZoom zoom, const QSize& viewport);
    double Scale() const { return FScale; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TReportPage* FPage = nullptr;
    double FScale = 1;
};

class TReportPrinter
{
    Q_DECLARE_TR_FUNCTIONS(TReportPrinter)

public:
    TReportPrinter() = delete;

    // Whether a printer is installed (replaceable by tests).
    static inline std::function<bool()> PrinterInstalled;
    // The printer dialog (printer, copies, orientation, page range 0 to 9999);
    // true when confirmed. Replaceable by tests.
    static inline std::function<bool(QPrinter& printer, QWidget* owner)> PrinterDialog;

    static bool HasPrinter();
    // The default printer's paper in millimetres, or the locale's when there is no printer.
    static QSizeF DefaultPaperMM();

    static QString NoPrinterMessage() { return tr("No printer found on your system; Please install a printer first."); }
    static QString NothingToPrintMessage() { return tr("There is nothing to print."); }

    // Lays report out into pages with a progress window; false when cancelled.
    static bool LayOut(TReport& report, QWidget* owner, TReportPages& pages);
    // Shows the printer dialog and prints (laid out now unless pages are
    // given, or again when the orientation chosen in the dialog differs from
    // the report's). Answers true when printed; messages go to the user interface.
    static bool Print(TReport& report, QWidget* owner, const TReportPages* pages = nullptr);
    // Asks for a file name and writes the report there as PDF; true when written.
    static bool SaveAsPdf(TReport& report, QWidget* owner, const TReportPages* pages = nullptr);
    // Draws pages (within the printer's page range) on printer.
    static void PrintPages(const TReportPages& pages, QPrinter& printer);

private:
    // pages, or the report laid out into own; null (after its message) when
    // cancelled or when there is nothing to print.
    static const TReportPages* PagesToPrint(TReport& report, QWidget* owner, const TReportPages* pages,
                                            TReportPages& own);
};
