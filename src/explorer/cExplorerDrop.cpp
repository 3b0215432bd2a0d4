/*
 * Turns an explorer drag into bytes of a private MIME type and back, and carries out drops on the
 * folder tree. A drag records only the control it started from, the dragged item's ID and this
 * process's ID. At the drop, Dragged finds the object again from that control's current selection
 * and accepts it only when the IDs match. Drop then checks CanDropOn, which also refuses any
 * target inside the dragged object's own subtree. It sends a disc dropped on an album to
 * DropDiscOnAlbum and everything else to DropOnFolder. Both name the undo step through
 * TExplorerCommands before handing the change to its ChangeAndSave.
 */
#include "explorer/cExplorerDrop.h"

#include "Music/cMusicData.h"
#include "explorer/cExplorerCommands.h"
#include "platform/cUserInterface.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

namespace {

// DecodeDrag rejects bytes whose first two values differ from these, so any change to what
// EncodeDrag writes needs a new DragVersion.
constexpr quint32 DragMagic = 0x4d414447;  // "MADG"
constexpr quint32 DragVersion = 1;

// A literal "&" in a caption that carries an accelerator marker.
QString Literal(QString text)
{
    // Doubling makes Qt show a plain ampersand instead of taking it as an accelerator: "Rock &
    // Roll" becomes "Rock && Roll".
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace

QString DragMimeType()
{
    return QStringLiteral("application/x-musicalmanac-explorer-item");
}

QByteArray EncodeDrag(const TDragData& data)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The process ID goes in as qint64 and the source and ID as qint32, the widths and order
    // DecodeDrag reads them back in.
    out << DragMagic << DragVersion << qint64(QCoreApplication::applicationPid()) << qint32(data.Source)
        << qint32(data.ItemID);
    return bytes;
}

std::optional<TDragData> DecodeDrag(const QByteArray& bytes)
{
    // Reading too few bytes leaves the stream's status other than Ok, so an empty or short array
    // gives nullopt through the first check.
    QDataStream in(bytes);
    quint32 magic = 0;
    quint32 version = 0;
    qint64 process = 0;
    qint32 source = 0;
    qint32 id = -1;
    in >> magic >> version >> process >> source >> id;
    // Identifiers mean something only in the process that made them.
    if (in.status() != QDataStream::Ok || magic != DragMagic || version != DragVersion ||
        process != qint64(QCoreApplication::applicationPid()) ||
        (source != qint32(TDragSource::Tree) && source != qint32(TDragSource::List)) || id < 0)
        return std::nullopt;
    return TDragData{TDragSource(source), int(id)};
}

QStringList CreditActionEntries(const QString& fieldName, const QString& targetName, const QString& sourceName)
{
    // Entry 0 adds the target value and entry 1 replaces the source value by the target, matching
    // the action numbers AskAction hands back. Every name passes through Literal because both
    // captions carry an accelerator, and each caption gets all its values in one arg call.
    return {QCoreApplication::translate("TExplorerDrop", "&Add %1 \"%2\"").arg(Literal(fieldName), Literal(targetName)),
            QCoreApplication::translate("TExplorerDrop", "&Replace %1 \"%2\" by \"%3\"")
                .arg(Literal(fieldName), Literal(sourceName), Literal(targetName))};
}

QString TExplorerDrop::ValueLimitMessage(const QString& itemCaption, int count, const QString& fieldName)
{
    // One arg() for all: a caption holding "%2" stays as it is.
    return QCoreApplication::translate("TExplorerDrop", "\"%1\" already holds %2 values of %3, the most it can take. "
                                                        "Replace one of them instead.")
        .arg(itemCaption, QString::number(count), fieldName);
}

// ---------------------------------------------------------------- starting a drag

bool TExplorerDrop::CanDragNode(const TExplorerNode* node) const
{
    // A null node, or a node without an object, never starts a drag.
    return node && node->Object && node->Object->CanDrag();
}

bool TExplorerDrop::CanDragRow(int row) const
{
    // Folder rows never; nor rows beyond the list of objects.
    if (FView.ListMode == ListModeFolders || row < 0 || row >= int(FView.CurrentList.size()))
        return false;
    const TDataObject* object = FView.CurrentList[size_t(row)];
    return object && object->CanDrag();
}

TDataObject* TExplorerDrop::DragObject(TDragSource source) const
{
    // Tree drags carry the selected node and list drags the selected row; either way the object
    // must pass the same check as when a drag starts.
    if (source == TDragSource::Tree) {
        TExplorerNode* node = FView.SelectedNode();
        return CanDragNode(node) ? node->Object : nullptr;
    }
    const int row = FView.SelectedRow();
    return CanDragRow(row) ? FView.CurrentList[size_t(row)] : nullptr;
}

QByteArray TExplorerDrop::DragBytes(TDragSource source, const TDataObject* object) const
{
    // Only data items have an ID to carry; anything else gives empty bytes.
    const TDataItem* item = object ? object->AsDataItem() : nullptr;
    if (!item || !object->CanDrag())
        return {};
    return EncodeDrag(TDragData{source, item->GetID()});
}

// ---------------------------------------------------------------- dropping

TDataObject* TExplorerDrop::Dragged(const TDragData& data) const
{
    // The selection is read again at this moment, so if the control has since selected another
    // item, the IDs differ and nothing is found.
    TDataObject* object = DragObject(data.Source);
    const TDataItem* item = object ? object->AsDataItem() : nullptr;
    return item && item->GetID() == data.ItemID ? object : nullptr;
}

bool TExplorerDrop::CanDropOn(const TDataObject* dragged, const TExplorerNode* target) const
{
    if (!dragged || !target || !target->Object)
        return false;
    // Walks from the target up to the root, so dropping on the dragged object itself or on
    // anything below it is refused.
    for (const TExplorerNode* n = target; n; n = n->Parent)
        if (n->Object == dragged)
            return false;
    return dragged->CanDropOn(target->Object);
}

bool TExplorerDrop::CanDrop(const QByteArray& bytes, const TExplorerNode* target) const
{
    const std::optional<TDragData> data = DecodeDrag(bytes);
    return data && CanDropOn(Dragged(*data), target);
}

bool TExplorerDrop::Drop(const QByteArray& bytes, TExplorerNode* target)
{
    const std::optional<TDragData> data = DecodeDrag(bytes);
    if (!data)
        return false;
    TDataObject* dragged = Dragged(*data);
    if (!CanDropOn(dragged, target))
        return false;
    try {
        // A disc over an album moves there. Every other pair is a folder drop, which DropOnFolder
        // refuses unless the target is a lookup item.
        if (dynamic_cast<TDisc*>(dragged) && dynamic_cast<TAlbum*>(target->Object))
            return DropDiscOnAlbum(dragged, target->Object);
        return DropOnFolder(data->Source, dragged, target->Object);
    } catch (const EAlmanacError& e) {
        UserInterface().ShowInfo(e.Message());
        return false;
    }
}

void TExplorerDrop::ChangeAndSave(const std::function<void()>& change)
{
    FCommands.ChangeAndSave(change);
}

bool TExplorerDrop::DropOnFolder(TDragSource source, TDataObject* dragged, TDataObject* targetObject)
{
    auto* target = dynamic_cast<TLookupItem*>(targetObject);
    const TDataField* field = FView.FolderField;
    TDataItem* item = dragged ? dragged->AsDataItem() : nullptr;
    // Needs a lookup item as target, a folder field and a data item. Nothing happens when
    // LookupItemUsed, with these flags, reports the target for this item.
    if (!target || !field || !item || item->LookupItemUsed(*field, target, true, false))
        return false;

    // The folder the item came from: the list shows the selected node's
    // children; a node dragged in the tree lies under its folder.
    const TExplorerNode* selected = FView.SelectedNode();
    const TExplorerNode* from = source == TDragSource::List ? selected : (selected ? selected->Parent : nullptr);
    auto* old = from ? dynamic_cast<TLookupItem*>(from->Object) : nullptr;
    // Dropping on the folder the item came from changes nothing.
    if (old == target)
        return false;

    TLookupItem* none = FView.NoneItem();
    // 1 (replace) is the preset AskAction receives; the none cases below override whatever it
    // answered.
    int action = 1;
    // The question comes only for a credit field moving between two real folder values; an unset
    // AskAction cancels such a drop.
    if (dynamic_cast<const TCreditDataField*>(field) && target != none && old && old != none) {
        if (!AskAction || !AskAction(*field, action, *target, *old))
            return false;
    }
    // Dropping on the none folder becomes action 2 with no target: the value the item had under
    // old is taken away.
    if (target == none) {
        target = nullptr;
        action = 2;
    }
    // Coming from the none folder, or from no known folder, becomes action 0 with no old value, so
    // the target is added. Example: from none to "X" gives action 0, old null, target X; from "Y"
    // to none gives action 2, target null, old Y.
    if (!old || old == none) {
        old = nullptr;
        action = 0;
    }
    // A multi-valued field takes only so many values: adding one more is refused, not dropped silently.
    if (action == 0 && dynamic_cast<const TCreditDataField*>(field)) {
        const TCreditList* values = item->GetValueAsCreditList(*field, false);
        if (values && values->IsFull()) {
            UserInterface().ShowInfo(ValueLimitMessage(item->GetCaption(), values->Count(), field->GetDisplayName()));
            return false;
        }
    }
    // Climbs to the topmost data item above the dragged one, so the step records that item's ID
    // for selection after an undo.
    TDataItem* album = item;
    while (album->Parent && album->Parent->AsDataItem())
        album = album->Parent->AsDataItem();
    // NameStep names the step the next save records, so it must come before ChangeAndSave. The
    // verb is empty and the result is trimmed, leaving just the item's wording.
    FCommands.NameStep(QCoreApplication::translate("TExplorerDrop", "Drag %1 to \"%2\"")
                           .arg(FCommands.StepName(QString(), *item).trimmed(),
                                target ? target->GetCaption() : FView.NoneItem()->GetCaption()),
                       {album->GetID()});
    ChangeAndSave([&] { item->SetValueAsLookupItem(*field, target, action, old); });
    return true;
}

bool TExplorerDrop::DropDiscOnAlbum(TDataObject* discObject, TDataObject* albumObject)
{
    auto* disc = dynamic_cast<TDisc*>(discObject);
    auto* album = dynamic_cast<TAlbum*>(albumObject);
    // A disc's own album is its parent; a disc without an album parent, or one dropped on its own
    // album, is refused.
    auto* from = disc ? dynamic_cast<TAlbum*>(disc->Parent) : nullptr;
    if (!disc || !album || !from || from == album)
        return false;
    // Both album IDs go into the step, since both change.
    FCommands.NameStep(QCoreApplication::translate("TExplorerDrop", "Move Disc to %1")
                           .arg(FCommands.StepName(QString(), *album).trimmed()),
                       {album->GetID(), from->GetID()});
    ChangeAndSave([&] {
        // Remove hands over ownership of the disc, which Add then takes; a null result leaves both
        // albums as they were.
        std::unique_ptr<TDataObject> moved = from->Children.Remove(disc);
        if (!moved)
            return;
        disc->Parent = album;
        album->Children.Add(std::move(moved));
        // DiscCount is read after the disc has joined album.
        disc->Index = album->DiscCount();
        // Both albums' track lists are rebuilt: one lost the disc, the other gained it.
        from->RebuildTrackLists();
        album->RebuildTrackLists();
    });
    return true;
}
