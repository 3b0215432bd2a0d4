// Cover pictures: JPEG decoding within bounds, other formats, the thumbnail.

#include "editors/cCoverPicture.h"
#include "support/TestSupport.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Fills the image white, paints the left half red (200, 20, 20) and outlines an ellipse, then
// encodes it in the given format. At 40 x 30, pixel (5, 15) is red and (35, 15) is white.
QByteArray Encode(const QSize& size, const char* format, QImage::Format pixels = QImage::Format_RGB32)
{
    QImage image(size, pixels);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 0, size.width() / 2, size.height(), QColor(200, 20, 20));
    p.drawEllipse(QRect(QPoint(0, 0), size));
    p.end();
    return Encoded(image, format);
}

// The offset of the frame header's height and width (SOF0 or SOF2).
qsizetype FrameSizeOffset(const QByteArray& jpeg)
{
    // A SOF segment is FF Cx, a two-byte length, one byte of precision, then height and width, two
    // bytes each. The loop stops while i + 8 is still in range, so all four size bytes exist. It
    // returns -1 when no SOF0 or SOF2 marker is found.
    for (qsizetype i = 0; i + 8 < jpeg.size(); ++i)
        if (uchar(jpeg[i]) == 0xFF && (uchar(jpeg[i + 1]) == 0xC0 || uchar(jpeg[i + 1]) == 0xC2))
            return i + 5;
    return -1;
}

TEST(CoverPicture, DecodesJpeg)
{
    QSize size;
    const QImage image = CoverPicture::DecodeJpeg(Encode({40, 30}, "JPG"), &size);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(40, 30));
    EXPECT_EQ(size, QSize(40, 30));
    // The thresholds leave room for JPEG loss while still telling the red half from the white
    // half.
    EXPECT_GT(qRed(image.pixel(5, 15)), 150);
    EXPECT_LT(qGreen(image.pixel(5, 15)), 80);
    EXPECT_GT(qGreen(image.pixel(35, 15)), 200);
    // Grey pictures come out in colour too.
    EXPECT_FALSE(CoverPicture::DecodeJpeg(Encode({16, 16}, "JPG", QImage::Format_Grayscale8)).isNull());
}

TEST(CoverPicture, HugePicturesAreDecodedReduced)
{
    const QByteArray jpeg = Encode({400, 300}, "JPG");
    QSize size;
    // The third argument is a pixel limit. 400 x 300 fits a limit of 120000 exactly. For 10000,
    // half size (30000 pixels) is too big and quarter size, 100 x 75 (7500 pixels), fits.
    EXPECT_EQ(CoverPicture::DecodeJpeg(jpeg, &size, 400 * 300).size(), QSize(400, 300));
    EXPECT_EQ(CoverPicture::DecodeJpeg(jpeg, &size, 100 * 100).size(), QSize(100, 75));
    // The size argument reports the picture's full size even when the image is reduced.
    EXPECT_EQ(size, QSize(400, 300));
    // Beyond what even 1/8 brings down: refused.
    EXPECT_TRUE(CoverPicture::DecodeJpeg(jpeg, &size, 10 * 10).isNull());
    // On refusal the size argument is reset to an empty QSize.
    EXPECT_EQ(size, QSize());
}

TEST(CoverPicture, BrokenJpegIsNoPicture)
{
    const QByteArray good = Encode({160, 120}, "JPG");
    const qsizetype scan = good.indexOf("\xFF\xDA");
    ASSERT_GT(scan, 0);
    // Skipping 14 bytes past FF DA moves past the start-of-scan header of a three-component
    // picture. The cut and the injected marker then land in the scan data.
    const qsizetype middle = scan + 14 + (good.size() - scan - 14) / 2;
    QByteArray corrupt = good;  // an end marker amid the picture data
    corrupt[middle] = char(0xFF);
    corrupt[middle + 1] = char(0xD9);
    QByteArray giant = good;
    const qsizetype at = FrameSizeOffset(giant);
    ASSERT_GT(at, 0);
    // A frame header claiming this size must be refused rather than decoded.
    giant[at] = giant[at + 1] = giant[at + 2] = giant[at + 3] = char(0xEA);  // 60138 x 60138
    // The cases are: cut mid-scan, cut within the headers at 120 bytes, 3 bytes, premature end
    // marker, giant size, empty, and a start-of-image marker followed by text.
    const QByteArray cases[] = {good.left(middle), good.left(120), good.left(3), corrupt, giant,
                                QByteArray(), QByteArray("\xFF\xD8\xFF garbage")};
    for (const QByteArray& bytes : cases)
        EXPECT_TRUE(CoverPicture::DecodeJpeg(bytes).isNull()) << &bytes - cases;
}

TEST(CoverPicture, LoadsFilesWithSizeTextAndThumbnail)
{
    TTempFolder folder;
    const QByteArray jpeg = Encode({40, 30}, "JPG");
    const struct { QString file; const char* text; } cases[] = {
        {folder.Write(QStringLiteral("a.jpg"), jpeg), "40 x 30"},
        {folder.Write(QStringLiteral("b.png"), Encode({20, 10}, "PNG")), "20 x 10"},
        {folder.Write(QStringLiteral("c.bmp"), Encode({8, 8}, "BMP")), "8 x 8"},
        {folder.Write(QStringLiteral("cut.jpg"), jpeg.left(jpeg.size() - 40)), "Load Error!"},
        {folder.Write(QStringLiteral("text.jpg"), "not a picture"), "Load Error!"},
        {folder.Path(QStringLiteral("missing.jpg")), "File not found"},
        {QString(), ""},
    };
    for (const auto& c : cases) {
        const CoverPicture::TLoaded loaded = CoverPicture::Load(c.file);
        EXPECT_EQ(loaded.SizeText(), QString::fromLatin1(c.text)) << c.file.toStdString();
        const bool ok = loaded.Status == CoverPicture::TLoaded::Loaded;
        // Only a loaded picture has a 32 x 32 thumbnail and a non-null image. Every other status
        // leaves both empty.
        EXPECT_EQ(loaded.Thumbnail.size(), ok ? QSize(32, 32) : QSize(0, 0)) << c.file.toStdString();
        EXPECT_EQ(loaded.Image.isNull(), !ok);
    }
}

} // namespace
