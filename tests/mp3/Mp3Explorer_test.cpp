// The MP3 explorer window offscreen, on a folder of files made by lame: the
// list and its status texts, flat and not, Esc and folder changes during a
// scan, Close during a scan, Play, Create New Album and the stored settings.

#include "Music/MusicFixture.h"
#include "editors/ModalDialog.h"
#include "explorer/MainWindowFixture.h"
#include "Music/cMusicPrefs.h"
#include "mp3/Mp3Files.h"
#include "mp3/cMp3Explorer.h"
#include "mp3/cMp3Scanner.h"
#include "mp3/fAudioFolders.h"
#include "mp3/fMp3Explorer.h"
#include "editors/cTrackEditing.h"
#include "platform/cSettingsStore.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QTimer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>
#include <QStatusBar>
#include <QTest>
#include <QTreeView>
#include <cstdio>
#include <sys/stat.h>

namespace {

using namespace Mp3Files;

// music/: 10 files, "Disc 1" with 12, "Disc 2" with "Part A" (5) and 8 more.
// big/: 24,000 empty folders and one file, so that counting takes a while.
struct Mp3ExplorerFiles
{
    TTempFolder temp;
    QString Music = temp.Path("music");
    // Memory when there is a memory file system: removing many folders on disk takes long.
    QTemporaryDir memory{QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/mp3-explorer-XXXXXX")
                                                                                : QDir::tempPath() + "/mp3-explorer-XXXXXX"};
    QString Big = memory.path() + "/big";
    bool Made = false;

    Mp3ExplorerFiles()
    {
        const QString wav = temp.Path("tone.wav");
        WriteWav(wav, 1.2, 44100, 2);
        const QString alpha = temp.Path("alpha.mp3"), beta = temp.Path("beta.mp3");
        const QStringList tags{"--tt", "Alpha", "--ta", "Abba", "--tl", "Arrival", "--ty", "1976", "--tn", "1", "--tg", "Pop"};
        if (RunProgram("/usr/bin/lame", QStringList{"--quiet", "-b", "128"} + tags + QStringList{wav, alpha}) != 0 ||
            RunProgram("/usr/bin/lame", QStringList{"--quiet", "-b", "64", "--tt", "Beta", "--tn", "2", wav, beta}) != 0)
            return;
        auto copies = [&](const QString& folder, int count) {
            QDir().mkpath(folder);
            for (int i = 1; i <= count; ++i)
                QFile::copy(i % 2 ? alpha : beta, folder + QStringLiteral("/%1 Song.mp3").arg(i, 2, 10, QLatin1Char('0')));
        };
        copies(Music, 10);
        copies(Music + "/Disc 1", 12);
        copies(Music + "/Disc 2", 8);
        copies(Music + "/Disc 2/Part A", 5);
        QDir().mkpath(Big);
        for (int i = 0; i < 12000; ++i) {
            const QByteArray path = QFile::encodeName(Big) + "/f" + QByteArray::number(i);
            ::mkdir(path.constData(), 0700);
            ::mkdir((path + "/g").constData(), 0700);
        }
        copies(Big, 1);
        Made = true;
    }
};

// Made once for all the tests.
Mp3ExplorerFiles* Files()
{
    static Mp3ExplorerFiles files;
    return &files;
}

struct Mp3Explorer : MusicFixture
{
    Mp3ExplorerFiles* files = Files();
    TTempFolder folder;
    TSettingsStore store{folder.Path("settings.ini")};
    TMusicPrefs prefs{folder.Path("prefs.ini")};
    std::unique_ptr<TfmMp3Explorer> window;
    QStringList edited;  // the albums the album editor was opened on
    bool editorAnswer = true;
    const std::function<bool(QWidget*, TAlbum&)> albumEditor = TfmMp3Explorer::EditAlbum;

    Mp3Explorer()
    {
        prefs.AudioFolder = files->temp.Root() + u'/';
        TfmMp3Explorer::EditAlbum = [this](QWidget*, TAlbum& album) {
            edited << album.Title;
            return editorAnswer;
        };
    }
    ~Mp3Explorer() override { TfmMp3Explorer::EditAlbum = albumEditor; }

    void SetUp() override { ASSERT_TRUE(files->Made) << "lame did not make the files"; }

