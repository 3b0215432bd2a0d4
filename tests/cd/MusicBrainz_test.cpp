// MusicBrainz as the disc database: the disc id against libdiscid, and the
// control, client, dialogs and command line against a local HTTP server on
// 127.0.0.1 that answers as the service's web service (version 2, JSON) and
// the Cover Art Archive do.

#include "Music/MusicFixture.h"
#include "Music/cMusicPrefs.h"
#include "cd/CddbTestServer.h"
#include "cd/cCddb2.h"
#include "cd/cCddb2Info.h"
#include "cd/cMusicBrainz.h"
#include "cd/fCddb2Info.h"
#include "cd/fCddb2Settings.h"
#include "explorer/cMusicExplorerCommands.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeView>
#include <discid/discid.h>
#include <gtest/gtest.h>

namespace {

const QString WorkedToc = QStringLiteral("150 17912 34077 52003 241322");
const QString ReleaseA = QStringLiteral("0b6e0d1e-1a2b-4c3d-8e4f-000000000001");
const QString ReleaseB = QStringLiteral("0b6e0d1e-1a2b-4c3d-8e4f-000000000002");

// Parses a TOC string. With no argument it yields the four-track worked TOC, and every disc id,
// look-up path and scanned disc in the fixture comes from it.
TCdToc Toc(const QString& text = WorkedToc)
{
    return CdToc::Parse(text);
}

// Builds a one-entry artist-credit array. The nested artist carries the sort name, which is the
// field the name-part checks expect split into last and first names, so "Hollow, Mara" becomes
// last "Hollow", first "Mara".
QJsonArray Credit(const QString& name, const QString& sortName)
{
    return {QJsonObject{{"name", name}, {"joinphrase", ""},
                        {"artist", QJsonObject{{"id", "5a0c0b3e-0000-4000-8000-00000000000a"}, {"name", name},
                                               {"sort-name", sortName}}}}};
}

// A medium of four tracks (or count), listing discId; track 2 by a guest.
QJsonObject Medium(int position, const QString& discId, const QString& prefix, int count = 4)
{
    // Track positions run from 1. The track length is 200000 plus its position, so track 4 is
    // 200004, as checked later.
    QJsonArray tracks;
    for (int i = 1; i <= count; ++i) {
        // The recording carries its own title and a length of 1. Assertions that expect "Song 1"
        // and 200004 therefore show that the track's own fields are the ones read, not the
        // recording's.
        QJsonObject t{{"position", i}, {"number", QString::number(i)}, {"title", prefix + QString::number(i)},
                      {"length", 200000 + i}, {"recording", QJsonObject{{"title", "Recording"}, {"length", 1}}}};
        // Only track 2 is credited to the guest. The checks on Tracks[1] rely on this, and tracks
        // credited to the release artist come back with an empty artist name.
        t.insert("artist-credit", i == 2 ? Credit("Piet Quill", "Quill, Piet") : Credit("Mara Hollow", "Hollow, Mara"));
        tracks.append(t);
    }
    QJsonArray discs;
    // An empty disc id leaves the medium without any listed disc. The releases "Other" and "Near"
    // use this: they can be told apart only by their track count.
    if (!discId.isEmpty())
        discs.append(QJsonObject{{"id", discId}, {"sectors", 241322}});
    return {{"position", position}, {"format", "CD"}, {"track-count", count}, {"discs", discs}, {"tracks", tracks}};
}

// The fixed date gives the expected year "1999". The genres list "folk" (2 votes) before "ambient"
// (5 votes). The expected primary genre "ambient" therefore shows the genres are ranked by count,
// not taken in listed order.
QJsonObject Release(const QString& mbid, const QString& title, const QJsonArray& media)
{
    return {{"id", mbid},
            {"title", title},
            {"date", "1999-05-01"},
            {"artist-credit", Credit("Mara Hollow", "Hollow, Mara")},
            {"label-info", QJsonArray{QJsonObject{{"catalog-number", "LNT 042"},
                                                  {"label", QJsonObject{{"name", "Lantern Records"}}}}}},
            {"genres", QJsonArray{QJsonObject{{"name", "folk"}, {"count", 2}},
                                  QJsonObject{{"name", "ambient"}, {"count", 5}}}},
            {"media", media}};
}

// The reply's top-level id is always the worked TOC's disc id, whatever releases are passed in.
QByteArray Reply(const QJsonArray& releases)
{
    return QJsonDocument(QJsonObject{{"id", MusicBrainz::DiscId(Toc())}, {"releases", releases}}).toJson();
}

// Draws a gradient with a filled circle, so the picture is not one flat colour. The cover test
// compares a saved file with a second call of this function, so the drawing must not vary between
// calls.
QByteArray Jpeg(QSize size = {120, 120})
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(20, 30, 80));
    sky.setColorAt(1, QColor(200, 120, 40));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(250, 220, 120));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(size.width() / 2.0, size.height() * 0.6), size.width() / 5.0, size.width() / 5.0);
    painter.end();
    return Encoded(image);
}

