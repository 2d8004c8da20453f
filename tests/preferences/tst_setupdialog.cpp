// The preferences dialog offscreen: the OK, Apply and Cancel gates, account profiles (with their
// passwords in the secret store), and the audio page against a stand-in telephony controller.

#include "app/core/kr.h"
#include "app/core/krmodule.h"
#include "app/core/pref.h"
#include "app/core/skin.h"
#include "platform/krhresult.h"
#include "preferences/setup.h"
#include "preferences/setupform.h"
#include "service/krproxylist.h"
#include "service/xps.h"
#include "setupfakes.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

// Works the preferences dialog by setting its widgets and calling its slots directly, then checks
// the widgets, the held preference values, the settings store and what the fakes recorded. A value
// travels from a widget to the held preferences and from there, on OK or Apply, to the store, so
// tests look at these stages separately. Each test begins with a visible dialog built on cleared
// settings; one that needs other settings at start writes them and calls makeSetup again. The
// voice page stays idle until initializeVoice is called, so the fake phone's device lists have to
// be filled before that.
class TestSetupDialog : public QObject
{
    Q_OBJECT

    FakeDialogs m_dialogs;
    FakeSecrets m_secrets;
    FakePhone m_phone;
    FakeMainWindow m_window;
    // Owned by this class: makeSetup replaces it and cleanup deletes it.
    Setup *m_setup = nullptr;
    SetupForm *ui() const { return m_setup->form(); }

    // May be called again within a test. The held preferences are dropped between the old dialog
    // and the new one, so the new one starts from the settings store and not from values left
    // behind. The phone and the main window are handed over before initializeDialog. The new
    // dialog is not shown; a test that needs it visible calls show() itself.
    void makeSetup()
    {
        delete m_setup;
        Pref::clearAll();
        m_setup = new Setup;
        m_setup->setPhone(&m_phone);
        m_setup->setMainWindow(&m_window);
        m_setup->initializeDialog();
        m_setup->loadAccountProfiles();
    }
    // Reads a value that is kept scrambled, back in plain form; a missing key gives an empty
    // string.
    static QString stored(const char *key) { return Kr::scrambledSettingString(QLatin1String(key), QString()); }
    QString settingsFileText() const
    {
        // Writes pending changes out first, because the raw file is read next and would otherwise
        // lack them.
        Kr::syncSettings();
        QFile f(Kr::settingsStore()->fileName());
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }

private slots:
    void initTestCase()
    {
        // The fakes live as long as this object and are only emptied between tests, so installing
        // them once is enough.
        Kr::setDialogSeam(&m_dialogs);
        Kr::setSecretStore(&m_secrets);
    }
    void init()
    {
        // Opened for each test and closed again in cleanup.
        QCOMPARE(Kr::initSettings(), KR_S_OK);
        Kr::settingsStore()->clear();
        // Nothing leaves loopback: the web server is a closed local port.
        Kr::setSetting(QStringLiteral("file__xps"), QStringLiteral("http://127.0.0.1:1"));
        Kr::setSetting(QStringLiteral("custom_testserver_dns"), QStringLiteral("127.0.0.1"));
        Kr::setSetting(QStringLiteral("custom_testserver_echoport"), 1);
        m_dialogs.texts.clear();
        m_dialogs.answer = QMessageBox::No;
        m_secrets.secrets.clear();
        // Assigned in place: the object keeps its address, so pointers to it stay valid.
        m_phone = FakePhone();
        m_window = FakeMainWindow();
        // Comes after the settings above, which the dialog reads while it is being built.
        makeSetup();
        m_setup->show();
    }
    void cleanup()
    {
        // The dialog goes first, while the preferences, the proxy list and the client it works
        // with still exist. The settings are closed last.
        delete m_setup;
        m_setup = nullptr;
        Pref::clearAll();
        Setup::currentAccount().clear();
        KrProxyList::clear();
        delete Xps::instance();
        Kr::closeSettings();
    }
    void cleanupTestCase()
    {
        Kr::setDialogSeam(nullptr);
        Kr::setSecretStore(nullptr);
    }

