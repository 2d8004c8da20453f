#pragma once
// The meeting that an access code resolved to.

#include <QtCore/QMetaType>
#include <QtCore/QString>

class CActiveSession
{
public:
    CActiveSession() = default;
    void clear() { *this = CActiveSession(); }

    QString pin;
    QString accessCode;
    QString voippin;
    QString title;
    bool cid = false;
    bool ar = false;
    bool rec = false;
    int recduration = -1;
    QString app;
    QString voipip;
    QString ipdns;
    QString natip;
    QString ip;
    QString ip2;
    int port = 0;
    QString guid;
    bool l = false;
    bool pr = false;
    bool prlm = false;
    bool pu = false;
    bool fm = false;
    int s = 2;
    int userType = 0;
    bool host = false;
    bool mod = false;
    bool modLim = false;
    bool valGuest = false;
    QString clientGuid;
    QString alias;
    QString cvn;
    QString cvn2;
    QString cvnCustom;
    QString cvnAll;
    QString cvg;
    QString vp;
    QString vf;
    bool v = false;
    bool moj = false;
    bool unmuteSelf = false;
    int vt = 0;
    QString lvRecordUserId;
    bool replyFlag = false;
    bool encrypted = false;
    int userTypeCopy = 0;
    bool adv = false;
    QString voipdns;
    QString msg;
    bool recLimitControl = false;
    bool canSupAsk = true;
    bool canSupOffer = true;
    bool canRC = true;
    bool canMakePresenter = true;
};

Q_DECLARE_METATYPE(CActiveSession)
