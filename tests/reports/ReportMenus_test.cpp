// The explorer's print entries open the report dialogs with the rows they name.

#include "editors/ModalDialog.h"
#include "explorer/MainWindowFixture.h"
#include "reports/fPrintAlbums.h"
#include "reports/fPrintList.h"

#include <QAction>

struct ReportMenus : TMainWindowBase
{
    ReportMenus() { ShowWindow(); }
    QAction* Act(const char* name) const { return window->findChild<QAction*>(QString::fromUtf8(name)); }
    static int Rows(QDialog* dialog, const char* view)
    {
        return dialog->findChild<QAbstractItemView*>(QString::fromLatin1(view))->model()->rowCount();
    }
};

TEST_F(ReportMenus, PrintEntriesOpenTheDialogsWithTheirRows)
{
    int rows = -1;
    WhenModal<TfmPrintListBase>([&](TfmPrintListBase* d) { rows = Rows(d, "lvRepDef"); });
    Act("acPrintListReportofCollection")->trigger();
    EXPECT_EQ(rows, 4);

    WhenModal<TfmPrintAlbums>([&](TfmPrintAlbums* d) { rows = Rows(d, "lvTrackFields"); });
    Act("acPrintAlbumReportOfCollection")->trigger();
    EXPECT_EQ(rows, 4);  // the first track of each album's one disc

    // The album list of one folder, with its album selected.
    window->MusicView().SetFolderField(nullptr);
    tree->setCurrentIndex(tree->model()->index(0, 0, tree->model()->index(0, 0)));
    window->MusicView().SetSelectedRow(0);
    auto* album = dynamic_cast<TAlbum*>(window->MusicView().CurrentItem());
    ASSERT_NE(album, nullptr);
    QString caption;
    WhenModal<TfmPrintAlbums>([&](TfmPrintAlbums* d) {
        caption = d->windowTitle();
        rows = Rows(d, "lvTrackFields");
    });
    Act("acPrintAlbumReportOfCurrentAlbum")->trigger();
    EXPECT_EQ(caption, QStringLiteral("Print Albums"));
    EXPECT_EQ(rows, int(album->Disc(0)->Tracks.size()));  // every track of the one album
}
