/*
 * Runs the sign-in window: tab buttons choose between pages for signing in, joining by access
 * code, testing the setup and auto-login. What the user enters goes to the account facade, which
 * may be null, so its uses are guarded; the outcome of a validation returns through
 * SlotXpsValidateAccount. The inputs are locked when a request starts and stay so until
 * enableInputs runs. m_server is the one address that signing in, joining and the server choosers
 * share. Texts are fitted to the form's fixed places after construction and again after each
 * retranslate.
 */
#include "panels/login/login.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"
#include "app/core/pref.h"
#include "app/core/skin.h"
#include "panels/login/iloginaccounthost.h"
#include "panels/login/iloginhost.h"
#include "service/xps.h"
#include "ui_login.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>

namespace KR {

namespace {

const QString kAccessCodesKey = QStringLiteral("mem_login_access_codes");
const QString kLastNameKey = QStringLiteral("mem_last_name_joined");
const QString kLastEmailKey = QStringLiteral("mem_last_email_joined");
const QString kInvalidFieldStyle = QStringLiteral("QLineEdit { border: 2px solid red;}");

// The values are at once the indexes of the pages in the stack and the positions of the buttons in
// the tabs arrays, which SlotTabButtonToggled relies on. A new page needs its place in both.
enum Page { LoginPage = 0, JoinPage = 1, TestPage = 2, AutoLoginPage = 3 };

// The smallest size a text is set in to fit its place.
constexpr int kSmallestPointSize = 6;
// The property that keeps a widget's style sheet as the form has it while a language needs the
// widget's text smaller.
const char kFormSheet[] = "krFormSheet";

// A label that wraps is judged by the height it needs at its present width, since its size hint
// assumes a width of its own choosing. Anything else has to fit in both directions.
bool fits(const QWidget *widget)
{
    const QSize hint = widget->sizeHint();
    if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    return hint.width() <= widget->width() && hint.height() <= widget->height();
}

// The words of a text set anew into lines no wider than `width` in the font's metrics.
QString wrapped(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    QString line;
    // simplified() turns old line breaks into spaces, so a text that was broken by hand, or by an
    // earlier call, is laid out from its bare words.
    for (const QString &word : text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // A word is never split: one that is wider than the limit gets a line to itself, because a
        // line that is still empty takes any word.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Over https: choosing an entry must not move the account's credentials onto plain http (the
// service's own server is https by default, so its entry also matches the default server).
QString Login::serviceServerUrl() { return QStringLiteral("https://") + Skin::serviceWebHost(); }

QString Login::learningPlatformServerUrl() { return QStringLiteral("https://www.brevlow.com"); }

// Prepares the form in an order that matters: connections first, then the starting page and
// buttons, then the server entries, and the fitting of texts last, when the texts and style sheets
// are in place. The account is not known yet; it comes with setAccount.
Login::Login(ILoginHost &host, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::LoginForm)
    , m_host(host)
{
    m_ui->setupUi(this);
    m_scale = m_host.dpiScaleFactor();

    QAbstractButton *const tabs[] = {m_ui->loginTabButton, m_ui->joinTabButton, m_ui->testTabButton,
                                     m_ui->configureTabButton};
    if (compact()) {
        const QString small = QStringLiteral("QPushButton {font-size: 6pt; font-weight: bold;}");
        m_ui->widgetLogin->setStyleSheet(small);
        for (QAbstractButton *b : tabs)
            b->setStyleSheet(small);
        m_ui->btnPlayTestRecording->setStyleSheet(small);
        m_ui->btnAudioTuningWizard->setStyleSheet(small);
        QFont f = m_ui->autoText->font();
        f.setPointSize(6);
        m_ui->autoText->setFont(f);
    }

    m_ui->lblInvalidAccount->hide();
    m_ui->joinTabButton->setText(tr("Join a Meeting or\n Play a Recording"));

    connect(m_ui->btnJoin, &QPushButton::clicked, this, &Login::SlotJoinSession);
    for (QLineEdit *field : {m_ui->txtAccessCode, m_ui->txtName, m_ui->txtEmail})
        connect(field, &QLineEdit::returnPressed, this, &Login::SlotJoinSession);
    connect(m_ui->btnLogin, &QPushButton::clicked, this, &Login::SlotLogin);
    for (QLineEdit *field : {m_ui->txtUsername, m_ui->txtPassword}) {
        connect(field, &QLineEdit::returnPressed, this, &Login::SlotLogin);
        connect(field, &QLineEdit::textChanged, this, &Login::SlotLoginDetailsTextChanged);
    }
    connect(m_ui->btnClear, &QPushButton::clicked, this, &Login::SlotClearAccount);
    connect(m_ui->btnAudioTuning, &QPushButton::clicked, this, &Login::SlotAudioTuning);
    connect(m_ui->btnAudioTuningWizard, &QPushButton::clicked, this, &Login::SlotAudioTuning);
    connect(m_ui->btnPreferences, &QPushButton::clicked, this, &Login::SlotPref);
    connect(m_ui->btnSupport, &QPushButton::clicked, this, &Login::SlotSupport);
    connect(m_ui->btnOfflineMode, &QPushButton::clicked, this, &Login::SlotOfflineMode);
    connect(m_ui->btnPlayTestRecording, &QPushButton::clicked, this, &Login::SlotPlayTestRecording);
    connect(m_ui->btnServer, &QPushButton::clicked, this, &Login::SlotSetServer);
    connect(m_ui->btnServerJoinAMeeting, &QPushButton::clicked, this, &Login::SlotSetServerJoinAMeeting);
    connect(m_ui->changeServer, qOverload<int>(&QComboBox::currentIndexChanged), this, &Login::SlotServerChanged);
    connect(m_ui->exitButton, &QPushButton::clicked, this, &Login::SlotExit);
    // Pressed, not clicked: the logout starts before the button is released.
    connect(m_ui->btnLogout, &QPushButton::pressed, this, &Login::SlotLogout);
    connect(&m_tabButtons, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
            &Login::SlotTabButtonToggled);
    connect(m_ui->stackedWidget, &QStackedWidget::currentChanged, this, &Login::SlotCurrentWidgetChanged);
    connect(Xps::instance(), &Xps::SignalXpsValidateAccount, this, &Login::SlotXpsValidateAccount);

    m_ui->txtName->setText(Kr::settingString(kLastNameKey));
    m_ui->txtEmail->setText(Kr::settingString(kLastEmailKey));

    m_tabButtons.setExclusive(true);
    for (QAbstractButton *b : tabs) {
        b->setCheckable(true);
        m_tabButtons.addButton(b);
    }
    // setChecked does not raise buttonClicked, so checking a tab leaves the page as it is. The
    // page has to be set beside it, here and in the methods that show a page.
    m_ui->joinTabButton->setChecked(true);
    m_ui->stackedWidget->setCurrentIndex(JoinPage);
    m_ui->btnOfflineMode->hide();
    m_ui->btnLogout->hide();
    m_ui->btnServerJoinAMeeting->hide();
    m_ui->btnLogin->show();
    // Stays off until a text is typed or filled in, when SlotLoginDetailsTextChanged turns it on.
    m_ui->btnLogin->setEnabled(false);

    // Adding the first entry to an empty combo box selects it and runs SlotServerChanged. That
    // does nothing before setAccount has been called, so filling the box changes no server.
    m_ui->changeServer->addItem(QStringLiteral("Dunmere"), serviceServerUrl());
    m_ui->changeServer->addItem(QStringLiteral("Brevlow"), learningPlatformServerUrl());
    syncServerCombo();
    fitTexts();
}

Login::~Login() = default;

// Settles which server counts, in this order: the one already held, the preferences' web server,
// the service's own host. The box has two entries, so an address that matches neither name shows
// as the first one, while m_server keeps the real address.
void Login::syncServerCombo()
{
    if (m_server.isEmpty())
        m_server = m_host.webServerUrl();
    if (m_server.isEmpty())
        m_server = Skin::serviceWebHost();
    const bool platform = m_server.contains(QLatin1String("ashgrove")) || m_server.contains(QLatin1String("brevlow"));
    // Showing the entry of the current server is no choice of the user's: the change handler
    // would put the entry's own address in place of the server, and log a validated user out.
    const QSignalBlocker quiet(m_ui->changeServer);
    m_ui->changeServer->setCurrentIndex(platform ? 1 : 0);
}

// Stacks the tabs downwards from the login tab's position, each 160 wide and as high as asked, and
// remembers the height and font size for fitTabButtons, which may run again later without a new
// layout.
void Login::layoutTabButtons(int height)
{
    // The spelling "font-size: 10pt ;", with a space before the semicolon, is what fitTabButtons
    // looks for when it changes the size. Both places must keep it alike, or the tabs' text would
    // no longer shrink.
    const QString rule = QStringLiteral(
        "QPushButton#THISBUTTON%1 {border-image: url(:/Images/Resources/%2) 0 0 0 0 stretch stretch; "
        "background-color: rgba( 255, 255, 255, 0% ); text-align: left; "
        "font-size: %3pt ; padding-left: 15px%4}");
    const QString fontSize = compact() ? QStringLiteral("9") : QStringLiteral("10");
    const QString noRepeat = QStringLiteral("; background-repeat:no-repeat;");
    QString sheet = rule.arg(QString(), QStringLiteral("default.png"), fontSize, QString()) + QLatin1Char('\n')
        + rule.arg(QStringLiteral(":pressed"), QStringLiteral("toggled.png"), fontSize, noRepeat) + QLatin1Char('\n')
        + rule.arg(QStringLiteral(":flat"), QStringLiteral("toggled.png"), fontSize, noRepeat) + QLatin1Char('\n')
        + rule.arg(QStringLiteral(":checked"), QStringLiteral("toggled.png"), fontSize, noRepeat) + QLatin1Char('\n')
        + rule.arg(QStringLiteral(":default"), QStringLiteral("default.png"), fontSize, noRepeat);

    QPoint at = m_ui->loginTabButton->geometry().topLeft();
    QAbstractButton *const tabs[] = {m_ui->loginTabButton, m_ui->joinTabButton, m_ui->testTabButton,
                                     m_ui->configureTabButton};
    for (QAbstractButton *b : tabs) {
        b->setGeometry(QRect(at, QSize(160, height)));
        // The rule names the button by its object name, so each tab gets a copy of the sheet with
        // its own name put in.
        b->setStyleSheet(QString(sheet).replace(QLatin1String("THISBUTTON"), b->objectName()));
        at.ry() += height;
    }
    m_tabHeight = height;
    m_tabFontSize = fontSize.toInt();
    fitTabButtons();
}

// Without a height from layoutTabButtons there is nothing to fit. Otherwise each tab first returns
// to its designed size, so a tab that was made small for a long language grows again for a shorter
// one.
void Login::fitTabButtons()
{
    if (m_tabHeight <= 0)
        return;
    QAbstractButton *const tabs[] = {m_ui->loginTabButton, m_ui->joinTabButton, m_ui->testTabButton,
                                     m_ui->configureTabButton};
    const QString designed = QStringLiteral("font-size: %1pt ;").arg(m_tabFontSize);
    static const QRegularExpression size(QStringLiteral("font-size: \\d+pt ;"));
    for (QAbstractButton *b : tabs) {
        QString sheet = b->styleSheet();
        sheet.replace(size, designed);
        b->setStyleSheet(sheet);
        // The font of a style sheet takes effect when the widget is polished; measuring before
        // that could use the old size.
        b->ensurePolished();
        if (fits(b))
            continue;
        // Smaller, the words of the text set anew into the lines the tab has room for.
        const QString text = b->text();
        // The size hint less the bare text is what the style adds around it. With a tab 160 wide,
        // a hint of 190 and a text of 165, the style takes 25 and the words have 135 left.
        const int room = b->width() - (b->sizeHint().width() - b->fontMetrics().size(0, text).width());
        // From a designed 10 points this tries 9, 8, 7 and 6 and stops at the first that fits. If
        // none does, the text stays at 6. Each try wraps the text as it was before the loop, at
        // the new size's own metrics.
        for (int points = m_tabFontSize - 1; points >= kSmallestPointSize; --points) {
            b->setStyleSheet(QString(sheet).replace(designed, QStringLiteral("font-size: %1pt ;").arg(points)));
            b->ensurePolished();
            b->setText(wrapped(text, b->fontMetrics(), room));
            if (fits(b))
                break;
        }
    }
}

// Shrinks the texts of labels and plain buttons that do not fit their place, then leaves the tabs
// to fitTabButtons. It can be repeated at will, since each run starts again from the form's own
// style sheets.
void Login::fitTexts()
{
    QList<QWidget *> widgets;
    for (QLabel *label : findChildren<QLabel *>())
        if (!label->text().isEmpty())
            widgets << label;
    // The button group answers -1 for a button that is not in it. The ids it hands out by itself
    // start at -2, so a tab is never taken for an outsider.
    for (QPushButton *button : findChildren<QPushButton *>())
        if (!button->text().isEmpty() && m_tabButtons.id(button) == -1)
            widgets << button;
    // The size goes into the widget's own style sheet, after the form's: a style sheet anywhere
    // above a widget decides its font, whatever setFont said.
    for (QWidget *w : qAsConst(widgets)) {
        // Kept on the first run only: on later runs the widget's sheet may already hold a smaller
        // size, and saving that would make the shrinking permanent.
        if (!w->property(kFormSheet).isValid())
            w->setProperty(kFormSheet, w->styleSheet());
        const QString form = w->property(kFormSheet).toString();
        w->setStyleSheet(form);
        w->ensurePolished();
        // A font sized in pixels answers -1 here; the loop below then does not run and the widget
        // keeps its size.
        const int designed = w->font().pointSize();
        for (int points = designed - 1; points >= kSmallestPointSize && !fits(w); --points)
            w->setStyleSheet(form + QStringLiteral("\n* { font-size: %1pt; }").arg(points));
    }
    fitTabButtons();
}

// From here on a choice in the server box counts, even when the account given is null:
// SlotServerChanged asks whether this was called, not whether there is an account.
void Login::setAccount(ILoginAccountHost *account)
{
    m_account = account;
    m_accountSet = true;
}

// The window height is fixed at 212, so the tabs share it: four of 48 take 192, and three of 63
// take 189 when the auto-login tab is hidden.
void Login::setAutoLoginAvailable(bool available)
{
    m_ui->configureTabButton->setVisible(available);
    layoutTabButtons(available ? 48 : 63);
    resize(width(), 212);
}

// False changes nothing; it does not lead back from the auto-login page to another one.
void Login::showAutoLoginPage(bool show)
{
    if (!show)
        return;
    m_ui->stackedWidget->setCurrentIndex(AutoLoginPage);
    m_ui->configureTabButton->setChecked(true);
}

void Login::showLoginButton()
{
    m_ui->btnLogout->hide();
    m_ui->btnLogin->show();
}

// Read by SlotXpsValidateAccount: a validation that gets no answer after this does not open the
// offline mode.
void Login::markLoggedOut() { m_loggedOut = true; }

void Login::showLoginPage()
{
    // Enabling comes before the focus, since a disabled field cannot take it.
    enableInputs();
    showNormal();
    m_ui->txtUsername->selectAll();
    m_ui->txtUsername->setFocus();
    m_ui->widgetLogin->show();
    m_ui->loginTabButton->setChecked(true);
    m_ui->stackedWidget->setCurrentIndex(LoginPage);
}

void Login::showJoinMeetingPage()
{
    enableInputs();
    showNormal();
    m_ui->txtAccessCode->selectAll();
    m_ui->txtAccessCode->setFocus();
    m_ui->widgetJoinAMeeting->show();
    m_ui->joinTabButton->setChecked(true);
    m_ui->stackedWidget->setCurrentIndex(JoinPage);
}

// Locks the window when a sign-in or join starts, so the same request is not sent twice. The
// counterpart is enableInputs, which both validation results and the methods showing the login or
// join page call.
void Login::disableInputs()
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->btnLogin, m_ui->btnClear, m_ui->btnJoin, m_ui->btnServer,
                                                       m_ui->btnServerJoinAMeeting, m_ui->txtName, m_ui->txtEmail,
                                                       m_ui->txtUsername, m_ui->txtAccessCode, m_ui->txtPassword})
        w->setEnabled(false);
    setCursor(Qt::BusyCursor);
}

// Does not simply undo disableInputs: Login comes back only with a user name present, and the
// account fields only while no account is validated. Joining by access code is open again in
// either case.
void Login::enableInputs()
{
    m_ui->btnLogin->setEnabled(!m_ui->txtUsername->text().isEmpty());
    m_ui->btnJoin->setEnabled(true);
    m_ui->btnServerJoinAMeeting->setEnabled(true);
    m_ui->txtAccessCode->setEnabled(true);
    // A validated account is changed only by logging out or clearing it first.
    const bool editable = !(m_account && m_account->isAccountValidated());
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->btnClear, m_ui->btnServer, m_ui->txtUsername,
                                                       m_ui->txtPassword, m_ui->txtName, m_ui->txtEmail})
        w->setEnabled(editable);
    setCursor(Qt::ArrowCursor);
}

