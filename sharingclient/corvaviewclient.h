#pragma once
// CorvaViewClient: the client program's one gateway to the sharing library. It creates the
// library's object, is its event sink, carries every callback to the GUI thread as a Qt signal,
// sets up and joins data calls, maps results to coded messages, drives presentation, control and
// moderation, and wraps the library's other operations.
//
// Threads: the library calls the ICorvaViewEvents methods on its own threads. Each callback only
// converts its arguments and emits an SEvent... signal, queued to the QEvent... slot of the same
// name on the GUI thread, where every member is changed. Only the state store (thread-safe) and
// the log are touched on the library's threads.

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtCore/QUuid>
#include <QtGui/qwindowdefs.h>

#include <functional>
#include <memory>

#include "corvaview/corvaview.h"
#include "service/cactivesession.h"
#include "service/caccountinfo.h"
#include "service/xps.h"
#include "service/xpsrecords.h"
#include "sharingclient/corvaviewclienthost.h"
#include "sharingclient/etq4result.h"

class KrStateEngine;
class KrProxyInfo;
class CorvaPresenter;
class QImage;

using kruint32 = quint32;
using krint32 = qint32;
typedef int ESpeed;

class CorvaViewClient : public QObject, public ICorvaViewEvents
{
    Q_OBJECT
public:
    // How the client reaches the library: its exports by default, a stand-in in tests.
    struct Library
    {
        std::function<long(QWidget *, ICorvaView *&, ICorvaViewEvents *)> create;
        std::function<long(ICorvaView *&)> destroy;
        static Library exports();
    };

    // What a client is built with. Null members take the process-wide objects: the default host,
    // the web-service client (whose web-server URL names the service; the data server comes from
    // the service's session record) and the presenter driver installer.
    struct Seams
    {
        CorvaViewClientHost *host = nullptr;
        Xps *xps = nullptr;
        CorvaPresenter *presenter = nullptr;
        Library library = Library::exports();
    };

    // The process-wide instance, created with parent on the first call; later calls ignore it.
    static CorvaViewClient *instance(QWidget *parent = nullptr);
    // The process-wide instance or null; never creates one.
    static CorvaViewClient *existing();

    // A client of its own (the process-wide one is made by instance()). The host is not owned.
    explicit CorvaViewClient(QWidget *parent);
    CorvaViewClient(QWidget *parent, const Seams &seams);
    ~CorvaViewClient() override;

    // Call time-out in milliseconds (30000); tests shorten it.
    void setCallTimeout(int milliseconds);

    // --- Creation, teardown and state ---
    long bindLibrary();
    int destroyView();
    long resetCallState();
    bool restartView();
    bool isInCall() const;
    QString localCallGuid() const { return m_localCallGuid; }
    QString presenterCallGuid() const;
    long updatePresentationInformation();
    static QString guidToText(const QUuid &id);

    // What other parts of the client read.
    const CActiveSession &session() const { return m_session; }
    bool isLocalModerator() const { return m_isLocalModerator; }
    bool controlGrantedToMe() const { return m_controlGrantedToMe; }
    bool isLocalPresenter() const { return m_isLocalPresenter; }
    bool controlGrantedToSomeone() const { return m_controlGrantedToSomeone; }
    bool presentationGranted() const { return m_presentationGranted; }
    QObject *viewerWidget() const { return m_viewerWidget; }
    ICorvaView *view() const { return m_view; }

    // --- Results ---
    static ETq4Result mapLibraryResult(int code);
    // The coded, translated message of a result. Asking for 800 (name resolution failed) makes
    // the next data call connect to the session's IP address.
    QString resultText(ETq4Result result);

    // --- Data-call set-up and join ---
    long startSession();
    long startDataCall();
    long startPointToPointVoice();
    long startConferenceVoice(ESpeed speed);
    long startVoiceOnlyCall();
    bool canAddVoice() const;
    long SetPin(const QString &accessCode, bool voice);
    long HandleDialString(const QString &input, QString &number, QString &display, bool digitsOnly);
    QString MeetingJoinUrl(bool member, bool support, bool, const QString &accessCode = QString());
    long dialLocalTest();

    // --- Presentation, control and moderation ---
    long prepareToPresent();
    long JustStartPresentation();
    long withdrawPresentation();
    long requestPresentation();
    long JustShowShareDialog(bool autoShare);
    void setSharingOptionsText(const QString &text);
    long GrantControl(const QString &call, bool grant);
    long RequestControl(bool request);
    long StartControl();
    long StopControl();
    long RequestMedia(kruint32 fourCC, bool request);
    long GrantMedia(const QString &call, kruint32 fourCC, bool grant);
    long AddModerator(const QString &client);
    long RemoveModerator(const QString &client);
    long SendClientCommand(const QString &call, const QString &name, const QString &value);
    long SendClientCommand(const QString &call, const QString &name, int value);
    long SendVersionCommand(const QString &call);
    long SendStatusCommand(const QString &call, const QString &text);

