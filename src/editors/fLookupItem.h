#pragma once
// The lookup item editor: display name, name parts and the sort name that
// follows from them, for one entry of a lookup list.

#include "editors/cLookupItemEdit.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class TfmLookupItemBase : public QDialog
{
    Q_OBJECT
public:
    // item is an entry of list already; list may be none (no duplicate check).
    TfmLookupItemBase(QWidget* owner, TLookupItem& item, TLookupList* list);
    ~TfmLookupItemBase() override;

    // Edits item in a modal dialog centred over owner; true when closed with
    // OK, which stored the names into the item and put it in its place in list.
    // caption: "Edit " or "Add " and the field's display name.
    static bool Execute(QWidget* owner, TLookupItem& item, const QString& caption, TLookupList* list);

    TLookupItemEdit& Edit() { return FEdit; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadBoxes();
    void StoreBoxes();
    void NamesChanged();
    void Confirm();

    TLookupItemEdit FEdit;
    bool FLoading = false;
    QLineEdit* edName = nullptr;
    QLineEdit* edLastName = nullptr;
    QLineEdit* edFirstName = nullptr;
    QLineEdit* edThe = nullptr;
    QLineEdit* edSortName = nullptr;
    QPushButton* btOK = nullptr;
};
