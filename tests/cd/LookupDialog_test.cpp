// The disc lookup dialog offscreen, on a virtual drive and the local CDDB
// test server, and the album editor's Scan and Query through it.

#include "Music/MusicFixture.h"
#include "Music/cMusicPrefs.h"
#include "cd/CddbTestServer.h"
#include "cd/DialogChecks.h"
#include "cd/cCddb2.h"
#include "cd/cCddb2Info.h"
#include "cd/fCddb2Info.h"
#include "cd/fCddbRegistration.h"
#include "editors/ModalDialog.h"
#include "editors/fAlbum.h"
#include "shell/fProcess.h"
#include "support/TestSupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTest>
#include <QTreeView>

namespace {

// Drives the disc lookup dialog offscreen against a virtual drive file and a local CDDB test
// server, and checks what it shows and what it writes into the scanned disc. The fixture writes
// the server URL, nick, email and cache folder into the preferences store and points the CD drive
// at a "vdrive:" file holding a TOC. Its server handler answers each "read" command with a record
// from Read and every other command with QueryAnswer. Read puts the requested id into the album
// title, so every match differs, and gives one "Artist - Title" track and one with HTML tags.
// Tests change QueryAnswer, the handler or the drive file before clicking Scan, then inspect tabs,
// panels, track cells and the TScanDisc.
QByteArray Read(const QString& category, const QString& id)
{
    return "210 " + category.toLatin1() + " " + id.toLatin1() +
           "\r\n# Revision: 2\nDTITLE=Mara Hollow / Title " + id.toLatin1() +
           "\nDYEAR=2003\nDGENRE=Folk\nTTITLE0=Opening\nTTITLE1=Second Song\nTTITLE2=Piet Quill - Duet\n"
           "TTITLE3=<b>Four</b>\n.\r\n";
}

// Each test gets its own temp folder, preferences file and server; members initialise in
// declaration order, so Folder exists before Prefs and DriveFile use its paths, and Drive is built
// from DriveFile.
struct LookupDialog : MusicFixture
{
    TTempFolder Folder;
    TMusicPrefs Prefs{Folder.Path(QStringLiteral("prefs.ini"))};
    TCddbTestServer Server;
    // Answer to every command but read; a 200 line is a single exact match, whose category and id
    // the following read asks for.
    QByteArray QueryAnswer = "200 folk 2e0c8f04 Mara Hollow / Title 2e0c8f04\r\n";
    std::unique_ptr<TCDDB2> Client;
    // Four track starts and the lead-out give four tracks: track 1 lasts (17912 − 150) / 75 ≈ 236
    // s = 03:56, and the whole disc (241322 − 150) / 75 ≈ 3215 s = 53:35, as the first test
    // expects.
    QString DriveFile = Folder.Write(QStringLiteral("drive.txt"), "150 17912 34077 52003 241322\n");
    QString Drive = QStringLiteral("vdrive:") + DriveFile;

    LookupDialog()
    {
        TSettingsStore& s = Prefs.Store();
        s.WriteString(TDiscDbSettings::Section, QStringLiteral("ServerUrl"), Server.Url());
        s.WriteString(TDiscDbSettings::Section, QStringLiteral("NickName"), QStringLiteral("tester"));
        s.WriteString(TDiscDbSettings::Section, QStringLiteral("Email"), QStringLiteral("tester@example.org"));
        s.WriteString(TDiscDbSettings::Section, QStringLiteral("CacheFolder"), Folder.Path(QStringLiteral("cache")));
        Prefs.CdDrive = Drive;
        // Word 1 of the command is the verb, and for read, words 2 and 3 are the category and id;
        // QStringList::value gives an empty string for a missing word instead of failing.
        Server.Handler = [this](const TCddbRequest& r) {
            const QStringList w = r.Command().split(u' ');
            if (w.value(1) == QLatin1String("read"))
                return TCddbResponse{Read(w.value(2), w.value(3))};
            return TCddbResponse{QueryAnswer};
        };
        // Built after the settings above because the client reads them; tests that change settings
        // reset and rebuild it.
        Client = std::make_unique<TCDDB2>(nullptr, &Prefs.Store());
    }
    ~LookupDialog() override
    {
        // These hooks are static and outlive the fixture; clearing them keeps a hook set in one
        // test out of the next.
        TfmAlbum::ScanQuery = nullptr;
        TDiscDbControl::SetRegistrationHandler(nullptr);
    }

