// One whiteboard participant for the relay harness: a real whiteboard window, offscreen, bound to
// a small client that carries the window's seam over a loopback socket to the relay. The relay
// also drives the window with JSON commands and reads its state back.
//
// Usage: wb_peer <port> <call id>

#include "../eventtrail.h"
#include "../wbharnessframe.h"

#include "app/core/krwin.h"
#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/network/wbids.h"
#include "whiteboard/network/wbnetworking.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/iteminfo.h"
#include "whiteboard/scene/slidepicture.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/shapes/polygon.h"
#include "whiteboard/shapes/text.h"
#include "whiteboard/textedit/textedit.h"
#include "whiteboard/window/dialogs/pointeroptionsdialog.h"
#include "whiteboard/window/dialogs/sharingmenu.h"
#include "whiteboard/window/tools/documenttoolbar.h"
#include "whiteboard/tools/toolbarbutton.h"
#include "whiteboard/window/whiteboardwindow.h"
#include "whiteboard/window/workbookbar.h"
#include "whiteboard/workbook/workbook.h"
#include "whiteboard/workbook/workbookfile.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpSocket>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <sys/resource.h>

using namespace KR;

namespace {

using WbHarness::threadNs;

// The calling thread's page faults and its processor time in the kernel, from the start of a
// stretch of work: on a virtual machine a fresh page of memory costs far more than the work done
// in it, which these tell apart from the work itself.
class KernelShare
{
public:
    KernelShare() { getrusage(RUSAGE_THREAD, &m_start); }
    qint64 faults() const
    {
        rusage now{};
        getrusage(RUSAGE_THREAD, &now);
        return qint64(now.ru_minflt - m_start.ru_minflt) + qint64(now.ru_majflt - m_start.ru_majflt);
    }
    qint64 systemNs() const
    {
        rusage now{};
        getrusage(RUSAGE_THREAD, &now);
        const auto ns = [](const timeval &t) { return qint64(t.tv_sec) * 1000000000 + qint64(t.tv_usec) * 1000; };
        return ns(now.ru_stime) - ns(m_start.ru_stime);
    }

private:
    rusage m_start{};
};

// Questions are answered Yes (taking over a presentation); every other dialog is cancelled.
class YesSeam : public WbDialogSeam
{
public:
    int exec(QDialog *dialog) override
    {
        if (qobject_cast<QMessageBox *>(dialog))
            return QMessageBox::Yes;
        return QDialog::Rejected;
    }
};

} // namespace

// Times a slide until a user sees it whole: from start() (armed: the next packet received) until a
// view of the window has painted a slide of at least `count` shapes; the paint itself counts.
class ShownWatch : public QObject
{
public:
    void arm(int count, bool startNow)
    {
        m_count = count;
        m_started = false;
        m_ns = m_cpuNs = -1;
        qApp->installEventFilter(this);
        if (startNow)
            start();
    }
    void start()
    {
        if (m_count > 0 && !m_started) {
            m_clock.start();
            m_started = true;
            m_startCpuNs = threadNs();
        }
    }
    QJsonObject result() const
    {
        return {{QStringLiteral("ok"), true}, {QStringLiteral("done"), m_ns >= 0},
                {QStringLiteral("ms"), m_ns / 1e6}, {QStringLiteral("cpuMs"), m_cpuNs / 1e6}};
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !m_started || m_ns >= 0)
            return false;
        auto *view = qobject_cast<GraphicsView *>(receiver->parent());
        if (!view || view->viewport() != receiver || !view->scene() || shapes(view->scene()) < m_count)
            return false;
        // The paint is the last of the wait: handled here, and the clock read after it.
        qApp->removeEventFilter(this);
        QCoreApplication::sendEvent(receiver, event);
        m_ns = m_clock.nsecsElapsed();
        m_cpuNs = threadNs() - m_startCpuNs;
        return true;
    }

private:
    static int shapes(QGraphicsScene *scene)
    {
        int n = 0;
        for (QGraphicsItem *item : scene->items(Qt::SortOrder(-1)))
            n += !item->parentItem() && item->isVisible() && dynamic_cast<Item *>(item) != nullptr;
        return n;
    }
    int m_count = 0;
    bool m_started = false;
    QElapsedTimer m_clock;
    qint64 m_startCpuNs = 0, m_ns = -1, m_cpuNs = -1;
};

// The longest the window thread stays away from its event loop over a stretch of work done in
// parts: a zero timer ticks each turn, and the time between two ticks (wall and the thread's
// processor time) is one block; what ran in the longest (in processor time) is named. The work
// is complete once `done` answers true at a tick; blocks are watched on for afterNs more (what
// the work leaves queued). start() begins it; the stretch before the first tick counts. Work that
// waits between its own events (a user's strokes) is watched every lookMs instead: a tick at every
// turn would fill those waits with the watch's own work, and its processor time would read as the
// wall time.
class BlockWatch : public QObject
{
public:
    BlockWatch()
    {
        m_tick.setInterval(0);
        connect(&m_tick, &QTimer::timeout, this, [this] { tick(); });
    }
    void arm(std::function<bool()> done, qint64 afterNs, int lookMs = 0)
    {
        stop();
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(lookMs);
        m_started = false;
        m_done = std::move(done);
        m_afterNs = afterNs;
        m_armed = true;
        m_complete = m_completeCpu = -1;
        m_longest = m_longestCpu = 0;
        m_longestWhat = QStringLiteral("the first part");
    }
    void start()
    {
        if (!m_armed || m_started)
            return;
        m_started = true;
        m_clock.start();
        m_last = 0;
        m_lastCpu = m_startCpu = threadNs();
        qApp->installEventFilter(&m_trail);
        m_tick.start();
    }
    bool isOver() const { return m_armed && m_started && !m_tick.isActive(); }
    QJsonObject result() const
    {
        return {{QStringLiteral("ok"), true},
                {QStringLiteral("done"), isOver()},
                {QStringLiteral("ms"), m_longest / 1e6},
                {QStringLiteral("cpuMs"), m_longestCpu / 1e6},
                {QStringLiteral("cpuLongest"), m_longestWhat},
                {QStringLiteral("totalMs"), m_complete / 1e6},
                {QStringLiteral("totalCpuMs"), m_completeCpu / 1e6}};
    }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 nowCpu = threadNs();
        m_longest = qMax(m_longest, now - m_last);
        const QString what = m_trail.take(nowCpu);
        if (nowCpu - m_lastCpu > m_longestCpu) {
            m_longestCpu = nowCpu - m_lastCpu;
            m_longestWhat = what;
        }
        m_last = now;
        m_lastCpu = nowCpu;
        if (m_complete < 0 && m_done()) {
            m_complete = now;
            m_completeCpu = nowCpu - m_startCpu;
        }
        if (m_complete >= 0 && now - m_complete > m_afterNs)
            stop();
    }
    void stop()
    {
        if (m_tick.isActive())
            qApp->removeEventFilter(&m_trail);
        m_tick.stop();
    }

    std::function<bool()> m_done;
    qint64 m_afterNs = 0;
    bool m_armed = false;
    bool m_started = false;
    QTimer m_tick;
    WbHarness::EventTrail m_trail;
    QElapsedTimer m_clock;
    qint64 m_last = 0, m_lastCpu = 0, m_startCpu = 0;
    qint64 m_longest = 0, m_longestCpu = 0, m_complete = -1, m_completeCpu = -1;
    QString m_longestWhat;
};

