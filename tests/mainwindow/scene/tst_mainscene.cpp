// The main window's scene: it loads with every object the window looks up and without a QML
// warning, reports a broken document once with E9010002, registers the element module once, keeps
// the first facade, returns the chat widgets only with all five docked items present, scales by
// the screen's resolution, keeps the window at least 800 x 600, places a login window stranded on
// a removed monitor, and tears down views before the widgets it shows (which it deletes).

#include <QtTest/QtTest>

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "mainwindow/scene/mainscene.h"
#include "qmlui/data/kraccountinfo.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krsessionoptions.h"
#include "scenewarnings.h"
#include "qmlui/scene/krelementmodule.h"
#include "qmlui/scene/krproxyitem.h"
#include "qmlui/scene/krwidgethost.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "qmlui/scene/krwindowmanager.h"

namespace {

using namespace SceneWarnings;

// What a message box held when it was run, copied out so that a test can check it after load() has
// returned. The two pointers belong to others and the box may be gone by then, so compare them but
// don't follow them.
struct Box
{
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QAbstractButton *defaultButton = nullptr;
    QWidget *parent = nullptr;
};

// Takes the place of running a dialog: exec() notes the box and answers at once, so a failing
// load() does not wait for a click. Boxes add up until init() empties the list.
class RecordingSeam : public KrDialogSeam
{
public:
    QList<Box> boxes;
    int exec(QMessageBox *box) override
    {
        boxes.append({box->windowTitle(), box->text(), box->standardButtons(), box->defaultButton(),
                      box->parentWidget()});
        return QMessageBox::Ok;
    }
    // A box that is only shown, not run, is neither displayed nor noted; boxes therefore counts
    // exec() calls alone.
    void show(QMessageBox *) override {}
};

// A widget that notes, as it goes, whether it still had a parent (a surface deleting it as a
// child while host items still pointed at it) .
class ProbeWidget : public QLabel
{
public:
    // The flag is written from the destructor, so it must outlive the widget.
    explicit ProbeWidget(bool *hadParent) : m_hadParent(hadParent) {}
    // The body runs before QWidget's own destructor unlinks the widget, so parentWidget() still
    // tells who held it at the moment of deletion.
    ~ProbeWidget() override { *m_hadParent = parentWidget() != nullptr; }

private:
    bool *m_hadParent;
};

// The order sets the items' places in chatDocument(). ChatToLabel is the one widget whose docked
// item may be absent without keeping the others from returning.
const KrSceneWidget chatWidgets[] = {
    KrSceneWidget::ChatToComboBox, KrSceneWidget::ChatToLabel, KrSceneWidget::ChatTextBrowser,
    KrSceneWidget::ChatInput, KrSceneWidget::ChatScrollButton, KrSceneWidget::ChatSendButton,
};

QString elementType(KrSceneWidget id)
{
    int count = 0;
    const KrSceneNames::WidgetRow *rows = KrSceneNames::widgetRows(&count);
    // The enum's value is the row's index, so KrSceneWidget and the table of rows must keep the
    // same order.
    return QString::fromLatin1(rows[int(id)].elementType);
}

// A document with one host item per chat widget, leaving out `missing` (a name or empty).
QByteArray chatDocument(const QString &missing)
{
    QByteArray body = "import QtQuick 2.15\nimport KrProxyWidgets 1.0\nItem {\n width: 400; height: 300\n";
    int y = 0;
    for (KrSceneWidget id : chatWidgets) {
        const QString type = elementType(id);
        // Skipped before y moves on, so the remaining items close up. With all six the items start
        // at 0, 35, 70, 105, 140 and 175, and the last ends at 205, inside the height of 300.
        if (type == missing)
            continue;
        body += QStringLiteral(" %1 { x: 0; y: %2; width: 200; height: 30 }\n").arg(type).arg(y).toUtf8();
        y += 35;
    }
    return body + "}\n";
}

// Returns an empty URL when the file cannot be opened. The file is closed, and so fully written,
// by the time the caller has the URL; dir must live until the document has been loaded, because it
// removes its files when it goes.
QUrl writeDocument(QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QUrl();
    file.write(text);
    return QUrl::fromLocalFile(file.fileName());
}

} // namespace

