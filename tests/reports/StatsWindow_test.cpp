// The statistics window offscreen: paging, the list menu, the views and
// orders with their keys, the table and status line, the stored settings,
// printing to PDF, and the explorer's Statistics command.

#include "editors/ModalDialog.h"
#include "engines/fChart.h"
#include "explorer/MainWindowFixture.h"
#include "reports/StatsFixture.h"
#include "reports/fStats.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QMenu>
#include <QPrinterInfo>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

namespace {

using namespace MusicField;

// Fixture that opens the statistics window on the fixture's collection and settings store, then
// finds the chart and its page scroll bar by object name; every helper below reads a widget of the
// open window by its object name.
struct StatsWindowFixture : StatsFixture
{
    // Each Open replaces this pointer, so the previous window is destroyed before the new one is
    // used.
    std::unique_ptr<TfmStats> window;
    TBarChart* chart = nullptr;
    QScrollBar* bar = nullptr;

    void Open(int fieldID, int level)
    {
        // A field ID of 0 passes no field, which leaves the choice to the window; the test at 155
        // shows it takes the first lookup field of the level.
        window = std::make_unique<TfmStats>(root, fieldID ? &F(fieldID) : nullptr, level, &store);
        window->Prepare();
        window->show();
        chart = window->findChild<TBarChart*>("chLookup");
        bar = window->findChild<QScrollBar*>("sbChart");
        // ASSERT_TRUE in a void helper leaves only Open on failure, so the calling test still goes
        // on afterwards.
        ASSERT_TRUE(chart && bar);
    }
    QAction* Action(const char* name) const { return window->findChild<QAction*>(name); }
    QString Status() const { return window->findChild<QLabel*>("pnCount")->text(); }
    QString ListCaption() const { return window->findChild<QToolButton*>("btLookupLists")->text(); }
    // Returns the captions of the list menu in menu order; when checked is given, it gets the text
    // of the checked action, stays unchanged if none is checked, and ends as the last one if
    // several are.
    QStringList MenuItems(QString* checked = nullptr) const
    {
        QStringList items;
        for (QAction* a : window->findChild<QMenu*>("pmLookupLists")->actions()) {
            items << a->text();
            if (checked && a->isChecked())
                *checked = a->text();
        }
        return items;
    }
    // The texts of one column of the statistics table, one per top-level row from top to bottom.
    QStringList TableColumn(int column) const
    {
        QStringList out;
        auto* table = window->findChild<QTreeWidget*>("lvStats");
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            out << table->topLevelItem(i)->text(column);
        return out;
    }
    // count more albums, each by an artist of its own.
    void AddArtists(int count)
    {
        // The index is padded to two digits ("Artist 03"), so names sort by number for up to 100
        // artists.
        for (int i = 0; i < count; ++i)
            NewAlbum("x")->Artist = List(Artist).AddNamed(QStringLiteral("Artist %1").arg(i, 2, 10, QChar(u'0')));
    }
};

TEST_F(StatsWindowFixture, ChartPagesByItsWidthAndTheScrollBarTurnsThePages)
{
    // 25 bars at 10 a page make 3 pages of 10, 10 and 5, so the bar runs from 1 to 3.
    AddArtists(22);  // with Abba, Beatles and Cream: 25 bars
    Open(Artist, LevelAlbum);
    chart->resize(300, 200);
    EXPECT_EQ(chart->PointsPerPage(), 10);
    EXPECT_EQ(chart->BarCount(), 25);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 3);
    EXPECT_EQ(bar->pageStep(), 1);  // 3 / 5 + 1
    EXPECT_EQ(bar->value(), 1);

