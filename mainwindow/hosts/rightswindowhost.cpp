/*
 * Answers the rights controllers from the sharing client, the web service, the phone and the main
 * window, each looked up at the time of the call. A missing neighbour turns a request into a
 * no-op, or into an error result where the method returns a KrResult. Questions to the user run
 * modally and return their answer directly, while the PIN box and the automatic support notice
 * stay open without blocking and report later to the RightsController. Their QPointers decide
 * which box still counts, so the order in which they are cleared and closed matters.
 */
#include "mainwindow/hosts/rightswindowhost.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/pref.h"
#include "app/startup/options.h"
#include "mainwindow/controllers/rightscontroller.h"
#include "mainwindow/tq4.h"
#include "mainwindow/tq4actionbuttons.h"
#include "panels/chat/chatdockwidget.h"
#include "mainwindow/hosts/hostresult.h"
#include "service/xps.h"
#include "sharingclient/corvaviewclient.h"
#include "telephony/tqphone.h"
#include "widgets/krpushbutton.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

// The window and the neighbours are kept as references, so both have to outlive this object. A
// service or phone that is put into the neighbours later is seen by the next call.
RightsWindowHost::RightsWindowHost(tq4 &window, const HostNeighbours &neighbours, QObject *parent)
    : QObject(parent), m_window(window), m_neighbours(neighbours)
{
}

void RightsWindowHost::setChatDock(ChatDockWidget *chat) { m_chat = chat; }

RightsWindowHost::~RightsWindowHost()
{
    // Either box may be gone by now, deleted by its parent or by its own closing. The QPointer is
    // then null, and deleting null is harmless.
    delete m_pinBox.data();
    delete m_notice.data();
}

// --- Sharing client ----------------------------------------------------------------------------

bool RightsWindowHost::hasSharingClient() { return m_client != nullptr; }
// The client is tested first in these one-line queries, so without one they answer false and its
// presentation or call part is not touched.
bool RightsWindowHost::holdsPresentationRight() { return m_client && m_client->presentation()->isLocalPresenter(); }
bool RightsWindowHost::presentationGranted() { return m_client && m_client->presentation()->presentationGranted(); }
bool RightsWindowHost::isPresenting() { return m_client && m_client->presentation()->isPresenting(); }

bool RightsWindowHost::isPresentationVisible()
{
    // Without a client the presentation counts as visible, unlike the neighbouring yes-or-no
    // queries, which answer false.
    if (!m_client)
        return true;
    bool visible = false;
    bool minimized = false;
    m_client->GetPresentationVisible(&visible, &minimized);
    // A minimized presentation counts as not visible: visible = true with minimized = true gives
    // false.
    return visible && !minimized;
}

bool RightsWindowHost::isMeetingLocked() { return m_client && m_client->call()->isMeetingLocked(); }
bool RightsWindowHost::isPeerToPeer() { return m_client && m_client->call()->isPointToPoint(); }
bool RightsWindowHost::isVoiceOnlyCall() { return m_client && m_client->call()->isVoiceOnlyCall(); }
QString RightsWindowHost::accessCode() { return m_client ? m_client->call()->accessCode() : QString(); }

void RightsWindowHost::grantPresentation(const QString &call, bool grant)
{
    if (m_client)
        m_client->presentation()->SlotGrantPresentation(call, grant);
}

void RightsWindowHost::requestPresentation()
{
    if (m_client)
        m_client->presentation()->requestPresentation();
}

void RightsWindowHost::stopAndWithdrawPresentation()
{
    if (m_client)
        m_client->presentation()->withdrawPresentation();
}

KrResult<void> RightsWindowHost::showShareDialog(bool autoShare)
{
    // The other requests to the client are dropped silently when it is missing; this one tells the
    // caller, who can then report that no dialog appeared.
    if (!m_client)
        return HostResult::missing("sharing client");
    return HostResult::of(m_client->presentation()->JustShowShareDialog(autoShare), "share dialog");
}

void RightsWindowHost::startPresentation(bool autoShare)
{
    if (m_client)
        m_client->presentation()->SlotStartPresentation(autoShare);
}

