// The slide's text editor and its Text Formatting bar on a display with a window manager: they are
// windows of their own, and the window that shows the slide, brought to the front while an edit is
// open (a click on its menu bar, as when the user picks another language), stays below them.

#include "editfixture.h"

#include "whiteboard/minitoolbars/textminitoolbar.h"
#include "whiteboard/shapes/text.h"
#include "whiteboard/textedit/textedit.h"
#include "whiteboard/textedit/texteditcontent.h"

#include <QtGui/QClipboard>
#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsView>

// Xlib after Qt: its macros (None, Bool, …) would rename Qt's own names.
#include "../../support/privatedisplay.h"

using namespace KR;

namespace {

// A list of windows the window manager keeps on the root window (the managed ones bottom first,
// the active one).
QList<WId> rootWindows(const char *name)
{
    QList<WId> out;
    ::Display *display = XOpenDisplay(nullptr);
    if (!display)
        return out;
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, name, False), 0, 1024, False,
                           XA_WINDOW, &type, &format, &count, &after, &data)
            == Success
        && data) {
        for (unsigned long i = 0; i < count; ++i)
            out << WId(reinterpret_cast<unsigned long *>(data)[i]);
    }
    if (data)
        XFree(data);
    XCloseDisplay(display);
    return out;
}

QList<WId> stacking() { return rootWindows("_NET_CLIENT_LIST_STACKING"); }
WId activeWindow() { return rootWindows("_NET_ACTIVE_WINDOW").value(0); }

// Brings window to the front as the user does (a click on it, a pick in the task bar): asked of
// the window manager as a pager asks, which no focus-stealing rule holds back.
void bringToFront(WId window)
{
    ::Display *display = XOpenDisplay(nullptr);
    if (!display)
        return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(window);
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // a pager's request
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
}

} // namespace

class TestWbTextWindows : public QObject
{
    Q_OBJECT

    WindowManager m_wm;

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            QSKIP("needs openbox (scripts/deps/test.txt)");
        QVERIFY2(m_wm.start(), "openbox did not start on the private display");
    }

    // Two turns: each shows the editor anew, which makes the windows anew for the window manager.
    // Used to be: the board's window came to the front over both, which stayed open behind it.
    void textWindowsStayAboveTheBoardBroughtToTheFront()
    {
        EditBench b;
        b.window->setGeometry(40, 40, 560, 400);
        b.window->show();
        QVERIFY(QTest::qWaitForWindowActive(b.window.get()));
        const WId board = b.window->winId();
        for (int turn = 0; turn < 2; ++turn) {
            Text *text = b.slide()->createTextItem(QString(), 1.0);
            text->setPos(QPointF(60 + 100 * turn, 150));
            b.slide()->openTextEditor(text, true);
            TextEdit *editor = b.slide()->textEditor();
            QVERIFY(editor && editor->isVisible() && editor->miniToolbar()->isVisible());
            const WId windows[] = {editor->winId(), editor->miniToolbar()->winId()};
            QTRY_VERIFY(stacking().contains(windows[0]) && stacking().contains(windows[1]));
            editor->content()->insertPlainText(QStringLiteral("Kept"));

            bringToFront(board);
            QTRY_COMPARE(activeWindow(), board);
            const QList<WId> order = stacking();
            QVERIFY2(order.indexOf(windows[0]) > order.indexOf(board), "the Text Editor went behind the board");
            QVERIFY2(order.indexOf(windows[1]) > order.indexOf(board), "Text Formatting went behind the board");
            editor->accept();
            QVERIFY(!editor->isVisible() && !editor->miniToolbar()->isVisible());
        }
    }

    // A text begun near the screen's right edge, and a long line pasted into it with the keys: the
    // editor grows back into the screen, its last characters and buttons in reach, and its bar
    // with it, where the window manager puts them. Used to be: it grew past the edge.
    void theEditorGrowsBackIntoTheScreen()
    {
        EditBench b;
        b.window->setGeometry(40, 40, 560, 400);
        b.window->show();
        QVERIFY(QTest::qWaitForWindowActive(b.window.get()));
        QGraphicsView *view = b.slide()->views().value(0);
        QVERIFY(view);
        const QRect area = b.window->screen()->availableGeometry();
        // 120 pixels from the screen's right edge, within the slide.
        const QPoint nearEdge = view->viewport()->mapFromGlobal(QPoint(area.right() - 120, 200));
        QVERIFY(view->viewport()->rect().contains(nearEdge));
        Text *text = b.slide()->createTextItem(QString(), 1.0);
        text->setPos(view->mapToScene(nearEdge));
        b.slide()->openTextEditor(text, true);
        TextEdit *editor = b.slide()->textEditor();
        QVERIFY(editor && editor->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        const int before = editor->width();

        QApplication::clipboard()->setText(
            QStringLiteral("Minutes of the planning meeting, with the figures agreed on Tuesday"));
        QTest::keyClick(editor->content(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(editor->content()->toPlainText().endsWith(QStringLiteral("on Tuesday")));
        QVERIFY(editor->width() > before + 200);
        const auto onScreen = [&] {
            return area.contains(editor->frameGeometry()) && area.contains(editor->miniToolbar()->frameGeometry());
        };
        QTRY_VERIFY2(onScreen(), qPrintable(QStringLiteral("editor at %1,%2 %3 wide on a screen %4 wide")
                                                .arg(editor->frameGeometry().x())
                                                .arg(editor->frameGeometry().y())
                                                .arg(editor->frameGeometry().width())
                                                .arg(area.width())));
        editor->reject();
    }
};

KR_PRIVATE_DISPLAY_TEST_MAIN(TestWbTextWindows)
#include "tst_wbtextwindows.moc"
