// The participant, moderator, VIP and hand-raise models, driven by participant records as the dock
// announces them, with the model tester watching every change.

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <memory>

#include "../fakescene.h"
#include "meeting/meetingroster.h"
#include "qmlui/data/krhandraiselist.h"
#include "qmlui/data/krmoderatorlist.h"
#include "qmlui/data/krnotifications.h"
#include "qmlui/data/krparticipantlist.h"
#include "qmlui/data/krvipparticipantlist.h"

namespace {
// A state string with text chat, the three "may" rights (without them the record drops presenter,
// moderator and control) and the given attributes.
QString state(std::initializer_list<int> on)
{
    QString s = QStringLiteral("0100000000100110");
    for (int a : on)
        s[a] = QLatin1Char('1');
    return s;
}
const QString kGuest = state({});
const QString kModerator = state({Moderator});
const QString kHostModerator = state({Moderator, Host});
const QString kPresenter = state({Presenter});
const QString kHand = state({HandRaised});

QStringList column(const QAbstractItemModel &m, int role)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.index(r, 0).data(role).toString();
    return out;
}

void setState(CParticipant *p, const QString &state)
{
    for (int i = 0; i < ParticipantAttributeCount; ++i)
        p->setAttribute(i, i < state.size() && state.at(i) == QLatin1Char('1'));
}
} // namespace

class TestParticipantModels : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeHost> host;
    std::vector<std::unique_ptr<CParticipant>> people;
    CParticipant *person(int n, const QString &name, const QString &state = kGuest)
    {
        people.emplace_back(makeParticipant(n, name, state));
        return people.back().get();
    }

