#pragma once
// The chart engine: a bar chart that pages sideways, with a title, a text
// label under every bar, value marks above the bars, label rotation, axis
// grid and legend switches, a notification when it is resized, and printing
// of the whole chart, page by page, to a printer or a PDF file.
//
// The chart keeps every bar as plain data and draws only the page shown, so
// a chart of thousands of bars costs no more to show than one page of it.

#include "engines/cChartPaging.h"

#include <QBrush>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <memory>

class QPagedPaintDevice;
class TChartScene;
class QChartView;
class QLabel;

class TBarChart : public QWidget
{
    Q_OBJECT
public:
    explicit TBarChart(QWidget* parent = nullptr);
    ~TBarChart() override;

    // No bars and no title; the page goes back to 1.
    void Clear();
    void SetTitle(const QString& title);
    QString Title() const { return FTitle; }
    void AddBar(const QString& label, qint64 value);
    // What the chart says while it has no bars ("No values to show" unless set).
    void SetEmptyText(const QString& text);
    QString EmptyText() const { return FEmptyText; }
    // Whether the chart shows that it has no bars.
    bool ShowsEmptyText() const;
    int BarCount() const { return int(FLabels.size()); }

    // How the chart looks, apart from its title and bars.
    struct TStyle
    {
        QBrush BarBrush{Qt::red};
        // The angle of the labels under the bars, in degrees (90 reads upwards).
        int LabelsAngle = 0;
        bool ValueMarks = true;
        // The left axis's grid lines and minor ticks.
        bool LeftAxisGrid = true;
        bool Legend = true;
    };
    void SetStyle(const TStyle& style);

    // At least 1; the chart goes to page 1.
    void SetPointsPerPage(int points);
    int PointsPerPage() const { return FPerPage; }
    int PageCount() const { return ChartPaging::PageCount(BarCount(), FPerPage); }
    // Pages count from 1; a page outside 1 .. PageCount is taken to the nearest.
    int Page() const { return FPage; }
    void SetPage(int page);
    // The labels and values of the bars on the page shown.
    QStringList PageLabels() const;
    QList<qint64> PageValues() const;

    // Draws every page of the chart on its own sheet of device, each sheet
    // holding as many bars as a chart of PrintWidth pixels shows. False, with
    // error set, when the device cannot be drawn on.
    bool Print(QPagedPaintDevice& device, QString& error) const;
    // Print to a PDF file, written through a temporary file that replaces path
    // only when complete. False, with error set, when it cannot be written.
    bool SaveAsPdf(const QString& path, QString& error) const;
    static constexpr int PrintWidth = 1000;

signals:
    // The chart's size changed (its owner may set another page size).
    void Resized();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPage();
    // The bars of page (from 1) at perPage a page.
    void PageSlice(int page, int perPage, QStringList& labels, QList<qint64>& values) const;

    QString FTitle;
    TStyle FStyle;
    QStringList FLabels;
    QList<qint64> FValues;
    int FPerPage = 1;
    int FPage = 1;
    QChartView* FView;
    QLabel* FEmptyNote;  // over the chart while it has no bars
    QString FEmptyText;
    std::unique_ptr<TChartScene> FScene;  // the parts of the chart the view shows
};
