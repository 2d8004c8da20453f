#pragma once
// DebugObject: a named object. The name only ever reaches the library's logger, which writes nothing.

#include <QtCore/QString>

namespace KR {

class DebugObject
{
public:
    explicit DebugObject(const QString &name = QString());
    virtual ~DebugObject();
    virtual int Dump(int level);

    // The name becomes "parent.name"; S_FALSE.
    long SetParentName(const QString &parent);
    // The name becomes "name.suffix"; S_FALSE.
    long AppendName(const QString &suffix);
    QString DebugName() const { return m_debugName; }

private:
    QString m_debugName;
};

} // namespace KR
