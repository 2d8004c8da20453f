/*
 * Sets the client up around the library's object and takes it down again. The constructor fills
 * the shared state with host, library access and bridge, makes the presentation and call parts on
 * that state, and ends in bindLibrary(), which creates the view, attaches the bridge as its event
 * sink and starts it. SlotCVReady follows from the event loop. Teardown runs the other way: the
 * view goes first, then the call state is reset while the parts still exist, and the bridge goes
 * after that.
 */
#include "sharingclient/corvaviewclient.h"

#include <QtWidgets/QWidget>

#include "app/startup/krstateengine.h"
#include "platform/krhresult.h"
#include "service/krproxylist.h"
#include "service/xps.h"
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

CorvaViewClient *CorvaViewClient::instance(QWidget *parent, CorvaViewClientHost *host)
{
    // The pointer is assigned only when the constructor has returned, so existing() still answers
    // null while bindLibrary() runs inside it.
    if (!g_instance) {
        Seams seams;
        seams.host = host;
        g_instance = new CorvaViewClient(parent, seams);
    }
    return g_instance;
}

CorvaViewClient *CorvaViewClient::existing() { return g_instance; }

void CorvaViewCallState::announce(std::function<void()> emission) const
{
    if (bridge)
        bridge->announce(std::move(emission));
    else
        emission();
}

CorvaViewClient::CorvaViewClient(QWidget *parent) : CorvaViewClient(parent, Seams()) {}

CorvaViewClient::CorvaViewClient(QWidget *parent, const Seams &seams)
    : QObject(nullptr)
    , m_library(seams.library)
    , m_presenter(seams.presenter ? seams.presenter : CorvaPresenter::instance())
{
    // Queued delivery stores copies of the arguments, which Qt can do only for types known to its
    // meta-type system.
    qRegisterMetaType<ETq4Result>("ETq4Result");
    qRegisterMetaType<kruint32>("kruint32");
    qRegisterMetaType<krint32>("krint32");
    qRegisterMetaType<ESpeed>("ESpeed");
    qRegisterMetaType<EAccountType>("EAccountType");
    qRegisterMetaType<CActiveSession>("CActiveSession");
    m_state.host = seams.host;
    if (!m_state.host) {
        m_defaultHost = std::make_unique<CorvaViewClientHost>();
        m_state.host = m_defaultHost.get();
    }
    m_state.parentWidget = parent;
    m_state.xps = seams.xps ? seams.xps : Xps::instance();
    m_state.stateEngine = KrStateEngine::instance();
    // ICorvaViewEvents is a private base, so this conversion is possible only inside the class.
    m_bridge = std::make_unique<CorvaViewEventBridge>(static_cast<ICorvaViewEvents *>(this));
    m_state.bridge = m_bridge.get();
    // The call part takes a reference to the presentation part, so the presentation is made first.
    // The member order in the class destroys them the other way round.
    m_presentation = std::make_unique<CorvaViewPresentation>(m_state, m_presenter);
    m_call = std::make_unique<CorvaViewCall>(m_state, *m_presentation);
    bindLibrary();
}

void CorvaViewClient::setHost(CorvaViewClientHost *host)
{
    if (!host) {
        // A client built with its own host has no default yet, so it is made on first need. Either
        // way the host pointer is never null afterwards.
        if (!m_defaultHost)
            m_defaultHost = std::make_unique<CorvaViewClientHost>();
        host = m_defaultHost.get();
    }
    m_state.host = host;
}

CorvaViewClient::~CorvaViewClient()
{
    if (m_state.view) {
        // No callback during the library's own shutdown: the client is going away.
        m_state.view->SetEventSink(nullptr);
        m_state.view->Stop();
        m_library.destroy(m_state.view);
        m_state.view = nullptr;
    }
    resetCallState();
    m_state.bridge = nullptr;
    m_bridge.reset();
    // A client built directly, not by instance(), must leave the process-wide pointer alone.
    if (g_instance == this)
        g_instance = nullptr;
}

long CorvaViewClient::bindLibrary()
{
    resetCallState();
    ICorvaViewEvents *sink = m_bridge.get();
    const long hr = m_library.create ? m_library.create(m_state.parentWidget, m_state.view, sink) : KR_E_FAIL;
    if (KR_SUCCEEDED(hr) && m_state.view) {
        if (m_presenter) {
            m_presenter->setClient(this);
            connect(m_presenter, &CorvaPresenter::SignalCorvaPresenterInstallerCompleted, this,
                    &CorvaViewClient::SlotCorvaPresenterInstallerCompleted, Qt::QueuedConnection);
        }
        connect(this, &CorvaViewClient::SignalCVReady, this, &CorvaViewClient::SlotCVReady, Qt::QueuedConnection);
        // The sink is set before Start() so that events raised while starting reach the bridge.
        m_state.view->SetEventSink(sink);
        m_state.view->Start();
        KrProxyList::connectListener(this);
        emit SignalCVReady();
    }
    // The viewer arrived during the view's start (EventViewerInit); null when none did.
    emit SignalViewerInit(qobject_cast<QWidget *>(m_viewerWidget));
    return hr;
}

int CorvaViewClient::destroyView()
{
    // Answers 1 when there was no view and 0 when one was destroyed; the call state is reset in
    // both cases. Unlike the destructor, this stops the view with the sink still attached, because
    // the client lives on and can take what the library reports while stopping.
    if (!m_state.view) {
        resetCallState();
        return 1;
    }
    m_state.view->Stop();
    m_state.view->SetEventSink(nullptr);
    m_library.destroy(m_state.view);
    m_state.view = nullptr;
    resetCallState();
    return 0;
}

long CorvaViewClient::resetCallState() { return m_call->resetCallState(); }

long CorvaViewClient::SlotCorvaPresenterInstallerCompleted(bool success)
{
    // Read before the reset below, so the answer cannot depend on what the reset clears.
    const bool requested = m_presentation->driverInstallRequested();
    // An installation that ran starts the call state afresh; that happens here, on the GUI thread.
    if (success)
        resetCallState();
    if (requested && success)
        return m_presentation->SlotStartPresentation(true);
    return KR_E_FAIL;
}

#include "moc_corvaviewclient.cpp"
