#include "mainwindow/hosts/setupphonelink.h"

#include "telephony/sipengine.h"
#include "telephony/tqphone.h"

SetupPhoneLink::SetupPhoneLink(tqphone *phone) : m_phone(phone) {}

void SetupPhoneLink::resetVoipServer(int)
{
    // The dialog asks for an engine for the configured voice server, so the account and the
    // server are always applied to the new engine; the reason it passes changes nothing here.
    if (tqphone *phone = m_phone.data())
        phone->resetVoipServer(true);
}

KrModule *SetupPhoneLink::engineLibrary() { return m_phone ? &SipEngine::module() : nullptr; }

QStringList SetupPhoneLink::micDevices()
{
    tqphone *phone = m_phone.data();
    return phone ? phone->micDevices() : QStringList();
}

QStringList SetupPhoneLink::speakerDevices()
{
    tqphone *phone = m_phone.data();
    return phone ? phone->speakerDevices() : QStringList();
}

void SetupPhoneLink::rescanDevices(bool force)
{
    if (tqphone *phone = m_phone.data())
        phone->rescanDevices(force);
}

// The names the controller holds are the engine's preferred names: the ones the dialog handed
// over last (setDeviceNames), empty when it never did.
void SetupPhoneLink::currentDevices(QString &mic, QString &speaker, QString &ringer)
{
    mic.clear();
    speaker.clear();
    ringer.clear();
    if (tqphone *phone = m_phone.data())
        phone->preferredDevices(&mic, &speaker, &ringer);
}

void SetupPhoneLink::setDeviceNames(const QString &mic, const QString &speaker, const QString &ringer)
{
    // Empty names leave the held ones as they are.
    if (tqphone *phone = m_phone.data())
        phone->setPreferredDevices(mic, speaker, ringer);
}

void SetupPhoneLink::applyDevices(const QString &mic, const QString &speaker, const QString &ringer)
{
    // Selects the three by name and, when that succeeds, has the engine apply them
    // (SignalVoipSetDevices with their indexes).
    if (tqphone *phone = m_phone.data())
        phone->selectDevices(mic, speaker, ringer);
}

void SetupPhoneLink::setSpeakerLatency(int ms)
{
    if (tqphone *phone = m_phone.data())
        phone->setSpeakerLatency(ms);
}

void SetupPhoneLink::setSourcePort(int port)
{
    if (tqphone *phone = m_phone.data())
        phone->setSourcePort(port);
}

void SetupPhoneLink::setNoRegister(bool noRegister)
{
    // The controller has no flag of its own for this: its outgoing-only flag is the one that keeps
    // the engine from registering (setRegistered turns every request into "unregistered" while it
    // is set) and tells the engine's account that it takes no incoming calls. Nothing is
    // registered or unregistered here; the next setRegistered or account update acts on it.
    if (tqphone *phone = m_phone.data())
        phone->setOutgoingOnly(noRegister);
}

void SetupPhoneLink::setDebugLogging(bool on)
{
    if (tqphone *phone = m_phone.data())
        phone->setDebugLogging(on);
}

void SetupPhoneLink::setRegistered(bool registered, bool force)
{
    if (tqphone *phone = m_phone.data())
        phone->setRegistered(registered, force);
}

void SetupPhoneLink::setNetSpeed(int speedClass)
{
    // The controller's preferred speed: logged, kept and sent to the engine when it changes.
    if (tqphone *phone = m_phone.data())
        phone->setPreferredSpeed(speedClass);
}

bool SetupPhoneLink::isCallActive(int line)
{
    tqphone *phone = m_phone.data();
    return phone && phone->isCallActive(line);
}
