// The window manager's menus and the presentation capture: the rooms menu dials the code it
// carries (with or without voice), asks before leaving a call, opens at the asking item; capture
// folders keep only a file name's characters and never leave the captures folder; captures never
// overwrite each other.

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QMenu>

#include <memory>

#include "../fakescene.h"
#include "qmlui/data/krsessionlist.h"
#include "qmlui/scene/krwindowmanager.h"
#include "scenehelpers.h"

namespace {

// Checks the window manager's menus, named operations and capture files against a FakeHost, mostly
// by comparing the host's call log with an expected list. menuTexts() and actionNamed() turn menus
// into plain text and find entries in them, so no menu has to be on screen. init() sets up the
// host, a list of two rooms and a menu runner that notes where a menu would open; cleanup() takes
// them down in reverse. Tests usually empty the log with take() just before the step they check,
// so calls made during setup don't count.
QStringList menuTexts(QMenu *menu)
{
    QStringList out;
    // A submenu becomes one string: its text, " >" and its own entries joined by "|". A nested
    // choice can so be compared in a flat list.
    for (QAction *a : menu->actions()) {
        // Separators are tested first and written as "--", since their text is normally empty and
        // their place in the menu would be hard to read in a failed comparison.
        if (a->isSeparator())
            out << QStringLiteral("--");
        else if (a->menu())
            out << a->text() + QStringLiteral(" >") + menuTexts(a->menu()).join(QLatin1Char('|'));
        else
            out << a->text();
    }
    return out;
}

// Searches depth first for an exact text and returns the first match; an entry's own text is tried
// before its submenu's entries. "Team (Q3) (12345678 - With VoIP)" is thus found inside the
// submenu of "Team (Q3) (12345678)". The result is null when nothing matches, so a caller that
// uses it unchecked relies on the entry being there.
QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions()) {
        if (a->text() == text)
            return a;
        if (a->menu()) {
            if (QAction *inner = actionNamed(a->menu(), text))
                return inner;
        }
    }
    return nullptr;
}

} // namespace

// The host holds a plain pointer to the room list and the scene holds a runner that refers to this
// object, so what init() connects has to be undone in cleanup() before the objects go.
class TestWindowManagerMenus : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeHost> m_main;
    // Declared after the host, so it is destroyed first even without cleanup().
    std::unique_ptr<KrSessionList> m_rooms;
    // One point for each menu the manager asked to show; its size tells how often that happened.
    QList<QPoint> m_menuPoints;

