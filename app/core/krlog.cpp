#include "app/core/krlog.h"

#include <QtCore/QReadWriteLock>
#include <QtCore/QRegularExpression>

#include <atomic>
#include <limits>

namespace {
// Held for reading while a line is handed over, from any thread, and for writing while the receiver
// changes. Recursive: a line logged by the receiver itself (a Qt warning raised while it stores a
// line) comes back through here on the same thread.
QReadWriteLock g_lock(QReadWriteLock::Recursive);
KrLog::Receiver g_receiver;
// Read without the lock by wants(): a line built just as the receiver changes is at worst built
// for nothing or dropped, as it would be a moment later.
std::atomic<bool> g_hasReceiver{false};
std::atomic<int> g_keptLevel{std::numeric_limits<int>::max()};
} // namespace

int KrLog::log(const QString &text, int level)
{
    QReadLocker hold(&g_lock);
    return g_receiver ? g_receiver(text, level) : 0;
}

void KrLog::setReceiver(Receiver receiver)
{
    QWriteLocker hold(&g_lock);
    g_hasReceiver = bool(receiver);
    g_keptLevel = std::numeric_limits<int>::max();
    g_receiver = std::move(receiver);
}

bool KrLog::wants(int level)
{
    return g_hasReceiver.load(std::memory_order_relaxed) && level <= g_keptLevel.load(std::memory_order_relaxed);
}

void KrLog::setKeptLevel(int level)
{
    g_keptLevel = level;
}

QString KrLog::dialStringForLog(const QString &dialString)
{
    // The options follow the password after ':', '|' or '?'; a quote or blank ends a dial string
    // inside a longer text.
    static const QRegularExpression password(QStringLiteral(";[^:|?\\s'\"]+"));
    QString out = dialString;
    out.replace(password, QStringLiteral(";***"));
    return out;
}
