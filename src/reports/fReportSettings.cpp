/*
 * A "Margins" group of four spin boxes and a unit choice, stored under a settings section and
 * applied to a page setup, plus the shared helpers of the report dialogs. RunReport checks the
 * printer (for printing only), lets the dialog prepare the report, refuses margins that leave no
 * room, then prints, previews or saves as PDF. Only a printing that succeeds answers true; every
 * refusal and every EAlmanacError shown ends in false.
 */
#include "reports/fReportSettings.h"

#include "engines/fReportView.h"
#include "platform/cErrors.h"
#include "platform/cSettingsStore.h"
#include "platform/cUserInterface.h"
#include "reports/cListReport.h"
#include "reports/fPreview.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

TMarginsGroup::TMarginsGroup(QWidget* parent) : QGroupBox(tr("Margins"), parent)
{
    setObjectName(QStringLiteral("gbMargins"));
    auto* grid = new QGridLayout(this);
    // Each margin is a 0 to 999 spin box with its label in column and the box in column + 1. For
    // example, seRight goes to row 0 with its label in column 2 and its box in column 3. The
    // label's buddy lets its mnemonic move the focus to the box.
    auto spin = [this, grid](const char* name, const QString& caption, int row, int column) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setRange(0, 999);
        auto* label = new QLabel(caption, this);
        label->setBuddy(box);
        grid->addWidget(label, row, column);
        grid->addWidget(box, row, column + 1);
        return box;
    };
    seTop = spin("seTop", tr("T&op"), 0, 0);
    seLeft = spin("seLeft", tr("&Left"), 1, 0);
    seRight = spin("seRight", tr("&Right"), 0, 2);
    seBottom = spin("seBottom", tr("&Bottom"), 1, 2);
    rbMillimeters = new QRadioButton(tr("&Millimeters"), this);
    rbMillimeters->setObjectName(QStringLiteral("rbMillimeters"));
    rbInches = new QRadioButton(tr("1/10 &Inches"), this);
    rbInches->setObjectName(QStringLiteral("rbInches"));
    // Each unit button spans two columns on row 2, under the left and the right pair of margins.
    grid->addWidget(rbMillimeters, 2, 0, 1, 2);
    grid->addWidget(rbInches, 2, 2, 1, 2);
}

void TMarginsGroup::Load(const TSettingsStore& store, const QString& section, int def)
{
    // Millimetres unless stored otherwise. Exactly one button is checked, so Save can store the
    // state of rbMillimeters alone.
    const bool mm = store.ReadBool(section, QStringLiteral("UnitsMM"), true);
    rbMillimeters->setChecked(mm);
    rbInches->setChecked(!mm);
    // Each missing margin takes def, and QSpinBox clamps a stored value outside 0 to 999 to that
    // range.
    seTop->setValue(store.ReadInteger(section, QStringLiteral("TopMargin"), def));
    seLeft->setValue(store.ReadInteger(section, QStringLiteral("LeftMargin"), def));
    seRight->setValue(store.ReadInteger(section, QStringLiteral("RightMargin"), def));
    seBottom->setValue(store.ReadInteger(section, QStringLiteral("BottomMargin"), def));
}

void TMarginsGroup::Save(TSettingsStore& store, const QString& section) const
{
    store.WriteBool(section, QStringLiteral("UnitsMM"), rbMillimeters->isChecked());
    store.WriteInteger(section, QStringLiteral("TopMargin"), seTop->value());
    store.WriteInteger(section, QStringLiteral("LeftMargin"), seLeft->value());
    store.WriteInteger(section, QStringLiteral("RightMargin"), seRight->value());
    store.WriteInteger(section, QStringLiteral("BottomMargin"), seBottom->value());
}

void TMarginsGroup::Apply(TReportPageSetup& page) const
{
    // Passes the unit choice and the values in the order top, left, right, bottom.
    SetMargins(page, rbMillimeters->isChecked(), seTop->value(), seLeft->value(), seRight->value(),
               seBottom->value());
}

QPushButton* ReportButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // A button that is not auto-default does not become the default when it takes the focus, so
    // Return keeps going to the dialog's default button.
    button->setAutoDefault(false);
    return button;
}

bool RunReport(TReportAction action, TReport& report, QWidget* owner, TSettingsStore* store,
               const std::function<void()>& prepare)
{
    // Checked before prepare, so nothing is prepared when no printer exists.
    if (action == TReportAction::Print && !TReportPrinter::HasPrinter()) {
        UserInterface().ShowInfo(TReportPrinter::NoPrinterMessage());
        return false;
    }
    try {
        // Inside the try, so an EAlmanacError raised while preparing is shown as a message rather
        // than leaving the dialog. Exceptions of other types pass on to the caller.
        prepare();
        // Margins that leave no room would print pages without rows.
        if (const QString room = report.RoomError(); !room.isEmpty()) {
            UserInterface().ShowInfo(room);
            return false;
        }
        switch (action) {
        // Only Print answers its own result. Preview and PDF break out to false, so the settings
        // dialog stays open after them.
        case TReportAction::Print: return TReportPrinter::Print(report, owner);
        case TReportAction::Preview: TfmPreview::Execute(report, owner, store); break;
        case TReportAction::SaveAsPdf: TReportPrinter::SaveAsPdf(report, owner); break;
        }
    } catch (const EAlmanacError& e) {
        UserInterface().ShowInfo(e.Message());
    }
    return false;
}
