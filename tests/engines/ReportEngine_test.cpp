// The report engine's layout: pages, fixed bands, page breaks, memos that run
// over pages, incremental layout with cancel, and the PDF it writes.

#include "engines/cReportEngine.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Rows of a fixed height, numbered from 1; a row may ask for a new page.
class TRowsReport : public TReport
{
public:
    // The page is 100 mm square with 10 mm margins all round. The band heights 20, 30, 10, 15 and
    // 25 add up to the 100 units that the room test counts for the headers, the footer and one
    // row.
    explicit TRowsReport(int rows) : FRows(rows)
    {
        Page.PaperMM = QSizeF(100, 100);  // 377.95 page units square
        Page.TopMargin = Page.LeftMargin = Page.RightMargin = Page.BottomMargin = 10;
        PageHeader.Height = 20;
        // A label of width 0 carrying a system text: here the page number, which each page must
        // show as its first text.
        PageHeader.AddLabel(0, 0, 0, QString(), QFont()).System = TSystemText::PageNumber;
        TitleBand.Height = 30;
        TitleBand.AddLabel(0, 0, 0, QString(), QFont()).System = TSystemText::ReportTitle;
        ColumnHeader.Height = 10;
        ColumnHeader.AddLabel(0, 0, 50, QStringLiteral("Col"), QFont());
        PageFooter.Height = 15;
        PageFooter.AddLabel(0, 0, 0, QStringLiteral("Footer"), QFont());
        Detail.Height = 25;
        // The caption is computed when the band prints, from the row counter at that moment, so
        // each detail band reads Row n for its own row.
        Detail.AddLabel(0, 0, 50, QString(), QFont()).OnPrint = [this](const TReportLabel&) {
            return QStringLiteral("Row %1").arg(FRow);
        };
        // Before each row prints, this decides whether that row asks for a new page.
        Detail.BeforePrint = [this](TReportBand& band) { band.ForceNewPage = NewPageAt.contains(FRow); };
    }

    TReportBand Detail;
    QList<int> NewPageAt;
    // The 25 units returned here are the one row within the 100 units the room test counts.
    double RowHeight() const override { return Detail.Height; }
    int BeforeReportCalls = 0;

    // Resets the counter so that a layout run again starts at Row 1; the call count lets the
    // incremental test see one call per run.
    void BeforeReport() override
    {
        ++BeforeReportCalls;
        FRow = 0;
    }
    // Prints one detail band per call and reports progress as a whole percent, so row 5 of 20
    // gives 25; returning false once every row is out ends the layout.
    bool NextRow(TReportLayout& layout) override
    {
        if (FRow >= FRows)
            return false;
        ++FRow;
        layout.SetProgress(FRow * 100 / FRows);
        layout.PrintBand(Detail);
        return true;
    }

private:
    int FRows;
    int FRow = 0;
};

// Per row a heading kept with the body after it; bodies of the given heights,
// or a memo taller than a page where the height is 0.
class TKeptReport : public TRowsReport
{
public:
    // Passes 0 rows to the base. This class's own FRow, a qsizetype, hides the base's private one
    // and drives both bands, so Detail never prints here.
    explicit TKeptReport(QList<double> bodies) : TRowsReport(0), FBodies(std::move(bodies))
    {
        Heading.Height = 20;
        Heading.KeepWithNext = true;
        Heading.AddLabel(0, 0, 100, QString(), QFont()).OnPrint = [this](const TReportLabel&) {
            return QStringLiteral("Heading %1").arg(FRow);
        };
        TReportLabel& body = Body.AddLabel(0, 0, 200, QString(), QFont());
        body.WordWrap = true;
        body.OnPrint = [this](const TReportLabel&) {
            QString text = QStringLiteral("Body %1").arg(FRow);
            // Only a body height of 0 gets the 400 extra words, which is enough wrapped text to
            // run past a page.
            for (int i = 0; FBodies[FRow - 1] == 0 && i < 400; ++i)
                text += QStringLiteral(" word%1").arg(i);
            return text;
        };
        // A 0 entry gives a band height of 1, so the band never has height 0.
        Body.BeforePrint = [this](TReportBand& band) { band.Height = std::max(1.0, FBodies[FRow - 1]); };
    }
    TReportBand Heading;
    TReportBand Body;

    bool NextRow(TReportLayout& layout) override
    {
        if (FRow >= FBodies.size())
            return false;
        ++FRow;
        // The heading prints first with KeepWithNext set, so the engine must place it together
        // with the body printed right after it.
        layout.PrintBand(Heading);
        layout.PrintBand(Body);
        return true;
    }

private:
    QList<double> FBodies;
    qsizetype FRow = 0;
};

