/*
 * Draws a bar chart with QPainter into a rectangle and writes it to disk as a PNG or SVG image.
 * Draw sizes its fonts from the rectangle's height and measures the widest label and value mark.
 * From those it derives the axis column, the bar width and a scale that leaves room above the
 * highest bar for its mark; ChartPaging supplies the round axis step. Page cuts labels and values
 * into the slice one page shows, with Places set to the page's bar count so a short last page
 * keeps the bar width. Write checks the size and draws through a QSaveFile, so the file at the
 * path is replaced only on commit; ParseSize reads a "WxH" text.
 */
#include "engines/cChartImage.h"

#include "engines/cChartPaging.h"
#include "engines/cReportEngine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <limits>

namespace {

QFont ChartFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    // Pixel size rather than point size, so text keeps its size in the picture's pixels whatever
    // the device's resolution.
    font.setPixelSize(pixels);
    font.setBold(bold);
    // Japanese captions from the CJK face, as reports have them.
    return ReportFace(font);
}

// Text turned to read upwards, centred on x, in a line of length running up
// from y (a negative length: ending at y).
void DrawUpwards(QPainter& painter, double x, double y, double length, const QFontMetricsF& metrics,
                 const QString& text)
{
    painter.save();
    painter.translate(x, y);
    // After turning by -90 degrees the painter's x axis points up the page, so positive lengths
    // run upwards from y and negative ones downwards.
    painter.rotate(-90);
    // With length -50 the line spans -50 to 0 in turned x, that is 50 pixels below y, and right
    // alignment puts the text's end at y: labels hang down from the axis and end at it.
    const QRectF line(std::min(0.0, length), -metrics.height() / 2, std::abs(length), metrics.height());
    painter.drawText(line, int((length < 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter), text);
    painter.restore();
}

} // namespace

