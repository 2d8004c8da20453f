#pragma once
// KRSleep: waits about the given time while the calling thread keeps handling its events,
// so it may be used on a thread that owns windows.

namespace KR {

void KRSleep(unsigned milliseconds);

} // namespace KR
