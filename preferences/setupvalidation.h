#pragma once
// SetupValidation: the requester of one account validation. The web-service client delivers the
// reply to it; it hands the reply to the dialog. A newer validation deletes the older ticket, so
// a late reply to a superseded request reaches nobody.

#include <QtCore/QObject>

#include "service/caccountinfo.h"

class Setup;

class SetupValidation : public QObject
{
    Q_OBJECT
public:
    explicit SetupValidation(Setup *setup);

public slots:
    void SlotXpsValidateAccount(const int status, const int code, const CAccountInfo &account,
                                const QString &context);

private:
    Setup *m_setup;
};
