/*
 * The music collection's main window. It owns the TMusicRoot that its TMusicExplorerView shows,
 * and it fills the base window's command slots and hooks with the program's dialogs. A collection
 * is always opened by loading into a new root; the view is detached before the roots are swapped.
 * Each way of adding albums (web, barcodes, audio folders, MP3 explorer) names one undo step,
 * saves through ChangeAndSave and reports through SayAlbumAdded. SayAlbumAdded compares the root
 * from before the add with the current one to tell whether the collection was loaded again in the
 * meantime. Command-line requests from another start are retried on a timer until no foreign modal
 * dialog or process is running.
 */
#include "explorer/fMain.h"

#include "cd/fBarcodeStack.h"
#include "cd/fCddb2Batch.h"
#include "cd/fCddb2Info.h"
#include "cd/fCddb2Settings.h"
#include "cd/fCddb2Submit.h"
#include "cd/fReleaseSearch.h"
#include "editors/cDialogCommands.h"
#include "editors/cItemEditing.h"
#include "editors/fAlbum.h"
#include "editors/fBrowse.h"
#include "editors/fFieldDefaults.h"
#include "editors/fFieldNames.h"
#include "editors/fFilter.h"
#include "editors/fLookupItem.h"
#include "editors/fPrefs.h"
#include "editors/fSelectFields.h"
#include "editors/fTrack.h"
#include "exchange/fCatalogues.h"
#include "exchange/fExport.h"
#include "exchange/fExportWeb.h"
#include "exchange/fImport.h"
#include "explorer/cCoverLoader.h"
#include "explorer/cExplorerCommands.h"
#include "explorer/fExplorerModels.h"
#include "reports/cReportCommands.h"
#include "reports/fPrintAlbums.h"
#include "reports/fPrintList.h"
#include "mp3/fAudioFolders.h"
#include "mp3/fMp3Explorer.h"
#include "reports/fStats.h"
#include "Shared/cPrefs.h"
#include "platform/cUserInterface.h"
#include "shell/cHelp.h"
#include "shell/cProcess.h"
#include "shell/cStartup.h"
#include "shell/fAbout.h"
#include "shell/fBackups.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimer>

namespace {

void ReportMissing(const QString& path)
{
    UserInterface().ShowWarning(QCoreApplication::translate("TfmMain", "The file \"%1\" was not found").arg(path));
}

} // namespace

std::unique_ptr<TMusicRoot> TfmMain::NewRoot()
{
    // The built-in thumbnail count is set before every root is made; ListImage uses it to tell
    // built-in pictures from the collection's own thumbnails.
    TMusicRoot::SetBuiltInThumbnailCount(LargeImageCount);
    return std::make_unique<TMusicRoot>();
}

TfmMain::TfmMain(TSettingsStore& store, QWidget* parent) : TfmMain(store, NewRoot(), parent) {}

