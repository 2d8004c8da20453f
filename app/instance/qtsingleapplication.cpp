/*
 * Passes instance checks and outgoing messages to one QtLocalPeer, and routes what that peer
 * receives through a virtual handler to a signal.
 */
#include "app/instance/qtsingleapplication.h"

#include "app/instance/qtlocalpeer.h"

QtSingleApplication::QtSingleApplication(const QString &id, int &argc, char **argv)
    : QApplication(argc, argv)
{
    // Needs the QApplication base already built: with an empty id the peer uses the application's
    // file path.
    m_peer = new QtLocalPeer(this, id);
    connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::handleMessage);
}

QtSingleApplication::~QtSingleApplication() = default;

bool QtSingleApplication::isSecondInstance()
{
    return m_peer->isSecondInstance();
}

QString QtSingleApplication::id() const
{
    return m_peer->applicationId();
}

bool QtSingleApplication::sendMessage(const QString &message, int timeout)
{
    return m_peer->sendMessage(message, timeout);
}

bool QtSingleApplication::sendMessage(const QString &message)
{
    // In milliseconds: two connection attempts get 2500 each, then the write and the wait for an
    // answer up to 5000 each.
    return sendMessage(message, 5000);
}

void QtSingleApplication::activateWindow()
{
    if (!m_activationWindow)
        return;
    // Clears only the minimized bit, so a maximized window comes back maximized.
    m_activationWindow->setWindowState(m_activationWindow->windowState() & ~Qt::WindowMinimized);
    m_activationWindow->raise();
    m_activationWindow->activateWindow();
}

void QtSingleApplication::handleMessage(const QString &message)
{
    emit messageReceived(message);
}

#include "moc_qtsingleapplication.cpp"
