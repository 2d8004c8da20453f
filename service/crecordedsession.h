#pragma once
// A recording of a meeting.

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class CRecordedSession
{
public:
    QString n; // the name
    QString d; // the description
    QString u; // a value from the service (element u)
    QString pw; // the playback password
    QString ac; // the playback number (an access code)
    QString h; // the recording key
    QString cr; // a value from the service (element cr)
    QString localText;
    qint64 t = -1; // a time value (0 when the element is absent)
    bool au = false; // a recording flag (element au)
    bool hd = false; // a recording flag (element hd), true when absent
    bool hv = false; // a recording flag (element hv), true when absent
    bool o = false; // a recording flag (element o)
    bool mp = false; // a recording flag (element mp)
    bool trash = false;
    bool locked = false;
    QStringList shares;
};

using CRecordedSessionVector = QVector<CRecordedSession>;

Q_DECLARE_METATYPE(CRecordedSession)
Q_DECLARE_METATYPE(CRecordedSessionVector)
