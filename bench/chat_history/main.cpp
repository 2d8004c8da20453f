// A guest's Public Chat of 100 lines from another participant, each line a message full of line
// breaks, as they arrive from the meeting (MeetingConversations::receive, the road of every line
// the data server hands on), at three sizes: 160, 640 and 2,560 breaks a line (1x, 4x and 16x the
// history; 2,560 is about what one chat packet carries). Timed: the user choosing Public Chat
// again from another conversation until the view is laid out at its end, the least processor
// time of the GUI thread over interleaved rounds (a loaded machine's waits leave it alone). Prints
// each size and, on its last line, the growth from 1x to 16x against linear:
// time(16x) / (16 * time(1x)); linear is 1, the goal at most 1.5.
//
//   bench_chat_history

#include <QtCore/QElapsedTimer>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "../support/chatpanelhost.h"
#include "app/core/kr.h"
#include "meeting/imeetingrosterhost.h"
#include "meeting/meetingconversations.h"
#include "meeting/meetingroster.h"
#include "panels/chat/chatdockwidget.h"
#include "panels/chat/ichatdockhost.h"
#include "panels/chat/krtextbrowser.h"
#include "panels/chat/krtextedit.h"
#include "panels/participants/iparticipantdockhost.h"
#include "panels/participants/participantlistdockwidget.h"

namespace {
constexpr int kLines = 100;
constexpr int kBaseBreaks = 160;
constexpr int kRounds = 5;

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The meeting's side, as a guest sees it.
struct BenchHost : BenchSupport::ChatPanelHost
{
    BenchHost() : ChatPanelHost(false) {}
};

// A guest's chat panel in a meeting with one host, Hal, whose lines come in public.
struct Panel
{
    BenchHost host;
    MeetingRoster roster;
    MeetingConversations conversations;
    ParticipantListDockWidget participants;
    QComboBox recipients;
    KrTextBrowser view;
    KrTextEdit input;
    QLabel label;
    QPushButton send, scroll;
    ChatDockWidget chat;

    explicit Panel(int breaks)
    {
        roster.setHost(&host);
        participants.setRoster(&roster);
        participants.setMainWindow(&host);
        participants.SlotConnectedCall(true);
        chat.initialize(&host, &roster, &recipients, &view, &input, &label, &send, &scroll);
        chat.setConversations(&conversations);
        QObject::connect(&participants, &ParticipantListDockWidget::SignalParticipantEnter, &chat,
                         &ChatDockWidget::SlotParticipantEnter, Qt::DirectConnection);
        QObject::connect(&participants, &ParticipantListDockWidget::SignalInit, &chat, &ChatDockWidget::SlotInit);
        roster.localParticipantEnter(QStringLiteral("{00000000-0000-0000-0000-000000000099}"),
                                     QStringLiteral("{00000000-0000-0000-0000-000000000199}"), QStringLiteral("Me"));
        roster.participantEnter(QStringLiteral("{00000000-0000-0000-0000-000000000001}"),
                                QStringLiteral("{00000000-0000-0000-0000-000000000101}"), TerminalData, QStringLiteral("Hal"));
        roster.applyParticipantStatus(QStringLiteral("{00000000-0000-0000-0000-000000000001}"),
                                      QStringLiteral("0110001000100110"));
        view.resize(400, 600);
        view.show();
        // Another conversation is open while the lines arrive.
        choose(QStringLiteral("Hal"));
        QString text;
        for (int b = 0; b < breaks; ++b)
            text += QStringLiteral("a\n");
        text += QStringLiteral("end");
        for (int n = 0; n < kLines; ++n)
            conversations.receive(QStringLiteral("{00000000-0000-0000-0000-000000000001}"), text, false);
    }
    void choose(const QString &name)
    {
        recipients.setCurrentIndex(recipients.findText(name));
        QApplication::processEvents();
    }
    qint64 historyBytes()
    {
        CParticipant *p = nullptr;
        roster.findParticipantByCallGuid(MeetingRoster::PublicChatGuid, &p);
        return p ? p->privateChatHistory().size() * 2 : 0;
    }
    // Public Chat chosen from Hal's conversation; the view laid out at its end.
    double showPublic()
    {
        choose(QStringLiteral("Hal"));
        const double before = threadCpuMs();
        choose(QStringLiteral("Public Chat"));
        view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QApplication::processEvents();
        return threadCpuMs() - before;
    }
};
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Kr::initSettings();
    const int scales[] = {1, 4, 16};
    std::unique_ptr<Panel> panels[3];
    for (int i = 0; i < 3; ++i)
        panels[i] = std::make_unique<Panel>(kBaseBreaks * scales[i]);
    double least[3] = {1e300, 1e300, 1e300};
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < 3; ++i) {
            least[i] = std::min(least[i], panels[i]->showPublic());
            // What the view shows: every line whole, each break a line of its own.
            const QString shown = panels[i]->view.document()->toRawText();
            if (shown.count(QStringLiteral("Hal: a")) != kLines || shown.count(QStringLiteral("end")) != kLines
                || shown.count(QChar::LineSeparator) != kLines * kBaseBreaks * scales[i]) {
                std::printf("Public Chat at %dx does not show the %d lines whole\n", scales[i], kLines);
                return 1;
            }
        }
    }
    for (int i = 0; i < 3; ++i)
        std::printf("%2dx: %d lines of %d breaks (%.1f MB of history): Public Chat shown in %.1f ms of processor time\n",
                    scales[i], kLines, kBaseBreaks * scales[i], panels[i]->historyBytes() / 1e6, least[i]);
    std::printf("growth 1x to 16x / linear: %.2f\n", least[2] / (16 * least[0]));
    return 0;
}
