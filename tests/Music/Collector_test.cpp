// The collector's values of albums: the file (round trip, the bytes of a file
// without them, what an earlier version reads), the status that follows the
// In Collection flag, barcodes, loans and "do I own this?".

#include "MusicFixture.h"
#include "Music/cCollectorDesk.h"
#include "Shared/cCryptStream.h"
#include "support/TestSupport.h"

#include <QBuffer>

using namespace MusicField;

namespace {

struct Collector : MusicFixture
{
    QByteArray Save(const TMusicRoot& r) const
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        TCryptWriter writer(buffer);
        r.SaveToStream(writer);
        writer.Flush();
        return buffer.data();
    }
    TLookupItem* StatusOf(TAlbumStatus kind) const { return root.StatusList()->KindItem(kind); }
    // Every collector field of an album as text, by field name.
    QStringList Values(const TAlbum& a) const
    {
        QStringList v;
        for (int id = Barcode; id <= ReleaseDetails; ++id)
            v << F(id).Name + u'=' + a.GetValueAsString(F(id));
        v << QStringLiteral("In Collection=") + a.GetValueAsString(F(InCollection));
        return v;
    }
    // Two albums with every collector value, one wanted, one plain.
    void BuildCollection()
    {
        TAlbum* a = NewAlbum("Harbour Lights");
        a->Artist = Named(Artist, "The Lanterns");
        TCollectorValues& c = a->EditCollector();
        c.Barcode = QStringLiteral("4006381333931");
        c.LoanedTo = Named(LoanedTo, "Anna Berg");
        c.LoanedOn = DaysOfDate(QDate(2026, 11, 1));
        c.Due = DaysOfDate(QDate(2026, 11, 29));
        c.MediaCondition = List(MediaCondition).FindByName(QStringLiteral("Very Good Plus (VG+)"));
        c.SleeveCondition = List(SleeveCondition).FindByName(QStringLiteral("Generic"));
        c.Value = 245000;
        c.ValuedOn = DaysOfDate(QDate(2026, 10, 3));
        c.ReleaseDetails = QStringLiteral("UK, RE, RM, 180 g, Red \u00e9dition \u65e5\u672c");
        a->SetStatus(StatusOf(TAlbumStatus::ForSale));
        TAlbum* w = NewAlbum("Wishlist");
        w->SetStatus(StatusOf(TAlbumStatus::OnOrder));
        NewAlbum("Plain")->InCollection = false;
        // The user's own name for a status travels with the file.
        TLookupItem* gone = StatusOf(TAlbumStatus::Gone);
        gone->Name = QStringLiteral("Sold");
        root.StatusList()->ItemChanged(gone);
    }
};

// The offset just after the counters, where earlier versions stop reading.
qsizetype EndOfCounters(const QByteArray& bytes)
{
    const qsizetype at = bytes.lastIndexOf(QByteArray("\x06\x0A" "Extensions"));
    return at < 0 ? bytes.size() : at;
}

} // namespace

TEST_F(Collector, EveryValueRoundTripsExactlyAndTheStatusNamesTravel)
{
    BuildCollection();
    const QByteArray first = Save(root);
    QStringList before;
    for (int i = 0; i < 3; ++i)
        before << Values(*root.Album(i));

    TMusicRoot other;
    other.LoadFromBytes(first);
    QStringList after;
    for (int i = 0; i < 3; ++i)
        after << Values(*other.Album(i));
    EXPECT_EQ(after, before);
    EXPECT_TRUE(after.contains(QStringLiteral("Status=For sale")));
    EXPECT_TRUE(after.contains(QStringLiteral("Status=On order")));
    EXPECT_TRUE(after.contains(QStringLiteral("Status=Wanted")));
    EXPECT_EQ(other.Album(0)->Collector().Value, 245000);
    EXPECT_EQ(other.StatusList()->KindItem(TAlbumStatus::Gone)->Name, QStringLiteral("Sold"));
    EXPECT_EQ(other.Album(0)->Collector().ReleaseDetails, root.Album(0)->Collector().ReleaseDetails);
    EXPECT_EQ(Save(other), first);  // a fixed point
}

