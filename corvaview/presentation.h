#pragma once
// CPresentation: the engine object behind ICorvaView. It owns the library's workers (the network
// manager with the chat and whiteboard channels, the capture and rendering threads, the input
// manager, the viewer, the desktop overlay and the share settings dialog), keeps the call settings
// the client sets, turns the client's calls into work for those objects and their notifications
// into ICorvaViewEvents callbacks on its one event sink.

#include "corvaview/base/refcountobject.h"
#include "corvaview/capture/capturethread.h"
#include "corvaview/capture/icaptureevent.h"
#include "corvaview/capture/idecoder.h"
#include "corvaview/capture/renderthread.h"
#include "corvaview/captureinputscope.h"
#include "corvaview/engine/chatmgr.h"
#include "corvaview/engine/ichannelevents.h"
#include "corvaview/engine/inetworkmgr.h"
#include "corvaview/engine/inputmgr.h"
#include "corvaview/engine/networkthread.h"
#include "corvaview/engine/whiteboardmgr.h"
#include "corvaview/icorvaview.h"
#include "corvaview/silencelook.h"
#include "corvaview/ui/desktopoverlay.h"
#include "corvaview/ui/iviewerowner.h"
#include <atomic>
#include <QtCore/QElapsedTimer>
#include <QtCore/QSize>
#include <QtCore/QUuid>
#include <QtNetwork/QNetworkProxy>
#include <QtWidgets/QWidget>
#include <functional>

class QTimer;

// The decoders' and the capture's notices that the presentation hands to the client's event sink
// as they are: X(Name, (parameters), (arguments)), relayed to the sink's callback Event<Name>
// and answered E_UNEXPECTED while no sink is set.
#define KR_PRESENTATION_SINK_NOTICES(X)                                                                                \
    X(UnrecognizedMedia, (), ())                                                                                       \
    X(CorruptMedia, (const QString &text), (text))                                                                     \
    X(ReBootRequired, (const QString &text), (text))                                                                   \
    X(DriverDisabled, (const QString &text), (text))                                                                   \
    X(DriverNotFound, (const QString &text), (text))                                                                   \
    X(UsingDriver, (bool on), (on))                                                                                    \
    X(LocalBitmap, (const QImage &image), (image))

