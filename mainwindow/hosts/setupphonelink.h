#pragma once
// SetupPhoneLink: the preferences dialog's ISetupPhone, answered by the telephony controller it is
// given (start-up makes it before the window and deletes it after; tests may go without one, and
// then every request does nothing and every question answers empty). GUI thread only.

#include "preferences/isetupphone.h"

#include <QtCore/QPointer>

class tqphone;

class SetupPhoneLink : public ISetupPhone
{
public:
    explicit SetupPhoneLink(tqphone *phone);
    void resetVoipServer(int reason) override;
    KrModule *engineLibrary() override;
    QStringList micDevices() override;
    QStringList speakerDevices() override;
    void rescanDevices(bool force) override;
    void currentDevices(QString &mic, QString &speaker, QString &ringer) override;
    void setDeviceNames(const QString &mic, const QString &speaker, const QString &ringer) override;
    void applyDevices(const QString &mic, const QString &speaker, const QString &ringer) override;
    void setSpeakerLatency(int ms) override;
    void setSourcePort(int port) override;
    void setNoRegister(bool noRegister) override;
    void setDebugLogging(bool on) override;
    void setRegistered(bool registered, bool force) override;
    void setNetSpeed(int speedClass) override;
    bool isCallActive(int line) override;

private:
    QPointer<tqphone> m_phone;
};
