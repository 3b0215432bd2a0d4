#pragma once
// TfmCddb2Info ("Scan and Query CD"): the disc lookup dialog, where a CD becomes an
// album. It reads the CD in the drive, looks it up in the disc database,
// shows each record found on its own tab (the last tab, "Only Scan Info",
// is the bare scan) and lets the user choose how track titles are read. On
// OK the disc holds the chosen record and layout; the caller applies it.

#include "cd/cCdScanner.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTabBar;
class QTreeView;
class TCDDB2;
class TScanDisc;
class TfmAlbum;
class TExplorerCommands;
class TSettingsStore;
class TDisc;

class TfmCddb2Info : public QDialog
{
    Q_OBJECT

public:
    TfmCddb2Info(QWidget* owner, TScanDisc& disc, const QString& drive, TCDDB2* client);
    ~TfmCddb2Info() override;

    // Opens the dialog modal over owner on disc and the drive, with the
    // program's disc-database client; true when closed with OK.
    static bool LookupDialog(QWidget* owner, TScanDisc& disc, const QString& drive);
    // The album editor's Scan and Query: the selected disc takes over a CD.
    static void ScanQueryDisc(TfmAlbum& editor, TDisc& disc);
    // The main window's Add Album by Scanning and Querying: a new album from
    // the CD, through the album editor; true when one was added.
    static bool AddAlbumByScanning(QWidget* owner, TExplorerCommands& commands);
    // A new album from scan (with its chosen record) through the album
    // editor, asking first when the collection holds the CD; saved when kept.
    static bool AddAlbumFromDisc(TExplorerCommands& commands, const TScanDisc& scan);
    // Installs ScanQueryDisc into the album editor and the registration
    // dialog into the disc-database control. With an owner (the main window)
    // the program's disc-database client is created with the settings of
    // store and lives as long as the owner.
    static void Install(QObject* owner = nullptr, TSettingsStore* store = nullptr);

    QTabBar* tcCddbCD = nullptr;
    QLabel *pnTitle = nullptr, *pnTitleSort = nullptr, *pnTitleThe = nullptr;
    QLabel *pnArtistName = nullptr, *pnArtistLastName = nullptr, *pnArtistFirstName = nullptr,
           *pnArtistThe = nullptr;
    QLabel *pnYear = nullptr, *pnLabel = nullptr, *pnGenre = nullptr, *pnSecondaryGenre = nullptr;
    QPlainTextEdit* mmNotes = nullptr;
    QPlainTextEdit* mmLog = nullptr;  // hidden
    QLabel* laTracks = nullptr;
    QTreeView* lvTracks = nullptr;
    QGroupBox *rgTitleContent = nullptr, *rgTitleSeparator = nullptr, *rgUseTrackNotes = nullptr;
    QLabel* pnCddbTitleExample = nullptr;
    QPushButton *btScan = nullptr, *btOk = nullptr, *btCancel = nullptr, *btAllInfo = nullptr,
                *btMusicBrowser = nullptr;
    QLabel* pnMessage = nullptr;
    // MusicBrainz: fetch each match's front cover (remembered), and the
    // chosen match's cover.
    QCheckBox* cbFetchCover = nullptr;
    QLabel* imCover = nullptr;

    static constexpr int ColumnCount = 9;

    void btScanClick();

protected:
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QGroupBox* RadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns,
                          QButtonGroup*& group);
    void BuildTabs(const QString& format);
    void TabChange();
    void ShowTab();
    void UpdateExample();
    void SaveSettings();

    TScanDisc& FDisc;
    TCDDB2* FClient;
    TCdScanner FScanner;
    QStandardItemModel* FTrackModel = nullptr;
    QButtonGroup* FContent = nullptr;
    QButtonGroup* FSeparator = nullptr;
    QButtonGroup* FNotes = nullptr;
    bool FRunning = false;
};
