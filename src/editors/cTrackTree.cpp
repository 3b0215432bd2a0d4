/*
 * Presents the album's own children as a one-column Qt tree model in which each index carries its
 * node's pointer and a node's row comes from its Index field or a search among its siblings.
 * Remove, Drop and Append wrap each list change in Qt's begin and end notifications and then call
 * Renumber, so Index, track positions and captions are right again. A drag carries the model's
 * address and the dragged node's path of rows from the top, and Decode walks that path back
 * through index, so only a drag from this same model is decoded.
 */
#include "editors/cTrackTree.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

TTrackTreeModel::TTrackTreeModel(QObject* parent) : QAbstractItemModel(parent) {}

void TTrackTreeModel::SetAlbum(TAlbum* album)
{
    beginResetModel();
    FAlbum = album;
    endResetModel();
}

TCustomTrack* TTrackTreeModel::ItemAt(const QModelIndex& index) const
{
    // The pointer was set by createIndex. An invalid index stands for the top, so the album itself
    // is never answered here.
    return index.isValid() ? static_cast<TCustomTrack*>(index.internalPointer()) : nullptr;
}

TMusicItem* TTrackTreeModel::ParentOf(const TCustomTrack* item) const
{
    // A parent that is not a TMusicItem casts to null, which makes RowOf answer -1 and IndexOf
    // answer the invalid index.
    return item ? dynamic_cast<TMusicItem*>(item->Parent) : nullptr;
}

int TTrackTreeModel::RowOf(const TCustomTrack* item) const
{
    const TMusicItem* parent = ParentOf(item);
    if (!parent)
        return -1;
    // Index is the position among the siblings once the tree is numbered.
    const int guess = item->Index - 1;
    if (guess >= 0 && guess < parent->Children.Count() && parent->Children.Get(guess) == item)
        return guess;
    return parent->Children.IndexOf(item);
}

QModelIndex TTrackTreeModel::IndexOf(const TMusicItem* item) const
{
    // The album is no TCustomTrack, so it gets the invalid index, which Qt takes as the parent of
    // top-level rows.
    const auto* track = dynamic_cast<const TCustomTrack*>(item);
    if (!track)
        return {};
    const int row = RowOf(track);
    return row < 0 ? QModelIndex() : createIndex(row, 0, const_cast<TCustomTrack*>(track));
}

std::vector<TCustomTrack*> TTrackTreeModel::Nodes() const
{
    std::vector<TCustomTrack*> nodes;
    if (!FAlbum)
        return nodes;
    // The lambda is held in a std::function so that it can call itself. Each child is pushed
    // before its own children: disc 1, its header, that header's tracks, then disc 2.
    const std::function<void(const TMusicItem&)> walk = [&](const TMusicItem& parent) {
        for (int i = 0; i < parent.Children.Count(); ++i) {
            auto* child = static_cast<TCustomTrack*>(parent.Child(i));
            nodes.push_back(child);
            walk(*child);
        }
    };
    walk(*FAlbum);
    return nodes;
}

void TTrackTreeModel::Renumber(bool positions)
{
    if (!FAlbum)
        return;
    FAlbum->RebuildTrackLists();
    // This count is not reset at headers, so a disc's tracks under two headers run on 1, 2, 3, 4;
    // it starts again at 1 at each disc.
    int trackNumber = 1;
    const std::function<void(TMusicItem&, const QModelIndex&)> walk = [&](TMusicItem& parent,
                                                                           const QModelIndex& parentIndex) {
        const int count = parent.Children.Count();
        for (int i = 0; i < count; ++i) {
            auto* child = static_cast<TCustomTrack*>(parent.Child(i));
            child->Index = i + 1;
            if (dynamic_cast<TDisc*>(child))
                trackNumber = 1;
            else if (auto* track = dynamic_cast<TTrack*>(child); track && positions)
                track->Position = trackNumber++;
            // The child's own index becomes the parent index for its children's dataChanged.
            walk(*child, createIndex(i, 0, child));
        }
        // One signal covers all rows of a parent, because captions show the numbers. It is skipped
        // when there are no rows, since there is no last row to name.
        if (count > 0)
            emit dataChanged(index(0, 0, parentIndex), index(count - 1, 0, parentIndex),
                             {Qt::DisplayRole, Qt::DecorationRole});
    };
    walk(*FAlbum, {});
}

