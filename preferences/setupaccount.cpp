// Account validation, the connectivity test, proxy credentials, the user's details and the
// registration for incoming calls.

#include "preferences/setup.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/logwindow.h"
#include "app/core/pref.h"
#include "app/core/skin.h"
#include "app/startup/krstate.h"
#include "preferences/isetupmainwindow.h"
#include "preferences/isetupphone.h"
#include "preferences/setupform.h"
#include "preferences/setupvalidation.h"
#include "platform/krhresult.h"
#include "service/krproxylist.h"
#include "service/proxylogindialog.h"
#include "service/xps.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {
QString accountKey(const char *k) { return QString::fromLatin1(k); }
} // namespace

// The state is also kept in m_validateControlsEnabled, because the form may not exist yet. The
// window's action is switched in either case, the two buttons only when there is a form.
void Setup::setValidateControlsEnabled(bool enabled)
{
    m_window->setValidateActionEnabled(enabled);
    m_validateControlsEnabled = enabled;
    if (!m_ui)
        return;
    m_ui->btnValidateAccount->setEnabled(enabled);
    m_ui->btnClearAccount->setEnabled(enabled);
}

// Sends the stored user name and password to the service; the answer comes later through
// SlotXpsValidateAccount. The result 0 can also mean that only a changed server was taken over and
// no login was sent. With an empty name or password the account is cleared instead.
long Setup::validateAccount(const QString &context)
{
    // The server is looked for in three places: custom_webserver_url, then pref_acctServer, then
    // the address from getWebServerUrlString(). The variable server stays empty in the last case,
    // which the early return below depends on.
    QString server = Pref::getString(accountKey("custom_webserver_url"), false);
    if (server.isEmpty())
        server = Kr::settingString(accountKey("pref_acctServer"));
    const QString user = Pref::getString(accountKey("pref_acctUsername"), false);
    const QString password = Pref::getString(accountKey("pref_acctPassword"), false);
    const QString url = server.isEmpty() ? getWebServerUrlString() : server;

    // An address typed but not yet in use takes precedence. setCustomWebServerUrl answers 0 when
    // it changed the server and 1 when nothing changed, so an unchanged field falls through to the
    // login.
    const QString field = serverField().trimmed();
    // A changed server is tested first; the validation follows the test (network initialisation).
    if (!field.isEmpty() && setCustomWebServerUrl(field) == 0)
        return 0;

    if (user.isEmpty() || password.isEmpty()) {
        m_window->emitAccountInfoClearFailSwitch();
        SlotClearAccount();
        // SlotClearAccount has emptied the preferences by now, but server was read before it ran
        // and still tells whether an address was stored: with one the result is 1, without one
        // KR_E_FAIL.
        return server.isEmpty() ? KR_E_FAIL : 1;
    }

    // Inputs and buttons are locked before the request goes out. SlotXpsValidateAccount unlocks
    // them, or the failure branch below when no request was sent.
    m_window->setLoginInputsEnabled(false);
    setValidateControlsEnabled(false);
    // Writes the address in use back, so a fallback found in pref_acctServer or in the default
    // becomes the first choice of the next call.
    Pref::set(accountKey("custom_webserver_url"), url, true);
    // Only the newest validation's reply counts.
    delete m_validation;
    m_validation = new SetupValidation(this);
    const long hr = Xps::instance()->validateLogin(user, password, m_validation, context);
    if (KR_FAILED(hr)) {
        // Nothing was sent, so no reply will end the busy state.
        KrLog::log(QStringLiteral("Setup: the validation request could not be sent (%1)").arg(hr), 0);
        // m_validation is a QPointer and turns null with this delete, so the delete at the start
        // of the next validation does nothing.
        delete m_validation;
        m_window->setLoginInputsEnabled(true);
        setValidateControlsEnabled(true);
    }
    return hr;
}

// The context travels with the request and comes back with the reply, where it decides what the
// user sees: "gui" may show the offline prompt and the success message, "startup" applies the
// audio devices, and "test" does neither.
long Setup::validateAccountAtStartup() { return validateAccount(QStringLiteral("startup")); }
long Setup::validateAccountFromGui() { return validateAccount(QStringLiteral("gui")); }
long Setup::validateAccountForTest() { return validateAccount(QStringLiteral("test")); }

