// Pointers among three whiteboard processes joined by the relay harness: a presenter, a viewer and
// a guest. What the presenter's window sends when pointing starts (exact bytes, assembled by hand
// from the message layout), whose pointer a guest's messages may move, that a "clear pointers"
// from anybody but the presenter clears nothing, and the presenter's pointer settings reaching all.

#include "tests/whiteboard/harness/wbpeerstate.h"
#include "tests/whiteboard/harness/wbrelayharness.h"

#include "whiteboard/network/wbmessage.h"

#include <QtCore/QPointF>
#include <QtTest/QtTest>

using namespace WbPeerState;

namespace {

constexpr int A = 0; // moderator, presents
constexpr int B = 1; // participant, watches
constexpr int C = 2; // participant, points as a guest

QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text)); }

// Kind 2 (pointer) to workbook -1, slide -1, pointer 0xff, not visible, with the map {"cp": true}:
// 8-byte length 0x15, then kind, the two 16-bit ids, number, visible, a 16-bit entry count, the key
// as an 8-byte length and its UTF-8, and the value tagged 3 (bool).
const QByteArray ClearPointers = hex("0000000000000015"
                                     "02 ffff ffff ff 00"
                                     "0001 0000000000000002 6370 03 01");
// Kind 3 (current slide) to workbook -2, slide -2: guests may show their pointers.
const QByteArray GuestPointersAllowed = hex("0000000000000006 03 fffe fffe 01");
const QByteArray GuestPointersNotAllowed = hex("0000000000000006 03 fffe fffe 00");
// Kind 2 with pointer number 0 and {"pn": false} (names not shown), and {"lp": false} (not locked).
const QByteArray NamesNotShown = hex("0000000000000015 02 ffff ffff 00 00 0001 0000000000000002 706e 03 00");
const QByteArray NotLocked = hex("0000000000000015 02 ffff ffff 00 00 0001 0000000000000002 6c70 03 00");

// The pointer's entry in the table of the peer who owns it: its own, under its user id text.
QJsonObject ownPointer(const QJsonObject &state, const QStringList &otherKeys)
{
    for (const QString &key : pointerKeys(state)) {
        if (!otherKeys.contains(key))
            return pointer(state, key);
    }
    return {};
}

QPointF at(const QJsonObject &entry)
{
    return QPointF(entry.value(QStringLiteral("x")).toDouble(), entry.value(QStringLiteral("y")).toDouble());
}

} // namespace

