// The tool bar: remembered settings across a restart, the pen-width box, showing and hiding,
// its remembered place, and one canvas per screen.

#include "annotationfakes.h"

#include "sharingclient/annotation/annotationtoolbar.h"
#include "sharingclient/annotation/menutoolbutton.h"
#include "sharingclient/annotation/shapemaker.h"
#include "sharingclient/annotation/shapeitem.h"
#include "sharingclient/annotation/whiteboard.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QToolButton>
#include <QtTest/QtTest>

using namespace Annotation;

namespace {
// Some pixel of the icon at the size it is shown is drawn.
bool showsPicture(const QIcon &icon, int size)
{
    // An icon without a picture gives a null pixmap, so the image has height 0, the loops never
    // run and the answer is false.
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}
} // namespace

// Every test gets its own environment, directory and engine from init(). A restart is played by
// replacing the engine alone, so the settings file is the one thing that carries values from the
// old tool bar to the new one.
class TestAnnotationToolbar : public QObject
{
    Q_OBJECT

private:
    // Tests set the dialog answers and the screen list here, and read back what was asked for,
    // such as the number of colour dialogs or the places where canvases went full screen.
    std::unique_ptr<FakeEnvironment> m_env;
    // Deletes the directory and the settings file with it when reset, so it has to outlive each
    // engine that uses the file.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeEngine> m_engine;

    QString settingsFile() const { return m_dir->filePath(QStringLiteral("CorvaView.ini")); }

    // Looks through all descendants by object name. An unknown name gives null, and the callers
    // use the result unchecked, so a renamed button crashes the test instead of failing a
    // comparison.
    QToolButton *button(AnnotationToolbar &toolbar, const char *name)
    {
        return toolbar.findChild<QToolButton *>(QLatin1String(name));
    }

    // The tool bars hold a plain pointer to the engine, so callers close the block around the old
    // tool bar before they come here.
    void restartEngine()
    {
        // Without this reset the new engine would be built while the old one still had the same
        // file open, because the assignment below destroys the old one last.
        m_engine.reset();
        m_engine = std::make_unique<FakeEngine>(settingsFile());
    }

private slots:
    void init()
    {
        m_env = std::make_unique<FakeEnvironment>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_engine = std::make_unique<FakeEngine>(settingsFile());
    }

    void cleanup()
    {
        // Reverse order of init(): the engine goes while its directory and the environment still
        // exist.
        m_engine.reset();
        m_dir.reset();
        m_env.reset();
    }

    void rememberedSettingsSurviveARestart()
    {
        QFont font(QStringLiteral("Sans"), 22);
        font.setItalic(true);
        {
            AnnotationToolbar toolbar(m_engine.get());
            // With an empty settings file the defaults show: yellow, width 7 and an 18 point font.
            // The values set below differ from all of them, so a default cannot pass for a
            // remembered value.
            QCOMPARE(toolbar.color(), QColor(Qt::yellow));
            QCOMPARE(toolbar.penWidth(), 7);
            // The box counts list positions, not widths: width 7 stands at index 6.
            QCOMPARE(toolbar.penWidthComboBox()->currentIndex(), 6);
            QCOMPARE(toolbar.font().pointSize(), 18);
            toolbar.setFont(font);
            m_env->colorAnswer = QColor(10, 20, 30);
            toolbar.SlotShowPenColorDialog();
            // Looked up, so the test does not depend on where 20 stands. Were it missing,
            // indexOf() would give -1, the width would stay 7 and the comparison with 20 after the
            // restart would fail.
            toolbar.SlotIndexToPenWidth(toolbar.penWidths().indexOf(20));
        }
        restartEngine();
        AnnotationToolbar toolbar(m_engine.get());
        QCOMPARE(toolbar.font(), font);
        QCOMPARE(toolbar.color(), QColor(10, 20, 30));
        QCOMPARE(toolbar.penWidth(), 20);
        // The remembered values must also reach the canvases, the second screen's included, not
        // just the tool bar's own getters.
        QCOMPARE(toolbar.primaryCanvas()->pen().width(), 20);
        QCOMPARE(toolbar.primaryCanvas()->GetPenColor(), QColor(10, 20, 30));
        QCOMPARE(toolbar.canvas(1)->pen().width(), 20);
    }

