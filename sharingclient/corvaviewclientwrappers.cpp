// The library's other operations, each forwarded unchanged when the library exists, and the
// options applied once it is ready.
#include "sharingclient/corvaviewclient.h"

#include "platform/krhresult.h"
#include "service/krproxyinfo.h"
#include "service/krproxylist.h"

// Passes window calls through to m_state.view and picks a fallback result while that pointer is
// null: KR_E_FAIL for settings, KR_E_UNEXPECTED for playback, false for yes/no questions. Proxy
// settings travel both ways: GetProxy reads them out of the library, SlotNetworkProxyUpdated
// pushes the current ones in. SlotCVReady brings the library in line with the host's capture
// options and the account. Apart from m_state, which is only read here, nothing is remembered
// between calls.
long CorvaViewClient::SetTitle(const QString &title) { return m_state.view ? m_state.view->SetTitle(title) : KR_E_FAIL; }

// A zero in either dimension is refused before the library sees it: 800 by 0 gives KR_E_FAIL.
// Negative sizes are not filtered and are passed on.
long CorvaViewClient::SetViewerSize(int width, int height)
{
    if (!m_state.view || width == 0 || height == 0)
        return KR_E_FAIL;
    return m_state.view->SetViewerSize(width, height);
}

long CorvaViewClient::SlotShowPresentation(bool show) { return m_state.view ? m_state.view->ShowPresentation(show) : KR_E_FAIL; }
long CorvaViewClient::SetScaled(bool on) { return m_state.view ? m_state.view->SetScaled(on) : KR_E_FAIL; }
long CorvaViewClient::SetShareClipboard(bool on) { return m_state.view ? m_state.view->SetShareClipboard(on) : KR_E_FAIL; }
long CorvaViewClient::SetAllowRecord(bool on) { return m_state.view ? m_state.view->SetAllowRecord(on) : KR_E_FAIL; }
long CorvaViewClient::SetUseGip(bool on) { return m_state.view ? m_state.view->SetUseGip(on) : KR_E_FAIL; }
long CorvaViewClient::SetUseJp2k(bool on) { return m_state.view ? m_state.view->SetUseJp2k(on) : KR_E_FAIL; }
long CorvaViewClient::SetUseDriver(bool on) { return m_state.view ? m_state.view->SetUseDriver(on) : KR_E_FAIL; }
long CorvaViewClient::SetGipTolerance(int tolerance)
{
    return m_state.view ? m_state.view->SetGipTolerance(tolerance) : KR_E_FAIL;
}
long CorvaViewClient::SetQuality(int quality) { return m_state.view ? m_state.view->SetQuality(quality) : KR_E_FAIL; }
long CorvaViewClient::SetHideMe(bool on) { return m_state.view ? m_state.view->SetHideMe(on) : KR_E_FAIL; }
long CorvaViewClient::SetAutoRemote(bool on) { return m_state.view ? m_state.view->SetAutoRemote(on) : KR_E_FAIL; }

// Needs a live data connection as well as the library; otherwise nothing is sent. It clears no
// call state of its own, unlike CorvaViewPresentation::SlotHangUp, which resets the rights and
// flags before hanging up.
long CorvaViewClient::HangUpIfConnected()
{
    return m_state.view && m_state.dataConnected ? m_state.view->HangUp() : KR_E_FAIL;
}

// From here on the playback calls answer KR_E_UNEXPECTED without the library, so callers must not
// compare against KR_E_FAIL alone.
long CorvaViewClient::SetPlaybackDuration(qint64 seconds)
{
    return m_state.view ? m_state.view->SetPlaybackDuration(seconds) : KR_E_UNEXPECTED;
}
long CorvaViewClient::RecorderPlay(bool fromStart) { return m_state.view ? m_state.view->RecorderPlay(fromStart) : KR_E_UNEXPECTED; }
long CorvaViewClient::RecorderPause(bool pause) { return m_state.view ? m_state.view->RecorderPause(pause) : KR_E_UNEXPECTED; }
long CorvaViewClient::RecorderPlayFast(bool fast) { return m_state.view ? m_state.view->RecorderPlayFast(fast) : KR_E_UNEXPECTED; }
long CorvaViewClient::RecorderJumpTo(int seconds) { return m_state.view ? m_state.view->RecorderJumpTo(seconds) : KR_E_UNEXPECTED; }
long CorvaViewClient::RecorderJump(bool forward) { return m_state.view ? m_state.view->RecorderJump(forward) : KR_E_UNEXPECTED; }
long CorvaViewClient::RecorderGetDuration() { return m_state.view ? m_state.view->RecorderGetDuration() : KR_E_UNEXPECTED; }
long CorvaViewClient::RecorderPlayChat(bool on) { return m_state.view ? m_state.view->RecorderPlayChat(on) : KR_E_UNEXPECTED; }

