#pragma once
// TfmCddb2Submit ("Submit Album to CDDB"): sends one disc of an album to the
// disc database. The record is built from the album (one tab per disc),
// checked against the CD in the drive ("Scan/Check") and, after the user
// confirms the prepared disc, submitted. Nothing in the collection changes.

#include "cd/cCdScanner.h"
#include "cd/cScanDisc.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTabBar;
class QToolButton;
class QTreeView;
class TAlbum;
class TCDDB2;

class TfmCddb2Submit : public QDialog
{
    Q_OBJECT

public:
    TfmCddb2Submit(QWidget* owner, TAlbum& album, const QString& drive, TCDDB2* client);
    ~TfmCddb2Submit() override;

    // Opens the dialog modal over owner for album, on the drive of the
    // preferences and the program's client.
    static void Execute(QWidget* owner, TAlbum& album);

    QTabBar* tcSubmit = nullptr;
    QRadioButton *rbUseAlbumTitle = nullptr, *rbUseDiscTitle = nullptr, *rbUseAlbumAndDiscTitle = nullptr;
    QLabel *pnTitle = nullptr, *pnTitleSort = nullptr, *pnTitleThe = nullptr;
    QLabel *pnArtistName = nullptr, *pnArtistLastName = nullptr, *pnArtistFirstName = nullptr,
           *pnArtistThe = nullptr;
    QLabel *pnYear = nullptr, *pnLabel = nullptr, *pnGenre = nullptr, *pnSecondaryGenre = nullptr;
    QToolButton *btGenre = nullptr, *btSecondaryGenre = nullptr;
    QPlainTextEdit* mmNotes = nullptr;
    QLabel* laTracks = nullptr;
    QCheckBox *ckSubmitNotes = nullptr, *ckSubmitTrackNotes = nullptr, *ckSubmitHeaders = nullptr;
    QTreeView* lvTracks = nullptr;
    QPushButton *btScanCheck = nullptr, *btSubmit = nullptr, *btCancel = nullptr;
    QPushButton* btRetryGenres = nullptr;  // shown after the genre list could not be fetched
    QLabel* pnStatus = nullptr;

    static constexpr int ColumnCount = 8;

    void btScanCheckClick();
    void btSubmitClick();

protected:
    void done(int result) override;

private:
    bool Ready() const;
    void Rebuild();
    void ShowRecord();
    void OptionChange();
    void TabChange();
    void FetchGenres();
    void FillGenreMenus();
    void SetGenre(QLabel* panel, const QString& name, int id);

    TAlbum& FAlbum;
    TCDDB2* FClient;
    TCdScanner FScanner;
    TScanDisc FScan;
    QStandardItemModel* FTrackModel = nullptr;
    QMenu* FGenreMenu = nullptr;
    QMenu* FSecondaryGenreMenu = nullptr;
    bool FGenresAsked = false;
};
