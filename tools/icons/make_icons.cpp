// Draws the explorer's image lists and writes them as PNG files with the
// Qt resource file that lists them:
//   images/small/N.png   16 x 16, the small image list (tree, details view, sort markers)
//   images/large/N.png   32 x 32, the large image list (icon view)
//   images/state/N.png    9 x 16, the tree's state images (1 in the collection, 2 not)
// Run it again after a change of the artwork:
//   cmake --build build --target almanac_make_icons && build/tools/icons/almanac_make_icons src/explorer

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <cstdio>

namespace {

// The application's pictures, drawn at the size asked for.
QPixmap DrawImage(int index, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const auto folder = [&](QColor c, bool open) {
        p.setPen(QPen(c.darker(150), s / 16));
        p.setBrush(c);
        QPainterPath path;
        path.moveTo(s * 0.06, s * 0.25);
        path.lineTo(s * 0.40, s * 0.25);
        path.lineTo(s * 0.48, s * 0.34);
        path.lineTo(s * 0.94, s * 0.34);
        path.lineTo(s * 0.94, s * 0.84);
        path.lineTo(s * 0.06, s * 0.84);
        path.closeSubpath();
        p.drawPath(path);
        if (open) {
            p.setBrush(c.lighter(125));
            p.drawPolygon(QPolygonF({QPointF(s * 0.2, s * 0.48), QPointF(s * 1.0, s * 0.48), QPointF(s * 0.86, s * 0.84),
                                     QPointF(s * 0.06, s * 0.84)}));
        }
    };
    const auto disc = [&](QColor c) {
        p.setPen(QPen(c.darker(160), s / 16));
        QRadialGradient g(s * 0.4, s * 0.4, s * 0.55);
        g.setColorAt(0, c.lighter(170));
        g.setColorAt(1, c);
        p.setBrush(g);
        p.drawEllipse(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88));
        p.setBrush(QColor(Qt::white));
        p.drawEllipse(QRectF(s * 0.40, s * 0.40, s * 0.20, s * 0.20));
    };
    const auto note = [&](QColor c, qreal scale) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QRectF(s * 0.22, s * (0.62 + (1 - scale) * 0.1), s * 0.30 * scale, s * 0.24 * scale));
        p.fillRect(QRectF(s * (0.22 + 0.30 * scale) - s / 10, s * 0.14, s / 10, s * 0.6), c);
        p.fillRect(QRectF(s * (0.22 + 0.30 * scale) - s / 10, s * 0.14, s * 0.3, s / 10), c);
    };
    switch (index) {
    case 0:
    case 1: {  // sort markers
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x40, 0x40, 0x40));
        const qreal top = s * 0.35, bottom = s * 0.65;
        p.drawPolygon(index == 0 ? QPolygonF({QPointF(s / 2, top), QPointF(s * 0.25, bottom), QPointF(s * 0.75, bottom)})
                                 : QPolygonF({QPointF(s / 2, bottom), QPointF(s * 0.25, top), QPointF(s * 0.75, top)}));
        break;
    }
    case 2:
    case 3: folder(QColor(0xE8, 0xB8, 0x4A), index == 3); break;
    case 4: {  // the collection
        p.setPen(QPen(QColor(0x35, 0x5E, 0x9A), s / 16));
        p.setBrush(QColor(0x6A, 0x9B, 0xD8));
        p.drawRoundedRect(QRectF(s * 0.1, s * 0.12, s * 0.8, s * 0.76), s * 0.12, s * 0.12);
        p.setBrush(QColor(Qt::white));
        p.drawEllipse(QRectF(s * 0.3, s * 0.3, s * 0.4, s * 0.4));
        break;
    }
    case 5:
    case 6: folder(QColor(0xB0, 0xB0, 0xB0), index == 6); break;
    case 7:
    case 8: {  // header: a group of tracks
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5B, 0x8C, 0x5A));
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(QRectF(s * 0.12, s * (0.18 + i * 0.24), s * 0.76, s * 0.16), s * 0.04, s * 0.04);
        break;
    }
    case 9:
    case 10: note(QColor(0x2F, 0x5F, 0xA8), 1.0); break;
    case 11:
    case 12: note(QColor(0x7A, 0x7A, 0xC8), 0.8); break;
    default: {  // album formats, four numbers each from 13 on
        const auto record = [&](QColor label, qreal scale) {
            const qreal d = s * 0.9 * scale, o = (s - d) / 2;
            p.setPen(QPen(QColor(0x10, 0x10, 0x10), s / 16));
            p.setBrush(QColor(0x26, 0x26, 0x2A));
            p.drawEllipse(QRectF(o, o, d, d));
            p.setPen(QPen(QColor(0x55, 0x55, 0x5C), s / 32));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(o + d * 0.14, o + d * 0.14, d * 0.72, d * 0.72));
            p.setPen(Qt::NoPen);
            p.setBrush(label);
            p.drawEllipse(QRectF(o + d * 0.32, o + d * 0.32, d * 0.36, d * 0.36));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(s / 2, s / 2), s / 24, s / 24);
        };
        const auto cassette = [&](QColor body, qreal height) {
            const qreal top = (s - s * height) / 2;
            p.setPen(QPen(body.darker(170), s / 16));
            p.setBrush(body);
            p.drawRoundedRect(QRectF(s * 0.06, top, s * 0.88, s * height), s * 0.08, s * 0.08);
            p.setBrush(QColor(0xF0, 0xEC, 0xE0));
            p.setPen(Qt::NoPen);
            p.drawRect(QRectF(s * 0.18, top + s * height * 0.2, s * 0.64, s * height * 0.42));
            p.setBrush(body.darker(200));
            p.drawEllipse(QPointF(s * 0.36, top + s * height * 0.41), s * 0.07, s * 0.07);
            p.drawEllipse(QPointF(s * 0.64, top + s * height * 0.41), s * 0.07, s * 0.07);
        };
        switch (13 + (index - 13) / 4 * 4) {
        case 13: disc(QColor(0x8E, 0x9E, 0xB8)); break;                        // CD
        case 17: disc(QColor(0x6A, 0x8C, 0xC8)); break;                        // CD-ROM
        case 21: {                                                             // CD single
            p.translate(s * 0.15, s * 0.15);
            p.scale(0.7, 0.7);
            disc(QColor(0x8E, 0x9E, 0xB8));
            break;
        }
        case 25: cassette(QColor(0x4A, 0x4A, 0x52), 0.5); break;               // DAT
        case 29: cassette(QColor(0x5A, 0x7A, 0x9A), 0.62); break;              // DCC
        case 33: disc(QColor(0xC8, 0xA8, 0x5A)); break;                        // DVD
        case 37: cassette(QColor(0xC8, 0x7A, 0x3A), 0.62); break;              // MC
        case 41: {                                                             // MiniDisc
            p.setPen(QPen(QColor(0x30, 0x50, 0x80), s / 16));
            p.setBrush(QColor(0x5A, 0x86, 0xC8));
            p.drawRoundedRect(QRectF(s * 0.12, s * 0.1, s * 0.76, s * 0.8), s * 0.06, s * 0.06);
            p.setBrush(QColor(0xC8, 0xD2, 0xDE));
            p.drawRect(QRectF(s * 0.3, s * 0.1, s * 0.4, s * 0.3));
            break;
        }
        case 45: cassette(QColor(0x30, 0x30, 0x34), 0.56); break;              // video
        case 49: record(QColor(0xC8, 0x3A, 0x3A), 1.0); break;                 // LP
        case 53: record(QColor(0x3A, 0x6A, 0xC8), 0.86); break;                // 10-inch
        case 57: record(QColor(0xE8, 0xB8, 0x4A), 0.72); break;                // 7-inch
        default: {                                                             // MP3
            p.setPen(QPen(QColor(0x70, 0x70, 0x70), s / 16));
            p.setBrush(Qt::white);
            p.drawPolygon(QPolygonF({QPointF(s * 0.18, s * 0.06), QPointF(s * 0.62, s * 0.06), QPointF(s * 0.84, s * 0.28),
                                     QPointF(s * 0.84, s * 0.94), QPointF(s * 0.18, s * 0.94)}));
            p.scale(0.8, 0.8);
            p.translate(s * 0.14, s * 0.12);
            note(QColor(0x2F, 0x5F, 0xA8), 0.9);
            break;
        }
        }
        break;
    }
    }
    return pm;
}