    void storedValuesAreReadAsWritten()
    {
        {
            // The block matters: QSettings writes its pending changes to the file at the latest in
            // its destructor, which runs before the new engine reads it.
            QSettings settings(settingsFile(), QSettings::IniFormat);
            // Not a valid font description. The whole entry is dropped: the size falls back to 18
            // instead of taking the 12, and the stored text reads as empty afterwards.
            settings.setValue(QStringLiteral("mem_font_annotate"), QStringLiteral("Sans,12,x"));
            // rgba() keeps the alpha, here 0x04010203 for alpha 4, where rgb() would make it
            // opaque. The 64-bit type leaves room for opaque colours, whose value exceeds a signed
            // 32-bit int.
            settings.setValue(QStringLiteral("mem_color_annotate"), qint64(QColor(1, 2, 3, 4).rgba()));
            settings.setValue(QStringLiteral("mem_width_annotate"), 12);
        }
        restartEngine();
        AnnotationToolbar toolbar(m_engine.get());
        QCOMPARE(toolbar.font().pointSize(), 18);
        QCOMPARE(m_engine->settings()->value(QStringLiteral("mem_font_annotate")).toString(), QString());
        QCOMPARE(toolbar.color(), QColor(1, 2, 3, 4));
        // A width not in the list selects the "..." entry.
        QCOMPARE(toolbar.penWidth(), 12);
        // The "..." entry follows the widths, so its index equals the size of the list.
        QCOMPARE(toolbar.penWidthComboBox()->currentIndex(), toolbar.penWidths().size());
        QCOMPARE(toolbar.penWidthComboBox()->itemText(toolbar.penWidths().size()), QStringLiteral("..."));
    }

    void penWidthFromTheDialogReachesEveryCanvas()
    {
        AnnotationToolbar toolbar(m_engine.get());
        m_env->intAnswer = 0;
        // Choosing "..." asks for a number. The answer 0 must leave the width at 7.
        toolbar.SlotIndexToPenWidth(toolbar.penWidths().size());
        QCOMPARE(toolbar.penWidth(), 7);
        m_env->intAnswer = 33;
        toolbar.SlotIndexToPenWidth(toolbar.penWidths().size());
        QCOMPARE(toolbar.penWidth(), 33);
        QCOMPARE(toolbar.canvas(1)->pen().width(), 33);
        // The shape maker's pen is read separately, since a canvas could take the new width
        // without passing it on.
        QCOMPARE(toolbar.canvas(1)->shapeMaker()->pen().width(), 33);
        // One index before the list and one after the "..." entry: both must be ignored, so 33
        // stays.
        toolbar.SlotIndexToPenWidth(-1);
        toolbar.SlotIndexToPenWidth(toolbar.penWidths().size() + 1);
        QCOMPARE(toolbar.penWidth(), 33);
    }

    void cancelledColourDialogChangesNothing()
    {
        AnnotationToolbar toolbar(m_engine.get());
        // An invalid colour is what Qt's colour dialog returns when it is cancelled.
        m_env->colorAnswer = QColor();
        toolbar.SlotShowPenColorDialog();
        // Proves that the dialog was really asked, so the unchanged colour does not come from a
        // slot that did nothing.
        QCOMPARE(m_env->colorDialogs, 1);
        QCOMPARE(toolbar.color(), QColor(Qt::yellow));
        QCOMPARE(toolbar.canvas(1)->GetPenColor(), QColor(Qt::yellow));
    }

