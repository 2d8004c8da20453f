#include "mainwindow/mainwindowparts.h"

#include "app/core/pref.h"
#include "mainwindow/hosts/hosts.h"
#include "mainwindow/meeting/meetingsession.h"
#include "mainwindow/scene/mainscene.h"
#include "mainwindow/tq4.h"
#include "mainwindow/wiring/wiring.h"
#include "preferences/setup.h"
#include "preferences/updater/krupdater.h"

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
    m_scene = std::make_unique<MainScene>(m_window.data());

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
    // The scene becomes the window's content before the window first shows.
    m_scene->load();
    m_window->Initialize(message, arguments, restarted);
    KrUpdater::setHost(m_updaterHost.get());
    KrUpdater::instance()->initialize();
    KrUpdater::instance()->createCheckTimer();
}

MainWindowParts::~MainWindowParts()
{
    if (m_updaterHost) {
        KrUpdater::deleteInstance();
        KrUpdater::setHost(nullptr);
    }
    delete m_setup.data();
    m_scene.reset();
    delete m_window.data();
    // The preference registrations belong to the preferences dialog, which has left.
    if (m_setupWindow)
        Pref::clearAll();
    m_updaterHost.reset();
    m_setupWindow.reset();
    m_session.reset();
}
