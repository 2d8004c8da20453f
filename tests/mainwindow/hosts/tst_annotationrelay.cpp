// The annotation tool's requests through the main window's annotation relay, with the screens and
// the client's windows replaced: the capture waits for a request and the capture delay, hides the
// window first, and a failed last screen suppresses the answer; the tool's visibility brings back
// the window or the login window.

#include <QtTest/QtTest>

#include <QtWidgets/QWidget>

#include "app/core/kr.h"
#include "mainwindow/hosts/annotationrelay.h"

// Each test gives the relay a set of hooks that read this object's fields, runs one slot and
// checks what came back. The capture test looks at the confirm signal, the visibility test at the
// names collected in m_calls.
class TestAnnotationRelay : public QObject
{
    Q_OBJECT

    QStringList m_calls;
    // Read through a hook when the relay asks, so a test may set it before or after it builds the
    // relay.
    bool m_validated = true;
    // Its size is also the number of screens the relay sees: {0, -1} means two screens, the second
    // failing.
    QList<long> m_results; // one capture result per screen

    // The lambdas hold this object, not copies of its fields, so the relay must not outlive it.
    // The window may be null, as in the visibility test.
    AnnotationRelay::Hooks hooks(QWidget *window)
    {
        AnnotationRelay::Hooks h;
        h.windowManager = [] { return nullptr; };
        h.window = window;
        h.accountValidated = [this] { return m_validated; };
        h.restoreWindow = [this] { m_calls << QStringLiteral("restore"); };
        h.showLogin = [this] { m_calls << QStringLiteral("login"); };
        h.screenCount = [this] { return m_results.size(); };
        // The width carries the screen index, 10 for screen 0 and 11 for screen 1, so a swapped or
        // doubled picture would show. The picture is filled in even when the result is negative,
        // and a screen beyond the list gives -1.
        h.capture = [this](int screen, QPixmap &out) {
            out = QPixmap(10 + screen, 10);
            out.fill(Qt::red);
            return m_results.value(screen, -1);
        };
        return h;
    }

private slots:
    void initTestCase()
    {
        Kr::initSettings();
        // In milliseconds; the elapsed time check in the capture test relies on the same 40.
        Kr::setSetting(QStringLiteral("pref_captureDelay"), 40);
    }
    void cleanupTestCase() { Kr::closeSettings(); }
    // Runs before every data row. m_results is left alone, because the capture test sets it from
    // its row.
    void init()
    {
        m_calls.clear();
        m_validated = true;
    }

    void captureFollowsARequestAfterTheDelay_data()
    {
        QTest::addColumn<QList<long>>("results");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("two screens") << QList<long>{0, 0} << true;
        // An early failure does not hold the answer back: the hash must still have two entries.
        QTest::newRow("the first screen failed") << QList<long>{-1, 0} << true;
        QTest::newRow("the last screen failed") << QList<long>{0, -1} << false;
    }

    void captureFollowsARequestAfterTheDelay()
    {
        QFETCH(QList<long>, results);
        QFETCH(bool, confirmed);
        m_results = results;
        QWidget window;
        window.show();
        AnnotationRelay relay(nullptr, hooks(&window));
        QSignalSpy confirm(&relay, &AnnotationRelay::SignalCaptureConfirm);

        // Without a request nothing is captured.
        relay.SlotCaptureRequestInternal();
        QCOMPARE(confirm.count(), 0);

        // Started before the request, so the measured time covers the whole delay.
        QElapsedTimer clock;
        clock.start();
        relay.SlotCaptureRequest();
        // Hiding happens inside the call itself, while the answer must still be outstanding when
        // the call returns.
        QVERIFY(!window.isVisible());
        QVERIFY(relay.isCaptureRequested());
        QCOMPARE(confirm.count(), 0);
        // Runs the event loop until the request is cleared. The signal count is read straight
        // afterwards, so the answer must be out by the time the flag drops.
        QTRY_VERIFY(!relay.isCaptureRequested());
        QVERIFY(clock.elapsed() >= 40);
        QCOMPARE(confirm.count(), confirmed ? 1 : 0);
        if (confirmed) {
            const auto captures = confirm.first().first().value<AnnotateScreenCaptureHash>();
            QCOMPARE(captures.keys().size(), 2);
            QCOMPARE(captures.value(0).width(), 10);
            QCOMPARE(captures.value(1).width(), 11);
        }
        // The request was used up.
        relay.SlotCaptureRequestInternal();
        QCOMPARE(confirm.count(), confirmed ? 1 : 0);
    }

    void visibilityBringsTheWindowsBack_data()
    {
        QTest::addColumn<bool>("validated");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("signed in, tool hidden") << true << false << QStringList{QStringLiteral("restore")};
        QTest::newRow("signed in, tool shown") << true << true << QStringList();
        QTest::newRow("nobody signed in") << false << false << QStringList{QStringLiteral("login")};
    }

    void visibilityBringsTheWindowsBack()
    {
        QFETCH(bool, validated);
        QFETCH(bool, visible);
        QFETCH(QStringList, calls);
        m_validated = validated;
        AnnotationRelay relay(nullptr, hooks(nullptr));
        relay.SlotAnnotationVisible(visible);
        QCOMPARE(m_calls, calls);
        QCOMPARE(relay.isAnnotationVisible(), validated && visible);
    }
};

QTEST_MAIN(TestAnnotationRelay)
#include "tst_annotationrelay.moc"
