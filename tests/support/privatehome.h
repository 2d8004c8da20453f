#pragma once
// The environment of a client started with a home of its own: its settings, data, cache and
// runtime folder (its single-instance socket) stay in that home, and no session bus is reachable
// (so no secret store either), whatever the machine running the test has.

#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>

inline QProcessEnvironment withPrivateHome(QProcessEnvironment env, const QString &home)
{
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=%1/runtime/no-bus").arg(home));
    return env;
}
