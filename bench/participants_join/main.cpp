// The join storm: participants join the participant dock (enter, then their 16-character status,
// as the client command arrives), then a moderator mutes them all; with the dock hidden (registry
// and model alone) and with its table shown and the event loop run after every event, as between
// network events. The scene's participant, moderator and VIP models read the roster's list model
// and follow the dock's signals as in the client. Prints for each storm the total time, the worst single event and the number of
// model resets (the dock's table and the scene's models, after the initial fill).
// Growth: 500 and 8,000 participants with the dock hidden, in interleaved rounds so that the
// machine's load moves both alike; the median of the rounds' ratios (goal: at most 16, linear).
// The last line gives that ratio against 16, the 500 storm's total with the table shown against its
// goal of 500 ms (median of rounds), and the worst event against the 16 ms frame budget (goal: at
// most 1 event over it; no resets).

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "../support/chatpanelhost.h"
#include "meeting/imeetingrosterhost.h"
#include "meeting/meetingroster.h"
#include "panels/participants/iparticipantdockhost.h"
#include "panels/participants/participantlistdockwidget.h"
#include "panels/participants/participantlistview.h"
#include "qmlui/data/krmoderatorlist.h"
#include "qmlui/data/krparticipantlist.h"
#include "qmlui/data/krvipparticipantlist.h"

