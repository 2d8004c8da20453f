// The room list and the room information box: what a load of the room model selects, the page's
// request to keep the list closed, clicks on rooms in and out of a meeting, the recent entry's
// title for playbacks, and room creation.

#include <QtQml/QQmlExpression>

#include "qmlui/data/krsessionlist.h"
#include "qmlui/data/krtranslator.h"

#include <QtCore/QTranslator>
#include "qmltesthelpers.h"
#include "scenefakes.h"

namespace {

// The scene around the list: configuration, room page and account element as the main scene
// names them, each recording what it is asked into the root's log.
const QByteArray scene = R"qml(
import QtQuick 2.15
import Kr.Dialogs 1.0
import Kr.Panels 1.0
Item {
    id: mainRect
    width: 800; height: 600
    property var log: []
    property int selected: 0
    function showPresentationRect(show) { log.push("showPresentationRect(" + show + ")") }
    function activateTab(tab) { log.push("activateTab(" + tab + ")") }
    // The scene's room page, as the main scene's own function loads it.
    function loadRoomPage(code, afterValidate) { log.push("load(" + code + ")") }
    function blankRoomPage() { log.push("blank()") }
    QtObject {
        id: config
        property string recentRoomName: ""
        property string recentRoomNumber: ""
        property bool isCustomNumberSelected: false
        property int indexLastSessionOnStartup: 0
        property int highlightSpeed: -1
        property color frameColor: "#cccccc"
        property color innerColor: "white"
        property color highlightColor1: "#99ccff"
        property color highlightColor2: "#6699cc"
        property color infoBorderColor: "#999999"
        property color infoLightColor: "white"
        property color infoShadeColor: "#cccccc"
        function addDialedNumber(n) { mainRect.log.push("addDialedNumber(" + n + ")") }
    }
    QtObject { id: accountDialog; property bool isValidated: false }
    QtObject { id: btnJoinSelectedSession; objectName: "join"; property bool isEnabled: true }
    QtObject { id: btnJoinOtherMeeting; objectName: "joinOther"; property bool isEnabled: true }
    InfoPanel { id: sessionInfoBox; objectName: "sessionInfoBox" }
    SessionListDialog {
        id: sessionDialog
        objectName: "sessionDialog"
        anchors.fill: parent
        onItemSelected: mainRect.selected++
        onJoinRoom: mainRect.log.push("joinRoom(" + joinClickedAccessCode + ")")
        onLeaveRoom: mainRect.log.push("leaveRoom()")
    }
}
)qml";

} // namespace

// Drives the room list dialog and the information box inside a small QML scene, with a real room
// model and fake session options and window manager behind them. Before each test init() builds
// these afresh and loads the scene; cleanup() destroys the view and fails the test if QML gave
// warnings. A test sets the scene's config, fills the model with addRooms() and announces it with
// SlotListLoaded(), in that order where the load depends on them. Results are read from item
// properties and from two logs: the root item's, filled by the scene's own functions and handlers,
// and m_log, filled by the fakes.
class TestRoomList : public QObject
{
    Q_OBJECT

    CallLog m_log;
    // The view's QML context keeps plain pointers to the model and the two fakes, so the view has
    // to die first. Members are destroyed in reverse order, which makes the order of these four
    // declarations matter.
    QScopedPointer<KR::KrSessionList> m_model;
    QScopedPointer<FakeSessionOptions> m_session;
    QScopedPointer<FakeWindowManager> m_wm;
    QScopedPointer<QmlTestView> m_view;
    // Belongs to the loaded scene, not to this class: it dangles once cleanup() has destroyed the
    // view, until the next init() sets it.
    QQuickItem *m_dialog = nullptr;

