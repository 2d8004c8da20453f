// Sends a slide of 5,000 commands from a presenter's whiteboard process to a viewer's through the
// relay (the presenter's encode time, the bytes, the viewer's apply time), and in the
// same run encodes and decodes the same messages with the message stream alone.
//
// The first round reaches a viewer that has the slide empty, its window shown: what a participant
// who joins waits for. The last lines measure it as the participant meets it, from the slide's
// first byte at the viewer to the view's paint that shows all its shapes, cold, against the same
// shapes built from a local file (the presenter's workbook saved and opened) by a second viewer
// in the state the first was in, until the same paint; `ratio relay/stream: <x>` sets that
// round's encode + apply against the stream's encode + decode (best of its rounds). The later
// rounds send the unchanged slide whole again, as a presenter does for each participant who joins
// late, to a viewer that holds it already; each round's figures and the best resend are printed too. Then a slide of
// 10,000 commands and one of 40,000 are duplicated, in turns, five times each: the longest the
// window is blocked meanwhile and in the half second after (at most 100 ms for the larger; also in
// the window thread's own processor time, which leaves out a loaded machine's waits for a
// processor), the time until each copy is complete, and how that grows; the median of each size's
// rounds, each round's figures, and the worst round's block.
//
// Then both sides of a join at scale: a slide of 10,000 commands and one of 160,000, each drawn
// unseen by the viewers, go out whole as to a participant who joins (the presenter's send, in
// parts: its longest block and the time until the slide is out whole) and are applied by a viewer
// who does not have them (its longest block from the first packet until all is applied, and half
// a second more, and the time until then). The last line sets each side's longest block at
// 160,000 commands against 100 ms and its growth from 10,000 to 160,000 against linear, in the
// window thread's processor time.
//
// On each of those two slides, once both sides hold it, the presenter then draws strokes live with
// the brush, as a user does through its shown view (mouse press, moves and release, a fast user's
// pace), and the viewer receives them through the relay and shows them: each side's longest block
// until the strokes are out (the presenter) or on the viewer's slide, and nothing is left for
// either picture to make, and the processor time of it all. The work is the same strokes on a slide of 16 times the
// commands: its processor time should stay flat, at most 1.5 times that on the smaller slide. The
// last line has both sides' longest blocks against 100 ms and their growth against 1.5. The same
// strokes are drawn first right after the brush is picked, while the presenter's view makes its
// picture again (the window laid itself out anew for the tool). Each time, every mouse event waits
// for the end of the presenter's next paint of its view, and each stroke received for the viewer's:
// the last line has the median and worst of the presenter's waits at 160,000 commands against
// 16 ms and 50 ms, and the worst of the viewer's against 50 ms.
//
// Each relay round also gives the page faults of the presenter's send and of the viewer's apply, with
// their processor time in the kernel (the presenter's also holds writing the packet to its
// socket): the first round builds its shapes, maps and buffers in memory neither process touched
// before, and on a virtual machine each fresh 4 KB page costs tens of microseconds, far more than
// the work done in it; a resend reuses memory and takes next to none.

#include "tests/whiteboard/harness/wbrelayharness.h"

#include "whiteboard/network/ikr_whiteboardnetworkcallback.h"
#include "whiteboard/network/wbsave2array.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <tuple>
#include <vector>

using namespace KR;

