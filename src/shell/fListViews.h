#pragma once
// The list controls of the explorer and the list editors: a details view and
// an icon view whose type-ahead goes to the view model instead of Qt's search
// of the captions.

#include <QElapsedTimer>
#include <QListView>
#include <QTableView>
#include <QTreeView>
#include <functional>
#include <vector>

// Type-ahead of the list: the keys typed in a quick series form one prefix,
// which the view model looks up (Finder answers its row, or -1).
class TTypeAhead
{
public:
    std::function<int(const QString&)> Finder;
    // Goes to the row of the prefix that search extends.
    void Search(QAbstractItemView& view, const QString& search);
    void Reset() { FTyped.clear(); }

private:
    QString FTyped;
    QElapsedTimer FLastKey;
};

// Paints hint in view's empty viewport (nothing when it has rows or no hint).
void PaintEmptyHint(QAbstractItemView& view, const QString& hint);

// The wanted widths reduced until together they take no more than room: the
// widest give way first, down to one width they share; widths that fit stay.
std::vector<int> ShareColumnWidths(const std::vector<int>& wanted, int room);
// Sizes every column of view to its texts, header included; when they do not
// all fit its viewport, the widest give way as ShareColumnWidths says.
void FitColumnsToContents(QTreeView& view);

// Widens every column that is narrower than its caption (a longer caption in
// another language), so each header shows whole; wider columns stay.
void WidenColumnsToCaptions(QTreeView& view);

// The details view of the list: type-ahead goes to the view model.
class TExplorerListTable : public QTableView
{
    Q_OBJECT
public:
    explicit TExplorerListTable(QWidget* parent = nullptr) : QTableView(parent) {}
    TTypeAhead TypeAhead;
    QString EmptyHint;  // shown while the list has no rows
    void keyboardSearch(const QString& search) override { TypeAhead.Search(*this, search); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QTableView::paintEvent(event);
        PaintEmptyHint(*this, EmptyHint);
    }
};

// The icon view of the list: the same type-ahead and hint.
class TExplorerListIcons : public QListView
{
    Q_OBJECT
public:
    explicit TExplorerListIcons(QWidget* parent = nullptr) : QListView(parent) {}
    TTypeAhead TypeAhead;
    QString EmptyHint;
    void keyboardSearch(const QString& search) override { TypeAhead.Search(*this, search); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QListView::paintEvent(event);
        PaintEmptyHint(*this, EmptyHint);
    }
};
