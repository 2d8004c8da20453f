#include "service/krproxylist.h"

#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRecursiveMutex>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>

#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "app/core/krlog.h"
#include "service/krproxyinfo.h"
#include "service/krproxyscript.h"

namespace {

struct ProxyState
{
    QRecursiveMutex lock;
    QList<KrProxyInfo *> candidates;
    KrProxyInfo *specificHttp = nullptr;
    KrProxyInfo *specificHttps = nullptr;
    int mode = 0;
    int previousMode = 0;
    int rotation[2] = {-1, -1};
    QString credentialsRequestedBy;
};

ProxyState &state()
{
    static ProxyState s;
    return s;
}

KrProxyInfo *defaultEntry()
{
    static KrProxyInfo *entry = new KrProxyInfo();
    return entry;
}

KrProxyList *g_instance = nullptr;

KrProxyInfo *rotate(ProxyState &s, bool https)
{
    int &index = s.rotation[https ? 1 : 0];
    const int count = s.candidates.size();
    if (count == 0)
        return defaultEntry();
    ++index;
    if (index < 0 || index >= count)
        index = 0;
    for (int n = 0; n < count; ++n) {
        KrProxyInfo *entry = s.candidates.at(index);
        if (entry->isHttps() == https)
            return entry;
        index = (index + 1) % count;
    }
    // No candidate of this kind: the index must not rest on one of the other kind, or the next
    // connection would take that one.
    index = -1;
    return defaultEntry();
}

void writeEntry(const KrProxyInfo *entry, const QString &suffix)
{
    int type = 0;
    QString host, user, password;
    quint16 port = 0;
    entry->fields(&type, &host, &port, &user, &password);
    Kr::setSetting(QStringLiteral("proxyType") + suffix, type);
    Kr::setSetting(QStringLiteral("proxyAddress") + suffix, host);
    Kr::setSetting(QStringLiteral("proxyPort") + suffix, int(port));
    Kr::setSetting(QStringLiteral("proxyIsHttps") + suffix, entry->isHttps());
    Kr::setScrambledSetting(QStringLiteral("proxyUsername") + suffix, user);
    Kr::setScrambledSetting(QStringLiteral("proxyPassword") + suffix, password);
}

KrProxyInfo *readEntry(const QString &suffix)
{
    const int type = Kr::settingInt(QStringLiteral("proxyType") + suffix, 0);
    const QString host = Kr::settingString(QStringLiteral("proxyAddress") + suffix);
    const int port = quint16(Kr::settingInt(QStringLiteral("proxyPort") + suffix, -1));
    const bool https = Kr::settingBool(QStringLiteral("proxyIsHttps") + suffix, false);
    const QString user = Kr::scrambledSettingString(QStringLiteral("proxyUsername") + suffix);
    const QString password = Kr::scrambledSettingString(QStringLiteral("proxyPassword") + suffix);
    return new KrProxyInfo(type, host, port, https, user, password);
}

// A proxy list in the form of the desktop's settings: "host:port;host:port" or
// "http=host:port;https=host:port", with 'separator' between the entries.
void addProxyText(const QString &text, const QString &separator)
{
    const QStringList parts = text.trimmed().toLower().split(separator, Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            if (!part.startsWith(QLatin1String("http")))
                continue;
            const bool https = part.startsWith(QLatin1String("https"));
            const QStringList pieces = part.mid(eq + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
            for (const QString &piece : pieces)
                KrProxyList::addCandidate(new KrProxyInfo(KrProxyInfo::Http, piece.trimmed(), https));
            KrProxyList::addCandidate(new KrProxyInfo(KrProxyInfo::Direct, QString(), https));
        } else {
            const QStringList pieces = part.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            for (const QString &piece : pieces) {
                KrProxyList::addCandidate(new KrProxyInfo(KrProxyInfo::Http, piece.trimmed(), false));
                KrProxyList::addCandidate(new KrProxyInfo(KrProxyInfo::Http, piece.trimmed(), true));
            }
            KrProxyList::addCandidate(new KrProxyInfo(KrProxyInfo::Direct, QString(), false));
            KrProxyList::addCandidate(new KrProxyInfo(KrProxyInfo::Direct, QString(), true));
        }
    }
}

// A script location may carry a user and password; the log shows it without the password.
QString shownLocation(const QString &scriptUrl)
{
    const QUrl url(scriptUrl);
    return url.password().isEmpty() ? scriptUrl : url.toString(QUrl::RemovePassword);
}

void logFailure(const QString &step, const QString &detail)
{
    KrLog::log(QStringLiteral("Proxy: %1 return code %2").arg(step, detail), 0);
}

// Runs the auto-config script at 'scriptUrl' for host H and one kind; adds what it answers.
long evaluateScript(const QString &scriptUrl, const QString &host, bool https)
{
    if (scriptUrl.isEmpty() || host.isEmpty())
        return KR_S_FALSE;
    KrLog::log(QStringLiteral("Proxy: PAC Script Location = '%1'").arg(shownLocation(scriptUrl)), 0);
    QByteArray script;
    QString error;
    if (!KrProxyScript::fetch(scriptUrl, &script, &error) && !KrProxyScript::fetch(scriptUrl, &script, &error)) {
        // The network error names the location it failed on.
        const QUrl url(scriptUrl);
        if (!url.password().isEmpty())
            error.replace(url.toString(), shownLocation(scriptUrl)).replace(url.password(), QStringLiteral("***"));
        logFailure(QStringLiteral("ScriptDownload"), error);
        return KR_E_FAIL;
    }
    const QString url = (https ? QStringLiteral("https://") : QStringLiteral("http://")) + host;
    QString answer;
    if (!KrProxyScript::evaluate(script, url, host, &answer, &error)) {
        logFailure(QStringLiteral("FindProxyForURL"), error);
        return KR_E_FAIL;
    }
    KrLog::log(QStringLiteral("Proxy: PAC Script Response = '%1'").arg(answer), 0);
    KrProxyList::addScriptAnswer(answer, https);
    return KR_S_OK;
}

// "http://user:pass@host:port/" (or "host:port") from an environment variable, as "host:port".
QString proxyFromEnvironment(const char *lower, const char *upper)
{
    QByteArray value = qgetenv(lower);
    if (value.isEmpty())
        value = qgetenv(upper);
    if (value.isEmpty())
        return QString();
    QString text = QString::fromLocal8Bit(value).trimmed();
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("http://"));
    const QUrl url(text);
    if (!url.isValid() || url.host().isEmpty())
        return QString();
    return url.port() > 0 ? url.host() + QLatin1Char(':') + QString::number(url.port()) : url.host();
}