void RightsWindowHost::pausePresentation()
{
    // Pausing goes through the client's stop slot, whereas stopAndWithdrawPresentation calls
    // withdrawPresentation; the two are not interchangeable.
    if (m_client)
        m_client->presentation()->SlotStopPresentation();
}

void RightsWindowHost::showPresentation(bool show)
{
    if (m_client)
        m_client->SlotShowPresentation(show);
}

void RightsWindowHost::grantControl(const QString &call, bool grant)
{
    if (m_client)
        m_client->presentation()->GrantControl(call, grant);
}

void RightsWindowHost::requestControl(bool request)
{
    if (m_client)
        m_client->presentation()->RequestControl(request);
}

void RightsWindowHost::startControl()
{
    if (m_client)
        m_client->presentation()->StartControl();
}

void RightsWindowHost::requestMedia(kruint32 code, bool request)
{
    if (m_client)
        m_client->presentation()->RequestMedia(code, request);
}

void RightsWindowHost::grantMedia(const QString &call, kruint32 code, bool grant)
{
    if (m_client)
        m_client->presentation()->GrantMedia(call, code, grant);
}

void RightsWindowHost::setShareClipboard(bool on)
{
    if (m_client)
        m_client->SetShareClipboard(on);
}

void RightsWindowHost::setAutoRemote(bool on)
{
    if (m_client)
        m_client->SetAutoRemote(on);
}

void RightsWindowHost::setHideMe(bool on)
{
    if (m_client)
        m_client->SetHideMe(on);
}

void RightsWindowHost::restartCapture()
{
    if (m_client)
        m_client->RestartCapture();
}

void RightsWindowHost::sendClientCommand(const QString &call, const QString &name, const QString &value)
{
    if (m_client)
        m_client->presentation()->SendClientCommand(call, name, value);
}

void RightsWindowHost::addModerator(const QString &clientGuid)
{
    if (m_client)
        m_client->presentation()->AddModerator(clientGuid);
}

void RightsWindowHost::removeModerator(const QString &clientGuid)
{
    if (m_client)
        m_client->presentation()->RemoveModerator(clientGuid);
}

// --- Web service -------------------------------------------------------------------------------

void RightsWindowHost::lockMeeting(bool lock)
{
    if (Xps *xps = m_neighbours.service)
        lock ? xps->lock(this) : xps->unlock(this);
}

void RightsWindowHost::bridgeMute(const QString &accessCode, const QString &channel, bool mute)
{
    // Errors are not the user's concern: the local microphone follows the request regardless.
    if (Xps *xps = m_neighbours.service)
        xps->mute(accessCode, channel, mute, this);
}

KrResult<void> RightsWindowHost::muteAll(const QString &accessCode, bool mute, bool moderators)
{
    // The pointer is taken once and tested, so a missing service comes back as an error instead of
    // a request that seems to have been sent.
    Xps *xps = m_neighbours.service;
    if (!xps)
        return HostResult::missing("web service");
    return HostResult::of(xps->muteAll(accessCode, mute, moderators, QStringList(), this), "mute all");
}

// --- Telephony -----------------------------------------------------------------------------------

bool RightsWindowHost::hasPhone() { return m_neighbours.phone != nullptr; }

bool RightsWindowHost::isVoiceCallActive()
{
    tqphone *phone = m_neighbours.phone;
    return phone && phone->isCallActive(-1);
}

bool RightsWindowHost::isMicMuted()
{
    tqphone *phone = m_neighbours.phone;
    // Without a phone this reads as not muted; hasPhone tells the two cases apart.
    return phone && phone->isMicMuted();
}

KrResult<void> RightsWindowHost::setMicMute(bool mute)
{
    tqphone *phone = m_neighbours.phone;
    // Changing the mute reports a missing phone as an error, while hangUpVoice treats it as
    // nothing to do.
    if (!phone)
        return HostResult::missing("phone");
    return HostResult::of(phone->setMicMute(mute), "microphone mute");
}

void RightsWindowHost::hangUpVoice()
{
    if (tqphone *phone = m_neighbours.phone)
        phone->hangUp(-1);
}

// --- Window ------------------------------------------------------------------------------------

QWidget *RightsWindowHost::dialogParent() { return m_window.errorParent(); }

