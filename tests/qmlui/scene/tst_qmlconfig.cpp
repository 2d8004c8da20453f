// Config.qml: remembered values read once with their defaults, written back on change, the
// geometry keys' defaults, and the recent dialled numbers list.

#include <QtCore/QSettings>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QtTest>

#include "qmlui/scene/krelementmodule.h"

// The settings element as the scene uses it: "qml_" in front of stored keys, a key looked up as
// given and then with the prefix.
class TestSettings : public QObject
{
    Q_OBJECT
public:
    // The store is made on the first call and shared from then on, so values a test puts in
    // directly and values Config.qml reads or writes through its settings element meet in one
    // place.
    static QSettings *store()
    {
        static QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                                  QStringLiteral("SceneConfigTest"));
        return &settings;
    }
    using QObject::QObject;
    // The prefix is added just when it is missing: "recent_room_name" and "qml_recent_room_name"
    // both end up as "qml_recent_room_name".
    Q_INVOKABLE void writeSetting(const QString &key, const QVariant &value)
    {
        store()->setValue(key.startsWith(QLatin1String("qml_")) ? key : QStringLiteral("qml_") + key, value);
    }
    // The key as given wins, and the prefixed one is tried when the first lookup is null. With
    // neither stored the result is an invalid QVariant, which readString() turns into empty text
    // and readBool() into false.
    QVariant value(const QString &key) const
    {
        const QVariant v = store()->value(key);
        return v.isNull() ? store()->value(QStringLiteral("qml_") + key) : v;
    }
    // A missing key and text that is no number both give 0, so a caller cannot tell them from a
    // stored 0.
    Q_INVOKABLE int readInt(const QString &key)
    {
        bool ok = false;
        const int v = value(key).toInt(&ok);
        return ok ? v : 0;
    }
    Q_INVOKABLE QString readString(const QString &key) { return value(key).toString(); }
    // QVariant takes empty text, "0" and "false" as false and other text as true, so a stored
    // "yes" is true here but 0 through readInt().
    Q_INVOKABLE bool readBool(const QString &key) { return value(key).toBool(); }
};

class TestQmlConfig : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;

    // The caller owns the result, which has no parent; the tests hold it in a QScopedPointer. When
    // the QML does not load, the component's errors are printed before null is returned, since the
    // component that holds them ends here.
    QObject *createConfig()
    {
        QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc:/qml/qml/Config.qml")));
        QObject *config = component.create();
        if (!config)
            qWarning("%s", qPrintable(component.errorString()));
        return config;
    }
    // Looks up the exact key, without the second lookup of TestSettings::value(), so checks must
    // spell out "qml_".
    static QVariant stored(const char *key) { return TestSettings::store()->value(QLatin1String(key)); }

