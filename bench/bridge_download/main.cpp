// Downloads a 50 MB file through the learning platform's file bridge (into the grading folder, as
// a page's downloadFiles does) and with curl from the same local HTTP/1.0 server, in one run.
// Prints MB/s of both (best of several rounds, taken in turns); the last line is the ratio
// bridge / curl. Needs curl on the PATH.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "app/core/kr.h"
#include "platform/krresult.h"
#include "qmlui/web/brevlowapi.h"
#include "service/krproxylist.h"

namespace {

constexpr int kFileSize = 50 * 1000 * 1000;
constexpr int kRounds = 5;

// A blocking HTTP/1.0 server on loopback: every request gets the same file, then the close.
class FileServer
{
public:
    explicit FileServer(const QByteArray &body) : m_body(body) {}
    ~FileServer()
    {
        m_stop = true;
        if (m_listener >= 0)
            ::shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }

    quint16 start()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), size) != 0
            || ::listen(m_listener, 8) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return 0;
        m_thread = std::thread([this] { serve(); });
        return ntohs(address.sin_port);
    }

private:
    void serve()
    {
        const QByteArray head = "HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                                + QByteArray::number(m_body.size()) + "\r\n\r\n";
        while (!m_stop) {
            const int peer = ::accept(m_listener, nullptr, nullptr);
            if (peer < 0)
                return;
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
};

// Seconds one download through the bridge takes, or -1.
double bridge(KR::BrevlowApi &api, quint16 port, const QString &name)
{
    const QJsonArray items{QJsonObject{{QStringLiteral("url"), QStringLiteral("http://127.0.0.1:%1/file.bin").arg(port)},
                                       {QStringLiteral("filename"), name},
                                       {QStringLiteral("size"), kFileSize}}};
    const QString json = QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("urls"), QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact))}})
            .toJson(QJsonDocument::Compact));
    QString answer;
    QMetaObject::Connection c = QObject::connect(&api, &KR::BrevlowApi::SignalDownloadFinished,
                                                 [&answer](const QString &script) { answer = script; });
    QElapsedTimer clock;
    clock.start();
    api.downloadFiles(json);
    while (answer.isEmpty() && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double seconds = clock.nsecsElapsed() / 1e9;
    QObject::disconnect(c);
    const QString path = api.gradingFolder() + QLatin1Char('/') + name;
    const bool ok = answer.contains(QLatin1String("\"result\":\"0\"")) && QFileInfo(path).size() == kFileSize;
    QFile::remove(path);
    return ok ? seconds : -1;
}

// Seconds curl takes for the same download into the same folder (its own timing), or -1. Started
// with posix_spawn, which shares this process's memory until curl runs.
double curl(quint16 port, const QString &target)
{
    QFile::remove(target);
    const QByteArray out = target.toLocal8Bit();
    const QByteArray url = QStringLiteral("http://127.0.0.1:%1/file.bin").arg(port).toLatin1();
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
    QFile::remove(target);
    const QList<QByteArray> fields = output.trimmed().split(' ');
    if (fields.size() != 2 || fields[1].toLongLong() != kFileSize)
        return -1;
    return fields[0].toDouble();
}

} // namespace

int main(int argc, char **argv)
{
    // A benchmark never touches the user's own settings or documents.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    for (const char *v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "no_proxy"})
        qunsetenv(v);
    QCoreApplication app(argc, argv);
    if (KR_FAILED(Kr::initSettings()))
        return 1;
    KrProxyList::clear();
    const QString base = home.filePath(QStringLiteral("grading"));
    QDir().mkpath(base);
    Kr::setSetting(QStringLiteral("pref_gradingFolder"), base);
    KR::BrevlowApi api;
    api.setAccount(QStringLiteral("bench@example.org"), QString(), QStringLiteral("bench"), QStringLiteral("bench"));

    QByteArray body(kFileSize, Qt::Uninitialized);
    for (int i = 0; i < body.size(); ++i)
        body[i] = char((i * 131) ^ (i >> 11));
    FileServer server(body);
    const quint16 port = server.start();
    if (!port) {
        std::printf("no local server\n");
        return 1;
    }
    const QString curlTarget = api.gradingFolder() + QStringLiteral("/curl.bin");
    double bestOwn = 1e9, bestCurl = 1e9;
    for (int r = 0; r < kRounds; ++r) {
        const double own = bridge(api, port, QStringLiteral("bridge%1.bin").arg(r));
        const double other = curl(port, curlTarget);
        if (own <= 0 || other <= 0) {
            std::printf("download failed (bridge %.3f s, curl %.3f s)\n", own, other);
            return 1;
        }
        bestOwn = qMin(bestOwn, own);
        bestCurl = qMin(bestCurl, other);
    }
    const double mb = kFileSize / 1e6;
    std::printf("file: %.1f MB, best of %d rounds\n", mb, kRounds);
    std::printf("bridge: %.1f MB/s (%.1f ms)\n", mb / bestOwn, bestOwn * 1e3);
    std::printf("curl: %.1f MB/s (%.1f ms)\n", mb / bestCurl, bestCurl * 1e3);
    std::printf("ratio bridge/curl: %.2f\n", bestCurl / bestOwn);
    return 0;
}
