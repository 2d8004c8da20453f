/*
 * Checks the code that reads, writes and tidies crash report archives, without starting the client
 * or a reporter. handMade() supplies a small archive built byte by byte, which serves both as the
 * model for reading and writing and as the base that the damaged variants are cut from. The
 * remaining tests turn mangled function names in a backtrace into readable ones, first on plain
 * strings and then on a whole report file on disk.
 */
#include <QtTest/QtTest>

#include "app/diagnostics/crashreportarchive.h"

using Archive = CrashReportArchive;

namespace {
// An archive of the reporter's layout, assembled by hand: one stored member "a.txt" holding "hi".
QByteArray handMade()
{
    // The header takes 30 bytes, the name 5 and the data 2, so this part is 37 bytes long. Offsets
    // used by the damage cases below depend on that layout.
    const QByteArray local = QByteArray::fromHex("504b0304" "1400" "0000" "0000" "0000" "2100"
                                                 "ac2a93d8" "02000000" "02000000" "0500" "0000")
        + "a.txt" + "hi";
    const QByteArray central = QByteArray::fromHex("504b0102" "1400" "1400" "0000" "0000" "0000" "2100"
                                                   "ac2a93d8" "02000000" "02000000" "0500" "0000" "0000"
                                                   "0000" "0000" "00000000" "00000000")
        + "a.txt";
    QByteArray end = QByteArray::fromHex("504b0506" "0000" "0000" "0100" "0100");
    char n[4];
    // The end record names the directory's size, 46 + 5 = 51, and then where it starts, 37, which
    // is the length of the part before it. Both are little-endian whatever the machine.
    qToLittleEndian<quint32>(quint32(central.size()), n);
    end.append(n, 4);
    qToLittleEndian<quint32>(quint32(local.size()), n);
    end.append(n, 4);
    end += QByteArray::fromHex("0000");
    return local + central + end;
}
} // namespace

// The crash reporter's archives as the next start reads them back, and the names of a backtrace.
class TestCrashReportArchive : public QObject
{
    Q_OBJECT

private slots:
    void readsTheReporterLayoutAndWritesItBack()
    {
        const auto members = Archive::read(handMade());
        QVERIFY(members);
        QCOMPARE(members->size(), 1);
        QCOMPARE(members->at(0).name, QStringLiteral("a.txt"));
        QCOMPARE(members->at(0).data, QByteArray("hi"));
        // Compared byte for byte, so the writer must also reproduce the fixed header fields, not
        // just names and data.
        QCOMPARE(Archive::write(*members), handMade());
    }

