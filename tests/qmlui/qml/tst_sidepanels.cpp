// The side panels and the session tool bar: how the shown panels share the column, the chat's
// font buttons, undocking, and the show-panels button in and out of normal window mode.

#include <QtQml/QQmlExpression>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTextEdit>

#include "qmlui/data/krscene.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "qmltesthelpers.h"
#include "scenefakes.h"

namespace {

// The side panels find config by its id through the scope of this document, and evaluate() reads
// it the same way, so both the id and its place at the root matter. Its string properties hold the
// keys under which panel geometry and undocked flags are stored, and the undocking test writes and
// reads the store by those same keys. The side bar's height of 600 is the total behind the
// expected panel heights.
const QByteArray scene = R"qml(
import QtQuick 2.15
import Kr.Panels 1.0
Item {
    width: 240; height: 650
    QtObject {
        id: config
        property color frameColor: "#cccccc"
        property color panelColor: "#eeeeee"
        property int lastTextChatFontSize: 10
        property string strParticipantPanelX: "participantPanelX"
        property string strParticipantPanelY: "participantPanelY"
        property string strParticipantPanelW: "participantPanelW"
        property string strParticipantPanelH: "participantPanelH"
        property string strHandRaisePanelX: "handRaisePanelX"
        property string strHandRaisePanelY: "handRaisePanelY"
        property string strHandRaisePanelW: "handRaisePanelW"
        property string strHandRaisePanelH: "handRaisePanelH"
        property string strTextChatPanelX: "textChatPanelX"
        property string strTextChatPanelY: "textChatPanelY"
        property string strTextChatPanelW: "textChatPanelW"
        property string strTextChatPanelH: "textChatPanelH"
        property string strFeedbackPanelX: "feedbackPanelX2"
        property string strFeedbackPanelY: "feedbackPanelY2"
        property string strFeedbackPanelW: "feedbackPanelW2"
        property string strFeedbackPanelH: "feedbackPanelH2"
        property string strMiniToolBarX: "miniToolBarXupdated2"
        property string strMiniToolBarY: "miniToolBarYupdated2"
        property string strParticipantPanelUndocked: "participantPanelUndocked"
        property string strHandRaisePanelUndocked: "handRaisePanelUndocked"
        property string strTextChatPanelUndocked: "textChatPanelUndocked"
    }
    SessionToolBar { id: sessionToolBar; objectName: "sessionToolBar"; x: 0; y: 0 }
    SessionSidebarPanel { id: sessionSidebar; x: 0; y: 50; width: 240; height: 600 }
}
)qml";

} // namespace

// init() builds fresh fakes and a freshly loaded scene for each test, and cleanup() takes the
// scene down and fails the test if QML left a warning. In between, a test drives the panels by
// real mouse clicks or by show(), then compares the calls noted in m_log, the stored settings and
// the state of the items. The fakes share the one log, so the order of calls across them can be
// compared too.
class TestSidePanels : public QObject
{
    Q_OBJECT

    CallLog m_log;
    QScopedPointer<FakeSessionOptions> m_session;
    QScopedPointer<FakeWindowManager> m_wm;
    QScopedPointer<TestSettings> m_settings;
    QScopedPointer<KrWidgetHost> m_host;
    QTemporaryDir m_dir;
    // Owned by the scene in m_host and looked up again in init(); it dangles once the host is
    // reset.
    QQuickItem *m_sidebar = nullptr;

    // The search goes by objectName, not by id, through all levels below the root. The scene names
    // only the tool bar, so the names of the side bar, the panels and the buttons have to come
    // from their own documents. An unknown name gives null.
    QQuickItem *item(const char *name) const { return m_host->rootObject()->findChild<QQuickItem *>(QLatin1String(name)); }
    // Runs in the context of the root object, where ids of the scene such as config can be
    // resolved. This is how a test reads a value that lives in a plain QtObject and not in an
    // item.
    QVariant evaluate(const QString &expression)
    {
        return QQmlExpression(qmlContext(m_host->rootObject()), m_host->rootObject(), expression).evaluate();
    }
    void click(QQuickItem *button)
    {
        // A failed check returns from click() only; the calling test goes on and fails at its next
        // comparison.
        QVERIFY(button);
        // The middle of the button in scene coordinates is used as a position in the view, which
        // holds only while the scene starts at the view's corner and is not scaled.
        const QPoint at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mouseClick(m_host->view(), Qt::LeftButton, {}, at);
    }
    void show(bool participants, bool handRaise, bool textChat)
    {
        m_sidebar->setProperty("isShowingParticipants", participants);
        m_sidebar->setProperty("isShowingHandRaise", handRaise);
        m_sidebar->setProperty("isShowingTextChat", textChat);
        // Called after all three flags are set, so that the heights are worked out from the final
        // combination. The method is found by name at run time, so renaming it in QML does not
        // break the build.
        QMetaObject::invokeMethod(m_sidebar, "resizePanels");
    }

private slots:
    void initTestCase() { QmlTest::installWarningCollector(); }

