#pragma once
// IRecordedSessionList: what an owner of a recordings table does with one of its recordings. The
// recorder and the two recordings docks implement it; results are HRESULT-style.

#include "service/crecordedsession.h"

class IRecordedSessionList
{
public:
    virtual ~IRecordedSessionList() = default;
    virtual long editRecording(const CRecordedSession &recording) = 0;
    virtual long removeRecording(const CRecordedSession &recording) = 0;
};
