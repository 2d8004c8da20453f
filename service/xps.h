#pragma once
// Xps: the process-wide client of the service's web API.

#include <QtCore/QObject>
#include <QtCore/QString>

#include "service/caccountinfo.h"

class XpsHost;

class Xps : public QObject
{
    Q_OBJECT
public:
    static Xps *instance();
    // The provider of what later subsystems know; never null (a default one answers from the settings).
    static XpsHost *host();
    static void setHost(XpsHost *host);
    ~Xps() override;

    bool isAccountSet() const;
    void reloadAccount();
    QString getDisplayName(const QString &name);
    QString setAccountEmail(const QString &text);
    const CAccountInfo &account() const { return m_account; }

private:
    Xps();

    CAccountInfo m_account;
    QString m_lastUserInfo;
};
