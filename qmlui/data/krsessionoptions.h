#pragma once
// KrSessionOptions: the scene's facade of the current meeting. The scene reads the meeting's state
// through its properties and getters, calls its slots for every meeting action (join, leave,
// present, raise a hand, mute, lock, share) and turns its argument-less signals into visible state.
// It owns no meeting logic: it asks the main window, the sharing client and the web service, and
// re-emits their events.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QScopedPointer>
#include <QtCore/QStringList>
#include <QtQml/QQmlParserStatus>

#include <functional>

#include "meeting/meetingcapabilities.h"

class CParticipant;
class MeetingRoster;
class MeetingSession;
class QWidget;

namespace KR {

class IKrSceneAccountHost;
class IKrSceneAudioHost;
class IKrSceneCallHost;
class IKrSceneHost;
class IKrSceneSharingHost;
class KrScene;
class KrWhiteboardLink;

class KrFeedbackLink;
class KrLearningPlatformLink;
class KrParticipantList;
class KrSessionList;
class KrSharingLink;
class KrTroubleShootingLink;

class KrSessionOptions : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool isSessionInProgress READ isSessionInProgress)
    Q_PROPERTY(bool isPresenter READ isPresenter)
    Q_PROPERTY(bool isWbSharing READ isWbSharing)
    Q_PROPERTY(bool isWbShowing READ isWbShowing)
    Q_PROPERTY(bool isWbSharingPaused READ isWbSharingPaused)
    Q_PROPERTY(bool hasPresenter READ hasPresenter)
    Q_PROPERTY(bool isRecordingSession READ isRecordingSession)
    Q_PROPERTY(bool isMyVoipMuted READ isMyVoipMuted)
    Q_PROPERTY(bool isConnecting READ isConnecting)
    Q_PROPERTY(bool canRecord READ canRecord)
    Q_PROPERTY(bool canMic READ canMic)
    Q_PROPERTY(int rowCount READ rowCount)
    Q_PROPERTY(bool newRoom READ newRoom WRITE setNewRoom)
public:
    // Made by a QML engine: it joins the engine's scene when the engine begins it.
    explicit KrSessionOptions(QObject *parent = nullptr);
    // Made in code, in the given scene.
    explicit KrSessionOptions(KrScene *scene, QObject *parent = nullptr);
    ~KrSessionOptions() override;

    void classBegin() override;
    void componentComplete() override {}
    // The scene it belongs to; null until it joined one.
    KrScene *scene() const { return m_scene; }

    // A recording playback joins with an 8-character access code.
    static bool isPlaybackCode(const QString &code) { return code.size() == 8; }

    bool isSessionInProgress() const { return m_inProgress; }
    bool isPresenter() const;
    bool isWbSharing() const { return m_wbSharing; }
    bool isWbShowing() const { return m_wbShowing; }
    bool isWbSharingPaused() const;
    bool hasPresenter() const;
    bool isConnecting() const { return m_connecting; }
    bool canRecord() const;
    bool canMic() const;
    int rowCount() const;
    bool newRoom() const { return m_newRoom; }

    // Written by the main window, which then emits the matching signal.
    void setConnecting(bool on) { m_connecting = on; }
    void emitConnectingChanged() { emit connectingChanged(); }
    void emitWbOpened() { emit wbOpened(); }
    void emitSessionLockedChanged() { emit sessionLockedChanged(); }
    void emitSessionAdded() { emit sessionAdded(); }
    void emitSessionRemoved() { emit sessionRemoved(); }
    // The scene's hand-raise list re-announces a granted or withdrawn hand.
    void emitRaiseHandChanged() { emit raiseHandChanged(); }
    void emitRaiseHandGrantedChanged() { emit raiseHandGrantedChanged(); }
    // The window decides when the user sees the raised hands (a moderator in a conference with
    // voice); the scene's side column shows or hides its hand-raise list as this changes.
    void setHandRaiseListShown(bool shown);
    // The window manager shows the feedback in the scene again when its window closes.
    void emitShowFeedback() { emit showFeedback(); }

    // The two page-facing objects every facade owns are made by a later library: it installs
    // the factory before the scene makes its facades. Without one the page slots do nothing.
    struct PageApiFactory
    {
        std::function<KrLearningPlatformLink *(KrSessionOptions *owner)> learningPlatform;
        std::function<KrTroubleShootingLink *(KrSessionOptions *owner)> troubleShooting;
    };
    static void setPageApiFactory(const PageApiFactory &factory);
    // Not owned; null for none. The main window installs it and removes it before it goes.
    static void setFeedbackLink(KrFeedbackLink *link);
    KrLearningPlatformLink *learningPlatform() const { return m_learningPlatform; }
    KrTroubleShootingLink *troubleShooting() const { return m_troubleShooting; }
    QStringList guestCopyList() const { return m_guestCopyList; }
    // The main window sets both when it loads a feedback page or reads the meeting's data.
    void changeFeedbackTitle(const QString &title)
    {
        m_feedbackTitle = title;
        emit setFeedbackTitle();
    }
    void changeFeedbackHeight(int height)
    {
        m_feedbackHeight = height;
        emit setFeedbackHeight();
    }

