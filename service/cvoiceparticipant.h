#pragma once
// A participant of the voice bridge.

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtCore/QVector>

class CVoiceParticipant
{
public:
    QString toString() const;

    QString n;
    QString i;
    QString c;
    QUuid g;
    bool m = false;
};

using CVoiceParticipantList = QVector<CVoiceParticipant>;

Q_DECLARE_METATYPE(CVoiceParticipant)
Q_DECLARE_METATYPE(CVoiceParticipantList)
