// The music window's own commands offscreen: Find CD by Scanning on the
// virtual drive, Play Audio File, Repair Cover Thumbnails, the CD player and
// disc-database commands, Shift+Ins, and the information panel.

#include "MainWindowFixture.h"
#include "Music/cMusicPrefs.h"
#include "cd/CddbTestServer.h"
#include "cd/cCdScanner.h"
#include "cd/cDiscDbControl.h"
#include "cd/cScanDisc.h"
#include "editors/ModalDialog.h"
#include "editors/cTrackEditing.h"
#include "editors/fAlbum.h"
#include "explorer/cMusicExplorerCommands.h"
#include "exchange/fExport.h"
#include "explorer/fExplorerModels.h"
#include "Shared/cDataFilters.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

struct MusicWindowFixture : TMainWindowBase
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};
    TCddbTestServer server;
    uint32_t msId = 0;

    MusicWindowFixture()
    {
        // The disc-database settings point at the local test server and keep its cache in the
        // temporary folder.
        store.WriteString(TDiscDbSettings::Section, QStringLiteral("ServerUrl"), server.Url());
        store.WriteString(TDiscDbSettings::Section, QStringLiteral("CacheFolder"), folder.Path(QStringLiteral("cache")));
        prefs.CoversFolder = folder.Root();
        prefs.LyricsFolder = folder.Root();
        prefs.AudioFolder = folder.Root();
        // The virtual drive is the "vdrive:" prefix followed by the path of a file that holds the
        // disc's table of contents.
        prefs.CdDrive = QStringLiteral("vdrive:") +
                        folder.Write(QStringLiteral("drive.txt"), "150 17912 34077 52003 241322\n");
        TScanDisc scan;
        // Scanning the virtual drive gives the identity that Find CD by Scanning will compute, and
        // disraeli's first disc gets it so that the search matches that album.
        TCdScanner(prefs.CdDrive).ReadDisc(scan);
        msId = scan.MediaIdentity;
        disraeli->Disc(0)->MsId = msId;
    }
    // The window's own album of that title (the window loads the collection from its file).
    TAlbum* Shown(const TAlbum* album) const
    {
        // The window loads its own copy of the collection from the file, so the fixture's pointers
        // are not its objects; the album is found again by title. When no title matches, the test
        // fails and nullptr is returned.
        TMusicRoot* shown = window->Root();
        for (int i = 0; i < shown->MainList->Count(); ++i)
            if (shown->Album(i)->Title == album->Title)
                return shown->Album(i);
        ADD_FAILURE() << album->Title.toStdString();
        return nullptr;
    }
    void Trigger(const char* name)
    {
        QAction* action = window->Action(QString::fromLatin1(name));
        // An assertion inside a void helper only leaves the helper, so a missing action stops the
        // trigger, not the whole test.
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    bool Enabled(const char* name) const { return window->Action(QString::fromLatin1(name))->isEnabled(); }
    // Selects the node in the window's tree, then the list row of object when given.
    void Choose(TExplorerNode* node, const TDataObject* object = nullptr)
    {
        tree->setCurrentIndex(window->TreeModel()->IndexOf(node));
        // Lets queued events run, so the list shows the node's rows before a row is looked up.
        QCoreApplication::processEvents();
        if (!object)
            return;
        // The list model's row number is taken to be the object's position in the view's
        // CurrentList.
        const auto& rows = window->View().CurrentList;
        const auto it = std::find(rows.begin(), rows.end(), object);
        ASSERT_NE(it, rows.end());
        list->setCurrentIndex(list->model()->index(int(it - rows.begin()), 0));
    }
    // The first disc node of album, without folders.
    TExplorerNode* DiscNode(TAlbum* fixtureAlbum)
    {
        TAlbum* album = Shown(fixtureAlbum);
        TMusicExplorerView& v = window->MusicView();
        // Without folders the album is a direct child of the root, so two ExpandToChild steps
        // reach its first disc, expanding each level on the way.
        if (v.FolderField)
            v.SetFolderField(nullptr);
        TExplorerNode* node = v.ExpandToChild(v.RootNode(), album);
        return v.ExpandToChild(node, album->Disc(0));
    }
};

