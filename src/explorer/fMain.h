#pragma once
// The music explorer: the main window of the program, with album view and
// track view over the collection it owns.

#include "explorer/cMusicExplorerView.h"
#include "explorer/fMainBase.h"

class TfmMain : public TfmMainBase
{
    Q_OBJECT
public:
    TfmMain(TSettingsStore& store, QWidget* parent = nullptr);
    ~TfmMain() override;

    TMusicRoot* Root() const { return FRoot.get(); }
    TMusicExplorerView& MusicView() { return static_cast<TMusicExplorerView&>(FView); }

    // Loads path into a fresh collection and shows it; a file that cannot be
    // read leaves the open collection as it was (after its message). A missing
    // file gives an empty collection without a file name.
    bool OpenCollection(const QString& path);

private:
    TfmMain(TSettingsStore& store, std::unique_ptr<TMusicRoot> root, QWidget* parent);
    std::unique_ptr<TMusicRoot> FRoot;
};
