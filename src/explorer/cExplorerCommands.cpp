/*
 * Carries out the explorer's commands on the shown collection: new, open and load, save and save
 * as, undo and redo, item changes, re-indexing, import, filter toggling, and the column, sort and
 * lookup dialogs. Most item changes go through ChangeAndSave, which runs the change inside the
 * view's reload cycle and saves right after. Every normal save records the written bytes in a
 * TUndoHistory. Undo and redo write recorded bytes back as they are, through FRestoring, instead
 * of serializing the collection again. Filter conditions on lookup values are carried across a
 * replaced collection by the values' names, and commands whose dialog callback is unset return
 * false.
 */
#include "explorer/cExplorerCommands.h"

#include "Music/cMusicData.h"
#include "Shared/cDataFilters.h"
#include "Shared/cPrefs.h"
#include "platform/cErrors.h"
#include "platform/cPaths.h"
#include "platform/cUserInterface.h"
#include "shell/cStartup.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

namespace {

// Music collections use their own filter for music files; every other collection uses the root's
// general one.
QString FileFilter(const TRootItem& root)
{
    if (const auto* music = dynamic_cast<const TMusicRoot*>(&root))
        return music->GetMusicFileFilter();
    return root.GetFileFilter();
}

// The ";;" separates entries in a Qt file dialog filter, so the .qor import shows as a second
// choice only for music collections.
QString OpenFilter(const TRootItem& root)
{
    // Music collections of the older program open through the import.
    if (dynamic_cast<const TMusicRoot*>(&root))
        return FileFilter(root) + QStringLiteral(";;") + TExplorerCommands::tr("QoR Music 3.x files (*.qor)");
    return FileFilter(root);
}

// Without loaded preferences the pickers get an empty start folder.
QString DataFolder()
{
    const TAlmanacPrefs* prefs = AlmanacPrefs();
    return prefs ? prefs->DataFolder : QString();
}

// The demonstration collection is the one installed in the program's own data
// folder, whatever folder the user works in now; it is never written over.
bool IsDemoCollection(const TRootItem& root)
{
    // The check itself lives in Startup; this passes the installed data folder and the
    // collection's own extension.
    return Startup::IsDemoCollection(root.FileName, Paths::DataRoot() + QStringLiteral("Data/"),
                                     root.GetFileExtension());
}

bool ConfirmItemRemoval()
{
    const TAlmanacPrefs* prefs = AlmanacPrefs();
    // Without preferences a removal is always confirmed.
    return !prefs || prefs->ConfirmItemRemoval;
}

// The file a collection opened or saved becomes the one opened next time.
void RememberDatabase(const QString& fileName)
{
    // Without preferences nothing is remembered. The data folder becomes the file's folder, so the
    // next picker opens there.
    if (TAlmanacPrefs* prefs = AlmanacPrefs()) {
        prefs->CurrentDatabase = fileName;
        prefs->DataFolder = QFileInfo(fileName).absolutePath();
    }
}

} // namespace

// ---------------------------------------------------------------- filters over another collection

// Conditions on lookup values hold identifiers, which name other values (or
// none) in another collection: they are carried over by the values' names.
std::vector<TExplorerCommands::TCarriedValues> TExplorerCommands::FilterValueNames() const
{
    // Each multi-lookup condition of both filter lists becomes its ids turned into names. An id
    // with no item, or a field with no lookup list, is dropped. The condition pointers are used
    // again after the collection is replaced, so they must outlive it.
    std::vector<TCarriedValues> carried;
    for (TFilterFieldRefList* filter : Filters())
        for (int i = 0; i < filter->Count(); ++i)
            if (auto* c = dynamic_cast<TMultiLookupFilterField*>(filter->Condition(i))) {
                const TLookupList* list = Root()->GetLookupList(*c->Field);
                QStringList names;
                for (int id : c->Values)
                    if (const TLookupItem* item = list ? list->FindLookupByID(id) : nullptr)
                        names << item->Name;
                carried.push_back({c, names});
            }
    return carried;
}