TEST_F(MusicWindowFixture, FindCdInTrackViewAsksToSwitchThenSelectsTheDiscInItsFolder)
{
    ShowWindow();
    Trigger("acTrackView");
    // Cancel answers the question about switching views, so the view stays at track level and
    // nothing is searched.
    ui.QueueAnswer(TAnswer::Cancel);
    Trigger("acFindCdByScanning");
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls().back().Text, SwitchToAlbumViewQuestion);
    EXPECT_EQ(window->View().ViewLevel, LevelTrack);

    ui.QueueAnswer(TAnswer::Ok);
    Trigger("acFindCdByScanning");
    // After Ok there is only the one question, with no further message, and the view is switched
    // to album level with its action checked.
    EXPECT_EQ(ui.Calls().size(), 2u) << ui.Calls().back().Text.toStdString();
    EXPECT_EQ(window->View().ViewLevel, LevelAlbum);
    EXPECT_TRUE(window->Action(QStringLiteral("acAlbumView"))->isChecked());
    const QModelIndex current = tree->currentIndex();
    EXPECT_EQ(window->TreeModel()->NodeOf(current)->Object, Shown(disraeli)->Disc(0));
    // The selected disc sits under its album, and the album sits under the artist folder, which
    // must be expanded.
    EXPECT_EQ(current.parent().parent().data().toString(), QStringLiteral("Cream"));
    EXPECT_TRUE(tree->isExpanded(current.parent()));
}

TEST_F(MusicWindowFixture, FindCdReportsAFilteredAlbumAndDriveErrors)
{
    ShowWindow();
    TMusicExplorerView& v = window->MusicView();
    v.SetFolderField(nullptr);
    // A title filter on "Road" leaves disraeli out, so the scanned disc is found in the database
    // but not in the list.
    auto condition = std::make_unique<TStringFilterField>(&F(MusicField::Title));
    condition->SearchText = QStringLiteral("Road");
    v.ItemFilter.AddCondition(std::move(condition));
    v.ItemFilter.Enabled = true;
    v.FilterChanged();
    Trigger("acFindCdByScanning");
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls().back().Text, QStringLiteral("CD was found in database, but is not in the current list, "
                                                     "because of the current grouping or filter."));

    // The prefix "vdrive:" has seven characters, so mid(7) is the path of the drive file; without
    // it the scan fails with a drive error, which differs from the filter message.
    QFile::remove(prefs.CdDrive.mid(7));
    Trigger("acFindCdByScanning");
    ASSERT_EQ(ui.Calls().size(), 2u);
    EXPECT_FALSE(ui.Calls().back().Text.isEmpty());
    EXPECT_FALSE(ui.Calls().back().Text.startsWith(QStringLiteral("CD was found")));
}

TEST_F(MusicWindowFixture, PlayAudioFileFollowsTheCurrentTrack)
{
    TTrack* queen = arrival->Disc(0)->Tracks[0];
    queen->AudioFile = QStringLiteral("queen.mp3");
    ShowWindow();
    QStringList opened;
    const auto open = TrackEditing::OpenDocument;
    // Records the documents the window would open instead of handing them to the desktop; the
    // original function is put back at the end.
    TrackEditing::OpenDocument = [&](const QString& path) { opened << path; return true; };

    Choose(window->View().RootNode(), nullptr);
    window->MusicView().SetFolderField(nullptr);
    list->setCurrentIndex(list->model()->index(0, 0));  // an album row
    // An album row has no track, so the command is off; it turns on only for a track that names an
    // audio file.
    EXPECT_FALSE(Enabled("acPlayAudioFile"));
    Choose(DiscNode(arrival), Shown(arrival)->Disc(0)->Tracks[1]);  // no audio file
    EXPECT_FALSE(Enabled("acPlayAudioFile"));
    Choose(DiscNode(arrival), Shown(arrival)->Disc(0)->Tracks[0]);
    ASSERT_TRUE(Enabled("acPlayAudioFile"));

    // The file does not exist yet, so the message names its full path after a "\r\n" line break.
    Trigger("acPlayAudioFile");  // not there yet
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls().back().Text, "File not found:\r\n" + folder.Path(QStringLiteral("queen.mp3")));
    // The shell script written under the audio file name gets a second message, and no document is
    // opened.
    folder.Write(QStringLiteral("queen.mp3"), "#!/bin/sh\necho not music\n");
    Trigger("acPlayAudioFile");  // a script never reaches the desktop
    EXPECT_EQ(ui.Calls().size(), 2u);
    EXPECT_TRUE(opened.isEmpty());
    TrackEditing::OpenDocument = open;
}

