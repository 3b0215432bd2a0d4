// Add Album from the Web in the main window, from the keyboard: the album is
// saved at once and the status bar says so, so that a change the command
// line makes afterwards (import-audio on the same file) and the Reload chosen
// at the next save keep both albums.

#include "Music/cMusicPrefs.h"
#include "cd/ReleaseFixture.h"
#include "cd/fReleaseSearch.h"
#include "editors/ModalDialog.h"
#include "editors/fAlbum.h"
#include "explorer/MainWindowFixture.h"
#include "explorer/cExplorerCommands.h"
#include "mp3/Mp3Files.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace {

struct AddFromWebInMainWindow : TMainWindowBase
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};
    TCddbTestServer server;
    QMap<QString, TCddbResponse> answers;

    AddFromWebInMainWindow()
    {
        prefs.CoversFolder = folder.Path(QStringLiteral("covers"));
        ReleaseDb::WriteSettings(store, QUrl(server.Url()).adjusted(QUrl::RemovePath).toString());
        server.Handler = [this](const TCddbRequest& r) {
            return answers.value(r.Path, TCddbResponse{"{\"error\": \"Not Found\"}", 404});
        };
        answers[QStringLiteral("/ws/2/release")] = {SearchReply({TwoCdRelease()})};
        answers[ReleasePath(ReleaseCd)] = {ReleaseReply(TwoCdRelease())};
        answers[QStringLiteral("/caa/release/%1/front-250").arg(ReleaseCd)] = {Jpeg()};
        answers[QStringLiteral("/caa/release/%1/front").arg(ReleaseCd)] = {Jpeg()};
    }

    // OK in the album editor once it shows over the window.
    static void ConfirmEditorWhenShown()
    {
        auto* poll = new QTimer;
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, poll, [poll] {
            auto* editor = qobject_cast<TfmAlbum*>(QApplication::activeModalWidget());
            if (!editor)
                return;
            poll->deleteLater();
            poll->stop();
            editor->findChild<QPushButton*>(QStringLiteral("btOk"))->click();
        });
        poll->start();
    }
    QStringList SavedTitles() const
    {
        TMusicRoot saved;
        saved.LoadFromFile(path);
        QStringList titles;
        for (int i = 0; i < saved.MainList->Count(); ++i)
            titles << saved.Album(i)->Title;
        return titles;
    }
    QStringList ShownTitles() const
    {
        QStringList titles;
        for (int i = 0; i < window->Root()->MainList->Count(); ++i)
            titles << window->Root()->Album(i)->Title;
        return titles;
    }
};

TEST_F(AddFromWebInMainWindow, TheAlbumIsSavedAtOnceAndKeptByAReloadAfterAnOutsideChange)
{
    ShowWindow();
    WhenModal<TfmReleaseSearch>([](TfmReleaseSearch* d) {
        QTest::keyClicks(d->edSearch, QStringLiteral("0123456789005"));
        QTest::keyClick(d->edSearch, Qt::Key_Return);  // searches
        ASSERT_TRUE(QTest::qWaitFor([d] { return d->btAdd->isEnabled(); }, 10000));
        ConfirmEditorWhenShown();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // adds the chosen release
    });
    window->Action(QStringLiteral("acAddAlbumFromWeb"))->trigger();
    // Saved at once, shown and told.
    EXPECT_TRUE(SavedTitles().contains(QStringLiteral("Lantern Songs"))) << SavedTitles().join(", ").toStdString();
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("Album \"Lantern Songs\" added to the collection and saved."));

    // The command line adds an album of a folder to the same file.
    using namespace Mp3Files;
    QDir().mkpath(folder.Path(QStringLiteral("Side")));
    folder.Write(QStringLiteral("Side/1.mp3"),
                 Id3v2(3, {{"TIT2", Text(0, QStringLiteral("One"))}, {"TALB", Text(0, QStringLiteral("Side Project"))}}) +
                     Stream(3));
    const TCliRun run = Cli({QStringLiteral("import-audio"), path, folder.Path(QStringLiteral("Side"))});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();

    // The next save (Ctrl+S) finds the file changed; Reload shows both albums.
    ui.QueueChoice(0);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(ui.Calls().empty());
    EXPECT_EQ(ui.Calls().back().Text, TExplorerCommands::ChangedOnDiskQuestion(path));
    EXPECT_TRUE(ShownTitles().contains(QStringLiteral("Lantern Songs"))) << ShownTitles().join(", ").toStdString();
    EXPECT_TRUE(ShownTitles().contains(QStringLiteral("Side Project"))) << ShownTitles().join(", ").toStdString();
    EXPECT_EQ(ShownTitles().size(), root.MainList->Count() + 2);
}

} // namespace
