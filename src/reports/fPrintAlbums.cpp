/*
 * Runs the album report's settings dialog. It builds the controls, loads the field lists, margins
 * and options from the settings store, and fills two sample tables, one for albums and one for
 * tracks, on the first show. Column widths dragged in the samples are copied back into the field
 * lists by TakeWidths before a field list is edited, before a run and when the dialog closes, so
 * the lists carry the widths that are saved and printed. Print, Preview and Save as PDF all go
 * through Run, which passes Prepare to RunReport so that the report is filled from the controls
 * only when it runs. A run that reports success accepts the dialog, and done writes every setting
 * back whether the dialog was accepted or rejected.
 */
#include "reports/fPrintAlbums.h"

#include "editors/fSelectFields.h"
#include "engines/fReportView.h"
#include "platform/cSettingsStore.h"
#include "shell/dGlobal.h"
#include "shell/fFormPlacement.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

// A sample table read straight from the items: one column per field and one
// row per item, or (columnar) one row per field with its name and the first
// item's value.
class TFieldSampleModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces rows, fields and mode in one model reset, so attached views drop their old
    // sections. The items and fields are held as raw pointers and must stay alive while the model
    // shows them.
    void Set(std::vector<const TDataItem*> rows, std::vector<const TDataField*> fields, bool columnar)
    {
        beginResetModel();
        FRows = std::move(rows);
        FFields = std::move(fields);
        FColumnar = columnar;
        endResetModel();
    }
    bool Columnar() const { return FColumnar; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // Tabular rows are items and columnar rows are fields: 3 albums with 5 fields give 3 rows
        // by 5 columns tabular, or 5 rows by 2 columns columnar.
        return parent.isValid() ? 0 : int(FColumnar ? FFields.size() : FRows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : FColumnar ? 2 : int(FFields.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // Tabular cell: the item of the row, read through the field of the column.
        if (!FColumnar)
            return FRows[size_t(index.row())]->GetValueAsString(*FFields[size_t(index.column())]);
        const TDataField& field = *FFields[size_t(index.row())];
        if (index.column() == 0)
            return field.GetDisplayName();
        // The columnar value column shows only the first item, and stays blank when there are no
        // items.
        return FRows.empty() ? QString() : FRows.front()->GetValueAsString(field);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        if (FColumnar)
            return section == 0 ? TfmPrintAlbums::tr("Field Name") : TfmPrintAlbums::tr("Field Value");
        // A section past the field count yields an empty header.
        return size_t(section) < FFields.size() ? FFields[size_t(section)]->GetDisplayName() : QVariant();
    }

private:
    std::vector<const TDataItem*> FRows;
    std::vector<const TDataField*> FFields;
    bool FColumnar = false;
};

namespace {

// Columns whose Field is null are skipped, so model column i is the i-th column that has a field,
// not list column i.
std::vector<const TDataField*> FieldsOf(const TColumnFieldRefList& list)
{
    std::vector<const TDataField*> fields;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Column(i)->Field)
            fields.push_back(list.Column(i)->Field);
    return fields;
}

// The view column advances only on columns with a field, which matches the order FieldsOf gives:
// for a list [A, null, B], view column 0 gets A's width and view column 1 gets B's.
void ApplyWidths(QTreeView* view, const TColumnFieldRefList& list)
{
    for (int i = 0, column = 0; i < list.Count(); ++i)
        if (list.Column(i)->Field)
            view->header()->resizeSection(column++, list.Column(i)->Width);
}

// Does the reverse of ApplyWidths with the same mapping, and stops once the view's columns run
// out, so it never reads a section the model lacks.
void TakeWidthsFrom(const QTreeView* view, TColumnFieldRefList& list)
{
    for (int i = 0, column = 0; i < list.Count() && column < view->model()->columnCount(); ++i)
        if (list.Column(i)->Field)
            list.Column(i)->Width = view->header()->sectionSize(column++);
}

// A flat, read-only sample whose rows select whole and whose context menu is custom. The last
// section is not stretched, so the widths applied from a list stay as given and read back
// unchanged.
QTreeView* SampleView(QWidget* parent, const char* name)
{
    auto* view = new QTreeView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->header()->setStretchLastSection(false);
    return view;
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

TfmPrintAlbums::TfmPrintAlbums(std::vector<TAlbum*> albums, TSettingsStore& store, QWidget* parent)
    : QDialog(parent), FAlbums(std::move(albums)), FStore(store)
{
    setObjectName(Section);
    setWindowTitle(tr("Print Albums"));
    setSizeGripEnabled(true);
    setMinimumSize(595, 451);
    resize(720, 560);
    // The report starts on the printer's default paper size.
    FReport.Page.PaperMM = TReportPrinter::DefaultPaperMM();
    // The level-image hook is installed only when none is set, so a hook installed elsewhere is
    // kept. It renders the global image for an index at 32 by 32.
    if (!TrpAlbums::LevelImage)
        TrpAlbums::LevelImage = [](int index) { return TdmGlobal::Image(index, true).pixmap(32, 32).toImage(); };

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("pnTop"));
    auto* topBox = new QHBoxLayout(top);
    gbMargins = new TMarginsGroup(top);
    topBox->addWidget(gbMargins);
    auto* options = new QVBoxLayout;
    ckShowAlbumNameHeader = Check(top, "ckShowAlbumNameHeader", tr("Show Album Name Header"));
    ckShowCoverAndComments = Check(top, "ckShowCoverAndComments", tr("Show Cover And Comments"));
    ckStartEachAlbumOnNewPage =
        Check(top, "ckStartEachAlbumOnNewPage", tr("Start Each Album On New Page"));
    for (QCheckBox* c : {ckShowAlbumNameHeader, ckShowCoverAndComments, ckStartEachAlbumOnNewPage})
        options->addWidget(c);
    auto* fieldButtons = new QHBoxLayout;
    btAlbumFields = ReportButton(top, "btAlbumFields", tr("Album Fields..."));
    btTrackFields = ReportButton(top, "btTrackFields", tr("Track Fields..."));
    fieldButtons->addWidget(btAlbumFields);
    fieldButtons->addWidget(btTrackFields);
    options->addLayout(fieldButtons);
    topBox->addLayout(options);
    auto* layoutGroup = new QGroupBox(tr("Album Field Layout"), top);
    layoutGroup->setObjectName(QStringLiteral("rgAlbumFieldLayout"));
    auto* layoutBox = new QVBoxLayout(layoutGroup);
    rbColumnar = new QRadioButton(tr("Columnar"), layoutGroup);
    rbColumnar->setObjectName(QStringLiteral("rbColumnar"));
    rbTabular = new QRadioButton(tr("Tabular"), layoutGroup);
    rbTabular->setObjectName(QStringLiteral("rbTabular"));
    layoutBox->addWidget(rbColumnar);
    layoutBox->addWidget(rbTabular);
    topBox->addWidget(layoutGroup);
    topBox->addStretch();
    auto* buttons = new QVBoxLayout;
    btPrint = ReportButton(top, "btPrint", tr("Print"));
    btPrint->setDefault(true);
    btCancel = ReportButton(top, "btCancel", tr("Cancel"));
    btPreview = ReportButton(top, "btPreview", tr("Pre&view..."));
    btSaveAsPdf = ReportButton(top, "btSaveAsPdf", tr("Save as P&DF..."));
    for (QPushButton* b : {btPrint, btCancel, btPreview, btSaveAsPdf})
        buttons->addWidget(b);
    buttons->addStretch();
    topBox->addLayout(buttons);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    // Neither sample pane can be collapsed to nothing by dragging the splitter.
    splitter->setChildrenCollapsible(false);
    // A pane of the splitter: the sample view under its caption.
    const auto samplePane = [splitter](const QString& caption, const char* name) {
        auto* panel = new QWidget(splitter);
        auto* box = new QVBoxLayout(panel);
        box->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(caption, panel);
        QTreeView* view = SampleView(panel, name);
        label->setBuddy(view);
        view->setAccessibleName(caption);
        box->addWidget(label);
        box->addWidget(view);
        return view;
    };
    lvAlbumFields = samplePane(tr("Album Fields"), "lvAlbumFields");
    lvTrackFields = samplePane(tr("Track Fields"), "lvTrackFields");
    lvTrackFields->parentWidget()->setObjectName(QStringLiteral("pnBottom"));
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);  // the track panel takes half of the height

    FAlbumSample = new TFieldSampleModel(this);
    FTrackSample = new TFieldSampleModel(this);
    lvAlbumFields->setModel(FAlbumSample);
    lvTrackFields->setModel(FTrackSample);

    auto* box = new QVBoxLayout(this);
    box->addWidget(top);
    box->addWidget(splitter, 1);
    // Never smaller than the controls need with their texts whole (longer in
    // some languages than in English), nor than the design's minimum.
    setMinimumSize(minimumSize().expandedTo(box->minimumSize()));
    // Grows the dialog only when the new minimum exceeds its current size.
    resize(size().expandedTo(minimumSize()));

    auto* pmAlbum = new QMenu(this);
    pmAlbum->setObjectName(QStringLiteral("pmAlbumFields"));
    pmAlbum->addAction(tr("&Album Fields..."), this, &TfmPrintAlbums::EditAlbumFields)
        ->setObjectName(QStringLiteral("miAlbumFields"));
    auto* pmTrack = new QMenu(this);
    pmTrack->setObjectName(QStringLiteral("pmTrackFields"));
    pmTrack->addAction(tr("&Track Fields..."), this, &TfmPrintAlbums::EditTrackFields)
        ->setObjectName(QStringLiteral("miTrackFields"));
    connect(lvAlbumFields, &QWidget::customContextMenuRequested, this,
            [this, pmAlbum](const QPoint& at) { pmAlbum->popup(lvAlbumFields->viewport()->mapToGlobal(at)); });
    connect(lvTrackFields, &QWidget::customContextMenuRequested, this,
            [this, pmTrack](const QPoint& at) { pmTrack->popup(lvTrackFields->viewport()->mapToGlobal(at)); });
    // A radio pair toggles both buttons, so this runs on a switch in either direction. The check
    // on the model's current mode reads widths only from a sample that is still tabular, before
    // the rebuild replaces it.
    connect(rbTabular, &QRadioButton::toggled, this, [this] {
        // The widths of the tabular sample go into the field list first.
        if (FAlbumSample->columnCount() > 0 && !FAlbumSample->Columnar())
            TakeWidthsFrom(lvAlbumFields, FAlbumFields);
        // Before the first show the samples are not built. This also makes the toggles caused by
        // LoadSettings harmless.
        if (FShown)
            RebuildAlbumSample();
    });
    connect(btAlbumFields, &QPushButton::clicked, this, &TfmPrintAlbums::EditAlbumFields);
    connect(btTrackFields, &QPushButton::clicked, this, &TfmPrintAlbums::EditTrackFields);
    connect(btPrint, &QPushButton::clicked, this, [this] { Run(TReportAction::Print); });
    connect(btPreview, &QPushButton::clicked, this, [this] { Run(TReportAction::Preview); });
    connect(btSaveAsPdf, &QPushButton::clicked, this, [this] { Run(TReportAction::SaveAsPdf); });
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Loaded after the signals are connected, so setting the radio buttons here goes through the
    // toggle handler, which the empty model and FShown leave idle.
    LoadSettings();
    // Never narrower than its captions and fields, whatever the language.
    setMinimumSize(minimumSize().expandedTo(minimumSizeHint()));
    // Grows the dialog only when needed, as above, now that the loaded texts are in place.
    resize(size().expandedTo(minimumSize()));
}

