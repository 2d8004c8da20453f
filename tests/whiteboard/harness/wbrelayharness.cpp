/*
 * Runs one child process per peer and passes packets between them over a loopback socket, while
 * the test drives each peer by command. start launches the processes and spins the event loop
 * until each has greeted by name, which ties its socket to its Peer entry. From then on each
 * arriving frame goes through onFrame, which relays a packet, moves the presentation or stores a
 * reply in m_replies. command sends a numbered request and spins until that number turns up there,
 * and settle builds on it with pings. Nothing is read or relayed unless the event loop runs.
 */
#include "wbrelayharness.h"

#include "wbharnessframe.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonDocument>
#include <QtCore/QProcessEnvironment>
#include <QtNetwork/QTcpSocket>

namespace {

// Spins the event loop until done() or the deadline; answers done().
template <typename F>
bool spinUntil(F done, int timeoutMs)
{
    // The condition is tested before the deadline on each turn, so something that came true during
    // the last slice of events still counts as success.
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace

WbRelayHarness::WbRelayHarness(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &WbRelayHarness::onConnection);
}

WbRelayHarness::~WbRelayHarness()
{
    stop();
}

QString WbRelayHarness::stop()
{
    for (auto &peer : m_peers) {
        if (peer->socket)
            peer->socket->disconnect(this);
    }
    for (int i = 0; i < int(m_peers.size()); ++i) {
        if (m_peers[i]->socket && m_peers[i]->socket->state() == QAbstractSocket::ConnectedState)
            command(i, QJsonObject{{"cmd", "quit"}}, 2000);
    }
    // Gathers one entry for each peer that had to be killed or ended badly, so an empty result
    // means neither was found.
    QString failures;
    for (auto &peer : m_peers) {
        if (peer->socket)
            peer->socket->abort();
        if (!peer->process)
            continue;
        if (peer->process->state() != QProcess::NotRunning && !peer->process->waitForFinished(20000)) {
            // A killed peer skips the exit check below, because its status would only reflect the
            // kill.
            peer->process->kill();
            peer->process->waitForFinished(2000);
            failures += peer->options.callId + QStringLiteral(" did not end\n");
            continue;
        }
        // A sanitizer's finding at the peer's exit shows as its exit status.
        peer->errors += peer->process->readAllStandardError().right(64 * 1024);
        if (peer->process->exitStatus() != QProcess::NormalExit || peer->process->exitCode() != 0)
            failures += QStringLiteral("%1 ended with %2: %3\n")
                            .arg(peer->options.callId)
                            .arg(peer->process->exitCode())
                            .arg(QString::fromLocal8Bit(peer->errors.right(8000)));
    }
    return failures;
}

QString WbRelayHarness::callId(int peer) const
{
    return peer >= 0 && peer < int(m_peers.size()) ? m_peers[size_t(peer)]->options.callId : QString();
}

bool WbRelayHarness::start(const QList<PeerOptions> &peers, QString *error)
{
    // Answers false so that callers can return it directly; the reason is dropped when error is
    // null.
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // Port 0 lets the system pick a free port, which each peer is then given as its first
    // argument.
    if (!m_home.isValid() || !m_server.listen(QHostAddress::LocalHost, 0))
        return fail(QStringLiteral("no loopback port or temporary folder"));
    for (const PeerOptions &options : peers) {
        auto peer = std::make_unique<Peer>();
        peer->options = options;
        peer->process = std::make_unique<QProcess>();
        // Each peer its own home: settings and the autosave folder are per user.
        const QString home = m_home.filePath(options.callId);
        for (const char *sub : {"/.config", "/.local/share", "/.cache", "/Documents"})
            QDir().mkpath(home + QLatin1String(sub));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        peer->process->setProcessEnvironment(env);
        // Standard output goes straight to the test's own, while standard error stays readable
        // here for peerErrors and stop.
        peer->process->setProcessChannelMode(QProcess::ForwardedOutputChannel);
        // The Peer stays at its heap address when the unique_ptr moves into m_peers and when that
        // vector grows, so the lambda may hold a plain pointer.
        Peer *raw = peer.get();
        connect(peer->process.get(), &QProcess::readyReadStandardError, this,
                [raw] { raw->errors += raw->process->readAllStandardError().right(64 * 1024); });
        peer->process->start(QStringLiteral(KR_WB_PEER_PROGRAM),
                             {QString::number(m_server.serverPort()), options.callId});
        m_peers.push_back(std::move(peer));
    }
    // Greetings are handled only once this spins the event loop, by which time m_peers holds every
    // peer and each name can be found.
    const bool up = spinUntil(
        [this] {
            for (const auto &peer : m_peers) {
                if (!peer->socket)
                    return false;
            }
            return true;
        },
        30000);
    if (!up)
        return fail(QStringLiteral("a peer did not connect: ") + peerErrors());
    for (int i = 0; i < int(m_peers.size()); ++i)
        sendState(i, false, false);
    // The ping follows the state frame on the same socket, so a peer that answers has already been
    // sent its first state ahead of it.
    return settle() || fail(QStringLiteral("the peers did not answer: ") + peerErrors());
}

void WbRelayHarness::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // Owned by the harness from here and not deleted on disconnect, so Peer::socket stays a
        // valid pointer after a peer has gone; its state has to be checked instead.
        socket->setParent(this);
        // Holds what arrives before the greeting names the peer. The lambda shares ownership, so
        // it lives as long as the connection to readyRead.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            int peer = peerOfSocket(socket);
            QByteArray &data = peer >= 0 ? m_peers[size_t(peer)]->buffer : *buffer;
            data += socket->readAll();
            const bool ok = WbHarness::takeFrames(data, [&](char type, QDataStream &in) {
                // peer is captured by reference: once 'H' sets it, later frames of the same read
                // already go to onFrame. Frames ahead of the greeting are dropped, and a name
                // whose peer already has a socket is not matched again.
                if (peer < 0 && type == 'H') {
                    QString name;
                    in >> name;
                    for (int i = 0; i < int(m_peers.size()); ++i) {
                        if (m_peers[size_t(i)]->options.callId == name && !m_peers[size_t(i)]->socket) {
                            m_peers[size_t(i)]->socket = socket;
                            peer = i;
                        }
                    }
                } else if (peer >= 0) {
                    onFrame(peer, type, in);
                }
            });
            if (!ok)
                socket->abort();
            // Frames after the greeting were read into the connection's own buffer.
            if (peer >= 0 && !buffer->isEmpty())
                m_peers[size_t(peer)]->buffer.prepend(*buffer), buffer->clear();
        });
    }
}

