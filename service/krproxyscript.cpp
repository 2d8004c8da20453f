#include "service/krproxyscript.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QHostInfo>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkInterface>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QNetworkReply>
#include <QtQml/QJSEngine>
#include <QtQml/QJSValue>

#include "service/krsocket.h"

#include <memory>

namespace {

// The standard auto-config helpers, written in the script language itself; the three that need
// the resolver call the native functions installed beside them.
const char kHelpers[] = R"JS(
function isPlainHostName(host) { return String(host).indexOf('.') < 0; }
function dnsDomainIs(host, domain) {
    host = String(host); domain = String(domain);
    return host.length >= domain.length && host.substring(host.length - domain.length) == domain;
}
function localHostOrDomainIs(host, hostdom) {
    host = String(host); hostdom = String(hostdom);
    return host == hostdom || (host.indexOf('.') < 0 && hostdom.indexOf(host + '.') == 0);
}
function dnsDomainLevels(host) { return String(host).split('.').length - 1; }
function isResolvable(host) { return dnsResolve(host) !== null; }
function __krIp4(text) {
    var m = /^(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})$/.exec(String(text));
    if (!m) return null;
    var v = 0;
    for (var i = 1; i <= 4; ++i) { var n = Number(m[i]); if (n > 255) return null; v = v * 256 + n; }
    return v;
}
function isInNet(host, pattern, mask) {
    var addr = __krIp4(host);
    if (addr === null) { var r = dnsResolve(host); if (r === null) return false; addr = __krIp4(r); }
    var p = __krIp4(pattern), m = __krIp4(mask);
    if (addr === null || p === null || m === null) return false;
    var a = 0, b = 0, f = 1;
    for (var i = 0; i < 32; ++i) {
        var bit = Math.floor(m / f) % 2;
        if (bit) { a += (Math.floor(addr / f) % 2) * f; b += (Math.floor(p / f) % 2) * f; }
        f *= 2;
    }
    return a == b;
}
function shExpMatch(str, shexp) {
    var re = String(shexp).replace(/[.+^${}()|[\]\\]/g, '\\$&').replace(/\*/g, '.*').replace(/\?/g, '.');
    return new RegExp('^' + re + '$').test(String(str));
}
function __krNow(args) {
    var gmt = args.length > 0 && args[args.length - 1] == 'GMT';
    return { d: new Date(), gmt: gmt, n: gmt ? args.length - 1 : args.length };
}
function weekdayRange() {
    var days = ['SUN', 'MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT'];
    var t = __krNow(arguments);
    var today = t.gmt ? t.d.getUTCDay() : t.d.getDay();
    var w1 = days.indexOf(String(arguments[0])), w2 = t.n > 1 ? days.indexOf(String(arguments[1])) : w1;
    if (w1 < 0 || w2 < 0) return false;
    return w1 <= w2 ? (today >= w1 && today <= w2) : (today >= w1 || today <= w2);
}
function timeRange() {
    var t = __krNow(arguments);
    var h = t.gmt ? t.d.getUTCHours() : t.d.getHours();
    var mi = t.gmt ? t.d.getUTCMinutes() : t.d.getMinutes();
    var s = t.gmt ? t.d.getUTCSeconds() : t.d.getSeconds();
    var a = [];
    for (var i = 0; i < t.n; ++i) a.push(Number(arguments[i]));
    var now, from, to;
    if (a.length == 1) return h == a[0];
    if (a.length == 2) { now = h; from = a[0]; to = a[1]; }
    else if (a.length == 4) { now = h * 60 + mi; from = a[0] * 60 + a[1]; to = a[2] * 60 + a[3]; }
    else if (a.length == 6) { now = h * 3600 + mi * 60 + s; from = a[0] * 3600 + a[1] * 60 + a[2]; to = a[3] * 3600 + a[4] * 60 + a[5]; }
    else return false;
    return from <= to ? (now >= from && now <= to) : (now >= from || now <= to);
}
function dateRange() {
    var months = ['JAN', 'FEB', 'MAR', 'APR', 'MAY', 'JUN', 'JUL', 'AUG', 'SEP', 'OCT', 'NOV', 'DEC'];
    var t = __krNow(arguments);
    var day = t.gmt ? t.d.getUTCDate() : t.d.getDate();
    var mon = t.gmt ? t.d.getUTCMonth() : t.d.getMonth();
    var year = t.gmt ? t.d.getUTCFullYear() : t.d.getFullYear();
    var vals = [];
    for (var i = 0; i < t.n; ++i) {
        var x = arguments[i], mi = months.indexOf(String(x));
        if (mi >= 0) vals.push({ k: 'm', v: mi });
        else if (Number(x) > 31) vals.push({ k: 'y', v: Number(x) });
        else vals.push({ k: 'd', v: Number(x) });
    }
    function key(v, withDay, withMon, withYear) {
        return (withYear ? v.y * 10000 : 0) + (withMon ? v.m * 100 : 0) + (withDay ? v.d : 0);
    }
    if (vals.length == 1) {
        var o = vals[0];
        return o.k == 'd' ? day == o.v : o.k == 'm' ? mon == o.v : year == o.v;
    }
    if (vals.length % 2 != 0) return false;
    var half = vals.length / 2, lo = {}, hi = {}, used = {};
    for (var j = 0; j < half; ++j) { lo[vals[j].k] = vals[j].v; hi[vals[j + half].k] = vals[j + half].v; used[vals[j].k] = true; }
    var now = { d: day, m: mon, y: year };
    var kn = key(now, used.d, used.m, used.y), kl = key(lo, used.d, used.m, used.y), kh = key(hi, used.d, used.m, used.y);
    return kl <= kh ? (kn >= kl && kn <= kh) : (kn >= kl || kn <= kh);
}
)JS";

