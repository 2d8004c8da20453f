// The run-time module loader (app/core/krmodule.h): a module of this build loads, on a thread of
// its own when preloaded; a file cut short, a module of another build, a missing file and files
// that are no module are refused before the dynamic loader maps them, with the reason; and the
// client's two modules carry this build's note as the build writes them.

#include <QtTest/QtTest>

#include <pthread.h>

#include "app/core/krmodule.h"

using KrModuleFile::Refusal;
Q_DECLARE_METATYPE(KrModuleFile::Refusal)

namespace {

QString testModule(const char *name) { return QStringLiteral(KR_TEST_MODULES "/lib%1.so").arg(QLatin1String(name)); }

// A copy of source in dir, cut to keep bytes (a negative keep cuts that many off the end, "half"
// keeps half).
QString cutCopy(const QTemporaryDir &dir, const QString &sourcePath, const QString &keepText)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = source.readAll();
    const qint64 keep = keepText == QLatin1String("half") ? bytes.size() / 2 : keepText.toLongLong();
    const QString path = dir.filePath(QStringLiteral("cut%1.so").arg(keep));
    QFile copy(path);
    if (!copy.open(QIODevice::WriteOnly))
        return QString();
    copy.write(bytes.left(int(keep < 0 ? bytes.size() + keep : keep)));
    return path;
}

// A copy of a test module in dir: a file the process has not loaded yet.
QString freshCopy(const QTemporaryDir &dir, const char *name)
{
    const QString path = dir.filePath(QStringLiteral("fresh%1.so").arg(QLatin1String(name)));
    return QFile::copy(testModule(name), path) ? path : QString();
}

} // namespace

class TestKrModule : public QObject
{
    Q_OBJECT
private slots:
    void thisBuildsModuleLoadsAndAnswers()
    {
        KrModule module(testModule("kr_testmodule"), "krTestModuleAnswer");
        const KrResult<int (*)()> answer = module.entryAs<int (*)()>();
        QVERIFY2(answer, qPrintable(answer.errorText()));
        QCOMPARE(answer.value()(), 42);
        QVERIFY(module.isSettled());
        QVERIFY(!module.isLinked());
        QCOMPARE(module.refusal(), Refusal::None);
    }

    // Preloading maps the module on a thread of its own and announces it; the entry is then had
    // at once. A refused module is announced too.
    void preloadLoadsOffTheCallersThread()
    {
        QTemporaryDir dir;
        const QString path = freshCopy(dir, "kr_testmodule");
        QVERIFY(!path.isEmpty());
        KrModule module(path, "krTestModuleAnswer");
        QSignalSpy ready(&module, &KrModule::ready);
        module.preload();
        QVERIFY(!module.isSettled());
        QVERIFY(ready.wait(20000));
        QCOMPARE(ready.first().first().toBool(), true);
        QVERIFY(module.isSettled());
        QVERIFY(module.entry());
        QLibrary library(path);
        auto loadedOn = reinterpret_cast<pthread_t (*)()>(library.resolve("krTestModuleLoadedOn"));
        QVERIFY(loadedOn);
        QVERIFY(!pthread_equal(loadedOn(), pthread_self()));

        KrModule foreign(testModule("kr_foreignmodule"), "krTestModuleAnswer");
        QSignalSpy refused(&foreign, &KrModule::ready);
        foreign.preload();
        QVERIFY(refused.wait(20000));
        QCOMPARE(refused.first().first().toBool(), false);
        QCOMPARE(foreign.refusal(), Refusal::ForeignBuild);
    }

    // A caller that needs the entry before the preload has settled waits for it; ready() follows.
    void entryWaitsForAPreloadInProgress()
    {
        KrModule module(testModule("kr_testmodule"), "krTestModuleAnswer");
        QSignalSpy ready(&module, &KrModule::ready);
        module.preload();
        QVERIFY(module.entry());
        QVERIFY(ready.wait(20000));
        QCOMPARE(ready.size(), 1);
        QCOMPARE(ready.first().first().toBool(), true);
    }

