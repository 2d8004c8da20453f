#pragma once
// tq4: the client's main window: its form, actions, menus and window states, and what start-up,
// the log, the tray, the preferences and the annotation tool call. The meeting's state and logic
// live in meeting/, the adaptors for other libraries in hosts/, the connects in wiring/;
// MainWindowParts builds and owns the window's objects.
//
// Life: constructed (state-store thread running, log window and Qt message handler installed) →
// Initialize (fonts, form, preferences and updater, texts, scene, login window) → InitializeLater
// (10 ms after: gains, the start argument acted on) → destroyed in the reverse order. Each step is
// reported to the trace seam so that tests can check the order.
//
// Threads: GUI thread only.

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QTime>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtCore/QVariantMap>
#include <QtWidgets/QMainWindow>

#include <functional>
#include <memory>

#include "app/desktop/isystemtrayhost.h"
#include "app/startup/itqapphost.h"
#include "mainwindow/tq4class.h"
#include "mainwindow/tq4popupmenus.h"
#include "mainwindow/tq4texts.h"
#include "preferences/isetupmainwindow.h"
#include "service/caccountinfo.h"
#include "service/cplannedsession.h"
#include "service/cvoiceparticipant.h"
#include "service/cvoipqueue.h"
#include "sharingclient/annotation/cannotationengine.h"

namespace Annotation {
class AnnotationToolbar;
}
namespace KR {
class WhiteBoardWindow;
enum class KrMeetingsWindow;
}
class KrPushButton;
class KrSplashScreen;
class KrSystemTray;
class KrWindowManager;
class NetMonitor;
class Presence;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class Tq4ActionButtons;
class Tq4AudioMenu;
class Tq4MeetingsMenu;
class Tq4Panels;
class Tq4PopupMenus;
class tq4;
class tqApp;
class DialController;
class MeetingSession;
class RightsController;
class DiagnosticsController;
class AccountController;
class PhoneController;
class SessionsWindowHost;

// The points of the start where the window's neighbours are connected (in the start's order;
// the presence client's comes between Neighbours and Late).
enum class Tq4WiringStage { WebService, Docks, Actions, Neighbours, Late, Presence };

// What the window's start asks of the parts around it, filled by MainWindowParts (the scene and
// login window by the part that builds them); an empty hook is skipped.
struct Tq4StartHooks
{
    // Connects the neighbours of one stage (wiring/).
    std::function<void(Tq4WiringStage stage)> wire;
    // Registers the scene's types, loads it and makes it the window's content (the form's widgets
    // are detached by then); false when the scene failed to load.
    std::function<bool(tq4 &window)> setUpScene;
    // The login window, or null.
    std::function<QWidget *()> loginWindow;
    std::function<void(bool available)> setAutoLoginAvailable;
    std::function<void()> showAutoLoginPage;
    // Makes what the scene left for after the login window's first paint (its web browsers, the
    // mini tool bar).
    std::function<void()> finishScene;
    // Deletes the scene (its views first, which give the hosted widgets back).
    std::function<void()> tearDownScene;
    // A language change: the login window and the scene's bindings take their texts again.
    std::function<void()> retranslateOthers;
    // The window's states (tq4windowstates.cpp): the scene's window manager (null before the
    // scene); whether the account is validated; whether the open workbooks may close (false:
    // the user cancelled); whether the current meeting is the test-recording playback.
    std::function<KrWindowManager *()> windowManager;
    std::function<bool()> accountValidated;
    std::function<bool()> closeAllWorkbooks;
    std::function<bool()> isTestPlayback;
    // The state store's events leave the window's parts (the exit sequence).
    std::function<void()> disconnectStateEvents;
    // The whiteboard window, made when it was not yet (it follows the login window's first
    // paint); the window only if it was made; and whether this installation or account has the
    // whiteboard at all.
    std::function<KR::WhiteBoardWindow *()> whiteboardWindow;
    std::function<KR::WhiteBoardWindow *()> madeWhiteboardWindow;
    std::function<bool()> whiteboardAvailable;
    // Opens the workbook file the program was started with.
    std::function<void(const QString &path)> openWorkbook;
    // The desktop annotation tool was just made: its relay and connects join it.
    std::function<void(Annotation::AnnotationToolbar *tool)> annotationToolMade;
};

