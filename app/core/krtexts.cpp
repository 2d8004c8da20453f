// Kr: short texts for log lines and the user, and URL helpers.

#include "app/core/kr.h"

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtGui/QTextDocument>

namespace {

const char kClientVersion[] = "5.0.62.20";

// Both are empty until setServiceUrlProviders() runs; serviceUrl() uses an empty text in place of
// a missing one.
std::function<QString()> g_baseUrl;
std::function<QString()> g_userName;

} // namespace

QString Kr::boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString Kr::rectText(const QRect &r)
{
    // QRect's right and bottom are the last pixels inside: a 100 by 50 rectangle at 0, 0 gives
    // "[0, 0] to [99, 49]".
    return QStringLiteral("[%1, %2] to [%3, %4]").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

QString Kr::rectGeometryText(const QRect &r)
{
    return QStringLiteral("x:%1 y:%2 w:%3 h:%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

QString Kr::sizeText(const QSize &s) { return QStringLiteral("w:%1 h:%2").arg(s.width()).arg(s.height()); }

QString Kr::joinList(const QStringList &items) { return items.join(QStringLiteral("; ")); }

QString Kr::plainText(const QString &text)
{
    // Text that Qt would take for markup is escaped to HTML, so its tags appear as typed instead
    // of being rendered.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

QString Kr::durationText(int seconds)
{
    if (seconds < 1)
        return tr("< 1 min");
    // Built from the smallest unit up, each larger one put in front: 93784 gives "4 secs", then 3
    // mins, 2 hours (26 % 24) and "1 days 2 hours 3 mins 4 secs".
    QString text = tr("%1 secs").arg(seconds % 60);
    const int minutes = seconds / 60;
    if (minutes >= 1)
        text = tr("%1 mins %2").arg(minutes % 60).arg(text);
    const int hours = minutes / 60;
    if (hours >= 1)
        text = tr("%1 hours %2").arg(hours % 24).arg(text);
    const int days = hours / 24;
    if (days >= 1)
        text = tr("%1 days %2").arg(days).arg(text);
    return text;
}

void Kr::setServiceUrlProviders(std::function<QString()> baseUrl, std::function<QString()> userName)
{
    g_baseUrl = std::move(baseUrl);
    g_userName = std::move(userName);
}

QString Kr::clientVersion() { return QString::fromLatin1(kClientVersion); }

QString Kr::serviceUrl(const QString &pathOrUrl)
{
    // A query already present is extended: "/a?b=1" gets "&_uname=", "/a" gets "?_uname=".
    const QChar separator = pathOrUrl.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    QString url = pathOrUrl;
    // Only a path starting with a slash gets the base address; a full URL stays as it is.
    if (pathOrUrl.startsWith(QLatin1Char('/')))
        url.prepend(g_baseUrl ? g_baseUrl() : QString());
    const QString user = g_userName ? g_userName() : QString();
    // The user name is outside text: encoded so that it cannot add or change parameters.
    url += QStringLiteral("%1_uname=%2").arg(separator).arg(QString::fromLatin1(QUrl::toPercentEncoding(user)));
    url += QStringLiteral("&_version=tq%1").arg(clientVersion());
    return url;
}

QUrl Kr::normalizeUrl(const QString &text)
{
    QUrl url(text, QUrl::TolerantMode);
    // Text without a scheme, such as "host/page", parses as a bare path with no host, so it is
    // parsed again with http in front.
    if (url.host().isEmpty())
        url = QUrl(QStringLiteral("http://") + text, QUrl::TolerantMode);
    if (url.scheme().isEmpty())
        url.setScheme(QStringLiteral("http"));
    // The port is made explicit, so URLs with and without the default port come out alike.
    if (url.port() == -1)
        url.setPort(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
    return url;
}
