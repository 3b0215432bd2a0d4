// The preview window, offscreen: incremental layout, page stepping with
// buttons and keys, the page pane, zoom modes, print and save as PDF.

#include "platform/cSettingsStore.h"
#include "reports/ReportsFixture.h"
#include "reports/cListReport.h"
#include "reports/fPreview.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>

// By default the fixture has 300 one-column albums, enough for several A4 pages. Its settings are
// kept in a file in the test's folder.
struct Preview : ReportsFixture
{
    TSettingsStore store{folder.Path(QStringLiteral("settings.ini"))};
    TrpListBase report;
    TColumnFieldRefList columns;

    explicit Preview(int albums = 300)
    {
        report.Page.PaperMM = QSizeF(210, 297);
        columns.AddColumn(&F(MusicField::Title), 200);
        SetAlbums(albums);
    }
    ~Preview() override
    {
        // The printer hooks are static, so clearing them keeps one test's replacements from
        // reaching the next test.
        TReportPrinter::PrinterInstalled = nullptr;
        TReportPrinter::PrinterDialog = nullptr;
    }
    void SetAlbums(int count)
    {
        std::vector<TDataItem*> items;
        for (int i = 0; i < count; ++i)
            items.push_back(NewAlbum("Album"));
        report.SetColumns(columns);
        report.SetItems(items);
    }
    // Runs events until done says so (at most 10 s).
    static bool WaitFor(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
    // Actions and the page label are found by object name, so these names must match the ones the
    // preview window gives them.
    static QAction* Action(TfmPreview& p, const char* name) { return p.findChild<QAction*>(QString::fromLatin1(name)); }
    static QString Pane(TfmPreview& p) { return p.findChild<QLabel*>(QStringLiteral("laPage"))->text(); }
};

TEST_F(Preview, StepsThroughPagesWithButtonsAndKeys)
{
    TfmPreview preview(report, &store);
    preview.show();
    // Waiting until the layout has finished makes PageCount final before it is compared with the
    // engine's own layout.
    ASSERT_TRUE(WaitFor([&] { return preview.Layout().Finished(); }));
    // As many pages as the report engine lays out; the font test says which face sets that.
    const int count = preview.PageCount();
    ASSERT_EQ(count, int(LayOut(report).size()));
    ASSERT_GE(count, 4);
    const QString last = QString::number(count);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Preview of report \"Quirlbeckworks Music Almanac\""));
    EXPECT_EQ(preview.ShownPage(), 1);
    EXPECT_EQ(Pane(preview), QStringLiteral("   Page 1 of ") + last);
    // The enabled state of First, Prior, Next and Last, as four digits: 0011 on page 1, 1111 in
    // between, 1100 on the last page.
    auto enabled = [&] {
        QString s;
        for (const char* name : {"btFirst", "btPrior", "btNext", "btLast"})
            s += Action(preview, name)->isEnabled() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(enabled(), QStringLiteral("0011"));
    Action(preview, "btNext")->trigger();
    EXPECT_EQ(preview.ShownPage(), 2);
    EXPECT_EQ(enabled(), QStringLiteral("1111"));
    Action(preview, "btLast")->trigger();
    EXPECT_EQ(Pane(preview), QStringLiteral("   Page %1 of %1").arg(last));
    EXPECT_EQ(enabled(), QStringLiteral("1100"));

    // Traced from the last page: PageUp steps back one, and Ctrl+PageUp jumps to 1. PageUp at 1
    // stays there, and PageDown goes to 2. Ctrl+PageDown jumps to the last page, and PageDown
    // there stays. Home and End jump to the ends.
    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } keys[] = {{Qt::Key_PageUp, Qt::NoModifier, count - 1},     {Qt::Key_PageUp, Qt::ControlModifier, 1},
                {Qt::Key_PageUp, Qt::NoModifier, 1},             {Qt::Key_PageDown, Qt::NoModifier, 2},
                {Qt::Key_PageDown, Qt::ControlModifier, count}, {Qt::Key_PageDown, Qt::NoModifier, count},
                {Qt::Key_Home, Qt::NoModifier, 1},               {Qt::Key_End, Qt::NoModifier, count}};
    for (const Key& k : keys) {
        QTest::keyClick(&preview, k.key, k.modifiers);
        EXPECT_EQ(preview.ShownPage(), k.page) << k.key;
    }
    Action(preview, "btClose")->trigger();
    EXPECT_FALSE(preview.isVisible());
}

TEST_F(Preview, ZoomsToPageWidthAtStartToTheWholePageOrTo100Percent)
{
    TfmPreview preview(report, &store);
    // A fixed 600 × 500 window makes the page-width scale larger than the whole-page scale.
    preview.resize(600, 500);
    preview.show();
    ASSERT_TRUE(WaitFor([&] { return preview.ShownPage() == 1; }));
    auto* page = preview.findChild<TReportPageView*>(QStringLiteral("pbPage"));
    EXPECT_TRUE(Action(preview, "btZoomPageWidth")->isChecked());
    const double width = page->Scale();
    Action(preview, "btZoomWholePage")->trigger();
    EXPECT_EQ(preview.Zoom(), TReportPageView::ZoomWholePage);
    EXPECT_LT(page->Scale(), width);
    // At whole-page zoom, the page view fits within the height of the scroll area.
    EXPECT_LE(page->height(), preview.findChild<QWidget*>(QStringLiteral("sbPage"))->height());
    Action(preview, "btZoom100")->trigger();
    EXPECT_DOUBLE_EQ(page->Scale(), 1.0);
    EXPECT_TRUE(Action(preview, "btZoom100")->isChecked());
    EXPECT_FALSE(Action(preview, "btZoomPageWidth")->isChecked());
}