    // Captions of the match tab bar in order; the tests expect the scan-only tab last.
    static QStringList Tabs(const TfmCddb2Info& d)
    {
        QStringList tabs;
        for (int i = 0; i < d.tcCddbCD->count(); ++i)
            tabs << d.tcCddbCD->tabText(i);
        return tabs;
    }
    // As the tests read them, column 1 holds the track length, column 2 the title and column 3 the
    // track artist.
    static QString Cell(const TfmCddb2Info& d, int row, int column)
    {
        return d.lvTracks->model()->index(row, column).data().toString();
    }
    // Clicks by object name so a layout option is chosen the way a user would, with its signals
    // firing.
    static void Check(TfmCddb2Info& d, const char* radio)
    {
        d.findChild<QRadioButton*>(QString::fromLatin1(radio))->click();
    }
};

} // namespace

// Before Scan, only the scan-only tab exists and OK is off; one exact match adds a tab in front,
// selects match 0 and enables OK. Choosing artist-and-title content with separator item 2 splits
// the "Artist - Title" track, and ApplyScanDisc carries that split into the album.
TEST_F(LookupDialog, ExactMatchThenOkGivesTheChosenLayout)
{
    TScanDisc disc;
    TfmCddb2Info d(nullptr, disc, Drive, Client.get());
    EXPECT_TRUE(d.btOk->isDefault());  // Enter where no button has the focus
    d.show();
    EXPECT_FALSE(d.btOk->isEnabled());
    EXPECT_EQ(Tabs(d), QStringList{QStringLiteral("Only Scan Info")});
    EXPECT_EQ(d.pnCddbTitleExample->text(), QStringLiteral("Title"));
    EXPECT_FALSE(d.rgTitleSeparator->isEnabled());

    // The keyboard: Return presses Scan/Query where it has the focus.
    d.btScan->setFocus();
    // Return goes to the focused Scan button, not to the default OK, which is still disabled at
    // this point.
    PressKey(d, Qt::Key_Return);
    EXPECT_EQ(d.pnMessage->text(), QStringLiteral("Found one exact match"));
    EXPECT_EQ(Tabs(d), (QStringList{QStringLiteral("Match 1: Mara Hollow - Title 2e0c8f04 (2003)"),
                                    QStringLiteral("Only Scan Info")}));
    EXPECT_EQ(disc.SelectedMatch, 0);
    EXPECT_EQ(d.pnTitle->text(), QStringLiteral("Title 2e0c8f04"));
    EXPECT_EQ(d.pnArtistName->text(), QStringLiteral("Mara Hollow"));
    EXPECT_EQ(d.pnGenre->text(), QStringLiteral("Folk"));
    // Plain text keeps markup from being rendered; track 4's tags show literally in its cell.
    EXPECT_EQ(d.pnTitle->textFormat(), Qt::PlainText);
    EXPECT_EQ(d.laTracks->text(), QStringLiteral("4 tracks (total length: 53:35)"));
    EXPECT_EQ(Cell(d, 3, 2), QStringLiteral("<b>Four</b>"));
    EXPECT_EQ(Cell(d, 0, 1), QStringLiteral("03:56"));
    EXPECT_TRUE(d.btOk->isEnabled());
    EXPECT_TRUE(d.btAllInfo->isEnabled());
    // CDDB has no page to browse: the button says so instead of doing nothing.
    EXPECT_FALSE(d.btMusicBrowser->isEnabled());
    EXPECT_FALSE(d.btMusicBrowser->toolTip().isEmpty());
    EXPECT_TRUE(d.mmLog->toPlainText().contains(
        QStringLiteral("TOC string: 150 17912 34077 52003 241322 (Music Almanac)")));

    Check(d, "rgTitleContentItem1");
    Check(d, "rgTitleSeparatorItem2");
    EXPECT_EQ(d.pnCddbTitleExample->text(), QStringLiteral("Artist - Title"));
    EXPECT_EQ(Cell(d, 2, 2), QStringLiteral("Duet"));
    EXPECT_EQ(Cell(d, 2, 3), QStringLiteral("Piet Quill"));
    d.btOk->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);

    // Disc 0 of the scan goes into a new album; track 2 gets its own artist from the split title,
    // while track 1, with no separator, gets none.
    auto* album = static_cast<TAlbum*>(root.MainList->AddNew());
    ApplyScanDisc(*album, disc, 0, true);
    const TDisc* made = album->Disc(0);
    EXPECT_EQ(album->Title, QStringLiteral("Title 2e0c8f04"));
    EXPECT_EQ(made->Tracks[2]->Title, QStringLiteral("Duet"));
    EXPECT_EQ(made->Tracks[2]->Artist->Name, QStringLiteral("Piet Quill"));
    EXPECT_EQ(made->Tracks[1]->Artist, nullptr);
    EXPECT_EQ(made->TocString, QStringLiteral("150 17912 34077 52003 241322"));
}

