// On a real X display: the open room list's dimming panel takes the clicks over a hosted widget
// (the room page) and closes the list, while the rooms button above it stays clickable.

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include "qmlui/data/krsessionlist.h"
#include "qmlui/scene/krproxyitem.h"
#include "qmlui/data/krscene.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "qmltesthelpers.h"
#include "scenefakes.h"
// Last: Xlib's macros would break the Qt headers above.
#include "../../support/privatedisplay.h"

namespace {

const QByteArray scene = R"qml(
import QtQuick 2.15
import KrSceneHost 1.0
import Kr.Controls 1.0
import Kr.Dialogs 1.0
import Kr.Panels 1.0
import Test 1.0
Item {
    id: mainRect
    width: 800; height: 600
    function showPresentationRect(show) {}
    function activateTab(tab) {}
    function loadRoomPage(code, afterValidate) {}
    function blankRoomPage() {}
    QtObject {
        id: config
        property string recentRoomName: ""
        property string recentRoomNumber: "135790"
        property bool isCustomNumberSelected: false
        property int indexLastSessionOnStartup: 0
        property int highlightSpeed: -1
        property color frameColor: "#cccccc"
        property color innerColor: "white"
        property color highlightColor1: "#99ccff"
        property color highlightColor2: "#6699cc"
        property color infoBorderColor: "#999999"
        property color infoLightColor: "white"
        property color infoShadeColor: "#cccccc"
    }
    QtObject { id: accountDialog; property bool isValidated: true }
    InfoPanel { id: sessionInfoBox; visible: false }
    Host { objectName: "roomPage"; x: 0; y: 70; width: 800; height: 530 }
    Overlay {
        anchors.fill: parent
        z: 3
        visible: sessionDialog.isShown
        SessionListDialog { id: sessionDialog; objectName: "sessionDialog"; anchors.fill: parent }
    }
    Overlay {
        z: 200
        x: 10; y: 15; width: 70; height: 40
        TextImageButton {
            anchors.fill: parent
            label: "Rooms"
            onClicked: { sessionDialog.setShow(); sessionDialog.toggle() }
        }
    }
}
)qml";

} // namespace

class TestRoomListOverlay : public QObject
{
    Q_OBJECT

private slots:
    void dimmingTakesClicksOverTheRoomPageButNotTheRoomsButton()
    {
        QmlTest::installWarningCollector();
        if (!KrElementModule::isRegistered()) {
            KrElementModule::registerTypes();
            qmlRegisterType<KrProxyItem>("Test", 1, 0, "Host");
        }
        CallLog log;
        KR::KrSessionList model;
        FakeSessionOptions session(&log);
        FakeWindowManager wm(&log);
        QPushButton page(QStringLiteral("room page"));
        int pageClicks = 0;
        connect(&page, &QPushButton::clicked, this, [&] { ++pageClicks; });
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(QStringLiteral("roomPage"), &page);

        QTemporaryDir dir;
        KrWidgetHost host;
        host.move(60, 40);
        host.rootContext()->setContextProperty(QStringLiteral("KrSessionListModel"), &model);
        host.rootContext()->setContextProperty(QStringLiteral("sessionOptions"), &session);
        host.rootContext()->setContextProperty(QStringLiteral("windowManager"), &wm);
        host.rootContext()->setContextProperty(QStringLiteral("translator"), nullptr);
        QVERIFY(loadHosted(&host, dir, scene, QSize(800, 600)));
        QTRY_VERIFY(page.isVisible());
        QQuickItem *dialog = host.rootObject()->findChild<QQuickItem *>(QStringLiteral("sessionDialog"));
        QCOMPARE(dialog->property("state").toString(), QStringLiteral("opened"));
        QTRY_VERIFY(host.overlayView() && host.overlayView()->isVisible());

        QWindow *window = host.windowHandle();
        const QPoint overPage(600, 400);
        const QPoint roomsButton(45, 35);

        // Open: a click over the page lands on the dimming panel, which closes the list.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, overPage);
        QCOMPARE(pageClicks, 0);
        QCOMPARE(dialog->property("state").toString(), QStringLiteral("closed"));
        // Once faded, the page takes clicks again.
        QTRY_VERIFY(!dialog->property("isShown").toBool());
        host.synchronize();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, overPage);
        QCOMPARE(pageClicks, 1);

        // The rooms button opens the list and, while it is open, closes it again.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, roomsButton);
        QCOMPARE(dialog->property("state").toString(), QStringLiteral("opened"));
        host.synchronize();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, roomsButton);
        QCOMPARE(dialog->property("state").toString(), QStringLiteral("closed"));
        QCOMPARE(pageClicks, 1);

        // Each way a user closes the list (Escape, a click beside it, choosing the recent room)
        // takes all of it off the screen once it has faded: no piece of the overlay stays where
        // the list lay.
        QQuickItem *list = dialog->findChild<QQuickItem *>(QStringLiteral("sessionListRect"));
        QQuickItem *recent = dialog->findChild<QQuickItem *>(QStringLiteral("recentEntry"));
        QVERIFY(list && recent);
        const QRect listArea = list->mapRectToScene(QRectF(0, 0, list->width(), list->height())).toAlignedRect();
        const QPoint onRecent = recent->mapToScene(QPointF(recent->width() / 3, recent->height() / 2)).toPoint();
        const std::vector<std::pair<const char *, std::function<void()>>> closings = {
            {"Escape", [&] { QTest::keyClick(window, Qt::Key_Escape); }},
            {"a click beside it", [&] { QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, overPage); }},
            {"the recent room", [&] { QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, onRecent); }},
        };
        // The user's window is the active one (no window manager here activates it).
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        for (const auto &closing : closings) {
            QTRY_VERIFY(!dialog->property("isShown").toBool());
            host.synchronize();
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, roomsButton);
            QTRY_VERIFY2(host.overlayView()->isVisible() && host.overlayView()->mask().intersects(listArea),
                         closing.first);
            QCOMPARE(dialog->property("state").toString(), QStringLiteral("opened"));
            host.synchronize();
            closing.second();
            QVERIFY2(dialog->property("state").toString() == QLatin1String("closed"), closing.first);
            QTRY_VERIFY2(!dialog->property("isShown").toBool(), closing.first);
            host.synchronize();
            QVERIFY2(host.overlayView()->isHidden() || !host.overlayView()->mask().intersects(listArea), closing.first);
        }
        QCOMPARE(pageClicks, 1);

        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(QStringLiteral("roomPage"), nullptr);
        QVERIFY2(QmlTest::warnings().isEmpty(), qPrintable(QmlTest::takeWarnings().join('\n')));
    }
};

// A display of its own: Escape reaches the list only through the active window, and on a display
// shared with other tests the last test to ask for the focus gets it.
int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1024, 768, 24, &why)) {
        std::printf("SKIP   : TestRoomListOverlay needs an X display: %s\n", why.constData());
        return 77;
    }
    QTEST_MAIN_IMPL(TestRoomListOverlay)
}
#include "tst_roomlistoverlay.moc"
