// The sharing options menu: modes, selection, Select All and Ok, and the participant list.

#include "whiteboard/window/dialogs/sharingmenu.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

// Goes through the list item itself, so the menu hears of the change only from its list, with no
// click involved. The row must exist: item() returns null for any other row, and it is
// dereferenced here.
void select(SharingMenu &menu, int row, bool on = true)
{
    menu.list()->item(row)->setSelected(on);
}

} // namespace

class TestSharingMenu : public QObject
{
    Q_OBJECT

private slots:
    // Entering a single-choice mode with two rows selected drops both instead of picking one of
    // them (2 to 0), while a lone selection survives (1 to 1).
    void singleParticipantModesKeepOneSelection_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("selectedBefore");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("change presenter, two selected") << int(SharingMenu::ChangePresenter) << 2 << 0;
        QTest::newRow("change presenter, one selected") << int(SharingMenu::ChangePresenter) << 1 << 1;
        QTest::newRow("copy and present, two selected") << int(SharingMenu::ShareCopyAndPresent) << 2 << 0;
    }

    void singleParticipantModesKeepOneSelection()
    {
        QFETCH(int, mode);
        QFETCH(int, selectedBefore);
        QFETCH(int, selectedAfter);
        SharingMenu menu(nullptr);
        for (int i = 0; i < 3; ++i)
            menu.addParticipant(QStringLiteral("call%1").arg(i), QStringLiteral("P%1").arg(i));
        // Relies on a new menu starting in multi-selection: in a single-selection list the second
        // select would replace the first, and the mode change would then meet one selected row,
        // not two.
        for (int i = 0; i < selectedBefore; ++i)
            select(menu, i);
        menu.modeButton(mode)->click();
        QCOMPARE(menu.sharingMode(), mode);
        QCOMPARE(menu.list()->selectedItems().size(), selectedAfter);
        QCOMPARE(menu.list()->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!menu.selectAllBox()->isEnabled());
        // Back in the same menu, to show that the restriction is lifted again and does not stick.
        menu.modeButton(SharingMenu::ShareCopy)->click();
        QCOMPARE(menu.list()->selectionMode(), QAbstractItemView::MultiSelection);
        QVERIFY(menu.selectAllBox()->isEnabled());
    }

    void selectAllAndOk()
    {
        SharingMenu menu(nullptr);
        menu.addParticipant(QStringLiteral("a1"), QStringLiteral("Ann"));
        menu.addParticipant(QStringLiteral("b2"), QStringLiteral("Bob"));
        // Before any selection change Ok is enabled, as built.
        QVERIFY(menu.okButton()->isEnabled());
        menu.selectAllBox()->click();
        QVERIFY(menu.selectAllBox()->isChecked());
        // The ids come back in upper case and in list order: "a1" was added, "A1" is returned.
        QCOMPARE(menu.selectedCallGuids(), (QStringList{QStringLiteral("A1"), QStringLiteral("B2")}));
        // Bob goes, Ann stays. The tick must clear without taking the remaining selection with it,
        // or Ok would be disabled here already.
        select(menu, 1, false);
        QVERIFY(!menu.selectAllBox()->isChecked());
        QVERIFY(menu.okButton()->isEnabled());
        select(menu, 0, false);
        QVERIFY(!menu.okButton()->isEnabled());

        // Ok was just disabled, and click() on a disabled button does nothing, so a row has to be
        // selected again first.
        select(menu, 1);
        QSignalSpy accepted(&menu, &SharingMenu::SignalAccepted);
        menu.show();
        menu.okButton()->click();
        QCOMPARE(accepted.count(), 1);
        QVERIFY(!menu.isVisible());
        // The selection outlives the hiding, so it can still be read after the menu was accepted.
        QCOMPARE(menu.selectedCallGuids(), QStringList{QStringLiteral("B2")});
    }

    void participantsFoundInAnyCase()
    {
        SharingMenu menu(nullptr);
        menu.addParticipant(QStringLiteral("ab-cd"), QStringLiteral("Ann"));
        menu.addParticipant(QStringLiteral("EF"), QStringLiteral("Eve"));
        // Added in lower case and removed in upper case; "EF" below goes the other way round. An
        // id that matches no entry leaves the list as it is.
        menu.removeParticipant(QStringLiteral("AB-CD"));
        QCOMPARE(menu.list()->count(), 1);
        menu.removeParticipant(QStringLiteral("unknown"));
        QCOMPARE(menu.list()->count(), 1);
        menu.removeParticipant(QStringLiteral("ef"));
        QCOMPARE(menu.list()->count(), 0);
    }

    // Each participant is listed as every view draws the name, and chosen by the call.
    void participantsListedAsDrawn()
    {
        SharingMenu menu(nullptr);
        menu.addParticipant(QStringLiteral("a1"), QString::fromUtf8("Eve\u202Egnp.exe"));
        menu.addParticipant(QStringLiteral("b2"), QString::fromUtf8("Anna\u200B"));
        QCOMPARE(menu.list()->item(0)->text(), QStringLiteral("Eve\\u202Egnp.exe"));
        QCOMPARE(menu.list()->item(1)->text(), QStringLiteral("Anna\\u200B"));
        select(menu, 1);
        QCOMPARE(menu.selectedCallGuids(), QStringList{QStringLiteral("B2")});
    }

    void cancelHidesWithoutAccepting()
    {
        SharingMenu menu(nullptr);
        QSignalSpy accepted(&menu, &SharingMenu::SignalAccepted);
        // Shown first, since a menu that was never visible would pass the hidden check without
        // SlotRejected doing anything.
        menu.show();
        menu.SlotRejected();
        QVERIFY(!menu.isVisible());
        QCOMPARE(accepted.count(), 0);
    }
};

QTEST_MAIN(TestSharingMenu)
#include "tst_sharingmenu.moc"