    void init()
    {
        // Warnings and calls left from an earlier test are dropped first, and the stored settings
        // cleared, so that no test depends on which one ran before it.
        QmlTest::takeWarnings();
        m_log.take();
        TestSettings::store()->clear();
        m_session.reset(new FakeSessionOptions(&m_log));
        m_wm.reset(new FakeWindowManager(&m_log));
        m_settings.reset(new TestSettings);
        m_host.reset(new KrWidgetHost);
        // The context properties have to be in place before the scene is loaded, because bindings
        // are evaluated during loading.
        m_host->rootContext()->setContextProperty(QStringLiteral("sessionOptions"), m_session.data());
        m_host->rootContext()->setContextProperty(QStringLiteral("windowManager"), m_wm.data());
        m_host->rootContext()->setContextProperty(QStringLiteral("settings"), m_settings.data());
        // Set to null instead of left out: an unknown name is a ReferenceError in QML, while a
        // null value can be tested for.
        m_host->rootContext()->setContextProperty(QStringLiteral("recordingOptions"), nullptr);
        m_host->rootContext()->setContextProperty(QStringLiteral("translator"), nullptr);
        QVERIFY(loadHosted(m_host.data(), m_dir, scene, QSize(240, 650)));
        m_sidebar = item("sessionSidebar");
        QVERIFY(m_sidebar);
    }
    void cleanup()
    {
        // The scene goes before the warnings are checked, so those raised while it is torn down
        // count as well. It also means that init() can replace the fakes with no item left that
        // uses them.
        m_host.reset();
        QVERIFY2(QmlTest::warnings().isEmpty(), qPrintable(QmlTest::takeWarnings().join('\n')));
    }

    // The shown panels fill the 600 of the column less 10 for each shown panel after the first:
    // all three give 180 + 160 + 240 = 580, each pair gives 250 + 340 = 590, and a single panel
    // gets the whole 600.
    void shownPanelsShareTheColumn_data()
    {
        QTest::addColumn<bool>("p");
        QTest::addColumn<bool>("r");
        QTest::addColumn<bool>("c");
        QTest::addColumn<QList<int>>("heights"); // participants, hand raise, text chat
        // Hidden panels keep the height they had: 80, 100 and 220 at start.
        QTest::newRow("all three") << true << true << true << QList<int>{180, 160, 240};
        QTest::newRow("participants") << true << false << false << QList<int>{600, 100, 220};
        QTest::newRow("hand raise") << false << true << false << QList<int>{80, 600, 220};
        QTest::newRow("participants, hand raise") << true << true << false << QList<int>{340, 250, 220};
        QTest::newRow("participants, chat") << true << false << true << QList<int>{250, 100, 340};
        QTest::newRow("hand raise, chat") << false << true << true << QList<int>{80, 250, 340};
        QTest::newRow("chat") << false << false << true << QList<int>{80, 100, 600};
        QTest::newRow("none") << false << false << false << QList<int>{80, 100, 220};
    }
    void shownPanelsShareTheColumn()
    {
        QFETCH(bool, p);
        QFETCH(bool, r);
        QFETCH(bool, c);
        QFETCH(QList<int>, heights);
        // Start from the heights of the document, whatever the loading did.
        item("participantPanel")->setHeight(80);
        item("handRaisePanel")->setHeight(100);
        item("textChatPanel")->setHeight(220);
        show(p, r, c);
        QCOMPARE(item("panelsColumn")->height(), 600.0);
        // The extra parentheses keep the commas of the braced list from splitting the macro's
        // arguments. int() cuts off fractions, so a height is compared by its whole part only.
        QCOMPARE((QList<int>{int(item("participantPanel")->height()), int(item("handRaisePanel")->height()),
                             int(item("textChatPanel")->height())}),
                 heights);
    }

