#include <functional>
#include <memory>

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

#include "app/core/krlog.h"
#include "meeting/imeetingrosterhost.h"
#include "meeting/meetingroster.h"
#include "platform/krhresult.h"

namespace {
QString guid(int n) { return QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')); }

class RecordingRosterHost : public IMeetingRosterHost
{
public:
    QStringList calls;
    bool moderator = false;
    bool micMuted = true;
    CActiveSession session;

    bool isLocalModerator() const override { return moderator; }
    bool isLocalHost() const override { return false; }
    bool canPresent() const override { return true; }
    CActiveSession activeSession() const override { return session; }
    bool isMicMuted() const override { return micMuted; }
    void sendLocalStatus() override { calls << QStringLiteral("status"); }
    void setPhoneMuted(bool mute) override { calls << QStringLiteral("phoneMuted:%1").arg(mute); }
    void setWhiteboardLocalUser(const QString &name, const QString &) override { calls << "wbLocal:" + name; }
    void removeRemotePointer(const QString &callGuid) override { calls << "pointer:" + callGuid; }
    void directoryLookup(const QString &number, const QString &context) override
    {
        calls << QStringLiteral("lookup:%1:%2").arg(number, context);
    }
};

struct Fixture
{
    RecordingRosterHost host;
    MeetingRoster roster;
    Fixture() { roster.setHost(&host); }
    CParticipant *enter(int n, const QString &name)
    {
        roster.participantEnter(guid(n), guid(100 + n), TerminalData, name);
        return roster.participant(guid(n));
    }
    QStringList names(const QList<CParticipant *> &list) const
    {
        QStringList out;
        for (CParticipant *p : list)
            out << p->displayName();
        return out;
    }
};
} // namespace

// The roster: one record per participant found by every key, the listed ones in order, the queue
// of raised hands, and what a new call keeps.
class TestMeetingRoster : public QObject
{
    Q_OBJECT
private slots:
    // The list model is the listed records: a row arrives with a listing, goes before its record,
    // shows the record as it is now and tells of its changes; a new call empties it in one reset.
    void theListModelIsTheListing()
    {
        Fixture f;
        MeetingRosterModel *model = f.roster.model();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto rows = [model] {
            QStringList out;
            for (int row = 0; row < model->rowCount(); ++row)
                out << model->index(row, 0).data(MeetingRosterModel::NameRole).toString();
            return out;
        };
        CParticipant *anna = f.enter(1, QStringLiteral("Anna"));
        CParticipant *bob = f.enter(2, QStringLiteral("Bob"));
        f.enter(3, QStringLiteral("Carl"));
        // The chat conversations are records without a listing.
        f.roster.participantEnter(MeetingRoster::PublicChatGuid, guid(109), TerminalChat, QStringLiteral("Public Chat"));
        QCOMPARE(rows(), f.names(f.roster.listed()));
        QCOMPARE(rows(), (QStringList{"Anna", "Bob", "Carl"}));
        QCOMPARE(model->rowOf(bob), 1);
        QCOMPARE(model->index(1, 0).data(MeetingRosterModel::ParticipantRole).value<CParticipant *>(), bob);
        QCOMPARE(model->index(1, 0).data(MeetingRosterModel::CallGuidRole).toString(), bob->callGuid());
        QCOMPARE(model->index(1, 0).data(MeetingRosterModel::ClientGuidRole).toString(), bob->clientGuid());
        QVERIFY(!model->index(1, 0).data(MeetingRosterModel::IsVipRole).toBool());

        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        f.roster.setParticipantAttribute(bob, HandRaised, true);
        f.roster.renameParticipant(anna, QStringLiteral("Ann"));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.at(1).at(0).toModelIndex().row(), 0);
        QVERIFY(model->index(1, 0).data(MeetingRosterModel::IsVipRole).toBool());
        QCOMPARE(rows(), (QStringList{"Ann", "Bob", "Carl"}));

