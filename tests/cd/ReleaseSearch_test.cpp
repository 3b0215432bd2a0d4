// Albums from MusicBrainz without a disc: the release search (barcode,
// catalogue number, artist and title), the release read and the album it
// becomes, against a local server on 127.0.0.1 that answers as the service's
// web service and the Cover Art Archive do.

#include "Music/MusicFixture.h"
#include "cd/CddbTestServer.h"
#include "cd/ReleaseFixture.h"
#include "cd/cMusicBrainz.h"
#include "cd/cReleaseSearch.h"
#include "support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

// Each case gives kind, text, title, the expected query and an error fragment; an empty expected
// query means the input is refused.
TEST(ReleaseSearchQuery, EachKindMakesItsQueryAndRefusesWhatMakesNone)
{
    using K = ReleaseSearch::TKind;
    struct Case { K kind; const char* text; const char* title; const char* query; const char* error; };
    // The barcode "5 012345-678900\n" loses its spaces, hyphen and newline and keeps 13 digits;
    // "12345" has only 5 digits, under the minimum of 6. Catalogue numbers are trimmed, inner runs
    // of spaces shrink to one, and quotes and backslashes are escaped with a backslash. An empty
    // artist leaves only the release term.
    const Case cases[] = {
        {K::Barcode, "5 012345-678900\n", "", "barcode:5012345678900", ""},
        {K::Barcode, "50123x", "", "", "6 to 20 digits"},
        {K::Barcode, "12345", "", "", "6 to 20 digits"},
        {K::CatalogNumber, " LNT  042 ", "", "catno:\"LNT 042\"", ""},
        {K::CatalogNumber, "A\"B\\C", "", "catno:\"A\\\"B\\\\C\"", ""},
        {K::CatalogNumber, "  ", "", "", "catalogue number"},
        {K::ArtistTitle, "Mara + Piet", "Lantern Songs", "artist:\"Mara + Piet\" AND release:\"Lantern Songs\"", ""},
        {K::ArtistTitle, "", "Lantern Songs", "release:\"Lantern Songs\"", ""},
        {K::ArtistTitle, " ", "", "", "artist or a title"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_EQ(ReleaseSearch::Query(c.kind, QString::fromUtf8(c.text), QString::fromUtf8(c.title), error),
                  QString::fromUtf8(c.query)) << c.text;
        // *c.error is false for an empty fragment, and in that case the error must stay empty.
        EXPECT_TRUE(*c.error ? error.contains(QLatin1String(c.error)) : error.isEmpty()) << c.text << ": "
                                                                                          << error.toStdString();
    }
}

TEST(ReleaseSearchQuery, FormatsAsTheListShowsThemAndAsTheFormatListHoldsThem)
{
    // Repeated formats are counted ("2xCD"), different ones are joined with " + ", and empty
    // format names are skipped.
    EXPECT_EQ(ReleaseSearch::FormatSummary({"CD", "CD"}), QStringLiteral("2xCD"));
    EXPECT_EQ(ReleaseSearch::FormatSummary({"12\" Vinyl"}), QStringLiteral("12\" Vinyl"));
    EXPECT_EQ(ReleaseSearch::FormatSummary({"CD", "CD", "DVD"}), QStringLiteral("2xCD + DVD"));
    EXPECT_EQ(ReleaseSearch::FormatSummary({"", "Cassette"}), QStringLiteral("Cassette"));
    // FormatKind maps a medium's format to the name the format list holds: vinyl sizes and "LP"
    // become Vinyl, "Cass" becomes Cassette, and unknown names such as Shellac pass through
    // unchanged.
    const std::pair<const char*, const char*> kinds[] = {
        {"CD", "CD"}, {"Enhanced CD", "CD"}, {"12\" Vinyl", "Vinyl"}, {"LP", "Vinyl"}, {"7\"", "Vinyl"},
        {"Cassette", "Cassette"}, {"Cass", "Cassette"}, {"Hybrid SACD", "SACD"}, {"Digital Media", "Digital"},
        {"Blu-ray", "Blu-ray"}, {"Shellac", "Shellac"}, {"", ""}};
    for (const auto& [format, kind] : kinds)
        EXPECT_EQ(ReleaseSearch::FormatKind(QString::fromUtf8(format)), QString::fromUtf8(kind)) << format;
}

TEST_F(ReleaseDb, TheThreeSearchesAskTheServiceAndListItsReleases)
{
    // The third release's id "../../x" is not a valid release id, so each search must return only
    // the first two.
    Answers[QStringLiteral("/ws/2/release")] = {SearchReply({TwoCdRelease(), VinylRelease(),
                                                             QJsonObject{{"id", "../../x"}, {"title", "Bad"}}})};
    using K = ReleaseSearch::TKind;
    struct Case { K kind; QString text, title, query; };
    const Case cases[] = {
        {K::Barcode, "0 123456-789005", "", "barcode:0123456789005"},
        {K::CatalogNumber, "LNT 042", "", "catno:\"LNT 042\""},
        {K::ArtistTitle, "Mara Hollow", "Lantern + Songs", "artist:\"Mara Hollow\" AND release:\"Lantern + Songs\""},
    };
    for (const Case& c : cases) {
        // Requests are cleared for each case, so the size check below counts only that case's
        // search.
        Server.Requests.clear();
        QString error;
        std::vector<TReleaseSummary> found;
        ASSERT_TRUE(Client->Search(ReleaseSearch::Query(c.kind, c.text, c.title, error), found))
            << Client->ErrorText().toStdString();
        ASSERT_EQ(Server.Requests.size(), 1);
        const TCddbRequest& r = Server.Requests.front();
        EXPECT_EQ(r.Path, QStringLiteral("/ws/2/release"));
        EXPECT_EQ(r.Query.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded), c.query);
        EXPECT_EQ(r.Query.queryItemValue(QStringLiteral("fmt")), QStringLiteral("json"));
        // Every request carries the application's user agent.
        EXPECT_TRUE(r.Headers.value("user-agent").startsWith("MusicalAlmanac/"));
        // Cases 2 and 3 get the same reply, so they check how the query is built, not how the
        // results are filtered.
        ASSERT_EQ(found.size(), 2u);  // the release with a bad id is left out
    }
    std::vector<TReleaseSummary> found;
    ASSERT_TRUE(Client->Search(QStringLiteral("barcode:0123456789005"), found));
    const TReleaseSummary& cd = found[0];
    EXPECT_EQ(cd.Id, ReleaseCd);
    EXPECT_EQ(cd.Title, QStringLiteral("Lantern Songs"));
    EXPECT_EQ(cd.Artist, QStringLiteral("Mara Hollow"));
    // Year is only the year part of the release date "1999-05-01".
    EXPECT_EQ(cd.Year, QStringLiteral("1999"));
    EXPECT_EQ(cd.Country, QStringLiteral("GB"));
    EXPECT_EQ(cd.Label, QStringLiteral("Lantern Records"));
    EXPECT_EQ(cd.CatalogNumber, QStringLiteral("LNT 042"));
    EXPECT_EQ(cd.Format, QStringLiteral("2xCD"));
    EXPECT_EQ(cd.TrackCount, 5);
    EXPECT_EQ(cd.Barcode, QStringLiteral("0123456789005"));
    EXPECT_EQ(found[1].Format, QStringLiteral("12\" Vinyl"));
    EXPECT_EQ(found[1].Title, QStringLiteral("Лесные песни"));
}

