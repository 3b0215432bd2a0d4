#pragma once
// TfmPrintAlbums: the settings dialog of the album report. It shows samples of
// the album and track rows, lets the user choose the fields, the album field
// layout, the page options and the margins, and prints, previews or saves
// the report as PDF.

#include "reports/cAlbumReport.h"
#include "reports/fReportSettings.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTreeView;
class TFieldSampleModel;
class TSettingsStore;

class TfmPrintAlbums : public QDialog
{
    Q_OBJECT
public:
    TfmPrintAlbums(std::vector<TAlbum*> albums, TSettingsStore& store, QWidget* parent = nullptr);
    ~TfmPrintAlbums() override;

    // Shows the dialog modally over owner; true when the report was printed.
    static bool Execute(const std::vector<TAlbum*>& albums, QWidget* owner, TSettingsStore& store);

    static inline const QString Section = QStringLiteral("fmPrintAlbums");

    TrpAlbums& Report() { return FReport; }
    const TColumnFieldRefList& AlbumFields() const { return FAlbumFields; }
    const TColumnFieldRefList& TrackFields() const { return FTrackFields; }
    void Run(TReportAction action);
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadSettings();
    void SaveSettings();
    void TakeWidths();
    void RebuildAlbumSample();
    void RebuildTrackSample();
    void EditAlbumFields();
    void EditTrackFields();
    void Prepare();
    int FieldLayout() const;

    std::vector<TAlbum*> FAlbums;
    TSettingsStore& FStore;
    TColumnFieldRefList FAlbumFields;
    TColumnFieldRefList FTrackFields;
    TrpAlbums FReport;
    bool FShown = false;

    TMarginsGroup* gbMargins;
    QCheckBox* ckShowAlbumNameHeader;
    QCheckBox* ckShowCoverAndComments;
    QCheckBox* ckStartEachAlbumOnNewPage;
    QRadioButton* rbColumnar;
    QRadioButton* rbTabular;
    QPushButton* btAlbumFields;
    QPushButton* btTrackFields;
    QPushButton* btPrint;
    QPushButton* btCancel;
    QPushButton* btPreview;
    QPushButton* btSaveAsPdf;
    QTreeView* lvAlbumFields;
    QTreeView* lvTrackFields;
    TFieldSampleModel* FAlbumSample;
    TFieldSampleModel* FTrackSample;
};
