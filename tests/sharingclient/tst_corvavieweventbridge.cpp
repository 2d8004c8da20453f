// The bridge between the library's threads and the GUI thread: what it delivers later and in
// order, what at once on the library's thread, and that nothing arrives once it is gone.
#include <QtCore/QThread>
#include <QtTest/QtTest>

#include "../corvaview/recordingevents.h"
#include "sharingclient/corvavieweventbridge.h"

namespace {
// Notes the thread of one queued and one direct callback besides the lines.
class ThreadNotingEvents : public RecordingEvents
{
public:
    QThread *resolvingThread = nullptr;
    QThread *noticeThread = nullptr;
    void EventResolving() override
    {
        resolvingThread = QThread::currentThread();
        RecordingEvents::EventResolving();
    }
    void EventDriverNotFound(const QString &text) override
    {
        noticeThread = QThread::currentThread();
        RecordingEvents::EventDriverNotFound(text);
    }
};

void fireFromThread(const std::function<void()> &fire)
{
    QScopedPointer<QThread> thread(QThread::create(fire));
    thread->start();
    thread->wait();
}
} // namespace

class TestCorvaViewEventBridge : public QObject
{
    Q_OBJECT

private slots:
    void queuedLaterInOrderDirectAtOnce()
    {
        ThreadNotingEvents target;
        CorvaViewEventBridge bridge(&target);
        QThread *library = nullptr;
        QByteArray data("wb");
        fireFromThread([&] {
            library = QThread::currentThread();
            ICorvaViewEvents *sink = &bridge;
            sink->EventResolving();
            sink->EventDriverNotFound(QStringLiteral("none"));
            const QUuid call = QUuid::createUuid();
            sink->EventConnected(call, true);
            sink->EventWhiteboardDataReceived(call, 7, data, false);
            data = "changed after the call"; // the bridge keeps its own copy
            int answer = 5;
            sink->EventQueryShowPresentation(&answer);
        });
        // Only the direct ones so far, on the library's thread.
        QCOMPARE(target.lines(), (QStringList {QStringLiteral("EventDriverNotFound [none]"),
                                               QStringLiteral("EventQueryShowPresentation")}));
        QCOMPARE(target.noticeThread, library);
        QTRY_COMPARE(target.lines().size(), 5);
        QCOMPARE(target.lines().mid(2), (QStringList {QStringLiteral("EventResolving"),
                                                      QStringLiteral("EventConnected mine 1"),
                                                      QStringLiteral("EventWhiteboardDataReceived mine 7 wb 0")}));
        QCOMPARE(target.resolvingThread, QCoreApplication::instance()->thread());
    }

    void nothingArrivesOnceTheBridgeIsGone()
    {
        RecordingEvents target;
        auto *bridge = new CorvaViewEventBridge(&target);
        fireFromThread([bridge] {
            bridge->EventResolving();
            bridge->EventParticipantLeave(QUuid::createUuid());
        });
        delete bridge;
        QTest::qWait(50);
        QVERIFY(target.lines().isEmpty());
    }
};

QTEST_MAIN(TestCorvaViewEventBridge)
#include "tst_corvavieweventbridge.moc"
