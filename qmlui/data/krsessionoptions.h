#pragma once
// KrSessionOptions: the scene's facade of the current meeting. The scene reads the meeting's state
// through its properties and getters, calls its slots for every meeting action (join, leave,
// present, raise a hand, mute, lock, share) and turns its argument-less signals into visible state.
// It owns no meeting logic: it asks the main window, the sharing client and the web service, and
// re-emits their events.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QScopedPointer>

class QWidget;

namespace KR {

class KrParticipantList;
class KrSessionList;
class KrSharingLink;

class KrSessionOptions : public QObject
{
    Q_OBJECT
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
    explicit KrSessionOptions(QObject *parent = nullptr);
    ~KrSessionOptions() override;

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
    // The window manager shows the feedback in the scene again when its window closes.
    void emitShowFeedback() { emit showFeedback(); }
    QWidget *remoteSupportBar() const { return m_remoteSupportBar.data(); }

signals:
    void connectedChanged();
    void offlineModeChanged();
    void presenterChanged();
    void wbSharingChanged();
    void wbSharingPausedChanged();
    void wbShowingChanged();
    void isRecordingSessionChanged();
    void myVoipMuteChanged();
    void raiseHandChanged();
    void raiseHandGrantedChanged();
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
    void showFloaterBox(int kind);
    void connectingChanged();
    void isModeratorChanged();
    void SignalCallJS(const QString &script);
    void showFeedback();
    void hideFeedback();
    void setFeedbackTitle();
    void setFeedbackHeight();

public slots:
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
    bool isPresentationPaused();
    bool isWbPresenterLocal();
    bool isSessionLocked();
    bool isGuestParticipantListAllowed();
    bool isCurrentSessionOpen();
    QString currentAccessCode();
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

private:
    KrSharingLink *sharing() const;
    // The whiteboard window's presenter (upper case); empty without a whiteboard.
    QString wbPresenterCallGuid() const;
    bool askDisconnectAndDial();
    void hideRemoteSupportBar();

    QPointer<KrSessionList> m_roomList;
    bool m_wbSharing = false;
    bool m_wbShowing = false;
    bool m_presentationGranted = false;
    QPointer<KrParticipantList> m_participants;
    QString m_presenterCallGuid;
    QString m_controllerCallGuid;
    QString m_wbPresenterName;
    QString m_wbPresenterCallGuid;
    bool m_myVoipMuted = true;
    bool m_handRaised = false;
    bool m_inProgress = false;
    QString m_errorMessage;
    qint32 m_errorCode = 0;
    bool m_newRoom = false;
    bool m_connecting = false;
    QScopedPointer<QWidget> m_remoteSupportBar;
    bool m_offlineMode = false;
};

} // namespace KR