private slots:
    void init()
    {
        host = std::make_unique<FakeHost>();
        people.clear();
    }

    void participantModelListsSearchesAndCounts()
    {
        KrParticipantList model(KR::KrScene::instance());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counted(&model, &KrParticipantList::participantCountChanged);
        QCOMPARE(model.roleNames().value(33), QByteArray("name"));
        QCOMPARE(model.roleNames().value(40), QByteArray("isHost"));

        CParticipant *ann = person(1, QStringLiteral("Ann"), kHostModerator);
        CParticipant *bob = person(2, QStringLiteral("Bob"));
        CParticipant *cid = person(3, QStringLiteral("Cid"), kModerator);
        model.SlotParticipantAdded(ann);
        model.SlotParticipantAdded(ann); // local enter, then enter: one item
        model.SlotParticipantAdded(bob);
        model.SlotParticipantAdded(cid);
        model.SlotParticipantAdded(person(4, QStringLiteral("Public Chat")));
        // The chat entries in another language: known by their call ids.
        for (const QString &chat : {MeetingRoster::PublicChatGuid, MeetingRoster::AllModeratorsGuid}) {
            CParticipant *entry = person(8, QString::fromUtf8("Öffentlicher Chat"));
            entry->setCallGuid(chat);
            model.SlotParticipantAdded(entry);
        }
        // A name that is the client GUID text (in another case) is never listed.
        CParticipant *odd = person(5, QString());
        odd->setDisplayName(odd->clientGuid().toLower());
        model.SlotParticipantAdded(odd);
        QCOMPARE(column(model, KrParticipantList::NameRole), (QStringList{"Ann", "Bob", "Cid"}));
        QCOMPARE(counted.count(), 3);
        QCOMPARE(model.index(0, 0).data(KrParticipantList::RoleRole).toString(), QStringLiteral("Host Moderator"));
        QVERIFY(!model.data(model.index(0, 0).sibling(3, 0), KrParticipantList::NameRole).isValid());

        // "mod" finds the moderators through their role texts.
        model.findParticipants(QStringLiteral("mod"));
        QCOMPARE(column(model, KrParticipantList::NameRole), (QStringList{"Ann", "Cid"}));
        // A joiner while searching: in the full list; shown only when the search matches.
        model.SlotParticipantAdded(person(6, QStringLiteral("Dee")));
        model.SlotParticipantAdded(person(7, QStringLiteral("Modesty")));
        QCOMPARE(model.count(), 5);
        QCOMPARE(column(model, KrParticipantList::NameRole), (QStringList{"Ann", "Cid", "Modesty"}));
        QCOMPARE(counted.count(), 3);
        model.SlotParticipantRemoved(bob); // hidden by the search: no count signal
        QCOMPARE(counted.count(), 3);
        model.findParticipants(QString());
        QCOMPARE(column(model, KrParticipantList::NameRole), (QStringList{"Ann", "Cid", "Dee", "Modesty"}));
        model.SlotParticipantRemoved(cid);
        QCOMPARE(counted.count(), 4);
        model.SlotParticipantRemoved(cid); // unknown now: nothing
        QCOMPARE(model.count(), 3);

        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.SlotClearList(true);
        QCOMPARE(model.rowCount(), 3);
        model.SlotClearList(false);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.count(), 0);
        QCOMPARE(reset.count(), 1);
    }

    void participantModelUpdatesRowsInPlaceKeepingSelection()
    {
        KrParticipantList model(KR::KrScene::instance());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<CParticipant *> list;
        for (int n = 1; n <= 4; ++n) {
            list << person(n, QStringLiteral("P%1").arg(n));
            model.SlotParticipantAdded(list.last());
        }
        model.selectItems(2, 1); // end before start: nothing
        model.selectItems(0, model.rowCount()); // end out of range: nothing
        QCOMPARE(column(model, KrParticipantList::IsSelectedRole), (QStringList{"false", "false", "false", "false"}));
        model.selectItems(1, 2);

        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        setState(list[1], kHand);
        model.SlotParticipantUpdated(list[1]);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QVERIFY(model.index(1, 0).data(KrParticipantList::IsHandRaisedRole).toBool());
        QCOMPARE(column(model, KrParticipantList::IsSelectedRole), (QStringList{"false", "true", "true", "false"}));

        // An update for an unknown participant adds it.
        model.SlotParticipantUpdated(person(9, QStringLiteral("Late")));
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(reset.count(), 0);
    }

    // The model names the roster's presenter and tells when that changes: a new one takes the role
    // from the holder, and one who stops or leaves leaves nobody.
    void currentPresenterFollowsThePresentation()
    {
        MeetingRoster roster;
        host->meetingRoster = &roster;
        KrParticipantList model(KR::KrScene::instance());
        host->participantModel = &model;
        model.init();
        QSignalSpy presenter(&model, &KrParticipantList::presenterChanged);
        roster.participantEnter(guid(1), guid(101), 1, QStringLiteral("Ann"));
        roster.participantEnter(guid(2), guid(102), 1, QStringLiteral("Bob"));
        roster.applyParticipantStatus(guid(1), kPresenter);
        QCOMPARE(model.currentPresenter(), QStringLiteral("Ann"));
        roster.applyParticipantStatus(guid(1), kPresenter); // unchanged: no signal
        QCOMPARE(presenter.count(), 1);
        roster.applyParticipantStatus(guid(2), kPresenter);
        QCOMPARE(model.currentPresenter(), QStringLiteral("Bob"));
        QCOMPARE(presenter.count(), 2);
        roster.applyParticipantStatus(guid(2), kGuest);
        QCOMPARE(model.currentPresenter(), QString());
        roster.applyParticipantStatus(guid(1), kPresenter);
        QCOMPARE(model.currentPresenter(), QStringLiteral("Ann"));
        roster.participantLeave(guid(1));
        QCOMPARE(model.currentPresenter(), QString());
        QCOMPARE(presenter.count(), 5);
    }

    void localRoleChangeAndPresentation()
    {
        host->sharing.localCall = QStringLiteral("{00000000-0000-0000-0000-000000000001}").toLower();
        KrParticipantList model(KR::KrScene::instance());
        model.init();
        QSignalSpy role(&model, &KrParticipantList::localParticipantRoleChanged);
        CParticipant *me = person(1, QStringLiteral("Me"));
        model.SlotParticipantAdded(me);
        model.SlotParticipantUpdated(me);
        QCOMPARE(role.count(), 0);
        setState(me, kModerator); // "Guest" -> "Guest Moderator"
        model.SlotParticipantUpdated(me);
        QCOMPARE(role.count(), 1);

        QCOMPARE(model.presenterCallGuid(), QString());
        QCOMPARE(model.makePresenter(me->callGuid(), true), KR_S_OK);
        host->sharing.view = false;
        QCOMPARE(model.makePresenter(me->callGuid(), true), KR_E_FAIL);
        host->log.take();
        QCOMPARE(model.makeController(me->callGuid(), false), KR_S_OK);
        QCOMPARE(host->log.take(), QStringList{"grantControl:" + me->callGuid() + ":0"});
    }

    // The marks of the moderator panel, by who the local user is; the local user's own rights are
    // never sent.
    void moderatorMarks_data()
    {
        QTest::addColumn<bool>("host");
        QTest::addColumn<bool>("moderator");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<bool>("mayEdit");
        QTest::newRow("host") << true << false << false << true;
        QTest::newRow("moderator") << false << true << false << true;
        QTest::newRow("limited moderator") << false << true << true << false;
        QTest::newRow("guest") << false << false << false << false;
    }

    void moderatorMarks()
    {
        QFETCH(bool, host);
        QFETCH(bool, moderator);
        QFETCH(bool, limited);
        QFETCH(bool, mayEdit);
        this->host->meetingSession.setLocalHost(host);
        this->host->meetingSession.setLocalModerator(moderator);
        this->host->setModerationLimited(limited);
        CParticipant *me = person(1, QStringLiteral("Me"));
        this->host->sharing.localClient = me->clientGuid();
        CParticipant *bob = person(2, QStringLiteral("Bob"));
        CParticipant *cid = person(3, QStringLiteral("Cid"), kModerator);
        KrParticipantList model(KR::KrScene::instance());
        model.init();
        for (CParticipant *p : {me, bob, cid})
            model.SlotParticipantAdded(p);
        model.addTempModerator(me->callGuid());
        model.addTempModerator(bob->callGuid());
        model.removeTempModerator(cid->callGuid());
        model.addTempModerator(QStringLiteral("{not-listed}"));
        QCOMPARE(model.isTempModerator(bob->callGuid()), mayEdit);
        this->host->log.take();
        model.applyModeratorRights();
        const QStringList expected = mayEdit ? QStringList{"addModerator:" + bob->clientGuid(),
                                                          "removeModerator:" + cid->clientGuid()}
                                             : QStringList();
        QCOMPARE(this->host->log.take(), expected);
        // The selected rows at once, in row order (Bob and Cid; Me is not selected).
        model.selectItems(1, 2);
        model.grantSelectedItemsModeratorRights(true);
        model.grantSelectedItemsModeratorRights(false);
        const QStringList selected = mayEdit ? QStringList{"addModerator:" + bob->clientGuid(),
                                                          "addModerator:" + cid->clientGuid(),
                                                          "removeModerator:" + bob->clientGuid(),
                                                          "removeModerator:" + cid->clientGuid()}
                                             : QStringList();
        QCOMPARE(this->host->log.take(), selected);
        // Without marks, during a call, the participant's own flag answers.
        model.clearModeratorList();
        this->host->meetingSession.setInCall(true);
        if (mayEdit)
            QCOMPARE(model.isTempModerator(bob->callGuid()), false);
    }

    void moderatorModelFollowsTheModeratorFlag()
    {
        KrParticipantList participants(KR::KrScene::instance());
        host->participantModel = &participants;
        KrModeratorList model(KR::KrScene::instance());
        model.init();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.roleNames().value(38), QByteArray("isHost"));
        CParticipant *ann = person(1, QStringLiteral("Ann"), kModerator);
        CParticipant *bob = person(2, QStringLiteral("Bob"));
        CParticipant *cid = person(3, QStringLiteral("Cid"), kModerator);
        for (CParticipant *p : {ann, bob, cid}) {
            participants.SlotParticipantAdded(p);
            model.SlotParticipantAdded(p);
        }
        QCOMPARE(column(model, KrModeratorList::NameRole), (QStringList{"Ann", "Cid"}));
        setState(bob, kModerator);
        model.SlotParticipantUpdated(bob);
        QCOMPARE(column(model, KrModeratorList::NameRole), (QStringList{"Ann", "Cid", "Bob"}));
        // A role change rewrites that row only.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        setState(cid, kHostModerator);
        model.SlotParticipantUpdated(cid);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.index(1, 0).data(KrModeratorList::RoleRole).toString(), QStringLiteral("Host Moderator"));
        setState(ann, kGuest);
        model.SlotParticipantUpdated(ann);
        QCOMPARE(column(model, KrModeratorList::NameRole), (QStringList{"Cid", "Bob"}));

        // Marks: the host only; the host counts as moderator.
        host->sharing.localCall = cid->callGuid();
        model.addTempModerator(ann->callGuid());
        QVERIFY(!model.isTempModerator(ann->callGuid()));
        host->meetingSession.setLocalHost(true);
        QVERIFY(model.isTempModerator(cid->callGuid()));
        model.addTempModerator(ann->callGuid());
        QVERIFY(model.isTempModerator(ann->callGuid()));
        // A participant the participant model hides by a search cannot be marked.
        participants.findParticipants(QStringLiteral("Cid"));
        model.addTempModerator(bob->callGuid());
        QVERIFY(!model.isTempModerator(bob->callGuid()));
    }

    void vipModelShortListsAndSearchesEveryone()
    {
        KrVipParticipantList model(KR::KrScene::instance());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        CParticipant *ann = person(1, QStringLiteral("Ann"), kModerator);
        CParticipant *bob = person(2, QStringLiteral("Bob"));
        model.SlotParticipantAdded(ann);
        model.SlotParticipantAdded(bob);
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Ann"}));
        model.findParticipants(QStringLiteral("bo"));
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Bob"}));
        model.stopFindingParticipants();
        model.findParticipants(QString());
        setState(bob, kHand);
        model.SlotParticipantUpdated(bob);
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Ann", "Bob"}));
        setState(bob, kGuest);
        model.SlotParticipantUpdated(bob); // lowered: out of the rows and the full list
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Ann"}));
        model.findParticipants(QStringLiteral("bo"));
        QCOMPARE(model.rowCount(), 0);
        // Later updates without a flag (a status line, a mute) leave it out of searches; the next
        // one with a flag brings it back.
        for (int update = 0; update < 2; ++update) {
            model.SlotParticipantUpdated(bob);
            QCOMPARE(model.rowCount(), 0);
        }
        setState(bob, kHand);
        model.SlotParticipantUpdated(bob);
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Bob"}));
        setState(bob, kGuest);
        model.SlotParticipantUpdated(bob);
        QCOMPARE(model.rowCount(), 0);
        model.findParticipants(QString());
        setState(ann, kPresenter);
        model.SlotParticipantUpdated(ann);
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Ann"}));
    }

    // A participant that comes onto the short list takes its place by arrival among the rows
    // already shown, not the last row; leaving and coming back makes it a new arrival.
    void vipRowsKeepTheOrderOfArrival()
    {
        KrVipParticipantList model(KR::KrScene::instance());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        CParticipant *ann = person(1, QStringLiteral("Ann"));
        CParticipant *bob = person(2, QStringLiteral("Bob"));
        CParticipant *cid = person(3, QStringLiteral("Cid"));
        for (CParticipant *p : {ann, bob, cid})
            model.SlotParticipantAdded(p);
        QCOMPARE(model.rowCount(), 0);
        setState(cid, kHand);
        model.SlotParticipantUpdated(cid);
        setState(ann, kModerator);
        model.SlotParticipantUpdated(ann);
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Ann", "Cid"}));
        model.SlotParticipantRemoved(ann);
        model.SlotParticipantAdded(ann);
        model.findParticipants(QStringLiteral("i")); // every holder, short-listed or not
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Cid"}));
        model.findParticipants(QString());
        setState(bob, kPresenter);
        model.SlotParticipantUpdated(bob);
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Bob", "Cid", "Ann"}));
    }

    // The scene's three models keep one item per participant: a model letting a participant go
    // leaves the others' rows as they are, and a change is announced by every model showing it,
    // on its own row, once, whichever model took the new values first.
    void sharedItemsStayRightForEveryModel()
    {
        KrParticipantList participants(KR::KrScene::instance());
        host->participantModel = &participants;
        participants.init();
        KrModeratorList moderators(KR::KrScene::instance());
        KrVipParticipantList vips(KR::KrScene::instance());
        moderators.init();
        vips.init();
        QAbstractItemModelTester t1(&participants, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t2(&moderators, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t3(&vips, QAbstractItemModelTester::FailureReportingMode::QtTest);
        CParticipant *ann = person(1, QStringLiteral("Ann"), kModerator);
        CParticipant *bob = person(2, QStringLiteral("Bob"));
        CParticipant *cid = person(3, QStringLiteral("Cid"), kModerator);
        host->sharing.localCall = ann->callGuid().toLower();
        // The order the models hear an announcement in is the order of their connections: try the
        // participant model last, after the others took the values.
        auto added = [&](CParticipant *p) {
            for (KrParticipantRows *m : std::initializer_list<KrParticipantRows *>{&moderators, &vips, &participants})
                QMetaObject::invokeMethod(m, "SlotParticipantAdded", Q_ARG(CParticipant *, p));
        };
        auto updated = [&](CParticipant *p, const QString &state) {
            setState(p, state);
            for (KrParticipantRows *m : std::initializer_list<KrParticipantRows *>{&moderators, &vips, &participants})
                QMetaObject::invokeMethod(m, "SlotParticipantUpdated", Q_ARG(CParticipant *, p));
        };
        for (CParticipant *p : {ann, bob, cid})
            added(p);
        QCOMPARE(column(participants, KrParticipantList::NameRole), (QStringList{"Ann", "Bob", "Cid"}));
        QCOMPARE(column(moderators, KrModeratorList::NameRole), (QStringList{"Ann", "Cid"}));
        QCOMPARE(column(vips, KrVipParticipantList::NameRole), (QStringList{"Ann", "Cid"}));

        QSignalSpy pChanged(&participants, &QAbstractItemModel::dataChanged);
        QSignalSpy mChanged(&moderators, &QAbstractItemModel::dataChanged);
        QSignalSpy vChanged(&vips, &QAbstractItemModel::dataChanged);
        QSignalSpy localRole(&participants, &KrParticipantList::localParticipantRoleChanged);
        // Cid becomes host: one change on each model's own row.
        updated(cid, kHostModerator);
        QCOMPARE(pChanged.count(), 1);
        QCOMPARE(pChanged.first().at(0).toModelIndex().row(), 2);
        QCOMPARE(mChanged.count(), 1);
        QCOMPARE(mChanged.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(vChanged.count(), 1);
        QCOMPARE(vChanged.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(vips.index(1, 0).data(KrVipParticipantList::RoleRole).toString(), QStringLiteral("Host Moderator"));
        // Ann, the local participant, loses her moderator right: the moderator and VIP models let
        // her go, the participant model keeps her row with her new role and tells of it.
        updated(ann, kGuest);
        QCOMPARE(column(moderators, KrModeratorList::NameRole), (QStringList{"Cid"}));
        QCOMPARE(column(vips, KrVipParticipantList::NameRole), (QStringList{"Cid"}));
        QCOMPARE(participants.index(0, 0).data(KrParticipantList::RoleRole).toString(), QStringLiteral("Guest"));
        QCOMPARE(participants.index(0, 0).data(KrParticipantList::GuidRole).toString(), ann->callGuid());
        QCOMPARE(pChanged.count(), 2);
        QCOMPARE(localRole.count(), 1);
        // Back on the short lists: a new arrival there, after Cid.
        updated(ann, kModerator);
        QCOMPARE(column(moderators, KrModeratorList::NameRole), (QStringList{"Cid", "Ann"}));
        QCOMPARE(column(vips, KrVipParticipantList::NameRole), (QStringList{"Cid", "Ann"}));
        QCOMPARE(column(participants, KrParticipantList::NameRole), (QStringList{"Ann", "Bob", "Cid"}));
        QCOMPARE(localRole.count(), 2);

        // The participant model's clearing leaves what the others hold.
        participants.SlotClearList(false);
        QCOMPARE(column(moderators, KrModeratorList::RoleRole), (QStringList{"Host Moderator", "Guest Moderator"}));
        participants.SlotParticipantAdded(bob);
        QCOMPARE(column(participants, KrParticipantList::NameRole), (QStringList{"Bob"}));
    }

    void handRaiseRowsAreKeyedByCall()
    {
        KrNotifications hub;
        host->hub = &hub;
        KrHandRaiseList model(KrScene::instance());
        model.init();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy raised(&hub, &KrNotifications::participantRaisedHand);
        QSignalSpy lowered(&hub, &KrNotifications::participantLoweredHand);
        CParticipant *ann = person(1, QStringLiteral("Ann"), kHand);
        CParticipant *bob = person(2, QStringLiteral("Bob"), kHand);
        model.SlotHandRaiseItemAdded(ann);
        model.SlotHandRaiseItemAdded(bob);
        model.SlotHandRaiseItemAdded(ann); // already up: one row, first place kept
        QCOMPARE(column(model, KrHandRaiseList::NameRole), (QStringList{"Ann", "Bob"}));
        QCOMPARE(raised.count(), 2);
        // Ann became presenter while her hand was up: her row still goes when it comes down.
        setState(ann, state({Presenter, HandRaised}));
        model.SlotHandRaiseItemRemoved(ann);
        QCOMPARE(column(model, KrHandRaiseList::NameRole), (QStringList{"Bob"}));
        // A participant whose kind was never computed gets no row, but the notice still goes.
        auto *unknown = new CParticipant(false, QStringLiteral("Voice"));
        people.emplace_back(unknown);
        QCOMPARE(unknown->clientKind(), -1);
        model.SlotHandRaiseItemAdded(unknown);
        model.SlotHandRaiseItemRemoved(unknown);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(lowered.count(), 2);
        host->meetingSession.setInCall(true);
        QCOMPARE(model.rowCount(), 1); // a call that comes up keeps the queue
        host->meetingSession.setInCall(false);
        QCOMPARE(model.rowCount(), 0);
    }

    void modelsFollowTheRosterThroughACall()
    {
        MeetingRoster roster;
        host->meetingRoster = &roster;
        KrNotifications hub;
        host->hub = &hub;
        KrParticipantList participants(KR::KrScene::instance());
        KrModeratorList moderators(KR::KrScene::instance());
        KrVipParticipantList vips(KR::KrScene::instance());
        host->participantModel = &participants;
        participants.init();
        moderators.init();
        vips.init();
        QAbstractItemModelTester t1(&participants, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t2(&moderators, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t3(&vips, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy joined(&hub, &KrNotifications::participantJoined);
        QSignalSpy resets(&participants, &QAbstractItemModel::modelReset);

        roster.clear(true);
        roster.localParticipantEnter(guid(0), guid(100), QStringLiteral("Me"));
        for (int n = 1; n <= 6; ++n) {
            roster.participantEnter(guid(n), guid(100 + n), 1, QStringLiteral("P%1").arg(n));
            roster.applyParticipantStatus(guid(n), n % 2 ? state({Voice, Moderator}) : state({Voice}));
        }
        QCOMPARE(participants.rowCount(), 7);
        QCOMPARE(joined.count(), 7);
        QCOMPARE(moderators.rowCount(), 3);
        // P2's status, without a short-list flag, dropped it from the short list; its raised hand
        // brings it back as a new arrival.
        roster.setParticipantAttributeByGuid(guid(2), HandRaised, true);
        QCOMPARE(column(vips, KrVipParticipantList::NameRole), (QStringList{"P1", "P3", "P5", "P2"}));
        roster.participantLeave(guid(3));
        QCOMPARE(participants.rowCount(), 6);
        QCOMPARE(moderators.rowCount(), 2);
        QCOMPARE(resets.count(), 0);
        host->meetingSession.setInCall(true);
        QCOMPARE(participants.rowCount(), 6); // a call that comes up keeps the list
        host->meetingSession.setInCall(false);
        QCOMPARE(participants.rowCount(), 0);
        QCOMPARE(moderators.rowCount(), 0);
        QCOMPARE(vips.rowCount(), 0);
    }

private:
    static QString guid(int n) { return QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')); }
};

QTEST_MAIN(TestParticipantModels)
#include "tst_participantmodels.moc"