    // --- Library operation wrappers ---
    long SetTitle(const QString &title);
    long SetViewerSize(int width, int height);
    long SetScaled(bool on);
    long SetShareClipboard(bool on);
    long SetAllowRecord(bool on);
    long SetUseGip(bool on);
    long SetUseJp2k(bool on);
    long SetUseDriver(bool on);
    long SetGipTolerance(int tolerance);
    long SetQuality(int quality);
    long SetHideMe(bool on);
    long SetAutoRemote(bool on);
    long HangUpIfConnected();
    long SetPlaybackDuration(qint64 seconds);
    long RecorderPlay(bool fromStart);
    long RecorderPause(bool pause);
    long RecorderPlayFast(bool fast);
    long RecorderJumpTo(int seconds);
    long RecorderJump(bool forward);
    long RecorderGetDuration();
    long RecorderPlayChat(bool on);
    long RestartCapture();
    long GetPresentationVisible(bool *visible, bool *minimized);
    bool CanPresent();
    bool IsOsSupported();
    bool IsMirrorDriverInstalled();
    bool CanInstallDriver();
    bool IsScaled();
    bool GetAutoRecord();
    bool GetAllowRecord();
    bool RequestLocalSnapshot();
    // True when the library took the change.
    bool ShareWindow(WId window, bool share);
    bool HideWindow(WId window, bool hide);
    void emitBtnPlayGotoBegin();
    long GetProxy(KrProxyInfo **proxy);

    // --- ICorvaViewEvents (library threads) ---
    void EventDisplayChanged(quint32 width, quint32 height, quint32 bpp) override;
    void EventROIChanged(qint32 left, qint32 top, qint32 right, qint32 bottom) override;
    void EventIncoming(const QUuid &call, const QString &name) override;
    void EventResolving() override;
    void EventConnecting() override;
    void EventConnected(const QUuid &call, bool encrypted) override;
    void EventDisconnected() override;
    void EventSharingSettingsClosed() override;
    void EventStopPresentation() override;
    void EventConnectionFailed(int code) override;
    void EventPresentationRequested(const QUuid &call, bool requested) override;
    void EventControlRequested(const QUuid &call, bool requested) override;
    void EventMediaRequested(const QUuid &call, quint32 fourCC, bool requested) override;
    void EventMyStatusPresenter(bool presenter, bool presenting, bool desktop) override;
    void EventPresentationVisible(bool visible, bool minimized) override;
    void EventPresentationGranted(const QUuid &call, bool granted) override;
    void EventControlGranted(const QUuid &call, bool granted) override;
    void EventMediaGranted(const QUuid &call, quint32 fourCC, bool granted) override;
    void EventRateControl(quint32 rate) override;
    void EventParticipantEnter(const QUuid &call, const QUuid &client, int type, const QString &name) override;
    void EventParticipantLeave(const QUuid &call) override;
    void EventServerCommandReceived(const QString &text, bool isPrivate) override;
    void EventChatReceived(const QUuid &call, const QString &text, bool isPrivate) override;
    void EventWhiteboardDataReceived(const QUuid &call, quint32 channel, const QByteArray &data,
                                     bool isPrivate) override;
    void EventClientCommandReceived(const QUuid &call, const QString &text, bool isPrivate) override;
    void EventEndOfPresentation() override;
    void EventPausePresentation() override;
    void EventQueryShowPresentation(int *answer) override;
    void EventUnrecognizedMedia() override;
    void EventCorruptMedia(const QString &text) override;
    void EventReBootRequired(const QString &text) override;
    void EventDriverDisabled(const QString &text) override;
    void EventDriverNotFound(const QString &text) override;
    void EventUsingDriver(bool on) override;
    void EventLocalBitmap(const QImage &image) override;
    void EventTryCloseWindow() override;
    void EventChatReset() override;
    void EventLog(const QString &text) override;
    void EventViewerInit(QWidget *viewer) override;

signals:
    // Carriers of the library's callbacks to the GUI thread.
    void SEventDisplayChanged(kruint32 width, kruint32 height, kruint32 bpp);
    void SEventROIChanged(krint32 left, krint32 top, krint32 right, krint32 bottom);
    void SEventIncoming(const QString &call, const QString &name);
    void SEventResolving();
    void SEventConnecting();
    void SEventConnected(const QString &call, bool encrypted);
    void SEventDisconnected();
    void SEventSharingSettingsClosed();
    void SEventStopPresentation();
    void SEventConnectionFailed(ETq4Result result, const QString &text);
    void SEventPresentationRequested(const QString &call, bool requested);
    void SEventControlRequested(const QString &call, bool requested);
    void SEventMediaRequested(const QString &call, kruint32 fourCC, bool requested);
    void SEventMyStatusPresenter(bool presenter, bool presenting, bool desktop);
    void SEventPresentationVisible(bool visible, bool minimized);
    void SEventPresentationGranted(const QString &call, bool granted);
    void SEventControlGranted(const QString &call, bool granted);
    void SEventMediaGranted(const QString &call, kruint32 fourCC, bool granted);
    void SEventRateControl(kruint32 rate);
    void SEventParticipantEnter(const QString &call, const QString &client, int type, const QString &name);
    void SEventParticipantLeave(const QString &call);
    void SEventServerCommandReceived(const QString &text, bool isPrivate);
    void SEventChatReceived(const QString &call, const QString &text, bool isPrivate);
    void SEventWhiteboardDataReceived(const QString &call, quint32 channel, const QByteArray &data, bool isPrivate);
    void SEventClientCommandReceived(const QString &call, const QString &text, bool isPrivate);
    void SEventEndOfPresentation();
    void SEventPausePresentation();

