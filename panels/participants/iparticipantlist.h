#pragma once
// IParticipantList: what a participant table view asks of the dock that owns it.

class CParticipant;

class IParticipantList
{
public:
    virtual ~IParticipantList() = default;
    // count = rows of the table; 0, or E_FAIL (count 0) without a model.
    virtual long getCount(int *count) = 0;
    // out = the record shown in that row (null first); 0 found, E_FAIL otherwise.
    virtual long getParticipantAt(int row, CParticipant **out) = 0;
};
