#pragma once
// The client's version texts.

#include <QtCore/QString>

// The setting "version" when set (it is removed then: it overrides one run), else the built-in
// version; read once per process.
QString ClientVersion();
// "TQ<built-in version> on <operating system>", translated; never the overridden version.
QString ClientVersionDescription();