namespace {

constexpr int kCommands = 5000;
constexpr int kDuplicated = 10000;
constexpr int kDuplicatedLarge = 40000;
constexpr int kRounds = 3;
// Copies of each of the two slides, taken in turns.
constexpr int kDuplicateRounds = 5;
// Both sides of a join, at 1x and 16x.
constexpr int kJoinSmall = 10000;
constexpr int kJoinLarge = 160000;
constexpr double kJoinBlockGoalMs = 100;
// Strokes drawn live on each of the join's slides, as a fast user draws them: a mouse event every
// few milliseconds, each stroke a press, this many moves and a release.
constexpr int kLiveStrokes = 20;
constexpr int kLivePoints = 25;
constexpr int kLivePaceMs = 4;
// A mouse event of a stroke on the presenter's view, and a stroke received by a viewer, on the screen
// within these (the median of the events, and the worst of either) on the larger slide, strokes
// begun while the presenter's picture is made again included.
constexpr double kInputMedianGoalMs = 16;
constexpr double kScreenWorstGoalMs = 50;
// The most the same strokes may cost on the larger slide, in processor time, for that of the smaller.
constexpr double kLiveGrowthGoal = 1.5;
// The longest the window may stay away from its event loop while a slide of kDuplicatedLarge
// commands is copied.
constexpr double kDuplicateBlockGoalMs = 100;

struct Command
{
    quint16 workbook, slide;
    qint32 item, position;
    QVariantMap map;
};

// Keeps the commands of a decoded stream (and counts everything else).
struct Keeper : IKR_WhiteboardNetworkCallback
{
    std::vector<Command> commands;
    int others = 0;
    void onCallState(quint32) override { ++others; }
    void onHello(const QVariantMap &) override { ++others; }
    void onCommand(quint16 w, quint16 s, qint32 i, qint32 p, const QVariantMap &m) override
    {
        commands.push_back({w, s, i, p, m});
    }
    void onPointer(quint16, quint16, quint8, bool, const QVariantMap &) override { ++others; }
    void onLiveText(quint16, quint16, quint8, bool, const QVariantMap &) override { ++others; }
    void onCurrentSlide(quint16, quint16, bool) override { ++others; }
    void onRemove(quint16, quint16) override { ++others; }
    void onUndoIndex(quint16, quint16, qint32, bool) override { ++others; }
    void onImageData(quint16, quint16, const QString &, const QByteArray &) override { ++others; }
    void onInfo(quint16, quint16, const QVariantMap &) override { ++others; }
    void onGeneric(const QVariantMap &) override { ++others; }
    void onImageLink(quint16, quint16, quint16, bool) override { ++others; }
    void onHold(quint16, quint16, bool) override { ++others; }
};

double ms(const QElapsedTimer &clock) { return clock.nsecsElapsed() / 1e6; }

// The calling thread's processor time in milliseconds.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// One copy of a slide, as the presenter's window timed it.
struct Duplication
{
    double block = 0, blockCpu = 0, total = 0, totalCpu = 0;
    QString longestWhat;
};

Duplication duplication(const QJsonObject &reply)
{
    return {reply.value("ms").toDouble(), reply.value("cpuMs").toDouble(), reply.value("totalMs").toDouble(),
            reply.value("totalCpuMs").toDouble(), reply.value("cpuLongest").toString()};
}

// Each figure's median over the rounds, on its own.
Duplication median(const std::vector<Duplication> &rounds)
{
    const auto of = [&rounds](double Duplication::*field) {
        std::vector<double> values;
        for (const Duplication &d : rounds)
            values.push_back(d.*field);
        std::sort(values.begin(), values.end());
        const size_t n = values.size();
        return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    };
    Duplication m;
    m.block = of(&Duplication::block);
    m.blockCpu = of(&Duplication::blockCpu);
    m.total = of(&Duplication::total);
    m.totalCpu = of(&Duplication::totalCpu);
    return m;
}

QString roundTotals(const std::vector<Duplication> &rounds)
{
    QString out;
    for (const Duplication &d : rounds)
        out += QStringLiteral(" %1 (%2)").arg(d.total, 0, 'f', 1).arg(d.totalCpu, 0, 'f', 1);
    out += QStringLiteral("; longest block:");
    for (const Duplication &d : rounds)
        out += QStringLiteral(" %1 (%2)").arg(d.block, 0, 'f', 1).arg(d.blockCpu, 0, 'f', 1);
    return out;
}

// Asks a viewer armed with "watchShown" or "open" until it has shown its slide, for up to a minute.
QJsonObject waitShown(WbRelayHarness &relay, int peer)
{
    QElapsedTimer waited;
    waited.start();
    QJsonObject shown;
    while (!(shown = relay.command(peer, QStringLiteral("shown"))).value("done").toBool() && waited.elapsed() < 60000)
        relay.settle(20);
    return shown;
}

// Runs a command in a peer, then asks it `ask` (a BlockWatch's figures, see wbpeer.cpp) until done,
// for up to ten minutes; between is done right after the command.
QJsonObject untilDone(WbRelayHarness &relay, int peer, const QJsonObject &command, const char *ask,
                      const std::function<void()> &between = {})
{
    relay.command(peer, command, 600000);
    if (between)
        between();
    QElapsedTimer waited;
    waited.start();
    QJsonObject answer;
    while (!(answer = relay.command(peer, QJsonObject{{"cmd", ask}}, 600000)).value("done").toBool()
           && waited.elapsed() < 600000)
        relay.settle(20, 600000);
    return answer;
}

int fail(const char *what, const WbRelayHarness &relay)
{
    std::fprintf(stderr, "bench_wb_relay: %s\n%s\n", what, qPrintable(relay.peerErrors()));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WbRelayHarness relay;
    QString error;
    if (!relay.start({{QStringLiteral("BENCH-A"), true},
                      {QStringLiteral("BENCH-B"), false},
                      {QStringLiteral("BENCH-C"), false}},
                     &error))
        return fail(qPrintable(error), relay);
    // The viewers' windows shown, as a participant's are: a slide is there once it is painted.
    relay.command(1, QStringLiteral("show"));
    relay.command(2, QStringLiteral("show"));
    relay.command(0, QStringLiteral("share"));
    if (!relay.settle(1000))
        return fail("the presentation did not start", relay);

    // The slide: made while the viewer watches, drawn while it does not.
    relay.command(0, QStringLiteral("newSlide"));
    relay.settle();
    relay.setRelaying(0, false);
    relay.command(0, QJsonObject{{"cmd", "rect"}, {"count", kCommands}}, 120000);
    relay.settle(0, 120000);
    relay.setRelaying(0, true);

    double firstEncode = 0, firstApply = 0, firstEncodeCpu = 0, firstApplyCpu = 0;
    double bestResend = 1e300, resendEncode = 0, resendApply = 0;
    qint64 bytes = 0;
    QByteArray wire;
    QJsonObject joinerWait;
    for (int round = 0; round < kRounds; ++round) {
        relay.clearSent();
        relay.command(1, QStringLiteral("stats"));
        // Sent to the first viewer alone: the second stays as the first was before it, for the
        // reference below.
        if (round == 0)
            relay.command(1, QJsonObject{{"cmd", "watchShown"}, {"count", kCommands}});
        relay.setRelaying(0, false);
        const QJsonObject sent = untilDone(relay, 0, QJsonObject{{"cmd", "resend"}, {"watch", true}}, "sent");
        relay.command(1, QJsonObject{{"cmd", "watchApply"}, {"packets", relay.sentBy(0).size()}});
        for (const QByteArray &packet : relay.sentBy(0))
            relay.inject(1, relay.callId(0), packet);
        relay.setRelaying(0, true);
        const QJsonObject whole = untilDone(relay, 1, QJsonObject{{"cmd", "ping"}}, "applied");
        if (!sent.value("done").toBool() || !whole.value("done").toBool() || !relay.settle(0, 120000))
            return fail("the slide did not arrive", relay);
        if (round == 0 && !(joinerWait = waitShown(relay, 1)).value("done").toBool())
            return fail("the first viewer never showed the slide", relay);
        const QJsonObject applied = relay.command(1, QStringLiteral("stats"));
        // Both go in parts: each timed until the slide is out whole, or applied whole.
        const double encode = sent.value("totalMs").toDouble();
        const double apply = whole.value("totalMs").toDouble();
        const double encodeCpu = sent.value("totalCpuMs").toDouble();
        const double applyCpu = whole.value("totalCpuMs").toDouble();
        wire.clear();
        for (const QByteArray &packet : relay.sentBy(0))
            wire += packet;
        bytes = wire.size();
        std::printf("round %d (%s): encode %.1f ms (%.1f ms of processor time), viewer apply %.1f ms (%.1f ms)\n",
                    round + 1, round == 0 ? "first send" : "resend", encode, encodeCpu, apply, applyCpu);
        std::printf("round %d page faults: viewer's first part of the apply %d (%.1f ms in the kernel)\n",
                    round + 1, applied.value("applyFaults").toInt(), applied.value("applySystemMs").toDouble());
        if (round == 0) {
            firstEncode = encode;
            firstApply = apply;
            firstEncodeCpu = encodeCpu;
            firstApplyCpu = applyCpu;
        } else if (encode + apply < bestResend) {
            bestResend = encode + apply;
            resendEncode = encode;
            resendApply = apply;
        }
    }

    // The reference for what the joining viewer waited: the same shapes built from a local file, by
    // the second viewer, as cold as the first was.
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("slide.krd"));
    if (!relay.command(0, QJsonObject{{"cmd", "save"}, {"path", path}}).value("ok").toBool())
        return fail("the presenter did not save its workbook", relay);
    relay.command(2, QJsonObject{{"cmd", "open"}, {"path", path}, {"count", kCommands}}, 120000);
    const QJsonObject fileWait = waitShown(relay, 2);
    if (!fileWait.value("done").toBool())
        return fail("the second viewer never showed the slide from the file", relay);

