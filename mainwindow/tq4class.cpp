/*
 * Builds the main window's widget tree in code and gives it its texts. setupUi creates the
 * actions, the docks, the menus and the status bar; retranslateUi, which setupUi calls near its
 * end, fills in every caption. Both walk the same constant tables, whose rows hold pointers to
 * members of tq4Class, so one row ties a member to its object name, text and icon or position. The
 * members point at nothing usable until setupUi has run, so retranslateUi, actions() and docks()
 * depend on it. setupUi is for one call per object, because it appends to moreLanguageActions,
 * which retranslateUi matches by index with kMoreLanguages.
 */
#include "mainwindow/tq4class.h"

#include "panels/chat/chatdockwidget.h"
#include "panels/chat/krtextbrowser.h"
#include "panels/chat/krtextedit.h"
#include "panels/participants/handraisedockwidget.h"
#include "panels/participants/participantlistdockwidget.h"
#include "panels/participants/participantlistview.h"
#include "widgets/krdockwidget.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/recordeddockwidget.h"
#include "sessions/recordedtableview.h"
#include "sessions/sessiontableview.h"
#include "sessions/videodockwidget.h"
#include "telephony/ui/phonedockwidget.h"
#include "widgets/krlineedit.h"
#include "widgets/krslider.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QFile>
#include <QtGui/QPixmap>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

