#pragma once
// A scheduled meeting of the account.

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVector>

class CAccountInfo;

class CPlannedSession
{
public:
    CPlannedSession() = default;
    // A new meeting of the account: the given name and rights, every other field at its default.
    CPlannedSession(const QString &name, bool canEdit, bool canDelete);

    // The name in double quotes, a blank and the access code in parentheses.
    QString displayText() const;

    // Tests on the option letters (vf), all case-sensitive.
    bool muteOnEntry() const;
    bool disconnectWhenLastModeratorLeaves() const;
    bool silenceChimes() const;
    bool announceCount() const;

    // Recomputes the dial-in texts from the voice flags (vtn) and the account's numbers: the
    // basic number with the access code as PIN (0x01), the host's own service (0x40), else the
    // standard (0x04) and toll-free (0x08) numbers, each once. dialInAvailable needs a premium
    // account and a number.
    static void updateDialInText(CPlannedSession &session, const CAccountInfo &account);

    // Rebuilds dialInText, pinText and the numbers from the voice-option values.
    static void updateDialInText(CPlannedSession &session);

    bool pn = false; // a meeting flag (element pn)
    bool l = false; // a meeting flag, sent back as "&l="
    bool pr = false; // a meeting flag, sent back as "&pr="
    bool pu = false; // a meeting flag, sent back as "&pu="
    bool unmuteSelf = true;
    bool o = false; // a meeting flag (element o)
    bool open = false;
    bool ce = false; // a meeting flag (element ce)
    bool cd = false; // a meeting flag (element cd)
    int s = 2; // a meeting setting, sent back as "&s="
    bool v = false; // voice is enabled
    bool localFlag = false;
    int vtn = 0; // the voice type number, sent back as "&vtn="
    int vi = 0; // a voice value from the service (element vi)
    quint64 i = 0; // the meeting identifier
    QString n; // the meeting name
    QString p; // the meeting's access code
    QString d; // the description
    QString vf; // a voice option value, sent back as "&vf="
    QString vp; // a voice option value, sent back as "&vp="
    QString vn; // a voice option value, sent back as "&vn="
    QString dialInText;
    QString pinText;
    QString vg; // a voice option value, sent back as "&vg="
    QString cvn; // the dial-in number text
    QString cvg; // what a guest dials after the number (element cvg)
    QString moderatorAccessText; // computed: what a moderator dials after the number
    QString moderatorAccessPin; // computed: always cleared by the account-aware update
    bool dialInAvailable = false; // computed: a premium account with a number to dial
    QString curMod;
    int curSeat = 0;
    bool curRec = false;
};

using CPlannedSessionVector = QVector<CPlannedSession>;

Q_DECLARE_METATYPE(CPlannedSession)
Q_DECLARE_METATYPE(CPlannedSessionVector)
