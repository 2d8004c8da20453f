#include "mainwindow/wiring/wiring.h"

#include "mainwindow/meeting/whiteboardrelay.h"
#include "corvaview/icorvaview.h"
#include "service/xps.h"
#include "sharingclient/corvaviewclient.h"
#include "sharingclient/corvaviewpresentation.h"

// The whiteboard relay and its neighbours: whiteboard packets and the whiteboard right from the
// sharing client (queued: its events come from the library's threads), storage slots and upload
// checks from the web-service client.
void HubWiring::whiteboardRelay(WhiteboardRelay *relay, CorvaViewClient *client)
{
    if (!relay)
        return;
    const auto queued = Qt::QueuedConnection;
    if (client) {
        QObject::connect(client, &CorvaViewClient::SignalWhiteboardDataReceived, relay,
                         &WhiteboardRelay::SlotCVWhiteboardDataReceived, queued);
        QObject::connect(client->presentation(), &CorvaViewPresentation::SignalMediaGranted, relay,
                         [relay](const QString &call, quint32 fourCC, bool granted) {
                             if (fourCC == KR_RIGHT_WHITEBOARD)
                                 relay->SlotWhiteboardRightChanged(call, granted);
                         },
                         queued);
    }
    if (Xps *xps = Xps::instance()) {
        QObject::connect(xps, &Xps::SignalXpsS3, relay, &WhiteboardRelay::SlotXpsS3, queued);
        QObject::connect(xps, &Xps::SignalXpsImageCheck, relay, &WhiteboardRelay::SlotXpsImageCheck, queued);
    }
}
