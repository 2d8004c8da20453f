/*
 * Holds the client's preferences and the dialog that edits them, and works with or without the
 * dialog's widgets. The constructor makes the login identity and registers the preferences; editor
 * names wait in m_editorNames until ui() first needs the form, and makeForm then attaches them and
 * replays what happened before. initializeDialog may run before or after that, with
 * m_dialogInitialized telling the later step to fill the form in. Applying goes through
 * passApplyGates, which can hold edits back for an account validation or a network test, and then
 * storeAndApply, which saves and hands the values to the window, the phone and the sharing client.
 * Code that must not create widgets tests m_ui instead of calling ui().
 */
#include "preferences/setup.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/krwin.h"
#include "app/core/logwindow.h"
#include "app/core/pref.h"
#include "app/core/random.h"
#include "app/core/skin.h"
#include "app/startup/krstate.h"
#include "preferences/isetupmainwindow.h"
#include "preferences/isetupphone.h"
#include "preferences/isetupsharing.h"
#include "preferences/setupform.h"
#include "preferences/setupvalidation.h"
#include "platform/krhresult.h"
#include "service/krproxyinfo.h"
#include "service/krproxylist.h"
#include "service/proxylogindialog.h"
#include "service/xps.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtCore/QUuid>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTabWidget>

namespace {

// Host names of the service; each can be changed through its setting. The file and test servers
// have the defaults the web-service client reads them with.
const char kFileServerHost[] = "files.dunmere.com";
const char kTestServerHost[] = "ds.dunmere.com";
const char kVoiceServerHost[] = "voice.dunmere.com";
const char kCalleridLookup[] = "http://lookup.dunmere.com/?number=%1";
const char kCrashEmail[] = "crash@dunmere.com";

// The dialog made last. The constructor sets it and the destructor clears it only while it still
// points at the dialog being destroyed, so an older dialog going away does not drop a newer one.
Setup *g_setup = nullptr;

// Also turns the host-name constants above into QString defaults, not only setting keys.
QString setupKey(const char *k) { return QString::fromLatin1(k); }

// Returns 1 without writing when the setting, or its default when unset, already equals the value;
// otherwise the result of the write. The default passed here has to be the one the matching getter
// uses, or an unset value would compare against something the client never reads.
int setIfDifferent(const char *k, const QVariant &value, const QVariant &def)
{
    if (Kr::settingValue(setupKey(k), def, false) == value)
        return 1;
    return int(Kr::setSetting(setupKey(k), value));
}

// The same for text. The comparison is case-sensitive, so a host name that differs only in its
// capitals is written again.
int setTextIfDifferent(const char *k, const QString &value, const QString &def)
{
    if (Kr::settingString(setupKey(k), def) == value)
        return 1;
    return int(Kr::setSettingString(setupKey(k), value));
}

} // namespace

// Made a child of the dialog, so Qt deletes it with the dialog and m_setup does not outlive its
// target.
SetupValidation::SetupValidation(Setup *setup) : QObject(setup), m_setup(setup) {}

void SetupValidation::SlotXpsValidateAccount(const int status, const int code, const CAccountInfo &account,
                                             const QString &context)
{
    m_setup->SlotXpsValidateAccount(status, code, account, context);
}

Setup::Setup(QWidget *parent) : QDialog(parent), m_noWindow(new ISetupMainWindow)
{
    g_setup = this;
    // m_window is never null: it starts at an object whose operations do nothing, and
    // setMainWindow(nullptr) goes back to it. That is why calls through it carry no check, unlike
    // those through m_phone and m_sharing.
    m_window = m_noWindow.get();
    m_uploadSpeed = Kr::settingValue(setupKey("pref_networkUploadSpeed"), 0).toLongLong();
    m_defaultLocation = CServer(QStringLiteral("Automatic"), tr("Automatic"));

    setModal(false);
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
    setMinimumHeight(525);

    // "Automatic" takes position 0 in both containers, which have to stay in step. makeForm relies
    // on it too: only a size above 1 means that real servers are known and the list is worth
    // filling.
    m_locationServers.insert(0, m_defaultLocation);
    m_locationKeys.insert(0, m_defaultLocation.name);

    currentAccount().loadFromSettings();

    // First start: the proxy mode was never chosen.
    if (Kr::settingInt(setupKey("pref_proxyConfig"), 999) == 999)
        Kr::setSetting(setupKey("pref_proxyConfig"), QStringLiteral("-1"));

    connect(Xps::instance(), &Xps::SignalXpsGetClosestServers, this, &Setup::SlotXpsGetClosestServers);

    // Every installation identifies itself to the service with a GUID and a key made on first start.
    if (Kr::scrambledSettingString(setupKey("pref_loginGuid"), QString()).isEmpty())
        Kr::setScrambledSetting(setupKey("pref_loginGuid"), QUuid::createUuid().toString());
    // Zero stands for "no key yet", so it is never kept as a key: if the draw gave 0, the next
    // start would draw again.
    if (Kr::settingInt(setupKey("pref_loginKey"), 0) == 0)
        Kr::setSetting(setupKey("pref_loginKey"), quint64(Random::next()));
    // Handed over only after both values exist; before that, loginKey() would give its -1 and
    // loginGuid() an empty string on a first start.
    Xps::instance()->setLoginKey(loginKey());
    Xps::instance()->setLocationKey(loginGuid());

    // Comes after the proxy marker is written above, since the registered default of
    // pref_proxyConfig is 0 and an unset key would look like a chosen mode. It comes before the
    // location is read below, because those keys go through Pref.
    registerPreferences();
    // The capture delay is one the General page's slider offers (200 to 5000 ms), stored from the
    // first start on.
    Pref::set(setupKey("pref_captureDelay"), qBound(200, Kr::settingInt(setupKey("pref_captureDelay"), 0), 5000), true);

    CServer stored;
    stored.id = Pref::getInt(setupKey("pref_locationId"));
    stored.name = Pref::getString(setupKey("pref_location"));
    stored.description = Pref::getString(setupKey("pref_locationDesc"));
    Xps::instance()->setDataServer(stored);
    hide();
}

