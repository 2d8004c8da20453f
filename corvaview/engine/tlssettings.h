#pragma once
// TlsSettings: how data-server streams speak TLS: TLS 1.2 or later, the peer's certificate
// checked against the system's authorities and the host name connected to. The setting
// "custom_sslCaFile" names a PEM file of further authorities to trust (test servers).

#include <QtNetwork/QSslConfiguration>

namespace KR {

class TlsSettings
{
public:
    static QSslConfiguration ClientConfiguration();
    static QString CaFileKey();
};

} // namespace KR
