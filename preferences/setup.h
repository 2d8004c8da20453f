#pragma once
// Setup: the client's preferences dialog and account manager. Its constructor registers every
// preference with its default and the name of its editor, attached when the form is made at its
// first need; the dialog validates the account against the web service, tests the network path,
// keeps account profiles and holds the server, proxy, network and audio-device settings. The
// static helpers serve start options, the web-service client and code that runs before the dialog
// exists.

#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtCore/QVariantMap>
#include <QtWidgets/QDialog>

#include <memory>

#include "service/caccountinfo.h"
#include "service/cserver.h"
#include "service/iprogressupdate.h"

class ISetupMainWindow;
class ISetupPhone;
class ISetupSharing;
class ProxyLoginDialog;
class SetupForm;
class SetupValidation;

// The context of the list of servers the room page asks for again (see requestServerListForRoomPage).
inline const QString RoomPageContext = QStringLiteral("roompage");

class Setup : public QDialog, public IProgressUpdate
{
    Q_OBJECT
public:
    enum ESpeed { SpeedSlow = 0, SpeedMedium = 1, SpeedFast = 2 };

    explicit Setup(QWidget *parent = nullptr);
    ~Setup() override;

    // The dialog while it exists (the constructor sets it); null before and after.
    static Setup *instance();
    // The account as the service last described it (loaded from the settings by the constructor,
    // replaced by every validation reply).
    static CAccountInfo &currentAccount();

    // Neighbours reached through small interfaces (not owned; null: nothing is asked of them).
    void setPhone(ISetupPhone *phone) { m_phone = phone; }
    void setSharing(ISetupSharing *sharing) { m_sharing = sharing; }
    void setMainWindow(ISetupMainWindow *window);

    // The dialog's widgets, made at their first need.
    SetupForm *form() { return ui(); }
    bool hasForm() const { return m_ui != nullptr; }

    // --- Dialog life ---
    void initializeDialog();
    void showDialog(QWidget *parent = nullptr);
    void setAccountTabVisible(bool visible);
    void retranslate();
    // Widens the form's size limits to what the current language's texts need.
    void fitToTexts();
    static QWidget *messageParent(QWidget *widget);

    // --- Installation identity ---
    static int loginKey();
    static QString loginGuid();

    // --- Accessors ---
    static bool useGip();
    static bool useJp2k();
    static bool useCaptureDriver();
    static bool shareClipboard();
    static bool autoRecord();
    static bool useHighQuality();
    static bool useGoodQuality();
    static bool useMediumQuality();
    static bool useLowQuality();
    static int colorTolerance();
    static bool scale();
    static void setScale(bool scaled);
    static bool encryption();

    // File-server and test-server settings, read without write-back. The setters return 1 when
    // the value is unchanged, else the store's result (0 when written).
    static QString getFileServerDns();
    static QString getFileServerIp();
    static int getFileServerPort();
    static QString getTestServerDns();
    static QString getTestServerIp();
    static int getTestServerPort();
    static int setFileServerDns(const QString &dns);
    static int setFileServerIp(const QString &ip);
    static int setFileServerPort(int port);
    static int setTestServerDns(const QString &dns);
    static int setTestServerIp(const QString &ip);
    static int setTestServerPort(int port);
    static QUrl testServerUrl();
    static QUrl fileServerUrl();

    static bool isPhoneEnabled();
    // The phone's switch as stored (what initializeVoice() starts from).
    static bool isPhoneStoredOn();
    int setAudioInLatency(int ms, bool save = true);
    int setAudioOutLatency(int ms, bool save = true);
    void updateIncomingCallRegistration();
    void setDebugLogging(bool on);
    qint64 uploadSpeedKbps() const;
    int speedClass(int index) const;
    ESpeed networkSpeed() const;
    void scheduleNetworkInit(bool pending, int ms);
    static void splitProxyAddress(QString &text, int &port);
    void applyProxySettings();
    void loadProxySettings();
    int currentProfileIndex() const;

    // Creates or removes the "TQ5" shortcuts after the link preferences and registers the
    // "corvaview" URL scheme; usable before any window exists.
    static int applyShortcutLinks();
    static int removeLegacyShortcuts();
    void setDefaultShortcutLinks();
    // The program the shortcuts and the URL scheme start.
    static QString programPath();
    static void setProgramPath(const QString &path);

    // --- Server ---
    static QString getWebServerUrlString();
    static QUrl getWebServerUrl();
    // 1 when nothing changed, else the web-service client's answer (0: its server changed).
    int setCustomWebServerUrl(const QString &url);
    // How-to video link of a nearest-server reply: the link without its query, and its size.
    static void splitHowToUrl(const QString &text, QString &link, int &width, int &height);

