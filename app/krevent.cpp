/*
 * Reports, 10 ms after initializeLater, whether the effective user is root and whether Qt can use
 * SSL.
 */
#include "app/krevent.h"

#include <QtCore/QTimer>
#include <QtNetwork/QSslSocket>

#include <unistd.h>

KrEvent::KrEvent() : QObject(nullptr) {}

void KrEvent::initializeLater()
{
    QTimer::singleShot(10, this, &KrEvent::SlotInitialize);
}

void KrEvent::SlotInitialize()
{
    emit SignalRunningAsAdmin(::geteuid() == 0);
    emit SignalSslAvailable(QSslSocket::supportsSsl());
}
