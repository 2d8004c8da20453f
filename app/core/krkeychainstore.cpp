#include "app/core/krkeychainstore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>

#include <qt5keychain/keychain.h>

#include <memory>

namespace {

const char kService[] = "Quillmark CorvaView";

bool serviceOnBus(QDBusConnectionInterface *bus, const QString &name)
{
    if (bus->isServiceRegistered(name).value())
        return true;
    return bus->activatableServiceNames().value().contains(name);
}

// Runs a QtKeychain job to its end; false when it failed.
bool runJob(QKeychain::Job *job)
{
    // Start-up reads the account before the application object exists; a job's answer arrives
    // through the event loop, which needs one. Without it the wait would never end.
    std::unique_ptr<QCoreApplication> temporary;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "tq4";
        static char *argv[] = {name, nullptr};
        temporary = std::make_unique<QCoreApplication>(argc, argv);
    }
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool done = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    job->start();
    // A back end may finish inside start(); a quit before exec() would be lost.
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job->error() == QKeychain::NoError;
}

} // namespace

bool KrKeychainStore::isAvailable()
{
    if (m_known < 0) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QDBusConnectionInterface *iface = bus.isConnected() ? bus.interface() : nullptr;
        m_known = iface
                          && (serviceOnBus(iface, QStringLiteral("org.freedesktop.secrets"))
                              || serviceOnBus(iface, QStringLiteral("org.kde.kwalletd5")))
                      ? 1
                      : 0;
    }
    return m_known == 1;
}

bool KrKeychainStore::write(const QString &name, const QString &secret)
{
    QKeychain::WritePasswordJob job(QString::fromLatin1(kService));
    job.setKey(name);
    job.setTextData(secret);
    const bool ok = runJob(&job);
    if (!ok && job.error() == QKeychain::NoBackendAvailable)
        m_known = 0;
    return ok;
}

QString KrKeychainStore::read(const QString &name, bool *ok)
{
    QKeychain::ReadPasswordJob job(QString::fromLatin1(kService));
    job.setKey(name);
    const bool done = runJob(&job);
    if (ok)
        *ok = done;
    return done ? job.textData() : QString();
}

bool KrKeychainStore::remove(const QString &name)
{
    QKeychain::DeletePasswordJob job(QString::fromLatin1(kService));
    job.setKey(name);
    return runJob(&job);
}
