// "Do I own this?" by barcode, and a stack of barcodes looked up against a
// MusicBrainz-like server on 127.0.0.1 and added in one go.

#include "cd/BarcodeFixture.h"
#include "cd/cBarcodeLookup.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

TEST_F(MusicFixture, ABarcodeIsAnsweredFromTheCollectionByItsDigits)
{
    // 75000000090 gets check digit 5, giving 750000000905.
    const QString upc = WithCheckDigit(QStringLiteral("75000000090"));  // UPC-A
    TAlbum* held = NewAlbum("Lantern Songs");
    held->Location = QStringLiteral("Shelf 3");
    // Stored as 7-50000 000905, so a match must compare the digits alone, ignoring the hyphen and
    // the space.
    held->EditCollector().Barcode = upc.left(1) + u'-' + upc.mid(1, 5) + u' ' + upc.mid(6);
    TAlbum* wanted = NewAlbum("Night Ferry");
    wanted->InCollection = false;
    wanted->EditCollector().Barcode = WithCheckDigit(QStringLiteral("500000000001"));
    const QString right = WithCheckDigit(QStringLiteral("500000000002"));
    // right gets check digit 9, so wrong ends in (9 + 1) % 10 = 0, and the expected message gives
    // 9 as the right digit.
    const QString wrong = right.chopped(1) + QString::number((right.right(1).toInt() + 1) % 10);

    const struct
    {
        QString Text;
        QString Answer;
    } cases[] = {
        {u'0' + upc, QStringLiteral("In your collection: Lantern Songs, Shelf 3")},  // the EAN-13 of the UPC-A
        {upc, QStringLiteral("In your collection: Lantern Songs, Shelf 3")},
        {wanted->Collector().Barcode, QStringLiteral("On your wanted list: Night Ferry")},
        {WithCheckDigit(QStringLiteral("500000000003")), QStringLiteral("Not in your collection.")},
        {wrong, QStringLiteral("Not in your collection. The check digit of this EAN-13 is wrong (it should be %1).")
                    .arg(right.right(1))},
        {QStringLiteral("Lantern"), QString()},  // no barcode: no answer
        {QStringLiteral("12345"), QString()},
    };
    // Each failure prints the text of its case.
    for (const auto& c : cases)
        EXPECT_EQ(OwnedMessage(root, c.Text), c.Answer) << c.Text.toStdString();
    // Held and wanted at once: held wins.
    TAlbum* copy = NewAlbum("Night Ferry (second copy)");
    // A held album with the wanted album's barcode.
    copy->EditCollector().Barcode = wanted->Collector().Barcode;
    // The answer names the held copy, not the wanted album.
    EXPECT_EQ(OwnedMessage(root, wanted->Collector().Barcode),
              QStringLiteral("In your collection: Night Ferry (second copy)"));
}

