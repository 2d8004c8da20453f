// The library's callbacks as the bridge delivers them: each goes to the part that keeps state for
// it, or on as a signal, announced through the bridge (it goes out when this handler has
// returned, in the same turn). The Direct ones run on the library's thread.
#include "sharingclient/corvaviewclient.h"

#include <QtCore/QThread>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include "app/core/krlog.h"
#include "app/startup/krstateengine.h"
#include "corvaview/ui/iviewercontrols.h"

namespace {
// A null id does not become an empty text: it gives the braced form with all digits zero.
// CorvaViewCallState::callId() turns that text back into a null id, but a receiver testing
// isEmpty() will not recognise it.
QString text(const QUuid &id) { return CorvaViewCallState::guidToText(id); }
} // namespace

// --- Queued: on the GUI thread ---

void CorvaViewClient::EventDisplayChanged(quint32 width, quint32 height, quint32 bpp)
{
    m_presentation->onDisplayChanged(width, height, bpp);
}

void CorvaViewClient::EventROIChanged(qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    m_presentation->onROIChanged(left, top, right, bottom);
}

void CorvaViewClient::EventIncoming(const QUuid &call, const QString &name)
{
    // The emission runs after this handler has returned, when the reference parameters may be
    // gone, so the lambda holds its own copies. In the capture, the call on the right is the QUuid
    // parameter and the one on the left is the new text that the body uses. The handlers below
    // follow the same pattern.
    m_state.announce([this, call = text(call), name] { emit SignalIncoming(call, name); });
}
void CorvaViewClient::EventResolving() { m_state.announce([this] { emit SignalResolving(); }); }
void CorvaViewClient::EventConnecting() { m_state.announce([this] { emit SignalConnecting(); }); }
// Called directly and not through announce(), so the call part has handled the connection before
// the next queued callback is delivered.
void CorvaViewClient::EventConnected(const QUuid &call, bool encrypted) { m_call->onConnected(text(call), encrypted); }
void CorvaViewClient::EventDisconnected() { m_call->onDisconnected(); }
void CorvaViewClient::EventSharingSettingsClosed()
{
    m_state.announce([this] { emit SignalSharingSettingsClosed(); });
}
void CorvaViewClient::EventStopPresentation() { m_state.announce([this] { emit SignalStopPresentation(); }); }
void CorvaViewClient::EventConnectionFailed(int code) { m_call->onLibraryConnectionFailed(code); }

void CorvaViewClient::EventPresentationRequested(const QUuid &call, bool requested)
{
    m_state.announce([this, call = text(call), requested] { emit SignalPresentationRequested(call, requested); });
}

void CorvaViewClient::EventControlRequested(const QUuid &call, bool requested)
{
    m_state.announce([this, call = text(call), requested] { emit SignalControlRequested(call, requested); });
}

void CorvaViewClient::EventMediaRequested(const QUuid &call, quint32 fourCC, bool requested)
{
    m_state.announce(
        [this, call = text(call), fourCC, requested] { emit SignalMediaRequested(call, fourCC, requested); });
}

void CorvaViewClient::EventMyStatusPresenter(bool presenter, bool presenting, bool desktop)
{
    m_presentation->onMyStatusPresenter(presenter, presenting, desktop);
}

void CorvaViewClient::EventPresentationVisible(bool visible, bool minimized)
{
    m_presentation->onPresentationVisible(visible, minimized);
}

void CorvaViewClient::EventPresentationGranted(const QUuid &call, bool granted)
{
    // The parts keep and compare call ids as text, so the id is converted here, at the border. The
    // flag is passed on unchanged, and the presentation part handles both of its values.
    m_presentation->onPresentationGranted(text(call), granted);
}

void CorvaViewClient::EventControlGranted(const QUuid &call, bool granted)
{
    m_presentation->onControlGranted(text(call), granted);
}

