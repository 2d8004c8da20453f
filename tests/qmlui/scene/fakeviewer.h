#pragma once

#include <QtGui/QCursor>
#include <QtWidgets/QWidget>

// Stands in for the sharing library's viewer, with the properties, slot and signals the item uses
// by name. Leaving the scaled view resets the zoom to 100, as the viewer does.
class FakeViewer : public QWidget
{
    Q_OBJECT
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

