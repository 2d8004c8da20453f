// The drawing tool bar: what each click, menu choice and call announces, the icons that follow
// the chosen styles, the overflow menu and the tool buttons' pop-up delay.

#include "whiteboard/tools/toolbaraction.h"
#include "whiteboard/tools/toolbarbutton.h"
#include "whiteboard/window/tools/documenttoolbar.h"
#include "whiteboard/window/tools/krtoolbuttonstyle.h"

#include <QtCore/QTranslator>
#include <QtTest/QtTest>
#include <QtWidgets/QMenu>

using namespace KR;

namespace {

// Finds a menu entry by its exact displayed text, so after a language change the translated text
// must be passed. Gives null if the tool has no menu, no entry matches, or the match is not a
// ToolBarAction; the first match wins.
ToolBarAction *entry(DocumentToolBar &bar, int tool, const QString &text)
{
    QMenu *menu = bar.styleMenu(tool);
    for (QAction *a : menu ? menu->actions() : QList<QAction *>()) {
        if (a->text() == text)
            return qobject_cast<ToolBarAction *>(a);
    }
    return nullptr;
}

// Brings an icon to one size and one pixel format, so that two of them can be compared pixel by
// pixel. An icon without a picture gives a null image.
QImage pictureOf(const QIcon &icon)
{
    return icon.pixmap(24).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Runs the steps of a gesture script on the bar:
//   click:<tool>       a click on the tool's button
//   menu:<tool>:<text> the menu entry with that text ("_" for blanks) is chosen
//   tool:<n> style:<n> sides:<n>  setCurrentTool, setCurrentStyle, setPolygonSides
void run(DocumentToolBar &bar, const QString &script)
{
    // QVERIFY and QFAIL return from the function they stand in, so run() has to return void. A
    // failing step ends the script, but the calling test continues after the call.
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList p = step.split(QLatin1Char(':'));
        if (p[0] == QLatin1String("click")) {
            ToolBarButton *b = bar.button(p[1].toInt());
            QVERIFY(b);
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, 4));
        } else if (p[0] == QLatin1String("menu")) {
            // replace() changes the string in place and the step's parts are const, hence the
            // copy. "Dashed_Line" becomes "Dashed Line"; blanks can't be written directly because
            // they separate the steps.
            ToolBarAction *a = entry(bar, p[1].toInt(), QString(p[2]).replace(QLatin1Char('_'), QLatin1Char(' ')));
            QVERIFY2(a, qPrintable(step));
            a->trigger();
        } else if (p[0] == QLatin1String("tool")) {
            bar.setCurrentTool(p[1].toInt());
        } else if (p[0] == QLatin1String("style")) {
            bar.setCurrentStyle(p[1].toInt());
        } else if (p[0] == QLatin1String("sides")) {
            bar.setPolygonSides(p[1].toInt());
        } else {
            // An unknown verb fails the test, so a misspelt step can't pass unnoticed.
            QFAIL(qPrintable(step));
        }
    }
}

