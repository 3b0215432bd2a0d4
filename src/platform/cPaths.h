#pragma once
// Where the program keeps its files. The install folder is read only (Docs);
// writable data lives under $XDG_DATA_HOME/Quirlbeckworks/MusicAlmanac/.
// Folder names returned here end with '/'.

#include <QString>

namespace Paths {

// The writable data root, "$XDG_DATA_HOME/Quirlbeckworks/MusicAlmanac/"
// (~/.local/share when XDG_DATA_HOME is unset).
QString DataRoot();
// The folder of the program file, for read-only material such as Docs.
QString ProgramFolder();
// The documents folder (the manual and the FAQ): ../share/musicalmanac/Docs
// from the program's folder. The build copies docs/ there in a build tree
// as the installation does.
QString DocsFolder();
// The windows' translations (musicalmanac_<language>.qm):
// ../share/musicalmanac/translations from the program's folder, where the
// build puts them in a build tree as the installation does.
QString TranslationsFolder();

// Creates Data, Data/Covers, Data/Lyrics, Data/Audio and CddbLocalCache under
// the data root when missing; answers false when one could not be created.
bool EnsureDataFolders();

} // namespace Paths
