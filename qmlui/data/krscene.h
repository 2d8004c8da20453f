#pragma once
// KrScene: the one seam between the QtQuick scene (its items, facades and list models) and the
// main window. The main window installs its host here (one object answering the window, call,
// audio, account and sharing seams) and announces its events through the signals below (it emits
// them or forwards its own signals to them); the scene's objects take the host's seams and connect
// to the signals. The facades that the scene declares register here (the first of each kind wins;
// later ones keep working unregistered). Menus run through a seam so that tests do not block.
//
// The scene's objects never look their scene up: one made in code is handed it by constructor; one
// that a QML engine makes takes the scene attached to that engine (attach(), of()) when the engine
// begins it (QQmlParserStatus::classBegin, before any of its properties is set), which is the
// constructor's place for a type the engine builds. GUI thread only.

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QPointer>

#include <cstddef>
#include <functional>

#include "meeting/meetingcapabilities.h"
#include "qmlui/data/ikrsceneaccounthost.h"
#include "qmlui/data/ikrsceneaudiohost.h"
#include "qmlui/data/ikrscenecallhost.h"
#include "qmlui/data/ikrscenehost.h"
#include "qmlui/data/ikrscenesharinghost.h"
#include "meeting/meetingsession.h"

class QAction;
class QMenu;
class QQmlEngine;
class QWidget;

namespace KR {

class KrRecordingOptions;
class KrSessionOptions;

// The main window's seams as installed in the scene: all given by one host, or all null.
struct KrSceneHosts
{
    IKrSceneHost *window = nullptr;
    IKrSceneCallHost *call = nullptr;
    IKrSceneAudioHost *audio = nullptr;
    IKrSceneAccountHost *account = nullptr;
    IKrSceneSharingHost *sharing = nullptr;

    // The seams of one object that answers them all (null: none).
    template<class Host>
    static KrSceneHosts of(Host *host)
    {
        return host ? KrSceneHosts{host, host, host, host, host} : KrSceneHosts{};
    }
};

class KrScene : public QObject
{
    Q_OBJECT
public:
    explicit KrScene(QObject *parent = nullptr);
    // The program's scene, which the main window installs itself in and attaches to the engines it
    // loads the scene's documents in. Only the main window and tests ask for it; the scene's own
    // objects are handed their scene.
    static KrScene *instance();

    // The scene whose objects the engine makes from now on (null: none). The scene outlives the
    // engine's objects.
    static void attach(QQmlEngine *engine, KrScene *scene);
    // The scene of the engine that made a QML object: the one attached to it, or else the
    // program's. Null for an object that no engine made.
    static KrScene *of(const QObject *made);

    // The installed main window, or null: one object answering all of the scene's seams. The host
    // outlives its installation: it installs null before it goes.
    template<class Host>
    void setHost(Host *host) { m_hosts = KrSceneHosts::of(host); }
    void setHost(std::nullptr_t) { m_hosts = KrSceneHosts(); }
    IKrSceneHost *host() const { return m_hosts.window; }
    IKrSceneCallHost *callHost() const { return m_hosts.call; }
    IKrSceneAudioHost *audioHost() const { return m_hosts.audio; }
    IKrSceneAccountHost *accountHost() const { return m_hosts.account; }
    IKrSceneSharingHost *sharingHost() const { return m_hosts.sharing; }
    // The main window widget, or null.
    QWidget *mainWidget() const { return m_hosts.window ? m_hosts.window->window() : nullptr; }
    // The installed main window's meeting session, or null.
    MeetingSession *session() const { return m_hosts.window ? m_hosts.window->session() : nullptr; }
    // A data call is connected or a voice call is active (the session's answer); false without a host.
    bool inCall() const
    {
        MeetingSession *s = session();
        return s && s->isInCall();
    }
    // What the meeting's participants may do, or null without a host.
    MeetingCapabilities *capabilities() const { return m_hosts.window ? m_hosts.window->capabilities() : nullptr; }
    // Whether the local user may act so; nothing without a host.
    bool localUserMay(MeetingCapabilities::Action action) const
    {
        const MeetingCapabilities *c = capabilities();
        return c && c->may(action);
    }

    KrSessionOptions *sessionOptions() const;
    KrRecordingOptions *recordingOptions() const;
    // The first facade of each kind registers; false when another one is registered.
    bool registerSessionOptions(KrSessionOptions *facade);
    bool registerRecordingOptions(KrRecordingOptions *facade);

    // The scene's window manager: the first one created registers; null unregisters it.
    void setWindowManager(QObject *manager);
    QObject *windowManager() const { return m_windowManager; }

    // Runs a menu at a global point (modal); tests replace it.
    using MenuRunner = std::function<QAction *(QMenu *, const QPoint &)>;
    void setMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }
    QAction *execMenu(QMenu *menu, const QPoint &at);

signals:
    // --- The main window and its scene ---
    void SignalQmlViewFinishedLoaded();
    void SignalIsMinimized(bool minimized);
    void SignalWindowDeactivated();

    // --- Account validation ---
    void SignalValidateSuccess();
    void SignalValidateFail();
    void SignalAccountInfoBeforeValidation();
    void SignalAccountInfoClearFailSwitch();
    // The service's list of servers answered: the portal's address may be known now.
    void SignalPortalKnown();

    // --- The meeting (its call's state is the session's: session()) ---
    void SignalConnectFail(int code, const QString &message);
    void SignalLocalMuted(bool muted);
    void SignalControlRejected();
    void SignalControlAccepted();
    void SignalControlGranted(bool granted);
    void SignalRequestedPresentation(bool requested);
    void SignalLocalParticipantHandGranted(bool granted);
    void SignalLocalParticipantHandRaised(bool raised);
    void SignalPlaybackStarted(bool started);
    void SignalPresentationGranted(bool granted);

    // --- The shared-screen viewer in the scene: scaling to fit was switched (the main window
    // tells the sharing client); the viewer's new size for the sharing client ---
    void SignalSharedScreenScaled(bool scaled);
    void SignalSharedScreenViewerSize(int width, int height);
    // The microphones menu's "Mute All Participants" (true) and "Unmute All Participants" (false).
    void SignalMuteAllRequested(bool mute);

    // --- Audio: the tuning wizard's button was built again; the wizard opened or closed; the
    // preferences changed the audio devices ---
    void SignalAddedAudioTuningButton();
    void SignalAudioTunerOpened();
    void SignalAudioTunerClosed();
    void SignalAudioDevicesChanged();

    // --- The whiteboard window's history panel ---
    void SignalHistoryIsVisibleChanged(bool visible);
    void SignalUseCustomHistoryView(bool useCustom);
    // The scene asks the whiteboard window to hide its history.
    void SignalHideHistoryRequested();

private:
    KrSceneHosts m_hosts;
    QPointer<KrSessionOptions> m_sessionOptions;
    QPointer<KrRecordingOptions> m_recordingOptions;
    QPointer<QObject> m_windowManager;
    MenuRunner m_menuRunner;
};

} // namespace KR
