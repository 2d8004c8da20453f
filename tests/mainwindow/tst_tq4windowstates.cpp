// The main window's states on a private display with a window manager: the close button's
// policy and its alternation, the test-playback question, the stored geometry, staying on screen,
// the modal-dialog hiding and the hot keys.
#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/pref.h"
#include "app/desktop/hotkeymgr.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/tq4.h"
#include "tests/support/privatedisplay.h"
#include "widgets/dialoghidewindow.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QDesktopServices>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMessageBox>

namespace {

// Answers the close dialog with Hide, Exit or closing it, and every question with one button.
class CloseSeam : public KrDialogSeam
{
public:
    enum Answer { Hide, Exit, Dismiss };
    Answer closeAnswer = Hide;
    int questionAnswer = QMessageBox::No;
    int closeDialogs = 0;
    QStringList questions;

    int exec(QMessageBox *box) override
    {
        questions << box->text();
        return questionAnswer;
    }
    void show(QMessageBox *) override {}
    int execDialog(QDialog *dialog) override
    {
        if (!qobject_cast<DialogHideWindow *>(dialog))
            return QDialog::Rejected;
        ++closeDialogs;
        if (closeAnswer == Dismiss)
            return QDialog::Rejected;
        // The user leaves "Always ask" as the dialog showed it: ticked.
        if (auto *always = dialog->findChild<QCheckBox *>(QStringLiteral("chkAlwaysAsk")))
            always->setChecked(true);
        QMetaObject::invokeMethod(dialog, closeAnswer == Hide ? "on_btnHide_clicked" : "on_btnExit_clicked");
        return QDialog::Accepted;
    }
};

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

class TestTq4WindowStates : public QObject
{
    Q_OBJECT

    WindowManager m_wm;
    CloseSeam m_seam;
    tq4 *m_window = nullptr;
    bool m_validated = true;
    bool m_playback = false;
    // Every close event outside the playback flips the window's alternation; the tests count them
    // so that each starts on an asking close.
    int m_closes = 0;

    void sendClose()
    {
        QCloseEvent event;
        QApplication::sendEvent(m_window, &event);
        QVERIFY(!event.isAccepted());
    }
    void closeOutsidePlayback()
    {
        sendClose();
        ++m_closes;
    }
    void showWindow()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    // Exit is announced by the presence client being stopped.
    static bool exited(const QSignalSpy &presence)
    {
        return !presence.isEmpty() && presence.last().at(0).toBool() == false;
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            QSKIP("needs openbox (scripts/deps/test.txt)");
        QVERIFY2(m_wm.start(), "openbox did not start on the private display");
        Kr::initSettings();
        Kr::setDialogSeam(&m_seam);
    }

    void cleanupTestCase()
    {
        Kr::setDialogSeam(nullptr);
        KrStateEngine::destroyInstance();
        Kr::closeSettings();
    }

    void init()
    {
        m_window = tq4::FactoryCreate(nullptr);
        QVERIFY(m_window);
        Tq4StartHooks &hooks = m_window->startHooks();
        m_validated = true;
        m_playback = false;
        hooks.accountValidated = [this] { return m_validated; };
        hooks.isTestPlayback = [this] { return m_playback; };
        // The window's start installs its filter; these tests skip the start.
        m_window->installEventFilter(m_window);
        m_window->resize(400, 300);
        m_seam = CloseSeam();
        Pref::set(QStringLiteral("pref_closeAsk"), true);
        Pref::set(QStringLiteral("pref_closeOption"), 0);
        // An odd count of closes so far: one more that follows option 1, which changes nothing.
        if (m_closes % 2) {
            Pref::set(QStringLiteral("pref_closeOption"), 1);
            closeOutsidePlayback();
            Pref::set(QStringLiteral("pref_closeOption"), 0);
        }
        showWindow();
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
    }

