// Draws the explorer's image lists and writes them as PNG files with the
// Qt resource file that lists them:
//   images/small/N.png   16 x 16, the small image list (tree, details view, sort markers)
//   images/large/N.png   32 x 32, the large image list (icon view)
//   images/state/N.png    9 x 16, the tree's state images (1 in the collection, 2 not)
//   images/tool/N.png    16 x 16, the tool bar image list (actions, menus, tool buttons)
//   images/logo.png      56 x 56, the logo of the tool area (logo-large.png 112 x 112, the About box)
// Run it again after a change of the artwork:
//   cmake --build build --target almanac_make_icons && build/tools/icons/almanac_make_icons src/explorer

#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace {

// The application's pictures, drawn at the size asked for.
QPixmap DrawImage(int index, int size)
{
    // Each picture is drawn on a transparent square pixmap, so one drawing serves both the
    // 16-pixel small list and the 32-pixel large list.
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate below is a fraction of s, so the same shape scales with the size. At 16
    // pixels the pen width s / 16 is 1 pixel; at 32 pixels it is 2.
    const qreal s = size;
    // Draws a folder with its tab at the upper left. The open form adds a lighter front flap that
    // leans right and reaches the right edge at s * 1.0, past the body's right side at 0.94.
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
    // The gradient's centre sits above and left of the disc's centre at 0.5, which gives a
    // highlight toward the upper left. The white spot in the middle is the hole.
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
    // scale shrinks the note head and moves it down by (1 - scale) * 0.1 * s. The stem and flag
    // follow the head's right edge. At 16 pixels with scale 0.8 the head is 3.84 wide at y 10.24,
    // and the stem starts at x 5.76.
    const auto note = [&](QColor c, qreal scale) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // With scale 1 at 16 pixels the head spans x 3.52 to 8.32. The stem, s / 10 = 1.6 wide,
        // then ends exactly at the head's right edge, at 8.32.
        p.drawEllipse(QRectF(s * 0.22, s * (0.62 + (1 - scale) * 0.1), s * 0.30 * scale, s * 0.24 * scale));
        p.fillRect(QRectF(s * (0.22 + 0.30 * scale) - s / 10, s * 0.14, s / 10, s * 0.6), c);
        p.fillRect(QRectF(s * (0.22 + 0.30 * scale) - s / 10, s * 0.14, s * 0.3, s / 10), c);
    };
    // Numbers come in pairs (2/3, 5/6, 7/8, 9/10, 11/12) and album formats in fours. The two
    // members of a pair draw the same picture, except that the second folder of a pair is drawn
    // open.
    switch (index) {
    case 0:
    case 1: {  // sort markers
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x40, 0x40, 0x40));
        // Number 0 is the triangle pointing up (apex at top) and number 1 the one pointing down.
        // Both sit in the middle 30 percent of the height.
        const qreal top = s * 0.35, bottom = s * 0.65;
        p.drawPolygon(index == 0 ? QPolygonF({QPointF(s / 2, top), QPointF(s * 0.25, bottom), QPointF(s * 0.75, bottom)})
                                 : QPolygonF({QPointF(s / 2, bottom), QPointF(s * 0.25, top), QPointF(s * 0.75, top)}));
        break;
    }
    case 2:
    // Number 2 is the closed gold folder and number 3 the open one.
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
    // Numbers 5 and 6 are the same folder shape in grey.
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
    // Every number from 13 on ends here, including numbers past the last listed format.
    default: {  // album formats, four numbers each from 13 on
        // Draws a black record whose diameter is 0.9 * s * scale, centred in the square. At 16
        // pixels with scale 0.72: d = 10.368 and o = 2.816. The groove ring, label and white
        // spindle hole are placed as fractions of d.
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
        // height is the cassette's share of the square's height, centred vertically. At 32 pixels
        // with height 0.5: top = 8 and the body is 16 tall. The window and the two hubs are placed
        // as fractions of that height.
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
        // The expression rounds the number down to the first of its group of four, with integer
        // division. Index 19 gives (19 - 13) / 4 = 1, so 13 + 4 = 17, the CD-ROM. Indexes 61 to 64
        // give 61, which has no case and draws the MP3 picture.
        switch (13 + (index - 13) / 4 * 4) {
        case 13: disc(QColor(0x8E, 0x9E, 0xB8)); break;                        // CD
        case 17: disc(QColor(0x6A, 0x8C, 0xC8)); break;                        // CD-ROM
        case 21: {                                                             // CD single
            // The translation comes first and then the scale. The disc's box from 0.06 to 0.94
            // therefore lands at 0.192 to 0.808 of the square, centred at 0.5, and its pen shrinks
            // with it.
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
            // Because the scale is set before the translation, the translation is itself scaled by
            // 0.8. The note is therefore shifted by 0.112 s and 0.096 s and drawn at 80 percent
            // over the page.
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
    // The state image is 9 wide and 16 tall. Each mark is drawn in fixed pixel coordinates, near
    // the vertical middle.
    QPixmap pm(9, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Only number 1 draws the green tick; every other number, 2 as main asks for, draws the empty
    // box.
    if (index == 1) {
        p.setPen(QPen(QColor(0x2E, 0x8B, 0x3E), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(1.2, 8.5), QPointF(3.5, 11.2), QPointF(7.8, 4.8)}));
    } else {
        p.setPen(QPen(QColor(0x9A, 0x9A, 0x9A), 1));
        p.setBrush(Qt::NoBrush);
        // The half-pixel origin puts the 1-pixel pen on pixel centres, so the box edges stay sharp
        // under antialiasing.
        p.drawRect(QRectF(1.5, 4.5, 6, 6));
    }
    return pm;
}

// The small image drawn for a number of the large list: the large list has
// its own numbering (folder 0, collection 1, header 2, track 3, sub-track 4,
// the album formats from 5 on in steps of 2).
int SmallOfLarge(int large)
{
    // Large numbers 0 to 4 map to small numbers 2, 4, 7, 9 and 11: the closed folder, collection,
    // header and the two notes. These are the first of each pair, so large folders are drawn
    // closed. The function expects a large number from 0 on.
    static const int first[] = {2, 4, 7, 9, 11};
    if (large < 5)
        return first[large];
    // Two large numbers share each album format: large 5 and 6 give 13, and 7 and 8 give 17. Large
    // 30 gives 13 + 4 * 12 = 61, the MP3 picture.
    return 13 + 4 * ((large - 5) / 2);
}


// The tool bar image list: the pictures of the actions, numbered as the
// action table numbers them.
QPixmap DrawToolImage(int index)
{
    // The tool images have one fixed size, so the shapes below use pixel coordinates. Many of
    // these end in .5 so that 1-pixel lines fall on pixel centres.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x3A, 0x3F, 0x48), blue(0x2F, 0x6F, 0xC0), green(0x2E, 0x8B, 0x3E), red(0xC8, 0x3A, 0x3A),
        gold(0xE8, 0xB8, 0x4A), paper(0xFC, 0xFC, 0xF8), grey(0x8A, 0x90, 0x9A);
    // Draws a sheet whose top right corner is cut off by 35 percent of the sheet's width. With
    // width 9 the cut is 3.15 pixels along each edge.
    const auto page = [&](QRectF r, QColor fill = QColor(0xFC, 0xFC, 0xF8)) {
        p.setPen(QPen(grey.darker(130), 1));
        p.setBrush(fill);
        const qreal fold = r.width() * 0.35;
        p.drawPolygon(QPolygonF({r.topLeft(), QPointF(r.right() - fold, r.top()), QPointF(r.right(), r.top() + fold),
                                 r.bottomRight(), r.bottomLeft()}));
    };
    // Spreads count lines evenly from the rectangle's top to its bottom. The max(1, count - 1)
    // keeps a single line from dividing by zero and puts it at the top. With height 2 and count 2
    // the lines are at top and top + 2.
    const auto lines = [&](QRectF r, int count, QColor c) {
        p.setPen(QPen(c, 1));
        for (int i = 0; i < count; ++i) {
            const qreal y = r.top() + i * r.height() / std::max(1, count - 1);
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        }
    };
    const auto folder = [&](QColor c) {
        p.setPen(QPen(c.darker(150), 1));
        p.setBrush(c);
        QPainterPath path;
        path.moveTo(1.5, 3.5);
        path.lineTo(6, 3.5);
        path.lineTo(7.5, 5);
        path.lineTo(14.5, 5);
        path.lineTo(14.5, 13.5);
        path.lineTo(1.5, 13.5);
        path.closeSubpath();
        p.drawPath(path);
    };
    // The gradient is centred r / 3 up and left of the disc's centre, with radius 1.3 r. This
    // gives a highlight; the centre hole is r / 4 in the paper colour.
    const auto disc = [&](QPointF c, qreal r, QColor col) {
        p.setPen(QPen(col.darker(160), 1));
        QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.3);
        g.setColorAt(0, col.lighter(170));
        g.setColorAt(1, col);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        p.setBrush(paper);
        p.drawEllipse(c, r / 4, r / 4);
    };
    // Two note heads with stems, joined at the top by one beam.
    const auto note = [&](QColor c) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QRectF(3, 10, 5, 4));
        p.fillRect(QRectF(6.8, 2, 1.6, 10), c);
        p.fillRect(QRectF(6.8, 2, 5.5, 1.8), c);
        p.drawEllipse(QRectF(9, 8.5, 5, 4));
        p.fillRect(QRectF(12.8, 2, 1.6, 9), c);
    };
    // Two crossing 7-by-2 bars, centred on c.
    const auto plus = [&](QPointF c, QColor col) {
        p.setPen(QPen(col.darker(130), 0.8));
        p.setBrush(col);
        p.drawRect(QRectF(c.x() - 3.5, c.y() - 1, 7, 2));
        p.drawRect(QRectF(c.x() - 1, c.y() - 3.5, 2, 7));
    };
    // l runs from the tip back to the tail. Copies cut to 4 pixels and turned 40 degrees each way
    // from that backward direction give the two barbs at the tip. Qt measures angles
    // counterclockwise in degrees.
    const auto arrow = [&](QPointF from, QPointF to, QColor col) {
        p.setPen(QPen(col, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(from, to);
        const QLineF l(to, from);
        QLineF a = l, b = l;
        a.setLength(4);
        b.setLength(4);
        a.setAngle(l.angle() + 40);
        b.setAngle(l.angle() - 40);
        p.drawLine(a);
        p.drawLine(b);
    };
    const auto funnel = [&](QColor col) {
        p.setPen(QPen(col.darker(140), 1));
        p.setBrush(col);
        p.drawPolygon(QPolygonF({QPointF(1.5, 2.5), QPointF(14.5, 2.5), QPointF(9.5, 8.5), QPointF(9.5, 13.5),
                                 QPointF(6.5, 14.5), QPointF(6.5, 8.5)}));
    };
    const auto printer = [&] {
        p.setPen(QPen(ink, 1));
        p.setBrush(paper);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(0xB8, 0xBE, 0xC8));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
        p.setBrush(paper);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawEllipse(QPointF(12.5, 8.5), 0.9, 0.9);
    };
    // The handle is drawn first. The lens, filled with a colour at alpha 220, then covers the
    // handle's inner end.
    const auto magnifier = [&](QPointF c, qreal r) {
        p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(r * 0.7, r * 0.7), c + QPointF(r * 1.7, r * 1.7));
        p.setPen(QPen(ink, 1.3));
        p.setBrush(QColor(0xD8, 0xE8, 0xF8, 220));
        p.drawEllipse(c, r, r);
    };
    // Draws up to a few characters in 6-pixel bold type, centred in the lower half of the image,
    // below the page's ruled lines.
    const auto letters = [&](const char* text, QColor col) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(6);
        f.setBold(true);
        p.setFont(f);
        p.setPen(col);
        p.drawText(QRectF(0, 8, 16, 8), Qt::AlignCenter, QString::fromLatin1(text));
    };
    // The numbers must match the action table's numbering. A number without a case gives a fully
    // transparent image.
    switch (index) {
    case 0: page(QRectF(3.5, 1.5, 9, 13)); plus(QPointF(11.5, 11.5), gold); break;  // new
    case 1:                                                                            // open
        folder(gold);
        p.setBrush(gold.lighter(125));
        p.drawPolygon(QPolygonF({QPointF(4, 7.5), QPointF(15.5, 7.5), QPointF(13, 13.5), QPointF(1.5, 13.5)}));
        break;
    case 2:  // save
        p.setPen(QPen(blue.darker(150), 1));
        p.setBrush(blue);
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
        p.setBrush(paper);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(QColor(0xD0, 0xD6, 0xDE));
        p.drawRect(QRectF(4.5, 9.5, 7, 5));
        break;
    case 3:  // add item
        disc(QPointF(7, 7), 6, QColor(0x8E, 0x9E, 0xB8));
        plus(QPointF(11.5, 11.5), green);
        break;
    case 4:  // edit item
        disc(QPointF(7, 7), 6, QColor(0x8E, 0x9E, 0xB8));
        p.setPen(QPen(QColor(0x8A, 0x5A, 0x1A), 1));
        p.setBrush(gold);
        p.drawPolygon(QPolygonF({QPointF(8, 14), QPointF(9, 11), QPointF(14, 6), QPointF(16, 8), QPointF(11, 13)}));
        break;
    case 5:  // duplicate item
        disc(QPointF(6, 6), 5, QColor(0xB0, 0xBA, 0xCA));
        disc(QPointF(10, 10), 5, QColor(0x8E, 0x9E, 0xB8));
        break;
    case 6:  // remove item
        disc(QPointF(7, 7), 6, QColor(0x8E, 0x9E, 0xB8));
        p.setPen(QPen(red, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9.5, 9.5), QPointF(14.5, 14.5));
        p.drawLine(QPointF(14.5, 9.5), QPointF(9.5, 14.5));
        break;
    case 7:  // lookup lists
        page(QRectF(2.5, 1.5, 11, 13));
        for (int i = 0; i < 4; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(blue);
            p.drawRect(QRectF(4, 4 + i * 2.6, 1.6, 1.6));
            p.setPen(QPen(ink, 1));
            p.drawLine(QPointF(6.5, 4.8 + i * 2.6), QPointF(11, 4.8 + i * 2.6));
        }
        break;
    case 8: folder(gold); break;  // folders
    case 9:                       // no folders
        folder(QColor(0xC8, 0xC8, 0xC8));
        p.setPen(QPen(red, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 14), QPointF(13, 3));
        break;
    case 10:  // up
        folder(gold);
        arrow(QPointF(8, 12.5), QPointF(8, 6), green.darker(110));
        break;
    case 11:  // icons
        p.setPen(QPen(blue.darker(140), 1));
        p.setBrush(blue.lighter(150));
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 2; ++y)
                p.drawRect(QRectF(2.5 + x * 6.5, 2.5 + y * 6.5, 4.5, 4.5));
        break;
    case 12:  // details
        for (int i = 0; i < 4; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(blue);
            p.drawRect(QRectF(1.5, 2.5 + i * 3.3, 2.5, 2));
            p.setPen(QPen(ink, 1));
            p.drawLine(QPointF(5.5, 3.5 + i * 3.3), QPointF(14.5, 3.5 + i * 3.3));
        }
        break;
    case 13:  // columns
        p.setPen(QPen(ink, 1));
        p.setBrush(paper);
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.fillRect(QRectF(2, 3, 12, 2.5), blue.lighter(140));
        p.drawLine(QPointF(6, 2.5), QPointF(6, 13.5));
        p.drawLine(QPointF(10.5, 2.5), QPointF(10.5, 13.5));
        break;
    case 14:  // sort order
        arrow(QPointF(4, 2), QPointF(4, 14), blue);
        p.setPen(QPen(ink, 1.4));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(8, 3.5 + i * 3), QPointF(9 + i * 1.8, 3.5 + i * 3));
        break;
    case 15: printer(); break;  // print
    case 16: funnel(blue.lighter(130)); break;  // set filter
    case 17:                                    // filter on/off
        funnel(gold);
        p.setPen(QPen(green, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(9.5, 12), QPointF(11.5, 14.3), QPointF(15, 9.5)}));
        break;
    case 18: page(QRectF(6.5, 1.5, 8, 13)); arrow(QPointF(1, 8), QPointF(9, 8), green); break;   // import
    case 19: page(QRectF(1.5, 1.5, 8, 13)); arrow(QPointF(6, 8), QPointF(15, 8), blue); break;   // export
    // The text-file picture: a ruled page with the letters TXT.
    case 20: page(QRectF(2.5, 1.5, 11, 13)); lines(QRectF(4.5, 4, 6, 2), 2, grey); letters("TXT", ink); break;
    // The same page, with markup brackets in blue.
    case 21: page(QRectF(2.5, 1.5, 11, 13)); lines(QRectF(4.5, 4, 6, 2), 2, grey); letters("</>", blue); break;
    case 22: {  // refresh
        p.setPen(QPen(green, 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt takes arc angles in sixteenths of a degree. The arc starts at 60 degrees and runs 250
        // degrees counterclockwise. The gap it leaves at the upper right is where the arrowhead
        // sits.
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 250 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawPolygon(QPolygonF({QPointF(9.5, 0.5), QPointF(14, 3), QPointF(9.5, 6.5)}));
        break;
    }
    case 23: {  // manual
        p.setPen(QPen(blue.darker(150), 1));
        p.setBrush(blue);
        p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1, 1);
        p.fillRect(QRectF(4.5, 1.5, 1, 13), blue.darker(150));
        QFont f(QStringLiteral("DejaVu Sans"));
        // The question mark is set in 10-pixel bold type, white on the blue cover, to the right of
        // the darker spine.
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(5, 1, 9, 14), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case 24: page(QRectF(1.5, 1.5, 10, 13)); lines(QRectF(3.5, 4.5, 6, 7), 4, grey); magnifier(QPointF(10, 9), 3.2); break;
    case 25: {  // statistics
        p.setPen(QPen(ink, 1));
        p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
        // Each bar rests on y 14, just above the axis, and rises by its height. The bars start at
        // x 2.5, 6.7 and 10.9, 4.2 apart.
        const QColor bars[] = {blue, green, gold};
        const qreal heights[] = {6, 11, 8};
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(bars[i].darker(140), 1));
            p.setBrush(bars[i]);
            p.drawRect(QRectF(2.5 + i * 4.2, 14 - heights[i], 3, heights[i]));
        }
        break;
    }
    case 26:  // show empty folders
        // Translations add up, so the second folder is drawn at (2 - 3, -1 + 3) = (-1, 2). The
        // grey folder sits behind at the upper right and the gold one in front at the lower left.
        p.translate(2, -1);
        folder(QColor(0xD8, 0xD8, 0xD8));
        p.translate(-3, 3);
        folder(gold);
        break;
    case 27: disc(QPointF(7, 7), 6, QColor(0x6A, 0x8C, 0xC8)); plus(QPointF(11.5, 11.5), green); break;  // add by scanning
    case 28: disc(QPointF(7, 9), 6, QColor(0x6A, 0x8C, 0xC8)); arrow(QPointF(12.5, 9), QPointF(12.5, 1.5), green); break;  // submit
    case 29: {  // settings
        p.setPen(QPen(grey.darker(140), 3, Qt::SolidLine, Qt::FlatCap));
        // Eight 3-pixel flat-capped lines run from the centre outward at 45-degree steps, 7.2
        // pixels long. The body circle drawn next covers their inner parts, so only the teeth
        // show.
        for (int i = 0; i < 8; ++i) {
            QLineF tooth(QPointF(8, 8), QPointF(8, 0.8));
            tooth.setAngle(90 + i * 45);
            p.drawLine(tooth);
        }
        p.setPen(QPen(grey.darker(140), 1));
        p.setBrush(grey.lighter(130));
        p.drawEllipse(QPointF(8, 8), 5, 5);
        p.setBrush(paper);
        p.drawEllipse(QPointF(8, 8), 2, 2);
        break;
    }
    case 30:  // batch scanning
        // The discs are drawn from back to front, so the one at the upper left, with i = 0, ends
        // on top. The discs further back are drawn lighter, up to lighter(120).
        for (int i = 2; i >= 0; --i)
            disc(QPointF(6 + i * 2, 6 + i * 2), 5, QColor(0x6A, 0x8C, 0xC8).lighter(100 + i * 10));
        break;
    case 31:  // start CD player
        disc(QPointF(7, 7), 6, QColor(0x8E, 0x9E, 0xB8));
        p.setPen(QPen(green.darker(140), 1));
        p.setBrush(green);
        p.drawPolygon(QPolygonF({QPointF(9, 8), QPointF(15.5, 11.5), QPointF(9, 15)}));
        break;
    case 32: disc(QPointF(8, 8), 7, QColor(0x8E, 0x9E, 0xB8)); break;  // album view
    case 33: note(blue); break;                                         // track view
    // After the folder, the note's fixed coordinates are scaled to 70 percent and offset by (2,
    // 3), so it fits inside the folder.
    case 34: folder(gold); p.translate(2, 3); p.scale(0.7, 0.7); note(blue); break;  // MP3 explorer
    case 35:  // play audio file
        note(blue.lighter(130));
        p.setPen(QPen(green.darker(140), 1));
        p.setBrush(green);
        p.drawPolygon(QPolygonF({QPointF(8, 7), QPointF(15.5, 11), QPointF(8, 15)}));
        break;
    case 36: page(QRectF(2.5, 1.5, 11, 13)); lines(QRectF(4.5, 4, 6, 2), 2, grey); letters("INI", ink); break;
    case 37: {  // the other catalogue
        p.setPen(QPen(QColor(0x6A, 0x4A, 0x8A), 1));
        p.setBrush(QColor(0xA8, 0x8A, 0xC8));
        p.drawRect(QRectF(2.5, 4, 11, 9));
        p.drawEllipse(QRectF(2.5, 11, 11, 4));
        p.setBrush(QColor(0xC8, 0xB0, 0xE0));
        p.drawEllipse(QRectF(2.5, 1.5, 11, 4));
        break;
    }
    // The searching-for-a-disc picture: a disc with a magnifier over its lower right.
    case 38: disc(QPointF(7, 7), 6, QColor(0x8E, 0x9E, 0xB8)); magnifier(QPointF(10.5, 10.5), 2.6); break;  // find CD
    case 39: {  // disc database service
        p.setPen(QPen(blue.darker(150), 1));
        QRadialGradient g(QPointF(6, 6), 9);
        g.setColorAt(0, blue.lighter(170));
        g.setColorAt(1, blue);
        p.setBrush(g);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setPen(QPen(QColor(255, 255, 255, 170), 1));
        p.setBrush(Qt::NoBrush);
        // A narrow white ellipse and a horizontal line over the blue ball form its meridian and
        // equator.
        p.drawEllipse(QRectF(5, 1.5, 6, 13));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        break;
    }
    default: break;
    }
    return pm;
}

