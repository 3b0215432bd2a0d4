#pragma once
// The Qt models over the explorer's view model: a lazy tree model (children
// made when a branch opens) and one table model shared by the details and the
// icon view of the list. They keep no rows of their own.

#include "explorer/cExplorerDrop.h"
#include "explorer/cExplorerView.h"

#include <QAbstractItemModel>
#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QSet>
#include <functional>

// The picture of an image number of the application's image lists.
using TIconSource = std::function<QIcon(int imageIndex, bool large)>;
// A tree state image (drawn before the node's image), null for none.
using TStateImageSource = std::function<QPixmap(int stateIndex)>;

class TExplorerTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    TExplorerTreeModel(TExplorerView& view, TIconSource icons, QObject* parent = nullptr);

    TExplorerNode* NodeOf(const QModelIndex& index) const;
    QModelIndex IndexOf(const TExplorerNode* node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Drag and drop through drop (not owned; none: no drags). A drop is
    // checked at once and carried out by dropped after the drop event has
    // ended, so that its question and the reload do not run inside it.
    void SetDrop(TExplorerDrop* drop, std::function<void(const QByteArray& bytes, const QModelIndex& target)> dropped)
    {
        FDrop = drop;
        FDropped = std::move(dropped);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    void SetStateImages(TStateImageSource states) { FStates = std::move(states); }

    // Called by the window for the view model's notifications.
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
    void BeginInsert(TExplorerNode* parent, int count);
    void EndInsert() { endInsertRows(); }
    void NodeChanged(const TExplorerNode* node)
    {
        const QModelIndex index = IndexOf(node);
        emit dataChanged(index, index);
    }

private:
    QIcon NodeIcon(const TExplorerNode& node) const;

    TExplorerView& FView;
    TIconSource FIcons;
    TStateImageSource FStates;
    TExplorerDrop* FDrop = nullptr;
    std::function<void(const QByteArray&, const QModelIndex&)> FDropped;
    mutable QHash<qint64, QIcon> FNodeIcons;  // by image, selected image and state image
};

class TCoverLoader;

class TExplorerListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    TExplorerListModel(TExplorerView& view, TIconSource icons, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Rows are dragged through drop (not owned; none: no drags).
    void SetDrop(TExplorerDrop* drop) { FDrop = drop; }
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }

    // Rows, order or columns changed in the view model.
    void Reload();
    // The pictures of the rows changed, not the rows.
    void ImagesChanged()
    {
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
    }

    // Covers in the icon view: coverOf answers the full name of a row's
    // cover file (empty for none), loader (not owned) decodes it. A row shows
    // its image (an album its thumbnail) on the cover's square until the
    // cover has arrived, and when the file is missing or does not decode.
    void SetCovers(TCoverLoader* loader, std::function<QString(int row)> coverOf);

    // The picture with the badge of a TExplorerView::RowMark painted on it, side pixels square.
    static QIcon Marked(const QIcon& icon, int mark, int side);

private:
    // The decoded cover of the row; none while it is decoded or when there is none.
    QVariant Cover(int row) const;
    // A picture of the image lists on a cover's square.
    QIcon Padded(const QIcon& icon) const;
    void CoverReady(const QString& path);

    TExplorerView& FView;
    TIconSource FIcons;
    TExplorerDrop* FDrop = nullptr;
    TCoverLoader* FCovers = nullptr;
    std::function<QString(int row)> FCoverOf;
    mutable QHash<QString, QSet<int>> FWaiting;  // the rows waiting for each cover file
    // The collection shown: when another one comes, its covers under way are dropped.
    const TRootItem* FShownRoot = nullptr;
    QString FShownFile;
};