// With two close matches the second tab is chosen. Cancel reached by Tab and Return hides the
// dialog; reopened, Return on OK accepts with match 1, and neither step sends a request.
TEST_F(LookupDialog, EnterPressesTheFocusedButtonAndOkKeepsTheChosenMatch)
{
    QueryAnswer = "211 close matches\r\nfolk 2e0c8f04 A / One\r\nrock 2e0c8f05 B / Two\r\n.\r\n";
    TScanDisc disc;
    TfmCddb2Info d(nullptr, disc, Drive, Client.get());
    d.show();
    d.btScan->click();
    // Counted after the lookup, so the later checks show that closing and accepting send nothing
    // more.
    const qsizetype requests = Server.Requests.size();
    d.tcCddbCD->setCurrentIndex(1);

    // Tab from OK to Cancel, Enter: the dialog closes, nothing is looked up again.
    d.btOk->setFocus();
    PressKey(d, Qt::Key_Tab);
    // Tab order must lead from OK to Cancel, or the Return below would press another button.
    ASSERT_EQ(d.focusWidget(), d.btCancel);
    PressKey(d, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Server.Requests.size(), requests);

    // Enter on OK accepts the second match as chosen.
    d.show();
    d.btOk->setFocus();
    PressKey(d, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(disc.SelectedMatch, 1);
    EXPECT_EQ(Server.Requests.size(), requests);
}

TEST_F(LookupDialog, OpensWithWholeCaptionsOnceEachKeyAndNoInternalName)
{
    TScanDisc disc;
    TfmCddb2Info d(nullptr, disc, Drive, Client.get());
    d.show();
    // No caption may be cut, and no two controls may share an Alt key.
    EXPECT_EQ(ClippedCaptions(d), QStringList());
    EXPECT_EQ(SharedAltKeys(d), QStringList());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Scan and Query CD"));
}

TEST_F(LookupDialog, TitleAndArtistBoxesShowTheirTextsWhole)
{
    // The read record carries a long artist and title; the panels show these, not the "X / Y" of
    // the query answer.
    Server.Handler = [](const TCddbRequest& r) {
        if (r.Command().split(u' ').value(1) == QLatin1String("read"))
            return TCddbResponse{"210 folk 2e0c8f04\r\n# Revision: 2\n"
                                 "DTITLE=Orquesta Cafe Society de la Habana / Cafe Society at the Harbour Lights\n"
                                 "DYEAR=2003\nDGENRE=Folk\nTTITLE0=A\nTTITLE1=B\nTTITLE2=C\nTTITLE3=D\n.\r\n"};
        return TCddbResponse{"200 folk 2e0c8f04 X / Y\r\n"};
    };
    TScanDisc disc;
    TfmCddb2Info d(nullptr, disc, Drive, Client.get());
    d.show();
    d.btScan->click();
    ASSERT_EQ(d.pnTitle->text(), QStringLiteral("Cafe Society at the Harbour Lights"));
    // The content width must be at least the text's advance width in the panel's font, so no part
    // of the text is cut off.
    for (QLabel* panel : {d.pnTitle, d.pnArtistName})
        EXPECT_GE(panel->contentsRect().width(), panel->fontMetrics().horizontalAdvance(panel->text()))
            << panel->text().toStdString();
    EXPECT_EQ(ClippedCaptions(d), QStringList());
}

// Three close matches give three tabs plus the scan-only tab, and choosing the scan-only tab sets
// SelectedMatch to −1 and clears the panels. A 202 answer leaves only the scan-only tab with OK
// still enabled; a 403 shows one message equal to the client's error text.
TEST_F(LookupDialog, SeveralNoneAndFailedQueries)
{
    QueryAnswer = "211 close matches\r\nfolk 2e0c8f04 A / One\r\nrock 2e0c8f05 B / Two\r\n"
                  "misc 2e0c8f06 C / Three\r\n.\r\n";
    TScanDisc disc;
    TfmCddb2Info d(nullptr, disc, Drive, Client.get());
    // The dialog isn't shown here; click() still emits and runs the lookup.
    d.btScan->click();
    EXPECT_EQ(d.pnMessage->text(), QStringLiteral("Found 3 matches"));
    EXPECT_EQ(Tabs(d), (QStringList{QStringLiteral("Match 1: Mara Hollow - Title 2e0c8f04 (2003)"),
                                    QStringLiteral("Match 2: Mara Hollow - Title 2e0c8f05 (2003)"),
                                    QStringLiteral("Match 3: Mara Hollow - Title 2e0c8f06 (2003)"),
                                    QStringLiteral("Only Scan Info")}));
    d.tcCddbCD->setCurrentIndex(1);
    EXPECT_EQ(disc.SelectedMatch, 1);
    EXPECT_EQ(d.pnTitle->text(), QStringLiteral("Title 2e0c8f05"));
    d.tcCddbCD->setCurrentIndex(3);
    EXPECT_EQ(disc.SelectedMatch, -1);
    EXPECT_TRUE(d.pnTitle->text().isEmpty());
    EXPECT_TRUE(Cell(d, 0, 2).isEmpty());
    EXPECT_FALSE(d.btAllInfo->isEnabled());

    // A second Scan rebuilds the tabs, so the three earlier matches are gone.
    QueryAnswer = "202 No match for disc ID 2e0c8f04.\r\n";
    d.btScan->click();
    EXPECT_EQ(d.pnMessage->text(), QStringLiteral("CD not found in CDDB"));
    EXPECT_EQ(Tabs(d), QStringList{QStringLiteral("Only Scan Info")});
    EXPECT_EQ(disc.SelectedMatch, -1);
    EXPECT_TRUE(d.btOk->isEnabled());

    QueryAnswer = "403 Database entry is corrupt\r\n";
    // Cleared so that the single expected message comes from this failed query alone.
    ui.ClearCalls();
    d.btScan->click();
    EXPECT_EQ(d.pnMessage->text(), QStringLiteral("CDDB Query failed"));
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_EQ(ui.Messages().at(0), Client->ErrorText());
    EXPECT_TRUE(ui.Messages().at(0).contains(QStringLiteral("CDDBTRNCorruptedData")));
    EXPECT_EQ(Tabs(d), QStringList{QStringLiteral("Only Scan Info")});
}

TEST_F(LookupDialog, AHundredMatchesAreToldApartByTheirTabs)
{
    QueryAnswer = "211 close matches\r\n";
    // The index becomes two lower-case hex digits, giving ids 2e0c8f00 to 2e0c8f63; for example, i
    // = 42 gives 2e0c8f2a.
    for (int i = 0; i < 100; ++i)
        QueryAnswer += QStringLiteral("folk 2e0c8f%1 A / B\r\n").arg(i, 2, 16, QLatin1Char('0')).toLatin1();
    QueryAnswer += ".\r\n";
    // Each record its own artist and title, some long.
    Server.Handler = [this](const TCddbRequest& r) {
        const QStringList w = r.Command().split(u' ');
        if (w.value(1) != QLatin1String("read"))
            return TCddbResponse{QueryAnswer};
        const QByteArray id = w.value(3).toLatin1();
        return TCddbResponse{"210 folk " + id + "\r\nDTITLE=Artist " + id.right(2) +
                             " / Songs of the Harbour, a very long title " + id + "\nDYEAR=19" + id.right(2).left(1) +
                             "0\nTTITLE0=A\nTTITLE1=B\nTTITLE2=C\nTTITLE3=D\n.\r\n"};
    };
    TScanDisc disc;
    TfmCddb2Info d(nullptr, disc, Drive, Client.get());
    d.show();
    d.btScan->click();
    const QStringList tabs = Tabs(d);
    ASSERT_EQ(tabs.size(), 101);
    // The set drops duplicates, so 101 entries means every caption is distinct.
    EXPECT_EQ(QSet<QString>(tabs.begin(), tabs.end()).size(), 101);  // no two alike
    // A long text is cut, and its whole is the tab's tool tip.
    const QString whole = QStringLiteral("Match 43: Artist 2a - Songs of the Harbour, a very long title 2e0c8f2a (1920)");
    // Index 42 is the 43rd match, id 2e0c8f2a; its caption keeps 47 characters and adds an
    // ellipsis, 48 in all, while the tool tip holds the whole text.
    EXPECT_EQ(d.tcCddbCD->tabToolTip(42), whole);
    EXPECT_EQ(tabs[42], QStringLiteral("Match 43: Artist 2a - Songs of the Harbour, a v…"));
    EXPECT_LE(tabs[42].size(), 48);
    EXPECT_EQ(tabs[100], QStringLiteral("Only Scan Info"));
    d.tcCddbCD->setCurrentIndex(42);
    EXPECT_EQ(d.pnArtistName->text(), QStringLiteral("Artist 2a"));
}

// A disc from a batch already has a TOC and matches: its tabs are named "CD n", OK is on at once,
// and Scan queries with the stored TOC, leaving MediaIdentity at 77. The drive file then reports
// "open", and Scan shows one drive message while the dialog stays open with OK off.
TEST_F(LookupDialog, BatchDiscsAreNotReadAgainAndDriveErrorsKeepTheDialogOpen)
{
    TScanDisc batch;
    batch.SetToc(CdToc::Parse(QStringLiteral("150 17912 34077 52003 241322")), 77);
    batch.AddMatch(std::make_unique<TQorCddbDisc>());
    batch.AddMatch(std::make_unique<TQorCddbDisc>());
    batch.Match(1)->Title = QStringLiteral("Second record");
    // Any drive read would now fail, so the exact match below shows the drive was not read.
    Folder.Write(QStringLiteral("drive.txt"), "error\n");
    {
        TfmCddb2Info d(nullptr, batch, Drive, Client.get());
        // The first match has no title, so its caption is just "CD 1".
        EXPECT_EQ(Tabs(d), (QStringList{QStringLiteral("CD 1"), QStringLiteral("CD 2: Second record"),
                                        QStringLiteral("Only Scan Info")}));
        EXPECT_TRUE(d.btOk->isEnabled());
        d.tcCddbCD->setCurrentIndex(1);
        EXPECT_EQ(d.pnTitle->text(), QStringLiteral("Second record"));
        d.btScan->click();  // looked up without reading the drive
        EXPECT_EQ(d.pnMessage->text(), QStringLiteral("Found one exact match"));
        EXPECT_EQ(batch.MediaIdentity, 77u);
    }

    // The test expects this drive answer to surface as the EDriveOpen message.
    Folder.Write(QStringLiteral("drive.txt"), "open\n");
    TScanDisc disc;
    TfmCddb2Info d(nullptr, disc, Drive, Client.get());
    d.show();
    d.btScan->click();
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_EQ(ui.Messages().at(0), EDriveOpen().Message());
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.btOk->isEnabled());
    // Both requests come from the batch lookup in the inner block; the failed drive read sends
    // none.
    EXPECT_TRUE(Server.Requests.size() == 2);  // one query and one read, both for the batch disc
}

