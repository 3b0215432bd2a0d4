#include "explorer/fMain.h"

#include <QFileInfo>

TfmMain::TfmMain(TSettingsStore& store, QWidget* parent) : TfmMain(store, std::make_unique<TMusicRoot>(), parent) {}

TfmMain::TfmMain(TSettingsStore& store, std::unique_ptr<TMusicRoot> root, QWidget* parent)
    : TfmMainBase(std::make_unique<TMusicExplorerView>(root.get()), store, parent), FRoot(std::move(root))
{
}

TfmMain::~TfmMain()
{
    ReleaseView();
}

bool TfmMain::OpenCollection(const QString& path)
{
    auto fresh = std::make_unique<TMusicRoot>();
    const bool exists = QFileInfo::exists(path);
    if (!fresh->LoadFromFile(path) && exists)
        return false;
    // Nothing may show the old collection's items once it is freed.
    MusicView().Detach();
    std::swap(FRoot, fresh);
    MusicView().SetRoot(FRoot.get());
    fresh.reset();
    UpdateCaption();
    return true;
}
