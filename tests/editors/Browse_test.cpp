// The browse window: stepping, the card, its settings per level, and the
// window behind Browse Current List answering the row to select.

#include "editors/cBrowse.h"
#include "editors/fBrowse.h"
#include "explorer/MainWindowFixture.h"
#include "ModalDialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Every test here opens with the fixture's three albums in this order. Stepping and status text
// are therefore read against positions 1 to 3.
struct BrowseFixture : ExplorerFixture
{
    std::vector<TDataObject*> items{arrival, abbeyRoad, disraeli};
};

TEST_F(BrowseFixture, SteppingStaysWithinTheListAndNamesThePosition)
{
    // The start index is zero-based and the status is one-based. Index 1 gives abbeyRoad as
    // current and the text "Item 2 of 3".
    TBrowseList browse(items, 1);
    EXPECT_EQ(browse.Current(), abbeyRoad);
    EXPECT_EQ(browse.StatusText(), "Item 2 of 3");
    // From the middle of the list, both directions can still be stepped.
    EXPECT_TRUE(browse.CanFirst());
    EXPECT_TRUE(browse.CanLast());
    browse.Last();
    EXPECT_EQ(browse.Current(), disraeli);
    // After Last the index is 2, the final one, so stepping forward is refused.
    EXPECT_FALSE(browse.CanLast());  // Next and Last
    // Two steps back from index 2 reach index 0, whose status is "Item 1 of 3".
    browse.Prior();
    browse.Prior();
    EXPECT_EQ(browse.StatusText(), "Item 1 of 3");
    EXPECT_FALSE(browse.CanFirst());  // First and Previous

    // A start outside the list shows nothing; stepping brings it back.
    TBrowseList outside(items, 7);
    // Index 7 lies past the three items, so there is no current item. CanFirst still answers true,
    // which lets First move back to index 0.
    EXPECT_EQ(outside.Current(), nullptr);
    EXPECT_TRUE(outside.CanFirst());
    outside.First();
    EXPECT_EQ(outside.Current(), arrival);

    const std::vector<TDataObject*> one{arrival};
    // A list of one item can step neither way: it is at both its first and its last position.
    TBrowseList single(one, 0);
    EXPECT_FALSE(single.CanFirst());
    EXPECT_FALSE(single.CanLast());
}

TEST_F(BrowseFixture, CardShowsTheUsersFieldNamesAndTheItemsValues)
{
    // The user's field name is taken as the card caption exactly, ampersand included.
    catalogue.FieldByID(MusicField::Title)->SetUserName("&Name");
    TColumnFieldRefList columns;
    columns.AddColumn(&F(MusicField::Title), 100);
    columns.AddColumn(&F(MusicField::Artist), 100);
    // CardFields makes one card field per column, in column order. CardValues then gives the
    // item's values in that same order.
    const std::vector<TCardField> card = CardFields(columns);
    ASSERT_EQ(card.size(), 2u);
    EXPECT_EQ(card[0].Caption, "&Name");
    EXPECT_EQ(CardValues(*abbeyRoad, card), (QStringList{"Abbey Road", "Beatles"}));
}

TEST_F(BrowseFixture, CardFieldsAreKeptPerLevel)
{
    TColumnFieldRefList albums;
    albums.AddColumn(&F(MusicField::Notes), 100);
    // Columns are stored under the level they were saved for, so loading LevelAlbum returns the
    // single Notes column.
    BrowseSettings::SaveColumns(albums, store, LevelAlbum);

    TColumnFieldRefList loaded;
    BrowseSettings::LoadColumns(loaded, store, LevelAlbum);
    ASSERT_EQ(loaded.Count(), 1);
    EXPECT_EQ(loaded.Column(0)->Field, &F(MusicField::Notes));

    TColumnFieldRefList tracks;
    // Nothing was saved for LevelTrack, so loading it yields as many columns as the defaults.
    BrowseSettings::LoadColumns(tracks, store, LevelTrack);
    TColumnFieldRefList defaults;
    defaults.AddDefaultColumns();
    EXPECT_EQ(tracks.Count(), defaults.Count());
}

// ---------------------------------------------------------------- the window

struct BrowseWindowFixture : TMainWindowBase
{
    // Each album gets the notes "Notes on <title>" so the comments box can be checked against the
    // title shown. With no folder field set, the tests expect all four albums as rows.
    BrowseWindowFixture()
    {
        for (TAlbum* a : {arrival, abbeyRoad, disraeli, unknown})
            a->SetNotes(QStringLiteral("Notes on ") + a->Title);
        ShowWindow();
        window->MusicView().SetFolderField(nullptr);
    }
    static QString Status(QWidget* d) { return d->findChild<QLabel*>("pnStatus")->text(); }
    // Finds the card box whose FieldID property matches. The "<no box>" text makes a missing box
    // fail the comparison instead of matching an empty value.
    static QString CardValue(QWidget* d, int fieldID)
    {
        for (QLineEdit* box : d->findChild<QWidget*>("scBrowse")->findChildren<QLineEdit*>())
            if (box->property("FieldID").toInt() == fieldID)
                return box->text();
        return QStringLiteral("<no box>");
    }
    static QToolButton* Button(QWidget* d, const char* name) { return d->findChild<QToolButton*>(name); }
};

