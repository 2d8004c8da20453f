#pragma once
// WizardHostSession: "Host A Session Wizard". One page picks a planned meeting (or creates or
// edits one), shows its guest and voice settings and the VoIP and sharing choices; "Host Now"
// stores the sharing choice and hands the access code to the dial routine. Runs modeless.

#include <QtWidgets/QWizard>

class ISessionsHost;
class WizardHostSessionPage1;

class WizardHostSession : public QWizard
{
    Q_OBJECT
public:
    WizardHostSession(ISessionsHost *host, QWidget *parent);

    void showWithParent(QWidget *parent);
    void retranslate();

    QString accessCode() const { return m_accessCode; }
    bool useVoip() const { return m_useVoip; }
    bool shareNow() const { return m_shareNow; }
    WizardHostSessionPage1 *page1() const { return m_page; }

    // Set by the page as the user chooses.
    void setChoice(const QString &code, bool useVoip, bool shareNow);

public slots:
    void accept() override;

private:
    ISessionsHost *m_host;
    QString m_accessCode;
    bool m_useVoip = false;
    bool m_shareNow = false;
    WizardHostSessionPage1 *m_page;
};
