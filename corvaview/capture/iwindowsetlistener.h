#pragma once
// IWindowSetListener: told when a window joins or leaves the shared or hidden windows of a
// capture configuration. Results are ignored.

#include <QtCore/QtGlobal>

namespace KR {

class IWindowSetListener
{
public:
    virtual long WindowShared(quintptr window) = 0;
    virtual long WindowUnshared(quintptr window) = 0;
    virtual long WindowHidden(quintptr window) = 0;
    virtual long WindowUnhidden(quintptr window) = 0;

protected:
    ~IWindowSetListener() = default;
};

} // namespace KR
