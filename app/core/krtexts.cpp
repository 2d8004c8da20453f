// Kr: short texts for log lines and the user, and URL helpers.

#include "app/core/kr.h"

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace {

const char kClientVersion[] = "5.0.62.20";

std::function<QString()> g_baseUrl;
std::function<QString()> g_userName;

} // namespace

QString Kr::boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString Kr::rectText(const QRect &r)
{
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
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

namespace {

// A document that loads nothing and notes what it was asked for.
class NoResourceDocument : public QTextDocument
{
public:
    bool asked = false;

protected:
    QVariant loadResource(int, const QUrl &) override
    {
        asked = true;
        return QVariant();
    }
};

// Whether a label showing the rich text would load something: pictures are asked for while it
// lays the text out, background pictures (which Qt writes back as such) while it paints them.
bool asksForResources(const QString &html)
{
    if (html.contains(QLatin1String("background-image"), Qt::CaseInsensitive)
        || html.contains(QLatin1String(" background="), Qt::CaseInsensitive))
        return true;
    NoResourceDocument document;
    document.setHtml(html);
    (void)document.documentLayout()->documentSize();
    return document.asked;
}

} // namespace

QString Kr::richTextWithoutPictures(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    NoResourceDocument document;
    document.setHtml(text);
    QList<QPair<int, int>> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                pictures.append(qMakePair(fragment.position(), fragment.length()));
        }
    }
    QTextCursor cursor(&document);
    for (int i = pictures.size() - 1; i >= 0; --i) {
        cursor.setPosition(pictures.at(i).first);
        cursor.setPosition(pictures.at(i).first + pictures.at(i).second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    const QString html = document.toHtml();
    return asksForResources(html) ? Qt::convertFromPlainText(document.toPlainText(), Qt::WhiteSpaceNormal) : html;
}

QString Kr::durationText(int seconds)
{
    if (seconds < 1)
        return tr("< 1 min");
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
    const QChar separator = pathOrUrl.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    QString url = pathOrUrl;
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
    if (url.host().isEmpty())
        url = QUrl(QStringLiteral("http://") + text, QUrl::TolerantMode);
    if (url.scheme().isEmpty())
        url.setScheme(QStringLiteral("http"));
    if (url.port() == -1)
        url.setPort(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
    return url;
}
