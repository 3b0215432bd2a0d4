#pragma once
// The import dialog of every kind of source (File > Import From): the file is
// chosen first, then the kind's options page (when it has one), the preview
// of the albums the file gives (artist, title, year, tracks), the rows left
// out with their place and reason and the choice to import the others or
// nothing, the progress of the file's read and of the import (each shown once
// it takes longer than half a second, with Cancel) and the result. What the preview showed is what comes in; kinds
// whose import skips what the collection holds (TImportSource::ImportRead)
// read their source again.
//
// The dialog changes the collection only through the window's change
// (TImportChange): the window puts its list aside, runs the import, records
// it as one step of its history and saves, as for any change.

#include "exchange/cImportSource.h"

#include <QDialog>
#include <functional>

class QAbstractItemModel;
class TProcess;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class TImportPage;
class TMusicRoot;

// Runs change (which answers the albums it added) as one change of the
// collection shown.
using TImportChange = std::function<void(const std::function<int()>& change)>;

class TfmImport : public QDialog
{
    Q_OBJECT
public:
    TfmImport(Import::TImportSource& source, const QString& fileName, TMusicRoot& root, TImportChange change,
              QWidget* owner);
    ~TfmImport() override;

    // Shows the kind's page, or the preview when it has none; false (after
    // its message) when the file cannot be shown.
    bool Prepare();

    // A monotonic clock in milliseconds for the progress's delay (tests
    // install a scripted one); the delay itself.
    static std::function<qint64()> Clock;
    static constexpr qint64 ProgressDelayMs = 500;

    QStackedWidget* pcPages = nullptr;
    QWidget* tsOptions = nullptr;
    QWidget* tsPreview = nullptr;
    QWidget* tsLeftOut = nullptr;
    QWidget* tsProgress = nullptr;
    TImportPage* Page = nullptr;  // the kind's options page, or null
    QLabel* laPreview = nullptr;
    QTableView* lvPreview = nullptr;
    QLabel* laLeftOut = nullptr;
    QTableView* lvLeftOut = nullptr;
    QRadioButton* rbImportOthers = nullptr;
    QRadioButton* rbImportNothing = nullptr;
    QLabel* laProgress = nullptr;
    QProgressBar* pbImport = nullptr;
    QPushButton* btBack = nullptr;
    QPushButton* btNext = nullptr;
    QPushButton* btCancel = nullptr;

    const Import::TImportResult& Preview() const { return FPreview; }
    const Import::TImportOptions& Options() const { return FOptions; }
    int Added() const { return FAdded; }

    void reject() override;  // during the import: a cancel request

private:
    void btBackClick();
    void btNextClick();
    bool ReadPreview();
    void ShowPage(QWidget* page);
    void RunImport();
    // Follows a read's or an import's progress on the bar (on the progress
    // page, when showProgressPage, for a read begun on another page) and
    // stops it when Cancel is pressed.
    Import::TProgressFn FollowProgress(TProcess& process, bool showProgressPage);
    // The message of the import's end.
    QString ResultMessage(const Import::TImportResult& result, bool cancelled) const;

    Import::TImportSource& FSource;
    QString FFileName;
    TMusicRoot& FRoot;
    TImportChange FChange;
    Import::TImportOptions FOptions;
    Import::TImportResult FPreview;
    QAbstractItemModel* FPreviewModel = nullptr;
    QAbstractItemModel* FLeftOutModel = nullptr;
    bool FImporting = false;
    bool FCancel = false;
    int FAdded = 0;
};

// Asks for a file of source's kind (the picker opening in folder), then runs
// the dialog over owner; answers the albums added.
int ImportWithDialog(Import::TImportSource& source, TMusicRoot& root, const TImportChange& change, QWidget* owner,
                     const QString& folder = QString());
// Runs the dialog over owner for fileName (a file or a database's folder
// known already); answers the albums added.
int ImportFileWithDialog(Import::TImportSource& source, const QString& fileName, TMusicRoot& root,
                         const TImportChange& change, QWidget* owner);

// Wires File > Import From's entries of the kinds that have one (spreadsheet,
// Tellico, GCstar) for the collection root gives.
void SetImportCommands(QWidget* owner, const std::function<TMusicRoot*()>& root, const TImportChange& change,
                       const std::function<void(const QString&, std::function<void()>)>& setCommand);
