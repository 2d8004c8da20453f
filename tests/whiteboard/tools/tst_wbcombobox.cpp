// The menu combo box: its list opens as a top-level menu just below the cursor, keeps the entries
// of its first opening, and chooses by exact text.

#include "whiteboard/tools/wbcombobox.h"

#include <QtGui/QScreen>
#include <QtTest/QtTest>

using namespace KR;

class TestWbComboBox : public QObject
{
    Q_OBJECT
    // Opens the box's list and answers it with `downs` presses of Down then Return (-1: Escape).
    QPoint choose(WbComboBox &box, int downs)
    {
        QPoint menuAt;
        QTimer::singleShot(0, this, [&] {
            QMenu *menu = box.popupMenu();
            menuAt = menu->pos();
            if (downs < 0) {
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        box.showPopup();
        return menuAt;
    }

private slots:
    void opensBelowTheCursor()
    {
        WbComboBox box;
        box.addItems({"50%", "100%", "200%"});
        box.resize(120, 24);
        box.show();
        QVERIFY(box.popupMenu()->windowFlags() & Qt::BypassGraphicsProxyWidget);
        const QPoint cursor = QGuiApplication::primaryScreen()->geometry().center();
        QCursor::setPos(cursor);
        const QPoint menuAt = choose(box, 3);
        QCOMPARE(menuAt, cursor + QPoint(15 - 120, 7));
        QCOMPARE(box.currentText(), QStringLiteral("200%"));
    }

    void keepsFirstEntries()
    {
        WbComboBox box;
        box.addItems({"Arial", "Courier New"});
        box.show();
        choose(box, 2);
        QCOMPARE(box.currentText(), QStringLiteral("Courier New"));
        box.setItemText(1, QStringLiteral("Courier"));
        box.addItem(QStringLiteral("Times"));
        // The menu still offers the first texts; "Courier New" is no entry any more.
        QCOMPARE(box.popupMenu()->actions().size(), 2);
        box.setCurrentIndex(0);
        choose(box, 2);
        QCOMPARE(box.currentIndex(), 0);
        choose(box, -1);
        QCOMPARE(box.currentIndex(), 0);
    }
};

QTEST_MAIN(TestWbComboBox)
#include "tst_wbcombobox.moc"
