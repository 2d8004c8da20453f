#include "mainwindow/tq4meetingsmenu.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

#include "mainwindow/tq4.h"
#include "mainwindow/tq4class.h"
#include "qmlui/data/ikrscenesharinghost.h"
#include "service/xps.h"

Tq4MeetingsMenu::Tq4MeetingsMenu(tq4 &window)
    : QObject(&window)
    , m_window(window)
    , m_host(new QAction(QIcon(QStringLiteral(":/Images/Resources/magician.png")), QString(), &window))
    , m_edit(new QAction(QIcon(QStringLiteral(":/Images/Resources/freehand.png")), QString(), &window))
    , m_meetings(new QAction(QIcon(QStringLiteral(":/Images/Resources/users1.png")), QString(), &window))
{
    tq4Class &form = window.form();
    m_host->setObjectName(QStringLiteral("actionHostMeeting"));
    m_edit->setObjectName(QStringLiteral("actionEditMeeting"));
    m_meetings->setObjectName(QStringLiteral("actionMyMeetings"));

    // File: after "Play Recording..." and its separator, a group of its own before "Leave Meeting".
    QMenu *file = form.menuOptions;
    file->insertActions(form.actionLeave_Meeting, {m_host, m_edit, form.actionInvite, m_meetings});
    file->insertSeparator(form.actionLeave_Meeting);
    // Tools: the shortcut dialog last, so the entries above keep their places.
    form.menuSetup->addAction(form.actionShortcut);

    connect(m_host, &QAction::triggered, &window, [this] { m_window.showMeetingsWindow(KR::KrMeetingsWindow::HostWizard); });
    connect(m_edit, &QAction::triggered, &window, [this] { m_window.showMeetingsWindow(KR::KrMeetingsWindow::EditMeeting); });
    connect(m_meetings, &QAction::triggered, &window,
            [this] { m_window.showMeetingsWindow(KR::KrMeetingsWindow::MeetingList); });
    // Hosting and editing are a host account's; editing needs a chosen planned meeting the account
    // may edit. Looked at as the menu opens.
    connect(file, &QMenu::aboutToShow, this, [this] {
        Xps *xps = Xps::instance();
        const bool hostAccount = xps && xps->account().isHost;
        m_host->setVisible(hostAccount);
        m_edit->setVisible(hostAccount);
        m_edit->setEnabled(m_window.chosenMeeting(nullptr));
    });
    retranslate();
}

void Tq4MeetingsMenu::retranslate()
{
    m_host->setText(tr("Host a Meeting..."));
    m_edit->setText(tr("Edit Meeting..."));
    m_meetings->setText(tr("My Meetings"));
}