    void Open(const QString& path)
    {
        store.WriteString(TfmMp3Explorer::Section, "InitialFolder", path);
        window = std::make_unique<TfmMp3Explorer>(root, &store);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    [[nodiscard]] bool Scanned(const QString& path)
    {
        return QTest::qWaitFor([&] { return window->Folder() == path && !window->Scanning(); }, 30000);
    }
    QAction* Action(const char* name) const { return window->findChild<QAction*>(name); }
    QString Status() const { return window->findChild<QLabel*>("pnMessage")->text(); }
    QTreeView* List() const { return window->findChild<QTreeView*>("lvMp3"); }
    QStringList Column(int column) const
    {
        QStringList out;
        for (int r = 0; r < window->List().Count(); ++r)
            out << window->List().Cell(r, column);
        return out;
    }
};

TEST_F(Mp3Explorer, ListsTheFolderFlatAndNotWithItsStatusTexts)
{
    Open(files->Music);
    ASSERT_TRUE(Scanned(files->Music));
    EXPECT_EQ(window->findChild<QLabel*>("pnFolder")->text(), files->Music);
    EXPECT_EQ(Status(), "10 audio files (25 audio files found in subfolders)");
    EXPECT_EQ(Column(TMp3ExplorerList::Name).mid(0, 3), QStringList({"Disc 1", "Disc 2", "01 Song.mp3"}));
    EXPECT_EQ(window->List().Count(), 12);
    // The first row (a folder) is focused: nothing to play, but an album to make.
    EXPECT_EQ(List()->currentIndex().row(), 0);
    EXPECT_FALSE(Action("acPlay")->isEnabled());
    EXPECT_TRUE(Action("acCreateAlbum")->isEnabled());
    EXPECT_FALSE(Action("acCancelScan")->isEnabled());

    const QStringList alpha{"01 Song.mp3", " 1", "Alpha", "Abba", "Arrival", "Pop", "1976"};
    for (int c = 0; c < int(alpha.size()); ++c)
        EXPECT_EQ(window->List().Cell(2, c), alpha[c]) << c;
    EXPECT_EQ(window->List().Cell(2, TMp3ExplorerList::Length), "00:01");
    EXPECT_TRUE(window->List().Cell(2, TMp3ExplorerList::Type).startsWith("MPEG 1.0, layer 3, 128kbps, 44kHz"));
    EXPECT_EQ(window->List().Cell(3, TMp3ExplorerList::Title), "Beta");
    EXPECT_EQ(window->List().Cell(0, TMp3ExplorerList::Title), "");

    // The down arrow focuses a file, which can be played.
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Down);
    QTest::keyClick(List(), Qt::Key_Down);
    EXPECT_TRUE(Action("acPlay")->isEnabled());

    // Flat: the subfolders are read as well, the files captioned by their relative paths.
    window->findChild<QCheckBox*>("ckShowFlatList")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Scanning() && window->List().Count() == 35; }, 30000));
    EXPECT_EQ(Status(), "35 audio files");
    EXPECT_EQ(window->List().Cell(0, 0), "Disc 1/01 Song.mp3");
    EXPECT_TRUE(Column(0).contains("Disc 2/Part A/05 Song.mp3"));
    EXPECT_EQ(Column(0).last(), "10 Song.mp3");

    // Back to the folder's own entries without a new scan; Enter on a folder row opens it.
    window->findChild<QCheckBox*>("ckShowFlatList")->click();
    EXPECT_EQ(Status(), "10 audio files (25 audio files found in subfolders)");
    List()->setCurrentIndex(List()->model()->index(1, 0));
    QTest::keyClick(List(), Qt::Key_Return);
    ASSERT_TRUE(Scanned(files->Music + "/Disc 2"));
    EXPECT_EQ(Status(), "8 audio files (5 audio files found in subfolders)");
}

TEST_F(Mp3Explorer, EscDuringCountingLeavesAnEmptyListAndTheWindowOpen)
{
    Open(files->Big);
    window->findChild<QCheckBox*>("ckShowFlatList")->setChecked(true);
    // The walk over the folders is short: when it ends before Esc arrives, F5
    // starts it again, a few times before giving up.
    for (int attempt = 0;; ++attempt) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return Status() == TMP3Scanner::CountingMessage(); }, 30000));
        EXPECT_TRUE(Action("acCancelScan")->isEnabled());
        QTest::keyClick(window.get(), Qt::Key_Escape);
        ASSERT_TRUE(Scanned(files->Big));
        if (window->Total() == 0)
            break;
        if (attempt == 4)
            GTEST_SKIP() << "every scan ended before Esc reached it";
        QTest::keyClick(window.get(), Qt::Key_F5);
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->List().Count(), 0);
    EXPECT_EQ(window->Total(), 0);
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(Action("acCreateAlbum")->isEnabled());
    EXPECT_FALSE(Action("acCancelScan")->isEnabled());
    EXPECT_FALSE(window->findChild<QWidget*>("pbScan")->isVisible());

    // F5 reads the folder again, this time to the end.
    QTest::keyClick(window.get(), Qt::Key_F5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Scanning() && window->Total() == 1; }, 30000));
    EXPECT_EQ(Status(), "1 audio files");
}

