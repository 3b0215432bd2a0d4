// The explorer's print entries open the report dialogs with the rows they name.

#include "editors/ModalDialog.h"
#include "explorer/MainWindowFixture.h"
#include "explorer/fExplorerModels.h"
#include "reports/fPrintAlbums.h"
#include "reports/fPrintList.h"

#include <QAction>
#include <QProcess>
#include <QPushButton>

namespace {

// The titles among titles that the text of a PDF file holds, in the order it holds them.
QStringList TitlesIn(const QString& pdf, const QStringList& titles)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!text.waitForFinished(30000))
        return {QStringLiteral("pdftotext did not finish")};
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    QMap<qsizetype, QString> found;
    for (const QString& title : titles)
        if (const qsizetype at = words.indexOf(title); at >= 0)
            found.insert(at, title);
    return found.values();
}

} // namespace

struct ReportMenus : TMainWindowBase
{
    ReportMenus() { ShowWindow(); }
    QAction* Act(const char* name) const { return window->findChild<QAction*>(QString::fromUtf8(name)); }
    // Selects the tree's folder of that caption under the root.
    void ChooseFolder(const char* caption)
    {
        for (TExplorerNode* node : window->View().RootNode()->Children)
            if (node->Caption == QLatin1String(caption)) {
                tree->setCurrentIndex(window->TreeModel()->IndexOf(node));
                return;
            }
        ADD_FAILURE() << caption;
    }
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

TEST_F(ReportMenus, AlbumReportEntriesFollowTheListAndPrintTheirAlbums)
{
    const QStringList titles = {"Arrival", "Abbey Road", "Disraeli Gears", "Unknown Tapes"};
    const char* const entries[] = {"acPrintAlbumReportOfCurrentList", "acPrintAlbumReportOfCollection",
                                   "acPrintAlbumReportOfCurrentAlbum"};
    int reports = 0;
    // The albums an entry's report holds, saved as PDF from its dialog.
    const auto printed = [&](const char* entry) {
        const QString pdf = folder.Path(QStringLiteral("report%1.pdf").arg(++reports));
        WhenModal<TfmPrintAlbums>([&](TfmPrintAlbums* d) {
            ui.QueuePath(pdf);
            d->findChild<QPushButton*>(QStringLiteral("btSaveAsPdf"))->click();
        });
        Act(entry)->trigger();
        return TitlesIn(pdf, titles);
    };
    struct Case
    {
        const char* what;
        std::function<void()> step;
        std::array<bool, 3> enabled;  // current list, all albums, selected album
        QStringList currentList, selectedAlbum;
    };
    const Case cases[] = {
        {"the artist folders", [] {}, {false, true, false}, {}, {}},
        {"a folder's album list, its album selected", [&] { ChooseFolder("Beatles"); }, {true, true, true},
         {"Abbey Road"}, {"Abbey Road"}},
        {"a track of a track list",
         [&] {
             Act("acTrackView")->trigger();
             ChooseFolder("Abba");
             list->setCurrentIndex(list->model()->index(0, 0));
         },
         {false, true, true}, {}, {"Arrival"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.step();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Act(entries[i])->isEnabled(), c.enabled[size_t(i)]) << entries[i];
        if (c.enabled[0]) {
            EXPECT_EQ(printed(entries[0]), c.currentList);
        }
        if (c.enabled[2]) {
            EXPECT_EQ(printed(entries[2]), c.selectedAlbum);
        }
    }
    // All albums, in the album list's order, whatever the list shows.
    EXPECT_EQ(printed(entries[1]), titles);
}