    void closeButtonFollowsThePolicy_data()
    {
        QTest::addColumn<bool>("ask");
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("exitOnClose");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("exits");
        QTest::newRow("asked, hide") << true << 1 << false << int(CloseSeam::Hide) << true << true << false;
        QTest::newRow("asked, exit") << true << 0 << false << int(CloseSeam::Exit) << true << true << true;
        QTest::newRow("asked, dismissed") << true << 0 << false << int(CloseSeam::Dismiss) << true << false << false;
        QTest::newRow("no asking, exit") << false << 1 << false << int(CloseSeam::Hide) << false << true << true;
        QTest::newRow("no asking, hide") << false << 0 << false << int(CloseSeam::Exit) << false << true << false;
        QTest::newRow("login page exits") << true << 0 << true << int(CloseSeam::Hide) << false << true << true;
    }

    void closeButtonFollowsThePolicy()
    {
        QFETCH(bool, ask);
        QFETCH(int, option);
        QFETCH(bool, exitOnClose);
        QFETCH(int, answer);
        Pref::set(QStringLiteral("pref_closeAsk"), ask);
        Pref::set(QStringLiteral("pref_closeOption"), option);
        m_window->setExitOnClose(exitOnClose);
        m_seam.closeAnswer = CloseSeam::Answer(answer);
        QSignalSpy presence(m_window, &tq4::SignalPresenceRunning);
        QSignalSpy minimized(m_window, &tq4::SignalIsMinimized);
        closeOutsidePlayback();
        QTEST(m_seam.closeDialogs == 1, "asked");
        QTEST(exited(presence), "exits");
        // Hiding and exiting both leave through the tray: hidden, both flags, announced once.
        QFETCH(bool, hidden);
        QCOMPARE(m_window->isMinimizedToTray() && m_window->isHiddenToTray() && !m_window->isVisible(), hidden);
        QCOMPARE(minimized.count(), hidden ? 1 : 0);
    }

    void closesAlternateBetweenAskingAndTheOption()
    {
        m_seam.closeAnswer = CloseSeam::Hide;
        const int rounds = 4;
        QList<int> asked;
        for (int i = 0; i < rounds; ++i) {
            if (!m_window->isVisible())
                showWindow();
            const int before = m_seam.closeDialogs;
            closeOutsidePlayback();
            asked << m_seam.closeDialogs - before;
            // Both kinds of close went to the tray: the answer and the stored option are Hide.
            QVERIFY(m_window->isMinimizedToTray());
        }
        QCOMPARE(asked, (QList<int>{1, 0, 1, 0}));
    }

    void testPlaybackAsksOnceThenSwallows()
    {
        m_playback = true;
        m_seam.questionAnswer = QMessageBox::No;
        sendClose();
        sendClose();
        sendClose();
        // Asked, swallowed, asked; neither the close dialog nor the tray on No.
        QCOMPARE(m_seam.questions.size(), 2);
        QCOMPARE(m_seam.questions.first(), QStringLiteral("Disconnect from the Test My Setup playback?"));
        QCOMPARE(m_seam.closeDialogs, 0);
        QVERIFY(m_window->isVisible());
        // Yes leaves the playback and goes to the tray.
        sendClose(); // swallowed
        m_seam.questionAnswer = QMessageBox::Yes;
        sendClose();
        QVERIFY(m_window->isMinimizedToTray());
        QVERIFY(!m_window->isVisible());
    }

    void maximizedWindowKeepsTheLastNormalGeometry()
    {
        // The first restore of a validated account lets the window store its geometry.
        m_window->SlotRestoreWindow();
        m_window->move(120, 90);
        QTRY_COMPARE(m_window->SaveGeometry(), 0);
        const QByteArray normal = Kr::settingValue(QStringLiteral("mem_geometry")).toByteArray();
        QVERIFY(!normal.isEmpty());
        QCOMPARE(Kr::settingValue(QStringLiteral("pref_startMaximized")).toBool(), false);
        m_window->showMaximized();
        QTRY_VERIFY(m_window->isMaximized());
        QCOMPARE(m_window->SaveGeometry(), 0);
        QCOMPARE(Kr::settingValue(QStringLiteral("pref_startMaximized")).toBool(), true);
        QCOMPARE(Kr::settingValue(QStringLiteral("mem_geometry")).toByteArray(), normal);
        m_window->showNormal();
        QTRY_VERIFY(!m_window->isMaximized());
        QCOMPARE(m_window->SaveGeometry(), 0);
    }