// Logically const: making the widgets changes no preference a caller can see, hence the cast. A
// call made while makeForm is still running gets the form under construction and does not start a
// second one, because m_ui is assigned before the form is filled.
SetupForm *Setup::ui() const
{
    if (!m_ui)
        const_cast<Setup *>(this)->makeForm();
    return m_ui.get();
}

// The dialog's widgets are made at their first need: the preferences hold their values until then,
// and each editor shows what its preference holds when it is made, an edit not yet applied included.
void Setup::makeForm()
{
    // Filling the form in is not the user's choice of a data server.
    const bool listFilled = m_listFilled;
    // Put back after the editors are attached, so that the fill leaves the flag as it found it.
    m_listFilled = false;
    m_ui = std::make_unique<SetupForm>();
    m_ui->setupUi(this);
    fitToTexts();
    m_ui->btnManageOnline->setVisible(currentAccount().sal);

    QDialogButtonBox *box = m_ui->buttonBox;
    translateStandardButtons();
    connect(m_ui->cbEnableProfiles, &QCheckBox::clicked, this, &Setup::SlotEnableMultipleProfiles);
    connect(box->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &Setup::SlotApply);
    connect(box->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &Setup::SlotOk);
    connect(box->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &Setup::SlotCancel);
    connect(m_ui->btnSystemInfo, &QPushButton::clicked, this, &Setup::SlotSystemInfo);
    connect(m_ui->btnAudioControlPanel, &QPushButton::clicked, this, &Setup::SlotAudioControlPanel);
    connect(m_ui->btnAdvancedAccount, &QPushButton::clicked, this, &Setup::SlotAdvancedAccount);
    connect(m_ui->btnManageOnline, &QPushButton::clicked, this, &Setup::SlotManageOnline);
    connect(m_ui->btnValidateAccount, &QPushButton::clicked, this, &Setup::SlotValidateAccount);
    connect(m_ui->btnTestNetwork, &QPushButton::clicked, this, &Setup::SlotTestNetwork);
    connect(m_ui->btnClearAccount, &QPushButton::clicked, this, &Setup::SlotClearAccount);

    // The editors' own reactions (connected by name with the form) once reached no window: the
    // form was made before the window was known. Filling them in is not the user's edit either.
    ISetupMainWindow *window = m_window;
    m_window = m_noWindow.get();
    // Done before the editors are attached, so that the combo already has its entries when the
    // preference for the data server looks for its text among them.
    if (m_locationServers.size() > 1)
        fillDataServerList();
    // Each remembered name is the object name of a widget in the form. From here on the list stays
    // empty, as bindLater attaches at once when m_ui is set.
    for (auto it = m_editorNames.cbegin(); it != m_editorNames.cend(); ++it)
        if (Pref *pref = Pref::find(it.key()))
            pref->attachEditor(findChild<QWidget *>(it.value()));
    m_editorNames.clear();
    m_listFilled = listFilled;
    // initializeDialog already ran without a form and skipped this part, so it is made up for
    // here. If it has not run yet, it will do this itself.
    if (m_dialogInitialized)
        initializeForm();
    m_window = window;

    // The SIP destination port is not offered; applying still stores the hidden combo's text.
    m_ui->lblDestPort->hide();
    m_ui->cmbSIPDestPort->hide();
    m_ui->advancedAudioLayout->removeWidget(m_ui->lblDestPort);
    m_ui->advancedAudioLayout->removeWidget(m_ui->cmbSIPDestPort);

    // pref_voipTcp is registered without an editor, so this box is filled by hand here and read by
    // hand in storeAndApply. An edit to it is therefore not pending in Pref before applying.
    m_ui->chkSIPTCP->setChecked(Pref::getBool(setupKey("pref_voipTcp")));

    connect(m_ui->sliderCaptureDelay, &QSlider::valueChanged, this, &Setup::SlotCaptureDelayChanged);
    m_ui->sliderCaptureDelay->setValue(Kr::settingInt(setupKey("pref_captureDelay"), 0));
    // QSlider sends valueChanged only when the value really changes. If the stored delay equals
    // the slider's initial value, setValue is silent, and this call makes sure the slot has run
    // once.
    SlotCaptureDelayChanged(m_ui->sliderCaptureDelay->value());
    // Connected after the editors were attached, so filling the combo in does not reach the slot.
    // The lambda turns the index into the text the slot takes.
    connect(m_ui->cmbLogLevel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { SlotLogLevelChanged(m_ui->cmbLogLevel->itemText(index)); });

    // While this pointer is set, the page counts as held back, even though it is still among the
    // tabs at this point. The "hvk" branch leaves it so; the other branch puts the page in
    // properly and clears the pointer.
    m_accountPageHolder = m_ui->tabAccount;
    if (Skin::accountSkin() == QLatin1String("hvk")) {
        m_ui->cbEnableProfiles->hide();
        m_ui->widgetProfiles->hide();
        m_ui->groupboxLoginDetails->hide();
        m_ui->groupboxAccountInfo->setTitle(QString());
    } else {
        // setAccountTabVisible(true) records 1 as the wanted state. The earlier request is saved
        // and restored around it, or a request to hide the tab made before the form existed would
        // be lost.
        const int wanted = m_accountTabWanted;
        setAccountTabVisible(true);
        m_accountTabWanted = wanted;
        m_ui->cbEnableProfiles->show();
        m_ui->widgetProfiles->show();
        m_ui->groupboxLoginDetails->show();
    }
    // Negative means nobody has asked yet, 0 hide, 1 show. A request made without a form was only
    // recorded, and takes effect here.
    if (m_accountTabWanted >= 0)
        setAccountTabVisible(m_accountTabWanted == 1);
    m_ui->btnSystemInfo->setVisible(!m_window->systemInformationText().isEmpty());
    m_ui->setupTabWidget->setCurrentIndex(0);
    // What happened before the form was made: a validation under way, a test that keeps the
    // user waiting, the account the last validation described.
    if (!m_validateControlsEnabled) {
        m_ui->btnValidateAccount->setEnabled(false);
        m_ui->btnClearAccount->setEnabled(false);
    }
    if (m_testInProgress && m_testBusy)
        m_ui->btnTestNetwork->setEnabled(false);
    if (currentAccount().validated)
        describeAccount(currentAccount());
}

