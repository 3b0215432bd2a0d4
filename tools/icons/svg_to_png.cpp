// Draws the program's SVG icon as PNG files at the hicolor theme's fixed
// sizes, for desktops and file managers that show no SVG:
//   svg_to_png ICON.svg OUTDIR NAME 16 22 ... 256  ->  OUTDIR/NxN/apps/NAME.png

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: svg_to_png ICON.svg OUTDIR NAME SIZE...\n");
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        QImageReader reader(svg, "svg");
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        if (size <= 0 || image.isNull()) {
            std::fprintf(stderr, "svg_to_png: cannot draw %s at %s px: %s\n", argv[1], argv[i],
                         qPrintable(reader.errorString()));
            return 1;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
        if (!QDir().mkpath(folder) || !image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"))) {
            std::fprintf(stderr, "svg_to_png: cannot write into %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