TEST_F(Mp3Explorer, AnotherFolderDuringAScanIsScannedOnceTheScanStops)
{
    Open(files->Big);
    window->findChild<QCheckBox*>("ckShowFlatList")->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Scanning(); }, 30000));
    window->SelectFolder(files->Music);
    ASSERT_TRUE(Scanned(files->Music));
    EXPECT_EQ(window->Total(), 35);
    EXPECT_EQ(window->List().Count(), 35);
    EXPECT_EQ(Status(), "35 audio files");
}

TEST_F(Mp3Explorer, CloseDuringAScanWaitsForTheWorkerAndStoresTheSettings)
{
    Open(files->Big);
    window->findChild<QCheckBox*>("ckShowFlatList")->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Scanning(); }, 30000));
    Action("acClose")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 30000));
    EXPECT_FALSE(window->Scanning());
    EXPECT_EQ(store.ReadString(TfmMp3Explorer::Section, "InitialFolder"), files->Big);
    EXPECT_GT(store.ReadInteger(TfmMp3Explorer::Section, "TreeWidth", 0), 0);

    // A stored folder that is gone falls back to the Music folder of home.
    const QByteArray home = qgetenv("HOME");
    QDir().mkpath(folder.Path("home/Music"));
    qputenv("HOME", QFile::encodeName(folder.Path("home")));
    Open(folder.Path("gone"));
    const bool fellBack = Scanned(folder.Path("home/Music"));
    qputenv("HOME", home);
    EXPECT_TRUE(fellBack);
    EXPECT_EQ(Status(), "0 audio files (0 audio files found in subfolders)");
}

TEST_F(Mp3Explorer, PathBoxGoesToATypedFolder)
{
    Open(files->Music);
    ASSERT_TRUE(Scanned(files->Music));
    auto* box = window->findChild<QLineEdit*>("edPath");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), files->Music);
    box->setText(files->Music + "/Disc 2");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(Scanned(files->Music + "/Disc 2"));
    EXPECT_EQ(Status(), "8 audio files (5 audio files found in subfolders)");
    box->setText(files->Music + "/missing");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(ui.Messages(), QStringList{"The folder \"" + files->Music + "/missing\" was not found"});
    EXPECT_EQ(window->Folder(), files->Music + "/Disc 2");
}