void Login::hideAfterLoginIfRequested()
{
    if (m_hideOnRequest)
        hide();
}

// retranslateUi puts the form's texts back, which also undoes the line breaks that fitting had
// set. Texts that differ from the form's must be set after it, and the fitting must come last. A
// compact window replaces more of them, with shorter wording for the tabs.
void Login::retranslate()
{
    m_ui->retranslateUi(this);
    // The form's own text of the join tab is only the translators' reference; the window shows
    // this one from construction on, and again after every change of language.
    m_ui->joinTabButton->setText(tr("Join a Meeting or\n Play a Recording"));
    if (!compact()) {
        fitTexts();
        return;
    }
    m_ui->autoText->setText(tr("New users, or to switch users, please close this window by clicking the \"Exit\" "
                               "button below, and in Brevlow click <br><b>\"TQ5 As Me\"</b>"));
    QFont f = m_ui->autoText->font();
    f.setPointSize(8);
    m_ui->autoText->setFont(f);
    m_ui->label_4->setText(tr("<b>Auto-Login (Brevlow Users)</b>"));
    f = m_ui->label_4->font();
    f.setPointSize(9);
    m_ui->label_4->setFont(f);
    m_ui->label_4->setStyleSheet(QStringLiteral("QPushButton {font-size: 9pt; font-weight: bold;}"));
    const std::pair<QAbstractButton *, QString> tabs[] = {{m_ui->configureTabButton, tr("Auto-Login")},
                                                          {m_ui->loginTabButton, tr("Login")},
                                                          {m_ui->joinTabButton, tr("Join Meeting")},
                                                          {m_ui->testTabButton, tr("Test Setup")}};
    for (const auto &tab : tabs) {
        tab.first->setText(tab.second);
        f = tab.first->font();
        f.setPointSize(9);
        tab.first->setFont(f);
    }
    m_ui->label_2->setText(tr("Login Info"));
    // The style sheet has just been replaced here, so the kept copy has to follow; otherwise
    // fitTexts would put back the sheet it saved earlier.
    m_ui->label_4->setProperty(kFormSheet, m_ui->label_4->styleSheet());
    fitTexts();
}

