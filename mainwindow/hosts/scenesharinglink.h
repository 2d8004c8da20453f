#pragma once
// SceneSharingLink: the sharing client as the scene's facades and models see it
// (KR::KrSharingLink, and its recorder terminal, KR::KrRecorderTerminalLink), over CorvaViewClient
// and the meeting state. It keeps what the client only announces (the meeting lock, whether the
// local user presents) from the client's own signals; the rest (who holds remote control, whether
// a remote display is shown, the recorder it commands) it asks the client when asked.
//
// Threads: GUI thread only.

#include <QtCore/QPointer>

#include "qmlui/data/krrecorderterminallink.h"
#include "qmlui/data/krsharinglink.h"

class CorvaViewClient;
class MeetingSession;

class SceneSharingLink : public KR::KrSharingLink, public KR::KrRecorderTerminalLink
{
    Q_OBJECT
public:
    SceneSharingLink(CorvaViewClient &client, MeetingSession &session, QObject *parent = nullptr);

    // The data call ended: the lock and the presenter are forgotten at once, before the scene
    // hears the sharing client's presentation information that follows the end.
    void callEnded();

    bool isInCall() const override;
    CActiveSession activeSession() const override;
    QString sessionAccessCode() const override;
    bool isSessionLocked() const override { return m_locked; }
    QString localCallGuid() const override;
    QString localClientGuid() const override;
    QString grantedPresenterCallGuid() const override;
    QString controllerCallGuid() const override;

    bool hasView() const override;
    long grantPresentation(const QString &callGuid, bool grant) override;
    long grantControl(const QString &callGuid, bool grant) override;
    bool queryIsPresenting() override;
    bool remoteDisplayUnknown() const override;
    void justShowShareDialog(bool show) override;
    long sendClientCommand(const QString &callGuid, const QString &name, const QString &value) override;

    long addModerator(const QString &clientGuid) override;
    long removeModerator(const QString &clientGuid) override;
    long grantMedia(const QString &callGuid, quint32 media, bool grant) override;
    long requestMedia(quint32 media, bool request) override;

    // KR::KrRecorderTerminalLink
    // The sharing client drives the recorder terminal; there is one while the client lives.
    bool hasRecorder() const override { return !m_client.isNull(); }
    void recorderPause(bool pause) override;
    void recorderPlay(bool play) override;
    void recorderJumpTo(int position) override;

private:
    QPointer<CorvaViewClient> m_client;
    MeetingSession &m_session;
    bool m_locked = false;
    bool m_presenting = false;
};
