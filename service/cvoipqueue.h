#pragma once
// A voice queue of the account.

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVector>

class CVoipQueue
{
public:
    QString i;
    QString d;
    QString n;
    QString vm;
    int ac = 0;
    int vc = 0;
    int vco = 0;
    int hc = 0;
    bool l = false;
};

using CVoipQueueList = QVector<CVoipQueue>;

Q_DECLARE_METATYPE(CVoipQueue)
Q_DECLARE_METATYPE(CVoipQueueList)
