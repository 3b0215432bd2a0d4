/*
 * Builds and runs the dialog that edits the disc-database control's own settings: the service and
 * its addresses, registration, proxy and local cache folder. The constructor lays out the widgets
 * and wires the buttons. Only when Ready finds an initialized client with a control does it fill
 * the fields from that control's Settings through ShowSettings; otherwise it tells the user the
 * control is not initialized. OK and Register both check the three addresses with AddressesUsable
 * before ApplyOptions writes the fields back onto a copy of the Settings, gives it to the client
 * and saves it when there is a store. Register then reloads the fields, because the registration
 * dialog may change the registered user.
 */
#include "cd/fCddb2Settings.h"

#include "cd/cCddb2.h"
#include "cd/fCddbPanels.h"
#include "platform/cPaths.h"
#include "platform/cUserInterface.h"
#include "shell/fFormPlacement.h"

#include <algorithm>
#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

TfmCddb2Settings::TfmCddb2Settings(QWidget* owner, TCDDB2* client, TSettingsStore* store)
    : QDialog(owner), FClient(client), FStore(store)
{
    setObjectName(QStringLiteral("fmCddb2Settings"));
    setWindowTitle(tr("CDDB Settings"));
    // The design size; it is enlarged again at the end, once every text has been laid out.
    resize(437, 345);

    // Each edit is owned by the dialog. The read-only ones show the registered user, and
    // ApplyOptions never copies them back.
    auto line = [this](const QString& name, bool readOnly = false) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setReadOnly(readOnly);
        return e;
    };
    auto button = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        return b;
    };

    auto* service = new QGroupBox(tr("Disc Database"), this);
    auto* serviceForm = new QFormLayout(service);
    cbService = new QComboBox(this);
    cbService->setObjectName(QStringLiteral("cbService"));
    // The item order matters: ShowSettings uses Service directly as the index, and ApplyOptions
    // maps index 1 to MusicBrainz and any other index to Cddb.
    cbService->addItems({tr("CDDB server"), QStringLiteral("MusicBrainz")});
    serviceForm->addRow(tr("Ser&vice"), cbService);
    serviceForm->addRow(tr("C&DDB server"), edServerUrl = line(QStringLiteral("edServerUrl")));
    serviceForm->addRow(tr("&MusicBrainz"), edMusicBrainzUrl = line(QStringLiteral("edMusicBrainzUrl")));
    serviceForm->addRow(tr("C&over Art Archive"), edCoverArtUrl = line(QStringLiteral("edCoverArtUrl")));

    auto* registration = new QGroupBox(tr("CDDB Registration Info"), this);
    auto* regForm = new QFormLayout(registration);
    regForm->addRow(tr("Nick Name"), edNickName = line(QStringLiteral("edNickName"), true));
    regForm->addRow(tr("Email Address"), edEmailAddress = line(QStringLiteral("edEmailAddress"), true));
    auto* hint =
        new QLabel(tr("(if you need to use a proxy, fill in the proxy info below before registering)"), registration);
    hint->setWordWrap(true);
    btUserInfo = button(QStringLiteral("btUserInfo"), tr("Register..."));
    // The hint has the whole width, so that it wraps without being cut.
    regForm->addRow(hint);
    auto* regRow = new QHBoxLayout;
    regRow->addStretch();
    regRow->addWidget(btUserInfo);
    regForm->addRow(regRow);

    auto* proxy = new QGroupBox(tr("Proxy Information"), this);
    auto* proxyForm = new QFormLayout(proxy);
    proxyForm->addRow(tr("Proxy &Server"), edProxyServer = line(QStringLiteral("edProxyServer")));
    edProxyPort = new QSpinBox(this);
    edProxyPort->setObjectName(QStringLiteral("edProxyPort"));
    // The whole range of a TCP port, with 0 included.
    edProxyPort->setRange(0, 65535);
    proxyForm->addRow(tr("Proxy Po&rt"), edProxyPort);
    proxyForm->addRow(tr("&User name"), edProxyUserName = line(QStringLiteral("edProxyUserName")));
    edProxyPassword = line(QStringLiteral("edProxyPassword"));
    edProxyPassword->setEchoMode(QLineEdit::Password);
    proxyForm->addRow(tr("Pass&word"), edProxyPassword);
    // No keyring is assumed on this desktop: say where the password goes.
    laPasswordWarning = new QLabel(tr("The password is kept in plain text in the settings file."), proxy);
    laPasswordWarning->setObjectName(QStringLiteral("laPasswordWarning"));
    laPasswordWarning->setWordWrap(true);
    proxyForm->addRow(laPasswordWarning);

    auto* cache = new QGroupBox(tr("Local Cache"), this);
    auto* cacheLayout = new QGridLayout(cache);
    auto* laPath = new QLabel(tr("&Path"), cache);
    edLocalCachePath = line(QStringLiteral("edLocalCachePath"));
    laPath->setBuddy(edLocalCachePath);
    btBrowseLocalCacheFolder = button(QStringLiteral("btBrowseLocalCacheFolder"), tr("Browse..."));
    btFlushLocalCache = button(QStringLiteral("btFlushLocalCache"), tr("Flush Local Cache"));
    cacheLayout->addWidget(laPath, 0, 0);
    cacheLayout->addWidget(edLocalCachePath, 0, 1);
    cacheLayout->addWidget(btBrowseLocalCacheFolder, 0, 2);
    cacheLayout->addWidget(btFlushLocalCache, 1, 2);

    // Enter presses the button that has the focus; elsewhere it is OK.
    btOK = button(QStringLiteral("btOK"), tr("OK"));
    btOK->setDefault(true);
    btCancel = button(QStringLiteral("btCancel"), tr("Cancel"));
    btAboutCDDB = button(QStringLiteral("btAboutCDDB"), tr("About CDDB"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btAboutCDDB);
    buttons->addStretch();
    buttons->addWidget(btOK);
    buttons->addWidget(btCancel);

    auto* main = new QVBoxLayout(this);
    main->addWidget(service);
    main->addWidget(registration);
    main->addWidget(proxy);
    main->addWidget(cache);
    main->addLayout(buttons);

    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btUserInfo, &QPushButton::clicked, this, &TfmCddb2Settings::UserInfoClick);
    connect(btBrowseLocalCacheFolder, &QPushButton::clicked, this, &TfmCddb2Settings::BrowseClick);
    // Flush and About do nothing without a ready client, so the dialog can still be opened and
    // closed when the control is missing.
    connect(btFlushLocalCache, &QPushButton::clicked, this, [this] {
        if (Ready())
            FClient->FlushCache();
    });
    connect(btAboutCDDB, &QPushButton::clicked, this, [this] {
        if (Ready())
            UserInterface().ShowInfo(FClient->AboutDialog());
    });

    // The design's size, or larger where longer (translated) texts need room.
    const int width = std::max(437, sizeHint().width());
    // totalHeightForWidth counts the wrapped labels at the chosen width. For example, if a
    // translation makes sizeHint 500 wide, the width becomes 500 and the height is the largest of
    // 345, the hint's height and the wrapped height at 500.
    resize(width, std::max({345, sizeHint().height(), layout()->totalHeightForWidth(width)}));

    if (Ready())
        ShowSettings();
    else
        UserInterface().ShowInfo(CddbWindow::NotInitializedText());
}