    // --- Account ---
    long validateAccount(const QString &context);
    long validateAccountAtStartup();
    long validateAccountFromGui();
    long validateAccountForTest();
    // Automatic configuration from a "config" dial string; asks the user first.
    long validateStoredAccount(const QString &code);
    long testNetwork(const QString &context, bool busy);
    long runConnectivityTest();
    long testNetworkAtStartup();
    long testNetworkFromGui();
    // Asks the service again for its list of servers (which names the room page's address)
    // without a connectivity test: the room page still waits for its address.
    long requestServerListForRoomPage();
    long retryWithProxyDiscovery();
    long sendMyInfo();
    void setQmlValidation(bool on) { m_qmlValidation = on; }
    bool lastTestResult() const { return m_lastTestResult; }
    bool isTestInProgress() const { return m_testInProgress; }

    // --- Profiles ---
    void loadAccountProfiles();
    void storeProfile(int index, const QVariantMap &profile);
    void saveCurrentProfile(const QString &userName);
    void selectAccountProfile(int index);
    int findProfileByUserName(const QString &userName) const;
    bool hasProfileForUserName(const QString &userName) const { return findProfileByUserName(userName) >= 0; }
    void emitAccountProfiles();
    void setSingleProfileMode(bool single);
    // The stored profiles with their passwords (kept in the secret store, not in the list).
    static QList<QVariantMap> readProfiles();

    // --- Audio ---
    // The voice page's settings, and the voice engine when the phone is on.
    void initializeVoice();
    bool fillAudioDeviceLists(bool rescan);
    int applyAudioDevices();
    int updateIncomingCallWidgets();
    int setPhoneEnabled(bool enabled, bool force);
    // Makes the voice engine unless made before; whether it did.
    bool startVoiceEngine();
    // The same once the engine's library is in, mapped on a thread of its own if need be.
    void startVoiceEngineWhenLoaded();
    int setSpeakerPhoneMode(bool on);
    bool isSpeakerPhoneConfigured() const;

