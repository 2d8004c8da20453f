#pragma once
// LogSettings: whether the library log is enabled, which levels it takes, and its text.

#include <QtCore/QString>

namespace KR {

class LogSettings
{
public:
    LogSettings();
    virtual ~LogSettings();
    virtual long CopyFrom(const LogSettings &other);
    virtual bool IsEnabled() const;
    // Enabled and (mask AND level mask) not 0.
    virtual bool IsLevelEnabled(int mask) const;

    int LevelMask() const { return m_levelMask; }
    QString Text() const { return m_text; }

protected:
    bool m_enabled = false;
    int m_levelMask = 0x1C;
    QString m_text;
};

} // namespace KR
