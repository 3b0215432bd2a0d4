// The batch list file: every record field survives a round trip, damaged
// files are kept aside with a message, and nothing is ever silently lost.

#include "Shared/cCryptStream.h"
#include "cd/cScanDisc.h"
#include "platform/cUserInterface.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Every field different from its default and from the other fields.
void Fill(TQorCddbItem& item, const QString& tag)
{
    // n numbers the 12 strings 1 to 12 so each differs, and GenreId ends at 1012; the non-ASCII
    // letters test the text encoding.
    int n = 0;
    for (QString* s : {&item.Title, &item.SortTitle, &item.TitleThe, &item.ArtistName, &item.ArtistFirstName,
                       &item.ArtistLastName, &item.ArtistThe, &item.Genre, &item.SecondaryGenre, &item.Year,
                       &item.Label, &item.Notes})
        *s = QStringLiteral("%1 field %2 äß€").arg(tag).arg(++n);
    item.GenreId = 1000 + n;
    // A negative id checks that signed values survive.
    item.SecondaryGenreId = -7;
}

std::unique_ptr<TScanDisc> MakeDisc(const TCdToc& toc, int records)
{
    auto disc = std::make_unique<TScanDisc>();
    // The identity is computed from the TOC, and ControlToc includes the lead-out so each disc's
    // string differs.
    disc->SetToc(toc, CdToc::MediaIdentity(toc));
    disc->ControlToc = QStringLiteral("control %1").arg(toc.LeadOut);
    for (int r = 0; r < records; ++r) {
        auto rec = std::make_unique<TQorCddbDisc>();
        Fill(*rec, QStringLiteral("disc%1").arg(r));
        rec->Id1 = QStringLiteral("rock");
        rec->Id2 = QStringLiteral("370fce04");
        rec->Id3 = QStringLiteral("x");
        rec->Revision = 70000 + r;
        rec->DiscId = 0xF70FCE04u;  // above the signed range
        // Together with the short strings, this covers both string lengths in the stream.
        rec->Notes = QString(300, u'n');  // the long string form
        for (int t = 0; t < disc->TrackCount(); ++t) {
            TQorCddbTrack& track = rec->Tracks.emplace_back();
            Fill(track, QStringLiteral("t%1").arg(t));
            track.Bpm = 120 + t;
            track.ExtraText = QStringLiteral("extra %1").arg(t);
            // Each track's start offset is copied from the disc's TOC.
            track.StartOffset = disc->Tracks[size_t(t)].Start;
        }
        disc->AddMatch(std::move(rec));
    }
    // Selects the last match; the round trip expects the selection not to be restored.
    disc->SelectMatch(records - 1);
    return disc;
}

void ExpectSame(const TScanDiscList& a, const TScanDiscList& b)
{
    ASSERT_EQ(a.Count(), b.Count());
    for (int i = 0; i < a.Count(); ++i) {
        const TScanDisc& x = *a.Get(i);
        const TScanDisc& y = *b.Get(i);
        EXPECT_EQ(x.Tracks, y.Tracks);
        EXPECT_EQ(x.LeadOut, y.LeadOut);
        EXPECT_EQ(x.EndOffset, y.EndOffset);
        EXPECT_EQ(x.TotalLength, y.TotalLength);
        EXPECT_EQ(x.MediaIdentity, y.MediaIdentity);
        EXPECT_EQ(x.DiscId, y.DiscId);
        EXPECT_EQ(x.ControlToc, y.ControlToc);
        ASSERT_EQ(x.MatchCount(), y.MatchCount());
        for (int m = 0; m < x.MatchCount(); ++m) {
            // Matches compare with operator==, and a failure names the disc and the match index.
            EXPECT_TRUE(*x.Match(m) == *y.Match(m)) << i << "/" << m;
            // After loading, no match is tied to a control disc.
            EXPECT_EQ(y.Match(m)->ControlDisc, nullptr);
        }
        EXPECT_EQ(y.SelectedMatch, -1);
    }
}

struct BatchList : ::testing::Test
{
    TTempFolder Folder;
    QString Path = Folder.Path(QStringLiteral("batchlist.dat"));
    TScriptedUserInterface Ui;
    TScopedUserInterface Scope{Ui};
    TScanDiscList List;