// Names are looked up in the collection now loaded. Example: a condition held the ids of "Jazz"
// and "Blues", and the new collection knows only "Jazz", as id 12; the condition then holds {12}.
void TExplorerCommands::CarryFilterValuesOver(const std::vector<TCarriedValues>& carried)
{
    for (const TCarriedValues& c : carried) {
        const TLookupList* list = Root()->GetLookupList(*c.Condition->Field);
        c.Condition->Values.clear();
        for (const QString& name : c.Names)
            if (const TLookupItem* item = list ? list->FindByName(name) : nullptr)
                c.Condition->Values.push_back(item->GetID());
    }
    // A condition none of whose values the collection holds no longer applies.
    for (TFilterFieldRefList* filter : Filters()) {
        // Walked backwards so Delete(i) never shifts a condition not yet visited.
        for (int i = filter->Count() - 1; i >= 0; --i)
            if (auto* c = dynamic_cast<TMultiLookupFilterField*>(filter->Condition(i)); c && c->Values.empty())
                filter->Delete(i);
        // A filter left without conditions is switched off; ToggleFilter refuses to turn on an
        // empty filter.
        if (filter->Count() == 0)
            filter->Enabled = false;
    }
}

std::vector<TFilterFieldRefList*> TExplorerCommands::Filters() const
{
    std::vector<TFilterFieldRefList*> filters;
    // Both view levels may share one list, so each list is kept once and its conditions are
    // handled once.
    for (int level : {2, 3}) {
        TFilterFieldRefList* f = FView.FilterFor(level);
        if (f && std::find(filters.begin(), filters.end(), f) == filters.end())
            filters.push_back(f);
    }
    return filters;
}

// ---------------------------------------------------------------- enabling rules

namespace {

// What the user calls one or several of the collection's items.
QString ItemName(const TRootItem& root, bool plural)
{
    // Music collections call their items albums; any other collection calls them items.
    if (dynamic_cast<const TMusicRoot*>(&root))
        return plural ? TExplorerCommands::tr("Albums") : TExplorerCommands::tr("Album");
    return plural ? TExplorerCommands::tr("Items") : TExplorerCommands::tr("Item");
}

} // namespace

// Reads every enabled and checked state from the view. Commands may be null, and then Undo and
// Redo keep their defaults. Item commands apply in the item and music list modes.
TActionStates ActionStates(TExplorerView& view, const TExplorerCommands* commands)
{
    TActionStates s;
    const TExplorerNode* node = view.SelectedNode();
    const bool itemList = view.ListMode == ListModeItems || view.ListMode == ListModeMusic;
    s.EditItem = view.CurrentItem() != nullptr;
    s.Up = node && node != view.RootNode();
    s.ShowAll = view.FolderField != nullptr;
    s.ShowAllChecked = view.ShowEmptyFolders;
    s.IconViewChecked = view.ListViewStyle == ListStyleIcons;
    s.ListViewChecked = view.ListViewStyle == ListStyleDetails;
    // The filter can be toggled only when the current level's filter has conditions, and shows
    // checked only when it is also on.
    if (const TFilterFieldRefList* filter = view.FilterFor(view.ViewLevel)) {
        s.EnableFilter = filter->Count() > 0;
        s.EnableFilterChecked = s.EnableFilter && filter->Enabled;
    }
    s.ListCommands = itemList;
    s.AlbumList = view.ListMode == ListModeItems;
    s.AlbumViewChecked = view.ViewLevel == 2;
    s.TrackViewChecked = view.ViewLevel == 3;
    s.BrowseCurrentList = itemList && view.RowCount() > 0;
    // Needs a folder field and a selected tree node holding a lookup item other than the None
    // item.
    s.EditLookupItemFromTree = view.FolderField && node && dynamic_cast<TLookupItem*>(node->Object) &&
                               node->Object != view.NoneItem();
    const int row = view.SelectedRow();
    // The row is checked against CurrentList before indexing, so no selection (row -1) or a stale
    // row leaves the command off.
    s.EditLookupItemFromList = view.ListMode == ListModeFolders && row >= 0 && row < int(view.CurrentList.size()) &&
                               view.CurrentList[size_t(row)] != view.NoneItem();
    if (commands) {
        s.Undo = commands->CanUndo();
        s.Redo = commands->CanRedo();
    }
    return s;
}

// ---------------------------------------------------------------- texts

QString TExplorerCommands::UnsavedQuestion()
{
    return tr("This collection has not been saved yet. Do you want to save it now?");
}

