#include "mainwindow/hosts/setupsharinglink.h"

#include "meeting/meetingsession.h"
#include "sharingclient/corvaviewclient.h"

void SetupSharingLink::SetUseGip(bool on) { m_client.SetUseGip(on); }
void SetupSharingLink::SetUseJp2k(bool on) { m_client.SetUseJp2k(on); }
void SetupSharingLink::SetUseDriver(bool on) { m_client.SetUseDriver(on); }
void SetupSharingLink::SetScaled(bool on) { m_client.SetScaled(on); }

bool SetupSharingLink::isCallBusy()
{
    // The session counts a call from its set-up (connecting) to its end; the client knows of its
    // own call before the store's report comes.
    return m_session.isCallBusy() || m_client.call()->isInCall();
}
