// The list report's settings dialog, offscreen: the rows as they print,
// column clicks, stored settings, and print, preview and PDF with their messages.

#include "editors/ModalDialog.h"
#include "platform/cSettingsStore.h"
#include "reports/ReportsFixture.h"
#include "reports/fPreview.h"
#include "reports/fPrintList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QRawFont>
#include <QListView>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeView>

// Fixture and tests that drive the list report's settings dialog offscreen through its named child
// widgets. The fixture adds three albums and writes a stored layout into a settings file in the
// test folder: columns Artist, Year and Title, each 90 wide, sorted by Artist then Year, under the
// sections the dialog reads at album level. Child finds a widget by object name and fails the test
// when it is absent, and Rows reads every cell of the dialog's tree view as text. Tests replace
// the static printer hooks freely because the destructor sets both back to nullptr, so no stub
// outlives its test.
struct ListReportDialog : ReportsFixture
{
    TSettingsStore store{folder.Path(QStringLiteral("settings.ini"))};
    std::vector<TDataObject*> items;
    // Each column is a numbered subsection (\0, \1, ...) holding Field and Width, with Count in
    // the section itself.
    const QString section = QStringLiteral("fmPrintList\\ColumnFields2");

    ListReportDialog()
    {
        AddAlbum("Two", "A", "1991");
        AddAlbum("Three", "B", "1991");
        AddAlbum("One", "A", "1990");
        // Every album becomes a row; the dialog sorts this vector in place, as the first test
        // checks.
        for (TDataItem* item : AllAlbums())
            items.push_back(item);
        // Artist, Year, Title; sorted by artist then year.
        int n = 0;
        for (int id : {MusicField::Artist, MusicField::Year, MusicField::Title}) {
            // Entries are numbered 0, 1, 2 in the order Artist, Year, Title; Count is written once
            // all three exist.
            const QString entry = section + QStringLiteral("\\%1").arg(n++);
            store.WriteInteger(entry, QStringLiteral("Field"), id);
            store.WriteInteger(entry, QStringLiteral("Width"), 90);
        }
        store.WriteInteger(section, QStringLiteral("Count"), 3);
        n = 0;
        // The sort keys use the same scheme under their own section: Artist as key 0, Year as key
        // 1.
        for (int id : {MusicField::Artist, MusicField::Year}) {
            store.WriteInteger(QStringLiteral("fmPrintList\\SortFields2\\%1").arg(n++), QStringLiteral("Field"), id);
        }
        store.WriteInteger(QStringLiteral("fmPrintList\\SortFields2"), QStringLiteral("Count"), 2);
    }
    ~ListReportDialog() override
    {
        TReportPrinter::PrinterInstalled = nullptr;
        TReportPrinter::PrinterDialog = nullptr;
    }
    template <class T>
    static T* Child(QWidget& dialog, const char* name)
    {
        T* child = dialog.findChild<T*>(QString::fromLatin1(name));
        // An expectation rather than an assertion, so the caller may receive null and must not
        // rely on a widget being found.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static QList<QStringList> Rows(QWidget& dialog)
    {
        // Every cell of the dialog's list, read as display text, row by row and column by column.
        QAbstractItemModel* model = Child<QTreeView>(dialog, "lvRepDef")->model();
        QList<QStringList> rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < model->columnCount(); ++c)
                row << model->index(r, c).data().toString();
            rows << row;
        }
        return rows;
    }
};

TEST_F(ListReportDialog, ShowsTheRowsSortedAndBlanksRepeatedSortValuesLikeThePrint)
{
    // The dialog takes the caller's rows, the album level and the fixture's store, and reads the
    // stored columns and sort from it.
    TfmPrintListBase dialog(items, LevelAlbum, store);
    dialog.show();
    // Sorted by artist, then year: A 1990, A 1991, B 1991.
    EXPECT_EQ(Rows(dialog), (QList<QStringList>{{"A", "1990", "One"}, {"A", "1991", "Two"}, {"B", "1991", "Three"}}));
    EXPECT_EQ(items.front(), root.Album(2));  // the caller's rows are sorted in place
    auto* list = Child<QTreeView>(dialog, "lvRepDef");
    EXPECT_EQ(list->currentIndex().row(), 0);
    // The stored width of 90 reaches the list's header section.
    EXPECT_EQ(list->header()->sectionSize(1), 90);
    Child<QCheckBox>(dialog, "ckHideRepeating")->setChecked(true);
    // The list compares with the previous row; the report tracks each sort field on its own.
    EXPECT_EQ(Rows(dialog), (QList<QStringList>{{"A", "1990", "One"}, {"", "1991", "Two"}, {"B", "", "Three"}}));
}

