#pragma once
// The download benchmarks' common side: a file served over HTTP/1.0 on loopback, and curl fetching
// it as the measure to compare with.

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QString>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace BenchDownload {

// A plain blocking HTTP/1.0 server on loopback: every request gets the same file, then the close.
class FileServer
{
public:
    explicit FileServer(const QByteArray &body) : m_body(body) {}
    ~FileServer()
    {
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
        }
        m_stop = true;
        if (m_listener >= 0)
            ::shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }

    // Serves from a thread of the calling process; the port, or 0.
    quint16 start()
    {
        const quint16 port = listen();
        if (port)
            m_thread = std::thread([this] { serve(); });
        return port;
    }

    // Serves from a process of its own, in a session of its own; the port, or 0. Call it before
    // the process starts any thread (the child only serves and never returns). The measured client
    // then shares neither its address space nor its scheduling group (the kernel's autogroup is
    // per session) with the peer, as curl, a process of its own, does not: with the server as a
    // thread of the measured process, every buffer the client frees costs a TLB shootdown of the
    // busy server thread's processor, which curl never pays.
    quint16 startProcess()
    {
        const quint16 port = listen();
        if (!port)
            return 0;
        m_child = ::fork();
        if (m_child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::setsid();
            serve();
            ::_exit(0);
        }
        ::close(m_listener);
        m_listener = -1;
        return m_child > 0 ? port : 0;
    }

private:
    quint16 listen()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), size) != 0
            || ::listen(m_listener, 8) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return 0;
        return ntohs(address.sin_port);
    }

    void serve()
    {
        const QByteArray head = "HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                                + QByteArray::number(m_body.size()) + "\r\n\r\n";
        while (!m_stop) {
            const int peer = ::accept(m_listener, nullptr, nullptr);
            if (peer < 0)
                return;
            // The request ends with an empty line.
            QByteArray request;
            char buffer[4096];
            while (!request.contains("\r\n\r\n")) {
                const ssize_t n = ::read(peer, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                request.append(buffer, int(n));
            }
            if (sendAll(peer, head) && sendAll(peer, m_body))
                ::shutdown(peer, SHUT_WR);
            // Wait for the client's close so that its side ends the exchange, as with a real server.
            while (::read(peer, buffer, sizeof buffer) > 0) {
            }
            ::close(peer);
        }
    }
    static bool sendAll(int peer, const QByteArray &bytes)
    {
        const char *p = bytes.constData();
        qint64 left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::send(peer, p, size_t(left), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            p += n;
            left -= n;
        }
        return true;
    }

    QByteArray m_body;
    int m_listener = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    pid_t m_child = -1;
};

// Seconds curl takes for the same download into a file in the same folder (its own timing,
// without its start-up), or -1. curl is started with posix_spawn, which shares this process's
// memory until curl runs (QProcess forks, and the copied page tables would then cost the next
// download through the measured side a page fault for every page it writes).
inline double curl(quint16 port, const QString &target, qint64 expectedSize,
                   const QString &path = QStringLiteral("/file.bin"))
{
    QFile::remove(target);
    const QByteArray out = target.toLocal8Bit();
    const QByteArray url = QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path).toLatin1();
    char *args[] = {const_cast<char *>("curl"), const_cast<char *>("-s"), const_cast<char *>("-o"),
                    const_cast<char *>(out.constData()), const_cast<char *>("-w"),
                    const_cast<char *>("%{time_total} %{size_download}"), const_cast<char *>(url.constData()),
                    nullptr};
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "curl", &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    QByteArray output;
    char buffer[256];
    ssize_t n;
    while (spawned == 0 && (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, int(n));
    ::close(pipeFds[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    const QList<QByteArray> fields = output.trimmed().split(' ');
    if (fields.size() != 2 || fields[1].toLongLong() != expectedSize)
        return -1;
    return fields[0].toDouble();
}

} // namespace BenchDownload
