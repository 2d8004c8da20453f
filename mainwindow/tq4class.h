#pragma once
// tq4Class: the main window's form: 64 actions, a central widget with the seven docks (phone,
// recordings, how-to videos, sessions, participants, hand raise, chat), the menu bar with its four
// menus and the status bar. setupUi builds it on the window; retranslateUi sets every text, tool
// tip and title again from the translations of the context "tq4Class".
//
// Most of these widgets are not shown in place: the window detaches them once the scene is loaded
// and the scene's proxy items host them.

#include <QtCore/QList>
#include <QtCore/QStringList>

class ChatDockWidget;
class HandRaiseDockWidget;
class KrDockWidget;
class KrLineEdit;
class KrSlider;
class KrTextBrowser;
class KrTextEdit;
class ParticipantListDockWidget;
class ParticipantListView;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QTableView;
class QVBoxLayout;
class QWidget;

class tq4Class
{
public:
    QAction *actionPreferences = nullptr;
    QAction *actionExit = nullptr;
    QAction *actionShowLogWindow = nullptr;
    QAction *actionPhone = nullptr;
    QAction *actionPList = nullptr;
    QAction *actionHandList = nullptr;
    QAction *actionTextChat = nullptr;
    QAction *actionStartPresentation = nullptr;
    QAction *actionCheckForUpdate = nullptr;
    QAction *actionRemoteControl = nullptr;
    QAction *actionVoicemail = nullptr;
    QAction *actionLock = nullptr;
    QAction *actionViewPresentation = nullptr;
    QAction *actionHandRaise = nullptr;
    QAction *actionDisconnectAll = nullptr;
    QAction *actionPausePresentation = nullptr;
    QAction *actionDockLeft = nullptr;
    QAction *actionDockRight = nullptr;
    QAction *actionDockFloat = nullptr;
    QAction *actionDockFloatOnTop = nullptr;
    QAction *actionTestQueue = nullptr;
    QAction *menuMicrophone = nullptr; // an action despite its name
    QAction *actionValidateAccount = nullptr;
    QAction *actionInvite = nullptr;
    QAction *actionAnnotate = nullptr;
    QAction *actionSystemInfo = nullptr;
    QAction *actionSupport = nullptr;
    QAction *actionSpeakerPhone = nullptr;
    QAction *actionLoadPresenterModule = nullptr;
    QAction *actionEnableSip = nullptr;
    QAction *actionEnableVoip = nullptr;
    QAction *actionAudioWizard = nullptr;
    QAction *actionCallInfo = nullptr;
    QAction *actionWhatsNew = nullptr;
    QAction *actionUploadLogs = nullptr;
    QAction *actionUploadScreenShot = nullptr;
    QAction *actionShowSending = nullptr;
    QAction *actionFiles = nullptr;
    QAction *actionScale = nullptr;
    QAction *actionShortcut = nullptr;
    QAction *actionRunAsAdmin = nullptr;
    QAction *actionLangPolish = nullptr;
    QAction *actionLangEnglish = nullptr;
    QAction *actionLangNew = nullptr;
    QAction *actionLangPortuguese = nullptr;
    QAction *actionManage_Account_Profiles = nullptr;
    QAction *actionSIP_TCP = nullptr;
    QAction *actionSplashScreen = nullptr;
    QAction *actionLangChinese = nullptr;
    QAction *actionLogout = nullptr;
    QAction *action = nullptr;
    QAction *actionLeave_Meeting = nullptr;
    QAction *actionChange_Moderators = nullptr;
    QAction *actionAuto_Support_Mode = nullptr;
    QAction *actionClear_Web_Cache = nullptr;
    QAction *actionGo_Online = nullptr;
    QAction *actionEnterLoginCredentials = nullptr;
    QAction *actionMeeting_Feedback = nullptr;
    QAction *actionUse_Web_Whiteboard = nullptr;
    QAction *actionReload_Web_Whiteboard = nullptr;
    QAction *actionLangKorean = nullptr;
    QAction *actionDeveloper_Function = nullptr;
    QAction *actionPlay_Recording = nullptr;
    QAction *actionLive_Support = nullptr;

    QWidget *centralWidget = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;

    KrDockWidget *dockPhone = nullptr;
    QWidget *dockWidgetContentsPhone = nullptr;
    QWidget *widget = nullptr;
    QLabel *lbl = nullptr;
    KrLineEdit *editNumber = nullptr;
    QPushButton *btnDisconnect = nullptr;
    QPushButton *btnDial = nullptr;
    QPushButton *btn1 = nullptr, *btn2 = nullptr, *btn3 = nullptr, *btn4 = nullptr, *btn5 = nullptr,
                *btn6 = nullptr, *btn7 = nullptr, *btn8 = nullptr, *btn9 = nullptr, *btnStar = nullptr,
                *btn0 = nullptr, *btnPound = nullptr;
    QPushButton *btnAccept = nullptr;
    QPushButton *btnMute = nullptr;
    QLabel *imageSpeaker = nullptr;
    KrSlider *sliderSpeaker = nullptr;
    KrSlider *sliderMic = nullptr;
    QLabel *imageMic = nullptr;

    KrDockWidget *dockRecordings = nullptr;
    QTableView *listRecordings = nullptr;
    KrDockWidget *dockVideos = nullptr;
    QTableView *listVideos = nullptr;
    KrDockWidget *dockSessions = nullptr;
    QTableView *listSessions = nullptr;

    ParticipantListDockWidget *dockParticipants = nullptr;
    ParticipantListView *listParticipants = nullptr;
    HandRaiseDockWidget *dockHandRaise = nullptr;
    ParticipantListView *listHandRaise = nullptr;
    QCheckBox *chkAutoAccept = nullptr;

    ChatDockWidget *dockChat = nullptr;
    QComboBox *cmbChatTo = nullptr;
    KrTextBrowser *browserChat = nullptr;
    QLabel *lblChat = nullptr;
    KrTextEdit *editChatInput = nullptr;
    QPushButton *btnScroll = nullptr;
    QPushButton *btnSendChat = nullptr;

    QMenuBar *menuBar = nullptr;
    QMenu *menuOptions = nullptr;
    QMenu *menuSelect_Language = nullptr;
    QMenu *menuProfileManage = nullptr;
    QMenu *menuSetup = nullptr;
    QMenu *menuAudio = nullptr;
    QMenu *menuHelp = nullptr;
    QStatusBar *statusBar = nullptr;
    // The key in the status bar while the data call is encrypted; hidden otherwise.
    QLabel *lblEncryption = nullptr;

    // The languages the client ships beyond the form's own entries, in menu order; each action's
    // data is its language code. Children of the language menu, not part of actions().
    QList<QAction *> moreLanguageActions;

    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);

    // The 64 actions in the form's order.
    QList<QAction *> actions() const;
    // The seven docks in the central widget's order.
    QList<KrDockWidget *> docks() const;
    // The image path of an icon file of the form (":/Images/Resources/" + file).
    static QString imagePath(const char *file);
    // Whether the client carries the translation of a language code (":/lang_<code>.qm"); English,
    // the language of the texts themselves, always.
    static bool languageShips(const QString &code);
};