void Setup::SlotValidateAccount()
{
    if (m_qmlValidation)
        return;
    // Must be reset before validating. If the server has changed, validateAccount leaves the login
    // to the network test, and SlotXpsTestNetwork validates only while this flag is false.
    currentAccount().validated = false;
    Xps::instance()->clearEnrollPromptShown();
    validateAccountFromGui();
}

// Returns 1 when the user declines, and nothing has been changed by then. Otherwise the result is
// that of validateLogin.
long Setup::validateStoredAccount(const QString &code)
{
    // Automatic configuration replaces the stored account with the one the service hands out:
    // a link in a web page can start it, so the user decides, knowing which server answers.
    const QString server = Xps::configuredWebServerUrl().host();
    const QString question
        = tr("Replace the stored account with the account configured by the server '%1'?").arg(server);
    if (!Kr::confirmYesNo(question, messageParent(this))) {
        KrLog::log(QStringLiteral("Setup: automatic account configuration declined"), 0);
        return 1;
    }
    // Emptied only after the user agreed. The new values arrive with the reply and are stored by
    // storeValidatedAccount.
    for (const char *k : {"custom_webserver_url", "pref_acctServer", "pref_acctUsername", "pref_acctPassword"})
        Pref::set(accountKey(k), QString(), true);
    Xps::instance()->setWebServerUrl(Xps::configuredWebServerUrl());
    delete m_validation;
    m_validation = new SetupValidation(this);
    // The fixed user name "config" is sent with the code in place of a password. The context
    // "init" makes a reply with a status below 1 end in ApplySettings.
    return Xps::instance()->validateLogin(QStringLiteral("config"), code, m_validation, QStringLiteral("init"));
}

// A status below 1 is handled as no connection. From 1 on the service has answered, and
// account.validated tells whether it accepted the login; code then picks the message for a
// refusal.
void Setup::SlotXpsValidateAccount(int status, int code, const CAccountInfo &account, const QString &context)
{
    m_window->setLoginInputsEnabled(true);
    setValidateControlsEnabled(true);
    if (m_ui)
        m_ui->btnManageOnline->setVisible(account.sal);
    // Replaced on failure as well, and before updateIncomingCallWidgets and the branches below, so
    // that they work with the new reply and not with the previous account.
    currentAccount() = account;
    updateIncomingCallWidgets();

    if (status < 1) {
        // Only a validation the user started reports being offline. It stays quiet while proxy
        // credentials are being asked for, and when the reply names no server to show.
        if (context == QLatin1String("gui") && !m_promptingCredentials && !account.server.isEmpty()) {
            m_window->showOfflinePrompt(
                QStringLiteral("E2010504: ")
                + QStringLiteral("%1\n'%2'\n\n%3.")
                      .arg(tr("Could Not Connect to Server"), account.server,
                           tr("You may be offline or blocked by a firewall or content filter.")));
        } else if (context == QLatin1String("init")) {
            ApplySettings();
        }
    } else {
        if (!m_window->isUpdateRequired())
            m_window->checkForUpdate();
        // A refusal is shown only for the codes 403 and 421, and only while the dialog is visible.
        // A refused login at startup with the dialog closed therefore opens no message here.
        if (account.validated) {
            storeValidatedAccount(account, context);
        } else if ((code == 403 || code == 421) && isVisible()) {
            const QString text = QStringLiteral("E1010100: ")
                + (code == 403 ? tr("Invalid User Name or Password")
                               : tr("Invalid Credentials. Please enter your User Name and Password again."));
            Kr::infoDialog(QString(), text, this);
        }
    }

    const bool validated = currentAccount().validated;
    m_window->showAccountState(validated);
    // Done whatever the result of the login was, so the devices are also set up when the service
    // cannot be reached.
    if (context == QLatin1String("startup"))
        applyAudioDevices();
}

