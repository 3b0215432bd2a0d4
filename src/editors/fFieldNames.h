#pragma once
// The field names dialog: every field of the catalogue with the name the
// user gave it, renamed in place.

#include "editors/cFieldEditors.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TfmFieldNamesBase : public QDialog
{
    Q_OBJECT
public:
    explicit TfmFieldNamesBase(QWidget* parent = nullptr);

    // Shows the dialog modally over owner; 1 when confirmed with OK (the
    // names are then the fields' user names), else 0.
    static int Execute(QWidget* owner);

    void accept() override;
    // Starts editing the selected row's name.
    void RenameSelected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillRows();
    void NameEdited(QTreeWidgetItem* item, int column);

    std::unique_ptr<TFieldNameRows> FRows;
    bool FFilling = false;
    QTreeWidget* lvFields;
    QPushButton* btOk;
    QPushButton* btCancel;
    QPushButton* btRename;
    QLabel* laHint;
};
