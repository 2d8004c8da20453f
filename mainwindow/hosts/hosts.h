#pragma once
// The hub's adaptors: each seam a lower library defines is answered by one adaptor (or by the
// window itself), forwarding to the meeting state (meeting/) or to a subsystem object it was
// handed by constructor; one adaptor often answers several seams of the same consumer, and the few
// that keep state of their own are named in mainwindow/README.md. A lower library never includes
// mainwindow/; it declares what it needs (I<Consumer>Host, pure virtual) and one of these answers
// it (RULES.md at the root).
//
// Seam (defined by)                       Adaptor                  Owner
// ---------------------------------------- ------------------------ ------------------------------
// KrUpdaterHost (preferences/updater)      MainWindowUpdaterHost    MainWindowParts
// ISetupMainWindow (preferences)           tq4 (the window itself)  MainWindowParts
// ISystemTrayHost (app/desktop)            tq4 (the window itself)  MainWindowParts
// ISetupSharing (preferences)              SetupSharingLink         MainWindowParts (with the
//                                                                   sharing client)
// ISetupPhone (preferences)                SetupPhoneLink           MainWindowParts (over the
//                                                                   telephony controller)
// CAnnotationEngine (sharingclient/annot.) tq4 (the window itself)  MainWindowParts
// ILoginHost, ILoginAccountHost            LoginWindowHost          MainWindowParts; its offline
//   (panels/login)                                                  prompt and logout go to the
//                                                                   account's part; the support
//                                                                   dialog and the audio tuning
//                                                                   wizard are the window's; the
//                                                                   account and the sessions are
//                                                                   the scene's facades, given
//                                                                   once the scene is set up
// XpsHost (service)                        ClientXpsHost            tq4/main.cpp: the web-service
//                                                                   client outlives the window
// ITqAppHost (app/startup, tqApp)          tq4 (the window itself)  MainWindowParts
// IMeetingCallHost (mainwindow/controllers)  MeetingCallWindowHost    MainWindowParts
//   and its service's and parts' seams
//   (IMeetingCallServiceHost, IMeetingCallPartsHost)
// IChatCommandHost, IChatSupportHost,     ChatCommandWindowHost    MainWindowParts; the PIN box,
//   IChatReactionHost, ILocalCommandHost                           the support partner and the
//   (mainwindow/controllers), IChatDockHost                            local mute are answered by the
//   (panels/chat)                                                  rights and moderation
//                                                                  controllers given by setRights
// IMeetingPhone (mainwindow/controllers)     TqPhoneMeetingPhone      MainWindowParts
// ICallStateHost (mainwindow/controllers)    CallStateWindowHost      MainWindowParts
//   and its meeting's and services' seams
//   (ICallStateMeetingHost, ICallStateServicesHost)
// IAccountHost (mainwindow/controllers)      AccountWindowHost        MainWindowParts
//   and its sign-in's and calls' seams
//   (IAccountSignInHost, IAccountCallHost)
// IPhoneVoice (mainwindow/controllers)       TqPhoneVoice             MainWindowParts
// IPhoneWindowHost (mainwindow/controllers)  PhoneWindowHost          MainWindowParts (owns the
//   and its settings' seam (IPhoneSetupHost)                        transfer dialog)
// IPhoneFormHost (mainwindow/controllers)    PhoneFormHost            MainWindowParts (the form's
//                                                                   controls handed over when
//                                                                   the form is wired)
// IInComingCallHost (telephony/ui)         InComingCallHost         MainWindowParts
// IPhoneDockHost (telephony/ui)            PhoneController (meeting) MainWindowParts
// IVoipTunerHost (telephony/ui)            VoipTunerWindowHost      MainWindowParts (with the
//                                                                   audio tuning wizard; its
//                                                                   controller TqphoneTunerPhone)
// CorvaViewClientHost (sharingclient),     CorvaViewClientWindowHost MainWindowParts, given to the
//   telephony and window-manager sections                            sharing client at its creation
// IWhiteboardRelayClient                   WhiteboardRelayClient    MainWindowParts (with the
//   (mainwindow/controllers)                                            sharing client)
// KR::KrSharingLink (qmlui/data)           SceneSharingLink         MainWindowParts (with the
//   and its recorder terminal's seam                                sharing client), given to
//   (KR::KrRecorderTerminalLink)                                    MainSceneHost
// KR::KrAccountSetupLink (qmlui/data)      SceneAccountSetupLink    MainWindowParts, given to
//                                                                   MainSceneHost
// KR::KrWhiteboardLink (qmlui/data)        SceneWhiteboardLink      MainWindowParts (with the
//                                                                   whiteboard window), given to
//                                                                   MainSceneHost::setWhiteboardWindow
// KR::KrViewerLink (qmlui/data)            SceneViewerLink          MainSceneHost (the viewer from
//                                                                   setSharedScreenViewer)
// IKrPageBridgeHost (qmlui/web)           PageBridgeHost           MainWindowParts (installed as
//                                                                   every page bridge's host)
// IRightsHost (mainwindow/controllers)        RightsWindowHost         MainWindowParts (with the
//   and the seams of its sharing client's                           sharing client)
//   state and requests, web service and
//   phone (IRightsSharingStateHost,
//   IRightsSharingHost, IRightsServiceHost,
//   IRightsPhoneHost)
// IParticipantDockHost, IParticipantMenuHost ParticipantDockHost    MainWindowParts, given to the
//   (panels/participants)                                           participant dock and its view
// IMeetingRosterHost (meeting)            ParticipantDockHost      MainWindowParts, given to its
//                                                                   MeetingRoster with the dock
// CorvaViewClientHost (sharingclient):     SharingClientWindowHost  MainWindowParts; the rest
//   participant list, options panels                                (preferences, updates, the
//                                                                   Shift key) keeps the defaults
// IDiagnosticsHost (mainwindow/controllers)  DiagnosticsWindowHost    MainWindowParts
//   and its tools' and help's seams
//   (IDiagnosticsToolsHost, IDiagnosticsHelpHost)
// IDialogInfoHost (widgets: the call-     DiagnosticsWindowHost    MainWindowParts (the dialog is
//   information dialog)                                             made on first use)
// SharedWhiteBoard (whiteboard): the window KR::WhiteBoardWindow, owned by MainWindowParts (made
//   after the login window's first paint or at first use, mainwindowpartswhiteboard.cpp), bound to
//   WhiteboardRelay by WhiteBoardWindow::setClient; its pieces go to the scene's widget registry by
//   name
// KrStateHooks, KrStartupServices          start-up bags, filled    tq4/main.cpp
//   (app/startup)                          in tq4/main.cpp
// KR::IKrSceneHost, KR::IKrSceneCallHost,  MainSceneHost (scene/)   MainScene, installed in the
//   KR::IKrSceneAudioHost,                                          program's KR::KrScene
//   KR::IKrSceneAccountHost,
//   KR::IKrSceneSharingHost (qmlui/data; the window and its scene, calls, audio, the account and
//   login, sharing and the meeting's tools): the scene's own parts, dialling (the dial
//   controller), the docks, the meeting state, the login window and the sharing client
//   (SceneSharingLink) and the preferences dialog's account page (SceneAccountSetupLink), the
//   whiteboard window (SceneWhiteboardLink) and the sharing library's viewer (SceneViewerLink);
//   the recorder, session table, presenting, logout, tool tips, splash screen and audio tuner come
//   from the adaptor given to MainSceneHost::setOthers
// KR::KrSessionTableLink (qmlui/data;     SessionsWindowHost       MainWindowParts, given to
//   signals only)                          relays the session table MainSceneHost
// KR::ITroubleShootingHost (qmlui/web)     TroubleShootingHost      MainWindowParts: the
//   troubleshooting page's consent, capture (through DiagnosticsController to the About dialog),
//   update and information
// KR::KrFeedbackLink (qmlui/data)          ScenePageLink            MainWindowParts: the session
//   facade's feedback addresses, chat save and print and the room page's online mode
//
// Some of the scene's seams are answered outside the hub: its web-service link (KR::KrServiceLink)
// by KR::KrXpsLink (qmlui/data, over the web-service client and the skin the scene's host hands
// it), its audio control (KrAudioControl) by KrPhoneAudioControl (qmlui/scene, over the phone the
// scene's host hands it), the recordings' KR::KrRecorderLink by the recorder dialog itself
// (sessions/, handed to the scene by the hub), the pages' KR::KrLearningPlatformLink and
// KR::KrTroubleShootingLink by BrevlowApi and TroubleShootingApi (qmlui/web).

