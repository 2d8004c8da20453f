#pragma once
// Skin: the brand in force (from the installation until an account signs in, then from the
// account), the table of known brands, and whether this installation and account are hosts.
// Process-wide: created on first use, deleted by main at shutdown.

#include <QtCore/QMap>
#include <QtCore/QObject>

#include "app/core/skininfo.h"

class Skin : public QObject
{
    Q_OBJECT
public:
    static Skin *instance();
    // The instance or null; never creates one.
    static Skin *existing();
    static void deleteInstance();

    ~Skin() override;

    static QString installSkin();
    static QString accountSkin();
    static QString currentSkin();
    void setSkin(const QString &key);
    QString brandName(const QString &key) const;
    static bool isHostInstall();
    static QString installModeName();
    static QString accountModeName();

    const SkinInfo &current() const { return m_current; }
    QString currentKey() const { return m_currentKey; }
    const QMap<QString, SkinInfo> &table() const { return m_table; }

    // Web hosts of the brands; the service's own is also the web server's default host.
    static QString serviceWebHost();

signals:
    void SignalNewSkin();

protected:
    Skin();

private:
    QMap<QString, SkinInfo> m_table;
    SkinInfo m_current;
    QString m_currentKey;
    bool m_applied = false;
};