// Keeps only the detail texts, which all contain Row, and drops page numbers, titles, column
// headers and footers.
QStringList Rows(const TReportPage& page)
{
    return page.TextStrings().filter(QStringLiteral("Row "));
}

} // namespace

TEST(ReportEngine, PagesCarryHeaderTitleOnceColumnHeaderAndFooterAtTheBottom)
{
    // Page 377.95 high: data from 37.8 + 20 + 30 + 10 (page 1) to 340.2 - 15.
    TRowsReport report(20);
    report.Title = QStringLiteral("My Title");
    TReportLayout layout(report);
    const TReportPages& pages = layout.Run();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(Rows(*pages[0]).size(), 9);   // (325.2 - 97.8) / 25
    EXPECT_EQ(Rows(*pages[1]).size(), 10);  // (325.2 - 67.8) / 25
    EXPECT_EQ(Rows(*pages[2]).size(), 1);
    for (const auto& page : pages) {
        // The page-number label is the first text on every page, and only page 1 carries the
        // title.
        EXPECT_EQ(page->TextStrings().first(), QString::number(page->Number));
        EXPECT_EQ(page->TextStrings().contains(QStringLiteral("My Title")), page->Number == 1);
        EXPECT_TRUE(page->TextStrings().contains(QStringLiteral("Col")));
        const TPageText* footer = page->FindText(QStringLiteral("Footer"));
        ASSERT_NE(footer, nullptr);
        // The footer's bottom sits on the bottom margin, 10 mm above the page edge.
        EXPECT_NEAR(footer->Rect.bottom(), 100 * ReportUnits::PerMM - 10 * ReportUnits::PerMM, 0.01);
    }
    const TPageText* first = pages[0]->FindText(QStringLiteral("Row 1"));
    ASSERT_NE(first, nullptr);
    // Row 1 starts below the header, the title and the column header: 20 + 30 + 10 = 60 units
    // below the top margin.
    EXPECT_NEAR(first->Rect.top(), 10 * ReportUnits::PerMM + 60, 0.01);
    EXPECT_NEAR(first->Rect.left(), 10 * ReportUnits::PerMM, 0.01);
}

TEST(ReportEngine, MarginsInInchesLandscapeAndTheLocaleDefaultPaper)
{
    TReportPageSetup setup;
    setup.PaperMM = QSizeF(210, 297);
    setup.Landscape = true;
    setup.Units = TReportPageSetup::Inches;
    setup.TopMargin = 2;
    setup.LeftMargin = 1.5;
    EXPECT_NEAR(setup.PageSize().width(), 297 * ReportUnits::PerMM, 0.01);
    EXPECT_NEAR(setup.PageSize().height(), 210 * ReportUnits::PerMM, 0.01);
    // Inch margins convert at 96 units an inch, so 2 in gives 192 and 1.5 in gives 144; landscape
    // swaps the two sides of A4.
    EXPECT_DOUBLE_EQ(setup.Margins().top(), 192);
    EXPECT_DOUBLE_EQ(setup.Margins().left(), 144);
    const QSizeF paper = TReportPageSetup::LocaleDefaultPaperMM();
    // The default paper depends on the locale, so either A4 or US Letter is accepted.
    EXPECT_TRUE(paper == QSizeF(210, 297) || paper == QSizeF(215.9, 279.4));
}

TEST(ReportEngine, ForcedNewPageOnlyWhenThePageHoldsDataAndAnEmptyReportHasNoPage)
{
    TRowsReport report(3);
    // Row 1 asks for a new page while page 1 holds no data yet, so no break happens; row 3's
    // request starts page 2.
    report.NewPageAt = {1, 3};
    TReportLayout layout(report);
    const TReportPages& pages = layout.Run();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(Rows(*pages[0]), (QStringList{"Row 1", "Row 2"}));
    EXPECT_EQ(Rows(*pages[1]), (QStringList{"Row 3"}));

    TRowsReport empty(0);
    TReportLayout emptyLayout(empty);
    // Zero rows give no page at all, yet progress still ends at 100.
    EXPECT_TRUE(emptyLayout.Run().empty());
    EXPECT_EQ(emptyLayout.Progress(), 100);
}