// The completer gets the codes as they are at this moment, so it is made anew whenever the list
// has changed.
void Login::installCompleter()
{
    delete m_completer;
    m_completer = new QCompleter(m_accessCodes, this);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    QAbstractItemView *popup = m_completer->popup();
    popup->setWindowFlags(popup->windowFlags() | Qt::WindowStaysOnTopHint);
    m_ui->txtAccessCode->setCompleter(m_completer);
}

// Both forms end in the same list: the text "12,34" becomes one entry, is joined unchanged and
// split into "12" and "34"; a list of "12" and "34" is joined to "12,34" first.
void Login::setRememberedAccessCodes(const QVariant &value)
{
    // Written as one text; a settings file edited by hand may hold it as a list instead.
    m_accessCodes = value.toStringList().join(QLatin1Char(',')).split(QLatin1Char(','));
    installCompleter();
}

void Login::ValidateSuccess()
{
    enableInputs();
    hideInvalidAccount();
}

void Login::ClearInfo()
{
    m_ui->txtUsername->clear();
    m_ui->txtPassword->clear();
}

// Unlocks the inputs for another try and brings the window up, unless the preferences dialog is
// open or the room page shows its offline copy. The flag set here also lets a later
// hideAfterLoginIfRequested or Exit hide the window.
void Login::ValidateFail()
{
    m_hideOnRequest = true;
    enableInputs();
    if (m_ui->stackedWidget->currentIndex() == LoginPage) {
        m_ui->txtUsername->setFocus();
        m_ui->txtUsername->selectAll();
    }
    if (m_host.isPreferencesDialogVisible() || m_host.isWebViewOffline())
        return;
    show();
    activateWindow();
}

