/*
 * Adapts the explorer view model to Qt's item views. A one-column tree model carries each
 * TExplorerNode as the internal pointer of its index, and loads children lazily: canFetchMore and
 * fetchMore hand that work to the view's LoadChildren. A table model shows the view's rows and
 * columns, takes icons or album covers from a cover loader, adds mark badges, and repaints only
 * the rows that were waiting for a cover when it arrives. Both models drag and drop under one mime
 * type and pass the decisions to FDrop; a tree drop is carried out later through a queued call to
 * FDropped.
 */
#include "explorer/fExplorerModels.h"

#include "explorer/cCoverLoader.h"

#include <QMimeData>
#include <QPainter>

#include <cmath>

// ---------------------------------------------------------------- tree

TExplorerTreeModel::TExplorerTreeModel(TExplorerView& view, TIconSource icons, QObject* parent)
    : QAbstractItemModel(parent), FView(view), FIcons(std::move(icons))
{
}

TExplorerNode* TExplorerTreeModel::NodeOf(const QModelIndex& index) const
{
    // Every valid index holds the node pointer that IndexOf stored in it; the invalid index stands
    // for the invisible top, above the root node.
    return index.isValid() ? static_cast<TExplorerNode*>(index.internalPointer()) : nullptr;
}

// Below the root, a node's row is its Row field, which has to match its place among its parent's
// children for index() and parent() to agree.
QModelIndex TExplorerTreeModel::IndexOf(const TExplorerNode* node) const
{
    if (!node)
        return {};
    // The root node is the only row at the top.
    return createIndex(node->Parent ? node->Row : 0, 0, const_cast<TExplorerNode*>(node));
}

QModelIndex TExplorerTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return {};
    // Only column 0 exists, and the top level has at most one row: the root node.
    if (!parent.isValid())
        return row == 0 && FView.RootNode() ? IndexOf(FView.RootNode()) : QModelIndex();
    const TExplorerNode* node = NodeOf(parent);
    // A row past the children loaded so far gives an invalid index.
    return row < node->ChildCount() ? IndexOf(node->Child(row)) : QModelIndex();
}

QModelIndex TExplorerTreeModel::parent(const QModelIndex& child) const
{
    const TExplorerNode* node = NodeOf(child);
    // The root node has no parent, so its parent is the invalid index and it stands at the top.
    return node ? IndexOf(node->Parent) : QModelIndex();
}

int TExplorerTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return FView.RootNode() ? 1 : 0;
    // Only column 0 has children. parent is valid here, so NodeOf never answers null.
    return parent.column() == 0 ? NodeOf(parent)->ChildCount() : 0;
}

int TExplorerTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

bool TExplorerTreeModel::hasChildren(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return FView.RootNode() != nullptr;
    const TExplorerNode* node = NodeOf(parent);
    // Until a node is loaded its HasChildren flag decides the expand marker, so the tree shows an
    // arrow without loading anything. Once loaded, the real child count decides.
    return node->Loaded ? node->ChildCount() > 0 : node->HasChildren;
}

bool TExplorerTreeModel::canFetchMore(const QModelIndex& parent) const
{
    const TExplorerNode* node = NodeOf(parent);
    // Loading is offered only for nodes not yet loaded that claim children.
    return node && !node->Loaded && node->HasChildren;
}

void TExplorerTreeModel::fetchMore(const QModelIndex& parent)
{
    if (TExplorerNode* node = NodeOf(parent)) {
        // The view model announces what it adds (BeginInsert/EndInsert); a
        // node that turns out empty loses its expand marker.
        if (!FView.LoadChildren(node))
            emit dataChanged(parent, parent);
    }
}

QVariant TExplorerTreeModel::data(const QModelIndex& index, int role) const
{
    const TExplorerNode* node = NodeOf(index);
    if (!node)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return node->Caption;
    // Without an icon source, nodes show no picture.
    case Qt::DecorationRole: return FIcons ? QVariant(NodeIcon(*node)) : QVariant();
    default: return {};
    }
}

