/*
 * Runs the list report's settings dialog: a preview table of the rows as they will print, the
 * title, page and font options, and the column and sort field lists. TListReportModel reads the
 * dialog's row vector and its column and sort lists by reference, so each change to them is
 * followed by Reset when the column set changed or by Repaint when only the order or the blanking
 * changed. Sorting reorders the rows and copies that order back into the caller's item vector.
 * Column widths live in the header while the dialog is open and are copied into FColumns before a
 * column click, before field editing, fitting and running, and on close. Fonts are picked in a
 * font dialog narrowed to faces that can draw the report's text.
 */
#include "reports/fPrintList.h"

#include "editors/fSelectFields.h"
#include "engines/fReportView.h"
#include "platform/cSettingsStore.h"
#include "platform/cUserInterface.h"
#include "shell/fFormPlacement.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QListView>
#include <QStringListModel>
#include <QRawFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>

// The rows as the report prints them, read straight from the items.
class TListReportModel : public QAbstractTableModel
{
public:
    // Keeps references to the dialog's vectors and lists, so these must outlive the model; the
    // dialog's destructor detaches and deletes the model for that reason.
    TListReportModel(const std::vector<TDataItem*>& rows, const TColumnFieldRefList& columns,
                     const TSortFieldRefList& sortFields, QObject* parent)
        : QAbstractTableModel(parent), FRows(rows), FColumns(columns), FSortFields(sortFields)
    {
    }
    // Passed to ListPreviewCell for every cell. Changing it needs a Repaint to show.
    bool HideRepeating = false;

