#pragma once
// TfmBarcodeStack: "Add Albums from a Stack of Barcodes". The user pastes or
// scans barcodes into the box, one a line (a scanner types the digits and
// Enter), or opens a text file of them; Look Up answers each from the
// collection and asks MusicBrainz for the others (progress and Cancel); the
// list shows each result, a barcode of one release chosen at once, the
// releases of a barcode of several to choose from; Add Chosen adds them all.
//
// From the keyboard alone: Ctrl+Enter in the box (or Alt+L) looks up and
// moves to the list; the arrows move, Right opens a barcode's releases, Space
// chooses (one release a barcode); Alt+A adds; Alt+O opens a file.

#include "cd/cBarcodeLookup.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TSettingsStore;

class TfmBarcodeStack : public QDialog
{
    Q_OBJECT

public:
    TfmBarcodeStack(QWidget* owner, TMusicRoot& root, TReleaseClient& client, const QString& coversFolder);

    // The window over root; answers the albums added to root (none when the
    // user closed it without adding).
    static std::vector<TAlbum*> Execute(QWidget* owner, TMusicRoot& root, TSettingsStore* store,
                                        const QString& coversFolder);

    TBarcodeStack& Stack() { return FStack; }
    TReleaseClient& Client() { return FClient; }
    const std::vector<TAlbum*>& Added() const { return FAdded; }

    // Columns of lvResults.
    enum : int { ColBarcode, ColResult, ColTimes };

    QPlainTextEdit* edBarcodes = nullptr;
    QPushButton* btOpen = nullptr;
    QPushButton* btLookUp = nullptr;
    QTreeWidget* lvResults = nullptr;
    QLabel* pnStatus = nullptr;
    QPushButton* btAdd = nullptr;
    QPushButton* btClose = nullptr;

    void OpenFile();
    // Looks up the barcodes of the box; the same text again looks up only
    // those a cancel left waiting.
    void LookUp();
    void AddChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowResults();
    void ItemChanged(QTreeWidgetItem* item);
    void UpdateButtons();

    TMusicRoot& FRoot;
    TReleaseClient& FClient;
    QString FCoversFolder;
    TBarcodeStack FStack;
    QString FLookedUp;  // the text the stack holds the answers of
    std::vector<TAlbum*> FAdded;
    bool FFilling = false;
};
