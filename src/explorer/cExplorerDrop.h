#pragma once
// Dragging albums and discs onto the folder tree: which rows and nodes can be
// dragged, which nodes accept a drop, and what a drop changes. A drop on a
// folder changes the dragged item's value in the folder field; a disc dropped
// on another album moves there. Every drop that changes the collection saves
// it and runs the view's reload cycle.
//
// What a drag carries is the control it started from and the identifier of
// the dragged item, in a private MIME type; the item itself is found again at
// the drop as the control's selection, and only when the identifiers agree.

#include "explorer/cExplorerView.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <optional>

class TExplorerCommands;

// The control a drag started from.
enum class TDragSource : int { Tree = 1, List = 2 };

struct TDragData
{
    TDragSource Source = TDragSource::Tree;
    int ItemID = -1;
};

// The MIME type of the explorer's drags.
QString DragMimeType();
// The bytes of a drag; only this process can read them back.
QByteArray EncodeDrag(const TDragData& data);
std::optional<TDragData> DecodeDrag(const QByteArray& bytes);

// The two entries of the drag action question (0 add, 1 replace), built from
// the field's display name and the names of the lookup items.
QStringList CreditActionEntries(const QString& fieldName, const QString& targetName, const QString& sourceName);

class TExplorerDrop
{
public:
    TExplorerDrop(TExplorerView& view, TExplorerCommands& commands) : FView(view), FCommands(commands) {}

    // Asks how a value of a multi-valued folder field is to change: action
    // comes in preset (1 replace) and goes back as chosen (0 add, 1 replace);
    // false when the user cancelled. Unset: every such drop is cancelled.
    std::function<bool(const TDataField& field, int& action, const TLookupItem& target, const TLookupItem& source)>
        AskAction;

    // Whether a drag may start at the node or the row.
    bool CanDragNode(const TExplorerNode* node) const;
    bool CanDragRow(int row) const;
    // The object a drag from source carries now: the selected node or row, when it may be dragged.
    TDataObject* DragObject(TDragSource source) const;
    // The bytes for a drag of object from source.
    QByteArray DragBytes(TDragSource source, const TDataObject* object) const;

    // The dragged object of a drag, still held selected by its control; none otherwise.
    TDataObject* Dragged(const TDragData& data) const;
    // Whether target takes object: it has an object that the dragged object
    // accepts, and it does not lie in the dragged object's own subtree.
    bool CanDropOn(const TDataObject* dragged, const TExplorerNode* target) const;
    bool CanDrop(const QByteArray& bytes, const TExplorerNode* target) const;
    // Checks again and drops; true when the collection changed (and was saved).
    bool Drop(const QByteArray& bytes, TExplorerNode* target);

    // The drop on a folder: the dragged item's value in the folder field
    // changes (added, replaced or removed). True when it changed.
    bool DropOnFolder(TDragSource source, TDataObject* dragged, TDataObject* target);
    // A disc dropped on an album other than its own moves there.
    bool DropDiscOnAlbum(TDataObject* disc, TDataObject* album);

    static QString ValueLimitMessage(const QString& itemCaption, int count, const QString& fieldName);

private:
    void ChangeAndSave(const std::function<void()>& change);

    TExplorerView& FView;
    TExplorerCommands& FCommands;
};
