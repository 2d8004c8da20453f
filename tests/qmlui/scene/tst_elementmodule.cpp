// The element module "KrProxyWidgets" 1.0: its 50 types in their order, each creatable by a
// document, provided classes taking the place of placeholders (the first provider wins).

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QtTest>

#include "qmlui/scene/krelementmodule.h"
#include "qmlui/scene/krmainwindowproxies.h"

// What a later library provides for one of the module's types.
class ProvidedOptions : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};

class OtherOptions : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};

class TestElementModule : public QObject
{
    Q_OBJECT

    QObject *create(QQmlEngine *engine, const QString &type)
    {
        QQmlComponent component(engine);
        component.setData(QStringLiteral("import KrProxyWidgets 1.0\n%1 {}\n").arg(type).toUtf8(), QUrl());
        QObject *object = component.create();
        if (!object)
            qWarning("%s", qPrintable(component.errorString()));
        return object;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(KrElementModule::provide(QStringLiteral("KrSessionOptions"),
                                         KrElementModule::registerAs<ProvidedOptions>));
        // A second provider of the same type and a name outside the module are refused.
        QVERIFY(!KrElementModule::provide(QStringLiteral("KrSessionOptions"), KrElementModule::registerAs<OtherOptions>));
        QVERIFY(!KrElementModule::provide(QStringLiteral("KrUnknown"), KrElementModule::registerAs<OtherOptions>));
        KrElementModule::registerTypes();
        KrElementModule::registerTypes(); // a second call registers nothing twice
        QVERIFY(!KrElementModule::provide(QStringLiteral("KrAccountInfo"), KrElementModule::registerAs<OtherOptions>));
    }

    void fiftyTypesInTheirOrder()
    {
        const QStringList names = KrElementModule::typeNames();
        QCOMPARE(names.size(), 50);
        QCOMPARE(names.first(), QStringLiteral("KrParticipantList"));
        QCOMPARE(names.at(23), QStringLiteral("KrSessionList"));
        QCOMPARE(names.at(35), QStringLiteral("KrWindowManager"));
        QCOMPARE(names.at(41), QStringLiteral("KrSettings"));
        QCOMPARE(names.last(), QStringLiteral("KrChatToLabel"));
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 50);
    }

    void everyTypeIsCreatableByADocument()
    {
        QQmlEngine engine;
        for (const QString &name : KrElementModule::typeNames()) {
            QScopedPointer<QObject> object(create(&engine, name));
            QVERIFY2(object, qPrintable(name));
        }
    }

    void typeNamesMapToTheirClasses_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("className");
        QTest::newRow("participant list item, not the model") << "KrParticipantList" << "KrParticipantListWidget";
        QTest::newRow("hand-raise list item") << "KrHandRaiseList" << "KrHandRaiseListWidget";
        QTest::newRow("chat view") << "KrChatTextBrowser" << "KrChatTextBrowserWidget";
        QTest::newRow("settings placeholder") << "KrSettings" << "KrPlaceholderObject";
        QTest::newRow("provided facade") << "KrSessionOptions" << "ProvidedOptions";
        QTest::newRow("window manager") << "KrWindowManager" << "KrWindowManager";
    }

    void typeNamesMapToTheirClasses()
    {
        QFETCH(QString, type);
        QFETCH(QString, className);
        QQmlEngine engine;
        QScopedPointer<QObject> object(create(&engine, type));
        QVERIFY(object);
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    }

    void hostItemsTakeFocusOnTabWhenDeclared()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import KrProxyWidgets 1.0\nKrChatInput { activeFocusOnTab: true }\n", QUrl());
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QVERIFY(qobject_cast<QQuickItem *>(object.data())->activeFocusOnTab());
    }
};

QTEST_MAIN(TestElementModule)
#include "tst_elementmodule.moc"
