// The text format bar: superscript and subscript exclude each other with one signal, the bar is
// set from fonts without emitting, alignment values map both ways, and the highlighter follows
// its drop-down.

#include "whiteboard/colorpicker/colorpickerdropdown.h"
#include "whiteboard/minitoolbars/textminitoolbar.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

using namespace KR;

namespace {
// Operates the text format bar through its child widgets and compares the bar's state with the
// signals recorded on the way. Changes made through a button, an action or a box are expected to
// emit, while the same changes made through the bar's setters must stay silent. Children are
// looked up by object name or position, and the result is used without a null check, so renaming
// one in the bar breaks the tests at that point. Each test builds its own bar, so no state passes
// between them.
QPushButton *button(TextMiniToolbar &bar, const char *name)
{
    return bar.findChild<QPushButton *>(QString::fromLatin1(name));
}
} // namespace

class TestTextMiniToolbar : public QObject
{
    Q_OBJECT
private slots:
    void superscriptAndSubscriptExcludeEachOther()
    {
        TextMiniToolbar bar;
        QSignalSpy sup(&bar, &TextMiniToolbar::superscriptChanged);
        QSignalSpy sub(&bar, &TextMiniToolbar::subscriptChanged);
        button(bar, "subscript")->setChecked(true);
        QCOMPARE(sub.count(), 1);
        // Subscript is still checked here, so this one change has to set superscript and clear
        // subscript, with a signal for superscript alone.
        button(bar, "superscript")->setChecked(true);
        QVERIFY(!bar.isSubscript());
        QVERIFY(bar.isSuperscript());
        QCOMPARE(sup.count(), 1);
        QCOMPARE(sup.first().first().toBool(), true);
        QCOMPARE(sub.count(), 1); // unchecking the other one emitted nothing

        // 2 stands for subscript and 0 for neither, as in QTextCharFormat::VerticalAlignment. The
        // subscript count stays at 1 although the state changes.
        bar.setVerticalAlignment(2);
        QVERIFY(bar.isSubscript());
        QCOMPARE(sub.count(), 1);
        bar.setVerticalAlignment(0);
        QVERIFY(!bar.isSubscript() && !bar.isSuperscript());
    }