    // The columns changed.
    void Reset()
    {
        beginResetModel();
        // Sort keys are cached here and recomputed by both Reset and Repaint, so data() never
        // reads stale keys.
        FKeys = FSortFields.Keys();
        endResetModel();
    }
    // The order or the blanking changed.
    void Repaint()
    {
        FKeys = FSortFields.Keys();
        // index(-1, -1) would be invalid on an empty table, hence the guard.
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(FRows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : FColumns.Count(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const TDataField* field = FColumns.Column(index.column())->Field;
        // Unlike the album sample, a column with no field keeps its place and shows blank cells,
        // so model column i is always list column i.
        return field ? ListPreviewCell(FRows, index.row(), *field, HideRepeating, FKeys) : QString();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= FColumns.Count())
            return {};
        const TDataField* field = FColumns.Column(section)->Field;
        return field ? field->GetDisplayName() : QString();
    }

private:
    const std::vector<TDataItem*>& FRows;
    const TColumnFieldRefList& FColumns;
    const TSortFieldRefList& FSortFields;
    TSortKeys FKeys;
};

namespace {

QFont ReadFont(const TSettingsStore& store, const QString& section)
{
    QFont font(store.ReadString(section, QStringLiteral("Name"), QStringLiteral("Arial")));
    // The stored size is clamped to the range 1 to 200, so a damaged value cannot produce an
    // unusable font.
    font.setPointSize(std::clamp(store.ReadInteger(section, QStringLiteral("Size"), 8), 1, 200));
    font.setBold(store.ReadBool(section, QStringLiteral("Bold"), false));
    font.setItalic(store.ReadBool(section, QStringLiteral("Italic"), false));
    return font;
}

void WriteFont(TSettingsStore& store, const QString& section, const QFont& font)
{
    store.WriteString(section, QStringLiteral("Name"), font.family());
    // pointSize() is -1 for a font sized in pixels; the floor keeps the stored size inside the
    // range ReadFont accepts.
    store.WriteInteger(section, QStringLiteral("Size"), std::max(1, font.pointSize()));
    store.WriteBool(section, QStringLiteral("Bold"), font.bold());
    store.WriteBool(section, QStringLiteral("Italic"), font.italic());
}

// Whether family has a glyph of every character of text (blanks and
// controls aside): a face that would draw boxes, or leave the text to
// another face, cannot show the report.
bool ShowsText(const QString& family, const QList<char32_t>& characters)
{
    QFont font(family);
    // Without merging, the raw font reflects only this face. A resolved family name that differs
    // means the face was substituted, and the face is rejected.
    font.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.familyName().compare(family, Qt::CaseInsensitive) != 0)
        return false;
    return std::all_of(characters.begin(), characters.end(), [&raw](char32_t c) { return raw.supportsCharacter(c); });
}

// The characters of text a face must show: each once, blanks and controls left out.
QList<char32_t> CharactersOf(const QString& text)
{
    QList<char32_t> characters;
    // toUcs4 makes a character outside the Basic Multilingual Plane count as one character rather
    // than two halves.
    for (const char32_t c : text.toUcs4())
        if (!QChar::isSpace(c) && QChar::category(c) != QChar::Other_Control && !characters.contains(c))
            characters << c;
    return characters;
}

bool AskFont(QFont& font, QWidget* owner, const QString& text)
{
    // A hook set in FontDialog replaces this whole dialog and its filtering.
    if (TfmPrintListBase::FontDialog)
        return TfmPrintListBase::FontDialog(font, owner);
    QFontDialog dialog(font, owner);
    // The non-native dialog has Qt child widgets that the filtering below can find and change.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Only faces that can show the report's text: the dialog's writing-system
    // filter, held at Latin, leaves out the symbol fonts, and of what it
    // lists only the faces with a glyph of every letter and digit and of every
    // character of text stay. Where no face shows all of text, the letters
    // and digits decide.
    if (auto* systems = dialog.findChild<QComboBox*>()) {
        systems->setCurrentIndex(QFontDatabase::Latin);
        systems->setEnabled(false);
    }
    const QString latin = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,:;-()&");
    const QList<char32_t> basic = CharactersOf(latin);
    // all is the basic set plus each distinct character of the report text.
    const QList<char32_t> all = CharactersOf(latin + text);
    const QStringList families = QFontDatabase::families();
    for (QListView* view : dialog.findChildren<QListView*>()) {
        // The list of families (the others list styles and sizes).
        auto* model = qobject_cast<QStringListModel*>(view->model());
        // The family list is recognised by its first entry being a known family; style and size
        // lists fail this test and are skipped.
        if (!model || model->rowCount() == 0 || !families.contains(model->stringList().constFirst()))
            continue;
        QStringList shown, basicOnly;
        for (const QString& family : model->stringList())
            if (ShowsText(family, basic)) {
                basicOnly << family;
                if (ShowsText(family, all))
                    shown << family;
            }
        // For example, text in a script that no face with the basic set covers leaves shown empty,
        // and the faces with the basic set are listed instead.
        if (shown.isEmpty())
            shown = basicOnly;
        // The list is replaced only when filtering removed a face.
        if (shown.size() != model->rowCount()) {
            model->setStringList(shown);
            qsizetype row = shown.indexOf(font.family());
            // The current family stays selected when it survived the filtering; otherwise the
            // first listed face is selected.
            if (row < 0)
                row = 0;
            // If no face passed at all, the list ends up empty with no selection.
            if (!shown.isEmpty())
                view->setCurrentIndex(model->index(int(row), 0));
        }
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The caller's font changes only on acceptance.
    font = dialog.selectedFont();
    return true;
}

} // namespace

TfmPrintListBase::TfmPrintListBase(std::vector<TDataObject*>& items, int level, TSettingsStore& store,
                                   QWidget* parent, const TListReportProfile& profile)
    : QDialog(parent), FProfile(profile), FItems(items), FLevel(level), FStore(store)
{
    setObjectName(Section);
    setWindowTitle(tr("Print List"));
    setSizeGripEnabled(true);
    resize(720, 520);
    FReport.Page.PaperMM = TReportPrinter::DefaultPaperMM();
    // Only objects that are data items become rows; the others are neither shown nor printed.
    for (TDataObject* object : FItems)
        if (TDataItem* item = object->AsDataItem())
            FRows.push_back(item);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("pnTop"));
    auto* topBox = new QHBoxLayout(top);
    auto* left = new QVBoxLayout;
    auto* titleLabel = new QLabel(tr("Report &Title"), top);
    edTitle = new QLineEdit(top);
    edTitle->setObjectName(QStringLiteral("edTitle"));
    // A custom context menu on the title brings up the title-font menu instead of the editor's
    // standard menu.
    edTitle->setContextMenuPolicy(Qt::CustomContextMenu);
    titleLabel->setBuddy(edTitle);
    left->addWidget(titleLabel);
    left->addWidget(edTitle);
    auto* options = new QHBoxLayout;
    gbMargins = new TMarginsGroup(top);
    options->addWidget(gbMargins);
    auto* orientation = new QGroupBox(tr("Orientation"), top);
    orientation->setObjectName(QStringLiteral("rgOrientation"));
    auto* orientationBox = new QVBoxLayout(orientation);
    rbPortrait = new QRadioButton(tr("&Portrait"), orientation);
    rbPortrait->setObjectName(QStringLiteral("rbPortrait"));
    rbLandscape = new QRadioButton(tr("L&andscape"), orientation);
    rbLandscape->setObjectName(QStringLiteral("rbLandscape"));
    orientationBox->addWidget(rbPortrait);
    orientationBox->addWidget(rbLandscape);
    options->addWidget(orientation);
    auto* checks = new QVBoxLayout;
    ckRowShading = new QCheckBox(tr("Row S&hading"), top);
    ckRowShading->setObjectName(QStringLiteral("ckRowShading"));
    ckHideRepeating = new QCheckBox(tr("Hide Repeating Sort Val&ues"), top);
    ckHideRepeating->setObjectName(QStringLiteral("ckHideRepeating"));
    checks->addWidget(ckRowShading);
    checks->addWidget(ckHideRepeating);
    // The width of the current column, for the keyboard.
    auto* widthRow = new QHBoxLayout;
    auto* widthLabel = new QLabel(tr("Column &Width"), top);
    seColumnWidth = new QSpinBox(top);
    seColumnWidth->setObjectName(QStringLiteral("seColumnWidth"));
    // 0 to 9999 bounds what the keyboard can set for a column's width.
    seColumnWidth->setRange(0, 9999);
    widthLabel->setBuddy(seColumnWidth);
    widthRow->addWidget(widthLabel);
    widthRow->addWidget(seColumnWidth);
    checks->addLayout(widthRow);
    checks->addStretch();
    options->addLayout(checks);
    left->addLayout(options);
    topBox->addLayout(left, 1);
    auto* buttons = new QVBoxLayout;
    btPrint = ReportButton(top, "btPrint", tr("Print"));
    btPrint->setDefault(true);
    btCancel = ReportButton(top, "btCancel", tr("Cancel"));
    btPreview = ReportButton(top, "btPreview", tr("Pre&view..."));
    btSaveAsPdf = ReportButton(top, "btSaveAsPdf", tr("Save as P&DF..."));
    btColumns = ReportButton(top, "btColumns", tr("&Columns..."));
    btSortOrder = ReportButton(top, "btSortOrder", tr("&Sort Order..."));
    btFitColumns = ReportButton(top, "btFitColumns", tr("&Fit Columns to Text"));
    for (QPushButton* b : {btPrint, btCancel, btPreview, btSaveAsPdf, btColumns, btSortOrder, btFitColumns})
        buttons->addWidget(b);
    buttons->addStretch();
    topBox->addLayout(buttons);

