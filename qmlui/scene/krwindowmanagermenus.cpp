// KrWindowManager's menus of the scene's buttons and the presentation capture.

#include "qmlui/scene/krwindowmanager.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtGui/QImageWriter>
#include <QtGui/QPixmap>
#include <QtQuick/QQuickItem>
#include <QtGui/QFont>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>

#include "app/core/kr.h"
#include "app/core/krwin.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingroster.h"
#include "qmlui/data/kraudiocontrol.h"
#include "qmlui/data/krsessionoptions.h"
#include "app/core/krdialogseam.h"
#include "app/core/skin.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krservicelink.h"
#include "qmlui/data/krsessionlist.h"
#include "qmlui/data/krsharinglink.h"
#include "qmlui/data/krwhiteboardlink.h"
#include "qmlui/scene/krscenenames.h"
#include "qmlui/scene/krwidgethost.h"
#include "widgets/addroom.h"

namespace {

// This account skin narrows two menus: under it the room actions menu hides its first entry, and
// the microphones menu leaves out the entries that mute and unmute all participants.
const char hvkSkin[] = "hvk";
// Characters a capture's folder name may not hold, and control characters besides.
const QString forbiddenNameCharacters = QStringLiteral("<>:\"/\\|?*");
// A folder name longer than this is cut (file systems take 255 bytes).
constexpr int maxFolderNameLength = 120;
// How many numbered names a capture tries before it gives up.
constexpr int maxCaptureNumber = 100000;

// Drops characters instead of replacing them, so "a/b" becomes "ab" and an input of forbidden
// characters alone becomes empty. The caller has to handle the empty result. Spaces and dots pass
// through.
QString withoutForbidden(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!forbiddenNameCharacters.contains(c) && c.unicode() >= 0x20 && c.unicode() != 0x7f)
            out += c;
    }
    return out;
}

} // namespace

// The room actions menu is filled once here and merely adjusted at each showing, while the rooms
// menu starts empty and is rebuilt by showJoinRoomsMenu().
void KrWindowManager::buildMenus()
{
    m_roomActionsMenu = new QMenu;
    // This entry has to stay first: showRoomActionsContextMenu() shows or hides it by its
    // position, not by its object name.
    QAction *add = m_roomActionsMenu->addAction(tr("Add Room"));
    add->setObjectName(QStringLiteral("actionAddRoom"));
    connect(add, &QAction::triggered, this, [this] { createSession(); });
    QAction *join = m_roomActionsMenu->addAction(tr("Join a Meeting"));
    connect(join, &QAction::triggered, this, &KrWindowManager::showJoinMeeting);
    m_roomActionsMenu->addSeparator();
    for (KR::KrMeetingsWindow which : {KR::KrMeetingsWindow::HostWizard, KR::KrMeetingsWindow::EditMeeting,
                                       KR::KrMeetingsWindow::InviteWizard, KR::KrMeetingsWindow::MeetingList})
        addMeetingsEntry(m_roomActionsMenu, which);

    m_roomsMenu = new QMenu;
    // Connected to the menu and not to its entries, so the single connection outlives the clear()
    // at each rebuild. QMenu also reports the actions of its submenus here, which is how the
    // entries with and without VoIP arrive.
    connect(m_roomsMenu, &QMenu::triggered, this, &KrWindowManager::SlotRoomsMenuActionTriggered);
}

// The window's number is used three ways: as index into the names, as the action's data for
// retranslateMeetingsEntries(), and captured in the handler to choose between a scene list and a
// main window dialog.
QAction *KrWindowManager::addMeetingsEntry(QMenu *menu, KR::KrMeetingsWindow which)
{
    // Indexed by the enum's value, so KrMeetingsWindow must number its members from 0 in this very
    // order. A new member needs a name here and a case in meetingsEntryText().
    // showRoomActionsContextMenu() looks up the first two names as literals, so renaming them
    // breaks its checks.
    static const char *const names[] = {"actionHostMeeting", "actionEditMeeting", "actionInviteOthers",
                                        "actionMyMeetings", "actionRecordings", "actionHowToVideos"};
    QAction *action = menu->addAction(meetingsEntryText(which));
    action->setObjectName(QLatin1String(names[int(which)]));
    // Stored as a plain int because retranslateMeetingsEntries() tests for exactly that variant
    // type. It also keeps these entries apart from the room entries, whose data is a list of two
    // values.
    action->setData(QVariant::fromValue(int(which)));
    connect(action, &QAction::triggered, this, [this, which] {
        // The lists show in the scene; the wizards and the session dialog are the main window's.
        if (which == KR::KrMeetingsWindow::MeetingList)
            showLibraryPanel(QStringLiteral("meetings"));
        else if (which == KR::KrMeetingsWindow::Recordings)
            showLibraryPanel(QStringLiteral("recordings"));
        else if (which == KR::KrMeetingsWindow::HowToVideos)
            showLibraryPanel(QStringLiteral("videos"));
        else if (KR::IKrSceneSharingHost *host = m_scene->sharingHost())
            host->showMeetingsWindow(which);
    });
    return action;
}