    void movesAreStoredOnceTheySettle()
    {
        m_window->SlotRestoreWindow();
        QTRY_COMPARE(m_window->SaveGeometry(), 0);
        const QByteArray before = Kr::settingValue(QStringLiteral("mem_geometry")).toByteArray();
        for (int x = 50; x <= 250; x += 50)
            m_window->move(x, 100);
        QTRY_COMPARE(m_window->pos(), QPoint(250, 100));
        // Hiding stores the last geometry even before the delay has passed.
        m_window->HideWindow(false);
        QVERIFY(!m_window->isVisible());
        const QByteArray stored = Kr::settingValue(QStringLiteral("mem_geometry")).toByteArray();
        QVERIFY(stored != before);
        // Coming back (the Pause key's way) puts the window where it was.
        m_window->move(0, 0);
        m_window->SlotRestoreWindow();
        QTRY_VERIFY(m_window->isVisible());
        QTRY_COMPARE(m_window->pos(), QPoint(250, 100));
    }

    void storedGeometryOffTheDesktopComesBack()
    {
        m_window->SlotRestoreWindow();
        m_window->move(200, 150);
        QTRY_COMPARE(m_window->pos(), QPoint(200, 150));
        QCOMPARE(m_window->SaveGeometry(), 0);
        QByteArray stored = Kr::settingValue(QStringLiteral("mem_geometry")).toByteArray();
        // The same geometry with its frame and normal rectangles far to the right of every screen.
        QDataStream in(stored);
        in.setVersion(QDataStream::Qt_4_0);
        quint32 magic;
        quint16 major, minor;
        QRect frame, normal;
        in >> magic >> major >> minor >> frame >> normal;
        QByteArray moved;
        QDataStream out(&moved, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_0);
        out << magic << major << minor << frame.translated(5000, 0) << normal.translated(5000, 0);
        moved += stored.mid(int(in.device()->pos()));
        Kr::setSetting(QStringLiteral("mem_geometry"), moved);
        QCOMPARE(m_window->RestoreGeometry(), 0);
        QRect desktop, available;
        QCOMPARE(tq4::DesktopRects(desktop, available, true), 0);
        QTRY_VERIFY(m_window->frameGeometry().intersects(available));
    }

    void desktopChangeKeepsTheWindowOnScreen_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("expected"); // -1: the available edge minus the frame
        QTest::newRow("above the top") << QPoint(100, -200) << QPoint(100, 0);
        QTest::newRow("left of the left") << QPoint(-300, 100) << QPoint(0, 100);
        QTest::newRow("below the bottom") << QPoint(100, 2000) << QPoint(100, -1);
        QTest::newRow("inside") << QPoint(100, 100) << QPoint(100, 100);
    }

