#pragma once
// The laid-out pages of a report: each page holds positioned texts, lines,
// rectangles and images in page units. A page unit is one screen pixel at 96
// per inch, so a layout looks the same on any printer. Pages are drawn on any
// painter (preview, printer) and written as PDF.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

namespace ReportUnits {
constexpr double PerInch = 96.0;
constexpr double PerMM = PerInch / 25.4;
constexpr double PerPoint = PerInch / 72.0;
} // namespace ReportUnits

struct TPageText
{
    QRectF Rect;
    QString Text;
    QFont Font;  // point sizes as chosen; drawn at 96 page units per inch
    QColor Color = Qt::black;
    int Flags = Qt::AlignLeft | Qt::AlignTop;  // alignment, Qt::TextWordWrap for memos
};

struct TPageLine
{
    QLineF Line;
    QColor Color = Qt::black;
    double Width = 1;
};

// A filled rectangle (Fill valid) and/or a frame (Pen valid).
struct TPageRect
{
    QRectF Rect;
    QColor Fill;
    QColor Pen;
};

// An image, or a picture file read when the page is drawn (so that a report
// of thousands of covers does not keep them all in memory).
struct TPageImage
{
    QRectF Rect;  // the image is stretched into it
    QImage Image;
    QString File;
};

struct TReportPage
{
    int Number = 0;  // from 1
    QSizeF Size;     // page units
    // Drawn in this order: rectangles, images, lines, texts.
    std::vector<TPageRect> Rects;
    std::vector<TPageImage> Images;
    std::vector<TPageLine> Lines;
    std::vector<TPageText> Texts;

    // The texts in the order they were placed (tests, searching).
    QStringList TextStrings() const;
    // The first text element whose text is text; null when none.
    const TPageText* FindText(const QString& text) const;
};

using TReportPages = std::vector<std::unique_ptr<TReportPage>>;

// A paint device of 96 dots per inch for measuring text in page units.
const QPaintDevice* ReportMeasureDevice();
// The font as the painter's device must be given it so that it draws at the
// size it has in page units, whatever the device's resolution (the painter's
// own scaling is applied on top).
QFont DeviceFont(const QFont& font, const QPaintDevice* device);
// Draws page with its top-left corner at the painter's origin, scale device
// pixels per page unit.
void DrawReportPage(QPainter& painter, const TReportPage& page, double scale);

// The picture in file reduced to fit within box (twice its size in pixels, for
// print): read bounded (file size, pixels, decoder memory), decoded at a
// reduced scale when large. A null image when the file is missing or no
// picture. The last few pictures are kept.
QImage ReportPicture(const QString& file, const QSize& box);
// The same for the bytes of a picture file.
QImage ReportPictureFromBytes(const QByteArray& bytes, const QSize& box);

// Writes pages as a PDF file through a temp file renamed over path. An empty
// list writes nothing and fails. Answers false with a message in error.
bool WriteReportPdf(const TReportPages& pages, const QString& path, const QString& title, QString* error);
