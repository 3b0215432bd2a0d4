/*
 * Resizes a picture label to the size FitImageSize gives for its pixmap within a rectangle;
 * skipped when disabled, hidden, null or invalid.
 */
#include "shell/fGeneral.h"

#include "shell/cGeneral.h"

#include <QLabel>
#include <QPixmap>

void FitImage(QLabel* image, const QRect& rectangle, bool enabled)
{
    if (!enabled || !image || !image->isVisible())
        return;
    const QPixmap picture = image->pixmap();
    const QSize size = FitImageSize(picture.size(), rectangle.size());
    if (!size.isValid())
        return;
    image->resize(size);
}