namespace {

// Looks up a table text at run time. The literals are marked with QT_TRANSLATE_NOOP because the
// translation tools cannot see through a variable; the context here must stay equal to the one in
// those macros, or the lookup finds nothing and the English source text comes back.
QString classText(const char *text) { return QCoreApplication::translate("tq4Class", text); }

// One action of the window. The pointer to member lets a single loop create the action and store
// it in its named field, and lets later loops reach it again through the same row. The name goes
// through QLatin1String and so has to stay plain ASCII, while the text goes through translate(),
// which reads UTF-8, as "język polski" needs.
struct ActionRow
{
    QAction *tq4Class::*member;
    const char *name;
    const char *text;
    const char *icon; // file under :/Images/Resources/, or null
};

// The actions in the form's order, with their texts and icons.
const ActionRow kActions[] = {
    {&tq4Class::actionPreferences, "actionPreferences", QT_TRANSLATE_NOOP("tq4Class", "&Preferences"), "gears.png"},
    {&tq4Class::actionExit, "actionExit", QT_TRANSLATE_NOOP("tq4Class", "E&xit"), "error.png"},
    {&tq4Class::actionShowLogWindow, "actionShowLogWindow", QT_TRANSLATE_NOOP("tq4Class", "Show &Logs"), "window_gear.png"},
    {&tq4Class::actionPhone, "actionPhone", QT_TRANSLATE_NOOP("tq4Class", "&Call"), "mobilephone1.png"},
    {&tq4Class::actionPList, "actionPList", QT_TRANSLATE_NOOP("tq4Class", "Show Participant List"), "users3.png"},
    {&tq4Class::actionHandList, "actionHandList", QT_TRANSLATE_NOOP("tq4Class", "Show Hand Raise List"), "hand_stop.png"},
    {&tq4Class::actionTextChat, "actionTextChat", QT_TRANSLATE_NOOP("tq4Class", "&Text Chat"), "message.png"},
    {&tq4Class::actionStartPresentation, "actionStartPresentation", QT_TRANSLATE_NOOP("tq4Class", "&Share"), "scroll_add.png"},
    {&tq4Class::actionCheckForUpdate, "actionCheckForUpdate", QT_TRANSLATE_NOOP("tq4Class", "Check for &New Version"), "quillmark-new-logo.png"},
    {&tq4Class::actionRemoteControl, "actionRemoteControl", QT_TRANSLATE_NOOP("tq4Class", "Remote &Control"), "remotecontrol.png"},
    {&tq4Class::actionVoicemail, "actionVoicemail", QT_TRANSLATE_NOOP("tq4Class", "Voicemail"), "mailbox_empty.png"},
    {&tq4Class::actionLock, "actionLock", QT_TRANSLATE_NOOP("tq4Class", "Click to Lock Session"), "lock_open.png"},
    {&tq4Class::actionViewPresentation, "actionViewPresentation", QT_TRANSLATE_NOOP("tq4Class", "Show Remote View"), "console_network.png"},
    {&tq4Class::actionHandRaise, "actionHandRaise", QT_TRANSLATE_NOOP("tq4Class", "Click to Raise Your Hand"), "hand_offer.png"},
    {&tq4Class::actionDisconnectAll, "actionDisconnectAll", QT_TRANSLATE_NOOP("tq4Class", "End Session"), "stop.png"},
    {&tq4Class::actionPausePresentation, "actionPausePresentation", QT_TRANSLATE_NOOP("tq4Class", "Pause Sharing"), "scroll_pause.png"},
    {&tq4Class::actionDockLeft, "actionDockLeft", QT_TRANSLATE_NOOP("tq4Class", "Dock Left"), nullptr},
    {&tq4Class::actionDockRight, "actionDockRight", QT_TRANSLATE_NOOP("tq4Class", "Dock Right"), nullptr},
    {&tq4Class::actionDockFloat, "actionDockFloat", QT_TRANSLATE_NOOP("tq4Class", "Floating Window"), nullptr},
    {&tq4Class::actionDockFloatOnTop, "actionDockFloatOnTop", QT_TRANSLATE_NOOP("tq4Class", "Floating Window On Top"), nullptr},
    {&tq4Class::actionTestQueue, "actionTestQueue", QT_TRANSLATE_NOOP("tq4Class", "Test Q"), "user1_telephone.png"},
    {&tq4Class::menuMicrophone, "menuMicrophone", QT_TRANSLATE_NOOP("tq4Class", "No Queue Memberships"), "user1_telephone_not.png"},
    {&tq4Class::actionValidateAccount, "actionValidateAccount", QT_TRANSLATE_NOOP("tq4Class", "&Login"), "document_certificate.png"},
    {&tq4Class::actionInvite, "actionInvite", QT_TRANSLATE_NOOP("tq4Class", "Invite"), "businessman_add.png"},
    {&tq4Class::actionAnnotate, "actionAnnotate", QT_TRANSLATE_NOOP("tq4Class", "Annotate"), "monitor_brush2.png"},
    {&tq4Class::actionSystemInfo, "actionSystemInfo", QT_TRANSLATE_NOOP("tq4Class", "System &Information"), "server_information.png"},
    {&tq4Class::actionSupport, "actionSupport", QT_TRANSLATE_NOOP("tq4Class", "&Support"), "support_24x24.png"},
    {&tq4Class::actionSpeakerPhone, "actionSpeakerPhone", QT_TRANSLATE_NOOP("tq4Class", "Speaker Phone"), "headset.png"},
    {&tq4Class::actionLoadPresenterModule, "actionLoadPresenterModule", QT_TRANSLATE_NOOP("tq4Class", "Load Presenter &Module"), "scroll.png"},
    {&tq4Class::actionEnableSip, "actionEnableSip", QT_TRANSLATE_NOOP("tq4Class", "&SIP"), nullptr},
    {&tq4Class::actionEnableVoip, "actionEnableVoip", QT_TRANSLATE_NOOP("tq4Class", "Enable &VoIP"), "user_headset.png"},
    {&tq4Class::actionAudioWizard, "actionAudioWizard", QT_TRANSLATE_NOOP("tq4Class", "Audio Tuning Wizard"), "headset.png"},
    {&tq4Class::actionCallInfo, "actionCallInfo", QT_TRANSLATE_NOOP("tq4Class", "Call Info"), "info.png"},
    {&tq4Class::actionWhatsNew, "actionWhatsNew", QT_TRANSLATE_NOOP("tq4Class", "What's New..."), "lightbulb_on.png"},
    {&tq4Class::actionUploadLogs, "actionUploadLogs", QT_TRANSLATE_NOOP("tq4Class", "Upload Logs to Support Team"), "window_gear_support.png"},
    {&tq4Class::actionUploadScreenShot, "actionUploadScreenShot", QT_TRANSLATE_NOOP("tq4Class", "Upload Screen Shot to Support Team"), "monitor_support.png"},
    {&tq4Class::actionShowSending, "actionShowSending", QT_TRANSLATE_NOOP("tq4Class", "What Am I Sending"), "scroll_view.png"},
    {&tq4Class::actionFiles, "actionFiles", QT_TRANSLATE_NOOP("tq4Class", "Files"), "disk_blue.png"},
    {&tq4Class::actionScale, "actionScale", QT_TRANSLATE_NOOP("tq4Class", "Viewer Scaling"), "fit_to_size.png"},
    {&tq4Class::actionShortcut, "actionShortcut", QT_TRANSLATE_NOOP("tq4Class", "Create Shortcut"), "blank.png"},
    {&tq4Class::actionRunAsAdmin, "actionRunAsAdmin", QT_TRANSLATE_NOOP("tq4Class", "Run as Administrator"), "magician.png"},
    {&tq4Class::actionLangPolish, "actionLangPolish", QT_TRANSLATE_NOOP("tq4Class", "język polski"), "flag_poland.png"},
    {&tq4Class::actionLangEnglish, "actionLangEnglish", QT_TRANSLATE_NOOP("tq4Class", "English"), "flag_usa.png"},
    {&tq4Class::actionLangNew, "actionLangNew", QT_TRANSLATE_NOOP("tq4Class", "New Translation"), "blank.png"},
    {&tq4Class::actionLangPortuguese, "actionLangPortuguese", QT_TRANSLATE_NOOP("tq4Class", "Português"), "flag_portugal.png"},
    {&tq4Class::actionManage_Account_Profiles, "actionManage_Account_Profiles", QT_TRANSLATE_NOOP("tq4Class", "Manage Account Profiles"), nullptr},
    {&tq4Class::actionSIP_TCP, "actionSIP_TCP", QT_TRANSLATE_NOOP("tq4Class", "SIP TCP Signalling"), nullptr},
    {&tq4Class::actionSplashScreen, "actionSplashScreen", QT_TRANSLATE_NOOP("tq4Class", "Splash Screen"), "monitor_support.png"},
    {&tq4Class::actionLangChinese, "actionLangChinese", QT_TRANSLATE_NOOP("tq4Class", "Chinese"), "china.jpg"},
    {&tq4Class::actionLogout, "actionLogout", QT_TRANSLATE_NOOP("tq4Class", "Logout"), nullptr},
    {&tq4Class::action, "action" /* its name in the form */, QT_TRANSLATE_NOOP("tq4Class", "sdg" /* the form's own placeholder */), nullptr},
    {&tq4Class::actionLeave_Meeting, "actionLeave_Meeting", QT_TRANSLATE_NOOP("tq4Class", "Leave Meeting"), nullptr},
    {&tq4Class::actionChange_Moderators, "actionChange_Moderators", QT_TRANSLATE_NOOP("tq4Class", "Manage Moderators"), "moderators.png"},
    {&tq4Class::actionAuto_Support_Mode, "actionAuto_Support_Mode", QT_TRANSLATE_NOOP("tq4Class", "Set Automatic Remote Support"), "remotesupport.png"},
    {&tq4Class::actionClear_Web_Cache, "actionClear_Web_Cache", QT_TRANSLATE_NOOP("tq4Class", "Clear Web Cache"), "delete2.png"},
    {&tq4Class::actionGo_Online, "actionGo_Online", QT_TRANSLATE_NOOP("tq4Class", "Go Online"), nullptr},
    {&tq4Class::actionEnterLoginCredentials, "actionEnterLoginCredentials", QT_TRANSLATE_NOOP("tq4Class", "Login..."), nullptr},
    {&tq4Class::actionMeeting_Feedback, "actionMeeting_Feedback", QT_TRANSLATE_NOOP("tq4Class", "Meeting Feedback"), "star-mod-on.png"},
    {&tq4Class::actionUse_Web_Whiteboard, "actionUse_Web_Whiteboard", QT_TRANSLATE_NOOP("tq4Class", "Use Web Whiteboard"), nullptr},
    {&tq4Class::actionReload_Web_Whiteboard, "actionReload_Web_Whiteboard", QT_TRANSLATE_NOOP("tq4Class", "Reload Web Whiteboard"), "refresh.png"},
    {&tq4Class::actionLangKorean, "actionLangKorean", QT_TRANSLATE_NOOP("tq4Class", "Korean"), "korea.png"},
    {&tq4Class::actionDeveloper_Function, "actionDeveloper_Function", QT_TRANSLATE_NOOP("tq4Class", "Developer Function"), nullptr},
    {&tq4Class::actionPlay_Recording, "actionPlay_Recording", QT_TRANSLATE_NOOP("tq4Class", "Play Recording..."), nullptr},
    {&tq4Class::actionLive_Support, "actionLive_Support", QT_TRANSLATE_NOOP("tq4Class", "Live Support"), "help_earth.png"},
};
// Stops the build when a row is added or dropped without a deliberate change of the number: a 65th
// row fails here until 64 becomes 65. It counts rows only, so two rows naming the same member
// would pass, and the member left out would not be created by setupUi.
static_assert(sizeof(kActions) / sizeof(kActions[0]) == 64, "the form has 64 actions");

// One language beyond those with an action in kActions. Row order matters: setupUi appends the
// actions to moreLanguageActions in this order, and retranslateUi takes the text for action i from
// row i.
struct LanguageRow
{
    // Serves as the action's data and as the middle part of the translation's resource name, so
    // "de" leads to ":/lang_de.qm". It is the file's code and not necessarily a standard one: "zh"
    // is Traditional Chinese here, while the other Chinese entry uses "cn" in setupUi.
    QString code;
    const char *name;
    const char *text;
    const char *flag;
};

// The languages of the language menu after the form's own five, named in their own language.
const LanguageRow kMoreLanguages[] = {
    {QStringLiteral("de"), "actionLangGerman", QT_TRANSLATE_NOOP("tq4Class", "Deutsch"), "flag_germany.png"},
    {QStringLiteral("fr"), "actionLangFrench", QT_TRANSLATE_NOOP("tq4Class", "Français"), "flag_france.png"},
    {QStringLiteral("nl"), "actionLangDutch", QT_TRANSLATE_NOOP("tq4Class", "Nederlands"), "flag_netherlands.png"},
    {QStringLiteral("af"), "actionLangAfrikaans", QT_TRANSLATE_NOOP("tq4Class", "Afrikaans"), "flag_south_africa.png"},
    {QStringLiteral("zh"), "actionLangChineseTraditional", QT_TRANSLATE_NOOP("tq4Class", "Chinese (Traditional)"),
     "flag_taiwan.png"},
};

// One key of the dial pad. The character gives the caption and, except for star and pound, the end
// of the object name as well.
struct KeyRow
{
    // Filled by setupUi and read again by retranslateUi for the caption and tool tip.
    QPushButton *tq4Class::*member;
    char key;
    const char *letters; // the tool tip's letters after the digit, or null
    // Top left corner inside the phone dock's contents. The keys are 21 pixels square on a 20
    // pixel grid, so neighbours share one pixel: key 1 covers x 10 to 30 and key 2 starts at 30,
    // which makes their one-pixel borders fall on the same line.
    int x, y;
};

// The key pad of the phone dock, row by row.
const KeyRow kKeys[] = {
    {&tq4Class::btn1, '1', nullptr, 10, 60},
    {&tq4Class::btn2, '2', QT_TRANSLATE_NOOP("tq4Class", "2 abc"), 30, 60},
    {&tq4Class::btn3, '3', QT_TRANSLATE_NOOP("tq4Class", "3 def"), 50, 60},
    {&tq4Class::btn4, '4', QT_TRANSLATE_NOOP("tq4Class", "4 ghi"), 10, 80},
    {&tq4Class::btn5, '5', QT_TRANSLATE_NOOP("tq4Class", "5 jkl"), 30, 80},
    {&tq4Class::btn6, '6', QT_TRANSLATE_NOOP("tq4Class", "6 mno"), 50, 80},
    {&tq4Class::btn7, '7', QT_TRANSLATE_NOOP("tq4Class", "7 pqrs"), 10, 100},
    {&tq4Class::btn8, '8', QT_TRANSLATE_NOOP("tq4Class", "8 tuv"), 30, 100},
    {&tq4Class::btn9, '9', QT_TRANSLATE_NOOP("tq4Class", "9 wxyz"), 50, 100},
    {&tq4Class::btnStar, '*', nullptr, 10, 120},
    {&tq4Class::btn0, '0', nullptr, 30, 120},
    {&tq4Class::btnPound, '#', nullptr, 50, 120},
};

// Every dock shares these settings; its contents sit in a child with a vertical layout.
QVBoxLayout *prepareDock(QDockWidget *dock, const char *name, QSize minimum, QSize base, bool maximum)
{
    // The object name is also what connectSlotsByName matches at the end of setupUi, so changing
    // it can silently cut a slot off from its signal.
    dock->setObjectName(QLatin1String(name));
    dock->setMinimumSize(minimum);
    dock->setBaseSize(base);
    // Without the flag the dock keeps Qt's default limit of 16777215 in both directions; the hand
    // raise and chat docks are set up that way.
    if (maximum)
        dock->setMaximumSize(524287, 524287);
    dock->setFloating(false);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                      | QDockWidget::DockWidgetFloatable);
    // Dock areas matter for docks managed by a QMainWindow. setupUi stacks these docks in the
    // central widget's column instead, where their place comes from the order of the addWidget
    // calls.
    dock->setAllowedAreas(Qt::TopDockWidgetArea);
    dock->setFocusPolicy(Qt::ClickFocus);
    // Created without a parent; setWidget below hands it to the dock, which then owns it and
    // deletes it.
    auto *contents = new QWidget;
    // For example "dockChat" gives "dockChatContents". The phone dock's contents are renamed by
    // setupUi afterwards.
    contents->setObjectName(QLatin1String(name) + QLatin1String("Contents"));
    // The layout is installed before setWidget on purpose: contents that get their layout only
    // after being handed to the dock may not show up.
    auto *layout = new QVBoxLayout(contents);
    layout->setContentsMargins(2, 2, 2, 2);
    dock->setWidget(contents);
    // The caller fills this layout and creates its widgets as children of dock->widget(), which is
    // the new contents only once this function has run. The phone dock ignores the result and
    // places its children by fixed geometry.
    return layout;
}