QString Login::accountUserName() const { return m_account ? m_account->accountUserName() : QString(); }

QString Login::accountPassword() const { return m_account ? m_account->accountPassword() : QString(); }

// Takes over what the account knows. An empty name or password leaves the field as typed, and the
// window turns to the login page only when both are known and hiding has not been requested. An
// account without a server falls back to the preferences' one, then to syncServerCombo's default.
void Login::UpdateAccountInfo()
{
    const QString user = accountUserName();
    const QString password = accountPassword();
    if (!m_hideOnRequest && !user.isEmpty() && !password.isEmpty()) {
        m_ui->stackedWidget->setCurrentIndex(LoginPage);
        m_ui->loginTabButton->setChecked(true);
    }
    if (!user.isEmpty())
        m_ui->txtUsername->setText(user);
    if (!password.isEmpty())
        m_ui->txtPassword->setText(password);
    m_server = m_account ? m_account->accountServer() : QString();
    if (m_server.isEmpty())
        m_server = m_host.webServerUrl();
    syncServerCombo();
}

QString Login::getName() { return m_ui->txtName->text(); }

QString Login::getUsername() { return m_ui->txtUsername->text(); }

QString Login::getEmail() { return m_ui->txtEmail->text(); }

void Login::setName(const QString &name) { m_ui->txtName->setText(name); }

