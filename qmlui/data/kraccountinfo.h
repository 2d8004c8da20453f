#pragma once
// KrAccountInfo: the scene's facade of the signed-in account. Keeps a copy of the web-service
// client's account record, takes the user's entries from the login window, validates them through
// the preferences dialog and tells whether the account is validated and may use the whiteboard.
// The password can be written but never read back: reading it gives an empty text.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/QQmlParserStatus>

#include "service/caccountinfo.h"

namespace KR {

class KrScene;

class KrAccountInfo : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString userName READ userName WRITE setUserName)
    Q_PROPERTY(QString password READ password WRITE setPassword)
    Q_PROPERTY(QString authServer READ authServer WRITE setAuthServer)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName)
    Q_PROPERTY(bool isValidated READ isValidated)
    Q_PROPERTY(bool canWb READ canWb WRITE setCanWb NOTIFY canWbChanged)
public:
    // Made by a QML engine: it joins the engine's scene when the engine begins it.
    explicit KrAccountInfo(QObject *parent = nullptr);
    // Made in code, in the given scene.
    explicit KrAccountInfo(KrScene *scene, QObject *parent = nullptr);

    void classBegin() override;
    void componentComplete() override {}

    QString userName() const { return m_account.username; }
    QString password() const { return QString(); }
    void setPassword(const QString &password) { m_enteredPassword = password; }
    QString authServer() const { return m_account.server; }
    void setAuthServer(const QString &server) { m_enteredServer = server; }
    QString displayName() const { return m_account.alias; }
    void setDisplayName(const QString &name);
    void setCanWb(bool allowed);
    // The login window hands the entered server to the preferences dialog.
    void applyAuthServer();
    const CAccountInfo &account() const { return m_account; }

signals:
    void infoUpdatedBeforeValidate();
    void clearInfo();
    void validateFail();
    void validateSuccess();
    void canWbChanged();

public slots:
    void setUserName(const QString &name) { m_enteredUserName = name; }
    void validateAccount();
    void clearAccount();
    void logout();
    void showJoinMeeting();
    bool isTQAccount();
    bool isHVKAccount();
    QString installedUserType();
    bool isHostAccount() { return m_account.isHost; }
    bool isKrEmployee() { return m_account.ge; }
    bool isValidated() const { return m_validated; }
    bool canWb() const;
    void setCanWhiteboard(bool allowed);
    void SlotInfoLoadedBeforeValidation();
    void SlotValidateSuccess();
    void SlotValidateFailed();
    void SlotProfileSwitchValidateFail();

private:
    // Joins the scene: its announcements and the main window's parts it follows.
    void start(KrScene *scene);
    CAccountInfo serviceAccount() const;
    bool skinAllowsWhiteboard() const;

    CAccountInfo m_account;
    bool m_wbRight = false;
    bool m_validated = false;
    QString m_enteredUserName;
    QString m_enteredPassword;
    QString m_enteredServer;
    QPointer<KrScene> m_scene;
};

} // namespace KR
