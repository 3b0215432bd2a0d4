// Databases of the earlier program, written by the test-only legacy writer at
// each data version and imported through the collection's own loading.

#include "LegacyWriter.h"
#include "MusicFixture.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QProcess>

using namespace MusicField;

namespace {

const QString ImportNotice = QStringLiteral(
    "This database was created with QoR Music.\r\nIt will be imported into a NEW Music Almanac database now.");
const QString NotQoRMusic = QStringLiteral("This is not a valid QoR Music 3.x database");
const QString NotQoR = QStringLiteral("This is not a valid QoR database");

// The collection the legacy files are written from: an album by Anna Berg
// with two genres, a year of the default list, a
// thumbnail and a disc with a header, a track with a sub-track, and a track of
// a year the default list lacks; a second album without any lookup value.
// Lookup identifiers lie far above the items' numbers.
struct LegacySource
{
    TMusicRoot source;
    TLookupItem* anna = Entry(Artist, 900, "Anna Berg");
    TLookupItem* rock = Entry(Genre, 901, "Rock");
    TLookupItem* jazz = Entry(Genre, 902, "Jazz");
    TLookupItem* label = Entry(Label, 903, "Blue Note");

    LegacySource()
    {
        source.NextID = 1;  // the earlier program's references of 0 meant no value
        anna->GenerateNamePartsFromName();
        TLookupList& years = *source.LookupListByID(Year);
        auto* a = static_cast<TAlbum*>(source.MainList->AddNew());
        a->Index = 7;
        a->Title = QStringLiteral("Blue");
        a->SetTitleSort(QStringLiteral("Blue Album"));
        a->Artist = anna;
        a->Year = years.FindByName(QStringLiteral("1999"));
        a->EditCredits().AddCredit(Genre, rock);
        a->EditCredits().AddCredit(Genre, jazz);
        a->Label = label;
        a->Rating = 80;
        a->Price = 199900;
        a->PurchaseDate = 36526.25;
        a->SetNotes(QStringLiteral("Caf\u00e9 notes"));
        QImage thumb(32, 32, QImage::Format_RGB32);
        thumb.fill(qRgb(10, 20, 30));
        a->SetThumbnail(thumb);
        auto* d = MusicFixture::AddChild<TDisc>(a, "Disc");
        d->CddbId = 0x8000AB01;
        d->LeadOut = 5775;
        d->DiscDbId1 = QStringLiteral("db-1");
        auto* h = MusicFixture::AddChild<THeader>(d, "Act One");
        auto* t = MusicFixture::AddChild<TTrack>(h, "Song");
        t->Length = 75;
        t->StartFrame = 150;
        MusicFixture::AddChild<TSubTrack>(t, "Movement")->Length = 30;
        auto* old = MusicFixture::AddChild<TTrack>(d, "Old Song");
        old->StartFrame = 5775 - 1500;
        old->Year = years.AddNamed(QStringLiteral("1850"));
        d->RebuildTrackList();
        d->TocString = QStringLiteral("150 4275 5775");
        auto* b = static_cast<TAlbum*>(source.MainList->AddNew());
        b->Index = 3;
        b->Title = QStringLiteral("Bare");
    }

    TLookupItem* Entry(int field, int id, const char* name)
    {
        TLookupItem* e = source.LookupListByID(field)->AddNamed(QString::fromUtf8(name));
        e->ID = id;
        return e;
    }
};

struct LegacyImport : MusicFixture, LegacySource, ::testing::WithParamInterface<int>
{
    TTempFolder dir;

    QString WriteLegacy(int version, const QString& name = QStringLiteral("old.qor"))
    {
        return dir.Write(name, TLegacyWriter(source, version).Bytes());
    }
};

} // namespace