struct MusicBrainzDb : MusicFixture
{
    // The temporary folder holds the preferences file, the look-up cache and the covers folder, so
    // each test starts empty.
    TTempFolder Folder;
    TMusicPrefs Prefs{Folder.Path(QStringLiteral("prefs.ini"))};
    TCddbTestServer Server;
    // The test server's address with its path removed. It serves as the service root, and with
    // "/caa" appended as the cover root, so one server answers both.
    QString Base = QUrl(Server.Url()).adjusted(QUrl::RemovePath).toString();
    // The answers by path: the discid look-up and the covers.
    QMap<QString, TCddbResponse> Answers;
    // Filled by the handler, which reads Clock. The pacing test compares these stamps.
    QList<qint64> Times;  // when each request came, in ms
    QElapsedTimer Clock;
    std::unique_ptr<TCDDB2> Client;
    // Collects every line the client logs. Tests search it for "trying again" and "is no picture".
    QStringList Log;

    // The settings are written before the client is made, just as the settings test rebuilds the
    // client after changing the service. The short timeout keeps failing cases quick.
    MusicBrainzDb()
    {
        TSettingsStore& s = Prefs.Store();
        s.WriteString(TDiscDbSettings::Section, QStringLiteral("Service"), QStringLiteral("musicbrainz"));
        s.WriteString(TDiscDbSettings::Section, QStringLiteral("MusicBrainzUrl"), Base);
        s.WriteString(TDiscDbSettings::Section, QStringLiteral("CoverArtUrl"), Base + QStringLiteral("/caa"));
        s.WriteString(TDiscDbSettings::Section, QStringLiteral("Email"), QStringLiteral("tester@example.org"));
        s.WriteString(TDiscDbSettings::Section, QStringLiteral("CacheFolder"), Folder.Path(QStringLiteral("cache")));
        s.WriteInteger(TDiscDbSettings::Section, QStringLiteral("TimeoutMs"), 5000);
        Prefs.CoversFolder = Folder.Path(QStringLiteral("covers"));
        Clock.start();
        // Stamps each request's arrival, then answers from Answers by path. Any path not
        // registered gets a 404 with a JSON error body, the same answer the "404" case sets
        // explicitly.
        Server.Handler = [this](const TCddbRequest& r) {
            Times << Clock.elapsed();
            return Answers.value(r.Path, TCddbResponse{"{\"error\": \"Not Found\"}", 404});
        };
        Client = std::make_unique<TCDDB2>(nullptr, &Prefs.Store());
        Client->LogSink = [this](const QString& line) { Log << line; };
    }

    // The disc id sits in the path under /ws/2/discid/. Answer registers the reply at exactly this
    // key, so a client asking another path gets the 404.
    QString LookupPath() const { return QStringLiteral("/ws/2/discid/") + MusicBrainz::DiscId(Toc()); }
    void Answer(const QByteArray& body, int status = 200) { Answers[LookupPath()] = {body, status}; }
    // Covers are served at /caa/release/<mbid>/front, which matches the CoverArtUrl setting plus
    // the release id.
    void Cover(const QString& mbid, const QByteArray& body, int status = 200)
    {
        Answers[QStringLiteral("/caa/release/%1/front").arg(mbid)] = {body, status};
    }

    // A scanned disc as the drive would give it: the worked TOC and the media identity derived
    // from that same TOC.
    TScanDisc Disc() const
    {
        TScanDisc d;
        d.SetToc(Toc(), CdToc::MediaIdentity(Toc()));
        return d;
    }
};

} // namespace

// The id of libdiscid, the field's own library, for TOCs of one to 99 tracks.
TEST(MusicBrainzDiscId, AgreesWithLibdiscid)
{
    // Builds a 99-track TOC: starts at 150, 4150, and so on up to 150 + 98·4000 = 392150. The
    // lead-out of 400000 is appended below, which covers the upper end of the track range.
    QString many = QStringLiteral("150");
    for (int i = 1; i < 99; ++i)
        many += QStringLiteral(" %1").arg(150 + i * 4000);
    // Four cases: the worked four-track disc, a single track starting at 150 with lead-out 3000,
    // four tracks whose first start is 182, and the 99-track disc.
    const QString tocs[] = {WorkedToc, QStringLiteral("150 3000"), QStringLiteral("182 20000 41000 63000 199999"),
                            many + QStringLiteral(" 400000")};
    for (const QString& text : tocs) {
        const TCdToc toc = Toc(text);
        // libdiscid's layout: slot 0 holds the lead-out and slots 1..n the track starts. 100 slots
        // fit the largest case of 99 tracks.
        int offsets[100] = {};
        offsets[0] = toc.LeadOut;
        for (size_t i = 0; i < toc.Starts.size(); ++i)
            offsets[i + 1] = toc.Starts[i];
        DiscId* d = discid_new();
        // First track 1, last track n. discid_put fails on a layout it rejects, and that stops
        // this case with the TOC text shown.
        ASSERT_TRUE(discid_put(d, 1, int(toc.Starts.size()), offsets)) << text.toStdString();
        // Both strings are copied into QStrings before discid_free, because they belong to the
        // DiscId handle.
        const QString expected = QString::fromLatin1(discid_get_id(d));
        const QString expectedToc = QString::fromLatin1(discid_get_toc_string(d));
        discid_free(d);
        EXPECT_EQ(MusicBrainz::DiscId(toc), expected) << text.toStdString();
        EXPECT_EQ(MusicBrainz::TocParameter(toc), expectedToc) << text.toStdString();
        EXPECT_TRUE(MusicBrainz::ValidDiscId(expected));
    }
    // The disc id becomes part of the request path. The empty string, a trailing slash and a
    // dot-dot path must all fail validation.
    for (const char* bad : {"", "2M.6jw90u2kbQdpSjzxCbrObnsQ", "2M.6jw90u2kbQdpSjzxCbrObnsQ/", "../../etc/passwd/xxxxxxxxxx"})
        EXPECT_FALSE(MusicBrainz::ValidDiscId(QString::fromLatin1(bad))) << bad;
    EXPECT_TRUE(MusicBrainz::ValidMbid(ReleaseA));
    // Only the lower-case, hyphenated form passes. Upper case, a slash in place of the last digit,
    // and the same digits without hyphens are all refused.
    for (const char* bad : {"", "0B6E0D1E-1A2B-4C3D-8E4F-000000000001", "0b6e0d1e-1a2b-4c3d-8e4f-00000000001/",
                            "0b6e0d1e1a2b4c3d8e4f000000000001"})
        EXPECT_FALSE(MusicBrainz::ValidMbid(QString::fromLatin1(bad))) << bad;
}