QString TExplorerCommands::ChangedOnDiskQuestion(const QString& path)
{
    // The three paragraphs match, in order, the choices that Save offers: 0 Reload, 1 Save As, 2
    // Overwrite.
    return tr("The file \"%1\" was changed by another program since it was opened or saved here.\n\n"
               "Reload: show the file as it is now; the change just made here is dropped.\n"
               "Save As: keep both, saving this collection under another name.\n"
               "Overwrite: replace the other program's changes with this collection.")
        .arg(path);
}

QString TExplorerCommands::ReplaceQuestion(const QString& path)
{
    return tr("The file \"%1\" already exists. Do you want to replace it?").arg(path);
}

QString TExplorerCommands::RemoveItemQuestion()
{
    return tr("Are you sure you want to remove this item ?");
}

QString TExplorerCommands::RemoveAlbumOfPartQuestion(const QString& albumCaption)
{
    return tr("The selected entry is part of the album \"%1\". Are you sure you want to remove the "
              "whole album ?")
        .arg(albumCaption);
}

// ---------------------------------------------------------------- saving

bool TExplorerCommands::WorkAtRisk() const
{
    // A never-saved collection counts only when it holds at least one item; an empty new one can
    // be dropped without asking.
    return FSaveFailed || (Root()->FileName.isEmpty() && Root()->MainList->Count() > 0);
}

bool TExplorerCommands::ConfirmDiscard()
{
    if (!WorkAtRisk())
        return true;
    // No drops the work. Yes goes on only if Save As succeeds. Cancel or any other answer stops
    // the caller.
    switch (UserInterface().AskYesNoCancel(UnsavedQuestion())) {
    case TAnswer::No: return true;
    case TAnswer::Yes: return SaveAs();
    default: return false;
    }
}

bool TExplorerCommands::Save()
{
    TRootItem* root = Root();
    // Untitled and demonstration collections always go through Save As, so the installed
    // demonstration file keeps its content.
    if (root->FileName.isEmpty() || IsDemoCollection(*root))
        return SaveAs();
    // Another program (the command line, a second copy) wrote the file since
    // it was loaded or saved here: the user says which of the two stays.
    if (root->ChangedOnDisk()) {
        switch (UserInterface().AskChoice(ChangedOnDiskQuestion(root->FileName),
                                          {tr("&Reload"), tr("Save &As..."), tr("&Overwrite")})) {
        // Inside a change cycle the reload is left to ChangeAndSave, which runs it once the view
        // has let go of the items. False tells the caller nothing was saved.
        case 0:
            FReloadWanted = true;
            if (!FInCycle)
                ReloadIfWanted();
            return false;
        case 1: return SaveAs();
        case 2: break;
        // A dismissed choice counts as a failed save, so WorkAtRisk keeps warning before the work
        // is dropped.
        default: FSaveFailed = true; return false;
        }
    }
    return WriteTo(root->FileName);
}

bool TExplorerCommands::WriteTo(const QString& path)
{
    // During undo or redo FRestoring points at recorded bytes, which are written unchanged and not
    // recorded again. Any other save serializes and records. Only EAlmanacError is caught here.
    try {
        if (FRestoring)
            WriteBytes(path, *FRestoring);
        else
            SaveAndRecord(path);
        FSaveFailed = false;
        return true;
    } catch (const EAlmanacError& e) {
        UserInterface().ShowInfo(e.Message());
        FSaveFailed = true;
        return false;
    }
}

bool TExplorerCommands::SaveAs()
{
    TRootItem* root = Root();
    // An empty path means the user cancelled the picker.
    QString path = UserInterface().PickSaveFile(tr("Save Collection"), DataFolder(), FileFilter(*root));
    bool saved = false;
    if (!path.isEmpty()) {
        // Only the collection's own extension reads back as a collection (an
        // imported database's old name among others). The picker asked about
        // the name it answered: a name that changes here is asked about again.
        if (QFileInfo(path).suffix().compare(root->GetFileExtension(), Qt::CaseInsensitive) != 0) {
            // The extension is appended to the whole name, so a picked "Shelf.txt" keeps ".txt"
            // and gains the collection's extension after it.
            path += u'.' + root->GetFileExtension();
            // Refusing the replacement clears the path, and then nothing is written.
            if (QFileInfo::exists(path) && !UserInterface().AskYesNo(ReplaceQuestion(path)))
                path.clear();
        }
        if (!path.isEmpty() && WriteTo(path)) {
            // The root's file name is read after the write, so the remembered file is the one
            // written.
            RememberDatabase(root->FileName);
            saved = true;
        }
    }
    // A cancelled picker also counts as failed, so the work stays at risk. The caption is
    // refreshed either way.
    FSaveFailed = !saved;
    FView.UpdateRootCaption();
    if (CaptionChanged)
        CaptionChanged();
    return saved;
}