Setup::~Setup()
{
    // untrackDialog gives back an object that the caller owns, so it is deleted here. accept() and
    // reject() do the same and clear m_tracked, so it is untracked once for each time it was
    // tracked.
    if (m_tracked)
        delete Kr::untrackDialog(this);
    delete m_proxyLogin;
    if (g_setup == this)
        g_setup = nullptr;
}

Setup *Setup::instance() { return g_setup; }

// One account for the whole process, made at the first call and independent of the life of any
// dialog. Callers get a reference, so a change made through it is seen everywhere at once.
CAccountInfo &Setup::currentAccount()
{
    static CAccountInfo account;
    return account;
}

void Setup::setMainWindow(ISetupMainWindow *window)
{
    m_window = window ? window : m_noWindow.get();
    // The system information is shown only where the main window can tell it.
    if (m_ui)
        m_ui->btnSystemInfo->setVisible(!m_window->systemInformationText().isEmpty());
}

// The client's preferences, each with its default, change-tracking group and editor.
void Setup::registerPreferences()
{
    struct Row {
        const char *key;
        // Only the scrambled half of this value is used. Whether a row gets a widget is decided by
        // its editor being non-null, so a Bind row without an editor name would be registered like
        // an Add row.
        enum { Add, AddScrambled, Bind, BindScrambled } call;
        QVariant def;
        // Decides what may be saved when. Group 1 (account) edits can require a validation and
        // group 2 (proxy) edits a network test; group 0 is saved even by an ungated storeAndApply.
        // Moving a key between groups changes which gate it meets.
        int group;
        const char *editor;
    };
    const bool hvkInstall = Skin::installSkin() == QLatin1String("hvk");
    const QList<Row> first{
        {"pref_acctEMail", Row::AddScrambled, QString(), 0, nullptr},
        {"pref_voipTcp", Row::Add, true, 0, nullptr},
        {"pref_voipServerAddress_Tq5", Row::Add, setupKey(kVoiceServerHost), 0, nullptr},
        {"pref_voipCallerid", Row::AddScrambled, QString(), 0, nullptr},
        {"custom_debug", Row::Add, false, 0, nullptr},
        {"custom_debug_console", Row::Add, false, 0, nullptr},
        {"custom_debug_to_log", Row::Add, false, 0, nullptr},
        {"pref_crashReport2", Row::Add, 1, 0, nullptr},
        {"pref_crashEmail", Row::Add, setupKey(kCrashEmail), 0, nullptr},
        {"pref_crashFile", Row::Add, 1, 0, nullptr},
        {"tq5_pref_dockPostition", Row::Add, 5, 0, nullptr},
        {"custom_colorTolerance", Row::Add, 0, 0, nullptr},
        {"pref_useHighQuality", Row::Add, true, 0, nullptr},
        {"pref_useGoodQuality", Row::Add, true, 0, nullptr},
        {"pref_useMediumQuality", Row::Add, true, 0, nullptr},
        {"pref_useLowQuality", Row::Add, true, 0, nullptr},
        {"pref_miscUpdateLevel2", Row::Bind, 1, 0, "cmbUpdateLevel"},
        {"pref_miscLogLevel", Row::Bind, 99, 0, "cmbLogLevel"},
        {"pref_watchdog", Row::Bind, 0, 0, "cmbWatchdog"},
        {"pref_calleridLookupUrl", Row::Bind, setupKey(kCalleridLookup), 0, "editCalleridUrl"},
        {"pref_quickAccessUrl", Row::Bind, QString(), 0, "editQuickAccess"},
        {"pref_startMinimized", Row::Bind, false, 0, "chkStartMinimized"},
        {"pref_closeOption", Row::Add, 1, 0, nullptr},
        {"pref_closeAsk", Row::Bind, true, 0, "chkExitAsk"},
        {"pref_autoShare_tq5", Row::Bind, false, 0, "chkAutoShare"},
        {"pref_encryption", Row::Bind, false, 0, "chkEncrypt"},
        {"pref_autoShareRecordings_tq5", Row::Bind, hvkInstall, 0, "chkAutoShareRecording"},
        {"pref_privChatMix", Row::Bind, true, 0, "chkPrivateChatWithPublicChat"},
    };
    const QList<Row> second{
        {"pref_acctUsername", Row::BindScrambled, QString(), 1, "editUserName"},
        {"pref_acctPassword", Row::BindScrambled, QString(), 1, "editPassword"},
        {"custom_webserver_url", Row::Bind, QString(QStringLiteral("https://") + Skin::serviceWebHost()), 1,
         "editAuthenticationServer"},
        {"pref_acctFirstname", Row::BindScrambled, QString(), 1, "editFirstname"},
        {"pref_acctLastname", Row::BindScrambled, QString(), 1, "editLastname"},
        {"pref_acctAlias", Row::BindScrambled, QStringLiteral("Guest"), 1, "editAlias"},
        {"pref_acctCompany", Row::BindScrambled, QString(), 1, "editCompany"},
        {"pref_acctTitle", Row::BindScrambled, QString(), 1, "editTitle"},
        {"pref_acctPhone", Row::BindScrambled, QString(), 1, "editPhone"},
        {"pref_locationDescription", Row::BindScrambled, QString(), 1, "editLocation"},
        {"pref_voipRegister", Row::Bind, true, 0, "chkInComingCalls"},
        {"pref_voiceInputdevice", Row::Bind, QString(), 0, "cmbMic"},
        {"pref_voiceInputdeviceSP", Row::Bind, QString(), 0, "cmbMicSP"},
        {"pref_voiceOutputdevice", Row::Bind, QString(), 0, "cmbSpeaker"},
        {"pref_voiceOutputdeviceSP", Row::Bind, QString(), 0, "cmbSpeakerSP"},
        {"pref_voiceRingdevice", Row::Bind, QString(), 0, "cmbRinger"},
        {"pref_voiceRingPcSpeaker", Row::Bind, true, 0, "chkRingSpeaker"},
        {"pref_proxyConfig", Row::Bind, 0, 2, "cmbProxyType"},
        {"pref_proxyHttpAddress", Row::Bind, QString(), 2, "editProxyHttpAddress"},
        {"pref_proxyHttpPort", Row::Bind, 0, 2, "editProxyHttpPort"},
        {"pref_proxyHttpsAddress", Row::Bind, QString(), 2, "editProxyHttpsAddress"},
        {"pref_proxyHttpsPort", Row::Bind, 0, 2, "editProxyHttpsPort"},
        {"pref_voipPort", Row::Bind, 0, 0, "editUdpPort"},
    };
    const QList<Row> third{
        {"pref_networkSpeedIndex", Row::Bind, 0, 0, "cmbNetSpeed"},
        {"pref_location", Row::Bind, QString(), 0, "cmbDataServer"},
        {"pref_locationId", Row::AddScrambled, 0, 0, nullptr},
        {"pref_locationDesc", Row::Add, QString(), 0, nullptr},
        {"pref_locationForce", Row::Bind, false, 0, "chkDataServerForce"},
    };
    const auto registerRows = [this](const QList<Row> &rows) {
        for (const Row &r : rows) {
            const bool scrambled = r.call == Row::AddScrambled || r.call == Row::BindScrambled;
            if (r.editor)
                bindLater(setupKey(r.key), r.def, r.group, r.editor, scrambled);
            else
                Pref::registerPref(setupKey(r.key), r.def, r.group, nullptr, scrambled, nullptr);
        }
    };
    registerRows(first);
    // "Save Logs to File" starts unticked at every start (written before the key is registered, so
    // it reaches the store). KR_SAVE_LOGS lets a run that is watched through its log file (the
    // start-up tests) keep the file from its first line.
    Pref::set(setupKey("pref_saveLogs"), qEnvironmentVariableIsSet("KR_SAVE_LOGS"), false);
    bindLater(setupKey("pref_saveLogs"), false, 0, "chkSaveLogs");
    // The resolved server goes to the store before its preference reads it.
    Pref::set(setupKey("custom_webserver_url"), getWebServerUrlString(), false);
    registerRows(second);
    registerRows(third);
}