TEST(MusicBrainzNames, SortNamesSplitIntoNameParts)
{
    struct Case { const char* sort; const char* first; const char* last; const char* the; };
    // Three shapes of sort name: "Last, First"; a trailing article, where "The" goes to its own
    // part with no first name; and no comma at all, where the whole string is the last name.
    for (const Case& c : {Case{"Hollow, Mara", "Mara", "Hollow", ""}, Case{"Lanterns, The", "", "Lanterns", "The"},
                          Case{"Quillworks", "", "Quillworks", ""}}) {
        const MusicBrainz::TNameParts p = MusicBrainz::SplitSortName(QString::fromUtf8(c.sort));
        EXPECT_EQ(p.FirstName, QString::fromUtf8(c.first)) << c.sort;
        EXPECT_EQ(p.LastName, QString::fromUtf8(c.last)) << c.sort;
        EXPECT_EQ(p.The, QString::fromUtf8(c.the)) << c.sort;
    }
}

TEST_F(MusicBrainzDb, OneReleaseBecomesAnAlbumWithNamePartsLabelAndIds)
{
    const QString id = MusicBrainz::DiscId(Toc());
    Answer(Reply({Release(ReleaseA, "Lantern Songs", {Medium(1, id, "Song ")})}));
    TScanDisc disc = Disc();
    // Lookup returns false on failure, and ErrorText is printed to explain why.
    ASSERT_TRUE(Client->Lookup(disc)) << Client->ErrorText().toStdString();
    ASSERT_EQ(disc.MatchCount(), 1);
    EXPECT_EQ(Client->MatchKind, TCDDB2::MatchExact);

    // The request: disc id in the path, the TOC as fallback, the User-Agent.
    ASSERT_EQ(Server.Requests.size(), 1);
    const TCddbRequest& r = Server.Requests.front();
    EXPECT_EQ(r.Path, LookupPath());
    // The TOC travels in the query as well. Form encoding turns spaces into '+', so they are
    // turned back before comparing with TocParameter.
    EXPECT_EQ(r.Query.queryItemValue(QStringLiteral("toc"), QUrl::FullyDecoded).replace(u'+', u' '),
              MusicBrainz::TocParameter(Toc()));
    EXPECT_TRUE(r.Query.queryItemValue(QStringLiteral("inc")).startsWith(QLatin1String("artist-credits+labels+recordings")));
    EXPECT_EQ(r.Query.queryItemValue(QStringLiteral("fmt")), QStringLiteral("json"));
    // The User-Agent must be the program name, a two- or three-part version, and the configured
    // e-mail in parentheses with a space inside each bracket.
    EXPECT_TRUE(QString::fromLatin1(r.Headers.value("user-agent"))
                    .contains(QRegularExpression(QStringLiteral("^MusicalAlmanac/\\d+\\.\\d+(\\.\\d+)? \\( tester@example.org \\)$"))))
        << r.Headers.value("user-agent").toStdString();

    const TQorCddbDisc& m = *disc.Match(0);
    EXPECT_EQ(m.Title, QStringLiteral("Lantern Songs"));
    EXPECT_EQ(m.ArtistName, QStringLiteral("Mara Hollow"));
    EXPECT_EQ(m.ArtistLastName, QStringLiteral("Hollow"));
    EXPECT_EQ(m.ArtistFirstName, QStringLiteral("Mara"));
    EXPECT_EQ(m.Year, QStringLiteral("1999"));
    EXPECT_EQ(m.Label, QStringLiteral("Lantern Records"));
    EXPECT_EQ(m.Genre, QStringLiteral("ambient"));  // the most voted first
    EXPECT_EQ(m.SecondaryGenre, QStringLiteral("folk"));
    // Id1 names the service, Id2 holds the release id and Id3 the disc id. The album's DiscDbId2
    // and DiscDbId3 are checked against the same values further down.
    EXPECT_EQ((QStringList{m.Id1, m.Id2, m.Id3}), (QStringList{QStringLiteral("musicbrainz"), ReleaseA, id}));
    ASSERT_EQ(m.Tracks.size(), 4u);
    EXPECT_EQ(m.Tracks[0].Title, QStringLiteral("Song 1"));
    EXPECT_EQ(m.Tracks[0].ArtistName, QString());  // the release's own artist
    EXPECT_EQ(m.Tracks[1].ArtistName, QStringLiteral("Piet Quill"));
    EXPECT_EQ(m.Tracks[1].ArtistFirstName, QStringLiteral("Piet"));
    EXPECT_EQ(m.ControlDisc->Tracks[3].LengthMs, 200004);

    // All Info and the music browser: the release, its label and its page.
    const TDiscDbEntryPtr entry = std::const_pointer_cast<TDiscDbEntry>(m.ControlDisc);
    Client->ShowAllInfo(entry);
    EXPECT_TRUE(ui.Messages().last().contains(QStringLiteral("MusicBrainz release ") + ReleaseA));
    EXPECT_TRUE(ui.Messages().last().contains(QStringLiteral("Label: Lantern Records, catalogue number LNT 042")));
    QString opened;
    // OpenWebPage is a static hook shared by every client. It is stubbed only around the call and
    // restored, so no browser opens and later tests see the real hook.
    const auto previous = TCDDB2::OpenWebPage;
    TCDDB2::OpenWebPage = [&](const QString& url) { opened = url; return true; };
    Client->MusicBrowser(entry);
    TCDDB2::OpenWebPage = previous;
    EXPECT_EQ(opened, Base + QStringLiteral("/release/") + ReleaseA);

    // ApplyScanDisc fills a fresh album in the main list from the selected match. The album should
    // gain artist, label, ids and guest artists as linked records.
    auto* album = static_cast<TAlbum*>(root.MainList->AddNew());
    disc.SelectMatch(0);
    ApplyScanDisc(*album, disc, 0, true);
    EXPECT_EQ(album->Title, QStringLiteral("Lantern Songs"));
    ASSERT_NE(album->Artist, nullptr);
    EXPECT_EQ(album->Artist->LastName, QStringLiteral("Hollow"));
    EXPECT_EQ(album->Artist->FirstName, QStringLiteral("Mara"));
    EXPECT_EQ(album->LabelNumber, QStringLiteral("LNT 042"));
    EXPECT_EQ(album->Label->Name, QStringLiteral("Lantern Records"));
    // Disc 0 keeps the release id and the disc id, the same pair stored as Id2 and Id3 on the
    // match.
    EXPECT_EQ(album->Disc(0)->DiscDbId2, ReleaseA);
    EXPECT_EQ(album->Disc(0)->DiscDbId3, id);
    ASSERT_NE(album->Disc(0)->Tracks[1]->Artist, nullptr);
    EXPECT_EQ(album->Disc(0)->Tracks[1]->Artist->LastName, QStringLiteral("Quill"));
    EXPECT_TRUE(album->CoverFile.isEmpty());  // no cover was fetched
    // The main window's music browser asks the chosen service too.
    QString browser;
    // InfoLookup answers through a callback, not by return value. The test therefore waits up to
    // five seconds for the callback to fill the text.
    Client->OnInfoAnswer = [&](const TCDDB2::TInfoAnswer& answer) { browser = MusicBrowserText(answer); };
    Client->InfoLookup(WorkedToc);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !browser.isEmpty(); }, 5000));
    EXPECT_TRUE(browser.contains(QStringLiteral("Title: Lantern Songs"))) << browser.toStdString();
    // A guest-credited track is listed as "number. artist / title". Tracks by the release artist
    // do not have this form checked here.
    EXPECT_TRUE(browser.contains(QStringLiteral("2. Piet Quill / Song 2"))) << browser.toStdString();
}