TEST_P(LegacyImport, ReadsTheVersionIntoANewUnnamedCollection)
{
    const int version = GetParam();
    if (version == 300)
        anna->Name.clear();  // the sort form "Berg, Anna" with an empty display name
    const QString path = WriteLegacy(version);
    const QByteArray before = ReadAll(path);

    ASSERT_TRUE(root.LoadFromFile(path)) << ui.Messages().join(u'\n').toStdString();
    EXPECT_EQ(ui.Messages(), QStringList{ImportNotice});
    EXPECT_EQ(root.FileName, QString());
    EXPECT_EQ(root.GetCaption(), QStringLiteral("[New Collection]"));
    EXPECT_EQ(ReadAll(path), before);

    ASSERT_EQ(root.MainList->Count(), 2);
    TAlbum* a = root.Album(0);
    TAlbum* bare = root.Album(1);
    EXPECT_EQ(a->Title, QStringLiteral("Blue"));
    EXPECT_EQ(a->Notes(), QStringLiteral("Caf\u00e9 notes"));  // read as stored, not unscrambled
    EXPECT_EQ(a->TitleSort(), version >= 320 ? QStringLiteral("Blue Album") : QString());
    ASSERT_NE(a->Artist, nullptr);
    EXPECT_EQ(a->Artist->Name, QStringLiteral("Anna Berg"));
    EXPECT_EQ(a->Artist->LastName, QStringLiteral("Berg"));
    EXPECT_EQ(a->Artist->FirstName, QStringLiteral("Anna"));
    EXPECT_EQ(a->Label->Name, QStringLiteral("Blue Note"));
    // Genres: one reference at 300, two below 400, credits from 400 on.
    EXPECT_EQ(a->Credits().GetText(Genre), version == 300 ? QStringLiteral("Rock") : QStringLiteral("Rock; Jazz"));
    EXPECT_EQ(a->GenreId(), 0);
    // The reference 0 is no value.
    EXPECT_EQ(a->Studio(), nullptr);
    EXPECT_EQ(bare->Artist, nullptr);
    EXPECT_EQ(bare->Label, nullptr);
    EXPECT_EQ(bare->Year, nullptr);
    EXPECT_EQ(bare->Credits().Count(), 0);
    // Years: found in the default list or added to it below 410, read from the file at 410.
    TLookupList& years = List(Year);
    EXPECT_EQ(years.Count(), 57);  // 1950 to 2005 and 1850
    EXPECT_EQ(a->Year, years.FindByName(QStringLiteral("1999")));
    ASSERT_NE(a->Disc(0)->Child(1)->Year, nullptr);
    EXPECT_EQ(a->Disc(0)->Child(1)->Year->Name, QStringLiteral("1850"));
    EXPECT_EQ(a->Price, 199900);
    EXPECT_EQ(a->GetThumbnail().pixel(3, 3), qRgb(10, 20, 30));

    TDisc* d = a->Disc(0);
    ASSERT_EQ(d->Tracks.size(), 2u);
    EXPECT_EQ(d->Tracks[0]->Title, QStringLiteral("Song"));
    EXPECT_EQ(d->Tracks[0]->Child(0)->GetLength(), 30);
    EXPECT_EQ(d->DiscDbId1, version >= 320 ? QStringLiteral("db-1") : QString());
    EXPECT_EQ(d->TocString, QStringLiteral("150 4275 5775"));  // computed below 320

    // Identifiers: the first album asked for one gets a number above every lookup identifier.
    if (version < 410) {
        EXPECT_EQ(a->ID, -1);
        EXPECT_GT(a->GetID(), 903);
    } else {
        EXPECT_EQ(a->GetID(), source.Album(0)->GetID());
    }
    EXPECT_GT(root.NextID, 903);
    // Album numbers go on after the highest one read.
    EXPECT_EQ(a->Index, 7);
    EXPECT_EQ(root.NextIndex, 8);

    // Saved, it is an ordinary collection file that reads back to the same bytes.
    const QString saved = dir.Path(QStringLiteral("new.mua"));
    ASSERT_TRUE(root.SaveToFile(saved));
    EXPECT_TRUE(ReadAll(saved).startsWith(Bytes({0x06, 14}) + "Quirlbeckworks"));
    ui.ClearCalls();
    ASSERT_TRUE(root.LoadFromFile(saved));
    EXPECT_EQ(ui.Messages(), QStringList());
    EXPECT_EQ(root.FileName, saved);
    EXPECT_EQ(root.Album(0)->Artist->Name, QStringLiteral("Anna Berg"));
    EXPECT_EQ(root.NextIndex, 8);
    const QString again = dir.Path(QStringLiteral("again.mua"));
    root.SaveToFile(again);
    EXPECT_EQ(Hex(ReadAll(again)), Hex(ReadAll(saved)));
}

INSTANTIATE_TEST_SUITE_P(DataVersions, LegacyImport, ::testing::Values(300, 320, 400, 410));

