// A colour cell dragged onto a swatch of the picker, on a real display: a drag needs more than
// the start distance of movement with the left button, and lands on the swatch it is let go on.

#include "../../support/x11testmain.h"
#include "whiteboard/window/tools/colorlabel.h"
#include "whiteboard/window/tools/colorpicker.h"

#include <QtGui/QDrag>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

using namespace KR;

namespace {

struct Host : IColorPickerHost {
    QList<QColor> secondaries;
    bool isUpdatingColors() const override { return false; }
    void setCurrentSecondaryColor(const QColor &color) override { secondaries << color; }
    void RequestQmlViewUpdate() override {}
};

} // namespace

class TestColorDrag : public QObject
{
    Q_OBJECT
private slots:
    void dragCellOntoSwatch_data()
    {
        QTest::addColumn<int>("extra");
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("secondary");
        QTest::newRow("onto the secondary swatch") << 2 << "secondary" << "#000000" << "#0000ff";
        QTest::newRow("onto the primary swatch") << 2 << "primary" << "#0000ff" << "";
        QTest::newRow("between the swatches") << 2 << "between" << "#000000" << "";
        // Too short for a drag: the release on the cell is a click.
        QTest::newRow("within the start distance") << -5 << "" << "#0000ff" << "";
    }
    void dragCellOntoSwatch()
    {
        QFETCH(int, extra);
        QFETCH(QString, swatch);
        QFETCH(QString, primary);
        QFETCH(QString, secondary);
        Host host;
        ColorPicker picker(&host);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QWindow *window = picker.windowHandle();
        ColorLabel *blue = picker.cell(0, 7);
        const QPoint start = blue->mapTo(&picker, QPoint(4, 4));
        const QPoint moved = start + QPoint(QApplication::startDragDistance() + extra, 0);
        QPoint target = swatch == QLatin1String("primary")
                            ? picker.primaryColorLabel()->mapTo(&picker, QPoint(4, 4))
                            : picker.secondaryColorLabel()->mapTo(&picker, QPoint(20, 20));
        if (swatch == QLatin1String("between"))
            target = picker.primarySlider()->mapTo(&picker, QPoint(4, 4));

        bool dragging = false;
        bool done = false;
        // A drag runs its own event loop: there the cursor reaches the target and lets go.
        QTimer::singleShot(100, this, [&] {
            dragging = blue->findChild<QDrag *>() != nullptr;
            if (dragging) {
                QTest::mouseMove(window, target);
                QTest::mouseMove(window, target + QPoint(1, 1));
                QTest::mouseRelease(window, Qt::LeftButton, {}, target + QPoint(1, 1));
            }
            done = true;
        });
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        QTest::mouseMove(window, moved);
        if (extra < 0)
            QTest::mouseRelease(window, Qt::LeftButton, {}, moved);
        QTRY_VERIFY(done);
        QCOMPARE(dragging, extra > 0);
        QCOMPARE(picker.primaryColor().name(), primary);
        QCOMPARE(host.secondaries.isEmpty() ? QString() : host.secondaries.last().name(), secondary);
    }
};

KR_X11_TEST_MAIN(TestColorDrag)
#include "tst_colordrag.moc"
