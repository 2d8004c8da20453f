#pragma once
// Logger: the library's default logger. Engine objects build trace texts for it, but it writes
// them nowhere: diagnostics meant for the user travel to the client as events.

#include "corvaview/base/logsettings.h"
#include <QtCore/QElapsedTimer>
#include <QtCore/QMutex>

namespace KR {

class Logger : public LogSettings
{
public:
    explicit Logger(const QString &name = QStringLiteral("Default"));
    ~Logger() override;

    virtual long Initialise();
    virtual long Apply(int value);
    virtual long Assign(const Logger &other);
    virtual long Configure(const QString &text, bool enabled, int mask);
    virtual long ConfigureFrom(const LogSettings &settings);
    // Formats nothing and writes nothing; E_FAIL whatever the arguments.
    long Log(int level, const QString &text);

    QString Name() const { return m_name; }
    quintptr ThreadId() const;

private:
    mutable QMutex m_lock;
    int m_value = 0;
    quintptr m_threadId = 0;
    QString m_name;
    QString m_secondText;
    QElapsedTimer m_started;
};

// The process-wide logger, created on first use.
Logger *defaultLogger();

} // namespace KR
