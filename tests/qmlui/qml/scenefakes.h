#pragma once
// Stand-ins for what the scene's panels talk to: the session facade, the window manager and the
// settings element. Each records the calls it gets as "name(arguments)" lines in one shared log;
// the answers are plain members the tests set.

#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include "qmlui/data/krsessionoptions.h"

// The fakes hold only a pointer to it, so a test must keep the log alive for as long as the fakes
// can still be called.
struct CallLog
{
    QStringList lines;
    void add(const QString &name, const QVariantList &args = {})
    {
        // Arguments are reduced to text through QVariant: a bool becomes true or false and an int
        // its decimal digits. Nothing is quoted or escaped, so a comma inside a string looks the
        // same as the comma between two arguments.
        QStringList parts;
        for (const QVariant &a : args)
            parts << a.toString();
        // The brackets are written even without arguments: leaveSession gives "leaveSession()",
        // and setParticipantPanelPos with 3 and 4 gives "setParticipantPanelPos(3,4)".
        lines << name + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // Hands out the lines and leaves the log empty, so a test can check one step at a time without
    // the lines of the step before.
    QStringList take() { return std::exchange(lines, {}); }
};

// Turns the method's name into the text of the line, so the name given here must be spelled like
// the method. It needs a member m_log in the class that uses it, and each argument must convert to
// a QVariant.
#define KR_RECORD(name, ...) m_log->add(QStringLiteral(#name), {__VA_ARGS__})

// The properties are bound straight to the members and have no NOTIFY signal, so changing a member
// does not by itself make a QML binding evaluate again. The property names are what the documents
// read and the member names what the tests write, for instance isWbSharingPaused over wbPaused.
class FakeSessionOptions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isSessionInProgress MEMBER inSession)
    Q_PROPERTY(int rowCount MEMBER rows)
    Q_PROPERTY(bool isConnecting MEMBER connecting)
    Q_PROPERTY(bool isPresenter MEMBER presenter)
    Q_PROPERTY(bool hasPresenter MEMBER anyPresenter)
    Q_PROPERTY(bool isWbSharing MEMBER wbSharing)
    Q_PROPERTY(bool isWbSharingPaused MEMBER wbPaused)
    Q_PROPERTY(bool isRecordingSession MEMBER recording)
    Q_PROPERTY(bool isMyVoipMuted MEMBER muted)
    Q_PROPERTY(bool canRecord MEMBER mayRecord)
    Q_PROPERTY(bool canMic MEMBER mayMic)
    Q_PROPERTY(bool isHandRaiseToggled MEMBER handRaiseToggled)
public:
    explicit FakeSessionOptions(CallLog *log, QObject *parent = nullptr) : QObject(parent), m_log(log) {}
    // The defaults describe an idle session outside any meeting in which recording and the
    // microphone are allowed; a test changes only what its case needs.
    bool inSession = false, connecting = false, presenter = false, anyPresenter = false, wbSharing = false,
         wbPaused = false, recording = false, muted = false, mayRecord = true, mayMic = true,
         handRaiseToggled = false, host = false, full = false, limited = false, feedback = false;
    int rows = 0;
    int feedbackHeight = 100;
    QString code;

signals:
    void connectedChanged();
    void connectingChanged();
    void isModeratorChanged();
    void presenterChanged();
    void wbSharingChanged();
    void wbSharingPausedChanged();
    void isRecordingSessionChanged();
    void myVoipMuteChanged();
    void raiseHandChanged();
    void raiseHandGrantedChanged();
    void presentationPaused();
    void presentationResume();
    void sessionLockedChanged();
    void lockSessionComplete();
    void unlockSessionComplete();

public slots:
    bool isLocalParticipantHost() { return host; }
    bool isModeratorFull() { return full; }
    bool isModeratorLimited() { return limited; }
    // This answer and the other constant ones below cannot be set by a test; a case that needs
    // another value needs a new member first.
    bool isValidatedGuest() { return false; }
    bool isPresentationPaused() { return false; }
    bool isHandRaised() { return false; }
    bool isHandRaiseGranted() { return false; }
    bool isSessionLocked() { return false; }
    bool hasFeedbackUrl() { return feedback; }
    int GetFeedbackHeight() { return feedbackHeight; }
    QString currentAccessCode() { return code; }
    // The one answer taken from the program's own code, so that a code counts as a playback code
    // here exactly when it does for KrSessionOptions.
    bool isPlaybackAccessCode(const QString &c) const { return KR::KrSessionOptions::isPlaybackCode(c); }
    void setNewRoom(bool b) { KR_RECORD(setNewRoom, b); }
    void endSession(bool b) { KR_RECORD(endSession, b); }
    void leaveSession() { KR_RECORD(leaveSession); }
    void startSession(const QString &c) { KR_RECORD(startSession, c); }
    void saveChatToFile() { KR_RECORD(saveChatToFile); }
    void printChat() { KR_RECORD(printChat); }
    void raiseHand() { KR_RECORD(raiseHand); }
    void lowerHand() { KR_RECORD(lowerHand); }
    void muteSpeakers(bool b) { KR_RECORD(muteSpeakers, b); }
    // Only the call is logged; muted stays as it was. A test that wants the panel to see the
    // result sets muted and then emits myVoipMuteChanged().
    void muteMyVoip() { KR_RECORD(muteMyVoip); }
    void unmuteMyVoip() { KR_RECORD(unmuteMyVoip); }
    void toggleLockSession() { KR_RECORD(toggleLockSession); }
    void startSharing() { KR_RECORD(startSharing); }
    void pauseSharing() { KR_RECORD(pauseSharing); }
    void resumeSharing() { KR_RECORD(resumeSharing); }
    void startWbSharing() { KR_RECORD(startWbSharing); }
    void pauseWbSharing() { KR_RECORD(pauseWbSharing); }
    void resumeWbSharing() { KR_RECORD(resumeWbSharing); }

