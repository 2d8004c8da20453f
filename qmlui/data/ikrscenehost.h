#pragma once
// IKrSceneHost: the main window as the QtQuick scene and its data see it: the window itself, the
// objects it made for the scene (the roster, list models, translator, the loaded scene's root) and its
// window modes. The main window installs one implementation in KrScene (KrScene::setHost) that also
// answers the scene's other seams (calls in ikrscenecallhost.h, audio in ikrsceneaudiohost.h, the
// account in ikrsceneaccounthost.h, sharing and the meeting's tools in ikrscenesharinghost.h); the
// scene's items, facades and list models ask it for the main window's parts and call it for the main
// window's actions. Its announcements reach them as KrScene's signals; the call's state they read
// and follow on the session itself. Every caller copes with no host being installed and with a
// part being null.

class CParticipant;
class MeetingCapabilities;
class MeetingRoster;
class MeetingSession;
class QObject;
class QWidget;

namespace KR {

class KrAccountInfo;
class KrNotifications;
class KrParticipantList;
class KrRecordedVideoList;
class KrSessionList;
class KrTranslator;

class IKrSceneHost
{
public:
    virtual ~IKrSceneHost() = default;

    // --- The main window's parts (null while it has none) ---
    // The main window itself; also the parent of the dialogs the scene's data opens.
    virtual QWidget *window() = 0;
    // The meeting's participants and their raised hands (the docks show the same roster).
    virtual MeetingRoster *roster() = 0;
    // The meeting as the local user is in it: whether a call is up (inCallChanged, told once per
    // change before the window's own reactions), the local roles and the presenter.
    virtual MeetingSession *session() = 0;
    // What the local user and the others may do in the meeting (the one answer to "may X do Y").
    virtual MeetingCapabilities *capabilities() = 0;
    // The list models and the objects the main window creates or finds in the main scene.
    virtual KrParticipantList *participants() = 0;
    virtual KrSessionList *roomList() = 0;
    virtual KrRecordedVideoList *recordedVideos() = 0;
    virtual KrNotifications *notifications() = 0;
    virtual KrTranslator *translator() = 0;
    virtual KrAccountInfo *accountInfo() = 0;
    // The root object of the loaded main scene, whose elements are found by object name.
    virtual QObject *mainScene() = 0;

    // --- The keyboard ---
    virtual bool shiftDown() = 0;
    virtual bool ctrlDown() = 0;

    // --- Windows ---
    // The account is signed in, a call is in progress, or the room page works offline: the main
    // window is shown rather than the login window.
    virtual bool shouldShowMainWindow() = 0;
    // Leaves the minimized state (does something only while minimized).
    virtual void restoreFromMinimized() = 0;
    virtual void setToolTipsDisabled(bool disabled) = 0;
    // The window manager's showAll and switchToNormalWindowMode.
    virtual void showAllWindows() = 0;
    virtual void switchToNormalWindowMode() = 0;
    // Marks the participant whose whiteboard is shown in the participant list (null: nobody).
    virtual void highlightParticipant(CParticipant *participant) = 0;
};

} // namespace KR
