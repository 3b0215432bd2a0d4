// Add Album from the Web from the keyboard alone: a barcode typed (as a
// scanner types it) and Enter searches, the arrows choose, Enter adds; the
// chosen row's cover comes as a thumbnail, one row at a time.

#include "cd/ReleaseFixture.h"
#include "cd/fReleaseSearch.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

TEST_F(ReleaseDb, TheDialogSearchesChoosesAndAddsFromTheKeyboard)
{
    Answers[QStringLiteral("/ws/2/release")] = {SearchReply({TwoCdRelease(), VinylRelease()})};
    Answers[ReleasePath(ReleaseLp)] = {ReleaseReply(VinylRelease())};
    for (const QString& mbid : {ReleaseCd, ReleaseLp})
        Answers[QStringLiteral("/caa/release/%1/front-250").arg(mbid)] = {Jpeg()};
    TfmReleaseSearch d(nullptr, *Client);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    ASSERT_EQ(QApplication::focusWidget(), d.edSearch);

    // A barcode that is none is told, and nothing is asked.
    QTest::keyClicks(d.edSearch, QStringLiteral("12ab"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(d.pnStatus->text(), QStringLiteral("A barcode is 6 to 20 digits."));
    EXPECT_TRUE(Server.Requests.isEmpty());

    d.edSearch->clear();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0123456789005"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(d.pnStatus->text(), QStringLiteral("Found 2 releases."));
    ASSERT_EQ(d.lvResults->topLevelItemCount(), 2);
    EXPECT_EQ(d.lvResults->topLevelItem(0)->text(6), QStringLiteral("2xCD"));
    EXPECT_EQ(d.lvResults->topLevelItem(1)->text(0), QStringLiteral("Лесные песни"));
    // The columns are as wide as their texts where the list has room, and
    // together no wider than the list.
    int total = 0;
    for (int c = 0; c < d.lvResults->columnCount(); ++c)
        total += d.lvResults->columnWidth(c);
    EXPECT_LE(total, d.lvResults->viewport()->width() + 1);
    for (int c : {2, 3, 6, 7})  // year, country, format, tracks
        EXPECT_GE(d.lvResults->columnWidth(c), static_cast<QAbstractItemView*>(d.lvResults)->sizeHintForColumn(c)) << c;
    EXPECT_EQ(Server.Requests.last().Query.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded),
              QStringLiteral("barcode:0123456789005"));
    ASSERT_EQ(QApplication::focusWidget(), d.lvResults);
    // The first row's cover, and only its.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d.imCover->pixmap().isNull(); }, 5000));
    EXPECT_EQ(Server.Requests.last().Path, QStringLiteral("/caa/release/%1/front-250").arg(ReleaseCd));
    EXPECT_EQ(Server.Requests.size(), 2);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(d.imCover->pixmap().isNull());  // the other release's cover is not shown
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Release().Head.Id, ReleaseLp);
    EXPECT_EQ(d.Release().Media.size(), 1u);
}

TEST_F(ReleaseDb, TheDialogTellsNoResultsAndAFailedSearchAndSearchesByArtistAndTitle)
{
    TfmReleaseSearch d(nullptr, *Client);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_FALSE(d.edTitle->isVisible());
    d.cbKind->setFocus();
    QTest::keyClick(d.cbKind, Qt::Key_Down);
    QTest::keyClick(d.cbKind, Qt::Key_Down);
    EXPECT_TRUE(d.edTitle->isVisible());
    Answers[QStringLiteral("/ws/2/release")] = {SearchReply({})};
    QTest::keyClicks(d.edSearch, QStringLiteral("Mara Hollow"));
    QTest::keyClicks(d.edTitle, QStringLiteral("Nothing Like It"));
    QTest::keyClick(d.edTitle, Qt::Key_Return);
    EXPECT_EQ(Server.Requests.last().Query.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded),
              QStringLiteral("artist:\"Mara Hollow\" AND release:\"Nothing Like It\""));
    EXPECT_EQ(d.pnStatus->text(), QStringLiteral("No release found."));
    EXPECT_EQ(QApplication::focusWidget(), d.edSearch);
    EXPECT_FALSE(d.btAdd->isEnabled());

    Answers[QStringLiteral("/ws/2/release")] = {"{\"releases\": [", 200};
    d.btSearch->click();
    EXPECT_TRUE(d.pnStatus->text().contains(QStringLiteral("no JSON object"))) << d.pnStatus->text().toStdString();
    EXPECT_EQ(d.lvResults->topLevelItemCount(), 0);
    EXPECT_NE(d.result(), QDialog::Accepted);
}