void KrWindowManager::showLibraryPanel(const QString &list)
{
    // The names are compared exactly, case included; any other name ends here, so listeners of the
    // signal receive one of the three known lists.
    if (list != QLatin1String("meetings") && list != QLatin1String("recordings") && list != QLatin1String("videos"))
        return;
    emit libraryPanelRequested(list);
}

QString KrWindowManager::meetingsEntryText(KR::KrMeetingsWindow which)
{
    switch (which) {
    case KR::KrMeetingsWindow::HostWizard: return tr("Host a Meeting...");
    case KR::KrMeetingsWindow::EditMeeting: return tr("Edit Meeting...");
    case KR::KrMeetingsWindow::InviteWizard: return tr("Invite Others...");
    case KR::KrMeetingsWindow::MeetingList: return tr("My Meetings");
    case KR::KrMeetingsWindow::Recordings: return tr("Recordings");
    case KR::KrMeetingsWindow::HowToVideos: return tr("How-to Videos");
    }
    // Reached only for a value outside the enum's six cases; the entry would then have no text.
    return QString();
}

void KrWindowManager::retranslateMeetingsEntries(QMenu *menu)
{
    // Both tests are needed. "actionAddRoom" also begins with "action" but has no data; without
    // the type test its missing data would convert to 0 and it would take the text of the window
    // numbered 0.
    for (QAction *action : menu->actions())
        if (action->objectName().startsWith(QLatin1String("action")) && action->data().type() == QVariant::Int)
            action->setText(meetingsEntryText(KR::KrMeetingsWindow(action->data().toInt())));
}

QPoint KrWindowManager::menuPosition(QObject *item, int dx, int dy)
{
    // An item that is null or no QQuickItem counts as scene position (0, 0), so the menu opens at
    // the window's corner plus the offset. Example: an item at scene (100, 40), left() 200, top()
    // 50 and offset (23, 55) give (323, 145).
    auto *quickItem = qobject_cast<QQuickItem *>(item);
    const QPointF scenePos = quickItem ? quickItem->mapToScene(QPointF(0, 0)) : QPointF();
    return QPoint(qRound(scenePos.x()) + left() + dx, qRound(scenePos.y()) + top() + dy);
}

void KrWindowManager::showJoinMeeting()
{
    // The hosts are asked of the scene at each call and may be null, so this and the similar
    // forwarding methods below do nothing when the host they need is absent.
    if (KR::IKrSceneAccountHost *host = m_scene->accountHost())
        host->showJoinMeeting();
}

void KrWindowManager::showPlayRecording()
{
    if (KR::IKrSceneSharingHost *host = m_scene->sharingHost())
        host->playRecording();
}

// --- The main window's dialogs and tools ---

void KrWindowManager::showPreferencesDialog()
{
    if (KR::IKrSceneAccountHost *host = m_scene->accountHost())
        host->showPreferencesDialog();
}

bool KrWindowManager::isPreferencesDialogVisible() const
{
    KR::IKrSceneAccountHost *host = m_scene->accountHost();
    return host && host->isPreferencesDialogVisible();
}

void KrWindowManager::showSupportDialog()
{
    if (KR::IKrSceneAccountHost *host = m_scene->accountHost())
        host->showSupportDialog();
}

void KrWindowManager::showFileManager()
{
    if (KR::IKrSceneSharingHost *host = m_scene->sharingHost())
        host->showFileManager();
}

void KrWindowManager::showInfoDialog()
{
    if (KR::IKrSceneSharingHost *host = m_scene->sharingHost())
        host->showCallInfoDialog();
}

void KrWindowManager::showAudioTuningWizardDialog()
{
    if (KR::IKrSceneAudioHost *host = m_scene->audioHost())
        host->showAudioTuningWizard();
}

