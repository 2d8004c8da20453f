#include "service/krconnection.h"

#include <QtCore/QTextCodec>

#include "app/krresult.h"

KrConnection *KrConnection::create(QObject *, const QString &, int, bool, bool, IConnectionNotify *, const QVariant &) { return nullptr; }
KrConnection::~KrConnection() = default;
long KrConnection::connectToServer(QObject *, IConnectionNotify *, const QVariant &) { return KR_E_NOTIMPL; }
void KrConnection::setAccountHeaders(const QString &, const QString &) {}
long KrConnection::sendCommand(const QString &, int, QObject *, const QVariant &) { return KR_E_NOTIMPL; }
long KrConnection::sendWhenConnected() { return KR_E_NOTIMPL; }
long KrConnection::uploadFile(int, const QString &, const QString &, IProgressUpdate *, QObject *, const QVariant &) { return KR_E_NOTIMPL; }
long KrConnection::downloadFile(const QString &, int, const QString &, IProgressUpdate *, QObject *, const QVariant &) { return KR_E_NOTIMPL; }
long KrConnection::read(char *, qint64, qint64, qint64 *) { return KR_E_NOTIMPL; }
long KrConnection::writeText(const QString &) { return KR_E_NOTIMPL; }
long KrConnection::writeBytes(const char *, qint64) { return KR_E_NOTIMPL; }
long KrConnection::release() { return KR_E_NOTIMPL; }
bool KrConnection::closeAll() { return true; }
void KrConnection::deleteRetired() {}
QString KrConnection::userAgent() { return QString(); }
int KrConnection::activeCount() { return 0; }
void KrConnection::setProgressStampHook(ProgressStampHook) {}
qint64 KrConnection::multipartFramingLength() { return 171; }
void KrConnection::SlotNewProxy() {}
void KrConnection::SlotSendHttpResponse() {}
void KrConnection::SlotTimeOut() {}
void KrConnection::SlotConnected() {}
void KrConnection::SlotReadyRead() {}
void KrConnection::SlotReadyWrite() {}
void KrConnection::SlotError(const QAbstractSocket::SocketError) {}
void KrConnection::SlotDisconnected() {}
