/*
 * Turns the explorer's current list, its current item or the whole collection into the pointer
 * lists the report dialogs take. The current-list functions read the view's list mode and list,
 * and the collection functions walk the root's albums in their stored order. The vectors hold
 * pointers into the view or the collection and copy no objects.
 */
#include "reports/cReportCommands.h"

#include "explorer/cExplorerView.h"

std::vector<TDataObject*> ListReportOfCurrentList(const TExplorerView& view, int& level)
{
    level = 0;
    if (view.ListMode != ListModeItems && view.ListMode != ListModeMusic)
        return {};
    level = view.ListMode;  // 2 albums, 3 tracks
    return view.CurrentList;
}

std::vector<TDataObject*> ListReportOfCollection(const TMusicRoot& root)
{
    const auto& albums = root.Albums()->Items();
    std::vector<TDataObject*> rows;
    rows.reserve(albums.size());
    for (const auto& album : albums)
        rows.push_back(album.get());
    return rows;
}

std::vector<TAlbum*> AlbumReportOfCurrentList(const TExplorerView& view)
{
    std::vector<TAlbum*> albums;
    if (view.ListMode != ListModeItems)
        return albums;
    // Objects that are not albums are skipped, so the result can be shorter than the list.
    for (TDataObject* object : view.CurrentList)
        if (auto* album = dynamic_cast<TAlbum*>(object))
            albums.push_back(album);
    return albums;
}

std::vector<TAlbum*> AlbumReportOfCollection(const TMusicRoot& root)
{
    std::vector<TAlbum*> albums;
    albums.reserve(size_t(root.Albums()->Count()));
    for (int i = 0; i < root.Albums()->Count(); ++i)
        albums.push_back(root.Album(i));
    return albums;
}

std::vector<TAlbum*> AlbumReportOfCurrentAlbum(const TExplorerView& view)
{
    // With no current item, or one that is not a music item, the cast gives null and the result is
    // empty; GetAlbum may also give null, with the same result.
    const auto* item = dynamic_cast<const TMusicItem*>(view.CurrentItem());
    TAlbum* album = item ? item->GetAlbum() : nullptr;
    return album ? std::vector<TAlbum*>{album} : std::vector<TAlbum*>{};
}
