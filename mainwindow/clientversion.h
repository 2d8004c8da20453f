#pragma once
// The client's version texts.

#include <QtCore/QString>

// The setting "version" when set, else the built-in version; read once.
QString ClientVersion();
// "TQ<product version> on <operating system>".
QString ClientVersionDescription();
