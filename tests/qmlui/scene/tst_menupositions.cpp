// On a real X display the window manager's menus open at the item that asked for them: the rooms
// menu at the item's scene position plus the window's offset and the menu's own shift.

#include <QtTest/QtTest>
#include <QtWidgets/QMenu>

#include "../../support/x11testmain.h"
#include "../fakescene.h"
#include "qmlui/scene/krwindowmanager.h"
#include "scenehelpers.h"

class TestMenuPositions : public QObject
{
    Q_OBJECT

private slots:
    void roomsMenuOpensAtTheAskingItem()
    {
        FakeHost main;
        main.widget.setGeometry(200, 150, 600, 400);
        main.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main.widget));
        KrScene::instance()->setMenuRunner(nullptr); // the real, modal menu
        KrWidgetHost host;
        host.move(200, 150);
        QVERIFY(loadScene(&host, QStringLiteral("qrc:/test/capturescene.qml"), QSize(400, 300)));
        QQuickItem *item = sceneItem(&host, "whiteBoardTab");
        QVERIFY(item);

        KrWindowManager wm(KR::KrScene::instance());
        QRect shownAt;
        QTimer probe;
        connect(&probe, &QTimer::timeout, this, [&] {
            if (wm.roomsMenu()->isVisible()) {
                shownAt = wm.roomsMenu()->geometry();
                wm.roomsMenu()->close();
            }
        });
        probe.start(20);
        QTimer::singleShot(0, &wm, [&] { wm.showJoinRoomsMenu(item); });
        QTRY_VERIFY(shownAt.isValid());
        QCOMPARE(shownAt.topLeft(), QPoint(50 + wm.left() + 23, 60 + wm.top() + 55));
    }
};

KR_X11_TEST_MAIN(TestMenuPositions)
#include "tst_menupositions.moc"
