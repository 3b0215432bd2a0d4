// The batch lookup dialog offscreen: discs read from the virtual drive by
// hand and by the drive watch, looked up at the local CDDB test server,
// turned into an album through the lookup dialog and the album editor, and
// kept in the batch list file.

#include "Music/cMusicPrefs.h"
#include "cd/CddbTestServer.h"
#include "cd/DialogChecks.h"
#include "cd/cCddb2.h"
#include "cd/fCddb2Batch.h"
#include "cd/fCddb2Info.h"
#include "cd/fCddb2Settings.h"
#include "editors/ModalDialog.h"
#include "editors/fAlbum.h"
#include "explorer/MainWindowFixture.h"
#include "shell/fFormPlacement.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

namespace {

const QByteArray DiscA = "150 17912 34077 52003 241322\n";  // four tracks: one exact match
const QByteArray DiscB = "150 20000 40000 90000\n";         // three tracks: two matches
const QByteArray DiscC = "150 30000 60000\n";               // two tracks: not found

// The fixture is the main window with prefs, a local CDDB test server whose replies depend on the
// command, and a virtual drive that starts out holding disc A.
struct Cddb2Batch : TMainWindowBase
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};
    TCddbTestServer server;
    QString driveFile = folder.Write(QStringLiteral("drive.txt"), DiscA);
    QString listPath = folder.Path(QStringLiteral("batchlist.dat"));
    // When set, every query is answered with 500. Reads are answered before this check, so they
    // still succeed.
    bool failQueries = false;

    Cddb2Batch()
    {
        store.WriteString(TDiscDbSettings::Section, QStringLiteral("ServerUrl"), server.Url());
        store.WriteString(TDiscDbSettings::Section, QStringLiteral("NickName"), QStringLiteral("tester"));
        store.WriteString(TDiscDbSettings::Section, QStringLiteral("Email"), QStringLiteral("tester@example.org"));
        store.WriteString(TDiscDbSettings::Section, QStringLiteral("CacheFolder"), folder.Path(QStringLiteral("cache")));
        prefs.CdDrive = QStringLiteral("vdrive:") + driveFile;
        // Commands are split on spaces. In "cddb read CAT ID", w[2] is the category and w[3] the
        // id. In "cddb query ID N …", w[3] is the track count.
        server.Handler = [this](const TCddbRequest& r) {
            const QStringList w = r.Command().split(u' ');
            // A read answers 210 with the requested id placed in the artist and title. Reading
            // 2e0c8f04 therefore yields Artist 2e0c8f04 / Title 2e0c8f04.
            if (w.value(1) == QLatin1String("read"))
                return TCddbResponse{"210 " + w.value(2).toLatin1() + " " + w.value(3).toLatin1() +
                                     "\r\nDTITLE=Artist " + w.value(3).toLatin1() + " / Title " + w.value(3).toLatin1() +
                                     "\nTTITLE0=One\nTTITLE1=Two\nTTITLE2=Three\nTTITLE3=Four\n.\r\n"};
            if (failQueries)
                return TCddbResponse{"500 Server is down\r\n", 500};
            const int tracks = w.value(3).toInt();
            // CDDB codes: 200 is one exact match, 211 is a list of inexact matches ended by a "."
            // line, and 202 is no match.
            if (tracks == 4)
                return TCddbResponse{"200 folk 2e0c8f04 Artist 2e0c8f04 / Title 2e0c8f04\r\n"};
            if (tracks == 3)
                return TCddbResponse{"211 close\r\nrock 1a0b0c03 A / B\r\njazz 1a0b0c04 C / D\r\n.\r\n"};
            return TCddbResponse{"202 No match found\r\n"};
        };
        ShowWindow();
    }
    ~Cddb2Batch() override
    {
        // Static hooks set during a test are reset, so they do not reach the next test.
        TfmAlbum::ScanQuery = nullptr;
        TDiscDbControl::SetRegistrationHandler(nullptr);
    }

    std::unique_ptr<TfmCddb2Batch> Open()
    {
        // The dialog is shown without a modal loop, so tests trigger its actions directly. It
        // reads and writes the list file at listPath.
        auto d = std::make_unique<TfmCddb2Batch>(window.get(), &window->Commands(), prefs.CdDrive,
                                                 TCDDB2::Instance(), listPath);
        d->show();
        return d;
    }
    void Insert(const QByteArray& toc) { folder.Write(QStringLiteral("drive.txt"), toc); }
    static QString Cell(const TfmCddb2Batch& d, int row, int column)
    {
        return d.lvCDs->model()->index(row, column).data().toString();
    }
    // The row of the disc whose track count is tracks.
    static int RowOf(const TfmCddb2Batch& d, int tracks)
    {
        // Relies on the tracks column starting with the count and a space, as in "4 (53:35)".
        // Returns -1 when no row matches.
        for (int r = 0; r < d.lvCDs->model()->rowCount(); ++r)
            if (Cell(d, r, TfmCddb2Batch::ColTracks).startsWith(QString::number(tracks) + u' '))
                return r;
        return -1;
    }
    static void Select(TfmCddb2Batch& d, int row)
    {
        // ClearAndSelect with Rows makes that whole row the only selection and the current one.
        d.lvCDs->selectionModel()->setCurrentIndex(d.lvCDs->model()->index(row, 0),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    TScanDiscList SavedList() const
    {
        TScanDiscList saved;
        // Parses the list file on disk, so the checks see what was saved rather than the dialog's
        // memory.
        saved.ReadFrom(ReadAll(listPath));
        return saved;
    }
};

} // namespace