TEST_F(MusicWindowFixture, RepairWithoutCoverFilesKeepsThumbnailsSavesAndRebuilds)
{
    arrival->SetThumbnail(QImage(32, 32, QImage::Format_RGB32));
    // The cover file is missing, so the repair has no picture to rebuild from and must keep the
    // thumbnail made here.
    arrival->CoverFile = QStringLiteral("gone.jpg");
    ShowWindow();
    const QByteArray before = window->Root()->Thumbnails[size_t(Shown(arrival)->ThumbnailIndex)].Bitmap;
    ASSERT_FALSE(before.isEmpty());
    // With the saved file removed, whether the repair writes the collection shows in whether the
    // file exists again.
    QFile::remove(path);
    // No declines the question, so the file must not come back.
    ui.QueueAnswer(TAnswer::No);
    Trigger("acRepairCoverThumbnails");
    EXPECT_FALSE(QFileInfo::exists(path));

    ui.QueueAnswer(TAnswer::Yes);
    Trigger("acRepairCoverThumbnails");
    // Both runs ask the same question, so the first recorded call shows its text.
    EXPECT_EQ(ui.Calls().front().Text, QStringLiteral("Repair Cover Thumbnails now?"));
    ASSERT_TRUE(QFileInfo::exists(path));
    // A fresh load of the rewritten file must hold the same thumbnail bytes and as many thumbnails
    // as the window has. After the rebuild the view still has its root and four rows.
    TMusicRoot saved;  // saved again, with the same thumbnail
    ASSERT_TRUE(saved.LoadFromFile(path));
    ASSERT_EQ(saved.Album(0)->Title, arrival->Title);
    ASSERT_TRUE(saved.Album(0)->HasThumbnail());
    EXPECT_EQ(saved.Thumbnails[size_t(saved.Album(0)->ThumbnailIndex)].Bitmap, before);
    EXPECT_EQ(saved.Thumbnails.size(), window->Root()->Thumbnails.size());
    EXPECT_NE(window->View().RootNode(), nullptr);
    EXPECT_EQ(window->View().RowCount(), 4);
}

TEST_F(MusicWindowFixture, InfoPanelShowsCoverAndLyricsOrNotes)
{
    arrival->SetNotes(QStringLiteral("Recorded in Stockholm."));
    WriteCover("arrival.jpg", {200, 100});
    arrival->CoverFile = QStringLiteral("arrival.jpg");
    TTrack* queen = arrival->Disc(0)->Tracks[0];
    queen->SetLyricsFile(QStringLiteral("queen.txt"));
    folder.Write(QStringLiteral("queen.txt"), "You can dance");
    ShowWindow();
    auto* panel = window->findChild<QTabWidget*>(QStringLiteral("pcInfoPanel"));
    auto* cover = window->findChild<QLabel*>(QStringLiteral("imCover"));
    auto* notes = window->findChild<QPlainTextEdit*>(QStringLiteral("mmNotes"));
    ASSERT_TRUE(panel && cover && notes);
    EXPECT_EQ(panel->tabText(0), QStringLiteral("Cover / Notes"));
    EXPECT_EQ(panel->tabText(1), QStringLiteral("CDDB Music Browser"));
    // At the root no album is selected, so the cover and the notes are both hidden.
    EXPECT_TRUE(cover->isHidden());  // the root: no album
    EXPECT_TRUE(notes->isHidden());

    Choose(DiscNode(arrival), Shown(arrival)->Disc(0)->Tracks[0]);
    // The track's lyrics file is shown in place of the album notes.
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("You can dance"));
    EXPECT_TRUE(notes->isVisible());
    ASSERT_TRUE(cover->isVisible());
    const QPixmap shown = cover->pixmap();
    ASSERT_FALSE(shown.isNull());
    // The 200 by 100 cover keeps its 2:1 shape within 0.05 once fitted, and the label is as wide
    // as the scaled picture.
    EXPECT_NEAR(double(shown.width()) / shown.height(), 2.0, 0.05);
    EXPECT_EQ(cover->width(), shown.width());

    // The second track has no lyrics, so the notes come back; abbeyRoad has no cover file, so the
    // cover hides.
    Choose(DiscNode(arrival), Shown(arrival)->Disc(0)->Tracks[1]);
    EXPECT_EQ(notes->toPlainText(), arrival->Notes());
    Choose(DiscNode(abbeyRoad));  // no cover file
    EXPECT_TRUE(cover->isHidden());

    panel->setCurrentIndex(1);
    auto* browser = window->findChild<QPlainTextEdit*>(QStringLiteral("pnMusicBrowser"));
    ASSERT_NE(browser, nullptr);
    EXPECT_FALSE(browser->toPlainText().isEmpty());
}

