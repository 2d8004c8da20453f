#pragma once
// IMeetingCallServiceHost: what the dial and data-call controllers ask of the account, the
// preferences, the updater and the web service: whether a meeting may start, the stored account
// and its planned meeting, the client event reports and the service's session calls. Answered by
// the hub's MeetingCallWindowHost (with IMeetingCallHost and IMeetingCallPartsHost).
//
// Threads: GUI thread only.

#include <QtCore/QString>
#include <QtCore/QVariantMap>

class IMeetingCallServiceHost
{
public:
    virtual ~IMeetingCallServiceHost() = default;

    // --- Account and preferences ---
    // An update must be installed before any meeting.
    virtual bool isUpdateRequired() = 0;
    virtual bool isAccountInfoLoaded() = 0;
    virtual bool isAccountValidated() = 0;
    virtual QString accountAlias() = 0;
    virtual bool isPhoneEnabled() = 0;
    virtual bool startsMinimized() = 0;
    virtual void validateStoredAccount(const QString &autoconfig) = 0;
    // The user's own meeting: the first planned session's number, empty before the list came.
    virtual QString firstPlannedSessionNumber() = 0;

    // --- Web service ---
    // One client event report to the web service.
    virtual void reportClientEvent(const QVariantMap &details) = 0;
    // The web server's address, for help links.
    virtual QString webServerUrl() = 0;
    // The service ends the running meeting for everyone.
    virtual void closeSession() = 0;
    virtual void requestVoiceParticipants(const QString &accessCode) = 0;
};
