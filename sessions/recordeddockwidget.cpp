/*
 * Feeds the base dock from the service: replies to a recordings request arrive queued and go
 * straight to takeList, success flag and list together.
 */
#include "sessions/recordeddockwidget.h"

#include "service/xps.h"

RecordedDockWidget::RecordedDockWidget(QWidget *parent, ISessionsHost *host)
    : RecordingsDockBase(parent, host, QStringLiteral("recorded"))
{
    setHost(host);
}

QString RecordedDockWidget::setupHint() const { return tr("Please finish Account Setup to see your Recordings."); }

void RecordedDockWidget::connectList(Xps *xps)
{
    connect(xps, &Xps::SignalXpsGetRecordings, this, &RecordedDockWidget::SlotXpsGetRecordings, Qt::QueuedConnection);
}
