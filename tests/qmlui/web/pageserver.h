#pragma once
// The page server (simulators/pageserver) for a test, with fresh test certificates, and the
// client's settings pointed at it: its https origin is the service's web server and the test CA is
// trusted through custom_sslCaFile.

#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWebKitWidgets/QWebFrame>
#include <QtWebKitWidgets/QWebView>

#include "app/core/kr.h"
#include "tests/support/simulatorprocess.h"
#include "tests/support/testcertificates.h"

class PageServer
{
public:
    bool start()
    {
        if (!m_dir.isValid() || !TestCertificates::make(m_dir.path()))
            return false;
        if (!m_sim.start(QStringLiteral("pageserver/pageserver.py"),
                         {QStringLiteral("--certs"), m_dir.path(), QStringLiteral("--lifetime"), QStringLiteral("300")})
            || !m_sim.waitFor(QStringLiteral("PORTS")))
            return false;
        for (const QString &line : m_sim.lines()) {
            if (!line.startsWith(QLatin1String("PORTS ")))
                continue;
            for (const QString &pair : line.mid(6).split(QLatin1Char(' '))) {
                const QStringList kv = pair.split(QLatin1Char('='));
                if (kv.size() == 2)
                    m_ports.insert(kv[0], kv[1].toUShort());
            }
        }
        Kr::setSettingString(QStringLiteral("custom_sslCaFile"), m_dir.filePath(QStringLiteral("ca.pem")));
        Kr::setSettingString(QStringLiteral("custom_webserver_url"), url(QStringLiteral("https"), QString()));
        return m_ports.size() == 4;
    }
    void stop() { m_sim.stop(); }

    // which: "https" (the service), "foreign" (127.0.0.2), "http", "selfsigned".
    QString url(const QString &which, const QString &path) const
    {
        const QString scheme = which == QLatin1String("http") ? QStringLiteral("http") : QStringLiteral("https");
        const QString host = which == QLatin1String("foreign") ? QStringLiteral("127.0.0.2") : QStringLiteral("127.0.0.1");
        return QStringLiteral("%1://%2:%3%4").arg(scheme, host).arg(m_ports.value(which)).arg(path);
    }
    // The lines the server printed that start with prefix, in order.
    QStringList lines(const QString &prefix)
    {
        QCoreApplication::processEvents();
        QStringList out;
        for (const QString &line : m_sim.lines())
            if (line.startsWith(prefix))
                out << line;
        return out;
    }
    bool waitFor(const QString &prefix, int ms = 5000) { return m_sim.waitFor(prefix, ms); }

private:
    QTemporaryDir m_dir;
    SimulatorProcess m_sim;
    QHash<QString, quint16> m_ports;
};

// Loads url into view and waits for the load to finish; returns its result.
inline bool loadPage(QWebView *view, const QString &url, int ms = 10000)
{
    QSignalSpy done(view, &QWebView::loadFinished);
    view->load(QUrl(url));
    if (!done.wait(ms))
        return false;
    return done.last().value(0).toBool();
}

// Runs script in the view's page and returns its result as text.
inline QString runJs(QWebView *view, const QString &script)
{
    return view->page()->mainFrame()->evaluateJavaScript(script).toString();
}