TEST_F(ListReportDialog, ColumnClicksTurnTheOnlySortKeyOrReplaceTheSort)
{
    TfmPrintListBase dialog(items, LevelAlbum, store);
    dialog.show();
    auto titles = [&] {
        QStringList out;
        for (const QStringList& row : Rows(dialog))
            out << row.last();
        return out;
    };
    // A click on the Title column replaces the stored two-key sort with a single ascending key on
    // titles.
    dialog.ColumnClicked(2);
    EXPECT_EQ(titles(), (QStringList{"One", "Three", "Two"}));
    EXPECT_EQ(dialog.SortFields().Count(), 1);
    // A second click on the column that is already the only key reverses its order.
    dialog.ColumnClicked(2);
    EXPECT_EQ(titles(), (QStringList{"Two", "Three", "One"}));
    auto* header = Child<QTreeView>(dialog, "lvRepDef")->header();
    EXPECT_EQ(header->sortIndicatorSection(), 2);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // A click on another column replaces the sort with a key on Year, and the header's indicator
    // moves to it.
    dialog.ColumnClicked(1);
    EXPECT_EQ(dialog.SortFields().Key(0)->Order, 1);
    EXPECT_EQ(header->sortIndicatorSection(), 1);
}

TEST_F(ListReportDialog, DefaultsAndEverySettingAreStoredWhateverButtonCloses)
{
    // A store with nothing written, so the dialog shows its defaults.
    TSettingsStore fresh{folder.Path(QStringLiteral("fresh.ini"))};
    {
        // At track level, whose columns are stored apart from the album level's.
        TfmPrintListBase dialog(items, LevelTrack, fresh);
        dialog.show();
        EXPECT_EQ(Child<QLineEdit>(dialog, "edTitle")->text(), QStringLiteral("Quirlbeckworks Music Almanac"));
        EXPECT_EQ(Child<QSpinBox>(dialog, "seTop")->value(), 20);
        EXPECT_TRUE(Child<QRadioButton>(dialog, "rbMillimeters")->isChecked());
        EXPECT_TRUE(Child<QRadioButton>(dialog, "rbPortrait")->isChecked());
        EXPECT_EQ(Child<QLineEdit>(dialog, "edTitle")->font().family(), QStringLiteral("Arial"));
        // The report's columns and the list's columns stay the same in number.
        EXPECT_EQ(dialog.Columns().Count(), Child<QTreeView>(dialog, "lvRepDef")->model()->columnCount());
        Child<QLineEdit>(dialog, "edTitle")->setText(QStringLiteral("Mine"));
        Child<QSpinBox>(dialog, "seLeft")->setValue(7);
        Child<QRadioButton>(dialog, "rbInches")->setChecked(true);
        Child<QRadioButton>(dialog, "rbLandscape")->setChecked(true);
        Child<QCheckBox>(dialog, "ckRowShading")->setChecked(true);
        // The static hook stands in for the font dialog so ChooseListFont needs no modal window;
        // it is reset right after so other tests get the real dialog.
        TfmPrintListBase::FontDialog = [](QFont& font, QWidget*) {
            font = QFont(QStringLiteral("Courier"), 11);
            font.setBold(true);
            return true;
        };
        dialog.ChooseListFont();
        TfmPrintListBase::FontDialog = nullptr;
        // Closed with Escape, not Print; the reads below show every setting was still written.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    }
    const QString s = QStringLiteral("fmPrintList");
    EXPECT_EQ(fresh.ReadString(s, QStringLiteral("Title")), QStringLiteral("Mine"));
    EXPECT_EQ(fresh.ReadString(s, QStringLiteral("LeftMargin")), QStringLiteral("7"));
    EXPECT_EQ(fresh.ReadString(s, QStringLiteral("TopMargin")), QStringLiteral("20"));
    // Inches were chosen, so the millimetre flag is stored as 0; landscape is stored as 1.
    EXPECT_EQ(fresh.ReadString(s, QStringLiteral("UnitsMM")), QStringLiteral("0"));
    EXPECT_EQ(fresh.ReadString(s, QStringLiteral("Orientation")), QStringLiteral("1"));
    EXPECT_EQ(fresh.ReadString(s, QStringLiteral("RowShading")), QStringLiteral("1"));
    EXPECT_EQ(fresh.ReadString(s, QStringLiteral("HideRepeatingSortValues")), QStringLiteral("0"));
    EXPECT_EQ(fresh.ReadString(s + QStringLiteral("\\DataFont"), QStringLiteral("Size")), QStringLiteral("11"));
    EXPECT_EQ(fresh.ReadString(s + QStringLiteral("\\DataFont"), QStringLiteral("Bold")), QStringLiteral("1"));
    EXPECT_EQ(fresh.ReadString(s + QStringLiteral("\\TitleFont"), QStringLiteral("Name")), QStringLiteral("Arial"));
    // The track level's columns go under ColumnFields3, while the fixture's album level uses
    // ColumnFields2.
    EXPECT_TRUE(fresh.SectionExists(s + QStringLiteral("\\ColumnFields3")));
    // A second dialog on the same store shows the settings read back, the list font included.
    TfmPrintListBase again(items, LevelTrack, fresh);
    again.show();
    EXPECT_EQ(Child<QSpinBox>(again, "seLeft")->value(), 7);
    EXPECT_TRUE(Child<QRadioButton>(again, "rbInches")->isChecked());
    EXPECT_EQ(Child<QTreeView>(again, "lvRepDef")->font().pointSize(), 11);
}

TEST_F(ListReportDialog, PreviewKeepsTheDialogOpenAndShowsTheSettings)
{
    // With no printer installed the preview still opens.
    TReportPrinter::PrinterInstalled = [] { return false; };  // the preview needs no printer
    TfmPrintListBase dialog(items, LevelAlbum, store);
    dialog.show();
    Child<QRadioButton>(dialog, "rbInches")->setChecked(true);
    Child<QSpinBox>(dialog, "seTop")->setValue(15);
    Child<QLineEdit>(dialog, "edTitle")->setText(QStringLiteral("Preview Title"));
    QStringList pageTexts;
    // WhenModal runs once the preview opens modally; it lets events run up to 1000 times while the
    // layout finishes, then reads the first page.
    WhenModal<TfmPreview>([&](TfmPreview* preview) {
        for (int n = 0; n < 1000 && !preview->Layout().Finished(); ++n)
            QCoreApplication::processEvents();
        pageTexts = preview->Layout().Pages().front()->TextStrings();
        EXPECT_EQ(preview->windowTitle(), QStringLiteral("Preview of report \"Preview Title\""));
    });
    // Space on the preview button opens the preview; the call returns when the modal preview is
    // done.
    QTest::keyClick(Child<QPushButton>(dialog, "btPreview"), Qt::Key_Space);
    EXPECT_TRUE(pageTexts.contains(QStringLiteral("Preview Title")));
    // The dialog's settings reach the report it previews: 15 in the top box, with inches chosen,
    // gives a top margin of 1.5.
    EXPECT_EQ(dialog.Report().Page.TopMargin, 1.5);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(ListReportDialog, PrintNeedsAPrinterClosesWhenConfirmedAndStaysWhenCancelled)
{
    TfmPrintListBase dialog(items, LevelAlbum, store);
    dialog.show();
    TReportPrinter::PrinterInstalled = [] { return false; };
    // Return presses the default button; with no printer the only result is one message, and the
    // dialog stays open.
    QTest::keyClick(&dialog, Qt::Key_Return);  // Print is the default button
    EXPECT_EQ(ui.Messages(), QStringList{TReportPrinter::NoPrinterMessage()});
    EXPECT_TRUE(dialog.isVisible());

    TReportPrinter::PrinterInstalled = [] { return true; };
    // A printer exists but its dialog is cancelled, so nothing prints and the dialog stays.
    TReportPrinter::PrinterDialog = [](QPrinter&, QWidget*) { return false; };
    Child<QPushButton>(dialog, "btPrint")->click();
    EXPECT_TRUE(dialog.isVisible());

    const QString printed = folder.Path(QStringLiteral("printed.pdf"));
    // The printer dialog is accepted and sends the output to a PDF file, so the printed pages can
    // be counted.
    TReportPrinter::PrinterDialog = [&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    Child<QPushButton>(dialog, "btPrint")->click();
    EXPECT_EQ(PdfPages(printed), 1);
    // A confirmed print closes the dialog as accepted.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ListReportDialog, SavesAsPdfWithoutAPrinterAndSaysSoWhenTheListIsEmpty)
{
    TReportPrinter::PrinterInstalled = [] { return false; };
    TfmPrintListBase dialog(items, LevelAlbum, store);
    dialog.show();
    // QueuePath supplies the path the save dialog answers with, so no file dialog is shown.
    ui.QueuePath(folder.Path(QStringLiteral("list.pdf")));
    Child<QPushButton>(dialog, "btSaveAsPdf")->click();
    EXPECT_EQ(PdfPages(folder.Path(QStringLiteral("list.pdf"))), 1);
    EXPECT_TRUE(dialog.isVisible());

    // An empty list: saving reports that there is nothing to print and writes no file.
    std::vector<TDataObject*> none;
    TfmPrintListBase empty(none, LevelAlbum, store);
    empty.show();
    ui.QueuePath(folder.Path(QStringLiteral("empty.pdf")));
    Child<QPushButton>(empty, "btSaveAsPdf")->click();
    EXPECT_EQ(ui.Messages(), QStringList{TReportPrinter::NothingToPrintMessage()});
    EXPECT_FALSE(QFile::exists(folder.Path(QStringLiteral("empty.pdf"))));
}

TEST_F(ListReportDialog, FitColumnsToTextWithinThePageAndAWidthBoxForTheCurrentColumn)
{
    // A fourth row whose title is far wider than the stored 90.
    TAlbum* longOne = AddAlbum("A Title Far Longer Than Ninety Pixels Could Ever Show", "A", "1992");
    items.push_back(longOne);
    TfmPrintListBase dialog(items, LevelAlbum, store);
    dialog.show();
    auto* list = Child<QTreeView>(dialog, "lvRepDef");
    const QFont font = list->font();
    // Room enough: every column as wide as its widest text, which then prints whole.
    Child<QPushButton>(dialog, "btFitColumns")->click();
    EXPECT_GT(list->header()->sectionSize(2), 90);
    EXPECT_LT(list->header()->sectionSize(1), 90);  // "1990": narrower than it was
    for (int c = 0; c < 3; ++c)  // and every column shows its texts whole here too
        EXPECT_GE(list->header()->sectionSize(c), static_cast<QAbstractItemView*>(list)->sizeHintForColumn(c)) << c;
    ui.QueuePath(folder.Path(QStringLiteral("fit.pdf")));
    // Saving as PDF directly; afterwards the report's Title width equals the list's section, and
    // it holds the title's text width plus the cell gap.
    dialog.Run(TReportAction::SaveAsPdf);
    ASSERT_EQ(dialog.Columns().Column(2)->Width, list->header()->sectionSize(2));
    EXPECT_GE(dialog.Columns().Column(2)->Width, ReportTextWidth(font, longOne->Title) + ReportCellGap);
    // Margins leaving 50 mm: the widest column gives way, the others keep theirs.
    const int year = list->header()->sectionSize(1);
    Child<QSpinBox>(dialog, "seLeft")->setValue(80);
    Child<QSpinBox>(dialog, "seRight")->setValue(80);
    Child<QPushButton>(dialog, "btFitColumns")->click();
    int total = 0;
    for (int c = 0; c < 3; ++c)
        total += list->header()->sectionSize(c);
    // The three columns fill the 50 mm to within 3 units without exceeding it.
    EXPECT_LE(total, 50 * ReportUnits::PerMM);
    EXPECT_GT(total, 50 * ReportUnits::PerMM - 3);
    EXPECT_EQ(list->header()->sectionSize(1), year);

    // The width box follows the current column and sets its width.
    auto* box = Child<QSpinBox>(dialog, "seColumnWidth");
    // Selecting a cell in the Year column points the width box at that column.
    list->setCurrentIndex(list->model()->index(0, 1));
    EXPECT_EQ(box->value(), year);
    // The box and the header stay in step both ways: the box sets the section, and resizing the
    // section updates the box.
    box->setValue(150);
    EXPECT_EQ(list->header()->sectionSize(1), 150);
    list->header()->resizeSection(1, 60);
    EXPECT_EQ(box->value(), 60);
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('|').toStdString();
}

TEST_F(ListReportDialog, MarginsThatLeaveNoRoomAreRefusedWithTheReasonAndTheDialogStays)
{
    TfmPrintListBase dialog(items, LevelAlbum, store);
    dialog.show();
    // Top and bottom margins of 150 each leave no printable height.
    Child<QSpinBox>(dialog, "seTop")->setValue(150);
    Child<QSpinBox>(dialog, "seBottom")->setValue(150);
    Child<QPushButton>(dialog, "btSaveAsPdf")->click();
    // Exactly one message, giving the reason, and no save.
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_TRUE(ui.Messages()[0].startsWith(QStringLiteral("The margins leave too little room"))) << ui.Messages()[0].toStdString();
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ListReportDialog, EveryAcceleratorIsUsedOnce)
{
    TfmPrintListBase dialog(items, LevelAlbum, store);
    dialog.show();
    QStringList keys;
    // The letter after the first '&' of every button, label and group box, lowered so that case
    // does not tell two keys apart.
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            text = group->title();
        const qsizetype at = text.indexOf(u'&');
        if (at >= 0 && at + 1 < text.size())
            keys << text.mid(at + 1, 1).toLower();
    }
    // The set drops repeats, so equal sizes mean no key is used twice; the keys are printed when
    // they clash.
    EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size()) << keys.join(' ').toStdString();
    // Alt shortcuts reach only the active window, so the dialog is activated and waited for first.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_U, Qt::AltModifier);  // the check box clicks itself a moment later
    // The test waits up to two seconds for the box to be checked rather than checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Child<QCheckBox>(dialog, "ckHideRepeating")->isChecked(); }, 2000));
}

TEST_F(ListReportDialog, TheFontDialogOffersOnlyFontsThatShowText)
{
    TfmPrintListBase dialog(items, LevelAlbum, store);
    dialog.show();
    QStringList families;
    // No FontDialog hook is set, so ChooseListFont opens the real font dialog; WhenModal inspects
    // it while it is open.
    WhenModal<QFontDialog>([&](QFontDialog* fonts) {
        // The dialog's writing-system filter, held at Latin.
        auto* systems = fonts->findChild<QComboBox*>();
        ASSERT_TRUE(systems);
        EXPECT_EQ(systems->currentIndex(), int(QFontDatabase::Latin));
        EXPECT_FALSE(systems->isEnabled());
        // The first list view with rows is taken as the family list; later ones are skipped once
        // families holds names.
        for (QListView* view : fonts->findChildren<QListView*>())
            if (view->model()->rowCount() > 0 && families.isEmpty())
                for (int r = 0; r < view->model()->rowCount(); ++r)
                    families << view->model()->index(r, 0).data().toString();
    });
    dialog.ChooseListFont();
    ASSERT_FALSE(families.isEmpty());
    // Each face offered draws the letters and digits itself, not through
    // another face (a fallback face of another script has none of its own).
    for (const QString& family : families) {
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
        EXPECT_TRUE(systems.contains(QFontDatabase::Latin)) << family.toStdString();
        QFont font(family);
        // NoFontMerging keeps the raw font to the family's own glyphs, so a character shown
        // through a fallback face counts as missing.
        font.setStyleStrategy(QFont::NoFontMerging);
        const QRawFont raw = QRawFont::fromFont(font);
        for (const char c : std::string("AZaz09"))
            EXPECT_TRUE(raw.supportsCharacter(QChar(c))) << family.toStdString() << ": " << c;
    }
}
