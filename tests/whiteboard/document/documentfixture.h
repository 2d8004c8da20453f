/*
 * Lets tests drive a real slide without a view or a visible window. Gestures are built as scene
 * mouse and key events and sent straight to the slide, which handles them before the helper
 * returns. The results can be read in two places: the slide's undo stack, through the id and item
 * helpers, and the window's list of calls, which holds what the slide asked of its window. Both
 * grow in the order things happen, so a test can compare whole lists.
 */
#pragma once
// A window that records what the slide asks of it, a slide of 400 x 300 on it, and helpers that
// send the slide mouse and key events as a view would.

#include "../scene/slidefixture.h"

#include "whiteboard/document/document.h"
#include "whiteboard/shapes/text.h"
#include "whiteboard/commands/shapecommand.h"
#include "whiteboard/scene/undostack.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsSceneMouseEvent>

// Each override writes its name and arguments as one string instead of acting. Flags print as 1 or
// 0, so showing the hints for the first row gives "hints 1".
class RecordingWhiteBoard : public TestWhiteBoard
{
public:
    void pickPrimaryGridColor(int n, int row) override { calls << QStringLiteral("primary %1 %2").arg(n).arg(row); }
    void pickSecondaryGridColor(int n, int row) override
    {
        calls << QStringLiteral("secondary %1 %2").arg(n).arg(row);
    }
    void setColorKeyHintsVisible(bool firstRow) override { calls << QStringLiteral("hints %1").arg(firstRow); }
    void stepLineWidth(int step) override { calls << QStringLiteral("step %1").arg(step); }
    // The flag is not recorded, so tests see that select mode was asked for but not with which
    // value.
    void enterSelectMode(bool) override { calls << QStringLiteral("select"); }
    void setFontControlsEnabled(bool on) override { calls << QStringLiteral("fonts %1").arg(on); }
    void openUrl(const QString &url, bool everyone) override { calls << QStringLiteral("open %1 %2").arg(url).arg(everyone); }
    void captureScreen() override { calls << QStringLiteral("capture"); }
    void addImage() override { calls << QStringLiteral("image dialog"); }
    void backgroundFromURL(bool background) override { calls << QStringLiteral("from link %1").arg(background); }
    void setPropertiesFromItemType(int tool, int previousTool, int style, int previousStyle) override
    {
        calls << QStringLiteral("properties %1 %2 %3 %4").arg(tool).arg(previousTool).arg(style).arg(previousStyle);
    }
    void setPropertiesFromItemStyle(int style) override { calls << QStringLiteral("style %1").arg(style); }
    void sendPointerClickMode(bool clear) override { calls << QStringLiteral("cp %1").arg(clear); }
    void clearPointers(bool all) override { calls << QStringLiteral("clear pointers %1").arg(all); }
    void stopPointing() override { calls << QStringLiteral("stop pointing"); }
    // Kept apart from calls, so that debug messages do not disturb tests that compare the list of
    // calls.
    void SlotEmitDebugLogMessage(const QString &text, bool) override { log << text; }

    QStringList calls;
    QStringList log;
};

struct DocumentFixture {
    DocumentFixture()
        : doc(&window, &window.book, 1)
    {
        // The limits of the slide: a press at (500, 500) is outside it.
        doc.setSceneRect(0, 0, 400, 300);
    }

    // A press, drags through the points and a release, with one button and modifiers.
    void drag(const QList<QPointF> &points, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The list must hold at least one point. With exactly one, no move is sent and the gesture
        // is a plain click.
        mouse(QEvent::GraphicsSceneMousePress, points.first(), points.first(), button, button, mods);
        // Moves name no button as their cause but report the held one in the button state, as Qt
        // does; the release turns this round.
        for (int i = 1; i < points.size(); ++i)
            mouse(QEvent::GraphicsSceneMouseMove, points.at(i), points.first(), Qt::NoButton, button, mods);
        mouse(QEvent::GraphicsSceneMouseRelease, points.last(), points.first(), button, Qt::NoButton, mods);
    }
    void click(const QPointF &p, Qt::MouseButton button = Qt::LeftButton) { drag({p}, button); }
    // A move with no button held, as between the clicks of a freehand polygon.
    void move(const QPointF &p, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        mouse(QEvent::GraphicsSceneMouseMove, p, p, Qt::NoButton, Qt::NoButton, mods);
    }
    void mouse(QEvent::Type type, const QPointF &p, const QPointF &down, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
    {
        QGraphicsSceneMouseEvent e(type);
        e.setScenePos(p);
        e.setScreenPos(p.toPoint());
        // The press position is set for both buttons, so left and right drags work alike.
        e.setButtonDownScenePos(Qt::LeftButton, down);
        e.setButtonDownScenePos(Qt::RightButton, down);
        e.setButton(button);
        e.setButtons(buttons);
        e.setModifiers(mods);
        QApplication::sendEvent(&doc, &e);
    }
    // Sends the press alone; a test that needs the key to come up calls release() itself.
    void key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, quint32 scanCode = 0, bool autoRepeat = false)
    {
        QKeyEvent press(QEvent::KeyPress, key, mods, scanCode, 0, 0, QString(), autoRepeat);
        QApplication::sendEvent(&doc, &press);
    }
    void release(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent e(QEvent::KeyRelease, key, mods, 0, 0, 0, QString(), autoRepeat);
        QApplication::sendEvent(&doc, &e);
    }

    KR::UndoStack *stack() const { return doc.getUndoStack(); }
    // Ids from the bottom of the stack upwards, so one comparison checks both the number and the
    // order of commands.
    QList<int> commandIds() const
    {
        QList<int> ids;
        for (int i = 0; i < stack()->count(); ++i)
            ids << stack()->command(i)->id();
        return ids;
    }
    const KR::AbstractCommand *command(int i) const
    {
        return static_cast<const KR::AbstractCommand *>(stack()->command(i));
    }
    // The cast is unchecked: position i must hold a shape command, not one that acts on the slide
    // itself, such as a background change.
    KR::Item *itemOf(int i) const { return static_cast<const KR::ShapeCommand *>(stack()->command(i))->item(); }

    // Declared before the slide, which is built with pointers to the window and its book; it is
    // therefore created first and destroyed last.
    RecordingWhiteBoard window;
    KR::Document doc;
};