void Setup::storeValidatedAccount(const CAccountInfo &account, const QString &context)
{
    Pref::set(accountKey("pref_acctServer"), account.server, false);
    // A reply without the password keeps the one that was just accepted.
    if (!account.password.isEmpty())
        Pref::set(accountKey("pref_acctPassword"), account.password, false);
    saveCurrentProfile(account.username);
    Pref::set(accountKey("pref_acctUsername"), account.username, false);
    // The account group of preferences is left out by an ungated storeAndApply; this is where a
    // validated account gets saved.
    Pref::saveChanged(1);

    QString name;
    // A fixed alias from the service overrides the user's own and is kept in m_fixedAlias for
    // sendMyInfo. Without one, the first name stands in for an empty alias: alias "" and first
    // name "Ann" pass "Ann" to getDisplayName.
    if (account.fixedAlias.isEmpty()) {
        m_fixedAlias.clear();
        name = Xps::instance()->getDisplayName(account.alias.isEmpty() ? account.firstname : account.alias);
        Pref::set(accountKey("pref_acctAlias"), name, true, 1);
    } else {
        m_fixedAlias = account.fixedAlias;
        name = account.fixedAlias;
        Pref::set(accountKey("pref_acctAlias"), name, true, 0);
    }
    Pref::set(accountKey("pref_acctFirstname"), account.firstname, true);
    Pref::set(accountKey("pref_acctLastname"), account.lastname, true);
    Pref::set(accountKey("pref_acctCompany"), account.company, true);
    Pref::set(accountKey("pref_acctTitle"), account.title, true);
    Pref::set(accountKey("pref_acctPhone"), account.phone, true);

    Kr::setSetting(accountKey("file__host"), account.isHost);
    Kr::setSetting(accountKey("pref_acctHost"), account.isHost);
    Kr::setSetting(accountKey("pref_acctSkin"), account.skin);
    if (Skin *skin = Skin::existing())
        skin->setSkin(Skin::currentSkin());

    describeAccount(account);
    // The account came straight from the reply, so its alias is brought in line with the name just
    // stored in pref_acctAlias.
    currentAccount().alias = name;
    // An inactive account gets the enrolment prompt in place of the success message, never both.
    if (!account.isActive)
        Xps::instance()->promptEnroll(false);
    else if (context == QLatin1String("gui") && isVisible())
        Kr::productInfoDialog(tr("Your login information was validated"), this);
}

// The account type is followed by the installed skin and mode when either differs from the
// account's. Without a Skin object there is no brand name to look up, and the skin's own name is
// used.
void Setup::describeAccount(const CAccountInfo &account)
{
    QString text = account.accountTypeText();
    if (Skin::installSkin() != Skin::accountSkin() || Skin::installModeName() != Skin::accountModeName()) {
        const QString brand = Skin::existing() ? Skin::existing()->brandName(Skin::installSkin()) : Skin::installSkin();
        text += tr("  *[Installed: %1 %2] ").arg(brand, Skin::installModeName());
    }
    if (!m_ui)
        return; // the form describes the account when it is made
    m_ui->txtAccountType->setTextFormat(Qt::PlainText); // names the service gives
    m_ui->txtAccountType->setText(text);
    // A tool tip has no text format setting and Qt detects rich text by itself, so the text goes
    // through Kr::plainText first.
    m_ui->txtAccountType->setToolTip(Kr::plainText(text));
}

// Forgets the account in the preferences, the phone, the web-service client and the form.
// validateAccount also comes here when the name or password is empty.
void Setup::SlotClearAccount()
{
    if (m_ui) {
        m_ui->txtAccountType->clear();
        m_ui->btnManageOnline->hide();
    }
    setCustomWebServerUrl(QString());
    if (Pref *alias = Pref::find(accountKey("pref_acctAlias")))
        alias->setEditorEnabled(true);
    for (const char *k : {"custom_webserver_url", "pref_acctServer", "pref_acctUsername", "pref_acctPassword"})
        Pref::set(accountKey(k), QString(), true);
    Pref::saveChanged(1);
    if (m_phone)
        m_phone->setRegistered(false, false);
    // Stays off until the text handlers below find both a user name and a password again.
    m_window->setValidateActionEnabled(false);
    if (m_ui)
        m_ui->btnValidateAccount->setEnabled(false);
    // A reply still under way belongs to the account being forgotten.
    delete m_validation;
    // Nothing of the previous account's rights stays behind, the whiteboard permission included.
    currentAccount().clear();
    Kr::removeSetting(accountKey("pref_couldWb"));
    Xps::instance()->applyBlankLogin(nullptr, QString());
}

void Setup::on_editUserName_textChanged(const QString &text)
{
    // The description belonged to the credentials before this edit.
    ui()->txtAccountType->clear();
    // Blanks do not count: the name "ann" with a password of two spaces is incomplete, and the
    // button stays disabled.
    const bool complete = !text.trimmed().isEmpty() && !ui()->editPassword->text().trimmed().isEmpty();
    m_window->setValidateActionEnabled(complete);
    ui()->btnValidateAccount->setEnabled(complete);
    if (complete)
        ui()->btnValidateAccount->setDefault(true);
}

