#include "mainwindow/wiring/wiring.h"

#include "app/core/logwindow.h"

#include "mainwindow/hosts/meetingcallwindowhost.h"
#include "mainwindow/hosts/scenewhiteboardlink.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/controllers/accountcontroller.h"
#include "qmlui/data/krnotifications.h"
#include "mainwindow/controllers/diagnosticscontroller.h"
#include "meeting/meetingsession.h"
#include "mainwindow/controllers/whiteboardrelay.h"
#include "mainwindow/scene/mainscene.h"
#include "mainwindow/tq4.h"
#include "panels/chat/chatdockwidget.h"
#include "qmlui/scene/krwindowmanager.h"
#include "whiteboard/document/wbimageupload.h"
#include "qmlui/data/krscene.h"
#include "whiteboard/window/tools/screencapturewidget.h"
#include "whiteboard/window/whiteboardwindow.h"
#include "corvaview/icorvaview.h"
#include "service/xps.h"
#include "sharingclient/corvaviewclient.h"
#include "sharingclient/corvaviewpresentation.h"

// The whiteboard relay and its neighbours: whiteboard packets and the whiteboard right from the
// sharing client, storage slots and upload checks from the web-service client. The sharing
// client's bridge hands its events to this thread once, in the library's order, so they are taken
// directly, as the rights controller and the data-call controller take theirs (rightswiring.cpp,
// meetingwiring.cpp): a packet never overtakes the grant or the call state it follows.
void HubWiring::whiteboardRelay(WhiteboardRelay *relay, CorvaViewClient *client)
{
    if (!relay)
        return;
    const auto queued = Qt::QueuedConnection;
    if (client) {
        QObject::connect(client, &CorvaViewClient::SignalWhiteboardDataReceived, relay,
                         &WhiteboardRelay::SlotCVWhiteboardDataReceived);
        QObject::connect(client->presentation(), &CorvaViewPresentation::SignalMediaGranted, relay,
                         [relay](const QString &call, quint32 fourCC, bool granted) {
                             if (fourCC == KR_RIGHT_WHITEBOARD)
                                 relay->SlotWhiteboardRightChanged(call, granted);
                         });
    }
    if (Xps *xps = Xps::instance()) {
        QObject::connect(xps, &Xps::SignalXpsS3, relay, &WhiteboardRelay::SlotXpsS3, queued);
        // A picture's storage slot is asked of the web service; its answer comes back above.
        QObject::connect(relay, &WhiteboardRelay::SignalRequestImageSlot, xps,
                         [xps, relay](const QString &fileName, const QString &mimeType, int size,
                                      const QVariantMap &context, const QString &assetId) {
                             xps->requestUploadUrls(fileName, mimeType, size, relay, QVariant(context), assetId);
                         });
        QObject::connect(xps, &Xps::SignalXpsImageCheck, relay, &WhiteboardRelay::SlotXpsImageCheck, queued);
    }
}

