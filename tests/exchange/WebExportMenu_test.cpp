// File > Export To > Pocket Catalogue (Web)...: the dialog over the main
// window, the catalogue of every album, the folder kept for the next time.

#include "editors/ModalDialog.h"
#include "exchange/cWebExport.h"
#include "exchange/fExportWeb.h"
#include "explorer/MainWindowFixture.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

TEST_F(TMainWindowBase, ThePocketCatalogueEntryWritesEveryAlbumAndRemembersTheFolder)
{
    ShowWindow();
    const QString web = folder.Path(QStringLiteral("pocket"));
    QAction* action = window->Action("acExportPocketCatalogue");
    ASSERT_TRUE(action && action->isEnabled());
    ui.ClearCalls();
    WhenModal<TfmExportWeb>([&](TfmExportWeb* dialog) {
        dialog->edFolder->setText(web);
        dialog->btOK->click();
    });
    action->trigger();
    ASSERT_TRUE(WebCatalogue::IsCatalogueFolder(web));
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_TRUE(ui.Messages()[0].startsWith(QStringLiteral("Exported %1 albums").arg(root.Albums()->Count())));
    QFile data(web + QStringLiteral("/catalogue.js"));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    const QByteArray script = data.readAll();
    EXPECT_TRUE(script.contains("\"title\":\"fixture\""));
    EXPECT_TRUE(script.contains(root.Album(0)->Title.toUtf8()));

    // The next time the dialog offers the same folder; Cancel writes nothing.
    WhenModal<TfmExportWeb>([&](TfmExportWeb* dialog) {
        EXPECT_EQ(dialog->edFolder->text(), web);
        dialog->btCancel->click();
    });
    action->trigger();
}
