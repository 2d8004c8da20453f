#pragma once
// The user, password and context of one account validation.

#include <QtCore/QMetaType>
#include <QtCore/QString>

class CCredentials
{
public:
    CCredentials() = default;
    CCredentials(const QString &user, const QString &password, const QString &context)
        : user(user), password(password), context(context) {}

    QString user;
    QString password;
    QString context;
};

Q_DECLARE_METATYPE(CCredentials)