// The logo of the tool area: the splash window's disc and note on a small card.
// Drawn for 56 pixels and scaled to size.
QPixmap DrawLogo(int size)
{
    // The logo is laid out on a 56-unit grid. The scale below maps it to the requested size: 112
    // pixels gives a factor of 2.
    const qreal s = 56;
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / s, size / s);
    // The card is inset by one unit, so its 1-unit border lies inside the pixmap.
    const QRectF card(1, 1, s - 2, s - 2);
    QLinearGradient back(card.topLeft(), card.bottomLeft());
    back.setColorAt(0, QColor(0x24, 0x3B, 0x62));
    back.setColorAt(1, QColor(0x10, 0x1C, 0x33));
    p.setPen(QPen(QColor(0x5A, 0x7C, 0xB0), 1));
    p.setBrush(back);
    p.drawRoundedRect(card, 8, 8);
    const QPointF centre(s / 2, s / 2);
    const qreal r = 19;
    // As with the disc pictures, the light centre of the gradient sits up and to the left of the
    // disc's centre.
    QRadialGradient shine(centre - QPointF(r / 3, r / 3), r * 1.4);
    shine.setColorAt(0, QColor(0xF2, 0xF5, 0xFA));
    shine.setColorAt(0.5, QColor(0xB9, 0xC6, 0xDA));
    shine.setColorAt(1, QColor(0x7D, 0x8F, 0xAD));
    p.setPen(QPen(QColor(0x0B, 0x14, 0x26), 1));
    p.setBrush(shine);
    p.drawEllipse(centre, r, r);
    p.setBrush(QColor(0x10, 0x1C, 0x33));
    p.drawEllipse(centre, 3.5, 3.5);
    const QColor gold(0xE8, 0xB8, 0x4A);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    // The note head sits 0.55 r right of and below the disc's centre, at (38.45, 38.45) on the
    // grid.
    const QPointF head = centre + QPointF(r * 0.55, r * 0.55);
    // save and restore confine the translation and the -20 degree turn to the tilted head. The
    // stem and flag after it use unrotated coordinates.
    p.save();
    p.translate(head);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 5, 3.6);
    p.restore();
    // The stem runs from 22 units above the head to 1 unit above it, along the head's right side.
    p.fillRect(QRectF(head.x() + 3.2, head.y() - 22, 2.2, 21), gold);
    QPainterPath flag;
    flag.moveTo(head.x() + 5.4, head.y() - 22);
    // Two cubic curves form the flag. The first runs from the stem top outward and down to a point
    // 9 right and 8 up of the head. The second curves back to the stem 16 up, and closing the path
    // joins it to the start.
    flag.cubicTo(head.x() + 12, head.y() - 18, head.x() + 13, head.y() - 13, head.x() + 9, head.y() - 8);
    flag.cubicTo(head.x() + 10, head.y() - 13, head.x() + 8, head.y() - 15, head.x() + 5.4, head.y() - 16);
    flag.closeSubpath();
    p.drawPath(flag);
    return pm;
}