int WbRelayHarness::peerOfSocket(QTcpSocket *socket) const
{
    for (int i = 0; i < int(m_peers.size()); ++i) {
        if (m_peers[size_t(i)]->socket == socket)
            return i;
    }
    return -1;
}

// Fields must be read in the order the peer wrote them, even those not used, such as hello, since
// the stream has no names to find them by.
void WbRelayHarness::onFrame(int from, char type, QDataStream &in)
{
    Peer &peer = *m_peers[size_t(from)];
    if (type == 'P') {
        bool hello = false;
        QByteArray bytes;
        in >> hello >> bytes;
        if (bytes.isEmpty())
            return;
        // Recorded and counted even when relaying is off; such packets are not sent later when it
        // is turned on again.
        peer.sent << bytes;
        ++m_relayed;
        for (int i = 0; peer.relaying && i < int(m_peers.size()); ++i) {
            if (i != from)
                inject(i, peer.options.callId, bytes);
        }
        emit packetRelayed(from, bytes.size());
    } else if (type == 'Q') {
        bool request = false;
        in >> request;
        // Asking always succeeds and replaces the current presenter. Giving up works for the
        // presenter or a moderator and is ignored from anyone else.
        if (request)
            presenterChanged(peer.options.callId);
        else if (m_presenter == peer.options.callId || peer.options.moderator)
            presenterChanged(QString());
    } else if (type == 'F') {
        presenterChanged(peer.options.callId);
    } else if (type == 'G') {
        QString target;
        in >> target;
        if (peer.options.moderator || m_presenter == peer.options.callId) {
            for (const auto &other : m_peers) {
                // The target matches in any letter case, but the peer's own spelling is passed on,
                // because presenterChanged compares exactly. An unknown target changes nothing.
                if (other->options.callId.compare(target, Qt::CaseInsensitive) == 0)
                    presenterChanged(other->options.callId);
            }
        }
    } else if (type == 'R') {
        quint32 sequence = 0;
        QByteArray json;
        in >> sequence >> json;
        // Text that is not a JSON object is stored as an empty object, which still ends the wait
        // in command.
        m_replies.insert(sequence, QJsonDocument::fromJson(json).object());
    }
}

