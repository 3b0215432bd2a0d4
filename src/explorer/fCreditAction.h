#pragma once
// TfmCreditAction: asks, when an item is dragged from one folder of a
// multi-valued field to another, whether the value is to be added or is to
// replace the value of the folder it came from.

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class TDataField;
class TLookupItem;

class TfmCreditAction : public QDialog
{
    Q_OBJECT

public:
    // entries: the texts of the choices; action: the one preselected.
    TfmCreditAction(QWidget* owner, const QStringList& entries, int action);

    // Shows the question modally; action comes in preselected and goes back
    // as chosen (0 add, 1 replace). True when confirmed with OK.
    static bool Execute(QWidget* owner, const TDataField& field, int& action, const TLookupItem& target,
                        const TLookupItem& source);

    // The chosen entry.
    int Action() const;

    QGroupBox* rgAction = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;

private:
    QButtonGroup* FChoices = nullptr;
};