    bar->setValue(3);
    EXPECT_EQ(chart->Page(), 3);
    // The last page holds what is left: 25 - 2 * 10 = 5 labels.
    EXPECT_EQ(chart->PageLabels().size(), 5);
    // Page Up and Page Down turn pages from the keyboard.
    window->activateWindow();
    // Key clicks reach the window only once it is active, so the test waits for that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_PageUp);
    EXPECT_EQ(chart->Page(), 2);
    // So does the mouse wheel over the chart: down for the next page.
    QWidget* plot = chart->findChild<QAbstractScrollArea*>()->viewport();
    // A vertical angle delta of -120 is one wheel notch turned toward the user, which moves from
    // page 2 to page 3.
    QWheelEvent down(QPointF(50, 50), plot->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(plot, &down);
    EXPECT_EQ(chart->Page(), 3);

    // A resize goes back to page 1; a chart narrower than one bar still shows one.
    chart->resize(10, 200);
    EXPECT_EQ(chart->PointsPerPage(), 1);
    // With one bar a page there are 25 pages, and the page step becomes 25 / 5 + 1 = 6.
    EXPECT_EQ(bar->maximum(), 25);
    EXPECT_EQ(bar->pageStep(), 6);
    EXPECT_EQ(bar->value(), 1);
    // At 900 pixels all 25 bars fit on one page, and the scroll bar is hidden.
    chart->resize(900, 200);
    EXPECT_EQ(chart->PageCount(), 1);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(StatsWindowFixture, ShowsTheFieldsCountsTableAndStatus)
{
    Open(0, LevelAlbum);  // no field: the first lookup field of the album level
    EXPECT_EQ(window->Field(), Stats::LookupFields(LevelAlbum).front());
    Open(Artist, LevelAlbum);
    EXPECT_EQ(chart->Title(), "Number of items per Artist/Composer");
    // Each artist has one album, so the default order by count has a tie; the labels are not in
    // name order.
    EXPECT_EQ(chart->PageLabels(), (QStringList{"Abba", "Cream", "Beatles"}));
    EXPECT_EQ(chart->PageValues(), (QList<qint64>{1, 1, 1}));
    EXPECT_EQ(ListCaption(), "List: Artist/Composer");
    QString checked;
    const QStringList items = MenuItems(&checked);
    EXPECT_EQ(checked, "Artist/Composer");
    EXPECT_TRUE(items.contains("Label"));
    EXPECT_FALSE(items.contains("Songwriter"));
    EXPECT_EQ(TableColumn(0).first(), "# Albums");
    // The two prices StatsFixture sets, 19.99 and 5.005, add up to 24.995, which the table shows
    // as $25.00.
    EXPECT_EQ(TableColumn(1).value(TableColumn(1).size() - 2), "$25.00");  // the price, then the value
    EXPECT_EQ(TableColumn(0).last(), "Total Value");
    EXPECT_EQ(Status(), "Total: 4 Albums");
}

TEST_F(StatsWindowFixture, TheValuesTableShowsEachValuesCountAndSumsInTheChartsOrder)
{
    // Amounts use the same scale as the prices: 1000000 is 100.00.
    abbeyRoad->EditCollector().Value = 1000000;  // 100.00
    // Leaving the collection moves Disraeli from the "In collection" row to the "Wanted" row.
    disraeli->SetInCollection(false);
    Open(MusicField::Status, LevelAlbum);
    auto* values = window->findChild<QTreeWidget*>("lvValues");
    ASSERT_NE(values, nullptr);
    // Joins the visible cells among the first four columns of each row with '|'; hidden columns
    // are skipped, so a track-level row has two cells.
    const auto rows = [values] {
        QStringList out;
        for (int i = 0; i < values->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                if (!values->isColumnHidden(c))
                    cells << values->topLevelItem(i)->text(c);
            out << cells.join(u'|');
        }
        return out;
    };
    const QLocale locale;
    EXPECT_EQ(values->headerItem()->text(0), "Status");
    EXPECT_EQ(values->headerItem()->text(1), "Albums");
    // The sums come from Stats::AmountText with the same default locale, so the expected texts do
    // not depend on the currency format of the machine.
    EXPECT_EQ(rows(), (QStringList{"In collection|3|" + Stats::AmountText(199900, locale) + u'|' +
                                       Stats::AmountText(1000000, locale),
                                   "Wanted|1|" + Stats::AmountText(50050, locale) + u'|' + Stats::AmountText(0, locale)}));
    // Ordered by name with the chart; the track view counts tracks without sums.
    Action("acSortName")->trigger();
    EXPECT_EQ(rows().size(), 2);
    window->SetLevel(LevelTrack);
    window->SetField(&F(Artist));
    EXPECT_EQ(values->headerItem()->text(1), "Tracks");
    EXPECT_TRUE(values->isColumnHidden(2) && values->isColumnHidden(3));
    // Counted yields "name count", and replacing the space gives the row's "name|count"; replace
    // changes every space, so this matches only while the first name has none.
    EXPECT_EQ(rows().first(), Counted(Artist, LevelTrack, Stats::OrderByName).first().replace(u' ', u'|'));
}

TEST_F(StatsWindowFixture, GenericWindowCountsMainItemsWithoutTable)
{
    // A null store and the base class: a window with the chart only, no table, and no track view
    // action.
    TfmStatsBase generic(root, &F(Genre), LevelAlbum, nullptr);
    generic.Prepare();
    // Disco is missing because only a track carries it, and this window counts at album level.
    EXPECT_EQ(generic.findChild<TBarChart*>("chLookup")->PageLabels(), (QStringList{"Pop", "Rock"}));
    EXPECT_EQ(generic.findChild<QTreeWidget*>("lvStats")->topLevelItemCount(), 0);
    EXPECT_EQ(generic.findChild<QLabel*>("pnCount")->text(), "Nr Items in database: 4");
    EXPECT_EQ(generic.findChild<QAction*>("acTrackView"), nullptr);
}

TEST_F(StatsWindowFixture, ViewsListsAndOrdersRebuildTheChart)
{
    Open(Artist, LevelAlbum);
    // The album table is kept to show below that choosing another list leaves it untouched.
    const QStringList table = TableColumn(1);

    // Track view: the field chosen stays (tracks have artists too), the track counts.
    Action("acTrackView")->trigger();
    EXPECT_EQ(window->Level(), LevelTrack);
    EXPECT_TRUE(Action("acTrackView")->isChecked());
    EXPECT_FALSE(Action("acAlbumView")->isChecked());
    EXPECT_EQ(window->Field(), &F(Artist));
    EXPECT_EQ(ListCaption(), "List: Artist/Composer");
    EXPECT_EQ(Status(), "Total: 7 Tracks");
    EXPECT_TRUE(MenuItems().contains("Songwriter"));
    EXPECT_FALSE(MenuItems().contains("Label"));

    // Another list from the menu: caption, check mark and chart; the table stays.
    for (QAction* a : window->findChild<QMenu*>("pmLookupLists")->actions())
        if (a->text() == "Genre")
            a->trigger();
    QString checked;
    MenuItems(&checked);
    EXPECT_EQ(checked, "Genre");
    EXPECT_EQ(ListCaption(), "List: Genre");
    EXPECT_EQ(chart->Title(), "Number of items per Genre");
    // At track level Disco appears, through the Money Money Money credit set by StatsFixture, and
    // ranks last by count.
    EXPECT_EQ(chart->PageLabels(), (QStringList{"Pop", "Rock", "Disco"}));
    EXPECT_EQ(TableColumn(1), table);

    // The keys: order by name (Ctrl+2), back to album view (Alt+A).
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(window->SortMode(), Stats::OrderByName);
    EXPECT_TRUE(Action("acSortName")->isChecked());
    EXPECT_EQ(chart->PageLabels(), (QStringList{"Disco", "Pop", "Rock"}));
    QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(window->Level(), LevelAlbum);
    EXPECT_EQ(Status(), "Total: 4 Albums");
    EXPECT_EQ(ListCaption(), "List: Genre");  // kept in both views
    EXPECT_FALSE(chart->ShowsEmptyText());

    // A field only tracks have goes back to the album level's first field;
    // no album has a year: no bars, and the chart says so.
    QTest::keyClick(window.get(), Qt::Key_T, Qt::AltModifier);
    for (QAction* a : window->findChild<QMenu*>("pmLookupLists")->actions())
        if (a->text() == "Songwriter")
            a->trigger();
    QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(ListCaption(), "List: Year");
    EXPECT_TRUE(chart->PageLabels().isEmpty());
    EXPECT_TRUE(chart->ShowsEmptyText());
    auto* note = chart->findChild<QLabel*>("laNoValues");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "No item has a value of \"Year\".");
}

TEST_F(StatsWindowFixture, SettingsAreStoredOnCloseAndRestored)
{
    Open(Artist, LevelAlbum);
    EXPECT_EQ(window->SortMode(), Stats::OrderByCount);  // the default
    // The design widths (100 for "Statistic") grow until every text shows
    // whole, and the panel with them.
    auto* table = window->findChild<QTreeWidget*>("lvStats");
    // Every text in both columns must fit its column's width as measured with the table's own
    // font.
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < table->topLevelItemCount(); ++r)
            EXPECT_LE(table->fontMetrics().horizontalAdvance(table->topLevelItem(r)->text(c)), table->columnWidth(c))
                << table->topLevelItem(r)->text(c).toStdString();
    EXPECT_GE(window->findChild<QWidget*>("pnList")->width(), table->columnWidth(0) + table->columnWidth(1));
    Action("acSortName")->trigger();
    // A width set by hand before closing, so the stored value can be checked exactly.
    table->setColumnWidth(0, 223);
    Action("acClose")->trigger();
    EXPECT_FALSE(window->isVisible());
    // Order by name is stored as "1".
    EXPECT_EQ(store.ReadString("fmStats", "SortMode"), "1");
    EXPECT_EQ(store.ReadString("fmStats", "Col0Width"), "223");
    EXPECT_TRUE(store.ValueExists("fmStats", "ListWidth"));
    EXPECT_TRUE(store.ValueExists("fmStats", "Col1Width"));