bool RightsWindowHost::askText(const QString &title, const QString &label, QString *text)
{
    // The dialog lives on the stack and is gone when the method returns, so its text has to be
    // copied out before that. The incoming *text is the starting value, hence the pointer must not
    // be null.
    QInputDialog dialog(&m_window);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(*text);
    // Execution goes through the dialog seam, not through exec() on the dialog. On any result but
    // Accepted, *text keeps its old value.
    if (Kr::dialogSeam()->execDialog(&dialog) != QDialog::Accepted)
        return false;
    *text = dialog.textValue();
    return true;
}

bool RightsWindowHost::askAccessCodeAndPin(QString *accessCode, QString *pin)
{
    QDialog dialog(&m_window);
    // The layout, labels, fields and buttons are children of the stack dialog and are destroyed
    // with it, so nothing here is deleted by hand.
    auto *form = new QFormLayout(&dialog);
    auto *code = new QLineEdit(*accessCode, &dialog);
    auto *pinEdit = new QLineEdit(*pin, &dialog);
    form->addRow(new QLabel(tr("Enter Access Code for automatic shared support:\n (Supplied by the person providing "
                               "you support.)"),
                            &dialog));
    form->addRow(code);
    form->addRow(new QLabel(QStringLiteral(" "), &dialog));
    form->addRow(new QLabel(tr("Please select a 4 (or more) digit PIN:\n (Remember to give the PIN to the person "
                               "providing you\n support to authorize access to your computer.)"),
                            &dialog));
    form->addRow(pinEdit);
    form->addRow(new QLabel(QStringLiteral(" "), &dialog));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // A QDialogButtonBox does not close its dialog by itself; without these two connections OK and
    // Cancel would have no effect.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // Both outputs are written together after acceptance. A cancelled dialog leaves the caller's
    // access code and PIN as they were.
    if (Kr::dialogSeam()->execDialog(&dialog) != QDialog::Accepted)
        return false;
    *accessCode = code->text();
    *pin = pinEdit->text();
    return true;
}

void RightsWindowHost::warn(const QString &title, const QString &text)
{
    // A stack object is enough here, since the box is executed and finished with before the method
    // returns.
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, dialogParent());
    Kr::dialogSeam()->exec(&box);
}

void RightsWindowHost::showPinWaitBox(const QString &text)
{
    // An earlier box is dropped first, without an answer being reported for it, so at most one box
    // waits at a time.
    closePinWaitBox();
    auto *box = new QMessageBox(QMessageBox::Question, QStringLiteral("TQ5"), text, QMessageBox::Ok | QMessageBox::No,
                                dialogParent());
    // The box outlives this method and deletes itself once closed, which also empties any QPointer
    // still aimed at it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowFlags(box->windowFlags() | Qt::WindowStaysOnTopHint);
    // Non-modal, so the rest of the window stays usable while the supporter's PIN is awaited; the
    // answer arrives through finished.
    box->setModal(false);
    connect(box, &QMessageBox::finished, this, [this, box](int result) {
        // Accepts an answer from the current box and no other. If box A was replaced by box B, a
        // late finish of A finds m_pinBox == B and is ignored.
        if (m_pinBox != box)
            return;
        // Cleared before the controller is called, so if its handler opens another PIN box, the
        // pointer to that new box is kept.
        m_pinBox.clear();
        // OK is passed on as true, and No as false. The controller is tested because it is set
        // separately and may be absent.
        if (m_rights)
            m_rights->PinWaitBoxAnswered(result == QMessageBox::Ok);
    });
    m_pinBox = box;
    Kr::dialogSeam()->notify(box);
}

void RightsWindowHost::closePinWaitBox()
{
    // Forgotten first, so that closing it is not taken for the user's answer.
    QMessageBox *box = m_pinBox;
    m_pinBox.clear();
    if (box) {
        // Hiding is not closing, so WA_DeleteOnClose does not take effect and the box has to be
        // deleted explicitly. deleteLater waits for the event loop, which keeps this usable while
        // the box is still handling an event.
        box->hide();
        box->deleteLater();
    }
}