TEST_F(Cddb2Batch, ScanQueryCreateAutoRemoveAndReopen)
{
    auto d = Open();
    EXPECT_EQ(d->pnCount->text(), QStringLiteral("0 CDs in scan list"));
    EXPECT_FALSE(d->acQuery->isEnabled());
    EXPECT_FALSE(d->acUse->isEnabled());

    // By hand: the same CD twice is added once.
    d->acScanAndAdd->trigger();
    // The status text names the media identity of the disc just added.
    EXPECT_EQ(d->pnResult->text(),
              QStringLiteral("CD %1 added to the list").arg(d->Discs().Get(0)->MediaIdentityText()));
    // 4 tracks and 53:35, worked out in CdDrive_test from the same TOC.
    EXPECT_EQ(Cell(*d, 0, TfmCddb2Batch::ColTracks), QStringLiteral("4 (53:35)"));
    EXPECT_TRUE(d->acUse->isEnabled());
    // Scanning disc A again finds its identity already listed, and the count stays 1.
    d->acScanAndAdd->trigger();
    EXPECT_TRUE(d->pnResult->text().endsWith(QStringLiteral("is already in the list")));
    EXPECT_EQ(d->Discs().Count(), 1);

    // Auto Add: each new CD is read, added and ejected; a listed one stays in the drive.
    d->ckAutoScan->setChecked(true);
    // Ticking Auto Add turns on the scanner's drive watch.
    EXPECT_TRUE(d->Scanner().Watching());
    Insert(DiscB);
    QTRY_COMPARE_WITH_TIMEOUT(d->Discs().Count(), 2, 5000);
    // After adding disc B the watch ejects it, which the virtual drive records as open.
    QTRY_COMPARE_WITH_TIMEOUT(ReadAll(driveFile), QByteArray("open\n"), 5000);
    Insert(DiscC);
    QTRY_COMPARE_WITH_TIMEOUT(d->Discs().Count(), 3, 5000);
    Insert(DiscA);
    // Three watch intervals give the watch time to see disc A again. Since disc A is already
    // listed, it is neither added nor ejected.
    QTest::qWait(3 * TCdScanner::WatchIntervalMs);
    EXPECT_EQ(d->Discs().Count(), 3);
    EXPECT_EQ(ReadAll(driveFile), DiscA);
    d->ckAutoScan->setChecked(false);
    // Each disc added by the watch is already in the list file.
    EXPECT_EQ(SavedList().Count(), 3);
    EXPECT_EQ(d->pnCount->text(), QStringLiteral("3 CDs in scan list"));

    // Ctrl+A selects all; one batch lookup fills the rows.
    d->lvCDs->setFocus();
    QTest::keyClick(d->lvCDs, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(d->lvCDs->selectionModel()->selectedRows().size(), 3);
    // Use is disabled while three rows are selected.
    EXPECT_FALSE(d->acUse->isEnabled());
    d->acQuery->trigger();
    // One query is sent per selected disc.
    EXPECT_EQ(server.Count(QStringLiteral("cddb query")), 3);
    // Disc A's single match is read at once, so its row shows the title from the read reply.
    EXPECT_EQ(Cell(*d, RowOf(*d, 4), TfmCddb2Batch::ColTitle), QStringLiteral("Title 2e0c8f04"));
    EXPECT_EQ(Cell(*d, RowOf(*d, 4), TfmCddb2Batch::ColResult), QStringLiteral("1 match"));
    // Disc B's row shows the record of the first of its two matches.
    EXPECT_EQ(Cell(*d, RowOf(*d, 3), TfmCddb2Batch::ColArtist), QStringLiteral("Artist 1a0b0c03"));
    EXPECT_EQ(Cell(*d, RowOf(*d, 3), TfmCddb2Batch::ColResult), QStringLiteral("2 matches"));
    // Disc C has no match, so its title is empty.
    EXPECT_EQ(Cell(*d, RowOf(*d, 2), TfmCddb2Batch::ColTitle), QString());
    EXPECT_EQ(Cell(*d, RowOf(*d, 2), TfmCddb2Batch::ColResult), QStringLiteral("Not found in CDDB"));

    // Sorting by title, then reversed.
    emit d->lvCDs->header()->sectionClicked(TfmCddb2Batch::ColTitle);
    // In ascending order, the empty title and Title 1a0b0c03 come first, leaving Title 2e0c8f04
    // last of the three rows.
    EXPECT_EQ(Cell(*d, 2, TfmCddb2Batch::ColTitle), QStringLiteral("Title 2e0c8f04"));
    emit d->lvCDs->header()->sectionClicked(TfmCddb2Batch::ColTitle);
    // A second click on the same header reverses the order.
    EXPECT_EQ(Cell(*d, 0, TfmCddb2Batch::ColTitle), QStringLiteral("Title 2e0c8f04"));

    // An album from the exact match through the lookup dialog and the album editor.
    d->ckAutoRemove->setChecked(true);
    Select(*d, RowOf(*d, 4));
    const int albums = root.MainList->Count();
    // The lookup dialog's OK opens the album editor modally, so the editor's handler is registered
    // before OK is clicked.
    WhenModal<TfmCddb2Info>([](TfmCddb2Info* info) {
        WhenModal<TfmAlbum>([](TfmAlbum* editor) { editor->done(QDialog::Accepted); });
        info->btOk->click();
    });
    d->acUse->trigger();
    // With Auto Remove on, the disc that was used leaves both the list and the list file.
    EXPECT_EQ(d->Discs().Count(), 2);
    EXPECT_EQ(RowOf(*d, 4), -1);
    EXPECT_EQ(SavedList().Count(), 2);
    TMusicRoot saved;
    // The library file at path is loaded again, to check that the new album was saved and not only
    // added in memory.
    ASSERT_TRUE(saved.LoadFromFile(path));
    ASSERT_EQ(saved.MainList->Count(), albums + 1);
    bool found = false;
    for (int i = 0; i < saved.MainList->Count(); ++i)
        found = found || saved.Album(i)->Title == QLatin1String("Title 2e0c8f04");
    EXPECT_TRUE(found);

    // Reopened: the same discs with their records, nothing selected, Auto Remove kept.
    d->acClose->trigger();
    // The dialog is destroyed so that the reopened one reads everything back from the list file.
    d.reset();
    auto again = Open();
    EXPECT_EQ(again->Discs().Count(), 2);
    EXPECT_TRUE(again->ckAutoRemove->isChecked());
    EXPECT_TRUE(again->lvCDs->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(Cell(*again, RowOf(*again, 3), TfmCddb2Batch::ColArtist), QStringLiteral("Artist 1a0b0c03"));
    // No match is chosen after reopening.
    EXPECT_EQ(again->Discs().Get(0)->SelectedMatch, -1);
}

TEST_F(Cddb2Batch, FailedLookupsShowPerDiscAndRemovingAsks)
{
    auto d = Open();
    d->acScanAndAdd->trigger();  // disc A
    Select(*d, 0);
    d->acQuery->trigger();
    // Disc A gets its record before the queries start failing.
    ASSERT_EQ(d->Discs().Get(0)->MatchCount(), 1);
    Insert(DiscB);
    d->acScanAndAdd->trigger();
    // The drive reports open, so this scan fails and adds nothing.
    Insert("open\n");
    d->acScanAndAdd->trigger();
    EXPECT_FALSE(d->pnResult->text().isEmpty());
    EXPECT_FALSE(d->pnResult->text().contains(QStringLiteral("added")));
    EXPECT_TRUE(ui.Messages().isEmpty());  // drive errors go to the status pane

    // From here on, every query is answered with 500.
    failQueries = true;
    d->lvCDs->selectAll();
    d->acQuery->trigger();
    for (int tracks : {3, 4})
        EXPECT_TRUE(Cell(*d, RowOf(*d, tracks), TfmCddb2Batch::ColResult).startsWith(QStringLiteral("Lookup failed")))
            << tracks;
    // The disc's records from before are kept.
    EXPECT_EQ(Cell(*d, RowOf(*d, 4), TfmCddb2Batch::ColTitle), QStringLiteral("Title 2e0c8f04"));

    // Removing asks: No keeps the discs, Yes removes them from the list and the file.
    d->lvCDs->selectAll();
    // QueueAnswer supplies the reply to the next confirmation.
    ui.QueueAnswer(TAnswer::No);
    d->acRemoveScanDisc->trigger();
    // No keeps both discs.
    EXPECT_EQ(d->Discs().Count(), 2);
    EXPECT_EQ(ui.Calls().back().Text, QStringLiteral("Are you sure you want to remove the selected CDs?"));
    d->lvCDs->selectAll();
    ui.QueueAnswer(TAnswer::Yes);
    d->acRemoveScanDisc->trigger();
    EXPECT_EQ(d->Discs().Count(), 0);
    // The list file is rewritten empty as well.
    EXPECT_EQ(SavedList().Count(), 0);
    EXPECT_EQ(d->pnCount->text(), QStringLiteral("0 CDs in scan list"));
}

TEST_F(Cddb2Batch, EveryCommandShowsWithItsKeyAndEnterOnARowCreatesTheAlbum)
{
    auto d = Open();
    // 491 by 357 is the size the dialog is laid out for.
    ASSERT_EQ(d->size(), QSize(491, 357));  // the designed size
    for (QAction* a : {d->acScanAndAdd, d->acRemoveScanDisc, d->acQuery, d->acUse, d->acClose}) {
        // Each action's button name swaps the action's "ac" prefix for "bt", so acQuery pairs with
        // btQuery.
        auto* button = d->findChild<QPushButton*>(QStringLiteral("bt") + a->objectName().mid(2));
        ASSERT_NE(button, nullptr) << a->objectName().toStdString();
        EXPECT_TRUE(button->isVisible()) << a->objectName().toStdString();
        EXPECT_TRUE(d->rect().contains(button->geometry())) << a->objectName().toStdString();
        // Each caption carries an & mnemonic.
        EXPECT_TRUE(button->text().contains(u'&')) << a->objectName().toStdString();
    }
    for (QCheckBox* check : {d->ckAutoScan, d->ckAutoRemove})
        EXPECT_TRUE(check->isVisible() && d->rect().contains(check->geometry())) << check->text().toStdString();
    // The DialogChecks helpers return the captions at fault, so empty lists mean no caption is
    // clipped and no Alt key is shared.
    EXPECT_EQ(ClippedCaptions(*d), QStringList());
    EXPECT_EQ(SharedAltKeys(*d), QStringList());

    // The list has the focus; Alt+A ticks Auto Add.
    EXPECT_EQ(d->focusWidget(), d->lvCDs);
    d->activateWindow();
    // An Alt key reaches the dialog only when its window is active, hence the wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    QTest::keyClick(d.get(), Qt::Key_A, Qt::AltModifier);
    // QTRY retries the comparison for up to 2 s.
    QTRY_COMPARE_WITH_TIMEOUT(d->ckAutoScan->isChecked(), true, 2000);
    d->ckAutoScan->setChecked(false);

    // Enter on the row of a CD: the lookup dialog, then the album.
    d->acScanAndAdd->trigger();
    d->lvCDs->setFocus();
    const int albums = root.MainList->Count();
    bool looked = false;
    WhenModal<TfmCddb2Info>([&](TfmCddb2Info* info) {
        looked = true;
        WhenModal<TfmAlbum>([](TfmAlbum* editor) { editor->done(QDialog::Accepted); });
        info->btOk->click();
    });
    // Return on the focused list row opens the lookup for the current disc, then the album editor.
    PressKey(*d, Qt::Key_Return);
    EXPECT_TRUE(looked);
    // One more album in the window's library shows the whole path ran.
    EXPECT_EQ(window->Root()->MainList->Count(), albums + 1);
}

TEST_F(Cddb2Batch, SavedPlacementsAreKeptAndOnlyAFirstOpeningIsCentred)
{
    QWidget probe;
    // The probe's geometry is saved under both dialogs' object names, so each dialog should open
    // at the probe's position.
    probe.setGeometry(37, 41, 520, 380);
    probe.show();
    for (const char* name : {"fmCddb2Batch", "fmCddb2Info"}) {
        probe.setObjectName(QString::fromLatin1(name));
        TFormPlacement::SavePlacement(&probe, prefs.Store());
    }
    // Moving the main window means a centred dialog would land somewhere other than the saved
    // spot.
    window->move(300, 200);
    QPoint batch, lookup;
    WhenModal<TfmCddb2Batch>([&](TfmCddb2Batch* d) {
        batch = d->pos();
        TScanDisc disc;
        WhenModal<TfmCddb2Info>([&](TfmCddb2Info* info) { lookup = info->pos(); });
        // The lookup dialog is opened on an empty disc record while the batch dialog is modal,
        // with the batch dialog as its parent.
        TfmCddb2Info::LookupDialog(d, disc, prefs.CdDrive);
    });
    // Execute runs the batch dialog modally, and the handler above runs inside it.
    TfmCddb2Batch::Execute(window.get(), window->Commands());
    EXPECT_EQ(batch, probe.pos());
    EXPECT_EQ(lookup, probe.pos());
}

TEST_F(Cddb2Batch, TheCddbMenuOpensTheDialogs)
{
    auto* submit = window->findChild<QAction*>(QStringLiteral("acCddbSubmit"));
    EXPECT_FALSE(submit->isEnabled());  // no current album
    // An album in an artist folder.
    tree->setCurrentIndex(tree->model()->index(2, 0, tree->model()->index(0, 0)));
    // An album row is now current in the list.
    list->setCurrentIndex(list->model()->index(0, 0));
    EXPECT_TRUE(submit->isEnabled());

    // The settings dialog shows the nick name written by the fixture.
    WhenModal<TfmCddb2Settings>([](TfmCddb2Settings* d) {
        EXPECT_EQ(d->edNickName->text(), QStringLiteral("tester"));
    });
    window->findChild<QAction*>(QStringLiteral("acCddbSettings"))->trigger();
    // The batch dialog is closed at once, so that trigger returns.
    WhenModal<TfmCddb2Batch>([](TfmCddb2Batch* d) { d->acClose->trigger(); });
    window->findChild<QAction*>(QStringLiteral("acBatchScanQuery"))->trigger();
    // Neither dialog raised a message box.
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join(u'|').toStdString();
}
