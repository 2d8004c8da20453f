// The documents loaded into views of their own: the mini tool bar, the undocked text-chat,
// participant and hand-raise panels and the floating tool tip. Each loads without a warning; the
// mini tool bar opens the panels as windows at their first places, forgets a closed window,
// follows the right to record and puts a playback in its own state; the undocked chat keeps its
// own font size; the tool tip grows with its text.

#include <QtQml/QQmlExpression>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTextEdit>

#include "qmlui/data/krscene.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "qmltesthelpers.h"
#include "scenefakes.h"

// The main scene's side panels as the mini tool bar reaches them.
class FakeSidebar : public QObject
{
    Q_OBJECT
public:
    // The log is borrowed and has to outlive this object; the test class keeps it as a member
    // declared before the side bar.
    explicit FakeSidebar(CallLog *log) : m_log(log) {}
public slots:
    // The prefix tells this call apart from the window manager's in the shared log. The empty
    // slots beside it only let QML call them by name, so a test cannot see from the log that they
    // were used.
    void undockFeedbackPanel() { m_log->add(QStringLiteral("sidebar.undockFeedbackPanel")); }
    void showParticipants() {}
    void showHandRaiseList() {}
    void showTextChat() {}
    void showFeedbackPanel() {}
private:
    CallLog *m_log;
};

// The presenter's shared screen as the mini tool bar hears of it.
class FakeSharedScreen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isSharingScreen MEMBER sharing NOTIFY sharingChanged)
public:
    // Assigning the field from C++ does not emit the notify signal, so a test that changes it
    // under a loaded document has to emit sharingChanged() itself.
    bool sharing = false;
signals:
    void sharingChanged();
};

// Each test loads one document into a view of its own, changes fields of the fakes and emits their
// signals by hand, then reads the items, the log or the stored settings. The fakes are made anew
// in init(), except m_screen, which lives as long as the test object and is set back in
// loadMiniToolBar(). The view is destroyed in cleanup() before the fakes are replaced, since its
// context only borrows them.
class TestUndockedPanels : public QObject
{
    Q_OBJECT

    CallLog m_log;
    QScopedPointer<FakeSessionOptions> m_session;
    QScopedPointer<FakeWindowManager> m_wm;
    QScopedPointer<FakeSidebar> m_sidebar;
    QScopedPointer<QmlTestView> m_view;
    FakeSharedScreen m_screen;

    // Returns whether the document loaded, so callers wrap it in QVERIFY. Fields of the session
    // that a test sets afterwards reach the tool bar only when it is told by a signal or reads
    // them on a click.
    bool loadMiniToolBar()
    {
        // Set before the document is loaded, so that its first bindings already see the mode in
        // which the mini tool bar is used.
        m_wm->normalMode = false;
        m_view.reset(new QmlTestView(m_wm.data()));
        QQmlContext *context = m_view->rootContext();
        context->setContextProperty(QStringLiteral("sessionOptions"), m_session.data());
        context->setContextProperty(QStringLiteral("sessionSidebar"), m_sidebar.data());
        // These names are given as null so that they resolve in QML; an unknown name would be a
        // ReferenceError.
        for (const char *name : {"recordingOptions", "accountInfo", "accountDialog", "translator"})
            context->setContextProperty(QLatin1String(name), nullptr);
        // The screen is shared by all tests, so a test that stopped early while sharing could
        // leave this true. No signal is needed, as the new document has not been loaded yet.
        m_screen.sharing = false;
        context->setContextProperty(QStringLiteral("sharedScreen"), &m_screen);
        return m_view->loadSource(QUrl(QStringLiteral("qrc:/qml/qml/MiniToolBar.qml")));
    }
    // Clicks the middle of the button. If the button is null, the check returns from this helper
    // only and the calling test continues.
    void click(QQuickItem *button)
    {
        QVERIFY(button);
        const QPoint at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mouseClick(m_view.data(), Qt::LeftButton, {}, at);
    }

private slots:
    void initTestCase()
    {
        QmlTest::installWarningCollector();
        // Registers TestSettings under the name KrSettings before the first document is loaded, so
        // that what the documents store can be prepared and read back through
        // TestSettings::store().
        QVERIFY(KrElementModule::provide(QStringLiteral("KrSettings"), KrElementModule::registerAs<TestSettings>));
    }
    void init()
    {
        QmlTest::takeWarnings();
        m_log.take();
        TestSettings::store()->clear();
        m_session.reset(new FakeSessionOptions(&m_log));
        m_wm.reset(new FakeWindowManager(&m_log));
        m_sidebar.reset(new FakeSidebar(&m_log));
    }
    void cleanup()
    {
        // Destroying the view first lets warnings from its teardown count against the test that
        // caused them.
        m_view.reset();
        QVERIFY2(QmlTest::warnings().isEmpty(), qPrintable(QmlTest::takeWarnings().join('\n')));
    }