class tq4 : public QMainWindow,
            public CAnnotationEngine,
            public ISystemTrayHost,
            public ITqAppHost,
            public ISetupMainWindow
{
    Q_OBJECT
    Q_INTERFACES(ISystemTrayHost)
public:
    // Creates the main window on first call; null when it cannot be created.
    static tq4 *FactoryCreate(tqApp *app);
    static tq4 *existing();
    ~tq4() override;

    // Each start and teardown step is reported here (tests); null: nothing is reported.
    static void setTrace(std::function<void(const QString &step)> trace);
    static void trace(const QString &step);

    // The start hooks; MainWindowParts fills wire, the scene's part the rest.
    Tq4StartHooks &startHooks() { return m_hooks; }
    void setTray(KrSystemTray *tray);

    // Teardown in two halves, each done once: the window's own objects (settings written, dialogs
    // and buttons deleted), then the scene and the form widgets it hosted. The destructor runs
    // whichever has not run; MainWindowParts runs the process-wide objects' teardown between them.
    void tearDownOwnObjects();
    void tearDownScene();

    // Second stage of set-up: dial message, argument list, restarted (runAsAdmin or runAsUser).
    int Initialize(const QString &message, const QStringList &arguments, bool restarted);
    void CreateWhiteboardAndAnnotation();
    // The menu bar over the top of the window, its own menus (with the whiteboard's on true).
    void PlaceMenuBar(bool withWhiteboardMenus);

    // The twelve embedded fonts; one coded error box at the first failure, later ones silent.
    // Answers how many failed.
    static int LoadEmbeddedFonts(const QStringList &paths, QWidget *errorParent);
    static QStringList embeddedFontPaths();

    // The multi-line system-information text that heads every log.
    static QString SystemInformationText(const QString &lineEnd);

    // Whether the caller may close the application (asks during a call, unless the user has just
    // chosen to exit in the close question, which says that the calls end).
    bool PromptDisconnectAndClose(bool ask = true);
    // One client event report to the web service; the JSON text is compact with sorted keys.
    void ReportClientEvent(const QVariantMap &details);
    static QByteArray ClientEventJson(const QVariantMap &details);
    int setDockPosition(int position);
    int dockPosition() const { return m_dockPosition; }
    void updateAutoLoginPage(bool dialRequested);
    bool isAutoLoginPage() const { return m_autoLoginPage; }
    bool isInitialDialRequested() const { return m_initialDialRequested; }
    void clearSessionTexts();

    int screenDpiY() const { return m_dpiY; }
    // The deferred part of the start (InitializeLater) has run.
    bool isInitializedLater() const { return m_initializedLater; }
    // Seconds without input after which the user counts as away ("pref_userIdleTime").
    int idleLimit() const { return m_idleLimit; }
    const QTimer &userIdleTimer() const { return m_userIdleTimer; }
    QTimer &userIdleTimer() { return m_userIdleTimer; }
    const QTimer &uploadTimer() const { return m_uploadTimer; }
    QTimer *showTimeTimer() const { return m_showTimeTimer; }
    NetMonitor *netMonitor() const { return m_netMonitor; }
    Presence *presence() const;
    Tq4PopupMenus &popupMenus() const { return *m_popupMenus; }
    // The recorder dialog behind the recording menu; null until it joins the hub.
    void setRecorder(Tq4PopupMenus::Recorder *recorder) { m_recorder = recorder; }
    QString autoRemoteAccessCode() const { return m_autoRemoteAC; }
    QString autoRemotePin() const { return m_autoRemotePin; }
    // The parent of an error box: the login window while it shows, else the window.
    QWidget *errorParent();

    // --- Form ---
    tq4Class &form() { return m_ui; }
    // The three docks, for the views built over them.
    ParticipantListDockWidget *participantListDock() const { return m_ui.dockParticipants; }
    HandRaiseDockWidget *handRaiseDock() const { return m_ui.dockHandRaise; }
    ChatDockWidget *chatDock() const { return m_ui.dockChat; }
    const Tq4Texts &texts() const { return m_texts; }
    Tq4ActionButtons &actionButtons() const { return *m_buttons; }
    Tq4Panels &panels() const { return *m_panels; }
    QList<QAction *> menuBarActions() const { return m_menuBarActions; }
    void RetranslateTexts();
    void UpdateLanguageMenu();
    void RetranslateAll();
    // The form's widgets that the window detached for the scene; the window deletes them.
    QList<QWidget *> detachedWidgets() const;
    // The desktop annotation tool, made when it was not yet (it follows the login window's first
    // paint); null once the window's own objects are gone. madeAnnotationTool: only if made.
    Annotation::AnnotationToolbar *annotationTool();
    Annotation::AnnotationToolbar *madeAnnotationTool() const;

    // CAnnotationEngine
    bool shareWindow(WId window, bool share) override;
    bool hideWindow(WId window, bool hide) override;
    QSettings *settings() override;

    // ITqAppHost: the call state comes from the state store.
    bool ConfirmAndDisconnect(const QString &question, bool unregister) override;
    bool isInCall() const override;
    void endCallForExit() override;

    // ISetupMainWindow
    void setValidateActionEnabled(bool on) override;
    void showAccountState(bool validated) override;
    void showOfflinePrompt(const QString &text) override;
    void emitAccountInfoClearFailSwitch() override;
    void setLoginInputsEnabled(bool on) override;
    bool isSpeakerPhoneChecked() override;
    void setSpeakerPhoneEnabled(bool on) override;
    void updateSpeakerPhoneAction() override;
    void reInitializeVoIP() override;
    QString systemInformationText() override;
    bool isUpdateRequired() override;
    void checkForUpdate() override;

    // --- tray (ISystemTrayHost) ---
    bool isMinimizedToTray() const override { return m_minimizedToTray; }
    bool IsConnectedCall() const override;
    bool isLocalModerator() const override;
    bool isLocalPresenter() const override;
    bool isPresenting() const override;
    // The planned meetings as the session list shows them: (name, access code).
    QList<QPair<QString, QString>> plannedSessions() const override;
    int lastServerErrorCode() const override;
    void CloseOrHide(bool closing) override;
    void Dial(const QString &number, bool voice, bool data, bool remember) override;
    void showNewUpdate() override;

    // --- window states (tq4windowstates.cpp) ---
    // Hides the program to the tray; the one place that does.
    void HideToTray();
    // 1 when there was nothing to restore; 0 when restored.
    int RestoreFromTray(bool force);
    void SetTrayState(bool minimize);
    void MinimizeToTray() { SetTrayState(true); }
    void HideWindow(bool force);
    // 0 restored; negative when visible and not forced.
    int RestoreWindow(bool force);
    // Hides the window while another part's modal dialog runs (true) and brings it back (false).
    int HideForModalDialog(bool hide);
    void SetMinimizedToTray(bool minimized);
    bool isHiddenToTray() const { return m_hiddenToTray; }
    bool isQuitting() const { return m_quitting; }
    bool shiftDown() const { return m_shiftDown; }
    bool ctrlDown() const { return m_ctrlDown; }
    // Tool tips shown (true) or swallowed in every window of the client, the whiteboard's tool bars
    // included (the scene's tool-tip switch, through the window manager).
    void SetToolTipsEnabled(bool on);
    bool toolTipsEnabled() const { return m_toolTipsEnabled; }
    // Closing exits at once without asking (the automatic login page).
    void setExitOnClose(bool on) { m_exitOnClose = on; }
    bool exitOnClose() const { return m_exitOnClose; }
    // Negative when the window is not visible or there is no settings store.
    int SaveGeometry();
    int RestoreGeometry();
    // Moves and resizes write the geometry once they settle (this long after the last one).
    static constexpr int GeometryWriteDelayMs = 250;
    static int DesktopRects(QRect &desktop, QRect &available, bool allScreens);
    // The quick-access address for a caller's number (encoded into the pattern's "%1"); empty
    // without a number, without "%1" or when the result is no http or https address.
    static QUrl quickAccessUrl(const QString &pattern, const QString &number);

signals:
    void SignalIsMinimized(bool minimized);
    void SignalDockWindow();
    void SignalConnectedCall(bool connected);
    void SignalMyStatusPresenter(bool presenter, bool presenting, bool third);
    void SignalAccountValidation(bool first, bool second);
    void SignalAddedAudioTuningButton();
    void SignalQmlViewUpdate();
    void SignalQmlViewFinishedLoaded();
    void SignalQmlClearWebCache();
    void SignalRestoreWindow();
    void SignalAccountInfoBeforeValidation();
    void SignalPromptForAccountInfo();
    // The account part drives the presence client through these (it emits them).
    void SignalPresenceLogin(const QString location);
    void SignalPresenceClearLogin();
    void SignalPresenceRunning(const bool running);
    void SignalPresenceCallStatus(const QString &text, const bool voice, const bool data, const bool incoming);
    void SignalPresenceAtKeyboard(const bool present);

public slots:
    void SlotBrowserDial(const QString &text);
    // The start-page window: shown normal and raised; closed (true when it was open).
    void SlotActionSplashScreen();
    bool closeSplashScreen();
    // The welcome screen, made on first use; null before the start has reached it and after teardown.
    KrSplashScreen *splashScreen();
    void SlotActionExit() override;
    void SlotRestoreWindow() override;
    // Brings the phone dock back and gives it the keyboard; with focusNumber the number field,
    // editable and its text selected. The dial controller decides whether telephony allows it.
    void showPhoneDock(bool focusNumber);
    void SlotActionJoinSession() override;
    void SlotActionDisconnect() override;
    void SlotActionDisconnectAll(bool all) override;
    void SlotActionAnnotate(bool checked) override;
    // That menu, its entries connected to their effects; the caller owns it.
    QMenu *makeAnnotateMenu();
    void SlotActionStartPresentation() override;
    void SlotActionPausePresentation() override;
    void InitializeLater();
    // The voice preferences and, while the phone is on, the voice engine (once its library is in).
    void initializeVoice();
    // Shows the window and runs InitializeLater once the first window (the login window) has
    // painted, so that neither the scene's first show nor the voice engine's start hold it back.
    void scheduleFirstShow(QWidget *firstWindow);
    // --- window states ---
    void SlotQuitApplication();
    void SlotScreenResized(int screen);
    void SlotActionDockLeft() { setDockPosition(0); }
    void SlotActionDockRight() { setDockPosition(2); }
    void SlotActionDockFloat() { setDockPosition(5); }
    void SlotActionDockFloatOnTop() { setDockPosition(4); }
    void SlotDockWindow() { setDockPosition(m_dockPosition); }
    void SlotDockPosition(const QRect &rect) { m_appBarRect = rect; }
    void SlotHotKey(int id);

    // Form: buttons, pop-up menus, the Audio menu, docks and panels.
    void SlotUpdateActionsWidget(bool rebuild = false);
    void SlotTuneGUI();
    void SlotDisconnectMenu(QPushButton *button, const QPoint &at);
    void SlotAudioMenuOpening();
    void SlotActionShowSessions();
    void SlotSessionDockFloat(bool floating);
    void SlotVideoDockFloat(bool floating);
    void SlotRecordingDockFloat(bool floating);
    void SlotActionPList();
    void SlotActionHandList();
    void SlotActionTextChat();
    void SlotSetChatShortcutsEnabled(bool on);
    void SlotMuteMenu(QPushButton *button, const QPoint &at);
    void SlotPresentationMenu(QPushButton *button, const QPoint &at);
    void SlotRecordMenu(QToolButton *button, const QPoint &at);
    // Empty slots: their rows are connected all the same, and emitting has no effect.
    void SlotActionChooseApps() {}
    void SlotActionSIP_TCP() {}
    void SlotReloadWebWhiteboard() {}
    void SlotXpsVoiceQueues(const CAccountInfo &, const CVoipQueueList &) {}
    // The voice legs of the meeting (the web service's answer to the window's request) join the
    // participant dock.
    void SlotXpsVoiceParticipants(bool ok, const CVoiceParticipantList &participants);
    void SlotSessionAccessCode(const QString &) {}
    void SlotSessionTitle(const QString &) {}
    void SlotSessionDialInNumbers(const QString &, const QString &) {}
    void SlotTryCloseWindow() {}
    void SlotCVResolving() {}
    // The presence client's reports: a login at another location asks whether to move here; the
    // voice queues go to the web-service client.
    void SlotNewLoginLocation(const QString &location);
    void SlotQueueInfo(const QString &queues);
    void SlotSetupChanged() {}
    // "Use Web Whiteboard": the scene shows the web whiteboard instead of the window's own.
    void SlotUseWebWhiteboard(bool use);
    // The welcome screen's address and page size as the service gives them (a size of 0 keeps the
    // window's own size).
    void SlotGotVHUrl(const QString &url, int width, int height);
    // The developer action: the room page loads the service's session page again.
    void SlotActionAuto_Developer();
    // Rights read by the panel toggles (set by the rights and moderation parts).
    void setPanelRights(bool participantList, bool handRaiseList, bool textChat);

    // The meeting's state answers whether a call (or the data call) is up; without it, none is.
    void setMeetingSession(MeetingSession *session);
    // --- dialling ---
    // The meeting's dial controller (MainWindowParts) answers the dialling and leaving operations;
    // without it the window keeps its own answers.
    void setDialController(DialController *dial);
    // The meeting's rights controller answers the presentation actions; without it they do nothing.
    void setRightsController(RightsController *rights);
    // The system-information text and the diagnostic slots come from here once it is set.
    void setDiagnostics(DiagnosticsController *diagnostics);
    // The account's part (MainWindowParts) answers the account, offline and presence operations.
    void setAccountController(AccountController *account);
    // --- voice ---
    // The window's phone side (MainWindowParts) answers the speakerphone and VoIP restart.
    void setPhoneController(PhoneController *phone);
    PhoneController *phoneController() const;

    // --- meetings and recordings (tq4meetings.cpp) ---
    // The meeting dialogs' part (MainWindowParts) answers these; without it they do nothing.
    void setSessions(SessionsWindowHost *sessions);
    // The host wizard (a new one closes the old), the invitation (in a call for its meeting),
    // a new planned meeting, editing one (the session dialog's result), the guest prompt and
    // the invite wizard for a meeting.
    void SlotActionHostSession();
    void SlotActionInvite();
    void SlotActionAddSession();
    long SlotEditPlannedSession(CPlannedSession &session, QWidget *parent);
    void SlotGuestPrompt();
    // Asks for a recording's playback number and joins it as a guest with the account's name and
    // e-mail; a cancelled box or an empty number joins nothing.
    void SlotActionPlay_Recording();
    // Called by name: starts the meeting's recording when it may start, stops the running one
    // when it may stop, else opens the recordings dialog (the argument is not used).
    void SlotActionRecordings(bool checked = false);
    void showInviteWizard(const QString &accessCode, const QString &text);
    // The ways into the meetings and recordings windows (the scene's room menus and the window's
    // File menu): the host wizard, the session dialog for the room chosen in the room list, the
    // invite wizard, and the planned meetings, recordings or how-to videos in the scene's library
    // panel.
    void showMeetingsWindow(KR::KrMeetingsWindow which);
    // The planned meeting of the room chosen in the room list when the account may edit it;
    // false otherwise (no room chosen, not a planned meeting, no right to edit it).
    bool chosenMeeting(CPlannedSession *out) const;
    // The web service's recorder command timed out: an error box during a call only.
    void SlotXpsRecorderCommandTimeOut();

private:
    QPointer<SessionsWindowHost> m_sessions;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit tq4(tqApp *app);
    void detachFormWidgets();
    // The exit sequence; the disconnect question is left out when the user has just answered it.
    void exitApplication(bool askDisconnect);
    // Steps of the start that stand on their own (tq4start.cpp).
    void startTimers();
    void startNetMonitor();
    void setUpPresenterModuleAction();
    void createPresence();
    void stopNetMonitor();
    static void setQtMessagesToLog(bool on);
    // The close paths' way to the tray: hidden, both flags set, every window hidden.
    void traySequence();
    KrWindowManager *windowManager() const;
    bool accountValidated() const;
    void scheduleGeometryWrite();
    void writeGeometry();
    // Hot keys Pause, Shift+Pause and Alt+Pause.
    void hotKeyPause();
    void hotKeyAnswerOrLeave();
    void hotKeyTransferOrQuickAccess();

    tqApp *m_app;
    tq4Class m_ui;
    Tq4Texts m_texts;
    std::unique_ptr<Tq4ActionButtons> m_buttons;
    Tq4StartHooks m_hooks;
    QPointer<KrSystemTray> m_tray;
    bool m_ownObjectsGone = false;
    bool m_sceneGone = false;
    bool m_initializedLater = false;
    QString m_dialText;
    QString m_autoRemoteAC;
    QString m_autoRemotePin;
    QStringList m_sessionTexts;
    int m_dockPosition = 5;
    bool m_shownOnce = false;
    bool m_promptAccountPending = false;
    bool m_docked = false;
    bool m_wasDocked = false;
    bool m_minimizedToTray = false;
    bool m_initialDialRequested = false;
    bool m_autoLoginPage = false;
    int m_micGain = -1;
    int m_speakerGain = -1;
    int m_dpiY = 0;
    std::unique_ptr<Tq4Panels> m_panels;
    Tq4AudioMenu *m_audioMenu = nullptr; // a child of the Audio menu
    Tq4MeetingsMenu *m_meetingsMenu = nullptr; // a child of the window
    QList<QAction *> m_menuBarActions;
    QList<QPointer<QWidget>> m_detached;
    QPointer<Annotation::AnnotationToolbar> m_annotation;
    QPointer<QLabel> m_statusLabel;
    bool m_menuBarPlaced = false;
    std::unique_ptr<Tq4PopupMenus> m_popupMenus;
    Tq4PopupMenus::Recorder *m_recorder = nullptr;
    // Idle detection: the timer looks every 2 s; the user is away after m_idleLimit seconds.
    QTimer m_userIdleTimer;
    QTime m_idleReference;
    int m_idleLimit = 900;
    QTimer m_statusBarTimer;
    QTimer m_uploadTimer;
    QPointer<QTimer> m_showTimeTimer; // single-shot, a child of the window
    // One reference held from the start to the teardown; its thread runs in between.
    NetMonitor *m_netMonitor = nullptr;
    QPointer<Presence> m_presence; // a child of the window
    // The account's alias and user name as stored at start.
    QString m_startAlias;
    QString m_startUsername;
    QPointer<MeetingSession> m_meeting;
    // --- dialling ---
    QPointer<DialController> m_dial;
    QPointer<KrSplashScreen> m_splash; // a child of the window, made on first use
    bool m_splashWanted = false;
    QPointer<RightsController> m_rights;
    QPointer<DiagnosticsController> m_diagnostics;
    QPointer<AccountController> m_account;
    QPointer<PhoneController> m_phoneController;
    // --- window states ---
    bool m_hiddenToTray = false;
    bool m_hiddenForModalDialog = false;
    bool m_quitting = false;
    bool m_restoredOnce = false;
    bool m_shiftDown = false;
    bool m_ctrlDown = false;
    bool m_toolTipsEnabled = true;
    std::unique_ptr<QObject> m_toolTipGate; // installed on the application while tool tips are off
    bool m_testPlaybackClosePending = false;
    bool m_exitOnClose = false;
    QRect m_appBarRect;
    // Geometry writes while the window moves are coalesced; the last one is always written.
    QTimer m_geometryTimer;
    // Closes alternate between asking and following the option, across windows.
    static bool s_alternateClose;
};
