#pragma once
// CorvaViewClient: the client program's one gateway to the sharing library. It creates the
// library's object and owns the three parts that work with it:
//   CorvaViewEventBridge   the library's event sink: hands every callback to the GUI thread, and
//                          the client's one hand-over: every signal of the client and its parts
//                          goes out through it (CorvaViewCallState::announce);
//   CorvaViewCall          joining: session lookup, data call, voice legs, failures, the end;
//   CorvaViewPresentation  presenting, rights, control, moderation and the meeting's messages;
// and the call state the last two share. On the GUI thread it routes each of the library's
// events to the part it concerns, or passes it on as one of its own signals; it also wraps the
// library's remaining operations and applies the capture options once the library is ready.
//
// Threads: the library calls the bridge on its own threads. Callbacks marked Direct in the
// library's list (the media and driver notices, the show and grant questions, the log, the viewer) reach
// this object on that thread and touch only the thread-safe state store and the log; every
// other one arrives later on the GUI thread, where all members are changed. The signals below (and
// the parts') are announced through the bridge: they reach their receivers after the client's own
// handling returned, in the order raised, and what a call into the client raises goes out after
// that call, from the event loop; so receivers on the GUI thread connect directly. Not announced:
// the viewer's controls and start (SignalViewerInit, SignalCVReady, the play buttons) and the
// presentation part's SignalLocalIsModeratorChanged (see SlotXpsModeratorStatus).

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtGui/qwindowdefs.h>

#include <functional>
#include <memory>

#include "corvaview/corvaview.h"
#include "sharingclient/corvaviewcall.h"
#include "sharingclient/corvaviewcallstate.h"
#include "sharingclient/corvaviewclienthost.h"
#include "sharingclient/corvavieweventbridge.h"
#include "sharingclient/corvaviewpresentation.h"
#include "sharingclient/etq4result.h"

class KrProxyInfo;
class CorvaPresenter;
class QImage;
class Xps;

using kruint32 = quint32;
using krint32 = qint32;

class CorvaViewClient : public QObject, private ICorvaViewEvents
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

    // The process-wide instance, created with parent and host (null: the default host) on the
    // first call; later calls ignore both. The host is not owned.
    static CorvaViewClient *instance(QWidget *parent = nullptr, CorvaViewClientHost *host = nullptr);
    // The process-wide instance or null; never creates one.
    static CorvaViewClient *existing();

    // A client of its own (the process-wide one is made by instance()). The host is not owned.
    explicit CorvaViewClient(QWidget *parent);
    CorvaViewClient(QWidget *parent, const Seams &seams);
    ~CorvaViewClient() override;

    // The later subsystems' answers, installed by the main window once it has them; null goes back
    // to the defaults. Not owned.
    void setHost(CorvaViewClientHost *host);
    // The parts, owned by this object and living as long as it.
    CorvaViewCall *call() const { return m_call.get(); }
    // The meeting's data call is up (a voice call alone does not count): what the window asks
    // when a mute or hand change of the local participant may go through the data call.
    bool isDataCallConnected() const { return m_call->isDataConnected(); }
    CorvaViewPresentation *presentation() const { return m_presentation.get(); }

    // --- Creation, teardown and state ---
    long bindLibrary();
    int destroyView();
    long resetCallState();
    QObject *viewerWidget() const { return m_viewerWidget; }
    ICorvaView *view() const { return m_state.view; }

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

signals:
    // The library's events that no part keeps state for, on the GUI thread, for the main window,
    // the participant panels and the QML facades. Call ids are upper-case braced text.
    void SignalIncoming(const QString &call, const QString &name);
    void SignalResolving();
    void SignalConnecting();
    void SignalSharingSettingsClosed();
    // The library stopped the local presentation; the main window decides what follows (usually
    // CorvaViewPresentation::onStopPresentation).
    void SignalStopPresentation();
    void SignalPresentationRequested(const QString &call, bool requested);
    void SignalControlRequested(const QString &call, bool requested);
    void SignalMediaRequested(const QString &call, kruint32 fourCC, bool requested);
    void SignalRateControl(kruint32 rate);
    // The data server stopped answering (true: several keep-alive intervals without a packet),
    // or answers again (false).
    void SignalServerSilent(bool silent);
    void SignalParticipantEnter(const QString &call, const QString &client, int type, const QString &name);
    void SignalParticipantLeave(const QString &call);
    void SignalServerCommandReceived(const QString &text, bool isPrivate);
    void SignalChatReceived(const QString &call, const QString &text, bool isPrivate);
    void SignalWhiteboardDataReceived(const QString &call, quint32 channel, const QByteArray &data, bool isPrivate);
    void SignalClientCommandReceived(const QString &call, const QString &text, bool isPrivate);

    // The library's viewer.
    void SignalViewerInit(QWidget *viewer);
    void SignalPlayGo();
    void SignalPauseGo();
    void SignalBtnPlayGotoBegin();
    void SignalBtnPlayStepBack();
    void SignalBtnPlayStepForward();
    void SignalSetViewerConnected(bool connected, bool presenting);
    void SignalSetViewerWasRecorded(bool recorded, bool playing);
    void SignalCVReady();

public slots:
    void SlotSetViewerInitialized(QWidget *viewer);
    long SlotShowPresentation(bool show);
    long SlotCVReady();
    // Reached by its name from the proxy list.
    long SlotNetworkProxyUpdated();
    long SlotCorvaPresenterInstallerCompleted(bool success);

private:
    // ICorvaViewEvents, as the bridge delivers them.
    KR_ICORVAVIEW_EVENTS(KR_ICORVAVIEW_EVENTS_DECLARE_OVERRIDE)
    void EventQueryEntitledToGrant(const QUuid &call, quint32 tag, bool *answer) override;
    void EventServerSilent(bool silent) override;

    // Seams.
    std::unique_ptr<CorvaViewClientHost> m_defaultHost;
    Library m_library;
    QPointer<CorvaPresenter> m_presenter;

    CorvaViewCallState m_state;
    QObject *m_viewerWidget = nullptr;
    std::unique_ptr<CorvaViewPresentation> m_presentation;
    std::unique_ptr<CorvaViewCall> m_call;
    // Destroyed first: no queued callback reaches the parts once they are gone.
    std::unique_ptr<CorvaViewEventBridge> m_bridge;
};
