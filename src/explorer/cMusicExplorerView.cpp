// The music explorer's view model.

#include "explorer/cMusicExplorerView.h"

#include "editors/cItemEditing.h"
#include "explorer/cLending.h"
#include "platform/cSettingsStore.h"
#include "shell/cGeneral.h"

#include <QCoreApplication>

namespace {

// The settings section SaveSettings writes the two folder-field identifiers to.
const QString MainSection = QStringLiteral("fmMain");

// Asks early for the track sixteen places after tracks[i], and for the title
// and artist of the one eight places after it: each track's caption reads all
// three, and reading them one by one waits for each.
void PrefetchCaption(const std::vector<TTrack*>& tracks, size_t i)
{
#if defined(__GNUC__)
    if (i + 16 < tracks.size())
        __builtin_prefetch(tracks[i + 16]);
    if (i + 8 < tracks.size()) {
        // Both bounds checks keep the lookahead inside the vector, so near its end nothing is
        // prefetched.
        const TTrack* track = tracks[i + 8];
        __builtin_prefetch(track->Title.constData());
        __builtin_prefetch(track->Artist);
    }
#else
    (void)tracks;
    (void)i;
#endif
}

} // namespace

TMusicExplorerView::TMusicExplorerView(TMusicRoot* root) : TExplorerView(root), TrackFilter(root)
{
    EmptyCollectionHint = QCoreApplication::translate(
        "TMusicExplorerView",
        "No albums yet. To add some:\n"
        "File > Import From > Audio Folders: albums of your music folders (MP3, FLAC, Ogg, Opus, M4A...), "
        "or drop the folders here\n"
        "File > Add Album from the Web: by barcode, catalogue number or title\n"
        "File > Import From > Discogs Collection: a collection exported from Discogs\n"
        "Edit > Add Album: by hand\n"
        "File > Open: a collection file");
}

void TMusicExplorerView::SetViewLevel(int level)
{
    // Any level other than LevelTrack becomes LevelAlbum; an unchanged level returns before the
    // tree is reshaped. Each level keeps its own folder field, so a switch brings back the one
    // kept for the new level.
    level = level == LevelTrack ? LevelTrack : LevelAlbum;
    if (level == ViewLevel)
        return;
    ViewLevel = level;
    FolderField = level == LevelTrack ? TrackFolderField : AlbumFolderField;
    ReshapeView();
}

// Copies the current FolderField into the current level's slot, so a later SetViewLevel brings it
// back; without this, a grouping chosen in one level would be lost on switching.
void TMusicExplorerView::FolderFieldChanged()
{
    (ViewLevel == LevelTrack ? TrackFolderField : AlbumFolderField) = FolderField;
}

// Music items always list with the track columns; in track view so do folders and the root without
// a folder field, since those list tracks. Anything else takes the base view's mode.
int TMusicExplorerView::ListModeFor(const TDataObject* object) const
{
    if (dynamic_cast<const TMusicItem*>(object))
        return ListModeMusic;
    if (ViewLevel == LevelTrack &&
        (dynamic_cast<const TLookupItem*>(object) || (object && object == FRoot && !FolderField)))
        return ListModeMusic;
    return TExplorerView::ListModeFor(object);
}

TDataItem* TMusicExplorerView::CurrentItem() const
{
    // A track row is mapped to its album through GetAlbum, so album and track rows both give an
    // album; non-music rows give null.
    const auto* item = dynamic_cast<const TMusicItem*>(TExplorerView::CurrentItem());
    return item ? item->GetAlbum() : nullptr;
}

TCustomTrack* TMusicExplorerView::CurrentTrack() const
{
    return dynamic_cast<TCustomTrack*>(TExplorerView::CurrentItem());
}

TColumnFieldRefList* TMusicExplorerView::ColumnsFor(int mode)
{
    return mode == ListModeMusic ? &TrackColumns : TExplorerView::ColumnsFor(mode);
}

TSortFieldRefList* TMusicExplorerView::SortFieldsFor(int mode)
{
    return mode == ListModeMusic ? &TrackSortFields : TExplorerView::SortFieldsFor(mode);
}

TFilterFieldRefList* TMusicExplorerView::FilterFor(int level)
{
    return level == LevelTrack ? &TrackFilter : TExplorerView::FilterFor(level);
}

QString TMusicExplorerView::RowCoverFile(int row) const
{
    const auto* album = dynamic_cast<const TAlbum*>(RowObject(row));
    if (!album || album->CoverFile.isEmpty())
        return QString();
    return ResolveFile(album->CoverFile, CoversFolder()).FullPath;
}

// Overdue wins over on loan, and a loan wins over Wanted; a non-album row, or an album neither on
// loan nor of the Wanted kind, gets 0.
int TMusicExplorerView::RowMark(int row) const
{
    const auto* album = dynamic_cast<const TAlbum*>(RowObject(row));
    if (!album)
        return 0;
    if (album->IsOnLoan())
        return LoanState(*album, LendingToday()) == TLoanState::Overdue ? RowMarkOverdue : RowMarkOnLoan;
    return TStatusLookupList::KindOf(album->GetStatus()) == int(TAlbumStatus::Wanted) ? RowMarkWanted : 0;
}

QString TMusicExplorerView::RowNote(int row) const
{
    const auto* album = dynamic_cast<const TAlbum*>(RowObject(row));
    return album ? CollectorStateText(*album, LendingToday()) : QString();
}

// Expands node first, which makes its children, then answers the child holding object; null when
// the node cannot be expanded or no child holds it, as for an album the grouping or filter leaves
// out.
TExplorerNode* TMusicExplorerView::ExpandToChild(TExplorerNode* node, const TDataObject* object)
{
    if (!ExpandNode(node))
        return nullptr;
    for (TExplorerNode* child : node->Children)
        if (child->Object == object)
            return child;
    return nullptr;
}