private:
    CallLog *m_log;
};

class FakeWindowManager : public QObject
{
    Q_OBJECT
public:
    explicit FakeWindowManager(CallLog *log, QObject *parent = nullptr) : QObject(parent), m_log(log) {}
    bool normalMode = true;
    bool participantsUndocked = false, handRaiseUndocked = false, chatUndocked = false;
    int createResult = 0;

signals:
    void undockedParticipantsPanelClosed();
    void undockedHandRaisePanelClosed();
    void undockedTextChatPanelClosed();
    void windowModeChanged();

public slots:
    bool isNormalWindowMode() { return normalMode; }
    bool isParticipantPanelUndocked() { return participantsUndocked; }
    bool isHandRaisePanelUndocked() { return handRaiseUndocked; }
    bool isChatPanelUndocked() { return chatUndocked; }
    // Logs first and then returns whatever the test put in createResult, 0 by default, so both
    // outcomes of the caller can be played through.
    int createSession() { KR_RECORD(createSession); return createResult; }
    void undockParticipantPanel() { KR_RECORD(undockParticipantPanel); }
    void undockHandRaisePanel() { KR_RECORD(undockHandRaisePanel); }
    void undockTextChatPanel() { KR_RECORD(undockTextChatPanel); }
    void undockFeedbackPanel() { KR_RECORD(undockFeedbackPanel); }
    void hideUndockedParticipantPanel() { KR_RECORD(hideUndockedParticipantPanel); }
    void hideUndockedHandRaisePanel() { KR_RECORD(hideUndockedHandRaisePanel); }
    void hideUndockedChatPanel() { KR_RECORD(hideUndockedChatPanel); }
    void hideUndockedFeedbackPanel() { KR_RECORD(hideUndockedFeedbackPanel); }
    void setParticipantPanelPos(int x, int y) { KR_RECORD(setParticipantPanelPos, x, y); }
    void setHandRaisePanelPos(int x, int y) { KR_RECORD(setHandRaisePanelPos, x, y); }
    void setTextChatPanelPos(int x, int y) { KR_RECORD(setTextChatPanelPos, x, y); }
    void setFeedbackPanelPos(int x, int y) { KR_RECORD(setFeedbackPanelPos, x, y); }
    void setParticipantPanelSize(int w, int h) { KR_RECORD(setParticipantPanelSize, w, h); }
    void setHandRaisePanelSize(int w, int h) { KR_RECORD(setHandRaisePanelSize, w, h); }
    void setTextChatPanelSize(int w, int h) { KR_RECORD(setTextChatPanelSize, w, h); }
    void setFeedbackPanelSize(int w, int h) { KR_RECORD(setFeedbackPanelSize, w, h); }
    void restoreParticipantView(int x, int y, int w, int h) { KR_RECORD(restoreParticipantView, x, y, w, h); }
    void restoreHandRaiseView(int x, int y, int w, int h) { KR_RECORD(restoreHandRaiseView, x, y, w, h); }
    void restoreTextChatView(int x, int y, int w, int h) { KR_RECORD(restoreTextChatView, x, y, w, h); }
    void setMiniToolBarPos(int x, int y) { KR_RECORD(setMiniToolBarPos, x, y); }
    void switchToNormalWindowMode() { KR_RECORD(switchToNormalWindowMode); }
    // Both forms of the tool tip call are accepted but not logged, so a pointer that happens to
    // rest on a button adds no line to the expected calls.
    void showToolTip(const QString &) {}
    void showToolTip(int, int, const QString &, QObject *) {}

private:
    CallLog *m_log;
};

// The settings element as the scene uses it, over a store of the test's own.
class TestSettings : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    static QSettings *store()
    {
        // Created on the first call and kept until the program ends. The values go to an INI file
        // of the user, so they can outlast a run; a test that counts on a missing key has to clear
        // the store first.
        static QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                                  QStringLiteral("ScenePanelsTest"));
        return &settings;
    }
    Q_INVOKABLE void writeSetting(const QString &key, const QVariant &value) { store()->setValue(key, value); }
    // A key that was never written reads as 0 here, as an empty string in readString() and as
    // false in readBool(), because an invalid QVariant converts to these.
    Q_INVOKABLE int readInt(const QString &key) { return store()->value(key).toInt(); }
    Q_INVOKABLE QString readString(const QString &key) { return store()->value(key).toString(); }
    Q_INVOKABLE bool readBool(const QString &key) { return store()->value(key).toBool(); }
};
