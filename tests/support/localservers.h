#pragma once
// Settings that keep a started client's servers on this machine: the installation's web service,
// the address an empty account falls back to, and the connectivity test all point at a closed
// port, so a test that starts the program reaches nothing beyond loopback.
#include <QtCore/QSettings>
#include <QtCore/QString>

namespace KrTest {

inline void keepServersLocal(QSettings &store, const QString &server = QStringLiteral("http://127.0.0.1:9"))
{
    store.setValue(QStringLiteral("file__xps"), server);
    store.setValue(QStringLiteral("custom_webserver_url"), server);
    store.setValue(QStringLiteral("custom_testserver_dns"), QStringLiteral("127.0.0.1"));
    store.sync();
}

} // namespace KrTest