TEST_F(ReleaseDb, ATwoDiscCdBecomesAnAlbumWithDiscsTracksIdsAndCover)
{
    Answers[ReleasePath(ReleaseCd)] = {ReleaseReply(TwoCdRelease())};
    Answers[QStringLiteral("/caa/release/%1/front").arg(ReleaseCd)] = {Jpeg()};
    TRelease release;
    ASSERT_TRUE(Client->Fetch(ReleaseCd, release)) << Client->ErrorText().toStdString();
    const TCddbRequest& r = Server.Requests.front();
    // One fetch asks for recordings, artist credits, labels and release groups, so it has
    // everything the album needs.
    EXPECT_EQ(r.Query.queryItemValue(QStringLiteral("inc")),
              QStringLiteral("recordings+artist-credits+labels+release-groups"));
    TAlbum* album = AddRelease(root, release, Covers());
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->Index, 1);
    EXPECT_EQ(album->Title, QStringLiteral("Lantern Songs"));
    ASSERT_NE(album->Artist, nullptr);
    EXPECT_EQ(album->Artist->Name, QStringLiteral("Mara Hollow"));
    // The artist's sort name "Hollow, Mara" gives the last and first names.
    EXPECT_EQ(album->Artist->LastName, QStringLiteral("Hollow"));
    EXPECT_EQ(album->Artist->FirstName, QStringLiteral("Mara"));
    EXPECT_EQ(album->Year->Name, QStringLiteral("1999"));
    EXPECT_EQ(album->Label->Name, QStringLiteral("Lantern Records"));
    EXPECT_EQ(album->LabelNumber, QStringLiteral("LNT 042"));
    EXPECT_EQ(album->Format->Name, QStringLiteral("CD"));
    // Notes hold the release id and, when there is one, the barcode, on separate lines joined by
    // CRLF.
    EXPECT_EQ(album->Notes(), QStringLiteral("MusicBrainz release: %1\r\nBarcode: 0123456789005").arg(ReleaseCd));
    ASSERT_EQ(album->DiscCount(), 2);
    EXPECT_EQ(album->Disc(0)->Title, QStringLiteral("Evening"));
    EXPECT_EQ(album->Disc(1)->Title, QStringLiteral("Morning"));
    ASSERT_EQ(album->Disc(0)->Tracks.size(), 3u);
    ASSERT_EQ(album->Disc(1)->Tracks.size(), 2u);
    // Each disc is tagged with the service id and the release id; FindReleaseAlbum looks for this
    // pair when it checks for a duplicate.
    for (int d = 0; d < 2; ++d)
        EXPECT_EQ((QStringList{album->Disc(d)->DiscDbId1, album->Disc(d)->DiscDbId2}),
                  (QStringList{QStringLiteral("musicbrainz"), ReleaseCd}));
    const TTrack* first = album->Disc(0)->Tracks[0];
    EXPECT_EQ(first->Title, QStringLiteral("Song 1"));
    EXPECT_EQ(first->Position, 1);
    // A track whose credit is the album's own artist keeps no artist of its own.
    EXPECT_EQ(first->Artist, nullptr);  // the album's artist
    EXPECT_EQ(first->Length, 200);      // 200 499 ms
    EXPECT_EQ(album->Disc(0)->Tracks[1]->Length, 201);  // 200 500 ms
    const TTrack* guest = album->Disc(0)->Tracks[1];
    ASSERT_NE(guest->Artist, nullptr);
    EXPECT_EQ(guest->Artist->Name, QStringLiteral("Piet Quill"));
    EXPECT_EQ(guest->Artist->LastName, QStringLiteral("Quill"));
    EXPECT_EQ(album->Disc(1)->Tracks[1]->Title, QStringLiteral("Dawn 2"));
    // The cover, under the release's name in the covers folder, with the album's thumbnail.
    EXPECT_EQ(album->CoverFile, ReleaseCd + QStringLiteral(".jpg"));
    EXPECT_EQ(ReadAll(Covers() + u'/' + album->CoverFile), Jpeg());
    EXPECT_TRUE(album->HasThumbnail());
}

