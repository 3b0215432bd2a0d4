/*
 * Carries out what the explorer does after each settings dialog by calling view and command
 * methods in a fixed order. The functions hold no state of their own.
 */
#include "editors/cDialogCommands.h"

#include "explorer/cExplorerCommands.h"
#include "platform/cSettingsStore.h"

#include <QCoreApplication>

void FilterEdited(TExplorerView& view, TFilterFieldRefList& filter)
{
    filter.Enabled = filter.Count() > 0;
    view.FilterChanged();
}

void PreferencesChanged(TExplorerView& view)
{
    // The state is saved before the tree is rebuilt, so that RestoreState can bring the view back
    // to it afterwards.
    view.SaveState();
    view.RebuildTree();
    view.RestoreState(nullptr);
}

void FieldNamesChanged(TExplorerView& view, TExplorerCommands& commands, TSettingsStore& store)
{
    view.SaveState();
    view.RebuildColumns();
    view.RebuildTree();
    view.RestoreState(nullptr);
    commands.NameStep(QCoreApplication::translate("DialogCommands", "Change Field Names"));
    commands.Save();
    if (TGlobalDataFieldList* catalogue = FieldCatalogue())
        catalogue->SaveUserNamesToStore(store);
}

void BrowseAnswered(TExplorerView& view, int row)
{
    // A row of -1, or one past the end, leaves the selection as it is.
    if (row >= 0 && row < view.RowCount())
        view.SelectRow(row);
}
