#pragma once
// When a server counts as not answering, and when the check for it needs to look next. A look
// wakes the whole client, so it comes only when the answer could have changed: a packet from the
// server only pushes its silence back, and a stall of what this side sends is timed from when it
// starts, so no limit can be passed before the moment worked out at the previous look.

#include <QtCore/QtGlobal>

namespace KR {

// A server that sends keep-alives is taken as not answering after three of its intervals without
// a packet (at least the minimum, at most the maximum); any server, after three of this side's own
// intervals in which it took none of the bytes sent to it. While it is not answering the check
// looks every second, and never sooner than a second after its last look.
enum : int { SilenceLookMs = 1000, MinimumSilenceMs = 5000, MaximumSilenceMs = 90000 };

// What a look at the call reads.
struct SilenceReading
{
    qint64 silentMs = -1;        // since anything came from the server (-1 before anything did)
    qint64 serverIntervalMs = 0; // the server's keep-alive interval as measured (0 while not known)
    qint64 stalledMs = -1;       // how long what this side sent has waited undrained (-1: nothing does)
    qint64 ownIntervalMs = 0;    // this side's keep-alive interval
    qint64 callAgeMs = 0;        // since the check first saw the call
};

constexpr qint64 silenceLimitMs(qint64 intervalMs)
{
    return qBound<qint64>(MinimumSilenceMs, 3 * intervalMs, MaximumSilenceMs);
}

constexpr bool serverNotAnswering(const SilenceReading &r)
{
    return (r.serverIntervalMs > 0 && r.silentMs > silenceLimitMs(r.serverIntervalMs))
        || (r.stalledMs >= 0 && r.stalledMs > silenceLimitMs(r.ownIntervalMs));
}

// How long after this look the next one is due: the first moment either limit could be passed,
// and at least once per keep-alive interval of the server (whose interval may change with the
// next packet).
constexpr qint64 nextSilenceLookMs(const SilenceReading &r, bool notAnswering)
{
    if (notAnswering)
        return SilenceLookMs;
    // A stall that has not begun can begin at once.
    qint64 due = silenceLimitMs(r.ownIntervalMs) - qMax<qint64>(r.stalledMs, 0) + 1;
    if (r.serverIntervalMs > 0) {
        const qint64 silent = qMax<qint64>(r.silentMs, 0);
        due = qMin(due, qMin(r.serverIntervalMs, silenceLimitMs(r.serverIntervalMs) - silent + 1));
    } else {
        // Silence counts once two keep-alives have given the interval. A server sends its first no
        // later than one interval into the call, so one whose interval is still not known at this
        // age has one longer than half of it: its second keep-alive and then three intervals
        // without a packet are still ahead.
        due = qMin(due, silenceLimitMs(r.callAgeMs / 2));
    }
    return qBound<qint64>(SilenceLookMs, due, MaximumSilenceMs);
}

} // namespace KR