    void desktopChangeKeepsTheWindowOnScreen()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, expected);
        m_window->move(from);
        QTRY_COMPARE(m_window->pos(), from);
        m_window->SlotScreenResized(0);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        if (expected.y() < 0)
            expected.setY(available.bottom() - m_window->frameGeometry().height());
        QTRY_COMPARE(m_window->pos(), expected);
    }

    void modalDialogHidesAndBringsBack()
    {
        QCOMPARE(m_window->HideForModalDialog(true), 0);
        QVERIFY(m_window->isHiddenToTray());
        QCOMPARE(m_window->HideForModalDialog(true), 1);
        // While the dialog runs nothing brings the window back.
        m_window->SlotRestoreWindow();
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_window->HideForModalDialog(false), 0);
        QTRY_VERIFY(m_window->isVisible());
        QVERIFY(!m_window->isMinimizedToTray());
        // Without a validated account the login window stays in charge.
        m_validated = false;
        m_window->HideForModalDialog(true);
        QCOMPARE(m_window->HideForModalDialog(false), 1);
        QVERIFY(!m_window->isVisible());
    }

    void pauseHidesTheActiveWindowAndBringsItBack()
    {
        m_window->activateWindow();
        QTRY_VERIFY(m_window->isActiveWindow());
        m_window->SlotHotKey(0);
        QVERIFY(!m_window->isVisible());
        QVERIFY(m_window->isMinimizedToTray());
        m_window->SlotHotKey(0);
        QTRY_VERIFY(m_window->isVisible());
        QVERIFY(!m_window->isMinimizedToTray());
    }

    // The key pressed on the display, through the grab on the root window, the way the application
    // object hands it on (queued), hides the window to the tray and brings it back.
    void pauseKeyOnTheDisplayHidesAndRestores()
    {
        HotKeyMgr keys;
        QVERIFY(keys.isRegistered());
        connect(&keys, &HotKeyMgr::SignalHotKey, m_window, &tq4::SlotHotKey, Qt::QueuedConnection);
        const auto press = [](const QString &combination) {
            QProcess xdotool;
            xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), combination});
            return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
        };
        m_window->activateWindow();
        QTRY_VERIFY(m_window->isActiveWindow());
        QVERIFY(press(QStringLiteral("Pause")));
        QTRY_VERIFY(m_window->isMinimizedToTray());
        QVERIFY(!m_window->isVisible());
        QVERIFY(press(QStringLiteral("Pause")));
        QTRY_VERIFY(m_window->isVisible());
        QVERIFY(!m_window->isMinimizedToTray());
        // Shift+Escape without anybody in control leaves the window where it is.
        const QRect before = m_window->geometry();
        QVERIFY(press(QStringLiteral("shift+Escape")));
        QTest::qWait(200);
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->geometry(), before);
    }

    void otherHotKeysLeaveTheWindowAlone_data()
    {
        QTest::addColumn<int>("id");
        // 2: nobody holds control; 5: no call and no caller's number.
        for (int id : {2, 3, 5, 6, -1, 1234})
            QTest::newRow(qPrintable(QString::number(id))) << id;
    }

    void otherHotKeysLeaveTheWindowAlone()
    {
        QFETCH(int, id);
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        Pref::set(QStringLiteral("pref_quickAccessUrl"), QStringLiteral("https://crm.example/find?n=%1"));
        const QRect before = m_window->geometry();
        QSignalSpy minimized(m_window, &tq4::SignalIsMinimized);
        m_window->SlotHotKey(id);
        QTest::qWait(50);
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->geometry(), before);
        QCOMPARE(minimized.count(), 0);
        QVERIFY(catcher.opened.isEmpty());
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    void quickAccessAddress_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("encoded number") << "https://crm.example/find?n=%1" << "+1 555&x=1#y"
                                        << "https://crm.example/find?n=%2B1%20555%26x%3D1%23y";
        QTest::newRow("http, twice") << "http://crm.example/%1/%1" << "42" << "http://crm.example/42/42";
        QTest::newRow("no placeholder") << "https://crm.example/find" << "42" << "";
        QTest::newRow("upper-case placeholder is none") << "https://crm.example/%L1" << "42" << "";
        QTest::newRow("no number") << "https://crm.example/find?n=%1" << "" << "";
        QTest::newRow("file") << "file:///tmp/%1" << "42" << "";
        QTest::newRow("script") << "javascript:alert(%1)" << "42" << "";
        QTest::newRow("number cannot add a host") << "https:%1" << "//evil.example" << "";
    }

    void quickAccessAddress()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, number);
        QFETCH(QString, expected);
        QCOMPARE(tq4::quickAccessUrl(pattern, number).toString(QUrl::FullyEncoded), expected);
    }
};

KR_PRIVATE_DISPLAY_TEST_MAIN(TestTq4WindowStates)
#include "tst_tq4windowstates.moc"
