// Fuzzes the report's picture reader (covers in the album report): any bytes
// give a picture of exactly twice the box or none, never a crash, a hang or an
// unbounded allocation.

#include "engines/cReportPage.h"

#include <QGuiApplication>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "picture_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QImage image = ReportPictureFromBytes(bytes, QSize(105, 105));
    if (!image.isNull() && image.size() != QSize(210, 210))
        std::abort();
    return 0;
}
