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

    // May be called from any thread; answers what the receiver answered, or 0 without one. The
    // receiver gets the text as printable() makes it: a line of the log is one line, and reads as
    // what was written, whatever a peer put into the names and texts it holds.
    static int log(const QString &text, int level);

    // The text with every character that would change how the log reads escaped as "\n", "\r"
    // or "\u202E": line breaks and other control characters (the tab excepted) and the
    // characters that reorder or mark text direction (right-to-left override and embedding,
    // isolates, direction marks). Everything else, other scripts included, stays as it is.
    static QString printable(const QString &text);

    // Subscribes the one receiver (null unsubscribes). It returns once no thread is still handing a
    // line to the previous receiver, so a receiver that unsubscribes may then be freed. A new
    // receiver keeps every level until it says otherwise (setKeptLevel).
    static void setReceiver(Receiver receiver);

    // Whether a line of this level would reach a receiver that keeps it: false without a receiver
    // or above the level the receiver keeps. Lines written many times a second (per shape, per
    // command) are only built when this says so.
    static bool wants(int level);
    // The highest level the receiver keeps; lines above it are dropped by the receiver anyway.
    static void setKeptLevel(int level);

    // A dial string as it may be logged: the one-time password of the "code;password" form (up to
    // the options that follow it) becomes "***"; everything else stays as given.
    static QString dialStringForLog(const QString &dialString);
};
