/*
 * Builds a TLS client configuration from Qt's default one, adding any extra authorities that the
 * user's stored settings name.
 */
#include "corvaview/engine/tlssettings.h"
#include <QtCore/QSettings>
#include <QtNetwork/QSslCertificate>

namespace KR {

QString TlsSettings::CaFileKey()
{
    return QStringLiteral("custom_sslCaFile");
}

QSslConfiguration TlsSettings::ClientConfiguration()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setProtocol(QSsl::TlsV1_2OrLater);
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                             QStringLiteral("CorvaView"));
    // Read anew on each call; a missing or blank value leaves the default authorities untouched.
    const QString caFile = settings.value(CaFileKey()).toString().trimmed();
    if (!caFile.isEmpty()) {
        QList<QSslCertificate> authorities = config.caCertificates();
        // Appends, so the default authorities stay trusted; a path matching no file adds nothing.
        authorities += QSslCertificate::fromPath(caFile, QSsl::Pem);
        config.setCaCertificates(authorities);
    }
    return config;
}

} // namespace KR
