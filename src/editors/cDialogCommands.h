#pragma once
// What the explorer does with the answers of its setting dialogs (filter,
// preferences, field names, browse): the reload orders that follow each.

#include "explorer/cExplorerView.h"

class TExplorerCommands;
class TSettingsStore;

// The filter editor was confirmed: the filter is switched on exactly when it
// holds a condition, and the tree is built again from the root.
void FilterEdited(TExplorerView& view, TFilterFieldRefList& filter);
// The preferences changed: the tree is built again where it was.
void PreferencesChanged(TExplorerView& view);
// The field names changed: new column captions, the collection saved (its
// file carries the names) and the names written to store.
void FieldNamesChanged(TExplorerView& view, TExplorerCommands& commands, TSettingsStore& store);
// The browse window closed on row: that row is selected when it lies within the list.
void BrowseAnswered(TExplorerView& view, int row);