private slots:
    // The list is created, initialised and given to the host before the rooms are announced,
    // because a signal doesn't reach an object that starts listening later.
    void init()
    {
        registerSceneTypes();
        m_main = std::make_unique<FakeHost>();
        m_rooms = std::make_unique<KrSessionList>(KR::KrScene::instance());
        m_rooms->init();
        m_main->rooms = m_rooms.get();
        // Two rooms, the first with voice; a room name with parentheses of its own.
        emit m_main->table.SignalSessionAdded("Team (Q3)", "12345678", 1, false, 0, true, true);
        emit m_main->table.SignalSessionAdded("Plain", "87654321", 2, false, 0, false, false);
        m_menuPoints.clear();
        // Replaces the real opening of a menu, which would wait for a click and block the test.
        // The null result stands for a menu closed without a choice.
        KrScene::instance()->setMenuRunner([this](QMenu *, const QPoint &at) {
            m_menuPoints << at;
            return nullptr;
        });
    }
    // The runner goes first because it captures this object and the scene would otherwise keep it
    // between tests. The list goes before the host it was handed to.
    void cleanup()
    {
        KrScene::instance()->setMenuRunner(nullptr);
        m_rooms.reset();
        m_main.reset();
    }

    // The option adds a submenu only to the room that was announced with voice; "Plain" stays a
    // simple entry in both rows.
    void roomsMenuOffersVoiceChoiceOnlyWithTheOption_data()
    {
        QTest::addColumn<bool>("noVoipOption");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("plain") << false
                               << QStringList{"Join another meeting...", "Play a Recording...", "Recordings",
                                              "How-to Videos", "--", "Team (Q3) (12345678)", "Plain (87654321)"};
        QTest::newRow("optJoinNoVoip")
            << true
            << QStringList{"Join another meeting...", "Play a Recording...", "Recordings", "How-to Videos", "--",
                           "Team (Q3) (12345678) >Team (Q3) (12345678 - With VoIP)|Team (Q3) (12345678 - Without VoIP)",
                           "Plain (87654321)"};
    }
    // The option is set before the menu is asked for, so the entries are built with it. Any object
    // will do as the asking item here: the single recorded point shows that the menu was opened
    // once.
    void roomsMenuOffersVoiceChoiceOnlyWithTheOption()
    {
        QFETCH(bool, noVoipOption);
        QFETCH(QStringList, texts);
        m_main->xps.accountRecord.optJoinNoVoip = noVoipOption;
        KrWindowManager wm(KR::KrScene::instance());
        QObject item;
        wm.showJoinRoomsMenu(&item);
        QCOMPARE(menuTexts(wm.roomsMenu()), texts);
        QCOMPARE(m_menuPoints.size(), 1);
    }

    // A log entry holds the code and three flags, and the choice without voice changes the first
    // flag from 1 to 0. "Team (Q3)" makes sure the code comes from the last pair of parentheses:
    // reading the first would dial Q3. The " - With VoIP" ending must not become part of the code.
    void roomsMenuDialsTheCarriedCode_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("dialled");
        QTest::newRow("with voice") << "Team (Q3) (12345678 - With VoIP)" << "dial:12345678:111";
        QTest::newRow("without voice") << "Team (Q3) (12345678 - Without VoIP)" << "dial:12345678:011";
        QTest::newRow("plain entry") << "Plain (87654321)" << "dial:87654321:111";
    }
    void roomsMenuDialsTheCarriedCode()
    {
        QFETCH(QString, entry);
        QFETCH(QString, dialled);
        m_main->xps.accountRecord.optJoinNoVoip = true;
        KrWindowManager wm(KR::KrScene::instance());
        wm.showJoinRoomsMenu(nullptr); // built, not shown
        QVERIFY(m_menuPoints.isEmpty());
        QAction *action = actionNamed(wm.roomsMenu(), entry);
        QVERIFY(action);
        // Empties the log, so that the comparison below sees what the chosen entry did and nothing
        // from building the menu.
        m_main->log.take();
        // The slot is called directly with the action, since the runner never reports a choice.
        wm.SlotRoomsMenuActionTriggered(action);
        QCOMPARE(m_main->log.take(), QStringList{dialled});
        // The fixed entries dial nothing here.
        wm.SlotRoomsMenuActionTriggered(actionNamed(wm.roomsMenu(), "Join another meeting..."));
        QVERIFY(!m_main->log.take().contains(dialled));
    }

    // The two fixed entries open their windows and dial nothing.
    void roomsMenuFixedEntriesOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("opened");
        QTest::newRow("join another meeting") << "Join another meeting..." << "showJoinMeeting";
        QTest::newRow("play a recording") << "Play a Recording..." << "playRecording";
    }
    // Entries are found by their visible text, so a renamed entry fails at the null check and not
    // inside the slot.
    void roomsMenuFixedEntriesOpenTheirWindows()
    {
        QFETCH(QString, entry);
        QFETCH(QString, opened);
        KrWindowManager wm(KR::KrScene::instance());
        wm.showJoinRoomsMenu(nullptr);
        m_main->log.take();
        QAction *action = actionNamed(wm.roomsMenu(), entry);
        QVERIFY(action);
        action->trigger();
        // Both ways in are used, the action's own trigger and the menu's slot, and a single logged
        // call must come of the two; a second would mean that the window is opened twice.
        wm.SlotRoomsMenuActionTriggered(action);
        QCOMPARE(m_main->log.take(), QStringList{opened});
    }

    // The scene's buttons reach the main window's dialogs and tools through these operations,
    // called by name as the scene calls them.
    void operationsOpenTheMainWindowsTools_data()
    {
        // In "annotation:1:0" the first digit is the requested visibility and the second tells the
        // ordinary operation (1) from the mini tool bar's (0). Rows without arguments expect the
        // same as true, which pins the default value.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("opened");
        QTest::newRow("preferences") << "showPreferencesDialog" << QVariantList() << "preferences";
        QTest::newRow("support") << "showSupportDialog" << QVariantList() << "support";
        QTest::newRow("file manager") << "showFileManager" << QVariantList() << "files";
        QTest::newRow("call information") << "showInfoDialog" << QVariantList() << "callInfo";
        QTest::newRow("audio tuning") << "showAudioTuningWizardDialog" << QVariantList() << "showTuner";
        QTest::newRow("audio tuning hidden") << "hideAudioTuningWizardDialog" << QVariantList() << "hideTuner";
        QTest::newRow("annotation shown") << "showAnnotationToolBar" << QVariantList{true} << "annotation:1:1";
        QTest::newRow("annotation hidden") << "showAnnotationToolBar" << QVariantList{false} << "annotation:0:1";
        QTest::newRow("annotation, no argument") << "showAnnotationToolBar" << QVariantList() << "annotation:1:1";
        QTest::newRow("annotation from the mini tool bar")
            << "showAnnotationToolBarFromMiniToolBar" << QVariantList{true} << "annotation:1:0";
        QTest::newRow("annotation from the mini tool bar, no argument")
            << "showAnnotationToolBarFromMiniToolBar" << QVariantList() << "annotation:1:0";
        QTest::newRow("annotation slot") << "SlotShowAnnotationToolBar" << QVariantList() << "annotation:1:1";
        QTest::newRow("speakerphone") << "toggleSpeakerPhoneButton" << QVariantList() << "toggleSpeakerPhone";
    }
    // Calling through the meta-object proves that the operations can be reached by name, which an
    // ordinary C++ call would not show.
    void operationsOpenTheMainWindowsTools()
    {
        QFETCH(QString, operation);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, opened);
        KrWindowManager wm(KR::KrScene::instance());
        m_main->log.take();
        // Kept in a variable so that the pointer from constData() stays valid during the call.
        const QByteArray name = operation.toLatin1();
        // The argument count is part of the lookup: without an argument, the version using the
        // default has to be found. invokeMethod() returns false when no method fits, so a renamed
        // operation or changed signature fails at the check below.
        const bool called = arguments.isEmpty()
            ? QMetaObject::invokeMethod(&wm, name.constData())
            : QMetaObject::invokeMethod(&wm, name.constData(), Q_ARG(bool, arguments.first().toBool()));
        QVERIFY(called);
        QCOMPARE(m_main->log.take(), QStringList{opened});
    }

    // The audio tuning wizard's close (announced through the scene) hides it and brings the
    // windows back.
    void closedTunerIsHidden()
    {
        KrWindowManager wm(KR::KrScene::instance());
        m_main->log.take();
        emit KrScene::instance()->SignalAudioTunerClosed();
        // Looks for the one call instead of comparing the whole log, because bringing the windows
        // back may log calls of its own.
        QVERIFY(m_main->log.take().contains(QStringLiteral("hideTuner")));
    }

    // The speakerphone's picture and whether it is offered are properties with change signals; a
    // saved change announces the offer only when it changed.
    void speakerPhoneProperties()
    {
        // Set before the manager is built, so that "not offered" is its starting state and the
        // first saved change brings no news.
        m_main->speakerPhoneOffered = false;
        KrWindowManager wm(KR::KrScene::instance());
        QSignalSpy icon(&wm, &KrWindowManager::speakerPhoneIconChanged);
        QSignalSpy offered(&wm, &KrWindowManager::isSpeakerPhoneConfiguredAndVoipEnabledChanged);
        QCOMPARE(wm.property("currentSpeakerPhoneIcon").toString(), QString());
        wm.SlotSpeakerPhoneToggled(QStringLiteral(":/Images/Resources/telephone.png"));
        QCOMPARE(icon.count(), 1);
        QCOMPARE(wm.property("currentSpeakerPhoneIcon").toString(), QStringLiteral(":/Images/Resources/telephone.png"));

        QCOMPARE(wm.property("isSpeakerPhoneConfiguredAndVoipEnabled").toBool(), false);
        wm.SlotSetupChanged();
        QCOMPARE(offered.count(), 0);
        m_main->speakerPhoneOffered = true;
        wm.SlotSetupChanged();
        // Two saved changes in a row with the same answer must count as one announcement.
        wm.SlotSetupChanged();
        QCOMPARE(offered.count(), 1);
        QCOMPARE(wm.property("isSpeakerPhoneConfiguredAndVoipEnabled").toBool(), true);
        m_main->speakerPhoneOffered = false;
        // Withdrawing the offer is a change as well, so the count goes from 1 to 2.
        wm.SlotSetupChanged();
        QCOMPARE(offered.count(), 2);
    }

    // The preferences dialog shown or hidden: a signed-in user gets the main window back (the login
    // window closes), anybody else the login window alone.
    void preferencesVisibilityDecidesTheWindows_data()
    {
        // The order of the calls matters too, since the lists are compared whole: for a signed-in
        // user the login is closed and then hidden, otherwise showing it is the one call.
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("mainShown");
        QTest::newRow("signed in") << true << QStringList{"closeLogin", "hideLogin"} << true;
        QTest::newRow("not signed in") << false << QStringList{"showLogin"} << false;
    }
    void preferencesVisibilityDecidesTheWindows()
    {
        QFETCH(bool, signedIn);
        QFETCH(QStringList, calls);
        QFETCH(bool, mainShown);
        m_main->xps.accountRecord.validated = signedIn;
        m_main->showMain = signedIn;
        KrWindowManager wm(KR::KrScene::instance());
        QSignalSpy changed(&wm, &KrWindowManager::preferencesDialogVisibleChanged);
        // The window starts in the opposite state to the expected one, so a slot that did nothing
        // would fail in both rows.
        m_main->widget.setVisible(!mainShown);
        m_main->log.take();
        wm.SlotPreferencesDialogVisibilityChanged();
        QCOMPARE(m_main->log.take(), calls);
        QCOMPARE(m_main->widget.isVisible(), mainShown);
        QCOMPARE(changed.count(), 1);
        m_main->preferencesVisible = true;
        // The property follows the host's current state: it reads true right after the host's flag
        // changes, without another call to the slot.
        QVERIFY(wm.property("isPreferencesDialogVisible").toBool());
        m_main->widget.hide();
    }

    // With "Yes" the call is hung up before the new room is dialled. With "No" nothing is hung up
    // or dialled, but the login inputs are enabled again so the user isn't left with locked
    // fields.
    void dialingFromACallAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("yes") << "Yes"
                             << QStringList{"ask:Disconnect and dial the selected room?", "hangUp:-1:0",
                                            "dial:87654321:111"};
        QTest::newRow("no") << "No"
                            << QStringList{"ask:Disconnect and dial the selected room?", "enableLoginInputs"};
    }
    void dialingFromACallAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, calls);
        m_main->meetingSession.setInCall(true);
        // The answer has to be waiting before the slot runs, because the question is asked and
        // answered inside it.
        m_main->seam.answers << answer;
        KrWindowManager wm(KR::KrScene::instance());
        wm.showJoinRoomsMenu(nullptr);
        m_main->log.take();
        wm.SlotRoomsMenuActionTriggered(actionNamed(wm.roomsMenu(), "Plain (87654321)"));
        QCOMPARE(m_main->log.take(), calls);
    }

    // The room menus' meetings entries: the wizards and the session dialog are the main window's,
    // the lists show in the scene's library panel. Hosting and editing are a host account's;
    // editing needs a chosen meeting the account may edit.
    void meetingsEntriesOpenTheirWindows_data()
    {
        // The guest row also says that the meeting can be edited, which shows that the kind of
        // account alone hides "Edit Meeting...".
        QTest::addColumn<bool>("hostAccount");
        QTest::addColumn<bool>("canEdit");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("host, meeting chosen") << true << true
                                              << QStringList{"Add Room", "Join a Meeting", "--", "Host a Meeting...",
                                                             "Edit Meeting...", "Invite Others...", "My Meetings"};
        QTest::newRow("guest account") << false << true
                                       << QStringList{"Add Room", "Join a Meeting", "--", "Invite Others...", "My Meetings"};
    }
    // First compares the visible entries, then triggers them and checks two separate ways out:
    // dialogs arrive in the host's log, lists arrive as libraryPanelRequested signals.
    void meetingsEntriesOpenTheirWindows()
    {
        QFETCH(bool, hostAccount);
        QFETCH(bool, canEdit);
        QFETCH(QStringList, shown);
        m_main->xps.accountRecord.isHost = hostAccount;
        m_main->canEditMeeting = canEdit;
        KrWindowManager wm(KR::KrScene::instance());
        QObject item;
        wm.showRoomActionsContextMenu(0, 0, &item);
        QStringList visible;
        // Hidden entries stay in the menu's action list, so visibility is checked here;
        // menuTexts() would list them too.
        for (QAction *a : wm.roomActionsMenu()->actions())
            if (a->isVisible())
                visible << (a->isSeparator() ? QStringLiteral("--") : a->text());
        QCOMPARE(visible, shown);
        QSignalSpy library(&wm, &KrWindowManager::libraryPanelRequested);
        m_main->log.take();
        // Leaves out the separator and the two entries that this test makes no claim about. The
        // rest run in menu order, which fixes the order of the logged calls.
        for (const QString &entry : shown)
            if (entry != QLatin1String("--") && entry != QLatin1String("Add Room") && entry != QLatin1String("Join a Meeting"))
                actionNamed(wm.roomActionsMenu(), entry)->trigger();
        wm.showJoinRoomsMenu(nullptr);
        actionNamed(wm.roomsMenu(), "Recordings")->trigger();
        actionNamed(wm.roomsMenu(), "How-to Videos")->trigger();
        // Keeps just the dialogs' calls. Hosting, editing and inviting log 0, 1 and 2 in that
        // order; a guest has only the invitation, so 2 stands alone.
        QStringList opened = m_main->log.take().filter(QStringLiteral("meetingsWindow:"));
        const QStringList expected = hostAccount ? QStringList{"meetingsWindow:0", "meetingsWindow:1", "meetingsWindow:2"}
                                                 : QStringList{"meetingsWindow:2"};
        QCOMPARE(opened, expected);
        QStringList lists;
        // The signal's first argument names the list to show. "meetings" comes from the room
        // actions menu, the other two from the rooms menu.
        for (const QList<QVariant> &args : qAsConst(library))
            lists << args.at(0).toString();
        QCOMPARE(lists, (QStringList{"meetings", "recordings", "videos"}));
        // The rooms menu's own entries dial nothing.
        wm.SlotRoomsMenuActionTriggered(actionNamed(wm.roomsMenu(), "Recordings"));
        QVERIFY(m_main->log.take().filter(QStringLiteral("dial:")).isEmpty());
    }
    // A host sees the entry in both cases, but it is disabled until a meeting can be edited; for a
    // guest it is hidden. The state is worked out on each showing, so the menu is opened again
    // after the host's answer changes, and the action is looked up anew in case the menu was
    // rebuilt.
    void editingWaitsForAChosenMeeting()
    {
        m_main->xps.accountRecord.isHost = true;
        KrWindowManager wm(KR::KrScene::instance());
        QObject item;
        wm.showRoomActionsContextMenu(0, 0, &item);
        QVERIFY(!actionNamed(wm.roomActionsMenu(), "Edit Meeting...")->isEnabled());
        m_main->canEditMeeting = true;
        wm.showRoomActionsContextMenu(0, 0, &item);
        QVERIFY(actionNamed(wm.roomActionsMenu(), "Edit Meeting...")->isEnabled());
    }

    void menusOpenAtTheAskingItem()
    {
        // A position away from the origin makes a forgotten left() or top() show up in the result.
        m_main->widget.move(100, 50);
        KrWindowManager wm(KR::KrScene::instance());
        QQuickItem item;
        item.setPosition(QPointF(40.4, 12.6));
        wm.showRoomActionsContextMenu(0, 0, &item);
        wm.showJoinRoomsMenu(&item);
        wm.showRoomActionsContextMenu(0, 0, nullptr); // no item: not shown
        // The item's position is rounded, 40.4 to 40 and 12.6 to 13, then moved by the window's
        // position and by 23 and 55. The menu should so open at left() + 63 and top() + 68.
        const QPoint expected(40 + wm.left() + 23, 13 + wm.top() + 55);
        // Three calls but two points: the one without an item must not open anything.
        QCOMPARE(m_menuPoints, (QList<QPoint>{expected, expected}));
    }

    // Forbidden characters are dropped, not replaced: the row with nine of them keeps its ten
    // letters, and "a\nb\tc" becomes "abc". "../../etc" loses its slashes and remains as the
    // single name "....etc". Without a pin the title is ignored and the folder is "Captures".
    void captureFolderNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("folder");
        QTest::newRow("title and pin") << "Weekly Review" << "4711" << "Weekly Review (4711)";
        QTest::newRow("parentheses stay") << "AB test" << "123" << "AB test (123)";
        QTest::newRow("no pin") << "Weekly Review" << "" << "Captures";
        QTest::newRow("forbidden characters") << "a<b>c:d\"e/f\\g|h?i*j" << "1" << "abcdefghij (1)";
        QTest::newRow("climbing out") << "../../etc" << "1" << "....etc (1)";
        QTest::newRow("control characters") << "a\nb\tc" << "2" << "abc (2)";
    }
    void captureFolderNames()
    {
        QFETCH(QString, title);
        QFETCH(QString, pin);
        QFETCH(QString, folder);
        const QString path = KrWindowManager::captureFolder(QStringLiteral("/docs/tq5"), title, pin);
        QCOMPARE(path, QStringLiteral("/docs/tq5/") + folder);
        // The folder must lie directly in the captures folder. A slash left in the name would make
        // its parent some other folder, even if the text compared above looked plausible.
        QCOMPARE(QFileInfo(path).absolutePath(), QStringLiteral("/docs/tq5"));
    }

    void capturesNeverOverwrite()
    {
        QTemporaryDir dir;
        QCOMPARE(QFileInfo(KrWindowManager::freeCaptureFile(dir.path())).fileName(), QStringLiteral("capture.png"));
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement. An existing name is enough to count as taken, whatever the file holds.
        QFile(dir.filePath("capture.png")).open(QIODevice::WriteOnly);
        QCOMPARE(QFileInfo(KrWindowManager::freeCaptureFile(dir.path())).fileName(), QStringLiteral("capture1.png"));
        QFile(dir.filePath("capture1.png")).open(QIODevice::WriteOnly);
        // With the plain name and number 1 taken, the next free number is used.
        QCOMPARE(QFileInfo(KrWindowManager::freeCaptureFile(dir.path())).fileName(), QStringLiteral("capture2.png"));
    }

    void captureSavesTheAreaIntoTheMeetingFolder()
    {
        QTemporaryDir docs;
        // Redirected before any path is asked for, so the captures land in the temporary folder
        // and not among the user's own documents.
        qputenv("HOME", docs.path().toUtf8());
        qputenv("XDG_DOCUMENTS_DIR", docs.path().toUtf8());
        KrWidgetHost host;
        QVERIFY(loadScene(&host, QStringLiteral("qrc:/test/capturescene.qml"), QSize(400, 300)));
        // The manager looks for the presentation in the host's scene root, so the document has to
        // be loaded before this is set.
        m_main->sceneRoot = host.rootObject();
        m_main->sharing.session.title = QStringLiteral("AB test");
        m_main->sharing.session.pin = QStringLiteral("123");
        KrWindowManager wm(KR::KrScene::instance());
        wm.captureAndSavePresentation();
        // The second capture finds capture.png taken and has to go to capture1.png, with a message
        // of its own.
        wm.captureAndSavePresentation();
        // Asked from Qt after the redirection instead of being built from the temporary path, so
        // the test needn't know which subfolder the platform uses.
        const QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString folder = base + QStringLiteral("/tq5/AB test (123)");
        QImage first(folder + QStringLiteral("/capture.png"));
        QVERIFY(!first.isNull());
        QVERIFY(QFile::exists(folder + QStringLiteral("/capture1.png")));
        // The scene is 400 by 300, so an image of 200 by 100 shows that just the area was saved;
        // pixel (100, 50) is its middle.
        QCOMPARE(first.size(), QSize(200, 100));
        QCOMPARE(first.pixelColor(100, 50), QColor(Qt::red)); // the area, not what lies around it
        const QStringList asked = m_main->log.take().filter(QStringLiteral("ask:"));
        QCOMPARE(asked.size(), 2);
        // The message must name the full path of the file actually written, so the user can find
        // it.
        QVERIFY(asked.first().contains(QStringLiteral("has been saved to ") + folder + QStringLiteral("/capture.png")));
    }
};

QTEST_MAIN(TestWindowManagerMenus)
#include "tst_windowmanagermenus.moc"