TEST_F(LegacyImport, RefusesWhatIsNoReadableQoRMusicDatabase)
{
    const QByteArray good = TLegacyWriter(source, 400).Bytes();
    const auto header = [](const char* brand, const char* kind, int version) {
        QByteArray b = Bytes({0x06, int(strlen(brand))}) + brand + Bytes({0x06, int(strlen(kind))}) + kind;
        return b + (version > 127 ? Bytes({0x03, version & 0xFF, version >> 8}) : Bytes({0x02, version}));
    };
    ASSERT_TRUE(good.startsWith(header("QoR", "Music", 400)));
    source.Album(0)->Rating = 101;
    const QByteArray badRating = TLegacyWriter(source, 400).Bytes();
    source.SaveToFile(dir.Path(QStringLiteral("collection.mua")));

    struct Case { const char* what; QByteArray bytes; QStringList messages; };
    const Case cases[] = {
        {"a collection file renamed", ReadAll(dir.Path(QStringLiteral("collection.mua"))), {NotQoRMusic}},
        {"another brand", header("QoX", "Music", 400) + good.mid(header("QoR", "Music", 400).size()), {NotQoRMusic}},
        {"another kind", header("QoR", "Books", 400) + good.mid(header("QoR", "Music", 400).size()), {NotQoRMusic}},
        {"no string first", Bytes({0x02, 0x05}), {NotQoR}},
        {"data version 299", header("QoR", "Music", 299) + good.mid(header("QoR", "Music", 400).size()), {NotQoR}},
        {"data version 411", header("QoR", "Music", 411) + good.mid(header("QoR", "Music", 400).size()), {NotQoR}},
        {"a wrong tag for the first list", header("QoR", "Music", 400) + Bytes({0x02, 0x01}), {ImportNotice, NotQoR}},
        {"a rating of 101", badRating, {ImportNotice, QStringLiteral("Range check error")}},
    };
    for (const Case& c : cases) {
        ui.ClearCalls();
        const QString bad = dir.Write(QStringLiteral("bad.qor"), c.bytes);
        EXPECT_FALSE(root.LoadFromFile(bad)) << c.what;
        QStringList messages = c.messages;
        messages.last() += u'\n' + bad;  // the failure names the file
        EXPECT_EQ(ui.Messages(), messages) << c.what;
        EXPECT_EQ(root.MainList->Count(), 0) << c.what;
        EXPECT_EQ(root.FileName, QString()) << c.what;
        EXPECT_EQ(List(Year).Count(), 56) << c.what;
    }

    // Cut anywhere (inside the thumbnail too), the file is refused as a whole.
    for (qsizetype size = 0; size < good.size(); ++size) {
        root.Clear();
        root.FileName = QStringLiteral("cut.qor");
        try {
            root.LoadFromBytes(good.left(size));
            ADD_FAILURE() << "read " << size << " of " << good.size() << " bytes";
        } catch (const EData& e) {
            ASSERT_EQ(e.Message(), NotQoR) << size;
        }
        ASSERT_EQ(root.MainList->Count(), 0);
    }
}

TEST_F(LegacyImport, TheExtensionChoosesTheReader)
{
    const QByteArray legacy = TLegacyWriter(source, 410).Bytes();
    source.SaveToFile(dir.Path(QStringLiteral("collection.mua")));
    const QByteArray collection = ReadAll(dir.Path(QStringLiteral("collection.mua")));
    struct Case { const char* name; const QByteArray& bytes; bool imported; };
    const Case cases[] = {
        {"OLD.QOR", legacy, true},
        {"old", legacy, true},
        {"old.qor.bak", legacy, true},
        {"Collection.MUA", collection, false},
    };
    for (const Case& c : cases) {
        ui.ClearCalls();
        const QString path = dir.Write(QString::fromLatin1(c.name), c.bytes);
        ASSERT_TRUE(root.LoadFromFile(path)) << c.name;
        EXPECT_EQ(root.MainList->Count(), 2) << c.name;
        EXPECT_EQ(root.FileName, c.imported ? QString() : path) << c.name;
        EXPECT_EQ(ui.Messages(), c.imported ? QStringList{ImportNotice} : QStringList()) << c.name;
    }
    // Bytes read without a file name are a collection file.
    root.Clear();
    EXPECT_THROW(root.LoadFromBytes(legacy), EData);
    EXPECT_NO_THROW(root.LoadFromBytes(collection));
}

TEST_F(LegacyImport, CommandLineConvertsAndReportsALegacyDatabase)
{
    const QString old = WriteLegacy(320);
    const auto cli = [](const QStringList& args) {
        const TCliRun r = Cli(args);
        return std::pair{r.Code, r.Out + r.Err};
    };
    const QString converted = dir.Path(QStringLiteral("new.mua"));
    const auto [copyCode, copyOut] = cli({QStringLiteral("copy"), old, converted});
    ASSERT_EQ(copyCode, 0) << copyOut.toStdString();
    ASSERT_TRUE(root.LoadFromFile(converted));
    EXPECT_EQ(root.Album(0)->Credits().GetText(Genre), QStringLiteral("Rock; Jazz"));
    EXPECT_EQ(root.NextIndex, 8);

    const auto [infoCode, info] = cli({QStringLiteral("info"), old});
    EXPECT_EQ(infoCode, 0);
    for (const char* line : {"imported from: QoR Music 3.x", "kind: Music", "file version: 90", "data version: 320",
                             "albums: 2", "discs: 1", "headers: 1", "tracks: 2", "sub-tracks: 1", "lookup Year: 57",
                             "next index: 8"})
        EXPECT_TRUE(info.contains(QString::fromLatin1(line) + u'\n')) << line << "\n" << info.toStdString();

    // Written under another extension, the collection would read as an old database.
    const QString wrong = dir.Path(QStringLiteral("other.qor"));
    const auto [wrongCode, wrongOut] = cli({QStringLiteral("copy"), old, wrong});
    EXPECT_EQ(wrongCode, 1);
    EXPECT_EQ(wrongOut.trimmed(), QStringLiteral("The file \"%1\" must end in .mua to be read as a music collection")
                                      .arg(wrong));
    EXPECT_FALSE(QFileInfo::exists(wrong));

    // A refused database reports the refusal alone, not the import's notice.
    const QString cut = dir.Write(QStringLiteral("cut.qor"), ReadAll(old).left(40));
    const auto [checkCode, check] = cli({QStringLiteral("check"), cut});
    EXPECT_EQ(checkCode, 1);
    EXPECT_EQ(check.trimmed(), NotQoR + u'\n' + cut);
}
