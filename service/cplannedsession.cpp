#include "service/cplannedsession.h"

#include <QtCore/QStringList>

// The meeting code refines this text; here the numbers come from the voice number list.
void CPlannedSession::updateDialInText(CPlannedSession &session)
{
    session.dialInText.clear();
    session.pinText.clear();
    if (!session.v)
        return;
    QStringList numbers;
    const QStringList parts = session.cvn.split(QLatin1Char(','));
    for (const QString &part : parts) {
        const QString number = part.trimmed();
        if (!number.isEmpty())
            numbers.append(number);
    }
    session.dialInText = numbers.join(QStringLiteral(" or "));
    if (!session.p.isEmpty())
        session.pinText = QStringLiteral("%1#").arg(session.p);
}
