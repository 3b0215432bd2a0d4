// The submission record of an album's disc, and the submission dialog
// offscreen on a virtual drive and the local CDDB test server.

#include "Music/MusicFixture.h"
#include "Music/cMusicPrefs.h"
#include "cd/CddbTestServer.h"
#include "cd/DialogChecks.h"
#include "cd/cCddb2.h"
#include "cd/cCddb2Submit.h"
#include "cd/fCddb2Submit.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace {

// One album, "Stone Road", of two discs, with the disc-database settings pointing at the local
// test server. Each test builds its record or dialog from this album.
struct Cddb2Submit : MusicFixture
{
    TTempFolder Folder;
    TMusicPrefs Prefs{Folder.Path(QStringLiteral("prefs.ini"))};
    TCddbTestServer Server;
    // The handler returns this for every POST and reads it when the request arrives. Assigning a
    // new answer therefore changes what the next submission gets, as the refusal case does with a
    // 501.
    TCddbResponse SubmitAnswer{"200 OK, submission has been accepted.\r\n"};
    // The virtual drive reads its TOC from this file: track starts 150, 17912 and 34077, ending at
    // 52003. Disc 1's three tracks fit it; disc 2's two do not.
    QString Drive = QStringLiteral("vdrive:") + Folder.Write(QStringLiteral("drive.txt"), "150 17912 34077 52003\n");
    TAlbum* Album = nullptr;
    // This is both the album's artist and the artist of "Second". That track is therefore
    // recognised as carrying the disc's artist and is sent without one.
    TLookupItem* DiscArtist = Named(MusicField::Artist, "Mara Hollow");

    // "Stone Road": disc 1 holds the header "Act I" over "Opening" and
    // "Second", then "Duet" by another artist; disc 2 has two tracks.
    Cddb2Submit()
    {
        TSettingsStore& s = Prefs.Store();
        s.WriteString(TDiscDbSettings::Section, QStringLiteral("ServerUrl"), Server.Url());
        s.WriteString(TDiscDbSettings::Section, QStringLiteral("NickName"), QStringLiteral("tester"));
        s.WriteString(TDiscDbSettings::Section, QStringLiteral("Email"), QStringLiteral("tester@example.org"));
        s.WriteString(TDiscDbSettings::Section, QStringLiteral("CacheFolder"), Folder.Path(QStringLiteral("cache")));
        // Every request but a POST gets the two-category list folk and rock. That includes the
        // genre list the dialog asks for.
        Server.Handler = [this](const TCddbRequest& r) {
            if (r.Method == "POST")
                return SubmitAnswer;
            return TCddbResponse{"210 OK\r\nfolk\r\nrock\r\n.\r\n"};
        };

        Album = NewAlbum("Stone Road");
        Album->SetTitleSort(QStringLiteral("Stone Road, The"));
        Album->Artist = DiscArtist;
        Album->Year = Named(MusicField::Year, "2003");
        Album->Label = Named(MusicField::Label, "Quill Records");
        Album->SetNotes(QStringLiteral("Album notes"));
        // Two genre credits: the first becomes the record's genre and the second its secondary
        // genre.
        Album->EditCredits().AddCredit(MusicField::Genre, Named(MusicField::Genre, "folk"));
        Album->EditCredits().AddCredit(MusicField::Genre, Named(MusicField::Genre, "Rock"));
        TDisc* d1 = AddChild<TDisc>(Album, "");
        d1->DiscDbId1 = QStringLiteral("folk");
        d1->DiscDbId2 = QStringLiteral("1e0c8f03");
        THeader* act = AddChild<THeader>(d1, "Act I");
        // The start frames equal the drive's TOC offsets, so a Scan/Check of disc 1 passes. The
        // header "Act I" prefixes its tracks' titles while headers are submitted.
        AddTrack(act, "Opening", 150)->SetNotes(QStringLiteral("first notes"));
        AddTrack(act, "Second", 17912)->Artist = DiscArtist;
        AddTrack(d1, "Duet", 34077)->Artist = Named(MusicField::Artist, "Piet Quill");
        TDisc* d2 = AddChild<TDisc>(Album, "Bonus");
        AddTrack(d2, "Extra One", 150);
        AddTrack(d2, "Extra Two", 20000);
        // Each disc's track list is rebuilt once all its tracks, including those under the header,
        // are in place.
        for (TDisc* d : {d1, d2})
            d->RebuildTrackList();
    }
    // The registration handler is static and outlives the fixture. Clearing it keeps one set
    // during a test from reaching the next.
    ~Cddb2Submit() override { TDiscDbControl::SetRegistrationHandler(nullptr); }

