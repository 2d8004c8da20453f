// The pages without their web engine: this program does not link the engine's module and has none
// beside it, as a client whose module is missing. Each page's place tells the user so, in words
// the translator gives (the module loader's refusals themselves: tests/app/core/tst_krmodule.cpp).
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

#include "../scene/scenehelpers.h"
#include "app/core/kr.h"
#include "app/core/krmodule.h"
#include "qmlui/data/krscene.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "qmlui/web/krsplashscreen.h"
#include "qmlui/web/krwebengine.h"
#include "qmlui/web/krwebview.h"

using KR::KrWebView;

class TestWebViewUnavailable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(Kr::initSettings(), 0);
        QVERIFY(KrElementModule::provide(QStringLiteral("KrWebView"), KrElementModule::registerAs<KrWebView>));
        QString error;
        QVERIFY(!KrWebEngine::engine(&error));
        QCOMPARE(KrWebEngine::module().refusal(), KrModuleFile::Refusal::Missing);
        QVERIFY2(error.contains(QLatin1String(KrWebEngine::kLibraryFile)), qPrintable(error));
    }

    // Both of the scene's pages, the room page at once and the feedback page when first used, show
    // the notice over their items; the scene's teardown takes the notices down.
    void scenePagesShowTheNoticeInTheirPlace()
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
        KrWebView::setBrowsersDeferred(true);
        const bool loaded = loadScene(host.get(), QUrl::fromLocalFile(qml.fileName()).toString());
        KrWebView::setBrowsersDeferred(false);
        QVERIFY(loaded);
        waitFrame(host.get());
        auto *room = sceneItem<KrWebView>(host.get(), "webView");
        auto *feedback = sceneItem<KrWebView>(host.get(), "feedbackWebView");
        QVERIFY(room && feedback);
        KrWidgetRegistry *registry = KrWidgetRegistry::of(KR::KrScene::instance());

        room->createBrowser();
        feedback->detachFromPortal();
        feedback->setBasicUrl(QStringLiteral("about:blank"));
        const struct
        {
            KrWebView *view;
            const char *name;
            QRect place;
        } pages[] = {{room, "webView", QRect(10, 20, 300, 200)}, {feedback, "feedbackWebView", QRect(400, 20, 200, 300)}};
        for (const auto &page : pages) {
            QVERIFY(!page.view->hasBrowser());
            QVERIFY(!page.view->webView());
            auto *notice = qobject_cast<QLabel *>(registry->widget(QLatin1String(page.name)));
            QVERIFY2(notice, page.name);
            QCOMPARE(notice->text(), KrWebEngine::unavailableText());
            QTRY_VERIFY(notice->isVisible());
            QTRY_COMPARE(notice->geometry(), page.place);
        }
        // Asked again (a reload, another address), the page keeps its one notice.
        QLabel *shown = qobject_cast<QLabel *>(registry->widget(QStringLiteral("webView")));
        room->createBrowser();
        room->setBasicUrl(QStringLiteral("about:blank"));
        QCOMPARE(registry->widget(QStringLiteral("webView")), shown);

        host.reset();
        QVERIFY(!registry->widget(QStringLiteral("webView")));
        QVERIFY(!registry->widget(QStringLiteral("feedbackWebView")));
    }

    void welcomeScreenShowsTheNotice()
    {
        KrSplashScreen screen(nullptr);
        QVERIFY(!screen.webView());
        const QList<QLabel *> labels = screen.findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [](QLabel *label) { return label->text() == KrWebEngine::unavailableText(); }));
        // Its calls that would reach the page do nothing.
        screen.setUrl(QStringLiteral("about:blank"));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
    }
};

QTEST_MAIN(TestWebViewUnavailable)
#include "tst_webviewunavailable.moc"