class TestWbGuestPointers : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_relay = std::make_unique<WbRelayHarness>();
        QString error;
        QVERIFY2(m_relay->start({{QStringLiteral("CALL-A"), true},
                                 {QStringLiteral("CALL-B"), false},
                                 {QStringLiteral("CALL-C"), false}},
                                &error),
                 qPrintable(error));
        QVERIFY(m_relay->command(A, cmd("share")).value("ok").toBool());
        // The started notice goes 750 ms after the start.
        QVERIFY(m_relay->settle(1000));
        QCOMPARE(m_relay->presenter(), QStringLiteral("CALL-A"));
    }
    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning().noquote() << m_relay->peerErrors();
        const QString ended = m_relay->stop();
        m_relay.reset();
        QVERIFY2(ended.isEmpty(), qPrintable(ended));
    }

    // The presenter lets guests point, then switches its pointer on: the participants are told to
    // clear every pointer, then that guests may point; both exactly as the layout spells them.
    void presenterStartsPointingWithTheseBytes()
    {
        m_relay->clearSent();
        m_relay->command(A, cmd("allowGuests", {{"on", true}}));
        QVERIFY(m_relay->settle());
        QCOMPARE(m_relay->sentBy(A), QList<QByteArray>{GuestPointersAllowed});
        for (int peer : {B, C})
            QVERIFY(m_relay->state(peer).value("guestPointers").toBool());

        m_relay->clearSent();
        m_relay->command(A, cmd("pointer", {{"on", true}}));
        QVERIFY(m_relay->settle());
        QCOMPARE(m_relay->sentBy(A), (QList<QByteArray>{ClearPointers, GuestPointersAllowed}));
        QVERIFY(m_relay->state(A).value("pointerOn").toBool());
    }

    // A participant asking for the pointer settings is answered by the presenter alone: whether
    // guests may point, names and locking, in that order; the viewer answers nothing.
    void onlyThePresenterAnswersASettingsRequest()
    {
        m_relay->clearSent();
        m_relay->command(C, cmd("askPointerSettings"));
        QVERIFY(m_relay->settle());
        QCOMPARE(m_relay->sentBy(A), (QList<QByteArray>{GuestPointersNotAllowed, NamesNotShown, NotLocked}));
        QCOMPARE(m_relay->sentBy(B), QList<QByteArray>());
    }

    // The guest's pointer reaches the presenter under the guest's own call id, never as the
    // presenter's or anybody else's, whatever its message claims.
    void guestPointsOnlyAsItself()
    {
        startPointing();
        const QJsonObject a = m_relay->state(A);
        const QJsonObject guest = pointer(a, QStringLiteral("CALL-C"));
        QVERIFY2(!guest.isEmpty(), qPrintable(pointerKeys(a).join(',')));
        QCOMPARE(at(guest), QPointF(300, 200));
        QVERIFY(!guest.value("presenter").toBool());
        const QJsonObject own = ownPointer(a, {QStringLiteral("CALL-C")});
        QCOMPARE(at(own), QPointF(50, 60));
        // The viewer sees the presenter's pointer as the presenter's.
        const QJsonObject seen = pointer(m_relay->state(B), own.value("key").toString());
        QVERIFY(seen.value("presenter").toBool());
        QCOMPARE(at(seen), QPointF(50, 60));

        // The guest's program claims the presenter's pointer, and the presenter role.
        KR::WbMessage forged;
        forged.write(quint8(2))
            .write(quint16(a.value("currentWorkbook").toInt()))
            .write(quint16(a.value("currentSlide").toInt()))
            .write(quint8(own.value("number").toInt()))
            .write(true)
            .write(QVariantMap{{QStringLiteral("p"), QPointF(400, 250)},
                               {QStringLiteral("name"), QStringLiteral("CALL-A")},
                               {QStringLiteral("pointerIdStr"), own.value("key").toString()},
                               {QStringLiteral("pr"), true}});
        m_relay->command(C, cmd("send", {{"hex", QString::fromLatin1(forged.finish().toHex())}}));
        QVERIFY(m_relay->settle());
        for (int peer : {A, B}) {
            const QJsonObject state = m_relay->state(peer);
            QCOMPARE(at(pointer(state, own.value("key").toString())), QPointF(50, 60));
            const QJsonObject moved = pointer(state, QStringLiteral("CALL-C"));
            QCOMPARE(at(moved), QPointF(400, 250));
            QVERIFY(!moved.value("presenter").toBool());
        }
    }

    // A "clear pointers" from the guest, byte for byte the presenter's, clears nothing and stops
    // nobody; the presenter's own clears every table and stops the guest's pointing.
    void onlyThePresenterClearsPointers()
    {
        startPointing();
        const QJsonObject a = m_relay->state(A), b = m_relay->state(B);
        m_relay->command(C, cmd("send", {{"hex", QString::fromLatin1(ClearPointers.toHex())}}));
        QVERIFY(m_relay->settle());
        QCOMPARE(m_relay->state(A).value("pointers"), a.value("pointers"));
        QCOMPARE(m_relay->state(B).value("pointers"), b.value("pointers"));
        QVERIFY(m_relay->state(A).value("pointerOn").toBool());

        QVERIFY(m_relay->command(A, cmd("pointerDialog", {{"button", "btnClearPointers"}})).value("ok").toBool());
        QVERIFY(m_relay->settle());
        QCOMPARE(pointerKeys(m_relay->state(A)), QStringList());
        QCOMPARE(pointerKeys(m_relay->state(B)), QStringList());
        QVERIFY(!m_relay->state(C).value("pointerOn").toBool());
    }

    // The presenter's choices in its pointer options dialog reach every participant: names shown
    // (the viewer labels the presenter's pointer with the presenter's name), pointers locked and
    // unlocked, and guests no longer allowed to point, which stops the guest's pointing.
    void presenterSettingsReachTheParticipants()
    {
        startPointing();
        QVERIFY(m_relay->command(A, cmd("pointerDialog", {{"button", "rbDisplayNames"}})).value("ok").toBool());
        m_relay->command(A, cmd("point", {{"x", 70}, {"y", 80}}));
        QVERIFY(m_relay->settle(400));
        const QJsonObject a = m_relay->state(A);
        const QString own = ownPointer(a, {QStringLiteral("CALL-C")}).value("key").toString();
        for (int peer : {B, C}) {
            const QJsonObject state = m_relay->state(peer);
            QVERIFY(state.value("pointerNames").toBool());
            const QJsonObject seen = pointer(state, own);
            QCOMPARE(seen.value("name").toString(), QStringLiteral("CALL-A"));
            QCOMPARE(at(seen), QPointF(70, 80));
        }

        QVERIFY(m_relay->command(A, cmd("pointerDialog", {{"button", "btnLockPointers"}})).value("ok").toBool());
        QVERIFY(m_relay->settle());
        for (int peer : {B, C}) {
            const QJsonObject state = m_relay->state(peer);
            QVERIFY(state.value("pointersLocked").toBool());
            QCOMPARE(state.value("pointerDialogTitle").toString(), QStringLiteral("Pointers Locked"));
        }
        m_relay->command(A, cmd("pointerDialog", {{"button", "btnLockPointers"}}));
        QVERIFY(m_relay->settle());
        for (int peer : {B, C}) {
            const QJsonObject state = m_relay->state(peer);
            QVERIFY(!state.value("pointersLocked").toBool());
            QCOMPARE(state.value("pointerDialogTitle").toString(), QStringLiteral("Pointers Unlocked"));
        }

        QVERIFY(m_relay->state(C).value("pointerOn").toBool());
        m_relay->command(A, cmd("allowGuests", {{"on", false}}));
        QVERIFY(m_relay->settle());
        const QJsonObject c = m_relay->state(C);
        QVERIFY(!c.value("guestPointers").toBool());
        QVERIFY(!c.value("pointerOn").toBool());
    }

private:
    // Guests may point; the presenter points at (50, 60), then the guest at (300, 200).
    void startPointing()
    {
        m_relay->command(A, cmd("allowGuests", {{"on", true}}));
        m_relay->command(A, cmd("pointer", {{"on", true}}));
        QVERIFY(m_relay->settle());
        QVERIFY(m_relay->state(C).value("guestPointers").toBool());
        m_relay->command(A, cmd("point", {{"x", 50}, {"y", 60}}));
        m_relay->command(C, cmd("pointer", {{"on", true}}));
        m_relay->command(C, cmd("point", {{"x", 300}, {"y", 200}}));
        // Positions are paced (one each 100 ms at most): the last one goes when its time comes.
        QVERIFY(m_relay->settle(400));
    }

    std::unique_ptr<WbRelayHarness> m_relay;
};

QTEST_MAIN(TestWbGuestPointers)
#include "tst_wbguestpointers.moc"