// Creates the table for one library dock. The object name doubles as the selector: "listSessions"
// gives a SessionTableView and any other name, so both recordings and videos, a RecordedTableView.
// Renaming the sessions list in setupUi therefore changes its class as well. The cast gives both
// branches of the conditional a common pointer type.
QTableView *libraryView(QWidget *parent, const char *name)
{
    // The planned meetings get their own table; the hub hands it to its dock.
    QTableView *view = qstrcmp(name, "listSessions") == 0 ? static_cast<QTableView *>(new SessionTableView(parent))
                                                          : new RecordedTableView(parent);
    view->setObjectName(QLatin1String(name));
    view->setMinimumSize(0, 10);
    view->setBaseSize(161, 10);
    view->setShowGrid(false);
    return view;
}

} // namespace

// Builds a resource path without checking that the file exists, so a misspelt name shows up as a
// missing picture rather than as an error. Resource names are case-sensitive.
QString tq4Class::imagePath(const char *file)
{
    return QStringLiteral(":/Images/Resources/") + QLatin1String(file);
}

// English is the language of the source texts and needs no translation file, so it counts as
// present without a lookup. Any other code is present when its .qm file is among the resources:
// "fr" asks for ":/lang_fr.qm".
bool tq4Class::languageShips(const QString &code)
{
    return code == QLatin1String("en") || QFile::exists(QStringLiteral(":/lang_%1.qm").arg(code));
}

