#pragma once
// RecordedDockWidget: the dock of the account's own recordings ("recorded").

#include "sessions/recordingsdockbase.h"

class RecordedDockWidget : public RecordingsDockBase
{
    Q_OBJECT
public:
    RecordedDockWidget(QWidget *parent, ISessionsHost *host);

public slots:
    void SlotXpsGetRecordings(bool ok, const CRecordedSessionVector &list) { takeList(ok, list); }

protected:
    QString setupHint() const override;
    void connectList(Xps *xps) override;
};
