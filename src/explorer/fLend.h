#pragma once
// The Lend dialog: to whom (typed, or picked from the Loaned To list) and
// until when (four weeks from today at first). It works from the keyboard
// alone: the name takes the focus, Tab goes to the due date, Enter lends,
// Esc cancels. Its rules are TLendForm's.

#include "explorer/cLending.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

class TfmLend : public QDialog
{
    Q_OBJECT
public:
    TfmLend(TLendForm& form, QWidget* parent = nullptr);

    // Shows the dialog modally over owner; true when the user lends (form holds the answer).
    static bool Execute(TLendForm& form, QWidget* owner);

    void accept() override;

    QLabel* lbAlbums;
    QComboBox* cbPerson;
    QDateEdit* deDue;
    QLabel* lbProblem;
    QPushButton* btOK;
    QPushButton* btCancel;

private:
    // The form takes what the controls show.
    void Take();

    TLendForm& FForm;
};
