#include "shell/fListViews.h"

#include <QApplication>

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
