// The colour picker: its two palettes, clicks on cells, colour keys and their hints, the
// opacity slider's press-move-release sequences and colours dropped on the swatches.

#include "whiteboard/window/tools/colorlabel.h"
#include "whiteboard/window/tools/colorpicker.h"

#include <QtCore/QMimeData>
#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

using namespace KR;

namespace {

// The window as the picker sees it, reduced to what the tests read back: secondary colours collect
// in arrival order, layout requests are counted, and the picker asks for the updating flag through
// isUpdatingColors().
struct Host : IColorPickerHost {
    // Set by a test to play a window that is busy passing colours to the picker;
    // swatchesAndDefaults expects the picker to stay silent meanwhile.
    bool updating = false;
    QList<QColor> secondaries;
    int layoutRequests = 0;
    bool isUpdatingColors() const override { return updating; }
    void setCurrentSecondaryColor(const QColor &color) override { secondaries << color; }
    void RequestQmlViewUpdate() override { ++layoutRequests; }
};

// The picker with a log of what it tells the window: "P<colour>" primary, "S<colour>" secondary
// signal, "H<colour>" secondary by direct call, "M<button>" more colours.
struct Fixture {
    // Must stay declared before the picker, which takes its address while being built; members are
    // destroyed in reverse order, so the host also outlives the picker.
    Host host;
    ColorPicker picker{&host};
    QStringList log;
    // The connections are made before show(), so whatever the picker announces while it is being
    // shown is logged as well. Tests that compare the log therefore call take() first to start
    // from an empty one.
    Fixture()
    {
        QObject::connect(&picker, &ColorPicker::primaryColorChanged,
                         [this](const QColor &c) { log << QLatin1Char('P') + name(c); });
        QObject::connect(&picker, &ColorPicker::secondaryColorChanged,
                         [this](const QColor &c) { log << QLatin1Char('S') + name(c); });
        QObject::connect(&picker, &ColorPicker::moreButtonPressed,
                         [this](Qt::MouseButton b) { log << QStringLiteral("M%1").arg(int(b)); });
        picker.show();
    }
    // The alpha comes first in the name, which keeps transparent "#00000000" apart from opaque
    // black "#ff000000".
    static QString name(const QColor &c) { return c.name(QColor::HexArgb); }
    // Returns the log as one string and empties it, so a second call in a row gives an empty
    // string. The host's colours are appended after the signals, whatever the real order was:
    // "P#ff000000 H#ffffffff" proves that both arrived, not that the primary came first.
    QString take()
    {
        for (const QColor &c : host.secondaries)
            log << QLatin1Char('H') + name(c);
        host.secondaries.clear();
        const QString out = log.join(QLatin1Char(' '));
        log.clear();
        return out;
    }
    // Counts the colour cells in a 2 x 10 grid. Missing cells are null and add nothing, and the
    // more colours cell is left out, but the transparent cell counts. The full palette gives 20 -
    // 1 = 19, the highlighter's seven columns 14 - 1 = 13.
    int cellCount() const
    {
        int n = 0;
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 10; ++c)
                n += picker.cell(r, c) && picker.cell(r, c) != picker.moreColorsCell();
        return n;
    }
};

// The texts of one row, ten entries whatever the palette. "-" stands for a cell that does not
// exist, so it can't be mistaken for a cell with an empty text.
QStringList rowTexts(const ColorPicker &picker, int row)
{
    QStringList out;
    for (int c = 0; c < 10; ++c)
        out << (picker.cell(row, c) ? picker.cell(row, c)->text() : QStringLiteral("-"));
    return out;
}

} // namespace

class TestColorPicker : public QObject
{
    Q_OBJECT
private slots:
    void newPicker()
    {
        Fixture f;
        QCOMPARE(f.picker.size(), QSize(290, 44));
        QVERIFY(!f.picker.isHighlighterMode());
        QCOMPARE(f.picker.primaryColor(), QColor(Qt::black));
        QVERIFY(f.picker.isSecondaryTransparent());
        QCOMPARE(f.picker.opacityValue(), 100);
        QCOMPARE(f.picker.primarySlider()->toolTip(), QStringLiteral("100%"));
        QCOMPARE(f.cellCount(), 19);
        QCOMPARE(f.picker.cell(0, 9), f.picker.transparentCell());
        QCOMPARE(f.picker.cell(1, 9), f.picker.moreColorsCell());
        QCOMPARE(f.picker.cell(0, 3)->color(), QColor(255, 127, 0));
        QCOMPARE(f.picker.cell(1, 8)->toolTip(), QStringLiteral("Dark Pink"));
        // Drops what was announced during construction, so that the next comparison sees the swap
        // button alone.
        f.take();
        // Nothing to swap while the secondary swatch shows no colour.
        QTest::mouseClick(f.picker.swapButton(), Qt::LeftButton);
        QCOMPARE(f.take(), QString());
        QCOMPARE(f.picker.primaryColor(), QColor(Qt::black));
    }