        // The row goes while its record can still be read.
        QString going;
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [&](const QModelIndex &, int first) { going = model->participantAt(first)->displayName(); });
        f.roster.participantLeave(guid(2));
        QCOMPARE(going, QStringLiteral("Bob"));
        QCOMPARE(rows(), (QStringList{"Ann", "Carl"}));
        // Bob's record went with his row (rowOf would read it): asked again, the roster has none.
        QVERIFY(!f.roster.participant(guid(2)));
        f.enter(4, QStringLiteral("Dora"));
        QCOMPARE(rows(), (QStringList{"Ann", "Carl", "Dora"}));
        QCOMPARE(model->rowOf(f.roster.participant(guid(4))), 2);

        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        f.roster.clear(true);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(f.roster.listedCount(), 0);
        f.enter(5, QStringLiteral("Eve"));
        QCOMPARE(rows(), (QStringList{"Eve"}));
    }

    // Every key finds the record after an entry, a rename and a voice leg; none finds it once it
    // left, and the others keep their order.
    void keysFollowTheRecord()
    {
        Fixture f;
        CParticipant *anna = f.enter(1, QStringLiteral("Anna"));
        CParticipant *bob = f.enter(2, QStringLiteral("Bob"));
        CParticipant *carl = f.enter(3, QStringLiteral("Carl"));
        QVERIFY(anna && bob && carl);
        QCOMPARE(f.enter(4, QStringLiteral("Anna"))->displayName(), QStringLiteral("Anna (1)"));
        f.roster.renameParticipant(bob, QStringLiteral("Robert"));
        CVoiceParticipant leg;
        leg.c = QStringLiteral("sip:77");
        leg.g = QUuid(guid(103));
        leg.i = QStringLiteral("Carl");
        f.roster.voiceParticipantEnter(leg);

        CParticipant *p = nullptr;
        QCOMPARE(f.roster.findParticipantByName(QStringLiteral("Robert"), &p), 0L);
        QCOMPARE(p, bob);
        QCOMPARE(f.roster.findParticipantByName(QStringLiteral("Bob"), &p), KR_E_FAIL);
        QCOMPARE(f.roster.findParticipantByClientGuid(guid(103).toLower(), &p), 0L);
        QCOMPARE(p, carl);
        // The client is found by its brace text in any case (its record makes that text when
        // asked), not by the bare digits.
        QCOMPARE(carl->clientGuid(), guid(103).toLower());
        QCOMPARE(f.roster.findParticipantByClientGuid(QUuid(guid(103)), &p), 0L);
        QCOMPARE(p, carl);
        QCOMPARE(f.roster.findParticipantByClientGuid(guid(103).mid(1, 36), &p), KR_E_FAIL);
        QCOMPARE(f.roster.findParticipantByClientGuid(QStringLiteral("{not-a-guid}"), &p), KR_E_FAIL);
        QCOMPARE(f.roster.findParticipantByChannel(QStringLiteral("SIP:77"), &p), 0L);
        QCOMPARE(p, carl);
        QCOMPARE(f.roster.participant(guid(2).toLower()), bob);
        QCOMPARE(f.roster.onVoiceBridgeCount(), 1);

        QSignalSpy unlisted(&f.roster, &MeetingRoster::participantUnlisted);
        QCOMPARE(f.roster.participantLeave(guid(3)), 0L);
        QCOMPARE(unlisted.size(), 1);
        QCOMPARE(f.roster.participant(guid(3)), nullptr);
        QCOMPARE(f.roster.findParticipantByChannel(QStringLiteral("sip:77"), &p), KR_E_FAIL);
        QCOMPARE(f.roster.findParticipantByClientGuid(guid(103), &p), KR_E_FAIL);
        QCOMPARE(f.roster.findParticipantByName(QStringLiteral("Carl"), &p), KR_E_FAIL);
        QCOMPARE(f.roster.onVoiceBridgeCount(), 0);
        QCOMPARE(f.names(f.roster.listed()), QStringList({"Anna", "Robert", "Anna (1)"}));
        QCOMPARE(f.roster.participantLeave(guid(3)), KR_E_FAIL);
    }

    // Two participants whose names are drawn alike are told apart: the second is numbered as an
    // equal name is, and its own name stays as it came. A name with a character that draws
    // nothing is drawn with it spelled out, so needs no number.
    void namesDrawnAlikeAreToldApart_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("display");
        QTest::newRow("equal") << "Anna" << "Anna" << "Anna (1)";
        QTest::newRow("composed and decomposed")
            << QString::fromUtf8("Ren\u00E9") << QString::fromUtf8("Rene\u0301") << QString::fromUtf8("Rene\u0301 (1)");
        QTest::newRow("an escape typed as text") << QString::fromUtf8("Anna\u200B") << "Anna\\u200B" << "Anna\\u200B (1)";
        QTest::newRow("a zero-width space") << "Anna" << QString::fromUtf8("Anna\u200B") << QString::fromUtf8("Anna\u200B");
    }
    void namesDrawnAlikeAreToldApart()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        Fixture f;
        CParticipant *a = f.enter(1, first);
        CParticipant *b = f.enter(2, second);
        QVERIFY(a && b);
        QCOMPARE(a->displayName(), first);
        QTEST(b->displayName(), "display");
        QCOMPARE(b->name(), second);
        QVERIFY(a->shownName() != b->shownName());
        CParticipant *found = nullptr;
        QCOMPARE(f.roster.findParticipantByName(b->displayName(), &found), 0L);
        QCOMPARE(found, b);
        // The first one's look is free again once it left.
        QCOMPARE(f.roster.participantLeave(guid(1)), 0L);
        QCOMPARE(f.enter(3, first)->displayName(), first);
    }

    // The shared conversations and the pseudo-participants are found but never listed.
    void whoIsListed()
    {
        Fixture f;
        f.roster.participantEnter(MeetingRoster::PublicChatGuid, MeetingRoster::PublicChatGuid, TerminalChat,
                                  QStringLiteral("Public Chat"));
        f.roster.recorderEnter(guid(50));
        f.enter(1, QStringLiteral("Anna"));
        CParticipant *p = nullptr;
        QVERIFY(f.roster.findParticipantByCallGuid(MeetingRoster::PublicChatGuid, &p) >= 0 && p);
        QVERIFY(f.roster.findParticipantByCallGuid(guid(50), &p) >= 0 && p && p->attribute(Recorder));
        QCOMPARE(f.names(f.roster.listed()), QStringList({"Anna"}));
        QCOMPARE(f.roster.listedCount(), 1);
    }

    // An entry carrying the call of the playback or recorder terminal is refused with a log line,
    // and so is a terminal taking a participant's call: each record keeps one owner, whatever the
    // order of entries, leaves, statuses and new calls, and the end frees each record once (the
    // sanitizer build catches a record freed twice).
    void terminalCallsKeepTheirRecords_data()
    {
        QTest::addColumn<QStringList>("steps");
        // Steps: "player n", "recorder n", "enter n client name", "local n client name", "leave n",
        // "playerLeave n", "recorderLeave n", "status n flags", "clear"; n names guid(n).
        QTest::newRow("player, its call as a participant, a new call")
            << QStringList({"player 50", "enter 50 150 Mallory", "clear", "enter 1 101 Anna"});
        QTest::newRow("recorder, its call as a participant, the participant leaves")
            << QStringList({"recorder 51", "enter 51 151 Mallory", "leave 51", "clear"});
        QTest::newRow("player, its call as a participant, the player leaves")
            << QStringList({"player 50", "enter 50 150 Mallory", "playerLeave 50", "enter 1 101 Anna", "clear"});
        QTest::newRow("recorder's call as the local participant")
            << QStringList({"recorder 51", "local 51 159 Me", "status 51 1111111111111111"});
        QTest::newRow("a participant's client moves to the player's call")
            << QStringList({"enter 1 101 Anna", "player 50", "enter 50 101 Anna", "leave 1", "clear"});
        QTest::newRow("a terminal takes a participant's call")
            << QStringList({"enter 1 101 Anna", "player 1", "recorder 1", "status 1 0000000100000000", "leave 1",
                            "clear"});
        QTest::newRow("a terminal takes the other terminal's call")
            << QStringList({"player 50", "recorder 50", "enter 50 150 Mallory", "recorderLeave 50", "playerLeave 50"});
        QTest::newRow("hand raised by the player, then it leaves")
            << QStringList({"player 50", "status 50 0000000100000000", "hand 50", "playerLeave 50", "clear"});
    }
    void terminalCallsKeepTheirRecords()
    {
        QFETCH(QStringList, steps);
        QStringList lines;
        KrLog::setReceiver([&lines](const QString &text, int) {
            lines << text;
            return 0;
        });
        auto f = std::make_unique<Fixture>();
        QAbstractItemModelTester tester(f->roster.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QMap<int, QString> terminals; // call number -> "Player" / "Recorder"
        QMap<int, QString> participants; // call number -> name
        for (const QString &step : qAsConst(steps)) {
            const QStringList w = step.split(QLatin1Char(' '));
            const int n = w.size() > 1 ? w.at(1).toInt() : 0;
            const QString call = guid(n);
            const int linesBefore = lines.size();
            if (w.at(0) == QLatin1String("player") || w.at(0) == QLatin1String("recorder")) {
                const bool player = w.at(0) == QLatin1String("player");
                const long hr = player ? f->roster.playerEnter(call) : f->roster.recorderEnter(call);
                const bool taken = terminals.contains(n) || participants.contains(n);
                QCOMPARE(hr < 0, taken);
                if (!taken)
                    terminals[n] = player ? QStringLiteral("Player") : QStringLiteral("Recorder");
                else
                    QVERIFY2(lines.size() > linesBefore, qPrintable(step));
            } else if (w.at(0) == QLatin1String("enter") || w.at(0) == QLatin1String("local")) {
                const long hr = w.at(0) == QLatin1String("enter")
                    ? f->roster.participantEnter(call, guid(w.at(2).toInt()), TerminalData, w.at(3))
                    : f->roster.localParticipantEnter(call, guid(w.at(2).toInt()), w.at(3));
                if (terminals.contains(n)) {
                    QVERIFY2(hr < 0, qPrintable(step));
                    QVERIFY2(lines.size() > linesBefore && lines.last().contains(call, Qt::CaseInsensitive),
                             qPrintable(step));
                } else {
                    QVERIFY2(hr >= 0, qPrintable(step));
                    participants[n] = w.at(3);
                }
            } else if (w.at(0) == QLatin1String("leave")) {
                f->roster.participantLeave(call);
                participants.remove(n);
                terminals.remove(n);
            } else if (w.at(0) == QLatin1String("playerLeave") || w.at(0) == QLatin1String("recorderLeave")) {
                const bool player = w.at(0) == QLatin1String("playerLeave");
                player ? f->roster.playerLeave(call) : f->roster.recorderLeave(call);
                if (terminals.value(n) == (player ? QLatin1String("Player") : QLatin1String("Recorder")))
                    terminals.remove(n);
            } else if (w.at(0) == QLatin1String("status")) {
                f->roster.applyParticipantStatus(call, w.at(2));
            } else if (w.at(0) == QLatin1String("hand")) {
                QCOMPARE(f->roster.queueHand(f->roster.participant(call)), 0L);
            } else if (w.at(0) == QLatin1String("clear")) {
                f->roster.clear(true);
                terminals.clear();
                participants.clear();
            }
            // Each call is one record: a terminal's stays the terminal, never listed.
            for (auto it = terminals.cbegin(); it != terminals.cend(); ++it) {
                CParticipant *p = f->roster.participant(guid(it.key()));
                QVERIFY2(p, qPrintable(step));
                QCOMPARE(p->name(), it.value());
                QVERIFY2(!f->roster.listed().contains(p), qPrintable(step));
            }
            for (auto it = participants.cbegin(); it != participants.cend(); ++it) {
                CParticipant *p = f->roster.participant(guid(it.key()));
                QVERIFY2(p && p->name() == it.value(), qPrintable(step));
            }
            for (CParticipant *p : f->roster.raisedHands())
                QVERIFY2(p == f->roster.participant(p->callGuid()), qPrintable(step));
        }
        f.reset();
        KrLog::setReceiver(nullptr);
    }

    // Leaves from the start, the middle and the end of a long list (enough to tidy it up), a
    // rejoin and a new call: the rest keep their order and a returning participant comes last.
    void listedOrderSurvivesLeavesAndANewCall()
    {
        Fixture f;
        QStringList expected;
        for (int n = 1; n <= 60; ++n) {
            f.enter(n, QStringLiteral("P%1").arg(n));
            if (n % 3 == 0 || n > 55)
                expected << QStringLiteral("P%1").arg(n);
        }
        for (int n = 1; n <= 55; ++n) {
            if (n % 3 != 0)
                QCOMPARE(f.roster.participantLeave(guid(n)), 0L);
        }
        QCOMPARE(f.names(f.roster.listed()), expected);
        QCOMPARE(f.roster.listedCount(), expected.size());
        f.roster.participantLeave(guid(3));
        f.enter(3, QStringLiteral("P3"));
        expected.removeFirst();
        expected << QStringLiteral("P3");
        QCOMPARE(f.names(f.roster.listed()), expected);
        QCOMPARE(f.roster.listedCount(), expected.size());

        QSignalSpy listed(&f.roster, &MeetingRoster::participantListed);
        f.roster.clear(true);
        QCOMPARE(f.roster.listedCount(), 0);
        f.enter(7, QStringLiteral("Anna"));
        f.enter(8, QStringLiteral("Bob"));
        QCOMPARE(listed.size(), 2);
        QCOMPARE(f.names(f.roster.listed()), QStringList({"Anna", "Bob"}));
    }

    // One presenter and one controller: giving the role to another takes it from the holder.
    void onePresenter()
    {
        Fixture f;
        CParticipant *a = f.enter(1, QStringLiteral("A"));
        CParticipant *b = f.enter(2, QStringLiteral("B"));
        QSignalSpy changed(&f.roster, &MeetingRoster::attributeChanged);
        f.roster.setParticipantAttribute(a, Presenter, true);
        f.roster.setParticipantAttribute(b, Presenter, true);
        QVERIFY(!a->attribute(Presenter));
        QVERIFY(b->attribute(Presenter));
        QCOMPARE(f.roster.flaggedPresenterCallGuid(), b->callGuid());
        QCOMPARE(changed.size(), 3);
        QCOMPARE(f.roster.setParticipantAttribute(b, Presenter, true), 1L); // as asked already
        QCOMPARE(changed.size(), 3);
    }

    // The presenter is one answer with one signal: a listener of the record's update already reads
    // the new holder, and it is cleared when the holder stops, loses the right, leaves, or the call
    // ends.
    void presenterFollowsTheHolder()
    {
        Fixture f;
        CParticipant *a = f.enter(1, QStringLiteral("A"));
        CParticipant *b = f.enter(2, QStringLiteral("B"));
        QSignalSpy presenter(&f.roster, &MeetingRoster::flaggedPresenterChanged);
        QStringList seenOnUpdate;
        connect(&f.roster, &MeetingRoster::participantUpdated, this,
                [&] { seenOnUpdate << f.roster.flaggedPresenterCallGuid(); });
        const auto last = [&] { return presenter.isEmpty() ? QStringLiteral("-") : presenter.last().at(0).toString(); };

        f.roster.setParticipantAttribute(a, Presenter, true);
        QCOMPARE(seenOnUpdate, QStringList({a->callGuid()}));
        QCOMPARE(last(), a->callGuid());
        f.roster.setParticipantAttribute(a, Presenter, false);
        QCOMPARE(f.roster.flaggedPresenterCallGuid(), QString());
        QCOMPARE(presenter.size(), 2);
        f.roster.setParticipantAttribute(b, Presenter, true);
        f.roster.setParticipantAttribute(a, Presenter, false); // not the holder: nothing changes
        QCOMPARE(presenter.size(), 3);
        QCOMPARE(f.roster.flaggedPresenterCallGuid(), b->callGuid());

        struct Loss
        {
            const char *how;
            std::function<void(Fixture &, CParticipant *)> take;
        };
        const QVector<Loss> losses = {
            {"right taken", [](Fixture &x, CParticipant *p) { x.roster.setParticipantAttribute(p, CanPresent, false); }},
            {"leaves", [](Fixture &x, CParticipant *p) { x.roster.participantLeave(p->callGuid()); }},
            {"new call", [](Fixture &x, CParticipant *) { x.roster.clear(true); }},
        };
        for (const Loss &loss : losses) {
            Fixture g;
            CParticipant *p = g.enter(1, QStringLiteral("P"));
            g.roster.setParticipantAttribute(p, CanPresent, true);
            g.roster.setParticipantAttribute(p, Presenter, true);
            QSignalSpy spy(&g.roster, &MeetingRoster::flaggedPresenterChanged);
            loss.take(g, p);
            QVERIFY2(g.roster.flaggedPresenterCallGuid().isEmpty(), loss.how);
            QVERIFY2(spy.size() == 1 && spy.at(0).at(0).toString().isEmpty(), loss.how);
        }
    }

    // Hands queue in the order they went up; a hand raised again keeps its place; a participant
    // who leaves takes its hand along, and a new call empties the queue.
    void handQueue()
    {
        Fixture f;
        CParticipant *a = f.enter(1, QStringLiteral("A"));
        CParticipant *b = f.enter(2, QStringLiteral("B"));
        CParticipant *c = f.enter(3, QStringLiteral("C"));
        QSignalSpy queued(&f.roster, &MeetingRoster::handQueued);
        QSignalSpy dequeued(&f.roster, &MeetingRoster::handDequeued);
        for (CParticipant *p : {b, a, c, b})
            QCOMPARE(f.roster.queueHand(p), 0L);
        QCOMPARE(f.names(f.roster.raisedHands()), QStringList({"B", "A", "C"}));
        QCOMPARE(queued.size(), 3);
        QCOMPARE(f.roster.queueHand(nullptr), KR_E_FAIL);

        QCOMPARE(f.roster.dequeueHand(a), 0L);
        QCOMPARE(f.names(f.roster.raisedHands()), QStringList({"B", "C"}));
        QCOMPARE(f.roster.participantLeave(guid(2)), 0L);
        QCOMPARE(f.names(f.roster.raisedHands()), QStringList({"C"}));
        QCOMPARE(dequeued.size(), 2);
        QCOMPARE(dequeued.at(1).at(0).value<CParticipant *>(), b); // named while it still exists

        QSignalSpy cleared(&f.roster, &MeetingRoster::cleared);
        f.roster.clear(true);
        QCOMPARE(cleared.size(), 1);
        QVERIFY(f.roster.raisedHands().isEmpty());
        QCOMPARE(f.roster.listedCount(), 0);
        QCOMPARE(f.host.calls.filter(QStringLiteral("pointer:")).size(), 2);
    }

    // The local participant takes its roles from the host; a change of it is sent; the bridge's
    // word on its leg reaches the phone.
    void localParticipant()
    {
        Fixture f;
        f.host.moderator = true;
        QSignalSpy ready(&f.roster, &MeetingRoster::initialized);
        QCOMPARE(f.roster.localParticipantEnter(guid(9), guid(109), QStringLiteral("Me")), 0L);
        QCOMPARE(f.roster.localParticipantEnter(guid(9), guid(109), QStringLiteral("Me")), KR_E_FAIL);
        CParticipant *me = f.roster.localParticipant();
        QVERIFY(me && me->isLocal() && me->attribute(Moderator) && me->attribute(TextChat));
        QCOMPARE(ready.size(), 1);
        QVERIFY(f.host.calls.contains(QStringLiteral("wbLocal:Me")));
        f.host.calls.clear();
        CVoiceParticipant leg;
        leg.c = QStringLiteral("L1");
        leg.g = QUuid(guid(109));
        leg.m = false;
        f.roster.voiceParticipantEnter(leg);
        QVERIFY(f.host.calls.contains(QStringLiteral("phoneMuted:0")));
        QVERIFY(f.host.calls.contains(QStringLiteral("status")));
    }

    // The shared conversations come back for a rejoin of the same meeting, not for another one.
    void keptConversations()
    {
        Fixture f;
        f.host.session.accessCode = QStringLiteral("1234567");
        auto join = [&f] {
            f.roster.participantEnter(MeetingRoster::PublicChatGuid, MeetingRoster::PublicChatGuid, TerminalChat,
                                      QStringLiteral("Public Chat"));
            f.roster.localParticipantEnter(guid(9), guid(109), QStringLiteral("Me"));
            return f.roster.participant(MeetingRoster::PublicChatGuid);
        };
        join()->privateChatHistory() = QStringLiteral("before;");
        f.roster.clear(true);
        CParticipant *chat = join();
        chat->privateChatHistory() += QStringLiteral("after;");
        QCOMPARE(chat->privateChatHistory(), QStringLiteral("before;after;"));
        f.roster.clear(true);
        f.host.session.accessCode = QStringLiteral("7654321");
        QCOMPARE(join()->privateChatHistory(), QString());
    }
};

QTEST_MAIN(TestMeetingRoster)
#include "tst_meetingroster.moc"
