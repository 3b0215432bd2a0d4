#pragma once
// File > Restore from Backup...: the backup copies of the open collection with
// date, time, albums and size; "Look Inside" shows a copy's albums in the
// dialog (read from the copy, the open collection untouched); "Restore..."
// asks, then puts the copy in the collection's place (the collection as it
// is now is kept as a backup first).

#include "Shared/cBackups.h"

#include <QDialog>

class QLabel;
class QListView;
class QPushButton;
class QStringListModel;
class QTreeWidget;

class TfmBackups : public QDialog
{
    Q_OBJECT
public:
    TfmBackups(const QString& collectionPath, QWidget* parent = nullptr);

    // Shows the dialog modally over owner; true when a copy was restored
    // (the caller reads the collection's file again).
    static bool Execute(QWidget* owner, const QString& collectionPath);

    // The copies listed, newest first.
    const QList<TBackupCopy>& Copies() const { return FCopies; }
    // Whether every row's album count is filled in.
    bool CountsDone() const { return FNextCount >= FCopies.size(); }

private:
    void FillList();
    void CountNext();
    int CurrentRow() const;
    void LookInside();
    void RestoreCurrent();

    QString FCollectionPath;
    QList<TBackupCopy> FCopies;
    int FNextCount = 0;
    QLabel* laFolder;
    QTreeWidget* lvBackups;
    QLabel* laLook;
    QListView* lvAlbums;
    QStringListModel* FAlbums;
    QPushButton* btLook;
    QPushButton* btRestore;
    QPushButton* btClose;
};