// How long what a user did or received waits for the screen: each mark (a mouse event handed to
// the view, a stroke received) waits for the end of the watched viewport's next paint that begins
// after it. The waits, and how many paints there were.
class ScreenWait : public QObject
{
public:
    void watch(QWidget *viewport)
    {
        stop();
        m_waits.clear();
        m_marks.clear();
        m_paints = 0;
        m_viewport = viewport;
        m_clock.start();
        if (viewport)
            viewport->installEventFilter(this);
    }
    void stop()
    {
        if (m_viewport)
            m_viewport->removeEventFilter(this);
        m_viewport = nullptr;
    }
    bool isWatching() const { return m_viewport != nullptr; }
    qint64 now() const { return m_clock.nsecsElapsed(); }
    void mark(qint64 at) { m_marks.push_back(at); }
    // Median and worst wait (milliseconds), the waits and the paints; marks still waiting are left out.
    void addTo(QJsonObject *out, const QString &prefix) const
    {
        std::vector<qint64> waits = m_waits;
        std::sort(waits.begin(), waits.end());
        const size_t n = waits.size();
        const double median = n == 0 ? 0.0 : (n % 2 ? waits[n / 2] : (waits[n / 2 - 1] + waits[n / 2]) / 2) / 1e6;
        out->insert(prefix + QStringLiteral("MedianMs"), median);
        out->insert(prefix + QStringLiteral("WorstMs"), n == 0 ? 0.0 : waits.back() / 1e6);
        out->insert(prefix + QStringLiteral("Count"), int(n));
        out->insert(prefix + QStringLiteral("Waiting"), int(m_marks.size()));
        out->insert(prefix + QStringLiteral("Paints"), m_paints);
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || receiver != m_viewport || m_painting)
            return false;
        // What was marked before the paint began is on the screen once it ends.
        std::vector<qint64> marks = std::exchange(m_marks, {});
        m_painting = true;
        QCoreApplication::sendEvent(receiver, event);
        m_painting = false;
        const qint64 end = now();
        for (const qint64 at : marks)
            m_waits.push_back(end - at);
        ++m_paints;
        return true;
    }

private:
    QPointer<QWidget> m_viewport;
    QElapsedTimer m_clock;
    std::vector<qint64> m_marks, m_waits;
    int m_paints = 0;
    bool m_painting = false;
};

// The client the window binds to (WhiteBoardWindow::setClient), over the socket.
class PeerClient : public WhiteboardCallClient
{
    Q_OBJECT
public:
    PeerClient(QTcpSocket &socket, WhiteBoardWindow &window)
        : m_socket(socket)
        , m_window(window)
    {
        connect(&m_socket, &QTcpSocket::bytesWritten, this, [this] { pump(); });
        m_pingCheck.setInterval(5);
        connect(&m_pingCheck, &QTimer::timeout, this, [this] {
            if (busy())
                return;
            m_pingCheck.stop();
            for (const quint32 sequence : std::exchange(m_pings, {}))
                send(WbHarness::frame('R', sequence, QByteArrayLiteral("{\"ok\":true}")));
        });
    }
    bool busy() const { return m_window.isSendingSlide() || m_window.isApplyingPackets(); }

    void onFrame(char type, QDataStream &in)
    {
        if (type == 'P') {
            quint32 channel = 0;
            QString sender;
            QByteArray bytes;
            in >> channel >> sender >> bytes;
            onPacket(channel, sender, bytes);
        } else if (type == 'S') {
            bool connected = false, moderator = false, present = false, presenter = false;
            QString presenterCallId;
            in >> connected >> moderator >> present >> presenter >> presenterCallId;
            // As the client does: the presenter's call id first, so its packets are accepted.
            m_window.setWhiteboardPresenter(presenterCallId);
            emit SignalWhiteboardCallState(connected, moderator, present, presenter);
        } else if (type == 'C') {
            quint32 sequence = 0;
            QByteArray json;
            in >> sequence >> json;
            const QJsonObject command = QJsonDocument::fromJson(json).object();
            if (command.value(QStringLiteral("cmd")).toString() == QLatin1String("ping") && (busy() || !m_pings.isEmpty())) {
                m_pings.append(sequence);
                m_pingCheck.start();
                return;
            }
            const QJsonObject reply = run(command);
            send(WbHarness::frame('R', sequence, QJsonDocument(reply).toJson(QJsonDocument::Compact)));
        }
    }

