// The library's other operations, each forwarded unchanged when the library exists, and the
// options applied once it is ready.
#include "sharingclient/corvaviewclient.h"

#include "platform/krresult.h"
#include "service/krproxyinfo.h"
#include "service/krproxylist.h"

long CorvaViewClient::SetTitle(const QString &title) { return m_view ? m_view->SetTitle(title) : KR_E_FAIL; }

long CorvaViewClient::SetViewerSize(int width, int height)
{
    if (!m_view || width == 0 || height == 0)
        return KR_E_FAIL;
    return m_view->SetViewerSize(width, height);
}

long CorvaViewClient::SlotShowPresentation(bool show) { return m_view ? m_view->ShowPresentation(show) : KR_E_FAIL; }
long CorvaViewClient::SetScaled(bool on) { return m_view ? m_view->SetScaled(on) : KR_E_FAIL; }
long CorvaViewClient::SetShareClipboard(bool on) { return m_view ? m_view->SetShareClipboard(on) : KR_E_FAIL; }
long CorvaViewClient::SetAllowRecord(bool on) { return m_view ? m_view->SetAllowRecord(on) : KR_E_FAIL; }
long CorvaViewClient::SetUseGip(bool on) { return m_view ? m_view->SetUseGip(on) : KR_E_FAIL; }
long CorvaViewClient::SetUseJp2k(bool on) { return m_view ? m_view->SetUseJp2k(on) : KR_E_FAIL; }
long CorvaViewClient::SetUseDriver(bool on) { return m_view ? m_view->SetUseDriver(on) : KR_E_FAIL; }
long CorvaViewClient::SetGipTolerance(int tolerance)
{
    return m_view ? m_view->SetGipTolerance(tolerance) : KR_E_FAIL;
}
long CorvaViewClient::SetQuality(int quality) { return m_view ? m_view->SetQuality(quality) : KR_E_FAIL; }
long CorvaViewClient::SetHideMe(bool on) { return m_view ? m_view->SetHideMe(on) : KR_E_FAIL; }
long CorvaViewClient::SetAutoRemote(bool on) { return m_view ? m_view->SetAutoRemote(on) : KR_E_FAIL; }

long CorvaViewClient::HangUpIfConnected()
{
    return m_view && m_dataConnected ? m_view->HangUp() : KR_E_FAIL;
}

long CorvaViewClient::SetPlaybackDuration(qint64 seconds)
{
    return m_view ? m_view->SetPlaybackDuration(seconds) : KR_E_UNEXPECTED;
}
long CorvaViewClient::RecorderPlay(bool fromStart) { return m_view ? m_view->RecorderPlay(fromStart) : KR_E_UNEXPECTED; }
long CorvaViewClient::RecorderPause(bool pause) { return m_view ? m_view->RecorderPause(pause) : KR_E_UNEXPECTED; }
long CorvaViewClient::RecorderPlayFast(bool fast) { return m_view ? m_view->RecorderPlayFast(fast) : KR_E_UNEXPECTED; }
long CorvaViewClient::RecorderJumpTo(int seconds) { return m_view ? m_view->RecorderJumpTo(seconds) : KR_E_UNEXPECTED; }
long CorvaViewClient::RecorderJump(bool forward) { return m_view ? m_view->RecorderJump(forward) : KR_E_UNEXPECTED; }
long CorvaViewClient::RecorderGetDuration() { return m_view ? m_view->RecorderGetDuration() : KR_E_UNEXPECTED; }
long CorvaViewClient::RecorderPlayChat(bool on) { return m_view ? m_view->RecorderPlayChat(on) : KR_E_UNEXPECTED; }

long CorvaViewClient::RestartCapture()
{
    if (m_view)
        m_view->RestartCapture();
    return 0;
}

long CorvaViewClient::GetPresentationVisible(bool *visible, bool *minimized)
{
    bool v = false;
    bool m = false;
    const long hr = m_view ? m_view->GetPresentationVisible(v, m) : KR_S_FALSE;
    if (visible)
        *visible = v;
    if (minimized)
        *minimized = m;
    return hr;
}