void KrWindowManager::hideAudioTuningWizardDialog()
{
    if (KR::IKrSceneAudioHost *host = m_scene->audioHost())
        host->hideAudioTuningWizard();
}

void KrWindowManager::showAnnotationToolBar(bool show)
{
    // The second argument is the whole difference between this call and the one from the mini tool
    // bar, which passes false. The overloads without a parameter always show, and never hide, the
    // bar.
    if (KR::IKrSceneSharingHost *host = m_scene->sharingHost())
        host->showAnnotationToolBar(show, true);
}

void KrWindowManager::showAnnotationToolBar() { showAnnotationToolBar(true); }

void KrWindowManager::showAnnotationToolBarFromMiniToolBar(bool show)
{
    if (KR::IKrSceneSharingHost *host = m_scene->sharingHost())
        host->showAnnotationToolBar(show, false);
}

void KrWindowManager::showAnnotationToolBarFromMiniToolBar() { showAnnotationToolBarFromMiniToolBar(true); }

void KrWindowManager::SlotShowAnnotationToolBar() { showAnnotationToolBar(true); }

void KrWindowManager::toggleSpeakerPhoneButton()
{
    if (KR::IKrSceneAudioHost *host = m_scene->audioHost())
        host->toggleSpeakerPhone();
}

bool KrWindowManager::isSpeakerPhoneConfiguredAndVoipEnabled() const
{
    KR::IKrSceneAudioHost *host = m_scene->audioHost();
    return host && host->isSpeakerPhoneConfiguredAndVoipEnabled();
}

void KrWindowManager::SlotSpeakerPhoneToggled(const QString &icon)
{
    // The picture is stored before the signal goes out, because bindings read
    // currentSpeakerPhoneIcon() again as soon as they are notified.
    m_speakerPhoneIcon = icon;
    emit speakerPhoneIconChanged();
}

void KrWindowManager::SlotSetupChanged()
{
    // A saved change of settings may concern anything, so the answer is compared with the one
    // remembered last and the signal is sent only when it flips. The remembered value starts as
    // false, so a first answer of false stays silent.
    const bool offered = isSpeakerPhoneConfiguredAndVoipEnabled();
    if (offered == m_speakerPhoneOffered)
        return;
    m_speakerPhoneOffered = offered;
    emit isSpeakerPhoneConfiguredAndVoipEnabledChanged();
}

void KrWindowManager::SlotPreferencesDialogVisibilityChanged()
{
    // Whoever may use the main window gets it back; otherwise only the login window stays.
    KR::IKrSceneAccountHost *host = m_scene->accountHost();
    // A missing host or service counts as an account that is not validated, so the scene's windows
    // are hidden in that case too.
    KR::KrServiceLink *service = host ? host->service() : nullptr;
    if (service && service->account().validated) {
        host->closeLogin();
        showAll();
    } else {
        if (host)
            host->showLoginWindow();
        hideAll();
    }
    // Sent in both cases and only after the windows have been switched, so listeners find the new
    // arrangement already in place.
    emit preferencesDialogVisibleChanged();
}

