/*
 * Binds the catalogue import, completion and export commands by name through setCommand. Imports
 * go through the import dialog, whose work is wrapped in RunChange: the view's list is set aside
 * while albums are added, then the collection is saved. Exports gather either all albums or the
 * current list, ask first, then run the matching exporter. Each command looks up the view's
 * collection, the ini path and the folders from the preferences when it runs, not when it is
 * bound.
 */
#include "exchange/fCatalogues.h"

#include "Music/cMusicData.h"
#include "Music/cMusicPrefs.h"
#include "Shared/cPrefs.h"
#include "cd/cReleaseSearch.h"
#include "editors/cItemEditing.h"
#include "exchange/cCdPlayer.h"
#include "exchange/cCdValet.h"
#include "exchange/cDiscogsImport.h"
#include "exchange/cExport.h"
#include "exchange/cImportSource.h"
#include "exchange/fImport.h"
#include "explorer/cExplorerCommands.h"
#include "explorer/cExplorerView.h"
#include "platform/cUserInterface.h"
#include "shell/cGeneral.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QWidget>

namespace {

QString WindowsFolder()
{
    return MusicPrefs() ? MusicPrefs()->WindowsFolder : QString();
}

QString CdValetFolder()
{
    return MusicPrefs() ? MusicPrefs()->CdValetFolder : QString();
}

// Runs a change of the album list with the list put aside, and saves when it changed.
void RunChange(TExplorerView& view, TExplorerCommands& commands, const std::function<bool()>& change)
{
    // The list is put aside before the change, and the scope guard puts it back and reshapes it on
    // every way out, including a change that answers false.
    view.ListReady = false;
    view.Detach();
    // The count before is used to name the step after the albums added: going from 120 to 123
    // albums gives "Import of 3 Albums". A change that adds none, such as a completion, saves
    // without naming the step.
    const int before = view.Root()->MainList->Count();
    const auto show = qScopeGuard([&view] {
        view.ListReady = true;
        view.Reshape();
    });
    if (change()) {
        const int added = view.Root()->MainList->Count() - before;
        if (added > 0)
            commands.NameStep(
                (added == 1 ? QCoreApplication::translate("CatalogueCommands", "Import of %1 Album")
                            : QCoreApplication::translate("CatalogueCommands", "Import of %1 Albums"))
                    .arg(added));
        commands.Save();
    }
}

// Runs the import dialog of kind for fileName (empty: the user picks a file,
// opening in folder); answers the albums added, as one change of the list.
int ImportThroughDialog(QObject* owner, TExplorerView& view, TExplorerCommands& commands, const char* kind,
                        const QString& fileName, bool pick, const QString& folder = QString())
{
    // Answers 0 without opening any dialog when there is no source of that kind or the view has no
    // collection.
    Import::TImportSource* source = Import::SourceOfKind(QString::fromLatin1(kind));
    auto* root = static_cast<TMusicRoot*>(view.Root());
    if (!source || !root)
        return 0;
    // The dialog calls change with its own run, so the list is set aside only while that run
    // works, and it counts as changed when the run added at least one album.
    const TImportChange change = [&view, &commands](const std::function<int()>& run) {
        RunChange(view, commands, [&run] { return run() > 0; });
    };
    auto* window = qobject_cast<QWidget*>(owner);
    // With pick the user chooses a file, starting in folder; without it, fileName (an ini path or
    // a folder) goes to the dialog directly.
    return pick ? ImportWithDialog(*source, *root, change, window, folder)
                : ImportFileWithDialog(*source, fileName, *root, change, window);
}

// Asks, then completes the imported albums without track lists from MusicBrainz.
void CompleteImported(QObject* owner, TExplorerView& view, TExplorerCommands& commands, TMusicRoot& root)
{
    const std::vector<TAlbum*> albums = AlbumsToComplete(root);
    if (albums.empty()) {
        ShowInfo(
            QCoreApplication::translate("CatalogueCommands", "Every album imported from Discogs has its track list."));
        return;
    }
    if (!AskYesNo(CompleteQuestion(int(albums.size()))))
        return;
    // The client gets the preference store when preferences exist, and none otherwise.
    TReleaseClient client(MusicPrefs() ? &MusicPrefs()->Store() : nullptr, owner);
    TDiscogsCompletion done;
    RunChange(view, commands, [&] {
        done = CompleteFromMusicBrainz(client, albums, CoversFolder());
        return done.Completed > 0;
    });
    // This is shown after RunChange returns, so the list is already back in place when the message
    // appears.
    ShowInfo(done.Message());
}

std::vector<const TAlbum*> Albums(const std::vector<const TDataItem*>& items)
{
    std::vector<const TAlbum*> albums;
    albums.reserve(items.size());
    // Items that are not albums are dropped, and the order is kept.
    for (const TDataItem* item : items)
        if (const auto* album = dynamic_cast<const TAlbum*>(item))
            albums.push_back(album);
    return albums;
}

// Asks, then runs an export of the albums.
template <class TExporter>
void RunExport(QObject* owner, std::vector<const TAlbum*> albums, bool allAlbums, const QString& folder)
{
    const bool cdValet = std::is_same_v<TExporter, TExportToCdValet>;
    if (!AskYesNo(Catalogues::ExportQuestion(int(albums.size()), allAlbums, cdValet)))
        return;
    TExporter exporter(owner);
    exporter.Albums = std::move(albums);
    // TExportToCdValet takes the destination as a folder; the other exporters take it as a file
    // name, which here is the located ini path.
    if constexpr (std::is_same_v<TExporter, TExportToCdValet>)
        exporter.Folder = folder;
    else
        exporter.FileName = folder;
    exporter.Run();
}

QString CdPlayerIni()
{
    // An empty answer tells the user where to set the folder, and it leads every caller to skip
    // its import or export.
    const QString path = TMsCdPlayerIniFile::Locate(WindowsFolder());
    if (path.isEmpty())
        ShowInfo(QCoreApplication::translate("CatalogueCommands",
                                             "Music Almanac could not find the Windows directory that holds "
                                             "CDPLAYER.INI. Choose it under Folders in the preferences."));
    return path;
}

} // namespace

