// The album report's settings dialog, offscreen: the samples, the layout
// choice, stored settings and the report it prepares.

#include "editors/ModalDialog.h"
#include "platform/cSettingsStore.h"
#include "reports/ReportsFixture.h"
#include "reports/fPreview.h"
#include "reports/fPrintAlbums.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

// First has two discs, each with a plain track and a "Suite" header holding a second track; second
// has a single disc with one track. Each album's track lists are rebuilt once its tree is
// complete.
struct AlbumReportDialog : ReportsFixture
{
    TSettingsStore store{folder.Path(QStringLiteral("settings.ini"))};
    TAlbum* first = nullptr;
    TAlbum* second = nullptr;

    AlbumReportDialog()
    {
        first = AddAlbum("First", "A", "1990");
        for (int d = 0; d < 2; ++d) {
            TDisc* disc = AddChild<TDisc>(first, "");
            AddChild<TTrack>(disc, d == 0 ? "One" : "Three");
            AddChild<TTrack>(AddChild<THeader>(disc, "Suite"), d == 0 ? "Two" : "Four");
        }
        first->RebuildTrackLists();
        second = AddAlbum("Second", "B", "1991");
        AddChild<TTrack>(AddChild<TDisc>(second, ""), "Five");
        second->RebuildTrackLists();
    }
    // Tests replace the printer check with a stub; resetting it keeps the stub from reaching later
    // tests.
    ~AlbumReportDialog() override { TReportPrinter::PrinterInstalled = nullptr; }
    template <class T>
    static T* Child(QWidget& dialog, const char* name)
    {
        // Looks a child up by object name and reports a missing name as a failure that names it.
        T* child = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static QStringList Column(QWidget& dialog, const char* view, int column)
    {
        // Reads the display text of every top-level row in one column of a tree view's model.
        QAbstractItemModel* model = Child<QTreeView>(dialog, view)->model();
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, column).data().toString();
        return out;
    }
    static QStringList Headers(QWidget& dialog, const char* view)
    {
        QAbstractItemModel* model = Child<QTreeView>(dialog, view)->model();
        QStringList out;
        for (int c = 0; c < model->columnCount(); ++c)
            out << model->headerData(c, Qt::Horizontal).toString();
        return out;
    }
};

// With one album, the sample lists all its tracks in disc order, those under headers included:
// One, Two, Three, Four. With several albums it lists only the first track of each disc: One and
// Three from first, Five from second.
TEST_F(AlbumReportDialog, TrackSampleHoldsEveryTrackOfOneAlbumOrTheFirstTrackOfEachDisc)
{
    TfmPrintAlbums one({first}, store);
    one.show();
    EXPECT_EQ(Column(one, "lvTrackFields", 0), (QStringList{"One", "Two", "Three", "Four"}));
    TfmPrintAlbums several({first, second}, store);
    several.show();
    EXPECT_EQ(Column(several, "lvTrackFields", 0), (QStringList{"One", "Three", "Five"}));
    // The dialog's minimum size is at least 595 by 451.
    EXPECT_GE(several.minimumWidth(), 595);
    EXPECT_GE(several.minimumHeight(), 451);
}

// Texts longer than the English ones (as in other languages) show whole: the
// window opens as wide as its controls need.
TEST_F(AlbumReportDialog, EveryLabelAndButtonShowsItsTextWholeAlsoWhenTextsAreLonger)
{
    // Appends " wwwwwwwwww" to every text of the dialog's own contexts and returns an empty string
    // for all others, which leaves those texts as written. isEmpty reports false, as a loaded
    // translator would.
    struct TLongerTexts : QTranslator
    {
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            const bool own = qstrcmp(context, "TfmPrintAlbums") == 0 || qstrcmp(context, "TMarginsGroup") == 0;
            return own ? QString::fromUtf8(source) + QStringLiteral(" wwwwwwwwww") : QString();
        }
    } longer;
    // The first pass builds the dialog with the English texts and the second with the longer ones,
    // so both pass the same size checks.
    for (const bool translated : {false, true}) {
        if (translated)
            ASSERT_TRUE(QCoreApplication::installTranslator(&longer));
        TfmPrintAlbums dialog({first, second}, store);
        dialog.show();
        // Processing events lets the shown dialog finish its layout before widths are measured.
        QCoreApplication::processEvents();
        if (translated)
            QCoreApplication::removeTranslator(&longer);
        EXPECT_EQ(dialog.windowTitle().endsWith(QStringLiteral("wwww")), translated);
        // Every visible button and label must be at least as wide as its size hint, so no text is
        // cut off.
        for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
            if (b->isVisible())
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        for (const QLabel* l : dialog.findChildren<QLabel*>())
            if (l->isVisible())
                EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        EXPECT_GE(dialog.minimumWidth(), 595);
    }
}

