#include "exchange/fCatalogues.h"

#include "Music/cMusicData.h"
#include "Music/cMusicPrefs.h"
#include "cd/cReleaseSearch.h"
#include "editors/cItemEditing.h"
#include "exchange/cCdPlayer.h"
#include "exchange/cCdValet.h"
#include "exchange/cDiscogsImport.h"
#include "exchange/cExport.h"
#include "explorer/cExplorerCommands.h"
#include "explorer/cExplorerView.h"
#include "platform/cUserInterface.h"
#include "shell/cGeneral.h"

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
    view.ListReady = false;
    view.Detach();
    const int before = view.Root()->MainList->Count();
    if (change()) {
        const int added = view.Root()->MainList->Count() - before;
        if (added > 0)
            commands.NameStep(QStringLiteral("Import of %1 %2").arg(added).arg(added == 1 ? "Album" : "Albums"));
        commands.Save();
    }
    view.ListReady = true;
    view.Reshape();
}

template <class TImport>
void RunImport(TExplorerView& view, TExplorerCommands& commands, TImport& import)
{
    RunChange(view, commands, [&import] { return import.Run(); });
}

// Asks, then completes the imported albums without track lists from MusicBrainz.
void CompleteImported(QObject* owner, TExplorerView& view, TExplorerCommands& commands, TMusicRoot& root)
{
    const std::vector<TAlbum*> albums = AlbumsToComplete(root);
    if (albums.empty()) {
        ShowInfo(QStringLiteral("Every album imported from Discogs has its track list."));
        return;
    }
    if (!AskYesNo(CompleteQuestion(int(albums.size()))))
        return;
    TReleaseClient client(MusicPrefs() ? &MusicPrefs()->Store() : nullptr, owner);
    TDiscogsCompletion done;
    RunChange(view, commands, [&] {
        done = CompleteFromMusicBrainz(client, albums, CoversFolder());
        return done.Completed > 0;
    });
    ShowInfo(done.Message());
}

std::vector<const TAlbum*> Albums(const std::vector<const TDataItem*>& items)
{
    std::vector<const TAlbum*> albums;
    albums.reserve(items.size());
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
    if constexpr (std::is_same_v<TExporter, TExportToCdValet>)
        exporter.Folder = folder;
    else
        exporter.FileName = folder;
    exporter.Run();
}

QString CdPlayerIni()
{
    const QString path = TMsCdPlayerIniFile::Locate(WindowsFolder());
    if (path.isEmpty())
        ShowInfo(QStringLiteral("Music Almanac could not find the Windows directory that holds CDPLAYER.INI. Choose "
                                "it under Folders in the preferences."));
    return path;
}

} // namespace

void SetCatalogueCommands(QObject* owner, TExplorerView& view, TExplorerCommands& commands,
                          const std::function<void(const QString&, std::function<void()>)>& setCommand)
{
    TExplorerView* v = &view;
    TExplorerCommands* c = &commands;
    // The view's collection at the time of the command: it follows open and new.
    const auto root = [v] { return static_cast<TMusicRoot*>(v->Root()); };
    const auto all = [v, root] { return Albums(AllAlbumsForExport(*root(), v->ItemSortFields.Keys())); };
    const auto list = [v] { return Albums(ItemsForExport(v->CurrentList)); };

    setCommand(QStringLiteral("acImportCDplayer"), [=] {
        const QString ini = CdPlayerIni();
        if (ini.isEmpty())
            return;
        TImportMsCdPlayer import(*root(), owner);
        import.FileName = ini;
        RunImport(*v, *c, import);
    });
    setCommand(QStringLiteral("acImportCDValet"), [=] {
        TImportFromCdValet import(*root(), owner);
        import.Folder = CdValetFolder();
        RunImport(*v, *c, import);
    });
    setCommand(QStringLiteral("acImportDiscogs"), [=] {
        const QString path = UserInterface().PickOpenFile(QStringLiteral("Import a Discogs Collection or Wantlist"), QString(),
                                                          QStringLiteral("CSV Files (*.csv);;All Files (*)"));
        if (path.isEmpty())
            return;
        TImportDiscogs import(*root(), owner);
        import.FileName = path;
        RunImport(*v, *c, import);
        if (import.Imported > 0)
            CompleteImported(owner, *v, *c, *root());
    });
    setCommand(QStringLiteral("acCompleteFromMusicBrainz"), [=] { CompleteImported(owner, *v, *c, *root()); });
    const auto cdPlayer = [owner](std::vector<const TAlbum*> albums, bool allAlbums) {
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
