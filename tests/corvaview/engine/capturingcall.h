/*
 * Lets a test inspect what an object under test sent through a call, with no connection behind it.
 * The object obtains the call or sender interface through QueryInterface, and Send then appends to
 * one list, which the test reads raw or as short strings. Connecting, hanging up and the queries
 * about the remote side answer KR_E_NOTIMPL.
 */
#pragma once
// A stand-in call for tests of the objects that send through a call.

#include "corvaview/base/refcountobject.h"
#include "corvaview/engine/inetworkcall.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/networkiids.h"
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QStringList>

namespace KR {

// A call that only sends: it keeps a copy of every packet with the connection it was sent on.
class CapturingCall : public RefCountObject, public INetworkCall, public INetworkPacketSender
{
public:
    CapturingCall() : RefCountObject(QStringLiteral("CapturingCall")) {}
    long QueryInterface(const GUID &iid, void **out) override
    {
        *out = nullptr;
        if (iid == IID_INetworkPacketSender)
            *out = static_cast<INetworkPacketSender *>(this);
        else if (iid == IID_INetworkCall)
            *out = static_cast<INetworkCall *>(this);
        else
            return RefCountObject::QueryInterface(iid, out);
        // The caller owns this reference. The fallback to RefCountObject has already returned
        // above, so its result is not counted a second time here.
        AddRef();
        return KR_S_OK;
    }
    KR_FORWARD_REFCOUNT
    long GetRemoteName(QString *) override { return KR_E_NOTIMPL; }
    long GetRemoteAddress(INetworkAddress **) override { return KR_E_NOTIMPL; }
    long GetState(int *, int *) override { return KR_E_NOTIMPL; }
    long Connect() override { return KR_E_NOTIMPL; }
    long HangUp() override { return KR_E_NOTIMPL; }
    long Disconnect() override { return KR_E_NOTIMPL; }
    long GetCallId(QUuid *id) override
    {
        *id = callId;
        return KR_S_OK;
    }
    long IsRemoteTypeTwo(bool *) override { return KR_E_NOTIMPL; }
    long Send(int connection, IPacket *packet) override
    {
        uchar *data = nullptr;
        int length = 0;
        packet->GetData(&data, &length);
        // QByteArray copies the bytes, so the record stays intact when the sender releases or
        // reuses the packet.
        sent << qMakePair(connection, QByteArray(reinterpret_cast<const char *>(data), length));
        return KR_S_OK;
    }
    // "connection:type:flags:length" of every packet sent.
    QStringList shapes() const
    {
        QStringList out;
        // Bytes 2 and 3 are read unchecked, so packets need at least four bytes. A 22-byte packet
        // on connection 0 with bytes 17 and 0x0C gives "0:17:12:22".
        for (const auto &p : sent)
            out << QStringLiteral("%1:%2:%3:%4").arg(p.first).arg(uchar(p.second[2])).arg(uchar(p.second[3])).arg(p.second.size());
        return out;
    }
    QList<QPair<int, QByteArray>> sent;
    QUuid callId = QUuid::createUuid();
};

} // namespace KR