// The columnar layout is the default: two columns, field name and value, 104 and 400 wide, filled
// from the first album.
TEST_F(AlbumReportDialog, ColumnarSampleShowsNamesAndTheFirstAlbumTabularOneRowPerAlbum)
{
    TfmPrintAlbums dialog({first, second}, store);
    dialog.show();
    EXPECT_TRUE(Child<QRadioButton>(dialog, "rbColumnar")->isChecked());
    EXPECT_EQ(Headers(dialog, "lvAlbumFields"), (QStringList{"Field Name", "Field Value"}));
    auto* header = Child<QTreeView>(dialog, "lvAlbumFields")->header();
    EXPECT_EQ(header->sectionSize(0), 104);
    EXPECT_EQ(header->sectionSize(1), 400);
    const QStringList names = Column(dialog, "lvAlbumFields", 0);
    ASSERT_TRUE(names.contains(QStringLiteral("Title")));
    EXPECT_EQ(Column(dialog, "lvAlbumFields", 1).at(names.indexOf(QStringLiteral("Title"))), QStringLiteral("First"));

    // In the tabular layout the field names become the headers and each album fills one row.
    Child<QRadioButton>(dialog, "rbTabular")->setChecked(true);
    EXPECT_EQ(Headers(dialog, "lvAlbumFields"), names);
    const int title = names.indexOf(QStringLiteral("Title"));
    EXPECT_EQ(Column(dialog, "lvAlbumFields", title), (QStringList{"First", "Second"}));
    // A width set in the tabular sample goes into the field list and survives a switch.
    header->resizeSection(title, 150);
    Child<QRadioButton>(dialog, "rbColumnar")->setChecked(true);
    Child<QRadioButton>(dialog, "rbTabular")->setChecked(true);
    EXPECT_EQ(header->sectionSize(title), 150);
}

TEST_F(AlbumReportDialog, SettingsAreStoredAndGoIntoTheReport)
{
    // The stub reports no printer installed.
    TReportPrinter::PrinterInstalled = [] { return false; };
    {
        TfmPrintAlbums dialog({first}, store);
        dialog.show();
        // Defaults on a store with nothing saved: bottom margin 15 and all three checkboxes on.
        EXPECT_EQ(Child<QSpinBox>(dialog, "seBottom")->value(), 15);
        for (const char* name : {"ckShowAlbumNameHeader", "ckShowCoverAndComments", "ckStartEachAlbumOnNewPage"})
            EXPECT_TRUE(Child<QCheckBox>(dialog, name)->isChecked()) << name;
        Child<QCheckBox>(dialog, "ckShowCoverAndComments")->setChecked(false);
        Child<QRadioButton>(dialog, "rbInches")->setChecked(true);
        Child<QRadioButton>(dialog, "rbTabular")->setChecked(true);
        // The preview runs modally, so the click below returns only after it closes; the handler
        // is registered first. It processes events for at most 1000 rounds until the layout
        // finishes, then expects one page for the single album.
        WhenModal<TfmPreview>([](TfmPreview* preview) {
            for (int n = 0; n < 1000 && !preview->Layout().Finished(); ++n)
                QCoreApplication::processEvents();
            EXPECT_EQ(preview->PageCount(), 1);
        });
        Child<QPushButton>(dialog, "btPreview")->click();
        // Closing the preview leaves the settings dialog open, and its report carries the choices
        // made above.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.Report().ShowCoverAndComments);
        EXPECT_EQ(dialog.Report().AlbumFieldLayout, TrpAlbums::Tabular);
        EXPECT_EQ(dialog.Report().Page.LeftMargin, 1.5);
        EXPECT_EQ(dialog.Report().AlbumFields.Height, 42);
        Child<QPushButton>(dialog, "btCancel")->click();
    }
    // The dialog was left with Cancel and destroyed, yet the store holds the changed choices: "0"
    // for the cover and comments, "0" for millimetres since inches were chosen, and "1" for the
    // tabular layout.
    const QString s = QStringLiteral("fmPrintAlbums");
    EXPECT_EQ(store.ReadString(s, QStringLiteral("ShowCoverAndComments")), QStringLiteral("0"));
    EXPECT_EQ(store.ReadString(s, QStringLiteral("UnitsMM")), QStringLiteral("0"));
    EXPECT_EQ(store.ReadString(s, QStringLiteral("AlbumFieldLayout")), QStringLiteral("1"));
    EXPECT_TRUE(store.SectionExists(s + QStringLiteral("\\TrackShowFields")));
    EXPECT_TRUE(store.SectionExists(s + QStringLiteral("\\AlbumShowFields")));
    // A new dialog on the same store shows the saved choices again.
    TfmPrintAlbums again({first}, store);
    again.show();
    EXPECT_TRUE(Child<QRadioButton>(again, "rbTabular")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(again, "ckShowCoverAndComments")->isChecked());
}

TEST_F(AlbumReportDialog, PrintWithoutPrinterSaysSoAndSaveAsPdfWritesEveryAlbum)
{
    TReportPrinter::PrinterInstalled = [] { return false; };
    TfmPrintAlbums dialog({first, second}, store);
    dialog.show();
    // Return activates the default button; with the stub reporting no printer, the only message
    // shown is the no-printer message.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(ui.Messages(), QStringList{TReportPrinter::NoPrinterMessage()});
    // The queued path answers the file dialog that Save as PDF opens.
    ui.QueuePath(folder.Path(QStringLiteral("albums.pdf")));
    Child<QPushButton>(dialog, "btSaveAsPdf")->click();
    // A non-empty file at the chosen path shows the PDF was written, and the dialog stays open
    // afterwards.
    EXPECT_GT(QFileInfo(folder.Path(QStringLiteral("albums.pdf"))).size(), 0);
    EXPECT_TRUE(dialog.isVisible());
}