    // The same messages through the stream alone.
    Keeper kept;
    {
        WbSave2Array reader(nullptr, wire);
        reader.setReadCallback(&kept);
        reader.read();
    }
    if (int(kept.commands.size()) < kCommands)
        std::fprintf(stderr, "bench_wb_relay: only %d commands in the relayed slide\n", int(kept.commands.size()));
    double bestStream = 1e300, streamEncode = 0, streamDecode = 0, bestStreamCpu = 1e300;
    for (int round = 0; round < kRounds * 3; ++round) {
        QElapsedTimer clock;
        clock.start();
        const double cpu = threadMs();
        WbSave2Array writer(nullptr);
        for (const Command &c : kept.commands)
            writer.sendCommand(c.workbook, c.slide, c.item, c.position, c.map);
        const QByteArray encoded = writer.data();
        const double encode = ms(clock);
        clock.restart();
        Keeper again;
        WbSave2Array reader(nullptr, encoded);
        reader.setReadCallback(&again);
        reader.read();
        const double decode = ms(clock);
        bestStreamCpu = std::min(bestStreamCpu, threadMs() - cpu);
        if (encode + decode < bestStream) {
            bestStream = encode + decode;
            streamEncode = encode;
            streamDecode = decode;
        }
    }

    // Duplicating a large slide blocks the presenter's window for this long; a slide four times
    // as large should take four times as long. The two slides are copied in turns, each copy closed
    // again, and each size's median taken: a loaded machine slows some rounds of either size, not
    // all of one, and neither size gets the other's fresh or reused memory alone.
    relay.setRelaying(0, false);
    relay.command(0, QJsonObject{{"cmd", "rect"}, {"count", kDuplicated - kCommands}}, 120000);
    relay.settle(0, 120000);
    // A first copy of the smaller slide, grown into the larger one.
    const QJsonObject first = relay.command(0, QJsonObject{{"cmd", "duplicate"}}, 300000);
    const int smallIndex = first.value("sourceIndex").toInt();
    const int largeIndex = first.value("copyIndex").toInt();
    relay.settle(0, 120000);
    relay.command(0, QJsonObject{{"cmd", "select"}, {"index", largeIndex}});
    relay.command(0, QJsonObject{{"cmd", "rect"}, {"count", kDuplicatedLarge - kDuplicated}}, 300000);
    relay.settle(0, 300000);
    std::vector<Duplication> smallRounds, largeRounds;
    for (int round = 0; round < kDuplicateRounds; ++round) {
        for (const int index : {smallIndex, largeIndex}) {
            relay.command(0, QJsonObject{{"cmd", "select"}, {"index", index}});
            relay.settle(0, 120000);
            const QJsonObject copy = relay.command(0, QJsonObject{{"cmd", "duplicate"}, {"drop", true}}, 600000);
            (index == smallIndex ? smallRounds : largeRounds).push_back(duplication(copy));
        }
    }
    const Duplication small = median(smallRounds);
    const Duplication large = median(largeRounds);
    // The longest stretch of all rounds of the larger slide, and what ran in it.
    const Duplication &worst = *std::max_element(
        largeRounds.begin(), largeRounds.end(),
        [](const Duplication &a, const Duplication &b) { return a.blockCpu < b.blockCpu; });
    double worstBlock = 0;
    for (const Duplication &d : largeRounds)
        worstBlock = std::max(worstBlock, d.block);
    std::printf("duplicate %d commands: the longest stretch in processor time ran %s\n", kDuplicatedLarge,
                qPrintable(worst.longestWhat));
    std::printf("duplicate %d commands, by round, copy complete in ms (in processor time):%s\n", kDuplicated,
                qPrintable(roundTotals(smallRounds)));
    std::printf("duplicate %d commands, by round, copy complete in ms (in processor time):%s\n", kDuplicatedLarge,
                qPrintable(roundTotals(largeRounds)));

