// A guest's Public Chat filled by another participant, as the lines arrive from the meeting
// (MeetingConversations::receive, the road of every line the data server hands on).
//
// Part one, growth: 100 lines full of line breaks at three sizes, 160, 640 and 2,560 breaks a
// line (1x, 4x and 16x). Timed: the user choosing Public Chat again from another conversation
// until the view is laid out at its end, the least processor time of the GUI thread over
// interleaved rounds (a loaded machine's waits leave it alone). Prints time(16x) / (16 * time(1x));
// linear is 1.
//
// Part two, the worst lines: for each shape of line (breaks, emoticon codes, font and colour
// tags, noncharacters, one long word of three kinds, many short lines), the longest line one chat
// packet can carry (5,092 bytes of text), after one line holding the character the view uses to
// stand for a break while it parses. Timed: each of 100 such lines received while Public Chat is
// on view, the longest the GUI thread spends on one (the line taken, shown, laid out and
// painted), and Public Chat chosen again showing the 100 lines; each the least over three rounds
// of fresh panels. Goal: at most 100 ms a line and 2 s for the 100 lines, in processor time of
// the GUI thread. The last line is the worst shape's figure over its goal: at most 1 meets it.
//
//   bench_chat_history [shape]      (a shape's name runs part two for that shape alone)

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
#include "corvaview/engine/packetformat.h"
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
constexpr int kShapeRounds = 3;
constexpr double kBlockGoalMs = 100;
constexpr double kShowGoalMs = 2000;
// The most text one chat packet carries: the largest packet read, less its header and the chat
// tag and length in front of the text (a public line; a private one has 16 bytes fewer).
constexpr int kPacketText = KR::PacketFormat::MaxReadLength - KR::PacketFormat::HeaderSize - 6;
const QString kHal = QStringLiteral("{00000000-0000-0000-0000-000000000001}");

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

    Panel()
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
        roster.participantEnter(kHal, QStringLiteral("{00000000-0000-0000-0000-000000000101}"), TerminalData,
                                QStringLiteral("Hal"));
        roster.applyParticipantStatus(kHal, QStringLiteral("0110001000100110"));
        view.resize(400, 600);
        view.show();
    }
    // Lines of many breaks arrive while another conversation is open.
    explicit Panel(int breaks) : Panel()
    {
        choose(QStringLiteral("Hal"));
        QString text;
        for (int b = 0; b < breaks; ++b)
            text += QStringLiteral("a\n");
        text += QStringLiteral("end");
        for (int n = 0; n < kLines; ++n)
            conversations.receive(kHal, text, false);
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
    // A line received with Public Chat on view, until the view is laid out and painted.
    double receive(const QString &text)
    {
        const double before = threadCpuMs();
        conversations.receive(kHal, text, false);
        QApplication::processEvents();
        view.viewport()->repaint();
        return threadCpuMs() - before;
    }
    // Public Chat chosen from Hal's conversation; the view laid out at its end and painted.
    double showPublic()
    {
        choose(QStringLiteral("Hal"));
        const double before = threadCpuMs();
        choose(QStringLiteral("Public Chat"));
        view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QApplication::processEvents();
        view.viewport()->repaint();
        return threadCpuMs() - before;
    }
};

// Repeats a piece as often as its UTF-8 fits the packet's text after a head.
QString filled(const QString &head, const QString &piece)
{
    const int room = kPacketText - head.toUtf8().size();
    return head + piece.repeated(room / piece.toUtf8().size());
}

struct Shape
{
    const char *name;
    QString text;
};

QVector<Shape> shapes()
{
    return {
        {"breaks", filled(QStringLiteral("end"), QStringLiteral("\na"))},
        // Pictures of eleven kinds in turn: each differs from the one beside it.
        {"emoticons", filled(QString(), QStringLiteral(":):d:o:p;):(:s:|:$:@:["))},
        // A peer's markup is escaped: the densest is one '<' after another.
        {"tags", filled(QString(), QStringLiteral("<"))},
        {"noncharacters", filled(QString(), QString(QChar(0xFDEF)))},
        {"word", filled(QString(), QStringLiteral("a"))},
        // One letter under every mark the packet holds, and one word whose letters turn from
        // right-to-left to left-to-right at each: every letter a run of its own, for which the
        // text layout looks its font up again at each step across the word.
        {"marks", filled(QStringLiteral("a"), QString(QChar(0x0301)))},
        {"directions", filled(QString(), QString(QChar(0x0628)) + QStringLiteral("a"))},
        {"lines", filled(QString(), QStringLiteral("a") + QChar(QChar::ParagraphSeparator))},
    };
}

int growth()
{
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

// The shape's figure over its goal. Each line's time is the least over rounds of fresh panels, as
// the show's is, so that a loaded machine's moments leave the figures alone.
double worstLines(const Shape &shape)
{
    QVector<double> lines(kLines + 1, 1e300);
    double show = 1e300;
    int blocks = 0;
    for (int round = 0; round < kShapeRounds; ++round) {
        Panel panel;
        panel.choose(QStringLiteral("Public Chat"));
        // One line of the character that stands for a break while the view parses.
        lines[0] = std::min(lines[0], panel.receive(QStringLiteral("odd ") + QChar(0xFDEF) + QStringLiteral(" line")));
        for (int n = 1; n <= kLines; ++n)
            lines[n] = std::min(lines[n], panel.receive(shape.text));
        show = std::min(show, panel.showPublic());
        blocks = panel.view.document()->blockCount();
    }
    const double block = *std::max_element(lines.cbegin(), lines.cend());
    const double ratio = std::max(block / kBlockGoalMs, show / kShowGoalMs);
    std::printf("%-13s %5d bytes a line, %6d paragraphs: longest line %6.1f ms, Public Chat shown in %7.1f ms: %.2f of the goal\n",
                shape.name, int(shape.text.toUtf8().size()), blocks, block, show, ratio);
    std::fflush(stdout);
    return ratio;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Kr::initSettings();
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (only.isEmpty() && growth() != 0)
        return 1;
    double worst = 0;
    QString worstName;
    for (const Shape &shape : shapes()) {
        if (!only.isEmpty() && only != QLatin1String(shape.name))
            continue;
        const double ratio = worstLines(shape);
        if (ratio > worst) {
            worst = ratio;
            worstName = QString::fromLatin1(shape.name);
        }
    }
    std::printf("worst line shown / goal (at most 1): %.2f (%s)\n", worst, qPrintable(worstName));
    return 0;
}
