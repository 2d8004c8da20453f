// 500 participants join the participant dock (enter, then their 16-character status, as the
// client command arrives), then a moderator mutes them all; once with the dock hidden (registry and
// model alone) and once with its table shown and the event loop run after every event, as between
// network events. The scene's participant, moderator and VIP models follow the dock's signals as
// in the client. Prints the total time, the worst single event, the number of model resets (the
// dock's table and the scene's models, after the initial fill) and, on the last line, the worst
// event against the 16 ms frame budget (goal: at most 1 event over it; total under 1 s; no resets).
// Both meetings run in turns over several rounds and every figure is the median round's, so that
// a busy spell of the machine moves neither alone.

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <cstdio>
#include <functional>
#include <vector>

#include "../support/benchstats.h"

#include "panels/participants/iparticipantdockhost.h"
#include "panels/participants/krlistmodel.h"
#include "panels/participants/participantlistdockwidget.h"
#include "panels/participants/participantlistview.h"
#include "qmlui/data/krmoderatorlist.h"
#include "qmlui/data/krparticipantlist.h"
#include "qmlui/data/krvipparticipantlist.h"

namespace {
constexpr int kParticipants = 500;
constexpr double kFrameMs = 16.0;

class BenchHost : public IParticipantDockHost
{
public:
    void sendStatus(const QString &) override {}
    bool isMicMuted() const override { return true; }
    void setPhoneMuted(bool) override {}
    void muteParticipant(CParticipant *, bool) override {}
    void sendChat(const QString &, const QString &) override {}
    void setWhiteboardLocalUser(const QString &, const QString &) override {}
    void flagWhiteboard(bool) override {}
    void removeRemotePointer(const QString &) override {}
    bool isLocalModerator() const override { return true; }
    bool isLocalHost() const override { return true; }
    bool canPresent() const override { return true; }
    CActiveSession activeSession() const override { return {}; }
    long four11Lookup(const QString &, bool, const QString &, QObject *) override { return 0; }
    bool isLocalPresenter() const override { return false; }
    bool isPresentationGranted() const override { return false; }
    QString localCallGuid() const override { return {}; }
    QString presenterCallGuid() const override { return {}; }
    void setParticipantMuted(CParticipant *, bool) override {}
    void startPresentation() override {}
    void stopPresentation() override {}
    void grantControl(const QString &, bool) override {}
    void grantPresentation(const QString &, bool) override {}
    void grantMedia(const QString &, quint32, bool) override {}
    void setShareClipboard(bool) override {}
    void sendClientCommand(const QString &, const QString &, const QString &) override {}
    void addModerator(const QString &) override {}
    void removeModerator(const QString &) override {}
    void zap(const QString &) override {}
};

QString guid(int n) { return QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')); }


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

// The scene's models wired to the dock as their init wires them.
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
Result run(QApplication &app, bool shown)
{
    BenchHost host;
    ParticipantListDockWidget dock;
    ParticipantListView view;
    dock.setMainWindow(&host);
    dock.setView(&view);
    dock.setWidget(&view);
    dock.resize(300, 600);
    if (shown)
        dock.show();
    Result r;
    KR::KrParticipantList participants;
    KR::KrModeratorList moderators;
    KR::KrVipParticipantList vips;
    follow(dock, participants, r.sceneResets);
    follow(dock, moderators, r.sceneResets);
    follow(dock, vips, r.sceneResets);
    dock.SlotConnectedCall(true);
    dock.localParticipantEnter(guid(0), guid(10000), QStringLiteral("Me"));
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
    for (int n = 1; n <= kParticipants; ++n) {
        event([&] { dock.SlotParticipantEnter(guid(n), guid(10000 + n), 1, QStringLiteral("Participant %1").arg(n)); });
        event([&] { dock.applyParticipantStatus(guid(n), status); });
    }
    r.joinMs = total.nsecsElapsed() / 1e6;
    for (int n = 1; n <= kParticipants; ++n)
        event([&] { dock.setParticipantAttributeByGuid(guid(n), Muted, true); });
    r.totalMs = total.nsecsElapsed() / 1e6;
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    constexpr int kRounds = 5;
    std::vector<Result> hiddens, showns;
    for (int round = 0; round < kRounds; ++round) {
        const bool hiddenFirst = round % 2 == 0;
        for (bool shown : {!hiddenFirst, hiddenFirst})
            (shown ? showns : hiddens).push_back(run(app, shown));
    }
    // The median of each figure over the rounds.
    const auto medianOf = [](const std::vector<Result> &rounds) {
        Result m;
        const auto pick = [&rounds](auto field) {
            std::vector<double> v;
            for (const Result &r : rounds)
                v.push_back(double(r.*field));
            return BenchStats::median(v);
        };
        m.joinMs = pick(&Result::joinMs);
        m.totalMs = pick(&Result::totalMs);
        m.worstMs = pick(&Result::worstMs);
        m.over = int(pick(&Result::over));
        m.resets = int(pick(&Result::resets));
        m.sceneResets = int(pick(&Result::sceneResets));
        m.updates = int(pick(&Result::updates));
        return m;
    };
    const Result hidden = medianOf(hiddens);
    const Result shown = medianOf(showns);
    for (const auto &[name, r] : {std::pair<const char *, Result>{"registry and model", hidden}, {"shown table", shown}}) {
        std::printf("%-18s: %d joined with status %.1f ms, all muted %.1f ms, total %.1f ms (goal < 1000 ms), worst "
                    "event %.2f ms, events over %.0f ms: %d (goal <= 1), model resets %d, scene model resets %d "
                    "(goal 0), update signals %d\n",
                    name, kParticipants, r.joinMs, r.totalMs - r.joinMs, r.totalMs, r.worstMs, kFrameMs, r.over,
                    r.resets, r.sceneResets, r.updates);
    }
    std::printf("worst event / %.0f ms frame: %.2fx (registry and model %.2fx), events over it %d (goal <= 1), scene "
                "model resets %d (goal 0)\n",
                kFrameMs, shown.worstMs / kFrameMs, hidden.worstMs / kFrameMs, shown.over + hidden.over,
                shown.sceneResets + hidden.sceneResets);
    return 0;
}
