// Formats 10,000 chat lines (plain, with addresses, with emoticons) and switches the chat dock
// between a 5 MB Public Chat history and a short private one. Prints lines per second, the switch
// time, and, on the last line, the switch against putting the same lines, one paragraph each, into
// a bare QTextBrowser set up as the chat view is, with one setHtml, and scrolling it to the end
// (the floor any switch pays: a switch shows the conversation at its end, and scrolling there
// lays the whole text out). Medians of interleaved rounds.

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "../support/chatpanelhost.h"
#include "panels/chat/chatdockwidget.h"
#include "panels/chat/ichatdockhost.h"
#include "panels/chat/krtextbrowser.h"
#include "panels/chat/krtextedit.h"
#include "meeting/imeetingrosterhost.h"
#include "meeting/meetingroster.h"
#include "panels/participants/iparticipantdockhost.h"
#include "panels/participants/participantlistdockwidget.h"

namespace {
constexpr int kLines = 10000;
int kHistoryBytes = 5 * 1024 * 1024;
constexpr int kSwitches = 7;

// Runs what the last step left for the event loop (a text view lays out in steps from timers),
// so that it is not charged to the next timed step.
void settle(QApplication &app)
{
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 50)
        app.processEvents(QEventLoop::AllEvents, 10);
}

// The meeting's side, as a moderator sees it.
struct BenchHost : BenchSupport::ChatPanelHost
{
    BenchHost() : ChatPanelHost(true) {}
};

const char *const kTexts[] = {
    "Good morning everybody, can you all hear me?",
    "The slides are at https://example.org/deck?id=42&page=3 and the notes at http://example.org/n :-)",
    "I think (Y) but the numbers on slide 7 look off :-( <b>really</b> & \"quoted\"",
    "Lunch at 12? (pi) (C) or (B) ;-) see mailto:team@example.org",
};
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc > 1)
        kHistoryBytes = QByteArray(argv[1]).toInt(); // a smaller history for a quick look
    BenchHost host;
    MeetingRoster roster;
    ParticipantListDockWidget participants;
    QComboBox recipients;
    KrTextBrowser view;
    KrTextEdit input;
    QLabel label;
    QPushButton send, scroll;
    ChatDockWidget chat;
    roster.setHost(&host);
    participants.setRoster(&roster);
    participants.setMainWindow(&host);
    participants.SlotConnectedCall(true);
    chat.initialize(&host, &roster, &recipients, &view, &input, &label, &send, &scroll);
    QObject::connect(&participants, &ParticipantListDockWidget::SignalParticipantEnter, &chat,
                     &ChatDockWidget::SlotParticipantEnter);
    QObject::connect(&participants, &ParticipantListDockWidget::SignalInit, &chat, &ChatDockWidget::SlotInit);
    roster.localParticipantEnter(QStringLiteral("{00000000-0000-0000-0000-000000000099}"),
                                 QStringLiteral("{00000000-0000-0000-0000-000000000199}"), QStringLiteral("Me"));
    roster.participantEnter(QStringLiteral("{00000000-0000-0000-0000-000000000001}"),
                            QStringLiteral("{00000000-0000-0000-0000-000000000101}"), 1, QStringLiteral("Bob"));
    roster.applyParticipantStatus(QStringLiteral("{00000000-0000-0000-0000-000000000001}"),
                                  QStringLiteral("0110001000100110"));
    CParticipant *bob = nullptr;
    roster.findParticipantByName(QStringLiteral("Bob"), &bob);
    CParticipant *publicChat = nullptr;
    roster.findParticipantByCallGuid(MeetingRoster::PublicChatGuid, &publicChat);
    view.resize(400, 600);
    view.show();

    QElapsedTimer t;
    t.start();
    QString line;
    qint64 bytes = 0;
    for (int n = 0; n < kLines; ++n) {
        chat.formatChatLine(line, bob, QString::fromLatin1(kTexts[n % 4]), n % 4, false);
        bytes += line.size();
    }
    const double formatMs = t.nsecsElapsed() / 1e6;

    QString history;
    history.reserve(kHistoryBytes + 4096);
    for (int n = 0; history.size() < kHistoryBytes; ++n) {
        chat.formatChatLine(line, bob, QString::fromLatin1(kTexts[n % 4]), 0, false);
        history += line + QStringLiteral("<br />\r\n");
    }
    publicChat->privateChatHistory() = history;
    bob->privateChatHistory() = line + QStringLiteral("<br />\r\n");

    // The peer: the same lines put into a bare QTextBrowser at once, one paragraph each.
    // The history ends with a line end, which closes its last line rather than opening an empty
    // one: the peer gets no empty paragraph at the end (one line more to scroll than ours shows).
    QString paragraphs = history;
    if (paragraphs.endsWith(QStringLiteral("<br />\r\n")))
        paragraphs.chop(int(qstrlen("<br />\r\n")));
    paragraphs.replace(QStringLiteral("<br />\r\n"), QStringLiteral("</p><p style=\"margin:0\">"));
    paragraphs = QStringLiteral("<p style=\"margin:0\">") + paragraphs + QStringLiteral("</p>");
    // Set up as the chat view is: read-only, no edit history, wrapping anywhere when it must.
    QTextBrowser bare;
    bare.setUndoRedoEnabled(false);
    bare.setWordWrapMode(view.wordWrapMode());
    bare.setOpenLinks(false);
    bare.resize(400, 600);
    bare.show();
    // Ours and the peer take turns in every round, so that a busy spell of the machine falls on
    // both alike; the median round of each counts. Each timed step starts from a settled event loop.
    std::vector<double> switches, backs, bares;
    for (int i = 0; i < kSwitches; ++i) {
        settle(app);
        t.restart();
        chat.SlotChatToChanged(QStringLiteral("Public Chat"));
        app.processEvents();
        switches.push_back(t.nsecsElapsed() / 1e6);
        const QScrollBar *ours = view.verticalScrollBar();
        const int oursEnd = ours->maximum();
        const int oursValue = ours->value();
        const bool oursAtEnd = oursEnd > 0 && oursValue == oursEnd;
        settle(app);
        t.restart();
        chat.SlotChatToChanged(QStringLiteral("Bob"));
        app.processEvents();
        backs.push_back(t.nsecsElapsed() / 1e6);
        settle(app);
        t.restart();
        bare.setHtml(paragraphs);
        bare.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        app.processEvents();
        bares.push_back(t.nsecsElapsed() / 1e6);
        const QScrollBar *peer = bare.verticalScrollBar();
        if (!oursAtEnd || peer->maximum() != oursEnd || peer->value() != peer->maximum()) {
            std::printf("a view is not at its end: ours %d of %d, bare %d of %d\n", oursValue, oursEnd,
                        peer->value(), peer->maximum());
            return 1;
        }
        // Each timed step starts with the big text in neither view: both find the same memory.
        bare.clear();
    }

    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double switchMs = median(switches), backMs = median(backs), bareMs = median(bares);
    std::printf("%d lines formatted in %.1f ms: %.0f lines/s (%.1f MB of HTML)\n", kLines, formatMs,
                kLines / (formatMs / 1000.0), bytes * 2 / 1e6);
    std::printf("switch to Public Chat (%.1f MB history): %.1f ms; back to a short conversation: %.1f ms; bare "
                "QTextBrowser::setHtml of the same lines: %.1f ms\n",
                history.size() / 1e6, switchMs, backMs, bareMs);
    std::printf("conversation switch / bare setHtml: %.2fx\n", switchMs / bareMs);
    return 0;
}