TEST_F(Collector, AFileWithoutThemEndsWithTheCountersAndOldFlagsBecomeStatuses)
{
    NewAlbum("Owned");
    NewAlbum("Not owned")->InCollection = false;
    // Looking at the statuses stores nothing.
    EXPECT_EQ(root.Album(0)->GetValueAsString(F(Status)), QStringLiteral("In collection"));
    const QByteArray bytes = Save(root);
    EXPECT_EQ(EndOfCounters(bytes), bytes.size());
    // No identifier was drawn for the new lists' entries (the counter is as before).
    for (int id : TMusicRoot::CollectorLookupFieldIDs())
        for (int i = 0; i < List(id).Count(); ++i)
            EXPECT_EQ(List(id).Lookup(i)->ID, -1);

    TMusicRoot other;
    other.LoadFromBytes(bytes);
    EXPECT_EQ(other.Album(0)->GetValueAsString(F(Status)), QStringLiteral("In collection"));
    EXPECT_EQ(other.Album(1)->GetValueAsString(F(Status)), QStringLiteral("Wanted"));
    EXPECT_EQ(Save(other), bytes);
}

TEST_F(Collector, AnEarlierVersionReadsTheFileUpToTheCountersWithTheFlagRight)
{
    BuildCollection();
    const QByteArray bytes = Save(root);
    const qsizetype end = EndOfCounters(bytes);
    ASSERT_LT(end, bytes.size());
    // What an earlier version reads: everything before the extension block,
    // a complete file of the old layout.
    TMusicRoot old;
    old.LoadFromBytes(bytes.left(end));
    ASSERT_EQ(old.MainList->Count(), 3);
    EXPECT_TRUE(old.Album(0)->InCollection);    // for sale: still in the collection
    EXPECT_FALSE(old.Album(1)->InCollection);   // on order
    EXPECT_EQ(old.Album(0)->Artist->Name, QStringLiteral("The Lanterns"));
    EXPECT_TRUE(old.Album(0)->Collector().IsEmpty());
    // Bytes after the counters that are no extension block are ignored, as before.
    TMusicRoot padded;
    padded.LoadFromBytes(bytes.left(end) + QByteArray(16, '\0'));
    EXPECT_EQ(padded.MainList->Count(), 3);
}

TEST_F(Collector, LaterSectionsAndValuesAreSkippedAndBrokenBlocksRefused)
{
    BuildCollection();
    const QByteArray bytes = Save(root);
    const qsizetype end = EndOfCounters(bytes);
    const QByteArray head = bytes.left(end) + QByteArray("\x06\x0A" "Extensions") + Bytes({0x01});
    // A section of a later version, an album entry with an unknown field and
    // one for an album the file does not have.
    const QByteArray later = head + Bytes({0x01, 0x02, 0x63, 0x06, 0x01, 0x41, 0x01, 0x02, 0x07, 0x00, 0x00}) +
                             Bytes({0x01, 0x02, 0x02,  // album values
                                    0x01, 0x02, 0x01, 0x02, 0x70, 0x01, 0x02, 0x05, 0x00, 0x02, 0x3B, 0x06, 0x01,
                                    0x4E ^ 0xE3, 0x00,  // album 1: field 112 (a list), barcode "N"
                                    0x01, 0x02, 0x09, 0x02, 0x3B, 0x06, 0x00, 0x00,  // album 9 does not exist
                                    0x00}) +
                             Bytes({0x00});
    TMusicRoot other;
    other.LoadFromBytes(later);
    EXPECT_EQ(other.Album(1)->Collector().Barcode, QStringLiteral("N"));
    EXPECT_TRUE(other.Album(0)->Collector().IsEmpty());

    const QList<QByteArray> brokenBlocks = {head, head + Bytes({0x01, 0x02, 0x02, 0x01, 0x02, 0x00, 0x02, 0x3B, 0x02}),
                                            head + Bytes({0x01, 0x06})};
    for (const QByteArray& broken : brokenBlocks) {
        TMusicRoot r;
        EXPECT_THROW(r.LoadFromBytes(broken), EData);
        EXPECT_EQ(r.MainList->Count(), 0);
    }
}