// The desktop's proxy settings: GNOME (gsettings) or KDE (kioslaverc).
struct DesktopProxy
{
    bool found = false;
    bool autoDetect = false;
    QString scriptUrl;
    QString manual; // "http=host:port https=host:port"
};

QString gsettingsValue(const QString &program, const QString &schema, const QString &key)
{
    QProcess p;
    p.start(program, {QStringLiteral("get"), schema, key});
    if (!p.waitForFinished(2000) || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished(500);
        return QString();
    }
    QString v = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    if (v.size() >= 2 && v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))
        v = v.mid(1, v.size() - 2);
    return v;
}

DesktopProxy desktopProxy()
{
    DesktopProxy d;
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (!gsettings.isEmpty()) {
        const QString mode = gsettingsValue(gsettings, QStringLiteral("org.gnome.system.proxy"), QStringLiteral("mode"));
        if (mode == QLatin1String("auto")) {
            d.found = true;
            d.scriptUrl = gsettingsValue(gsettings, QStringLiteral("org.gnome.system.proxy"), QStringLiteral("autoconfig-url"));
            d.autoDetect = d.scriptUrl.isEmpty();
            return d;
        }
        if (mode == QLatin1String("manual")) {
            d.found = true;
            QStringList parts;
            for (const char *kind : {"http", "https"}) {
                const QString schema = QStringLiteral("org.gnome.system.proxy.") + QLatin1String(kind);
                const QString host = gsettingsValue(gsettings, schema, QStringLiteral("host"));
                const QString port = gsettingsValue(gsettings, schema, QStringLiteral("port"));
                if (!host.isEmpty())
                    parts << QLatin1String(kind) + QLatin1Char('=') + host + QLatin1Char(':') + port;
            }
            d.manual = parts.join(QLatin1Char(' '));
            return d;
        }
    }
    const QString kde = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("kioslaverc"));
    if (!kde.isEmpty()) {
        QSettings rc(kde, QSettings::IniFormat);
        rc.beginGroup(QStringLiteral("Proxy Settings"));
        const int type = rc.value(QStringLiteral("ProxyType"), 0).toInt();
        if (type == 1) {
            d.found = true;
            QStringList parts;
            for (const char *kind : {"http", "https"}) {
                // "http://host port" or "host:port"
                QString v = rc.value(QLatin1String(kind) + QStringLiteral("Proxy")).toString().trimmed();
                v.remove(QRegularExpression(QStringLiteral("^[a-z]+://")));
                v.replace(QLatin1Char(' '), QLatin1Char(':'));
                if (!v.isEmpty())
                    parts << QLatin1String(kind) + QLatin1Char('=') + v;
            }
            d.manual = parts.join(QLatin1Char(' '));
        } else if (type == 2) {
            d.found = true;
            d.scriptUrl = rc.value(QStringLiteral("Proxy Config Script")).toString();
        } else if (type == 3) {
            d.found = true;
            d.autoDetect = true;
        }
    }
    return d;
}