// A language that marks every text of the tool bar's context, so that a text set once and never
// again shows unmarked.
class MarkingTranslator : public QTranslator
{
public:
    // "Line" from the tool bar comes out as "<Line>". A null string for other contexts makes Qt go
    // on looking and finally use the source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "KR::DocumentToolBar") == 0 ? QStringLiteral("<%1>").arg(QLatin1String(source))
                                                            : QString();
    }
    // A translator without a loaded file counts as empty, and Qt does not announce a language
    // change when an empty one is installed.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestDocumentToolBar : public QObject
{
    Q_OBJECT
private slots:
    void startState()
    {
        DocumentToolBar bar;
        QCOMPARE(bar.windowTitle(), QStringLiteral("Paint"));
        QCOMPARE(bar.iconSize(), QSize(24, 24));
        QStringList tips;
        for (ToolBarButton *b : bar.buttons())
            tips << b->toolTip();
        // The order matters too: it is the order in which buttons() lists the tools, and
        // overflowMenu expects its last three in the same order.
        QCOMPARE(tips, QStringList({"Select", "Ellipse", "Rectangle", "Regular Polygon", "Freehand Polygon", "Line",
                                    "Brush", "Highlighter", "Text", "Screen Capture", "Image", "Image URL"}));
        QVERIFY(bar.button(Item::SelectTool)->isChecked());
        QVERIFY(!bar.button(Item::ImageItem)->isCheckable());
        QCOMPARE(bar.polygonSides(), 3);
        QVERIFY(!bar.isUrlTextChecked());
        // Index 3 is the separator, so three fill styles come before it and six shapes after it.
        QCOMPARE(bar.styleMenu(Item::PolygonItem)->actions().size(), 10);
        QVERIFY(bar.styleMenu(Item::PolygonItem)->actions().at(3)->isSeparator());
        // A shape entry carries its number of sides as data, independent of its text;
        // languageChange relies on that.
        QCOMPARE(entry(bar, Item::PolygonItem, "Octagon")->data().toInt(), 8);
        QVERIFY(!entry(bar, Item::PolygonItem, "Octagon")->isCheckable());
        QVERIFY(bar.styleMenu(Item::LineItem)->property("isDocumentToolBarMenu").toBool());
        QVERIFY(entry(bar, Item::LineItem, "Line")->isChecked());
        QVERIFY(entry(bar, Item::BrushItem, "Outline")->icon().isNull());
        QCOMPARE(bar.button(Item::LineItem)->style()->styleHint(QStyle::SH_ToolButton_PopupDelay), 200);
    }

    // Each row is a script for run() and what the bar emits for it. A style of -1 goes with tools
    // that have none, and an empty string means that nothing may be emitted.
    void announcements_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected"); // T<tool>,<style> and P<kind>, in order

        QTest::newRow("select") << "click:17" << "T17,-1";
        QTest::newRow("rectangle at start") << "click:0" << "T0,2";
        // Choosing a style announces it at once, and the button then repeats the remembered style.
        QTest::newRow("dashed line, then the button") << "menu:5:Dashed_Line click:5" << "T5,10 T5,10";
        QTest::newRow("brush filled") << "menu:7:Filled" << "T7,0";
        // A click on the polygon button sends the kind before the tool. P8 is the kind for the
        // three sides a new bar starts with.
        QTest::newRow("polygon at start") << "click:8" << "P8 T8,2";
        // A shape chosen from the menu holds for that choice alone: it sends the tool, then P6 for
        // the pentagon. The later click returns to P8, because the remembered number of sides is
        // still three, while the solid style stays.
        QTest::newRow("pentagon while solid, then the button")
            << "menu:8:Solid menu:8:Pentagon click:8" << "T8,1 T8,1 P6 P8 T8,1";
        // Unlike the menu entry, setPolygonSides() changes the remembered number, so the click now
        // sends P6. The call itself is silent, as the next row shows.
        QTest::newRow("remembered sides announced") << "sides:5 click:8" << "P6 T8,2";
        QTest::newRow("sides alone announce nothing") << "sides:9 sides:5" << "";
        // A style the current tool does not offer is dropped, so only the click is announced.
        QTest::newRow("highlighter lacks style 0") << "click:10 style:0" << "T10,12";
        QTest::newRow("ellipse filled by style") << "click:1 style:0" << "T1,2 T1,0";
        QTest::newRow("image is announced, not checked") << "tool:3" << "T3,-1";
        QTest::newRow("unknown tool") << "tool:42" << "";
        QTest::newRow("link text") << "menu:4:URL" << "T4,27";
        // Without a kind for nine sides the bar sends -1, and the tool still follows.
        QTest::newRow("nine sides have no kind") << "sides:9 click:8" << "P-1 T8,2";
    }
    void announcements()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        DocumentToolBar bar;
        bar.show();
        QStringList got;
        connect(&bar, &DocumentToolBar::signalCurrentToolChanged, this,
                [&](Item::EItem t, Item::EItemStyle s) { got << QStringLiteral("T%1,%2").arg(int(t)).arg(int(s)); });
        // Both signals write into the same list, so their order relative to each other is tested
        // as well.
        connect(&bar, &DocumentToolBar::signalPolygonToolChanged, this,
                [&](Item::EItemStyle k) { got << QStringLiteral("P%1").arg(int(k)); });
        run(bar, script);
        QCOMPARE(got.join(QLatin1Char(' ')), expected);
    }

    void iconsFollowStyles()
    {
        DocumentToolBar bar;
        bar.show();
        // Reads the button's icon afresh on each call, so the same expression can be compared
        // before and after a step.
        const auto icon = [&](int tool) { return pictureOf(bar.button(tool)->icon()); };
        const auto res = [](const char *name) { return pictureOf(QIcon(QStringLiteral(":/wb/Resources/") + name)); };

        run(bar, "menu:5:Dashed_Line");
        QCOMPARE(icon(Item::LineItem), res("dashedline.png"));
        QVERIFY(bar.button(Item::LineItem)->isChecked());
        // The brush's entries have no icons, as startState checks for Outline, so choosing one
        // must leave the button's picture as it was.
        const QImage brushBefore = icon(Item::BrushItem);
        run(bar, "menu:7:Filled");
        QCOMPARE(icon(Item::BrushItem), brushBefore);

        run(bar, "menu:8:Solid menu:8:Pentagon");
        QCOMPARE(icon(Item::PolygonItem), res("pentagon-solid.png"));
        // The fill entries are redrawn with the chosen shape too, not just the button. The
        // pentagon shows although polygonSides() still says 3: the picture follows the last
        // choice, the number does not.
        QCOMPARE(pictureOf(entry(bar, Item::PolygonItem, "Outline")->icon()), res("pentagon-outline.png"));
        QCOMPARE(bar.polygonSides(), 3);

        // More sides than there are drawings show the octagon's, never an empty button.
        run(bar, "menu:8:Outline sides:9");
        QVERIFY(!icon(Item::PolygonItem).isNull());
        QCOMPARE(icon(Item::PolygonItem), res("octagon-outline.png"));
        QCOMPARE(pictureOf(entry(bar, Item::PolygonItem, "Filled")->icon()), res("octagon-filled.png"));
        // Coming back from nine sides, the pictures must follow the number again instead of
        // staying at the octagon.
        run(bar, "sides:5");
        QCOMPARE(icon(Item::PolygonItem), res("pentagon-outline.png"));

        // setCurrentStyle() applies to the current tool, so the ellipse has to be selected before
        // the style is set.
        run(bar, "click:1 style:0");
        QCOMPARE(icon(Item::EllipseItem), res("ellipse-filled.png"));
        run(bar, "menu:4:URL");
        QVERIFY(bar.isUrlTextChecked());
    }

    void overflowMenu()
    {
        DocumentToolBar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Hides the last three tools through their actions, which imitates a bar too narrow to
        // show them. A button is matched to its action through widgetForAction().
        for (int tool : {Item::ScreenCaptureTool, Item::ImageItem, Item::ImageUrlTool}) {
            for (QAction *a : bar.actions()) {
                if (bar.widgetForAction(a) == bar.button(tool))
                    a->setVisible(false);
            }
        }
        // Waits for the bar to have hidden the button, since filling the menu depends on what is
        // visible.
        QTRY_VERIFY(!bar.button(Item::ImageUrlTool)->isVisible());
        QVERIFY(bar.button(Item::TextItem)->isVisible());
        QMenu menu;
        // An entry left from an earlier opening, which filling has to remove.
        menu.addAction(QStringLiteral("stale"));
        bar.fillExtensionMenu(&menu);
        // A null menu must be accepted and must leave the menu filled just before untouched.
        bar.fillExtensionMenu(nullptr);
        QStringList texts;
        for (QAction *a : menu.actions())
            texts << a->text();
        QCOMPARE(texts, QStringList({"Screen Capture", "Image", "Image URL"}));

        QList<int> chosen;
        connect(&bar, &DocumentToolBar::signalCurrentToolChanged, this,
                [&](Item::EItem t, Item::EItemStyle) { chosen << int(t); });
        for (QAction *a : menu.actions())
            a->trigger();
        // The entries do the same as the buttons they replace: each announces its own tool, the
        // image included, although its button can't be checked.
        QCOMPARE(chosen, QList<int>({18, 3, 20}));
    }

    void menuOpensAtCursor()
    {
        DocumentToolBar bar;
        QMenu *menu = bar.styleMenu(Item::RectangleItem);
        const QPoint cursor = QCursor::pos();
        // Moved away first, so that the final position can't match by chance. The show event is
        // sent by hand, which runs the menu's handling without opening a pop-up.
        menu->move(cursor + QPoint(100, 100));
        QShowEvent show;
        QCoreApplication::sendEvent(menu, &show);
        QCOMPARE(menu->pos(), cursor);
    }

    // A language chosen while the bar exists reaches its title, its buttons' tips and every menu entry.
    void languageChange()
    {
        // Built before the translator is installed, so its texts start unmarked and can gain the
        // marks only by being set again.
        DocumentToolBar bar;
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        QEvent change(QEvent::LanguageChange);
        // Sent directly to the bar, so the texts are up to date on the next line without an event
        // loop running.
        QCoreApplication::sendEvent(&bar, &change);
        QStringList unmarked;
        // Collects the texts that were missed instead of stopping at the first, so that a failure
        // names them together.
        const auto check = [&unmarked](const QString &text) {
            if (!text.startsWith(QLatin1Char('<')) || !text.endsWith(QLatin1Char('>')))
                unmarked << text;
        };
        check(bar.windowTitle());
        int entries = 0;
        for (ToolBarButton *b : bar.buttons()) {
            check(b->toolTip());
            for (QAction *a : b->menu() ? b->menu()->actions() : QList<QAction *>())
                if (!a->isSeparator()) {
                    check(a->text());
                    check(a->toolTip());
                    ++entries;
                }
        }
        QCoreApplication::removeTranslator(&marking);
        // Guards against a check that passes because it saw no entries. The separator is not
        // counted, so the polygon menu adds nine of its ten actions.
        QCOMPARE(entries, 28);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1String(", "))));
        // The entry is now found by its marked text, and its number of sides must have survived
        // the change.
        QCOMPARE(entry(bar, Item::PolygonItem, "<Octagon>")->data().toInt(), 8);
    }

    void styleKeepsOtherHints()
    {
        KrToolButtonStyle style;
        // The style changes the pop-up delay to 200 ms and passes another hint on to its base
        // style. Comparing with the base style rather than a fixed number keeps the test
        // independent of the platform.
        QCOMPARE(style.styleHint(QStyle::SH_ToolButton_PopupDelay), 200);
        QCOMPARE(style.styleHint(QStyle::SH_Menu_Scrollable), style.baseStyle()->styleHint(QStyle::SH_Menu_Scrollable));
    }
};

QTEST_MAIN(TestDocumentToolBar)
#include "tst_documenttoolbar.moc"