int Setup::loginKey() { return Kr::settingInt(setupKey("pref_loginKey"), -1); }

QString Setup::loginGuid() { return Kr::scrambledSettingString(setupKey("pref_loginGuid"), QString()); }

// --- Dialog life ---

void Setup::bindLater(const QString &key, const QVariant &def, int group, const char *editor, bool scrambled)
{
    // Registration happens now in either case; only the widget can wait. Without a form the object
    // name is kept for makeForm, and with one it is looked up among the dialog's children straight
    // away.
    Pref *pref = Pref::bindLater(key, def, group, scrambled);
    if (!pref)
        return;
    if (m_ui)
        pref->attachEditor(findChild<QWidget *>(QLatin1String(editor)));
    else
        m_editorNames.insert(key, QLatin1String(editor));
}

void Setup::initializeDialog()
{
    // Shortcuts are offered by default to hosts and to brands that ask for them.
    const bool linkDefault = currentAccount().isHost || (Skin::existing() && Skin::existing()->current().flag(3));
    bindLater(setupKey("pref_link_autoStart"), false, 0, "chkLinkStart");
    // The default is fixed from the account and skin as they are at this call; a later change of
    // either does not alter what was registered.
    bindLater(setupKey("pref_link_autoDesktop2"), linkDefault, 0, "chkLinkDesktop");
    bindLater(setupKey("pref_link_autoPrograms"), linkDefault, 0, "chkLinkPrograms");

    const int mode = Pref::getInt(setupKey("pref_proxyConfig"));
    // -1 is the marker the constructor stored on a first start. Since 0 is stored over it below,
    // later starts take the other branch and load the list for the mode the user chose.
    if (mode == -1) {
        Kr::setWaitCursor(true);
        KrProxyList::load(0);
        // Stored as chosen ("No Proxies", the default): the marker must not read as an edit
        // that waits for a network test.
        Pref::set(setupKey("pref_proxyConfig"), 0, true);
        Kr::setWaitCursor(false);
    } else {
        KrProxyList::load(mode);
    }
    setServerField(Kr::settingString(setupKey("custom_webserver_url"), getWebServerUrlString()));
    // Set even without a form: makeForm reads it and then calls initializeForm itself.
    m_dialogInitialized = true;
    if (m_ui)
        initializeForm();
}

