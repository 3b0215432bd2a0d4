#pragma once
// The album editor's tree of discs, headers, tracks and sub-tracks: a model
// over the album's own children (no copy of them), with the operations the
// tree's actions run: renumbering, removal, and moves by drag and drop.

#include "Music/cMusicData.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <functional>

class TTrackTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit TTrackTreeModel(QObject* parent = nullptr);

    // The images of the nodes, by image index (the application's small images).
    std::function<QIcon(int imageIndex)> Images;

    // Shows album (not owned; none empties the tree).
    void SetAlbum(TAlbum* album);
    TAlbum* Album() const { return FAlbum; }

    TCustomTrack* ItemAt(const QModelIndex& index) const;
    // The index of item; none for the album and for nullptr.
    QModelIndex IndexOf(const TMusicItem* item) const;
    // Every node in tree order (depth first).
    std::vector<TCustomTrack*> Nodes() const;

    // Rebuilds the discs' track lists, numbers every item among its siblings
    // from 1, numbers the tracks of each disc from 1 (headers and sub-tracks
    // take no number; without positions the tracks keep theirs) and
    // refreshes the captions.
    void Renumber(bool positions = true);

    // Removes item and everything under it, answering the node to select
    // then: the one at the smaller of its old position in tree order and the
    // new last position, or none when the tree is empty.
    TCustomTrack* Remove(TCustomTrack* item);
    // The question asked before removing item.
    static QString RemoveQuestion(const TCustomTrack& item);

    // Whether dragged may be dropped on target: a disc on a disc; a header on
    // a disc or header; a track on a disc, header or track; a sub-track on a
    // track or sub-track; never on itself or on anything below it.
    static bool CanDrop(const TCustomTrack* dragged, const TCustomTrack* target);
    // Drops dragged on target: before it when both are of one kind, else as
    // target's last child. Renumbers; answers false (nothing moved) when the
    // drop is not allowed.
    bool Drop(TCustomTrack* dragged, TCustomTrack* target);
    // Puts a new item under parent (none: a disc of the album), at its end.
    void Append(std::unique_ptr<TCustomTrack> item, TMusicItem* parent);

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    static inline const QString MimeType = QStringLiteral("application/x-musicalmanac-track-node");

private:
    TMusicItem* ParentOf(const TCustomTrack* item) const;
    int RowOf(const TCustomTrack* item) const;
    TCustomTrack* Decode(const QMimeData* data) const;

    TAlbum* FAlbum = nullptr;
};
