#pragma once
// SetupAccountLink: the account facade's KR::KrAccountSetupLink, answered by the preferences
// dialog. The login window's sign-in reaches the web service this way: the entered account
// becomes the dialog's, and the dialog validates it. Stateless; the dialog may go first at
// teardown, after which every call does nothing.

#include <QtCore/QPointer>

#include "qmlui/data/kraccountsetuplink.h"

class Setup;

class SetupAccountLink : public KR::KrAccountSetupLink
{
public:
    explicit SetupAccountLink(Setup *setup);

    void setHoldValidation(bool hold) override;
    bool hasProfileForUser(const QString &userName) const override;
    int profileIndexOfUser(const QString &userName) const override;
    void selectAccountProfile(int index) override;
    int currentProfileIndex() const override;
    void ensureAccountProfile(const QString &userName) override;
    void setCustomWebServerUrl(const QString &url) override;
    void validateAccount() override;
    void clearAccount() override;
    void updateAccountControls() override;

private:
    QPointer<Setup> m_setup;
};
