/*
 * Checks OpenWithShell and FitImage. TDesktop registers itself as the QDesktopServices handler for
 * file, http and https, so every URL those services are asked to open lands in Opened instead of
 * reaching the desktop. The first test compares that list with the calls it expects to succeed.
 */
#include "shell/cGeneral.h"
#include "shell/fGeneral.h"

#include "support/TestSupport.h"

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Stands in for the desktop: records what it was asked to open.
class TDesktop : public QObject
{
    Q_OBJECT

public:
    // setUrlHandler finds the slot by the name open when a URL is opened, which is why open is
    // declared as a slot and the file includes its own moc output.
    TDesktop()
    {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~TDesktop() override
    {
        // Removing the handlers keeps later tests from calling into a destroyed object.
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> Opened;

public slots:
    void open(const QUrl& url) { Opened << url; }
};

} // namespace

TEST(OpenWithShell, OpensOnlyExistingFilesOfTheExpectedKind)
{
    TDesktop desktop;
    TTempFolder dir;
    const QString song = dir.Write(S("Song.MP3"), "ID3");
    const QString lyrics = dir.Write(S("words.txt"), "la la");
    const QString launcher = dir.Write(S("evil.desktop"), "[Desktop Entry]\nExec=rm -rf ~\n");
    // The name carries an accepted suffix, yet this owner-executable file is expected to be
    // refused.
    const QString script = dir.Write(S("run.mp3"), "#!/bin/sh\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QStringList audio{S("mp3"), S("wav")};
    EXPECT_TRUE(OpenWithShell(song, audio));          // suffixes match without regard to case
    EXPECT_TRUE(OpenWithShell(lyrics));
    EXPECT_FALSE(OpenWithShell(lyrics, audio));        // not of the expected kind
    EXPECT_FALSE(OpenWithShell(launcher));
    EXPECT_FALSE(OpenWithShell(script, audio));
    EXPECT_FALSE(OpenWithShell(dir.Root()));
    EXPECT_FALSE(OpenWithShell(dir.Path(S("missing.mp3")), audio));
    EXPECT_FALSE(OpenWithShell(QString()));
    EXPECT_TRUE(OpenWithShell(S("https://example.org/faq")));
    EXPECT_FALSE(OpenWithShell(S("javascript:alert(1)")));
    // Only the three accepted calls appear, in call order, so none of the refused calls reached a
    // handler.
    EXPECT_EQ(desktop.Opened, (QList<QUrl>{QUrl::fromLocalFile(song), QUrl::fromLocalFile(lyrics),
                                           QUrl(S("https://example.org/faq"))}));
}

TEST(OpenWithShell, FitImageSizesAVisibleImageOnly)
{
    QLabel image;
    QPixmap picture(200, 100);
    picture.fill(Qt::red);
    image.setPixmap(picture);
    image.resize(10, 10);
    FitImage(&image, QRect(0, 0, 102, 102), true);
    EXPECT_EQ(image.size(), QSize(10, 10));  // hidden: untouched
    image.show();
    FitImage(&image, QRect(0, 0, 102, 102), false);
    EXPECT_EQ(image.size(), QSize(10, 10));  // not enabled: untouched
    FitImage(&image, QRect(5, 5, 102, 102), true);
    // The 200 by 100 picture is fitted into the 102 by 102 box and keeps its 2:1 shape; the box's
    // offset of 5 does not change the size.
    EXPECT_EQ(image.size(), QSize(100, 50));
}

#include "OpenWithShell_test.moc"