// root.get() is passed to the base before FRoot takes ownership, because the base is initialized
// before the members. The view gets the raw pointer, and FRoot owns the root.
TfmMain::TfmMain(TSettingsStore& store, std::unique_ptr<TMusicRoot> root, QWidget* parent)
    : TfmMainBase(std::make_unique<TMusicExplorerView>(root.get()), store, parent), FRoot(std::move(root))
{
    // Open loads into a fresh collection, so that a file that cannot be read leaves this one alone.
    Commands().LoadCollection = [this](const QString& path) { return OpenCollection(path); };
    Commands().EditItemDialog = [this](TDataItem& item, int mode) { return TfmAlbum::Execute(this, &item, mode); };
    // The music field selection offers the album's fields on track lists.
    Commands().SelectSortFields = [this](TSortFieldRefList& fields, int level, const QString& suffix) {
        return TfmSelectFields::Execute(fields, level, this, suffix);
    };
    Commands().SelectColumnFields = [this](TColumnFieldRefList& columns, int level, const QString& suffix) {
        return TfmSelectFields::Execute(columns, level, this, suffix);
    };
    // Nothing is captured: TrackEditor is shared by every album editor and opens the track editor
    // over the album editor.
    TfmAlbum::TrackEditor = [](TfmAlbum& album, int mode) { TfmTrack::Execute(&album, nullptr, mode); };
    // The disc-database client of the program and the album editor's Scan and Query.
    TfmCddb2Info::Install(this, &store);
    // The editors' "..." buttons and the browse window's Fields button.
    TfmDataItemBase::LookupItemEditor = [](QWidget* owner, TLookupItem& entry, const QString& caption,
                                           TLookupList& list) {
        return TfmLookupItemBase::Execute(owner, entry, caption, &list);
    };
    // The field choice opens over whatever modal window is active, such as a modal browse window,
    // so that it is not hidden behind it; with no modal window it opens over this window.
    TfmBrowseBase::SelectFields = [this](TColumnFieldRefList& columns, int level, const QString& suffix) {
        QWidget* modal = QApplication::activeModalWidget();
        return TfmSelectFields::Execute(columns, level, modal ? modal : this, suffix);
    };
    SetCommand(QStringLiteral("acAddAlbumByScanningQuerying"),
               [this] { TfmCddb2Info::AddAlbumByScanning(this, Commands()); });
    // An album added from the web is saved at once, as every added album.
    SetCommand(QStringLiteral("acAddAlbumFromWeb"), [this] {
        // Kept to see afterwards whether the add loaded the collection again.
        const TMusicRoot* before = FRoot.get();
        TAlbum* album = nullptr;
        QString title;
        bool added = false;
        TfmReleaseSearch::AddAlbumFromWeb(
            this,
            [&](const auto& prepare) {
                // The result of AddItem is kept in added. The callback records the album and
                // copies its title at that moment, so a title is still known if the album is later
                // freed along with an old root.
                return added = Commands().AddItem([&](TDataItem& item) {
                    const bool taken = prepare(item);
                    album = dynamic_cast<TAlbum*>(&item);
                    title = album ? album->Title : QString();
                    return taken;
                });
            },
            &FStore, FRoot.get());
        // The title as edited, unless the collection was loaded again (and the album dropped).
        if (added)
            SayAlbumAdded(FRoot.get() == before && album ? album->Title : title, before);
    });
    // The albums of a stack of barcodes are added in one go: one step to undo.
    SetCommand(QStringLiteral("acAddAlbumsByBarcodes"), [this] {
        const TMusicRoot* before = FRoot.get();
        // An empty answer means nothing was added: no step is named and nothing is saved.
        const std::vector<TAlbum*> albums = TfmBarcodeStack::Execute(this, *FRoot, &FStore, CoversFolder());
        if (albums.empty())
            return;
        TAlbum* last = albums.back();
        const int count = int(albums.size());
        const QString title = last->Title;
        // All the albums become one undo step; it carries the last album's ID. A single album uses
        // the usual "Add" step name; three albums give "Add 3 Albums by Barcode".
        Commands().NameStep(count == 1 ? Commands().StepName(QStringLiteral("Add"), *last)
                                       : tr("Add %1 Albums by Barcode").arg(count),
                            {last->GetID()});
        Commands().ChangeAndSave({}, [last] { return last; });
        // A single album, or a collection that was reloaded, gets SayAlbumAdded's message.
        // Otherwise a count is shown, for example "3 albums added to the collection and saved.",
        // or the unsaved form when WorkAtRisk is true.
        if (count == 1 || FRoot.get() != before)
            SayAlbumAdded(title, before);
        else
            statusBar()->showMessage(Commands().WorkAtRisk()
                                         ? tr("%1 albums added to the collection; the collection is not saved.")
                                               .arg(count)
                                         : tr("%1 albums added to the collection and saved.").arg(count),
                                     AddedMessageMs);
    });
    // Albums made in the batch dialog are saved as each one is added.
    SetCommand(QStringLiteral("acBatchScanQuery"), [this] { TfmCddb2Batch::Execute(this, Commands()); });
    SetCommand(
        QStringLiteral("acCddbSubmit"),
        [this] {
            // The second lambda enables the action only when the current item is an album; the
            // first checks again before it submits.
            if (auto* album = dynamic_cast<TAlbum*>(MusicView().CurrentItem()))
                TfmCddb2Submit::Execute(this, *album);
        },
        [this] { return dynamic_cast<TAlbum*>(MusicView().CurrentItem()) != nullptr; });
    SetCommand(QStringLiteral("acCddbSettings"), [this] { TfmCddb2Settings::Execute(this); });
    SetCommand(QStringLiteral("acAlbumView"), [this] { MusicView().SetViewLevel(2); });
    SetCommand(QStringLiteral("acTrackView"), [this] { MusicView().SetViewLevel(3); });
    SetDialogCommands();
    SetReportCommands();
    SetExportCommands();
    SetMusicCommands();
    SetLendingCommands();
    BuildInfoPanel();
    // The icon view shows the albums' covers, decoded away from the user-interface thread.
    ListModel()->SetCovers(new TCoverLoader(CoverIconSize, this),
                           [this](int row) { return MusicView().RowCoverFile(row); });
    // The icon view's size matches the square that the cover loader is given.
    lvMainIcons->setIconSize(QSize(CoverIconSize, CoverIconSize));
    BuildMenus(MusicExplorerActions(), MusicExplorerMenuBar());
    BuildBarsAndHelp();
}