void HubWiring::whiteboardWindow(MainWindowParts &parts, WhiteboardRelay *relay, KR::WhiteBoardWindow *window,
                                 KR::WbImageUpload *upload, MeetingSession *session)
{
    if (!relay || !window)
        return;
    using KR::WhiteBoardWindow;
    // A failed picture download and the download test ask for the log to be uploaded.
    check(parts, QObject::connect(window, &WhiteBoardWindow::SignalSendLogs, &parts.diagnostics(),
                                  &DiagnosticsController::SendLogs),
          "WhiteBoardWindow::SignalSendLogs");
    if (session) {
        // Before the window's own binding: each call state finds the local call id current, so
        // that a copy named for this participant is recognised.
        check(parts,
              QObject::connect(relay, &WhiteboardRelay::SignalWhiteboardCallState, window,
                               [window, session] { window->setLocalCallGuid(session->localCallGuid()); }),
              "whiteboard local call");
        window->setLocalCallGuid(session->localCallGuid());
    }
    // The board's text windows are windows of their own: a logout ends the edit and closes them
    // (the meeting's end does so through the call state).
    check(parts, QObject::connect(&parts.account(), &AccountController::SignalAccountCleared, window,
                                  &WhiteBoardWindow::endTextEditing),
          "whiteboard text editing at logout");
    check(parts, QObject::connect(window, &WhiteBoardWindow::SignalWb, relay, &WhiteboardRelay::SlotSetWb),
          "whiteboard open");
    check(parts,
          QObject::connect(window, &WhiteBoardWindow::SignalGrantPresentation, relay,
                           &WhiteboardRelay::SlotGrantWbPresenter),
          "whiteboard grant");
    check(parts,
          QObject::connect(window, &WhiteBoardWindow::SignalWhiteboardPresentationStarted, relay,
                           [relay](bool started) {
                               if (started)
                                   relay->SlotWbSharingJustStarted();
                           }),
          "whiteboard sharing started");
    // A moderator leaving a live meeting keeps the shared slide, unless the window presents its own.
    check(parts,
          QObject::connect(&parts.callHost(), &MeetingCallWindowHost::SignalSaveSharedSlide, window,
                           [window] {
                               const bool presenting = (window->callState() >> 16) & 0xFFu;
                               if (!presenting)
                                   window->saveSharedSlideToMarkups();
                           }),
          "whiteboard shared slide kept");
    // The scene's whiteboard views follow the current slide and workbook (the manager coalesces).
    MainScene *mainScene = &parts.scene();
    using Change = std::pair<void (WhiteBoardWindow::*)(), void (KrWindowManager::*)()>;
    for (const Change &change :
         {Change{&WhiteBoardWindow::SignalCurrentHostSlideChanged, &KrWindowManager::SlotCurrentHostWhiteBoardSlideChanged},
          Change{&WhiteBoardWindow::SignalCurrentWorkbookChanged, &KrWindowManager::SlotCurrentWorkbookChanged}})
        check(parts,
              QObject::connect(window, change.first, mainScene,
                               [mainScene, slot = change.second] {
                                   if (KrWindowManager *manager = mainScene->windowManager())
                                       (manager->*slot)();
                               }),
              "whiteboard current slide or workbook");
    // Pictures of new commands and of slides sent whole ask for storage like the upload's own.
    check(parts,
          QObject::connect(window, &WhiteBoardWindow::SignalUploadImageToS3, relay,
                           &WhiteboardRelay::SlotWhiteboardUploadImageS3),
          "whiteboard picture storage");
    // The history panel lives in the scene: the window says when it shows and which of its two
    // views it uses, and the scene's close button hides it through the window.
    if (KR::KrScene *scene = KR::KrScene::instance()) {
        check(parts,
              QObject::connect(window, &WhiteBoardWindow::SignalHistoryIsVisibleChanged, scene,
                               &KR::KrScene::SignalHistoryIsVisibleChanged),
              "whiteboard history shown");
        check(parts,
              QObject::connect(window, &WhiteBoardWindow::SignalUseCustomHistoryView, scene,
                               &KR::KrScene::SignalUseCustomHistoryView),
              "whiteboard history view");
        check(parts,
              QObject::connect(scene, &KR::KrScene::SignalHideHistoryRequested, window,
                               [window] { window->setHistoryVisibility(false); }),
              "whiteboard history hidden");
    }
    // The whiteboard's editing actions are reached only where the scene shows the whiteboard.
    window->setPasteEnabled(true);
    // The window's own changes (a mouse release it handled, a background picture loaded, a tool
    // changed) repaint the scene's view over it.
    check(parts,
          QObject::connect(window, &WhiteBoardWindow::SignalRequestQmlViewUpdate, mainScene, &MainScene::updateView),
          "whiteboard view update");
    if (upload) {
        // What the upload does (each picture, each refusal) goes into the log as the window's lines do.
        if (LogWindow *log = LogWindow::existing())
            check(parts, QObject::connect(upload, &KR::WbImageUpload::SignalLogMessage, log, &LogWindow::SlotLogMin),
                  "whiteboard upload log");
        check(parts,
              QObject::connect(upload, &KR::WbImageUpload::SignalUploadImageToS3, relay,
                               &WhiteboardRelay::SlotWhiteboardUploadImageS3),
              "whiteboard upload slot");
        check(parts,
              QObject::connect(upload, &KR::WbImageUpload::SignalImagesUploadStarted, relay,
                               &WhiteboardRelay::SlotWbImagesUploadStarted),
              "whiteboard upload started");
        check(parts,
              QObject::connect(upload, &KR::WbImageUpload::SignalImagesUploadProgress, relay,
                               &WhiteboardRelay::SlotWbImagesUploadProgress),
              "whiteboard upload progress");
        // A picture stored is checked with the web service before the participants are told
        // where to fetch it; the answer comes back through the relay (above).
        if (Xps *xps = Xps::instance())
            check(parts, QObject::connect(upload, &KR::WbImageUpload::SignalwbImageCheck, xps, &Xps::SlotwbImageCheck),
                  "whiteboard upload check");
    }
    // A screen capture hides the client's windows while the user frames the region and shows
    // them again when it is done; the viewfinder stays above what comes back. Only one of the
    // chat and the whiteboard owns the Copy key.
    tq4 *main = &parts.window();
    check(parts,
          QObject::connect(window, &WhiteBoardWindow::SignalHideParentWindows, main, [&parts] { hideClient(parts); }),
          "whiteboard capture hides the client");
    check(parts,
          QObject::connect(window, &WhiteBoardWindow::SignalShowEvent, main,
                           [&scene = parts.scene(), main, window] {
                               if (KrWindowManager *manager = scene.windowManager())
                                   manager->showAll();
                               else
                                   main->show();
                               if (QWidget *viewfinder = window->captureWidget(); viewfinder && viewfinder->isVisible())
                                   viewfinder->raise();
                           }),
          "whiteboard capture shows the client");
    check(parts,
          QObject::connect(main->form().dockChat, &ChatDockWidget::SignalEnableChatWidgetShortcut, window,
                           [window](bool chat) { window->setCopyShortcutEnabled(!chat); }),
          "whiteboard copy key");
}

