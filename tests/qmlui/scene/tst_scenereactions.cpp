// The main scene following its facades and the page commands, with the real facades over a faked
// main window and a web view that records what the room page is asked: joining a recording versus
// a meeting, the mini and lock buttons of a limited moderator, leaving with no rooms, the list and
// recording commands, JSON-encoded page commands, the undocked participant window closing, and the
// hand-raise list the window gives a moderator.

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSettings>
#include <QtCore/QTranslator>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QtTest>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolTip>

#include <memory>

#include "../fakescene.h"
#include "qmlui/data/kraccountinfo.h"
#include "qmlui/data/krnotifications.h"
#include "qmlui/data/krqmlsettings.h"
#include "qmlui/data/krrecordingoptions.h"
#include "qmlui/data/krsessionlist.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/data/krtranslator.h"
#include "qmlui/scene/krwindowmanager.h"
#include "scenehelpers.h"

// The room page's web view, recording every call as a line.
class RecordingWebView : public KrProxyItem
{
    Q_OBJECT
public:
    using KrProxyItem::KrProxyItem;
    static QStringList calls;
    Q_INVOKABLE void initializeUrl(const QString &code, bool afterValidate)
    {
        calls << QStringLiteral("load:%1:%2").arg(code).arg(afterValidate);
    }
    Q_INVOKABLE void blankUrl() { calls << QStringLiteral("blank"); }
    Q_INVOKABLE void setWbUrl() { calls << QStringLiteral("wb"); }
    Q_INVOKABLE void callJS(const QString &script) { calls << QStringLiteral("js:") + script; }
};
QStringList RecordingWebView::calls;

// A window that counts what it is asked to paint.
class PaintCounter : public QWidget
{
public:
    QRegion painted;

protected:
    void paintEvent(QPaintEvent *event) override { painted += event->region(); }
};

namespace {

// The page commands sent, each parsed as the page would (null when a text is not JSON).
QList<QJsonObject> pageCommands()
{
    QList<QJsonObject> out;
    const QString prefix = QStringLiteral("js:Ext.app.onCmd(");
    for (const QString &call : RecordingWebView::calls) {
        if (!call.startsWith(prefix))
            continue;
        const QString json = call.mid(prefix.size()).chopped(1);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
        out << (error.error == QJsonParseError::NoError ? doc.object() : QJsonObject{{"invalid", json}});
    }
    return out;
}

QStringList loads()
{
    return RecordingWebView::calls.filter(QRegularExpression(QStringLiteral("^(load|blank)")));
}

} // namespace

class TestSceneReactions : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeHost> m_main;
    std::unique_ptr<KrWidgetHost> m_host;
    std::unique_ptr<KrTranslator> m_translator;
    std::unique_ptr<KrSessionList> m_rooms;
    QList<QQmlError> m_warnings;

    QObject *root() { return m_host->rootObject(); }
    QObject *item(const char *name) { return root()->findChild<QObject *>(QString::fromLatin1(name)); }
    KrSessionOptions *session() { return qobject_cast<KrSessionOptions *>(item("sessionOptions")); }
    bool visible(const char *name) { return item(name)->property("visible").toBool(); }
    // A button's label and state, whichever button kit the scene builds it from.
    QVariant buttonProperty(const char *name, const char *kit, const char *plain)
    {
        const QVariant value = item(name)->property(kit);
        return value.isValid() ? value : item(name)->property(plain);
    }
    QString label(const char *name) { return buttonProperty(name, "label", "text").toString(); }
    bool enabled(const char *name) { return buttonProperty(name, "isEnabled", "enabled").toBool(); }
    void command(const QString &json) { emit qobject_cast<KrNotifications *>(item("notifications"))->genericCmd(json); }
    void connect(bool connected)
    {
        m_main->sharing.inCall = connected;
        m_main->meetingSession.setInCall(connected);
    }