    // A packet taken off the socket's buffer in place (see main).
    void onPacket(quint32 channel, const QString &sender, const QByteArray &bytes)
    {
        const qint64 received = m_receiveWait.now();
        Document *shared = m_receiveWait.isWatching() ? m_window.workbookBar()->viewerCurrentDocument() : nullptr;
        const int commandsBefore = shared ? shared->getUndoStack()->count() : 0;
        m_shown.start();
        m_applying.start();
        m_live.start();
        QElapsedTimer clock;
        clock.start();
        const qint64 cpu = threadNs();
        const KernelShare kernel;
        emit SignalWhiteboardPacketReceived(channel, bytes, sender);
        m_applyNs += clock.nsecsElapsed();
        m_applyCpuNs += threadNs() - cpu;
        m_applyFaults += kernel.faults();
        m_applySystemNs += kernel.systemNs();
        ++m_applied;
        ++m_packetsWatched;
        // A packet that brought a stroke waits for the paint that shows it.
        if (shared && m_window.workbookBar()->viewerCurrentDocument() == shared
            && shared->getUndoStack()->count() > commandsBefore)
            m_receiveWait.mark(received);
    }

    // Frames go to the socket in order, a slice at a time as it takes them: a packet of tens of
    // megabytes written at once is copied whole into the socket's own buffer, which the window's
    // send would be timed doing (a transport takes it off the window thread).
    void send(const QByteArray &bytes)
    {
        if (bytes.isEmpty())
            return;
        m_out.push_back(bytes);
        pump();
    }
    void pump()
    {
        constexpr qint64 Slice = 256 * 1024;
        while (!m_out.empty() && m_socket.bytesToWrite() == 0) {
            const QByteArray &front = m_out.front();
            const qint64 n = qMin<qint64>(front.size() - m_outOffset, Slice);
            const qint64 written = m_socket.write(front.constData() + m_outOffset, n);
            if (written < 0) {
                m_out.clear();
                m_outOffset = 0;
                return;
            }
            m_outOffset += written;
            if (m_outOffset >= front.size()) {
                m_out.pop_front();
                m_outOffset = 0;
            }
        }
    }

public slots:
    void SlotWhiteboardPacketSend(const QByteArray &bytes, bool hello) override
    {
        QByteArray head = WbHarness::frame('P', hello);
        const int fieldAt = head.size();
        head.resize(fieldAt + 4);
        qToBigEndian(quint32(bytes.size()), head.data() + fieldAt);
        qToBigEndian(quint32(head.size() - 4 + bytes.size()), head.data());
        send(head);
        send(bytes);
    }
    void SlotWhiteboardRequestPresenter(bool request) override { send(WbHarness::frame('Q', request)); }
    void SlotWhiteboardForceGrantPresenter() override { send(WbHarness::frame('F')); }
    void SlotGrantWbPresenter(const QString &callGuid) { send(WbHarness::frame('G', callGuid)); }


private:
    QJsonObject run(const QJsonObject &command);
    QJsonObject state() const;
    bool drawRectangle(const QJsonObject &command);
    bool typeLiveText(const QString &html);
    bool shareCopy(const QString &target, int mode);
    bool drawPolygon(const QJsonArray &points);
    bool pressKey(int key, Qt::KeyboardModifiers modifiers);
    bool startLiveDrawing(const QJsonObject &command);
    // Picks the brush on the drawing tools; false without them.
    bool pickBrush();
    void nextLiveEvent();
    // The slide this window shows: the presenter's own current slide, a viewer's shared one.
    GraphicsView *shownView() const;
    // Whether the shown slide's picture has parts waiting to be made; whether it holds all of the
    // view (a small area changed is painted at once, and left out of it).
    bool isPictureMaking() const;
    bool isPictureWhole() const;
    QJsonArray pointerTable() const;

    QTcpSocket &m_socket;
    WhiteBoardWindow &m_window;
    QPointer<Text> m_typed;
    ShownWatch m_shown;
    // From the next packet received until every packet received is applied (watchApply).
    BlockWatch m_applying;
    // A resend timed until the slide is out whole.
    BlockWatch m_sending;
    // Strokes drawn live with the mouse (drawLive), from the first press until all are sent and
    // the picture has nothing left to make.
    BlockWatch m_drawing;
    QTimer m_drawPace;
    std::unique_ptr<DocumentToolBar> m_tools;
    struct MouseStep
    {
        QEvent::Type type;
        QPointF at;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
    };
    std::vector<MouseStep> m_drawEvents;
    int m_drawNext = 0;
    // A viewer's side of it (watchLive): from the next packet until the strokes are on the shared
    // slide and its picture has nothing left to make.
    BlockWatch m_live;
    // From each mouse event of drawLive, and each stroke watchLive receives, until it is on the screen.
    ScreenWait m_inputWait;
    ScreenWait m_receiveWait;
    // Pings answered once what was sent or received is through (a slide sent or applied in parts);
    // checked on a timer, never in an event loop of the socket's handler, which would leave the
    // socket's further frames unannounced.
    QList<quint32> m_pings;
    QTimer m_pingCheck;
    std::deque<QByteArray> m_out;
    qint64 m_outOffset = 0;
    // Time spent applying received packets, and their number, since the last "stats".
    qint64 m_applyNs = 0;
    qint64 m_applyCpuNs = 0;
    qint64 m_applyFaults = 0;
    qint64 m_applySystemNs = 0;
    int m_applied = 0;
    // Packets received since watchApply, and how many it waits for.
    int m_packetsWatched = 0;
    int m_packetsAwaited = 0;
};

