#pragma once
// CorvaViewCallState: what the join part (CorvaViewCall) and the presentation part
// (CorvaViewPresentation) of the sharing client both read and change: the library's object, the
// seams, the session record, the ids of the data call and the local roles. CorvaViewClient owns
// it and hands it to both by reference. GUI thread only.

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <functional>

#include "service/cactivesession.h"
#include "service/caccountinfo.h"
#include "service/xpsrecords.h"

class ICorvaView;
class QWidget;
class Xps;
class KrStateEngine;
class CorvaViewClientHost;
class CorvaViewEventBridge;

struct CorvaViewCallState
{
    // Seams and the library, set once by the client (the view is null without a library).
    ICorvaView *view = nullptr;
    QWidget *parentWidget = nullptr;
    CorvaViewClientHost *host = nullptr;
    Xps *xps = nullptr;
    KrStateEngine *stateEngine = nullptr;
    // The client's one hand-over to the window: every signal of the client and its parts goes out
    // through announce(). Null (the client being destroyed): emitted at once.
    CorvaViewEventBridge *bridge = nullptr;

    // The session record of the meeting joined, kept until the data call ends.
    CActiveSession session;
    // The data call: ids as upper-case braced text, connection and roles.
    QString localCallGuid;
    QString clientGuid;
    QString sessionGuid;
    bool dataCallStarted = false;
    bool dataConnected = false;
    bool encrypted = false;
    EAccountType accountType = AccountUnknown;
    bool isHost = false;
    bool isLocalModerator = false;

    // Clears what belongs to one call; the seams, the library and the session record stay.
    void resetCall()
    {
        localCallGuid.clear();
        clientGuid.clear();
        sessionGuid.clear();
        dataCallStarted = dataConnected = encrypted = false;
        accountType = AccountUnknown;
        isHost = isLocalModerator = false;
    }

    // Hands one emit to the bridge (see CorvaViewEventBridge::announce).
    void announce(std::function<void()> emission) const;

    static QString guidToText(const QUuid &id) { return id.toString().toUpper(); }
    // Null for an empty text (everybody).
    static QUuid callId(const QString &call) { return call.isEmpty() ? QUuid() : QUuid(call); }
};