    static TTrack* AddTrack(TMusicItem* parent, const char* title, int start)
    {
        TTrack* t = AddChild<TTrack>(parent, title);
        t->StartFrame = start;
        return t;
    }
    // Builds the record of the disc at a 0-based position into Scan and returns its first match.
    // The reference points into Scan and holds only until the next build, which replaces what Scan
    // held.
    const TQorCddbDisc& Record(int position, const TSubmissionOptions& options)
    {
        BuildSubmissionRecord(*Album, Scan, position, options);
        return *Scan.Match(0);
    }
    TScanDisc Scan;
};

// The display text of the track list at row and column. Column 1 holds the title as it will be
// submitted, header prefix included.
QString Cell(const TfmCddb2Submit& d, int row, int column)
{
    return d.lvTracks->model()->index(row, column).data().toString();
}

} // namespace

TEST_F(Cddb2Submit, RecordTitlesByModeAndDiscCount)
{
    // Disc 1 has no title; disc 2 is "Bonus". AlbumTitle adds "(Disc n)" to title and sort title.
    // DiscTitle gives the bare disc title and an empty sort. AlbumAndDiscTitle joins the two with
    // " - ", so with no disc sort title the sort ends in "The - ".
    struct Case
    {
        int Position, Mode;
        const char *Title, *Sort;
    } cases[] = {
        {0, SubmitTitle::AlbumTitle, "Stone Road (Disc 1)", "Stone Road, The (Disc 1)"},
        {1, SubmitTitle::AlbumTitle, "Stone Road (Disc 2)", "Stone Road, The (Disc 2)"},
        {1, SubmitTitle::DiscTitle, "Bonus", ""},
        {1, SubmitTitle::AlbumAndDiscTitle, "Stone Road - Bonus", "Stone Road, The - "},
    };
    for (const Case& c : cases) {
        TSubmissionOptions o;
        o.TitleMode = c.Mode;
        const TQorCddbDisc& rec = Record(c.Position, o);
        EXPECT_EQ(rec.Title, QString::fromUtf8(c.Title)) << c.Position << " " << c.Mode;
        EXPECT_EQ(rec.SortTitle, QString::fromUtf8(c.Sort)) << c.Position << " " << c.Mode;
    }
    // With one disc the plain album title.
    Album->Children.Delete(1);
    EXPECT_EQ(Record(0, {}).Title, QStringLiteral("Stone Road"));
    // A position without a disc gives no record.
    BuildSubmissionRecord(*Album, Scan, 3, {});
    // Scan still held matches from the calls above; a count of 0 shows that a build for a missing
    // disc clears them.
    EXPECT_EQ(Scan.MatchCount(), 0);
}

