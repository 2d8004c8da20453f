#pragma once
// What the fuzz targets that read or write settings share: a private settings folder in memory
// (every setting is written to disk at once; a folder on disk would make each input wait for it),
// a secret store in memory, and an empty store for every input so a run depends on its input only.

#include "app/core/kr.h"
#include "app/core/krsecretstore.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>

class FuzzSecretStore : public KrSecretStore
{
public:
    bool isAvailable() override { return true; }
    bool write(const QString &name, const QString &secret) override
    {
        secrets.insert(name, secret);
        return true;
    }
    QString read(const QString &name, bool *ok) override
    {
        *ok = secrets.contains(name);
        return secrets.value(name);
    }
    bool remove(const QString &name) override { return secrets.remove(name) > 0; }
    QHash<QString, QString> secrets;
};

class FuzzSettings
{
public:
    // Call once the application object exists.
    explicit FuzzSettings(const QString &name) : m_dir(folderTemplate(name))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configPath()));
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        Kr::setSecretStore(&m_secrets);
        Kr::initSettings();
    }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QString configPath() const { return m_dir.filePath(QStringLiteral("config")); }

    // An empty settings store (and secret store); 'before' runs while the store is closed.
    template <class Fn>
    void startFresh(Fn before)
    {
        Kr::closeSettings();
        QDir(configPath()).removeRecursively();
        m_secrets.secrets.clear();
        before();
        Kr::openSettings(QStringLiteral("CorvaView"));
    }
    void startFresh()
    {
        startFresh([] {});
    }

private:
    static QString folderTemplate(const QString &name)
    {
        const QString parent = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        return QString(parent + QLatin1Char('/') + name + QStringLiteral("-XXXXXX"));
    }

    QTemporaryDir m_dir;
    FuzzSecretStore m_secrets;
};