TEST_F(MusicBrainzDb, SeveralReleasesTakeTheMatchingMediumOfATwoDiscRelease)
{
    const QString id = MusicBrainz::DiscId(Toc());
    // Two discs of four tracks: the second holds the disc id.
    QJsonObject collected = Release(ReleaseB, "Collected", {Medium(1, "otherdiscid0000000000000000-", "First "),
                                                            Medium(2, id, "Second ")});
    // Only this release carries a barcode, which is why match 0's control disc has an empty one.
    collected.insert("barcode", "5012345678900");
    // Five releases give three matches, in reply order: A, "Collected" and "Near". "Other" has
    // seven tracks against the TOC's four, and "Bad" fails id validation.
    Answer(Reply({Release(ReleaseA, "Lantern Songs", {Medium(1, id, "A")}), collected,
                  // A release without a medium of this disc, and one with a bad id: not matches.
                  Release(QStringLiteral("0b6e0d1e-1a2b-4c3d-8e4f-000000000003"), "Other", {Medium(1, "", "X", 7)}),
                  Release(QStringLiteral("../../x"), "Bad", {Medium(1, id, "Y")}),
                  // Found by the TOC: no disc id listed, a medium of four tracks.
                  Release(QStringLiteral("0b6e0d1e-1a2b-4c3d-8e4f-000000000004"), "Near", {Medium(1, "", "Z")})}));
    TScanDisc disc = Disc();
    ASSERT_TRUE(Client->Lookup(disc)) << Client->ErrorText().toStdString();
    ASSERT_EQ(disc.MatchCount(), 3);
    EXPECT_EQ(disc.Match(2)->Title, QStringLiteral("Near"));
    EXPECT_EQ(Client->MatchKind, TCDDB2::MatchSeveral);
    const TQorCddbDisc& b = *disc.Match(1);
    EXPECT_EQ(b.Id2, ReleaseB);
    ASSERT_EQ(b.Tracks.size(), 4u);
    EXPECT_EQ(b.Tracks[0].Title, QStringLiteral("Second 1"));
    EXPECT_EQ(b.Notes, QStringLiteral("Disc 2 of 2"));
    // One request for every match: the look-up reads whole releases.
    EXPECT_EQ(Server.Requests.size(), 1);

    // The album keeps what the sleeve says: two CDs, and the release's barcode. A disc
    // added later without a match leaves the format as it is.
    EXPECT_EQ(b.ControlDisc->Format, QStringLiteral("2×CD"));
    // Release A has no barcode, so the field stays empty rather than taking the other release's.
    EXPECT_EQ(disc.Match(0)->ControlDisc->Barcode, QString());
    auto* album = static_cast<TAlbum*>(root.MainList->AddNew());
    disc.SelectMatch(1);
    // Applying match 1 gives the album the format built from the release's medium count and the
    // barcode in its collector data.
    ApplyScanDisc(*album, disc, 1, true);
    EXPECT_EQ(album->Format->Name, QStringLiteral("2×CD"));
    EXPECT_EQ(album->Collector().Barcode, QStringLiteral("5012345678900"));
    // Applying an unmatched disc later leaves an existing "2×CD" format alone. Only a format such
    // as "Cassette" is replaced.
    ApplyScanDisc(*album, Disc(), 0, false);
    EXPECT_EQ(album->Format->Name, QStringLiteral("2×CD"));
    album->Format = root.LookupListByID(MusicField::Format)->FindOrAdd(QStringLiteral("Cassette"));
    ApplyScanDisc(*album, Disc(), 0, false);
    EXPECT_EQ(album->Format->Name, QStringLiteral("CD"));  // a disc read in the drive is a CD
}

