#pragma once
// A benchmark's own home: its settings, data and runtime files live in a temporary folder, so a
// run never reads or writes the user's own. With NoProxy the proxy variables of the environment
// are dropped too, so loopback peers are reached directly. Make it before the application object.

#include <QtCore/QTemporaryDir>

namespace BenchSupport {

class BenchHome
{
public:
    enum Proxy { KeepProxy, NoProxy };
    explicit BenchHome(Proxy proxy = KeepProxy)
    {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
        if (proxy == NoProxy) {
            for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "no_proxy"})
                qunsetenv(name);
        }
    }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

} // namespace BenchSupport
