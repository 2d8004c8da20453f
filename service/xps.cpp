#include "service/xps.h"

#include "service/xpshost.h"

static XpsHost *s_host = nullptr;

XpsHost *Xps::host()
{
    static XpsHost defaultHost;
    return s_host ? s_host : &defaultHost;
}

void Xps::setHost(XpsHost *host)
{
    s_host = host;
}

static Xps *s_instance = nullptr;

Xps *Xps::instance()
{
    if (!s_instance)
        s_instance = new Xps;
    return s_instance;
}

Xps::Xps()
{
    m_account.loadFromSettings();
}

Xps::~Xps()
{
    if (s_instance == this)
        s_instance = nullptr;
}

bool Xps::isAccountSet() const
{
    return !m_account.username.isEmpty();
}

void Xps::reloadAccount()
{
    m_account.loadFromSettings();
    m_lastUserInfo.clear();
}

QString Xps::getDisplayName(const QString &name)
{
    if (m_account.fixedAlias.trimmed().isEmpty()) {
        const QString trimmed = name.trimmed();
        m_account.alias = trimmed.isEmpty() ? QStringLiteral("Guest") : trimmed;
    }
    return m_account.alias;
}

QString Xps::setAccountEmail(const QString &text)
{
    if (m_account.email.trimmed().isEmpty())
        m_account.email = text.trimmed();
    return m_account.email;
}