    // Both sides of a join at scale (see the top).
    relay.command(0, QJsonObject{{"cmd", "select"}, {"index", smallIndex}});
    relay.settle(0, 120000);
    struct JoinSide
    {
        Duplication sender, viewer;
        QString senderWhat, viewerWhat;
        qint64 bytes = 0;
        // The strokes drawn live on the slide afterwards, by the presenter and as the viewer got them;
        // the answers of both, first for those begun right after picking the brush.
        Duplication drawer, receiver;
        QString drawerWhat, receiverWhat;
        QJsonObject freshDrawn, freshReceived, drawn, received;
    };
    JoinSide joins[2];
    const int joinSizes[2] = {kJoinSmall, kJoinLarge};
    for (int k = 0; k < 2; ++k) {
        relay.setRelaying(0, false);
        relay.command(0, QStringLiteral("newSlide"));
        relay.command(0, QJsonObject{{"cmd", "rect"}, {"count", joinSizes[k]}}, 600000);
        relay.settle(0, 600000);
        relay.clearSent();
        const QJsonObject sent = untilDone(relay, 0, QJsonObject{{"cmd", "resend"}, {"watch", true}}, "sent");
        if (!sent.value("done").toBool())
            return fail("the presenter's send of the large slide did not end", relay);
        const QList<QByteArray> packets = relay.sentBy(0);
        relay.setRelaying(0, true);
        relay.command(1, QJsonObject{{"cmd", "watchApply"}, {"packets", packets.size()}});
        for (const QByteArray &packet : packets)
            joins[k].bytes += packet.size();
        const QJsonObject applied = untilDone(relay, 1, QJsonObject{{"cmd", "ping"}}, "applied", [&] {
            for (const QByteArray &packet : packets)
                relay.inject(1, relay.callId(0), packet);
        });
        if (!applied.value("done").toBool())
            return fail("the viewer never applied the large slide", relay);
        joins[k].sender = duplication(sent);
        joins[k].viewer = duplication(applied);
        joins[k].senderWhat = sent.value("cpuLongest").toString();
        joins[k].viewerWhat = applied.value("cpuLongest").toString();
        std::printf("join, %d commands (%lld bytes): presenter's send out whole in %.1f ms (%.1f ms of processor "
                    "time), longest block %.1f ms (%.1f ms); viewer's apply done in %.1f ms (%.1f ms), longest "
                    "block %.1f ms (%.1f ms)\n",
                    joinSizes[k], static_cast<long long>(joins[k].bytes), joins[k].sender.total,
                    joins[k].sender.totalCpu, joins[k].sender.block, joins[k].sender.blockCpu, joins[k].viewer.total,
                    joins[k].viewer.totalCpu, joins[k].viewer.block, joins[k].viewer.blockCpu);
        std::printf("join, %d commands: the presenter's longest stretch in processor time ran %s; the viewer's ran %s\n",
                    joinSizes[k], qPrintable(joins[k].senderWhat), qPrintable(joins[k].viewerWhat));

        // Strokes drawn live on the slide both now hold (see the top): the presenter's window shown
        // for it, and what it sends forwarded as it comes to the first viewer alone (the second
        // does not hold the slide), as the relay would.
        relay.setRelaying(0, false);
        relay.command(0, QStringLiteral("show"));
        const auto drawLive = [&relay](QJsonObject *drawn, QJsonObject *received) {
            const QMetaObject::Connection forward =
                QObject::connect(&relay, &WbRelayHarness::packetRelayed, &relay, [&relay](int from, int) {
                    if (from == 0)
                        relay.inject(1, relay.callId(0), relay.sentBy(0).constLast());
                });
            relay.command(1, QJsonObject{{"cmd", "watchLive"}, {"strokes", kLiveStrokes}});
            const QJsonObject drawing = relay.command(
                0, QJsonObject{{"cmd", "drawLive"}, {"strokes", kLiveStrokes}, {"points", kLivePoints}, {"paceMs", kLivePaceMs}});
            if (drawing.value("ok").toBool()) {
                *drawn = untilDone(relay, 0, QJsonObject{{"cmd", "ping"}}, "drawn");
                *received = untilDone(relay, 1, QJsonObject{{"cmd", "ping"}}, "live");
            }
            QObject::disconnect(forward);
            return drawing;
        };
        // First as a user starts drawing right after picking the brush: the window lays itself out
        // anew for the tool, and the strokes begin while its view's picture is made again.
        relay.command(0, QStringLiteral("pickBrush"));
        QJsonObject drawing = drawLive(&joins[k].freshDrawn, &joins[k].freshReceived);
        if (!drawing.value("ok").toBool() || !joins[k].freshDrawn.value("done").toBool()
            || !joins[k].freshReceived.value("done").toBool())
            return fail(qPrintable(QStringLiteral("the strokes drawn right after picking the brush did not reach the "
                                                  "viewer: %1")
                                       .arg(QString::fromUtf8(QJsonDocument(drawing).toJson(QJsonDocument::Compact)))),
                        relay);
        // Then with both pictures whole: the strokes alone.
        const auto pictureWhole = [&relay](int peer) {
            return relay.command(peer, QStringLiteral("picture")).value("whole").toBool();
        };
        QElapsedTimer waited;
        waited.start();
        while ((!pictureWhole(0) || !pictureWhole(1)) && waited.elapsed() < 120000)
            relay.settle(50, 120000);
        relay.settle(200, 120000);
        QJsonObject drawn, received;
        drawing = drawLive(&drawn, &received);
        if (!drawing.value("ok").toBool())
            return fail(qPrintable(QStringLiteral("the presenter could not draw on its slide: %1")
                                       .arg(QString::fromUtf8(QJsonDocument(drawing).toJson(QJsonDocument::Compact)))),
                        relay);
        relay.command(0, QStringLiteral("hide"));
        relay.setRelaying(0, true);
        relay.settle(0, 120000);
        if (!drawn.value("done").toBool() || !received.value("done").toBool())
            return fail("the strokes drawn live did not reach the viewer", relay);
        joins[k].drawn = drawn;
        joins[k].received = received;
        joins[k].drawer = duplication(drawn);
        joins[k].receiver = duplication(received);
        joins[k].drawerWhat = drawn.value("cpuLongest").toString();
        joins[k].receiverWhat = received.value("cpuLongest").toString();
        std::printf("live drawing, %d strokes of %d moves on %d commands: presenter done in %.1f ms (%.1f ms of "
                    "processor time), longest block %.1f ms (%.1f ms); viewer done in %.1f ms (%.1f ms), longest "
                    "block %.1f ms (%.1f ms)\n",
                    kLiveStrokes, kLivePoints, joinSizes[k], joins[k].drawer.total, joins[k].drawer.totalCpu,
                    joins[k].drawer.block, joins[k].drawer.blockCpu, joins[k].receiver.total,
                    joins[k].receiver.totalCpu, joins[k].receiver.block, joins[k].receiver.blockCpu);
        std::printf("live drawing, %d commands: the presenter's longest stretch in processor time ran %s; the "
                    "viewer's ran %s\n",
                    joinSizes[k], qPrintable(joins[k].drawerWhat), qPrintable(joins[k].receiverWhat));
        for (const auto &[what, d, r] : {std::tuple<const char *, const QJsonObject &, const QJsonObject &>{
                                              "begun right after picking the brush", joins[k].freshDrawn,
                                              joins[k].freshReceived},
                                          {"with the picture whole", joins[k].drawn, joins[k].received}})
            std::printf("live drawing, %d commands, %s: presenter's input to screen median %.1f ms, worst %.1f ms "
                        "(%d events, %d frames, %d left unshown); viewer's receive to screen median %.1f ms, worst "
                        "%.1f ms (%d strokes, %d frames)\n",
                        joinSizes[k], what, d.value("inputMedianMs").toDouble(), d.value("inputWorstMs").toDouble(),
                        d.value("inputCount").toInt(), d.value("inputPaints").toInt(), d.value("inputWaiting").toInt(),
                        r.value("receiveMedianMs").toDouble(), r.value("receiveWorstMs").toDouble(),
                        r.value("receiveCount").toInt(), r.value("receivePaints").toInt());
    }
    const double joinLinear = double(kJoinLarge) / kJoinSmall;
    const auto joinGrowth = [](const Duplication &small, const Duplication &large) {
        return small.totalCpu > 0 ? large.totalCpu / small.totalCpu : 0.0;
    };
    const double senderGrowth = joinGrowth(joins[0].sender, joins[1].sender);
    const double viewerGrowth = joinGrowth(joins[0].viewer, joins[1].viewer);
    std::printf("join growth from %d to %d commands in processor time: presenter's send %.2fx, viewer's apply %.2fx "
                "(in wall time %.2fx, %.2fx) for %.0fx the commands\n",
                kJoinSmall, kJoinLarge, senderGrowth, viewerGrowth,
                joins[0].sender.total > 0 ? joins[1].sender.total / joins[0].sender.total : 0.0,
                joins[0].viewer.total > 0 ? joins[1].viewer.total / joins[0].viewer.total : 0.0, joinLinear);

