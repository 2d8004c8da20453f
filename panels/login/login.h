#pragma once
// KR::Login: the small start window. A user signs in with an account of the service, joins a
// meeting or plays a recording as a guest with an access code, tests the audio set-up, or reads
// how the learning platform signs in automatically. The window never talks to the web service:
// it hands the entries to the account and session it is given (ILoginAccountHost: the scene's
// account and session facades), and shows the outcome of the web-service client's validation
// answer. What it asks of the main window and the preferences goes through ILoginHost.
// The main window creates one at start-up, without a parent, and keeps it for the program's life.
//
// Threads: GUI thread only.

#include <QtCore/QStringList>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QWidget>

#include <memory>

#include "service/caccountinfo.h"

class ILoginAccountHost;
class ILoginHost;
class QAbstractButton;
class QCompleter;

namespace Ui {
class LoginForm;
}

namespace KR {

class Login : public QWidget
{
    Q_OBJECT
public:
    // The access code of the service's instructions recording (the test page's play button).
    static constexpr const char *TestRecordingAccessCode = "10000001";
    // The two web servers the join page offers, in this order.
    static QString serviceServerUrl();
    static QString learningPlatformServerUrl();

    explicit Login(ILoginHost &host, QWidget *parent = nullptr);
    ~Login() override;

    // The account and session the window signs in and joins; none until the scene is set up.
    void setAccount(ILoginAccountHost *account);
    void setAutoLoginAvailable(bool available);
    void showAutoLoginPage(bool show);
    void showLoginButton();
    void markLoggedOut();
    void showLoginPage();
    void showJoinMeetingPage();
    void disableInputs();
    void enableInputs();
    void hideAfterLoginIfRequested();
    void retranslate();
    void setRememberedAccessCodes(const QVariant &value);

    QStringList rememberedAccessCodes() const { return m_accessCodes; }
    QString server() const { return m_server; }
    bool isHideOnRequest() const { return m_hideOnRequest; }

signals:
    void SignalClosed();

public slots:
    void ValidateSuccess();
    void ClearInfo();
    void ValidateFail();
    void UpdateAccountInfo();
    QString getName();
    QString getUsername();
    QString getEmail();
    void setName(const QString &name);
    // The join page's access code (a join to try again).
    void setAccessCode(const QString &code);
    void setEmail(const QString &email);
    void SlotLogin();
    void SlotLogout();
    void SlotJoinSession();
    void SlotClearAccount();
    void SlotAudioTuning();
    void SlotSupport();
    void SlotPref();
    void SlotPlayTestRecording();
    void SlotTabButtonToggled(QAbstractButton *button);
    void showInvalidAccount();
    void hideInvalidAccount();
    void SlotLoginDetailsTextChanged(const QString &text);
    void SlotCurrentWidgetChanged(int index);
    void SlotHideAfterLogin();
    void SlotSetServer();
    void SlotSetServerJoinAMeeting();
    void SlotServerChanged(int index);
    void SlotOfflineMode();
    void SlotExit();
    void SlotXpsValidateAccount(int status, int code, const CAccountInfo &info, const QString &context);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void syncServerCombo();
    void layoutTabButtons(int height);
    // The window's size is fixed: a text longer than its place in the user's language (a heading,
    // a button, a tab) is set smaller, and a tab's words wrapped anew, until it fits.
    void fitTexts();
    void fitTabButtons();
    void installCompleter();
    // Runs the server question; the entered text, or nothing when it was not accepted.
    QString askServer(const QString &label);
    // The server becomes the window's, the entered one of the account and the preferences' web server.
    void applyServer(const QString &server);
    bool compact() const { return m_scale > 1.1; }
    QString accountUserName() const;
    QString accountPassword() const;

    std::unique_ptr<Ui::LoginForm> m_ui;
    QCompleter *m_completer = nullptr;
    ILoginAccountHost *m_account = nullptr;
    QStringList m_accessCodes;
    QString m_server;
    QButtonGroup m_tabButtons;
    bool m_hideOnRequest = false;
    bool m_loggedOut = false;
    bool m_accountSet = false;
    ILoginHost &m_host;
    double m_scale = 1.0;
    int m_tabHeight = 0; // the tab buttons' height once laid out
    int m_tabFontSize = 10; // the tab buttons' font size (points) as designed
};

} // namespace KR