    lvRepDef = new QTreeView(this);
    lvRepDef->setObjectName(QStringLiteral("lvRepDef"));
    lvRepDef->setAccessibleName(tr("Columns"));
    lvRepDef->setRootIsDecorated(false);
    lvRepDef->setUniformRowHeights(true);
    lvRepDef->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvRepDef->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvRepDef->setContextMenuPolicy(Qt::CustomContextMenu);
    // Sections cannot be moved, so header section i always stays list column i, which
    // TakeColumnWidths and ColumnClicked rely on.
    lvRepDef->header()->setSectionsMovable(false);
    // Clickable sections sort by that column through ColumnClicked.
    lvRepDef->header()->setSectionsClickable(true);
    lvRepDef->header()->setStretchLastSection(false);
    FModel = new TListReportModel(FRows, FColumns, FSortFields, this);
    lvRepDef->setModel(FModel);

    sbStatus = new QStatusBar(this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    sbStatus->setSizeGripEnabled(false);
    sbStatus->showMessage(tr("Right click Report Title or List to change fonts"));

    auto* box = new QVBoxLayout(this);
    box->addWidget(top);
    box->addWidget(lvRepDef, 1);
    box->addWidget(sbStatus);

    pmList = new QMenu(this);
    pmList->setObjectName(QStringLiteral("pmList"));
    pmList->addAction(tr("&List Font..."), this, &TfmPrintListBase::ChooseListFont)
        ->setObjectName(QStringLiteral("miListFont"));
    pmList->addAction(tr("&Columns..."), this, &TfmPrintListBase::EditColumns)
        ->setObjectName(QStringLiteral("miColumns"));
    pmList->addAction(tr("&Sort Order..."), this, &TfmPrintListBase::EditSortOrder)
        ->setObjectName(QStringLiteral("miSortOrder"));
    pmTitle = new QMenu(this);
    pmTitle->setObjectName(QStringLiteral("pmTitle"));
    pmTitle->addAction(tr("&Title Font..."), this, &TfmPrintListBase::ChooseTitleFont)
        ->setObjectName(QStringLiteral("miTitleFont"));

    connect(lvRepDef, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmList->popup(lvRepDef->viewport()->mapToGlobal(at)); });
    connect(edTitle, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmTitle->popup(edTitle->mapToGlobal(at)); });
    connect(lvRepDef->header(), &QHeaderView::sectionClicked, this, &TfmPrintListBase::ColumnClicked);
    // Only the preview follows the box at once; the report reads the box in Prepare.
    connect(ckHideRepeating, &QCheckBox::toggled, this, [this](bool on) {
        FModel->HideRepeating = on;
        FModel->Repaint();
    });
    connect(btPrint, &QPushButton::clicked, this, [this] { Run(TReportAction::Print); });
    connect(btPreview, &QPushButton::clicked, this, [this] { Run(TReportAction::Preview); });
    connect(btSaveAsPdf, &QPushButton::clicked, this, [this] { Run(TReportAction::SaveAsPdf); });
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btColumns, &QPushButton::clicked, this, &TfmPrintListBase::EditColumns);
    connect(btSortOrder, &QPushButton::clicked, this, &TfmPrintListBase::EditSortOrder);
    connect(btFitColumns, &QPushButton::clicked, this, &TfmPrintListBase::FitColumns);
    // The spin box follows both the current column and drags of any section.
    connect(lvRepDef->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TfmPrintListBase::ShowColumnWidth);
    connect(lvRepDef->header(), &QHeaderView::sectionResized, this, &TfmPrintListBase::ShowColumnWidth);
    // The width check skips a resize when the section already has that width. resizeSection fires
    // sectionResized, and ShowColumnWidth then sets the value under a signal blocker, so the two
    // cannot loop.
    connect(seColumnWidth, &QSpinBox::valueChanged, this, [this](int width) {
        const int column = lvRepDef->currentIndex().column();
        if (column >= 0 && lvRepDef->header()->sectionSize(column) != width)
            lvRepDef->header()->resizeSection(column, width);
    });
    // Loaded after the signals are connected, so the check box states set here reach the model
    // through the toggle handler.
    LoadSettings();
}