QIcon TExplorerTreeModel::NodeIcon(const TExplorerNode& node) const
{
    // Cache key: the image index in the upper 32 bits, the selected and state indexes in 16 bits
    // each. For example image 3, selected 4, state 1 gives 0x0000000300040001.
    const qint64 key = (qint64(node.ImageIndex) << 32) | (qint64(node.SelectedIndex & 0xFFFF) << 16) |
                       qint64(node.StateIndex & 0xFFFF);
    auto it = FNodeIcons.constFind(key);
    if (it != FNodeIcons.constEnd())
        return *it;
    const QSize size(16, 16);
    // The state picture is used only with a state source and a state index of 0 or more.
    const QPixmap state = FStates && node.StateIndex >= 0 ? FStates(node.StateIndex) : QPixmap();
    const auto picture = [&](int image) {
        // A negative image gives a null picture; with a state picture the result still shows the
        // state alone.
        const QPixmap pm = image >= 0 ? FIcons(image, false).pixmap(size) : QPixmap();
        if (state.isNull())
            return pm;
        // The state image goes before the image, as one picture.
        QPixmap both(state.width() + size.width(), size.height());
        both.fill(Qt::transparent);
        QPainter p(&both);
        // Vertically centred: a 12-pixel-high state picture in the 16-pixel row starts at y = 2.
        p.drawPixmap(0, (size.height() - state.height()) / 2, state);
        if (!pm.isNull())
            p.drawPixmap(state.width(), 0, pm);
        return both;
    };
    QIcon icon;
    const QPixmap normal = picture(node.ImageIndex);
    // Without a normal picture the icon stays empty and is cached that way, so the node shows
    // nothing.
    if (!normal.isNull()) {
        icon.addPixmap(normal, QIcon::Normal);
        // When the selected index equals the image index, the normal picture is reused and nothing
        // is drawn twice.
        const QPixmap selected = node.SelectedIndex != node.ImageIndex ? picture(node.SelectedIndex) : normal;
        if (!selected.isNull())
            icon.addPixmap(selected, QIcon::Selected);
    }
    // Icons are kept per key for the model's lifetime; nothing here empties the cache.
    return *FNodeIcons.insert(key, icon);
}

void TExplorerTreeModel::BeginInsert(TExplorerNode* parent, int count)
{
    // The new children are announced as the first count rows of parent, starting at row 0.
    beginInsertRows(IndexOf(parent), 0, count - 1);
}

// ---------------------------------------------------------------- list

TExplorerListModel::TExplorerListModel(TExplorerView& view, TIconSource icons, QObject* parent)
    : QAbstractTableModel(parent), FView(view), FIcons(std::move(icons))
{
}

int TExplorerListModel::rowCount(const QModelIndex& parent) const
{
    // No rows while the view's list is not ready, so the views ask for no cell before the view can
    // answer.
    return parent.isValid() || !FView.ListReady ? 0 : FView.RowCount();
}

int TExplorerListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(FView.Columns().size());
}

QVariant TExplorerListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: return FView.CellText(index.row(), index.column());
    case Qt::DecorationRole:
        if (index.column() == 0 && FIcons) {
            const int mark = FView.RowMark(index.row());
            // Covers are shown only in icon style, and only with both a loader and a row-to-file
            // mapping set.
            const bool covers = FCovers && FCoverOf && FView.ListViewStyle == ListStyleIcons;
            // A ready cover is shown, badged at the cover size. A pending or missing cover falls
            // through to the row's image for now.
            if (covers)
                if (const QVariant cover = Cover(index.row()); cover.isValid())
                    return mark ? QVariant(Marked(QIcon(cover.value<QPixmap>()), mark, FCovers->Side())) : cover;
            const int image = FView.RowImage(index.row());
            if (image < 0)
                return {};
            const bool large = FView.ListViewStyle == ListStyleIcons;
            const QIcon icon = FIcons(image, large);
            // In cover mode a plain icon is centred in a cover-sized square, so it lines up with
            // covered rows.
            const QIcon shown = covers ? Padded(icon) : icon;
            // Badge size follows what is shown: the cover side, 32 for large icons, 16 otherwise.
            return mark ? Marked(shown, mark, covers ? FCovers->Side() : (large ? 32 : 16)) : shown;
        }
        return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        const QString note = FView.RowNote(index.row());
        // An empty note gives no tooltip at all, rather than an empty one.
        return note.isEmpty() ? QVariant() : QVariant(note);
    }
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
        // Overdue rows in dark red on a pale red ground, besides their mark
        // and their words: the text colour never goes without the ground it
        // was chosen for, so the row stays readable in a dark or
        // high-contrast theme.
        if (FView.RowMark(index.row()) == TExplorerView::RowMarkOverdue)
            return role == Qt::ForegroundRole ? QColor(176, 0, 0) : QColor(255, 228, 228);
        return {};
    default: return {};
    }
}

