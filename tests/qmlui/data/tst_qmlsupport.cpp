// The QML settings store, the translator (with a real QML binding) and the notification hub.

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSettings>
#include <QtCore/QTranslator>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include "qmlui/data/krnotifications.h"
#include "qmlui/data/krqmlsettings.h"
#include "qmlui/data/krtranslator.h"

using namespace KR;

namespace {
// Answers one text, as a loaded language file would.
class OneTextTranslator : public QTranslator
{
public:
    // Only the source text decides, so C++ and QML get the same answer whatever context they ask
    // in. The null string for any other text lets Qt go on to the next translator and at last to
    // the source text itself.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QLatin1String(source) == QLatin1String("Hand Raise") ? QStringLiteral("Main levée") : QString();
    }
    // The base class counts as empty until a file is loaded, and installTranslator() announces no
    // language change for an empty translator.
    bool isEmpty() const override { return false; }
};
} // namespace

class TestQmlSupport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before the first test, because values left by an earlier run would break the
        // checks on absent keys and on the batch keys that must first read as empty. The temporary
        // writes its change out when it is destroyed at the end of the statement.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"), QStringLiteral("CorvaView"))
            .clear();
    }

    void settingsKeepTheirPrefixOnce()
    {
        KrQmlSettings settings;
        settings.writeSetting(QStringLiteral("participantPanelW"), 220);
        // This name already carries the prefix, so it has to be stored as it is; the other names
        // get the prefix added. Reads accept both forms.
        settings.writeSetting(QStringLiteral("qml_last_session_on_startup"), 1);
        settings.writeSetting(QStringLiteral("text"), QStringLiteral("abc"));
        settings.writeSetting(QStringLiteral("ratio"), 0.25);
        settings.writeSetting(QStringLiteral("flag"), true);

        // A second instance sees the same store.
        KrQmlSettings other;
        QCOMPARE(other.readInt(QStringLiteral("participantPanelW")), 220);
        QCOMPARE(other.readInt(QStringLiteral("qml_participantPanelW")), 220);
        QCOMPARE(other.readInt(QStringLiteral("last_session_on_startup")), 1);
        // A text that is no number counts like a missing value: the caller's default 7 comes back,
        // or 0.0 where no default is given.
        QCOMPARE(other.readInt(QStringLiteral("text"), 7), 7);
        QCOMPARE(other.readDouble(QStringLiteral("text")), 0.0);
        QCOMPARE(other.readDouble(QStringLiteral("ratio")), 0.25);
        QCOMPARE(other.readString(QStringLiteral("text")), QStringLiteral("abc"));
        QVERIFY(other.readBool(QStringLiteral("flag")));
        QCOMPARE(other.readInt(QStringLiteral("absent"), 5), 5);
        QCOMPARE(other.readString(QStringLiteral("absent")), QString());
        QVERIFY(!other.readBool(QStringLiteral("absent")));

        // A plain QSettings shows the real key names, which the store's own reads would hide by
        // adding the prefix.
        const QSettings file(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                             QStringLiteral("CorvaView"));
        QCOMPARE(file.value(QStringLiteral("qml_participantPanelW")).toInt(), 220);
        QVERIFY(file.contains(QStringLiteral("qml_last_session_on_startup")));
        QVERIFY(!file.contains(QStringLiteral("qml_qml_last_session_on_startup")));
        QVERIFY(!file.contains(QStringLiteral("participantPanelW")));
    }

    void writesTogetherReachTheFileOnce()
    {
        // A document stores its defaults as it loads, reading between the writes: the reads see
        // the writes at once, the file gets them all in one rewrite when the event loop turns, and
        // a write by another process is seen again after that.
        KrQmlSettings settings;
        const QString path = QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                                       QStringLiteral("CorvaView"))
                                 .fileName();
        // Reads the bytes on disk, past anything QSettings holds in memory. A file that can't be
        // opened gives an empty text.
        const auto fileText = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        for (const char *key : {"batchA", "batchB", "batchC"}) {
            QCOMPARE(settings.readString(QLatin1String(key)), QString());
            settings.writeSetting(QLatin1String(key), 220);
            QCOMPARE(settings.readInt(QLatin1String(key)), 220);
        }
        // No event loop has run since the writes, so the disk must not have them yet.
        QVERIFY(!fileText().contains(QStringLiteral("qml_batchA")));
        // Runs the event loop until the first and the last key are both there, or fails after the
        // timeout. The key=value form needs a platform where the native format is INI text.
        QTRY_VERIFY(fileText().contains(QStringLiteral("qml_batchA=220")) && fileText().contains(QStringLiteral("qml_batchC=220")));

        // The raw line changes the file behind the store's back. It is closed before the read so
        // that the bytes are no longer in this object's buffer.
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("qml_fromOther=9\n");
        file.close();
        QCOMPARE(settings.readInt(QStringLiteral("fromOther")), 9);
    }

    void boundTextsFollowALanguageSwitch()
    {
        KrTranslator translator;
        QCOMPARE(translator.translate(QStringLiteral("Hand Raise")), QStringLiteral("Hand Raise"));
        // Declared after the translator, so the engine and its bindings are destroyed before the
        // object they refer to.
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("translator"), &translator);
        QQmlComponent component(&engine);
        // A binding doesn't watch a plain method call such as translate(). Reading emptyString
        // ties it to retranslate(), and appending an empty string leaves the text unchanged.
        component.setData("import QtQml 2.0\nQtObject { property string text: translator.translate(\"Hand Raise\")"
                          " + translator.emptyString }",
                          QUrl());
        QScopedPointer<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        QCOMPARE(item->property("text").toString(), QStringLiteral("Hand Raise"));

        OneTextTranslator french;
        QCoreApplication::installTranslator(&french);
        QCOMPARE(item->property("text").toString(), QStringLiteral("Hand Raise")); // not yet re-evaluated
        emit translator.retranslate();
        QCOMPARE(item->property("text").toString(), QStringLiteral("Main levée"));
        QCOMPARE(translator.emptyString(), QString());
        QCoreApplication::removeTranslator(&french);
    }

    void notificationsCarryTheirCommands()
    {
        KrNotifications hub;
        QSignalSpy cmd(&hub, &KrNotifications::genericCmd);
        // The name has both kinds of quotes, to check that it is escaped and comes back whole from
        // the JSON.
        hub.emitGenericCmd(KrNotifications::hideListCmd(QStringLiteral("12345678"), QStringLiteral("Bob's \"room\"")));
        hub.emitGenericCmd(KrNotifications::unhideListCmd(QStringLiteral("1"), QStringLiteral("R")));
        hub.emitGenericCmd(KrNotifications::loadPresentationCmd());
        hub.emitGenericCmd(KrNotifications::showOfflineCmd());
        QCOMPARE(cmd.count(), 4);
        const QJsonObject hide = QJsonDocument::fromJson(cmd.at(0).at(0).toString().toUtf8()).object();
        QCOMPARE(hide.value("action").toString(), QStringLiteral("hideList"));
        QCOMPARE(hide.value("ac").toString(), QStringLiteral("12345678"));
        QCOMPARE(hide.value("name").toString(), QStringLiteral("Bob's \"room\""));
        // Compared as text, so the order of the members counts too: QJsonObject would sort "ac"
        // before "action".
        QCOMPARE(cmd.at(1).at(0).toString(), QStringLiteral("{\"action\":\"unhideList\",\"ac\":\"1\",\"name\":\"R\"}"));
        QCOMPARE(cmd.at(2).at(0).toString(), QStringLiteral("{\"action\":\"loadpresentation\"}"));
        QCOMPARE(cmd.at(3).at(0).toString(), QStringLiteral("{\"action\":\"showOffline\"}"));
    }
};

// Supplies main() and the application object that the QML engine and the event loop need. The moc
// file is included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestQmlSupport)
#include "tst_qmlsupport.moc"
