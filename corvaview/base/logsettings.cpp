/*
 * Stores the log switch, level mask and text.
 */
#include "corvaview/base/logsettings.h"
#include "platform/krhresult.h"

namespace KR {

LogSettings::LogSettings() = default;

LogSettings::~LogSettings() = default;

long LogSettings::CopyFrom(const LogSettings &other)
{
    if (&other == this)
        return KR_S_FALSE;
    m_enabled = other.m_enabled;
    m_levelMask = other.m_levelMask;
    m_text = other.m_text;
    return KR_S_OK;
}

bool LogSettings::IsEnabled() const
{
    return m_enabled;
}

bool LogSettings::IsLevelEnabled(int mask) const
{
    // With the default mask 0x1C, 4 passes when enabled, while 2 shares no bit and fails.
    return m_enabled && (mask & m_levelMask) != 0;
}

} // namespace KR
