#pragma once
// A scheduled meeting of the account.

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVector>

class CPlannedSession
{
public:
    CPlannedSession() = default;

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
    QString cvg; // a voice value from the service (element cvg)
    QString curMod;
    int curSeat = 0;
    bool curRec = false;
};

using CPlannedSessionVector = QVector<CPlannedSession>;

Q_DECLARE_METATYPE(CPlannedSession)
Q_DECLARE_METATYPE(CPlannedSessionVector)
