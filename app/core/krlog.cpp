#include "app/core/krlog.h"

#include <QtCore/QReadWriteLock>
#include <QtCore/QRegularExpression>

namespace {
// Held for reading while a line is handed over, from any thread, and for writing while the receiver
// changes. Recursive: a line logged by the receiver itself (a Qt warning raised while it stores a
// line) comes back through here on the same thread.
QReadWriteLock g_lock(QReadWriteLock::Recursive);
KrLog::Receiver g_receiver;
} // namespace

int KrLog::log(const QString &text, int level)
{
    QReadLocker hold(&g_lock);
    return g_receiver ? g_receiver(text, level) : 0;
}

void KrLog::setReceiver(Receiver receiver)
{
    QWriteLocker hold(&g_lock);
    g_receiver = std::move(receiver);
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
