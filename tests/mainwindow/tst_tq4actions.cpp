// Every action of the main window is where a user can reach it: in a menu of the menu bar (or a
// tool bar of the window), or in the list below of actions that no menu shows, each with why. A
// visible action in a menu does something: something is connected to it, or it opens a sub-menu.
//
// An action that a menu should not show goes into the list with its reason; one that leaves the
// list for a menu leaves the list too (the test fails on either mistake).

#include <QtTest/QtTest>

#include "partsneighbours.h"
#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/tq4.h"
#include "mainwindow/tq4class.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QWidgetAction>

namespace {

// The window's actions that no menu, tool bar or tray menu shows, by object name, with why.
const std::pair<const char *, const char *> kUnplaced[] = {
    {"actionPhone", "the phone panel in the scene dials; the action only follows the phone feature"},
    {"actionPList", "the scene's participant panel is shown by its own button; the action carries its rights"},
    {"actionHandList", "the scene's hand-raise panel is shown by its own button; the action carries its rights"},
    {"actionTextChat", "the scene's chat panel is shown by its own button; the action carries the chat right"},
    {"actionStartPresentation", "the scene's Share Screen button and the tray menu start sharing"},
    {"actionRemoteControl", "remote control is given from a participant's menu in the scene"},
    {"actionVoicemail", "no voice-mail service: nothing to show"},
    {"actionLock", "the scene's lock button locks the meeting; the action carries its state"},
    {"actionViewPresentation", "the presentation shows in the scene's presentation area"},
    {"actionHandRaise", "the scene's raise-hand button; the action carries its state"},
    {"actionDisconnectAll", "the scene's and the tray's disconnect entries end the meeting"},
    {"actionPausePresentation", "the scene's sharing button and the tray menu pause sharing"},
    {"actionTestQueue", "voice queues are not offered"},
    {"menuMicrophone", "voice queues are not offered"},
    {"actionAnnotate", "the scene's and the tray's annotate entries open the annotation tools"},
    {"actionSpeakerPhone", "the scene's loudspeaker button; the action carries its state"},
    {"actionEnableSip", "SIP is switched in the preferences"},
    {"actionCallInfo", "the session tool bar's Call Information button and the room page open it"},
    {"actionUploadLogs", "the support dialog uploads the logs"},
    {"actionUploadScreenShot", "the support dialog uploads the screen shot"},
    {"actionFiles", "added to the Help menu for accounts with files; the room page opens the file manager"},
    {"actionScale", "the scene's view tool bar scales the shared screen"},
    {"actionManage_Account_Profiles", "the File menu's profile sub-menu lists the profiles"},
    {"actionSIP_TCP", "SIP signalling is chosen in the preferences"},
    {"action", "a placeholder of the form"},
    {"actionMeeting_Feedback", "the scene's feedback panel shows the meeting's feedback page"},
};

class SilentSeam : public KrDialogSeam
{
public:
    int exec(QMessageBox *) override { return QMessageBox::No; }
    void show(QMessageBox *) override {}
};

// How many receivers a signal of an object has (QObject keeps the count to itself).
struct SignalPeek : QObject
{
    static int receiversOf(QObject *object, const char *signal)
    {
        // Named through this class, the protected member is reachable; called on the object as
        // the QObject it is (no cast to a type it does not have).
        int (QObject::*receivers)(const char *) const = &SignalPeek::receivers;
        return (object->*receivers)(signal);
    }
};

// Every entry of the menu and its sub-menus, with the menu path that leads to it.
void collectMenu(QMenu *menu, const QString &path, QHash<QAction *, QString> &placed)
{
    for (QAction *action : menu->actions()) {
        placed.insert(action, path);
        if (action->menu())
            collectMenu(action->menu(), path + QStringLiteral(" > ") + action->text(), placed);
    }
}

bool doesSomething(QAction *action)
{
    // A widget's action (a tool bar's combo box) does what its widget does.
    return action->menu() || qobject_cast<QWidgetAction *>(action) || SignalPeek::receiversOf(action, SIGNAL(triggered(bool))) > 0
        || SignalPeek::receiversOf(action, SIGNAL(toggled(bool))) > 0;
}

} // namespace

class TestTq4Actions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Kr::initSettings();
        Kr::setDialogSeam(&m_seam);
    }
    void cleanupTestCase()
    {
        Kr::setDialogSeam(nullptr);
        KrStateEngine::destroyInstance();
        Kr::closeSettings();
    }

    void everyActionIsPlacedOrListedWithItsReason()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        tq4 &window = parts->window();

        QHash<QAction *, QString> placed;
        for (QAction *menu : window.menuBarActions())
            if (menu->menu())
                collectMenu(menu->menu(), menu->text(), placed);
        // The window's own tool bars (the whiteboard's tool bars belong to the whiteboard).
        for (QToolBar *bar : window.findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly))
            for (QAction *action : bar->actions())
                placed.insert(action, bar->objectName());

        QSet<QAction *> all;
        for (auto it = placed.cbegin(); it != placed.cend(); ++it)
            all << it.key();
        for (QAction *action : window.form().actions())
            all << action;
        for (QAction *action : window.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
            all << action;

        QMap<QString, QString> unplaced;
        for (const auto &row : kUnplaced)
            unplaced.insert(QLatin1String(row.first), QLatin1String(row.second));

        QStringList faults;
        for (QAction *action : qAsConst(all)) {
            if (action->isSeparator())
                continue;
            const QString name = (action->objectName().isEmpty() ? action->text() : action->objectName())
                + QStringLiteral(" (%1)").arg(placed.value(action, QStringLiteral("no menu")));
            const bool listed = unplaced.contains(action->objectName());
            if (placed.contains(action)) {
                if (listed)
                    faults << name + QStringLiteral(": in a menu, yet listed as shown nowhere");
                else if (action->isVisible() && !doesSomething(action))
                    faults << name + QStringLiteral(": shown in a menu with nothing connected");
            } else if (!listed) {
                faults << name + QStringLiteral(": in no menu or tool bar and not listed with a reason");
            }
        }
        // Every listed action exists.
        for (auto it = unplaced.cbegin(); it != unplaced.cend(); ++it)
            if (!window.findChild<QAction *>(it.key()))
                faults << it.key() + QStringLiteral(": listed, but the window has no such action");
        faults.sort();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        // The ways into the meetings windows are among the placed ones.
        for (const char *name : {"actionInvite", "actionShortcut", "actionHostMeeting", "actionEditMeeting", "actionMyMeetings"}) {
            QAction *action = window.findChild<QAction *>(QLatin1String(name));
            QVERIFY2(action && placed.contains(action), name);
        }
    }

private:
    SilentSeam m_seam;
};

QTEST_MAIN(TestTq4Actions)
#include "tst_tq4actions.moc"
