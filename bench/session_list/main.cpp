// Fills the session list with 5,000 meetings (the web service's list arriving) while the host
// wizard is open, and the same fill with the wizard closed, in turns in one run, each until the
// list is painted. Prints the best time of each and, on its last line, the ratio open/closed.

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

#include <cstdio>
#include <memory>

#include "app/core/kr.h"
#include "service/cplannedsession.h"
#include "benchsessionshost.h"
#include "sessions/isessionshost.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"
#include "sessions/wizardhostsession.h"
#include "sessions/wizardhostsessionpage1.h"

namespace {

constexpr int kMeetings = 5000;
constexpr int kRounds = 5;

CPlannedSessionVector meetings()
{
    CPlannedSessionVector list;
    list.reserve(kMeetings);
    for (int i = 0; i < kMeetings; ++i) {
        CPlannedSession s(QStringLiteral("Meeting %1 of the week").arg(i), true, true);
        s.p = QString::number(10000000 + i * 7);
        s.vtn = (i % 3) ? 0x02 : 0x04;
        s.vp = QStringLiteral("1234");
        list.append(s);
    }
    return list;
}

// Milliseconds from the list's arrival to a painted table; -1 when the fill went wrong.
double fill(BenchHost &host, const CPlannedSessionVector &list, bool wizardOpen)
{
    SessionListDockWidget dock(nullptr, &host);
    host.dock = &dock;
    auto *view = new SessionTableView(&dock);
    dock.setTableView(view);
    view->enableSorting(true);
    dock.resize(300, 600);
    dock.show();
    CAccountInfo validated;
    validated.validated = true;
    dock.SlotXpsAccountInfo(validated);
    std::unique_ptr<WizardHostSession> wizard;
    if (wizardOpen)
        wizard = std::make_unique<WizardHostSession>(&host, nullptr);
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    dock.SlotXpsGetSessions(true, list);
    QApplication::processEvents();
    view->viewport()->grab();
    const double ms = timer.nsecsElapsed() / 1e6;

    const bool ok = dock.sessionCount() == list.size()
        && (!wizard || wizard->page1()->comboSessions->count() == list.size() + 1);
    host.dock = nullptr;
    return ok ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Kr::initSettings();
    BenchHost host;
    host.account.voipEnabled = true;
    const CPlannedSessionVector list = meetings();
    double open = -1, closed = -1;
    for (int round = 0; round < kRounds; ++round) {
        const double c = fill(host, list, false);
        const double o = fill(host, list, true);
        if (c < 0 || o < 0) {
            std::printf("fill failed in round %d\n", round + 1);
            return 1;
        }
        closed = closed < 0 ? c : qMin(closed, c);
        open = open < 0 ? o : qMin(open, o);
        std::printf("round %d: wizard closed %.1f ms, wizard open %.1f ms\n", round + 1, c, o);
    }
    std::printf("%d meetings to a painted list, best of %d: wizard closed %.1f ms, wizard open %.1f ms\n", kMeetings,
                kRounds, closed, open);
    std::printf("ratio open/closed: %.2f (goal at most 1.5)\n", open / closed);
    return 0;
}