namespace {
// Asks one yes/no question of the library; false without it.
bool ask(ICorvaView *view, long (ICorvaView::*question)(bool &))
{
    bool answer = false;
    if (view)
        (view->*question)(answer);
    return answer;
}
} // namespace

bool CorvaViewClient::CanPresent()
{
    m_canPresentCache = ask(m_view, &ICorvaView::CanPresent);
    return m_canPresentCache;
}
bool CorvaViewClient::IsOsSupported() { return ask(m_view, &ICorvaView::IsOsSupported); }
bool CorvaViewClient::IsMirrorDriverInstalled() { return ask(m_view, &ICorvaView::IsMirrorDriverInstalled); }
bool CorvaViewClient::CanInstallDriver() { return ask(m_view, &ICorvaView::CanInstallDriver); }
bool CorvaViewClient::IsScaled() { return ask(m_view, &ICorvaView::IsScaled); }
bool CorvaViewClient::GetAutoRecord() { return ask(m_view, &ICorvaView::GetAutoRecord); }
bool CorvaViewClient::GetAllowRecord() { return ask(m_view, &ICorvaView::GetAllowRecord); }
bool CorvaViewClient::RequestLocalSnapshot() { return m_view && m_view->RequestLocalSnapshot() == KR_S_OK; }
bool CorvaViewClient::ShareWindow(WId window, bool share) { return m_view && m_view->ShareWindow(window, share) == KR_S_OK; }
bool CorvaViewClient::HideWindow(WId window, bool hide) { return m_view && m_view->HideWindow(window, hide) == KR_S_OK; }

void CorvaViewClient::emitBtnPlayGotoBegin() { emit SignalBtnPlayGotoBegin(); }

long CorvaViewClient::GetProxy(KrProxyInfo **proxy)
{
    if (!proxy)
        return KR_E_POINTER;
    *proxy = nullptr;
    if (!m_view)
        return KR_E_FAIL;
    int type = 0;
    QString host;
    unsigned short port = 0;
    QString user;
    QString password;
    const long hr = m_view->GetProxy(type, host, port, user, password);
    if (KR_SUCCEEDED(hr))
        *proxy = new KrProxyInfo(type, host, port, true, user, password);
    return hr;
}

long CorvaViewClient::SlotNetworkProxyUpdated()
{
    KrProxyInfo *proxy = nullptr;
    const long hr = KrProxyList::proxyFor(true, &proxy);
    if (KR_FAILED(hr) || !proxy)
        return KR_FAILED(hr) ? hr : KR_E_FAIL;
    int type = 0;
    QString host;
    quint16 port = 0;
    QString user;
    QString password;
    proxy->fields(&type, &host, &port, &user, &password);
    return m_view ? m_view->SetProxy(type, host, port, user, password) : KR_E_FAIL;
}

long CorvaViewClient::SlotCVReady()
{
    const CorvaViewCaptureOptions o = m_host->captureOptions();
    const bool premium = m_host->accountPremium(*m_xps);
    if (!m_view)
        return 0;
    m_view->SetShareClipboard(o.shareClipboard);
    m_view->SetAutoRecord(o.autoRecord);
    m_view->SetAllowRecord(premium);
    m_view->SetUseDriver(o.useCaptureDriver);
    m_view->SetUseGip(o.useGip);
    m_view->SetUseJp2k(o.useJp2k);
    m_view->SetGipTolerance(o.colorTolerance);
    m_view->SetQualityMask(o.qualityMask());
    return 0;
}

long CorvaViewClient::SlotCorvaPresenterInstallerCompleted(bool success)
{
    const bool requested = m_driverInstallRequested;
    // An installation that ran starts the call state afresh; that happens here, on the GUI thread.
    if (success)
        resetCallState();
    if (requested && success)
        return SlotStartPresentation(true);
    return KR_E_FAIL;
}
