#pragma once
// KrMac: the macOS member of the platform helpers. Elsewhere it exists only so that the main
// window can connect to its signal; nothing on Linux emits it.

#include <QtCore/QObject>

class KrMac : public QObject
{
    Q_OBJECT
public:
    static KrMac *instance();

signals:
    // A dial string that the browser handed to the program.
    void SignalBrowserDial(QString dialString);

private:
    KrMac() = default;
};