private slots:
    void initTestCase()
    {
        using namespace KrElementModule;
        provide(QStringLiteral("KrSessionOptions"), registerAs<KrSessionOptions>);
        provide(QStringLiteral("KrAccountInfo"), registerAs<KrAccountInfo>);
        provide(QStringLiteral("KrSettings"), registerAs<KrQmlSettings>);
        provide(QStringLiteral("KrNotifications"), registerAs<KrNotifications>);
        provide(QStringLiteral("KrRecordingOptions"), registerAs<KrRecordingOptions>);
        provide(QStringLiteral("KrWebView"), registerAs<RecordingWebView>);
        registerSceneTypes();
    }
    void init()
    {
        RecordingWebView::calls.clear();
        m_main = std::make_unique<FakeHost>();
        m_main->lastDialed = QStringLiteral("87654321");
        m_translator = std::make_unique<KrTranslator>();
        m_rooms = std::make_unique<KrSessionList>(KR::KrScene::instance());
        m_rooms->init();
        m_main->rooms = m_rooms.get();
        m_host = std::make_unique<KrWidgetHost>();
        m_host->engine()->addImportPath(QStringLiteral("qrc:/qml/qml"));
        m_host->rootContext()->setContextProperty(QStringLiteral("translator"), m_translator.get());
        m_host->rootContext()->setContextProperty(QStringLiteral("login"), nullptr);
        m_host->rootContext()->setContextProperty(QStringLiteral("KrSessionListModel"), m_rooms.get());
        m_warnings.clear();
        QObject::connect(m_host->engine(), &QQmlEngine::warnings, this,
                         [this](const QList<QQmlError> &w) { m_warnings << w; });
        QVERIFY(loadScene(m_host.get(), QStringLiteral("qrc:/qml/qml/main.qml"), QSize(1200, 800)));
        m_main->sceneRoot = root();
        QVERIFY(session());
    }
    void cleanup()
    {
        for (const QQmlError &e : qAsConst(m_warnings))
            qWarning("%s", qPrintable(e.toString()));
        QVERIFY2(m_warnings.isEmpty(), "the scene warned");
        m_host.reset();
        m_rooms.reset();
        m_translator.reset();
        m_main.reset();
    }

    void joiningARecordingOrAMeeting_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("playback");
        QTest::newRow("8 characters: a recording") << "12345678" << true;
        QTest::newRow("6 characters: a meeting") << "123456" << false;
        QTest::newRow("9 characters: a meeting") << "123456789" << false;
    }
    void joiningARecordingOrAMeeting()
    {
        QFETCH(QString, code);
        QFETCH(bool, playback);
        m_main->sharing.session.pin = code;
        m_main->sharing.session.title = QStringLiteral("Weekly");
        QObject *account = item("accountDialog");
        account->setProperty("canWb", false);
        // The room chosen before; the number dialled last is the recording's or the meeting's.
        item("config")->setProperty("recentRoomNumber", QStringLiteral("135790"));
        m_main->lastDialed = code;
        connect(true);
        QVERIFY(session()->isSessionInProgress());
        QCOMPARE(account->property("canWb").toBool(), playback);
        // The rights check puts the tool bar into a connected state; a playback leaves it alone.
        QCOMPARE(item("sessionToolBar")->property("state").toString() == QLatin1String("connectedGuest"), !playback);
        // A recording's number is never loaded as a room: the page keeps the room chosen before.
        QCOMPARE(loads().last(), QStringLiteral("load:%1:0").arg(playback ? QStringLiteral("135790") : code));
        QCOMPARE(item("config")->property("recentRoomNumber").toString(), playback ? QStringLiteral("135790") : code);
        QVERIFY(!loads().contains(QStringLiteral("load:12345678:0")));
        // The room box shows what is on: the recording while it plays, else the meeting; the
        // room page's load does not take it back to the room chosen before.
        const auto boxCode = [this] {
            QVariant shown;
            QMetaObject::invokeMethod(item("sessionInfoBox"), "currentAccessCode", Q_RETURN_ARG(QVariant, shown));
            return shown.toString();
        };
        QCOMPARE(boxCode(), code);
        QVERIFY(QMetaObject::invokeMethod(root(), "dispatchCommand",
                                          Q_ARG(QVariant, QStringLiteral("{\"action\":\"doneLoading\"}"))));
        QCOMPARE(boxCode(), code);
        QCOMPARE(label("btnJoinSelectedSession"), QStringLiteral("Leave"));
        QVERIFY(pageCommands().contains(QJsonObject{{"action", "sessionEnter"}}));
        // The label set on joining follows a language switch.
        class Capitals : public QTranslator
        {
        public:
            bool isEmpty() const override { return false; }
            QString translate(const char *, const char *source, const char *, int) const override
            {
                return QString::fromUtf8(source).toUpper();
            }
        } capitals;
        QCoreApplication::installTranslator(&capitals);
        emit m_translator->retranslate();
        QCOMPARE(label("btnJoinSelectedSession"), QStringLiteral("LEAVE"));
        QCoreApplication::removeTranslator(&capitals);
        emit m_translator->retranslate();
        QCOMPARE(label("btnJoinSelectedSession"), QStringLiteral("Leave"));
    }

    // The session buttons stay inside the side column (and the window) in either row layout.
    void sessionButtonsStayInsideTheWindow_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("with the whiteboard button") << "wbBtnVisible";
        QTest::newRow("without it") << "wbBtnHidden";
    }
    void sessionButtonsStayInsideTheWindow()
    {
        QFETCH(QString, state);
        auto *row = qobject_cast<QQuickItem *>(item("sessionButtonRowRect"));
        auto *window = qobject_cast<QQuickItem *>(root());
        QVERIFY(row && window);
        row->setProperty("state", state);
        QCoreApplication::processEvents();
        for (const char *name : {"btnShareScreen", "btnSwitchToMiniToolBar", "btnSwitchToMiniToolBarSmall"}) {
            auto *button = qobject_cast<QQuickItem *>(item(name));
            QVERIFY(button);
            const QRectF at = button->mapRectToItem(window, QRectF(0, 0, button->width(), button->height()));
            QVERIFY2(at.right() <= window->width(), qPrintable(QStringLiteral("%1 ends at %2 of %3")
                                                                   .arg(QLatin1String(name))
                                                                   .arg(at.right())
                                                                   .arg(window->width())));
        }
    }

    void limitedModeratorButtonsFollowARightsChange()
    {
        m_main->sharing.session.pin = QStringLiteral("123456");
        connect(true);
        QVERIFY(visible("btnSwitchToMiniToolBar"));
        QVERIFY(!visible("btnSwitchToMiniToolBarSmall"));
        QVERIFY(!visible("btnLockMeeting"));
        // The meeting's moderation becomes limited: the session's answer changes, with its signal.
        m_main->setModerationLimited(true);
        QVERIFY(!visible("btnSwitchToMiniToolBar"));
        QVERIFY(visible("btnSwitchToMiniToolBarSmall"));
        QVERIFY(visible("btnLockMeeting"));
        QVERIFY(enabled("btnShareScreen"));
        // Leaving hides them again.
        connect(false);
        QVERIFY(visible("btnSwitchToMiniToolBar"));
        QVERIFY(!visible("btnLockMeeting"));
    }

    // The share-screen picture shows the user's own sharing. Used to be: another participant's
    // presentation (its display arriving, its pause and resume) turned it to pause and play.
    void sharePictureShowsTheOwnSharingOnly()
    {
        const auto picture = [this] { return buttonProperty("btnShareScreen", "imagePath", "image").toString(); };
        m_main->sharing.session.pin = QStringLiteral("123456");
        connect(true);
        QVERIFY2(!picture().contains(QLatin1String("media_")), qPrintable(picture()));
        // Someone else presents, pauses and resumes.
        session()->SlotDisplayChanged(1280, 1024, 24);
        QVERIFY2(!picture().contains(QLatin1String("media_")), qPrintable(picture()));
        session()->SlotPresentationPaused();
        QVERIFY2(!picture().contains(QLatin1String("media_")), qPrintable(picture()));
        session()->SlotDisplayChanged(1280, 1024, 24);
        QVERIFY2(!picture().contains(QLatin1String("media_")), qPrintable(picture()));
        // The user presents: the picture follows its own sharing.
        m_main->meetingSession.setLocalPresenter(true);
        session()->SlotMyStatusPresenter(true, true, false);
        QVERIFY2(picture().contains(QLatin1String("media_pause")), qPrintable(picture()));
        session()->SlotMyStatusPresenter(true, false, false);
        QVERIFY2(picture().contains(QLatin1String("media_play")), qPrintable(picture()));
    }

    void handRaiseListFollowsTheWindow()
    {
        m_main->sharing.session.pin = QStringLiteral("123456");
        connect(true);
        QObject *side = item("sessionRect");
        side->setProperty("state", QStringLiteral("hidden"));
        QVERIFY(!visible("handRaisePanel"));
        // The window gives the user the list: the side column opens on it, beside the others.
        session()->setHandRaiseListShown(true);
        QVERIFY(visible("handRaisePanel"));
        QVERIFY(visible("participantPanel"));
        QCOMPARE(side->property("state").toString(), QStringLiteral("opened"));
        // The right goes: so does the list, and the participant list stays.
        session()->setHandRaiseListShown(false);
        QVERIFY(!visible("handRaisePanel"));
        QVERIFY(visible("participantPanel"));
        // A list undocked into a window of its own is not shown twice.
        auto *wm = qobject_cast<KrWindowManager *>(item("windowManager"));
        wm->undockHandRaisePanel();
        QVERIFY(wm->isHandRaisePanelUndocked());
        session()->setHandRaiseListShown(true);
        QVERIFY(!visible("handRaisePanel"));
        wm->hideUndockedHandRaisePanel();
    }

    void leavingWithoutRoomsShowsTheNoneRoom()
    {
        m_main->sharing.session.pin = QStringLiteral("123456");
        connect(true);
        RecordingWebView::calls.clear();
        connect(false);
        QCOMPARE(loads(), QStringList{QStringLiteral("load:none:0")});
        const QList<QJsonObject> sent = pageCommands();
        QVERIFY(sent.contains(QJsonObject{{"action", "sessionLeave"}}));
        QVERIFY(sent.contains((QJsonObject{{"action", "activateTab"}, {"tab", "overview"}})));
        QCOMPARE(item("whiteBoardTab")->property("state").toString(), QStringLiteral("whiteboardOnly"));
        QCOMPARE(label("btnJoinSelectedSession"), QStringLiteral("Join"));
    }

    void listAndRecordingCommands()
    {
        QObject *list = item("sessionDialog");
        for (const char *json : {R"({"action":"hideList","ac":"1","name":"x"})", R"({"action":"hideList"})"}) {
            command(QStringLiteral("{\"action\":\"unhideList\"}"));
            QVERIFY(!list->property("forceHide").toBool());
            command(QString::fromLatin1(json));
            QVERIFY(list->property("forceHide").toBool());
        }
    }

    void recordingSelectionSetsTheToolBar_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("state");
        QTest::newRow("selected") << R"({"action":"recSelected","selected":true,"trash":false})" << "default";
        QTest::newRow("in the trash") << R"({"action":"recSelected","selected":true,"trash":true})" << "disabled";
        QTest::newRow("none selected") << R"({"action":"recSelected","selected":false})" << "disabled";
        QTest::newRow("playback failed") << R"({"action":"playFail"})" << "stopped";
    }
    void recordingSelectionSetsTheToolBar()
    {
        QFETCH(QString, json);
        QFETCH(QString, state);
        QQuickItem *panel = nullptr;
        for (QQuickItem *candidate : root()->findChildren<QQuickItem *>()) {
            if (candidate->property("toolBarState").isValid())
                panel = candidate;
        }
        QVERIFY(panel);
        panel->setProperty("toolBarState", QStringLiteral("recording"));
        command(json);
        QCOMPARE(panel->property("toolBarState").toString(), state);
    }

    void pageCommandsAreJson()
    {
        command(QStringLiteral("not json {"));
        command(QStringLiteral("{\"action\":\"nothing we know\"}"));
        command(QStringLiteral("[1,2]"));
        QVERIFY(pageCommands().isEmpty());
        command(QStringLiteral("{\"action\":\"helpReady\"}"));
        command(QStringLiteral("{\"action\":\"loadpresentation\"}"));
        // A tab name with a quote stays a value.
        QVERIFY(QMetaObject::invokeMethod(root(), "activateTab", Q_ARG(QVariant, QStringLiteral("x'}),alert(1)//"))));
        const QList<QJsonObject> sent = pageCommands();
        QVERIFY(!sent.isEmpty());
        for (const QJsonObject &cmd : sent)
            QVERIFY2(!cmd.contains("invalid"), qPrintable(cmd.value("invalid").toString()));
        QVERIFY(sent.contains((QJsonObject{{"action", "showHelp"}, {"collapse", false}})));
        QVERIFY(sent.contains((QJsonObject{{"action", "showTab"}, {"tab", "presentation"}, {"visible", true}})));
        QCOMPARE(sent.last(), (QJsonObject{{"action", "activateTab"}, {"tab", "x'}),alert(1)//"}}));
        QCOMPARE(item("centerRect")->property("state").toString(), QStringLiteral("presentation"));
    }

    // A presentation's two hints (the scaling button's tool tip and the balloon at the maximise
    // button) never show at once: the balloon waits for the tool tip. Neither stays once the
    // presentation is over.
    void presentationHintsShowOneAtATime()
    {
        m_main->widget.show();
        m_main->widget.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_main->widget));
        const auto balloon = [this] { return root()->property("toolbarsBalloonShown").toBool(); };
        QVERIFY(QMetaObject::invokeMethod(root(), "showScalingToolTip", Q_ARG(QVariant, QStringLiteral("scaling"))));
        QVERIFY(QToolTip::isVisible());
        QVERIFY(QMetaObject::invokeMethod(root(), "showToolbarsBalloon"));
        QTest::qWait(500);
        QVERIFY2(!balloon(), "the balloon shows over the tool tip");
        QToolTip::hideText();
        QTRY_VERIFY_WITH_TIMEOUT(balloon(), 2000);
        QVERIFY(!QToolTip::isVisible());

        // The presentation ends while both wait or show: both go.
        QVERIFY(QMetaObject::invokeMethod(root(), "showScalingToolTip", Q_ARG(QVariant, QStringLiteral("scaling"))));
        QVERIFY(QToolTip::isVisible());
        QVERIFY(QMetaObject::invokeMethod(item("whiteBoardTab"), "handlePresenterChange"));
        QVERIFY(!balloon());
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 2000);
        QVERIFY(QMetaObject::invokeMethod(root(), "showToolbarsBalloon"));
        QVERIFY(QMetaObject::invokeMethod(item("whiteBoardTab"), "handlePresenterChange"));
        QTest::qWait(500);
        QVERIFY(!balloon());

        // What lay under a tool tip is painted again once it goes: no piece of it stays there.
        PaintCounter under;
        under.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        under.setAttribute(Qt::WA_ShowWithoutActivating);
        under.setGeometry(QGuiApplication::primaryScreen()->geometry());
        under.show();
        QVERIFY(QTest::qWaitForWindowExposed(&under));
        m_main->widget.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_main->widget));
        QVERIFY(QMetaObject::invokeMethod(root(), "showScalingToolTip", Q_ARG(QVariant, QStringLiteral("scaling"))));
        QPointer<QWidget> tip;
        for (QWidget *top : QApplication::topLevelWidgets())
            tip = top->windowType() == Qt::ToolTip && top->isVisible() ? top : tip.data();
        QVERIFY(tip);
        const QRect tipAt(under.mapFromGlobal(tip->geometry().topLeft()), tip->size());
        QCoreApplication::processEvents();
        under.painted = QRegion();
        QToolTip::hideText();
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(under.painted.contains(tipAt), 2000);
        m_main->widget.hide();
    }

    void closingTheUndockedParticipantWindowDocksItBack()
    {
        QObject *side = item("sessionRect");
        side->setProperty("state", QStringLiteral("hidden"));
        auto *wm = qobject_cast<KrWindowManager *>(item("windowManager"));
        emit wm->undockedParticipantsPanelClosed();
        QCOMPARE(side->property("state").toString(), QStringLiteral("opened"));
        KrQmlSettings settings;
        QCOMPARE(settings.readString(QStringLiteral("participantPanelUndocked")), QStringLiteral("false"));
    }
};

QTEST_MAIN(TestSceneReactions)
#include "tst_scenereactions.moc"