TEST_F(MusicBrainzDb, NoMatchAndBadRepliesAreReportedNotCrashed)
{
    // Short pacing and retry pauses keep the retried 503 case fast. The 1.5-second timeout bounds
    // the case where the server never answers.
    Client->Control()->MusicBrainzIntervalMs = 10;
    Client->Control()->RetryPauseMs = 10;
    Client->Control()->Settings.TimeoutMs = 1500;
    // `never` makes the server hold the request unanswered. `requests` is how many requests the
    // server must have seen, so retries are counted.
    struct Case { const char* name; QByteArray body; int status; bool ok; const char* error; int requests; bool never = false; };
    const Case cases[] = {
        {"404", "{\"error\": \"Not Found\"}", 404, true, "", 1},
        {"malformed JSON", "{\"releases\": [ {\"id\": ", 200, false, "no JSON object", 1},
        {"releases not a list", "{\"releases\": 7}", 200, false, "no list of releases", 1},
        {"deep nesting", QByteArray(5000, '[') + QByteArray(5000, ']'), 200, false, "nested too deeply", 1},
        {"oversized", "{\"x\": \"" + QByteArray(MusicBrainz::MaxReplySize, 'a') + "\"}", 200, false,
         "larger than 4 MiB", 1},
        {"always busy", "", 503, false, "HTTP 503", 1 + TDiscDbControl::MaxRetries},
        {"server error", "", 500, false, "HTTP 500", 1},
        {"no answer", "", 200, false, "did not answer in time", 1, true},
    };
    for (const Case& c : cases) {
        // Requests are counted per case, so each count starts from zero.
        Server.Requests.clear();
        Answers[LookupPath()] = {c.body, c.status, 0, c.never};
        TScanDisc disc = Disc();
        EXPECT_EQ(Client->Lookup(disc), c.ok) << c.name;
        EXPECT_EQ(disc.MatchCount(), 0) << c.name;
        EXPECT_TRUE(Client->ErrorText().contains(QLatin1String(c.error))) << c.name << ": " << Client->ErrorText().toStdString();
        EXPECT_EQ(Server.Requests.size(), c.requests) << c.name;
    }
}

