// Drives the roster through its real entry points with what a data server and the voice bridge may
// say, in any order: participant entries (with any call and client identifier, the playback and
// recorder terminals' calls and the shared conversations' among them), leaves, status strings,
// voice legs, hands, renames, re-announcements and new calls. The roster's list model and the
// participant dock's table over it follow every step, each under a model tester, and every row's
// every cell is read after each step.
// Each input is one step after another: a byte picks the step, the next bytes its arguments (the
// call, the client and the name from small tables, so that entries collide as a hostile server
// makes them collide).
// Whatever the steps, nothing is freed twice or read after it went, and after each step:
//   - the table shows exactly the roster's listed records, and each of them is the record its
//     display name finds;
//   - a terminal's call finds the terminal's record, which is never listed;
//   - every raised hand is a live record the roster still finds.

#include "meeting/cparticipant.h"
#include "meeting/meetingroster.h"
#include "meeting/meetingrostermodel.h"
#include "panels/participants/participanttablemodel.h"
#include "service/cvoiceparticipant.h"

#include <QtCore/QIdentityProxyModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
const QString kCalls[] = {
    QStringLiteral("{00000001-0000-0000-0000-000000000011}"),
    QStringLiteral("{00000002-0000-0000-0000-000000000012}"),
    QStringLiteral("{00000003-0000-0000-0000-000000000013}"),
    QStringLiteral("{0000000A-0000-0000-0000-000000000001}"), // the local participant's, usually
    QStringLiteral("{0000000b-0000-0000-0000-00000000000b}"), // another spelling below
    QStringLiteral("0000000B-0000-0000-0000-00000000000B"),
    MeetingRoster::PublicChatGuid,
    MeetingRoster::AllModeratorsGuid,
    QString(),
    QStringLiteral("not a guid"),
    QStringLiteral("{0000000E-0000-0000-0000-00000000000E}"),
    QStringLiteral("{0000000F-0000-0000-0000-00000000000F}"),
};
const QString kNames[] = {
    QStringLiteral("Anna"), QStringLiteral("Bob"), QStringLiteral("Anna (1)"), QString(),
    QStringLiteral("Player"), QStringLiteral("Recorder"), QStringLiteral("Public Chat"),
    QStringLiteral("tolvenway"), QString::fromUtf8("Eve\u202Egnp.exe"), QStringLiteral("555 0100"),
    QStringLiteral("{00000001-0000-0000-0000-000000000011}"), QStringLiteral("SIP/100"),
};
const QString kChannels[] = {QString(), QStringLiteral("SIP/100"), QStringLiteral("SIP/101"), QStringLiteral("Anna")};
constexpr int kCount = int(sizeof(kCalls) / sizeof(kCalls[0]));
constexpr int kNameCount = int(sizeof(kNames) / sizeof(kNames[0]));

class Reader
{
public:
    Reader(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_at >= m_size; }
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    const QString &call() { return kCalls[byte() % kCount]; }
    // A client identifier from the calls' table: a client may carry a call's identifier.
    const QString &client() { return call(); }
    const QString &name() { return kNames[byte() % kNameCount]; }
    QString status()
    {
        QString out;
        const uint16_t bits = uint16_t(byte() | (byte() << 8));
        const int length = byte() % 18;
        for (int i = 0; i < length; ++i)
            out += bits & (1u << (i % 16)) ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

// Every row's every cell, as the views read them.
void readAll(const QAbstractItemModel &model)
{
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::DecorationRole), int(Qt::FontRole),
                             int(Qt::ForegroundRole), int(Qt::BackgroundRole), int(Qt::UserRole)})
                model.index(row, column).data(role);
    for (int role = MeetingRosterModel::ParticipantRole; role <= MeetingRosterModel::ListingRole; ++role)
        for (int row = 0; row < model.rowCount(); ++row)
            model.index(row, 0).data(role);
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void checkConsistent(MeetingRoster &roster, ParticipantTableModel &table)
{
    const QList<CParticipant *> listed = roster.listed();
    check(table.rowCount() == listed.size());
    check(roster.model()->rowCount() == listed.size());
    for (CParticipant *p : listed) {
        check(table.rowOf(p) >= 0);
        // The names index owns the records: each listed one is there. (A call may have been moved
        // to another record by an entry naming that record's client: the call then finds that one.)
        CParticipant *byName = nullptr;
        check(roster.findParticipantByName(p->displayName(), &byName) >= 0 && byName == p);
    }
    // The terminals (the lookups answer 1 for them) keep their own records, never listed.
    for (const QString &call : kCalls) {
        CParticipant *found = nullptr;
        if (roster.findParticipantByCallGuid(call, &found) == 1) {
            check(found && !listed.contains(found) && found->listing() == 0);
            check(found->name() == QLatin1String("Player") || found->name() == QLatin1String("Recorder"));
        }
    }
    for (CParticipant *p : roster.raisedHands()) {
        check(p->name().size() >= 0); // read: a freed record trips the sanitizer here
        CParticipant *found = nullptr;
        roster.findParticipantByCallGuid(p->callGuid(), &found);
        CParticipant *byName = nullptr;
        roster.findParticipantByName(p->displayName(), &byName);
        check(found == p || byName == p);
    }
    readAll(*roster.model());
    readAll(table);
}

