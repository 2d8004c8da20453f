#include "mainwindow/wiring/wiring.h"

#include "mainwindow/mainwindowparts.h"
#include "mainwindow/hosts/chatcommandwindowhost.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "mainwindow/scene/mainscene.h"
#include "mainwindow/scene/mainscenehost.h"
#include "app/core/pref.h"
#include "mainwindow/tq4.h"
#include "mainwindow/controllers/moderationcontroller.h"
#include "mainwindow/controllers/rightscontroller.h"
#include "panels/login/login.h"
#include "qmlui/data/krscene.h"
#include "qmlui/scene/krscenenames.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "service/xps.h"
#include "sharingclient/corvaviewclient.h"

void HubWiring::scene(MainWindowParts &parts)
{
    // Closing the login window stores its place and takes the window online.
    check(parts, QObject::connect(&parts.login(), &KR::Login::SignalClosed, &parts.scene(),
                                  &MainScene::loginWindowClosed, Qt::UniqueConnection),
          "KR::Login::SignalClosed");
    // The window's (and the dial controller's, on its behalf) request to repaint the scene.
    check(parts, QObject::connect(&parts.window(), &tq4::SignalQmlViewUpdate, &parts.scene(), &MainScene::updateView,
                                  Qt::UniqueConnection), "tq4::SignalQmlViewUpdate");
    check(parts, QObject::connect(&parts.dial(), &DialController::SignalQmlViewUpdate, &parts.scene(),
                                  &MainScene::updateView, Qt::UniqueConnection), "DialController::SignalQmlViewUpdate");
    // The window's announcement that the scene's items, facades and list models wait for: the
    // scene is set up (the window says so once its items exist). It reaches the scene once. The
    // call's changes they follow on the meeting session itself (the scene host's session()).
    KR::KrScene *hub = KR::KrScene::instance();
    check(parts, QObject::connect(&parts.window(), &tq4::SignalQmlViewFinishedLoaded, hub,
                                  &KR::KrScene::SignalQmlViewFinishedLoaded, Qt::UniqueConnection),
          "tq4::SignalQmlViewFinishedLoaded");
    // The service's list of servers names the portal that the scene's room pages wait for (the
    // service outlives these parts: the relay goes with their scene part).
    if (Xps *service = parts.neighbours().service)
        check(parts, QObject::connect(service, &Xps::SignalXpsGetClosestServers, &parts.scene(),
                                      [hub] { emit hub->SignalPortalKnown(); }),
              "Xps::SignalXpsGetClosestServers");
    // The local microphone and raised hand as the moderation rules leave them (a moderator's
    // unmute, an accepted hand, a mute from the service) reach the scene's session facade, whose
    // microphone and raise-hand buttons show them.
    ModerationController *moderation = &parts.moderation();
    check(parts, QObject::connect(moderation, &ModerationController::SignalLocalMuted, hub, &KR::KrScene::SignalLocalMuted,
                                  Qt::UniqueConnection),
          "ModerationController::SignalLocalMuted");
    check(parts, QObject::connect(moderation, &ModerationController::SignalLocalParticipantHandRaised, hub,
                                  &KR::KrScene::SignalLocalParticipantHandRaised, Qt::UniqueConnection),
          "ModerationController::SignalLocalParticipantHandRaised");
    // An accepted hand is news for the scene only: its buttons show the accepted state, nothing
    // is sent (the moderator's grant already reached the data server).
    check(parts, QObject::connect(moderation, &ModerationController::SignalLocalParticipantHandGranted, hub,
                                  &KR::KrScene::SignalLocalParticipantHandGranted, Qt::UniqueConnection),
          "ModerationController::SignalLocalParticipantHandGranted");
    // What else the scene's facades and elements follow: the window minimized, the account read
    // before its validation, a failed join, the remote-control and presentation answers, a
    // playback terminal coming or going.
    tq4 *window = &parts.window();
    check(parts, QObject::connect(window, &tq4::SignalIsMinimized, hub, &KR::KrScene::SignalIsMinimized,
                                  Qt::UniqueConnection),
          "tq4::SignalIsMinimized");
    check(parts, QObject::connect(window, &tq4::SignalAccountInfoBeforeValidation, hub,
                                  &KR::KrScene::SignalAccountInfoBeforeValidation, Qt::UniqueConnection),
          "tq4::SignalAccountInfoBeforeValidation");
    check(parts, QObject::connect(&parts.dataCalls(), &DataCallController::SignalConnectFail, hub,
                                  [hub](ETq4Result code, const QString &message) {
                                      emit hub->SignalConnectFail(int(code), message);
                                  }),
          "DataCallController::SignalConnectFail");
    RightsController *rights = &parts.rights();
    check(parts, QObject::connect(rights, &RightsController::SignalControlAccepted, hub,
                                  &KR::KrScene::SignalControlAccepted, Qt::UniqueConnection),
          "RightsController::SignalControlAccepted");
    check(parts, QObject::connect(rights, &RightsController::SignalControlGranted, hub,
                                  &KR::KrScene::SignalControlGranted, Qt::UniqueConnection),
          "RightsController::SignalControlGranted");
    check(parts, QObject::connect(rights, &RightsController::SignalRequestedPresentation, hub,
                                  &KR::KrScene::SignalRequestedPresentation, Qt::UniqueConnection),
          "RightsController::SignalRequestedPresentation");
    check(parts, QObject::connect(&parts.chatHost(), &ChatCommandWindowHost::SignalControlRejected, hub,
                                  &KR::KrScene::SignalControlRejected, Qt::UniqueConnection),
          "ChatCommandWindowHost::SignalControlRejected");
    check(parts, QObject::connect(&parts.dataCalls(), &DataCallController::SignalPlaybackStarted, hub,
                                  &KR::KrScene::SignalPlaybackStarted, Qt::UniqueConnection),
          "DataCallController::SignalPlaybackStarted");
    check(parts, QObject::connect(rights, &RightsController::SignalPlaybackStarted, hub,
                                  &KR::KrScene::SignalPlaybackStarted, Qt::UniqueConnection),
          "RightsController::SignalPlaybackStarted");
}