// An empty code keeps what the field already holds.
void Login::setAccessCode(const QString &code)
{
    if (!code.isEmpty())
        m_ui->txtAccessCode->setText(code);
}

void Login::setEmail(const QString &email) { m_ui->txtEmail->setText(email); }

void Login::SlotLogin()
{
    hideInvalidAccount();
    const QString user = m_ui->txtUsername->text();
    const QString password = m_ui->txtPassword->text();
    if (user.isEmpty() || password.isEmpty())
        return;
    // The entries have to be with the account before validateAccount below, which works from them.
    if (m_account) {
        m_account->setEnteredUserName(user);
        m_account->setEnteredPassword(password);
        m_account->setEnteredServer(m_server);
    }
    Pref::set(QStringLiteral("pref_acctUsername"), user, true, -1, false);
    if (m_account)
        m_account->validateAccount();
    disableInputs();
}

void Login::SlotLogout()
{
    m_ui->btnLogout->hide();
    m_ui->btnLogin->show();
    m_host.actionLogout();
}

// Remembers the code, name, e-mail address and server for the next start, then asks for the guest
// session. The settings are written before the session is asked for, so they are kept whatever
// comes of the join.
void Login::SlotJoinSession()
{
    const QString code = m_ui->txtAccessCode->text();
    // Every press is in the log, also one that asks nothing (no code): a join that never reached
    // the service is told apart from a press that never came.
    KrLog::log(QStringLiteral("Gui: Join pressed: '%1'").arg(KrLog::dialStringForLog(code)), 0);
    if (code.isEmpty())
        return;
    disableInputs();
    if (!m_accessCodes.contains(code))
        m_accessCodes.append(code);
    // With no server known, the join goes out without a user: the account's entries and the fields
    // on the login page are emptied together, so that they agree.
    if (m_server.isEmpty()) {
        if (m_account) {
            m_account->setEnteredUserName(QString());
            m_account->setEnteredPassword(QString());
            m_account->setEnteredServer(QString());
        }
        m_ui->txtUsername->clear();
        m_ui->txtPassword->clear();
    }
    // Commas separate the codes in the one stored text, which setRememberedAccessCodes splits
    // again.
    Kr::setSetting(kAccessCodesKey, m_accessCodes.join(QLatin1Char(',')));
    Kr::setSetting(kLastNameKey, m_ui->txtName->text());
    Kr::setSetting(kLastEmailKey, m_ui->txtEmail->text());
    Kr::setSetting(QStringLiteral("pref_acctServer"), m_server);
    installCompleter();
    if (m_account)
        m_account->startGuestSession(code, m_ui->txtName->text(), m_ui->txtEmail->text());
}

