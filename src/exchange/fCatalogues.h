#pragma once
// The main window's entries for the CD Player catalogue and the CD Valet
// database: the imports, and the exports of all albums and of the album list.

#include <QString>
#include <functional>

class TfmMain;

// Wires the six entries; setCommand is the window's way to give an action its command.
void SetCatalogueCommands(TfmMain& window, const std::function<void(const QString&, std::function<void()>)>& setCommand);