private slots:
    // The name KrSettings is tied to TestSettings before the types are registered, and the engine
    // that createConfig() uses is made last. The engine is a child of the test object and is
    // deleted with it.
    void initTestCase()
    {
        QVERIFY(KrElementModule::provide(QStringLiteral("KrSettings"), KrElementModule::registerAs<TestSettings>));
        KrElementModule::registerTypes();
        m_engine = new QQmlEngine(this);
    }

    // Runs before each test function and each data row, so no row sees what another one stored.
    void init() { TestSettings::store()->clear(); }

    void firstStartGivesTheDefaultsAndWritesGeometryKeys()
    {
        // Nothing but this creation touches the emptied store, so a key found below was written
        // while Config.qml loaded.
        QScopedPointer<QObject> config(createConfig());
        QVERIFY(config);
        QCOMPARE(config->property("recentRoomName").toString(), QString());
        QCOMPARE(config->property("isCustomNumberSelected").toBool(), false);
        QCOMPARE(config->property("indexLastSessionOnStartup").toInt(), 0);
        QCOMPARE(config->property("isShowingParticipantsOnStartup").toBool(), true);
        QCOMPARE(config->property("isShowingTextChatOnStartup").toBool(), true);
        QCOMPARE(config->property("isShowingHandRaiseOnStartup").toBool(), false);
        QCOMPARE(config->property("lastTextChatFontSize").toInt(), 10);
        QCOMPARE(config->property("isWebHelpPanelCollapsed").toBool(), false);
        // A key that was not written would read as 0 through toInt(), so 220 also proves the
        // write.
        for (const char *key : {"qml_participantPanelW", "qml_participantPanelH", "qml_handRaisePanelW",
                                "qml_handRaisePanelH", "qml_textChatPanelW", "qml_textChatPanelH", "qml_feedbackPanelW2"})
            QCOMPARE(stored(key).toInt(), 220);
        QCOMPARE(stored("qml_feedbackPanelH2").toInt(), 50);
        QCOMPARE(stored("qml_feedbackPanelX2").toInt(), 220);
        QCOMPARE(stored("qml_feedbackPanelY2").toInt(), 0);
        // Compared with isNull() because toInt() would give 0 for a missing key as well as for a
        // stored 0.
        QVERIFY(stored("qml_participantPanelX").isNull());
        // Reading wrote none of the remembered values.
        QVERIFY(stored("qml_show_participants_on_startup").isNull());
        QVERIFY(stored("qml_recent_room_name").isNull());
        QCOMPARE(config->property("tooltipBackgroundColor").value<QColor>(), QColor("#ffffcc"));
        QCOMPARE(config->property("imgNavRight").toString(), QStringLiteral("/Images/Resources/nav-right.png"));
    }

    void storedFlagsOtherThanOneAreFalse_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("0") << QVariant(0) << false;
        QTest::newRow("1") << QVariant(1) << true;
        // Neither zero nor one: a plain truth test would take 2 as true, but the flag holds for
        // exactly 1.
        QTest::newRow("2") << QVariant(2) << false;
        QTest::newRow("text") << QVariant(QStringLiteral("yes")) << false;
    }

    void storedFlagsOtherThanOneAreFalse()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, expected);
        // Stored before the object is created, since the values are read once. The two flags have
        // opposite defaults, true for participants and false for hand raise, so row "0" must
        // override the first and row "1" the second.
        TestSettings::store()->setValue(QStringLiteral("qml_show_participants_on_startup"), value);
        TestSettings::store()->setValue(QStringLiteral("qml_show_handraise_on_startup"), value);
        QScopedPointer<QObject> config(createConfig());
        QCOMPARE(config->property("isShowingParticipantsOnStartup").toBool(), expected);
        QCOMPARE(config->property("isShowingHandRaiseOnStartup").toBool(), expected);
    }

    void changesAreWrittenAndInstancesReadOnce()
    {
        QScopedPointer<QObject> first(createConfig());
        // Made before the first instance changes anything, so it has already read the empty store.
        QScopedPointer<QObject> second(createConfig());
        first->setProperty("recentRoomName", QStringLiteral("Weekly"));
        first->setProperty("isShowingTextChatOnStartup", false);
        first->setProperty("lastTextChatFontSize", 13);
        QCOMPARE(stored("qml_recent_room_name").toString(), QStringLiteral("Weekly"));
        // The flag is stored as a number, in the form the reading side expects, where 1 alone
        // means true.
        QCOMPARE(stored("qml_show_textchat_on_startup").toInt(), 0);
        QCOMPARE(stored("qml_last_textchat_font_size").toInt(), 13);
        // The other instance does not see the change; a new one does.
        QCOMPARE(second->property("recentRoomName").toString(), QString());
        QScopedPointer<QObject> third(createConfig());
        QCOMPARE(third->property("recentRoomName").toString(), QStringLiteral("Weekly"));
        QCOMPARE(third->property("isShowingTextChatOnStartup").toBool(), false);
        QCOMPARE(third->property("lastTextChatFontSize").toInt(), 13);
    }

    void dialledNumbersNewestFirst_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("result");
        QTest::newRow("first number keeps a trailing comma") << "" << "1234" << "1234,";
        // "1234" is also the start of "12345", so a plain text search would wrongly find it
        // listed; entries have to be compared whole.
        QTest::newRow("inside another entry counts as new") << "12345," << "1234" << "1234,12345,";
        QTest::newRow("listed number moves to the front") << "1234,12345," << "12345" << "12345,1234,";
        // Empty text must not leave a lone comma behind.
        QTest::newRow("empty text to an empty list") << "" << "" << "";
    }

    void dialledNumbersNewestFirst()
    {
        QFETCH(QString, list);
        QFETCH(QString, number);
        QFETCH(QString, result);
        QScopedPointer<QObject> config(createConfig());
        config->setProperty("recentDialedNumbers", list);
        // A QML function takes its untyped parameters as QVariant, so the text has to be passed as
        // one for the call to find the method.
        QMetaObject::invokeMethod(config.data(), "addDialedNumber", Q_ARG(QVariant, number));
        QCOMPARE(config->property("recentDialedNumbers").toString(), result);
        QCOMPARE(stored("qml_recent_dialed_numbers").toString(), result);
    }
};

QTEST_MAIN(TestQmlConfig)
#include "tst_qmlconfig.moc"
