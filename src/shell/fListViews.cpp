/*
 * Helpers shared by the list views: a type-ahead that joins quickly typed keys into one prefix and
 * asks Finder for its row, column widths shared out to fit the viewport, columns widened to their
 * captions, and a hint painted over an empty view.
 */
#include "shell/fListViews.h"

#include <QHeaderView>
#include <algorithm>
#include <climits>

#include <QApplication>
#include <QPainter>

void TTypeAhead::Search(QAbstractItemView& view, const QString& search)
{
    if (search.isEmpty() || !Finder)
        return;
    // The first key, or one after a pause longer than the platform's keyboard input interval,
    // starts a new prefix.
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

std::vector<int> ShareColumnWidths(const std::vector<int>& wanted, int room)
{
    std::vector<int> sorted(wanted);
    std::sort(sorted.begin(), sorted.end());
    int cap = INT_MAX;
    int left = std::max(0, room);
    // Sorted ascending, each width is compared to an even share of the room still left, and the
    // first that exceeds it sets the cap. E.g. wanted 50, 300, 200 with room 400: 50 fits a share
    // of 133, leaving 350; 200 exceeds 175, so the result is 50, 175, 175. If all fit, the cap
    // stays INT_MAX.
    for (size_t i = 0; i < sorted.size(); ++i) {
        const int share = left / int(sorted.size() - i);
        if (sorted[i] > share) {
            cap = share;
            break;
        }
        left -= sorted[i];
    }
    std::vector<int> widths;
    for (int w : wanted)
        widths.push_back(std::min(w, cap));
    return widths;
}

void FitColumnsToContents(QTreeView& view)
{
    QHeaderView* header = view.header();
    const int columns = header->count();
    std::vector<int> wanted;
    for (int c = 0; c < columns; ++c) {
        if (header->isSectionHidden(c)) {
            wanted.push_back(0);
            continue;
        }
        view.resizeColumnToContents(c);
        wanted.push_back(std::max(view.columnWidth(c), header->sectionSizeHint(c)));
    }
    const std::vector<int> widths = ShareColumnWidths(wanted, view.viewport()->width());
    for (int c = 0; c < columns; ++c)
        if (!header->isSectionHidden(c))
            view.setColumnWidth(c, std::max(widths[size_t(c)], header->minimumSectionSize()));
}

void WidenColumnsToCaptions(QTreeView& view)
{
    QHeaderView* header = view.header();
    for (int c = 0; c < header->count(); ++c)
        header->resizeSection(c, std::max(header->sectionSize(c), header->sectionSizeHint(c)));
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
