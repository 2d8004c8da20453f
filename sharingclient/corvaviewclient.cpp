#include "sharingclient/corvaviewclient.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>
#include <QtWidgets/QWidget>

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/pref.h"
#include "app/startup/krstateengine.h"
#include "corvaview/base/krsleep.h"
#include "platform/krresult.h"
#include "service/krproxylist.h"
#include "sharingclient/corvapresenter.h"

namespace {
CorvaViewClient *g_instance = nullptr;
}

CorvaViewClient::Library CorvaViewClient::Library::exports()
{
    return Library {[](QWidget *parent, ICorvaView *&view, ICorvaViewEvents *events) {
                        return CorvaViewCreate(parent, view, events);
                    },
                    [](ICorvaView *&view) { return CorvaViewDestroy(view); }};
}

CorvaViewClient *CorvaViewClient::instance(QWidget *parent)
{
    if (!g_instance)
        g_instance = new CorvaViewClient(parent);
    return g_instance;
}

CorvaViewClient *CorvaViewClient::existing() { return g_instance; }

CorvaViewClient::CorvaViewClient(QWidget *parent) : CorvaViewClient(parent, Seams()) {}

CorvaViewClient::CorvaViewClient(QWidget *parent, const Seams &seams)
    : QObject(nullptr)
    , m_host(seams.host)
    , m_library(seams.library)
    , m_presenter(seams.presenter ? seams.presenter : CorvaPresenter::instance())
    , m_parentWidget(parent)
    , m_xps(seams.xps ? seams.xps : Xps::instance())
    , m_accountAtStart(m_xps->account())
    , m_stateEngine(KrStateEngine::instance())
{
    qRegisterMetaType<ETq4Result>("ETq4Result");
    qRegisterMetaType<kruint32>("kruint32");
    qRegisterMetaType<krint32>("krint32");
    qRegisterMetaType<ESpeed>("ESpeed");
    qRegisterMetaType<EAccountType>("EAccountType");
    qRegisterMetaType<CActiveSession>("CActiveSession");
    if (!m_host) {
        m_defaultHost = std::make_unique<CorvaViewClientHost>();
        m_host = m_defaultHost.get();
    }
    m_callTimer.setSingleShot(true);
    bindLibrary();
}

CorvaViewClient::~CorvaViewClient()
{
    if (m_view)
        m_view->SetEventSink(nullptr);
    if (m_view) {
        m_view->Stop();
        m_view->SetEventSink(nullptr);
        m_library.destroy(m_view);
        m_view = nullptr;
    }
    resetCallState();
    if (g_instance == this)
        g_instance = nullptr;
}

void CorvaViewClient::setCallTimeout(int milliseconds) { m_callTimeoutMs = milliseconds; }

void CorvaViewClient::connectSelf()
{
    const auto q = Qt::QueuedConnection;
    connect(this, &CorvaViewClient::SEventDisplayChanged, this, &CorvaViewClient::QEventDisplayChanged, q);
    connect(this, &CorvaViewClient::SEventROIChanged, this, &CorvaViewClient::QEventROIChanged, q);
    connect(this, &CorvaViewClient::SEventIncoming, this, &CorvaViewClient::QEventIncoming, q);
    connect(this, &CorvaViewClient::SEventResolving, this, &CorvaViewClient::QEventResolving, q);
    connect(this, &CorvaViewClient::SEventConnecting, this, &CorvaViewClient::QEventConnecting, q);
    connect(this, &CorvaViewClient::SEventConnected, this, &CorvaViewClient::QEventConnected, q);
    connect(this, &CorvaViewClient::SEventDisconnected, this, &CorvaViewClient::QEventDisconnected, q);
    connect(this, &CorvaViewClient::SEventSharingSettingsClosed, this, &CorvaViewClient::QEventSharingSettingsClosed,
            q);
    connect(this, &CorvaViewClient::SEventConnectionFailed, this, &CorvaViewClient::QEventConnectionFailed, q);
    connect(this, &CorvaViewClient::SEventPresentationRequested, this, &CorvaViewClient::QEventPresentationRequested,
            q);
    connect(this, &CorvaViewClient::SEventControlRequested, this, &CorvaViewClient::QEventControlRequested, q);
    connect(this, &CorvaViewClient::SEventMediaRequested, this, &CorvaViewClient::QEventMediaRequested, q);
    connect(this, &CorvaViewClient::SEventMyStatusPresenter, this, &CorvaViewClient::QEventMyStatusPresenter, q);
    connect(this, &CorvaViewClient::SEventPresentationVisible, this, &CorvaViewClient::QEventPresentationVisible, q);
    connect(this, &CorvaViewClient::SEventPresentationGranted, this, &CorvaViewClient::QEventPresentationGranted, q);
    connect(this, &CorvaViewClient::SEventControlGranted, this, &CorvaViewClient::QEventControlGranted, q);
    connect(this, &CorvaViewClient::SEventMediaGranted, this, &CorvaViewClient::QEventMediaGranted, q);
    connect(this, &CorvaViewClient::SEventRateControl, this, &CorvaViewClient::QEventRateControl, q);
    connect(this, &CorvaViewClient::SEventParticipantEnter, this, &CorvaViewClient::QEventParticipantEnter, q);
    connect(this, &CorvaViewClient::SEventParticipantLeave, this, &CorvaViewClient::QEventParticipantLeave, q);
    connect(this, &CorvaViewClient::SEventServerCommandReceived, this, &CorvaViewClient::QEventServerCommandReceived,
            q);
    connect(this, &CorvaViewClient::SEventChatReceived, this, &CorvaViewClient::QEventChatReceived, q);
    connect(this, &CorvaViewClient::SEventWhiteboardDataReceived, this,
            &CorvaViewClient::QEventWhiteboardDataReceived, q);
    connect(this, &CorvaViewClient::SEventClientCommandReceived, this, &CorvaViewClient::QEventClientCommandReceived,
            q);
    connect(this, &CorvaViewClient::SEventEndOfPresentation, this, &CorvaViewClient::QEventEndOfPresentation, q);
    connect(this, &CorvaViewClient::SEventPausePresentation, this, &CorvaViewClient::QEventPausePresentation, q);
}