void Login::SlotClearAccount()
{
    if (m_account) {
        m_account->setEnteredUserName(QString());
        m_account->setEnteredPassword(QString());
    }
    // Clearing a filled field raises textChanged, which also hides the invalid-account notice and
    // turns the Login button off.
    m_ui->txtUsername->clear();
    m_ui->txtPassword->clear();
    if (m_account)
        m_account->clearAccount();
    for (const char *key : {"pref_acctUsername", "pref_acctPassword", "mem_last_email_joined", "pref_acctEMail",
                            "pref_acctAlias", "_accountProfiles"})
        Pref::set(QLatin1String(key), QString(), true, -1, false);
    Pref::set(QStringLiteral("_accountProfileCurrent"), -1, true, -1, false);
}

void Login::SlotAudioTuning() { m_host.showAudioTuningWizardDialog(); }

void Login::SlotSupport() { m_host.showSupportDialog(); }

void Login::SlotPref() { m_host.showPreferencesDialog(); }

void Login::SlotPlayTestRecording()
{
    if (m_account)
        m_account->startSession(QLatin1String(TestRecordingAccessCode));
}

void Login::SlotTabButtonToggled(QAbstractButton *button)
{
    QAbstractButton *const tabs[] = {m_ui->loginTabButton, m_ui->joinTabButton, m_ui->testTabButton,
                                     m_ui->configureTabButton};
    for (int page = LoginPage; page <= AutoLoginPage; ++page) {
        if (tabs[page] == button) {
            m_ui->stackedWidget->setCurrentIndex(page);
            return;
        }
    }
}