TEST_F(MusicWindowFixture, TheCoverIsRefittedWhenTheSplitterMoves)
{
    WriteCover("arrival.jpg", {200, 100});
    arrival->CoverFile = QStringLiteral("arrival.jpg");
    ShowWindow();
    // The window is given a known size so that the splitter has room to move 80 pixels.
    window->resize(900, 700);
    Choose(DiscNode(arrival), Shown(arrival)->Disc(0)->Tracks[0]);
    auto* cover = window->findChild<QLabel*>(QStringLiteral("imCover"));
    auto* right = window->findChild<QSplitter*>(QStringLiteral("pnRight"));
    ASSERT_TRUE(cover && right);
    ASSERT_TRUE(cover->isVisible());
    const int before = cover->pixmap().height();
    const QList<int> sizes = right->sizes();
    // Moves 80 pixels from the first pane of the right splitter to the second, then lets the
    // resize events run.
    right->setSizes({sizes.value(0) - 80, sizes.value(1) + 80});
    QApplication::processEvents();
    EXPECT_GT(cover->pixmap().height(), before);
    // After the move the cover is taller, and its height is the parent's contents height less 4
    // pixels.
    EXPECT_EQ(cover->pixmap().height(), cover->parentWidget()->contentsRect().height() - 4);
}

