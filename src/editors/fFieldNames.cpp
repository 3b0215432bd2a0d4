/*
 * Lists each field of the catalogue with its user name and its original name, lets the user rename
 * fields in place, and hands the new names to TFieldNameRows. FRows owns the rows and their sort
 * order. FillRows rebuilds the tree from FRows after each header click, and NameEdited sends each
 * finished edit back to it. FFilling mutes the tree's change signal while the code itself writes
 * items.
 */
#include "editors/fFieldNames.h"

#include "shell/fFormPlacement.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfmFieldNamesBase::TfmFieldNamesBase(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmFieldNames"));
    setWindowTitle(tr("Field Names"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(520, 420);

    lvFields = new QTreeWidget(this);
    lvFields->setObjectName(QStringLiteral("lvFields"));
    lvFields->setAccessibleName(tr("Fields"));
    lvFields->setRootIsDecorated(false);
    lvFields->setColumnCount(2);
    lvFields->setHeaderLabels({tr("Your name"), tr("Original name")});
    lvFields->setColumnWidth(0, 185);
    lvFields->setColumnWidth(1, 202);
    // No click or key opens an editor by itself. Editing starts only through RenameSelected (the
    // button or F2), and editItem needs the editable flag that FillRows sets.
    lvFields->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvFields->header()->setSectionsClickable(true);
    lvFields->header()->setSortIndicatorShown(true);
    // Lets eventFilter catch F2 before the tree handles it.
    lvFields->installEventFilter(this);

    btOk = new QPushButton(tr("OK"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setDefault(true);
    btCancel = new QPushButton(tr("Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btRename = new QPushButton(tr("Rename (F2)"), this);
    btRename->setObjectName(QStringLiteral("btRename"));
    btRename->setAutoDefault(false);
    laHint = new QLabel(tr("Use ampersands (&) in the names to define shortcut keys for the Edit screens"),
                        this);
    laHint->setObjectName(QStringLiteral("StatusBar"));
    laHint->setTextFormat(Qt::PlainText);

    auto* side = new QVBoxLayout;
    side->addWidget(btOk);
    side->addWidget(btCancel);
    side->addSpacing(12);
    side->addWidget(btRename);
    side->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(lvFields, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(laHint);

    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btRename, &QPushButton::clicked, this, &TfmFieldNamesBase::RenameSelected);
    // A header click goes to FRows, which keeps the sort column and order. The tree is then
    // rebuilt in FRows' new order rather than sorted by the tree itself.
    connect(lvFields->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        FRows->ClickColumn(column);
        FillRows();
    });
    connect(lvFields, &QTreeWidget::itemChanged, this, &TfmFieldNamesBase::NameEdited);

    // Without a catalogue the dialog still opens, with an empty list.
    if (const TGlobalDataFieldList* catalogue = FieldCatalogue())
        FRows = std::make_unique<TFieldNameRows>(*catalogue);
    else
        FRows = std::make_unique<TFieldNameRows>(TDataFieldList());
    FillRows();
}

int TfmFieldNamesBase::Execute(QWidget* owner)
{
    TfmFieldNamesBase dialog(owner);
    TFormPlacement::CenterOnOwner(&dialog, owner);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

void TfmFieldNamesBase::FillRows()
{
    // Creating items and setting their data and flags raises itemChanged; FFilling makes
    // NameEdited ignore those signals.
    FFilling = true;
    const QTreeWidgetItem* current = lvFields->currentItem();
    // The row's field pointer, kept in UserRole, outlives the rebuild, so the same field is
    // selected again after a re-sort.
    const QVariant selected = current ? current->data(0, Qt::UserRole) : QVariant();
    lvFields->clear();
    for (const TFieldNameRows::TRow& row : FRows->Rows()) {
        auto* item = new QTreeWidgetItem(lvFields, {row.Caption, row.Field->Name});
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(row.Field)));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        if (selected.isValid() && selected == item->data(0, Qt::UserRole))
            lvFields->setCurrentItem(item);
    }
    // FRows reports order 1 for ascending; any other value shows descending.
    lvFields->header()->setSortIndicator(FRows->SortColumn(),
                                         FRows->SortOrder() == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
    FFilling = false;
}

void TfmFieldNamesBase::NameEdited(QTreeWidgetItem* item, int column)
{
    if (FFilling || column != 0)
        return;
    // Tree rows are added in FRows' order, so the tree index is also the index into FRows->Rows().
    const int row = lvFields->indexOfTopLevelItem(item);
    FRows->Rename(row, item->text(0));
    FFilling = true;
    // The caption FRows stored is written back, so the row shows what will be applied. FFilling
    // keeps this setText from calling NameEdited again.
    item->setText(0, FRows->Rows()[size_t(row)].Caption);
    FFilling = false;
}

void TfmFieldNamesBase::RenameSelected()
{
    QTreeWidgetItem* item = lvFields->currentItem();
    // With nothing selected, the first row is edited; an empty list does nothing.
    if (!item && lvFields->topLevelItemCount() > 0)
        item = lvFields->topLevelItem(0);
    if (item) {
        lvFields->setCurrentItem(item);
        lvFields->editItem(item, 0);
    }
}

bool TfmFieldNamesBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lvFields && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        RenameSelected();
        // Returning true keeps the tree from handling F2 itself.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfmFieldNamesBase::accept()
{
    // The renames reach the fields only here; Cancel drops them.
    FRows->Apply();
    QDialog::accept();
}
