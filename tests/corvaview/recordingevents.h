#pragma once
// An ICorvaViewEvents that writes every callback down as one line ("EventConnected" and its
// arguments), for tests that compare what the library raised.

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

    QWidget *viewer = nullptr;
    QUuid callId;
    QUuid lastRequester;
    int queryAnswer = 0;

    void EventDisplayChanged(quint32 w, quint32 h, quint32 bpp) override { add(QStringLiteral("EventDisplayChanged %1x%2 %3").arg(w).arg(h).arg(bpp)); }
    void EventROIChanged(qint32 l, qint32 t, qint32 r, qint32 b) override { add(QStringLiteral("EventROIChanged %1 %2 %3 %4").arg(l).arg(t).arg(r).arg(b)); }
    void EventIncoming(const QUuid &, const QString &name) override { add(QStringLiteral("EventIncoming ") + name); }
    void EventResolving() override { add(QStringLiteral("EventResolving")); }
    void EventConnecting() override { add(QStringLiteral("EventConnecting")); }
    void EventConnected(const QUuid &call, bool encrypted) override
    {
        callId = call;
        add(QStringLiteral("EventConnected %1").arg(int(encrypted)));
    }
    void EventDisconnected() override { add(QStringLiteral("EventDisconnected")); }
    void EventSharingSettingsClosed() override { add(QStringLiteral("EventSharingSettingsClosed")); }
    void EventStopPresentation() override { add(QStringLiteral("EventStopPresentation")); }
    void EventConnectionFailed(int code) override { add(QStringLiteral("EventConnectionFailed %1").arg(code)); }
    void EventPresentationRequested(const QUuid &call, bool on) override
    {
        lastRequester = call;
        add(QStringLiteral("EventPresentationRequested %1").arg(int(on)));
    }
    void EventControlRequested(const QUuid &call, bool on) override
    {
        lastRequester = call;
        add(QStringLiteral("EventControlRequested %1").arg(int(on)));
    }
    void EventMediaRequested(const QUuid &, quint32 tag, bool on) override { add(QStringLiteral("EventMediaRequested %1 %2").arg(tag, 0, 16).arg(int(on))); }
    void EventMyStatusPresenter(bool a, bool b, bool c) override { add(QStringLiteral("EventMyStatusPresenter %1 %2 %3").arg(int(a)).arg(int(b)).arg(int(c))); }
    void EventPresentationVisible(bool v, bool m) override { add(QStringLiteral("EventPresentationVisible %1 %2").arg(int(v)).arg(int(m))); }
    void EventPresentationGranted(const QUuid &call, bool on) override { add(QStringLiteral("EventPresentationGranted %1 %2").arg(mine(call)).arg(int(on))); }
    void EventControlGranted(const QUuid &call, bool on) override { add(QStringLiteral("EventControlGranted %1 %2").arg(mine(call)).arg(int(on))); }
    void EventMediaGranted(const QUuid &, quint32 tag, bool on) override { add(QStringLiteral("EventMediaGranted %1 %2").arg(tag, 0, 16).arg(int(on))); }
    void EventRateControl(quint32 rate) override { add(QStringLiteral("EventRateControl %1").arg(rate)); }
    void EventParticipantEnter(const QUuid &, const QUuid &, int type, const QString &name) override { add(QStringLiteral("EventParticipantEnter %1 %2").arg(type).arg(name)); }
    void EventParticipantLeave(const QUuid &) override { add(QStringLiteral("EventParticipantLeave")); }
    void EventServerCommandReceived(const QString &text, bool p) override { add(QStringLiteral("EventServerCommandReceived %1 %2").arg(text).arg(int(p))); }
    void EventChatReceived(const QUuid &, const QString &text, bool p) override { add(QStringLiteral("EventChatReceived [%1] %2").arg(text).arg(int(p))); }
    void EventWhiteboardDataReceived(const QUuid &, quint32, const QByteArray &data, bool p) override { add(QStringLiteral("EventWhiteboardDataReceived %1 %2").arg(QString::fromLatin1(data)).arg(int(p))); }
    void EventClientCommandReceived(const QUuid &, const QString &text, bool p) override { add(QStringLiteral("EventClientCommandReceived [%1] %2").arg(text).arg(int(p))); }
    void EventEndOfPresentation() override { add(QStringLiteral("EventEndOfPresentation")); }
    void EventPausePresentation() override { add(QStringLiteral("EventPausePresentation")); }
    void EventQueryShowPresentation(int *answer) override
    {
        if (answer)
            *answer = queryAnswer;
        add(QStringLiteral("EventQueryShowPresentation"));
    }
    void EventUnrecognizedMedia() override { add(QStringLiteral("EventUnrecognizedMedia")); }
    void EventCorruptMedia(const QString &text) override { add(QStringLiteral("EventCorruptMedia ") + text); }
    void EventReBootRequired(const QString &text) override { add(QStringLiteral("EventReBootRequired ") + text); }
    void EventDriverDisabled(const QString &text) override { add(QStringLiteral("EventDriverDisabled ") + text); }
    void EventDriverNotFound(const QString &text) override { add(QStringLiteral("EventDriverNotFound ") + text); }
    void EventUsingDriver(bool on) override { add(QStringLiteral("EventUsingDriver %1").arg(int(on))); }
    void EventLocalBitmap(const QImage &image) override { add(QStringLiteral("EventLocalBitmap %1x%2").arg(image.width()).arg(image.height())); }
    void EventTryCloseWindow() override { add(QStringLiteral("EventTryCloseWindow")); }
    void EventChatReset() override { add(QStringLiteral("EventChatReset")); }
    void EventLog(const QString &) override {}
    void EventViewerInit(QWidget *widget) override
    {
        viewer = widget;
        add(QStringLiteral("EventViewerInit %1").arg(widget ? "viewer" : "null"));
    }

private:
    QString mine(const QUuid &call) const { return call == callId ? QStringLiteral("mine") : QStringLiteral("other"); }
    void add(const QString &line)
    {
        QMutexLocker locker(&m_lock);
        m_lines << line;
    }
    QMutex m_lock;
    QStringList m_lines;
};