TfmPrintListBase::~TfmPrintListBase()
{
    // The model reads the lists, which go before the windows do.
    lvRepDef->setModel(nullptr);
    // Deleted here, after it has been detached from the view, while the lists it references still
    // exist.
    delete FModel;
}

bool TfmPrintListBase::Execute(std::vector<TDataObject*>& items, int level, QWidget* owner, TSettingsStore& store,
                               const TListReportProfile& profile)
{
    // A dialog opened this way is centred on its owner. True only when a run succeeded and
    // accepted the dialog.
    TfmPrintListBase dialog(items, level, store, owner, profile);
    TFormPlacement::CenterOnOwner(&dialog, owner);
    return dialog.exec() == QDialog::Accepted;
}

QString TfmPrintListBase::OwnSection() const
{
    // A profile with a key gets its own subsection, Section followed by a backslash and the key,
    // for columns, sort order and title. Margins, orientation, shading, blanking and fonts stay
    // shared under Section.
    return FProfile.Key.isEmpty() ? Section : Section + u'\\' + FProfile.Key;
}

void TfmPrintListBase::LoadSettings()
{
    const QString own = OwnSection();
    // The level number is appended to the section names, so each level keeps separate column and
    // sort lists.
    const QString columns = own + QStringLiteral("\\ColumnFields%1").arg(FLevel);
    FColumns.LoadFromStore(FStore, columns);
    // The profile's default columns apply only when the profile names some and the store has no
    // positive column count for this section, as on the first use.
    if (!FProfile.Columns.empty() && FStore.ReadInteger(columns, QStringLiteral("Count"), 0) <= 0) {
        FColumns.FreeAll();
        if (const TGlobalDataFieldList* catalogue = FieldCatalogue())
            for (int id : FProfile.Columns)
                if (const TDataField* field = catalogue->FieldByID(id))
                    FColumns.AddColumn(field, 100);
    }
    FSortFields.LoadFromStore(FStore, own + QStringLiteral("\\SortFields%1").arg(FLevel));
    gbMargins->Load(FStore, Section, 20);
    // The title defaults to the profile's title, or to a fixed default when the profile has none.
    // A stored title takes precedence over either.
    const QString title = FProfile.Title.isEmpty() ? QStringLiteral("Quirlbeckworks Music Almanac") : FProfile.Title;
    edTitle->setText(FStore.ReadString(own, QStringLiteral("Title"), title));
    // Stored 1 means landscape; any other value, including a missing key, means portrait.
    const bool landscape = FStore.ReadInteger(Section, QStringLiteral("Orientation"), 0) == 1;
    rbPortrait->setChecked(!landscape);
    rbLandscape->setChecked(landscape);
    ckRowShading->setChecked(FStore.ReadBool(Section, QStringLiteral("RowShading"), false));
    ckHideRepeating->setChecked(FStore.ReadBool(Section, QStringLiteral("HideRepeatingSortValues"), false));
    edTitle->setFont(ReadFont(FStore, Section + QStringLiteral("\\TitleFont")));
    lvRepDef->setFont(ReadFont(FStore, Section + QStringLiteral("\\DataFont")));
}