TEST_F(Collector, TheInCollectionFlagFollowsTheStatus)
{
    TAlbum* a = NewAlbum("A");
    const struct
    {
        TAlbumStatus Status;
        bool Flag;
    } rows[] = {{TAlbumStatus::Wanted, false}, {TAlbumStatus::ForSale, true}, {TAlbumStatus::Gone, false},
                {TAlbumStatus::OnOrder, false}, {TAlbumStatus::InCollection, true}};
    for (const auto& r : rows) {
        a->SetValueAsLookupItem(F(Status), StatusOf(r.Status), 0, nullptr);
        EXPECT_EQ(a->InCollection, r.Flag) << TStatusLookupList::DefaultName(r.Status).toStdString();
        EXPECT_EQ(a->GetStatus(), StatusOf(r.Status));
    }
    EXPECT_TRUE(a->Collector().IsEmpty());  // the flag's own status is not kept twice
    a->SetStatus(StatusOf(TAlbumStatus::ForSale));
    a->InCollection = false;  // set on its own, as older code does
    EXPECT_EQ(a->GetStatus(), StatusOf(TAlbumStatus::Wanted));
    a->SetStatus(StatusOf(TAlbumStatus::Gone));
    a->SetInCollection(true);
    EXPECT_EQ(a->GetStatus(), StatusOf(TAlbumStatus::InCollection));
    // An entry the user added counts as not in the collection.
    a->SetStatus(Named(Status, "Borrowed from the library"));
    EXPECT_FALSE(a->InCollection);
    EXPECT_EQ(a->GetValueAsString(F(Status)), QStringLiteral("Borrowed from the library"));
    // Tracks answer their album's values.
    TDisc* d = AddChild<TDisc>(a, "Disc");
    EXPECT_EQ(d->GetValueAsString(F(Status)), QStringLiteral("Borrowed from the library"));
}

TEST_F(Collector, BarcodeCheckDigits)
{
    const struct
    {
        const char* Text;
        TBarcodeCheck Check;
        const char* Kind;
        int Expected;
    } rows[] = {
        {"4006381333931", TBarcodeCheck::Valid, "EAN-13", -1},
        {"978-0-306-40615-7", TBarcodeCheck::Valid, "EAN-13", -1},
        {"4006381333932", TBarcodeCheck::WrongCheckDigit, "EAN-13", 1},
        {"036000291452", TBarcodeCheck::Valid, "UPC-A", -1},
        {"0 36000 29145 3", TBarcodeCheck::WrongCheckDigit, "UPC-A", 2},
        {"96385074", TBarcodeCheck::Valid, "EAN-8", -1},
        {"96385075", TBarcodeCheck::WrongCheckDigit, "EAN-8", 4},
        {"04252614", TBarcodeCheck::Valid, "UPC-E", -1},
        {"01234505", TBarcodeCheck::Valid, "UPC-E", -1},
        {"04252615", TBarcodeCheck::WrongCheckDigit, "UPC-E", 4},
        {"", TBarcodeCheck::NotABarcode, "", -1},
        {"12345", TBarcodeCheck::NotABarcode, "", -1},
        {"40063813339X1", TBarcodeCheck::NotABarcode, "", -1},
        {"CAT-123", TBarcodeCheck::NotABarcode, "", -1},
    };
    for (const auto& r : rows) {
        const TBarcodeResult got = CheckBarcode(QString::fromLatin1(r.Text));
        SCOPED_TRACE(r.Text);
        EXPECT_EQ(got.Check, r.Check);
        EXPECT_EQ(got.Kind, QString::fromLatin1(r.Kind));
        EXPECT_EQ(got.Expected, r.Expected);
    }
    // UPC-A, its EAN-13 form and UPC-E compare as the same code.
    EXPECT_EQ(BarcodeKey(QStringLiteral("036000291452")), BarcodeKey(QStringLiteral("0036000291452")));
    EXPECT_EQ(BarcodeKey(QStringLiteral("04252614")), BarcodeKey(QStringLiteral("042100005264")));
}

