#pragma once
// The lookup list editor window: one lookup list of the collection as a
// table with usage counts; adding, editing and removing entries, selecting the
// unused ones, type-ahead, and switching between the lists.

#include "editors/cLookupListEditor.h"

#include <QAbstractTableModel>
#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class TExplorerListTable;

// The rows of the editor model, read on demand.
class TLookupListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    TLookupListModel(TLookupListEditor& editor, QObject* parent) : QAbstractTableModel(parent), FEditor(editor) {}
    void Reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TLookupListEditor& FEditor;
};

class TfmLookupListBase : public QDialog
{
    Q_OBJECT
public:
    // Shows the list of field (the catalogue's first lookup field when none).
    TfmLookupListBase(QWidget* owner, TRootItem& root, const TDataField* field = nullptr);
    ~TfmLookupListBase() override;

    // A modal lookup list editor over owner; true when entries were added,
    // edited or removed. The removed entries go to removed when given (the
    // caller frees them once nothing shows them), else with the window.
    static bool Execute(QWidget* owner, TRootItem& root, const TDataField* field = nullptr,
                        std::vector<std::unique_ptr<TDataObject>>* removed = nullptr);

    TLookupListEditor& Editor() { return FEditor; }

    // Column widths: "Col0Width" to "Col6Width" of "fmLookupList".
    static inline const QString StoreSection = QStringLiteral("fmLookupList");

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowField();
    // Shows the rows again, selecting entry (the first row when none).
    void RefreshRows(const TLookupItem* entry);
    void SelectRow(int row);
    void UpdateStatus();
    QList<int> SelectedRows() const;
    void AddItem();
    void EditItem();
    void RemoveItems();
    void SelectUnused();
    void RestoreSettings();
    void SaveSettings();
    // The design's width of a column, or its caption's where that is wider.
    int DefaultWidth(int column) const;

    TLookupListEditor FEditor;
    TLookupListModel* FModel = nullptr;
    TExplorerListTable* lvList = nullptr;
    QToolButton* btLookupLists = nullptr;
    QMenu* FListMenu = nullptr;
    QAction* acAdd = nullptr;
    QAction* acEdit = nullptr;
    QAction* acRemove = nullptr;
    QAction* acSelectUnused = nullptr;
    QAction* acRefresh = nullptr;
    QLabel* pnCount = nullptr;
    QLabel* pnSearch = nullptr;
    bool FShown = false;
};
