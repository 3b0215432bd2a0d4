/*
 * A dialog that browses the file system's folders, scans the current one for audio files on a
 * worker task, and makes an album from the scanned files. Picking a folder in the tree starts a
 * short timer, whose timeout (FolderChanged) sets FFolder and calls Scan; Scan empties the list
 * and starts FTask. The task's Finished signal reaches ScanFinished, which fills the list model
 * from the task's result. Create New Album needs a recursive scan, so over a flat result it
 * rescans and sets FCreateAfterScan for ScanFinished to add the album. Closing during a scan keeps
 * the result in FCloseResult, cancels the task, and finishes the close from ScanFinished.
 */
#include "mp3/fMp3Explorer.h"

#include "Music/cMusicData.h"
#include "editors/cItemEditing.h"
#include "editors/cTrackEditing.h"
#include "editors/fAlbum.h"
#include "mp3/cMp3Explorer.h"
#include "mp3/cMp3Scanner.h"
#include "platform/cSettingsStore.h"
#include "platform/cUserInterface.h"
#include "shell/fFormPlacement.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

// A replaceable hook that edits a new album before it is kept, by default through the album
// dialog. AddAlbum hands AddMp3Album a callback that answers false when this hook is empty.
std::function<bool(QWidget*, TAlbum&)> TfmMp3Explorer::EditAlbum = [](QWidget* owner, TAlbum& album) {
    return TfmAlbum::Execute(owner, &album, 0);
};

// The file list over TMp3ExplorerList: nothing is made per row.
class TMp3ListModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    TMp3ExplorerList List;

    // A flat table: only the invalid root index has rows, so no row has children.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : List.Count(); }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : TMp3ExplorerList::ColumnCount;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Rows at or past List.Count() answer an empty value instead of reaching into List.
        if (!index.isValid() || index.row() >= List.Count())
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return List.Cell(index.row(), index.column());
        case Qt::DecorationRole:
            if (index.column() != TMp3ExplorerList::Name)
                return {};
            // Only the Name column gets an icon, chosen by whether the row's entry is a folder.
            return QApplication::style()->standardIcon(List.Row(index.row()).Entry->IsFolder() ? QStyle::SP_DirIcon
                                                                                              : QStyle::SP_FileIcon);
        case Qt::TextAlignmentRole:
            if (index.column() == TMp3ExplorerList::Size || index.column() == TMp3ExplorerList::Index)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return TMp3ExplorerList::ColumnCaption(section);
        return {};
    }
    // Every change to List goes through here, so the views drop their indexes before List changes
    // and read it afresh after; changing List outside a reset would leave views holding stale
    // rows.
    void Reset(const std::function<void()>& change)
    {
        beginResetModel();
        change();
        endResetModel();
    }

};

namespace {

// The folder tree leaves out links to folders, as the scan does: a link
// could lead back up the tree without end.
class TFolderTreeModel : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // Source rows that are symbolic links are hidden. The static_cast holds because the
    // constructor sets a QFileSystemModel as the only source.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* folders = static_cast<const QFileSystemModel*>(sourceModel());
        return !folders->fileInfo(folders->index(row, 0, parent)).isSymLink();
    }
};

// Adding the action to owner lets its shortcut work anywhere in the window, not only where a
// toolbar or menu shows it.
QAction* MakeAction(QWidget* owner, const char* name, const QString& caption, const QString& hint)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint);
    action->setStatusTip(hint);
    owner->addAction(action);
    return action;
}

} // namespace