TEST_F(Collector, LendReturnAndTheLoansListWithAClockThatIsSet)
{
    TAlbum* a = NewAlbum("A");
    TAlbum* b = NewAlbum("B");
    TAlbum* c = NewAlbum("C");
    LendAlbum(root, *a, QStringLiteral("Anna Berg"), QDate(2026, 11, 1), QDate(2026, 11, 29));
    LendAlbum(root, *b, QStringLiteral("anna berg"), QDate(2026, 11, 20), QDate(2026, 12, 18));
    LendAlbum(root, *c, QStringLiteral("Tom"), QDate(2026, 11, 2), QDate(2026, 11, 10));
    EXPECT_EQ(List(LoanedTo).Count(), 2);  // the same person, whatever the case
    EXPECT_EQ(b->GetValueAsString(F(LoanedTo)), QStringLiteral("Anna Berg"));

    const QDate today(2026, 11, 29);
    EXPECT_FALSE(a->IsOverdue(DaysOfDate(today)));  // due today: not yet overdue
    EXPECT_TRUE(a->IsOverdue(DaysOfDate(today.addDays(1))));
    EXPECT_EQ(Loans(root, today, false), (std::vector<TAlbum*>{c, a, b}));
    EXPECT_EQ(Loans(root, today, true), (std::vector<TAlbum*>{c}));
    EXPECT_EQ(Loans(root, today.addDays(1), false), (std::vector<TAlbum*>{c, a, b}));
    EXPECT_EQ(Loans(root, today.addDays(1), true), (std::vector<TAlbum*>{c, a}));

    EXPECT_TRUE(ReturnAlbum(*c));
    EXPECT_FALSE(ReturnAlbum(*c));
    EXPECT_TRUE(c->Collector().IsEmpty());
    EXPECT_EQ(Loans(root, today.addDays(1), true), (std::vector<TAlbum*>{a}));
}

TEST_F(Collector, DoIOwnThisByBarcode)
{
    TAlbum* owned = NewAlbum("Owned");
    owned->EditCollector().Barcode = QStringLiteral("036000291452");
    TAlbum* wanted = NewAlbum("Wanted");
    wanted->EditCollector().Barcode = QStringLiteral("4006381333931");
    wanted->SetStatus(StatusOf(TAlbumStatus::Wanted));
    TAlbum* gone = NewAlbum("Gone");
    gone->EditCollector().Barcode = QStringLiteral("9780306406157");
    gone->SetStatus(StatusOf(TAlbumStatus::Gone));

    TOwnedResult r = FindByBarcode(root, QStringLiteral("0036000291452"));  // as EAN-13
    EXPECT_EQ(r.Answer, TOwnedAnswer::Owned);
    EXPECT_EQ(r.Albums, (std::vector<TAlbum*>{owned}));
    EXPECT_EQ(FindByBarcode(root, QStringLiteral("4006381333931")).Answer, TOwnedAnswer::Wanted);
    r = FindByBarcode(root, QStringLiteral("9780306406157"));
    EXPECT_EQ(r.Answer, TOwnedAnswer::None);
    EXPECT_EQ(r.Albums.size(), 1u);  // gone, but shown
    EXPECT_TRUE(FindByBarcode(root, QStringLiteral("96385074")).Albums.empty());
    // A second album of a barcode is the duplicate to warn about.
    EXPECT_EQ(AlbumsWithBarcode(root, QStringLiteral("036000291452"), owned).size(), 0u);
    EXPECT_EQ(AlbumsWithBarcode(root, QStringLiteral("036000291452"), wanted).size(), 1u);
}

TEST_F(Collector, MergingAFileKeepsTheValuesOnThisCollectionsEntries)
{
    BuildCollection();
    TTempFolder dir;
    const QString path = dir.Path(QStringLiteral("other.mua"));
    ASSERT_TRUE(root.SaveToFile(path));
    TMusicRoot mine;
    auto* own = static_cast<TAlbum*>(mine.MainList->AddNew());
    own->Title = QStringLiteral("Mine");
    own->EditCollector().LoanedTo = mine.LookupListByID(LoanedTo)->FindOrAdd(QStringLiteral("Anna Berg"));
    ASSERT_TRUE(mine.MergeFile(path));
    ASSERT_EQ(mine.MainList->Count(), 4);
    const TAlbum* merged = mine.Album(1);
    // Every value points into this collection's lists: the other collection is gone.
    EXPECT_EQ(merged->Collector().LoanedTo, own->Collector().LoanedTo);
    EXPECT_EQ(merged->GetStatus(), mine.StatusList()->KindItem(TAlbumStatus::ForSale));
    EXPECT_EQ(mine.LookupListByID(MediaCondition)->IndexOf(merged->Collector().MediaCondition) >= 0, true);
    EXPECT_EQ(mine.Album(2)->GetValueAsString(F(Status)), QStringLiteral("On order"));
    // The renamed status of the other file arrives as an entry of its own.
    EXPECT_NE(mine.StatusList()->FindByName(QStringLiteral("Sold")), nullptr);
    const QByteArray bytes = Save(mine);
    TMusicRoot again;
    again.LoadFromBytes(bytes);
    EXPECT_EQ(Values(*again.Album(1)), Values(*merged));
}
