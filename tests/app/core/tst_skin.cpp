/*
 * Checks how a skin key, taken from the settings or passed in, becomes the applied skin with its
 * names and flags, and how host or guest mode is reported. Settings and the Skin singleton are
 * shared state, so each test starts with cleared settings and drops the instance afterwards. Tests
 * store their keys before they first ask for the instance.
 */
#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "app/core/skin.h"

#include <QtTest/QtTest>

class TestSkin : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(Kr::initSettings(), KR_S_OK);
        Kr::settingsStore()->clear();
    }
    void cleanup()
    {
        // Without this the next test would get an instance that still holds this test's skin.
        Skin::deleteInstance();
        Kr::closeSettings();
    }

    void setSkin_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("applied");
        QTest::addColumn<QString>("display");
        QTest::newRow("capitals and blanks") << QStringLiteral("  HVK ") << QStringLiteral("hvk") << QStringLiteral("HVK");
        QTest::newRow("pella") << QStringLiteral("pella") << QStringLiteral("pella") << QStringLiteral("Pellacrest");
        QTest::newRow("unknown") << QStringLiteral("acme") << QStringLiteral("tq") << QStringLiteral("TQ5");
        QTest::newRow("empty") << QString() << QStringLiteral("tq") << QStringLiteral("TQ5");
    }
    void setSkin()
    {
        QFETCH(QString, key);
        QFETCH(QString, applied);
        QFETCH(QString, display);
        Kr::setSetting(QStringLiteral("file__skin"), QStringLiteral("pella"));
        Skin *skin = Skin::instance();
        QCOMPARE(skin->currentKey(), QStringLiteral("pella"));
        QSignalSpy spy(skin, &Skin::SignalNewSkin);
        skin->setSkin(key);
        // The repeat must stay silent: "acme" falls back to "tq" and signals once, while "pella",
        // already current from the settings, signals not at all.
        skin->setSkin(key);
        QCOMPARE(skin->currentKey(), applied);
        QCOMPARE(skin->current().displayName, display);
        QCOMPARE(skin->current().productName, QStringLiteral("TQ5"));
        QCOMPARE(spy.count(), applied == QLatin1String("pella") ? 0 : 1);
    }

    void skinFlagsFollowTheBrandTable()
    {
        Skin *skin = Skin::instance();
        const int tq[] = { 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0 };
        const int hvk[] = { 0, 0, 1, 1, 0, 1, 1, 0, 0, 1, 0 };
        // Flag numbers start at 1, so i = 2 checks flag 3: off for "tq", on for "hvk". Numbers
        // outside 1 to 11 read as false.
        for (int i = 0; i < 11; ++i) {
            QCOMPARE(skin->table().value(QStringLiteral("tq")).flag(i + 1), bool(tq[i]));
            QCOMPARE(skin->table().value(QStringLiteral("hvk")).flag(i + 1), bool(hvk[i]));
        }
        QVERIFY(!skin->current().flag(0) && !skin->current().flag(12));
        QCOMPARE(skin->table().value(QString()).displayName, QStringLiteral("TQ5"));
    }

    void brandName()
    {
        Skin *skin = Skin::instance();
        QCOMPARE(skin->brandName(QStringLiteral("pella")), QStringLiteral("Pellacrest"));
        // The lookup is case-sensitive and hands an unknown key back unchanged, whereas setSkin
        // trims and lowers its key.
        QCOMPARE(skin->brandName(QStringLiteral("PELLA")), QStringLiteral("PELLA"));
    }

    void accountSkinWinsOnceSignedIn()
    {
        Kr::setSetting(QStringLiteral("file__skin"), QStringLiteral("hvk"));
        Kr::setSetting(QStringLiteral("pref_acctSkin"), QStringLiteral("  "));
        QCOMPARE(Skin::currentSkin(), QStringLiteral("hvk"));
        Kr::setScrambledSetting(QStringLiteral("pref_acctUsername"), QStringLiteral("ann"));
        // With a user name stored, the blank account skin gives the default "tq"; it does not fall
        // back to the "hvk" of file__skin.
        QCOMPARE(Skin::currentSkin(), QStringLiteral("tq"));
        QCOMPARE(Skin::instance()->currentKey(), QStringLiteral("tq"));
    }

    void hostAndGuest()
    {
        // With neither host key stored, the mode is guest.
        QCOMPARE(Skin::installModeName(), QStringLiteral("Guest"));
        Kr::setSetting(QStringLiteral("file__host"), true);
        Kr::setSetting(QStringLiteral("pref_acctHost"), true);
        QVERIFY(Skin::isHostInstall());
        QCOMPARE(Skin::installModeName(), QStringLiteral("Host"));
        QCOMPARE(Skin::accountModeName(), QStringLiteral("Host"));
    }
};

QTEST_GUILESS_MAIN(TestSkin)
#include "tst_skin.moc"
