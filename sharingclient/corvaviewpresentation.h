#pragma once
// CorvaViewPresentation: the presentation part of the sharing client. It keeps who presents and
// who controls, starts and stops the local presentation (with the presenter check and the driver
// installer), shows the share dialog and the sharing-option panels, grants and requests the
// presentation, control and media rights, reports moderator changes, and sends the meeting's
// chat, commands and whiteboard data. It reads and changes the call state it shares with the
// join part; CorvaViewClient owns both and hands it the library's events (the on... handlers).
// GUI thread only.

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include "service/xps.h"

struct CorvaViewCallState;
class CorvaPresenter;
class QScreen;
class QWidget;

class CorvaViewPresentation : public QObject
{
    Q_OBJECT
public:
    CorvaViewPresentation(CorvaViewCallState &state, CorvaPresenter *presenter, QObject *parent = nullptr);
    ~CorvaViewPresentation() override;

    // Clears the rights and the presentation of one call (and removes the panels' list, not the
    // panels: see deleteSharingOptionWidgets).
    void reset();

    // Forgets who presents and who controls (a voice-only call starts without either).
    void clearRights();

    QString presenterCallGuid() const;
    // The call this client handed remote control to; empty when none.
    QString controlCallGuid() const { return m_controlCallGuid; }
    bool isLocalPresenter() const { return m_isLocalPresenter; }
    bool presentationGranted() const { return m_presentationGranted; }
    // A remote display was announced and is still shown: neither its presentation's end nor the
    // call's end came since.
    bool remoteDisplayKnown() const { return m_remoteWidth != 0 || m_remoteHeight != 0 || m_remoteBpp != 0; }
    bool controlGrantedToMe() const { return m_controlGrantedToMe; }
    bool controlGrantedToSomeone() const { return m_controlGrantedToSomeone; }
    bool driverInstallRequested() const { return m_driverInstallRequested; }
    bool isLocalModerator() const;
    // The library captures and shares now (asks the library again).
    bool isPresenting()
    {
        refreshPresenting();
        return m_isPresenting;
    }

    // Reports inCall, granted, localPresenter and presenting with SignalPresentationInformation.
    long updatePresentationInformation();
    // Restarts the library's capture two seconds after the media notices were cleared.
    bool restartView();
    bool CanPresent();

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
    long RequestMedia(quint32 fourCC, bool request);
    long GrantMedia(const QString &call, quint32 fourCC, bool grant);
    long AddModerator(const QString &client);
    long RemoveModerator(const QString &client);
    long SendClientCommand(const QString &call, const QString &name, const QString &value);
    long SendClientCommand(const QString &call, const QString &name, int value);
    long SendVersionCommand(const QString &call);
    long SendStatusCommand(const QString &call, const QString &text);
    void deleteSharingOptionWidgets();

    // The library's events that concern the presentation (GUI thread).
    void onDisplayChanged(quint32 width, quint32 height, quint32 bpp);
    void onROIChanged(qint32 left, qint32 top, qint32 right, qint32 bottom);
    void onPresentationGranted(const QString &call, bool granted);
    void onStopPresentation();
    void onMyStatusPresenter(bool presenter, bool presenting, bool desktop);
    void onPresentationVisible(bool visible, bool minimized);
    void onControlGranted(const QString &call, bool granted);
    void onMediaGranted(const QString &call, quint32 fourCC, bool granted);
    void onEndOfPresentation();
    // The data call ended: the library's view is hidden and every right is gone.
    void onDisconnected();

signals:
    void SignalDisplayChanged(quint32 width, quint32 height, quint32 bpp);
    void SignalROIChanged(qint32 left, qint32 top, qint32 right, qint32 bottom);
    void SignalPresentationGranted(const QString &call, bool granted);
    void SignalControlGranted(const QString &call, bool granted);
    void SignalMediaGranted(const QString &call, quint32 fourCC, bool granted);
    void SignalMyStatusPresenter(bool presenter, bool presenting, bool desktop);
    void SignalPresentationVisible(bool visible, bool minimized);
    void SignalPausePresentation();
    void SignalPresentationInformation(bool inCall, bool granted, bool localPresenter, bool presenting);
    void SignalHideAllTq4Windows();
    void SignalLocalIsModeratorChanged();

public slots:
    long SlotStartPresentation(bool autoShare);
    long SlotStopPresentation();
    long SlotGrantPresentation(const QString &call, bool grant);
    long JustShowShareDialog();
    long SlotShowShareDialog();
    long SlotExecAutoShare();
    void SlotScreensChanged(int screen);
    void SlotSharingOptionsPinned(bool pinned);
    // The web service's answer to AddModerator/RemoveModerator (reached by its name).
    long SlotXpsModeratorStatus(const bool ok, const QString &client, const bool moderator);
    long SlotSendChat(const QString &call, const QString &text);
    long SlotSendCommand(const QString &call, const QString &text);
    long SlotSendWhiteboardData(const QUuid &call, const QByteArray &data, bool hello);
    long SlotHangUp();

private:
    // Pins or unpins every panel but the one the user changed.
    void pinSharingOptionPanels(const QObject *origin, bool pinned);
    void watchScreens();
    void watchScreen(QScreen *screen);
    void refreshPresenting();
    long sendCommandText(const QString &call, const QString &text);

    CorvaViewCallState &m_state;
    QPointer<CorvaPresenter> m_presenter;
    QString m_presenterCallGuid;
    QString m_controlCallGuid;
    QString m_lastStatusText;
    bool m_canPresentCache = false;
    bool m_screensChangedHandled = false;
    bool m_presentCheckPassed = false;
    bool m_controlGrantedToMe = false;
    bool m_isLocalPresenter = false;
    bool m_isPresenting = false;
    bool m_isPresentingDesktop = false;
    bool m_controlGrantedToSomeone = false;
    bool m_presentationGranted = false;
    bool m_driverInstallRequested = false;
    bool m_presentationVisible = false;
    bool m_presentationMinimized = false;
    quint32 m_remoteWidth = 0;
    quint32 m_remoteHeight = 0;
    quint32 m_remoteBpp = 0;
    QList<QPointer<QWidget>> m_sharingOptionWidgets;
};