void Setup::initializeForm()
{
    // The two radio buttons have no preference attached and are set by hand. 1 selects "exit"; any
    // other value selects "hide".
    if (Pref::getInt(setupKey("pref_closeOption")) == 1)
        m_ui->radioCloseExit->setChecked(true);
    else
        m_ui->radioCloseHide->setChecked(true);
    // Called directly because attaching the editor may leave the combo's index unchanged, and then
    // Qt would send no signal.
    on_cmbProxyType_currentIndexChanged(Pref::getInt(setupKey("pref_proxyConfig"), false));

    m_serverToolTip = tr("Do not change the Authentication Server unless directed to by your service provider.");
    m_ui->editAuthenticationServer->setToolTip(m_serverToolTip);
    m_ui->editAuthenticationServer->setEnabled(false);

    // Repeats the last known answer, which may have arrived while there was no form to show it.
    SlotSslAvailable(m_sslAvailable);
    m_ui->sliderInlatency->hide();
    m_ui->lblInlatency->hide();
    if (!profilesOn()) {
        m_ui->widgetProfiles->hide();
        m_ui->widgetProfileCheckbox->show();
    }
}

void Setup::showDialog(QWidget *parent)
{
    if (parentWidget() != parent)
        setParent(parent, windowFlags());
    if (!m_tracked) {
        Kr::trackDialog(this, QStringLiteral("Setup"), false);
        m_tracked = true;
    }
    // Changing the flags hides a visible window, so show() has to come after this line even when
    // the dialog was already open.
    setWindowFlags((windowFlags() | Qt::WindowStaysOnTopHint) & ~Qt::WindowContextHelpButtonHint);
    show();
    raise();
    activateWindow();
    setFocus();
}

