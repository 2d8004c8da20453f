#include <QtTest/QtTest>
#include "app/core/kr.h"
#include "service/netmonitor.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sched.h>

// Receives the monitor's reports as its owner would.
class Owner : public QObject
{
    Q_OBJECT
public:
    QList<bool> reports;
public slots:
    void SlotInternetAvailable(bool available) { reports << available; }
};

class TestNetMonitor : public QObject
{
    Q_OBJECT

    static bool ip(const QString &arguments)
    {
        QProcess process;
        process.start(QStringLiteral("ip"), arguments.split(QLatin1Char(' ')));
        const bool ok = process.waitForFinished(5000) && process.exitCode() == 0;
        if (!ok)
            qWarning("ip %s: %s", qPrintable(arguments), process.readAllStandardError().constData());
        return ok;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Kr::openSettings(QStringLiteral("CorvaView")) >= 0);
        // The namespace's only link is the loopback; the default route goes through it.
        QVERIFY(ip(QStringLiteral("link set lo up")));
    }
    void cleanup() { Kr::removeSetting(QStringLiteral("custom_netMonitor")); }

    void reportsTheDefaultRouteComingAndGoing()
    {
        Owner owner;
        NetMonitor monitor(&owner);
        QCOMPARE(monitor.startMonitor(), KR_S_OK);
        QCOMPARE(monitor.startMonitor(), KR_E_FAIL);
        // The first report always comes, also when it says "unavailable".
        QTRY_COMPARE(owner.reports, QList<bool>({false}));
        QVERIFY(ip(QStringLiteral("route add default dev lo")));
        QTRY_COMPARE(owner.reports, QList<bool>({false, true}));
        QVERIFY(ip(QStringLiteral("route del default")));
        QTRY_COMPARE(owner.reports, QList<bool>({false, true, false}));
        QVERIFY(ip(QStringLiteral("route add default dev lo")));
        QTRY_COMPARE(owner.reports, QList<bool>({false, true, false, true}));
        // The link going down takes its routes with it.
        QVERIFY(ip(QStringLiteral("link set lo down")));
        QTRY_COMPARE(owner.reports, QList<bool>({false, true, false, true, false}));
        // An address change that leaves the routes as they were says nothing new.
        QVERIFY(ip(QStringLiteral("addr add 10.78.0.1/24 dev lo")));
        QVERIFY(ip(QStringLiteral("link set lo up")));
        QTest::qWait(200);
        QCOMPARE(owner.reports.size(), 5);
        QCOMPARE(monitor.stopMonitor(), KR_S_OK);
        QVERIFY(monitor.wait(5000));
        QCOMPARE(monitor.stopMonitor(), KR_S_FALSE);
    }

    void sameAvailabilityIsReportedOnce()
    {
        Owner owner;
        NetMonitor monitor(&owner);
        QCOMPARE(monitor.report(true), KR_S_FALSE);
        monitor.report(true);
        monitor.report(false);
        QTRY_COMPARE(owner.reports, QList<bool>({true, false}));
    }

    void switchedOffItReportsNothing()
    {
        Kr::setSetting(QStringLiteral("custom_netMonitor"), false);
        Owner owner;
        NetMonitor monitor(&owner);
        monitor.startMonitor();
        QVERIFY(monitor.wait(5000));
        QTest::qWait(100);
        QVERIFY(owner.reports.isEmpty());
    }
};

// The test runs in a network namespace of its own, where it may change links and routes.
int main(int argc, char *argv[])
{
    if (unshare(CLONE_NEWNET) != 0) {
        std::printf("SKIP   : TestNetMonitor needs a private network namespace: %s\n", std::strerror(errno));
        return 77;
    }
    QCoreApplication app(argc, argv);
    TestNetMonitor test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_netmonitor.moc"