namespace {
constexpr int kParticipants = 500;
constexpr int kStorm = 8000;
constexpr int kRounds = 5;
constexpr double kFrameMs = 16.0;
constexpr double kTotalGoalMs = 500.0;
constexpr double kGrowthGoal = double(kStorm) / kParticipants;

// The meeting's side, as its moderator sees it.
struct BenchHost : BenchSupport::ChatPanelHost
{
    BenchHost() : ChatPanelHost(true) {}
};

QString guid(int n) { return QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')); }

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}


struct Result
{
    double joinMs = 0;
    double totalMs = 0;
    double worstMs = 0;
    int over = 0;
    int resets = 0;
    int sceneResets = 0;
    int updates = 0;
};

// The scene's models hear the roster's announcements as their init wires them.
template <class Model>
void follow(ParticipantListDockWidget &dock, Model &model, int &resets)
{
    QObject::connect(&dock, &ParticipantListDockWidget::SignalLocalParticipantEnter, &model,
                     &Model::SlotParticipantAdded);
    QObject::connect(&dock, &ParticipantListDockWidget::SignalParticipantEnter, &model, &Model::SlotParticipantAdded);
    QObject::connect(&dock, &ParticipantListDockWidget::SignalParticipantLeave, &model,
                     &Model::SlotParticipantRemoved);
    QObject::connect(&dock, &ParticipantListDockWidget::SignalParticipantUpdate, &model,
                     &Model::SlotParticipantUpdated);
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
}

// One meeting: the dock shown with its table and the event loop run after every event, or hidden
// (what the registry and its model cost without painting).
Result run(QApplication &app, bool shown, int count = kParticipants)
{
    BenchHost host;
    MeetingRoster roster;
    roster.setHost(&host);
    ParticipantListDockWidget dock;
    ParticipantListView view;
    dock.setRoster(&roster);
    dock.setMainWindow(&host);
    dock.setView(&view);
    dock.setWidget(&view);
    dock.resize(300, 600);
    if (shown)
        dock.show();
    Result r;
    KR::KrParticipantList participants{KR::KrScene::instance()};
    KR::KrModeratorList moderators{KR::KrScene::instance()};
    KR::KrVipParticipantList vips{KR::KrScene::instance()};
    // As their init does in the client: the three read the roster's list model, as the dock's
    // table does.
    participants.setRosterModel(roster.model());
    moderators.setRosterModel(roster.model());
    vips.setRosterModel(roster.model());
    dock.SlotConnectedCall(true);
    // Counted from the call's start, as the table's are: the new call empties the roster's model,
    // and the lists over it with it.
    follow(dock, participants, r.sceneResets);
    follow(dock, moderators, r.sceneResets);
    follow(dock, vips, r.sceneResets);
    roster.localParticipantEnter(guid(0), guid(10000), QStringLiteral("Me"));
    QObject::connect(dock.model(), &QAbstractItemModel::modelReset, [&] { ++r.resets; });
    // The listeners the main window wires (chat, QML models) are reached through these signals.
    QObject::connect(&dock, &ParticipantListDockWidget::SignalParticipantUpdate, [&] { ++r.updates; });
    app.processEvents();

    QElapsedTimer total;
    total.start();
    auto event = [&](const std::function<void()> &f) {
        QElapsedTimer t;
        t.start();
        f();
        if (shown)
            app.processEvents();
        const double ms = t.nsecsElapsed() / 1e6;
        r.worstMs = std::max(r.worstMs, ms);
        if (ms > kFrameMs)
            ++r.over;
    };
    // Voice, text chat, unmuted, can present/moderate/control: most positions differ from a new record.
    const QString status = QStringLiteral("1100000000100110");
    for (int n = 1; n <= count; ++n) {
        event([&] { roster.participantEnter(guid(n), guid(10000 + n), 1, QStringLiteral("Participant %1").arg(n)); });
        event([&] { roster.applyParticipantStatus(guid(n), status); });
    }
    r.joinMs = total.nsecsElapsed() / 1e6;
    for (int n = 1; n <= count; ++n)
        event([&] { roster.setParticipantAttributeByGuid(guid(n), Muted, true); });
    r.totalMs = total.nsecsElapsed() / 1e6;
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Result hidden, shown;
    QVector<double> growth, shownTotals;
    double largeMs = 0;
    for (int round = 0; round < kRounds; ++round) {
        const Result small = run(app, false);
        const Result large = run(app, false, kStorm);
        const Result table = run(app, true);
        growth.append(large.totalMs / small.totalMs);
        shownTotals.append(table.totalMs);
        largeMs = std::max(largeMs, large.totalMs);
        for (auto [into, from] : {std::pair<Result *, const Result *>{&hidden, &small}, {&shown, &table}}) {
            if (round == 0 || from->totalMs < into->totalMs)
                *into = *from;
            into->over = std::max(into->over, from->over);
            into->resets = std::max(into->resets, from->resets);
            into->sceneResets = std::max(into->sceneResets, from->sceneResets);
        }
    }
    for (const auto &[name, r] : {std::pair<const char *, Result>{"registry and model", hidden}, {"shown table", shown}}) {
        std::printf("%-18s: %d joined with status %.1f ms, all muted %.1f ms, total %.1f ms, worst "
                    "event %.2f ms, events over %.0f ms: %d (goal <= 1), model resets %d, scene model resets %d "
                    "(goal 0), update signals %d\n",
                    name, kParticipants, r.joinMs, r.totalMs - r.joinMs, r.totalMs, r.worstMs, kFrameMs, r.over,
                    r.resets, r.sceneResets, r.updates);
    }
    const double ratio = median(growth);
    const double total = median(shownTotals);
    std::printf("registry and model: %d joined and muted in %.1f ms at most, %.2fx the time of %d (median of %d "
                "interleaved rounds; goal <= %.0fx)\n",
                kStorm, largeMs, ratio, kParticipants, kRounds, kGrowthGoal);
    std::printf("join storm: %d / %d growth %.2fx of its %.0fx goal, %d storm's total with the table shown %.1f ms: "
                "%.2fx of its %.0f ms goal, worst event / %.0f ms frame %.2fx, events over it %d (goal <= 1), scene "
                "model resets %d (goal 0)\n",
                kStorm, kParticipants, ratio / kGrowthGoal, kGrowthGoal, kParticipants, total, total / kTotalGoalMs,
                kTotalGoalMs, kFrameMs, std::max(shown.worstMs, hidden.worstMs) / kFrameMs, shown.over + hidden.over,
                shown.sceneResets + hidden.sceneResets);
    return 0;
}
