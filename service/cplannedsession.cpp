/*
 * Derives display text, option answers and dial-in details from a meeting's stored fields. The
 * option queries look for single letters in vf. One updateDialInText overload works from the vtn
 * bits and the account's numbers, the other from the comma-separated cvn. Both clear their texts
 * first, so repeated calls do not pile up, and both write dialInText, so the later call decides
 * it.
 */
#include "service/cplannedsession.h"

#include <QtCore/QStringList>

#include "service/caccountinfo.h"

CPlannedSession::CPlannedSession(const QString &name, bool canEdit, bool canDelete)
    : ce(canEdit), cd(canDelete), n(name)
{
}

// Passing both values in one call keeps a "%2" inside the name from being replaced.
QString CPlannedSession::displayText() const { return QStringLiteral("\"%1\" (%2)").arg(n, p); }

bool CPlannedSession::muteOnEntry() const { return vf.contains(QLatin1Char('m')); }
bool CPlannedSession::disconnectWhenLastModeratorLeaves() const { return vf.contains(QLatin1Char('x')); }
bool CPlannedSession::silenceChimes() const { return vf.contains(QLatin1Char('q')); }
bool CPlannedSession::announceCount() const
{
    // The letter q outranks c: "qc" gives false, "c" alone true.
    return !vf.contains(QLatin1Char('q')) && vf.contains(QLatin1Char('c'));
}

void CPlannedSession::updateDialInText(CPlannedSession &s, const CAccountInfo &account)
{
    s.dialInText.clear();
    s.moderatorAccessText.clear();
    s.moderatorAccessPin.clear();
    // The first two branches below reset v, so vtn 0x03 still ends with v false.
    s.v = (s.vtn & 0x02) != 0;
    s.dialInAvailable = false;
    if (s.vtn & 0x01) {
        s.v = false;
        s.dialInText = account.basic;
        s.moderatorAccessText = QStringLiteral("%1#").arg(s.p);
        s.cvg = s.moderatorAccessText;
    } else if (s.vtn & 0x40) {
        s.v = false;
        s.dialInText = s.vn;
        s.moderatorAccessText = s.vp;
        s.cvg = s.vg;
    } else {
        const auto add = [&s](const QString &number) {
            if (number.isEmpty() || s.dialInText.contains(number))
                return;
            // With vtn 0x0C and two different numbers the text becomes "toll or tollfree", each
            // standing for its number.
            if (!s.dialInText.isEmpty())
                s.dialInText += QStringLiteral(" or ");
            s.dialInText += number;
        };
        if (s.vtn & 0x04)
            add(account.toll);
        if (s.vtn & 0x08)
            add(account.tollfree);
    }
    // Without premium the text stays filled; only the flag is false.
    s.dialInAvailable = account.premium && !s.dialInText.isEmpty();
}

// The meeting code refines this text; here the numbers come from the voice number list.
void CPlannedSession::updateDialInText(CPlannedSession &session)
{
    session.dialInText.clear();
    session.pinText.clear();
    // With v false both texts stay empty, so v must be set before the call.
    if (!session.v)
        return;
    QStringList numbers;
    const QStringList parts = session.cvn.split(QLatin1Char(','));
    for (const QString &part : parts) {
        // Blank parts are dropped: "111, ,222" gives "111 or 222".
        const QString number = part.trimmed();
        if (!number.isEmpty())
            numbers.append(number);
    }
    session.dialInText = numbers.join(QStringLiteral(" or "));
    if (!session.p.isEmpty())
        session.pinText = QStringLiteral("%1#").arg(session.p);
}
