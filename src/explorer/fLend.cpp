/*
 * Builds the Lend dialog over a TLendForm and moves values both ways between the form and its
 * controls. The constructor fills the controls from the form's albums text, people, person and due
 * date. accept first calls Take, which writes the person and date back into the form, and then
 * asks the form for a problem; while there is one the dialog stays open. Execute runs the dialog
 * modally, centred on its owner, and reports whether it was accepted.
 */
#include "explorer/fLend.h"

#include "shell/fFormPlacement.h"

#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmLend::TfmLend(TLendForm& form, QWidget* parent) : QDialog(parent), FForm(form)
{
    setObjectName(QStringLiteral("fmLend"));
    setWindowTitle(tr("Lend"));

    lbAlbums = new QLabel(this);
    lbAlbums->setObjectName(QStringLiteral("lbAlbums"));
    lbAlbums->setTextFormat(Qt::PlainText);
    lbAlbums->setWordWrap(true);
    lbAlbums->setText(form.AlbumsText());

    cbPerson = new QComboBox(this);
    cbPerson->setObjectName(QStringLiteral("cbPerson"));
    cbPerson->setEditable(true);
    // A typed name is not added to the list, so the list always holds only the form's People.
    cbPerson->setInsertPolicy(QComboBox::NoInsert);
    cbPerson->addItems(form.People());
    // Without this, the editable combo would select the first person of the list; with index -1
    // the edit line shows exactly the form's Person, even a name that is not in the list.
    cbPerson->setCurrentIndex(-1);
    cbPerson->setEditText(form.Person);
    cbPerson->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    cbPerson->setAccessibleName(tr("Lent to"));
    cbPerson->setMinimumWidth(220);

    deDue = new QDateEdit(this);
    deDue->setObjectName(QStringLiteral("deDue"));
    deDue->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    deDue->setCalendarPopup(true);
    // The minimum is set before the date, so the calendar offers no day before today.
    deDue->setMinimumDate(form.Today());
    // A form with no valid due date starts at today plus DefaultLoanDays.
    deDue->setDate(form.Due.isValid() ? form.Due : form.Today().addDays(TLendForm::DefaultLoanDays));
    deDue->setAccessibleName(tr("Due back"));

    lbProblem = new QLabel(this);
    lbProblem->setObjectName(QStringLiteral("lbProblem"));
    lbProblem->setTextFormat(Qt::PlainText);
    lbProblem->setWordWrap(true);
    lbProblem->hide();

    auto* buttons = new QDialogButtonBox(this);
    btOK = buttons->addButton(tr("&Lend"), QDialogButtonBox::AcceptRole);
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setDefault(true);
    btCancel = buttons->addButton(QDialogButtonBox::Cancel);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    auto* personLabel = new QLabel(tr("Lent &to:"), this);
    personLabel->setBuddy(cbPerson);
    auto* dueLabel = new QLabel(tr("&Due back:"), this);
    dueLabel->setBuddy(deDue);
    fields->addRow(personLabel, cbPerson);
    fields->addRow(dueLabel, deDue);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbAlbums);
    layout->addLayout(fields);
    layout->addWidget(lbProblem);
    layout->addWidget(buttons);

    // Tab runs from the name to the date, then to Lend and Cancel.
    setTabOrder(cbPerson, deDue);
    setTabOrder(deDue, btOK);
    setTabOrder(btOK, btCancel);
    cbPerson->setFocus();
}

void TfmLend::Take()
{
    // A name of the list, however its case was typed, is that person.
    const QString typed = cbPerson->currentText().trimmed();
    // MatchFixedString compares without case, so a typed "smith" finds a listed "Smith" and the
    // list's spelling is stored. An empty or blank entry skips the search and leaves Person empty.
    const int known = typed.isEmpty() ? -1 : cbPerson->findText(typed, Qt::MatchFixedString);
    FForm.Person = known >= 0 ? cbPerson->itemText(known) : typed;
    FForm.Due = deDue->date();
}

void TfmLend::accept()
{
    Take();
    // The form judges the values just taken, not the ones it had when the dialog opened.
    const QString problem = FForm.Problem();
    if (!problem.isEmpty()) {
        // The dialog stays: the problem is said, the control to mend takes the focus.
        lbProblem->setText(problem);
        lbProblem->show();
        // An empty person sends the focus to the name; any other problem sends it to the due date.
        if (FForm.Person.isEmpty())
            cbPerson->setFocus();
        else
            deDue->setFocus();
        return;
    }
    QDialog::accept();
}

bool TfmLend::Execute(TLendForm& form, QWidget* owner)
{
    // The dialog lives only for this call; the answer stays in form.
    TfmLend dialog(form, owner);
    TFormPlacement::CenterOnOwner(&dialog, owner);
    return dialog.exec() == QDialog::Accepted;
}