QJsonObject PeerClient::run(const QJsonObject &command)
{
    const QString what = command.value(QStringLiteral("cmd")).toString();
    bool ok = true;
    if (what == QLatin1String("ping")) {
    } else if (what == QLatin1String("state")) {
        return state();
    } else if (what == QLatin1String("share")) {
        // The start-sharing button: start, pause or resume by the call state.
        m_window.pausePresentation();
    } else if (what == QLatin1String("stop")) {
        m_window.stopPresentation();
    } else if (what == QLatin1String("rect")) {
        ok = drawRectangle(command);
    } else if (what == QLatin1String("newSlide")) {
        m_window.newDocument();
    } else if (what == QLatin1String("select")) {
        Workbook *book = m_window.workbookBar()->currentWorkbook();
        if ((ok = book != nullptr))
            m_window.workbookBar()->selectSlide(command.value(QStringLiteral("index")).toInt());
    } else if (what == QLatin1String("liveText")) {
        ok = typeLiveText(command.value(QStringLiteral("html")).toString());
    } else if (what == QLatin1String("guestCopy")) {
        ok = shareCopy(command.value(QStringLiteral("target")).toString(), command.value(QStringLiteral("mode")).toInt());
    } else if (what == QLatin1String("resend")) {
        // The current slide whole again, as a new participant gets it; timed.
        m_window.workbookBar()->clearSentMarks();
        if (Workbook *book = m_window.workbookBar()->currentWorkbook())
            book->setInfoSent(false);
        QElapsedTimer clock;
        clock.start();
        const qint64 cpu = threadNs();
        const KernelShare kernel;
        if (command.value(QStringLiteral("watch")).toBool()) {
            // Timed until the slide has gone out whole (it goes in parts): the longest block
            // meanwhile and in the half second after, and the time to the end; "sent" tells.
            m_sending.arm([this] { return !m_window.isSendingSlide(); }, 500 * 1000 * 1000);
            m_sending.start();
            m_window.resendCurrentSlide(false);
            return {{QStringLiteral("ok"), true}};
        }
        m_window.resendCurrentSlide(false);
        const double ms = clock.nsecsElapsed() / 1e6;
        // What the presenter does while the slide goes (before its first part): "polygon" drawn,
        // and "point" pointed at in pointing mode; "sending" says the slide still goes.
        const QJsonArray polygon = command.value(QStringLiteral("polygon")).toArray();
        if (!polygon.isEmpty())
            drawPolygon(polygon);
        const QJsonArray point = command.value(QStringLiteral("point")).toArray();
        if (point.size() == 2 && m_window.currentDocument())
            m_window.currentDocument()->updatePointer(QPointF(point.at(0).toDouble(), point.at(1).toDouble()));
        return {{QStringLiteral("ok"), true},
                {QStringLiteral("sending"), m_window.isSendingSlide()},
                {QStringLiteral("ms"), ms},
                {QStringLiteral("cpuMs"), (threadNs() - cpu) / 1e6},
                {QStringLiteral("faults"), kernel.faults()},
                {QStringLiteral("systemMs"), kernel.systemNs() / 1e6}};
    } else if (what == QLatin1String("duplicate")) {
        // The current slide copied, timed to its end: "ms" is the longest the window stayed away
        // from its event loop meanwhile (the call itself counts as one such stretch) and in the
        // half second after, where what the copy leaves queued (its picture) runs; "cpuMs" the
        // longest such stretch in the thread's own processor time (what a loaded machine's waits
        // for a processor leave out); "totalMs" the time until the copy was complete, "totalCpuMs"
        // the same in processor time. With "drop" the copy is closed again afterwards, so that
        // rounds of copies leave the workbook as it was; "sourceIndex" and "copyIndex" tell where
        // the two slides are.
        constexpr qint64 afterNs = 500 * 1000 * 1000;
        Workbook *book = m_window.workbookBar()->currentWorkbook();
        if (!book)
            return {{QStringLiteral("ok"), false}};
        Document *source = m_window.currentDocument();
        QSet<int> before;
        for (int i = 0; GraphicsScene *scene = book->sceneAt(i); ++i)
            before.insert(scene->sceneId());
        QElapsedTimer clock;
        clock.start();
        qint64 lastCpu = threadNs();
        const qint64 startCpu = lastCpu;
        m_window.duplicateCurrentSlide();
        qint64 last = clock.nsecsElapsed();
        qint64 longest = last;
        lastCpu = threadNs();
        qint64 longestCpu = lastCpu - startCpu;
        qint64 complete = m_window.isCopyingSlides() ? -1 : last;
        qint64 completeCpu = m_window.isCopyingSlides() ? -1 : lastCpu - startCpu;
        // What ran in the longest stretch in processor time.
        WbHarness::EventTrail trail;
        QString longestWhat = QStringLiteral("the copy's first part");
        qApp->installEventFilter(&trail);
        QEventLoop loop;
        QTimer tick;
        tick.setInterval(0);
        connect(&tick, &QTimer::timeout, &loop, [&] {
            const qint64 now = clock.nsecsElapsed();
            const qint64 nowCpu = threadNs();
            longest = qMax(longest, now - last);
            const QString what = trail.take(nowCpu);
            if (nowCpu - lastCpu > longestCpu) {
                longestCpu = nowCpu - lastCpu;
                longestWhat = what;
            }
            last = now;
            lastCpu = nowCpu;
            if (complete < 0 && !m_window.isCopyingSlides()) {
                complete = now;
                completeCpu = nowCpu - startCpu;
            }
            if (complete >= 0 && now - complete > afterNs)
                loop.quit();
        });
        tick.start();
        loop.exec();
        qApp->removeEventFilter(&trail);
        int copyIndex = -1;
        for (int i = 0; GraphicsScene *scene = book->sceneAt(i); ++i)
            if (!before.contains(scene->sceneId()))
                copyIndex = i;
        const int sourceIndex = source && source->firstView() ? book->indexOf(source->firstView()) : -1;
        if (command.value(QStringLiteral("drop")).toBool() && copyIndex >= 0) {
            book->removeSlide(book->sceneAt(copyIndex)->sceneId());
            copyIndex = -1;
        }
        return {{QStringLiteral("ok"), true},
                {QStringLiteral("sourceIndex"), sourceIndex},
                {QStringLiteral("copyIndex"), copyIndex},
                {QStringLiteral("ms"), longest / 1e6},
                {QStringLiteral("cpuMs"), longestCpu / 1e6},
                {QStringLiteral("cpuLongest"), longestWhat},
                {QStringLiteral("totalMs"), complete / 1e6},
                {QStringLiteral("totalCpuMs"), completeCpu / 1e6}};
    } else if (what == QLatin1String("polygon")) {
        ok = drawPolygon(command.value(QStringLiteral("points")).toArray());
    } else if (what == QLatin1String("selectAll")) {
        m_window.selectAll();
    } else if (what == QLatin1String("key")) {
        ok = pressKey(command.value(QStringLiteral("key")).toInt(),
                      Qt::KeyboardModifiers(command.value(QStringLiteral("modifiers")).toInt()));
    } else if (what == QLatin1String("mirror")) {
        m_window.mirrorShapeHorizontally();
    } else if (what == QLatin1String("undo")) {
        m_window.undo();
    } else if (what == QLatin1String("pointer")) {
        // The tool bar's pointer button.
        m_window.pointerTriggered(command.value(QStringLiteral("on")).toBool(), false);
    } else if (what == QLatin1String("point")) {
        // The mouse over the slide in pointing mode (the slide paces what it sends).
        Document *slide = m_window.currentDocument();
        if ((ok = slide != nullptr))
            slide->updatePointer(QPointF(command.value(QStringLiteral("x")).toDouble(),
                                         command.value(QStringLiteral("y")).toDouble()));
    } else if (what == QLatin1String("allowGuests")) {
        m_window.setGuestPointersAllowed(command.value(QStringLiteral("on")).toBool());
    } else if (what == QLatin1String("askPointerSettings")) {
        m_window.requestPointerSettings();
    } else if (what == QLatin1String("pointerDialog")) {
        // A click on a button of the pointer options dialog, by its object name.
        PointerDialog *dialog = m_window.pointerDialog();
        auto *button = dialog ? dialog->findChild<QAbstractButton *>(command.value(QStringLiteral("button")).toString())
                              : nullptr;
        if ((ok = button != nullptr))
            button->click();
    } else if (what == QLatin1String("send")) {
        // Bytes of the test's own making, sent as this participant sends its packets.
        SlotWhiteboardPacketSend(QByteArray::fromHex(command.value(QStringLiteral("hex")).toString().toLatin1()), false);
    } else if (what == QLatin1String("stats")) {
        const QJsonObject stats{{QStringLiteral("ok"), true},
                                {QStringLiteral("applyMs"), m_applyNs / 1e6},
                                {QStringLiteral("applyCpuMs"), m_applyCpuNs / 1e6},
                                {QStringLiteral("applyFaults"), m_applyFaults},
                                {QStringLiteral("applySystemMs"), m_applySystemNs / 1e6},
                                {QStringLiteral("packets"), m_applied}};
        m_applyNs = 0;
        m_applyCpuNs = 0;
        m_applyFaults = 0;
        m_applySystemNs = 0;
        m_applied = 0;
        return stats;
    } else if (what == QLatin1String("show")) {
        m_window.resize(1280, 900);
        m_window.show();
    } else if (what == QLatin1String("hide")) {
        m_window.hide();
    } else if (what == QLatin1String("watchShown")) {
        // From the next packet received until a slide of "count" shapes is painted; "shown" tells.
        m_shown.arm(command.value(QStringLiteral("count")).toInt(), false);
    } else if (what == QLatin1String("shown")) {
        return m_shown.result();
    } else if (what == QLatin1String("watchApply")) {
        // From the next packet received until "packets" were received and all is applied, and
        // half a second more; "applied" tells (BlockWatch's figures).
        m_packetsWatched = 0;
        m_packetsAwaited = command.value(QStringLiteral("packets")).toInt();
        m_applying.arm([this] { return m_packetsWatched >= m_packetsAwaited && !m_window.isApplyingPackets(); },
                       500 * 1000 * 1000);
    } else if (what == QLatin1String("applied")) {
        return m_applying.result();
    } else if (what == QLatin1String("drawLive")) {
        ok = startLiveDrawing(command);
        if (!ok) {
            const GraphicsView *view = shownView();
            return {{QStringLiteral("ok"), false},
                    {QStringLiteral("view"), view != nullptr},
                    {QStringLiteral("visible"), view && view->isVisible()},
                    {QStringLiteral("tools"), m_window.paintToolBar() != nullptr}};
        }
    } else if (what == QLatin1String("pickBrush")) {
        // The brush picked ahead of drawLive: the window lays itself out anew for a tool.
        ok = pickBrush();
    } else if (what == QLatin1String("drawn")) {
        // With the waits of its mouse events for the screen ("input…").
        QJsonObject result = m_drawing.result();
        m_inputWait.addTo(&result, QStringLiteral("input"));
        return result;
    } else if (what == QLatin1String("watchLive")) {
        // From the next packet received until "strokes" more commands are on the shared slide, all
        // is applied and its picture has nothing left to make, and half a second more; "live" tells.
        Document *shared = m_window.workbookBar()->viewerCurrentDocument();
        if (!(ok = shared != nullptr))
            return {{QStringLiteral("ok"), false}};
        const int target = shared->getUndoStack()->count() + command.value(QStringLiteral("strokes")).toInt();
        m_receiveWait.watch(shared->firstView() ? shared->firstView()->viewport() : nullptr);
        m_live.arm(
            [this, target] {
                Document *slide = m_window.workbookBar()->viewerCurrentDocument();
                return slide && slide->getUndoStack()->count() >= target && !m_window.isApplyingPackets()
                       && !isPictureMaking();
            },
            500 * 1000 * 1000, 1);
    } else if (what == QLatin1String("live")) {
        // With the waits of the strokes received for the screen ("receive…").
        QJsonObject result = m_live.result();
        m_receiveWait.addTo(&result, QStringLiteral("receive"));
        return result;
    } else if (what == QLatin1String("picture")) {
        // Whether the shown slide's picture holds all of the view, nothing left to make.
        return {{QStringLiteral("ok"), true}, {QStringLiteral("whole"), isPictureWhole()}};
    } else if (what == QLatin1String("sent")) {
        return m_sending.result();
    } else if (what == QLatin1String("pace")) {
        // The parts a slide is sent and packets are applied in, in the window thread's processor
        // time, and the most bytes a packet sent holds.
        m_window.setSlideSendPartNs(qint64(command.value(QStringLiteral("sendNs")).toDouble(8e6)));
        m_window.setPacketPartNs(qint64(command.value(QStringLiteral("applyNs")).toDouble(8e6)));
        m_window.setPacketBytes(qint64(
            command.value(QStringLiteral("packetBytes")).toDouble(double(WbNetworking::DefaultPacketBytes))));
    } else if (what == QLatin1String("busy")) {
        return {{QStringLiteral("ok"), true},
                {QStringLiteral("sending"), m_window.isSendingSlide()},
                {QStringLiteral("applying"), m_window.isApplyingPackets()}};
    } else if (what == QLatin1String("save")) {
        Workbook *book = m_window.workbookBar()->currentWorkbook();
        QString error;
        ok = book && WorkbookFile::save(&m_window, book, command.value(QStringLiteral("path")).toString(), false,
                                        QStringLiteral("relay harness"), &error);
    } else if (what == QLatin1String("open")) {
        // The workbook file opened, timed as "watchShown" until a slide of "count" shapes is painted.
        m_shown.arm(command.value(QStringLiteral("count")).toInt(), true);
        m_window.openDocumentFile(command.value(QStringLiteral("path")).toString());
    } else if (what == QLatin1String("quit")) {
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    } else {
        ok = false;
    }
    return {{QStringLiteral("ok"), ok}};
}

