#include "explorer/fMain.h"

#include "editors/fAlbum.h"
#include "editors/fTrack.h"
#include "explorer/cExplorerCommands.h"
#include "platform/cUserInterface.h"
#include "shell/cProcess.h"

#include <QApplication>
#include <QFileInfo>

std::unique_ptr<TMusicRoot> TfmMain::NewRoot()
{
    TMusicRoot::SetBuiltInThumbnailCount(LargeImageCount);
    return std::make_unique<TMusicRoot>();
}

TfmMain::TfmMain(TSettingsStore& store, QWidget* parent) : TfmMain(store, NewRoot(), parent) {}

TfmMain::TfmMain(TSettingsStore& store, std::unique_ptr<TMusicRoot> root, QWidget* parent)
    : TfmMainBase(std::make_unique<TMusicExplorerView>(root.get()), store, parent), FRoot(std::move(root))
{
    // Open loads into a fresh collection, so that a file that cannot be read leaves this one alone.
    Commands().LoadCollection = [this](const QString& path) { return OpenCollection(path); };
    Commands().EditItemDialog = [this](TDataItem& item, int mode) { return TfmAlbum::Execute(this, &item, mode); };
    TfmAlbum::TrackEditor = [](TfmAlbum& album, int mode) { TfmTrack::Execute(&album, nullptr, mode); };
    SetCommand(QStringLiteral("acAlbumView"), [this] { MusicView().SetViewLevel(2); });
    SetCommand(QStringLiteral("acTrackView"), [this] { MusicView().SetViewLevel(3); });
    BuildMenus(MusicExplorerActions(), MusicExplorerMenuBar());
}

TfmMain::~TfmMain()
{
    ReleaseView();
}

bool TfmMain::OpenCollection(const QString& path)
{
    auto fresh = NewRoot();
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

void TfmMain::CommandLineReceived(const QStringList& arguments)
{
    BringToFront();
    if (arguments.size() < 2 || arguments.at(1).isEmpty())
        return;
    const QWidget* modal = QApplication::activeModalWidget();
    if ((modal && modal != this) || TProcess::RunningCount() > 0)
        return;
    // A collection without a file name exists only here: ask before it goes.
    if (FRoot->FileName.isEmpty() && FRoot->Albums()->Count() > 0 && !CanClose())
        return;
    OpenCollection(arguments.at(1));
}

QIcon TfmMain::ListImage(int imageIndex, bool large)
{
    if (!large || imageIndex < TMusicRoot::BuiltInThumbnailCount() || !FRoot ||
        size_t(imageIndex) >= FRoot->Thumbnails.size())
        return TfmMainBase::ListImage(imageIndex, large);
    TThumbnail& t = FRoot->Thumbnails[size_t(imageIndex)];
    if (t.Image.isNull() && !t.Bitmap.isEmpty())
        t.Image = QImage::fromData(t.Bitmap, "BMP");
    return t.Image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(t.Image));
}
