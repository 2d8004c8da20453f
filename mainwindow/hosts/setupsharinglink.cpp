#include "mainwindow/hosts/setupsharinglink.h"

#include "app/startup/krstateengine.h"
#include "sharingclient/corvaviewclient.h"

void SetupSharingLink::SetUseGip(bool on) { m_client.SetUseGip(on); }
void SetupSharingLink::SetUseJp2k(bool on) { m_client.SetUseJp2k(on); }
void SetupSharingLink::SetUseDriver(bool on) { m_client.SetUseDriver(on); }
void SetupSharingLink::SetScaled(bool on) { m_client.SetScaled(on); }

bool SetupSharingLink::isCallBusy()
{
    // The store counts a call from its set-up (connecting) to its end.
    return (m_store && m_store->isCallActive()) || m_client.call()->isInCall();
}