int KrWindowManager::createSession()
{
    KR::IKrSceneAccountHost *account = m_scene->accountHost();
    KR::KrServiceLink *service = account ? account->service() : nullptr;
    // Without a validated account no dialog opens. The return value is 1 either way, so it does
    // not tell the caller whether one did.
    if (service && service->account().validated) {
        auto *dialog = new addRoom(m_scene->mainWidget());
        // The dialog is shown without blocking and no pointer to it is kept, so it has to delete
        // itself when it closes.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    }
    return 1;
}

bool KrWindowManager::isCurrentTabSharedWb()
{
    KR::IKrSceneSharingHost *host = m_scene->sharingHost();
    KR::KrWhiteboardLink *wb = host ? host->whiteboard() : nullptr;
    return wb && wb->isCurrentWorkbookShared();
}

void KrWindowManager::setWbPasteEnabled(bool enabled)
{
    KR::IKrSceneSharingHost *host = m_scene->sharingHost();
    if (KR::KrWhiteboardLink *wb = host ? host->whiteboard() : nullptr)
        wb->setPasteEnabled(enabled);
}

// The two coordinates are ignored; the place comes from the item alone, and without an item
// nothing is changed or shown. The entries are permanent, so their visibility, enabled state and
// texts are brought up to date here just before the menu opens.
void KrWindowManager::showRoomActionsContextMenu(int, int, QObject *item)
{
    if (!item)
        return;
    const QList<QAction *> actions = m_roomActionsMenu->actions();
    if (!actions.isEmpty())
        actions.first()->setVisible(Skin::accountSkin() != QLatin1String(hvkSkin));
    // Hosting and editing a planned meeting are a host account's.
    KR::IKrSceneAccountHost *account = m_scene->accountHost();
    KR::KrServiceLink *service = account ? account->service() : nullptr;
    // With no service to ask, the account is treated as no host account, which hides both the
    // hosting and the editing entry.
    const bool hostAccount = service && service->account().isHost;
    retranslateMeetingsEntries(m_roomActionsMenu);
    for (QAction *action : actions) {
        if (action->objectName() == QLatin1String("actionHostMeeting"))
            action->setVisible(hostAccount);
        else if (action->objectName() == QLatin1String("actionEditMeeting")) {
            action->setVisible(hostAccount);
            KR::IKrSceneSharingHost *sharing = m_scene->sharingHost();
            // Two separate conditions: the entry is visible for a host account, but can be chosen
            // only while the sharing host says the chosen meeting can be edited.
            action->setEnabled(sharing && sharing->canEditChosenMeeting());
        }
    }
    m_scene->execMenu(m_roomActionsMenu, menuPosition(item, 23, 55));
}

// Rebuilds the whole menu from the current room list at each call, so room names, codes and the
// language are those of the moment. That is why no retranslation is needed here, unlike in the
// room actions menu.
void KrWindowManager::showJoinRoomsMenu(QObject *item)
{
    // Clearing deletes the entries of the last showing, to which the two members below still
    // point; they must be set again before the menu can trigger anything, as the slot compares
    // against them.
    m_roomsMenu->clear();
    m_joinOtherAction = m_roomsMenu->addAction(tr("Join another meeting..."));
    m_playRecordingAction = m_roomsMenu->addAction(tr("Play a Recording..."));
    connect(m_joinOtherAction, &QAction::triggered, this, &KrWindowManager::showJoinMeeting);
    connect(m_playRecordingAction, &QAction::triggered, this, &KrWindowManager::showPlayRecording);

    KR::IKrSceneHost *host = m_scene->host();
    addMeetingsEntry(m_roomsMenu, KR::KrMeetingsWindow::Recordings);
    addMeetingsEntry(m_roomsMenu, KR::KrMeetingsWindow::HowToVideos);
    KR::KrSessionList *rooms = host ? host->roomList() : nullptr;
    KR::IKrSceneAccountHost *account = m_scene->accountHost();
    KR::KrServiceLink *service = account ? account->service() : nullptr;
    // A choice about voice needs both this account option and a room that has VoIP. Example: room
    // "Sales" with code 555 then becomes a submenu whose entries carry {555, true} and {555,
    // false}; otherwise it is one entry carrying {555, true}.
    const bool offerNoVoip = service && service->account().optJoinNoVoip;
    const int rows = rooms ? rooms->rowCount() : 0;
    if (rows > 0)
        m_roomsMenu->addSeparator();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = rooms->index(row, 0);
        const QString name = index.data(KR::KrSessionList::NameRole).toString();
        const QString code = index.data(KR::KrSessionList::AccessCodeRole).toString();
        // The code rides in the action's data: a room name may hold parentheses of its own.
        const auto addEntry = [code](QMenu *menu, const QString &text, bool voice) {
            QAction *action = menu->addAction(text);
            action->setData(QVariantList{code, voice});
        };
        if (offerNoVoip && index.data(KR::KrSessionList::HasVoipRole).toBool()) {
            QMenu *sub = m_roomsMenu->addMenu(QStringLiteral("%1 (%2)").arg(name, code));
            addEntry(sub, tr("%1 (%2 - With VoIP)").arg(name, code), true);
            addEntry(sub, tr("%1 (%2 - Without VoIP)").arg(name, code), false);
        } else {
            addEntry(m_roomsMenu, QStringLiteral("%1 (%2)").arg(name, code), true);
        }
    }
    // Checked only after the menu is filled, so a call without an item still refreshes what
    // roomsMenu() returns, without opening it.
    if (!item)
        return;
    m_scene->execMenu(m_roomsMenu, menuPosition(item, 23, 55));
}

