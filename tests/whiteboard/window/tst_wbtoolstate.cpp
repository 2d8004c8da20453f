// The Properties tool bar and the colours following the tool and the selection, and the commands
// a control change makes: one per selected shape.

#include "editfixture.h"

#include "whiteboard/scene/undoview.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/shapes/text.h"
#include "whiteboard/window/tools/wbpickerport.h"
#include "whiteboard/window/tools/wbtoolstate.h"
#include "whiteboard/window/whiteboardwindowform.h"

#include <QtCore/QSettings>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolBar>

using namespace KR;

namespace {

// A client that sends nothing anywhere.
struct SilentClient : WhiteboardCallClient
{
    void SlotWhiteboardPacketSend(const QByteArray &, bool) override {}
    void SlotWhiteboardRequestPresenter(bool) override {}
    void SlotWhiteboardForceGrantPresenter() override {}
};

// A picker that only remembers what it was told.
struct FakePicker : WbPickerPort
{
    // Black, white and full opacity are also what highlighterPaletteBackAndForth expects once the
    // highlighter is left, so the fake starts as an ordinary tool would find it.
    QColor primary = Qt::black;
    QColor secondary = Qt::white;
    bool noFill = false;
    bool highlighter = false;
    int opacity = 100;
    QColor primaryColor() const override { return primary; }
    QColor secondaryColor() const override { return secondary; }
    void setPrimaryColor(const QColor &c) override { primary = c; }
    void setSecondaryColor(const QColor &c, bool look) override
    {
        secondary = c;
        noFill = look;
    }
    void setOpacityValue(int percent) override { opacity = percent; }
    bool isHighlighterMode() const override { return highlighter; }
    void clearColorGrid() override {}
    // The mode is simply whichever grid was asked for last, so a test that reads highlighter
    // learns which of the two grids the tool state had built.
    void buildColorGrid() override { highlighter = false; }
    void buildHighlighterColorGrid() override { highlighter = true; }
    void updateSecondaryLabel() override { noFill = true; }
    void resetToBlackAndWhite() override
    {
        primary = Qt::black;
        secondary = Qt::white;
    }
    void switchColors() override { std::swap(primary, secondary); }
    void setKeyHintsVisible(bool) override {}
};

// Wires the window's tool state to the fake picker. Tests set the picker's fields directly, which
// tells the tool state nothing, and then call the tool state themselves, so each step is under the
// test's control.
struct ToolBench : EditBench
{
    ToolBench()
    {
        state = window->toolState();
        // The picker goes in before the tool is chosen, so that anything the change of tool asks
        // of a picker reaches this one.
        state->setPicker(&picker);
        // Shapes are selected with the select tool.
        slide()->setCurrentTool(Item::SelectTool, -1);
    }
    // The names of the commands pushed since `from`, with their old and new values.
    QStringList commandNames(int from) const
    {
        QStringList names;
        for (int i = from; i < stack()->count(); ++i)
            names << stack()->command(i)->text();
        return names;
    }
    FakePicker picker;
    WbToolState *state = nullptr;
};

} // namespace

// Each test makes its own window, so only the stored settings can carry over from one to the next;
// the tests that depend on the default text font reset it first.
class TestWbToolState : public QObject
{
    Q_OBJECT

private slots:
    // --- The tool bars as built ---
    void builtOnceBeforeTheSetUp()
    {
        // Both bars are taken before setupWindow() runs, and the set-up has to go on with those
        // same objects instead of building a second set.
        TestWindow window;
        QToolBar *colors = window.takeColorToolBar();
        QVERIFY(colors && !colors->parent());
        QToolBar *properties = window.takePropertiesToolBar();
        QVERIFY(properties && window.undoView() && window.customHistoryListView());
        QCOMPARE(window.historyView(), static_cast<QAbstractItemView *>(window.undoView()));
        window.setupWindow();
        QCOMPARE(window.takePropertiesToolBar(), properties);
        // findChildren() sees only what hangs below the window, so an undo view without a parent
        // is added by hand: 0 + 1 or 1 + 0 gives the one view expected, while a second one built
        // by the set-up would make it 2.
        QCOMPARE(window.findChildren<UndoView *>().size() + (window.undoView()->parent() ? 0 : 1), 1);
        QCOMPARE(window.toolState()->propertiesToolBar()->objectName(), QStringLiteral("m_propertiesToolbar"));
        QCOMPARE(colors->objectName(), QStringLiteral("m_colorsToolbar"));
    }

