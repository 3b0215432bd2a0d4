#pragma once
// The music explorer: the main window of the program, with album view and
// track view over the collection it owns.

#include "explorer/cMusicExplorerView.h"
#include "explorer/fMainBase.h"

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QUrl;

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

    // The collection of a start: the file named on the command line (never
    // made the current one), else currentDatabase. A named file that does
    // not exist is reported and currentDatabase opened instead; a missing
    // currentDatabase gives an empty collection.
    void OpenAtStart(const QStringList& arguments, const QString& currentDatabase);

    // Another copy of the program was started with arguments (program name
    // first): the window comes to the front, and a collection named there is
    // opened as from the command line. While a dialog or a process runs over
    // the window the request waits until it has ended. Nothing is opened when
    // the file does not exist or cannot be read (after its message), nor when
    // the user keeps unsaved work (Cancel, or a cancelled save, at the question).
    void CommandLineReceived(const QStringList& arguments);
    // How often a waiting request looks whether the window is free again.
    static constexpr int PendingRetryMs = 200;

    // The large images are the collection's cover thumbnails (the built-in
    // pictures, then the albums' thumbnails) while an album list shows icons,
    // else the 32-by-32 pictures alone; UpdateActions switches them.
    QIcon ListImage(int imageIndex, bool large) override;
    // The size of the covers in the icon view; an album without one shows its thumbnail.
    static constexpr int CoverIconSize = 96;

    // The music part of the actions' states follows the information panel.
    void UpdateActions() override;
    // Shows "Cover / Notes" (cover, lyrics or notes) or the disc information
    // of the current album on the information panel.
    void UpdateInfoPanel();
    void FindCdByScanning();
    // Runs an import (change answers the albums it added) as one change:
    // the list put aside, the step named and recorded, the collection saved.
    void RunImportChange(const std::function<int()>& change);
    void PlayAudioFile();

    // Starts the desktop's CD player on drive; answers what the user is told
    // when none could be started. Tests replace it.
    static std::function<QString(const QString& drive)> StartCdPlayer;
    // Opens a web address in the desktop's browser; tests replace it.
    static std::function<void(const QUrl& url)> OpenWebSite;

    // After an album was added (and saved): what the status bar says of it,
    // for a while, and answers. before: the collection the album was added to.
    QString SayAlbumAdded(const QString& title, const TMusicRoot* before);
    // A barcode in the quick search box: "In your collection: ...", "On your
    // wanted list: ..." or "Not in your collection.".
    QString QuickSearchAnswer(const QString& text) const override;
    static constexpr int AddedMessageMs = 15000;

    // The albums the lending commands act on: those of the list's selected
    // rows, else the current album.
    std::vector<TAlbum*> SelectedAlbums() const;

    QTabWidget* pcInfoPanel = nullptr;
    QLabel* lbLoan = nullptr;  // the current album's loan (or wanted) in words
    QLabel* imCover = nullptr;
    QPlainTextEdit* mmNotes = nullptr;
    QPlainTextEdit* pnMusicBrowser = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Folders dropped from a file manager are offered as albums.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TfmMain(TSettingsStore& store, std::unique_ptr<TMusicRoot> root, QWidget* parent);
    // A new collection, with room for the built-in large pictures before its thumbnails.
    static std::unique_ptr<TMusicRoot> NewRoot();
    // The filter, browse, field names and defaults and preferences commands.
    void SetDialogCommands();
    // The list and album report entries of the Print menus.
    void SetReportCommands();
    // The text and HTML exports of the current list and of all albums, and
    // the CD Player and CD Valet imports and exports.
    void SetExportCommands();
    // The pop-up menus, the tool bars and the help commands.
    void BuildBarsAndHelp();
    // Carries out the waiting command line once no dialog or process runs.
    void RunPendingCommandLine();
    // Find CD, Play, Repair Cover Thumbnails, the exports of all tracks, the CD player and disc-database commands.
    void SetMusicCommands();
    // Lend, Return, the loans list and the ready filters.
    void SetLendingCommands();
    void BuildInfoPanel();
    void ShowCover(const QString& path);
    void ShowMusicBrowser();
    QString FShownCover;  // the cover file and height shown, empty for none
    bool FThumbnailImages = false;  // the large images are the thumbnails
    QString FBrowserToc;          // the disc the music browser shows or looks up
    quint64 FBrowserRequest = 0;  // the disc database's request whose answer it shows
    std::unique_ptr<TMusicRoot> FRoot;
    QStringList FPendingCommandLine;
};