TEST_F(Cddb2Submit, RecordTracksHeadersArtistsAndNotes)
{
    // Default options: headers on, album and track notes off, as the checks below show.
    TSubmissionOptions o;
    const TQorCddbDisc& rec = Record(0, o);
    EXPECT_EQ(rec.ArtistName, QStringLiteral("Mara Hollow"));
    EXPECT_EQ(rec.Year, QStringLiteral("2003"));
    EXPECT_EQ(rec.Label, QStringLiteral("Quill Records"));
    EXPECT_EQ(rec.Genre, QStringLiteral("folk"));
    EXPECT_EQ(rec.SecondaryGenre, QStringLiteral("Rock"));
    EXPECT_EQ(rec.Notes, QString());
    EXPECT_EQ(rec.Id2, QStringLiteral("1e0c8f03"));
    ASSERT_EQ(rec.Tracks.size(), 3u);
    EXPECT_EQ(rec.Tracks[0].Title, QStringLiteral("Act I - Opening"));
    EXPECT_EQ(rec.Tracks[2].Title, QStringLiteral("Duet"));
    EXPECT_EQ(rec.Tracks[1].StartOffset, 17912);
    // A track whose artist is the disc's goes without one; another keeps its own.
    EXPECT_EQ(rec.Tracks[1].ArtistName, QString());
    EXPECT_EQ(rec.Tracks[2].ArtistName, QStringLiteral("Piet Quill"));
    EXPECT_EQ(rec.Tracks[0].Notes, QString());

    // With headers off the title is bare. With notes on, the album notes and each track's notes go
    // out as its extra text.
    o.Headers = false;
    o.Notes = o.TrackNotes = true;
    const TQorCddbDisc& plain = Record(0, o);
    EXPECT_EQ(plain.Tracks[0].Title, QStringLiteral("Opening"));
    EXPECT_EQ(plain.Tracks[0].ExtraText, QStringLiteral("first notes"));
    EXPECT_EQ(plain.Notes, QStringLiteral("Album notes"));
}

TEST_F(Cddb2Submit, CheckSubmitAndTheBodyAtTheServer)
{
    TCDDB2 client(nullptr, &Prefs.Store());
    TfmCddb2Submit d(nullptr, *Album, Drive, &client);
    d.show();
    // One tab per disc; the second is named by its position, not by its title "Bonus".
    EXPECT_EQ(d.tcSubmit->count(), 2);
    EXPECT_EQ(d.tcSubmit->tabText(1), QStringLiteral("Disc 2"));
    // Submit stays disabled until a Scan/Check of the current tab has passed. Scan/Check is the
    // default button, so Return runs it.
    EXPECT_FALSE(d.btSubmit->isEnabled());
    EXPECT_TRUE(d.btScanCheck->isDefault());
    EXPECT_TRUE(d.ckSubmitHeaders->isChecked());
    EXPECT_EQ(d.pnTitle->text(), QStringLiteral("Stone Road (Disc 1)"));
    EXPECT_EQ(d.pnGenre->text(), QStringLiteral("Folk"));
    // Before a check no drive has been read, so the count is 0.
    EXPECT_EQ(d.laTracks->text(), QStringLiteral("0 tracks (total length: 00:00)"));
    EXPECT_EQ(Cell(d, 0, 1), QStringLiteral("Act I - Opening"));

    // Return runs Scan/Check; the check passes and Submit gets the focus.
    QTest::keyClick(&d, Qt::Key_Return);
    ASSERT_TRUE(d.btSubmit->isEnabled()) << ui.Messages().join(u'|').toStdString();
    // Three tracks come from the drive. 11:31 is (52003 - 150) / 75 = 691 seconds.
    EXPECT_EQ(d.laTracks->text(), QStringLiteral("3 tracks (total length: 11:31)"));

    // Another tab must be checked first; disc 2 does not fit the CD.
    d.tcSubmit->setCurrentIndex(1);
    EXPECT_FALSE(d.btSubmit->isEnabled());
    EXPECT_EQ(d.pnTitle->text(), QStringLiteral("Stone Road (Disc 2)"));
    d.btScanCheck->click();
    EXPECT_EQ(ui.Messages().value(0), QStringLiteral("Track count does not match CD."));
    EXPECT_EQ(d.pnStatus->text(), QStringLiteral("Scan / Check failed."));
    EXPECT_FALSE(d.btSubmit->isEnabled());

    d.tcSubmit->setCurrentIndex(0);
    d.btScanCheck->click();
    ASSERT_TRUE(d.btSubmit->isEnabled());
    // An option changed after the check is checked again: an empty disc title is never sent.
    d.rbUseDiscTitle->click();
    // Submit checks again with the disc-title option. Disc 1 has no title, so it stops with the
    // message and no POST is made.
    d.btSubmit->click();
    EXPECT_EQ(ui.Messages().value(1), QStringLiteral("Disc Title cannot be empty"));
    for (const TCddbRequest& r : Server.Requests)
        EXPECT_NE(r.Method, QByteArray("POST"));

    d.rbUseAlbumTitle->click();
    d.btScanCheck->click();
    ui.QueueAnswer(TAnswer::No);  // the user declines the prepared disc
    // The declined disc sends nothing, which the single POST counted below confirms.
    d.btSubmit->click();
    ui.QueueAnswer(TAnswer::Yes);
    d.btSubmit->click();
    EXPECT_EQ(d.pnStatus->text(), QStringLiteral("CDDB submission complete."));
    ASSERT_EQ(Server.Requests.last().Method, QByteArray("POST"));
    const QString body = QString::fromUtf8(Server.Requests.last().Body);
    EXPECT_EQ(Server.Requests.last().Headers.value("category"), QByteArray("folk"));
    // Only track 2's artist differs from the disc's, so only it is written before its title. EXTT0
    // is empty because track notes are off by default.
    for (const char* line : {"DTITLE=Mara Hollow / Stone Road (Disc 1)\n", "TTITLE0=Act I - Opening\n",
                             "TTITLE1=Act I - Second\n", "TTITLE2=Piet Quill / Duet\n", "DYEAR=2003\n", "EXTT0=\n"})
        EXPECT_TRUE(body.contains(QString::fromUtf8(line))) << line << "\n" << body.toStdString();
    // Exactly one POST: the click answered No sent nothing.
    int posts = 0;
    for (const TCddbRequest& r : Server.Requests)
        posts += r.Method == "POST" ? 1 : 0;
    EXPECT_EQ(posts, 1);

    // A refusal by the server is a failure with the server's message.
    SubmitAnswer = {"501 Invalid DISCID\r\n"};
    ui.QueueAnswer(TAnswer::Yes);
    d.btSubmit->click();
    EXPECT_EQ(d.pnStatus->text(), QStringLiteral("CDDB submission failed."));
    EXPECT_TRUE(ui.Messages().last().contains(QStringLiteral("Invalid DISCID"))) << ui.Messages().last().toStdString();
}

