/*
 * Time-stamps log lines and gathers them as text in a window. The static log finds that window
 * through an atomic pointer and hands the line to addMessage, which filters it by level and emits
 * a signal. The queued slot later appends the line to m_messages under m_lock.
 */
#include "app/logwindow.h"
#include "app/kr.h"

#include <QtCore/QAtomicPointer>
#include <QtCore/QDateTime>
#include <QtCore/QMutexLocker>

namespace {
QAtomicPointer<LogWindow> g_instance;
QAtomicInt g_gone(0);
} // namespace

LogWindow::LogWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    m_debug = Kr::settingBool(QStringLiteral("custom_debug"), false);
    m_maxLevel = Kr::settingInt(QStringLiteral("pref_miscLogLevel"), 99);
    // Must stay queued: addMessage emits the date line while holding m_lock, and a direct call to
    // SlotAddMessage would lock the same non-recursive mutex again and deadlock.
    connect(this, &LogWindow::SignalAddMessage, this, &LogWindow::SlotAddMessage, Qt::QueuedConnection);
}

LogWindow::~LogWindow()
{
    g_gone.storeRelease(1);
    g_instance.testAndSetOrdered(this, nullptr);
}

LogWindow *LogWindow::instance(QWidget *parent)
{
    LogWindow *w = g_instance.loadAcquire();
    if (!w) {
        w = new LogWindow(parent);
        g_instance.storeRelease(w);
        g_gone.storeRelease(0);
    }
    return w;
}

LogWindow *LogWindow::existing() { return g_instance.loadAcquire(); }

int LogWindow::log(const QString &text, int level)
{
    LogWindow *w = g_instance.loadAcquire();
    if (!w || g_gone.loadAcquire())
        return 0;
    return w->addMessage(text, level);
}

void LogWindow::setLogLevel(int level)
{
    if (LogWindow *w = existing())
        w->m_maxLevel = level;
}

int LogWindow::logLevel()
{
    LogWindow *w = existing();
    return w ? w->m_maxLevel : 99;
}

int LogWindow::addMessage(const QString &text, int level)
{
    // With a limit of 5, level 5 passes and level 6 is dropped, its level being returned;
    // custom_debug bypasses the limit.
    if (!m_debug && level > m_maxLevel)
        return level;
    const QDateTime now = QDateTime::currentDateTime();
    const QString date = now.toString(QStringLiteral("yyyy-MM-dd"));
    const QString time = now.toString(QStringLiteral("hh:mm:ss"));
    {
        QMutexLocker guard(&m_lock);
        // m_lastDate starts empty, so a date line precedes the first accepted message and the
        // first one after midnight.
        if (date != m_lastDate) {
            m_lastDate = date;
            emit SignalAddMessage(QStringLiteral("%1 Date: %2").arg(time, date));
        }
    }
    emit SignalAddMessage(QStringLiteral("%1 %2").arg(time, text));
    return 0;
}

QString LogWindow::messages() const
{
    QMutexLocker guard(&m_lock);
    return m_messages;
}

void LogWindow::SlotLogDebug(const QString &text) { log(text, 99); }
void LogWindow::SlotLogMin(const QString &text) { log(text, 0); }

void LogWindow::SlotAddMessage(const QString &line)
{
    QMutexLocker guard(&m_lock);
    m_messages += line + QStringLiteral("\r\n");
}