signals:
    void connectedChanged();
    void offlineModeChanged();
    void presenterChanged();
    void wbSharingChanged();
    void wbSharingPausedChanged();
    void isRecordingSessionChanged();
    void myVoipMuteChanged();
    void raiseHandChanged();
    void raiseHandGrantedChanged();
    void handRaiseListShownChanged();
    void presentationPaused();
    void presentationResume();
    void connectError();
    void sessionLockedChanged();
    void sessionAdded();
    void sessionRemoved();
    void wbOpened();
    void lockSessionComplete();
    void unlockSessionComplete();
    void remoteControlAccepted();
    void remoteControlRejected();
    void sharedScreenSplitChanged();
    // For the scene's documents: nothing in the program listens.
    void showFloaterBox(int kind);
    void connectingChanged();
    void isModeratorChanged();
    void SignalCallJS(const QString &script);
    void showFeedback();
    void hideFeedback();
    void setFeedbackTitle();
    void setFeedbackHeight();

public slots:
    // The local user was granted the presentation (the presenter's entry of the presentation menu).
    bool isPresentationGranted() const { return m_presentationGranted; }
    // --- Getters ---
    bool isLocalParticipantHost();
    bool isModeratorFull();
    bool isModeratorLimited();
    bool isValidatedGuest();
    bool isAutoRecorded();
    bool isRecordingSession() const;
    bool isMyVoipMuted() const { return m_myVoipMuted; }
    bool isHandRaised() const { return m_handRaised; }
    bool isHandRaiseGranted();
    bool isHandRaiseListShown() const { return m_handRaiseListShown; }
    bool isPresentationPaused();
    bool isWbPresenterLocal();
    bool isSessionLocked();
    bool isGuestParticipantListAllowed();
    bool isCurrentSessionOpen();
    QString currentAccessCode();
    // isPlaybackCode for the scene's documents.
    bool isPlaybackAccessCode(const QString &code) const { return isPlaybackCode(code); }
    QString currentSessionName();
    QString currentWbPresenter() const { return m_wbPresenterName; }
    QString currentWbPresenterCallGuid() const { return m_wbPresenterCallGuid; }
    QString currentPresenterName();
    QString lastDialedNumber();
    int errorCode() const { return m_errorCode; }
    QString errorMessage() const { return m_errorMessage; }
    bool isOfflineMode() const { return m_offlineMode; }
    bool GetRecLimitControls();

    // --- Meeting actions ---
    void startSession(const QString &code);
    void startGuestSession(const QString &code, const QString &name, const QString &email, const QString &extra);
    void startGuestSession(const QString &code, const QString &name, const QString &email);
    void leaveSession();
    void endSession(bool end);
    void endSession();
    void leaveSessionPromptForEnd();
    void makePresenter(const QString &callGuid);
    void stopCurrentPresenter();
    void makeController(const QString &callGuid);
    void stopCurrentController();
    void grantModeratorRights(const QString &clientGuid);
    void removeModeratorRights(const QString &clientGuid);
    void raiseHand();
    void lowerHand();
    void muteMyVoip();
    void unmuteMyVoip();
    void muteSpeakers(bool mute);
    void lockSession();
    void unlockSession();
    void toggleLockSession();
    void startSharing(bool b);
    void startSharing();
    void pauseSharing(bool b);
    void pauseSharing();
    void resumeSharing(bool b);
    void resumeSharing();
    void stopSharing(bool b);
    void stopSharing();
    void showSharingDialog(bool b);
    void showSharingDialog();
    void sendFloater(int kind);
    void setNewRoom(bool b) { m_newRoom = b; }
    void emitConnectedChanged();
    // Offline while the account is not validated: the scene turns Join and the rooms off.
    void emitEnableJoinButton(bool enabled);

    // --- Events ---
    void SlotConnectedCall(bool connected);
    void SlotDisplayChanged(quint32 width, quint32 height, quint32 depth);
    void SlotPresentationPaused();
    void SlotPresentationGranted(const QString &callGuid, bool granted);
    void SlotMyStatusPresenter(bool presenter, bool presenting, bool presentingDesktop);
    void SlotLocalIsModeratorChanged();
    void SlotLocalMutedChanged(bool muted);
    void SlotControlRejected();
    void SlotControlAccepted();
    void SlotControlGranted(bool granted);
    void SlotWbPresenterChanged(bool present);
    void SlotWbPresentationStarted(bool started);
    void SlotRequestedPresentation(bool requested);
    void SlotXpsLockChanged(bool ok, const QString &text);
    void SlotXpsUnlockChanged(bool ok, const QString &text);
    void SlotLocalParticipantHandGrandted(bool granted);
    void SlotLocalParticipantHandRaised(bool raised);
    void SlotConnectFail(int code, const QString &message);

    // --- Whiteboard sharing and slide copies for guests ---
    void startWbSharing();
    void pauseWbSharing();
    void resumeWbSharing();
    void stopCurrentWbPresenter();
    void grantWhiteboardPresentationToGuest(const QString &callGuid);
    void addGuestCallGuidToShareCopyOfWb(const QString &callGuid);
    void removeGuestCallGuidToShareCopyOfWb(const QString &callGuid);
    void toggleGuestCallGuidToShareCopyOfWb(const QString &callGuid);
    void clearGuestCallGuidToShareCopyOfWb();
    bool isChecked(const QString &callGuid);
    void shareCopyOfSharedSlideToGuests();
    void shareCopyOfSharedSlideToAllGuests();
    void sharePresentCopyOfSharedSlideToGuests();

    // --- Feedback, chat and log ---
    QString GetFeedbackTitle() { return m_feedbackTitle; }
    int GetFeedbackHeight() { return m_feedbackHeight; }
    bool hasFeedbackUrl();
    bool hasSurveyUrl();
    void saveChatToFile();
    void printChat();
    void sendLog(const QString &text);

    // --- The learning platform's file commands ---
    void downloadFiles(const QString &json);
    void getItem(const QString &fileName);
    void updateItem(const QString &fileName, const QString &text);
    void openFile(const QString &fileName);
    void openFileDialog(const QString &fileName);
    void changeDirectory();
    void uploadFiles(const QString &url, const QString &json);
    void listFiles();
    void deleteFile(const QString &fileName);
    void getAvailableDiskSpace();
    void tryGoOnline();
    void checkIfOnline(const QString &id);

    // --- The troubleshooting page's actions ---
    void dialAccessCode(const QString &id, const QString &code);
    void hangUpCall(const QString &id);
    void muteMic(const QString &id);
    void unmuteMic(const QString &id);
    void installPacketCaptureDriver(const QString &id);
    void startPacketCapture(const QString &id);
    void stopPacketCapture(const QString &id);
    void uploadLastCapture(const QString &id);
    void getInfo(const QString &id);
    void downloadUpdate(const QString &id);

    // --- Answers to the room page, and the account hand-over ---
    void SlotCallJS(const QString &script);
    void SlotValidateSuccess();
    void SlotValidateFail();

