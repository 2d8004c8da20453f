// The split tool button: which presses ask for the menu and how it paints.

#include "sharingclient/annotation/menutoolbutton.h"

#include <QtTest/QtTest>

using Annotation::MenuToolButton;

// The tests use a 28 by 25 button and compare which of three signals a click raises: the menu
// signal, the main signal or the ordinary clicked().
class TestMenuToolButton : public QObject
{
    Q_OBJECT

private:
    static QPixmap redPicture()
    {
        QPixmap picture(20, 20);
        picture.fill(Qt::red);
        return picture;
    }

private slots:
    void cornerPressAsksForTheMenu_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("menu");
        // The corner begins beyond x 14 and y 16, so (15, 17) is its first pixel. The next two
        // rows each miss it by one coordinate only.
        QTest::newRow("inside the corner") << QPoint(15, 17) << true;
        QTest::newRow("on the corner's left edge") << QPoint(14, 20) << false;
        QTest::newRow("on the corner's top edge") << QPoint(20, 16) << false;
        QTest::newRow("top left") << QPoint(2, 2) << false;
    }

    void cornerPressAsksForTheMenu()
    {
        QFETCH(QPoint, pos);
        QFETCH(bool, menu);
        QWidget parent;
        MenuToolButton button(&parent, QString());
        button.setGeometry(0, 0, 28, 25);
        button.setMenuArrowEnabled(true);
        parent.show();
        QSignalSpy menuSpy(&button, &MenuToolButton::signalMenuDropdownPressed);
        QSignalSpy mainSpy(&button, &MenuToolButton::signalMenuButtonPressed);
        QSignalSpy clicked(&button, &QToolButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton, {}, pos);
        QCOMPARE(menuSpy.count(), menu ? 1 : 0);
        QCOMPARE(mainSpy.count(), menu ? 0 : 1);
        // With the arrow enabled the button's own two signals take the place of clicked(),
        // wherever the press lands.
        QCOMPARE(clicked.count(), 0);
        if (menu)
            QCOMPARE(menuSpy.first().first().toPoint(), button.mapToGlobal(pos));
    }

    void withoutArrowItIsAPlainToolButton()
    {
        QWidget parent;
        MenuToolButton button(&parent, QString());
        button.setGeometry(0, 0, 28, 25);
        parent.show();
        QSignalSpy clicked(&button, &QToolButton::clicked);
        QSignalSpy menuSpy(&button, &MenuToolButton::signalMenuDropdownPressed);
        // (20, 20) lies in the corner that would ask for the menu if the arrow were enabled.
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(menuSpy.count(), 0);
    }

    void arrowIsPaintedEnabledOrNot()
    {
        QWidget parent;
        MenuToolButton button(&parent, QString());
        button.setGeometry(0, 0, 28, 25);
        button.setMenuArrowEnabled(true);
        for (bool enabled : {true, false}) {
            button.setEnabled(enabled);
            const QImage image = button.grab().toImage();
            // The arrow has the same grey whether the button is enabled or not.
            QCOMPARE(image.pixelColor(19, 21), QColor(194, 190, 190));
        }
        button.setMenuArrowEnabled(false);
        // Shows that the grey came from the arrow and not from the button's background.
        QVERIFY(button.grab().toImage().pixelColor(19, 21) != QColor(194, 190, 190));
    }
};

QTEST_MAIN(TestMenuToolButton)
#include "tst_menutoolbutton.moc"
