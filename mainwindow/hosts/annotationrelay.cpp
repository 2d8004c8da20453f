/*
 * Serves an annotation tool's requests for screen images and brings the client's windows back
 * afterwards. A request hides the windows and starts a timer; when it fires, the screens are
 * captured into a hash and emitted to the tool through a queued connection. m_captureRequested
 * joins the two halves, so a timer without a pending request does nothing. Later the tool's
 * visibility signal shows the windows or the login window.
 */
#include "mainwindow/hosts/annotationrelay.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

#include "app/core/pref.h"
#include "corvaview/corvaview.h"
#include "qmlui/scene/krwindowmanager.h"
#include "sharingclient/annotation/annotationtoolbar.h"
#include "sharingclient/annotation/whiteboard.h"

AnnotationRelay::AnnotationRelay(Annotation::AnnotationToolbar *tool, Hooks hooks, QObject *parent)
    : QObject(parent), m_tool(tool), m_hooks(std::move(hooks))
{
    // The hash travels through a queued connection, and Qt can store such an argument only if its
    // type is registered with the meta-object system.
    registerAnnotateScreenCaptureHash();
    if (!m_hooks.screenCount)
        m_hooks.screenCount = [] { return QGuiApplication::screens().size(); };
    if (!m_hooks.capture)
        m_hooks.capture = [](int screen, QPixmap &out) { return CorvaViewCaptureDesktop(screen, out); };
    if (!tool)
        return;
    using Annotation::AnnotationToolbar;
    connect(tool, &AnnotationToolbar::SignalCaptureRequest, this, &AnnotationRelay::SlotCaptureRequest);
    connect(this, &AnnotationRelay::SignalCaptureConfirm, tool, &AnnotationToolbar::SlotCaptureConfirm,
            Qt::QueuedConnection);
    connect(tool, &AnnotationToolbar::SignalAnnotationVisible, this, &AnnotationRelay::SlotAnnotationVisible,
            Qt::QueuedConnection);
}

AnnotationRelay::~AnnotationRelay() = default;

void AnnotationRelay::SlotCaptureRequest()
{
    // A second request before the capture only re-arms it.
    m_captureRequested = true;
    if (KrWindowManager *manager = m_hooks.windowManager ? m_hooks.windowManager() : nullptr)
        manager->hideAll();
    else if (m_hooks.window)
        m_hooks.window->hide();
    // The windows need this long to leave the screen.
    const int delay = qMax(0, Pref::getInt(QStringLiteral("pref_captureDelay")));
    // Each request starts its own timer. With a delay of 300 ms and requests at 0 and 100, the
    // timer at 300 captures and clears the flag, and the one at 400 finds it false and returns.
    QTimer::singleShot(delay, this, &AnnotationRelay::SlotCaptureRequestInternal);
}

void AnnotationRelay::SlotCaptureRequestInternal()
{
    if (!m_captureRequested)
        return;
    m_captureRequested = false;
    AnnotateScreenCaptureHash captures;
    // With no screens the loop does not run, and this start value keeps an empty hash from being
    // sent.
    long result = -1;
    const int screens = m_hooks.screenCount();
    for (int screen = 0; screen < screens; ++screen) {
        QPixmap pixmap;
        result = m_hooks.capture(screen, pixmap);
        captures.insert(screen, pixmap);
    }
    // A failed last capture leaves the tool to its own time-out.
    if (result >= 0)
        emit SignalCaptureConfirm(captures);
}

void AnnotationRelay::SlotAnnotationVisible(bool visible)
{
    KrWindowManager *manager = m_hooks.windowManager ? m_hooks.windowManager() : nullptr;
    if (!m_hooks.accountValidated || !m_hooks.accountValidated()) {
        // Without an account the login window comes forward, except in the mini tool bar.
        if (manager && manager->isMiniToolbarMode())
            return;
        if (m_hooks.showLogin)
            m_hooks.showLogin();
        return;
    }
    m_annotationVisible = visible;
    if (!manager) {
        if (!visible && m_hooks.restoreWindow)
            m_hooks.restoreWindow();
        return;
    }
    manager->showAll();
    if (Annotation::WhiteBoard *canvas = m_tool ? m_tool->primaryCanvas() : nullptr)
        canvas->activateWindow();
}

void AnnotationRelay::SlotShowAnnotationToolBar()
{
    if (!m_tool)
        return;
    // Qt's show() returns at once for a widget already marked as explicitly shown; clearing the
    // mark makes it run in full.
    m_tool->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    m_tool->show();
    m_tool->restoreToolbar(true);
    m_tool->activateWindow();
}

void AnnotationRelay::SlotSharingSettingsClosed()
{
    if (KrWindowManager *manager = m_hooks.windowManager ? m_hooks.windowManager() : nullptr)
        manager->showAll();
}