    // Anything but a well-formed archive of stored members is refused, never read past its end.
    void refusesDamagedArchives_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = handMade();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << good.left(good.size() - 1);
        QByteArray b = good;
        // Offset 35 is 30 bytes of header plus 5 of name, hence the "h" of "hi".
        b[35] = 'x'; // a byte of the data: the checksum no longer agrees
        QTest::newRow("data changed") << b;
        b = good;
        // Only the directory entry is altered; the member's local header still says stored. The
        // signature search finds the entry wherever it begins.
        b[good.indexOf("PK\x01\x02") + 10] = 8; // deflated
        QTest::newRow("compressed member") << b;
        b = good;
        // The size becomes 255, while the whole archive has 37 + 51 + 22 = 110 bytes.
        b[good.indexOf("PK\x01\x02") + 24] = char(0xff); // longer than the file
        QTest::newRow("size beyond the file") << b;
        b = good;
        // The offset becomes 127, past the directory's start at 37 and past the end of the file.
        b[good.indexOf("PK\x01\x02") + 42] = char(0x7f); // local header beyond the directory
        QTest::newRow("member offset beyond") << b;
        b = good;
        // Both counts are raised to 2, so they still agree with each other and only the absent
        // second entry gives the damage away.
        b[good.indexOf("PK\x05\x06") + 10] = 2;
        b[good.indexOf("PK\x05\x06") + 8] = 2;
        QTest::newRow("more members listed than present") << b;
        QTest::newRow("trailing bytes") << good + "x";
    }
    void refusesDamagedArchives()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!Archive::read(bytes));
    }

    void demanglesBacktraceNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readable");
        // Just the symbol changes; frame number, address and the offset after the plus sign must
        // survive.
        QTest::newRow("method") << "#01 0x0000559a1c2b3f10 _ZN11CrashReport9crashTestEv+0x2c"
                                << "#01 0x0000559a1c2b3f10 CrashReport::crashTest()+0x2c";
        QTest::newRow("anonymous namespace") << "#00 0x1 _ZN12_GLOBAL__N_116krCrashTestFaultEv+0x5"
                                             << "#00 0x1 (anonymous namespace)::krCrashTestFault()+0x5";
        QTest::newRow("C name") << "#02 0x2 main+0x10" << "#02 0x2 main+0x10";
        QTest::newRow("unknown frame") << "#03 0x3 ??" << "#03 0x3 ??";
        // Starts like a mangled name but cannot be decoded, so the text has to stay as it is.
        QTest::newRow("not a mangled name") << "#04 0x4 _Zfoo+0x1" << "#04 0x4 _Zfoo+0x1";
        // This name could be decoded, but its line is not a frame starting with "#", so it is left
        // alone.
        QTest::newRow("outside the backtrace") << "Crash Report for _ZN1a1bEv+0x1" << "Crash Report for _ZN1a1bEv+0x1";
        QTest::newRow("several lines") << "Backtrace:\n#00 0x1 _ZN1a1bEv+0x1\n#01 0x2 _Z1fi+0x2\n"
                                       << "Backtrace:\n#00 0x1 a::b()+0x1\n#01 0x2 f(int)+0x2\n";
    }
    void demanglesBacktraceNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, readable);
        QCOMPARE(Archive::demangleBacktrace(text), readable);
    }

    // Only "crash.txt" changes; a report that is not an archive is left alone.
    void demanglesAReportInPlace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("TQ5_1.zip"));
        // Both members hold the same frame line, so a difference afterwards can only come from
        // which member it is in.
        const QList<Archive::Member> members {
            { QStringLiteral("crash.txt"), "Backtrace:\n#00 0x1 _ZN1a1bEv+0x1\n" },
            { QStringLiteral("tq5.log"), "#00 0x1 _ZN1a1bEv+0x1\n" },
        };
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Archive::write(members));
        // Closing writes out buffered bytes, so that demangleReport, which opens the file by path,
        // finds all of it.
        f.close();
        QVERIFY(Archive::demangleReport(path));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto read = Archive::read(f.readAll());
        f.close();
        QVERIFY(read);
        QCOMPARE(read->at(0).data, QByteArray("Backtrace:\n#00 0x1 a::b()+0x1\n"));
        QCOMPARE(read->at(1).data, members.at(1).data);
        // In Qt's permission flags this mask covers group and others: the rewritten report must
        // give neither any right.
        QCOMPARE(QFile::permissions(path) & 0x0077, QFile::Permissions());
        QVERIFY(!Archive::demangleReport(path)); // nothing left to do

        const QString other = dir.filePath(QStringLiteral("TQ5_2.zip"));
        QFile junk(other);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // The content looks like a frame that could be made readable, so it stays unchanged only
        // because the file is not an archive.
        junk.write("#00 0x1 _ZN1a1bEv+0x1\n");
        junk.close();
        QVERIFY(!Archive::demangleReport(other));
        QVERIFY(junk.open(QIODevice::ReadOnly));
        QCOMPARE(junk.readAll(), QByteArray("#00 0x1 _ZN1a1bEv+0x1\n"));
    }
};

QTEST_GUILESS_MAIN(TestCrashReportArchive)
#include "tst_crashreportarchive.moc"