    // Details such as the names need no validation: saved at once, the dialog closes.
    void okWithOnlyDetailsChangedSavesAndCloses()
    {
        ui()->editFirstname->setText(QStringLiteral("Ann"));
        m_setup->SlotOk();
        QVERIFY(m_dialogs.texts.isEmpty());
        QCOMPARE(stored("pref_acctFirstname"), QStringLiteral("Ann"));
        QVERIFY(m_setup->isHidden());
        // OK writes held values that were never touched too: this port was not edited and is
        // stored with its default.
        QCOMPARE(Kr::settingString(QStringLiteral("pref_voipPortDest")), QStringLiteral("5060"));
    }

    // Credentials and proxy settings are stored only after a validation or a network test.
    void okGates_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("key");
        const QString validate = QStringLiteral("You must validate your account first. Validate now?");
        const QString test = QStringLiteral("You must test your network settings first. Test now?");
        // A row names the widget, the value to enter, the question expected and the settings key
        // that must stay absent. For the combo box the value is an index.
        QTest::newRow("password") << "editPassword" << "pw" << validate << "pref_acctPassword";
        QTest::newRow("user name") << "editUserName" << "ann" << validate << "pref_acctUsername";
        QTest::newRow("proxy mode") << "cmbProxyType" << "2" << test << "pref_proxyConfig";
        QTest::newRow("proxy port") << "editProxyHttpPort" << "3128" << test << "pref_proxyHttpPort";
    }
    void okGates()
    {
        QFETCH(QString, editor);
        QFETCH(QString, value);
        QFETCH(QString, question);
        QFETCH(QString, key);
        // Building the dialog may have stored the key already; removing it makes its later
        // presence a sign of a premature save.
        Kr::removeSetting(key);
        // Looked up by object name, which works because init() has shown the dialog and so made
        // its form.
        QWidget *w = m_setup->findChild<QWidget *>(editor);
        if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->setCurrentIndex(value.toInt());
        else
            qobject_cast<QLineEdit *>(w)->setText(value);
        // With No nothing is started; with Yes the validation or test starts but has not passed
        // yet. In both cases the dialog has to stay open and neither OK nor Apply may store the
        // key.
        for (int answer : {int(QMessageBox::No), int(QMessageBox::Yes)}) {
            m_dialogs.texts.clear();
            m_dialogs.answer = answer;
            m_setup->SlotOk();
            // value(0) gives an empty string when no question was asked, so the comparison fails
            // cleanly where at(0) would abort.
            QCOMPARE(m_dialogs.texts.value(0), question);
            QVERIFY(m_setup->isVisible());
            QVERIFY(!Kr::settingsStore()->contains(key));
            m_setup->SlotApply();
            QVERIFY(!Kr::settingsStore()->contains(key));
        }
    }

    // Cancel, Escape and the title-bar button put the held values back; the proxy fields show
    // the proxies that are in force.
    void cancelRestoresHeldValues()
    {
        // Puts proxies in force that were never typed into the form, so that after closing they
        // can be told from both the typed address and the empty default.
        KrProxyList::setSpecific(2, QStringLiteral("proxy.local"), 3128, QStringLiteral("proxy.local"), 3129);
        KrProxyList::accept(true);
        ui()->editFirstname->setText(QStringLiteral("Changed"));
        ui()->chkAutoShare->setChecked(true);
        ui()->editProxyHttpAddress->setText(QStringLiteral("typed.local"));
        // close() takes the same way as the title-bar button and returns true when the dialog
        // accepts it.
        QVERIFY(m_setup->close());
        QVERIFY(m_setup->isHidden());
        QCOMPARE(ui()->editFirstname->text(), QString());
        QVERIFY(!ui()->chkAutoShare->isChecked());
        QCOMPARE(ui()->cmbProxyType->currentIndex(), 2);
        QCOMPARE(ui()->editProxyHttpAddress->text(), QStringLiteral("proxy.local"));
        QCOMPARE(ui()->editProxyHttpsPort->text(), QStringLiteral("3129"));
        // Undoing the edits must not write them: the key of the ticked box is still missing from
        // the store.
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("pref_autoShare_tq5")));
    }

    // The close radio buttons change the held value at once: Cancel does not undo them. The port
    // radio buttons only change the editor: Cancel restores them through the port hook.
    void radioButtonsAndCancel()
    {
        m_setup->initializeVoice();
        ui()->radioCloseHide->setChecked(true);
        ui()->radioUdpPortSpecific->setChecked(true);
        // Choosing a specific port fills the editor with 4444 without anything being applied.
        QCOMPARE(ui()->editUdpPort->text(), QStringLiteral("4444"));
        m_setup->SlotCancel();
        // Still 0 after Cancel, because the held value had already changed when the button was
        // checked.
        QCOMPARE(Pref::getInt(QStringLiteral("pref_closeOption")), 0);
        QVERIFY(ui()->radioUdpPortRandom->isChecked());
        QVERIFY(!ui()->editUdpPort->isEnabled());
        // The restored choice also reaches the phone, where source port 0 goes with a random port.
        QCOMPARE(m_phone.sourcePort, 0);
    }

    // Apply compares with the previous value: the first one changes it and restarts voice, the
    // second finds it unchanged and must not.
    void sipTcpRestartsVoiceOnlyWhenChanged()
    {
        ui()->chkSIPTCP->setChecked(false);
        m_setup->SlotApply();
        // Polls because the restart comes through the event loop, after SlotApply has returned.
        QTRY_COMPARE(m_window.voipRestarts, 1);
        m_setup->SlotApply();
        // Leaves time for an unwanted second restart to show itself.
        QTest::qWait(50);
        QCOMPARE(m_window.voipRestarts, 1);
        QCOMPARE(Kr::settingValue(QStringLiteral("pref_voipTcp")).toBool(), false);
    }

    // No Apply is involved: choosing the level alone writes the debug settings and switches the
    // phone's debugging.
    void logLevelAllTurnsDebugOnAtOnce()
    {
        ui()->cmbLogLevel->setCurrentIndex(3);
        QVERIFY(Kr::settingBool(QStringLiteral("custom_debug")));
        QVERIFY(Kr::settingBool(QStringLiteral("custom_debug_to_log")));
        QVERIFY(m_phone.debug);
        QCOMPARE(ui()->lblLogDetails->text(), QStringLiteral("Log Details (Restart Required)"));
        ui()->cmbLogLevel->setCurrentIndex(1);
        QVERIFY(!m_phone.debug);
        // Leaving the level removes the key; it is not stored as false.
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("custom_debug")));
    }

    // When the secure connection comes back, the box can be used again but stays unticked: the
    // earlier choice is not restored and the user has to make it anew.
    void losingSslUnticksEncryption()
    {
        ui()->chkEncrypt->setChecked(true);
        m_setup->SlotSslAvailable(false);
        QVERIFY(!ui()->chkEncrypt->isChecked());
        QVERIFY(!ui()->chkEncrypt->isEnabled());
        m_setup->SlotSslAvailable(true);
        QVERIFY(!ui()->chkEncrypt->isChecked());
        QVERIFY(ui()->chkEncrypt->isEnabled());
    }

    // A new server closes the dialog without a question; the network initialisation that
    // follows stores the other settings but not the unvalidated credentials.
    void changedServerDoesNotStoreUnvalidatedCredentials()
    {
        // Opens the advanced fields, the server address among them, for editing.
        m_setup->SlotAdvancedAccount();
        QVERIFY(ui()->editAuthenticationServer->isEnabled());
        ui()->editAuthenticationServer->setText(QStringLiteral("http://127.0.0.1:2"));
        // Changed credentials would normally bring up the validation question. A changed server
        // takes precedence, which the empty message list below shows.
        ui()->editUserName->setText(QStringLiteral("ann"));
        ui()->editPassword->setText(QStringLiteral("typed"));
        ui()->chkAutoShare->setChecked(true);
        m_setup->SlotOk();
        QVERIFY(m_dialogs.texts.isEmpty());
        QVERIFY(m_setup->isHidden());
        QCOMPARE(Kr::settingString(QStringLiteral("custom_webserver_url")), QStringLiteral("http://127.0.0.1:2"));
        // Port 2 tells the new address from port 1, which init() configured.
        QCOMPARE(Xps::instance()->webServerUrl().port(), 2);
        // Called directly to run the step that follows a server change. It stores the ticked box,
        // skips the credentials and leaves a test running.
        m_setup->SlotNetworkInit();
        QVERIFY(Kr::settingBool(QStringLiteral("pref_autoShare_tq5")));
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("pref_acctUsername")));
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("pref_acctPassword")));
        QVERIFY(m_setup->isTestInProgress());
    }

    // The client's start makes the dialog without its widgets, which wait for their first need;
    // what reaches the preferences before (a validation, the secure connection's loss, the account
    // page's visibility) is stored as before and is what the form shows when it is made.
    void widgetsMadeAtFirstNeed()
    {
        // The dialog from init() has been shown and has its widgets, so a new one that was never
        // shown is needed.
        makeSetup();
        m_setup->retranslate();
        m_setup->setAccountTabVisible(false);
        m_setup->SlotSslAvailable(false);
        CAccountInfo account;
        account.validated = true;
        account.isActive = true;
        account.username = QStringLiteral("ann");
        account.password = QStringLiteral("pw");
        account.firstname = QStringLiteral("Ann");
        m_setup->SlotXpsValidateAccount(1, 200, account, QStringLiteral("startup"));
        // None of the calls above may have made the form. A change that touches a widget in one of
        // them would show up here.
        QVERIFY(!m_setup->hasForm());
        QCOMPARE(stored("pref_acctUsername"), QStringLiteral("ann"));
        QCOMPARE(stored("pref_acctPassword"), QStringLiteral("pw"));
        QCOMPARE(stored("pref_acctFirstname"), QStringLiteral("Ann"));

        m_setup->show();
        QVERIFY(m_setup->hasForm());
        QCOMPARE(ui()->editUserName->text(), QStringLiteral("ann"));
        QCOMPARE(ui()->editFirstname->text(), QStringLiteral("Ann"));
        QVERIFY(!ui()->chkEncrypt->isEnabled());
        // An index of -1 means that the page is not in the tab widget: the request made before the
        // form existed was remembered.
        QCOMPARE(ui()->setupTabWidget->indexOf(ui()->tabAccount), -1);
        // Filling the widgets from stored values must not count as an edit, or the group would
        // look changed although the user did nothing.
        QVERIFY(!Pref::isGroupChanged(1));
    }

    // The account page shows as asked before the form existed and after, whichever account skin
    // the form is made for (an "hvk" form holds its page from the start).
    void accountTabFollowsEveryRequest_data()
    {
        // Two skins with two states give four rows, named for example "hvk, hidden".
        QTest::addColumn<QString>("skin");
        QTest::addColumn<bool>("shown");
        for (const char *skin : {"tq", "hvk"})
            for (const bool shown : {true, false})
                QTest::addRow("%s, %s", skin, shown ? "shown" : "hidden") << QString::fromLatin1(skin) << shown;
    }
    void accountTabFollowsEveryRequest()
    {
        QFETCH(QString, skin);
        QFETCH(bool, shown);
        // The skin has to be stored before the dialog is built, since the form is made for it.
        Kr::setSetting(QStringLiteral("pref_acctSkin"), skin);
        makeSetup();
        // Asked for while there is no form yet; show() then makes the form, which has to follow
        // the request.
        m_setup->setAccountTabVisible(shown);
        m_setup->show();
        QVERIFY(m_setup->hasForm());
        QCOMPARE(ui()->setupTabWidget->indexOf(ui()->tabAccount) >= 0, shown);
        // Switching there and back covers both directions on an existing form, whatever state the
        // row began with.
        m_setup->setAccountTabVisible(!shown);
        QCOMPARE(ui()->setupTabWidget->indexOf(ui()->tabAccount) >= 0, !shown);
        m_setup->setAccountTabVisible(shown);
        QCOMPARE(ui()->setupTabWidget->indexOf(ui()->tabAccount) >= 0, shown);
    }

    // The service's locations follow "Automatic", the test location last; the stored choice is
    // selected again and reaches the web-service client by name.
    void locationList()
    {
        // Stored before makeSetup so that the new dialog starts with this choice.
        Kr::setSetting(QStringLiteral("pref_location"), QStringLiteral("b"));
        makeSetup();
        // The reply has the test location in the middle. The list has to become Automatic, Site A,
        // Site B, Test Site, so the stored "b" ends up at index 2 although it came third in the
        // reply.
        CServer a(QStringLiteral("a"), QStringLiteral("Site A"));
        a.id = 1;
        CServer test(QStringLiteral("TEST"), QStringLiteral("Test Site"));
        test.id = 9;
        CServer b(QStringLiteral("b"), QStringLiteral("Site B"));
        b.id = 2;
        QSignalSpy hv(m_setup, &Setup::SignalGotHVUrl);
        m_setup->SlotXpsGetClosestServers(true, CServerList{a, test, b}, QStringLiteral("test"), QString());
        QCOMPARE(ui()->cmbDataServer->count(), 4);
        QCOMPARE(ui()->cmbDataServer->itemText(0), QStringLiteral("Automatic"));
        QCOMPARE(ui()->cmbDataServer->itemText(2), QStringLiteral("Site B"));
        QCOMPARE(ui()->cmbDataServer->itemText(3), QStringLiteral("Test Site"));
        QCOMPARE(ui()->cmbDataServer->currentIndex(), 2);
        QCOMPARE(hv.count(), 1);
        QCOMPARE(Xps::instance()->getDataServer().name, QStringLiteral("b"));
        // Index 1 is Site A. The choice is stored by its name "a", and the client finds the server
        // with id 1 from it.
        ui()->cmbDataServer->setCurrentIndex(1);
        m_setup->SlotApply();
        QCOMPARE(Kr::settingString(QStringLiteral("pref_location")), QStringLiteral("a"));
        QCOMPARE(Xps::instance()->getDataServer().id, 1);
        // A failed reply keeps the list; both start the connectivity test (here it fails).
        m_setup->SlotXpsGetClosestServers(false, CServerList(), QStringLiteral("test"), QString());
        QCOMPARE(ui()->cmbDataServer->count(), 4);
        // The test fails because its port, set in init(), is closed. The message arrives through
        // the event loop, so it has to be polled for.
        QTRY_VERIFY(!m_dialogs.texts.filter(QStringLiteral("E2010503: ")).isEmpty());
    }

    // --- Profiles ---

    void profilesKeepPasswordsInTheSecretStore()
    {
        m_dialogs.answer = QMessageBox::Yes;
        // click() acts like the user, including the question, which the line above has answered
        // with Yes. Switching profiles on creates the first one.
        ui()->cbEnableProfiles->click();
        QVERIFY(Kr::settingBool(QStringLiteral("pref_multipleProfiles")));
        QCOMPARE(ui()->selectProfile->count(), 1);
        QCOMPARE(ui()->selectProfile->itemText(0), QStringLiteral("Default Account"));
        // The last remaining profile cannot be removed; the button is enabled once there are two
        // and disabled again at the end.
        QVERIFY(!ui()->btnProfileRemove->isEnabled());

        ui()->editUserName->setText(QStringLiteral("ann"));
        ui()->editPassword->setText(QStringLiteral("pw-ann"));
        // Saves the form into the first profile before another is added. The added one becomes
        // current and starts with empty fields.
        m_setup->saveCurrentProfile(QString());
        m_setup->SlotProfileAdd();
        QCOMPARE(ui()->selectProfile->currentText(), QStringLiteral("Account 1"));
        QCOMPARE(ui()->editUserName->text(), QString());
        ui()->editUserName->setText(QStringLiteral("bob"));
        ui()->editPassword->setText(QStringLiteral("pw-bob"));
        // Switching saves the form into the profile shown (the new one), then loads the chosen.
        ui()->selectProfile->setCurrentIndex(0);
        m_setup->SlotProfileIndexChanged(0);
        QCOMPARE(ui()->editUserName->text(), QStringLiteral("ann"));
        QCOMPARE(ui()->editPassword->text(), QStringLiteral("pw-ann"));
        QVERIFY(ui()->btnProfileRemove->isEnabled());

        // The passwords come back with the profiles although the settings file does not hold them:
        // they are read from the secret store and joined to the rest.
        const QList<QVariantMap> profiles = Setup::readProfiles();
        QCOMPARE(profiles.size(), 2);
        QCOMPARE(profiles.at(1).value(QStringLiteral("username")).toString(), QStringLiteral("bob"));
        QCOMPARE(profiles.at(1).value(QStringLiteral("password")).toString(), QStringLiteral("pw-bob"));
        QCOMPARE(m_setup->findProfileByUserName(QStringLiteral("bob")), 1);
        const QString file = settingsFileText();
        // Looks for each password both in plain and in scrambled form, since a scrambled copy in
        // the file would be a leak as well, and then requires it in the secret store.
        for (const QString &pw : {QStringLiteral("pw-ann"), QStringLiteral("pw-bob")}) {
            QVERIFY(!file.contains(pw));
            QVERIFY(!file.contains(Kr::scramble(pw)));
            QVERIFY(m_secrets.secrets.values().contains(pw));
        }

        // Removing the second profile forgets its secret too.
        ui()->selectProfile->setCurrentIndex(1);
        m_setup->SlotProfileIndexChanged(1);
        // Removes the profile that is current, so index 1 is selected and loaded first. The
        // remaining profile is then loaded into the form.
        m_setup->SlotProfileRemove();
        QCOMPARE(Setup::readProfiles().size(), 1);
        QVERIFY(!m_secrets.secrets.values().contains(QStringLiteral("pw-bob")));
        QCOMPARE(ui()->selectProfile->count(), 1);
        QCOMPARE(ui()->editUserName->text(), QStringLiteral("ann"));
        QVERIFY(!ui()->btnProfileRemove->isEnabled());
    }

    // Checks that a duplicate takes over the values in the form, including ones not saved before,
    // and that the new list of names is announced.
    void duplicateAndRename()
    {
        // Switches profiles on through the setting, without the question that the check box would
        // ask.
        Kr::setSetting(QStringLiteral("pref_multipleProfiles"), true);
        makeSetup();
        ui()->editUserName->setText(QStringLiteral("ann"));
        ui()->editCompany->setText(QStringLiteral("Acme"));
        // Has to watch the dialog made just above; one attached earlier would have lost its
        // sender.
        QSignalSpy announced(m_setup, &Setup::SignalAccountProfiles);
        m_setup->SlotProfileDuplicate();
        QCOMPARE(ui()->selectProfile->count(), 2);
        QCOMPARE(ui()->selectProfile->currentText(), QStringLiteral("Account 1"));
        const QList<QVariantMap> profiles = Setup::readProfiles();
        QCOMPARE(profiles.size(), 2);
        QCOMPARE(profiles.at(1).value(QStringLiteral("company")).toString(), QStringLiteral("Acme"));
        // The last announcement counts: it must carry both names in list order.
        QCOMPARE(announced.last().at(0).value<QList<QString>>(),
                 (QList<QString>{QStringLiteral("Default Account"), QStringLiteral("Account 1")}));
        // A name typed over in the selector stays when it loses focus; an empty one gets a name.
        ui()->selectProfile->setEditText(QStringLiteral("   "));
        // The event is sent by hand, so the test does not depend on real window focus. The three
        // spaces typed above count as an empty name.
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(ui()->selectProfile, &out);
        QCOMPARE(ui()->selectProfile->itemText(1), QStringLiteral("Account Profile"));
    }

    // --- Audio ---

    void devicesAreListedAndStoredByName()
    {
        // The device lists must be in the fake before initializeVoice, which fills the combo boxes
        // from them.
        m_phone.mics = QStringList{QStringLiteral("Mic A"), QStringLiteral("Mic B")};
        m_phone.speakers = QStringList{QStringLiteral("Spk A"), QStringLiteral("Spk B")};
        m_setup->initializeVoice();
        QCOMPARE(ui()->cmbMic->count(), 2);
        QCOMPARE(ui()->cmbRinger->count(), 2);
        QCOMPARE(ui()->cmbMic->currentIndex(), 0); // no stored name: the first device
        ui()->cmbMic->setCurrentIndex(1);
        m_setup->SlotApply();
        QCOMPARE(Kr::settingString(QStringLiteral("pref_voiceInputdevice")), QStringLiteral("Mic B"));

        // By name: a reordered list still finds it; a list without it selects nothing.
        m_phone.mics = QStringList{QStringLiteral("Mic B"), QStringLiteral("Mic A")};
        QVERIFY(!m_setup->fillAudioDeviceLists(false));
        QCOMPARE(ui()->cmbMic->currentText(), QStringLiteral("Mic B"));
        m_phone.mics = QStringList{QStringLiteral("Mic C")};
        m_setup->fillAudioDeviceLists(true);
        // A stored name that is missing leaves nothing selected. It does not fall back to the
        // first device, as happens when no name was ever stored.
        QCOMPARE(ui()->cmbMic->currentIndex(), -1);
        QVERIFY(m_phone.calls.contains(QStringLiteral("rescan")));

        // Devices chosen elsewhere are stored for the mode in use.
        m_setup->SlotVoipDevicesChanged(QStringLiteral("Mic C"), QStringLiteral("Spk B"), QStringLiteral("Spk A"));
        QCOMPARE(Kr::settingString(QStringLiteral("pref_voiceOutputdevice")), QStringLiteral("Spk B"));
        QCOMPARE(Kr::settingString(QStringLiteral("pref_voiceRingdevice")), QStringLiteral("Spk A"));
    }

    // With the phone off nothing of the voice engine is made at start; the first switch on makes
    // it (once), after its library's load on a thread of its own has settled (here: a library
    // that is not there), and lists its devices.
    void voiceEngineWaitsForThePhoneToBeOn()
    {
        // A new temporary directory is sure not to contain the library, so the load fails, and the
        // test shows that the engine is still made once the load has settled.
        QTemporaryDir dir;
        KrModule library(dir.filePath(QStringLiteral("libnoengine.so")), "krNoEngine");
        // The library is a local of this test, so the pointer is taken back on the last line,
        // before it is destroyed.
        m_phone.library = &library;
        m_phone.mics = QStringList{QStringLiteral("Mic A"), QStringLiteral("Mic B")};
        m_phone.speakers = QStringList{QStringLiteral("Spk A")};
        Kr::setSetting(QStringLiteral("pref_enablePhone"), false);
        m_setup->initializeVoice();
        QVERIFY(!Setup::isPhoneEnabled());
        // "reset" in the fake's call list marks the making of the engine; its absence shows that
        // start-up left it alone.
        QVERIFY(!m_phone.calls.contains(QStringLiteral("reset")));
        QCOMPARE(ui()->cmbMic->count(), 0);

        // Attached before the phone is switched on, so that the signal cannot come too early to be
        // seen.
        QSignalSpy settled(&library, &KrModule::ready);
        m_setup->setPhoneEnabled(true, false);
        // The load has only begun. Nothing may be made until the signal has come, which also
        // happens when the load fails.
        QVERIFY(!m_phone.calls.contains(QStringLiteral("reset")));
        QVERIFY(settled.wait(10000));
        QCOMPARE(m_phone.calls.count(QStringLiteral("reset")), 1);
        QCOMPARE(ui()->cmbMic->count(), 2);
        QCOMPARE(ui()->cmbSpeaker->count(), 1);
        // Switching off and on again must reuse the engine: the count stays at 1.
        m_setup->setPhoneEnabled(false, false);
        m_setup->setPhoneEnabled(true, false);
        QCOMPARE(m_phone.calls.count(QStringLiteral("reset")), 1);
        m_phone.library = nullptr;
    }

    void devicesReachTheEngineWhenTheyDiffer()
    {
        m_phone.mics = QStringList{QStringLiteral("Mic A"), QStringLiteral("Mic B")};
        m_phone.speakers = QStringList{QStringLiteral("Spk A"), QStringLiteral("Spk B")};
        // The engine already uses the first device of each list, which is also what the form will
        // select. Nothing differs, so a second handover has no reason.
        m_phone.current = QStringList{QStringLiteral("Mic A"), QStringLiteral("Spk A"), QStringLiteral("Spk A")};
        QCOMPARE(m_setup->applyAudioDevices(), 0); // before the voice page: nothing
        QVERIFY(m_phone.calls.isEmpty());
        m_setup->initializeVoice();
        QSignalSpy changed(m_setup, &Setup::SignalAudioDevicesChanged);
        // The first time after start they are handed over even when the engine has them.
        m_setup->applyAudioDevices();
        QCOMPARE(changed.count(), 1);
        m_setup->applyAudioDevices();
        // The form and the engine agree and the first handover is done, so no further signal
        // comes.
        QCOMPARE(changed.count(), 1);
        // Speakerphone mode takes the other pair.
        ui()->cmbMicSP->setCurrentIndex(1);
        ui()->btnSpeakerPhone->click();
        QVERIFY(m_window.speakerPhone);
        m_setup->applyAudioDevices();
        QCOMPARE(m_phone.calls.last(), QStringLiteral("apply:Mic B|Spk A|Spk A"));
        QCOMPARE(changed.count(), 2);
    }

    void speakerPhoneSwitching()
    {
        m_phone.mics = QStringList{QStringLiteral("Mic A"), QStringLiteral("Mic B")};
        m_phone.speakers = QStringList{QStringLiteral("Spk A")};
        m_setup->initializeVoice();
        QSignalSpy toggled(m_setup, &Setup::SignalSpeakerPhoneToggled);
        // Before the first press the preselected first devices do not count as a choice.
        QVERIFY(!m_setup->isSpeakerPhoneConfigured()); // both pairs are the first devices
        ui()->btnSpeakerPhone->click();
        QVERIFY(Kr::settingBool(QStringLiteral("mem_speakerphone_set")));
        // The telephone icon goes with speakerphone mode being on and the headset icon with it
        // being off.
        QCOMPARE(toggled.last().at(0).toString(), QStringLiteral(":/Images/Resources/telephone.png"));
        QCOMPARE(m_setup->GetSpeakerPhoneButtonIconPath(), QStringLiteral(":/Images/Resources/telephone.png"));
        // The two microphone lists take turns. isHidden() is asked because isVisible() would also
        // be false for a shown widget on a page that is not in front.
        QVERIFY(!ui()->cmbMicSP->isHidden());
        QVERIFY(ui()->cmbMic->isHidden());
        QVERIFY(!m_setup->isSpeakerPhoneConfigured()); // the pairs are equal
        ui()->cmbMic->setCurrentIndex(1);
        // Two conditions meet here: the button was pressed before, and the pairs now differ, Mic B
        // against Mic A. One alone is not enough, as the two earlier checks show.
        QVERIFY(m_setup->isSpeakerPhoneConfigured()); // pressed once: first devices count as chosen
        m_setup->toggledSpeakerPhoneButton();
        QVERIFY(!m_window.speakerPhone);
        QCOMPARE(toggled.last().at(0).toString(), QStringLiteral(":/Images/Resources/headset.png"));
        QVERIFY(ui()->cmbMicSP->isHidden());
    }

    void incomingCallWidgetsAndTelephoneSwitch()
    {
        m_setup->initializeVoice();
        // A reference to the shared current account, so the dialog sees these changes; cleanup
        // clears them again.
        CAccountInfo &account = Setup::currentAccount();
        account.voipEnabled = true;
        account.voipCallerid = QStringLiteral("555");
        // The account was changed behind the dialog's back, so the widgets have to be told to look
        // again.
        m_setup->updateIncomingCallWidgets();
        QVERIFY(!ui()->cmbRinger->isHidden());
        // The result is the new state, 1 for on and 0 for off.
        QCOMPARE(m_setup->setPhoneEnabled(true, false), 1);
        QSignalSpy voip(m_setup, &Setup::SignalEnableVoipChanged);
        QCOMPARE(m_setup->setPhoneEnabled(false, false), 0);
        QCOMPARE(voip.count(), 1);
        QVERIFY(!Setup::isPhoneEnabled());
        QVERIFY(ui()->cmbRinger->isHidden());
        QVERIFY(ui()->chkInComingCalls->isHidden());
        // The phone is off already, yet with the second argument true the call announces it again,
        // which brings the count to 2.
        QCOMPARE(m_setup->setPhoneEnabled(false, true), 0);
        QCOMPARE(voip.count(), 2);
        // Switched on again so that the missing caller ID is the only reason left for hiding the
        // ringer.
        m_setup->setPhoneEnabled(true, false);
        account.voipCallerid.clear();
        m_setup->updateIncomingCallWidgets();
        QVERIFY(ui()->cmbRinger->isHidden());
    }

    // Moving the slider takes effect without Apply: the phone gets the value and the label shows
    // it at once. Calling setAudioOutLatency also stores it, with 0 as its result.
    void outputLatencyReachesTheEngine()
    {
        m_setup->initializeVoice();
        QCOMPARE(ui()->sliderOutlatency->value(), 300);
        ui()->sliderOutlatency->setValue(450);
        QCOMPARE(m_phone.latency, 450);
        QCOMPARE(ui()->lblOutlatency->text(), QStringLiteral("Audio Output (450ms jitter buffer)"));
        QCOMPARE(m_setup->setAudioOutLatency(500), 0);
        QCOMPARE(Kr::settingInt(QStringLiteral("pref_audioOutlatency")), 500);
    }
};

// Supplies main() with a widget application, which the dialog needs. The moc output below belongs
// to the class defined in this source file.
QTEST_MAIN(TestSetupDialog)
#include "tst_setupdialog.moc"
