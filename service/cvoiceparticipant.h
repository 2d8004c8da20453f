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

    QString n; // the caller name
    QString i; // the caller id
    QString c; // the voice channel
    QUuid g; // the client identifier (null when the reply names none)
    bool m = false; // muted
};

using CVoiceParticipantList = QVector<CVoiceParticipant>;

Q_DECLARE_METATYPE(CVoiceParticipant)
Q_DECLARE_METATYPE(CVoiceParticipantList)
