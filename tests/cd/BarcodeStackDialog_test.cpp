// The stack of barcodes from the keyboard alone, and the web dialog telling
// a barcode the collection holds before it asks the web.

#include "cd/BarcodeFixture.h"
#include "cd/fBarcodeStack.h"
#include "cd/fReleaseSearch.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// One code has one release, one has two, one is held by an album and one is never offered, so the
// lookup meets each kind of result.
TEST_F(BarcodeStackDb, TheStackWorksFromTheKeyboardAlone)
{
    const QString one = WithCheckDigit(QStringLiteral("500000000301"));
    const QString held = WithCheckDigit(QStringLiteral("500000000302"));
    const QString two = WithCheckDigit(QStringLiteral("500000000303"));
    const QString unknown = WithCheckDigit(QStringLiteral("500000000304"));
    Offer(1, one, QStringLiteral("One"));
    Offer(2, two, QStringLiteral("Two"));
    Offer(3, two, QStringLiteral("Two, remastered"));
    NewAlbum("Held")->EditCollector().Barcode = held;

    TfmBarcodeStack d(nullptr, root, *Client, Covers());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // Focus is expected to start in the barcode box so a scanner can type at once.
    ASSERT_EQ(QApplication::focusWidget(), d.edBarcodes);
    // Scanned: the digits and Enter, four times; Ctrl+Enter looks them up.
    for (const QString& code : {one, held, two, unknown}) {
        // Keys go to whatever widget has focus, as a real keyboard's would, so each focus move is
        // tested along the way.
        QTest::keyClicks(QApplication::focusWidget(), code);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    // The held code is never searched because the collection answers it; the other three are
    // searched in line order.
    EXPECT_EQ(Searched, (QStringList{one, two, unknown}));
    EXPECT_EQ(d.pnStatus->text(),
              QStringLiteral("4 barcodes: 1 found, 1 with several releases, 1 not found, 1 in your collection."));
    // After the lookup, focus moves to the results so the arrow keys work at once.
    ASSERT_EQ(QApplication::focusWidget(), d.lvResults);
    ASSERT_EQ(d.lvResults->topLevelItemCount(), 4);
    // A barcode with a single release is chosen without asking.
    EXPECT_EQ(d.lvResults->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(d.lvResults->topLevelItem(1)->text(TfmBarcodeStack::ColResult), QStringLiteral("In your collection: Held"));
    QTreeWidgetItem* several = d.lvResults->topLevelItem(2);
    ASSERT_EQ(several->childCount(), 2);
    // Only one is counted: the barcode with two releases waits for a choice and the held one is
    // not chosen.
    EXPECT_EQ(d.btAdd->text(), QStringLiteral("&Add 1 Chosen"));

    // Down to the releases of the third barcode: Space chooses one, and another instead.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Three Down presses from the first row pass the held row and the several row and land on the
    // first release under it.
    ASSERT_EQ(d.lvResults->currentItem(), several->child(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(several->child(0)->checkState(0), Qt::Checked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Choosing the second release unchecks the first, so each barcode adds at most one release.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(several->child(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(several->child(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(d.btAdd->text(), QStringLiteral("&Add 2 Chosen"));

    QTest::keyClick(&d, Qt::Key_A, Qt::AltModifier);  // the button clicks itself a moment later
    // Alt+A only schedules the click, so the test waits up to 5 s for the dialog to be accepted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.result() == QDialog::Accepted; }, 5000));
    ASSERT_EQ(d.Added().size(), 2u);
    EXPECT_EQ(d.Added()[0]->Title, QStringLiteral("One"));
    // The added albums follow the line order, and the third barcode yields the release chosen with
    // Space.
    EXPECT_EQ(d.Added()[1]->Title, QStringLiteral("Two, remastered"));
    EXPECT_EQ(d.Added()[1]->Collector().Barcode, two);
}

TEST_F(BarcodeStackDb, AFileOfBarcodesIsOpenedAndACancelledLookUpGoesOn)
{
    const QString first = WithCheckDigit(QStringLiteral("500000000401"));
    const QString second = WithCheckDigit(QStringLiteral("500000000402"));
    Offer(1, first, QStringLiteral("First"));
    Offer(2, second, QStringLiteral("Second"));
    // Lines end in CR LF, as in a Windows text file.
    Folder.Write(QStringLiteral("shelf.txt"), (first + QStringLiteral("\r\n") + second + QStringLiteral("\r\n")).toUtf8());
    TfmBarcodeStack d(nullptr, root, *Client, Covers());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // Queues the path the open-file prompt returns when Alt+O asks for one.
    ui.QueuePath(Folder.Path(QStringLiteral("shelf.txt")));
    QTest::keyClick(&d, Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d.edBarcodes->toPlainText().isEmpty(); }, 5000));
    // Splitting on LF alone gives the two codes, so no CR is left in the box.
    EXPECT_EQ(d.edBarcodes->toPlainText().split(u'\n', Qt::SkipEmptyParts), (QStringList{first, second}));

    // Cancels while the second search is on its way, leaving the second barcode not looked up.
    OnSearch = [this] {
        if (Searched.size() == 2)
            Client->Cancel();
    };
    QTest::keyClick(&d, Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d.pnStatus->text().isEmpty(); }, 5000));
    EXPECT_EQ(d.pnStatus->text(), QStringLiteral("2 barcodes: 1 found, 1 not looked up. Cancelled: Look Up again goes on "
                                                 "with the 1 left."));
    OnSearch = nullptr;
    QTest::keyClick(&d, Qt::Key_L, Qt::AltModifier);
    // Waits for the third search and for the Cancelled status to go, as its C is the only capital
    // C the status can hold.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Searched.size() == 3 && !d.pnStatus->text().contains(u'C'); }, 5000));
    // Only the second barcode is searched again; the first keeps its answer.
    EXPECT_EQ(Searched, (QStringList{first, second, second}));
    EXPECT_EQ(d.pnStatus->text(), QStringLiteral("2 barcodes: 2 found."));
}

TEST_F(BarcodeStackDb, TheWebDialogTellsAHeldBarcodeBeforeItSearches)
{
    const QString held = WithCheckDigit(QStringLiteral("03600029145"));  // a UPC-A
    TAlbum* album = NewAlbum("Lantern Songs");
    album->Location = QStringLiteral("Shelf 3");
    album->EditCollector().Barcode = held;
    // The server offers the release under the EAN-13, the form typed below, while the album holds
    // the UPC-A.
    Offer(1, u'0' + held, QStringLiteral("Lantern Songs"));
    TfmReleaseSearch d(nullptr, *Client);
    // Without a collection the dialog has nothing to check the barcode against.
    d.Collection = &root;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QString shownAtSearch;
    // Records the label at the moment the server gets the search, proving the answer is shown
    // before the web replies.
    OnSearch = [&] { shownAtSearch = d.laOwned->isVisible() ? d.laOwned->text() : QString(); };
    QTest::keyClicks(d.edSearch, u'0' + held);  // its EAN-13, as a scanner reads it
    QTest::keyClick(d.edSearch, Qt::Key_Return);
    EXPECT_EQ(shownAtSearch, QStringLiteral("In your collection: Lantern Songs, Shelf 3"));
    EXPECT_EQ(d.lvResults->topLevelItemCount(), 1);  // and the web's answer still comes

    d.edSearch->setFocus();
    d.edSearch->selectAll();
    // With the old text selected, the word replaces the barcode.
    QTest::keyClicks(d.edSearch, QStringLiteral("Lantern"));  // no barcode: no answer
    // Even in a catalog number search, a word is no barcode, so the label is hidden.
    d.cbKind->setCurrentIndex(int(ReleaseSearch::TKind::CatalogNumber));
    QTest::keyClick(d.edSearch, Qt::Key_Return);
    EXPECT_FALSE(d.laOwned->isVisible());
}

} // namespace