// On the login page the notice blames the entries and frames both fields in red. Elsewhere those
// fields are out of sight, so it tells of the logout and the server instead.
void Login::showInvalidAccount()
{
    if (m_ui->stackedWidget->currentIndex() == LoginPage) {
        m_ui->lblInvalidAccount->setText(tr("Invalid username or password on\n%1").arg(m_server));
        m_ui->txtUsername->setStyleSheet(kInvalidFieldStyle);
        m_ui->txtPassword->setStyleSheet(kInvalidFieldStyle);
    } else {
        m_ui->lblInvalidAccount->setText(tr("You are logged out, server is set to\n%1").arg(m_server));
    }
    m_ui->lblInvalidAccount->show();
    show();
    raise();
    activateWindow();
}

void Login::hideInvalidAccount()
{
    m_ui->lblInvalidAccount->hide();
    m_ui->txtUsername->setStyleSheet(QString());
    m_ui->txtPassword->setStyleSheet(QString());
}

// The text is that of whichever field changed, so SlotLogin still tests both before it asks the
// service.
void Login::SlotLoginDetailsTextChanged(const QString &text)
{
    hideInvalidAccount();
    m_ui->btnLogin->setEnabled(!text.isEmpty());
}

void Login::SlotCurrentWidgetChanged(int index)
{
    if (index == TestPage) {
        m_ui->btnPlayTestRecording->show();
        m_ui->btnAudioTuningWizard->show();
    } else if (index == LoginPage || index == JoinPage) {
        m_ui->btnPlayTestRecording->hide();
        m_ui->btnAudioTuningWizard->hide();
    }
}

void Login::SlotHideAfterLogin()
{
    m_hideOnRequest = true;
    hide();
}

// Cancelling and confirming an empty text both answer with an empty string, which the callers take
// as no change.
QString Login::askServer(const QString &label)
{
    QInputDialog dialog(this, windowFlags());
    dialog.setWindowTitle(tr("Change Server"));
    dialog.setLabelText(label);
    dialog.setTextValue(m_server);
    dialog.resize(width() - 75, dialog.sizeHint().height());
    const bool accepted = Kr::dialogSeam()->execDialog(&dialog) == QDialog::Accepted;
    return accepted ? dialog.textValue() : QString();
}

// The account must have the new address before it is told to apply it. Without an account the
// address is just held here, for a later sign-in or join.
void Login::applyServer(const QString &server)
{
    m_server = server;
    if (m_account) {
        m_account->setEnteredServer(server);
        m_account->applyEnteredServer();
    }
}