TEST_F(Preview, ShowsTheFirstPageBeforeTheLastIsLaidOutAndStopsWhenClosed)
{
    SetAlbums(2000);
    // SliceMs is static. Setting it to 0 lets the first page show while most of the 2000 rows are
    // still not laid out.
    TfmPreview::SliceMs = 0;  // one row between events
    TfmPreview preview(report, &store);
    preview.show();
    for (int n = 0; preview.ShownPage() == 0 && n < 100000; ++n)
        QCoreApplication::processEvents();
    EXPECT_EQ(preview.ShownPage(), 1);
    EXPECT_FALSE(preview.Layout().Finished());
    // Only the pages laid out so far are counted, so the pane says 1 of 1.
    EXPECT_EQ(Pane(preview), QStringLiteral("   Page 1 of 1"));
    EXPECT_TRUE(preview.findChild<QProgressBar*>(QStringLiteral("pgProgress"))->isVisible());
    preview.close();
    // SliceMs is set to 40 here so that later tests do not run with 0.
    TfmPreview::SliceMs = 40;
    EXPECT_TRUE(preview.Layout().Cancelled());
    // Running events after close must not carry the cancelled layout on to its end.
    QCoreApplication::processEvents();
    EXPECT_FALSE(preview.Layout().Finished());
}

TEST_F(Preview, PrintNeedsAPrinterAndClosesThePreviewWhenPrinted)
{
    TfmPreview preview(report, &store);
    preview.show();
    ASSERT_TRUE(WaitFor([&] { return preview.ShownPage() == 1; }));
    // Without a printer, printing shows the no-printer message and leaves the preview open.
    TReportPrinter::PrinterInstalled = [] { return false; };
    Action(preview, "btPrint")->trigger();
    EXPECT_EQ(ui.Messages(), QStringList{TReportPrinter::NoPrinterMessage()});
    EXPECT_TRUE(preview.isVisible());

    const QString printed = folder.Path(QStringLiteral("printed.pdf"));
    TReportPrinter::PrinterInstalled = [] { return true; };
    TReportPrinter::PrinterDialog = [&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        // Only pages 2 to 3 are printed, so the PDF holds 2 pages. A successful print closes the
        // preview with Accepted.
        printer.setFromTo(2, 3);
        return true;
    };
    Action(preview, "btPrint")->trigger();
    EXPECT_EQ(PdfPages(printed), 2);
    EXPECT_FALSE(preview.isVisible());
    EXPECT_EQ(preview.result(), QDialog::Accepted);
}

TEST_F(Preview, SavesTheWholeReportAsPdfWithoutAPrinter)
{
    TReportPrinter::PrinterInstalled = [] { return false; };
    TfmPreview preview(report, &store);
    preview.show();
    ASSERT_TRUE(WaitFor([&] { return preview.ShownPage() == 1; }));
    // QueuePath answers the save dialog. The path without a suffix comes out as saved.pdf.
    ui.QueuePath(folder.Path(QStringLiteral("saved")));
    Action(preview, "btSaveAsPdf")->trigger();
    EXPECT_EQ(PdfPages(folder.Path(QStringLiteral("saved.pdf"))), preview.PageCount());
    EXPECT_EQ(preview.PageCount(), int(LayOut(report).size()));
    EXPECT_TRUE(ui.Messages().isEmpty());
    // Saving leaves the preview open, unlike printing.
    EXPECT_TRUE(preview.isVisible());
}

TEST_F(Preview, SaveAsPdfAndCloseHaveKeysAndAPlaceInTheTabOrder)
{
    TReportPrinter::PrinterInstalled = [] { return false; };
    SetAlbums(3);
    TfmPreview preview(report, &store);
    preview.show();
    // The window must be active so the Alt key clicks reach its shortcuts.
    preview.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&preview));
    ASSERT_TRUE(WaitFor([&] { return preview.ShownPage() == 1; }));
    auto* bar = preview.findChild<QToolBar*>(QStringLiteral("tbPreview"));
    for (const char* name : {"btPrint", "btSaveAsPdf", "btClose"})
        EXPECT_TRUE(bar->widgetForAction(Action(preview, name))->focusPolicy() & Qt::TabFocus) << name;
    ui.QueuePath(folder.Path(QStringLiteral("keyed.pdf")));
    // Alt+D saves as PDF, giving one page for 3 albums. Alt+C then closes the preview.
    QTest::keyClick(&preview, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(PdfPages(folder.Path(QStringLiteral("keyed.pdf"))), 1);
    QTest::keyClick(&preview, Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(preview.isVisible());
}

TEST_F(Preview, TheOrientationChosenInThePrinterDialogIsTheOnePrinted)
{
    SetAlbums(3);
    const QString printed = folder.Path(QStringLiteral("turned.pdf"));
    TReportPrinter::PrinterInstalled = [] { return true; };
    TReportPrinter::PrinterDialog = [&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    ASSERT_FALSE(report.Page.Landscape);
    // Print runs with no preview window, and the orientation chosen in the dialog is written back
    // into the report's page settings.
    ASSERT_TRUE(TReportPrinter::Print(report, nullptr));
    EXPECT_TRUE(report.Page.Landscape);
    QProcess info;
    // pdfinfo must be installed for this check to pass.
    info.start(QStringLiteral("pdfinfo"), {printed});
    ASSERT_TRUE(info.waitForFinished(20000));
    // A4 turned: 842 points wide, 595 high.
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Page size: +842 x 595 ")))) << out.toStdString();
}
