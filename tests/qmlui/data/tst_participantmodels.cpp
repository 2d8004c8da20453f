// The participant, moderator, VIP and hand-raise models, driven by the meeting's roster (whose
// list model the first three read), with the model tester watching every change.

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
    std::unique_ptr<MeetingRoster> roster;
    std::vector<std::unique_ptr<CParticipant>> people;
    static QString guid(int n) { return QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')); }
    static QString client(int n) { return QStringLiteral("{00000000-0000-0000-0002-%1}").arg(n, 12, 10, QLatin1Char('0')); }
    // A participant entering the roster, then (when given) its status.
    CParticipant *enter(int n, const QString &name, const QString &status = QString())
    {
        roster->participantEnter(guid(n), client(n), 1, name);
        if (!status.isEmpty())
            roster->applyParticipantStatus(guid(n), status);
        return roster->participant(guid(n));
    }
    void status(int n, const QString &status) { roster->applyParticipantStatus(guid(n), status); }
    // A record of no roster (the hand-raise list takes the roster's records as it is told of them).
    CParticipant *record(int n, const QString &name, const QString &state = kGuest)
    {
        people.emplace_back(makeParticipant(n, name, state));
        return people.back().get();
    }

private slots:
    void init()
    {
        host = std::make_unique<FakeHost>();
        roster = std::make_unique<MeetingRoster>();
        host->meetingRoster = roster.get();
        people.clear();
    }

    void participantModelListsSearchesAndCounts()
    {
        KrParticipantList model(KrScene::instance());
        model.init();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counted(&model, &KrParticipantList::participantCountChanged);
        QCOMPARE(model.roleNames().value(33), QByteArray("name"));
        QCOMPARE(model.roleNames().value(40), QByteArray("isHost"));

        enter(1, QStringLiteral("Ann"), kHostModerator);
        enter(1, QStringLiteral("Ann")); // entering again: one row
        enter(2, QStringLiteral("Bob"));
        enter(3, QStringLiteral("Cid"), kModerator);
        enter(4, QStringLiteral("Public Chat"));
        // The chat entries in another language: known by their call ids.
        for (const QString &chat : {MeetingRoster::PublicChatGuid, MeetingRoster::AllModeratorsGuid})
            roster->participantEnter(chat, client(8), 0, QString::fromUtf8("Öffentlicher Chat"));
        // A name that is the client GUID text (in another case) is never listed.
        enter(5, client(5).toLower());
        QCOMPARE(column(model, KrParticipantList::NameRole), (QStringList{"Ann", "Bob", "Cid"}));
        QCOMPARE(counted.count(), 3);
        QCOMPARE(model.index(0, 0).data(KrParticipantList::RoleRole).toString(), QStringLiteral("Host Moderator"));
        QVERIFY(!model.data(model.index(0, 0).sibling(3, 0), KrParticipantList::NameRole).isValid());

        // "mod" finds the moderators through their role texts.
        model.findParticipants(QStringLiteral("mod"));
        QCOMPARE(column(model, KrParticipantList::NameRole), (QStringList{"Ann", "Cid"}));
        // A joiner while searching: in the full list; shown only when the search matches.
        enter(6, QStringLiteral("Dee"));
        enter(7, QStringLiteral("Modesty"));
        QCOMPARE(model.count(), 5);
        QCOMPARE(column(model, KrParticipantList::NameRole), (QStringList{"Ann", "Cid", "Modesty"}));
        QCOMPARE(counted.count(), 3);
        roster->participantLeave(guid(2)); // hidden by the search: no count signal
        QCOMPARE(counted.count(), 3);
        QCOMPARE(model.count(), 4);
        model.findParticipants(QString());
        QCOMPARE(column(model, KrParticipantList::NameRole), (QStringList{"Ann", "Cid", "Dee", "Modesty"}));
        roster->participantLeave(guid(3));
        QCOMPARE(counted.count(), 4);
        roster->participantLeave(guid(3)); // unknown now: nothing
        QCOMPARE(model.count(), 3);

        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.SlotClearList(true);
        QCOMPARE(model.rowCount(), 3);
        model.SlotClearList(false);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.count(), 0);
        QCOMPARE(reset.count(), 1);
        // Those of the call that ended stay out through their updates; a newcomer is listed.
        status(1, kGuest);
        enter(9, QStringLiteral("Eve"));
        QCOMPARE(column(model, KrParticipantList::NameRole), (QStringList{"Eve"}));
        QCOMPARE(model.count(), 1);
        // A name whose direction controls would make it read as another shows them as written,
        // and the search still finds it by what it is.
        enter(10, QString::fromUtf8("Mal\u202Egnp.exe"));
        QCOMPARE(column(model, KrParticipantList::NameRole), (QStringList{"Eve", "Mal\\u202Egnp.exe"}));
        model.findParticipants(QString::fromUtf8("\u202Egnp"));
        QCOMPARE(column(model, KrParticipantList::NameRole), (QStringList{"Mal\\u202Egnp.exe"}));
    }

    void participantModelUpdatesRowsInPlaceKeepingSelection()
    {
        KrParticipantList model(KrScene::instance());
        model.init();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int n = 1; n <= 4; ++n)
            enter(n, QStringLiteral("P%1").arg(n), kGuest);
        model.selectItems(2, 1); // end before start: nothing
        model.selectItems(0, model.rowCount()); // end out of range: nothing
        QCOMPARE(column(model, KrParticipantList::IsSelectedRole), (QStringList{"false", "false", "false", "false"}));
        model.selectItems(1, 2);

        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        roster->setParticipantAttributeByGuid(guid(2), HandRaised, true);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QVERIFY(model.index(1, 0).data(KrParticipantList::IsHandRaisedRole).toBool());
        QCOMPARE(column(model, KrParticipantList::IsSelectedRole), (QStringList{"false", "true", "true", "false"}));

        // A row hidden by a search loses its selection; the others keep theirs.
        model.findParticipants(QStringLiteral("P3"));
        model.findParticipants(QString());
        QCOMPARE(column(model, KrParticipantList::IsSelectedRole), (QStringList{"false", "false", "true", "false"}));
        model.clearSelection();
        QCOMPARE(column(model, KrParticipantList::IsSelectedRole), (QStringList{"false", "false", "false", "false"}));

        // A newcomer is a new row.
        enter(9, QStringLiteral("Late"));
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(reset.count(), 0);
    }

    // The model names the roster's presenter and tells when that changes: a new one takes the role
    // from the holder, and one who stops or leaves leaves nobody.
    void currentPresenterFollowsThePresentation()
    {
        KrParticipantList model(KrScene::instance());
        host->participantModel = &model;
        model.init();
        QSignalSpy presenter(&model, &KrParticipantList::presenterChanged);
        roster->participantEnter(guid(1), guid(101), 1, QStringLiteral("Ann"));
        roster->participantEnter(guid(2), guid(102), 1, QStringLiteral("Bob"));
        roster->applyParticipantStatus(guid(1), kPresenter);
        QCOMPARE(model.currentPresenter(), QStringLiteral("Ann"));
        roster->applyParticipantStatus(guid(1), kPresenter); // unchanged: no signal
        QCOMPARE(presenter.count(), 1);
        roster->applyParticipantStatus(guid(2), kPresenter);
        QCOMPARE(model.currentPresenter(), QStringLiteral("Bob"));
        QCOMPARE(presenter.count(), 2);
        roster->applyParticipantStatus(guid(2), kGuest);
        QCOMPARE(model.currentPresenter(), QString());
        roster->applyParticipantStatus(guid(1), kPresenter);
        QCOMPARE(model.currentPresenter(), QStringLiteral("Ann"));
        roster->participantLeave(guid(1));
        QCOMPARE(model.currentPresenter(), QString());
        QCOMPARE(presenter.count(), 5);
    }

    void localRoleChangeAndPresentation()
    {
        host->sharing.localCall = guid(1).toLower();
        KrParticipantList model(KrScene::instance());
        model.init();
        QSignalSpy role(&model, &KrParticipantList::localParticipantRoleChanged);
        roster->localParticipantEnter(guid(1), client(1), QStringLiteral("Me"));
        CParticipant *me = roster->localParticipant();
        roster->setParticipantAttribute(me, Muted, true); // an update that leaves the role
        QCOMPARE(role.count(), 0);
        status(1, kModerator); // "Guest" -> "Guest Moderator"
        QCOMPARE(role.count(), 1);
        QCOMPARE(model.localParticipantRole(), QStringLiteral("Guest Moderator"));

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
        KrParticipantList model(KrScene::instance());
        model.init();
        CParticipant *me = enter(1, QStringLiteral("Me"), kGuest);
        this->host->sharing.localClient = me->clientGuid();
        CParticipant *bob = enter(2, QStringLiteral("Bob"), kGuest);
        CParticipant *cid = enter(3, QStringLiteral("Cid"), kModerator);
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
        if (mayEdit) {
            QCOMPARE(model.isTempModerator(bob->callGuid()), false);
            QCOMPARE(model.isTempModerator(cid->callGuid()), true);
        }
    }

    // The moderator list holds the participants with the Moderator flag, in the roster's order.
    void moderatorModelFollowsTheModeratorFlag()
    {
        KrParticipantList participants(KrScene::instance());
        host->participantModel = &participants;
        participants.init();
        KrModeratorList model(KrScene::instance());
        model.init();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.roleNames().value(38), QByteArray("isHost"));
        CParticipant *ann = enter(1, QStringLiteral("Ann"), kModerator);
        CParticipant *bob = enter(2, QStringLiteral("Bob"), kGuest);
        CParticipant *cid = enter(3, QStringLiteral("Cid"), kModerator);
        QCOMPARE(column(model, KrModeratorList::NameRole), (QStringList{"Ann", "Cid"}));
        status(2, kModerator);
        QCOMPARE(column(model, KrModeratorList::NameRole), (QStringList{"Ann", "Bob", "Cid"}));
        // A role change rewrites that row only.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        roster->setParticipantAttributeByGuid(guid(3), Host, true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.index(2, 0).data(KrModeratorList::RoleRole).toString(), QStringLiteral("Host Moderator"));
        status(1, kGuest);
        QCOMPARE(column(model, KrModeratorList::NameRole), (QStringList{"Bob", "Cid"}));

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
        KrVipParticipantList model(KrScene::instance());
        model.init();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        enter(1, QStringLiteral("Ann"), kModerator);
        enter(2, QStringLiteral("Bob"));
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Ann"}));
        model.findParticipants(QStringLiteral("bo"));
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Bob"}));
        model.stopFindingParticipants();
        model.findParticipants(QString());
        status(2, kHand);
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Ann", "Bob"}));
        status(2, kGuest); // lowered: out of the rows and the full list
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Ann"}));
        model.findParticipants(QStringLiteral("bo"));
        QCOMPARE(model.rowCount(), 0);
        // Later updates without a flag (a status line, a mute) leave it out of searches; the next
        // one with a flag brings it back.
        for (const bool muted : {true, false}) {
            roster->setParticipantAttributeByGuid(guid(2), Muted, muted);
            QCOMPARE(model.rowCount(), 0);
        }
        status(2, kHand);
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Bob"}));
        status(2, kGuest);
        QCOMPARE(model.rowCount(), 0);
        model.findParticipants(QString());
        status(1, kPresenter);
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Ann"}));
        // A stopped search shows the short list; the next announcement filters with it again.
        model.findParticipants(QStringLiteral("zz"));
        model.stopFindingParticipants();
        QCOMPARE(model.rowCount(), 1);
        roster->setParticipantAttributeByGuid(guid(1), Muted, true);
        QCOMPARE(model.rowCount(), 0);
    }

    // A participant that comes onto the short list takes its place in the roster's order among the
    // rows already shown, not the last row; leaving and coming back makes it a new arrival.
    void vipRowsKeepTheRostersOrder()
    {
        KrVipParticipantList model(KrScene::instance());
        model.init();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const auto &[n, name] : {std::pair<int, const char *>{1, "Ann"}, {2, "Bob"}, {3, "Cid"}})
            enter(n, QLatin1String(name));
        QCOMPARE(model.rowCount(), 0);
        status(3, kHand);
        status(1, kModerator);
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Ann", "Cid"}));
        roster->participantLeave(guid(1));
        enter(1, QStringLiteral("Ann"));
        model.findParticipants(QStringLiteral("i")); // every holder, short-listed or not
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Cid"}));
        model.findParticipants(QString());
        status(2, kPresenter);
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Bob", "Cid"}));
        status(1, kHand);
        QCOMPARE(column(model, KrVipParticipantList::NameRole), (QStringList{"Bob", "Cid", "Ann"}));
    }

    // The scene's lists and the dock's table read the roster's one list model: a change is
    // announced by every list showing it, on its own row, once; each list keeps its own state.
    void everyListReadsTheRostersModel()
    {
        KrParticipantList participants(KrScene::instance());
        host->participantModel = &participants;
        participants.init();
        KrModeratorList moderators(KrScene::instance());
        KrVipParticipantList vips(KrScene::instance());
        moderators.init();
        vips.init();
        for (KrParticipantRows *list : std::initializer_list<KrParticipantRows *>{&participants, &moderators, &vips})
            QCOMPARE(list->rosterModel(), roster->model());
        QAbstractItemModelTester t1(&participants, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t2(&moderators, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t3(&vips, QAbstractItemModelTester::FailureReportingMode::QtTest);
        host->sharing.localCall = guid(1).toLower();
        CParticipant *ann = enter(1, QStringLiteral("Ann"), kModerator);
        enter(2, QStringLiteral("Bob"), kGuest);
        enter(3, QStringLiteral("Cid"), kModerator);
        QCOMPARE(column(participants, KrParticipantList::NameRole), (QStringList{"Ann", "Bob", "Cid"}));
        QCOMPARE(column(moderators, KrModeratorList::NameRole), (QStringList{"Ann", "Cid"}));
        QCOMPARE(column(vips, KrVipParticipantList::NameRole), (QStringList{"Ann", "Cid"}));

        QSignalSpy pChanged(&participants, &QAbstractItemModel::dataChanged);
        QSignalSpy mChanged(&moderators, &QAbstractItemModel::dataChanged);
        QSignalSpy vChanged(&vips, &QAbstractItemModel::dataChanged);
        QSignalSpy localRole(&participants, &KrParticipantList::localParticipantRoleChanged);
        // Cid becomes host: one change on each model's own row.
        roster->setParticipantAttributeByGuid(guid(3), Host, true);
        QCOMPARE(pChanged.count(), 1);
        QCOMPARE(pChanged.first().at(0).toModelIndex().row(), 2);
        QCOMPARE(mChanged.count(), 1);
        QCOMPARE(mChanged.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(vChanged.count(), 1);
        QCOMPARE(vChanged.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(vips.index(1, 0).data(KrVipParticipantList::RoleRole).toString(), QStringLiteral("Host Moderator"));
        // Ann, the local participant, loses her moderator right: the moderator and VIP models let
        // her go, the participant model keeps her row with her new role and tells of it.
        roster->setParticipantAttributeByGuid(guid(1), Moderator, false);
        QCOMPARE(column(moderators, KrModeratorList::NameRole), (QStringList{"Cid"}));
        QCOMPARE(column(vips, KrVipParticipantList::NameRole), (QStringList{"Cid"}));
        QCOMPARE(participants.index(0, 0).data(KrParticipantList::RoleRole).toString(), QStringLiteral("Guest"));
        QCOMPARE(participants.index(0, 0).data(KrParticipantList::GuidRole).toString(), ann->callGuid());
        QCOMPARE(pChanged.count(), 2);
        QCOMPARE(localRole.count(), 1);
        // Back on the short lists, in the roster's order.
        roster->setParticipantAttributeByGuid(guid(1), Moderator, true);
        QCOMPARE(column(moderators, KrModeratorList::NameRole), (QStringList{"Ann", "Cid"}));
        QCOMPARE(column(vips, KrVipParticipantList::NameRole), (QStringList{"Ann", "Cid"}));
        QCOMPARE(column(participants, KrParticipantList::NameRole), (QStringList{"Ann", "Bob", "Cid"}));
        QCOMPARE(localRole.count(), 2);

        // The participant model's clearing leaves what the others hold.
        participants.SlotClearList(false);
        QCOMPARE(column(moderators, KrModeratorList::RoleRole), (QStringList{"Guest Moderator", "Host Moderator"}));
        enter(4, QStringLiteral("Dee"));
        QCOMPARE(column(participants, KrParticipantList::NameRole), (QStringList{"Dee"}));
        QCOMPARE(roster->model()->rowCount(), 4);
    }

    // A leave's announcement takes the leaver's row out at once, on every list; the roster's
    // unlisting right after finds it gone and tells of nothing twice.
    void theLeaveAnnouncementTakesTheRowOut()
    {
        KrParticipantList participants(KrScene::instance());
        KrModeratorList moderators(KrScene::instance());
        KrVipParticipantList vips(KrScene::instance());
        participants.init();
        moderators.init();
        vips.init();
        CParticipant *ann = enter(1, QStringLiteral("Ann"), kModerator);
        enter(2, QStringLiteral("Bob"), kModerator);
        QSignalSpy counted(&participants, &KrParticipantList::participantCountChanged);
        participants.SlotParticipantRemoved(ann);
        moderators.SlotParticipantRemoved(ann);
        vips.SlotParticipantRemoved(ann);
        QCOMPARE(column(participants, KrParticipantList::NameRole), (QStringList{"Bob"}));
        QCOMPARE(column(moderators, KrModeratorList::NameRole), (QStringList{"Bob"}));
        QCOMPARE(column(vips, KrVipParticipantList::NameRole), (QStringList{"Bob"}));
        QCOMPARE(counted.count(), 1);
        participants.SlotParticipantRemoved(nullptr);
        roster->participantLeave(guid(1));
        QCOMPARE(participants.count(), 1);
        QCOMPARE(counted.count(), 1);
        // Through the roster alone, as the program goes: the announcement, then the unlisting.
        roster->participantLeave(guid(2));
        QCOMPARE(participants.rowCount(), 0);
        QCOMPARE(moderators.rowCount(), 0);
        QCOMPARE(vips.rowCount(), 0);
        QCOMPARE(counted.count(), 2);
    }

    // A list that comes to read the roster late holds whom the roster lists already, without
    // announcing them as joiners; the next one to enter is the one joiner.
    void aListMadeLateHoldsWhatTheRosterLists()
    {
        KrNotifications hub;
        host->hub = &hub;
        enter(1, QStringLiteral("Ann"), kModerator);
        enter(2, QStringLiteral("Bob"), kGuest);
        KrParticipantList participants(KrScene::instance());
        host->participantModel = &participants;
        QSignalSpy joined(&hub, &KrNotifications::participantJoined);
        participants.init();
        KrModeratorList moderators(KrScene::instance());
        moderators.init();
        enter(3, QStringLiteral("Cid"));
        QCOMPARE(joined.count(), 1);
        QCOMPARE(participants.count(), 3);
        QCOMPARE(column(moderators, KrModeratorList::NameRole), QStringList{"Ann"});
        QCOMPARE(participants.clientGuidOfShown(guid(3)), client(3).toLower());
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
        CParticipant *ann = record(1, QStringLiteral("Ann"), kHand);
        CParticipant *bob = record(2, QStringLiteral("Bob"), kHand);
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
        MeetingRoster &roster = *this->roster;
        KrNotifications hub;
        host->hub = &hub;
        KrParticipantList participants(KrScene::instance());
        KrModeratorList moderators(KrScene::instance());
        KrVipParticipantList vips(KrScene::instance());
        host->participantModel = &participants;
        participants.init();
        moderators.init();
        vips.init();
        QAbstractItemModelTester t1(&participants, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t2(&moderators, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t3(&vips, QAbstractItemModelTester::FailureReportingMode::QtTest);
        roster.clear(true);
        QSignalSpy joined(&hub, &KrNotifications::participantJoined);
        QSignalSpy resets(&participants, &QAbstractItemModel::modelReset);

        roster.localParticipantEnter(guid(0), guid(100), QStringLiteral("Me"));
        for (int n = 1; n <= 6; ++n) {
            roster.participantEnter(guid(n), guid(100 + n), 1, QStringLiteral("P%1").arg(n));
            roster.applyParticipantStatus(guid(n), n % 2 ? state({Voice, Moderator}) : state({Voice}));
        }
        QCOMPARE(participants.rowCount(), 7);
        QCOMPARE(joined.count(), 7);
        QCOMPARE(moderators.rowCount(), 3);
        // P2's status, without a short-list flag, dropped it from the short list; its raised hand
        // brings it back in its place.
        roster.setParticipantAttributeByGuid(guid(2), HandRaised, true);
        QCOMPARE(column(vips, KrVipParticipantList::NameRole), (QStringList{"P1", "P2", "P3", "P5"}));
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
};

QTEST_MAIN(TestParticipantModels)
#include "tst_participantmodels.moc"