TEST_F(ReleaseDb, AVinylLpWithoutACoverBecomesAVinylAlbum)
{
    Answers[ReleasePath(ReleaseLp)] = {ReleaseReply(VinylRelease())};
    TRelease release;
    ASSERT_TRUE(Client->Fetch(ReleaseLp, release)) << Client->ErrorText().toStdString();
    // Fetch also tries the release's cover; the cover path has no answer, so it gets a 404, and
    // the album is still made without a cover.
    EXPECT_EQ(Server.Requests.size(), 2);  // the release, and its cover (none)
    TAlbum* album = AddRelease(root, release, Covers());
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->Format->Name, QStringLiteral("Vinyl"));
    EXPECT_EQ(album->Title, QStringLiteral("Лесные песни"));
    EXPECT_EQ(album->Artist->Name, QStringLiteral("The Lanterns"));
    // The sort name "Lanterns, The" splits off the leading article.
    EXPECT_EQ(album->Artist->The, QStringLiteral("The"));
    EXPECT_EQ(album->LabelNumber, QString());
    // An empty label-info gives no label and an empty catalogue number.
    EXPECT_EQ(album->Label, nullptr);
    ASSERT_EQ(album->DiscCount(), 1);
    ASSERT_EQ(album->Disc(0)->Tracks.size(), 4u);
    EXPECT_EQ(album->Disc(0)->Tracks[3]->Position, 4);
    EXPECT_EQ(album->Disc(0)->Tracks[3]->Title, QStringLiteral("Side B, Song 2"));
    EXPECT_TRUE(album->CoverFile.isEmpty());
    EXPECT_FALSE(album->HasThumbnail());
    // A missing cover shows no message to the user.
    EXPECT_TRUE(ui.Messages().isEmpty());
    EXPECT_EQ(album->Notes(), QStringLiteral("MusicBrainz release: %1").arg(ReleaseLp));  // no barcode
}

