#pragma once
// KrSessionTableLink: the planned-meeting table of the sessions window as the room list model sees
// it: its announcements of the rooms, one by one. The main window forwards the table's signals.

#include <QtCore/QObject>
#include <QtCore/QString>

namespace KR {

class KrSessionTableLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void SignalSessionAdded(const QString &name, const QString &accessCode, int seatCount, bool isRecording,
                            int moderatorCount, bool isOpen, bool hasVoip);
    void SignalSessionUpdated(const QString &name, const QString &accessCode, int seatCount, bool isRecording,
                              int moderatorCount, bool isOpen, bool hasVoip);
    void SignalSessionRemoved(const QString &accessCode);
    void SignalListLoadingFinished();
};

} // namespace KR