void TMusicExplorerView::SelectAndShow(TExplorerNode* node)
{
    // The selection changes before RefreshList so the list is rebuilt for the newly selected node.
    ChangeSelection(node);
    RefreshList();
}

QString TMusicExplorerView::CaptionColumnTitle(int mode) const
{
    return mode == ListModeMusic ? QCoreApplication::translate("TMusicExplorerView", "Track")
                                 : QCoreApplication::translate("TMusicExplorerView", "Album");
}

// Base settings are read first; each level's folder field falls back to Artist. The track lists
// are freed before loading so entries already held are not kept alongside the stored ones.
void TMusicExplorerView::RestoreSettings(const TSettingsStore& store)
{
    TExplorerView::RestoreSettings(store);
    AlbumFolderField = ReadFolderField(store, QStringLiteral("AlbumGroupField"), MusicField::Artist, LevelAlbum);
    TrackFolderField = ReadFolderField(store, QStringLiteral("TrackGroupField"), MusicField::Artist, LevelTrack);
    // The view always opens as album view.
    ViewLevel = LevelAlbum;
    FolderField = AlbumFolderField;
    LoadColumns(TrackColumns, store, QStringLiteral("TrackColumnFields"));
    TrackSortFields.FreeAll();
    TrackSortFields.LoadFromStore(store, QStringLiteral("TrackSortFields"));
    TrackFilter.FreeAll();
    TrackFilter.LoadFromStore(store, QStringLiteral("TrackFilterFields"));
}

void TMusicExplorerView::SaveSettings(TSettingsStore& store)
{
    // The batch object spans every write below; each track list's section is deleted before it is
    // written, so entries of a longer earlier list do not remain.
    TSettingsStore::TBatch batch(store);
    TExplorerView::SaveSettings(store);
    store.WriteInteger(MainSection, QStringLiteral("AlbumGroupField"), AlbumFolderField ? AlbumFolderField->ID : 0);
    store.WriteInteger(MainSection, QStringLiteral("TrackGroupField"), TrackFolderField ? TrackFolderField->ID : 0);
    for (const auto& [list, section] : {std::pair<const TDataFieldRefList*, QString>{&TrackColumns, QStringLiteral("TrackColumnFields")},
                                        {&TrackSortFields, QStringLiteral("TrackSortFields")},
                                        {&TrackFilter, QStringLiteral("TrackFilterFields")}}) {
        store.DeleteSection(section);
        list->SaveToStore(store, section);
    }
}

// Every track of the collection that passes the track filter; the quick search is applied
// afterwards by the callers.
std::vector<TTrack*> TMusicExplorerView::FilteredTracks() const
{
    std::vector<TTrack*> tracks;
    MusicRoot()->CollectAllTracks(tracks);
    return TrackFilter.SelectItems(tracks);
}

void TMusicExplorerView::FillRootItems(TExplorerNode* rootNode)
{
    if (ViewLevel != LevelTrack) {
        TExplorerView::FillRootItems(rootNode);
        return;
    }
    // Without folders the root lists tracks directly. NoteAllChildren gets the count before the
    // quick search: with 100 filtered tracks of which 10 match, 10 nodes are added and 100 is
    // noted.
    const std::vector<TTrack*> tracks = FilteredTracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        PrefetchCaption(tracks, i);
        if (Searched(*tracks[i]))
            AddObject(rootNode, tracks[i], true);
    }
    NoteAllChildren(rootNode, int(tracks.size()));
    SortChildrenByCaption(rootNode);
}

void TMusicExplorerView::FillFolderItems(TExplorerNode* folderNode, const TDataField& field, TLookupItem* folderItem)
{
    if (ViewLevel != LevelTrack) {
        TExplorerView::FillFolderItems(folderNode, field, folderItem);
        return;
    }
    // The None folder takes the tracks holding no value in the field. The comma expression counts
    // every track of this folder in all before Searched decides whether its node is added.
    const bool none = folderItem == NoneItem();
    int all = 0;
    for (TTrack* track : FilteredTracks())
        if ((none ? HoldsNoValue(*track, field) : Holds(*track, field, folderItem)) && (++all, Searched(*track)))
            AddObject(folderNode, track, true);
    NoteAllChildren(folderNode, all);
    SortChildrenByCaption(folderNode);
}

void TMusicExplorerView::FillRootFolders(TExplorerNode* rootNode)
{
    if (ViewLevel != LevelTrack) {
        TExplorerView::FillRootFolders(rootNode);
        return;
    }
    // The track filter is prepared once and given to AddSearchedFolders; the callback has the root
    // count the folder field's values over the tracks passing, along with noneCount.
    const TPreparedFilter filter(TrackFilter);
    AddSearchedFolders(rootNode, filter, [this](const TItemFilter& passing, int& noneCount) {
        MusicRoot()->CountTrackLookupUsage(*FolderField, &passing, noneCount);
    });
}

const TItemFilter* TMusicExplorerView::SearchFor(const QString& text, TSearchChange& change)
{
    // SetText answers whether the text changed; a change that only narrows the search is Narrower,
    // any other change Other, no change None. Null is returned while the search is inactive.
    const bool changed = FQuickSearch.SetText(*MusicRoot(), text);
    change = !changed ? TSearchChange::None : FQuickSearch.Narrowed() ? TSearchChange::Narrower : TSearchChange::Other;
    return FQuickSearch.IsActive() ? &FQuickSearch : nullptr;
}
