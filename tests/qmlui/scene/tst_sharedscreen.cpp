// The shared-screen item: it hosts the viewer registered under its name and drives it by its
// properties: zoom steps and bounds, scaling, the too-large rule, the region's size without a
// viewer, sharing and control changes, and the hand cursors.

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QtTest>

#include <memory>

#include "../fakescene.h"
#include "qmlui/scene/krscenenames.h"
#include "qmlui/scene/krsharedscreen.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "fakeviewer.h"
#include "scenehelpers.h"

// Drives the shared-screen item from both sides: a test publishes a fake viewer in the registry of
// the scene singleton, builds the item from QML, then calls the item or changes the fake's fields
// and emits its signals, and reads the outcome back from either one. The singleton and its
// registry outlive a single test, so the name has to be cleared after each run. Where the viewer
// is declared before the owner, reverse destruction removes the item while its viewer still
// exists.
class TestSharedScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeHost> m_main;
    QQmlEngine *m_engine = nullptr;

    // Returns null when the QML fails to compile or its root is of another type. The size given
    // here is also what the item passes on to a viewer it takes.
    KrSharedScreen *create(QObject *owner)
    {
        QQmlComponent component(m_engine);
        component.setData("import KrProxyWidgets 1.0\nKrSharedScreen { width: 1024; height: 900 }", QUrl());
        auto *item = qobject_cast<KrSharedScreen *>(component.create());
        // The object from create() belongs to the caller, so the owner on the test's stack deletes
        // it when the test ends.
        if (item)
            item->setParent(owner);
        return item;
    }
    static QString name() { return KrSceneNames::widget(KrSceneWidget::SharedScreen); }