TEST_F(MusicBrainzDb, BusyServiceIsAskedAgainAfterAPauseAndRequestsKeepOneSecondApart)
{
    // Only the first request answers 503. The retry and the second look-up both get one release.
    int busy = 1;
    Server.Handler = [&](const TCddbRequest&) {
        Times << Clock.elapsed();
        if (busy-- > 0)
            return TCddbResponse{"", 503};
        return TCddbResponse{Reply({Release(ReleaseA, "Lantern Songs", {Medium(1, MusicBrainz::DiscId(Toc()), "S")})})};
    };
    TScanDisc disc = Disc();
    ASSERT_TRUE(Client->Lookup(disc)) << Client->ErrorText().toStdString();
    EXPECT_EQ(disc.MatchCount(), 1);
    // A second look-up right after the first still waits for the service's second.
    TScanDisc again = Disc();
    ASSERT_TRUE(Client->Lookup(again));
    // Three requests: the refused one, its retry, and the second look-up's request. These three
    // stamps give the two gaps checked next.
    ASSERT_EQ(Times.size(), 3);
    // The fixture's pacing is left at its default here. Each gap must be at least 950 ms, a little
    // slack under one second.
    EXPECT_GE(Times[1] - Times[0], 950);
    EXPECT_GE(Times[2] - Times[1], 950);
    EXPECT_TRUE(Log.join(u'\n').contains(QStringLiteral("trying again")));
}

TEST_F(MusicBrainzDb, ACancelledLookupWaitingForItsTurnSendsNothing)
{
    // An empty release list still succeeds, with no match. Its only job is to use up the current
    // second, so the next request has to wait its turn.
    Answer(Reply(QJsonArray()));
    TScanDisc disc = Disc();
    ASSERT_TRUE(Client->Lookup(disc));
    EXPECT_EQ(disc.MatchCount(), 0);
    // The next request has to wait for the service's second; cancelled, it never goes.
    TDiscDbControl& control = *Client->Control();
    bool completed = false;
    control.OnCommandCompleted = [&](int, uint32_t, const QString&) { completed = true; };
    // 0 means the command was queued. A second command while one is pending is refused with Busy
    // rather than queued.
    ASSERT_EQ(control.LookupMediaByToc(WorkedToc), 0u);
    EXPECT_EQ(control.LookupMediaByToc(WorkedToc), DiscDbError::Busy);
    control.CancelCommand();
    // 1.3 seconds is longer than the wait for the turn. If the cancelled command were still
    // pending it would have been sent and completed by now.
    QTest::qWait(1300);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Server.Requests.size(), 1);
    // After a cancel the control accepts a new command, which completes and makes the server's
    // second request.
    ASSERT_EQ(control.LookupMediaByToc(WorkedToc), 0u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return completed; }, 5000));
    EXPECT_EQ(Server.Requests.size(), 2);
}

TEST_F(MusicBrainzDb, CoversAreFetchedCheckedAndKeptUnderANewName)
{
    const QString id = MusicBrainz::DiscId(Toc());
    Answer(Reply({Release(ReleaseA, "Lantern Songs", {Medium(1, id, "S")}),
                  Release(ReleaseB, "Collected", {Medium(1, id, "T")})}));
    // Release A gets a real picture and release B an HTML page. This checks that a body is decoded
    // as an image, not trusted by its status.
    Cover(ReleaseA, Jpeg());
    Cover(ReleaseB, "<html>not a picture</html>");
    // Covers are fetched only when this is switched on. The dialog test shows the check box starts
    // off.
    Client->Control()->FetchCovers = true;
    TScanDisc disc = Disc();
    ASSERT_TRUE(Client->Lookup(disc)) << Client->ErrorText().toStdString();
    ASSERT_EQ(disc.MatchCount(), 2);
    EXPECT_EQ(disc.Match(0)->ControlDisc->CoverSuffix, QStringLiteral("jpg"));
    EXPECT_TRUE(disc.Match(1)->ControlDisc->Cover.isEmpty());  // not an image: no cover, still a match
    EXPECT_TRUE(Log.join(u'\n').contains(QStringLiteral("is no picture")));

    // A file of the cover's name is there already: it stays, the cover takes another name.
    const QString covers = Prefs.CoversFolder;
    QDir().mkpath(covers);
    // A file already sits at the cover's own name. Applying the match must leave its contents
    // alone and save under another name.
    Folder.Write(QStringLiteral("covers/%1.jpg").arg(ReleaseA), "mine");
    auto* album = static_cast<TAlbum*>(root.MainList->AddNew());
    disc.SelectMatch(0);
    ApplyScanDisc(*album, disc, 0, true);
    EXPECT_EQ(ReadAll(covers + u'/' + ReleaseA + QStringLiteral(".jpg")), QByteArray("mine"));
    // The clash is resolved by adding " (2)" before the suffix.
    EXPECT_EQ(album->CoverFile, ReleaseA + QStringLiteral(" (2).jpg"));
    EXPECT_EQ(ReadAll(covers + u'/' + album->CoverFile), Jpeg());
    EXPECT_TRUE(album->HasThumbnail());
    // The 120×120 cover gives a 32×32 thumbnail.
    EXPECT_EQ(album->GetThumbnail().size(), QSize(32, 32));

    // An album with a cover keeps it; a cover too large is refused.
    EXPECT_TRUE(MusicBrainz::DecodeCover(QByteArray(MusicBrainz::MaxCoverSize + 1, '\xFF')).isNull());
    album->CoverFile = QStringLiteral("own.jpg");
    // The album already names a cover file, so applying the match again keeps it and writes
    // nothing new. The covers folder still holds only "mine" and the " (2)" copy.
    ApplyScanDisc(*album, disc, 0, false);
    EXPECT_EQ(album->CoverFile, QStringLiteral("own.jpg"));
    EXPECT_EQ(QDir(covers).entryList(QDir::Files).size(), 2);

    // A look-up fetches a bounded number of covers, however many releases match.
    QJsonArray many;
    // One release more than the cover limit. The two-digit suffix completes a 12-digit last group,
    // so every id passes validation.
    for (int i = 0; i <= TDiscDbControl::MaxCoversPerLookup; ++i) {
        const QString mbid = QStringLiteral("0b6e0d1e-1a2b-4c3d-8e4f-1000000000%1").arg(i, 2, 10, QLatin1Char('0'));
        many.append(Release(mbid, "Many", {Medium(1, id, "M")}));
        Cover(mbid, Jpeg({8, 8}));
    }
    Answer(Reply(many));
    Server.Requests.clear();
    // Each cover request waits its turn too, so pacing is shortened to keep this loop fast.
    Client->Control()->MusicBrainzIntervalMs = 10;
    TScanDisc more = Disc();
    ASSERT_TRUE(Client->Lookup(more));
    EXPECT_EQ(more.MatchCount(), TDiscDbControl::MaxCoversPerLookup + 1);
    // One look-up request plus exactly MaxCoversPerLookup cover requests, while every release
    // still becomes a match. The last release gets no cover request.
    EXPECT_EQ(Server.Requests.size(), 1 + TDiscDbControl::MaxCoversPerLookup);
}