void TfmMain::BuildBarsAndHelp()
{
    // A missing document is left to the desktop's handler; a desktop without
    // a browser gets the document's place.
    const auto openHelp = [this](const QString& path) {
        if (!OpenDocument(path))
            UserInterface().ShowWarning(Help::NotOpenedMessage(path));
    };
    SetCommand(QStringLiteral("acManual"), [openHelp] { openHelp(Help::ManualPath()); });
    SetCommand(QStringLiteral("acFAQ"), [openHelp] { openHelp(Help::FaqPath()); });
    SetCommand(QStringLiteral("acAbout"), [this] { TfmAbout::Execute(this); });
    BuildPopupMenus(MusicExplorerPopupMenus());
    BuildToolBars(MusicExplorerToolBands());
}

TfmMain::~TfmMain()
{
    // This runs while FRoot still lives, because members are destroyed only after the destructor's
    // body.
    ReleaseView();
}

bool TfmMain::OpenCollection(const QString& path)
{
    auto fresh = NewRoot();
    const bool exists = QFileInfo::exists(path);
    // A file that exists but does not load returns false and leaves the open collection as it is.
    // A path with no file still replaces the collection with the freshly made root.
    if (!fresh->LoadFromFile(path) && exists)
        return false;
    // Nothing may show the old collection's items once it is freed.
    MusicView().Detach();
    // After the swap, fresh holds the old root. It is freed only after the view has the new one,
    // so the view never refers to freed items.
    std::swap(FRoot, fresh);
    MusicView().SetRoot(FRoot.get());
    fresh.reset();
    UpdateCaption();
    return true;
}

void TfmMain::OpenAtStart(const QStringList& arguments, const QString& currentDatabase)
{
    QString path = Startup::CollectionToOpen(arguments, currentDatabase);
    // A requested file that is missing is reported, and the current database is opened instead; an
    // empty path opens nothing.
    if (path != currentDatabase && !QFileInfo::exists(path)) {
        ReportMissing(path);
        path = currentDatabase;
    }
    if (!path.isEmpty())
        OpenCollection(path);
}

void TfmMain::CommandLineReceived(const QStringList& arguments)
{
    BringToFront();
    // The first argument is skipped; a request needs a non-empty second argument, the collection's
    // path.
    if (arguments.size() < 2 || arguments.at(1).isEmpty())
        return;
    // A dialog or a process is running over the window: the request waits
    // for it to end (the latest request wins).
    FPendingCommandLine = arguments;
    RunPendingCommandLine();
}

