#pragma once
// IPacket: one pooled packet buffer of the data-server format.

#include "corvaview/base/ibaseobject.h"
#include <QtCore/QtGlobal>

namespace KR {

class IPacket : public IBaseObject
{
public:
    virtual long GetId(QUuid *id) = 0;
    virtual long GetType(int *type) = 0;
    // For writers: the buffer and at most 4096 usable bytes; the used length becomes 0.
    virtual long GetWriteBuffer(uchar **data, int *size) = 0;
    // For the framing reader: the buffer and its whole capacity (5120).
    virtual long GetReadBuffer(uchar **data, int *size) = 0;
    // The buffer and the total length from the header; E_UNEXPECTED when it exceeds the capacity.
    virtual long GetData(uchar **data, int *length) = 0;
    virtual long SetFlush(bool flush) = 0;
    virtual long GetFlush(bool *flush) = 0;

protected:
    ~IPacket() = default;
};

} // namespace KR
