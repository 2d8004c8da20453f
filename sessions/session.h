#pragma once
// Session: the "Session Information" dialog that plans a new meeting or edits one. It works on a
// copy of the caller's record and writes it back only when accepted; a placeholder shown in the
// access-code field (a new meeting has no code yet) is never taken for a code.

#include <QtWidgets/QDialog>

#include "service/caccountinfo.h"
#include "service/cplannedsession.h"

class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class Session : public QDialog
{
    Q_OBJECT
public:
    // account: the current account (voice flags and numbers). Clears at once the record's voice
    // bits the account does not offer.
    Session(QWidget *parent, CPlannedSession *record, bool isNew, const CAccountInfo &account);

    void showWithParent(QWidget *parent);

    // The names translated once per run; comparisons use these texts.
    static QString defaultName();

    QLineEdit *editSessionName = nullptr;
    QLineEdit *editSessionCode = nullptr;
    QCheckBox *chkGuestSeeParticipantList = nullptr;
    QCheckBox *chkGuestSendPublicChat = nullptr;
    QCheckBox *chkGuestSendPrivateChat = nullptr;
    QRadioButton *cmbSessionVoiceNone = nullptr;
    QRadioButton *cmbSessionVoiceDunmere = nullptr;
    QRadioButton *cmbSessionVoiceCustom = nullptr;
    QGroupBox *groupVoIP = nullptr;
    QCheckBox *chkPrefPhone = nullptr;
    QLineEdit *editVoiceModeratorPin = nullptr;
    QWidget *groupTelephone = nullptr;
    QCheckBox *chkStandardPhone = nullptr;
    QCheckBox *chkTollFreePhone = nullptr;
    QCheckBox *chkPrefVoIP = nullptr;
    QCheckBox *chkPrefCount = nullptr;
    QCheckBox *chkPrefMuteOnEntry = nullptr;
    QCheckBox *chkPrefUnMuteSelf = nullptr;
    QCheckBox *chkPrefSilenceChimes = nullptr;
    QCheckBox *chkPrefDisconnect = nullptr;
    QGroupBox *groupCustom = nullptr;
    QLineEdit *editCustomVoiceNumber = nullptr;
    QLineEdit *editCustomVoiceModeratorPin = nullptr;
    QLineEdit *editCustomVoiceGuestPin = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

public slots:
    void accept() override;
    void reject() override;
    void SlotPrefSilenceChimesClicked(bool silenced);
    void SlotOk();
    void SlotCancel();
    void SlotVoiceOptionChanged();
    void SlotShrink();

private:
    void buildForm();
    void fill();
    bool fail(const char *code, const QString &text, QWidget *focus, bool select = false);

    CPlannedSession *m_record;
    bool m_isNew;
    CAccountInfo m_account;
};
