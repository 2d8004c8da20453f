#pragma once
// CountingStreamSink: a stream listener that counts the packets and bytes a stream delivers and
// keeps the statuses it reports. A listener that wants more (copies of the packets, say) derives
// and overrides onPacket, which sees each packet as it arrives.

#include <QtCore/QList>
#include "corvaview/base/refcountobject.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/istreamevents.h"

namespace KR {

class CountingStreamSink : public RefCountObject, public IStreamEvents
{
public:
    explicit CountingStreamSink(const QString &name = QStringLiteral("CountingStreamSink")) : RefCountObject(name) {}

    long QueryInterface(const GUID &iid, void **out) override
    {
        if (!out)
            return KR_E_POINTER;
        *out = nullptr;
        if (iid != IID_IStreamEvents)
            return RefCountObject::QueryInterface(iid, out);
        *out = static_cast<IStreamEvents *>(this);
        AddRef();
        return KR_S_OK;
    }
    KR_FORWARD_REFCOUNT

    long OnStreamStatus(int status) override
    {
        statuses << status;
        return KR_S_OK;
    }
    long OnStreamPacket(IPacket *packet) override
    {
        uchar *data = nullptr;
        int length = 0;
        packet->GetData(&data, &length);
        byteCount += length;
        ++packetCount;
        onPacket(packet, data, length);
        return KR_S_OK;
    }

    qint64 byteCount = 0;
    qint64 packetCount = 0;
    QList<int> statuses;

protected:
    virtual void onPacket(IPacket *, const uchar *, int) {}
};

} // namespace KR
