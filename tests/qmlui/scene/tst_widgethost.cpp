// Real widgets over the QtQuick scene, offscreen on the software scene graph: input reaches them
// through the top-level window, they follow animated items frame by frame, the overlay lies above
// them, frozen widgets show their picture, and the registry hands widgets between scenes.

#include <QtQuick/QQuickItem>
#include <QtTest/QtTest>
#include <QtWebKitWidgets/QWebFrame>
#include <QtWebKitWidgets/QWebView>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QSlider>

#include <memory>

#include "panels/chat/krtextbrowser.h"
#include "panels/chat/krtextedit.h"
#include "qmlui/data/krscene.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "scenehelpers.h"

namespace {

// A plain red widget: where it shows, the grab is red; where its item shows without it, green.
QWidget *redWidget()
{
    auto *w = new QWidget;
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::red);
    w->setPalette(p);
    return w;
}

} // namespace

class TestWidgetHost : public QObject
{
    Q_OBJECT

    std::unique_ptr<KrWidgetHost> m_host;
    std::unique_ptr<KrTextEdit> m_input;
    std::unique_ptr<KrTextBrowser> m_browser;
    std::unique_ptr<QWebView> m_web;
    std::unique_ptr<QGraphicsView> m_graphics;
    std::unique_ptr<QGraphicsScene> m_graphicsScene;
    QGraphicsRectItem *m_box = nullptr;
    std::unique_ptr<QSlider> m_slider;
    std::unique_ptr<QWidget> m_marker;
    const QStringList m_names = {"chatInputWidget", "chatTextBrowser", "webView", "graphicsView", "slider", "marker"};

    QWindow *window() const { return m_host->windowHandle(); }
    // The centre of a widget in the top-level window's coordinates.
    QPoint centreOf(QWidget *w) const { return w->mapTo(m_host.get(), w->rect().center()); }
    // Keys through the top-level window reach whatever has the keyboard focus.
    void typeText(const char *text) const
    {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(window(), *c);
    }

private slots:
    void init()
    {
        m_input.reset(new KrTextEdit);
        m_browser.reset(new KrTextBrowser);
        m_browser->setPlainText(QStringLiteral("The quick brown fox jumps over the lazy dog"));
        m_web.reset(new QWebView);
        QSignalSpy loaded(m_web.get(), &QWebView::loadFinished);
        m_web->setHtml(QStringLiteral("<html><body style='margin:0'><input id='i' style='width:300px;height:40px'>"
                                      "<script>var clicks = 0; document.onmousedown = function() { clicks++; };"
                                      "</script></body></html>"));
        QVERIFY(loaded.count() > 0 || loaded.wait(10000));
        m_graphicsScene.reset(new QGraphicsScene(0, 0, 280, 180));
        m_box = m_graphicsScene->addRect(0, 0, 40, 40, QPen(), Qt::blue);
        m_box->setFlag(QGraphicsItem::ItemIsMovable);
        m_box->setPos(20, 20);
        m_graphics.reset(new QGraphicsView(m_graphicsScene.get()));
        m_graphics->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_slider.reset(new QSlider(Qt::Horizontal));
        m_slider->setRange(0, 100);
        m_slider->setFocusPolicy(Qt::StrongFocus);
        m_marker.reset(redWidget());

        KrWidgetRegistry *registry = KrWidgetRegistry::of(KR::KrScene::instance());
        registry->registerWidget(QStringLiteral("chatInputWidget"), m_input.get());
        registry->registerWidget(QStringLiteral("chatTextBrowser"), m_browser.get());
        registry->registerWidget(QStringLiteral("webView"), m_web.get());
        registry->registerWidget(QStringLiteral("graphicsView"), m_graphics.get());
        registry->registerWidget(QStringLiteral("slider"), m_slider.get());
        registry->registerWidget(QStringLiteral("marker"), m_marker.get());

        m_host.reset(new KrWidgetHost);
        QVERIFY(loadScene(m_host.get(), QStringLiteral("qrc:/test/hostscene.qml")));
    }

    void cleanup()
    {
        m_host.reset();
        for (const QString &name : m_names)
            KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(name, nullptr);
        m_input.reset();
        m_browser.reset();
        m_web.reset();
        m_graphics.reset();
        m_graphicsScene.reset();
        m_slider.reset();
        m_marker.reset();
    }

    void widgetsLieOnTheirItems()
    {
        auto *input = sceneItem(m_host.get(), "input");
        QVERIFY(input);
        QCOMPARE(m_input->parentWidget(), m_host.get());
        QVERIFY(m_input->isVisible());
        QCOMPARE(m_input->geometry(), QRect(10, 50, 300, 60));
        QCOMPARE(m_web->geometry(), QRect(420, 170, 360, 200));
    }

