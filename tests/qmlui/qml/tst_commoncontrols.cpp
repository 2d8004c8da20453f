// The common controls: each loads without a warning; disabled buttons veil themselves and swallow
// clicks; a toggle set from outside changes the look without a click; the counter's limits; the
// scroll bar's slider keeps a grabbable size; tool tips go through the window manager.

#include <QtQml/QJSValue>

#include "qmltesthelpers.h"

namespace {

// The body goes directly inside the root item, so properties it declares become properties of the
// root, which tests read back through rootObject(). The root is 400 by 300, the default size of
// load(), so positions in the body are also the mouse positions in the view.
QByteArray wrap(const QByteArray &body)
{
    // The configuration is the document's own, as in the scene.
    return "import QtQuick 2.15\nimport Kr.Controls 1.0\nItem { id: root; width: 400; height: 300\n"
           "QtObject { id: config; property color highlightColor1: \"#99ccff\";"
           " property color highlightColor2: \"#6699cc\" }\n"
           + body + "\n}\n";
}

// The gradient a face shows, by its first stop.
QColor faceTop(QQuickItem *face)
{
    // The property can arrive wrapped in a QJSValue or as a plain object pointer; both ways lead
    // to the same gradient object.
    const QVariant value = face->property("gradient");
    QObject *gradient = value.userType() == qMetaTypeId<QJSValue>() ? value.value<QJSValue>().toQObject()
                                                                    : value.value<QObject *>();
    // Without a gradient an invalid colour comes back, which equals neither expected colour, so
    // the comparison fails instead of the test crashing.
    if (!gradient)
        return {};
    QQmlListReference stops(gradient, "stops");
    return stops.count() ? stops.at(0)->property("color").value<QColor>() : QColor();
}

// The first gradient stops of the pressed and the normal look, written with the alpha value first.
// They have to follow the button's own colours: a new shade there needs the same change here.
const QColor pressedTop(QStringLiteral("#FF95C0E0"));
const QColor normalTop(QStringLiteral("#FFCCF4FF"));

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one it is named after. Each test builds its own view, so no state of a control carries over from
// one test or row to the next.
class TestCommonControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTest::installWarningCollector(); }
    // Runs before every test and every data row, so a warning counts against the row that raised
    // it and not a later one.
    void init() { QmlTest::takeWarnings(); }
    // By now the test's local view is gone, so warnings raised while a document is torn down count
    // as well.
    void cleanup() { QVERIFY2(QmlTest::warnings().isEmpty(), qPrintable(QmlTest::takeWarnings().join('\n'))); }

    void everyControlLoadsWithoutAWarning_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("ImageButton") << QByteArray("ImageButton { imageWidth: 16; imageHeight: 16 }");
        QTest::newRow("TextImageButton") << QByteArray("TextImageButton { label: \"Join\" }");
        // The scroll bar is loaded with a list to work on, as it takes its position and size from
        // its target.
        QTest::newRow("ScrollBar") << QByteArray("ListView { id: list; anchors.fill: parent; model: 50;"
                                                 " delegate: Text { text: index } }\nScrollBar { target: list }");
        QTest::newRow("NumberCounter") << QByteArray("NumberCounter { count: 3; isClearedOnZero: true }");
        // Showing and hiding at once runs through both calls while the document is still being
        // completed.
        QTest::newRow("WorkingSpinner") << QByteArray("WorkingSpinner { Component.onCompleted: { show(); hide() } }");
        QTest::newRow("ListHighlighter") << QByteArray("ListHighlighter { width: 10; height: 10 }");
        QTest::newRow("BlurPanel") << QByteArray("BlurPanel { anchors.fill: parent }");
    }
    void everyControlLoadsWithoutAWarning()
    {
        QFETCH(QByteArray, body);
        // Declared before the view so that it is destroyed after it; the document holds it as
        // windowManager until the view is gone.
        ToolTipRecorder wm;
        QmlTestView view(&wm);
        QVERIFY(view.load(wrap(body)));
        // Gives the event loop a moment, so that warnings from work put off during loading still
        // arrive within this row.
        QTest::qWait(20);
        // cleanup() fails on any warning.
    }

    void disabledButtonsVeilThemselvesAndSwallowClicks_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<bool>("swallows"); // only the picture button keeps clicks from what lies beneath
        QTest::newRow("ImageButton") << QByteArray("ImageButton") << true;
        QTest::newRow("TextImageButton") << QByteArray("TextImageButton") << false;
    }
    void disabledButtonsVeilThemselvesAndSwallowClicks()
    {
        QFETCH(QByteArray, button);
        QFETCH(bool, swallows);
        QmlTestView view;
        // The mouse area is declared before the button and so lies beneath it. A click at 30,20
        // falls on the button placed at 10,10, and the area counts it only if the button lets it
        // through.
        QVERIFY(view.load(wrap("property int below: 0\nproperty int clicks: 0\n"
                               "MouseArea { anchors.fill: parent; onClicked: root.below++ }\n"
                               + button + " { objectName: \"button\"; x: 10; y: 10; isEnabled: false;"
                               " onClicked: root.clicks++ }")));
        QQuickItem *veil = view.item("veil");
        QVERIFY(veil);
        QVERIFY(veil->isVisible());
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(30, 20));
        // The button itself must not report the click in either row; the next line tells the two
        // kinds apart by whether the area beneath got it.
        QCOMPARE(view.rootObject()->property("clicks").toInt(), 0);
        QCOMPARE(view.rootObject()->property("below").toInt(), swallows ? 0 : 1);

        // Enabled again, it reacts.
        view.item("button")->setProperty("isEnabled", true);
        // Checked without waiting, because the veil's visibility has to follow isEnabled in the
        // same step.
        QVERIFY(!veil->isVisible());
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(30, 20));
        QCOMPARE(view.rootObject()->property("clicks").toInt(), 1);
        // The count beneath is the one from the first click, 0 or 1, which shows that an enabled
        // button of either kind keeps the click to itself.
        QCOMPARE(view.rootObject()->property("below").toInt(), swallows ? 0 : 1);
    }

    void toggleButtonLooksFollowTheStateAndClicksSeeTheNewState()
    {
        QmlTestView view;
        // The handler notes the value of isToggled at the moment of the click, so the list shows
        // both how many clicks were reported and which state each one saw.
        QVERIFY(view.load(wrap("property var seen: []\n"
                               "ImageButton { objectName: \"button\"; x: 10; y: 10; isToggleEnabled: true;"
                               " onClicked: root.seen = root.seen.concat([isToggled]) }")));
        QQuickItem *button = view.item("button");
        QQuickItem *face = view.item("face");
        QCOMPARE(faceTop(face), normalTop);

        // Set from outside: the look changes, no click.
        button->setProperty("isToggled", true);
        QCOMPARE(faceTop(face), pressedTop);
        button->setProperty("isToggled", false);
        QCOMPARE(faceTop(face), normalTop);
        QCOMPARE(view.rootObject()->property("seen").toList().size(), 0);

        // A click flips first, so the handler sees the new state; toggled it keeps the pressed look.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(30, 20));
        // Takes the pointer off the button, so that the pressed look checked below comes from the
        // toggled state and not from the pointer being there.
        QTest::mouseMove(&view, QPoint(300, 250));
        QCOMPARE(view.rootObject()->property("seen").toList(), QVariantList{true});
        QCOMPARE(faceTop(face), pressedTop);
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(30, 20));
        // The second click flips the state back before its handler runs, so false is added after
        // the true of the first.
        QCOMPARE(view.rootObject()->property("seen").toList(), (QVariantList{true, false}));
    }

    void textButtonReportsEnterApartFromClicks()
    {
        QmlTestView view;
        QVERIFY(view.load(wrap("property int clicks: 0\nproperty int enters: 0\n"
                               "TextImageButton { objectName: \"button\"; x: 10; y: 10;"
                               " onClicked: root.clicks++; onEnterKeyPressed: root.enters++ }")));
        // The click is needed for more than the count: it gives the face the keyboard focus,
        // without which the key presses below would not reach the button.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(30, 20));
        QCOMPARE(view.rootObject()->property("clicks").toInt(), 1);
        QVERIFY(view.item("face")->hasActiveFocus());
        // Return and the keypad's Enter are different keys in Qt, so both are sent; each must
        // count as one enter, and neither as a click.
        QTest::keyClick(&view, Qt::Key_Return);
        QTest::keyClick(&view, Qt::Key_Enter);
        QCOMPARE(view.rootObject()->property("enters").toInt(), 2);
        QCOMPARE(view.rootObject()->property("clicks").toInt(), 1);
    }

    // A label fits under its picture whatever its length: set smaller, never cut off below the
    // button or past its sides (the top bar's Join and Rooms, a German "Bildschirm freigeben").
    void textButtonLabelFitsItsButton_data()
    {
        // Each row pairs a label with a button size. The picture in the document is 24 high, so a
        // button of height 40 leaves at most 16 for the text under it.
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("Join") << "Join" << 50 << 40;
        QTest::newRow("Rooms") << "Rooms" << 70 << 40;
        QTest::newRow("Mini") << "Mini" << 32 << 60;
        QTest::newRow("two German lines") << "Bildschirm\nfreigeben" << 53 << 60;
    }
    void textButtonLabelFitsItsButton()
    {
        QFETCH(QString, label);
        QFETCH(int, width);
        QFETCH(int, height);
        QmlTestView view;
        // A line break in the label is turned into a backslash and an n, since a raw line break is
        // not allowed inside a QML string; the engine turns it back into a break.
        QVERIFY(view.load(wrap(QStringLiteral("TextImageButton { objectName: \"button\"; width: %1; height: %2;"
                                              " fontSize: 14; imagePath: \"qrc:/Images/Resources/rooms.png\";"
                                              " imageWidth: 24; imageHeight: 24; label: \"%3\" }")
                                   .arg(width)
                                   .arg(height)
                                   .arg(QString(label).replace(QLatin1String("\n"), QLatin1String("\\n")))
                                   .toUtf8())));
        QQuickItem *text = view.item("label");
        QQuickItem *face = view.item("face");
        QVERIFY(text && face);
        // The label's own rectangle in the coordinates of the face, so that it can be compared
        // with the face's width and height directly.
        const QRectF box = text->mapRectToItem(face, QRectF(0, 0, text->width(), text->height()));
        // The size the text really takes up, which can be larger than the item that holds it;
        // checking the item alone would miss text that runs out of it.
        const qreal contentWidth = text->property("contentWidth").toReal();
        const qreal contentHeight = text->property("contentHeight").toReal();
        // Two conditions together: the label's item lies within the face, and the text lies within
        // the item. The half pixel allows for rounding in the text measurement.
        QVERIFY2(box.left() >= 0 && box.right() <= face->width() && box.bottom() <= face->height()
                     && contentWidth <= box.width() + 0.5 && contentHeight <= box.height() + 0.5,
                 qPrintable(QStringLiteral("text %1x%2 in %3,%4 %5x%6 of %7x%8")
                                .arg(contentWidth).arg(contentHeight).arg(box.x()).arg(box.y())
                                .arg(box.width()).arg(box.height()).arg(face->width()).arg(face->height())));
    }

    void toolTipsGoThroughTheWindowManagerAfterASecond()
    {
        ToolTipRecorder wm;
        QmlTestView view(&wm);
        // Three cases: a picture button and a text button with tool tips on, and a picture button
        // that has a text but has not switched its tool tips on.
        QVERIFY(view.load(wrap("ImageButton { x: 0; y: 0; width: 50; isTooltipEnabled: true; tooltipText: \"Mute\" }\n"
                               "TextImageButton { x: 0; y: 100; width: 60; height: 40; isTooltipEnabled: true;"
                               " tooltipText: \"Join\" }\n"
                               "ImageButton { x: 200; y: 0; tooltipText: \"Off\" }")));
        QTest::mouseMove(&view, QPoint(220, 10)); // tool tips off: nothing
        QTest::mouseMove(&view, QPoint(10, 10));
        // Half a second on the button must still show nothing; the wait after it allows for the
        // rest of the delay.
        QTest::qWait(500);
        QVERIFY(wm.shown.isEmpty());
        // Shown through the call that takes only the text, so the recorded line has no position.
        QTRY_COMPARE(wm.shown, QStringList{QStringLiteral("Mute")});
        QTest::mouseMove(&view, QPoint(10, 110));
        QTRY_COMPARE(wm.shown.size(), 2);
        // The text button uses the longer call, recorded as position, text and item name. The
        // position 30,40 is half the width of 60 and the full height of 40, measured on the item
        // named face.
        QCOMPARE(wm.shown.at(1), QStringLiteral("30,40 Join face"));
    }

    void counterStaysWithinItsLimitsOnlyWhenCounting()
    {
        QmlTestView view;
        QVERIFY(view.load(wrap("NumberCounter { objectName: \"counter\"; maximum: 1000 }")));
        QObject *counter = view.item("counter");
        QVERIFY(!counter->property("visible").toBool());
        // Counting up from 998 gives 999 and 1000; the three calls left must change nothing.
        counter->setProperty("count", 998);
        for (int i = 0; i < 5; ++i)
            QMetaObject::invokeMethod(counter, "increment");
        QCOMPARE(counter->property("count").toInt(), 1000);
        QCOMPARE(counter->property("textValue").toString(), QStringLiteral("1000"));
        QVERIFY(counter->property("visible").toBool());
        // The lower limit in the same way: the first call goes from 1 to 0 and the other two must
        // not lead below it.
        counter->setProperty("count", 1);
        for (int i = 0; i < 3; ++i)
            QMetaObject::invokeMethod(counter, "decrement");
        QCOMPARE(counter->property("count").toInt(), 0);
        // A direct assignment is not clamped.
        counter->setProperty("count", 5000);
        QCOMPARE(counter->property("textValue").toString(), QStringLiteral("5000"));
        counter->setProperty("count", -3);
        QCOMPARE(counter->property("textValue").toString(), QStringLiteral("-3"));
    }

    void counterClearedOnZeroAndFadingOut()
    {
        QmlTestView view;
        QVERIFY(view.load(wrap("NumberCounter { objectName: \"shown\"; count: 2; isClearedOnZero: true }\n"
                               "NumberCounter { objectName: \"fading\"; isFadedOut: true; fadeTimeout: 50 }")));
        QObject *shown = view.item("shown");
        QVERIFY(shown->property("visible").toBool());
        shown->setProperty("count", 0);
        // The state changes at once, but the opacity is animated, which is why the next check
        // keeps trying until it reaches 0.
        QCOMPARE(shown->property("state").toString(), QStringLiteral("fadeOut"));
        QTRY_COMPARE(shown->property("opacity").toReal(), 0.0);

        QObject *fading = view.item("fading");
        fading->setProperty("count", 4);
        // No events are handled between setting the count and this check, so the 50 millisecond
        // timeout cannot have fired yet.
        QCOMPARE(fading->property("opacity").toReal(), 1.0);
        QTRY_COMPARE(fading->property("state").toString(), QStringLiteral("fadeOut"));
        QTRY_COMPARE(fading->property("opacity").toReal(), 0.0);
        // A new count shows it again.
        fading->setProperty("count", 5);
        // A new count has to undo the fading immediately, so state and opacity are compared
        // without waiting.
        QCOMPARE(fading->property("state").toString(), QStringLiteral("default"));
        QCOMPARE(fading->property("opacity").toReal(), 1.0);
    }

    void scrollSliderKeepsAGrabbableSize_data()
    {
        // The list is 200 high with a content of 5000, so it normally scrolls from 0 to 4800.
        // Values outside that stand for a list pulled beyond its ends.
        QTest::addColumn<qreal>("contentY");
        QTest::newRow("at the top") << 0.0;
        QTest::newRow("pulled far past the top") << -5000.0;
        QTest::newRow("pulled past the top") << -150.0;
        QTest::newRow("in the middle") << 2000.0;
        QTest::newRow("at the end") << 4800.0;
        QTest::newRow("pulled past the end") << 6000.0;
    }
    void scrollSliderKeepsAGrabbableSize()
    {
        QFETCH(qreal, contentY);
        QmlTestView view;
        QVERIFY(view.load(wrap("Flickable { objectName: \"list\"; id: list; x: 0; y: 0; width: 200; height: 200;"
                               " contentHeight: 5000 }\n"
                               "ScrollBar { target: list }")));
        QQuickItem *list = view.item("list");
        QQuickItem *slider = view.item("slider");
        QQuickItem *track = view.item("track");
        // The track is 2 shorter than the list's height of 200; the limits below are measured
        // against it.
        QCOMPARE(track->height(), 198.0);
        list->setProperty("contentY", contentY);
        // The slider may start no lower than 168, that is 198 - 30, which leaves room for the
        // smallest slider.
        QVERIFY2(slider->y() >= 0 && slider->y() <= track->height() - 30, qPrintable(QString::number(slider->y())));
        // A slider in proportion to the content would be about 8 high (198 * 200 / 5000), too
        // small to grab, and pulling past the top must not shrink it below 30 either.
        if (contentY < 0)
            QVERIFY2(slider->height() >= 30, qPrintable(QString::number(slider->height())));
        QVERIFY(slider->y() + slider->height() <= track->height() + 0.5);
    }

    void scrollTrackPagesAndSliderDrags()
    {
        QmlTestView view;
        // With a height of 201 and a content of 1000 one page is 201 and the last position is 799.
        QVERIFY(view.load(wrap("Flickable { objectName: \"list\"; id: list; x: 0; y: 0; width: 200; height: 201;"
                               " contentHeight: 1000 }\n"
                               "ScrollBar { target: list }")));
        QQuickItem *list = view.item("list");
        // A press on the track below the slider pages down; held, it goes on towards the pointer.
        QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(196, 120));
        QCOMPARE(list->property("contentY").toReal(), 201.0);
        // The button is still held down, so a second page must follow without another press.
        QTRY_VERIFY(list->property("contentY").toReal() >= 402.0);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(196, 120));
        const qreal stopped = list->property("contentY").toReal();
        // Long enough for a repeat that was still running after the release to show up as a
        // changed position.
        QTest::qWait(60);
        QCOMPARE(list->property("contentY").toReal(), stopped);
        QVERIFY(stopped <= 1000 - 201);

        // Dragging the slider to the top scrolls back to the start and no further.
        QQuickItem *slider = view.item("slider");
        // The middle of the slider, mapped to the scene because the mouse functions take positions
        // in the window. It is looked up only now, since paging has moved the slider.
        const QPoint grab = slider->mapToScene(QPointF(4, slider->height() / 2)).toPoint();
        QTest::mousePress(&view, Qt::LeftButton, {}, grab);
        QTest::mouseMove(&view, grab - QPoint(0, 40));
        // The view is only 300 high, so 400 up from the slider lies above the window wherever the
        // slider stands; the list must stop at 0 and not go negative.
        QTest::mouseMove(&view, grab - QPoint(0, 400));
        QTest::mouseRelease(&view, Qt::LeftButton, {}, grab - QPoint(0, 400));
        QCOMPARE(list->property("contentY").toReal(), 0.0);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included after it;
// without that include the program does not link.
QTEST_MAIN(TestCommonControls)
#include "tst_commoncontrols.moc"
