#pragma once
// Names the calling thread for debuggers and system tools.

class QThread;

namespace KR {

// E_FAIL and nothing done for a null or empty name; otherwise names the calling thread
// (and the thread object, when given) and answers S_OK.
long SetThreadDebugName(QThread *thread, const char *name);

} // namespace KR