TCustomTrack* TTrackTreeModel::Remove(TCustomTrack* item)
{
    TMusicItem* parent = ParentOf(item);
    if (!item || !parent)
        return nullptr;
    // The position in tree order must be taken first, because the item is freed by the removal.
    std::vector<TCustomTrack*> nodes = Nodes();
    const size_t oldPosition = size_t(std::find(nodes.begin(), nodes.end(), item) - nodes.begin());
    const int row = RowOf(item);
    beginRemoveRows(IndexOf(parent), row, row);
    parent->Children.Remove(item);  // freed, with everything under it
    endRemoveRows();
    Renumber();
    nodes = Nodes();
    if (nodes.empty())
        return nullptr;
    // Example: with 6 nodes, removing the childless last node (position 5) leaves 5, and min(5, 4)
    // picks the new last. Removing position 2 selects whatever now follows in its place.
    return nodes[std::min(oldPosition, nodes.size() - 1)];
}

QString TTrackTreeModel::RemoveQuestion(const TCustomTrack& item)
{
    // Record types: 0 track, 1 header, 2 disc, 3 subtrack.
    switch (item.RecordType()) {
    case 1: return tr("Are you sure you want to remove this header?");
    case 2: return tr("Are you sure you want to remove this disc?");
    case 3: return tr("Are you sure you want to remove this subtrack?");
    default: return tr("Are you sure you want to remove this track?");
    }
}

bool TTrackTreeModel::CanDrop(const TCustomTrack* dragged, const TCustomTrack* target)
{
    if (!dragged || !target || dragged == target)
        return false;
    enum { Track = 0, Header = 1, Disc = 2, SubTrack = 3 };
    const int from = dragged->RecordType();
    const int to = target->RecordType();
    bool accepted = false;
    switch (from) {
    case Disc: accepted = to == Disc; break;
    case Header: accepted = to == Disc || to == Header; break;
    case Track: accepted = to == Disc || to == Header || to == Track; break;
    case SubTrack: accepted = to == Track || to == SubTrack; break;
    default: break;
    }
    if (!accepted)
        return false;
    // Never into its own branch.
    for (const TDataObject* p = target->Parent; p; p = p->Parent)
        if (p == dragged)
            return false;
    return true;
}

bool TTrackTreeModel::Drop(TCustomTrack* dragged, TCustomTrack* target)
{
    if (!CanDrop(dragged, target))
        return false;
    TMusicItem* source = ParentOf(dragged);
    const int sourceRow = RowOf(dragged);
    // Kinds match: insert into target's parent before target. Kinds differ: target becomes the
    // parent and the node goes to its end.
    const bool before = dragged->RecordType() == target->RecordType();
    TMusicItem* destination = before ? ParentOf(target) : target;
    const int destinationRow = before ? RowOf(target) : target->Children.Count();
    if (!source || !destination || sourceRow < 0 || destinationRow < 0)
        return false;
    // Already in that place: nothing moves.
    const bool inPlace = source == destination && (destinationRow == sourceRow || destinationRow == sourceRow + 1);
    if (!inPlace) {
        beginMoveRows(IndexOf(source), sourceRow, sourceRow, IndexOf(destination), destinationRow);
        std::unique_ptr<TDataObject> owned = source->Children.Remove(dragged);
        // The node now belongs to another list, so its Parent is updated to match.
        owned->Parent = destination;
        if (before)
            destination->Children.InsertBefore(owned, target);
        else
            destination->Children.Add(std::move(owned));
        endMoveRows();
    }
    Renumber();
    return true;
}

