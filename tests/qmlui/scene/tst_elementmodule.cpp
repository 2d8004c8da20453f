// The element module "KrProxyWidgets" 1.0: its 50 types in their order, each creatable by a
// document, provided classes taking the place of placeholders (the first provider wins), the
// table of names its items share with the documents, and the scene a document's objects belong to.

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

#include "qmlui/data/krscene.h"
#include "qmlui/scene/krelementmodule.h"
#include "qmlui/scene/krmainwindowproxies.h"
#include "qmlui/scene/krproxyitem.h"
#include "qmlui/scene/krscenenames.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "qmlui/scene/krwindowmanager.h"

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

    QObject *create(QQmlEngine *engine, const QString &type, const QString &objectName = QString())
    {
        QQmlComponent component(engine);
        const QString body = objectName.isEmpty() ? QString() : QStringLiteral("objectName: \"%1\"").arg(objectName);
        component.setData(QStringLiteral("import KrProxyWidgets 1.0\n%1 {%2}\n").arg(type, body).toUtf8(), QUrl());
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

    // A document's objects take the scene of the engine that makes them: they register with it,
    // follow its announcements and claim widgets from its registry, never the program's; an engine
    // that was given no scene makes objects of the program's scene.
    void documentObjectsBelongToTheSceneOfTheirEngine()
    {
        KR::KrScene *program = KR::KrScene::instance();
        KR::KrScene own;
        QQmlEngine engine;
        KR::KrScene::attach(&engine, &own);

        QScopedPointer<QObject> manager(create(&engine, QStringLiteral("KrWindowManager")));
        QVERIFY(manager);
        QCOMPARE(own.windowManager(), manager.data());
        QVERIFY(program->windowManager() != manager.data());

        const QString name = KrSceneNames::widget(KrSceneWidget::AudioTuningButton);
        QPushButton ownButton, programButton;
        KrWidgetRegistry::of(&own)->registerWidget(name, &ownButton);
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(name, &programButton);
        QScopedPointer<QObject> object(create(&engine, QStringLiteral("KrAudioTuningButton")));
        auto *item = qobject_cast<KrProxyItem *>(object.data());
        QVERIFY(item);
        QCOMPARE(item->scene(), &own);
        QCOMPARE(item->widget(), &ownButton);
        // The program's announcement is not this scene's: the item's widget stays.
        emit program->SignalAddedAudioTuningButton();
        QVERIFY(!KrWidgetRegistry::of(KR::KrScene::instance())->currentHolder(name));
        QCOMPARE(item->widget(), &ownButton);
        emit own.SignalAddedAudioTuningButton();
        QCOMPARE(KrWidgetRegistry::of(&own)->currentHolder(name), static_cast<KrWidgetHolder *>(item));

        QQmlEngine plain;
        QScopedPointer<QObject> other(create(&plain, QStringLiteral("KrAudioTuningButton")));
        auto *programItem = qobject_cast<KrProxyItem *>(other.data());
        QVERIFY(programItem);
        QCOMPARE(programItem->scene(), program);
        QCOMPARE(programItem->widget(), &programButton);
        other.reset();
        object.reset();
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(name, nullptr);
        KrWidgetRegistry::of(&own)->registerWidget(name, nullptr);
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

    void namesAreWrittenOnceAndLookedUpByTheirRows()
    {
        int count = 0;
        const KrSceneNames::WidgetRow *widgets = KrSceneNames::widgetRows(&count);
        QStringList seen;
        for (int i = 0; i < count; ++i) {
            const QString name = QString::fromLatin1(widgets[i].name);
            QVERIFY2(!name.isEmpty() && !seen.contains(name), widgets[i].name);
            QCOMPARE(KrSceneNames::widget(widgets[i].id), name);
            seen << name;
        }
        const KrSceneNames::ObjectRow *objects = KrSceneNames::objectRows(&count);
        seen.clear();
        for (int i = 0; i < count; ++i) {
            const QString name = QString::fromLatin1(objects[i].name);
            QVERIFY2(!name.isEmpty() && !seen.contains(name), objects[i].name);
            QCOMPARE(KrSceneNames::object(objects[i].id), name);
            seen << name;
        }
        QCOMPARE(KrSceneNames::widget(KrSceneWidget(-1)), QString());
    }

    // Both ways: every widget an item of the module asks the registry for is in the table, and
    // every row's element type asks for the row's widget.
    void itemsAskForTheWidgetsOfTheTable()
    {
        QQmlEngine engine;
        const QStringList table = KrSceneNames::widgetNames();
        for (const QString &type : KrElementModule::typeNames()) {
            QScopedPointer<QObject> object(create(&engine, type));
            if (auto *item = qobject_cast<KrProxyItem *>(object.data())) {
                const QString name = item->widgetName();
                QVERIFY2(name.isEmpty() || table.contains(name), qPrintable(type + QLatin1Char(' ') + name));
            }
        }
        int count = 0;
        const KrSceneNames::WidgetRow *rows = KrSceneNames::widgetRows(&count);
        for (int i = 0; i < count; ++i) {
            if (!rows[i].elementType)
                continue;
            // Items named by their object names get the row's name from the document.
            QScopedPointer<QObject> object(create(&engine, QString::fromLatin1(rows[i].elementType),
                                                  QString::fromLatin1(rows[i].name)));
            auto *item = qobject_cast<KrProxyItem *>(object.data());
            QVERIFY2(item, rows[i].elementType);
            QCOMPARE(item->widgetName(), QString::fromLatin1(rows[i].name));
        }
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