namespace KR {

class CAppChooser;
class ICaptureSource;
class INetworkModeration;
class NetworkMgr;
class INetworkCall;
class KrViewer;
class ScreenRegionWidget;

class CPresentation : public QWidget,
                      public RefCountObject,
                      public ICorvaView,
                      public INetworkNotification,
                      public IChatEvents,
                      public IWhiteboardEvents,
                      public IDecoderError,
                      public ICaptureEvent,
                      public IRemoteDrawEvent,
                      public IViewerOwner,
                      public IViewerEventSink,
                      public IInputEventSink
{
    Q_OBJECT

public:
    // Terminal types of participants: a recorder, and a kind kept but read nowhere.
    enum : int { TerminalRecorder = 3, TerminalTypeFour = 4 };
    enum : int { KeepAliveMs = 30000, EndOfPresentationDelayMs = 2000 };

    CPresentation(QWidget *parent, const QString &name);
    ~CPresentation() override;

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT

    // Recomputes the desktop geometry when asked, then restarts the capture thread.
    virtual long RestartCapture(bool refreshGeometry);
    virtual long OnMyStatusPresenter(bool presenter, bool presenting, bool desktop);

    KrViewer *Viewer() const { return m_viewer; }

    // ICorvaView
    KR_ICORVAVIEW_METHODS(KR_ICORVAVIEW_DECLARE_OVERRIDE)

    // INetworkNotification, on the thread that created this object.
    long OnIncomingCall(const QUuid &call, const QString &name) override;
    long OnCallState(int state, int reason) override;
    long OnChannelData(int channel, IPacket *packet) override;
    long OnRightRequested(const QUuid &call, unsigned tag, bool on) override;
    long OnRightGranted(const QUuid &call, unsigned tag, bool on) override;
    long OnRateControl(unsigned rate) override;
    long OnParticipantEnter(const QUuid &call, const QUuid &client, int terminalType, const QString &name) override;
    long OnParticipantLeave(const QUuid &call) override;
    bool IsEntitledToGrant(const QUuid &sender, unsigned tag) override;
    void OnGrantRefused(const QString &text) override;

    // IChatEvents, IWhiteboardEvents
    long OnChat(const QUuid &sender, const QString &text, bool isPrivate) override;
    long OnWhiteboardData(const QUuid &sender, int channel, const QByteArray &data, bool isPrivate) override;

    // IDecoderError, ICaptureEvent (the capture notices arrive on the capture thread)
#define KR_PRESENTATION_DECLARE_NOTICE(name, params, args) long name params override;
    KR_PRESENTATION_SINK_NOTICES(KR_PRESENTATION_DECLARE_NOTICE)
#undef KR_PRESENTATION_DECLARE_NOTICE
    long DisplayInfo(const DisplayContext *) override { return KR_S_FALSE; }
    long RegionOfInterest(const QRect &) override { return KR_S_FALSE; }
    long TileReady(Tile *) override { return KR_S_FALSE; }

    // IRemoteDrawEvent: every drawing notice goes on to the viewer.
    long EventRemoteDisplay(const QSize &size, int bitsPerPixel, int columns, int rows, int tileWidth, int tileHeight,
                            int lastColumnWidth, int lastRowHeight) override;
    long EventRemoteROI(const QRect &rect) override;
    long EventRemoteEnd() override;
    long EventRemoteTile(int number, const QRect &rect, bool last, const QImage &image, int encodedSize) override;

    // IViewerEventSink, IInputEventSink: what the viewer and the input manager report.
    void EventLog(const QString &text) override;
    void EventPresentationVisible(bool visible, bool minimized) override;

public slots:
    void SlotTimeOut();
    void SlotCheckSilence();
    void SlotTq4AppInitialized() {}
    void autoShare();
    void SlotStartPresentation();
    void SlotAppChooserRejected();
    void SlotScreenLayoutChanged();

private:
    ICaptureSource *captureSource() const;
    long SetKeepAliveInterval(int ms);
    long OnConnected(bool encrypted);
    // Looks at once whether the server answers, planning the next look or, without a call,
    // stopping: whenever a call is made, connects or ends (from any thread).
    void refreshSilenceCheck();
    long SendRecorderCommand(const QString &text, bool resetsChat);
    long WithModeration(const std::function<long(INetworkModeration *)> &operation);
    void UnadviseAll();
    void DetachChannels();

    ICorvaViewEvents *m_sink = nullptr;
    int m_showAnswer = 0;
    QString m_serverAddress = QStringLiteral("localhost");
    unsigned short m_serverPort = 443;
    bool m_useSsl = false;
    QNetworkProxy m_proxy;
    QUuid m_clientId, m_sessionId, m_callId, m_recorderCall, m_terminalFourCall;
    bool m_connected = false, m_encrypted = false, m_wasRecorded = false;
    QString m_passPhrase, m_userName = QStringLiteral("Unknown"), m_productName, m_title;
    bool m_created = true, m_presenter = false, m_presenting = false, m_reserved = false, m_controlGranted = false;
    NetworkMgr *m_network = nullptr;
    ChatMgr *m_chat;
    WhiteboardMgr *m_whiteboard;
    NetworkThread *m_networkThread;
    CaptureThread *m_capture;
    RenderThread m_render;
    CaptureInputScope m_inputScope;
    InputMgr m_input;
    unsigned m_networkCookie = 0, m_chatCookie = 0, m_whiteboardCookie = 0;
    KrViewer *m_viewer = nullptr;
    bool m_fullScreen = false;
    QSize m_remoteSize;
    QTimer *m_keepAlive = nullptr;
    int m_keepAliveMs = 0;
    QTimer *m_silenceCheck = nullptr;
    // The call the check looks at, and since when.
    QUuid m_silenceCall;
    QElapsedTimer m_silenceCallAge;
    // Written by the check (this object's thread) and by the end of a call (any thread).
    std::atomic<bool> m_serverSilent{false};
    CAppChooser *m_chooser = nullptr;
    ScreenRegionWidget *m_regionEditor = nullptr;
    DesktopOverlay m_overlay;
};

} // namespace KR
