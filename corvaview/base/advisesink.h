#pragma once
// Registering and removing a listener's sink with an event container's connection point.

#include "corvaview/base/ibaseobject.h"

namespace KR {

// *cookie is 0 unless Advise succeeded. A null container gives E_FAIL.
long AdviseSink(IBaseObject *container, IBaseObject *sink, const QUuid &iid, unsigned *cookie);
// A cookie of 0 gives S_FALSE and does nothing; otherwise *cookie is 0 afterwards.
// A null container gives E_POINTER.
long UnadviseSink(IBaseObject *container, const QUuid &iid, unsigned *cookie);

} // namespace KR
