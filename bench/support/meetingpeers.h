#pragma once
// The meeting benchmarks' peers: the data-server simulator, and a web-service simulator that
// answers the access code with a meeting on that server; the web-service client is pointed at it.
// Include after the two simulators' headers.

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include "service/xps.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace BenchMeeting {

// Answers null when both run, else what did not start.
inline const char *startPeers(DataServerSim &dataServer, WebServiceSim &service, const QString &accessCode,
                              const QString &sessionGuid)
{
    if (!dataServer.start({}))
        return "the data-server simulator did not start";
    const QString record = QStringLiteral("<pin>%1</pin><title>Bench</title><guid>%3</guid>"
                                          "<ipdns>127.0.0.1</ipdns><ip>127.0.0.1</ip><port>%2</port><s>2</s>"
                                          "<clientGuid>{c11e0000-0000-0000-0000-00000000a001}</clientGuid><alias>Ann</alias>")
                               .arg(accessCode)
                               .arg(dataServer.port)
                               .arg(sessionGuid);
    const QJsonObject query {{QStringLiteral("command"), QStringLiteral("getSessionGuidFromPin")},
                             {QStringLiteral("pin"), accessCode}};
    if (!service.start(QJsonArray {QJsonObject {
            {QStringLiteral("match"), QJsonObject {{QStringLiteral("query"), query}}},
            {QStringLiteral("reply"), QJsonObject {{QStringLiteral("body"), QStringLiteral("<corvaview>%1</corvaview>").arg(record)}}}}}))
        return "the web-service simulator did not start";
    Xps::instance()->setLocationKey(QStringLiteral("LK"));
    Xps::instance()->setWebServerUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(service.port())));
    return nullptr;
}

// Runs the events until done() holds; false when ms pass first.
inline bool waitUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace BenchMeeting