    // The list width is written straight into the store to show that the next window reads it from
    // there.
    store.WriteInteger("fmStats", "ListWidth", 460);
    Open(Artist, LevelAlbum);
    EXPECT_EQ(window->SortMode(), Stats::OrderByName);
    EXPECT_EQ(chart->PageLabels(), (QStringList{"Abba", "Beatles", "Cream"}));
    EXPECT_EQ(window->findChild<QTreeWidget*>("lvStats")->columnWidth(0), 223);
    EXPECT_EQ(window->findChild<QWidget*>("pnList")->width(), 460);
}

TEST_F(StatsWindowFixture, SaveAsPdfWritesEveryPageOfTheChart)
{
    // 73 bars at 33 a printed page need 3 pages (33, 33, 7), which pdfinfo must report.
    AddArtists(70);  // 73 bars: 33 a printed page
    Open(Artist, LevelAlbum);
    const QString pdf = folder.Path("chart.pdf");
    // The queued path answers the next file dialog in place of a user.
    ui.QueuePath(pdf);
    Action("acSavePdf")->trigger();
    ASSERT_TRUE(QFileInfo::exists(pdf)) << ui.Messages().join('\n').toStdString();
    QProcess info;
    // The external pdfinfo and pdftotext tools read the page count and the text back from the
    // written file.
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+3\\n")));
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(words.contains("Number of items per Artist/Composer"));

    // A name without extension gets ".pdf"; replacing that file is asked first.
    ui.QueuePath(folder.Path("chart"));
    // Answering No to the question about replacing must leave the earlier file byte for byte.
    ui.QueueAnswer(TAnswer::No);
    const QByteArray before = ReadAll(pdf);
    Action("acSavePdf")->trigger();
    EXPECT_EQ(ui.Calls().back().Kind, "YesNo");
    EXPECT_EQ(ReadAll(pdf), before);

    // A folder that does not exist: the message, and no file.
    ui.QueuePath(folder.Path("missing/chart.pdf"));
    Action("acSavePdf")->trigger();
    // Exactly one message means the two earlier saves reported nothing.
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_TRUE(ui.Messages().front().startsWith("Cannot create the file \"chart.pdf\""));
}

