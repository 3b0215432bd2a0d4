// The main window under a window manager (tests/support/with_xvfb.sh runs
// these under Xvfb with openbox; offscreen they are skipped): the window
// keeps its size whatever cover the information panel shows, normal or
// maximized, and a saved size larger than the screen is brought back onto it.

#include "MainWindowFixture.h"
#include "Music/cMusicPrefs.h"
#include "shell/fFormPlacement.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QElapsedTimer>
#include <QTest>

namespace {

struct UnderWindowManager : TMainWindowBase
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};

    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs a window manager: tests/support/with_xvfb.sh";
        prefs.CoversFolder = folder.Root();
    }

    static std::string Text(const QRect& r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    }
    static std::string Text(const QSize& s) { return Text(QRect(QPoint(), s)); }
    QRect Available() const { return window->screen()->availableGeometry(); }

    // Lets the window system and the window settle for ms.
    static void Settle(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QTest::qWait(20);
        }
    }

    // The album list of the whole collection (no folders), the first album's row current, from the keyboard.
    void ShowAlbumList()
    {
        window->MusicView().SetFolderField(nullptr);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    QString CurrentTitle()
    {
        const auto* album = dynamic_cast<const TAlbum*>(window->View().CurrentItem());
        return album ? album->Title : QString();
    }
    // Ctrl+Home, then down the list from the keyboard until album is the current row.
    void KeyDownTo(const TAlbum* fixtureAlbum)
    {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home, Qt::ControlModifier);
        Settle(100);
        for (int i = 0; i < 10 && CurrentTitle() != fixtureAlbum->Title; ++i) {
            QTest::keyClick(list, Qt::Key_Down);
            Settle(100);
        }
        ASSERT_EQ(CurrentTitle(), fixtureAlbum->Title);
    }
};

TEST_F(UnderWindowManager, TheWindowKeepsItsSizeWhateverCoverIsShown)
{
    // A large landscape cover and a tall one, on a tall panel.
    QImage wide(3300, 1100, QImage::Format_RGB32);
    QPainter painter(&wide);
    QLinearGradient gradient(0, 0, 3300, 1100);
    gradient.setColorAt(0, QColor(30, 60, 140));
    gradient.setColorAt(0.5, QColor(200, 120, 40));
    gradient.setColorAt(1, QColor(240, 220, 160));
    painter.fillRect(wide.rect(), gradient);
    painter.setPen(QPen(QColor(250, 250, 250), 24));
    painter.drawEllipse(QPoint(1650, 550), 420, 420);
    painter.end();
    folder.Write(QStringLiteral("wide.jpg"), Encoded(wide));
    arrival->SetNotes(QStringLiteral("Recorded at Metronome Studio, Stockholm, in the autumn of 1976.\n"
                                     "The cover is 3300 by 1100 pixels: it fits the panel, the window keeps its size."));
    WriteCover("tall.jpg", {900, 2800});
    arrival->CoverFile = QStringLiteral("wide.jpg");
    disraeli->CoverFile = QStringLiteral("tall.jpg");
    abbeyRoad->SetNotes(QStringLiteral("No cover."));
    store.WriteInteger(QStringLiteral("fmMain\\pnInfo"), QStringLiteral("Height"), 380);
    ShowWindow();
    window->resize(900, 700);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Settle(300);
    ShowAlbumList();
    auto* cover = window->findChild<QLabel*>(QStringLiteral("imCover"));
    ASSERT_NE(cover, nullptr);

    for (const bool maximized : {false, true}) {
        if (maximized) {
            window->showMaximized();
            ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 5000));
            Settle(500);
        }
        const QSize size = window->size();
        for (const TAlbum* album : {arrival, disraeli, abbeyRoad, arrival}) {
            KeyDownTo(album);
            Settle(1000);
            EXPECT_EQ(Text(window->geometry().size()), Text(size)) << album->Title.toStdString()
                                                                   << (maximized ? ", maximized" : "");
            // Maximized, the window stays on the screen (its client area: a frame
            // whose extents the window manager has not told yet reads a pixel wide).
            if (maximized)
                EXPECT_TRUE(Available().contains(window->geometry())) << Text(window->geometry());
            if (album->CoverFile.isEmpty())
                continue;
            // The picture fits the panel's room, in its proportions.
            EXPECT_TRUE(cover->isVisible());
            const QSize shown = cover->pixmap().size();
            EXPECT_LE(shown.height(), cover->parentWidget()->height());
            EXPECT_LE(shown.width(), cover->parentWidget()->width() / 2 + 1);
            ASSERT_GT(shown.width(), 0);
            const QSize picture = QImageReader(folder.Path(album->CoverFile)).size();
            EXPECT_NEAR(double(shown.width()) / shown.height(), double(picture.width()) / picture.height(), 0.02);
        }
    }

    // The picture of the window with the large cover, for the documentation
    // (tools/screenshot-cover.sh), when a file is named.
    const QString out = qEnvironmentVariable("ALMANAC_COVER_SCREENSHOT");
    if (!out.isEmpty()) {
        window->showNormal();
        window->resize(1100, 720);
        Settle(800);
        KeyDownTo(arrival);
        Settle(1000);
        EXPECT_TRUE(window->grab().save(out));
    }
}

TEST_F(UnderWindowManager, ASavedSizeLargerThanTheScreenIsBroughtBackOntoIt)
{
    // What a window that had grown past the screen left behind: its
    // placement, the tree's width and the panel's height.
    QWidget grown;
    grown.setObjectName(QStringLiteral("fmMain"));
    grown.setGeometry(-120, -80, 2600, 2650);
    TFormPlacement::SavePlacement(&grown, store);
    store.WriteInteger(QStringLiteral("fmMain\\pnTree"), QStringLiteral("Width"), 2300);
    store.WriteInteger(QStringLiteral("fmMain\\pnInfo"), QStringLiteral("Height"), 2400);

    ShowWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Settle(1000);
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(Available().contains(frame)) << Text(frame) << " on " << Text(Available());
    // The tree and the panel fit in the window too.
    EXPECT_LT(window->findChild<QWidget*>(QStringLiteral("pnTree"))->width(), window->width());
    EXPECT_LT(window->findChild<QWidget*>(QStringLiteral("pnInfo"))->height(), window->height());
}

} // namespace