void KrWindowManager::SlotRoomsMenuActionTriggered(QAction *action)
{
    // The first two entries have handlers of their own, yet the menu's signal reports them as
    // well, so they are passed over here.
    if (!action || action->isSeparator() || action == m_joinOtherAction || action == m_playRecordingAction)
        return;
    // Room entries carry a list of code and voice. The number held by the recordings and videos
    // entries converts to an empty list, so the size test drops them; their own handlers do the
    // work.
    const QVariantList data = action->data().toList();
    if (data.size() != 2)
        return;
    const QString code = data.at(0).toString();
    const bool voice = data.at(1).toBool();
    KR::IKrSceneCallHost *calls = m_scene->callHost();
    if (!calls || code.isEmpty())
        return;
    // During a call the user must agree first, and the old call is hung up before the new one is
    // dialled. On any answer but Yes the current call goes on and the login inputs are enabled
    // again.
    if (m_scene->inCall()) {
        QMessageBox box(QMessageBox::Question, QString(), tr("Disconnect and dial the selected room?"),
                        QMessageBox::Yes | QMessageBox::No, m_scene->mainWidget());
        if (Kr::dialogSeam()->exec(&box) != QMessageBox::Yes) {
            if (KR::IKrSceneAccountHost *account = m_scene->accountHost())
                account->enableLoginInputs();
            return;
        }
        calls->hangUp(-1, false);
    }
    calls->dial(code, voice, true, true);
}

// --- Menus of the share, whiteboard and audio buttons ---------------------------------------------

int KrWindowManager::toolBarMenuX()
{
    // In mini mode before the mini tool bar exists, the main window serves as anchor. With neither
    // window the result is the bare offset of -2.
    QWidget *anchor = m_miniMode && m_miniToolBar ? static_cast<QWidget *>(m_miniToolBar) : mainWidget();
    return anchor ? anchor->mapToGlobal(QPoint(-2, -16)).x() : -2;
}

// Hands back the same menu emptied, creating it on first use. When the parent window is destroyed
// its menu goes with it, the QPointer turns null and the next call makes a new one. Clearing
// removes entries and their connections, but connections made on the menu itself remain.
QMenu *KrWindowManager::toolBarMenu(QPointer<QMenu> &menu)
{
    // Created with the mini tool bar window as parent once that exists (none before).
    if (!menu)
        menu = new QMenu(m_miniToolBar);
    menu->clear();
    return menu;
}

// A participant's name in a menu entry: drawn as everywhere, its ampersands letters, not the
// entry's shortcut.
static QString menuName(const CParticipant *p)
{
    // Example: "R&D" becomes "R&&D" in the entry's text and is drawn as "R&D"; a single ampersand
    // would vanish and underline the D.
    return p->shownName().replace(QLatin1Char('&'), QLatin1String("&&"));
}

void KrWindowManager::addPresenterEntry(QMenu *menu, const QString &callGuid, bool known,
                                        void (KrWindowManager::*revoke)())
{
    // The revoke action is passed in as a member pointer so that the presentation and whiteboard
    // menus can share this method while each ends its own kind of presenting.
    const QIcon user(QStringLiteral(":/Images/Resources/user.png"));
    MeetingRoster *roster = m_scene->host() ? m_scene->host()->roster() : nullptr;
    CParticipant *presenter = nullptr;
    // The presenter stays null when the grant is not known, the guid is empty, there is no roster
    // or the lookup finds nobody; all of these end in the "Presenter: None" entry, which has no
    // action behind it.
    if (known && roster && !callGuid.isEmpty())
        roster->findParticipantByCallGuid(callGuid, &presenter);
    if (presenter) {
        QMenu *sub = menu->addMenu(user, tr("Presenter: %1").arg(menuName(presenter)));
        connect(sub->addAction(tr("Revoke Presenter Rights")), &QAction::triggered, this, revoke);
    } else {
        menu->addAction(user, tr("Presenter: None"));
    }
}

void KrWindowManager::addChangePresenterMenu(QMenu *menu, void (KrWindowManager::*chosen)())
{
    QMenu *sub = menu->addMenu(QIcon(QStringLiteral(":/Images/Resources/user_into.png")), tr("Change Presenter"));
    MeetingRoster *roster = m_scene->host() ? m_scene->host()->roster() : nullptr;
    // The submenu has been added by now, so without a roster it still appears, but empty.
    if (!roster)
        return;
    for (CParticipant *participant : roster->listed()) {
        QAction *action = sub->addAction(menuName(participant));
        // The guid travels in the action's data, since the chosen slot receives no argument: it
        // finds the action through sender() and reads the guid from there.
        action->setData(participant->callGuid());
        connect(action, &QAction::triggered, this, chosen);
    }
}