bool TfmCddb2Settings::Ready() const
{
    // All three conditions must hold, because ShowSettings and ApplyOptions dereference Control()
    // without checking it again.
    return FClient && FClient->Initialized() && FClient->Control();
}

// The control's own default: the program's folder is not writable on this
// system, the data root is.
QString TfmCddb2Settings::DefaultCacheFolder()
{
    return Paths::DataRoot() + QStringLiteral("CddbLocalCache");
}

// The options are shown whether a user is registered or not, so that OK never
// wipes a proxy that is set.
void TfmCddb2Settings::ShowSettings()
{
    const TDiscDbSettings& s = FClient->Control()->Settings;
    cbService->setCurrentIndex(s.Service);
    edServerUrl->setText(s.ServerUrl);
    edMusicBrainzUrl->setText(s.MusicBrainzUrl);
    edCoverArtUrl->setText(s.CoverArtUrl);
    // An unregistered user sees a placeholder nick name, an empty email and the Register caption.
    const bool registered = FClient->IsRegistered();
    edNickName->setText(registered ? s.NickName : tr("[Not Registered]"));
    edEmailAddress->setText(registered ? s.Email : QString());
    btUserInfo->setText(registered ? tr("Change...") : tr("Register..."));
    edProxyServer->setText(s.ProxyHost);
    edProxyPort->setValue(s.ProxyPort);
    edProxyUserName->setText(s.ProxyUser);
    edProxyPassword->setText(s.ProxyPassword);
    // A stored folder that is empty or no longer exists falls back to the default, so pressing OK
    // then stores the default as CacheFolder.
    edLocalCachePath->setText(!s.CacheFolder.isEmpty() && QDir(s.CacheFolder).exists() ? s.CacheFolder
                                                                                       : DefaultCacheFolder());
}

