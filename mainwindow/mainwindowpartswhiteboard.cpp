// The whiteboard window's place among the main window's parts: made after the login window's
// first paint (or when first asked for), bound to the relay, its pieces shown by the scene, and
// gone after the scene.
#include "mainwindow/mainwindowparts.h"

#include "mainwindow/clientversion.h"
#include "mainwindow/hosts/participantdockhost.h"
#include "mainwindow/hosts/scenewhiteboardlink.h"
#include "mainwindow/scene/mainscenehost.h"
#include "meeting/meetingsession.h"
#include "mainwindow/controllers/whiteboardrelay.h"
#include "mainwindow/scene/mainscene.h"
#include "mainwindow/tq4.h"
#include "mainwindow/wiring/wiring.h"
#include "qmlui/scene/krwidgethost.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "whiteboard/document/wbimageupload.h"
#include "whiteboard/window/whiteboardwindow.h"

#include <QtWidgets/QProgressDialog>

#include <limits>

KR::WhiteBoardWindow *MainWindowParts::whiteboardWindow()
{
    setUpWhiteboard();
    return m_whiteboard.get();
}

KR::WbImageUpload *MainWindowParts::whiteboardImageUpload()
{
    setUpWhiteboard();
    return m_wbUpload.get();
}

void MainWindowParts::setUpWhiteboard()
{
    // It shows in the scene and is bound to the scene's link: no scene, no window.
    if (m_whiteboard || !m_window || !m_scene || !m_wbLink)
        return;
    // A close request hides the window: it lives as long as the main window.
    m_whiteboard = std::make_unique<KR::WhiteBoardWindow>(m_window.data(), false, ClientVersion());
    m_whiteboard->setObjectName(QStringLiteral("SharedWhiteBoard"));
    m_whiteboard->setupWindow();
    m_wbUpload = std::make_unique<KR::WbImageUpload>(m_whiteboard.get());
    m_whiteboard->setImageUpload(m_wbUpload.get());

    // Modal over the main window, no cancel button; the relay alone shows and hides it.
    auto *progress = new QProgressDialog(m_window);
    progress->setWindowTitle(QObject::tr("Uploading Images"));
    progress->setLabelText(QObject::tr("Uploading Whiteboard Images, please wait..."));
    progress->setCancelButton(nullptr);
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(std::numeric_limits<int>::max());
    progress->reset();
    progress->hide();
    m_wbRelay->setProgressDialog(progress);

    m_wbRelay->setWhiteboard(m_whiteboard.get(), m_wbUpload.get(), m_whiteboard.get());
    // The local call id goes first, so the call state the window then receives finds it set.
    HubWiring::whiteboardWindow(*this, m_wbRelay.get(), m_whiteboard.get(), m_wbUpload.get(), m_session.get());
    m_whiteboard->setClient(m_wbRelay.get());

    m_whiteboard->setQmlView(m_scene->view());
    m_wbLink->setWindow(m_whiteboard.get());
    m_dockHost->setWhiteboard(m_whiteboard.get());

    KrWidgetRegistry *registry = KrWidgetRegistry::of(KR::KrScene::instance());
    for (const auto &piece : m_whiteboard->scenePieces()) {
        registry->registerWidget(piece.first, piece.second);
        m_wbPieceNames << piece.first;
    }
    tq4::trace(QStringLiteral("whiteboard window"));
}

void MainWindowParts::tearDownWhiteboard()
{
    if (m_scene)
        m_scene->sceneHost().setWhiteboardWindow(nullptr);
    if (!m_whiteboard) {
        m_wbLink.reset();
        return;
    }
    // The registry forgets the pieces before their owner deletes them (the names are the
    // window's alone).
    for (const QString &name : qAsConst(m_wbPieceNames))
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(name, nullptr);
    m_wbPieceNames.clear();
    if (m_wbRelay)
        m_wbRelay->setWhiteboard(nullptr, nullptr, nullptr);
    if (m_dockHost)
        m_dockHost->setWhiteboard(nullptr);
    m_wbLink.reset();
    m_wbUpload.reset();
    m_whiteboard.reset();
    tq4::trace(QStringLiteral("~whiteboard window"));
}
