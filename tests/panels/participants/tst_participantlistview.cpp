/*
 * Clicks on a real, shown participant table and checks which menu opens, what it offers and which
 * calls an entry sends to the fake meeting. No menu or message box ever waits for a user: Fixture
 * installs a menu runner that notes the menu's text and picks the entry set in choose, and BoxSeam
 * answers message boxes. A test thus enters participants with a state string, clicks a cell, and
 * reads the recorded menus and calls. The runner is shared by all views, so the fixture has to
 * take it back when it ends.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "fakehosts.h"
#include "panels/participants/participantlistdockwidget.h"
#include "panels/participants/participantlistview.h"
#include "service/caccountinfo.h"

namespace {

// Some pixel of the icon at the size it is shown is drawn.
bool showsPicture(const QIcon &icon, int size)
{
    // A format with alpha is needed for qAlpha to mean anything. An icon whose picture could not
    // be loaded gives an empty image, the loops then do not run and the answer is false.
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}
// Numbers 1 and up serve as call guids and 100 more as client guids, so a recorded call shows
// which of the two was sent: guid(1) or guid(101) for the same person.
QString guid(int n) { return QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')); }

// Menu entries as one text: "-" a separator, "!" before a disabled entry.
QString menuText(QMenu *menu)
{
    // A menu with a title line, a separator and a disabled entry becomes, for example,
    // 'Bob'|-|!Disconnect. One comparison then covers the wording, the order and the enabled
    // state.
    QStringList entries;
    for (QAction *a : menu->actions())
        entries << (a->isSeparator() ? QStringLiteral("-") : (a->isEnabled() ? QString() : QStringLiteral("!")) + a->text());
    return entries.join(QLatin1Char('|'));
}

// Finds an entry by the kind stored in its data, or gives null if the menu does not have it, which
// the runner passes on as no choice. Separators are passed over because data that was not set
// reads as 0 and could match a kind of that value.
QAction *entry(QMenu *menu, int kind)
{
    for (QAction *a : menu->actions()) {
        if (!a->isSeparator() && a->data().toInt() == kind)
            return a;
    }
    return nullptr;
}

// Takes the place of modal message boxes. A real exec would wait in its own event loop and hang
// the test; here the text is kept and Ok is returned at once.
class BoxSeam : public KrDialogSeam
{
public:
    QStringList texts;
    int exec(QMessageBox *box) override
    {
        texts << box->text();
        return QMessageBox::Ok;
    }
    void show(QMessageBox *box) override { texts << box->text(); }
};
} // namespace

// The participant table: clicks, the "Participant Options" menu per role, sorting.
class TestParticipantListView : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        FakeMeeting meeting;
        MeetingRoster roster;
        ParticipantListDockWidget dock;
        ParticipantListView view;
        QStringList menus;
        // Set before a click: the kind of entry the runner will pick. EntryNone lets a menu open
        // and close without a choice.
        int choose = ParticipantListView::EntryNone;
        // Runs after the entry is picked and before the choice is handed back, which is the moment
        // when the meeting may change under an open menu.
        std::function<void()> whileOpen;
        Fixture()
        {
            roster.setHost(&meeting);
            dock.setRoster(&roster);
            dock.setMainWindow(&meeting);
            dock.setView(&view);
            view.setMenuHost(&meeting);
            dock.SlotConnectedCall(true);
            // The view needs a size and must be shown, since cell() asks for the places of its
            // rows and the tests send mouse events there.
            view.resize(300, 200);
            view.show();
            // The runner is static and keeps a pointer to this fixture, so two fixtures must not
            // be alive at the same time.
            ParticipantListView::setMenuRunner([this](QMenu *menu, const QPoint &) -> QAction * {
                menus << menuText(menu);
                QAction *chosen = entry(menu, choose);
                if (whileOpen)
                    whileOpen();
                return chosen;
            });
        }
        // Without this the runner would go on pointing at a destroyed fixture, and the next menu
        // would write into it.
        ~Fixture() { ParticipantListView::setMenuRunner({}); }
        CParticipant *enter(int n, const QString &name, const QString &state)
        {
            roster.participantEnter(guid(n), guid(100 + n), TerminalData, name);
            CParticipant *p = nullptr;
            roster.findParticipantByCallGuid(guid(n), &p);
            // The state goes through the roster like a status from the meeting, so its rules
            // apply: it is not simply copied into the record.
            roster.applyParticipantStatus(guid(n), state);
            return p;
        }
        QPoint cell(CParticipant *p, int column)
        {
            // Worked out anew at each use because a sort moves the rows. The point is in viewport
            // coordinates, which is why the clicks go to viewport() and not to the view.
            return view.visualRect(dock.model()->index(dock.rowOf(p), column)).center();
        }
        QStringList order() const
        {
            QStringList list;
            for (int row = 0; row < dock.model()->rowCount(); ++row)
                list << dock.model()->index(row, 1).data().toString();
            return list;
        }
    };

private slots:
    void initTestCase() { Kr::initSettings(); }

    // The first three columns describe the user at the screen, the other two the participant
    // clicked on. The expected menu follows from both sides together.
    void menuPerRole_data()
    {
        QTest::addColumn<bool>("moderator");
        QTest::addColumn<bool>("presenter");
        QTest::addColumn<int>("userType");
        QTest::addColumn<bool>("local");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("menu");
        const QString sort = QStringLiteral("|-|Sort by Name|Sort by Role|Sort by Arrival");
        //                                                         0123456789012345
        QTest::newRow("guest looks at a moderator") << false << false << 0 << false << "1110100000100100"
            << "'Bob'|TQ5 |-|!Raise Hand|!Grant Control|!Make Presenter|!Provide Remote Support|-|!Disconnect" + sort;
        // Position 7 is the raised hand and position 2 muted, so the entry reads "Unmute Mic".
        // User type 2 brings the entries for moderator rights and disconnecting, which the next
        // row with type 0 lacks.
        QTest::newRow("moderator looks at a raised hand") << true << false << 2 << false << "1110000100100000"
            << "'Bob'|TQ5 |-|Unmute Mic|!Grant Control|Make Presenter|Provide Remote Support|Grant Moderator Rights"
               "|-|Disconnect" + sort;
        // Position 0 is 0, so there is no voice to unmute: the entry stays in the menu but is
        // disabled.
        QTest::newRow("no voice: mute entry disabled") << true << false << 0 << false << "0110000000100000"
            << "'Bob'|TQ5 |-|!Unmute Mic|!Grant Control|Make Presenter|Provide Remote Support" + sort;
        // For oneself the menu offers to stop presenting and has neither remote support nor
        // disconnect. The second line is made from the two info texts set in the test.
        QTest::newRow("presenter looks at self") << false << true << 0 << true << "1101000000100000"
            << "'Me'|TQ5.0.62.20 Linux|-|Mute|!Grant Control|Stop Presenting" + sort;
    }

    void menuPerRole()
    {
        QFETCH(bool, moderator);
        QFETCH(bool, presenter);
        QFETCH(int, userType);
        QFETCH(bool, local);
        QFETCH(QString, state);
        Fixture f;
        f.meeting.moderator = moderator;
        f.meeting.presenter = presenter;
        f.meeting.session.userType = userType;
        CParticipant *p;
        if (local) {
            f.roster.localParticipantEnter(guid(1), guid(101), QStringLiteral("Me"));
            p = f.roster.localParticipant();
            // Applied after the entry, since entering sets flags of its own from the meeting and
            // would otherwise mix with the state wanted here.
            applyState(*p, state);
            p->setInfoText1(QStringLiteral("5.0.62.20"));
            p->setInfoText2(QStringLiteral("Linux"));
        } else {
            p = f.enter(1, QStringLiteral("Bob"), state);
        }
        // The menu is built without a parent, so the caller owns it and the smart pointer deletes
        // it.
        std::unique_ptr<QMenu> menu(f.view.buildMenu(p, nullptr));
        QCOMPARE(menu->title(), QStringLiteral("Participant Options"));
        QTEST(menuText(menu.get()), "menu");
    }

    // The menu's first line names the participant as every view draws the name: a control that
    // would turn the line around is spelled out, and an ampersand stays a letter.
    void menuNamesTheParticipantAsDrawn()
    {
        Fixture f;
        CParticipant *p = f.enter(1, QString::fromUtf8("Eve\u202Egnp & Co"), QStringLiteral("1110000000000000"));
        std::unique_ptr<QMenu> menu(f.view.buildMenu(p, nullptr));
        // Qt reads a single ampersand in a menu text as the mark of a shortcut letter, so it has
        // to be doubled. The icon text, from which Qt strips such marks, shows the single one
        // again.
        QCOMPARE(menu->actions().value(0)->text(), QStringLiteral("'Eve\\u202Egnp && Co'"));
        QCOMPARE(menu->actions().value(0)->iconText(), QStringLiteral("'Eve\\u202Egnp & Co'"));
    }

    void clicksOpenTheMenu()
    {
        Fixture f;
        CParticipant *p = f.enter(1, QStringLiteral("Bob"), QStringLiteral("0110000000000000"));
        QWidget *vp = f.view.viewport();
        QTest::mouseClick(vp, Qt::LeftButton, {}, f.cell(p, 1));
        // A menu for a held button opens after the double-click interval. Waiting longer than that
        // proves that the release called it off.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QCOMPARE(f.menus.size(), 0); // a left click on a name: no menu

        QTest::mouseClick(vp, Qt::RightButton, {}, f.cell(p, 1));
        QCOMPARE(f.menus.size(), 1); // right click: on release

        QTest::mousePress(vp, Qt::LeftButton, {}, f.cell(p, 1));
        // The button is still down here: the menu comes from the passing of time, not from the
        // release.
        QTRY_COMPARE(f.menus.size(), 2); // held for the double-click interval
        // The release that ends the long press must not open a second menu.
        QTest::mouseRelease(vp, Qt::LeftButton, {}, f.cell(p, 1));
        QCOMPARE(f.menus.size(), 2);
    }

    // The expected calls name the participant and the muted state asked for: 0 to unmute, 1 to
    // mute.
    void voiceIconQuickAction_data()
    {
        QTest::addColumn<bool>("moderator");
        QTest::addColumn<bool>("modLim");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("calls");
        //                                                                  0123456789012345
        QTest::newRow("moderator unmutes a raised hand") << true << false << "1110000100000000"
                                                         << QStringList({"setMuted:Bob:0"});
        QTest::newRow("guest does nothing") << false << false << "1110000100000000" << QStringList();
        // Limited moderation is enough to act without being a moderator. Bob has voice and is not
        // muted, so the click mutes him.
        QTest::newRow("limited moderation acts") << false << true << "1100000000000000" << QStringList({"setMuted:Bob:1"});
        QTest::newRow("accepted and speaking is muted") << true << false << "1100000010000000"
                                                        << QStringList({"setMuted:Bob:1"});
        // With 0 at the first position there is no voice, and the click has nothing to switch even
        // for a moderator.
        QTest::newRow("no voice, no action") << true << false << "0110000000000000" << QStringList();
    }

    void voiceIconQuickAction()
    {
        QFETCH(bool, moderator);
        QFETCH(bool, modLim);
        QFETCH(QString, state);
        Fixture f;
        f.meeting.moderator = moderator;
        f.meeting.session.modLim = modLim;
        CParticipant *p = f.enter(1, QStringLiteral("Bob"), state);
        // Entering Bob may have left calls of its own, and the comparison below is with the whole
        // list.
        f.meeting.calls.clear();
        // Eight pixels from the left edge at the height of Bob's row, which is on the voice icon
        // in column 0.
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(8, f.cell(p, 0).y()));
        QTEST(f.meeting.calls, "calls");
        QCOMPARE(f.menus.size(), 0);
    }

    void menuActions()
    {
        Fixture f;
        BoxSeam seam;
        Kr::setDialogSeam(&seam);
        f.meeting.moderator = true;
        f.meeting.session.userType = 2;
        CParticipant *p = f.enter(1, QStringLiteral("Bob"), QStringLiteral("1110100000100100"));
        // Picks an entry by kind and returns just the calls this one right click caused. The menu
        // runs inside the click, so the calls are complete when mouseClick returns.
        auto run = [&](int kind) {
            f.choose = kind;
            f.meeting.calls.clear();
            QTest::mouseClick(f.view.viewport(), Qt::RightButton, {}, f.cell(p, 1));
            return f.meeting.take();
        };
        // Moderator rights are taken back by client guid, while the disconnect below goes by call
        // guid. Mixing them up would address nobody.
        QCOMPARE(run(ParticipantListView::EntryModerator), QStringList({"removeModerator:" + guid(101)}));
        QCOMPARE(run(ParticipantListView::EntryDisconnect), QStringList({"zap:" + guid(1)}));
        QCOMPARE(run(ParticipantListView::EntryControl),
                 QStringList({"command:{PRESENTER}:remotecontrol:" + guid(1)}));
        // Support takes four calls, and the comparison fixes their order: the command to Bob's
        // side, the clipboard, the media request and, last, the right to present.
        QCOMPARE(run(ParticipantListView::EntrySupport),
                 QStringList({"command:" + guid(1) + ":remotesupport:{LOCAL}", "clipboard:1",
                              "media:" + guid(1) + ":54505553:1", "grantPresentation:" + guid(1) + ":1"}));
        QCOMPARE(run(ParticipantListView::EntryHand), QStringList({"setMuted:Bob:0"}));

        run(ParticipantListView::EntryInformation);
        // The seam is a local object, so it is taken out again before it goes out of scope.
        Kr::setDialogSeam(nullptr);
        QCOMPARE(seam.texts.size(), 1);
        // Bob is still listed as a moderator after the first run above: choosing the entry asks
        // the meeting and does not change the record by itself.
        QVERIFY2(seam.texts.first().startsWith(QStringLiteral("'Bob'\n= TQ5 =\n\nModerator\n")), qPrintable(seam.texts.first()));

        // A participant who leaves while the menu runs is left alone.
        f.whileOpen = [&] { f.roster.participantLeave(guid(1)); };
        QCOMPARE(run(ParticipantListView::EntryDisconnect), QStringList());
    }

    void sorting()
    {
        Fixture f;
        f.enter(1, QStringLiteral("A"), QStringLiteral("0110000000000000"));
        f.enter(2, QStringLiteral("C"), QStringLiteral("0111000000100000"));
        f.enter(3, QStringLiteral("B"), QStringLiteral("0110001000000000"));
        // Role keys: A guest 5, C presenter 2, B host 1.
        f.view.sortBy(4);
        QCOMPARE(f.order(), QStringList({"B", "C", "A"}));
        // Sorting by the same column again turns the order round; a different column, as with the
        // names below, starts ascending.
        f.view.sortBy(4);
        QCOMPARE(f.view.sortOrder(), Qt::DescendingOrder);
        QCOMPARE(f.order(), QStringList({"A", "C", "B"}));
        f.view.sortBy(1);
        QCOMPARE(f.view.sortOrder(), Qt::AscendingOrder);
        QCOMPARE(f.order(), QStringList({"A", "B", "C"}));
        // With sorting off the menu must not offer it either, so the whole group of entries
        // disappears.
        f.view.enableSorting(false);
        CParticipant *a = nullptr;
        f.roster.findParticipantByName(QStringLiteral("A"), &a);
        std::unique_ptr<QMenu> menu(f.view.buildMenu(a, nullptr));
        QVERIFY(!menuText(menu.get()).contains(QStringLiteral("Sort by")));
    }

    // Roles and voice states show their pictures in the list, and every menu entry its own.
    void rolesAndMenuEntriesShowPictures()
    {
        // Role pictures are shown to the maker's staff with role information switched on.
        Kr::setSetting(QStringLiteral("debug_role"), true);
        Fixture f;
        // The setting is on just while the fixture is built and goes back at once, so that it does
        // not carry over into other tests.
        Kr::setSetting(QStringLiteral("debug_role"), false);
        CAccountInfo staff;
        staff.ge = true;
        f.dock.SlotXpsAccountInfo(staff);
        f.meeting.moderator = true;
        // Hosts, moderators, presenters, controllers, raised hands, open and muted voices.
        //                                     0123456789012345
        const QStringList states{QStringLiteral("1010101000000000"), QStringLiteral("0011101000100000"),
                                 QStringLiteral("0000110000000010"), QStringLiteral("0011001001100000"),
                                 QStringLiteral("1010000100000000"), QStringLiteral("1000000000000000"),
                                 QStringLiteral("0000000000000001")};
        QList<CParticipant *> people;
        for (int i = 0; i < states.size(); ++i)
            people << f.enter(i + 1, QStringLiteral("P%1").arg(i + 1), states[i]);
        QSet<QString> pictures;
        for (CParticipant *p : people) {
            const int row = f.dock.rowOf(p);
            // The blank picture stands for having nothing to show, so it is left out of the pixel
            // check and of the count.
            const bool roleShown = p->roleIcon() != QLatin1String(":/Images/Resources/blank.png");
            const bool voiceShown = p->voiceIcon() != QLatin1String(":/Images/Resources/blank.png");
            if (roleShown)
                pictures << p->roleIcon();
            if (voiceShown)
                pictures << p->voiceIcon();
            // Looks at what the model hands to the view, not at the file name: a path that is set
            // but leads to no picture fails here.
            if (roleShown)
                QVERIFY2(showsPicture(f.dock.model()->index(row, 1).data(Qt::DecorationRole).value<QIcon>(), 16), qPrintable(p->roleIcon()));
            if (voiceShown)
                QVERIFY2(showsPicture(f.dock.model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>(), 16), qPrintable(p->voiceIcon()));
            std::unique_ptr<QMenu> menu(f.view.buildMenu(p, nullptr));
            for (QAction *a : menu->actions()) {
                if (!a->isSeparator() && !a->icon().isNull())
                    QVERIFY2(showsPicture(a->icon(), 16), qPrintable(a->text()));
            }
        }
        // The checks above are skipped for blank pictures and would all pass if nobody had one.
        // Asking for six different pictures makes sure that something was really looked at.
        QVERIFY2(pictures.size() >= 6, qPrintable(pictures.values().join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(TestParticipantListView)
#include "tst_participantlistview.moc"