void detectForKind(const QString &host, bool https)
{
    QString report = QStringLiteral("Proxy: Detecting Proxy for URL 'http%1://%2'").arg(https ? QStringLiteral("s") : QString(), host);
    const QString sep = QStringLiteral("\n\t");

    // A script location set for this client alone (tests, diagnostics) comes before the desktop's.
    const QString ownScript = Kr::settingString(QStringLiteral("custom_proxyAutoConfigUrl"));
    const DesktopProxy desktop = desktopProxy();
    report += sep + QStringLiteral("Auto-Detect = ") + (desktop.autoDetect ? QStringLiteral("true") : QStringLiteral("false"));
    const QString scriptUrl = ownScript.isEmpty() ? desktop.scriptUrl : ownScript;
    if (!scriptUrl.isEmpty()) {
        report += sep + QStringLiteral("Auto-URL = ") + shownLocation(scriptUrl);
        evaluateScript(scriptUrl, host, https);
    }
    if (!desktop.manual.isEmpty()) {
        report += sep + QStringLiteral("Manual Address = ") + desktop.manual;
        addProxyText(desktop.manual, QStringLiteral(" "));
    }
    // The environment of the process, as a program started from a shell sees it.
    const QString envHttp = proxyFromEnvironment("http_proxy", "HTTP_PROXY");
    const QString envHttps = proxyFromEnvironment("https_proxy", "HTTPS_PROXY");
    QStringList env;
    if (!envHttp.isEmpty())
        env << QStringLiteral("http=") + envHttp;
    if (!envHttps.isEmpty())
        env << QStringLiteral("https=") + envHttps;
    if (!env.isEmpty()) {
        report += sep + QStringLiteral("Environment = ") + env.join(QLatin1Char(' '));
        addProxyText(env.join(QLatin1Char(' ')), QStringLiteral(" "));
    }
    const QString bypass = QString::fromLocal8Bit(qgetenv("no_proxy").isEmpty() ? qgetenv("NO_PROXY") : qgetenv("no_proxy"));
    if (!bypass.isEmpty())
        report += sep + QStringLiteral("Bypass = ") + bypass;
    // Network auto-discovery is not done: DHCP is not asked, and a "wpad" host found by name is
    // not trusted to hand out a script.
    if (desktop.autoDetect)
        report += sep + QStringLiteral("Auto-Detect is not offered; configure a script location instead");
    KrLog::log(report, 0);
}

} // namespace

KrProxyList *KrProxyList::instance()
{
    if (!g_instance)
        g_instance = new KrProxyList();
    return g_instance;
}

KrProxyList::KrProxyList(QObject *parent) : QObject(parent) {}

KrProxyList::~KrProxyList()
{
    clear();
    if (g_instance == this)
        g_instance = nullptr;
}

long KrProxyList::proxyMode(int *mode)
{
    ProxyState &s = state();
    QMutexLocker locker(&s.lock);
    if (mode)
        *mode = s.mode;
    return KR_S_OK;
}

long KrProxyList::specificProxy(bool https, KrProxyInfo **out)
{
    if (!out)
        return KR_E_POINTER;
    ProxyState &s = state();
    QMutexLocker locker(&s.lock);
    *out = https ? s.specificHttps : s.specificHttp;
    return *out ? KR_S_OK : KR_E_FAIL;
}