// show() ends up here, so the widgets are made just before the dialog first appears. Hiding makes
// none, which lets the constructor call hide() without building the form.
void Setup::setVisible(bool visible)
{
    if (visible)
        ui();
    QDialog::setVisible(visible);
}

void Setup::SlotPromptForAccountInfo()
{
    // The account page can be out of the tabs (see setAccountTabVisible). The dialog then opens on
    // the tab it had.
    if (ui()->setupTabWidget->indexOf(ui()->tabAccount) >= 0)
        ui()->setupTabWidget->setCurrentWidget(ui()->tabAccount);
    showDialog(nullptr);
}

void Setup::SlotPromptForProxyInfo()
{
    ui()->setupTabWidget->setCurrentWidget(ui()->tabNetwork);
    showDialog(nullptr);
}

void Setup::setAccountTabVisible(bool visible)
{
    m_accountTabWanted = visible ? 1 : 0;
    if (!m_ui)
        return;
    QTabWidget *tabs = m_ui->setupTabWidget;
    if (!visible) {
        // A form made for an "hvk" account holds the page while it is still among the tabs: a
        // page among the tabs goes, whoever holds it.
        if (!m_accountPageHolder)
            m_accountPageHolder = m_ui->tabAccount;
        // removeTab does not delete the page. The pointer keeps it, so a later call can put it
        // back; -1 here means it is already out.
        const int at = tabs->indexOf(m_accountPageHolder);
        if (at >= 0) {
            tabs->removeTab(at);
            tabs->setCurrentIndex(0);
        }
    } else if (m_accountPageHolder) {
        // Right after makeForm the page is both held and still among the tabs. Taking it out first
        // makes it land at position 1 with the translated title in every case.
        if (tabs->indexOf(m_accountPageHolder) >= 0)
            tabs->removeTab(tabs->indexOf(m_accountPageHolder));
        tabs->insertTab(1, m_accountPageHolder, tr("Account Setup"));
        // With the pointer cleared, a second request to show the tab changes nothing.
        m_accountPageHolder = nullptr;
    }
}

void Setup::retranslate()
{
    // A form made later is made in the language of its day.
    if (!m_ui)
        return;
    m_ui->retranslateUi(this);
    Pref::refreshComboBoxes();
    translateStandardButtons();
    // Last, because it measures the texts that the three calls above have just replaced.
    fitToTexts();
}

void Setup::translateStandardButtons()
{
    for (int code : {int(QDialogButtonBox::Ok), int(QDialogButtonBox::Apply), int(QDialogButtonBox::Cancel)})
        Kr::translateStandardButton(ui()->buttonBox, code);
}

void Setup::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The button box takes a language change after this dialog and puts back the platform's
    // (untranslated) texts of its standard buttons: ours go back on once it has.
    if (event->type() == QEvent::LanguageChange && m_ui)
        QTimer::singleShot(0, this, [this] {
            translateStandardButtons();
            fitToTexts();
        });
}

void Setup::fitToTexts()
{
    if (!m_ui)
        return;
    // The form's size limits (500 x 525 up to 566 x 600) hold for English; a language with longer
    // texts widens or heightens them as far as its pages need, so that no text is cut off. Check
    // boxes and radio buttons would otherwise give up their text's room to the layout.
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
            button->setMinimumSize(button->sizeHint());
    // The nested layouts keep the sizes of the texts they measured last: measure afresh.
    for (QLayout *nested : findChildren<QLayout *>())
        nested->invalidate();
    // Without a layout the size is invalid (-1 x -1) and the fixed limits win. With a need of 620
    // x 540 the minimum becomes 620 x 540 and the maximum 620 x 600, so the maximum never falls
    // below the minimum.
    const QSize need = layout() ? layout()->totalMinimumSize() : QSize();
    setMinimumSize(qMax(500, need.width()), qMax(525, need.height()));
    setMaximumSize(qMax(566, need.width()), qMax(600, need.height()));
}

QWidget *Setup::messageParent(QWidget *widget)
{
    // A hidden widget would be a poor owner for a message box, so its parent is used, which may be
    // null.
    if (!widget)
        return nullptr;
    return widget->isVisible() ? widget : widget->parentWidget();
}

// The field is the editor of the server's preference: what it shows is the preference's pending
// value, with the form or without it.
QString Setup::serverField() const { return Pref::getString(setupKey("custom_webserver_url"), false); }

void Setup::setServerField(const QString &text) { Pref::set(setupKey("custom_webserver_url"), text, false); }

