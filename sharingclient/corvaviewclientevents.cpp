// The library's callbacks: what runs on the library's thread, and the GUI-thread handlers.
#include "sharingclient/corvaviewclient.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include "app/core/krlog.h"
#include "app/startup/krstateengine.h"

// --- On the library's threads: convert and hand over ---

void CorvaViewClient::EventDisplayChanged(quint32 width, quint32 height, quint32 bpp)
{
    emit SEventDisplayChanged(width, height, bpp);
}

void CorvaViewClient::EventROIChanged(qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    emit SEventROIChanged(left, top, right, bottom);
}

void CorvaViewClient::EventIncoming(const QUuid &call, const QString &name)
{
    emit SEventIncoming(guidToText(call), name);
}

void CorvaViewClient::EventResolving() { emit SEventResolving(); }
void CorvaViewClient::EventConnecting() { emit SEventConnecting(); }

void CorvaViewClient::EventConnected(const QUuid &call, bool encrypted)
{
    emit SEventConnected(guidToText(call), encrypted);
}

// The session record is GUI-thread state: the handler clears it before it reports the disconnect.
void CorvaViewClient::EventDisconnected() { emit SEventDisconnected(); }
void CorvaViewClient::EventSharingSettingsClosed() { emit SEventSharingSettingsClosed(); }
void CorvaViewClient::EventStopPresentation() { emit SEventStopPresentation(); }

void CorvaViewClient::EventConnectionFailed(int code)
{
    const ETq4Result result = mapLibraryResult(code);
    const QString text =
        result == Tq4Unknown ? tr("Unknown Data Server Error (%1).  Please try again.").arg(code) : QString();
    emit SEventConnectionFailed(result, text);
}

void CorvaViewClient::EventPresentationRequested(const QUuid &call, bool requested)
{
    emit SEventPresentationRequested(guidToText(call), requested);
}

void CorvaViewClient::EventControlRequested(const QUuid &call, bool requested)
{
    emit SEventControlRequested(guidToText(call), requested);
}

void CorvaViewClient::EventMediaRequested(const QUuid &call, quint32 fourCC, bool requested)
{
    emit SEventMediaRequested(guidToText(call), fourCC, requested);
}

void CorvaViewClient::EventMyStatusPresenter(bool presenter, bool presenting, bool desktop)
{
    emit SEventMyStatusPresenter(presenter, presenting, desktop);
}

void CorvaViewClient::EventPresentationVisible(bool visible, bool minimized)
{
    emit SEventPresentationVisible(visible, minimized);
}

void CorvaViewClient::EventPresentationGranted(const QUuid &call, bool granted)
{
    emit SEventPresentationGranted(guidToText(call), granted);
}

void CorvaViewClient::EventControlGranted(const QUuid &call, bool granted)
{
    emit SEventControlGranted(guidToText(call), granted);
}

void CorvaViewClient::EventMediaGranted(const QUuid &call, quint32 fourCC, bool granted)
{
    emit SEventMediaGranted(guidToText(call), fourCC, granted);
}

void CorvaViewClient::EventRateControl(quint32 rate) { emit SEventRateControl(rate); }

void CorvaViewClient::EventParticipantEnter(const QUuid &call, const QUuid &client, int type, const QString &name)
{
    emit SEventParticipantEnter(guidToText(call), guidToText(client), type, name);
}

void CorvaViewClient::EventParticipantLeave(const QUuid &call) { emit SEventParticipantLeave(guidToText(call)); }

void CorvaViewClient::EventServerCommandReceived(const QString &text, bool isPrivate)
{
    emit SEventServerCommandReceived(text, isPrivate);
}

void CorvaViewClient::EventChatReceived(const QUuid &call, const QString &text, bool isPrivate)
{
    emit SEventChatReceived(guidToText(call), text, isPrivate);
}

void CorvaViewClient::EventWhiteboardDataReceived(const QUuid &call, quint32 channel, const QByteArray &data,
                                                  bool isPrivate)
{
    emit SEventWhiteboardDataReceived(guidToText(call), channel, data, isPrivate);
}

