// The spreadsheet page of the import dialog, offscreen: the guessed choices
// over the first rows, a column's field changed from the keyboard and stored
// into the options, remembered for the same column names once the import is
// done, and the sheets of a workbook.

#include "Music/cMusicData.h"
#include "exchange/SpreadsheetWriter.h"
#include "exchange/fTableImportPage.h"
#include "platform/cSettingsStore.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace MF = MusicField;

namespace {

struct TableImportPage : ::testing::Test
{
    TTempFolder folder;
    TMusicGlobalDataFieldList catalogue;
    // The settings file lives in the temporary folder, so remembered column fields last only for
    // one test.
    TSettingsStore store{folder.Path(QStringLiteral("Music.ini"))};

    // Makes the "table" import page and gives it the test's settings store; that needs the cast,
    // since the store is set only on TTableImportPage. It then loads the file with the given
    // options and shows the page.
    std::unique_ptr<TImportPage> Page(const QString& file, const Import::TImportOptions& options = {})
    {
        auto page = ImportPages::Make(QStringLiteral("table"), nullptr);
        EXPECT_TRUE(page);
        static_cast<TTableImportPage*>(page.get())->SetSettingsStore(&store);
        QString error;
        EXPECT_TRUE(page->Load(file, options, error)) << error.toStdString();
        page->show();
        return page;
    }
    // Reads the field chosen in each column's box, cbColumn1, cbColumn2 and so on, stopping at the
    // first number with no box.
    static QList<int> Fields(const TImportPage& page)
    {
        QList<int> fields;
        for (int c = 1;; ++c) {
            auto* box = page.findChild<QComboBox*>(QStringLiteral("cbColumn%1").arg(c));
            if (!box)
                return fields;
            fields << box->currentData().toInt();
        }
    }
};

// The second row's date, "13/02/2019", can only be read day first.
const QByteArray Csv = "Band,Album,Bought,Colour,Rating\n"
                       "Mara,Songs,13/02/2019,red,4\n"
                       "Piet,Night,01/02/2020,blue,5\n";

} // namespace

