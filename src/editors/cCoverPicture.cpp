/*
 * Decodes and encodes cover pictures: JPEG goes through libjpeg directly under size limits, other
 * formats through QImageReader, and Load reads a file into a result that says loaded, missing or
 * unreadable, with a 32 by 32 thumbnail. libjpeg reports a fatal error by calling error_exit,
 * which here longjmps back to a setjmp inside ReadJpegHeader, ReadJpegPixels or WriteJpeg, so each
 * of these returns false; the TJpegRun and TJpegWrite holders live outside those jumps and free
 * the libjpeg state in their destructors. Both decode paths shrink large pictures while decoding,
 * and JPEG fails when it cannot shrink enough.
 */
#include "editors/cCoverPicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace CoverPicture {

namespace {

struct TJpegError
{
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
};

[[noreturn]] void FailJpeg(j_common_ptr info)
{
    // info->err points at Manager, the first member, so the cast reaches the whole TJpegError and
    // its Jump.
    std::longjmp(reinterpret_cast<TJpegError*>(info->err)->Jump, 1);
}

// Warnings mean corrupt or missing data (a truncated file is completed with
// an end marker by the decoder): such a picture is not shown.
void JpegMessage(j_common_ptr info, int level)
{
    // A negative level is libjpeg's warning; trace messages, level 0 and up, are dropped.
    if (level < 0)
        FailJpeg(info);
}

void SilentOutput(j_common_ptr) {}

bool IsJpeg(const QByteArray& bytes)
{
    // A JPEG file starts with the start-of-image marker FF D8 followed by the FF of the next
    // marker.
    return bytes.size() >= 3 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xD8 && uchar(bytes[2]) == 0xFF;
}

// Only plain data lives between setjmp and longjmp; the image is made after.
struct TJpegRun
{
    jpeg_decompress_struct Info{};
    TJpegError Error{};
    bool Created = false;
    bool Cmyk = false;
    ~TJpegRun()
    {
        if (Created)
            jpeg_destroy_decompress(&Info);
    }
};

// The two halves of decoding touch plain data only, so that a failure can
// jump out of them; the image is made between them.
bool ReadJpegHeader(TJpegRun& run, const QByteArray& bytes, qint64 maxDecoded)
{
    // The hooks are set before jpeg_create_decompress, so a failure while creating jumps back too.
    run.Info.err = jpeg_std_error(&run.Error.Manager);
    run.Error.Manager.error_exit = FailJpeg;
    run.Error.Manager.emit_message = JpegMessage;
    run.Error.Manager.output_message = SilentOutput;
    // setjmp answers nonzero when FailJpeg jumps here; Created tells the destructor whether there
    // is decoder state to free.
    if (setjmp(run.Error.Jump))
        return false;
    jpeg_create_decompress(&run.Info);
    run.Created = true;
    run.Info.mem->max_memory_to_use = MaxDecoderMemory;
    jpeg_mem_src(&run.Info, reinterpret_cast<const unsigned char*>(bytes.constData()), (unsigned long)bytes.size());
    jpeg_read_header(&run.Info, TRUE);
    const qint64 pixels = qint64(run.Info.image_width) * run.Info.image_height;
    if (pixels <= 0 || pixels > MaxPixels)
        return false;
    unsigned denominator = 1;
    // The denominator doubles up to 8 until the scaled count fits: 4000x4000 is 16,000,000 pixels
    // with maxDecoded 1,000,000; /1 and /4 are too many, /16 gives 1,000,000, so denominator 4
    // decodes 1000x1000.
    while (denominator < 8 && pixels / (qint64(denominator) * denominator) > maxDecoded)
        denominator *= 2;
    run.Info.scale_num = 1;
    run.Info.scale_denom = denominator;
    run.Cmyk = run.Info.jpeg_color_space == JCS_CMYK || run.Info.jpeg_color_space == JCS_YCCK;
    // CMYK and YCCK come out as CMYK; every other colour space is asked for as RGB.
    run.Info.out_color_space = run.Cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&run.Info);
    // Scaling stops at 1/8, so a picture still over the limit fails here, as does a component
    // count the image format below cannot hold.
    return qint64(run.Info.output_width) * run.Info.output_height <= maxDecoded &&
           run.Info.output_components == (run.Cmyk ? 4 : 3);
}

