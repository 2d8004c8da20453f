/*
 * Asks Kr for the admin and SSL facts 10 ms after initializeLater and emits both, each false
 * unless Kr sets it.
 */
#include "app/startup/krevent.h"

#include "app/core/kr.h"

#include <QtCore/QTimer>

KrEvent::KrEvent() : QObject(nullptr) {}

void KrEvent::initializeLater()
{
    QTimer::singleShot(10, this, &KrEvent::SlotInitialize);
}

void KrEvent::SlotInitialize()
{
    bool admin = false, ssl = false;
    Kr::isAdmin(&admin);
    Kr::sslSupported(&ssl);
    emit SignalRunningAsAdmin(admin);
    emit SignalSslAvailable(ssl);
}

#include "moc_krevent.cpp"