private:
    // Joins the scene: registers with it and follows its host's objects and announcements.
    void start(KrScene *scene);
    // Makes the owned page-facing objects and sends their answers to the room page.
    void makePageApis();
    // The scene's seams and answers; null (or nothing) without a scene or before its host is
    // installed.
    IKrSceneHost *sceneHost() const;
    IKrSceneCallHost *sceneCallHost() const;
    IKrSceneAudioHost *sceneAudioHost() const;
    IKrSceneAccountHost *sceneAccountHost() const;
    IKrSceneSharingHost *sceneSharingHost() const;
    MeetingSession *sceneSession() const;
    bool sceneInCall() const;
    MeetingCapabilities *sceneCapabilities() const;
    bool localUserMay(MeetingCapabilities::Action action) const;
    MeetingRoster *roster() const;
    CParticipant *localParticipant() const;
    KrWhiteboardLink *whiteboard() const;
    // "dupplicateSharedSlide" with the given guests, and the current slide's names when there is one.
    void sendSlideCopy(const QString &guests);
    void setGuestCopyMarker();
    // Grants or revokes the whiteboard right, only while the local user moderates.
    void grantWhiteboard(const QString &callGuid, bool grant);

    KrSharingLink *sharing() const;
    // The whiteboard window's presenter (upper case); empty without a whiteboard.
    QString wbPresenterCallGuid() const;
    bool askDisconnectAndDial();
    void hideRemoteSupportBar();

    KrScene *m_scene = nullptr; // outlives its objects
    QPointer<KrSessionList> m_roomList;
    bool m_wbSharing = false;
    bool m_wbShowing = false;
    bool m_presentationGranted = false;
    QPointer<KrParticipantList> m_participants;
    // Whom the local user last made presenter (makePresenter) or was last granted the view: Stop
    // Presenting revokes it even after the grant ended. A memory, not the meeting's presenter
    // (MeetingSession::grantedPresenterCallGuid, empty again once the grant is revoked).
    QString m_lastPresenterCallGuid;
    QString m_controllerCallGuid;
    QString m_wbPresenterName;
    QString m_wbPresenterCallGuid;
    bool m_myVoipMuted = true;
    bool m_handRaised = false;
    bool m_handRaiseListShown = false;
    bool m_inProgress = false;
    QString m_errorMessage;
    qint32 m_errorCode = 0;
    bool m_newRoom = false;
    bool m_connecting = false;
    QScopedPointer<QWidget> m_remoteSupportBar;
    bool m_offlineMode = false;
    QStringList m_guestCopyList;
    QString m_feedbackTitle;
    qint32 m_feedbackHeight = 140;
    KrLearningPlatformLink *m_learningPlatform = nullptr; // owned as a child
    KrTroubleShootingLink *m_troubleShooting = nullptr;   // owned as a child
};

} // namespace KR