TEST_F(ReleaseDb, AnAddedReleaseTakesOnlyWhatItSaysAndThePersonalDefaults)
{
    // The user's defaults describe a new CD; the release is a 1975 LP without a rating.
    TMusicDefaults defaults;
    defaults.DefaultYear = QStringLiteral("2000");
    defaults.DefaultGenre = QStringLiteral("Rock");
    defaults.DefaultFormat = QStringLiteral("CD");
    defaults.DefaultOwner = QStringLiteral("Mara");
    defaults.DefaultStore = QStringLiteral("Corner Shop");
    defaults.DefaultRating = 70;
    defaults.DefaultAD = 3;
    defaults.DefaultMono = true;
    SetMusicDefaults(&defaults);
    TRelease release;
    QString error;
    // A second side that lists tracks but holds none.
    QJsonObject lp = VinylRelease();
    QJsonArray media = lp.value("media").toArray();
    // The second side has no title, declares 5 tracks and holds none.
    media.append(QJsonObject{{"position", 2}, {"format", "12\" Vinyl"}, {"track-count", 5}, {"tracks", QJsonArray()}});
    lp.insert("media", media);
    // ParseRelease is called directly, so this test needs no server answer.
    ASSERT_TRUE(ParseRelease(ReleaseReply(lp), release, error)) << error.toStdString();
    TAlbum* album = AddRelease(root, release, Covers());
    SetMusicDefaults(nullptr);
    ASSERT_NE(album, nullptr);
    // Year, format, rating, A/D, mono and credits come from the release or stay empty; only the
    // owner and store, the personal defaults, are taken from the user.
    EXPECT_EQ(album->Year->Name, QStringLiteral("1975"));
    EXPECT_EQ(album->Format->Name, QStringLiteral("Vinyl"));
    EXPECT_EQ(album->Rating, -1);
    EXPECT_EQ(album->GetValueAsString(F(MusicField::AD)), QStringLiteral("N/A"));
    EXPECT_FALSE(album->Mono);
    EXPECT_TRUE(album->Credits().IsEmpty());
    EXPECT_EQ(album->Owner->Name, QStringLiteral("Mara"));
    EXPECT_EQ(album->Store->Name, QStringLiteral("Corner Shop"));
    // Two sides: each disc has a title; the empty side is told.
    ASSERT_EQ(album->DiscCount(), 2);
    // Both medium titles are empty, so the discs are named by their position.
    EXPECT_EQ(album->Disc(0)->Title, QStringLiteral("Disc 1"));
    EXPECT_EQ(album->Disc(1)->Title, QStringLiteral("Disc 2"));
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("Disc 2 lists 5 tracks, but MusicBrainz gave none of them; "
                                                        "the disc is left empty.")});
}