    void SetUp() override
    {
        // Three discs: four tracks with no matches, two tracks with two matches, and one track
        // starting at 182.
        List.Add(MakeDisc(TCdToc{{150, 17912, 34077, 52003}, 241322}, 0));
        List.Add(MakeDisc(TCdToc{{150, 20000}, 60000}, 2));
        List.Add(MakeDisc(TCdToc{{182}, 300000}, 0));
    }
};

} // namespace

TEST_F(BatchList, RoundTripKeepsEveryFieldAndNoSelection)
{
    List.SaveBatchList(Path);
    TScanDiscList back;
    EXPECT_TRUE(back.LoadBatchList(Path));
    ExpectSame(List, back);
    // Loading a good file brings no message.
    EXPECT_TRUE(Ui.Calls().empty());
    // A loaded disc is found again by its identity; 12345 matches none.
    EXPECT_EQ(back.FindByIdentity(List.Get(1)->MediaIdentity), back.Get(1));
    EXPECT_EQ(back.FindByIdentity(12345), nullptr);

    // Written again, the bytes are the same: nothing is added or dropped.
    const QString again = Folder.Path(QStringLiteral("again.dat"));
    back.SaveBatchList(again);
    // Saving the loaded list gives the same bytes, so load and save keep every field.
    EXPECT_EQ(ReadAll(again), ReadAll(Path));
}

TEST_F(BatchList, StreamLayoutFollowsTheTaggedValues)
{
    TScanDiscList one;
    auto disc = std::make_unique<TScanDisc>();
    disc->SetToc(TCdToc{{150}, 300}, 0x01020304);
    one.Add(std::move(disc));
    // The file is compared below, as hex text, with the exact bytes the tagged values give.
    one.SaveBatchList(Path);
    // list, lead-out 300, total 149, identity, disc id 0x02000201, empty TOC string,
    // one track (150, 150, 150), no matches, end.
    EXPECT_EQ(Hex(ReadAll(Path)).toStdString(), Hex(Bytes({0x01, 0x03, 0x2C, 0x01, 0x03, 0x95, 0x00, 0x04, 0x04, 0x03, 0x02, 0x01,
                                             0x04, 0x01, 0x02, 0x00, 0x02, 0x06, 0x00, 0x01, 0x03, 0x96, 0x00, 0x03,
                                             0x96, 0x00, 0x03, 0x96, 0x00, 0x00, 0x01, 0x00, 0x00})).toStdString());
}

TEST_F(BatchList, MissingFileIsAnEmptyListWithoutMessage)
{
    // Loading a missing file must also clear this disc, which was added first.
    List.Add(MakeDisc(TCdToc{{150}, 5000}, 0));
    EXPECT_TRUE(List.LoadBatchList(Path));
    EXPECT_EQ(List.Count(), 0);
    EXPECT_TRUE(Ui.Calls().empty());
}

TEST_F(BatchList, DamagedFilesAreKeptAsideWithAMessage)
{
    List.SaveBatchList(Path);
    const QByteArray good = ReadAll(Path);
    // Four kinds of damage: a cut stream, trailing bytes, a hand-made stream, and text with no
    // list at all.
    const QByteArray damaged[] = {
        good.left(good.size() / 2),       // truncated
        good + QByteArray("\x02\x01"),    // bytes after the list
        QByteArray("\x01\x04\xff\xff\xff\x7f\x03", 7),
        QByteArray("garbage"),
    };
    int n = 0;
    for (const QByteArray& bytes : damaged) {
        Folder.Write(QStringLiteral("batchlist.dat"), bytes);
        Ui.ClearCalls();
        TScanDiscList back;
        // This disc must be gone after a failed load, so nothing half-read remains.
        back.Add(MakeDisc(TCdToc{{150}, 5000}, 0));
        EXPECT_FALSE(back.LoadBatchList(Path)) << n;
        EXPECT_EQ(back.Count(), 0) << n;
        // The damaged file is moved, not left where the next save would overwrite it.
        EXPECT_FALSE(QFile::exists(Path)) << n;
        // Earlier asides still exist, so the names run .bad, .bad1, .bad2 and .bad3.
        const QString aside = Path + (n == 0 ? QStringLiteral(".bad") : QStringLiteral(".bad%1").arg(n));
        EXPECT_EQ(ReadAll(aside), bytes) << n;
        ASSERT_EQ(Ui.Messages().size(), 1) << n;
        EXPECT_TRUE(Ui.Messages().at(0).contains(QStringLiteral("is damaged"))) << Ui.Messages().at(0).toStdString();
        EXPECT_TRUE(Ui.Messages().at(0).contains(aside));
        ++n;
    }
}

