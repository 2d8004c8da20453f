#pragma once
// KrAccountSetupLink: what the account facade uses of the preferences dialog: account profiles,
// the custom web server and the validation it starts.

#include <QtCore/QString>

namespace KR {

class KrAccountSetupLink
{
public:
    virtual ~KrAccountSetupLink() = default;

    // While held, choosing a profile and validate() start no validation.
    virtual void setHoldValidation(bool hold) = 0;
    virtual bool hasProfileForUser(const QString &userName) const = 0;
    virtual int profileIndexOfUser(const QString &userName) const = 0;
    virtual void selectAccountProfile(int index) = 0;
    virtual int currentProfileIndex() const = 0;
    virtual void ensureAccountProfile(const QString &userName) = 0;
    virtual void setCustomWebServerUrl(const QString &url) = 0;
    // Ends in the main window's SignalValidateSuccess or SignalValidateFail.
    virtual void validateAccount() = 0;
    virtual void clearAccount() = 0;
    virtual void updateAccountControls() = 0;
};

} // namespace KR
