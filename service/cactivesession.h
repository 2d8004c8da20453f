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
    bool cid = false; // a service flag of the meeting (element cid)
    bool ar = false; // a service flag of the meeting (element ar)
    bool rec = false; // the meeting is being recorded
    int recduration = -1;
    QString app;
    QString voipip;
    QString ipdns;
    QString natip;
    QString ip; // the data server's address
    QString ip2; // the second data server's address
    int port = 0;
    QString guid;
    bool l = false; // a meeting flag (element l)
    bool pr = false; // a meeting flag (element pr)
    bool prlm = false; // a meeting flag (element prlm)
    bool pu = false; // a meeting flag (element pu)
    bool fm = false; // a meeting flag (element fm)
    int s = 2; // a meeting setting (element s)
    int userType = 0;
    bool host = false;
    bool mod = false; // this client is a moderator
    bool modLim = false;
    bool valGuest = false;
    QString clientGuid;
    QString alias;
    QString cvn; // the dial-in number text
    QString cvn2; // the second dial-in number text
    QString cvnCustom;
    QString cvnAll;
    QString cvg; // a voice value from the service (element cvg)
    QString vp; // a voice option value from the service (element vp)
    QString vf; // a voice option value from the service (element vf)
    bool v = false; // voice is available in the meeting
    bool moj = false; // a meeting flag (element moj)
    bool unmuteSelf = false;
    int vt = 0; // the voice type
    QString lvRecordUserId;
    bool replyFlag = false;
    bool encrypted = false;
    int userTypeCopy = 0;
    bool adv = false; // a meeting flag (element adv)
    QString voipdns;
    QString msg;
    bool recLimitControl = false;
    bool canSupAsk = true;
    bool canSupOffer = true;
    bool canRC = true;
    bool canMakePresenter = true;
};

Q_DECLARE_METATYPE(CActiveSession)