    void showToolbarCapturesOnlyWhenSomethingIsToDo()
    {
        AnnotationToolbar toolbar(m_engine.get());
        QSignalSpy capture(&toolbar, &AnnotationToolbar::SignalCaptureRequest);
        QSignalSpy hideMain(&toolbar, &AnnotationToolbar::SignalHideTq4Now);
        toolbar.ShowToolbar(false, false);
        QCOMPARE(toolbar.primaryCanvas()->isWaitingForCapture(), false);
        toolbar.ShowToolbar(true, false);
        QVERIFY(toolbar.primaryCanvas()->isWaitingForCapture());
        // The waiting state is set when ShowToolbar() returns, but the request may come later
        // through the event loop, hence the retrying comparison.
        QTRY_COMPARE(capture.count(), 1);
        QPixmap screen(1920, 1080);
        screen.fill(Qt::blue);
        QPixmap second(1280, 1024);
        second.fill(Qt::green);
        // Hands over one picture per screen number. This ends the wait, and the tool bar and the
        // canvas are then visible.
        toolbar.SlotCaptureConfirm({{0, screen}, {1, second}});
        QVERIFY(toolbar.isVisible());
        QVERIFY(toolbar.primaryCanvas()->isVisible());

        toolbar.ShowToolbar(true, false);
        // Gives a queued request the chance to arrive. Without this the count below could stay 1
        // merely because the signal was still pending.
        QCoreApplication::processEvents();
        QCOMPARE(capture.count(), 1);
        QCOMPARE(hideMain.count(), 0);

        // With the second argument true a new capture is made even though the canvas is showing:
        // the main window is asked to hide, and the tool bar stays out of the picture.
        toolbar.ShowToolbar(true, true);
        QCOMPARE(hideMain.count(), 1);
        QTRY_COMPARE(capture.count(), 2);
        QVERIFY(!toolbar.isVisible());

        toolbar.ShowToolbar(false, true);
        QVERIFY(!toolbar.primaryCanvas()->isVisible());
        QCOMPARE(toolbar.primaryCanvas()->backgroundKind(), int(WhiteBoard::BackgroundNone));
    }

    void drawOnScreenHidesThenClearsAndCapturesAnew()
    {
        AnnotationToolbar toolbar(m_engine.get());
        WhiteBoard *primary = toolbar.primaryCanvas();
        primary->SlotBackgroundPlain();
        drag(primary, QPoint(10, 10), QPoint(100, 100));
        // The second screen's canvas may appear only after events have run.
        QTRY_VERIFY(toolbar.canvas(1)->isVisible());
        QSignalSpy capture(&toolbar, &AnnotationToolbar::SignalCaptureRequest);
        QSignalSpy hideMain(&toolbar, &AnnotationToolbar::SignalHideTq4Now);
        // The first click only hides: the drawn shape is kept and the main window is left alone.
        // The second click is the one that clears the shape and asks for a capture.
        button(toolbar, "ToggleScreenBoardButton")->click();
        QVERIFY(!primary->isVisible());
        QVERIFY(!toolbar.canvas(1)->isVisible());
        QCOMPARE(primary->shapes()->size(), 1);
        QCOMPARE(hideMain.count(), 0);
        button(toolbar, "ToggleScreenBoardButton")->click();
        QCOMPARE(hideMain.count(), 1);
        QVERIFY(primary->shapes()->isEmpty());
        QVERIFY(primary->isWaitingForCapture());
        QTRY_COMPARE(capture.count(), 1);
    }

    void toolsAreDisabledWhileTheCanvasIsHidden()
    {
        AnnotationToolbar toolbar(m_engine.get());
        toolbar.SlotWhiteBoardVisible(false);
        QVERIFY(!button(toolbar, "ClearAllButton")->isEnabled());
        QVERIFY(!toolbar.penWidthComboBox()->isEnabled());
        // These two stay usable while the canvas is hidden; without the toggle there would be no
        // button to bring the canvas back.
        QVERIFY(button(toolbar, "ToggleScreenBoardButton")->isEnabled());
        QVERIFY(toolbar.findChild<QWidget *>(QStringLiteral("SaveBGButton"))->isEnabled());
        toolbar.SlotWhiteBoardVisible(true);
        QVERIFY(button(toolbar, "ClearAllButton")->isEnabled());
    }

    void remembersItsPlaceAndComesBackOnScreen()
    {
        {
            AnnotationToolbar toolbar(m_engine.get());
            toolbar.show();
            // The bar is 58 by 198, so at (-300, -200) its right edge lies near -242 and its
            // bottom near -2: wholly off the screen.
            toolbar.move(-300, -200);
            toolbar.hideToolbar(false);
            // Checked before the restart, so that a failure to save is not mistaken for a failure
            // to restore.
            QVERIFY(!m_engine->settings()->value(QStringLiteral("mem_geometry_annotate")).toByteArray().isEmpty());
        }
        restartEngine();
        AnnotationToolbar toolbar(m_engine.get());
        toolbar.restoreToolbar(false);
        QVERIFY(toolbar.isVisible());
        QCOMPARE(toolbar.frameGeometry().topLeft(), QPoint(0, 0));
        QCOMPARE(toolbar.size(), QSize(58, 198));
    }

