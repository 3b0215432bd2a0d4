#pragma once
// Folders dropped onto the main window, offered as albums: a list with a
// check box per folder (all checked); OK adds each checked folder as an
// album the way Create New Album does (AddAudioFolders).

#include <QDialog>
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

    // The folders whose boxes are checked.
    QStringList Checked() const;

    // Offers the folders; on OK adds the checked ones to root. Answers the
    // albums added.
    static std::vector<TAlbum*> Execute(QWidget* owner, TMusicRoot& root, const QStringList& folders);
    // The folders among urls (local folders only).
    static QStringList Folders(const QList<QUrl>& urls);

    QListWidget* lbFolders;
};