TEST_F(BatchList, UnreadableAndOversizedFilesAreKeptAsideAndNotReplaced)
{
    // A batch list that cannot be opened: here a folder holding a file.
    ASSERT_TRUE(QDir().mkpath(Path));
    Folder.Write(QStringLiteral("batchlist.dat/inside"), "keep me");
    TScanDiscList back;
    EXPECT_FALSE(back.LoadBatchList(Path));
    ASSERT_EQ(Ui.Messages().size(), 1);
    EXPECT_TRUE(Ui.Messages().at(0).contains(QStringLiteral("could not be read"))) << Ui.Messages().at(0).toStdString();
    EXPECT_TRUE(Ui.Messages().at(0).contains(Path + QStringLiteral(".bad")));
    // The folder is moved aside whole, with its contents.
    EXPECT_EQ(ReadAll(Path + QStringLiteral(".bad/inside")), QByteArray("keep me"));
    // The path is free again, so saving and reloading both work.
    List.SaveBatchList(Path);  // the next save writes a new list beside it
    EXPECT_TRUE(back.LoadBatchList(Path));
    EXPECT_EQ(back.Count(), List.Count());

    // A file larger than a batch list can be is not read at all.
    QFile big(Path);
    ASSERT_TRUE(big.open(QIODevice::ReadWrite));
    // resize makes a file just over MaxFileSize without writing its bytes.
    ASSERT_TRUE(big.resize(TScanDiscList::MaxFileSize + 1));  // sparse
    big.close();
    Ui.ClearCalls();
    EXPECT_FALSE(back.LoadBatchList(Path));
    EXPECT_EQ(back.Count(), 0);
    ASSERT_EQ(Ui.Messages().size(), 1);
    EXPECT_TRUE(Ui.Messages().at(0).contains(QStringLiteral("larger than"))) << Ui.Messages().at(0).toStdString();
    // .bad is taken, so this file goes to .bad1, at its full size.
    EXPECT_EQ(QFileInfo(Path + QStringLiteral(".bad1")).size(), TScanDiscList::MaxFileSize + 1);
}

TEST_F(BatchList, TooManyTracksOrNumbersOutOfRangeAreRefused)
{
    // One disc: lead-out, total length, identity, disc id, TOC string, then
    // tracks of (start, MCI length, length) and no matches.
    const struct
    {
        const char* Case;
        // Values written into the stream, one case per row.
        int LeadOut, TotalLength, Tracks, Start;
    } cases[] = {
        {"100 tracks", 0, 0, 100, 150},
        {"overflowing end offset", 0, 0x7fffffff, 1, 0x7fffffff},  // was a signed overflow
        {"negative start", 300, 149, 1, -150},
        {"lead-out beyond a disc", 0x7fffffff, 149, 1, 150},
        {"negative total length", 300, -0x7fffffff, 1, 150},
    };
    for (const auto& c : cases) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            TCryptWriter w(buffer);
            w.WriteListBegin();
            // Lead-out and total length from the case, then identity and disc id, both 0.
            for (int value : {c.LeadOut, c.TotalLength, 0, 0})
                w.WriteInteger(value);
            w.WriteString(QString());
            w.WriteListBegin();
            // Each track writes its start three times, for start, MCI length and length, rising by
            // one per track.
            for (int t = 0; t < c.Tracks; ++t)
                for (int k = 0; k < 3; ++k)
                    w.WriteInteger(c.Start + t);
            w.WriteListEnd();
            w.WriteListBegin();
            w.WriteListEnd();
            w.WriteListEnd();
            // Flushed inside the scope so the buffer holds every byte before Folder.Write copies
            // it.
            w.Flush();
        }
        Folder.Write(QStringLiteral("batchlist.dat"), buffer.data());
        TScanDiscList back;
        // Each case must fail and leave the list empty.
        EXPECT_FALSE(back.LoadBatchList(Path)) << c.Case;
        EXPECT_EQ(back.Count(), 0) << c.Case;
    }
}

TEST_F(BatchList, WriteErrorsAreReportedAndTheOldFileKept)
{
    List.SaveBatchList(Path);
    const QByteArray before = ReadAll(Path);
    // Saving into a missing folder throws EData, and the existing batch list is left as it was.
    EXPECT_THROW(List.SaveBatchList(Folder.Path(QStringLiteral("missing/batchlist.dat"))), EData);
    EXPECT_EQ(ReadAll(Path), before);
}