void Login::SlotSetServer()
{
    hideInvalidAccount();
    const QString text = askServer(tr("Server:"));
    m_ui->txtUsername->selectAll();
    m_ui->txtUsername->setFocus();
    // sender() names the object whose signal is running this slot, so the answer is applied for a
    // click on this button and not for a plain call.
    if (!text.isEmpty() && sender() == m_ui->btnServer)
        applyServer(text);
}

void Login::SlotSetServerJoinAMeeting()
{
    const QString text = askServer(tr("Server (Changing your server will log you out):"));
    m_ui->txtAccessCode->selectAll();
    m_ui->txtAccessCode->setFocus();
    // An unchanged address costs no logout. Otherwise the logout comes first, and the account's
    // name and password are read between it and the change of server, to be put back into the
    // fields afterwards.
    if (!text.isEmpty() && text != m_server) {
        m_host.actionLogout();
        const QString user = accountUserName();
        const QString password = accountPassword();
        applyServer(text);
        m_ui->txtUsername->setText(user);
        m_ui->txtPassword->setText(password);
    }
    hideInvalidAccount();
}

// Runs for the user's choice in the box, since syncServerCombo blocks its signals. It stops before
// setAccount, without a known server, and when the entry equals the current address apart from
// upper and lower case. A logout is asked for only when the account is validated.
void Login::SlotServerChanged(int index)
{
    const QString address = m_ui->changeServer->itemData(index).toString();
    if (!m_accountSet || m_server.isEmpty() || address.compare(m_server, Qt::CaseInsensitive) == 0)
        return;
    if (m_account && m_account->isAccountValidated())
        m_host.actionLogout();
    const QString user = accountUserName();
    const QString password = accountPassword();
    applyServer(address);
    m_ui->txtUsername->setText(user);
    m_ui->txtPassword->setText(password);
}

void Login::SlotOfflineMode() { m_host.openInOfflineMode(); }

// SignalClosed goes out before the exit action, so listeners hear of it before the main window
// starts to leave.
void Login::SlotExit()
{
    if (m_hideOnRequest)
        hide();
    emit SignalClosed();
    m_host.actionExit();
}

// A status above zero means that the service answered: the account is then either validated, which
// swaps Login for Logout, or refused. Anything else is treated as no answer and may lead to
// offline mode.
void Login::SlotXpsValidateAccount(int status, int code, const CAccountInfo &info, const QString &)
{
    if (status > 0) {
        if (info.validated) {
            m_host.showVersionTitle();
            m_ui->txtUsername->setText(info.username);
            m_ui->txtPassword->setText(info.password);
            hideInvalidAccount();
            m_ui->btnLogout->show();
            m_ui->btnLogin->hide();
        } else {
            // These two codes bring up the notice; another refusal just returns the Login button.
            if (code == 403 || code == 421)
                showInvalidAccount();
            m_ui->btnLogin->show();
            m_ui->btnLogout->hide();
        }
        return;
    }
    // No answer: a known user works on offline, unless they just logged out or are editing the
    // account in the preferences. A record of an exchange that got no answer names only the
    // server; the user is then the one the service client knows (stored or last validated).
    const QString user = info.username.isEmpty() && code == Xps::RspNoAnswer ? Xps::instance()->account().username
                                                                             : info.username;
    // With "user1" in the field, no answer and an empty name in the record, the service client's
    // "user1" counts and offline mode opens. After markLoggedOut, or with no name known on either
    // side, nothing happens.
    if (!m_ui->txtUsername->text().isEmpty() && !m_loggedOut && !m_host.isPreferencesDialogVisible() && !user.isEmpty())
        m_host.openInOfflineMode();
}

void Login::closeEvent(QCloseEvent *event)
{
    emit SignalClosed();
    QWidget::closeEvent(event);
}

void Login::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // On the login page each showing selects the user name, so typing replaces it at once.
    if (m_ui->stackedWidget->currentIndex() == LoginPage) {
        m_ui->txtUsername->selectAll();
        m_ui->txtUsername->setFocus();
    }
}

} // namespace KR

#include "moc_login.cpp"