TfmMp3Explorer::TfmMp3Explorer(TMusicRoot& root, TSettingsStore* store, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      Collection([&root]() -> TMusicRoot& { return root; }), FStore(store), FTask(new TMp3ScanTask(this))
{
    setObjectName(QStringLiteral("fmMp3Explorer"));
    setWindowTitle(Title());
    setSizeGripEnabled(true);
    resize(900, 560);

    acCreateAlbum = MakeAction(this, "acCreateAlbum", tr("Create &New Album"),
                               tr("Create New Album from Current Audio File List (Ctrl+N)"));
    acCreateAlbum->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    acPlay = MakeAction(this, "acPlay", tr("&Play"), tr("Play selected audio file"));
    acCancelScan = MakeAction(this, "acCancelScan", tr("Cancel"), tr("Cancel"));
    acCancelScan->setShortcut(Qt::Key_Escape);
    acRefresh = MakeAction(this, "acRefresh", tr("&Refresh"), tr("Refresh"));
    acRefresh->setShortcut(Qt::Key_F5);
    acClose = MakeAction(this, "acClose", tr("&Close"), tr("Close"));

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("tbMp3Explorer"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* a : {acCreateAlbum, acPlay, acCancelScan, acRefresh})
        toolBar->addAction(a);
    toolBar->addSeparator();
    ckShowFlatList = new QCheckBox(tr("Show &Flat List"), toolBar);
    ckShowFlatList->setObjectName(QStringLiteral("ckShowFlatList"));
    toolBar->addWidget(ckShowFlatList);
    toolBar->addSeparator();
    toolBar->addAction(acClose);

    FFolders = new QFileSystemModel(this);
    // Folders only, without . and ..; read-only, so the tree never renames or moves anything.
    FFolders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    FFolders->setReadOnly(true);
    // Watching from the root lets any typed or stored folder be found in the tree; Prepare later
    // narrows the shown top with setRootIndex.
    FFolders->setRootPath(QDir::rootPath());
    FTreeModel = new TFolderTreeModel(this);
    FTreeModel->setSourceModel(FFolders);

    spMain = new QSplitter(Qt::Horizontal, this);
    spMain->setObjectName(QStringLiteral("spMain"));
    spMain->setChildrenCollapsible(false);
    pnTree = new QWidget(spMain);
    pnTree->setObjectName(QStringLiteral("pnTree"));
    edPath = new QLineEdit(pnTree);
    edPath->setObjectName(QStringLiteral("edPath"));
    edPath->setAccessibleName(tr("Folder"));
    edPath->setClearButtonEnabled(true);
    tvMP3 = new QTreeView(pnTree);
    tvMP3->setObjectName(QStringLiteral("tvMP3"));
    tvMP3->setAccessibleName(tr("Folders"));
    tvMP3->setModel(FTreeModel);
    tvMP3->setHeaderHidden(true);
    // Column 0 is the name; the file system model's size, type and date columns are hidden.
    for (int c = 1; c < FFolders->columnCount(); ++c)
        tvMP3->hideColumn(c);
    tvMP3->setContextMenuPolicy(Qt::ActionsContextMenu);
    tvMP3->addAction(acCreateAlbum);
    pbScan = new QProgressBar(pnTree);
    pbScan->setObjectName(QStringLiteral("pbScan"));
    pbScan->setRange(0, 100);
    pbScan->hide();
    auto* treeLayout = new QVBoxLayout(pnTree);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->addWidget(edPath);
    treeLayout->addWidget(tvMP3);
    treeLayout->addWidget(pbScan);

    auto* pnList = new QWidget(spMain);
    pnFolder = new QLabel(pnList);
    pnFolder->setObjectName(QStringLiteral("pnFolder"));
    pnFolder->setTextFormat(Qt::PlainText);
    lvMp3 = new QTreeView(pnList);
    lvMp3->setObjectName(QStringLiteral("lvMp3"));
    lvMp3->setAccessibleName(tr("Files"));
    FListModel = new TMp3ListModel(this);
    lvMp3->setModel(FListModel);
    lvMp3->setRootIsDecorated(false);
    lvMp3->setUniformRowHeights(true);
    lvMp3->setItemsExpandable(false);
    lvMp3->setAllColumnsShowFocus(true);
    lvMp3->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvMp3->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvMp3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvMp3->setContextMenuPolicy(Qt::ActionsContextMenu);
    lvMp3->addActions({acPlay, acCreateAlbum});
    lvMp3->header()->setStretchLastSection(true);
    lvMp3->setColumnWidth(TMp3ExplorerList::Name, 220);
    lvMp3->setColumnWidth(TMp3ExplorerList::Index, 50);
    auto* listLayout = new QVBoxLayout(pnList);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(pnFolder);
    listLayout->addWidget(lvMp3);
    spMain->addWidget(pnTree);
    spMain->addWidget(pnList);
    // The list side takes the extra width when the window grows.
    spMain->setStretchFactor(1, 1);
    spMain->setSizes({250, 650});

    pnMessage = new QLabel(this);
    pnMessage->setObjectName(QStringLiteral("pnMessage"));
    pnMessage->setTextFormat(Qt::PlainText);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(toolBar);
    layout->addWidget(spMain, 1);
    layout->addWidget(pnMessage);
    setTabOrder(tvMP3, lvMp3);

    FChangeDelay = new QTimer(this);
    FChangeDelay->setSingleShot(true);
    FChangeDelay->setInterval(50);
    connect(FChangeDelay, &QTimer::timeout, this, &TfmMp3Explorer::FolderChanged);
    // Tree moves are bundled: each change of the current folder restarts the 50 ms single-shot
    // timer, so moving quickly through folders scans only the one where the cursor stops.
    connect(tvMP3->selectionModel(), &QItemSelectionModel::currentChanged, FChangeDelay, qOverload<>(&QTimer::start));
    connect(lvMp3->selectionModel(), &QItemSelectionModel::currentChanged, this, &TfmMp3Explorer::UpdateActions);
    connect(lvMp3, &QTreeView::activated, this, &TfmMp3Explorer::RowActivated);
    connect(edPath, &QLineEdit::returnPressed, this, &TfmMp3Explorer::GoToTypedFolder);
    connect(ckShowFlatList, &QCheckBox::toggled, this, &TfmMp3Explorer::FlatListToggled);
    connect(acCreateAlbum, &QAction::triggered, this, &TfmMp3Explorer::CreateAlbum);
    connect(acPlay, &QAction::triggered, this, &TfmMp3Explorer::Play);
    connect(acCancelScan, &QAction::triggered, FTask, &TMp3ScanTask::Cancel);
    connect(acRefresh, &QAction::triggered, this, [this] {
        // The tree follows the file system by itself; the list is read again.
        if (!FFolder.isEmpty())
            Scan(ckShowFlatList->isChecked());
    });
    connect(acClose, &QAction::triggered, this, &QDialog::reject);
    connect(FTask, &TMp3ScanTask::Progress, pbScan, &QProgressBar::setValue);
    connect(FTask, &TMp3ScanTask::Message, pnMessage, &QLabel::setText);
    connect(FTask, &TMp3ScanTask::Finished, this, &TfmMp3Explorer::ScanFinished);
    UpdateActions();
}

TfmMp3Explorer::~TfmMp3Explorer()
{
    hide();
    // The list is emptied under a reset before FTask is deleted, because its rows hold entries
    // taken from the task's result; the view must not read them afterwards.
    FListModel->Reset([this] { FListModel->List.Clear(); });
    delete FTask;  // stops a running scan before its tree goes
}

TAlbum* TfmMp3Explorer::Execute(QWidget* owner, TMusicRoot& root, TSettingsStore* store)
{
    // Modal and owned by the stack: the album made, if any, is read after exec returns and before
    // the window is destroyed.
    TfmMp3Explorer window(root, store, owner);
    window.exec();
    return window.CreatedAlbum();
}

bool TfmMp3Explorer::Scanning() const
{
    return FTask->Running();
}

const TMp3ExplorerList& TfmMp3Explorer::List() const
{
    return FListModel->List;
}

void TfmMp3Explorer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Placement and the first folder are set on the first show only, once widget sizes are real;
    // Prepare sets FShown, so later shows skip this.
    if (!FShown)
        Prepare();
}