#include "mainwindow/hosts/accountwindowhost.h"
#include "mainwindow/hosts/callstatewindowhost.h"
#include "mainwindow/hosts/chatcommandwindowhost.h"
#include "mainwindow/hosts/clientxpshost.h"
#include "mainwindow/hosts/diagnosticswindowhost.h"
#include "mainwindow/hosts/corvaviewclientwindowhost.h"
#include "mainwindow/hosts/incomingcallhost.h"
#include "mainwindow/hosts/phoneformhost.h"
#include "mainwindow/hosts/phonewindowhost.h"
#include "mainwindow/hosts/loginwindowhost.h"
#include "mainwindow/hosts/mainwindowupdaterhost.h"
#include "mainwindow/hosts/participantdockhost.h"
#include "mainwindow/hosts/rightswindowhost.h"
#include "mainwindow/hosts/sharingclientwindowhost.h"
#include "mainwindow/hosts/meetingcallwindowhost.h"
#include "mainwindow/hosts/pagebridgehost.h"
#include "mainwindow/hosts/sceneaccountsetuplink.h"
#include "mainwindow/hosts/scenesharinglink.h"
#include "mainwindow/hosts/setupphonelink.h"
#include "mainwindow/hosts/setupsharinglink.h"
#include "mainwindow/hosts/tqphonemeetingphone.h"
#include "mainwindow/hosts/scenepagelink.h"
#include "mainwindow/hosts/troubleshootinghost.h"
#include "mainwindow/hosts/tqphonevoice.h"
#include "mainwindow/hosts/voiptunerwindowhost.h"
#include "mainwindow/hosts/whiteboardrelayclient.h"