    void typingClickingDraggingAndSelectingReachTheWidgets()
    {
        // Typing into the chat input after clicking it.
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(m_input.get()));
        QTRY_VERIFY(m_input->hasFocus());
        typeText("hello");
        QCOMPARE(m_input->toPlainText(), QStringLiteral("hello"));

        // A click on the slider's right part pages it up.
        const QPoint sliderRight = m_slider->mapTo(m_host.get(), QPoint(m_slider->width() - 5, m_slider->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, sliderRight);
        QTRY_VERIFY(m_slider->value() > 0);

        // Dragging the box in the graphics view moves it.
        const QPoint boxStart = m_graphics->viewport()->mapTo(m_host.get(), m_graphics->mapFromScene(QPointF(40, 40)));
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, boxStart);
        for (int step = 1; step <= 5; ++step)
            QTest::mouseMove(window(), boxStart + QPoint(10 * step, 8 * step));
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, boxStart + QPoint(50, 40));
        QTRY_COMPARE(m_box->pos(), QPointF(70, 60));

        // Selecting text in the chat view with the mouse.
        const QPoint from = m_browser->viewport()->mapTo(m_host.get(), QPoint(4, 8));
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(window(), from + QPoint(60, 0));
        QTest::mouseMove(window(), from + QPoint(120, 0));
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, from + QPoint(120, 0));
        QVERIFY(m_browser->textCursor().hasSelection());

        // Typing into the web page's field.
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, m_web->mapTo(m_host.get(), QPoint(20, 20)));
        typeText("abc");
        QTRY_COMPARE(m_web->page()->mainFrame()->evaluateJavaScript(QStringLiteral("document.getElementById('i').value")).toString(),
                     QStringLiteral("abc"));
    }

    void tabMovesBetweenSceneAndWidgets()
    {
        auto *first = sceneItem(m_host.get(), "qmlFirst");
        auto *second = sceneItem(m_host.get(), "qmlSecond");
        first->forceActiveFocus();
        m_host->view()->setFocus();
        QTRY_VERIFY(first->hasActiveFocus());

        // Scene -> chat input (which keeps Tab for itself) is reached by Tab from the scene.
        QTest::keyClick(window(), Qt::Key_Tab);
        QTRY_VERIFY(m_input->hasFocus());
        // The slider follows the input in the scene's order; from the slider Tab returns to the scene.
        sceneItem(m_host.get(), "slider")->forceActiveFocus();
        QTRY_VERIFY(m_slider->hasFocus());
        QTest::keyClick(window(), Qt::Key_Tab);
        QTRY_VERIFY(second->hasActiveFocus());
        QVERIFY(m_host->view()->hasFocus());
        // And Shift+Tab goes back to the slider.
        QTest::keyClick(window(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(m_slider->hasFocus());
    }

    void widgetsFollowAnAnimatedColumnInEveryFrame()
    {
        auto *marker = sceneItem(m_host.get(), "marker");
        auto *slide = sceneItem<QObject>(m_host.get(), "slide");
        QVERIFY(marker && slide);
        int frames = 0;
        int disagreements = 0;
        QString first;
        connect(m_host->view()->quickWindow(), &QQuickWindow::afterRendering, this, [&] {
            ++frames;
            const QRect itemRect = marker->mapRectToScene(QRectF(0, 0, marker->width(), marker->height())).toRect();
            const QImage shot = m_host->grab().toImage();
            // The widget lies exactly on its item: red inside both corners, the scene's green just outside.
            const bool agrees = m_marker->geometry() == itemRect
                                && shot.pixelColor(itemRect.topLeft() + QPoint(1, 1)) == QColor(Qt::red)
                                && shot.pixelColor(itemRect.bottomRight() - QPoint(1, 1)) == QColor(Qt::red)
                                && shot.pixelColor(itemRect.bottomLeft() + QPoint(0, 3)) != QColor(Qt::red);
            if (!agrees && ++disagreements == 1)
                first = QStringLiteral("widget %1,%2 item %3,%4").arg(m_marker->x()).arg(m_marker->y())
                            .arg(itemRect.x()).arg(itemRect.y());
        });
        // A busy machine renders fewer frames in a fixed time: the animation takes as much longer.
        slide->setProperty("duration", int(300 * krLoadStretch()));
        QMetaObject::invokeMethod(slide, "start");
        QTRY_COMPARE_WITH_TIMEOUT(slide->property("running").toBool(), false, 3000);
        waitFrame(m_host.get());
        // Several frames, not a jump: a sanitizer build renders only a few in the animation's time.
        QVERIFY2(frames >= 3, qPrintable(QString::number(frames)));
        QVERIFY2(disagreements == 0, qPrintable(first));
        QCOMPARE(m_marker->x(), 20);
    }

    void dimmingOverlayAboveTheWebViewTakesTheClicks()
    {
        auto *dim = sceneItem<QQuickItem>(m_host.get(), "dim");
        const QPoint inWeb = centreOf(m_web.get());
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, inWeb);
        QTRY_COMPARE(m_web->page()->mainFrame()->evaluateJavaScript(QStringLiteral("clicks")).toInt(), 1);

        dim->setVisible(true);
        waitFrame(m_host.get());
        QVERIFY(m_host->overlayView() && m_host->overlayView()->isVisible());
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, inWeb);
        QTRY_COMPARE(dim->property("clicks").toInt(), 1);
        QCOMPARE(m_web->page()->mainFrame()->evaluateJavaScript(QStringLiteral("clicks")).toInt(), 1);
        // The overlay is dark over the web view and leaves the rest of the scene alone.
        const QImage shot = m_host->grab().toImage();
        QVERIFY(qGray(shot.pixel(inWeb)) < 160);
        // Outside its content the widgets below still take input.
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(m_input.get()));
        QTRY_VERIFY(m_input->hasFocus());

        // Hidden again, the web view gets the clicks back and the overlay view hides.
        dim->setVisible(false);
        waitFrame(m_host.get());
        QVERIFY(!m_host->overlayView()->isVisible());
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, inWeb);
        QTRY_COMPARE(m_web->page()->mainFrame()->evaluateJavaScript(QStringLiteral("clicks")).toInt(), 2);
    }

    void frozenWidgetShowsItsSnapshot()
    {
        auto *item = sceneItem<KrProxyItem>(m_host.get(), "marker");
        item->setFrozen(true);
        QVERIFY(m_marker->isHidden());
        waitFrame(m_host.get());
        const QImage shot = m_host->grab().toImage();
        const QRect r = m_marker->geometry();
        QCOMPARE(shot.pixelColor(r.center()), QColor(Qt::red));
        item->setFrozen(false);
        QVERIFY(m_marker->isVisible());
    }

    void hiddenOrTransparentItemsHideTheirWidgets_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("item hidden") << "visible" << QVariant(false);
        QTest::newRow("opacity 0") << "opacity" << QVariant(0.0);
    }

    void hiddenOrTransparentItemsHideTheirWidgets()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        auto *column = sceneItem(m_host.get(), "column");
        column->setProperty(qPrintable(property), value);
        waitFrame(m_host.get());
        QVERIFY(m_marker->isHidden());
        QVERIFY(m_web->isHidden());
        // A click where the widget was reaches the scene, not the widget.
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 250));
        QTest::qWait(50);
        QCOMPARE(m_web->page()->mainFrame()->evaluateJavaScript(QStringLiteral("clicks")).toInt(), 0);
    }

    void clippingAncestorMasksTheWidget()
    {
        auto *column = sceneItem(m_host.get(), "column");
        column->setClip(true);
        column->setHeight(430); // the marker (380..480) is cut at 430
        waitFrame(m_host.get());
        QVERIFY(m_marker->isVisible());
        QCOMPARE(m_marker->mask().boundingRect(), QRect(0, 0, 360, 50));
        const QImage shot = m_host->grab().toImage();
        QVERIFY(shot.pixelColor(m_marker->geometry().topLeft() + QPoint(5, 60)) != QColor(Qt::red));
    }

    void newestHostWinsAndTheWidgetReturns()
    {
        m_input->setPlainText(QStringLiteral("kept"));
        auto second = std::make_unique<KrWidgetHost>();
        QVERIFY(loadScene(second.get(), QStringLiteral("qrc:/test/chatscene.qml"), QSize(400, 300)));
        QCOMPARE(m_input->parentWidget(), second.get());
        auto *firstItem = sceneItem<KrProxyItem>(m_host.get(), "input");
        auto *secondItem = sceneItem<KrProxyItem>(second.get(), "input");
        QVERIFY(!firstItem->widget());
        QCOMPARE(secondItem->widget(), m_input.get());
        QVERIFY(firstItem->isPrimary());
        QVERIFY(!secondItem->isPrimary());

        second.reset();
        QCOMPARE(m_input->parentWidget(), m_host.get());
        QCOMPARE(firstItem->widget(), m_input.get());
        waitFrame(m_host.get());
        QVERIFY(m_input->isVisible());
        QCOMPARE(m_input->toPlainText(), QStringLiteral("kept"));
    }

    void destroyingTheLastHostLeavesTheWidgetAliveAndParentless()
    {
        QPointer<QWidget> input = m_input.get();
        m_host.reset();
        QVERIFY(input);
        QVERIFY(!input->parentWidget());
        QVERIFY(input->isHidden());
    }
};

QTEST_MAIN(TestWidgetHost)
#include "tst_widgethost.moc"