TEST(BarcodeStackText, LinesAreBarcodesOnceEachBoundedInNumberAndLength)
{
    TBarcodeStack stack;
    const QString ean = WithCheckDigit(QStringLiteral("012345678901"));
    // The lines: the EAN-13 padded with spaces and ending in CR, an empty line, its UPC-A without
    // the leading 0, a word, a spaced code, and the EAN-13 again.
    stack.SetText(QStringLiteral("  %1  \r\n\n%2\nnot a code\n5 012345 67890\n%1\n").arg(ean, ean.mid(1)));
    const std::vector<TStackEntry>& e = stack.Entries();
    // Three entries: empty lines give none, and the three forms of one code fold into a single
    // entry.
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].Text, ean);
    EXPECT_EQ(e[0].Count, 3);  // twice as the EAN-13 and once as its UPC-A
    EXPECT_EQ(e[0].Check.Kind, QStringLiteral("EAN-13"));
    EXPECT_EQ(e[1].Result, TStackResult::NotABarcode);
    // 501234567890 has the valid UPC-A check digit 0, so it waits for lookup.
    EXPECT_EQ(e[2].Digits, QStringLiteral("501234567890"));
    EXPECT_EQ(e[2].Result, TStackResult::Waiting);
    // The query names both the 13-digit and the 12-digit form, so a release stored under either is
    // found.
    EXPECT_EQ(TBarcodeStack::QueryOf(e[0]), QStringLiteral("barcode:%1 OR barcode:%2").arg(ean, ean.mid(1)));

    QString many;
    for (int i = 0; i < BarcodeStack::MaxLines + 5; ++i)
        many += WithCheckDigit(QStringLiteral("5%1").arg(i, 11, 10, QLatin1Char('0'))) + u'\n';
    many += QString(100000, u'7');
    stack.SetText(many);
    EXPECT_EQ(int(stack.Entries().size()), BarcodeStack::MaxLines);
    // The five codes past MaxLines and the 100000-digit line make 6 left out.
    EXPECT_EQ(stack.LeftOut(), 6);

    // A file's bytes: UTF-8 with or without its mark, else Windows-1252; NUL bytes dropped.
    EXPECT_EQ(BarcodeStack::TextOfBytes("\xEF\xBB\xBF" "123\n\xC3\xA9"), QStringLiteral("123\né"));
    // A lone E9 is not valid UTF-8, so the bytes are read as Windows-1252, where it is é; the NUL
    // between 12 and 3 is dropped.
    EXPECT_EQ(BarcodeStack::TextOfBytes(QByteArray("12\0003\n\xE9", 6)), QStringLiteral("123\né"));
    QTemporaryDir dir;
    QFile big(dir.filePath(QStringLiteral("big.txt")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // A single byte past MaxFileSize is enough for ReadFile to refuse with a size error.
    big.write(QByteArray(BarcodeStack::MaxFileSize + 1, '1'));
    big.close();
    QString text, error;
    EXPECT_FALSE(BarcodeStack::ReadFile(big.fileName(), text, error));
    EXPECT_TRUE(error.contains(QStringLiteral("larger than"))) << error.toStdString();
    EXPECT_FALSE(BarcodeStack::ReadFile(dir.filePath(QStringLiteral("missing.txt")), text, error));
}

TEST_F(BarcodeStackDb, AStackOfThirtyIsLookedUpAnsweredChosenAndAdded)
{
    // 30 barcodes: one unknown, one held already (as a UPC-A with hyphens), one
    // of two releases, one with a wrong check digit; the rest one release each.
    QStringList codes;
    // Codes 500000000100 to 500000000129, each with its check digit.
    for (int i = 0; i < 30; ++i)
        codes << WithCheckDigit(QStringLiteral("5000000001%1").arg(i, 2, 10, QLatin1Char('0')));
    const QString upc = WithCheckDigit(QStringLiteral("75000000090"));
    // Entry 9 becomes the EAN-13 of the UPC-A held below, and entry 20 gets a wrong check digit.
    codes[9] = u'0' + upc;
    codes[20] = codes[20].chopped(1) + QString::number((codes[20].right(1).toInt() + 1) % 10);
    // Entry 5 is never offered, so it is not found; entry 9 is not offered because the collection
    // answers it.
    for (int i = 0; i < 30; ++i)
        if (i != 5 && i != 9)
            Offer(i, codes[i], QStringLiteral("Album %1").arg(i));
    // A second release under entry 14's code makes it the several case.
    Offer(100, codes[14], QStringLiteral("Album 14, the reissue"));
    TAlbum* held = NewAlbum("Held");
    held->EditCollector().Barcode = upc.left(1) + u'-' + upc.mid(1, 5) + u'-' + upc.mid(6);
    // Gives the held album an index and advances the counter, so the 27 added albums are numbered
    // after it, 2 to 28.
    root.Albums()->AssignNextIndex(*held);
    root.AdvanceIndex();

    TBarcodeStack stack;
    stack.SetText(codes.join(u'\n'));
    stack.CheckCollection(root);
    int lastPosition = 0;
    QStringList messages;
    // Messages and progress positions are captured to check what the client reports.
    Client->OnMessage = [&](TProcess&, const QString& text) { messages << text; };
    Client->OnProgress = [&](TProcess& p, int) { lastPosition = p.Position(); };
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(stack.LookUp(*Client));
    EXPECT_LT(clock.elapsed(), 15000);
    // The held one is answered by the collection: 29 searches, one a barcode.
    EXPECT_EQ(Searched.size(), 29);
    EXPECT_FALSE(Searched.contains(codes[9]));
    EXPECT_FALSE(Searched.contains(upc));
    // The progress maximum counts only the 29 searches, not the 30 lines.
    EXPECT_EQ(Client->Max, 29);
    EXPECT_EQ(lastPosition, 29);
    EXPECT_TRUE(messages.contains(QStringLiteral("Looking up 29 of 29: %1").arg(codes[29])));

    const std::vector<TStackEntry>& e = stack.Entries();
    ASSERT_EQ(e.size(), 30u);
    EXPECT_EQ(e[5].Result, TStackResult::None);
    EXPECT_EQ(e[5].ResultText(), QStringLiteral("No release found"));
    EXPECT_EQ(e[9].Result, TStackResult::Owned);
    EXPECT_EQ(e[9].ResultText(), QStringLiteral("In your collection: Held"));
    EXPECT_EQ(e[14].Result, TStackResult::Several);
    EXPECT_EQ(e[14].Releases.size(), 2u);
    EXPECT_EQ(e[14].Chosen, -1);  // the user chooses
    EXPECT_EQ(e[20].Result, TStackResult::Found);
    // A wrong check digit does not stop the search; the entry is found and carries a warning.
    EXPECT_TRUE(e[20].Warning().startsWith(QStringLiteral("The check digit of this EAN-13 is wrong")));
    EXPECT_EQ(e[0].Result, TStackResult::Found);
    EXPECT_EQ(e[0].Chosen, 0);
    EXPECT_EQ(e[0].ResultText(), QStringLiteral("Found: Album 0 / Mara Hollow (2001, GB, CD)"));
    // 27 found is 30 lines minus the several, the not found and the held.
    EXPECT_EQ(stack.Summary(),
              QStringLiteral("30 barcodes: 27 found, 1 with several releases, 1 not found, 1 in your collection"));

    stack.Entries()[14].Chosen = 1;  // the reissue
    stack.Entries()[3].Chosen = -1;  // left out
    // 27 found, minus entry 3 left out, plus entry 14 now chosen, gives 27.
    EXPECT_EQ(stack.ChosenCount(), 27);
    std::vector<TAlbum*> added;
    QStringList warnings;
    QString error;
    ASSERT_TRUE(stack.AddChosen(root, *Client, Covers(), added, warnings, error)) << error.toStdString();
    ASSERT_EQ(added.size(), 27u);
    // 28 albums: the 27 added plus the held one.
    EXPECT_EQ(root.Albums()->Count(), 28);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    QStringList titles;
    for (const TAlbum* a : added)
        titles << a->Title;
    EXPECT_TRUE(titles.contains(QStringLiteral("Album 14, the reissue")));
    EXPECT_FALSE(titles.contains(QStringLiteral("Album 14")));
    EXPECT_FALSE(titles.contains(QStringLiteral("Album 3")));
    // Each added album keeps its barcode, a disc of the release and the next index.
    EXPECT_EQ(added.front()->Collector().Barcode, codes[0]);
    EXPECT_EQ(added.front()->Index, 2);
    EXPECT_EQ(added.back()->Index, 28);
    EXPECT_EQ(added.front()->DiscCount(), 1);
    // The disc has the two tracks of the offered medium.
    EXPECT_EQ(added.front()->Disc(0)->Tracks.size(), 2u);
    // Scanned again, the stack is held now.
    stack.SetText(codes.join(u'\n'));
    stack.CheckCollection(root);
    // On rescan every added code is held, leaving only entry 5 and entry 3 waiting.
    EXPECT_EQ(stack.WaitingCount(), 2);  // the unknown and the one left out
}

TEST_F(BarcodeStackDb, ACancelledLookUpGoesOnWhereItStoppedAndAFailedReadAddsNothing)
{
    QStringList codes;
    for (int i = 0; i < 5; ++i) {
        codes << WithCheckDigit(QStringLiteral("50000000020%1").arg(i));
        Offer(i, codes.back(), QStringLiteral("Album %1").arg(i));
    }
    TBarcodeStack stack;
    stack.SetText(codes.join(u'\n'));
    stack.CheckCollection(root);
    // Cancels from inside the third search, so that search's answer is not kept.
    OnSearch = [this] {
        if (Searched.size() == 3)
            Client->Cancel();  // the user, while the third search is on its way
    };
    EXPECT_FALSE(stack.LookUp(*Client));
    // Entries 2 to 4 still wait, because the third was in flight when the lookup was cancelled.
    EXPECT_EQ(stack.WaitingCount(), 3);
    EXPECT_EQ(stack.Entries()[1].Result, TStackResult::Found);
    OnSearch = nullptr;
    Searched.clear();
    ASSERT_TRUE(stack.LookUp(*Client));
    // The second LookUp resumes at entry 2; entries 0 and 1 keep their answers.
    EXPECT_EQ(Searched, codes.mid(2));
    EXPECT_EQ(stack.ChosenCount(), 5);

    // The fourth release cannot be read: nothing is added, and the reason is told.
    TBarcodeAnswers::Answers.remove(ReleasePath(MbidOf(3)));
    std::vector<TAlbum*> added;
    QStringList warnings;
    QString error;
    EXPECT_FALSE(stack.AddChosen(root, *Client, Covers(), added, warnings, error));
    EXPECT_TRUE(added.empty());
    // Entries 0 to 2 could be read, yet the collection stays empty: adding is all or nothing.
    EXPECT_EQ(root.Albums()->Count(), 0);
    // The error names the barcode whose release failed.
    EXPECT_TRUE(error.startsWith(QStringLiteral("The release of %1 could not be read").arg(codes[3])))
        << error.toStdString();
}

TEST_F(ReleaseDb, AReleaseOfABarcodeTheCollectionHoldsIsAddedWithAWarning)
{
    Answers[ReleasePath(ReleaseCd)] = {ReleaseReply(TwoCdRelease())};
    TAlbum* held = NewAlbum("Lantern Songs (first pressing)");
    // The UPC-A differs from the release's EAN-13 only by the leading 0, so the check matches by
    // digits.
    held->EditCollector().Barcode = QStringLiteral("123456789005");  // the UPC-A of the release's EAN-13
    TRelease release;
    ASSERT_TRUE(Client->Fetch(ReleaseCd, release, false));
    // The album is still added; the duplicate only brings a message, which shows the 13-digit
    // form.
    TAlbum* album = AddRelease(root, release, Covers());
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("The barcode 0123456789005 is already in the collection: "
                                                        "Lantern Songs (first pressing)")});
}

} // namespace