void HubWiring::sceneViewer(MainScene &scene, CorvaViewClient *client)
{
    if (!client)
        return;
    // After sceneRequests' loan to the registry, so that the shared-screen item finds the viewer
    // when the new viewer announces the scene again. The connection goes with either side.
    MainScene *target = &scene;
    const auto take = [target, client](QWidget *viewer) {
        if (target->sceneHost().setSharedScreenViewer(viewer))
            client->SetScaled(Pref::getBool(QStringLiteral("pref_scale")));
    };
    take(qobject_cast<QWidget *>(client->viewerWidget()));
    QObject::connect(client, &CorvaViewClient::SignalViewerInit, target, take);
}

void HubWiring::sceneRequests(CorvaViewClient *client, RightsController *rights, ModerationController *moderation)
{
    if (!client)
        return;
    // The viewer belongs to the sharing library: the registry only lends it to the scene's item.
    const auto lend = [](QWidget *viewer) {
        if (viewer)
            KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(KrSceneNames::widget(KrSceneWidget::SharedScreen), viewer);
    };
    // The shared screen sets its scale as it takes the viewer: the client hears that first one too.
    KR::KrScene *scene = KR::KrScene::instance();
    QObject::connect(scene, &KR::KrScene::SignalSharedScreenScaled, client, [client](bool on) { client->SetScaled(on); });
    lend(qobject_cast<QWidget *>(client->viewerWidget()));
    QObject::connect(client, &CorvaViewClient::SignalViewerInit, client, lend);
    QObject::connect(scene, &KR::KrScene::SignalSharedScreenViewerSize, client,
                     [client](int width, int height) { client->SetViewerSize(width, height); });
    if (rights)
        QObject::connect(rights, &RightsController::SignalPresentationGranted, scene,
                         &KR::KrScene::SignalPresentationGranted);
    if (moderation)
        QObject::connect(scene, &KR::KrScene::SignalMuteAllRequested, moderation, [moderation](bool mute) {
            if (mute)
                moderation->SlotActionMuteAll();
            else
                moderation->SlotActionUnMuteAll();
        });
}