TEST_F(TableImportPage, GuessesChangedFromTheKeyboardAndRemembered)
{
    const QString file = folder.Write(QStringLiteral("list.csv"), Csv);
    auto page = Page(file);
    // The header names guess the fields; "Colour" matches none and is ignored.
    EXPECT_EQ(Fields(*page), (QList<int>{MF::Artist, MF::Title, MF::PurchaseDate, Table::Ignore, MF::Rating}));
    auto* preview = page->findChild<QTableWidget*>(QStringLiteral("tvPreview"));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->rowCount(), 2);
    EXPECT_EQ(preview->item(1, 1)->text(), QStringLiteral("Night"));
    EXPECT_EQ(preview->verticalHeaderItem(1)->text(), QStringLiteral("3"));  // the line in the file
    // A 13 in the first place rules out month-first dates, so day-first is guessed. The ratings go
    // no higher than 5, and the first choice of rows is selected.
    EXPECT_EQ(page->findChild<QComboBox*>(QStringLiteral("cbDateOrder"))->currentData().toString(), QStringLiteral("dmy"));
    EXPECT_EQ(page->findChild<QComboBox*>(QStringLiteral("cbRatingScale"))->currentData().toString(), QStringLiteral("5"));
    EXPECT_EQ(page->findChild<QComboBox*>(QStringLiteral("cbRows"))->currentIndex(), 0);

    // The fourth column goes to Notes, chosen by typing on its choice.
    auto* colour = page->findChild<QComboBox*>(QStringLiteral("cbColumn4"));
    colour->setFocus();
    // Typing on the focused box selects the entry that begins with the typed text.
    QTest::keyClicks(colour, QStringLiteral("Notes"));
    ASSERT_EQ(colour->currentData().toInt(), MF::Notes);
    auto* order = page->findChild<QComboBox*>(QStringLiteral("cbDateOrder"));
    order->setFocus();
    // One step down moves the date order from dmy to mdy, as the stored options show.
    QTest::keyClick(order, Qt::Key_Down);

    Import::TImportOptions options;
    page->Store(options);
    EXPECT_EQ(options.Columns.value(QStringLiteral("Colour")), MF::Notes);
    EXPECT_EQ(options.Columns.value(QStringLiteral("Band")), MF::Artist);
    EXPECT_EQ(options.DateOrder, QStringLiteral("mdy"));
    EXPECT_EQ(options.RatingScale, QStringLiteral("5"));
    EXPECT_FALSE(options.Tracks);
    EXPECT_FALSE(options.TracksGuess);

    // The stored options read the file as shown: "13/02/2019" is no month-first date.
    Import::TImportResult result;
    TTableSource source;
    ASSERT_TRUE(source.Read(file, options, result));
    ASSERT_EQ(result.Albums.size(), 1u);
    EXPECT_EQ(result.Albums[0].Values.value(MF::Notes), QStringLiteral("blue"));
    EXPECT_EQ(result.Albums[0].Values.value(MF::PurchaseDate), QStringLiteral("2020-01-02"));
    ASSERT_EQ(result.LeftOut.size(), 1u);
    EXPECT_EQ(result.LeftOut[0].Place, QStringLiteral("line 2"));

    // Another file with the same column names takes the fields chosen last, once the import is done.
    const QString other = folder.Write(QStringLiteral("other.csv"), "band,album,bought,colour,rating\nA,B,,green,\n");
    // Before Imported, the lower-case names still get only the guessed fields.
    EXPECT_EQ(Fields(*Page(other)), (QList<int>{MF::Artist, MF::Title, MF::PurchaseDate, Table::Ignore, MF::Rating}));
    // After Imported, the choices are stored under their column names, and "colour" gets Notes
    // even though it is written in lower case.
    page->Imported(options);
    auto again = Page(other);
    EXPECT_EQ(Fields(*again), (QList<int>{MF::Artist, MF::Title, MF::PurchaseDate, MF::Notes, MF::Rating}));

    // Without the header row the columns are numbered, and the first row is a row.
    auto* header = again->findChild<QCheckBox*>(QStringLiteral("chHeader"));
    header->setFocus();
    // Space clears the header box, so the header line becomes a data row: one row plus the header
    // line gives two rows.
    QTest::keyClick(header, Qt::Key_Space);
    EXPECT_EQ(again->findChild<QTableWidget*>(QStringLiteral("tvPreview"))->rowCount(), 2);
    Import::TImportOptions numbered;
    again->Store(numbered);
    EXPECT_FALSE(numbered.Header);
    EXPECT_TRUE(numbered.Columns.contains(QStringLiteral("Column 4")));
}

TEST_F(TableImportPage, WorkbookSheetsAndTracks)
{
    // The first sheet holds a single text; the second is a track list, so each row is one track.
    const QByteArray xlsx = SheetWriter::Xlsx(
        {{QStringLiteral("Intro"), {{"nothing here"}}},
         {QStringLiteral("Tracks"), {{"Artist", "Album", "Title", "Length"}, {"A", "B", "one", "3:00"}, {"A", "B", "two", "4:00"}}}});
    Import::TImportOptions options;
    options.Sheet = QStringLiteral("Tracks");
    auto page = Page(folder.Write(QStringLiteral("book.xlsx"), xlsx), options);
    auto* sheet = page->findChild<QComboBox*>(QStringLiteral("cbSheet"));
    EXPECT_EQ(sheet->count(), 2);
    EXPECT_EQ(sheet->currentText(), QStringLiteral("Tracks"));
    EXPECT_FALSE(page->findChild<QComboBox*>(QStringLiteral("cbDelimiter"))->isEnabled());
    // "Album" maps to the album title, while "Title" and "Length" become track fields; the rows
    // choice moves to its second entry.
    EXPECT_EQ(Fields(*page), (QList<int>{MF::Artist, MF::Title, Table::TrackTitle, Table::TrackLength}));
    EXPECT_EQ(page->findChild<QComboBox*>(QStringLiteral("cbRows"))->currentIndex(), 1);

    sheet->setFocus();
    // Up moves to the first sheet, Intro, whose one row is read as the header, leaving one column
    // and no preview rows.
    QTest::keyClick(sheet, Qt::Key_Up);
    EXPECT_EQ(Fields(*page).size(), 1);
    EXPECT_EQ(page->findChild<QTableWidget*>(QStringLiteral("tvPreview"))->rowCount(), 0);
    Import::TImportOptions stored;
    page->Store(stored);
    EXPECT_EQ(stored.Sheet, QStringLiteral("Intro"));
}