// The in-collection marks: a green tick, or an empty grey box.
QPixmap DrawState(int index)
{
    QPixmap pm(9, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (index == 1) {
        p.setPen(QPen(QColor(0x2E, 0x8B, 0x3E), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(1.2, 8.5), QPointF(3.5, 11.2), QPointF(7.8, 4.8)}));
    } else {
        p.setPen(QPen(QColor(0x9A, 0x9A, 0x9A), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, 4.5, 6, 6));
    }
    return pm;
}

// The small image drawn for a number of the large list: the large list has
// its own numbering (folder 0, collection 1, header 2, track 3, sub-track 4,
// the album formats from 5 on in steps of 2).
int SmallOfLarge(int large)
{
    static const int first[] = {2, 4, 7, 9, 11};
    if (large < 5)
        return first[large];
    return 13 + 4 * ((large - 5) / 2);
}

constexpr int SmallCount = 65;  // 0 .. 64: sort markers to the last album format
constexpr int LargeCount = 31;  // 0 .. 30

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: almanac_make_icons FOLDER\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QStringList files;
    const auto save = [&](const QPixmap& pm, const QString& name) {
        out.mkpath(QFileInfo(name).path());
        if (!pm.save(out.filePath(name), "PNG"))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
        files << name;
    };
    for (int i = 0; i < SmallCount; ++i)
        save(DrawImage(i, 16), QStringLiteral("images/small/%1.png").arg(i));
    for (int i = 0; i < LargeCount; ++i)
        save(DrawImage(SmallOfLarge(i), 32), QStringLiteral("images/large/%1.png").arg(i));
    for (int i = 1; i <= 2; ++i)
        save(DrawState(i), QStringLiteral("images/state/%1.png").arg(i));

    QFile qrc(out.filePath(QStringLiteral("fMainImages.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream s(&qrc);
    s << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/explorer\">\n";
    for (const QString& f : files)
        s << "  <file>" << f << "</file>\n";
    s << "</qresource>\n</RCC>\n";
    return 0;
}