void KrWindowManager::revokePresenter()
{
    if (KR::KrSessionOptions *session = m_scene->sessionOptions())
        session->stopCurrentPresenter();
}

void KrWindowManager::revokeWbPresenter()
{
    if (KR::KrSessionOptions *session = m_scene->sessionOptions())
        session->stopCurrentWbPresenter();
}

void KrWindowManager::SlotChangePresenterContextMenuItemSelected()
{
    // sender() is set only while a signal is being delivered, so calling this slot directly does
    // nothing. The same holds for the whiteboard slot below.
    auto *action = qobject_cast<QAction *>(sender());
    KR::KrSessionOptions *session = m_scene->sessionOptions();
    if (action && session)
        session->makePresenter(action->data().toString());
}

void KrWindowManager::SlotChangeWbPresenterContextMenuItemSelected()
{
    auto *action = qobject_cast<QAction *>(sender());
    KR::KrSessionOptions *session = m_scene->sessionOptions();
    if (action && session)
        session->grantWhiteboardPresentationToGuest(action->data().toString());
}

void KrWindowManager::showPresentationSettingsMenu(QObject *item)
{
    QMenu *menu = toolBarMenu(m_presentationMenu);
    KR::KrSessionOptions *session = m_scene->sessionOptions();
    if (session) {
        if (session->isSessionInProgress() && session->isPresenter())
            connect(menu->addAction(QIcon(QStringLiteral(":/Images/Resources/media_stop.png")), tr("Stop Presenting")),
                    &QAction::triggered, this, &KrWindowManager::revokePresenter);
        // Only a local user who may moderate sees who presents and can hand the role on; a
        // presenter without that right gets just the entry to stop presenting.
        if (m_scene->localUserMay(MeetingCapabilities::Action::Moderate)) {
            KR::KrSharingLink *sharing = m_scene->sharingHost() ? m_scene->sharingHost()->sharingClient() : nullptr;
            // Without a sharing client the guid is empty, which addPresenterEntry() shows as no
            // presenter even if the session reports a grant.
            addPresenterEntry(menu, sharing ? sharing->grantedPresenterCallGuid() : QString(), session->isPresentationGranted(),
                              &KrWindowManager::revokePresenter);
            addChangePresenterMenu(menu, &KrWindowManager::SlotChangePresenterContextMenuItemSelected);
        }
    }
    // The left() inside menuPosition() is taken off again, leaving the item's scene x plus
    // toolBarMenuX() plus 23. Example: an item at scene x 40 with toolBarMenuX() 498 opens at 561,
    // whatever left() is. This keeps the menu with the mini tool bar when that is the anchor; the
    // y still uses top().
    if (item)
        m_scene->execMenu(menu, menuPosition(item, 0, 65) + QPoint(toolBarMenuX() - left() + 23, 0));
}

void KrWindowManager::showWhiteboardMenu(QObject *item)
{
    QMenu *menu = toolBarMenu(m_whiteboardMenu);
    // The entry is connected straight to this object's signal, so choosing it just tells the scene
    // to show the tab. It is offered even without session options.
    connect(menu->addAction(QIcon(QStringLiteral(":/Images/Resources/whiteboard_24x24.png")), tr("Show Board")),
            &QAction::triggered, this, &KrWindowManager::showWhiteBoardTab);
    if (KR::KrSessionOptions *session = m_scene->sessionOptions()) {
        if (session->isSessionInProgress() && session->isWbPresenterLocal())
            connect(menu->addAction(QIcon(QStringLiteral(":/Images/Resources/media_stop.png")),
                                    tr("Stop Presenting Board")),
                    &QAction::triggered, this, &KrWindowManager::revokeWbPresenter);
        addPresenterEntry(menu, session->currentWbPresenterCallGuid(), session->isWbSharing(),
                          &KrWindowManager::revokeWbPresenter);
        // Offered to everybody: the grant itself checks the rights.
        addChangePresenterMenu(menu, &KrWindowManager::SlotChangeWbPresenterContextMenuItemSelected);
    }
    if (item)
        m_scene->execMenu(menu, menuPosition(item, 0, 65) + QPoint(toolBarMenuX() - left() + 23, 0));
}

