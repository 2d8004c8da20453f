// The highlighter's colour menu: a swatch reports its colour after the menu closed; the two wide
// buttons report only themselves.

#include "whiteboard/colorpicker/colorpickerdropdown.h"

#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

using namespace KR;

class TestColorPickerDropdown : public QObject
{
    Q_OBJECT
private slots:
    void swatchesReportTheirColourAfterClosing()
    {
        ColorPickerDropdown menu;
        menu.show();
        // Starts true so that a handler which never ran cannot pass for a menu already closed; the
        // handler overwrites it during the click.
        bool visibleAtSignal = true;
        QList<QColor> colours;
        // The locals are captured by reference, which holds because the menu, and the connection
        // with it, ends with this function.
        connect(&menu, &ColorPickerDropdown::changeColor, this, [&](const QColor &c) {
            visibleAtSignal = menu.isVisible();
            colours << c;
        });
        auto *teal = menu.findChild<QPushButton *>(QStringLiteral("pushButton"));
        QVERIFY(teal);
        QCOMPARE(teal->toolTip(), QStringLiteral("Teal"));
        teal->click();
        QCOMPARE(colours, QList<QColor>{QColor(0, 127, 127)});
        QVERIFY(!visibleAtSignal);
        // The count takes in the two wide buttons, which are push buttons as well: 15 others and 2
        // make 17.
        QCOMPARE(menu.findChildren<QPushButton *>().size(), 17);
    }

    void wideButtonsEmitOnlyTheirOwnSignal()
    {
        ColorPickerDropdown menu;
        // The spies are attached before the clicks and count separately, so a wide button that
        // also sent a colour would show up as 1 in the first.
        QSignalSpy colour(&menu, &ColorPickerDropdown::changeColor);
        QSignalSpy none(&menu, &ColorPickerDropdown::noColor);
        QSignalSpy stop(&menu, &ColorPickerDropdown::stopHighlighting);
        menu.findChild<QPushButton *>(QStringLiteral("noColor"))->click();
        menu.findChild<QPushButton *>(QStringLiteral("stopHighlighting"))->click();
        QCOMPARE(colour.count(), 0);
        QCOMPARE(none.count(), 1);
        QCOMPARE(stop.count(), 1);
    }
};

QTEST_MAIN(TestColorPickerDropdown)
#include "tst_colorpickerdropdown.moc"