TfmPrintAlbums::~TfmPrintAlbums() = default;

bool TfmPrintAlbums::Execute(const std::vector<TAlbum*>& albums, QWidget* owner, TSettingsStore& store)
{
    // A dialog opened this way is centred on its owner. Cancel rejects, so true means a run
    // succeeded and accepted the dialog.
    TfmPrintAlbums dialog(albums, store, owner);
    TFormPlacement::CenterOnOwner(&dialog, owner);
    return dialog.exec() == QDialog::Accepted;
}

int TfmPrintAlbums::FieldLayout() const
{
    // Any state other than Tabular being checked counts as columnar.
    return rbTabular->isChecked() ? TrpAlbums::Tabular : TrpAlbums::Columnar;
}

void TfmPrintAlbums::LoadSettings()
{
    FTrackFields.LoadFromStore(FStore, Section + QStringLiteral("\\TrackShowFields"));
    FAlbumFields.LoadFromStore(FStore, Section + QStringLiteral("\\AlbumShowFields"));
    gbMargins->Load(FStore, Section, 15);
    ckStartEachAlbumOnNewPage->setChecked(FStore.ReadBool(Section, QStringLiteral("StartEachAlbumOnNewPage"), true));
    ckShowCoverAndComments->setChecked(FStore.ReadBool(Section, QStringLiteral("ShowCoverAndComments"), true));
    ckShowAlbumNameHeader->setChecked(FStore.ReadBool(Section, QStringLiteral("ShowAlbumNameHeader"), true));
    // Any stored value other than Tabular, including a missing key, selects columnar.
    const bool tabular = FStore.ReadInteger(Section, QStringLiteral("AlbumFieldLayout"), 0) == TrpAlbums::Tabular;
    rbTabular->setChecked(tabular);
    // Both buttons are set explicitly, so exactly one is checked after loading.
    rbColumnar->setChecked(!tabular);
}