long KrProxyList::proxyFor(bool https, KrProxyInfo **out)
{
    if (!out)
        return KR_E_POINTER;
    ProxyState &s = state();
    QMutexLocker locker(&s.lock);
    KrProxyInfo *result = nullptr;
    if (s.mode == 1) {
        const int index = s.rotation[https ? 1 : 0];
        if (index >= 0 && index < s.candidates.size())
            result = s.candidates.at(index);
        else
            result = rotate(s, https);
    } else if (s.mode == 2) {
        result = https ? s.specificHttps : s.specificHttp;
    } else {
        result = defaultEntry();
    }
    *out = result;
    return result ? KR_S_OK : KR_E_FAIL;
}

long KrProxyList::nextProxyFor(bool https, KrProxyInfo **out)
{
    if (!out)
        return KR_E_POINTER;
    ProxyState &s = state();
    QMutexLocker locker(&s.lock);
    KrProxyInfo *result = nullptr;
    if (s.mode == 1)
        result = rotate(s, https);
    else if (s.mode == 2)
        result = https ? s.specificHttps : s.specificHttp;
    if (!result)
        result = defaultEntry();
    *out = result;
    return KR_S_OK;
}

long KrProxyList::findByKey(const QString &key, KrProxyInfo **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    if (key.isEmpty())
        return KR_E_FAIL;
    ProxyState &s = state();
    QMutexLocker locker(&s.lock);
    for (KrProxyInfo *entry : qAsConst(s.candidates)) {
        if (entry->key() == key) {
            *out = entry;
            return KR_S_OK;
        }
    }
    for (KrProxyInfo *entry : {s.specificHttp, s.specificHttps, defaultEntry()}) {
        if (entry && entry->key() == key) {
            *out = entry;
            return KR_S_OK;
        }
    }
    return KR_E_FAIL;
}

long KrProxyList::addCandidate(KrProxyInfo *entry)
{
    if (!entry)
        return KR_E_POINTER;
    const QString key = entry->key();
    if (key.isEmpty())
        return KR_S_FALSE;
    ProxyState &s = state();
    QMutexLocker locker(&s.lock);
    for (KrProxyInfo *listed : qAsConst(s.candidates)) {
        if (listed->key() == key) {
            if (entry != defaultEntry())
                delete entry;
            return KR_S_FALSE;
        }
    }
    s.candidates.append(entry);
    KrLog::log(QStringLiteral("Proxy: %1: '%2' [%3]")
                       .arg(s.candidates.size())
                       .arg(entry->logKey())
                       .arg(quintptr(entry), 0, 16),
                   0);
    return KR_S_OK;
}

long KrProxyList::setSpecific(int mode, const QString &httpHost, int httpPort, const QString &httpsHost, int httpsPort)
{
    ProxyState &s = state();
    QMutexLocker locker(&s.lock);
    if (!s.specificHttp)
        s.specificHttp = new KrProxyInfo(KrProxyInfo::Http, QString(), false);
    if (!s.specificHttps)
        s.specificHttps = new KrProxyInfo(KrProxyInfo::Http, QString(), true);
    s.previousMode = s.mode;
    s.mode = mode;
    s.specificHttp->setPending(httpHost, httpPort);
    s.specificHttps->setPending(httpsHost, httpsPort);
    return KR_S_OK;
}

long KrProxyList::accept(bool accept)
{
    {
        ProxyState &s = state();
        QMutexLocker locker(&s.lock);
        if (!s.specificHttp || !s.specificHttps)
            return KR_E_UNEXPECTED;
        if (!accept) {
            s.mode = s.previousMode;
            s.previousMode = 0;
        }
        s.specificHttp->commitPending(accept);
        s.specificHttps->commitPending(accept);
    }
    emit instance()->SignalNetworkProxyUpdated();
    return KR_S_OK;
}

long KrProxyList::save()
{
    ProxyState &s = state();
    QMutexLocker locker(&s.lock);
    if (!s.specificHttp || !s.specificHttps)
        return KR_E_FAIL;
    Kr::setSetting(QStringLiteral("proxy_count"), s.candidates.size());
    for (int i = 0; i < s.candidates.size(); ++i)
        writeEntry(s.candidates.at(i), QString::number(i));
    writeEntry(s.specificHttp, QStringLiteral("Http"));
    writeEntry(s.specificHttps, QStringLiteral("Https"));
    return KR_S_OK;
}

