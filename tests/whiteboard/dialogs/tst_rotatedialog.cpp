// The rotate dialog: the angle it opens with, the live turn about the shape's centre, Shift
// snapping, and what OK records and Cancel puts back.

#include "../scene/slidefixture.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/window/dialogs/rotatedialog.h"

#include <QtTest/QtTest>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

using namespace KR;

namespace {

// A slide with one selected 40 x 20 shape at (100, 50), turned by the given angle. The board is
// declared before the slide because the slide's initialiser calls it.
struct Fixture {
    TestWhiteBoard board;
    TestSlide *slide = board.addSlide(1);
    TestItem *item = new TestItem(KR::Item::NoId, QRectF(0, 0, 40, 20));
    explicit Fixture(double angle)
    {
        // Added directly and not through a command, so the stack starts empty and commands()
        // counts what the dialog records.
        slide->addShape(item);
        // Has to precede setSelected(), which Qt ignores for an item that is not selectable.
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        item->QGraphicsRectItem::setPos(100, 50);
        item->setRotation(angle);
        item->setSelected(true);
    }
    // The centre in slide coordinates, which depends on both position and rotation: (120, 60) at
    // angle 0. The dialog may change both as long as this point stays.
    QPointF centre() const { return item->mapToScene(item->rect().center()); }
    int commands() const { return slide->getUndoStack()->count(); }
};

// Delivers the event straight to the widget and at once, so no focus is needed and the modifiers
// are exactly those given.
void key(QWidget *w, QEvent::Type type, Qt::Key k, Qt::KeyboardModifiers mods)
{
    QKeyEvent e(type, k, mods);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

class TestRotateDialog : public QObject
{
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("shown");
        QTest::newRow("fraction dropped") << 30.7 << 30;
        QTest::newRow("negative from 360") << -45.0 << 315;
        // Too large an angle stops at the top of the range; it is not taken modulo 360, which
        // would give 40.
        QTest::newRow("clamped") << 400.0 << 359;
        QTest::newRow("zero") << 0.0 << 0;
    }
    void opening()
    {
        QFETCH(double, angle);
        QFETCH(int, shown);
        Fixture f(angle);
        const QPointF centre = f.centre();
        const QPointF pos = f.item->pos();
        RotateDialog dialog(f.slide, angle, pos);
        QCOMPARE(dialog.spinBox()->value(), shown);
        QCOMPARE(dialog.slider()->value(), shown);
        // At zero the shape must be left exactly as it was. At other angles, opening already turns
        // it to the whole number shown, and the position shifts to hold the centre, hence the
        // tolerance.
        if (angle == 0.0) {
            QCOMPARE(f.item->rotation(), 0.0);
            QCOMPARE(f.item->pos(), pos);
        } else {
            QCOMPARE(f.item->rotation(), double(shown));
            QVERIFY(QLineF(f.centre(), centre).length() < 1e-6);
        }
        QCOMPARE(f.commands(), 0);
        dialog.reject();
        // Cancel returns the exact opening angle, 30.7 and not the 30 that was shown.
        QCOMPARE(f.item->rotation(), angle);
        QCOMPARE(f.commands(), 0);
    }

    void snapping()
    {
        Fixture f(0);
        RotateDialog dialog(f.slide, 0, f.item->pos());
        // A modifier key's own event carries the state before it: Shift alone comes with none.
        key(&dialog, QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
        QVERIFY(dialog.isSnapping());
        // Snapping goes down to a multiple of 15, not to the nearest: 44 becomes 30, and 359 below
        // becomes 345.
        dialog.slider()->setValue(44);
        QCOMPARE(dialog.spinBox()->value(), 30);
        QCOMPARE(dialog.slider()->value(), 30);
        QCOMPARE(f.item->rotation(), 30.0);
        dialog.slider()->setValue(359);
        QCOMPARE(dialog.spinBox()->value(), 345);
        // The spin box does not snap itself; the slider's slot snaps and hands the value back.
        dialog.spinBox()->setValue(50);
        QCOMPARE(dialog.spinBox()->value(), 45);

        // Letting go of another key ends snapping too, even with Shift reported as held.
        key(&dialog, QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier);
        QVERIFY(!dialog.isSnapping());
        // Shift pressed together with Ctrl does not start snapping, so 44 now stays 44.
        key(&dialog, QEvent::KeyPress, Qt::Key_Shift, Qt::ControlModifier);
        QVERIFY(!dialog.isSnapping());
        dialog.slider()->setValue(44);
        QCOMPARE(dialog.spinBox()->value(), 44);
    }

    void wrapsAt359()
    {
        Fixture f(359);
        RotateDialog dialog(f.slide, 359, f.item->pos());
        // One step past the top goes round to 0, and slider and shape have to follow.
        dialog.spinBox()->stepBy(1);
        QCOMPARE(dialog.spinBox()->value(), 0);
        QCOMPARE(dialog.slider()->value(), 0);
        QCOMPARE(f.item->rotation(), 0.0);
    }

    void okRecordsOneCommand()
    {
        Fixture f(30.7);
        // Taken before the dialog exists, because opening it already turns and moves the shape.
        const QPointF openingPos = f.item->pos();
        RotateDialog dialog(f.slide, 30.7, openingPos);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(f.commands(), 1);
        QCOMPARE(f.item->rotation(), 30.0);
        // Undo must lead back to the state before the dialog, 30.7 at the opening position, and
        // not to the live 30 the shape had while it was open.
        f.slide->getUndoStack()->setIndex(0);
        QCOMPARE(f.item->rotation(), 30.7);
        QCOMPARE(f.item->pos(), openingPos);
        f.slide->getUndoStack()->setIndex(1);
        QCOMPARE(f.item->rotation(), 30.0);
    }

    void withoutSelection()
    {
        Fixture f(10);
        f.item->setSelected(false);
        RotateDialog dialog(f.slide, 10, f.item->pos());
        // With nothing selected the controls still move, but no shape turns and OK has nothing to
        // record.
        dialog.slider()->setValue(90);
        dialog.accept();
        QCOMPARE(f.item->rotation(), 10.0);
        QCOMPARE(f.commands(), 0);
        // A null slide is allowed: slider and spin box stay coupled, and Cancel has nothing to
        // restore.
        RotateDialog noScene(nullptr, 20, QPointF());
        noScene.slider()->setValue(90);
        noScene.reject();
        QCOMPARE(noScene.spinBox()->value(), 90);
    }
};

QTEST_MAIN(TestRotateDialog)
#include "tst_rotatedialog.moc"
