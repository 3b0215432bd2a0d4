#pragma once
// TfmCddb2Batch ("Batch Scanning & Querying"): reads many CDs one after
// another into the batch list, looks any selection of them up in one run and
// turns them one by one into albums. The list is saved after every change and
// survives the dialog.

#include "cd/cCdScanner.h"
#include "cd/cScanDisc.h"

#include <QDialog>
#include <QHash>

class QAction;
class QCheckBox;
class QLabel;
class QStandardItemModel;
class QTreeView;
class TCDDB2;
class TExplorerCommands;

class TfmCddb2Batch : public QDialog
{
    Q_OBJECT

public:
    enum : int { ColId, ColTracks, ColArtist, ColTitle, ColResult, ColumnCount };

    // commands: where new albums go (none: Create New Album stays disabled).
    TfmCddb2Batch(QWidget* owner, TExplorerCommands* commands, const QString& drive, TCDDB2* client,
                  const QString& listPath = TScanDiscList::DefaultPath());
    ~TfmCddb2Batch() override;

    // Opens the dialog modal over owner on the drive of the preferences.
    static void Execute(QWidget* owner, TExplorerCommands& commands);

    QTreeView* lvCDs = nullptr;
    QCheckBox *ckAutoScan = nullptr, *ckAutoRemove = nullptr;
    QLabel *pnCount = nullptr, *pnResult = nullptr;
    QAction *acScanAndAdd = nullptr, *acRemoveScanDisc = nullptr, *acQuery = nullptr, *acUse = nullptr,
            *acSelectAll = nullptr, *acClose = nullptr;

    const TScanDiscList& Discs() const { return FDiscs; }
    TCdScanner& Scanner() { return FScanner; }

    // Scan New CD: true when a disc was added to the list.
    bool ScanAndAdd();
    void RemoveSelected();
    void QuerySelected();
    void UseSelected();

protected:
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool Ready() const;
    std::vector<TScanDisc*> Selected() const;
    void Fill(const TScanDisc* select = nullptr);
    void UpdateActions();
    void SaveList();
    void SortBy(int column);
    void DiscChange(uint32_t identity);

    TExplorerCommands* FCommands;
    TCDDB2* FClient;
    QString FDrive;
    QString FListPath;
    TCdScanner FScanner;
    TScanDiscList FDiscs;
    QHash<const TScanDisc*, QString> FResults;  // the outcome of each disc's last lookup
    QStandardItemModel* FModel = nullptr;
    int FSortColumn = 0;
    int FSortDirection = 1;
    bool FRunning = false;
};