// The library's result is dropped, so the 0 says nothing about whether a restart took place.
long CorvaViewClient::RestartCapture()
{
    if (m_state.view)
        m_state.view->RestartCapture();
    return 0;
}

long CorvaViewClient::GetPresentationVisible(bool *visible, bool *minimized)
{
    // The answers start as false and are copied out on every path, so a caller's variables are set
    // even without the library, when the result is KR_S_FALSE. Either pointer may be null if that
    // answer is not wanted.
    bool v = false;
    bool m = false;
    const long hr = m_state.view ? m_state.view->GetPresentationVisible(v, m) : KR_S_FALSE;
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
    // The question's result code is not looked at: a call that fails without writing its answer
    // reads as "no".
    bool answer = false;
    if (view)
        (view->*question)(answer);
    return answer;
}
} // namespace

// Goes through the presentation object instead of ask, because that one also stores the answer in
// its own cache.
bool CorvaViewClient::CanPresent() { return m_presentation->CanPresent(); }
bool CorvaViewClient::IsOsSupported() { return ask(m_state.view, &ICorvaView::IsOsSupported); }
bool CorvaViewClient::IsMirrorDriverInstalled() { return ask(m_state.view, &ICorvaView::IsMirrorDriverInstalled); }
bool CorvaViewClient::CanInstallDriver() { return ask(m_state.view, &ICorvaView::CanInstallDriver); }
bool CorvaViewClient::IsScaled() { return ask(m_state.view, &ICorvaView::IsScaled); }
bool CorvaViewClient::GetAutoRecord() { return ask(m_state.view, &ICorvaView::GetAutoRecord); }
bool CorvaViewClient::GetAllowRecord() { return ask(m_state.view, &ICorvaView::GetAllowRecord); }
// Here and in the next two methods only KR_S_OK counts as true; any other code, even another
// success code, gives false.
bool CorvaViewClient::RequestLocalSnapshot() { return m_state.view && m_state.view->RequestLocalSnapshot() == KR_S_OK; }
bool CorvaViewClient::ShareWindow(WId window, bool share) { return m_state.view && m_state.view->ShareWindow(window, share) == KR_S_OK; }
bool CorvaViewClient::HideWindow(WId window, bool hide) { return m_state.view && m_state.view->HideWindow(window, hide) == KR_S_OK; }

// Emitted directly, not announced, so directly connected receivers run before this returns.
void CorvaViewClient::emitBtnPlayGotoBegin() { emit SignalBtnPlayGotoBegin(); }

// On success the caller receives a newly allocated KrProxyInfo that nothing here keeps or deletes.
// On every failure with a valid pointer, *proxy is null.
long CorvaViewClient::GetProxy(KrProxyInfo **proxy)
{
    if (!proxy)
        return KR_E_POINTER;
    *proxy = nullptr;
    if (!m_state.view)
        return KR_E_FAIL;
    int type = 0;
    QString host;
    unsigned short port = 0;
    QString user;
    QString password;
    const long hr = m_state.view->GetProxy(type, host, port, user, password);
    if (KR_SUCCEEDED(hr))
        *proxy = new KrProxyInfo(type, host, port, true, user, password);
    return hr;
}

long CorvaViewClient::SlotNetworkProxyUpdated()
{
    KrProxyInfo *proxy = nullptr;
    const long hr = KrProxyList::proxyFor(true, &proxy);
    // A lookup that succeeds but yields no proxy is turned into KR_E_FAIL, while a real failure
    // keeps its own code.
    if (KR_FAILED(hr) || !proxy)
        return KR_FAILED(hr) ? hr : KR_E_FAIL;
    int type = 0;
    QString host;
    quint16 port = 0;
    QString user;
    QString password;
    proxy->fields(&type, &host, &port, &user, &password);
    return m_state.view ? m_state.view->SetProxy(type, host, port, user, password) : KR_E_FAIL;
}

long CorvaViewClient::SlotCVReady()
{
    const CorvaViewCaptureOptions o = m_state.host->captureOptions();
    // The account is asked before the library is checked, so m_state.xps must be set even when
    // there is no view.
    const bool premium = m_state.host->accountPremium(*m_state.xps);
    if (!m_state.view)
        return 0;
    m_state.view->SetShareClipboard(o.shareClipboard);
    m_state.view->SetAutoRecord(o.autoRecord);
    // Recording permission follows the account, not the capture options; autoRecord above is set
    // from the options whatever the account allows.
    m_state.view->SetAllowRecord(premium);
    m_state.view->SetUseDriver(o.useCaptureDriver);
    m_state.view->SetUseGip(o.useGip);
    m_state.view->SetUseJp2k(o.useJp2k);
    m_state.view->SetGipTolerance(o.colorTolerance);
    m_state.view->SetQualityMask(o.qualityMask());
    return 0;
}