long CorvaViewClient::bindLibrary()
{
    // The main window connects SEventStopPresentation itself.
    connectSelf();
    if (QDesktopWidget *desktop = QApplication::desktop()) {
        connect(desktop, SIGNAL(resized(int)), this, SLOT(SlotScreensChanged(int)));
        connect(desktop, SIGNAL(screenCountChanged(int)), this, SLOT(SlotScreensChanged(int)));
        connect(desktop, SIGNAL(workAreaResized(int)), this, SLOT(SlotScreensChanged(int)));
    }
    resetCallState();
    const long hr = m_library.create ? m_library.create(m_parentWidget, m_view, this) : KR_E_FAIL;
    if (KR_SUCCEEDED(hr) && m_view) {
        if (m_presenter) {
            m_presenter->setClient(this);
            connect(m_presenter, &CorvaPresenter::SignalCorvaPresenterInstallerCompleted, this,
                    &CorvaViewClient::SlotCorvaPresenterInstallerCompleted, Qt::QueuedConnection);
        }
        connect(this, &CorvaViewClient::SignalCVReady, this, &CorvaViewClient::SlotCVReady, Qt::QueuedConnection);
        m_view->SetEventSink(this);
        m_view->Start();
        KrProxyList::connectListener(this);
        emit SignalCVReady();
    }
    connect(&m_callTimer, &QTimer::timeout, this, &CorvaViewClient::SlotCallTimedOut, Qt::QueuedConnection);
    emit SignalViewerInit(nullptr);
    return hr;
}

int CorvaViewClient::destroyView()
{
    if (!m_view) {
        resetCallState();
        return 1;
    }
    m_view->Stop();
    m_view->SetEventSink(nullptr);
    m_library.destroy(m_view);
    m_view = nullptr;
    resetCallState();
    return 0;
}

long CorvaViewClient::resetCallState()
{
    // The IP fall-back chosen after a failed name resolution stays until a data call uses it.
    m_voiceInCall = false;
    m_dataCallStarted = false;
    m_sessionFlagL = m_sessionFlagPr = m_sessionFlagPu = false;
    m_speed = 2;
    m_callTimer.stop();
    m_sessionRequestPending = false;
    m_dataConnected = false;
    m_encrypted = false;
    m_dataConnecting = false;
    m_voiceDialled = false;
    m_meetingLocked = false;
    m_pointToPoint = false;
    m_recordedSession = false;
    m_useAudio = true;
    m_voiceServer.clear();
    m_accessCode.clear();
    m_oneTimePassword.clear();
    m_localCallGuid.clear();
    m_clientGuid.clear();
    m_sessionGuid.clear();
    m_presenterCallGuid.clear();
    m_controlCallGuid.clear();
    m_lastStatusText = QLatin1String("");
    m_accountType = AccountUnknown;
    m_isHost = false;
    m_isLocalModerator = false;
    m_controlGrantedToMe = false;
    m_isLocalPresenter = false;
    m_isPresenting = false;
    m_isPresentingDesktop = false;
    m_controlGrantedToSomeone = false;
    m_presentationGranted = false;
    m_driverInstallRequested = false;
    m_presentationVisible = false;
    m_presentationMinimized = false;
    m_remoteWidth = m_remoteHeight = m_remoteBpp = 0;
    return 0;
}

bool CorvaViewClient::restartView()
{
    m_stateEngine->resetMediaNotices();
    if (!m_view)
        return false;
    KR::KRSleep(2000);
    return m_view && m_view->RestartCapture() == KR_S_OK;
}

bool CorvaViewClient::isInCall() const
{
    return (m_dataCallStarted && m_dataConnected) || m_host->isCallActive(-1);
}

QString CorvaViewClient::presenterCallGuid() const
{
    return m_presentationGranted ? m_presenterCallGuid : QString();
}

void CorvaViewClient::refreshPresenting()
{
    if (!m_view)
        return;
    bool presenting = false;
    m_view->IsPresenting(presenting);
    m_isPresenting = presenting;
}

long CorvaViewClient::updatePresentationInformation()
{
    refreshPresenting();
    emit SignalPresentationInformation(m_dataCallStarted && m_dataConnected, m_presentationGranted,
                                       m_isLocalPresenter, m_isPresenting);
    return 0;
}

QString CorvaViewClient::guidToText(const QUuid &id) { return id.toString().toUpper(); }

QUuid CorvaViewClient::callId(const QString &call) { return call.isEmpty() ? QUuid() : QUuid(call); }

bool CorvaViewClient::prefBool(const QString &key, bool def)
{
    return Pref::find(key) ? Pref::getBool(key) : Kr::settingBool(key, def);
}
