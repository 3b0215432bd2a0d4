#include "exchange/fCatalogues.h"

#include "Music/cMusicPrefs.h"
#include "exchange/cCdPlayer.h"
#include "exchange/cCdValet.h"
#include "exchange/cExport.h"
#include "explorer/cExplorerCommands.h"
#include "explorer/fMain.h"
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

// Runs an import with the list put aside, and saves when albums were added.
template <class TImport>
void RunImport(TfmMain& window, TImport& import)
{
    TExplorerView& view = window.View();
    view.ListReady = false;
    view.Detach();
    if (import.Run())
        window.Commands().Save();
    view.ListReady = true;
    view.Reshape();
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
void RunExport(TfmMain& window, std::vector<const TAlbum*> albums, bool allAlbums, const QString& folder)
{
    const bool cdValet = std::is_same_v<TExporter, TExportToCdValet>;
    if (!AskYesNo(Catalogues::ExportQuestion(int(albums.size()), allAlbums, cdValet)))
        return;
    TExporter exporter(&window);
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

void SetCatalogueCommands(TfmMain& window, const std::function<void(const QString&, std::function<void()>)>& setCommand)
{
    TfmMain* w = &window;
    const auto all = [w] { return Albums(AllAlbumsForExport(*w->Root(), w->View().ItemSortFields.Keys())); };
    const auto list = [w] { return Albums(ItemsForExport(w->View().CurrentList)); };

    setCommand(QStringLiteral("acImportCDplayer"), [w] {
        const QString ini = CdPlayerIni();
        if (ini.isEmpty())
            return;
        TImportMsCdPlayer import(*w->Root(), w);
        import.FileName = ini;
        RunImport(*w, import);
    });
    setCommand(QStringLiteral("acImportCDValet"), [w] {
        TImportFromCdValet import(*w->Root(), w);
        import.Folder = CdValetFolder();
        RunImport(*w, import);
    });
    const auto cdPlayer = [w](std::vector<const TAlbum*> albums, bool allAlbums) {
        const QString ini = CdPlayerIni();
        if (!ini.isEmpty())
            RunExport<TExportMsCdPlayer>(*w, std::move(albums), allAlbums, ini);
    };
    setCommand(QStringLiteral("acExportCDplayerAllAlbums"), [=] { cdPlayer(all(), true); });
    setCommand(QStringLiteral("acExportCDplayerCurrentList"), [=] { cdPlayer(list(), false); });
    setCommand(QStringLiteral("acExportCDValetAllAlbums"),
               [=] { RunExport<TExportToCdValet>(*w, all(), true, CdValetFolder()); });
    setCommand(QStringLiteral("acExportCDValetCurrentList"),
               [=] { RunExport<TExportToCdValet>(*w, list(), false, CdValetFolder()); });
}
