/*
 * Implements the dialog that lists album folders with a check box each, and the static Execute
 * that runs the whole drop flow. Execute scans the dropped folders under a busy cursor, reports
 * those without audio files, and shows the dialog. It then maps the checked rows back to the
 * scanned folders, adds them as albums and reports the files it could not read. Rows are made in
 * the order of the scanned folders, so a row number is also an index into Execute's found list;
 * CheckedRows relies on this, while Checked answers only the row texts.
 */
#include "mp3/fAudioFolders.h"

#include "editors/cItemEditing.h"
#include "editors/cTrackEditing.h"
#include "mp3/cMp3Explorer.h"
#include "platform/cUserInterface.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QUrl>
#include <QVBoxLayout>

TfmAudioFolders::TfmAudioFolders(const QStringList& folders, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmAudioFolders"));
    setWindowTitle(tr("Add Folders as Albums"));
    auto* label = new QLabel(tr("Add each checked folder as an &album:"), this);
    lbFolders = new QListWidget(this);
    lbFolders->setObjectName(QStringLiteral("lbFolders"));
    lbFolders->setAccessibleName(tr("Album folders"));
    label->setBuddy(lbFolders);
    for (const QString& folder : folders) {
        auto* item = new QListWidgetItem(folder, lbFolders);
        // The check box flag is added to the default flags so each row can be toggled, and every
        // folder starts checked.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // A current row gives Space a row to toggle at once; an empty list has none.
    if (lbFolders->count() > 0)
        lbFolders->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("bbButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(lbFolders);
    layout->addWidget(buttons);
    resize(520, 300);
    lbFolders->setFocus();
}

QStringList TfmAudioFolders::Checked() const
{
    QStringList checked;
    for (int i = 0; i < lbFolders->count(); ++i)
        if (lbFolders->item(i)->checkState() == Qt::Checked)
            checked << lbFolders->item(i)->text();
    return checked;
}

QList<int> TfmAudioFolders::CheckedRows() const
{
    QList<int> rows;
    for (int i = 0; i < lbFolders->count(); ++i)
        if (lbFolders->item(i)->checkState() == Qt::Checked)
            rows << i;
    return rows;
}

QStringList TfmAudioFolders::Folders(const QList<QUrl>& urls)
{
    QStringList folders;
    for (const QUrl& url : urls)
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir())
            folders << QFileInfo(url.toLocalFile()).absoluteFilePath();
    return folders;
}

std::vector<TAlbum*> TfmAudioFolders::Execute(QWidget* owner, TMusicRoot& root, const QStringList& folders)
{
    QStringList skipped;
    std::vector<std::unique_ptr<TMP3Folder>> found;
    {
        // The busy cursor lasts only for the scan and ends before any message or the dialog shows.
        TBusyCursor busy;
        found = ScanAlbumFolders(folders, &skipped);
    }
    if (!skipped.isEmpty())
        UserInterface().ShowInfo(tr("There are no audio files in:\n%1").arg(skipped.join(u'\n')));
    // Nothing found (every folder skipped, or none given) ends here with no dialog and no albums.
    if (found.empty())
        return {};
    QStringList paths;
    for (const auto& folder : found)
        paths << folder->Path;
    TfmAudioFolders dialog(paths, owner);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    std::vector<const TMP3Folder*> checked;
    // Row i was made from found[i], so rows map straight back; at() also checks the bound.
    for (int row : dialog.CheckedRows())
        checked.push_back(found.at(size_t(row)).get());
    // A dialog accepted with every box cleared adds nothing, the same as Cancel.
    if (checked.empty())
        return {};
    QStringList leftOut;
    std::vector<TAlbum*> albums;
    {
        TBusyCursor busy;
        // found still owns the folders until Execute returns, so the raw pointers in checked stay
        // valid through this call.
        albums = AddAlbumFolders(root, checked, TrackEditing::AudioFolder(), CoversFolder(), &leftOut);
    }
    if (!leftOut.isEmpty())
        UserInterface().ShowInfo(tr("These files could not be read and were left out:\n%1").arg(leftOut.join(u'\n')));
    return albums;
}
