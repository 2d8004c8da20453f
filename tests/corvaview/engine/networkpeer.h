/*
 * Gives a test a running network manager and a written record of what it reports. NetworkPeer
 * starts the manager, sets its name and client id and attaches a NetworkRecorder, which turns each
 * notification into list entries that tests compare. Most entries hold raw call ids; named() swaps
 * in participant names when the test reads them. The optional hooks run inside the notification,
 * after its entry has been added.
 */
#pragma once
// One endpoint of the sharing engine for a test: a started network manager with a listener that
// records every notification it passes on.

#include "corvaview/base/advisesink.h"
#include "corvaview/base/refcountobject.h"
#include "corvaview/base/refptr.h"
#include "corvaview/engine/call.h"
#include "corvaview/engine/inetworkmgr.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/moderation.h"
#include "corvaview/engine/networkiids.h"
#include "corvaview/engine/networkmgr.h"
#include "corvaview/engine/packetformat.h"
#include <QtCore/QStringList>
#include <functional>

class NetworkRecorder : public KR::RefCountObject, public KR::INetworkNotification
{
public:
    NetworkRecorder() : KR::RefCountObject(QStringLiteral("NetworkRecorder")) {}
    long QueryInterface(const KR::GUID &iid, void **out) override
    {
        if (!out)
            return KR_E_POINTER;
        *out = nullptr;
        if (iid != KR::IID_INetworkNotification)
            return RefCountObject::QueryInterface(iid, out);
        *out = static_cast<KR::INetworkNotification *>(this);
        AddRef();
        return KR_S_OK;
    }
    KR_FORWARD_REFCOUNT

    static QString right(unsigned tag)
    {
        // Tags other than these two appear in lower-case hex, so 0x4B525742 becomes "4b525742".
        return tag == KR::Moderation::TagPresentation ? QStringLiteral("present")
             : tag == KR::Moderation::TagControl      ? QStringLiteral("control")
                                                      : QString::number(tag, 16);
    }
    long OnIncomingCall(const QUuid &call, const QString &name) override
    {
        incoming << name;
        incomingCall = call;
        return KR_S_OK;
    }
    long OnCallState(int state, int) override
    {
        states << state;
        return KR_S_OK;
    }
    long OnChannelData(int channel, KR::IPacket *packet) override
    {
        int type = 0;
        packet->GetType(&type);
        channelData << QStringLiteral("%1:%2").arg(channel).arg(type);
        if (onData)
            onData(channel, packet);
        return KR_S_OK;
    }
    long OnRightRequested(const QUuid &client, unsigned tag, bool requested) override
    {
        // The id is stored rather than a name, so a request that arrives before its sender is
        // known can still be resolved later. The flag prints as 1 or 0, as in "Bob control 1" once
        // named.
        requests << QStringLiteral("%1 %2 %3").arg(name(client), right(tag)).arg(requested);
        return KR_S_OK;
    }
    long OnRightGranted(const QUuid &client, unsigned tag, bool granted) override
    {
        grants << QStringLiteral("%1 %2 %3").arg(name(client), right(tag)).arg(granted);
        if (onGrant)
            onGrant(client, tag, granted);
        return KR_S_OK;
    }
    long OnRateControl(unsigned value) override
    {
        rate = value;
        return KR_S_OK;
    }
    long OnParticipantEnter(const QUuid &call, const QUuid &, int terminalType, const QString &who) override
    {
        participants << QStringLiteral("+%1/%2").arg(who).arg(terminalType);
        // The entry is kept after the participant leaves, because the leave record holds only the
        // id and needs this map to become "-Eve".
        names.insert(call, who);
        if (terminalType == 3)
            recorder = call;
        if (onParticipant)
            onParticipant(call, true);
        return KR_S_OK;
    }
    long OnParticipantLeave(const QUuid &call) override
    {
        participants << QStringLiteral("-%1").arg(name(call));
        if (onParticipant)
            onParticipant(call, false);
        return KR_S_OK;
    }
    QString name(const QUuid &call) const { return call.toString(); }
    // The records with every call id the test knows replaced by its participant name.
    QStringList named(QStringList records) const
    {
        // Keys are matched in the same toString() form that name() writes; any other form would
        // leave the ids in place. The list is taken by value, so the stored records keep their
        // ids.
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            records.replaceInStrings(it.key().toString(), it.value());
        return records;
    }
    // Gives 0 until the first state arrives.
    int state() const { return states.isEmpty() ? 0 : states.last(); }

    QList<int> states;
    QStringList incoming, requests, grants, participants, channelData;
    QMap<QUuid, QString> names;
    QUuid incomingCall, recorder;
    unsigned rate = 0;
    std::function<void(int, KR::IPacket *)> onData;
    std::function<void(const QUuid &, unsigned, bool)> onGrant;
    std::function<void(const QUuid &, bool)> onParticipant;
};

class NetworkPeer
{
public:
    explicit NetworkPeer(const QString &name)
    {
        manager.reset(new KR::NetworkMgr);
        manager->Start();
        manager->GetContext()->GetDescriptor()->SetName(name);
        manager->GetContext()->GetDescriptor()->SetClientId(QUuid::createUuid());
        recorder.reset(new NetworkRecorder);
        // Attached before a test can call Connect, so the recorded states start with the first one
        // of the call.
        KR::AdviseSink(manager->BaseObject(), static_cast<KR::RefCountObject *>(recorder.get()),
                       KR::IID_INetworkNotification, &cookie);
    }
    ~NetworkPeer()
    {
        // Detach with the cookie from AdviseSink while both objects still exist. The members are
        // released after this body, the recorder before the manager.
        KR::UnadviseSink(manager->BaseObject(), KR::IID_INetworkNotification, &cookie);
        manager->StopListening();
        manager->Stop();
    }
    KR::RefPtr<KR::INetworkCall> call()
    {
        KR::RefPtr<KR::INetworkCall> held;
        manager->GetCall(held.put());
        return held;
    }
    // The temporary reference ends with this expression, so the pointer does not keep the call
    // alive. Fetch it again after another Connect, which replaces the call. Without a call it is
    // null.
    KR::Call *concrete() { return static_cast<KR::Call *>(call().get()); }
    KR::Moderation *moderation() { return concrete() ? concrete()->GetModeration() : nullptr; }
    // Returns a null id when there is no call. Each Connect brings a fresh id, so names given
    // through know() apply only to the call the other peer has at that moment.
    QUuid callId()
    {
        QUuid id;
        if (auto held = call())
            held->GetCallId(&id);
        return id;
    }
    // Names the calls of the other peers in this peer's records.
    void know(NetworkPeer &other, const QString &name) { recorder->names.insert(other.callId(), name); }

    KR::RefPtr<KR::NetworkMgr> manager;
    KR::RefPtr<NetworkRecorder> recorder;
    unsigned cookie = 0;
};