TEST_F(BrowseWindowFixture, StepsThroughTheListAndTheExplorerSelectsTheLastShown)
{
    const int rows = window->View().RowCount();
    ASSERT_EQ(rows, 4);
    // Selecting the last row makes the browse window open at "Item 4 of 4", where Next and Last
    // are disabled.
    window->View().SelectRow(rows - 1);
    // The titles are read from the view before the window opens. The card is then compared with
    // the first two rows.
    const QString titleOf0 = window->View().CellText(0, 0);
    const QString titleOf1 = window->View().CellText(1, 0);
    // The handler is registered before the action is triggered, because the dialog runs modally.
    // The trigger returns only after the handler closes it.
    WhenModal<TfmBrowse>([&](TfmBrowse* d) {
        EXPECT_EQ(d->windowTitle(), "Browse Current List");
        EXPECT_EQ(Status(d), "Item 4 of 4");
        EXPECT_FALSE(Button(d, "btNext")->isEnabled());
        EXPECT_FALSE(Button(d, "btLast")->isEnabled());
        EXPECT_TRUE(Button(d, "btPrior")->isEnabled());
        // The keys of the four steps.
        const struct { Qt::Key key; const char* status; } keys[] = {
            {Qt::Key_Home, "Item 1 of 4"}, {Qt::Key_PageDown, "Item 2 of 4"},
            {Qt::Key_End, "Item 4 of 4"}, {Qt::Key_PageUp, "Item 3 of 4"},
        };
        // Home, PageDown, End and PageUp map to First, Next, Last and Prior. From item 4 they step
        // to 1, 2, 4 and then 3.
        for (const auto& k : keys) {
            QTest::keyClick(d->windowHandle(), k.key);
            EXPECT_EQ(Status(d), k.status) << k.status;
        }

        // First from item 3 returns to item 1 and disables First.
        Button(d, "btFirst")->click();
        EXPECT_EQ(Status(d), "Item 1 of 4");
        EXPECT_EQ(CardValue(d, MusicField::Title), titleOf0);
        EXPECT_FALSE(Button(d, "btFirst")->isEnabled());
        Button(d, "btNext")->click();
        EXPECT_EQ(Status(d), "Item 2 of 4");
        EXPECT_EQ(CardValue(d, MusicField::Title), titleOf1);
        EXPECT_EQ(d->findChild<QPlainTextEdit*>("mmComments")->toPlainText(), "Notes on " + titleOf1);
        const auto* tree = d->findChild<QTreeWidget*>("tvDetails");
        ASSERT_EQ(tree->topLevelItemCount(), 1);  // the disc, with its tracks below
        EXPECT_GT(tree->topLevelItem(0)->childCount(), 0);
        EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
        EXPECT_FALSE(d->findChild<QLabel*>("imCover")->isVisibleTo(d));  // no cover file
        // The window closes on item 2. The explorer then selects row 1, the last item shown, and
        // stores the info pane height under "fmBrowse".
        Button(d, "btClose")->click();
    });
    window->Action("acBrowseCurrentList")->trigger();
    EXPECT_EQ(window->View().SelectedRow(), 1);
    EXPECT_TRUE(store.ValueExists("fmBrowse", "InfoHeight"));
}

TEST_F(BrowseWindowFixture, CoversGoThroughTheBoundedDecoder)
{
    // A damaged JPEG shows no cover (a plain image load shows it with grey or garbled parts).
    QImage picture(160, 120, QImage::Format_RGB32);
    // A gradient gives the scan data varied content. The search for the start-of-scan marker FF DA
    // needs real JPEG bytes.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x, y * 2, (x * y) % 256));
    const QByteArray bytes = Encoded(picture);
    const qsizetype scan = bytes.indexOf("\xFF\xDA");
    ASSERT_GT(scan, 0);
    // The midpoint between the start-of-scan marker and the end of the file falls inside the
    // compressed picture data.
    const qsizetype middle = scan + (bytes.size() - scan) / 2;
    QByteArray corrupt = bytes;  // an end marker amid the picture data
    corrupt[middle] = char(0xFF);
    corrupt[middle + 1] = char(0xD9);
    // There are three files: the intact picture, one cut at the midpoint, and one with a premature
    // end marker.
    const QString covers[] = {folder.Write(QStringLiteral("good.jpg"), bytes),
                              folder.Write(QStringLiteral("truncated.jpg"), bytes.left(middle)),
                              folder.Write(QStringLiteral("corrupt.jpg"), corrupt)};
    ASSERT_EQ(window->View().RowCount(), 4);
    // Row 0 gets the good cover, row 1 the truncated one, and rows 2 and 3 the corrupt one,
    // through std::min.
    for (int row = 0; row < 4; ++row)
        static_cast<TAlbum*>(window->View().RowObject(row))->CoverFile = covers[std::min(row, 2)];
    window->View().SelectRow(0);
    WhenModal<TfmBrowse>([&](TfmBrowse* d) {
        const auto* cover = d->findChild<QLabel*>("imCover");
        EXPECT_TRUE(cover->isVisibleTo(d));
        // The good cover appears at its full 160 x 120 size.
        EXPECT_EQ(cover->pixmap().size(), QSize(160, 120));
        // Two Next steps reach the truncated and the corrupt covers. The label must be hidden for
        // each.
        for (const char* broken : {"truncated", "corrupt"}) {
            Button(d, "btNext")->click();
            EXPECT_FALSE(cover->isVisibleTo(d)) << broken;
        }
        Button(d, "btClose")->click();
    });
    window->Action("acBrowseCurrentList")->trigger();
}

} // namespace