    // Entries come in the order of the calls. Tests compare the whole list where the order or the
    // absence of other calls matters, and use contains() where other entries may stand beside the
    // expected one.
    QStringList sceneLog() { return m_view->rootObject()->property("log").toStringList(); }
    void clearSceneLog() { m_view->rootObject()->setProperty("log", QVariant::fromValue(QVariantList())); }
    QQuickItem *row(int index)
    {
        QQuickItem *item = nullptr;
        // Stays null when the list has no item for that index; a view creates items only for the
        // rows it needs.
        QMetaObject::invokeMethod(m_view->item("roomList"), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item),
                                  Q_ARG(int, index));
        return item;
    }
    void clickRow(int index)
    {
        QQuickItem *r = row(index);
        // A failing QVERIFY returns from this helper only. The calling test runs on, though it is
        // already recorded as failed.
        QVERIFY(r);
        // The click takes window coordinates, hence the mapping from a point 60 pixels into the
        // row at half its height.
        QTest::mouseClick(m_view.data(), Qt::LeftButton, {}, r->mapToScene(QPointF(60, r->height() / 2)).toPoint());
    }
    // Appends up to three rooms; a larger count would run past the code list. Row 0 is "Room 1"
    // with 1111111, row 2 is "Room 3" with 3333333. The fake's row count is kept equal to the
    // model's. It doesn't report the list as loaded: a test that wants a selection calls
    // SlotListLoaded() afterwards.
    void addRooms(int count)
    {
        const QStringList codes{QStringLiteral("1111111"), QStringLiteral("2222222"), QStringLiteral("3333333")};
        for (int i = 0; i < count; ++i)
            m_model->SlotSessionAdded(QStringLiteral("Room %1").arg(i + 1), codes.at(i), i, false, 1, true, false);
        m_session->rows = count;
    }
    QString state() const { return m_dialog->property("state").toString(); }
    // Runs a statement in the scene's own context (where its ids are).
    void evaluate(const QString &statement)
    {
        // The config and account objects have an id but no objectName, so an expression in the
        // root's context is how the tests reach them. The result is dropped; a test that needs a
        // value evaluates its own expression.
        QQmlExpression(qmlContext(m_view->rootObject()), m_view->rootObject(), statement).evaluate();
    }

