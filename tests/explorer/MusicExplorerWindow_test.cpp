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
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace {

struct MusicWindowFixture : TMainWindowBase
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};
    TCddbTestServer server;
    uint32_t msId = 0;

    MusicWindowFixture()
    {
        store.WriteString(TDiscDbSettings::Section, QStringLiteral("ServerUrl"), server.Url());
        store.WriteString(TDiscDbSettings::Section, QStringLiteral("CacheFolder"), folder.Path(QStringLiteral("cache")));
        prefs.CoversFolder = folder.Root();
        prefs.LyricsFolder = folder.Root();
        prefs.AudioFolder = folder.Root();
        prefs.CdDrive = QStringLiteral("vdrive:") +
                        folder.Write(QStringLiteral("drive.txt"), "150 17912 34077 52003 241322\n");
        TScanDisc scan;
        TCdScanner(prefs.CdDrive).ReadDisc(scan);
        msId = scan.MediaIdentity;
        disraeli->Disc(0)->MsId = msId;
    }
    // The window's own album of that title (the window loads the collection from its file).
    TAlbum* Shown(const TAlbum* album) const
    {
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
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    bool Enabled(const char* name) const { return window->Action(QString::fromLatin1(name))->isEnabled(); }
    // Selects the node in the window's tree, then the list row of object when given.
    void Choose(TExplorerNode* node, const TDataObject* object = nullptr)
    {
        tree->setCurrentIndex(window->TreeModel()->IndexOf(node));
        QCoreApplication::processEvents();
        if (!object)
            return;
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
    ui.QueueAnswer(TAnswer::Cancel);
    Trigger("acFindCdByScanning");
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls().back().Text, SwitchToAlbumViewQuestion);
    EXPECT_EQ(window->View().ViewLevel, LevelTrack);

    ui.QueueAnswer(TAnswer::Ok);
    Trigger("acFindCdByScanning");
    EXPECT_EQ(ui.Calls().size(), 2u) << ui.Calls().back().Text.toStdString();
    EXPECT_EQ(window->View().ViewLevel, LevelAlbum);
    EXPECT_TRUE(window->Action(QStringLiteral("acAlbumView"))->isChecked());
    const QModelIndex current = tree->currentIndex();
    EXPECT_EQ(window->TreeModel()->NodeOf(current)->Object, Shown(disraeli)->Disc(0));
    EXPECT_EQ(current.parent().parent().data().toString(), QStringLiteral("Cream"));
    EXPECT_TRUE(tree->isExpanded(current.parent()));
}

TEST_F(MusicWindowFixture, FindCdReportsAFilteredAlbumAndDriveErrors)
{
    ShowWindow();
    TMusicExplorerView& v = window->MusicView();
    v.SetFolderField(nullptr);
    auto condition = std::make_unique<TStringFilterField>(&F(MusicField::Title));
    condition->SearchText = QStringLiteral("Road");
    v.ItemFilter.AddCondition(std::move(condition));
    v.ItemFilter.Enabled = true;
    v.FilterChanged();
    Trigger("acFindCdByScanning");
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls().back().Text,
              QStringLiteral("The CD was found in album \"Disraeli Gears - Cream\", which the current filter hides."));

    QFile::remove(prefs.CdDrive.mid(7));
    Trigger("acFindCdByScanning");
    ASSERT_EQ(ui.Calls().size(), 2u);
    EXPECT_FALSE(ui.Calls().back().Text.isEmpty());
    EXPECT_FALSE(ui.Calls().back().Text.startsWith(QStringLiteral("The CD was found")));
}

TEST_F(MusicWindowFixture, PlayAudioFileFollowsTheCurrentTrack)
{
    TTrack* queen = arrival->Disc(0)->Tracks[0];
    queen->AudioFile = QStringLiteral("queen.mp3");
    ShowWindow();
    QStringList opened;
    const auto open = TrackEditing::OpenDocument;
    TrackEditing::OpenDocument = [&](const QString& path) { opened << path; return true; };

    Choose(window->View().RootNode(), nullptr);
    window->MusicView().SetFolderField(nullptr);
    list->setCurrentIndex(list->model()->index(0, 0));  // an album row
    EXPECT_FALSE(Enabled("acPlayAudioFile"));
    Choose(DiscNode(arrival), Shown(arrival)->Disc(0)->Tracks[1]);  // no audio file
    EXPECT_FALSE(Enabled("acPlayAudioFile"));
    Choose(DiscNode(arrival), Shown(arrival)->Disc(0)->Tracks[0]);
    ASSERT_TRUE(Enabled("acPlayAudioFile"));

    Trigger("acPlayAudioFile");  // not there yet
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls().back().Text, "File not found:\r\n" + folder.Path(QStringLiteral("queen.mp3")));
    folder.Write(QStringLiteral("queen.mp3"), "#!/bin/sh\necho not music\n");
    Trigger("acPlayAudioFile");  // a script never reaches the desktop
    EXPECT_EQ(ui.Calls().size(), 2u);
    EXPECT_TRUE(opened.isEmpty());
    TrackEditing::OpenDocument = open;
}