// With this server URL the client is expected to stay uninitialised; the dialog then disables Scan
// and OK, even for a disc that has a TOC, and shows the initialisation error.
TEST_F(LookupDialog, AnUninitialisedClientDisablesScanAndOk)
{
    // Reset first so that the new client is built from the rewritten URL.
    Client.reset();
    Prefs.Store().WriteString(TDiscDbSettings::Section, QStringLiteral("ServerUrl"), QStringLiteral("nowhere"));
    Client = std::make_unique<TCDDB2>(nullptr, &Prefs.Store());
    TScanDisc disc;
    disc.SetToc(CdToc::Parse(QStringLiteral("150 5000")), 1);
    TfmCddb2Info d(nullptr, disc, Drive, Client.get());
    EXPECT_FALSE(d.btScan->isEnabled());
    EXPECT_FALSE(d.btOk->isEnabled());
    EXPECT_EQ(d.pnMessage->text(),
              QStringLiteral("Error initializing the CddbControl.dll; please reinstall Music Almanac to fix this problem."));
}

// Execute opens the album editor modally; the timer callback runs inside its loop, selects the
// empty disc and triggers Scan and Query, whose dialog WhenModal answers. Only the selected disc
// is filled: the album keeps its title, and the disc gets the found title, the category and four
// tracks.
TEST_F(LookupDialog, AlbumEditorScanAndQueryFillsTheSelectedDisc)
{
    TfmCddb2Info::Install();
    TAlbum* album = NewAlbum("Existing Album");
    TDisc* disc = AddChild<TDisc>(album, "");
    album->RebuildTrackLists();
    bool looked = false;
    // A zero delay runs the callback once Execute's modal loop has started, when the editor is the
    // active modal widget.
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<TfmAlbum*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        editor->SelectTrackItem(disc);
        QAction* scan = editor->findChild<QAction*>(QStringLiteral("acScanQuery"));
        ASSERT_TRUE(scan->isEnabled());
        // Registered before trigger, because trigger blocks in the lookup dialog's own modal loop.
        WhenModal<TfmCddb2Info>([&](TfmCddb2Info* d) {
            d->btScan->click();
            d->btOk->click();
            looked = true;
        });
        scan->trigger();
        EXPECT_EQ(editor->TrackModel()->Nodes().size(), 5u);  // the disc and its four tracks
        editor->done(QDialog::Accepted);
    });
    TfmAlbum::Execute(nullptr, album, 1);
    EXPECT_TRUE(looked);
    EXPECT_EQ(album->Title, QStringLiteral("Existing Album"));
    EXPECT_EQ(disc->Title, QStringLiteral("Title 2e0c8f04"));
    // The category from the query answer becomes DiscDbId1.
    EXPECT_EQ(disc->DiscDbId1, QStringLiteral("folk"));
    EXPECT_EQ(disc->Tracks.size(), 4u);
    EXPECT_EQ(album->GetTrackCount(), 4);
}

