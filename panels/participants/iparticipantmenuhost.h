#pragma once
// IParticipantMenuHost: what the participant table's click actions and "Participant Options" menu
// need of the main window, the sharing client and the web-service client.

#include <QtCore/QString>

#include "service/cactivesession.h"

class CParticipant;
class QWidget;

class IParticipantMenuHost
{
public:
    virtual ~IParticipantMenuHost() = default;

    // --- Main window ---
    virtual QWidget *menuParent() = 0;
    virtual void setParticipantMuted(CParticipant *participant, bool muted) = 0;
    virtual void startPresentation() = 0;
    virtual void stopPresentation() = 0;

    // --- Sharing client ---
    virtual bool isLocalModerator() const = 0;
    virtual bool isLocalHost() const = 0;
    virtual bool isLocalPresenter() const = 0;
    virtual bool isPresentationGranted() const = 0;
    virtual CActiveSession activeSession() const = 0;
    virtual QString localCallGuid() const = 0;
    virtual QString presenterCallGuid() const = 0;
    virtual void grantControl(const QString &callGuid, bool grant) = 0;
    virtual void sendClientCommand(const QString &targetCallGuid, const QString &command, const QString &value) = 0;
    virtual void grantPresentation(const QString &callGuid, bool grant) = 0;
    virtual void setShareClipboard(bool share) = 0;
    virtual void grantMedia(const QString &callGuid, quint32 mediaCode, bool grant) = 0;
    virtual void addModerator(const QString &clientGuid) = 0;
    virtual void removeModerator(const QString &clientGuid) = 0;

    // --- Web service ---
    virtual void zap(const QString &callGuidOrChannel) = 0;
};