TEST_F(Mp3Explorer, PlayOpensTheFocusedFileOrSaysWhyNot)
{
    QStringList opened;
    const auto opener = TrackEditing::OpenDocument;
    TrackEditing::OpenDocument = [&](const QString& path) { return opened << path, true; };
    TTempFolder own;
    QFile::copy(files->Music + "/01 Song.mp3", own.Path("a.mp3"));
    QFile::copy(files->Music + "/02 Song.mp3", own.Path("b.mp3"));
    // The executable bit, as on FAT and SMB mounts: refused with the reason.
    QFile::copy(files->Music + "/02 Song.mp3", own.Path("c.mp3"));
    QFile(own.Path("c.mp3")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    Open(own.Root());
    ASSERT_TRUE(Scanned(own.Root()));
    Action("acPlay")->trigger();
    QTest::keyClick(List(), Qt::Key_Down);
    QFile::remove(own.Path("b.mp3"));
    Action("acPlay")->trigger();
    QTest::keyClick(List(), Qt::Key_Down);
    Action("acPlay")->trigger();
    TrackEditing::OpenDocument = opener;
    EXPECT_EQ(opened, QStringList{own.Path("a.mp3")});
    EXPECT_EQ(ui.Messages(), (QStringList{"File not found:\r\n" + own.Path("b.mp3"),
                                          "\"" + own.Path("c.mp3") + "\" could be run as a program and is not opened"}));
}

TEST_F(Mp3Explorer, CreateNewAlbumRescansWithSubfoldersAndFillsTheAlbum)
{
    Open(files->Music);
    ASSERT_TRUE(Scanned(files->Music));
    ASSERT_FALSE(window->findChild<QCheckBox*>("ckShowFlatList")->isChecked());
    const int before = root.MainList->Count();

    // F5 or Show Flat List during the rescan for the album drops the
    // request: the album is never made from a scan it did not ask for.
    for (const char* other : {"F5", "flat"}) {
        SCOPED_TRACE(other);
        Action("acCreateAlbum")->trigger();
        ASSERT_TRUE(window->Scanning());
        if (QByteArray(other) == "F5")
            Action("acRefresh")->trigger();
        else
            window->findChild<QCheckBox*>("ckShowFlatList")->setChecked(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Scanning() && window->Total() > 0; }, 30000));
        QTest::qWait(100);
        EXPECT_TRUE(edited.isEmpty());
        EXPECT_EQ(root.MainList->Count(), before);
        Open(files->Music);
        ASSERT_TRUE(Scanned(files->Music));
    }

    // Cancel in the album editor leaves no album behind.
    editorAnswer = false;
    Action("acCreateAlbum")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edited.size() == 1; }, 30000));
    EXPECT_EQ(root.MainList->Count(), before);
    EXPECT_EQ(window->CreatedAlbum(), nullptr);

    editorAnswer = true;
    Action("acCreateAlbum")->trigger();
    ASSERT_EQ(edited.size(), 2);  // the folder was read with its subfolders already
    TAlbum* album = window->CreatedAlbum();
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(root.MainList->Count(), before + 1);
    EXPECT_EQ(Status(), TfmMp3Explorer::AddedMessage().arg(album->Title));  // the window says so

    QStringList discs;
    for (int i = 0; i < album->DiscCount(); ++i)
        discs << album->Disc(i)->Title;
    EXPECT_EQ(discs, QStringList({"Disc 1", "Disc 2", "Other Files"}));
    EXPECT_EQ(album->GetTrackCount(), 35);
    TDisc* disc2 = album->Disc(1);
    auto* header = dynamic_cast<THeader*>(disc2->Children.Items().at(0).get());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Title, "Part A");
    EXPECT_EQ(header->Children.Count(), 5);
    auto* first = dynamic_cast<TTrack*>(album->Disc(0)->Children.Items().at(0).get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Title, "Alpha");
    EXPECT_EQ(first->Length, 1);
    EXPECT_EQ(first->Artist ? first->Artist->Name : QString(), "Abba");
    EXPECT_EQ(first->AudioFile, "music/Disc 1/01 Song.mp3");
}

TEST_F(Mp3Explorer, CreateNewAlbumNamesTheFilesLeftOutForTheirNames)
{
    TTempFolder own;
    QFile::copy(files->Music + "/01 Song.mp3", own.Path("a.mp3"));
    const QByteArray latin1 = QFile::encodeName(own.Root()) + "/Caf\xE9.mp3";
    QFile::copy(files->Music + "/02 Song.mp3", own.Path("b.mp3"));
    ASSERT_EQ(::rename(QFile::encodeName(own.Path("b.mp3")).constData(), latin1.constData()), 0);
    Open(own.Root());
    ASSERT_TRUE(Scanned(own.Root()));
    EXPECT_EQ(Status(), "1 audio files (0 audio files found in subfolders)");
    Action("acCreateAlbum")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edited.size() == 1; }, 30000));
    EXPECT_EQ(ui.Messages(), QStringList{TfmMp3Explorer::SkippedMessage() + QString::fromUtf8(latin1)});
    ASSERT_NE(window->CreatedAlbum(), nullptr);
    EXPECT_EQ(window->CreatedAlbum()->GetTrackCount(), 1);
}

// The main window's MP3 Explorer command (File > Import From > Audio
// Folders): each album made there is saved, shown and told at once, while
// the explorer stays open; the same cover is not copied twice.
struct Mp3ExplorerFromMain : TMainWindowBase
{
};

