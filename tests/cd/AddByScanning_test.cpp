// The main window's Add Album by Scanning and Querying, end to end: the
// virtual drive, the local disc database, the lookup dialog, the album
// editor, the saved collection.

#include "Music/cMusicPrefs.h"
#include "cd/CddbTestServer.h"
#include "cd/cDiscDbControl.h"
#include "cd/fCddb2Info.h"
#include "editors/ModalDialog.h"
#include "editors/fAlbum.h"
#include "explorer/MainWindowFixture.h"

#include <QAction>
#include <QPushButton>

namespace {

// Fixture that points the disc database at a local test server and the CD drive at a virtual drive
// read from a file, so Add runs the whole scan-and-query path with no real drive or network.
struct AddByScanning : TMainWindowBase
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};
    TCddbTestServer server;

    AddByScanning()
    {
        // The disc database reads these keys from TDiscDbSettings::Section, so every lookup goes
        // to the test server's URL and caches into the test folder.
        store.WriteString(TDiscDbSettings::Section, QStringLiteral("ServerUrl"), server.Url());
        store.WriteString(TDiscDbSettings::Section, QStringLiteral("NickName"), QStringLiteral("tester"));
        store.WriteString(TDiscDbSettings::Section, QStringLiteral("Email"), QStringLiteral("tester@example.org"));
        store.WriteString(TDiscDbSettings::Section, QStringLiteral("CacheFolder"), folder.Path(QStringLiteral("cache")));
        // The "vdrive:" prefix is followed by the path that folder.Write returns, so the drive
        // takes its contents from drive.txt.
        prefs.CdDrive = QStringLiteral("vdrive:") +
                        folder.Write(QStringLiteral("drive.txt"), "150 17912 34077 52003 241322\n");
        // A command that starts with "cddb query" gets a single 200 match; any other command gets
        // the 210 record. The four TTITLE lines, the title "Night Lines" and the id 2e0c8f04
        // checked in the test all come from here.
        server.Handler = [](const TCddbRequest& r) {
            if (r.Command().startsWith(QLatin1String("cddb query")))
                return TCddbResponse{"200 jazz 2e0c8f04 Ona Reed / Night Lines\r\n"};
            return TCddbResponse{"210 jazz 2e0c8f04\r\nDTITLE=Ona Reed / Night Lines\nDYEAR=1961\n"
                                 "TTITLE0=Dusk\nTTITLE1=Lamp\nTTITLE2=Rain\nTTITLE3=Dawn\n.\r\n"};
        };
    }
    // TfmAlbum::ScanQuery and the registration handler are static, so they are cleared here to
    // keep hooks set during this test from reaching later ones.
    ~AddByScanning() override
    {
        TfmAlbum::ScanQuery = nullptr;
        TDiscDbControl::SetRegistrationHandler(nullptr);
    }

    // Scans and queries in the lookup dialog, takes the match, then OK in the album editor.
    void Add()
    {
        // The handlers are armed before the trigger because the action blocks inside the modal
        // lookup dialog. The album editor handler is armed before btOk, because the editor opens
        // only after OK.
        WhenModal<TfmCddb2Info>([](TfmCddb2Info* d) {
            d->btScan->click();
            WhenModal<TfmAlbum>([](TfmAlbum* editor) { editor->done(QDialog::Accepted); });
            d->btOk->click();
        });
        window->findChild<QAction*>(QStringLiteral("acAddAlbumByScanningQuerying"))->trigger();
    }
};

} // namespace

TEST_F(AddByScanning, ANewAlbumIsSavedAndTheSameCdAsksFirst)
{
    ShowWindow();
    // The count is taken before the add, so the later checks are relative to whatever the base
    // fixture loads.
    const int before = root.MainList->Count();
    Add();
    // The album is read from the file at path, not from the window, which proves it was saved and
    // not just added in memory.
    TMusicRoot saved;
    ASSERT_TRUE(saved.LoadFromFile(path));
    ASSERT_EQ(saved.MainList->Count(), before + 1);
    // The album is found by its title because its position in the list is not fixed.
    const TAlbum* album = nullptr;
    for (int i = 0; i < saved.MainList->Count(); ++i)
        if (saved.Album(i)->Title == QLatin1String("Night Lines"))
            album = saved.Album(i);
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->Artist->Name, QStringLiteral("Ona Reed"));
    EXPECT_EQ(album->Format->Name, QStringLiteral("CD"));
    ASSERT_EQ(album->DiscCount(), 1);
    EXPECT_EQ(album->Disc(0)->Tracks.size(), 4u);
    EXPECT_EQ(album->Disc(0)->Tracks[3]->Title, QStringLiteral("Dawn"));
    // The disc keeps the id from the server's reply as a number.
    EXPECT_EQ(album->Disc(0)->CddbId, 0x2e0c8f04u);

    // The same CD again: the user is asked, and No adds nothing.
    ui.ClearCalls();
    ui.QueueAnswer(TAnswer::No);
    // No album editor handler is armed here, because answering No is expected to end the add
    // before an editor opens.
    WhenModal<TfmCddb2Info>([](TfmCddb2Info* d) {
        d->btScan->click();
        d->btOk->click();
    });
    window->findChild<QAction*>(QStringLiteral("acAddAlbumByScanningQuerying"))->trigger();
    ASSERT_FALSE(ui.Calls().empty());
    // The last UI call must be the duplicate question, which shows that the same disc was
    // recognised from the saved collection.
    EXPECT_EQ(ui.Calls().back().Text,
              QStringLiteral("This CD is already in your database, do you still want to add it as a new Album?"));
    TMusicRoot again;
    ASSERT_TRUE(again.LoadFromFile(path));
    // The count is still before + 1 after the No.
    EXPECT_EQ(again.MainList->Count(), before + 1);
}
