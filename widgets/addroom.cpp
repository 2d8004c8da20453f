/*
 * Sends a typed room name to Xps and then shows a notice that the user can switch off. The text
 * goes out unaltered. The request is issued before the notice appears, so the notice does not hold
 * it back.
 */
#include "widgets/addroom.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "service/xps.h"
#include "ui_addroom.h"
#include "widgets/krmessagebox.h"

namespace {
const QString kShowNoticeKey = QStringLiteral("pref_show_room_create_dialog");
}

addRoom::addRoom(QWidget *parent, QWidget *noticeParent)
    : QDialog(parent)
    , m_ui(new Ui::addRoom)
    , m_noticeParent(noticeParent)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QFont small(font().family(), 8);
    setFont(small);
    m_ui->roomLabel->setFont(small);
    m_ui->roomName->setFont(small);
    m_ui->roomName->setFocus();
}

addRoom::~addRoom() = default;

QString addRoom::roomName() const
{
    return m_ui->roomName->text();
}

void addRoom::setRoomName(const QString &name)
{
    m_ui->roomName->setText(name);
}

void addRoom::showEvent(QShowEvent *event)
{
    // Focus is set again at each showing, so typing goes to the name even when the dialog is
    // reused.
    m_ui->roomName->setFocus();
    QDialog::showEvent(event);
}

void addRoom::on_buttonBox_accepted()
{
    Xps::instance()->createMeeting(m_ui->roomName->text());

    const QVariant show = Kr::settingValue(kShowNoticeKey);
    // An invalid value counts as yes: only a valid one that reads as false skips the notice.
    if (show.isValid() && !show.toBool())
        return;
    KrMessageBox notice(QString(),
                        tr("You are now being directed to the Room Info page where you can adjust the settings for "
                           "your room."),
                        true, 0, 0, m_noticeParent);
    Kr::dialogSeam()->execDialog(&notice);
    if (notice.isDontShowChecked())
        Kr::setSetting(kShowNoticeKey, false);
}

#include "moc_addroom.cpp"
