// CPresentation: sharing the local screen, the share settings dialog, rights, remote control,
// the viewer window and the capture settings.
#include "corvaview/base/refptr.h"
#include "corvaview/calldatastream.h"
#include "corvaview/capture/captureengine.h"
#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/capture/driverpresence.h"
#include "corvaview/engine/inetworkcall.h"
#include "corvaview/engine/networkiids.h"
#include "corvaview/engine/networkmgr.h"
#include "corvaview/presentation.h"
#include "corvaview/ui/cappchooser.h"
#include "corvaview/ui/krviewer.h"
#include "corvaview/ui/screenregionwidget.h"
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QRegion>
#include <QtGui/QScreen>

namespace KR {

// Null until the capture thread has an engine, so callers must cope with a missing source.
// ShowShareDialog hands the result to the chooser unchecked, null included.
ICaptureSource *CPresentation::captureSource() const
{
    CaptureEngine *engine = m_capture->Engine();
    return engine ? engine->Source() : nullptr;
}

long CPresentation::IsPresenter(bool &out)
{
    out = m_presenter;
    return KR_S_OK;
}

// Asks the capture thread instead of trusting m_presenting, which changes only when sharing is
// started or stopped through this object. The return code repeats the answer, S_FALSE meaning no,
// whereas IsPresenter returns S_OK either way.
long CPresentation::IsPresenting(bool &out)
{
    out = m_capture->IsRunning() && m_capture->IsPresenting();
    return out ? KR_S_OK : KR_S_FALSE;
}

long CPresentation::GetReservedFlag(bool &out)
{
    out = false;
    return KR_S_OK;
}

long CPresentation::IsControlGranted(bool &out)
{
    out = m_controlGranted;
    return KR_S_OK;
}

long CPresentation::Reserved2(int &a, int &b)
{
    a = 0;
    b = 0;
    return KR_S_FALSE;
}

// Yes even without the presenter right; that right is checked when StartPresentation runs, which
// then answers E_FAIL.
long CPresentation::CanPresent(bool &out)
{
    out = true;
    return KR_S_OK;
}

long CPresentation::Reserved3()
{
    return KR_E_FAIL;
}

// Sharing.

long CPresentation::ShowShareDialog(bool autoShare)
{
    // The answer is kept until the end, because the dialog opens whatever the preparation says and
    // only E_UNEXPECTED is passed on to the client.
    const long prepared = m_capture->PrepareShareDialog(QString());
    StopPresentation();
    // Editor and chooser are made on the first call and reused afterwards. The connections belong
    // inside these blocks: repeated on each call, they would run every slot several times per
    // signal.
    if (!m_regionEditor) {
        m_regionEditor = new ScreenRegionWidget(parentWidget());
        connect(m_regionEditor, &ScreenRegionWidget::SignalRegionsChanged, m_regionEditor,
                &ScreenRegionWidget::SlotPrimaryRegionsChanged);
        connect(m_regionEditor, &ScreenRegionWidget::SignalDrawingRectChanged, m_regionEditor,
                &ScreenRegionWidget::SlotDrawingRectChanged);
        connect(m_regionEditor, &ScreenRegionWidget::SignalDrawingModeChanged, m_regionEditor,
                &ScreenRegionWidget::SlotDrawingModeChanged);
        m_regionEditor->SetPrimary(true);
    }
    if (!m_chooser) {
        m_chooser = new CAppChooser(m_regionEditor, m_capture, QString(), captureSource());
        m_chooser->setWindowFlags(Qt::WindowFlags(0x41001));
        connect(m_chooser, &CAppChooser::SignalAccept, this, &CPresentation::SlotStartPresentation);
        connect(m_chooser, &CAppChooser::SignalReject, this, &CPresentation::SlotAppChooserRejected);
        m_regionEditor->SetDialog(m_chooser);
    }
    // The reused chooser would otherwise keep the source it was built with, which may have been
    // null or belong to an engine that is gone.
    m_chooser->SetCaptureSource(captureSource());
    // Refilled at each opening, so the dialog starts from the capture thread's present settings
    // and not from edits left by an earlier opening.
    m_chooser->WorkingConfig().CopyFrom(*m_capture);
    if (autoShare) {
        // The chooser stays unshown and its OK is triggered from the event loop, after this call
        // has returned. The client therefore gets S_OK before sharing has been tried and learns
        // the outcome from the events. The parameter hides the slot of the same name, hence the
        // qualified name.
        QTimer::singleShot(1, this, &CPresentation::autoShare);
    } else {
        m_chooser->show();
        m_chooser->raise();
        m_chooser->activateWindow();
    }
    // The preparation answers E_FAIL once an engine runs, although the dialog is up: report
    // what happened instead.
    return prepared == KR_E_UNEXPECTED ? KR_E_UNEXPECTED : KR_S_OK;
}

void CPresentation::autoShare()
{
    // The slot is public and can run before ShowShareDialog has made the chooser.
    if (m_chooser)
        m_chooser->SlotOK();
}

// Runs when the chooser is accepted. The grant is reported only if sharing started, but the
// closing of the settings always: without the presenter right, for example, StartPresentation
// fails and the client gets just EventSharingSettingsClosed.
void CPresentation::SlotStartPresentation()
{
    RestartCapture();
    if (KR_SUCCEEDED(StartPresentation(true)) && m_sink)
        m_sink->EventPresentationGranted(m_callId, true);
    if (m_sink)
        m_sink->EventSharingSettingsClosed();
}

// ShowShareDialog has already stopped sharing, yet the stop here still sends a presenter another
// status event, because StopPresentation returns early only for someone who neither shares nor has
// the presenter right. The client sees status, settings closed, stop, in that order.
void CPresentation::SlotAppChooserRejected()
{
    StopPresentation();
    if (m_sink) {
        m_sink->EventSharingSettingsClosed();
        m_sink->EventStopPresentation();
    }
}

void CPresentation::SlotScreenLayoutChanged()
{
    if (m_regionEditor)
        m_regionEditor->ResetForLayoutChange();
}

// Needs the presenter right, a network manager and a current call, checked in that order before
// anything is changed. The capture thread is given the call's stream before it starts. With share
// false the thread is only started, without presenting and without touching the overlay.
long CPresentation::StartPresentation(bool share)
{
    if (!m_presenter)
        return KR_E_FAIL;
    if (!m_network)
        return KR_E_UNEXPECTED;
    RefPtr<INetworkCall> call;
    long hr = m_network->GetCall(call.put());
    if (KR_FAILED(hr))
        return hr;
    // A success code alone is not taken to mean that there is a call.
    if (!call)
        return KR_E_FAIL;
    RefPtr<CallDataStream> stream;
    hr = CallDataStream::Create(call.get(), stream.put());
    if (KR_SUCCEEDED(hr)) {
        // A failure to create the stream and a failure to attach it both end up in hr, so nothing
        // starts without a stream.
        const long set = m_capture->SetCall(static_cast<INetworkStream *>(stream.get()));
        if (KR_FAILED(set))
            hr = set;
    }
    if (KR_FAILED(hr))
        return hr;
    if (share) {
        // With nothing picked, the whole desktop is shared; this has to be settled before
        // presenting starts. The comparison is with S_OK itself, since S_FALSE also counts as
        // success and would pass a plain success test.
        if (m_capture->IsNothingSelected() == KR_S_OK)
            m_capture->ApplyShareDesktop(true);
        hr = m_capture->StartPresenting();
        CaptureConfig::RegionSet shared, hidden;
        m_capture->GetSharedRegions(&shared);
        m_capture->GetHiddenRegions(&hidden);
        // Without shared regions the overlay is laid over the whole chosen screen and marks only
        // the hidden areas. The area is fetched along with the screen rectangle but not needed
        // here.
        if (!shared.isEmpty()) {
            m_overlay.SetSharedAndHiddenAreas(shared, hidden);
        } else {
            QRect screen;
            QRegion area;
            DesktopGeometry::GetScreenGeometry(&screen, &area, m_capture->GetScreenId());
            m_overlay.SetHiddenAreas(screen, hidden);
        }
        // The outline setting counts only once a chooser exists; a client that starts sharing
        // without ever opening the dialog gets the overlay regardless.
        if (!m_chooser || m_capture->GetOutline())
            m_overlay.show();
        else
            m_overlay.hide();
    } else {
        hr = m_capture->StartThread();
    }
    if (KR_SUCCEEDED(hr)) {
        if (m_viewer)
            m_viewer->SetPresenting(true);
        // After StartPresentation(false) this stays false, so the event reports a presenter who is
        // not presenting.
        m_presenting = share;
        if (m_sink)
            m_sink->EventMyStatusPresenter(m_presenter, m_presenting, m_capture->GetShareDesktop());
    }
    return hr;
}

// The flag is first refreshed from the capture thread, so a stale value cannot cause a wrong early
// return. A presenter who is not sharing still passes through and gets the status event. The
// presenter right itself is kept, so StartPresentation can follow.
long CPresentation::StopPresentation()
{
    m_presenting = m_capture->IsRunning() && m_capture->IsPresenting();
    if (!m_presenting && !m_presenter)
        return KR_S_OK;
    m_presenting = false;
    if (m_viewer)
        m_viewer->SetPresenting(false);
    m_capture->StopPresenting();
    m_overlay.hide();
    if (m_sink)
        m_sink->EventMyStatusPresenter(m_presenter, false, false);
    return KR_S_OK;
}

// Rights.

long CPresentation::WithModeration(const std::function<long(INetworkModeration *)> &operation)
{
    // Common path of the request and grant methods: finds the current call, asks it for its
    // moderation interface and returns the operation's own code. The operation runs before this
    // returns, while call and interface are still held, which is why the callers' lambdas may
    // capture their arguments by reference.
    if (!m_network)
        return KR_E_UNEXPECTED;
    RefPtr<INetworkCall> call;
    long hr = m_network->GetCall(call.put());
    if (KR_FAILED(hr))
        return hr;
    if (!call)
        return KR_E_FAIL;
    RefPtr<INetworkModeration> moderation;
    hr = call->QueryInterface(IID_INetworkModeration, reinterpret_cast<void **>(moderation.put()));
    if (KR_FAILED(hr))
        return hr;
    return operation(moderation.get());
}

long CPresentation::RequestPresentation(bool on)
{
    return WithModeration([&](INetworkModeration *m) { return m->RequestPresentation(on); });
}

long CPresentation::GrantPresentation(const QUuid &call, bool on)
{
    return WithModeration([&](INetworkModeration *m) { return m->GrantPresentation(call, on); });
}

long CPresentation::RequestControl(bool on)
{
    return WithModeration([&](INetworkModeration *m) { return m->RequestControl(on); });
}

long CPresentation::GrantControl(const QUuid &call, bool on)
{
    return WithModeration([&](INetworkModeration *m) { return m->GrantControl(call, on); });
}

long CPresentation::RequestMedia(unsigned int tag, bool on)
{
    return WithModeration([&](INetworkModeration *m) { return m->RequestMedia(tag, on); });
}

long CPresentation::GrantMedia(const QUuid &call, unsigned int tag, bool on)
{
    return WithModeration([&](INetworkModeration *m) { return m->GrantMedia(call, tag, on); });
}

// Remote control.

long CPresentation::StartControl()
{
    // Needs a granted control right. The viewer and the input manager are switched together, here
    // and in StopControl, so that they agree; a missing viewer does not stop the input manager
    // from being switched.
    if (!m_controlGranted)
        return KR_E_UNEXPECTED;
    if (m_viewer)
        m_viewer->SetRemoteControlEnabled(true);
    m_input.SetRemoteControlEnabled(true);
    return KR_S_OK;
}

// Asks for no grant, so control can still be switched off after the right has been withdrawn.
long CPresentation::StopControl()
{
    if (m_viewer)
        m_viewer->SetRemoteControlEnabled(false);
    m_input.SetRemoteControlEnabled(false);
    return KR_S_OK;
}

// The viewer.

long CPresentation::SetViewerSize(int width, int height)
{
    if (!m_viewer)
        return KR_E_UNEXPECTED;
    // A full screen window keeps its size; S_FALSE tells the client that the new one was not
    // applied.
    if (m_fullScreen)
        return KR_S_FALSE;
    m_viewer->resize(width, height);
    return KR_S_OK;
}

long CPresentation::GetPresentationVisible(bool &visible, bool &minimized)
{
    // Both outputs are set first, so they are defined even without a viewer. Qt counts a minimized
    // window as visible: it gives visible true, minimized true and S_FALSE.
    visible = false;
    minimized = false;
    if (!m_viewer)
        return KR_S_FALSE;
    visible = m_viewer->isVisible();
    minimized = m_viewer->isMinimized();
    return visible && !minimized ? KR_S_OK : KR_S_FALSE;
}

long CPresentation::ShowPresentation(bool show)
{
    if (!m_viewer)
        return KR_E_UNEXPECTED;
    // Neither branch touches the window. Hiding only clears the stored answer, while showing lets
    // the sink write a new one through the pointer.
    if (!show) {
        m_showAnswer = 0;
        return KR_S_OK;
    }
    if (!m_sink)
        return KR_E_UNEXPECTED;
    m_sink->EventQueryShowPresentation(&m_showAnswer);
    return KR_S_OK;
}

long CPresentation::IsScaled(bool &out)
{
    if (!m_viewer)
        return KR_E_UNEXPECTED;
    out = m_viewer->IsScaled();
    return out ? KR_S_OK : KR_S_FALSE;
}

long CPresentation::SetScaled(bool on)
{
    if (!m_viewer)
        return KR_E_UNEXPECTED;
    return m_viewer->SetScaled(on, true);
}

long CPresentation::IsFullScreen(bool &out)
{
    out = m_fullScreen;
    return KR_S_OK;
}

long CPresentation::SetFullScreen(bool on)
{
    // Asking for the state already in force does nothing, so the sink is queried only on the
    // change into full screen.
    if (on && !m_fullScreen) {
        if (m_sink)
            m_sink->EventQueryShowPresentation(&m_showAnswer);
        if (m_viewer)
            m_viewer->showFullScreen();
        m_fullScreen = true;
    } else if (!on && m_fullScreen && m_viewer) {
        m_viewer->showNormal();
        m_fullScreen = false;
    }
    return KR_S_OK;
}

long CPresentation::SetViewerToolTip(const QString &text)
{
    if (!m_viewer)
        return KR_E_UNEXPECTED;
    return m_viewer->SetToolTip(text);
}

// Capture settings. Those backed by one setting of the capture configuration come from its
// table; the others check their values first.

#define KR_PRESENTATION_SET_Ok(view, Name, type)                                                                     \
    long CPresentation::Set##view(type value)                                                                          \
    {                                                                                                                  \
        m_capture->Set##Name(value);                                                                                   \
        return KR_S_OK;                                                                                                \
    }
// For settings whose setter can refuse a value: its code reaches the client, where the Ok form
// answers S_OK regardless.
#define KR_PRESENTATION_SET_Config(view, Name, type)                                                                 \
    long CPresentation::Set##view(type value) { return m_capture->Set##Name(value); }
// Expands to nothing, so a setting marked None gets no accessors here and cannot clash with
// handwritten ones.
#define KR_PRESENTATION_VIEW_None(view, Name, type)
// A row with view A, Name B and viewSet Ok yields GetA, which reads GetB, and SetA, which calls
// SetB. The client's name for a setting may thus differ from the configuration's.
#define KR_PRESENTATION_VIEW(view, Name, type, viewSet)                                                              \
    long CPresentation::Get##view(type &out)                                                                           \
    {                                                                                                                  \
        out = m_capture->Get##Name();                                                                                  \
        return KR_S_OK;                                                                                                \
    }                                                                                                                  \
    KR_PRESENTATION_SET_##viewSet(view, Name, type)
#define KR_PRESENTATION_VIEW_Ok(view, Name, type) KR_PRESENTATION_VIEW(view, Name, type, Ok)
#define KR_PRESENTATION_VIEW_Config(view, Name, type) KR_PRESENTATION_VIEW(view, Name, type, Config)
// The row's last word selects the macro by token pasting, so any word other than None, Ok or
// Config fails to compile. The columns from member to copy, apart from type, are ignored here.
#define KR_PRESENTATION_SETTING(Name, member, type, initial, get, set, copy, view, viewSet)                          \
    KR_PRESENTATION_VIEW_##viewSet(view, Name, type)
// Defines the accessors of the whole table. A new row not marked None also needs matching
// declarations in the class, or this line stops compiling.
KR_CAPTURE_SETTINGS(KR_PRESENTATION_SETTING)
#undef KR_PRESENTATION_SETTING
#undef KR_PRESENTATION_VIEW_Config
#undef KR_PRESENTATION_VIEW_Ok
#undef KR_PRESENTATION_VIEW
#undef KR_PRESENTATION_VIEW_None
#undef KR_PRESENTATION_SET_Config
#undef KR_PRESENTATION_SET_Ok

long CPresentation::GetColorDepth(int &out)
{
    out = m_capture->GetColorDepth();
    return KR_S_OK;
}

long CPresentation::SetColorDepth(int bits)
{
    // Other depths, 32 included, are refused and leave the setting as it was.
    if (bits != 8 && bits != 16 && bits != 24)
        return KR_E_INVALIDARG;
    m_capture->SetColorDepth(bits);
    return KR_S_OK;
}

long CPresentation::GetQuality(int &out)
{
    out = m_capture->GetQuality();
    return KR_S_OK;
}

long CPresentation::SetQuality(int quality)
{
    // Exactly one of the four values, not a combination: 3 is refused although it is 1 + 2.
    if (quality != 1 && quality != 2 && quality != 4 && quality != 8)
        return KR_E_INVALIDARG;
    m_capture->SetQuality(quality);
    return KR_S_OK;
}

long CPresentation::GetHideMe(bool &out)
{
    out = false;
    return KR_S_OK;
}

long CPresentation::SetHideMe(bool)
{
    // The argument is ignored and false is written, in line with GetHideMe, so S_OK does not mean
    // that a true was taken over.
    m_capture->SetHideMe(false);
    return KR_S_OK;
}

long CPresentation::SetAutoRemote(bool on)
{
    m_capture->SetAutoRemote(on);
    return KR_S_OK;
}

long CPresentation::IsWindowShared(WId window, bool &out)
{
    return m_capture->IsWindowShared(quintptr(window), &out);
}

long CPresentation::ShareWindow(WId window, bool on)
{
    return m_capture->ShareWindow(quintptr(window), on);
}

long CPresentation::IsWindowHidden(WId window, bool &out)
{
    return m_capture->IsWindowHidden(quintptr(window), &out);
}

long CPresentation::HideWindow(WId window, bool on)
{
    return m_capture->HideWindow(quintptr(window), on);
}

long CPresentation::RequestLocalSnapshot()
{
    return m_capture->RequestSnapshot();
}

long CPresentation::GetDesktopSize(int &width, int &height)
{
    QRect desktop;
    DesktopGeometry::GetDesktopGeometry(&desktop, nullptr, true);
    // Only the extent is returned. The rectangle's origin is dropped, so these numbers cannot
    // place a point on a desktop that does not begin at 0, 0.
    width = desktop.width();
    height = desktop.height();
    return KR_S_OK;
}

long CPresentation::IsOsSupported(bool &out)
{
    out = true;
    return KR_S_OK;
}

long CPresentation::IsMirrorDriverInstalled(bool &out)
{
    // Looked up anew on each call. A missing driver is an answer, not a failure, so the return
    // code is S_OK either way.
    out = DriverPresence::IsDevicePresent(0, QStringLiteral("krmdd"));
    return KR_S_OK;
}

long CPresentation::CanInstallDriver(bool &out)
{
    // Stays false unless the administrator check both succeeds and says yes; a failed check counts
    // as no. IsOsSupported then fills in the answer, which is true, so the result follows the
    // administrator check.
    out = false;
    bool administrator = false;
    if (DriverPresence::IsAdministrator(&administrator) && administrator)
        IsOsSupported(out);
    return KR_S_OK;
}

} // namespace KR