void RightsWindowHost::showAutoRemoteNotice()
{
    // An existing notice is shown again instead of being rebuilt, so it keeps any text given by
    // setAutoRemoteNoticeText and its connection is not made twice.
    if (m_notice) {
        m_notice->show();
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Information, tr("Automatic Remote Support Mode"),
                                tr("While in this mode all requests for Remote Support will be automatically accepted. "
                                   "Click below to exit."),
                                QMessageBox::NoButton, dialogParent());
    // This replaces the whole set of flags, where the PIN box adds to its own. It is done before
    // the box is shown, because changing the flags of a visible widget hides it.
    box->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    box->setFixedSize(450, 135);
    box->setModal(false);
    // The reject role makes a click end in the rejected signal connected below. As the sole button
    // it is also what Escape triggers.
    QPushButton *exit = box->addButton(tr("Exit Automatic Remote Support Mode"), QMessageBox::RejectRole);
    exit->setFixedWidth(300);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Reached when the user leaves the mode through the notice; closeAutoRemoteNotice cuts this
    // connection before it closes the box.
    connect(box, &QMessageBox::rejected, this, [this] {
        if (m_rights)
            m_rights->AutoRemoteClosed();
    });
    m_notice = box;
    Kr::dialogSeam()->notify(box);
}

void RightsWindowHost::closeAutoRemoteNotice()
{
    if (QMessageBox *box = m_notice) {
        m_notice.clear();
        // done(0) emits rejected, since 0 is QDialog::Rejected. Without the disconnect, closing
        // the notice from code would reach AutoRemoteClosed as if the user had pressed the exit
        // button.
        disconnect(box, nullptr, this, nullptr);
        // done also closes the box, so WA_DeleteOnClose frees it and no delete is needed here.
        box->done(0);
    }
}

bool RightsWindowHost::setAutoRemoteNoticeText(const QString &text)
{
    if (!m_notice)
        return false;
    m_notice->setText(text);
    return true;
}

void RightsWindowHost::setAutoSupportActionChecked(bool checked)
{
    if (QAction *action = m_window.form().actionAuto_Support_Mode) {
        // setChecked emits toggled when the state changes. Blocking the signals keeps this display
        // update from being handled as a switch made by the user; the blocker lifts at the end of
        // the scope.
        const QSignalBlocker quiet(action);
        action->setChecked(checked);
    }
}

void RightsWindowHost::showLockButton(const QString &icon, const QString &text)
{
    // The action and the button share one icon, but the text goes to the button alone. Each is
    // tested separately, so one can be updated without the other.
    const QIcon image(icon);
    if (QAction *action = m_window.form().actionLock)
        action->setIcon(image);
    if (KrPushButton *button = m_window.actionButtons().button(Tq4ActionButtons::Lock)) {
        button->setIcon(image);
        button->setText(text);
    }
}

void RightsWindowHost::setViewPresentationText(const QString &text)
{
    // The button is looked up on each call, and the text is dropped when there is none.
    if (KrPushButton *button = m_window.actionButtons().button(Tq4ActionButtons::ViewPresentation))
        button->setText(text);
}

void RightsWindowHost::dialMeeting(const QString &accessCode) { m_window.Dial(accessCode, true, true, true); }

void RightsWindowHost::alert() { QApplication::alert(&m_window); }

void RightsWindowHost::showNotice(const QString &call, const QString &text)
{
    if (m_chat)
        m_chat->showNotice(call, text);
}

void RightsWindowHost::updateChatPresenter(const QString &call, bool granted)
{
    if (m_chat)
        m_chat->updatePresenter(call, granted);
}

void RightsWindowHost::updateActionsWidget() { m_window.SlotUpdateActionsWidget(false); }
void RightsWindowHost::setSceneRaiseHand(bool raised) { emit SignalSceneRaiseHand(raised); }
void RightsWindowHost::emitSessionLockedChanged() { emit SignalSessionLockedChanged(); }
bool RightsWindowHost::autoAcceptRequests() { return Options::autoAccept(); }
bool RightsWindowHost::autoSharePreferred() { return Pref::getBool(QStringLiteral("pref_autoShare_tq5")); }

#include "moc_rightswindowhost.cpp"

// Until this is called, and again after a null is passed or the client is destroyed, the methods
// above give their no-client answers.
void RightsWindowHost::setClient(CorvaViewClient *client) { m_client = client; }