    void everyDocumentLoadsWithoutAWarning_data()
    {
        QTest::addColumn<QString>("document");
        for (const char *name : {"MiniToolBar", "TextChatPanel", "ParticipantPanel", "HandRaisePanel", "FloatingToolTip"})
            QTest::newRow(name) << QStringLiteral("qrc:/qml/qml/%1.qml").arg(QLatin1String(name));
    }
    // The body checks only that the document loads; that it does so without a warning is checked
    // in cleanup().
    void everyDocumentLoadsWithoutAWarning()
    {
        QFETCH(QString, document);
        // The mini tool bar needs more context properties than the other documents, so it goes
        // through its own loader.
        if (document.endsWith(QLatin1String("MiniToolBar.qml"))) {
            QVERIFY(loadMiniToolBar());
            return;
        }
        m_view.reset(new QmlTestView(m_wm.data()));
        m_view->rootContext()->setContextProperty(QStringLiteral("sessionOptions"), m_session.data());
        m_view->rootContext()->setContextProperty(QStringLiteral("translator"), nullptr);
        QVERIFY(m_view->loadSource(QUrl(document)));
        // Lets the event loop run for a moment, so that warnings from work put off during loading
        // are collected too.
        QTest::qWait(20);
    }

    // The store is empty, so the windows get their first places: one below the other at x 0, each
    // 220 high with 20 between them. Participants start at 30, hand raise at 30 + 220 + 20 = 270
    // and the chat at 270 + 220 + 20 = 510.
    void firstOpeningFromTheMiniToolBarPlacesTheWindows()
    {
        QVERIFY(loadMiniToolBar());
        // With feedback on, the same click is also expected to reach the side bar's
        // undockFeedbackPanel().
        m_session->feedback = true;
        click(m_view->item("btnShowParticipantsAndChat"));
        const QStringList calls = m_log.take();
        // Only the presence of each call is checked, not the order, and further calls are allowed.
        // A failure prints the whole log next to the expected call.
        for (const QString &expected :
             {QStringLiteral("restoreParticipantView(0,30,220,220)"), QStringLiteral("undockParticipantPanel()"),
              QStringLiteral("setParticipantPanelSize(220,220)"), QStringLiteral("restoreTextChatView(0,510,220,220)"),
              QStringLiteral("undockTextChatPanel()"), QStringLiteral("restoreHandRaiseView(0,270,220,220)"),
              QStringLiteral("undockHandRaisePanel()"), QStringLiteral("sidebar.undockFeedbackPanel()")})
            QVERIFY2(calls.contains(expected), qPrintable(expected + QLatin1String(" in ") + calls.join(' ')));
        // The mini tool bar's own calls: no docked panel is touched in this mode.
        QVERIFY(!calls.contains(QStringLiteral("hideUndockedChatPanel()")));
        for (const char *key : {"participantPanelUndocked", "textChatPanelUndocked", "handRaisePanelUndocked"})
            QCOMPARE(TestSettings::store()->value(QLatin1String(key)).toBool(), true);

        // A closed window is forgotten, so the next mode change docks the panel again.
        emit m_wm->undockedTextChatPanelClosed();
        emit m_wm->undockedParticipantsPanelClosed();
        QCOMPARE(TestSettings::store()->value(QStringLiteral("textChatPanelUndocked")).toBool(), false);
        QCOMPARE(TestSettings::store()->value(QStringLiteral("participantPanelUndocked")).toBool(), false);
        // No closing was signalled for the hand-raise window, so its flag must stay: each signal
        // may clear only its own key.
        QCOMPARE(TestSettings::store()->value(QStringLiteral("handRaisePanelUndocked")).toBool(), true);
    }

