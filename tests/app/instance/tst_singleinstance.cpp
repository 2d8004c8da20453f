#include <QtCore/QScopeGuard>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>
#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "app/instance/qtlocalpeer.h"
#include "tests/support/shortruntime.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Sends from a thread of its own, as a second process would: the first instance keeps its event
// loop running meanwhile.
bool sendFromOtherThread(const QString &id, const QString &message, int timeout = 5000)
{
    bool delivered = false;
    std::unique_ptr<QThread> t(QThread::create([&] {
        QtLocalPeer peer(nullptr, id);
        delivered = peer.sendMessage(message, timeout);
    }));
    t->start();
    while (!t->wait(10))
        QCoreApplication::processEvents();
    return delivered;
}

QString uniqueId()
{
    static int n = 0;
    return QStringLiteral("Kr Test %1 %2").arg(QCoreApplication::applicationPid()).arg(++n);
}

// Leaves a socket file behind with nobody listening, as a crashed instance does.
void makeStaleSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    struct sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    qstrncpy(addr.sun_path, QFile::encodeName(path).constData(), sizeof addr.sun_path);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    ::close(fd);
}

QByteArray frame(const QByteArray &text, quint32 length)
{
    QByteArray b(4, '\0');
    qToBigEndian<quint32>(length, b.data());
    return b + text;
}
} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

    // The runtime folder the test runs with when its own (under the build tree) is too long.
    std::unique_ptr<QTemporaryDir> m_runtime;

    static void setSettings(bool singleInstance)
    {
        QCOMPARE(Kr::initSettings(), 0L);
        qputenv("KR_SAVE_LOGS", "1"); // the started clients log to their file
        Kr::setSetting(QStringLiteral("custom_singleInstanceRunning"), singleInstance);
        Kr::closeSettings();
    }
    static QString logText()
    {
        QString all;
        QDir dir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/tq5/logs"));
        for (const QString &name : dir.entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(f.readAll());
        }
        return all;
    }
    static int run(const QString &program, const QStringList &args)
    {
        QProcess p;
        p.start(program, args);
        if (!p.waitForFinished(int(20000 * krLoadStretch()))) {
            p.kill();
            return -100;
        }
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -101;
    }
    // Starts a client and waits until it answers on the channel.
    static void startListening(QProcess &p, const QString &program)
    {
        const int before = logText().count(QLatin1String("tq4: Initialize"));
        p.start(program, QStringList());
        QVERIFY(p.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(logText().count(QLatin1String("tq4: Initialize")) > before, 15000);
    }
    // SIGTERM ends the client through its normal exit, with code 0.
    static void stop(QProcess &p)
    {
        p.terminate();
        QVERIFY(p.waitForFinished(int(10000 * krLoadStretch())));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }

private slots:
    void initTestCase()
    {
        m_runtime = keepRuntimeFolderShort();
        QVERIFY2(QFile::encodeName(qEnvironmentVariable("XDG_RUNTIME_DIR")).size() < kSocketPathRoom - 24,
                 "no runtime folder of a short path could be made");
    }

    void socketNameFromIdentifier()
    {
        // "CorvaView Client": letters "CorvaV", CRC-16/X.25 of the UTF-8 bytes 0xda32.
        QCOMPARE(QtLocalPeer::socketBaseName(QStringLiteral("CorvaView Client")),
                 QStringLiteral("qtsingleapp-CorvaV-da32"));
        QtLocalPeer peer(nullptr, QStringLiteral("CorvaView Client"));
        QVERIFY(peer.socketName().startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + '/'));
    }

    void firstListensSecondDelivers_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("dial") << QStringLiteral("corvaview:123456789");
        QTest::newRow("empty") << QString();
        QTest::newRow("non-latin") << QString::fromUtf8("user-J\xc3\xbcrgen");
    }
    void firstListensSecondDelivers()
    {
        QFETCH(QString, message);
        const QString id = uniqueId();
        QtLocalPeer first(nullptr, id);
        QSignalSpy received(&first, &QtLocalPeer::messageReceived);
        QVERIFY(!first.sendMessage(QStringLiteral("brox"), 5000)); // becomes the listening one
        QVERIFY(!first.isSecondInstance());
        QVERIFY(QFileInfo(first.socketName()).permissions() & QFile::ReadOwner);
        QVERIFY(!(QFileInfo(first.socketName()).permissions() & (QFile::ReadOther | QFile::WriteOther)));

        QVERIFY(sendFromOtherThread(id, message));
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), message);

        // The later start marks the lock file each time.
        QFile lock(first.lockFileName());
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QCOMPARE(lock.readAll(), QByteArray("d"));
    }

    void staleSocketDoesNotMakeLaterStartsSecond()
    {
        const QString id = uniqueId();
        {
            QtLocalPeer probe(nullptr, id);
            makeStaleSocket(probe.socketName());
            QVERIFY(QFileInfo::exists(probe.socketName()));
        }
        QtLocalPeer first(nullptr, id);
        QSignalSpy received(&first, &QtLocalPeer::messageReceived);
        QVERIFY(!first.sendMessage(QStringLiteral("brox"), 5000));
        QVERIFY(sendFromOtherThread(id, QStringLiteral("after crash")));
        QTRY_COMPARE(received.count(), 1);
    }

    // A runtime folder whose path leaves no room in a socket address: the channel works through a
    // private folder of the user's in the temporary folder, and the first instance leaves nothing
    // there when it ends. A link planted in that folder's place is not followed.
    void longRuntimeFolder_data()
    {
        QTest::addColumn<bool>("planted");
        QTest::newRow("private folder") << false;
        QTest::newRow("link planted in its place") << true;
    }
    void longRuntimeFolder()
    {
        QFETCH(bool, planted);
        // The private folder's socket must fit in the temporary folder, or the channel falls back
        // to the shared /tmp.
        QTemporaryDir tmp(shortFolderTemplate());
        QVERIFY2(tmp.isValid(), qPrintable(tmp.errorString()));
        const QString own = tmp.path() + QStringLiteral("/qtsingleapp-%1").arg(::getuid());
        const QString victim = tmp.path() + QStringLiteral("/victim");
        QVERIFY(QDir().mkpath(victim));
        if (planted)
            QVERIFY(QFile::link(victim, own));
        const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
        const QByteArray savedTmp = qgetenv("TMPDIR");
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        const QString longDir = QString::fromLocal8Bit(saved) + QStringLiteral("/") + QString(90, QLatin1Char('r'));
        // Whatever ends the test, the functions after it find the environment as it was.
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", saved);
            if (hadTmp)
                qputenv("TMPDIR", savedTmp);
            else
                qunsetenv("TMPDIR");
            QDir().rmdir(longDir);
        });
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        QVERIFY(QDir().mkpath(longDir));
        QFile::setPermissions(longDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", longDir.toLocal8Bit());
        const QString id = uniqueId();
        bool listening = false;
        bool delivered = false;
        {
            QtLocalPeer first(nullptr, id);
            QSignalSpy received(&first, &QtLocalPeer::messageReceived);
            listening = !first.sendMessage(QStringLiteral("x"), 5000);
            delivered = sendFromOtherThread(id, QStringLiteral("long"), 1000);
            if (!planted) {
                QCOMPARE(QFileInfo(first.socketName()).absolutePath(), own);
                QCOMPARE(QFile::permissions(own) & 0x77, QFile::Permissions()); // nothing for group and others
                QTRY_COMPARE(received.count(), 1);
            }
        }
        QVERIFY(listening);
        QCOMPARE(delivered, !planted);
        QVERIFY(QDir(victim).isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot));
        // Only the planted link (not ours to remove) may stay.
        QStringList left{QStringLiteral("victim")};
        if (planted)
            left.prepend(QFileInfo(own).fileName());
        QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot), left);
    }

    void noInstanceAfterTheFirstEnds()
    {
        const QString id = uniqueId();
        {
            QtLocalPeer first(nullptr, id);
            QVERIFY(!first.sendMessage(QStringLiteral("x"), 5000));
        }
        QtLocalPeer next(nullptr, id);
        QVERIFY(!next.sendMessage(QStringLiteral("x"), 5000));
    }

    // Peers that misbehave are dropped; meanwhile the first instance goes on serving others.
    void badPeersAreDroppedWithoutBlocking()
    {
        const QString id = uniqueId();
        QtLocalPeer first(nullptr, id);
        QSignalSpy received(&first, &QtLocalPeer::messageReceived);
        QVERIFY(!first.sendMessage(QString(), 5000));

        QLocalSocket huge, silent, partial, truncated;
        for (QLocalSocket *s : {&huge, &silent, &partial, &truncated}) {
            s->connectToServer(first.socketName());
            QVERIFY(s->waitForConnected(2000));
        }
        huge.write(frame("abc", 0xFFFFFFF0u));
        partial.write(QByteArray("\0\0", 2));
        truncated.write(frame("abc", 10));
        for (QLocalSocket *s : {&huge, &partial, &truncated})
            QVERIFY(s->waitForBytesWritten(2000));
        partial.disconnectFromServer();
        truncated.disconnectFromServer();

        QElapsedTimer clock;
        clock.start();
        QVERIFY(sendFromOtherThread(id, QStringLiteral("good")));
        QTRY_COMPARE(received.count(), 1);
        QVERIFY2(clock.elapsed() < QtLocalPeer::ReceiveTimeoutMs, "the good peer waited for the bad ones");
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("good"));

        QTRY_COMPARE(huge.state(), QLocalSocket::UnconnectedState);
        QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QLocalSocket::UnconnectedState, QtLocalPeer::ReceiveTimeoutMs + 3000);
        QCOMPARE(received.count(), 1);
    }

    // Real client processes: the second start hands its dial argument over and ends with 0; with
    // custom_singleInstanceRunning off it runs as an instance of its own; an instance killed
    // outright leaves its socket behind, and the next start still becomes the first instance.
    void tq4ProcessesHandOff()
    {
        const QString tq4 = qEnvironmentVariable("KR_BINARY_DIR") + QStringLiteral("/bin/tq4");
        QVERIFY2(QFileInfo::exists(tq4), qPrintable(tq4));
        setSettings(true);
        const QString socket = QtLocalPeer(nullptr, QStringLiteral("CorvaView Client")).socketName();

        QProcess first;
        startListening(first, tq4);
        QCOMPARE(run(tq4, {QStringLiteral("corvaview:12345")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QLatin1String("message from a later start: 'corvaview:12345")), 10000);

        setSettings(false);
        // It runs on to its own main window (on a loaded machine that can take longer than a fixed
        // wait; a SIGTERM before the client has set up its handling would simply kill it).
        QProcess own;
        const int initialized = logText().count(QLatin1String("tq4: Initialize"));
        own.start(tq4, {QStringLiteral("corvaview:777")});
        QVERIFY(own.waitForStarted());
        QTRY_VERIFY2_WITH_TIMEOUT(logText().count(QLatin1String("tq4: Initialize")) > initialized
                                      || own.state() == QProcess::NotRunning,
                                  "a start with custom_singleInstanceRunning off must run on", 20000);
        QVERIFY2(own.state() == QProcess::Running, "a start with custom_singleInstanceRunning off must run on");
        stop(own);

        setSettings(true);
        first.kill();
        first.waitForFinished();
        QVERIFY(QFileInfo::exists(socket));
        QProcess next;
        startListening(next, tq4);
        QCOMPARE(run(tq4, {}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QLatin1String("message from a later start: 'brox'")), 10000);
        stop(next);
    }

    void lockedFileRefusesTruncate()
    {
        QtLP_Private::QtLockedFile f(QDir::temp().filePath(QStringLiteral("kr-lock-%1").arg(getpid())));
        QTest::ignoreMessage(QtWarningMsg, "QtLockedFile::open(): Truncate mode not allowed.");
        QVERIFY(!f.open(QIODevice::ReadWrite | QIODevice::Truncate));
        QTest::ignoreMessage(QtWarningMsg, "QtLockedFile::lock(): file is not opened");
        QVERIFY(!f.lock(QtLP_Private::QtLockedFile::WriteLock, false));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.lock(QtLP_Private::QtLockedFile::ReadLock, false));
        QtLP_Private::QtLockedFile other(f.fileName());
        QVERIFY(other.open(QIODevice::ReadWrite));
        QVERIFY(other.lock(QtLP_Private::QtLockedFile::ReadLock, false)); // readers share
        QVERIFY(!other.lock(QtLP_Private::QtLockedFile::WriteLock, false));
        f.remove();
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
