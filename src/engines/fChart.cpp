#include "engines/fChart.h"

#include <memory>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

// The parts of one chart: its series of bars and its two axes, styled and
// filled one page at a time. The chart owns the parts; whoever holds the
// chart (a view, or a scene while printing) owns the chart.
class TChartScene
{
public:
    TChartScene() : Chart(new QChart), FSeries(new QBarSeries), FSet(new QBarSet(QString())),
                    FAxisX(new QBarCategoryAxis), FAxisY(new QValueAxis)
    {
        Chart->setAnimationOptions(QChart::NoAnimation);
        Chart->setBackgroundBrush(Qt::white);
        Chart->setPlotAreaBackgroundVisible(false);
        FSeries->append(FSet);
        FSeries->setBarWidth(1.0);
        FSeries->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        FSeries->setLabelsFormat(QStringLiteral("@value"));
        FSeries->setLabelsPrecision(18);
        Chart->addSeries(FSeries);
        Chart->addAxis(FAxisX, Qt::AlignBottom);
        Chart->addAxis(FAxisY, Qt::AlignLeft);
        FSeries->attachAxis(FAxisX);
        FSeries->attachAxis(FAxisY);
        // Labels are short already (their owner cuts them): shown whole when turned.
        FAxisX->setTruncateLabels(false);
        FAxisY->setLabelFormat(QStringLiteral("%.0f"));
        FAxisY->setTickType(QValueAxis::TicksDynamic);
    }

    void Apply(const TBarChart::TStyle& style)
    {
        FSet->setBrush(style.BarBrush);
        FSet->setPen(QPen(style.BarBrush.color().darker(150)));
        FSet->setLabelColor(Qt::black);
        FAxisX->setLabelsAngle(-style.LabelsAngle);
        FSeries->setLabelsVisible(style.ValueMarks);
        FAxisY->setGridLineVisible(style.LeftAxisGrid);
        FAxisY->setMinorGridLineVisible(style.LeftAxisGrid);
        FAxisY->setMinorTickCount(style.LeftAxisGrid ? 1 : 0);
        Chart->legend()->setVisible(style.Legend);
    }

    // Shows the bars in places of equal width: a last page with fewer
    // bars keeps the width of the others.
    void Show(const QStringList& labels, const QList<qint64>& values, int places)
    {
        FSet->remove(0, FSet->count());
        QList<qreal> heights;
        qint64 highest = 0;
        for (qint64 v : values) {
            heights << qreal(v);
            highest = std::max(highest, v);
        }
        FSet->append(heights);
        QStringList categories;
        for (const QString& label : labels)
            categories << Unique(categories, label);
        for (int i = int(labels.size()); i < places; ++i)
            categories << Unique(categories, QString());
        FAxisX->clear();
        FAxisX->append(categories);
        // Value marks wider than a bar are turned to read upwards, and the
        // highest bar leaves room above it for its mark; whole numbers at a
        // round step on the axis.
        const QFontMetricsF metrics(FSet->labelFont());
        qreal widest = 0;
        for (qint64 v : values)
            widest = std::max(widest, metrics.horizontalAdvance(QString::number(v)));
        // Before the chart is first laid out, its plot area is taken as most of it.
        const QRectF plot = Chart->plotArea().isEmpty() ? QRectF(QPointF(), Chart->size() * 0.8) : Chart->plotArea();
        const bool turned = plot.width() > 0 && widest > plot.width() / std::max(1, places) - 4;
        FSeries->setLabelsAngle(turned ? -90 : 0);
        const qreal mark = (turned ? widest : metrics.height()) + 8;
        const qreal share = plot.height() > 0 ? std::clamp(mark / plot.height(), 0.13, 0.6) : 0.13;
        const qreal top = highest > 0 ? qreal(highest) / (1 - share) : 1.0;
        FAxisY->setTickAnchor(0);
        FAxisY->setTickInterval(qreal(ChartPaging::AxisStep(top)));
        FAxisY->setRange(0, top);
    }

    QChart* Chart;

private:
    // Categories must differ: a repeated or empty label gets invisible
    // zero-width spaces until it does.
    static QString Unique(const QStringList& taken, QString label)
    {
        while (label.isEmpty() || taken.contains(label))
            label += QChar(0x200B);
        return label;
    }

    QBarSeries* FSeries;
    QBarSet* FSet;
    QBarCategoryAxis* FAxisX;
    QValueAxis* FAxisY;
};