void TfmPrintAlbums::SaveSettings()
{
    // All writes below happen while this batch object is alive, that is, until the method returns.
    TSettingsStore::TBatch batch(FStore);
    FTrackFields.SaveToStore(FStore, Section + QStringLiteral("\\TrackShowFields"));
    FAlbumFields.SaveToStore(FStore, Section + QStringLiteral("\\AlbumShowFields"));
    gbMargins->Save(FStore, Section);
    FStore.WriteBool(Section, QStringLiteral("StartEachAlbumOnNewPage"), ckStartEachAlbumOnNewPage->isChecked());
    FStore.WriteBool(Section, QStringLiteral("ShowCoverAndComments"), ckShowCoverAndComments->isChecked());
    FStore.WriteBool(Section, QStringLiteral("ShowAlbumNameHeader"), ckShowAlbumNameHeader->isChecked());
    FStore.WriteInteger(Section, QStringLiteral("AlbumFieldLayout"), FieldLayout());
    TFormPlacement::SavePlacement(this, FStore);
}

void TfmPrintAlbums::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The placement and the samples are set up on the first show only; later shows, such as after
    // a minimize, change nothing.
    if (FShown)
        return;
    FShown = true;
    TFormPlacement::RestorePlacement(this, FStore);
    RebuildTrackSample();
    RebuildAlbumSample();
}

