#include "mainwindow/hosts/sceneviewerlink.h"

SceneViewerLink::~SceneViewerLink() { setViewer(nullptr); }

bool SceneViewerLink::setViewer(QObject *viewer)
{
    if (viewer == m_viewer)
        return false;
    if (auto *old = qobject_cast<IViewerControls *>(m_viewer.data()))
        old->RemoveViewerListener(this);
    m_viewer = viewer;
    // A viewer without the controls (none of the library's) never reports playback.
    if (auto *controls = qobject_cast<IViewerControls *>(viewer))
        controls->AddViewerListener(this);
    return true;
}