void Setup::on_editPassword_textChanged(const QString &text)
{
    ui()->txtAccountType->clear();
    const bool complete = !text.trimmed().isEmpty() && !ui()->editUserName->text().trimmed().isEmpty();
    m_window->setValidateActionEnabled(complete);
    ui()->btnValidateAccount->setEnabled(complete);
    if (complete)
        ui()->btnValidateAccount->setDefault(true);
}

// The server's own text does not matter here, since validateAccount has fallbacks for an empty
// one. Only the user name and password decide.
void Setup::on_editAuthenticationServer_textChanged(const QString &)
{
    const bool complete = !ui()->editUserName->text().trimmed().isEmpty()
        && !ui()->editPassword->text().trimmed().isEmpty();
    m_window->setValidateActionEnabled(complete);
    ui()->btnValidateAccount->setEnabled(complete);
    if (complete)
        ui()->btnValidateAccount->setDefault(true);
}

// --- Connectivity test ---

long Setup::testNetwork(const QString &context, bool busy)
{
    // One test at a time. The flag is cleared by SlotXpsTestNetwork, by endTest, or by
    // SlotHasNewCredentials before it starts over.
    if (m_testInProgress)
        return KR_E_FAIL;
    m_testInProgress = true;
    // Remembered so that whoever ends the test takes the wait cursor off only if this test put it
    // on.
    m_testBusy = busy;
    if (busy) {
        if (m_ui)
            m_ui->btnTestNetwork->setEnabled(false);
        Kr::setWaitCursor(true);
    }
    // The proxy settings must be in place before the detection and the request, which is what
    // actually tests the path.
    applyProxySettings();
    if (Pref::getInt(accountKey("pref_proxyConfig"), false) == 1) {
        const QString host = getWebServerUrl().host();
        KrLog::log(QStringLiteral("Auto Detecting Proxies for '%1'").arg(host), 0);
        KrProxyList::detectProxies(host);
        emit SignalNewProxy();
    }
    const long hr = Xps::instance()->getNearestServer(Pref::getString(accountKey("pref_location")), context);
    if (KR_FAILED(hr)) {
        // Nothing was sent, so no result will end the test.
        KrLog::log(QStringLiteral("Setup: the network test could not be started (%1)").arg(hr), 0);
        endTest();
    }
    return hr;
}

void Setup::endTest()
{
    m_testInProgress = false;
    if (m_testBusy)
        Kr::setWaitCursor(false);
    m_testBusy = false;
    if (m_ui)
        m_ui->btnTestNetwork->setEnabled(true);
}

// Leaves m_testInProgress alone, so it is neither refused during a running test nor blocks a later
// one.
long Setup::requestServerListForRoomPage()
{
    return Xps::instance()->getNearestServer(Pref::getString(accountKey("pref_location")), RoomPageContext);
}

long Setup::runConnectivityTest() { return testNetwork(QStringLiteral("test"), true); }
long Setup::testNetworkAtStartup() { return testNetwork(QStringLiteral("startup"), false); }
long Setup::testNetworkFromGui() { return testNetwork(QStringLiteral("gui"), true); }

// The value 1 sends testNetwork through proxy detection. The retry runs as "gui" and not
// "startup", so a second failure is reported instead of being retried again.
long Setup::retryWithProxyDiscovery()
{
    Pref::set(accountKey("pref_proxyConfig"), 1, true);
    return testNetworkFromGui();
}

void Setup::SlotTestNetwork() { runConnectivityTest(); }

