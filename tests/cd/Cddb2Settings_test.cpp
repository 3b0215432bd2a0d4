// The disc-database settings dialog offscreen, on a real settings file.

#include "Music/MusicFixture.h"
#include "Music/cMusicPrefs.h"
#include "cd/DialogChecks.h"
#include "cd/cCddb2.h"
#include "cd/fCddb2Settings.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// The fixture writes a settings file with a server on port 9, a proxy, and a cache folder named
// gone, then builds the client from that store.
struct Cddb2Settings : MusicFixture
{
    TTempFolder Folder;
    TMusicPrefs Prefs{Folder.Path(QStringLiteral("prefs.ini"))};
    std::unique_ptr<TCDDB2> Client;

    Cddb2Settings()
    {
        TSettingsStore& s = Prefs.Store();
        s.WriteString(TDiscDbSettings::Section, QStringLiteral("ServerUrl"), QStringLiteral("http://127.0.0.1:9/cddb.cgi"));
        s.WriteString(TDiscDbSettings::Section, QStringLiteral("ProxyHost"), QStringLiteral("old.proxy"));
        s.WriteInteger(TDiscDbSettings::Section, QStringLiteral("ProxyPort"), 3128);
        s.WriteString(TDiscDbSettings::Section, QStringLiteral("CacheFolder"), Folder.Path(QStringLiteral("gone")));
        Client = std::make_unique<TCDDB2>(nullptr, &Prefs.Store());
    }
    // Clears the static registration handler set by a test.
    ~Cddb2Settings() override { TDiscDbControl::SetRegistrationHandler(nullptr); }

    QString Stored(const char* key) const
    {
        // Reads a key back from the settings store, giving what was kept rather than what the
        // dialog shows.
        return Prefs.Store().ReadString(TDiscDbSettings::Section, QString::fromLatin1(key));
    }
};

} // namespace