void CorvaViewClient::EventMediaGranted(const QUuid &call, quint32 fourCC, bool granted)
{
    m_presentation->onMediaGranted(text(call), fourCC, granted);
}

void CorvaViewClient::EventRateControl(quint32 rate) { m_state.announce([this, rate] { emit SignalRateControl(rate); }); }

void CorvaViewClient::EventParticipantEnter(const QUuid &call, const QUuid &client, int type, const QString &name)
{
    // Both ids are plain strings once converted, so the compiler would not notice a swap: the call
    // comes first, then the client.
    m_state.announce([this, call = text(call), client = text(client), type, name] {
        emit SignalParticipantEnter(call, client, type, name);
    });
}

void CorvaViewClient::EventParticipantLeave(const QUuid &call)
{
    m_state.announce([this, call = text(call)] { emit SignalParticipantLeave(call); });
}

void CorvaViewClient::EventServerCommandReceived(const QString &command, bool isPrivate)
{
    // The call part sees every server command first. When it answers true it has used the command
    // up and no signal goes out; otherwise the command is passed on unchanged.
    if (!m_call->takeServerCommand(command))
        m_state.announce([this, command, isPrivate] { emit SignalServerCommandReceived(command, isPrivate); });
}

void CorvaViewClient::EventChatReceived(const QUuid &call, const QString &message, bool isPrivate)
{
    m_state.announce([this, call = text(call), message, isPrivate] { emit SignalChatReceived(call, message, isPrivate); });
}

void CorvaViewClient::EventWhiteboardDataReceived(const QUuid &call, quint32 channel, const QByteArray &data,
                                                  bool isPrivate)
{
    // Capturing the byte array by value is cheap: QByteArray shares its buffer until somebody
    // changes it.
    m_state.announce([this, call = text(call), channel, data, isPrivate] {
        emit SignalWhiteboardDataReceived(call, channel, data, isPrivate);
    });
}

void CorvaViewClient::EventClientCommandReceived(const QUuid &call, const QString &command, bool isPrivate)
{
    // Whether a "zap" or "end" announces the call's end depends on who sent it: the hub decides
    // (ChatCommandController) and tells the call.
    m_state.announce(
        [this, call = text(call), command, isPrivate] { emit SignalClientCommandReceived(call, command, isPrivate); });
}

void CorvaViewClient::EventEndOfPresentation() { m_presentation->onEndOfPresentation(); }
// A pause takes the same path as an end, so the presentation part sees no difference between the
// two.
void CorvaViewClient::EventPausePresentation() { m_presentation->onEndOfPresentation(); }

// --- Direct: on the library's thread ---

void CorvaViewClient::EventQueryShowPresentation(int *answer)
{
    // The answer is a fixed no that reads no member, so it can be given on the library's thread.
    if (answer)
        *answer = 0;
}

// The participant list lives on the GUI thread, where the library's network runs too; asked from
// any other thread the answer stays no.
void CorvaViewClient::EventQueryEntitledToGrant(const QUuid &call, quint32 tag, bool *answer)
{
    // The early returns here and below leave *answer as the caller set it; only the last statement
    // writes to it. The caller therefore has to start with false for a refusal to count as one.
    if (!answer || call.isNull())
        return;
    // thread() is the thread this object lives on, the GUI thread. The host must not be asked from
    // elsewhere, and waiting here for the GUI thread could block the library.
    if (QThread::currentThread() != thread()) {
        // The tag is logged as eight hexadecimal digits padded with zeros: 255 appears as
        // 000000ff.
        KrLog::log(QStringLiteral("Data: Grant of %1 from %2 refused: asked off the GUI thread")
                       .arg(tag, 8, 16, QLatin1Char('0'))
                       .arg(text(call)),
                   0);
        return;
    }
    *answer = m_state.host && m_state.host->isHostOrModerator(text(call));
}

