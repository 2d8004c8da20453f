// Pop-ups of hosted widgets open at the right place on a real X display: a combo box's list and a
// button's menu appear where the widget is on screen, not where the scene would put a proxy.

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include "../../support/x11testmain.h"
#include "qmlui/data/krscene.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "scenehelpers.h"

class TestWidgetHostPopups : public QObject
{
    Q_OBJECT

private slots:
    void popupsOpenAtTheWidgetsScreenPosition()
    {
        QComboBox combo;
        combo.addItems({QStringLiteral("Everyone"), QStringLiteral("Moderators"), QStringLiteral("Ann")});
        QPushButton button(QStringLiteral("Menu"));
        QMenu menu;
        menu.addAction(QStringLiteral("First"));
        menu.addAction(QStringLiteral("Second"));
        button.setMenu(&menu);
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(QStringLiteral("combo"), &combo);
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(QStringLiteral("menuButton"), &button);

        KrWidgetHost host;
        host.move(120, 90);
        QVERIFY(loadScene(&host, QStringLiteral("qrc:/test/popupscene.qml"), QSize(400, 300)));
        QTRY_VERIFY(combo.isVisible());
        const QPoint comboOnScreen = combo.mapToGlobal(QPoint(0, 0));
        QCOMPARE(comboOnScreen, host.mapToGlobal(QPoint(50, 40)));

        combo.showPopup();
        QWidget *list = combo.view()->window();
        QTRY_VERIFY(list->isVisible());
        // The list opens over or under the box, lined up with its left edge.
        QVERIFY2(qAbs(list->geometry().left() - comboOnScreen.x()) <= 2,
                 qPrintable(QStringLiteral("%1 vs %2").arg(list->geometry().left()).arg(comboOnScreen.x())));
        QVERIFY(list->geometry().top() <= comboOnScreen.y() + combo.height());
        QVERIFY(list->geometry().bottom() >= comboOnScreen.y());
        combo.hidePopup();

        // The button runs its menu modally: look at it from inside that loop, then close it.
        QRect shownAt;
        QTimer probe;
        connect(&probe, &QTimer::timeout, &menu, [&] {
            if (menu.isVisible()) {
                shownAt = menu.geometry();
                menu.close();
            }
        });
        probe.start(20);
        QTimer::singleShot(0, &button, &QPushButton::showMenu);
        QTRY_VERIFY(shownAt.isValid());
        QCOMPARE(shownAt.topLeft(), button.mapToGlobal(QPoint(0, button.height())));

        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(QStringLiteral("combo"), nullptr);
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(QStringLiteral("menuButton"), nullptr);
    }
};

KR_X11_TEST_MAIN(TestWidgetHostPopups)
#include "tst_widgethostpopups.moc"
