/*
 * Step-by-step import dialog over four stacked pages: the source's options page (only when
 * ImportPages has one for its kind), a preview of the albums read, the rows left out, and
 * progress. Prepare must run before exec: it loads the options page or reads the preview at once,
 * and its false means the dialog is never shown. Next goes from options to preview to left-out
 * rows and then to RunImport, which imports the albums already held in FPreview inside the FChange
 * wrapper. Reading and importing both report through FollowProgress, which shows the bar after a
 * delay and turns Cancel into a stop. The free functions pick the file, run the dialog and return
 * the number of albums added.
 */
#include "exchange/fImport.h"

#include "Music/cMusicData.h"
#include "exchange/fImportPage.h"
#include "platform/cUserInterface.h"
#include "shell/cGeneral.h"
#include "shell/cProcess.h"
#include "shell/fFormPlacement.h"

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A read-only table of rows counted and drawn by functions: nothing is made
// per row, so a preview of many thousand albums costs nothing to show.
class TFunctionTableModel : public QAbstractTableModel
{
public:
    // The model holds no rows of its own. Both counts and cells come from the functions on every
    // call, so after the data behind them changes, Reset must be called for views to ask again.
    TFunctionTableModel(QStringList headers, std::function<int()> rows, std::function<QString(int, int)> cell,
                        QObject* parent)
        : QAbstractTableModel(parent), FHeaders(std::move(headers)), FRows(std::move(rows)), FCell(std::move(cell))
    {
    }
    // A valid parent means a child level, and the table has none.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : FRows(); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(FHeaders.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return FCell(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Only the column titles are given. The vertical header is hidden by MakeTable.
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= FHeaders.size())
            return {};
        return FHeaders.at(section);
    }
    // The empty reset pair tells attached views that all rows may have changed, which they then
    // re-read through the functions.
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    QStringList FHeaders;
    std::function<int()> FRows;
    std::function<QString(int, int)> FCell;
};

QTableView* MakeTable(const QString& name, QAbstractItemModel* model)
{
    auto* view = new QTableView;
    view->setObjectName(name);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);  // Tab goes on to the buttons
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->setMinimumSize(480, 220);
    return view;
}

// Turns a cell into a single line, each CR, LF or tab becoming one blank. For example "A\r\nB"
// becomes "A  B", with two blanks.
QString OneLine(QString text)
{
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    return text;
}

// The static timer starts on the first call, so the values count from then. Only differences
// between two calls are used.
qint64 SteadyMs()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

} // namespace

// Replaceable, so the progress delay can be driven by another time source.
std::function<qint64()> TfmImport::Clock = SteadyMs;

