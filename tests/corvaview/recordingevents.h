#pragma once
// An ICorvaViewEvents that writes every callback of the library's list down as one line: its
// name and its arguments, each as text (a call id as "mine" when it is the call's own id, else
// "other"; a text in brackets; a flag as 0 or 1), for tests that compare what the library raised.
// The log is not written down.

#include "corvaview/icorvaview.h"
#include <QtCore/QMutex>
#include <QtCore/QStringList>
#include <QtCore/QThread>
#include <QtWidgets/QWidget>

class RecordingEvents : public ICorvaViewEvents
{
public:
    virtual ~RecordingEvents() = default;

    QStringList lines()
    {
        QMutexLocker locker(&m_lock);
        return m_lines;
    }
    int count(const QString &prefix)
    {
        int n = 0;
        for (const QString &line : lines())
            n += line.startsWith(prefix);
        return n;
    }
    void clear()
    {
        QMutexLocker locker(&m_lock);
        m_lines.clear();
    }

    QWidget *viewer = nullptr; // the viewer handed over
    QUuid callId;               // the own call, from EventConnected
    QUuid lastRequester;        // the last call that asked for a right
    int queryAnswer = 0;        // what EventQueryShowPresentation answers

#define KR_RECORD_EVENT(handOver, relay, name, params, args)                                                          \
    void name params override { Line {this, QStringLiteral(#name)} args; }
    KR_ICORVAVIEW_EVENTS(KR_RECORD_EVENT)
#undef KR_RECORD_EVENT

private:
    struct Line
    {
        RecordingEvents *owner;
        QString name;
        template <typename... A>
        void operator()(const A &...values) const
        {
            owner->take(name, values...);
            if (name == QLatin1String("EventLog"))
                return;
            QStringList words {name};
            for (const QString &word : {owner->text(values)...})
                if (!word.isNull())
                    words << word;
            owner->add(words.join(QLatin1Char(' ')));
        }
        void operator()() const { owner->add(name); }
    };

    // What a test reads besides the lines.
    void take(const QString &name, const QUuid &call, bool)
    {
        if (name == QLatin1String("EventConnected"))
            callId = call;
        else if (name.endsWith(QLatin1String("Requested")))
            lastRequester = call;
    }
    void take(const QString &, int *answer)
    {
        if (answer)
            *answer = queryAnswer;
    }
    void take(const QString &, QWidget *widget) { viewer = widget; }
    template <typename... A>
    void take(const QString &, const A &...)
    {
    }

    QString text(bool on) const { return QString::number(int(on)); }
    QString text(int n) const { return QString::number(n); }
    QString text(quint32 n) const { return QString::number(n); }
    QString text(const QString &s) const { return QLatin1Char('[') + s + QLatin1Char(']'); }
    QString text(const QUuid &call) const { return call == callId ? QStringLiteral("mine") : QStringLiteral("other"); }
    QString text(const QByteArray &data) const { return QString::fromLatin1(data); }
    QString text(const QImage &image) const { return QStringLiteral("%1x%2").arg(image.width()).arg(image.height()); }
    QString text(int *) const { return QString(); }
    QString text(QWidget *widget) const { return widget ? QStringLiteral("viewer") : QStringLiteral("null"); }

    void add(const QString &line)
    {
        QMutexLocker locker(&m_lock);
        m_lines << line;
    }
    QMutex m_lock;
    QStringList m_lines;
};
