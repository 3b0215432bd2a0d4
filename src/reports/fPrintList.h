#pragma once
// TfmPrintListBase: the settings dialog of the list report. It shows the rows
// as they will print (same columns, order and blanking of repeated sort
// values), lets the user choose columns, sort order, fonts, margins,
// orientation and title, and prints, previews or saves the report as PDF.

#include "reports/cListReport.h"
#include "reports/fReportSettings.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;
class QTreeView;
class TListReportModel;
class TSettingsStore;

// A list report with settings of its own (the loans list): its columns, sort
// order and title are kept under the list report's section and Key; fonts,
// margins and orientation are the list report's. Without stored columns it
// shows Columns (field identifiers) and keeps the rows' order.
struct TListReportProfile
{
    QString Key;
    QString Title;
    std::vector<int> Columns;
};

class TfmPrintListBase : public QDialog
{
    Q_OBJECT
public:
    // items: the rows to print (sorted in place); level 2 albums, 3 tracks.
    TfmPrintListBase(std::vector<TDataObject*>& items, int level, TSettingsStore& store, QWidget* parent = nullptr,
                     const TListReportProfile& profile = {});
    ~TfmPrintListBase() override;

    // Shows the dialog modally over owner; true when the report was printed.
    static bool Execute(std::vector<TDataObject*>& items, int level, QWidget* owner, TSettingsStore& store,
                        const TListReportProfile& profile = {});

    // The font dialog (replaceable by tests): true when a font was chosen.
    static inline std::function<bool(QFont& font, QWidget* owner)> FontDialog;

    static inline const QString Section = QStringLiteral("fmPrintList");

    TrpListBase& Report() { return FReport; }
    const TColumnFieldRefList& Columns() const { return FColumns; }
    const TSortFieldRefList& SortFields() const { return FSortFields; }
    // Carries out what the buttons do (print, preview, save as PDF).
    void Run(TReportAction action);
    void ColumnClicked(int column);
    void ChooseListFont();
    void ChooseTitleFont();
    // Each column as wide as its widest text, all within the page's width.
    void FitColumns();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadSettings();
    void SaveSettings();
    void TakeColumnWidths();
    void RebuildColumns();
    void SortItems();
    void Prepare();
    void EditColumns();
    void EditSortOrder();
    // The width box shows the width of the current column.
    void ShowColumnWidth();
    // The text the report shows (headers and the first rows), which the list font must show.
    QString ReportText() const;
    // The page as the dialog sets it: paper, orientation and margins.
    void ApplyPage();

    // The section of the columns, sort order and title: Section, or the profile's below it.
    QString OwnSection() const;

    TListReportProfile FProfile;
    std::vector<TDataObject*>& FItems;
    std::vector<TDataItem*> FRows;
    int FLevel;
    TSettingsStore& FStore;
    TColumnFieldRefList FColumns;
    TSortFieldRefList FSortFields;
    TrpListBase FReport;
    bool FShown = false;

    QLineEdit* edTitle;
    TMarginsGroup* gbMargins;
    QRadioButton* rbPortrait;
    QRadioButton* rbLandscape;
    QCheckBox* ckRowShading;
    QCheckBox* ckHideRepeating;
    QPushButton* btPrint;
    QPushButton* btCancel;
    QPushButton* btPreview;
    QPushButton* btSaveAsPdf;
    QPushButton* btColumns;
    QPushButton* btSortOrder;
    QPushButton* btFitColumns;
    QSpinBox* seColumnWidth;
    QTreeView* lvRepDef;
    TListReportModel* FModel;
    QMenu* pmList;
    QMenu* pmTitle;
    QStatusBar* sbStatus;
};
