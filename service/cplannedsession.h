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

    bool pn = false;
    bool l = false;
    bool pr = false;
    bool pu = false;
    bool unmuteSelf = true;
    bool o = false;
    bool open = false;
    bool ce = false;
    bool cd = false;
    int s = 2;
    bool v = false;
    bool localFlag = false;
    int vtn = 0;
    int vi = 0;
    quint64 i = 0;
    QString n;
    QString p;
    QString d;
    QString vf;
    QString vp;
    QString vn;
    QString dialInText;
    QString pinText;
    QString vg;
    QString cvn;
    QString cvg;
    QString curMod;
    int curSeat = 0;
    bool curRec = false;
};

using CPlannedSessionVector = QVector<CPlannedSession>;

Q_DECLARE_METATYPE(CPlannedSession)
Q_DECLARE_METATYPE(CPlannedSessionVector)