TEST_F(MusicWindowFixture, MusicBrowserLooksTheFirstDiscUpAndShowsOnlyTheLatestAnswer)
{
    // Arrival is known, Abbey Road is known but answered late, Disraeli Gears
    // is not known, Unknown Tapes has no table of contents.
    arrival->Disc(0)->TocString = QStringLiteral("150 17912 34077 52003 241322");
    abbeyRoad->Disc(0)->TocString = QStringLiteral("150 20000 90000");
    disraeli->Disc(0)->TocString = QStringLiteral("150 30000 60000 90000");
    // Queries are matched by offsets padded with spaces, so " 17912 " picks arrival and " 20000 "
    // picks abbeyRoad, whose answer is delayed. Any other query has no match. The read for
    // arrival's id returns its entry, and any other read returns abbeyRoad's entry.
    server.Handler = [](const TCddbRequest& r) {
        const QString command = r.Command();
        if (command.startsWith(QLatin1String("cddb query")) && command.contains(QLatin1String(" 17912 ")))
            return TCddbResponse{"200 rock 3a0e3d05 Abba / Arrival\r\n"};
        if (command.startsWith(QLatin1String("cddb query")) && command.contains(QLatin1String(" 20000 ")))
            return TCddbResponse{"200 rock 1b000a02 Beatles / Abbey Road\r\n", 200, 400};
        if (command.startsWith(QLatin1String("cddb query")))
            return TCddbResponse{"202 No match for disc ID\r\n"};
        if (command == QLatin1String("cddb read rock 3a0e3d05"))
            return TCddbResponse{"210 rock 3a0e3d05\r\nDTITLE=Abba / Arrival\r\nDYEAR=1976\r\nDGENRE=Pop\r\n"
                                 "TTITLE0=When I Kissed the Teacher\r\nTTITLE1=Dancing Queen\r\n.\r\n"};
        return TCddbResponse{"210 rock 1b000a02\r\nDTITLE=Beatles / Abbey Road\r\nTTITLE0=Come Together\r\n.\r\n"};
    };
    ShowWindow();
    auto* panel = window->findChild<QTabWidget*>(QStringLiteral("pcInfoPanel"));
    auto* browser = window->findChild<QPlainTextEdit*>(QStringLiteral("pnMusicBrowser"));
    ASSERT_TRUE(panel && browser);
    const auto shows = [&](const QString& text) {
        return QTest::qWaitFor([&] { return browser->toPlainText() == text; }, 5000);
    };
    Choose(DiscNode(arrival));
    panel->tabBar()->setFocus();
    // The Right key on the focused tab bar moves to the browser page, which at once shows the
    // looking-up text until the answer comes.
    QTest::keyClick(panel->tabBar(), Qt::Key_Right);  // the next page, from the keyboard
    ASSERT_EQ(panel->currentIndex(), 1);
    EXPECT_EQ(browser->toPlainText(), MusicBrowserLookingUp);
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser->toPlainText().startsWith(QLatin1String("Title: Arrival")); }, 5000))
        << browser->toPlainText().toStdString();
    for (const char* part : {"Artist: Abba", "Year: 1976", "1. When I Kissed the Teacher", "2. Dancing Queen"})
        EXPECT_TRUE(browser->toPlainText().contains(QLatin1String(part))) << part;
    const QString arrivalText = browser->toPlainText();
    // Shown once per disc: other actions do not look it up again.
    const qsizetype asked = server.Requests.size();
    window->UpdateActions();
    EXPECT_EQ(server.Requests.size(), asked);

    // Abbey Road's answer is late: Arrival chosen again before it comes keeps Arrival.
    Choose(DiscNode(abbeyRoad));
    // abbeyRoad's delayed answer has not come yet, so the looking-up text shows.
    EXPECT_EQ(browser->toPlainText(), MusicBrowserLookingUp);
    Choose(DiscNode(arrival));
    EXPECT_TRUE(shows(arrivalText));
    // Waits for abbeyRoad's delayed answer to arrive; the text must still be arrival's, so an
    // answer for a disc that is no longer current is dropped.
    QTest::qWait(600);
    EXPECT_EQ(browser->toPlainText(), arrivalText);

    Choose(DiscNode(disraeli));
    // disraeli's query gets the 202 reply, which shows as the no-match message.
    EXPECT_TRUE(shows(MusicBrowserNoMatch)) << browser->toPlainText().toStdString();
    // Abbey Road again, then an album without a table of contents before its answer comes.
    Choose(DiscNode(abbeyRoad));
    // unknown has no table of contents, so the no-TOC text shows at once, and abbeyRoad's late
    // answer must not replace it.
    Choose(DiscNode(unknown));
    EXPECT_EQ(browser->toPlainText(), MusicBrowserNoToc);
    QTest::qWait(600);
    EXPECT_EQ(browser->toPlainText(), MusicBrowserNoToc);

    // A server that fails says so.
    server.Handler = [](const TCddbRequest&) { return TCddbResponse{"", 500}; };
    Choose(DiscNode(abbeyRoad));
    // Only the first line of the failure message is compared, since the rest carries the error
    // text.
    EXPECT_TRUE(QTest::qWaitFor([&] { return browser->toPlainText().startsWith(MusicBrowserFailed.section(u'\n', 0, 0)); }, 5000))
        << browser->toPlainText().toStdString();
}