// An empty stored email makes the client ask for registration. An invalid address is refused and
// the dialog stays open; a valid one closes it. The nick is then read back through a fresh store
// on the same file, which shows it was written to disk.
TEST_F(LookupDialog, RegistrationDialogTakesNickAndEmailFromTheKeyboard)
{
    TfmCddb2Info::Install();
    Prefs.Store().WriteString(TDiscDbSettings::Section, QStringLiteral("Email"), QString());
    Client.reset();
    Client = std::make_unique<TCDDB2>(nullptr, &Prefs.Store());
    WhenModal<TfmCddbRegistration>([&](TfmCddbRegistration* d) {
        // Cleared first because the field opens holding the stored nick.
        d->edNickName->clear();
        QTest::keyClicks(d->edNickName, QStringLiteral("mara"));
        d->edEmail->setFocus();
        QTest::keyClicks(d->edEmail, QStringLiteral("not-an-address"));
        QTest::keyClick(d->edEmail, Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());  // refused with a message
        d->edEmail->clear();
        QTest::keyClicks(d->edEmail, QStringLiteral("mara@example.org"));
        QTest::keyClick(d->edEmail, Qt::Key_Return);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_TRUE(Client->RegistrationDialog());
    EXPECT_EQ(ui.Messages().size(), 1);
    EXPECT_EQ(TSettingsStore(Prefs.Store().FileName()).ReadString(TDiscDbSettings::Section, QStringLiteral("NickName")),
              QStringLiteral("mara"));
}

// Every 10 ms the timer looks for the registration dialog; when it appears, the timer counts
// visible progress windows, expected to be zero, then enters a valid email and accepts. After 500
// ticks without it, any modal widget is closed so the test cannot hang.
TEST_F(LookupDialog, RegistrationShowsInFrontOfTheProgressWindow)
{
    // The progress window stays above all others while a lookup runs; the
    // registration question of the lookup must not open hidden behind it.
    TfmProcess::InstallViewFactory();
    TfmCddb2Info::Install();
    Prefs.Store().WriteString(TDiscDbSettings::Section, QStringLiteral("Email"), QString());
    Client.reset();
    Client = std::make_unique<TCDDB2>(nullptr, &Prefs.Store());
    // Stays −1 if the registration dialog never appeared, so the expectation of 0 fails in that
    // case too.
    int progressShown = -1;
    int ticks = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* modal = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<TfmCddbRegistration*>(modal)) {
            poll.stop();
            progressShown = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                progressShown += qobject_cast<TfmProcess*>(w) && w->isVisible() ? 1 : 0;
            d->edEmail->setText(QStringLiteral("mara@example.org"));
            d->btOk->click();
        } else if (++ticks > 500 && modal) {
            modal->close();  // never hang
        }
    });
    poll.start();
    TScanDisc disc;
    disc.SetToc(CdToc::Parse(QStringLiteral("150 17912 34077 52003 241322")), 77);
    // The poll fires inside the event loops that run during Lookup.
    const bool found = Client->Lookup(disc);
    // Reset here because the fixture destructor clears only the album hook and the registration
    // handler.
    TProcess::SetViewFactory(nullptr);
    EXPECT_EQ(progressShown, 0);
    EXPECT_TRUE(found) << Client->ErrorText().toStdString();
    EXPECT_EQ(disc.MatchCount(), 1);
}
