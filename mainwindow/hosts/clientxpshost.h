#pragma once
// ClientXpsHost: the web-service client's XpsHost. The versions the service names decide whether
// an update is required; the service's notices are shown in the notice with a countdown. Requests
// about the running meeting (lock, unlock, end, disconnect someone) name it by the sharing client's
// access code and session identifier.
// Installed with Xps::setHost from the web-service client's creation to its deletion, so the
// program owns it, not the window; the window's parts hand it the updater and the sharing client
// while they exist (without them versions are not checked and no meeting is named).

#include "service/xpshost.h"

#include <QtCore/QPointer>

#include <functional>

class CorvaViewClient;
class KrUpdater;

class ClientXpsHost : public XpsHost
{
public:
    void attach(KrUpdater *updater, CorvaViewClient *client);
    void setServerVersions(const QString &minimum, const QString &recommended) override;
    void importantNotice(const QString &text) override;
    QString accessCode() override;
    QString sessionGuid() override;
    // A joined meeting's feedback and survey pages go to the receiver while there is one.
    void setFeedbackReceiver(std::function<void(const QString &feedback, const QString &survey)> receiver)
    {
        m_feedbackReceiver = std::move(receiver);
    }
    void setFeedbackUrls(const QString &feedback, const QString &survey) override
    {
        if (m_feedbackReceiver)
            m_feedbackReceiver(feedback, survey);
    }

private:
    std::function<void(const QString &, const QString &)> m_feedbackReceiver;
    QPointer<KrUpdater> m_updater;
    QPointer<CorvaViewClient> m_client;
};