bool PeerClient::drawRectangle(const QJsonObject &c)
{
    Document *slide = m_window.currentDocument();
    if (!slide)
        return false;
    const int count = qBound(1, c.value(QStringLiteral("count")).toInt(1), 200000);
    const QRectF r(c.value(QStringLiteral("x")).toDouble(), c.value(QStringLiteral("y")).toDouble(),
                   c.value(QStringLiteral("w")).toDouble(40), c.value(QStringLiteral("h")).toDouble(30));
    for (int i = 0; i < count; ++i) {
        auto *shape = new Polygon(-1, Item::FilledStyle, slide, QPolygonF(r.translated(i % 50, i / 50 % 50)));
        // Stacked as the window's tools stack what they draw: each shape over the last.
        shape->setZValue(slide->nextZValue());
        slide->setNextZValue(slide->nextZValue() + 0.1);
        pushCommand(std::make_unique<AddShapeCommand>(slide, shape, true, -1));
    }
    // As drawing leaves a slide: Qt's area index takes in what was drawn a few seconds after it
    // came, while the user draws on; drawn all at once here, it is taken in at once.
    slide->indexAddedItems();
    return true;
}

GraphicsView *PeerClient::shownView() const
{
    Document *slide = m_window.workbookBar()->viewerCurrentDocument();
    if (!slide)
        slide = m_window.currentDocument();
    return slide ? slide->firstView() : nullptr;
}

