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
    setWindowTitle(QStringLiteral("Add Folders as Albums"));
    auto* label = new QLabel(QStringLiteral("Add each checked folder as an album:"), this);
    lbFolders = new QListWidget(this);
    lbFolders->setObjectName(QStringLiteral("lbFolders"));
    for (const QString& folder : folders) {
        auto* item = new QListWidgetItem(folder, lbFolders);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("bbButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(lbFolders);
    layout->addWidget(buttons);
    resize(520, 300);
}

QStringList TfmAudioFolders::Checked() const
{
    QStringList checked;
    for (int i = 0; i < lbFolders->count(); ++i)
        if (lbFolders->item(i)->checkState() == Qt::Checked)
            checked << lbFolders->item(i)->text();
    return checked;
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
    TfmAudioFolders dialog(folders, owner);
    if (dialog.exec() != QDialog::Accepted || dialog.Checked().isEmpty())
        return {};
    QStringList skipped;
    std::vector<TAlbum*> albums;
    {
        TBusyCursor busy;
        albums = AddAudioFolders(root, dialog.Checked(), TrackEditing::AudioFolder(), CoversFolder(), &skipped);
    }
    if (!skipped.isEmpty())
        UserInterface().ShowInfo(QStringLiteral("There are no audio files in:\n") + skipped.join(u'\n'));
    return albums;
}
