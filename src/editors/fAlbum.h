#pragma once
// TfmAlbum: the album editor. Seven pages over one album: its titles and
// credits, the tree of discs, headers, tracks and sub-tracks, recording and
// personal details, the cover picture, notes and the user-defined fields.
// The values go through TAlbumValues (cAlbumEditing.h), the tree through
// TTrackTreeModel (cTrackTree.h).

#include "editors/cAlbumEditing.h"
#include "editors/cTrackTree.h"
#include "editors/fDataItemBase.h"

#include <QWidget>
#include <optional>

class QAction;
class QButtonGroup;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QSlider;
class QToolBar;
class QTreeView;

// A date picker with a check box: unchecked means no date.
class TCheckedDateEdit : public QWidget
{
    Q_OBJECT

public:
    explicit TCheckedDateEdit(const QString& name, QWidget* parent = nullptr);
    std::optional<QDate> Date() const;
    void SetDate(const std::optional<QDate>& date);

    QCheckBox* Check = nullptr;
    QDateEdit* Edit = nullptr;
};

class TfmAlbum : public TfmDataItemBase
{
    Q_OBJECT

public:
    explicit TfmAlbum(QWidget* owner);
    ~TfmAlbum() override;

    // Opens the album editor on item (an album) in mode (1 edit, 0 add);
    // true when committed.
    static bool Execute(QWidget* owner, TDataItem* item, int mode);

    // The track editor the tree's Add and Edit actions open: the album
    // editor and the mode (1 edit the selected node, 2 to 5 add discs,
    // headers, tracks, sub-tracks). Without one those actions stay disabled.
    static inline std::function<void(TfmAlbum& owner, int mode)> TrackEditor;
    // Scan and Query for the selected disc (the disc lookup installs it);
    // without one the action stays disabled.
    static inline std::function<void(TfmAlbum& owner, TDisc& disc)> ScanQuery;

    TAlbum* Album() const;
    TTrackTreeModel* TrackModel() const { return FTracks; }
    QTreeView* TrackTree() const { return tvTracks; }
    TCustomTrack* SelectedTrackItem() const;
    void SelectTrackItem(TCustomTrack* item);

    // Adds the texts typed into the lookup drop-downs to their lists and
    // selects the entries, so that other editors offer them.
    void AddTypedLookups();
    using TfmDataItemBase::FillLookupLists;
    // Renumbers the tree (without positions, the tracks keep theirs),
    // refreshes its captions, the status panes and the actions.
    void UpdateTrackTree(bool positions = true);

    // What the controls hold now.
    TAlbumValues ReadValues() const;
    // Stores the controls into the album, runs change on it and shows the result.
    void ChangeAlbum(const std::function<void(TAlbum& album)>& change);

protected:
    void PrepareItem(TDataItem* item) override;
    void RestoreSettings() override;
    void SaveSettings() override;
    void SetFieldCaptions() override;
    void LoadControls(TDataItem* item) override;
    bool StoreControls(TDataItem* item) override;
    void ReportStoreFailure() override;
    void CommitControls(TDataItem* item) override;
    void UpdateCaption() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMainPage();
    void BuildTracksPage();
    void BuildRecordingPage();
    void BuildPersonalPage();
    void BuildCoverPage();
    void BuildNotesPage();
    void BuildUserPage();
    void BuildCollectingPage();
    void WriteValues(const TAlbumValues& values);

    void edTitleExit();
    void edPriceExit();
    void UpdateTrackActions();
    void RunTrackEditor(int mode);
    void acRemoveExecute();
    void btBrowseCoverFileClick();
    void btClearCoverFileClick();
    void btCopyClick();
    void ShowCover(const QString& storedName);
    void FitCover();

