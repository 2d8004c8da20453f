#pragma once
// IViewerControls and IViewerListener: the viewer widget as the client program reaches it. The
// library exports no class, the viewer's included: the client finds the controls on the widget that
// EventViewerInit hands over with qobject_cast<IViewerControls *>(widget), which needs no symbol of
// the library (only the interface's id), and so calls and hears the viewer with checked types.
//
// Threads: GUI thread only, like the viewer.

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtGui/QCursor>

// What the viewer reports, each as its signal of that name is emitted (after the library's own
// receivers of the signal). A listener takes the reports it wants.
class IViewerListener
{
public:
    virtual void ViewerRemoteResize() {}
    virtual void ViewerRepaintQml() {}
    virtual void ViewerSetCursor(const QCursor &) {}
    virtual void ViewerRemoteControlEnabledChanged() {}
    virtual void ViewerGotTile() {}
    virtual void ViewerShowSliderToolTip(const QPoint &, const QString &) {}
    virtual void ViewerPlayPositionChanged(const QString &) {}
    virtual void ViewerPlayDurationChanged(const QString &) {}
    virtual void ViewerPlaybackResume() {}

protected:
    ~IViewerListener() = default;
};

class IViewerControls
{
public:
    virtual ~IViewerControls() = default;

    // The playback controls of a recording and the state they show.
    virtual void ViewerPlayGo() = 0;
    virtual void ViewerPauseGo() = 0;
    virtual void ViewerPlayGotoBegin() = 0;
    virtual void ViewerPlayStepBack() = 0;
    virtual void ViewerPlayStepForward() = 0;
    virtual void ViewerSetConnected(bool connected, bool force) = 0;
    virtual void ViewerSetWasRecorded(bool recorded, bool force) = 0;

    // A listener hears the viewer from now on, once however often it is added, until it is
    // removed; a listener that goes before the viewer removes itself first.
    virtual void AddViewerListener(IViewerListener *listener) = 0;
    virtual void RemoveViewerListener(IViewerListener *listener) = 0;
};

#define IViewerControls_iid "kr.corvaview.IViewerControls/1"
Q_DECLARE_INTERFACE(IViewerControls, IViewerControls_iid)