void TfmPrintListBase::SaveSettings()
{
    TSettingsStore::TBatch batch(FStore);
    const QString own = OwnSection();
    // The same per-level section names as LoadSettings, so the lists are written back where they
    // were read.
    const QString columns = own + QStringLiteral("\\ColumnFields%1").arg(FLevel);
    const QString sorts = own + QStringLiteral("\\SortFields%1").arg(FLevel);
    FColumns.SaveToStore(FStore, columns);
    FSortFields.SaveToStore(FStore, sorts);
    gbMargins->Save(FStore, Section);
    FStore.WriteString(own, QStringLiteral("Title"), edTitle->text());
    FStore.WriteInteger(Section, QStringLiteral("Orientation"), rbLandscape->isChecked() ? 1 : 0);
    FStore.WriteBool(Section, QStringLiteral("RowShading"), ckRowShading->isChecked());
    FStore.WriteBool(Section, QStringLiteral("HideRepeatingSortValues"), ckHideRepeating->isChecked());
    WriteFont(FStore, Section + QStringLiteral("\\TitleFont"), edTitle->font());
    WriteFont(FStore, Section + QStringLiteral("\\DataFont"), lvRepDef->font());
    TFormPlacement::SavePlacement(this, FStore);
}

void TfmPrintListBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (FShown)
        return;
    FShown = true;
    TFormPlacement::RestorePlacement(this, FStore);
    // Synced explicitly because loading leaves the box unchecked without a toggle, so the handler
    // never ran in that case.
    FModel->HideRepeating = ckHideRepeating->isChecked();
    RebuildColumns();
    SortItems();
}

