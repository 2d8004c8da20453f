// The window's meeting actions open the meeting dialogs with the meeting they are about, a
// language change reaches the meeting dialogs, and the recorder is known to the scene and the
// recording menu.

#include <QtTest/QtTest>
#include <QtQml/QQmlContext>
#include <QtWidgets/QAction>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>

#include <functional>

#include "partsneighbours.h"
#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/startup/krstate.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/hosts/meetingcallwindowhost.h"
#include "mainwindow/hosts/sessionswindowhost.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "meeting/meetingsession.h"
#include "mainwindow/scene/mainscene.h"
#include "mainwindow/tq4.h"
#include "mainwindow/tq4actionbuttons.h"
#include "mainwindow/tq4class.h"
#include "platform/krhresult.h"
#include "qmlui/scene/krwidgethost.h"
#include "service/cplannedsession.h"
#include "service/xps.h"
#include "sessions/dialogbeguest.h"
#include "sessions/dialogguestprompt.h"
#include "sessions/recorderdialog.h"
#include "sessions/recorderform.h"
#include "sessions/session.h"
#include "sessions/sessionlistdockwidget.h"
#include "widgets/krlineedit.h"

namespace {
constexpr long kFail = KR_E_FAIL;

// Boxes answer No; the client's own dialogs are named (class) and answered by a function.
class NamingSeam : public KrDialogSeam
{
public:
    QStringList boxes;
    QStringList dialogs;
    std::function<int(QDialog *)> answer;
    int exec(QMessageBox *box) override
    {
        boxes << box->text();
        return QMessageBox::No;
    }
    void show(QMessageBox *box) override { boxes << box->text(); }
    int execDialog(QDialog *dialog) override
    {
        dialogs << QString::fromLatin1(dialog->metaObject()->className());
        return answer ? answer(dialog) : int(QDialog::Rejected);
    }
};

CPlannedSession planned(const QString &name, const QString &code)
{
    CPlannedSession s;
    s.n = name;
    s.p = code;
    return s;
}
} // namespace

class TestMeetingActions : public QObject
{
    Q_OBJECT
    NamingSeam m_seam;
    std::unique_ptr<MainWindowParts> m_parts;

    tq4 &window() { return m_parts->window(); }
    SessionsWindowHost &sessions() { return m_parts->sessions(); }

private slots:
    void initTestCase()
    {
        Kr::initSettings();
        Kr::setDialogSeam(&m_seam);
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        m_parts = std::move(built).value();
        m_parts->initialize(QString(), {}, false);
        QCOMPARE(m_parts->failedConnections(), 0);
        SessionListDockWidget *dock = sessions().sessionList();
        QVERIFY(dock);
        dock->SlotXpsGetSessions(true, {planned(QStringLiteral("Board"), QStringLiteral("4242"))});
    }
    void cleanupTestCase()
    {
        m_parts.reset();
        Kr::setDialogSeam(nullptr);
        KrStateEngine::destroyInstance();
        Kr::closeSettings();
    }
    void init()
    {
        m_seam.boxes.clear();
        m_seam.dialogs.clear();
        m_seam.answer = nullptr;
    }
    void cleanup()
    {
        m_parts->session().setInCall(false);
        m_parts->session().setActiveSession(CActiveSession());
    }

    // Hosting keeps one wizard: a second action closes the first.
    void hostActionKeepsOneWizard()
    {
        window().SlotActionHostSession();
        QPointer<WizardHostSession> first = sessions().hostWizard();
        QVERIFY(first && first->isVisible());
        window().SlotActionHostSession();
        QVERIFY(!first);
        QVERIFY(sessions().hostWizard() && sessions().hostWizard()->isVisible());
        delete sessions().hostWizard();
    }

    // The invitation is for the meeting under way, whether from the menu or the window's slot;
    // outside a meeting it names none.
    void inviteIsForTheMeetingUnderWay_data()
    {
        QTest::addColumn<bool>("inCall");
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QString>("key");
        QTest::newRow("outside a meeting") << false << false << "";
        QTest::newRow("in a planned meeting") << true << false << "4242";
        QTest::newRow("from the menu") << true << true << "4242";
    }
    void inviteIsForTheMeetingUnderWay()
    {
        QFETCH(bool, inCall);
        QFETCH(bool, fromMenu);
        if (inCall) {
            CActiveSession active;
            active.accessCode = QStringLiteral("4242");
            active.title = QStringLiteral("Board");
            m_parts->session().setActiveSession(active);
            m_parts->session().setInCall(true);
        }
        if (fromMenu)
            window().form().actionInvite->trigger();
        else
            window().SlotActionInvite();
        WizardInvite *wizard = sessions().inviteWizard();
        QVERIFY(wizard);
        QTEST(wizard->meetingKey(), "key");
        QCOMPARE(wizard->meetingText().isEmpty(), !inCall);
        delete wizard;
    }

