#pragma once
// SceneViewerLink: the sharing library's shared-screen viewer as the scene sees it
// (KR::KrViewerLink). The viewer's class is the library's own and not exported, so its playback
// reports are heard through its IViewerControls; a new viewer replaces the old one, and a viewer
// that goes takes its listeners along.
//
// Threads: GUI thread only.

#include <QtCore/QPointer>

#include "corvaview/ui/iviewercontrols.h"
#include "qmlui/data/krviewerlink.h"

class SceneViewerLink : public KR::KrViewerLink, private IViewerListener
{
    Q_OBJECT
public:
    using KR::KrViewerLink::KrViewerLink;
    ~SceneViewerLink() override;

    // The viewer whose playback reports the scene follows; null forgets it. Returns whether the
    // viewer changed.
    bool setViewer(QObject *viewer);
    QObject *viewer() const { return m_viewer; }

private:
    // IViewerListener: the playback reports, passed on as this link's signals.
    void ViewerShowSliderToolTip(const QPoint &point, const QString &text) override
    {
        emit SignalShowSliderToolTip(point, text);
    }
    void ViewerPlayPositionChanged(const QString &text) override { emit SignalPlayPositionChanged(text); }
    void ViewerPlayDurationChanged(const QString &text) override { emit SignalPlayDurationChanged(text); }
    void ViewerPlaybackResume() override { emit SignalPlaybackResume(); }

    QPointer<QObject> m_viewer;
};