private slots:
    void initTestCase()
    {
        // The types come first so that the import in create() can be resolved. The engine is
        // shared by the tests and dies with this object.
        registerSceneTypes();
        m_engine = new QQmlEngine(this);
    }
    void init() { m_main = std::make_unique<FakeHost>(); }
    void cleanup()
    {
        // Viewers are locals of the test functions, and QtTest runs this even after a failed check
        // returned early, so no later test starts with an earlier test's viewer under the name.
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(name(), nullptr);
        m_main.reset();
    }

    void withoutViewerAnswersDefaultsAndIgnoresZoom()
    {
        QObject owner;
        KrSharedScreen *screen = create(&owner);
        QVERIFY(screen);
        QVERIFY(!screen->viewer());
        QCOMPARE(screen->widthROI(), 0);
        QCOMPARE(screen->heightROI(), 0);
        QCOMPARE(screen->getZoom(), 100);
        QVERIFY(!screen->isScaled());
        screen->zoomIn();
        screen->zoomOut();
        screen->enableScalingIfRemoteShareTooLarge();
        QCOMPARE(screen->getZoom(), 100);
    }

    void zoomStepsAndBounds_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("in");
        QTest::addColumn<QList<int>>("zooms");
        // Each step is 25 and the floor is 25: 100, 75, 50, 25, after which two more steps change
        // nothing. The ceiling in the next rows is 525.
        QTest::newRow("five outs from 100") << 100 << false << QList<int>{75, 50, 25, 25, 25};
        QTest::newRow("ins from 500 stop at 525") << 500 << true << QList<int>{525, 525, 525};
        QTest::newRow("in from 475") << 475 << true << QList<int>{500, 525, 525};
    }
    void zoomStepsAndBounds()
    {
        QFETCH(int, start);
        QFETCH(bool, in);
        QFETCH(QList<int>, zooms);
        FakeViewer viewer;
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(name(), &viewer);
        QObject owner;
        KrSharedScreen *screen = create(&owner);
        QCOMPARE(screen->viewer(), &viewer);
        viewer.zoom = start;
        QList<int> seen;
        for (int i = 0; i < zooms.size(); ++i) {
            in ? screen->zoomIn() : screen->zoomOut();
            seen << screen->getZoom();
        }
        QCOMPARE(seen, zooms);
        // Polls through the event loop, so the canvas resize may arrive after the zoom calls have
        // returned.
        QTRY_VERIFY(viewer.canvasResizes > 0);
        // Deleting the item also takes it off the owner's child list, so the owner does not delete
        // it again.
        delete screen;
        QVERIFY(!viewer.parentWidget()); // given back, not deleted
    }

    void zoomWhileScaledLeavesScalingFromTheCurrentZoom()
    {
        FakeViewer viewer;
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(name(), &viewer);
        QObject owner;
        KrSharedScreen *screen = create(&owner);
        QSignalSpy scaled(KrScene::instance(), &KrScene::SignalSharedScreenScaled);
        screen->enableScaling();
        QVERIFY(screen->isScaled());
        // 80 lies off the 25 grid on purpose: 80 + 25 gives 105, which rules out both snapping to
        // 100 and stepping on from an older zoom.
        viewer.zoom = 80; // what the scaled view showed
        screen->zoomIn();
        QVERIFY(!screen->isScaled());
        QCOMPARE(screen->getZoom(), 105);
        // One emission for switching on, one for switching off.
        QCOMPARE(scaled.size(), 2);
        QCOMPARE(scaled.last().at(0).toBool(), false);
        QCOMPARE(Kr::settingValue(QStringLiteral("pref_scale")).toBool(), false);
    }

    void tooLargeRegion_data()
    {
        QTest::addColumn<QSize>("viewer");
        QTest::addColumn<QRect>("region");
        QTest::addColumn<bool>("tooLarge");
        // The limit is 1.25 times the viewer and reaching it counts: 1024 gives 1280. The height
        // limit is 1125, so 1000 leaves the width to decide.
        QTest::newRow("1280 in 1024 is too large") << QSize(1024, 900) << QRect(0, 0, 1280, 1000) << true;
        QTest::newRow("1279 in 1024 is not") << QSize(1024, 900) << QRect(0, 0, 1279, 1000) << false;
        // One side is enough: 800 gives a limit of 1000, which the height reaches, while the width
        // is far below its own.
        QTest::newRow("height alone") << QSize(1024, 800) << QRect(0, 0, 100, 1000) << true;
        QTest::newRow("empty region") << QSize(1024, 900) << QRect() << false;
        QTest::newRow("empty viewer") << QSize(0, 0) << QRect(0, 0, 1280, 1000) << false;
    }
    void tooLargeRegion()
    {
        QFETCH(QSize, viewer);
        QFETCH(QRect, region);
        QFETCH(bool, tooLarge);
        QCOMPARE(KrSharedScreen::isRemoteShareTooLarge(viewer, region), tooLarge);

        FakeViewer fake;
        fake.resize(viewer);
        fake.roi = region;
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(name(), &fake);
        QObject owner;
        KrSharedScreen *screen = create(&owner);
        // Without this the row with height 800 would be judged at 900, where 1000 stays under
        // 1125, and the empty viewer would no longer be empty.
        fake.resize(viewer); // the item sized it to itself when it took it
        QSignalSpy balloon(screen, &KrSharedScreen::showHideToolbarsToolTip);
        screen->enableScalingIfRemoteShareTooLarge();
        QCOMPARE(screen->isScaled(), tooLarge);
        QCOMPARE(screen->widthROI(), region.width());
        if (tooLarge)
            QVERIFY(balloon.wait(1000));
    }

    void tooLargeUnderRemoteControlStaysUnscaled()
    {
        FakeViewer viewer;
        viewer.roi = QRect(0, 0, 3000, 3000);
        viewer.remote = true;
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(name(), &viewer);
        QObject owner;
        KrSharedScreen *screen = create(&owner);
        screen->enableScalingIfRemoteShareTooLarge();
        QVERIFY(!screen->isScaled());
    }

    void sharingFollowsGrantsAndDisconnection()
    {
        QObject owner;
        KrSharedScreen *screen = create(&owner);
        QSignalSpy sharing(screen, &KrSharedScreen::sharingChanged);
        emit KrScene::instance()->SignalPresentationGranted(true);
        QVERIFY(screen->isSharingScreen());
        // Only the end of the call matters to sharing; entering it emits no second change.
        m_main->meetingSession.setInCall(true); // changes nothing
        QVERIFY(screen->isSharingScreen());
        QCOMPARE(sharing.size(), 1);
        m_main->meetingSession.setInCall(false);
        QVERIFY(!screen->isSharingScreen());
        QCOMPARE(sharing.size(), 2);
    }

    void lateViewerIsTakenAndItsSignalsReachTheScene()
    {
        QObject owner;
        KrSharedScreen *screen = create(&owner);
        FakeViewer viewer;
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(name(), &viewer);
        QCOMPARE(screen->viewer(), &viewer);
        QSignalSpy roi(screen, &KrSharedScreen::sharedScreenRoiChanged);
        QSignalSpy control(screen, &KrSharedScreen::controlChanged);
        QSignalSpy tile(screen, &KrSharedScreen::gotTile);
        emit viewer.SignalRemoteResize();
        emit viewer.SignalGotTile();
        screen->enableScaling();
        // The signal carries no value, so the flag must be set before it is emitted.
        viewer.remote = true;
        emit viewer.SignalRemoteControlEnabledChanged();
        QCOMPARE(roi.size(), 1);
        QCOMPARE(tile.size(), 1);
        QCOMPARE(control.size(), 1);
        QVERIFY(screen->isControlling());
        QVERIFY(!screen->isScaled()); // control turns scaling off
        QCOMPARE(viewer.cursor().shape(), Qt::ArrowCursor);
    }

    void handCursorsFollowTheButton()
    {
        FakeViewer viewer;
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(name(), &viewer);
        QObject owner;
        KrSharedScreen *screen = create(&owner);
        QCOMPARE(viewer.cursor().shape(), Qt::OpenHandCursor);
        QTest::mousePress(&viewer, Qt::LeftButton);
        QCOMPARE(viewer.cursor().shape(), Qt::ClosedHandCursor);
        // An arrow request stands for the open hand while the view is unscaled and not controlled,
        // but a held button takes precedence.
        emit viewer.SignalSetCursor(QCursor(Qt::ArrowCursor)); // held: stays closed
        QCOMPARE(viewer.cursor().shape(), Qt::ClosedHandCursor);
        QTest::mouseRelease(&viewer, Qt::LeftButton);
        QCOMPARE(viewer.cursor().shape(), Qt::OpenHandCursor);
        emit viewer.SignalSetCursor(QCursor(Qt::IBeamCursor)); // any other shape as asked
        QCOMPARE(viewer.cursor().shape(), Qt::IBeamCursor);
        screen->enableScaling();
        emit viewer.SignalSetCursor(QCursor(Qt::ArrowCursor)); // scaled: unchanged
        QCOMPARE(viewer.cursor().shape(), Qt::IBeamCursor);
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output is included below; without
// it the test would not link.
QTEST_MAIN(TestSharedScreen)
#include "tst_sharedscreen.moc"
