#pragma once
// SceneAccountSetupLink: the preferences dialog's account page as the scene's account element sees
// it (KR::KrAccountSetupLink): profiles, the custom web server and the validation it starts. Holding
// the validation is the dialog's QML-validation mode, in which choosing a profile validates nothing.
//
// updateAccountControls (the scene's refusal of a sign-in) has nothing left to do: every validation
// is the dialog's own, and the dialog sets its account controls itself from each answer
// (Setup::SlotXpsValidateAccount) and when it clears the account (Setup::SlotClearAccount), the
// same answers whose account record has the window announce the refusal to the scene.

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
    // Nothing to do here: the dialog refreshes its account controls from each answer (see above).
    void updateAccountControls() override {}

private:
    QPointer<Setup> m_setup;
};