void TfmMain::RunPendingCommandLine()
{
    if (FPendingCommandLine.isEmpty())
        return;
    const QWidget* modal = QApplication::activeModalWidget();
    // The window itself being modal does not count; any other modal window or a running process
    // delays the request.
    if ((modal && modal != this) || TProcess::RunningCount() > 0) {
        // Each retry reads FPendingCommandLine again, so a later request that arrives in the
        // meantime replaces an earlier one.
        QTimer::singleShot(PendingRetryMs, this, &TfmMain::RunPendingCommandLine);
        return;
    }
    const QString path = FPendingCommandLine.at(1);
    // Cleared before the load, so that a later retry cannot run the same request twice.
    FPendingCommandLine.clear();
    // A missing file leaves the open collection alone; an unreadable one
    // too, after its own message.
    if (!QFileInfo::exists(path)) {
        ReportMissing(path);
        return;
    }
    // The same load as File > Open (the filter carried over, the columns
    // rebuilt), but the current collection stays the one the user opened.
    if (Commands().ConfirmDiscard())
        Commands().Load(path, false);
}

QIcon TfmMain::ListImage(int imageIndex, bool large)
{
    // Small images, a window without thumbnail images, built-in indices (below the count set in
    // NewRoot), a missing root and indices past the thumbnails all get the base window's picture.
    if (!large || !FThumbnailImages || imageIndex < TMusicRoot::BuiltInThumbnailCount() || !FRoot ||
        size_t(imageIndex) >= FRoot->Thumbnails.size())
        return TfmMainBase::ListImage(imageIndex, large);
    TThumbnail& t = FRoot->Thumbnails[size_t(imageIndex)];
    // The BMP bytes are decoded on first use and kept in t.Image. When decoding fails, Image stays
    // null, an empty icon is returned, and the next call tries again.
    if (t.Image.isNull() && !t.Bitmap.isEmpty())
        t.Image = QImage::fromData(t.Bitmap, "BMP");
    return t.Image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(t.Image));
}

void TfmMain::SetDialogCommands()
{
    SetCommand(QStringLiteral("acEditFilter"), [this] {
        TFilterFieldRefList* filter = FView.FilterFor(FView.ViewLevel);
        // Only an answer of 1 from the filter dialog applies the filter.
        if (filter && TfmFilter::Execute(*filter, this, FView.ViewLevel, &FStore) == 1)
            FilterEdited(FView, *filter);
    });
    SetCommand(QStringLiteral("acPrefs"), [this] {
        if (TfmPrefs::Execute(this, *AlmanacPrefs()))
            PreferencesChanged(FView);
    }, [] { return AlmanacPrefs() != nullptr; });
    SetCommand(QStringLiteral("acRestoreBackup"), [this] {
        // The collection in memory is on disk before a copy may replace it.
        if (!Commands().ConfirmDiscard())
            return;
        // A backup chosen in the dialog replaces this same file, which is then loaded again.
        const QString path = FRoot->FileName;
        if (TfmBackups::Execute(this, path))
            Commands().Load(path, false);
    });
    SetCommand(QStringLiteral("acFieldNames"), [this] {
        FView.StoreColumns();
        if (TfmFieldNamesBase::Execute(this) == 1)
            FieldNamesChanged(FView, Commands(), FStore);
    });
    SetCommand(QStringLiteral("acFieldDefaults"), [this] {
        TfmFieldDefaults::Execute(this, *MusicDefaults(), FRoot.get(), &FStore);
    }, [] { return MusicDefaults() != nullptr; });
    // Drops of audio folders on the window are handled by dragEnterEvent and dropEvent.
    setAcceptDrops(true);
    const auto mp3Explorer = [this] {
        // Each album created there is saved and shown at once, while the explorer stays open.
        TfmMp3Explorer explorer(*FRoot, &FStore, this);
        // The explorer asks for the collection at each use, so it reaches the current FRoot rather
        // than the root it was opened with.
        explorer.Collection = [this]() -> TMusicRoot& { return *FRoot; };
        explorer.AlbumAdded = [this](TAlbum& album) {
            const TMusicRoot* before = FRoot.get();
            const QString title = album.Title;
            TAlbum* added = &album;
            Commands().NameStep(Commands().StepName(QStringLiteral("Add"), album), {album.GetID()});
            Commands().ChangeAndSave({}, [added] { return added; });
            // The message is handed back to the explorer as well as shown in the status bar.
            return SayAlbumAdded(title, before);
        };
        explorer.exec();
    };
    SetCommand(QStringLiteral("acMp3Explorer"), mp3Explorer);
    // Both commands open the same explorer.
    SetCommand(QStringLiteral("acImportAudioFolders"), mp3Explorer);
    SetCommand(QStringLiteral("acStats"), [this] {
        TfmStats::Execute(this, *FRoot, FView.FolderField, FView.ViewLevel, &FStore);
    });
    SetCommand(QStringLiteral("acBrowseCurrentList"), [this] {
        // Only lists of items or music, and only when they are not empty, can be browsed.
        if ((FView.ListMode != ListModeItems && FView.ListMode != ListModeMusic) || FView.CurrentList.empty())
            return;
        // With no row selected, browsing starts at the first row.
        const int start = FView.SelectedRow() < 0 ? 0 : FView.SelectedRow();
        BrowseAnswered(FView, TfmBrowse::Execute(FView.CurrentList, FView.ListMode, this, start, &FStore));
    });
}