TBarChart::TBarChart(QWidget* parent)
    : QWidget(parent), FView(new QChartView(this)), FEmptyNote(new QLabel(this)),
      FEmptyText(tr("No values to show")), FScene(new TChartScene)
{
    FEmptyNote->setObjectName(QStringLiteral("laNoValues"));
    FEmptyNote->setAlignment(Qt::AlignCenter);
    FEmptyNote->setWordWrap(true);
    FEmptyNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    FEmptyNote->setText(FEmptyText);
    FView->setObjectName(QStringLiteral("cvChart"));
    // A picture of values that are listed beside it as text: it takes no
    // focus of its own (its pages turn from the keyboard anyway).
    FView->setFocusPolicy(Qt::NoFocus);
    FView->setAccessibleName(tr("Chart"));
    // The view makes a chart of its own and lets go of it for ours: it is
    // ours to free.
    std::unique_ptr<QChart> made(FView->chart());
    FView->setChart(FScene->Chart);
    FView->setRenderHint(QPainter::Antialiasing);
    FView->setRubberBand(QChartView::NoRubberBand);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FView);
    FScene->Apply(FStyle);
    ShowPage();
}

TBarChart::~TBarChart() = default;

void TBarChart::Clear()
{
    FLabels.clear();
    FValues.clear();
    SetTitle(QString());
    SetPage(1);
}

void TBarChart::SetTitle(const QString& title)
{
    FTitle = title;
    FScene->Chart->setTitle(title);
}

void TBarChart::AddBar(const QString& label, qint64 value)
{
    FLabels << label;
    FValues << value;
    // Only a page with room left changes.
    if (BarCount() <= FPage * FPerPage && BarCount() > (FPage - 1) * FPerPage)
        ShowPage();
}

void TBarChart::SetStyle(const TStyle& style)
{
    FStyle = style;
    FScene->Apply(FStyle);
}

void TBarChart::SetPointsPerPage(int points)
{
    FPerPage = std::max(1, points);
    FPage = 1;
    ShowPage();
}

void TBarChart::SetPage(int page)
{
    FPage = std::clamp(page, 1, PageCount());
    ShowPage();
}

void TBarChart::PageSlice(int page, int perPage, QStringList& labels, QList<qint64>& values) const
{
    const qsizetype first = std::min(qsizetype(page - 1) * perPage, FLabels.size());
    const qsizetype count = std::min(qsizetype(perPage), FLabels.size() - first);
    labels = FLabels.mid(first, count);
    values = FValues.mid(first, count);
}

QStringList TBarChart::PageLabels() const
{
    QStringList labels;
    QList<qint64> values;
    PageSlice(FPage, FPerPage, labels, values);
    return labels;
}

QList<qint64> TBarChart::PageValues() const
{
    QStringList labels;
    QList<qint64> values;
    PageSlice(FPage, FPerPage, labels, values);
    return values;
}

void TBarChart::ShowPage()
{
    QStringList labels;
    QList<qint64> values;
    PageSlice(FPage, FPerPage, labels, values);
    FScene->Show(labels, values, FPerPage);
    FEmptyNote->setVisible(FLabels.isEmpty());
    if (FLabels.isEmpty())
        FEmptyNote->raise();
}

void TBarChart::SetEmptyText(const QString& text)
{
    FEmptyText = text;
    FEmptyNote->setText(text);
}

bool TBarChart::ShowsEmptyText() const
{
    return FLabels.isEmpty() && !FEmptyNote->isHidden();
}

void TBarChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FEmptyNote->setGeometry(rect().adjusted(8, 8, -8, -8));
    emit Resized();
}

bool TBarChart::Print(QPagedPaintDevice& device, QString& error) const
{
    QPainter painter;
    if (!painter.begin(&device)) {
        error = tr("The chart cannot be printed on this device");
        return false;
    }
    // One chart in a scene of its own, sized like a screen chart of
    // PrintWidth pixels with the sheet's proportions, scaled onto each sheet.
    const QRectF sheet(0, 0, device.width(), device.height());
    const QSizeF size(PrintWidth, PrintWidth * sheet.height() / std::max<qreal>(1, sheet.width()));
    QGraphicsScene scene;
    TChartScene chart;
    scene.addItem(chart.Chart);
    chart.Chart->setGeometry(QRectF(QPointF(0, 0), size));
    chart.Apply(FStyle);
    chart.Chart->setTitle(FTitle);
    const int perPage = ChartPaging::PointsPerPage(PrintWidth);
    const int pages = ChartPaging::PageCount(BarCount(), perPage);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1 && !device.newPage()) {
            error = tr("The chart cannot be printed on this device");
            return false;
        }
        QStringList labels;
        QList<qint64> values;
        PageSlice(page, perPage, labels, values);
        chart.Show(labels, values, perPage);
        // Outside a view nothing lays the chart out by itself.
        chart.Chart->layout()->activate();
        scene.render(&painter, sheet, QRectF(QPointF(0, 0), size));
    }
    return painter.end();
}

bool TBarChart::SaveAsPdf(const QString& path, QString& error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = tr("Cannot create the file \"%1\": %2").arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(FTitle);
        writer.setCreator(QStringLiteral("Music Almanac"));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setResolution(150);
        if (!Print(writer, error))
            return false;
    }
    if (!file.commit()) {
        error = tr("Cannot write the file \"%1\": %2").arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    }
    return true;
}