private slots:
    void initTestCase() { QmlTest::installWarningCollector(); }

    void init()
    {
        // Empties both collectors, so that what an earlier test left behind is not counted against
        // this one.
        QmlTest::takeWarnings();
        m_log.take();
        // Replacing the model and the fakes is possible here because cleanup() has already
        // destroyed the view that pointed to them.
        m_model.reset(new KR::KrSessionList);
        m_session.reset(new FakeSessionOptions(&m_log));
        m_wm.reset(new FakeWindowManager(&m_log));
        m_view.reset(new QmlTestView(m_wm.data()));
        // The context properties have to be in place before load(): bindings look the names up
        // while the scene is created, and an unknown name would raise a warning that fails the
        // test in cleanup().
        m_view->rootContext()->setContextProperty(QStringLiteral("KrSessionListModel"), m_model.data());
        m_view->rootContext()->setContextProperty(QStringLiteral("sessionOptions"), m_session.data());
        // Null still defines the name for the bindings. The language tests put a real translator
        // here and set it back to null at their end.
        m_view->rootContext()->setContextProperty(QStringLiteral("translator"), nullptr);
        QVERIFY(m_view->load(scene, QSize(800, 600)));
        m_dialog = m_view->item("sessionDialog");
        QVERIFY(m_dialog);
        QCOMPARE(state(), QStringLiteral("opened")); // it opens when created
    }
    void cleanup()
    {
        // Destroyed before the warnings are checked, so that warnings raised during teardown count
        // as well.
        m_view.reset();
        QVERIFY2(QmlTest::warnings().isEmpty(), qPrintable(QmlTest::takeWarnings().join('\n')));
    }

    void loadWithoutRoomsSelectsNone_data()
    {
        QTest::addColumn<bool>("roomsButtonUsed");
        QTest::newRow("first load") << false;
        QTest::newRow("rooms button used since") << true;
    }
    // A load that brings no rooms selects the code "none" and has the room page load it. It also
    // closes the list, unless setShow() was called before the load: then the list stays open.
    void loadWithoutRoomsSelectsNone()
    {
        QFETCH(bool, roomsButtonUsed);
        if (roomsButtonUsed)
            QMetaObject::invokeMethod(m_dialog, "setShow");
        m_model->SlotListLoaded();
        QCOMPARE(m_model->getCurrentAccessCode(), QStringLiteral("none"));
        QVERIFY(sceneLog().contains(QStringLiteral("load(none)")));
        QCOMPARE(state(), roomsButtonUsed ? QStringLiteral("opened") : QStringLiteral("closed"));
        // In both cases a load without rooms doesn't use up the first load; the flag is still set
        // afterwards.
        QCOMPARE(m_dialog->property("firstLoad").toBool(), true);
    }

    void storedIndexBeyondTheRowsSelectsTheFirst_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("selected");
        // With three rooms the valid rows are 0 to 2: a stored 2 is kept, while 3 and 40 both fall
        // back to row 0.
        QTest::newRow("within") << 2 << 2;
        QTest::newRow("one past the end") << 3 << 0;
        QTest::newRow("far beyond") << 40 << 0;
    }
    void storedIndexBeyondTheRowsSelectsTheFirst()
    {
        QFETCH(int, stored);
        QFETCH(int, selected);
        addRooms(3);
        // Moves the index off every row first, so that an expected 0 can only come from the load.
        m_dialog->setProperty("currentIndex", -1);
        evaluate(QStringLiteral("config.indexLastSessionOnStartup = %1").arg(stored));
        m_model->SlotListLoaded();
        // Dialog, remembered row and model each hold an index of their own, and a load has to
        // leave all three equal. No recent room is set here, so the stored index decides.
        QCOMPARE(m_dialog->property("currentIndex").toInt(), selected);
        QCOMPARE(m_dialog->property("lastRoomSelectedIndex").toInt(), selected);
        QCOMPARE(m_model->getCurrentIndex(), selected);
    }

    // What a load highlights is the room the box shows and Join joins (the recent room): the recent
    // room's row, the recent entry for a room not in the list, and on the first sign-in (no recent
    // room yet) the stored row, which becomes the recent room.
    void loadHighlightsTheRecentRoom_data()
    {
        QTest::addColumn<QString>("recent");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("recentAfter");
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<bool>("recentEntry");
        QTest::newRow("first sign-in") << "" << 1 << 1 << "2222222" << "Room 2" << false;
        // The recent room wins over the stored row: 3333333 is found in row 2 although row 0 is
        // stored. Its name stays "Before" and is not replaced by the row's "Room 3". On the first
        // sign-in the stored row 1 supplies both number and name.
        QTest::newRow("recent room in the list") << "3333333" << 0 << 2 << "3333333" << "Before" << false;
        // An index of -1 means that no row is highlighted; the recent entry carries the highlight
        // instead.
        QTest::newRow("recent room not listed") << "9999999" << 0 << -1 << "9999999" << "Before" << true;
    }
    void loadHighlightsTheRecentRoom()
    {
        QFETCH(QString, recent);
        QFETCH(int, stored);
        QFETCH(int, selected);
        QFETCH(QString, recentAfter);
        QFETCH(QString, nameAfter);
        QFETCH(bool, recentEntry);
        addRooms(3);
        evaluate(QStringLiteral("config.indexLastSessionOnStartup = %1").arg(stored));
        evaluate(QStringLiteral("config.recentRoomNumber = \"%1\"").arg(recent));
        // "Before" is a name no row has, so finding it after the load shows that the load left the
        // name alone.
        evaluate(QStringLiteral("config.recentRoomName = \"%1\"").arg(recent.isEmpty() ? QString() : QStringLiteral("Before")));
        clearSceneLog();
        m_model->SlotListLoaded();
        QCOMPARE(m_dialog->property("currentIndex").toInt(), selected);
        QCOMPARE(m_dialog->property("recentHighlighted").toBool(), recentEntry);
        // Evaluated directly because evaluate() returns nothing.
        QCOMPARE(QQmlExpression(qmlContext(m_view->rootObject()), m_view->rootObject(), QStringLiteral("config.recentRoomNumber")).evaluate().toString(), recentAfter);
        QCOMPARE(QQmlExpression(qmlContext(m_view->rootObject()), m_view->rootObject(), QStringLiteral("config.recentRoomName")).evaluate().toString(), nameAfter);
        QVERIFY(sceneLog().contains(QStringLiteral("load(%1)").arg(recentAfter)));
    }

    // A load after a sign-in that left no room chosen selects the first room again, and a removed
    // room leaves none: each clears the room page first, and the load then shows the room chosen.
    void reselectingAfterACleanAndARemovedRoomClearTheRoomPage()
    {
        addRooms(3);
        m_dialog->setProperty("needClean", true);
        // Row 2 would be 3333333. The load below still has to pick row 0, which shows that
        // needClean overrides the stored index.
        evaluate(QStringLiteral("config.indexLastSessionOnStartup = 2"));
        clearSceneLog();
        m_model->SlotListLoaded();
        // Comparing the complete log fixes the order: blanking after the load would wipe the room
        // just shown.
        QCOMPARE(sceneLog(), (QStringList{QStringLiteral("blank()"), QStringLiteral("load(1111111)")}));
        QCOMPARE(m_dialog->property("currentIndex").toInt(), 0);
        // Cleared by the load, so that the next one doesn't blank the page again.
        QCOMPARE(m_dialog->property("needClean").toBool(), false);
        QVariant shown;
        QMetaObject::invokeMethod(m_view->item("sessionInfoBox"), "currentAccessCode", Q_RETURN_ARG(QVariant, shown));
        QCOMPARE(shown.toString(), QStringLiteral("1111111"));

        clearSceneLog();
        // After a removal the page is only blanked: nothing is loaded, no row stays current and
        // the box has no access code.
        QMetaObject::invokeMethod(m_dialog, "doRemoved");
        QCOMPARE(sceneLog(), QStringList{QStringLiteral("blank()")});
        QCOMPARE(m_dialog->property("currentIndex").toInt(), -1);
        // The variable still holds 1111111 from above, so a call that failed to return a value
        // would be noticed by the next comparison.
        QMetaObject::invokeMethod(m_view->item("sessionInfoBox"), "currentAccessCode", Q_RETURN_ARG(QVariant, shown));
        QCOMPARE(shown.toString(), QString());
    }

    // While the page's request stands, neither show() nor toggle() opens the list. Lifting it
    // opens nothing by itself, but the next toggle() works again.
    void pageRequestKeepsTheListClosedUntilLifted()
    {
        QMetaObject::invokeMethod(m_dialog, "setHidden");
        QCOMPARE(state(), QStringLiteral("closed"));
        QMetaObject::invokeMethod(m_dialog, "show");
        QCOMPARE(state(), QStringLiteral("closed"));
        QMetaObject::invokeMethod(m_dialog, "toggle");
        QCOMPARE(state(), QStringLiteral("closed"));
        QMetaObject::invokeMethod(m_dialog, "unsetHidden");
        QCOMPARE(state(), QStringLiteral("closed")); // lifting keeps the state
        QMetaObject::invokeMethod(m_dialog, "toggle");
        QCOMPARE(state(), QStringLiteral("opened"));
    }

    void clickingARoomSelectsItOnlyOutsideAMeeting()
    {
        addRooms(3);
        // With no recent room and a stored index of 0, the load selects row 0; the clicks below
        // therefore aim at row 2, a different one.
        m_model->SlotListLoaded();
        QCOMPARE(m_dialog->property("currentIndex").toInt(), 0);

        // In a meeting: the selection stays, the room page's overview shows; the scene leaves.
        m_session->inSession = true;
        clearSceneLog();
        clickRow(2);
        // The signal is emitted in a meeting too, which is how the scene learns of the click, even
        // though the current row doesn't change.
        QCOMPARE(m_view->rootObject()->property("selected").toInt(), 1);
        QCOMPARE(m_dialog->property("currentIndex").toInt(), 0);
        // The exact comparison also proves that no load() was logged: the room page is not
        // switched during a meeting.
        QCOMPARE(sceneLog(), (QStringList{QStringLiteral("showPresentationRect(false)"),
                                          QStringLiteral("activateTab(overview)")}));
        QCOMPARE(m_log.take(), QStringList{QStringLiteral("setNewRoom(false)")});
        QCOMPARE(state(), QStringLiteral("opened"));

        // Outside: the room becomes current and recent, its page loads and the list closes.
        m_session->inSession = false;
        clearSceneLog();
        clickRow(2);
        QCOMPARE(m_dialog->property("currentIndex").toInt(), 2);
        QCOMPARE(m_dialog->property("lastRoomSelectedIndex").toInt(), 2);
        // Only the first entry is fixed: the page's load has to come before whatever else the
        // click logs.
        QCOMPARE(sceneLog().first(), QStringLiteral("load(3333333)"));
        QCOMPARE(state(), QStringLiteral("closed"));
        QVariant shown;
        QMetaObject::invokeMethod(m_view->item("sessionInfoBox"), "currentAccessCode", Q_RETURN_ARG(QVariant, shown));
        QCOMPARE(shown.toString(), QStringLiteral("3333333"));
    }

    void joinButtonJoinsOrLeavesTheRoom()
    {
        addRooms(3);
        m_model->SlotListLoaded();
        m_session->limited = true; // a limited moderator counts as a moderator here
        // Makes row 1 the room of the running meeting, so its button leaves while the button of
        // row 0 joins.
        m_dialog->setProperty("currentConnectedRoomAccessCode", QStringLiteral("2222222"));
        QObject *join = m_view->rootObject()->findChild<QObject *>(QStringLiteral("join"));

        // Another room's button joins it; the top bar's join buttons wait.
        clearSceneLog();
        QMetaObject::invokeMethod(m_dialog, "setJoinButtonVisible", Q_ARG(QVariant, 0), Q_ARG(QVariant, true));
        QQuickItem *first = row(0)->findChild<QQuickItem *>(QStringLiteral("joinButton"));
        // Waits, since the button need not be visible as soon as the call returns.
        QTRY_VERIFY(first->isVisible());
        QTest::mouseClick(m_view.data(), Qt::LeftButton, {}, first->mapToScene(QPointF(11, 11)).toPoint());
        QCOMPARE(sceneLog(), QStringList{QStringLiteral("joinRoom(1111111)")});
        // The scene's handler only logs the join, so it is the dialog that disabled the top bar's
        // button.
        QVERIFY(!join->property("isEnabled").toBool());
        // All join areas but the meeting's are hidden again.
        QVERIFY(!first->isVisible());

        // The meeting's own button leaves it, and its counters lose the local user.
        clearSceneLog();
        QQuickItem *meeting = row(1);
        QQuickItem *leave = meeting->findChild<QQuickItem *>(QStringLiteral("joinButton"));
        // Visible although this test asked only for row 0's button: the meeting's row keeps its
        // own.
        QVERIFY(leave->isVisible());
        QObject *moderators = meeting->findChild<QObject *>(QStringLiteral("moderatorCounter"));
        QObject *seats = meeting->findChild<QObject *>(QStringLiteral("seatCounter"));
        // Fixes the starting value, so that the 0 below is a real drop by one, from 1 to 0.
        QCOMPARE(seats->property("count").toInt(), 1);
        QTest::mouseClick(m_view.data(), Qt::LeftButton, {}, leave->mapToScene(QPointF(11, 11)).toPoint());
        QCOMPARE(sceneLog(), QStringList{QStringLiteral("leaveRoom()")});
        QCOMPARE(moderators->property("count").toInt(), 0);
        QCOMPARE(seats->property("count").toInt(), 0);
        QCOMPARE(seats->property("state").toString(), QStringLiteral("fadeOut")); // gone at 0
    }

    void recentEntryTitleNamesPlaybacks_data()
    {
        QTest::addColumn<QString>("recent");
        QTest::addColumn<QString>("title");
        // Only a number of exactly eight characters is titled as a playback. The neighbours 7 and
        // 9 guard both sides of that limit, and an empty number counts as a room.
        QTest::newRow("8 characters") << QStringLiteral("12345678") << QStringLiteral("Recent Playback");
        QTest::newRow("6 characters") << QStringLiteral("123456") << QStringLiteral("Recent Room");
        QTest::newRow("7 characters") << QStringLiteral("1234567") << QStringLiteral("Recent Room");
        QTest::newRow("9 characters") << QStringLiteral("123456789") << QStringLiteral("Recent Room");
        QTest::newRow("none") << QString() << QStringLiteral("Recent Room");
    }
    void recentEntryTitleNamesPlaybacks()
    {
        QFETCH(QString, recent);
        QFETCH(QString, title);
        // No load follows: the title has to react to the changed number at once, through its
        // binding.
        evaluate(QStringLiteral("config.recentRoomNumber = \"%1\"").arg(recent));
        QCOMPARE(m_view->item("recentTitle")->property("text").toString(), title);
    }

    void roomCreationAsksTheWindowManager()
    {
        // The add-room button asks without a test.
        QQuickItem *add = m_view->item("btnAddRoom");
        QMetaObject::invokeMethod(m_dialog, "setAddRoomButtonVisible", Q_ARG(QVariant, true));
        QVERIFY(add->isVisible());
        QTest::mouseClick(m_view.data(), Qt::LeftButton, {}, add->mapToScene(QPointF(10, 10)).toPoint());
        // The account is not validated yet at this point, so the click shows that the button makes
        // no such check.
        QCOMPARE(m_log.take(), QStringList{QStringLiteral("createSession()")});

        // The page's command only for a validated account; a created room toggles the list.
        QMetaObject::invokeMethod(m_dialog, "addNewRoom");
        // An empty log means that the command never reached the window manager while the account
        // was not validated.
        QCOMPARE(m_log.take(), QStringList());
        evaluate(QStringLiteral("accountDialog.isValidated = true"));
        m_wm->createResult = 1;
        QMetaObject::invokeMethod(m_dialog, "addNewRoom");
        QCOMPARE(m_log.take(), QStringList{QStringLiteral("createSession()")});
        // The list has been open since init(), so the toggle after a created room shows as
        // "closed".
        QCOMPARE(state(), QStringLiteral("closed"));
    }

    // A room name from the service shows as written in the list and the information box: the
    // styled texts carry it escaped, so no tag in it is read.
    void hostileRoomNamesShowAsWritten()
    {
        const QString name = QStringLiteral("<img src=\"/dev/zero\">budget.xlsx");
        m_model->SlotSessionAdded(name, QStringLiteral("1111111"), 0, false, 1, true, false);
        m_session->rows = 1;
        // The access code carries markup as well, so both lines of the box are put to the test,
        // not just the room's name.
        QMetaObject::invokeMethod(m_view->item("sessionInfoBox"), "setInfo", Q_ARG(QVariant, name),
                                  Q_ARG(QVariant, QStringLiteral("<b>1111111</b>")));
        QCoreApplication::processEvents();
        QList<QQuickItem *> items{m_view->rootObject()};
        // Walks the whole item tree breadth first. The list grows inside the loop, so it has to
        // run by index and read size() anew each time; iterators would be invalidated by the
        // appending.
        for (int i = 0; i < items.size(); ++i)
            items += items.at(i)->childItems();
        int seen = 0;
        for (QQuickItem *item : qAsConst(items)) {
            if (!item->inherits("QQuickText"))
                continue;
            const QString text = item->property("text").toString();
            // Looks for pieces without special characters, which read the same whether or not the
            // text around them is escaped.
            if (!text.contains(QLatin1String("budget.xlsx")) && !text.contains(QLatin1String("1111111")))
                continue;
            ++seen;
            // Plain text draws a tag as ordinary characters, so an unescaped name is correct
            // there.
            if (item->property("textFormat").toInt() == 0 /* Text.PlainText */)
                continue;
            // The other formats may interpret tags. An escaped name contains "&lt;img" and passes;
            // a raw "<img" fails.
            QVERIFY2(!text.contains(QLatin1String("<img")) && !text.contains(QLatin1String("<b>1111111")),
                     qPrintable(text));
        }
        // Without a minimum count the loop would also pass if it had found no matching text at
        // all.
        QVERIFY(seen >= 3); // the row's name, the box's room and its access code
    }

    // The box's lines and its status follow a switch of the interface language; a room's own
    // name is never translated, a placeholder row is.
    void infoBoxFollowsALanguageSwitch()
    {
        // A "language" that writes every text in capitals.
        class Capitals : public QTranslator
        {
        public:
            // A QTranslator with nothing loaded calls itself empty, and installTranslator() then
            // returns false without announcing a language change.
            bool isEmpty() const override { return false; }
            QString translate(const char *, const char *source, const char *, int) const override
            {
                // Only text that goes through translation turns to capitals, its tags included.
                // Whatever keeps its case was inserted untranslated.
                return QString::fromUtf8(source).toUpper();
            }
        };
        // The box's lines are delegates: found by walking the items.
        const auto line = [this](const char *name) {
            QList<QQuickItem *> items{m_view->rootObject()};
            for (int i = 0; i < items.size(); ++i) {
                if (items.at(i)->objectName() == QLatin1String(name))
                    return items.at(i)->property("text").toString();
                items += items.at(i)->childItems();
            }
            // A missing item gives this text, so the comparison fails with a readable value
            // instead of reading through a null pointer.
            return QStringLiteral("(none)");
        };
        KR::KrTranslator translator;
        m_view->rootContext()->setContextProperty(QStringLiteral("translator"), &translator);
        QQuickItem *box = m_view->item("sessionInfoBox");
        QMetaObject::invokeMethod(box, "setInfo", Q_ARG(QVariant, QStringLiteral("Join")),
                                  Q_ARG(QVariant, QStringLiteral("1111111")));
        box->setProperty("state", QStringLiteral("connected"));
        QMetaObject::invokeMethod(box, "restorConnectedStatusText");
        QCoreApplication::processEvents();
        QQuickItem *status = m_view->item("statusText");
        QCOMPARE(status->property("text").toString(), QStringLiteral("You are currently in this Meeting"));

        Capitals capitals;
        QCoreApplication::installTranslator(&capitals);
        // The signal makes the bindings fetch their texts again. The status is compared right
        // after it, so the update has to happen within the emit.
        emit translator.retranslate();
        QCOMPARE(status->property("text").toString(), QStringLiteral("YOU ARE CURRENTLY IN THIS MEETING"));
        // The label became "<B>ROOM:</B>" while the name stayed "Join"; a translated name would
        // read "JOIN".
        QCOMPARE(line("infoTitle"), QStringLiteral("<B>ROOM:</B> Join"));
        QCOMPARE(line("infoDescription"),
                 QStringLiteral("<B>ACCESS CODE:</B> 1111111"));
        QMetaObject::invokeMethod(box, "setPlaceholderInfo", Q_ARG(QVariant, QStringLiteral("None Selected")),
                                  Q_ARG(QVariant, QStringLiteral("Please Add a Room")));
        QCoreApplication::processEvents();
        // The same line with a placeholder: here the name is interface text, so it is in capitals
        // too.
        QCOMPARE(line("infoTitle"), QStringLiteral("<B>ROOM:</B> NONE SELECTED"));
        QVariant shown;
        QMetaObject::invokeMethod(box, "currentAccessCode", Q_RETURN_ARG(QVariant, shown));
        QCOMPARE(shown.toString(), QString()); // a placeholder is no room to join

        // Has to come before the signal, or the texts would be fetched in capitals once more.
        QCoreApplication::removeTranslator(&capitals);
        emit translator.retranslate();
        QCOMPARE(status->property("text").toString(), QStringLiteral("You are currently in this Meeting"));
        // The translator is a local object, so the context must let go of it before this function
        // ends.
        m_view->rootContext()->setContextProperty(QStringLiteral("translator"), nullptr);
    }

    // The list's texts are translated whole, with the names filled in afterwards: a language
    // words "Recent Room" as one phrase, and a row's labels read as those of the box below.
    void roomListTextsAreTranslatedWhole()
    {
        // A "language" that marks each text it was asked for.
        class Marks : public QTranslator
        {
        public:
            bool isEmpty() const override { return false; }
            QString translate(const char *, const char *source, const char *, int) const override
            {
                // The braces show the extent of each translated text. "<b>Name:</b> %1" becomes
                // "{<b>Name:</b> %1}" and, once the name is filled in, "{<b>Name:</b> Room 1}".
                // Had the label been translated alone, the closing brace would stand before the
                // name.
                return QStringLiteral("{%1}").arg(QString::fromUtf8(source));
            }
        };
        KR::KrTranslator translator;
        m_view->rootContext()->setContextProperty(QStringLiteral("translator"), &translator);
        Marks marks;
        // Installed before the room is added, so the row's texts are created under this language.
        QCoreApplication::installTranslator(&marks);
        emit translator.retranslate();
        addRooms(1);
        evaluate(QStringLiteral("config.recentRoomNumber = \"7654321\"")); // not the row's
        QCoreApplication::processEvents();
        QStringList texts;
        QList<QQuickItem *> items{m_view->rootObject()};
        for (int i = 0; i < items.size(); ++i) {
            items += items.at(i)->childItems();
            if (items.at(i)->inherits("QQuickText"))
                texts << items.at(i)->property("text").toString();
        }
        const QString title = m_view->item("recentTitle")->property("text").toString();
        // The texts are collected before the translator is removed and checked only afterwards: a
        // failing check returns at once and must not leave the marks installed for the tests that
        // follow.
        QCoreApplication::removeTranslator(&marks);
        m_view->rootContext()->setContextProperty(QStringLiteral("translator"), nullptr);
        QCOMPARE(title, QStringLiteral("{Recent Room}"));
        QVERIFY2(texts.contains(QStringLiteral("{<b>Name:</b> Room 1}")), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(QStringLiteral("{<b>Access Code:</b> 1111111}")), qPrintable(texts.join(u'|')));
    }

    // A second setInfo() replaces the first room instead of adding a row, so the count stays 1.
    // The status text and the green icon depend on the "connected" state alone; the recording text
    // is italic, and setting an ordinary status text makes the font upright again.
    void infoBoxShowsOneRowAndTheConnectionState()
    {
        QQuickItem *box = m_view->item("sessionInfoBox");
        QMetaObject::invokeMethod(box, "setInfo", Q_ARG(QVariant, QStringLiteral("Alpha")),
                                  Q_ARG(QVariant, QStringLiteral("1111111")));
        QMetaObject::invokeMethod(box, "setInfo", Q_ARG(QVariant, QStringLiteral("Beta")),
                                  Q_ARG(QVariant, QStringLiteral("2222222")));
        QCOMPARE(box->property("info").value<QObject *>()->property("count").toInt(), 1);
        QQuickItem *status = m_view->item("statusText");
        QVERIFY(!status->isVisible());
        QVERIFY(m_view->item("connectionImage")->property("source").toString().endsWith("offline-grey.png"));
        box->setProperty("state", QStringLiteral("connected"));
        QVERIFY(status->isVisible());
        QVERIFY(m_view->item("connectionImage")->property("source").toString().endsWith("online-green.png"));
        QMetaObject::invokeMethod(box, "setConnectedStatusTextAsRecording");
        QCOMPARE(status->property("text").toString(), QStringLiteral("You are currently watching this recording"));
        QVERIFY(status->property("font").value<QFont>().italic());
        QMetaObject::invokeMethod(box, "setConnectedStatusText", Q_ARG(QVariant, QStringLiteral("Paused")));
        QVERIFY(!status->property("font").value<QFont>().italic());
    }
};

// The class declares Q_OBJECT in a .cpp file, so its generated meta-object code is included below;
// without it the test would not link.
QTEST_MAIN(TestRoomList)
#include "tst_roomlist.moc"
