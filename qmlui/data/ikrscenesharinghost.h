#pragma once
// IKrSceneSharingHost: what the meeting shares as the QtQuick scene and its data see it: the
// sharing client, its shared-screen viewer, the recorder dialog and terminal, the whiteboard and
// annotation, and the meeting's tools the window's menus open (files, call information,
// recordings, the meetings windows). Answered by the main window's scene host (its sharing,
// recorder, session table, whiteboard and viewer links) and installed with it in KrScene (see ikrscenehost.h).

namespace KR {

class KrRecorderLink;
class KrRecorderTerminalLink;
class KrSessionTableLink;
class KrSharingLink;
class KrViewerLink;
class KrWhiteboardLink;

// The meetings and recordings windows that the scene's room menus open.
enum class KrMeetingsWindow {
    HostWizard, // the host-a-meeting wizard
    EditMeeting, // the session dialog for the room chosen in the room list
    InviteWizard,
    MeetingList, // the planned meetings ("My Sessions")
    Recordings,
    HowToVideos,
};

class IKrSceneSharingHost
{
public:
    virtual ~IKrSceneSharingHost() = default;

    // --- The sharing client and its parts (null while the window has none) ---
    virtual KrSharingLink *sharingClient() = 0;
    // The shared-screen viewer of the sharing library.
    virtual KrViewerLink *viewer() = 0;
    // The recorder dialog with its recordings table.
    virtual KrRecorderLink *recordDialog() = 0;
    // The meeting recorder terminal the sharing client commands.
    virtual KrRecorderTerminalLink *recorderTerminal() = 0;
    virtual bool isRecordingSession() = 0; // the recorder's confirmed start
    // The planned-meeting table of the sessions window.
    virtual KrSessionTableLink *sessionTable() = 0;

    // --- The whiteboard and annotation ---
    virtual KrWhiteboardLink *whiteboard() = 0;
    virtual bool whiteboardAllowed() = 0;
    virtual void setWhiteboardAllowed(bool allowed) = 0;
    // The desktop annotation tool bar shown or hidden; force: also where it would stay hidden
    // for the window's own reasons (the main window's button passes true, the mini tool bar false).
    virtual void showAnnotationToolBar(bool show, bool force) = 0;

    // --- The meeting's tools, opened as the main window's own menus open them ---
    virtual void showFileManager() = 0;
    virtual void showCallInfoDialog() = 0;
    // The prompt for a recording's playback number, which then joins it as a guest.
    virtual void playRecording() = 0;
    // Opens one of the meetings and recordings windows; a host without them does nothing.
    virtual void showMeetingsWindow(KrMeetingsWindow which) { (void)which; }
    // The room chosen in the room list is a planned meeting the account may edit.
    virtual bool canEditChosenMeeting() { return false; }
};

} // namespace KR
