#include "corvaview/engine/desktopinput.h"
#include "corvaview/ui/cursorprobe.h"
#include "tests/support/privatedisplay.h"
#include <QtTest/QtTest>
#include <X11/Xlib.h>
#include <X11/cursorfont.h>
#include <X11/extensions/Xfixes.h>

using namespace KR;

// The shape of the local cursor, read through XFixes on the test's X server, as the index of the
// cursor table. The cursors are named as the cursor-theme library names those it loads.
class TestCursorProbe : public QObject
{
    Q_OBJECT

    Display *m_display = nullptr;
    Window m_window = 0;

private slots:
    void initTestCase()
    {
        // The test's font cursors stay the X server's own glyphs: a cursor theme makes the busy
        // pointer an animation, whose frames the server shows without the name given here.
        qputenv("XCURSOR_THEME", "kr-no-such-theme");
        qputenv("XCURSOR_PATH", QFile::encodeName(QDir::tempPath()) + "/kr-no-cursors");
        m_display = DesktopInput::Display();
        QVERIFY(m_display);
        int event = 0, error = 0;
        if (!XFixesQueryExtension(m_display, &event, &error))
            QSKIP("the X server has no XFixes");
        m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 300, 300, 0, 0, 0);
        XMapRaised(m_display, m_window);
        XSync(m_display, False);
    }
    void cleanupTestCase()
    {
        if (m_window)
            XDestroyWindow(m_display, m_window);
        XSync(m_display, False);
    }

    void standardCursorsMapToTheirIndexes_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("arrow") << XC_left_ptr << QByteArray("left_ptr") << 2;
        QTest::newRow("I-beam") << XC_xterm << QByteArray("xterm") << 6;
        QTest::newRow("wait") << XC_watch << QByteArray("watch") << 16;
        QTest::newRow("hand") << XC_hand2 << QByteArray("hand2") << 4;
        QTest::newRow("size all") << XC_fleur << QByteArray("fleur") << 9;
        QTest::newRow("size north/south") << XC_sb_v_double_arrow << QByteArray("sb_v_double_arrow") << 12;
        QTest::newRow("size west/east") << XC_sb_h_double_arrow << QByteArray("sb_h_double_arrow") << 14;
        QTest::newRow("cross") << XC_crosshair << QByteArray("crosshair") << 3;
        QTest::newRow("help") << XC_question_arrow << QByteArray("question_arrow") << 5;
        QTest::newRow("theme name of the busy pointer") << XC_watch << QByteArray("progress") << 1;
        QTest::newRow("theme name of the forbidden pointer") << XC_X_cursor << QByteArray("not-allowed") << 8;
        QTest::newRow("unknown name") << XC_gumby << QByteArray("gumby") << 0;
    }
    void standardCursorsMapToTheirIndexes()
    {
        QFETCH(int, shape);
        QFETCH(QByteArray, name);
        QFETCH(int, index);
        const Cursor cursor = XCreateFontCursor(m_display, unsigned(shape));
        XFixesSetCursorName(m_display, cursor, name.constData());
        XDefineCursor(m_display, m_window, cursor);
        XWarpPointer(m_display, None, DefaultRootWindow(m_display), 0, 0, 0, 0, 120, 80);
        XSync(m_display, False);
        CursorProbe probe;
        int found = -1;
        QPoint position;
        QTRY_VERIFY(probe.Read(&found, &position) && found == index);
        QCOMPARE(position, QPoint(120, 80));
        XUndefineCursor(m_display, m_window);
        XFreeCursor(m_display, cursor);
    }
};

// The pointer is moved and its shape read back: on a display of its own, where no other test's
// window comes under it.
KR_PRIVATE_DISPLAY_TEST_MAIN(TestCursorProbe)
#include "tst_cursorprobe.moc"
