#pragma once
// KrKeychainStore: the system secret store (Secret Service or KWallet) reached through QtKeychain.
// Available only while such a service is on the session bus (running or activatable).

#include "app/core/krsecretstore.h"

class KrKeychainStore : public KrSecretStore
{
public:
    bool isAvailable() override;
    bool write(const QString &name, const QString &secret) override;
    QString read(const QString &name, bool *ok) override;
    bool remove(const QString &name) override;

private:
    int m_known = -1; // -1 not asked yet, 0 no service, 1 a service answers
};
