// A presenter's and a viewer's whiteboard windows in two processes, joined by the relay harness:
// what the viewer's read-only copy shows as the presenter shares, draws, changes slides, types,
// pauses, edits, undoes and hands out a copy; and packets of a participant who does not present change nothing.

#include "tests/whiteboard/harness/wbpeerstate.h"
#include "tests/whiteboard/harness/wbrelayharness.h"
#include "../network/wbrecorder.h"

#include "whiteboard/network/wbsave2array.h"

#include <QtCore/QJsonArray>
#include <QtTest/QtTest>

using namespace WbPeerState;

namespace {

constexpr int A = 0; // moderator, presents
constexpr int B = 1; // participant, watches

// The kinds of every message in the packets, in order.
QStringList kinds(const QList<QByteArray> &packets)
{
    QStringList out;
    for (const QByteArray &packet : packets) {
        WbRecorder recorder;
        KR::WbSave2Array reader(nullptr, packet);
        reader.setReadCallback(&recorder);
        reader.read();
        for (const QVariantList &call : recorder.calls)
            out << call.value(0).toString();
    }
    return out;
}

} // namespace

class TestWbTwoProcess : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_relay = std::make_unique<WbRelayHarness>();
        QString error;
        QVERIFY2(m_relay->start({{QStringLiteral("CALL-A"), true}, {QStringLiteral("CALL-B"), false}}, &error),
                 qPrintable(error));
        QVERIFY(viewerWorkbook(m_relay->state(B)).isEmpty());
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

    // The viewer's shared slide appears, takes the presenter's drawing, follows slide changes
    // and shows the text being typed.
    void viewerFollowsThePresenter()
    {
        QJsonObject a = m_relay->state(A);
        QJsonObject b = m_relay->state(B);
        QVERIFY(a.value("presenter").toBool());
        QVERIFY(!b.value("presenter").toBool());
        // The viewer's read-only copy keeps its own name (never taken for a local workbook called
        // like the presenter's), the slide shows as "Shared Slide".
        QCOMPARE(viewerWorkbook(b).value("name").toString(), QStringLiteral("Shared Whiteboard"));
        QCOMPARE(sharedSlide(b).value("tab").toString(), QStringLiteral("Shared Slide"));
        QCOMPARE(b.value("sharedSlide").toInt(), a.value("currentSlide").toInt());
        QCOMPARE(shapes(sharedSlide(b)), 0);

        m_relay->command(A, cmd("rect", {{"x", 10}, {"y", 20}}));
        QVERIFY(m_relay->settle());
        QCOMPARE(shapes(sharedSlide(m_relay->state(B))), 1);

        const int first = a.value("currentSlide").toInt();
        m_relay->command(A, cmd("newSlide"));
        m_relay->command(A, cmd("rect", {{"count", 2}}));
        QVERIFY(m_relay->settle());
        a = m_relay->state(A);
        b = m_relay->state(B);
        QVERIFY(a.value("currentSlide").toInt() != first);
        QCOMPARE(b.value("sharedSlide").toInt(), a.value("currentSlide").toInt());
        QCOMPARE(shapes(sharedSlide(b)), 2);
        m_relay->command(A, cmd("select", {{"index", 0}}));
        QVERIFY(m_relay->settle());
        b = m_relay->state(B);
        QCOMPARE(b.value("sharedSlide").toInt(), first);
        QCOMPARE(shapes(sharedSlide(b)), 1);

        QVERIFY(m_relay->command(A, cmd("liveText", {{"html", "typed words"}})).value("ok").toBool());
        QVERIFY(m_relay->settle(400));
        QCOMPARE(m_relay->state(B).value("liveText").toString(), QStringLiteral("typed words"));
    }

    // What the presenter does while paused reaches the viewer on resume, whole and before
    // anything done after it.
    void pauseAndResumeKeepTheOrder()
    {
        m_relay->command(A, cmd("share")); // pause
        QVERIFY(m_relay->settle());
        QVERIFY(m_relay->state(A).value("paused").toBool());
        m_relay->clearSent();
        m_relay->command(A, cmd("rect", {{"count", 2}}));
        QVERIFY(m_relay->settle());
        QCOMPARE(shapes(sharedSlide(m_relay->state(B))), 0);
        QVERIFY(!kinds(m_relay->sentBy(A)).contains(QStringLiteral("command")));

        m_relay->command(A, cmd("share")); // resume
        m_relay->command(A, cmd("rect", {{"x", 200}}));
        QVERIFY(m_relay->settle());
        QCOMPARE(shapes(sharedSlide(m_relay->state(B))), 3);
        const QStringList sent = kinds(m_relay->sentBy(A));
        // The two waiting commands go first, before the slide is made current again; the new
        // drawing follows it.
        const int again = sent.indexOf(QStringLiteral("currentSlide"));
        QVERIFY(again > 0);
        QCOMPARE(sent.mid(0, again).count(QStringLiteral("command")), 2);
        QCOMPARE(sent.mid(again).count(QStringLiteral("command")), 1);
    }

    // A copy for a guest: the viewer gets a workbook of its own holding the shared slide's drawing.
    void guestReceivesACopy()
    {
        m_relay->command(A, cmd("rect", {{"count", 3}}));
        QVERIFY(m_relay->settle());
        const int before = workbooks(m_relay->state(B)).size();
        QVERIFY(m_relay->command(A, cmd("guestCopy", {{"target", "CALL-B"}, {"mode", 0}})).value("ok").toBool());
        QVERIFY(m_relay->settle());
        const QJsonObject b = m_relay->state(B);
        QCOMPARE(workbooks(b).size(), before + 1);
        QJsonObject copy;
        for (const QJsonValue &book : workbooks(b)) {
            if (!book.toObject().value("viewer").toBool())
                copy = book.toObject(); // the last local one: the copy
        }
        const QJsonArray slides = copy.value("slides").toArray();
        QCOMPARE(slides.size(), 1);
        QCOMPARE(shapes(slides.at(0).toObject()), 3);
        // The presenter's own workbooks are as they were.
        QCOMPARE(workbooks(m_relay->state(A)).size(), 1);
    }

    // A slide too large to go at once, drawn while the viewer did not see it, goes to the viewer
    // as to a participant who joins, in parts, and is applied there in parts; meanwhile the
    // presenter points and draws on it. The viewer ends with the presenter's slide, shape for
    // shape; on the wire the slide is packets in a row (made smaller than it here: its hold opens
    // in one and closes in another) and the new shape follows them.
    void aLargeSlideGoesInPartsWithTrafficBetween()
    {
        constexpr int Shapes = 3000;
        m_relay->setRelaying(A, false);
        m_relay->command(A, cmd("newSlide"));
        m_relay->command(A, cmd("rect", {{"count", Shapes}}), 120000);
        QVERIFY(m_relay->settle(0, 120000));
        m_relay->clearSent();
        m_relay->setRelaying(A, true);
        // A step of the history (or of the messages) a part, on both sides.
        m_relay->command(A, cmd("pace", {{"sendNs", 1}, {"applyNs", 1}, {"packetBytes", 64 * 1024}}));
        m_relay->command(B, cmd("pace", {{"sendNs", 1}, {"applyNs", 1}}));
        m_relay->command(A, cmd("pointer", {{"on", true}}));
        // The pointer and the shape come while the slide goes; more pointing between its parts.
        const QJsonObject resent = m_relay->command(
            A, cmd("resend", {{"point", QJsonArray{50, 60}}, {"polygon", QJsonArray{300, 300, 360, 300, 300, 380}}}));
        QVERIFY(resent.value("sending").toBool());
        for (int i = 0; i < 5; ++i)
            m_relay->command(A, cmd("point", {{"x", 60 + i}, {"y", 70}}));
        QVERIFY(m_relay->settle(0, 120000));

        const QJsonObject a = currentSlide(m_relay->state(A));
        const QJsonObject b = sharedSlide(m_relay->state(B));
        QCOMPARE(shapes(a), Shapes + 1);
        QCOMPARE(b.value("undo").toInt(), a.value("undo").toInt());
        QCOMPARE(b.value("items").toArray(), a.value("items").toArray());
        // The slide's packets: from the one that opens its hold to the one that closes it, in a row,
        // holding every command of the slide.
        const QList<QByteArray> sent = m_relay->sentBy(A);
        int first = -1, last = -1, after = -1;
        for (int i = 0; i < sent.size(); ++i) {
            WbRecorder recorder;
            KR::WbSave2Array reader(nullptr, sent.at(i));
            reader.setReadCallback(&recorder);
            reader.read();
            for (const QVariantList &call : qAsConst(recorder.calls)) {
                const bool hold = call.value(0).toString() == QLatin1String("hold");
                if (first < 0 && hold && call.value(3).toBool())
                    first = i;
                else if (first >= 0 && last < 0 && hold && !call.value(3).toBool())
                    last = i;
                else if (last >= 0 && i > last && call.value(0).toString() == QLatin1String("command"))
                    after = i;
            }
        }
        QVERIFY2(first >= 0 && last > first, "the slide did not go as packets in a row");
        const QStringList slide = kinds(sent.mid(first, last - first + 1));
        QCOMPARE(slide.count("command"), Shapes);
        QCOMPARE(slide.count("hold"), 2);
        QVERIFY2(after > last, "the new shape did not follow the slide");
    }

    // Two shapes selected, coloured by a digit key and mirrored: the viewer's shared slide shows
    // both changes shape by shape, and the presenter's undo takes all four steps back on both.
    void editsReachTheViewerAndUndoReturnsBoth()
    {
        // Triangles: a horizontal mirror moves their corners, so a mirror that went nowhere shows.
        m_relay->command(A, cmd("polygon", {{"points", QJsonArray{10, 10, 90, 10, 10, 60}}}));
        m_relay->command(A, cmd("polygon", {{"points", QJsonArray{200, 100, 260, 100, 200, 180}}}));
        QVERIFY(m_relay->settle());
        const QJsonArray drawn = currentSlide(m_relay->state(A)).value("items").toArray();
        QCOMPARE(drawn.size(), 2);
        QCOMPARE(sharedSlide(m_relay->state(B)).value("items").toArray(), drawn);

        QVERIFY(m_relay->command(A, cmd("selectAll")).value("ok").toBool());
        QVERIFY(m_relay->command(A, cmd("key", {{"key", int(Qt::Key_3)}})).value("ok").toBool());
        QVERIFY(m_relay->command(A, cmd("mirror")).value("ok").toBool());
        QVERIFY(m_relay->settle());
        QJsonObject a = currentSlide(m_relay->state(A));
        const QJsonArray edited = a.value("items").toArray();
        QCOMPARE(a.value("undo").toInt(), 2 + 2 + 2);
        for (int i = 0; i < 2; ++i) {
            const QJsonObject before = drawn.at(i).toObject(), after = edited.at(i).toObject();
            QVERIFY2(before.value("pen") != after.value("pen") || before.value("brush") != after.value("brush"),
                     "the colour key changed no colour");
            QVERIFY2(before.value("points") != after.value("points"), "the mirror moved no corner");
        }
        QCOMPARE(sharedSlide(m_relay->state(B)).value("items").toArray(), edited);

        for (int step = 0; step < 4; ++step)
            m_relay->command(A, cmd("undo"));
        QVERIFY(m_relay->settle());
        QCOMPARE(currentSlide(m_relay->state(A)).value("items").toArray(), drawn);
        QCOMPARE(sharedSlide(m_relay->state(B)).value("items").toArray(), drawn);
    }

    // The presenter's packets, sent again under another participant's call id, change nothing
    // at the viewer; under the presenter's they do (they were sound).
    void onlyThePresenterChangesTheSharedSlide()
    {
        m_relay->setRelaying(A, false);
        m_relay->clearSent();
        m_relay->command(A, cmd("newSlide"));
        m_relay->command(A, cmd("rect", {{"count", 2}}));
        QVERIFY(m_relay->settle());
        const QList<QByteArray> packets = m_relay->sentBy(A);
        QVERIFY(!packets.isEmpty());
        const QJsonObject before = m_relay->state(B);

        for (const QByteArray &packet : packets)
            m_relay->inject(B, QStringLiteral("CALL-C"), packet);
        QVERIFY(m_relay->settle());
        const QJsonObject after = m_relay->state(B);
        QCOMPARE(after.value("sharedSlide"), before.value("sharedSlide"));
        QCOMPARE(viewerWorkbook(after), viewerWorkbook(before));

        for (const QByteArray &packet : packets)
            m_relay->inject(B, QStringLiteral("CALL-A"), packet);
        QVERIFY(m_relay->settle());
        const QJsonObject accepted = m_relay->state(B);
        QCOMPARE(accepted.value("sharedSlide").toInt(), m_relay->state(A).value("currentSlide").toInt());
        QCOMPARE(shapes(sharedSlide(accepted)), 2);
    }

private:
    std::unique_ptr<WbRelayHarness> m_relay;
};

QTEST_MAIN(TestWbTwoProcess)
#include "tst_wbtwoprocess.moc"
