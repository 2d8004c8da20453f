// The web views as the scene holds them: the element "KrWebView" is the room page's class, each
// instance shows its own browser over its item under its object name, and the scene's teardown
// takes them down cleanly.
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWebKitWidgets/QWebView>

#include "../scene/scenehelpers.h"
#include "app/core/kr.h"
#include "qmlui/data/krscene.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "qmlui/web/krwebview.h"

using KR::KrWebView;

namespace {

// A scene of two web views under the room page's object names; its address, or an empty one.
QString writeTwoViewScene(const QTemporaryDir &dir)
{
    QFile qml(dir.filePath(QStringLiteral("scene.qml")));
    if (!qml.open(QIODevice::WriteOnly))
        return QString();
    qml.write("import QtQuick 2.15\nimport KrProxyWidgets 1.0\n"
              "Rectangle { width: 800; height: 600\n"
              "  KrWebView { objectName: \"webView\"; x: 10; y: 20; width: 300; height: 200 }\n"
              "  KrWebView { objectName: \"feedbackWebView\"; x: 400; y: 20; width: 200; height: 300 }\n"
              "}\n");
    return QUrl::fromLocalFile(qml.fileName()).toString();
}

} // namespace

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
        const QString scene = writeTwoViewScene(dir);
        QVERIFY(!scene.isEmpty());
        auto host = std::make_unique<KrWidgetHost>();
        QVERIFY(loadScene(host.get(), scene));
        waitFrame(host.get());
        auto *room = sceneItem<KrWebView>(host.get(), "webView");
        auto *feedback = sceneItem<KrWebView>(host.get(), "feedbackWebView");
        QVERIFY(room && feedback);
        QCOMPARE(KrWidgetRegistry::of(KR::KrScene::instance())->widget(QStringLiteral("webView")), room->webView());
        QCOMPARE(KrWidgetRegistry::of(KR::KrScene::instance())->widget(QStringLiteral("feedbackWebView")), feedback->webView());
        QTRY_VERIFY(room->webView()->isVisible());
        QTRY_COMPARE(room->webView()->geometry(), QRect(10, 20, 300, 200));
        QTRY_COMPARE(feedback->webView()->geometry(), QRect(400, 20, 200, 300));
        // A page shows inside the hosted browser.
        room->webView()->setHtml(QStringLiteral("<title>room</title><p>room</p>"));
        QCOMPARE(room->webView()->title(), QStringLiteral("room"));
        host.reset();
        QVERIFY(!KrWidgetRegistry::of(KR::KrScene::instance())->widget(QStringLiteral("webView")));
    }

    // A scene loaded with deferred browsers shows none until one is made, by createBrowser() or by
    // the first use that needs one; the browser then shows over its item as if made at load. Views
    // made after the deferred load have theirs at once.
    void deferredBrowsersComeOnCreationOrFirstUse()
    {
        QTemporaryDir dir;
        const QString scene = writeTwoViewScene(dir);
        QVERIFY(!scene.isEmpty());
        auto host = std::make_unique<KrWidgetHost>();
        KrWebView::setBrowsersDeferred(true);
        const bool loaded = loadScene(host.get(), scene);
        KrWebView::setBrowsersDeferred(false);
        QVERIFY(loaded);
        waitFrame(host.get());
        auto *room = sceneItem<KrWebView>(host.get(), "webView");
        auto *feedback = sceneItem<KrWebView>(host.get(), "feedbackWebView");
        QVERIFY(room && feedback);
        QVERIFY(!room->hasBrowser() && !feedback->hasBrowser());
        QVERIFY(!KrWidgetRegistry::of(KR::KrScene::instance())->widget(QStringLiteral("webView")));
        // Script for a page not there yet makes no browser; the offline question needs none.
        room->callJS(QStringLiteral("1"));
        QVERIFY(!room->isOffline());
        QVERIFY(!room->hasBrowser());

        room->createBrowser();
        QVERIFY(room->hasBrowser());
        QWebView *browser = qobject_cast<QWebView *>(KrWidgetRegistry::of(KR::KrScene::instance())->widget(QStringLiteral("webView")));
        QVERIFY(browser);
        QCOMPARE(room->webView(), browser);
        QTRY_VERIFY(browser->isVisible());
        QTRY_COMPARE(browser->geometry(), QRect(10, 20, 300, 200));
        room->createBrowser();
        QCOMPARE(room->webView(), browser);

        // First use: a plain address loads in a browser made for it.
        feedback->detachFromPortal();
        feedback->setBasicUrl(QStringLiteral("about:blank"));
        QVERIFY(feedback->hasBrowser());
        QCOMPARE(KrWidgetRegistry::of(KR::KrScene::instance())->widget(QStringLiteral("feedbackWebView")), feedback->webView());
        QTRY_COMPARE(feedback->webView()->geometry(), QRect(400, 20, 200, 300));

        KrWebView later(KR::KrScene::instance());
        QVERIFY(later.hasBrowser());
        host.reset();
        QVERIFY(!KrWidgetRegistry::of(KR::KrScene::instance())->widget(QStringLiteral("webView")));
        QVERIFY(!KrWidgetRegistry::of(KR::KrScene::instance())->widget(QStringLiteral("feedbackWebView")));
    }
};

QTEST_MAIN(TestWebViewScene)
#include "tst_webviewscene.moc"
