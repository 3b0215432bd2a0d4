#pragma once
// The explorer's commands on the collection (new, open, save, add, edit,
// duplicate, remove, re-numbering) and the enabling rules of the actions.
// Every change runs through the view's reload cycle and is saved at once;
// questions and file pickers go through the TUserInterface port, and the
// dialogs that belong to windows (item editor, field selection) are hooks.

#include "Shared/cUndoHistory.h"
#include "explorer/cExplorerView.h"

#include <QCoreApplication>

#include <functional>

// What the actions show, computed from the view alone.
struct TActionStates
{
    bool EditItem = false;       // also Duplicate and Remove
    bool Up = false;
    bool ShowAll = false;        // enabled
    bool ShowAllChecked = false;
    bool IconViewChecked = false;
    bool ListViewChecked = false;
    bool EnableFilter = false;   // enabled
    bool EnableFilterChecked = false;
    bool ListCommands = false;   // columns, sort order, current list report and exports
    bool AlbumList = false;      // the list shows albums: album report and catalogue exports of the current list
    bool AlbumViewChecked = false;
    bool TrackViewChecked = false;
    bool BrowseCurrentList = false;
    bool EditLookupItemFromTree = false;
    bool EditLookupItemFromList = false;
    bool Undo = false;
    bool Redo = false;

    bool operator==(const TActionStates&) const = default;
};

class TExplorerCommands;

// The states; Undo and Redo follow the commands' history when given.
TActionStates ActionStates(TExplorerView& view, const TExplorerCommands* commands = nullptr);

class TExplorerCommands
{
    Q_DECLARE_TR_FUNCTIONS(TExplorerCommands)

public:
    explicit TExplorerCommands(TExplorerView& view) : FView(view) {}

    // The item editor: item, mode 0 for a new item, 1 for an existing one;
    // answers true when committed.
    std::function<bool(TDataItem& item, int mode)> EditItemDialog;
    // The field selection dialog for a sort list (level, caption suffix);
    // answers true when committed.
    std::function<bool(TSortFieldRefList& fields, int level, const QString& suffix)> SelectSortFields;
    // The same dialog for a column list.
    std::function<bool(TColumnFieldRefList& columns, int level, const QString& suffix)> SelectColumnFields;
    // The lookup list editor; answers true when it changed entries. The
    // entries it removed come back in removed, to be freed once the view no
    // longer shows them.
    std::function<bool(std::vector<std::unique_ptr<TDataObject>>& removed)> EditLookupListsDialog;
    // The lookup item editor (entry, caption, the entry's list); true when committed.
    std::function<bool(TLookupItem& item, const QString& caption, TLookupList& list)> EditLookupItemDialog;
    // Loads a file as the shown collection; false (after its message) leaves
    // the open collection as it was. Unset: the view's root loads the file in
    // place and the previous file is loaded again when that fails.
    std::function<bool(const QString& path)> LoadCollection;
    // The window's caption should be shown again (file name changed).
    std::function<void()> CaptionChanged;
    // A short message for the status bar.
    std::function<void(const QString& text)> ShowStatus;

    // Whether closing or replacing the collection would lose work: it holds
    // albums but no file name, or its last save failed or was cancelled.
    bool WorkAtRisk() const;
    // Asks "save it now?" when work is at risk; false when the user keeps it
    // (Cancel, or a cancelled or failed save).
    bool ConfirmDiscard();

    // Saves to the collection's file, or through Save As when it has none or
    // is the demonstration collection. False when nothing was written.
    bool Save();
    bool SaveAs();
    // False when the user kept the open collection.
    bool New();
    bool Open();
    // Loads path as the shown collection (LoadCollection, or in place); false
    // when it could not be read. Remembered as the current collection unless
    // it comes from another copy's command line.
    bool Load(const QString& path, bool remember = true);
    // Each answers true when the collection changed. AddItem fills the new
    // item with prepare (false: the item is dropped) instead of the defaults.
    bool AddItem(const std::function<bool(TDataItem& item)>& prepare = {});
    bool EditItem();
    bool DuplicateItem();
    bool RemoveItem();
    bool ReassignIndex();
    // Merges another collection file into this one and saves; true when merged.
    bool ImportOtherCollection();
    // Switches the filter of the shown level on or off; false when it has no condition.
    bool ToggleFilter();
    // Columns and sort order of the list shown (album or track lists only).
    bool ColumnFields();
    bool SortFields();
    bool EditLookupLists();
    // The lookup entry of the selected folder node, or of the selected folder row.
    bool EditLookupItemFromTree();
    bool EditLookupItemFromList();

    // Takes back the last step, or does the step taken back again: the
    // collection and its file become exactly what they were, and the view
    // selects the album the step touched. False when there was none.
    bool Undo();
    bool Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    // The captions of Edit > Undo and Edit > Redo, naming the step they would
    // take back or do again ("&Undo Delete Album "Blue"").
    QString UndoCaption() const;
    QString RedoCaption() const;
    // The history of the collection shown: every save records the file's
    // bytes in it; opening or reloading a file, or New, empties it.
    TUndoHistory& History() const;
    void SetHistory(std::unique_ptr<TUndoHistory> history);
    // Names the step the next save records, with the albums it touched.
    void NameStep(const QString& name, const QList<int>& itemIDs = {});
    // The name of a step on one item, in the collection's words
    // ("Edit Album "Blue"").
    QString StepName(const QString& verb, const TDataItem& item) const;

    // Runs change in the reload cycle followed by a save.
    void ChangeAndSave(const std::function<void()>& change, const std::function<TDataItem*()>& select = {});

    static QString UnsavedQuestion();
    static QString ChangedOnDiskQuestion(const QString& path);
    static QString ReplaceQuestion(const QString& path);
    static QString RemoveItemQuestion();
    static QString RemoveAlbumOfPartQuestion(const QString& albumCaption);

private:
    // Writes the collection to path; false (after its message) when that failed.
    bool WriteTo(const QString& path);
    // Loads the collection's file again when the user chose that at a save.
    void ReloadIfWanted();
    void AfterLoad();
    // The explorer's filters (one per view level) and, before another
    // collection comes, the names of the values their lookup conditions hold,
    // found again by name in the collection that came.
    struct TCarriedValues
    {
        TMultiLookupFilterField* Condition;
        QStringList Names;
    };
    std::vector<TFilterFieldRefList*> Filters() const;
    std::vector<TCarriedValues> FilterValueNames() const;
    void CarryFilterValuesOver(const std::vector<TCarriedValues>& carried);
    // The caption suffix of the field selection for the list shown.
    QString ListSuffix() const;
    bool EditLookupItem(TDataObject* object);
    bool StepThroughHistory(bool back);
    // Empties the history (another collection is shown) and tells the user
    // when it held steps.
    void ClearHistory();
    // Writes the collection's file and records it in the history.
    void SaveAndRecord(const QString& path);
    // Writes bytes the history gave back as the collection's file.
    void WriteBytes(const QString& path, const QByteArray& bytes);
    // The collection those bytes hold replaces the one shown, which keeps its file name.
    void ReplaceFromBytes(const QByteArray& bytes);
    TRootItem* Root() const { return FView.Root(); }

    TExplorerView& FView;
    bool FSaveFailed = false;
    bool FInCycle = false;      // inside a reload cycle: the items may not go yet
    bool FReloadWanted = false;
    mutable std::unique_ptr<TUndoHistory> FHistory;
    // The bytes an undo or redo writes as they are, instead of saving the model.
    const QByteArray* FRestoring = nullptr;
    // Albums in the collection at its last save, to name a step nobody named.
    int FCountAtSave = -1;
};
