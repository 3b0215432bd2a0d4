#pragma once
// The MP3 explorer: a path box and a folder tree (from the user's Music
// folder) beside the list of the selected folder's audio files (or, flat, of
// every file below it) with their tags and technical data: MP3, FLAC, Ogg
// Vorbis, Opus, M4A and the other audio files the scanner reads. Selecting a
// folder scans it on a worker thread; "Create New Album" turns the scanned
// folder into a new album and opens the album editor on it.

#include <QDialog>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QModelIndex;
class QProgressBar;
class QSortFilterProxyModel;
class QSplitter;
class QTimer;
class QTreeView;
class TAlbum;
class TMp3ExplorerList;
class TMp3FileItem;
class TMp3ListModel;
class TMp3ScanTask;
class TMusicRoot;
class TSettingsStore;

class TfmMp3Explorer : public QDialog
{
    Q_OBJECT
public:
    // store: the settings, or none.
    TfmMp3Explorer(TMusicRoot& root, TSettingsStore* store, QWidget* parent = nullptr);
    ~TfmMp3Explorer() override;

    // Runs the window modally over owner; answers the last album created, or none.
    static TAlbum* Execute(QWidget* owner, TMusicRoot& root, TSettingsStore* store);

    // The collection new albums go to, asked at each add (the main window may
    // load its collection again while this window is open); by default the
    // one given to the constructor.
    std::function<TMusicRoot&()> Collection;
    // Told of each album once it is in the collection, and answers what the
    // window says of it (the main window saves and shows it at once, and says
    // whether it was saved); none: the window says the album was added.
    std::function<QString(TAlbum& album)> AlbumAdded;
    static QString AddedMessage() { return tr("Album \"%1\" added to the collection."); }
    // Asked when the folder shown made an album here already that the collection still holds.
    static QString AgainQuestion()
    {
        return tr("The album \"%1\" was made from this folder a moment ago. Make another album of it?");
    }
    static QString Title() { return tr("Audio Folders (MP3, FLAC, Ogg, Opus, M4A...) - MP3 Explorer"); }

    // Opens the album editor on a new album; false cancels it. Tests replace it.
    static std::function<bool(QWidget* owner, TAlbum& album)> EditAlbum;

    static inline const QString Section = QStringLiteral("ScanMp3Screen");
    // Told before an album is made of a folder with such files.
    static QString SkippedMessage()
    {
        return tr("These files and folders are left out: their names are not valid UTF-8.\n");
    }

    // The folder the list shows (the one last selected in the tree).
    QString Folder() const { return FFolder; }
    // Selects path in the tree, which scans it.
    void SelectFolder(const QString& path);
    bool Scanning() const;
    int Total() const { return FTotal; }
    const TMp3ExplorerList& List() const;
    // The last album made here; valid while its collection is the one given.
    TAlbum* CreatedAlbum() const { return FCreated; }
    // What the window's status line shows.
    QString StatusText() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Prepare();
    void FolderChanged();
    void Scan(bool recursive);
    void ScanFinished(int total, bool cancelled);
    void FillList();
    void UpdateActions();
    const TMp3FileItem* FocusedEntry() const;
    void RowActivated(const QModelIndex& index);
    void FlatListToggled();
    void Play();
    void CreateAlbum();
    void AddAlbum();
    QString TreePath() const;
    void GoToTypedFolder();

    TSettingsStore* FStore;
    TMp3ScanTask* FTask;
    QString FFolder;
    int FTotal = 0;
    bool FShown = false;
    bool FCreateAfterScan = false;
    std::optional<int> FCloseResult;  // a close waiting for the scan to stop
    TAlbum* FCreated = nullptr;
    // The folder the last album was made from, and that album's identifier.
    QString FCreatedFrom;
    int FCreatedID = -1;

    QAction* acCreateAlbum;
    QAction* acPlay;
    QAction* acCancelScan;
    QAction* acRefresh;
    QAction* acClose;
    QCheckBox* ckShowFlatList;
    QSplitter* spMain;
    QWidget* pnTree;
    QLineEdit* edPath;  // a folder typed or pasted; Enter goes there
    QTreeView* tvMP3;
    QFileSystemModel* FFolders;
    QSortFilterProxyModel* FTreeModel;
    QTimer* FChangeDelay;
    QProgressBar* pbScan;
    QLabel* pnFolder;
    QTreeView* lvMp3;
    TMp3ListModel* FListModel;
    QLabel* pnMessage;
};