bool ReadJpegPixels(TJpegRun& run, uchar* bits, qsizetype bytesPerLine)
{
    // A fresh setjmp is needed because the one in ReadJpegHeader belongs to a call that has
    // returned.
    if (setjmp(run.Error.Jump))
        return false;
    while (run.Info.output_scanline < run.Info.output_height) {
        // Rows go straight into the image, stepping by bytesPerLine since image lines may be
        // padded.
        JSAMPROW row = bits + qsizetype(run.Info.output_scanline) * bytesPerLine;
        jpeg_read_scanlines(&run.Info, &row, 1);
    }
    jpeg_finish_decompress(&run.Info);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& bytes, QSize* fullSize, qint64 maxPixels)
{
    if (fullSize)
        *fullSize = QSize();
    if (bytes.isEmpty() || bytes.size() > MaxFileSize)
        return {};
    TJpegRun run;
    if (!ReadJpegHeader(run, bytes, maxPixels))
        return {};
    const int width = int(run.Info.output_width);
    const int height = int(run.Info.output_height);
    // Four bytes per pixel hold the four CMYK components; RGB888 holds three.
    QImage image(width, height, run.Cmyk ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    if (image.isNull() || !ReadJpegPixels(run, image.bits(), image.bytesPerLine()))
        return {};
    if (run.Cmyk) {
        // Adobe writes CMYK inverted: each channel is already "255 - ink".
        for (int y = 0; y < height; ++y) {
            uchar* line = image.scanLine(y);
            auto* out = reinterpret_cast<QRgb*>(line);
            for (int x = 0; x < width; ++x) {
                const int c = line[4 * x], m = line[4 * x + 1], yl = line[4 * x + 2], k = line[4 * x + 3];
                // e.g. c = 255 (no cyan ink) and k = 128 give red 255 * 128 / 255 = 128.
                out[x] = qRgb(c * k / 255, m * k / 255, yl * k / 255);
            }
        }
        // qRgb fills each alpha byte with 255, so the image is relabelled as opaque RGB32.
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    if (fullSize)
        *fullSize = QSize(int(run.Info.image_width), int(run.Info.image_height));
    return image;
}

namespace {

struct TJpegWrite
{
    jpeg_compress_struct Info{};
    TJpegError Error{};
    unsigned char* Buffer = nullptr;
    unsigned long Size = 0;
    bool Created = false;
    ~TJpegWrite()
    {
        if (Created)
            jpeg_destroy_compress(&Info);
        // The buffer comes from jpeg_mem_dest and is freed even when compressing failed; free of
        // null does nothing.
        std::free(Buffer);
    }
};

bool WriteJpeg(TJpegWrite& run, const QImage& rgb, int quality)
{
    run.Info.err = jpeg_std_error(&run.Error.Manager);
    run.Error.Manager.error_exit = FailJpeg;
    run.Error.Manager.output_message = SilentOutput;
    if (setjmp(run.Error.Jump))
        return false;
    jpeg_create_compress(&run.Info);
    run.Created = true;
    jpeg_mem_dest(&run.Info, &run.Buffer, &run.Size);
    run.Info.image_width = JDIMENSION(rgb.width());
    run.Info.image_height = JDIMENSION(rgb.height());
    // Three components, matching the RGB888 image EncodeJpeg passes.
    run.Info.input_components = 3;
    run.Info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&run.Info);
    jpeg_set_quality(&run.Info, quality, TRUE);
    jpeg_start_compress(&run.Info, TRUE);
    while (run.Info.next_scanline < run.Info.image_height) {
        JSAMPROW row = const_cast<uchar*>(rgb.constScanLine(int(run.Info.next_scanline)));
        jpeg_write_scanlines(&run.Info, &row, 1);
    }
    jpeg_finish_compress(&run.Info);
    return true;
}

} // namespace

QByteArray EncodeJpeg(const QImage& image, int quality)
{
    if (image.isNull())
        return {};
    QImage rgb = image;
    if (rgb.hasAlphaChannel()) {  // transparent parts over white, as a page shows them
        const QImage argb = rgb.convertToFormat(QImage::Format_ARGB32);
        QImage flat(rgb.size(), QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            auto* out = reinterpret_cast<QRgb*>(flat.scanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                const int a = qAlpha(in[x]);
                // e.g. red 0 at alpha 128 gives (0 + 255 * 127) / 255 = 127.
                out[x] = qRgb((qRed(in[x]) * a + 255 * (255 - a)) / 255, (qGreen(in[x]) * a + 255 * (255 - a)) / 255,
                              (qBlue(in[x]) * a + 255 * (255 - a)) / 255);
            }
        }
        rgb = flat;
    }
    // RGB888 gives three bytes per pixel per scanline, as WriteJpeg declares.
    rgb = rgb.convertToFormat(QImage::Format_RGB888);
    TJpegWrite run;
    if (!WriteJpeg(run, rgb, std::clamp(quality, 1, 100)))
        return {};
    // Copied out before run's destructor frees the libjpeg buffer.
    return QByteArray(reinterpret_cast<const char*>(run.Buffer), qsizetype(run.Size));
}

QImage MakeThumbnail(const QImage& picture)
{
    if (picture.isNull())
        return {};
    // Squeezed to 32x32 regardless of aspect ratio.
    return picture.convertToFormat(QImage::Format_RGB32)
        .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString TLoaded::SizeText() const
{
    switch (Status) {
    case Loaded: return QStringLiteral("%1 x %2").arg(Size.width()).arg(Size.height());
    case LoadError: return QCoreApplication::translate("CoverPicture", "Load Error!");
    case NotFound: return QCoreApplication::translate("CoverPicture", "File not found");
    case NoFile: break;
    }
    // NoFile, the default, gives an empty text.
    return {};
}

TLoaded Load(const QString& fileName, qint64 maxPixels)
{
    TLoaded result;
    if (fileName.isEmpty())
        return result;
    const QFileInfo info(fileName);
    // A missing path or one that is not a regular file is NotFound; from here on every failure is
    // LoadError.
    if (!info.isFile()) {
        result.Status = TLoaded::NotFound;
        return result;
    }
    result.Status = TLoaded::LoadError;
    QFile file(fileName);
    if (info.size() > MaxFileSize || !file.open(QIODevice::ReadOnly))
        return result;
    // Reading one byte over the limit catches a file that grew past MaxFileSize after its size was
    // checked.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize)
        return result;
    QSize size;
    QImage image;
    // The start-of-file signature, not the file name, picks the JPEG path.
    if (IsJpeg(bytes)) {
        image = DecodeJpeg(bytes, &size, maxPixels);
    } else {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        size = reader.size();
        const qint64 pixels = qint64(size.width()) * size.height();
        // Over MaxPixels is refused; over maxPixels decodes into a square of side sqrt(maxPixels),
        // e.g. maxPixels 1,000,000 gives side 1000, so 3000x2000 decodes at 1000x666.
        if (pixels > MaxPixels)
            return result;
        if (pixels > maxPixels) {
            const int side = int(std::sqrt(double(maxPixels)));
            reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
        }
        image = reader.read();
        // When the reader could not give a size before reading, the decoded image's size is used.
        if (!size.isValid())
            size = image.size();
    }
    if (image.isNull())
        return result;
    result.Status = TLoaded::Loaded;
    result.Image = image;
    result.Size = size;
    result.Thumbnail = MakeThumbnail(image);
    return result;
}

} // namespace CoverPicture
