/*
 * Checks the Kr settings functions against a real store: trimming of keys and values, defaults,
 * scrambled values, the fallback to INI format, and calls on a closed store. The store is global,
 * so init() opens and empties it before each test and cleanup() closes it afterwards.
 */
#include <QtTest/QtTest>
#include "app/kr.h"
#include "app/krresult.h"

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The simulated probe failure outlives a test, so it must be switched off before
        // initSettings() runs the probe again.
        Kr::setSettingsProbeFailsForTest(false);
        QCOMPARE(Kr::initSettings(), KR_S_OK);
        Kr::settingsStore()->clear();
    }
    void cleanup() { Kr::closeSettings(); }

    void keysAreTrimmed()
    {
        QCOMPARE(Kr::setSetting(QStringLiteral("  pref_x "), 5), KR_S_OK);
        QCOMPARE(Kr::settingInt(QStringLiteral("pref_x"), 0), 5);
        QCOMPARE(Kr::removeSetting(QStringLiteral("pref_x  ")), KR_S_OK);
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("pref_x")));
    }

    // The default comes back trimmed either way; only the last argument decides whether it is also
    // written to the store.
    void writeBackStoresDefaultOnlyWhenAsked()
    {
        QCOMPARE(Kr::settingString(QStringLiteral("a"), QStringLiteral(" d "), false), QStringLiteral("d"));
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("a")));
        QCOMPARE(Kr::settingString(QStringLiteral("a"), QStringLiteral(" d "), true), QStringLiteral("d"));
        QVERIFY(Kr::settingsStore()->contains(QStringLiteral("a")));
    }

    // A blank plain text removes the key, while a blank scrambled one keeps it with an empty
    // value. The difference shows on reading: a stored empty value wins over the default "def",
    // which is used only for a missing key.
    void blankTextRemovesButBlankSecretIsStoredEmpty()
    {
        Kr::setSetting(QStringLiteral("k"), QStringLiteral("v"));
        QCOMPARE(Kr::setSettingString(QStringLiteral("k"), QStringLiteral("   ")), KR_S_OK);
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("k")));
        QCOMPARE(Kr::setScrambledSetting(QStringLiteral("k"), QStringLiteral("   ")), KR_S_OK);
        QVERIFY(Kr::settingsStore()->contains(QStringLiteral("k")));
        QCOMPARE(Kr::settingsStore()->value(QStringLiteral("k")).toString(), QString());
        QCOMPARE(Kr::scrambledSettingString(QStringLiteral("k"), QStringLiteral("def")), QString());
        QCOMPARE(Kr::scrambledSettingString(QStringLiteral("missing"), QStringLiteral("  def ")), QStringLiteral("def"));
    }

    void scrambleRoundTrip_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("stored");
        // Stored forms computed by hand: UTF-8 bytes xor 0x5A, then Base64.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("blanks") << QStringLiteral("   ") << QString();
        QTest::newRow("ascii") << QStringLiteral("abc") << QStringLiteral("Ozg5");
        QTest::newRow("trimmed") << QStringLiteral("  abc ") << QStringLiteral("Ozg5");
        // The two bytes c3 a4 become 99 fe after the xor, and Base64 turns these into "mf4=".
        QTest::newRow("umlaut") << QString::fromUtf8("\xc3\xa4") << QStringLiteral("mf4=");
    }
    void scrambleRoundTrip()
    {
        QFETCH(QString, plain);
        QFETCH(QString, stored);
        QCOMPARE(Kr::scramble(plain), stored);
        QCOMPARE(Kr::unscramble(stored), plain.trimmed());
    }

    void failedProbeSwitchesToIniForLaterOpens()
    {
        // init() has already opened the store with a working probe, so it is closed first to make
        // initSettings() probe again.
        Kr::closeSettings();
        Kr::setSettingsProbeFailsForTest(true);
        QCOMPARE(Kr::initSettings(), KR_S_OK);
        QVERIFY(Kr::settingsUseIniFormat());
        // The fallback must persist: a store opened later under another name uses INI format as
        // well.
        QCOMPARE(Kr::openSettings(QStringLiteral("CorvaView-bob")), KR_S_OK);
        QCOMPARE(Kr::settingsStore()->format(), QSettings::IniFormat);
        Kr::openSettings(QStringLiteral("CorvaView"));
    }

    // A second close reports 1 instead of failing, and writing or syncing without a store answers
    // KR_E_FAIL.
    void closeTwice()
    {
        QCOMPARE(Kr::closeSettings(), 0);
        QCOMPARE(Kr::closeSettings(), 1);
        QCOMPARE(Kr::setSetting(QStringLiteral("x"), 1), KR_E_FAIL);
        QCOMPARE(Kr::syncSettings(), KR_E_FAIL);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
