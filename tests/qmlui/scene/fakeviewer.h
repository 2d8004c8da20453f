#pragma once

#include <QtGui/QCursor>
#include <QtWidgets/QWidget>

#include "../fakeviewercontrols.h"

// Stands in for the sharing library's viewer, with the properties and slot the item uses by name,
// and its controls, whose listeners hear the fake's signals as the viewer's hear the viewer's.
// Leaving the scaled view resets the zoom to 100, as the viewer does.
class FakeViewer : public QWidget, public FakeViewerControls
{
    Q_OBJECT
    Q_INTERFACES(IViewerControls)
    Q_PROPERTY(bool scaled READ scaled WRITE setScaled)
    Q_PROPERTY(int zoomPercent MEMBER zoom)
    Q_PROPERTY(QRect regionOfInterest MEMBER roi)
    Q_PROPERTY(bool remoteControlEnabled MEMBER remote)
public:
    bool isScaledFlag = false;
    int zoom = 100;
    QRect roi;
    bool remote = false;
    int canvasResizes = 0;

    FakeViewer()
    {
        using L = IViewerListener;
        connect(this, &FakeViewer::SignalRemoteResize, this, tell([](L *l) { l->ViewerRemoteResize(); }));
        connect(this, &FakeViewer::SignalRepaintQml, this, tell([](L *l) { l->ViewerRepaintQml(); }));
        connect(this, &FakeViewer::SignalSetCursor, this, tell([](L *l, const QCursor &c) { l->ViewerSetCursor(c); }));
        connect(this, &FakeViewer::SignalRemoteControlEnabledChanged, this,
                tell([](L *l) { l->ViewerRemoteControlEnabledChanged(); }));
        connect(this, &FakeViewer::SignalGotTile, this, tell([](L *l) { l->ViewerGotTile(); }));
    }

    bool scaled() const { return isScaledFlag; }
    void setScaled(bool on)
    {
        if (on == isScaledFlag)
            return;
        isScaledFlag = on;
        if (!on)
            zoom = 100;
    }

signals:
    void SignalRemoteResize();
    void SignalRepaintQml();
    void SignalSetCursor(const QCursor &cursor);
    void SignalRemoteControlEnabledChanged();
    void SignalGotTile();

public slots:
    void SlotCanvasResize() { ++canvasResizes; }
};