KrProxyScript::Resolver g_resolver = nullptr;

QString resolveIpv4(const QString &host)
{
    QHostAddress literal;
    if (literal.setAddress(host))
        return literal.protocol() == QAbstractSocket::IPv4Protocol ? literal.toString() : QString();
    if (g_resolver)
        return g_resolver(host);
    const QHostInfo info = QHostInfo::fromName(host);
    for (const QHostAddress &a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a.toString();
    return QString();
}

// The two helpers that need the machine. The script never sees this object: the installer below
// keeps it in a closure and hands the script only plain functions.
class NativeHelpers : public QObject
{
    Q_OBJECT
public:
    // An empty text stands for "cannot be resolved".
    Q_INVOKABLE QString dnsResolve(const QString &host) const { return resolveIpv4(host); }
    Q_INVOKABLE QString myIpAddress() const
    {
        const QString own = resolveIpv4(QHostInfo::localHostName());
        if (!own.isEmpty() && !QHostAddress(own).isLoopback())
            return own;
        for (const QHostAddress &a : QNetworkInterface::allAddresses())
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
                return a.toString();
        return QStringLiteral("127.0.0.1");
    }
};

const char kInstallNatives[] = R"JS(
(function (native) {
    return {
        dnsResolve: function (host) { var a = native.dnsResolve(String(host)); return a === '' ? null : a; },
        myIpAddress: function () { return native.myIpAddress(); }
    };
})
)JS";

// Runs the script's own text in the global scope (an indirect eval) and calls FindProxyForURL,
// catching what either throws, whatever its type: a thrown text must not read as an answer.
const char kRunScript[] = R"JS(
(function (source) {
    try { (0, eval)(source); } catch (e) { return { ok: false, value: String(e) }; }
    return { ok: true };
})
)JS";
const char kCallFind[] = R"JS(
(function (url, host) {
    if (typeof FindProxyForURL !== 'function')
        return { ok: false, value: 'the script has no FindProxyForURL' };
    var answer;
    try { answer = FindProxyForURL(url, host); } catch (e) { return { ok: false, value: String(e) }; }
    return { ok: true, value: answer };
})
)JS";

struct Outcome
{
    bool ok = false;
    QString answer;
    QString error;
    QByteArray bytes;
};

// Shared by the worker that runs a script and the caller that watches the clock: the caller
// interrupts the engine when the time is up (QJSEngine::setInterrupted is safe from any thread);
// the lock keeps the engine from going away meanwhile.
struct Watchdog
{
    QMutex lock;
    QJSEngine *engine = nullptr;
    bool expired = false;
};

// Runs 'work' on a short-lived worker thread and waits for it at most 'waitMs'; then asks
// 'onTimeout' to stop it and waits 'graceMs' more. A worker that still runs (a resolver that
// hangs) is left to finish on its own and then deletes itself.
bool runBounded(const QString &name, std::function<void(Outcome &)> work, int waitMs, Outcome *out,
                const std::function<void()> &onTimeout = {}, int graceMs = 0)
{
    auto outcome = std::make_shared<Outcome>();
    QThread *thread = QThread::create([outcome, work]() { work(*outcome); });
    thread->setObjectName(name);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QElapsedTimer clock;
    clock.start();
    thread->start();
    // The clock decides, not only the wait: a caller that was not scheduled for a while finds the
    // work ended, yet its answer came later than the limit.
    if (!thread->wait(waitMs) || clock.elapsed() > waitMs) {
        // Past the limit the work's answer is not taken, even when it comes in the grace given to
        // the interrupted thread to end: the caller asked for one within the limit.
        if (onTimeout) {
            onTimeout();
            thread->wait(graceMs);
        }
        out->error = QStringLiteral("time limit exceeded");
        return false;
    }
    *out = *outcome;
    return out->ok;
}