namespace ChartImage {

void Draw(QPainter& painter, const QRectF& rect, const TChartPicture& chart)
{
    // Hints, fonts, pen and brush set below are undone by the restore at the end, so the caller's
    // painter comes back as it was.
    painter.save();
    painter.fillRect(rect, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double pad = 12;
    // At the default height of 800 the title is 800/36 = 22 pixels and other text 800/66 = 12; a
    // 300 pixel picture is clamped to 12 and 9.
    const QFont titleFont = ChartFont(std::clamp(int(rect.height() / 36), 12, 28), true);
    const QFont textFont = ChartFont(std::clamp(int(rect.height() / 66), 9, 16));
    const QFontMetricsF titleMetrics(titleFont, painter.device());
    const QFontMetricsF metrics(textFont, painter.device());

    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    const QRectF titleRect(rect.left() + pad, rect.top() + pad, rect.width() - 2 * pad, titleMetrics.height());
    painter.drawText(titleRect, Qt::AlignHCenter | Qt::AlignTop,
                     titleMetrics.elidedText(chart.Title, Qt::ElideRight, titleRect.width()));
    painter.setFont(textFont);

    // Labels or values beyond the shorter of the two lists are not drawn.
    const qsizetype bars = std::min(chart.Labels.size(), chart.Values.size());
    // Never fewer slots than bars and never fewer than one, so barWidth below never divides by
    // zero.
    const int places = std::max<int>({1, chart.Places, int(bars)});
    qint64 highest = 0;
    double labelLength = 0;
    double markLength = 0;
    for (qsizetype i = 0; i < bars; ++i) {
        highest = std::max(highest, chart.Values[i]);
        labelLength = std::max(labelLength, metrics.horizontalAdvance(chart.Labels[i]));
        markLength = std::max(markLength, metrics.horizontalAdvance(QString::number(chart.Values[i])));
    }
    // Labels take at most a third of the height, the rest is cut with an ellipsis.
    labelLength = std::min(labelLength + 2, rect.height() / 3);
    // The base line sits above the pad, the label band and a 4 pixel gap; labels hang below it.
    const double bottom = rect.bottom() - pad - labelLength - 4;
    const double top = titleRect.bottom() + pad;

    // The bars leave room above the highest for its mark, turned upwards
    // when marks are wider than a bar.
    const double tickLength = metrics.horizontalAdvance(QString::number(std::max<qint64>(1, highest) * 3)) + 6;
    const double left = rect.left() + pad + tickLength;
    const double plotWidth = std::max(1.0, rect.right() - pad - left);
    const double plotHeight = std::max(1.0, bottom - top);
    const double barWidth = plotWidth / places;
    // Marks are turned once the widest mark would leave under 2 pixels either side: marks 40
    // pixels wide over bars 30 wide are turned.
    const bool turned = markLength > barWidth - 4;
    // Headroom above the highest bar is the turned mark's length or one text line, plus 6, capped
    // so bars keep at least 40% of the plot height.
    const double reserve = std::min((turned ? markLength : metrics.height()) + 6, plotHeight * 0.6);
    // With plotHeight 500, reserve 20 and highest 240 this is 480/240 = 2 pixels per unit, so the
    // highest bar ends exactly reserve below top.
    const double perValue = highest > 0 ? (plotHeight - reserve) / double(highest) : 0.0;
    // The value at the plot's top: 500/2 = 250 in that example; 1 when there is no scale.
    const double axisTop = perValue > 0 ? plotHeight / perValue : 1.0;

    // The left axis with its steps, and the base line.
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(left, top), QPointF(left, bottom));
    painter.drawLine(QPointF(left, bottom), QPointF(left + plotWidth, bottom));
    const qint64 step = ChartPaging::AxisStep(axisTop);
    for (qint64 v = 0; double(v) <= axisTop; v += step) {
        // Without a scale one unit spans the whole plot, so an empty chart shows 0 at the base and
        // 1 at the top.
        const double y = bottom - double(v) * (perValue > 0 ? perValue : plotHeight);
        painter.drawLine(QPointF(left - 4, y), QPointF(left, y));
        painter.drawText(QRectF(rect.left() + pad, y - metrics.height() / 2, tickLength - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
        // Stops before v + step would pass the largest qint64.
        if (step > std::numeric_limits<qint64>::max() - v)
            break;
    }

    if (bars == 0 && !chart.EmptyText.isEmpty())
        painter.drawText(QRectF(left, top, plotWidth, plotHeight), Qt::AlignCenter | Qt::TextWordWrap,
                         chart.EmptyText);
    for (qsizetype i = 0; i < bars; ++i) {
        const double x = left + barWidth * double(i);
        // Bars rise from the base line and fill their whole slot, with no gap between neighbours.
        const double height = double(chart.Values[i]) * perValue;
        const QRectF bar(x, bottom - height, barWidth, height);
        QLinearGradient red(bar.topLeft(), bar.topRight());
        red.setColorAt(0, QColor(255, 90, 90));
        red.setColorAt(1, QColor(190, 0, 0));
        painter.setPen(QPen(QColor(127, 0, 0), 1));
        painter.setBrush(red);
        painter.drawRect(bar);
        painter.setPen(Qt::black);
        const QString mark = QString::number(chart.Values[i]);
        const double centre = x + barWidth / 2;
        // A turned mark starts 3 pixels above the bar and reads upwards over markLength + 2, which
        // fits inside the reserved headroom.
        if (turned)
            DrawUpwards(painter, centre, bar.top() - 3, markLength + 2, metrics, mark);
        else
            painter.drawText(QRectF(x, bar.top() - metrics.height() - 3, barWidth, metrics.height()),
                             Qt::AlignHCenter | Qt::AlignBottom, mark);
        // Labels are elided to the label band's length so none runs past the bottom pad.
        DrawUpwards(painter, centre, bottom + 4, -labelLength, metrics,
                    metrics.elidedText(chart.Labels[i], Qt::ElideRight, labelLength));
    }
    painter.restore();
}

TChartPicture Page(const QString& title, const QStringList& labels, const QList<qint64>& values, int width, int page,
                   int* pageCount)
{
    // With width 1200 a page holds 1200/30 = 40 bars; 95 points then make 3 pages.
    const int perPage = ChartPaging::PointsPerPage(width);
    const int pages = ChartPaging::PageCount(std::min(labels.size(), values.size()), perPage);
    if (pageCount)
        *pageCount = pages;
    // An out-of-range page shows the first or last page; page 3 of the example starts at index 80
    // and mid yields its 15 remaining bars.
    const qsizetype first = qsizetype(std::clamp(page, 1, pages) - 1) * perPage;
    // Places is the full page's count, so those 15 bars keep the width of 40 slots.
    return {title, labels.mid(first, perPage), values.mid(first, perPage), perPage};
}

bool Write(const TChartPicture& chart, const QSize& size, const QString& path, bool svg, QString& error)
{
    if (size.width() < 1 || size.height() < 1 || size.width() > MaxSide || size.height() > MaxSide) {
        error = QCoreApplication::translate("ChartImage", "An image is 1 to %1 pixels a side").arg(MaxSide);
        return false;
    }
    // Nothing reaches path until commit; an uncommitted QSaveFile discards its temporary file, so
    // a failed write leaves any earlier file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QCoreApplication::translate("ChartImage", "Cannot create the file \"%1\": %2")
                    .arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    }
    const QRectF area(QPointF(0, 0), QSizeF(size));
    bool drawn = false;
    if (svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setResolution(96);
        // The view box equals the pixel size, so one SVG unit is one pixel of the Draw rectangle.
        svg.setViewBox(area);
        svg.setTitle(chart.Title);
        QPainter painter;
        // begin can fail on the generator; drawn stays false and the error below is reported.
        drawn = painter.begin(&svg);
        if (drawn) {
            Draw(painter, area, chart);
            painter.end();
        }
    } else {
        // No alpha channel is needed: Draw fills the whole rectangle with white first.
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        Draw(painter, area, chart);
        painter.end();
        drawn = image.save(&file, "PNG");
    }
    if (!drawn || !file.commit()) {
        error = QCoreApplication::translate("ChartImage", "Cannot write the file \"%1\": %2")
                    .arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    }
    return true;
}

QSize ParseSize(const QString& text)
{
    // One to five digits a side with a lowercase x: " 1200x800 " gives 1200 by 800, while "0x800"
    // or "9000x800" match but fail the range check below.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
    return size.width() >= 1 && size.height() >= 1 && size.width() <= MaxSide && size.height() <= MaxSide ? size
                                                                                                          : QSize();
}

} // namespace ChartImage
