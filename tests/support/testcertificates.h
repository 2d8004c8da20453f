#pragma once
// Throw-away TLS material for tests, made fresh by simulators/testcerts.py (nothing is committed).

#include <QtCore/QString>

namespace TestCertificates {

// Writes into folder: ca.pem/ca.key (the test certificate authority), server.pem/server.key
// (signed by it for localhost, 127.0.0.1 and 127.0.0.2), other.pem/other.key (signed by it for
// other.invalid) and selfsigned.pem/selfsigned.key (for localhost, signed by nobody trusted).
bool make(const QString &folder);

} // namespace TestCertificates