void TfmCddb2Settings::ApplyOptions()
{
    // Starting from a copy of the current Settings keeps the fields this dialog does not edit,
    // such as the nick name and email, as they were.
    TDiscDbSettings s = FClient->Control()->Settings;
    s.Service = cbService->currentIndex() == 1 ? TDiscDbSettings::MusicBrainz : TDiscDbSettings::Cddb;
    s.ServerUrl = edServerUrl->text().trimmed();
    s.MusicBrainzUrl = edMusicBrainzUrl->text().trimmed();
    s.CoverArtUrl = edCoverArtUrl->text().trimmed();
    s.ProxyHost = edProxyServer->text().trimmed();
    s.ProxyPort = edProxyPort->value();
    s.ProxyUser = edProxyUserName->text().trimmed();
    s.ProxyPassword = edProxyPassword->text().trimmed();
    // Unlike the other fields, the cache path is taken exactly as typed, without trimming.
    s.CacheFolder = edLocalCachePath->text();
    FClient->ApplySettings(s);
    // Without a store, the new settings reach only the client.
    if (FStore)
        s.Save(*FStore);
}

// An address the control cannot use is not applied: the user is told and
// corrects it.
bool TfmCddb2Settings::AddressesUsable()
{
    // The addresses are checked in order: server, MusicBrainz, then Cover Art. The first unusable
    // one is focused and selected, and the check stops there, so the user corrects one address at
    // a time.
    for (QLineEdit* edit : {edServerUrl, edMusicBrainzUrl, edCoverArtUrl})
        if (!TDiscDbSettings::UsableUrl(edit->text().trimmed())) {
            UserInterface().ShowInfo(tr("\"%1\" is not a usable address: it needs http:// or https:// and a host.")
                                         .arg(edit->text().trimmed()));
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    return true;
}

void TfmCddb2Settings::UserInfoClick()
{
    if (!Ready() || !AddressesUsable())
        return;
    // The fields are applied first, so the registration dialog starts from the addresses and proxy
    // now entered, as the hint asks.
    ApplyOptions();
    FClient->RegistrationDialog();
    // Reloading shows the nick name and email the registration dialog left behind, and the Change
    // caption once a user is registered.
    ShowSettings();
}

void TfmCddb2Settings::BrowseClick()
{
    const QString entered = edLocalCachePath->text();
    // The picker starts at the typed folder when it exists, otherwise at the data root. An empty
    // result leaves the field unchanged.
    const QString folder =
        UserInterface().PickFolder(tr("Please choose a folder for storing CDDB Local Cache files."),
                                   !entered.isEmpty() && QDir(entered).exists() ? entered : Paths::DataRoot());
    if (!folder.isEmpty())
        edLocalCachePath->setText(QDir::toNativeSeparators(folder));
}

void TfmCddb2Settings::accept()
{
    // Without a ready client, OK only closes the dialog and applies nothing.
    if (Ready()) {
        if (!AddressesUsable())
            return;
        ApplyOptions();
    }
    QDialog::accept();
}

void TfmCddb2Settings::Execute(QWidget* owner)
{
    // The dialog lives on the stack for the modal run, using the program's client instance and the
    // disc-database window's store.
    TfmCddb2Settings dialog(owner, TCDDB2::Instance(), CddbWindow::Store());
    TFormPlacement::CenterOnOwner(&dialog, owner);
    dialog.exec();
}