TEST_F(StatsWindowFixture, PrintWithoutAPrinterOffersThePdf)
{
    // The PDF offer appears only when no printer exists, so the test cannot run where one is
    // installed.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed here";
    Open(Artist, LevelAlbum);
    // Yes accepts the offer of a PDF; the queued path then answers the save dialog.
    ui.QueueAnswer(TAnswer::Yes);
    ui.QueuePath(folder.Path("printed.pdf"));
    Action("acPrint")->trigger();
    EXPECT_EQ(ui.Calls().front().Kind, "YesNo");
    EXPECT_TRUE(QFileInfo::exists(folder.Path("printed.pdf")));
}

// An empty derivation that gives the explorer test its own fixture name.
struct StatsCommandFixture : TMainWindowBase
{
};

TEST_F(StatsCommandFixture, ExplorerOpensStatisticsOnItsFolderFieldAndLevel)
{
    ShowWindow();
    window->MusicView().SetViewLevel(LevelTrack);
    const TDataField* folderField = window->MusicView().FolderField;
    const TDataField* shown = nullptr;
    int level = 0;
    // The check is registered before the command that opens the window; it records the field and
    // level while the modal window is shown.
    WhenModal<TfmStats>([&](TfmStats* stats) {
        shown = stats->Field();
        level = stats->Level();
        EXPECT_EQ(stats->findChild<QLabel*>("pnCount")->text(), "Total: 7 Tracks");
    });
    window->Action("acStats")->trigger();
    EXPECT_EQ(level, LevelTrack);
    // The folder field of the explorer is kept only when it is a lookup field at track level;
    // otherwise the first lookup field of that level is expected.
    EXPECT_EQ(shown, Stats::IsLookupField(folderField, LevelTrack) ? folderField
                                                                   : Stats::LookupFields(LevelTrack).front());
}

} // namespace

