// The main window's annotate action and its menu: the desktop annotation tool and, where this
// installation or account has it, the shared whiteboard.
#include "mainwindow/tq4.h"

#include "qmlui/scene/krwindowmanager.h"
#include "sharingclient/annotation/annotationtoolbar.h"
#include "whiteboard/window/whiteboardwindow.h"

#include <QtGui/QCursor>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

namespace {
// An unset hook counts as having no whiteboard.
KR::WhiteBoardWindow *annotateWhiteboard(const Tq4StartHooks &hooks)
{
    return hooks.whiteboardWindow ? hooks.whiteboardWindow() : nullptr;
}
bool annotateWhiteboardAvailable(const Tq4StartHooks &hooks)
{
    return hooks.whiteboardAvailable && hooks.whiteboardAvailable();
}
} // namespace

// Toggles one of two tools: unchecked flips the annotation toolbar, checked flips the whiteboard.
// Both must exist before either is touched.
void tq4::SlotActionAnnotate(bool checked)
{
    KR::WhiteBoardWindow *board = annotateWhiteboard(m_hooks);
    Annotation::AnnotationToolbar *tool = annotationTool();
    if (!tool || !board)
        return;
    if (!checked) {
        // isToolbarVisible() reports through its argument, so the toolbar is shown when it was
        // hidden and the reverse.
        bool shown = false;
        tool->isToolbarVisible(shown);
        tool->ShowToolbar(!shown, false);
        return;
    }
    // The whiteboard needs a validated account as well as the availability hook.
    if (accountValidated() && annotateWhiteboardAvailable(m_hooks))
        board->annotationStateChanged(!board->isVisible());
}

// The menu is a child of the window and lives as long as it unless the caller deletes it sooner.
// Check marks are read once, here.
QMenu *tq4::makeAnnotateMenu()
{
    auto *menu = new QMenu(tr("Annotate Menu"), this);
    // Availability is asked first; if it fails, the board is not fetched and the entry is left
    // out.
    if (KR::WhiteBoardWindow *board = annotateWhiteboardAvailable(m_hooks) ? annotateWhiteboard(m_hooks) : nullptr) {
        QAction *shared = menu->addAction(tr("Shared Whiteboard"));
        shared->setCheckable(true);
        shared->setChecked(board->isVisible());
        // The board may be destroyed while the menu still exists; the guard then makes the entry
        // do nothing.
        QPointer<KR::WhiteBoardWindow> guarded(board);
        connect(shared, &QAction::triggered, this, [guarded](bool on) {
            if (guarded)
                guarded->annotationStateChanged(on);
        });
    }
    QAction *desktop = menu->addAction(tr("Desktop Annotations"));
    desktop->setCheckable(true);
    // Stays false when there is no toolbar yet, leaving the entry unchecked.
    bool shown = false;
    if (m_annotation)
        m_annotation->isToolbarVisible(shown);
    desktop->setChecked(shown);
    connect(desktop, &QAction::triggered, this, [this](bool on) {
        // The tool is fetched when the entry is chosen, not when the menu is made.
        if (Annotation::AnnotationToolbar *tool = annotationTool())
            tool->ShowToolbar(on, false);
    });
    return menu;
}

// Without a window manager the setting is dropped, not remembered.
void tq4::SlotUseWebWhiteboard(bool use)
{
    if (KrWindowManager *manager = windowManager())
        manager->setUseWebWb(use);
}