    // For the main window, the participant panels and the QML facades (GUI thread).
    void SignalDisplayChanged(kruint32 width, kruint32 height, kruint32 bpp);
    void SignalROIChanged(krint32 left, krint32 top, krint32 right, krint32 bottom);
    void SignalIncoming(const QString &call, const QString &name);
    void SignalResolving();
    void SignalConnecting();
    void SignalConnected(const QString &call, bool encrypted);
    void SignalDisconnected();
    void SignalSharingSettingsClosed();
    void SignalConnectionFailed(ETq4Result result, const QString &text);
    void SignalPresentationRequested(const QString &call, bool requested);
    void SignalControlRequested(const QString &call, bool requested);
    void SignalMediaRequested(const QString &call, kruint32 fourCC, bool requested);
    void SignalMyStatusPresenter(bool presenter, bool presenting, bool desktop);
    void SignalPresentationVisible(bool visible, bool minimized);
    void SignalPresentationGranted(const QString &call, bool granted);
    void SignalControlGranted(const QString &call, bool granted);
    void SignalMediaGranted(const QString &call, kruint32 fourCC, bool granted);
    void SignalRateControl(kruint32 rate);
    void SignalParticipantEnter(const QString &call, const QString &client, int type, const QString &name);
    void SignalParticipantLeave(const QString &call);
    void SignalServerCommandReceived(const QString &text, bool isPrivate);
    void SignalChatReceived(const QString &call, const QString &text, bool isPrivate);
    void SignalWhiteboardDataReceived(const QString &call, quint32 channel, const QByteArray &data, bool isPrivate);
    void SignalClientCommandReceived(const QString &call, const QString &text, bool isPrivate);
    void SignalPausePresentation();

    void SignalViewerInit(QWidget *viewer);
    void SignalPlayGo();
    void SignalPauseGo();
    void SignalBtnPlayGotoBegin();
    void SignalBtnPlayStepBack();
    void SignalBtnPlayStepForward();
    void SignalSetViewerConnected(bool connected, bool presenting);
    void SignalSetViewerWasRecorded(bool recorded, bool playing);
    void SignalLocalIsModeratorChanged();
    void SignalHideAllTq4Windows();
    void SignalCVReady();
    void SignalPresentationInformation(bool inCall, bool granted, bool localPresenter, bool presenting);
    void SignalLockStatus(bool locked);
    void SignalActiveSession(EAccountType type, bool host, bool moderator, bool pointToPoint, bool voice,
                             bool dataCall, bool l, bool pr, bool pu, ESpeed speed);

public slots:
    // GUI-thread handlers of the library's callbacks.
    void QEventDisplayChanged(kruint32 width, kruint32 height, kruint32 bpp);
    void QEventROIChanged(krint32 left, krint32 top, krint32 right, krint32 bottom);
    void QEventIncoming(const QString &call, const QString &name);
    void QEventResolving();
    void QEventConnecting();
    void QEventConnected(const QString &call, bool encrypted);
    void QEventDisconnected();
    void QEventSharingSettingsClosed();
    void QEventStopPresentation();
    void QEventConnectionFailed(ETq4Result result, const QString &text);
    void QEventPresentationRequested(const QString &call, bool requested);
    void QEventControlRequested(const QString &call, bool requested);
    void QEventMediaRequested(const QString &call, kruint32 fourCC, bool requested);
    void QEventMyStatusPresenter(bool presenter, bool presenting, bool desktop);
    void QEventPresentationVisible(bool visible, bool minimized);
    void QEventPresentationGranted(const QString &call, bool granted);
    void QEventControlGranted(const QString &call, bool granted);
    void QEventMediaGranted(const QString &call, kruint32 fourCC, bool granted);
    void QEventRateControl(kruint32 rate);
    void QEventParticipantEnter(const QString &call, const QString &client, int type, const QString &name);
    void QEventParticipantLeave(const QString &call);
    void QEventServerCommandReceived(const QString &text, bool isPrivate);
    void QEventChatReceived(const QString &call, const QString &text, bool isPrivate);
    void QEventWhiteboardDataReceived(const QString &call, quint32 channel, const QByteArray &data, bool isPrivate);
    void QEventClientCommandReceived(const QString &call, const QString &text, bool isPrivate);
    void QEventEndOfPresentation();
    void QEventPausePresentation();

