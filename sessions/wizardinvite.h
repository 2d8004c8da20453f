#pragma once
// WizardInvite: invites others into a meeting by telephone instructions, an instant message put
// on the clipboard, or e-mail sent by the web service. Runs modeless; page 1 chooses the meeting
// and the way, pages 2 to 4 are the three ways.

#include <QtWidgets/QWizard>

#include "service/cactivesession.h"

class ISessionsHost;
class WizardInviteEMail;
class WizardInviteIM;
class WizardInvitePhone;
class WizardInviteSelect;

class WizardInvite : public QWizard
{
    Q_OBJECT
public:
    enum { PageSelect = 1, PagePhone = 2, PageIM = 3, PageEMail = 4 };

    WizardInvite(ISessionsHost *host, QWidget *parent, const QString &key, const QString &text);

    void showWithParent(QWidget *parent);
    void retranslate();
    void accept() override;

    ISessionsHost *host() const { return m_host; }
    QString meetingKey() const { return m_key; }
    QString meetingText() const { return m_text; }
    void setSession(const QString &key);
    CActiveSession meetingRecord() const;
    QString dialInText() const;
    QString joinUrl(bool prompt, bool support) const;
    static void copyToClipboard(const QString &text);
    // The subtitle of pages 2 to 4: the plain text, or the one naming the meeting.
    QString pageSubTitle(const QString &plain, const QString &withMeeting) const;

    WizardInviteSelect *selectPage() const { return m_select; }
    WizardInvitePhone *phonePage() const { return m_phone; }
    WizardInviteIM *imPage() const { return m_im; }
    WizardInviteEMail *emailPage() const { return m_email; }

private:
    ISessionsHost *m_host;
    QString m_key;
    QString m_text;
    WizardInviteSelect *m_select;
    WizardInvitePhone *m_phone;
    WizardInviteIM *m_im;
    WizardInviteEMail *m_email;
};
