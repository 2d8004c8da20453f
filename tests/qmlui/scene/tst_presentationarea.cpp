// The presentation area and its floating view tool bar: loading without warnings, the split rule
// (a narrow region gets its own width, a wide one the stored ratio, a drag stores a new ratio),
// "Show Board Only", the end of a presentation, and zoom buttons that idle without a shared screen.

#include <QtQml/QQmlEngine>
#include <QtQml/QQmlProperty>
#include <QtTest/QtTest>

#include <memory>

#include "../fakescene.h"
#include "fakeviewer.h"
#include "qmlui/data/krqmlsettings.h"
#include "qmlui/scene/krscenenames.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "scenehelpers.h"

class TestPresentationArea : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeHost> m_main;
    std::unique_ptr<FakeViewer> m_viewer;
    // Two of the whiteboard's hosted tool bars, as the whiteboard window hands them over.
    QWidget m_mainBar, m_sessionBar;
    std::unique_ptr<KrWidgetHost> m_host;
    QList<QQmlError> m_warnings;

    QQuickItem *area() { return sceneItem(m_host.get(), "whiteBoardTab"); }
    QQuickItem *splitter() { return sceneItem(m_host.get(), "whiteboardSplitter"); }
    QObject *session() { return m_host->rootObject()->findChild<QObject *>(QStringLiteral("session")); }
    qreal splitterX() { return splitter()->x(); }
    qreal ratio() { return splitter()->property("splitRatio").toReal(); }
    void call(QObject *target, const char *function)
    {
        QVERIFY(QMetaObject::invokeMethod(target, function));
    }
    void remotePresenter(bool wbSharing)
    {
        session()->setProperty("hasPresenter", true);
        session()->setProperty("isPresenter", false);
        session()->setProperty("isWbSharing", wbSharing);
    }