bool failed(const QJSValue &value, QString *error)
{
    if (value.isError()) {
        *error = value.toString();
        return true;
    }
    if (!value.property(QStringLiteral("ok")).toBool()) {
        *error = value.property(QStringLiteral("value")).toString();
        return true;
    }
    return false;
}

void runScript(const QString &source, const QString &url, const QString &host, Watchdog &watchdog, Outcome &o)
{
    QJSEngine engine;
    // A child of the engine: the engine's collector leaves objects that have a parent alone.
    auto *natives = new NativeHelpers;
    natives->setParent(&engine);
    {
        QMutexLocker locker(&watchdog.lock);
        // The time ran out before the engine was ready (a busy machine): nothing ran.
        if (watchdog.expired) {
            o.error = QStringLiteral("time limit exceeded");
            return;
        }
        watchdog.engine = &engine;
    }
    QJSValue global = engine.globalObject();
    // Only the language's own objects: drop the engine's extras (printing, collection).
    for (const char *extra : {"print", "gc", "console"})
        global.deleteProperty(QLatin1String(extra));
    const QJSValue installed = engine.evaluate(QString::fromLatin1(kInstallNatives)).call({engine.newQObject(natives)});
    for (const char *name : {"dnsResolve", "myIpAddress"})
        global.setProperty(QLatin1String(name), installed.property(QLatin1String(name)));
    engine.evaluate(QString::fromLatin1(kHelpers));
    const QJSValue run = engine.evaluate(QString::fromLatin1(kRunScript)).call({source});
    QString error;
    if (!failed(run, &error)) {
        const QJSValue found = engine.evaluate(QString::fromLatin1(kCallFind)).call({url, host});
        if (!failed(found, &error)) {
            const QJSValue answer = found.property(QStringLiteral("value"));
            if (answer.isString()) {
                o.answer = answer.toString().left(1023);
                o.ok = true;
            } else {
                error = QStringLiteral("FindProxyForURL did not answer a text");
            }
        }
    }
    QMutexLocker locker(&watchdog.lock);
    watchdog.engine = nullptr;
    if (watchdog.expired) {
        o.ok = false;
        o.answer.clear();
        o.error = QStringLiteral("time limit exceeded");
    } else if (!o.ok) {
        o.error = error;
    }
}

} // namespace

void KrProxyScript::setResolver(Resolver resolver) { g_resolver = resolver; }

bool KrProxyScript::evaluate(const QByteArray &script, const QString &url, const QString &host, QString *answer,
                             QString *error, int timeLimitMs)
{
    const QString source = QString::fromUtf8(script);
    auto watchdog = std::make_shared<Watchdog>();
    auto work = [source, url, host, watchdog](Outcome &o) { runScript(source, url, host, *watchdog, o); };
    const auto interrupt = [watchdog]() {
        QMutexLocker locker(&watchdog->lock);
        watchdog->expired = true;
        if (watchdog->engine)
            watchdog->engine->setInterrupted(true);
    };
    Outcome o;
    const bool ok = runBounded(QStringLiteral("KR Proxy Script Thread"), work, timeLimitMs, &o, interrupt, 2000);
    if (answer)
        *answer = o.answer;
    if (error)
        *error = o.error;
    return ok;
}

bool KrProxyScript::fetch(const QString &scriptUrl, QByteArray *script, QString *error, int timeoutMs)
{
    const QUrl url(scriptUrl);
    if (url.isLocalFile()) {
        QFile file(url.toLocalFile());
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = file.errorString();
            return false;
        }
        if (file.size() > MaxScriptSize) {
            if (error)
                *error = QStringLiteral("script too large");
            return false;
        }
        if (script)
            *script = file.readAll();
        return true;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        if (error)
            *error = QStringLiteral("unsupported script location");
        return false;
    }
    // The script decides where every connection goes: it is fetched with the same TLS settings as
    // any of them (taken here, as the settings store belongs to this thread).
    const QSslConfiguration tls = KrSocket::tlsConfiguration();
    auto work = [url, timeoutMs, tls](Outcome &o) {
        QNetworkAccessManager manager;
        manager.setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest request(url);
        request.setSslConfiguration(tls);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply *reply = manager.get(request);
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 got, qint64) {
            if (got > MaxScriptSize)
                reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        timer.start(timeoutMs);
        loop.exec();
        if (reply->error() != QNetworkReply::NoError) {
            o.error = reply->errorString();
        } else {
            o.bytes = reply->read(MaxScriptSize + 1);
            if (o.bytes.size() > MaxScriptSize)
                o.error = QStringLiteral("script too large");
            else
                o.ok = true;
        }
        delete reply;
    };
    Outcome o;
    const bool ok = runBounded(QStringLiteral("KR Proxy Script Download Thread"), work, timeoutMs + 2000, &o);
    if (script)
        *script = o.bytes;
    if (error)
        *error = o.error;
    return ok;
}

#include "krproxyscript.moc"