void TfmPrintAlbums::RebuildAlbumSample()
{
    const bool columnar = FieldLayout() == TrpAlbums::Columnar;
    // The albums are passed to the model as data items.
    std::vector<const TDataItem*> rows(FAlbums.begin(), FAlbums.end());
    FAlbumSample->Set(std::move(rows), FieldsOf(FAlbumFields), columnar);
    if (columnar) {
        // Columnar widths are fixed values rather than taken from the list, which is why
        // TakeWidths never reads them back.
        lvAlbumFields->header()->resizeSection(0, 104);
        lvAlbumFields->header()->resizeSection(1, 400);
    } else {
        ApplyWidths(lvAlbumFields, FAlbumFields);
    }
}

void TfmPrintAlbums::RebuildTrackSample()
{
    // One album: all of its tracks; several: the first track of each disc.
    std::vector<const TDataItem*> rows;
    // For example, two albums with 2 discs and 1 disc give up to 3 track rows; discs without
    // tracks add none.
    for (const TAlbum* album : FAlbums) {
        for (int d = 0; d < album->DiscCount(); ++d) {
            const TDisc* disc = album->Disc(d);
            if (FAlbums.size() == 1)
                rows.insert(rows.end(), disc->Tracks.begin(), disc->Tracks.end());
            else if (!disc->Tracks.empty())
                rows.push_back(disc->Tracks.front());
        }
    }
    // The track sample is always tabular.
    FTrackSample->Set(std::move(rows), FieldsOf(FTrackFields), false);
    ApplyWidths(lvTrackFields, FTrackFields);
}

void TfmPrintAlbums::TakeWidths()
{
    // A columnar album sample holds fixed widths that belong to no field, so only a tabular one is
    // read back.
    if (!FAlbumSample->Columnar())
        TakeWidthsFrom(lvAlbumFields, FAlbumFields);
    TakeWidthsFrom(lvTrackFields, FTrackFields);
}

void TfmPrintAlbums::EditAlbumFields()
{
    // The widths are taken first because a rebuild reapplies widths from the list, and without
    // this the user's drags would be lost. On cancel nothing is rebuilt.
    TakeWidths();
    if (TfmSelectFields::Execute(FAlbumFields, LevelAlbum, this, tr("for Album Report")))
        RebuildAlbumSample();
}

void TfmPrintAlbums::EditTrackFields()
{
    TakeWidths();
    if (TfmSelectFields::Execute(FTrackFields, LevelTrack, this, tr("for Album Report")))
        RebuildTrackSample();
}

void TfmPrintAlbums::Prepare()
{
    // Runs inside RunReport, just before the report is used, so the report reflects the controls
    // at that moment, including the latest dragged widths.
    TakeWidths();
    gbMargins->Apply(FReport.Page);
    FReport.StartEachAlbumOnNewPage = ckStartEachAlbumOnNewPage->isChecked();
    FReport.ShowCoverAndComments = ckShowCoverAndComments->isChecked();
    FReport.ShowAlbumNameHeader = ckShowAlbumNameHeader->isChecked();
    FReport.AlbumFieldLayout = FieldLayout();
    FReport.RemoveFieldLabels();
    FReport.SetAlbumFields(FAlbumFields);
    FReport.SetTrackFields(FTrackFields);
    FReport.SetAlbums(FAlbums);
}

void TfmPrintAlbums::Run(TReportAction action)
{
    // RunReport gets the store and the preparing step. Only a true result closes the dialog;
    // otherwise it stays open for another try.
    if (RunReport(action, FReport, this, &FStore, [this] { Prepare(); }))
        accept();
}

void TfmPrintAlbums::done(int result)
{
    // Before the first show the samples hold nothing built from the lists, so there is nothing to
    // read back.
    if (FShown)
        TakeWidths();
    // Settings are saved on every close, including Cancel.
    SaveSettings();
    QDialog::done(result);
}