    void SlotSetViewerInitialized(QWidget *viewer);

    long SlotCallNow(const QString &accessCode, bool useAudio);
    long SlotXpsSessionGuid(const Xps::EXpsRsp code, const QString &errorText, const CActiveSession &session);
    void SlotCallTimedOut();
    long SlotAddVoiceToDataCall();
    long SlotCheckForSessionInformation(const QString &text);

    long SlotStartPresentation(bool autoShare);
    long SlotStopPresentation();
    long SlotGrantPresentation(const QString &call, bool grant);
    long JustShowShareDialog();
    long SlotShowShareDialog();
    long SlotExecAutoShare();
    void SlotScreensChanged(int screen);
    void SlotSharingOptionsPinned(bool pinned);
    long SlotXpsModeratorStatus(const bool ok, const QString &client, const bool moderator);
    long SlotSendChat(const QString &call, const QString &text);
    long SlotSendCommand(const QString &call, const QString &text);
    long SlotSendWhiteboardData(const QUuid &call, const QByteArray &data, bool hello);
    long SlotHangUp();
    long SlotShowPresentation(bool show);

    long SlotCVReady();
    long SlotNetworkProxyUpdated();
    long SlotCorvaPresenterInstallerCompleted(bool success);

private:
    void connectSelf();
    void deleteSharingOptionWidgets();
    void refreshPresenting();
    void emitActiveSession();
    long sendCommandText(const QString &call, const QString &text);
    long requestSession();
    static QUuid callId(const QString &call);
    static bool prefBool(const QString &key, bool def);

    // Seams.
    CorvaViewClientHost *m_host;
    std::unique_ptr<CorvaViewClientHost> m_defaultHost;
    Library m_library;
    QPointer<CorvaPresenter> m_presenter;
    int m_callTimeoutMs = 30000;

    // The call and its rights, in the order the design lists them.
    QWidget *m_parentWidget;
    ICorvaView *m_view = nullptr;
    Xps *m_xps;
    CAccountInfo m_accountAtStart;
    KrStateEngine *m_stateEngine;
    CActiveSession m_lastSessionReply;
    CActiveSession m_session;
    bool m_voiceInCall = false;
    bool m_dataCallStarted = false;
    bool m_sessionFlagL = false;
    bool m_sessionFlagPr = false;
    bool m_sessionFlagPu = false;
    ESpeed m_speed = 2;
    QTimer m_callTimer;
    bool m_useIpAddress = false;
    bool m_sessionRequestPending = false;
    bool m_dataConnected = false;
    bool m_outgoingFlag = true;
    bool m_encrypted = false;
    bool m_dataConnecting = false;
    bool m_voiceDialled = false;
    bool m_meetingLocked = false;
    bool m_pointToPoint = false;
    bool m_recordedSession = false;
    bool m_useAudio = true;
    bool m_canPresentCache = false;
    bool m_screensChangedHandled = false;
    QString m_voiceServer;
    QString m_accessCode;
    QString m_oneTimePassword;
    QString m_localCallGuid;
    QString m_clientGuid;
    QString m_sessionGuid;
    QString m_presenterCallGuid;
    QString m_controlCallGuid;
    QString m_lastStatusText;
    EAccountType m_accountType = AccountUnknown;
    bool m_isHost = false;
    bool m_isLocalModerator = false;
    bool m_controlGrantedToMe = false;
    bool m_isLocalPresenter = false;
    bool m_isPresenting = false;
    bool m_isPresentingDesktop = false;
    bool m_controlGrantedToSomeone = false;
    bool m_presentationGranted = false;
    bool m_driverInstallRequested = false;
    bool m_presentCheckPassed = false;
    bool m_presentationVisible = false;
    bool m_presentationMinimized = false;
    kruint32 m_remoteWidth = 0;
    kruint32 m_remoteHeight = 0;
    kruint32 m_remoteBpp = 0;
    QObject *m_viewerWidget = nullptr;
    QList<QPointer<QWidget>> m_sharingOptionWidgets;
};
