/*
 * Builds a pop-up menu from a list of entries, runs it modally and calls the handler of the chosen
 * one. The four public menu methods only pick texts, icons, shortcuts and handlers; run does the
 * rest for them. Labels are read anew at each opening, so a menu shows the texts as they are then.
 * The window and the texts are held by reference and must outlive this object.
 */
#include "mainwindow/tq4popupmenus.h"

#include "mainwindow/tq4class.h"
#include "mainwindow/tq4texts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QKeySequence>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

namespace {
} // namespace

Tq4PopupMenus::Tq4PopupMenus(QWidget &window, const Tq4Texts &texts)
    : m_window(window), m_texts(texts), m_exec([](QMenu &menu, const QPoint &at) { return menu.exec(at); })
{
}

// An empty function is allowed: run then treats each menu as closed without a choice.
void Tq4PopupMenus::setExec(Exec exec) { m_exec = std::move(exec); }

void Tq4PopupMenus::run(QAbstractButton *button, const QString &title, const QPoint &at, const QList<Entry> &entries)
{
    // On the heap with the window as parent: should the window go while the menu runs, the menu
    // goes with it and is not deleted twice.
    const QPointer<QMenu> menu = new QMenu(title, &m_window);
    if (button) {
        button->setFocusProxy(menu);
        // Lifts the button's pressed look before the menu blocks in its own event loop.
        button->setDown(false);
    }
    QList<QPair<QAction *, Handler>> handlers;
    for (const Entry &entry : entries) {
        QAction *action = menu->addAction(QIcon(tq4Class::imagePath(entry.icon)), entry.text);
        if (entry.shortcut)
            action->setShortcut(QKeySequence(QLatin1String(entry.shortcut)));
        // An empty handler disables the entry whatever its flag says; an entry with a handler can
        // still be disabled by the flag, as "Start Recording" is when canStartRecording answers
        // false.
        action->setEnabled(entry.enabled && entry.handler);
        handlers.append({action, entry.handler});
    }
    // The button may go while the menu runs (a rebuild): the proxy is cleared only on a live one.
    const QPointer<QAbstractButton> caller(button);
    QAction *chosen = m_exec ? m_exec(*menu, at) : nullptr;
    if (caller)
        caller->setFocusProxy(nullptr);
    // The actions were deleted with the menu, so the pointers in handlers dangle and must not be
    // read.
    if (!menu)
        return;
    Handler handler;
    // A null choice matches no entry. The enabled test matters for a replaced m_exec, which could
    // answer a disabled action.
    for (const auto &[action, entryHandler] : handlers)
        if (action == chosen && action->isEnabled())
            handler = entryHandler;
    // The menu goes before the handler runs, so a handler that opens a dialog or blocks does not
    // keep it alive. The handler was copied out above for this.
    delete menu.data();
    if (handler)
        handler();
}

void Tq4PopupMenus::mute(QAbstractButton *button, const QPoint &at, bool micMuted, const MuteHandlers &handlers)
{
    // Both forms of the first entry call the same muteMe, which is not told the state and has to
    // work out the direction itself.
    run(button, QCoreApplication::translate("tq4", "Mute Menu"), at,
        {micMuted ? Entry{m_texts.textUnmuteMe, "microphone2.png", "Alt+M", handlers.muteMe}
                  : Entry{m_texts.textMuteMe, "microphone2_off.png", "Alt+M", handlers.muteMe},
         Entry{m_texts.textMuteAll, "all-muted.png", "Alt+V", handlers.muteAll},
         Entry{m_texts.textUnmuteAll, "all-unmuted.png", "Alt+U", handlers.unmuteAll}});
}

void Tq4PopupMenus::disconnect(QAbstractButton *button, const QPoint &at, const Handler &all, const Handler &myself)
{
    run(button, QCoreApplication::translate("tq4", "Disconnect Menu"), at,
        {Entry{m_texts.textDisconnectAll, "stop.png", "Alt+E", all},
         Entry{m_texts.textDisconnectMyself, "error.png", "Alt+D", myself}});
}

void Tq4PopupMenus::presentation(QAbstractButton *button, const QPoint &at, bool sharing, const Handler &pause)
{
    run(button, QCoreApplication::translate("tq4", "Presentation Menu"), at,
        {sharing ? Entry{m_texts.textPausePresentation, "scroll_pause.png", "Alt+P", pause}
                 : Entry{m_texts.textResumePresentation, "scroll_run.png", "Alt+P", pause}});
}

// The lambdas keep the plain recorder pointer, so the recorder must live until the menu has closed
// and the handler has run. Its can... answers are taken once, while the list is built; a change
// during the open menu does not alter the entries.
void Tq4PopupMenus::record(QAbstractButton *button, const QPoint &, Recorder *recorder, bool host)
{
    QList<Entry> entries;
    if (recorder && recorder->canRecord()) {
        // Both are offered together, each enabled on its own condition.
        entries << Entry{QCoreApplication::translate("tq4", "Start Recording"), "videocamera_run.png", nullptr, [recorder] { recorder->startRecording(); },
                         recorder->canStartRecording()}
                << Entry{QCoreApplication::translate("tq4", "Stop Recording"), "videocamera_stop.png", nullptr, [recorder] { recorder->stopRecording(); },
                         recorder->canStopRecording()};
    }
    // Left empty without a recorder, which makes run show their entries disabled.
    Handler open, manage;
    if (recorder) {
        open = [recorder] { recorder->initialize(); };
        manage = [recorder] { recorder->manageMyLibrary(); };
    }
    entries << Entry{QCoreApplication::translate("tq4", "Open Recording Dialog..."), "videocamera.png", nullptr, open};
    if (host)
        entries << Entry{QCoreApplication::translate("tq4", "Manage My Recordings Online..."), "movie_view.png", nullptr, manage};
    // The recording menu opens where the mouse is, wherever the button was.
    run(button, QCoreApplication::translate("tq4", "Recording Menu"), QCursor::pos(), entries);
}
