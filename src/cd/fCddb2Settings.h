#pragma once
// TfmCddb2Settings ("CDDB Settings"): the settings the disc-database control
// keeps itself: the service asked (a CDDB server or MusicBrainz) with each
// one's address, proxy, cache folder and the registered user. OK applies them
// to the client and keeps them in the settings store; Cancel applies nothing.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TCDDB2;
class TSettingsStore;

class TfmCddb2Settings : public QDialog
{
    Q_OBJECT

public:
    // client and store may be null (nothing is applied or kept then).
    TfmCddb2Settings(QWidget* owner, TCDDB2* client, TSettingsStore* store);

    // Opens the dialog modal, centred over owner, on the program's client.
    static void Execute(QWidget* owner);

    QComboBox* cbService = nullptr;
    QLineEdit *edServerUrl = nullptr, *edMusicBrainzUrl = nullptr, *edCoverArtUrl = nullptr;
    QLineEdit *edNickName = nullptr, *edEmailAddress = nullptr;
    QPushButton* btUserInfo = nullptr;
    QLineEdit* edProxyServer = nullptr;
    QSpinBox* edProxyPort = nullptr;
    QLineEdit *edProxyUserName = nullptr, *edProxyPassword = nullptr;
    QLabel* laPasswordWarning = nullptr;
    QLineEdit* edLocalCachePath = nullptr;
    QPushButton *btBrowseLocalCacheFolder = nullptr, *btFlushLocalCache = nullptr;
    QPushButton *btOK = nullptr, *btCancel = nullptr, *btAboutCDDB = nullptr;

    // The folder shown when the stored cache folder is empty or gone.
    static QString DefaultCacheFolder();

    void accept() override;

private:
    bool Ready() const;
    bool AddressesUsable();
    void ShowSettings();
    void ApplyOptions();
    void UserInfoClick();
    void BrowseClick();

    TCDDB2* FClient;
    TSettingsStore* FStore;
};
