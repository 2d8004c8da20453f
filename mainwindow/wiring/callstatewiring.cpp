#include "mainwindow/wiring/wiring.h"

#include "app/startup/krevent.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/controllers/accountcontroller.h"
#include "mainwindow/controllers/callstatecontroller.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "mainwindow/tq4.h"
#include "meeting/meetingsession.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QStatusBar>

namespace {

// Tells the controller whether the status line can be seen: the scene takes the bar out of the
// window, and the call's clock need not tick for a line nobody sees.
class StatusLineWatch : public QObject
{
public:
    StatusLineWatch(QStatusBar *bar, CallStateController *calls) : QObject(bar), m_bar(bar), m_calls(calls)
    {
        bar->installEventFilter(this);
        calls->setStatusLineShown(bar->isVisible());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_bar && m_calls
            && (event->type() == QEvent::Show || event->type() == QEvent::Hide || event->type() == QEvent::ParentChange))
            m_calls->setStatusLineShown(m_bar->isVisible());
        return false;
    }

private:
    QStatusBar *m_bar;
    // The controller may go before the bar at teardown.
    QPointer<CallStateController> m_calls;
};

} // namespace

// The store lives on its own thread: its rows are queued, so a state may have changed again by
// the time a slot runs, which the controller's unchanged-state checks absorb.
void HubWiring::callState(MainWindowParts &parts)
{
    tq4 *window = &parts.window();
    CallStateController *calls = &parts.callState();
    if (KrStateEngine *store = KrStateEngine::existing()) {
        if (KrEvent *event = store->event()) {
            const auto queued = Qt::QueuedConnection;
            check(parts, QObject::connect(event, &KrEvent::SignalRunningAsAdmin, calls,
                                          &CallStateController::SlotRunningAsAdmin, queued),
                  "KrEvent::SignalRunningAsAdmin");
            check(parts, QObject::connect(event, &KrEvent::SignalSslAvailable, calls,
                                          &CallStateController::SlotSslAvailable, queued),
                  "KrEvent::SignalSslAvailable");
            check(parts, QObject::connect(event, &KrEvent::SignalConnectedVoip, calls,
                                          &CallStateController::SlotConnectedVoip, queued),
                  "KrEvent::SignalConnectedVoip");
            check(parts, QObject::connect(event, &KrEvent::SignalUnrecognizedMedia, calls,
                                          &CallStateController::SlotUnrecognizedMedia, queued),
                  "KrEvent::SignalUnrecognizedMedia");
            check(parts, QObject::connect(event, &KrEvent::SignalCorruptMedia, calls,
                                          &CallStateController::SlotCorruptMedia, queued),
                  "KrEvent::SignalCorruptMedia");
            check(parts, QObject::connect(event, &KrEvent::SignalReBootRequired, calls,
                                          &CallStateController::SlotReBootRequired, queued),
                  "KrEvent::SignalReBootRequired");
            check(parts, QObject::connect(event, &KrEvent::SignalDriverDisabled, calls,
                                          &CallStateController::SlotDriverDisabled, queued),
                  "KrEvent::SignalDriverDisabled");
            check(parts, QObject::connect(event, &KrEvent::SignalDriverNotFound, calls,
                                          &CallStateController::SlotDriverNotFound, queued),
                  "KrEvent::SignalDriverNotFound");
            check(parts, QObject::connect(event, &KrEvent::SignalUsingDriver, calls,
                                          &CallStateController::SlotUsingDriver, queued),
                  "KrEvent::SignalUsingDriver");
            check(parts, QObject::connect(event, &KrEvent::SignalChatReset, calls, &CallStateController::SlotChatReset,
                                          queued),
                  "KrEvent::SignalChatReset");
        }
    }
    // The idle check on the window's idle timer (started at 2 s with the limit the window read), a
    // foreign status message.
    calls->setIdleLimit(quint32(qMax(0, window->idleLimit())));
    calls->setIdleTimer(window->userIdleTimer());
    check(parts, QObject::connect(window->form().statusBar, &QStatusBar::messageChanged, calls,
                                  &CallStateController::SlotStatusBarMsgChanged),
          "statusBar messageChanged");
    new StatusLineWatch(window->form().statusBar, calls);
    // Out through the window's own signals: the presence client and the tray listen there.
    check(parts, QObject::connect(calls, &CallStateController::SignalPresenceCallStatus, window,
                                  &tq4::SignalPresenceCallStatus),
          "CallStateController::SignalPresenceCallStatus");
    check(parts, QObject::connect(calls, &CallStateController::SignalPresenceAtKeyboard, window,
                                  &tq4::SignalPresenceAtKeyboard),
          "CallStateController::SignalPresenceAtKeyboard");
    // The window tells the tray and its own boxes of each change of the session's call.
    check(parts, QObject::connect(&parts.session(), &MeetingSession::inCallChanged, window, &tq4::SignalConnectedCall),
          "MeetingSession::inCallChanged");
    // The call controls show the channels as the session has them: a channel's report may come
    // after the sharing client's or the phone's news that drew them last.
    DialController *dial = &parts.dial();
    check(parts, QObject::connect(&parts.session(), &MeetingSession::dataConnectedChanged, dial,
                                  &DialController::UpdateCallControls),
          "MeetingSession::dataConnectedChanged");
    check(parts, QObject::connect(&parts.session(), &MeetingSession::voiceConnectedChanged, dial,
                                  &DialController::UpdateCallControls),
          "MeetingSession::voiceConnectedChanged");
    check(parts, QObject::connect(&parts.session(), &MeetingSession::connectingChanged, dial,
                                  &DialController::UpdateCallControls),
          "MeetingSession::connectingChanged");
    // An automatic redial that fails is no error box: the next try follows after the back-off.
    parts.dataCalls().setAutomaticRedialQuery([calls] { return calls->isRedialing(); });
    check(parts, QObject::connect(&parts.dataCalls(), &DataCallController::SignalAutomaticRedialFailed, calls,
                                  &CallStateController::SlotDialFailed),
          "DataCallController::SignalAutomaticRedialFailed");
    check(parts, QObject::connect(&parts.dataCalls(), &DataCallController::SignalDialNotAnswered, calls,
                                  &CallStateController::SlotDialNotAnswered),
          "DataCallController::SignalDialNotAnswered");
}

void HubWiring::callStateLate(MainWindowParts &parts)
{
    // The window's refresh timer exists from the end of its neighbours' stage; the controller
    // arms it for the moments the line changes on its own.
    CallStateController *calls = &parts.callState();
    if (QTimer *refresh = parts.window().showTimeTimer()) {
        check(parts, QObject::connect(refresh, &QTimer::timeout, calls, &CallStateController::SlotShowTime),
              "showTimeTimer timeout");
        calls->setRefreshTimer(*refresh);
    }
    // The line names the signed-in user: a sign-in or a logout shows at once.
    check(parts, QObject::connect(&parts.account(), &AccountController::SignalAccountValidation, calls,
                                  [calls] { calls->SlotShowTime(); }),
          "AccountController::SignalAccountValidation");
    check(parts, QObject::connect(&parts.account(), &AccountController::SignalAccountCleared, calls,
                                  &CallStateController::SlotShowTime),
          "AccountController::SignalAccountCleared");
    calls->SlotShowTime();
}