bool PeerClient::isPictureMaking() const
{
    const GraphicsView *view = shownView();
    const SlidePicture *picture = view && view->isVisible() ? view->picture() : nullptr;
    return picture && picture->isMaking();
}

bool PeerClient::isPictureWhole() const
{
    const GraphicsView *view = shownView();
    if (!view || !view->isVisible())
        return true;
    const SlidePicture *picture = view->picture();
    return !picture || (!picture->isMaking() && (QRegion(view->viewport()->rect()) - picture->done()).isEmpty());
}

// Strokes drawn with the brush as a user draws them on the shown view: the brush picked on the
// tool bar, then for each stroke a press, "points" moves and a release on the view's viewport,
// one event every "paceMs" (0: as fast as the event loop turns). Each stroke is a zigzag of its own
// in the middle of the slide. Timed as a BlockWatch from the first press until the last is
// released, the window sends nothing more and its picture has nothing left to make; "drawn" tells.
bool PeerClient::pickBrush()
{
    // The drawing tools, taken out of the window as the client's scene shows them.
    if (!m_tools && !m_window.paintToolBar())
        m_tools.reset(m_window.takePaintToolBar());
    DocumentToolBar *tools = m_window.paintToolBar();
    if (!tools || !tools->button(Item::BrushItem))
        return false;
    // The slide's own tool: picking one again relays out the window and repaints the whole slide.
    const Document *slide = m_window.currentDocument();
    if (!slide || slide->tool() != Item::BrushItem)
        tools->button(Item::BrushItem)->click();
    return true;
}

bool PeerClient::startLiveDrawing(const QJsonObject &command)
{
    GraphicsView *view = shownView();
    if (!view || !view->isVisible() || !pickBrush())
        return false;
    const int strokes = qBound(1, command.value(QStringLiteral("strokes")).toInt(10), 1000);
    const int points = qBound(1, command.value(QStringLiteral("points")).toInt(20), 1000);
    const QRectF slide = view->sceneRect();
    m_drawEvents.clear();
    for (int s = 0; s < strokes; ++s) {
        const QPointF start(slide.left() + slide.width() * (0.2 + 0.06 * (s % 10)),
                            slide.top() + slide.height() * (0.2 + 0.06 * (s / 10 % 10)));
        const auto at = [&](int i) {
            return QPointF(view->mapFromScene(start + QPointF(i * 2.0, (i % 4) * 3.0)));
        };
        m_drawEvents.push_back({QEvent::MouseButtonPress, at(0), Qt::LeftButton, Qt::LeftButton});
        for (int i = 1; i <= points; ++i)
            m_drawEvents.push_back({QEvent::MouseMove, at(i), Qt::NoButton, Qt::LeftButton});
        m_drawEvents.push_back({QEvent::MouseButtonRelease, at(points), Qt::LeftButton, Qt::NoButton});
    }
    m_drawNext = 0;
    m_drawPace.disconnect();
    m_drawPace.setTimerType(Qt::PreciseTimer);
    m_drawPace.setInterval(qBound(0, command.value(QStringLiteral("paceMs")).toInt(4), 100));
    connect(&m_drawPace, &QTimer::timeout, this, [this] { nextLiveEvent(); });
    m_drawing.arm([this] { return m_drawNext >= int(m_drawEvents.size()) && !m_window.isSendingSlide() && !isPictureMaking(); },
                  500 * 1000 * 1000, 1);
    m_drawing.start();
    m_inputWait.watch(view->viewport());
    m_drawPace.start();
    return true;
}

