// The main window's meeting and recording actions; SessionsWindowHost does the work.

#include "mainwindow/hosts/sessionswindowhost.h"
#include "mainwindow/tq4.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "platform/krhresult.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krsessionlist.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/scene/krwindowmanager.h"
#include "service/xps.h"
#include "sessions/sessionlistdockwidget.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

// While this pointer is null, the slots that forward to it return without doing anything,
// chosenMeeting answers false and SlotEditPlannedSession answers KR_E_FAIL.
void tq4::setSessions(SessionsWindowHost *sessions) { m_sessions = sessions; }

void tq4::SlotActionHostSession()
{
    if (m_sessions)
        m_sessions->actionHostSession();
}

void tq4::SlotActionInvite()
{
    if (m_sessions)
        m_sessions->actionInvite();
}

void tq4::SlotActionAddSession()
{
    if (m_sessions)
        m_sessions->actionAddSession();
}

long tq4::SlotEditPlannedSession(CPlannedSession &session, QWidget *parent)
{
    return m_sessions ? m_sessions->editPlannedSession(session, parent) : KR_E_FAIL;
}

// Joins two sources: the scene's room list gives the access code of the current room, and the
// sessions dock's list gives the planned session with that code. out is written only on success; a
// null out merely asks the question, as the File menu does when it opens.
bool tq4::chosenMeeting(CPlannedSession *out) const
{
    KR::IKrSceneHost *host = KR::KrScene::instance()->host();
    KR::KrSessionList *rooms = host ? host->roomList() : nullptr;
    const QString code = rooms ? rooms->currentAccessCode() : QString();
    SessionListDockWidget *list = m_sessions ? m_sessions->sessionList() : nullptr;
    Xps *xps = Xps::instance();
    CPlannedSession planned;
    // The order matters: the null checks come before the lookup, and the last test reads planned,
    // which the lookup has to fill first. A negative answer from the lookup means the code was not
    // found.
    if (code.isEmpty() || !list || !xps || !xps->account().isHost || list->sessionByAccessCode(code, &planned) < 0
        || !planned.ce)
        return false;
    if (out)
        *out = planned;
    return true;
}

void tq4::showMeetingsWindow(KR::KrMeetingsWindow which)
{
    KrWindowManager *scene = windowManager();
    switch (which) {
    case KR::KrMeetingsWindow::HostWizard:
        SlotActionHostSession();
        break;
    // The braces are needed: without them the later case labels would jump past the initialisation
    // of planned, which C++ does not allow.
    case KR::KrMeetingsWindow::EditMeeting: {
        CPlannedSession planned;
        // The choice is looked up again here because it may have changed since a menu was opened.
        // Without an editable meeting nothing opens.
        if (chosenMeeting(&planned))
            SlotEditPlannedSession(planned, this);
        break;
    }
    case KR::KrMeetingsWindow::InviteWizard:
        SlotActionInvite();
        break;
    case KR::KrMeetingsWindow::MeetingList:
        if (scene)
            scene->showLibraryPanel(QStringLiteral("meetings"));
        break;
    case KR::KrMeetingsWindow::Recordings:
        if (scene)
            scene->showLibraryPanel(QStringLiteral("recordings"));
        break;
    case KR::KrMeetingsWindow::HowToVideos:
        if (scene)
            scene->showLibraryPanel(QStringLiteral("videos"));
        break;
    }
}

void tq4::SlotGuestPrompt()
{
    if (m_sessions)
        m_sessions->runGuestPrompt();
}

void tq4::SlotActionRecordings(bool)
{
    if (m_sessions)
        m_sessions->actionRecordings();
}

void tq4::showInviteWizard(const QString &accessCode, const QString &text)
{
    if (m_sessions)
        m_sessions->showInviteWizard(accessCode, text);
}

// A time-out that arrives when the call is no longer connected is dropped without a message.
void tq4::SlotXpsRecorderCommandTimeOut()
{
    if (!IsConnectedCall())
        return;
    // The error code stays outside tr(), so it reads the same in each language.
    Kr::errorDialog(QStringLiteral("E2010502: ")
                        + tr("Could not start/stop the recording.\r\nInformation Code: The operation timed out."),
                    errorParent());
}

void tq4::SlotActionPlay_Recording()
{
    QInputDialog box(this);
    box.setWindowTitle(tr("Playback Recording"));
    box.setLabelText(tr("Please enter the 8 digit Playback number:"));
    box.setTextValue(QString());
    box.setObjectName(QStringLiteral("playRecordingBox"));
    // A playback number is eight digits and nothing else: the text goes on as a dial string,
    // whose other letters would ask for more than a playback (a one-time code, remote support).
    // The box takes digits only and offers OK once there are eight.
    static const QRegularExpression eightDigits(QStringLiteral("^[0-9]{8}$"));
    box.adjustSize(); // lays the box out: its line edit and buttons exist from here on
    // If the line edit or the button is not found, its restriction is skipped; the check after the
    // dialog still holds.
    if (QLineEdit *edit = box.findChild<QLineEdit *>()) {
        edit->setMaxLength(8);
        // Allows 0 to 8 digits, so "1234" can stand in the field while OK stays disabled. The line
        // edit is the validator's parent and deletes it.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), edit));
    }
    if (QDialogButtonBox *buttons = box.findChild<QDialogButtonBox *>()) {
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok)) {
            // textValueChanged reports changes only, so the state for the empty text at the start
            // is set by hand.
            ok->setEnabled(false);
            // The button is the context object, so the connection ends with it. eightDigits is
            // static and needs no capture.
            connect(&box, &QInputDialog::textValueChanged, ok,
                    [ok](const QString &text) { ok->setEnabled(eightDigits.match(text).hasMatch()); });
        }
    }
    // Any result other than Accepted gives an empty number, which the check below turns away like
    // a wrong one.
    const QString number = Kr::dialogSeam()->execDialog(&box) == QDialog::Accepted ? box.textValue() : QString();
    // Nothing to play: an empty number would only ask a user in a meeting to leave it.
    KR::KrSessionOptions *options = KR::KrScene::instance()->sessionOptions();
    if (!eightDigits.match(number).hasMatch() || !options)
        return;
    // Without an Xps instance the session starts with the fields of a default-constructed account.
    const CAccountInfo account = Xps::instance() ? Xps::instance()->account() : CAccountInfo();
    options->startGuestSession(number, account.username, account.email, QString());
}
