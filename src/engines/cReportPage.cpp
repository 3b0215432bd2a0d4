/*
 * Turns laid-out report pages into pictures and PDF files. DrawReportPage paints one TReportPage
 * back to front, scaling page units to the painter's device and sizing fonts through DeviceFont.
 * It measures text on the 96-per-inch ReportMeasureDevice, so whether a text is cut comes out the
 * same on screen, printer and PDF. Images named by a file are decoded only when drawn, through
 * ReportPicture, which caches the bounded decoding done by ReportPictureFromBytes. WriteReportPdf
 * draws every page at 600 dots per inch into a save file that replaces the target only after all
 * pages are written.
 */
#include "engines/cReportPage.h"

#include "editors/cCoverPicture.h"

#include <QBuffer>
#include <QCache>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <optional>

QStringList TReportPage::TextStrings() const
{
    QStringList out;
    out.reserve(qsizetype(Texts.size()));
    for (const TPageText& t : Texts)
        out << t.Text;
    return out;
}

const TPageText* TReportPage::FindText(const QString& text) const
{
    // A linear search: when several texts are equal, the one placed first is returned.
    for (const TPageText& t : Texts)
        if (t.Text == text)
            return &t;
    return nullptr;
}

const QPaintDevice* ReportMeasureDevice()
{
    // Built once on the first call and shared by every later measurement; the function-local
    // static is initialized once even when first called from several threads.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 96 / 0.0254 = 3779.5, rounded to 3780 dots per meter, which reads back as 96 dots per
        // inch.
        const int dotsPerMeter = qRound(ReportUnits::PerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

QFont DeviceFont(const QFont& font, const QPaintDevice* device)
{
    QFont f(font);
    // A null device counts as 96 dpi, so the font is left as it is; fonts sized in pixels (no
    // positive point size) also pass through unchanged.
    const int dpi = device ? device->logicalDpiY() : 96;
    if (font.pointSizeF() > 0 && dpi > 0)
        f.setPointSizeF(font.pointSizeF() * ReportUnits::PerInch / dpi);
    return f;
}

void DrawReportPage(QPainter& painter, const TReportPage& page, double scale)
{
    // The matching restore at the end undoes the scale, pens, brushes and fonts set here, so the
    // caller's painter is left as it was.
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const TPageRect& r : page.Rects) {
        painter.setPen(r.Pen.isValid() ? QPen(r.Pen, 1) : QPen(Qt::NoPen));
        painter.setBrush(r.Fill.isValid() ? QBrush(r.Fill) : QBrush(Qt::NoBrush));
        painter.drawRect(r.Rect);
    }
    for (const TPageImage& i : page.Images) {
        // A file picture is decoded at the rectangle's size in page units, rounded to whole units;
        // a picture that cannot be read is skipped.
        const QImage image = i.Image.isNull() ? ReportPicture(i.File, i.Rect.size().toSize()) : i.Image;
        if (!image.isNull())
            painter.drawImage(i.Rect, image);
    }
    for (const TPageLine& l : page.Lines) {
        painter.setPen(QPen(l.Color, l.Width));
        painter.drawLine(l.Line);
    }
    const QPaintDevice* device = painter.device();
    QFont lastFont;
    std::optional<QFontMetricsF> metrics;
    for (const TPageText& t : page.Texts) {
        // The device font and the measuring metrics are rebuilt only when the font changes, so a
        // run of texts in one font reuses them.
        if (!metrics || !(t.Font == lastFont)) {
            painter.setFont(DeviceFont(t.Font, device));
            lastFont = t.Font;
            metrics.emplace(t.Font, ReportMeasureDevice());
        }
        painter.setPen(t.Color);
        // A label shows what fits in it: a text wider than its label is cut off.
        const bool cut = (t.Flags & Qt::TextWordWrap) || metrics->horizontalAdvance(t.Text) > t.Rect.width();
        if (cut) {
            // The save and restore drop this clip before the next text, and IntersectClip keeps
            // any clip the caller already set.
            painter.save();
            painter.setClipRect(t.Rect, Qt::IntersectClip);
        }
        painter.drawText(t.Rect, t.Flags, t.Text);
        if (cut)
            painter.restore();
    }
    painter.restore();
}

QImage ReportPictureFromBytes(const QByteArray& bytes, const QSize& box)
{
    // A box that is empty, or wider or taller than 4096, gives a null image before any bytes are
    // decoded.
    if (box.isEmpty() || box.width() > 4096 || box.height() > 4096)
        return QImage();
    // A 100-megapixel JPEG is decoded at 1/8, into no more than 2 megapixels.
    constexpr qint64 MaxPixels = qint64(2048) * 1024;
    QImage image;
    if (bytes.startsWith("\xFF\xD8")) {
        // Bytes that start with this marker go to the cover decoder, which keeps its output within
        // MaxPixels.
        image = CoverPicture::DecodeJpeg(bytes, nullptr, MaxPixels);
    } else {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        const qint64 pixels = qint64(size.width()) * size.height();
        // The reader takes the size from the header without decoding the picture; a size it cannot
        // read, a zero area or more than CoverPicture::MaxPixels gives a null image.
        if (!size.isValid() || pixels <= 0 || pixels > CoverPicture::MaxPixels)
            return QImage();
        // Other formats are read whole up to the bound the album editor keeps;
        // beyond it only by a reader that can scale while it reads.
        if (pixels > CoverPicture::MaxDecodedPixels && !reader.supportsOption(QImageIOHandler::ScaledSize))
            return QImage();
        // Example: a 4000 x 3000 picture has 12,000,000 pixels, above 2048 x 1024 = 2,097,152, so
        // it is read at 1024 x 768.
        if (pixels > MaxPixels)
            reader.setScaledSize(size.scaled(1024, 1024, Qt::KeepAspectRatio));
        image = reader.read();
    }
    // The picture is stretched to exactly twice the box, ignoring its proportions: a 100 x 80 box
    // gives a 200 x 160 image.
    return image.isNull() ? image : image.scaled(box * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ReportPicture(const QString& file, const QSize& box)
{
    if (file.isEmpty() || box.isEmpty())
        return QImage();
    // The key holds both file and box, so one file drawn at two sizes takes two of the sixteen
    // entries; the cache owns the copies inserted into it.
    static QCache<QString, QImage> cache(16);
    const QString key = QStringLiteral("%1|%2x%3").arg(file).arg(box.width()).arg(box.height());
    if (const QImage* cached = cache.object(key))
        return *cached;
    QImage image;
    QFile in(file);
    // Files larger than CoverPicture::MaxFileSize are not opened, and the read is capped at that
    // size as well.
    if (QFileInfo(file).isFile() && QFileInfo(file).size() <= CoverPicture::MaxFileSize &&
        in.open(QIODevice::ReadOnly))
        image = ReportPictureFromBytes(in.read(CoverPicture::MaxFileSize), box);
    // A failed read is cached too, as a null image, so the same file and box are not read again
    // while the entry stays.
    cache.insert(key, new QImage(image));
    return image;
}

bool WriteReportPdf(const TReportPages& pages, const QString& path, const QString& title, QString* error)
{
    auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (pages.empty())
        return fail(QCoreApplication::translate("ReportPdf", "There is nothing to print."));
    QSaveFile file(path);
    // QSaveFile writes into a temporary file; the file at path is untouched until commit.
    if (!file.open(QIODevice::WriteOnly))
        return fail(QCoreApplication::translate("ReportPdf", "Cannot write \"%1\": %2").arg(path, file.errorString()));
    {
        constexpr int Resolution = 600;
        QPdfWriter writer(&file);
        writer.setResolution(Resolution);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quirlbeckworks Music Almanac"));
        auto pageSize = [](const TReportPage& page) {
            // Example: an A4 page of 794 x 1123 units is 210.1 x 297.1 mm; ExactMatch keeps that
            // size rather than snapping it to a named paper.
            return QPageSize(QSizeF(page.Size.width() / ReportUnits::PerMM, page.Size.height() / ReportUnits::PerMM),
                             QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        };
        writer.setPageSize(pageSize(*pages.front()));
        // With zero margins the painter's origin is the paper's corner, the same origin the page's
        // own coordinates use.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer)) {
            // Cancelling discards the temporary file, so path keeps whatever it held before.
            file.cancelWriting();
            return fail(QCoreApplication::translate("ReportPdf", "Cannot write \"%1\".").arg(path));
        }
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                // The size is set before newPage, so it applies to the page that newPage starts.
                writer.setPageSize(pageSize(*pages[i]));
                writer.newPage();
            }
            DrawReportPage(painter, *pages[i], Resolution / ReportUnits::PerInch);
        }
        // Ending the painter, then leaving the block to destroy the writer, finishes the PDF in
        // the file before commit replaces path with it.
        painter.end();
    }
    if (!file.commit())
        return fail(QCoreApplication::translate("ReportPdf", "Cannot write \"%1\": %2").arg(path, file.errorString()));
    return true;
}