void PeerClient::nextLiveEvent()
{
    GraphicsView *view = shownView();
    if (m_drawNext >= int(m_drawEvents.size()) || !view) {
        m_drawPace.stop();
        m_drawNext = int(m_drawEvents.size());
        return;
    }
    const MouseStep &step = m_drawEvents.at(size_t(m_drawNext++));
    // Where on the screen too, as the window system tells it: Qt looks for items under the mouse
    // there.
    QMouseEvent event(step.type, step.at, QPointF(view->viewport()->mapToGlobal(step.at.toPoint())), step.button,
                      step.buttons, Qt::NoModifier);
    m_inputWait.mark(m_inputWait.now());
    QCoreApplication::sendEvent(view->viewport(), &event);
    if (m_drawNext >= int(m_drawEvents.size()))
        m_drawPace.stop();
}

bool PeerClient::drawPolygon(const QJsonArray &points)
{
    Document *slide = m_window.currentDocument();
    QPolygonF polygon;
    for (int i = 0; i + 1 < points.size(); i += 2)
        polygon << QPointF(points.at(i).toDouble(), points.at(i + 1).toDouble());
    if (!slide || polygon.size() < 3)
        return false;
    auto *shape = new Polygon(-1, Item::FilledStyle, slide, polygon);
    pushCommand(std::make_unique<AddShapeCommand>(slide, shape, true, -1));
    return true;
}

bool PeerClient::pressKey(int key, Qt::KeyboardModifiers modifiers)
{
    Document *slide = m_window.currentDocument();
    if (!slide)
        return false;
    const QString text = key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde ? QString(QChar(key)) : QString();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(slide, &press);
    QCoreApplication::sendEvent(slide, &release);
    return true;
}

bool PeerClient::typeLiveText(const QString &html)
{
    Document *slide = m_window.currentDocument();
    if (!slide)
        return false;
    if (!m_typed) {
        m_typed = slide->createTextItem(QString(), 1.0);
        m_typed->setPos(QPointF(120, 80));
        slide->addItem(m_typed);
        slide->openTextEditor(m_typed, true);
    }
    if (TextEdit *editor = slide->textEditor())
        editor->startEditing(html, false, QFont(QStringLiteral("Liberation Sans"), 12), Qt::AlignLeft);
    slide->scheduleLiveText();
    return slide->isTextEditorOpen();
}

bool PeerClient::shareCopy(const QString &target, int mode)
{
    m_window.SlotAddParticipantToSharingList(target, QStringLiteral("Guest"), false);
    SharingMenu *menu = m_window.sharingMenu();
    if (!menu || !menu->modeButton(mode))
        return false;
    for (int i = 0; i < menu->list()->count(); ++i)
        menu->list()->item(i)->setSelected(menu->list()->item(i)->data(Qt::UserRole).toString().compare(
                                                 target, Qt::CaseInsensitive)
                                             == 0);
    menu->modeButton(mode)->click();
    m_window.SlotShareMenuAccepted();
    return true;
}

QJsonArray PeerClient::pointerTable() const
{
    QJsonArray out;
    const QMap<QString, ItemInfo> table = m_window.pointers();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        out.append(QJsonObject{{QStringLiteral("key"), it.key()},
                               {QStringLiteral("number"), it.value().pointerId()},
                               {QStringLiteral("presenter"), it.value().isPresenter()},
                               {QStringLiteral("name"), it.value().name()},
                               {QStringLiteral("x"), it.value().position().x()},
                               {QStringLiteral("y"), it.value().position().y()}});
    }
    return out;
}

// A slide's shapes by id: colours and, for polygons, their corners on the slide.
static QJsonArray shapeDetails(GraphicsScene *scene)
{
    QMap<int, QJsonObject> byId;
    for (QGraphicsItem *graphic : scene->items()) {
        auto *item = dynamic_cast<Item *>(graphic);
        if (graphic->parentItem() || !item)
            continue;
        QJsonArray corners;
        if (auto *polygon = dynamic_cast<Polygon *>(item)) {
            for (const QPointF &p : graphic->mapToScene(polygon->polygon()))
                corners << qRound(p.x()) << qRound(p.y());
        }
        byId.insert(item->id(), QJsonObject{{QStringLiteral("id"), item->id()},
                                            {QStringLiteral("pen"), item->pen().color().name(QColor::HexArgb)},
                                            {QStringLiteral("brush"), item->brush().color().name(QColor::HexArgb)},
                                            {QStringLiteral("points"), corners}});
    }
    QJsonArray out;
    for (const QJsonObject &shape : byId)
        out.append(shape);
    return out;
}

QJsonObject PeerClient::state() const
{
    QJsonArray books;
    WorkbookBar *bar = m_window.workbookBar();
    for (int id : bar->workbookIds()) {
        Workbook *book = bar->workbook(id);
        if (!book)
            continue;
        QJsonArray slides;
        for (int i = 0; GraphicsScene *scene = book->sceneAt(i); ++i) {
            int shapes = 0;
            for (QGraphicsItem *item : scene->items())
                shapes += !item->parentItem() && dynamic_cast<Item *>(item) != nullptr;
            slides.append(QJsonObject{{QStringLiteral("id"), scene->sceneId()},
                                      {QStringLiteral("tab"), book->slideTabText(i)},
                                      {QStringLiteral("shapes"), shapes},
                                      {QStringLiteral("items"), shapeDetails(scene)},
                                      {QStringLiteral("undo"), scene->getUndoStack()->count()}});
        }
        books.append(QJsonObject{{QStringLiteral("id"), id},
                                 {QStringLiteral("name"), book->name()},
                                 {QStringLiteral("viewer"), WbIds::isViewerWorkbookId(id)},
                                 {QStringLiteral("slides"), slides}});
    }
    Document *current = m_window.currentDocument();
    Document *shared = bar->viewerCurrentDocument();
    return {{QStringLiteral("ok"), true},
            {QStringLiteral("connected"), m_window.isConnected()},
            {QStringLiteral("presenter"), m_window.isPresenter()},
            {QStringLiteral("paused"), m_window.isPresentationPaused()},
            {QStringLiteral("currentWorkbook"), current ? current->workbookId() : -1},
            {QStringLiteral("currentSlide"), current ? current->sceneId() : -1},
            {QStringLiteral("sharedSlide"), shared ? shared->sceneId() : -1},
            {QStringLiteral("liveText"), m_window.liveTextPlain()},
            {QStringLiteral("pointerOn"), m_window.isPointerOn()},
            {QStringLiteral("guestPointers"), m_window.isPointerVisible()},
            {QStringLiteral("pointersLocked"), m_window.pointersLocked()},
            {QStringLiteral("pointerNames"), m_window.showPointerNames()},
            {QStringLiteral("pointerDialogTitle"),
             m_window.pointerDialog() ? m_window.pointerDialog()->windowTitle() : QString()},
            {QStringLiteral("pointers"), pointerTable()},
            {QStringLiteral("workbooks"), books}};
}