    // IProgressUpdate
    void transferStarted(qint64, const QString *, const QString *) override {}
    void transferProgress(qint64) override {}
    void transferStatus(int) override {}
    bool transferMore(qint64 bytes) override;
    void transferFinished(const QString *) override {}

signals:
    void SignalAccountProfiles(QList<QString> names, int current, bool singleProfile);
    void SignalSpeakerPhoneToggled(QString iconPath);
    void SignalEnableVoipChanged();
    void SignalGotHVUrl(QString url, int width, int height);
    void SignalPromptHasNewCredentials(QString user, QString password);
    void SignalNewProxy();
    void SignalSetupChanged();
    void SignalVisibilityChanged();
    void SignalAudioDevicesChanged();

public slots:
    void SlotProfileAdd();
    void SlotProfileDuplicate();
    void SlotProfileRemove();
    void SlotProfileRevert();
    void SlotProfileIndexChanged(int index);
    void SlotSaveProfile(int index);
    void SlotEnableMultipleProfiles();
    void SlotXpsTestNetwork(const bool success, const QString &message, const QString &context, bool &keepReceiver);
    void SlotXpsValidateAccount(int status, int code, const CAccountInfo &account, const QString &context);
    void SlotXpsSetMyInfo(bool ok);
    void SlotXpsGetClosestServers(const bool success, const CServerList &servers, const QString &context,
                                  const QString &message);
    void SlotVoipDevicesChanged(const QString &mic, const QString &speaker, const QString &ringer);
    void SlotVoipDeviceListsChanged();
    void accept() override;
    void reject() override;
    // Shown however it is asked for (showDialog, exec, show), the dialog has its form.
    void setVisible(bool visible) override;
    void on_btnSpeakerPhone_clicked();
    void toggledSpeakerPhoneButton();
    QString GetSpeakerPhoneButtonIconPath() const { return m_speakerPhoneIconPath; }
    void on_editAuthenticationServer_textChanged(const QString &text);
    void on_cmbMic_currentIndexChanged(int) {}
    void on_cmbMicSP_currentIndexChanged(int) {}
    void on_cmbSpeaker_currentIndexChanged(int) {}
    void on_cmbSpeakerSP_currentIndexChanged(int) {}
    void on_cmbRinger_currentIndexChanged(int) {}
    void on_sliderInlatency_valueChanged(int) {}
    void on_sliderOutlatency_valueChanged(int ms);
    void on_cmbDataServer_currentIndexChanged(int index);
    void on_cmbProxyType_currentIndexChanged(int index);
    void on_radioUdpPortSpecific_toggled(bool checked);
    void on_radioUdpPortRandom_toggled(bool checked);
    void on_radioCloseExit_toggled(bool checked);
    void on_radioCloseHide_toggled(bool checked);
    void SlotSystemInfo();
    void SlotAudioControlPanel();
    void SlotTestNetwork();
    void SlotCancel();
    void SlotOk();
    void SlotApply();
    void ApplySettings();
    void SlotCaptureDelayChanged(int ms);
    void SlotLogLevelChanged(const QString &text);
    void on_editUserName_textChanged(const QString &text);
    void on_editPassword_textChanged(const QString &text);
    void SlotClearAccount();
    void SlotNetworkInit();
    void SlotValidateAccount();
    void SlotAdvancedAccount();
    void SlotManageOnline();
    void SlotPromptForProxyInfo();
    void SlotPromptForAccountInfo();
    void SlotPromptForCredentials();
    void SlotSslAvailable(bool available);
    void SlotHasNewCredentials();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class SetupValidation;
    SetupForm *ui() const;
    void makeForm();
    // What initializeDialog does to the form, when both have happened.
    void initializeForm();
    // Registers a preference shown by the named editor of the form, attached when it is made.
    void bindLater(const QString &key, const QVariant &def, int group, const char *editor, bool scrambled = false);
    // The authentication server's field (the editor of its preference).
    QString serverField() const;
    void setServerField(const QString &text);
    // The form's data-server list from the one the service gave.
    void fillDataServerList();
    void translateStandardButtons();
    void registerPreferences();
    // The gates of applying: false when a question was asked (nothing stored).
    bool passApplyGates();
    // Stores and applies; with gated false the account and proxy groups are left to the
    // validation and the network test.
    void storeAndApply(bool gated);
    void setValidateControlsEnabled(bool enabled);
    void describeAccount(const CAccountInfo &account);
    void storeValidatedAccount(const CAccountInfo &account, const QString &context);
    void endTest();
    QVariant deviceNameHook(const QString &key, const QVariant &held, const QVariant &value, const QVariant &alt,
                            int direction);
    QVariant voipPortHook(const QString &key, const QVariant &held, const QVariant &value, const QVariant &alt,
                          int direction);
    QVariant locationHook(const QString &key, const QVariant &held, const QVariant &value, const QVariant &alt,
                          int direction);
    static void writeProfiles(const QList<QVariantMap> &profiles);
    bool profilesOn() const;
    void fillDeviceCombos(const QStringList &mics, const QStringList &speakers);

    std::unique_ptr<SetupForm> m_ui;
    // Preferences waiting for their editors (key, editor's object name) until the form is made.
    QMap<QString, QString> m_editorNames;
    bool m_dialogInitialized = false;
    bool m_validateControlsEnabled = true;
    // What was last asked of the account page (-1: nothing).
    int m_accountTabWanted = -1;
    ISetupPhone *m_phone = nullptr;
    ISetupSharing *m_sharing = nullptr;
    ISetupMainWindow *m_window = nullptr;
    std::unique_ptr<ISetupMainWindow> m_noWindow;

    qint64 m_uploadSpeed = 0;
    CServer m_defaultLocation;
    QMap<int, QString> m_locationKeys;
    QMap<int, CServer> m_locationServers;
    bool m_listFilled = true;
    bool m_networkInitPending = false;
    bool m_applyFinished = false;
    bool m_tracked = false;
    bool m_voicePageReady = false;
    bool m_voiceEngineStarted = false;
    bool m_engineLibraryAwaited = false;
    bool m_sslAvailable = true;
    QString m_serverToolTip;
    QPointer<QWidget> m_accountPageHolder;
    QString m_speakerPhoneIconPath;
    QString m_firstMic;
    QString m_firstSpeaker;
    bool m_devicesHandedOver = false;

    // Validation and test.
    bool m_testInProgress = false;
    bool m_lastTestResult = false;
    bool m_promptingCredentials = false;
    bool m_qmlValidation = false;
    bool m_testBusy = false;
    QString m_fixedAlias;
    QMutex m_resultLock;
    QMutex m_promptLock;
    QPointer<ProxyLoginDialog> m_proxyLogin;
    // The one validation whose reply counts: a later validation replaces (and deletes) it, so
    // the reply of an earlier one has nobody to reach.
    QPointer<SetupValidation> m_validation;

    int m_formProfileIndex = -1;
    bool m_profilesConnected = false;
};
