#include "app/core/krlog.h"

#include "app/core/krbidi.h"

#include <QtCore/QReadWriteLock>
#include <QtCore/QRegularExpression>

#include <algorithm>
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

bool unprintable(ushort c)
{
    if (c < 0x20)
        return c != '\t';
    if (c < 0x7f)
        return false;
    return c <= 0x9f // DEL and the C1 controls
           || c == 0x2028 || c == 0x2029 // line and paragraph separators
           || KrBidi::isDirectionControl(QChar(c));
}
} // namespace

int KrLog::log(const QString &text, int level)
{
    QReadLocker hold(&g_lock);
    return g_receiver ? g_receiver(printable(text), level) : 0;
}

QString KrLog::printable(const QString &text)
{
    const QChar *begin = text.constData();
    const QChar *end = begin + text.size();
    const QChar *first = std::find_if(begin, end, [](QChar c) { return unprintable(c.unicode()); });
    if (first == end)
        return text;
    QString out;
    out.reserve(text.size() + 16);
    out.append(begin, int(first - begin));
    for (const QChar *c = first; c != end; ++c) {
        const ushort u = c->unicode();
        if (!unprintable(u))
            out.append(*c);
        else if (u == '\n')
            out.append(QLatin1String("\\n"));
        else if (u == '\r')
            out.append(QLatin1String("\\r"));
        else
            out.append(QLatin1String("\\u") + QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
    return out;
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
