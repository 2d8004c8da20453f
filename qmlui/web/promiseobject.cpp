#include "qmlui/web/promiseobject.h"

#include "qmlui/web/brevlowapi.h"

namespace KR {

QString PromiseObject::answer() const
{
    return BrevlowApi::script({{QStringLiteral("action"), QStringLiteral("promiseResult")},
                               {QStringLiteral("id"), m_id},
                               {QStringLiteral("result"), m_result},
                               {QStringLiteral("success"), m_success ? QStringLiteral("true") : QStringLiteral("false")}});
}

void PromiseObject::SlotActionTimeout()
{
    stop();
    m_success = false;
    m_result = QStringLiteral("action took too long ( > 15 seconds)");
    emit SignalTimeout();
}

} // namespace KR

#include "moc_promiseobject.cpp"