TEST_F(MusicWindowFixture, RepairWithoutCoverFilesKeepsThumbnailsSavesAndRebuilds)
{
    arrival->SetThumbnail(QImage(32, 32, QImage::Format_RGB32));
    arrival->CoverFile = QStringLiteral("gone.jpg");
    ShowWindow();
    const QByteArray before = window->Root()->Thumbnails[size_t(Shown(arrival)->ThumbnailIndex)].Bitmap;
    ASSERT_FALSE(before.isEmpty());
    QFile::remove(path);
    ui.QueueAnswer(TAnswer::No);
    Trigger("acRepairCoverThumbnails");
    EXPECT_FALSE(QFileInfo::exists(path));

    ui.QueueAnswer(TAnswer::Yes);
    Trigger("acRepairCoverThumbnails");
    EXPECT_EQ(ui.Calls().front().Text, QStringLiteral("Repair Cover Thumbnails now?"));
    ASSERT_TRUE(QFileInfo::exists(path));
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
    arrival->Notes = QStringLiteral("Recorded in Stockholm.");
    WriteCover("arrival.jpg", {200, 100});
    arrival->CoverFile = QStringLiteral("arrival.jpg");
    TTrack* queen = arrival->Disc(0)->Tracks[0];
    queen->LyricsFile = QStringLiteral("queen.txt");
    folder.Write(QStringLiteral("queen.txt"), "You can dance");
    ShowWindow();
    auto* panel = window->findChild<QTabWidget*>(QStringLiteral("pcInfoPanel"));
    auto* cover = window->findChild<QLabel*>(QStringLiteral("imCover"));
    auto* notes = window->findChild<QPlainTextEdit*>(QStringLiteral("mmNotes"));
    ASSERT_TRUE(panel && cover && notes);
    EXPECT_EQ(panel->tabText(0), QStringLiteral("Cover / Notes"));
    EXPECT_EQ(panel->tabText(1), QStringLiteral("CDDB Music Browser"));
    EXPECT_TRUE(cover->isHidden());  // the root: no album
    EXPECT_TRUE(notes->isHidden());

    Choose(DiscNode(arrival), Shown(arrival)->Disc(0)->Tracks[0]);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("You can dance"));
    EXPECT_TRUE(notes->isVisible());
    ASSERT_TRUE(cover->isVisible());
    const QPixmap shown = cover->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_NEAR(double(shown.width()) / shown.height(), 2.0, 0.05);
    EXPECT_EQ(cover->width(), shown.width());

    Choose(DiscNode(arrival), Shown(arrival)->Disc(0)->Tracks[1]);
    EXPECT_EQ(notes->toPlainText(), arrival->Notes);
    Choose(DiscNode(abbeyRoad));  // no cover file
    EXPECT_TRUE(cover->isHidden());

    panel->setCurrentIndex(1);
    auto* browser = window->findChild<QPlainTextEdit*>(QStringLiteral("pnMusicBrowser"));
    ASSERT_NE(browser, nullptr);
    EXPECT_FALSE(browser->toPlainText().isEmpty());
}

TEST_F(MusicWindowFixture, CdPlayerAndDiscDatabaseCommandsSaySoWhenTheyCannot)
{
    ShowWindow();
    Trigger("acStartDefaultCdPlayer");  // the virtual drive has no player
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_TRUE(ui.Calls().back().Text.contains(QStringLiteral("virtual drive")));
    server.Handler = [](const TCddbRequest&) {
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
    TfmMain::OpenWebSite = [&](const QUrl& url) { shown = url; };
    Trigger("acCddbWebsite");
    TfmMain::OpenWebSite = open;
    EXPECT_EQ(shown, QUrl(QStringLiteral("http://127.0.0.1:%1").arg(QUrl(server.Url()).port())));
}

TEST_F(MusicWindowFixture, AllTracksExportsOpenTheirDialogs)
{
    ShowWindow();
    int opened = 0;
    WhenModal<TfmExportAsciiBase>([&](TfmExportAsciiBase*) { ++opened; });
    Trigger("acExportAsciiAllTracks");
    WhenModal<TfmExportHtmlBase>([&](TfmExportHtmlBase*) { ++opened; });
    Trigger("acExportHtmlAllTracks");
    EXPECT_EQ(opened, 2);
}

TEST_F(MusicWindowFixture, ShiftInsAddsAnEmptyAlbumThroughTheEditor)
{
    ShowWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    tree->setFocus();
    bool opened = false;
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
    if (out.isEmpty())
        GTEST_SKIP() << "set ALMANAC_SCREENSHOT to a file name";
    arrival->Notes = QStringLiteral("Recorded at Metronome Studio, Stockholm, in the autumn of 1976.\n"
                                    "The fourth album of the group; mixed in one week.");
    QImage cover(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < cover.height(); ++y)
        for (int x = 0; x < cover.width(); ++x)
            cover.setPixelColor(x, y, QColor(40 + x / 2, 60 + y / 3, 160 - x / 4));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    cover.save(&buffer, "JPG");
    folder.Write(QStringLiteral("arrival.jpg"), bytes);
    arrival->CoverFile = QStringLiteral("arrival.jpg");
    ShowWindow();
    window->resize(1100, 700);
    QCoreApplication::processEvents();
    Choose(DiscNode(arrival), Shown(arrival)->Disc(0)->Tracks[1]);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->grab().save(out));
}

} // namespace