QString TfmMain::QuickSearchAnswer(const QString& text) const
{
    return OwnedMessage(*FRoot, text);
}

QString TfmMain::SayAlbumAdded(const QString& title, const TMusicRoot* before)
{
    QString text;
    // A different root means the collection was loaded again, and the album is not in the one now
    // shown; the title is still named.
    if (FRoot.get() != before)
        text = tr("The collection was loaded again from its file: the album \"%1\" is not in it.");
    else if (Commands().WorkAtRisk())
        text = tr("Album \"%1\" added to the collection; the collection is not saved.");
    else
        text = tr("Album \"%1\" added to the collection and saved.");
    text = text.arg(title);
    statusBar()->showMessage(text, AddedMessageMs);
    return text;
}

void TfmMain::dragEnterEvent(QDragEnterEvent* event)
{
    // The drag is accepted only when its URLs hold audio folders.
    if (!TfmAudioFolders::Folders(event->mimeData()->urls()).isEmpty())
        event->acceptProposedAction();
}

void TfmMain::dropEvent(QDropEvent* event)
{
    const QStringList folders = TfmAudioFolders::Folders(event->mimeData()->urls());
    if (folders.isEmpty())
        return;
    event->acceptProposedAction();
    // Shown once the drop has ended, so that the file manager is not kept waiting.
    QTimer::singleShot(0, this, [this, folders] {
        const std::vector<TAlbum*> albums = TfmAudioFolders::Execute(this, *FRoot, folders);
        if (!albums.empty()) {
            TAlbum* last = albums.back();
            const int count = int(albums.size());
            const TMusicRoot* before = FRoot.get();
            const QString title = last->Title;
            Commands().NameStep(count == 1 ? Commands().StepName(QStringLiteral("Add"), *last)
                                           : tr("Add %1 Albums").arg(count),
                                {last->GetID()});
            Commands().ChangeAndSave({}, [last] { return last; });
            if (count == 1 || FRoot.get() != before)
                SayAlbumAdded(title, before);
            else
                statusBar()->showMessage(
                    (Commands().WorkAtRisk() ? tr("%1 albums added to the collection; the collection is not saved.")
                                             : tr("%1 albums added to the collection and saved."))
                        .arg(count),
                    AddedMessageMs);
        }
    });
}

