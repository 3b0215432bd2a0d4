/*
 * A modal dialog that edits one lookup entry's display name and name parts through the
 * TLookupItemEdit held in FEdit, and shows the sort name derived from them while the user types.
 * The boxes and FEdit.Names are kept in step by two methods: LoadBoxes copies FEdit into the
 * boxes, and StoreBoxes copies the boxes back. Each edit in a box runs NamesChanged, which stores
 * the boxes, shows FEdit's sort name and enables OK only while FEdit.CanAccept holds. The Generate
 * buttons store first, let FEdit derive one side from the other, then load the result back. OK
 * stores once more and closes only when FEdit.Accept succeeds.
 */
#include "editors/fLookupItem.h"

#include "shell/fFormPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

// Each name box takes at most 255 characters and carries the given object name.
QLineEdit* NameBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(255);
    return box;
}

// The buddy makes the label's & mnemonic move focus to box.
QLabel* BoxLabel(const QString& text, QWidget* box, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(box);
    return label;
}

} // namespace

TfmLookupItemBase::TfmLookupItemBase(QWidget* owner, TLookupItem& item, TLookupList* list)
    : QDialog(owner), FEdit(item, list)
{
    setObjectName(QStringLiteral("fmLookupItem"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    edName = NameBox(this, "edName");
    edLastName = NameBox(this, "edLastName");
    edFirstName = NameBox(this, "edFirstName");
    edThe = NameBox(this, "edThe");
    // The sort name is only derived, never typed: it is read-only, skipped by keyboard focus and
    // painted in the button colours below, so it does not look like an input box.
    edSortName = new QLineEdit(this);
    edSortName->setObjectName(QStringLiteral("edSortName"));
    edSortName->setReadOnly(true);
    edSortName->setFocusPolicy(Qt::NoFocus);
    edSortName->setBackgroundRole(QPalette::Button);
    QPalette face = edSortName->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    face.setColor(QPalette::Text, face.color(QPalette::ButtonText));
    edSortName->setPalette(face);

    auto* partsFromName = new QPushButton(tr("Generate"), this);
    partsFromName->setObjectName(QStringLiteral("btGenerateNamePartsFromName"));
    // Without auto-default, a Generate button that has focus does not become the button Enter
    // presses, so Enter still reaches OK.
    partsFromName->setAutoDefault(false);
    partsFromName->setToolTip(tr("Fill the name parts from the display name"));
    partsFromName->setAccessibleName(partsFromName->toolTip());
    auto* nameFromParts = new QPushButton(tr("Generate"), this);
    nameFromParts->setObjectName(QStringLiteral("btGenerateNameFromNameParts"));
    nameFromParts->setAutoDefault(false);
    nameFromParts->setToolTip(tr("Build the display name from the name parts"));
    nameFromParts->setAccessibleName(nameFromParts->toolTip());

    auto* note = new QLabel(
        tr("The Display Name is used on screen and in reports. It is required and cannot be empty.\n"
           "Examples: \"Jo Rivers\" for a person, \"The Lanterns\" for a band."),
        this);
    note->setObjectName(QStringLiteral("Label3"));
    note->setWordWrap(true);

    btOK = new QPushButton(tr("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setDefault(true);
    auto* btCancel = new QPushButton(tr("Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btCancel->setAutoDefault(false);

    // Four columns: labels sit in column 0 and boxes span columns 1 to 3, except in row 3, where
    // First Name and The share the row; column 1 takes all spare width.
    auto* grid = new QGridLayout(this);
    grid->addWidget(BoxLabel(tr("&Display Name"), edName, this), 0, 0);
    grid->addWidget(edName, 0, 1, 1, 3);
    auto* generate = new QHBoxLayout;
    generate->addWidget(partsFromName);
    generate->addStretch(1);
    generate->addWidget(nameFromParts);
    grid->addLayout(generate, 1, 1, 1, 3);
    grid->addWidget(BoxLabel(tr("&Last Name"), edLastName, this), 2, 0);
    grid->addWidget(edLastName, 2, 1, 1, 3);
    grid->addWidget(BoxLabel(tr("&First Name"), edFirstName, this), 3, 0);
    grid->addWidget(edFirstName, 3, 1);
    grid->addWidget(BoxLabel(tr("&The"), edThe, this), 3, 2);
    grid->addWidget(edThe, 3, 3);
    grid->addWidget(BoxLabel(tr("Sort Name"), edSortName, this), 4, 0);
    grid->addWidget(edSortName, 4, 1, 1, 3);
    grid->addWidget(note, 5, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btOK);
    buttons->addWidget(btCancel);
    grid->addLayout(buttons, 6, 0, 1, 4);
    grid->setColumnStretch(1, 1);

    // Every text change in the four editable boxes goes through NamesChanged; LoadBoxes suppresses
    // these calls with FLoading while it fills the boxes.
    for (QLineEdit* box : {edName, edLastName, edFirstName, edThe})
        connect(box, &QLineEdit::textChanged, this, [this] { NamesChanged(); });
    connect(partsFromName, &QPushButton::clicked, this, [this] {
        // Storing first makes FEdit work from what is on screen, not from the last stored names;
        // LoadBoxes then shows the result and refreshes the sort name and the OK state.
        StoreBoxes();
        FEdit.GenerateNamePartsFromName();
        LoadBoxes();
    });
    connect(nameFromParts, &QPushButton::clicked, this, [this] {
        StoreBoxes();
        FEdit.GenerateNameFromNameParts();
        LoadBoxes();
    });
    connect(btOK, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Fills the boxes from the item and sets the first sort name and OK state.
    LoadBoxes();
    // The design's size, or larger where translated texts need more room.
    const int width = std::max(422, sizeHint().width());
    // The height is asked for the chosen width, so the wrapped note gets its lines; e.g. a hint
    // width of 400 gives 422, and the height is then at least 237.
    setFixedSize(width, std::max(237, layout()->totalHeightForWidth(width)));
}

TfmLookupItemBase::~TfmLookupItemBase() = default;

// The dialog lives on the stack for one modal run and is centred on the owner's top-level window,
// or on none when owner is null; only OK makes the result true.
bool TfmLookupItemBase::Execute(QWidget* owner, TLookupItem& item, const QString& caption, TLookupList* list)
{
    TfmLookupItemBase dialog(owner, item, list);
    dialog.setWindowTitle(caption);
    TFormPlacement::CenterOnOwner(&dialog, owner ? owner->window() : nullptr);
    return dialog.exec() == QDialog::Accepted;
}

void TfmLookupItemBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus is set after the base handling, so the display name box has focus each time the dialog
    // appears.
    edName->setFocus();
}

void TfmLookupItemBase::LoadBoxes()
{
    // setText fires textChanged; without this guard, the first setText would run StoreBoxes while
    // the other boxes still hold old text, and that text would overwrite FEdit.Names before it is
    // loaded.
    FLoading = true;
    edName->setText(FEdit.Names.Name);
    edLastName->setText(FEdit.Names.LastName);
    edFirstName->setText(FEdit.Names.FirstName);
    edThe->setText(FEdit.Names.The);
    FLoading = false;
    // One refresh after all four boxes are filled.
    NamesChanged();
}

void TfmLookupItemBase::StoreBoxes()
{
    // The braced list follows the order LoadBoxes reads: Name, LastName, FirstName, The.
    FEdit.Names = {edName->text(), edLastName->text(), edFirstName->text(), edThe->text()};
}

void TfmLookupItemBase::NamesChanged()
{
    if (FLoading)
        return;
    StoreBoxes();
    edSortName->setText(FEdit.SortName());
    // OK follows CanAccept on every change, so an empty display name leaves it disabled.
    btOK->setEnabled(FEdit.CanAccept());
}

void TfmLookupItemBase::Confirm()
{
    // Stores again, so Accept sees exactly what is on screen; the CanAccept check repeats the rule
    // that enables OK.
    StoreBoxes();
    if (!FEdit.CanAccept())
        return;
    // When Accept fails, the dialog stays open with focus on the display name for correction.
    if (!FEdit.Accept()) {
        edName->setFocus();
        return;
    }
    accept();
}
