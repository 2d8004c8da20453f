#include <QtTest/QtTest>

namespace {

// The dynamic symbols a shared library defines, as the linker sees them.
QStringList exportedSymbols(const QString &library)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                    QStringLiteral("--format=posix"), library});
    if (!nm.waitForFinished(30000) || nm.exitCode() != 0)
        return {QStringLiteral("<nm failed: %1>").arg(QString::fromLocal8Bit(nm.readAllStandardError()))};
    QStringList names;
    const QList<QByteArray> lines = nm.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QByteArray name = line.split(' ').value(0);
        if (!name.isEmpty())
            names << QString::fromLatin1(name);
    }
    return names;
}

// Plain C names and C++ names (mangled as _Z<length><name>) of functions that begin with prefix;
// the section markers that the linker itself may add do not count.
bool isExportNamed(const QString &symbol, const QString &prefix)
{
    static const QStringList linkerMarkers{QStringLiteral("__bss_start"), QStringLiteral("_edata"),
                                           QStringLiteral("_end"), QStringLiteral("_init"), QStringLiteral("_fini")};
    if (linkerMarkers.contains(symbol))
        return true;
    static const QRegularExpression mangled(QStringLiteral("^_Z\\d+(.*)$"));
    const QRegularExpressionMatch m = mangled.match(symbol);
    return (m.hasMatch() ? m.captured(1) : symbol).startsWith(prefix);
}

} // namespace

class TestExports : public QObject
{
    Q_OBJECT

private slots:
    void librariesExportOnlyTheirOwnEntryPoints_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("sharing library") << QStringLiteral(KR_CORVAVIEW_LIBRARY) << QStringLiteral("CorvaView");
        // Takes in the base objects and the transport: none of their symbols may show.
        QTest::newRow("library built on the engine") << QStringLiteral(KR_EXPORT_PROBE)
                                                     << QStringLiteral("CorvaViewExportProbe");
    }
    void librariesExportOnlyTheirOwnEntryPoints()
    {
        QFETCH(QString, library);
        QFETCH(QString, prefix);
        const QStringList symbols = exportedSymbols(library);
        QVERIFY2(!symbols.isEmpty(), qPrintable(library));
        QStringList foreign;
        for (const QString &symbol : symbols) {
            if (!isExportNamed(symbol, prefix))
                foreign << symbol;
        }
        QVERIFY2(foreign.isEmpty(), qPrintable(QStringLiteral("%1 exports %2 more: %3")
                                                   .arg(library)
                                                   .arg(foreign.size())
                                                   .arg(foreign.mid(0, 10).join(QLatin1Char(' ')))));
    }

    // Exactly the three entry points, under their C++ names with these signatures.
    void sharingLibraryExportsExactlyItsEntryPoints()
    {
        QProcess nm;
        nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral("-C"),
                                        QStringLiteral(KR_CORVAVIEW_LIBRARY)});
        QVERIFY(nm.waitForFinished(30000));
        QCOMPARE(nm.exitCode(), 0);
        QStringList functions;
        for (const QByteArray &line : nm.readAllStandardOutput().split('\n')) {
            // "<address> <kind> <name>": T is code in the text section.
            const int first = line.indexOf(' ');
            if (first >= 0 && line.mid(first + 1, 2) == "T ")
                functions << QString::fromLatin1(line.mid(first + 3));
        }
        functions.sort();
        QCOMPARE(functions, QStringList({QStringLiteral("CorvaViewCaptureDesktop(int, QPixmap&)"),
                                         QStringLiteral("CorvaViewCreate(QWidget*, ICorvaView*&, ICorvaViewEvents*)"),
                                         QStringLiteral("CorvaViewDestroy(ICorvaView*&)")}));
    }
};

QTEST_GUILESS_MAIN(TestExports)
#include "tst_exports.moc"