    void oneCanvasPerScreen()
    {
        // Set before the tool bar is built, since the number of canvases is checked right after
        // construction.
        m_env->screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024), QRect(3200, 0, 1024, 768)};
        AnnotationToolbar toolbar(m_engine.get());
        QCOMPARE(toolbar.canvasCount(), 3);
        QCOMPARE(toolbar.canvas(2)->screenOffset(), QPoint(3200, 0));
        toolbar.primaryCanvas()->SlotBackgroundPlain();
        QTRY_VERIFY(toolbar.canvas(2)->isVisible());
        QVERIFY(toolbar.canvas(1)->isVisible());
        // The others open 10 pixels into their screen before going full screen.
        QVERIFY(m_env->fullScreenPositions.contains(QPoint(1930, 10)));
        QVERIFY(m_env->fullScreenPositions.contains(QPoint(3210, 10)));
        // The 10 pixel inset is only the starting place; in the end the canvas covers its screen
        // exactly.
        QCOMPARE(toolbar.canvas(2)->geometry(), QRect(3200, 0, 1024, 768));

        m_env->screens = {QRect(0, 0, 1920, 1080)};
        AnnotationToolbar single(m_engine.get());
        QCOMPARE(single.canvasCount(), 1);
    }

    void addedScreenGetsACanvasThatFollowsTheButtons()
    {
        m_env->screens = {QRect(0, 0, 1920, 1080)};
        AnnotationToolbar toolbar(m_engine.get());
        m_env->screens.append(QRect(1920, 0, 1280, 1024));
        // The screen list is compared again at a capture request, so this call is what adds the
        // canvas, and further down what removes it.
        toolbar.SlotCaptureRequest();
        QCOMPARE(toolbar.canvasCount(), 2);
        button(toolbar, "TextButton")->click();
        // This canvas was made after the buttons, so it shows that late canvases are connected to
        // them too.
        QCOMPARE(toolbar.canvas(1)->tool(), int(KindText));
        button(toolbar, "EllipseButton")->click();
        QCOMPARE(toolbar.canvas(1)->tool(), int(KindEllipse));

        // A screen that went away takes its canvas with it.
        m_env->screens.removeLast();
        toolbar.SlotCaptureRequest();
        QCOMPARE(toolbar.canvasCount(), 1);
    }

    void worksWithoutAnEngine()
    {
        // Without an engine there is no settings store, so changing the width and asking for a
        // capture must both manage without one.
        AnnotationToolbar toolbar(nullptr);
        toolbar.setPenWidth(3);
        toolbar.ShowToolbar(true, false);
        QVERIFY(toolbar.primaryCanvas()->isWaitingForCapture());
    }

    void everyButtonShowsAPicture()
    {
        AnnotationToolbar toolbar(m_engine.get());
        const QList<QToolButton *> buttons = toolbar.findChildren<QToolButton *>();
        int shown = 0;
        for (QToolButton *b : buttons) {
            if (b->objectName().isEmpty())
                continue; // the tool bar's own extension arrow, drawn by the style
            if (auto *menuButton = qobject_cast<MenuToolButton *>(b)) {
                // Draws its picture itself: it differs from the same button without one.
                MenuToolButton plain(nullptr, QString());
                // Images of different sizes are never equal, so without the same size the
                // comparison below would pass even for a button with no picture.
                plain.resize(menuButton->size());
                QVERIFY2(menuButton->grab().toImage() != plain.grab().toImage(), qPrintable(b->objectName()));
            } else {
                QVERIFY2(showsPicture(b->icon(), 24), qPrintable(b->objectName()));
            }
            ++shown;
        }
        // Keeps the test from passing on an empty or shortened list, where the loop would have
        // little or nothing to check.
        QVERIFY(shown >= 14);
    }
};

QTEST_MAIN(TestAnnotationToolbar)
#include "tst_annotationtoolbar.moc"