// Notices go straight to the thread-safe state store, whose signals reach the main window.
void CorvaViewClient::EventUnrecognizedMedia() { m_state.stateEngine->setUnrecognizedMedia(); }
void CorvaViewClient::EventCorruptMedia(const QString &notice) { m_state.stateEngine->setCorruptMedia(notice); }
void CorvaViewClient::EventReBootRequired(const QString &notice) { m_state.stateEngine->setReBootRequired(notice); }
void CorvaViewClient::EventDriverDisabled(const QString &notice) { m_state.stateEngine->setDriverDisabled(notice); }
void CorvaViewClient::EventDriverNotFound(const QString &notice) { m_state.stateEngine->setDriverNotFound(notice); }
void CorvaViewClient::EventUsingDriver(bool on) { m_state.stateEngine->setUsingDriver(on); }
void CorvaViewClient::EventLocalBitmap(const QImage &image) { m_state.stateEngine->setLocalBitmap(image); }
void CorvaViewClient::EventTryCloseWindow() { m_state.stateEngine->requestCloseWindow(); }
void CorvaViewClient::EventChatReset() { m_state.stateEngine->resetChat(); }
void CorvaViewClient::EventLog(const QString &line) { KrLog::log(line, 0); }

void CorvaViewClient::EventServerSilent(bool silent)
{
    // The log line is written at once while the signal waits for the bridge, so the log can show
    // the change before any receiver has reacted.
    KrLog::log(silent ? QStringLiteral("Data: The data server is not answering")
                      : QStringLiteral("Data: The data server answers again"),
               0);
    m_state.announce([this, silent] { emit SignalServerSilent(silent); });
}

// Made on the GUI thread while the library is created.
void CorvaViewClient::EventViewerInit(QWidget *viewer) { SlotSetViewerInitialized(viewer); }

void CorvaViewClient::SlotSetViewerInitialized(QWidget *viewer)
{
    // Stored before the checks below, so viewerWidget() and the SignalViewerInit sent by
    // bindLibrary() also give a widget without controls. A null viewer clears the pointer.
    m_viewerWidget = viewer;
    if (!viewer)
        return;
    // The viewer is the library's own widget, whose class the library does not export: it is
    // reached through its controls (the connections end with the widget).
    IViewerControls *controls = qobject_cast<IViewerControls *>(viewer);
    // Without the controls interface the widget can still be shown, but the play signals have
    // nothing to drive.
    if (!controls)
        return;
    // The viewer is the context object of each connection. The lambdas hold a bare controls
    // pointer into that same widget, so Qt drops them before the pointer could dangle. The
    // parameters are auto because the signals differ: some carry nothing, others two flags.
    const auto to = [this, viewer](auto signal, auto call) {
        // Direct, so the control has already acted when the emit returns.
        connect(this, signal, viewer, call, Qt::DirectConnection);
    };
    // Qt does not merge connections to lambdas. This slot must run once for each viewer; a second
    // run with the same widget would make every signal act twice, so one step forward would become
    // two.
    to(&CorvaViewClient::SignalPlayGo, [controls] { controls->ViewerPlayGo(); });
    to(&CorvaViewClient::SignalPauseGo, [controls] { controls->ViewerPauseGo(); });
    to(&CorvaViewClient::SignalBtnPlayGotoBegin, [controls] { controls->ViewerPlayGotoBegin(); });
    to(&CorvaViewClient::SignalBtnPlayStepBack, [controls] { controls->ViewerPlayStepBack(); });
    to(&CorvaViewClient::SignalBtnPlayStepForward, [controls] { controls->ViewerPlayStepForward(); });
    to(&CorvaViewClient::SignalSetViewerConnected,
       [controls](bool connected, bool presenting) { controls->ViewerSetConnected(connected, presenting); });
    // Both flags are passed on in the signal's order. Being two bools, they could be swapped
    // without a compile error.
    to(&CorvaViewClient::SignalSetViewerWasRecorded,
       [controls](bool recorded, bool playing) { controls->ViewerSetWasRecorded(recorded, playing); });
}
