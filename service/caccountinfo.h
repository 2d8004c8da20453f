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
    bool st = false;
    bool ge = false;
    bool sal = false;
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
    int s = 2;
    bool pr = false;
    bool l = false;
    bool pu = false;
    bool isActive = false;
    int seats = 0;
    bool premium = false;
    bool wb = false;
    bool fm = false;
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