void SetCatalogueCommands(QObject* owner, TExplorerView& view, TExplorerCommands& commands,
                          const std::function<void(const QString&, std::function<void()>)>& setCommand)
{
    // The lambdas below copy these pointers, so view and commands must outlive every bound
    // command.
    TExplorerView* v = &view;
    TExplorerCommands* c = &commands;
    // The view's collection at the time of the command: it follows open and new.
    const auto root = [v] { return static_cast<TMusicRoot*>(v->Root()); };
    // all passes the view's sort keys along with the whole collection, while list takes the items
    // of the current list; both keep only albums.
    const auto all = [v, root] { return Albums(AllAlbumsForExport(*root(), v->ItemSortFields.Keys())); };
    const auto list = [v] { return Albums(ItemsForExport(v->CurrentList)); };

    // The imports come in through the import dialog: the catalogues known
    // from the preferences at once, the files as the user picks them.
    setCommand(QStringLiteral("acImportCDplayer"), [=] {
        if (const QString ini = CdPlayerIni(); !ini.isEmpty())
            ImportThroughDialog(owner, *v, *c, "cdplayer", ini, false);
    });
    setCommand(QStringLiteral("acImportCDValet"),
               [=] { ImportThroughDialog(owner, *v, *c, "cdvalet", CdValetFolder(), false); });
    setCommand(QStringLiteral("acImportDiscogs"), [=] {
        // Completion is offered only when the import added albums.
        if (ImportThroughDialog(owner, *v, *c, "discogs", QString(), true) > 0)
            CompleteImported(owner, *v, *c, *root());
    });
    setCommand(QStringLiteral("acImportOtherCollection"), [=] {
        const TAlmanacPrefs* prefs = AlmanacPrefs();
        ImportThroughDialog(owner, *v, *c, "legacy", QString(), true, prefs ? prefs->DataFolder : QString());
    });
    setCommand(QStringLiteral("acCompleteFromMusicBrainz"), [=] { CompleteImported(owner, *v, *c, *root()); });
    const auto cdPlayer = [owner](std::vector<const TAlbum*> albums, bool allAlbums) {
        // The ini is located again on each run, so a changed Windows folder in the preferences
        // takes effect without binding the command again.
        const QString ini = CdPlayerIni();
        if (!ini.isEmpty())
            RunExport<TExportMsCdPlayer>(owner, std::move(albums), allAlbums, ini);
    };
    setCommand(QStringLiteral("acExportCDplayerAllAlbums"), [=] { cdPlayer(all(), true); });
    setCommand(QStringLiteral("acExportCDplayerCurrentList"), [=] { cdPlayer(list(), false); });
    setCommand(QStringLiteral("acExportCDValetAllAlbums"),
               [=] { RunExport<TExportToCdValet>(owner, all(), true, CdValetFolder()); });
    setCommand(QStringLiteral("acExportCDValetCurrentList"),
               [=] { RunExport<TExportToCdValet>(owner, list(), false, CdValetFolder()); });
}
