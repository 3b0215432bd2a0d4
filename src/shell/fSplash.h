#pragma once
// TfmSplash: the picture shown while the main window is made and the
// collection opened. A window without border or caption, 328 by 330 pixels,
// centred on the screen; only the picture (imLogo) shows.

#include <QWidget>

class QLabel;

class TfmSplash : public QWidget
{
    Q_OBJECT
public:
    explicit TfmSplash(const QString& version, QWidget* parent = nullptr);

    // Shows the window and paints it at once, before the event loop runs.
    void ShowNow();

    QLabel* imLogo = nullptr;

    // The logo at size, drawn for this program.
    static QPixmap Logo(const QSize& size, const QString& version);
};
