#pragma once
// KrLog: the client's logging facility. Any library of the client logs through it without knowing
// who keeps the lines; the log window subscribes as the receiver when it exists. Lines logged while
// no receiver is subscribed are dropped.

#include <QtCore/QString>

#include <functional>

class KrLog
{
public:
    using Receiver = std::function<int(const QString &text, int level)>;

    // May be called from any thread; answers what the receiver answered, or 0 without one.
    static int log(const QString &text, int level);

    // Subscribes the one receiver (null unsubscribes). It returns once no thread is still handing a
    // line to the previous receiver, so a receiver that unsubscribes may then be freed.
    static void setReceiver(Receiver receiver);

    // A dial string as it may be logged: the one-time password of the "code;password" form (up to
    // the options that follow it) becomes "***"; everything else stays as given.
    static QString dialStringForLog(const QString &dialString);
};