long KrProxyList::load(int mode)
{
    ProxyState &s = state();
    QMutexLocker locker(&s.lock);
    if (s.specificHttp != defaultEntry())
        delete s.specificHttp;
    if (s.specificHttps != defaultEntry())
        delete s.specificHttps;
    s.specificHttp = readEntry(QStringLiteral("Http"));
    s.specificHttps = readEntry(QStringLiteral("Https"));
    s.mode = mode;
    const int count = qBound(0, Kr::settingInt(QStringLiteral("proxy_count"), 0), 1000);
    for (int i = 0; i < count; ++i)
        s.candidates.append(readEntry(QString::number(i)));
    return KR_S_OK;
}

long KrProxyList::connectListener(std::nullptr_t) { return KR_E_INVALIDARG; }

long KrProxyList::announceUpdate()
{
    emit instance()->SignalNetworkProxyUpdated();
    return KR_S_OK;
}

void KrProxyList::addScriptAnswer(const QString &answer, bool https)
{
    bool direct = false;
    const QStringList parts = answer.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &raw : parts) {
        const QString part = raw.trimmed();
        if (part.startsWith(QLatin1String("DIRECT"), Qt::CaseInsensitive)) {
            direct = true;
            addCandidate(new KrProxyInfo(KrProxyInfo::Direct, QString(), https));
        } else if (part.startsWith(QLatin1String("PROXY"), Qt::CaseInsensitive)) {
            addCandidate(new KrProxyInfo(KrProxyInfo::Http, part.mid(5).trimmed(), https));
        } else if (part.startsWith(QLatin1String("SOCKS"), Qt::CaseInsensitive)) {
            addCandidate(new KrProxyInfo(KrProxyInfo::Socks5, part.mid(5).trimmed(), https));
        }
    }
    if (!direct)
        addCandidate(new KrProxyInfo(KrProxyInfo::Direct, QString(), https));
}

long KrProxyList::detectProxies(const QString &host)
{
    ProxyState &s = state();
    QMutexLocker locker(&s.lock);
    detectForKind(host, false);
    detectForKind(host, true);
    return KR_S_OK;
}

void KrProxyList::clear()
{
    ProxyState &s = state();
    QMutexLocker locker(&s.lock);
    for (KrProxyInfo *entry : qAsConst(s.candidates))
        if (entry != defaultEntry())
            delete entry;
    s.candidates.clear();
    for (KrProxyInfo **entry : {&s.specificHttp, &s.specificHttps}) {
        if (*entry != defaultEntry())
            delete *entry;
        *entry = nullptr;
    }
    s.mode = s.previousMode = 0;
    s.rotation[0] = s.rotation[1] = -1;
    s.credentialsRequestedBy.clear();
}

int KrProxyList::candidateCount()
{
    ProxyState &s = state();
    QMutexLocker locker(&s.lock);
    return s.candidates.size();
}

KrProxyInfo *KrProxyList::candidate(int index)
{
    ProxyState &s = state();
    QMutexLocker locker(&s.lock);
    return index >= 0 && index < s.candidates.size() ? s.candidates.at(index) : nullptr;
}

void KrProxyList::noteCredentialsRequested(const QString &address)
{
    ProxyState &s = state();
    QMutexLocker locker(&s.lock);
    s.credentialsRequestedBy = address;
}

QString KrProxyList::credentialsRequestedBy()
{
    ProxyState &s = state();
    QMutexLocker locker(&s.lock);
    return s.credentialsRequestedBy;
}

void KrProxyList::SlotPromptHasNewCredentials(const QString &user, const QString &password)
{
    ProxyState &s = state();
    QMutexLocker locker(&s.lock);
    const QString address = s.credentialsRequestedBy;
    if (address.isEmpty())
        return;
    KrProxyInfo::rememberCredentials(address, user, password);
    for (KrProxyInfo *entry : qAsConst(s.candidates))
        entry->setCredentialsFor(address, user, password);
    for (KrProxyInfo *entry : {s.specificHttp, s.specificHttps})
        if (entry)
            entry->setCredentialsFor(address, user, password);
}

#include "moc_krproxylist.cpp"