void WbRelayHarness::sendState(int peer, bool presentNow, bool presenter)
{
    Peer &p = *m_peers[size_t(peer)];
    if (p.socket)
        p.socket->write(WbHarness::frame('S', true, p.options.moderator, presentNow, presenter, m_presenter));
}

void WbRelayHarness::presenterChanged(const QString &callId)
{
    // Set before the loop, since sendState puts m_presenter into each frame.
    m_presenter = callId;
    for (int i = 0; i < int(m_peers.size()); ++i)
        sendState(i, !callId.isEmpty(), !callId.isEmpty() && m_peers[size_t(i)]->options.callId == callId);
}

// Ignores the relaying flag and leaves m_relayed and the sent lists alone; onFrame does that
// bookkeeping for real packets.
void WbRelayHarness::inject(int toPeer, const QString &senderCallId, const QByteArray &bytes)
{
    if (toPeer < 0 || toPeer >= int(m_peers.size()) || bytes.isEmpty())
        return;
    if (QTcpSocket *socket = m_peers[size_t(toPeer)]->socket)
        WbHarness::writeFrame(*socket, 'P', bytes, Channel, senderCallId);
}

QJsonObject WbRelayHarness::command(int peer, const QJsonObject &command, int timeoutMs)
{
    if (peer < 0 || peer >= int(m_peers.size()) || !m_peers[size_t(peer)]->socket)
        return {};
    // A fresh number per command keeps a reply that comes after its timeout from being taken for
    // the answer to a later one.
    const quint32 sequence = ++m_sequence;
    m_peers[size_t(peer)]->socket->write(
        WbHarness::frame('C', sequence, QJsonDocument(command).toJson(QJsonDocument::Compact)));
    if (!spinUntil([this, sequence] { return m_replies.contains(sequence); }, timeoutMs))
        return {};
    return m_replies.take(sequence);
}

// A ping's reply travels behind the packets its peer sent earlier, so those are relayed first.
// Success needs two rounds in a row without a new packet. With m_relayed at 5, if round one brings
// it to 7, round two sees 7 against 5 and goes on, and round three sees 7 against 7 and returns
// true if it is still 7 after the pings.
bool WbRelayHarness::settle(int quietMs, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // No count is negative, so the first round can never be the last.
    qint64 before = -1;
    while (clock.elapsed() < timeoutMs) {
        const qint64 now = m_relayed;
        for (int i = 0; i < int(m_peers.size()); ++i) {
            // Each ping may take the whole timeoutMs by itself, so the call can last longer than
            // that in total. An empty reply counts as no answer.
            if (command(i, QJsonObject{{"cmd", "ping"}}, timeoutMs).isEmpty())
                return false;
        }
        if (now == before && m_relayed == now && clock.elapsed() >= quietMs)
            return true;
        before = now;
        // The condition never holds, so this is a 50 ms pause that keeps relaying packets.
        if (clock.elapsed() < quietMs)
            spinUntil([] { return false; }, 50);
    }
    return false;
}

QList<QByteArray> WbRelayHarness::sentBy(int peer) const
{
    return peer >= 0 && peer < int(m_peers.size()) ? m_peers[size_t(peer)]->sent : QList<QByteArray>();
}

void WbRelayHarness::setRelaying(int peer, bool on)
{
    if (peer >= 0 && peer < int(m_peers.size()))
        m_peers[size_t(peer)]->relaying = on;
}

void WbRelayHarness::clearSent()
{
    for (auto &peer : m_peers)
        peer->sent.clear();
}

QString WbRelayHarness::peerErrors() const
{
    QString out;
    for (const auto &peer : m_peers)
        out += peer->options.callId + QStringLiteral(": ") + QString::fromLocal8Bit(peer->errors) + QLatin1Char('\n');
    return out;
}