void TfmMp3Explorer::Prepare()
{
    if (FStore) {
        TFormPlacement::RestorePlacement(this, *FStore);
        const int width = FStore->ReadInteger(Section, QStringLiteral("TreeWidth"), spMain->sizes().value(0));
        // Both panes keep at least 50 pixels; for example, a stored width of 300 in a splitter 900
        // wide gives panes of 300 and 600.
        spMain->setSizes({std::max(width, 50), std::max(spMain->width() - width, 50)});
    } else {
        TFormPlacement::CenterOnOwner(this, parentWidget());
    }
    pbScan->hide();
    FShown = true;
    QString folder = FStore ? FStore->ReadString(Section, QStringLiteral("InitialFolder")) : QString();
    // A stored folder that no longer exists falls back to the scanner's default folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = TMP3Scanner::DefaultFolder();
    // The tree starts with the Music folder (and the folders beside it);
    // a folder elsewhere shows the whole tree.
    const QString music = QFileInfo(TMP3Scanner::DefaultFolder()).canonicalFilePath();
    // The tree's top is the Music folder's parent, so the folders beside it show too; when that
    // folder is the root or cannot be resolved, the tree stays whole.
    if (!music.isEmpty() && music != QDir::rootPath())
        tvMP3->setRootIndex(FTreeModel->mapFromSource(FFolders->index(QFileInfo(music).absolutePath())));
    SelectFolder(folder);
    tvMP3->setFocus();
    UpdateActions();
}