void CorvaViewClient::EventClientCommandReceived(const QUuid &call, const QString &text, bool isPrivate)
{
    emit SEventClientCommandReceived(guidToText(call), text, isPrivate);
}

void CorvaViewClient::EventEndOfPresentation() { emit SEventEndOfPresentation(); }
void CorvaViewClient::EventPausePresentation() { emit SEventPausePresentation(); }

void CorvaViewClient::EventQueryShowPresentation(int *answer)
{
    if (answer)
        *answer = 0;
}

// Notices go straight to the thread-safe state store, whose signals reach the main window.
void CorvaViewClient::EventUnrecognizedMedia() { m_stateEngine->setUnrecognizedMedia(); }
void CorvaViewClient::EventCorruptMedia(const QString &text) { m_stateEngine->setCorruptMedia(text); }
void CorvaViewClient::EventReBootRequired(const QString &text) { m_stateEngine->setReBootRequired(text); }
void CorvaViewClient::EventDriverDisabled(const QString &text) { m_stateEngine->setDriverDisabled(text); }
void CorvaViewClient::EventDriverNotFound(const QString &text) { m_stateEngine->setDriverNotFound(text); }
void CorvaViewClient::EventUsingDriver(bool on) { m_stateEngine->setUsingDriver(on); }
void CorvaViewClient::EventLocalBitmap(const QImage &image) { m_stateEngine->setLocalBitmap(image); }
void CorvaViewClient::EventTryCloseWindow() { m_stateEngine->requestCloseWindow(); }
void CorvaViewClient::EventChatReset() { m_stateEngine->resetChat(); }
void CorvaViewClient::EventLog(const QString &text) { KrLog::log(text, 0); }

// Made on the GUI thread while the library is created.
void CorvaViewClient::EventViewerInit(QWidget *viewer) { SlotSetViewerInitialized(viewer); }

// --- On the GUI thread ---

void CorvaViewClient::SlotSetViewerInitialized(QWidget *viewer)
{
    m_viewerWidget = viewer;
    if (!viewer)
        return;
    // The viewer is the library's own widget: reached by its slots' names.
    connect(this, SIGNAL(SignalPlayGo()), viewer, SLOT(SlotPlayGo()), Qt::DirectConnection);
    connect(this, SIGNAL(SignalPauseGo()), viewer, SLOT(SlotPauseGo()), Qt::DirectConnection);
    connect(this, SIGNAL(SignalBtnPlayGotoBegin()), viewer, SLOT(SlotBtnPlayGotoBegin()), Qt::DirectConnection);
    connect(this, SIGNAL(SignalBtnPlayStepBack()), viewer, SLOT(SlotBtnPlayStepBack()), Qt::DirectConnection);
    connect(this, SIGNAL(SignalBtnPlayStepForward()), viewer, SLOT(SlotBtnPlayStepForward()), Qt::DirectConnection);
    connect(this, SIGNAL(SignalSetViewerConnected(bool, bool)), viewer, SLOT(SetConnected(bool, bool)),
            Qt::DirectConnection);
    connect(this, SIGNAL(SignalSetViewerWasRecorded(bool, bool)), viewer, SLOT(SetWasRecorded(bool, bool)),
            Qt::DirectConnection);
}

void CorvaViewClient::QEventDisplayChanged(kruint32 width, kruint32 height, kruint32 bpp)
{
    if (width == m_remoteWidth && height == m_remoteHeight && bpp == m_remoteBpp)
        return;
    m_remoteWidth = width;
    m_remoteHeight = height;
    m_remoteBpp = bpp;
    updatePresentationInformation();
    if (m_view)
        m_view->ShowPresentation(true);
    emit SignalDisplayChanged(width, height, bpp);
}

void CorvaViewClient::QEventROIChanged(krint32 left, krint32 top, krint32 right, krint32 bottom)
{
    updatePresentationInformation();
    emit SignalROIChanged(left, top, right, bottom);
}

void CorvaViewClient::QEventIncoming(const QString &call, const QString &name) { emit SignalIncoming(call, name); }
void CorvaViewClient::QEventResolving() { emit SignalResolving(); }
void CorvaViewClient::QEventConnecting() { emit SignalConnecting(); }