    void startingValues()
    {
        // A first start: no text font kept by an earlier run of the window.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"), QStringLiteral("CorvaView"))
            .remove(QStringLiteral("wb_DefaultTextFont"));
        auto window = setUpWindow();
        WbToolState *state = window->toolState();
        QCOMPARE(state->widthSpin()->value(), 2);
        QCOMPARE(state->sidesSpin()->value(), 3);
        QCOMPARE(state->styleCombo()->currentText(), QStringLiteral("Outline"));
        QCOMPARE(state->fontFamilyCombo()->currentText(), QStringLiteral("Courier New"));
        // The bar shows what the text tool writes with (the editor's size), not its first entries.
        QCOMPARE(window->defaultTextFont().pointSize(), 10);
        QCOMPARE(state->fontSizeCombo()->currentText(), QStringLiteral("10"));
        // isHidden() is asked here because it tells a widget's own hidden state; isVisible() would
        // be false for everything inside a bar that is not on screen and would prove nothing.
        for (QWidget *group : {static_cast<QWidget *>(state->widthGroup()), static_cast<QWidget *>(state->sidesGroup()),
                               static_cast<QWidget *>(state->styleGroup())})
            QVERIFY(group->isHidden());
        QCOMPARE(state->fontControls().size(), 8);
        for (QWidget *control : state->fontControls())
            QVERIFY(control->isHidden());
        // With the bar shown, isVisible() does tell something: the frame appears, and the font
        // controls in it must stay out of sight because they were hidden one by one.
        state->propertiesToolBar()->show();
        QVERIFY(state->fontFrame()->isVisible());
        for (QWidget *control : state->fontControls())
            QVERIFY(!control->isVisible());
    }

    void alignmentIsExclusiveStylesAreNot()
    {
        auto window = setUpWindow();
        // The style buttons show the stored default font, which an earlier run may have left bold.
        window->setDefaultTextFont(QFont(QStringLiteral("Courier New"), 10));
        WbToolState *state = window->toolState();
        state->alignLeftButton()->click();
        state->alignRightButton()->click();
        QVERIFY(!state->alignLeftButton()->isChecked());
        QVERIFY(state->alignRightButton()->isChecked());
        // click() toggles, so these checks need both buttons unchecked at the start; with a bold
        // default font the first click would switch bold off.
        state->boldButton()->click();
        state->italicButton()->click();
        QVERIFY(state->boldButton()->isChecked() && state->italicButton()->isChecked());
        state->boldButton()->click();
        QVERIFY(!state->boldButton()->isChecked() && state->italicButton()->isChecked());
    }