namespace {

// A packet frame of megabytes at the front of buffer, whole, goes to the window from where it
// lies: read from the frame into a packet of its own, it would be copied twice into fresh memory,
// which the window's apply would be timed doing (a transport hands the packet on as it has it).
// The buffer is kept in handedOn meanwhile; what follows the frame stays in buffer. True when the
// buffer held nothing else whole.
bool takeLargePacket(QByteArray &buffer, std::vector<QByteArray> &handedOn, PeerClient &client)
{
    constexpr quint32 Large = 1024 * 1024;
    if (buffer.size() < 5)
        return false;
    const quint32 length = qFromBigEndian<quint32>(buffer.constData());
    if (length < Large || length > WbHarness::MaxFrame || quint32(buffer.size() - 4) < length || buffer.at(4) != 'P')
        return false;
    // The fields as QDataStream writes them: the channel, the sender (UTF-16, its length in bytes,
    // all ones for none), the packet (its length).
    const qint64 end = 4 + qint64(length);
    qint64 at = 5;
    const auto u32 = [&buffer, &at, end](quint32 *value) {
        if (end - at < 4)
            return false;
        *value = qFromBigEndian<quint32>(buffer.constData() + at);
        at += 4;
        return true;
    };
    quint32 channel = 0, senderBytes = 0, packetBytes = 0;
    if (!u32(&channel) || !u32(&senderBytes))
        return false;
    QString sender;
    if (senderBytes != 0xffffffffu) {
        if (senderBytes % 2 || end - at < qint64(senderBytes))
            return false;
        sender.resize(int(senderBytes / 2));
        for (int i = 0; i < sender.size(); ++i)
            sender[i] = QChar(qFromBigEndian<quint16>(buffer.constData() + at + 2 * i));
        at += senderBytes;
    }
    if (!u32(&packetBytes) || end - at != qint64(packetBytes))
        return false;
    const QByteArray rest = buffer.mid(int(end));
    handedOn.push_back(std::exchange(buffer, rest));
    const QByteArray &held = handedOn.back();
    client.onPacket(channel, sender, QByteArray::fromRawData(held.constData() + at, int(packetBytes)));
    return buffer.isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    // As the client runs.
    KrWin::useOneHeap();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: wb_peer <port> <call id>\n");
        return 2;
    }
    YesSeam seam;
    WbDialogSeam::setInstance(&seam);
    const QString callId = args.at(2);
    int status = 1;
    {
        WhiteBoardWindow window(nullptr, false, QStringLiteral("relay harness"));
        window.setupWindow();
        window.setLocalUser(callId, 0);
        window.setLocalCallGuid(callId);
        QTcpSocket socket;
        PeerClient client(socket, window);
        window.setClient(&client);
        QObject::connect(&window, &WhiteBoardWindow::SignalGrantPresentation, &client,
                         &PeerClient::SlotGrantWbPresenter);
        QByteArray buffer;
        // The buffers large packets were handed on from in place, while the window may still read
        // them (the last always: what the window keeps of a packet it copies, but not at once).
        std::vector<QByteArray> handedOn;
        QObject::connect(&socket, &QTcpSocket::readyRead, &client, [&] {
            if (!window.isApplyingPackets() && handedOn.size() > 1)
                handedOn.erase(handedOn.begin(), handedOn.end() - 1);
            // A slice a turn, read straight into the buffer. The socket is unbuffered, and readAll
            // reads on until the kernel holds nothing more: on loopback, with the relay writing a
            // slide of tens of megabytes as fast as it is taken, that was most of the slide in one
            // turn, into an array of fresh memory grown as it came and then copied into the buffer
            // (over a tenth of a second of the window thread, which a transport, reading on a
            // thread of its own, never costs it). The socket announces what is left on the next turn.
            constexpr qint64 ReadSlice = 1024 * 1024;
            qint64 want = ReadSlice;
            if (buffer.size() >= 4) {
                const quint32 length = qFromBigEndian<quint32>(buffer.constData());
                if (length <= WbHarness::MaxFrame) {
                    // Room for a long frame made once, not grown (and copied) as its bytes come;
                    // no read goes past its end while it is not whole.
                    if (buffer.capacity() < int(length) + 4)
                        buffer.reserve(int(length) + 4);
                    const qint64 left = qint64(length) + 4 - buffer.size();
                    if (left > 0)
                        want = qMin(want, left);
                }
            }
            const int had = buffer.size();
            buffer.resize(had + int(want));
            const qint64 got = socket.read(buffer.data() + had, want);
            buffer.resize(had + int(qMax<qint64>(got, 0)));
            if (takeLargePacket(buffer, handedOn, client))
                return;
            if (!WbHarness::takeFrames(buffer, [&](char type, QDataStream &in) { client.onFrame(type, in); }))
                socket.abort();
        });
        QObject::connect(&socket, &QTcpSocket::disconnected, &app, &QCoreApplication::quit);
        // Unbuffered: a packet goes to the kernel's socket buffer as it is written (only what does not
        // fit waits in the socket's own buffer), so the window's send is not timed copying a slide
        // of megabytes into fresh memory of the harness's.
        socket.connectToHost(QHostAddress::LocalHost, quint16(args.at(1).toUInt()),
                             QIODevice::ReadWrite | QIODevice::Unbuffered);
        if (!socket.waitForConnected(10000)) {
            std::fprintf(stderr, "wb_peer: no relay on port %s\n", qPrintable(args.at(1)));
        } else {
            socket.write(WbHarness::frame('H', callId));
            status = app.exec();
        }
        window.setClient(nullptr);
    }
    WbDialogSeam::setInstance(nullptr);
    return status;
}

#include "wbpeer.moc"
