// A test that starts its own X server and then crashes must not leave the server running: the
// child part of this program starts one, reports its process and dies of an abort or SIGKILL.

#include <QtCore/QFile>
#include <QtTest/QtTest>

// After Qt's headers: Xlib's macros would clash with Qt's names.
#include "tests/support/privatedisplay.h"

#include <cstring>

namespace {

int childMain(const char *how)
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(320, 240, 24, &why)) {
        std::printf("SKIP %s\n", why.constData());
        return 77;
    }
    std::printf("XVFB %d\n", int(display.pid()));
    std::fflush(stdout);
    // Ends without running the destructor, the way a crashing test does.
    if (std::strcmp(how, "kill") == 0)
        raise(SIGKILL);
    std::abort();
    return 0;
}

// Alive and not a zombie waiting for its new parent to reap it.
bool running(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const int end = text.lastIndexOf(')');
    return end > 0 && text.size() > end + 2 && text.at(end + 2) != 'Z';
}

} // namespace

class TestPrivateDisplay : public QObject
{
    Q_OBJECT

private slots:
    void serverEndsWhenTheTestDies_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("crash") << QStringLiteral("crash");
        QTest::newRow("killed") << QStringLiteral("kill");
    }
    void serverEndsWhenTheTestDies()
    {
        QFETCH(QString, how);
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is needed (scripts/deps)");
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), how});
        QVERIFY(child.waitForFinished(20000));
        const QByteArray out = child.readAllStandardOutput();
        if (out.startsWith("SKIP"))
            QSKIP(out.constData());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("XVFB (\\d+)")).match(QString::fromLatin1(out));
        QVERIFY2(m.hasMatch(), out.constData());
        const pid_t server = pid_t(m.captured(1).toInt());
        QVERIFY(server > 0);
        QElapsedTimer clock;
        clock.start();
        while (running(server) && clock.elapsed() < 10000)
            QThread::msleep(50);
        const bool left = running(server);
        if (left)
            kill(server, SIGKILL); // not left behind by this test either
        QVERIFY2(!left, "the X server outlived the test that started it");
    }
};

int main(int argc, char *argv[])
{
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0)
        return childMain(argv[2]);
    QCoreApplication app(argc, argv);
    TestPrivateDisplay test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_privatedisplay.moc"
