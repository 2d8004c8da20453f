/*
 * Formats a participant as one line of text; a null g prints as zeros.
 */
#include "service/cvoiceparticipant.h"

QString CVoiceParticipant::toString() const
{
    return QStringLiteral("caller-name:'%1' caller-id:'%2' channel:'%3' client-guid:'%4' muted:'%5'")
        .arg(n, i, c, g.toString(), m ? QStringLiteral("true") : QStringLiteral("false"));
}