    // Rows and columns count from 0, so red at 0, 2 is the third cell of the first row. The
    // expected strings use the fixture's letters, and an empty one means that the click is
    // ignored.
    void clicks_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("expected");
        QTest::newRow("left on red") << 0 << 2 << int(Qt::LeftButton) << "P#ffff0000";
        // A right click sets the secondary colour by a direct call to the host (H), whereas the
        // transparent cell below reports through the signal (S), with either button.
        QTest::newRow("right on red") << 0 << 2 << int(Qt::RightButton) << "H#ffff0000";
        QTest::newRow("middle on red") << 0 << 2 << int(Qt::MiddleButton) << "";
        QTest::newRow("left on dark blue") << 1 << 7 << int(Qt::LeftButton) << "P#ff00007f";
        QTest::newRow("left on transparent") << 0 << 9 << int(Qt::LeftButton) << "S#00000000";
        QTest::newRow("right on transparent") << 0 << 9 << int(Qt::RightButton) << "S#00000000";
        // The digit is the numeric value of the Qt button: Qt::RightButton is 2, Qt::LeftButton
        // would be 1.
        QTest::newRow("right on more colours") << 1 << 9 << int(Qt::RightButton) << "M2";
    }
    void clicks()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, button);
        QFETCH(QString, expected);
        Fixture f;
        f.take();
        QTest::mouseClick(f.picker.cell(row, column), Qt::MouseButton(button));
        QCOMPARE(f.take(), expected);
        // Dropping the letter leaves a name that QColor can parse: "P#ff00007f" becomes
        // "#ff00007f", dark blue. In the rows without a P the primary colour has to keep its
        // initial black.
        QCOMPARE(f.picker.primaryColor(), expected.startsWith('P') ? QColor(expected.mid(1)) : QColor(Qt::black));
    }

    void releaseOutsideDoesNothing()
    {
        Fixture f;
        f.take();
        ColorLabel *red = f.picker.cell(0, 2);
        // The positions are relative to the red cell. Ten columns fit into a picker 290 wide, so x
        // = 30 lies past the cell's right edge and the press inside must not count as a click.
        QTest::mousePress(red, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseRelease(red, Qt::RightButton, {}, QPoint(30, 5));
        QCOMPARE(f.take(), QString());
    }

    void swatchesAndDefaults()
    {
        Fixture f;
        // Gives the secondary swatch a real colour first, since a swap with a transparent one does
        // nothing, as newPicker shows. Black and red then change places.
        f.picker.setSecondaryColor(Qt::red);
        f.picker.switchColors();
        QCOMPARE(f.picker.primaryColor(), QColor(Qt::red));
        QCOMPARE(f.picker.secondaryColor(), QColor(Qt::black));
        f.take();

        // While the host says it is updating, a new primary colour is taken over but not
        // announced, so the window does not get its own change back.
        f.host.updating = true;
        f.picker.setPrimaryColor(Qt::blue);
        QCOMPARE(f.picker.primaryColor(), QColor(Qt::blue));
        QCOMPARE(f.take(), QString());
        // Has to be reset before the next click, whose announcements are compared.
        f.host.updating = false;

        QTest::mouseClick(f.picker.defaultColorsButton(), Qt::LeftButton);
        // The default pair depends on the palette: black and white here, yellow and magenta once
        // the highlighter grid is built.
        QCOMPARE(f.take(), QStringLiteral("P#ff000000 H#ffffffff"));
        f.picker.clearColorGrid();
        f.picker.buildHighlighterColorGrid();
        QTest::mouseClick(f.picker.defaultColorsButton(), Qt::LeftButton);
        QCOMPARE(f.take(), QStringLiteral("P#ffffff00 H#ffff00ff"));

        // Turns the secondary swatch transparent although it held magenta a moment ago. Its colour
        // then reads as white, so white alone does not tell a caller whether the swatch is
        // transparent; isSecondaryTransparent() does.
        f.picker.updateSecondaryLabel();
        QVERIFY(f.picker.isSecondaryTransparent());
        QCOMPARE(f.picker.secondaryColor(), QColor(Qt::white));
    }

    void palettes()
    {
        Fixture f;
        // Construction may already have asked for a layout, so the count is taken as a base. At
        // the end it must be exactly two higher: one request for each pair of clearing and
        // building.
        const int requests = f.host.layoutRequests;
        f.picker.clearColorGrid();
        f.picker.buildHighlighterColorGrid();
        QVERIFY(f.picker.isHighlighterMode());
        QCOMPARE(f.picker.size(), QSize(235, 44));
        QCOMPARE(f.cellCount(), 13);
        // The highlighter palette has no transparent cell and the accessor returns null, so code
        // that uses it has to check first.
        QVERIFY(!f.picker.transparentCell());
        // The more colours cell sits in the last column of the second row, so it moves from column
        // 9 to column 6 with the narrower palette, and back again below.
        QCOMPARE(f.picker.cell(1, 6), f.picker.moreColorsCell());
        QCOMPARE(f.picker.cell(0, 1)->toolTip(), QStringLiteral("Magenta"));
        f.picker.clearColorGrid();
        f.picker.buildColorGrid();
        QCOMPARE(f.picker.size(), QSize(290, 44));
        QCOMPARE(f.cellCount(), 19);
        QCOMPARE(f.picker.cell(1, 9), f.picker.moreColorsCell());
        QVERIFY(!f.picker.cell(1, 6)->toolTip().isEmpty());
        QCOMPARE(f.host.layoutRequests, requests + 2);
    }

    // The row stands for Shift (1) and primary = false for Ctrl. Digits 1 to 9 pick column digit -
    // 1, so 3 reaches column 2, red, while 0 has meanings of its own.
    void keys_data()
    {
        QTest::addColumn<bool>("highlighter");
        QTest::addColumn<bool>("primary");
        QTest::addColumn<int>("digit");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected");
        QTest::newRow("3 first row") << false << true << 3 << 0 << "P#ffff0000";
        QTest::newRow("shift 3") << false << true << 3 << 1 << "P#ff7f0000";
        QTest::newRow("ctrl 9") << false << false << 9 << 0 << "H#ffff00ff";
        QTest::newRow("ctrl shift 1") << false << false << 1 << 1 << "H#ff404040";
        QTest::newRow("0 transparent") << false << true << 0 << 0 << "S#00000000";
        // The key works although this palette has no transparent cell, so it can't depend on
        // finding one.
        QTest::newRow("0 transparent, highlighter") << true << true << 0 << 0 << "S#00000000";
        // The key reports a mouse button as a click would: 1, the left one, for the primary colour
        // and 2, the right one, for the secondary. With Ctrl, 0 opens more colours in either row.
        QTest::newRow("shift 0 more colours") << false << true << 0 << 1 << "M1";
        QTest::newRow("ctrl 0 more colours") << false << false << 0 << 0 << "M2";
        QTest::newRow("ctrl shift 0 more colours") << true << false << 0 << 1 << "M2";
        // Digit 8 means column 7, but the highlighter's columns end at 6, so nothing happens.
        QTest::newRow("8 highlighter") << true << true << 8 << 0 << "";
        QTest::newRow("7 highlighter") << true << true << 7 << 0 << "P#ff0000ff";
        // Column 6 of the second row exists but holds the more colours cell. The digit must
        // neither choose a colour there nor open the dialog, which is reached with 0.
        QTest::newRow("shift 7 highlighter is no colour") << true << true << 7 << 1 << "";
        QTest::newRow("ctrl shift 7 highlighter is no colour") << true << false << 7 << 1 << "";
    }
    void keys()
    {
        QFETCH(bool, highlighter);
        QFETCH(bool, primary);
        QFETCH(int, digit);
        QFETCH(int, row);
        QFETCH(QString, expected);
        Fixture f;
        if (highlighter) {
            f.picker.clearColorGrid();
            f.picker.buildHighlighterColorGrid();
        }
        // Taken after the palette has been rebuilt, so that nothing logged while switching counts
        // as the key's result.
        f.take();
        if (primary)
            f.picker.selectPrimaryColorByKey(digit, row);
        else
            f.picker.selectSecondaryColorByKey(digit, row);
        QCOMPARE(f.take(), expected);
    }

    void keyHints()
    {
        Fixture f;
        const QStringList first = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
        const QStringList blank = {"", "", "", "", "", "", "", "", "", ""};
        QCOMPARE(rowTexts(f.picker, 0), first);
        // Hiding the hints moves the digits to the second row instead of removing them. The more
        // colours cell there changes from "..." to ".0." to show its key.
        f.picker.setKeyHintsVisible(false);
        QCOMPARE(rowTexts(f.picker, 0), blank);
        QCOMPARE(rowTexts(f.picker, 1), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", ".0."}));
        f.picker.setKeyHintsVisible(true);
        QCOMPARE(rowTexts(f.picker, 0), first);
        QCOMPARE(rowTexts(f.picker, 1), QStringList({"", "", "", "", "", "", "", "", "", "..."}));

        f.picker.clearColorGrid();
        f.picker.buildHighlighterColorGrid();
        // In the highlighter palette the same call leaves the digits in the first row and "..." on
        // the more colours cell. The three "-" are the columns this palette lacks.
        f.picker.setKeyHintsVisible(false);
        QCOMPARE(rowTexts(f.picker, 0), QStringList({"1", "2", "3", "4", "5", "6", "7", "-", "-", "-"}));
        QCOMPARE(f.picker.moreColorsCell()->text(), QStringLiteral("..."));
    }

    void sliderSequences()
    {
        Fixture f;
        QStringList seen;
        connect(&f.picker, &ColorPicker::primarySliderPressed, this, [&] { seen << "pressed"; });
        connect(&f.picker, &ColorPicker::primarySliderMoved, this, [&](int v) { seen << QString::number(v); });
        connect(&f.picker, &ColorPicker::primarySliderReleased, this, [&] { seen << "released"; });

        // Setting a different value from code runs the full sequence, as if the user had dragged
        // the handle. Setting the same value again must stay silent, which the second call checks.
        f.picker.setOpacityValue(50);
        QCOMPARE(seen, QStringList({"pressed", "50", "released"}));
        QCOMPARE(f.picker.primarySlider()->toolTip(), QStringLiteral("50%"));
        seen.clear();
        f.picker.setOpacityValue(50);
        QCOMPARE(seen, QStringList());

        // A drag of the handle: one press, a move per step, one release.
        QSlider *slider = f.picker.primarySlider();
        slider->setSliderDown(true);
        slider->setSliderPosition(40);
        slider->setSliderPosition(30);
        slider->setSliderDown(false);
        QCOMPARE(seen, QStringList({"pressed", "40", "30", "released"}));
        QCOMPARE(f.picker.opacityValue(), 30);
        QCOMPARE(slider->toolTip(), QStringLiteral("30%"));

        // A key on the slider: a whole sequence of its own.
        seen.clear();
        // A step does not press the handle, yet the listeners still get the change between a press
        // and a release. The drag ended at 30, so one step gives 31.
        slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(seen, QStringList({"pressed", "31", "released"}));
    }

    void drops_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("primary") << "primary" << int(Qt::CopyAction) << true << "P#ff0000ff";
        QTest::newRow("secondary") << "secondary" << int(Qt::CopyAction) << true << "H#ff0000ff";
        QTest::newRow("beside the swatches") << "slider" << int(Qt::CopyAction) << false << "";
        QTest::newRow("a move, not a copy") << "primary" << int(Qt::MoveAction) << false << "";
    }
    void drops()
    {
        QFETCH(QString, where);
        QFETCH(int, action);
        QFETCH(bool, accepted);
        QFETCH(QString, expected);
        Fixture f;
        f.take();
        // The casts give the three branches one common pointer type, which the conditional
        // operator needs.
        QWidget *target = where == QLatin1String("primary")     ? static_cast<QWidget *>(f.picker.primaryColorLabel())
                          : where == QLatin1String("secondary") ? static_cast<QWidget *>(f.picker.secondaryColorLabel())
                                                                : static_cast<QWidget *>(f.picker.primarySlider());
        // The secondary swatch shows only its lower right corner beside the primary one.
        const QPoint inside = where == QLatin1String("secondary") ? QPoint(20, 20) : QPoint(3, 3);
        // The events go to the picker itself, not to the swatch, so the point has to be in the
        // picker's coordinates; the picker works out from it which swatch was hit.
        const QPoint pos = target->mapTo(&f.picker, inside);
        QMimeData data;
        data.setColorData(QColor(Qt::blue));
        // Qt creates drag and drop events ignored, so an accepted one shows that the picker
        // agreed. The event keeps a pointer to the mime data, which has to outlive it.
        QDragEnterEvent enter(pos, Qt::DropActions(action), &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&f.picker, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        // The drop is sent even where the enter was refused, so the drop handler must check
        // position and action for itself.
        QDropEvent drop(pos, Qt::DropActions(action), &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&f.picker, &drop);
        QCOMPARE(drop.isAccepted(), accepted);
        QCOMPARE(f.take(), expected);

        // "blue" is a valid colour name, but as plain text it is no colour data, so dropping it
        // must change nothing.
        QMimeData text;
        text.setText(QStringLiteral("blue"));
        QDropEvent plain(pos, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&f.picker, &plain);
        QCOMPARE(f.take(), QString());
    }
};

QTEST_MAIN(TestColorPicker)
#include "tst_colorpicker.moc"
