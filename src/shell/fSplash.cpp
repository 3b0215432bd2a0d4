/*
 * Builds the borderless splash window: a fixed-size widget with a translucent background whose
 * only content is a label holding a pixmap painted in code by Logo. The constructor sizes the
 * window and centres it on the primary screen's available area; ShowNow puts it up and flushes its
 * painting so it appears before the main event loop runs. Logo draws onto a transparent pixmap, so
 * everything outside the rounded card stays see-through.
 */
#include "shell/fSplash.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QVBoxLayout>

TfmSplash::TfmSplash(const QString& version, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("fmSplash"));
    setAttribute(Qt::WA_TranslucentBackground);
    // With no system background, the corners outside the rounded card show what lies behind the
    // window.
    setAttribute(Qt::WA_NoSystemBackground);
    setFixedSize(328, 330);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    imLogo = new QLabel(this);
    imLogo->setObjectName(QStringLiteral("imLogo"));
    imLogo->setAlignment(Qt::AlignCenter);
    imLogo->setAttribute(Qt::WA_TranslucentBackground);
    // The logo is painted at the widget's own fixed size, so picture and window match exactly.
    imLogo->setPixmap(Logo(size(), version));
    layout->addWidget(imLogo);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfmSplash::ShowNow()
{
    show();
    raise();
    repaint();
    // repaint paints at once; processEvents then lets the window system show it while keys and
    // clicks still wait.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QPixmap TfmSplash::Logo(const QSize& size, const QString& version)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Inset by 4 on each side, so the 2-pixel border pen, half of which lies outside the edge, is
    // not clipped. At 328 by 330 the card runs from 4 to 324 across and 4 to 326 down.
    const QRectF card = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(4, 4, -4, -4);

    // A rounded card in deep blue.
    QLinearGradient back(card.topLeft(), card.bottomLeft());
    back.setColorAt(0, QColor(0x24, 0x3B, 0x62));
    back.setColorAt(1, QColor(0x10, 0x1C, 0x33));
    p.setPen(QPen(QColor(0x5A, 0x7C, 0xB0), 2));
    p.setBrush(back);
    p.drawRoundedRect(card, 18, 18);

    // A disc with a note on it.
    const QPointF centre(card.center().x(), card.top() + 120);
    // With the card top at 4, the disc centre is at y 124 and the radius of 78 spans y 46 to 202,
    // clear of the name box that starts at y 226.
    const qreal r = 78;
    QRadialGradient shine(centre - QPointF(r / 3, r / 3), r * 1.4);
    shine.setColorAt(0, QColor(0xF2, 0xF5, 0xFA));
    shine.setColorAt(0.5, QColor(0xB9, 0xC6, 0xDA));
    shine.setColorAt(1, QColor(0x7D, 0x8F, 0xAD));
    p.setPen(QPen(QColor(0x0B, 0x14, 0x26), 2));
    p.setBrush(shine);
    p.drawEllipse(centre, r, r);
    p.setBrush(QColor(0x10, 0x1C, 0x33));
    p.drawEllipse(centre, 13, 13);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: this arc starts at 100 degrees and sweeps 70, at
    // radius 66; the next one sits at radius 54, from 280 degrees over 60.
    p.drawArc(QRectF(centre - QPointF(r - 12, r - 12), QSizeF(2 * (r - 12), 2 * (r - 12))), 100 * 16, 70 * 16);
    p.drawArc(QRectF(centre - QPointF(r - 24, r - 24), QSizeF(2 * (r - 24), 2 * (r - 24))), 280 * 16, 60 * 16);

    const QColor gold(0xE8, 0xB8, 0x4A);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    // For r = 78 the head sits about 48 pixels right of and 43 below the disc centre; the stem
    // rises 78 pixels above it.
    const QPointF head = centre + QPointF(r * 0.62, r * 0.55);
    // save and restore keep the translation and rotation to the head ellipse alone.
    p.save();
    p.translate(head);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 17, 12);
    p.restore();
    p.drawRect(QRectF(head.x() + 11, head.y() - 78, 6, 78));
    QPainterPath flag;
    flag.moveTo(head.x() + 17, head.y() - 78);
    flag.cubicTo(head.x() + 40, head.y() - 66, head.x() + 44, head.y() - 50, head.x() + 34, head.y() - 34);
    flag.cubicTo(head.x() + 38, head.y() - 52, head.x() + 28, head.y() - 60, head.x() + 17, head.y() - 62);
    flag.closeSubpath();
    p.drawPath(flag);

    // The name and the version.
    QFont font = QApplication::font();
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    const QRectF nameBox(card.left(), card.top() + 222, card.width(), 40);
    p.drawText(nameBox, Qt::AlignCenter, QStringLiteral("Music Almanac"));
    font.setPixelSize(14);
    font.setBold(false);
    p.setFont(font);
    p.setPen(QColor(0xB9, 0xC6, 0xDA));
    const QString line = version.isEmpty() ? tr("Your music, catalogued") : tr("Version %1").arg(version);
    p.drawText(QRectF(card.left(), nameBox.bottom() + 4, card.width(), 22), Qt::AlignCenter, line);
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(0x7D, 0x8F, 0xAD));
    p.drawText(QRectF(card.left(), card.bottom() - 30, card.width(), 20), Qt::AlignCenter,
               tr("Loading the collection..."));
    return pm;
}