void TfmMp3Explorer::SelectFolder(const QString& path)
{
    // The tree holds no links, so the folder is found by its real path.
    const QString real = QFileInfo(path).canonicalFilePath();
    // An empty canonical path (a folder that does not exist) falls back to the path as given; a
    // folder the model cannot index leaves the selection as it is.
    const QModelIndex index = FTreeModel->mapFromSource(FFolders->index(real.isEmpty() ? path : real));
    if (!index.isValid())
        return;
    // Outside the tree's top folder: the whole tree.
    const QString top = FFolders->filePath(FTreeModel->mapToSource(tvMP3->rootIndex()));
    // The prefix test adds a trailing slash, so /music2 is not taken to be inside /music; the root
    // path already ends in one. Example: top /home/u and real /home/u/Music give /home/u/Music/,
    // which starts with /home/u/, so the narrowed tree stays.
    if (!top.isEmpty() && !(real + u'/').startsWith(top == QDir::rootPath() ? top : top + u'/'))
        tvMP3->setRootIndex(QModelIndex());
    tvMP3->setCurrentIndex(index);
    tvMP3->scrollTo(index);
}

QString TfmMp3Explorer::TreePath() const
{
    const QModelIndex index = FTreeModel->mapToSource(tvMP3->currentIndex());
    return index.isValid() ? FFolders->filePath(index) : QString();
}

void TfmMp3Explorer::FolderChanged()
{
    const QString path = TreePath();
    // Ignored until Prepare has set FShown, and when the current folder is unchanged, so
    // reselecting the same folder does not scan it again.
    if (!FShown || path.isEmpty() || path == FFolder)
        return;
    FFolder = path;
    pnFolder->setText(path);
    edPath->setText(path);
    Scan(ckShowFlatList->isChecked());
}

