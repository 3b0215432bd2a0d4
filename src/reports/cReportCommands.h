#pragma once
// What the explorer's print entries hand to the report dialogs: the rows of
// the list report and the albums of the album reports.

#include "Music/cMusicData.h"

class TExplorerView;

// The rows of the list report of the current list, with their level (2 or 3);
// none (level 0) unless the list shows albums or tracks.
std::vector<TDataObject*> ListReportOfCurrentList(const TExplorerView& view, int& level);
// Every album of the collection, level 2.
std::vector<TDataObject*> ListReportOfCollection(const TMusicRoot& root);
// The albums of the current list (album lists only; empty otherwise).
std::vector<TAlbum*> AlbumReportOfCurrentList(const TExplorerView& view);
// Every album of the collection.
std::vector<TAlbum*> AlbumReportOfCollection(const TMusicRoot& root);
// The selected album (of the selected track in track view); empty when none.
std::vector<TAlbum*> AlbumReportOfCurrentAlbum(const TExplorerView& view);
