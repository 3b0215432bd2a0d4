/*
 * Restore dialog for one collection path. It lists the backup copies that TBackupKeeper finds and
 * fills each row's album count through a chain of zero-delay timers. Look Inside shows a chosen
 * copy's album captions. Restore asks first, calls RestoreBackup and accepts, so Execute returns
 * true. Row i of lvBackups is always FCopies[i], and CurrentRow maps the tree's current item back
 * to that index. FillList runs again after a failed restore and restarts the counting at row 0.
 */
#include "shell/fBackups.h"

#include "platform/cUserInterface.h"
#include "shell/cBackupRestore.h"
#include "shell/fFormPlacement.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

TfmBackups::TfmBackups(const QString& collectionPath, QWidget* parent)
    : QDialog(parent), FCollectionPath(collectionPath)
{
    setObjectName(QStringLiteral("fmBackups"));
    setWindowTitle(tr("Restore from Backup"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(640, 440);

    laFolder = new QLabel(this);
    laFolder->setObjectName(QStringLiteral("laFolder"));
    laFolder->setTextFormat(Qt::PlainText);
    laFolder->setWordWrap(true);
    auto* listLabel = new QLabel(tr("&Backup copies, newest first:"), this);
    lvBackups = new QTreeWidget(this);
    lvBackups->setObjectName(QStringLiteral("lvBackups"));
    lvBackups->setRootIsDecorated(false);
    lvBackups->setAllColumnsShowFocus(true);
    lvBackups->setHeaderLabels({tr("Date and time"), tr("Albums"), tr("Size"), tr("File")});
    lvBackups->setAccessibleName(tr("Backup copies"));
    listLabel->setBuddy(lvBackups);
    laLook = new QLabel(tr("Albums in the copy: choose Look Inside."), this);
    laLook->setObjectName(QStringLiteral("laLook"));
    laLook->setTextFormat(Qt::PlainText);
    lvAlbums = new QListView(this);
    lvAlbums->setObjectName(QStringLiteral("lvAlbums"));
    lvAlbums->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvAlbums->setAccessibleName(tr("Albums in the copy"));
    lvAlbums->setUniformItemSizes(true);
    FAlbums = new QStringListModel(this);
    lvAlbums->setModel(FAlbums);
    laLook->setBuddy(lvAlbums);

    btLook = new QPushButton(tr("&Look Inside"), this);
    btLook->setObjectName(QStringLiteral("btLook"));
    btLook->setDefault(true);
    btRestore = new QPushButton(tr("&Restore..."), this);
    btRestore->setObjectName(QStringLiteral("btRestore"));
    btClose = new QPushButton(tr("Close"), this);
    btClose->setObjectName(QStringLiteral("btClose"));

    auto* left = new QVBoxLayout;
    left->addWidget(laFolder);
    left->addWidget(listLabel);
    left->addWidget(lvBackups, 3);
    left->addWidget(laLook);
    left->addWidget(lvAlbums, 2);
    auto* side = new QVBoxLayout;
    side->addWidget(btLook);
    side->addWidget(btRestore);
    side->addWidget(btClose);
    side->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(side);

    connect(btLook, &QPushButton::clicked, this, &TfmBackups::LookInside);
    connect(btRestore, &QPushButton::clicked, this, &TfmBackups::RestoreCurrent);
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
    // Enter is the default button's (Look Inside); a double click does the same.
    connect(lvBackups, &QTreeWidget::itemDoubleClicked, this, [this] { LookInside(); });
    connect(lvBackups, &QTreeWidget::currentItemChanged, this, [this] {
        btLook->setEnabled(CurrentRow() >= 0);
        btRestore->setEnabled(CurrentRow() >= 0);
    });
    FillList();
}

bool TfmBackups::Execute(QWidget* owner, const QString& collectionPath)
{
    // An unsaved collection has no path and so no backup folder; the dialog is not opened, and
    // false tells the caller nothing was restored.
    if (collectionPath.isEmpty()) {
        UserInterface().ShowInfo(tr("This collection has not been saved to a file yet: it has no backups."));
        return false;
    }
    TfmBackups dialog(collectionPath, owner);
    TFormPlacement::CenterOnOwner(&dialog, owner);
    return dialog.exec() == QDialog::Accepted;
}

void TfmBackups::FillList()
{
    const TBackupSettings settings = Backups().Settings();
    FCopies = TBackupKeeper::List(settings, FCollectionPath);
    laFolder->setText(tr("Copies of \"%1\" in \"%2\"")
                          .arg(FCollectionPath, TBackupKeeper::FolderFor(settings, FCollectionPath)));
    lvBackups->clear();
    for (const TBackupCopy& c : FCopies) {
        // The album column shows "..." until CountNext or Look Inside reaches that row.
        auto* item = new QTreeWidgetItem(lvBackups, {BackupTimeText(c), QStringLiteral("..."), BackupSizeText(c.Size),
                                                     QFileInfo(c.Path).fileName()});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int column = 0; column < 3; ++column)
        lvBackups->resizeColumnToContents(column);
    // Choosing the first row fires currentItemChanged, which enables the buttons; the setEnabled
    // calls below also cover an empty list, where no signal comes.
    if (!FCopies.isEmpty())
        lvBackups->setCurrentItem(lvBackups->topLevelItem(0));
    else
        laLook->setText(tr("There are no backup copies of this collection yet."));
    btLook->setEnabled(!FCopies.isEmpty());
    btRestore->setEnabled(!FCopies.isEmpty());
    lvBackups->setFocus();
    // The album counts read each copy: one row at a time, so the dialog is
    // there at once and stays responsive.
    FNextCount = 0;
    // The first count runs from the event loop, so the dialog appears before any copy is read.
    QTimer::singleShot(0, this, &TfmBackups::CountNext);
}

void TfmBackups::CountNext()
{
    // Ends the chain once every row is counted, which is when CountsDone turns true; with an empty
    // list it stops at the first call.
    if (FNextCount >= FCopies.size())
        return;
    const int row = FNextCount++;
    const TBackupLook look = LookAtBackup(FCopies[row].Path, false);
    // An Albums value below 0 marks a copy that could not be read; topLevelItem gives null for a
    // row that is no longer there.
    if (QTreeWidgetItem* item = lvBackups->topLevelItem(row))
        item->setText(1, look.Albums < 0 ? tr("unreadable") : QString::number(look.Albums));
    // Each row gets its own event-loop turn, so the dialog paints and takes input between the
    // reads of two copies.
    QTimer::singleShot(0, this, &TfmBackups::CountNext);
}

int TfmBackups::CurrentRow() const
{
    QTreeWidgetItem* item = lvBackups->currentItem();
    return item ? lvBackups->indexOfTopLevelItem(item) : -1;
}

void TfmBackups::LookInside()
{
    const int row = CurrentRow();
    if (row < 0)
        return;
    const TBackupCopy& copy = FCopies[row];
    TBusyCursor busy;
    // The busy cursor stays for the whole read of the copy, until busy leaves scope at either
    // return.
    const TBackupLook look = LookAtBackup(copy.Path, true);
    if (look.Albums < 0) {
        FAlbums->setStringList({});
        laLook->setText(tr("The copy of %1 cannot be read: %2").arg(BackupTimeText(copy), look.Problem));
        return;
    }
    FAlbums->setStringList(look.Captions);
    laLook->setText(tr("&Albums in the copy of %1 (%2):").arg(BackupTimeText(copy), QString::number(look.Albums)));
    // The full read also sets the row's album count, whether or not CountNext has reached that row
    // yet.
    if (QTreeWidgetItem* item = lvBackups->topLevelItem(row))
        item->setText(1, QString::number(look.Albums));
}

void TfmBackups::RestoreCurrent()
{
    const int row = CurrentRow();
    if (row < 0)
        return;
    const TBackupCopy copy = FCopies[row];
    if (!UserInterface().AskYesNo(tr("Replace the collection \"%1\" with the copy of %2?\n\n"
                                     "The collection as it is now is kept as a backup first.")
                                      .arg(FCollectionPath, BackupTimeText(copy))))
        return;
    QString error;
    bool restored = false;
    {
        TBusyCursor busy;
        restored = RestoreBackup(FCollectionPath, copy.Path, &error);
    }
    if (!restored) {
        UserInterface().ShowWarning(error);
        // The list is read again because the folder's copies may differ after the attempt; the
        // dialog stays open.
        FillList();
        return;
    }
    // accept makes Execute return true, which tells the caller to read the collection's file
    // again.
    accept();
}