void TfmMain::SetReportCommands()
{
    SetCommand(QStringLiteral("acPrintListReportofCurrentList"), [this] {
        int level = 0;
        std::vector<TDataObject*> rows = ListReportOfCurrentList(FView, level);
        // A level of 0 means the current list offers nothing to print.
        if (level == 0)
            return;
        // The dialog sorts a copy: the list keeps its own order.
        TfmPrintListBase::Execute(rows, level, this, FStore);
    });
    SetCommand(QStringLiteral("acPrintListReportofCollection"), [this] {
        std::vector<TDataObject*> rows = ListReportOfCollection(*FRoot);
        TfmPrintListBase::Execute(rows, LevelAlbum, this, FStore);
    });
    SetCommand(QStringLiteral("acPrintAlbumReportOfCurrentList"), [this] {
        if (const auto albums = AlbumReportOfCurrentList(FView); !albums.empty())
            TfmPrintAlbums::Execute(albums, this, FStore);
    });
    SetCommand(QStringLiteral("acPrintAlbumReportOfCollection"),
               [this] { TfmPrintAlbums::Execute(AlbumReportOfCollection(*FRoot), this, FStore); });
    SetCommand(QStringLiteral("acPrintAlbumReportOfCurrentAlbum"), [this] {
        if (const auto albums = AlbumReportOfCurrentAlbum(FView); !albums.empty())
            TfmPrintAlbums::Execute(albums, this, FStore);
    });
}

void TfmMain::SetExportCommands()
{
    TfmExportBase::SelectFields = [](TColumnFieldRefList& columns, int level, const QString& suffix) {
        return TfmSelectFields::Execute(columns, level, QApplication::activeModalWidget(), suffix);
    };
    // Both helpers take the dialog's Execute as a parameter. The current list is exported only for
    // item or music lists; the whole collection is exported at album level, in the item sort
    // order.
    const auto currentList = [this](auto execute) {
        if (FView.ListMode == ListModeItems || FView.ListMode == ListModeMusic)
            execute(ItemsForExport(FView.CurrentList), FView.ListMode, this, &FStore);
    };
    const auto allAlbums = [this](auto execute) {
        execute(AllAlbumsForExport(*FRoot, FView.ItemSortFields.Keys()), LevelAlbum, this, &FStore);
    };
    SetCommand(QStringLiteral("acExportAsciiCurrentList"), [=] { currentList(&TfmExportAsciiBase::Execute); });
    SetCommand(QStringLiteral("acExportHtmlCurrentList"), [=] { currentList(&TfmExportHtmlBase::Execute); });
    SetCommand(QStringLiteral("acExportAsciiAllItems"), [=] { allAlbums(&TfmExportAsciiBase::Execute); });
    SetCommand(QStringLiteral("acExportHtmlAllItems"), [=] { allAlbums(&TfmExportHtmlBase::Execute); });
    SetCommand(QStringLiteral("acExportPocketCatalogue"), [this] {
        std::vector<const TAlbum*> albums;
        for (const TDataItem* item : AllAlbumsForExport(*FRoot, FView.ItemSortFields.Keys()))
            albums.push_back(static_cast<const TAlbum*>(item));
        // The catalogue is titled after the file's name without its suffixes, for example
        // "Music.dat" gives "Music"; a collection with no file gets no title.
        const QString title = FRoot->FileName.isEmpty() ? QString() : QFileInfo(FRoot->FileName).completeBaseName();
        TfmExportWeb::Execute(std::move(albums), title, this, &FStore);
    });
    SetCatalogueCommands(this, View(), Commands(), [this](const QString& name, std::function<void()> run) { SetCommand(name, std::move(run)); });
    SetImportCommands(
        this, [this] { return Root(); }, [this](const std::function<int()>& change) { RunImportChange(change); },
        [this](const QString& name, std::function<void()> run) { SetCommand(name, std::move(run)); });
}

void TfmMain::RunImportChange(const std::function<int()>& change)
{
    // The list is put aside while albums come in, and shown again whatever happens.
    TExplorerView& view = View();
    // ListReady is cleared and the view detached before the change; the scope guard sets ListReady
    // and reshapes the view on every way out of this method, including an exception.
    view.ListReady = false;
    view.Detach();
    const auto show = qScopeGuard([&view] {
        view.ListReady = true;
        view.Reshape();
    });
    // Only a change that added albums names a step and saves: 1 gives "Import of 1 Album" and 5
    // gives "Import of 5 Albums". A result of 0 or less leaves the history and the file alone.
    if (const int added = change(); added > 0) {
        Commands().NameStep(tr("Import of %1 %2").arg(added).arg(added == 1 ? tr("Album") : tr("Albums")));
        Commands().Save();
    }
}
