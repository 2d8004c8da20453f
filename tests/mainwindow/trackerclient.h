#pragma once
// The test's side of the tracker preloaded into a real client (tests/support/signaltracker): a
// request file written into the tracker's folder, its answer read back. Include after tq4e2e.h.
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>

class TrackerClient
{
public:
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

    // The client's environment preloads the tracker, which answers in this folder.
    void attachTo(Client &client, const QString &library) const
    {
        client.extraEnvironment.insert(QStringLiteral("LD_PRELOAD"), library);
        client.extraEnvironment.insert(QStringLiteral("KR_SIGNAL_TRACKER_DIR"), path());
        // In the sanitizer build the runtime wants to be the first library of the process.
        client.extraEnvironment.insert(QStringLiteral("ASAN_OPTIONS"),
                                       qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
    }

    // The answer to the commands, or a null text when none came in time.
    QString ask(const QStringList &commands)
    {
        const QString name = QStringLiteral("%1").arg(++m_next, 4, 10, QLatin1Char('0'));
        QSaveFile request(m_dir.filePath(QStringLiteral("request-") + name));
        if (!request.open(QIODevice::WriteOnly))
            return QString();
        request.write(commands.join(QLatin1Char('\n')).toUtf8());
        if (!request.commit())
            return QString();
        QFile answer(m_dir.filePath(QStringLiteral("answer-") + name));
        if (!waitUntil([&] { return answer.exists(); }, 20000) || !answer.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(answer.readAll());
    }
    bool invoke(const QString &target, const QString &method)
    {
        return ask({QStringLiteral("invoke %1 %2").arg(target, method)}).trimmed() == QLatin1String("ok");
    }
    bool visible(const QString &className)
    {
        return ask({QStringLiteral("visible ") + className}).trimmed() == QLatin1String("yes");
    }
    bool exists(const QString &className)
    {
        return ask({QStringLiteral("exists ") + className}).trimmed() == QLatin1String("yes");
    }
    int count(const QString &className)
    {
        return ask({QStringLiteral("count ") + className}).trimmed().toInt();
    }
    // A property of the first live object that target names ("CLASS[#NAME][@ANCESTOR]"), as text.
    QString property(const QString &target, const QString &name)
    {
        return ask({QStringLiteral("property %1 %2").arg(target, name)}).trimmed();
    }

private:
    QTemporaryDir m_dir;
    int m_next = 0;
};
