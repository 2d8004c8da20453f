#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>
#include "panels/krprogressbar.h"

// The transfer progress window as the transport drives it.
class TestKrProgressBar : public QObject
{
    Q_OBJECT
private slots:
    void uploadRunsToTheEnd()
    {
        KrProgressBar bar;
        QSignalSpy done(&bar, &KrProgressBar::SignalFileComplete);
        bar.startTransfer(QStringLiteral("Uploading logs"), QString(), true, 0);
        QVERIFY(bar.isVisible());
        QCOMPARE(bar.windowTitle(), QStringLiteral("Uploading logs"));
        const QString source = QStringLiteral("/tmp/a.txt"), target = QStringLiteral("/upload");
        bar.transferStarted(200, &source, &target);
        QVERIFY(bar.transferMore(50));
        QCOMPARE(bar.percent(), 25);
        QVERIFY(bar.transferMore(500)); // more than announced stays at 100
        QCOMPARE(bar.percent(), 100);
        const QString reply = QStringLiteral("<ok/>");
        bar.transferFinished(&reply);
        bar.transferStatus(1); // a late failure report changes nothing
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first(), QVariantList({true, source, target, false}));
    }

    void failureAndCancel()
    {
        KrProgressBar bar;
        QSignalSpy done(&bar, &KrProgressBar::SignalFileComplete);
        bar.startTransfer(QStringLiteral("t"), QString(), true, 0);
        bar.transferStarted(0, nullptr, nullptr);
        QCOMPARE(bar.percent(), 0); // no size known
        bar.findChild<QPushButton *>()->click();
        QVERIFY(!bar.transferMore(10));
        bar.transferStatus(1);
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().first().toBool(), false);

        // A new transfer starts clean; a download reports nothing at its end.
        bar.startTransfer(QStringLiteral("t"), QString(), false, 0);
        QVERIFY(!bar.isCancelled());
        QVERIFY(bar.transferMore(1));
        bar.transferFinished(nullptr);
        QCOMPARE(done.size(), 1);

        // An upload the server refused ends with the transport's error answer: not a success.
        bar.startTransfer(QStringLiteral("t"), QString(), true, 0);
        QVERIFY(bar.transferMore(1));
        const QString refused = QStringLiteral("<error>error</error>");
        bar.transferFinished(&refused);
        QCOMPARE(done.size(), 2);
        QCOMPARE(done.last().first().toBool(), false);
    }
};

QTEST_MAIN(TestKrProgressBar)
#include "tst_krprogressbar.moc"