// Device entries get no data on purpose: the menu's triggered signal also fires for the other
// entries, and the device slots recognise a device by its lack of data. Any entry added to these
// menus later must carry some.
void KrWindowManager::fillDevicesMenu(QMenu *menu, const QStringList &devices, int current, bool input)
{
    for (int i = 0; i < devices.size(); ++i) {
        QAction *action = menu->addAction(devices.at(i));
        // The device in use is marked in bold; an index of -1, passed when there is no audio
        // control, marks none.
        if (i == current) {
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
        }
    }
    menu->addSeparator();
    QAction *volume = menu->addAction(tr("Volume Control"));
    volume->setData(QStringLiteral("volume"));
    connect(volume, &QAction::triggered, this,
            input ? &KrWindowManager::SlotShowInputVolumeControl : &KrWindowManager::SlotShowOutputVolumeControl);
}

void KrWindowManager::showInputDevicesMenu(QObject *item)
{
    // Must be read before toolBarMenu() fills the pointer. The menu is reused between showings, so
    // connecting at each one would set the chosen device several times over.
    const bool created = !m_microphonesMenu;
    QMenu *menu = toolBarMenu(m_microphonesMenu);
    if (created)
        connect(menu, &QMenu::triggered, this, &KrWindowManager::SlotChangeAudioInputDevice);
    KR::IKrSceneAudioHost *audioHost = m_scene->audioHost();
    KrAudioControl *audio = audioHost ? audioHost->audio() : nullptr;
    fillDevicesMenu(menu, audio ? audio->micDevices() : QStringList(), audio ? audio->currentMicDeviceIndex() : -1, true);
    if (Skin::accountSkin() != QLatin1String(hvkSkin) && m_scene->localUserMay(MeetingCapabilities::Action::GrantPresentation)) {
        menu->addSeparator();
        QAction *mute = menu->addAction(QIcon(QStringLiteral(":/Images/Resources/all-muted.png")), tr("Mute All Participants"));
        QAction *unmute = menu->addAction(QIcon(QStringLiteral(":/Images/Resources/all-unmuted.png")),
                                          tr("Unmute All Participants"));
        // The data keeps SlotChangeAudioInputDevice() from taking these two entries for
        // microphones of that name.
        mute->setData(QStringLiteral("muteAll"));
        unmute->setData(QStringLiteral("unmuteAll"));
        KR::KrScene *scene = m_scene;
        // The scene is the context object of both connections, so they end with it and the plain
        // pointer in the lambdas is not used after the scene is gone.
        connect(mute, &QAction::triggered, scene, [scene] { emit scene->SignalMuteAllRequested(true); });
        connect(unmute, &QAction::triggered, scene, [scene] { emit scene->SignalMuteAllRequested(false); });
    }
    if (item)
        m_scene->execMenu(menu, menuPosition(item, 0, 58) + QPoint(toolBarMenuX() - left() + 13, 0));
}

void KrWindowManager::showOutputDevicesMenu(QObject *item)
{
    const bool created = !m_speakersMenu;
    QMenu *menu = toolBarMenu(m_speakersMenu);
    if (created)
        connect(menu, &QMenu::triggered, this, &KrWindowManager::SlotChangeAudioOutputDevice);
    KrAudioControl *audio = m_scene->audioHost() ? m_scene->audioHost()->audio() : nullptr;
    fillDevicesMenu(menu, audio ? audio->speakerDevices() : QStringList(),
                    audio ? audio->currentSpeakerDeviceIndex() : -1, false);
    if (item)
        m_scene->execMenu(menu, menuPosition(item, 0, 58) + QPoint(toolBarMenuX() - left() + 13, 0));
}

void KrWindowManager::SlotChangeAudioInputDevice(QAction *action)
{
    KrAudioControl *audio = m_scene->audioHost() ? m_scene->audioHost()->audio() : nullptr;
    // Only device entries carry no data.
    if (action && audio && !action->data().isValid() && action->text() != tr("Volume Control"))
        audio->setMicDevice(action->text());
}