// True when everything may be saved. The gates run in order: server, account, proxy. The first
// that objects ends the apply, and the later ones are not asked.
bool Setup::passApplyGates()
{
    const QString stored = Kr::settingString(setupKey("custom_webserver_url"), getWebServerUrlString());
    const QString field = serverField().trimmed();
    if (field.isEmpty() || field.compare(stored, Qt::CaseInsensitive) != 0) {
        // A new server: the network initialisation it schedules tests the path, then validates.
        if (setCustomWebServerUrl(field) == 0)
            return false;
    }
    const bool accountChanged = Pref::isGroupChanged(1);
    if (accountChanged) {
        ui()->editUserName->setText(ui()->editUserName->text().trimmed());
        ui()->editPassword->setText(ui()->editPassword->text().trimmed());
        const bool allEmpty = ui()->editUserName->text().isEmpty() && ui()->editPassword->text().isEmpty()
            && ui()->editAuthenticationServer->text().trimmed().isEmpty();
        // Only a changed user name, password or server needs a validation. A new alias or title
        // passes, and storeAndApply sends it on with sendMyInfo. With all three fields empty there
        // is nothing to validate.
        if (!allEmpty
            && (Pref::keyChanged(setupKey("pref_acctUsername")) || Pref::keyChanged(setupKey("pref_acctPassword"))
                || Pref::keyChanged(setupKey("custom_webserver_url")))) {
            // Tells accept() to leave the dialog open. The apply stops whichever answer is given:
            // "Yes" starts the validation, and "No" leaves the edits pending.
            m_applyFinished = false;
            if (Kr::confirmDialog(tr("You must validate your account first. Validate now?"), this, true,
                                  QMessageBox::Yes | QMessageBox::No)
                == QMessageBox::Yes)
                SlotValidateAccount();
            return false;
        }
    }
    // Any proxy edit counts, even a port alone.
    if (Pref::isGroupChanged(2)) {
        m_applyFinished = false;
        if (Kr::confirmDialog(tr("You must test your network settings first. Test now?"), this, true,
                              QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes)
            runConnectivityTest();
        return false;
    }
    return true;
}

void Setup::ApplySettings()
{
    if (passApplyGates())
        storeAndApply(true);
}

// With gated false, the gates have not been passed: only group 0 is saved, and the account
// information is not sent.
void Setup::storeAndApply(bool gated)
{
    // Asked before the save, after which the group has no changes left to report.
    const bool accountChanged = gated && Pref::isGroupChanged(1);
    const bool tcp = m_ui ? m_ui->chkSIPTCP->isChecked() : Pref::getBool(setupKey("pref_voipTcp"));
    // Compared before the next line overwrites the stored value. The voice engine restart is left
    // to the event loop, so the values below can be stored first.
    const bool tcpChanged = tcp != Pref::getBool(setupKey("pref_voipTcp"));
    Pref::set(setupKey("pref_voipTcp"), tcp, true);
    if (tcpChanged)
        QTimer::singleShot(10, this, [this] { m_window->reInitializeVoIP(); });

    if (gated) {
        Pref::saveAll();
    } else {
        // Account and proxy edits wait for the validation and the network test to pass.
        for (const QString &k : Pref::keys()) {
            Pref *p = Pref::find(k);
            if (p && p->group() == 0)
                p->save();
        }
    }
    // Without the form there is no combo to read, so the standard SIP port is stored.
    Pref::set(setupKey("pref_voipPortDest"), m_ui ? m_ui->cmbSIPDestPort->currentText() : QStringLiteral("5060"), true);

    if (m_sharing) {
        m_sharing->SetUseGip(useGip());
        m_sharing->SetUseJp2k(useJp2k());
        m_sharing->SetUseDriver(useCaptureDriver());
        m_sharing->SetScaled(scale());
    }
    if (m_voicePageReady) {
        updateIncomingCallWidgets();
        m_window->updateSpeakerPhoneAction();
    }
    if (accountChanged)
        sendMyInfo();
    if (m_phone)
        m_phone->setSourcePort(Pref::getInt(setupKey("pref_voipPort"), false));
    LogWindow::setLogLevel(Pref::getInt(setupKey("pref_miscLogLevel")));
    applyShortcutLinks();
    LogWindow::refreshInfoLater();
    // Sent last, when the values are stored and passed on, so that listeners can read the new
    // ones.
    emit SignalSetupChanged();
}

void Setup::accept()
{
    // Taken as done unless a gate in ApplySettings clears it. In that case the dialog stays open
    // and tracked, with the edits still in it.
    m_applyFinished = true;
    ApplySettings();
    if (!m_applyFinished)
        return;
    hide();
    if (m_tracked) {
        m_tracked = false;
        delete Kr::untrackDialog(this);
    }
    QDialog::accept();
}

void Setup::reject()
{
    // Saves nothing. The editors and the proxy settings are refreshed before hiding, so that the
    // dialog does not come back with the abandoned edits.
    Pref::updateAllWidgets();
    loadProxySettings();
    hide();
    if (m_tracked) {
        m_tracked = false;
        delete Kr::untrackDialog(this);
    }
    QDialog::reject();
}

void Setup::SlotOk()
{
    accept();
    saveCurrentProfile(QString());
}

void Setup::SlotApply()
{
    ApplySettings();
    saveCurrentProfile(QString());
}

void Setup::SlotCancel() { reject(); }

void Setup::closeEvent(QCloseEvent *event)
{
    // QDialog treats closing a visible dialog as a rejection, so the window's close button ends in
    // reject() just as Cancel does. Hiding sends the signal as well, so one close can send it more
    // than once: listeners should look at the state, not count signals.
    QDialog::closeEvent(event);
    emit SignalVisibilityChanged();
}

void Setup::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    emit SignalVisibilityChanged();
}

