#pragma once
// TfmTrack: the track editor. Opened by the album editor's tracks page on
// the album under edit there: it edits the selected disc, header, track or
// sub-track and steps through the tree with Next and Previous, or enters new
// discs, headers, tracks or sub-tracks one after another. The modes, the
// values and the stepping are TTrackSession and TTrackValues
// (cTrackEditing.h).

#include "editors/cTrackEditing.h"
#include "editors/fDataItemBase.h"

#include <memory>

class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QSlider;
class QSpinBox;
class TfmAlbum;

class TfmTrack : public TfmDataItemBase
{
    Q_OBJECT

public:
    explicit TfmTrack(TfmAlbum* owner);
    ~TfmTrack() override;

    // Opens the track editor over owner's tree (owner is the album editor;
    // item is not used) in mode 1 to 5; true when the last item was committed.
    static bool Execute(QWidget* owner, TDataItem* item, int mode);

    TRootItem* Root() const override;
    const TrackEditing::TTrackSession* Session() const { return FSession.get(); }
    // What the controls hold now.
    TrackEditing::TTrackValues ReadValues() const;

protected:
    void RestoreSettings() override;
    void SaveSettings() override;
    void SetFieldCaptions() override;
    void LoadControls(TDataItem* item) override;
    bool StoreControls(TDataItem* item) override;
    void UpdateCaption() override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public slots:
    void done(int result) override;

private:
    bool Start();
    void SyncItem();
    void BuildMainPage();
    void BuildRecordingPage();
    void BuildPersonalPage();
    void BuildLyricsPage();
    void BuildAudioPage();
    void WriteValues(const TrackEditing::TTrackValues& values);
    void ShowDiscIds();
    void UpdateButtons();
    void UpdateTreeAfterStore(TCustomTrack* committed);

    void btDoneClick();
    void btNextClick();
    void btPreviousClick();
    void btCancelClick();
    void btClearIDsClick();
    void edLengthExit();
    void RefreshLyrics();
    void btCreateLyricsFileClick();
    void btBrowseLyricsFileClick();
    void btEditLyricsFileClick();
    void btClearLyricsFileClick();
    void btBrowseAudioFileClick();
    void btPlayAudioFileClick();
    void btClearAudioFileClick();

    TfmAlbum* FOwner;
    std::unique_ptr<TrackEditing::TTrackSession> FSession;
    TrackEditing::TTrackValues FLoaded;
    std::optional<TrackEditing::TDiscIds> FDiscIds;  // a disc's identifiers as the editor holds them
    bool FLookupRenamed = false;                      // some "..." renamed an entry during this dialog
    QString FLyricsFolder;
    QString FAudioFolder;
    int FAudioFilterIndex = 0;  // from 0
    bool FClosing = false;

public:
    // Controls, by their object names.
    QPushButton* btNext = nullptr;
    QPushButton* btPrevious = nullptr;
    QPushButton* btClearIDs = nullptr;
    QLabel* pnMsId = nullptr;
    QLabel* pnCddbId = nullptr;
    QLabel* pnCddbRevision = nullptr;

    QWidget* tsMain = nullptr;
    QLineEdit* edTitle = nullptr;
    QLineEdit* edTitleSort = nullptr;
    QLineEdit* edTitleThe = nullptr;
    QComboBox* cbYear = nullptr;
    QComboBox* cbArtist = nullptr;
    QLineEdit* edLength = nullptr;
    QComboBox* cbSongwriter = nullptr;
    QComboBox* cbConductor = nullptr;
    QComboBox* cbOrchestra = nullptr;

    QWidget* tsRecording = nullptr;
    QComboBox* cbStudio = nullptr;
    QComboBox* cbProducer = nullptr;
    QComboBox* cbEngineer = nullptr;
    QSpinBox* edBPM = nullptr;
    QCheckBox* ckLive = nullptr;

    QWidget* TabSheet1 = nullptr;
    QComboBox* cbGenre = nullptr;
    QComboBox* cbSecondaryGenre = nullptr;
    QLineEdit* edNotes = nullptr;
    QLineEdit* edTrackText1 = nullptr;
    QComboBox* cbTrackLookup1 = nullptr;
    QSlider* tbRating = nullptr;
    QLabel* pnRating = nullptr;

    QWidget* tsLyrics = nullptr;
    QLabel* pnLyricsFile = nullptr;
    QPushButton* btCreateLyricsFile = nullptr;
    QPushButton* btBrowseLyricsFile = nullptr;
    QPushButton* btEditLyricsFile = nullptr;
    QPushButton* btRefreshLyrics = nullptr;
    QPushButton* btClearLyricsFile = nullptr;
    QPlainTextEdit* mmLyrics = nullptr;

    QWidget* tsAudioFile = nullptr;
    QLabel* pnAudioFile = nullptr;
    QPushButton* btBrowseAudioFile = nullptr;
    QPushButton* btPlayAudioFile = nullptr;
    QPushButton* btClearAudioFile = nullptr;
};