void HubWiring::whiteboardScene(MainWindowParts &parts, WhiteboardRelay *relay, SceneWhiteboardLink *link,
                                KR::KrNotifications *notifications)
{
    if (!relay)
        return;
    // The whiteboard window opening or closing has the scene load its presentation again.
    if (notifications)
        check(parts,
              QObject::connect(relay, &WhiteboardRelay::SignalSceneGenericCommand, notifications,
                               &KR::KrNotifications::emitGenericCmd, Qt::UniqueConnection),
              "whiteboard scene command");
    // A guest who got the right or a slide copy loses the right: the moderator keeps the slide.
    if (link) {
        MeetingSession *session = &parts.session();
        check(parts,
              QObject::connect(relay, &WhiteboardRelay::SignalWhiteboardRightChanged, link,
                               [link, session](const QString &call, bool granted, bool moderates) {
                                   link->whiteboardRightChanged(call, granted, session->localCallGuid(), moderates);
                               }),
              "whiteboard guest copy");
    }
}

void HubWiring::whiteboardAccount(MainWindowParts &parts, WhiteboardRelay *relay)
{
    if (!relay)
        return;
    // The signed-in account's name and password answer the picture storage's authentication
    // (also for viewers, who only download); nobody signed in: two empty texts. Never logged.
    AccountController *account = &parts.account();
    check(parts,
          QObject::connect(account, &AccountController::SignalAccountValidation, relay,
                           [account, relay](bool validated) {
                               const CAccountInfo &info = account->account();
                               if (validated)
                                   relay->setAccountCredentials(info.username, info.password);
                               else
                                   relay->setAccountCredentials(QString(), QString());
                           }),
          "whiteboard credentials");
    check(parts,
          QObject::connect(account, &AccountController::SignalAccountCleared, relay,
                           [relay] { relay->setAccountCredentials(QString(), QString()); }),
          "whiteboard credentials cleared");
}
