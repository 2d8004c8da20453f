#pragma once
// A voice queue of the account.

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVector>

class CVoipQueue
{
public:
    QString i; // a text from the service (element i)
    QString d; // a text from the service (element d)
    QString n; // a text from the service (element n)
    QString vm; // a text from the service (element vm)
    int ac = 0; // a count from the service (element ac)
    int vc = 0; // a count from the service (element vc)
    int vco = 0; // a count from the service (element vco)
    int hc = 0; // a count from the service (element hc)
    bool l = false; // a flag from the service (element l)
};

using CVoipQueueList = QVector<CVoipQueue>;

Q_DECLARE_METATYPE(CVoipQueue)
Q_DECLARE_METATYPE(CVoipQueueList)