TEST_F(Mp3ExplorerFromMain, EachAlbumIsSavedShownAndToldAtOnceAndItsCoverCopiedOnce)
{
    ASSERT_TRUE(Files()->Made);
    TMusicPrefs prefs{folder.Path("prefs.ini")};
    prefs.CoversFolder = folder.Path("covers");
    // An album folder of two files with a cover picture beside them.
    const QString eleven = folder.Path("Eleven");
    QDir().mkpath(eleven);
    QFile::copy(Files()->Music + "/01 Song.mp3", eleven + "/01 Song.mp3");
    QFile::copy(Files()->Music + "/02 Song.mp3", eleven + "/02 Song.mp3");
    QImage picture(320, 320, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    ASSERT_TRUE(picture.save(eleven + "/cover.jpg"));
    store.WriteString(TfmMp3Explorer::Section, "InitialFolder", eleven);
    ShowWindow();
    const int before = root.MainList->Count();
    const auto savedCount = [this] {
        TMusicRoot saved;
        saved.LoadFromFile(path);
        return saved.MainList->Count();
    };
    const auto editor = TfmMp3Explorer::EditAlbum;
    TfmMp3Explorer::EditAlbum = [](QWidget*, TAlbum&) { return true; };
    QStringList told;
    WhenModal<TfmMp3Explorer>([&](TfmMp3Explorer* explorer) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return explorer->Total() == 2 && !explorer->Scanning(); }, 30000));
        // Its name says it reads more than MP3 files.
        for (const char* kind : {"MP3", "FLAC", "Ogg", "Opus"})
            EXPECT_TRUE(explorer->windowTitle().contains(QLatin1String(kind))) << kind;
        for (int made = 1; made <= 2; ++made) {
            // The second time is asked about first: No makes nothing, Yes another album.
            if (made == 2) {
                ui.QueueAnswer(TAnswer::No);
                QTest::keyClick(explorer, Qt::Key_N, Qt::ControlModifier);
                EXPECT_EQ(savedCount(), before + 1);
                ASSERT_FALSE(ui.Calls().empty());
                EXPECT_TRUE(ui.Calls().back().Text.contains("a moment ago")) << ui.Calls().back().Text.toStdString();
                ui.QueueAnswer(TAnswer::Yes);
            }
            QTest::keyClick(explorer, Qt::Key_N, Qt::ControlModifier);  // Create New Album
            ASSERT_TRUE(QTest::qWaitFor([&] { return savedCount() == before + made; }, 30000)) << made;
            // Shown in the main window behind, and told in both status lines.
            const auto* current = dynamic_cast<TAlbum*>(window->MusicView().CurrentItem());
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(current, explorer->CreatedAlbum());
            EXPECT_EQ(current->GetTrackCount(), 2);
            told << window->statusBar()->currentMessage();
            EXPECT_EQ(explorer->StatusText(), told.last());
        }
        QTest::keyClick(explorer, Qt::Key_Escape);
    });
    window->Action("acImportAudioFolders")->trigger();
    TfmMp3Explorer::EditAlbum = editor;

    EXPECT_EQ(savedCount(), before + 2);
    ASSERT_EQ(told.size(), 2);
    const QString title = dynamic_cast<TAlbum*>(window->MusicView().CurrentItem())->Title;
    EXPECT_EQ(told.value(0), QStringLiteral("Album \"%1\" added to the collection and saved.").arg(title));
    // Both albums show the one copy of the cover.
    const QStringList covers = QDir(prefs.CoversFolder).entryList(QDir::Files);
    ASSERT_EQ(covers.size(), 1) << covers.join(", ").toStdString();
    TMusicRoot saved;
    saved.LoadFromFile(path);
    for (int i = before; i < before + 2; ++i)
        EXPECT_EQ(QFileInfo(saved.Album(i)->CoverFile).fileName(), covers.value(0));
}

// Folders dropped from a file manager onto the main window: offered with a
// check box each, the checked ones added as albums and saved.
TEST_F(Mp3ExplorerFromMain, DroppedFoldersAreOfferedAndTheCheckedOnesAdded)
{
    ASSERT_TRUE(Files()->Made);
    TMusicPrefs prefs{folder.Path("prefs.ini")};
    prefs.CoversFolder = folder.Path("covers");
    ShowWindow();
    const int before = root.MainList->Count();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Files()->Music + "/Disc 1"), QUrl::fromLocalFile(Files()->Music + "/Disc 2"),
                  QUrl::fromLocalFile(Files()->Music + "/01 Song.mp3")});
    // What a file manager's drag sends: the entry, which takes only folders, then the drop.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    ASSERT_TRUE(drop.isAccepted());
    // The folders are read first, then offered: the dialog is answered once it is up.
    QStringList offered;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TfmAudioFolders*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        for (int i = 0; i < dialog->lbFolders->count(); ++i)
            offered << dialog->lbFolders->item(i)->text();
        dialog->lbFolders->item(1)->setCheckState(Qt::Unchecked);
        dialog->accept();
    });
    poll.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !offered.isEmpty(); }, 30000));
    EXPECT_EQ(offered, (QStringList{Files()->Music + "/Disc 1", Files()->Music + "/Disc 2"}));  // the file is no folder
    TMusicRoot saved;
    saved.LoadFromFile(path);
    ASSERT_EQ(saved.MainList->Count(), before + 1);
    auto* current = dynamic_cast<TAlbum*>(window->MusicView().CurrentItem());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetTrackCount(), 12);
}

} // namespace