QIcon TExplorerListModel::Marked(const QIcon& icon, int mark, int side)
{
    // A badge in the picture's lower right corner, its shape telling the
    // mark apart without its colour: an arrow leaving (on loan), an
    // exclamation mark (overdue), a star (wanted).
    QPixmap picture = icon.pixmap(side, side);
    // An icon with no picture gives a transparent square, so the badge still shows.
    if (picture.isNull()) {
        picture = QPixmap(side, side);
        picture.fill(Qt::transparent);
    }
    const int w = picture.width(), h = picture.height();
    // The badge is 5/8 of the smaller side, at least 9: 16 gives 10, 32 gives 20, 12 gives 9.
    const int badge = std::max(9, std::min(w, h) * 5 / 8);
    const QRectF r(w - badge, h - badge, badge, badge);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = mark == TExplorerView::RowMarkOverdue ? QColor(200, 20, 20)
                        : mark == TExplorerView::RowMarkWanted ? QColor(210, 150, 0)
                                                : QColor(20, 90, 190);
    p.setPen(QPen(Qt::white, std::max(1.0, badge / 10.0)));
    p.setBrush(fill);
    // Inset by half a pixel, so the antialiased edge stays inside the picture.
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
    const QPointF c = r.center();
    // The glyphs are measured in tenths of the badge, so they scale with it: a 20-pixel badge
    // gives u = 2.
    const double u = badge / 10.0;
    p.setPen(QPen(Qt::white, std::max(1.2, 1.4 * u), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    if (mark == TExplorerView::RowMarkOverdue) {
        p.drawLine(QPointF(c.x(), c.y() - 3 * u), QPointF(c.x(), c.y() + 0.8 * u));
        p.drawPoint(QPointF(c.x(), c.y() + 3 * u));
    } else if (mark == TExplorerView::RowMarkWanted) {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, starting straight up, alternating between an outer
            // radius of 3.6u and an inner one of 1.5u.
            const double radius = (i % 2 ? 1.5 : 3.6) * u;
            const double angle = -M_PI / 2 + i * M_PI / 5;
            star << QPointF(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
        }
        p.setPen(Qt::NoPen);
        p.drawPolygon(star);
    } else {
        // The on-loan arrow: a horizontal shaft and two head strokes meeting at its right end.
        p.drawLine(QPointF(c.x() - 3 * u, c.y()), QPointF(c.x() + 3 * u, c.y()));
        p.drawLine(QPointF(c.x() + 0.8 * u, c.y() - 2.2 * u), QPointF(c.x() + 3 * u, c.y()));
        p.drawLine(QPointF(c.x() + 0.8 * u, c.y() + 2.2 * u), QPointF(c.x() + 3 * u, c.y()));
    }
    p.end();
    return QIcon(picture);
}

void TExplorerListModel::Reload()
{
    beginResetModel();
    // Waiting rows are always forgotten, since after a reset a row number may mean another album.
    FWaiting.clear();
    // Pending cover requests are dropped only when another root is shown, or the same root now has
    // another file name.
    if (FCovers && (FView.Root() != FShownRoot || (FShownRoot && FShownRoot->FileName != FShownFile))) {
        FCovers->DropPending();
        FShownRoot = FView.Root();
        FShownFile = FShownRoot ? FShownRoot->FileName : QString();
    }
    endResetModel();
}

void TExplorerListModel::SetCovers(TCoverLoader* loader, std::function<QString(int row)> coverOf)
{
    FCovers = loader;
    FCoverOf = std::move(coverOf);
    FShownRoot = FView.Root();
    FShownFile = FShownRoot ? FShownRoot->FileName : QString();
    // UniqueConnection keeps repeated SetCovers calls from delivering CoverReady more than once.
    if (FCovers)
        connect(FCovers, &TCoverLoader::CoverReady, this, &TExplorerListModel::CoverReady, Qt::UniqueConnection);
}

QVariant TExplorerListModel::Cover(int row) const
{
    // Called only when both FCovers and FCoverOf are set, as data() checks.
    const QString path = FCoverOf(row);
    QImage cover;
    switch (FCovers->Request(path, &cover)) {
    case TCoverLoader::Ready: return QPixmap::fromImage(cover);
    // The row is remembered under its path so that CoverReady repaints it; several rows can wait
    // for one path.
    case TCoverLoader::Pending: FWaiting[path].insert(row); break;
    case TCoverLoader::NoCover: break;
    }
    return {};
}

QIcon TExplorerListModel::Padded(const QIcon& icon) const
{
    // In the middle of a cover's square, so that every caption stands at one height.
    const int side = FCovers->Side();
    // The square takes the cover loader's side length.
    QPixmap square(side, side);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    icon.paint(&painter, square.rect(), Qt::AlignCenter);
    painter.end();
    return QIcon(square);
}

void TExplorerListModel::CoverReady(const QString& path)
{
    // Only the rows that showed a stand-in for this cover are drawn again.
    const QSet<int> rows = FWaiting.take(path);
    for (int row : rows) {
        // Rows beyond the current count are skipped, since the list can have shrunk while the
        // cover loaded.
        if (row < rowCount()) {
            const QModelIndex at = index(row, 0);
            emit dataChanged(at, at, {Qt::DecorationRole});
        }
    }
}

QVariant TExplorerListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal headers within the view's columns have a caption.
    if (orientation != Qt::Horizontal || section < 0 || section >= int(FView.Columns().size()))
        return {};
    if (role == Qt::DisplayRole)
        return FView.Columns()[size_t(section)].Caption;
    return {};
}

// ---------------------------------------------------------------- drag and drop

namespace {

QMimeData* DragMime(const QByteArray& bytes)
{
    // Empty drag bytes give no mime data, so no drag starts.
    if (bytes.isEmpty())
        return nullptr;
    auto* mime = new QMimeData;
    mime->setData(DragMimeType(), bytes);
    return mime;
}

} // namespace

Qt::ItemFlags TExplorerTreeModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractItemModel::flags(index);
    const TExplorerNode* node = NodeOf(index);
    // Dropping is allowed on any node that shows an object; dragging is allowed wherever FDrop
    // permits it.
    if (FDrop && node) {
        if (node->Object)
            f |= Qt::ItemIsDropEnabled;
        if (FDrop->CanDragNode(node))
            f |= Qt::ItemIsDragEnabled;
    }
    return f;
}