TEST_F(Cddb2Submit, EnterAfterAGoodCheckSubmits)
{
    TCDDB2 client(nullptr, &Prefs.Store());
    TfmCddb2Submit d(nullptr, *Album, Drive, &client);
    d.show();
    // No Alt key is claimed twice, and no caption is cut short at the dialog's shown size.
    EXPECT_EQ(SharedAltKeys(d), QStringList());
    EXPECT_EQ(ClippedCaptions(d), QStringList());
    d.btScanCheck->setFocus();
    // The key goes to the focused widget, not to the dialog, so the check runs through the focused
    // button.
    PressKey(d, Qt::Key_Return);
    ASSERT_TRUE(d.btSubmit->isEnabled()) << ui.Messages().join(u'|').toStdString();
    // After a passing check the focus moves to Submit, so the next Return submits.
    ASSERT_EQ(d.focusWidget(), d.btSubmit);
    ui.QueueAnswer(TAnswer::Yes);  // the prepared disc is confirmed
    PressKey(d, Qt::Key_Return);
    EXPECT_EQ(d.pnStatus->text(), QStringLiteral("CDDB submission complete."));
    EXPECT_EQ(Server.Requests.last().Method, QByteArray("POST"));
}

TEST_F(Cddb2Submit, AFailedGenreListIsAskedForOncePerDialogUntilRetry)
{
    bool genresDown = true;
    // lscat answers HTTP 500 while genresDown is set; every other command gets the category list.
    Server.Handler = [&](const TCddbRequest& r) {
        if (genresDown && r.Command().startsWith(QLatin1String("cddb lscat")))
            return TCddbResponse{"500 Server is down\r\n", 500};
        return TCddbResponse{"210 OK\r\nfolk\r\nrock\r\n.\r\n"};
    };
    TCDDB2 client(nullptr, &Prefs.Store());
    TfmCddb2Submit d(nullptr, *Album, Drive, &client);
    auto* retry = d.findChild<QPushButton*>(QStringLiteral("btRetryGenres"));
    ASSERT_NE(retry, nullptr);
    // The dialog asks for the genre list once, while it is being built, before show().
    EXPECT_EQ(Server.Count(QStringLiteral("cddb lscat")), 1);
    EXPECT_TRUE(retry->isVisibleTo(&d));
    EXPECT_FALSE(d.pnStatus->text().isEmpty());
    // Showing the record again, on any option or tab, asks no more.
    d.rbUseDiscTitle->click();
    d.ckSubmitNotes->click();
    d.tcSubmit->setCurrentIndex(1);
    // Opening and closing the genre menu must not ask again either.
    d.btGenre->menu()->popup(QPoint());
    d.btGenre->menu()->close();
    EXPECT_EQ(Server.Count(QStringLiteral("cddb lscat")), 1);

    genresDown = false;
    // Retry asks again; on success it hides itself, clears the status and shows the genre.
    retry->click();
    EXPECT_EQ(Server.Count(QStringLiteral("cddb lscat")), 2);
    EXPECT_FALSE(retry->isVisibleTo(&d));
    EXPECT_EQ(d.pnGenre->text(), QStringLiteral("Folk"));
    EXPECT_TRUE(d.pnStatus->text().isEmpty());
}

