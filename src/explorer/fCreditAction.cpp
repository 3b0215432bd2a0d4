/*
 * Builds and runs a modal dialog that asks what dragging a value between folders of a multi-valued
 * field should do. Each entry text becomes a radio button, the preselected one is checked, and OK
 * or Cancel closes it. Execute builds the texts from the field's display name and the two lookup
 * names, shows the dialog, and writes the choice back only when the user confirms one.
 */
#include "explorer/fCreditAction.h"

#include "Shared/cData.h"
#include "explorer/cExplorerDrop.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

TfmCreditAction::TfmCreditAction(QWidget* owner, const QStringList& entries, int action) : QDialog(owner)
{
    setObjectName(QStringLiteral("fmCreditAction"));
    setWindowTitle(tr("Select Drag Action"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    rgAction = new QGroupBox(tr("What do you want to happen?"), this);
    rgAction->setObjectName(QStringLiteral("rgAction"));
    auto* choices = new QVBoxLayout(rgAction);
    FChoices = new QButtonGroup(this);
    // Each entry's index in entries is its button id, so Action() answers the position of the
    // checked text.
    for (int i = 0; i < entries.size(); ++i) {
        auto* entry = new QRadioButton(entries.at(i), rgAction);
        entry->setObjectName(QStringLiteral("rgAction%1").arg(i));
        FChoices->addButton(entry, i);
        choices->addWidget(entry);
    }
    // An action with no button of that id leaves every choice unchecked, and Action() answers -1
    // until the user picks one.
    if (QAbstractButton* preset = FChoices->button(action))
        preset->setChecked(true);

    btOk = new QPushButton(tr("&OK"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setDefault(true);
    btCancel = new QPushButton(tr("&Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btOk);
    buttons->addWidget(btCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rgAction);
    layout->addLayout(buttons);

    // 344 by 105 pixels, wider when an entry needs it; centred on the screen.
    resize(sizeHint().expandedTo(QSize(344, 105)));
    // Centred on the owner's screen, else on the dialog's own. rect() is read after resize, so the
    // dialog's final size is what gets centred.
    if (const QScreen* s = owner ? owner->screen() : screen())
        move(s->availableGeometry().center() - rect().center());
}

int TfmCreditAction::Action() const
{
    return FChoices->checkedId();
}

bool TfmCreditAction::Execute(QWidget* owner, const TDataField& field, int& action, const TLookupItem& target,
                              const TLookupItem& source)
{
    TfmCreditAction dialog(owner, CreditActionEntries(field.GetDisplayName(), target.Name, source.Name), action);
    // OK pressed with nothing checked counts as a cancel, and action keeps its value on entry.
    if (dialog.exec() != QDialog::Accepted || dialog.Action() < 0)
        return false;
    action = dialog.Action();
    return true;
}
