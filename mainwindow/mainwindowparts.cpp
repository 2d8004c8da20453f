#include "mainwindow/mainwindowparts.h"

#include "app/core/pref.h"
#include "mainwindow/hosts/hosts.h"
#include "mainwindow/meeting/datacallcontroller.h"
#include "mainwindow/meeting/dialcontroller.h"
#include "mainwindow/meeting/meetingsession.h"
#include "mainwindow/tq4.h"
#include "mainwindow/wiring/wiring.h"
#include "preferences/setup.h"
#include "preferences/updater/krupdater.h"
#include "panels/participants/participantlistdockwidget.h"
#include "sharingclient/corvaviewclient.h"

KrResult<std::unique_ptr<MainWindowParts>> MainWindowParts::build(const MainWindowNeighbours &neighbours)
{
    if (tq4::existing())
        return KrError(KrError::Failed, QStringLiteral("a main window exists already"));
    std::unique_ptr<MainWindowParts> parts(new MainWindowParts(neighbours));
    const KrResult<void> built = parts->buildParts();
    if (!built)
        return KrError(KrError::Code(built.code()), built.errorText());
    return parts;
}

MainWindowParts::MainWindowParts(const MainWindowNeighbours &neighbours) : m_neighbours(neighbours) {}

KrResult<void> MainWindowParts::buildParts()
{
    m_session = std::make_unique<MeetingSession>();
    m_window = tq4::FactoryCreate(m_neighbours.application);
    if (!m_window)
        return KrError(KrError::Failed, QStringLiteral("the main window could not be created"));
    // The preferences dialog registers every preference with its default; it asks for proxy
    // credentials on a 407.
    m_setupWindow = std::make_unique<SetupUpdaterWindow>();
    m_setup = new Setup(m_window);
    m_setup->setMainWindow(m_setupWindow.get());
    m_setup->initializeDialog();
    m_setup->loadAccountProfiles();
    m_updaterHost = std::make_unique<MainWindowUpdaterHost>(*m_window);
    m_callHost = std::make_unique<MeetingCallWindowHost>(m_window, m_setup);
    m_phone = std::make_unique<TqPhoneMeetingPhone>(m_setup);
    m_dial = std::make_unique<DialController>(*m_callHost, *m_session, nullptr, m_phone.get());
    m_dataCalls = std::make_unique<DataCallController>(*m_callHost, *m_session, *m_dial, nullptr, m_phone.get(), nullptr);
    m_window->setDialController(m_dial.get());
    HubWiring::meetingWindow(*this);

    HubWiring::proxyList(*this);
    HubWiring::stateStore(*this);
    return {};
}

tq4 &MainWindowParts::window() const { return *m_window; }

Setup &MainWindowParts::setup() const { return *m_setup; }

void MainWindowParts::initialize(const QString &message, const QStringList &arguments, bool restarted)
{
    // Before the window's initialisation: it may ask the user (a modal box), and a second start's
    // message arriving meanwhile must find the window listening.
    HubWiring::application(*this);
    m_window->Initialize(message, arguments, restarted);
    // The sharing client and the participant dock exist once the window is initialised; the
    // argument the client was started with is dialled then (its option letters were settled at
    // start-up, before the window).
    attachMeeting(CorvaViewClient::existing(), m_window->findChild<ParticipantListDockWidget *>());
    m_dial->SlotCommandLineDial(message);
    KrUpdater::setHost(m_updaterHost.get());
    KrUpdater::instance()->initialize();
    KrUpdater::instance()->createCheckTimer();
    m_callHost->setUpdaterStarted(true);
}

void MainWindowParts::attachMeeting(CorvaViewClient *client, ParticipantListDockWidget *participants)
{
    if (m_meetingWired || !client)
        return;
    m_dataCalls->setParticipantDock(participants);
    m_dial->setClient(client);
    m_dataCalls->setClient(client);
    HubWiring::meeting(m_dial.get(), m_dataCalls.get(), client, participants);
    m_meetingWired = true;
}

MainWindowParts::~MainWindowParts()
{
    // The meeting's controllers talk to the window and the preferences dialog: they go first.
    m_dataCalls.reset();
    m_dial.reset();
    m_phone.reset();
    m_callHost.reset();
    if (m_updaterHost) {
        KrUpdater::deleteInstance();
        KrUpdater::setHost(nullptr);
    }
    delete m_setup.data();
    delete m_window.data();
    // The preference registrations belong to the preferences dialog, which has left.
    if (m_setupWindow)
        Pref::clearAll();
    m_updaterHost.reset();
    m_setupWindow.reset();
    m_session.reset();
}