TEST_F(ReleaseDb, AReleaseAlreadyThereIsAddedAgainOnlyWhenTheUserSaysYes)
{
    Answers[ReleasePath(ReleaseCd)] = {ReleaseReply(TwoCdRelease())};
    TRelease release;
    ASSERT_TRUE(Client->Fetch(ReleaseCd, release, false));
    ASSERT_NE(AddRelease(root, release, Covers()), nullptr);
    // The first add of a release asks no question.
    EXPECT_TRUE(ui.Calls().empty());

    ui.QueueAnswer(TAnswer::No);
    // Answering No returns null and adds nothing.
    EXPECT_EQ(AddRelease(root, release, Covers()), nullptr);
    EXPECT_EQ(root.Albums()->Count(), 1);
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls().back().Kind, QStringLiteral("YesNo"));
    EXPECT_EQ(ui.Calls().back().Text, ReleasePresentQuestion);
    ui.QueueAnswer(TAnswer::Yes);
    TAlbum* again = AddRelease(root, release, Covers());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Index, 2);

    // An album from a CD looked up in MusicBrainz holds the release on its disc.
    root.Clear();
    TAlbum* looked = NewAlbum("Looked up");
    TDisc* disc = AddChild<TDisc>(looked, "");
    // The same service id and release id that AddRelease writes, so an album from a CD lookup also
    // counts as holding the release.
    disc->DiscDbId1 = MusicBrainz::ServiceId;
    disc->DiscDbId2 = ReleaseCd;
    EXPECT_EQ(FindReleaseAlbum(root, ReleaseCd), looked);
    EXPECT_EQ(FindReleaseAlbum(root, ReleaseLp), nullptr);
}

TEST_F(ReleaseDb, NoResultsBusyServiceAndBadRepliesAreToldNotCrashed)
{
    // busyFirst is how many 503 replies come before the real one; requests is how many calls the
    // server should see.
    struct Case { const char* name; QByteArray body; int status; int busyFirst; bool ok; const char* error; int requests; };
    const Case cases[] = {
        {"no results", "{\"created\": \"2026-01-01\", \"count\": 0, \"offset\": 0, \"releases\": []}", 200, 0, true, "", 1},
        {"busy once", SearchReply({TwoCdRelease()}), 200, 1, true, "", 2},
        {"always busy", "", 503, 0, false, "HTTP 503", 1 + TDiscDbControl::MaxRetries},
        {"malformed", "{\"releases\": [ {\"id\": ", 200, 0, false, "no JSON object", 1},
        {"releases not a list", "{\"releases\": {}}", 200, 0, false, "no list of releases", 1},
        {"deep", QByteArray(3000, '[') + QByteArray(3000, ']'), 200, 0, false, "nested too deeply", 1},
    };
    for (const Case& c : cases) {
        Server.Requests.clear();
        int busy = c.busyFirst;
        // busy is captured by reference and decremented on every request, so only the first
        // busyFirst calls get a 503.
        Server.Handler = [&](const TCddbRequest&) {
            return busy-- > 0 ? TCddbResponse{"", 503} : TCddbResponse{c.body, c.status};
        };
        std::vector<TReleaseSummary> found;
        EXPECT_EQ(Client->Search(QStringLiteral("barcode:123456"), found), c.ok) << c.name;
        // Only "busy once" succeeds with a release in its reply; "no results" succeeds with an
        // empty list.
        EXPECT_EQ(found.size(), c.ok && c.busyFirst ? 1u : 0u) << c.name;
        EXPECT_TRUE(Client->ErrorText().contains(QLatin1String(c.error))) << c.name << ": "
                                                                          << Client->ErrorText().toStdString();
        EXPECT_EQ(Server.Requests.size(), c.requests) << c.name;
    }
    // An unknown release, and a reply that holds none.
    Server.Handler = [](const TCddbRequest&) { return TCddbResponse{"{\"error\": \"Not Found\"}", 404}; };
    TRelease release;
    EXPECT_FALSE(Client->Fetch(ReleaseCd, release));
    EXPECT_TRUE(Client->ErrorText().contains(QStringLiteral("knows no release ") + ReleaseCd))
        << Client->ErrorText().toStdString();
    // The reply is valid JSON with status 200, but it lacks an id, so it is not taken as a
    // release.
    Server.Handler = [](const TCddbRequest&) { return TCddbResponse{"{\"title\": \"No id\"}"}; };
    EXPECT_FALSE(Client->Fetch(ReleaseCd, release));
    EXPECT_TRUE(Client->ErrorText().contains(QStringLiteral("holds no release")));
    // A path-like id is refused before any request is built.
    EXPECT_FALSE(Client->Fetch(QStringLiteral("../../etc"), release));  // never sent
}
