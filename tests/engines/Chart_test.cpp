// The chart engine: dividing bars into pages, the page shown, and printing
// every page to a PDF file.

#include "engines/fChart.h"
#include "support/TestSupport.h"

#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QTest>
#include <QValueAxis>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The expected counts follow the width divided by 30, rounded down, and never fall below one: 329
// gives 10 and 330 gives 11, while 29, 0 and -40 all give 1, so a narrow or collapsed chart still
// shows a bar.
TEST(ChartPaging, PagesHoldWhatTheWidthAllowsAndNeverNothing)
{
    const struct
    {
        int Width, PerPage;
    } widths[] = {{300, 10}, {329, 10}, {330, 11}, {30, 1}, {29, 1}, {0, 1}, {-40, 1}};
    for (const auto& c : widths)
        EXPECT_EQ(ChartPaging::PointsPerPage(c.Width), c.PerPage) << c.Width;

    // Each row gives the points and the bars per page, then the page count and the large step
    // expected for that count. 25 points at 10 a page need 3 pages, and 0 points still make 1
    // page. A per-page of 0 counts as 1, so 7 points give 7 pages, and 2^40 single-bar pages stop
    // at the largest int.
    const struct
    {
        qint64 Points;
        int PerPage, Pages, LargeStep;
    } pages[] = {{25, 10, 3, 1}, {0, 10, 1, 1}, {30, 10, 3, 1}, {31, 10, 4, 1},
                 {25, 1, 25, 6}, {7, 0, 7, 2}, {qint64(1) << 40, 1, 2147483647, 429496730}};
    for (const auto& c : pages) {
        EXPECT_EQ(ChartPaging::PageCount(c.Points, c.PerPage), c.Pages) << c.Points << " / " << c.PerPage;
        EXPECT_EQ(ChartPaging::LargeStep(c.Pages), c.LargeStep) << c.Pages;
    }
}

struct ChartFixture : ::testing::Test
{
    TBarChart chart;
    TTempFolder folder;

    // Bar i gets the value i, so a page's labels and values can be checked against each other, as
    // with Bar 21 to Bar 25 holding 21 to 25.
    void AddBars(int count)
    {
        for (int i = 1; i <= count; ++i)
            chart.AddBar(QStringLiteral("Bar %1").arg(i), i);
    }
};

// With 25 bars at 10 a page, the last page holds only bars 21 to 25, and SetPage clamps
// out-of-range numbers to the first or last page instead of refusing them.
TEST_F(ChartFixture, ShowsOnePageOfBarsAtATime)
{
    AddBars(25);
    chart.SetPointsPerPage(10);
    EXPECT_EQ(chart.PageCount(), 3);
    EXPECT_EQ(chart.Page(), 1);
    EXPECT_EQ(chart.PageLabels().first(), "Bar 1");
    chart.SetPage(3);
    EXPECT_EQ(chart.PageLabels(), (QStringList{"Bar 21", "Bar 22", "Bar 23", "Bar 24", "Bar 25"}));
    EXPECT_EQ(chart.PageValues(), (QList<qint64>{21, 22, 23, 24, 25}));
    chart.SetPage(99);  // taken to the last page
    EXPECT_EQ(chart.Page(), 3);
    chart.SetPage(-1);
    EXPECT_EQ(chart.Page(), 1);

    chart.SetPointsPerPage(0);  // at least one bar a page
    EXPECT_EQ(chart.PointsPerPage(), 1);
    EXPECT_EQ(chart.PageCount(), 25);

    // After Clear the chart keeps one empty page and an empty title, as zero points still make one
    // page.
    chart.Clear();
    EXPECT_EQ(chart.PageCount(), 1);
    EXPECT_TRUE(chart.PageLabels().isEmpty());
    EXPECT_TRUE(chart.Title().isEmpty());
}

TEST_F(ChartFixture, ResizingTellsTheOwner)
{
    // The test checks only that Resized fired at least once, not how often showing and resizing
    // emit it.
    int resized = 0;
    QObject::connect(&chart, &TBarChart::Resized, [&] { ++resized; });
    chart.show();
    chart.resize(310, 200);
    EXPECT_GE(resized, 1);
}

// Runs pdfinfo and reads its Pages line. It returns -1 when the tool does not run or prints no
// such line, so the page-count checks then fail.
int PdfPages(const QString& path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished(30000);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

TEST_F(ChartFixture, PdfHoldsEveryPageAndReplacesAFileOnlyWhenComplete)
{
    // Bars per printed sheet come from the same paging rule at the print width, so 2 * perSheet +
    // 1 bars fill two sheets and put one bar on a third, whose label is then looked for in the
    // extracted text.
    const int perSheet = ChartPaging::PointsPerPage(TBarChart::PrintWidth);
    const QString pdf = folder.Path(QStringLiteral("chart.pdf"));
    QString error;
    ASSERT_TRUE(chart.SaveAsPdf(pdf, error)) << error.toStdString();
    EXPECT_EQ(PdfPages(pdf), 1);  // an empty chart is one empty page

    chart.SetTitle(QStringLiteral("Number of items per Artist"));
    TBarChart::TStyle upwards;
    upwards.LabelsAngle = 90;  // labels read whole, not cut to the bar's width
    chart.SetStyle(upwards);
    AddBars(2 * perSheet + 1);
    ASSERT_TRUE(chart.SaveAsPdf(pdf, error)) << error.toStdString();
    EXPECT_EQ(PdfPages(pdf), 3);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished(30000);
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(words.contains(QStringLiteral("Number of items per Artist")));
    EXPECT_TRUE(words.contains(QStringLiteral("Bar %1").arg(2 * perSheet + 1)));

    // A file that cannot be written is reported and leaves nothing behind.
    const QString missing = folder.Path(QStringLiteral("none/chart.pdf"));
    // The target lies in a folder that does not exist, so the file cannot be created; the error
    // names only the file, and nothing may exist at that path afterwards.
    EXPECT_FALSE(chart.SaveAsPdf(missing, error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot create the file \"chart.pdf\""))) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(missing));
}

} // namespace

namespace {

// Reaches the first series through the child view named cvChart; value(0) gives null when there is
// no series, and qobject_cast gives null when it is not a bar series.
QBarSeries* Series(TBarChart& chart)
{
    return qobject_cast<QBarSeries*>(chart.findChild<QChartView*>(QStringLiteral("cvChart"))->chart()->series().value(0));
}

} // namespace

TEST_F(ChartFixture, ValueMarksWiderThanABarTurnUpwardsWithRoomAboveTheBars)
{
    chart.resize(600, 400);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    chart.SetPointsPerPage(ChartPaging::PointsPerPage(chart.width()));
    // Values from 9001 to 9020 make value marks wider than the bars at this width, which is the
    // case that turns them upright.
    for (int i = 1; i <= 20; ++i)
        chart.AddBar(QStringLiteral("Bar %1").arg(i), 9000 + i);
    chart.SetPage(1);
    QCoreApplication::processEvents();
    chart.SetPage(1);  // again, now that the plot area is laid out
    EXPECT_EQ(Series(chart)->labelsAngle(), -90);
    auto* axis = qobject_cast<QValueAxis*>(Series(chart)->attachedAxes().value(1));
    ASSERT_TRUE(axis);
    EXPECT_GT(axis->max(), 9020 * 1.15);  // the turned marks are longer than the room a flat one needs

    chart.Clear();
    chart.AddBar(QStringLiteral("Few"), 12);
    chart.SetPage(1);
    // A single small value leaves its mark flat.
    EXPECT_EQ(Series(chart)->labelsAngle(), 0);
}