void TfmPrintListBase::TakeColumnWidths()
{
    // Index i maps straight across, since model columns are list entries. The bound on the model's
    // count keeps a list grown before the next Reset from reading sections the header does not
    // have.
    for (int i = 0; i < FColumns.Count() && i < FModel->columnCount(); ++i)
        FColumns.Column(i)->Width = lvRepDef->header()->sectionSize(i);
}

void TfmPrintListBase::RebuildColumns()
{
    // Reset comes first so the header has sections for the new columns before they are resized.
    FModel->Reset();
    for (int i = 0; i < FColumns.Count(); ++i)
        lvRepDef->header()->resizeSection(i, FColumns.Column(i)->Width);
}

void TfmPrintListBase::SortItems()
{
    // A profile's rows without a sort order of their own keep the order they came in.
    if (FSortFields.Count() > 0 || FProfile.Key.isEmpty())
        SortDataItems(FRows, FSortFields.Keys());
    // The caller's list takes the printed order.
    for (size_t i = 0; i < FRows.size() && i < FItems.size(); ++i)
        FItems[i] = FRows[i];
    FModel->Repaint();
    // The indicator marks the first sort key's column, and only when that field is among the
    // columns. A negative Order means descending.
    const int sortColumn = FSortFields.Count() > 0 ? FColumns.IndexOfField(FSortFields.Key(0)->Field) : -1;
    lvRepDef->header()->setSortIndicatorShown(sortColumn >= 0);
    if (sortColumn >= 0)
        lvRepDef->header()->setSortIndicator(sortColumn, FSortFields.Key(0)->Order < 0 ? Qt::DescendingOrder
                                                                                        : Qt::AscendingOrder);
    if (!FRows.empty()) {
        // Makes the first cell current so the width spin box starts on column 0 and the keyboard
        // acts on the list.
        lvRepDef->setCurrentIndex(FModel->index(0, 0));
        lvRepDef->setFocus();
    }
}

void TfmPrintListBase::ColumnClicked(int column)
{
    if (column < 0 || column >= FColumns.Count())
        return;
    // Copies the header's widths into FColumns before the sort list changes.
    TakeColumnWidths();
    SortByColumnClick(FSortFields, FColumns.Column(column)->Field);
    SortItems();
}

void TfmPrintListBase::EditColumns()
{
    TakeColumnWidths();
    // The widths are taken first because RebuildColumns reapplies widths from FColumns; on cancel
    // nothing changes.
    if (!TfmSelectFields::Execute(FColumns, FLevel, this, tr("for List Report")))
        return;
    RebuildColumns();
    // Sorted again because the indicator's column depends on where the sort field now sits among
    // the columns.
    SortItems();
}

void TfmPrintListBase::EditSortOrder()
{
    TakeColumnWidths();
    if (!TfmSelectFields::Execute(FSortFields, FLevel, this, tr("for List Report")))
        return;
    SortItems();
}

void TfmPrintListBase::ChooseListFont()
{
    QFont font = lvRepDef->font();
    // The faces offered are the ones that can draw the headers and row texts.
    if (AskFont(font, this, ReportText()))
        lvRepDef->setFont(font);
}

void TfmPrintListBase::ChooseTitleFont()
{
    QFont font = edTitle->font();
    // For the title, only the title's own text narrows the faces.
    if (AskFont(font, this, edTitle->text()))
        edTitle->setFont(font);
}