    void unusableModulesAreRefusedWithTheReason_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("entryPoint");
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QString>("reason");
        const QByteArray entry = "krTestModuleAnswer";
        // Cut copies are made by the test in its folder: "cut:<bytes kept>" of the test module
        // (negative: cut off the end), "cutqt:half" of a Qt library.
        QTest::newRow("cut to its first page") << "cut:4096" << entry << Refusal::Truncated << "past its end";
        QTest::newRow("cut in half") << "cut:half" << entry << Refusal::Truncated << "past its end";
        QTest::newRow("last byte cut") << "cut:-1" << entry << Refusal::Truncated << "past its end";
        QTest::newRow("cut inside the ELF header") << "cut:40" << entry << Refusal::NotAModule << "ELF header";
        // The dynamic loader maps this one's segments past the file's end: a SIGBUS if it got it.
        QTest::newRow("large library cut in half") << "cutqt:half" << entry << Refusal::Truncated << "past its end";
        QTest::newRow("another build") << testModule("kr_foreignmodule") << entry << Refusal::ForeignBuild
                                       << "another build";
        QTest::newRow("no build note")
            << QLibraryInfo::location(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt5Core.so.5") << entry
            << Refusal::ForeignBuild << "no build note";
        QTest::newRow("missing") << "/nonexistent/libkr_testmodule.so" << entry << Refusal::Missing
                                 << "/nonexistent/libkr_testmodule.so";
        QTest::newRow("relative path") << "libkr_testmodule.so" << entry << Refusal::Missing << "no absolute path";
        QTest::newRow("a folder") << QDir::tempPath() << entry << Refusal::Missing << "no file";
        QTest::newRow("not a library") << "text" << entry << Refusal::NotAModule << "not an ELF file";
        QTest::newRow("no entry point") << testModule("kr_testmodule") << QByteArray("krNoSuchEntry")
                                        << Refusal::NotAModule << "krNoSuchEntry";
    }
    void unusableModulesAreRefusedWithTheReason()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, entryPoint);
        QFETCH(Refusal, refusal);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (path == QLatin1String("text")) {
            path = dir.filePath(QStringLiteral("libtext.so"));
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not a library, though long enough to hold an ELF header's worth of bytes\n");
        } else if (path.startsWith(QLatin1String("cut"))) {
            const QString source = path.startsWith(QLatin1String("cutqt:"))
                                       ? QLibraryInfo::location(QLibraryInfo::LibrariesPath)
                                             + QStringLiteral("/libQt5Network.so.5")
                                       : testModule("kr_testmodule");
            path = cutCopy(dir, source, path.section(QLatin1Char(':'), 1));
            QVERIFY(!path.isEmpty());
        }
        // The loader must refuse it before mapping: a cut file mapped is a SIGBUS, not an error.
        KrModule module(path, entryPoint);
        const KrResult<QFunctionPointer> entry = module.entry();
        QVERIFY(!entry);
        QVERIFY(module.isSettled());
        QCOMPARE(module.refusal(), refusal);
        QCOMPARE(entry.code(), int(refusal == Refusal::Missing ? KrError::NotFound : KrError::Failed));
        QVERIFY2(entry.errorText().contains(reason), qPrintable(entry.errorText()));
        // Settled once: asked again, the same answer without a second try.
        QCOMPARE(module.entry().errorText(), entry.errorText());
    }

    // The build writes its id into both of the client's modules.
    void clientModulesCarryThisBuildsNote_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("web engine") << "libqmlui_webkit.so";
        QTest::newRow("SIP engine") << "libtelephony_sip.so";
    }
    void clientModulesCarryThisBuildsNote()
    {
        QFETCH(QString, file);
        const QString path = QStringLiteral(KR_CLIENT_MODULES "/") + file;
        const KrModuleFile::Verdict verdict = KrModuleFile::checkFile(path, KrModule::buildId());
        QVERIFY2(verdict.accepted(), qPrintable(verdict.reason));
        QCOMPARE(KrModuleFile::checkFile(path, QByteArray(KrModule::buildId().size(), 'f')).refusal,
                 Refusal::ForeignBuild);
    }

    // A program that has the module already (linked, as tests and benchmarks link theirs) uses it
    // as it is, without a file; a preload finds it on its thread and announces it. Last: the copy
    // loaded here puts the module's symbols into the program's namespace for good.
    void linkedModuleIsUsedWithoutAFile()
    {
        QTemporaryDir dir;
        QLibrary global(freshCopy(dir, "kr_testmodule"));
        global.setLoadHints(QLibrary::ExportExternalSymbolsHint);
        QVERIFY2(global.load(), qPrintable(global.errorString()));
        const QString nowhere = dir.filePath(QStringLiteral("nowhere.so"));

        KrModule asked(nowhere, "krTestModuleAnswer");
        const KrResult<int (*)()> answer = asked.entryAs<int (*)()>();
        QVERIFY2(answer, qPrintable(answer.errorText()));
        QCOMPARE(answer.value()(), 42);
        QVERIFY(asked.isLinked());

        KrModule preloaded(nowhere, "krTestModuleAnswer");
        QSignalSpy ready(&preloaded, &KrModule::ready);
        preloaded.preload();
        QVERIFY(ready.wait(20000));
        QCOMPARE(ready.first().first().toBool(), true);
        QVERIFY(preloaded.isLinked());
    }
};

QTEST_MAIN(TestKrModule)
#include "tst_krmodule.moc"