void Setup::SlotXpsTestNetwork(const bool success, const QString &message, const QString &context,
                               bool &keepReceiver)
{
    keepReceiver = false;
    const bool wasBusy = m_testBusy;
    // Cleared before the branches, because the startup branch begins a new test that testNetwork
    // would otherwise refuse.
    m_testInProgress = false;
    if (wasBusy)
        Kr::setWaitCursor(false);
    m_testBusy = false;
    // A result that arrives while an earlier one is still being handled, for instance during a
    // message, is dropped here. Waiting with lock() would hang, as the mutex is not recursive.
    if (m_resultLock.tryLock()) {
        m_lastTestResult = success;
        if (success) {
            m_promptingCredentials = false;
            // Proxy settings are saved only now that a connection has worked with them.
            Pref::saveChanged(2);
            KrProxyList::accept(true);
            emit SignalNewProxy();
            if (!currentAccount().validated)
                validateAccount(context);
            if (context == QLatin1String("test"))
                Kr::productInfoDialog(tr("Your connection was successful"), messageParent(this));
        } else if (m_promptingCredentials) {
            // The user is being asked for proxy credentials; the test runs again with them.
        } else if (context == QLatin1String("startup")) {
            keepReceiver = true;
            retryWithProxyDiscovery();
        } else {
            const QString text = message.isEmpty() ? tr("Failed Initial Connectivity Test") : message;
            KrLog::log(text, 0);
            Kr::errorDialog(QStringLiteral("E2010503: ") + text, messageParent(this));
            // The context "test" keeps a failed login from adding the offline prompt to the error
            // just shown.
            validateAccountForTest();
        }
        m_resultLock.unlock();
    }
    if (m_ui)
        m_ui->btnTestNetwork->setEnabled(true);
}

// --- Proxy credentials ---

void Setup::SlotPromptForCredentials()
{
    // Set before the lock is tried, so failures reported while the prompt is open are passed over
    // by SlotXpsTestNetwork.
    m_promptingCredentials = true;
    // Connections that run into the same 407 while the user is typing do not open a second prompt.
    if (!m_promptLock.tryLock())
        return;
    Kr::setWaitCursor(false);
    if (!m_proxyLogin)
        m_proxyLogin = new ProxyLoginDialog(parentWidget());
    const bool saved = m_proxyLogin->ask(QString(), QString()) == 1;
    if (saved) {
        emit SignalPromptHasNewCredentials(m_proxyLogin->userName().trimmed(), m_proxyLogin->password());
        // The new test starts from the event loop, after this slot has released m_promptLock. A
        // proxy that refuses the new credentials too can then open the prompt again.
        QTimer::singleShot(10, this, &Setup::SlotHasNewCredentials);
    }
    m_promptLock.unlock();
}

void Setup::SlotHasNewCredentials()
{
    // The test that ran into the proxy may still count as running, and testNetwork would refuse to
    // start. With the prompting flag cleared, failures are reported again.
    m_testInProgress = false;
    m_promptingCredentials = false;
    runConnectivityTest();
}

// --- The user's details ---

long Setup::sendMyInfo()
{
    // A fixed alias wins over the preference and is written back to it below, whatever setMyInfo
    // returns.
    const QString alias = m_fixedAlias.isEmpty() ? Pref::getString(accountKey("pref_acctAlias")) : m_fixedAlias;
    const long hr = Xps::instance()->setMyInfo(
        Pref::getString(accountKey("pref_acctFirstname"), false), Pref::getString(accountKey("pref_acctLastname"), false), alias,
        Pref::getString(accountKey("pref_acctCompany"), false), Pref::getString(accountKey("pref_acctPhone"), false),
        Pref::getString(accountKey("pref_acctTitle"), false), quint64(m_uploadSpeed), true, true, true,
        Pref::getInt(accountKey("pref_locationId")), Pref::getBool(accountKey("pref_locationForce")), this);
    Pref::set(accountKey("pref_acctAlias"), alias, true);
    if (m_phone)
        m_phone->setNetSpeed(networkSpeed());
    return hr;
}

// Refreshes the log window's details whether or not the service accepted them.
void Setup::SlotXpsSetMyInfo(bool) { LogWindow::refreshInfoLater(); }

void Setup::updateIncomingCallRegistration()
{
    // Ticked on the page (an edit not applied yet included) and stored.
    const bool registers = Pref::getBool(accountKey("pref_voipRegister"), false)
        && Pref::getBool(accountKey("pref_voipRegister"))
        && KrState::isFirstInstance() && !currentAccount().st;
    if (m_phone)
        m_phone->setNoRegister(!registers);
}

void Setup::SlotAdvancedAccount()
{
    QLineEdit *e = ui()->editAuthenticationServer;
    if (e->isEnabled()) {
        e->setEnabled(false);
        e->deselect();
    } else {
        // Enabled first, because a disabled field does not take the keyboard focus. Locking it
        // again keeps the typed text.
        e->setEnabled(true);
        e->selectAll();
        e->setFocus();
    }
}

void Setup::SlotManageOnline() { Xps::instance()->openAccountPage(); }
