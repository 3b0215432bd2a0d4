#pragma once
// Cover pictures: reading a picture file for display and making the album's
// 32 x 32 thumbnail of it. JPEG goes through libjpeg, everything else through
// Qt's image readers. Picture files come from anywhere, so reading is
// bounded: a corrupt or truncated file is an error, a huge one is decoded at
// a reduced scale.

#include <QImage>
#include <QString>

namespace CoverPicture {

// Files larger than this are not read.
constexpr qint64 MaxFileSize = qint64(64) << 20;
// A picture of more pixels is decoded at 1/2, 1/4 or 1/8 of its size.
constexpr qint64 MaxDecodedPixels = qint64(4096) * 4096;
// A picture of more pixels than this is refused even at 1/8.
constexpr qint64 MaxPixels = MaxDecodedPixels * 64;
// The memory libjpeg may take for one picture.
constexpr long MaxDecoderMemory = 256L << 20;

// A JPEG picture of bytes; a null image when the bytes are no complete
// picture. fullSize receives the picture's own size (the image may be
// smaller: reduced until it has at most maxPixels).
QImage DecodeJpeg(const QByteArray& bytes, QSize* fullSize = nullptr, qint64 maxPixels = MaxDecodedPixels);

// A baseline JPEG file of image (quality 1 .. 100); empty for a null image.
QByteArray EncodeJpeg(const QImage& image, int quality = 82);

// The album's thumbnail: the whole picture drawn into 32 x 32 pixels; null
// for a null picture.
QImage MakeThumbnail(const QImage& picture);

struct TLoaded
{
    enum TStatus { NoFile, NotFound, LoadError, Loaded };
    TStatus Status = NoFile;
    QImage Image;     // what is shown, possibly reduced
    QSize Size;       // the picture's own size
    QImage Thumbnail; // 32 x 32, null unless loaded

    // What the size box shows: "%d x %d", "Load Error!", "File not found" or nothing.
    QString SizeText() const;
};

// Reads the picture file fileName (a full name; empty for none), reduced
// to about maxPixels when it has more.
TLoaded Load(const QString& fileName, qint64 maxPixels = MaxDecodedPixels);

} // namespace CoverPicture
