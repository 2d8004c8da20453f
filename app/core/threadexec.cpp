#include "app/core/threadexec.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QTimer>

namespace {
QMutex s_openerLock;
ThreadExec::Opener s_opener;
} // namespace

ThreadExec::ThreadExec(const QString &path, bool flag, QObject *parent)
    : QThread(parent), m_path(path), m_flag(flag)
{
    setObjectName(QStringLiteral("QThread: ThreadExec"));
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
        return url;
    QString local;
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
