#include <QtTest/QtTest>

#include "tests/support/localservers.h"
#include "tests/support/shortruntime.h"
#include "tests/support/x11testmain.h"

// The real program with a screen, where its questions really wait for an answer: a signal or a
// message from a later start that arrives while one is open.
class TestTq4Boxes : public QObject
{
    Q_OBJECT

    static QString program() { return qEnvironmentVariable("KR_BINARY_DIR") + QStringLiteral("/bin/tq4"); }
    static QString logDir() { return QDir::homePath() + QStringLiteral("/Documents/tq5/logs"); }
    static QString logText()
    {
        QString all;
        const QDir dir(logDir());
        for (const QString &name : dir.entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(f.readAll());
        }
        return all;
    }
    static void waitForLog(const QString &text, int count = 1)
    {
        QTRY_VERIFY_WITH_TIMEOUT(logText().count(text) >= count, 30000);
    }
    // SIGTERM ends the client through its normal exit, with code 0, whatever box is open.
    static void stop(QProcess &p)
    {
        p.terminate();
        const bool ended = p.waitForFinished(15000);
        if (!ended)
            p.kill();
        QVERIFY2(ended, "the client ignored SIGTERM");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }

    // The started clients' channel stays apart from other tests' (see shortruntime.h).
    std::unique_ptr<QTemporaryDir> m_runtime = keepRuntimeFolderShort();

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(program()), qPrintable(program()));
        qputenv("KR_SAVE_LOGS", "1");
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                        QStringLiteral("CorvaView"));
        KrTest::keepServersLocal(store);
    }
    void init() { QDir(logDir()).removeRecursively(); }

    // A link's option letters ask the running client a question; the message arrived through a
    // socket that is gone by the time the question is answered.
    void heldLettersFromLaterStart()
    {
        QProcess first;
        first.start(program(), QStringList());
        QVERIFY(first.waitForStarted());
        waitForLog(QStringLiteral("tq4: Initialize"));

        QProcess second;
        second.start(program(), {QStringLiteral("corvaview:12345;otp98765|d+")});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0);
        waitForLog(QStringLiteral("Gui: Confirm Dialog: A link or another program asks"));
        QTest::qWait(300);
        QCOMPARE(first.state(), QProcess::Running);
        stop(first);
        QVERIFY(!logText().contains(QLatin1String("otp98765")));
    }

    // A question open during start-up, before the main loop runs: SIGTERM still ends the client.
    void sigtermDuringStartupQuestion()
    {
        QProcess p;
        p.start(program(), {QStringLiteral("-link"), QStringLiteral("corvaview:12345|s")});
        QVERIFY(p.waitForStarted());
        waitForLog(QStringLiteral("Gui: Confirm Dialog: A link or another program asks"));
        stop(p);
        QVERIFY(logText().contains(QLatin1String("Exit Application: SIGTERM")));
    }
};

KR_X11_TEST_MAIN(TestTq4Boxes)
#include "tst_tq4boxes.moc"
