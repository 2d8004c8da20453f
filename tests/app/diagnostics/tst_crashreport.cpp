#include <QtTest/QtTest>
#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"
#include "app/core/logwindow.h"
#include "app/diagnostics/crashreport.h"

#include <QtWidgets/QMessageBox>

#include <signal.h>

namespace {

QString binDir() { return qEnvironmentVariable("KR_BINARY_DIR") + QStringLiteral("/bin"); }
QString reporterLibrary() { return binDir() + QStringLiteral("/libcrashreport.so"); }

class RecordingSeam : public KrDialogSeam
{
public:
    QStringList texts;
    int exec(QMessageBox *box) override
    {
        texts << box->text();
        return QMessageBox::Ok;
    }
    void show(QMessageBox *box) override { texts << box->text(); }
};

// One member of a report archive, read with the system's unzip.
QByteArray member(const QString &archive, const QString &name)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, name});
    unzip.waitForFinished(10000);
    return unzip.exitCode() == 0 ? unzip.readAllStandardOutput() : QByteArray();
}

QStringList members(const QString &archive)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive});
    unzip.waitForFinished(10000);
    return QString::fromUtf8(unzip.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// The crash reporter: loading it by name, reports on demand and after a real fault of the client.
// The reporter's signal handlers are process-wide, so one installation serves the in-process cases.
class TestCrashReport : public QObject
{
    Q_OBJECT

    RecordingSeam m_seam;
    QString m_folder;

    static QSettings *store()
    {
        static QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                           QStringLiteral("CorvaView"));
        s.sync();
        return &s;
    }

    void clearFolder()
    {
        // Only the reports: the log folder lies below.
        const QStringList files = QDir(m_folder).entryList(QDir::Files | QDir::Hidden);
        for (const QString &f : files)
            QFile::remove(m_folder + QLatin1Char('/') + f);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(reporterLibrary()), qPrintable(reporterLibrary()));
        Kr::initSettings();
        Kr::setDialogSeam(&m_seam);
        m_folder = Kr::userDataDir();
    }
    void init()
    {
        m_seam.texts.clear();
        clearFolder();
    }

    void missingLibraryShowsTheErrorAndReportsNothing()
    {
        CrashReport reporter(QStringLiteral("/nonexistent/libcrashreport.so"));
        QVERIFY(!reporter.generateErrorReport());
        QVERIFY(!reporter.install(m_folder, QStringLiteral("TQ4 version 1"), QString()));
        QCOMPARE(m_seam.texts, QStringList{QStringLiteral("E3010010: Could not load CrashRpt.dll")});
        QVERIFY(!reporter.generateErrorReport());
        QVERIFY(!reporter.crashTest());
        QVERIFY(CrashReport::pendingReports(m_folder).isEmpty());
    }

    // A report on demand carries the subject, a backtrace naming the caller and the added log,
    // whose secrets the log already hid.
    void reportOnDemandHoldsBacktraceAndRedactedLog()
    {
        LogWindow *log = LogWindow::instance();
        Kr::setSetting(QStringLiteral("pref_saveLogs"), true);
        LogWindow::refreshInfoLater();
        QTRY_VERIFY(!log->logFileName().isEmpty());
        KrLog::log(QStringLiteral("login password=hunter2 user=ann"), 0);
        QTRY_VERIFY(QFile(log->logFileName()).size() > 0 && log->messages().contains(QStringLiteral("user=ann")));

        CrashReport reporter(reporterLibrary());
        QVERIFY(reporter.install(m_folder, QStringLiteral("TQ4 version 9.9"), QString()));
        QVERIFY(reporter.install(m_folder, QStringLiteral("other"), QString())); // once only
        QVERIFY(reporter.addFile(log->logFileName(), QStringLiteral("Log")));
        QVERIFY(reporter.generateErrorReport());
        QVERIFY(m_seam.texts.isEmpty());

        const QStringList reports = CrashReport::pendingReports(m_folder);
        QCOMPARE(reports.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("/TQ5_\\d{8}_\\d{6}_\\d+\\.zip$")).match(reports.first()).hasMatch());
        QCOMPARE(QFileInfo(reports.first()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        const QString logName = QFileInfo(log->logFileName()).fileName();
        QCOMPARE(members(reports.first()), (QStringList{QStringLiteral("crash.txt"), logName}));
        const QByteArray crash = member(reports.first(), QStringLiteral("crash.txt"));
        QVERIFY2(crash.startsWith("Crash Report for TQ4 version 9.9\n"), crash.constData());
        QVERIFY2(crash.contains("Signal: none"), crash.constData());
        QVERIFY2(crash.contains("generateErrorReport"), crash.constData());
        const QByteArray logCopy = member(reports.first(), logName);
        QVERIFY(logCopy.contains("user=ann"));
        QVERIFY(!logCopy.contains("hunter2"));

        Kr::setSetting(QStringLiteral("pref_saveLogs"), false);
        LogWindow::refreshInfoLater();
        QTRY_VERIFY(log->logFileName().isEmpty());
    }

    void pendingReportsAreTheReporterArchives()
    {
        for (const char *name : {"TQ5_a.zip", "tq5_b.ZIP", "crash.zip", "TQ5_a.dmp", ".TQ5_c.zip.part"}) {
            QFile f(m_folder + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QStringList names;
        for (const QString &path : CrashReport::pendingReports(m_folder))
            names << QFileInfo(path).fileName();
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("TQ5_a.zip"), QStringLiteral("tq5_b.ZIP")}));
    }

    // The real program: -crash faults on purpose and leaves a report naming the faulting function;
    // -dump writes a report of the running program without a fault; both then stop start-up.
    void programCrashAndDumpLeaveReports_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("crashes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("crash") << "-crash" << true << "Signal: SIGSEGV";
        QTest::newRow("dump") << "-dump" << false << "Signal: none";
    }
    void programCrashAndDumpLeaveReports()
    {
        QFETCH(QString, option);
        QFETCH(bool, crashes);
        QFETCH(QString, expected);
        QProcess p;
        p.start(binDir() + QStringLiteral("/tq4"), {option});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), crashes ? QProcess::CrashExit : QProcess::NormalExit);
        if (!crashes)
            QCOMPARE(p.exitCode(), 255);

        const QStringList reports = CrashReport::pendingReports(m_folder);
        QCOMPARE(reports.size(), 1);
        const QByteArray crash = member(reports.first(), QStringLiteral("crash.txt"));
        QVERIFY2(crash.startsWith("Crash Report for TQ4 version "), crash.constData());
        QVERIFY2(crash.contains(expected.toUtf8()), crash.constData());
        const QList<QByteArray> lines = crash.split('\n');
        const int first = lines.indexOf("Backtrace:") + 1;
        QVERIFY2(first > 0 && first < lines.size(), crash.constData());
        if (crashes)
            QVERIFY2(lines.at(first).contains("krCrashTestFault"), crash.constData());
        else
            QVERIFY2(crash.contains("generateErrorReport"), crash.constData());
    }

    // The start after a crash finds the report and names it in the log.
    void nextStartFindsTheReport()
    {
        QProcess crash;
        crash.start(binDir() + QStringLiteral("/tq4"), {QStringLiteral("-crash")});
        QVERIFY(crash.waitForFinished(60000));
        const QStringList reports = CrashReport::pendingReports(m_folder);
        QCOMPARE(reports.size(), 1);

        qputenv("KR_SAVE_LOGS", "1"); // the stored choice is reset at each start
        const QString logs = m_folder + QStringLiteral("/logs");
        QDir(logs).removeRecursively();
        QProcess client;
        client.start(binDir() + QStringLiteral("/tq4"), {QStringLiteral("-open")});
        QVERIFY(client.waitForStarted());
        const QString expected = QStringLiteral("CrashReport: 1 report(s) found: %1").arg(reports.first());
        auto logged = [&] {
            const QStringList files = QDir(logs).entryList({QStringLiteral("*.log")}, QDir::Files);
            for (const QString &name : files) {
                QFile f(logs + QLatin1Char('/') + name);
                if (f.open(QIODevice::ReadOnly) && QString::fromUtf8(f.readAll()).contains(expected))
                    return true;
            }
            return false;
        };
        // A start right after a fresh build, beside the other tests on a busy machine, once took
        // 32 s to get this far.
        QTRY_VERIFY_WITH_TIMEOUT(logged(), 90000);
        client.kill();
        client.waitForFinished(10000);
        qunsetenv("KR_SAVE_LOGS");

        // Read at this start, the report names its functions as the source does.
        const QByteArray text = member(reports.first(), QStringLiteral("crash.txt"));
        QVERIFY2(text.contains(" CrashReport::crashTest()+0x"), text.constData());
        QVERIFY2(!text.contains("_ZN11CrashReport"), text.constData());
        QCOMPARE(QFileInfo(reports.first()).permissions() & 0x0077, QFile::Permissions());
    }

    // A client that was handed a dial string with a one-time password faults: the log in its report
    // names the meeting but not the password.
    void reportOfClientWithOneTimePassword()
    {
        qputenv("KR_SAVE_LOGS", "1");
        const QString logs = m_folder + QStringLiteral("/logs");
        QDir(logs).removeRecursively();
        QProcess client;
        client.start(binDir() + QStringLiteral("/tq4"), {QStringLiteral("corvaview:4711;otp90210|m")});
        QVERIFY(client.waitForStarted());
        auto logged = [&] {
            for (const QString &name : QDir(logs).entryList({QStringLiteral("*.log")}, QDir::Files)) {
                QFile f(logs + QLatin1Char('/') + name);
                if (f.open(QIODevice::ReadOnly) && f.readAll().contains("Initialize 'corvaview:4711;***:m'"))
                    return true;
            }
            return false;
        };
        // As above: a start may be slow on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(logged(), 90000);
        QTest::qWait(500); // the log is added to the reporter once the window has initialised
        ::kill(pid_t(client.processId()), SIGSEGV);
        QVERIFY(client.waitForFinished(30000));
        qunsetenv("KR_SAVE_LOGS");
        QCOMPARE(client.exitStatus(), QProcess::CrashExit);

        const QStringList reports = CrashReport::pendingReports(m_folder);
        QCOMPARE(reports.size(), 1);
        const QStringList names = members(reports.first());
        QCOMPARE(names.size(), 2);
        const QByteArray logCopy = member(reports.first(), names.at(1));
        QVERIFY2(logCopy.contains("Initialize 'corvaview:4711;***:m'"), logCopy.constData());
        QVERIFY(!logCopy.contains("otp90210"));
    }

    void programWithoutCrashReportingLeavesNone()
    {
        store()->setValue(QStringLiteral("pref_crashReport2"), false);
        store()->sync();
        QProcess p;
        p.start(binDir() + QStringLiteral("/tq4"), {QStringLiteral("-crash")});
        QVERIFY(p.waitForFinished(60000));
        store()->remove(QStringLiteral("pref_crashReport2"));
        store()->sync();
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 255);
        QVERIFY(CrashReport::pendingReports(m_folder).isEmpty());
    }
};

QTEST_MAIN(TestCrashReport)
#include "tst_crashreport.moc"
