#pragma once
// KrSharingLink: what the scene's facades and models use of the sharing client (the gateway to the
// sharing library): the local user's meeting flags, presentation, control and media rights, client
// commands and moderators. The sharing client implements it; tests use a fake. Its recorder terminal
// is a seam of its own (krrecorderterminallink.h).

#include <QtCore/QObject>
#include <QtCore/QString>

#include "service/cactivesession.h"

namespace KR {

// Media codes: 32-bit four-character codes whose bytes in memory order read the name.
constexpr quint32 krFourCc(const char (&c)[5])
{
    return quint32(quint8(c[0])) | quint32(quint8(c[1])) << 8 | quint32(quint8(c[2])) << 16 |
           quint32(quint8(c[3])) << 24;
}

class KrSharingLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static constexpr quint32 MediaHand = krFourCc("HAND");

    // --- The meeting and the local user ---
    virtual bool isInCall() const = 0; // data call connected, or a voice call active
    virtual CActiveSession activeSession() const = 0;
    virtual QString sessionAccessCode() const = 0;
    virtual bool isSessionLocked() const = 0;
    virtual QString localCallGuid() const = 0;
    virtual QString localClientGuid() const = 0;
    virtual QString grantedPresenterCallGuid() const = 0; // whom the presentation grant names
    virtual QString controllerCallGuid() const = 0; // empty while control is not granted

    // --- Presentation and control ---
    virtual bool hasView() const = 0;
    // The library's grant; E_FAIL without its view.
    virtual long grantPresentation(const QString &callGuid, bool grant) = 0;
    virtual long grantControl(const QString &callGuid, bool grant) = 0;
    // Asks the library whether it is presenting and keeps the answer (the last one without a view).
    virtual bool queryIsPresenting() = 0;
    // Width, height and colour depth of the last display change all 0.
    virtual bool remoteDisplayUnknown() const = 0;
    virtual void justShowShareDialog(bool show) = 0;
    virtual long sendClientCommand(const QString &callGuid, const QString &name, const QString &value) = 0;

    // --- Rights ---
    virtual long addModerator(const QString &clientGuid) = 0; // empty: the local client
    virtual long removeModerator(const QString &clientGuid) = 0;
    virtual long grantMedia(const QString &callGuid, quint32 media, bool grant) = 0;
    virtual long requestMedia(quint32 media, bool request) = 0;

signals:
    void SignalDisplayChanged(quint32 width, quint32 height, quint32 depth);
    void SignalPausePresentation();
    void SignalPresentationGranted(const QString &callGuid, bool granted);
    void SignalMyStatusPresenter(bool presenter, bool presenting, bool presentingDesktop);
};

} // namespace KR