void TExplorerCommands::ReloadIfWanted()
{
    // The flag is cleared before loading, so one request reloads once.
    if (!FReloadWanted)
        return;
    FReloadWanted = false;
    // Reads the file as it is on disk; changes not yet written are lost.
    Load(Root()->FileName);
}

// ---------------------------------------------------------------- new and open

void TExplorerCommands::AfterLoad()
{
    // Runs after every load attempt, failed ones included, so the view is always rebuilt and
    // ListReady set back. The columns are stored before the rebuild.
    FSaveFailed = false;
    if (CaptionChanged)
        CaptionChanged();
    // The file read (or the store, after New) may name the fields otherwise.
    FView.StoreColumns();
    FView.RebuildColumns();
    FView.ListReady = true;
    FView.Reshape();
}

bool TExplorerCommands::New()
{
    if (!ConfirmDiscard())
        return false;
    // Names are taken before Clear, while the ids still refer to the old lookup lists.
    const auto carried = FilterValueNames();
    // The view lets go of the items before Clear frees them.
    FView.Detach();
    Root()->Clear();
    // Takes the new collection's item count as the baseline for naming the next step.
    ClearHistory();
    CarryFilterValuesOver(carried);
    // The last file's field names go with it: the user's own come back.
    if (TGlobalDataFieldList* catalogue = FieldCatalogue())
        if (const TAlmanacPrefs* prefs = AlmanacPrefs())
            catalogue->LoadUserNamesFromStore(prefs->Store());
    AfterLoad();
    return true;
}

bool TExplorerCommands::Open()
{
    if (!ConfirmDiscard())
        return false;
    const QString path =
        UserInterface().PickOpenFile(tr("Open Collection"), DataFolder(), OpenFilter(*Root()));
    // A cancelled picker returns false without loading.
    return !path.isEmpty() && Load(path);
}

bool TExplorerCommands::Load(const QString& path, bool remember)
{
    // ListReady stays false until AfterLoad sets it again.
    FView.ListReady = false;
    const auto carried = FilterValueNames();
    bool loaded = false;
    // When LoadCollection is set, it does the whole load. The built-in path falls back to the
    // previous file if the new one fails.
    if (LoadCollection) {
        loaded = LoadCollection(path);
    } else {
        const QString previous = Root()->FileName;
        FView.Detach();
        loaded = Root()->LoadFromFile(path);
        // The collection shown before comes back (it was saved at its last change).
        if (!loaded && !previous.isEmpty())
            Root()->LoadFromFile(previous);
    }
    if (loaded) {
        // An imported database opens as a new collection: nothing to remember yet.
        if (remember && !Root()->FileName.isEmpty())
            RememberDatabase(Root()->FileName);
        // Filters and history change only on success; a failed load keeps those of the collection
        // still shown.
        CarryFilterValuesOver(carried);
        ClearHistory();
    }
    AfterLoad();
    return loaded;
}

// ---------------------------------------------------------------- undo and redo

TUndoHistory& TExplorerCommands::History() const
{
    // Created on first use. This const method assigns FHistory, so that member must be mutable.
    if (!FHistory)
        FHistory = std::make_unique<TUndoHistory>();
    return *FHistory;
}

void TExplorerCommands::SetHistory(std::unique_ptr<TUndoHistory> history)
{
    FHistory = std::move(history);
}

bool TExplorerCommands::CanUndo() const
{
    // Without a history nothing can be undone, and none is created just to ask.
    return FHistory && FHistory->CanUndo();
}