    // Adding and editing a planned meeting open the session dialog on that meeting; a meeting
    // without a number is refused without a dialog; cancelling answers 1.
    void plannedMeetingsOpenTheSessionDialog()
    {
        QString shownName;
        m_seam.answer = [&shownName](QDialog *dialog) {
            if (auto *session = qobject_cast<Session *>(dialog))
                shownName = session->editSessionName->text();
            return int(QDialog::Rejected);
        };
        CPlannedSession board = planned(QStringLiteral("Board"), QStringLiteral("4242"));
        QCOMPARE(window().SlotEditPlannedSession(board, &window()), 1L);
        QCOMPARE(m_seam.dialogs, QStringList{QStringLiteral("Session")});
        QCOMPARE(shownName, QStringLiteral("Board"));

        CPlannedSession noNumber = planned(QStringLiteral("Loose"), QString());
        QCOMPARE(window().SlotEditPlannedSession(noNumber, &window()), kFail);
        QCOMPARE(m_seam.dialogs.size(), 1);

        window().SlotActionAddSession();
        QCOMPARE(m_seam.dialogs.size(), 2);
        QCOMPARE(m_seam.dialogs.last(), QStringLiteral("Session"));
    }

    // The meeting buttons the scene hosts open what their actions open, also once a language
    // change has rebuilt the buttons (the host button is made anew).
    void meetingButtonsOpenTheirWindows()
    {
        Tq4ActionButtons &buttons = window().actionButtons();
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1)
                window().SlotUpdateActionsWidget(true);
            buttons.button(Tq4ActionButtons::HostSession)->click();
            QVERIFY(sessions().hostWizard());
            delete sessions().hostWizard();
            buttons.button(Tq4ActionButtons::Invite)->click();
            QVERIFY(sessions().inviteWizard());
            delete sessions().inviteWizard();
            const int dialogs = m_seam.dialogs.size();
            buttons.button(Tq4ActionButtons::AddSession)->click();
            QCOMPARE(m_seam.dialogs.size(), dialogs + 1);
            QCOMPARE(m_seam.dialogs.last(), QStringLiteral("Session"));
        }
    }

    // An accepted guest prompt dials its code (trimmed) with the name and address kept; a
    // cancelled one dials nothing.
    void guestPromptDialsItsCode()
    {
        m_seam.answer = [](QDialog *) { return int(QDialog::Rejected); };
        window().SlotGuestPrompt();
        QCOMPARE(m_seam.dialogs, QStringList{QStringLiteral("DialogGuestPrompt")});
        QVERIFY(m_parts->dial().pendingDialString().isEmpty());

        m_seam.answer = [](QDialog *dialog) {
            auto *prompt = qobject_cast<DialogGuestPrompt *>(dialog);
            if (!prompt)
                return int(QDialog::Rejected);
            prompt->editAccessCode->setText(QStringLiteral(" 4711 "));
            prompt->editName->setText(QStringLiteral("Guest Gus"));
            prompt->editEMail->setText(QStringLiteral("gus@example.org"));
            return int(QDialog::Accepted);
        };
        window().SlotGuestPrompt();
        QCOMPARE(m_parts->dial().pendingDialString(), QStringLiteral("4711"));
        QVERIFY(!sessions().guestPrompt()->isVisible());
        QCOMPARE(KrState::accountAlias(), QStringLiteral("Guest Gus"));
    }

    // The code of a join that found no server (kept by the meeting) is in both join dialogs
    // whenever they open, also after a cancel put the last accepted code back, until one of them
    // is accepted with it.
    void joinDialogsShowTheKeptCode()
    {
        Kr::setSettingString(QStringLiteral("pref_cvLastnumber"), QStringLiteral("1111"));
        QStringList shown;
        bool accept = false;
        m_seam.answer = [&](QDialog *dialog) {
            if (auto *prompt = qobject_cast<DialogGuestPrompt *>(dialog))
                shown << prompt->accessCode();
            else if (auto *join = qobject_cast<DialogBeGuest *>(dialog))
                shown << join->accessCode();
            if (!accept)
                return int(QDialog::Rejected);
            QMetaObject::invokeMethod(dialog, "on_btnOk_clicked");
            return int(QDialog::Accepted);
        };
        m_parts->callHost().keepJoinAccessCode(QStringLiteral(" 5150 "));
        for (int round = 0; round < 2; ++round) {
            window().SlotGuestPrompt();
            QCOMPARE(sessions().askJoinAccessCode(), QString());
        }
        QCOMPARE(shown, QStringList(QVector<QString>(4, QStringLiteral("5150")).toList()));

        // Accepted, the code is used: the guest prompt asks afresh, the join dialog shows the
        // code accepted last.
        shown.clear();
        accept = true;
        QCOMPARE(sessions().askJoinAccessCode(), QStringLiteral("5150"));
        accept = false;
        window().SlotGuestPrompt();
        QCOMPARE(shown, (QStringList{QStringLiteral("5150"), QString()}));
    }

    // A language change sets the meeting dialogs' texts again, the open wizard's included.
    void languageChangeReachesTheMeetingDialogs()
    {
        window().SlotActionHostSession();
        WizardHostSession *wizard = sessions().hostWizard();
        QVERIFY(wizard);
        RecorderForm *form = sessions().recorder()->form();
        wizard->setWindowTitle(QStringLiteral("stale"));
        form->setWindowTitle(QStringLiteral("stale"));
        form->btnRecordStart->setToolTip(QStringLiteral("stale"));
        sessions().guestPrompt()->setWindowTitle(QStringLiteral("stale"));
        window().form().actionLangEnglish->trigger();
        QCOMPARE(wizard->windowTitle(), QStringLiteral("Host A Session Wizard"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Recorder"));
        QCOMPARE(form->btnRecordStart->toolTip(), QStringLiteral("Can Not Start Recording"));
        QVERIFY(sessions().guestPrompt()->windowTitle() != QLatin1String("stale"));
        delete wizard;
    }

    // The scene reaches the recorder by its context name.
    void sceneKnowsTheRecorder()
    {
        QObject *recorder = sessions().recorder();
        QVERIFY(recorder);
        QCOMPARE(m_parts->scene().view()->rootContext()->contextProperty(QStringLiteral("recordDialog")).value<QObject *>(),
                 recorder);
    }

    // The recording menu offers the hub's recorder to a host in a meeting it hosts; starting from
    // it asks for the recording's name first; the recordings command called by name starts it.
    void recordingMenuReachesTheRecorder()
    {
        CActiveSession active;
        active.accessCode = QStringLiteral("4242");
        active.host = true;
        m_parts->session().setActiveSession(active);
        m_parts->session().setInCall(true);
        CAccountInfo account;
        account.validated = true;
        account.isHost = true;
        sessions().recorder()->SlotXpsAccountInfo(account);
        QVERIFY(sessions().recorder()->canStartRecording());

        QStringList entries;
        window().popupMenus().setExec([&entries](QMenu &menu, const QPoint &) -> QAction * {
            QAction *start = nullptr;
            for (QAction *a : menu.actions()) {
                entries << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)"));
                if (a->text() == QLatin1String("Start Recording"))
                    start = a;
            }
            return start;
        });
        window().SlotRecordMenu(nullptr, {});
        window().popupMenus().setExec(nullptr);
        QCOMPARE(entries.mid(0, 3), (QStringList{"Start Recording", "Stop Recording (off)", "Open Recording Dialog..."}));
        QCOMPARE(m_seam.dialogs, QStringList{QStringLiteral("DialogRecordInfo")});

        // Called by name, the recordings command starts what may start without asking for a name:
        // the start is asked of the service, and no second start may follow until it answers.
        m_seam.dialogs.clear();
        QSignalSpy refused(Xps::instance(), &Xps::SignalXPSRecorderCommandTimeOut);
        QVERIFY(QMetaObject::invokeMethod(&window(), "SlotActionRecordings", Q_ARG(bool, false)));
        QVERIFY(m_seam.dialogs.isEmpty());
        QVERIFY(!sessions().recorder()->canStartRecording());
        // No service answers here: the start's request fails a moment later. It is waited for, or
        // its report would reach the next test's call as a second time-out.
        QTRY_VERIFY(refused.count() > 0);
        sessions().recorder()->SlotXpsAccountInfo(CAccountInfo());
    }

    // A recorder command that timed out is reported during a call only.
    void recorderTimeOutOnlyDuringACall()
    {
        const auto timedOut = [this] {
            return m_seam.boxes.filter(QStringLiteral("E2010502: Could not start/stop the recording.")).size();
        };
        emit Xps::instance()->SignalXPSRecorderCommandTimeOut();
        QTest::qWait(20);
        QCOMPARE(timedOut(), 0);
        KrStateEngine::instance()->setConnected(KrStateEngine::Data, true, true, false);
        QTRY_VERIFY(window().IsConnectedCall());
        emit Xps::instance()->SignalXPSRecorderCommandTimeOut();
        QTRY_COMPARE(timedOut(), 1);
        KrStateEngine::instance()->setConnected(KrStateEngine::Data, false, true, false);
        QTRY_VERIFY(!window().IsConnectedCall());
    }
};

QTEST_MAIN(TestMeetingActions)
#include "tst_meetingactions.moc"