TfmImport::TfmImport(Import::TImportSource& source, const QString& fileName, TMusicRoot& root,
                     TImportChange change, QWidget* owner)
    : QDialog(owner), FSource(source), FFileName(fileName), FRoot(root), FChange(std::move(change))
{
    setObjectName(QStringLiteral("fmImport"));
    setWindowTitle(tr("Import %1").arg(source.Caption()));
    FOptions.Interactive = true;

    pcPages = new QStackedWidget;
    pcPages->setObjectName(QStringLiteral("pcPages"));

    tsOptions = new QWidget;
    tsOptions->setObjectName(QStringLiteral("tsOptions"));
    auto* optionsLayout = new QVBoxLayout(tsOptions);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    // Without an options page for this kind, Page stays null and the dialog starts at the preview.
    if (std::unique_ptr<TImportPage> page = ImportPages::Make(source.Kind(), tsOptions)) {
        Page = page.release();  // owned by tsOptions
        optionsLayout->addWidget(Page);
    }

    // albums refers to the member FPreview.Albums, which exists before the constructor body runs.
    // Assigning a new result to FPreview later keeps the lambdas valid, and they show the new
    // albums once the model is reset.
    const auto& albums = FPreview.Albums;
    FPreviewModel = new TFunctionTableModel(
        {tr("Artist"), tr("Title"), tr("Year"), tr("Tracks")},
        [&albums] { return int(albums.size()); },
        [&albums](int row, int column) -> QString {
            const Import::TImportedAlbum& album = albums[size_t(row)];
            switch (column) {
            case 0: return OneLine(album.Values.value(MusicField::Artist));
            case 1: return OneLine(album.Values.value(MusicField::Title));
            case 2: return OneLine(album.Values.value(MusicField::Year));
            // The track column sums the tracks over all discs. For example, discs of 10 and 12
            // tracks show "22".
            default: {
                size_t tracks = 0;
                for (const Import::TImportedDisc& disc : album.Discs)
                    tracks += disc.Tracks.size();
                return QString::number(tracks);
            }
            }
        },
        this);
    tsPreview = new QWidget;
    tsPreview->setObjectName(QStringLiteral("tsPreview"));
    laPreview = new QLabel;
    laPreview->setObjectName(QStringLiteral("laPreview"));
    laPreview->setWordWrap(true);
    lvPreview = MakeTable(QStringLiteral("lvPreview"), FPreviewModel);
    laPreview->setBuddy(lvPreview);
    lvPreview->setAccessibleName(tr("Albums to import"));
    auto* previewLayout = new QVBoxLayout(tsPreview);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->addWidget(laPreview);
    previewLayout->addWidget(lvPreview, 1);

    // Bound to FPreview.LeftOut in the same way as the preview rows.
    const auto& leftOut = FPreview.LeftOut;
    FLeftOutModel = new TFunctionTableModel(
        {tr("Place"), tr("Reason")}, [&leftOut] { return int(leftOut.size()); },
        [&leftOut](int row, int column) {
            const Import::TLeftOut& left = leftOut[size_t(row)];
            return OneLine(column == 0 ? left.Place : left.Reason);
        },
        this);
    tsLeftOut = new QWidget;
    tsLeftOut->setObjectName(QStringLiteral("tsLeftOut"));
    laLeftOut = new QLabel;
    laLeftOut->setObjectName(QStringLiteral("laLeftOut"));
    laLeftOut->setWordWrap(true);
    lvLeftOut = MakeTable(QStringLiteral("lvLeftOut"), FLeftOutModel);
    laLeftOut->setBuddy(lvLeftOut);
    lvLeftOut->setAccessibleName(tr("Albums left out"));
    rbImportOthers = new QRadioButton(tr("Import the &others"));
    rbImportOthers->setObjectName(QStringLiteral("rbImportOthers"));
    rbImportOthers->setChecked(true);
    rbImportNothing = new QRadioButton(tr("Import nothin&g"));
    rbImportNothing->setObjectName(QStringLiteral("rbImportNothing"));
    auto* leftOutLayout = new QVBoxLayout(tsLeftOut);
    leftOutLayout->setContentsMargins(0, 0, 0, 0);
    leftOutLayout->addWidget(laLeftOut);
    leftOutLayout->addWidget(lvLeftOut, 1);
    leftOutLayout->addWidget(rbImportOthers);
    leftOutLayout->addWidget(rbImportNothing);

    tsProgress = new QWidget;
    tsProgress->setObjectName(QStringLiteral("tsProgress"));
    laProgress = new QLabel;
    laProgress->setObjectName(QStringLiteral("laProgress"));
    pbImport = new QProgressBar;
    pbImport->setObjectName(QStringLiteral("pbImport"));
    pbImport->setRange(0, 100);
    pbImport->hide();
    auto* progressLayout = new QVBoxLayout(tsProgress);
    progressLayout->addStretch(1);
    progressLayout->addWidget(laProgress);
    progressLayout->addWidget(pbImport);
    progressLayout->addStretch(1);

    // The page order matters only for display. Navigation always names the page directly through
    // ShowPage.
    pcPages->addWidget(tsOptions);
    pcPages->addWidget(tsPreview);
    pcPages->addWidget(tsLeftOut);
    pcPages->addWidget(tsProgress);

    btBack = new QPushButton(tr("< &Back"));
    btBack->setObjectName(QStringLiteral("btBack"));
    btNext = new QPushButton(tr("&Next >"));
    btNext->setObjectName(QStringLiteral("btNext"));
    btNext->setDefault(true);
    btCancel = new QPushButton(tr("Cancel"));
    btCancel->setObjectName(QStringLiteral("btCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btBack);
    buttons->addWidget(btNext);
    buttons->addWidget(btCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pcPages, 1);
    layout->addLayout(buttons);

    connect(btBack, &QPushButton::clicked, this, &TfmImport::btBackClick);
    connect(btNext, &QPushButton::clicked, this, &TfmImport::btNextClick);
    // Cancel goes to this class's reject, so during reading or importing it only asks the work to
    // stop instead of closing the dialog.
    connect(btCancel, &QPushButton::clicked, this, &TfmImport::reject);
}

TfmImport::~TfmImport() = default;

// With an options page, the file is only loaded into it here, and reading waits for Next. Without
// one, the preview is read at once. A false return tells the caller not to show the dialog, and
// the error has already been shown.
bool TfmImport::Prepare()
{
    if (Page) {
        QString error;
        if (!Page->Load(FFileName, FOptions, error)) {
            ShowInfo(error.isEmpty() ? tr("The file \"%1\" cannot be read.").arg(FFileName) : error);
            return false;
        }
        ShowPage(tsOptions);
        return true;
    }
    if (!ReadPreview())
        return false;
    ShowPage(tsPreview);
    return true;
}

// Stores the page's options first, so the read uses what the user set. The page shown before is
// remembered so a failed or cancelled read returns to it. FPreview is replaced only on success, so
// an earlier preview survives a failure.
bool TfmImport::ReadPreview()
{
    if (Page)
        Page->Store(FOptions);
    Import::TImportResult result;
    bool read = false;
    QWidget* shown = pcPages->currentWidget();
    {
        // A long read shows its progress and may be cancelled, as the import.
        TBusyCursor busy;
        laProgress->setText(tr("Reading %1...").arg(FSource.Caption()));
        TProcess process(this);
        // true asks the progress page to appear once the read takes longer than the delay.
        const Import::TProgressFn progress = FollowProgress(process, true);
        TProcess::TRun run(process);
        read = FSource.Read(FFileName, FOptions, result, progress);
        // Cleared before the block ends, so a Cancel after the read closes the dialog again
        // instead of setting the flag.
        FImporting = false;
        if (result.Cancelled || process.Cancelled())
            read = false;
    }
    pbImport->hide();
    if (!read) {
        ShowPage(shown);
        // A read stopped by Cancel returns without a message.
        if (!FCancel)
            ShowInfo(result.Error.isEmpty() ? tr("The file \"%1\" cannot be read.").arg(FFileName) : result.Error);
        return false;
    }
    FPreview = std::move(result);
    // Both tables are reset because their functions now see the new FPreview.
    static_cast<TFunctionTableModel*>(FPreviewModel)->Reset();
    static_cast<TFunctionTableModel*>(FLeftOutModel)->Reset();
    // For example, 120 albums with 3 rows left out read: "The file gives 120 albums. 3 rows cannot
    // be read; they are listed on the next page." Each warning is then added on a line of its own.
    QString text = FPreview.LeftOut.empty()
                       ? tr("The file gives %1 albums.").arg(FPreview.Albums.size())
                       : tr("The file gives %1 albums. %2 rows cannot be read; they are listed on the next page.")
                             .arg(FPreview.Albums.size())
                             .arg(FPreview.LeftOut.size());
    for (const QString& warning : FPreview.Warnings)
        text += u'\n' + warning;
    laPreview->setText(text);
    laLeftOut->setText(tr("These %1 rows of the file cannot be read:").arg(FPreview.LeftOut.size()));
    if (lvPreview->model()->rowCount() > 0)
        lvPreview->selectRow(0);
    return true;
}

// Back is enabled on the left-out page, or on the preview when an options page exists to return
// to. Both buttons are disabled on the progress page. Next reads Import on the last step: the
// preview when nothing was left out, or the left-out page.
void TfmImport::ShowPage(QWidget* page)
{
    pcPages->setCurrentWidget(page);
    const bool progress = page == tsProgress;
    btBack->setEnabled(!progress && (page == tsLeftOut || (page == tsPreview && Page)));
    btNext->setEnabled(!progress);
    const bool last = (page == tsPreview && FPreview.LeftOut.empty()) || page == tsLeftOut;
    btNext->setText(last ? tr("&Import") : tr("&Next >"));
    if (page == tsPreview)
        lvPreview->setFocus();
    else if (page == tsLeftOut)
        rbImportOthers->isChecked() ? rbImportOthers->setFocus() : rbImportNothing->setFocus();
    else if (page == tsOptions && Page)
        Page->setFocus();
}

void TfmImport::btBackClick()
{
    if (pcPages->currentWidget() == tsLeftOut)
        ShowPage(tsPreview);
    else if (pcPages->currentWidget() == tsPreview && Page)
        ShowPage(tsOptions);
}

// Each page decides the next step. Leaving the options page reads the file, and the preview stays
// hidden if the read fails.
void TfmImport::btNextClick()
{
    QWidget* page = pcPages->currentWidget();
    if (page == tsOptions) {
        if (ReadPreview())
            ShowPage(tsPreview);
    } else if (page == tsPreview) {
        // A file with neither albums nor unreadable rows keeps the dialog on the preview.
        if (FPreview.Albums.empty() && FPreview.LeftOut.empty()) {
            ShowInfo(tr("The file holds no albums to import."));
            return;
        }
        if (!FPreview.LeftOut.empty())
            ShowPage(tsLeftOut);
        else
            RunImport();
    } else if (page == tsLeftOut) {
        if (rbImportNothing->isChecked()) {
            ShowInfo(tr("Nothing was imported."));
            // Calls the base reject directly. No work is running at this point, and the message
            // has already told the user the result.
            QDialog::reject();
            return;
        }
        RunImport();
    }
}

// Sets FImporting and clears FCancel, so from now on Cancel only raises the flag. The process
// shows no dialog of its own, and its 0..100 positions go to pbImport. The returned function
// refers to process, so it must not be called after that process is gone; both callers keep them
// in one scope. Its false return tells the source to stop.
Import::TProgressFn TfmImport::FollowProgress(TProcess& process, bool showProgressPage)
{
    FImporting = true;
    FCancel = false;
    process.ShowDialog = false;
    process.Max = 100;
    process.OnProgress = [this](TProcess&, int percent) { pbImport->setValue(percent); };
    // The bar shows only once the work has taken longer than the delay.
    const qint64 start = Clock();
    return [this, &process, start, showProgressPage](qint64 done, qint64 total) {
        // Once shown, the bar stays visible, so the page switch happens at most once per run.
        if (pbImport->isHidden() && Clock() - start >= ProgressDelayMs) {
            if (showProgressPage)
                ShowPage(tsProgress);
            pbImport->show();
        }
        process.SetPosition(TProcess::Percent(done, total));
        // The Cancel flag set by reject is passed on to the process on the next progress report.
        // Until the source reports again, the work continues.
        if (FCancel)
            process.Cancel();
        return !process.Cancelled();
    };
}

void TfmImport::RunImport()
{
    // The progress page is shown at once, which is why FollowProgress is told not to show it.
    ShowPage(tsProgress);
    laProgress->setText(tr("Importing %1...").arg(FSource.Caption()));
    TProcess process(this);
    const Import::TProgressFn progress = FollowProgress(process, false);
    Import::TImportResult result;
    std::vector<TAlbum*> added;
    {
        TProcess::TRun run(process);
        // FChange receives the work as a function and gets the number of albums added back from
        // it.
        FChange([&] {
            // What the preview showed comes in; the file is not read again.
            added = FSource.ImportRead(FRoot, FFileName, FOptions, FPreview, result, progress);
            return int(added.size());
        });
    }
    FImporting = false;
    FAdded = int(added.size());
    const bool cancelled = result.Cancelled || process.Cancelled();
    // The options page is told about the import only when albums came in without error or
    // cancellation.
    if (Page && FAdded > 0 && !cancelled && result.Error.isEmpty())
        Page->Imported(FOptions);
    ShowInfo(ResultMessage(result, cancelled));
    // Accepts whenever anything was added, even when the import was cancelled partway. Only an
    // import that added nothing rejects.
    if (FAdded > 0)
        accept();
    else
        QDialog::reject();
}

// An error is returned alone. Otherwise the report lines, or the count of albums, come first,
// followed by the cancellation, the left-out count and the warnings. With 13 warnings, 10 are
// listed and then "and 3 more".
QString TfmImport::ResultMessage(const Import::TImportResult& result, bool cancelled) const
{
    if (!result.Error.isEmpty())
        return result.Error;
    // An importer of its own tells its counts (and what it skipped) itself.
    QString text = result.Report.isEmpty() ? tr("Imported %1 albums").arg(FAdded)
                                           : result.Report.join(QStringLiteral("\r\n"));
    if (cancelled)
        text += QStringLiteral("\r\n") + tr("The import was cancelled.");
    if (!result.LeftOut.empty())
        text += QStringLiteral("\r\n") + tr("%1 rows were left out.").arg(result.LeftOut.size());
    constexpr int MaxShown = 10;
    for (qsizetype i = 0; i < result.Warnings.size() && i < MaxShown; ++i)
        text += QStringLiteral("\r\n") + result.Warnings.at(i);
    if (result.Warnings.size() > MaxShown)
        text += QStringLiteral("\r\n") + tr("and %1 more").arg(result.Warnings.size() - MaxShown);
    return text;
}

// Also reached by Escape and the title bar's close button, since they go through reject.
void TfmImport::reject()
{
    if (FImporting) {
        FCancel = true;  // the import stops at its next step; what came in before is kept, each album whole
        return;
    }
    QDialog::reject();
}

// Returns 0 when the file picker is cancelled, without creating the dialog.
int ImportWithDialog(Import::TImportSource& source, TMusicRoot& root, const TImportChange& change, QWidget* owner,
                     const QString& folder)
{
    const QString path =
        UserInterface().PickOpenFile(TfmImport::tr("Import %1").arg(source.Caption()), folder, source.FileFilter());
    if (path.isEmpty())
        return 0;
    return ImportFileWithDialog(source, path, root, change, owner);
}

// Returns the number of albums added, which is 0 when Prepare fails and the dialog never opens.
// The window is at least 560 by 380.
int ImportFileWithDialog(Import::TImportSource& source, const QString& fileName, TMusicRoot& root,
                         const TImportChange& change, QWidget* owner)
{
    TfmImport dialog(source, fileName, root, change, owner);
    if (!dialog.Prepare())
        return 0;
    dialog.resize(dialog.sizeHint().expandedTo(QSize(560, 380)));
    TFormPlacement::CenterOnOwner(&dialog, owner);
    dialog.exec();
    return dialog.Added();
}

// The source is looked up, and root called, only when an entry is triggered. The current
// collection is therefore used, and a kind with no source only shows a message. The lambda
// captures by value, so it keeps copies of name, root, change and owner.
void SetImportCommands(QWidget* owner, const std::function<TMusicRoot*()>& root, const TImportChange& change,
                       const std::function<void(const QString&, std::function<void()>)>& setCommand)
{
    // The entries of the kinds whose albums come in through this dialog.
    static const std::pair<const char*, const char*> entries[] = {
        {"acImportSpreadsheet", "table"}, {"acImportTellico", "tellico"}, {"acImportGcstar", "gcstar"}};
    for (const auto& [action, kind] : entries) {
        const QString name = QString::fromLatin1(kind);
        setCommand(QString::fromLatin1(action), [=] {
            Import::TImportSource* source = Import::SourceOfKind(name);
            if (!source) {
                ShowInfo(TfmImport::tr("This version of Music Almanac cannot import this kind of file."));
                return;
            }
            ImportWithDialog(*source, *root(), change, owner);
        });
    }
}
