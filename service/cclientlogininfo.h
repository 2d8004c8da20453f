#pragma once
// Login details of a client; carried, filled by no reply.

#include <QtCore/QMetaType>
#include <QtCore/QString>

#include "service/cvoipqueue.h"

class CClientLoginInfo
{
public:
    QString text1;
    QString text2;
    QString text3;
    int value = 0;
    CVoipQueueList queues;
};

Q_DECLARE_METATYPE(CClientLoginInfo)