bool TExplorerCommands::CanRedo() const
{
    return FHistory && FHistory->CanRedo();
}

QString TExplorerCommands::UndoCaption() const
{
    const TUndoHistory::TStep* step = FHistory ? FHistory->UndoStep() : nullptr;
    // Example: a step named Add Album "Blue" gives &Undo Add Album "Blue"; the & marks the menu
    // shortcut.
    return step ? tr("&Undo %1").arg(step->Name) : tr("&Undo");
}

QString TExplorerCommands::RedoCaption() const
{
    const TUndoHistory::TStep* step = FHistory ? FHistory->RedoStep() : nullptr;
    return step ? tr("&Redo %1").arg(step->Name) : tr("&Redo");
}

void TExplorerCommands::ClearHistory()
{
    // The baseline is set even when there is no history. A history without a base holds no step
    // worth clearing.
    FCountAtSave = Root()->MainList->Count();
    if (!FHistory || !FHistory->HasBase())
        return;
    const bool hadSteps = !FHistory->IsEmpty();
    FHistory->Clear();
    // The user is told only when steps were actually lost.
    if (hadSteps && ShowStatus)
        ShowStatus(tr("The steps that could be undone were those of the collection shown before; "
                      "they are gone"));
}

void TExplorerCommands::SaveAndRecord(const QString& path)
{
    TRootItem& root = *Root();
    TUndoHistory& history = History();
    // The history's first version is the file as it was loaded or last
    // saved, read before this save replaces it (unless another program has
    // written it since: then the history starts with this save).
    if (!history.HasBase() && !root.FileName.isEmpty() && !root.ChangedOnDisk()) {
        QFile before(root.FileName);
        if (before.size() <= TRootItem::MaxFileSize && before.open(QIODevice::ReadOnly))
            history.SetBase(before.readAll());
    }
    // A step nobody named is named by what it did to the number of items
    // (unknown before the first save of a collection the window opened).
    const int count = root.MainList->Count();
    if (!history.HasNextStepName()) {
        // Baseline -1 means unknown, which gives "Change". Example: 10 items at the last save and
        // 12 now give "Add 2 Albums"; 9 gives "Delete 1 Album".
        const int added = FCountAtSave >= 0 ? count - FCountAtSave : 0;
        const QString items = ItemName(root, std::abs(added) != 1);
        history.NameNextStep(added > 0   ? tr("Add %1 %2").arg(added).arg(items)
                             : added < 0 ? tr("Delete %1 %2").arg(-added).arg(items)
                                         : tr("Change"));
    }
    // If this throws, the lines below are skipped, so the baseline and history stay as they were.
    root.SaveToFile(path);
    FCountAtSave = count;
    // The bytes just written, read back while the system still holds them.
    QFile written(path);
    // A file that cannot be read back clears the history, which would no longer match the file.
    if (written.open(QIODevice::ReadOnly))
        history.Record(written.readAll());
    else
        history.Clear();
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves the old file whole. The root then records the written file's name, date and size.
void TExplorerCommands::WriteBytes(const QString& path, const QByteArray& bytes)
{
    TBusyCursor busy;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EData(tr("The file \"%1\" could not be written: %2").arg(path, file.errorString()));
    TRootItem& root = *Root();
    root.FileName = path;
    const QFileInfo info(path);
    root.FileDate = info.lastModified();
    root.FileSize = info.size();
}

void TExplorerCommands::ReplaceFromBytes(const QByteArray& bytes)
{
    TRootItem& root = *Root();
    const QString fileName = root.FileName;
    const QDateTime fileDate = root.FileDate;
    const qint64 fileSize = root.FileSize;
    // Clear and LoadFromBytes may reset the file's name, date and size. The guard restores them,
    // even on an exception, so the collection still names the file on disk.
    const auto keep = qScopeGuard([&] {
        root.FileName = fileName;
        root.FileDate = fileDate;
        root.FileSize = fileSize;
    });
    root.Clear();
    root.LoadFromBytes(bytes);
}

void TExplorerCommands::NameStep(const QString& name, const QList<int>& itemIDs)
{
    History().NameNextStep(name, itemIDs);
}

// Each verb maps to a whole translatable pattern. Example: "Edit" for an album titled "Blue" gives
// Edit Album "Blue". An unknown verb falls back to an untranslated format.
QString TExplorerCommands::StepName(const QString& verb, const TDataItem& item) const
{
    // An album is named by its title alone, as the user calls it.
    const auto* album = dynamic_cast<const TAlbum*>(&item);
    // The verbs the commands name their steps with, each a whole text to translate.
    static const std::pair<const char*, const char*> patterns[] = {
        {"", QT_TRANSLATE_NOOP("TExplorerCommands", "%1 \"%2\"")},
        {"Add", QT_TRANSLATE_NOOP("TExplorerCommands", "Add %1 \"%2\"")},
        {"Edit", QT_TRANSLATE_NOOP("TExplorerCommands", "Edit %1 \"%2\"")},
        {"Duplicate", QT_TRANSLATE_NOOP("TExplorerCommands", "Duplicate %1 \"%2\"")},
        {"Delete", QT_TRANSLATE_NOOP("TExplorerCommands", "Delete %1 \"%2\"")},
        {"Lend", QT_TRANSLATE_NOOP("TExplorerCommands", "Lend %1 \"%2\"")},
        {"Return", QT_TRANSLATE_NOOP("TExplorerCommands", "Return %1 \"%2\"")},
    };
    // Items other than albums use their caption.
    const QString title = album ? album->Title : item.GetCaption();
    for (const auto& [english, pattern] : patterns)
        if (verb == QLatin1String(english))
            return tr(pattern).arg(ItemName(*Root(), false), title);
    return QStringLiteral("%1 %2 \"%3\"").arg(verb, ItemName(*Root(), false), title);
}

bool TExplorerCommands::Undo()
{
    return StepThroughHistory(true);
}

bool TExplorerCommands::Redo()
{
    return StepThroughHistory(false);
}

bool TExplorerCommands::StepThroughHistory(bool back)
{
    TUndoHistory* history = FHistory.get();
    if (!history || !(back ? history->CanUndo() : history->CanRedo()))
        return false;
    // The step is copied before Undo() or Redo() moves the history, after which the step pointers
    // would name a different step.
    const TUndoHistory::TStep step = back ? *history->UndoStep() : *history->RedoStep();
    const QByteArray bytes = back ? history->Undo() : history->Redo();
    // Empty bytes mean the version could not be read back, so the whole history goes.
    if (bytes.isEmpty()) {
        history->Clear();
        UserInterface().ShowWarning(tr("The steps to undo could not be read back; they are gone."));
        return false;
    }
    const auto carried = FilterValueNames();
    // While set, the Save inside the cycle writes these bytes through WriteTo rather than
    // recording a new step. The guard resets it even on an exception.
    FRestoring = &bytes;
    const auto done = qScopeGuard([this] { FRestoring = nullptr; });
    ChangeAndSave(
        [&] {
            ReplaceFromBytes(bytes);
            CarryFilterValuesOver(carried);
            // The next named step counts items from the restored collection.
            FCountAtSave = Root()->MainList->Count();
        },
        [&]() -> TDataItem* {
            // The first of the step's items still present is selected. Undoing a duplicate removes
            // the copy, so its original, the second id, gets the selection.
            for (int id : step.ItemIDs)
                if (TDataItem* item = Root()->MainList->FindByID(id))
                    return item;
            return nullptr;
        });
    if (ShowStatus)
        ShowStatus((back ? tr("Undone: %1") : tr("Redone: %1")).arg(step.Name));
    return true;
}

// ---------------------------------------------------------------- changes

void TExplorerCommands::ChangeAndSave(const std::function<void()>& change, const std::function<TDataItem*()>& select)
{
    {
        // A reload chosen at the save waits until the cycle has let go of the items.
        FInCycle = true;
        // FInCycle is reset even when the cycle throws; a reload asked for at the save runs only
        // after the block.
        const auto leave = qScopeGuard([this] { FInCycle = false; });
        FView.ReloadCycle(change, [this] { Save(); }, select);
    }
    ReloadIfWanted();
}

bool TExplorerCommands::AddItem(const std::function<bool(TDataItem& item)>& prepare)
{
    TMainDataList& list = *Root()->MainList;
    // The new item enters the list first. Defaults apply only when no prepare callback fills it
    // in.
    auto* item = static_cast<TDataItem*>(list.AddNew());
    if (!prepare)
        item->ApplyDefaults();
    list.AssignNextIndex(*item);
    // A failed prepare, a missing dialog or a cancelled dialog removes the item again.
    if ((prepare && !prepare(*item)) || !EditItemDialog || !EditItemDialog(*item, 0)) {
        list.Remove(item);  // freed: a cancelled new item leaves no trace
        return false;
    }
    NameStep(StepName(QStringLiteral("Add"), *item), {item->GetID()});
    // The index was only assigned; advancing it inside the change makes the advance part of the
    // saved step.
    ChangeAndSave([this] { Root()->AdvanceIndex(); }, [item] { return item; });
    return true;
}

bool TExplorerCommands::EditItem()
{
    TDataItem* item = FView.CurrentItem();
    if (!item || !EditItemDialog)
        return false;
    // The dialog edits a copy, so a cancelled edit leaves the original untouched.
    std::unique_ptr<TDataObject> copy = item->Copy(item->Parent, item->OwnerList(), true);
    if (!EditItemDialog(static_cast<TDataItem&>(*copy), 1))
        return false;
    NameStep(StepName(QStringLiteral("Edit"), static_cast<TDataItem&>(*copy)), {item->GetID()});
    // The copy takes the original's place, so the list keeps its order.
    ChangeAndSave([&] {
        TMainDataList& list = *Root()->MainList;
        // The copy goes in before the original and the original then goes out, so the item keeps
        // its position.
        list.TDataList::InsertBefore(copy, item);
        list.Remove(item);
    });
    return true;
}

bool TExplorerCommands::DuplicateItem()
{
    TDataItem* item = FView.CurrentItem();
    if (!item)
        return false;
    TDataItem* dup = nullptr;
    ChangeAndSave(
        [&] {
            TMainDataList& list = *Root()->MainList;
            // The copy is made inside the cycle, while the view is detached. The step names the
            // copy first, then its original.
            std::unique_ptr<TDataItem> copy = item->Copy(item->Parent, item->OwnerList(), false);
            dup = copy.get();
            NameStep(StepName(QStringLiteral("Duplicate"), *item), {dup->GetID(), item->GetID()});
            list.AssignNextIndex(*dup);
            list.Add(std::move(copy));
            Root()->AdvanceIndex();
        },
        [&dup] { return dup; });
    return true;
}

bool TExplorerCommands::RemoveItem()
{
    TDataItem* item = FView.CurrentItem();
    if (!item)
        return false;
    // A disc or track row removes its whole album: always asked, naming it.
    if (FView.TExplorerView::CurrentItem() != item) {
        if (!UserInterface().AskYesNo(RemoveAlbumOfPartQuestion(item->GetCaption())))
            return false;
    } else if (ConfirmItemRemoval() && !UserInterface().AskYesNo(RemoveItemQuestion())) {
        return false;
    }
    NameStep(StepName(QStringLiteral("Delete"), *item), {item->GetID()});
    ChangeAndSave([&] { Root()->MainList->Remove(item); });
    return true;
}

bool TExplorerCommands::ReassignIndex()
{
    if (!SelectSortFields || !SelectSortFields(FView.ItemIndexSortFields, 2, tr(" for Index sequence")))
        return false;
    NameStep(tr("Re-Assign Index"));
    // Sorting and renumbering happen in one cycle, so they save and undo as one step.
    ChangeAndSave([this] {
        Root()->MainList->Sort(FView.ItemIndexSortFields.Keys());
        Root()->Renumber();
    });
    return true;
}

// ---------------------------------------------------------------- import and filter

bool TExplorerCommands::ImportOtherCollection()
{
    const QString path =
        UserInterface().PickOpenFile(tr("Open Collection"), DataFolder(), OpenFilter(*Root()));
    if (path.isEmpty())
        return false;
    // The merge runs outside ChangeAndSave, so a reload chosen at this save runs at once.
    FView.ListReady = false;
    FView.Detach();
    bool merged = false;
    try {
        // A file that cannot be read leaves the collection as it was (after its message).
        const int before = Root()->MainList->Count();
        merged = Root()->MergeFile(path);
        if (merged) {
            // Example: 40 items before and 43 after give "Import of 3 Albums" in a music
            // collection.
            const int added = Root()->MainList->Count() - before;
            NameStep(tr("Import of %1 %2").arg(added).arg(ItemName(*Root(), added != 1)));
            Save();
        }
    } catch (const EAlmanacError& e) {
        UserInterface().ShowInfo(e.Message());
    }
    // Set back whether the merge succeeded, failed or threw.
    FView.ListReady = true;
    FView.Reshape();
    return merged;
}

bool TExplorerCommands::ToggleFilter()
{
    TFilterFieldRefList* filter = FView.FilterFor(FView.ViewLevel);
    if (!filter || filter->Count() == 0)
        return false;
    // FilterChanged lets the view apply the new state.
    filter->Enabled = !filter->Enabled;
    FView.FilterChanged();
    return true;
}

// ---------------------------------------------------------------- columns, sort order and lookup lists

QString TExplorerCommands::ListSuffix() const
{
    // Only music collections have two kinds of list to tell apart.
    if (!dynamic_cast<const TMusicRoot*>(Root()))
        return QString();
    return FView.ListMode == ListModeItems ? tr("for Album Lists") : tr("for Disc/Header/Track Lists");
}

bool TExplorerCommands::ColumnFields()
{
    const int mode = FView.ListMode;
    // Column choice applies only to the item and music list modes.
    if ((mode != ListModeItems && mode != ListModeMusic) || !SelectColumnFields)
        return false;
    TColumnFieldRefList* columns = FView.ColumnsFor(mode);
    if (!columns)
        return false;
    // The current columns are stored before the dialog, and the selected row is kept across the
    // rebuild.
    FView.StoreColumns();
    if (!SelectColumnFields(*columns, mode, ListSuffix()))
        return false;
    const int row = FView.SelectedRow();
    FView.RebuildColumns();
    FView.RefreshList();
    FView.SelectRow(row);
    return true;
}

bool TExplorerCommands::SortFields()
{
    const int mode = FView.ListMode;
    if ((mode != ListModeItems && mode != ListModeMusic) || !SelectSortFields)
        return false;
    TSortFieldRefList* sort = FView.SortFieldsFor(mode);
    if (!sort || !SelectSortFields(*sort, mode, ListSuffix()))
        return false;
    FView.RefreshList();
    // After a new sort the old row number would point at another item, so the first row is
    // selected.
    FView.SelectRow(0);
    return true;
}

bool TExplorerCommands::EditLookupLists()
{
    if (!EditLookupListsDialog)
        return false;
    // The removed entries live until the view has let go of them.
    std::vector<std::unique_ptr<TDataObject>> removed;
    if (!EditLookupListsDialog(removed))
        return false;
    NameStep(tr("Edit Lookup Lists"));
    // Unlike ChangeAndSave, this saves before the view's cycle.
    Save();
    FView.ReloadCycle([&removed] { removed.clear(); }, {});
    return true;
}

bool TExplorerCommands::EditLookupItem(TDataObject* object)
{
    auto* item = dynamic_cast<TLookupItem*>(object);
    if (!EditLookupItemDialog || !FView.FolderField || !item || item == FView.NoneItem())
        return false;
    TLookupList* list = Root()->GetLookupList(*FView.FolderField);
    if (!list)
        return false;
    // The dialog title names the folder field, as in "Edit" followed by its display name.
    if (!EditLookupItemDialog(*item, tr("Edit %1").arg(FView.FolderField->GetDisplayName()), *list))
        return false;
    NameStep(tr("Edit %1 \"%2\"").arg(FView.FolderField->GetDisplayName(), item->GetCaption()));
    // Nothing changes inside the cycle; the view only reloads, and the save comes after.
    FView.ReloadCycle({}, {});
    Save();
    return true;
}

bool TExplorerCommands::EditLookupItemFromTree()
{
    const TExplorerNode* node = FView.SelectedNode();
    // No selected node gives false.
    return node && EditLookupItem(node->Object);
}

bool TExplorerCommands::EditLookupItemFromList()
{
    // Lookup rows exist only in folder list mode.
    if (FView.ListMode != ListModeFolders)
        return false;
    return EditLookupItem(FView.RowObject(FView.SelectedRow()));
}
