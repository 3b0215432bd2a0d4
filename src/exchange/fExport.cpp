/*
 * Builds the text and HTML export dialogs on one base class that lays out the field list, the
 * destination file and the Export/Cancel buttons, and leaves the FOptions layout for each
 * subclass's own controls. Each subclass constructor creates its export process, adds its controls
 * and then calls RestoreSettings, which reads the columns and options from the settings store or
 * falls back to default columns when there is none. Closing the dialog either way writes them back
 * through done. Export trims the file name and gives it the extension, then passes the items, the
 * fields and the options shown to the process; the dialog accepts only if Run succeeds.
 */
#include "exchange/fExport.h"

#include "platform/cSettingsStore.h"
#include "shell/cGeneral.h"
#include "shell/fFormPlacement.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Auto-default is off, so a button does not become the Enter target when it has focus; only btOK,
// made default explicitly, answers Enter.
QPushButton* Button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QLabel* Explanation(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

// A group of radio buttons named <group><n>, the first checked.
QGroupBox* RadioGroup(QWidget* parent, const char* name, const QString& title, const QStringList& items,
                      QList<QRadioButton*>& buttons)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(group);
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), group);
        button->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(i));
        layout->addWidget(button);
        buttons << button;
    }
    buttons.first()->setChecked(true);
    return group;
}

// Returns the index of the first checked button, or 0 when none is checked. For example, with TAB
// checked in the delimiter group the result is 2.
int CheckedItem(const QList<QRadioButton*>& buttons)
{
    for (qsizetype i = 0; i < buttons.size(); ++i)
        if (buttons.at(i)->isChecked())
            return int(i);
    return 0;
}