QStringList TExplorerTreeModel::mimeTypes() const
{
    return {DragMimeType()};
}

QMimeData* TExplorerTreeModel::mimeData(const QModelIndexList& indexes) const
{
    // Only a single node is dragged; a selection of several gives no data.
    const TExplorerNode* node = indexes.size() == 1 ? NodeOf(indexes.first()) : nullptr;
    return FDrop && node ? DragMime(FDrop->DragBytes(TDragSource::Tree, node->Object)) : nullptr;
}

// A row of -1 means the drop lands on the parent node itself.
bool TExplorerTreeModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                         const QModelIndex& parent) const
{
    // Drops go on a node, never between nodes.
    return FDrop && data && row < 0 && FDrop->CanDrop(data->data(DragMimeType()), NodeOf(parent));
}

bool TExplorerTreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                      const QModelIndex& parent)
{
    if (!FDropped || !canDropMimeData(data, action, row, column, parent))
        return false;
    const QByteArray bytes = data->data(DragMimeType());
    // A persistent index stays valid through model changes made before the queued call runs.
    const QPersistentModelIndex target(parent);
    // FDropped runs after dropMimeData has returned, outside the view's drop handling. true is
    // answered at once, before the drop is carried out.
    QMetaObject::invokeMethod(
        this, [this, bytes, target] { FDropped(bytes, target); }, Qt::QueuedConnection);
    return true;
}

Qt::ItemFlags TExplorerListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Each row is checked with FDrop before it may be dragged.
    if (FDrop && index.isValid() && FDrop->CanDragRow(index.row()))
        f |= Qt::ItemIsDragEnabled;
    return f;
}

QStringList TExplorerListModel::mimeTypes() const
{
    return {DragMimeType()};
}

QMimeData* TExplorerListModel::mimeData(const QModelIndexList& indexes) const
{
    // Every column of the one selected row comes; they name the same object.
    if (!FDrop || indexes.isEmpty())
        return nullptr;
    // Every index has to lie in one row; indexes from several rows give no drag data.
    const int row = indexes.first().row();
    for (const QModelIndex& index : indexes)
        if (index.row() != row)
            return nullptr;
    return FDrop->CanDragRow(row) ? DragMime(FDrop->DragBytes(TDragSource::List, FView.RowObject(row))) : nullptr;
}