// Each test builds its own window and scene, but the settings, the dialog seam, the element module
// and KrScene::instance() with its widget registry are shared by the whole run. A test must
// therefore leave no widget or scene behind.
class TestMainScene : public QObject
{
    Q_OBJECT

    RecordingSeam m_seam;

private slots:
    void initTestCase()
    {
        Kr::initSettings();
        Kr::setDialogSeam(&m_seam);
        g_previous = qInstallMessageHandler(collectWarnings);
        // Provided before the module registers; the registration is the scene's, once.
        MainScene::registerElementTypes();
        QVERIFY(KrElementModule::isRegistered());
    }

    void cleanupTestCase()
    {
        // The handler and the seam are taken out before the test object goes, since the seam is
        // its member and must not be reached afterwards.
        qInstallMessageHandler(g_previous);
        Kr::setDialogSeam(nullptr);
        Kr::closeSettings();
    }

    // Runs before every data row too, so a row sees only its own warnings and boxes.
    void init()
    {
        g_warnings.clear();
        m_seam.boxes.clear();
    }

    void startsWithoutAWarningAndFindsItsObjects()
    {
        QMainWindow window;
        QWidget login;
        MainScene scene(&window);
        scene.setLogin(&login);
        // Smaller than the permitted size on purpose, so that the load has to raise the limit for
        // the size checks below to pass.
        window.resize(300, 200);
        QVERIFY(scene.load());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Gives the event loop time for work put off until after the first frame, whose warnings
        // would otherwise come after the check.
        QTest::qWait(50);
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
        QVERIFY(m_seam.boxes.isEmpty());

        QCOMPARE(window.centralWidget(), scene.view());
        // The window cannot be made smaller than the scene's frame.
        QCOMPARE(window.minimumSize(), QSize(800, 600));
        // The same small size again, now with the minimum set: Qt holds the window at 800 x 600 or
        // more.
        window.resize(300, 200);
        QVERIFY(window.width() >= 800 && window.height() >= 600);

        QVERIFY(scene.sessionOptions());
        QVERIFY(scene.accountInfo());
        QVERIFY(scene.windowManager());
        QVERIFY(scene.notifications());
        QVERIFY(scene.webView());
        QVERIFY(scene.feedbackWebView());
        QObject *root = scene.rootObject();
        // The names are looked up at any depth below the root; a failure prints the name that was
        // not found.
        for (const char *name : {"whiteBoardTab", "sharedScreen", "sessionSidebar", "accountDialog", "workbookRect",
                                 "sessionInfoBox", "recordingOptions", "participantList", "handRaiseList",
                                 "recordedVideoSlider"})
            QVERIFY2(root->findChild<QObject *>(QLatin1String(name)), name);
        // Compares identity: the documents must see the very object that the scene hands to C++
        // callers, not a second one of the same type.
        QCOMPARE(scene.view()->rootContext()->contextProperty(QStringLiteral("accountInfo")).value<QObject *>(),
                 static_cast<QObject *>(scene.accountInfo()));
        QCOMPARE(scene.view()->rootContext()->contextProperty(QStringLiteral("login")).value<QObject *>(),
                 static_cast<QObject *>(&login));
        // The scene's facade is the one the client uses.
        QCOMPARE(KR::KrScene::instance()->sessionOptions(), scene.sessionOptions());
    }

    void brokenDocumentShowsE9010002Once_data()
    {
        QTest::addColumn<bool>("loginVisible");
        QTest::newRow("login window hidden: the main window") << false;
        QTest::newRow("login window shown: the login window") << true;
    }

