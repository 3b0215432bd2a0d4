/*
 * Asks for the nick name and e-mail address and hands them to the caller only when the dialog is
 * accepted. accept validates both fields and keeps the dialog open on bad input. Execute hides
 * every visible progress window while the question is shown and shows them again afterwards.
 */
#include "cd/fCddbRegistration.h"

#include "platform/cUserInterface.h"
#include "shell/fFormPlacement.h"
#include "shell/fProcess.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <vector>

TfmCddbRegistration::TfmCddbRegistration(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("fmCddbRegistration"));
    setWindowTitle(tr("CDDB Registration"));
    auto* intro = new QLabel(tr("The disc database is told a nick name and an e-mail address with each "
                                "look-up and submission."),
                             this);
    intro->setWordWrap(true);
    edNickName = new QLineEdit(this);
    edNickName->setObjectName(QStringLiteral("edNickName"));
    // Input is capped at 64 characters for the nick name and 128 for the address.
    edNickName->setMaxLength(64);
    edEmail = new QLineEdit(this);
    edEmail->setObjectName(QStringLiteral("edEmail"));
    edEmail->setMaxLength(128);
    auto* form = new QFormLayout;
    auto* laNick = new QLabel(tr("&Nick Name:"), this);
    laNick->setBuddy(edNickName);
    auto* laEmail = new QLabel(tr("&E-mail Address:"), this);
    laEmail->setBuddy(edEmail);
    form->addRow(laNick, edNickName);
    form->addRow(laEmail, edEmail);
    btOk = new QPushButton(tr("OK"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setDefault(true);
    btCancel = new QPushButton(tr("Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOk);
    buttons->addWidget(btCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmCddbRegistration::accept()
{
    // A nick name made only of spaces counts as empty.
    if (edNickName->text().trimmed().isEmpty()) {
        UserInterface().ShowInfo(tr("Please enter a nick name."));
        edNickName->setFocus();
        return;
    }
    const QString email = edEmail->text().trimmed();
    // The address needs an '@' that is neither first nor last and must contain no space. For
    // example, "a@b" passes, while "@b", "a@" and "a b@c" are refused.
    if (email.indexOf(u'@') <= 0 || email.endsWith(u'@') || email.contains(u' ')) {
        UserInterface().ShowInfo(tr("Please enter an e-mail address such as name@example.org."));
        edEmail->setFocus();
        return;
    }
    QDialog::accept();
}

bool TfmCddbRegistration::Execute(QWidget* owner, QString& nickName, QString& email)
{
    // The question comes while a run's progress window is up, and that window
    // stays above every other: it steps aside until the question is answered,
    // and the question sits over the window the run belongs to.
    std::vector<QPointer<TfmProcess>> paused;
    // Each visible progress window is hidden; when the owner is one of them, its parent becomes
    // the owner so the dialog is not centred over a hidden window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* progress = qobject_cast<TfmProcess*>(w); progress && progress->isVisible()) {
            // QPointer turns null if the window is destroyed while the question is open, and such
            // windows are skipped when showing them again.
            paused.emplace_back(progress);
            progress->hide();
            if (owner == progress)
                owner = progress->parentWidget();
        }
    TfmCddbRegistration d(owner);
    d.edNickName->setText(nickName);
    d.edEmail->setText(email);
    TFormPlacement::CenterOnOwner(&d, owner);
    const bool accepted = d.exec() == QDialog::Accepted;
    for (const QPointer<TfmProcess>& progress : paused)
        if (progress)
            progress->show();
    if (!accepted)
        return false;
    // The caller gets trimmed values, the same ones accept checked.
    nickName = d.edNickName->text().trimmed();
    email = d.edEmail->text().trimmed();
    return true;
}