TEST_F(Cddb2Settings, RegisterAppliesTheEnteredProxyFirst)
{
    QString proxyAtRegistration;
    // The handler records the control's proxy at the moment it is called, fills in the nick name
    // and email, and returns true for success.
    TDiscDbControl::SetRegistrationHandler([&](QString& nick, QString& email) {
        proxyAtRegistration = Client->Control()->Settings.ProxyHost;
        nick = QStringLiteral("tester");
        email = QStringLiteral("tester@example.org");
        return true;
    });
    TfmCddb2Settings d(nullptr, Client.get(), &Prefs.Store());
    // Unregistered: the proxy that is set is still shown, so OK cannot wipe it.
    EXPECT_EQ(d.edNickName->text(), QStringLiteral("[Not Registered]"));
    EXPECT_EQ(d.edEmailAddress->text(), QString());
    EXPECT_EQ(d.btUserInfo->text(), QStringLiteral("Register..."));
    EXPECT_EQ(d.edProxyServer->text(), QStringLiteral("old.proxy"));
    EXPECT_EQ(d.edProxyPort->value(), 3128);
    EXPECT_EQ(d.edProxyPassword->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(d.laPasswordWarning->text().isEmpty());

    // The surrounding spaces check that the entered values are trimmed.
    d.edProxyServer->setText(QStringLiteral("  new.proxy "));
    d.edProxyPassword->setText(QStringLiteral(" secret "));
    d.btUserInfo->click();
    // The proxy typed in was applied to the control, trimmed, before registration began.
    EXPECT_EQ(proxyAtRegistration, QStringLiteral("new.proxy"));
    EXPECT_EQ(d.edNickName->text(), QStringLiteral("tester"));
    EXPECT_EQ(d.edEmailAddress->text(), QStringLiteral("tester@example.org"));
    EXPECT_EQ(d.btUserInfo->text(), QStringLiteral("Change..."));
    // Registering also writes the proxy, the trimmed password and the nick name to the store.
    EXPECT_EQ(Stored("ProxyHost"), QStringLiteral("new.proxy"));
    EXPECT_EQ(Stored("ProxyPassword"), QStringLiteral("secret"));
    EXPECT_EQ(Stored("NickName"), QStringLiteral("tester"));
}

TEST_F(Cddb2Settings, MissingCacheFolderShowsTheDefaultAndCancelAppliesNothing)
{
    // The control made the folder when it started; the user removed it since.
    ASSERT_TRUE(QDir(Folder.Path(QStringLiteral("gone"))).removeRecursively());
    {
        TfmCddb2Settings d(nullptr, Client.get(), &Prefs.Store());
        // With its folder removed, the cache path field shows the default folder, whose path ends
        // in /CddbLocalCache.
        EXPECT_EQ(d.edLocalCachePath->text(), TfmCddb2Settings::DefaultCacheFolder());
        EXPECT_TRUE(d.edLocalCachePath->text().endsWith(QStringLiteral("/CddbLocalCache")));
        d.edProxyServer->setText(QStringLiteral("other.proxy"));
        d.btCancel->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    // Cancel leaves old.proxy in both the control and the store.
    EXPECT_EQ(Client->Control()->Settings.ProxyHost, QStringLiteral("old.proxy"));
    EXPECT_EQ(Stored("ProxyHost"), QStringLiteral("old.proxy"));

    // Browse... picks a folder; OK (the default button, by keyboard) applies and keeps it.
    const QString cache = Folder.Path(QStringLiteral("cache"));
    // QueuePath answers the next folder prompt with this path.
    ui.QueuePath(cache);
    TfmCddb2Settings d(nullptr, Client.get(), &Prefs.Store());
    d.btBrowseLocalCacheFolder->click();
    EXPECT_EQ(ui.Calls().back().Text, QStringLiteral("Please choose a folder for storing CDDB Local Cache files."));
    EXPECT_EQ(d.edLocalCachePath->text(), cache);
    d.edProxyPort->setValue(8000);
    d.show();
    // Return presses OK, the default button, which applies the settings to the control and the
    // store.
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Client->Control()->Settings.CacheFolder, cache);
    EXPECT_EQ(Client->Control()->Settings.ProxyPort, 8000);
    EXPECT_EQ(Stored("CacheFolder"), cache);
    // The client is initialized after the settings are applied.
    EXPECT_TRUE(Client->Initialized());
}

TEST_F(Cddb2Settings, EnterPressesTheFocusedButtonAndEachAltKeyIsOnce)
{
    TfmCddb2Settings d(nullptr, Client.get(), &Prefs.Store());
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("CDDB Settings"));
    EXPECT_EQ(SharedAltKeys(d), QStringList());
    EXPECT_EQ(ClippedCaptions(d), QStringList());

    // Tab from OK to Cancel, Enter: nothing is applied or kept.
    d.edProxyServer->setText(QStringLiteral("typed.proxy"));
    d.btOK->setFocus();
    // Tab from OK moves the focus to Cancel.
    PressKey(d, Qt::Key_Tab);
    ASSERT_EQ(d.focusWidget(), d.btCancel);
    // Return presses the focused Cancel rather than the default OK, so the typed proxy is dropped.
    PressKey(d, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Client->Control()->Settings.ProxyHost, QStringLiteral("old.proxy"));
    EXPECT_EQ(Stored("ProxyHost"), QStringLiteral("old.proxy"));
}

TEST_F(Cddb2Settings, WithoutAClientOnlyBrowseWorks)
{
    // A server URL that cannot be parsed makes the client fail to initialize.
    Prefs.Store().WriteString(TDiscDbSettings::Section, QStringLiteral("ServerUrl"), QStringLiteral("not a url"));
    Client.reset();
    TCDDB2 broken(nullptr, &Prefs.Store());
    ASSERT_FALSE(broken.Initialized());
    TfmCddb2Settings d(nullptr, &broken, &Prefs.Store());
    // Building the dialog shows exactly one error message.
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral(
        "Error initializing the CddbControl.dll; please reinstall Music Almanac to fix this problem.")});
    // Without a working client the proxy field stays empty.
    EXPECT_EQ(d.edProxyServer->text(), QString());
    // These buttons have no client to act on. OK still accepts, and the stored proxy is left as it
    // was.
    d.btUserInfo->click();
    d.btFlushLocalCache->click();
    d.btOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Stored("ProxyHost"), QStringLiteral("old.proxy"));
}