    TTrackTreeModel* FTracks = nullptr;
    // What the album holds as the controls last stored it (a Cancel that was
    // taken back stores them too): only values that differ are stored again.
    TAlbumValues FLoaded;
    QString FCoverAtLoad;  // the album's cover when the editor opened
    QString FPictureFolder;
    int FPictureFilterIndex = 1;
    QString FReportedPrice;  // the invalid price text shown last, until edited
    QString FReportedBarcode;  // the barcode last warned about

public:
    // Controls, by their object names.
    QWidget* tsMain = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* tsRecording = nullptr;
    QWidget* tsPersonal = nullptr;
    QWidget* tsCover = nullptr;
    QWidget* tsNotes = nullptr;
    QWidget* tsUser = nullptr;

    QLineEdit* edTitle = nullptr;
    QLineEdit* edTitleSort = nullptr;
    QLineEdit* edTitleThe = nullptr;
    QComboBox* cbArtist = nullptr;
    QComboBox* cbConductor = nullptr;
    QComboBox* cbOrchestra = nullptr;
    QLineEdit* edSoloists = nullptr;
    QComboBox* cbLabel = nullptr;
    QLineEdit* edIndex = nullptr;
    QComboBox* cbYear = nullptr;
    QComboBox* cbFormat = nullptr;
    QCheckBox* ckInCollection = nullptr;
    QCheckBox* ckRare = nullptr;
    QLineEdit* edNumber = nullptr;

    QTreeView* tvTracks = nullptr;
    QToolBar* tbTracks = nullptr;
    QLabel* pnNrTracks = nullptr;
    QLabel* pnLength = nullptr;
    QAction* acAddDisc = nullptr;
    QAction* acAddHeader = nullptr;
    QAction* acAddTrack = nullptr;
    QAction* acAddSubTrack = nullptr;
    QAction* acEdit = nullptr;
    QAction* acRemove = nullptr;
    QAction* acScanQuery = nullptr;
    QAction* acExpandAll = nullptr;
    QAction* acCollapseAll = nullptr;

    QComboBox* cbStudio = nullptr;
    QComboBox* cbProducer = nullptr;
    QComboBox* cbEngineer = nullptr;
    TCheckedDateEdit* dtRecordingDate = nullptr;
    QLineEdit* edTourname = nullptr;
    QCheckBox* ckMono = nullptr;
    QCheckBox* ckLive = nullptr;
    QGroupBox* rgAD = nullptr;
    QButtonGroup* FADButtons = nullptr;

    QComboBox* cbGenre = nullptr;
    QComboBox* cbSecondaryGenre = nullptr;
    QComboBox* cbOwner = nullptr;
    QLineEdit* edLocation = nullptr;
    TCheckedDateEdit* dtPurchaseDate = nullptr;
    QLineEdit* edPrice = nullptr;
    QComboBox* cbStore = nullptr;
    QSlider* tbRating = nullptr;
    QLabel* pnRating = nullptr;

    QLabel* pnCoverFile = nullptr;
    QPushButton* btBrowseCoverFile = nullptr;
    QPushButton* btClearCoverFile = nullptr;
    QPushButton* btCopy = nullptr;
    QCheckBox* ckStretch = nullptr;
    QLabel* pnSize = nullptr;
    QLabel* imThumbnail = nullptr;
    QFrame* pnCover = nullptr;
    QLabel* imCover = nullptr;

    QPlainTextEdit* mmNotes = nullptr;

    QLineEdit* edAlbumText1 = nullptr;
    QLineEdit* edAlbumText2 = nullptr;
    QComboBox* cbAlbumLookup1 = nullptr;
    QComboBox* cbAlbumLookup2 = nullptr;

    QWidget* tsCollecting = nullptr;
    QLineEdit* edBarcode = nullptr;
    QComboBox* cbStatus = nullptr;
    QComboBox* cbLoanedTo = nullptr;
    TCheckedDateEdit* dtLoanedOn = nullptr;
    TCheckedDateEdit* dtDue = nullptr;
    QComboBox* cbMediaCondition = nullptr;
    QComboBox* cbSleeveCondition = nullptr;
    QLineEdit* edValue = nullptr;
    TCheckedDateEdit* dtValuedOn = nullptr;
    QLineEdit* edReleaseDetails = nullptr;
};
