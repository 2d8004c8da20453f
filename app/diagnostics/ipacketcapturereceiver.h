#pragma once
// IPacketCaptureReceiver: what a capture reports to whoever started it (the diagnostics dialog).
// The calls arrive queued on the thread of packetCaptureContext(), never on the capture thread,
// and stop once that object is gone.

#include <QtCore/QtGlobal>

class QObject;
using kruint32 = quint32;

class IPacketCaptureReceiver
{
public:
    virtual ~IPacketCaptureReceiver() = default;

    // The object whose thread runs the calls and whose deletion ends them; lives as long as this.
    virtual QObject *packetCaptureContext() = 0;
    virtual void SlotPacketCaptureStart(kruint32 limit) = 0;
    virtual void SlotPacketCaptureStop(kruint32 limit, kruint32 count) = 0;
    virtual void SlotPacketCaptureProgress(kruint32 count) = 0;
};