void Setup::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    emit SignalVisibilityChanged();
}

// --- Accessors ---

bool Setup::useGip() { return Kr::settingBool(setupKey("pref_useGip2"), true); }
bool Setup::useJp2k() { return Kr::settingBool(setupKey("pref_useJp2k"), false); }
// The setting holds the opposite choice: true there turns the driver off.
bool Setup::useCaptureDriver() { return !Pref::getBool(setupKey("pref_useGdiCapture2"), false); }
bool Setup::shareClipboard() { return Kr::settingBool(setupKey("pref_shareClipboard"), true); }
bool Setup::autoRecord() { return Kr::settingBool(setupKey("pref_autoRecord"), false); }
bool Setup::useHighQuality() { return Kr::settingBool(setupKey("pref_useHighQuality"), true); }
bool Setup::useGoodQuality() { return Kr::settingBool(setupKey("pref_useGoodQuality"), true); }
bool Setup::useMediumQuality() { return Kr::settingBool(setupKey("pref_useMediumQuality"), true); }
bool Setup::useLowQuality() { return Kr::settingBool(setupKey("pref_useLowQuality"), true); }
int Setup::colorTolerance() { return Kr::settingInt(setupKey("custom_colorTolerance"), 0); }
bool Setup::scale() { return Kr::settingBool(setupKey("pref_scale"), false); }
void Setup::setScale(bool scaled) { Kr::setSetting(setupKey("pref_scale"), scaled); }
bool Setup::encryption() { return Pref::getBool(setupKey("pref_encryption"), false); }

QString Setup::getFileServerDns() { return Kr::settingString(setupKey("custom_fileserver_dns"), setupKey(kFileServerHost)); }
QString Setup::getFileServerIp() { return Kr::settingString(setupKey("custom_fileserver_ip")); }
int Setup::getFileServerPort() { return Kr::settingInt(setupKey("custom_fileserver_port"), 80); }
QString Setup::getTestServerDns() { return Kr::settingString(setupKey("custom_testserver_dns"), setupKey(kTestServerHost)); }
QString Setup::getTestServerIp() { return Kr::settingString(setupKey("custom_testserver_ip")); }
int Setup::getTestServerPort() { return Kr::settingInt(setupKey("custom_testserver_port"), 443); }

int Setup::setFileServerDns(const QString &dns)
{
    return setTextIfDifferent("custom_fileserver_dns", dns, setupKey(kFileServerHost));
}
int Setup::setFileServerIp(const QString &ip) { return setTextIfDifferent("custom_fileserver_ip", ip, QString()); }
// With nothing stored, a port of 80 returns 1 and writes nothing, while 8080 is written.
int Setup::setFileServerPort(int port) { return setIfDifferent("custom_fileserver_port", port, 80); }
int Setup::setTestServerDns(const QString &dns)
{
    return setTextIfDifferent("custom_testserver_dns", dns, setupKey(kTestServerHost));
}
int Setup::setTestServerIp(const QString &ip) { return setTextIfDifferent("custom_testserver_ip", ip, QString()); }
int Setup::setTestServerPort(int port) { return setIfDifferent("custom_testserver_port", port, 443); }

QUrl Setup::testServerUrl()
{
    // The name wins over the IP. As an unset name gives the default host, the IP is used only when
    // the name has been stored as empty. With no port stored the URL ends in ":443".
    const QString host = getTestServerDns().isEmpty() ? getTestServerIp() : getTestServerDns();
    return QUrl(QStringLiteral("tcp://%1:%2").arg(host).arg(getTestServerPort()));
}

QUrl Setup::fileServerUrl()
{
    const QString host = getFileServerDns().isEmpty() ? getFileServerIp() : getFileServerDns();
    return QUrl(QStringLiteral("http://%1:%2").arg(host).arg(getFileServerPort()));
}

// Without the form no profile is listed: turning profiles on makes it.
int Setup::currentProfileIndex() const { return m_ui ? m_ui->selectProfile->currentIndex() : -1; }

bool Setup::transferMore(qint64)
{
    // The byte count is ignored: transfers go on only while no data call is connected or being set
    // up and no phone line has an active call. A sharing client or phone that is not set counts as
    // idle.
    if (m_sharing && m_sharing->isCallBusy())
        return false;
    return !(m_phone && m_phone->isCallActive(-1));
}

#include "moc_setup.cpp"
