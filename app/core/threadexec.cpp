/*
 * Turns a text into a URL that may be opened and hands it to the desktop from a worker thread. The
 * constructor arranges the start, run has target check the path, and a valid result goes to the
 * opener if one is set, otherwise to Kr::shellOpen. s_opener is shared by the threads and guarded
 * by s_openerLock.
 */
#include "app/core/threadexec.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>

namespace {
QMutex s_openerLock;
ThreadExec::Opener s_opener;
// A mail address from a chat line or a page: the mail program gets the address, a subject and a
// body. Other fields ("attach", "cc" and the like) would have it attach local files or write to
// more people than shown.
QUrl mailTarget(const QUrl &url)
{
    QStringList keys;
    QStringList kept;
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyEncoded);
    for (const auto &item : items) {
        const QString key = item.first.toLower();
        // The first of each field wins: "Subject=Hi&cc=x&subject=Yo" leaves "subject=Hi". Values
        // stay percent-encoded, so an encoded ampersand cannot start a new field when they are
        // joined again.
        if ((key == QLatin1String("subject") || key == QLatin1String("body")) && !keys.contains(key)) {
            keys << key;
            kept << key + QLatin1Char('=') + item.second;
        }
    }
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(url.path(QUrl::FullyEncoded), QUrl::TolerantMode);
    if (!kept.isEmpty())
        mail.setQuery(kept.join(QLatin1Char('&')), QUrl::StrictMode);
    return mail;
}
} // namespace

ThreadExec::ThreadExec(const QString &path, bool flag, QObject *parent)
    : QThread(parent), m_path(path)
{
    setObjectName(QStringLiteral("QThread: ThreadExec"));
    // The timer is tied to this object, so deleting it within the 10 ms cancels the start. The
    // creating thread needs a running event loop.
    QTimer::singleShot(10, this, [this] { start(); });
}

void ThreadExec::setOpenerForTest(Opener opener)
{
    QMutexLocker locker(&s_openerLock);
    s_opener = std::move(opener);
}

QUrl ThreadExec::target(const QString &path)
{
    const QString text = path.trimmed();
    if (text.isEmpty())
        return QUrl();
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return url.host().isEmpty() ? QUrl() : url;
    if (url.isValid() && scheme == QLatin1String("mailto"))
        return mailTarget(url);
    QString local;
    // A relative path matches neither case and leaves local empty, which refuses it.
    if (url.isValid() && scheme == QLatin1String("file"))
        local = url.toLocalFile();
    else if (QFileInfo(text).isAbsolute())
        local = text;
    if (!local.isEmpty() && QFileInfo::exists(local))
        return QUrl::fromLocalFile(QFileInfo(local).absoluteFilePath());
    return QUrl();
}

void ThreadExec::run()
{
    setPriority(QThread::LowPriority);
    const QUrl url = target(m_path);
    if (!url.isValid()) {
        KrLog::log(QStringLiteral("Shell: not opened: '%1'").arg(m_path), 0);
        return;
    }
    // The opener is copied under the lock and called outside it, so a slow one does not hold up
    // setOpenerForTest or other threads.
    Opener opener;
    {
        QMutexLocker locker(&s_openerLock);
        opener = s_opener;
    }
    if (opener)
        opener(url);
    else
        Kr::shellOpen(url.toString());
}

#include "moc_threadexec.cpp"