void TfmMp3Explorer::GoToTypedFolder()
{
    QString path = edPath->text().trimmed();
    // Only ~ on its own or a leading ~/ is expanded to the home folder; ~name is left as typed.
    if (path == u'~' || path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    if (!QFileInfo(path).isDir()) {
        UserInterface().ShowInfo(tr("The folder \"%1\" was not found").arg(path));
        return;
    }
    // Moving the tree's current index reaches FolderChanged through the delay timer, which then
    // scans the folder.
    SelectFolder(QFileInfo(path).absoluteFilePath());
    tvMP3->setFocus();
}

void TfmMp3Explorer::Scan(bool recursive)
{
    pbScan->setValue(0);
    pbScan->show();
    pnMessage->setText(TMP3Scanner::CountingMessage());  // the scan's first step
    // The list is emptied and FTotal zeroed before the task starts, so Create New Album stays
    // disabled until this scan finishes with files.
    FListModel->Reset([this] { FListModel->List.Clear(); });
    FTotal = 0;
    FCreateAfterScan = false;  // a create waits for its own scan, never for a later one
    FTask->Scan(FFolder, recursive);  // a running scan is cancelled first
    UpdateActions();
}

void TfmMp3Explorer::ScanFinished(int total, bool cancelled)
{
    // A cancelled scan counts as empty, which keeps Create New Album disabled.
    FTotal = cancelled ? 0 : total;
    pbScan->hide();
    pnMessage->clear();
    // A close asked for during the scan completes now, and the list is not filled.
    if (FCloseResult) {
        done(*FCloseResult);
        return;
    }
    FillList();
    // FillList may have shown the result's status text; after a cancelled scan none is shown.
    if (cancelled)
        pnMessage->clear();
    // The pending create is read and cleared in one step, so it runs at most once and never after
    // a cancelled scan.
    if (std::exchange(FCreateAfterScan, false) && !cancelled)
        AddAlbum();
}

void TfmMp3Explorer::FillList()
{
    FListModel->Reset([this] { FListModel->List.Fill(FTask->Result(), ckShowFlatList->isChecked()); });
    // Without a result there is no status text to show.
    pnMessage->setText(FTask->Result() ? FListModel->List.StatusText(FTotal) : QString());
    // The first row becomes current and selected, so Play works from the keyboard at once.
    if (FListModel->List.Count() > 0)
        lvMp3->selectionModel()->setCurrentIndex(FListModel->index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    UpdateActions();
}

const TMp3FileItem* TfmMp3Explorer::FocusedEntry() const
{
    const QModelIndex index = lvMp3->currentIndex();
    // Answers null when no row is current or the row is past the list, as just after a reset.
    return index.isValid() && index.row() < FListModel->List.Count() ? FListModel->List.Row(index.row()).Entry : nullptr;
}

void TfmMp3Explorer::UpdateActions()
{
    const TMp3FileItem* entry = FocusedEntry();
    acPlay->setEnabled(entry && !entry->IsFolder());
    // Create New Album needs a finished scan that counted files.
    acCreateAlbum->setEnabled(FTotal > 0 && !Scanning());
    acCancelScan->setEnabled(Scanning());
}

void TfmMp3Explorer::RowActivated(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= FListModel->List.Count())
        return;
    const TMp3FileItem* entry = FListModel->List.Row(index.row()).Entry;
    if (entry->IsFolder())
        SelectFolder(entry->Path);
    else
        Play();
}

void TfmMp3Explorer::FlatListToggled()
{
    const TMP3Folder* scanned = FTask->Result();
    // Turning the flat list on over a scan that did not enter subfolders needs a recursive scan.
    // Turning it off, or turning it on over a recursive result, only refills the list from the
    // same result. A running scan is restarted with the new setting.
    if (Scanning() || (ckShowFlatList->isChecked() && scanned && !scanned->Recursive))
        Scan(ckShowFlatList->isChecked());
    else
        FillList();
}

void TfmMp3Explorer::Play()
{
    const TMp3FileItem* entry = FocusedEntry();
    if (!entry || entry->IsFolder())
        return;
    // The file must still exist, TrackEditing must accept it as playable, and an open hook must be
    // set before anything plays.
    if (!QFileInfo(entry->Path).isFile())
        UserInterface().ShowInfo(tr("File not found:") + QStringLiteral("\r\n") + entry->Path);
    else if (TrackEditing::ConfirmPlayable(entry->Path) && TrackEditing::OpenDocument)
        TrackEditing::OpenDocument(entry->Path);
}

void TfmMp3Explorer::CreateAlbum()
{
    const TMP3Folder* scanned = FTask->Result();
    if (Scanning() || FTotal == 0 || !scanned)
        return;
    if (!scanned->Recursive) {
        // The album takes the subfolders' files as well.
        Scan(true);
        // Set after Scan, which clears the flag, so that this scan's ScanFinished adds the album.
        FCreateAfterScan = true;
        return;
    }
    AddAlbum();
}

void TfmMp3Explorer::AddAlbum()
{
    // Checked again because ScanFinished calls this directly, not through CreateAlbum.
    if (FTotal == 0 || !FTask->Result() || !FTask->Result()->Recursive)
        return;
    TMusicRoot& collection = Collection();
    // A second Create New Album on the same folder is asked about, not made silently.
    if (FCreatedFrom == FTask->Result()->Path && FCreatedID >= 0)
        if (const TDataItem* made = collection.MainList->FindByID(FCreatedID))
            if (!UserInterface().AskYesNo(AgainQuestion().arg(static_cast<const TAlbum*>(made)->Title)))
                return;
    if (const QStringList& skipped = FTask->Result()->Skipped; !skipped.isEmpty())
        UserInterface().ShowInfo(SkippedMessage() + skipped.join(u'\n'));
    TAlbum* album = AddMp3Album(collection, *FTask->Result(), TrackEditing::AudioFolder(), CoversFolder(),
                                [this](TAlbum& a) { return EditAlbum && EditAlbum(this, a); });
    // A null answer means no album was made, and the remembered folder and ID are left unchanged.
    if (!album)
        return;
    FCreated = album;
    FCreatedFrom = FTask->Result()->Path;
    // The folder's path and the album's ID are remembered so that a second create from the same
    // folder is asked about first.
    FCreatedID = album->GetID();
    const QString title = album->Title;
    pnMessage->setText(AlbumAdded ? AlbumAdded(*album) : AddedMessage().arg(title));
    // The collection was loaded again meanwhile (the album went with the old one).
    if (&Collection() != &collection)
        FCreated = nullptr;
}

QString TfmMp3Explorer::StatusText() const
{
    return pnMessage->text();
}

void TfmMp3Explorer::done(int result)
{
    if (Scanning()) {
        // Closes once the worker has stopped (ScanFinished).
        FCloseResult = result;
        FCreateAfterScan = false;
        FTask->Cancel();
        return;
    }
    // Settings are saved only after Prepare has run, so a window that was never shown does not
    // overwrite them. The tree's current folder is preferred over FFolder, which can lag behind it
    // by the timer's delay.
    if (FStore && FShown) {
        TSettingsStore::TBatch batch(*FStore);
        const QString folder = TreePath();
        FStore->WriteString(Section, QStringLiteral("InitialFolder"), folder.isEmpty() ? FFolder : folder);
        FStore->WriteInteger(Section, QStringLiteral("TreeWidth"), pnTree->width());
        TFormPlacement::SavePlacement(this, *FStore);
    }
    // Cleared so that a window shown again does not close at the end of its next scan.
    FCloseResult.reset();
    QDialog::done(result);
}