TEST_F(MusicBrainzDb, LookupDialogShowsNamePartsAndTheFetchedCover)
{
    Answer(Reply({Release(ReleaseA, "Lantern Songs", {Medium(1, MusicBrainz::DiscId(Toc()), "Song ")})}));
    Cover(ReleaseA, Jpeg({300, 300}));
    // The "vdrive:" prefix points the dialog at a file holding the TOC text, which stands in for a
    // disc in the drive.
    const QString drive = QStringLiteral("vdrive:") + Folder.Write(QStringLiteral("drive.txt"), WorkedToc.toLatin1());
    TScanDisc disc;
    {
        // The dialog lives in its own scope and is closed with OK before a second dialog reads the
        // remembered state.
        TfmCddb2Info d(nullptr, disc, drive, Client.get());
        d.resize(900, 560);
        d.show();
        ASSERT_TRUE(d.cbFetchCover->isEnabled());
        EXPECT_FALSE(d.cbFetchCover->isChecked());  // off by default
        d.cbFetchCover->setFocus();
        // The box is toggled by the keyboard, as a user would, rather than by setChecked.
        QTest::keyClick(d.cbFetchCover, Qt::Key_Space);
        EXPECT_TRUE(d.cbFetchCover->isChecked());
        // The checks right after the click expect the look-up and the cover fetch to be finished.
        d.btScan->click();
        EXPECT_EQ(d.pnMessage->text(), QStringLiteral("Found one exact match in MusicBrainz"));
        EXPECT_EQ(d.pnArtistLastName->text(), QStringLiteral("Hollow"));
        EXPECT_EQ(d.pnArtistFirstName->text(), QStringLiteral("Mara"));
        EXPECT_EQ(d.pnLabel->text(), QStringLiteral("Lantern Records"));
        EXPECT_FALSE(d.imCover->pixmap().isNull());
        EXPECT_TRUE(d.btMusicBrowser->isEnabled());  // the release has its page
        // Row 1, column 3 is the second track's artist, the guest credit.
        EXPECT_EQ(d.lvTracks->model()->index(1, 3).data().toString(), QStringLiteral("Piet Quill"));
        // The picture of the manual, when asked for.
        if (const QString shot = qEnvironmentVariable("ALMANAC_SCREENSHOTS"); !shot.isEmpty())
            d.grab().save(shot + QStringLiteral("/musicbrainz-lookup.png"));
        d.tcCddbCD->setCurrentIndex(1);  // "Only Scan Info": no cover
        EXPECT_TRUE(d.imCover->pixmap().isNull());
        d.btOk->click();
    }
    // The check box is remembered.
    TScanDisc other;
    // A new dialog on another scanned disc must start with the box ticked, because it was ticked
    // when the first dialog closed with OK.
    TfmCddb2Info again(nullptr, other, drive, Client.get());
    EXPECT_TRUE(again.cbFetchCover->isChecked());
}

