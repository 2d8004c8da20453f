/*
 * Serves the scene's page with chat actions, feedback addresses and the online state. The room
 * page is looked up through the scene for each use, so a scene created or replaced later is picked
 * up.
 */
#include "mainwindow/hosts/scenepagelink.h"

#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/scene/mainscene.h"
#include "mainwindow/tq4.h"
#include "panels/chat/chatdockwidget.h"
#include "qmlui/scene/krproxyitem.h"
#include "qmlui/web/brevlowapi.h"
#include "qmlui/web/krnetworkmanager.h"
#include "qmlui/web/krwebview.h"

ScenePageLink::ScenePageLink(tq4 &window, std::function<MainScene *()> scene, DataCallController &dataCalls)
    : m_window(&window), m_scene(std::move(scene)), m_dataCalls(dataCalls)
{
    // The file bridge answers the page's online question from the room page's cache mode.
    KR::BrevlowApi::defaultHooks().isOffline = [this] {
        KR::KrWebView *view = roomPage();
        // With no page or no network manager the answer is false, which means online.
        return view && view->networkManager() && view->networkManager()->isOffline();
    };
}

ScenePageLink::~ScenePageLink()
{
    // The hooks are shared and outlive this object, while the installed lambda captures this; it
    // is replaced so that later questions do not reach a destroyed link.
    KR::BrevlowApi::defaultHooks().isOffline = [] { return false; };
}

KR::KrWebView *ScenePageLink::roomPage() const
{
    MainScene *scene = m_scene ? m_scene() : nullptr;
    // The cast gives null if the scene's view is of another type, so callers have to test the
    // result.
    return scene ? qobject_cast<KR::KrWebView *>(scene->webView()) : nullptr;
}

QString ScenePageLink::feedbackUrl() const { return m_dataCalls.feedbackUrl(); }

QString ScenePageLink::surveyUrl() const { return m_dataCalls.surveyUrl(); }

void ScenePageLink::saveChat()
{
    if (m_window && m_window->form().dockChat)
        m_window->form().dockChat->saveChat();
}

void ScenePageLink::printChat()
{
    if (m_window && m_window->form().dockChat)
        m_window->form().dockChat->printChat();
}

void ScenePageLink::openInOnlineMode() { roomPageOnline(); }

void ScenePageLink::roomPageOnline()
{
    if (KR::KrWebView *view = roomPage())
        view->SlotOnlineMode();
}