QString TfmPrintListBase::ReportText() const
{
    // The headers and the texts of the first rows: what the preview shows.
    QString text;
    for (int c = 0; c < FColumns.Count(); ++c)
        if (const TDataField* field = FColumns.Column(c)->Field) {
            text += field->GetDisplayName();
            // At most the first 200 rows of each column are read, which bounds the cost for long
            // lists.
            for (size_t r = 0; r < std::min<size_t>(FRows.size(), 200); ++r)
                text += FRows[r]->GetValueAsString(*field);
        }
    return text;
}

void TfmPrintListBase::ShowColumnWidth()
{
    const int column = lvRepDef->currentIndex().column();
    // currentIndex() gives column -1 when there is no current cell, which disables the box.
    seColumnWidth->setEnabled(column >= 0);
    if (column >= 0) {
        // The blocker keeps setValue from firing valueChanged, so showing a width never resizes
        // the section back.
        const QSignalBlocker quiet(seColumnWidth);
        seColumnWidth->setValue(lvRepDef->header()->sectionSize(column));
    }
}

void TfmPrintListBase::ApplyPage()
{
    FReport.Page.Landscape = rbLandscape->isChecked();
    // Margins and orientation are written into the report's page from the current controls;
    // FitColumns reads the page size and margins right after this.
    gbMargins->Apply(FReport.Page);
}

void TfmPrintListBase::FitColumns()
{
    TBusyCursor busy;
    ApplyPage();
    const QMarginsF margins = FReport.Page.Margins();
    // The printable width is the page width minus both side margins: a page 210 wide with margins
    // of 20 on each side leaves 170.
    const double room = FReport.Page.PageSize().width() - margins.left() - margins.right();
    // What the page needs, and at least what the list here needs to show the
    // same texts whole (the screen's font and the cells' own margins), so
    // that a fitted column never shows cut.
    std::vector<double> wanted = ColumnTextWidths(FRows, FColumns, lvRepDef->font());
    for (int i = 0; i < int(wanted.size()) && i < lvRepDef->header()->count(); ++i)
        wanted[size_t(i)] = std::max({wanted[size_t(i)], double(static_cast<QAbstractItemView*>(lvRepDef)->sizeHintForColumn(i)),
                                      double(lvRepDef->header()->sectionSizeHint(i))});
    const std::vector<int> widths = FitColumnWidths(wanted, room);
    for (int i = 0; i < int(widths.size()); ++i)
        lvRepDef->header()->resizeSection(i, widths[size_t(i)]);
    // The fitted widths go into FColumns at once, so they are saved and printed without a further
    // drag.
    TakeColumnWidths();
}

void TfmPrintListBase::Prepare()
{
    TakeColumnWidths();
    ApplyPage();
    FReport.RowShading = ckRowShading->isChecked();
    FReport.HideRepeating = ckHideRepeating->isChecked();
    FReport.SetFonts(edTitle->font(), lvRepDef->font());
    FReport.SetColumns(FColumns);
    FReport.SetSortFields(FSortFields.Keys());
    FReport.Title = edTitle->text();
    // Unlike SortItems, this sorts unconditionally, even for a profile with no sort fields, so the
    // printed order always follows the current keys.
    SortDataItems(FRows, FSortFields.Keys());
    FReport.SetItems(FRows);
}

void TfmPrintListBase::Run(TReportAction action)
{
    // The report is filled by Prepare only when RunReport calls it. Success closes the dialog as
    // accepted.
    if (RunReport(action, FReport, this, &FStore, [this] { Prepare(); }))
        accept();
}

void TfmPrintListBase::done(int result)
{
    // Before the first show the header has no sections built from FColumns, so there are no widths
    // to take.
    if (FShown)
        TakeColumnWidths();
    // Settings are saved on every close, accepted or not.
    SaveSettings();
    QDialog::done(result);
}