TEST_F(MusicBrainzDb, SettingsChooseTheServiceAndRefuseUnusableAddresses)
{
    TScriptedUserInterface& u = ui;
    // The client is rebuilt after the stored service is set to "cddb", so the dialog opens on
    // index 0 with the MusicBrainz address still filled in.
    Prefs.Store().WriteString(TDiscDbSettings::Section, QStringLiteral("Service"), QStringLiteral("cddb"));
    Client.reset();
    Client = std::make_unique<TCDDB2>(nullptr, &Prefs.Store());
    TfmCddb2Settings d(nullptr, Client.get(), &Prefs.Store());
    EXPECT_EQ(d.cbService->currentIndex(), 0);
    EXPECT_EQ(d.edMusicBrainzUrl->text(), Base);
    d.show();
    d.cbService->setFocus();
    QTest::keyClick(d.cbService, Qt::Key_Down);  // the keyboard chooses MusicBrainz
    EXPECT_EQ(d.cbService->currentText(), QStringLiteral("MusicBrainz"));
    // An address that is not a usable service address must keep the dialog open, put the focus
    // back on the field and show a message.
    d.edMusicBrainzUrl->setText(QStringLiteral("ftp://nowhere"));
    d.btOK->click();
    EXPECT_EQ(d.focusWidget(), d.edMusicBrainzUrl);
    EXPECT_FALSE(d.result() == QDialog::Accepted);
    ASSERT_FALSE(u.Messages().isEmpty());
    EXPECT_TRUE(u.Messages().last().contains(QStringLiteral("not a usable address")));
    d.edMusicBrainzUrl->setText(Base);
    d.btOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // On acceptance the choice is written to the store and also reaches the running control's
    // settings.
    EXPECT_EQ(Prefs.Store().ReadString(TDiscDbSettings::Section, QStringLiteral("Service")), QStringLiteral("musicbrainz"));
    EXPECT_EQ(Client->Control()->Settings.Service, TDiscDbSettings::MusicBrainz);
    EXPECT_TRUE(Client->AboutDialog().contains(MusicBrainz::LicenceUrl));
    EXPECT_TRUE(Client->AboutDialog().contains(QStringLiteral("CC0")));

    // Submitting opens the service's page: it takes no submissions itself.
    QString opened;
    auto previous = TCDDB2::OpenWebPage;
    TCDDB2::OpenWebPage = [&](const QString& url) { opened = url; return true; };
    // The service takes no submissions. The client opens its attach page for the disc id and track
    // count instead, through the stubbed hook.
    EXPECT_TRUE(Client->OpenSubmissionPage(Disc()));
    TCDDB2::OpenWebPage = previous;
    EXPECT_TRUE(opened.startsWith(Base + QStringLiteral("/cdtoc/attach?id=") + MusicBrainz::DiscId(Toc())))
        << opened.toStdString();
    EXPECT_TRUE(opened.contains(QStringLiteral("tracks=4")));
}

TEST_F(MusicBrainzDb, CommandLinePrintsTheDiscIdAndTheMatches)
{
    Answer(Reply({Release(ReleaseA, "Lantern Songs", {Medium(1, MusicBrainz::DiscId(Toc()), "Song ")})}));
    QString err;
    // Runs the command line against the test server with the temporary folder as its working
    // folder. It returns the exit code and fills out, with errors going to err.
    auto run = [&](const QStringList& args, QString& out) { return RunCliServed(args, Folder.Path(QString()), out, err); };
    QString out;
    // `discid` prints both disc ids for a TOC given on the command line, without asking any
    // server.
    ASSERT_EQ(run({QStringLiteral("discid"), QStringLiteral("--toc"), WorkedToc}, out), 0);
    EXPECT_TRUE(out.contains(QStringLiteral("\nMusicBrainz disc id: ") + MusicBrainz::DiscId(Toc()) + u'\n')) << out.toStdString();
    EXPECT_TRUE(out.startsWith(QStringLiteral("Disc id: 2e0c8f04\n")));

    ASSERT_EQ(run({QStringLiteral("lookup"), QStringLiteral("--service"), QStringLiteral("musicbrainz"),
                   QStringLiteral("--server"), Base, QStringLiteral("--toc"), WorkedToc},
                  out),
              0)
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Found one exact match\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("Match 1: Mara Hollow / Lantern Songs (musicbrainz ") + ReleaseA + u')'))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Name parts: last Hollow, first Mara")));
    EXPECT_TRUE(out.contains(QStringLiteral("Label: Lantern Records, catalogue number LNT 042")));
    EXPECT_TRUE(out.contains(QStringLiteral("  2. Piet Quill / Song 2\n")));

    // With --json the same match comes out as a JSON object. The first track's length is 200001,
    // from the Medium helper.
    ASSERT_EQ(run({QStringLiteral("lookup"), QStringLiteral("--service"), QStringLiteral("musicbrainz"),
                   QStringLiteral("--server"), Base, QStringLiteral("--toc"), WorkedToc, QStringLiteral("--json")},
                  out),
              0);
    const QJsonObject match = QJsonDocument::fromJson(out.toUtf8()).object().value("matches").toArray().at(0).toObject();
    EXPECT_EQ(match.value("artistLastName").toString(), QStringLiteral("Hollow"));
    EXPECT_EQ(match.value("catalogNumber").toString(), QStringLiteral("LNT 042"));
    EXPECT_EQ(match.value("tracks").toArray().at(0).toObject().value("lengthMs").toInt(), 200001);

    // An unknown service name is refused with exit code 2.
    EXPECT_EQ(run({QStringLiteral("lookup"), QStringLiteral("--service"), QStringLiteral("gopher"),
                   QStringLiteral("--toc"), WorkedToc},
                  out),
              2);
}
