#pragma once
// TfmPreview: the program's preview of every report. It lays the report out
// page by page while it is shown, so the first page shows before the last is
// laid out; steps through the pages with buttons and keys, zooms, prints and
// saves as PDF.

#include "engines/fReportView.h"

#include <QDialog>
#include <QTimer>

class QAction;
class QLabel;
class QProgressBar;
class QScrollArea;
class QStatusBar;
class QToolBar;
class TSettingsStore;

class TfmPreview : public QDialog
{
    Q_OBJECT
public:
    TfmPreview(TReport& report, TSettingsStore* store, QWidget* parent = nullptr);
    ~TfmPreview() override;

    // Shows the preview of report modally over owner.
    static void Execute(TReport& report, QWidget* owner, TSettingsStore* store);

    int ShownPage() const { return FShown; }  // from 1; 0 while there is none
    int PageCount() const { return FLayout.PageCount(); }
    void ShowPage(int number);
    void SetZoom(TReportPageView::TZoom zoom);
    TReportPageView::TZoom Zoom() const { return FZoom; }
    const TReportLayout& Layout() const { return FLayout; }
    // Laying out runs in slices of this many milliseconds between events.
    static inline int SliceMs = 40;
    // "   Page %d of %d".
    static QString PageText(int shown, int count);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void LayOutMore();
    void UpdateButtons();
    void Progress(int percent);
    void PrintReport();
    void SaveReportAsPdf();
    // Lays out what is left (before printing); false when cancelled.
    bool LayOutRest();

    TReport& FReport;
    TSettingsStore* FStore;
    TReportLayout FLayout;
    QTimer FTimer;
    int FShown = 0;
    bool FStarted = false;
    TReportPageView::TZoom FZoom = TReportPageView::ZoomPageWidth;

    QToolBar* tbPreview;
    QAction* btFirst;
    QAction* btPrior;
    QAction* btNext;
    QAction* btLast;
    QAction* btZoomWholePage;
    QAction* btZoom100;
    QAction* btZoomPageWidth;
    QAction* btPrint;
    QAction* btSaveAsPdf;
    QAction* btClose;
    QScrollArea* sbPage;
    TReportPageView* pbPage;
    QStatusBar* sbStatus;
    QLabel* laPage;
    QProgressBar* pgProgress;
};
