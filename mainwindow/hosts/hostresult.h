#pragma once
// The sharing library, the web service and the phone answer HRESULT-style codes (0 or more:
// success); the hub's seams answer KrResult. The adaptors turn the one into the other here.

#include "app/core/krresult.h"

namespace HostResult {

// Success for 0 or more; otherwise a failure naming what failed and the code.
inline KrResult<void> of(long code, const char *what)
{
    if (code >= 0)
        return {};
    return KrError(KrError::Failed, QStringLiteral("%1 failed (0x%2)")
                                        .arg(QLatin1String(what))
                                        .arg(quint32(code), 8, 16, QLatin1Char('0')));
}

// The part that would answer has not been built or has gone.
inline KrResult<void> missing(const char *part)
{
    return KrError(KrError::NotReady, QStringLiteral("no %1").arg(QLatin1String(part)));
}

} // namespace HostResult
