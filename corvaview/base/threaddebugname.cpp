#include "corvaview/base/threaddebugname.h"
#include "platform/krhresult.h"
#include <QtCore/QThread>
#include <pthread.h>
#include <cstring>

namespace KR {

long SetThreadDebugName(QThread *thread, const char *name)
{
    if (!name || !*name)
        return KR_E_FAIL;
    // The kernel keeps at most 15 characters of a thread's name.
    char shortName[16];
    std::strncpy(shortName, name, sizeof shortName - 1);
    shortName[sizeof shortName - 1] = '\0';
    pthread_setname_np(pthread_self(), shortName);
    if (thread && thread == QThread::currentThread())
        thread->setObjectName(QString::fromLatin1(name));
    return KR_S_OK;
}

} // namespace KR
