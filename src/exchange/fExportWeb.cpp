/*
 * Dialog that writes a list of albums as a web catalogue into a folder of its own. The constructor
 * builds the folder field, the covers check box and the cover size, then loads the saved options,
 * or defaults when there is no store. OK saves the options, requires a folder, and configures a
 * TWebExport with the options, the albums, the title and the covers folder. A successful Run shows
 * the exporter's message and accepts; a failure leaves the dialog open.
 */
#include "exchange/fExportWeb.h"

#include "editors/cItemEditing.h"
#include "platform/cSettingsStore.h"
#include "platform/cUserInterface.h"
#include "shell/cGeneral.h"
#include "shell/fFormPlacement.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfmExportWeb::TfmExportWeb(std::vector<const TAlbum*> albums, const QString& title, TSettingsStore* store,
                           QWidget* owner)
    : QDialog(owner), FAlbums(std::move(albums)), FTitle(title), FStore(store)
{
    // The dialog's object name is the options' settings section.
    setObjectName(TWebExportOptions::Section);
    setWindowTitle(tr("Pocket Catalogue (Web)"));
    auto* intro = new QLabel(tr("Writes the %1 albums as a web page in a folder of its own: copy the "
                                "folder to a phone or a synced folder and open index.html in any "
                                "browser, offline.")
                                 .arg(FAlbums.size()));
    intro->setWordWrap(true);
    edFolder = new QLineEdit;
    edFolder->setObjectName(QStringLiteral("edFolder"));
    edFolder->setMinimumWidth(320);
    btBrowse = new QPushButton(tr("&Browse..."));
    btBrowse->setObjectName(QStringLiteral("btBrowse"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(edFolder, 1);
    folderRow->addWidget(btBrowse);
    ckCovers = new QCheckBox(tr("Include &covers"));
    ckCovers->setObjectName(QStringLiteral("ckCovers"));
    seCoverSize = new QSpinBox;
    seCoverSize->setObjectName(QStringLiteral("seCoverSize"));
    // The allowed sizes come from WebCatalogue's limits. QSpinBox clamps a loaded value outside
    // the range to the nearest limit.
    seCoverSize->setRange(WebCatalogue::MinCoverSize, WebCatalogue::MaxCoverSize);
    seCoverSize->setSuffix(tr(" px"));
    auto* form = new QFormLayout;
    auto* folderLabel = new QLabel(tr("&Folder:"));
    folderLabel->setBuddy(edFolder);
    form->addRow(folderLabel, folderRow);
    form->addRow(QString(), ckCovers);
    auto* sizeLabel = new QLabel(tr("Cover &size:"));
    sizeLabel->setBuddy(seCoverSize);
    form->addRow(sizeLabel, seCoverSize);
    btOK = new QPushButton(tr("Export"));
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setDefault(true);
    btCancel = new QPushButton(tr("Cancel"));
    btCancel->setObjectName(QStringLiteral("btCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btOK);
    buttons->addWidget(btCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Without a store the default-constructed options fill the controls, and nothing is saved
    // later.
    TWebExportOptions options;
    if (FStore)
        options.Load(*FStore);
    edFolder->setText(options.Folder);
    ckCovers->setChecked(options.Covers);
    seCoverSize->setValue(options.CoverSize);
    // The enabled state is set by hand because the toggled connection is made only afterwards.
    // Also, setChecked emits toggled only when the state changes.
    seCoverSize->setEnabled(options.Covers);
    connect(ckCovers, &QCheckBox::toggled, seCoverSize, &QWidget::setEnabled);
    connect(btBrowse, &QPushButton::clicked, this, &TfmExportWeb::btBrowseClick);
    connect(btOK, &QPushButton::clicked, this, &TfmExportWeb::btOKClick);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfmExportWeb::Execute(std::vector<const TAlbum*> albums, const QString& title, QWidget* owner,
                           TSettingsStore* store)
{
    // adjustSize runs before centring so the final size is centred. The result is true only after
    // btOKClick has accepted, which means a successful Run.
    TfmExportWeb dialog(std::move(albums), title, store, owner);
    dialog.adjustSize();
    TFormPlacement::CenterOnOwner(&dialog, owner);
    return dialog.exec() == QDialog::Accepted;
}

TWebExportOptions TfmExportWeb::Options() const
{
    TWebExportOptions options;
    // Trimmed, so a folder of blanks is treated as empty by btOKClick.
    options.Folder = edFolder->text().trimmed();
    options.Covers = ckCovers->isChecked();
    options.CoverSize = seCoverSize->value();
    return options;
}

void TfmExportWeb::btBrowseClick()
{
    // Starts at the folder typed so far. A cancelled picker returns empty and changes nothing.
    const QString folder = UserInterface().PickFolder(tr("Pocket Catalogue Folder"), edFolder->text());
    if (!folder.isEmpty())
        edFolder->setText(folder);
}

void TfmExportWeb::btOKClick()
{
    // The options are saved before the folder check and before Run, so the choices are kept even
    // when the folder is empty or the export fails.
    const TWebExportOptions options = Options();
    if (FStore)
        options.Save(*FStore);
    if (options.Folder.isEmpty()) {
        ShowInfo(tr("Choose the folder the catalogue goes to."));
        edFolder->setFocus();
        return;
    }
    // A new exporter is set up on every press, from the options and the dialog's albums and title.
    TWebExport exporter(this);
    options.ApplyTo(exporter);
    exporter.Albums = FAlbums;
    exporter.Title = FTitle;
    exporter.CoversFolder = CoversFolder();
    // On failure the dialog stays open and no message is shown here.
    if (!exporter.Run())
        return;
    ShowInfo(exporter.DoneMessage());
    accept();
}
