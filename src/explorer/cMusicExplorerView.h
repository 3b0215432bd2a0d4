#pragma once
// The music explorer's view model: album view and track view, each with its
// own folder field, columns, sort order and filter.

#include "explorer/cExplorerView.h"
#include "explorer/cQuickSearch.h"
#include "Music/cMusicData.h"

class TMusicExplorerView : public TExplorerView
{
public:
    explicit TMusicExplorerView(TMusicRoot* root);

    TMusicRoot* MusicRoot() const { return static_cast<TMusicRoot*>(FRoot); }

    const TDataField* AlbumFolderField = nullptr;
    const TDataField* TrackFolderField = nullptr;
    TColumnFieldRefList TrackColumns;
    TSortFieldRefList TrackSortFields;
    TFilterFieldRefList TrackFilter;

    // Switches between album view (2) and track view (3); each keeps its own folder field.
    void SetViewLevel(int level);

    int ListModeFor(const TDataObject* object) const override;
    // The album that the generic current item belongs to.
    TDataItem* CurrentItem() const override;
    // The generic current item when it is a disc, header, track or sub-track.
    TCustomTrack* CurrentTrack() const;
    TColumnFieldRefList* ColumnsFor(int mode) override;
    TSortFieldRefList* SortFieldsFor(int mode) override;
    TFilterFieldRefList* FilterFor(int level) override;
    // Expands node and answers its child that shows object, or null.
    TExplorerNode* ExpandToChild(TExplorerNode* node, const TDataObject* object);
    // Selects node for the user (the window's tree follows) and shows its list.
    void SelectAndShow(TExplorerNode* node);
    // The full name of the cover file of the row's album, resolved against
    // the covers folder; empty when the row is no album or has no cover.
    QString RowCoverFile(int row) const;
    // Album rows on loan, overdue or wanted, as of LendingToday(): marks
    // RowMarkOnLoan, RowMarkOverdue, RowMarkWanted, and the words of
    // CollectorStateText.
    int RowMark(int row) const override;
    QString RowNote(int row) const override;
    void RestoreSettings(const TSettingsStore& store) override;
    void SaveSettings(TSettingsStore& store) override;

protected:
    void FillRootItems(TExplorerNode* rootNode) override;
    void FillFolderItems(TExplorerNode* folderNode, const TDataField& field, TLookupItem* folderItem) override;
    void FillRootFolders(TExplorerNode* rootNode) override;
    QString CaptionColumnTitle(int mode) const override;
    void FolderFieldChanged() override;
    const TItemFilter* SearchFor(const QString& text, TSearchChange& change) override;
    void ItemsChanged() override { FQuickSearch.Invalidate(); }

private:
    // The tracks of the collection that pass the track filter, in album, disc and track order.
    std::vector<TTrack*> FilteredTracks() const;

    TQuickSearch FQuickSearch;
};