// ToolCount covers the tool cases 0 to 39.
constexpr int ToolCount = 40;   // 0 .. 39
// SmallCount covers 13 plain numbers plus 13 album formats of four numbers each: 13 + 52 = 65.
constexpr int SmallCount = 65;  // 0 .. 64: sort markers to the last album format
// LargeCount is 31 because SmallOfLarge maps large 30 to small 61, the last album format.
constexpr int LargeCount = 31;  // 0 .. 30

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is chosen before the application object is created, so the tool runs
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: almanac_make_icons FOLDER\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QStringList files;
    // Each name is relative to the output folder, and the subfolder is created first. A failed
    // save is reported, but the name is still added to the resource list.
    const auto save = [&](const QPixmap& pm, const QString& name) {
        out.mkpath(QFileInfo(name).path());
        if (!pm.save(out.filePath(name), "PNG"))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
        files << name;
    };
    for (int i = 0; i < SmallCount; ++i)
        save(DrawImage(i, 16), QStringLiteral("images/small/%1.png").arg(i));
    // The large list reuses the small drawings at 32 pixels, through the large-to-small number
    // mapping.
    for (int i = 0; i < LargeCount; ++i)
        save(DrawImage(SmallOfLarge(i), 32), QStringLiteral("images/large/%1.png").arg(i));
    // Only state images 1 and 2 are written; there is no image for state 0.
    for (int i = 1; i <= 2; ++i)
        save(DrawState(i), QStringLiteral("images/state/%1.png").arg(i));
    for (int i = 0; i < ToolCount; ++i)
        save(DrawToolImage(i), QStringLiteral("images/tool/%1.png").arg(i));
    save(DrawLogo(56), QStringLiteral("images/logo.png"));
    save(DrawLogo(112), QStringLiteral("images/logo-large.png"));

    // The resource file is written after all the images and lists every name saved above. The
    // names are relative to the output folder, under the prefix /explorer, so a file is reached
    // as, for example, :/explorer/images/small/3.png.
    QFile qrc(out.filePath(QStringLiteral("fMainImages.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    // The stream is declared after the file, so it is destroyed first. Its remaining text is
    // flushed while the file is still open.
    QTextStream s(&qrc);
    s << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/explorer\">\n";
    for (const QString& f : files)
        s << "  <file>" << f << "</file>\n";
    s << "</qresource>\n</RCC>\n";
    return 0;
}
