#include "service/krsocket.h"

#include "app/krresult.h"

KrSocket::KrSocket(QObject *owner, const QString &host, quint16 port, bool tls) : m_owner(owner), m_host(host), m_port(port), m_tls(tls) {}
KrSocket::~KrSocket() = default;
long KrSocket::connectToHost() { return KR_E_NOTIMPL; }
long KrSocket::startTls(const QString &) { return KR_E_NOTIMPL; }
long KrSocket::write(const char *, qint64) { return KR_E_NOTIMPL; }
long KrSocket::read(char *, qint64, qint64, qint64 *) { return KR_E_NOTIMPL; }
long KrSocket::readLine(QString *) { return KR_E_NOTIMPL; }
long KrSocket::close() { return KR_E_NOTIMPL; }
long KrSocket::destroySocket() { return KR_E_NOTIMPL; }
bool KrSocket::isEncrypted() const { return false; }
qint64 KrSocket::bytesAvailable() const { return 0; }
long KrSocket::lastLocalAddress(QHostAddress *) { return KR_E_FAIL; }
void KrSocket::SlotSocketSslErrors(const QList<QSslError> &) {}
void KrSocket::SlotSocketPeerVerifyError(const QSslError &) {}
void KrSocket::SlotSocketConnected() {}
void KrSocket::SlotSocketDisconnected() {}
void KrSocket::SlotSocketError(QAbstractSocket::SocketError) {}
void KrSocket::SlotSocketReadyRead() {}
void KrSocket::SlotSocketBytesWritten(qint64) {}
void KrSocket::SlotTimeout() {}
void KrSocket::configureTls() {}
void KrSocket::logCipher() {}
