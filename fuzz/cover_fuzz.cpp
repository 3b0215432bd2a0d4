// Fuzzes the cover picture reader: any bytes must give a picture within the
// size bounds or none, never a crash, a hang or an unbounded allocation; a
// picture read is written again as JPEG and reads back at its size.

#include "editors/cCoverPicture.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const qint64 limit : {CoverPicture::MaxDecodedPixels, qint64(64 * 64)}) {
        QSize full;
        const QImage image = CoverPicture::DecodeJpeg(bytes, &full, limit);
        if (image.isNull())
            continue;
        // A picture shown is never larger than the bound, nor than the picture itself.
        if (qint64(image.width()) * image.height() > limit || image.width() > full.width() ||
            image.height() > full.height())
            std::abort();
        if (CoverPicture::MakeThumbnail(image).size() != QSize(32, 32))
            std::abort();
        // What was read can be written again (the pocket catalogue's covers) and reads back alike.
        if (limit == 64 * 64) {
            const QByteArray again = CoverPicture::EncodeJpeg(image);
            if (again.isEmpty() || CoverPicture::DecodeJpeg(again, nullptr, limit).size() != image.size())
                std::abort();
        }
    }
    return 0;
}
