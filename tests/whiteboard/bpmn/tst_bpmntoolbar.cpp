// The diagram tool bar: its tools and variants, and the tool and style it reports for each click
// and menu choice.

#include "whiteboard/bpmn/bpmntoolbar.h"
#include "whiteboard/tools/toolbaraction.h"
#include "whiteboard/tools/toolbarbutton.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QMenu>

using namespace KR;

// Needed for the enums to be held in a QVariant, which is how reports() gets them out of the spy.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(KR::Item::EItem)
Q_DECLARE_METATYPE(KR::Item::EItemStyle)

namespace {

// Some pixel of the icon at the size it is shown is drawn.
bool showsPicture(const QIcon &icon, int size)
{
    // A missing icon gives an image of no size, so the loops never run and the result is false.
    // The fixed format makes sure that there is an alpha value to test.
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}
// Chooses the variant in its open menu.
void choose(BpmnToolBar &bar, int tool, int style)
{
    for (ToolBarAction *a : bar.variants(tool)) {
        if (a->toolId() == style) {
            // The bar takes a choice only from an action that sits in a menu, so a menu is put
            // around it for the trigger. The menu does not own the action, which outlives it.
            QMenu open;
            open.addAction(a);
            a->trigger();
            return;
        }
    }
    // This only leaves the helper: the failure is recorded, but the calling test carries on.
    QFAIL("no such variant");
}

QList<QPair<int, int>> reports(const QSignalSpy &spy)
{
    QList<QPair<int, int>> out;
    for (const QList<QVariant> &args : spy)
        out << qMakePair(int(args.at(0).value<Item::EItem>()), int(args.at(1).value<Item::EItemStyle>()));
    return out;
}
} // namespace

class TestBpmnToolBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // QSignalSpy can only record arguments whose types are known to the meta-type system by
        // name, so this must come before the first spy.
        qRegisterMetaType<Item::EItem>("KR::Item::EItem");
        qRegisterMetaType<Item::EItemStyle>("KR::Item::EItemStyle");
    }

    void offersSixToolsWithTheirVariants()
    {
        BpmnToolBar bar(nullptr);
        QCOMPARE(bar.windowTitle(), QStringLiteral("Diagrams"));
        QCOMPARE(bar.objectName(), QStringLiteral("Diagrams"));
        QCOMPARE(bar.iconSize(), QSize(24, 24));
        QCOMPARE(bar.toolButtonStyle(), Qt::ToolButtonIconOnly);
        QList<int> ids;
        for (QAbstractButton *b : bar.toolButtons()->buttons())
            ids << static_cast<ToolBarButton *>(b)->toolId();
        // The order in which the buttons were added, with 17, the tool checked at the start, in
        // front.
        QCOMPARE(ids, (QList<int>{17, 15, 12, 13, 14, 16}));
        QVERIFY(bar.toolButtons()->exclusive());
        QVERIFY(bar.button(17)->isChecked());
        QCOMPARE(bar.button(14)->toolTip(), QStringLiteral("Gateway"));

        const QList<QPair<int, QStringList>> menus{
            {12, {"Start Event", "Intermediate Event", "End Event"}},
            {13, {"Task Activity", "Sub Process Activity"}},
            {15, {"Sequence Flow", "Message Flow", "Association Flow", "Annotation"}},
            {16, {"Data Object", "Group", "Annotation"}},
        };
        for (const auto &menu : menus) {
            QStringList texts;
            QList<bool> checked;
            for (ToolBarAction *a : bar.variants(menu.first)) {
                texts << a->text();
                checked << a->isChecked();
                QCOMPARE(a->toolTip(), a->text());
                QVERIFY(a->isCheckable());
            }
            QCOMPARE(texts, menu.second);
            // The first variant is checked at the start, so a click on a button before any choice
            // reports that one.
            QVERIFY(checked.first() && !checked.mid(1).contains(true));
            QCOMPARE(bar.button(menu.first)->popupMode(), QToolButton::MenuButtonPopup);
        }
        QVERIFY(bar.variants(17).isEmpty() && bar.variants(14).isEmpty());
        // The toolId of a variant is its style, numbered apart from the tools: here 16 is the end
        // event, while button 16 is a tool with a menu of its own.
        QCOMPARE(bar.variants(12).at(2)->toolId(), 16);
        QCOMPARE(bar.variants(16).at(2)->toolId(), 25);
    }

    void clicksAndChoicesReportToolAndStyle()
    {
        BpmnToolBar bar(nullptr);
        QSignalSpy spy(&bar, &BpmnToolBar::signalCurrentToolChanged);
        bar.button(14)->click();
        bar.button(17)->click();
        bar.button(12)->click();
        choose(bar, 15, 20);
        QVERIFY(bar.button(15)->isChecked());
        QVERIFY(!bar.button(12)->isChecked());
        // Copies of a QIcon share their cache key, so equal keys mean that the button has taken
        // over the chosen variant's picture.
        QCOMPARE(bar.button(15)->icon().cacheKey(), bar.variants(15).at(1)->icon().cacheKey());
        bar.button(15)->click();
        choose(bar, 16, 24);
        QCOMPARE(bar.button(16)->icon().cacheKey(), bar.variants(16).at(1)->icon().cacheKey());
        QVERIFY(bar.button(16)->isChecked());
        // Tools without variants report -1. Button 12 reports its first variant, 14. Choosing
        // message flow reports 20 at once, and the click on button 15 after it reports 20 again,
        // because the choice sticks.
        QCOMPARE(reports(spy), (QList<QPair<int, int>>{{14, -1}, {17, -1}, {12, 14}, {15, 20}, {15, 20}, {16, 24}}));
    }

    void anActionTriggeredOutsideAMenuChoosesNothing()
    {
        BpmnToolBar bar(nullptr);
        QSignalSpy spy(&bar, &BpmnToolBar::signalCurrentToolChanged);
        bar.variants(13).at(1)->trigger();
        // Neither a report nor a change of the checked button may come from it.
        QCOMPARE(spy.count(), 0);
        QVERIFY(bar.button(17)->isChecked());
        // The group's check moved all the same: the next click on the button reports it.
        bar.button(13)->click();
        QCOMPARE(reports(spy), (QList<QPair<int, int>>{{13, 18}}));
    }

    void everyToolAndVariantShowsAPicture()
    {
        BpmnToolBar bar(nullptr);
        int variants = 0;
        for (QAbstractButton *b : bar.toolButtons()->buttons()) {
            // Tested at 24, the bar's own icon size.
            QVERIFY2(showsPicture(b->icon(), 24), qPrintable(b->toolTip()));
            for (ToolBarAction *a : bar.variants(static_cast<ToolBarButton *>(b)->toolId())) {
                QVERIFY2(showsPicture(a->icon(), 24), qPrintable(a->text()));
                ++variants;
            }
        }
        // 3 + 2 + 4 + 3 variants. Without the count, a bar with empty menus would pass the loop
        // unnoticed.
        QCOMPARE(variants, 12);
    }
};

QTEST_MAIN(TestBpmnToolBar)
#include "tst_bpmntoolbar.moc"
