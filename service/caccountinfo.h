#pragma once
// The signed-in account as the web service describes it.

#include <QtCore/QMetaType>
#include <QtCore/QString>

class CAccountInfo
{
public:
    CAccountInfo() = default;

    void clear();
    void clearVoice();
    void loadFromSettings();
    // Alias falls back to the fixed alias, the first name, then "Guest"; no voice user clears voice.
    void applyAliasAndVoiceRules();
    QString accountTypeText() const;

    bool validated = false;
    QString id;
    QString mid;
    bool isHost = false;
    QString username;
    QString password;
    QString firstname;
    QString lastname;
    QString email;
    bool createAdhoc = false;
    bool st = false; // set by the service: the account details may not be changed (setMyInfo is refused)
    bool ge = false; // the account belongs to the maker's staff
    bool sal = false; // a service flag; the reply's ge when the element is absent
    QString company;
    QString title;
    QString phone;
    QString skin;
    QString skinName;
    bool voipMailbox = false;
    QString alias;
    QString fixedAlias;
    QString voipUser;
    QString voipPassword;
    QString voipCallerid;
    QString basic;
    QString toll;
    QString tollfree;
    QString backup;
    int queueCount = 0;
    bool voipEnabled = false;
    bool voipTelephone = false;
    bool voipToll = false;
    bool voipTollfree = false;
    int s = 2; // a meeting setting of the account, as the service sends it (0 when absent)
    bool pr = false; // a meeting flag of the account (element pr); setMyInfo sends it back as "&pr="
    bool l = false; // a meeting flag of the account (element l); setMyInfo sends it back as "&l="
    bool pu = false; // a meeting flag of the account (element pu); setMyInfo sends it back as "&pu="
    bool isActive = false;
    int seats = 0;
    bool premium = false;
    bool wb = false; // the account may use the whiteboard
    bool fm = false; // a service flag of the account (element fm)
    int locationId = 0;
    QString server;
    QString sesurl;
    QString voipdns;
    QString voipip;
    QString urlsync_snr;
    QString msg;
    bool optJoinNoVoip = false;
    QString account;
};

Q_DECLARE_METATYPE(CAccountInfo)