private slots:
    void initTestCase()
    {
        KrElementModule::provide(QStringLiteral("KrSettings"), KrElementModule::registerAs<KR::KrQmlSettings>);
        registerSceneTypes();
    }
    void init()
    {
        m_main = std::make_unique<FakeHost>();
        m_viewer = std::make_unique<FakeViewer>();
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(KrSceneNames::widget(KrSceneWidget::SharedScreen), m_viewer.get());
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(KrSceneNames::widget(KrSceneWidget::WbMainToolBar), &m_mainBar);
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(KrSceneNames::widget(KrSceneWidget::WbSessionToolBar), &m_sessionBar);
        m_host = std::make_unique<KrWidgetHost>();
        m_host->engine()->addImportPath(QStringLiteral("qrc:/qml/qml"));
        m_warnings.clear();
        connect(m_host->engine(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &w) { m_warnings << w; });
        QVERIFY(loadScene(m_host.get(), QStringLiteral("qrc:/test/presentationscene.qml"), QSize(1010, 600)));
    }
    void cleanup()
    {
        for (const QQmlError &e : qAsConst(m_warnings))
            qWarning("%s", qPrintable(e.toString()));
        QVERIFY(m_warnings.isEmpty());
        m_host.reset();
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(KrSceneNames::widget(KrSceneWidget::SharedScreen), nullptr);
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(KrSceneNames::widget(KrSceneWidget::WbMainToolBar), nullptr);
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(KrSceneNames::widget(KrSceneWidget::WbSessionToolBar), nullptr);
        m_viewer.reset();
        m_main.reset();
    }

    void startsWithTheWhiteboardOnly()
    {
        QCOMPARE(area()->property("state").toString(), QStringLiteral("whiteboardOnly"));
        QCOMPARE(splitterX(), 1000.0);
        QCOMPARE(ratio(), 0.5);
    }

    void splitRule_data()
    {
        QTest::addColumn<int>("regionWidth");
        QTest::addColumn<qreal>("splitX");
        QTest::newRow("narrow region gets its width") << 300 << 690.0;
        QTest::newRow("wide region uses the ratio") << 600 << 500.0;
        QTest::newRow("no region uses the ratio") << 0 << 500.0;
    }
    void splitRule()
    {
        QFETCH(int, regionWidth);
        QFETCH(qreal, splitX);
        m_viewer->roi = QRect(0, 0, regionWidth, 400);
        remotePresenter(true);
        splitter()->setProperty("splitRatio", 0.3); // a stored ratio does not matter for a narrow region
        splitter()->setProperty("splitRatio", 0.5);
        call(area(), "showSplit");
        QCOMPARE(area()->property("state").toString(), QStringLiteral("whiteboardAndSharedScreen"));
        QCOMPARE(splitterX(), splitX);
    }

    void dragStoresTheRatioAndANarrowRegionPullsBack()
    {
        m_viewer->roi = QRect(0, 0, 600, 400);
        remotePresenter(true);
        call(area(), "showSplit");
        splitter()->setX(400);
        call(area(), "splitterReleased");
        QCOMPARE(ratio(), 0.4);
        QCOMPARE(splitterX(), 400.0);
        // The width changes: the ratio holds.
        area()->setWidth(500);
        QCOMPARE(splitterX(), 200.0);
        area()->setWidth(1000);
        // A narrow region brings the splitter back to the region's width after a drag.
        m_viewer->roi = QRect(0, 0, 300, 400);
        splitter()->setX(100);
        call(area(), "splitterReleased");
        QCOMPARE(splitterX(), 690.0);
    }

    void splitWithoutBoardSharingLeavesTheSplitter()
    {
        m_viewer->roi = QRect(0, 0, 300, 400);
        remotePresenter(false);
        // Screen only: the splitter at the left edge.
        call(area(), "showScreenOnly");
        QCOMPARE(splitterX(), 0.0);
        call(area(), "showSplit");
        QCOMPARE(splitterX(), 0.0);
    }

    void showBoardOnlyKeepsTheSplitterAtTheEdge()
    {
        remotePresenter(true);
        call(area(), "showSplit");
        call(area(), "showBoardOnly");
        QCOMPARE(area()->property("state").toString(), QStringLiteral("whiteboardOnly"));
        QCOMPARE(splitterX(), 990.0);
        call(area(), "resizeWhiteboardTab"); // a remote presenter with board sharing: both
        QCOMPARE(area()->property("state").toString(), QStringLiteral("whiteboardAndSharedScreen"));
        session()->setProperty("hasPresenter", false); // the other way into the state hides it
        call(area(), "resizeWhiteboardTab");
        QCOMPARE(splitterX(), 1000.0);
    }

    void presenterComingAndGoing()
    {
        m_viewer->roi = QRect(0, 0, 300, 400);
        remotePresenter(true);
        call(area(), "handlePresenterChange");
        QCOMPARE(area()->property("state").toString(), QStringLiteral("whiteboardAndSharedScreen"));
        QCOMPARE(area()->opacity(), 1.0);
        QVERIFY(area()->property("viewButtonsVisible").toBool());
        QVERIFY(area()->property("splitButtonsEnabled").toBool());
        QCOMPARE(splitterX(), 690.0);
        const QStringList calls = m_host->rootObject()->property("calls").toStringList();
        QVERIFY(calls.contains(QStringLiteral("activateTab:presentation")));
        // The fixed text translated, the name filled in as it is written (no tag in it read).
        QVERIFY2(calls.contains(QStringLiteral("status:<b>Vortragende:</b> Ann &lt;i&gt;")), qPrintable(calls.join(u'|')));

        splitter()->setProperty("splitRatio", 0.25);
        session()->setProperty("hasPresenter", false);
        session()->setProperty("isWbSharing", false);
        call(area(), "handlePresenterChange");
        QCOMPARE(ratio(), 0.5);
        QCOMPARE(area()->property("state").toString(), QStringLiteral("whiteboardOnly"));
        QCOMPARE(splitterX(), 1000.0);
        QVERIFY(!area()->property("splitButtonsEnabled").toBool());
        QVERIFY(!area()->property("viewButtonsVisible").toBool());
    }

    // Watching a shared screen alone, the picture takes the whole area and the whiteboard has no
    // width: neither the splitter (where the room page beneath shows through) nor a strip of the
    // board's tool bars lies beside the picture. With the board back, they show.
    void whiteboardBarsStayInsideTheBoard()
    {
        QObject *board = area()->property("whiteBoard").value<QObject *>();
        QVERIFY(board);
        board->setProperty("visible", true);
        area()->setOpacity(1.0);
        m_host->synchronize();
        QVERIFY(m_mainBar.isVisible() && m_sessionBar.isVisible());

        remotePresenter(false);
        call(area(), "handlePresenterChange");
        QCOMPARE(area()->property("state").toString(), QStringLiteral("sharedScreenOnly"));
        QQuickItem *picture = sceneItem(m_host.get(), "sharedScreenRect");
        QVERIFY(picture);
        // The picture takes the area beside the splitter, which waits at the left edge.
        QCOMPARE(picture->mapRectToItem(area(), QRectF(0, 0, picture->width(), picture->height())),
                 QRectF(10, 0, area()->width() - 10, area()->height()));
        m_host->synchronize();
        QVERIFY2(!m_mainBar.isVisible() && !m_sessionBar.isVisible(),
                 qPrintable(QStringLiteral("shown at %1,%2 %3x%4").arg(m_sessionBar.x()).arg(m_sessionBar.y())
                                .arg(m_sessionBar.width()).arg(m_sessionBar.height())));

        session()->setProperty("hasPresenter", false);
        call(area(), "handlePresenterChange");
        m_host->synchronize();
        QVERIFY(m_mainBar.isVisible() && m_sessionBar.isVisible());
    }

    void zoomButtonsIdleWithoutASharedScreen()
    {
        area()->setOpacity(1.0);
        auto *up = sceneItem(m_host.get(), "btnScaleUp");
        auto *down = sceneItem(m_host.get(), "btnScaleDown");
        QVERIFY(up && down && up->isVisible());
        QVERIFY(QMetaObject::invokeMethod(up, "clicked"));
        QCOMPARE(m_viewer->zoom, 100);
        QCOMPARE(area()->property("zoomText").toString(), QStringLiteral("100%"));
        // Sharing: the same button zooms and the text follows.
        emit KrScene::instance()->SignalPresentationGranted(true);
        QVERIFY(QMetaObject::invokeMethod(up, "clicked"));
        QCOMPARE(m_viewer->zoom, 125);
        QCOMPARE(area()->property("zoomText").toString(), QStringLiteral("125%"));
        QVERIFY(QMetaObject::invokeMethod(down, "clicked"));
        QCOMPARE(area()->property("zoomText").toString(), QStringLiteral("100%"));
    }
};

QTEST_MAIN(TestPresentationArea)
#include "tst_presentationarea.moc"
