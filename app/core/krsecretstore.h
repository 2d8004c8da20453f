#pragma once
// KrSecretStore: where passwords are kept when a system secret store runs. The settings then
// hold only a marker in place of the scrambled password.

#include <QtCore/QString>

class KrSecretStore
{
public:
    virtual ~KrSecretStore() = default;
    // Whether a secret service answers now.
    virtual bool isAvailable() = 0;
    virtual bool write(const QString &name, const QString &secret) = 0;
    // ok is false when the secret could not be read (missing entry or no service).
    virtual QString read(const QString &name, bool *ok) = 0;
    virtual bool remove(const QString &name) = 0;

    // The name the password of key in the settings of application (the store's application
    // name: "CorvaView" or a profile's) is kept under.
    static QString nameOf(const QString &application, const QString &key);
};
