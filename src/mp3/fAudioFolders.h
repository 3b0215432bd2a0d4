#pragma once
// Folders dropped onto the main window, offered as albums: each dropped
// folder is scanned and taken apart into its album folders (a folder of
// album folders gives one album each, disc folders stay discs of their
// album: ScanAlbumFolders), listed with a check box each (all checked; Space
// toggles the current one); OK adds each checked album folder as an album
// the way Create New Album does.

#include <QDialog>
#include <QList>
#include <QStringList>
#include <vector>

class QListWidget;
class TAlbum;
class TMusicRoot;

class TfmAudioFolders : public QDialog
{
    Q_OBJECT
public:
    TfmAudioFolders(const QStringList& folders, QWidget* parent = nullptr);

    // The folders whose boxes are checked, and their rows.
    QStringList Checked() const;
    QList<int> CheckedRows() const;

    // Scans the folders, offers their album folders, and on OK adds the
    // checked ones to root. Answers the albums added.
    static std::vector<TAlbum*> Execute(QWidget* owner, TMusicRoot& root, const QStringList& folders);
    // The folders among urls (local folders only).
    static QStringList Folders(const QList<QUrl>& urls);

    QListWidget* lbFolders;
};