TEST_F(StatsWindowFixture, SaveAsImageWritesThePageShownAtTheChartsSize)
{
    AddArtists(70);
    Open(Artist, LevelAlbum);
    // The size is asked first: at least 1600 x 1000, typed from the keyboard.
    ui.QueuePath(folder.Path("chart"));  // no extension: a PNG
    WhenModal<QDialog>([](QDialog* d) {
        EXPECT_EQ(d->objectName(), "fmImageSize");
        auto* width = d->findChild<QSpinBox*>("seWidth");
        auto* height = d->findChild<QSpinBox*>("seHeight");
        ASSERT_TRUE(width && height);
        EXPECT_GE(width->value(), 1600);
        EXPECT_GE(height->value(), 1000);
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        EXPECT_EQ(d->focusWidget(), width);
        // Ctrl+A selects the spin box text so that the typed digits replace the value instead of
        // adding to it.
        QTest::keyClick(width, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(width, "2000");
        QTest::keyClick(width, Qt::Key_Tab);
        EXPECT_EQ(d->focusWidget(), height);
        QTest::keyClick(height, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(height, "1200");
        // Return accepts the dialog with 2000 x 1200, the size the saved image must have.
        QTest::keyClick(height, Qt::Key_Return);
    });
    Action("acSaveImage")->trigger();
    const QImage image(folder.Path("chart.png"));
    EXPECT_EQ(image.size(), QSize(2000, 1200));
    EXPECT_TRUE(ReadAll(folder.Path("chart.png")).startsWith("\x89PNG"));
    // The size chosen is proposed the next time; Cancel saves nothing.
    WhenModal<QDialog>([](QDialog* d) {
        EXPECT_EQ(d->findChild<QSpinBox*>("seWidth")->value(), 2000);
        // Escape cancels, and since no path is queued, nothing may be saved.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    Action("acSaveImage")->trigger();
    ui.QueuePath(folder.Path("chart.svg"));
    // Accepting the dialog keeps the proposed size; the ".svg" extension selects the vector
    // format.
    WhenModal<QDialog>([](QDialog* d) { d->accept(); });
    Action("acSaveImage")->trigger();
    const QByteArray svg = ReadAll(folder.Path("chart.svg"));
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    // The SVG holds the first label of the page shown as text.
    EXPECT_TRUE(svg.contains(chart->PageLabels().first().toUtf8()));
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('\n').toStdString();
}