    void brokenDocumentShowsE9010002Once()
    {
        QFETCH(bool, loginVisible);
        QTemporaryDir dir;
        // The width has no value and the brace is never closed, so the document fails to compile
        // and no root object is made.
        const QUrl broken = writeDocument(dir, QStringLiteral("broken.qml"), "import QtQuick 2.15\nItem { width: \n");
        QMainWindow window;
        QWidget login;
        if (loginVisible)
            login.show();
        MainScene scene(&window);
        scene.setLogin(&login);
        QSignalSpy failed(&scene, &MainScene::loadFailed);
        QVERIFY(!scene.load(broken));
        // Checked before first(), which needs a non-empty list.
        QCOMPARE(m_seam.boxes.size(), 1);
        const Box box = m_seam.boxes.first();
        QCOMPARE(box.title, QString());
        QCOMPARE(box.text, QStringLiteral("E9010002: Error loading QML"));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.defaultButton, nullptr);
        // The cast gives both branches the common type QWidget *, as QWidget * and QMainWindow *
        // must meet there. The box belongs to the login window only while that is visible.
        QCOMPARE(box.parent, loginVisible ? &login : static_cast<QWidget *>(&window));
        QCOMPARE(scene.dialogParent(), loginVisible ? &login : static_cast<QWidget *>(&window));
        QCOMPARE(failed.count(), 1);
        // The window carries on without the scene's objects.
        QVERIFY(!scene.sessionOptions());
        QVERIFY(!scene.accountInfo());
        QCOMPARE(window.centralWidget(), scene.view());
    }

    void registersOnceAndKeepsTheFirstFacade()
    {
        MainScene::registerElementTypes(); // a second call does nothing
        // After the registration, provide() answers false and the set of element types stays as it
        // was.
        QVERIFY(!KrElementModule::provide(QStringLiteral("KrAccountInfo"),
                                          KrElementModule::registerAs<KR::KrAccountInfo>));
        QMainWindow window;
        MainScene scene(&window);
        QVERIFY(scene.load());
        KR::KrSessionOptions *first = scene.sessionOptions();
        QVERIFY(first);
        QCOMPARE(KR::KrScene::instance()->sessionOptions(), first);
        // A second instance, declared by another document, does not replace it.
        QQmlComponent component(scene.view()->engine());
        // The component uses the scene's own engine and inline text without a base URL, so only
        // the module import is resolved.
        component.setData("import KrProxyWidgets 1.0\nKrSessionOptions {}\n", QUrl());
        // create() hands the object to the caller; the scoped pointer deletes it before the
        // component and the scene go.
        QScopedPointer<QObject> second(component.create());
        QVERIFY(qobject_cast<KR::KrSessionOptions *>(second.data()));
        QCOMPARE(KR::KrScene::instance()->sessionOptions(), first);
    }

    // Each type in the loop is a required item: leaving out just that one must keep all the
    // widgets in the panel.
    void chatWidgetsReturnOnlyWithAllFiveItems_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<bool>("returned");
        QTest::newRow("all six") << QString() << true;
        QTest::newRow("no label: still returns") << QStringLiteral("KrChatToLabel") << true;
        for (const char *type : {"KrChatComboBox", "KrChatTextBrowser", "KrChatInput", "KrChatScrollButton", "KrChatButton"})
            QTest::newRow(type) << QString::fromLatin1(type) << false;
    }

    void chatWidgetsReturnOnlyWithAllFiveItems()
    {
        QFETCH(QString, missing);
        QFETCH(bool, returned);
        QTemporaryDir dir;
        QMainWindow window;
        MainScene scene(&window);
        // Registered before the load, so the docked items find their widgets as they are made.
        // Plain push buttons do, since only the holder is checked.
        for (KrSceneWidget id : chatWidgets)
            scene.registerWidget(id, new QPushButton(KrSceneNames::widget(id)));
        QVERIFY(scene.load(writeDocument(dir, QStringLiteral("docked.qml"), chatDocument(missing))));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // An undocked panel claims every widget (the newest holder shows it).
        KrWidgetHost panel;
        panel.resize(400, 300);
        // The panel's document has all six items whatever the row leaves out, and it is loaded
        // after the scene's, which makes its items the newest holders.
        panel.setSource(writeDocument(dir, QStringLiteral("panel.qml"), chatDocument(QString())));
        QCOMPARE(panel.status(), QQuickWidget::Ready);
        KrWidgetRegistry *registry = KrWidgetRegistry::of(KR::KrScene::instance());
        for (KrSceneWidget id : chatWidgets)
            QCOMPARE(dynamic_cast<KrProxyItem *>(registry->currentHolder(KrSceneNames::widget(id)))->host(), &panel);

        scene.embedChatWidgets(true);
        QCOMPARE(scene.isLayoutNudgePending(), returned);
        for (KrSceneWidget id : chatWidgets) {
            const QString name = KrSceneNames::widget(id);
            auto *holder = dynamic_cast<KrProxyItem *>(registry->currentHolder(name));
            const bool docked = elementType(id) != missing;
            // Without KrChatToLabel, returned is true: five widgets go to the scene's view and the
            // label stays in the panel. Without KrChatInput, returned is false: all six stay, even
            // the five that have a docked item.
            QCOMPARE(holder->host(), returned && docked ? scene.view() : &panel);
        }
        if (returned) {
            // Read while the nudge is still pending; once it is over the window must have this
            // size again, so the nudge leaves no lasting change.
            const QSize size = window.size();
            QTRY_VERIFY(!scene.isLayoutNudgePending());
            QCOMPARE(window.size(), size);
        }
    }

    void listsReturnFromTheirPanels_data()
    {
        QTest::addColumn<bool>("withCheckBox");
        QTest::newRow("with the auto-accept box") << true;
        QTest::newRow("without it: the raised hands stay in the panel") << false;
    }

    // The participant list returns on its own, while the raised hands and their check box move as
    // a pair. The panel always has all three items, so it holds all three widgets at first.
    void listsReturnFromTheirPanels()
    {
        QFETCH(bool, withCheckBox);
        const QByteArray items = "KrParticipantList { width: 200; height: 100 }\n"
                                 "KrHandRaiseList { y: 110; width: 200; height: 100 }\n";
        const QByteArray box = "KrHandRaiseCheckBox { y: 220; width: 200; height: 20 }\n";
        const QByteArray head = "import QtQuick 2.15\nimport KrProxyWidgets 1.0\nItem {\n width: 400; height: 300\n";
        QTemporaryDir dir;
        QMainWindow window;
        MainScene scene(&window);
        const KrSceneWidget ids[] = {KrSceneWidget::ParticipantList, KrSceneWidget::HandRaiseList,
                                     KrSceneWidget::HandRaiseCheckBox};
        for (KrSceneWidget id : ids)
            scene.registerWidget(id, new QLabel(KrSceneNames::widget(id)));
        QVERIFY(scene.load(writeDocument(dir, QStringLiteral("docked.qml"),
                                         head + items + (withCheckBox ? box : QByteArray()) + "}\n")));
        KrWidgetHost panel;
        panel.setSource(writeDocument(dir, QStringLiteral("panel.qml"), head + items + box + "}\n"));
        QCOMPARE(panel.status(), QQuickWidget::Ready);
        // Asks the registry afresh on each call, because the holder changes when a widget is
        // embedded.
        auto hostOf = [](KrSceneWidget id) {
            return dynamic_cast<KrProxyItem *>(KrWidgetRegistry::of(KR::KrScene::instance())->currentHolder(KrSceneNames::widget(id)))
                ->host();
        };
        for (KrSceneWidget id : ids)
            QCOMPARE(hostOf(id), &panel);

        scene.embedParticipantList();
        scene.embedHandRaiseList();
        QCOMPARE(hostOf(KrSceneWidget::ParticipantList), scene.view());
        // Without the docked check box the list stays in the panel although its own docked item
        // exists; the pair is never split between the two surfaces.
        QCOMPARE(hostOf(KrSceneWidget::HandRaiseList), withCheckBox ? scene.view() : &panel);
        QCOMPARE(hostOf(KrSceneWidget::HandRaiseCheckBox), withCheckBox ? scene.view() : &panel);
    }

    void stayOnTopFlipsTheMaximizeHintOnEachChange()
    {
        QMainWindow window;
        MainScene scene(&window);
        // Masks out every other window flag, so only the two hints that setStayOnTop() may change
        // are compared.
        const auto hints = [&window] {
            return window.windowFlags() & (Qt::WindowStaysOnTopHint | Qt::WindowMaximizeButtonHint);
        };
        const Qt::WindowFlags before = hints();
        QVERIFY(!before.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(scene.setStayOnTop(false)); // nothing to change
        QCOMPARE(hints(), before);
        // The result tells whether the window already was as asked: false means that the flags
        // have just been changed, true that they were left alone.
        QVERIFY(!scene.setStayOnTop(true));
        QVERIFY(hints().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(hints().testFlag(Qt::WindowMaximizeButtonHint), !before.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(scene.setStayOnTop(true)); // already on top: only the focus moves
        QVERIFY(!scene.setStayOnTop(false));
        // Two real changes flip the maximize hint twice, and the call in between that changed
        // nothing did not flip it, so both hints are back where they began.
        QCOMPARE(hints(), before);
    }

    void scaleFactorFollowsTheResolution_data()
    {
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<qreal>("factor");
        // Each limit belongs to the lower step: 96 gives 1.0 and 97 gives 1.25, 120 gives 1.25 and
        // 121 gives 1.5, 144 gives 1.5 and 145 gives 2.0. A resolution of 0 counts as 1.0, and 288
        // shows that the factor does not grow past 2.0.
        const QList<QPair<qreal, qreal>> rows = {{0, 1.0},    {72, 1.0},  {96, 1.0},  {97, 1.25}, {120, 1.25},
                                                 {121, 1.5}, {144, 1.5}, {145, 2.0}, {288, 2.0}};
        for (const auto &row : rows)
            QTest::newRow(qPrintable(QString::number(row.first))) << row.first << row.second;
    }

    void scaleFactorFollowsTheResolution()
    {
        QFETCH(qreal, dpi);
        QFETCH(qreal, factor);
        QCOMPARE(MainScene::dpiScaleFactor(dpi), factor);
    }

    void loginWindowOnARemovedMonitor_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<QPoint>("position");
        // Must equal the desktop passed to restoreLoginGeometry() in the test. The third row's
        // window spans y from -900 to -700, wholly above it, and the second starts at x 2000,
        // beyond the width of 800.
        const QRect available(0, 0, 800, 600);
        QTest::newRow("on the desktop: kept") << QRect(100, 120, 300, 200) << true << QPoint(100, 120);
        QTest::newRow("right of the desktop: top-left") << QRect(2000, 100, 300, 200) << true << available.topLeft();
        QTest::newRow("above the desktop: top-left") << QRect(10, -900, 300, 200) << true << available.topLeft();
        QTest::newRow("nothing stored") << QRect() << false << QPoint(33, 44);
    }

    void loginWindowOnARemovedMonitor()
    {
        QFETCH(QRect, stored);
        QFETCH(bool, restored);
        QFETCH(QPoint, position);
        QByteArray geometry;
        // An invalid rectangle leaves geometry empty, which is the case of nothing stored: the
        // call returns false and the window stays at (33, 44).
        if (stored.isValid()) {
            QWidget before;
            before.setGeometry(stored);
            geometry = before.saveGeometry();
        }
        QWidget login;
        login.move(33, 44);
        QCOMPARE(MainScene::restoreLoginGeometry(&login, geometry, QRect(0, 0, 800, 600)), restored);
        QCOMPARE(login.pos(), position);
    }

    void unreadableLoginGeometryChangesNothing()
    {
        QWidget login;
        login.setGeometry(33, 44, 200, 100);
        // One window goes through all three attempts, so the single check afterwards proves that
        // none of them moved or resized it.
        for (const QByteArray &bad : {QByteArray("\x01\xD9\xD0\xCB", 4), QByteArray(64, '\xff'), QByteArray("geometry")})
            QVERIFY(!MainScene::restoreLoginGeometry(&login, bad, QRect(0, 0, 800, 600)));
        QCOMPARE(login.geometry(), QRect(33, 44, 200, 100));
    }

    void loginWindowIsPreparedAtItsStoredPlace()
    {
        QWidget before;
        // Placed from the real desktop's corner, 400 pixels beyond it both ways, so the window is
        // off the desktop whatever the test machine's screen size.
        before.setGeometry(QRect(MainScene::availableDesktop().bottomRight() + QPoint(400, 400), QSize(300, 200)));
        MainScene::saveLoginGeometry(&before);
        QWidget login;
        // Receives no geometry, so it has to find the place that saveLoginGeometry() has just
        // stored.
        MainScene::prepareLoginWindow(&login, QStringLiteral("5.1"));
        QCOMPARE(login.pos(), MainScene::availableDesktop().topLeft());
        QCOMPARE(login.windowTitle(), QStringLiteral("TQ 5.1"));
        // Qt adds the system menu to a window with a close button.
        QCOMPARE(int(login.windowFlags() & ~Qt::WindowSystemMenuHint), 0xa045003);
        QCOMPARE(login.windowModality(), Qt::WindowModal);
    }

    void teardownDeletesTheViewsBeforeTheWidgetsItShows_data()
    {
        QTest::addColumn<bool>("windowFirst");
        QTest::newRow("scene before window") << false;
        QTest::newRow("window before scene") << true;
    }

    void teardownDeletesTheViewsBeforeTheWidgetsItShows()
    {
        QFETCH(bool, windowFirst);
        // Made with new because the test picks the order of deletion. The window does not own the
        // scene: both are deleted by hand in either order.
        auto *window = new QMainWindow;
        auto *scene = new MainScene(window);
        // Starts as true, so a probe whose destructor never ran fails the checks at the end as
        // well.
        bool hadParent[2] = {true, true};
        auto *input = new ProbeWidget(&hadParent[0]);
        auto *participants = new ProbeWidget(&hadParent[1]);
        scene->registerWidget(KrSceneWidget::ChatInput, input);
        scene->registerWidget(KrSceneWidget::ParticipantList, participants);
        QVERIFY(scene->load());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Shown by the scene: children of its surface.
        QCOMPARE(input->parentWidget(), scene->view());
        QCOMPARE(participants->parentWidget(), scene->view());
        QPointer<QWidget> watchInput(input), watchParticipants(participants);
        QPointer<KrWidgetHost> view(scene->view());
        if (windowFirst) {
            delete window;
            // The view goes with the window, before the scene is deleted; the scene must then cope
            // with a window and view that no longer exist.
            QVERIFY(!view);
            delete scene;
        } else {
            delete scene;
            // Here the scene takes its view along while the window is still alive.
            QVERIFY(!view);
            delete window;
        }
        QVERIFY(!watchInput);
        QVERIFY(!watchParticipants);
        // Given back by their items before they went, never deleted as the surface's children.
        QVERIFY(!hadParent[0]);
        QVERIFY(!hadParent[1]);
        // The registry outlives the scene, so the deleted widget's entry must be gone; otherwise a
        // later scene would be given a dangling pointer.
        QCOMPARE(KrWidgetRegistry::of(KR::KrScene::instance())->widget(KrSceneNames::widget(KrSceneWidget::ChatInput)), nullptr);
    }
};

// Makes the QApplication that the widgets need and runs the slots. The .moc include has to follow
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestMainScene)
#include "tst_mainscene.moc"