TEST(ReportEngine, AMemoTallerThanAPageContinuesOnTheNextPages)
{
    TRowsReport report(1);
    QString text;
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    // The memo starts 60 units into the detail band and wraps at 200 units, which makes it far
    // taller than a page.
    TReportLabel& memo = report.Detail.AddLabel(60, 0, 200, text, QFont());
    memo.WordWrap = true;
    TReportLayout layout(report);
    const TReportPages& pages = layout.Run();
    ASSERT_GT(pages.size(), 2u);
    QString printed;
    for (const auto& page : pages) {
        for (const TPageText& t : page->Texts) {
            if (!(t.Flags & Qt::TextWordWrap))
                continue;
            // Each wrapped piece must end above the footer, that is, the page height less the 10
            // mm margin and the 15-unit footer, within a small tolerance.
            EXPECT_LE(t.Rect.bottom(), page->Size.height() - 10 * ReportUnits::PerMM - 15 + 0.01);
            printed += t.Text + QLatin1Char(' ');
        }
    }
    EXPECT_EQ(printed.simplified(), text.simplified());  // nothing cut, nothing twice

    // A memo that starts below the last line that fits begins on the next page, whole.
    memo.Top = 240;
    memo.Caption = QStringLiteral("short memo");
    // The same layout runs again from scratch. With Top 240 the memo would start at 97.8 + 240 =
    // 337.8, past the 325.2 end of the data area, so it prints whole on page 2 at one line's
    // height.
    const TReportPages& moved = layout.Run();
    ASSERT_EQ(moved.size(), 2u);
    const TPageText* shortMemo = moved[1]->FindText(QStringLiteral("short memo"));
    ASSERT_NE(shortMemo, nullptr);
    EXPECT_EQ(shortMemo->Rect.height(), ReportTextHeight(QFont()));
    EXPECT_EQ(moved[0]->FindText(QStringLiteral("short memo")), nullptr);
}

TEST(ReportEngine, LaysOutIncrementallyAndCanBeCancelled)
{
    TRowsReport report(1000);
    TReportLayout layout(report);
    QList<int> ready;
    layout.OnPageReady = [&](int page) { ready << page; };
    layout.Start();
    int calls = 0;
    // A budget of 0 lets each Continue lay out one row; the loop stops at the first finished page
    // or at the end of the layout.
    while (!layout.Continue(0) && layout.PageCount() == 0)
        ++calls;
    EXPECT_GT(calls, 0);  // one row per call with no time to spare
    EXPECT_FALSE(layout.Finished());
    EXPECT_EQ(layout.PageCount(), 1);
    EXPECT_EQ(ready, QList<int>{1});
    // After Cancel, the next Continue returns at once without finishing, and progress stays short
    // of 100.
    layout.Cancel();
    EXPECT_TRUE(layout.Continue(-1));
    EXPECT_FALSE(layout.Finished());
    EXPECT_LT(layout.Progress(), 100);

    // A second run starts clean.
    layout.Start();
    EXPECT_TRUE(layout.Continue(-1));
    EXPECT_EQ(report.BeforeReportCalls, 2);
    // 1000 rows at 9 on page 1 and 10 a page after that fill 9 + 99 × 10 = 999 rows, so the last
    // row needs page 101.
    EXPECT_EQ(layout.PageCount(), 101);
    EXPECT_EQ(layout.Progress(), 100);
}

