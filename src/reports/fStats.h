#pragma once
// The statistics window: for one lookup field, how many items carry each
// value, as a bar chart that pages sideways over a table of the values (with
// the sums of the albums' prices and values), beside a table of totals.
// TfmStatsBase is the generic window (chart, list menu, ordering, printing,
// status line); TfmStats adds album and track view, the music totals table
// and the music status texts.

#include "reports/cStats.h"

#include <QDialog>
#include <functional>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPrinter;
class QScrollBar;
class QSplitter;
class QToolBar;
class QToolButton;
class QTreeWidget;
class TBarChart;
class TSettingsStore;

class TfmStatsBase : public QDialog
{
    Q_OBJECT
public:
    // field: the field to chart, or none for the first lookup field valid at
    // level; store: the settings, or none.
    TfmStatsBase(TRootItem& root, const TDataField* field, int level, TSettingsStore* store,
                 QWidget* parent = nullptr);
    ~TfmStatsBase() override;

    // Shows the generic window modally over owner.
    static void Execute(QWidget* owner, TRootItem& root, const TDataField* field, int level,
                        TSettingsStore* store);

    // Readies the printer before printing on it (by default the print
    // dialog); false cancels. Tests replace it.
    static inline std::function<bool(QPrinter&, QWidget*)> PrintSetup;

    // Settings, counts, list menu, table, chart, buttons and status line:
    // what showing the window does.
    void Prepare();
    const TDataField* Field() const { return FField; }
    int Level() const { return FLevel; }
    int SortMode() const { return FSortMode; }
    // The list menu's choice: counts the field's values and charts them.
    void SetField(const TDataField* field);
    void SetSortMode(int mode);
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The hooks of a product's window.
    virtual TStatsEntries CountValues();
    virtual void FillTable() {}
    virtual void UpdateButtons();
    virtual QString StatusText() const;
    // What the values table counts ("Items", "Albums"), and whether it sums
    // the prices and values of the items counted.
    virtual QString CountedName() const;
    virtual bool SumsAmounts() const { return false; }

    // Counts and sorts the field's values.
    void Recount();
    void BuildListMenu();
    // The list button's caption and the menu's check mark.
    void UpdateListMenu();
    void BuildChart();
    // The values table, in the chart's order.
    void FillValues();
    void UpdateStatus();
    void AddTableRow(const QString& statistic, const QString& value);
    // Pages as many bars as the chart's width holds, and shows page 1.
    void UpdatePaging();
    void PrintChart();
    // A file name asked of the user, in the collection's folder; suffix is
    // added when none was typed (asking before a file is replaced).
    QString AskSavePath(const QString& caption, const QString& name, const QString& filter, const QString& suffix);
    void SaveChartAsPdf();
    // The page shown, as a PNG or SVG picture of the size the user chooses.
    void SaveChartAsImage();

    TRootItem& FRoot;
    const TDataField* FField;
    int FLevel;
    int FSortMode = Stats::OrderByCount;
    TSettingsStore* FStore;
    TStatsEntries FEntries;
    int FListWidth = -1;  // the table panel's width, until the window shows

    QToolBar* tbStats;
    QToolButton* btLookupLists;
    QMenu* pmLookupLists;
    QActionGroup* FListGroup = nullptr;
    QAction* acSortCount;
    QAction* acSortName;
    QAction* acPrint;
    QAction* acSavePdf;
    QAction* acSaveImage;
    QAction* acClose;
    QSplitter* FSplitter;
    TBarChart* chLookup;
    QScrollBar* sbChart;
    QTreeWidget* lvValues;
    QWidget* pnList;
    QTreeWidget* lvStats;
    QLabel* pnCount;
};

class TfmStats : public TfmStatsBase
{
    Q_OBJECT
public:
    TfmStats(TMusicRoot& root, const TDataField* field, int level, TSettingsStore* store, QWidget* parent = nullptr);

    // Shows the music window modally over owner; the explorer passes its
    // folder field (or none) and its level.
    static void Execute(QWidget* owner, TMusicRoot& root, const TDataField* field, int level,
                        TSettingsStore* store);

    // Album view (2) or track view (3): the field charted stays when it is a
    // lookup field of that level too, else the level's first one is charted.
    void SetLevel(int level);

protected:
    TStatsEntries CountValues() override;
    void FillTable() override;
    void UpdateButtons() override;
    QString StatusText() const override;
    QString CountedName() const override;
    bool SumsAmounts() const override { return FLevel == LevelAlbum; }

private:
    TMusicRoot& FMusicRoot;
    TMusicTotals FTotals;
    QAction* acAlbumView;
    QAction* acTrackView;
};
