// The web views as the scene holds them: the element "KrWebView" is the room page's class, each
// instance shows its own browser over its item under its object name, and the scene's teardown
// takes them down cleanly.
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWebKitWidgets/QWebView>

#include "../scene/scenehelpers.h"
#include "app/core/kr.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "qmlui/web/krwebview.h"

using KR::KrWebView;

class TestWebViewScene : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(Kr::initSettings(), 0);
        QVERIFY(KrElementModule::provide(QStringLiteral("KrWebView"), KrElementModule::registerAs<KrWebView>));
    }

    void eachViewShowsItsBrowserOverItsItem()
    {
        QTemporaryDir dir;
        QFile qml(dir.filePath(QStringLiteral("scene.qml")));
        QVERIFY(qml.open(QIODevice::WriteOnly));
        qml.write("import QtQuick 2.15\nimport KrProxyWidgets 1.0\n"
                  "Rectangle { width: 800; height: 600\n"
                  "  KrWebView { objectName: \"webView\"; x: 10; y: 20; width: 300; height: 200 }\n"
                  "  KrWebView { objectName: \"feedbackWebView\"; x: 400; y: 20; width: 200; height: 300 }\n"
                  "}\n");
        qml.close();
        auto host = std::make_unique<KrWidgetHost>();
        QVERIFY(loadScene(host.get(), QUrl::fromLocalFile(qml.fileName()).toString()));
        waitFrame(host.get());
        auto *room = sceneItem<KrWebView>(host.get(), "webView");
        auto *feedback = sceneItem<KrWebView>(host.get(), "feedbackWebView");
        QVERIFY(room && feedback);
        QCOMPARE(KrWidgetRegistry::instance()->widget(QStringLiteral("webView")), room->webView());
        QCOMPARE(KrWidgetRegistry::instance()->widget(QStringLiteral("feedbackWebView")), feedback->webView());
        QTRY_VERIFY(room->webView()->isVisible());
        QTRY_COMPARE(room->webView()->geometry(), QRect(10, 20, 300, 200));
        QTRY_COMPARE(feedback->webView()->geometry(), QRect(400, 20, 200, 300));
        // A page shows inside the hosted browser.
        room->webView()->setHtml(QStringLiteral("<title>room</title><p>room</p>"));
        QCOMPARE(room->webView()->title(), QStringLiteral("room"));
        host.reset();
        QVERIFY(!KrWidgetRegistry::instance()->widget(QStringLiteral("webView")));
    }
};

QTEST_MAIN(TestWebViewScene)
#include "tst_webviewscene.moc"
