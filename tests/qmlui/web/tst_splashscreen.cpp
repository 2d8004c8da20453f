// The start-page window: what it remembers, where it appears, and that only the service's page can
// make it dial (the dial then goes to the main window as text from outside).
#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>

#include "pageserver.h"
#include "qmlui/web/ikrpagebridgehost.h"
#include "qmlui/web/webviewbridgeobject.h"
#include "service/cplannedsession.h"
#include "qmlui/web/krsplashscreen.h"

// Records dialed text only. The remaining methods do nothing or answer no, and since no call is
// reported as running, a dial needs no question first.
class DialRecorder : public IKrPageBridgeHost
{
public:
    QStringList dials;
    bool isConnectedCall() override { return false; }
    bool leaveMeetingAsking() override { return false; }
    void browserDial(const QString &text) override { dials << text; }
    void enterRoom(const QString &) override {}
    bool askYesNo(const QString &, const QString &) override { return false; }
    bool plannedSession(const QString &, CPlannedSession *) override { return false; }
    void removeMeeting(const CPlannedSession &) override {}
    void revalidateAccount() override {}
    void showCallInfo() override {}
    void showAudioTuningWizard() override {}
    void openUrl(const QUrl &) override {}
    void genericCmd(const QString &) override {}
};

class TestSplashScreen : public QObject
{
    Q_OBJECT

    PageServer m_server;
    // Shared by all tests of this class, and there is no init() to reset it, so a test that reads
    // dials has to clear it first.
    DialRecorder m_host;

private slots:
    void initTestCase()
    {
        QCOMPARE(Kr::initSettings(), 0);
        QVERIFY(m_server.start());
        WebViewBridgeObject::setHost(&m_host);
    }
    void cleanupTestCase() { WebViewBridgeObject::setHost(nullptr); }

    void showAtStartIsRememberedAtOnce()
    {
        // Declared before the splash windows so that it is destroyed after them. The other way
        // round, the parent would delete children that live on the stack.
        QWidget main;
        {
            KrSplashScreen splash(&main);
            QVERIFY(splash.isShowAtStart()); // the default
            splash.findChild<QCheckBox *>()->setChecked(false);
            // Read while the first window still exists, so the choice must be stored on the click
            // and not on closing. The fallback is true, so false can only come from a stored
            // value.
            QCOMPARE(Kr::settingBool(QStringLiteral("pref_splashShowAtStart"), true), false);
        }
        // A second window, made after the first is gone, can know the choice only from the
        // settings.
        KrSplashScreen next(&main);
        QVERIFY(!next.isShowAtStart());
        // Puts the stored setting back to true, as it outlasts this test.
        next.findChild<QCheckBox *>()->setChecked(true);
    }

    // The new address shows up in currentUrl at once, while the web view stays on the page it had.
    void undefinedAddressIsRememberedNotLoaded()
    {
        QWidget main;
        KrSplashScreen splash(&main);
        QVERIFY(loadPage(splash.webView(), m_server.url("https", "/page/start")));
        const QString address = m_server.url("https", "/page/undefined");
        splash.setUrl(address);
        QCOMPARE(splash.currentUrl(), address);
        // Gives a load, if one had been started by mistake, time to change the view's address.
        QTest::qWait(200);
        QCOMPARE(splash.webView()->url().toString(), m_server.url("https", "/page/start"));
    }

    // The same script runs on both pages. From the other origin nothing is dialed and the window
    // stays open.
    void theServicePageDialsAndTheWindowHides_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QStringList>("dials");
        QTest::newRow("service") << "https" << QStringList{"123456s"};
        QTest::newRow("other origin") << "foreign" << QStringList{};
    }
    void theServicePageDialsAndTheWindowHides()
    {
        QFETCH(QString, which);
        QFETCH(QStringList, dials);
        m_host.dials.clear();
        QWidget main;
        KrSplashScreen splash(&main);
        splash.show();
        QSignalSpy done(splash.webView(), &QWebView::loadFinished);
        splash.setUrl(m_server.url(which, "/page/start"));
        QVERIFY(done.wait(10000));
        // The page emits the bridge's signal as a method, as the start page does.
        runJs(splash.webView(), "kr.call('SignalDialCode', '123456s')");
        QCOMPARE(m_host.dials, dials);
        // The window must be hidden exactly when a dial is expected: one entry means hidden, an
        // empty list means still visible.
        QCOMPARE(splash.isVisible(), dials.isEmpty());
    }

    void appearsOverTheMainWindowOrInTheMiddleOfTheDesktop()
    {
        // The area of all screens together, so the later position beyond its right and bottom
        // edges lies on no screen.
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        QWidget main;
        main.setGeometry(desktop.left() + 10, desktop.top() + 10, 300, 200);
        KrSplashScreen splash(&main);
        splash.show();
        // Allows one pixel of rounding on each axis. The main window's centre is 159 pixels from
        // the left edge and the splash is 612 wide, so its left side lies about 146 pixels outside
        // the desktop: centring wins over keeping it inside.
        QVERIFY((splash.geometry().center() - main.geometry().center()).manhattanLength() <= 2);
        QVERIFY(splash.wasShown());
        // Hidden first so that the next show() has to choose a position again.
        splash.hide();
        // A main window on a screen that is gone.
        main.setGeometry(desktop.right() + 5000, desktop.bottom() + 5000, 300, 200);
        splash.show();
        QVERIFY(qAbs(splash.geometry().center().x() - desktop.center().x()) <= 1);
        QVERIFY(qAbs(splash.geometry().center().y() - desktop.center().y()) <= 1);
    }

    // The frame takes 12 pixels in width and 36 in height: content of 800 by 500 gives 812 by 536,
    // and the initial 612 by 436 means content of 600 by 400.
    void contentSizeAddsTheFrame()
    {
        QWidget main;
        KrSplashScreen splash(&main);
        QCOMPARE(splash.size(), QSize(612, 436));
        splash.setContentSize(800, 500);
        QCOMPARE(splash.size(), QSize(812, 536));
    }

    void dragMovesTheWindowWithThePointer()
    {
        QWidget main;
        KrSplashScreen splash(&main);
        splash.show();
        const QPoint start = splash.pos();
        QTest::mousePress(&splash, Qt::LeftButton, {}, QPoint(3, 3));
        // Built by hand so that the global position moves by (40, 25) while the local one stays at
        // (3, 3). The window must therefore follow the global position. The left button is given
        // as held, as in a real drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(splash.mapToGlobal(QPoint(3, 3)) + QPoint(40, 25)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&splash, &move);
        QTest::mouseRelease(&splash, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(splash.pos(), start + QPoint(40, 25));
    }
};

// Supplies main() with an application object, which the widgets here need. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSplashScreen)
#include "tst_splashscreen.moc"
