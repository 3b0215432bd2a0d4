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

    // Another copy of the program was started with arguments (program name
    // first): the window comes to the front, and a collection named there is
    // opened as from the command line. Nothing is opened while a dialog or a
    // process runs over the window, nor when the user keeps an unsaved
    // collection (Cancel, or a cancelled save, at the close question).
    void CommandLineReceived(const QStringList& arguments);

    // Album thumbnails follow the large image list in the icon view.
    QIcon ListImage(int imageIndex, bool large) override;

    // The music part of the actions' states follows the information panel.
    void UpdateActions() override;
    // Shows "Cover / Notes" (cover, lyrics or notes) or the disc information
    // of the current album on the information panel.
    void UpdateInfoPanel();
    void FindCdByScanning();
    void PlayAudioFile();

    // Starts the desktop's CD player on drive; answers what the user is told
    // when none could be started. Tests replace it.
    static std::function<QString(const QString& drive)> StartCdPlayer;
    // Opens a web address in the desktop's browser; tests replace it.
    static std::function<void(const QUrl& url)> OpenWebSite;

    QTabWidget* pcInfoPanel = nullptr;
    QLabel* imCover = nullptr;
    QPlainTextEdit* mmNotes = nullptr;
    QPlainTextEdit* pnMusicBrowser = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TfmMain(TSettingsStore& store, std::unique_ptr<TMusicRoot> root, QWidget* parent);
    // A new collection, with room for the built-in large pictures before its thumbnails.
    static std::unique_ptr<TMusicRoot> NewRoot();
    // The filter, browse, field names and defaults and preferences commands.
    void SetDialogCommands();
    // The text and HTML exports of the current list and of all albums.
    void SetExportCommands();
    // The pop-up menus, the tool bars and the help commands.
    void BuildBarsAndHelp();
    // Find CD, Play, Repair Cover Thumbnails, the exports of all tracks, the CD player and disc-database commands.
    void SetMusicCommands();
    void BuildInfoPanel();
    void ShowCover(const QString& path);
    void ShowMusicBrowser();
    QString FShownCover;  // the cover file and height shown, empty for none
    std::unique_ptr<TMusicRoot> FRoot;
};
