/*
 * Controls the web-service simulator through two files in a temporary folder: script.json carries
 * the rules to it and log.jsonl brings the requests back. start writes the rules before it
 * launches the script, so the file is there from the beginning. requests reads the whole log anew
 * on each call, and the static helpers decode the base64 fields of one of its entries.
 */
#include "webservicesim.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QThread>

void WebServiceSim::setRules(const QJsonArray &rules)
{
    // Replaced in one step, so the simulator never reads half a file.
    QSaveFile f(m_dir.filePath(QStringLiteral("script.json")));
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(QJsonObject{{QStringLiteral("rules"), rules}}).toJson()) < 0
        || !f.commit())
        qWarning("cannot write the simulator's rules: %s", qPrintable(f.errorString()));
    // The simulator notices a change by the file's identity and modification time.
    QThread::msleep(20);
}

bool WebServiceSim::start(const QJsonArray &rules, const QString &cert, const QString &key, const QString &bindHost)
{
    setRules(rules);
    // SimulatorProcess::start multiplies the lifetime by four, so the script receives 1200.
    QStringList args{QStringLiteral("--host"), bindHost, QStringLiteral("--script"), m_dir.filePath(QStringLiteral("script.json")),
                     QStringLiteral("--log"), m_dir.filePath(QStringLiteral("log.jsonl")), QStringLiteral("--lifetime"),
                     QStringLiteral("300")};
    if (!cert.isEmpty())
        args << QStringLiteral("--cert") << cert << QStringLiteral("--key") << key;
    return m_process.start(QStringLiteral("webservice/webservice_sim.py"), args);
}

QList<QJsonObject> WebServiceSim::requests() const
{
    QList<QJsonObject> list;
    QFile f(m_dir.filePath(QStringLiteral("log.jsonl")));
    // With no log to open, the result is an empty list, the same as for no requests.
    if (!f.open(QIODevice::ReadOnly))
        return list;
    // The newline after the last entry leaves an empty piece, which is skipped: two complete lines
    // split into three pieces and give two objects. A piece that is not valid JSON becomes an
    // empty object.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            list.append(QJsonDocument::fromJson(line).object());
    return list;
}

QByteArray WebServiceSim::rawHead(const QJsonObject &r)
{
    // A missing field gives an empty array, so it looks the same as an empty one; body and extra
    // behave alike.
    return QByteArray::fromBase64(r.value(QStringLiteral("head_b64")).toString().toLatin1());
}

QByteArray WebServiceSim::body(const QJsonObject &r)
{
    return QByteArray::fromBase64(r.value(QStringLiteral("body_b64")).toString().toLatin1());
}

QByteArray WebServiceSim::extra(const QJsonObject &r)
{
    return QByteArray::fromBase64(r.value(QStringLiteral("extra_b64")).toString().toLatin1());
}
