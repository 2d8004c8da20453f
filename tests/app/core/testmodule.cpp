// A run-time module for the loader's test: built twice, with this build's note and with another
// build's (KR_TEST_FOREIGN_BUILD). It tells which thread loaded it.

#include <QtCore/QtGlobal>

#include <pthread.h>

#include "app/core/krmodulenote.h"

#ifdef KR_TEST_FOREIGN_BUILD
KR_MODULE_BUILD_NOTE("00000000000000000000000000000000");
#else
KR_MODULE_BUILD_NOTE(KR_BUILD_ID);
#endif

namespace {
pthread_t g_loadedOn;
struct RecordLoadingThread
{
    RecordLoadingThread() { g_loadedOn = pthread_self(); }
} g_record;
} // namespace

extern "C" Q_DECL_EXPORT int krTestModuleAnswer() { return 42; }
extern "C" Q_DECL_EXPORT pthread_t krTestModuleLoadedOn() { return g_loadedOn; }