// Returns the actions in table order as plain pointers; the window owns them. The additional
// languages are not included, since they live in moreLanguageActions and not in kActions.
QList<QAction *> tq4Class::actions() const
{
    QList<QAction *> out;
    // The ->* operator binds tighter than <<, so the member is fetched first and then appended.
    // Calling a method on the result, as retranslateUi does, needs parentheses, because -> binds
    // tighter than ->*.
    for (const ActionRow &row : kActions)
        out << this->*row.member;
    return out;
}

// Lists the docks from top to bottom, in the same order in which setupUi stacks them in the
// central column. A new dock needs an entry here as well as its place in setupUi.
QList<KrDockWidget *> tq4Class::docks() const
{
    return {dockPhone, dockRecordings, dockVideos, dockSessions, dockParticipants, dockHandRaise, dockChat};
}

// Builds everything in dependency order: actions first, because the menus take them; then the
// docks and the central widget; then the menus and status bar; then the texts; and the automatic
// signal connections last. Every widget gets a Qt parent, directly or through a layout or setter,
// so deleting the window deletes the whole tree.
void tq4Class::setupUi(QMainWindow *window)
{
    // A name the caller has already given the window is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("tq4Class"));
    window->resize(1024, 716);
    window->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    window->setMinimumSize(800, 600);
    // This is Qt's own upper limit for a widget's size, so the window can grow freely while the
    // minimum of 800 by 600 still holds.
    window->setMaximumSize(16777215, 16777215);
    window->setBaseSize(0, 0);
    window->setMouseTracking(true);
    window->setFocusPolicy(Qt::NoFocus);
    // Context menu requests stop at the window, including those its children pass up, so
    // QMainWindow's built-in popup that lists docks and tool bars does not appear.
    window->setContextMenuPolicy(Qt::PreventContextMenu);
    window->setWindowIcon(QIcon(imagePath("quillmark-new-logo.png")));
    window->setAutoFillBackground(true);
    window->setIconSize(QSize(24, 24));
    window->setToolButtonStyle(Qt::ToolButtonIconOnly);
    window->setAnimated(true);
    // This replaces the whole option set, including the animation flag that setAnimated has just
    // switched on, so AnimatedDocks has to be listed again. Options left out, such as nested
    // docks, are off.
    window->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    window->setUnifiedTitleAndToolBarOnMac(true);

    // Creates the actions without texts; retranslateUi supplies those from the same rows. The
    // window is the parent, so the menus that show an action later do not own it.
    for (const ActionRow &row : kActions) {
        auto *a = new QAction(window);
        a->setObjectName(QLatin1String(row.name));
        // A null icon has to be skipped here, because imagePath would turn it into the bare folder
        // path.
        if (row.icon)
            a->setIcon(QIcon(imagePath(row.icon)));
        // From here on the named field, for example actionExit for its row, can be used directly,
        // as the code below the loop does.
        this->*row.member = a;
    }
    for (QAction *a : {actionDockLeft, actionDockRight, actionDockFloat, actionDockFloatOnTop, actionSpeakerPhone,
                       actionEnableSip, actionEnableVoip, actionLangPolish, actionLangEnglish, actionLangNew,
                       actionLangPortuguese, actionSIP_TCP, actionAuto_Support_Mode, actionUse_Web_Whiteboard})
        a->setCheckable(true);
    // Has to come after the loop above, since only a checkable action can be checked. No slot
    // connected by name hears of this change, because those connections are made at the very end.
    actionSIP_TCP->setChecked(true);
    // The action is still added to menuSetup further down. A hidden action takes no room in a
    // menu, so making it visible later is enough to bring the entry up in its place.
    actionLoadPresenterModule->setVisible(false);
    actionMeeting_Feedback->setEnabled(true);
    actionDeveloper_Function->setVisible(true);

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    centralWidget->setMinimumSize(176, 0);
    // This column takes the seven docks as ordinary widgets; the order of the addWidget calls on
    // it is their order on screen.
    verticalLayout_3 = new QVBoxLayout(centralWidget);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(6);
    verticalLayout_3->setContentsMargins(11, 11, 11, 11);

    // Phone: a fixed layout of its own inside the dock's contents.
    dockPhone = new PhoneDockWidget(centralWidget);
    // Must run before dockPhone->widget() is read below, as it creates that widget. The returned
    // layout is left empty: the pad, sliders and buttons are placed by setGeometry and so keep
    // their positions when the dock is resized.
    prepareDock(dockPhone, "dockPhone", QSize(170, 168), QSize(170, 165), true);
    dockPhone->setAutoFillBackground(true);
    dockWidgetContentsPhone = dockPhone->widget();
    dockWidgetContentsPhone->setObjectName(QStringLiteral("dockWidgetContentsPhone"));
    widget = new QWidget(dockWidgetContentsPhone);
    widget->setObjectName(QStringLiteral("widget"));
    // Holds the number row and the call row. It ends at y 57, just above the first row of keys at
    // y 60.
    widget->setGeometry(10, 0, 166, 57);
    auto *phoneColumn = new QVBoxLayout(widget);
    phoneColumn->setContentsMargins(0, 0, 0, 0);
    // Has no parent until addLayout below puts it into phoneColumn, which then owns it. The row
    // for the call buttons works the same way.
    auto *numberRow = new QHBoxLayout;
    lbl = new QLabel(widget);
    lbl->setObjectName(QStringLiteral("lbl"));
    editNumber = new KrLineEdit(widget);
    editNumber->setObjectName(QStringLiteral("editNumber"));
    lbl->setBuddy(editNumber);
    numberRow->addWidget(lbl);
    numberRow->addWidget(editNumber);
    auto *callRow = new QHBoxLayout;
    btnDisconnect = new QPushButton(widget);
    btnDisconnect->setObjectName(QStringLiteral("btnDisconnect"));
    btnDial = new QPushButton(widget);
    btnDial->setObjectName(QStringLiteral("btnDial"));
    callRow->addWidget(btnDisconnect);
    callRow->addWidget(btnDial);
    phoneColumn->addLayout(numberRow);
    phoneColumn->addLayout(callRow);
    // The keys are children of the contents and not of the small panel above, so the coordinates
    // in kKeys count from the corner of the contents.
    for (const KeyRow &key : kKeys) {
        auto *b = new QPushButton(dockWidgetContentsPhone);
        // Star and pound are spelt out so that the object name equals the member's name and can
        // form part of a slot name: '*' gives "btnStar", '#' gives "btnPound" and '5' gives
        // "btn5".
        const QString name = key.key == '*' ? QStringLiteral("Star") : key.key == '#' ? QStringLiteral("Pound")
                                                                                       : QString(QLatin1Char(key.key));
        b->setObjectName(QStringLiteral("btn") + name);
        b->setGeometry(key.x, key.y, 21, 21);
        b->setStyleSheet(QStringLiteral("border: 1px solid gray;"));
        this->*key.member = b;
    }
    btnAccept = new QPushButton(dockWidgetContentsPhone);
    btnAccept->setObjectName(QStringLiteral("btnAccept"));
    btnAccept->setGeometry(84, 55, 81, 26);
    btnAccept->setEnabled(false);
    btnMute = new QPushButton(dockWidgetContentsPhone);
    btnMute->setObjectName(QStringLiteral("btnMute"));
    btnMute->setGeometry(84, 75, 81, 26);
    imageSpeaker = new QLabel(dockWidgetContentsPhone);
    imageSpeaker->setObjectName(QStringLiteral("imageSpeaker"));
    imageSpeaker->setGeometry(80, 105, 16, 16);
    imageSpeaker->setPixmap(QPixmap(imagePath("loudspeaker.png")));
    // Fits the picture to the label's 16 by 16 box whatever the file's own size is.
    imageSpeaker->setScaledContents(true);
    sliderSpeaker = new KrSlider(dockWidgetContentsPhone);
    sliderSpeaker->setObjectName(QStringLiteral("sliderSpeaker"));
    sliderSpeaker->setOrientation(Qt::Horizontal);
    sliderSpeaker->setGeometry(100, 105, 61, 14);
    sliderMic = new KrSlider(dockWidgetContentsPhone);
    sliderMic->setObjectName(QStringLiteral("sliderMic"));
    sliderMic->setOrientation(Qt::Horizontal);
    sliderMic->setGeometry(100, 125, 61, 14);
    imageMic = new QLabel(dockWidgetContentsPhone);
    imageMic->setObjectName(QStringLiteral("imageMic"));
    imageMic->setGeometry(80, 125, 14, 14);
    // The "off" picture goes with the caption "Unmute" that retranslateUi gives btnMute, so the
    // dock starts out showing a muted microphone.
    imageMic->setPixmap(QPixmap(imagePath("microphone2_off.png")));
    imageMic->setScaledContents(true);
    verticalLayout_3->addWidget(dockPhone);

    // The three library docks share their settings.
    struct Library
    {
        // The fields have the base type, so docks and tables of different classes can be stored
        // through one loop.
        KrDockWidget *tq4Class::*dock;
        QTableView *tq4Class::*view;
        const char *dockName;
        // More than a name: libraryView chooses the table's class by it.
        const char *viewName;
    };
    // The row order is the stacking order in the window, and docks() repeats it.
    const Library libraries[] = {
        {&tq4Class::dockRecordings, &tq4Class::listRecordings, "dockRecordings", "listRecordings"},
        {&tq4Class::dockVideos, &tq4Class::listVideos, "dockVideos", "listVideos"},
        {&tq4Class::dockSessions, &tq4Class::listSessions, "dockSessions", "listSessions"},
    };
    for (const Library &l : libraries) {
        // Each dock remembers its floating geometry under its own name (sessions, recorded, videos).
        KrDockWidget *dock = nullptr;
        // The member pointer tells which dock this row is for. Whatever is neither sessions nor
        // recordings becomes a VideoDockWidget, so a fourth row would need its own branch here.
        if (l.dock == &tq4Class::dockSessions)
            dock = new SessionListDockWidget(centralWidget, nullptr);
        else if (l.dock == &tq4Class::dockRecordings)
            dock = new RecordedDockWidget(centralWidget, nullptr);
        else
            dock = new VideoDockWidget(centralWidget, nullptr);
        // Comes before libraryView because the table is created as a child of the contents that
        // prepareDock installs.
        QVBoxLayout *layout = prepareDock(dock, l.dockName, QSize(170, 42), QSize(170, 35), true);
        QTableView *view = libraryView(dock->widget(), l.viewName);
        layout->addWidget(view);
        // These two lines are where the dock and list fields of the three libraries get their
        // values; before the loop has passed a row, its fields must not be used.
        this->*l.dock = dock;
        this->*l.view = view;
        verticalLayout_3->addWidget(dock);
    }

    dockParticipants = new ParticipantListDockWidget(centralWidget);
    QVBoxLayout *participantLayout = prepareDock(dockParticipants, "dockParticipants", QSize(170, 42), QSize(170, 35), true);
    dockParticipants->setMouseTracking(true);
    dockParticipants->setAcceptDrops(false);
    // With this policy the dock does not handle a context menu request but leaves it to its
    // parent. The list below has the same setting, so a request climbs from the list towards the
    // window, whose own policy ends it.
    dockParticipants->setContextMenuPolicy(Qt::NoContextMenu);
    listParticipants = new ParticipantListView(dockParticipants->widget());
    listParticipants->setObjectName(QStringLiteral("listParticipants"));
    listParticipants->setContextMenuPolicy(Qt::NoContextMenu);
    listParticipants->setShowGrid(false);
    // Tab leaves the table for the next widget instead of moving from cell to cell.
    listParticipants->setTabKeyNavigation(false);
    participantLayout->addWidget(listParticipants);
    verticalLayout_3->addWidget(dockParticipants);

    dockHandRaise = new HandRaiseDockWidget(centralWidget);
    // This dock and the chat dock pass false and so get no explicit maximum size.
    QVBoxLayout *handLayout = prepareDock(dockHandRaise, "dockHandRaise", QSize(170, 62), QSize(170, 50), false);
    dockHandRaise->setContextMenuPolicy(Qt::NoContextMenu);
    listHandRaise = new ParticipantListView(dockHandRaise->widget());
    listHandRaise->setObjectName(QStringLiteral("listHandRaise"));
    listHandRaise->setContextMenuPolicy(Qt::NoContextMenu);
    listHandRaise->setShowGrid(false);
    chkAutoAccept = new QCheckBox(dockHandRaise->widget());
    chkAutoAccept->setObjectName(QStringLiteral("chkAutoAccept"));
    // Ticked before any connection by name exists, so a slot connected that way is not called for
    // this starting value; code that depends on it has to read the box.
    chkAutoAccept->setChecked(true);
    handLayout->addWidget(listHandRaise);
    handLayout->addWidget(chkAutoAccept);
    verticalLayout_3->addWidget(dockHandRaise);

    dockChat = new ChatDockWidget(centralWidget);
    QVBoxLayout *chatLayout = prepareDock(dockChat, "dockChat", QSize(170, 129), QSize(170, 100), false);
    dockChat->setContextMenuPolicy(Qt::NoContextMenu);
    QWidget *chatContents = dockChat->widget();
    cmbChatTo = new QComboBox(chatContents);
    cmbChatTo->setObjectName(QStringLiteral("cmbChatTo"));
    // One font for the log and the input field, so a line looks the same while it is typed and
    // once it is shown. Where the font is not installed Qt picks a substitute.
    const QFont chatFont(QStringLiteral("Segoe UI"), 9);
    browserChat = new KrTextBrowser(chatContents);
    browserChat->setObjectName(QStringLiteral("browserChat"));
    browserChat->setFont(chatFont);
    // In a scrolling text widget the mouse is over the viewport, not the outer widget, so the
    // cursor is set there. The input field below does the same with the text cursor.
    browserChat->viewport()->setCursor(Qt::ArrowCursor);
    browserChat->setReadOnly(true);
    // The user cannot edit the log, so no undo history is kept for the text added to it.
    browserChat->setUndoRedoEnabled(false);
    browserChat->setAcceptDrops(false);
    // Keeps the browser's own context menu handling, unlike the dock around it, which passes
    // requests on.
    browserChat->setContextMenuPolicy(Qt::DefaultContextMenu);
    // The log itself takes no keyboard focus, neither by a click nor by Tab.
    browserChat->setFocusPolicy(Qt::NoFocus);
    lblChat = new QLabel(chatContents);
    lblChat->setObjectName(QStringLiteral("lblChat"));
    // Only a starting value. The label has no text yet, so its real height cannot be measured
    // here; retranslateUi raises the limit where the translated text needs more.
    lblChat->setMaximumHeight(14);
    lblChat->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *inputRow = new QHBoxLayout;
    editChatInput = new KrTextEdit(chatContents);
    editChatInput->setObjectName(QStringLiteral("editChatInput"));
    editChatInput->setFont(chatFont);
    editChatInput->viewport()->setCursor(Qt::IBeamCursor);
    editChatInput->setMinimumSize(110, 10);
    // Together with the minimum above this keeps the input between 10 and 25 pixels high, so spare
    // height in the dock goes to the log.
    editChatInput->setMaximumHeight(25);
    // Tab moves on to the next widget and does not put a tab character into the message.
    editChatInput->setTabChangesFocus(true);
    lblChat->setBuddy(editChatInput);
    auto *chatButtons = new QVBoxLayout;
    btnScroll = new QPushButton(chatContents);
    btnScroll->setObjectName(QStringLiteral("btnScroll"));
    btnScroll->setCheckable(true);
    btnSendChat = new QPushButton(chatContents);
    btnSendChat->setObjectName(QStringLiteral("btnSendChat"));
    for (auto *b : {btnScroll, btnSendChat}) {
        b->setFlat(true);
        b->setFixedSize(16, 16);
        b->setIconSize(QSize(16, 16));
        chatButtons->addWidget(b);
    }
    btnScroll->setIcon(QIcon(imagePath("navigate_down.png")));
    // The upper-case ending is part of the resource name; since the lookup is case-sensitive,
    // "go.png" would be a different file.
    btnSendChat->setIcon(QIcon(imagePath("go.PNG")));
    inputRow->addWidget(editChatInput);
    inputRow->addLayout(chatButtons);
    chatLayout->addWidget(cmbChatTo);
    chatLayout->addWidget(browserChat);
    chatLayout->addWidget(lblChat);
    chatLayout->addLayout(inputRow);
    verticalLayout_3->addWidget(dockChat);
    // Hands the finished column to the window, which takes ownership of it and of the docks
    // inside.
    window->setCentralWidget(centralWidget);

    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setGeometry(0, 0, 1024, 20);
    // The parent given to a menu only settles who deletes it. The menu becomes reachable when its
    // menuAction() is added to the bar or to another menu, further down.
    menuOptions = new QMenu(menuBar);
    menuOptions->setObjectName(QStringLiteral("menuOptions"));
    menuSelect_Language = new QMenu(menuOptions);
    menuSelect_Language->setObjectName(QStringLiteral("menuSelect_Language"));
    menuProfileManage = new QMenu(menuOptions);
    menuProfileManage->setObjectName(QStringLiteral("menuProfileManage"));
    // Disabling the menu also greys its entry in menuOptions. It gets no entries in this function,
    // so whatever fills it has to enable it too.
    menuProfileManage->setEnabled(false);
    menuSetup = new QMenu(menuBar);
    menuSetup->setObjectName(QStringLiteral("menuSetup"));
    // Gets no entries in this function; Tq4AudioMenu is the class that fills the audio menu when
    // it opens.
    menuAudio = new QMenu(menuBar);
    menuAudio->setObjectName(QStringLiteral("menuAudio"));
    menuHelp = new QMenu(menuBar);
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    for (QMenu *m : {menuOptions, menuSetup, menuHelp})
        m->setTearOffEnabled(false);
    window->setMenuBar(menuBar);
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    statusBar->setMinimumHeight(21);
    window->setStatusBar(statusBar);
    lblEncryption = new QLabel(statusBar);
    lblEncryption->setObjectName(QStringLiteral("lblEncryption"));
    // Scaled to fit a 20 pixel square, inside the bar's minimum height of 21, without distortion:
    // a picture of 40 by 20 would come out as 20 by 10.
    lblEncryption->setPixmap(QPixmap(QStringLiteral(":/Images/Resources/key_small.png"))
                                 .scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    statusBar->addPermanentWidget(lblEncryption);
    // A child that is not hidden explicitly appears together with its window, so the label is
    // hidden here until some code shows it.
    lblEncryption->hide();

    // The order of these four calls is the order on the bar, from left to right. The titles are
    // still empty and come from retranslateUi.
    menuBar->addAction(menuOptions->menuAction());
    menuBar->addAction(menuSetup->menuAction());
    menuBar->addAction(menuAudio->menuAction());
    menuBar->addAction(menuHelp->menuAction());
    menuOptions->addActions({actionDockLeft, actionDockRight, actionDockFloat, actionDockFloatOnTop});
    menuOptions->addSeparator();
    menuOptions->addAction(menuSelect_Language->menuAction());
    menuOptions->addSeparator();
    menuOptions->addAction(menuProfileManage->menuAction());
    menuOptions->addSeparator();
    menuOptions->addAction(actionPlay_Recording);
    menuOptions->addSeparator();
    menuOptions->addActions({actionLeave_Meeting, actionLogout, actionGo_Online, actionEnterLoginCredentials, actionExit});
    // These come from kActions and belong to the window. Those without a translation file are
    // added all the same and hidden below, so the order of the menu does not depend on which files
    // exist.
    menuSelect_Language->addActions(
        {actionLangEnglish, actionLangPortuguese, actionLangPolish, actionLangChinese, actionLangKorean});
    // The actions are children of the menu, which owns them, and are created with an empty text
    // that retranslateUi fills in.
    for (const LanguageRow &row : kMoreLanguages) {
        auto *action = new QAction(QIcon(imagePath(row.flag)), QString(), menuSelect_Language);
        action->setObjectName(QLatin1String(row.name));
        // Carries the language code with the action, so the visibility check below can read it
        // back without going to the table again.
        action->setData(row.code);
        action->setCheckable(true);
        menuSelect_Language->addAction(action);
        // Keep this append in table order and at one action per row; retranslateUi uses the
        // position in this list as its index into kMoreLanguages.
        moreLanguageActions << action;
    }
    // The menu offers exactly the languages whose translation the client carries.
    const std::pair<QAction *, QString> formLanguages[] = {{actionLangPortuguese, QStringLiteral("pt")},
                                                           {actionLangPolish, QStringLiteral("pl")},
                                                           {actionLangChinese, QStringLiteral("cn")},
                                                           {actionLangKorean, QStringLiteral("ko")}};
    // English is left out of the list because it needs no file, so its entry stays visible. The
    // code is the file's: actionLangChinese depends on ":/lang_cn.qm".
    for (const auto &language : formLanguages)
        language.first->setVisible(languageShips(language.second));
    // qAsConst makes the loop use the const iterators, so a list whose data is shared is not
    // copied just for being read.
    for (QAction *action : qAsConst(moreLanguageActions))
        action->setVisible(languageShips(action->data().toString()));
    menuSelect_Language->addSeparator();
    menuSelect_Language->addAction(actionLangNew);
    menuSetup->addActions({actionLoadPresenterModule, actionEnableVoip, actionAudioWizard, actionValidateAccount,
                           actionAuto_Support_Mode, actionShowLogWindow, actionClear_Web_Cache, actionPreferences,
                           actionChange_Moderators, actionUse_Web_Whiteboard, actionReload_Web_Whiteboard,
                           actionDeveloper_Function});
    menuHelp->addActions({actionWhatsNew, actionRunAsAdmin, actionShowSending, actionCheckForUpdate, actionSystemInfo,
                          actionSupport, actionLive_Support, actionSplashScreen});

    // Needs every widget, menu and action above to exist, because it goes through their pointers
    // without checking them.
    retranslateUi(window);
    // Has to stay last: it looks through the window's existing children and connects slots of the
    // window named on_<object name>_<signal>, such as on_btnDial_clicked. A child created later,
    // or one whose object name does not match, is left out.
    QMetaObject::connectSlotsByName(window);
}

// Sets texts and creates nothing, so it can run again after another translator has been installed.
// It writes the fixed starting texts, so a caption that other code has changed to reflect some
// state goes back to its table or literal value and has to be applied again after the call.
void tq4Class::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(QCoreApplication::translate("tq4Class", "TQ4"));
    // The row gives back the action that setupUi stored through it. The parentheses are needed
    // because -> would otherwise be applied to row.member first.
    for (const ActionRow &row : kActions)
        (this->*row.member)->setText(classText(row.text));
    actionValidateAccount->setToolTip(QCoreApplication::translate("tq4Class", "Login"));

    dockPhone->setWindowTitle(QCoreApplication::translate("tq4Class", "TqPhone"));
    dockPhone->setToolTip(QCoreApplication::translate("tq4Class", "Dial Number"));
    lbl->setText(QCoreApplication::translate("tq4Class", "Number"));
    editNumber->setToolTip(QCoreApplication::translate("tq4Class", "Enter Access Code or Voice Number Here"));
    btnDisconnect->setText(QCoreApplication::translate("tq4Class", "HangUp"));
    btnDial->setText(QCoreApplication::translate("tq4Class", "Dial"));
    lblEncryption->setToolTip(QCoreApplication::translate("tq4Class", "Encrypted Chat and Presentation"));
    // Pairs by position: index 1 is the action created from the second row and gets "Français".
    // The list may hold no more entries than the table has rows, or the index would run past its
    // end.
    for (int i = 0; i < moreLanguageActions.size(); ++i)
        moreLanguageActions.at(i)->setText(classText(kMoreLanguages[i].text));
    // A key without letters uses its own character as tool tip: key 1 shows "1" in both places,
    // while key 2 shows "2" with the tool tip "2 abc".
    for (const KeyRow &key : kKeys) {
        (this->*key.member)->setText(QString(QLatin1Char(key.key)));
        (this->*key.member)->setToolTip(key.letters ? classText(key.letters) : QString(QLatin1Char(key.key)));
    }
    btnAccept->setText(QCoreApplication::translate("tq4Class", "Answer"));
    btnMute->setText(QCoreApplication::translate("tq4Class", "Unmute"));
    imageSpeaker->setText(QString());
    imageMic->setText(QString());

    dockRecordings->setWindowTitle(QCoreApplication::translate("tq4Class", "My Recordings"));
    dockRecordings->setToolTip(QCoreApplication::translate("tq4Class", "My Recordings"));
    dockVideos->setWindowTitle(QCoreApplication::translate("tq4Class", "How-to Videos"));
    dockVideos->setToolTip(QCoreApplication::translate("tq4Class", "How-to Videos"));
    dockSessions->setWindowTitle(QCoreApplication::translate("tq4Class", "My Sessions"));
    dockSessions->setToolTip(QCoreApplication::translate("tq4Class", "My Sessions"));
    dockParticipants->setWindowTitle(QCoreApplication::translate("tq4Class", "Participant List"));
    dockParticipants->setToolTip(QCoreApplication::translate("tq4Class", "Participant List"));
    listParticipants->setToolTip(
        QCoreApplication::translate("tq4Class", "Click on a name to provide remote control, co-presenter or remote support functionality."));
    dockHandRaise->setWindowTitle(QCoreApplication::translate("tq4Class", "Hand Raise"));
    dockHandRaise->setToolTip(QCoreApplication::translate("tq4Class", "Hand Raise"));
    chkAutoAccept->setText(QCoreApplication::translate("tq4Class", "Auto Accept"));
    dockChat->setWindowTitle(QCoreApplication::translate("tq4Class", "Chat"));
    cmbChatTo->setToolTip(QCoreApplication::translate("tq4Class", "Select the person you want to chat to"));
    // The text has to be set before the height is worked out below, because sizeHint measures the
    // current text. A hint of 12 leaves the limit at 14 and a hint of 18 raises it to 18; as the
    // comparison is with the constant and not with the present limit, it can shrink again after
    // the next change of language.
    lblChat->setText(QCoreApplication::translate("tq4Class", "Enter Chat Here:"));
    // 14 pixels hold the label in Latin scripts; the CJK fonts need a few more.
    lblChat->setMaximumHeight(qMax(14, lblChat->sizeHint().height()));
    btnScroll->setToolTip(QCoreApplication::translate("tq4Class", "Click here to always view most recent chat"));
    btnSendChat->setToolTip(QCoreApplication::translate("tq4Class", "Click here to send your text chat"));

    // The visible titles differ from the member names: menuOptions is the File menu and menuSetup
    // is Tools. The ampersand marks the letter used with Alt, and a translation may place it
    // elsewhere.
    menuOptions->setTitle(QCoreApplication::translate("tq4Class", "&File"));
    menuSelect_Language->setTitle(QCoreApplication::translate("tq4Class", "Select Language"));
    menuProfileManage->setTitle(QCoreApplication::translate("tq4Class", "Select Account Profile"));
    menuSetup->setTitle(QCoreApplication::translate("tq4Class", "&Tools"));
    menuAudio->setTitle(QCoreApplication::translate("tq4Class", "&Audio"));
    menuHelp->setTitle(QCoreApplication::translate("tq4Class", "&Help"));
}
