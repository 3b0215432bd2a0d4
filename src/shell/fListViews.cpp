#include "shell/fListViews.h"

#include <QApplication>
#include <QPainter>

void TTypeAhead::Search(QAbstractItemView& view, const QString& search)
{
    if (search.isEmpty() || !Finder)
        return;
    if (!FLastKey.isValid() || FLastKey.elapsed() > QApplication::keyboardInputInterval())
        FTyped.clear();
    FLastKey.start();
    FTyped += search;
    const int row = Finder(FTyped);
    if (row >= 0 && view.model()) {
        const QModelIndex index = view.model()->index(row, 0);
        view.setCurrentIndex(index);
        view.scrollTo(index);
    }
}

void PaintEmptyHint(QAbstractItemView& view, const QString& hint)
{
    if (hint.isEmpty() || !view.model() || view.model()->rowCount() > 0)
        return;
    QPainter painter(view.viewport());
    painter.setPen(view.palette().color(QPalette::PlaceholderText));
    const int margin = view.fontMetrics().height();
    painter.drawText(view.viewport()->rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, hint);
}