TEST_F(MusicWindowFixture, LargeImagesAreTheThumbnailsOfAnAlbumListOfIconsOnly)
{
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    arrival->SetThumbnail(red);
    ShowWindow();
    const int thumbnail = Shown(arrival)->ThumbnailIndex;
    // An index at or past the built-in count means the album has its own thumbnail in the
    // collection.
    ASSERT_GE(thumbnail, TMusicRoot::BuiltInThumbnailCount());
    const auto showsThumbnail = [&] {
        // The large image counts as the thumbnail only when its centre pixel is the red used here.
        const QIcon icon = window->ListImage(thumbnail, true);
        return !icon.isNull() && icon.pixmap(32, 32).toImage().pixelColor(16, 16) == QColor(Qt::red);
    };
    const auto button = [&](const char* name) { return window->findChild<QToolButton*>(QString::fromLatin1(name)); };
    struct Case
    {
        const char* what;
        std::function<void()> step;
        bool thumbnails;
        bool albumView;
    };
    // The steps run in order on the same window, so each case starts from the one before. Only the
    // album list in icon view shows thumbnails as large images, and the album and track view
    // buttons always show the current level.
    const Case cases[] = {
        {"album list, details", [&] { window->MusicView().SetFolderField(nullptr); }, false, true},
        {"album list, icons", [&] { Trigger("acIconView"); }, true, true},
        {"an album's discs, icons", [&] { Choose(DiscNode(arrival)); }, false, true},
        {"track view, icons", [&] { Trigger("acTrackView"); }, false, false},
        {"album view again, at the root", [&] {
             Trigger("acAlbumView");
             Choose(window->View().RootNode());
         }, true, true},
        {"album list, details again", [&] { Trigger("acListView"); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.step();
        EXPECT_EQ(showsThumbnail(), c.thumbnails);
        EXPECT_EQ(button("btAlbumView")->isChecked(), c.albumView);
        EXPECT_EQ(button("btTrackView")->isChecked(), !c.albumView);
    }
    // The list's own row of the album shows it too.
    Trigger("acIconView");
    const auto& rows = window->View().CurrentList;
    const auto row = std::find(rows.begin(), rows.end(), Shown(arrival)) - rows.begin();
    ASSERT_LT(size_t(row), rows.size());
    // The album's own row in the icon list carries the red thumbnail as its decoration.
    const QIcon icon = qvariant_cast<QIcon>(window->ListModel()->index(int(row), 0).data(Qt::DecorationRole));
    EXPECT_EQ(icon.pixmap(32, 32).toImage().pixelColor(16, 16), QColor(Qt::red));
}

TEST_F(MusicWindowFixture, CdPlayerAndDiscDatabaseCommandsSaySoWhenTheyCannot)
{
    ShowWindow();
    // The virtual drive has no CD player, so the command only shows a message that names the
    // virtual drive.
    Trigger("acStartDefaultCdPlayer");  // the virtual drive has no player
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_TRUE(ui.Calls().back().Text.contains(QStringLiteral("virtual drive")));
    server.Handler = [](const TCddbRequest&) {
        // The status command shows the server's reply text, so a line from it must appear in the
        // message.
        return TCddbResponse{"210 OK, status information follows\r\ncurrent proto: 6\r\n.\r\n"};
    };
    Trigger("acCddbStatus");
    EXPECT_TRUE(ui.Calls().back().Text.contains(QStringLiteral("current proto: 6"))) << ui.Calls().back().Text.toStdString();
    Trigger("acAboutCddbControl");
    EXPECT_FALSE(ui.Calls().back().Text.isEmpty());
    Trigger("acUpdateCddbControl");
    EXPECT_EQ(ui.Calls().back().Text, QStringLiteral("You have the latest version of the CDDB Control"));
    QUrl shown;
    const auto open = TfmMain::OpenWebSite;
    // Records the web address instead of opening it, and puts the original back before the check.
    TfmMain::OpenWebSite = [&](const QUrl& url) { shown = url; };
    Trigger("acCddbWebsite");
    TfmMain::OpenWebSite = open;
    // The web site is the test server's host at the port of its URL.
    EXPECT_EQ(shown, QUrl(QStringLiteral("http://127.0.0.1:%1").arg(QUrl(server.Url()).port())));
}

TEST_F(MusicWindowFixture, AllTracksExportsWriteEveryTrackInTheTrackOrder)
{
    ShowWindow();
    // All tracks are the collection's, whatever the filter hides, in the
    // track lists' order; sub-tracks belong to their track and are left out.
    TMusicExplorerView& v = window->MusicView();
    // The filter hides most albums, yet every track is exported, and sorting by title gives the
    // expected alphabetical order.
    auto condition = std::make_unique<TStringFilterField>(&F(MusicField::Title));
    condition->SearchText = QStringLiteral("Road");
    v.ItemFilter.AddCondition(std::move(condition));
    v.ItemFilter.Enabled = true;
    v.FilterChanged();
    v.TrackSortFields.FreeAll();
    v.TrackSortFields.AddKey(&F(MusicField::Title), 1);
    const QStringList expected = {"Come Together", "Dancing Queen", "Golden Slumbers", "Hiss",
                                  "Money Money Money", "Static", "Sunshine"};
    // The track titles the file holds, in its order.
    const auto titlesIn = [&](const QString& out) {
        const QString text = QString::fromUtf8(ReadAll(out));
        // Titles are keyed by where they occur in the text, so values() lists them in file order.
        // "Carry That Weight" is searched for too but is not expected, so finding it fails the
        // comparison.
        QMap<qsizetype, QString> found;
        for (const QString& title : expected + QStringList{"Carry That Weight"})
            if (const qsizetype at = text.indexOf(title); at >= 0)
                found.insert(at, title);
        return found.values();
    };
    const auto exportTo = [&](const QString& out) {
        // Fills the export dialog's file name and presses OK when the dialog opens.
        return [out](TfmExportBase* dialog) {
            dialog->edFileName->setText(out);
            dialog->btOK->click();
        };
    };
    const QString ascii = folder.Path(QStringLiteral("tracks.txt"));
    WhenModal<TfmExportAsciiBase>(exportTo(ascii));
    Trigger("acExportAsciiAllTracks");
    EXPECT_EQ(titlesIn(ascii), expected);
    const QString html = folder.Path(QStringLiteral("tracks.htm"));
    WhenModal<TfmExportHtmlBase>(exportTo(html));
    Trigger("acExportHtmlAllTracks");
    EXPECT_EQ(titlesIn(html), expected);
}

TEST_F(MusicWindowFixture, ShiftInsAddsAnEmptyAlbumThroughTheEditor)
{
    ShowWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    tree->setFocus();
    bool opened = false;
    // The album editor is cancelled, so no album is added and the count stays at four.
    WhenModal<TfmAlbum>([&](TfmAlbum* editor) {
        opened = true;
        editor->done(QDialog::Rejected);
    });
    QTest::keyClick(tree, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_TRUE(opened);
    EXPECT_EQ(window->Root()->MainList->Count(), 4);
}

} // namespace

namespace {

// Writes the picture of the main window with the information panel showing a
// cover and notes to the file named by ALMANAC_SCREENSHOT (docs/screenshots/explorer.png);
// skipped without it.
TEST_F(MusicWindowFixture, Screenshot)
{
    const QString out = qEnvironmentVariable("ALMANAC_SCREENSHOT");
    // Without the variable the test is skipped and no picture is written.
    if (out.isEmpty())
        GTEST_SKIP() << "set ALMANAC_SCREENSHOT to a file name";
    arrival->SetNotes(QStringLiteral("Recorded at Metronome Studio, Stockholm, in the autumn of 1976.\n"
                                     "The fourth album of the group; mixed in one week."));
    QImage cover(300, 300, QImage::Format_RGB32);
    // Draws a colour gradient, so the saved picture shows a non-blank cover.
    for (int y = 0; y < cover.height(); ++y)
        for (int x = 0; x < cover.width(); ++x)
            cover.setPixelColor(x, y, QColor(40 + x / 2, 60 + y / 3, 160 - x / 4));
    folder.Write(QStringLiteral("arrival.jpg"), Encoded(cover));
    arrival->CoverFile = QStringLiteral("arrival.jpg");
    ShowWindow();
    // A fixed size gives the same picture each time, and each processEvents lets layout and
    // selection settle before the next step.
    window->resize(1100, 700);
    QCoreApplication::processEvents();
    Choose(DiscNode(arrival), Shown(arrival)->Disc(0)->Tracks[1]);
    QCoreApplication::processEvents();
    // The test fails when the grabbed picture cannot be saved to the given file.
    EXPECT_TRUE(window->grab().save(out));
}

} // namespace
