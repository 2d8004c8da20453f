#pragma once
// SceneAccountSetupLink: the preferences dialog's account page as the scene's account element sees
// it (KR::KrAccountSetupLink): profiles, the custom web server and the validation it starts. Holding
// the validation is the dialog's QML-validation mode, in which choosing a profile validates nothing.
//
// Not answered yet: updateAccountControls (the dialog has no controls to refresh for the scene;
// no effect) until the account part joins the hub.

#include <QtCore/QPointer>

#include "qmlui/data/kraccountsetuplink.h"

class Setup;

class SceneAccountSetupLink : public KR::KrAccountSetupLink
{
public:
    explicit SceneAccountSetupLink(Setup &setup);

    void setHoldValidation(bool hold) override;
    bool hasProfileForUser(const QString &userName) const override;
    int profileIndexOfUser(const QString &userName) const override;
    void selectAccountProfile(int index) override;
    int currentProfileIndex() const override;
    void ensureAccountProfile(const QString &userName) override;
    void setCustomWebServerUrl(const QString &url) override;
    void validateAccount() override;
    void clearAccount() override;
    void updateAccountControls() override {}

private:
    QPointer<Setup> m_setup;
};
