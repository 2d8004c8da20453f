/*
 * Builds an object's dotted debug name, with parents added in front and suffixes behind.
 */
#include "corvaview/base/debugobject.h"
#include "platform/krhresult.h"

namespace KR {

DebugObject::DebugObject(const QString &name) : m_debugName(name) {}

DebugObject::~DebugObject() = default;

int DebugObject::Dump(int)
{
    return 0;
}

long DebugObject::SetParentName(const QString &parent)
{
    // Both arguments go in at once: parent "Dispatcher" and name "X" give "Dispatcher.X".
    m_debugName = QStringLiteral("%1.%2").arg(parent, m_debugName);
    return KR_S_FALSE;
}

long DebugObject::AppendName(const QString &suffix)
{
    m_debugName = QStringLiteral("%1.%2").arg(m_debugName, suffix);
    return KR_S_FALSE;
}

} // namespace KR