class RootWithoutFlags : public QIdentityProxyModel
{
public:
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? QIdentityProxyModel::flags(index) : Qt::NoItemFlags;
    }
};

struct Fixture
{
    MeetingRoster roster;
    ParticipantTableModel table;
    QAbstractItemModelTester listTester {roster.model(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    // The table through a proxy that only gives the root no flags: the table's root answers the
    // flags of its rows, as the dock has always had it, which the tester refuses.
    RootWithoutFlags tableProxy;
    QAbstractItemModelTester tableTester {(tableProxy.setSourceModel(&table), &tableProxy),
                                          QAbstractItemModelTester::FailureReportingMode::Fatal};
    Fixture() { table.setRoster(&roster); }
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run and never destroyed: its platform objects are not leaks.
    static QApplication *app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Reader in(data, size);
    std::unique_ptr<Fixture> f(new Fixture);
    MeetingRoster &roster = f->roster;
    for (int steps = 0; !in.atEnd() && steps < 400; ++steps) {
        const uint8_t op = in.byte();
        switch (op % 18) {
        case 0:
        case 1: {
            const QString call = in.call();
            const QString client = in.client();
            const int type = in.byte() % 5;
            roster.participantEnter(call, client, type == 2 ? 255 : type, in.name());
            break;
        }
        case 2: roster.participantLeave(in.call()); break;
        case 3: {
            const QString call = in.call();
            const QString client = in.client();
            roster.localParticipantEnter(call, client, in.name());
            break;
        }
        case 4: roster.playerEnter(in.call()); break;
        case 5: roster.recorderEnter(in.call()); break;
        case 6: roster.playerLeave(in.call()); break;
        case 7: roster.recorderLeave(in.call()); break;
        case 8: {
            const QString call = in.call();
            roster.applyParticipantStatus(call, in.status());
            break;
        }
        case 9: {
            const QString call = in.call();
            const int attribute = in.byte();
            roster.setParticipantAttributeByGuid(call, attribute % ParticipantAttributeCount, attribute & 0x80);
            break;
        }
        case 10:
        case 11: {
            CVoiceParticipant leg;
            const QString client = in.client();
            leg.g = QUuid(client);
            leg.c = kChannels[in.byte() % 4];
            leg.i = in.name();
            leg.n = in.name();
            leg.m = in.byte() & 1;
            if (op % 18 == 10)
                roster.voiceParticipantEnter(leg);
            else
                roster.voiceParticipantLeave(leg);
            break;
        }
        case 12: roster.clear(in.byte() & 1); break;
        case 13: roster.reannounceParticipants(); break;
        case 14: {
            const uint8_t how = in.byte();
            CParticipant *p = roster.participant(in.call());
            if (!p && roster.listedCount() > 0)
                p = roster.listed().at(how % roster.listedCount());
            if (how & 0x80)
                roster.dequeueHand(p);
            else
                roster.queueHand(p);
            break;
        }
        case 15: {
            const uint8_t how = in.byte();
            f->table.sort(how % ParticipantTableModel::ColumnCount, how & 0x80 ? Qt::DescendingOrder : Qt::AscendingOrder);
            break;
        }
        case 16: {
            CParticipant *p = roster.participant(in.call());
            roster.renameParticipant(p, in.name());
            break;
        }
        default: {
            // A record taken from the list and removed as the docks' actions do.
            const uint8_t which = in.byte();
            if (roster.listedCount() > 0)
                roster.removeParticipant(roster.listed().at(which % roster.listedCount()));
            break;
        }
        }
        checkConsistent(roster, f->table);
    }
    f.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
