#pragma once
// A recording of a meeting.

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class CRecordedSession
{
public:
    QString n;
    QString d;
    QString u;
    QString pw;
    QString ac;
    QString h;
    QString cr;
    QString localText;
    qint64 t = -1;
    bool au = false;
    bool hd = false;
    bool hv = false;
    bool o = false;
    bool mp = false;
    bool trash = false;
    bool locked = false;
    QStringList shares;
};

using CRecordedSessionVector = QVector<CRecordedSession>;

Q_DECLARE_METATYPE(CRecordedSession)
Q_DECLARE_METATYPE(CRecordedSessionVector)