    void setCurrentFont_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("familyShown");
        QTest::addColumn<int>("sizeShown");
        QTest::newRow("exact") << "Arial" << 14 << true << "Arial" << 14;
        QTest::newRow("lower case first word") << "courier" << 12 << true << "Courier New" << 12;
        // Only the family decides the result: an unlisted size falls back to 10 and the call still
        // returns true.
        QTest::newRow("size not listed") << "Times New Roman" << 13 << true << "Times New Roman" << 10;
        // A family the bar does not offer gives false, and both boxes then show the fallback
        // values instead of the font's.
        QTest::newRow("foreign family") << "Verdana" << 20 << false << "Courier New" << 10;
    }
    void setCurrentFont()
    {
        QFETCH(QString, family);
        QFETCH(int, size);
        QFETCH(bool, shown);
        QFETCH(QString, familyShown);
        QFETCH(int, sizeShown);
        TextMiniToolbar bar;
        QSignalSpy familySpy(&bar, &TextMiniToolbar::fontFamilyChanged);
        QSignalSpy sizeSpy(&bar, &TextMiniToolbar::fontSizeComboboxChanged);
        QSignalSpy boldSpy(&bar, &TextMiniToolbar::boldChanged);
        QFont font(family, size);
        // Bold reveals whether the font's style was taken over: it must end up set for the
        // accepted families and unset for the foreign one.
        font.setBold(true);
        QCOMPARE(bar.setCurrentFont(font), shown);
        QCOMPARE(bar.fontFamily(), familyShown);
        QCOMPARE(bar.fontSize(), sizeShown);
        QCOMPARE(bar.isBold(), shown);
        // Counts cannot be negative, so a sum of 0 means that none of the three signals was
        // emitted.
        QCOMPARE(familySpy.count() + sizeSpy.count() + boldSpy.count(), 0);
        // Chosen by the user, a size is reported.
        bar.findChild<QComboBox *>(QStringLiteral("fontSizeComboBox"))->setCurrentIndex(17);
        QCOMPARE(sizeSpy.count(), 1);
        // The signal carries the size, not the index 17. None of the rows leaves 72 selected
        // beforehand, which matters because choosing the current index again would emit nothing.
        QCOMPARE(sizeSpy.first().first().toInt(), 72);
    }

    void alignment()
    {
        TextMiniToolbar bar;
        QList<int> spy;
        // The signal is overloaded, so the version that takes a Qt::Alignment has to be picked
        // explicitly.
        connect(&bar, QOverload<Qt::Alignment>::of(&TextMiniToolbar::alignmentChanged), this,
                [&](Qt::Alignment a) { spy << int(a); });
        auto *align = bar.findChild<QToolButton *>(QStringLiteral("align"));
        // Actions are addressed by position, 1 for centre and 2 for right; the text check catches
        // a change of order.
        QAction *centre = align->actions().at(1);
        QCOMPARE(centre->text(), QStringLiteral("Align Center"));
        centre->trigger();
        QCOMPARE(spy.count(), 1);
        // 132 is Qt::AlignCenter, that is AlignHCenter (4) plus AlignVCenter (128). This is why a
        // plain 4 finds no match further down.
        QCOMPARE(spy.first(), 132);

        bar.setAlignment(Qt::AlignRight);
        QVERIFY(align->actions().at(2)->isChecked());
        bar.setAlignment(Qt::AlignHCenter); // 4: no exact value, nothing changes
        QVERIFY(align->actions().at(2)->isChecked());
        // Still the one signal from the triggered action: neither setAlignment() call added
        // another.
        QCOMPARE(spy.count(), 1);
    }

    // Every control lies whole inside the bar, in the font it is shown with. Used to be: the bar
    // fixed at 230 pixels while its second row needs about 270, the Alignment button half cut.
    void everyControlIsWhole_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::newRow("the application's font") << 0;
        QTest::newRow("a large font") << 16;
    }
    void everyControlIsWhole()
    {
        QFETCH(int, pointSize);
        TextMiniToolbar bar;
        // A point size must be above zero for QFont, which leaves 0 free to mean that the font is
        // not touched.
        if (pointSize > 0) {
            QFont font = bar.font();
            font.setPointSize(pointSize);
            bar.setFont(font);
        }
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The search is recursive and also returns inner parts of the boxes and any pop-ups, so
        // the loop filters by visibility and by type.
        const QList<QWidget *> controls = bar.findChildren<QWidget *>();
        int checked = 0;
        for (QWidget *w : controls) {
            if (!w->isVisibleTo(&bar) || !(qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)))
                continue;
            // A control may sit in a nested container, so its corner is mapped to the bar's
            // coordinates before the comparison.
            const QRect at(w->mapTo(&bar, QPoint(0, 0)), w->size());
            QVERIFY2(bar.rect().contains(at), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in a bar of %6x%7")
                                                               .arg(w->objectName()).arg(at.x()).arg(at.y())
                                                               .arg(at.width()).arg(at.height())
                                                               .arg(bar.width()).arg(bar.height())));
            // A box can lie inside the bar and still be squeezed until its text is cut, which the
            // rectangle check alone would miss.
            if (qobject_cast<QComboBox *>(w)) // the buttons have sizes of their own
                QVERIFY2(w->width() >= w->minimumSizeHint().width(), qPrintable(w->objectName()));
            ++checked;
        }
        // Without the count, a filter that skipped every control would let the test pass.
        QCOMPARE(checked, 11); // the colour button, two boxes, highlighter, six toggles, alignment
        // No wider than its rows need.
        QCOMPARE(bar.width(), bar.sizeHint().width());
    }

    void highlighterFollowsItsDropDown()
    {
        TextMiniToolbar bar;
        QSignalSpy mode(&bar, &TextMiniToolbar::highlighterChanged);
        QSignalSpy colour(&bar, &TextMiniToolbar::backgroundColorChanged);
        // Emitting the drop-down's own signal stands in for a choice made in it, without opening
        // it.
        emit bar.colourDropDown()->changeColor(QColor(0, 127, 127));
        QCOMPARE(bar.highlighterColor(), QColor(0, 127, 127));
        // Choosing a colour also switches highlighting on, without a separate step.
        QCOMPARE(mode.count(), 1);
        QCOMPARE(mode.last().first().toBool(), true);
        emit bar.colourDropDown()->stopHighlighting();
        QCOMPARE(mode.last().first().toBool(), false);
        // No colour is not the same as stopping: highlighting goes on again, now with a
        // transparent colour.
        emit bar.colourDropDown()->noColor();
        QCOMPARE(bar.highlighterColor(), QColor(Qt::transparent));
        // The count covers all three steps, so it shows that just one of them reported a colour,
        // though not which.
        QCOMPARE(colour.count(), 1);
        QCOMPARE(mode.last().first().toBool(), true);
    }
};

QTEST_MAIN(TestTextMiniToolbar)
#include "tst_textminitoolbar.moc"