void TTrackTreeModel::Append(std::unique_ptr<TCustomTrack> item, TMusicItem* parent)
{
    // A null parent means the album, which is how discs are appended.
    if (!parent)
        parent = FAlbum;
    if (!parent || !item)
        return;
    const int row = parent->Children.Count();
    beginInsertRows(IndexOf(parent), row, row);
    item->Parent = parent;
    parent->Children.Add(std::move(item));
    endInsertRows();
    // Renumber gives the new node its Index and, for a track, its position.
    Renumber();
}

// ---------------------------------------------------------------- QAbstractItemModel

QModelIndex TTrackTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // An invalid parent is the top, whose children are the album's discs.
    const TMusicItem* p = parent.isValid() ? static_cast<TMusicItem*>(ItemAt(parent)) : FAlbum;
    if (!p || column != 0 || row < 0 || row >= p->Children.Count())
        return {};
    return createIndex(row, 0, p->Child(row));
}

QModelIndex TTrackTreeModel::parent(const QModelIndex& child) const
{
    TMusicItem* p = ParentOf(ItemAt(child));
    // Children of the album answer the invalid index, as Qt requires for top-level rows.
    return p == FAlbum ? QModelIndex() : IndexOf(p);
}

int TTrackTreeModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children.
    if (parent.column() > 0)
        return 0;
    const TMusicItem* p = parent.isValid() ? static_cast<TMusicItem*>(ItemAt(parent)) : FAlbum;
    return p ? p->Children.Count() : 0;
}

int TTrackTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant TTrackTreeModel::data(const QModelIndex& index, int role) const
{
    const TCustomTrack* item = ItemAt(index);
    if (!item)
        return {};
    if (role == Qt::DisplayRole)
        return item->GetCaption();
    // Icons are shown only when Images has been set.
    if (role == Qt::DecorationRole && Images)
        return Images(item->GetImageIndex());
    return {};
}

Qt::ItemFlags TTrackTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every node may be dragged and dropped on; which drops are allowed is decided in
    // canDropMimeData.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

Qt::DropActions TTrackTreeModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

QStringList TTrackTreeModel::mimeTypes() const
{
    return {MimeType};
}

QMimeData* TTrackTreeModel::mimeData(const QModelIndexList& indexes) const
{
    // Only the first index is encoded, so a drag carries one node.
    if (indexes.isEmpty() || !ItemAt(indexes.first()))
        return nullptr;
    // The node's path of rows from the top, so nothing but a node of this tree decodes.
    QList<int> path;
    for (QModelIndex i = indexes.first(); i.isValid(); i = i.parent())
        path.prepend(i.row());
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Example path: [1, 0, 2] is the third child of the first child of the second disc.
    out << quintptr(this) << path;
    auto* data = new QMimeData;
    data->setData(MimeType, bytes);
    return data;
}

TCustomTrack* TTrackTreeModel::Decode(const QMimeData* data) const
{
    if (!data || !data->hasFormat(MimeType))
        return nullptr;
    QDataStream in(data->data(MimeType));
    quintptr model = 0;
    QList<int> path;
    in >> model >> path;
    // A damaged stream, a drag from another model or an empty path is refused.
    if (in.status() != QDataStream::Ok || model != quintptr(this) || path.isEmpty())
        return nullptr;
    QModelIndex i;
    for (int row : path) {
        // A row that is out of range at any level gives null, not a pointer.
        i = index(row, 0, i);
        if (!i.isValid())
            return nullptr;
    }
    return ItemAt(i);
}

bool TTrackTreeModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                      const QModelIndex& parent) const
{
    // A negative row means the drop landed on the node itself rather than between rows; drops
    // between rows are refused.
    return action == Qt::MoveAction && row < 0 && CanDrop(Decode(data), ItemAt(parent));
}

bool TTrackTreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                   const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    return Drop(Decode(data), ItemAt(parent));
}
