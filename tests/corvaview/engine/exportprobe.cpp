// A shared library that takes in the base objects and the transport the way the sharing
// library does, so that the test can see what such a library exports.
#include "corvaview/base/krsleep.h"
#include "corvaview/base/logger.h"
#include "corvaview/engine/packetallocator.h"
#include "corvaview/engine/streamer.h"

extern "C" __attribute__((visibility("default"))) long CorvaViewExportProbe()
{
    auto *pool = new KR::PacketAllocator;
    pool->AddRef();
    auto *stream = new KR::Streamer;
    stream->AddRef();
    stream->Release();
    KR::KRSleep(0);
    KR::defaultLogger()->Log(4, QString());
    return long(pool->Release());
}
