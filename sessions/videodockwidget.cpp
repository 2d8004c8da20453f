/*
 * Requests the how-to videos when an account is validated, and passes the service's answer to the
 * base's takeList() over the connection made in connectList().
 */
#include "sessions/videodockwidget.h"

#include "service/xps.h"

VideoDockWidget::VideoDockWidget(QWidget *parent, ISessionsHost *host)
    : RecordingsDockBase(parent, host, QStringLiteral("videos"))
{
    // Virtual calls made while the base constructor runs do not reach this class's overrides; from
    // here on they do.
    setHost(host);
}

QString VideoDockWidget::setupHint() const { return tr("Please finish Account Setup to see How-to Videos."); }

void VideoDockWidget::accountValidated()
{
    if (Xps *x = xps())
        x->getVideos(nullptr);
}

void VideoDockWidget::connectList(Xps *xps)
{
    connect(xps, &Xps::SignalXpsGetVideos, this, &VideoDockWidget::SlotXpsGetVideos, Qt::QueuedConnection);
}

void VideoDockWidget::tableAttached(RecordedTableView *table) { table->setColumnHidden(RecordedTableView::ColumnCreated, true); }
