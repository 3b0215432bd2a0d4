#pragma once
// The column and sort field selection dialog: fields are dragged from the
// grouped tree of the catalogue into the list of chosen fields, moved within
// it, or dragged back onto the tree to remove them. TfmSelectFields, the music
// dialog, only offers the fields differently.

#include "editors/cSelectFields.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <memory>

class QGroupBox;
class QListView;
class QRadioButton;
class QSplitter;
class QTreeView;
class QWidget;

// The available fields as a two-level tree: groups, then their fields.
class TFieldTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    using QAbstractItemModel::QAbstractItemModel;
    void SetGroups(std::vector<TFieldGroup> groups);
    const TDataField* FieldOf(const QModelIndex& index) const;

    // A row of the chosen fields dropped on the tree: it is removed.
    std::function<void()> RowDropped;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    std::vector<TFieldGroup> FGroups;
};

// The chosen fields, one row per entry of the selection.
class TSelectedFieldsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit TSelectedFieldsModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    void SetSelection(TFieldSelection* selection);
    // The rows changed: shown again.
    void Reload();

    // Called after a drop changed the rows.
    std::function<void()> Changed;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) const override;
    // A field from the tree is added, a row of the list is moved, before the
    // row dropped on (or at the end).
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    TFieldSelection* FSelection = nullptr;
};

class TfmSelectFieldsBase : public QDialog
{
    Q_OBJECT
public:
    explicit TfmSelectFieldsBase(QWidget* owner = nullptr);
    ~TfmSelectFieldsBase() override;

    // Edits list (its class gives the mode) for rows of level, in a modal
    // dialog centred over owner; true when confirmed, which rewrote the list.
    static bool Execute(TDataFieldRefList& list, int level, QWidget* owner, const QString& suffix = {});

    // Prepares the dialog for list: caption, mode, rows and available fields.
    void Setup(TDataFieldRefList& list, int level, const QString& suffix);
    TFieldSelection* Selection() const { return FSelection.get(); }

    // Stored size: "Width", "Height" and "TreeWidth" of "SelectFieldsWindow".
    static inline const QString StoreSection = QStringLiteral("SelectFieldsWindow");

    void done(int result) override;

protected:
    // Fills the tree of available fields.
    virtual void FillAvailableFields();
    // Shows groups in the tree, expanded, with the first node selected.
    void ShowGroups(std::vector<TFieldGroup> groups);
    template <class T>
    static bool Run(TDataFieldRefList& list, int level, QWidget* owner, const QString& suffix);

private:
    void RestoreSize();
    void SaveSize();
    void RowsChanged();
    // The keyboard's way to what dragging does: add the tree's current field,
    // remove the selected row, move it one place up (-1) or down (1).
    void AddCurrentField();
    void RemoveSelectedRow();
    void MoveSelectedRow(int step);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void UpdateOrder();

    std::unique_ptr<TFieldSelection> FSelection;
    TFieldTreeModel* FTreeModel = nullptr;
    TSelectedFieldsModel* FListModel = nullptr;
    QSplitter* Splitter1 = nullptr;
    QWidget* pnLeft = nullptr;
    QTreeView* tvFields = nullptr;
    QListView* lvFields = nullptr;
    QGroupBox* rgOrder = nullptr;
    QRadioButton* FAscending = nullptr;
    QRadioButton* FDescending = nullptr;
    bool FSyncing = false;
};

class TfmSelectFields : public TfmSelectFieldsBase
{
    Q_OBJECT
public:
    using TfmSelectFieldsBase::TfmSelectFieldsBase;
    static bool Execute(TDataFieldRefList& list, int level, QWidget* owner, const QString& suffix = {});

protected:
    void FillAvailableFields() override;
};
