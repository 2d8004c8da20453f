/*
 * Chooses the brand in force and keeps the table it is chosen from. instance builds the one object
 * on first use; its constructor fills the table and calls setSkin with the key that currentSkin
 * reads from the settings. Later setSkin calls switch the brand and emit SignalNewSkin only when
 * the key really changes. The mode names are read from the settings on each call.
 */
#include "app/core/skin.h"
#include "app/core/kr.h"

namespace {

Skin *g_skin = nullptr;

const char kDefaultKey[] = "tq";

SkinInfo row(const char *display, const QString &host, std::array<bool, 11> flags)
{
    SkinInfo info;
    info.productName = QStringLiteral("TQ5");
    info.displayName = QString::fromLatin1(display);
    info.webHost = host;
    info.flags = flags;
    return info;
}

QString skinSetting(const char *key)
{
    const QString v = Kr::settingString(QString::fromLatin1(key), QString::fromLatin1(kDefaultKey), false);
    return v.trimmed().isEmpty() ? QString::fromLatin1(kDefaultKey) : v;
}

} // namespace

Skin *Skin::instance()
{
    if (!g_skin)
        g_skin = new Skin;
    return g_skin;
}

Skin *Skin::existing() { return g_skin; }

void Skin::deleteInstance()
{
    delete g_skin;
    g_skin = nullptr;
}

QString Skin::serviceWebHost() { return QStringLiteral("www.dunmere.com"); }

Skin::Skin()
{
    const SkinInfo tq = row("TQ5", serviceWebHost(), { 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0 });
    m_table.insert(QString(), tq);
    m_table.insert(QStringLiteral("tq"), tq);
    m_table.insert(QStringLiteral("hvk"), row("HVK", QStringLiteral("learn.hvk.dunmere.com"), { 0, 0, 1, 1, 0, 1, 1, 0, 0, 1, 0 }));
    m_table.insert(QStringLiteral("pella"),
                   row("Pellacrest", QStringLiteral("pellacrest.dunmere.com"), { 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0 }));
    // Runs before g_skin is set and before a listener can connect, so nothing reached from here
    // may call instance, and a new listener must read current for the starting brand.
    setSkin(currentSkin());
}

Skin::~Skin()
{
    if (g_skin == this)
        g_skin = nullptr;
}

QString Skin::installSkin() { return skinSetting("file__skin"); }

QString Skin::accountSkin() { return skinSetting("pref_acctSkin"); }

QString Skin::currentSkin()
{
    if (Kr::scrambledSettingString(QStringLiteral("pref_acctUsername"), QString()).isEmpty())
        return installSkin();
    return accountSkin();
}

void Skin::setSkin(const QString &key)
{
    QString k = key.toLower().trimmed();
    // An unknown key falls back to the default, so the default key must stay in the table.
    if (k.isEmpty() || !m_table.contains(k))
        k = QString::fromLatin1(kDefaultKey);
    if (k == m_currentKey && m_applied)
        return;
    m_applied = true;
    m_currentKey = k;
    m_current = m_table.value(k);
    emit SignalNewSkin();
}

QString Skin::brandName(const QString &key) const
{
    // The key is looked up as given, not lowered or trimmed as in setSkin; an unknown key is
    // returned as its own name.
    const auto it = m_table.constFind(key);
    return it == m_table.constEnd() ? key : it->displayName;
}

bool Skin::isHostInstall() { return Kr::settingBool(QStringLiteral("file__host"), false, false); }

QString Skin::installModeName() { return isHostInstall() ? tr("Host") : tr("Guest"); }

QString Skin::accountModeName()
{
    return Kr::settingBool(QStringLiteral("pref_acctHost"), false, false) ? tr("Host") : tr("Guest");
}

#include "moc_skin.cpp"