    // Once the filters are removed, the client no longer sees events of the two bars themselves,
    // but it still sees those of a widget inside the colour bar.
    void eventFiltersStayOnThePickersRow()
    {
        auto window = setUpWindow();
        SilentClient client;
        window->setClient(&client);
        window->installToolBarEventFilters();
        window->removeToolBarEventFilters();
        // Filtering is observable through the events the client sees.
        struct Counter : SilentClient
        {
            int seen = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                // Counts only the events the test sends itself, since widgets also get events of
                // their own that would upset the totals. Returning false lets the event go on to
                // its receiver.
                seen += e->type() == QEvent::User;
                return false;
            }
        } counter;
        window->setClient(&counter);
        window->installToolBarEventFilters();
        window->removeToolBarEventFilters();
        // Made after the first install and remove, so only the second install can put the filter
        // on this child.
        auto *child = new QWidget(window->colorsToolBar());
        window->installToolBarEventFilters();
        window->removeToolBarEventFilters();
        QEvent user(QEvent::User);
        // sendEvent() delivers before it returns, so the count can be compared at once. Both bars
        // are tried while the count must still be 0, so the later 1 can only come from the child.
        QCoreApplication::sendEvent(window->colorsToolBar(), &user);
        QCoreApplication::sendEvent(window->toolState()->propertiesToolBar(), &user);
        QCOMPARE(counter.seen, 0);
        QCoreApplication::sendEvent(child, &user);
        QCOMPARE(counter.seen, 1);
        // Both clients are declared after the window and so are destroyed before it; the window
        // has to let go of them while they still exist.
        window->setClient(nullptr);
    }

    // The panel can be switched by the setter or by the menu action, and the setter also checks
    // the action. One change must still give one signal: the count goes to 1 after the setter and
    // to 2 after the trigger, which hides the panel again.
    void historyVisibilityIsSignalledOnce()
    {
        auto window = setUpWindow();
        QSignalSpy spy(window.get(), &WhiteBoardWindow::SignalHistoryIsVisibleChanged);
        window->setHistoryVisibility(true);
        QCOMPARE(spy.count(), 1);
        QVERIFY(window->form()->actionShow_History_Panel->isChecked());
        window->form()->actionShow_History_Panel->trigger();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().first().toBool(), false);
    }

    // Once the edit bar has been taken out of the window, putting the bars back in place must
    // still work and leave the form's pointer to it set.
    void resetWithoutACaptureWidget()
    {
        auto window = setUpWindow();
        window->takeEditToolBar();
        window->resetToolbarLocations();
        QVERIFY(window->form()->editToolbar);
    }

    // --- Following the tool ---
    void highlighterPaletteBackAndForth()
    {
        ToolBench b;
        // The arguments are the new item type, the type being left, the new style and the style
        // being left. Entering the highlighter brings its own grid, colours, opacity of 50 and
        // width of 15.
        b.state->setPropertiesFromItemType(Item::HighLighterItem, Item::RectangleItem, Item::HighlighterBrushStyle, 0);
        QVERIFY(b.picker.highlighter);
        QCOMPARE(b.picker.primary, QColor(Qt::yellow));
        QCOMPARE(b.picker.secondary, QColor(Qt::magenta));
        QCOMPARE(b.picker.opacity, 50);
        QCOMPARE(b.state->widthSpin()->value(), 15);
        // A width set while highlighting belongs to the highlighter alone: after the change back,
        // its pen keeps 20 while the box shows the ordinary tools' 2.
        b.state->widthSpin()->setValue(20);
        // A transparent fill showing in the picker when the highlighter is left must not become
        // its kept brush, which is still magenta below.
        b.picker.secondary = Qt::transparent;
        b.state->setPropertiesFromItemType(Item::RectangleItem, Item::HighLighterItem, Item::OutlineStyle, 0);
        QVERIFY(!b.picker.highlighter);
        QCOMPARE(b.picker.primary, QColor(Qt::black));
        QCOMPARE(b.picker.secondary, QColor(Qt::white));
        QCOMPARE(b.picker.opacity, 100);
        QCOMPARE(b.state->widthSpin()->value(), 2);
        QCOMPARE(b.state->highlighterPen().width(), 20);
        QCOMPARE(b.state->highlighterBrush().color(), QColor(Qt::magenta));
        QVERIFY(!b.state->widthGroup()->isHidden() && !b.state->styleGroup()->isHidden());
        QVERIFY(b.state->sidesGroup()->isHidden());
    }

    void urlStylePaintsTheTextBlue()
    {
        ToolBench b;
        // A colour other than black or blue, so that its return after the link style shows that
        // the earlier pen was kept and not replaced by a default.
        b.slide()->setCurrentPen(WbToolState::toolPen(Qt::darkGreen, 2));
        b.state->setPropertiesFromItemType(Item::TextItem, Item::TextItem, Item::UrlStyle, Item::TextStyle);
        QCOMPARE(b.slide()->currentPen().color(), QColor(Qt::blue));
        QCOMPARE(b.picker.primary, QColor(Qt::blue));
        b.state->setPropertiesFromItemType(Item::TextItem, Item::TextItem, Item::TextStyle, Item::UrlStyle);
        QCOMPARE(b.slide()->currentPen().color(), QColor(Qt::darkGreen));
        QVERIFY(!b.state->fontControls().first()->isHidden());
    }

    // --- Commands, one per shape ---
    void opacityCommandsComeAtRelease()
    {
        ToolBench b;
        Ellipse *e1 = b.ellipse(QRectF(0, 0, 10, 10));
        Ellipse *e2 = b.ellipse(QRectF(20, 0, 10, 10));
        Ellipse *e3 = b.ellipse(QRectF(40, 0, 10, 10));
        // A different start for one shape shows whether undo restores each shape's own opacity or
        // one value for all.
        e2->setOpacity(0.8);
        b.select({e1, e2, e3});
        const int before = b.stack()->count();
        // Empties what making the shapes has sent, so that the later checks see only what the
        // slider sends.
        b.takeSent();
        b.state->opacitySliderPressed();
        // Moving the slider changes the shapes at once, 30 percent giving 0.3, but pushes and
        // sends nothing. The release then makes one command per shape, running from the opacity at
        // the press: undo takes the second shape back to 0.8, not to the 0.4 passed on the way.
        b.state->opacitySliderMoved(40);
        b.state->opacitySliderMoved(30);
        QCOMPARE(e1->opacity(), 0.3);
        QCOMPARE(b.stack()->count(), before);
        QVERIFY(b.takeSent().isEmpty());
        b.state->opacitySliderReleased();
        const QList<QVariantMap> maps = b.commandsFrom(before);
        QCOMPARE(maps.size(), 3);
        QCOMPARE(b.takeSent().size(), 3);
        for (int i = 0; i < 3; ++i)
            b.window->undo();
        QCOMPARE(e1->opacity(), 1.0);
        QCOMPARE(e2->opacity(), 0.8);
        QCOMPARE(e3->opacity(), 1.0);
    }

    void widthChangesOnlyLines()
    {
        ToolBench b;
        Line *line = b.line(QLineF(0, 0, 50, 0));
        Text *text = b.add(b.slide()->createTextItem(QStringLiteral("t"), 1.0));
        Image *image = b.add(b.slide()->newImageShape(QPixmap(8, 8), -1));
        b.select({line, text, image});
        const int before = b.stack()->count();
        // Setting the box counts as a change by the user. Of the three selected shapes only the
        // line takes a pen width, so one command is pushed and not three.
        b.state->widthSpin()->setValue(5);
        QCOMPARE(b.stack()->count(), before + 1);
        QCOMPARE(line->pen().width(), 5);
    }

    void fillCommandsFollowTheOutline_data()
    {
        QTest::addColumn<QColor>("outline");
        QTest::addColumn<int>("commands");
        QTest::addColumn<int>("styleAfter");
        // The commands and the style depend on the outline: a green fill inside a black outline
        // takes two commands and ends as filled, while green inside green takes one and ends as
        // solid.
        QTest::newRow("other colour") << QColor(Qt::black) << 2 << int(Item::FilledStyle);
        QTest::newRow("outline's colour") << QColor(Qt::green) << 1 << int(Item::SolidStyle);
    }
    void fillCommandsFollowTheOutline()
    {
        QFETCH(QColor, outline);
        QFETCH(int, commands);
        QFETCH(int, styleAfter);
        ToolBench b;
        // A QPolygonF made from a rectangle is closed and repeats its first corner as a fifth
        // point; mid(0, 4) drops that, leaving a shape of four sides.
        Polygon *rect = b.polygon(QPolygonF(QRectF(0, 0, 40, 30)).mid(0, 4));
        rect->setStyle(Item::OutlineStyle);
        rect->setPen(QPen(outline, 2));
        b.select({rect});
        const int before = b.stack()->count();
        // The picker is given the colour first, so that it and the value passed to the tool state
        // agree.
        b.picker.secondary = Qt::green;
        b.state->setCurrentSecondaryColor(Qt::green);
        QCOMPARE(b.stack()->count(), before + commands);
        QCOMPARE(int(rect->style()), styleAfter);
    }

    void transparentFillLeavesOutlineChosen()
    {
        ToolBench b;
        b.select({b.ellipse(QRectF(0, 0, 10, 10), Item::FilledStyle)});
        b.picker.secondary = Qt::transparent;
        b.state->setCurrentSecondaryColor(Qt::transparent);
        QCOMPARE(b.state->styleCombo()->currentText(), QStringLiteral("Outline"));
    }

    void groupsForMixedSelections()
    {
        ToolBench b;
        Ellipse *ellipse = b.ellipse(QRectF(0, 0, 10, 10));
        Polygon *square = b.polygon(QPolygonF(QRectF(50, 0, 20, 20)).mid(0, 4));
        // A group shows only when every selected shape has that property: both have a width and a
        // style, but the ellipse has no sides. Adding the text takes away width and style too.
        b.select({ellipse, square});
        b.state->updateShapeActions();
        QVERIFY(!b.state->widthGroup()->isHidden() && !b.state->styleGroup()->isHidden());
        QVERIFY(b.state->sidesGroup()->isHidden());
        Text *text = b.add(b.slide()->createTextItem(QStringLiteral("t"), 1.0));
        text->setSelected(true);
        b.state->updateShapeActions();
        QVERIFY(b.state->widthGroup()->isHidden() && b.state->styleGroup()->isHidden());

        // Side counts: the same count shows, different counts clear the box; nothing changes.
        Polygon *other = b.polygon(QPolygonF(QRectF(100, 0, 20, 20)).mid(0, 4));
        b.select({square, other});
        b.state->updateShapeActions();
        QCOMPARE(b.state->sidesSpin()->value(), 4);
        Polygon *five = b.polygon(QPolygonF({{0, 90}, {20, 80}, {40, 90}, {30, 110}, {10, 110}}));
        // Counted before the selection changes, because a new value in a box can make a command,
        // as in widthChangesOnlyLines. Showing or clearing the side count must not be taken for
        // such an edit.
        const int before = b.stack()->count();
        b.select({square, five});
        b.state->updateShapeActions();
        // The text is checked and not the value, since a spin box holds a number even while it
        // shows nothing.
        QVERIFY(b.state->sidesSpin()->text().isEmpty());
        QCOMPARE(b.stack()->count(), before);
    }

    // In a long selection of one kind, the odd shape out is seen wherever it comes: its width
    // clears the box, its kind narrows the groups.
    void oddShapeOutSeenInALongSelection()
    {
        ToolBench b;
        QList<QGraphicsItem *> shapes;
        for (int i = 0; i < 200; ++i)
            shapes << b.ellipse(QRectF(10 * i, 0, 8, 8));
        // A polygon has a width and a style as the ellipses do, so this one stands out among the
        // 200 by its pen of 6 alone: the width box goes blank while its group stays. The text
        // added later differs in kind and hides the groups.
        Polygon *wide = b.polygon(QPolygonF(QRectF(0, 50, 20, 20)).mid(0, 4));
        wide->setPen(QPen(Qt::black, 6));
        const auto selectAndShow = [&] {
            b.slide()->clearSelection();
            for (QGraphicsItem *g : qAsConst(shapes))
                g->setSelected(true);
            b.state->updateShapeActions();
        };
        shapes << wide;
        selectAndShow();
        QVERIFY(b.state->widthSpin()->text().isEmpty());
        QVERIFY(!b.state->widthGroup()->isHidden() && b.state->sidesGroup()->isHidden());
        shapes << b.add(b.slide()->createTextItem(QStringLiteral("t"), 1.0));
        selectAndShow();
        QVERIFY(b.state->widthGroup()->isHidden() && b.state->styleGroup()->isHidden());
    }

    void mixedStylesShowTheBlankEntry()
    {
        ToolBench b;
        Ellipse *a = b.ellipse(QRectF(0, 0, 10, 10), Item::FilledStyle);
        Ellipse *c = b.ellipse(QRectF(20, 0, 10, 10), Item::FilledStyle);
        Ellipse *d = b.ellipse(QRectF(40, 0, 10, 10), Item::OutlineStyle);
        b.select({a, c, d});
        b.state->updateShapeActions();
        QCOMPARE(b.state->styleCombo()->currentText(), QStringLiteral(" "));
        const int before = b.stack()->count();
        // Looked up by its text, so that the test does not depend on where the blank entry stands
        // in the list.
        b.state->styleCombo()->setCurrentIndex(b.state->styleCombo()->findText(QStringLiteral("Solid")));
        QCOMPARE(b.stack()->count(), before + 3);
        // The first -1 is the blank entry's data and the second is findData()'s answer for nothing
        // found: the blank entry is gone once a real style is chosen.
        QCOMPARE(b.state->styleCombo()->findData(-1), -1);
        QCOMPARE(int(d->style()), int(Item::SolidStyle));
    }

    void unknownFontFamilyShowsCourierNew()
    {
        ToolBench b;
        Text *text = b.add(b.slide()->createTextItem(
            QStringLiteral("<span style=\"font-family:'Nowhere Sans'; font-size:14pt\">x</span>"), 1.0));
        // Moves the box to another entry first, so that the check below does not rest on the value
        // it started with. The size is known even though the family is not, so 14 must still be
        // shown.
        b.state->fontFamilyCombo()->setCurrentIndex(1);
        b.select({text});
        b.state->updateShapeActions();
        QCOMPARE(b.state->fontFamilyCombo()->currentText(), QStringLiteral("Courier New"));
        QCOMPARE(b.state->fontSizeCombo()->currentText(), QStringLiteral("14"));
    }

    void originalSizeActionFollowsTheImage()
    {
        ToolBench b;
        QPixmap picture(40, 30);
        // A new QPixmap has undefined contents until it is filled.
        picture.fill(Qt::red);
        Image *image = b.add(b.slide()->newImageShape(picture, -1));
        QAction *restore = b.window->form()->actionRestoreImageToOriginalSize;
        b.select({image});
        b.state->updateShapeActions();
        QVERIFY(restore->isVisible() && !restore->isEnabled());
        // Only the width is stretched, from 40 to 80, with the top left corner kept; a change in
        // one direction is enough to enable the action, and triggering it brings back the
        // picture's own size.
        image->setRect(QRectF(image->rect().topLeft(), QSizeF(80, 30)));
        b.state->updateShapeActions();
        QVERIFY(restore->isEnabled());
        restore->trigger();
        QCOMPARE(image->rect().size(), image->pictureRect().size());
    }
};

// The test class is declared in this source file, so its moc output has to be included here as
// well, or its meta-object would be missing at link time.
QTEST_MAIN(TestWbToolState)
#include "tst_wbtoolstate.moc"
