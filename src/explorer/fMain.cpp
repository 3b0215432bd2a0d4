#include "explorer/fMain.h"

#include "cd/fCddb2Info.h"
#include "editors/cDialogCommands.h"
#include "editors/fAlbum.h"
#include "editors/fBrowse.h"
#include "editors/fFieldDefaults.h"
#include "editors/fFieldNames.h"
#include "editors/fFilter.h"
#include "editors/fLookupItem.h"
#include "editors/fPrefs.h"
#include "editors/fSelectFields.h"
#include "editors/fTrack.h"
#include "exchange/fExport.h"
#include "explorer/cExplorerCommands.h"
#include "reports/fStats.h"
#include "Shared/cPrefs.h"
#include "platform/cUserInterface.h"
#include "shell/cHelp.h"
#include "shell/cProcess.h"
#include "shell/fAbout.h"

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
    // The music field selection offers the album's fields on track lists.
    Commands().SelectSortFields = [this](TSortFieldRefList& fields, int level, const QString& suffix) {
        return TfmSelectFields::Execute(fields, level, this, suffix);
    };
    Commands().SelectColumnFields = [this](TColumnFieldRefList& columns, int level, const QString& suffix) {
        return TfmSelectFields::Execute(columns, level, this, suffix);
    };
    TfmAlbum::TrackEditor = [](TfmAlbum& album, int mode) { TfmTrack::Execute(&album, nullptr, mode); };
    // The disc-database client of the program and the album editor's Scan and Query.
    TfmCddb2Info::Install(this, &store);
    // The editors' "..." buttons and the browse window's Fields button.
    TfmDataItemBase::LookupItemEditor = [](QWidget* owner, TLookupItem& entry, const QString& caption,
                                           TLookupList& list) {
        return TfmLookupItemBase::Execute(owner, entry, caption, &list);
    };
    TfmBrowseBase::SelectFields = [this](TColumnFieldRefList& columns, int level, const QString& suffix) {
        QWidget* modal = QApplication::activeModalWidget();
        return TfmSelectFields::Execute(columns, level, modal ? modal : this, suffix);
    };
    SetCommand(QStringLiteral("acAddAlbumByScanningQuerying"),
               [this] { TfmCddb2Info::AddAlbumByScanning(this, Commands()); });
    SetCommand(QStringLiteral("acAlbumView"), [this] { MusicView().SetViewLevel(2); });
    SetCommand(QStringLiteral("acTrackView"), [this] { MusicView().SetViewLevel(3); });
    SetDialogCommands();
    SetExportCommands();
    SetMusicCommands();
    BuildInfoPanel();
    BuildMenus(MusicExplorerActions(), MusicExplorerMenuBar());
    BuildBarsAndHelp();
}

void TfmMain::BuildBarsAndHelp()
{
    // A missing document is left to the desktop's handler: no message here.
    SetCommand(QStringLiteral("acManual"), [this] { OpenDocument(Help::ManualPath()); });
    SetCommand(QStringLiteral("acFAQ"), [this] { OpenDocument(Help::FaqPath()); });
    SetCommand(QStringLiteral("acAbout"), [this] { TfmAbout::Execute(this); });
    BuildPopupMenus(MusicExplorerPopupMenus());
    BuildToolBars(MusicExplorerToolBands());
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

void TfmMain::SetDialogCommands()
{
    SetCommand(QStringLiteral("acEditFilter"), [this] {
        TFilterFieldRefList* filter = FView.FilterFor(FView.ViewLevel);
        if (filter && TfmFilter::Execute(*filter, this, FView.ViewLevel, &FStore) == 1)
            FilterEdited(FView, *filter);
    });
    SetCommand(QStringLiteral("acPrefs"), [this] {
        if (TfmPrefs::Execute(this, *AlmanacPrefs()))
            PreferencesChanged(FView);
    }, [] { return AlmanacPrefs() != nullptr; });
    SetCommand(QStringLiteral("acFieldNames"), [this] {
        FView.StoreColumns();
        if (TfmFieldNamesBase::Execute(this) == 1)
            FieldNamesChanged(FView, Commands(), FStore);
    });
    SetCommand(QStringLiteral("acFieldDefaults"), [this] {
        TfmFieldDefaults::Execute(this, *MusicDefaults(), FRoot.get(), &FStore);
    }, [] { return MusicDefaults() != nullptr; });
    SetCommand(QStringLiteral("acStats"), [this] {
        TfmStats::Execute(this, *FRoot, FView.FolderField, FView.ViewLevel, &FStore);
    });
    SetCommand(QStringLiteral("acBrowseCurrentList"), [this] {
        if ((FView.ListMode != ListModeItems && FView.ListMode != ListModeMusic) || FView.CurrentList.empty())
            return;
        const int start = FView.SelectedRow() < 0 ? 0 : FView.SelectedRow();
        BrowseAnswered(FView, TfmBrowse::Execute(FView.CurrentList, FView.ListMode, this, start, &FStore));
    });
}

void TfmMain::SetExportCommands()
{
    TfmExportBase::SelectFields = [](TColumnFieldRefList& columns, int level, const QString& suffix) {
        return TfmSelectFields::Execute(columns, level, QApplication::activeModalWidget(), suffix);
    };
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
}