TEST_F(Cddb2Submit, AnAlbumWithoutDiscsEnablesNothing)
{
    TCDDB2 client(nullptr, &Prefs.Store());
    // An album without discs gives no tabs, and the controls that need a disc are disabled.
    TfmCddb2Submit d(nullptr, *NewAlbum("Empty"), Drive, &client);
    EXPECT_EQ(d.tcSubmit->count(), 0);
    EXPECT_FALSE(d.btScanCheck->isEnabled());
    EXPECT_FALSE(d.btSubmit->isEnabled());
    EXPECT_FALSE(d.rbUseDiscTitle->isEnabled());
    d.btScanCheck->click();
    // Clicking the disabled button raises no message or question.
    EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(Cddb2Submit, MusicBrainzOpensItsPageAndSendsNothing)
{
    Prefs.Store().WriteString(TDiscDbSettings::Section, QStringLiteral("Service"), QStringLiteral("musicbrainz"));
    Prefs.Store().WriteString(TDiscDbSettings::Section, QStringLiteral("MusicBrainzUrl"), QStringLiteral("https://mb.example"));
    TCDDB2 client(nullptr, &Prefs.Store());
    QStringList opened;
    // OpenWebPage is a static hook. The old one is restored before the ASSERTs, so a failing
    // assertion cannot leave the capture in place for later tests.
    auto previous = TCDDB2::OpenWebPage;
    TCDDB2::OpenWebPage = [&](const QString& url) { opened << url; return true; };
    TfmCddb2Submit d(nullptr, *Album, Drive, &client);
    d.show();
    QTest::keyClick(&d, Qt::Key_Return);  // Scan/Check
    ASSERT_TRUE(d.btSubmit->isEnabled()) << ui.Messages().join(u'|').toStdString();
    // With the MusicBrainz service, submitting opens the disc's attach page and shows a message
    // instead of posting.
    d.btSubmit->click();
    TCDDB2::OpenWebPage = previous;
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().startsWith(QStringLiteral("https://mb.example/cdtoc/attach?id="))) << opened.front().toStdString();
    EXPECT_TRUE(ui.Messages().last().contains(QStringLiteral("takes no direct submissions")));
    EXPECT_EQ(d.pnStatus->text(), QStringLiteral("MusicBrainz submission page opened."));
    // The local CDDB server got no request at all, not even for the genre list.
    EXPECT_TRUE(Server.Requests.isEmpty());
}