    void recordButtonFollowsTheRightToRecord_data()
    {
        QTest::addColumn<bool>("canRecord");
        QTest::addColumn<QString>("image");
        QTest::newRow("may record") << true << QStringLiteral("record-start.png");
        QTest::newRow("may not") << false << QStringLiteral("record-stop.png");
    }
    void recordButtonFollowsTheRightToRecord()
    {
        QFETCH(bool, canRecord);
        QFETCH(QString, image);
        QVERIFY(loadMiniToolBar());
        // Changed after loading and without a signal of its own; the button is expected to pick it
        // up when the window mode changes.
        m_session->mayRecord = canRecord;
        QQuickItem *record = m_view->item("btnRecord");
        // The second round repeats the signal with the same right. A handler that flipped the
        // button instead of setting it would pass the first round and fail this one.
        for (int change = 0; change < 2; ++change) {
            emit m_wm->windowModeChanged();
            QCOMPARE(record->property("isEnabled").toBool(), canRecord);
            QVERIFY(record->property("imagePath").toString().endsWith(image));
        }
    }

    // The length of the code separates a playback from a meeting: 8 characters are a playback, 6
    // or 7 a meeting. The playback row also has host set, so it shows that the playback state wins
    // over the host state.
    void connectionPutsTheToolBarInItsState_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("host");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("raiseHandEnabled");
        QTest::addColumn<bool>("recordVisible");
        QTest::newRow("playback, 8 characters") << QStringLiteral("12345678") << true
                                                << QStringLiteral("connectedPlayback") << false << false;
        QTest::newRow("meeting, 6 characters, host") << QStringLiteral("123456") << true
                                                     << QStringLiteral("connectedHost") << true << true;
        QTest::newRow("meeting, 7 characters, guest") << QStringLiteral("1234567") << false
                                                      << QStringLiteral("connectedGuest") << true << false;
    }
    void connectionPutsTheToolBarInItsState()
    {
        QFETCH(QString, code);
        QFETCH(bool, host);
        QFETCH(QString, state);
        QFETCH(bool, raiseHandEnabled);
        QFETCH(bool, recordVisible);
        QVERIFY(loadMiniToolBar());
        m_session->inSession = true;
        m_session->code = code;
        m_session->host = host;
        // All three fields are set before the signal, because the tool bar works out its state
        // when it hears of the connection.
        emit m_session->connectedChanged();
        QCOMPARE(m_view->item("toolbar")->property("state").toString(), state);
        QCOMPARE(m_view->item("btnToggleRaiseHand")->property("isEnabled").toBool(), raiseHandEnabled);
        QCOMPARE(m_view->item("btnRecord")->isVisible(), recordVisible);
        // The audio wizard and the record button exclude each other: exactly one of them is
        // visible in each row.
        QVERIFY(m_view->item("btnAudioTuningWizard")->isVisible() != recordVisible);
        // The lock button follows the host flag alone, so it is expected in the playback row too.
        QCOMPARE(m_view->item("btnLockMeeting")->isVisible(), host);

        // Leaving: back to the default state with the sharing buttons off.
        m_session->inSession = false;
        emit m_session->connectedChanged();
        QCOMPARE(m_view->item("toolbar")->property("state").toString(), QStringLiteral("default"));
        QCOMPARE(m_view->item("btnShareScreen")->property("isEnabled").toBool(), false);
        QVERIFY(!m_view->item("btnLockMeeting")->isVisible());
    }

    // Sharing shows the pause picture on the share button; once the presentation ends (the
    // presenter stopped it, or the right was taken back) the button shows its start picture again.
    void shareButtonShowsItsStartPictureAfterSharing()
    {
        QVERIFY(loadMiniToolBar());
        QQuickItem *share = m_view->item("btnShareScreen");
        QVERIFY(share);
        m_session->inSession = true;
        emit m_session->presenterChanged(); // nobody presents: the start picture
        // The start picture is remembered from the running tool bar instead of being written out
        // here, so the test does not depend on its file name.
        const QString idle = share->property("imagePath").toString();
        // presenterChanged() is not emitted after this, so the picture has to change on the
        // screen's own signal.
        m_session->presenter = m_session->anyPresenter = true;
        m_screen.sharing = true;
        emit m_screen.sharingChanged();
        QVERIFY2(share->property("imagePath").toString().contains(QLatin1String("media_pause")),
                 qPrintable(share->property("imagePath").toString()));
        // The presenter flags stay true, so the start picture must come back because sharing
        // ended, not because the right was lost.
        m_screen.sharing = false;
        emit m_screen.sharingChanged();
        QCOMPARE(share->property("imagePath").toString(), idle);
    }

    // The size is stored under last_textchat_font_size before loading, and the document must start
    // from it: 12 at first, 14 after one click on bigger, 10 after normal. Each change has to
    // reach the store as well.
    void undockedChatKeepsItsOwnFontSize()
    {
        TestSettings::store()->setValue(QStringLiteral("last_textchat_font_size"), 12);
        // The host is declared before the two widgets and so is destroyed after them. This test
        // uses it in place of m_view because the document has to show real widgets from the
        // registry.
        KrWidgetHost host;
        QTextBrowser text;
        QTextEdit input;
        QFont font = input.font();
        font.setPointSize(12);
        text.setFont(font);
        input.setFont(font);
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(QStringLiteral("chatTextBrowser"), &text);
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(QStringLiteral("chatInputWidget"), &input);
        // Has to come before setSource(), since imports are resolved while the document is loaded.
        host.engine()->addImportPath(QStringLiteral("qrc:/qml/qml"));
        host.rootContext()->setContextProperty(QStringLiteral("sessionOptions"), m_session.data());
        host.rootContext()->setContextProperty(QStringLiteral("translator"), nullptr);
        host.setSource(QUrl(QStringLiteral("qrc:/qml/qml/TextChatPanel.qml")));
        QCOMPARE(host.status(), QQuickWidget::Ready);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(host.rootObject()->property("lastTextChatFontSize").toInt(), 12);
        // The input appears only after the event loop has run, so the test waits for it before the
        // first click.
        QTRY_VERIFY(input.isVisible());

        QQuickItem *bigger = host.rootObject()->findChild<QQuickItem *>(QStringLiteral("fontBigger"));
        QTest::mouseClick(host.view(), Qt::LeftButton, {}, bigger->mapToScene(QPointF(10, 10)).toPoint());
        QCOMPARE(text.font().pointSize(), 14);
        QCOMPARE(input.font().pointSize(), 14);
        QCOMPARE(TestSettings::store()->value(QStringLiteral("last_textchat_font_size")).toInt(), 14);
        QQuickItem *normal = host.rootObject()->findChild<QQuickItem *>(QStringLiteral("fontNormal"));
        QTest::mouseClick(host.view(), Qt::LeftButton, {}, normal->mapToScene(QPointF(10, 10)).toPoint());
        QCOMPARE(TestSettings::store()->value(QStringLiteral("last_textchat_font_size")).toInt(), 10);
        // The recipient row shows again on a connection change.
        QQuickItem *row = host.rootObject()->findChild<QQuickItem *>(QStringLiteral("recipientRow"));
        // Hidden by hand first, so that the row can be visible afterwards only if the document
        // reacted to the signal.
        row->setVisible(false);
        emit m_session->connectedChanged();
        QVERIFY(row->isVisible());

        // The registry outlasts this function, so both names are emptied while the widgets and the
        // host are still alive.
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(QStringLiteral("chatTextBrowser"), nullptr);
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(QStringLiteral("chatInputWidget"), nullptr);
    }

    // The tip is its label plus a fixed margin, 10 in height and 20 in width, and has to follow
    // when the text changes.
    void toolTipGrowsWithItsText()
    {
        m_view.reset(new QmlTestView);
        QVERIFY(m_view->loadSource(QUrl(QStringLiteral("qrc:/qml/qml/FloatingToolTip.qml"))));
        QQuickItem *root = m_view->rootObject();
        QQuickItem *label = m_view->item("floatingTextLabel");
        root->setProperty("floatingText", QStringLiteral("One line"));
        // Kept as a number before the text changes, for the comparison at the end.
        const qreal oneLine = root->height();
        QCOMPARE(oneLine, label->implicitHeight() + 10);
        QCOMPARE(root->width(), label->implicitWidth() + 20);
        root->setProperty("floatingText", QStringLiteral("One line\nand another"));
        QCOMPARE(root->height(), label->implicitHeight() + 10);
        // The margin check above would also pass if neither label nor tip had grown, so this
        // demands that the second line adds more than 5.
        QVERIFY(root->height() > oneLine + 5);
    }
};

// QTEST_MAIN creates the application object that the views and widgets need before the tests run.
QTEST_MAIN(TestUndockedPanels)
#include "tst_undockedpanels.moc"
