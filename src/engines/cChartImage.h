#pragma once
// A bar chart drawn as a picture: the title, a left axis at round steps, one
// bar per value with its value mark above it and its label under it, turned
// to read upwards. Value marks wider than their bar are turned as well, and
// the bars leave room above them for the marks, so no text is cut or runs
// into another at any count. Written as a PNG or an SVG file; the statistics
// window and the command line draw their images with it.

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;
class QRectF;

struct TChartPicture
{
    QString Title;
    QStringList Labels;
    QList<qint64> Values;
    // At least as many places as bars: a last page with fewer bars keeps
    // the width of the others (0: one place per bar).
    int Places = 0;
    // Said in the middle of a chart without bars.
    QString EmptyText;
};

namespace ChartImage {

// The size of an image when none is given, and the largest side drawn.
inline constexpr QSize DefaultSize{1200, 800};
inline constexpr int MaxSide = 8000;
// The least size the statistics window proposes for an image of its chart.
inline constexpr QSize ProposedSize{1600, 1000};

// Draws chart into rect (pixels).
void Draw(QPainter& painter, const QRectF& rect, const TChartPicture& chart);
// Writes chart at size to path as an SVG or a PNG file, through a temporary
// file. False with error set when it fails.
bool Write(const TChartPicture& chart, const QSize& size, const QString& path, bool svg, QString& error);
// The bars of page (from 1) of a chart of labels and values an image of width
// pixels shows, and the number of pages.
TChartPicture Page(const QString& title, const QStringList& labels, const QList<qint64>& values, int width, int page,
                   int* pageCount = nullptr);
// "WxH" as a size of 1 to MaxSide pixels a side; an invalid size when it is not one.
QSize ParseSize(const QString& text);

} // namespace ChartImage
