#pragma once
// ISetupMainWindow: what the preferences ask of the main window, its login window, its session
// facade and the updater. Every operation has a harmless default, so the dialog works (and is
// tested) before and without a main window.

#include <QtCore/QString>

class ISetupMainWindow
{
public:
    virtual ~ISetupMainWindow() = default;

    // actionValidateAccount.
    virtual void setValidateActionEnabled(bool) {}
    // actionLogout shown and actionGo_Online hidden exactly when validated; the session facade's
    // join button follows; a validated account hides the offline prompt.
    virtual void showAccountState(bool /*validated*/) {}
    virtual void showOfflinePrompt(const QString & /*text*/) {}
    // The login window's inputs while a validation runs.
    virtual void setLoginInputsEnabled(bool) {}
    virtual void emitAccountInfoClearFailSwitch() {}
    virtual bool isSpeakerPhoneChecked() { return false; }
    // Sets the speakerphone action and applies the devices of that mode.
    virtual void setSpeakerPhoneEnabled(bool) {}
    virtual void updateSpeakerPhoneAction() {}
    // Restarts the voice engine.
    virtual void reInitializeVoIP() {}
    // The system-information text; empty hides the dialog's System Info button.
    virtual QString systemInformationText() { return QString(); }
    // Updater.
    virtual bool isUpdateRequired() { return false; }
    virtual void checkForUpdate() {}
};