template <class TDialog>
bool ExecuteDialog(std::vector<const TDataItem*> items, int level, QWidget* owner, TSettingsStore* store)
{
    // The dialog takes the items by move. adjustSize runs before centring so that CenterOnOwner
    // works with the final size. The result is true only when the dialog was accepted, which
    // btOKClick does only after a successful Run.
    TDialog dialog(std::move(items), level, store, owner);
    dialog.adjustSize();
    TFormPlacement::CenterOnOwner(&dialog, owner);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

// ---------------------------------------------------------------- TfmExportBase

TfmExportBase::TfmExportBase(std::vector<const TDataItem*> items, int level, TSettingsStore* store, QWidget* owner,
                             const QString& section)
    : QDialog(owner), FItems(std::move(items)), FLevel(level), FStore(store), FSection(section)
{
    setObjectName(section);
    // The fixed-size hint goes with the SetFixedSize constraint set below: the dialog keeps the
    // size of its layout and cannot be resized.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    btFields = Button(this, "btFields", tr("Fields..."));
    lbFields = new QListWidget(this);
    lbFields->setObjectName(QStringLiteral("lbFields"));
    lbFields->setAccessibleName(tr("Fields"));
    lbFields->setMinimumSize(180, 220);
    laFileName = new QLabel(tr("&Destination File"), this);
    laFileName->setObjectName(QStringLiteral("laFileName"));
    edFileName = new QLineEdit(this);
    edFileName->setObjectName(QStringLiteral("edFileName"));
    edFileName->setMinimumWidth(280);
    // The buddy lets the label's mnemonic move focus to the file name field.
    laFileName->setBuddy(edFileName);
    btBrowse = Button(this, "btBrowse", tr("Browse..."));
    btOK = Button(this, "btOK", tr("Export"));
    btOK->setDefault(true);
    btCancel = Button(this, "btCancel", tr("Cancel"));

    auto* fields = new QVBoxLayout;
    fields->addWidget(btFields, 0, Qt::AlignLeft);
    fields->addWidget(lbFields, 1);

    auto* destination = new QGridLayout;
    destination->addWidget(laFileName, 0, 0, 1, 2);
    destination->addWidget(edFileName, 1, 0);
    destination->addWidget(btBrowse, 1, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(btOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(btCancel, QDialogButtonBox::RejectRole);

    FOptions = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    right->addLayout(destination);
    right->addLayout(FOptions);
    right->addStretch(1);
    right->addWidget(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(right, 1);
    // SetFixedSize makes the window follow the layout's size hint. Controls added later to
    // FOptions by a subclass therefore grow the dialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btFields, &QPushButton::clicked, this, &TfmExportBase::btFieldsClick);
    connect(btBrowse, &QPushButton::clicked, this, &TfmExportBase::btBrowseClick);
    connect(btOK, &QPushButton::clicked, this, &TfmExportBase::btOKClick);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    // editingFinished fires when the field loses focus or Enter is pressed. The name is then
    // trimmed and given the default extension, so the text shown is the one that will be used.
    connect(edFileName, &QLineEdit::editingFinished, this, &TfmExportBase::FileNameLeft);
}

TfmExportBase::~TfmExportBase() = default;

// Called from each subclass constructor rather than from the base constructor. LoadOptions is
// virtual and fills subclass controls, and a virtual call made in the base constructor would not
// reach the override. The columns are stored per section and level, so ASCII and HTML, and each
// level, keep their own field lists.
void TfmExportBase::RestoreSettings()
{
    if (FStore) {
        ExportSettings::LoadColumns(FColumns, *FStore, FSection, FLevel);
        LoadOptions(*FStore);
    } else {
        FColumns.AddDefaultColumns();
    }
    // Fields is enabled only when the windows have installed a field selection function.
    btFields->setEnabled(bool(SelectFields));
    FillFields();
}

// Overrides QDialog::done, through which both accept and reject pass. The fields, file name and
// options are therefore kept after Cancel as well as after Export. The batch object lives to the
// end of the block, so both saves happen while it is held.
void TfmExportBase::done(int result)
{
    if (FStore) {
        TSettingsStore::TBatch batch(*FStore);
        ExportSettings::SaveColumns(FColumns, *FStore, FSection, FLevel);
        SaveOptions(*FStore);
    }
    QDialog::done(result);
}

void TfmExportBase::FillFields()
{
    lbFields->clear();
    for (int i = 0; i < FColumns.Count(); ++i)
        lbFields->addItem(FColumns.Column(i)->Field->GetDisplayName());
}

void TfmExportBase::btFieldsClick()
{
    // The list is refilled only when the selection dialog is confirmed. A cancelled selection
    // leaves FColumns and the list as they were.
    if (SelectFields && SelectFields(FColumns, FLevel, FieldsSuffix()))
        FillFields();
}

void TfmExportBase::btBrowseClick()
{
    const QString current = edFileName->text();
    // The picker starts in the folder of the current file name. An empty field gives an empty
    // start folder.
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const QString chosen = UserInterface().PickSaveFile(BrowseTitle(), folder, BrowseFilter());
    // A cancelled picker returns an empty string and leaves the field unchanged.
    if (!chosen.isEmpty())
        edFileName->setText(WithDefaultExtension(chosen, Extension()));
}

void TfmExportBase::FileNameLeft()
{
    edFileName->setText(WithDefaultExtension(edFileName->text().trimmed(), Extension()));
}

void TfmExportBase::btOKClick()
{
    // Normalised first, so the empty check sees the trimmed name. A name made only of blanks
    // counts as empty.
    FileNameLeft();
    if (edFileName->text().isEmpty()) {
        ShowInfo(tr("Please enter the name of the destination file."));
        edFileName->setFocus();
        return;
    }
    // Items, fields and then options are copied into the process on every press. A second try
    // after a failed Run therefore uses the current state of the dialog.
    TExport& process = Process();
    process.Items = FItems;
    process.SetFields(FColumns);
    ApplyOptions();
    // When Run fails the dialog stays open, so the user can change the file or options and try
    // again.
    if (process.Run())
        accept();
}

// ---------------------------------------------------------------- TfmExportAsciiBase

TfmExportAsciiBase::TfmExportAsciiBase(std::vector<const TDataItem*> items, int level, TSettingsStore* store,
                                       QWidget* owner)
    : TfmExportBase(std::move(items), level, store, owner, ExportSettings::AsciiSection)
{
    setWindowTitle(tr("Export to ASCII"));
    // The process is created before RestoreSettings, so it exists before any option could be
    // applied.
    FProcess = std::make_unique<TExportAscii>(this);

    // The order of the labels fixes the stored numbers: Semicolon 0, Comma 1, TAB 2, Space 3. For
    // the qualifier it is Double Quote 0, Single Quote 1, None 2. Reordering them changes the
    // meaning of values already saved.
    rgDelimiter = RadioGroup(this, "rgDelimiter", tr("Delimiter"),
                             {tr("Semicolon (;)"), tr("Comma (,)"), tr("TAB"), tr("Space ( )")}, FDelimiters);
    rgTextQualifier = RadioGroup(this, "rgTextQualifier", tr("Text Qualifier"),
                                 {tr("Double Quote (\")"), tr("Single Quote (')"), tr("None")}, FQualifiers);
    ckIncludeFieldNames = new QCheckBox(tr("&Include Field Names on First Row"), this);
    ckIncludeFieldNames->setObjectName(QStringLiteral("ckIncludeFieldNames"));
    ckByteOrderMark = new QCheckBox(tr("UTF-8 byte order mark (for spreadsheets)"), this);
    ckByteOrderMark->setObjectName(QStringLiteral("ckByteOrderMark"));

    auto* delimiter = new QHBoxLayout;
    delimiter->addWidget(rgDelimiter);
    delimiter->addWidget(Explanation(this, "laDelimiter",
                                     tr("The delimiter is the character that will be exported between "
                                        "the fields.")),
                         1);
    auto* qualifier = new QHBoxLayout;
    qualifier->addWidget(rgTextQualifier);
    auto* qualifierText = new QVBoxLayout;
    qualifierText->addWidget(Explanation(this, "laTextQualifier",
                                         tr("The text qualifier is the character that encloses all "
                                            "fields in the export.")));
    qualifierText->addWidget(Explanation(this, "laQualifierNote",
                                         tr("A qualifier inside a value is doubled. With None, a "
                                            "delimiter inside a value cannot be told from the one "
                                            "between fields, and line breaks become blanks.")));
    qualifierText->addStretch(1);
    qualifier->addLayout(qualifierText, 1);
    FOptions->addLayout(delimiter);
    FOptions->addLayout(qualifier);
    FOptions->addWidget(ckIncludeFieldNames);
    FOptions->addWidget(ckByteOrderMark);
    // Must come after all option controls exist, because LoadOptions sets them.
    RestoreSettings();
}

bool TfmExportAsciiBase::Execute(std::vector<const TDataItem*> items, int level, QWidget* owner,
                                 TSettingsStore* store)
{
    return ExecuteDialog<TfmExportAsciiBase>(std::move(items), level, owner, store);
}

QString TfmExportAsciiBase::BrowseFilter() const
{
    return tr("ASCII Files (*.txt *.csv);;All files (*)");
}

TExportAsciiOptions TfmExportAsciiBase::Options() const
{
    TExportAsciiOptions options;
    options.FileName = edFileName->text();
    // The options carry the index of the checked button, not the character it stands for.
    options.Delimiter = CheckedItem(FDelimiters);
    options.TextQualifier = CheckedItem(FQualifiers);
    options.IncludeFieldNames = ckIncludeFieldNames->isChecked();
    options.ByteOrderMark = ckByteOrderMark->isChecked();
    return options;
}

void TfmExportAsciiBase::LoadOptions(const TSettingsStore& store)
{
    TExportAsciiOptions options;
    options.Load(store);
    edFileName->setText(options.FileName);
    // The stored index selects the button directly. Delimiter must lie in 0..3 and TextQualifier
    // in 0..2.
    FDelimiters.at(options.Delimiter)->setChecked(true);
    FQualifiers.at(options.TextQualifier)->setChecked(true);
    ckIncludeFieldNames->setChecked(options.IncludeFieldNames);
    ckByteOrderMark->setChecked(options.ByteOrderMark);
}

// Saves what the controls show right now, so unconfirmed changes are also kept when the dialog is
// cancelled.
void TfmExportAsciiBase::SaveOptions(TSettingsStore& store)
{
    Options().Save(store);
}

// The same snapshot as SaveOptions, copied into the ASCII process just before Run.
void TfmExportAsciiBase::ApplyOptions()
{
    Options().ApplyTo(*FProcess);
}

// ---------------------------------------------------------------- TfmExportHtmlBase

TfmExportHtmlBase::TfmExportHtmlBase(std::vector<const TDataItem*> items, int level, TSettingsStore* store,
                                     QWidget* owner)
    : TfmExportBase(std::move(items), level, store, owner, ExportSettings::HtmlSection)
{
    setWindowTitle(tr("Export to HTML"));
    FProcess = std::make_unique<TExportHTML>(this);
    ckBorder = new QCheckBox(tr("&Border"), this);
    ckBorder->setObjectName(QStringLiteral("ckBorder"));
    // Checked by default. With a store, LoadOptions then overwrites it with the saved value.
    ckBorder->setChecked(true);
    FOptions->addWidget(ckBorder);
    RestoreSettings();
}

bool TfmExportHtmlBase::Execute(std::vector<const TDataItem*> items, int level, QWidget* owner,
                                TSettingsStore* store)
{
    return ExecuteDialog<TfmExportHtmlBase>(std::move(items), level, owner, store);
}

QString TfmExportHtmlBase::BrowseFilter() const
{
    return tr("HTML Files (*.htm *.html);;All files (*)");
}

// Only the file name and the border flag are kept for HTML. The columns are handled by the base
// class.
void TfmExportHtmlBase::LoadOptions(const TSettingsStore& store)
{
    TExportHtmlOptions options;
    options.Load(store);
    edFileName->setText(options.FileName);
    ckBorder->setChecked(options.Border);
}

TExportHtmlOptions TfmExportHtmlBase::Options() const
{
    TExportHtmlOptions options;
    options.FileName = edFileName->text();
    options.Border = ckBorder->isChecked();
    return options;
}

void TfmExportHtmlBase::SaveOptions(TSettingsStore& store)
{
    Options().Save(store);
}

void TfmExportHtmlBase::ApplyOptions()
{
    Options().ApplyTo(*FProcess);
}