    std::printf("relay, first send: %d commands, %lld bytes, encode %.1f ms, viewer apply %.1f ms\n",
                int(kept.commands.size()), static_cast<long long>(bytes), firstEncode, firstApply);
    std::printf("relay, resend (best of %d): encode %.1f ms, viewer apply %.1f ms\n", kRounds - 1, resendEncode,
                resendApply);
    std::printf("stream: encode %.1f ms, decode %.1f ms\n", streamEncode, streamDecode);
    std::printf("first send in processor time: encode %.1f ms, viewer apply %.1f ms, stream %.1f ms, ratio %.3f\n",
                firstEncodeCpu, firstApplyCpu, bestStreamCpu,
                bestStreamCpu > 0 ? (firstEncodeCpu + firstApplyCpu) / bestStreamCpu : 0.0);
    const double growth = small.total > 0 ? large.total / small.total : 0.0;
    const double growthCpu = small.totalCpu > 0 ? large.totalCpu / small.totalCpu : 0.0;
    const double linear = double(kDuplicatedLarge) / kDuplicated;
    for (const auto &[commands, d] :
         {std::pair<int, const Duplication &>{kDuplicated, small}, {kDuplicatedLarge, large}})
        std::printf("duplicate %d commands (median of %d rounds): GUI blocked at most %.1f ms (%.1f ms of processor "
                    "time), copy complete in %.1f ms (%.1f ms of processor time)\n",
                    commands, kDuplicateRounds, d.block, d.blockCpu, d.total, d.totalCpu);
    std::printf("duplicate growth: %.2fx the smaller slide's time (%.2fx in processor time) for %.0fx the commands\n",
                growth, growthCpu, linear);
    std::printf("duplicate ratios: longest block/goal %.2f (goal %.0f ms; in processor time %.2f; worst round %.2f), "
                "growth/linear %.2f (in processor time %.2f)\n",
                large.block / kDuplicateBlockGoalMs, kDuplicateBlockGoalMs, large.blockCpu / kDuplicateBlockGoalMs,
                worstBlock / kDuplicateBlockGoalMs, growth / linear, growthCpu / linear);
    std::printf("resend ratio relay/stream: %.3f\n", bestStream > 0 ? bestResend / bestStream : 0.0);
    std::printf("ratio relay/stream: %.3f\n", bestStream > 0 ? (firstEncode + firstApply) / bestStream : 0.0);
    const double joiner = joinerWait.value("ms").toDouble(), fromFile = fileWait.value("ms").toDouble();
    const double joinerCpu = joinerWait.value("cpuMs").toDouble(), fromFileCpu = fileWait.value("cpuMs").toDouble();
    std::printf("first send, what a joining viewer waits, from the slide's first byte to its %d shapes shown: "
                "%.1f ms (%.1f ms of processor time); the same shapes from a local file, cold: %.1f ms (%.1f ms)\n",
                kCommands, joiner, joinerCpu, fromFile, fromFileCpu);
    std::printf("first send, joining viewer's wait / local file's: %.2f (goal 2; in processor time %.2f)\n",
                fromFile > 0 ? joiner / fromFile : 0.0, fromFileCpu > 0 ? joinerCpu / fromFileCpu : 0.0);
    // Live drawing: the work is the same strokes on a slide of 16 times the commands; its processor
    // time should not grow with the slide at all: the growth itself is set against its goal, not
    // against the slide's growth.
    const JoinSide &atScale = joins[1];
    const double drawerGrowth = joinGrowth(joins[0].drawer, joins[1].drawer);
    const double receiverGrowth = joinGrowth(joins[0].receiver, joins[1].receiver);
    std::printf("live drawing growth from %d to %d commands in processor time: presenter %.2fx, viewer %.2fx for the "
                "same strokes (goal at most %.1fx)\n",
                kJoinSmall, kJoinLarge, drawerGrowth, receiverGrowth, kLiveGrowthGoal);
    std::printf("join at %d commands, in processor time: presenter's longest block/goal %.2f, growth/linear %.2f; "
                "viewer's longest block/goal %.2f, growth/linear %.2f (goal %.0f ms; in wall time %.2f and %.2f); "
                "live drawing, the same strokes at %dx the commands: presenter's longest block/goal %.2f, growth/goal "
                "%.2f; viewer's longest block/goal %.2f, growth/goal %.2f (goals %.0f ms, %.1fx); presenter's input "
                "to screen median/goal %.2f, worst/goal %.2f, begun right after picking the brush %.2f, %.2f (goals "
                "%.0f ms, %.0f ms); viewer's receive to screen worst/goal %.2f, of the strokes begun right after "
                "picking the brush %.2f (goal %.0f ms)\n",
                kJoinLarge, joins[1].sender.blockCpu / kJoinBlockGoalMs, senderGrowth / joinLinear,
                joins[1].viewer.blockCpu / kJoinBlockGoalMs, viewerGrowth / joinLinear, kJoinBlockGoalMs,
                joins[1].sender.block / kJoinBlockGoalMs, joins[1].viewer.block / kJoinBlockGoalMs,
                kJoinLarge / kJoinSmall, joins[1].drawer.blockCpu / kJoinBlockGoalMs, drawerGrowth / kLiveGrowthGoal,
                joins[1].receiver.blockCpu / kJoinBlockGoalMs, receiverGrowth / kLiveGrowthGoal, kJoinBlockGoalMs,
                kLiveGrowthGoal, atScale.drawn.value("inputMedianMs").toDouble() / kInputMedianGoalMs,
                atScale.drawn.value("inputWorstMs").toDouble() / kScreenWorstGoalMs,
                atScale.freshDrawn.value("inputMedianMs").toDouble() / kInputMedianGoalMs,
                atScale.freshDrawn.value("inputWorstMs").toDouble() / kScreenWorstGoalMs, kInputMedianGoalMs,
                kScreenWorstGoalMs, atScale.received.value("receiveWorstMs").toDouble() / kScreenWorstGoalMs,
                atScale.freshReceived.value("receiveWorstMs").toDouble() / kScreenWorstGoalMs, kScreenWorstGoalMs);
    return 0;
}