void CorvaViewClient::QEventDisconnected()
{
    m_session.clear();
    m_callTimer.stop();
    m_dataConnected = false;
    m_xps->setSendCurrentAccount(false);
    m_stateEngine->setConnected(KrStateEngine::Data, m_dataConnected, m_outgoingFlag, m_encrypted);
    m_outgoingFlag = false;
    m_encrypted = false;
    if (m_view)
        m_view->ShowPresentation(false);
    m_presenterCallGuid.clear();
    m_controlCallGuid.clear();
    m_isLocalModerator = m_presentationGranted = m_isLocalPresenter = m_isPresenting = m_isPresentingDesktop = false;
    m_presentationVisible = m_presentationMinimized = m_controlGrantedToSomeone = m_controlGrantedToMe = false;
    emit SignalDisconnected();
    updatePresentationInformation();
    resetCallState();
    deleteSharingOptionWidgets();
}

void CorvaViewClient::QEventSharingSettingsClosed() { emit SignalSharingSettingsClosed(); }

void CorvaViewClient::QEventPresentationRequested(const QString &call, bool requested)
{
    emit SignalPresentationRequested(call, requested);
}

void CorvaViewClient::QEventControlRequested(const QString &call, bool requested)
{
    emit SignalControlRequested(call, requested);
}

void CorvaViewClient::QEventMediaRequested(const QString &call, kruint32 fourCC, bool requested)
{
    emit SignalMediaRequested(call, fourCC, requested);
}

void CorvaViewClient::QEventPresentationVisible(bool visible, bool minimized)
{
    if (visible == m_presentationVisible && minimized == m_presentationMinimized)
        return;
    m_presentationVisible = visible;
    m_presentationMinimized = minimized;
    emit SignalPresentationVisible(visible, minimized);
}

void CorvaViewClient::QEventControlGranted(const QString &call, bool granted)
{
    m_controlGrantedToSomeone = granted;
    m_controlGrantedToMe = granted && call == m_localCallGuid;
    m_controlCallGuid = granted ? call : QString();
    emit SignalControlGranted(call, granted);
}

void CorvaViewClient::QEventMediaGranted(const QString &call, kruint32 fourCC, bool granted)
{
    emit SignalMediaGranted(call, fourCC, granted);
}

void CorvaViewClient::QEventRateControl(kruint32 rate) { emit SignalRateControl(rate); }

void CorvaViewClient::QEventParticipantEnter(const QString &call, const QString &client, int type,
                                             const QString &name)
{
    emit SignalParticipantEnter(call, client, type, name);
}

void CorvaViewClient::QEventParticipantLeave(const QString &call) { emit SignalParticipantLeave(call); }

void CorvaViewClient::QEventServerCommandReceived(const QString &text, bool isPrivate)
{
    if (text == QLatin1String("zap"))
        return;
    if (text == QLatin1String("lock") || text == QLatin1String("unlock")) {
        m_meetingLocked = text == QLatin1String("lock");
        emit SignalLockStatus(m_meetingLocked);
        return;
    }
    emit SignalServerCommandReceived(text, isPrivate);
}

void CorvaViewClient::QEventChatReceived(const QString &call, const QString &text, bool isPrivate)
{
    emit SignalChatReceived(call, text, isPrivate);
}

void CorvaViewClient::QEventWhiteboardDataReceived(const QString &call, quint32 channel, const QByteArray &data,
                                                   bool isPrivate)
{
    emit SignalWhiteboardDataReceived(call, channel, data, isPrivate);
}

void CorvaViewClient::QEventClientCommandReceived(const QString &call, const QString &text, bool isPrivate)
{
    emit SignalClientCommandReceived(call, text, isPrivate);
}

void CorvaViewClient::QEventEndOfPresentation()
{
    m_remoteWidth = m_remoteHeight = m_remoteBpp = 0;
    if (m_view)
        m_view->ShowPresentation(false);
    emit SignalPausePresentation();
}

void CorvaViewClient::QEventPausePresentation() { QEventEndOfPresentation(); }
