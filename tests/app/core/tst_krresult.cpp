/*
 * Checks KrResult, a return type that holds either a value or a KrError, through two small
 * functions that return it. One test feeds parsePort from a data table and compares the accessors
 * for success and failure alike; the other covers move-only values and the form without a value.
 * No window or event loop takes part, so the program is built with the GUI-less main.
 */
#include <QtTest/QtTest>

#include "app/core/krresult.h"

#include <memory>

namespace {
// The shape new code writes: checks its input, answers a value or why not.
KrResult<int> parsePort(const QString &text)
{
    bool ok = false;
    const int port = text.toInt(&ok);
    if (!ok)
        return KrError(KrError::InvalidArgument, QStringLiteral("no number: %1").arg(text));
    // "0" converts without error and is refused here, not above; 65535 is the highest port that
    // passes.
    if (port <= 0 || port > 65535)
        return KrError(KrError::InvalidArgument, QStringLiteral("out of range: %1").arg(port));
    return port;
}

KrResult<void> requireReady(bool ready)
{
    if (!ready)
        return KrError(KrError::NotReady, QStringLiteral("not built"));
    return {};
}
} // namespace

class TestKrResult : public QObject
{
    Q_OBJECT
private slots:
    void valueOrError_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        QTest::newRow("value") << "8080" << true << 8080 << 0 << "";
        QTest::newRow("zero is a value of its own") << "0" << false << 443 << int(KrError::InvalidArgument)
                                                    << "out of range: 0";
        QTest::newRow("not a number") << "http" << false << 443 << int(KrError::InvalidArgument)
                                      << "no number: http";
        // toInt fails on an empty string, so the message ends after the colon and blank.
        QTest::newRow("empty") << "" << false << 443 << int(KrError::InvalidArgument) << "no number: ";
    }
    void valueOrError()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        QFETCH(int, code);
        QFETCH(QString, error);
        const KrResult<int> r = parsePort(text);
        QCOMPARE(r.ok(), ok);
        QCOMPARE(bool(r), ok);
        // Failing rows hold 443 because that is the fallback passed here: "0" yields 443, not 0.
        QCOMPARE(r.valueOr(443), value);
        QCOMPARE(r.code(), code);
        QCOMPARE(r.errorText(), error);
        if (ok)
            QCOMPARE(r.value(), value);
    }

    // Move-only values (an owner handed back) and results without a value.
    void ownersAndVoid()
    {
        KrResult<std::unique_ptr<int>> owner = std::make_unique<int>(7);
        QVERIFY(owner.ok());
        // value() is called on an rvalue so that the pointer can be moved out; a unique_ptr cannot
        // be copied.
        std::unique_ptr<int> taken = std::move(owner).value();
        QCOMPARE(*taken, 7);

        // An error made from a code alone has an empty text.
        const KrResult<std::unique_ptr<int>> none = KrError(KrError::NotFound);
        QVERIFY(!none);
        QCOMPARE(none.code(), int(KrError::NotFound));
        QVERIFY(none.errorText().isEmpty());

        QVERIFY(requireReady(true).ok());
        QCOMPARE(requireReady(true).code(), 0);
        const KrResult<void> notReady = requireReady(false);
        QVERIFY(!notReady);
        QCOMPARE(notReady.code(), int(KrError::NotReady));
        QCOMPARE(notReady.errorText(), QStringLiteral("not built"));
    }
};

QTEST_GUILESS_MAIN(TestKrResult)
#include "tst_krresult.moc"
