#pragma once
// VideoDockWidget: the dock of the service's how-to videos ("videos"). Asks for the list whenever
// a validated account arrives; the creation date is not shown.

#include "sessions/recordingsdockbase.h"

class VideoDockWidget : public RecordingsDockBase
{
    Q_OBJECT
public:
    VideoDockWidget(QWidget *parent, ISessionsHost *host);

public slots:
    void SlotXpsGetVideos(bool ok, const CRecordedSessionVector &list) { takeList(ok, list); }

protected:
    QString setupHint() const override;
    void accountValidated() override;
    void connectList(Xps *xps) override;
    void tableAttached(RecordedTableView *table) override;
};
