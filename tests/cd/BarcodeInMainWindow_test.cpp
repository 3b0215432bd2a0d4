// Barcodes in the main window: the quick search box answers a scanned
// barcode at once, and a stack of barcodes is added as one step to undo.

#include "cd/BarcodeFixture.h"
#include "cd/fBarcodeStack.h"
#include "editors/ModalDialog.h"
#include "explorer/MainWindowFixture.h"
#include "explorer/cExplorerCommands.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {

struct BarcodeInMainWindow : TMainWindowBase, TBarcodeAnswers
{
    TCddbTestServer server;

    BarcodeInMainWindow()
    {
        // Points the stored settings at the test server, with the path stripped from its URL,
        // before any test body shows the window.
        ReleaseDb::WriteSettings(store, QUrl(server.Url()).adjusted(QUrl::RemovePath).toString());
        // The handler captures this, so the server's replies follow whatever the test offers after
        // the fixture is built.
        server.Handler = [this](const TCddbRequest& r) { return Answer(r); };
    }
    // Counts the albums in the main list, which the stack test compares before and after adding.
    int AlbumsShown() const { return window->Root()->MainList->Count(); }
};

TEST_F(BarcodeInMainWindow, TheQuickSearchBoxAnswersAScannedBarcodeAtOnce)
{
    // 03600029145 gets check digit 2, giving the UPC-A 036000291452; with a leading 0 it is the
    // EAN-13 0036000291452, whose check digit is the same because the extra 0 adds nothing to the
    // sum.
    const QString upc = WithCheckDigit(QStringLiteral("03600029145"));
    disraeli->Location = QStringLiteral("Shelf 2");
    disraeli->EditCollector().Barcode = upc;
    const QString wantedCode = WithCheckDigit(QStringLiteral("500000000501"));
    arrival->InCollection = false;
    arrival->EditCollector().Barcode = wantedCode;
    ShowWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Ctrl+F is expected to move focus to the quick search box, which is then picked up as the
    // focus widget.
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);

    // The album stores the 12-digit form, so a match here shows the lookup ignores the leading
    // zero a scanner adds.
    QTest::keyClicks(box, u'0' + upc);  // the EAN-13 a scanner reads of the UPC-A
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("In your collection: %1, Shelf 2").arg(disraeli->GetCaption()));
    EXPECT_EQ(window->View().CurrentList.size(), 1u);  // the list shows it
    // Left selected, the next keyClicks overwrite the code instead of appending to it, which the
    // wanted-list scan below relies on.
    EXPECT_EQ(box->selectedText(), u'0' + upc);       // the next scan replaces it

    QTest::keyClicks(box, wantedCode);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("On your wanted list: %1").arg(arrival->GetCaption()));
    QTest::keyClicks(box, QStringLiteral("cream"));  // words are no barcode: the search alone
    QTest::keyClick(box, Qt::Key_Return);
    // The box holding exactly cream shows the wanted code was replaced in turn and that plain
    // words stay as a search.
    EXPECT_EQ(box->text(), QStringLiteral("cream"));
}

TEST_F(BarcodeInMainWindow, AStackOfBarcodesIsAddedAsOneStepToUndo)
{
    const QString first = WithCheckDigit(QStringLiteral("500000000601"));
    const QString second = WithCheckDigit(QStringLiteral("500000000602"));
    Offer(1, first, QStringLiteral("Harbour Lights"));
    Offer(2, second, QStringLiteral("Night Ferry"));
    ShowWindow();
    const int before = AlbumsShown();
    // Sets what to do once the barcode stack dialog runs modally; the trigger below opens it and
    // returns only after this body closes it.
    WhenModal<TfmBarcodeStack>([&](TfmBarcodeStack* d) {
        // A 10 ms interval keeps the two lookups quick.
        d->Client().Control().MusicBrainzIntervalMs = 10;
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        d->edBarcodes->setPlainText(first + u'\n' + second);
        QTest::keyClick(d, Qt::Key_L, Qt::AltModifier);  // buttons click themselves a moment later
        // Allows up to 10 s for both lookups; on failure the status text and the searched codes
        // are printed.
        ASSERT_TRUE(QTest::qWaitFor([d] { return d->btAdd->isEnabled(); }, 10000))
            << d->pnStatus->text().toStdString() << Searched.join(u' ').toStdString();
        QTest::keyClick(d, Qt::Key_A, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([d] { return !d->isVisible(); }, 10000));
    });
    window->Action(QStringLiteral("acAddAlbumsByBarcodes"))->trigger();
    ASSERT_EQ(AlbumsShown(), before + 2);
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("2 albums added to the collection and saved."));
    // Loading the file again shows both albums were saved, and the second barcode's album comes
    // last, in the order of the lines.
    TMusicRoot saved;
    saved.LoadFromFile(path);
    EXPECT_EQ(saved.MainList->Count(), before + 2);
    EXPECT_EQ(saved.Album(before + 1)->Collector().Barcode, second);

    EXPECT_TRUE(window->Commands().UndoCaption().contains(QStringLiteral("Add 2 Albums by Barcode")))
        << window->Commands().UndoCaption().toStdString();
    // A single Undo removes both albums and leaves nothing more to undo, so the adding was one
    // step.
    ASSERT_TRUE(window->Commands().Undo());
    EXPECT_EQ(AlbumsShown(), before);
    EXPECT_FALSE(window->Commands().CanUndo());
}

} // namespace
