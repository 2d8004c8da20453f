#include <QtTest/QtTest>

#include <QtGui/QScreen>
#include <QtWidgets/QPushButton>

#include "../../sharingclient/fakecorvaview.h"
#include "app/core/kr.h"
#include "mainwindow/hosts/sharingclientwindowhost.h"
#include "meeting/meetingroles.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"
#include "mainwindow/wiring/wiring.h"
#include "panels/presentation/presentationoptionswidget.h"
#include "sharingclient/corvapresenter.h"

// The presenter's options tabs as the sharing client makes them through the hub's host: one per
// screen at its top centre, kept out of the shared image, asking for the share dialog, gone when
// the presentation ends. The same host answers the sharing client's participant questions from
// the participant roster.
class TestSharingOptionsTabs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Kr::initSettings(); }

    void tabsFollowThePresentation()
    {
        FakeCorvaView fake;
        fake.answers.insert(QStringLiteral("IsPresenting"), true);
        fake.answers.insert(QStringLiteral("CanPresent"), true);
        QWidget viewer;
        CorvaPresenter presenter;
        CorvaViewClient::Seams seams;
        seams.presenter = &presenter;
        seams.library = fakeLibrary(&fake, &viewer);
        CorvaViewClient client(nullptr, seams);
        SharingClientWindowHost host(nullptr);
        host.setClient(&client);
        client.setHost(&host);
        QCoreApplication::processEvents();

        fake.clearCalls();
        client.presentation()->onMyStatusPresenter(true, true, false);
        const QList<PresentationOptionsWidget *> tabs = [] {
            QList<PresentationOptionsWidget *> found;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *tab = qobject_cast<PresentationOptionsWidget *>(w))
                    found << tab;
            return found;
        }();
        QCOMPARE(tabs.size(), QGuiApplication::screens().size());
        QCOMPARE(fake.callsOf({QStringLiteral("HideWindow")}).size(), tabs.size());
        PresentationOptionsWidget *tab = tabs.first();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(tab->pos(), QPoint(screen.left() + (screen.width() - tab->width()) / 2, screen.top()));
        QVERIFY(tab->isVisible());

        // The pin is the user's: the tab that was pressed keeps its own state.
        tab->pinButton()->click();
        QVERIFY(!tab->isPinned());

        fake.clearCalls();
        tab->optionsButton()->click();
        QTRY_COMPARE(fake.callsOf({QStringLiteral("ShowShareDialog")}).size(), 1);

        const QPointer<PresentationOptionsWidget> gone(tab);
        client.presentation()->onMyStatusPresenter(false, false, false);
        QVERIFY(gone.isNull());
        client.setHost(nullptr);
    }

    // Who a client or a call is, and the presenter and moderator marks, come from the roster; the
    // sharing client's moderator grant and its local moderator change depend on these answers.
    void participantQuestionsGoToTheRoster()
    {
        SharingClientWindowHost host(nullptr);
        QString call, name;
        const QString me = QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000a1}");
        const QString bea = QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000b1}");
        const QString beaClient = QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000b2}");
        // Without a roster nothing is found and the local participant is not there.
        QVERIFY(host.findParticipantByClientGuid(beaClient, &call) < 0);
        QVERIFY(!host.setLocalParticipantAttribute(CorvaViewClientHost::AttributeModerator, true));

        MeetingRoster roster;
        roster.clear(true);
        host.setRoster(&roster);
        QVERIFY(!host.setLocalParticipantAttribute(CorvaViewClientHost::AttributeModerator, true));
        QVERIFY(roster.localParticipantEnter(me, QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000a2}"), QStringLiteral("Me")) >= 0);
        roster.participantEnter(bea, beaClient, 1, QStringLiteral("Bea"));

        // The client identifier as the service names it (upper case) finds the call.
        QCOMPARE(host.findParticipantByClientGuid(beaClient.toUpper(), &call), 0L);
        QCOMPARE(QUuid(call), QUuid(bea));
        QCOMPARE(host.findParticipantByCallGuid(bea, &name), 0L);
        QCOMPARE(name, QStringLiteral("Bea"));
        QVERIFY(host.findParticipantByCallGuid(QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000c1}"), &name) < 0);

        CParticipant *p = nullptr;
        QVERIFY(roster.findParticipantByCallGuid(bea, &p) >= 0 && p);
        QVERIFY(host.setParticipantAttributeByGuid(bea, CorvaViewClientHost::AttributeModerator, true) >= 0);
        QVERIFY(p->attribute(EParticipantAttribute::Moderator));
        QVERIFY(host.setLocalParticipantAttribute(CorvaViewClientHost::AttributeModerator, true));
        QVERIFY(roster.localParticipant()->attribute(EParticipantAttribute::Moderator));
    }

    // In the hub the service's answer about the local user's moderator right goes to the session,
    // the one home of that right; the local participant's Moderator mark follows the session,
    // whatever set it. Before the local participant enters only the session learns of it.
    void localModeratorRightGoesToTheSession()
    {
        SharingClientWindowHost host(nullptr);
        MeetingSession session;
        MeetingRoster roster;
        roster.clear(true);
        HubWiring::localRoles(session, roster);
        host.setRoster(&roster);
        host.setSession(&session);
        QVERIFY(!host.setLocalParticipantAttribute(CorvaViewClientHost::AttributeModerator, true));
        QVERIFY(session.isLocalModerator());
        QVERIFY(roster.localParticipantEnter(QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000a1}"),
                                            QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000a2}"),
                                            QStringLiteral("Me")) >= 0);
        QVERIFY(host.setLocalParticipantAttribute(CorvaViewClientHost::AttributeModerator, false));
        QVERIFY(!session.isLocalModerator());
        QSignalSpy updated(&roster, &MeetingRoster::participantUpdated);
        QVERIFY(host.setLocalParticipantAttribute(CorvaViewClientHost::AttributeModerator, true));
        QVERIFY(session.isLocalModerator());
        QVERIFY(roster.localParticipant()->attribute(EParticipantAttribute::Moderator));
        QCOMPARE(updated.count(), 1);
        session.setLocalModerator(false);
        QVERIFY(!roster.localParticipant()->attribute(EParticipantAttribute::Moderator));
        // Other marks are the record's own.
        QVERIFY(host.setLocalParticipantAttribute(CorvaViewClientHost::AttributeVoice, true));
        QVERIFY(roster.localParticipant()->attribute(EParticipantAttribute::Voice));
    }

    // Who may hand out the presentation and control rights, as the sharing engine asks: the meeting's
    // host and the moderators the service confirmed (the moderator mark the sharing client sets on
    // its answer); a participant's own marks count for nothing, nor does a call the list does not hold.
    void grantersAreTheHostAndTheModerators()
    {
        SharingClientWindowHost host(nullptr);
        MeetingRoles roles;
        host.setRoles(&roles);
        const QString me = QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000a1}");
        const QString bea = QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000b1}");
        const QString cal = QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000c1}");
        const QString unknown = QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000d1}");
        QVERIFY(!host.isHostOrModerator(bea));
        MeetingRoster roster;
        roster.clear(true);
        host.setRoster(&roster);
        QVERIFY(roster.localParticipantEnter(me, QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000a2}"), QStringLiteral("Me")) >= 0);
        roster.participantEnter(bea, QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000b2}"), 1, QStringLiteral("Bea"));
        roster.participantEnter(cal, QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000c2}"), 1, QStringLiteral("Cal"));
        QVERIFY(host.setLocalParticipantAttribute(CorvaViewClientHost::AttributeModerator, true));
        QVERIFY(!host.isHostOrModerator(bea));
        QVERIFY(!host.isHostOrModerator(cal));
        // Own marks: Bea says she hosts, Cal that he moderates.
        QVERIFY(roster.setParticipantAttributeByGuid(bea, EParticipantAttribute::Host, true) >= 0);
        QVERIFY(roster.setParticipantAttributeByGuid(cal, EParticipantAttribute::Moderator, true) >= 0);
        QVERIFY(!host.isHostOrModerator(bea));
        QVERIFY(!host.isHostOrModerator(cal));
        // Bea is taken as the host (she said so first); the service confirms Cal.
        QVERIFY(roles.claimHost(bea, true, false, [](const QString &) { return true; }));
        QVERIFY(host.setParticipantAttributeByGuid(cal, CorvaViewClientHost::AttributeModerator, true) >= 0);
        QVERIFY(host.isHostOrModerator(bea));
        QVERIFY(host.isHostOrModerator(cal.toUpper()));
        QVERIFY(host.isHostOrModerator(me));
        // A moderator's rights end with its mark; unknown and empty calls are nobody's.
        QVERIFY(host.setParticipantAttributeByGuid(cal, CorvaViewClientHost::AttributeModerator, false) >= 0);
        QVERIFY(!host.isHostOrModerator(cal));
        QVERIFY(!host.isHostOrModerator(unknown));
        QVERIFY(!host.isHostOrModerator(QString()));
        QVERIFY(!host.isHostOrModerator(QStringLiteral("{00000000-0000-0000-0000-000000000000}")));
        // Where the service says the local user hosts, nobody else does.
        QVERIFY(roster.setParticipantAttribute(roster.localParticipant(), EParticipantAttribute::Host, true) >= 0);
        QVERIFY(!host.isHostOrModerator(bea));
        QVERIFY(host.isHostOrModerator(me));
    }
};

QTEST_MAIN(TestSharingOptionsTabs)
#include "tst_sharingoptionstabs.moc"
