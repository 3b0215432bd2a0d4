#pragma once
// The main window's entries for the CD Player catalogue and the CD Valet
// database (the imports, and the exports of all albums and of the album
// list), the Discogs import with its completion from MusicBrainz, and the
// import of another collection. The imports run the import dialog: the
// catalogues named in the preferences open at their preview, the files are
// picked first.

#include <QString>
#include <functional>

class QObject;
class TExplorerCommands;
class TExplorerView;

// Wires the entries for the collection view shows; owner is the window
// the processes are centred over, setCommand its way to give an action its command.
void SetCatalogueCommands(QObject* owner, TExplorerView& view, TExplorerCommands& commands,
                          const std::function<void(const QString&, std::function<void()>)>& setCommand);