TEST(ReportEngine, WritesAValidPdfAtomicallyAndReportsWriteErrors)
{
    TTempFolder folder;
    TRowsReport report(25);
    TReportLayout layout(report);
    const TReportPages& pages = layout.Run();
    const QString path = folder.Path(QStringLiteral("out.pdf"));
    QString error;
    // The 25 rows fill 9, then 10, then 6 rows, which makes three pages, and the regex requires
    // pdfinfo to report exactly 3.
    ASSERT_TRUE(WriteReportPdf(pages, path, QStringLiteral("T"), &error)) << error.toStdString();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(info.waitForFinished(10000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+3\\n")));

    folder.Write(QStringLiteral("keep.pdf"), "old");
    // Writing an empty list of pages fails and leaves the existing file's bytes as they were.
    EXPECT_FALSE(WriteReportPdf({}, folder.Path(QStringLiteral("keep.pdf")), QString(), &error));
    EXPECT_EQ(ReadAll(folder.Path(QStringLiteral("keep.pdf"))), QByteArray("old"));
    EXPECT_FALSE(WriteReportPdf(pages, folder.Path(QStringLiteral("no/such/folder/x.pdf")), QString(), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ReportEngine, ElidedCellsEndInAnEllipsisClearOfTheNextColumn)
{
    TRowsReport report(1);
    const QFont font;
    // The 23-character caption does not fit in 60 units, so it is cut and ends in an ellipsis, its
    // width at most 60 less ReportCellGap.
    report.Detail.AddLabel(50, 0, 60, QStringLiteral("Northern Lights, Vol. 2"), font).Elide = true;
    report.Detail.AddLabel(110, 0, 60, QStringLiteral("Ab"), font).Elide = true;
    // A 20-unit label without Elide keeps its whole text.
    report.Detail.AddLabel(170, 0, 20, QStringLiteral("Not elided"), font);
    TReportLayout layout(report);
    const TReportPages& pages = layout.Run();
    ASSERT_EQ(pages.size(), 1u);
    const QStringList texts = pages[0]->TextStrings();
    const QStringList cut = texts.filter(QStringLiteral("North"));
    ASSERT_EQ(cut.size(), 1) << texts.join('|').toStdString();
    EXPECT_TRUE(cut[0].endsWith(QChar(0x2026)));
    EXPECT_LT(cut[0].size(), 23);
    EXPECT_LE(ReportTextWidth(font, cut[0]), 60 - ReportCellGap);
    EXPECT_TRUE(texts.contains(QStringLiteral("Ab")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Not elided")));  // drawn clipped, as before
    // A zero width leaves nothing, not even the ellipsis.
    EXPECT_EQ(ReportElidedText(font, QStringLiteral("Northern"), 0), QString());
}

TEST(ReportEngine, ABandKeptWithTheNextMovesWithItAndIsNeverLeftAlone)
{
    // Page 1 holds data from 97.8 to 325.2, later pages from 67.8.
    TKeptReport report({180, 40, 0, 25});
    TReportLayout layout(report);
    // On page 1, heading 1 and its 180-unit body reach 297.8. Heading 2 would end at 317.8, but
    // its 40-unit body would reach 357.8, past 325.2.
    const TReportPages& pages = layout.Run();
    ASSERT_GE(pages.size(), 4u);
    // Heading 2 would fit under body 1, its body would not: both move.
    EXPECT_EQ(pages[0]->TextStrings().filter(QStringLiteral("Heading")), QStringList{"Heading 1"});
    EXPECT_TRUE(pages[1]->FindText(QStringLiteral("Heading 2")));
    // A body taller than a page starts under its heading and runs on.
    for (const auto& page : pages) {
        const QStringList texts = page->TextStrings();
        for (const QString& heading : texts.filter(QStringLiteral("Heading "))) {
            // mid(8) drops the eight characters of "Heading " and leaves the row number, which is
            // then matched against Body n.
            const QString body = QStringLiteral("Body ") + heading.mid(8);
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.startsWith(body); }))
                << heading.toStdString() << " alone on page " << page->Number;
        }
    }
    const TPageText* heading3 = nullptr;
    int heading3Page = 0;
    for (const auto& page : pages)
        if (const TPageText* t = page->FindText(QStringLiteral("Heading 3")); t && !heading3) {
            heading3 = t;
            heading3Page = page->Number;
        }
    ASSERT_TRUE(heading3);
    // Page numbers start at 1, so a number below pages.size() - 1 leaves at least two pages after
    // the heading's page.
    EXPECT_LT(heading3Page, int(pages.size()) - 1);  // the memo runs over the pages after it
    EXPECT_TRUE(pages.back()->FindText(QStringLiteral("Heading 4")));
}

TEST(ReportEngine, MarginsThatLeaveNoRoomForTheHeadersAndOneRowAreRefused)
{
    // The page is 377.95 units square; headers, footer and one row take 100.
    struct Case
    {
        TReportPageSetup::TUnits Units;
        double Top, Bottom, Left, Right;
        bool Room;
    };
    // 1.4 in top and bottom take 268.8 units, under the 277.95 left over, while 50 mm on each side
    // use the whole 100 mm width.
    const Case cases[] = {
        {TReportPageSetup::Millimeters, 10, 10, 10, 10, true},
        {TReportPageSetup::Millimeters, 36, 37, 10, 10, true},   // 275.9 of 277.95 left over
        {TReportPageSetup::Millimeters, 37, 37, 10, 10, false},  // 279.7
        {TReportPageSetup::Millimeters, 0, 0, 50, 50, false},    // no width at all
        {TReportPageSetup::Inches, 1.5, 1.5, 0.5, 0.5, false},   // 288
        {TReportPageSetup::Inches, 1.4, 1.4, 0.5, 0.5, true},
    };
    for (const Case& c : cases) {
        TRowsReport report(3);
        report.Page.Units = c.Units;
        report.Page.TopMargin = c.Top;
        report.Page.BottomMargin = c.Bottom;
        report.Page.LeftMargin = c.Left;
        report.Page.RightMargin = c.Right;
        const QString error = report.RoomError();
        EXPECT_EQ(error.isEmpty(), c.Room) << c.Top << " " << c.Left << " " << error.toStdString();
        if (!c.Room) {
            EXPECT_TRUE(error.startsWith(QStringLiteral("The margins leave"))) << error.toStdString();
        }
        // Where there is room, every page holds rows.
        TReportLayout layout(report);
        // The layout still runs where there is no room, but rows are required on every page only
        // where there is room.
        for (const auto& page : layout.Run())
            EXPECT_TRUE(!c.Room || !Rows(*page).isEmpty()) << "page " << page->Number;
    }
}