void KrWindowManager::SlotChangeAudioOutputDevice(QAction *action)
{
    // The device is chosen by the text of its entry, so that text must stay exactly the name that
    // speakerDevices() gave.
    KrAudioControl *audio = m_scene->audioHost() ? m_scene->audioHost()->audio() : nullptr;
    if (action && audio && !action->data().isValid() && action->text() != tr("Volume Control"))
        audio->setSpeakerDevice(action->text());
}

void KrWindowManager::SlotShowInputVolumeControl() { KrWin::openSoundControlPanel(1); }
void KrWindowManager::SlotShowOutputVolumeControl() { KrWin::openSoundControlPanel(0); }

QString KrWindowManager::captureFolder(const QString &base, const QString &title, const QString &pin)
{
    // Example: title "Q1: Plan/Review" with pin 1234 gives "Q1 PlanReview (1234)". Slashes and
    // backslashes are removed before the name is joined to base, so a title cannot add a folder
    // level. An empty pin leads to the shared "Captures" folder, whatever the title.
    QString name = pin.isEmpty() ? QStringLiteral("Captures")
                                 : withoutForbidden(QStringLiteral("%1 (%2)").arg(title, pin)).trimmed();
    name.truncate(maxFolderNameLength);
    // Nothing but an ordinary folder name inside base: no "." or ".." and no empty name.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("Captures");
    return QDir::cleanPath(base) + QLatin1Char('/') + name;
}

QString KrWindowManager::freeCaptureFile(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists(QStringLiteral("capture.png")))
        return dir.filePath(QStringLiteral("capture.png"));
    // Returns the lowest free number, so a gap left by a deleted capture is filled first. The last
    // name tried is "capture99999.png"; after that the empty result tells the caller to give up.
    // The file is not created here, so the name is free only at the moment of the look.
    for (int n = 1; n < maxCaptureNumber; ++n) {
        const QString name = QStringLiteral("capture%1.png").arg(n);
        if (!dir.exists(name))
            return dir.filePath(name);
    }
    return QString();
}

void KrWindowManager::captureAndSavePresentation()
{
    KR::IKrSceneHost *host = m_scene->host();
    QObject *root = host ? host->mainScene() : nullptr;
    auto *area = qobject_cast<QQuickItem *>(KrSceneNames::findInScene(root, KrSceneObject::WhiteBoardTab));
    KrWidgetHost *surface = area ? KrWidgetHost::forWindow(area->window()) : nullptr;
    // Without the whiteboard tab item or a surface for its window, the capture ends here with no
    // message; the same goes for an empty picture below.
    if (!area || !surface)
        return;
    const QPointF at = area->mapToScene(QPointF(0, 0));
    // The item's place is taken in scene coordinates and rounded to whole pixels, giving the part
    // of the surface to cut out.
    const QRect source(qRound(at.x()), qRound(at.y()), qRound(area->width()), qRound(area->height()));
    surface->synchronize();
    // The surface holds the scene, the hosted widgets and the overlay: all of them show.
    const QPixmap picture = surface->grab(source);
    if (picture.isNull())
        return;

    KR::KrSharingLink *sharing = m_scene->sharingHost()->sharingClient();
    const CActiveSession session = sharing ? sharing->activeSession() : CActiveSession();
    const QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/tq5");
    const QString folder = captureFolder(base, session.title, session.pin);
    // If the folder cannot be made, every attempt to open a file in it fails too, and the user
    // gets the failure message at the end.
    QDir().mkpath(folder);

    // Never over an existing file, even one that appears between the look and the write.
    QString path;
    bool saved = false;
    for (int attempt = 0; attempt < 5 && !saved; ++attempt) {
        path = freeCaptureFile(folder);
        if (path.isEmpty())
            break;
        QFile file(path);
        // NewOnly makes the opening fail if the file has come into being since the look. The next
        // attempt then searches for a free name again, five attempts in all.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        QImageWriter writer(&file, "png");
        saved = writer.write(picture.toImage());
        // A partly written picture is removed, so no broken file stays behind and the next attempt
        // can use the same name.
        if (!saved)
            file.remove();
    }

    const bool ok = saved;
    QMessageBox box(ok ? QMessageBox::Information : QMessageBox::Warning,
                    ok ? tr("Presentation Capture Success") : tr("Presentation Capture Failed"),
                    ok ? tr("A Screen Capture of the presentation area has been saved to %1").arg(path)
                       : tr("A Screen Capture of the presentation could not be saved to %1").arg(path),
                    QMessageBox::Ok, host->window());
    Kr::dialogSeam()->exec(&box);
}