    // Both widgets start at 12 points and a click changes the size by 2: bigger gives 14, then
    // smaller twice gives 12 and 10.
    void fontButtonsChangeTextAndInputAndStoreTheInputsSize()
    {
        QTextBrowser text;
        QTextEdit input;
        QFont font = text.font();
        font.setPointSize(12);
        text.setFont(font);
        input.setFont(font);
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(QStringLiteral("chatTextBrowser"), &text);
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(QStringLiteral("chatInputWidget"), &input);
        // The widget is shown some time after it is registered, so the test waits with the event
        // loop running before it clicks.
        QTRY_VERIFY(input.isVisible());

        click(item("fontBigger"));
        QCOMPARE(text.font().pointSize(), 14);
        QCOMPARE(input.font().pointSize(), 14);
        QCOMPARE(evaluate("config.lastTextChatFontSize").toInt(), 14);
        click(item("fontSmaller"));
        click(item("fontSmaller"));
        QCOMPARE(text.font().pointSize(), 10);
        QCOMPARE(evaluate("config.lastTextChatFontSize").toInt(), 10);
        // Puts the input back to 12 while the text stays at 10, so the check of the input below
        // can pass only if the normal button really set it.
        input.setFont(font);
        click(item("fontNormal"));
        QCOMPARE(text.font().pointSize(), 10);
        QCOMPARE(input.font().pointSize(), 10);
        QCOMPARE(evaluate("config.lastTextChatFontSize").toInt(), 10);
        // The widgets live on this function's stack while the registry belongs to the scene
        // singleton and outlasts them. The host is destroyed first, then both names are emptied,
        // so that a later scene does not find pointers to dead widgets. cleanup() then resets a
        // host that is already null.
        m_host.reset();
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(QStringLiteral("chatTextBrowser"), nullptr);
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(QStringLiteral("chatInputWidget"), nullptr);
    }

    void undockingHidesTheDockedPanelAndRecordsIt()
    {
        // The geometry is stored before the click, and the window is expected to get it back:
        // first the undocking, then position 300,40 and size 220,260.
        TestSettings::store()->setValue(QStringLiteral("textChatPanelX"), 300);
        TestSettings::store()->setValue(QStringLiteral("textChatPanelY"), 40);
        TestSettings::store()->setValue(QStringLiteral("textChatPanelW"), 220);
        TestSettings::store()->setValue(QStringLiteral("textChatPanelH"), 260);
        click(item("undockTextChat"));
        // The whole log is compared, so this also demands that loading the scene made no logged
        // call since init() emptied it.
        QCOMPARE(m_log.take(), (QStringList{QStringLiteral("undockTextChatPanel()"),
                                            QStringLiteral("setTextChatPanelPos(300,40)"),
                                            QStringLiteral("setTextChatPanelSize(220,260)")}));
        QVERIFY(!item("textChatPanel")->isVisible());
        QCOMPARE(TestSettings::store()->value(QStringLiteral("textChatPanelUndocked")).toBool(), true);
    }

    void showPanelsButtonClosesWindowsOnlyInNormalMode_data()
    {
        QTest::addColumn<bool>("normalMode");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("chatShown");
        QTest::newRow("normal window") << true
                                       << QStringList{QStringLiteral("hideUndockedParticipantPanel()"),
                                                      QStringLiteral("hideUndockedChatPanel()"),
                                                      QStringLiteral("hideUndockedHandRaisePanel()")}
                                       << true;
        QTest::newRow("mini tool bar") << false << QStringList() << false;
    }
    // In normal mode the three undocked windows are closed and all panels show in the column.
    // Otherwise no window call may be made, and the chat, still undocked, must stay hidden in the
    // column while the other two panels appear.
    void showPanelsButtonClosesWindowsOnlyInNormalMode()
    {
        QFETCH(bool, normalMode);
        QFETCH(QStringList, calls);
        QFETCH(bool, chatShown);
        m_wm->normalMode = normalMode;
        // The chat window is undocked; closing it (in normal mode) docks it again.
        m_wm->chatUndocked = true;
        // All panels start hidden, so what is visible at the end is the work of the click.
        show(false, false, false);
        if (normalMode) {
            // The window manager's hide call docks the chat (stand-in: the flag drops as it would).
            m_wm->chatUndocked = false;
        }
        click(item("btnShowParticipantsAndChat"));
        QCOMPARE(m_log.take(), calls);
        QVERIFY(item("participantPanel")->isVisible());
        QVERIFY(item("handRaisePanel")->isVisible());
        QCOMPARE(item("textChatPanel")->isVisible(), chatShown);
    }

    void raiseHandToggleCallsTheFacadeAndShowsTheList()
    {
        QQuickItem *toolBar = item("sessionToolBar");
        // The state is set directly, which puts the tool bar in its guest layout without a session
        // being connected.
        toolBar->setProperty("state", QStringLiteral("connectedGuest"));
        // The hand-raise panel starts hidden, so that raising the hand has to bring it up.
        show(true, false, true);
        click(item("btnToggleRaiseHand"));
        QCOMPARE(m_log.take(), QStringList{QStringLiteral("raiseHand()")});
        QCOMPARE(m_session->handRaiseToggled, true);
        QVERIFY(item("handRaisePanel")->isVisible());
        click(item("btnToggleRaiseHand"));
        // take() emptied the log after the first click, so this list holds only what the second
        // click did.
        QCOMPARE(m_log.take(), QStringList{QStringLiteral("lowerHand()")});
        QCOMPARE(m_session->handRaiseToggled, false);
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestSidePanels)
#include "tst_sidepanels.moc"
